#pragma once

// Binds the verification library libmorlux32.so for one call: the library is
// loaded when the object is made and freed when it goes, so that it is never
// kept loaded between calls. It is looked for beside the program, then in
// the lib folder beside the program's folder (an installed program's
// prefix/lib, the build tree's build/lib).

#include <string>
#include <vector>

class CMorluxLibrary {
 public:
  CMorluxLibrary();
  ~CMorluxLibrary();
  CMorluxLibrary(const CMorluxLibrary&) = delete;
  CMorluxLibrary& operator=(const CMorluxLibrary&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  // The exported function of that name; null when it is missing or the
  // library is not loaded.
  template <typename Function>
  Function Find(const char* name) const {
    return reinterpret_cast<Function>(FindSymbol(name));
  }

  // The folders looked in, in order; an empty list (the default) means the
  // program's own folder and then ../lib beside it.
  static void SetFolders(std::vector<std::string> folders);
  static std::vector<std::string> Folders();

 private:
  void* FindSymbol(const char* name) const;

  void* handle_ = nullptr;
};

// The postal database's status through the library's Z4Ready: 0 ready, 1 not
// resident, 2 not ready, 3 expired; 1 when the library cannot be loaded or
// lacks the function.
int IsAmsReady();
