// The stairs level as a person plays it: the step icon pressed and the step dragged into each
// gap; the nail or the bolt icon (chosen at random, by the player's own seeded source) pressed and
// the fastener dragged onto each empty mark; then the hammer called from its icon, taken and
// held on each nail until it is in, and the screwdriver likewise, seated on each bolt and
// turned by circling the finger over the stairs until the bolt is in.
//
// A full-screen ad may take the finger away at any moment, so every frame the strategy looks
// at the level afresh and a gesture under way gives up as soon as the finger is no longer down.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/repair/C_StairsMananger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;       // a carry from an icon takes this many moves of the finger
constexpr int kApproachFrames = 10;   // moves of a working tool onto its next fastener
constexpr float kHeadAbove = 0.4f;    // the hammer's head sits this far above where it is held
constexpr float kCircle = 0.12f;      // radius of the turning circle round the bolt
constexpr float kCircleStep = 0.35f;  // radians a frame

using engine::Vec3;

Vec3 At(const engine::Component* c) { return c->transform().Position(); }

// The centre of an object's collision shape, where a press meets it.
Vec3 ShapeCentre(const engine::Component& c) {
    const auto* box = c.gameObject().GetComponent<engine::BoxCollider>();
    return box ? c.transform().TransformPoint(box->center) : At(&c);
}

class StairsPlay : public CarryPlay<C_StairsMananger> {
public:
    StairsPlay() : CarryPlay("Levels/stairs", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_StairsMananger& level) override {
        if (!level.c_stepInstrument || !level.c_nail || !level.c_hammer || !level.c_screwdriver) return true;
        switch (level._stepInstrument) {
            case C_StairsMananger::kFitSteps: FitStep(ctx, level); return false;
            case C_StairsMananger::kPlaceFasteners: PlaceFastener(ctx, level); return false;
            default: return WorkingTools(ctx, level);
        }
    }

private:
    enum class Hold { None, Hammer, Screwdriver };

    void FitStep(AutoplayContext& ctx, const C_StairsMananger& level) {
        const C_StepInstrument& tool = *level.c_stepInstrument;
        const C_InstrumentSelection* icon = Icon(level, C_StairsMananger::kStepTool);
        if (!icon || !icon->_activ || tool.IsRunning("IEUsed") || tool.l_allStep.empty()) return;
        const C_StepTarget* slot = tool.l_allStep.front();
        if (carry_.Start(ctx.finger(), icon->gameObject(), At(icon), At(slot))) ctx.Note("fitting a step into " + slot->name());
    }

    void PlaceFastener(AutoplayContext& ctx, const C_StairsMananger& level) {
        const C_Nail& tool = *level.c_nail;
        if (tool.IsRunning("IEUsed") || tool.l_allMark.empty()) return;
        const int kind = ctx.Choose(2);
        const C_InstrumentSelection* icon =
            Icon(level, kind == C_MarkTarget::kNail ? C_StairsMananger::kNailIcon : C_StairsMananger::kBoltIcon);
        if (!icon || !icon->_activ) return;
        const C_MarkTarget* mark = tool.l_allMark.front();
        if (carry_.Start(ctx.finger(), icon->gameObject(), At(icon), At(mark)))
            ctx.Note(std::string("putting a ") + (kind == C_MarkTarget::kNail ? "nail" : "bolt") + " into " + mark->name());
    }

    bool WorkingTools(AutoplayContext& ctx, const C_StairsMananger& level) {
        const C_Hammer& hammer = *level.c_hammer;
        const C_Screwdriver& screwdriver = *level.c_screwdriver;
        if (hammer.l_allMark.empty() && screwdriver.l_allMark.empty()) return true;
        if (level.IsRunning("IEPanel_0_Diactiv") || level.IsRunning("IEPanel_1_Activ")) return false;
        if (!hammer.l_allMark.empty()) {
            Work(ctx, level, hammer, C_StairsMananger::kHammerIcon, 0, "hammer");
        } else if (screwdriver._used) {
            // Seated on a bolt but let go (an ad took the finger): press on the stairs and turn on.
            StartTurning(ctx, screwdriver);
        } else {
            Work(ctx, level, screwdriver, C_StairsMananger::kScrewdriverIcon, 1, "screwdriver");
        }
        return false;
    }

    // Calls the tool home from its icon, then takes it with a press on it.
    void Work(AutoplayContext& ctx, const C_StairsMananger& level, const WorkingTool& tool, int iconId, std::size_t resting,
              const char* what) {
        if (tool.IsRunning("IEReturn") || tool.IsRunning("IEUsed") || tool._activ || tool._activInstrument) return;
        const bool home = resting < level.mh_instrumentSpriteRenderer.size() &&
                          level.mh_instrumentSpriteRenderer[resting] && !level.mh_instrumentSpriteRenderer[resting]->enabled();
        if (!home) {
            const C_InstrumentSelection* icon = Icon(level, iconId);
            if (icon && icon->_activ && ctx.finger().Tap(At(icon))) ctx.Note(std::string("calling the ") + what);
            return;
        }
        const Vec3 at = ShapeCentre(tool);
        if (ctx.finger().ObjectAt(at) != &tool.gameObject() || !ctx.finger().Press(at)) return;
        ctx.Note(std::string("taking the ") + what);
        hold_ = iconId == C_StairsMananger::kHammerIcon ? Hold::Hammer : Hold::Screwdriver;
        finger_ = at;
        approach_ = 0;
    }

    void StartTurning(AutoplayContext& ctx, const C_Screwdriver& screwdriver) {
        if (!screwdriver._usedTarget) return;
        const Vec3 bolt = At(screwdriver._usedTarget);
        const Vec3 at = bolt + Vec3{kCircle, 0, 0};
        if (!ctx.finger().Press(at)) return;
        hold_ = Hold::Screwdriver;
        finger_ = at;
        angle_ = 0;
    }

    // A hold: the finger stays down while the tool goes from fastener to fastener.
    bool Holding(AutoplayContext& ctx, const C_StairsMananger& level) override {
        if (hold_ != Hold::None && !ctx.finger().Busy()) hold_ = Hold::None;  // an ad let go of it
        if (hold_ == Hold::None) return false;
        if (hold_ == Hold::Hammer) HoldHammer(ctx, *level.c_hammer);
        else HoldScrewdriver(ctx, *level.c_screwdriver);
        return true;
    }

    void HoldHammer(AutoplayContext& ctx, const C_Hammer& hammer) {
        if (hammer._usedInstrument) {  // hammering: the finger rests
            approach_ = 0;
            return;
        }
        if (!hammer._activ || hammer.l_allMark.empty()) return LetGo(ctx);
        MoveTowards(ctx, At(hammer.l_allMark.front()) - Vec3{0, kHeadAbove, 0});
    }

    void HoldScrewdriver(AutoplayContext& ctx, const C_Screwdriver& screwdriver) {
        if (screwdriver.IsRunning("IEUsed")) return;  // settling onto the bolt
        if (screwdriver._used && screwdriver._usedTarget) {
            // Round and round the bolt: every move goes across and up or down at once.
            angle_ += kCircleStep;
            const Vec3 centre = At(screwdriver._usedTarget);
            finger_ = centre + Vec3{kCircle * engine::Cos(angle_), kCircle * engine::Sin(angle_), 0};
            ctx.finger().MoveTo(finger_);
            approach_ = 0;
            return;
        }
        if (!screwdriver._activ || screwdriver.l_allMark.empty()) return LetGo(ctx);
        MoveTowards(ctx, At(screwdriver.l_allMark.front()));
    }

    void MoveTowards(AutoplayContext& ctx, Vec3 to) {
        if (approach_ == 0) from_ = finger_;
        approach_ = std::min(approach_ + 1, kApproachFrames);
        finger_ = from_ + (to - from_) * (static_cast<float>(approach_) / kApproachFrames);
        ctx.finger().MoveTo(finger_);
    }

    void LetGo(AutoplayContext& ctx) {
        ctx.finger().Release();
        hold_ = Hold::None;
    }

    static const C_InstrumentSelection* Icon(const C_StairsMananger& level, int id) {
        const auto i = static_cast<std::size_t>(id);
        return i < level.c_instrumentSelection.size() ? level.c_instrumentSelection[i] : nullptr;
    }

    Hold hold_ = Hold::None;
    Vec3 finger_{};
    Vec3 from_{};
    int approach_ = 0;
    float angle_ = 0;
};

const LevelStrategyRegistrar kStairs(E_Level::stairs, [] { return std::make_unique<StairsPlay>(); });

}  // namespace

}  // namespace app
