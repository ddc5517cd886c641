#include <gtest/gtest.h>

#include "platform/cups/CupsQueues.h"
#include "tests/support/PrivatePrintServer.h"

// A print server of the test's own with its held queue as the default.
class CupsQueuesTest : public testing::Test {
 protected:
  PrivatePrintServer server;
};

TEST_F(CupsQueuesTest, TheDefaultQueueGivesItsNameMakeAndDeviceUri) {
  const CupsQueues::Names names = CupsQueues::DefaultQueue();
  EXPECT_EQ(names.device, PrivatePrintServer::kHeldQueue);
  EXPECT_EQ(names.driver, "Local Raw Printer");
  EXPECT_EQ(names.port, "file:/dev/null");
}

TEST_F(CupsQueuesTest, OnlyAQueueOfARunningServerIsReachable) {
  struct Case {
    const char* queue;
    bool stopped;
    bool reachable;
  };
  const Case cases[] = {
      {PrivatePrintServer::kHeldQueue, false, true},
      {"", false, true},  // the default queue
      {"NoSuchQueue", false, false},
      {PrivatePrintServer::kHeldQueue, true, false},
      {"", true, false},
  };
  for (const Case& c : cases) {
    if (c.stopped) server.Stop();
    EXPECT_EQ(CupsQueues::IsReachable(c.queue), c.reachable) << "'" << c.queue << "' stopped " << c.stopped;
  }
}

TEST_F(CupsQueuesTest, WithoutAServerThereIsNoDefaultQueue) {
  server.Stop();
  const CupsQueues::Names names = CupsQueues::DefaultQueue();
  EXPECT_EQ(names.device, "");
  EXPECT_EQ(names.driver, "");
  EXPECT_EQ(names.port, "");
}
