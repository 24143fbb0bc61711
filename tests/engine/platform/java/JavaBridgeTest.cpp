// Threads attached and detached, proxies called from Java threads: under ThreadSanitizer too.
#include "engine/platform/java/JavaBridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/java/JavaProxy.h"
#include "support/TestJvm.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::java::JavaBridge;
using engine::java::JavaProxy;
using engine::java::JavaRef;
using engine::java::JavaValue;

namespace {

// The VM requirement is checked in SetUp, where a skip or a fatal failure keeps the test body from
// running. Each test gets its own log capture, as GoogleTest builds a new fixture for every test.
class JavaBridgeTest : public testing::Test {
protected:
    void SetUp() override { PP_REQUIRE_JVM(); }

    // Names of the VM's live threads.
    static std::string ThreadNames() {
        // The map's keys are the live Thread objects, and the text of the key set includes each
        // one's name, so callers search it for a part. The calls go through the bridge, so the
        // calling thread is itself attached and listed.
        JavaValue all = JavaBridge::CallStatic("java.lang.Thread", "getAllStackTraces", "()Ljava/util/Map;");
        JavaValue keys = JavaBridge::Call(all.AsObject(), "keySet", "()Ljava/util/Set;");
        return JavaBridge::Call(keys.AsObject(), "toString", "()Ljava/lang/String;").AsString();
    }

    LogCapture log;
};

// Waits (bounded) for a Java thread to report.
class Latch {
public:
    void Open() {
        // The flag changes under the mutex, so a waiter cannot miss it between its test and its
        // sleep.
        std::lock_guard lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers an Open that came before Wait, as well as spurious wakeups. False
        // means five seconds passed without an Open.
        return cv_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

TEST_F(JavaBridgeTest, NumbersAndBooleansCrossBothWays) {
    EXPECT_EQ(JavaBridge::CallStatic("java.lang.Math", "max", "(II)I", {3, -7}).AsInt(), 3);
    // The value does not fit in 32 bits, so a long cut to an int on either crossing would show.
    EXPECT_EQ(JavaBridge::CallStatic("java.lang.Math", "abs", "(J)J", {std::int64_t{-5'000'000'000}}).AsLong(),
              5'000'000'000);
    EXPECT_DOUBLE_EQ(JavaBridge::CallStatic("java.lang.Math", "sqrt", "(D)D", {2.25}).AsDouble(), 1.5);
    EXPECT_FLOAT_EQ(
        static_cast<float>(JavaBridge::CallStatic("java.lang.Float", "sum", "(FF)F", {0.25f, 0.5f}).AsDouble()), 0.75f);
    EXPECT_TRUE(JavaBridge::CallStatic("java.lang.Boolean", "logicalXor", "(ZZ)Z", {true, false}).AsBool());
    // The true passed to AsBool must not override a real false result.
    EXPECT_FALSE(JavaBridge::CallStatic("java.lang.Boolean", "logicalXor", "(ZZ)Z", {true, true}).AsBool(true));
}

TEST_F(JavaBridgeTest, StringsKeepChineseTextAndEmoji) {
    // Nine code points, ten UTF-16 units and twenty bytes of UTF-8, so a mix-up of units shows.
    // JNI's own modified UTF-8 also encodes the emoji differently from standard UTF-8.
    const std::string text = "提现失败 😀 ok";
    JavaValue back =
        JavaBridge::CallStatic("java.lang.String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", {text});
    EXPECT_EQ(back.AsString(), text);
    JavaRef held = JavaBridge::New("java.lang.StringBuilder", "(Ljava/lang/String;)V", {text});
    // UTF-16 units: the emoji is a surrogate pair.
    EXPECT_EQ(JavaBridge::Call(held, "length", "()I").AsInt(), 10);
    // StringBuilder reverses in place, so the next line reads the changed text from held. Java
    // keeps a surrogate pair in order when reversing, which leaves the emoji whole.
    EXPECT_EQ(JavaBridge::Call(held, "reverse", "()Ljava/lang/StringBuilder;").IsNull(), false);
    EXPECT_EQ(JavaBridge::Call(held, "toString", "()Ljava/lang/String;").AsString(), "ko 😀 败失现提");
}

TEST_F(JavaBridgeTest, AJavaExceptionIsLoggedWithTheMethodAndTheCallerGoesOn) {
    JavaValue parsed = JavaBridge::CallStatic("java.lang.Integer", "parseInt", "(Ljava/lang/String;)I", {"七"});
    // The method returns an int, yet a failed call gives null and not 0, so a caller can tell
    // failure from a real zero.
    EXPECT_TRUE(parsed.IsNull());
    EXPECT_TRUE(log.ContainsPart("Java exception in java.lang.Integer.parseInt: java.lang.NumberFormatException"));
    // The exception was cleared: the next call works.
    EXPECT_EQ(JavaBridge::CallStatic("java.lang.Integer", "parseInt", "(Ljava/lang/String;)I", {"42"}).AsInt(), 42);
}

// The logged field is matched as part of a message, so a row needs only its telling piece.
struct BadCall {
    const char* cls;
    const char* method;
    const char* sig;
    JavaBridge::Args args;
    const char* logged;
};

// JNI does not check the number or types of arguments against the signature, and a mismatch is
// undefined behaviour, so the bridge has to refuse such calls itself. Arguments are counted from 1
// in the message: in {1, "two"} the second is the one that does not fit.
TEST_F(JavaBridgeTest, CallsThatCannotBeMadeAreLoggedAndAnswerNothing) {
    const BadCall cases[] = {
        {"com.example.Missing", "run", "()V", {}, "java.lang.ClassNotFoundException"},
        {"java.lang.Math", "noSuchMethod", "(I)I", {1}, "java.lang.NoSuchMethodError"},
        {"java.lang.Math", "max", "(II)I", {1}, "1 arguments for the signature (II)I"},
        {"java.lang.Math", "max", "(II)I", {1, "two"}, "argument 2 does not fit I"},
        {"java.lang.Math", "max", "(II", {1, 2}, "bad signature"},
    };
    for (const BadCall& c : cases) {
        // Without this, the count of one error below would include the earlier rows.
        log.Clear();
        EXPECT_TRUE(JavaBridge::CallStatic(c.cls, c.method, c.sig, c.args).IsNull()) << c.method;
        EXPECT_TRUE(log.ContainsPart(c.logged)) << c.logged;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.logged;
    }
    // An empty reference as the receiver also answers null.
    EXPECT_TRUE(JavaBridge::Call(JavaRef(), "toString", "()Ljava/lang/String;").IsNull());
}

TEST_F(JavaBridgeTest, AThreadOfOursIsAttachedForItsCallsAndDetachedWhenItEnds) {
    std::string nameSeen;
    std::thread worker([&] {
        JavaValue self = JavaBridge::CallStatic("java.lang.Thread", "currentThread", "()Ljava/lang/Thread;");
        nameSeen = JavaBridge::Call(self.AsObject(), "getName", "()Ljava/lang/String;").AsString();
        // Asked from the worker while it runs, so the name must be among the live threads.
        EXPECT_NE(ThreadNames().find("pairpath-native"), std::string::npos);
    });
    // The join comes first because the thread is detached only as it ends; it also makes nameSeen
    // ready to read here.
    worker.join();
    EXPECT_EQ(nameSeen, "pairpath-native");
    // This call runs on the test's own thread, which must therefore carry another name.
    EXPECT_EQ(ThreadNames().find("pairpath-native"), std::string::npos) << ThreadNames();
}

TEST_F(JavaBridgeTest, AProxyRunsItsCallableOnTheJavaThreadThatCallsIt) {
    Latch ran;
    std::string thread;
    std::vector<JavaValue> args;
    // The callable writes to the locals above by reference; they are declared before the proxy and
    // so outlive it.
    JavaProxy proxy("java.lang.Runnable",
                    {{"run", [&](const std::vector<JavaValue>& a) {
                          JavaValue self =
                              JavaBridge::CallStatic("java.lang.Thread", "currentThread", "()Ljava/lang/Thread;");
                          thread = JavaBridge::Call(self.AsObject(), "getName", "()Ljava/lang/String;").AsString();
                          args = a;
                          // Opened last: the test thread reads the name and arguments only after
                          // Wait, and the latch's mutex orders those writes before the reads.
                          ran.Open();
                      }}});
    ASSERT_TRUE(proxy.object());
    JavaRef javaThread = JavaBridge::New("java.lang.Thread", "(Ljava/lang/Runnable;Ljava/lang/String;)V",
                                         {proxy.object(), "sdk-callback"});
    // Calling start, not run, makes Java invoke the proxy on the new thread.
    JavaBridge::Call(javaThread, "start", "()V");
    ASSERT_TRUE(ran.Wait());
    // Lets the Java thread finish before the proxy and the captured locals go away.
    JavaBridge::Call(javaThread, "join", "()V");
    EXPECT_EQ(thread, "sdk-callback");
    EXPECT_TRUE(args.empty());
}

TEST_F(JavaBridgeTest, AProxyReceivesBoxedArgumentsUnboxed) {
    std::vector<JavaValue> got;
    // Comparator.compare(Object, Object) with two boxed values.
    JavaProxy proxy("java.util.Comparator", {{"compare", [&](const std::vector<JavaValue>& a) { got = a; }}});
    // A list holds only objects, so the numbers are boxed before they are added. Two elements are
    // enough for the sort to call the comparator.
    JavaRef list = JavaBridge::New("java.util.ArrayList", "()V");
    JavaRef boxed7 = JavaBridge::CallStatic("java.lang.Integer", "valueOf", "(I)Ljava/lang/Integer;", {7}).AsObject();
    JavaRef boxedHalf =
        JavaBridge::CallStatic("java.lang.Double", "valueOf", "(D)Ljava/lang/Double;", {0.5}).AsObject();
    JavaBridge::Call(list, "add", "(Ljava/lang/Object;)Z", {boxed7});
    JavaBridge::Call(list, "add", "(Ljava/lang/Object;)Z", {boxedHalf});
    JavaBridge::Call(list, "sort", "(Ljava/util/Comparator;)V", {proxy.object()});
    // Fatal on failure, since the lines below index both elements.
    ASSERT_EQ(got.size(), 2u);
    // Either order: the sort decides which it passes first.
    const bool intFirst = std::holds_alternative<std::int32_t>(got[0].storage());
    // If the double came first, intFirst is false and the integer is read from got[1], the double
    // from got[0].
    EXPECT_EQ(got[intFirst ? 0 : 1].AsInt(-1), 7);
    EXPECT_DOUBLE_EQ(got[intFirst ? 1 : 0].AsDouble(), 0.5);
}

TEST_F(JavaBridgeTest, ACallReachingAReleasedProxyOrAThrowingCallableDoesNoHarm) {
    int calls = 0;
    // Declared outside the block so that the Java object stays reachable after its C++ proxy is
    // destroyed.
    JavaRef kept;
    {
        JavaProxy proxy("java.lang.Runnable", {{"run", [&](const std::vector<JavaValue>&) { ++calls; }}});
        kept = proxy.object();
        JavaBridge::Call(kept, "run", "()V");
    }
    // The proxy is gone but Java can still call the object. The callable must not run again, so
    // the count stays at 1 and the late call is only logged.
    JavaBridge::Call(kept, "run", "()V");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.ContainsPart("arrived for a released listener"));

    JavaProxy throwing("java.lang.Runnable",
                       {{"run", [](const std::vector<JavaValue>&) { throw std::runtime_error("boom"); }}});
    // A C++ exception must not unwind through Java frames, so it has to be caught on the way back
    // and logged with the interface, the method and its text.
    JavaBridge::Call(throwing.object(), "run", "()V");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Java callback java.lang.Runnable.run threw: boom"));
    // Object's own methods are answered in Java.
    EXPECT_EQ(JavaBridge::Call(throwing.object(), "equals", "(Ljava/lang/Object;)Z", {throwing.object()}).AsBool(),
              true);
}

}  // namespace
