#pragma once
// The dishes level. Washing: four dirty plates, dealt from the scene's plates, come into the
// sink one after the other; each is scrubbed with the sponge until it is covered in soap,
// rinsed under the tap until the last bubble has gone, and put on the arm that rises to take
// it. After the fourth plate the screen fades to black and back to the placing stage, where
// the clean dishes wait on a panel and go to their places. The last one placed wins.

#include <string>
#include <vector>

#include "levels/wiping/WipingReports.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Buble;
class C_Dishes_0;
class C_DishesPanel;
class C_Krane;
class C_Level;
class C_WispMover;

class C_DishesMananger : public LevelManager, public DishesReport {
public:
    static constexpr int kPlates = 4;      // washed in one play
    static constexpr int kDealtOut = 5;    // of the scene's plates, left out of each play
    static constexpr int kScenePlates = 9;
    static constexpr int kPoolNeeded = 20;  // bubbles the sponge lays before a plate is soapy enough

    C_WispMover* c_wispMover = nullptr;
    std::vector<C_Dishes_0*> c_dishes_0;
    std::vector<C_Buble*> c_buble;  // the sponge's pool
    C_Krane* c_krane = nullptr;
    C_BorderAuto* c_panelBorder = nullptr;
    C_DishesPanel* c_dishesPanel = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;
    std::vector<engine::GameObject*> mh_dishesLevel;  // 0 washing, 1 placing
    engine::GameObject* mh_particleClear = nullptr;   // the shine over a rinsed plate
    engine::GameObject* mh_preloader = nullptr;       // the black curtain of the stage change
    engine::GameObject* mh_arm = nullptr;
    engine::SpriteRenderer* mh_preloaderSpriteRenderer = nullptr;
    std::vector<engine::SpriteRenderer*> mh_waterSpriteRenderer;  // the two layers of running water
    std::vector<engine::SpriteRef> ms_waterSprite_0;
    std::vector<engine::SpriteRef> ms_waterSprite_1;
    engine::MotionCurve ac_armMuve;  // the arm's local y: down at step 0, up at 1
    std::vector<C_Dishes_0*> l_dishes_0;  // still to be washed in this play
    int _idDishes_0 = 0;                  // the current plate's index in l_dishes_0
    int _countDishes_0 = 0;               // plates left to wash
    int _countBuble = 0;                  // bubbles still fading under the water

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void ActivDishes_0();
    void ActivCrane() override;
    void ActivWater();
    void AddCount() override;
    void StopWater();
    void ActivArm();
    void DiactivArm();
    void Win();
    void ReloadedWater();

    engine::Sequence IEActivWater();
    engine::Sequence IEClear();
    engine::Sequence IEActivArm();
    engine::Sequence IEDiactivArm();
    engine::Sequence IENextLevel();
    engine::Sequence IEWin();

    void OnDisable() override;

private:
    C_Dishes_0* Current() const;
    void DealPlates();
    void CheckPool() const;
    void Show(std::size_t stage, bool on, const char* what);
    void SetArm(float step);
    void ShowWater(std::size_t frame);
    void NoWater();
    void StopWaterSound();
    void Curtain(float alpha);
    void Missing(const std::string& field) const;
    void Error(const std::string& what) const;

    bool _waterRunning = false;  // its long sound is ours to stop
};
