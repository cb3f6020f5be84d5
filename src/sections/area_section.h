// The area colours section: the mock-up of GoldED's area list and the
// walk through its elements; also the status row that the area, editor and
// startscreen sections share.
#pragma once
#include <string_view>

#include "editor/element_editor.h"
#include "editor/section.h"
#include "model/colorset.h"
#include "sections/area_layout.h"

namespace tintmill {

// Paints every row but row 1 from the stored colours.
void PaintAreaListMockup();
extern const Section kAreaSection;
// The "AREA" section: paints its mock-up, then returns when the user presses Esc.
void EditAreaColors();
// Row 25 of GoldED's screens in STATUS WINDOW's stored colour: the text (UTF-8)
// from column 2 and the free-memory field from column 63.
void PaintStatusRow(std::string_view text);

// Row 25, the STATUS WINDOW element that the area, editor and startscreen
// sections share. It is coloured after the key step, so it shows the stored
// colour until the first key; Enter ends the element after the section's
// Enter action; its colour is global, so the notice stands while it is edited.
inline constexpr SectionElement kStatusWindowElement{.element = STATUS_WINDOW,
                                                     .label = kColonLabel<STATUS_WINDOW>,
                                                     .runs = area_layout::kStatusRow,
                                                     .entry = OpenGlobalNotice,
                                                     .exit = CloseGlobalNotice,
                                                     .colorAfterKey = true,
                                                     .endsOnEnter = true};

}  // namespace tintmill
