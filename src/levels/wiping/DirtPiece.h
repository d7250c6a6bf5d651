#pragma once
// What the pieces of dirt share: a colour written to their picture whenever it changes, and
// the end of a finished piece (a sparkle, and its object switched off so no probe can hit it
// again and its manager counts it once).

#include <string_view>

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class DirtPiece : public engine::Component {
protected:
    static constexpr float kSparkleStep = -0.1f;

    void Paint(engine::SpriteRenderer* renderer, engine::Color color, std::string_view field) const;
    void Sparkle() const;
    void SwitchOff() { gameObject().SetActive(false); }
    void Missing(std::string_view field) const;
};
