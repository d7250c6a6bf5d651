/*
 * Wears a table stain away through its alpha, starting from a randomly picked picture when there
 * are any to pick from.
 */
#include "levels/wiping/C_MudKithen.h"

#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "services/AdsManager.h"

TIDY_COMPONENT(C_MudKithen);

namespace {

constexpr float kClear = 0.2f;
constexpr float kWearPerRub = 0.02f;  // in single precision the 41st rub finishes it

}  // namespace

void C_MudKithen::StartGame() {
    if (mh_SpriteRenderer && !ms_sprite.empty())
        mh_SpriteRenderer->sprite = ms_sprite[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ms_sprite.size())))];
    _color = engine::Color::White();
    Paint(mh_SpriteRenderer, _color, "mh_SpriteRenderer");
}

void C_MudKithen::Used() {
    _color.a -= kWearPerRub;
    Paint(mh_SpriteRenderer, _color, "mh_SpriteRenderer");
    // Tested after wearing, so the rub that crosses the limit also finishes the stain: the 40th
    // leaves it a hair above 0.2, the 41st at about 0.18.
    if (_color.a >= kClear) return;
    Sparkle();
    if (c_tableKithenMananger) c_tableKithenMananger->AddCount(_id);
    else Missing("c_tableKithenMananger");
    SwitchOff();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstialInGame();
}
