// GoldED's screens as the colour sections paint them, in one list: the
// start screen, the area list, the reader, and the menu, help, browser and
// info pop-ups over the reader, each painted from the working colour set;
// and in a list of their own the second pages, GoldED+'s screens.
// The pictures write them, and the load dialog shows them behind itself.
#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace tintmill {

struct Mockup {
  std::string_view name;  // "startscreen", "arealist", ...; the pictures' file names
  void (*paint)();        // paints the mock-up from the working colours
};

// The seven mock-ups, in the main menu's order of their sections.
std::span<const Mockup> MockupList();
// The sections' second pages, GoldED+'s own screens, in the order of their
// sections: the area list ("arealist-2"), the reader ("reader-2") and the
// message list ("msglist").
std::span<const Mockup> SecondPageList();

// The mock-ups the load dialog's preview walks: MockupList()'s, each
// followed by its section's second page among secondPages, which are known
// by the pictures' names: "arealist-2" after "arealist", "reader-2" after
// "reader", "msglist" after the browser's "lookup". A page of another name
// comes last.
std::vector<Mockup> PreviewMockups(std::span<const Mockup> secondPages);

// Paints a mock-up as it stands on its own: over a cleared screen, with the
// frame characters and pop-up style the main menu leaves selected. Only
// video memory changes (nothing waits, nothing is flushed).
void PaintMockup(const Mockup& mockup);

}  // namespace tintmill
