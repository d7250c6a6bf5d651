// The scripted player of the cupboard level: picks up an armed piece of clothing from the
// bench and drags it to where its highlight will show, on the rolling rack for hanging pieces
// and on the wardrobe's shelves for folded ones. While the rack rolls it puts folded pieces
// away, or waits.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_CupboardMananger.h"
#include "platform/engine/Engine.h"

namespace {

class CupboardPlay : public app::CarryPlay<C_CupboardMananger> {
public:
    CupboardPlay() : CarryPlay("Levels/cupboard", kDragFrames) {}

protected:
    bool Next(app::AutoplayContext& ctx, const C_CupboardMananger& manager) override {
        if (manager._count <= 0) return true;
        return PickUp(ctx, manager);
    }

private:
    static constexpr int kDragFrames = 10;

    bool PickUp(app::AutoplayContext& ctx, const C_CupboardMananger& manager) {
        // A piece in flight moves the row when it lands, which would pull a held one away from
        // the finger: wait until the row is still.
        for (const C_ClothesMover* piece : manager.l_usedProduct)
            if (!piece->_activ || piece->IsRunning("IEActiv")) return false;
        bool rolling = manager.IsRunning("IEActivTarget") || manager.IsRunning("IEDiactivTarget");
        for (C_ClothesMover* piece : manager.l_usedProduct) {
            bool hangs = piece->idPos <= 1;
            if (hangs && rolling) continue;  // the rack takes nothing until it stands still
            std::optional<engine::Vec3> place = hangs ? HangingPlace(*piece) : ShelfPlace(*piece);
            if (!place) continue;
            engine::Vec3 at = piece->transform().Position();
            if (!carry_.Start(ctx.finger(), piece->gameObject(), at, *place)) continue;
            ctx.Note((hangs ? "hanging " : "folding away ") + piece->name());
            return false;
        }
        return false;
    }

    // Where the cupboard highlight will show the piece: the next column, the piece's row.
    static std::optional<engine::Vec3> HangingPlace(const C_ClothesMover& piece) {
        const C_ClothesTarget* target = piece.c_clothesTarget;
        if (!target || !target->mh_target || !target->mh_target->Parent()) return std::nullopt;
        auto column = static_cast<std::size_t>(target->_indexPos);
        auto row = static_cast<std::size_t>(piece.idPos);
        if (column >= target->pos.size() || row >= target->posTargetY.size()) return std::nullopt;
        return target->mh_target->Parent()->transform.TransformPoint({target->pos[column].x, target->posTargetY[row], 0});
    }

    static std::optional<engine::Vec3> ShelfPlace(const C_ClothesMover& piece) {
        if (!piece.c_target || !piece.c_target->mh_target) return std::nullopt;
        return piece.c_target->mh_target->transform.Position();
    }
};

const app::LevelStrategyRegistrar kCupboard(E_Level::cupboard, [] { return std::make_unique<CupboardPlay>(); });

}  // namespace
