/*
 * Forwards plugin calls from the game to other services, without keeping ad or review state of its
 * own. Create builds one facade object from a template, stores it in mc_this and then runs Init,
 * which turns sleep off and sets up support through QSDK. The banner and interstitial calls go to
 * AdsManager and never look at mc_this, so they don't depend on Create. RateApp runs two
 * asynchronous steps, a request and then a launch, the second started from the callback of the
 * first.
 */
#include "plugin/common/QManager.h"

#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SettingsStore.h"
#include "platform/sdk/Sdk.h"
#include "plugin/core/QSDK.h"
#include "services/AdsManager.h"

TIDY_COMPONENT_NAMED(QPlugins::Common::QManager, "QManager");

namespace QPlugins::Common {

namespace {

std::string_view TrueFalse(bool b) { return b ? "True" : "False"; }

// Unknown leaves the switch and shares the last return with values outside the enum. With no
// default case, a compiler can still warn when a new enumerator has no name here.
std::string_view ReviewErrorName(sdk::ReviewErrorCode code) {
    switch (code) {
        case sdk::ReviewErrorCode::NoError: return "NoError";
        case sdk::ReviewErrorCode::NoPlayStore: return "NoPlayStore";
        case sdk::ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case sdk::ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case sdk::ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case sdk::ReviewErrorCode::Unknown: break;
    }
    return "Unknown";
}

// Builds the template and checks that it holds what the facade needs; nullptr (after one
// error line) when it does not, with nothing of it left in the scene.
QManager* Instantiate(engine::Engine& eng) {
    engine::SceneLoadResult r = engine::SceneLoader(eng).LoadFile(QManager::kTemplatePath);
    if (!r.ok) {
        engine::Log::Error("QManager.Create: " + r.error);
        return nullptr;
    }
    // Exactly one root is accepted: with two roots the facade stays null even if one of them has
    // the component.
    QManager* facade = r.roots.size() == 1 ? r.roots[0]->GetComponent<QManager>() : nullptr;
    if (!facade) {
        engine::Log::Error(std::string("QManager.Create: ") + QManager::kTemplatePath +
                           ": expected one object with a QManager component");
        // The load itself succeeded, so its objects are already in the scene and each root has to
        // be destroyed here.
        for (engine::GameObject* o : r.roots) eng.Destroy(o);
    }
    return facade;
}

// The launch result arrives in a callback that may run after this function has returned, so
// requestError is captured by value.
void LaunchReview(sdk::ReviewErrorCode requestError) {
    sdk::Review().LaunchReviewFlow([requestError](sdk::ReviewResult launch) {
        engine::Log::Info("LaunchReviewFlow: " + std::string(TrueFalse(launch.success)) + " " +
                          std::string(TrueFalse(launch.done)) + " " + std::string(ReviewErrorName(requestError)));
    });
}

}  // namespace

bool QManager::Create() {
    // A second call stops here before anything is loaded, so the existing facade is kept.
    if (mc_this) return false;
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) {
        engine::Log::Error("QManager.Create: no engine is running");
        return false;
    }
    QManager* facade = Instantiate(*eng);
    if (!facade) return false;
    facade->gameObject().name = "_QManager";
    // Without this, loading another scene would destroy the facade, and OnDestroy would set
    // mc_this back to null.
    facade->gameObject().DontDestroyOnLoad();
    // Stored only once the template has passed its checks, so a failed Create leaves mc_this null
    // and can be tried again.
    mc_this = facade;
    Init();
    engine::Log::Warning("Create _QManager ...");
    return true;
}

void QManager::Init() {
    if (engine::Engine* eng = engine::Engine::Current()) eng->SetSleepTimeout(engine::Engine::kNeverSleep);
    // Does nothing when support exists already, so a Create that follows OnDestroy keeps using the
    // first support object.
    Core::QSDK::SupportCreate();
}

void QManager::OnDestroy() {
    // The comparison matters when some other QManager component is destroyed: the pointer to the
    // current facade then stays as it is.
    if (mc_this == this) mc_this = nullptr;
}

// With no ad manager the request is dropped silently; it is not kept for later. BannerHide and
// InterstitialShow follow the same rule.
void QManager::BannerShow() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void QManager::BannerHide() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void QManager::InterstitialShow() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstial();
}

void QManager::RateApp() {
    // Returning here leaves "rate" unset, since no request was made.
    if (!sdk::Current().review) {
        engine::Log::Error("QManager.RateApp: no in-app review service is installed");
        return;
    }
    sdk::Review().RequestReviewFlow([](sdk::ReviewResult request) {
        // Stored whatever the answer, so the game does not ask again after a failed request.
        engine::SettingsStore::SetInt("rate", 1);
        if (request.error != sdk::ReviewErrorCode::NoError) {
            engine::Log::Error("Handle error when loading review prompt");
            return;
        }
        // Reached only after a request without error, because the launch step depends on a review
        // flow that was obtained.
        LaunchReview(request.error);
    });
}

void QManager::OpenSite() {}
void QManager::MoreGames() {}
void QManager::AppTryExit() {}
void QManager::AppExit() {}
void QManager::BannerSetGravity(BannerGravity /*_gravity*/) {}
void QManager::BannerSetBackground(bool /*_isShow*/) {}
void QManager::BannerSetBackgroundColor(engine::Color /*_color*/) {}
void QManager::InterstitialSetPeriod(int /*_interstitialPeriodShow*/) {}

// No answer is ever sent from here: _methodCallback is not called, so a caller must not wait for
// it. QSDK::RewardShow is a separate path that does lead to an answer.
void QManager::RewardShow(engine::GameObject* /*_parentObj*/, const std::string& /*_methodCallback*/,
                          const std::string& /*_rewardKey*/, const std::string& /*_rewardValue*/) {}

void QManager::ToastShow(int /*_showTime*/, const std::string& /*_message*/) {}

void QManager::PopupsShow(const std::string& /*_callBackParams*/, const std::string& /*_title*/,
                          const std::string& /*_mess*/, const std::string& /*_butYes*/) {}

void QManager::PopupsShow(const std::string& /*_callBackParams*/, const std::string& /*_title*/,
                          const std::string& /*_mess*/, const std::string& /*_butYes*/,
                          const std::string& /*_butNo*/) {}

void QManager::PopupsShow(const std::string& /*_callBackParams*/, const std::string& /*_title*/,
                          const std::string& /*_mess*/, const std::string& /*_butYes*/, const std::string& /*_butNo*/,
                          const std::string& /*_butLaiter*/) {}

}  // namespace QPlugins::Common
