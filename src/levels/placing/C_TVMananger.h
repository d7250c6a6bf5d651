#pragma once
// The TV level: the DVDs lie about at shuffled start places, two others already stand on the
// stand's shelf, and each loose one has its own place among the free shelf places, dealt anew
// on every entry. The last DVD shelved does not win yet: it arms the play button, whose press
// plays the film and then ends the level.

#include <string>
#include <vector>

#include "levels/placing/C_DVDMover.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "shell/C_LevelManagerBase.h"

class C_DVDButton;
class C_Level;

class C_TVMananger : public LevelManager, public TVReport {
public:
    std::vector<C_DVDMover*> c_DVDMover;
    C_DVDButton* c_dvdButton = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    std::vector<engine::GameObject*> mh_pointStart;
    engine::GameObject* mh_pointStart_0 = nullptr;  // the start place where a DVD rests with picture 1
    std::vector<engine::GameObject*> mh_pointTarget;  // the shelf places
    std::vector<engine::GameObject*> mh_dvdUsed;      // on the shelf from the start
    std::vector<engine::GameObject*> mh_target;       // what the DVDs are dropped on
    std::vector<engine::GameObject*> l_pointStart;
    std::vector<engine::GameObject*> l_pointTarget;
    int _count = 0;  // DVDs still to be shelved

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void Count() override;
    void DoneGame();
    engine::Sequence IEDone();

private:
    void DealStartPlaces();
    void StandUsedDVDs();
    void DealTargets();
    template <class T>
    void ReportUnset(const std::vector<T*>& list, const char* field) const;
    void Error(const std::string& what) const;
};
