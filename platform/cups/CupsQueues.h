#pragma once

#include <string>

// The queues of the print system (CUPS), asked through libcups. Every
// question connects to the server with a short time limit, so that a server
// that is not there or does not answer makes the answer "none" at once
// instead of a wait.
class CupsQueues {
 public:
  // How long a connection to the server may take.
  static constexpr int kConnectMilliseconds = 1000;

  // What the program keeps of a queue: its name (the device), its make and
  // model (the driver) and its device URI (the port).
  struct Names {
    std::string device;
    std::string driver;
    std::string port;
  };

  // The queue `name`, or the default queue for an empty name (the user's
  // own default from lpoptions, else the server's); all names empty when
  // there is no such queue or no server answers.
  static Names Queue(const std::string& name);
  static Names DefaultQueue() { return Queue(""); }

  // True when the server answers and has the queue (the default queue for
  // an empty name).
  static bool IsReachable(const std::string& name) { return !Queue(name).device.empty(); }
};
