#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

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

// A queue is reachable only on a server that answers and has it; the check
// says which of the two it is not.
TEST_F(CupsQueuesTest, OnlyAQueueOfARunningServerIsReachable) {
  using Fault = CupsQueues::Fault;
  enum class Server { Running, Silent, Stopped };
  struct Case {
    const char* queue;
    Server state;
    Fault fault;
  };
  const Case cases[] = {
      {PrivatePrintServer::kHeldQueue, Server::Running, Fault::None},
      {"", Server::Running, Fault::None},  // the default queue
      {"NoSuchQueue", Server::Running, Fault::NoQueue},
      {PrivatePrintServer::kHeldQueue, Server::Silent, Fault::NoServer},
      {PrivatePrintServer::kHeldQueue, Server::Stopped, Fault::NoServer},
      {"", Server::Stopped, Fault::NoServer},
  };
  Server state = Server::Running;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.queue + "' server " + std::to_string(static_cast<int>(c.state)));
    if (c.state == Server::Silent && state != Server::Silent) server.Pause();
    if (c.state == Server::Stopped && state != Server::Stopped) {
      server.Resume();
      server.Stop();
    }
    state = c.state;
    EXPECT_EQ(CupsQueues::Check(c.queue), c.fault);
    EXPECT_EQ(CupsQueues::IsReachable(c.queue), c.fault == Fault::None);
  }
}

// The server is named as the client configuration names it: a local
// socket by its path, a host with its port.
TEST_F(CupsQueuesTest, TheServerIsNamedByItsSocketOrHostAndPort) {
  EXPECT_EQ(CupsQueues::ServerName(), server.Folder() + "/cups.sock");
  const std::string socket = getenv("CUPS_SERVER");
  setenv("CUPS_SERVER", "printhost:6310", 1);
  EXPECT_EQ(CupsQueues::ServerName(), "printhost:6310");
  setenv("CUPS_SERVER", socket.c_str(), 1);
}

TEST_F(CupsQueuesTest, WithoutAServerThereIsNoDefaultQueue) {
  server.Stop();
  const CupsQueues::Names names = CupsQueues::DefaultQueue();
  EXPECT_EQ(names.device, "");
  EXPECT_EQ(names.driver, "");
  EXPECT_EQ(names.port, "");
}

// What a queue offers: the sizes and sources of its printer description; a
// raw queue names none; a queue that is not there gives no answer.
TEST_F(CupsQueuesTest, AQueueOffersTheSizesAndSourcesOfItsPrinter) {
  server.AddPaperQueue("Paper", {"Tray1", "Manual"});
  const CupsQueues::PaperOffer paper = CupsQueues::Paper("Paper");
  EXPECT_TRUE(paper.answered);
  EXPECT_EQ(paper.sizes, (std::vector<std::string>{"na_letter_8.5x11in", "na_number-10_4.125x9.5in"}));
  EXPECT_EQ(paper.sources, (std::vector<std::string>{"tray-1", "manual"}));
  const CupsQueues::PaperOffer raw = CupsQueues::Paper(PrivatePrintServer::kHeldQueue);
  EXPECT_TRUE(raw.answered);
  EXPECT_TRUE(raw.sizes.empty());
  EXPECT_TRUE(raw.sources.empty());
  EXPECT_FALSE(CupsQueues::Paper("NoSuchQueue").answered);
  server.Stop();
  EXPECT_FALSE(CupsQueues::Paper("Paper").answered);
}

TEST_F(CupsQueuesTest, APaperQueueWithoutSourcesIsRefusedAndNotAdded) {
  EXPECT_THROW(server.AddPaperQueue("NoSources", {}), std::invalid_argument);
  EXPECT_FALSE(CupsQueues::Paper("NoSources").answered);
}

TEST(CupsMediaSizeTest, ASizeNameGivesItsMeasuresInHundredthsOfAMillimetre) {
  int width = 0, length = 0;
  ASSERT_TRUE(CupsQueues::MediaSize("na_letter_8.5x11in", width, length));
  EXPECT_EQ(width, 21590);
  EXPECT_EQ(length, 27940);
  EXPECT_FALSE(CupsQueues::MediaSize("no-such-size", width, length));
}

// The server's queues in its order with its default; none when it does not
// answer.
TEST_F(CupsQueuesTest, TheListHoldsEveryQueueOfTheServer) {
  server.AddPaperQueue("Paper", {"Tray1"});
  const CupsQueues::QueueList list = CupsQueues::Queues();
  EXPECT_TRUE(list.answered);
  EXPECT_EQ(list.names, (std::vector<std::string>{PrivatePrintServer::kHeldQueue, "Paper"}));
  EXPECT_EQ(list.defaultName, PrivatePrintServer::kHeldQueue);
  server.Stop();
  const CupsQueues::QueueList none = CupsQueues::Queues();
  EXPECT_FALSE(none.answered);
  EXPECT_TRUE(none.names.empty());
}

// A queue's state with its names; a queue of a server that has stopped
// answering (its process held still) gives no answer within the time limit.
TEST_F(CupsQueuesTest, AQueueTellsItsStateUntilTheServerStopsAnswering) {
  const CupsQueues::QueueStatus held = CupsQueues::Status(PrivatePrintServer::kHeldQueue);
  EXPECT_TRUE(held.answered);
  EXPECT_EQ(held.state, CupsQueues::PrinterState::Idle);
  EXPECT_TRUE(held.accepting);
  EXPECT_EQ(held.reasons, "");
  EXPECT_EQ(held.names.device, PrivatePrintServer::kHeldQueue);
  EXPECT_EQ(held.names.port, "file:/dev/null");
  EXPECT_FALSE(CupsQueues::Status("NoSuchQueue").answered);
  server.Pause();
  EXPECT_FALSE(CupsQueues::Status(PrivatePrintServer::kHeldQueue).answered);
  EXPECT_FALSE(CupsQueues::Queues().answered);
  EXPECT_FALSE(CupsQueues::Paper(PrivatePrintServer::kHeldQueue).answered);
}

// Two-sided printing shows as the sides a queue offers.
TEST_F(CupsQueuesTest, AQueueOffersTheSidesOfItsPrinter) {
  server.AddPaperQueue("OneSided", {"Tray1"});
  server.AddPaperQueue("TwoSided", {"Tray1"}, true);
  EXPECT_EQ(CupsQueues::Paper("OneSided").sides, std::vector<std::string>{"one-sided"});
  EXPECT_EQ(CupsQueues::Paper("TwoSided").sides,
            (std::vector<std::string>{"one-sided", "two-sided-long-edge", "two-sided-short-edge"}));
}

TEST(CupsMediaNameTest, ASizeNameGivesTheShortNamePeopleKnow) {
  EXPECT_EQ(CupsQueues::MediaName("na_letter_8.5x11in"), "Letter");
  EXPECT_EQ(CupsQueues::MediaName("na_number-10_4.125x9.5in"), "Env10");
  EXPECT_EQ(CupsQueues::MediaName("no-such-size"), "no-such-size");
}
