#pragma once
// The house's room navigation. The view shows one room at a time and scrolls between them;
// scrolling past the kitchen or the loft overshoots and bounces back. View positions are 0 to
// 6: r + 1 shows room r, 0 and 6 are the overshoots.

#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_ButtonHauseArrow.h"

class C_ButtonHause : public engine::Component {
public:
    C_BorderAuto* c_borderAuto = nullptr;
    C_ButtonHauseArrow* c_upButton = nullptr;
    C_ButtonHauseArrow* c_downButton = nullptr;
    engine::GameObject* mh_scrollObject = nullptr;
    std::vector<engine::GameObject*> mh_button;       // 2, slide in along x
    std::vector<engine::GameObject*> mh_circlePoint;  // 5 dots, by room
    engine::GameObject* mh_activCircle = nullptr;     // the marker on the shown room's dot
    engine::GameObject* mh_room = nullptr;            // the view whose local y scrolls
    engine::GameObject* mh_roomTarget = nullptr;
    std::vector<engine::MotionCurve> ac_buttonMuve;   // 2
    engine::MotionCurve ac_scrollMoveY;               // re-keyed before every scroll
    int _idRoomButton = 1;
    engine::Vec2 _startClik{};
    engine::Vec2 _doneClik{};
    bool m_muveRoom = false;  // arrow presses are taken
    std::vector<float> m_posRoom;  // 7: the view's local y for each position
    static inline C_ButtonHause* mc_this = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_borderAuto", c_borderAuto);
        f("c_upButton", c_upButton);
        f("c_downButton", c_downButton);
        f("mh_scrollObject", mh_scrollObject);
        f("mh_button", mh_button);
        f("mh_circlePoint", mh_circlePoint);
        f("mh_activCircle", mh_activCircle);
        f("mh_room", mh_room);
        f("mh_roomTarget", mh_roomTarget);
        f("ac_buttonMuve", ac_buttonMuve);
        f("ac_scrollMoveY", ac_scrollMoveY);
        f("_idRoomButton", _idRoomButton);
        f("_startClik", _startClik);
        f("_doneClik", _doneClik);
        f("m_muveRoom", m_muveRoom);
        f("m_posRoom", m_posRoom);
    }

    void StartGame();
    void ReturnLevel();
    void f_DoneLevel(int idRoom);
    void f_ClikArrow(int _direction);  // what an arrow press does
    void f_Muve();
    void f_OnOffButton();

    engine::Sequence IEActivButton();
    engine::Sequence IEMuveRoom();

    void OnDestroy() override;

private:
    engine::Sequence IEScroll(float speed);
    void RekeyScroll(float target);
    bool CanScroll() const;
    std::string Where(const char* operation) const;
};
