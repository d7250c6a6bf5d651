#pragma once
// What the rubbing tools and the dirt tell their level's manager. Each wiping manager derives
// from the one its tools and dirt reach it through, so they know no manager class, and a scene
// reference to the manager's object fills their fields.

class DishesReport {
public:
    virtual ~DishesReport() = default;
    virtual void ActivCrane() = 0;  // the dish sponge was let go after enough scrubbing
    virtual void AddCount() = 0;    // a soap bubble has faded out under the water
};

// The window and the mirror.
class GlassReport {
public:
    virtual ~GlassReport() = default;
    virtual void ActivReg() = 0;  // the foam sponge has left after enough foam
    virtual void AddCount() = 0;  // a foam bubble was wiped away
};

// The loft and the bedroom floor count finished pieces of dirt.
class PieceReport {
public:
    virtual ~PieceReport() = default;
    virtual void AddCount() = 0;
};

// The kitchen table counts the dishes put on the salver and then the stains wiped off, both
// through one AddCount(id).
class StainReport {
public:
    virtual ~StainReport() = default;
    virtual void AddCount(int id) = 0;  // a table stain was wiped off
};

class SalverReport {
public:
    virtual ~SalverReport() = default;
    virtual void AddCount(int id) = 0;  // a table dish has landed on the salver
};
