// The house overview on small fixture houses: the pulse that walks each room's dirty tiles,
// taps on tiles and characters, a won tile, the room celebration with its hand-over to the
// switch, the next-room search, and the shipped house scene.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_Level.h"
#include "shell/C_LevelManagerBase.h"
#include "shell/C_Particle.h"
#include "shell/C_Player.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"
#include "support/GameAssets.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using nlohmann::json;
using testing_support::FakeAudio;
using testing_support::FakeSdks;
using testing_support::Harness;

// The fixture builders loop up to this count whatever layouts a test passes, and the tables of
// room list names and of what each room has shown are sized by it.
constexpr int kRooms = 5;
const char* const kClick = "Saund/Meny/ButtonPlay";  // click sound 0
// Compared with whole log lines, so the count in Interstitials rises by one for each time this
// exact text is logged.
const char* const kInterstitialLine = ">>>>>>>>>ShowInterstial...........";
// 1 / 0.17 is 5.88 s, or 294.1 frames, rounded up to 295. Loops that run some pulses and a half
// end near the middle of a pulse, where the rounding cannot change which tile is enlarged.
constexpr int kPulseFrames = 295;  // one pulse, 1 / 0.17 s, in frames of 0.02 s

// A level's manager that only counts its starts.
class HouseTestLevel : public LevelManager {
public:
    int starts = 0;
    void StartGame() override { ++starts; }
};
// GameParts names this type only as text in its JSON, so it has to be registered before the loader
// can build it.
TIDY_COMPONENT(HouseTestLevel);

// The number is the enum value itself and serves as the index into the names. Tiles and level
// groups use 1 to 20.
std::string LevelName(int level) { return std::string(engine::EnumTraits<E_Level>::kNames[static_cast<std::size_t>(level)]); }

// ---- the fixture scene ----

// One room of a fixture house: its number of tiles and the order in which its list names them.
struct RoomLayout {
    int tiles = 4;
    // When given, it needs at least as many entries as there are tiles, each a tile index from 0,
    // because House reads one entry per tile.
    std::vector<int> order;  // empty: 0, 1, 2, ...
};

// These three helpers spell out the hierarchy that House, Tile and Player build. The JSON
// references and the lookups of the rig both go through them, so a renamed object must be changed
// here as well.
std::string RoomPath(int r) { return "House/View/Room" + std::to_string(r); }
std::string TilePath(int r, int k) { return RoomPath(r) + "/Tile" + std::to_string(k); }
std::string PlayerPath(int r) { return RoomPath(r) + "/Player"; }

json Object(const std::string& name) { return json{{"name", name}}; }

json Component(const std::string& type, json fields = json::object()) {
    return json{{"type", type}, {"fields", std::move(fields)}};
}

// Equal in x and y and thin in z, since taps arrive along z.
json Box(float size) { return json{{"size", {size, size, 0.2}}}; }

// States without frames: the tests read which state the triggers reached.
json CharacterAnimator() {
    // Each trigger has the same name as the state it leads to and can fire from any state, so
    // CurrentState tells directly which trigger was taken last. Default stands first among the
    // transitions, the order that the shipped scene is also held to at the end of these tests.
    json states = json::array({Object("Default")});
    json transitions = json::array({json{{"from", "Any"}, {"trigger", "Default"}, {"to", "Default"}}});
    for (int i = 0; i < 5; ++i) {
        std::string idle = "Iddle_" + std::to_string(i);
        states.push_back(Object(idle));
        transitions.push_back(json{{"from", "Any"}, {"trigger", idle}, {"to", idle}});
    }
    return Component("Animator", {{"states", states}, {"transitions", transitions}});
}

// Levels are numbered through the house in blocks of four per room, from 1: tile 0 of room 1 is 1
// * 4 + 0 + 1 = 5. A room with fewer than four tiles leaves its remaining numbers unused.
json Tile(int r, int k) {
    json tile = Object("Tile" + std::to_string(k));
    // Tiles stand 0.6 apart and their boxes are 0.5 wide, so at rest neighbours do not overlap and
    // a tap at a tile's middle has one candidate.
    tile["position"] = {-1.2 + 0.6 * k, -0.3, 0};
    tile["collider"] = Box(0.5f);
    // In mh_level the dirty look comes first and the clean one second. _idLevel counts from 1,
    // matching the idle that points at the tile, as idle 0 belongs to the celebration.
    tile["components"] = json::array({Component("C_Level", {{"e_level", LevelName(r * 4 + k + 1)},
                                                            {"c_player", PlayerPath(r)},
                                                            {"mh_level", {"./Dirty", "./Clean"}},
                                                            {"_idLevel", k + 1}})});
    // A tile starts dirty, so its clean look begins switched off.
    json clean = Object("Clean");
    clean["active"] = false;
    tile["children"] = json::array({Object("Dirty"), clean});
    return tile;
}

// The tiles come in position order whatever the order of the room's dirty list, because idle n
// stands for entry n - 1 here.
json Player(const json& tiles) {
    json player = Object("Player");
    // The character's box begins at y 0.4. A tile at twice its size, the peak of the pulse,
    // reaches 0.2, so an enlarged tile cannot take the character's tap.
    player["position"] = {1.3, 0.55, -0.1};
    player["collider"] = Box(0.3f);
    json fields = {{"mh_animator", "./Body"}, {"c_level", tiles}};
    for (int i = 0; i < 5; ++i) fields["_iddle_" + std::to_string(i)] = "Iddle_" + std::to_string(i);
    player["components"] = json::array({Component("C_Player", fields)});
    json body = Object("Body");
    body["components"] = json::array({CharacterAnimator()});
    player["children"] = json::array({body});
    return player;
}

// Five storeys two units apart; every room has its character, a room may have fewer tiles.
json House(const std::vector<RoomLayout>& layouts) {
    // Indexed by room number, so the order of these names decides which room is 0 (the kitchen)
    // and which is 4 (the loft).
    static const std::array<const char*, kRooms> kLists = {"mc_kitchen", "mc_room", "mc_cabinet", "mc_bedroom",
                                                           "mc_loft"};
    json levels = json::array(), players = json::array(), rooms = json::array();
    // The scale goes from 1 up to 2 halfway through the pulse and back to 1. Enlarged relies on
    // that peak being well above its limit of 1.2.
    json fields = {{"ac_scaleLevel", {{"keys", {{0, 1}, {0.5, 2}, {1, 1}}}}}};
    for (int r = 0; r < kRooms; ++r) {
        // Rooms that the test does not describe get no tiles but keep their place and their
        // character.
        RoomLayout layout = r < static_cast<int>(layouts.size()) ? layouts[static_cast<std::size_t>(r)] : RoomLayout{0, {}};
        json room = Object("Room" + std::to_string(r));
        // Storey r stands at y 2r; the view positions in Navigation are the negatives of these
        // heights.
        room["position"] = {0, 2 * r, 0};
        json children = json::array(), tiles = json::array(), list = json::array();
        // c_levels is filled without gaps. With rooms of 3 and 2 tiles, tile 0 of room 1 is entry
        // 3 and not 4, which matters to a test that passes an index to RemuveList.
        for (int k = 0; k < layout.tiles; ++k) {
            children.push_back(Tile(r, k));
            tiles.push_back(TilePath(r, k));
            levels.push_back(TilePath(r, k));
        }
        // Only the room's own dirty list follows the layout's order. The objects, c_levels and the
        // character's list keep the order of position, so a test can tell list order from tile
        // order.
        for (std::size_t i = 0; i < static_cast<std::size_t>(layout.tiles); ++i)
            list.push_back(TilePath(r, layout.order.empty() ? static_cast<int>(i) : layout.order[i]));
        children.push_back(Player(tiles));
        room["children"] = children;
        rooms.push_back(room);
        players.push_back(PlayerPath(r));
        fields[kLists[static_cast<std::size_t>(r)]] = list;
    }
    fields["c_levels"] = levels;
    fields["c_player"] = players;
    json view = Object("View");
    view["children"] = rooms;
    json doneRoom = Object("DoneRoom");
    // The same character paths go to the house and to the done-room component, so room r means the
    // same character in both.
    doneRoom["components"] = json::array({Component("C_DoneRoom", {{"c_player", players}, {"c_buttonHause", "HouseNavigation"}})});
    json house = Object("House");
    house["components"] = json::array({Component("C_HauseMananger", fields)});
    house["children"] = json::array({view, doneRoom});
    return house;
}

json Child(const std::string& name, json components) {
    json o = Object(name);
    o["components"] = std::move(components);
    return o;
}

// Builds the navigation with its arrows, dots and marker. The paths in the fields have to match
// the children added further down, since the references are given as text.
json Navigation() {
    json curve = {{"keys", {{0, 3}, {1, 1.6}}}};
    json dots = json::array(), dotPaths = json::array();
    for (int r = 0; r < kRooms; ++r) {
        // A dot's object and its path are made in the same pass, which keeps entry r of the path
        // list on the dot of room r.
        dots.push_back(Object("Dot" + std::to_string(r)));
        dotPaths.push_back("HouseNavigation/Dot" + std::to_string(r));
    }
    json nav = Object("HouseNavigation");
    nav["components"] = json::array({Component("C_ButtonHause", {
        {"c_borderAuto", "HouseNavigation/Border"}, {"c_upButton", "HouseNavigation/Up"},
        {"c_downButton", "HouseNavigation/Down"}, {"mh_button", {"HouseNavigation/Panel", "HouseNavigation/Home"}},
        {"mh_circlePoint", dotPaths}, {"mh_activCircle", "HouseNavigation/Marker"}, {"mh_room", "House/View"},
        {"ac_buttonMuve", {curve, curve}}, {"ac_scrollMoveY", {{"keys", {{0, 0}, {1, 0}}}}},
        {"m_posRoom", {2, 0, -2, -4, -6, -8, -10}}})});
    json children = json::array({Child("Border", json::array({Component("C_BorderAuto")})), Object("Panel"),
                                 Object("Home"), Object("Marker")});
    // Each arrow is its own sprite and its own collider, hence one path for both fields. The up
    // arrow stands at y 0.7 and the down arrow at -0.7, both nearer to the camera than the tiles.
    for (auto [name, dir] : {std::pair{"Up", 1}, std::pair{"Down", -1}}) {
        std::string path = std::string("HouseNavigation/") + name;
        json arrow = Child(name, json::array({Component("C_ButtonHauseArrow", {
            {"ms_spriteRenderer", path}, {"mh_collider", path}, {"m_direction", dir}})}));
        arrow["position"] = {1.6, 0.7 * dir, -1};
        arrow["sprite"] = "sprites/house/button_up.svg";
        arrow["collider"] = Box(0.2f);
        children.push_back(arrow);
    }
    for (json& d : dots) children.push_back(d);
    nav["children"] = children;
    return nav;
}

// Emitter i and path i are made together, so entry 0 of the star list is Star0, the one whose
// position the won-tile test reads.
json Particles() {
    json emitters = json::array(), paths = json::array();
    for (int i = 0; i < 5; ++i) {
        emitters.push_back(Child("Star" + std::to_string(i), json::array({Component("ParticleEmitter")})));
        paths.push_back("Effects/Particles/Star" + std::to_string(i));
    }
    json particles = Child("Particles", json::array({Component("C_Particle", {{"mh_particleStar", paths}})}));
    particles["children"] = emitters;
    json effects = Object("Effects");
    effects["children"] = json::array({particles});
    return effects;
}

// The game's flow around the house: the real manager, sound and cover, and twenty level
// groups whose managers count their starts. The cover has no collision shape, so a tap
// during a switch reaches the house: the tiles' and characters' own guards are what stop it.
json GameParts() {
    // These paths tie the manager to objects from the other builders, so the parts here have to be
    // loaded in one document with the house, the navigation and the particles.
    json fields = {{"c_saundMananger", "Sound"}, {"c_particle", "Effects/Particles"}, {"c_hauseMananger", "House"},
                   {"mh_buttonHause", "HouseNavigation"}, {"mh_startLevel", "Menu"}, {"mh_hauseLevel", "House"}};
    // Entry i here and entry i of the manager names below belong to level i + 1. Both tables must
    // keep this order, or a tap on one tile would count as the start of another level.
    static const std::array<const char*, 20> kGroups = {
        "mh_dishesLevel", "mh_fridgeLevel", "mh_stoveLevel", "mh_tableKithenLevel", "mh_tvLevel",
        "mh_windowLevel", "mh_shoesLevel", "mh_sofaLevel", "mh_bookLevel", "mh_picturesLevel",
        "mh_tableCabinetMananger", "mh_trashLevel", "mh_bedLevel", "mh_cupboardLevel", "mh_mirrorLevel",
        "mh_floorLevel", "mh_cleaningLevel", "mh_shelfLevel", "mh_stairsLevel", "mh_tableLoftLevel"};
    static const std::array<const char*, 20> kManagers = {
        "c_dishesMananger", "c_fridgeMananger", "c_stoveMananger", "c_tableKithenMananger", "c_TVMananger",
        "c_windowMananger", "c_shoesMananger", "c_sofaMananger", "c_bookMananger", "c_picturesMananger",
        "c_tableCabinetMananger", "c_trashMananger", "c_bedMananger", "c_cupboardMananger", "c_mirrorMananger",
        "c_floorMananger", "c_cleaningMananger", "c_shelfMananger", "c_stairsMananger", "c_tableLoftMananger"};
    json levels = Object("Levels");
    levels["children"] = json::array();
    for (int l = 1; l <= 20; ++l) {
        // One object serves as the level's group and carries its manager, so both fields take the
        // same path. Starts reads the counter from that object.
        std::string path = "Levels/" + LevelName(l);
        fields[kGroups[static_cast<std::size_t>(l - 1)]] = path;
        fields[kManagers[static_cast<std::size_t>(l - 1)]] = path;
        levels["children"].push_back(Child(LevelName(l), json::array({Component("HouseTestLevel")})));
    }
    json sound = Child("Sound", json::array({Component("C_SaundMananger", {
        {"mh_bgSaund", "Sound/Background"}, {"mh_clickSaund", "Sound/Click"},
        {"mh_LevelsSaundClick_0", "Sound/LevelClick0"}, {"mh_LevelsSaundClick_1", "Sound/LevelClick1"},
        {"mh_LevelsSaundLong_0", "Sound/LevelLong"}})}));
    sound["children"] = json::array();
    // The names repeat the last parts of the paths given to the sound manager above, each with an
    // audio source of its own.
    for (const char* s : {"Background", "Click", "LevelClick0", "LevelClick1", "LevelLong"})
        sound["children"].push_back(Child(s, json::array({Component("AudioSource")})));
    // The cover starts switched off and fully transparent, at z -50 and so in front of the house.
    json cover = Object("Cover");
    cover["active"] = false;
    cover["position"] = {0, 0, -50};
    cover["sprite"] = {{"path", "sprites/effects/fade_cover.svg"}, {"color", {1, 1, 1, 0}}};
    json preloader = Child("Preloader", json::array({Component("C_Preloader", {
        {"mh_preloader", "Preloader/Cover"}, {"mh_preloaderSpriteRenderer", "Preloader/Cover"}})}));
    preloader["children"] = json::array({cover});
    // The parts come back as separate top-level objects, because the paths above start at the
    // root.
    return json::array({Child("GameManager", json::array({Component("C_GameMananger", fields)})), sound, preloader,
                        Object("Menu"), levels});
}

using testing_support::GeneratedAssets;

// ---- the rig ----

struct HouseRig {
    FakeSdks sdks;    // before the engine, which goes first
    FakeAudio audio;  // outlives the engine, whose shutdown stops the voices
    std::unique_ptr<Harness> h;
    C_HauseMananger* house = nullptr;
    C_ButtonHause* nav = nullptr;

    // withGame: the game flow around the house; otherwise the house alone with its navigation
    // and sparkles, started directly.
    HouseRig(const std::vector<RoomLayout>& rooms, bool withGame) {
        // Comes before the harness is made, so the new engine starts on reset services.
        testing_support::ResetServicesForTests();
        audio.lengths = {{kClick, 0.2}, {"Saund/BG/Meny", 20}};
        engine::EngineConfig config = Harness::DefaultConfig();
        config.extraAssetRoots.push_back(GeneratedAssets().string());
        h = std::make_unique<Harness>(config);
        // The fake has to be in place before the scene with its audio sources is loaded.
        h->engine.SetAudio(&audio);
        // Everything goes into one document, because the parts name each other by path.
        json objects = json::array({House(rooms), Navigation(), Particles()});
        if (withGame)
            for (json& o : GameParts()) objects.push_back(o);
        h->LoadText(json{{"objects", objects}}.dump());
        house = h->Find("House")->GetComponent<C_HauseMananger>();
        nav = h->Find("HouseNavigation")->GetComponent<C_ButtonHause>();
        if (withGame) {
            // From here the house is reached through the manager, and a test calls EnterHouse when
            // it wants the pulse running.
            h->Step();  // the game manager's Start
            return;
        }
        // No game manager exists in this mode, so the rig itself starts the sparkles and the
        // navigation, then the house. The pulse runs as soon as the constructor returns.
        h->Find("Effects/Particles")->GetComponent<C_Particle>()->f_Init();
        nav->StartGame();
        house->f_Init();
    }

    // The switch to the playable house that the end of the intro asks for.
    void EnterHouse() {
        // An assertion that fails in here ends only this helper; the calling test goes on with the
        // failure recorded.
        C_GameMananger::f_ChoiseLevel(E_Level::hauseStart);
        ASSERT_TRUE(SwitchEnds());
    }
    // The coroutine is found by its name. The manager must exist, so this is for rigs made with
    // the game flow.
    bool Switching() const { return C_GameMananger::mc_this->IsRunning("IELoadLevel"); }
    // False means that the time ran out with the switch still running, so callers assert the
    // result.
    bool SwitchEnds(double seconds = 20) {
        return h->StepUntil([&] { return !Switching(); }, seconds);
    }

    // The lookup is used without a check, so the tile must be part of the layout. Callers that
    // loop over rooms take the number of tiles from there.
    C_Level* Tile(int r, int k) const { return h->Find(TilePath(r, k))->GetComponent<C_Level>(); }
    C_Player* Character(int r) const { return h->Find(PlayerPath(r))->GetComponent<C_Player>(); }
    engine::Animator* AnimatorOf(int r) const { return h->Find(PlayerPath(r) + "/Body")->GetComponent<engine::Animator>(); }
    int Starts(int level) const { return h->Find("Levels/" + LevelName(level))->GetComponent<HouseTestLevel>()->starts; }
    int Clicks() const {
        int n = 0;
        // Looks for the clip name as a part of the played name, so a root or an extension around
        // it does not matter.
        for (const auto& p : audio.plays) n += p.clip.find(kClick) != std::string::npos;
        return n;
    }
    int Interstitials() const {
        int n = 0;
        for (const auto& l : h->log.Lines()) n += l.text == kInterstitialLine;
        return n;
    }
    bool Pulsing() const { return house->IsRunning("IEScaleLevel"); }
    // Checks both looks, so a tile that shows both or neither fails. ActiveSelf ignores the
    // parents, so the answer also holds while the house is hidden.
    bool Looks(int r, int k, bool clean) const {
        return h->Find(TilePath(r, k) + "/Clean")->ActiveSelf() == clean &&
               h->Find(TilePath(r, k) + "/Dirty")->ActiveSelf() == !clean;
    }
    // The tile of room r drawn enlarged by the pulse now, or -1.
    int Enlarged(int r, int tiles) const {
        for (int k = 0; k < tiles; ++k)
            if (Tile(r, k)->transform().localScale.x > 1.2f) return k;
        return -1;
    }
    void TapAt(const engine::Transform& t) { h->Tap(t.Position()); }
    // Lines of the house's own classes at error level: a normal run has none.
    std::vector<std::string> HouseErrors() const {
        // A search with rfind from position 0 is a test for the beginning of the line. The class
        // name must be followed by " on " or a dot, so C_LevelManagerBase is not taken for
        // C_Level.
        std::vector<std::string> out;
        for (const auto& l : h->log.Lines())
            if (l.level == LogLevel::Error)
                for (const char* c : {"C_Level", "C_Player", "C_HauseMananger", "C_DoneRoom"})
                    if (l.text.rfind(std::string(c) + " on ", 0) == 0 || l.text.rfind(std::string(c) + ".", 0) == 0)
                        out.push_back(l.text);
        return out;
    }
};

// ---- the pulse ----

TEST(HousePulse, DirtyTilesPulseInOrder) {
    // The kitchen's list is not in the tiles' order; the living room has two tiles, the rest none.
    const std::vector<RoomLayout> rooms = {{3, {2, 0, 1}}, {2, {}}};
    HouseRig rig(rooms, false);
    std::array<std::vector<int>, kRooms> seen;
    std::array<int, kRooms> last{-1, -1, -1, -1, -1};
    // Six pulses: each tile rises past 1.2 a sixth of the way into its pulse.
    for (int frame = 0; frame < 5 * kPulseFrames + kPulseFrames / 2; ++frame) {
        rig.h->Step();
        for (int r = 0; r < kRooms; ++r) {
            // The layout list has two entries, and a tile that does not exist must not be looked
            // up, so later rooms are given zero tiles.
            int tiles = r < 2 ? rooms[static_cast<std::size_t>(r)].tiles : 0;
            int k = rig.Enlarged(r, tiles);
            // A tile is noted once, in the frame when it passes the limit, and not again while it
            // stays enlarged.
            if (k >= 0 && k != last[static_cast<std::size_t>(r)]) {
                seen[static_cast<std::size_t>(r)].push_back(k);
                // The room's character plays the idle that points at the pulsing tile.
                EXPECT_EQ(rig.AnimatorOf(r)->CurrentState(), "Iddle_" + std::to_string(k + 1)) << "room " << r;
            }
            last[static_cast<std::size_t>(r)] = k;
        }
    }
    // Rooms advance together but each wraps round its own list. In the third pulse the kitchen
    // shows its last entry, tile 1, while the living room is back at tile 0.
    EXPECT_EQ(seen[0], (std::vector<int>{2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(seen[1], (std::vector<int>{0, 1, 0, 1, 0, 1}));
    for (int r = 2; r < kRooms; ++r) {
        EXPECT_EQ(rig.Character(r)->_id, 0) << "room " << r << " has no tile and takes no part";
        EXPECT_EQ(rig.AnimatorOf(r)->CurrentState(), "Default");
    }
    EXPECT_EQ(rig.house->_idCabinetAnim, -1);
    EXPECT_TRUE(rig.HouseErrors().empty()) << rig.HouseErrors().front();
}

TEST(HousePulse, AWonTileTurnsCleanLeavesItsRoomsListAndStaysClean) {
    HouseRig rig({{3, {}}}, false);
    rig.h->StepSeconds(1);
    C_Level* won = rig.Tile(0, 1);
    C_HauseMananger::OffAnimations();  // as the tap that opened the level did
    // The arguments are the room, the tile and the tile's index in c_levels. The kitchen comes
    // first in that list, so tile 1 is entry 1.
    rig.house->RemuveList(0, won, 1);

    EXPECT_TRUE(won->_clean);
    EXPECT_TRUE(rig.Looks(0, 1, true));
    // The tiles that remain keep their order, which the next pulse follows.
    EXPECT_EQ(rig.house->l_dirtyKitchen, (std::vector<C_Level*>{rig.Tile(0, 0), rig.Tile(0, 2)}));
    EXPECT_TRUE(C_DoneRoom::m_doneWorkRoom) << "two tiles are left: no celebration";
    EXPECT_FALSE(rig.h->log.ContainsPart("StartCorotine"));
    // Sparkles in front of the tile.
    engine::Vec3 burst = rig.h->Find("Effects/Particles/Star0")->transform.Position();
    engine::Vec3 at = won->transform().Position();
    EXPECT_NEAR(burst.x, at.x, 1e-4);
    EXPECT_NEAR(burst.y, at.y, 1e-4);
    // The camera looks along positive z, so 0.5 less puts the sparkles in front of the picture.
    EXPECT_NEAR(burst.z, at.z - 0.5f, 1e-4);

    // The pulse starts over with the tiles left, and never enlarges the clean one.
    std::vector<int> seen;
    int last = -1;
    // 737 frames are about two and a half pulses. With two tiles left this shows the first, the
    // second and the first again.
    for (int frame = 0; frame < 2 * kPulseFrames + kPulseFrames / 2; ++frame) {
        rig.h->Step();
        int k = rig.Enlarged(0, 3);
        if (k >= 0 && k != last) seen.push_back(k);
        last = k;
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 0}));

    // Back from another level without a win: the dirty tiles start over, the won one stays clean.
    C_HauseMananger::OffAnimations();
    rig.Tile(0, 0)->_clean = true;  // as a tap leaves it
    // Coming back clears the mark on tiles that are still in the dirty list. The won tile has left
    // the list and therefore keeps its mark.
    rig.house->ReturnHause();
    EXPECT_FALSE(rig.Tile(0, 0)->_clean);
    EXPECT_TRUE(won->_clean);
    EXPECT_TRUE(rig.Looks(0, 1, true));
    EXPECT_EQ(rig.house->l_dirtyKitchen.size(), 2u);
    EXPECT_TRUE(rig.HouseErrors().empty()) << rig.HouseErrors().front();
}

// ---- taps ----

TEST(HouseTaps, TileTappedTwiceOpensOnce) {
    HouseRig rig({{4, {}}}, true);
    rig.EnterHouse();
    C_Level* stove = rig.Tile(0, 2);
    ASSERT_EQ(rig.Enlarged(0, 4), 0) << "the dishes pulse first";
    // Tile 2 is tapped while tile 0 is the enlarged one, so opening a level does not depend on
    // whose turn it is in the pulse.
    rig.TapAt(stove->transform());
    EXPECT_FALSE(rig.Pulsing()) << "a tap stops the pulse";
    EXPECT_EQ(rig.Tile(0, 0)->transform().localScale.x, 1.0f) << "the stopped pulse leaves no tile enlarged";
    rig.h->Step(2);
    rig.TapAt(stove->transform());  // the switch is still fading the cover in
    ASSERT_TRUE(rig.SwitchEnds());
    // One start and one click show that the second tap was dropped as a whole, its sound included.
    EXPECT_EQ(rig.Starts(static_cast<int>(E_Level::stove)), 1);
    EXPECT_EQ(rig.Clicks(), 1);

    // Leaves the level without a win, so the tile must become open to taps again. The third tap
    // then brings the count of starts to 2.
    C_GameMananger::mc_this->Return();
    ASSERT_TRUE(rig.SwitchEnds());
    EXPECT_FALSE(stove->_clean);
    EXPECT_TRUE(rig.Pulsing());
    rig.TapAt(stove->transform());
    ASSERT_TRUE(rig.SwitchEnds());
    EXPECT_EQ(rig.Starts(static_cast<int>(E_Level::stove)), 2);
    EXPECT_TRUE(rig.HouseErrors().empty()) << rig.HouseErrors().front();
}

TEST(HouseTaps, ACharacterOpensTheTileOfTheIdleItPlayedLast) {
    struct Case {
        const char* name;
        bool houseStarted;      // false: the house shown as authored, no idle played yet
        std::vector<int> idles;  // f_ActivAnimation calls, in order
        bool thenDefault;       // then back to the default animation
        int cleanTile;          // a tile already clean, or -1
        int opens;              // the tile whose level opens, or -1
    };
    // Idle n points at tile n - 1: idle 3 opens tile 2, and idle 1 leads to tile 0, which is
    // already clean in the last case. Idle 0 is the celebration and has no tile, so after 2 and
    // then 0 nothing opens, although idle 2 had one.
    const Case cases[] = {
        {"before any idle", false, {}, false, -1, -1},
        {"after the celebration idle", true, {2, 0}, false, -1, -1},
        {"after an idle", true, {3}, false, -1, 2},
        {"after an idle and the default animation", true, {3}, true, -1, 2},
        {"the tile of its last idle is clean", true, {1}, false, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseRig rig({{4, {}}}, true);
        if (c.houseStarted) rig.EnterHouse();
        else rig.h->Find("House")->SetActive(true);
        C_Player* mouse = rig.Character(0);
        // The tap follows without enough time for the pulse to move on and choose another idle, so
        // the last call here decides.
        for (int id : c.idles) mouse->f_ActivAnimation(id);
        if (c.thenDefault) {
            // The animator goes back to Default, but the character still remembers its idle, and
            // the tap opens that idle's tile.
            mouse->f_DiactivAnimation();
            rig.h->Step();
            EXPECT_EQ(rig.AnimatorOf(0)->CurrentState(), "Default");
        }
        if (c.cleanTile >= 0) rig.Tile(0, c.cleanTile)->_clean = true;

        rig.TapAt(mouse->transform());
        // An ignored tap starts no switch that could be waited for, so each case gets the same
        // fixed time in which a wrongly opened level would have started.
        rig.h->StepSeconds(5);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(rig.Starts(k + 1), k == c.opens ? 1 : 0) << "tile " << k;
        EXPECT_EQ(rig.Clicks(), c.opens >= 0 ? 1 : 0);
        if (c.opens >= 0) {
            // Opening sets the same mark as a win does, which keeps further taps out until the
            // house is entered again.
            EXPECT_TRUE(rig.Tile(0, c.opens)->_clean);
        } else if (c.houseStarted) {
            EXPECT_TRUE(rig.Pulsing()) << "an ignored tap leaves the pulse alone";
        }
        EXPECT_TRUE(rig.HouseErrors().empty()) << rig.HouseErrors().front();
    }
}

// ---- the room celebration ----

// Opens tile k of the kitchen by a tap, then reports it won as its level would.
void WinKitchenTile(HouseRig& rig, int k) {
    // The celebration scrolls this object. At 0 the kitchen is at its authored height, where the
    // tap is aimed.
    rig.h->Find("House/View")->transform.localPosition.y = 0;
    rig.TapAt(rig.Tile(0, k)->transform());
    ASSERT_TRUE(rig.SwitchEnds());
    ASSERT_EQ(rig.Starts(k + 1), 1);
    // The tile's number in the room is also its index in c_levels here, because the kitchen's
    // tiles come first. The call only begins the way back; the caller still has to step until the
    // house is built.
    C_GameMananger::f_ReturnWinLevel(0, rig.Tile(0, k), k);
}

// Steps until the switch builds the house; true when it did within the time.
bool StepToHouseBuild(HouseRig& rig) {
    // Relies on the house being hidden at the time of the call, as it is while a level is shown.
    engine::GameObject* house = rig.h->Find("House");
    return rig.h->StepUntil([&] { return house->ActiveSelf(); }, 5);
}

TEST(HouseCelebration, OnlyTheFourthWinCelebrates) {
    HouseRig rig({{4, {}}, {4, {}}}, true);
    rig.EnterHouse();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("win " + std::to_string(k + 1));
        WinKitchenTile(rig, k);
        // Taken before the house is built, so the difference below belongs to this return alone.
        int asked = rig.Interstitials();
        ASSERT_TRUE(StepToHouseBuild(rig));
        // The switch goes on in the frame of the build step.
        EXPECT_TRUE(C_DoneRoom::m_doneWorkRoom);
        EXPECT_EQ(rig.Interstitials(), asked + 1);
        EXPECT_TRUE(rig.Looks(0, k, true));
        ASSERT_TRUE(rig.SwitchEnds());
    }
    EXPECT_FALSE(rig.h->log.ContainsPart("StartCorotine"));

    // The fourth win empties the kitchen's list, and that starts the celebration in place of a
    // plain return.
    WinKitchenTile(rig, 3);
    int asked = rig.Interstitials();
    ASSERT_TRUE(StepToHouseBuild(rig));
    EXPECT_FALSE(C_DoneRoom::m_doneWorkRoom) << "cleared in the frame of the build step";
    const double celebrationStart = engine::Time::Now();
    EXPECT_TRUE(rig.h->Logged("0 StartCorotine"));
    // The request for an interstitial is held back until the celebration has ended.
    EXPECT_EQ(rig.Interstitials(), asked);

    // The kitchen's character alone, celebrating, while the switch waits.
    rig.h->StepSeconds(3);
    EXPECT_EQ(rig.AnimatorOf(0)->CurrentState(), "Iddle_0");
    // The one character left on is the kitchen's, so the expected value is true just for r 0.
    for (int r = 0; r < kRooms; ++r)
        EXPECT_EQ(rig.h->Find(PlayerPath(r))->ActiveSelf(), r == 0) << "character of room " << r;

    // The view scrolls to the living room; a tap there now must not open a level.
    engine::Transform& view = rig.h->Find("House/View")->transform;
    // The living room is storey 1, so the view has to come down by 2. The small margin allows for
    // rounding in the scroll.
    ASSERT_TRUE(rig.h->StepUntil([&] { return view.localPosition.y <= -2 + 1e-4 && rig.nav->m_muveRoom; }, 8));
    // Rooms count from 1 in the navigation: the living room is 2, and entry 2 of m_posRoom is -2.
    EXPECT_EQ(rig.nav->_idRoomButton, 2);
    EXPECT_FALSE(C_DoneRoom::m_doneWorkRoom);
    // The view has arrived but the celebration is not over, which is when the tap must be ignored.
    // The zero starts of the tv level near the end of the test prove it.
    rig.TapAt(rig.Tile(1, 0)->transform());

    bool askedEarly = false;
    ASSERT_TRUE(rig.h->StepUntil([&] {
        // Sampled in each step and kept once true. A request made in the same frame in which the
        // flag comes back is not early.
        askedEarly = askedEarly || (!C_DoneRoom::m_doneWorkRoom && rig.Interstitials() > asked);
        return C_DoneRoom::m_doneWorkRoom;
    }, 10));
    EXPECT_FALSE(askedEarly) << "the switch asked for an interstitial during the celebration";
    EXPECT_GT(engine::Time::Now() - celebrationStart, 4.0 + 2.0) << "the celebration's two waits";
    // The numbers are the steps up to an unfinished room, the steps down, and the room just done.
    // Above the kitchen the next one is 1 away and below it there is none, so the choice falls on
    // room 1.
    EXPECT_TRUE(rig.h->Logged("1  =====  0  ======  0"));
    EXPECT_TRUE(rig.h->Logged("downOffset == 0"));
    // The reverse of the check during the celebration: the finished room's character is gone and
    // the others are back.
    for (int r = 0; r < kRooms; ++r)
        EXPECT_EQ(rig.h->Find(PlayerPath(r))->ActiveSelf(), r != 0) << "character of room " << r;
    ASSERT_TRUE(rig.SwitchEnds());
    EXPECT_EQ(rig.Interstitials(), asked + 1);
    EXPECT_EQ(rig.Starts(static_cast<int>(E_Level::tv)), 0);
    EXPECT_TRUE(rig.house->l_dirtyKitchen.empty());
    // The living room still has dirty tiles, so the pulse runs on without the kitchen.
    EXPECT_TRUE(rig.Pulsing());
    EXPECT_TRUE(rig.HouseErrors().empty()) << rig.HouseErrors().front();
}

TEST(HouseCelebration, UnloadLeavesNoSwitchWaiting) {
    // Held by a pointer so that the test can destroy the rig and its engine and then look at the
    // static flag, which outlives them.
    auto rig = std::make_unique<HouseRig>(std::vector<RoomLayout>{{1, {}}}, false);
    C_HauseMananger::OffAnimations();
    rig->house->RemuveList(0, rig->Tile(0, 0), 0);
    rig->h->StepSeconds(3);
    // Proves that the celebration is under way. Without this the last check could pass with
    // nothing to undo.
    ASSERT_FALSE(C_DoneRoom::m_doneWorkRoom);
    rig.reset();
    // The flag is shared by whatever house is loaded next, so one left false would keep a later
    // switch waiting.
    EXPECT_TRUE(C_DoneRoom::m_doneWorkRoom);
}

TEST(HouseCelebration, NextRoomIsTheNearest) {
    struct Case {
        std::set<int> done;  // rooms done before
        int justDone;
        const char* offsets;  // the first log line
        const char* choice;   // the second
        int result;
    };
    // The offsets read up, down, room, with 0 for no unfinished room on that side. From room 2
    // with 0, 1 and 3 done, the next one up is 4, so 2 and 0, and the result is 4. With 0 and 4
    // done both sides are 1 away and the tie goes down, to 1. With nothing left the room itself
    // comes back.
    const Case cases[] = {
        {{0, 1, 3}, 2, "2  =====  0  ======  2", "downOffset == 0", 4},
        {{0, 4}, 2, "1  =====  1  ======  2", "Down", 1},
        {{1, 2, 3}, 4, "0  =====  4  ======  4", "upOffset == 0", 0},
        {{1, 2}, 3, "1  =====  3  ======  3", "Up", 4},
        {{0, 1, 3, 4}, 2, "0  =====  0  ======  2", "upOffset == 0", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsets);
        Harness h;
        auto* doneRoom = h.engine.CreateObject("DoneRoom")->AddComponent<C_DoneRoom>();
        doneRoom->f_Init();
        for (int r : c.done) doneRoom->b_room[static_cast<std::size_t>(r)] = true;
        doneRoom->b_room[static_cast<std::size_t>(c.justDone)] = true;
        // Drops what the setup logged, so the two lines counted below come from f_SetID.
        h.log.Clear();
        EXPECT_EQ(doneRoom->f_SetID(c.justDone), c.result);
        ASSERT_EQ(h.log.Lines().size(), 2u);
        EXPECT_EQ(h.log.Lines()[0].text, c.offsets);
        EXPECT_EQ(h.log.Lines()[1].text, c.choice);
    }
}

// ---- bad input ----

TEST(HouseErrors, BadInputNamesTheObjectAndDoesNothing) {
    struct Case {
        const char* name;
        std::function<void(HouseRig&)> act;
        const char* error;  // part of the one error line expected
    };
    // The house has two rooms of two tiles, so c_levels ends at index 3 and 7 lies outside. Tile 0
    // of room 1 exists but is not in room 0's list. Idle 6 would need entry 5 of a list of two.
    // Room 5 is the first number past the loft.
    const Case cases[] = {
        {"a won tile outside c_levels", [](HouseRig& r) { r.house->RemuveList(0, r.Tile(0, 0), 7); },
         "RemuveList has no tile c_levels[7]"},
        {"a won tile not in its room's list", [](HouseRig& r) { r.house->RemuveList(0, r.Tile(1, 0), 0); },
         "is not in the dirty list of room 0"},
        {"an idle with no tile", [](HouseRig& r) {
             r.Character(0)->f_ActivAnimation(6);
             r.Character(0)->OnPointerUp();
         }, "idle 6 has no tile in c_level[5]"},
        {"a tile without its character", [](HouseRig& r) {
             r.Tile(0, 1)->c_player = nullptr;
             r.Tile(0, 1)->f_ActivAnimation();
         }, "House/View/Room0/Tile1: c_player is not set"},
        {"a character without its animator", [](HouseRig& r) {
             r.Character(1)->mh_animator = nullptr;
             r.Character(1)->f_DiactivAnimation();
         }, "House/View/Room1/Player: mh_animator is not set"},
        {"a room outside the house", [](HouseRig& r) {
             r.h->Find("House/DoneRoom")->GetComponent<C_DoneRoom>()->f_GetUpOffset(5);
         }, "f_GetUpOffset got room 5, expected 0 to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseRig rig({{2, {}}, {2, {}}}, false);
        // Starting the house may log lines of its own; from here on they come from the bad call
        // and the frame after it.
        rig.h->log.Clear();
        c.act(rig);
        // One more frame shows that the house carries on after the bad call without a second
        // error.
        rig.h->Step();
        ASSERT_EQ(rig.HouseErrors().size(), 1u);
        EXPECT_NE(rig.HouseErrors()[0].find(c.error), std::string::npos) << rig.HouseErrors()[0];
    }
    Harness h;
    // The rigs of the loop are gone by now and this harness has no house, so the static call has
    // nothing to act on and must report that.
    C_HauseMananger::OffAnimations();
    EXPECT_TRUE(h.log.Contains("C_HauseMananger.OffAnimations: there is no house (mc_this is not set)"));
}

// ---- the shipped house ----

// The house scene file loaded beside a stand-in of the ambient file it includes, with the
// objects of other files that it names.
struct ShippedHouse {
    Harness h;
    C_HauseMananger* house = nullptr;

    ShippedHouse() {
        // The scene refers to the manager and the navigation by these paths, so both have to exist
        // before it is loaded.
        h.engine.CreateObject("GameManager")->AddComponent<C_GameMananger>();
        h.engine.CreateObject("HouseNavigation")->AddComponent<C_ButtonHause>();
        std::ifstream in(std::string(TIDY_ASSETS) + "/scenes/game/house.json");
        std::stringstream text;
        text << in.rdbuf();
        // The text is the shipped scene, but the path passed with it lies in the test data, so the
        // ambient file it includes is taken from there.
        h.LoadText(text.str(), std::string(TIDY_TEST_DATA) + "/scenes/shell/C/house.json");
        house = h.Find("House")->GetComponent<C_HauseMananger>();
    }
};

TEST(HouseScene, TwentyTilesInLevelOrderEachInItsRoomWithItsCharacter) {
    ShippedHouse s;
    ASSERT_NE(s.house, nullptr);
    const std::array<const std::vector<C_Level*>*, kRooms> rooms = {
        &s.house->mc_kitchen, &s.house->mc_room, &s.house->mc_cabinet, &s.house->mc_bedroom, &s.house->mc_loft};
    auto* doneRoom = s.h.Find("House/DoneRoom")->GetComponent<C_DoneRoom>();
    ASSERT_NE(doneRoom, nullptr);
    ASSERT_EQ(doneRoom->c_player.size(), 5u);
    EXPECT_EQ(doneRoom->c_buttonHause, s.h.Find("HouseNavigation")->GetComponent<C_ButtonHause>());
    EXPECT_EQ(s.house->c_player, doneRoom->c_player);
    ASSERT_EQ(s.house->c_levels.size(), 20u);
    std::set<C_Level*> inRooms;
    for (int tile = 0; tile < 20; ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        C_Level* t = s.house->c_levels[static_cast<std::size_t>(tile)];
        ASSERT_NE(t, nullptr);
        // Four tiles per room in level order: tile 6 is tile 2 of room 1 and opens level 7.
        int room = tile / 4, k = tile % 4;
        EXPECT_EQ(static_cast<int>(t->e_level), tile + 1);
        ASSERT_EQ(rooms[static_cast<std::size_t>(room)]->size(), 4u);
        EXPECT_EQ((*rooms[static_cast<std::size_t>(room)])[static_cast<std::size_t>(k)], t);
        // A set drops repeats, so the 20 expected at the end also means that no tile is listed
        // twice.
        inRooms.insert(t);
        EXPECT_EQ(t->_idLevel, k + 1);
        C_Player* player = doneRoom->c_player[static_cast<std::size_t>(room)];
        EXPECT_EQ(t->c_player, player);
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(player->c_level.size(), 4u);
        EXPECT_EQ(player->c_level[static_cast<std::size_t>(k)], t);
        ASSERT_EQ(t->mh_level.size(), 2u);
        EXPECT_TRUE(t->mh_level[0]->ActiveSelf()) << "authored dirty";
        EXPECT_FALSE(t->mh_level[1]->ActiveSelf());
        for (engine::GameObject* look : t->mh_level) {
            auto* sprite = look->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprite->sprite) << look->Path() << " has no picture";
        }
        // The tile takes a tap at its middle, and its character stands in its own storey.
        engine::RaycastHit hit;
        engine::Vec3 at = t->transform().Position();
        // The ray starts in front of the scene and runs into it along z. The first hit has to be
        // the tile itself, so nothing may lie over its middle, its own character included.
        ASSERT_TRUE(engine::Physics::Raycast({at.x, at.y, -20}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.object, &t->gameObject());
        // Storeys are 2 apart, so a margin of 1 reaches halfway to the next one and the character
        // cannot be counted to a neighbour.
        EXPECT_NEAR(player->transform().Position().y, 2.0f * static_cast<float>(room), 1.0f);
    }
    EXPECT_EQ(inRooms.size(), 20u) << "each tile in exactly one room";
    // A pulse starts and ends at the tiles' own size.
    EXPECT_FLOAT_EQ(s.house->ac_scaleLevel.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(s.house->ac_scaleLevel.Evaluate(1), 1);
    // An eighth of the way in, the tile must already be more than 5 percent larger, so the growth
    // shows early in the pulse.
    EXPECT_GT(s.house->ac_scaleLevel.Evaluate(0.125f), 1.05f);
    EXPECT_TRUE(s.h.Find("House/View")) << "the navigation scrolls this object";
    EXPECT_TRUE(s.h.Find("House/Ambient/IntroFinale")) << "the ambient file's objects come under House/Ambient";
    EXPECT_EQ(s.h.log.Count(LogLevel::Warning) + s.h.log.Count(LogLevel::Error), 0);
}

TEST(HouseScene, EveryCharacterHasItsIdlesAndMovesInEach) {
    ShippedHouse s;
    for (C_Player* player : s.house->c_player) {
        ASSERT_NE(player, nullptr);
        SCOPED_TRACE(player->gameObject().Path());
        engine::Animator* animator = player->mh_animator;
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->CurrentState(), "Default");
        EXPECT_NE(player->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
        engine::RaycastHit hit;
        engine::Vec3 at = player->transform().Position();
        ASSERT_TRUE(engine::Physics::Raycast({at.x, at.y, -20}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.object, &player->gameObject()) << "a tap on the character reaches it";
        const std::array<const std::string*, 5> triggers = {&player->_iddle_0, &player->_iddle_1, &player->_iddle_2,
                                                            &player->_iddle_3, &player->_iddle_4};
        for (const std::string* trigger : triggers) {
            SCOPED_TRACE(*trigger);
            const engine::AnimationTransition* to = nullptr;
            // The search goes on to the end, so if several transitions matched, the last one would
            // be the one examined.
            for (const auto& t : animator->transitions)
                if (t.trigger == *trigger && t.from == "Any") to = &t;
            ASSERT_NE(to, nullptr);
            const engine::AnimationState* state = nullptr;
            for (const auto& st : animator->states)
                if (st.name == to->to) state = &st;
            ASSERT_NE(state, nullptr);
            // One picture alone could not animate, so at least two frames are asked for, and each
            // must have loaded.
            EXPECT_GE(state->frames.size(), 2u);
            for (const auto& f : state->frames) EXPECT_TRUE(f);
            bool moves = false;
            for (const engine::MotionCurve* c : {&state->posX, &state->posY, &state->rotZ, &state->scaleX, &state->scaleY})
                for (const auto& key : c->Keys()) moves = moves || key.value != c->Keys().front().value;
            EXPECT_TRUE(moves) << "the character stands still in " << state->name;
        }
        // The default comes first among the transitions: a new idle fired with "Default" in
        // the same frame is then taken on the next update instead of being overridden.
        ASSERT_FALSE(animator->transitions.empty());
        EXPECT_EQ(animator->transitions.front().trigger, "Default");
    }
}

}  // namespace
