# The Java bridge over JNI (src/platform/sdk/JniJavaBridge.cpp) and its Java invocation handler.
# Only hosts that run a Java VM link them: an Android build, and the JVM tests. The desktop game
# never does, so it runs without a JVM.
#
# For the tests a JDK must be installed (tools/setup.sh does it); TIDY_JVM_TESTS=OFF leaves them
# out on a machine without one.
option(TIDY_JVM_TESTS "Build the tests that run the Java bridge on a JVM (needs a JDK)" ON)

set(TIDY_BRIDGE_JAVA_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/sdk/java/org/tidyhouse/bridge/NativeInvocationHandler.java)

if(ANDROID)
  # The Android project compiles the Java sources itself (android/app/build.gradle).
  add_library(tidy_jni OBJECT ${CMAKE_SOURCE_DIR}/src/platform/sdk/JniJavaBridge.cpp)
  target_compile_options(tidy_jni PRIVATE ${TIDY_WARNINGS})
  target_link_libraries(tidy_jni PUBLIC tidy_sdk)
elseif(TIDY_TESTS AND TIDY_JVM_TESTS)
  find_package(Java 11 REQUIRED COMPONENTS Development)
  # Take JNI from the JDK whose javac is used, unless JAVA_HOME says otherwise.
  if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" _tidy_javac)
    cmake_path(GET _tidy_javac PARENT_PATH _tidy_java_bin)
    cmake_path(GET _tidy_java_bin PARENT_PATH JAVA_HOME)
  endif()
  find_package(JNI REQUIRED COMPONENTS JVM)
  include(UseJava)

  add_library(tidy_jni OBJECT ${CMAKE_SOURCE_DIR}/src/platform/sdk/JniJavaBridge.cpp)
  target_compile_options(tidy_jni PRIVATE ${TIDY_WARNINGS})
  target_include_directories(tidy_jni SYSTEM PUBLIC ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  target_link_libraries(tidy_jni PUBLIC tidy_sdk)

  add_jar(tidy_bridge_jar SOURCES ${TIDY_BRIDGE_JAVA_SOURCES} OUTPUT_NAME tidy-bridge)
endif()
