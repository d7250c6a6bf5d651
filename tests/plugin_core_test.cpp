// The plugin core on both kinds of host: with a Java bridge (the Android core, on a recording
// fake) and without one (the logging backend in its place).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plugin/core/NotifierBanner.h"
#include "plugin/core/NotifierInterstitial.h"
#include "plugin/core/NotifierReward.h"
#include "plugin/core/QSDK.h"
#include "plugin/platforms/android/AdUnitNotifier.h"
#include "plugin/platforms/android/AndroidExtra.h"
#include "plugin/platforms/android/SupportExtra.h"
#include "plugin/platforms/other/OtherExtra.h"
#include "plugin/platforms/other/OtherNotifier.h"
#include "support/FakeJavaBridge.h"
#include "support/Harness.h"
#include "support/PluginRig.h"
#include "support/SdkFakes.h"

namespace {

using engine::LogLevel;
using QPlugins::Common::AdUnitNetwork;
using QPlugins::Common::EventParamsAd;
using QPlugins::Common::IAdUnitNotifier;
using QPlugins::Common::QManager;
using QPlugins::Core::QSDK;
using testing_support::FakeJavaBridge;
using testing_support::Harness;
using testing_support::RewardListener;

// Compares the whole text and counts, so a line written twice is noticed where a plain Contains
// would pass. The comparison adds 0 or 1 for each line.
int CountLines(const Harness& h, const std::string& text) {
    int n = 0;
    for (auto& l : h.log.Lines()) n += l.text == text;
    return n;
}

// Matches a part of the text, but only in lines of level Error; the same words logged as Info
// don't count.
bool ErrorLogged(const Harness& h, const std::string& part) {
    return testing_support::LoggedAt(h.log, LogLevel::Error, part);
}

// One row serves both hosts: the same call is checked against the Java method name with a bridge
// and against the log line without one.
struct CoreCase {
    const char* name;
    std::function<void(engine::GameObject*)> call;
    const char* javaMethod;  // what the native SDK is asked on Android
    const char* dummyLine;   // what the logging backend writes instead
};

std::vector<CoreCase> NativeCalls() {
    using G = QManager::BannerGravity;
    // The lambdas take the asking object because the reward row needs it; the others ignore it.
    // Gravity 12 lies outside the enum and falls back to ApplyFromSite instead of being refused.
    return {
        {"Start", [](auto*) { QSDK::Start(); }, "Start", "Dummy <> Start"},
        {"Stop", [](auto*) { QSDK::Stop(); }, "Stop", "Dummy <> Stop"},
        {"Pause", [](auto*) { QSDK::OnApplicationPause(true); }, "OnApplicationPause", "Dummy <> OnApplicationPause"},
        {"AddNetwork", [](auto*) { QSDK::AddNetwork(AdUnitNetwork::chartboost, "app", {"b"}, {"i"}, {"r"}, {""}); },
         "AddNetwork", "Dummy <> AddNetwork -> chartboost"},
        {"Gravity", [](auto*) { QSDK::BannerSetGravity(G::BottomLeft); }, "SetGravity",
         "Dummy <> BannerSetGravity -> BottomLeft"},
        {"GravityOutOfRange", [](auto*) { QSDK::BannerSetGravity(static_cast<G>(12)); }, "SetGravity",
         "Dummy <> BannerSetGravity -> ApplyFromSite"},
        {"Background", [](auto*) { QSDK::BannerSetBackground(false); }, "SetBackground",
         "Dummy <> BannerSetBackground -> False"},
        {"BackgroundColor", [](auto*) { QSDK::BannerSetBackgroundColor("#0000FF"); }, "SetBackgroundColor",
         "Dummy <> BannerSetBackgroundColor -> #0000FF"},
        {"BannerShow", [](auto*) { QSDK::BannerShow(); }, "ShowBanner", "Dummy <> BannerShow"},
        {"BannerHide", [](auto*) { QSDK::BannerHide(); }, "HideBanner", "Dummy <> BannerHide"},
        {"Interstitial", [](auto*) { QSDK::InterstitialShow(); }, "ShowInterstitial", "Dummy <> InterstitialShow"},
        {"Period", [](auto*) { QSDK::InterstitialSetPeriod(90); }, "SetInterstitialPeriod",
         "Dummy <> InterstitialSetPeriod -> 90"},
        {"Reward", [](engine::GameObject* o) { QSDK::RewardShow(o, "OnReward", "coins", "5"); }, "ShowRewarded",
         "Dummy <> RewardShow -> key=coins, value=5"},
        {"Notifiers",
         [](auto*) {
             // Only the reward slot is filled, so the logging backend writes one line. On Android
             // this notifier has no Java proxy, and the call still reaches the SDK with null in
             // its place.
             QSDK::SetNotifiers(nullptr, nullptr, std::make_shared<QPlugins::Platforms::Other::OtherNotifier>());
         },
         "SetNotifiers", "Dummy <> SetNotifiers -> Reward"},
    };
}

// No Java bridge: the desktop and the other tests.
class DesktopCore : public ::testing::Test {
protected:
    // No FakeJavaBridge is declared here, and that alone makes the core choose the logging
    // backend. The reset is declared last and so destroyed first, while the engine is still there.
    testing_support::FakeSdks sdks;
    Harness h;
    testing_support::PluginReset reset;
};

class DesktopCoreCalls : public DesktopCore, public ::testing::WithParamInterface<CoreCase> {};

TEST_P(DesktopCoreCalls, WaitForInitThenLog) {
    engine::GameObject* asker = h.engine.CreateObject("Asker");
    // Gives the reward row a receiver, since the logging backend answers inside the call.
    asker->AddComponent<RewardListener>();
    GetParam().call(asker);
    // An early call is dropped without its line, for every row of the table.
    EXPECT_EQ(CountLines(h, GetParam().dummyLine), 0) << "before Init";
    ASSERT_TRUE(QSDK::Init("acct", true));
    EXPECT_TRUE(h.log.Contains("Dummy <> Ads Dummy"));
    GetParam().call(asker);
    // Exactly one line, so the call made before Init was not stored and replayed, and Init itself
    // doesn't write it either.
    EXPECT_EQ(CountLines(h, GetParam().dummyLine), 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, DesktopCoreCalls, ::testing::ValuesIn(NativeCalls()),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(DesktopCore, OneLoggingBackendServesAdsAndSupport) {
    // Support comes first here. Init then finds a logging backend in place and reuses it, which is
    // why its only creation line says Support and none says Ads.
    QSDK::SupportCreate();
    ASSERT_TRUE(QSDK::Init("acct", false));
    EXPECT_TRUE(h.log.Contains("Dummy <> Support Dummy"));
    EXPECT_FALSE(h.log.ContainsPart("Ads Dummy"));
    // m_dummy owns the backend; mc_client is a plain pointer to the same object and must not
    // outlive it.
    EXPECT_EQ(QPlugins::Core::Support::mc_client, QSDK::m_dummy.get());

    QSDK::ToastShow(1, "Toast test");
    QSDK::PopupsShow("Test popup", "title", "mess", "ok", "cancel", "laiter");
    // Changed after Init and still reported, so the language is read when the dialog is asked for.
    sdks.device.language = "French";
    QSDK::ShowAppTryExit();
    // No answer has come back for the first dialog, so this second request must not reach the
    // backend.
    QSDK::ShowAppTryExit();
    EXPECT_TRUE(h.log.Contains("Dummy <> ShowToast -> 1, Toast test"));
    EXPECT_TRUE(h.log.Contains("Dummy <> ShowPopups -> Test popup, title, mess, ok, cancel, laiter"));
    EXPECT_EQ(CountLines(h, "Dummy <> ShowAppTryExit -> French"), 1) << "the exit dialog is open already";
}

TEST_F(DesktopCore, NotifiersAreOtherNotifiersAndTheAdUnitsOtherExtra) {
    EXPECT_EQ(QSDK::GetNotifiers(), nullptr) << "before Init";
    // A notifier made before Init gets no backend object. Its mc_notifier is null, so code that
    // uses it has to come after Init or check.
    QPlugins::Core::NotifierBanner early;
    EXPECT_EQ(early.mc_notifier, nullptr);
    ASSERT_TRUE(QSDK::Init("acct", false));
    // Both results are held at once, so the two addresses can be compared without one being reused
    // for the other.
    auto a = QSDK::GetNotifiers(), b = QSDK::GetNotifiers();
    EXPECT_NE(dynamic_cast<QPlugins::Platforms::Other::OtherNotifier*>(a.get()), nullptr);
    EXPECT_NE(a, b) << "a new one on every call";

    engine::GameObject* o = h.engine.CreateObject("AdUnits");
    auto* other = o->AddComponent<QPlugins::Platforms::Other::OtherExtra>();
    // Both platform components sit on the same object. The choice therefore depends on the host,
    // not on which one happens to be present.
    o->AddComponent<QPlugins::Platforms::Android::AndroidExtra>();
    EXPECT_EQ(QSDK::GetAdUnitPlatform(o), other);
    EXPECT_EQ(QSDK::GetAdUnitPlatform(nullptr), nullptr);
}

TEST_F(DesktopCore, TheLoggingBackendAnswersARewardInsideTheCall) {
    engine::GameObject* asker = h.engine.CreateObject("Shop");
    auto* listener = asker->AddComponent<RewardListener>();
    ASSERT_TRUE(QSDK::Init("acct", false));
    // Neither a Step nor a callback from outside follows, so this call alone must have delivered
    // the answer.
    QSDK::RewardShow(asker, "OnReward", "coins", "5");
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], (engine::MessageArgs{true, std::string("coins"), std::string("5")}));
}

TEST(PluginGravity, CodesAreAndroidGravityFlags) {
    using G = QManager::BannerGravity;
    // The values combine Android's gravity bits: top is 48, bottom 80, centred horizontally 1,
    // left 3 and right 5. Top is 48 + 1 = 49 and BottomRight is 80 + 5 = 85. Values outside the
    // enum, on either side, get the same 99 as ApplyFromSite.
    const std::pair<G, int> codes[] = {{G::Top, 49},        {G::Bottom, 81},     {G::TopLeft, 51},
                                       {G::TopRight, 53},   {G::BottomLeft, 83}, {G::BottomRight, 85},
                                       {G::ApplyFromSite, 99}, {static_cast<G>(7), 99}, {static_cast<G>(-1), 99}};
    for (auto [gravity, code] : codes) EXPECT_EQ(QSDK::GravityCode(gravity), code) << static_cast<int>(gravity);
}

// A Java bridge that records: the Android core.
class AndroidCore : public ::testing::Test {
protected:
    // Null when nothing was recorded. The result points into the list instead of copying, so fetch
    // it again after a further call.
    const FakeJavaBridge::Recorded* LastCall() const { return java.calls.empty() ? nullptr : &java.calls.back(); }

    testing_support::FakeSdks sdks;
    // Having this fake in place is what turns the core to Android. It is built before the harness
    // and destroyed after it, so it is still there while the engine shuts down.
    FakeJavaBridge java;
    Harness h;
    testing_support::PluginReset reset;
};

class AndroidCoreCalls : public AndroidCore, public ::testing::WithParamInterface<CoreCase> {};

TEST_P(AndroidCoreCalls, WaitForInitThenReachSdk) {
    engine::GameObject* asker = h.engine.CreateObject("Asker");
    GetParam().call(asker);
    // Before Init there is no SDK object to call, and the request is not passed to Java in any
    // other way.
    EXPECT_TRUE(java.calls.empty()) << "before Init";
    ASSERT_TRUE(QSDK::Init("acct", true));
    // Init makes a single Java call, so the next recorded one must belong to the row under test.
    // It also shows that the early call was not sent late.
    ASSERT_EQ(java.calls.size(), 1u);
    GetParam().call(asker);
    ASSERT_EQ(java.calls.size(), 2u);
    const FakeJavaBridge::Recorded& c = java.calls.back();
    EXPECT_EQ(c.kind, "instance");
    EXPECT_EQ(c.method, GetParam().javaMethod);
    EXPECT_EQ(c.target, QSDK::m_sdkA);
    // The fake notes a mismatch between arguments and signature in this field, so an empty text
    // checks types and count for every row.
    EXPECT_EQ(c.error, "") << "the arguments fit the signature";
    EXPECT_FALSE(h.log.ContainsPart("Dummy <>"));
}

INSTANTIATE_TEST_SUITE_P(Calls, AndroidCoreCalls, ::testing::ValuesIn(NativeCalls()),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(AndroidCore, InitAsksGetInstanceOnceAndAFailureCanBeRetried) {
    // No value plus an error text: getInstance throws, as seen from the core.
    java.answers["com.quiloads.quiloplugin.QuiloSDK.getInstance"] = {{}, "threw java.lang.RuntimeException: no"};
    EXPECT_FALSE(QSDK::Init("acct", true));
    // The flag must stay false after a failure, or the next Init would return early and the plugin
    // would never get its SDK.
    EXPECT_FALSE(QSDK::m_isInit);
    EXPECT_TRUE(ErrorLogged(h, "QSDK.Init: com.quiloads.quiloplugin.QuiloSDK.getInstance gave no SDK"));
    EXPECT_EQ(QSDK::GetNotifiers(), nullptr);

    // With the prepared failure gone, the fake gives its usual answer again.
    java.answers.clear();
    java.activity = nullptr;
    ASSERT_TRUE(QSDK::Init("acct", true));
    // Returns true without asking Java. The count of two below is the failed attempt plus the one
    // that worked, and the recorded arguments are still "acct" and true, not those of this call.
    ASSERT_TRUE(QSDK::Init("again", false));
    ASSERT_EQ(java.Calls("getInstance").size(), 2u);
    const FakeJavaBridge::Recorded c = java.Calls("getInstance").back();
    EXPECT_EQ(c.kind, "static");
    EXPECT_EQ(c.args, (sdk::JavaArgs{std::monostate{}, std::string("acct"), true})) << "no activity: null";
    EXPECT_EQ(QSDK::m_sdkA->ClassName(), "com.quiloads.quiloplugin.QuiloSDK");
}

TEST_F(AndroidCore, EachNotifierHasItsOwnProxyAndTheSdkGetsThem) {
    ASSERT_TRUE(QSDK::Init("acct", true));
    // Made after Init on purpose of getting a notifier: each one takes its backend object when it
    // is constructed.
    QPlugins::Core::NotifierBanner banner;
    QPlugins::Core::NotifierInterstitial interstitial;
    auto* a = dynamic_cast<QPlugins::Platforms::Android::AdUnitNotifier*>(banner.mc_notifier.get());
    auto* b = dynamic_cast<QPlugins::Platforms::Android::AdUnitNotifier*>(interstitial.mc_notifier.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Separate proxies keep a callback for the banner from reaching the interstitial, although
    // both implement the same Java interface.
    EXPECT_NE(a->Proxy(), b->Proxy());
    EXPECT_EQ(a->Proxy()->ClassName(), "com.quiloads.quiloplugin.IAdNotifier");

    auto other = std::make_shared<QPlugins::Platforms::Other::OtherNotifier>();
    QSDK::SetNotifiers(banner.mc_notifier, interstitial.mc_notifier, other);
    const FakeJavaBridge::Recorded* c = LastCall();
    ASSERT_NE(c, nullptr);
    // The reward slot is null because an OtherNotifier has no proxy to hand over, which is also
    // logged. The native slot is null because none was passed.
    EXPECT_EQ(c->args, (sdk::JavaArgs{a->Proxy(), b->Proxy(), std::monostate{}, std::monostate{}}));
    EXPECT_TRUE(ErrorLogged(h, "QSDK.SetNotifiers: the reward notifier is no Java proxy"));
}

TEST_F(AndroidCore, ANotifierThatGoesHearsNothingMore) {
    ASSERT_TRUE(QSDK::Init("acct", true));
    sdk::JavaRef proxy;
    {
        // The inner block ends the banner's life while the Java side, played by the saved proxy,
        // lives on.
        QPlugins::Core::NotifierBanner banner;
        QSDK::SetNotifiers(banner.mc_notifier, nullptr, nullptr);
        proxy = dynamic_cast<QPlugins::Platforms::Android::AdUnitNotifier&>(*banner.mc_notifier).Proxy();
    }
    // The call still lands, because the core holds on to the notifiers it gave to the SDK. The
    // banner's own handler is gone, so its "_Banner___" line must not appear.
    EXPECT_TRUE(java.CallProxy(proxy, "OnAdLoaded", {1, 0})) << "the core keeps what the SDK holds";
    EXPECT_FALSE(h.log.ContainsPart("_Banner___"));
}

// A callback as Java might send it, with a part of the error it must produce.
struct BadCallback {
    const char* name;
    const char* method;
    sdk::JavaArgs args;
    const char* error;
};

class AndroidCoreBadCallbacks : public AndroidCore, public ::testing::WithParamInterface<BadCallback> {};

TEST_P(AndroidCoreBadCallbacks, AreLoggedAndRaiseNothing) {
    ASSERT_TRUE(QSDK::Init("acct", true));
    QPlugins::Core::NotifierBanner banner;
    int raised = 0;
    banner.mc_notifier->AdLoaded.Add([&raised](IAdUnitNotifier*, const EventParamsAd&) { ++raised; });
    auto& android = dynamic_cast<QPlugins::Platforms::Android::AdUnitNotifier&>(*banner.mc_notifier);
    // True even for these calls: the problem is logged on the C++ side and not handed back to Java
    // as a failure.
    EXPECT_TRUE(java.CallProxy(android.Proxy(), GetParam().method, GetParam().args));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(ErrorLogged(h, GetParam().error));
}

// The signature (II)V takes two ints. One argument is too few, and the text "2" is not converted
// to a number; its error counts arguments from 1. The third row has fitting arguments but a name
// the interface doesn't know.
INSTANTIATE_TEST_SUITE_P(
    Java, AndroidCoreBadCallbacks,
    ::testing::Values(
        BadCallback{"TooFew", "OnAdLoaded", {1},
                    "com.quiloads.quiloplugin.IAdNotifier.OnAdLoaded(II)V from Java: takes 2 arguments, given 1"},
        BadCallback{"WrongType", "OnAdLoaded", {1, std::string("2")}, "argument 2 (I) wants int, given String"},
        BadCallback{"Unknown", "OnAdExploded", {1, 2},
                    "com.quiloads.quiloplugin.IAdNotifier.OnAdExploded from Java: no such callback"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(AndroidCore, ANullRewardKeyFromJavaIsAnEmptyText) {
    ASSERT_TRUE(QSDK::Init("acct", true));
    QPlugins::Core::NotifierReward reward;
    auto& android = dynamic_cast<QPlugins::Platforms::Android::AdUnitNotifier&>(*reward.mc_notifier);
    // A monostate is Java's null, given here for both key and value. The callback must still go
    // through: 0 and 0 are logged as network admob and index 0.
    EXPECT_TRUE(java.CallProxy(android.Proxy(), "OnAdRewarded", {0, 0, std::monostate{}, std::monostate{}}));
    EXPECT_TRUE(h.log.Contains("_Reward___OnAdRewarded___admob___0"));
}

TEST_F(AndroidCore, WithoutProxiesTheCoreStillRuns) {
    // Set before anything is created, because the proxies are requested while the notifiers and
    // the support object are being made.
    java.refuseProxies = true;
    ASSERT_TRUE(QSDK::Init("acct", true));
    QPlugins::Core::NotifierBanner banner;
    QSDK::SetNotifiers(banner.mc_notifier, nullptr, nullptr);
    // The banner exists but has no proxy, so its slot is passed as null instead of dropping the
    // whole call.
    EXPECT_EQ(LastCall()->args[0], sdk::JavaValue(std::monostate{}));
    QSDK::SupportCreate();
    // The second constructor argument is the popup listener, and it is null for the same reason.
    // The support object is still made.
    EXPECT_EQ(java.Calls("<init>").back().args[1], sdk::JavaValue(std::monostate{}));
}

TEST_F(AndroidCore, SupportIsMadeOnceWithActivityAndProxy) {
    // Support works without Init; the second call must not construct another Java object.
    QSDK::SupportCreate();
    QSDK::SupportCreate();
    ASSERT_EQ(java.Calls("<init>").size(), 1u);
    const FakeJavaBridge::Recorded made = java.Calls("<init>")[0];
    EXPECT_EQ(made.className, "com.ririredazev.support.Support");
    EXPECT_EQ(made.signature, "(Landroid/app/Activity;Lcom/ririredazev/support/IPopups;)V");
    auto* bridge = dynamic_cast<QPlugins::Platforms::Android::SupportExtra*>(QPlugins::Core::Support::mc_client);
    ASSERT_NE(bridge, nullptr);
    // The two arguments follow the signature above: first the activity, then the proxy through
    // which the dialogs report back.
    EXPECT_EQ(made.args, (sdk::JavaArgs{java.activity, bridge->Proxy()}));
    ASSERT_NE(bridge->m_client, nullptr);

    sdks.device.language = "Japanese";
    QSDK::ShowAppTryExit();
    // The request goes to the support object, not to the ad SDK, which was never initialised here.
    EXPECT_EQ(LastCall()->target, bridge->m_client);
    EXPECT_EQ(LastCall()->args, (sdk::JavaArgs{sdk::LanguageCode("Japanese")}));

    java.CallProxy(bridge->Proxy(), "OnDialogClickBut", {2, std::string("p")});
    // An answer of 1 is logged but leaves m_isFinish false.
    java.CallProxy(bridge->Proxy(), "OnAppTryExit", {1});
    EXPECT_TRUE(h.log.Contains("OnDialogClickBut___2___p"));
    EXPECT_TRUE(h.log.Contains("OnTryQuitApp___1"));
    EXPECT_FALSE(QPlugins::Core::Support::m_isFinish);
}

TEST_F(AndroidCore, UnmadeSupportObjectIsReported) {
    // The constructor itself fails, so no Java object is left to call.
    java.answers["com.ririredazev.support.Support.<init>"] = {{}, "threw java.lang.LinkageError: no library"};
    QSDK::SupportCreate();
    EXPECT_TRUE(ErrorLogged(h, "SupportExtra: no com.ririredazev.support.Support object"));
    // A later request is logged as a call on null and returns, so callers need no check of their
    // own.
    QSDK::ToastShow(1, "hi");
    EXPECT_TRUE(ErrorLogged(h, "ToastShow(ILjava/lang/String;)V: called on null"));
}

// The callbacks are sent in the order listed; heard is the success flag of each answer the
// listener gets, and an empty list means no answer.
struct RewardCase {
    const char* name;
    std::vector<const char*> callbacks;
    std::vector<bool> heard;
};

class AndroidCoreReward : public AndroidCore, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AndroidCoreReward, FirstAnswerOnly) {
    engine::GameObject* asker = h.engine.CreateObject("Shop");
    auto* listener = asker->AddComponent<RewardListener>();
    // Asked before Init, so nothing is shown, yet the object, method, key and value are remembered
    // for the answer.
    QSDK::RewardShow(asker, "OnReward", "coins", "5");
    EXPECT_EQ(QPlugins::Core::NotifierReward::m_parentObj, asker) << "kept even before Init";
    ASSERT_TRUE(QSDK::Init("acct", true));
    QPlugins::Core::NotifierReward reward;
    auto& android = dynamic_cast<QPlugins::Platforms::Android::AdUnitNotifier&>(*reward.mc_notifier);
    for (const char* cb : GetParam().callbacks) {
        sdk::JavaArgs args{0, 3};
        // The rewarded callback takes two texts after the two numbers; without them it would be
        // refused as having too few arguments.
        if (std::string(cb) == "OnAdRewarded") args = {0, 3, std::string("k"), std::string("v")};
        java.CallProxy(android.Proxy(), cb, args);
    }
    std::vector<bool> heard;
    for (auto& args : listener->heard) {
        ASSERT_EQ(args.size(), 3u);
        heard.push_back(std::get<bool>(args[0]));
        // Java sent "k" and "v", but the listener gets "coins" and "5": the answer carries what
        // the game asked for.
        EXPECT_EQ(args[1], engine::MessageValue(std::string("coins")));
        EXPECT_EQ(args[2], engine::MessageValue(std::string("5")));
    }
    EXPECT_EQ(heard, GetParam().heard);
    // The first answer clears the stored object, which is what keeps later callbacks from
    // answering again.
    EXPECT_EQ(QPlugins::Core::NotifierReward::m_parentObj, heard.empty() ? asker : nullptr)
        << "kept until the first answer";
}

// Completed hears true, and the close that follows changes nothing. ClosedEarly hears false, and
// the reward arriving afterwards is ignored. A show error also counts as false. Loaded, showing
// and started are no answers, so the request stays open.
INSTANTIATE_TEST_SUITE_P(Outcomes, AndroidCoreReward,
                         ::testing::Values(RewardCase{"Completed", {"OnAdStarted", "OnAdRewarded", "OnAdClosed"}, {true}},
                                           RewardCase{"ClosedEarly", {"OnAdClosed", "OnAdRewarded"}, {false}},
                                           RewardCase{"ShowError", {"OnAdShowError", "OnAdClosed"}, {false}},
                                           RewardCase{"NoAnswerYet", {"OnAdLoaded", "OnAdShowing", "OnAdStarted"}, {}}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(AndroidCore, ARewardForAnObjectThatIsGoneIsDropped) {
    engine::GameObject* asker = h.engine.CreateObject("Shop");
    asker->AddComponent<RewardListener>();
    QSDK::RewardShow(asker, "OnReward", "coins", "5");
    h.engine.Destroy(asker);
    // Lets the engine finish removing the object before the answer arrives.
    h.Step();
    QPlugins::Core::NotifierReward::Callback(true);
    EXPECT_TRUE(ErrorLogged(h, "NotifierReward: the object that asked for the reward is gone; OnReward not called"));
    // The request is dropped along with the error, so a later answer doesn't meet the lost object
    // again.
    EXPECT_EQ(QPlugins::Core::NotifierReward::m_parentObj, nullptr);

    // A null object and, below, an empty method name are both accepted as requests. Their answers
    // end without a message being sent.
    QSDK::RewardShow(nullptr, "OnReward", "k", "v");
    QPlugins::Core::NotifierReward::Callback(true);
    QSDK::RewardShow(h.engine.CreateObject("NoName"), "", "k", "v");
    QPlugins::Core::NotifierReward::Callback(true);
    EXPECT_FALSE(h.log.ContainsPart("SendMessage")) << "without an object or a name nothing is called";
}

TEST_F(AndroidCore, ARewardAskedForInsideTheAnswerIsKept) {
    engine::GameObject* asker = h.engine.CreateObject("Shop");
    auto* listener = asker->AddComponent<RewardListener>();
    // Runs while the first answer is being delivered, so the new request arrives in the middle of
    // Callback.
    listener->then = [asker] { QSDK::RewardShow(asker, "OnReward", "gems", "1"); };
    QSDK::RewardShow(asker, "OnReward", "coins", "5");
    QPlugins::Core::NotifierReward::Callback(true);
    // The first request must be cleared before its answer is sent; clearing it afterwards would
    // wipe out the new "gems" request.
    EXPECT_EQ(QPlugins::Core::NotifierReward::m_rewardKey, "gems");
    // Keeps the second answer from asking for yet another reward.
    listener->then = nullptr;
    QPlugins::Core::NotifierReward::Callback(false);
    ASSERT_EQ(listener->heard.size(), 2u);
    // Entry 1 of the second answer is its key, so this answer belongs to the request made inside
    // the first.
    EXPECT_EQ(listener->heard[1][1], engine::MessageValue(std::string("gems")));
}

}  // namespace
