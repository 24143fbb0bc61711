#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/platform/java/JavaRef.h"
#include "engine/platform/java/JavaValue.h"

namespace engine::java {

// Calls into Java by class, method name and JNI signature ("(IZ)V", "()Ljava/lang/String;").
// Arguments and results convert by the signature: Z bool, B/C/S/I int, J long, F float, D double,
// Ljava/lang/String; a UTF-8 string, any other object a JavaRef. A Java exception is logged with
// the method's name and cleared, and the call answers nothing; so does a call with arguments that
// do not fit the signature, or any call while no VM runs. Callable from any thread.
class JavaBridge {
public:
    using Args = std::vector<JavaValue>;

    // "com.tovo.MoneyAdsManager" (or with slashes), through the bridge's class loader.
    static JavaRef FindClass(std::string_view className);
    static JavaValue CallStatic(std::string_view className, std::string_view method, std::string_view signature,
                                const Args& args = {});
    static JavaValue Call(const JavaRef& object, std::string_view method, std::string_view signature,
                          const Args& args = {});
    // A new object through the constructor of this signature ("(Ljava/lang/Runnable;)V").
    static JavaRef New(std::string_view className, std::string_view signature, const Args& args = {});
    // True when this thread's last Call or CallStatic answered nothing because it failed (an
    // exception, no VM, unfit arguments), which a void method's answer cannot tell.
    static bool LastCallFailed();
};

}  // namespace engine::java
