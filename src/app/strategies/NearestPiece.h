#pragma once
// For the rubbing strategies: of the pieces of dirt still shown, the one nearest a point (the
// tool's tip), and where the finger must be for the tip to lie over a piece, since a rubbing
// tool follows the finger with its own origin.

#include <limits>
#include <vector>

#include "levels/wiping/RubbingTool.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace app {

template <class Piece>
const Piece* NearestPiece(const std::vector<Piece*>& pieces, engine::Vec3 point) {
    const Piece* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Piece* piece : pieces) {
        if (!piece || !piece->gameObject().ActiveInHierarchy()) continue;
        const engine::Vec3 d = piece->transform().Position() - point;
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            best = piece;
            bestDistance = distance;
        }
    }
    return best;
}

inline engine::Vec3 TipOf(const RubbingTool& tool) {
    return tool.mh_ray ? tool.mh_ray->transform.Position() : tool.transform().Position();
}

inline engine::Vec3 FingerForTip(const RubbingTool& tool, const engine::GameObject& piece) {
    const engine::Vec3 offset = TipOf(tool) - tool.transform().Position();
    const engine::Vec3 at = piece.transform.Position();
    return {at.x - offset.x, at.y - offset.y, 0};
}

}  // namespace app
