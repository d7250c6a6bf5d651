// The pictures level as a person plays it: wait until the strip has stopped with a frame in
// play, find the picture on the bench whose target sits in that frame, carry it up and let go
// over the frame.

#include <cstddef>
#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_PicturesMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class PicturesPlay : public CarryPlay<C_PicturesMananger> {
public:
    PicturesPlay() : CarryPlay("Levels/pictures", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_PicturesMananger& level) override {
        if (!level.c_targetPictures) return true;  // nothing this strategy knows how to play
        if (level._count == 0) return true;
        const engine::GameObject* frame = FrameInPlay(*level.c_targetPictures);
        if (!frame) return false;
        for (const C_PicturesMover* picture : level.c_picturesMover)
            if (HangsIn(picture, frame)) {
                PickUp(ctx, *picture, *frame);
                break;
            }
        return false;
    }

private:
    // The frame that takes drops now, once the strip has come to rest; null while it scrolls.
    static const engine::GameObject* FrameInPlay(const C_TragetPictures& strip) {
        if (strip.IsRunning("IEMove") || strip.IsRunning("IEDoneGame")) return nullptr;
        auto index = static_cast<std::size_t>(strip._count);
        return index < strip.mh_targetCollider.size() ? strip.mh_targetCollider[index] : nullptr;
    }

    // An armed picture whose own target was dealt into `frame`.
    static bool HangsIn(const C_PicturesMover* picture, const engine::GameObject* frame) {
        return picture && picture->_activ && picture->mh_target && picture->mh_target->Parent() == frame &&
               picture->gameObject().ActiveInHierarchy();
    }

    void PickUp(AutoplayContext& ctx, const C_PicturesMover& picture, const engine::GameObject& frame) {
        engine::Vec3 at = picture.transform().Position();
        if (!carry_.Start(ctx.finger(), picture.gameObject(), at, frame.transform.Position())) return;
        ctx.Note("hanging the " + picture.name() + " picture in " + frame.name);
    }
};

const LevelStrategyRegistrar kPictures(E_Level::pictures, [] { return std::make_unique<PicturesPlay>(); });

}  // namespace

}  // namespace app
