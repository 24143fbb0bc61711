#pragma once
// The JNI side of the bridge, shared by the bridge's own files only: nothing outside this folder
// includes jni.h.
#include <jni.h>

#include <string>
#include <string_view>

#include "engine/platform/java/JavaValue.h"

namespace engine::java::detail {

// This thread's env; a thread the VM does not know is attached once and detached when it ends.
// Null when no VM runs.
JNIEnv* CurrentEnv();
// Logs and clears a pending Java exception; true when there was one.
bool CheckException(JNIEnv* env, std::string_view where);
// UTF-8 <-> Java strings, through UTF-16 (JNI's own "modified UTF-8" differs for emoji).
jstring NewString(JNIEnv* env, const std::string& text);
std::string ToString(JNIEnv* env, jstring text);
// A boxed value, a string or any other object as a JavaValue.
JavaValue FromObject(JNIEnv* env, jobject object);
// A global ref to the class, through the bridge's class loader; cached. Empty (and logged) when
// the class cannot be found.
JavaRef FindClass(JNIEnv* env, std::string_view name);
// Binds the native methods of the proxy handler class; false when it is not on the class path.
bool RegisterProxyNatives(JNIEnv* env);

}  // namespace engine::java::detail
