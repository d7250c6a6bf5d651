/*
 * Plays a level in two rounds on one counter. StartGame deals the dishes their places and sets
 * _count to their number, and AddCount lowers it by one per placement. At zero the carriers roll
 * the pots in, and at minus kPots the win sequence starts. The pots are started only after their
 * carriers have stopped.
 */
#include "levels/wiping/C_StoveMananger.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_StoveMananger);

namespace {

constexpr int kKitchen = 0;
constexpr int kStoveTile = 2;
constexpr int kPotsSound = 10;
constexpr int kMoveSound = 23;
constexpr float kCarrierOut = 2.5f;  // local x beyond the screen's right edge
constexpr float kCarrierSpeed = 1.5f;

}  // namespace

void C_StoveMananger::Fields(engine::FieldList& f) {
    f("c_dishes", c_dishes);
    f("c_dishesPots", c_dishesPots);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_point", mh_point);
    f("mh_potsParent", mh_potsParent);
    f("mh_pots", mh_pots);
    f("ac_potsSatrt", ac_potsSatrt);
    f("l_point", l_point);
    f("_count", _count);
}

void C_StoveMananger::StartGame() {
    // Both sequences are stopped before the reset, so one left over from an earlier visit cannot
    // move the carriers or return a win during the new round.
    StopSequence("IEPotsStart");
    StopSequence("IEWin");
    DealStartPlaces();
    _count = static_cast<int>(c_dishes.size());
    for (std::size_t k = 0; k < kPots; ++k) {
        ReportMissingPotParts(k);
        if (k < mh_pots.size() && mh_pots[k]) mh_pots[k]->transform.localPosition.x = kCarrierOut;
        // The pots of an earlier visit may still stand on the hob: back onto the carriers,
        // unseen until the carriers have rolled in.
        if (HasPotParts(k)) c_dishesPots[k]->PutAway(mh_potsParent[k]);
    }
}

void C_StoveMananger::DealStartPlaces() {
    l_point.clear();
    if (c_dishes.empty()) return;
    // c_dishes is not empty here, so passing this check also means mh_point has an entry, which
    // end() - 1 and back() below rely on.
    if (mh_point.size() < c_dishes.size()) {
        engine::Log::Error("C_StoveMananger on " + gameObject().Path() + ": fewer start places (mh_point, " +
                           std::to_string(mh_point.size()) + ") than dishes (c_dishes, " +
                           std::to_string(c_dishes.size()) + "); the last dish needs the last place");
        return;
    }
    // The last place is kept out of the draw because the last dish takes it. With ten dishes and
    // ten places, the first nine dishes draw from nine places.
    l_point.assign(mh_point.begin(), mh_point.end() - 1);
    for (std::size_t i = 0; i + 1 < c_dishes.size(); ++i) {
        engine::GameObject* place = placing::TakeRandom(l_point);
        if (c_dishes[i]) c_dishes[i]->StartGame(place);
    }
    if (c_dishes.back()) c_dishes.back()->StartGame(mh_point.back());
}

bool C_StoveMananger::HasPotParts(std::size_t k) const {
    return k < c_dishesPots.size() && c_dishesPots[k] && k < mh_potsParent.size() && mh_potsParent[k];
}

// Only the carrier needs a null check, since the curves are held by value; the size check is
// enough for them.
bool C_StoveMananger::HasCarrier(std::size_t k) const {
    return k < mh_pots.size() && mh_pots[k] && k < ac_potsSatrt.size();
}

// Checks the four parts one by one, so the log names each gap of pot k. It only reports: the
// callers skip what is absent through HasPotParts and HasCarrier.
void C_StoveMananger::ReportMissingPotParts(std::size_t k) const {
    auto need = [&](bool present, const char* field) {
        if (!present) Missing(std::string(field) + "[" + std::to_string(k) + "]");
    };
    need(k < c_dishesPots.size() && c_dishesPots[k], "c_dishesPots");
    need(k < mh_potsParent.size() && mh_potsParent[k], "mh_potsParent");
    need(k < mh_pots.size() && mh_pots[k], "mh_pots");
    need(k < ac_potsSatrt.size(), "ac_potsSatrt");
}

void C_StoveMananger::AddCount() {
    // With ten dishes the tenth placement brings 10 down to 0 and calls the pots; the pots then
    // give -1 and -2, and -2 wins. The pot sound plays for both pots, the winning one included.
    _count -= 1;
    if (_count == 0) StartSequence("IEPotsStart", IEPotsStart());
    if (_count == -static_cast<int>(kPots)) StartSequence("IEWin", IEWin());
    if (_count < 0) C_SaundMananger::f_SaundLevelClick(kPotsSound);
}

engine::Sequence C_StoveMananger::IEPotsStart() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    co_await placing::StepUp(kCarrierSpeed, [this](float step) {
        for (std::size_t k = 0; k < kPots; ++k)
            if (HasCarrier(k)) mh_pots[k]->transform.localPosition.x = ac_potsSatrt[k].Evaluate(step);
    });
    // Starting the pots after the co_await keeps them out of play until the carriers have reached
    // the end of their curves.
    for (std::size_t k = 0; k < kPots; ++k)
        if (HasPotParts(k)) c_dishesPots[k]->StartGame(mh_potsParent[k]);
}

engine::Sequence C_StoveMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kKitchen, c_remuveHauseLevel, kStoveTile);
}

void C_StoveMananger::Missing(std::string_view what) const {
    engine::Log::Error("C_StoveMananger on " + gameObject().Path() + ": " + std::string(what) + " is not set");
}
