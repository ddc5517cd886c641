#include "entry/settings/PictureOpenDialog.h"

#include "entry/settings/PicturePreview.h"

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

CPictureOpenDialog::CPictureOpenDialog(wxWindow* owner, const std::string& initialPath) {
  std::string folder, name;
  SplitInitialPath(initialPath, folder, name);
  dialog_.Create(owner, "Open", wxString::FromUTF8(folder), wxString::FromUTF8(name), kFilter, wxFD_OPEN);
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
