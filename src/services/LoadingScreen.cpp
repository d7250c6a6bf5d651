/*
 * Runs the first scene as a small state machine. Awake prepares the picker and the ad events, and
 * Start begins the timer that fills the bar. A full bar leads to an app-open ad, the year picker
 * or the next scene, depending on the stored select_age setting and on whether an ad is ready.
 * Each way an app-open ad can end meets in AfterOpenAd, and LoadStartScreen is the single exit.
 * The flags openAdAwaited_ and openAdOnScreen_ link the SDK events to the timed waits that step in
 * when an event stays away.
 */
#include "services/LoadingScreen.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsManager.h"

TIDY_COMPONENT(LoadingScreen);

using engine::Log;

namespace {

// Seconds since the app started, by the device's clock.
float Now() {
    const sdk::IDevice* device = sdk::Current().device;
    return static_cast<float>(device ? device->RealtimeSinceStartup() : engine::Time::RealtimeSinceStartup());
}

std::chrono::system_clock::time_point LocalNow() {
    const sdk::IDevice* device = sdk::Current().device;
    return device ? device->LocalNow() : std::chrono::system_clock::now();
}

int CurrentYear() { return sdk::ToDateTime(LocalNow()).year; }
std::string Clock() { return sdk::FormatHHmmss(LocalNow()); }

// Without a device service this answers false, which also keeps Update from timing the picker out.
bool Online() {
    const sdk::IDevice* device = sdk::Current().device;
    return device && device->InternetReachable();
}

// This and SetText accept null, so a reference left unset in the scene is logged once by
// CheckReferences and the screen still runs to its end.
void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(engine::TextLabel* label, std::string text) {
    if (label) label->text = std::move(text);
}

// Indexes by the enum's value, so the names given to TIDY_ENUM_NAMES must stay in the order of the
// enumerators.
std::string_view StepName(LoadingStep s) {
    return engine::EnumTraits<LoadingStep>::kNames[static_cast<std::size_t>(s)];
}

}  // namespace

// The timers find their method by these strings: UpdateLoadingProgress and ShowCompleteButton must
// match the names given to InvokeRepeating, Invoke and CancelInvoke.
LoadingScreen::LoadingScreen() {
    RegisterMessage("ButtonNext", [this](const engine::MessageArgs&) { ButtonNext(); });
    RegisterMessage("ButtonPre", [this](const engine::MessageArgs&) { ButtonPre(); });
    RegisterMessage("ButtonSelect", [this](const engine::MessageArgs&) { ButtonSelect(); });
    RegisterMessage("UpdateLoadingProgress", [this](const engine::MessageArgs&) { UpdateLoadingProgress(); });
    RegisterMessage("ShowCompleteButton", [this](const engine::MessageArgs&) { ShowCompleteButton(); });
}

void LoadingScreen::Fields(engine::FieldList& f) {
    f("panelLoading", panelLoading);
    f("panelSelectAge", panelSelectAge);
    f("buttonComplete", buttonComplete);
    f("loadingProgress", loadingProgress);
    f("txtPre", txtPre);
    f("txtNext", txtNext);
    f("txtSelect", txtSelect);
    f("txtProgress", txtProgress);
    f("yearStart", yearStart);
    f("_step", _step);
    f("isShowOpenAds", isShowOpenAds);
    f("lastIdleTime", lastIdleTime);
    f("currentProgress", currentProgress);
}

// ---- set-up ----

void LoadingScreen::Awake() {
    CheckReferences();
    lastIdleTime = Now();
    // In 2024 this gives 2009, and the three labels read 2008, 2009 and 2010.
    yearStart = CurrentYear() - kStartAge;
    ShowYears();
    if (AdsManager* ads = AdsManager::Instance()) ads->Init();
    RegisterAdEvents();
    Log::Info(">>>>>>Start register event.......");
}

void LoadingScreen::CheckReferences() const {
    const std::pair<const char*, const void*> refs[] = {
        {"panelLoading", panelLoading}, {"panelSelectAge", panelSelectAge}, {"buttonComplete", buttonComplete},
        {"loadingProgress", loadingProgress}, {"txtPre", txtPre}, {"txtNext", txtNext},
        {"txtSelect", txtSelect}, {"txtProgress", txtProgress}};
    for (auto& [field, value] : refs)
        if (!value) Log::Error("LoadingScreen " + gameObject().Path() + ": " + field + " is not set");
}

void LoadingScreen::RegisterAdEvents() {
    // Kept so that OnDestroy removes the handlers from the same object they were added to,
    // whatever sdk::Current() holds by then.
    adEvents_ = sdk::Current().ads;
    if (!adEvents_) {
        Log::Error("LoadingScreen " + gameObject().Path() + ": no ad mediation SDK is installed");
        return;
    }
    // The handlers capture this, so each token must be handed back in OnDestroy; a handler left
    // behind would call into a destroyed screen.
    mrecLoadedToken_ = adEvents_->onMRecLoaded.Add([this](const std::string&, const sdk::AdInfo&) { OnMRecAdLoadedEvent(); });
    appOpenLoadedToken_ =
        adEvents_->onAppOpenLoaded.Add([this](const std::string&, const sdk::AdInfo&) { OnAppOpenLoadedEvent(); });
    appOpenHiddenToken_ =
        adEvents_->onAppOpenHidden.Add([this](const std::string&, const sdk::AdInfo&) { OnAppOpenHiddenEvent(); });
    appOpenDisplayedToken_ = adEvents_->onAppOpenDisplayed.Add([this](const std::string&, const sdk::AdInfo&) {
        // From here the appear limit no longer applies; closing the ad is what the screen waits
        // for.
        openAdAwaited_ = false;
        openAdOnScreen_ = true;
    });
    appOpenFailedToken_ = adEvents_->onAppOpenDisplayFailed.Add(
        [this](const std::string&, const sdk::AdError&, const sdk::AdInfo&) { OnAppOpenDisplayFailed(); });
}

void LoadingScreen::OnDestroy() {
    if (!adEvents_) return;
    adEvents_->onMRecLoaded.Remove(mrecLoadedToken_);
    adEvents_->onAppOpenLoaded.Remove(appOpenLoadedToken_);
    adEvents_->onAppOpenHidden.Remove(appOpenHiddenToken_);
    adEvents_->onAppOpenDisplayed.Remove(appOpenDisplayedToken_);
    adEvents_->onAppOpenDisplayFailed.Remove(appOpenFailedToken_);
    adEvents_ = nullptr;
}

void LoadingScreen::Start() {
    step(LoadingStep::Loading);
    // An app-open ad that loaded before this first frame has filled the bar already.
    if (!isShowOpenAds) InvokeRepeating("UpdateLoadingProgress", kTickSeconds, kTickSeconds);
}

void LoadingScreen::step(LoadingStep value) {
    Log::Info("Change state:" + std::string(StepName(value)) + ",time:" + Clock());
    _step = value;
    // The MREC ad belongs to the picker alone. If it has not loaded yet, OnMRecAdLoadedEvent asks
    // for it again.
    if (value == LoadingStep::Selection)
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowMREC();
}

// ---- loading ----

float LoadingScreen::Maximum() const { return loadingProgress ? loadingProgress->maxValue : 0.0f; }

std::string LoadingScreen::PercentText(double percent) {
    // Rounded well below what is shown, so the float steps of the bar never read "1.00%".
    percent = std::round(percent * 1e4) / 1e4;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent, std::chars_format::fixed);
    std::string text = ec == std::errc{} ? std::string(buf, end) : std::string("0");
    // Cuts, does not round: 66.6667 becomes "66.6%" and 3.3333 becomes "3.33%". A whole 10 has
    // only two characters and stays "10%".
    if (text.size() > 3) text.resize(4);
    return text + "%";
}

void LoadingScreen::UpdateLoadingProgress() {
    if (_step != LoadingStep::Loading) return;
    // With a maximum of 10 the bar takes 100 ticks, about ten seconds. With no bar set the maximum
    // is 0, so the first tick skips the division below and goes straight on to the full bar.
    const float max = Maximum();
    if (currentProgress < max) {
        // Kept on whole tenths so the sum of the ticks meets the maximum exactly.
        currentProgress = std::min(max, std::round((currentProgress + kTickStep) * 10.0f) / 10.0f);
        if (loadingProgress) loadingProgress->value = currentProgress;
        SetText(txtProgress, PercentText(static_cast<double>(currentProgress) / static_cast<double>(max) * 100.0));
    }
    if (currentProgress < max) return;
    // Stopped before AfterFullBar, as the step can remain Loading while an ad is awaited and a
    // further tick would run AfterFullBar again.
    CancelInvoke("UpdateLoadingProgress");
    FillBar();
    AfterFullBar();
}

// Shared by the last tick and by an ad that loads early, which jumps the bar to its end. The label
// is written directly, so a maximum of 0 is never divided by.
void LoadingScreen::FillBar() {
    currentProgress = std::max(currentProgress, Maximum());
    if (loadingProgress) loadingProgress->value = loadingProgress->maxValue;
    SetText(txtProgress, "100%");
}

void LoadingScreen::AfterFullBar() {
    const bool confirmed = engine::SettingsStore::GetInt(kSelectAgeKey, 0) != 0;
    AdsManager* ads = AdsManager::Instance();
    // isShowOpenAds stays set once an ad has been asked for, so this path cannot ask for a second
    // one.
    const bool adReady = ads && ads->IsOpenAdsReady() && !isShowOpenAds;
    if (confirmed) {
        if (adReady) AskForOpenAd();
        else LoadStartScreen();
        return;
    }
    if (adReady) {
        Log::Info(">>>>>>>>>ShowOpenAdsFirstOpen UpdateLoadingProgress..........");
        // On a first run the picker is put off, not dropped: AfterOpenAd opens it when the ad is
        // over, since select_age is still 0.
        AskForOpenAd();
    } else {
        ShowPicker();
    }
    Log::Info("Time Selection:" + Clock());
}

void LoadingScreen::ShowPicker() {
    // The idle time counts from the moment the picker opens; otherwise the seconds spent loading
    // would use up the child's ten.
    lastIdleTime = Now();
    Show(panelSelectAge, true);
    step(LoadingStep::Selection);
    Show(panelLoading, false);
}

// ---- the app-open ad ----

void LoadingScreen::AskForOpenAd() {
    // The flags and the time limit are in place before the ad is requested, so an event raised
    // during the request itself already finds them set.
    isShowOpenAds = true;
    openAdAwaited_ = true;
    StartSequence("IEWaitOpenAdAppears", IEWaitOpenAdAppears());
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowOpenAdsFirstOpen();
}

void LoadingScreen::OnAppOpenLoadedEvent() {
    // When AfterFullBar has asked already, a load event only fills the bar and hides the panel; it
    // does not request the ad twice.
    if (!isShowOpenAds) AskForOpenAd();
    CancelInvoke("UpdateLoadingProgress");
    FillBar();
    StartSequence("WaitToShowOpenAds", WaitToShowOpenAds());
    Log::Info(">>>>>>>>>ShowOpenAdsFirstOpen OnAppOpenLoadedEvent..........");
}

engine::Sequence LoadingScreen::WaitToShowOpenAds() {
    // This sequence only hides the loading panel; the request for the ad was made in AskForOpenAd.
    co_await engine::WaitSeconds{kHideLoadingDelay};
    Show(panelLoading, false);
}

void LoadingScreen::OnAppOpenHiddenEvent() {
    Log::Info(">>>>>>>>>>>>>OnAppOpenHiddenEvent...........");
    // Both flags are cleared first, so neither timed wait can take this ad for one still pending.
    openAdAwaited_ = false;
    openAdOnScreen_ = false;
    AfterOpenAd();
}

// The ad that never shows (no fill after all, a failed display) must not keep the child on
// a full bar: the screen goes on as if it had been closed.
void LoadingScreen::OnAppOpenDisplayFailed() {
    openAdOnScreen_ = false;
    // A failure counts only while the ad is awaited. After the five-second limit the screen has
    // moved on, and a late failure must not move it again.
    if (!openAdAwaited_) return;
    openAdAwaited_ = false;
    Log::Warning("LoadingScreen: the app-open ad failed to display; going on without it");
    AfterOpenAd();
}

engine::Sequence LoadingScreen::IEWaitOpenAdAppears() {
    co_await engine::WaitSeconds{kOpenAdAppearLimit};
    // The ad was displayed, closed or failed in the meantime, and those handlers have taken over.
    if (!openAdAwaited_) co_return;
    openAdAwaited_ = false;
    Log::Warning("LoadingScreen: the app-open ad did not appear; going on without it");
    AfterOpenAd();
}

// The app resumes when a full-screen ad goes away, and the SDK says which one closed just
// after. Should it never say so, the child would sit before a full bar for good.
void LoadingScreen::OnApplicationPause(bool paused) {
    if (!paused && openAdOnScreen_) StartSequence("IEWaitOpenAdHidden", IEWaitOpenAdHidden());
}

engine::Sequence LoadingScreen::IEWaitOpenAdHidden() {
    co_await engine::WaitSeconds{kOpenAdHiddenLimit};
    // If the app is in the background again, these two seconds prove nothing; the next resume
    // starts a new wait.
    if (!openAdOnScreen_ || engine().Paused()) co_return;
    openAdOnScreen_ = false;
    Log::Warning("LoadingScreen: the app is back from the app-open ad, which never reported that it closed; going on");
    AfterOpenAd();
}

// Reached when the ad closes, fails, never appears or never reports its closing. What follows
// depends on the step, not on which of these happened.
void LoadingScreen::AfterOpenAd() {
    StopSequence("IEWaitOpenAdAppears");
    StopSequence("IEWaitOpenAdHidden");
    switch (_step) {
        // An ad that appears after the limit can cover an open picker. The child stays there and
        // gets a fresh ten seconds.
        case LoadingStep::Selection: lastIdleTime = Now(); return;
        case LoadingStep::Loading:
            // An ad can end while the bar is still ticking; without this the timer could reach
            // AfterFullBar as well.
            CancelInvoke("UpdateLoadingProgress");
            Show(panelLoading, false);
            if (engine::SettingsStore::GetInt(kSelectAgeKey, 0) == 0) {
                ShowPicker();
                Log::Info("Time Selection:" + Clock());
            } else {
                LoadStartScreen();
            }
            return;
        default: LoadStartScreen(); return;
    }
}

void LoadingScreen::OnMRecAdLoadedEvent() {
    if (_step != LoadingStep::Selection) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowMREC();
}

// ---- the year picker ----

void LoadingScreen::ShowYears() {
    SetText(txtPre, std::to_string(yearStart - 1));
    SetText(txtSelect, std::to_string(yearStart));
    SetText(txtNext, std::to_string(yearStart + 1));
}

void LoadingScreen::ButtonNext() {
    // In 2024 the latest year that can be chosen is 2022: from there 2022 < 2023 holds and the
    // press is ignored.
    if (CurrentYear() - kYoungestAge < yearStart + 1) return;
    ++yearStart;
    RefreshData();
}

void LoadingScreen::ButtonPre() {
    // In 2024 the earliest year is 1944, where 1943 < 1944 stops the press.
    if (yearStart - 1 < CurrentYear() - kOldestAge) return;
    --yearStart;
    RefreshData();
}

void LoadingScreen::RefreshData() {
    ShowYears();
    // Each change has its own wait: the button comes five seconds after the first change.
    Invoke("ShowCompleteButton", kCompleteButtonDelay);
}

// Several waits may end here after quick presses; showing the button again changes nothing.
void LoadingScreen::ShowCompleteButton() { Show(buttonComplete, true); }

void LoadingScreen::ButtonSelect() { LoadStartScreen(); }

void LoadingScreen::Update() {
    if (_step != LoadingStep::Selection) return;
    // The pointer is the engine's only input; a covering ad is no time the child could use.
    if (engine::Pointer::Held() || openAdOnScreen_) lastIdleTime = Now();
    // Offline the picker waits without limit, but lastIdleTime keeps ageing. After 30 untouched
    // seconds offline, the first frame back online moves on at once.
    if (!Online()) return;
    if (Now() - lastIdleTime > static_cast<float>(kIdleTimeout)) {
        Log::Info(">>>>>>>>>Time Selection timeout:" + Clock());
        LoadStartScreen();
    }
}

// ---- finish ----

void LoadingScreen::LoadStartScreen() {
    // The button, the idle timeout and the end of an ad can all arrive here, and the timeout holds
    // on each later frame until the scene changes. Only the first call counts.
    if (loadRequested_) return;
    loadRequested_ = true;
    // Also set when the picker timed out, so the next start skips it.
    engine::SettingsStore::SetInt(kSelectAgeKey, 1);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMREC();
    const int current = engine().Scenes().ActiveScene();
    if (current < 0) {
        Log::Error("LoadingScreen " + gameObject().Path() +
                   ": the scene was not opened by build number, so the next scene is unknown");
        return;
    }
    // Relies on the build order: the scene to open must come directly after this one.
    engine().Scenes().RequestLoad(current + 1);
}
