/*
 * Runs a print server of its own for a test, in a new folder under /tmp, by calling a helper
 * script to start it, stop it and add queues. While the object lives, CUPS_SERVER points this
 * process and its children at the server's socket; the destructor puts the earlier value back and
 * removes the folder. Pausing and resuming go past the script and signal the server process
 * directly.
 */
#include "tests/support/PrivatePrintServer.h"

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

PrivatePrintServer::PrivatePrintServer(bool pdfQueue) {
  // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the X
  // characters.
  char folder[] = "/tmp/kvcups.XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("no folder for the print server");
  folder_ = folder;
  const char* previous = getenv("CUPS_SERVER");
  // Kept apart from the value, so that a variable set to empty text is not mistaken for an unset
  // one.
  hadPrevious_ = previous != nullptr;
  // Copied before setenv below, which may invalidate the pointer getenv gave.
  if (hadPrevious_) previous_ = previous;
  setenv("CUPS_SERVER", (folder_ + "/cups.sock").c_str(), 1);
  RunScript("start '" + folder_ + (pdfQueue ? "' pdf" : "'"));
}

PrivatePrintServer::~PrivatePrintServer() {
  if (paused_) Resume();
  try {
    Stop();
  } catch (const std::exception&) {
    // The folder goes below in any case.
  }
  if (hadPrevious_)
    setenv("CUPS_SERVER", previous_.c_str(), 1);
  else
    unsetenv("CUPS_SERVER");
  // The overload with an error code reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PrivatePrintServer::Stop() { RunScript("stop '" + folder_ + "'"); }

// Freezes the server process without ending it. A stopped process does not act on a request to
// terminate until it is continued, so Resume has to come before Stop.
void PrivatePrintServer::Pause() {
  Signal(SIGSTOP);
  paused_ = true;
}

void PrivatePrintServer::Resume() {
  Signal(SIGCONT);
  paused_ = false;
}

// Reads the process id afresh from the server's pid file. Zero and negative ids are refused
// because kill would take them as process groups, not as the one server.
void PrivatePrintServer::Signal(int signal) const {
  std::ifstream pidFile(folder_ + "/cupsd.pid");
  pid_t pid = 0;
  if (!(pidFile >> pid) || pid <= 0 || kill(pid, signal) != 0) throw std::runtime_error("no print server to signal");
}

// The command goes through a shell, which is why callers put paths in single quotes. A nonzero
// status becomes an exception.
void PrivatePrintServer::RunScript(const std::string& arguments) const {
  const std::string command = std::string(KV_PRIVATE_CUPSD) + " " + arguments;
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// CUPS starts the names of a job's document files with "d" and those of its control files with
// "c", so the latter are passed over. A spool folder that cannot be opened gives an empty list.
std::vector<std::string> PrivatePrintServer::SpooledFiles() const {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/spool", error))
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("d"))
      files.push_back(entry.path().string());
  // A directory is read in no particular order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

void PrivatePrintServer::AddPaperQueue(const std::string& name, const std::vector<std::string>& sources,
                                       bool twoSided) {
  // The printer description names its first source as the default one.
  if (sources.empty()) throw std::invalid_argument("a paper queue needs at least one paper source");
  const std::string ppd = folder_ + "/" + name + ".ppd";
  std::ofstream out(ppd);
  out << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
         "*LanguageEncoding: ISOLatin1\n*PCFileName: \"PAPER.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Paper)\"\n"
         "*ModelName: \"Test Paper\"\n*ShortNickName: \"Test Paper\"\n*NickName: \"Test Paper\"\n"
         "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
         "*FileSystem: False\n*Throughput: \"1\"\n*TTRasterizer: Type42\n";
  // Both options need the same choices. Sizes are in points, 72 to the inch: 612 by 792 is 8.5 by
  // 11 inches, 297 by 684 is 4.125 by 9.5.
  for (const char* option : {"PageSize", "PageRegion"}) {
    out << "*OpenUI *" << option << ": PickOne\n*OrderDependency: 10 AnySetup *" << option << "\n*Default" << option
        << ": Letter\n*" << option << " Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*" << option
        << " Env10/Envelope #10: \"<</PageSize[297 684]>>setpagedevice\"\n*CloseUI: *" << option << "\n";
  }
  out << "*DefaultImageableArea: Letter\n*ImageableArea Letter: \"0 0 612 792\"\n*ImageableArea Env10: \"0 0 297 684\"\n"
         "*DefaultPaperDimension: Letter\n*PaperDimension Letter: \"612 792\"\n*PaperDimension Env10: \"297 684\"\n"
         "*OpenUI *InputSlot: PickOne\n*OrderDependency: 20 AnySetup *InputSlot\n*DefaultInputSlot: "
      << sources.front() << "\n";
  // A source's place in the list is its media position, from 0: the second of two gets 1.
  for (size_t i = 0; i < sources.size(); ++i)
    out << "*InputSlot " << sources[i] << ": \"<</MediaPosition " << i << ">>setpagedevice\"\n";
  out << "*CloseUI: *InputSlot\n";
  // Left out altogether for a one-sided printer, so that its queue offers no such option.
  if (twoSided)
    out << "*OpenUI *Duplex: PickOne\n*OrderDependency: 30 AnySetup *Duplex\n*DefaultDuplex: None\n"
           "*Duplex None: \"<</Duplex false>>setpagedevice\"\n"
           "*Duplex DuplexNoTumble: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
           "*Duplex DuplexTumble: \"<</Duplex true/Tumble true>>setpagedevice\"\n*CloseUI: *Duplex\n";
  // Writes out what is still buffered, so the script finds the whole description.
  out.close();
  AddQueue(name, ppd);
}

void PrivatePrintServer::AddQueue(const std::string& name, const std::string& ppdPath) {
  RunScript("queue '" + folder_ + "' '" + name + "' '" + ppdPath + "'");
}
