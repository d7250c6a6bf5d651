#pragma once
// The first scene: a progress bar that fills in fixed ticks, an app-open ad when one is ready,
// and on the first run a year-of-birth picker beside the MREC ad. When it is done it records
// that the year was asked for and loads the next scene.

#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/engine/Render.h"
#include "platform/engine/Sequence.h"

namespace sdk {
class IAdMediation;
}

enum class LoadingStep { None, Loading, Selection, Finish };
TIDY_ENUM_NAMES(LoadingStep, "None", "Loading", "Selection", "Finish");

class LoadingScreen : public engine::Component {
public:
    static constexpr const char* kSelectAgeKey = "select_age";
    static constexpr int kStartAge = 15;       // the year shown first is this many years back
    static constexpr int kYoungestAge = 2;
    static constexpr int kOldestAge = 80;
    static constexpr double kTickSeconds = 0.1;
    static constexpr float kTickStep = 0.1f;
    static constexpr double kCompleteButtonDelay = 5;
    static constexpr double kHideLoadingDelay = 2;
    static constexpr double kIdleTimeout = 10;
    // An app-open ad asked for that has neither appeared nor failed by then is given up on.
    static constexpr double kOpenAdAppearLimit = 5;
    // The app is back from an app-open ad that never said it closed: this long, and the screen
    // goes on as if it had.
    static constexpr double kOpenAdHiddenLimit = 2;

    engine::GameObject* panelLoading = nullptr;
    engine::GameObject* panelSelectAge = nullptr;
    engine::GameObject* buttonComplete = nullptr;
    engine::ProgressBar* loadingProgress = nullptr;
    engine::TextLabel* txtPre = nullptr;
    engine::TextLabel* txtNext = nullptr;
    engine::TextLabel* txtSelect = nullptr;
    engine::TextLabel* txtProgress = nullptr;
    int yearStart = 0;
    LoadingStep _step = LoadingStep::None;
    bool isShowOpenAds = false;
    float lastIdleTime = 0;
    float currentProgress = 0;

    LoadingScreen();
    void Fields(engine::FieldList& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    LoadingStep step() const { return _step; }
    void step(LoadingStep value);

    void ButtonNext();
    void ButtonPre();
    void ButtonSelect();

    void UpdateLoadingProgress();
    void RefreshData();
    void ShowCompleteButton();
    void LoadStartScreen();

    void OnMRecAdLoadedEvent();
    void OnAppOpenLoadedEvent();
    void OnAppOpenHiddenEvent();

    // The percentage label's text: at most four characters before the "%".
    static std::string PercentText(double percent);

private:
    void CheckReferences() const;
    void RegisterAdEvents();
    void ShowYears();
    void FillBar();
    void AfterFullBar();
    void ShowPicker();
    void AskForOpenAd();
    void AfterOpenAd();
    void OnAppOpenDisplayFailed();
    engine::Sequence WaitToShowOpenAds();
    engine::Sequence IEWaitOpenAdAppears();
    engine::Sequence IEWaitOpenAdHidden();
    float Maximum() const;

    sdk::IAdMediation* adEvents_ = nullptr;  // where the notifications were registered
    int mrecLoadedToken_ = 0;
    int appOpenLoadedToken_ = 0;
    int appOpenHiddenToken_ = 0;
    int appOpenDisplayedToken_ = 0;
    int appOpenFailedToken_ = 0;
    bool openAdAwaited_ = false;   // asked for here, neither on screen nor failed yet
    bool openAdOnScreen_ = false;  // an app-open ad covers the screen
    bool loadRequested_ = false;
};
