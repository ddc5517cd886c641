// Save As and Delete of a saved definition in a child process killed
// (SIGKILL) at random moments: afterwards the print store holds every saved
// definition whole (with its template and default copies) or not at all, and
// the stock definitions once each.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "printcustom/CustomDefinitionSaver.h"
#include "tests/printcustom/StoreFixture.h"

namespace {

constexpr char kKillTemplate[] = "Stock Layout";
constexpr char kKillStock[] = "Address Book - 2 Columns";
constexpr char kKillSaved[] = "My Address Book - 2 Columns";
constexpr char kKillFolder[] = "Open Your Saved Reports";
// The child deletes the oldest saved definition when this many are stored.
constexpr int kKillMostSaved = 4;
constexpr int kKillRuns = 40;

class SaveAsKill : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    AddTemplate(kKillTemplate);
    AddStock(kCustomReport, "Phone List", kKillTemplate);
    AddStock(kCustomReport, kKillStock, kKillTemplate);
  }

  // Saves the stock definition as a new one, and deletes the oldest saved
  // one when enough are stored, for ever; writes a byte on `done` after each
  // round.
  [[noreturn]] static void SaveAndDeleteForEver(int done) {
    for (;;) {
      const auto definition = Load(kCustomReport, 1);
      definition->SetRows(7);
      if (CustomDefinitionSaver(kCustomReport, *definition).SaveAs(kKillSaved, "Mine", &CopyTemplate) < 0) _exit(2);
      if (definition->GetCount() >= 2 + kKillMostSaved &&
          !CABTemplateCatalog::DeleteSavedDefinition(*Load(kCustomReport, 2), 2))
        _exit(3);
      const char round = 'r';
      if (write(done, &round, 1) != 1) _exit(1);
    }
  }

  // Starts the child, lets it finish one round, kills it after a random
  // part of `round` and waits for it; the time its first round took.
  static std::chrono::microseconds RunAndKill(std::mt19937& random, std::chrono::microseconds round) {
    int ends[2];
    if (pipe(ends) != 0) return round;
    const pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ends[0]);
      SaveAndDeleteForEver(ends[1]);
    }
    close(ends[1]);
    const auto started = std::chrono::steady_clock::now();
    char first = 0;
    EXPECT_EQ(read(ends[0], &first, 1), 1) << "the child ended before its first round";
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::uniform_int_distribution<int64_t> moment(0, 2 * round.count());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
    close(ends[0]);
    return took;
  }

  // What is wrong with the store: empty when every definition is whole.
  static std::string Mixed() {
    const auto definitions = MakeCustomDefinition(kCustomReport);
    const int count = definitions->GetCount();
    if (count < 2) return "stock definitions missing";
    if (Load(kCustomReport, 0)->GetName() != "Phone List" || Load(kCustomReport, 1)->GetName() != kKillStock)
      return "stock definitions moved";
    for (int position = 0; position < count; ++position) {
      const auto stored = Load(kCustomReport, position);
      const std::string at = " at " + std::to_string(position);
      std::string key;
      definitions->GetKeyAt(position, key);
      if (stored->GetDefaultKey().empty() || !definitions->IsDefaultKeyListed(stored->GetDefaultKey()))
        return "no default copy" + at;
      if (stored->GetSavedCopyFlag() != 1) return "saved-copy flag 0" + at;
      if (position < 2) {
        if (stored->GetStockFlag() != 1) return "stock flag lost" + at;
        continue;
      }
      if (stored->GetName() != kKillSaved) return "a copy named " + stored->GetName() + at;
      if (stored->GetStockFlag() != 0 || stored->GetGroupText() != kKillFolder || stored->GetRows() != 7)
        return "a half-saved definition" + at;
      if (stored->GetTemplateName() != key || CABTemplateCatalog::FindTemplate(key) < 0)
        return "its template missing" + at;
      const auto copy = MakeCustomDefinition(kCustomReport);
      if (!copy->Get(stored->GetDefaultKey()) || copy->GetRows() != 7) return "its default copy unreadable" + at;
    }
    // One template for the stock definitions and one for each saved one.
    const int templates = CABAddrRecTemp().GetCount();
    if (templates != count - 1) return std::to_string(templates) + " templates for " + std::to_string(count);
    return {};
  }
};

TEST_F(SaveAsKill, AKilledSaveAsOrDeleteLeavesWholeDefinitionsOnly) {
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  std::chrono::microseconds round(20000);
  for (int run = 0; run < kKillRuns; ++run) {
    round = RunAndKill(random, round);
    const std::string mixed = Mixed();
    ASSERT_EQ(mixed, "") << "run " << run << ", seed " << seed;
  }
}

}  // namespace
