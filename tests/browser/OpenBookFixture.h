#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/ABListPanes.h"
#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/KelvorDocData.h"
#include "tests/browser/FullBook.h"
#include "tests/support/gui/BookWindowTest.h"

// A copy of the full book opened as the program opens a book: through the
// document manager, in a main window of its own, with the layout store in
// "ab6.cfg" and the list cache.
class OpenBookTest : public BookWindowTest {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(FullBook::Get().path, book_);
    cache_ = std::make_unique<CABOpenFileCache>(*config_);
    ShowMainWindow(cache_.get());
  }

  bool Open() { return OpenDocument(book_); }
  // Closes the book and opens it again as the full book was made.
  bool OpenAfresh() {
    if (!Close()) return false;
    std::filesystem::copy_file(FullBook::Get().path, book_, std::filesystem::copy_options::overwrite_existing);
    return Open();
  }
  bool Close() {
    const bool closed = manager_.CloseDocument(doc_, true);
    doc_ = nullptr;
    view_ = nullptr;
    return closed;
  }

  // Sends a command to the view, or asks whether it is enabled.
  void Command(int command) {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    view_->ProcessEvent(event);
  }
  bool Enabled(int command) {
    wxUpdateUIEvent event(WxCommandId(command));
    view_->ProcessEvent(event);
    return event.GetEnabled();
  }

  // The Address Browser list shows these columns (fields), in order.
  void SetColumns(const std::vector<int>& fields) {
    int32_t ids[kDocColumnCount] = {};
    for (size_t i = 0; i < fields.size(); ++i) ids[i + 1] = fields[i];
    Data().SetBrowserColumns(ids, static_cast<int>(fields.size()));
    Data().UseSavedBrowserSet();
    view_->RefreshActiveList();
  }

  CABListPanes& Panes() const { return view_->GetListPanes(); }
  CABAddressList* List() const { return Panes().GetActiveList(); }
  CKelvorDocData& Data() const { return doc_->GetData(); }
  CABDatabase* Db() const { return doc_->GetDatabase(); }

  std::string book_ = home_.Path("Book.AB2");
  std::unique_ptr<CABOpenFileCache> cache_;
};
