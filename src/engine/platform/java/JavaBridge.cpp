/*
 * Calls Java constructors and methods through JNI, given names and a signature string. Each call
 * opens a local frame, checks the arguments against the parsed signature and converts them, looks
 * the method up and runs it. Results leave as C++ values, copied strings or global references,
 * because local references die with the frame. A failure gives an empty value; for CallStatic and
 * Call a flag kept per thread tells that apart from a void or null result.
 */
#include "engine/platform/java/JavaBridge.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/java/JniSupport.h"

namespace engine::java {
namespace {

using detail::CheckException;

constexpr std::string_view kStringType = "Ljava/lang/String;";

// The parameter types and the return type of a JNI signature, one entry each ("I", "[B",
// "Ljava/lang/String;"). False when it is not well formed.
bool ParseSignature(std::string_view sig, std::vector<std::string_view>& params, std::string_view& result) {
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    // Reads one type at i and moves i past it. "([BI)V" yields "[B" and "I" as parameters, then
    // "V" as the result. The pieces are views into sig, which must outlive them.
    auto one = [&](std::string_view& out) {
        const size_t start = i;
        while (i < sig.size() && sig[i] == '[') ++i;
        if (i >= sig.size()) return false;
        if (sig[i] == 'L') {
            const size_t end = sig.find(';', i);
            if (end == std::string_view::npos) return false;
            i = end + 1;
        } else if (std::string_view("ZBCSIJFDV").find(sig[i]) != std::string_view::npos) {
            ++i;
        } else {
            return false;
        }
        out = sig.substr(start, i - start);
        return true;
    };
    while (i < sig.size() && sig[i] != ')') {
        std::string_view p;
        // V is a type only for results, so a void parameter is refused here.
        if (!one(p) || p == "V") return false;
        params.push_back(p);
    }
    if (i >= sig.size()) return false;
    ++i;
    // The result must use up the rest of the string; "()VI" fails.
    return one(result) && i == sig.size();
}

// One argument as a jvalue of its parameter type; strings become local refs the caller frees
// with its local frame.
bool ToJValue(JNIEnv* env, std::string_view type, const JavaValue& value, jvalue& out) {
    const auto& v = value.storage();
    switch (type[0]) {
        case 'Z':
            if (!std::holds_alternative<bool>(v)) return false;
            out.z = value.AsBool() ? JNI_TRUE : JNI_FALSE;
            return true;
        // The union is filled before the held type is tested, but on false Prepare gives up and
        // the value never reaches Java. Only the type is tested, not the range: 300 for a B
        // arrives as 44.
        case 'B': out.b = static_cast<jbyte>(value.AsInt()); return std::holds_alternative<std::int32_t>(v);
        case 'C': out.c = static_cast<jchar>(value.AsInt()); return std::holds_alternative<std::int32_t>(v);
        case 'S': out.s = static_cast<jshort>(value.AsInt()); return std::holds_alternative<std::int32_t>(v);
        case 'I': out.i = value.AsInt(); return std::holds_alternative<std::int32_t>(v);
        // An int32 widens to a long without loss, so both widths are accepted; D below takes an
        // int32 for the same reason, while F does not.
        case 'J':
            out.j = value.AsLong();
            return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<std::int32_t>(v);
        case 'F':
            out.f = static_cast<jfloat>(value.AsDouble());
            return std::holds_alternative<float>(v) || std::holds_alternative<double>(v);
        case 'D':
            out.d = value.AsDouble();
            return std::holds_alternative<float>(v) || std::holds_alternative<double>(v) ||
                   std::holds_alternative<std::int32_t>(v);
        default: break;
    }
    // Only object and array types get this far, and null fits each of them. A null for a primitive
    // was already refused above.
    if (value.IsNull()) {
        out.l = nullptr;
        return true;
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        // A string is passed only where the parameter is String itself or one of these two types
        // that a String can stand for.
        if (type != kStringType && type != "Ljava/lang/Object;" && type != "Ljava/lang/CharSequence;") return false;
        out.l = detail::NewString(env, *s);
        return true;
    }
    // The object's class is not compared with the parameter type; matching them is up to the
    // caller.
    if (const auto* r = std::get_if<JavaRef>(&v)) {
        out.l = static_cast<jobject>(r->get());
        return true;
    }
    return false;
}

// A call in its own local frame, so every local ref it makes is gone when it returns.
class LocalFrame {
public:
    // A failed push leaves a Java exception pending, which is why callers run CheckException when
    // ok() is false.
    explicit LocalFrame(JNIEnv* env) : env_(env), ok_(env->PushLocalFrame(16) == 0) {}
    ~LocalFrame() {
        // Popping without a successful push would free the references of an outer frame. The null
        // argument means that no reference is carried out.
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    bool ok() const { return ok_; }

private:
    JNIEnv* env_;
    bool ok_;
};

// The result type is a view into the caller's signature, so it must not outlive that text. The
// values sit in one array because the JNI calls ending in A take them that way.
struct Prepared {
    std::string_view result;
    std::vector<jvalue> values;
};

bool Prepare(JNIEnv* env, std::string_view where, std::string_view sig, const JavaBridge::Args& args, Prepared& p) {
    std::vector<std::string_view> params;
    if (!ParseSignature(sig, params, p.result)) {
        Log::Error("Java call {}: bad signature \"{}\"", where, sig);
        return false;
    }
    // JNI is given no argument count and reads as many values as the signature names, so a shorter
    // list would be read past its end.
    if (params.size() != args.size()) {
        Log::Error("Java call {}: {} arguments for the signature {}", where, args.size(), sig);
        return false;
    }
    p.values.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        if (!ToJValue(env, params[i], args[i], p.values[i])) {
            Log::Error("Java call {}: argument {} does not fit {}", where, i + 1, params[i]);
            return false;
        }
    }
    return true;
}

JavaValue Result(JNIEnv* env, std::string_view type, jobject object) {
    if (!object) return {};
    // The declared type decides, not the object: a String from a method declared to return Object
    // comes back as a JavaRef.
    if (type == kStringType) return detail::ToString(env, static_cast<jstring>(object));
    return JavaRef::NewGlobal(object);
}

// Calls either a static method (object null) or an instance method and converts the result.
// `ok` is set once the method has returned without an exception.
JavaValue Invoke(JNIEnv* env, jclass cls, jobject object, const std::string& where, std::string_view method,
                 std::string_view sig, const JavaBridge::Args& args, bool* ok) {
    Prepared p;
    if (!Prepare(env, where, sig, args, p)) return {};
    // JNI needs null-terminated names, which a string_view does not promise.
    const std::string name(method), signature(sig);
    jmethodID id = object ? env->GetMethodID(cls, name.c_str(), signature.c_str())
                          : env->GetStaticMethodID(cls, name.c_str(), signature.c_str());
    // A failed lookup leaves an exception pending, and it has to be dealt with before further JNI
    // calls.
    if (CheckException(env, where) || !id) return {};
    const jvalue* a = p.values.data();
    JavaValue out;
#define PP_JAVA_CALL(Kind) \
    (object ? env->Call##Kind##MethodA(object, id, a) : env->CallStatic##Kind##MethodA(cls, id, a))
    // The JNI function must match the declared return type. Byte, char and short are widened to
    // int32.
    switch (p.result[0]) {
        case 'V': PP_JAVA_CALL(Void); break;
        case 'Z': out = PP_JAVA_CALL(Boolean) == JNI_TRUE; break;
        case 'B': out = static_cast<std::int32_t>(PP_JAVA_CALL(Byte)); break;
        case 'C': out = static_cast<std::int32_t>(PP_JAVA_CALL(Char)); break;
        case 'S': out = static_cast<std::int32_t>(PP_JAVA_CALL(Short)); break;
        case 'I': out = static_cast<std::int32_t>(PP_JAVA_CALL(Int)); break;
        case 'J': out = static_cast<std::int64_t>(PP_JAVA_CALL(Long)); break;
        case 'F': out = static_cast<float>(PP_JAVA_CALL(Float)); break;
        case 'D': out = static_cast<double>(PP_JAVA_CALL(Double)); break;
        default: {
            jobject r = PP_JAVA_CALL(Object);
            // Checked before Result, since converting the object makes more JNI calls, which are
            // not allowed while an exception is pending.
            if (CheckException(env, where)) return {};
            *ok = true;
            return Result(env, p.result, r);
        }
    }
#undef PP_JAVA_CALL
    // After an exception the primitive result has no meaning, so it is dropped and ok stays false.
    if (CheckException(env, where)) return {};
    *ok = true;
    return out;
}

}  // namespace

JavaRef JavaBridge::FindClass(std::string_view className) {
    JNIEnv* env = detail::CurrentEnv();
    if (!env) return {};
    return detail::FindClass(env, className);
}

namespace {
thread_local bool gLastCallFailed = false;

// Marks the call failed unless it got as far as a clean return.
struct CallOutcome {
    bool ok = false;
    // Runs on every way out of a call, early returns included, so a missing environment also
    // counts as a failure.
    ~CallOutcome() { gLastCallFailed = !ok; }
};
}  // namespace

// Speaks for the latest CallStatic or Call on this thread, so read it before making another. New
// and FindClass leave it alone and show failure by an empty reference.
bool JavaBridge::LastCallFailed() { return gLastCallFailed; }

JavaValue JavaBridge::CallStatic(std::string_view className, std::string_view method, std::string_view signature,
                                 const Args& args) {
    CallOutcome outcome;
    JNIEnv* env = detail::CurrentEnv();
    if (!env) return {};
    LocalFrame frame(env);
    const std::string where = std::string(className) + "." + std::string(method);
    if (!frame.ok()) return CheckException(env, where), JavaValue();
    JavaRef cls = detail::FindClass(env, className);
    if (!cls) return {};
    // The null object makes Invoke take the static path.
    return Invoke(env, static_cast<jclass>(cls.get()), nullptr, where, method, signature, args, &outcome.ok);
}

JavaValue JavaBridge::Call(const JavaRef& object, std::string_view method, std::string_view signature,
                           const Args& args) {
    CallOutcome outcome;
    JNIEnv* env = detail::CurrentEnv();
    const std::string where(method);
    if (!env) return {};
    if (!object) {
        Log::Error("Java call {} on null", where);
        return {};
    }
    LocalFrame frame(env);
    if (!frame.ok()) return CheckException(env, where), JavaValue();
    // The object's own runtime class, through which inherited methods are found too. This local
    // reference goes with the frame.
    jclass cls = env->GetObjectClass(static_cast<jobject>(object.get()));
    return Invoke(env, cls, static_cast<jobject>(object.get()), where, method, signature, args, &outcome.ok);
}

JavaRef JavaBridge::New(std::string_view className, std::string_view signature, const Args& args) {
    JNIEnv* env = detail::CurrentEnv();
    if (!env) return {};
    LocalFrame frame(env);
    const std::string where = std::string(className) + ".<init>";
    if (!frame.ok()) return CheckException(env, where), JavaRef();
    JavaRef cls = detail::FindClass(env, className);
    if (!cls) return {};
    Prepared p;
    if (!Prepare(env, where, signature, args, p)) return {};
    const std::string sig(signature);
    // JNI's name for a constructor; its signature returns V, as in "(I)V".
    jmethodID init = env->GetMethodID(static_cast<jclass>(cls.get()), "<init>", sig.c_str());
    if (CheckException(env, where) || !init) return {};
    jobject made = env->NewObjectA(static_cast<jclass>(cls.get()), init, p.values.data());
    if (CheckException(env, where) || !made) return {};
    // The global reference is made before the frame's destructor frees the local one.
    return JavaRef::NewGlobal(made);
}

}  // namespace engine::java
