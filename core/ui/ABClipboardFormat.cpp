/*
 * Packs a path into a fixed-size, zero-filled block and reads it back, using wxTheClipboard as the
 * caller has opened it. Put goes through NewOffer to NewDataObject, while Get fetches a block and
 * hands it to PathFromBlock. Both directions use the one format object and the same block size, so
 * they must change together.
 */
#include "core/ui/ABClipboardFormat.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

const wxDataFormat& CABClipboardFormat::Format() {
  static const wxDataFormat format(kFormatName);
  return format;
}

wxDataObjectSimple* CABClipboardFormat::NewDataObject(const std::string& path) {
  if (path.empty() || path.size() > kLongestPath) return nullptr;
  std::vector<char> block(kBlockSize, '\0');
  path.copy(block.data(), path.size());
  auto* data = new wxCustomDataObject(Format());
  data->SetData(block.size(), block.data());
  return data;
}

bool CABClipboardFormat::PathFromBlock(const void* data, size_t size, std::string& path) {
  if (!data) return false;
  const auto* text = static_cast<const char*>(data);
  const size_t length = strnlen(text, std::min(size, kBlockSize));
  // With no zero byte in reach, strnlen returns its limit, so a length equal to the limit means
  // the terminator is missing. Five bytes "ab\0xx" give "ab"; five non-zero bytes are refused, and
  // path keeps its old value.
  if (length == 0 || length >= std::min(size, kBlockSize)) return false;
  path.assign(text, length);
  return true;
}

wxDataObject* CABClipboardFormat::NewOffer(const std::string& path, wxDataObjectSimple* alsoOffered) {
  std::unique_ptr<wxDataObjectSimple> other(alsoOffered);
  std::unique_ptr<wxDataObjectSimple> named(NewDataObject(path));
  // When the path does not fit this returns null, and other deletes the second object on the way
  // out.
  if (!named || !other) return named.release();
  auto composite = std::make_unique<wxDataObjectComposite>();
  composite->Add(named.release(), true);
  composite->Add(other.release());
  return composite.release();
}

bool CABClipboardFormat::Put(const std::string& path, wxDataObjectSimple* alsoOffered) {
  std::unique_ptr<wxDataObject> offer(NewOffer(path, alsoOffered));
  // SetData takes over the offer, so it is released only once the clipboard is known to be open;
  // before that, offer still deletes it.
  return offer && wxTheClipboard->IsOpened() && wxTheClipboard->SetData(offer.release());
}

bool CABClipboardFormat::Get(std::string& path) {
  if (!wxTheClipboard->IsOpened() || !wxTheClipboard->IsSupported(Format())) return false;
  wxCustomDataObject data(Format());
  // The data comes from whichever program owns the clipboard; wx asserts
  // when it offers the format but hands over nothing, which only means that
  // there is no path.
  const wxAssertHandler_t handler = wxSetAssertHandler(nullptr);
  const bool got = wxTheClipboard->GetData(data);
  wxSetAssertHandler(handler);
  return got && PathFromBlock(data.GetData(), data.GetSize(), path);
}
