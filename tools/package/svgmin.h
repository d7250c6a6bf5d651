#pragma once
// A minifier for the game's SVG pictures: the same picture in fewer bytes.
//
// It drops comments, white space between tags and data-* attributes (notes for the art tools
// and tests, which the game never reads); writes numbers in their shortest form, at most three
// decimals (a thousandth of a picture unit, far below a pixel on any screen); writes path data
// and point lists without needless separators or repeated commands; drops attributes that say
// what the default already says (a gradient's 0% and 100% ends, a radial gradient's 50%
// centre and radius, a stop at 0, a rectangle's or circle's 0 position); moves paint that
// every shape of a group gives alike to the group; merges gradients that are the same
// and gives the ids short names. The <svg> tag's width, height and viewBox stay as written: the
// game reads a picture's size from them.

#include <string>

namespace svgmin {

// The minified text of `svg`; false with `problem` (what, and at which byte) when the text is
// not well-formed enough to minify, or a url(#id) names no element.
bool Minify(const std::string& svg, std::string& out, std::string& problem);

// `value` in its shortest spelling with at most `decimals` decimals: "0.50" -> ".5", "-0" -> "0".
std::string ShortNumber(double value, int decimals);

}  // namespace svgmin
