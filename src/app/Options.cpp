/*
 * Turns the argument list into Options, checking each value as it is read. ParseOptions walks the
 * arguments once: flags without a value are set through Switch, the others are looked up in
 * ValueFlags, whose setters call the Parser method that converts, checks and stores the value. The
 * first failure ends the walk with a message. Rules between flags wait for Check, after the last
 * argument, so the order of flags on the command line does not matter to them.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

namespace app {

namespace {
namespace fs = std::filesystem;

constexpr float kMaxDt = 0.1f;  // the engine clamps longer frames; a fixed step above it would lie

// The whole text must be the number: '', '12x', ' 12' and '+12' all fail, as does a value too
// large for T. After '12x' out already holds 12, so it counts only when the result is true.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Writes through a reference into the options being filled and keeps the message of the failure.
// Each setter returns false after Fail has set that message, which the caller then passes on.
struct Parser {
    Options& o;
    std::string error;

    bool Fail(const std::string& flag, const std::string& why) {
        error = flag + ": " + why;
        return false;
    }
    bool Positive(const std::string& flag, const std::string& v, double& out) {
        // from_chars reads 'inf' and 'nan' as numbers, so they are refused here; nan would also
        // slip past the next test, since nan <= 0 is false.
        if (!Number(v, out) || !std::isfinite(out)) return Fail(flag, "expected a number of seconds, got '" + v + "'");
        if (out <= 0) return Fail(flag, "must be greater than 0, got " + v);
        return true;
    }
    bool Path(const std::string& flag, const std::string& v, std::string& out) {
        if (v.empty()) return Fail(flag, "expected a path, got an empty one");
        out = v;
        return true;
    }
    bool FileInExistingFolder(const std::string& flag, const std::string& v, std::string& out) {
        if (!Path(flag, v, out)) return false;
        // A bare file name has an empty parent, meaning the current folder, so there is nothing to
        // check. The error_code overload reports a failed lookup as false instead of throwing.
        fs::path parent = fs::path(v).parent_path();
        std::error_code ec;
        if (!parent.empty() && !fs::is_directory(parent, ec))
            return Fail(flag, "the folder " + parent.string() + " does not exist");
        return true;
    }

    // Any value of the type is allowed, 0 included; since o.seed is optional, a given 0 differs
    // from no seed. A minus sign fails, as the type is unsigned.
    bool Seed(const std::string& v) {
        std::uint64_t s = 0;
        if (!Number(v, s))
            return Fail("--seed", "expected a whole number from 0 to 18446744073709551615, got '" + v + "'");
        o.seed = s;
        return true;
    }
    bool Dt(const std::string& v) {
        double d = 0;
        if (!Positive("--dt", v, d)) return false;
        // The float limit widens to about 0.1000000015, just above the double 0.1, so '--dt 0.1'
        // is accepted.
        if (d > kMaxDt) return Fail("--dt", "must be at most 0.1 s (longer frames are clamped), got " + v);
        o.dt = static_cast<float>(d);
        return true;
    }
    bool Frames(const std::string& v) {
        long n = 0;
        if (!Number(v, n) || n <= 0) return Fail("--frames", "expected a whole number above 0, got '" + v + "'");
        o.frames = n;
        return true;
    }
    bool Monkey(const std::string& v) {
        long n = 0;
        if (!Number(v, n) || n <= 0) return Fail("--monkey", "expected a number of events above 0, got '" + v + "'");
        o.monkey = n;
        return true;
    }
    bool Plays(const std::string& v) {
        // Parsed straight into the option; a refused value may be left there, but the parse has
        // then failed as a whole.
        if (!Number(v, o.plays) || o.plays <= 0) return Fail("--plays", "expected a number of plays above 0, got '" + v + "'");
        return true;
    }
    bool Seconds(const std::string& v) {
        double s = 0;
        if (!Positive("--seconds", v, s)) return false;
        o.seconds = s;
        return true;
    }
    bool Every(const std::string& v) { return Positive("--screenshot-every", v, o.screenshotEvery); }
    bool Level(const std::string& v) {
        if (!engine::Log::ParseLevel(v, o.logLevel))
            return Fail("--log-level", "expected info, warning, error or off, got '" + v + "'");
        return true;
    }
    bool Replay(const std::string& v) {
        std::error_code ec;
        if (!Path("--replay", v, o.replay)) return false;
        // A recording is read, not written, so the file itself must exist, not just its folder.
        if (!fs::is_regular_file(v, ec)) return Fail("--replay", "no such file: " + v);
        return true;
    }
    bool Size(const std::string& v) {
        auto x = v.find('x');
        int w = 0, h = 0;
        // The missing 'x' has to be tested first, because the substr calls rely on its position.
        // The split is at the first 'x': '1280x720x2' leaves '720x2', which Number refuses.
        // Nothing is stored until both numbers have passed.
        if (x == std::string::npos || !Number(v.substr(0, x), w) || !Number(v.substr(x + 1), h) || w < 16 || h < 16 ||
            w > 8192 || h > 8192)
            return Fail("--size", "expected WIDTHxHEIGHT in pixels (16 to 8192 each), got '" + v + "'");
        o.width = w;
        o.height = h;
        // Tells a typed 1280x720 from the default of the same size.
        o.sizeGiven = true;
        return true;
    }

    // Looks at flags that exclude or need one another, so it must run after all of them are
    // stored. --monkey with --autoplay passes, as one follows the other.
    bool Check() {
        if (o.frames && o.seconds) return Fail("--frames", "give --frames or --seconds, not both");
        if (o.autoplay && !o.replay.empty()) return Fail("--autoplay", "the replay drives the pointer; give one of them");
        // 1 is also the default, so '--plays 1' passes without --autoplay.
        if (o.plays > 1 && !o.autoplay) return Fail("--plays", "needs --autoplay, which does the playing");
        if (o.monkey && !o.replay.empty()) return Fail("--monkey", "the replay drives the pointer; give one of them");
        if (o.screenshotEvery > 0 && o.screenshotDir.empty())
            return Fail("--screenshot-every", "needs --screenshot-dir to say where the pictures go");
        // 0 stands for an interval that was not given, since Positive lets no 0 through.
        if (!o.screenshotDir.empty() && !(o.screenshotEvery > 0))
            return Fail("--screenshot-dir", "needs --screenshot-every to say how often");
        return true;
    }
};

// The flags that take no value.
bool* Switch(Options& o, const std::string& flag) {
    // The address of the field both tells the caller that the flag is known and gives it the place
    // to set. Null means the name still has to be looked up among the flags with a value.
    if (flag == "--headless") return &o.headless;
    if (flag == "--offline") return &o.offline;
    if (flag == "--plugin-panel") return &o.pluginPanel;
    if (flag == "--autoplay") return &o.autoplay;
    return nullptr;
}

using Setter = std::function<bool(Parser&, const std::string&)>;

const std::map<std::string, Setter>& ValueFlags() {
    // Built on the first call and kept for the rest of the program. The setters capture nothing
    // and get their Parser as an argument, so the table can serve any number of parses.
    static const std::map<std::string, Setter> flags = {
        {"--seed", [](Parser& p, const std::string& v) { return p.Seed(v); }},
        {"--dt", [](Parser& p, const std::string& v) { return p.Dt(v); }},
        {"--frames", [](Parser& p, const std::string& v) { return p.Frames(v); }},
        {"--seconds", [](Parser& p, const std::string& v) { return p.Seconds(v); }},
        {"--monkey", [](Parser& p, const std::string& v) { return p.Monkey(v); }},
        {"--plays", [](Parser& p, const std::string& v) { return p.Plays(v); }},
        {"--screenshot",
         [](Parser& p, const std::string& v) { return p.FileInExistingFolder("--screenshot", v, p.o.screenshot); }},
        {"--screenshot-every", [](Parser& p, const std::string& v) { return p.Every(v); }},
        {"--screenshot-dir",
         [](Parser& p, const std::string& v) { return p.Path("--screenshot-dir", v, p.o.screenshotDir); }},
        {"--data-dir", [](Parser& p, const std::string& v) { return p.Path("--data-dir", v, p.o.dataDir); }},
        {"--log-level", [](Parser& p, const std::string& v) { return p.Level(v); }},
        {"--record", [](Parser& p, const std::string& v) { return p.FileInExistingFolder("--record", v, p.o.record); }},
        {"--replay", [](Parser& p, const std::string& v) { return p.Replay(v); }},
        {"--dump-state",
         [](Parser& p, const std::string& v) { return p.FileInExistingFolder("--dump-state", v, p.o.dumpState); }},
        {"--frame-times",
         [](Parser& p, const std::string& v) { return p.FileInExistingFolder("--frame-times", v, p.o.frameTimes); }},
        {"--scene", [](Parser& p, const std::string& v) { return p.Path("--scene", v, p.o.scene); }},
        {"--size", [](Parser& p, const std::string& v) { return p.Size(v); }},
    };
    return flags;
}
}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    // The parser refers to r.options, so setters fill the result directly and r has to outlive p.
    Parser p{r.options, {}};
    // Returns a copy of the result with ok still false; it keeps the options stored before the
    // failure.
    auto fail = [&r](std::string why) {
        r.error = std::move(why);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i], value;
        bool inlineValue = false;
        // Splits at the first '=', so '--data-dir=a=b' gives the value 'a=b'. The flag inlineValue
        // keeps '--seed=' apart from '--seed': the first has an empty value, which the setter
        // refuses, the second takes the next argument.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Ends the walk at once: later arguments are not looked at and ok stays false, so help has
        // to be told from a failure by its own field.
        if (arg == "--help" || arg == "-h") {
            r.help = true;
            return r;
        }
        if (bool* on = Switch(r.options, arg)) {
            if (inlineValue) return fail(arg + ": takes no value");
            *on = true;
            continue;
        }
        auto flag = ValueFlags().find(arg);
        if (flag == ValueFlags().end()) {
            return fail(arg.starts_with("-") ? "unknown flag " + arg : "unexpected argument '" + arg + "'");
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(arg + ": needs a value");
            // The next argument is taken even if it begins with a dash: '--dt -1' reaches Dt,
            // which refuses it for not being above 0. Stepping i keeps it from being read as a
            // flag.
            value = args[++i];
        }
        if (!flag->second(p, value)) return fail(p.error);
    }
    if (!p.Check()) return fail(p.error);
    r.ok = true;
    return r;
}

// Written by hand, not built from the tables above, so a new flag, limit or default has to be
// changed here too.
std::string Usage() {
    return "usage: tidyhouse [flags]\n"
           "\n"
           "  --headless               no window and no sound device; frames are drawn only when needed\n"
           "  --seed N                 seed of the random source (default: a fresh one, logged)\n"
           "  --dt S                   fixed frame time in seconds (at most 0.1); runs repeat exactly\n"
           "  --frames N               run N frames, then exit 0\n"
           "  --seconds S              run S simulated seconds, then exit 0\n"
           "  --screenshot FILE        write the last frame as a PNG at exit\n"
           "  --screenshot-every S     write a PNG every S simulated seconds ...\n"
           "  --screenshot-dir D       ... into the folder D (created if missing)\n"
           "  --data-dir D             settings, log and stand-in files (default: $XDG_DATA_HOME/tidyhouse\n"
           "                           or ~/.local/share/tidyhouse)\n"
           "  --log-level L            info, warning, error or off\n"
           "  --record FILE            write the pointer input with frame numbers, the seed and frame times\n"
           "  --replay FILE            play a recording back (with its seed, frame size, settings and frame\n"
           "                           times unless --seed, --size or --dt say otherwise) until the frame it\n"
           "                           ended on; live input is ignored\n"
           "  --offline                the device reports no internet\n"
           "  --plugin-panel           show the ad plugin's developer test panel\n"
           "  --autoplay               a scripted player plays the game through the pointer; the run ends\n"
           "                           when it has nothing left to do, with its summary on stdout\n"
           "  --plays N                with --autoplay: play the house N times in one run, each time back\n"
           "                           on the first scene, with a soak line of what the game holds\n"
           "  --monkey N               N random pointer events first (taps, drags, long presses, bursts,\n"
           "                           idle gaps, seeded by --seed); then the run ends, or --autoplay\n"
           "                           takes over from wherever the game is\n"
           "  --dump-state FILE        write each object's path, active flag and world position at exit\n"
           "  --frame-times FILE       write each frame's real length in milliseconds, one a line\n"
           "  --scene FILE             start with this scene file instead of scene 0\n"
           "  --size WxH               window (or headless frame) size in pixels, default 1280x720\n"
           "  --help                   this text\n"
           "\n"
           "In the window, F1 toggles the inspector.\n";
}

}  // namespace app
