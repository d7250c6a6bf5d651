#pragma once
// The bed level: eight things lie on and around the bed and go into the basket that slides in
// from the screen edge. Once the things placed add up (by their _id) to exactly 3, the blanket
// waits for three taps that smooth it; its last stage brings the two pillows, and the level is
// won when all ten are in place and the basket has slid out again.

#include <optional>
#include <string>
#include <vector>

#include "levels/placing/C_BedObjMuver.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Blanket;
class C_Level;

class C_BedMananger : public LevelManager, public BedReport {
public:
    static constexpr std::size_t kMovers = 10;     // eight things, then the two pillows
    static constexpr std::size_t kFirstPillow = 8;
    static constexpr int kSumToArm = 3;            // of the placed things' _id values

    C_BorderAuto* c_borderAuto = nullptr;  // pins the basket's slide to the screen edge
    C_Blanket* c_blanket = nullptr;
    std::vector<C_BedObjMuver*> c_bedObjMuver;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    engine::GameObject* mh_basket = nullptr;
    engine::MotionCurve ac_basketMove;  // the basket's local x: 0 out, 1 in
    int _count = 0;                     // placements still missing
    int _countID = 0;                   // _id sum since the blanket was last armed

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount(int id) override;
    void ActivPillow();

    engine::Sequence IEStartGame();
    engine::Sequence IEWin();

private:
    std::optional<std::string> SceneError() const;
    void GrowIn(std::size_t from, std::size_t to);
    void SetBasketX(float step);
};
