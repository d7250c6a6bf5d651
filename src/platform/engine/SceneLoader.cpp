/*
 * Loads a JSON scene in stages: the root file and its includes are read into a tree of plans, the
 * component fields and references are checked against unattached probe components, and only then
 * are objects created in the engine and their fields filled. A scan shares the reading but
 * collects asset paths instead and needs no engine. Problems in the files are thrown with the file
 * and JSON path, and the public entry points return them as the result's error text. Plans point
 * into the parsed documents, which one Loading object owns for the whole run.
 */
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StopRequest.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Thrown inside the loader only; Load turns it into the result's error.
struct SceneError {
    std::string message;
};

struct SceneFile;

// The JSON path from `at` down to `target` appended to `out` ("objects[2].components[0]").
bool PathTo(const json& at, const json* target, std::string& out) {
    // Compares addresses, not contents, so two equal values in different places keep their own
    // paths. The target must therefore lie inside the very document being searched, not in a copy.
    if (&at == target) return true;
    // A branch without the target is undone by cutting the text back to this length, so one string
    // serves the whole search.
    std::size_t mark = out.size();
    if (at.is_object()) {
        for (auto it = at.begin(); it != at.end(); ++it) {
            if (!out.empty()) out += '.';
            out += it.key();
            if (PathTo(it.value(), target, out)) return true;
            out.resize(mark);
        }
    } else if (at.is_array()) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            out += "[" + std::to_string(i) + "]";
            if (PathTo(at[i], target, out)) return true;
            out.resize(mark);
        }
    }
    return false;
}

// A place in a scene file, for messages: the file and the JSON value there, whose path is
// worked out only when a message needs it. Where no value is known (a refusal while parsing)
// the path is given instead.
struct Where {
    const SceneFile* file = nullptr;
    // Points into file->doc. Null when the document has no value at this place, and then `given`
    // holds the path as text.
    const json* value = nullptr;
    std::string given;

    Where At(const json& v) const { return {file, &v, {}}; }
    // A missing key still gives a usable place: asking objects[2] for an absent "name" returns the
    // text "objects[2].name" with no value. A key that exists returns a pointer and puts off the
    // path search.
    Where Key(std::string_view key) const {
        if (value && value->is_object())
            if (auto it = value->find(key); it != value->end()) return At(*it);
        std::string p = Path();
        return {file, nullptr, p.empty() ? std::string(key) : p + "." + std::string(key)};
    }
    // Like Key, an index outside the array gives the path as text instead of a pointer.
    Where Index(std::size_t i) const {
        if (value && value->is_array() && i < value->size()) return At((*value)[i]);
        return {file, nullptr, Path() + "[" + std::to_string(i) + "]"};
    }
    std::string Path() const;
};

// Held through unique_ptr in Loading::files_, so its address stays fixed while Where objects point
// to it.
struct SceneFile {
    std::string display;  // as given, or joined onto the including file's folder
    fs::path disk;
    // Must not change once reading has begun: Where and FieldEntry hold raw pointers to values
    // inside it.
    json doc;
};

std::string Where::Path() const {
    std::string out;
    if (!value) return given;
    // The document's root is found at once and leaves the path empty, in which case Fail prints
    // just the file name before the message.
    if (!PathTo(file->doc, value, out)) return "?";
    return out;
}

// Messages come out as "level.json: objects[2].name: expected ...". The file pointer must be set
// even where no JSON value is known.
[[noreturn]] void Fail(const Where& at, const std::string& what) {
    std::string msg = at.file->display + ": ";
    if (std::string path = at.Path(); !path.empty()) msg += path + ": ";
    throw SceneError{msg + what};
}

// Objects and arrays are described by kind, and arrays by length too, so that a large block of
// JSON is not quoted in a message.
std::string Found(const json& v) {
    if (v.is_object()) return "found an object";
    if (v.is_array()) return "found an array of " + std::to_string(v.size());
    return "found " + JsonExcerpt(v, 45);
}

[[noreturn]] void Expected(const Where& at, std::string_view what, const json& v) {
    Fail(at, "expected " + std::string(what) + ", " + Found(v));
}

std::string Quote(std::string_view s) { return "\"" + Excerpt(s, 80) + "\""; }

template <class Range>
std::string JoinNames(const Range& names, std::string_view sep = ", ") {
    std::string out;
    for (const auto& n : names) {
        if (!out.empty()) out += sep;
        out += std::string(n);
    }
    return out;
}

// Levenshtein distance with a single row: after round i, row[j] is the number of edits between the
// first i characters of a and the first j of b. The row starts as 0, 1, 2 and so on, the cost of
// building b from nothing. "scal" against "scale" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // The previous round's value at j - 1, needed for a substitution. The inner loop
        // overwrites that cell before it is used, so it is kept here, and `up` hands on the next
        // one.
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// " (did you mean "x"?)" for a near miss among the options, else "".
template <class Range>
std::string Suggestion(std::string_view word, const Range& options) {
    std::string best;
    // Allows two edits, or a third of the word's length if that is more: a 12-letter word may be 4
    // edits away. The added 1 lets the strict comparison below accept exactly that many. On a tie
    // the earlier option stays.
    std::size_t bestDistance = std::max<std::size_t>(2, word.size() / 3) + 1;
    for (const auto& o : options) {
        std::size_t d = EditDistance(word, o);
        if (d < bestDistance) bestDistance = d, best = std::string(o);
    }
    return best.empty() ? "" : " (did you mean " + Quote(best) + "?)";
}

// The value must be an object, which the callers check first: key() on an iterator over any other
// kind throws a library exception without a scene path.
void CheckKeys(const json& j, const Where& at, std::initializer_list<std::string_view> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        Fail(at, "unknown key " + Quote(it.key()) + Suggestion(it.key(), allowed) + "; expected one of " +
                     JoinNames(allowed));
    }
}

// ---- plain values ----

bool AsInt64(const json& v, std::int64_t& out) {
    // The parser stores whole numbers without a minus sign as unsigned. One above INT64_MAX has to
    // be refused here, as the cast would not keep its value. The caller must already know that v
    // is a whole number.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    out = v.get<std::int64_t>();
    return true;
}

bool ReadBool(const json& v, const Where& at) {
    if (!v.is_boolean()) Expected(at, "true or false", v);
    return v.get<bool>();
}

int ReadInt(const json& v, const Where& at) {
    // The test is on how the number is written: 3.0 parses as a floating-point value and is
    // refused, though it is whole.
    if (!v.is_number_integer()) Expected(at, "a whole number (int)", v);
    std::int64_t n = 0;
    if (!AsInt64(v, n) || n < INT_MIN || n > INT_MAX) Expected(at, "an int within -2147483648..2147483647", v);
    return static_cast<int>(n);
}

float ReadFloat(const json& v, const Where& at) {
    if (!v.is_number()) Expected(at, "a number", v);
    double d = v.get<double>();
    // Compared as a double before narrowing, because converting a double beyond float's range is
    // undefined. 1e39, for example, is refused here.
    if (std::fabs(d) > static_cast<double>(FLT_MAX)) Expected(at, "a number within float range", v);
    return static_cast<float>(d);
}

// Returns a reference into the document, not a copy, so it is valid for as long as the SceneFile
// is.
const std::string& ReadString(const json& v, const Where& at) {
    if (!v.is_string()) Expected(at, "text", v);
    return v.get_ref<const std::string&>();
}

// From minCount to Max numbers.
template <std::size_t Max>
struct Numbers {
    // Zero-filled, so entries from `count` on read as 0. Callers that want another default, such
    // as an alpha of 1, must look at size().
    float n[Max]{};
    std::size_t count = 0;
    float operator[](std::size_t i) const { return n[i]; }
    std::size_t size() const { return count; }
};

template <std::size_t Max>
Numbers<Max> ReadNumbers(const json& v, const Where& at, std::size_t minCount, std::string_view what) {
    // A wrong length is reported at the array with the whole expected form, while a wrong element
    // is reported below at its own index.
    if (!v.is_array() || v.size() < minCount || v.size() > Max) Expected(at, what, v);
    Numbers<Max> out;
    for (const json& e : v) out.n[out.count++] = ReadFloat(e, at.At(e));
    return out;
}

Vec2 ReadVec2(const json& v, const Where& at) {
    auto n = ReadNumbers<2>(v, at, 2, "[x, y]");
    return {n[0], n[1]};
}

// [x, y] leaves z at 0: most of the scene is flat.
Vec3 ReadVec3(const json& v, const Where& at) {
    auto n = ReadNumbers<3>(v, at, 2, "[x, y, z] or [x, y]");
    return {n[0], n[1], n.size() == 3 ? n[2] : 0.0f};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kColourForms = "a colour [r, g, b] or [r, g, b, a] in 0..1, or \"#rrggbb\" or \"#rrggbbaa\"";

Color ReadHexColor(const json& v, const Where& at) {
    const std::string& s = v.get_ref<const std::string&>();
    // The length is tested first, so that s[0] and begin() + 1 are reached only when the
    // characters exist.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!ok) Expected(at, kColourForms, v);
    auto channel = [&](std::size_t i) {
        // For "#ff8000", channel(1) is 15 * 16 + 15 = 255, giving 1; channel(3) is 8 * 16 + 0 =
        // 128, giving about 0.502; channel(5) is 0. With seven characters there is no alpha pair,
        // so alpha is 1.
        return static_cast<float>(HexDigit(s[i]) * 16 + HexDigit(s[i + 1])) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
}

Color ReadColor(const json& v, const Where& at) {
    if (v.is_string()) return ReadHexColor(v, at);
    auto n = ReadNumbers<4>(v, at, 3, kColourForms);
    // Array channels need a range check, unlike hex pairs, which cannot leave 0..1. The place
    // passed on names the single channel, not the whole colour.
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] < 0 || n[i] > 1) Expected(at.Index(i), "a colour channel in 0..1", v[i]);
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

constexpr std::string_view kKeyForms =
    "a curve key [time, value], [time, value, in, out] or {\"time\", \"value\", \"in\", \"out\"}";

CurveKey ReadCurveKey(const json& v, const Where& at) {
    if (v.is_array()) {
        auto n = ReadNumbers<4>(v, at, 2, kKeyForms);
        // Three numbers pass the count check but would give one tangent without its partner, so
        // they are refused separately.
        if (n.size() == 3) Expected(at, kKeyForms, v);
        return n.size() == 4 ? CurveKey{n[0], n[1], n[2], n[3]} : CurveKey{n[0], n[1], 0, 0};
    }
    if (!v.is_object()) Expected(at, kKeyForms, v);
    CheckKeys(v, at, {"time", "value", "in", "out"});
    // CheckKeys refuses extra keys but does not notice absent ones. Both must be known to exist
    // before the reads below, since operator[] on a const json object requires the key to be
    // present.
    if (!v.contains("time") || !v.contains("value")) Fail(at, std::string("expected ") + std::string(kKeyForms) + ", \"time\" or \"value\" is missing");
    CurveKey k;
    k.time = ReadFloat(v["time"], at.Key("time"));
    k.value = ReadFloat(v["value"], at.Key("value"));
    if (v.contains("in")) k.inTangent = ReadFloat(v["in"], at.Key("in"));
    if (v.contains("out")) k.outTangent = ReadFloat(v["out"], at.Key("out"));
    return k;
}

MotionCurve ReadCurve(const json& v, const Where& at) {
    if (!v.is_object() || !v.contains("keys")) Expected(at, "a curve {\"keys\": [[time, value], ...]}", v);
    CheckKeys(v, at, {"keys"});
    const json& keys = v["keys"];
    Where keysAt = at.Key("keys");
    if (!keys.is_array()) Expected(keysAt, "an array of curve keys", keys);
    std::vector<CurveKey> out;
    // An empty array is accepted and gives a curve built from no keys.
    for (std::size_t i = 0; i < keys.size(); ++i) out.push_back(ReadCurveKey(keys[i], keysAt.Index(i)));
    return MotionCurve(std::move(out));
}

int ReadEnum(const json& v, const FieldType& t, const Where& at) {
    // The highest index is computed as a signed number, so an enum without names would read 0..-1
    // instead of wrapping to a huge value. TextAlignment, with three names, reads 0..2.
    std::string what = "one of " + JoinNames(t.enumNames) + " (" + std::string(t.typeName) + ") or an index 0.." +
                       std::to_string(static_cast<long>(t.enumNames.size()) - 1);
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // The match is case-sensitive. For TextAlignment, "Center" gives 1, while "center" fails
        // with "Center" suggested, being one edit away.
        for (std::size_t i = 0; i < t.enumNames.size(); ++i)
            if (t.enumNames[i] == s) return static_cast<int>(i);
        Fail(at, "expected " + what + ", " + Found(v) + Suggestion(s, t.enumNames));
    }
    std::int64_t n = -1;
    // The order matters: AsInt64 may be called only for whole numbers, and n is compared only once
    // it has been set.
    if (!v.is_number_integer() || !AsInt64(v, n) || n < 0 || n >= static_cast<std::int64_t>(t.enumNames.size()))
        Expected(at, what, v);
    return static_cast<int>(n);
}

// ---- the plan: what the files describe, checked, before anything exists ----

struct FieldEntry {
    std::string name;
    // Not owned: it points into a parsed document that Loading::files_ keeps until the load is
    // over.
    const json* value;
    Where at;
};

struct ComponentPlan {
    std::string type;
    Where at;
    bool enabled = true;
    std::vector<FieldEntry> fields;
    // An unattached instance: its field list to check values against and its type to check
    // component references against.
    std::unique_ptr<Component> probe;
    // Null until Create runs. The component then belongs to the engine's object, not to the plan.
    Component* built = nullptr;
};

struct ObjectPlan {
    std::string name, tag;
    bool active = true;
    Vec3 position{}, rotation{}, scale{1, 1, 1};
    std::vector<ComponentPlan> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    // Null for a root. Plans live on the heap, so this pointer stays valid when the vector that
    // holds the parent grows.
    ObjectPlan* parent = nullptr;
    int depth = 0;  // 0 for a root
    Where at;
    GameObject* built = nullptr;
};

using Plans = std::vector<std::unique_ptr<ObjectPlan>>;

// What a reference path names: an object of the files being loaded or one already there.
struct Target {
    // When PathResolver::Find returns, exactly one of the two is set; finding neither is thrown as
    // an error.
    const ObjectPlan* plan = nullptr;
    GameObject* existing = nullptr;
};

// Empty parts are kept: "A//B" gives "A", "" and "B", and the empty part matches no planned object
// because ReadName refuses empty names. Even an empty path gives one part, so parts[0] can be
// read. The views point into `path`, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

class PathResolver {
public:
    PathResolver(const Plans& roots, const Engine* engine) : roots_(roots), engine_(engine) {}

    // Absolute paths prefer the files being loaded: a scene means its own objects even when an
    // object that survived the last load has the same name.
    Target Find(const std::string& path, const ObjectPlan& from, const Where& at) const {
        std::vector<std::string_view> parts = SplitPath(path);
        bool relative = parts[0] == "." || parts[0] == "..";
        // Holds all the objects that match so far, not just the first. With two roots named
        // "Door", the path "Door/Handle" goes on with both: it resolves if only one has a "Handle"
        // and is ambiguous if both do.
        std::vector<const ObjectPlan*> current;
        std::size_t i = 0;
        if (relative) {
            current.push_back(&from);
        } else {
            for (auto& r : roots_)
                if (r->name == parts[0]) current.push_back(r.get());
            // The roots have already used up the first part of an absolute path. A relative path
            // starts at index 0 instead, so that Step handles its leading "." or "..".
            i = 1;
        }
        for (; i < parts.size() && !current.empty(); ++i) current = Step(current, parts[i], path, at);
        if (current.size() > 1)
            Fail(at, "the path " + Quote(path) + " is ambiguous: " + std::to_string(current.size()) +
                         " objects match it");
        if (current.size() == 1) return {current[0], nullptr};
        // Reached only when the plan has no match. Relative paths stay within the plan, since the
        // object they start from is itself not built yet during the check.
        if (!relative)
            if (GameObject* o = engine_ ? engine_->Find(path) : nullptr) return {nullptr, o};
        Fail(at, "no object at path " + Quote(path) + (relative ? " from " + Quote(PlanPath(from)) : ""));
    }

    static std::string PlanPath(const ObjectPlan& p) {
        return p.parent ? PlanPath(*p.parent) + "/" + p.name : p.name;
    }

private:
    static std::vector<const ObjectPlan*> Step(const std::vector<const ObjectPlan*>& from, std::string_view part,
                                               const std::string& path, const Where& at) {
        std::vector<const ObjectPlan*> next;
        auto add = [&next](const ObjectPlan* p) {
            // Several candidates can lead to the same object: in "Root/Item/.." with two children
            // named "Item", both step back to Root. Counted twice, it would be reported as
            // ambiguous.
            if (std::find(next.begin(), next.end(), p) == next.end()) next.push_back(p);
        };
        for (const ObjectPlan* p : from) {
            if (part == ".") {
                add(p);
            } else if (part == "..") {
                // Going above a root stops the whole lookup at once with its own message, rather
                // than ending as a path that matches nothing.
                if (!p->parent) Fail(at, "the path " + Quote(path) + " goes above the root object " + Quote(p->name));
                add(p->parent);
            } else {
                for (auto& c : p->children)
                    if (c->name == part) add(c.get());
            }
        }
        return next;
    }

    // A reference, so the resolver, built while the list is still empty, sees the roots that are
    // read later.
    const Plans& roots_;
    const Engine* engine_;
};

// Names of the registered component types a reference field takes, for messages.
std::string AcceptedTypes(const FieldType& t) {
    std::vector<std::string> names;
    for (const std::string& n : ComponentRegistry::Names()) {
        // The accepts test needs an instance, so one of each registered type is made and thrown
        // away. That cost is paid only when ComponentOn composes a failure message.
        auto c = ComponentRegistry::Create(n);
        if (c && t.accepts(c.get())) names.push_back(n);
    }
    if (names.empty()) return "a component of the field's type";
    // Long lists are cut to six names followed by "...". The comma keeps both steps under the one
    // condition.
    if (names.size() > 6) names.resize(6), names.push_back("...");
    return "a component of type " + JoinNames(names);
}

// Scan reads only which pictures and sounds the files name, touching neither references nor
// the engine, so it may run on any thread.
enum class Pass { Check, Build, Scan };

// A scan's findings: each asset path with the world scale of the object that names it.
struct AssetCollector {
    // Both lists belong to the SceneAssets that Scan is filling; the collector only appends to
    // them.
    std::vector<SceneSprite>* sprites;
    std::vector<std::string>* clips;
    Vec2 scale;
    // True when the object and its ancestors are all active in the files, as ShownAtStart works
    // out.
    bool shown;
};

// Writes one field's value from JSON. The check pass writes into the probe (so lists and
// structs have somewhere to go) and only checks assets and references; the build pass writes
// into the real component, loads assets and sets references to the built objects.
class FieldWriter {
public:
    // The references are kept, not copied, so a writer must not outlive the load. The holder is
    // the object from which "./" and "../" paths start.
    FieldWriter(const PathResolver& paths, Assets& assets, const ObjectPlan& holder, Pass pass,
                const AssetCollector* found = nullptr)
        : paths_(paths), assets_(assets), holder_(holder), pass_(pass), found_(found) {}

    void Write(const json& v, const FieldType& t, void* p, const Where& at) const {
        // The casts are unchecked: p must point to storage of exactly the type that t describes.
        // Lists and structs come back here for each of their elements or fields, so nesting needs
        // no extra code.
        switch (t.kind) {
            case FieldKind::Bool: *static_cast<bool*>(p) = ReadBool(v, at); break;
            case FieldKind::Int: *static_cast<int*>(p) = ReadInt(v, at); break;
            case FieldKind::Float: *static_cast<float*>(p) = ReadFloat(v, at); break;
            case FieldKind::String: *static_cast<std::string*>(p) = ReadString(v, at); break;
            case FieldKind::Vec2: *static_cast<Vec2*>(p) = ReadVec2(v, at); break;
            case FieldKind::Vec3: *static_cast<Vec3*>(p) = ReadVec3(v, at); break;
            case FieldKind::Color: *static_cast<Color*>(p) = ReadColor(v, at); break;
            case FieldKind::Curve: *static_cast<MotionCurve*>(p) = ReadCurve(v, at); break;
            case FieldKind::Sprite:
            case FieldKind::Clip: WriteAsset(v, t.kind, p, at); break;
            case FieldKind::Object:
            case FieldKind::Transform:
            case FieldKind::Component: WriteReference(v, t, p, at); break;
            case FieldKind::Enum: t.setEnum(p, ReadEnum(v, t, at)); break;
            case FieldKind::List: WriteList(v, t, p, at); break;
            case FieldKind::Struct: WriteStruct(v, t, p, at); break;
        }
    }

    void WriteFields(const std::vector<FieldEntry>& entries, FieldList& list, std::string_view owner) const {
        for (const FieldEntry& e : entries) {
            const Field* f = list.Get(e.name);
            if (!f) Fail(e.at, UnknownField(e.name, owner, list));
            // Limits come before the write, so a number out of range never reaches the component's
            // member.
            CheckLimits(*e.value, *f->type, f->limits, e.at);
            Write(*e.value, *f->type, f->ptr, e.at);
        }
    }

private:
    // Only numbers are checked here; a value of the wrong kind is the writer's to report.
    static void CheckLimits(const json& v, const FieldType& t, const Limits& limits, const Where& at) {
        // TextLabel's fontSize has limits 0 to 10, so 12 fails with "expected a number from 0 to
        // 10, found 12".
        bool number = t.kind == FieldKind::Int || t.kind == FieldKind::Float;
        if (number && v.is_number()) {
            double d = v.get<double>();
            if (!(d >= limits.min && d <= limits.max))
                Expected(at, "a number from " + NumberText(limits.min) + " to " + NumberText(limits.max), v);
        } else if (t.kind == FieldKind::List && v.is_array()) {
            // The limits of a list field apply to each number in it, through nested lists too.
            // Struct elements are passed over here; their own fields' limits are checked when
            // WriteStruct calls WriteFields.
            for (std::size_t i = 0; i < v.size(); ++i) CheckLimits(v[i], *t.element, limits, at.Index(i));
        }
    }
    static std::string NumberText(double d) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", d);
        return buf;
    }

    static std::string UnknownField(const std::string& name, std::string_view owner, const FieldList& list) {
        std::vector<std::string_view> names;
        // Collected in declaration order, both to look for a near miss and to list in the message.
        for (const Field& f : list.Fields()) names.push_back(f.name);
        std::string has = names.empty() ? "it has no fields" : "its fields are " + JoinNames(names);
        return std::string(owner) + " has no field " + Quote(name) + Suggestion(name, names) + "; " + has;
    }

    void WriteAsset(const json& v, FieldKind kind, void* p, const Where& at) const {
        bool sprite = kind == FieldKind::Sprite;
        // An empty string is refused, which leaves null as the one way to say that there is no
        // asset.
        if (!v.is_null() && !(v.is_string() && !v.get_ref<const std::string&>().empty()))
            Expected(at, sprite ? "a sprite path or null" : "a sound clip path or null", v);
        // Collected in file order and without removing duplicates: a sprite named by two objects
        // appears twice, each time with that object's scale.
        if (pass_ == Pass::Scan && found_ && v.is_string()) {
            if (sprite)
                found_->sprites->push_back({v.get<std::string>(), found_->scale, found_->shown});
            else
                found_->clips->push_back(v.get<std::string>());
        }
        // Check and Scan stop once the value is known to have the right form, so neither of them
        // loads a picture or a sound.
        if (pass_ != Pass::Build) return;
        std::string path = v.is_null() ? "" : v.get<std::string>();
        if (sprite)
            *static_cast<SpriteRef*>(p) = path.empty() ? nullptr : assets_.LoadSprite(path);
        else
            *static_cast<ClipRef*>(p) = path.empty() ? nullptr : assets_.LoadClip(path);
    }

    void WriteReference(const json& v, const FieldType& t, void* p, const Where& at) const {
        if (!v.is_null() && !(v.is_string() && !v.get_ref<const std::string&>().empty()))
            Expected(at, "an object path (\"Root/Child\", \"./Child\", \"../Sibling\") or null", v);
        // Stops before the path lookup: a scan has no engine to fall back on, and it reports
        // assets even if a reference would not resolve.
        if (pass_ == Pass::Scan) return;
        GameObject* object = nullptr;
        Component* component = nullptr;
        if (!v.is_null()) {
            const std::string& path = v.get_ref<const std::string&>();
            // Both remaining passes look the path up. During the check plan->built is still null,
            // and what matters is that the lookup does not throw. During the build Create has
            // already made the planned objects, so the pointer is set.
            Target target = paths_.Find(path, holder_, at);
            object = target.plan ? target.plan->built : target.existing;
            if (t.kind == FieldKind::Component) component = ComponentOn(target, t, path, at);
        }
        if (pass_ != Pass::Build) return;
        if (t.kind == FieldKind::Object) *static_cast<GameObject**>(p) = object;
        // A null reference gives a null Transform; the test avoids taking a member's address
        // through a null object.
        if (t.kind == FieldKind::Transform) *static_cast<Transform**>(p) = object ? &object->transform : nullptr;
        if (t.kind == FieldKind::Component) t.setComponent(p, component);
    }

    // The first component on the target that the field takes (in the check pass, nullptr once
    // one is known to be there).
    Component* ComponentOn(const Target& target, const FieldType& t, const std::string& path, const Where& at) const {
        std::vector<std::string> has;
        if (target.plan) {
            for (const ComponentPlan& c : target.plan->components) {
                // The probe is asked because nothing is built during the check. The plan's order
                // decides which component is first, and the sprite and collider shorthands come
                // before the listed components.
                if (t.accepts(c.probe.get())) return c.built;
                has.push_back(c.type);
            }
        } else {
            // An object that was in the engine before this load has no plan, so its live
            // components are examined instead.
            for (auto& c : target.existing->Components()) {
                if (t.accepts(c.get())) return c.get();
                has.push_back(std::string(c->TypeName()));
            }
        }
        Fail(at, "expected " + AcceptedTypes(t) + " on the object at path " + Quote(path) + ", found " +
                     (has.empty() ? "no components" : JoinNames(has)));
    }

    void WriteList(const json& v, const FieldType& t, void* p, const Where& at) const {
        if (!v.is_array()) Expected(at, "a list (array) of " + std::string(t.element->typeName), v);
        t.resize(p, 0);  // fresh elements, not the defaults' leftovers
        t.resize(p, v.size());
        for (std::size_t i = 0; i < v.size(); ++i) Write(v[i], *t.element, t.at(p, i), at.Index(i));
    }

    void WriteStruct(const json& v, const FieldType& t, void* p, const Where& at) const {
        if (!v.is_object()) Expected(at, "an object of its fields", v);
        FieldList list;
        // Binds the list to the struct at p, so the writes below land in that very element.
        t.fields(p, list);
        std::vector<FieldEntry> entries;
        for (auto it = v.begin(); it != v.end(); ++it) entries.push_back({it.key(), &it.value(), at.At(it.value())});
        // Nested entries get the same treatment as a component's fields, including unknown names
        // and limits. A key that is not given leaves the struct's member as it was.
        WriteFields(entries, list, "this entry");
    }

    const PathResolver& paths_;
    Assets& assets_;
    const ObjectPlan& holder_;
    Pass pass_;
    const AssetCollector* found_;
};

// ---- parsing ----

constexpr std::uintmax_t kMaxSceneBytes = 16u << 20;
// Counting the document as level 1, an object list and each object in it add two levels, so 48
// nested objects reach level 97. That leaves 31 levels for components and field values inside the
// deepest one.
constexpr int kMaxJsonDepth = 128;
// Bounds the recursion of ReadObject, ForEach and Create. The JSON limit cannot do this alone,
// because an included file starts counting again.
constexpr int kMaxObjectDepth = 48;  // objects inside objects, across included files

// The whole file, or false with the reason.
bool ReadWholeFile(const fs::path& path, std::string& out, std::string& problem) {
    ReadStatus status = ReadDataFile(path.string(), kMaxSceneBytes, out, problem);
    if (status == ReadStatus::Ok) return true;
    // Nothing there needs no more words than the path looked at.
    problem = status == ReadStatus::Missing ? "" : ": " + problem;
    return false;
}

// A key given twice in one object is an error: the parsed document would keep only the last,
// silently.
void Parse(SceneFile& file, const std::string& text) {
    std::string problem, path;
    if (ParseJson(text, JsonRules{kMaxJsonDepth, true}, file.doc, problem, &path)) return;
    // No parsed value exists to point at, so the parser's path is handed over as text. A problem
    // without a path names only the file.
    if (!path.empty()) Fail({&file, nullptr, path}, problem);
    throw SceneError{file.display + ": " + problem};
}

// Called for each object read and each one visited by ForEach, so a long load can end between two
// objects. It unwinds as an ordinary scene error.
void StopIfAsked() {
    if (StopRequested()) throw SceneError{"the loading was stopped: the program was asked to quit"};
}

// Different spellings of one file, such as "a/../b.json" and "b.json", must give one key, or
// include cycles and repeated files would go unnoticed. If the file system cannot resolve the
// path, it is only tidied as text.
std::string Key(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : c).string();
}

// ---- the loading of one scene ----

class Loading {
public:
    explicit Loading(Engine& engine) : engine_(&engine), assets_(engine.assets()), paths_(roots_, &engine) {}
    // For a scan: no engine, only its assets' folders.
    explicit Loading(Assets& assets) : engine_(nullptr), assets_(assets), paths_(roots_, nullptr) {}

    SceneAssets Scan(const std::string& display) {
        SceneAssets out;
        try {
            ReadRoot(display, nullptr);
            ForEach(roots_, [&](ObjectPlan& o) {
                // Worked out once per object and shared by its components, since scale and
                // visibility belong to the object.
                AssetCollector found{&out.sprites, &out.clips, WorldScale(o), ShownAtStart(o)};
                for (ComponentPlan& c : o.components) {
                    FieldList list = FieldsOf(*c.probe);
                    FieldWriter(paths_, assets_, o, Pass::Scan, &found).WriteFields(c.fields, list, c.type);
                    CodeAssets code;
                    // The field values have been written to the probe first, so the component can
                    // answer from them. Its asset and reference fields are not filled in by a
                    // scan.
                    c.probe->AssetsLoadedInCode(code);
                    for (std::string& p : code.sprites) out.sprites.push_back({std::move(p), found.scale, found.shown});
                    for (std::string& p : code.clips) out.clips.push_back(std::move(p));
                }
            });
            // Set only after the whole walk. A failure part way through can leave the lists partly
            // filled, so they are complete only when ok is true.
            out.ok = true;
        } catch (const SceneError& e) {
            out.error = e.message;
        } catch (const std::exception& e) {
            out.error = display + ": " + e.what();
        }
        return out;
    }

    SceneLoadResult Run(const std::string& display, const std::string* text) {
        SceneLoadResult result;
        try {
            ReadRoot(display, text);
            // Must finish before Build starts: a mistake in a field or a reference is then
            // reported while the engine has no objects from this load.
            Check();
            result.roots = Build();
            result.ok = true;
        } catch (const SceneError& e) {
            result.error = e.message;
        } catch (const std::exception& e) {
            // Exceptions from the libraries know nothing of the scene, so its name is put in front
            // of their text.
            result.error = display + ": " + e.what();
        }
        return result;
    }

private:
    // -- reading the files into the plan --

    void ReadRoot(const std::string& display, const std::string* text) {
        auto file = std::make_unique<SceneFile>();
        file->display = display;
        // Resolved even when the text is given: includes are looked up next to this path, and it
        // takes part in the cycle test.
        file->disk = assets_.Resolve(display);
        std::string content;
        if (text) {
            content = *text;
        } else if (std::string problem; !ReadWholeFile(file->disk, content, problem)) {
            throw SceneError{display + ": cannot open the scene file (looked for " + file->disk.string() + problem + ")"};
        }
        Parse(*file, content);
        // Refers to the object on the heap, so it stays valid when the unique_ptr moves into
        // files_ on the next line.
        const SceneFile& f = *file;
        files_[Key(file->disk)] = std::move(file);
        chain_.push_back(&f);
        ReadFileObjects(f, nullptr, roots_);
        chain_.pop_back();
    }

    void ReadFileObjects(const SceneFile& f, ObjectPlan* parent, Plans& out) {
        Where top{&f, &f.doc, {}};
        if (!f.doc.is_object()) Expected(top, "a scene {\"objects\": [...], \"include\": [...]}", f.doc);
        CheckKeys(f.doc, top, {"include", "objects"});
        // A file's own objects come before its included ones, whichever key is written first. That
        // order carries through to creation and to the roots in the result.
        if (f.doc.contains("objects")) {
            const json& objects = f.doc["objects"];
            Where at = top.Key("objects");
            if (!objects.is_array()) Expected(at, "an array of objects", objects);
            for (std::size_t i = 0; i < objects.size(); ++i) out.push_back(ReadObject(objects[i], at.Index(i), parent));
        }
        if (f.doc.contains("include")) {
            const json& includes = f.doc["include"];
            Where at = top.Key("include");
            if (!includes.is_array()) Expected(at, "an array of scene file paths", includes);
            for (std::size_t i = 0; i < includes.size(); ++i) Include(includes[i], at.Index(i), parent, out);
        }
    }

    std::string Chain(const std::string& last) const {
        std::vector<std::string> names;
        for (const SceneFile* f : chain_) names.push_back(f->display);
        names.push_back(last);
        return JoinNames(names, " -> ");
    }

    void Include(const json& v, const Where& at, ObjectPlan* parent, Plans& out) {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) Expected(at, "a scene file path", v);
        const std::string& rel = v.get_ref<const std::string&>();
        // The name shown is joined onto the including file's folder: "../common/ui.json" inside
        // "scenes/level.json" becomes "common/ui.json". The path on disk is joined in the same way
        // below, so an include is relative to the file that names it, not to the root scene.
        std::string display = (fs::path(at.file->display).parent_path() / rel).lexically_normal().generic_string();
        fs::path disk = at.file->disk.parent_path() / rel;
        std::string key = Key(disk);
        // Only files still being read are in the chain, so including one file twice side by side
        // is allowed, while a file that leads back to itself is refused.
        for (const SceneFile* f : chain_)
            if (Key(f->disk) == key) Fail(at, "include cycle: " + Chain(display));
        const SceneFile& f = OpenInclude(display, disk, key, at);
        chain_.push_back(&f);
        // The included objects go straight into the includer's list, with the same parent, as if
        // they had been written there.
        ReadFileObjects(f, parent, out);
        chain_.pop_back();
    }

    // A file included from several places is read once.
    const SceneFile& OpenInclude(const std::string& display, const fs::path& disk, const std::string& key,
                                 const Where& at) {
        auto it = files_.find(key);
        // Only the reading and parsing are shared; each include still plans new objects from the
        // document. The file keeps the display name it was first opened under.
        if (it != files_.end()) return *it->second;
        std::string content, problem;
        if (!ReadWholeFile(disk, content, problem))
            Fail(at, "cannot open the included file " + Quote(display) + " (looked for " + disk.lexically_normal().string() +
                         problem + "); included by " + Chain(display));
        auto file = std::make_unique<SceneFile>();
        file->display = display;
        file->disk = disk;
        Parse(*file, content);
        // Stored only after Parse has succeeded, so files_ never hands out a document that failed
        // to parse.
        return *(files_[key] = std::move(file));
    }

    std::unique_ptr<ObjectPlan> ReadObject(const json& j, const Where& at, ObjectPlan* parent) {
        if (!j.is_object()) Expected(at, "an object {\"name\", ...}", j);
        CheckKeys(j, at, {"name", "tag", "active", "position", "rotation", "scale", "sprite", "collider", "components",
                          "children", "include"});
        StopIfAsked();
        auto o = std::make_unique<ObjectPlan>();
        o->parent = parent;
        o->depth = parent ? parent->depth + 1 : 0;
        // Roots have depth 0, so the deepest object allowed has depth 47. An include inside an
        // object continues that object's count.
        if (o->depth >= kMaxObjectDepth)
            Fail(at, "objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        o->at = at;
        o->name = ReadName(j, at);
        if (j.contains("tag")) o->tag = ReadString(j["tag"], at.Key("tag"));
        if (j.contains("active")) o->active = ReadBool(j["active"], at.Key("active"));
        ReadTransform(j, at, *o);
        // The shorthands become ordinary component plans and come first, so they are also created
        // before the listed components.
        if (j.contains("sprite")) o->components.push_back(SpriteShorthand(j["sprite"], at.Key("sprite")));
        if (j.contains("collider")) o->components.push_back(ColliderShorthand(j["collider"], at.Key("collider")));
        if (j.contains("components")) ReadComponents(j["components"], at.Key("components"), *o);
        if (j.contains("children")) {
            const json& children = j["children"];
            Where cat = at.Key("children");
            if (!children.is_array()) Expected(cat, "an array of objects", children);
            for (std::size_t i = 0; i < children.size(); ++i)
                o->children.push_back(ReadObject(children[i], cat.Index(i), o.get()));
        }
        // Here "include" is a single path, not an array as at the top of a file, and the included
        // roots become children of this object after its own.
        if (j.contains("include")) Include(j["include"], at.Key("include"), o.get(), o->children);
        return o;
    }

    static std::string ReadName(const json& j, const Where& at) {
        if (!j.contains("name")) Fail(at, "expected a \"name\", found none");
        const json& v = j["name"];
        Where nat = at.Key("name");
        const std::string& name = ReadString(v, nat);
        // Paths are how references and Find name objects; these would make some unreachable.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
            Expected(nat, "a non-empty name without \"/\" (and not \".\" or \"..\")", v);
        // Siblings may share a name; that becomes an error only when a reference path matches more
        // than one of them.
        return name;
    }

    static void ReadTransform(const json& j, const Where& at, ObjectPlan& o) {
        if (j.contains("position")) o.position = ReadVec3(j["position"], at.Key("position"));
        if (j.contains("rotation")) {
            const json& r = j["rotation"];
            Where rat = at.Key("rotation");
            if (r.is_number()) {
                o.rotation = {0, 0, ReadFloat(r, rat)};
            } else {
                // Three numbers are required. Unlike position and scale, [x, y] is refused,
                // because a flat rotation is written as one number: 90 gives {0, 0, 90}.
                auto n = ReadNumbers<3>(r, rat, 3, "Euler degrees [x, y, z] or one number (about z)");
                o.rotation = {n[0], n[1], n[2]};
            }
        }
        if (j.contains("scale")) {
            const json& s = j["scale"];
            Where sat = at.Key("scale");
            if (s.is_number()) {
                // One number scales z as well, while [x, y] leaves it at 1: 2 gives {2, 2, 2} and
                // [2, 2] gives {2, 2, 1}.
                float k = ReadFloat(s, sat);
                o.scale = {k, k, k};
            } else {
                auto n = ReadNumbers<3>(s, sat, 2, "a scale [x, y, z], [x, y] or one number");
                o.scale = {n[0], n[1], n.size() == 3 ? n[2] : 1.0f};
            }
        }
    }

    static ComponentPlan MakeComponent(const std::string& type, const Where& at, const Where& typeAt) {
        ComponentPlan c;
        c.type = type;
        c.at = at;
        c.probe = ComponentRegistry::Create(type);
        // Caught while reading, so the later passes can use the probe without testing it for null.
        if (!c.probe)
            Fail(typeAt, "unknown component type " + Quote(type) + Suggestion(type, ComponentRegistry::Names()));
        return c;
    }

    static ComponentPlan SpriteShorthand(const json& v, const Where& at) {
        ComponentPlan c = MakeComponent("SpriteRenderer", at, at);
        if (v.is_string()) {
            // The entry points at the shorthand's own value, so a message about it leads to the
            // "sprite" key in the file rather than to a component that was never written out.
            c.fields.push_back({"sprite", &v, at});
            return c;
        }
        if (!v.is_object()) Expected(at, "a sprite path or {\"path\", \"color\", \"order\", \"flipX\", \"flipY\"}", v);
        CheckKeys(v, at, {"path", "color", "order", "flipX", "flipY"});
        if (!v.contains("path")) Fail(at, "expected a \"path\", found none");
        // Left is the key in the file, right the SpriteRenderer field it sets; "order" and "path"
        // are the two that change. The values are not checked here but in the passes, like those
        // of any other component.
        const std::pair<const char*, const char*> names[] = {
            {"path", "sprite"}, {"color", "color"}, {"order", "sortingOrder"}, {"flipX", "flipX"}, {"flipY", "flipY"}};
        for (auto [key, field] : names)
            if (v.contains(key)) c.fields.push_back({field, &v[key], at.Key(key)});
        return c;
    }

    static ComponentPlan ColliderShorthand(const json& v, const Where& at) {
        ComponentPlan c = MakeComponent("BoxCollider", at, at);
        if (!v.is_object()) Expected(at, "a collider {\"center\", \"size\", \"enabled\"}", v);
        CheckKeys(v, at, {"center", "size", "enabled"});
        for (const char* key : {"center", "size"})
            if (v.contains(key)) c.fields.push_back({key, &v[key], at.Key(key)});
        // "enabled" is the component's own switch and not one of its fields, so it goes into the
        // plan instead of the field entries.
        if (v.contains("enabled")) c.enabled = ReadBool(v["enabled"], at.Key("enabled"));
        return c;
    }

    static void ReadComponents(const json& list, const Where& at, ObjectPlan& o) {
        if (!list.is_array()) Expected(at, "an array of components", list);
        for (std::size_t i = 0; i < list.size(); ++i) o.components.push_back(ReadComponent(list[i], at.Index(i)));
    }

    static ComponentPlan ReadComponent(const json& j, const Where& at) {
        if (!j.is_object()) Expected(at, "a component {\"type\", \"enabled\", \"fields\"}", j);
        CheckKeys(j, at, {"type", "enabled", "fields"});
        if (!j.contains("type")) Fail(at, "expected a component \"type\", found none");
        ComponentPlan c = MakeComponent(ReadString(j["type"], at.Key("type")), at, at.Key("type"));
        if (j.contains("enabled")) c.enabled = ReadBool(j["enabled"], at.Key("enabled"));
        if (j.contains("fields")) {
            const json& fields = j["fields"];
            Where fat = at.Key("fields");
            if (!fields.is_object()) Expected(fat, "an object of field values", fields);
            // Names and values are taken as they are; WriteFields later compares them with what
            // the component really has.
            for (auto it = fields.begin(); it != fields.end(); ++it)
                c.fields.push_back({it.key(), &it.value(), fat.At(it.value())});
        }
        return c;
    }

    // -- the check pass: every value, reference and component reference --

    template <class Fn>
    static void ForEach(const Plans& plans, Fn&& fn) {
        for (auto& p : plans) {
            StopIfAsked();
            // A parent is visited before its children, and siblings in file order.
            fn(*p);
            ForEach(p->children, fn);
        }
    }

    void FillFields(ComponentPlan& c, const ObjectPlan& holder, Pass pass) {
        // For the build, Create must have run on the whole tree, since `built` is dereferenced
        // here.
        Component& target = pass == Pass::Check ? *c.probe : *c.built;
        FieldList list = FieldsOf(target);
        FieldWriter(paths_, assets_, holder, pass).WriteFields(c.fields, list, c.type);
    }

    void Check() {
        ForEach(roots_, [this](ObjectPlan& o) {
            for (ComponentPlan& c : o.components) {
                FillFields(c, o, Pass::Check);
                // A needed field left unset only warns; the scene still loads.
                WarnUnsetNeeds(c);
            }
        });
    }

    static void WarnUnsetNeeds(const ComponentPlan& c) {
        FieldList list = FieldsOf(*c.probe);
        for (const Field& f : list.Fields()) {
            if (!f.needed) continue;
            auto given = std::find_if(c.fields.begin(), c.fields.end(), [&](const FieldEntry& e) { return e.name == f.name; });
            // An explicit null counts as not set, so it gets the same warning as a missing key.
            if (given != c.fields.end() && !given->value->is_null()) continue;
            Log::Warning(c.at.file->display + ": " + c.at.Path() + ": " + c.type + " needs " + Quote(std::string(f.name)) +
                         ", which is not set");
        }
    }

    // -- the build pass: nothing here can fail on the files' content --

    std::vector<GameObject*> Build() {
        engine_->BeginBuild();
        std::vector<GameObject*> built;
        try {
            // All objects are created before any field is filled, because a reference may name an
            // object that comes later in the files.
            for (auto& r : roots_) built.push_back(Create(*r, nullptr));
            ForEach(roots_, [this](ObjectPlan& o) {
                for (ComponentPlan& c : o.components) FillFields(c, o, Pass::Build);
            });
        } catch (...) {
            // Takes back the roots collected so far and closes the build with an empty list, so
            // BeginBuild is matched by EndBuild on this way out too. Run turns the rethrown
            // exception into the result's error.
            for (GameObject* o : built) engine_->Destroy(o);
            engine_->EndBuild({});
            throw;
        }
        engine_->EndBuild(built);
        return built;
    }

    GameObject* Create(ObjectPlan& p, GameObject* parent) {
        GameObject* o = engine_->CreateObject(p.name, parent);
        // Recorded for the field pass, where references to this plan are turned into this pointer.
        p.built = o;
        o->tag = p.tag;
        // Before any component exists, so nothing is told about it.
        if (!p.active) o->SetActive(false);
        o->transform.localPosition = p.position;
        o->transform.localRotation = Quat::Euler(p.rotation);
        o->transform.localScale = p.scale;
        for (ComponentPlan& c : p.components) {
            c.built = o->AddComponentByName(c.type);
            if (!c.built) throw SceneError{p.at.file->display + ": component type " + c.type + " is no longer registered"};
            // Switched off before the field pass, so a disabled component is already disabled when
            // its values arrive.
            if (!c.enabled) c.built->SetEnabled(false);
        }
        // Children follow their parent's components. Their pointers are kept in the plans; only
        // roots are returned to Build.
        for (auto& child : p.children) Create(*child, o);
        return o;
    }

    static bool ShownAtStart(const ObjectPlan& o) {
        // Looks at the files' "active" flags alone; whether a component is enabled plays no part.
        for (const ObjectPlan* p = &o; p; p = p->parent)
            if (!p->active) return false;
        return true;
    }

    static Vec2 WorldScale(const ObjectPlan& o) {
        Vec2 s{1, 1};
        // Multiplies absolute scales up to the root and ignores rotation. A child scaled {-0.5, 1}
        // under a parent scaled {2, 2} gives {1, 2}.
        for (const ObjectPlan* p = &o; p; p = p->parent) s = {s.x * std::fabs(p->scale.x), s.y * std::fabs(p->scale.y)};
        return s;
    }

    // Null for a scan, which must therefore never reach Build.
    Engine* engine_;
    Assets& assets_;
    Plans roots_;
    // Refers to roots_, so the two must stay together in one Loading, which is used for a single
    // load or scan.
    PathResolver paths_;
    // Keyed by the result of Key. Owns the documents that the plans point into, so nothing may be
    // removed while a load is running.
    std::map<std::string, std::unique_ptr<SceneFile>> files_;
    std::vector<const SceneFile*> chain_;  // the files being read, outermost first
};

}  // namespace

SceneLoadResult SceneLoader::LoadFile(const std::string& path) { return Loading(engine_).Run(path, nullptr); }

SceneAssets SceneLoader::ListAssets(Assets& assets, const std::string& path) { return Loading(assets).Scan(path); }

// No file has to exist at virtualPath: it names the scene in messages and sets the folder from
// which its includes are found.
SceneLoadResult SceneLoader::LoadText(const std::string& text, const std::string& virtualPath) {
    return Loading(engine_).Run(virtualPath, &text);
}

}  // namespace engine
