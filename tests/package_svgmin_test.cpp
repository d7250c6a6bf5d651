// The package's SVG minifier: what it shortens, what it must keep, and the files it refuses
// with a message naming what and where. (That every shipped picture still draws the same is
// checked on the package itself.)

#include <gtest/gtest.h>

#include <string>

#include "svgmin.h"

namespace {

// The expected output repeats this root tag byte for byte, so 10.50 stays here although the same
// kind of number inside a drawing is shortened. A rule that rewrote the root's size would fail
// each case below.
const std::string kHead = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10.50" height="20" viewBox="0 0 10.50 20">)svg";

// in and out are what stands between the root tag and its end tag, before and after. what is for
// the reader alone, since the test names are made from the index.
struct Case {
    const char* what;
    std::string in, out;
};

class SvgMinify : public ::testing::TestWithParam<Case> {};

TEST_P(SvgMinify, WritesTheShortForm) {
    std::string out, problem;
    ASSERT_TRUE(svgmin::Minify(kHead + GetParam().in + "</svg>", out, problem)) << problem;
    EXPECT_EQ(out, kHead + GetParam().out + "</svg>");
}

// Some results rest on more than one rule. In "L-3-4 5-.25" the second L goes as a repeat and the
// minus signs do the separating, and ".5.5" is two numbers because a second point must start a new
// one. The circle's cy rounds to 0, its default, so the whole attribute goes. Of the two equal
// gradients the first stays as "a" and both references follow it, while the unused one loses its
// id. #ABCDEF stays long because its digits do not come in equal pairs. A fill moves up to a group
// of shapes, but not where one of the children is text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgMinify,
    ::testing::Values(
        Case{"white space, comments and data notes go", "\n  <!-- a note -->\n  <g data-part=\"lid\" >\n <rect width=\"2\"  height = '3' />\n</g>\n",
             R"svg(<g><rect width="2" height="3"/></g>)svg"},
        Case{"path data loses needless separators and repeated commands",
             R"svg(<path d="M 10,0.50 L -3.0,-4 L 5,-0.25 Q 1 2 3 4 Z M 0 0 L 1 1"/>)svg",
             R"svg(<path d="M10 .5L-3-4 5-.25Q1 2 3 4ZM0 0L1 1"/>)svg"},
        Case{"numbers keep three decimals", R"svg(<circle cx="1.23456" cy="-0.0001" r="2.0"/>)svg",
             R"svg(<circle cx="1.235" r="2"/>)svg"},
        Case{"point lists", R"svg(<polygon points="0,0 10.0,-5 0.5,.5"/>)svg", R"svg(<polygon points="0 0 10-5 .5.5"/>)svg"},
        Case{"transforms keep scale factors whole", R"svg(<g transform="translate(1.00, 2) scale(0.0012345678)"/>)svg",
             R"svg(<g transform="translate(1 2)scale(0.0012345678)"/>)svg"},
        Case{"gradient defaults go, same gradients merge, ids get short names",
             R"svg(<defs><linearGradient id="first" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFFFF"/>)svg"
             R"svg(<stop offset="100%" stop-color="#112233" stop-opacity="0.50"/></linearGradient>)svg"
             R"svg(<linearGradient id="second" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFFFF"/>)svg"
             R"svg(<stop offset="100%" stop-color="#112233" stop-opacity="0.50"/></linearGradient>)svg"
             R"svg(<radialGradient id="glow" cx="50%" cy="50%" r="50%" fx="40%"><stop offset="25%" stop-color="#ABCDEF"/></radialGradient>)svg"
             R"svg(<linearGradient id="unused"/></defs>)svg"
             R"svg(<rect x="0" y="0" width="1" height="1" fill="url(#second)"/><circle r="1" fill="url(#glow)" stroke="url(#first)"/>)svg",
             R"svg(<defs><linearGradient id="a" x2="0%" y2="100%"><stop stop-color="#FFF"/>)svg"
             R"svg(<stop offset="1" stop-color="#123" stop-opacity=".5"/></linearGradient>)svg"
             R"svg(<radialGradient id="b" fx="40%"><stop offset=".25" stop-color="#ABCDEF"/></radialGradient>)svg"
             R"svg(<linearGradient/></defs>)svg"
             R"svg(<rect width="1" height="1" fill="url(#a)"/><circle r="1" fill="url(#b)" stroke="url(#a)"/>)svg"},
        Case{"paint every shape of a group gives alike moves to the group",
             R"svg(<g><path d="M0 0" fill="#FFF" stroke="#000"/><g fill="#FFF" stroke="#111"><rect width="1"/></g></g>)svg"
             R"svg(<g><circle r="1" fill="red"/><text fill="red">A</text></g>)svg",
             R"svg(<g fill="#FFF"><path d="M0 0" stroke="#000"/><g stroke="#111"><rect width="1"/></g></g>)svg"
             R"svg(<g><circle r="1" fill="red"/><text fill="red">A</text></g>)svg"},
        Case{"text and unknown attributes stay as written", R"svg(<text x="1.50" font-family="Deja Vu">A  b</text>)svg",
             R"svg(<text x="1.5" font-family="Deja Vu">A  b</text>)svg"}),
    [](const testing::TestParamInfo<Case>& p) { return "Case" + std::to_string(p.index); });

// Byte positions count from 0: "<svg>" takes bytes 0 to 4, so the tag after it is at 5, and an
// attribute after "<rect " is at 11. The dangling reference has no byte in its message; it names
// the element, the attribute and the id.
TEST(SvgMinify, RefusesBrokenFilesNamingWhatAndWhere) {
    struct Bad {
        std::string svg, message;
    } cases[] = {
        {"<svg><!-- never closed", "a comment is not closed at byte 5"},
        {"<svg><rect width=\"1\"", "the tag <rect> is not closed at byte 5"},
        {"<svg><rect width=1/></svg>", "the attribute width has no quoted value at byte 11"},
        {"<svg><rect =\"1\"/></svg>", "a malformed attribute in <rect> at byte 11"},
        {"<svg><g></svg>", "</svg> at byte 8 does not close <g>"},
        {"<svg><g>", "<g> at byte 5 is never closed"},
        {"</g>", "</g> closes nothing at byte 0"},
        {"<svg><rect fill=\"url(#gone)\"/></svg>", "<rect> fill names the id \"gone\", which no element has"},
        {"<svg>< rect/></svg>", "a tag has no name at byte 5"},
    };
    for (const Bad& c : cases) {
        std::string out, problem;
        EXPECT_FALSE(svgmin::Minify(c.svg, out, problem)) << c.svg;
        EXPECT_EQ(problem, c.message) << c.svg;
    }
}

// -0.0001 rounds to zero and must lose its sign as well. 100 with no decimals guards the zeros
// before the point: cutting trailing zeros from any text would make it 1.
TEST(SvgMinify, ShortNumbers) {
    struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0.5, 3, ".5"}, {-0.5, 3, "-.5"}, {-0.0001, 3, "0"}, {12.0, 3, "12"}, {1.23456, 3, "1.235"},
                 {-120, 3, "-120"}, {0.0012345678, 9, ".001234568"}, {100, 0, "100"}};
    for (const auto& c : cases) EXPECT_EQ(svgmin::ShortNumber(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
