// The game flow on a small game scene built from the real shell components: which groups each
// switch turns on and which start operations it calls, the music of every screen, the
// interstitial requests, the cover and the return button after each switch, a whole run from
// the menu to the finale, and what the flow does without the objects it expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseAnimation.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_LevelManagerBase.h"
#include "shell/C_Preloader.h"
#include "shell/C_ReturnButton.h"
#include "shell/C_SaundMananger.h"
#include "shell/C_StartAndEndHause.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"
#include "support/GameAssets.h"

// A level for the flow: it records its start and what the switch had done by then.
class ShellFlowLevel : public LevelManager {
public:
    // Counts calls rather than setting a flag, so the whole run can show that each level was
    // started once and not again while later ones were played.
    int starts = 0;
    bool groupOnAtStart = false;
    // Stays at -1 when StartGame never ran, or ran without a preloader instance or without its
    // sprite renderer. A real fade leaves a value around 0 to 1, so the two cases can't be
    // confused.
    float coverAlphaAtStart = -1;
    void StartGame() override {
        ++starts;
        groupOnAtStart = gameObject().ActiveInHierarchy();
        if (C_Preloader::mc_this && C_Preloader::mc_this->mh_preloaderSpriteRenderer)
            coverAlphaAtStart = C_Preloader::mc_this->mh_preloaderSpriteRenderer->color.a;
    }
};
// The scene text names this component by its type string, "ShellFlowLevel", in LevelsObject, so
// the type has to be registered under that name before a scene is loaded.
TIDY_COMPONENT(ShellFlowLevel);

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using testing_support::Harness;

// Compared with the whole text of a log line in FlowRig::Interstitials, so it has to match the
// logged line character for character.
const char* const kInterstitialLine = ">>>>>>>>>ShowInterstial...........";

// Level groups by level number - 1, with the manager and group fields that name them.
struct LevelNames {
    // Used twice: as the name of the object under Levels, and as the e_level value of the matching
    // house tile. It must therefore be spelled like the E_Level enumerator.
    const char* group;
    const char* managerField;
    const char* groupField;
};
// The order carries meaning. Entry i is level i + 1 and tile i, and each run of four entries forms
// one room, so "tv" at index 4 is level 5 and the first tile of room 1. The field names are
// written out because they do not follow from the group name: "books" goes with c_bookMananger.
constexpr std::array<LevelNames, 20> kLevels = {{
    {"dishes", "c_dishesMananger", "mh_dishesLevel"},
    {"fridge", "c_fridgeMananger", "mh_fridgeLevel"},
    {"stove", "c_stoveMananger", "mh_stoveLevel"},
    {"tableKithen", "c_tableKithenMananger", "mh_tableKithenLevel"},
    {"tv", "c_TVMananger", "mh_tvLevel"},
    {"window", "c_windowMananger", "mh_windowLevel"},
    {"shoes", "c_shoesMananger", "mh_shoesLevel"},
    {"sofa", "c_sofaMananger", "mh_sofaLevel"},
    {"books", "c_bookMananger", "mh_bookLevel"},
    {"pictures", "c_picturesMananger", "mh_picturesLevel"},
    {"tableCabinet", "c_tableCabinetMananger", "mh_tableCabinetMananger"},
    {"trash", "c_trashMananger", "mh_trashLevel"},
    {"bed", "c_bedMananger", "mh_bedLevel"},
    {"cupboard", "c_cupboardMananger", "mh_cupboardLevel"},
    {"mirror", "c_mirrorMananger", "mh_mirrorLevel"},
    {"floor", "c_floorMananger", "mh_floorLevel"},
    {"cleaning", "c_cleaningMananger", "mh_cleaningLevel"},
    {"shelf", "c_shelfMananger", "mh_shelfLevel"},
    {"stairs", "c_stairsMananger", "mh_stairsLevel"},
    {"tableLoft", "c_tableLoftMananger", "mh_tableLoftLevel"},
}};

// Takes a level number from 1 to 20, while TilePath and PlayerPath below count from 0. Level 5 is
// "Levels/tv" here but its tile is TilePath(4).
std::string LevelPath(int level) { return std::string("Levels/") + kLevels[static_cast<std::size_t>(level - 1)].group; }
std::string TilePath(int tile) { return "House/View/Tile" + std::to_string(tile); }
std::string PlayerPath(int room) { return "House/View/Player" + std::to_string(room); }
// Relies on the twenty levels having the values 1 to 20 in E_Level, in the order of kLevels.
E_Level Level(int n) { return static_cast<E_Level>(n); }

// Calls item with 0 to count - 1 and puts a comma between the results but none at the ends, which
// keeps the JSON arrays built from it valid. A count of 0 gives an empty string.
template <class F>
std::string Join(int count, F item) {
    std::ostringstream s;
    for (int i = 0; i < count; ++i) s << (i ? ", " : "") << item(i);
    return s.str();
}
// Adds the quotes and escapes nothing, so it suits only text without quotes or backslashes, such
// as the object paths used here.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// ---- the fixture scene ----

std::string GameManagerObject(E_Level withoutManager) {
    std::ostringstream f;
    // This first block ends without a comma. Each field added in the loop below brings its own
    // leading comma, so leaving one out cannot break the JSON.
    f << R"("c_saundMananger": "Sound", "c_arrows": "Effects/Arrows", "c_particle": "Effects/Particles",
      "c_startAndEndHause": "House/Ambient/IntroFinale", "c_borderAuto": "Menu/Border",
      "c_returnButton": "Effects/ReturnButton", "c_startMananger": "Menu", "c_hauseMananger": "House",
      "c_playerLevelDone": "Effects/Celebration", "c_hauseAnimation": "House/Ambient/Animation",
      "mh_buttonHause": "HouseNavigation", "mh_startLevel": "Menu", "mh_hauseLevel": "House")";
    for (int n = 1; n <= 20; ++n) {
        const LevelNames& l = kLevels[static_cast<std::size_t>(n - 1)];
        // Only the manager reference is dropped for the chosen level. Its group field is still
        // written below, so the flow can show the level but has no manager to start. The default,
        // E_Level::start, equals none of the numbers 1 to 20 and so drops nothing.
        if (Level(n) != withoutManager) f << ", \"" << l.managerField << "\": " << Quoted(LevelPath(n));
        f << ", \"" << l.groupField << "\": " << Quoted(LevelPath(n));
    }
    return R"({"name": "GameManager", "components": [{"type": "C_GameMananger", "fields": {)" + f.str() + "}}]}";
}

// Starts switched off and transparent; nearest of all, over the whole screen.
const char* const kPreloaderObject = R"({
  "name": "Preloader",
  "components": [{"type": "C_Preloader", "fields": {"mh_preloader": "Preloader/Cover",
                                                    "mh_preloaderSpriteRenderer": "Preloader/Cover"}}],
  "children": [{"name": "Cover", "active": false, "position": [0, 0, -50], "collider": {"size": [5, 2.2, 1]},
                "components": [{"type": "SpriteRenderer", "fields": {"color": [1, 1, 1, 0]}}]}]})";

std::string MenuObject() {
    const char* buttons[] = {"Play", "Rate", "Site", "Quit"};
    const char* kinds[] = {"playButton", "ratingButton", "quiloButton", "quitButton"};
    auto path = [&](int i) { return Quoted(std::string("Menu/") + buttons[i]); };
    std::ostringstream children;
    // The buttons stand 0.3 apart, at y 0.3, 0, -0.3 and -0.6, with colliders 0.2 high, so no two
    // overlap. Every child starts with a comma because the Border child is written before them.
    for (int i = 0; i < 4; ++i)
        children << R"(, {"name": ")" << buttons[i] << R"(", "position": [0, )" << 0.3 - 0.3 * i
                 << R"(, -1], "collider": {"size": [0.3, 0.2, 0.2]}, "components": [{"type": "C_StartButton",
                 "fields": {"e_butoon": ")" << kinds[i] << R"(", "c_startMananger": "Menu"}}]})";
    return R"({"name": "Menu", "components": [{"type": "C_StartMananger", "fields": {"e_level": "start",
      "c_borderAuto": ["Menu/Border", "Menu/Border"], "c_startButton": [)" +
           Join(4, path) + R"(], "mh_button": [)" + Join(4, path) + R"(], "ac_moveButton": [)" +
           Join(4, [](int) { return R"({"keys": [[0, 0], [1, 0]]})"; }) +
           R"(]}}], "children": [{"name": "Border", "components": [{"type": "C_BorderAuto",
      "fields": {"me_position": "middleLeft"}}]})" +
           children.str() + "]}";
}

// One object, House/View, serves as scroll object, room and room target, so all scrolling shows up
// in the positions of the tiles and characters. m_posRoom holds seven values: the five from 0 to
// -8, two apart, with one more 0.4 beyond each end.
const char* const kNavigationObject = R"({
  "name": "HouseNavigation",
  "components": [{"type": "C_ButtonHause", "fields": {
    "c_borderAuto": "HouseNavigation/Panel", "c_upButton": "HouseNavigation/Panel/Up",
    "c_downButton": "HouseNavigation/Panel/Down", "mh_scrollObject": "House/View",
    "mh_button": ["HouseNavigation/Panel", "HouseNavigation/Home"],
    "mh_circlePoint": ["HouseNavigation/Panel/Dot0", "HouseNavigation/Panel/Dot1", "HouseNavigation/Panel/Dot2",
                       "HouseNavigation/Panel/Dot3", "HouseNavigation/Panel/Dot4"],
    "mh_activCircle": "HouseNavigation/Panel/Dot0/Marker", "mh_room": "House/View", "mh_roomTarget": "House/View",
    "ac_buttonMuve": [{"keys": [[0, 0.4], [1, 0]]}, {"keys": [[0, 0.4], [1, 0]]}],
    "ac_scrollMoveY": {"keys": [[0, 0], [1, 0]]},
    "m_posRoom": [0.4, 0, -2, -4, -6, -8, -8.4]}}],
  "children": [
    {"name": "Panel", "position": [1.6, 0, -4], "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}],
     "children": [
       {"name": "Up", "position": [0, 0.74, 0], "collider": {"size": [0.2, 0.2, 0.2]},
        "components": [{"type": "SpriteRenderer"}, {"type": "C_ButtonHauseArrow",
                        "fields": {"ms_spriteRenderer": ".", "mh_collider": ".", "m_direction": 1}}]},
       {"name": "Down", "position": [0, -0.74, 0], "collider": {"size": [0.2, 0.2, 0.2]},
        "components": [{"type": "SpriteRenderer"}, {"type": "C_ButtonHauseArrow",
                        "fields": {"ms_spriteRenderer": ".", "mh_collider": ".", "m_direction": -1}}]},
       {"name": "Dot0", "children": [{"name": "Marker"}]}, {"name": "Dot1"}, {"name": "Dot2"}, {"name": "Dot3"},
       {"name": "Dot4"}]},
    {"name": "Home", "position": [-1.6, 0.8, -4]}
  ]})";

// Twenty tiles in a row at the bottom, five characters above them.
std::string HouseObject() {
    auto tile = [](int i) { return Quoted(TilePath(i)); };
    auto player = [](int r) { return Quoted(PlayerPath(r)); };
    // Lists the four tiles of room r: room(1) gives Tile4 to Tile7. The same list fills the
    // character's c_level and the house manager's field for that room, so both agree on which
    // tiles belong together.
    auto room = [&](int r) { return "[" + Join(4, [&](int k) { return tile(4 * r + k); }) + "]"; };
    std::ostringstream view;
    // Tiles run from x -1.5 to 1.35 in steps of 0.15, and their colliders are 0.12 wide, so a tap
    // on a tile's centre meets just that tile. Tile 5 gets character 5 / 4 = 1 and _idLevel 5 % 4
    // + 1 = 2. Clean starts switched off, which is what lets CleanLookOn detect a win.
    for (int i = 0; i < 20; ++i)
        view << (i ? ", " : "") << R"({"name": "Tile)" << i << R"(", "position": [)" << -1.5 + 0.15 * i
             << R"(, -0.6, 0], "collider": {"size": [0.12, 0.12, 0.2]}, "components": [{"type": "C_Level",
             "fields": {"e_level": ")" << kLevels[static_cast<std::size_t>(i)].group << R"(", "c_player": )"
             << player(i / 4) << R"(, "mh_level": ["./Dirty", "./Clean"], "_idLevel": )" << i % 4 + 1
             << R"(}}], "children": [{"name": "Dirty"}, {"name": "Clean", "active": false}]})";
    // Characters stand at x -1.2 to 1.2 in steps of 0.6. Each line starts with a comma, since the
    // tiles come before them in the same children list.
    for (int r = 0; r < 5; ++r)
        view << R"(, {"name": "Player)" << r << R"(", "position": [)" << -1.2 + 0.6 * r
             << R"(, 0.5, 0], "collider": {"size": [0.2, 0.3, 0.2]}, "components": [
               {"type": "Animator", "fields": {"states": [{"name": "Default"}]}},
               {"type": "C_Player", "fields": {"mh_animator": ".", "c_level": )"
             << room(r) << R"(, "_iddle_0": "Iddle_0", "_iddle_1": "Iddle_1", "_iddle_2": "Iddle_2",
               "_iddle_3": "Iddle_3", "_iddle_4": "Iddle_4"}}]})";
    return R"({"name": "House", "components": [{"type": "C_HauseMananger", "fields": {
      "e_level": "hause", "c_gameMananger": "GameManager", "c_levels": [)" +
           Join(20, tile) + R"(], "c_player": [)" + Join(5, player) + R"(], "mc_kitchen": )" + room(0) +
           R"(, "mc_room": )" + room(1) + R"(, "mc_cabinet": )" + room(2) + R"(, "mc_bedroom": )" + room(3) +
           R"(, "mc_loft": )" + room(4) + R"(, "ac_scaleLevel": {"keys": [[0, 1], [0.5, 1.1], [1, 1]]}}}],
      "children": [
        {"name": "View", "children": [)" +
           view.str() + R"(]},
        {"name": "DoneRoom", "components": [{"type": "C_DoneRoom", "fields": {"c_player": [)" + Join(5, player) +
           R"(], "c_buttonHause": "HouseNavigation"}}]},
        {"name": "Ambient", "children": [
          {"name": "IntroFinale", "components": [{"type": "C_StartAndEndHause", "fields": {
            "ac_MuveHause": {"keys": [[0, -10], [1, 0]]}, "mh_hause": "House/View", "mh_players": [)" +
           Join(5, player) + R"(]}}]},
          {"name": "Animation", "components": [{"type": "C_HauseAnimation", "fields": {
            "ms_smokeSpriteRenderer": "House/Ambient/Smoke", "ms_smokeSprite": ["sprites/effects/smoke_1.svg"],
            "mh_butterfly": "House/Ambient/Butterfly",
            "ac_butterflayX": {"keys": [[0, -2], [1, 2]]}, "ac_butterflayY": {"keys": [[0, 0], [1, 0.5]]},
            "mh_claud": ["House/Ambient/Cloud0", "House/Ambient/Cloud1", "House/Ambient/Cloud2",
                         "House/Ambient/Cloud3"]}}]},
          {"name": "Smoke", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Butterfly"}, {"name": "Cloud0"}, {"name": "Cloud1"}, {"name": "Cloud2"}, {"name": "Cloud3"}
        ]}
      ]})";
}

// Both the return button and the celebration figure begin beyond the side positions of the house
// objects, at x -2.5 and 3. These equal the first keys of their movement curves, so the slide
// starts from where the object already is.
std::string EffectsObject() {
    auto star = [](int i) { return Quoted("Effects/Particles/Star" + std::to_string(i)); };
    auto arrow = [](int i) { return Quoted("Effects/Arrows/Arrow" + std::to_string(i)); };
    std::ostringstream stars, arrows;
    for (int i = 0; i < 5; ++i)
        stars << (i ? ", " : "") << R"({"name": "Star)" << i
              << R"(", "components": [{"type": "ParticleEmitter", "fields": {"poolSize": 4, "burstCount": 2}}]})";
    for (int i = 0; i < 10; ++i) arrows << (i ? ", " : "") << R"({"name": "Arrow)" << i << R"("})";
    return R"({"name": "Effects", "children": [
      {"name": "Particles", "components": [{"type": "C_Particle", "fields": {"mh_particleStar": [)" +
           Join(5, star) + R"(]}}], "children": [)" + stars.str() + R"(]},
      {"name": "Arrows", "components": [{"type": "C_Arrows", "fields": {"mh_arrow": [)" + Join(10, arrow) +
           R"(], "mh_parentStart": "Effects/Arrows", "ac_activ": {"keys": [[0, 0], [0.5, 0.1], [1, 0]]}}}],
       "children": [)" +
           arrows.str() + R"(]},
      {"name": "ReturnButton", "position": [-2.5, 0.8, -5], "collider": {"size": [0.3, 0.3, 0.2]},
       "components": [{"type": "C_ReturnButton", "fields": {"c_gameMananger": "GameManager",
                       "ac_moved": {"keys": [[0, -2.5], [1, -1.5]]}}}]},
      {"name": "Celebration", "position": [3, -0.4, -6], "collider": {"size": [0.5, 0.6, 0.2]},
       "components": [
         {"type": "Animator", "fields": {"states": [{"name": "Default"}]}},
         {"type": "C_PlayerLevelDone", "fields": {"ma_animator": ".", "ac_movePlayer": {"keys": [[0, 3], [1, 0]]},
          "mh_particleTransform": ".", "mb_collider": ".", "m_timeAnimation": [1, 1, 1, 1, 1]}}]}
    ]})";
}

// The groups are not declared inactive here, nor are House and HouseNavigation. The first test
// expects them all off after one step, so that result has to come from the shell's own start.
std::string LevelsObject() {
    return R"({"name": "Levels", "children": [)" + Join(20, [](int i) {
               return std::string(R"({"name": ")") + kLevels[static_cast<std::size_t>(i)].group +
                      R"(", "components": [{"type": "ShellFlowLevel"}]})";
           }) + "]}";
}

// Puts the whole scene together. The objects refer to each other by path, so renaming one here
// means changing each field that names it.
std::string FlowScene(E_Level withoutManager = E_Level::start) {
    return "{\"objects\": [" + GameManagerObject(withoutManager) + ", " + testing_support::kSoundObjectJson + ", " + kPreloaderObject +
           ", " + MenuObject() + ", " + kNavigationObject + ", " + HouseObject() + ", " + EffectsObject() + ", " +
           LevelsObject() + "]}";
}

// ---- the rig ----

struct FlowRig {
    testing_support::FakeSdks sdks;  // before the engine, which goes first
    // Created in the constructor body and not in an initialiser, so that the services can be reset
    // and the configuration extended first.
    std::unique_ptr<Harness> h;
    // These pointers refer to objects in the scene held by h. The rig does not own them, and they
    // are of no use once h is gone.
    C_GameMananger* gm = nullptr;
    C_SaundMananger* sound = nullptr;
    C_HauseMananger* house = nullptr;
    C_ButtonHause* nav = nullptr;
    C_StartAndEndHause* intro = nullptr;
    C_HauseAnimation* ambient = nullptr;
    C_ReturnButton* back = nullptr;
    GameObject* cover = nullptr;
    std::array<ShellFlowLevel*, 20> levels{};

    explicit FlowRig(E_Level withoutManager = E_Level::start) {
        testing_support::ResetServicesForTests();
        engine::EngineConfig config = Harness::DefaultConfig();
        // Adds the generated-assets directory that sits next to the program named by TIDY_BINARY,
        // on top of the harness's default roots.
        config.extraAssetRoots.push_back((fs::path(TIDY_BINARY).parent_path() / "generated-assets").string());
        h = std::make_unique<Harness>(config);
        h->LoadText(FlowScene(withoutManager), "flow.json");
        gm = Get<C_GameMananger>("GameManager");
        sound = Get<C_SaundMananger>("Sound");
        house = Get<C_HauseMananger>("House");
        nav = Get<C_ButtonHause>("HouseNavigation");
        intro = Get<C_StartAndEndHause>("House/Ambient/IntroFinale");
        ambient = Get<C_HauseAnimation>("House/Ambient/Animation");
        back = Get<C_ReturnButton>("Effects/ReturnButton");
        cover = h->Find("Preloader/Cover");
        for (int n = 1; n <= 20; ++n) levels[static_cast<std::size_t>(n - 1)] = Get<ShellFlowLevel>(LevelPath(n));
        // The lookups above come first, so the rig is complete before any component has started.
        // When the constructor returns, exactly one frame has run and the menu is on screen.
        h->Step();  // the scene's start
    }

    // Gives null when the path finds no object. The constructor does not check for this, so a
    // mistyped path shows up later as a null pointer in the test that uses it.
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* o = h->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    ShellFlowLevel& LevelManagerOf(int n) const { return *levels[static_cast<std::size_t>(n - 1)]; }
    // Takes the level number, from 1, and reads the house manager's own list, so it returns the
    // same component the flow works on.
    C_Level* Tile(int n) const { return house->c_levels[static_cast<std::size_t>(n - 1)]; }
    // Looks at the Clean child and not at the _clean flag. The two differ: _clean marks a tile
    // whose level was opened, as the return button test shows, while this is the look of a won
    // tile.
    bool CleanLookOn(int n) const { return h->Find(TilePath(n - 1) + "/Clean")->ActiveSelf(); }
    float CoverAlpha() const { return cover->GetComponent<engine::SpriteRenderer>()->color.a; }
    // A total over all lines held in the log, so it means something only as a difference between
    // two moments.
    int Interstitials() const {
        return static_cast<int>(std::count_if(h->log.Lines().begin(), h->log.Lines().end(),
                                              [](const engine::LogLine& l) { return l.text == kInterstitialLine; }));
    }
    // A switch counts as under way for as long as the manager's sequence named IELoadLevel runs.
    // Renaming that sequence would make every wait in these tests fail at once.
    bool Switching() const { return gm->IsRunning("IELoadLevel"); }

    // Runs the switch under way to its end, calling watch after every frame.
    void FinishSwitch(const std::function<void()>& watch = {}) {
        // The switch has to be running already, so the call that starts it must do so before it
        // returns. A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(Switching());
        bool ended = h->StepUntil(
            [&] {
                // Called before the end is tested, so the frame in which the switch finishes is
                // watched as well.
                if (watch) watch();
                return !Switching();
            },
            30);
        ASSERT_TRUE(ended) << "the switch to " << static_cast<int>(gm->e_level) << " did not end";
    }
    void Choose(E_Level level, const std::function<void()>& watch = {}) {
        C_GameMananger::f_ChoiseLevel(level);
        FinishSwitch(watch);
    }
    // The menu's play button, then the intro to its end, which selects the first house.
    void PlayIntro() {
        Choose(E_Level::start);
        // Nothing in the test asks for this second switch: the intro selects hauseStart by itself
        // when it is over, and has 10 seconds to do it.
        ASSERT_TRUE(h->StepUntil([&] { return Switching(); }, 10)) << "the intro never selected hauseStart";
        EXPECT_EQ(gm->e_level, E_Level::hauseStart);
        FinishSwitch();
    }
    void Win(int n, const std::function<void()>& watch = {}) {
        C_GameMananger::f_ReturnWinLevel((n - 1) / 4, Tile(n), n - 1);
        FinishSwitch(watch);
    }
};

// ---- what a screen looks like once its switch has ended ----

struct Screen {
    // Holds names as AllGroups spells them. A name that is not in that list would never be
    // compared.
    std::set<std::string> groupsOn;
    int music;  // the background id asked for; -1 none
    bool interstitial, coverOn, returnButton;
};

Screen Expected(E_Level s, int levelMusic) {
    int n = static_cast<int>(s);
    // The levels are settled by number before the named screens. They differ only in group and
    // music, and the music depends on how far the cycle has come, so the caller passes it in.
    if (n >= 1 && n <= 20) return {{LevelPath(n)}, levelMusic, true, false, true};
    switch (s) {
        // The one screen that keeps the cover on. The fade-out leaves the cover active, so for
        // every other screen the switch itself has to turn it off. Music -1 means that no
        // background was asked for.
        case E_Level::start: return {{"House"}, -1, false, true, false};
        case E_Level::hauseStart: return {{"House", "HouseNavigation"}, -1, false, false, false};
        case E_Level::hause:
        case E_Level::returnHause: return {{"House", "HouseNavigation"}, 0, true, false, false};
        case E_Level::hauseDone: return {{"House"}, 0, true, false, false};
        // A value not listed expects every group off and, since the struct is zero-initialised,
        // background id 0.
        default: return {};
    }
}

// The list has 23 entries and is walked in full at each check, so a group left on by an earlier
// screen is caught along with one that failed to come on.
std::vector<std::string> AllGroups() {
    std::vector<std::string> g = {"Menu", "HouseNavigation", "House"};
    for (int n = 1; n <= 20; ++n) g.push_back(LevelPath(n));
    return g;
}

// Checks the screen shown after a switch. `before` is the interstitial count before it; the
// music id was set to -1 before it.
void ExpectScreen(const FlowRig& rig, E_Level s, int levelMusic, int before) {
    SCOPED_TRACE("screen " + std::string(engine::EnumTraits<E_Level>::kNames[static_cast<std::size_t>(s)]));
    Screen want = Expected(s, levelMusic);
    EXPECT_EQ(rig.gm->e_level, s);
    for (const std::string& g : AllGroups()) EXPECT_EQ(rig.h->Find(g)->ActiveSelf(), want.groupsOn.count(g) == 1) << g;
    EXPECT_EQ(rig.sound->_idBgSaund, want.music);
    // Compares a difference with 0 or 1, so a request made twice in one switch fails just like a
    // missing one.
    EXPECT_EQ(rig.Interstitials() - before, want.interstitial ? 1 : 0);
    EXPECT_EQ(rig.cover->ActiveSelf(), want.coverOn);
    if (want.coverOn) {
        // Active yet fully transparent: the player sees the house, while the cover's collider
        // still lies in front of it and takes the taps.
        EXPECT_LE(rig.CoverAlpha(), 0.0f);
    }
    // Checked through the running sequence and not through the position, because the switch has
    // only just ended and the button has yet to slide in.
    EXPECT_EQ(rig.back->IsRunning("IEActiv"), want.returnButton);
}

// Runs one switch started by `start` and checks the screen it ends on.
void SwitchAndExpect(FlowRig& rig, const std::function<void()>& start, E_Level s, int levelMusic = -1,
                     const std::function<void()>& watch = {}) {
    // The count is taken and the music id cleared before start runs, since the call may act at
    // once. With an empty start, for a switch already under way, only what happens from here on is
    // counted.
    int before = rig.Interstitials();
    rig.sound->_idBgSaund = -1;
    start();
    rig.FinishSwitch(watch);
    ExpectScreen(rig, s, levelMusic, before);
}

// ---- tests ----

TEST(ShellFlow, SceneStartShowsTheMenuAndInitialisesTheShell) {
    FlowRig rig;
    // Checks the groups that must be off as well as the menu, because nothing in the scene text
    // turns the others off.
    for (const std::string& g : AllGroups()) EXPECT_EQ(rig.h->Find(g)->ActiveSelf(), g == "Menu") << g;
    EXPECT_EQ(C_GameMananger::mc_this, rig.gm);
    EXPECT_EQ(C_SaundMananger::mc_this, rig.sound);
    EXPECT_TRUE(rig.h->Find("Sound/Background")->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(C_Preloader::mc_this, rig.Get<C_Preloader>("Preloader"));
    EXPECT_EQ(C_ReturnButton::mc_thic, rig.back);
    EXPECT_EQ(C_Particle::mc_thic, rig.Get<C_Particle>("Effects/Particles"));
    EXPECT_EQ(C_Arrows::mc_this, rig.Get<C_Arrows>("Effects/Arrows"));
    EXPECT_EQ(C_PlayerLevelDone::mc_thic, rig.Get<C_PlayerLevelDone>("Effects/Celebration"));
    EXPECT_TRUE(rig.Get<C_StartMananger>("Menu")->IsRunning("IEActivButton"));
    // The music cycle starts at 1. The test that goes from the menu straight to a level therefore
    // expects id 1, while after the intro the first level gets 3.
    EXPECT_EQ(rig.gm->_idSaund, 1);
    EXPECT_EQ(rig.gm->_countWinLevel, 0);
    EXPECT_EQ(rig.gm->e_level, E_Level::start);
    EXPECT_EQ(rig.sdks.ads.Count("ShowBanner"), 1);
    EXPECT_FALSE(rig.cover->ActiveSelf());
    EXPECT_FALSE(rig.Switching());
    EXPECT_EQ(rig.Interstitials(), 0);
    EXPECT_FALSE(rig.h->log.ContainsPart("C_GameMananger.")) << "no error of the flow on a complete scene";
}

TEST(ShellFlow, WholeRunFollowsTheScreenTableFromTheMenuToTheFinale) {
    FlowRig rig;

    // The intro: the house rises behind a cover that stays on, so taps cannot reach it.
    SwitchAndExpect(rig, [] { C_GameMananger::f_ChoiseLevel(E_Level::start); }, E_Level::start);
    EXPECT_TRUE(rig.intro->IsRunning("IEStartGame"));
    EXPECT_TRUE(rig.ambient->_activ);
    GameObject* firstTile = rig.h->Find(TilePath(0));
    // The tile rests at y -0.6 and rises from 10 below, so above -0.9 the house is within 0.3 of
    // its place and the tile is where a player could aim at it.
    ASSERT_TRUE(rig.h->StepUntil([&] { return firstTile->transform.Position().y > -0.9f; }, 7));
    // The tap has to fall between the two switches. Were the next one already running, an
    // untouched tile would prove nothing about the cover.
    ASSERT_FALSE(rig.Switching());
    rig.h->Tap(firstTile->transform.Position());
    EXPECT_FALSE(rig.Tile(1)->_clean) << "a tile took a tap through the cover";

    // The intro ends by selecting the first house.
    ASSERT_TRUE(rig.h->StepUntil([&] { return rig.Switching(); }, 10));
    // The switch was started by the intro, so there is nothing to start here; the helper just
    // follows it to its end and checks the screen.
    SwitchAndExpect(rig, [] {}, E_Level::hauseStart);
    EXPECT_EQ(C_ButtonHause::mc_this, rig.nav);
    EXPECT_EQ(C_HauseMananger::mc_this, rig.house);
    EXPECT_TRUE(rig.house->IsRunning("IEScaleLevel"));
    EXPECT_TRUE(rig.h->Find(PlayerPath(0))->ActiveSelf());
    EXPECT_TRUE(rig.ambient->_activ);

    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // Level 1 gives 3 - 0 = 3, level 2 gives 2, level 3 gives 1 and level 4 is back at 3. The
        // cycle moves on with the house screen between two levels, not with the level itself.
        int music = 3 - (n - 1) % 3;  // 3, 2, 1, 3, ... from one house screen to the next
        auto enter = [&] {
            if (n == 1)
                rig.h->Tap(rig.Tile(1)->transform().Position());  // the first one as a player would
            else
                C_GameMananger::f_ChoiseLevel(Level(n));
        };
        SwitchAndExpect(rig, enter, Level(n), music);
        // Looks at all twenty managers after every level, so starting the wrong one, one too
        // early, or one a second time fails at the level where it happens.
        for (int k = 1; k <= 20; ++k) EXPECT_EQ(rig.LevelManagerOf(k).starts, k <= n ? 1 : 0) << "level " << k;
        EXPECT_TRUE(rig.LevelManagerOf(n).groupOnAtStart);
        EXPECT_GE(rig.LevelManagerOf(n).coverAlphaAtStart, 1.0f) << "built before the cover was opaque";

        // The win: the tile is cleaned in the build step; the switch goes on in that frame
        // unless the room is finished and celebrates first.
        double cleanedAt = -1, askedAt = -1;
        // Taken after the level was entered, so the request made on entering is not mistaken for
        // the one that belongs to the win.
        int ads = rig.Interstitials();
        auto watch = [&] {
            if (cleanedAt < 0 && rig.CleanLookOn(n)) cleanedAt = engine::Time::Now();
            if (askedAt < 0 && rig.Interstitials() > ads) askedAt = engine::Time::Now();
        };
        // The twentieth win leaves no level open, so it leads to the finale instead of back to the
        // house.
        E_Level after = n == 20 ? E_Level::hauseDone : E_Level::hause;
        // The arguments are the room from 0, the tile, and the level's index from 0. A win of
        // level 6 passes room 5 / 4 = 1, its tile and index 5.
        SwitchAndExpect(rig, [&] { C_GameMananger::f_ReturnWinLevel((n - 1) / 4, rig.Tile(n), n - 1); }, after, -1,
                        watch);
        EXPECT_EQ(rig.gm->_countWinLevel, n);
        // The finale is checked separately and left with continue, because cleanedAt stays at -1
        // there and the timing checks below would fail.
        if (n == 20) {
            EXPECT_TRUE(rig.intro->IsRunning("IEDoneGame"));
            EXPECT_FALSE(rig.CleanLookOn(n)) << "the finale cleans no tile";
            continue;
        }
        ASSERT_GE(cleanedAt, 0) << "the won tile was not cleaned";
        // True here for levels 4, 8, 12 and 16, whose win completes a room. For the others the
        // cleaning and the request must fall in the same frame, hence the exact comparison.
        if (n % 4 == 0)
            EXPECT_GT(askedAt - cleanedAt, 6.0) << "the switch did not wait for the room's celebration";
        else
            EXPECT_DOUBLE_EQ(askedAt, cleanedAt);
        EXPECT_TRUE(rig.ambient->_activ);
    }
    EXPECT_FALSE(rig.h->log.ContainsPart("C_GameMananger."));
    EXPECT_FALSE(rig.h->log.ContainsPart("C_Preloader."));
    EXPECT_FALSE(rig.h->log.ContainsPart("C_SaundMananger."));
}

TEST(ShellFlow, ReturnButtonTakesTheLevelBackToTheHouse) {
    FlowRig rig;
    rig.PlayIntro();
    // The level is opened by a direct call below, not by a tap, so the flag a tap would set is set
    // by hand. Without it, finding it false later would say nothing.
    rig.Tile(5)->_clean = true;  // as the tap that opened the level left it
    SwitchAndExpect(rig, [] { C_GameMananger::f_ChoiseLevel(E_Level::tv); }, E_Level::tv, 3);
    // The slide goes on after the switch has ended, so it gets time to finish; the tap below needs
    // a button that already reacts.
    rig.h->StepSeconds(0.6);
    ASSERT_TRUE(rig.back->_activ) << "the return button did not slide in";

    // Cleared so that finding it true after the return can only come from the return itself.
    rig.nav->m_muveRoom = false;
    SwitchAndExpect(rig, [&] { rig.h->Tap(rig.back->transform().Position()); }, E_Level::returnHause);
    EXPECT_FALSE(rig.Tile(5)->_clean) << "the left level's tile is selectable again";
    EXPECT_TRUE(rig.nav->m_muveRoom) << "the navigation did not slide in again";
    EXPECT_TRUE(rig.house->IsRunning("IEScaleLevel"));
    EXPECT_TRUE(rig.ambient->_activ);
    // Going back is not a win, so the progress count must not move.
    EXPECT_EQ(rig.gm->_countWinLevel, 0);

    // The next level takes the music the cycle has reached: returnHause advanced it too.
    SwitchAndExpect(rig, [] { C_GameMananger::f_ChoiseLevel(E_Level::shoes); }, E_Level::shoes, 2);
}

TEST(ShellFlow, LevelWithoutAManagerIsShownWithAnErrorNamingIt) {
    FlowRig rig(E_Level::fridge);
    // The usual level screen is expected in full, with its group, music, interstitial and return
    // button: a missing manager costs the level its start but not the switch. The music is 1
    // because no house screen has been shown yet.
    SwitchAndExpect(rig, [] { C_GameMananger::f_ChoiseLevel(E_Level::fridge); }, E_Level::fridge, 1);
    // Counts only error lines that mention C_GameMananger, and wants both the empty field and the
    // level in the text, so the message alone leads to the gap in the scene.
    int errors = 0;
    for (const engine::LogLine& l : rig.h->log.Lines())
        if (l.level == engine::LogLevel::Error && l.text.find("C_GameMananger") != std::string::npos) {
            ++errors;
            EXPECT_NE(l.text.find("c_fridgeMananger"), std::string::npos) << l.text;
            EXPECT_NE(l.text.find("level fridge"), std::string::npos) << l.text;
        }
    EXPECT_EQ(errors, 1);
    // Fridge is included: its group does hold a level component, but the flow goes by the manager
    // field and must not search for one.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(rig.LevelManagerOf(k).starts, 0);
}

TEST(ShellFlow, NoInstancesOneErrorEach) {
    // No scene is loaded, so no game manager or preloader exists for the static calls to work on.
    Harness h;
    // The fades are sequences and can only be awaited from another one, so this small component
    // serves as the caller. It sets done once both have returned.
    struct Host : engine::Component {
        bool done = false;
        engine::Sequence Run() {
            co_await C_Preloader::IEActivPreloader();
            co_await C_Preloader::IEDiactivPreloader();
            done = true;
        }
    };
    Host* host = h.engine.CreateObject("Host")->AddComponent<Host>();
    // Each entry pairs the text the error must contain with the call that should cause it. The win
    // is reported with a null tile, so the check for a manager has to come before the tile is
    // used.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"C_GameMananger.f_ChoiseLevel", [] { C_GameMananger::f_ChoiseLevel(E_Level::hause); }},
        {"C_GameMananger.f_ReturnWinLevel", [] { C_GameMananger::f_ReturnWinLevel(0, nullptr, 0); }},
        {"C_Preloader.f_OnOffPreloader", [] { C_Preloader::f_OnOffPreloader(true); }},
    };
    for (auto& [name, call] : calls) {
        // Cleared before each call, so the count of one belongs to that call alone.
        h.log.Clear();
        call();
        EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 1) << name;
        EXPECT_TRUE(h.log.ContainsPart(name)) << name;
    }
    h.log.Clear();
    host->StartSequence("Run", host->Run());
    // Checked without a step in between: a sequence runs inside StartSequence until it first has
    // to wait, and with no preloader neither fade may wait.
    EXPECT_TRUE(host->done) << "the fades did not end at once";
    // One error for each of the two fades.
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(h.log.ContainsPart("C_Preloader.IEActivPreloader"));
    EXPECT_TRUE(h.log.ContainsPart("C_Preloader.IEDiactivPreloader"));
}

TEST(ShellFlow, CoverFadesTake1Point8s) {
    Harness h;
    h.LoadText(std::string("{\"objects\": [") + kPreloaderObject + "]}");
    struct Host : engine::Component {
        double inEnded = -1, outEnded = -1;
        float alphaIn = 0;
        engine::Sequence Run() {
            co_await C_Preloader::IEActivPreloader();
            inEnded = engine::Time::Now();
            alphaIn = C_Preloader::mc_this->mh_preloaderSpriteRenderer->color.a;
            co_await C_Preloader::IEDiactivPreloader();
            outEnded = engine::Time::Now();
        }
    };
    // The preloader is alone in this scene, so it is initialised by hand. This must come before
    // the sequence starts, since Run reads the instance through mc_this.
    h.Find("Preloader")->GetComponent<C_Preloader>()->f_Init();
    GameObject* cover = h.Find("Preloader/Cover");
    auto* sprite = cover->GetComponent<engine::SpriteRenderer>();
    Host* host = h.engine.CreateObject("Host")->AddComponent<Host>();
    h.Step();
    // Read after the step and just before the sequence starts, so the measured time contains the
    // fade and nothing else.
    double started = engine::Time::Now();
    host->StartSequence("Run", host->Run());
    EXPECT_TRUE(cover->ActiveSelf()) << "the fade-in switches the cover on at once";
    ASSERT_TRUE(h.StepUntil([&] { return host->inEnded >= 0; }, 3));
    // Alpha changes by 0.55 a second, so a full fade takes 1 / 0.55, about 1.82 seconds. The
    // tolerance of 0.03 allows for the fade ending on a whole frame.
    EXPECT_NEAR(host->inEnded - started, 1 / 0.55, 0.03);
    EXPECT_GT(host->alphaIn, 1.0f);
    // The fade stops on the first frame past 1 and does not clamp, so alpha may overshoot by one
    // frame's change: 0.02 s times 0.55 is 0.011. The extra 1e-4 covers float rounding.
    EXPECT_LT(host->alphaIn, 1.0f + 0.02f * 0.55f + 1e-4f);
    ASSERT_TRUE(h.StepUntil([&] { return host->outEnded >= 0; }, 3));
    EXPECT_NEAR(host->outEnded - host->inEnded, 1 / 0.55, 0.03);
    // The same holds at the lower end, where the last frame may take alpha slightly below 0; hence
    // a comparison and not a test for equality.
    EXPECT_LE(sprite->color.a, 0.0f);
    EXPECT_TRUE(cover->ActiveSelf()) << "the fade-out leaves the cover on";

    // A value at which neither fade ends. Finding it unchanged after both calls shows that
    // f_OnOffPreloader switches the object and leaves the colour alone.
    sprite->color.a = 0.4f;
    C_Preloader::f_OnOffPreloader(false);
    EXPECT_FALSE(cover->ActiveSelf());
    C_Preloader::f_OnOffPreloader(true);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.4f);
}

}  // namespace
