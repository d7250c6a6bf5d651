/*
 * Writes a piece's colour and fires its closing sparkle; an unset renderer is logged by type,
 * object path and field name, and the piece carries on without it.
 */
#include "levels/wiping/DirtPiece.h"

#include <string>

#include "platform/engine/Log.h"
#include "shell/C_Particle.h"

void DirtPiece::Paint(engine::SpriteRenderer* renderer, engine::Color color, std::string_view field) const {
    if (renderer) renderer->color = color;
    else Missing(field);
}

void DirtPiece::Sparkle() const { C_Particle::f_ActivParticle(transform().Position(), kSparkleStep); }

void DirtPiece::Missing(std::string_view field) const {
    engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + std::string(field) +
                       " is not set");
}
