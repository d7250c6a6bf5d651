// The picture behind each screen fills the camera's whole view on every screen a child's device
// may have, from a 4:3 tablet to a 21:9 phone with the banner: no strip of the camera's own
// colour at an edge. What counts is the drawn picture, not its canvas.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AutoplayStrategy.h"
#include "platform/engine/Render.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/ScreenShapes.h"
#include "support/SpriteArt.h"

namespace {

using engine::GameObject;
using engine::Rect;
using testing_support::LevelRig;
using testing_support::ScreenShape;

// Every object called "Background" under `root` with a picture, shown or not: a level's later
// stages wait hidden.
std::vector<const engine::SpriteRenderer*> BackdropsUnder(const GameObject& root) {
    std::vector<const engine::SpriteRenderer*> out;
    std::vector<const GameObject*> todo{&root};
    while (!todo.empty()) {
        const GameObject* o = todo.back();
        todo.pop_back();
        if (o->name == "Background")
            if (const auto* s = o->GetComponent<engine::SpriteRenderer>(); s && s->sprite) out.push_back(s);
        for (const GameObject* c : o->Children()) todo.push_back(c);
    }
    return out;
}

// "left 0.172, right 0.172": how far into the view the uncovered strip at each edge reaches.
std::string Sides(const testing_support::Uncovered& gap) {
    std::string out;
    char part[96];
    for (auto [side, amount] : {std::pair{"left", gap.left}, {"right", gap.right}, {"bottom", gap.bottom}, {"top", gap.top}})
        if (amount > 0) {
            std::snprintf(part, sizeof part, "%s%s %.3f", out.empty() ? "" : ", ", side, amount);
            out += part;
        }
    if (gap.inside) out += (out.empty() ? "inside " : ", inside ") + testing_support::Describe(*gap.inside);
    return out;
}

void ExpectCovers(const engine::SpriteRenderer& backdrop, const engine::Camera& camera, const ScreenShape& shape) {
    Rect view = camera.WorldView();
    testing_support::Uncovered gap = testing_support::UncoveredPart(backdrop, view);
    EXPECT_FALSE(gap.Any()) << backdrop.gameObject().Path() << " (" << backdrop.sprite->fullPath << ") on "
                            << shape.Label() << " leaves the view " << testing_support::Describe(view)
                            << " uncovered: " << Sides(gap);
}

class Backdrops : public ::testing::Test {
protected:
    LevelRig rig_{testing_support::LevelSetup().Seed(3)};

    void ExpectEachCoversEveryScreen(const GameObject& root) {
        std::vector<const engine::SpriteRenderer*> backdrops = BackdropsUnder(root);
        ASSERT_FALSE(backdrops.empty()) << root.Path() << " has no background";
        for (const ScreenShape& shape : testing_support::SupportedScreens()) {
            rig_.ShowOn(shape);
            rig_.Step();  // what stretches to the view has followed it
            for (const auto* b : backdrops) ExpectCovers(*b, *rig_.engine().MainCamera(), shape);
        }
    }
};

TEST_F(Backdrops, EveryLevelsBackgroundFillsEveryScreen) {
    for (int l = 1; l <= 20; ++l) {
        auto level = static_cast<E_Level>(l);
        const GameObject* group = rig_.Find("Levels/" + app::LevelName(level));
        if (group->Children().empty()) continue;
        SCOPED_TRACE(app::LevelName(level));
        ASSERT_TRUE(rig_.Enter(level));
        rig_.StepSeconds(1);
        ExpectEachCoversEveryScreen(*group);
        rig_.ShowOn({1280, 720, false});
        ASSERT_TRUE(rig_.Leave());
    }
}

TEST_F(Backdrops, TheMenusBackgroundFillsEveryScreen) {
    rig_.StepSeconds(1.5);
    ExpectEachCoversEveryScreen(*rig_.Find("Menu"));
}

// The loading screen shows no banner, so only the screens without one count.
TEST(LoadingBackdrop, FillsEveryScreenWithoutTheBanner) {
    testing_support::Harness h;
    ASSERT_TRUE(h.LoadFile("scenes/loading.json").ok);
    const auto* camera = h.Find("Main Camera")->GetComponent<engine::Camera>();
    ASSERT_TRUE(camera);
    const auto* back = h.Find("Background")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(back && back->sprite);
    for (const ScreenShape& shape : testing_support::SupportedScreens()) {
        if (shape.banner) continue;
        testing_support::LayOutAs(h.engine, shape);
        ExpectCovers(*back, *camera, shape);
    }
}

}  // namespace
