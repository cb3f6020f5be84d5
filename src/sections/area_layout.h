// The fixed layout of the area-list mock-up and the element editors of the
// area section; the data is in area_layout.cpp.
#pragma once
#include <span>
#include <string_view>

#include "editor/cell_runs.h"
#include "editor/element_editor.h"
#include "editor/section.h"
#include "model/colorset.h"

namespace tintmill::area_layout {

extern const std::span<const PlacedText> kWindowTexts;     // the four area rows
extern const std::span<const screen::Rect> kRow7Line;      // the line under the last area
extern const std::span<const screen::Rect> kSelectorRuns;  // row 5 under the selection bar
extern const std::span<const PlacedText> kTitleTexts;
extern const std::span<const int> kInnerLineColumns;  // where the inner vertical lines stand
extern const std::string_view kStatusText;
extern const std::span<const SectionElement> kElements;

// Row 25, the STATUS WINDOW element that the area, editor and startscreen
// sections share. It is coloured after the key step, so it shows the stored
// colour until the first key; Enter ends the element after the section's
// Enter action; its colour is global, so the notice stands while it is edited.
constexpr screen::Rect kStatusRow[] = {{25, 1, 25, 80}};
constexpr SectionElement kStatusWindowElement{.element = STATUS_WINDOW,
                                              .label = kColonLabel<STATUS_WINDOW>,
                                              .runs = kStatusRow,
                                              .entry = OpenGlobalNotice,
                                              .exit = CloseGlobalNotice,
                                              .colorAfterKey = true,
                                              .endsOnEnter = true};

}  // namespace tintmill::area_layout
