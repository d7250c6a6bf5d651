/*
 * Scrolls the house view by moving mh_room's local y along a curve that is re-keyed for each move.
 * An arrow press or a finished room goes through f_Muve, which checks the setup, shuts out further
 * presses and starts IEMuveRoom; that sequence scrolls, bounces back from an overshoot, moves the
 * dot marker and takes presses again. StartGame has to run first, since it registers the instance
 * that the arrows call.
 */
#include "shell/C_ButtonHause.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace {
constexpr int kFirstPosition = 0;  // the overshoot below the kitchen
constexpr int kLastPosition = 6;   // the overshoot above the loft
constexpr std::size_t kSliders = 2;
}  // namespace

void C_ButtonHause::StartGame() {
    engine::Log::Info(name());
    if (!mc_this) mc_this = this;
    m_muveRoom = false;
    _idRoomButton = 1;
    if (c_borderAuto) c_borderAuto->StartGame();
    else engine::Log::Error(Where("StartGame") + "c_borderAuto is not set");
    StartSequence("IEActivButton", IEActivButton());
}

void C_ButtonHause::ReturnLevel() { StartSequence("IEActivButton", IEActivButton()); }

void C_ButtonHause::f_DoneLevel(int idRoom) {
    // Room 0 maps to position 1 and room 4 to position 5, so a valid id never triggers the bounce.
    // Any other id keeps the current position, and the scroll still runs towards it.
    if (idRoom >= 0 && idRoom <= 4) _idRoomButton = idRoom + 1;
    f_Muve();
}

void C_ButtonHause::f_ClikArrow(int _direction) {
    if (!m_muveRoom) return;
    _idRoomButton = std::clamp(_idRoomButton + _direction, kFirstPosition, kLastPosition);
    f_Muve();
}

void C_ButtonHause::f_Muve() {
    if (!CanScroll()) return;
    m_muveRoom = false;
    RekeyScroll(m_posRoom[static_cast<std::size_t>(_idRoomButton)]);
    StartSequence("IEMuveRoom", IEMuveRoom());
}

// Only the overshoots switch an arrow off, and only the room next to each switches it on again.
void C_ButtonHause::f_OnOffButton() {
    // An up press at 5 makes the position 6 and the up arrow goes off; after the bounce the
    // position is 5 again and the second call in IEMuveRoom switches it on. Positions 2 to 4 leave
    // both arrows alone.
    bool up = _idRoomButton == kLastPosition - 1 || _idRoomButton == kLastPosition;
    bool down = _idRoomButton == kFirstPosition || _idRoomButton == kFirstPosition + 1;
    if (!up && !down) return;
    C_ButtonHauseArrow* arrow = up ? c_upButton : c_downButton;
    if (!arrow) {
        engine::Log::Error(Where("f_OnOffButton") + (up ? "c_upButton" : "c_downButton") + " is not set");
        return;
    }
    arrow->f_ActivButton(_idRoomButton == kFirstPosition + 1 || _idRoomButton == kLastPosition - 1);
}

engine::Sequence C_ButtonHause::IEActivButton() {
    m_muveRoom = false;
    // The smallest count bounds the loop, so with short lists the sliders that are complete still
    // move.
    std::size_t n = std::min({kSliders, mh_button.size(), ac_buttonMuve.size()});
    if (n < kSliders) engine::Log::Error(Where("IEActivButton") + "expected 2 mh_button and 2 ac_buttonMuve");
    float step = 0;
    while (step < 1) {
        // Two units per second bring step to 1 in about half a second; the last value may pass 1.
        step += engine::Time::DeltaTime() * 2;
        for (std::size_t i = 0; i < n; ++i)
            if (mh_button[i]) mh_button[i]->transform.localPosition.x = ac_buttonMuve[i].Evaluate(step);
        co_await engine::NextFrame{};
    }
    m_muveRoom = true;
}

engine::Sequence C_ButtonHause::IEMuveRoom() {
    f_OnOffButton();
    co_await IEScroll(1.0f);
    if (_idRoomButton == kFirstPosition || _idRoomButton == kLastPosition) {
        // The position returns to a real room, 1 or 5, before the marker and arrow steps below
        // read it.
        _idRoomButton = _idRoomButton == kFirstPosition ? kFirstPosition + 1 : kLastPosition - 1;
        RekeyScroll(m_posRoom[static_cast<std::size_t>(_idRoomButton)]);
        co_await engine::WaitSeconds{0.7};
        co_await IEScroll(1.5f);
    }
    std::size_t dot = static_cast<std::size_t>(_idRoomButton - 1);
    if (!mh_activCircle || dot >= mh_circlePoint.size() || !mh_circlePoint[dot]) {
        engine::Log::Error(Where("IEMuveRoom") + "no marker or no dot for room " + std::to_string(dot));
    } else {
        engine::Transform& marker = mh_activCircle->transform;
        marker.SetParent(&mh_circlePoint[dot]->transform, false);
        marker.localPosition.x = 0;
        marker.localPosition.y = 0;
    }
    f_OnOffButton();
    m_muveRoom = true;
}

engine::Sequence C_ButtonHause::IEScroll(float speed) {
    float step = 0;
    while (step < 1) {
        step += engine::Time::DeltaTime() * speed;
        mh_room->transform.localPosition.y = ac_scrollMoveY.Evaluate(step);
        co_await engine::NextFrame{};
    }
}

void C_ButtonHause::RekeyScroll(float target) {
    // Key 0 takes the view's present y, so the scroll starts where the view stands and does not
    // jump.
    ac_scrollMoveY.MoveKey(0, 0, mh_room->transform.localPosition.y);
    ac_scrollMoveY.MoveKey(1, 1, target);
}

// A scroll needs the view and a position for every place it may end at, the bounce included.
bool C_ButtonHause::CanScroll() const {
    if (!mh_room) {
        engine::Log::Error(Where("f_Muve") + "mh_room is not set");
        return false;
    }
    if (m_posRoom.size() < static_cast<std::size_t>(kLastPosition + 1)) {
        engine::Log::Error(Where("f_Muve") + "m_posRoom has " + std::to_string(m_posRoom.size()) +
                           " entries, expected 7");
        return false;
    }
    if (_idRoomButton < kFirstPosition || _idRoomButton > kLastPosition) {
        engine::Log::Error(Where("f_Muve") + "_idRoomButton " + std::to_string(_idRoomButton) +
                           " is outside 0 to 6");
        return false;
    }
    return true;
}

std::string C_ButtonHause::Where(const char* operation) const {
    return std::string("C_ButtonHause.") + operation + ": " + gameObject().Path() + ": ";
}

void C_ButtonHause::OnDestroy() {
    // A second instance never replaces the first in StartGame, so destroying it must not clear the
    // first's registration.
    if (mc_this == this) mc_this = nullptr;
}

TIDY_COMPONENT(C_ButtonHause);
