#pragma once

#include <memory>
#include <string>

#include "platform/durable/StoreOpener.h"

// The program's settings profile: named sections of named values, kept in the
// file "Kelvor 6.0 for Windows.ini" of the settings folder. Values written are
// saved at once, so a crash loses none of them; the values one action writes
// together are saved together, in one durable write, through a Batch. A value
// written unchanged is not saved again. The file is opened through the store
// opener (Found): a file that is no profile is kept aside under a dated name
// and the profile starts afresh; one that cannot be written is read, and
// nothing is saved to it.
class Profile {
 public:
  // While a batch lives, the profile's writes are kept in memory; Commit (or
  // the end of the outermost batch) saves them in one durable write.
  //
  //   Profile::Batch batch(Profile::Get());
  //   profile.WriteString(...); profile.WriteInt(...);
  //   if (!batch.Commit()) ...
  class Batch {
   public:
    explicit Batch(Profile& profile);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Saves what the batch wrote, unless an outer batch is still open; false
    // when the file could not be saved.
    [[nodiscard]] bool Commit();

   private:
    Profile* profile_;
  };

  // The process-wide profile; opened on first use.
  static Profile& Get();

  // Drops the open profile so that the next Get() reads the file again (used
  // when the settings folder changes, as in tests).
  static void Reset();

  std::string GetString(const std::string& section, const std::string& key, const std::string& def) const;
  int GetInt(const std::string& section, const std::string& key, int def) const;
  bool HasEntry(const std::string& section, const std::string& key) const;
  bool HasSection(const std::string& section) const;

  // Each returns false when the value could not be saved.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInt(const std::string& section, const std::string& key, int value);
  bool DeleteEntry(const std::string& section, const std::string& key);

  // The path of the backing file.
  const std::string& Path() const { return path_; }
  // What the opener found of the file, for the window layer to tell.
  const CStoreOpener::Outcome& Found() const;

  ~Profile();

 private:
  explicit Profile(std::string path);
  struct Store;
  std::string path_;
  std::unique_ptr<Store> store_;
};
