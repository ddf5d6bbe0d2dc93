// All that scene files may say. Anything else is a slip of the pen or would be dropped in silence.
#pragma once

#include <map>
#include <string>

namespace doors::bake {

// These lists are single strings with names parted by blanks. Adjacent literals are joined without
// anything between them, so each line that continues must end in a blank, or "text" and "tspan"
// would merge into "texttspan".
inline constexpr auto drawnTags = "svg g use path rect circle ellipse line polyline polygon text "
                                  "tspan metadata";

inline constexpr auto definitionTags =
    "defs title desc linearGradient radialGradient pattern clipPath mask filter marker";

// Elements that SVG allows only inside others: stop in a gradient, the fe names in a filter, some
// of them one level deeper, such as feMergeNode in feMerge.
inline constexpr auto definitionPartTags =
    "stop feBlend feColorMatrix feComponentTransfer feComposite feDiffuseLighting "
    "feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur "
    "feMerge feMergeNode feMorphology feOffset fePointLight feSpecularLighting feTurbulence";

// The data- prefix is the one that SVG leaves to authors, so these names cannot clash with
// attributes of the standard.
inline constexpr auto ownAttributes =
    "data-symbol data-name data-button data-frames data-label data-length data-stop data-play "
    "data-look data-hit data-mask data-tween data-loop data-reveal data-pivot data-text data-wrap "
    "data-tail data-sound";

// One list for all tags, so it does not say which attribute belongs to which element. XML names
// are case-sensitive: "viewBox" is here, "viewbox" is not. Short names also occur inside longer
// ones, as "x" does in "xmlns", so a lookup has to compare whole words.
inline constexpr auto svgAttributes =
    "id href style xmlns viewBox x y x1 y1 x2 y2 cx cy fx fy fr r rx ry dx dy width height d "
    "points transform display visibility overflow opacity color fill fill-opacity fill-rule stroke "
    "stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit stroke-dasharray "
    "stroke-dashoffset paint-order shape-rendering clip-path clip-rule clipPathUnits mask "
    "maskUnits maskContentUnits filter filterUnits primitiveUnits color-interpolation-filters "
    "font-family font-size font-weight font-style letter-spacing text-anchor text-decoration "
    "xml:space offset stop-color stop-opacity gradientUnits gradientTransform spreadMethod "
    "patternUnits patternContentUnits patternTransform marker-start marker-mid marker-end "
    "markerWidth markerHeight markerUnits refX refY orient in in2 result stdDeviation type values "
    "slope intercept tableValues amplitude exponent operator k1 k2 k3 k4 mode radius scale "
    "xChannelSelector yChannelSelector baseFrequency numOctaves seed stitchTiles flood-color "
    "flood-opacity lighting-color surfaceScale diffuseConstant specularConstant specularExponent "
    "azimuth elevation z";

/// The font families, each with the file in which text fields are set.
inline const std::map<std::string, std::string> fontFiles{
    {"Quicksand", "Quicksand-Bold.ttf"},
    {"Vollkorn", "Vollkorn-Bold.ttf"},
    {"Comic Neue", "ComicNeue-Bold.otf"},
};

} // namespace doors::bake
