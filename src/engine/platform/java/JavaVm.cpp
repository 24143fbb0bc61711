/*
 * Brings up the process's one Java VM and holds the JNI helpers that the rest of the bridge stands
 * on. Start loads libjvm, tries the options in a child process and then creates the VM here; Adopt
 * takes over a VM that already runs. Both then pass through FinishStart, which picks a class
 * loader and binds the proxy's native method. After that, threads get their JNIEnv from
 * CurrentEnv, and classes come from FindClass through that loader and a cache. The shared VmState
 * allows a single attempt per process, whether by Start or Adopt.
 */
#include "engine/platform/java/JavaVm.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include <utf8.h>

#include "engine/core/Log.h"
#include "engine/platform/java/JniSupport.h"

namespace engine::java {
namespace {

// Used alike for creating the VM, for GetEnv and for attaching threads.
constexpr jint kVersion = JNI_VERSION_1_8;
constexpr const char* kAttachedName = "pairpath-native";

// The vm pointer is atomic because CurrentEnv reads it without a lock; null means that Java is
// off. startMutex covers tried, and classMutex covers the class cache.
struct VmState {
    std::atomic<JavaVM*> vm{nullptr};
    std::mutex startMutex;
    bool tried = false;
    jobject loader = nullptr;  // global
    jmethodID loadClass = nullptr;
    std::mutex classMutex;
    std::unordered_map<std::string, JavaRef> classes;
};

// Never destroyed: the VM's threads may still call in while the process exits.
VmState& State() {
    static VmState* s = new VmState;
    return *s;
}

// Detaches, when the thread ends, a thread that CurrentEnv attached.
struct AttachGuard {
    // Set only by CurrentEnv after it attached the thread. Threads that were attached already keep
    // null here and are not detached by us.
    JavaVM* vm = nullptr;
    ~AttachGuard() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachGuard tAttached;

// ClassLoader.loadClass wants dots, and one spelling gives one cache key: "java/lang/String" and
// "java.lang.String" both become the latter.
std::string Dotted(std::string_view name) {
    std::string dotted(name);
    for (char& c : dotted)
        if (c == '/') c = '.';
    return dotted;
}

// The class loader classes are found through: the system one on the desktop.
bool UseLoader(JNIEnv* env, jobject loader) {
    VmState& s = State();
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (detail::CheckException(env, "ClassLoader") || !loaderClass) return false;
    s.loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (detail::CheckException(env, "ClassLoader.loadClass") || !s.loadClass) return false;
    // Start passes no loader and gets the system one.
    if (!loader) {
        jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
        if (detail::CheckException(env, "ClassLoader.getSystemClassLoader") || !system) return false;
        loader = env->CallStaticObjectMethod(loaderClass, system);
        if (detail::CheckException(env, "ClassLoader.getSystemClassLoader") || !loader) return false;
    }
    // The loader is used later from other threads, where a local reference would not be valid.
    s.loader = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loaderClass);
    return s.loader != nullptr;
}

// Needs State().vm set already, since FindClass stores its result through JavaRef::NewGlobal,
// which asks CurrentEnv. The loader comes first because RegisterProxyNatives finds its class
// through it.
bool FinishStart(JNIEnv* env, jobject loader) {
    if (!UseLoader(env, loader)) {
        Log::Error("Java: no class loader; the Java bridge stays off");
        return false;
    }
    if (!detail::RegisterProxyNatives(env)) {
        Log::Error("Java: the bridge's proxy class is not on the class path; the Java bridge stays off");
        return false;
    }
    return true;
}

}  // namespace

namespace detail {

JNIEnv* CurrentEnv() {
    JavaVM* vm = State().vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
    // The thread is attached already, by Java or by an earlier call here.
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) {
        Log::Error("Java: GetEnv failed ({})", got);
        return nullptr;
    }
    JavaVMAttachArgs args{kVersion, const_cast<char*>(kAttachedName), nullptr};
    // A daemon, so the VM never waits for our threads.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        Log::Error("Java: a thread could not be attached");
        return nullptr;
    }
    tAttached.vm = vm;
    return env;
}

bool CheckException(JNIEnv* env, std::string_view where) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before anything else, as few JNI functions may be called while an exception is
    // pending, and the description below needs several.
    env->ExceptionClear();
    std::string text = "(no description)";
    if (thrown) {
        jclass cls = env->GetObjectClass(thrown);
        jmethodID describe = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
        jobject described = describe ? env->CallObjectMethod(thrown, describe) : nullptr;
        // toString is Java code and may throw as well; that second exception is dropped and the
        // placeholder text stays.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (described) {
            text = ToString(env, static_cast<jstring>(described));
        }
        env->DeleteLocalRef(described);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(thrown);
    }
    Log::Error("Java exception in {}: {}", where, text);
    return true;
}

jstring NewString(JNIEnv* env, const std::string& text) {
    std::string valid;
    // utf8to16 throws on malformed bytes, so they are first replaced with U+FFFD.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string wide;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(wide));
    // The length counts UTF-16 units, not characters: an emoji such as U+1F600 is 4 bytes in UTF-8
    // and 2 units here.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
    CheckException(env, "NewString");
    return s;
}

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string wide(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(wide.data()));
    if (CheckException(env, "GetStringRegion")) return {};
    std::string out;
    try {
        // The output grows as the conversion goes, so text before a broken unit is already in it
        // when the exception comes.
        utf8::utf16to8(wide.begin(), wide.end(), std::back_inserter(out));
    } catch (const utf8::exception&) {
        // A lone surrogate: keep what came before it.
        Log::Warning("Java: a string with a broken surrogate pair was cut short");
    }
    return out;
}

JavaRef FindClass(JNIEnv* env, std::string_view name) {
    VmState& s = State();
    const std::string dotted = Dotted(name);
    {
        std::lock_guard lock(s.classMutex);
        if (auto it = s.classes.find(dotted); it != s.classes.end()) return it->second;
    }
    // No loader means that no VM was set up; the lookup then fails without a log line.
    if (!s.loader) return {};
    jstring jname = NewString(env, dotted);
    jobject cls = env->CallObjectMethod(s.loader, s.loadClass, jname);
    env->DeleteLocalRef(jname);
    // Failures are not cached: asking again for a missing class searches and logs again.
    if (CheckException(env, "loadClass " + dotted) || !cls) return {};
    JavaRef ref = JavaRef::NewGlobal(cls);
    env->DeleteLocalRef(cls);
    std::lock_guard lock(s.classMutex);
    // loadClass ran without the lock, so two threads may have loaded the same name. The first
    // entry stays and both callers get it.
    return s.classes.emplace(dotted, ref).first->second;
}

}  // namespace detail

JavaRef JavaRef::NewGlobal(void* object) {
    JNIEnv* env = detail::CurrentEnv();
    if (!env || !object) return {};
    jobject global = env->NewGlobalRef(static_cast<jobject>(object));
    if (!global) return {};
    // Copies of a JavaRef share this one global reference, and the deleter runs once, with the
    // last of them. If CurrentEnv gives nothing by then, the reference is left alone.
    return JavaRef(std::shared_ptr<void>(global, [](void* ref) {
        // On whichever thread drops the last copy; that thread is attached if it has to be.
        if (JNIEnv* e = detail::CurrentEnv()) e->DeleteGlobalRef(static_cast<jobject>(ref));
    }));
}

std::vector<std::filesystem::path> JavaVm::LibraryCandidates() {
    std::vector<std::filesystem::path> paths;
    // An unset or empty JAVA_HOME is skipped. "/opt/jdk" would give
    // "/opt/jdk/lib/server/libjvm.so", ahead of the fixed paths.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        paths.push_back(std::filesystem::path(home) / "lib/server/libjvm.so");
#if defined(__aarch64__)
    paths.emplace_back("/usr/lib/jvm/java-17-openjdk-arm64/lib/server/libjvm.so");
#else
    paths.emplace_back("/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so");
#endif
    paths.emplace_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    return paths;
}

std::filesystem::path JavaVm::JarFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link the folder is relative to the working directory. Otherwise
    // "/opt/game/app" gives "/opt/game/java".
    if (ec) return "java";
    return exe.parent_path() / "java";
}

bool JavaVm::IsRunning() { return State().vm.load() != nullptr; }

#ifndef __EMSCRIPTEN__  // no processes in a browser
namespace {

// Starts the `java` launcher beside `libjvm` with the VM's options in a child process, so that a
// fatal start-up error (too little address space, a bad option in JAVA_TOOL_OPTIONS: the VM
// then exits the process) ends the child and not the game. Gives why it failed, or nothing when
// it started (or there is no launcher to try with).
std::optional<std::string> TrialStart(const std::filesystem::path& libjvm, const std::vector<std::string>& lines) {
    // Three steps up from "/opt/jdk/lib/server/libjvm.so" is "/opt/jdk", so the launcher is
    // "/opt/jdk/bin/java".
    const auto java = libjvm.parent_path().parent_path().parent_path() / "bin" / "java";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(java, ec)) return std::nullopt;
    // Under an address-space limit the child gets only what this process has left (less a
    // margin for the bridge), as the VM will here.
    rlimit space{};
    getrlimit(RLIMIT_AS, &space);
    if (space.rlim_cur != RLIM_INFINITY) {
        unsigned long long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The first number in statm is the process's total size in pages. With a 4 GiB limit and
        // 262144 pages of 4 KiB (1 GiB), used is 1088 MiB with the margin, and the child gets 3008
        // MiB.
        const unsigned long long used = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + (64ull << 20);
        if (used >= space.rlim_cur) return std::string("no address space left under the process's limit");
        space.rlim_cur -= used;
    }
    int out[2];
    // Close-on-exec keeps both pipe ends out of the launched program; the copies made by dup2 do
    // not carry the flag and stay open. If there is no pipe, the trial is skipped and counts as no
    // objection.
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> words{java.string()};
    words.insert(words.end(), lines.begin(), lines.end());
    words.emplace_back("-version");
    std::vector<char*> argv;
    // The pointers lead into words, which must not change from here on. All of this is built
    // before the fork because the child may not allocate memory.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Between fork and exec only calls that are safe in a copy of a threaded process.
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        if (space.rlim_cur != RLIM_INFINITY) setrlimit(RLIMIT_AS, &space);
        execve(argv[0], argv.data(), environ);
        // Reached only if execve failed. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    // Our copy of the write end has to go, or read would never report the end of the output.
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return std::nullopt;
    }
    // What it printed, for the reason; it is given 10 s.
    std::string printed;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool late = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // On a timeout or an interrupting signal the loop works out the remaining time afresh, so
        // the deadline stays fixed.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        // Past 4096 bytes the output is still read but dropped, so the child does not block on a
        // full pipe.
        if (printed.size() < 4096) printed.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (late) kill(child, SIGKILL);
    int status = 0;
    // Collects the child in each case, also after the kill, so no zombie stays; a signal during
    // the wait only repeats it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!late && WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    // The VM's own words, without the launcher's "Picked up ..." lines.
    std::string why;
    std::istringstream text(printed);
    for (std::string line; std::getline(text, line);) {
        if (line.empty() || line.rfind("Picked up", 0) == 0 || line.rfind("Error occurred during", 0) == 0) continue;
        // The first line left is the reason. After "Picked up JAVA_TOOL_OPTIONS: ..." and "Error
        // occurred during initialization of VM", that is the third line.
        why = line;
        break;
    }
    if (late) return std::string("it did not start within 10 s");
    if (why.empty()) why = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status)) : "killed";
    return why;
}

}  // namespace
#endif

bool JavaVm::Start(const JavaVmOptions& options) {
    VmState& s = State();
    std::lock_guard lock(s.startMutex);
    if (s.tried) return IsRunning();
    // Set before the attempt, so a failure is final: later calls to Start or Adopt do not try
    // again.
    s.tried = true;
#ifdef __EMSCRIPTEN__
    (void)options;
    Log::Info("Java: no VM in a browser; the Java bridge stays off");
    return false;
#else
    void* library = nullptr;
    std::string tried;
    std::filesystem::path libraryPath;
    for (const auto& path : LibraryCandidates()) {
        library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (library) {
            libraryPath = path;
            Log::Info("Java: starting the VM from {}", path.string());
            break;
        }
        tried += std::string("\n  ") + dlerror();
    }
    if (!library) {
        Log::Error("Java: no libjvm found; the Java bridge stays off. Tried:{}", tried);
        return false;
    }
    using CreateVm = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) {
        Log::Error("Java: libjvm has no JNI_CreateJavaVM");
        return false;
    }

    // Jars are joined with colons, as in "-Djava.class.path=a.jar:b.jar".
    std::string classPath = "-Djava.class.path=";
    for (size_t i = 0; i < options.classPath.size(); ++i) {
        if (i) classPath += ':';
        classPath += options.classPath[i].string();
    }
    // -Xrs: the game keeps its own signals; no attach listener: no outside tool gets into the
    // game's VM (and one thread less).
    std::vector<std::string> lines{classPath, "-Xrs", "-XX:+DisableAttachMechanism"};
    if (options.checkJni) lines.emplace_back("-Xcheck:jni");
    for (const auto& property : options.properties) lines.push_back("-D" + property);
    // The trial gets the very lines used below, so an option added to them is tested too. An empty
    // result also covers a trial that could not be run.
    if (const auto failed = TrialStart(libraryPath, lines)) {
        Log::Error("Java: a trial start of the VM failed ({}); the Java bridge stays off", *failed);
        return false;
    }
    std::vector<JavaVMOption> vmOptions(lines.size());
    // These pointers lead into the strings in lines, which must stay unchanged until the VM is
    // created.
    for (size_t i = 0; i < lines.size(); ++i) vmOptions[i].optionString = lines[i].data();
    JavaVMInitArgs args{};
    args.version = kVersion;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes the creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint made = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (made != JNI_OK || !vm) {
        Log::Error("Java: JNI_CreateJavaVM failed ({}); the Java bridge stays off", made);
        return false;
    }
    // Has to be set before FinishStart, whose helpers reach the VM through CurrentEnv. If that
    // fails, it goes back to null and Java calls find no VM.
    s.vm = vm;
    if (!FinishStart(env, nullptr)) {
        s.vm = nullptr;
        return false;
    }
    return true;
#endif
}

bool JavaVm::Adopt(void* javaVm, void* classLoader) {
    VmState& s = State();
    std::lock_guard lock(s.startMutex);
    if (s.tried) return IsRunning();
    s.tried = true;
    s.vm = static_cast<JavaVM*>(javaVm);
    // Attaches the calling thread if the VM does not know it yet.
    JNIEnv* env = detail::CurrentEnv();
    if (!env || !FinishStart(env, static_cast<jobject>(classLoader))) {
        s.vm = nullptr;
        return false;
    }
    return true;
}

}  // namespace engine::java
