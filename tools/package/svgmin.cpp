/*
 * Shrinks SVG text. Minify parses it into a flat list of nodes in file order, checks that the tags
 * nest, shortens attribute values, moves shared paint attributes to their groups, drops repeated
 * gradients, gives ids short names and writes out the nodes that remain. The order matters: Hoist
 * pops its stack unchecked and so needs the nesting proved first, and both Hoist and the gradient
 * comparison match values as text, so they need them already shortened. Ids are renamed last, when
 * it is known which elements stay. A failed check fills `problem` and returns false.
 */
#include "svgmin.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace svgmin {

namespace {

constexpr int kDecimals = 3;

// The value is the text between the quotes as written. Entities are not decoded, so Write can put
// it back without escaping.
struct Attribute {
    std::string name, value;
};

// One piece of the file: a start, end or empty tag, or text kept as it is (a processing
// instruction, a declaration, text that is not white space).
struct Node {
    enum class Kind { Start, End, Empty, Raw } kind = Kind::Raw;
    std::string name;
    std::vector<Attribute> attributes;
    std::string raw;
    std::size_t at = 0;  // where it starts in the file
    // Set on the nodes of a repeated gradient. Later steps pass over them, and the list keeps its
    // length and indices.
    bool dropped = false;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

std::string At(std::size_t pos) { return " at byte " + std::to_string(pos); }

// Cuts the text into nodes in one pass from left to right, each turn of the loop starting at a tag
// or at the text before one. Comments and white space between tags leave no node. Nesting is not
// checked here; Minify does that on the finished list.
bool Parse(const std::string& s, std::vector<Node>& nodes, std::string& problem) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            std::size_t end = s.find('<', i);
            if (end == std::string::npos) end = s.size();
            std::string_view text(s.data() + i, end - i);
            bool blank = true;
            for (char c : text) blank = blank && IsSpace(c);
            if (!blank) nodes.push_back({Node::Kind::Raw, {}, {}, std::string(text)});
            i = end;
            continue;
        }
        if (s.compare(i, 4, "<!--") == 0) {
            std::size_t end = s.find("-->", i + 4);
            if (end == std::string::npos) return problem = "a comment is not closed" + At(i), false;
            i = end + 3;
            continue;
        }
        if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
            std::size_t end = s.find('>', i);
            if (end == std::string::npos) return problem = "a declaration is not closed" + At(i), false;
            nodes.push_back({Node::Kind::Raw, {}, {}, s.substr(i, end + 1 - i)});
            i = end + 1;
            continue;
        }
        std::size_t start = i++;
        Node n;
        n.kind = Node::Kind::Start;
        n.at = start;
        if (i < s.size() && s[i] == '/') {
            n.kind = Node::Kind::End;
            ++i;
        }
        while (i < s.size() && IsNameChar(s[i])) n.name += s[i++];
        if (n.name.empty()) return problem = "a tag has no name" + At(start), false;
        for (;;) {
            while (i < s.size() && IsSpace(s[i])) ++i;
            if (i >= s.size()) return problem = "the tag <" + n.name + "> is not closed" + At(start), false;
            if (s[i] == '>') {
                ++i;
                break;
            }
            if (s[i] == '/' && n.kind == Node::Kind::Start && i + 1 < s.size() && s[i + 1] == '>') {
                n.kind = Node::Kind::Empty;
                i += 2;
                break;
            }
            if (n.kind == Node::Kind::End) return problem = "the end tag </" + n.name + "> holds more" + At(i), false;
            Attribute a;
            std::size_t nameAt = i;
            while (i < s.size() && IsNameChar(s[i])) a.name += s[i++];
            while (i < s.size() && IsSpace(s[i])) ++i;
            if (a.name.empty() || i >= s.size() || s[i] != '=')
                return problem = "a malformed attribute in <" + n.name + ">" + At(nameAt), false;
            ++i;
            while (i < s.size() && IsSpace(s[i])) ++i;
            if (i >= s.size() || (s[i] != '"' && s[i] != '\''))
                return problem = "the attribute " + a.name + " has no quoted value" + At(nameAt), false;
            char quote = s[i++];
            // The value runs to the next quote of the same kind, so it can hold the other kind but
            // not both.
            std::size_t end = s.find(quote, i);
            if (end == std::string::npos) return problem = "the value of " + a.name + " is not closed" + At(nameAt), false;
            a.value = s.substr(i, end - i);
            i = end + 1;
            n.attributes.push_back(std::move(a));
        }
        nodes.push_back(std::move(n));
    }
    return true;
}

// Numbers in a path or point list, and the command letters between them.
struct Token {
    char command = 0;  // 0 for a number
    double number = 0;
};

bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

// Splits the text into tokens, with white space and commas as mere separators. strtod stops where
// a number can go no further, so "1.5.5-2" gives 1.5, .5 and -2. False means something unreadable,
// such as a lone sign or a number too large for a double, and the callers then keep the original
// text.
bool Tokens(const std::string& text, std::vector<Token>& out, bool commands) {
    const char* p = text.c_str();
    while (*p) {
        if (IsSpace(*p) || *p == ',') {
            ++p;
        } else if (IsNumberStart(*p)) {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end == p || !std::isfinite(v)) return false;
            out.push_back({0, v});
            p = end;
        } else if (commands && std::string_view("MmLlHhVvCcSsQqTtAaZz").find(*p) != std::string_view::npos) {
            out.push_back({*p, 0});
            ++p;
        } else {
            return false;
        }
    }
    return true;
}

// Numbers joined with the fewest separators: none before a minus sign, none before a point
// when the number before already has one.
void AppendNumber(std::string& out, const std::string& number, bool afterNumber, bool& lastHasPoint) {
    // `number` must not be empty. The point rule works because a reader ends a number at its
    // second point: after .5 the number .25 is added as it is, giving .5.25, but after 20 it needs
    // the space.
    if (afterNumber && number[0] != '-' && !(number[0] == '.' && lastHasPoint)) out += ' ';
    out += number;
    lastHasPoint = number.find('.') != std::string::npos;
}

// Path data, or a point list (`commands` false); the text as it was when it cannot be read.
std::string ShortPath(const std::string& text, bool commands) {
    std::vector<Token> tokens;
    if (!Tokens(text, tokens, commands)) return text;
    std::string out;
    bool afterNumber = false, lastHasPoint = false;
    char current = 0;
    // "M 10.50 20 L 0.5 0.25 L -3 4" becomes "M10.5 20L.5.25-3 4": the second L is implied, and
    // the minus sign alone parts -3 from the number before it.
    for (const Token& t : tokens) {
        if (t.command) {
            // A repeated drawing command may be left out; after M the implied one is L, so M,
            // and Z (which takes no numbers), are always written.
            bool implied = t.command == current && t.command != 'M' && t.command != 'm' && t.command != 'Z' &&
                           t.command != 'z' && afterNumber;
            // A written letter separates numbers by itself. When the command is left out,
            // afterNumber stays true, so the next number still gets its separator.
            if (!implied) {
                out += t.command;
                afterNumber = false;
            }
            current = t.command;
        } else {
            AppendNumber(out, ShortNumber(t.number, kDecimals), afterNumber, lastHasPoint);
            afterNumber = true;
        }
    }
    return out;
}

// A number with an optional unit ("12.50", "40%", "3px") in its shortest spelling; other
// text as it was.
std::string ShortLength(const std::string& text) {
    if (text.empty() || !IsNumberStart(text[0])) return text;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    std::string unit = end;
    if (!std::isfinite(v) || !(unit.empty() || unit == "%" || unit == "px")) return text;
    return ShortNumber(v, kDecimals) + unit;
}

// The numbers of a transform's argument lists, each list separated by single spaces.
std::string ShortTransform(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    // Each turn takes one name and its bracketed list, and drops the white space and commas
    // between lists: "translate(1.0, 2.50) rotate(-45)" becomes "translate(1 2.5)rotate(-45)".
    // Anything that cannot be read, text after the last list included, gives back the whole value
    // as it was.
    while (i < text.size()) {
        std::size_t open = text.find('(', i), close = open == std::string::npos ? open : text.find(')', open);
        if (close == std::string::npos) return text;
        std::string name;
        for (std::size_t k = i; k < open; ++k)
            if (!IsSpace(text[k]) && text[k] != ',') name += text[k];
        std::string args = text.substr(open + 1, close - open - 1);
        // Translations and rotation angles to a thousandth; scale, skew and matrix entries as
        // written, since a small factor grows with what it scales.
        if (name != "translate" && name != "rotate") {
            out += name + "(" + args;
        } else {
            std::vector<Token> numbers;
            if (!Tokens(args, numbers, false)) return text;
            out += name + "(";
            bool afterNumber = false, lastHasPoint = false;
            for (const Token& t : numbers) {
                AppendNumber(out, ShortNumber(t.number, kDecimals), afterNumber, lastHasPoint);
                afterNumber = true;
            }
        }
        out += ")";
        i = close + 1;
    }
    return out;
}

// #RRGGBB as #RGB where each pair is one digit twice.
std::string ShortColour(const std::string& text) {
    // "#ffcc00" becomes "#fc0". The digits are compared as characters, so a pair such as "aA" is
    // not shortened.
    if (text.size() == 7 && text[0] == '#' && text[1] == text[2] && text[3] == text[4] && text[5] == text[6])
        return std::string("#") + text[1] + text[3] + text[5];
    return text;
}

bool IsOneOf(const std::string& s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

// The attribute's shortest value; empty when the attribute says only what the default says.
std::string ShortValue(const std::string& element, const Attribute& a) {
    const std::string& n = a.name;
    if (element == "svg") return a.value;
    if (n == "d") return ShortPath(a.value, true);
    if (n == "points") return ShortPath(a.value, false);
    if (n == "transform" || n == "gradientTransform") return ShortTransform(a.value);
    if (IsOneOf(n, {"fill", "stroke", "stop-color"})) return ShortColour(a.value);
    if (n == "offset") {
        std::string v = ShortLength(a.value);
        // A percentage becomes a fraction, which needs two more decimals to keep a thousandth of a
        // percent: 12.345% gives .12345. An offset of 0 is the default and goes.
        if (!v.empty() && v.back() == '%') v = ShortNumber(std::strtod(v.c_str(), nullptr) / 100.0, 5);
        return v == "0" ? std::string() : v;
    }
    if (IsOneOf(n, {"opacity", "fill-opacity", "stroke-opacity", "stop-opacity"})) return ShortLength(a.value);
    if (!IsOneOf(n, {"x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "x1", "y1", "x2", "y2", "fx", "fy",
                     "stroke-width"}))
        return a.value;
    // The defaults below are matched in their shortened spelling, so "0.0%" counts as 0%. A linear
    // gradient runs from 0% to 100% across by default, and a radial one has its centre and radius
    // at 50%. A plain "0" on a gradient is not matched and stays.
    std::string v = ShortLength(a.value);
    if (element == "linearGradient" && (((n == "x1" || n == "y1" || n == "y2") && v == "0%") || (n == "x2" && v == "100%")))
        return {};
    if (element == "radialGradient" && IsOneOf(n, {"cx", "cy", "r"}) && v == "50%") return {};
    if ((element == "rect" && (n == "x" || n == "y") && v == "0") ||
        ((element == "circle" || element == "ellipse") && (n == "cx" || n == "cy") && v == "0"))
        return {};
    return v;
}

// Without the id, two gradients that differ in nothing else give the same text, which is how
// Minify finds repeats.
std::string Write(const Node& n, bool withId) {
    if (n.kind == Node::Kind::Raw) return n.raw;
    std::string out = n.kind == Node::Kind::End ? "</" : "<";
    out += n.name;
    for (const Attribute& a : n.attributes) {
        if (!withId && a.name == "id") continue;
        // A value with a double quote in it was read from single quotes, so it holds no single
        // quote and can go back between them.
        char quote = a.value.find('"') == std::string::npos ? '"' : '\'';
        out += ' ' + a.name + '=' + quote + a.value + quote;
    }
    out += n.kind == Node::Kind::Empty ? "/>" : ">";
    return out;
}

const std::string* IdOf(const Node& n) {
    for (const Attribute& a : n.attributes)
        if (a.name == "id") return &a.value;
    return nullptr;
}

// Short ids: a..z, A..Z, then two letters and on.
std::string ShortId(std::size_t index) {
    const char* letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string out;
    // Index 0 gives a, 51 gives Z, 52 gives aa and 53 gives ab. Taking one off the index before
    // each further letter is what makes aa follow Z; without it, 52 would give ba and the names
    // from aa to aZ would be skipped.
    do {
        out.insert(out.begin(), letters[index % 52]);
        index /= 52;
    } while (index-- > 0);
    return out;
}

bool IsReference(const Attribute& a) { return a.name == "href" || a.name == "xlink:href"; }

// The ids an attribute names: "url(#id)" anywhere in it, or the whole "#id" of a reference.
std::vector<std::string> References(const Attribute& a) {
    std::vector<std::string> out;
    if (IsReference(a)) {
        if (!a.value.empty() && a.value[0] == '#') out.push_back(a.value.substr(1));
        return out;
    }
    for (std::size_t at = a.value.find("url(#"); at != std::string::npos; at = a.value.find("url(#", at + 5)) {
        std::size_t close = a.value.find(')', at);
        if (close == std::string::npos) break;
        out.push_back(a.value.substr(at + 5, close - at - 5));
    }
    return out;
}

// The attribute with each id it names replaced through `rename` (which holds every one).
void Rename(Attribute& a, const std::map<std::string, std::string>& rename) {
    // Walks the value the same way as References, so the ids looked up here are the ones Minify
    // has already checked; `at` would throw on a missing one. What stands between and after the
    // references is copied through.
    if (IsReference(a)) {
        if (!a.value.empty() && a.value[0] == '#') a.value = "#" + rename.at(a.value.substr(1));
        return;
    }
    std::string out;
    std::size_t i = 0;
    for (std::size_t at = a.value.find("url(#"); at != std::string::npos; at = a.value.find("url(#", i)) {
        std::size_t close = a.value.find(')', at);
        if (close == std::string::npos) break;
        out += a.value.substr(i, at - i) + "url(#" + rename.at(a.value.substr(at + 5, close - at - 5)) + ")";
        i = close + 1;
    }
    a.value = out + a.value.substr(i);
}

// Paint attributes that every shape in a group gives alike move to the group: its shapes
// take them from it. Groups inside are done first, so what they take may move on outwards.
void Hoist(std::vector<Node>& nodes) {
    // Opacity is not in the list: it is not inherited but applies to a group as a whole, so moving
    // it would change how overlapping shapes blend.
    static const std::initializer_list<std::string_view> kInherited = {
        "fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap", "fill-opacity", "stroke-opacity"};
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind == Node::Kind::Start) open.push_back(i);
        if (nodes[i].kind != Node::Kind::End) continue;
        // In file order an inner group's end tag comes before the outer one's, which gives the
        // order from inside out. Popping without a check relies on balanced tags.
        std::size_t start = open.back();
        open.pop_back();
        Node& group = nodes[start];
        if (group.name != "g") continue;
        // The group's children: each element directly inside it.
        std::vector<Node*> children;
        bool shapesOnly = true;
        // `depth` counts the elements open inside the group, so its children are the nodes met at
        // depth 0. Pointers to them stay valid because the node list does not grow or shrink here.
        for (std::size_t k = start + 1, depth = 0; k < i; ++k) {
            Node& c = nodes[k];
            if (depth == 0 && c.kind != Node::Kind::End) {
                children.push_back(&c);
                shapesOnly = shapesOnly && c.kind != Node::Kind::Raw &&
                             IsOneOf(c.name, {"g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
            }
            if (c.kind == Node::Kind::Start) ++depth;
            if (c.kind == Node::Kind::End) --depth;
        }
        // A child of another kind, such as text, could start to take the moved paint from the
        // group. With a single child nothing would be saved.
        if (!shapesOnly || children.size() < 2) continue;
        for (std::string_view name : kInherited) {
            const std::string* shared = nullptr;
            bool same = true;
            for (Node* c : children) {
                const std::string* v = nullptr;
                for (const Attribute& a : c->attributes)
                    if (a.name == name) v = &a.value;
                same = same && v && (!shared || *shared == *v);
                if (!same) break;
                shared = v;
            }
            if (!same) continue;
            // A copy, because `shared` points into a child's attributes, which are erased below.
            std::string value = *shared;
            bool set = false;
            // The group's own value can be overwritten: every child had a value of its own and so
            // made no use of it.
            for (Attribute& a : group.attributes)
                if (a.name == name) a.value = value, set = true;
            if (!set) group.attributes.push_back({std::string(name), value});
            for (Node* c : children)
                std::erase_if(c->attributes, [&](const Attribute& a) { return a.name == name; });
        }
    }
}

}  // namespace

// Prints with fixed decimals, then takes off trailing zeros, a bare point and the zero before the
// point: at three decimals 12.5 gives 12.5, 0.25 gives .25, and -0.0004 gives 0 by way of -0.
// Zeros are stripped only when there is a point, so 100 with no decimals stays 100. It expects the
// C locale, where the point is a full stop.
std::string ShortNumber(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    else if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
    return s;
}

// `out` is not touched until the checks have passed, so on failure it keeps what it held.
bool Minify(const std::string& svg, std::string& out, std::string& problem) {
    std::vector<Node> nodes;
    if (!Parse(svg, nodes, problem)) return false;
    std::vector<const Node*> open;
    for (const Node& n : nodes) {
        if (n.kind == Node::Kind::Start) open.push_back(&n);
        if (n.kind != Node::Kind::End) continue;
        if (open.empty()) return problem = "</" + n.name + "> closes nothing" + At(n.at), false;
        if (open.back()->name != n.name)
            return problem = "</" + n.name + ">" + At(n.at) + " does not close <" + open.back()->name + ">", false;
        open.pop_back();
    }
    if (!open.empty()) return problem = "<" + open.back()->name + ">" + At(open.back()->at) + " is never closed", false;

    for (Node& n : nodes) {
        std::vector<Attribute> kept;
        for (Attribute& a : n.attributes) {
            if (a.name.compare(0, 5, "data-") == 0) continue;
            std::string v = a.name == "id" ? a.value : ShortValue(n.name, a);
            // An empty result stands for a default that can go; an attribute that was already
            // empty in the file is kept.
            if (v.empty() && !a.value.empty()) continue;
            kept.push_back({a.name, v});
        }
        n.attributes = std::move(kept);
    }

    Hoist(nodes);

    // Gradients that are the same but for their ids: the first stands for the rest.
    std::map<std::string, std::string> alias;  // a gradient's id -> the id of its first copy
    std::map<std::string, std::string> firstWithText;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& n = nodes[i];
        if (n.kind == Node::Kind::End || !IsOneOf(n.name, {"linearGradient", "radialGradient"}) || !IdOf(n)) continue;
        std::size_t last = i;
        std::string text = Write(n, false);
        if (n.kind == Node::Kind::Start) {
            // `last` stops at the gradient's end tag, so that its stops are compared and, in a
            // repeat, dropped along with it.
            while (++last < nodes.size() && !(nodes[last].kind == Node::Kind::End && nodes[last].name == n.name))
                text += Write(nodes[last], true);
        }
        std::string id = *IdOf(n);
        // emplace leaves an existing entry alone, so `it` then points at the first copy. If the
        // gradient sea repeats sky, alias leads sea to sky and the nodes of sea are dropped.
        auto [it, fresh] = firstWithText.emplace(text, id);
        if (fresh) continue;
        alias[id] = it->second;
        for (std::size_t k = i; k <= last && k < nodes.size(); ++k) nodes[k].dropped = true;
    }

    // Every id that something names gets a short name; ids nothing names are dropped.
    std::vector<std::string> ids;
    std::map<std::string, std::string> canonical;  // an id -> the id that stands for it
    for (const Node& n : nodes) {
        if (n.dropped) continue;
        if (const std::string* id = IdOf(n)) {
            ids.push_back(*id);
            canonical.emplace(*id, *id);
        }
    }
    for (auto& [from, to] : alias) canonical[from] = to;
    std::set<std::string> named;
    for (const Node& n : nodes) {
        if (n.dropped) continue;
        for (const Attribute& a : n.attributes) {
            if (a.name == "id") continue;
            for (const std::string& ref : References(a)) {
                auto it = canonical.find(ref);
                if (it == canonical.end())
                    return problem = "<" + n.name + "> " + a.name + " names the id \"" + ref + "\", which no element has",
                           false;
                named.insert(it->second);
            }
        }
    }
    std::map<std::string, std::string> shortName, resolved;
    // `ids` is in file order, so the same input gives the same names, and the first id in the file
    // that something names becomes a.
    std::size_t next = 0;
    for (const std::string& id : ids)
        if (named.count(id) && !shortName.count(id)) shortName[id] = ShortId(next++);
    // Ids of dropped gradients get an entry too: in the example above, both sky and sea lead to
    // the short name of sky.
    for (const auto& [from, to] : canonical) {
        auto it = shortName.find(to);
        if (it != shortName.end()) resolved[from] = it->second;
    }

    out.clear();
    for (Node& n : nodes) {
        if (n.dropped) continue;
        std::vector<Attribute> kept;
        for (Attribute& a : n.attributes) {
            if (a.name == "id") {
                auto it = shortName.find(a.value);
                if (it == shortName.end()) continue;
                a.value = it->second;
            } else {
                Rename(a, resolved);
            }
            kept.push_back(a);
        }
        n.attributes = std::move(kept);
        out += Write(n, true);
    }
    return true;
}

}  // namespace svgmin
