// The plugin's Android core on a real JVM, against Java doubles of the native ad SDK and the
// native support library: every call with its name, argument order and types as Java sees them,
// and every callback back through its proxy.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jvm/JvmRig.h"
#include "platform/sdk/Sdk.h"
#include "plugin/common/Extra.h"
#include "plugin/core/NotifierBanner.h"
#include "plugin/core/NotifierInterstitial.h"
#include "plugin/core/NotifierReward.h"
#include "plugin/core/QSDK.h"
#include "plugin/platforms/android/AndroidExtra.h"
#include "support/PluginRig.h"

namespace {

using QPlugins::Common::AdUnitNetwork;
using QPlugins::Common::AdUnitType;
using QPlugins::Common::EventParamsAd;
using QPlugins::Common::IAdUnitNotifier;
using QPlugins::Common::QManager;
using QPlugins::Core::QSDK;
using Lines = std::vector<std::string>;
using testing_support::RewardListener;

// The Java double's record of Init("acct-7", true). InitCore compares against it, so the account
// and the flag have to change in both places together.
constexpr const char* kInit = "QuiloSDK.getInstance(Activity:com.tidyhouse.game, String:acct-7, boolean:true)";

// JavaCalls() returns the lines recorded since it was last read and empties the record, so each
// expectation sees just the calls made after the previous read. A bare JavaCalls() in a test
// throws away the lines of its setup.
class JvmPlugin : public jvm_testing::JvmTest {
protected:
    // Reads the getInstance line out of the record, so a test that calls this first starts from an
    // empty one. A failed ASSERT ends just this helper; the test body itself carries on.
    void InitCore() {
        ASSERT_TRUE(QSDK::Init("acct-7", true));
        ASSERT_EQ(JavaCalls(), Lines{kInit});
    }
    // A test hook of the SDK double (fire, fireRewarded, failOn, ...).
    void OnSdk(const std::string& method, const std::string& signature, const sdk::JavaArgs& args) {
        // Goes through the instance that Init stored, so InitCore has to run first. The hooks
        // leave no line in the record: a test that calls failOn still sees just the plugin's own
        // calls.
        sdk::JavaResult r = jvm.bridge().Call(QSDK::m_sdkA, method, signature, args);
        ASSERT_TRUE(r.ok()) << r.error;
    }
    // The JNI signature fixes the order int, String, int, int. Fire(2, "OnAdClosed", 0, 1)
    // therefore means slot 2, that callback, network 0 and ad unit index 1.
    void Fire(int slot, const std::string& callback, int network, int index) {
        OnSdk("fire", "(ILjava/lang/String;II)V", {slot, callback, network, index});
    }
    void OnLastSupport(const std::string& method, const std::string& signature, const sdk::JavaArgs& args) {
        // The support object is fetched from the double's static last() at each use, so the
        // fixture keeps no reference of its own that could go stale between answers.
        sdk::JavaRef support =
            Static("com.ririredazev.support.Support", "last", "()Lcom/ririredazev/support/Support;").Object();
        // With no support created yet this ends the helper before the call below would use a null
        // reference.
        ASSERT_NE(support, nullptr);
        sdk::JavaResult r = jvm.bridge().Call(support, method, signature, args);
        ASSERT_TRUE(r.ok()) << r.error;
    }
    // Needs the whole text and the level to match, unlike ContainsPart, so a line with the right
    // text at another level counts as not logged.
    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (auto& l : h.log.Lines())
            if (l.level == level && l.text == text) return true;
        return false;
    }
};

TEST_F(JvmPlugin, InitCreatesTheSdkOnceWithActivityAccountAndTestFlag) {
    InitCore();
    EXPECT_TRUE(QSDK::m_isInit);
    ASSERT_NE(QSDK::m_sdkA, nullptr);
    EXPECT_EQ(QSDK::m_sdkA->ClassName(), "com.quiloads.quiloplugin.QuiloSDK");
    // A second Init reports success but makes no Java call, even with another account and flag:
    // the SDK made for the first account stays in use.
    EXPECT_TRUE(QSDK::Init("other", false));
    EXPECT_TRUE(JavaCalls().empty());
}

TEST_F(JvmPlugin, AnSdkThatThrowsInGetInstanceLeavesTheCoreUninitialised) {
    // "throw" is the account name on which the Java double raises its exception.
    EXPECT_FALSE(QSDK::Init("throw", false));
    EXPECT_FALSE(QSDK::m_isInit);
    // The report is made of the class, the method with its JNI signature, and then the Java
    // exception's class and message. A change to the getInstance signature changes this text too.
    EXPECT_TRUE(h.log.ContainsPart(
        "com.quiloads.quiloplugin.QuiloSDK.getInstance(Landroid/app/Activity;Ljava/lang/String;Z)"
        "Lcom/quiloads/quiloplugin/QuiloSDK;: threw java.lang.IllegalArgumentException: test: no SDK for this account"));
    // Discards whatever the failed attempt recorded, so the next check speaks for BannerShow
    // alone.
    JavaCalls();
    QSDK::BannerShow();
    EXPECT_TRUE(JavaCalls().empty());
    // A failed Init must not block a later one: the same process can still create the SDK with a
    // good account.
    InitCore();
}

// The name becomes part of the gtest name, so it must be unique within its suite and hold only
// letters, digits and underscores.
struct CrossingCase {
    const char* name;
    std::function<void()> call;
    const char* line;  // as the Java double recorded it
};

// The calls are wrapped in lambdas because gtest builds this list while it registers the suite,
// before a fixture exists; they run later, inside the test body.
std::vector<CrossingCase> AdCalls() {
    using G = QManager::BannerGravity;
    // The gravity numbers are Android's Gravity flags combined: TOP is 48, BOTTOM 80,
    // CENTER_HORIZONTAL 1, LEFT 3 and RIGHT 5, so Top is 48 + 1 = 49 and BottomRight is 80 + 5 =
    // 85. Colours cross as #RRGGBB without the alpha, each channel cut down rather than rounded:
    // 0.5 * 255 = 127.5 gives 7F. The network crosses as its enum number, and its four lists of
    // ids keep their order.
    return {
        {"Start", [] { QSDK::Start(); }, "QuiloSDK.Start()"},
        {"Stop", [] { QSDK::Stop(); }, "QuiloSDK.Stop()"},
        {"Pause", [] { QSDK::OnApplicationPause(true); }, "QuiloSDK.OnApplicationPause(boolean:true)"},
        {"Resume", [] { QSDK::OnApplicationPause(false); }, "QuiloSDK.OnApplicationPause(boolean:false)"},
        {"AddNetwork",
         [] { QSDK::AddNetwork(AdUnitNetwork::vungle, "app-1", {"b1", "b2", "b3"}, {"i1"}, {"r1"}, {"n1"}); },
         "QuiloSDK.AddNetwork(int:6, String:app-1, String[]:[b1, b2, b3], String[]:[i1], String[]:[r1], "
         "String[]:[n1])"},
        {"GravityTop", [] { QSDK::BannerSetGravity(G::Top); }, "QuiloSDK.SetGravity(int:49)"},
        {"GravityBottom", [] { QSDK::BannerSetGravity(G::Bottom); }, "QuiloSDK.SetGravity(int:81)"},
        {"GravityTopLeft", [] { QSDK::BannerSetGravity(G::TopLeft); }, "QuiloSDK.SetGravity(int:51)"},
        {"GravityTopRight", [] { QSDK::BannerSetGravity(G::TopRight); }, "QuiloSDK.SetGravity(int:53)"},
        {"GravityBottomLeft", [] { QSDK::BannerSetGravity(G::BottomLeft); }, "QuiloSDK.SetGravity(int:83)"},
        {"GravityBottomRight", [] { QSDK::BannerSetGravity(G::BottomRight); }, "QuiloSDK.SetGravity(int:85)"},
        {"GravityFromSite", [] { QSDK::BannerSetGravity(G::ApplyFromSite); }, "QuiloSDK.SetGravity(int:99)"},
        {"Background", [] { QSDK::BannerSetBackground(true); }, "QuiloSDK.SetBackground(boolean:true)"},
        {"BackgroundColor",
         [] { QSDK::BannerSetBackgroundColor(QPlugins::Common::Extra::GetColorConversion({1, 0.5f, 0, 1})); },
         "QuiloSDK.SetBackgroundColor(String:#FF7F00)"},
        {"ShowBanner", [] { QSDK::BannerShow(); }, "QuiloSDK.ShowBanner()"},
        {"HideBanner", [] { QSDK::BannerHide(); }, "QuiloSDK.HideBanner()"},
        {"ShowInterstitial", [] { QSDK::InterstitialShow(); }, "QuiloSDK.ShowInterstitial()"},
        {"Period", [] { QSDK::InterstitialSetPeriod(45); }, "QuiloSDK.SetInterstitialPeriod(int:45)"},
        {"ShowRewarded", [] { QSDK::RewardShow(nullptr, "OnReward", "k", "v"); }, "QuiloSDK.ShowRewarded()"},
    };
}

// Takes the parameter through WithParamInterface, not TestWithParam, because JvmPlugin already
// brings in testing::Test and a second copy of that base would be ambiguous.
class JvmPluginAdCalls : public JvmPlugin, public ::testing::WithParamInterface<CrossingCase> {};

// Makes the same call on both sides of InitCore. The final comparison also shows that the early
// call was dropped rather than queued, since a queued one would add a second line.
TEST_P(JvmPluginAdCalls, CrossOnlyAfterInit) {
    GetParam().call();
    EXPECT_TRUE(JavaCalls().empty()) << "before Init nothing reaches Java";
    InitCore();
    GetParam().call();
    EXPECT_EQ(JavaCalls(), Lines{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(Sdk, JvmPluginAdCalls, ::testing::ValuesIn(AdCalls()),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(JvmPlugin, AJavaExceptionInsideACallIsReportedAndTheGameGoesOn) {
    InitCore();
    // Makes the double throw when ShowBanner is called by name.
    OnSdk("failOn", "(Ljava/lang/String;)V", {std::string("ShowBanner")});
    QSDK::BannerShow();
    EXPECT_TRUE(h.log.ContainsPart(
        "com.quiloads.quiloplugin.QuiloSDK.ShowBanner()V: threw java.lang.IllegalStateException: test: ShowBanner "
        "failed"));
    // A Java exception left pending would spoil the next JNI call, so a second, healthy call has
    // to get through as well. ShowBanner still appears in the record because the double writes the
    // line before it throws.
    QSDK::BannerHide();
    EXPECT_EQ(JavaCalls(), (Lines{"QuiloSDK.ShowBanner()", "QuiloSDK.HideBanner()"}));
}

// The three notifiers of the core, handed to the SDK double in the slots 0, 1 and 2.
struct Notifiers {
    QPlugins::Core::NotifierBanner banner;
    QPlugins::Core::NotifierInterstitial interstitial;
    QPlugins::Core::NotifierReward reward;
    // The argument order decides the slots that Fire uses later. Tests build this after InitCore,
    // when the SDK that takes the proxies exists, and keep it in scope while they fire callbacks.
    Notifiers() { QSDK::SetNotifiers(banner.mc_notifier, interstitial.mc_notifier, reward.mc_notifier); }
};

TEST_F(JvmPlugin, SetNotifiersHandsTheSdkThreeProxiesAndANull) {
    InitCore();
    Notifiers n;
    // The Java method takes four notifiers; the core fills three, and the last one crosses as
    // null.
    EXPECT_EQ(JavaCalls(), Lines{"QuiloSDK.SetNotifiers(IAdNotifier, IAdNotifier, IAdNotifier, null)"});
}

// The type is expected to be the same on all three slots, as the hooks pass none: OnAdLoaded fired
// on the reward slot still arrives as a banner event.
struct CallbackCase {
    const char* callback;
    AdUnitType type;
    // What the banner, interstitial and reward notifiers log for it ("" for nothing).
    bool banner, interstitial, reward;
};

class JvmPluginCallbacks : public JvmPlugin, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(JvmPluginCallbacks, RaiseEventsAndLog) {
    const CallbackCase& c = GetParam();
    InitCore();
    Notifiers n;
    std::vector<std::pair<const IAdUnitNotifier*, EventParamsAd>> raised;
    // Subscribes to all eight events of all three notifiers, so the check for exactly one raised
    // event also catches a callback that raises a second event or reaches a second notifier.
    for (auto* platform : {n.banner.mc_notifier.get(), n.interstitial.mc_notifier.get(), n.reward.mc_notifier.get()})
        for (auto* event : {&platform->AdLoaded, &platform->AdFailedToLoad, &platform->AdShowing,
                            &platform->AdShowError, &platform->AdClosed, &platform->AdLeavingApp,
                            &platform->AdStarted, &platform->AdRewarded})
            event->Add([&raised](IAdUnitNotifier* sender, const EventParamsAd& e) { raised.emplace_back(sender, e); });

    const std::string name = c.callback;
    const char* prefixes[] = {"_Banner___", "_Interstitial___", "_Reward___"};
    const bool logs[] = {c.banner, c.interstitial, c.reward};
    for (int slot = 0; slot < 3; ++slot) {
        raised.clear();
        h.log.Clear();
        // The reward callback also carries a key and a value, so it needs a hook with a different
        // signature.
        if (name == "OnAdRewarded")
            OnSdk("fireRewarded", "(IIILjava/lang/String;Ljava/lang/String;)V",
                  {slot, 4, 7 + slot, std::string("k"), std::string("v")});
        else
            Fire(slot, name, 4, 7 + slot);
        ASSERT_EQ(raised.size(), 1u) << name << " on slot " << slot;
        EXPECT_EQ(raised[0].second.s_adUnitNetwork(), AdUnitNetwork::facebook);
        EXPECT_EQ(raised[0].second.s_adUnitType(), c.type);
        EXPECT_EQ(raised[0].second.s_adUnitIndex(), 7 + slot);
        // For slot 2 and OnAdClosed this gives "_Reward___OnAdClosed___facebook___9": network 4 is
        // printed by its enum name, and the index is 7 + 2. The index differs per slot so that
        // mixed-up slots show.
        const std::string line = std::string(prefixes[slot]) + name + "___facebook___" + std::to_string(7 + slot);
        // Compares with the expected flag instead of just requiring the line, so an unwanted log
        // fails too: OnAdShowing on the reward slot has to raise its event without logging.
        EXPECT_EQ(Logged(engine::LogLevel::Error, line), logs[slot]) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Sdk, JvmPluginCallbacks,
                         ::testing::Values(CallbackCase{"OnAdLoaded", AdUnitType::banner, true, true, true},
                                           CallbackCase{"OnAdFailedToLoad", AdUnitType::banner, true, true, true},
                                           CallbackCase{"OnAdShowing", AdUnitType::banner, true, true, false},
                                           CallbackCase{"OnAdShowError", AdUnitType::banner, true, true, true},
                                           CallbackCase{"OnAdClosed", AdUnitType::banner, true, true, true},
                                           CallbackCase{"OnAdLeavingApp", AdUnitType::banner, true, true, true},
                                           CallbackCase{"OnAdStarted", AdUnitType::reward, false, false, true},
                                           CallbackCase{"OnAdRewarded", AdUnitType::reward, false, false, true}),
                         [](const auto& tp) { return std::string(tp.param.callback); });

TEST_F(JvmPlugin, TheBannerHeightComesFromJava) {
    InitCore();
    Notifiers n;
    // The arguments are the slot and the height. The value lands in a static member, so it is read
    // without going through the notifier object.
    OnSdk("fireBannerHeight", "(II)V", {0, 168});
    EXPECT_EQ(QPlugins::Core::NotifierBanner::m_height, 168);
}

struct RewardCase {
    const char* name;
    std::vector<std::string> callbacks;  // "OnAdRewarded" or a (network, index) callback
    bool delivered;                      // what the single answer says
};

class JvmPluginReward : public JvmPlugin, public ::testing::WithParamInterface<RewardCase> {};

// Each case replays one order of callbacks on the reward slot and then counts the messages the
// asking object heard, so both a missing and a repeated answer fail.
TEST_P(JvmPluginReward, TheGameHearsExactlyOneAnswer) {
    engine::GameObject* asker = h.engine.CreateObject("Shop");
    auto* listener = asker->AddComponent<RewardListener>();
    QSDK::RewardShow(asker, "OnReward", "coins", "5");  // before Init: only remembered
    InitCore();
    Notifiers n;
    // Drops the SetNotifiers line, leaving just the ShowRewarded call to compare.
    JavaCalls();
    QSDK::RewardShow(asker, "OnReward", "coins", "5");
    EXPECT_EQ(JavaCalls(), Lines{"QuiloSDK.ShowRewarded()"});
    for (const std::string& cb : GetParam().callbacks) {
        // The network's own key and value differ on purpose from the ones in the request; the
        // answer below must carry "coins" and "5", not these.
        if (cb == "OnAdRewarded")
            OnSdk("fireRewarded", "(IIILjava/lang/String;Ljava/lang/String;)V",
                  {2, 0, 1, std::string("admobKey"), std::string("admobValue")});
        else
            Fire(2, cb, 0, 1);
    }
    // One answer, although RewardShow was called twice and several callbacks came in.
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], (engine::MessageArgs{GetParam().delivered, std::string("coins"), std::string("5")}));
}

// The order decides the result. A reward before the close gives true; a close first gives false,
// and the reward that follows adds no second answer. After a show error the close is silent as
// well.
INSTANTIATE_TEST_SUITE_P(
    Sdk, JvmPluginReward,
    ::testing::Values(RewardCase{"Completed", {"OnAdStarted", "OnAdRewarded", "OnAdClosed"}, true},
                      RewardCase{"ClosedEarly", {"OnAdStarted", "OnAdClosed", "OnAdRewarded"}, false},
                      RewardCase{"ShowError", {"OnAdShowError", "OnAdClosed"}, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The C++ overloads with four, five and six arguments each reach the Java overload with the same
// number of strings, so a missing button is left out rather than sent as null.
std::vector<CrossingCase> SupportCalls() {
    return {
        {"Toast", [] { QSDK::ToastShow(2, "Hello"); }, "Support.ToastShow(int:2, String:Hello)"},
        {"Popups4", [] { QSDK::PopupsShow("cb", "title", "mess", "ok"); },
         "Support.ShowPopups(String:cb, String:title, String:mess, String:ok)"},
        {"Popups5", [] { QSDK::PopupsShow("cb", "title", "mess", "ok", "cancel"); },
         "Support.ShowPopups(String:cb, String:title, String:mess, String:ok, String:cancel)"},
        {"Popups6", [] { QSDK::PopupsShow("cb", "title", "mess", "ok", "cancel", "laiter"); },
         "Support.ShowPopups(String:cb, String:title, String:mess, String:ok, String:cancel, String:laiter)"},
    };
}

class JvmPluginSupportCalls : public JvmPlugin, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(JvmPluginSupportCalls, CrossOnceTheSupportExists) {
    GetParam().call();
    EXPECT_TRUE(JavaCalls().empty());
    // Two creations must give a single constructor line. InitCore isn't needed here: the support
    // object is made independently of the ad SDK.
    QSDK::SupportCreate();
    QSDK::SupportCreate();
    EXPECT_EQ(JavaCalls(), Lines{"Support.<init>(Activity:com.tidyhouse.game, IPopups)"});
    GetParam().call();
    EXPECT_EQ(JavaCalls(), Lines{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(Support, JvmPluginSupportCalls, ::testing::ValuesIn(SupportCalls()),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(JvmPlugin, DialogAnswersComeBackWithTheirParams) {
    QSDK::SupportCreate();
    QSDK::PopupsShow("level-3", "title", "mess", "ok", "cancel");
    // Both answers carry "level-3", the first argument of PopupsShow. The escape doesn't use it
    // up, so the click after it still finds it.
    OnLastSupport("answerEscape", "()V", {});
    OnLastSupport("answerClick", "(I)V", {1});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "OnDialogEscape___level-3"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "OnDialogClickBut___1___level-3"));
}

TEST_F(JvmPlugin, TheExitDialogOpensOnceUntilItAnswers) {
    sdks.device.language = "German";
    QSDK::SupportCreate();
    JavaCalls();
    // The dialog gets the device language as a number. The expectation uses the same conversion
    // function, so it follows the table if the codes change.
    const std::string opened = "Support.ShowAppTryExit(int:" + std::to_string(sdk::LanguageCode("German")) + ")";
    QSDK::ShowAppTryExit();
    // Ignored because the first dialog hasn't been answered yet.
    QSDK::ShowAppTryExit();
    EXPECT_EQ(JavaCalls(), Lines{opened});
    OnLastSupport("answerTryExit", "(I)V", {1});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "OnTryQuitApp___1"));
    // Answer 1 keeps the game running, and it also clears the open state, which is why the next
    // call reaches Java again.
    EXPECT_FALSE(QPlugins::Core::Support::m_isFinish);
    QSDK::ShowAppTryExit();
    EXPECT_EQ(JavaCalls(), Lines{opened});
    OnLastSupport("answerTryExit", "(I)V", {0});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "OnTryQuitApp___0"));
}

TEST_F(JvmPlugin, TheAndroidStoreIdentifierIsTheRunningPackage) {
    engine::GameObject* o = h.engine.CreateObject("AdUnits");
    auto* data = o->AddComponent<QPlugins::Platforms::Android::AndroidExtra>();
    // Starts from a foreign package name to show that the getter takes the running package and
    // also writes it back into the field.
    data->m_storeIdentifier = "com.someone.else";
    EXPECT_EQ(data->GetStoreIdentifier(), "com.tidyhouse.game");
    EXPECT_EQ(data->m_storeIdentifier, "com.tidyhouse.game");
    EXPECT_EQ(data->GetUrlRate(), "market://details?id=com.tidyhouse.game");
    EXPECT_EQ(QSDK::GetAdUnitPlatform(o), data);
}

}  // namespace
