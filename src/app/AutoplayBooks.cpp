// The scripted player of the books level: picks up an armed book from the table, carries it
// over a few frames to the pale spine that marks the next free place on the shelf and lets go.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_BookMananger.h"
#include "platform/engine/Engine.h"

namespace {

class BooksPlay : public app::LevelStrategy {
public:
    bool Step(app::AutoplayContext& ctx) override {
        const auto* manager = ctx.Component<C_BookMananger>("Levels/books");
        if (!manager) return true;  // nothing this strategy knows how to play
        if (carry_.Active()) {
            carry_.Step(ctx.finger());
            return false;
        }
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
            engine::Vec3 ghost = book->c_target->mh_target->transform.Position();  // the next free place
            if (!carry_.Start(ctx.finger(), book->gameObject(), at, ghost)) continue;
            const engine::GameObject* rest = book->gameObject().Parent();
            ctx.Note("putting the " + (rest ? rest->name : book->name()) + " book on the shelf");
            return;
        }
    }

    app::AutoplayCarry carry_{kCarryFrames};
};

const app::LevelStrategyRegistrar kBooks(E_Level::books, [] { return std::make_unique<BooksPlay>(); });

}  // namespace
