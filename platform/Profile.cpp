#include "platform/Profile.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <fstream>
#include <iterator>

#include "platform/ProfileText.h"
#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"

// The values live in a wxFileConfig read from and saved to a stream, so the
// profile works before a wx application exists; every save replaces the file
// in one step, as a durable file. The file is opened through the store
// opener: one that is no profile is kept aside and the profile starts
// afresh; one that cannot be written is read, and saves are refused.
struct Profile::Store {
  std::string file;
  std::unique_ptr<wxFileConfig> config;
  CStoreOpener::Outcome found;
  int openBatches = 0;
  bool unsaved = false;

  explicit Store(std::string path) : file(std::move(path)) {
    const CStoreOpener::Store steps{[this](const std::string& at, bool) { return Read(at); },
                                    [](const std::string&) { return true; },
                                    {},
                                    {}};
    found = CStoreOpener::Open(file, steps);
    if (!config) {
      wxMemoryInputStream empty("", 0);
      config = std::make_unique<wxFileConfig>(empty);
    }
  }

  CStoreOpener::Verdict Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.good() && !in.eof()) return CStoreOpener::Verdict::kNotRead;
    if (!ProfileText::IsWellFormed(bytes)) return CStoreOpener::Verdict::kDamaged;
    wxMemoryInputStream text(bytes.data(), bytes.size());
    // The text was checked: the toolkit has nothing to say of it.
    const wxLogNull quiet;
    config = std::make_unique<wxFileConfig>(text);
    return CStoreOpener::Verdict::kSound;
  }

  // Whether saves reach the file: not one found read only, nor one that
  // could not be used and stayed in place.
  bool Saves() const { return found.open && !StoreFindings::IsReadOnly(found.found); }

  // Inside a batch the save waits for the batch's end.
  bool Save() {
    if (openBatches > 0) {
      unsaved = true;
      return true;
    }
    unsaved = false;
    if (!Saves()) return false;
    wxMemoryOutputStream out;
    if (!config->Save(out)) return false;
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return CDurableFile::WriteWhole(file, bytes);
  }
};

namespace {

std::unique_ptr<Profile>& Instance() {
  static std::unique_ptr<Profile> instance;
  return instance;
}

wxString Key(const std::string& section, const std::string& key) {
  return "/" + wxString::FromUTF8(section) + "/" + wxString::FromUTF8(key);
}

}  // namespace

Profile& Profile::Get() {
  auto& instance = Instance();
  if (!instance) {
    const std::string dir = ProgramFolders::ConfigDir();
    ProgramFolders::EnsureDir(dir);
    instance.reset(new Profile(dir + "Kelvor 6.0 for Windows.ini"));
  }
  return *instance;
}

void Profile::Reset() { Instance().reset(); }

Profile::Profile(std::string path) : path_(std::move(path)), store_(new Store(path_)) {}

const CStoreOpener::Outcome& Profile::Found() const { return store_->found; }

Profile::~Profile() = default;

// Reading an absent value through wxFileConfig would create its section, so
// every read first asks whether the entry exists.
std::string Profile::GetString(const std::string& section, const std::string& key, const std::string& def) const {
  wxString value;
  if (!HasEntry(section, key) || !store_->config->Read(Key(section, key), &value)) return def;
  return value.utf8_string();
}

int Profile::GetInt(const std::string& section, const std::string& key, int def) const {
  long value = def;
  if (HasEntry(section, key)) store_->config->Read(Key(section, key), &value, def);
  return static_cast<int>(value);
}

bool Profile::HasEntry(const std::string& section, const std::string& key) const {
  return store_->config->HasEntry(Key(section, key));
}

bool Profile::HasSection(const std::string& section) const {
  return store_->config->HasGroup("/" + wxString::FromUTF8(section));
}

bool Profile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  if (HasEntry(section, key) && GetString(section, key, "") == value) return true;
  return store_->config->Write(Key(section, key), wxString::FromUTF8(value)) && store_->Save();
}

bool Profile::WriteInt(const std::string& section, const std::string& key, int value) {
  if (HasEntry(section, key) && GetString(section, key, "") == std::to_string(value)) return true;
  return store_->config->Write(Key(section, key), static_cast<long>(value)) && store_->Save();
}

bool Profile::DeleteEntry(const std::string& section, const std::string& key) {
  return store_->config->DeleteEntry(Key(section, key)) && store_->Save();
}

Profile::Batch::Batch(Profile& profile) : profile_(&profile) { ++profile.store_->openBatches; }

Profile::Batch::~Batch() {
  if (profile_) (void)Commit();
}

bool Profile::Batch::Commit() {
  if (!profile_) return true;
  Store& store = *profile_->store_;
  profile_ = nullptr;
  return --store.openBatches > 0 || !store.unsaved || store.Save();
}
