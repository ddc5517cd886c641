// The server started by the bus ends once its last client closed, also when
// that client came and went while the server was still telling the user
// about its file (a message box, which serves the bus calls meanwhile).

#include <gtest/gtest.h>
#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "reminder/EventStore.h"
#include "reminder/ReminderMethods.h"
#include "reminder/ReminderServer.h"
#include "tests/reminder/PrivateBus.h"
#include "tests/support/StoreDamage.h"

namespace {

constexpr int kRegisterActive = 21;
constexpr int kClose = 2;

bool Called(PrivateBus& bus, int id) {
  const auto reply = bus.CallById(id, nullptr);
  if (reply && *reply) g_variant_unref(*reply);
  return reply.has_value();
}

TEST(ServerEndTest, AClientGoneWhileTheUserReadsAboutTheFileEndsTheServer) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Started());
  const std::string path = CEventStore::DefaultPath();
  ASSERT_EQ(CEventStore(path).Open(), 1);
  // A damaged file: the server tells the user it was kept aside.
  StoreDamageOf(StoreDamageKind::kRandomBytes).ApplyTo(path);
  std::atomic<bool> told{false}, read{false};
  // The message box: the server's calls are served until the user closes it.
  const auto messageBox = [&](const std::string&) {
    told = true;
    while (!read) g_main_context_iteration(nullptr, FALSE);
  };
  auto ended = std::async(std::launch::async, [&] { return CReminderServer(path, messageBox).Run(); });
  while (!told) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(Called(bus, kRegisterActive));
  EXPECT_TRUE(Called(bus, kClose));
  read = true;
  const bool returned = ended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(returned) << "the server waits for a client that is not coming";
  if (!returned) {
    // Lets the server end, so that the test can.
    EXPECT_TRUE(Called(bus, kRegisterActive));
    EXPECT_TRUE(Called(bus, kClose));
  }
  EXPECT_EQ(ended.get(), 0);
}

}  // namespace
