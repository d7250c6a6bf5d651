/*
 * Deals the pictures level and counts it down to the win. StartGame hands each picture a random
 * start place, spreads the targets over the frames and then starts the strip. From there AddCount
 * drives the level: each hung picture moves the strip on, and the last one also finishes the strip
 * and starts IEWin. The Done message leads to the same win sequence.
 */
#include "levels/placing/C_PicturesMananger.h"

#include <algorithm>
#include <cstddef>

#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_PicturesMananger);

namespace {

constexpr int kCabinet = 2;
constexpr int kPicturesTile = 9;

}  // namespace

C_PicturesMananger::C_PicturesMananger() {
    RegisterMessage("Done", [this](const engine::MessageArgs&) { Done(); });
}

void C_PicturesMananger::Fields(engine::FieldList& f) {
    f("c_picturesMover", c_picturesMover);
    f("c_targetPictures", c_targetPictures);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_pointStart", mh_pointStart);
    f("mh_targets", mh_targets);
    f("mh_targetTransform", mh_targetTransform);
    f("l_pointPictures", l_pointPictures);
    f("l_targetTransform", l_targetTransform);
    f("_count", _count);
}

void C_PicturesMananger::StartGame() {
    // Stops a win sequence left from an earlier round, which would otherwise return to the house
    // in the middle of this one.
    StopSequence("IEWin");
    _count = static_cast<int>(c_picturesMover.size());
    DealStartPlaces();
    DealTargets();
    if (C_TragetPictures* strip = Strip()) strip->StarGame();
}

void C_PicturesMananger::DealStartPlaces() {
    // The draw works on a copy, so mh_pointStart stays complete for the next start.
    l_pointPictures = mh_pointStart;
    for (std::size_t i = 0; i < c_picturesMover.size(); ++i) {
        if (l_pointPictures.empty()) {
            Error("fewer start places (mh_pointStart, " + std::to_string(mh_pointStart.size()) + ") than pictures (" +
                  std::to_string(c_picturesMover.size()) + ")");
            return;
        }
        engine::GameObject* place = placing::TakeRandom(l_pointPictures);
        if (C_PicturesMover* picture = c_picturesMover[i]) picture->StartGame(place);
        else Error("c_picturesMover[" + std::to_string(i) + "] is not set");
    }
}

// Every target goes into its own frame, in the frame's centre.
void C_PicturesMananger::DealTargets() {
    // The smaller size keeps the range below inside mh_targetTransform. With 5 targets and 8
    // frames the pool is the first 5 frames; with 5 targets and 3 frames the shortage is logged
    // and the loop stops once the pool is empty.
    std::size_t frames = std::min(mh_targets.size(), mh_targetTransform.size());
    if (frames < mh_targets.size())
        Error("fewer frames (mh_targetTransform, " + std::to_string(mh_targetTransform.size()) + ") than targets (" +
              std::to_string(mh_targets.size()) + ")");
    l_targetTransform.assign(mh_targetTransform.begin(), mh_targetTransform.begin() + static_cast<std::ptrdiff_t>(frames));
    for (std::size_t i = 0; i < mh_targets.size() && !l_targetTransform.empty(); ++i) {
        engine::GameObject* frame = placing::TakeRandom(l_targetTransform);
        engine::GameObject* target = mh_targets[i];
        if (!target || !frame) {
            Error(!target ? "mh_targets[" + std::to_string(i) + "] is not set" : "an entry of mh_targetTransform is not set");
            // The frame drawn in this round is not put back, and the target keeps its old parent.
            continue;
        }
        target->transform.SetParent(&frame->transform, false);
        target->transform.localPosition = {0, 0, 0};
    }
}

void C_PicturesMananger::AddCount() {
    _count -= 1;
    C_TragetPictures* strip = Strip();
    // The strip moves on after the last picture too, before DoneGame is called. A missing strip is
    // logged, but counting and winning go on without it.
    if (strip) strip->MoveTarget();
    if (_count == 0) {
        if (strip) strip->DoneGame();
        StartSequence("IEWin", IEWin());
    }
}

// Starts the win at once, whatever _count says.
void C_PicturesMananger::Done() { StartSequence("IEWin", IEWin()); }

engine::Sequence C_PicturesMananger::IEWin() {
    // The house is returned to only after the win animation has finished.
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kCabinet, c_remuveHauseLevel, kPicturesTile);
}

C_TragetPictures* C_PicturesMananger::Strip() const {
    if (!c_targetPictures) Error("c_targetPictures is not set");
    return c_targetPictures;
}

void C_PicturesMananger::Error(const std::string& what) const {
    engine::Log::Error("C_PicturesMananger on " + gameObject().Path() + ": " + what);
}
