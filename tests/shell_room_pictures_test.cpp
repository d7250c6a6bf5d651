// The house overview tells the truth about the levels: a tile's dirty picture shows its room as
// the level starts and its clean picture the room as the level leaves it (checked against the
// shipped level played through by its scripted player), and the room dots of the house
// navigation show which rooms are finished.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "app/AutoplayStrategy.h"
#include "platform/engine/Object.h"
#include "platform/engine/Render.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_Level.h"
#include "support/LevelRig.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LevelRig;
using testing_support::LevelSetup;

using Names = std::set<std::string>;

std::string Join(const Names& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out.empty() ? "(none)" : out;
}

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

Names Minus(const Names& a, const Names& b) {
    Names out;
    for (const std::string& n : a)
        if (!b.count(n)) out.insert(n);
    return out;
}

// What a tile's picture says about itself: the level whose pictures it is drawn from, each of
// those pictures it shows, and those it leaves out on purpose (tools, the level's buttons).
struct TilePicture {
    std::string file, level;
    Names shows, leavesOut;
};

TilePicture ReadTile(const std::string& sprite) {
    TilePicture t{sprite, "", {}, {}};
    std::ifstream in(fs::path(TIDY_ASSETS) / sprite);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch m;
    if (std::regex_search(text, m, std::regex("<svg[^>]* data-level=\"([^\"]+)\""))) t.level = m[1];
    if (std::regex_search(text, m, std::regex("<svg[^>]* data-not-shown=\"([^\"]+)\""))) {
        std::istringstream words(m[1].str());
        for (std::string w; words >> w;) t.leavesOut.insert(w);
    }
    const std::regex part("data-part=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it)
        t.shows.insert((*it)[1]);
    return t;
}

// The level's own pictures that are there: switched on, not see-through, not shrunk away; and
// of those the ones seen, with their middle on the 16:9 screen. The walls behind (a level of two
// stages has a background for each) and the target highlights are not part of the room. Each
// with where it is, written as the art generator's contact-sheet items (name, x, y, scale,
// rotation, and for a flipped picture its opacity and flips), so a failure tells what a tile
// should show.
struct Seen {
    Names names;    // on the screen
    Names present;  // anywhere: beside the screen too
    std::multimap<float, std::string, std::greater<>> items;  // by depth, far to near: the drawing order
    std::string Where() const {
        std::string out;
        for (const auto& [z, item] : items) out += item;
        return out;
    }
};

Seen SeenInLevel(const engine::GameObject& group, const std::string& folder) {
    Seen seen;
    const std::string prefix = "sprites/levels/" + folder + "/";
    std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
        if (!o.ActiveSelf()) return;
        const auto* sprite = o.GetComponent<engine::SpriteRenderer>();
        const engine::Vec3 scale = o.transform.LossyScale();
        const engine::Vec3 at = o.transform.Position();
        const bool onScreen = std::abs(at.x) <= 16.0f / 9.0f && std::abs(at.y) <= 1.0f;
        if (sprite && sprite->sprite && sprite->color.a > 0.01f && std::abs(scale.x) > 0.01f && std::abs(scale.y) > 0.01f) {
            const std::string& path = sprite->sprite->path;
            if (path.rfind(prefix, 0) == 0) {
                const std::string name = fs::path(path).stem().string();
                const bool wall = EndsWith(name, "background");
                if (!EndsWith(name, "_ghost") && !wall) seen.present.insert(name);
                if (!EndsWith(name, "_ghost") && !wall && onScreen) {
                    seen.names.insert(name);
                    const std::string flips = std::string(sprite->flipX ? "x" : "") + (sprite->flipY ? "y" : "");
                    char item[200];
                    std::snprintf(item, sizeof item, "\n  ('%s', %.3f, %.3f, %.3f, %.0f%s),", name.c_str(), at.x, at.y, scale.y,
                                  o.transform.EulerAngles().z, flips.empty() ? "" : (", 1, '" + flips + "'").c_str());
                    seen.items.emplace(at.z, item);
                }
            }
        }
        for (const engine::GameObject* c : o.Children()) walk(*c);
    };
    walk(group);
    return seen;
}

// A thing is the same whether it lies flat or stands: which of the loose pieces starts out
// standing is dealt at random.
Names Things(const Names& names) {
    Names out;
    for (std::string n : names) {
        constexpr std::string_view kFlat = "_flat";
        if (n.size() > kFlat.size() && EndsWith(n, kFlat)) n.resize(n.size() - kFlat.size());
        out.insert(n);
    }
    return out;
}

struct TileCase {
    E_Level level;
    const char* folder;  // of its pictures, under sprites/levels/
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << app::LevelName(c.level); }

class RoomPictures : public ::testing::TestWithParam<TileCase> {
protected:
    LevelRig rig_{LevelSetup().Seed(3)};
};

// The dirty picture shows only what the level starts with or brings out to be cleaned before it
// is won (the loft's mud grows once the cobwebs are gone), and everything seen at the start that
// the level takes out of sight; the clean picture shows only what the level leaves, and all of
// it that is seen at the end. (A tile may show what has gone beside the screen, such
// as the toy boxes that slide away full, or the frames the picture strip has scrolled on.)
TEST_P(RoomPictures, ShowTheLevel) {
    const E_Level level = GetParam().level;
    ASSERT_TRUE(rig_.Loaded());
    auto* house = rig_.Find("House")->GetComponent<C_HauseMananger>();
    ASSERT_NE(house, nullptr);
    C_Level* tile = house->c_levels.at(static_cast<std::size_t>(level) - 1);
    ASSERT_EQ(tile->mh_level.size(), 2u);
    const TilePicture dirty = ReadTile(tile->mh_level[0]->GetComponent<engine::SpriteRenderer>()->sprite->path);
    const TilePicture clean = ReadTile(tile->mh_level[1]->GetComponent<engine::SpriteRenderer>()->sprite->path);
    const std::string folder = GetParam().folder;

    ASSERT_TRUE(rig_.Enter(level));
    rig_.StepSeconds(2);  // the level's opening movements
    const engine::GameObject* group = rig_.Find("Levels/" + app::LevelName(level));
    ASSERT_NE(group, nullptr);
    const Seen start = SeenInLevel(*group, folder);
    const Names& atStart = start.names;
    ASSERT_FALSE(atStart.empty()) << "no pictures of " << folder << " in the level";
    Seen end;
    Names played;  // shown at some moment of the play
    ASSERT_TRUE(rig_.RunStrategy(level, 30000, [&] {
        if (!rig_.Switching()) {
            played.merge(SeenInLevel(*group, folder).present);
            return false;
        }
        end = SeenInLevel(*group, folder);  // the level won, the game about to leave it
        return true;
    })) << "the level was never won";
    Names mess = start.present;
    mess.merge(Minus(played, end.present));
    const Names& atEnd = end.names;
    // tools/artgen/house/capture.py reads these lines to lay the tiles out.
    if (std::getenv("TIDY_PRINT_ROOM_STATES"))
        std::printf("room-state %s start:%s\nroom-state %s end:%s\nroom-state done\n", folder.c_str(),
                    start.Where().c_str(), folder.c_str(), end.Where().c_str());
    ASSERT_EQ(dirty.level, folder) << dirty.file << " is not drawn from its level's pictures";
    ASSERT_EQ(clean.level, folder) << clean.file << " is not drawn from its level's pictures";

    EXPECT_EQ(Join(Minus(Things(dirty.shows), Things(mess))), "(none)")
        << dirty.file << " shows what the level neither starts with nor cleans away; it starts with:" << start.Where();
    EXPECT_EQ(Join(Minus(clean.shows, end.present)), "(none)")
        << clean.file << " shows what the level does not leave; it leaves:" << end.Where();
    EXPECT_EQ(Join(Minus(Minus(atEnd, clean.shows), clean.leavesOut)), "(none)")
        << clean.file << " misses what the level leaves:" << end.Where();
    EXPECT_EQ(Join(Minus(Minus(Things(Minus(atStart, atEnd)), Things(dirty.shows)), Things(dirty.leavesOut))), "(none)")
        << dirty.file << " misses what the level takes away; it starts with:" << start.Where();
}

// Every tile of the house, each from its level's pictures.
INSTANTIATE_TEST_SUITE_P(
    Tiles, RoomPictures,
    ::testing::Values(TileCase{E_Level::dishes, "dishes"}, TileCase{E_Level::fridge, "fridge"},
                      TileCase{E_Level::stove, "stove"}, TileCase{E_Level::tableKithen, "tableKithen"},
                      TileCase{E_Level::tv, "tv"}, TileCase{E_Level::window, "window"},
                      TileCase{E_Level::shoes, "shoes"}, TileCase{E_Level::sofa, "sofa"},
                      TileCase{E_Level::books, "books"}, TileCase{E_Level::pictures, "pictures"},
                      TileCase{E_Level::tableCabinet, "table_cabinet"}, TileCase{E_Level::trash, "trash"},
                      TileCase{E_Level::bed, "bed"}, TileCase{E_Level::cupboard, "cupboard"},
                      TileCase{E_Level::mirror, "mirror"}, TileCase{E_Level::floor, "floor"},
                      TileCase{E_Level::cleaning, "cleaning"}, TileCase{E_Level::shelf, "shelf"},
                      TileCase{E_Level::stairs, "stairs"}, TileCase{E_Level::tableLoft, "tableLoft"}),
    [](const auto& tp) { return app::LevelName(tp.param.level); });

// A finished room's dot turns done as its celebration starts, the others stay as they were, and
// a new game starts with no room done.
TEST(RoomProgress, TheDotsFollowTheFinishedRooms) {
    LevelRig rig{LevelSetup().Seed(3)};
    ASSERT_TRUE(rig.Loaded());
    ASSERT_TRUE(rig.Enter(E_Level::hauseStart));  // the house, first shown: its f_Init has run
    auto* house = rig.Find("House")->GetComponent<C_HauseMananger>();
    auto done = [&](int room) {
        const engine::GameObject* look = rig.Find("HouseNavigation/Right/Panel/Progress/Done" + std::to_string(room));
        return look && look->ActiveSelf();
    };
    for (int room = 0; room < 5; ++room) EXPECT_FALSE(done(room)) << room;

    for (int room : {2, 0}) {
        for (int k = 0; k < 4; ++k) {
            const int index = 4 * room + k;
            house->RemuveList(room, house->c_levels[static_cast<std::size_t>(index)], index);
            rig.Step();
            EXPECT_EQ(done(room), k == 3) << "room " << room << " after " << k + 1 << " tiles";
        }
        ASSERT_TRUE(rig.StepUntil([] { return C_DoneRoom::m_doneWorkRoom; }, 15)) << "the celebration never ended";
    }
    for (int room = 0; room < 5; ++room) EXPECT_EQ(done(room), room == 0 || room == 2) << room;

    house->f_Init();
    rig.Step();
    for (int room = 0; room < 5; ++room) EXPECT_FALSE(done(room)) << "a new game: " << room;
}

}  // namespace
