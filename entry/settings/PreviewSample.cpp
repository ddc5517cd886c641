/*
 * Links each preview layout to a view mode and a command through one table, and gives the sample
 * texts shown for it. The mode functions search that table by layout or by mode, so a layout's
 * numbers are kept in one row. The text functions keep no state and choose string ids by layout
 * and name order.
 */
#include "entry/settings/PreviewSample.h"

#include <string>

#include "core/record/CommandIds.h"
#include "core/services/WindowText.h"
#include "resources/StringIds.h"

namespace {

struct ModeRow {
  PreviewSample sample;
  int mode;
  int command;
};
constexpr ModeRow kModes[] = {
    {PreviewSample::kPrimary, 1, kCmdPreviewStandard},      {PreviewSample::kPhones, 2, kCmdPreviewPhones},
    {PreviewSample::kSecondary, 3, kCmdPreviewSecondary},   {PreviewSample::kEvents, 4, kCmdPreviewEvents},
    {PreviewSample::kOrganization, 5, kCmdPreviewOrganization}, {PreviewSample::kCustom, 6, kCmdPreviewCustom},
};

const ModeRow& RowOf(PreviewSample sample) {
  for (const ModeRow& row : kModes)
    if (row.sample == sample) return row;
  // A layout without a row falls back to the first one, so the primary row must stay first.
  return kModes[0];
}

}  // namespace

int PreviewSampleMode::ModeOf(PreviewSample sample) { return RowOf(sample).mode; }

int PreviewSampleMode::CommandOf(PreviewSample sample) { return RowOf(sample).command; }

// Mode 5 gives kOrganization; 0 or 7 matches no row and gives kPrimary.
PreviewSample PreviewSampleMode::SampleOf(int mode) {
  for (const ModeRow& row : kModes)
    if (row.mode == mode) return row.sample;
  return PreviewSample::kPrimary;
}

wxString PreviewSampleText::NameLine(bool lastFirst) {
  return WindowTableText(lastFirst ? kStrSampleLastFirst : kStrSampleFirstLast);
}

wxString PreviewSampleText::Body(PreviewSample sample, bool lastFirst) {
  switch (sample) {
    case PreviewSample::kPrimary:
      // Only this layout depends on the name order; the others ignore lastFirst.
      return WindowTableText(lastFirst ? kStrSampleSpouseLastFirst : kStrSampleSpouseFirstLast) + "\n" +
             WindowTableText(kStrSamplePrimary);
    case PreviewSample::kOrganization: return WindowTableText(kStrSampleOrganization);
    case PreviewSample::kPhones: return WindowTableText(kStrSamplePhones);
    case PreviewSample::kSecondary: return WindowTableText(kStrSampleSecondary);
    case PreviewSample::kCustom: return WindowTableText(kStrSampleCustom);
    case PreviewSample::kEvents: return WindowTableText(kStrSampleEvents);
  }
  return {};
}
