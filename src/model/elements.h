// The element tables: GoldED's 53 colourable screen elements, one row each in
// element order, with the keyword a colour file names it by, its built-in
// default colours and whether it is a border-type (BTYPE) element; then the
// 35 that GoldED+ reads besides (54..88), each with the element whose COLOR
// line GoldED+ applies to it too (its parent) or, without one, the colours
// GoldED+ gives it itself. The `Element` enumerators are the element
// numbers; every other list of elements in the program is read from these
// tables.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tintmill {

// The elements of the DOS program's files (a Tintmill.Res record holds them).
constexpr int kElementCount = 53;
// Every element GoldED+ reads: the 53, then GoldED+'s own 54..88.
constexpr int kAllElementCount = 88;
constexpr int kFirstPlusElement = kElementCount + 1;
constexpr int kPlusElementCount = kAllElementCount - kElementCount;

// Element numbers by name, for the tables that use them.
// clang-format off
enum Element : int {
  AREA_WINDOW = 1, AREA_BORDER, AREA_TITLE, AREA_SELECTOR, AREA_HIGHLIGHT, AREA_BTYPE,
  STATUS_WINDOW, BACKGROUND_WINDOW, BRAG_WINDOW, BRAG_BORDER, BRAG_TITLE, BRAG_HIGHLIGHT,
  BRAG_BLOCK, BRAG_BTYPE, HEADER_EDIT, HEADER_WINDOW, HEADER_BORDER, HEADER_TITLE, HEADER_INPUT,
  HEADER_HIGHLIGHT, HEADER_BTYPE, READER_WINDOW, READER_BORDER, READER_QUOTE, READER_CURSOR,
  READER_KLUDHIDD, READER_BTYPE, READER_TEARORIG, READER_BLOCK, ASK_WINDOW, ASK_BORDER, ASK_TITLE,
  ASK_SELECTOR, ASK_HIGHLIGHT, ASK_BTYPE, ASK_NOSELECT, MENU_WINDOW, MENU_BORDER, MENU_TITLE,
  MENU_SELECTOR, MENU_HIGHLIGHT, MENU_NOSELECT, HELP_WINDOW, HELP_BORDER, HELP_SELECTOR,
  HELP_HIGHLIGHT, HELP_BTYPE, INFO_WINDOW, INFO_BORDER, INFO_BTYPE, SHADOW, MENU_BTYPE, INFO_TITLE,
  AREA_PAGEBAR, HEADER_FROM, HEADER_TO, HEADER_SUBJECT, HEADER_LOCATION, READER_KLUDGE,
  READER_HIDDEN, READER_QUOTE2, READER_HIGHLIGHT, READER_URL, READER_SIGNATURE, READER_TAGLINE,
  READER_TEARLINE, READER_ORIGIN, READER_PAGEBAR, STYLECODE_B, STYLECODE_I, STYLECODE_BI,
  STYLECODE_U, STYLECODE_BU, STYLECODE_IU, STYLECODE_BIU, STYLECODE_R, STYLECODE_RB, STYLECODE_RI,
  STYLECODE_RBI, STYLECODE_RU, STYLECODE_RBU, STYLECODE_RIU, STYLECODE_RBIU, MENU_UNREAD,
  MENU_UNREADHIGH, MENU_UNSENT, MENU_UNSENTHIGH, MENU_PAGEBAR,
};
static_assert(MENU_PAGEBAR == kAllElementCount);
// clang-format on

// PC colour numbers by their colour keyword, for the defaults below.
// clang-format off
enum PcColor : uint8_t {
  BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LGREY,
  DGREY, LBLUE, LGREEN, LCYAN, LRED, LMAGENTA, YELLOW, WHITE,
};
// clang-format on

struct ElementRow {
  Element id;
  std::string_view keyword;  // as written after COLOR in a colour file
  uint8_t fore = 0;          // the default foreground; the border type of a BTYPE element
  uint8_t back = 0;          // the default background
  bool borderType = false;   // a BTYPE element: its "colour" is a border type 0..3
};

namespace element_rows {
constexpr ElementRow Colored(Element id, std::string_view keyword, PcColor fore, PcColor back) {
  return {id, keyword, fore, back, false};
}
// A border-type element; its default border type is 0.
constexpr ElementRow BorderType(Element id, std::string_view keyword) { return {id, keyword, 0, 0, true}; }
}  // namespace element_rows

// Row i holds element i + 1.
// clang-format off
inline constexpr std::array<ElementRow, kElementCount> kElementTable = [] {
  using namespace element_rows;
  return std::array<ElementRow, kElementCount>{
        Colored(AREA_WINDOW,           "AREA WINDOW",       LGREY, BLACK),
        Colored(AREA_BORDER,           "AREA BORDER",       LBLUE, BLACK),
        Colored(AREA_TITLE,            "AREA TITLE",        YELLOW, BLACK),
        Colored(AREA_SELECTOR,         "AREA SELECTOR",     WHITE, BLUE),
        Colored(AREA_HIGHLIGHT,        "AREA HIGHLIGHT",    WHITE, BLACK),
        BorderType(AREA_BTYPE,         "AREA BTYPE"),
        Colored(STATUS_WINDOW,         "STATUS WINDOW",     WHITE, BLUE),
        Colored(BACKGROUND_WINDOW,     "BACKGROUND WINDOW", WHITE, BLACK),
        Colored(BRAG_WINDOW,           "BRAG WINDOW",       WHITE, BLACK),
        Colored(BRAG_BORDER,           "BRAG BORDER",       YELLOW, BLACK),
        Colored(BRAG_TITLE,            "BRAG TITLE",        YELLOW, BLACK),
        Colored(BRAG_HIGHLIGHT,        "BRAG HIGHLIGHT",    LRED, BLACK),
        Colored(BRAG_BLOCK,            "BRAG BLOCK",        LBLUE, BLACK),
        BorderType(BRAG_BTYPE,         "BRAG BTYPE"),
        Colored(HEADER_EDIT,           "HEADER EDIT",       WHITE, BLACK),
        Colored(HEADER_WINDOW,         "HEADER WINDOW",     LGREY, BLACK),
        Colored(HEADER_BORDER,         "HEADER BORDER",     LBLUE, BLACK),
        Colored(HEADER_TITLE,          "HEADER TITLE",      YELLOW, BLACK),
        Colored(HEADER_INPUT,          "HEADER INPUT",      WHITE, BLACK),
        Colored(HEADER_HIGHLIGHT,      "HEADER HIGHLIGHT",  WHITE, BLACK),
        BorderType(HEADER_BTYPE,       "HEADER BTYPE"),
        Colored(READER_WINDOW,         "READER WINDOW",     WHITE, BLACK),
        Colored(READER_BORDER,         "READER BORDER",     WHITE, BLACK),
        Colored(READER_QUOTE,          "READER QUOTE",      YELLOW, BLACK),
        Colored(READER_CURSOR,         "READER CURSOR",     WHITE, BLACK),
        Colored(READER_KLUDHIDD,       "READER KLUDHIDD",   DGREY, BLACK),
        BorderType(READER_BTYPE,       "READER BTYPE"),
        Colored(READER_TEARORIG,       "READER TEARORIG",   WHITE, BLACK),
        Colored(READER_BLOCK,          "READER BLOCK",      WHITE, BLACK),
        Colored(ASK_WINDOW,            "ASK WINDOW",        LGREY, BLACK),
        Colored(ASK_BORDER,            "ASK BORDER",        LRED, BLACK),
        Colored(ASK_TITLE,             "ASK TITLE",         YELLOW, BLACK),
        Colored(ASK_SELECTOR,          "ASK SELECTOR",      WHITE, BLUE),
        Colored(ASK_HIGHLIGHT,         "ASK HIGHLIGHT",     WHITE, BLACK),
        BorderType(ASK_BTYPE,          "ASK BTYPE"),
        Colored(ASK_NOSELECT,          "ASK NOSELECT",      WHITE, BLACK),
        Colored(MENU_WINDOW,           "MENU WINDOW",       LGREY, BLACK),
        Colored(MENU_BORDER,           "MENU BORDER",       LRED, BLACK),
        Colored(MENU_TITLE,            "MENU TITLE",        YELLOW, BLACK),
        Colored(MENU_SELECTOR,         "MENU SELECTOR",     WHITE, BLUE),
        Colored(MENU_HIGHLIGHT,        "MENU HIGHLIGHT",    WHITE, BLACK),
        Colored(MENU_NOSELECT,         "MENU NOSELECT",     WHITE, BLACK),
        Colored(HELP_WINDOW,           "HELP WINDOW",       LGREY, BLACK),
        Colored(HELP_BORDER,           "HELP BORDER",       YELLOW, BLACK),
        Colored(HELP_SELECTOR,         "HELP SELECTOR",     WHITE, BLACK),
        Colored(HELP_HIGHLIGHT,        "HELP HIGHLIGHT",    WHITE, BLACK),
        BorderType(HELP_BTYPE,         "HELP BTYPE"),
        Colored(INFO_WINDOW,           "INFO WINDOW",       WHITE, BLACK),
        Colored(INFO_BORDER,           "INFO BORDER",       LRED, BLACK),
        BorderType(INFO_BTYPE,         "INFO BTYPE"),
        Colored(SHADOW,                "SHADOW",            DGREY, BLACK),
        BorderType(MENU_BTYPE,         "MENU BTYPE"),
        Colored(INFO_TITLE,            "INFO TITLE",        YELLOW, BLACK),
  };
}();
// clang-format on

// True when row i of table holds element first + i.
template <typename Table>
constexpr bool RowsInOrder(const Table& table, int first) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].id != first + static_cast<int>(i)) return false;
  return true;
}
static_assert(RowsInOrder(kElementTable, 1), "row i of the element table must be element i + 1");

// One of GoldED+'s own elements: a parent (a DOS element), or none (0) and
// the colours GoldED+ gives it when no line names it.
struct PlusElementRow {
  Element id;
  std::string_view keyword;
  int parent = 0;
  uint8_t fore = 0, back = 0;  // without a parent
};

namespace element_rows {
constexpr PlusElementRow Child(Element id, std::string_view keyword, Element parent) {
  return {id, keyword, parent, 0, 0};
}
constexpr PlusElementRow Own(Element id, std::string_view keyword, PcColor fore, PcColor back) {
  return {id, keyword, 0, fore, back};
}
}  // namespace element_rows

// Row i holds element kFirstPlusElement + i.
// clang-format off
inline constexpr std::array<PlusElementRow, kPlusElementCount> kPlusElementTable = [] {
  using namespace element_rows;
  return std::array<PlusElementRow, kPlusElementCount>{
        Child(AREA_PAGEBAR,       "AREA PAGEBAR",       AREA_BORDER),
        Child(HEADER_FROM,        "HEADER FROM",        HEADER_WINDOW),
        Child(HEADER_TO,          "HEADER TO",          HEADER_WINDOW),
        Child(HEADER_SUBJECT,     "HEADER SUBJECT",     HEADER_WINDOW),
        Own(HEADER_LOCATION,      "HEADER LOCATION",    LGREY, BLACK),
        Child(READER_KLUDGE,      "READER KLUDGE",      READER_KLUDHIDD),
        Child(READER_HIDDEN,      "READER HIDDEN",      READER_KLUDHIDD),
        Child(READER_QUOTE2,      "READER QUOTE2",      READER_QUOTE),
        Own(READER_HIGHLIGHT,     "READER HIGHLIGHT",   BLUE, LGREY),
        Own(READER_URL,           "READER URL",         WHITE, BLACK),
        Own(READER_SIGNATURE,     "READER SIGNATURE",   DGREY, BLACK),
        Child(READER_TAGLINE,     "READER TAGLINE",     READER_WINDOW),
        Child(READER_TEARLINE,    "READER TEARLINE",    READER_TEARORIG),
        Child(READER_ORIGIN,      "READER ORIGIN",      READER_TEARORIG),
        Child(READER_PAGEBAR,     "READER PAGEBAR",     READER_BORDER),
        Child(STYLECODE_B,        "STYLECODE B",        READER_WINDOW),
        Child(STYLECODE_I,        "STYLECODE I",        READER_WINDOW),
        Child(STYLECODE_BI,       "STYLECODE BI",       READER_WINDOW),
        Child(STYLECODE_U,        "STYLECODE U",        READER_WINDOW),
        Child(STYLECODE_BU,       "STYLECODE BU",       READER_WINDOW),
        Child(STYLECODE_IU,       "STYLECODE IU",       READER_WINDOW),
        Child(STYLECODE_BIU,      "STYLECODE BIU",      READER_WINDOW),
        Child(STYLECODE_R,        "STYLECODE R",        READER_WINDOW),
        Child(STYLECODE_RB,       "STYLECODE RB",       READER_WINDOW),
        Child(STYLECODE_RI,       "STYLECODE RI",       READER_WINDOW),
        Child(STYLECODE_RBI,      "STYLECODE RBI",      READER_WINDOW),
        Child(STYLECODE_RU,       "STYLECODE RU",       READER_WINDOW),
        Child(STYLECODE_RBU,      "STYLECODE RBU",      READER_WINDOW),
        Child(STYLECODE_RIU,      "STYLECODE RIU",      READER_WINDOW),
        Child(STYLECODE_RBIU,     "STYLECODE RBIU",     READER_WINDOW),
        Own(MENU_UNREAD,          "MENU UNREAD",        GREEN, BLACK),
        Own(MENU_UNREADHIGH,      "MENU UNREADHIGH",    WHITE, BLACK),
        Own(MENU_UNSENT,          "MENU UNSENT",        LGREY, BLACK),
        Own(MENU_UNSENTHIGH,      "MENU UNSENTHIGH",    LRED, BLACK),
        Child(MENU_PAGEBAR,       "MENU PAGEBAR",       MENU_BORDER),
  };
}();
// clang-format on

static_assert(RowsInOrder(kPlusElementTable, kFirstPlusElement), "row i of GoldED+'s table must be element 54 + i");

constexpr bool IsPlusElement(int element) { return element >= kFirstPlusElement && element <= kAllElementCount; }
// The row of element 54..88.
constexpr const PlusElementRow& PlusRowOf(int element) {
  return kPlusElementTable[static_cast<size_t>(element - kFirstPlusElement)];
}
// Said after the colours of an element 54..88 that is not set and has no
// parent, wherever it is shown in the colours GoldED+ gives it.
inline constexpr std::string_view kGoldedOwnNote = " (GoldED+'s own)";

// The parent of element 54..88, or 0: none (and 0 for every other number).
constexpr int ParentOf(int element) { return IsPlusElement(element) ? PlusRowOf(element).parent : 0; }

// The row of element 1..53.
constexpr const ElementRow& ElementRowOf(int element) { return kElementTable[static_cast<size_t>(element - 1)]; }

// The keyword of element 1..88; empty for any other number.
constexpr std::string_view ElementKeyword(int element) {
  if (IsPlusElement(element)) return PlusRowOf(element).keyword;
  return element >= 1 && element <= kElementCount ? ElementRowOf(element).keyword : std::string_view{};
}

namespace element_labels {
// The keyword of element E followed by the characters Tail, as an array.
template <int E, char... Tail>
inline constexpr auto kChars = [] {
  constexpr std::string_view keyword = ElementKeyword(E);
  static_assert(!keyword.empty(), "not an element number");
  std::array<char, keyword.size() + sizeof...(Tail)> text{};
  size_t n = 0;
  for (char c : keyword) text[n++] = c;
  ((text[n++] = Tail), ...);
  return text;
}();
template <int E, char... Tail>
inline constexpr std::string_view kLabel{kChars<E, Tail...>.data(), kChars<E, Tail...>.size()};
}  // namespace element_labels

// "AREA WINDOW: ": an element's label on the COLOR line of the section editors.
template <Element E>
inline constexpr std::string_view kColonLabel = element_labels::kLabel<E, ':', ' '>;
// "HELP BORDER ": the label the store-as-you-go sections show, without the colon.
template <Element E>
inline constexpr std::string_view kBlankLabel = element_labels::kLabel<E, ' '>;

}  // namespace tintmill
