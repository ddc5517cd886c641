#pragma once

#include <string>
#include <vector>

// The queues of the print system (CUPS), asked through libcups. Every
// question connects to the server with a short time limit, so that a server
// that is not there or does not answer makes the answer "none" at once
// instead of a wait.
class CupsQueues {
 public:
  // How long a connection to the server, and each answer on it, may take.
  static constexpr int kConnectMilliseconds = 1000;

  // What the program keeps of a queue: its name (the device), its make and
  // model (the driver) and its device URI (the port).
  struct Names {
    std::string device;
    std::string driver;
    std::string port;
  };

  // The paper a queue offers: its sizes ("media-supported", PWG names such
  // as "na_letter_8.5x11in", custom ranges as "custom_min_..." and
  // "custom_max_...") and its paper sources ("media-source-supported", such
  // as "auto", "manual", "envelope"). A list the queue does not give stays
  // empty.
  struct PaperOffer {
    bool answered = false;  // the server answered and has the queue
    std::vector<std::string> sizes;
    std::vector<std::string> sources;
  };

  // The queue `name`, or the default queue for an empty name (the user's
  // own default from lpoptions, else the server's); all names empty when
  // there is no such queue or no server answers.
  static Names Queue(const std::string& name);
  static Names DefaultQueue() { return Queue(""); }

  // True when the server answers and has the queue (the default queue for
  // an empty name).
  static bool IsReachable(const std::string& name) { return !Queue(name).device.empty(); }

  // The paper sizes and sources of the queue (the default for an empty name).
  static PaperOffer Paper(const std::string& name);
  // The width and length of an offered size, in hundredths of a millimetre;
  // false for a name that gives no size (such as a custom range).
  static bool MediaSize(const std::string& size, int& width, int& length);
};
