/*
 * Plays the closing step of the TV level. StartGame puts lights, effect and sprite to rest,
 * ActivButton arms the button through _activ, and a press while armed switches the lights over and
 * hands the rest to the IEDoneGame sequence. That sequence fades the music, waits, and then
 * reports to c_tvMananger. A field that is not set is logged by Missing, and the remaining steps
 * still run.
 */
#include "levels/placing/C_DVDButton.h"

#include <string>

#include "levels/placing/C_TVMananger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_Arrows.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_DVDButton);

namespace {

constexpr std::size_t kWaiting = 0;
constexpr std::size_t kPlaying = 1;
constexpr std::size_t kIdle = 0;
constexpr std::size_t kPressed = 1;
constexpr int kPressClick = 0;
constexpr int kFilmSound = 13;
constexpr float kQuietVolume = 0.2f;
constexpr float kFadePerSecond = 0.8f;
constexpr double kWatchSeconds = 3;

}  // namespace

void C_DVDButton::Fields(engine::FieldList& f) {
    f("c_tvMananger", c_tvMananger);
    f("mh_BGSaund", mh_BGSaund);
    f("mh_light", mh_light);
    f("mh_particle", mh_particle);
    f("mh_arrowParent", mh_arrowParent);
    f("ms_spriteRenderer", ms_spriteRenderer);
    f("ms_sprite", ms_sprite);
    f("_activ", _activ);
}

void C_DVDButton::StartGame() {
    _activ = false;
    ParkArrowShownHere();
    ShowLight(kWaiting, false);
    ShowLight(kPlaying, false);
    if (mh_particle) mh_particle->SetActive(false);
    else Missing("mh_particle");
    ShowSprite(kIdle);
}

void C_DVDButton::ActivButton() {
    if (mh_arrowParent) C_Arrows::f_ActivArrow(mh_arrowParent);
    else Missing("mh_arrowParent");
    ShowLight(kWaiting, true);
    _activ = true;
}

void C_DVDButton::OnPointerDown() {
    // A press before ActivButton, or a second one after the film has started, ends here without
    // sound or change.
    if (!_activ) return;
    C_SaundMananger::f_ClickSaund(kPressClick);
    ShowSprite(kPressed);
    C_Arrows::f_DiectivArrow();
    ShowLight(kWaiting, false);
    ShowLight(kPlaying, true);
    if (mh_particle) mh_particle->SetActive(true);
    else Missing("mh_particle");
    // Cleared in the same call that starts the sequence, so one arming gives one run of IEDoneGame
    // and one DoneGame call.
    _activ = false;
    C_SaundMananger::f_SaundLevelClick(kFilmSound);
    StartSequence("IEDoneGame", IEDoneGame());
}

// The music is left low: the game flow's change of music on the way out brings it up again.
engine::Sequence C_DVDButton::IEDoneGame() {
    if (!mh_BGSaund) Missing("mh_BGSaund");
    // Each step is scaled by the frame time, so the fade lasts equally long at any frame rate:
    // from volume 1 it takes (1 - 0.2) / 0.8 = 1 second. The last step may land a little under
    // 0.2. Without a music source the loop is skipped and the wait follows at once.
    while (mh_BGSaund && mh_BGSaund->Volume() > kQuietVolume) {
        mh_BGSaund->SetVolume(mh_BGSaund->Volume() - engine::Time::DeltaTime() * kFadePerSecond);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kWatchSeconds};
    if (c_tvMananger) c_tvMananger->DoneGame();
    else Missing("c_tvMananger");
    ShowLight(kWaiting, false);
    ShowLight(kPlaying, false);
}

void C_DVDButton::ShowLight(std::size_t index, bool on) const {
    if (index < mh_light.size() && mh_light[index]) mh_light[index]->SetActive(on);
    else Missing(("mh_light[" + std::to_string(index) + "]").c_str());
}

void C_DVDButton::ShowSprite(std::size_t index) const {
    if (!ms_spriteRenderer) Missing("ms_spriteRenderer");
    else if (index >= ms_sprite.size()) Missing(("ms_sprite[" + std::to_string(index) + "]").c_str());
    else ms_spriteRenderer->sprite = ms_sprite[index];
}

// An arrow left over the button by a level that was quit while the button waited would
// otherwise greet the next entry over an idle button.
void C_DVDButton::ParkArrowShownHere() const {
    C_Arrows* arrows = C_Arrows::mc_this;
    if (!arrows || !mh_arrowParent) return;
    // f_DiectivArrow takes no argument, so the first arrow found under this button settles it;
    // arrows under other parents do not trigger the call.
    for (engine::GameObject* arrow : arrows->mh_arrow)
        if (arrow && arrow->Parent() == mh_arrowParent) {
            C_Arrows::f_DiectivArrow();
            return;
        }
}

void C_DVDButton::Missing(const char* field) const {
    engine::Log::Error("C_DVDButton on " + gameObject().Path() + ": " + field + " is not set");
}
