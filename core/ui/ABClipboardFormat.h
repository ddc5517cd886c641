#pragma once

// How the program names its clipboard transfer book on the clipboard: the
// registered format "TV_ABCLIPBOARD", whose data is a zero-filled block of
// 261 bytes holding the book's path. Put and Get work on the clipboard the
// caller has opened (wxTheClipboard).

#include <cstddef>
#include <string>

class wxDataFormat;
class wxDataObject;
class wxDataObjectSimple;

class CABClipboardFormat {
 public:
  static constexpr const char* kFormatName = "TV_ABCLIPBOARD";
  static constexpr size_t kBlockSize = 261;
  static constexpr size_t kLongestPath = kBlockSize - 1;

  // The format, registered on first use and kept for the run.
  static const wxDataFormat& Format();

  // A data object of the format naming path; null when path is empty or
  // longer than kLongestPath bytes. The caller owns it.
  static wxDataObjectSimple* NewDataObject(const std::string& path);

  // The path in a block that came from the clipboard: only a non-empty path
  // whose terminator lies within the first kBlockSize bytes is taken.
  static bool PathFromBlock(const void* data, size_t size, std::string& path);

  // What is handed to the clipboard: the path's data object, joined with
  // alsoOffered (another form of the same content, such as text) when given,
  // since the clipboard holds one offer at a time. alsoOffered is taken over;
  // null (alsoOffered deleted) when the path does not fit.
  static wxDataObject* NewOffer(const std::string& path, wxDataObjectSimple* alsoOffered);

  // Hands NewOffer to the open clipboard. False when the clipboard is not
  // open, the path does not fit or the clipboard refuses the data.
  static bool Put(const std::string& path, wxDataObjectSimple* alsoOffered = nullptr);

  // The path the open clipboard holds under the format; false when it holds
  // none or the data is not a path as PathFromBlock takes it.
  static bool Get(std::string& path);
};
