#pragma once
// The screens and levels of the game scene, numbered 0 to 24. A level's tile in the house is
// its value - 1 and its room (0 kitchen ... 4 loft) is that tile / 4. An enum class, so that
// values like `floor` stay clear of the C library's names.

#include "platform/engine/Fields.h"

enum class E_Level {
    start,
    dishes,
    fridge,
    stove,
    tableKithen,
    tv,
    window,
    shoes,
    sofa,
    books,
    pictures,
    tableCabinet,
    trash,
    bed,
    cupboard,
    mirror,
    floor,
    cleaning,
    shelf,
    stairs,
    tableLoft,
    hause,
    returnHause,
    hauseStart,
    hauseDone,
};
TIDY_ENUM_NAMES(E_Level, "start", "dishes", "fridge", "stove", "tableKithen", "tv", "window", "shoes", "sofa",
                "books", "pictures", "tableCabinet", "trash", "bed", "cupboard", "mirror", "floor", "cleaning",
                "shelf", "stairs", "tableLoft", "hause", "returnHause", "hauseStart", "hauseDone");
