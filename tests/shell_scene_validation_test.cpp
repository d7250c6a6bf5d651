// The shipped game scene (build number 1) holds what the shell code relies on: the flow's
// groups and references, twenty tiles in level order with their rooms and characters, the
// navigation's seven view positions, the emitters and arrows, a cover nearest of all that
// takes every press on every screen shape, and a sound behind every entry of the sound tables.

#include <gtest/gtest.h>
#include "support/GameAssets.h"
#include "support/ScreenShapes.h"

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <typeinfo>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneLoader.h"
#include "platform/sdl/SilentAudio.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_Preloader.h"
#include "shell/C_SaundMananger.h"
#include "shell/C_StartAndEndHause.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

const char* const kGameScene = "scenes/game.json";

using testing_support::GeneratedAssets;

// Each test gets its own engine with the shipped scene freshly loaded, so a test may change the
// scene, as the cover test does, without disturbing the others. The fixture steps no frames: the
// tests look at the objects and references as loading leaves them, apart from what a test calls
// itself.
class ShellSceneValidation : public ::testing::Test {
protected:
    void SetUp() override {
        // A process-wide switch, not one of this engine, so TearDown has to turn it back on.
        // GoogleTest runs TearDown even when an assertion in SetUp fails, so later tests get their
        // log output back.
        engine::Log::SetStderr(false);
        engine::EngineConfig config;
        config.assetRoot = TIDY_ASSETS;
        config.extraAssetRoots.push_back(GeneratedAssets().string());
        engine_ = std::make_unique<engine::Engine>(config);
        // The engine gets only the address of audio_, which therefore has to outlive it.
        engine_->SetAudio(&audio_);
        engine::SceneLoadResult r = engine::SceneLoader(*engine_).LoadFile(kGameScene);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-loaded scene.
        ASSERT_TRUE(r.ok) << r.error;
        gm_ = Component<C_GameMananger>("GameManager");
        house_ = Component<C_HauseMananger>("House");
        // The test bodies use gm_ and house_ without checking them again, so a missing one has to
        // stop here.
        ASSERT_TRUE(gm_);
        ASSERT_TRUE(house_);
    }
    void TearDown() override {
        engine_.reset();  // before the audio backend
        engine::Log::SetStderr(true);
    }

    // Reports what is missing and returns null instead of stopping, because ASSERT_ macros work
    // only in functions returning void. The caller has to assert on the result before using it. A
    // missing object gives two failures, one for the object and one for its component.
    template <class T>
    T* Component(const std::string& path) const {
        GameObject* o = engine_->Find(path);
        EXPECT_TRUE(o) << path << " is missing";
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_TRUE(c) << path << " has no " << typeid(T).name();
        return c;
    }
    template <class T>
    int CountOf() const {
        int n = 0;
        // Adds up components rather than objects, so two of the same type on one object count as
        // two.
        for (auto& o : engine_->Objects()) n += static_cast<int>(o->GetComponents<T>().size());
        return n;
    }
    // Levels count from 1 and each room has four: levels 1 to 4 give room 0, level 5 gives (5 - 1)
    // / 4 = 1 and level 20 gives 4.
    static int RoomOf(const C_Level* tile) { return (static_cast<int>(tile->e_level) - 1) / 4; }

    // Declared before engine_, so that it is also destroyed after it, members being destroyed in
    // reverse order.
    sdlback::SilentAudio audio_;  // measures the generated sounds without a device
    std::unique_ptr<engine::Engine> engine_;
    C_GameMananger* gm_ = nullptr;
    C_HauseMananger* house_ = nullptr;
};

TEST_F(ShellSceneValidation, FlowFindsItsGroupsOutsideEveryGroup) {
    EXPECT_EQ(gm_->e_level, E_Level::start);
    EXPECT_EQ(gm_->mh_startLevel, engine_->Find("Menu"));
    EXPECT_EQ(gm_->mh_buttonHause, engine_->Find("HouseNavigation"));
    EXPECT_EQ(gm_->mh_hauseLevel, engine_->Find("House"));
    // The order has to be that of E_Level, since the loop below takes the expected name of a group
    // from its place here.
    const std::array<GameObject*, 20> groups = {
        gm_->mh_dishesLevel,   gm_->mh_fridgeLevel, gm_->mh_stoveLevel,  gm_->mh_tableKithenLevel,
        gm_->mh_tvLevel,       gm_->mh_windowLevel, gm_->mh_shoesLevel,  gm_->mh_sofaLevel,
        gm_->mh_bookLevel,     gm_->mh_picturesLevel, gm_->mh_tableCabinetMananger, gm_->mh_trashLevel,
        gm_->mh_bedLevel,      gm_->mh_cupboardLevel, gm_->mh_mirrorLevel, gm_->mh_floorLevel,
        gm_->mh_cleaningLevel, gm_->mh_shelfLevel,  gm_->mh_stairsLevel, gm_->mh_tableLoftLevel};
    const auto& names = engine::EnumTraits<E_Level>::kNames;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Group i belongs to the level numbered i + 1; entry 0 of the names is not one of the
        // twenty levels.
        SCOPED_TRACE(names[i + 1]);
        ASSERT_TRUE(groups[i]);
        EXPECT_EQ(groups[i]->Path(), "Levels/" + std::string(names[i + 1]));
    }
    // Switching the screens off must never stop the switch sequence itself.
    std::vector<GameObject*> all(groups.begin(), groups.end());
    all.insert(all.end(), {gm_->mh_startLevel, gm_->mh_buttonHause, gm_->mh_hauseLevel});
    for (GameObject* g : all)
        for (GameObject* o = &gm_->gameObject(); o; o = o->Parent()) EXPECT_NE(o, g) << g->Path();

    EXPECT_TRUE(gm_->c_saundMananger);
    EXPECT_TRUE(gm_->c_arrows);
    EXPECT_TRUE(gm_->c_particle);
    EXPECT_TRUE(gm_->c_startAndEndHause);
    EXPECT_TRUE(gm_->c_borderAuto);
    EXPECT_TRUE(gm_->c_returnButton);
    EXPECT_TRUE(gm_->c_startMananger);
    EXPECT_TRUE(gm_->c_hauseMananger);
    EXPECT_TRUE(gm_->c_playerLevelDone);
    EXPECT_TRUE(gm_->c_hauseAnimation);
    EXPECT_EQ(gm_->c_startMananger->e_level, E_Level::start) << "the play button must select the intro";
    EXPECT_EQ(CountOf<C_GameMananger>(), 1);
    EXPECT_EQ(CountOf<C_Preloader>(), 1);
    EXPECT_EQ(CountOf<C_DoneRoom>(), 1);
}

// Other code finds a tile by arithmetic, level - 1 or 4 * room + k, so the order of c_levels
// matters as much as its contents.
TEST_F(ShellSceneValidation, TwentyTilesInLevelOrder) {
    ASSERT_EQ(house_->c_levels.size(), 20u);
    ASSERT_EQ(house_->c_player.size(), 5u);
    for (std::size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        C_Level* tile = house_->c_levels[i];
        ASSERT_TRUE(tile);
        EXPECT_EQ(static_cast<int>(tile->e_level), static_cast<int>(i) + 1);
        // Both bounds are fatal because _idLevel - 1 is used as an index into the character's four
        // tiles just below: 1 to 4 become 0 to 3.
        ASSERT_GE(tile->_idLevel, 1);
        ASSERT_LE(tile->_idLevel, 4);
        // Four tiles in a row share a character: tiles 0 to 3 have character 0, tiles 16 to 19
        // character 4.
        C_Player* player = house_->c_player[i / 4];
        ASSERT_TRUE(player);
        EXPECT_EQ(tile->c_player, player);
        ASSERT_EQ(player->c_level.size(), 4u);
        EXPECT_EQ(player->c_level[static_cast<std::size_t>(tile->_idLevel - 1)], tile)
            << "the character's idle " << tile->_idLevel << " points at another tile";
        // The dirty picture comes first and the clean one second.
        EXPECT_EQ(tile->mh_level.size(), 2u);
    }
    const std::array<const std::vector<C_Level*>*, 5> rooms = {&house_->mc_kitchen, &house_->mc_room,
                                                               &house_->mc_cabinet, &house_->mc_bedroom,
                                                               &house_->mc_loft};
    // Collects the tiles across all rooms. Inserting one a second time returns false, which
    // catches a tile listed twice, in the same room or in two.
    std::set<C_Level*> seen;
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        ASSERT_EQ(rooms[static_cast<std::size_t>(r)]->size(), 4u);
        for (C_Level* tile : *rooms[static_cast<std::size_t>(r)]) {
            ASSERT_TRUE(tile);
            EXPECT_EQ(RoomOf(tile), r);
            EXPECT_TRUE(seen.insert(tile).second) << tile->gameObject().Path() << " is in two rooms";
        }
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(ShellSceneValidation, CharactersViewsEmittersArrows) {
    auto* doneRoom = engine_->FindObjectOfType<C_DoneRoom>(true);
    ASSERT_TRUE(doneRoom);
    ASSERT_EQ(doneRoom->c_player.size(), 5u);
    // Both lists must hold the very same characters in the same room order, not just as many of
    // them, because a room's number is the index into either.
    for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(doneRoom->c_player[r], house_->c_player[r]) << "room " << r;
    EXPECT_TRUE(doneRoom->c_buttonHause);

    ASSERT_TRUE(gm_->c_startAndEndHause);
    const auto& players = gm_->c_startAndEndHause->mh_players;
    ASSERT_EQ(players.size(), 5u);
    // This list holds the objects and c_player their components, hence the comparison by the
    // component's object.
    for (std::size_t r = 0; r < 5; ++r) EXPECT_EQ(players[r], &house_->c_player[r]->gameObject()) << "room " << r;

    auto* nav = gm_->mh_buttonHause->GetComponent<C_ButtonHause>();
    ASSERT_TRUE(nav);
    // Room r is viewed at entry r + 1, so rooms 0 to 4 use entries 1 to 5, with one more position
    // at either end.
    EXPECT_EQ(nav->m_posRoom.size(), 7u);
    EXPECT_EQ(nav->mh_circlePoint.size(), 5u);

    ASSERT_TRUE(gm_->c_particle);
    ASSERT_EQ(gm_->c_particle->mh_particleStar.size(), 5u);
    for (auto* e : gm_->c_particle->mh_particleStar) EXPECT_TRUE(e);
    ASSERT_TRUE(gm_->c_arrows);
    ASSERT_EQ(gm_->c_arrows->mh_arrow.size(), 10u);
    for (auto* a : gm_->c_arrows->mh_arrow) EXPECT_TRUE(a);
}

TEST_F(ShellSceneValidation, CoverIsNearestOfAllAndTakesEveryPress) {
    auto* preloader = engine_->FindObjectOfType<C_Preloader>(true);
    ASSERT_TRUE(preloader);
    GameObject* cover = preloader->mh_preloader;
    ASSERT_TRUE(cover);
    ASSERT_TRUE(preloader->mh_preloaderSpriteRenderer);
    EXPECT_EQ(&preloader->mh_preloaderSpriteRenderer->gameObject(), cover);
    // Either is enough: a cover that is switched off, or one that is on but fully transparent.
    EXPECT_TRUE(!cover->ActiveSelf() || preloader->mh_preloaderSpriteRenderer->color.a <= 0)
        << "the menu must not start under a visible cover";

    // Switched on as during a switch of screens, so that it can be hit by the rays below.
    cover->SetActive(true);
    float coverZ = cover->transform.Position().z;
    for (auto& o : engine_->Objects()) {
        if (o.get() == cover) continue;
        for (auto* d : o->GetComponents<engine::Drawable>())
            EXPECT_GT(d->Depth(), coverZ) << o->Path() << " is drawn over the cover";
    }
    // Every point of the camera's view, on every screen the game supports, falls on the cover
    // and is drawn over by it, whatever lies behind.
    engine::Camera* camera = engine_->MainCamera();
    ASSERT_TRUE(camera);
    auto* coverSprite = preloader->mh_preloaderSpriteRenderer;
    for (const testing_support::ScreenShape& shape : testing_support::SupportedScreens()) {
        SCOPED_TRACE(shape.Label());
        testing_support::LayOutAs(*engine_, shape);
        // Read anew after each layout, as the view changes with the shape of the screen.
        engine::Rect view = camera->WorldView();
        EXPECT_TRUE(testing_support::WorldBounds(*coverSprite).Contains(view))
            << "the cover is drawn over " << testing_support::Describe(testing_support::WorldBounds(*coverSprite))
            << " of the view " << testing_support::Describe(view);
        // A grid of 5 x 5 points that includes the edges and corners of the viewport, where a
        // cover that is too small would fail first.
        for (float fx : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            for (float fy : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                // The viewport's origin is added because it need not start at pixel 0. With x = 0
                // and w = 1280, fx = 0.25 gives pixel 320.
                engine::Vec2 pixel{camera->Viewport().x + fx * camera->Viewport().w, camera->Viewport().y + fy * camera->Viewport().h};
                engine::RaycastHit hit;
                // Fatal, since without a hit there is no object whose path the next message could
                // print.
                ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(pixel), hit)) << pixel.x << ", " << pixel.y;
                EXPECT_EQ(hit.object, cover) << "a press at pixel " << pixel.x << ", " << pixel.y << " reaches "
                                             << hit.object->Path();
            }
    }
}

TEST_F(ShellSceneValidation, EverySoundTableEntryLoads) {
    C_SaundMananger* sound = gm_->c_saundMananger;
    ASSERT_TRUE(sound);
    for (engine::AudioSource* s : {sound->mh_bgSaund, sound->mh_clickSaund, sound->mh_LevelsSaundClick_0,
                                   sound->mh_LevelsSaundClick_1, sound->mh_LevelsSaundLong_0})
        ASSERT_TRUE(s);
    EXPECT_TRUE(sound->mh_bgSaund->loop);
    EXPECT_TRUE(sound->mh_LevelsSaundLong_0->loop);
    EXPECT_FALSE(sound->mh_LevelsSaundClick_0->loop);
    EXPECT_FALSE(sound->mh_LevelsSaundClick_1->loop);
    // A set drops duplicates, so its size is 5 only if the five sources are all different; two
    // references to one source would give 4.
    EXPECT_EQ(std::set<engine::AudioSource*>({sound->mh_bgSaund, sound->mh_clickSaund, sound->mh_LevelsSaundClick_0,
                                              sound->mh_LevelsSaundClick_1, sound->mh_LevelsSaundLong_0})
                  .size(),
              5u);

    // Has to exist before f_Init runs, so that the warnings and errors logged while the sounds
    // load are counted at the end.
    engine::LogCapture log;
    sound->f_Init();
    const std::array<std::pair<const char*, const std::vector<engine::ClipRef>*>, 4> tables = {{
        {"background music", &sound->m_bgClip},
        {"menu click", &sound->m_clickClip},
        {"level click sound", &sound->m_levelsClickClip},
        {"long sound", &sound->m_levelsLongClip},
    }};
    for (auto [name, table] : tables)
        for (std::size_t i = 0; i < table->size(); ++i) {
            // Fatal because the next line reads the clip's length through this entry.
            ASSERT_TRUE((*table)[i]) << name << " " << i << " did not load";
            EXPECT_GT((*table)[i]->length, 0.0) << name << " " << i;
        }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(sound->mh_bgSaund->isPlaying());
}

}  // namespace
