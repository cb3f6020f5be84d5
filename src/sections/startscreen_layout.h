// The fixed layout shared by the program's own start screen and the mock-up
// of GoldED's start screen: boxes, shadows, the logo's layers and the texts
// of each screen. The data is in start_layout.cpp.
#pragma once
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "screen/kit.h"

namespace tintmill::start_layout {

// What differs between the two screens.
struct ScreenTexts {
  std::span<const PlacedText> windowTexts;  // brag rows 4, 5, 7, 8 and the notice row 16
  std::span<const PlacedText> title;        // the logo's box-letter word
  std::string_view bar;                     // row 25 from column 2
};

extern const ScreenTexts kOwnScreen;
extern const ScreenTexts kGoldedScreen;

constexpr screen::Rect kLogoBox{3, 3, 9, 32};
constexpr screen::Rect kBragBox{3, 49, 9, 77};
constexpr screen::Rect kNoticeBox{15, 10, 17, 71};
// The three boxes cast shadows as windows do.
constexpr screen::Rect kShadowedBoxes[] = {kLogoBox, kBragBox, kNoticeBox};
constexpr int kCountdownRow = 25;
constexpr int kCountdownCol = 44;

extern const std::span<const PlacedText> kSeparator;         // row 6 of the brag box
extern const std::span<const PlacedText> kBlockLayer;        // the logo's bottom layer
extern const std::span<const PlacedText> kBand;              // the slanted band over it
extern const std::span<const screen::Rect> kBackground;      // rows 2-24 outside the boxes and shadows
extern const std::span<const screen::Rect> kBragWindowRuns;  // the text lines of both boxes
extern const std::span<const screen::Rect> kSeparatorRun;    // row 6 from the brag box's left side

}  // namespace tintmill::start_layout
