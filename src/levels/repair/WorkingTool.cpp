/*
 * Carries the shared life of the tools that drive fasteners in: taken by a press on the tool
 * itself, moved with the pointer while it probes for marks of its own kind, and flown home on
 * release. Two tools lock each other through _activInstrument, so one cannot be taken while the
 * other is out. A return that finds no marks left sends the tool away and asks for the panel to
 * slide out.
 */
#include "levels/repair/WorkingTool.h"

#include <algorithm>
#include <string>

#include "levels/placing/StepForm.h"
#include "levels/repair/C_StairsMananger.h"
#include "levels/repair/ToolPointer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "shell/C_SaundMananger.h"

namespace {

constexpr float kReturnSpeed = 2;  // half a second home
constexpr int kToolsPanel = 1;

}  // namespace

void WorkingTool::ActivGame() {
    SetLocalXY(home_);
    // Only the end keys are fixed here; IEReturn sets the start keys from wherever the tool was
    // let go.
    ac_returnX.MoveKey(1, 1, home_.x);
    ac_returnY.MoveKey(1, 1, home_.y);
}

void WorkingTool::AddMark(C_MarkTarget* mark) { l_allMark.push_back(mark); }

engine::Sequence WorkingTool::IEReturn() {
    C_SaundMananger::f_SaundLevelClick(repair::kReturnItem);
    ReturnStarts();
    _activ = false;
    for (C_MarkTarget* mark : l_allMark) mark->DiactivBolt();
    const engine::Vec3 from = transform().localPosition;
    ac_returnX.MoveKey(0, 0, from.x);
    ac_returnY.MoveKey(0, 0, from.y);
    co_await placing::StepUp(kReturnSpeed, [this](float step) {
        SetLocalXY({ac_returnX.Evaluate(step), ac_returnY.Evaluate(step)});
    });
    // Unlocked only after the flight, so the other tool cannot be taken while this one is still on
    // its way home.
    if (WorkingTool* other = Other()) other->_activInstrument = false;
    // Marks still in the list keep the tool at home, ready to be taken again; only an empty list
    // lets it leave.
    if (!l_allMark.empty()) co_return;
    _activ = false;
    SetLocalXY(away_);
    if (c_stairsMananger) c_stairsMananger->DiactivPanel(kToolsPanel);
    else repair::Missing(*this, "c_stairsMananger");
}

void WorkingTool::OnDisable() {
    // Otherwise the long sound would play on after the tool is disabled in the middle of its work.
    if (Working()) C_SaundMananger::f_SaundLongDone();
}

void WorkingTool::Restart() {
    // Stopped first, since a return still running would move the tool again and could report the
    // panel done in the new game.
    StopAllSequences();
    transform().localPosition = {away_.x, away_.y, 0};
    _activ = false;
    _activInstrument = false;
    _usedTarget = nullptr;
    l_allMark.clear();
    ShowPicture(0);
}

bool WorkingTool::TakeIfPressed() {
    // _activInstrument is set on this tool by the other one, from being taken until it is home
    // again.
    if (_activInstrument || !engine::Pointer::Pressed()) return false;
    engine::RaycastHit hit;
    // The nearest shape under the pointer must be this very object, so anything lying in front of
    // the tool takes the press instead.
    if (!repair::UnderPointer(*this, hit) || hit.object != &gameObject()) return false;
    // Taken back on its way home: the return ends here, or its end would unblock the other tool.
    StopSequence("IEReturn");
    C_SaundMananger::f_SaundLevelClick(repair::kTakeItem);
    if (WorkingTool* other = Other()) other->_activInstrument = true;
    Taken();
    _activ = true;
    for (C_MarkTarget* mark : l_allMark) mark->ActivBolt();
    return true;
}

void WorkingTool::InHand() {
    if (engine::Pointer::Held()) {
        // Moved before probing, so the probe starts from this frame's pointer position and not the
        // last one's.
        repair::FollowPointer(*this);
        if (!mh_ray) repair::Missing(*this, "mh_ray");
        engine::RaycastHit hit;
        if (repair::Probe(*this, mh_ray, hit) && hit.tag() == "MarkTarget")
            if (auto* mark = hit.object->GetComponent<C_MarkTarget>(); mark && mark->_idBolt == FastenerKind())
                Seat(*mark, hit.object->transform.Position());
    }
    if (engine::Pointer::Released()) {
        C_SaundMananger::f_SaundLongDone();
        LetGo();
        StartReturn();
    }
}

void WorkingTool::ShowPicture(std::size_t index) {
    if (!mh_usedSpriteRendere) {
        repair::Missing(*this, "mh_usedSpriteRendere");
        return;
    }
    if (index >= ms_sprite.size()) {
        engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": ms_sprite has no entry " +
                           std::to_string(index) + " (it has " + std::to_string(ms_sprite.size()) + ")");
        return;
    }
    mh_usedSpriteRendere->sprite = ms_sprite[index];
}

void WorkingTool::SetLocalXY(engine::Vec2 local) {
    engine::Vec3& p = transform().localPosition;
    p = {local.x, local.y, p.z};
}
