#pragma once
// The window and the mirror as a person plays them. Once the foam sponge waits, it is taken
// and rubbed round each dirt spot in turn until there is foam enough, then let go. Once the
// rag waits, it is taken and rubbed on the nearest laid bubble until that one is wiped away,
// then on the next, and let go when none is left.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

template <class Manager, class Sponge, class Rag>
class GlassPlay : public LevelStrategy {
public:
    GlassPlay(std::string group, Sponge* Manager::*sponge, Rag* Manager::*rag)
        : group_(std::move(group)), sponge_(sponge), rag_(rag) {}

    bool Step(AutoplayContext& ctx) override {
        const Manager* level = ctx.Component<Manager>(group_);
        const Sponge* sponge = level ? level->*sponge_ : nullptr;
        const Rag* rag = level ? level->*rag_ : nullptr;
        if (!sponge || !rag) return true;  // nothing this strategy knows how to play
        if (scrub_.Holding()) {
            if (foaming_) Foam(ctx, *level, *sponge);
            else Wipe(ctx, *sponge, *rag);
            return false;
        }
        if (ctx.finger().Busy()) return false;
        if (level->IsRunning("IEDone")) return true;
        if (Waiting(*sponge) && sponge->_count < kEnoughFoam) TakeSponge(ctx, *level, *sponge);
        else if (Waiting(*rag) && Nearest(ctx, *sponge, scrub_.At())) TakeRag(ctx, *rag);
        return false;
    }

private:
    static constexpr int kEnoughFoam = 25;     // the sponge leaves when let go after this many
    static constexpr float kHandStep = 0.12f;  // world units the finger moves in a frame at most
    static constexpr int kRoundsPerSpot = 5;   // frames of rubbing round each dirt spot
    static constexpr float kFoamRadius = 0.09f;
    static constexpr float kWipeRadius = 0.025f;
    static constexpr int kMaxRounds = 4;       // let go and take it again if the foam falls short

    template <class Tool>
    static bool Waiting(const Tool& tool) {
        return tool._activ && !tool.IsRunning("IEActivGame") && !tool.IsRunning("IEReturn");
    }

    void TakeSponge(AutoplayContext& ctx, const Manager& level, const Sponge& sponge) {
        if (!scrub_.Take(ctx.finger(), sponge.gameObject())) return;
        foaming_ = true;
        rounds_ = 0;
        Plan(level);
        ctx.Note("foaming the dirt on the glass");
    }

    // Round each dirt spot still on the glass, always on to the nearest one not yet foamed.
    void Plan(const Manager& level) {
        plan_.clear();
        next_ = 0;
        std::vector<engine::Vec3> spots;
        for (const engine::GameObject* spot : level.mh_mud)
            if (spot && spot->ActiveInHierarchy()) spots.push_back(spot->transform.Position());
        engine::Vec3 from = scrub_.At();
        while (!spots.empty()) {
            auto nearest = std::min_element(spots.begin(), spots.end(), [&](engine::Vec3 a, engine::Vec3 b) {
                return Distance2(a, from) < Distance2(b, from);
            });
            from = *nearest;
            spots.erase(nearest);
            for (int k = 0; k <= kRoundsPerSpot; ++k) plan_.push_back(AutoplayScrub::Round(from, kFoamRadius, k, kRoundsPerSpot));
        }
    }

    void Foam(AutoplayContext& ctx, const Manager& level, const Sponge& sponge) {
        if (next_ < plan_.size()) {
            if (scrub_.Toward(ctx.finger(), plan_[next_])) ++next_;
            return;
        }
        if (sponge._count < kEnoughFoam && ++rounds_ < kMaxRounds && !plan_.empty()) {
            Plan(level);
            return;
        }
        scrub_.LetGo(ctx.finger());
        ctx.Note("letting go of the sponge after " + std::to_string(sponge._count) + " bubbles");
    }

    void TakeRag(AutoplayContext& ctx, const Rag& rag) {
        if (!scrub_.Take(ctx.finger(), rag.gameObject())) return;
        foaming_ = false;
        wiggle_ = 0;
        ctx.Note("wiping the foam away");
    }

    void Wipe(AutoplayContext& ctx, const Sponge& sponge, const Rag& rag) {
        const engine::Component* bubble = rag._activ ? Nearest(ctx, sponge, scrub_.At()) : nullptr;
        if (!bubble) {
            scrub_.LetGo(ctx.finger());
            return;
        }
        engine::Vec3 at = bubble->transform().Position();
        if (Near(scrub_.At(), at)) at = AutoplayScrub::Round(at, kWipeRadius, ++wiggle_, 6);
        scrub_.Toward(ctx.finger(), at);
    }

    // The laid bubble nearest `from`: on the screen with its shape still on.
    static const engine::Component* Nearest(AutoplayContext& ctx, const Sponge& sponge, engine::Vec3 from) {
        const engine::Component* best = nullptr;
        float bestD = 0;
        for (const auto* bubble : sponge.c_buble) {
            if (!bubble || !bubble->gameObject().ActiveInHierarchy()) continue;
            const auto* shape = bubble->gameObject().template GetComponent<engine::BoxCollider>();
            engine::Vec3 at = bubble->transform().Position();
            if (!shape || !shape->enabled() || !ctx.finger().ToPixel(at)) continue;
            float d = Distance2(at, from);
            if (!best || d < bestD) best = bubble, bestD = d;
        }
        return best;
    }

    static float Distance2(engine::Vec3 a, engine::Vec3 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
    static bool Near(engine::Vec3 a, engine::Vec3 b) { return Distance2(a, b) <= 4 * kWipeRadius * kWipeRadius; }

    std::string group_;
    Sponge* Manager::*sponge_;
    Rag* Manager::*rag_;
    AutoplayScrub scrub_{kHandStep};
    bool foaming_ = false;
    std::vector<engine::Vec3> plan_;
    std::size_t next_ = 0;
    int rounds_ = 0;
    int wiggle_ = 0;
};

}  // namespace app
