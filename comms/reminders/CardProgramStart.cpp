#include "comms/reminders/CardProgramStart.h"

#include <glib.h>

bool CCardProgramStart::Start(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty() || argv.front().front() != '/') return false;
  std::vector<gchar*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<gchar*>(arg.c_str()));
  args.push_back(nullptr);
  GError* error = nullptr;
  // Without G_SPAWN_DO_NOT_REAP_CHILD the program is started through an
  // intermediate process, so it never lingers as our child; a program that
  // cannot be run is reported back through GLib's error pipe.
  const bool started = g_spawn_async(nullptr, args.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
  if (error) g_error_free(error);
  return started;
}
