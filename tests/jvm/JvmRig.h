#pragma once
// The process's one Java VM for the bridge's tests, started on first use with -Xcheck:jni and
// the Java test doubles on its class path. Everything the VM prints (the -Xcheck:jni warnings
// among it) is collected instead of printed; a test fails on any of it.

#include <jni.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdk/JniJavaBridge.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace jvm_testing {

class Jvm {
public:
    static Jvm& Get();  // starts the VM the first time; aborts the process if it cannot

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;  // of the main thread
    sdk::JniJavaBridge& bridge() { return *bridge_; }

    std::vector<std::string> TakeOutput();  // what the VM printed since the last take
    // JNI references the VM holds now, counted by walking its roots: local ones of every thread,
    // and global ones.
    int LocalRefs();
    int GlobalRefs();

private:
    Jvm();
    std::unique_ptr<sdk::JniJavaBridge> bridge_;
    void* jvmti_ = nullptr;
};

// A test on the VM: the JNI bridge installed as the current Java bridge, fake SDKs, an engine,
// and the plugin reset before and after. It fails when the VM printed anything during the test.
class JvmTest : public ::testing::Test {
protected:
    JvmTest();
    ~JvmTest() override;
    void TearDown() override;

    // The calls the Java test doubles recorded since the last take.
    std::vector<std::string> JavaCalls();
    sdk::JavaResult Static(const std::string& cls, const std::string& method, const std::string& signature,
                           const sdk::JavaArgs& args = {});

    Jvm& jvm;
    testing_support::FakeSdks sdks;
    testing_support::Harness h;

private:
    sdk::Services previous_;
};

}  // namespace jvm_testing
