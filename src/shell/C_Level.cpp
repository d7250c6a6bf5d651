/*
 * Switches a tile between its dirty and clean looks and turns a tap into the start of its level.
 * The _clean flag locks the tile both after a win and while its level is open, and StartGame is
 * what unlocks it. Pulse calls from the house are passed on to the room's character.
 */
#include "shell/C_Level.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"

namespace {

std::string Where(const C_Level& tile) { return "C_Level on " + tile.gameObject().Path(); }

// Element 0 is the dirty look, element 1 the clean one.
void ShowLooks(C_Level& tile, bool clean) {
    if (tile.mh_level.size() < 2) {
        engine::Log::Error(Where(tile) + ": mh_level needs the dirty and the clean look, has " +
                           std::to_string(tile.mh_level.size()));
        return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (!tile.mh_level[i]) {
            engine::Log::Error(Where(tile) + ": mh_level[" + std::to_string(i) + "] is not set");
            continue;
        }
        // Exactly one look is on: with clean true, element 0 gets false and element 1 gets true.
        tile.mh_level[i]->SetActive(clean == (i == 1));
    }
}

}  // namespace

void C_Level::StartGame() {
    mc_trans = &transform();
    ShowLooks(*this, false);
    _clean = false;
}

void C_Level::Clear() {
    C_Particle::f_ActivParticle(transform().Position(), -0.5f);
    _clean = true;
    ShowLooks(*this, true);
}

void C_Level::f_Sacle(float _scale) { transform().localScale = {_scale, _scale, 1}; }

void C_Level::f_ActivAnimation() {
    if (!c_player) {
        engine::Log::Error(Where(*this) + ": c_player is not set");
        return;
    }
    c_player->f_ActivAnimation(_idLevel);
}

void C_Level::f_DiactivAnimation() {
    if (!c_player) {
        engine::Log::Error(Where(*this) + ": c_player is not set");
        return;
    }
    c_player->f_DiactivAnimation();
}

// C_Player::OnPointerUp takes the same steps for a tap on the character, so the two must be
// changed together.
void C_Level::ActivLevel() {
    // The cover keeps taps away during a room's celebration; this holds even without it.
    if (_clean || !C_DoneRoom::m_doneWorkRoom) return;
    C_SaundMananger::f_ClickSaund(0);
    C_HauseMananger::OffAnimations();
    C_GameMananger::f_ChoiseLevel(e_level);
    // Blocks a second opening from either the tile or the character until StartGame clears it.
    _clean = true;
}

void C_Level::OnPointerUp() { ActivLevel(); }

TIDY_COMPONENT(C_Level);
