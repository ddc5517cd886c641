#include "platform/cups/CupsQueues.h"

#include <cups/cups.h>

#include <memory>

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

// The named queue (the default for an empty name) of a server that answers
// within the time limit; null otherwise. The server is the one named now
// (CUPS_SERVER, else the client configuration): libcups would otherwise keep
// the first one it was asked about.
Dest FindQueue(const std::string& name) {
  cupsSetServer(nullptr);
  const std::unique_ptr<http_t, HttpClose> http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                                             cupsEncryption(), 1, CupsQueues::kConnectMilliseconds,
                                                             nullptr));
  if (!http) return nullptr;
  Dest dest(cupsGetNamedDest(http.get(), name.empty() ? nullptr : name.c_str(), nullptr));
  if (dest && !dest->name) return nullptr;
  return dest;
}

std::string Option(const cups_dest_t& dest, const char* option) {
  const char* value = cupsGetOption(option, dest.num_options, dest.options);
  return value ? value : "";
}

}  // namespace

CupsQueues::Names CupsQueues::Queue(const std::string& name) {
  const Dest dest = FindQueue(name);
  if (!dest) return {};
  return Names{dest->name, Option(*dest, kMakeOption), Option(*dest, kUriOption)};
}
