#pragma once
// Pins its object's world x to the left or right edge of the screen, whatever the aspect
// ratio. Callers place it again whenever the screen they show starts; once placed, it follows
// the edge when the view changes shape (a banner comes or goes, the window is resized).

#include "platform/engine/Fields.h"

// Where on the screen an object sits, row by row from the top left. Only middleLeft and
// middleRight move the object.
enum class ScreenAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight,
};
TIDY_ENUM_NAMES(ScreenAnchor, "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                "middleRight", "lowerLeft", "lowerCenter", "lowerRight");

class C_BorderAuto : public engine::Component {
public:
    ScreenAnchor me_position = ScreenAnchor::middleCenter;

    void Fields(engine::FieldList& f) override { f("me_position", me_position); }

    void StartGame();
    void OnViewChanged() override;

private:
    bool _placed = false;
};
