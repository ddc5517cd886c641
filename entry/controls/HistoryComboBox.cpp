#include "entry/controls/HistoryComboBox.h"

#include <algorithm>

#include "platform/Profile.h"

std::string CHistoryComboBox::ItemKey(int n) { return "#" + std::to_string(n); }

void CHistoryComboBox::RememberText() {
  const wxString text = GetValue();
  if (!keepBlank_ && wxString(text).Trim(true).Trim(false).empty()) return;
  if (const int existing = FindString(text, false); existing != wxNOT_FOUND) Delete(static_cast<unsigned>(existing));
  Insert(text, 0);
  SetSelection(0);
  while (GetCount() > static_cast<unsigned>(kMaxTexts)) Delete(GetCount() - 1);
}

void CHistoryComboBox::LoadState() {
  Clear();
  for (int n = 0; n < kMaxTexts; ++n) {
    const std::string text = Profile::Get().GetString(GetSection(), ItemKey(n), std::string());
    if (!text.empty()) Insert(wxString::FromUTF8(text), std::min(static_cast<unsigned>(n), GetCount()));
  }
  if (GetCount() > 0) SetSelection(0);
}

// The texts the box held before its own text is remembered are written;
// a text typed but never confirmed by the owner moves an equal item to the
// top without adding one.
void CHistoryComboBox::SaveState() {
  const int noted = static_cast<int>(GetCount());
  RememberText();
  Profile::Batch batch(Profile::Get());
  for (int n = 0; n < kMaxTexts; ++n) {
    const wxString text = n < noted && n < static_cast<int>(GetCount()) ? GetString(static_cast<unsigned>(n)) : wxString();
    Profile::Get().WriteString(GetSection(), ItemKey(n), text.utf8_string());
  }
}
