// The contrast ratio of two PC colours in the VGA palette, and the check's
// verdict on an element's.
#include "model/contrast.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "model/words.h"

namespace tintmill {
namespace {

struct Rgb {
  int r, g, b;
};

// The 16 colours of the VGA text mode, in PC order.
// clang-format off
constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// The palette's channels (0..255) made linear: c / 12.92 up to 0.03928,
// else ((c + 0.055) / 1.055) to the power 2.4, c being channel / 255. The
// palette has four channel values, so their results are written out, bit
// for bit as std::pow gives them: the program then needs no maths library,
// whose loading cost 0.1 ms of every start (of about 4 ms).
constexpr std::array<double, 4> kLinear = {0.0, 0x1.7416702a539d1p-4, 0x1.9ba0102864521p-2, 1.0};

constexpr bool InPalette(int channel) { return channel % 0x55 == 0 && channel / 0x55 < 4; }

static_assert(std::all_of(kVgaPalette.begin(), kVgaPalette.end(),
                          [](const Rgb& c) { return InPalette(c.r) && InPalette(c.g) && InPalette(c.b); }));

double Linear(int channel) { return kLinear[static_cast<size_t>(channel / 0x55)]; }

double RelativeLuminance(int color) {
  const Rgb& rgb = kVgaPalette[static_cast<size_t>(color & 15)];
  return 0.2126 * Linear(rgb.r) + 0.7152 * Linear(rgb.g) + 0.0722 * Linear(rgb.b);
}

// The last word of an element's keyword names what it is: every window's
// BORDER and PAGEBAR, and the NOSELECT items of the ASK and MENU windows.
constexpr std::string_view kDimKinds[] = {"BORDER", "PAGEBAR", "NOSELECT"};

bool IsDim(int element) {
  std::vector<std::string_view> words = SplitWords(ElementKeyword(element));
  return !words.empty() && std::find(std::begin(kDimKinds), std::end(kDimKinds), words.back()) != std::end(kDimKinds);
}

constexpr double kMaxRatio = 21.0;

}  // namespace

double ContrastRatio(int ink, int paper) {
  double a = RelativeLuminance(ink);
  double b = RelativeLuminance(paper);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastRole ContrastRoleOf(int element) {
  if (IsBorderTypeElement(element) || element == SHADOW || element == BACKGROUND_WINDOW) return ContrastRole::NotJudged;
  return IsDim(element) ? ContrastRole::Dim : ContrastRole::Text;
}

Legibility JudgeRatio(ContrastRole role, double ratio, double floor) {
  if (role == ContrastRole::NotJudged) return Legibility::Readable;
  Legibility verdict = ratio < floor          ? Legibility::CannotBeRead
                       : ratio < kLowContrast ? Legibility::LowContrast
                                              : Legibility::Readable;
  if (role == ContrastRole::Dim && verdict == Legibility::CannotBeRead) return Legibility::LowContrast;
  return verdict;
}

std::string_view LegibilityText(Legibility legibility) {
  switch (legibility) {
    case Legibility::LowContrast: return "low contrast";
    case Legibility::CannotBeRead: return "cannot be read";
    case Legibility::Readable: break;
  }
  return {};
}

std::vector<ContrastFinding> JudgeContrast(const ColorSet& set, double floor) {
  std::vector<ContrastFinding> findings;
  for (int element = 1; element <= kAllElementCount; ++element) {
    bool given = set.IsSet(element);
    if (!given && ParentOf(element) != 0) continue;
    ColorEntry shown = ShownEntry(set, element);
    double ratio = ContrastRatio(shown.Foreground, shown.Background);
    Legibility verdict = JudgeRatio(ContrastRoleOf(element), ratio, floor);
    if (verdict != Legibility::Readable) findings.push_back({element, ratio, verdict, !given});
  }
  return findings;
}

std::optional<double> ReadMinRatio(std::string_view text) {
  size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(whole) || (point != std::string_view::npos && !digits(fraction))) return std::nullopt;
  double ratio = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ratio);
  if (ec != std::errc() || end != text.data() + text.size() || ratio < 1.0 || ratio > kMaxRatio) return std::nullopt;
  return ratio;
}

}  // namespace tintmill
