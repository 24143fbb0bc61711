# The Java bridge: JNI headers at build time only (libjvm is loaded at run time, so the game runs
# without a JVM), and the jars it runs against, compiled with javac into build/<preset>/java.

find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
find_path(PP_JNI_INCLUDE_DIR jni.h
  HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/java-17-openjdk-amd64/include /usr/lib/jvm/java-17-openjdk-arm64/include
        /usr/lib/jvm/default-java/include
  NO_DEFAULT_PATH)
if(NOT PP_JNI_INCLUDE_DIR)
  message(FATAL_ERROR "jni.h not found: install openjdk-17-jdk-headless (scripts/packages.txt)")
endif()

set(PP_JNI_INCLUDE_DIRS ${PP_JNI_INCLUDE_DIR} ${PP_JNI_INCLUDE_DIR}/linux)
if(NOT PP_TSAN)
  pp_layer(pp_java DIRS src/engine/platform/java DEPS pp_engine ${CMAKE_DL_LIBS})
  target_include_directories(pp_java PRIVATE ${PP_JNI_INCLUDE_DIRS})
endif()

set(PP_JAR_DIR ${CMAKE_BINARY_DIR}/java)
# Class files for the oldest VM the bridge looks for, whichever javac builds them.
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -encoding UTF-8 -Xlint:all)
add_jar(pp_bridge_jar SOURCES src/engine/platform/java/NativeHandler.java
  OUTPUT_NAME pairpath-bridge OUTPUT_DIR ${PP_JAR_DIR})
file(GLOB_RECURSE PP_SDK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sdk/*.java)
if(PP_SDK_SOURCES)
  add_jar(pp_sdk_jar SOURCES ${PP_SDK_SOURCES} OUTPUT_NAME zor-sdk OUTPUT_DIR ${PP_JAR_DIR})
endif()
# Whatever links the bridge finds its jars built.
set(PP_JARS pp_bridge_jar)
if(TARGET pp_sdk_jar)
  list(APPEND PP_JARS pp_sdk_jar)
endif()
if(TARGET pp_java)
  add_dependencies(pp_java ${PP_JARS})
endif()
