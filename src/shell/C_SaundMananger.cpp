/*
 * Plays sounds by table and id on five audio sources. f_Init registers the instance, loads the
 * four path tables into clip lists and starts the first music; the static operations then look up
 * the instance, the source and the clip, and log and skip what is missing. A music change only
 * stores the id and starts IEReloadedSaund, which fades down, swaps the clip and fades up. The
 * short level sounds share two sources, while the long one plays alone and turns new requests away
 * until it ends or f_SaundLongDone stops it.
 */
#include "shell/C_SaundMananger.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_SaundMananger);

namespace {

// An entry's position is the id that callers pass, here and in the tables below, so new paths go
// at the end; inserting one would shift the sounds that are asked for by number.
constexpr std::array<const char*, 4> kBgPaths = {
    "Saund/BG/Meny", "Saund/BG/Kitchen", "Saund/BG/Room", "Saund/BG/Cabinet"};

constexpr std::array<const char*, 2> kClickPaths = {"Saund/Meny/ButtonPlay", "Saund/Meny/ButtonQuit"};

// Id 21 is spelt with the Cyrillic capital Es (U+0421) after "Krane", as the asset is named.
constexpr std::array<const char*, 25> kLevelClickPaths = {
    "Saund/Kitchen/Dishes/Wisp",
    "Saund/Kitchen/Dishes/SoapingDone",
    "Saund/Kitchen/Dishes/DishesClear",
    "Saund/Kitchen/Dishes/Krane",
    "Saund/Kitchen/Dishes/DishesDone",
    "Saund/OtherSaund/LevelDone",
    "Saund/OtherSaund/TakeItems",
    "Saund/OtherSaund/Magic_7",
    "Saund/Kitchen/Dishes/Dishes_1/Take",
    "Saund/Kitchen/Dishes/Dishes_1/Drop",
    "Saund/Kitchen/Stove/Pots",
    "Saund/Kitchen/Fridge/Take",
    "Saund/Kitchen/Fridge/Drop",
    "Saund/Room/TV/Saund",
    "Saund/OtherSaund/WrongItem",
    "Saund/Room/Shoes/Drop",
    "Saund/OtherSaund/ReturnItem",
    "Saund/Cabinet/Trash/DropTrash",
    "Saund/Bedroom/Bed/Blanket",
    "Saund/Loft/Stairs/Nail",
    "Saund/Loft/Table/OpenCap",
    "Saund/Kitchen/Dishes/Krane\xD0\xA1lose",
    "Saund/Kitchen/Dishes/Dishes_1/DropSpoon",
    "Saund/OtherSaund/Move",
    "Saund/Loft/Table/CloseCap",
};

// Id 10, the last entry, is the birdsong that C_StartAndEndHause asks for by number.
constexpr std::array<const char*, 11> kLongPaths = {
    "Saund/Kitchen/Dishes/Soaping",
    "Saund/Kitchen/Dishes/Water",
    "Saund/Kitchen/Table/Rub",
    "Saund/Room/Window/Reg",
    "Saund/Room/Window/Washing",
    "Saund/Bedroom/Floor/Vacuum",
    "Saund/Loft/Cleaning/ClearDusd",
    "Saund/Loft/Cleaning/ClearFlor",
    "Saund/Loft/Stairs/Hammer",
    "Saund/Loft/Stairs/Screwdriver",
    "Saund/OtherSaund/Bird",
};

constexpr float kFadeDownPerSecond = 0.8f;
constexpr float kFadeUpPerSecond = 0.9f;
constexpr float kSwapVolume = 0.3f;

std::string Where(std::string_view operation) { return std::string("C_SaundMananger.") + std::string(operation); }

// A clip that fails to load is still pushed, as an empty entry, so the ones after it keep their
// ids.
template <std::size_t N>
std::vector<engine::ClipRef> LoadTable(engine::Assets& assets, const std::array<const char*, N>& paths) {
    std::vector<engine::ClipRef> table;
    table.reserve(N);
    for (const char* path : paths) table.push_back(assets.LoadClip(path));
    return table;
}

C_SaundMananger* Instance(std::string_view operation) {
    if (!C_SaundMananger::mc_this)
        engine::Log::Error(Where(operation) + ": there is no sound manager (f_Init has not run)");
    return C_SaundMananger::mc_this;
}

engine::AudioSource* Source(const C_SaundMananger& m, engine::AudioSource* source, std::string_view field,
                            std::string_view operation) {
    if (!source) engine::Log::Error(Where(operation) + ": " + m.gameObject().Path() + " has no " + std::string(field));
    return source;
}

// The clip of a table entry, or nullptr after an error (id outside the table) or a warning
// (an entry whose asset could not be loaded).
engine::ClipRef Clip(const std::vector<engine::ClipRef>& table, std::string_view tableName, int id,
                     std::string_view operation) {
    if (id < 0 || static_cast<std::size_t>(id) >= table.size()) {
        engine::Log::Error(Where(operation) + ": " + std::string(tableName) + " id " + std::to_string(id) +
                           " is outside the table (size " + std::to_string(table.size()) + ")");
        return nullptr;
    }
    if (!table[static_cast<std::size_t>(id)])
        engine::Log::Warning(Where(operation) + ": " + std::string(tableName) + " " + std::to_string(id) +
                             " has no clip; nothing is played");
    return table[static_cast<std::size_t>(id)];
}

void PlayOn(engine::AudioSource& source, engine::ClipRef clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

}  // namespace

// ---- set-up ----

void C_SaundMananger::AssetsLoadedInCode(engine::CodeAssets& out) const {
    // These are the same tables f_Init loads, so a path added to one of them is listed here too; a
    // new table needs a line in both places.
    for (const char* p : kBgPaths) out.clips.emplace_back(p);
    for (const char* p : kClickPaths) out.clips.emplace_back(p);
    for (const char* p : kLevelClickPaths) out.clips.emplace_back(p);
    for (const char* p : kLongPaths) out.clips.emplace_back(p);
}

// Must run before the static operations are used. The first music starts directly, without
// IEReloadedSaund and at the volume the source already has.
void C_SaundMananger::f_Init() {
    if (!mc_this) mc_this = this;
    engine::Assets& assets = engine().assets();
    m_bgClip = LoadTable(assets, kBgPaths);
    m_clickClip = LoadTable(assets, kClickPaths);
    m_levelsClickClip = LoadTable(assets, kLevelClickPaths);
    m_levelsLongClip = LoadTable(assets, kLongPaths);
    engine::AudioSource* bg = Source(*this, mh_bgSaund, "mh_bgSaund", "f_Init");
    // The tables are filled by now, so the other sounds work even without a music source.
    if (!bg) return;
    if (engine::ClipRef clip = Clip(m_bgClip, "background music", 0, "f_Init")) PlayOn(*bg, std::move(clip));
}

// ---- class-wide operations ----

void C_SaundMananger::f_BGSaund(int _id) {
    C_SaundMananger* m = Instance("f_BGSaund");
    if (!m) return;
    // A bad id is turned away before it is stored: Clip is called for its error message only, and
    // the music does not dip for a change that cannot happen.
    if (_id < 0 || static_cast<std::size_t>(_id) >= m->m_bgClip.size()) {
        Clip(m->m_bgClip, "background music", _id, "f_BGSaund");
        return;
    }
    // IEReloadedSaund reads this field at the swap, not at its start, so an id stored during the
    // fade down is the one that plays.
    m->_idBgSaund = _id;
    m->StartSequence("IEReloadedSaund", m->IEReloadedSaund());
}

void C_SaundMananger::f_ClickSaund(int _id) {
    C_SaundMananger* m = Instance("f_ClickSaund");
    if (!m) return;
    // Source and clip are both looked up before either is tested, so one call reports both when
    // both are missing.
    engine::AudioSource* source = Source(*m, m->mh_clickSaund, "mh_clickSaund", "f_ClickSaund");
    engine::ClipRef clip = Clip(m->m_clickClip, "menu click", _id, "f_ClickSaund");
    if (source && clip) PlayOn(*source, std::move(clip));
}

void C_SaundMananger::f_SaundLevelClick(int _id) {
    C_SaundMananger* m = Instance("f_SaundLevelClick");
    if (!m) return;
    engine::AudioSource* first = Source(*m, m->mh_LevelsSaundClick_0, "mh_LevelsSaundClick_0", "f_SaundLevelClick");
    engine::AudioSource* second = Source(*m, m->mh_LevelsSaundClick_1, "mh_LevelsSaundClick_1", "f_SaundLevelClick");
    engine::ClipRef clip = Clip(m->m_levelsClickClip, "level click sound", _id, "f_SaundLevelClick");
    if (!first || !second || !clip) return;
    // Two short sounds may overlap; a third cuts off the second, never the first.
    PlayOn(first->isPlaying() ? *second : *first, std::move(clip));
}

void C_SaundMananger::f_SaundClickDone() {
    C_SaundMananger* m = Instance("f_SaundClickDone");
    if (!m) return;
    if (auto* s = Source(*m, m->mh_LevelsSaundClick_0, "mh_LevelsSaundClick_0", "f_SaundClickDone")) s->Stop();
    if (auto* s = Source(*m, m->mh_LevelsSaundClick_1, "mh_LevelsSaundClick_1", "f_SaundClickDone")) s->Stop();
}

// Calls made while a long sound runs change nothing, so a caller may repeat its request each
// frame; a different id is ignored too, not queued.
void C_SaundMananger::f_SaundLevelLong(int _id, float _volume) {
    C_SaundMananger* m = Instance("f_SaundLevelLong");
    if (!m) return;
    engine::AudioSource* source = Source(*m, m->mh_LevelsSaundLong_0, "mh_LevelsSaundLong_0", "f_SaundLevelLong");
    if (!source) return;
    // Checked before the playing test, so a wrong id is reported even while another sound runs.
    if (_id < 0 || static_cast<std::size_t>(_id) >= m->m_levelsLongClip.size()) {
        Clip(m->m_levelsLongClip, "long sound", _id, "f_SaundLevelLong");
        return;
    }
    // The running sound keeps playing, at its own volume.
    if (source->isPlaying()) return;
    engine::ClipRef clip = Clip(m->m_levelsLongClip, "long sound", _id, "f_SaundLevelLong");
    if (!clip) return;
    // The source keeps the volume of the long sound before, so it is set anew for each one
    // started.
    source->SetVolume(_volume);
    PlayOn(*source, std::move(clip));
}

void C_SaundMananger::f_SaundLongDone() {
    C_SaundMananger* m = Instance("f_SaundLongDone");
    if (!m) return;
    engine::AudioSource* source = Source(*m, m->mh_LevelsSaundLong_0, "mh_LevelsSaundLong_0", "f_SaundLongDone");
    if (source && source->isPlaying()) source->Stop();
}

// ---- the background cross-fade ----

engine::Sequence C_SaundMananger::IEReloadedSaund() {
    engine::AudioSource* bg = Source(*this, mh_bgSaund, "mh_bgSaund", "IEReloadedSaund");
    if (!bg) co_return;
    // Starts from the source's present volume: at 0.3 or below the swap follows at once.
    while (bg->Volume() > kSwapVolume) {
        bg->SetVolume(bg->Volume() - engine::Time::DeltaTime() * kFadeDownPerSecond);
        co_await engine::NextFrame{};
    }
    // Restarted even when it is the clip already playing. An entry with no clip leaves the
    // music that plays now.
    if (engine::ClipRef clip = Clip(m_bgClip, "background music", _idBgSaund, "IEReloadedSaund"))
        PlayOn(*bg, std::move(clip));
    // Runs even when no clip was swapped in, since the music left playing has been turned down.
    while (bg->Volume() < 1.0f) {
        bg->SetVolume(bg->Volume() + engine::Time::DeltaTime() * kFadeUpPerSecond);
        co_await engine::NextFrame{};
    }
}

void C_SaundMananger::OnDestroy() {
    if (mc_this == this) mc_this = nullptr;
}
