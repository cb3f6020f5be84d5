#!/usr/bin/env python3
"""The colours GoldED+ takes from a colour file, for the end-to-end tests: a
reader of the tests' own, written from GoldED+'s rules, never from the
program's code.

Usage: golded_reader.py FILE

Prints one line per element field a COLOR line of FILE (and of what it
includes) writes, sorted by keyword: "KEYWORD<TAB>FG BG BLINK", or
"KEYWORD<TAB>BTYPE N" for a border type.

GoldED+ keeps one field per element keyword (the 88 below). A COLOR line of
a keyword writes its field; a line of a parent writes its own field and its
children's too; READER QUOTE1 writes READER QUOTE's field alone; STYLECODE
ALL writes the fifteen STYLECODE fields. The colours GoldED+ shows are the
fields after the last line. Any other keyword (BACKGROUND BORDER among
them) writes no field, though its paper carries over.

The line rules: the statement cut at the first ';' outside double quotes,
tabs as blanks, IF/ELIF/ELSE/ENDIF and IGNORE, INCLUDE relative to the first
file's directory, BLINKING anywhere after the keyword, then ink, a skipped
word and paper, a missing paper carried over from the last COLOR line that
had one, the attribute ink | 16 x paper in 8 bits.
"""
import os
import re
import sys

WORDS = {"BLACK": 0, "BLUE": 1, "GREEN": 2, "CYAN": 3, "RED": 4, "MAGENTA": 5, "BROWN": 6,
         "LGRAY": 7, "LGREY": 7, "LIGHTGRAY": 7, "LIGHTGREY": 7, "DGRAY": 8, "DGREY": 8,
         "DARKGRAY": 8, "DARKGREY": 8, "LBLUE": 9, "LIGHTBLUE": 9, "LGREEN": 10, "LIGHTGREEN": 10,
         "LCYAN": 11, "LIGHTCYAN": 11, "LRED": 12, "LIGHTRED": 12, "LMAGENTA": 13,
         "LIGHTMAGENTA": 13, "YELLOW": 14, "WHITE": 15, "NORMAL": 0x07, "HIGHLIGHT": 0x0F,
         "REVERSE": 0x70, "UNDERLINE": 0x01}
TRUE = {"LINUX", "UNIX", "SPELL", "FIREBIRD", "ASA", "PLUS", "YES", "TRUE", "ON"}
FALSE = {"OS2", "OS/2", "NT", "W32", "WIN32", "386", "DOS", "DPMI32"}

# The keywords of GoldED's 53 elements, then GoldED+'s 35.
OLD_KEYWORDS = """AREA WINDOW, AREA BORDER, AREA TITLE, AREA SELECTOR, AREA HIGHLIGHT, AREA BTYPE,
STATUS WINDOW, BACKGROUND WINDOW, BRAG WINDOW, BRAG BORDER, BRAG TITLE, BRAG HIGHLIGHT,
BRAG BLOCK, BRAG BTYPE, HEADER EDIT, HEADER WINDOW, HEADER BORDER, HEADER TITLE, HEADER INPUT,
HEADER HIGHLIGHT, HEADER BTYPE, READER WINDOW, READER BORDER, READER QUOTE, READER CURSOR,
READER KLUDHIDD, READER BTYPE, READER TEARORIG, READER BLOCK, ASK WINDOW, ASK BORDER, ASK TITLE,
ASK SELECTOR, ASK HIGHLIGHT, ASK BTYPE, ASK NOSELECT, MENU WINDOW, MENU BORDER, MENU TITLE,
MENU SELECTOR, MENU HIGHLIGHT, MENU NOSELECT, HELP WINDOW, HELP BORDER, HELP SELECTOR,
HELP HIGHLIGHT, HELP BTYPE, INFO WINDOW, INFO BORDER, INFO BTYPE, SHADOW, MENU BTYPE, INFO TITLE"""
STYLECODES = ["STYLECODE " + s for s in "B I BI U BU IU BIU R RB RI RBI RU RBU RIU RBIU".split()]
PLUS_KEYWORDS = (["AREA PAGEBAR", "HEADER FROM", "HEADER TO", "HEADER SUBJECT", "HEADER LOCATION",
                  "READER KLUDGE", "READER HIDDEN", "READER QUOTE2", "READER HIGHLIGHT", "READER URL",
                  "READER SIGNATURE", "READER TAGLINE", "READER TEARLINE", "READER ORIGIN",
                  "READER PAGEBAR"] + STYLECODES +
                 ["MENU UNREAD", "MENU UNREADHIGH", "MENU UNSENT", "MENU UNSENTHIGH", "MENU PAGEBAR"])
KEYWORDS = [k.strip() for k in OLD_KEYWORDS.replace("\n", " ").split(",")] + PLUS_KEYWORDS
assert len(KEYWORDS) == 88 and len(set(KEYWORDS)) == 88
# The fields a parent's line writes besides its own.
CHILDREN = {
    "AREA BORDER": ["AREA PAGEBAR"],
    "HEADER WINDOW": ["HEADER FROM", "HEADER TO", "HEADER SUBJECT"],
    "READER KLUDHIDD": ["READER KLUDGE", "READER HIDDEN"],
    "READER QUOTE": ["READER QUOTE2"],
    "READER WINDOW": ["READER TAGLINE"] + STYLECODES,
    "READER TEARORIG": ["READER TEARLINE", "READER ORIGIN"],
    "READER BORDER": ["READER PAGEBAR"],
    "MENU BORDER": ["MENU PAGEBAR"],
}
# Keywords that write other fields than their own.
OTHERS = {"READER QUOTE1": ["READER QUOTE"], "STYLECODE ALL": STYLECODES}


def fields_of(keyword):
    if keyword in OTHERS:
        return OTHERS[keyword]
    if keyword in KEYWORDS:
        return [keyword] + CHILDREN.get(keyword, [])
    return []


def statement(line):
    quoted = False
    for i, ch in enumerate(line):
        if ch == '"':
            quoted = not quoted
        elif ch == ';' and not quoted:
            return line[:i]
    return line


def integer(word):
    text = re.match(r"[+-]?\d*", word).group(0)
    digits = text.lstrip("+-")
    value = int(digits) if digits else 0
    return -value if text.startswith("-") else value


def holds(word):
    w = word.upper()
    if w in TRUE:
        return True
    if w in FALSE:
        return False
    return integer(word) != 0


class Reader:
    def __init__(self, first):
        self.base = os.path.dirname(first)
        self.paper = 0
        self.ignore = self.inif = self.taken = False
        self.on = True
        self.fields = {}
        self.read(first)

    def read(self, path):
        with open(path, "rb") as f:
            text = f.read().decode("latin-1")
        for raw in text.split("\n"):
            if raw.endswith("\r"):
                raw = raw[:-1]
            self.line(statement(raw).replace("\t", " "))

    def line(self, line):
        words = line.split()
        if not words:
            return
        key, rest = words[0].upper(), words[1:]
        if self.ignore:
            if key == "IGNORE":
                self.ignore = False
            return
        if key == "IF":
            if not self.inif:
                self.inif = True
                self.on = self.taken = holds(rest[0] if rest else "")
            return
        if key == "ELIF":
            if self.inif:
                self.on = not self.taken and holds(rest[0] if rest else "")
                self.taken = self.taken or self.on
            return
        if key == "ELSE":
            if self.inif:
                self.on = not self.taken
                self.taken = True
            return
        if key == "ENDIF":
            self.inif, self.on = False, True
            return
        if self.inif and not self.on:
            return
        if key == "IGNORE":
            self.ignore = True
        elif key == "INCLUDE":
            self.include(line)
        elif key == "COLOR" and rest:
            self.color(rest)

    def include(self, line):
        parts = line.split(None, 1)
        name = parts[1].strip() if len(parts) > 1 else ""
        if len(name) >= 2 and name[0] == '"' and name[-1] == '"':
            name = name[1:-1]
        name = re.sub(r"%([^%]+)%", lambda m: os.environ.get(m.group(1), m.group(0)), name)
        name = os.path.join(self.base, os.path.expanduser(name))
        if os.path.isfile(name):
            self.read(name)

    def color(self, rest):
        element = rest[0].upper()
        rest = rest[1:]
        if element != "SHADOW":
            if not rest:
                return
            element += " " + rest[0].upper()
            rest = rest[1:]
        if element.endswith(" BTYPE"):
            for field in fields_of(element):
                self.fields[field] = "BTYPE %d" % (integer(rest[0] if rest else "") & 0xFF)
            return
        blink = any(w.upper() == "BLINKING" for w in rest)
        colours = [w.upper() for w in rest if w.upper() != "BLINKING"]
        if len(colours) >= 3:
            self.paper = WORDS.get(colours[2], 0)
        ink = WORDS.get(colours[0], 0) if colours else 0
        attr = (ink | self.paper * 16) & 0xFF
        for field in fields_of(element):
            self.fields[field] = "%d %d %d" % (attr & 15, attr >> 4, 1 if blink else 0)


if __name__ == "__main__":
    fields = Reader(sys.argv[1]).fields
    for keyword in sorted(fields):
        print("%s\t%s" % (keyword, fields[keyword]))
