#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>

class CEventListBox;
class CEventStore;

// The "Event Reminder" dialog: lists the events that are due (within their
// range, not sent, past ones included) and offers to open the address book.
// It owns the event store and deletes it when it ends.
class CTesseltDlg : public wxDialog {
 public:
  // Starts the main program; false when it could not be started.
  using StartMainProgram = std::function<bool()>;

  // Opens the store and loads its months.
  CTesseltDlg(wxWindow* parent, std::unique_ptr<CEventStore> store, StartMainProgram startMainProgram);
  ~CTesseltDlg() override;

  CEventListBox* List() const { return list_; }
  int ListedRows() const { return listedRows_; }
  const CEventStore* Store() const { return store_.get(); }

 private:
  void CreateControls();
  void ListDueEvents();
  void OnPaint(wxPaintEvent& event);
  void ShowFirstPaintMessages();
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void EndWithoutStore(int result);

  std::unique_ptr<CEventStore> store_;
  StartMainProgram startMainProgram_;
  CEventListBox* list_ = nullptr;
  int loadedEvents_ = 0;
  int listedRows_ = 0;
  bool paintedOnce_ = false;
};
