#pragma once
// The character who runs in when a level is won and plays one of five celebrations. One of
// them waits for a tap on the character (or four seconds) before the level may report its win.

#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Physics.h"

class C_PlayerLevelDone : public engine::Component {
public:
    engine::Animator* ma_animator = nullptr;
    engine::MotionCurve ac_movePlayer;  // local x over the run-in
    engine::GameObject* mh_particleTransform = nullptr;  // where a tap makes sparkles
    engine::BoxCollider* mb_collider = nullptr;  // enabled only while animation 0 waits for a tap
    static inline C_PlayerLevelDone* mc_thic = nullptr;
    static inline engine::Transform* mc_transform = nullptr;
    static inline int _idAnimation = 0;  // 0 to 4
    std::vector<float> m_timeAnimation;
    static inline bool m_waitAnimation = false;

    void Fields(engine::FieldList& f) override {
        f("ma_animator", ma_animator);
        f("ac_movePlayer", ac_movePlayer);
        f("mh_particleTransform", mh_particleTransform);
        f("mb_collider", mb_collider);
        f("m_timeAnimation", m_timeAnimation);
    }

    void f_Intit();
    // Class-wide: they act on mc_thic. Every level's win sequence runs IEActivAnimation nested
    // and reports the win when it ends.
    static engine::Sequence IEActivAnimation();
    static void f_OffPlayer();
    static void f_DiactivAnimation();

    engine::Sequence IEWaitFive();

    void OnPointerDown() override;
    void OnDestroy() override;
};
