// One row per colour section whose Enter action changes a border type.
#include "editor/section_borders.h"

#include "model/colorset.h"
#include "sections/area_section.h"
#include "sections/reader_section.h"
#include "sections/menu_section.h"
#include "sections/startscreen_section.h"

namespace tintmill {

namespace {
constexpr SectionBorder kSectionBorders[] = {
    {"AREA", AREA_BTYPE, PaintAreaListMockup},
    {"EDITOR", HEADER_BTYPE, PaintReaderMockup},
    {"START", BRAG_BTYPE, RedrawStartFrames},
    {"MENU", ASK_BTYPE, RedrawMarkWhatFrame},
};
}  // namespace

std::span<const SectionBorder> SectionBorders() { return kSectionBorders; }

}  // namespace tintmill
