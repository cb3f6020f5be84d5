// Reading a text's lines one at a time in fixed memory. Of each line only its
// head, its first bytes up to a set number, is held; the rest of a longer
// line is handed on in pieces of the reader's buffer, or passed by. So one
// endless line costs no more memory than a short one, and the time is linear
// in the text's size. The bytes of the heads, the pieces and the line ends,
// joined, give the text back unchanged.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "os/files.h"

namespace os {

// Where the rest of a long line goes, one piece at a time: 0, or the errno of
// a failed write, which stops the reading.
using PieceSink = std::function<int(std::string_view piece)>;

class TextLineReader {
 public:
  static constexpr size_t kPieceBytes = 65536;
  // Reads the open file fd from where it stands, pieceBytes (at least 2) at a time.
  TextLineReader(int fd, size_t headBytes, size_t pieceBytes = kPieceBytes);
  // Reads bytes held in memory, through the same buffer.
  TextLineReader(std::string_view bytes, size_t headBytes, size_t pieceBytes = kPieceBytes);

  // The next line: its head in line.text (at most headBytes bytes; the CR of
  // a CR LF is no part of it) and line.cut set when more of its text follows.
  // A line that fits its head has line.end set at once; a cut one gets it
  // from Rest. The rest of a cut line not asked for is passed by. False at
  // the end of the text, or on a read error (then Error() gives it).
  bool Next(TextLine& line);
  // The rest of a cut line's text, handed to sink in pieces of at most
  // pieceBytes (an empty sink passes it by); then line.end. Returns 0 or the
  // sink's error; a read error is left in Error().
  int Rest(TextLine& line, const PieceSink& sink = {});
  int Error() const { return err_; }

 private:
  size_t Available() const { return len_ - at_; }
  // More bytes after those not yet taken; false at the end or on an error.
  bool Fill();
  bool EndHead(TextLine& line);

  int fd_ = -1;
  std::string_view memory_;
  std::vector<char> buf_;
  size_t at_ = 0;
  size_t len_ = 0;
  size_t headBytes_;
  bool eof_ = false;
  bool inRest_ = false;
  int err_ = 0;
};

}  // namespace os
