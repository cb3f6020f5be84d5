// The fixed layout of GoldED's "DELETING" progress box mock-up that the info
// colours section edits: the box, its track and the texts it puts on the
// reader's status line.
#pragma once
#include <string_view>

#include "screen/pos.h"

namespace tintmill::info_layout {

inline constexpr screen::Rect kInfoBox{12, 15, 14, 65};
// GoldED's box casts its shadow from one column further left than a window does.
inline constexpr screen::Rect kInfoShadowCaster{kInfoBox.top, kInfoBox.left - 1, kInfoBox.bottom, kInfoBox.right};
// The box's interior row, where the bar fills.
inline constexpr screen::Rect kProgressTrack{13, 16, 13, 64};

// On the top edge, characters only.
inline constexpr screen::Pos kTitleMarkAt{kInfoBox.top, 48};
inline constexpr std::string_view kTitleMark = "(Not really :-)";

// Over the reader's status line, characters only: the label, the count, and
// a blank field after it.
inline constexpr screen::Pos kStatusLabelAt{25, 17};
inline constexpr std::string_view kStatusLabel = "Deleting";
inline constexpr screen::Pos kCountAt{25, 32};
inline constexpr screen::Rect kStatusBlank{25, 41, 25, 60};

// What the animation keeps changing: the bar and the count (two digits and a blank).
inline constexpr screen::Rect kAnimatedCells[] = {kProgressTrack,
                                                  {kCountAt.row, kCountAt.col, kCountAt.row, kCountAt.col + 2}};

}  // namespace tintmill::info_layout
