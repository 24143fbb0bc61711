/*
 * Lets Java call C++ through objects that implement a Java interface. The constructor stores the
 * callables in a registry under a fresh id and has the Java handler class create an object for the
 * interface and that id. A call that comes back to InvokeNative carries the id, which leads to the
 * callables; the arguments are converted and the callable with the method's name runs.
 * RegisterProxyNatives must have bound InvokeNative before this works. Releasing a proxy takes its
 * id out of the registry, so the Java object may outlive it.
 */
#include "engine/platform/java/JavaProxy.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/java/JniSupport.h"

namespace engine::java {
namespace {

constexpr const char* kHandlerClass = "com.pairpath.bridge.NativeHandler";

struct Target {
    std::string interfaceName;
    std::map<std::string, JavaProxy::Method> methods;
};

// Java is given the id and not a C++ pointer, so a late call finds no entry instead of freed
// memory. Ids start at 1 because a JavaProxy uses 0 for "not registered", and they are not reused.
struct Registry {
    std::mutex mutex;
    std::int64_t nextId = 1;
    std::unordered_map<std::int64_t, std::shared_ptr<const Target>> targets;
};

// Never destroyed: Java threads may still call in while the process exits.
Registry& Targets() {
    static Registry* r = new Registry;
    return *r;
}

void JNICALL InvokeNative(JNIEnv* env, jclass, jlong id, jstring jmethod, jobjectArray jargs) {
    const std::string method = detail::ToString(env, jmethod);
    std::shared_ptr<const Target> target;
    {
        Registry& r = Targets();
        std::lock_guard lock(r.mutex);
        // The copied pointer keeps the target alive once the lock is gone. The handler then runs
        // unlocked, so it may create or release proxies, even its own.
        if (auto it = r.targets.find(id); it != r.targets.end()) target = it->second;
    }
    if (!target) {
        Log::Warning("Java callback {} arrived for a released listener; ignored", method);
        return;
    }
    const auto found = target->methods.find(method);
    if (found == target->methods.end() || !found->second) {
        Log::Warning("Java callback {}.{} has no handler; ignored", target->interfaceName, method);
        return;
    }
    std::vector<JavaValue> args;
    const jsize count = jargs ? env->GetArrayLength(jargs) : 0;
    for (jsize i = 0; i < count; ++i) {
        jobject arg = env->GetObjectArrayElement(jargs, i);
        args.push_back(detail::FromObject(env, arg));
        // Each element came as a new local reference; freeing it here keeps a long array from
        // filling the thread's reference table.
        env->DeleteLocalRef(arg);
    }
    // An exception left pending by the conversion would spoil JNI calls made by the handler.
    detail::CheckException(env, target->interfaceName + "." + method);
    try {
        found->second(args);
    } catch (const std::exception& e) {
        Log::Error("Java callback {}.{} threw: {}", target->interfaceName, method, e.what());
    } catch (...) {
        Log::Error("Java callback {}.{} threw", target->interfaceName, method);
    }
}

}  // namespace

namespace detail {

bool RegisterProxyNatives(JNIEnv* env) {
    JavaRef cls = FindClass(env, kHandlerClass);
    if (!cls) return false;
    // The signature (long, String, Object[], returning void) must match InvokeNative's parameters
    // after the env and the class.
    JNINativeMethod natives[] = {{const_cast<char*>("invokeNative"),
                                  const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
                                  reinterpret_cast<void*>(&InvokeNative)}};
    const jint bound = env->RegisterNatives(static_cast<jclass>(cls.get()), natives, 1);
    return !CheckException(env, "RegisterNatives") && bound == JNI_OK;
}

JavaValue FromObject(JNIEnv* env, jobject object) {
    if (!object) return {};
    struct Box {
        const char* cls;
        const char* getter;
        const char* sig;
    };
    // The letter after "()" in the signature picks the call below: "()J" has 'J' at index 2, so
    // CallLongMethod is used. Short and Byte go through intValue and arrive as 32-bit ints. An
    // object of no listed class is kept as a JavaRef.
    static constexpr Box kBoxes[] = {
        {"java/lang/String", nullptr, nullptr},     {"java/lang/Boolean", "booleanValue", "()Z"},
        {"java/lang/Integer", "intValue", "()I"},   {"java/lang/Long", "longValue", "()J"},
        {"java/lang/Double", "doubleValue", "()D"}, {"java/lang/Float", "floatValue", "()F"},
        {"java/lang/Short", "intValue", "()I"},     {"java/lang/Byte", "intValue", "()I"},
    };
    for (const Box& box : kBoxes) {
        JavaRef cls = FindClass(env, box.cls);
        if (!cls || !env->IsInstanceOf(object, static_cast<jclass>(cls.get()))) continue;
        if (!box.getter) return ToString(env, static_cast<jstring>(object));
        jmethodID get = env->GetMethodID(static_cast<jclass>(cls.get()), box.getter, box.sig);
        if (CheckException(env, box.getter) || !get) return {};
        JavaValue v;
        switch (box.sig[2]) {
            case 'Z': v = env->CallBooleanMethod(object, get) == JNI_TRUE; break;
            case 'I': v = static_cast<std::int32_t>(env->CallIntMethod(object, get)); break;
            case 'J': v = static_cast<std::int64_t>(env->CallLongMethod(object, get)); break;
            case 'D': v = static_cast<double>(env->CallDoubleMethod(object, get)); break;
            default: v = static_cast<float>(env->CallFloatMethod(object, get)); break;
        }
        if (CheckException(env, box.getter)) return {};
        return v;
    }
    return JavaRef::NewGlobal(object);
}

}  // namespace detail

JavaProxy::JavaProxy(std::string_view interfaceName, std::map<std::string, Method> methods) {
    JNIEnv* env = detail::CurrentEnv();
    if (!env) {
        Log::Error("Java proxy {}: no Java VM", interfaceName);
        return;
    }
    JavaRef iface = detail::FindClass(env, interfaceName);
    JavaRef handler = detail::FindClass(env, kHandlerClass);
    if (!iface || !handler) return;
    Registry& r = Targets();
    {
        std::lock_guard lock(r.mutex);
        // Registered before Java makes the object, so a call can find its target as soon as Java
        // knows the id.
        id_ = r.nextId++;
        r.targets[id_] = std::make_shared<const Target>(Target{std::string(interfaceName), std::move(methods)});
    }
    jmethodID create =
        env->GetStaticMethodID(static_cast<jclass>(handler.get()), "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    jobject made = nullptr;
    if (!detail::CheckException(env, "NativeHandler.create") && create)
        made = env->CallStaticObjectMethod(static_cast<jclass>(handler.get()), create, iface.get(),
                                           static_cast<jlong>(id_));
    if (detail::CheckException(env, "NativeHandler.create " + std::string(interfaceName)) || !made) {
        Release();
        return;
    }
    object_ = JavaRef::NewGlobal(made);
    env->DeleteLocalRef(made);
}

JavaProxy::~JavaProxy() { Release(); }

void JavaProxy::Release() {
    // Id 0 means default-built, moved-from or already released, so releasing again erases nothing.
    // A call that has already copied its target runs on; this does not wait for it.
    if (id_ != 0) {
        Registry& r = Targets();
        std::lock_guard lock(r.mutex);
        r.targets.erase(id_);
    }
    id_ = 0;
    object_ = JavaRef();
}

}  // namespace engine::java
