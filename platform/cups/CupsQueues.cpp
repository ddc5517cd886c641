#include "platform/cups/CupsQueues.h"

#include <cups/cups.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kMakeOption[] = "printer-make-and-model";
constexpr char kUriOption[] = "device-uri";
constexpr char kStateOption[] = "printer-state";
constexpr char kAcceptingOption[] = "printer-is-accepting-jobs";
constexpr char kReasonsOption[] = "printer-state-reasons";
constexpr char kLocationOption[] = "printer-location";
constexpr char kInfoOption[] = "printer-info";
// The reason a queue with nothing to report gives.
constexpr char kNoReason[] = "none";

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;
using Http = std::unique_ptr<http_t, HttpClose>;
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

constexpr double kAnswerSeconds = CupsQueues::kConnectMilliseconds / 1000.0;
constexpr char kSourceOption[] = "media-source";

struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// True when the server answers a short question within the time limit. A
// server that takes connections but does not answer them (its process held
// still, or stuck) would keep libcups waiting far beyond the connection's
// time limit, since libcups asks again when an answer is late; so every
// connection is first asked this way, waiting for the answer here.
bool Answers(http_t* http) {
  const Ipp request(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT));
  const http_status_t sent = cupsSendRequest(http, request.get(), "/", ippLength(request.get()));
  if (sent != HTTP_STATUS_CONTINUE && sent != HTTP_STATUS_OK) return false;
  if (!httpWait(http, CupsQueues::kConnectMilliseconds)) return false;
  return Ipp(cupsGetResponse(http, "/")) != nullptr;
}

// A connection to the server named now (CUPS_SERVER, else the client
// configuration; libcups would otherwise keep the first one it was asked
// about) that has just answered and waits for each answer no longer than
// the time limit; null when the server does not answer in time.
Http Connect() {
  cupsSetServer(nullptr);
  Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         CupsQueues::kConnectMilliseconds, nullptr));
  if (!http) return nullptr;
  httpSetTimeout(http.get(), kAnswerSeconds, nullptr, nullptr);
  return Answers(http.get()) ? std::move(http) : nullptr;
}

// The named queue (the default for an empty name) of the connected server;
// null when it has none.
Dest FindQueue(http_t* http, const std::string& name) {
  if (!http) return nullptr;
  Dest dest(cupsGetNamedDest(http, name.empty() ? nullptr : name.c_str(), nullptr));
  if (dest && !dest->name) return nullptr;
  return dest;
}

// The values the queue supports for an option; empty when it names none.
std::vector<std::string> Supported(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const char* option) {
  std::vector<std::string> values;
  ipp_attribute_t* attribute = cupsFindDestSupported(http, dest, info, option);
  const int count = attribute ? ippGetCount(attribute) : 0;
  for (int i = 0; i < count; ++i)
    if (const char* value = ippGetString(attribute, i, nullptr)) values.emplace_back(value);
  return values;
}

std::string Option(const cups_dest_t& dest, const char* option) {
  const char* value = cupsGetOption(option, dest.num_options, dest.options);
  return value ? value : "";
}

// The IPP printer-state value (3 idle, 4 processing, 5 stopped).
CupsQueues::PrinterState StateOf(const std::string& value) {
  if (value == "3") return CupsQueues::PrinterState::Idle;
  if (value == "4") return CupsQueues::PrinterState::Printing;
  if (value == "5") return CupsQueues::PrinterState::Stopped;
  return CupsQueues::PrinterState::Unknown;
}

// A list request came back: with queues, or as the answer of a server that has none.
bool ListAnswered(int count) {
  const ipp_status_t status = cupsLastError();
  return count > 0 || status == IPP_STATUS_OK || status == IPP_STATUS_ERROR_NOT_FOUND;
}

}  // namespace

CupsQueues::Names CupsQueues::Queue(const std::string& name) { return Status(name).names; }

CupsQueues::Fault CupsQueues::Check(const std::string& name) {
  const Http http = Connect();
  if (!http) return Fault::NoServer;
  return FindQueue(http.get(), name) ? Fault::None : Fault::NoQueue;
}

std::string CupsQueues::ServerName() {
  cupsSetServer(nullptr);
  const std::string server = cupsServer();
  if (server.empty() || server.front() == '/') return server;
  return server + ":" + std::to_string(ippPort());
}

CupsQueues::QueueList CupsQueues::Queues() {
  QueueList list;
  const Http http = Connect();
  if (!http) return list;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http.get(), &dests);
  list.answered = ListAnswered(count);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    // A user's instance of a queue prints on the queue itself.
    if (!dest.name || dest.instance) continue;
    list.names.emplace_back(dest.name);
    if (dest.is_default) list.defaultName = dest.name;
  }
  cupsFreeDests(count, dests);
  return list;
}

CupsQueues::QueueStatus CupsQueues::Status(const std::string& name) {
  QueueStatus status;
  const Http http = Connect();
  const Dest dest = FindQueue(http.get(), name);
  if (!dest) return status;
  status.answered = true;
  status.names = Names{dest->name, Option(*dest, kMakeOption), Option(*dest, kUriOption)};
  status.state = StateOf(Option(*dest, kStateOption));
  status.accepting = Option(*dest, kAcceptingOption) == "true";
  status.reasons = Option(*dest, kReasonsOption);
  if (status.reasons == kNoReason) status.reasons.clear();
  status.location = Option(*dest, kLocationOption);
  status.comment = Option(*dest, kInfoOption);
  return status;
}

CupsQueues::PaperOffer CupsQueues::Paper(const std::string& name) {
  PaperOffer offer;
  const Http http = Connect();
  const Dest dest = FindQueue(http.get(), name);
  if (!dest) return offer;
  const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
  if (!info) return offer;
  offer.answered = true;
  offer.sizes = Supported(http.get(), dest.get(), info.get(), CUPS_MEDIA);
  offer.sources = Supported(http.get(), dest.get(), info.get(), kSourceOption);
  offer.sides = Supported(http.get(), dest.get(), info.get(), CUPS_SIDES);
  return offer;
}

bool CupsQueues::MediaSize(const std::string& size, int& width, int& length) {
  const pwg_media_t* media = pwgMediaForPWG(size.c_str());
  if (!media || media->width <= 0 || media->length <= 0) return false;
  width = media->width;
  length = media->length;
  return true;
}

std::string CupsQueues::MediaName(const std::string& size) {
  const pwg_media_t* media = pwgMediaForPWG(size.c_str());
  return media && media->ppd ? media->ppd : size;
}
