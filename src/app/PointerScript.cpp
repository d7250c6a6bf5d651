/*
 * Reads and writes the line format of recorded pointer input. ParsePointerScript splits each line
 * into words; a line that starts with a header word goes to ParseHeader, and the others must start
 * with a frame number and add a frame time or a pointer event. The first malformed line stops the
 * parse with file name and line number. The Format functions write the same lines, so a change to
 * the format has to be made on both sides.
 */
#include "app/PointerScript.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace app {

namespace {
using Kind = engine::PointerEvent::Kind;

const char* KindName(Kind k) { return k == Kind::Down ? "down" : k == Kind::Up ? "up" : "move"; }

// Words are matched exactly, in lower case; out is left alone when none fits.
bool KindOf(const std::string& word, Kind& out) {
    if (word == "down")
        out = Kind::Down;
    else if (word == "up")
        out = Kind::Up;
    else if (word == "move")
        out = Kind::Move;
    else
        return false;
    return true;
}

// Succeeds just when the whole word is one number in range; the locale plays no part, so the
// decimal sign is a point everywhere.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// 'inf' parses and is above 0, so it needs the finite test; nan already fails the comparison.
bool FrameTime(const std::string& text, float& out) { return Number(text, out) && out > 0 && std::isfinite(out); }

template <class T>
std::string Shortest(T v) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// The rest of the line after its first word: the settings are one JSON object with spaces.
std::string Rest(const std::string& line, const std::string& word) {
    // The first match is the line's first word, as the caller has checked w[0]; the same word
    // inside the JSON comes later and is not hit.
    std::string::size_type at = line.find(word);
    return at == std::string::npos ? std::string() : line.substr(at + word.size());
}

bool SettingsOf(const std::string& text, std::map<std::string, int>& out) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (auto& [key, value] : doc.items()) {
        // Compared as long long before the narrowing, so 3000000000 is refused instead of being
        // cut to fit an int.
        if (!value.is_number_integer() || value.get<long long>() < INT_MIN || value.get<long long>() > INT_MAX)
            return false;
        out[key] = value.get<int>();
    }
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    // Splits at any run of white space, a trailing carriage return included, so files with Windows
    // line ends parse too.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The lines without a frame number; false with the reason when such a line is malformed.
bool ParseHeader(const std::vector<std::string>& w, const std::string& line, PointerScript& out, std::string& why) {
    if (w[0] == "settings") {
        std::map<std::string, int> values;
        // The object may hold spaces, so two words are a minimum here. It is read into a map of
        // its own, so a bad line leaves out.settings as it was.
        if (w.size() >= 2 && SettingsOf(Rest(line, "settings"), values)) {
            out.settings = std::move(values);
            return true;
        }
        why = "expected 'settings {JSON object of whole numbers}'";
    } else if (w[0] == "autoclose") {
        double seconds = 0;
        if (w.size() == 2 && Number(w[1], seconds) && seconds >= 0 && std::isfinite(seconds)) {
            out.autoClose = seconds;
            return true;
        }
        why = "expected 'autoclose SECONDS' with SECONDS 0 or above";
    } else if (w[0] == "end") {
        std::uint64_t frame = 0;
        if (w.size() == 2 && Number(w[1], frame)) {
            out.end = frame;
            return true;
        }
        why = "expected 'end FRAME' with FRAME a whole number";
    } else if (w[0] == "size") {
        if (w.size() == 3 && Number(w[1], out.width) && Number(w[2], out.height) && out.width > 0 && out.height > 0)
            return true;
        why = "expected 'size WIDTH HEIGHT' with whole numbers above 0";
    } else if (w[0] == "seed") {
        std::uint64_t seed = 0;
        if (w.size() == 2 && Number(w[1], seed)) {
            out.seed = seed;
            return true;
        }
        why = "expected 'seed N' with N a whole number";
    } else {
        // This branch takes whatever is left, which is 'dt'. A word added to IsHeader needs a
        // branch of its own above, or it would be read as a frame time.
        float dt = 0;
        if (w.size() == 2 && FrameTime(w[1], dt)) {
            out.step = dt;
            return true;
        }
        why = "expected 'dt SECONDS' with SECONDS above 0";
    }
    return false;
}

bool IsHeader(const std::vector<std::string>& w) {
    for (const char* word : {"size", "seed", "dt", "settings", "autoclose", "end"})
        if (w[0] == word) return true;
    return false;
}
}  // namespace

bool ParsePointerScript(const std::string& text, const std::string& fileName, PointerScript& out, std::string& error) {
    // Starts from an empty script, so nothing of an earlier parse is mixed in. After a failure out
    // holds the lines read before it.
    out = {};
    std::istringstream in(text);
    int lineNo = 0;
    std::uint64_t last = 0;
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + why;
        return false;
    };
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::vector<std::string> w = Words(line);
        if (w.empty() || w[0].starts_with("#")) continue;
        std::string why;
        if (IsHeader(w)) {
            if (!ParseHeader(w, line, out, why)) return fail(why);
            continue;
        }
        std::uint64_t frame = 0;
        if (w.size() < 3 || !Number(w[0], frame) || frame == 0)
            return fail("expected 'FRAME down|move|up X Y' or 'FRAME dt SECONDS' with FRAME a whole number from 1");
        // Equal frames pass, since one frame can have a time and several events, which keep their
        // order in the file. InputReplay::Take relies on this order.
        if (frame < last) return fail("frame " + std::to_string(frame) + " comes after frame " + std::to_string(last));
        last = frame;
        if (w[1] == "dt") {
            float dt = 0;
            if (w.size() != 3 || !FrameTime(w[2], dt)) return fail("expected 'FRAME dt SECONDS' with SECONDS above 0");
            // A second time for the same frame replaces the first.
            out.frameTimes[frame] = dt;
            continue;
        }
        TimedPointer p{frame, {Kind::Move, 0, 0}};
        // The word count is tested first, because w[3] may not exist: three words are enough to
        // get this far.
        if (w.size() != 4 || !KindOf(w[1], p.event.kind) || !Number(w[2], p.event.x) || !Number(w[3], p.event.y) ||
            !std::isfinite(p.event.x) || !std::isfinite(p.event.y))
            return fail("expected 'FRAME down|move|up X Y' with X and Y in pixels");
        out.events.push_back(p);
    }
    return true;
}

std::string FormatSizeLine(int width, int height) {
    return "size " + std::to_string(width) + " " + std::to_string(height);
}

std::string FormatSeedLine(std::uint64_t seed) { return "seed " + std::to_string(seed); }

std::string FormatStepLine(float dt) { return "dt " + Shortest(dt); }

std::string SettingsJson(const std::map<std::string, int>& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) doc[key] = value;
    // An indent of -1 keeps the object on one line, which the parser needs as it reads line by
    // line. The replace handler swaps invalid UTF-8 for a replacement character where dump would
    // otherwise throw.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string FormatSettingsLine(const std::map<std::string, int>& values) { return "settings " + SettingsJson(values); }

std::string FormatAutoCloseLine(double seconds) { return "autoclose " + Shortest(seconds); }

std::string FormatEndLine(std::uint64_t frame) { return "end " + std::to_string(frame); }

std::string FormatFrameTimeLine(std::uint64_t frame, float dt) { return std::to_string(frame) + " dt " + Shortest(dt); }

std::string FormatPointerLine(const TimedPointer& p) {
    // Gives for example '12 down 640 360.5', the four words the parser expects in this order.
    return std::to_string(p.frame) + " " + KindName(p.event.kind) + " " + Shortest(p.event.x) + " " +
           Shortest(p.event.y);
}

}  // namespace app
