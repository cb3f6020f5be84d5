// The line reader against the whole-text split: every text over the bytes
// 'a', CR and LF up to seven bytes long, read with heads and buffers small
// enough to put every line end, every CR and every head's end on a piece's
// edge, gives the same lines, heads and rests, and the same bytes back; and
// a file, an error, a rest not asked for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "os/files.h"
#include "os/line_reader.h"
#include "support/fixture.h"

namespace os {
namespace {

// Every text of up to length bytes over 'a', '\r' and '\n'.
std::vector<std::string> AllTexts(size_t length) {
  std::vector<std::string> texts{""};
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].size() == length) continue;
    for (char c : {'a', '\r', '\n'}) texts.push_back(texts[i] + c);
  }
  return texts;
}

struct ReadLine {
  std::string head, rest, end;
  bool cut = false;
  size_t longestPiece = 0;
};

std::vector<ReadLine> ReadAll(TextLineReader& reader) {
  std::vector<ReadLine> lines;
  TextLine line;
  while (reader.Next(line)) {
    ReadLine got{line.text, "", "", line.cut};
    int err = reader.Rest(line, [&](std::string_view piece) {
      EXPECT_FALSE(piece.empty());
      got.rest += piece;
      got.longestPiece = std::max(got.longestPiece, piece.size());
      return 0;
    });
    EXPECT_EQ(err, 0);
    got.end = line.end;
    lines.push_back(got);
  }
  EXPECT_EQ(reader.Error(), 0);
  return lines;
}

TEST(TextLineReader, GivesTheLinesOfTheWholeTextSplitAtItsHeads) {
  for (const std::string& text : AllTexts(7)) {
    std::vector<TextLine> whole = SplitTextLines(text);
    for (size_t head : {0, 1, 2, 3, 5, 100}) {
      for (size_t piece : {2, 3, 4, 7, 64}) {
        TextLineReader reader(std::string_view(text), head, piece);
        std::vector<ReadLine> lines = ReadAll(reader);
        std::string where = "text \"" + text + "\" head " + std::to_string(head) + " piece " + std::to_string(piece);
        ASSERT_EQ(lines.size(), whole.size()) << where;
        for (size_t i = 0; i < lines.size(); ++i) {
          const TextLine& want = whole[i];
          EXPECT_EQ(lines[i].head, want.text.substr(0, head)) << where << " line " << i;
          EXPECT_EQ(lines[i].head + lines[i].rest, want.text) << where << " line " << i;
          EXPECT_EQ(lines[i].end, want.end) << where << " line " << i;
          EXPECT_EQ(lines[i].cut, want.text.size() > head) << where << " line " << i;
          EXPECT_LE(lines[i].longestPiece, piece) << where;
        }
      }
    }
  }
}

TEST(TextLineReader, PassesByTheRestOfALineNotAskedFor) {
  std::string text = std::string(100, 'x') + "\r\nnext\n" + std::string(50, 'y') + "\r";
  TextLineReader reader(std::string_view(text), 10, 8);
  TextLine line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line.text, std::string(10, 'x'));
  EXPECT_TRUE(line.cut);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line.text, "next");
  EXPECT_EQ(line.end, "\n");
  EXPECT_FALSE(line.cut);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_TRUE(line.cut);
  EXPECT_EQ(reader.Rest(line), 0);
  EXPECT_EQ(line.end, "\r");
  EXPECT_FALSE(reader.Next(line));
}

TEST(TextLineReader, ReadsAFileAndStopsAtASinksError) {
  tintmill::testing::ScratchDir dir;
  std::string text = "first\r\n" + std::string(300000, 'z') + "\nlast";
  int fd = ::open(dir.Write("long.txt", text).c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  TextLineReader reader(fd, 16);
  std::vector<ReadLine> lines = ReadAll(reader);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].head + lines[1].rest, std::string(300000, 'z'));
  EXPECT_LE(lines[1].longestPiece, TextLineReader::kPieceBytes);
  EXPECT_EQ(lines[2].head, "last");

  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
  TextLineReader again(fd, 16);
  TextLine line;
  ASSERT_TRUE(again.Next(line) && again.Next(line));
  EXPECT_EQ(again.Rest(line, [](std::string_view) { return ENOSPC; }), ENOSPC);
  ::close(fd);
}

TEST(TextLineReader, ARefusedReadIsAnError) {
  tintmill::testing::ScratchDir dir;
  int fd = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  TextLineReader reader(fd, 16);
  TextLine line;
  EXPECT_FALSE(reader.Next(line));
  EXPECT_EQ(reader.Error(), EISDIR);
  ::close(fd);
}

}  // namespace
}  // namespace os
