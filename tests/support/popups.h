// Test support: the fixture of the pop-up tests (menus, question boxes,
// viewers), the headless run in colours that tell each pop-up element apart.
#pragma once
#include <cstdint>
#include <string>

#include "model/colorset.h"
#include "program/state.h"
#include "screen/kit.h"
#include "support/fixture.h"

namespace tintmill::testing {

// The pop-up tests: a headless run in colours that tell the pop-up
// elements apart, in text mode 3.
class PopupTest : public HeadlessTest {
 protected:
  void SetUp() override { Begin(""); }
  // The attributes of the colours UseTestColors gives.
  static constexpr uint8_t kWindow = 0x1F, kBorder = 0x1E, kTitle = 0x1C, kSelector = 0x70, kHighlight = 0x9B,
                           kHighlightNoBlink = 0x1B, kShadow = 0x08;
  static constexpr uint8_t kAskWindow = 0x47, kAskBorder = 0x4A, kAskTitle = 0x4E, kAskHighlight = 0x4F;

  void Run(const std::string& script) {
    Begin(script);
    UseTestColors();
    screen::SetVideoMode(3);
  }
  static void UseTestColors() {
    ColorSet& c = Program().Colors;
    c[MENU_WINDOW] = {15, 1, 0};
    c[MENU_BORDER] = {14, 1, 0};
    c[MENU_TITLE] = {12, 1, 0};
    c[MENU_SELECTOR] = {0, 7, 0};
    c[MENU_HIGHLIGHT] = {11, 1, 1};  // blinking
    c[SHADOW] = {8, 0, 0};
    c[ASK_WINDOW] = {7, 4, 0};
    c[ASK_BORDER] = {10, 4, 0};
    c[ASK_TITLE] = {14, 4, 0};
    c[ASK_HIGHLIGHT] = {15, 4, 0};
  }
};

}  // namespace tintmill::testing
