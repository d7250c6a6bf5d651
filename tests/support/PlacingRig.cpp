/*
 * Holds the fake reports that read a mover's name, which needs the mover classes included here,
 * and registers the fakes so that scene JSON can create them.
 */
#include "support/PlacingRig.h"

#include "levels/placing/C_BookMover.h"
#include "levels/placing/C_ClothesMover.h"
#include "levels/placing/C_ProductMove.h"
#include "levels/placing/C_ShelfObjMuver.h"

namespace placing_rig {

void FakeFridge::NextProduct(engine::GameObject*, C_ProductMove* p) { Reports().push_back("NextProduct:" + p->name()); }
void FakeBooks::NextBook(engine::GameObject*, C_BookMover* b) { Reports().push_back("NextBook:" + b->name()); }
void FakeCupboard::NextProduct(engine::GameObject*, C_ClothesMover* p) { Reports().push_back("NextProduct:" + p->name()); }
void FakeShelf::NextProduct(engine::GameObject*, C_ShelfObjMuver* p) { Reports().push_back("NextProduct:" + p->name()); }

}  // namespace placing_rig

// These names are the type strings that ShellObjects() puts on the "Manager" object, so a change
// to one has to be made in both.
TIDY_COMPONENT_NAMED(placing_rig::FakeFridge, "FakeFridge");
TIDY_COMPONENT_NAMED(placing_rig::FakeBooks, "FakeBooks");
TIDY_COMPONENT_NAMED(placing_rig::FakeCupboard, "FakeCupboard");
TIDY_COMPONENT_NAMED(placing_rig::FakeShelf, "FakeShelf");
TIDY_COMPONENT_NAMED(placing_rig::FakeCounter, "FakeCounter");
TIDY_COMPONENT_NAMED(placing_rig::FakeTV, "FakeTV");
TIDY_COMPONENT_NAMED(placing_rig::FakeBed, "FakeBed");
