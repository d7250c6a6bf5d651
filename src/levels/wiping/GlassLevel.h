#pragma once
// The window and the mirror are played alike. Dirt spots grow in at shuffled places on the
// glass while the foam sponge slides in; the sponge lays foam over the dirt, and once it has
// laid enough and left, the dirt is switched off under the foam and the rag comes in. Every
// bubble the rag wipes away is counted once; after the last one the rag leaves, a second
// passes, the celebration plays and the level reports its win. Members say which tools they
// hold, which spots move and grow, and where the win is reported.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "levels/wiping/WipingReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_GameMananger.h"
#include "shell/C_LevelManagerBase.h"
#include "shell/C_PlayerLevelDone.h"

class C_Level;

template <class Sponge, class Rag>
class GlassLevel : public LevelManager, public GlassReport {
public:
    C_Level* c_remuveHauseLevel = nullptr;    // the level's house tile
    std::vector<engine::GameObject*> mh_mud;  // the dirt on the glass, each tagged "Mud"
    engine::MotionCurve ac_scaleMud;          // a spot's scale while it grows in
    std::vector<engine::Vec3> l_pos;          // places not given out yet
    std::vector<engine::Vec3> _mudPos;        // the spots' candidate local positions
    int _count = 0;                           // bubbles still to wipe

    void StartGame() override {
        StopSequence("IEStartGame");
        StopSequence("IEDone");
        BeforeStart();
        Need(c_remuveHauseLevel, "c_remuveHauseLevel");
        l_pos.clear();
        l_pos.insert(l_pos.end(), _mudPos.begin(), _mudPos.end());
        PlaceDirt();
        if (Rag* rag = TheRag()) rag->StartGame();
        if (Sponge* sponge = TheSponge()) sponge->ActivGame();
        _count = 0;
        StartSequence("IEStartGame", IEStartGame());
    }

    void ActivReg() override {
        for (engine::GameObject* spot : mh_mud)
            if (spot) spot->SetActive(false);
        Sponge* sponge = TheSponge();
        _count = sponge ? sponge->_count : 0;
        if (Rag* rag = TheRag()) rag->ActivGame();
    }

    // Only the wipe that brings the count to exactly zero ends the level: a stray wipe after
    // the end must not report the win a second time.
    void AddCount() override {
        _count -= 1;
        if (_count != 0) return;
        if (Rag* rag = TheRag()) rag->DoneWork();
        DoneGame();
    }

    void DoneGame() { StartSequence("IEDone", IEDone()); }

    engine::Sequence IEStartGame() {
        co_await placing::StepUp(kGrowSpeed, [this](float step) { ScaleGrowingSpots(ac_scaleMud.Evaluate(step)); });
    }

    engine::Sequence IEDone() {
        co_await engine::WaitSeconds{kPauseBeforeCelebration};
        co_await C_PlayerLevelDone::IEActivAnimation();
        C_GameMananger::f_ReturnWinLevel(Room(), c_remuveHauseLevel, Tile());
    }

protected:
    static constexpr float kGrowSpeed = 0.8f;
    static constexpr double kPauseBeforeCelebration = 1;

    virtual Sponge* TheSponge() const = 0;  // report a missing reference themselves
    virtual Rag* TheRag() const = 0;
    virtual void BeforeStart() {}
    // The first spots that take shuffled places and grow in; the others stay as authored.
    virtual std::size_t MovingSpots() const { return mh_mud.size(); }
    virtual int Room() const = 0;
    virtual int Tile() const = 0;

    template <class T>
    T* Need(T* ref, std::string_view field) const {
        if (!ref) Report(std::string(field) + " is not set");
        return ref;
    }

    void Report(const std::string& what) const {
        engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + what);
    }

private:
    void PlaceDirt() {
        const std::size_t moving = MovingSpots();
        bool placesReported = false;
        for (std::size_t i = 0; i < mh_mud.size(); ++i) {
            engine::GameObject* spot = mh_mud[i];
            if (!spot) {
                Report("mh_mud[" + std::to_string(i) + "] is not set");
                continue;
            }
            spot->SetActive(true);
            if (i >= moving) continue;
            if (l_pos.empty()) {
                if (!placesReported)
                    Report("fewer places (_mudPos, " + std::to_string(_mudPos.size()) + ") than moving dirt spots (mh_mud, " +
                           std::to_string(moving) + ")");
                placesReported = true;
                continue;
            }
            spot->transform.localPosition = placing::TakeRandom(l_pos);
        }
    }

    void ScaleGrowingSpots(float v) {
        const std::size_t moving = MovingSpots();
        for (std::size_t i = 0; i < moving && i < mh_mud.size(); ++i)
            if (mh_mud[i]) mh_mud[i]->transform.localScale = {v, v, 1};
    }
};
