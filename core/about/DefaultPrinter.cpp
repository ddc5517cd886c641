#include "core/about/DefaultPrinter.h"

#include <cups/cups.h>

#include <memory>

namespace {

constexpr int kConnectMilliseconds = 1000;
constexpr char kMakeOption[] = "printer-make-and-model";

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

}  // namespace

bool DefaultPrinter::DefaultPrinterVersionText(std::string& output) {
  output.clear();
  const std::unique_ptr<http_t, HttpClose> http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                                             cupsEncryption(), 1, kConnectMilliseconds, nullptr));
  if (!http) return false;
  const std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!dest || !dest->name) return false;
  output = dest->name;
  const char* make = cupsGetOption(kMakeOption, dest->num_options, dest->options);
  if (make && *make) output += std::string(" ") + make;
  return true;
}
