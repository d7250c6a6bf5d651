/*
 * Runs the dishes level as a chain of callbacks and sequences. ActivDishes_0 picks a plate,
 * ActivCrane offers the tap, ActivWater starts a fade for each bubble laid, and AddCount stops the
 * water when the last one has reported. IEClear then drops the plate from l_dishes_0 and raises
 * the arm; IEDiactivArm lowers it and returns to ActivDishes_0, which goes on to IENextLevel once
 * _countDishes_0 is zero. _idDishes_0 is an index into l_dishes_0, so it holds only from the pick
 * to the erase.
 */
#include "levels/wiping/C_DishesMananger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "levels/wiping/C_Buble.h"
#include "levels/wiping/C_Dishes_0.h"
#include "levels/wiping/C_DishesPanel.h"
#include "levels/wiping/C_Krane.h"
#include "levels/wiping/C_WispMover.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "services/AdsManager.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Particle.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_ReturnButton.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_DishesMananger);

namespace {

constexpr int kKitchen = 0;
constexpr int kDishesTile = 0;
constexpr int kDishesClear = 2;  // level click sound
constexpr int kWater = 1;        // long sound
constexpr float kArmDown = -1.5f;
constexpr float kArmSpeed = 1;
constexpr float kShineSpeed = 0.7f;
constexpr float kWaterFramesPerSecond = 8;
constexpr float kCurtainSpeed = 0.5f;
constexpr int kWash = 0;
constexpr int kPlace = 1;

}  // namespace

void C_DishesMananger::Fields(engine::FieldList& f) {
    f("c_wispMover", c_wispMover);
    f("c_dishes_0", c_dishes_0);
    f("c_buble", c_buble);
    f("c_krane", c_krane);
    f("c_panelBorder", c_panelBorder);
    f("c_dishesPanel", c_dishesPanel);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_dishesLevel", mh_dishesLevel);
    f("mh_particleClear", mh_particleClear);
    f("mh_preloader", mh_preloader);
    f("mh_arm", mh_arm);
    f("mh_preloaderSpriteRenderer", mh_preloaderSpriteRenderer);
    f("mh_waterSpriteRenderer", mh_waterSpriteRenderer);
    f("ms_waterSprite_0", ms_waterSprite_0);
    f("ms_waterSprite_1", ms_waterSprite_1);
    f("ac_armMuve", ac_armMuve);
    f("l_dishes_0", l_dishes_0);
    f("_idDishes_0", _idDishes_0);
    f("_countDishes_0", _countDishes_0);
    f("_countBuble", _countBuble);
}

// ---- the level's start ----

void C_DishesMananger::StartGame() {
    // A replay can start in the middle of a rinse, an arm move or the curtain; any of these left
    // running would go on changing the counts and stages set below.
    StopAllSequences();
    StopWaterSound();
    _countDishes_0 = kPlates;
    _countBuble = 0;
    Show(kWash, true, "mh_dishesLevel[0]");
    Show(kPlace, false, "mh_dishesLevel[1]");
    if (mh_particleClear) mh_particleClear->SetActive(false);
    else Missing("mh_particleClear");
    if (mh_preloader) mh_preloader->SetActive(false);
    else Missing("mh_preloader");
    NoWater();
    if (mh_arm) mh_arm->transform.localPosition.y = kArmDown;
    else Missing("mh_arm");
    if (c_krane) c_krane->StartGame();
    else Missing("c_krane");
    if (c_wispMover) c_wispMover->ActivGame();
    else Missing("c_wispMover");
    CheckPool();
    // Dealing sets _countDishes_0 and fills l_dishes_0, which ActivDishes_0 reads at once, so it
    // has to come first.
    DealPlates();
    ActivDishes_0();
}

// Every plate set up; then five left out at random, so four of nine are washed. A scene with
// fewer plates still plays what it has.
void C_DishesMananger::DealPlates() {
    l_dishes_0.clear();
    for (C_Dishes_0* plate : c_dishes_0) {
        if (!plate) {
            Error("c_dishes_0 has an entry that is not set");
            continue;
        }
        plate->StartGame();
        l_dishes_0.push_back(plate);
    }
    if (static_cast<int>(c_dishes_0.size()) < kScenePlates)
        Error("c_dishes_0 holds " + std::to_string(c_dishes_0.size()) + " plates, at least " +
              std::to_string(kScenePlates) + " are needed");
    // Nine plates lose five and leave four; six lose two, as the size check stops at four; three
    // lose none and the count below becomes 3.
    for (int i = 0; i < kDealtOut && static_cast<int>(l_dishes_0.size()) > kPlates; ++i) placing::TakeRandom(l_dishes_0);
    _countDishes_0 = std::min(kPlates, static_cast<int>(l_dishes_0.size()));
}

// The rinse waits for every laid bubble to call back, so the manager's list must be the
// sponge's own pool, and the sponge needs 20 of them to finish a plate.
void C_DishesMananger::CheckPool() const {
    if (c_wispMover && c_buble != c_wispMover->c_buble)
        Error("c_buble is not the sponge's pool (c_wispMover's c_buble): the rinse would wait for bubbles never laid");
    if (c_buble.size() < static_cast<std::size_t>(kPoolNeeded))
        Error("c_buble holds " + std::to_string(c_buble.size()) + " bubbles, the sponge needs " +
              std::to_string(kPoolNeeded) + " to finish a plate");
}

// ---- washing ----

void C_DishesMananger::ActivDishes_0() {
    // Zero also covers a play where no plate could be dealt: the level then goes straight to the
    // placing stage.
    if (_countDishes_0 == 0) {
        StartSequence("IENextLevel", IENextLevel());
        return;
    }
    if (_countDishes_0 < 0) return;
    if (l_dishes_0.empty()) {
        Error("no plate is left to wash");
        return;
    }
    // The index stays valid only while l_dishes_0 is unchanged, so the plate must not be removed
    // before IEClear is finished with it.
    _idDishes_0 = engine::Random::Range(0, static_cast<int>(l_dishes_0.size()));
    l_dishes_0[static_cast<std::size_t>(_idDishes_0)]->ActivGame();
    if (c_wispMover) c_wispMover->Reloadet();
}

// The sponge rests from here on: taken again on its way home, its next let-go would offer the
// tap and ask for an in-game ad a second time.
void C_DishesMananger::ActivCrane() {
    if (c_krane) c_krane->ActivKrane();
    else Missing("c_krane");
    if (c_wispMover) c_wispMover->_activ = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstialInGame();
}

void C_DishesMananger::ActivWater() {
    C_SaundMananger::f_SaundLevelLong(kWater, 1);
    _waterRunning = true;
    if (C_Dishes_0* plate = Current()) plate->Used();
    int laid = c_wispMover ? std::min(c_wispMover->_count, static_cast<int>(c_buble.size())) : 0;
    // Empty entries are left out, as they can never report: 20 laid with one entry unset gives 19.
    // The full count has to stand before the first fade starts, or early reports would be lost
    // from it.
    _countBuble = static_cast<int>(std::count_if(c_buble.begin(), c_buble.begin() + std::max(laid, 0),
                                                 [](const C_Buble* b) { return b != nullptr; }));
    for (int i = 0; i < laid; ++i)
        if (C_Buble* bubble = c_buble[static_cast<std::size_t>(i)]) bubble->ClearBuble();
    ReloadedWater();
}

void C_DishesMananger::ReloadedWater() {
    if (ms_waterSprite_0.empty()) Error("ms_waterSprite_0 has no pictures: the water cannot be seen");
    if (ms_waterSprite_1.size() < ms_waterSprite_0.size())
        Error("ms_waterSprite_1 has fewer pictures than ms_waterSprite_0");
    StartSequence("IEActivWater", IEActivWater());
}

// The test is for exactly zero, so a surplus report takes the count to -1 and does not stop the
// water a second time.
void C_DishesMananger::AddCount() {
    _countBuble -= 1;
    if (_countBuble == 0) StopWater();
}

void C_DishesMananger::StopWater() {
    // The animation stops before the layers are emptied, or its next frame would draw the water
    // again.
    StopSequence("IEActivWater");
    C_SaundMananger::f_SaundLongDone();
    // Lowering the flag tells StopWaterSound that the long sound is already stopped.
    _waterRunning = false;
    NoWater();
    if (c_krane) c_krane->DiactivCrane();
    C_SaundMananger::f_SaundLevelClick(kDishesClear);
    if (mh_particleClear) mh_particleClear->SetActive(true);
    StartSequence("IEClear", IEClear());
}

// Frames at eight a second, over and over until the water is stopped.
engine::Sequence C_DishesMananger::IEActivWater() {
    const std::size_t frames = ms_waterSprite_0.size();
    for (;;) {
        // With 4 pictures last is 3, so a pass takes 3 / 8 = 0.375 s and the fourth shows only on
        // the frame that ends it. The cap at last keeps a long frame from running past the list.
        // One picture gives 0 and none gives -1, and both take the still branch.
        float last = static_cast<float>(frames) - 1;
        if (last <= 0) {  // nothing to animate
            ShowWater(0);
            // The wait matters here too: without it this endless loop would never hand the frame
            // back.
            co_await engine::NextFrame{};
            continue;
        }
        for (float step = 0; step < last;) {
            step += engine::Time::DeltaTime() * kWaterFramesPerSecond;
            ShowWater(static_cast<std::size_t>(std::min(std::floor(step), last)));
            co_await engine::NextFrame{};
        }
    }
}

engine::Sequence C_DishesMananger::IEClear() {
    // The empty callback makes this a plain wait while the shine is seen.
    co_await placing::StepUp(kShineSpeed, [](float) {});
    if (mh_particleClear) mh_particleClear->SetActive(false);
    if (C_Dishes_0* plate = Current()) {
        // The plate is marked before it is erased, since afterwards _idDishes_0 leads to another
        // plate or past the end.
        plate->_clear = true;
        l_dishes_0.erase(l_dishes_0.begin() + _idDishes_0);
    }
    _countDishes_0 -= 1;
    ActivArm();
}

void C_DishesMananger::ActivArm() { StartSequence("IEActivArm", IEActivArm()); }

void C_DishesMananger::DiactivArm() { StartSequence("IEDiactivArm", IEDiactivArm()); }

engine::Sequence C_DishesMananger::IEActivArm() {
    co_await placing::StepUp(kArmSpeed, [this](float step) { SetArm(step); });
}

engine::Sequence C_DishesMananger::IEDiactivArm() {
    co_await placing::StepDown(kArmSpeed, [this](float step) { SetArm(step); });
    // The next plate, or the curtain after the last one, waits until the arm is fully down.
    ActivDishes_0();
}

// ---- the stage change ----

engine::Sequence C_DishesMananger::IENextLevel() {
    C_Particle::f_NextLevel();
    if (mh_preloader) mh_preloader->SetActive(true);
    if (!mh_preloaderSpriteRenderer) Missing("mh_preloaderSpriteRenderer");
    float alpha = 0;
    Curtain(alpha);
    // At 0.5 a second the screen takes about 2 s to turn black, and the same to clear.
    while (alpha < 1) {
        alpha += kCurtainSpeed * engine::Time::DeltaTime();
        Curtain(alpha);
        co_await engine::NextFrame{};
    }
    // The stages change places only once alpha has reached 1, and the panel is filled before it
    // falls, so none of this is seen.
    Show(kWash, false, "mh_dishesLevel[0]");
    Show(kPlace, true, "mh_dishesLevel[1]");
    if (c_dishesPanel) c_dishesPanel->StartGame();
    else Missing("c_dishesPanel");
    if (c_panelBorder) c_panelBorder->StartGame();
    else Missing("c_panelBorder");
    C_Particle::f_DoneWork();
    while (alpha > 0) {
        alpha -= kCurtainSpeed * engine::Time::DeltaTime();
        Curtain(alpha);
        co_await engine::NextFrame{};
    }
    if (mh_preloader) mh_preloader->SetActive(false);
}

// ---- the win ----

void C_DishesMananger::Win() {
    C_ReturnButton::f_DiactivButton();
    StartSequence("IEWin", IEWin());
}

engine::Sequence C_DishesMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kKitchen, c_remuveHauseLevel, kDishesTile);
}

// Left while the water runs, the looping water would go on playing in the house.
void C_DishesMananger::OnDisable() { StopWaterSound(); }

void C_DishesMananger::StopWaterSound() {
    // The flag guards a long sound that someone else may have started: with no water running here,
    // nothing is stopped.
    if (!_waterRunning) return;
    _waterRunning = false;
    if (C_SaundMananger::mc_this) C_SaundMananger::f_SaundLongDone();
}

// ---- helpers ----

C_Dishes_0* C_DishesMananger::Current() const {
    // IEClear erases at this index, so it depends on null for one that is out of range; begin()
    // plus such an index would be undefined behaviour.
    if (_idDishes_0 < 0 || _idDishes_0 >= static_cast<int>(l_dishes_0.size())) {
        Error("the current plate (" + std::to_string(_idDishes_0) + ") is not in l_dishes_0");
        return nullptr;
    }
    return l_dishes_0[static_cast<std::size_t>(_idDishes_0)];
}

void C_DishesMananger::Show(std::size_t stage, bool on, const char* what) {
    if (stage < mh_dishesLevel.size() && mh_dishesLevel[stage]) mh_dishesLevel[stage]->SetActive(on);
    else Missing(what);
}

void C_DishesMananger::SetArm(float step) {
    if (mh_arm) mh_arm->transform.localPosition.y = ac_armMuve.Evaluate(step);
}

void C_DishesMananger::ShowWater(std::size_t frame) {
    // A shorter layer holds its last picture: with 3 pictures, frame 3 shows picture 2. The empty
    // test comes first because size() - 1 would wrap round on an empty list.
    auto show = [&](std::size_t layer, const std::vector<engine::SpriteRef>& frames) {
        if (layer >= mh_waterSpriteRenderer.size() || !mh_waterSpriteRenderer[layer]) return;
        mh_waterSpriteRenderer[layer]->sprite = frames.empty() ? nullptr : frames[std::min(frame, frames.size() - 1)];
    };
    show(0, ms_waterSprite_0);
    show(1, ms_waterSprite_1);
}

void C_DishesMananger::NoWater() {
    if (mh_waterSpriteRenderer.size() < 2) Missing("mh_waterSpriteRenderer (two layers)");
    for (engine::SpriteRenderer* layer : mh_waterSpriteRenderer)
        if (layer) layer->sprite = nullptr;
}

void C_DishesMananger::Curtain(float alpha) {
    if (mh_preloaderSpriteRenderer) mh_preloaderSpriteRenderer->color = {0, 0, 0, alpha};
}

void C_DishesMananger::Missing(const std::string& field) const { Error(field + " is not set"); }

void C_DishesMananger::Error(const std::string& what) const {
    engine::Log::Error("C_DishesMananger on " + gameObject().Path() + ": " + what);
}
