/*
 * Fades a full-screen sprite in or out by stepping its alpha once a frame, and switches the cover
 * object on or off. The static operations work on the instance that f_Init registered, and only
 * log an error when there is none. C_StartAndEndHause awaits the fade in before it loads a scene,
 * so that the change happens behind an opaque cover.
 */
#include "shell/C_Preloader.h"

#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_Preloader);

namespace {

// A full fade from 0 to 1 takes about 1.8 s (1 / 0.55); one that starts at alpha 0.5 takes about
// 0.9 s.
constexpr float kFadePerSecond = 0.55f;

// The instance and the field an operation needs, or nullptr after one error naming them.
C_Preloader* Instance(std::string_view operation) {
    if (!C_Preloader::mc_this)
        engine::Log::Error("C_Preloader." + std::string(operation) + ": there is no cover (f_Init has not run)");
    return C_Preloader::mc_this;
}

template <class T>
T* Needed(const C_Preloader& p, T* value, std::string_view field, std::string_view operation) {
    if (!value)
        engine::Log::Error("C_Preloader." + std::string(operation) + ": " + p.gameObject().Path() + " has no " +
                           std::string(field));
    return value;
}

engine::SpriteRenderer* CoverSprite(const C_Preloader& p, std::string_view operation) {
    return Needed(p, p.mh_preloaderSpriteRenderer, "mh_preloaderSpriteRenderer", operation);
}

}  // namespace

// The first instance to register stays until it is destroyed; a later one is ignored.
void C_Preloader::f_Init() {
    if (!mc_this) mc_this = this;
}

void C_Preloader::f_OnOffPreloader(bool _activ) {
    C_Preloader* p = Instance("f_OnOffPreloader");
    if (!p) return;
    if (engine::GameObject* cover = Needed(*p, p->mh_preloader, "mh_preloader", "f_OnOffPreloader"))
        cover->SetActive(_activ);
}

// The alpha is not clamped: the fade ends at the first frame that finds it at 1 or above.
engine::Sequence C_Preloader::IEActivPreloader() {
    C_Preloader* owner = Instance("IEActivPreloader");
    if (!owner) co_return;
    if (engine::GameObject* cover = Needed(*owner, owner->mh_preloader, "mh_preloader", "IEActivPreloader"))
        cover->SetActive(true);
    engine::SpriteRenderer* sprite = CoverSprite(*owner, "IEActivPreloader");
    if (!sprite) co_return;
    // The fade starts from the sprite's present alpha, so a cover that is already opaque ends it
    // at once.
    engine::Color color = sprite->color;
    // The owner is tested again after each frame's wait, before the sprite is written, as both may
    // have gone with their scene.
    while (color.a < 1.0f && mc_this == owner) {
        color.a += engine::Time::DeltaTime() * kFadePerSecond;
        sprite->color = color;
        co_await engine::NextFrame{};
    }
}

// Leaves the cover switched on: the caller decides whether it goes.
engine::Sequence C_Preloader::IEDiactivPreloader() {
    C_Preloader* owner = Instance("IEDiactivPreloader");
    if (!owner) co_return;
    engine::SpriteRenderer* sprite = CoverSprite(*owner, "IEDiactivPreloader");
    if (!sprite) co_return;
    engine::Color color = sprite->color;
    while (color.a > 0.0f && mc_this == owner) {
        color.a -= engine::Time::DeltaTime() * kFadePerSecond;
        sprite->color = color;
        co_await engine::NextFrame{};
    }
}

void C_Preloader::OnDestroy() {
    if (mc_this == this) mc_this = nullptr;
}
