#pragma once
// The play button of the TV level. It waits idle while the DVDs are shelved, lights up with
// the hint arrow once the last one is in, and its press starts the film: the TV screen and
// the music notes come on, the background music fades down and, after a moment of watching,
// the level is won.

#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_TVMananger;

class C_DVDButton : public engine::Component {
public:
    C_TVMananger* c_tvMananger = nullptr;
    engine::AudioSource* mh_BGSaund = nullptr;       // the background music
    std::vector<engine::GameObject*> mh_light;       // 0 waiting, 1 playing
    engine::GameObject* mh_particle = nullptr;       // the playing effect
    engine::GameObject* mh_arrowParent = nullptr;    // what the hint arrow marks
    engine::SpriteRenderer* ms_spriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_sprite;        // 0 idle, 1 pressed
    bool _activ = false;                             // may be pressed

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void ActivButton();
    void OnPointerDown() override;
    engine::Sequence IEDoneGame();

private:
    void ShowLight(std::size_t index, bool on) const;
    void ShowSprite(std::size_t index) const;
    void ParkArrowShownHere() const;
    void Missing(const char* field) const;
};
