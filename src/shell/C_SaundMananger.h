#pragma once
// Every sound of the game scene: background music with a cross-fade, menu clicks, short
// level sounds on two sources so that two can overlap, and one long level sound at a time.
// Sounds are named by table and id; the tables are loaded by asset path when the scene starts.

#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Fields.h"

class C_SaundMananger : public engine::Component {
public:
    engine::AudioSource* mh_bgSaund = nullptr;
    engine::AudioSource* mh_clickSaund = nullptr;
    engine::AudioSource* mh_LevelsSaundClick_0 = nullptr;
    engine::AudioSource* mh_LevelsSaundClick_1 = nullptr;
    engine::AudioSource* mh_LevelsSaundLong_0 = nullptr;
    static inline C_SaundMananger* mc_this = nullptr;
    // Filled by f_Init; an entry stays empty when its asset cannot be loaded.
    std::vector<engine::ClipRef> m_bgClip;          // 4
    std::vector<engine::ClipRef> m_clickClip;       // 2
    std::vector<engine::ClipRef> m_levelsClickClip; // 25
    std::vector<engine::ClipRef> m_levelsLongClip;  // 11
    int _idBgSaund = 0;

    void Fields(engine::FieldList& f) override {
        f("mh_bgSaund", mh_bgSaund, engine::kNeeded);
        f("mh_clickSaund", mh_clickSaund, engine::kNeeded);
        f("mh_LevelsSaundClick_0", mh_LevelsSaundClick_0, engine::kNeeded);
        f("mh_LevelsSaundClick_1", mh_LevelsSaundClick_1, engine::kNeeded);
        f("mh_LevelsSaundLong_0", mh_LevelsSaundLong_0, engine::kNeeded);
        f("m_bgClip", m_bgClip);
        f("m_clickClip", m_clickClip);
        f("m_levelsClickClip", m_levelsClickClip);
        f("m_levelsLongClip", m_levelsLongClip);
        f("_idBgSaund", _idBgSaund);
    }

    void AssetsLoadedInCode(engine::CodeAssets& out) const override;
    void f_Init();
    // Class-wide: they act on mc_this.
    static void f_BGSaund(int _id);
    static void f_ClickSaund(int _id);
    static void f_SaundLevelClick(int _id);
    static void f_SaundClickDone();
    static void f_SaundLevelLong(int _id, float _volume);
    static void f_SaundLongDone();

    engine::Sequence IEReloadedSaund();

    // A reloaded game scene must find its own instance, not this destroyed one.
    void OnDestroy() override;
};
