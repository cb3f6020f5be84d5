// The frame characters of the four border types, in code page 437.
#include "editor/border_types.h"

#include "screen/glyphs.h"

namespace tintmill {

using namespace screen::glyphs;

// Columns: top-left, top-right, bottom-left, bottom-right, horizontal, vertical; top tee, bottom tee.
const std::array<BorderChars, kBorderTypeCount> BorderTypes{{
    // ┌ ┐ └ ┘ ─ │ ┬ ┴
    {{kCornerTL, kCornerTR, kCornerBL, kCornerBR, kLineH, kLineV}, kTeeDown, kTeeUp},
    // ╔ ╗ ╚ ╝ ═ ║ ╦ ╩
    {{kDoubleTL, kDoubleTR, kDoubleBL, kDoubleBR, kDoubleH, kDoubleV}, kDoubleTeeDown, kDoubleTeeUp},
    // ╓ ╖ ╙ ╜ ─ ║ ╥ ╨
    {{kDoubleVSingleHTL, kDoubleVSingleHTR, kDoubleVSingleHBL, kDoubleVSingleHBR, kLineH, kDoubleV},
     kDoubleVSingleHTeeDown,
     kDoubleVSingleHTeeUp},
    // ╒ ╕ ╘ ╛ ═ │ ╤ ╧
    {{kSingleVDoubleHTL, kSingleVDoubleHTR, kSingleVDoubleHBL, kSingleVDoubleHBR, kDoubleH, kLineV},
     kSingleVDoubleHTeeDown,
     kSingleVDoubleHTeeUp},
}};

}  // namespace tintmill
