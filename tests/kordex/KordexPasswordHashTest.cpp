#include <sodium.h>
#include <sqlite3.h>

#include <string>

#include "tests/kordex/KordexFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScriptedPasswordPrompt.h"

using namespace kordex;

namespace {

// A stored hash names its own algorithm and cost. The engine takes only the
// kind it writes itself; any other is a damaged book, refused before any
// hash is computed and before the user is asked for a password. The hashes
// are made when a case runs, not when the cases are listed (a hash takes
// tens of milliseconds by design).
struct StoredHash {
  const char* name;
  std::string (*make)();
};

void PrintTo(const StoredHash& stored, std::ostream* out) { *out << stored.name; }

std::string Argon2id(const char* password, unsigned long long ops, size_t mem) {
  char hash[crypto_pwhash_STRBYTES] = {};
  EXPECT_EQ(crypto_pwhash_argon2id_str(hash, password, std::strlen(password), ops, mem), 0);
  return hash;
}

std::string Argon2i(const char* password) {
  char hash[crypto_pwhash_STRBYTES] = {};
  EXPECT_EQ(crypto_pwhash_argon2i_str(hash, password, std::strlen(password), crypto_pwhash_argon2i_OPSLIMIT_INTERACTIVE,
                                      crypto_pwhash_argon2i_MEMLIMIT_INTERACTIVE),
            0);
  return hash;
}

// The engine's own hash of "tulip", with one of its parameters rewritten.
std::string Altered(const std::string& from, const std::string& to) {
  std::string hash = Argon2id("tulip", crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
  hash.replace(hash.find(from), from.size(), to);
  return hash;
}

std::vector<StoredHash> ForeignHashes() {
  return {
      {"HigherTimeCost", [] { return Argon2id("tulip", 3, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE); }},
      {"HigherMemoryCost",
       [] { return Argon2id("tulip", crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, 2 * 67108864u); }},
      {"LowerTimeCost", [] { return Argon2id("tulip", 1, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE); }},
      {"HugeTimeCost", [] { return Altered(",t=2,", ",t=4000000000,"); }},
      {"MoreLanes", [] { return Altered(",p=1$", ",p=4$"); }},
      {"OtherAlgorithm", [] { return Argon2i("tulip"); }},
      {"TrailingBytes", [] { return Altered("$argon2id$", "$argon2id$") + "$x"; }},
      {"NotAHash", [] { return std::string("tulip"); }},
      {"Empty", [] { return std::string(); }},
  };
}

class KordexPasswordHashTest : public KordexFixture, public ::testing::WithParamInterface<StoredHash> {
 protected:
  void StoreHash(const std::string& hash) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE book SET password = ?1", -1, &update, nullptr), SQLITE_OK);
    sqlite3_bind_text(update, 1, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(db);
  }
};

TEST_P(KordexPasswordHashTest, ABookWithAHashOfAnotherKindIsDamaged) {
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_EQ(Close(), kDone);
  ASSERT_GE(sodium_init(), 0);
  StoreHash(GetParam().make());

  EXPECT_EQ(Open("tulip"), kDamaged);
  ScriptedPasswordPrompt prompt;
  prompt.answers.push_back("tulip");
  EXPECT_EQ(Open(), kDamaged);
  EXPECT_TRUE(prompt.attempts.empty());
  EXPECT_EQ(CallPath(kOpIsProtected, path_), kDamaged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KordexPasswordHashTest, ::testing::ValuesIn(ForeignHashes()),
                         ByCaseName());

// The engine's own hash, stored the same way, still opens the book.
TEST_F(KordexFixture, TheEnginesOwnHashOpensTheBook) {
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_EQ(Close(), kDone);
  ASSERT_GE(sodium_init(), 0);
  const std::string hash =
      Argon2id("tulip", crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  const std::string sql = "UPDATE book SET password = '" + hash + "'";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  EXPECT_EQ(CallPath(kOpIsProtected, path_), 1);
  EXPECT_EQ(Open("tulips"), kWrongPassword);
  EXPECT_EQ(Open("tulip"), kDone);
}

}  // namespace
