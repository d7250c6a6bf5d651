#pragma once
// The full-screen cover that hides every change of screen. While its object is on, its
// collision shape takes every press, so nothing behind it reacts even when it is transparent.

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_Preloader : public engine::Component {
public:
    engine::GameObject* mh_preloader = nullptr;
    engine::SpriteRenderer* mh_preloaderSpriteRenderer = nullptr;  // its alpha is faded
    static inline C_Preloader* mc_this = nullptr;

    void Fields(engine::FieldList& f) override {
        f("mh_preloader", mh_preloader, engine::kNeeded);
        f("mh_preloaderSpriteRenderer", mh_preloaderSpriteRenderer, engine::kNeeded);
    }

    void f_Init();
    // Class-wide: they act on mc_this. The fades are run nested by other sequences.
    static void f_OnOffPreloader(bool _activ);
    static engine::Sequence IEActivPreloader();
    static engine::Sequence IEDiactivPreloader();

    void OnDestroy() override;
};
