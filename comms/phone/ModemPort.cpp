/*
 * Carries commands to a modem and its replies back over one non-blocking descriptor. Open must
 * succeed first: on a closed port Send, ReadLines and WaitResult all fail. Bytes read go through
 * reader_, which holds an unfinished line between calls, so a reply split over several reads still
 * comes out whole.
 */
#include "comms/phone/ModemPort.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "comms/phone/DialableText.h"
#include "comms/phone/ModemSettings.h"

namespace {

constexpr size_t kReadChunk = 256;

bool SetRaw(int fd) {
  termios mode{};
  if (tcgetattr(fd, &mode) != 0) return false;
  cfmakeraw(&mode);
  // CLOCAL makes the driver ignore the carrier signal, which a modem in command mode may not
  // raise; CREAD turns the receiver on.
  mode.c_cflag |= CLOCAL | CREAD;
  mode.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
  cfsetispeed(&mode, B9600);
  cfsetospeed(&mode, B9600);
  return tcsetattr(fd, TCSANOW, &mode) == 0;
}

bool WriteWhole(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      // The output queue is full: wait up to a second for room, then go on from done, so no byte
      // is sent twice.
      pollfd wait{fd, POLLOUT, 0};
      if (poll(&wait, 1, 1000) <= 0) return false;
    } else if (!(n < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}

}  // namespace

ModemPort::~ModemPort() { Close(); }

std::string ModemPort::DialCommand(const std::string& number) {
  // "(555) 123-4567" gives "ATDT5551234567;". The longest result is 4 + 40 + 1 = 45 characters,
  // within the 60 that Send accepts.
  return "ATDT" + DialableText::Keep(number).substr(0, kLongestNumber) + ";";
}

bool ModemPort::Open(const std::string& device) {
  Close();
  const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (!isatty(fd) || !SetRaw(fd)) {
    close(fd);
    return false;
  }
  fd_ = fd;
  // A line half read from an earlier device must not run into this one's first reply.
  reader_.Reset();
  return true;
}

void ModemPort::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool ModemPort::Send(const std::string& command) {
  return IsOpen() && ModemSettings::IsCommand(command) && WriteWhole(fd_, command + "\r");
}

bool ModemPort::ReadLines(std::vector<std::string>& lines) {
  if (!IsOpen()) return false;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n > 0) {
      reader_.Take(chunk, static_cast<size_t>(n), lines);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // EAGAIN only means that nothing more is waiting; 0 bytes or another error means the device
      // is gone.
      return n < 0 && errno == EAGAIN;
    }
  }
}

std::optional<ModemResult> ModemPort::WaitResult(int timeoutMs, std::vector<std::string>* lines) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::vector<std::string> read;
    const bool alive = ReadLines(read);
    for (const std::string& line : read) {
      if (lines) lines->push_back(line);
      if (auto result = ModemReplyReader::ResultOf(line)) return result;
    }
    // The time left is worked out afresh in each round, so echoed lines and interrupted waits do
    // not extend the limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (!alive || left <= 0) return std::nullopt;
    pollfd wait{fd_, POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(left)) < 0 && errno != EINTR) return std::nullopt;
  }
}
