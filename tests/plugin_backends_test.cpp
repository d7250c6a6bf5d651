// The backends that stand where the native libraries are absent (Dummy, OtherNotifier) and the
// iOS placeholders: their exact lines, the events they raise and the ones they never raise.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/Device.h"
#include "plugin/core/Dummy.h"
#include "plugin/platforms/ios/AdUnitNotifier.h"
#include "plugin/platforms/ios/IosBridgeTemp.h"
#include "plugin/platforms/ios/SupportExtra.h"
#include "plugin/platforms/other/OtherNotifier.h"
#include "support/Harness.h"
#include "support/PluginRig.h"

namespace {

using engine::LogLevel;
using QPlugins::Common::AdBannerGravity;
using QPlugins::Common::AdUnitNetwork;
using QPlugins::Common::AdUnitType;
using QPlugins::Common::EventParamsAd;
using QPlugins::Common::IAdUnitNotifier;
using QPlugins::Core::Dummy;
using testing_support::Harness;

// The lines an operation wrote, each with its level.
template <class Target>
std::vector<engine::LogLine> LinesOf(Harness& h, Target& target, const std::function<void(Target&)>& call) {
    // Drops what was logged before the call, such as the line a Dummy writes when it is made, so
    // the result holds the lines of this call alone.
    h.log.Clear();
    call(target);
    // The lines are returned by value, so the caller's list stays as it is when the log is cleared
    // again.
    return h.log.Lines();
}

// One operation on the logging backend and the whole text it must write, compared for equality and
// not as a part.
struct DummyCase {
    const char* name;
    std::function<void(Dummy&)> call;
    const char* line;
};

class DummyLines : public ::testing::TestWithParam<DummyCase> {
protected:
    // Made before the test body runs, so the log exists by the time the Dummy is constructed.
    Harness h;
};

TEST_P(DummyLines, OneLineEach) {
    Dummy dummy("Banner");
    auto lines = LinesOf<Dummy>(h, dummy, GetParam().call);
    // A second line fails the test just as a missing one does. The assert also guards the indexing
    // below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, GetParam().line);
}

// The rows fix the odd inputs too. A network outside the enum is printed as its number (9), while
// an unknown language code (999) becomes "Unknown". Booleans are written True and False. Empty
// popup texts keep their separators, giving ", t, , y". The pause flag, the numbers given to the
// ad callbacks and the banner height don't appear in their lines.
INSTANTIATE_TEST_SUITE_P(
    Table, DummyLines,
    ::testing::Values(
        DummyCase{"Start", [](Dummy& d) { d.Start(); }, "Dummy <> Start"},
        DummyCase{"Stop", [](Dummy& d) { d.Stop(); }, "Dummy <> Stop"},
        DummyCase{"Pause", [](Dummy& d) { d.OnApplicationPause(true); }, "Dummy <> OnApplicationPause"},
        DummyCase{"AddNetwork", [](Dummy& d) { d.AddNetwork(AdUnitNetwork::vexel, "a", {}, {}, {}, {}); },
                  "Dummy <> AddNetwork -> vexel"},
        DummyCase{"AddUnknownNetwork",
                  [](Dummy& d) { d.AddNetwork(static_cast<AdUnitNetwork>(9), "a", {}, {}, {}, {}); },
                  "Dummy <> AddNetwork -> 9"},
        DummyCase{"Gravity", [](Dummy& d) { d.BannerSetGravity(AdBannerGravity::TopLeft); },
                  "Dummy <> BannerSetGravity -> TopLeft"},
        DummyCase{"Background", [](Dummy& d) { d.BannerSetBackground(true); }, "Dummy <> BannerSetBackground -> True"},
        DummyCase{"Colour", [](Dummy& d) { d.BannerSetBackgroundColor("#FFEB04"); },
                  "Dummy <> BannerSetBackgroundColor -> #FFEB04"},
        DummyCase{"BannerShow", [](Dummy& d) { d.BannerShow(); }, "Dummy <> BannerShow"},
        DummyCase{"BannerHide", [](Dummy& d) { d.BannerHide(); }, "Dummy <> BannerHide"},
        DummyCase{"Interstitial", [](Dummy& d) { d.InterstitialShow(); }, "Dummy <> InterstitialShow"},
        DummyCase{"Period", [](Dummy& d) { d.InterstitialSetPeriod(0); }, "Dummy <> InterstitialSetPeriod -> 0"},
        DummyCase{"BannerHeight", [](Dummy& d) { d.GetBannerHeight(); }, "Dummy <> GetBannerHeight"},
        DummyCase{"OnAdLoaded", [](Dummy& d) { d.OnAdLoaded(1, 2); }, "Dummy <> OnAdLoaded"},
        DummyCase{"OnAdFailedToLoad", [](Dummy& d) { d.OnAdFailedToLoad(1, 2); }, "Dummy <> OnAdFailedToLoad"},
        DummyCase{"OnAdShowing", [](Dummy& d) { d.OnAdShowing(1, 2); }, "Dummy <> OnAdShowing"},
        DummyCase{"OnAdShowError", [](Dummy& d) { d.OnAdShowError(1, 2); }, "Dummy <> OnAdShowError"},
        DummyCase{"OnAdClosed", [](Dummy& d) { d.OnAdClosed(1, 2); }, "Dummy <> OnAdClosed"},
        DummyCase{"OnAdLeavingApp", [](Dummy& d) { d.OnAdLeavingApp(1, 2); }, "Dummy <> OnAdLeavingApp"},
        DummyCase{"OnAdStarted", [](Dummy& d) { d.OnAdStarted(1, 2); }, "Dummy <> OnAdStarted"},
        DummyCase{"OnAdRewarded", [](Dummy& d) { d.OnAdRewarded(1, 2, "k", "v"); }, "Dummy <> OnAdRewarded"},
        DummyCase{"OnBannerHeight", [](Dummy& d) { d.OnBannerHeight(50); }, "Dummy <> OnBannerHeight"},
        DummyCase{"Toast", [](Dummy& d) { d.ShowToast(3, "Hi there"); }, "Dummy <> ShowToast -> 3, Hi there"},
        DummyCase{"Popups4", [](Dummy& d) { d.ShowPopups("p", "t", "m", "y"); }, "Dummy <> ShowPopups -> p, t, m, y"},
        DummyCase{"Popups5", [](Dummy& d) { d.ShowPopups("p", "t", "m", "y", "n"); },
                  "Dummy <> ShowPopups -> p, t, m, y, n"},
        DummyCase{"Popups6", [](Dummy& d) { d.ShowPopups("p", "t", "m", "y", "n", "l"); },
                  "Dummy <> ShowPopups -> p, t, m, y, n, l"},
        DummyCase{"PopupsEmptyParams", [](Dummy& d) { d.ShowPopups("", "t", "", "y"); },
                  "Dummy <> ShowPopups -> , t, , y"},
        DummyCase{"TryExit", [](Dummy& d) { d.ShowAppTryExit(sdk::LanguageCode("English")); },
                  "Dummy <> ShowAppTryExit -> English"},
        DummyCase{"TryExitUnknown", [](Dummy& d) { d.ShowAppTryExit(999); }, "Dummy <> ShowAppTryExit -> Unknown"},
        DummyCase{"OnAppTryExit", [](Dummy& d) { d.OnAppTryExit(0); }, "Dummy <> OnAppTryExit"},
        DummyCase{"OnDialogEscape", [](Dummy& d) { d.OnDialogEscape("p"); }, "Dummy <> Show Popups OnDialogEscape"},
        DummyCase{"OnDialogClickBut", [](Dummy& d) { d.OnDialogClickBut(1, "p"); },
                  "Dummy <> Show Popups OnDialogClickBut"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(DummyBackend, NamesItsKindWhenMadeAndOneLinePerGivenNotifier) {
    Harness h;
    Dummy dummy("Interstitial");
    // The constructor argument only names the kind in this first line; the later lines carry just
    // the "Dummy <>" prefix.
    EXPECT_TRUE(h.log.Contains("Dummy <> Interstitial Dummy"));
    // The lambdas below capture these by reference and pass their addresses, so both must live
    // until the loop has run.
    QPlugins::Platforms::Other::OtherNotifier a, b;
    // The slots are banner, interstitial, reward, native, and the lines come in that order. A null
    // slot writes nothing. The third case passes the same notifier in two slots, and each slot
    // still gets its own line.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { dummy.SetNotifiers(nullptr, nullptr, &a, nullptr); }, {"Dummy <> SetNotifiers -> Reward"}},
        {[&] { dummy.SetNotifiers(&a, nullptr, nullptr, &b); },
         {"Dummy <> SetNotifiers -> Banner", "Dummy <> SetNotifiers -> Native"}},
        {[&] { dummy.SetNotifiers(&a, &b, &a, &b); },
         {"Dummy <> SetNotifiers -> Banner", "Dummy <> SetNotifiers -> Interstitial", "Dummy <> SetNotifiers -> Reward",
          "Dummy <> SetNotifiers -> Native"}},
        {[&] { dummy.SetNotifiers(nullptr, nullptr, nullptr, nullptr); }, {}},
    };
    for (auto& [call, expected] : cases) {
        // Cleared for each case, so the comparison covers all that one call wrote, including
        // nothing at all for four nulls.
        h.log.Clear();
        call();
        std::vector<std::string> lines;
        for (auto& l : h.log.Lines()) lines.push_back(l.text);
        EXPECT_EQ(lines, expected);
    }
}

TEST(DummyBackend, RaisesNoEventAndReportsNoBannerHeight) {
    Harness h;
    Dummy dummy("Support");
    int raised = 0;
    // The eight ad events share one type, so one loop can subscribe the same counter to each of
    // them. The three support events have other signatures and are added one by one.
    for (auto* e : {&dummy.AdLoaded, &dummy.AdFailedToLoad, &dummy.AdShowing, &dummy.AdShowError, &dummy.AdClosed,
                    &dummy.AdLeavingApp, &dummy.AdStarted, &dummy.AdRewarded})
        e->Add([&raised](IAdUnitNotifier*, const EventParamsAd&) { ++raised; });
    dummy.DialogEscape.Add([&raised](const std::string&) { ++raised; });
    dummy.DialogClickBut.Add([&raised](int, const std::string&) { ++raised; });
    dummy.TryQuitApp.Add([&raised](int) { ++raised; });
    // Each entry point is called once with a subscriber in place. A single raised event would make
    // the counter differ from zero.
    dummy.OnAdLoaded(0, 0);
    dummy.OnAdFailedToLoad(0, 0);
    dummy.OnAdShowing(0, 0);
    dummy.OnAdShowError(0, 0);
    dummy.OnAdClosed(0, 0);
    dummy.OnAdLeavingApp(0, 0);
    dummy.OnAdStarted(0, 0);
    dummy.OnAdRewarded(0, 0, "k", "v");
    dummy.OnDialogEscape("p");
    dummy.OnDialogClickBut(0, "p");
    dummy.OnAppTryExit(0);
    EXPECT_EQ(raised, 0);

    // Two different heights are supplied, one through the field and one through the callback, so
    // the 0 below shows that neither is used. OtherNotifier, by contrast, returns the stored
    // height.
    dummy.height = 120;
    dummy.OnBannerHeight(90);
    EXPECT_EQ(dummy.GetBannerHeight(), 0);
}

TEST(DummyBackend, ARewardIsDeliveredTrueInsideTheCall) {
    Harness h;
    Dummy dummy("Reward");
    engine::GameObject* o = h.engine.CreateObject("Panel");
    // The listener answers to the method name given here. It has to match the name passed to
    // RewardShow, since delivery goes by name.
    auto* listener = o->AddComponent<testing_support::RewardListener>("methodCallback");
    dummy.RewardShow(o, "methodCallback", "rewardKeyTest", "rewardValueTest");
    // No Step runs between the request and this check, so the answer arrived before RewardShow
    // returned.
    ASSERT_EQ(listener->heard.size(), 1u);
    // The arguments are success, key and value, in that order. The key and value are those of the
    // request.
    EXPECT_EQ(listener->heard[0],
              (engine::MessageArgs{true, std::string("rewardKeyTest"), std::string("rewardValueTest")}));
    EXPECT_TRUE(h.log.Contains("Dummy <> RewardShow -> key=rewardKeyTest, value=rewardValueTest"));

    // Here the object exists but has no such method, so the complaint comes from the engine's
    // message sending.
    dummy.RewardShow(o, "noSuchMethod", "k", "v");
    EXPECT_TRUE(h.log.Contains("SendMessage noSuchMethod has no receiver on Panel"));
    // Without an object there is nothing to send to, and Dummy logs this itself, naming the method
    // it could not call.
    dummy.RewardShow(nullptr, "methodCallback", "k", "v");
    EXPECT_TRUE(h.log.Contains("Dummy.RewardShow: no object to call methodCallback on"));
}

// The event is held as a pointer to member, so one row can be applied to whichever notifier object
// the test is looking at.
struct EntryCase {
    const char* name;
    std::function<void(IAdUnitNotifier&)> call;
    IAdUnitNotifier::AdEvent IAdUnitNotifier::*event;
    AdUnitType type;
};

std::vector<EntryCase> Entries() {
    using N = IAdUnitNotifier;
    // Each row passes 5 and 2, which must come back as network chartboost and index 2. OnAdStarted
    // and OnAdRewarded report the type reward; the other six report banner on these notifiers. The
    // two numbers differ, so swapped arguments would be noticed.
    return {
        {"Loaded", [](N& n) { n.OnAdLoaded(5, 2); }, &N::AdLoaded, AdUnitType::banner},
        {"FailedToLoad", [](N& n) { n.OnAdFailedToLoad(5, 2); }, &N::AdFailedToLoad, AdUnitType::banner},
        {"Showing", [](N& n) { n.OnAdShowing(5, 2); }, &N::AdShowing, AdUnitType::banner},
        {"ShowError", [](N& n) { n.OnAdShowError(5, 2); }, &N::AdShowError, AdUnitType::banner},
        {"Closed", [](N& n) { n.OnAdClosed(5, 2); }, &N::AdClosed, AdUnitType::banner},
        {"LeavingApp", [](N& n) { n.OnAdLeavingApp(5, 2); }, &N::AdLeavingApp, AdUnitType::banner},
        {"Started", [](N& n) { n.OnAdStarted(5, 2); }, &N::AdStarted, AdUnitType::reward},
        {"Rewarded", [](N& n) { n.OnAdRewarded(5, 2, "key", "value"); }, &N::AdRewarded, AdUnitType::reward},
    };
}

class NotifierEntries : public ::testing::TestWithParam<EntryCase> {
protected:
    // Needed although the test never names it: the OtherNotifier logs when a reward comes in.
    Harness h;
};

// Every notifier that raises events does so the same way; only its type tells them apart.
TEST_P(NotifierEntries, RaiseTheirOwn) {
    QPlugins::Platforms::Other::OtherNotifier other;
    QPlugins::Platforms::Ios::AdUnitNotifier ios;
    // The casts give both list elements the same pointer type; a braced list of two different
    // pointer types would not compile in a range for.
    for (IAdUnitNotifier* n : {static_cast<IAdUnitNotifier*>(&other), static_cast<IAdUnitNotifier*>(&ios)}) {
        // Declared inside the loop, so what the first notifier raised is not counted for the
        // second.
        std::vector<std::pair<const IAdUnitNotifier::AdEvent*, EventParamsAd>> raised;
        // All eight events are subscribed, not just the expected one, so an entry that raises the
        // wrong event or an additional one is caught.
        for (const EntryCase& e : Entries()) {
            // The address of the event inside this object identifies it. It is captured by value
            // because the variable ends with the loop pass, while raised outlives the call.
            const IAdUnitNotifier::AdEvent* which = &(n->*e.event);
            (n->*e.event).Add([&raised, which, n](IAdUnitNotifier* sender, const EventParamsAd& p) {
                EXPECT_EQ(sender, n);
                raised.emplace_back(which, p);
            });
        }
        GetParam().call(*n);
        // Stops the test here if nothing was raised, before the element is read.
        ASSERT_EQ(raised.size(), 1u);
        // Comparing addresses proves both that the right event fired and that it belongs to this
        // notifier.
        EXPECT_EQ(raised[0].first, &(n->*GetParam().event));
        EXPECT_EQ(raised[0].second.s_adUnitType(), GetParam().type);
        EXPECT_EQ(raised[0].second.s_adUnitNetwork(), AdUnitNetwork::chartboost);
        EXPECT_EQ(raised[0].second.s_adUnitIndex(), 2);
    }
}

// The same rows are used twice: here as parameters, and again inside the test to find the events
// to subscribe to.
INSTANTIATE_TEST_SUITE_P(Table, NotifierEntries, ::testing::ValuesIn(Entries()),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(OtherNotifierBackend, LogsTheRewardFirst) {
    Harness h;
    QPlugins::Platforms::Other::OtherNotifier n;
    // Stays false if the handler never runs, so the check below also proves that the event was
    // raised.
    bool loggedFirst = false;
    n.AdRewarded.Add([&](IAdUnitNotifier*, const EventParamsAd&) {
        // This runs while the event is being raised, so the last line in the log is the one
        // written just before. The empty check keeps back() from being used on an empty list.
        loggedFirst = !h.log.Lines().empty() && h.log.Lines().back().level == LogLevel::Error &&
                      h.log.Lines().back().text == "key=gold value=12";
    });
    n.OnAdRewarded(0, 1, "gold", "12");
    EXPECT_TRUE(loggedFirst);

    // Two heights in a row: the getter returns the later one, 135, and the line for 90 shows that
    // a call is logged as it comes.
    n.OnBannerHeight(90);
    n.OnBannerHeight(135);
    EXPECT_TRUE(h.log.Contains("banner height = 90"));
    EXPECT_EQ(n.GetBannerHeight(), 135);
    // The getter reads the public field directly, so a plain assignment counts as much as a
    // callback.
    n.height = 7;
    EXPECT_EQ(n.GetBannerHeight(), 7);

    QPlugins::Platforms::Ios::AdUnitNotifier ios;
    // Removes the lines of the other notifier. The iOS one stores the height as well but writes
    // nothing.
    h.log.Clear();
    ios.OnBannerHeight(60);
    EXPECT_EQ(ios.GetBannerHeight(), 60);
    EXPECT_TRUE(h.log.Lines().empty());
}

// One call on the iOS placeholder and its full line.
struct IosCase {
    const char* name;
    std::function<void(IosBridgeTemp&)> call;
    const char* line;
};

class IosBridgeLines : public ::testing::TestWithParam<IosCase> {
protected:
    Harness h;
};

TEST_P(IosBridgeLines, SayWhatTheyWereAsked) {
    IosBridgeTemp bridge;
    // Cleared and captured through the same helper as the Dummy rows, so one call must again give
    // exactly one line.
    auto lines = LinesOf<IosBridgeTemp>(h, bridge, GetParam().call);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, GetParam().line);
}

// The texts differ from Dummy's in ways that matter for an exact match: two spaces stand before
// the arrow, values are separated by " | " instead of commas, the pause flag is shown, and the
// exit dialog prints its language as the bare number 10. SetNotifiers ends with the arrow and a
// space, and Init shows neither of its arguments.
INSTANTIATE_TEST_SUITE_P(
    Table, IosBridgeLines,
    ::testing::Values(
        IosCase{"Init", [](IosBridgeTemp& b) { b.Init("acct", true); }, "IosBridgeTemp <> Init"},
        IosCase{"Start", [](IosBridgeTemp& b) { b.Start(); }, "IosBridgeTemp <> Start"},
        IosCase{"Stop", [](IosBridgeTemp& b) { b.Stop(); }, "IosBridgeTemp <> Stop"},
        IosCase{"Pause", [](IosBridgeTemp& b) { b.OnApplicationPause(false); },
                "IosBridgeTemp <> OnApplicationPause  -> False"},
        IosCase{"AddNetwork", [](IosBridgeTemp& b) { b.AddNetwork(AdUnitNetwork::mobvista, "a", {}, {}, {}, {}); },
                "IosBridgeTemp <> AddNetwork  -> mobvista"},
        IosCase{"SetNotifiers", [](IosBridgeTemp& b) { b.SetNotifiers(nullptr, nullptr, nullptr, nullptr); },
                "IosBridgeTemp <> SetNotifiers  -> "},
        IosCase{"Toast", [](IosBridgeTemp& b) { b.ShowToast(2, "Hi"); }, "IosBridgeTemp <> ShowToast  -> 2 | Hi"},
        IosCase{"Popups4", [](IosBridgeTemp& b) { b.ShowPopups("p", "t", "m", "y"); },
                "IosBridgeTemp <> ShowPopups  -> p | t | m | y"},
        IosCase{"Popups5", [](IosBridgeTemp& b) { b.ShowPopups("p", "t", "m", "y", "n"); },
                "IosBridgeTemp <> ShowPopups  -> p | t | m | y | n"},
        IosCase{"Popups6", [](IosBridgeTemp& b) { b.ShowPopups("p", "t", "m", "y", "n", "l"); },
                "IosBridgeTemp <> ShowPopups  -> p | t | m | y | n | l"},
        IosCase{"TryExit", [](IosBridgeTemp& b) { b.ShowAppTryExit(10); }, "IosBridgeTemp <> ShowAppTryExit  -> 10"},
        IosCase{"Gravity", [](IosBridgeTemp& b) { b.SetGravity(85); }, "IosBridgeTemp <> SetGravity  -> 85"},
        IosCase{"Background", [](IosBridgeTemp& b) { b.SetBackground(true); },
                "IosBridgeTemp <> SetBackground  -> True"},
        IosCase{"Colour", [](IosBridgeTemp& b) { b.SetBackgroundColor("#7F7F7F"); },
                "IosBridgeTemp <> SetBackgroundColor  -> #7F7F7F"},
        IosCase{"ShowBanner", [](IosBridgeTemp& b) { b.ShowBanner(); }, "IosBridgeTemp <> ShowBanner"},
        IosCase{"HideBanner", [](IosBridgeTemp& b) { b.HideBanner(); }, "IosBridgeTemp <> HideBanner"},
        IosCase{"Interstitial", [](IosBridgeTemp& b) { b.ShowInterstitial(); }, "IosBridgeTemp <> ShowInterstitial"},
        IosCase{"Period", [](IosBridgeTemp& b) { b.SetInterstitialPeriod(30); },
                "IosBridgeTemp <> SetInterstitialPeriod  -> 30"},
        IosCase{"Rewarded", [](IosBridgeTemp& b) { b.ShowRewarded(); }, "IosBridgeTemp <> ShowRewarded"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(IosBackend, GivesNoNotifiersAndItsSupportForwardsAndRaises) {
    Harness h;
    IosBridgeTemp bridge;
    // Callers on iOS have to accept a null here.
    EXPECT_EQ(bridge.GetNotifiers(), nullptr);
    // The log was not cleared beforehand, so neither making the bridge nor asking it for notifiers
    // writes a line.
    EXPECT_TRUE(h.log.Lines().empty());

    QPlugins::Platforms::Ios::SupportExtra support;
    // The support object writes nothing of its own format here: the line seen is the bridge's,
    // with the arguments in unchanged order.
    support.ShowPopups("cb", "t", "m", "y", "n");
    EXPECT_TRUE(h.log.Contains("IosBridgeTemp <> ShowPopups  -> cb | t | m | y | n"));
    std::string escaped;
    // Starts at -1 because 0 is a real answer; the later check for 0 would otherwise pass without
    // any event.
    int clicked = -1, quit = -1;
    support.DialogEscape.Add([&](const std::string& p) { escaped = p; });
    support.DialogClickBut.Add([&](int i, const std::string&) { clicked = i; });
    support.TryQuitApp.Add([&](int r) { quit = r; });
    // Calls the entry points directly, as a dialog would, and each passes its argument on to its
    // event before returning.
    support.OnDialogEscape("cb");
    support.OnDialogClickBut(2, "cb");
    support.OnAppTryExit(0);
    EXPECT_EQ(escaped, "cb");
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(quit, 0);
}

}  // namespace
