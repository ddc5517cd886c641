#include "entry/settings/PictureOpenDialog.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "entry/settings/PicturePreview.h"

namespace {

// The filter alternates descriptions and patterns.
wxArrayString FilterParts() { return wxStringTokenize(CPictureOpenDialog::kFilter, "|", wxTOKEN_RET_EMPTY_ALL); }

// kFilter with each letter of its patterns matching both cases: the system
// dialog matches patterns with letter case, and a picture named "LOGO.BMP"
// would otherwise be hidden by "*.bmp" (and its type left unchosen).
wxString CaseBlindFilter() {
  wxArrayString parts = FilterParts();
  for (size_t part = 1; part < parts.size(); part += 2) {
    wxString pattern;
    for (const wxUniChar c : parts[part])
      pattern += wxIsalpha(c) ? "[" + wxString(c).Lower() + wxString(c).Upper() + "]" : wxString(c);
    parts[part] = pattern;
  }
  return wxJoin(parts, '|', '\0');
}

}  // namespace

void CPictureOpenDialog::SplitInitialPath(const std::string& path, std::string& folder, std::string& name) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder = "/";
    name = path;
    return;
  }
  folder.assign(path, 0, slash + 1);
  name.assign(path, slash + 1, std::string::npos);
}

int CPictureOpenDialog::FilterIndexOf(const std::string& name) {
  const wxString extension = wxFileName(wxString::FromUTF8(name)).GetExt();
  const wxArrayString parts = FilterParts();
  for (size_t part = 1; part < parts.size(); part += 2) {
    wxString pattern = parts[part];
    if (!extension.empty() && pattern.StartsWith("*.", &pattern) && pattern.IsSameAs(extension, false))
      return static_cast<int>(part / 2);
  }
  return 0;
}

CPictureOpenDialog::CPictureOpenDialog(wxWindow* owner, const std::string& initialPath) {
  std::string folder, name;
  SplitInitialPath(initialPath, folder, name);
  dialog_.Create(owner, "Open", wxString::FromUTF8(folder), wxString::FromUTF8(name), CaseBlindFilter(),
                 wxFD_OPEN);
  dialog_.SetFilterIndex(FilterIndexOf(name));
  dialog_.SetExtraControlCreator(&CPictureOpenDialog::CreatePreview);
}

CPictureOpenDialog::~CPictureOpenDialog() {
  if (showing_ == this) showing_ = nullptr;
}

wxWindow* CPictureOpenDialog::CreatePreview(wxWindow* parent) {
  CPictureOpenDialog* self = showing_;
  auto* preview = new CPicturePreview(parent, [self] {
    return self ? self->dialog_.GetCurrentlySelectedFilename() : wxString();
  });
  if (self) {
    self->preview_ = preview;
    preview->Bind(wxEVT_UPDATE_UI, [self](wxUpdateUIEvent& event) {
      self->OnSelectionUpdate();
      event.Skip();
    });
  }
  return preview;
}

// The dialog tells its extra control of every change of the selection by
// an update event (it is not one of the windows that idle events reach), and
// other update events come too, so the preview looks for a change.
void CPictureOpenDialog::OnSelectionUpdate() {
  const wxString selection = dialog_.GetCurrentlySelectedFilename();
  if (selection == lastSelection_ || !preview_) return;
  lastSelection_ = selection;
  preview_->OnSelectionChanged();
}

int CPictureOpenDialog::DoModal() {
  showing_ = this;
  const int result = dialog_.ShowModal();
  if (result == wxID_OK && preview_) preview_->Accept();
  preview_ = nullptr;
  showing_ = nullptr;
  return result;
}

std::string CPictureOpenDialog::GetPath() const { return dialog_.GetPath().utf8_string(); }

int BrowseForPicture(wxWindow* owner, std::string& path) {
  CPictureOpenDialog dialog(owner, path);
  if (dialog.DoModal() != wxID_OK) return 0;
  const std::string chosen = dialog.GetPath();
  if (chosen.empty()) return 0;
  path = chosen;
  return 1;
}
