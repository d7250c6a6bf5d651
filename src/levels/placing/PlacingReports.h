#pragma once
// What a mover tells its level's manager when its placement flight ends. Each level manager
// derives from the one its movers reach it through, so the movers know no manager class and a
// scene reference to the manager's component fills the mover's field.

#include "platform/engine/Object.h"

class C_BookMover;
class C_ClothesMover;
class C_ProductMove;
class C_ShelfObjMuver;

// Not a component: the fridge's manager is also the game flow's LevelManager, and one object
// has one Component base. The products hold the manager's component and ask it for this.
class FridgeReport {
public:
    virtual ~FridgeReport() = default;
    virtual void NextProduct(engine::GameObject* pos, C_ProductMove* product) = 0;
};

class BookReport : public engine::Component {
public:
    virtual void NextBook(engine::GameObject* pos, C_BookMover* book) = 0;
};

class CupboardReport : public engine::Component {
public:
    virtual void NextProduct(engine::GameObject* pos, C_ClothesMover* product) = 0;
    virtual void NextTarget() = 0;
};

class ShelfReport : public engine::Component {
public:
    virtual void NextProduct(engine::GameObject* pos, C_ShelfObjMuver* product) = 0;
};

// Shoes, sofa, table cabinet, trash and pictures count placements the same way.
class CountReport : public engine::Component {
public:
    virtual void AddCount() = 0;
};

class TVReport : public engine::Component {
public:
    virtual void Count() = 0;
};

class BedReport : public engine::Component {
public:
    virtual void AddCount(int id) = 0;
};
