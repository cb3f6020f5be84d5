// The line reader. It holds one buffer of pieceBytes and the head of the
// current line; a CR at the end of what has been read is kept back until the
// next byte tells whether it begins a CR LF.
#include "os/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace os {
namespace {

// A line whose LF has been read: the CR before it belongs to the end.
void EndWithLineFeed(TextLine& line) {
  bool cr = !line.text.empty() && line.text.back() == '\r';
  if (cr) line.text.pop_back();
  line.end = cr ? "\r\n" : "\n";
}

// The text's last line, without an LF: a CR as its last byte is a CR LF cut short.
void EndAtTheEnd(TextLine& line) {
  bool cr = !line.text.empty() && line.text.back() == '\r';
  if (cr) line.text.pop_back();
  line.end = cr ? "\r" : "";
}

}  // namespace

TextLineReader::TextLineReader(int fd, size_t headBytes, size_t pieceBytes)
    : fd_(fd), buf_(std::max<size_t>(pieceBytes, 2)), headBytes_(headBytes) {}

TextLineReader::TextLineReader(std::string_view bytes, size_t headBytes, size_t pieceBytes)
    : memory_(bytes), buf_(std::max<size_t>(pieceBytes, 2)), headBytes_(headBytes) {}

bool TextLineReader::Fill() {
  if (eof_ || err_) return false;
  if (at_ > 0) {
    std::memmove(buf_.data(), buf_.data() + at_, Available());
    len_ -= at_;
    at_ = 0;
  }
  size_t room = buf_.size() - len_;
  if (fd_ < 0) {
    size_t n = std::min(room, memory_.size());
    std::memcpy(buf_.data() + len_, memory_.data(), n);
    memory_.remove_prefix(n);
    len_ += n;
    eof_ = n == 0;
    return n > 0;
  }
  for (;;) {
    ssize_t n = ::read(fd_, buf_.data() + len_, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err_ = errno;
    if (n == 0) eof_ = true;
    if (n <= 0) return false;
    len_ += static_cast<size_t>(n);
    return true;
  }
}

bool TextLineReader::Next(TextLine& line) {
  if (inRest_) {
    TextLine passed;
    Rest(passed);
  }
  line.text.clear();
  line.end.clear();
  line.cut = false;
  if (Available() == 0 && !Fill()) return false;
  for (;;) {
    const char* p = buf_.data() + at_;
    size_t n = std::min(Available(), headBytes_ - line.text.size());
    if (const void* lf = std::memchr(p, '\n', n)) {
      size_t k = static_cast<size_t>(static_cast<const char*>(lf) - p);
      line.text.append(p, k);
      at_ += k + 1;
      EndWithLineFeed(line);
      return true;
    }
    line.text.append(p, n);
    at_ += n;
    if (line.text.size() == headBytes_) return EndHead(line);
    if (!Fill()) {
      if (err_) return false;
      EndAtTheEnd(line);
      return true;
    }
  }
}

// The head is full: the line ends here when its end (or the text's) follows.
bool TextLineReader::EndHead(TextLine& line) {
  while (Available() < 2 && Fill()) {
  }
  if (err_) return false;
  const char* p = buf_.data() + at_;
  if (Available() == 0) {
    EndAtTheEnd(line);
  } else if (p[0] == '\n') {
    at_ += 1;
    EndWithLineFeed(line);
  } else if (p[0] == '\r' && Available() == 1) {
    at_ += 1;
    line.end = "\r";
  } else if (p[0] == '\r' && p[1] == '\n') {
    at_ += 2;
    line.end = "\r\n";
  } else {
    line.cut = true;
    inRest_ = true;
  }
  return true;
}

int TextLineReader::Rest(TextLine& line, const PieceSink& sink) {
  if (!inRest_) return 0;
  inRest_ = false;
  auto hand = [&](size_t n) {
    std::string_view piece(buf_.data() + at_, n);
    return sink && n > 0 ? sink(piece) : 0;
  };
  for (;;) {
    if (Available() < 2) Fill();
    if (err_) return 0;
    size_t n = Available();
    const char* p = buf_.data() + at_;
    if (n == 0) {
      line.end.clear();
      return 0;
    }
    if (const void* lf = std::memchr(p, '\n', n)) {
      size_t k = static_cast<size_t>(static_cast<const char*>(lf) - p);
      bool cr = k > 0 && p[k - 1] == '\r';
      int err = hand(cr ? k - 1 : k);
      at_ += k + 1;
      line.end = cr ? "\r\n" : "\n";
      return err;
    }
    if (n == 1 && p[0] == '\r') {
      if (!eof_) continue;  // what follows it decides
      at_ += 1;
      line.end = "\r";
      return 0;
    }
    // A CR last in the buffer waits for the byte after it.
    size_t k = p[n - 1] == '\r' ? n - 1 : n;
    int err = hand(k);
    at_ += k;
    if (err) return err;
  }
}

}  // namespace os
