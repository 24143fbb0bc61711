/*
 * Turns each analytics call into a static Java call on kClass. There is no check for a running VM,
 * because GABridge creates this bridge only when there is one. Descriptors must follow the Java
 * signatures: (IF)V takes an int and a float and returns nothing.
 */
#include "services/analytics/JavaGABridge.h"

#include "engine/platform/java/JavaBridge.h"

namespace NxaNative::Analytics {

using engine::java::JavaBridge;

void JavaGABridge::HighestLevel(int level) { JavaBridge::CallStatic(kClass, "highestLevel", "(I)V", {level}); }
void JavaGABridge::LevelStart(int level) { JavaBridge::CallStatic(kClass, "levelStart", "(I)V", {level}); }
void JavaGABridge::HighestScore(float score) { JavaBridge::CallStatic(kClass, "highestScore", "(F)V", {score}); }

void JavaGABridge::LevelFail(int level, float score) {
    JavaBridge::CallStatic(kClass, "levelFail", "(IF)V", {level, score});
}

void JavaGABridge::LevelComplete(int level, float score) {
    JavaBridge::CallStatic(kClass, "levelComplete", "(IF)V", {level, score});
}

// Both customerEvent overloads share one Java name; the descriptor alone selects between them.
void JavaGABridge::CustomerEvent(const std::string& key, int value) {
    JavaBridge::CallStatic(kClass, "customerEvent", "(Ljava/lang/String;I)V", {key, value});
}

void JavaGABridge::CustomerEvent(const std::string& key) {
    JavaBridge::CallStatic(kClass, "customerEvent", "(Ljava/lang/String;)V", {key});
}

}  // namespace NxaNative::Analytics
