# The Java bridge: JNI headers at build time only (libjvm is loaded at run time, so the game runs
# without a JVM), and the jars it runs against, compiled with javac into build/<preset>/java.
# PP_JAVA (on where a JDK is found) off builds the bridge's do-nothing side instead (nojvm/): no
# VM ever starts, so the SDK-backed services give way to the local ones, as on a machine
# without libjvm. The web build always has it off.

set(PP_JAVA_FOUND OFF)
if(NOT EMSCRIPTEN)
  find_package(Java 17 QUIET COMPONENTS Development)
  find_path(PP_JNI_INCLUDE_DIR jni.h
    HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/java-17-openjdk-amd64/include /usr/lib/jvm/java-17-openjdk-arm64/include
          /usr/lib/jvm/default-java/include
    NO_DEFAULT_PATH)
  if(Java_Development_FOUND AND PP_JNI_INCLUDE_DIR)
    set(PP_JAVA_FOUND ON)
  endif()
endif()
option(PP_JAVA "Build the Java bridge to the vendor SDKs (needs a JDK: jni.h and javac)" ${PP_JAVA_FOUND})
if(PP_JAVA AND NOT PP_JAVA_FOUND)
  message(FATAL_ERROR "PP_JAVA needs a JDK (jni.h, javac 17): install openjdk-17-jdk-headless (scripts/packages.txt) or configure with -DPP_JAVA=OFF")
endif()

set(PP_JARS)
if(NOT PP_JAVA)
  if(NOT PP_TSAN)
    pp_layer(pp_java DIRS src/engine/platform/java SELECT "/nojvm/|/JavaValue.cpp$" DEPS pp_engine)
  endif()
  return()
endif()

set(PP_JNI_INCLUDE_DIRS ${PP_JNI_INCLUDE_DIR} ${PP_JNI_INCLUDE_DIR}/linux)
if(NOT PP_TSAN)
  pp_layer(pp_java DIRS src/engine/platform/java EXCLUDE /nojvm/ DEPS pp_engine ${CMAKE_DL_LIBS})
  target_include_directories(pp_java PRIVATE ${PP_JNI_INCLUDE_DIRS})
endif()

include(UseJava)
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
