#pragma once
// Where the shoes report a placement: it hands the count on to the level's manager. The
// manager is the game flow's LevelManager, and a component has one Component base, so the
// report the shoes hold sits beside it on the same object.

#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"

class C_ShoesMananger;

class C_ShoesCounter : public CountReport {
public:
    C_ShoesMananger* c_shoesMananger = nullptr;

    void Fields(engine::FieldList& f) override;

    void AddCount() override;
};
