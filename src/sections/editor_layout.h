// The fixed layout of the reader mock-up and the element editors of the
// editor section; the data is in reader_layout.cpp.
#pragma once
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "editor/section.h"

namespace tintmill::reader_layout {

extern const std::string_view kStatusText;
extern const std::span<const PlacedText> kHeaderTexts;     // HEADER WINDOW
extern const std::span<const PlacedText> kTitleTexts;      // HEADER TITLE
extern const std::span<const PlacedText> kHighlightTexts;  // HEADER HIGHLIGHT
extern const std::span<const screen::Rect> kKludgeRows;
extern const std::span<const PlacedText> kKludgeTexts;
extern const std::span<const screen::Rect> kTextRows;  // READER WINDOW
extern const std::span<const PlacedText> kTextTexts;
extern const std::span<const screen::Rect> kQuoteRows;
extern const std::span<const PlacedText> kQuoteTexts;
extern const std::span<const screen::Rect> kTearRows;
extern const std::span<const PlacedText> kTearTexts;
extern const std::span<const SectionElement> kElements;

}  // namespace tintmill::reader_layout
