#pragma once

#include <wx/panel.h>

#include <string>
#include <vector>

class CKelvorDocData;
class wxListBox;
class wxStaticBitmap;
class wxStaticText;

// The column-order page: the columns of one of the book's two column sets
// (the Address Browser's, or the Card Tracker's after its fixed name
// column) in a list the user reorders, inserts into and removes from.
// Nothing reaches the book before StoreColumns.
class CColPropPage : public wxPanel {
 public:
  static constexpr int kId = 14062;
  static constexpr int kIdList = 1686;
  static constexpr int kIdUp = 1689;
  static constexpr int kIdDown = 1338;
  static constexpr int kIdInsert = 1687;
  static constexpr int kIdRemove = 1688;
  static constexpr int kIdPicture = 1317;
  static constexpr int kPictureSize = 120;
  static constexpr int kIdStep = 1632;
  // The most columns of each set, and the most items the list takes.
  static constexpr int kBrowserMaximum = 30;
  static constexpr int kTrackerMaximum = 29;
  static constexpr int kMaxItems = 100;
  static constexpr const char* kLastColumnMessage = "Browser window requires at least one column";

  // One field of the list: its caption and id.
  struct Item {
    std::string text;  // Windows-1252
    int fieldId;
  };

  explicit CColPropPage(wxWindow* parent);

  // Binds the page to a set of the book: browserSet true for the Address
  // Browser set (title "Address Browser", at most 30 columns), false for
  // the Card Tracker set ("Card Tracker", at most 29). Fills the list.
  void SetDocument(CKelvorDocData& data, bool browserSet);
  // Inside the Options Wizard the step note shows; elsewhere it is empty.
  void SetWizardMode(bool wizard, const wxString& stepNote);
  // Writes the list back into the book's set.
  void StoreColumns();

  const wxString& GetTitle() const { return title_; }
  bool IsBrowserSet() const { return browserSet_; }
  bool IsWizardMode() const { return wizard_; }
  int GetMaximum() const { return maximum_; }
  CKelvorDocData* GetData() const { return data_; }
  wxListBox* GetList() const { return list_; }
  int GetItemCount() const;
  int FieldAt(int item) const;
  // Inserts the items, in their order, after the list's caret item (its
  // first selected item), at the top when it has none.
  void InsertAfterCaret(const std::vector<Item>& items);
  // Enables Up, Down, Insert Item and Remove Item after the selection.
  void UpdateButtons();

  // The buttons' work, also reached by their commands.
  void MoveUp();
  void MoveDown();
  void InsertItems();
  void RemoveItems();

 private:
  void Fill();
  void Insert(int position, const Item& item, bool selected);
  // Moves an item one row (-1 up, 1 down), keeping its selection.
  void MoveItem(int item, int by);
  std::vector<int> Selected() const;

  CKelvorDocData* data_ = nullptr;
  wxString title_;
  bool browserSet_ = true;
  wxStaticBitmap* picture_ = nullptr;
  bool wizard_ = false;
  int maximum_ = kBrowserMaximum;
  wxListBox* list_;
  wxStaticText* step_;
};
