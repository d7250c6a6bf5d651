#include "Clips.h"

#include "Effects.h"
#include "Loops.h"
#include "Music.h"

namespace soundgen {

namespace {

constexpr Kind kShot = Kind::OneShot;
constexpr Kind kLoop = Kind::Loop;

// The C after "Krane" in the tap-closing sound's path is the Cyrillic capital Es (U+0421),
// written as its UTF-8 bytes so no editor or compiler setting can turn it into a Latin C.
#define TIDY_KRANE_CLOSE "Saund/Kitchen/Dishes/Krane\xD0\xA1lose"

// Every generated sound. A new clip is one more line here and in tools/CMakeLists.txt.
constexpr ClipRecipe kClips[] = {
    {"Saund/BG/Meny", kLoop, -3.5, -20.0, MenuMusic},
    {"Saund/BG/Kitchen", kLoop, -3.5, -20.0, KitchenMusic},
    {"Saund/BG/Room", kLoop, -3.5, -20.0, RoomMusic},
    {"Saund/BG/Cabinet", kLoop, -3.5, -20.0, CabinetMusic},

    {"Saund/Meny/ButtonPlay", kShot, -7.0, 0, ButtonPlay},
    {"Saund/Meny/ButtonQuit", kShot, -7.0, 0, ButtonQuit},

    {"Saund/Kitchen/Dishes/Wisp", kShot, -9.0, 0, SpongeSquish},
    {"Saund/Kitchen/Dishes/SoapingDone", kShot, -6.0, 0, SoapingDone},
    {"Saund/Kitchen/Dishes/DishesClear", kShot, -6.0, 0, DishesClear},
    {"Saund/Kitchen/Dishes/Krane", kShot, -7.0, 0, TapOpen},
    {"Saund/Kitchen/Dishes/DishesDone", kShot, -6.0, 0, DishesDone},
    {"Saund/OtherSaund/LevelDone", kShot, -5.0, 0, LevelDone},
    {"Saund/OtherSaund/TakeItems", kShot, -6.0, 0, TakeItem},
    {"Saund/OtherSaund/Magic_7", kShot, -7.0, 0, Magic},
    {"Saund/Kitchen/Dishes/Dishes_1/Take", kShot, -7.0, 0, PlateTake},
    {"Saund/Kitchen/Dishes/Dishes_1/Drop", kShot, -7.0, 0, PlateDrop},
    {"Saund/Kitchen/Stove/Pots", kShot, -8.0, 0, PotClank},
    {"Saund/Kitchen/Fridge/Take", kShot, -7.0, 0, FridgeTake},
    {"Saund/Kitchen/Fridge/Drop", kShot, -7.0, 0, FridgeDrop},
    {"Saund/Room/TV/Saund", kShot, -6.0, 0, TvJingle},
    {"Saund/OtherSaund/WrongItem", kShot, -9.0, 0, WrongItem},
    {"Saund/Room/Shoes/Drop", kShot, -6.0, 0, ShoesDrop},
    {"Saund/OtherSaund/ReturnItem", kShot, -9.0, 0, ReturnItem},
    {"Saund/Cabinet/Trash/DropTrash", kShot, -7.0, 0, TrashDrop},
    {"Saund/Bedroom/Bed/Blanket", kShot, -9.0, 0, Blanket},
    {"Saund/Loft/Stairs/Nail", kShot, -8.0, 0, NailTap},
    {"Saund/Loft/Table/OpenCap", kShot, -8.0, 0, CapOpen},
    {TIDY_KRANE_CLOSE, kShot, -8.0, 0, TapClose},
    {"Saund/Kitchen/Dishes/Dishes_1/DropSpoon", kShot, -9.0, 0, SpoonDrop},
    {"Saund/OtherSaund/Move", kShot, -10.0, 0, Slide},
    {"Saund/Loft/Table/CloseCap", kShot, -9.0, 0, CapClose},

    {"Saund/Kitchen/Dishes/Soaping", kLoop, -6.0, -24.0, SoapingLoop},
    {"Saund/Kitchen/Dishes/Water", kLoop, -6.0, -24.0, WaterLoop},
    {"Saund/Kitchen/Table/Rub", kLoop, -6.0, -24.0, TableRubLoop},
    {"Saund/Room/Window/Reg", kLoop, -6.0, -25.0, WindowRagLoop},
    {"Saund/Room/Window/Washing", kLoop, -6.0, -24.0, WindowWashLoop},
    {"Saund/Bedroom/Floor/Vacuum", kLoop, -6.0, -23.0, VacuumLoop},
    {"Saund/Loft/Cleaning/ClearDusd", kLoop, -6.0, -26.0, DustingLoop},
    {"Saund/Loft/Cleaning/ClearFlor", kLoop, -6.0, -25.0, SweepingLoop},
    {"Saund/Loft/Stairs/Hammer", kLoop, -6.0, 0, HammerLoop},
    {"Saund/Loft/Stairs/Screwdriver", kLoop, -6.0, 0, ScrewdriverLoop},
    {"Saund/OtherSaund/Bird", kLoop, -6.0, 0, BirdLoop},

    {"sounds/demo/pop", kShot, -6.0, 0, DemoPop},
    {"sounds/demo/chime", kShot, -7.0, 0, DemoChime},
    {"sounds/demo/whoosh", kShot, -9.0, 0, DemoWhoosh},
};

#undef TIDY_KRANE_CLOSE

}  // namespace

std::span<const ClipRecipe> Clips() { return kClips; }

}  // namespace soundgen
