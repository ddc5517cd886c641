#pragma once

#include <string>
#include <vector>

// The queues of the print system (CUPS), asked through libcups. Every
// question connects to the server with a short time limit and first makes
// sure that the server answers, so that a server that is not there, or that
// takes connections but does not answer them, makes the answer "none" within
// a few seconds instead of a wait without end.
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
    // How it prints on the sheet's sides ("sides-supported": "one-sided",
    // "two-sided-long-edge", "two-sided-short-edge").
    std::vector<std::string> sides;
  };

  // The queues of the server: their names in the server's order and the
  // default among them (empty when it has none); answered false, and no
  // names, when no server answers in time.
  struct QueueList {
    bool answered = false;
    std::vector<std::string> names;
    std::string defaultName;
  };

  // What a queue is doing, as the server says now.
  enum class PrinterState { Unknown, Idle, Printing, Stopped };
  struct QueueStatus {
    bool answered = false;  // the server answered and has the queue
    Names names;
    PrinterState state = PrinterState::Unknown;
    bool accepting = false;  // it takes new jobs
    std::string reasons;     // why, as the server names it ("paused", ...); empty for none
    std::string location;    // where the printer stands
    std::string comment;     // its description
  };

  // The queue `name`, or the default queue for an empty name (the user's
  // own default from lpoptions, else the server's); all names empty when
  // there is no such queue or no server answers.
  static Names Queue(const std::string& name);
  static Names DefaultQueue() { return Queue(""); }

  // Why a queue cannot take a print now: the server does not answer (none
  // runs where the client configuration points, or it takes connections
  // but says nothing in time), or it answers without that queue (without a
  // default queue, for an empty name).
  enum class Fault { None, NoServer, NoQueue };
  static Fault Check(const std::string& name);
  // True when the server answers and has the queue (the default queue for
  // an empty name).
  static bool IsReachable(const std::string& name) { return Check(name) == Fault::None; }
  // The server the questions go to, as the client configuration names it
  // now: the path of a local socket, or a host and its port.
  static std::string ServerName();

  // Every queue of the server.
  static QueueList Queues();
  // The state of the queue (the default for an empty name).
  static QueueStatus Status(const std::string& name);

  // The paper sizes and sources of the queue (the default for an empty name).
  static PaperOffer Paper(const std::string& name);
  // The width and length of an offered size, in hundredths of a millimetre;
  // false for a name that gives no size (such as a custom range).
  static bool MediaSize(const std::string& size, int& width, int& length);
  // The short name people know an offered size by ("Letter", "Env10"); the
  // size name itself when it has none.
  static std::string MediaName(const std::string& size);
};
