/*
 * Steps the blanket through its stages, one per tap. The manager's ActivGame opens it to taps,
 * OnPointerDown advances _id and ShowStage applies that stage's picture and position. Reaching the
 * last stage calls back into the manager for the pillows and closes the blanket to taps. StartGame
 * alone puts _id back to 0, so arming does not crumple the bed again.
 */
#include "levels/placing/C_Blanket.h"

#include <string>

#include "levels/placing/C_BedMananger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Blanket);

namespace {

constexpr int kBlanketSound = 18;
constexpr float kSparkleZStep = -0.5f;
constexpr std::size_t kStages = C_Blanket::kLastStage + 1;

}  // namespace

void C_Blanket::StartGame() {
    _activ = false;
    _id = 0;
    if (ms_sprite.size() < kStages)
        Error("ms_sprite has " + std::to_string(ms_sprite.size()) + " sprites, it needs one for each of the " +
              std::to_string(kStages) + " stages");
    if (_pos.size() < kStages)
        Error("_pos has " + std::to_string(_pos.size()) + " positions, it needs one for each of the " +
              std::to_string(kStages) + " stages");
    ShowStage();
}

void C_Blanket::ActivGame() {
    // A made bed stays made: arming it again would only step past its last picture.
    if (_id >= kLastStage) {
        engine::Log::Warning("C_Blanket on " + gameObject().Path() +
                             ": armed again after its last stage (the bed's _id values reach 3 more than once)");
        return;
    }
    C_Arrows::f_ActivArrow(&gameObject());
    _activ = true;
}

// From _id 0 the taps give 1, 2 and 3: the first two play the blanket sound, the third sparkles
// and brings the pillows instead.
void C_Blanket::OnPointerDown() {
    if (!_activ) return;
    C_Arrows::f_DiectivArrow();
    _id += 1;
    ShowStage();
    if (_id != kLastStage) {
        C_SaundMananger::f_SaundLevelClick(kBlanketSound);
        return;
    }
    C_Particle::f_ActivParticle(transform().Position(), kSparkleZStep);
    if (c_bedMananger) c_bedMananger->ActivPillow();
    else Error("c_bedMananger is not set, so the pillows cannot be called");
    _activ = false;
}

// A stage that a list has no entry for keeps the previous picture or position; StartGame has
// already logged the short list.
void C_Blanket::ShowStage() {
    auto stage = static_cast<std::size_t>(_id);
    if (stage < ms_sprite.size()) {
        if (ms_spriteRenderer) ms_spriteRenderer->sprite = ms_sprite[stage];
        else Error("ms_spriteRenderer is not set");
    }
    if (stage < _pos.size()) transform().localPosition = _pos[stage];
}

void C_Blanket::Error(const std::string& what) const {
    engine::Log::Error("C_Blanket on " + gameObject().Path() + ": " + what);
}
