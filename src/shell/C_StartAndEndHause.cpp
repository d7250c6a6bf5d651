/*
 * Moves the house along one curve, forwards for the intro and backwards for the finale. f_Init
 * lowers the house, hides the characters and starts the rise, which ends by choosing the
 * hauseStart level. f_DoneGame hides the characters again and starts the sinking, which ends with
 * the preloader's fade and the loading of scene 0. Each movement advances once a frame, whether or
 * not there is a house to move.
 */
#include "shell/C_StartAndEndHause.h"

#include <cstddef>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Particle.h"
#include "shell/C_Preloader.h"
#include "shell/C_SaundMananger.h"

namespace {
constexpr float kMoveSpeed = 0.15f;    // a rise or a sinking takes about 6.7 s
constexpr float kBirdsongBelow = -8;   // the birds sing only while the house is this low
constexpr int kBirdsong = 10;
constexpr float kBirdsongVolume = 0.4f;
}  // namespace

void C_StartAndEndHause::f_Init() {
    if (!mc_this) mc_this = this;
    PlaceHouse(-10);
    f_OnOffPlayers(false);
    StartSequence("IEStartGame", IEStartGame());
}

void C_StartAndEndHause::f_OnOffPlayers(bool _activ) {
    for (std::size_t i = 0; i < mh_players.size(); ++i) {
        if (mh_players[i]) mh_players[i]->SetActive(_activ);
        else engine::Log::Error("C_StartAndEndHause.f_OnOffPlayers: " + gameObject().Path() + ": mh_players[" +
                                std::to_string(i) + "] is not set");
    }
}

void C_StartAndEndHause::f_DoneGame() {
    PlaceHouse(0);
    f_OnOffPlayers(false);
    StartSequence("IEDoneGame", IEDoneGame());
}

engine::Sequence C_StartAndEndHause::IEStartGame() {
    C_SaundMananger::f_SaundLevelLong(kBirdsong, kBirdsongVolume);
    float step = 0;
    while (step < 1) {
        step += engine::Time::DeltaTime() * kMoveSpeed;
        // Tests the height set in the frame before. The call repeats in each frame that finds the
        // house above -8, and does nothing once the source is silent.
        if (mh_hause && mh_hause->transform.localPosition.y > kBirdsongBelow) C_SaundMananger::f_SaundLongDone();
        PlaceHouse(ac_MuveHause.Evaluate(step));
        co_await engine::NextFrame{};
    }
    C_GameMananger::f_ChoiseLevel(E_Level::hauseStart);
}

engine::Sequence C_StartAndEndHause::IEDoneGame() {
    C_Particle::f_NextLevel();
    float step = 1;
    while (step > 0) {
        step -= engine::Time::DeltaTime() * kMoveSpeed;
        PlaceHouse(ac_MuveHause.Evaluate(step));
        co_await engine::NextFrame{};
    }
    C_Particle::f_NextLevel();
    // The scene is loaded only after the awaited fade has ended.
    co_await C_Preloader::IEActivPreloader();
    engine::SceneManager::LoadScene(0);
}

// Without the house the movements still run their time, so the game goes on past them.
void C_StartAndEndHause::PlaceHouse(float y) {
    if (!mh_hause) {
        if (!reportedNoHouse_)
            engine::Log::Error("C_StartAndEndHause: " + gameObject().Path() + ": mh_hause is not set");
        // PlaceHouse runs in every frame of a movement, so the missing house is logged once only.
        reportedNoHouse_ = true;
        return;
    }
    mh_hause->transform.localPosition = {0, y, 0};
}

void C_StartAndEndHause::OnDestroy() {
    if (mc_this == this) mc_this = nullptr;
}

TIDY_COMPONENT(C_StartAndEndHause);
