#pragma once
// The window and the mirror as a person plays them. Once the foam sponge waits, it is taken
// and scrubbed over each dirt spot in turn, always on to the nearest one left, until there is
// foam enough, then let go. Once the rag waits, it is taken and scrubbed over the nearest laid
// bubble until that one is wiped away, then over the next, and let go when none is left.

#include <algorithm>
#include <cstddef>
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
        if (foam_.Active()) {
            Foam(ctx, *sponge);
            return false;
        }
        if (wipe_.Active()) {
            Wipe(ctx, *sponge, *rag);
            return false;
        }
        if (ctx.finger().Busy()) return false;
        if (level->IsRunning("IEDone")) return true;
        if (Waiting(*sponge) && sponge->_count < kEnoughFoam) TakeSponge(ctx, *level, *sponge);
        else if (Waiting(*rag)) TakeRag(ctx, *sponge, *rag);
        return false;
    }

private:
    static constexpr int kEnoughFoam = 25;    // the sponge leaves when let go after this many
    static constexpr int kFramesPerSpot = 10;  // the moves over to a spot and the strokes on it
    static constexpr int kMaxRounds = 4;      // then let go, and take the sponge again
    static constexpr engine::Vec2 kFoamStroke{0.1f, 0.07f};  // half the area a stroke covers
    static constexpr engine::Vec2 kWipeStroke{0.03f, 0.02f};
    static constexpr int kStrokeMoves = 3;

    template <class Tool>
    static bool Waiting(const Tool& tool) {
        return tool._activ && !tool.IsRunning("IEActivGame") && !tool.IsRunning("IEReturn");
    }

    void TakeSponge(AutoplayContext& ctx, const Manager& level, const Sponge& sponge) {
        const engine::Vec3 from = sponge.transform().Position();
        OrderSpots(level, from);
        if (spots_.empty() || !foam_.Start(ctx.finger(), sponge.gameObject(), from, spots_.front())) return;
        next_ = 0;
        frames_ = 0;
        rounds_ = 0;
        ctx.Note("foaming the dirt on the glass");
    }

    // The dirt spots on the glass, each next one the nearest to the last.
    void OrderSpots(const Manager& level, engine::Vec3 from) {
        std::vector<engine::Vec3> left;
        for (const engine::GameObject* spot : level.mh_mud)
            if (spot && spot->ActiveInHierarchy()) left.push_back(spot->transform.Position());
        spots_.clear();
        while (!left.empty()) {
            auto nearest = std::min_element(left.begin(), left.end(), [&](engine::Vec3 a, engine::Vec3 b) {
                return Distance2(a, from) < Distance2(b, from);
            });
            from = *nearest;
            spots_.push_back(from);
            left.erase(nearest);
        }
    }

    void Foam(AutoplayContext& ctx, const Sponge& sponge) {
        if (++frames_ > kFramesPerSpot) {
            frames_ = 1;
            if (++next_ >= spots_.size()) {
                if (sponge._count >= kEnoughFoam || ++rounds_ >= kMaxRounds) {
                    foam_.Release(ctx.finger());
                    ctx.Note("letting go of the sponge after " + std::to_string(sponge._count) + " bubbles");
                    return;
                }
                next_ = 0;
            }
            foam_.Retarget(spots_[next_]);
        }
        foam_.Step(ctx.finger());
    }

    void TakeRag(AutoplayContext& ctx, const Sponge& sponge, const Rag& rag) {
        const engine::Vec3 from = rag.transform().Position();
        target_ = Nearest(ctx, sponge, from);
        if (!target_ || !wipe_.Start(ctx.finger(), rag.gameObject(), from, target_->transform().Position())) return;
        ctx.Note("wiping the foam away");
    }

    void Wipe(AutoplayContext& ctx, const Sponge& sponge, const Rag& rag) {
        if (!Laid(ctx, *target_)) {
            target_ = rag._activ ? Nearest(ctx, sponge, target_->transform().Position()) : nullptr;
            if (!target_) {
                wipe_.Release(ctx.finger());
                return;
            }
            wipe_.Retarget(target_->transform().Position());
        }
        wipe_.Step(ctx.finger());
    }

    // A bubble laid in this play and not wiped yet: on the screen with its shape still on.
    static bool Laid(AutoplayContext& ctx, const engine::Component& bubble) {
        if (!bubble.gameObject().ActiveInHierarchy()) return false;
        const auto* shape = bubble.gameObject().template GetComponent<engine::BoxCollider>();
        return shape && shape->enabled() && ctx.finger().ToPixel(bubble.transform().Position());
    }

    static const engine::Component* Nearest(AutoplayContext& ctx, const Sponge& sponge, engine::Vec3 from) {
        const engine::Component* best = nullptr;
        float bestD = 0;
        for (const auto* bubble : sponge.c_buble) {
            if (!bubble || !Laid(ctx, *bubble)) continue;
            float d = Distance2(bubble->transform().Position(), from);
            if (!best || d < bestD) best = bubble, bestD = d;
        }
        return best;
    }

    static float Distance2(engine::Vec3 a, engine::Vec3 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

    std::string group_;
    Sponge* Manager::*sponge_;
    Rag* Manager::*rag_;
    AutoplayScrub foam_{kFoamStroke, kStrokeMoves};
    AutoplayScrub wipe_{kWipeStroke, kStrokeMoves};
    std::vector<engine::Vec3> spots_;
    std::size_t next_ = 0;
    int frames_ = 0;
    int rounds_ = 0;
    const engine::Component* target_ = nullptr;
};

}  // namespace app
