// The one table of pictures: each file name and the painting that makes it,
// as the section of the same screen paints its backdrop.
#include <array>

#include "editor/area_section.h"
#include "editor/reader_section.h"
#include "pictures/pictures.h"

namespace tintmill {
namespace {

constexpr std::array kPictures{
    Picture{"arealist", PaintAreaListMockup},
    Picture{"reader", PaintReaderMockup},
};

}  // namespace

std::span<const Picture> PictureList() { return kPictures; }

}  // namespace tintmill
