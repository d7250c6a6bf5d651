// The scripted player of the books level: picks up an armed book from the table, carries it
// over a few frames to the pale spine that marks the next free place on the shelf and lets go.

#include <memory>
#include <string>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_BookMananger.h"
#include "platform/engine/Engine.h"

namespace {

class BooksPlay : public app::LevelStrategy {
public:
    bool Step(app::AutoplayContext& ctx) override {
        engine::GameObject* level = ctx.Find("Levels/books");
        const auto* manager = level ? level->GetComponent<C_BookMananger>() : nullptr;
        if (!manager) return true;  // nothing this strategy knows how to play
        if (carrying_) return Carry(ctx);
        if (ctx.finger().Busy()) return false;
        if (manager->_count <= 0) return true;
        PickUp(ctx, *manager);
        return false;
    }

private:
    static constexpr int kCarryFrames = 10;

    void PickUp(app::AutoplayContext& ctx, const C_BookMananger& manager) {
        // A book landing moves the row along, which would pull a held one from the finger
        // while it slides: wait until the row is still.
        for (const C_BookMover* book : manager.l_usedBook)
            if (!book->_activ || book->IsRunning("IEActiv")) return;
        for (const C_BookMover* book : manager.l_usedBook) {
            if (!book->c_target || !book->c_target->mh_target) continue;
            engine::Vec3 at = book->transform().Position();
            if (ctx.finger().ObjectAt(at) != &book->gameObject()) continue;
            if (!ctx.finger().Press(at)) return;
            from_ = at;
            to_ = book->c_target->mh_target->transform.Position();  // the ghost: the next free place
            frame_ = 0;
            carrying_ = true;
            const engine::GameObject* rest = book->gameObject().Parent();
            ctx.Note("putting the " + (rest ? rest->name : book->name()) + " book on the shelf");
            return;
        }
    }

    bool Carry(app::AutoplayContext& ctx) {
        if (++frame_ <= kCarryFrames) {
            float t = static_cast<float>(frame_) / static_cast<float>(kCarryFrames);
            ctx.finger().MoveTo(from_ + (to_ - from_) * t);
        } else {
            ctx.finger().Release();
            carrying_ = false;
        }
        return false;
    }

    bool carrying_ = false;
    int frame_ = 0;
    engine::Vec3 from_{};
    engine::Vec3 to_{};
};

const app::LevelStrategyRegistrar kBooks(E_Level::books, [] { return std::make_unique<BooksPlay>(); });

}  // namespace
