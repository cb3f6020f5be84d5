// A pseudo-terminal inside a benchmark process. While one is open, standard
// input and output are its slave side, so the terminal backend runs on it
// exactly as on a real terminal of 80x25; a thread reads the master side, as
// a terminal emulator would, and keeps what the backend sent.
#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace bench {

class PtyScreen {
 public:
  explicit PtyScreen(const char* term = "xterm-256color");
  ~PtyScreen();
  PtyScreen(const PtyScreen&) = delete;
  PtyScreen& operator=(const PtyScreen&) = delete;

  // Bytes typed on the terminal's keyboard.
  void Type(std::string_view bytes);
  // Waits until everything the backend wrote has been read; returns it and
  // forgets it.
  std::string TakeSettled();

 private:
  void ReadLoop();

  int master_ = -1, slave_ = -1, savedIn_ = -1, savedOut_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> total_{0};
  std::mutex mutex_;
  std::string received_;
  std::thread reader_;
};

}  // namespace bench
