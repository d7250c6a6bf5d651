/*
 * Plays the character's idle for the tile that pulses and lets a tap on the character open that
 * tile's level. The number stored in _id links the methods: it selects the trigger to set, the
 * trigger to withdraw and the tile to open. It is kept after f_DiactivAnimation, until the next
 * activation replaces it.
 */
#include "shell/C_Player.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_SaundMananger.h"

namespace {

const char* const kDefaultTrigger = "Default";

std::string Where(const C_Player& player) { return "C_Player on " + player.gameObject().Path(); }

// The trigger of idle 0 to 4; nullptr for any other number.
const std::string* IdleTrigger(const C_Player& p, int id) {
    switch (id) {
        case 0: return &p._iddle_0;
        case 1: return &p._iddle_1;
        case 2: return &p._iddle_2;
        case 3: return &p._iddle_3;
        case 4: return &p._iddle_4;
        default: return nullptr;
    }
}

engine::Animator* AnimatorOf(const C_Player& p) {
    if (!p.mh_animator) engine::Log::Error(Where(p) + ": mh_animator is not set");
    return p.mh_animator;
}

}  // namespace

void C_Player::f_ActivAnimation(int id) {
    // Stored before the trigger is checked, so a tap still finds the tile when the idle has no
    // trigger.
    _id = id;
    const std::string* trigger = IdleTrigger(*this, id);
    if (!trigger) return;
    if (trigger->empty()) {
        engine::Log::Error(Where(*this) + ": _iddle_" + std::to_string(id) + " names no trigger");
        return;
    }
    if (engine::Animator* animator = AnimatorOf(*this)) animator->SetTrigger(*trigger);
}

void C_Player::f_DiactivAnimation() {
    engine::Animator* animator = AnimatorOf(*this);
    if (!animator) return;
    // Withdraws the idle's request before asking for the default, so that the two do not compete.
    if (const std::string* trigger = IdleTrigger(*this, _id)) animator->ResetTrigger(*trigger);
    animator->SetTrigger(kDefaultTrigger);
}

// The argument is the new state: true switches the character on, false off.
void C_Player::f_DiactivPlaer(bool _activ) { gameObject().SetActive(_activ); }

void C_Player::OnPointerUp() {
    if (_id < 1 || !C_DoneRoom::m_doneWorkRoom) return;
    // Idle 0 has no tile, so numbering starts at 1: idle 3 opens c_level[2].
    std::size_t index = static_cast<std::size_t>(_id - 1);
    if (index >= c_level.size() || !c_level[index]) {
        engine::Log::Error(Where(*this) + ": idle " + std::to_string(_id) + " has no tile in c_level[" +
                           std::to_string(index) + "]");
        return;
    }
    C_Level* tile = c_level[index];
    if (tile->_clean) return;
    C_SaundMananger::f_ClickSaund(0);
    C_HauseMananger::OffAnimations();
    C_GameMananger::f_ChoiseLevel(tile->e_level);
    tile->_clean = true;
}

TIDY_COMPONENT(C_Player);
