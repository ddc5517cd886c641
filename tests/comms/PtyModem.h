#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

// A modem played on a pseudo-terminal: the program opens the terminal's
// device as its serial modem, the test reads what the program sent and
// writes the modem's replies. The terminal is raw from the start, so that it
// neither echoes nor rewrites what passes.
class PtyModem {
 public:
  PtyModem() {
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = "";
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) throw std::runtime_error("no pseudo-terminal");
    path_ = name;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }
  ~PtyModem() {
    close(slave_);
    Unplug();
  }
  PtyModem(const PtyModem&) = delete;
  PtyModem& operator=(const PtyModem&) = delete;

  // The device the program opens.
  const std::string& Path() const { return path_; }

  // Sends a reply line as a modem does ("\r\n" after it).
  void Reply(const std::string& line) { Write(line + "\r\n"); }
  void Write(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("the pseudo-terminal took not all");
  }

  // The modem goes away: the program's end reads the end of its input.
  void Unplug() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

  // Everything the program has sent since the last call; waits up to
  // waitMs for the first byte.
  std::string Sent(int waitMs = 200) {
    std::string sent;
    pollfd wait{master_, POLLIN, 0};
    if (poll(&wait, 1, waitMs) <= 0) return sent;
    char chunk[256];
    for (;;) {
      const ssize_t n = read(master_, chunk, sizeof chunk);
      if (n <= 0) break;
      sent.append(chunk, static_cast<size_t>(n));
      if (poll(&wait, 1, 20) <= 0) break;
    }
    return sent;
  }

  // Waits until the program's end of the terminal has something to read.
  static bool Readable(int fd, int waitMs = 1000) {
    pollfd wait{fd, POLLIN, 0};
    return poll(&wait, 1, waitMs) > 0;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};
