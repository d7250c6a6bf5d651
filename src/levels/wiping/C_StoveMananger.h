#pragma once
// The stove level: ten kitchen things stand about at start places shuffled on every entry,
// the last one always at the last place, and each goes onto the stove or its shelf. After the
// tenth, two pots roll in on their carriers and go onto the hob too; the second pot wins.

#include <cstddef>
#include <string_view>
#include <vector>

#include "levels/placing/PlacingReports.h"
#include "levels/wiping/C_Dishes_2.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_Level;

class C_StoveMananger : public LevelManager, public CountReport {
public:
    static constexpr std::size_t kPots = 2;

    std::vector<C_Dishes_2*> c_dishes;
    std::vector<C_Dishes_2*> c_dishesPots;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    std::vector<engine::GameObject*> mh_point;       // the dishes' start places
    std::vector<engine::GameObject*> mh_potsParent;  // each pot's place on its carrier
    std::vector<engine::GameObject*> mh_pots;        // the carriers
    std::vector<engine::MotionCurve> ac_potsSatrt;   // each carrier's local x as it rolls in
    std::vector<engine::GameObject*> l_point;
    int _count = 0;  // placements still expected: the dishes, then below 0 the pots

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    engine::Sequence IEPotsStart();
    engine::Sequence IEWin();

private:
    void DealStartPlaces();
    bool HasPotParts(std::size_t k) const;  // the pot and its place on the carrier
    bool HasCarrier(std::size_t k) const;   // the carrier and its curve
    void ReportMissingPotParts(std::size_t k) const;
    void Missing(std::string_view what) const;
};
