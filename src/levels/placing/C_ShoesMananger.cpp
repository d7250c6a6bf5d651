/*
 * Runs one round of the shoes level. StartGame refills the working lists from the configured ones,
 * sets the count to the number of shoes and deals both sets of places at random. Each placement
 * comes back through AddCount, and the one that brings the count to zero starts the sequence that
 * plays the win animation and then reports the level as won.
 */
#include "levels/placing/C_ShoesMananger.h"

#include <string>

#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_ShoesMananger);

namespace {

constexpr int kLivingRoom = 1;
constexpr int kShoesTile = 6;

}  // namespace

void C_ShoesMananger::Fields(engine::FieldList& f) {
    f("c_shoesMover", c_shoesMover);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_targetTransform", mh_targetTransform);
    f("mh_startTransform", mh_startTransform);
    f("l_target", l_target);
    f("l_startPos", l_startPos);
    f("_count", _count);
    f("_targetPos", _targetPos);
}

void C_ShoesMananger::StartGame() {
    // The deals below take entries out of these working lists, so each entry to the level refills
    // them; otherwise a new round would have only the last one's leftovers.
    l_target.clear();
    l_startPos.clear();
    l_target = _targetPos;
    l_startPos = mh_startTransform;
    _count = static_cast<int>(c_shoesMover.size());
    ShuffleStartPlaces();
    ShuffleTargets();
}

void C_ShoesMananger::ShuffleStartPlaces() {
    for (C_ShoesMover* shoe : c_shoesMover) {
        if (l_startPos.empty()) {
            engine::Log::Error("C_ShoesMananger on " + gameObject().Path() + ": fewer start places (mh_startTransform, " +
                               std::to_string(mh_startTransform.size()) + ") than shoes (" +
                               std::to_string(c_shoesMover.size()) + ")");
            return;
        }
        // The draw comes before the null check, so an unset shoe uses up a start place too.
        engine::GameObject* place = placing::TakeRandom(l_startPos);
        if (shoe) shoe->StartGame(place);
    }
}

void C_ShoesMananger::ShuffleTargets() {
    for (engine::GameObject* target : mh_targetTransform) {
        if (l_target.empty()) {
            engine::Log::Error("C_ShoesMananger on " + gameObject().Path() + ": fewer rack places (_targetPos, " +
                               std::to_string(_targetPos.size()) + ") than targets (" +
                               std::to_string(mh_targetTransform.size()) + ")");
            return;
        }
        engine::Vec3 place = placing::TakeRandom(l_target);
        if (target) target->transform.localPosition = place;
    }
}

void C_ShoesMananger::AddCount() {
    _count -= 1;
    // Only exact zero wins: three shoes give 2, 1, 0, and a further report would give -1 and start
    // nothing.
    if (_count == 0) DoneGame();
}

void C_ShoesMananger::DoneGame() { StartSequence("IEDone", IEDone()); }

engine::Sequence C_ShoesMananger::IEDone() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kLivingRoom, c_remuveHauseLevel, kShoesTile);
}
