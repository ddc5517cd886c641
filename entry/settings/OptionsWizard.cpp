/*
 * Asks whether to run the wizard, shows its sheet of pages and takes over what was chosen. Run
 * fills the sheet through Prepare and calls Apply only when the sheet ends with wxID_OK, so
 * nothing is taken over from a cancelled one. Apply writes through references to the caller's
 * options and welcome flag, which must therefore outlive this object. The database, the view and
 * the document data may be null and are tested before use here.
 */
#include "entry/settings/OptionsWizard.h"

#include <cstring>

#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "core/services/OpenBooks.h"
#include "core/store/ABDatabase.h"
#include "entry/settings/DlgStartWizIntro.h"
#include "entry/settings/ReminderStartupShortcut.h"
#include "entry/settings/StartWizLabelPage.h"
#include "entry/settings/StartWizPg4.h"
#include "entry/settings/StartWizPg6.h"
#include "entry/settings/StartWizPg7.h"
#include "entry/settings/StartWizColumnPage.h"
#include "entry/columns/ColPropPage.h"
#include "entry/settings/StartWizSheet.h"
#include "platform/Profile.h"

namespace {

// The option flags the wizard sets.
constexpr bool ProgramOptions::*kWizardFlags[] = {
    &ProgramOptions::splash,          &ProgramOptions::registerEffect,      &ProgramOptions::lastFirst,
    &ProgramOptions::enterAsTab,      &ProgramOptions::smartDataEntry,      &ProgramOptions::saveDesktop,
    &ProgramOptions::remindBirthdays, &ProgramOptions::remindAnniversaries, &ProgramOptions::reminderAtStartup,
    &ProgramOptions::reminderAtLogin,
};

void UpdateAllBooks(int hint) {
  if (OpenBooks* books = OpenBooks::Installed()) books->UpdateAllBooks(hint);
}

}  // namespace

COptionsWizard::COptionsWizard(wxWindow* parent, CABDatabase* database, wxEvtHandler* view, int previewMode,
                               ProgramOptions& options, bool& welcome)
    : parent_(parent), database_(database), view_(view), previewMode_(previewMode), options_(options),
      welcome_(welcome) {}

bool COptionsWizard::Run() {
  Profile& profile = Profile::Get();
  // A missing value reads as 1, so the box starts ticked until a choice has been stored.
  CDlgStartWizIntro intro(parent_, profile.GetInt(kSection, kShowKey, 1) != 0);
  const int answer = intro.ShowModal();
  // Stored before the answer is looked at, so No keeps the choice as well.
  profile.WriteInt(kSection, kShowKey, intro.GetShowAtStartup() ? 1 : 0);
  if (answer != wxID_OK) return false;
  CStartWizSheet sheet(parent_, database_, options_.lastFirst);
  Prepare(sheet);
  if (sheet.DoModal() != wxID_OK) return false;
  Apply(sheet);
  // Once finished, the wizard is the user's to run again from the menu; the
  // start-up question has been answered.
  profile.WriteInt(kSection, kShowKey, 0);
  return true;
}

void COptionsWizard::Prepare(CStartWizSheet& sheet) const {
  sheet.Fields().SetLabels({options_.customField1, options_.customField2, options_.customField3});
  sheet.Phones().SetLabels({options_.customPhone1, options_.customPhone2});
  sheet.Options().SetValues(options_, welcome_);
  const PreviewSample current = PreviewSampleMode::SampleOf(previewMode_);
  // Looks for the entry whose sample is the view's current one; without a match SetKind is not
  // called.
  for (int kind = 0; kind < 6; ++kind)
    if (CStartWizPg6::kKinds[kind].sample == current) sheet.Preview().SetKind(kind);
  if (CardListTable* table = database_ ? database_->GetCardListTable() : nullptr) sheet.CardLists().SetNames(*table);
  if (data_) sheet.Columns().Columns().SetDocument(*data_, true);
}

void COptionsWizard::Apply(const CStartWizSheet& sheet) {
  sheet.Columns().Columns().StoreColumns();
  if (CardListTable* table = database_ ? database_->GetCardListTable() : nullptr) {
    for (size_t i = 0; i < CStartWizPg7::kLists; ++i) {
      CardListEntry& entry = table->lists[i];
      std::memset(entry.name, 0, sizeof entry.name);
      // copy adds no terminator, so it stops one byte short of the array and the zeroed last byte
      // ends the name. In a 32-byte array, for instance, a 40-byte name would keep 31.
      sheet.CardLists().GetNames()[i].copy(entry.name, sizeof entry.name - 1);
    }
    database_->WriteCardLists();
  }
  if (view_) {
    // ProcessEvent handles the command before it returns, so the view gets it while options_ still
    // holds the old values.
    wxCommandEvent command(wxEVT_MENU, WxCommandId(PreviewSampleMode::CommandOf(sheet.Preview().GetSample())));
    view_->ProcessEvent(command);
  }

  const std::vector<std::string>& fields = sheet.Fields().GetLabels();
  const std::vector<std::string>& phones = sheet.Phones().GetLabels();
  options_.customField1 = fields[0];
  options_.customField2 = fields[1];
  options_.customField3 = fields[2];
  options_.customPhone1 = phones[0];
  options_.customPhone2 = phones[1];

  const ProgramOptions& chosen = sheet.Options().GetOptions();
  // This and the shortcut test below compare with the old options, so both must come before the
  // loop that overwrites them.
  const bool listRefresh = options_.lastFirst != chosen.lastFirst || options_.registerEffect != chosen.registerEffect;
  if (options_.reminderAtLogin != chosen.reminderAtLogin) SetReminderStartupShortcut(chosen.reminderAtLogin);
  for (bool ProgramOptions::*flag : kWizardFlags) options_.*flag = chosen.*flag;
  welcome_ = sheet.Options().GetWelcome();
  theUtility.SetLastFirst(options_.lastFirst);

  // The hints go out once the new options are in place, so books that refresh on them find the new
  // values; changing only splash sends just the repaint.
  if (listRefresh) UpdateAllBooks(kHintNameOrder);
  UpdateAllBooks(kHintRepaint);
}
