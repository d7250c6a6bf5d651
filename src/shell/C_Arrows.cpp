/*
 * Hangs hint arrows on target objects and makes them bob. f_Init publishes one component as
 * mc_this, and the show and hide calls work on that one, so it must run first. Showing moves
 * arrows under their targets and restarts the bob, a sequence that sets each arrow's height from
 * the ac_activ curve and then starts itself again. Hiding stops the sequence and returns the
 * arrows to mh_parentStart.
 */
#include "shell/C_Arrows.h"

#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_Arrows);

namespace {

constexpr std::size_t kMaxTargets = 10;
constexpr float kHeightOverTarget = 0.5f;

std::string Where(std::string_view operation) { return "C_Arrows." + std::string(operation); }

C_Arrows* Instance(std::string_view operation) {
    if (!C_Arrows::mc_this) engine::Log::Error(Where(operation) + ": there are no hint arrows (f_Init has not run)");
    return C_Arrows::mc_this;
}

// Arrow i, or nullptr after an error naming the object and the entry.
engine::GameObject* Arrow(const C_Arrows& a, std::size_t i, std::string_view operation) {
    if (i >= a.mh_arrow.size()) {
        engine::Log::Error(Where(operation) + ": " + a.gameObject().Path() + " has no mh_arrow[" + std::to_string(i) +
                           "] (it has " + std::to_string(a.mh_arrow.size()) + ")");
        return nullptr;
    }
    // Logs and still returns the null entry, so callers must test the result.
    if (!a.mh_arrow[i])
        engine::Log::Error(Where(operation) + ": " + a.gameObject().Path() + " mh_arrow[" + std::to_string(i) +
                           "] is not set");
    return a.mh_arrow[i];
}

// The arrow keeps its own depth under its new parent.
void Attach(engine::GameObject& arrow, engine::GameObject& parent, engine::Vec3 local) {
    arrow.transform.SetParent(&parent.transform, false);
    arrow.transform.localPosition = local;
}

void Show(const C_Arrows& a, std::size_t i, engine::GameObject* target, std::string_view operation) {
    if (!target) {
        engine::Log::Error(Where(operation) + ": target " + std::to_string(i) + " for " + a.gameObject().Path() +
                           " is not set");
        return;
    }
    engine::GameObject* arrow = Arrow(a, i, operation);
    if (!arrow) return;
    // The half unit is only a starting height; the bob replaces it with the curve's value.
    Attach(*arrow, *target, {0, kHeightOverTarget, arrow->transform.localPosition.z});
}

// The bob starts its successor from its own end; the helper keeps compilers from reading
// that as endless recursion.
void StartBob(C_Arrows& a) { a.StartSequence("IEActivArrow", a.IEActivArrow()); }

}  // namespace

void C_Arrows::f_Init() {
    // The first component to arrive keeps the role until it is destroyed.
    if (!mc_this) mc_this = this;
}

void C_Arrows::f_ActivArrow(engine::GameObject* parrent) {
    C_Arrows* a = Instance("f_ActivArrow");
    if (!a) return;
    if (!parrent) {
        engine::Log::Error(Where("f_ActivArrow") + ": the target for " + a->gameObject().Path() + " is not set");
        return;
    }
    _count = 0;
    Show(*a, 0, parrent, "f_ActivArrow");
    a->Restart();
}

void C_Arrows::f_ActivArrow(const std::vector<engine::GameObject*>& parrent) {
    C_Arrows* a = Instance("f_ActivArrow");
    if (!a) return;
    // Too long a list is refused whole, before an arrow moves. A null entry within the limit is
    // logged and skipped, and the rest are still shown.
    if (parrent.size() > kMaxTargets) {
        engine::Log::Error(Where("f_ActivArrow") + ": " + std::to_string(parrent.size()) + " targets for " +
                           a->gameObject().Path() + ", at most " + std::to_string(kMaxTargets) + " (one per arrow)");
        return;
    }
    _count = static_cast<int>(parrent.size());
    // Arrows past the end of the list keep their present parent until f_DiectivArrow fetches them
    // back.
    for (std::size_t i = 0; i < parrent.size(); ++i) Show(*a, i, parrent[i], "f_ActivArrow");
    a->Restart();
}

void C_Arrows::f_DiectivArrow() {
    C_Arrows* a = Instance("f_DiectivArrow");
    if (!a) return;
    // Stopped first, as a running bob would overwrite the positions set below.
    a->StopSequence("IEActivArrow");
    if (!a->mh_parentStart) {
        engine::Log::Error(Where("f_DiectivArrow") + ": " + a->gameObject().Path() + " has no mh_parentStart");
        return;
    }
    for (std::size_t i = 0; i < a->mh_arrow.size(); ++i)
        if (engine::GameObject* arrow = Arrow(*a, i, "f_DiectivArrow")) Attach(*arrow, *a->mh_parentStart, {});
}

void C_Arrows::Restart() {
    // Without the stop, a second bob could run beside the first, both advancing _step.
    StopSequence("IEActivArrow");
    StartBob(*this);
}

engine::Sequence C_Arrows::IEActivArrow() {
    _step = 0;
    // One pass lasts about a second. The last value can overshoot: 0.98 plus a 0.05 frame
    // evaluates the curve at 1.03. Since _step starts at 0, each pass waits at least one frame
    // before starting its successor.
    while (_step < 1) {
        _step += engine::Time::DeltaTime();
        float y = ac_activ.Evaluate(_step);
        for (engine::GameObject* arrow : mh_arrow)
            if (arrow) arrow->transform.localPosition = {0, y, arrow->transform.localPosition.z};
        co_await engine::NextFrame{};
    }
    StartBob(*this);
}

void C_Arrows::OnDestroy() {
    // A component that never became the shared one leaves it in place.
    if (mc_this == this) mc_this = nullptr;
}
