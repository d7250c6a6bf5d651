/*
 * Draws a grid of test buttons from a table and runs the QManager call behind whichever one is
 * pressed. Start sets the cell size and creates the manager, OnGUI walks the table, and each
 * action gets the panel itself for the few calls that need its state or game object. The reward
 * result comes back as a message by name to methodCallback, which checks its arguments and logs
 * them.
 */
#include "plugin/common/C_OnGUI.h"

#include <array>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "plugin/common/QManager.h"

TIDY_COMPONENT_NAMED(QPlugins::C_OnGUI, "C_OnGUI");

namespace QPlugins {

using Common::QManager;

namespace {

// The action is a plain function pointer, so its lambda cannot capture anything; the panel is
// passed in as the argument instead.
struct Cell {
    const char* label;
    int column;  // in cell widths from the left
    int row;     // in cell heights from the top
    void (*action)(C_OnGUI&);
};

constexpr std::array<engine::Color, 5> kBannerColors = {{
    {1, 0, 0, 1},
    {0, 1, 0, 1},
    {0, 0, 1, 1},
    {0.5f, 0.5f, 0.5f, 1},
    {1, 235.0f / 255.0f, 4.0f / 255.0f, 1},
}};

constexpr int kGravityCount = 7;  // Top .. ApplyFromSite

// The index must stay within 0 to 4, so this relies on Range leaving out its upper bound, 5.
void RandomBannerColor() {
    QManager::BannerSetBackgroundColor(kBannerColors[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(kBannerColors.size())))]);
}

void RandomGravity() {
    QManager::BannerSetGravity(static_cast<QManager::BannerGravity>(engine::Random::Range(0, kGravityCount)));
}

// Built once, at the first call, and shared afterwards. The array size must match the number of
// entries: a larger one would leave cells with a null label and a null action.
const std::array<Cell, 15>& Cells() {
    static const std::array<Cell, 15> cells = {{
        {"Rate", 0, 1, [](C_OnGUI&) { QManager::RateApp(); }},
        {"Site", 0, 2, [](C_OnGUI&) { QManager::OpenSite(); }},
        {"MoreGames", 0, 3, [](C_OnGUI&) { QManager::MoreGames(); }},
        {"Toast", 0, 4, [](C_OnGUI&) { QManager::ToastShow(1, "Toast test"); }},
        {"b_Show", 1, 1, [](C_OnGUI&) { QManager::BannerShow(); }},
        {"b_Hide", 1, 2, [](C_OnGUI&) { QManager::BannerHide(); }},
        {"setBg", 1, 3, [](C_OnGUI& p) {
             // Flipped before the call, so the field holds the state last asked for.
             p.m_isBannerBackgraund = !p.m_isBannerBackgraund;
             QManager::BannerSetBackground(p.m_isBannerBackgraund);
         }},
        {"SetBgColor", 1, 4, [](C_OnGUI&) { RandomBannerColor(); }},
        {"Gravity", 1, 5, [](C_OnGUI&) { RandomGravity(); }},
        {"i_Show", 2, 1, [](C_OnGUI&) { QManager::InterstitialShow(); }},
        {"r_Show", 3, 1, [](C_OnGUI& p) {
             // The method name must be spelt as in the constructor's RegisterMessage, since the
             // two are matched as text.
             QManager::RewardShow(&p.gameObject(), "methodCallback", "rewardKeyTest", "rewardValueTest");
         }},
        {"popups_1", 5, 0, [](C_OnGUI&) { QManager::PopupsShow("Test popup", "title", "mess", "ok"); }},
        {"popups_2", 5, 1, [](C_OnGUI&) { QManager::PopupsShow("Test popup", "title", "mess", "ok", "cancel"); }},
        {"popups_3", 5, 2, [](C_OnGUI&) {
             QManager::PopupsShow("Test popup", "title", "mess", "ok", "cancel", "laiter");
         }},
        {"popups _tryA", 5, 3, [](C_OnGUI&) { QManager::AppTryExit(); }},
    }};
    return cells;
}

}  // namespace

C_OnGUI::C_OnGUI() {
    RegisterMessage("methodCallback", [this](const engine::MessageArgs& args) { methodCallback(args); });
}

void C_OnGUI::Fields(engine::FieldList& f) {
    f("m_width", m_width);
    f("m_height", m_height);
    f("m_isBannerBackgraund", m_isBannerBackgraund);
}

void C_OnGUI::Start() {
    // Whole-number division: a 1920 by 1080 screen gives cells of 320 by 180. The table uses
    // columns and rows 0 to 5, so six of each fit. Sizes set earlier through Fields are
    // overwritten here.
    m_width = engine().ScreenWidth() / 6;
    m_height = engine().ScreenHeight() / 6;
    QManager::Create();
}

void C_OnGUI::OnGUI() {
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    for (const Cell& c : Cells())
        if (engine::Gui::Button(static_cast<float>(c.column) * w, static_cast<float>(c.row) * h, w, h, c.label))
            c.action(*this);
}

void C_OnGUI::methodCallback(const engine::MessageArgs& args) {
    // Each step looks at its argument only if the one before had the right type, so a non-null
    // value at the end proves that all three are present and well typed.
    const bool* ok = args.size() == 3 ? std::get_if<bool>(&args[0]) : nullptr;
    const std::string* key = ok ? std::get_if<std::string>(&args[1]) : nullptr;
    const std::string* value = key ? std::get_if<std::string>(&args[2]) : nullptr;
    if (!value) {
        engine::Log::Error("C_OnGUI " + gameObject().Path() + ": methodCallback expects (bool, text, text), got " +
                           (args.size() == 3 ? std::string("other types") : std::to_string(args.size()) + " values"));
        return;
    }
    engine::Log::Info(std::string(*ok ? "REWARDED FINISH -> key=" : "NOT SHOW REWARDED -> key=") + *key +
                      " value=" + *value);
}

}  // namespace QPlugins
