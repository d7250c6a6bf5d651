#pragma once
// What a mover tells its level's manager when its placement flight ends. Each level manager
// derives from the one its movers reach it through, so the movers know no manager class and a
// scene reference to the manager's object fills the mover's field. They are interfaces, not
// components: a manager is already a component (the game flow's LevelManager).

#include "platform/engine/Object.h"

class C_BookMover;
class C_ClothesMover;
class C_ProductMove;
class C_ShelfObjMuver;

class FridgeReport {
public:
    virtual ~FridgeReport() = default;
    virtual void NextProduct(engine::GameObject* pos, C_ProductMove* product) = 0;
};

class BookReport {
public:
    virtual ~BookReport() = default;
    virtual void NextBook(engine::GameObject* pos, C_BookMover* book) = 0;
};

class CupboardReport {
public:
    virtual ~CupboardReport() = default;
    virtual void NextProduct(engine::GameObject* pos, C_ClothesMover* product) = 0;
    virtual void NextTarget() = 0;
};

class ShelfReport {
public:
    virtual ~ShelfReport() = default;
    virtual void NextProduct(engine::GameObject* pos, C_ShelfObjMuver* product) = 0;
};

// Shoes, sofa, table cabinet, trash and pictures count placements the same way.
class CountReport {
public:
    virtual ~CountReport() = default;
    virtual void AddCount() = 0;
};

class TVReport {
public:
    virtual ~TVReport() = default;
    virtual void Count() = 0;
};

class BedReport {
public:
    virtual ~BedReport() = default;
    virtual void AddCount(int id) = 0;
};
