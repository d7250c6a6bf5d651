#pragma once
// A developer's test panel: a grid of immediate-mode buttons, one per facade operation.

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace QPlugins {

class C_OnGUI : public engine::Component {
public:
    int m_width = 0;   // one button cell, pixels
    int m_height = 0;
    bool m_isBannerBackgraund = false;

    C_OnGUI();
    void Fields(engine::FieldList& f) override;
    void Start() override;
    void OnGUI() override;

    // The reward callback: (success flag, reward key, reward value).
    void methodCallback(const engine::MessageArgs& args);

private:
    void ToggleBannerBackground();
};

}  // namespace QPlugins
