#pragma once
// The pictures level: the pictures wait on a bench in a shuffled order, their targets are
// dealt over the strip's frames at random, and the strip brings one empty frame at a time into
// play. Each picture hung scrolls it on to the next; the last one wins the level.

#include <string>
#include <vector>

#include "levels/placing/C_PicturesMover.h"
#include "levels/placing/C_TragetPictures.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "shell/C_LevelManagerBase.h"

class C_Level;

class C_PicturesMananger : public LevelManager, public CountReport {
public:
    std::vector<C_PicturesMover*> c_picturesMover;
    C_TragetPictures* c_targetPictures = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;               // the level's house tile
    std::vector<engine::GameObject*> mh_pointStart;      // at least one per picture
    std::vector<engine::GameObject*> mh_targets;         // one per picture, named like it
    std::vector<engine::GameObject*> mh_targetTransform; // the strip's frames; the first N take targets
    std::vector<engine::GameObject*> l_pointPictures;
    std::vector<engine::GameObject*> l_targetTransform;
    int _count = 0;  // pictures still to hang

    C_PicturesMananger();  // Done is reachable by name, for the scene

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    void Done();
    engine::Sequence IEWin();

private:
    void DealStartPlaces();
    void DealTargets();
    C_TragetPictures* Strip() const;  // reported when missing
    void Error(const std::string& what) const;
};
