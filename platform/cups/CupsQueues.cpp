#include "platform/cups/CupsQueues.h"

#include <cups/cups.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kMakeOption[] = "printer-make-and-model";
constexpr char kUriOption[] = "device-uri";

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

// A connection to the server named now (CUPS_SERVER, else the client
// configuration; libcups would otherwise keep the first one it was asked
// about) that waits for each answer no longer than the time limit; null
// when the server does not answer in time.
Http Connect() {
  cupsSetServer(nullptr);
  Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         CupsQueues::kConnectMilliseconds, nullptr));
  if (http) httpSetTimeout(http.get(), kAnswerSeconds, nullptr, nullptr);
  return http;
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

}  // namespace

CupsQueues::Names CupsQueues::Queue(const std::string& name) {
  const Http http = Connect();
  const Dest dest = FindQueue(http.get(), name);
  if (!dest) return {};
  return Names{dest->name, Option(*dest, kMakeOption), Option(*dest, kUriOption)};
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
  return offer;
}

bool CupsQueues::MediaSize(const std::string& size, int& width, int& length) {
  const pwg_media_t* media = pwgMediaForPWG(size.c_str());
  if (!media || media->width <= 0 || media->length <= 0) return false;
  width = media->width;
  length = media->length;
  return true;
}
