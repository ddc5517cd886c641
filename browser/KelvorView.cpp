#include "browser/KelvorView.h"

#include <wx/panel.h>
#include <wx/textctrl.h>

#include "core/3WaySplitterFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKelvorView, wxView);

wxMDIParentFrame* CKelvorView::mainFrame_ = nullptr;

bool CKelvorView::OnCreate(wxDocument* doc, long) {
  if (!mainFrame_) return false;
  BookPaneMakers panes;
  panes.list = [](wxWindow* parent) { return new wxPanel(parent); };
  panes.preview = [](wxWindow* parent) { return new wxPanel(parent); };
  panes.notes = [](wxWindow* parent) {
    return new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
  };
  auto* frame = new C3WaySplitterFrame(doc, this, mainFrame_, doc->GetUserReadableName(), panes);
  SetFrame(frame);
  frame->Show();
  return true;
}

void CKelvorView::OnDraw(wxDC*) {}
