// The area colours section: the mock-up of GoldED's area list and the
// walk through its elements; also the status row that the area, editor and
// startscreen sections share.
#pragma once
#include <string_view>

#include "editor/section.h"

namespace tintmill {

// Paints every row but row 1 from the stored colours.
void PaintAreaListMockup();
extern const Section kAreaSection;
// The "AREA" section; returns when the user presses Esc.
void EditAreaColors();
// Row 25 of GoldED's screens in STATUS WINDOW's stored colour: the text (UTF-8)
// from column 2 and the free-memory field from column 63.
void PaintStatusRow(std::string_view text);

}  // namespace tintmill
