#pragma once
// What the lid and the tools of the loft table level tell its manager. The manager derives
// from it, so the lid and the tools know no manager class and a scene reference to the
// manager's object fills their field.

class TableLoftReport {
public:
    virtual ~TableLoftReport() = default;
    virtual void ActivHand() = 0;    // the lid has opened: the hand brings the first tool
    virtual void DiactivHand() = 0;  // a tool has reached its place
    virtual void DoneGame() = 0;     // the lid has closed over the last tool
};
