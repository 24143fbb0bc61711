#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::java {

struct JavaVmOptions {
    std::vector<std::filesystem::path> classPath;
    // System properties as "name=value".
    std::vector<std::string> properties;
    // The VM's own checks of JNI use (tests).
    bool checkJni = false;
};

// The one Java VM of the process. On the desktop it is started here, in the process, only when
// something asks for Java; on Android the app's VM is adopted in JNI_OnLoad.
class JavaVm {
public:
    // Loads libjvm ($JAVA_HOME, then the Debian OpenJDK 17 path) and starts the VM. False, with the
    // reason logged, when that fails; the game then goes on without Java. A process has at most
    // one VM: later calls return whether the first one succeeded.
    static bool Start(const JavaVmOptions& options);
    // Android: JNI_OnLoad passes its JavaVM* and a class loader (jobject) that knows the app's
    // classes; threads the app starts cannot find them through FindClass.
    static bool Adopt(void* javaVm, void* classLoader);
    static bool IsRunning();

    // The folder with the project's jars: "java" next to the executable.
    static std::filesystem::path JarFolder();
    // Where libjvm is looked for, in order.
    static std::vector<std::filesystem::path> LibraryCandidates();
};

}  // namespace engine::java
