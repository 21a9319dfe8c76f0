#pragma once

#include "engine/base/Geometry.h"

namespace kestrel {

// White is the ordinary text colour. The names that end in E are the equipment series.
namespace UICommon {
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb WhiteE{99, 99, 99};
inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb GreenE{19, 255, 19};
inline constexpr Rgb Blue{0, 0, 225};
inline constexpr Rgb Blue2{0, 102, 255};
inline constexpr Rgb Blue3{0, 191, 255};
inline constexpr Rgb BlueE{0, 153, 255};
inline constexpr Rgb Purple{255, 0, 255};
inline constexpr Rgb Purple2{153, 0, 255};
inline constexpr Rgb PurpleE{255, 51, 255};
inline constexpr Rgb Orange{255, 151, 0};
inline constexpr Rgb OrangeE{255, 204, 0};
inline constexpr Rgb Gold{255, 215, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Yellow{255, 252, 180};
inline constexpr Rgb ZrGreen{130, 215, 73};
inline constexpr Rgb ZrRed{255, 84, 60};
inline constexpr Rgb ZrBlue1{76, 150, 232};
inline constexpr Rgb ZrBlue2{0, 215, 255};
inline constexpr Rgb ZrBlue4{86, 228, 255};
inline constexpr Rgb ZrGold{221, 210, 113};
inline constexpr Rgb ZrOrange1{241, 171, 60};
inline constexpr Rgb ZrOrange2{232, 148, 0};
inline constexpr Rgb ZrPurple2{219, 89, 219};
inline constexpr Rgb ZrPurple3{162, 85, 255};
inline constexpr Rgb ZrPurple4{199, 153, 255};
inline constexpr Rgb ZrGrey{199, 184, 170};
inline constexpr Rgb ZrWhite{237, 237, 237};
inline constexpr Rgb ZrChatC1{224, 0, 206};
inline constexpr Rgb ZrChatC2{125, 125, 125};
inline constexpr Rgb ZrChatC3{124, 113, 104};
} // namespace UICommon

// The grounds that the theme writes text on, for a rich text to keep its runs legible on.
namespace Ground {
inline constexpr Rgb parchment{239, 220, 178};
inline constexpr Rgb bubble{255, 250, 240};
inline constexpr Rgb panel{58, 42, 30};
} // namespace Ground

// The colours that the game's rules name in capitals.
namespace Color {
inline constexpr Rgb PURPLE{255, 54, 255};
inline constexpr Rgb BLUE{95, 209, 230};
} // namespace Color

// Our own colours for the runs that code writes, each a rule's colour made to read on our grounds, or one of
// the theme's (content/layouts/theme) for a text that no layout holds.
namespace Tone {
// The theme's "bad": a closed or locked thing.
inline constexpr Rgb bad{255, 106, 85};
// Red and purple lightened to read on a dark banner or a row.
inline constexpr Rgb paleRed{255, 90, 90};
inline constexpr Rgb palePurple{255, 110, 255};
// A quieter ink than the logs', for status lines.
inline constexpr Rgb statusInk{104, 82, 60};
// The outlines that carry a text over any picture.
inline constexpr Rgb darkEdge{12, 12, 12};
inline constexpr Rgb lightEdge{255, 245, 230};
} // namespace Tone

} // namespace kestrel
