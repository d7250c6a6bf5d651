#include "Clips.h"

#include "Effects.h"
#include "Loops.h"
#include "Music.h"

namespace soundgen {

namespace {

constexpr Kind kShot = Kind::OneShot;
constexpr Kind kLoop = Kind::Loop;

// Where each kind of sound sits in the mix (dB below full scale: the loudest sample allowed, and
// the loudness aimed for). Praise stands out above everything, the sounds of the player's own
// actions sit in the middle, a mistake is only a soft nudge, and the music stays under them all.
constexpr double kMusicPeak = -6.0, kMusic = -25.0;
constexpr double kPraisePeak = -1.5, kPraise = -15.0;
constexpr double kEffectPeak = -2.0, kEffect = -20.0;
constexpr double kMistakePeak = -8.0, kMistake = -26.0;
constexpr double kLoopPeak = -3.0, kLoopLevel = -22.0;

// The C after "Krane" in the tap-closing sound's path is the Cyrillic capital Es (U+0421),
// written as its UTF-8 bytes so no editor or compiler setting can turn it into a Latin C.
#define TIDY_KRANE_CLOSE "Saund/Kitchen/Dishes/Krane\xD0\xA1lose"

// Every generated sound. A new clip is one more line here and in tools/CMakeLists.txt.
constexpr ClipRecipe kClips[] = {
    {"Saund/BG/Meny", kLoop, kMusicPeak, kMusic, MenuMusic},
    {"Saund/BG/Kitchen", kLoop, kMusicPeak, kMusic, KitchenMusic},
    {"Saund/BG/Room", kLoop, kMusicPeak, kMusic, RoomMusic},
    {"Saund/BG/Cabinet", kLoop, kMusicPeak, kMusic, CabinetMusic},

    {"Saund/Meny/ButtonPlay", kShot, kEffectPeak, kEffect, ButtonPlay},
    {"Saund/Meny/ButtonQuit", kShot, kEffectPeak, kEffect, ButtonQuit},

    {"Saund/Kitchen/Dishes/Wisp", kShot, kEffectPeak, kEffect, SpongeSquish},
    {"Saund/Kitchen/Dishes/SoapingDone", kShot, kPraisePeak, kPraise, SoapingDone},
    {"Saund/Kitchen/Dishes/DishesClear", kShot, kPraisePeak, kPraise, DishesClear},
    {"Saund/Kitchen/Dishes/Krane", kShot, kEffectPeak, kEffect, TapOpen},
    {"Saund/Kitchen/Dishes/DishesDone", kShot, kPraisePeak, kPraise, DishesDone},
    {"Saund/OtherSaund/LevelDone", kShot, kPraisePeak, kPraise, LevelDone},
    {"Saund/OtherSaund/TakeItems", kShot, kEffectPeak, kEffect, TakeItem},
    {"Saund/OtherSaund/Magic_7", kShot, kEffectPeak, kEffect, Magic},
    {"Saund/Kitchen/Dishes/Dishes_1/Take", kShot, kEffectPeak, kEffect, PlateTake},
    {"Saund/Kitchen/Dishes/Dishes_1/Drop", kShot, kEffectPeak, kEffect, PlateDrop},
    {"Saund/Kitchen/Stove/Pots", kShot, kEffectPeak, kEffect, PotClank},
    {"Saund/Kitchen/Fridge/Take", kShot, kEffectPeak, kEffect, FridgeTake},
    {"Saund/Kitchen/Fridge/Drop", kShot, kEffectPeak, kEffect, FridgeDrop},
    {"Saund/Room/TV/Saund", kShot, kEffectPeak, kEffect, TvJingle},
    {"Saund/OtherSaund/WrongItem", kShot, kMistakePeak, kMistake, WrongItem},
    {"Saund/Room/Shoes/Drop", kShot, kEffectPeak, kEffect, ShoesDrop},
    {"Saund/OtherSaund/ReturnItem", kShot, kMistakePeak, kMistake, ReturnItem},
    {"Saund/Cabinet/Trash/DropTrash", kShot, kEffectPeak, kEffect, TrashDrop},
    {"Saund/Bedroom/Bed/Blanket", kShot, kEffectPeak, kEffect, Blanket},
    {"Saund/Loft/Stairs/Nail", kShot, kEffectPeak, kEffect, NailTap},
    {"Saund/Loft/Table/OpenCap", kShot, kEffectPeak, kEffect, CapOpen},
    {TIDY_KRANE_CLOSE, kShot, kEffectPeak, kEffect, TapClose},
    {"Saund/Kitchen/Dishes/Dishes_1/DropSpoon", kShot, kEffectPeak, kEffect, SpoonDrop},
    {"Saund/OtherSaund/Move", kShot, kEffectPeak, kEffect, Slide},
    {"Saund/Loft/Table/CloseCap", kShot, kEffectPeak, kEffect, CapClose},

    {"Saund/Kitchen/Dishes/Soaping", kLoop, kLoopPeak, kLoopLevel, SoapingLoop},
    {"Saund/Kitchen/Dishes/Water", kLoop, kLoopPeak, kLoopLevel, WaterLoop},
    {"Saund/Kitchen/Table/Rub", kLoop, kLoopPeak, kLoopLevel, TableRubLoop},
    {"Saund/Room/Window/Reg", kLoop, kLoopPeak, kLoopLevel, WindowRagLoop},
    {"Saund/Room/Window/Washing", kLoop, kLoopPeak, kLoopLevel, WindowWashLoop},
    {"Saund/Bedroom/Floor/Vacuum", kLoop, kLoopPeak, kLoopLevel, VacuumLoop},
    {"Saund/Loft/Cleaning/ClearDusd", kLoop, kLoopPeak, kLoopLevel, DustingLoop},
    {"Saund/Loft/Cleaning/ClearFlor", kLoop, kLoopPeak, kLoopLevel, SweepingLoop},
    {"Saund/Loft/Stairs/Hammer", kLoop, kLoopPeak, kLoopLevel, HammerLoop},
    {"Saund/Loft/Stairs/Screwdriver", kLoop, kLoopPeak, kLoopLevel, ScrewdriverLoop},
    {"Saund/OtherSaund/Bird", kLoop, kLoopPeak, kLoopLevel, BirdLoop},

    {"sounds/demo/pop", kShot, -6.0, 0, DemoPop},
    {"sounds/demo/chime", kShot, -7.0, 0, DemoChime},
    {"sounds/demo/whoosh", kShot, -9.0, 0, DemoWhoosh},
};

#undef TIDY_KRANE_CLOSE

}  // namespace

std::span<const ClipRecipe> Clips() { return kClips; }

}  // namespace soundgen
