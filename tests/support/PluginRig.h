#pragma once
// For the plugin's tests: its class-wide state reset around each test, and a support backend
// that records what it is asked.
//
//   class MyTest : public ::testing::Test {
//       FakeSdks sdks;  FakeJavaBridge java;  Harness h;
//       PluginReset reset;   // last: it goes first, before the bridge the plugin may hold on to
//   };

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "plugin/common/ISupport.h"
#include "plugin/core/QSDK.h"

namespace testing_support {

struct PluginReset {
    PluginReset() { QPlugins::Core::QSDK::Shutdown(); }
    ~PluginReset() { QPlugins::Core::QSDK::Shutdown(); }
    PluginReset(const PluginReset&) = delete;
    PluginReset& operator=(const PluginReset&) = delete;
};

// Each request as one text: "ShowToast 1 hi", "ShowPopups p|t|m|y", "ShowAppTryExit 10".
class RecordingSupport : public QPlugins::Common::ISupport {
public:
    std::vector<std::string> requests;

    void ShowToast(int t, const std::string& m) override { requests.push_back("ShowToast " + std::to_string(t) + " " + m); }
    void ShowPopups(const std::string& p, const std::string& t, const std::string& m, const std::string& y) override {
        requests.push_back("ShowPopups " + p + "|" + t + "|" + m + "|" + y);
    }
    void ShowPopups(const std::string& p, const std::string& t, const std::string& m, const std::string& y,
                    const std::string& n) override {
        requests.push_back("ShowPopups " + p + "|" + t + "|" + m + "|" + y + "|" + n);
    }
    void ShowPopups(const std::string& p, const std::string& t, const std::string& m, const std::string& y,
                    const std::string& n, const std::string& l) override {
        requests.push_back("ShowPopups " + p + "|" + t + "|" + m + "|" + y + "|" + n + "|" + l);
    }
    void ShowAppTryExit(int language) override { requests.push_back("ShowAppTryExit " + std::to_string(language)); }
};

// The game's side of a rewarded ad: records every call of its method by name.
class RewardListener : public engine::Component {
public:
    explicit RewardListener(std::string method = "OnReward") {
        RegisterMessage(std::move(method), [this](const engine::MessageArgs& args) {
            heard.push_back(args);
            if (then) then();
        });
    }
    std::vector<engine::MessageArgs> heard;
    std::function<void()> then;  // run inside the call
};

// Whether a line at that level contains `part`.
inline bool LoggedAt(const engine::LogCapture& log, engine::LogLevel level, const std::string& part) {
    for (const engine::LogLine& l : log.Lines())
        if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
