/*
 * Runs one round of the cabinet table level. StartGame refills the working list of start places,
 * counts the things and gives each set one a random place. Their reports arrive at AddCount, and
 * the last starts IEDone, which waits for the win animation before reporting the win.
 */
#include "levels/placing/C_TableCabinetMananger.h"

#include <string>

#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_TableCabinetMananger);

namespace {

constexpr int kCabinet = 2;
constexpr int kTableCabinetTile = 10;

}  // namespace

void C_TableCabinetMananger::Fields(engine::FieldList& f) {
    f("c_tableObj", c_tableObj);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_startTransform", mh_startTransform);
    f("l_startPos", l_startPos);
    f("_count", _count);
}

void C_TableCabinetMananger::StartGame() {
    // A win sequence still waiting from the last visit would otherwise report a win in the new
    // round.
    StopSequence("IEDone");
    l_startPos.clear();
    l_startPos = mh_startTransform;
    _count = static_cast<int>(c_tableObj.size());
    ShuffleStartPlaces();
}

void C_TableCabinetMananger::ShuffleStartPlaces() {
    for (C_TableObjMover* thing : c_tableObj) {
        // Checked before each draw: with three things and two places, two are started, the
        // shortage is logged once and the third stays as it was.
        if (l_startPos.empty()) {
            engine::Log::Error("C_TableCabinetMananger on " + gameObject().Path() +
                               ": fewer start places (mh_startTransform, " + std::to_string(mh_startTransform.size()) +
                               ") than things (c_tableObj, " + std::to_string(c_tableObj.size()) + ")");
            return;
        }
        engine::GameObject* place = placing::TakeRandom(l_startPos);
        if (thing) thing->StartGame(place);
    }
}

void C_TableCabinetMananger::AddCount() {
    _count -= 1;
    if (_count == 0) DoneGame();
}

void C_TableCabinetMananger::DoneGame() { StartSequence("IEDone", IEDone()); }

engine::Sequence C_TableCabinetMananger::IEDone() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kCabinet, c_remuveHauseLevel, kTableCabinetTile);
}
