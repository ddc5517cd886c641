/*
 * Turns a help context number into the name of a page in the help book. The KV_HELP_CONTEXTS list
 * is expanded twice, first into the HelpContext enumerators and then into the kHelpTopics rows, so
 * a name, its number and its page are written in one place. HelpPageOf searches those rows, and a
 * static_assert on HelpContextsUnique stops the build when two rows have the same number, so a
 * search has at most one match. The tables are constants, so no set-up call has to come before a
 * lookup.
 */
#pragma once

#include <string_view>

#include "core/record/CommandIds.h"
#include "resources/StringIds.h"

// The program's help contexts and the page of the help book that answers
// each, named once. A command's topic is kHelpCommandBase plus the command;
// a dialog's (or a wizard page's) is kHelpDialogBase plus its template id,
// which is also the dialog's window id, so F1 finds it from the window; a
// common dialog opened by a command makes kHelpDialogBase plus that command
// the current help id while it is up. The small numbers are topics of the
// help book itself. A context without a row opens the contents page.
inline constexpr int kHelpCommandBase = 0x10000;
// The two bases keep the kinds of context apart as long as command and template ids stay below
// 0x10000 (65536): commands then fill 65536 to 131071 and dialogs start at 131072. The Find
// dialog, template 1551, becomes 132623. The book's own numbers carry no base and must stay below
// 65536; the largest written out in the list is 61697. Template ids and the commands of common
// dialogs share this base, so a template id must also differ from those command ids.
inline constexpr int kHelpDialogBase = 0x20000;
// No context (as the current help id while no box or file dialog is up):
// the contents page answers.
inline constexpr int kHelpNoContext = -1;

// The help book's files (resources/help/).
inline constexpr std::string_view kHelpBookFile = "kelvor.hhp";
// HelpPageOf falls back on this page, so it has to exist in the help book even though no row of
// the list names it. Like the page names in the rows, it is a view of a string literal, which
// lives as long as the program.
inline constexpr std::string_view kHelpContentsPage = "contents.htm";

// X(name, context, page): one row per help context.
#define KV_HELP_CONTEXTS(X)                                                                         \
  /* The Help menu's topics */                                                                      \
  X(kHelpTechnicalSupport, kHelpCommandBase + kCmdTechnicalSupport, "support.htm")                  \
  X(kHelpOfficeCompatible, kHelpCommandBase + kCmdOfficeCompatible, "office-compatible.htm")        \
  X(kHelpHowAddAddress, kHelpCommandBase + kCmdHowAddAddress, "how-add-address.htm")                \
  X(kHelpHowEditAddress, kHelpCommandBase + kCmdHowEditAddress, "how-edit-address.htm")             \
  X(kHelpHowFindAddress, kHelpCommandBase + kCmdHowFindAddress, "how-find-address.htm")             \
  X(kHelpHowUseGroups, kHelpCommandBase + kCmdHowUseGroups, "how-use-groups.htm")                   \
  X(kHelpHowPrintAddresses, kHelpCommandBase + kCmdHowPrintAddresses, "how-print-addresses.htm")    \
  X(kHelpHowPrintLabels, kHelpCommandBase + kCmdHowPrintLabels, "how-print-labels.htm")             \
  X(kHelpHowDial, kHelpCommandBase + kCmdHowDial, "how-dial.htm")                                   \
  X(kHelpHowCallLog, kHelpCommandBase + kCmdHowCallLog, "how-call-log.htm")                         \
  X(kHelpHowTrackCards, kHelpCommandBase + kCmdHowTrackCards, "how-track-cards.htm")                \
  X(kHelpHowEventReminder, kHelpCommandBase + kCmdHowEventReminder, "how-event-reminder.htm")       \
  X(kHelpHowImportExport, kHelpCommandBase + kCmdHowImportExport, "how-import-export.htm")          \
  X(kHelpHowBackUp, kHelpCommandBase + kCmdHowBackUp, "how-back-up.htm")                            \
  X(kHelpHowSearchReplace, kHelpCommandBase + kCmdHowSearchReplace, "how-search-replace.htm")       \
  X(kHelpHowSetupColumns, kHelpCommandBase + kCmdHowSetupColumns, "how-setup-columns.htm")          \
  /* The main window, and Welcome closed without a choice */                                        \
  X(kHelpMainWindow, kHelpDialogBase + 0x81, "main-window.htm")                                     \
  /* Start-up windows */                                                                            \
  X(kHelpWelcome, kHelpDialogBase + 1562, "welcome.htm")                                            \
  X(kHelpTipOfDay, kHelpDialogBase + 262, "tip-of-the-day.htm")                                     \
  X(kHelpMoreTips, 2087, "more-tips.htm")                                                           \
  /* Common dialogs while a command has them up, and the book's own file-dialog topics */           \
  X(kHelpOpenDialog, kHelpDialogBase + kCmdFileOpen, "open-book.htm")                               \
  X(kHelpFontDialog, kHelpDialogBase + 0x801C, "fonts.htm")                                         \
  X(kHelpPrintDialogs, kHelpDialogBase + kCmdPrintPreview, "printing.htm")                          \
  X(kHelpExchangeFileDialog, kHelpDialogBase + kCmdExport, "file-dialogs.htm")                      \
  X(kHelpFileDialogs, 79, "file-dialogs.htm")                                                       \
  X(kHelpPrintSetup, 70, "print-setup.htm")                                                         \
  X(kHelpBackupDialog, 94, "backup.htm")                                                            \
  X(kHelpRestoreDialog, 97, "restore.htm")                                                          \
  /* Books */                                                                                       \
  X(kHelpBookOpenFailed, 61697, "open-book.htm")                                                    \
  X(kHelpNewBook, kHelpDialogBase + 118, "new-book.htm")                                            \
  X(kHelpBackupProgress, kHelpDialogBase + 162, "backup.htm")                                       \
  /* Finding */                                                                                     \
  X(kHelpFind, kHelpDialogBase + 1551, "find.htm")                                                  \
  X(kHelpSelect, kHelpDialogBase + 908, "select.htm")                                               \
  X(kHelpSearchReplace, kHelpDialogBase + 14073, "how-search-replace.htm")                          \
  X(kHelpReplaceConfirm, kHelpDialogBase + 126, "how-search-replace.htm")                           \
  /* The address sheet's six pages */                                                               \
  X(kHelpAddressPrimary, kHelpDialogBase + 516, "address-primary.htm")                              \
  X(kHelpAddressWork, kHelpDialogBase + 519, "address-work.htm")                                    \
  X(kHelpAddressSecondary, kHelpDialogBase + 517, "address-secondary.htm")                          \
  X(kHelpAddressFamily, kHelpDialogBase + 518, "address-family.htm")                                \
  X(kHelpAddressCustom, kHelpDialogBase + 520, "address-custom.htm")                                \
  X(kHelpAddressGroupsNotes, kHelpDialogBase + 521, "address-groups-notes.htm")                     \
  /* Groups */                                                                                      \
  X(kHelpGroupSetup, kHelpDialogBase + 107, "group-setup.htm")                                      \
  X(kHelpAssignGroups, kHelpDialogBase + 123, "assign-groups.htm")                                  \
  X(kHelpShowGroups, kHelpDialogBase + 135, "show-groups.htm")                                      \
  /* Options */                                                                                     \
  X(kHelpSettings, kHelpDialogBase + 125, "settings.htm")                                           \
  X(kHelpToolbars, kHelpDialogBase + 1584, "toolbars.htm")                                          \
  X(kHelpPreviewLayout, kHelpDialogBase + 252, "preview-layout.htm")                                \
  X(kHelpWizardCustomFields, kHelpDialogBase + 1597, "options-wizard.htm")                          \
  X(kHelpWizardCustomPhones, kHelpDialogBase + 1598, "options-wizard.htm")                          \
  X(kHelpWizardGroups, kHelpDialogBase + 1596, "options-wizard.htm")                                \
  X(kHelpWizardOptions, kHelpDialogBase + 1601, "options-wizard.htm")                               \
  X(kHelpWizardRecordDisplay, kHelpDialogBase + 1600, "options-wizard.htm")                         \
  X(kHelpWizardCards, kHelpDialogBase + 547, "options-wizard.htm")                                  \
  X(kHelpWizardFinish, kHelpDialogBase + 561, "options-wizard.htm")                                 \
  /* Columns */                                                                                     \
  X(kHelpColumnsBrowser, 237, "setup-columns.htm")                                                  \
  X(kHelpColumnsTracker, 202, "setup-columns.htm")                                                  \
  X(kHelpColumnsInsertItem, 238, "setup-columns.htm")                                               \
  X(kHelpWizardInsertItem, 195, "options-wizard.htm")                                               \
  /* Printing */                                                                                    \
  X(kHelpPrintWizardKind, kHelpDialogBase + 350, "print-wizard.htm")                               \
  X(kHelpPrintWizardChoices, kHelpDialogBase + 432, "print-wizard.htm")                             \
  X(kHelpPrintWizardFinish, kHelpDialogBase + 500, "print-wizard.htm")                              \
  X(kHelpPrintWizardReport, kHelpDialogBase + 353, "print-wizard.htm")                              \
  X(kHelpPrintWizardEnvelope, kHelpDialogBase + 371, "print-wizard.htm")                            \
  X(kHelpPrintWizardReturnLabel, kHelpDialogBase + 418, "print-wizard.htm")                         \
  X(kHelpPrintWizardCallLog, kHelpDialogBase + 430, "print-wizard.htm")                             \
  X(kHelpPrintWizardLabel, kHelpDialogBase + 431, "print-wizard.htm")                               \
  X(kHelpPrintWizardLetters, kHelpDialogBase + 383, "print-wizard.htm")                             \
  X(kHelpSaveReport, kHelpDialogBase + 359, "print-wizard.htm")                                     \
  X(kHelpCustomizePaper, kHelpDialogBase + 354, "customize-printout.htm")                           \
  X(kHelpCustomizeTitleFooter, kHelpDialogBase + 355, "customize-printout.htm")                     \
  X(kHelpCustomizeRecords, kHelpDialogBase + 356, "customize-printout.htm")                         \
  X(kHelpCustomizeColumnOrder, kHelpDialogBase + 389, "customize-printout.htm")                     \
  X(kHelpCustomizeLineStyle, kHelpDialogBase + 390, "customize-printout.htm")                       \
  X(kHelpCustomizePlacement, kHelpDialogBase + 372, "customize-printout.htm")                       \
  X(kHelpCustomizeMargins, kHelpDialogBase + 378, "customize-printout.htm")                         \
  X(kHelpCustomizeMeasurements, kHelpDialogBase + 379, "customize-printout.htm")                    \
  X(kHelpCustomizeReturnAddress, kHelpDialogBase + 391, "customize-printout.htm")                   \
  X(kHelpCustomizeDateRange, kHelpDialogBase + 399, "customize-printout.htm")                       \
  X(kHelpCustomizeListYear, kHelpDialogBase + 407, "customize-printout.htm")                        \
  X(kHelpPrintLayout, kHelpDialogBase + 169, "print-layout.htm")                                    \
  X(kHelpColumnWidth, kHelpDialogBase + 188, "print-layout.htm")                                    \
  X(kHelpAddText, kHelpDialogBase + 187, "print-layout.htm")                                        \
  /* Import and export */                                                                           \
  X(kHelpImport, kHelpDialogBase + 909, "import.htm")                                               \
  X(kHelpExport, kHelpDialogBase + 1546, "export.htm")                                              \
  X(kHelpExportOptions, kHelpDialogBase + 106, "export.htm")                                        \
  /* The import readers' and export writers' messages: the id of their "incomplete" message */      \
  X(kHelpImportMessages, kMsgImportIncomplete, "import.htm")                                        \
  X(kHelpExportMessages, kMsgExportIncompleteFile, "export.htm")                                    \
  /* Telephone */                                                                                   \
  X(kHelpDial, kHelpDialogBase + 145, "dial.htm")                                                   \
  X(kHelpDialSetup, kHelpDialogBase + 141, "dial-setup.htm")                                        \
  X(kHelpNoPhoneLine, kHelpDialogBase + 1543, "dial-setup.htm")                                     \
  X(kHelpEnterCall, kHelpDialogBase + 1545, "enter-call.htm")                                       \
  X(kHelpCallLog, kHelpDialogBase + 163, "call-log.htm")                                            \
  /* Events and cards */                                                                            \
  X(kHelpEventReminder, kHelpDialogBase + 466, "event-reminder.htm")                                \
  X(kHelpNewCardEvent, kHelpDialogBase + 373, "card-event.htm")                                    \
  X(kHelpEditCardEvent, kHelpDialogBase + 461, "card-event.htm")                                    \
  X(kHelpCardRecipients, kHelpDialogBase + 463, "card-event.htm")                                   \
  X(kHelpCardProgram, kHelpDialogBase + 456, "make-card.htm")                                       \
  X(kHelpOnlineCards, kHelpDialogBase + 574, "make-card.htm")                                       \
  X(kHelpMakeCard, kHelpDialogBase + 459, "make-card.htm")                                          \
  X(kHelpPrintCardEvents, kHelpDialogBase + 460, "event-reminder.htm")                              \
  X(kHelpShowCardList, kHelpDialogBase + 1582, "card-tracker.htm")                                  \
  X(kHelpChangeCardLists, kHelpDialogBase + 1580, "card-tracker.htm")                               \
  X(kHelpMarkSentReceived, kHelpDialogBase + 1583, "card-tracker.htm")                              \
  X(kHelpMarkColumns, kHelpDialogBase + 571, "card-tracker.htm")                                    \
  X(kHelpClearCardList, kHelpDialogBase + 1581, "card-tracker.htm")

// An unscoped enum, so its names can be used directly wherever an int help id is expected, as in
// SetHelpId, without a cast. The values are far apart and follow no order, so they can't serve as
// array indexes. A name used twice fails to compile here, but two names with one value are legal
// in an enum; that case is left to the static_assert at the end.
enum HelpContext : int {
// The page is not needed here and is dropped. The brackets keep a context written as a sum in one
// piece, and the comma after the last row is allowed in an enum. The Print Setup row, for example,
// becomes kHelpPrintSetup = (70), and the Find row kHelpFind = (kHelpDialogBase + 1551).
#define KV_HELP_ENUM(name, context, page) name = (context),
  // Each row brings its own value, so rows can be moved or added anywhere in the list without
  // renumbering the others. Every line of the list but the last must end in a backslash. Remarks
  // between the rows must use the slash-star form, because the lines are joined before comments
  // are removed and a double slash would swallow all the rows after it.
  KV_HELP_CONTEXTS(KV_HELP_ENUM)
#undef KV_HELP_ENUM
};

// One row of the lookup table. The context is a plain int because a lookup can be given any
// number, including ones that have no enumerator. The page is a view that owns nothing, so a row
// must be built from a string literal or other text that outlives the table.
struct HelpTopic {
  int context;
  std::string_view page;
};

// The rows use the enumerator and not the context expression, so the enum has to be declared first
// and the two can't disagree. A page may appear in several rows: dial-setup.htm answers both
// kHelpDialSetup and kHelpNoPhoneLine. Only contexts must differ. Being inline, the table is one
// object for the whole program although many sources include it.
inline constexpr HelpTopic kHelpTopics[] = {
#define KV_HELP_ROW(name, context, page) {name, page},
    KV_HELP_CONTEXTS(KV_HELP_ROW)
#undef KV_HELP_ROW
};

// The page of a context; the contents page for a context without one.
constexpr std::string_view HelpPageOf(int context) {
  // A plain search from the first row on, since the rows are not sorted by context. Because
  // contexts are unique, the order of the rows can't change the answer. Context 132615, which is
  // kHelpDialogBase + 1543, matches kHelpNoPhoneLine and gives dial-setup.htm; 70 gives
  // print-setup.htm.
  for (const HelpTopic& topic : kHelpTopics)
    if (topic.context == context) return topic.page;
  // An unmatched context is a normal case and not an error: a command or dialog can be added
  // before it has a help topic. Callers get a page name in every case and need no test for an
  // empty result.
  return kHelpContentsPage;
}

// Each context has one page: no two rows share a context.
constexpr bool HelpContextsUnique() {
  // Compares each row with every other one. The address test keeps a row from being compared with
  // itself, which would make the result false for any table that has rows. Each pair is met twice,
  // which costs nothing at run time, as the static_assert has the compiler do the work. Only
  // contexts are compared, so kHelpFileDialogs and kHelpExchangeFileDialog may share
  // file-dialogs.htm.
  for (const HelpTopic& a : kHelpTopics)
    for (const HelpTopic& b : kHelpTopics)
      if (&a != &b && a.context == b.context) return false;
  return true;
}
// Without this check a repeated number would go unnoticed: the enum accepts it, and HelpPageOf
// would return the page of the earlier row and never reach the later one. A new dialog row with
// template 1551, for example, would repeat the 132623 of kHelpFind and stop the build here. It
// also catches clashes that can't be seen in the list itself, where a context is built from a
// command or message id defined in another header.
static_assert(HelpContextsUnique(), "two help rows share a context");
