// The area colours section: the mock-up of GoldED's area list and the
// walk through its elements, and its second page, GoldED+'s area list with
// its page bar; also the status row that the area, editor and startscreen
// sections share, and GoldED+'s form of it.
#pragma once
#include <span>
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
// Row 25 of GoldED+'s screens: blanks in STATUS WINDOW's colour, then the
// characters of the texts.
void PaintPlusStatusRow(std::span<const PlacedText> texts);

// The second page, GoldED+'s area list: every row but row 1 from the
// working colours, each element's cells as its row of the page's table has them.
void PaintAreaListPage2();
// The page's table: AREA PAGEBAR, the page's own element, then the page-1
// elements that show on it too, with their cells on this page.
std::span<const SectionElement> AreaListPage2Elements();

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
