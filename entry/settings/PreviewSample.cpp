#include "entry/settings/PreviewSample.h"

#include <string>

#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "resources/StringIds.h"

namespace {

wxString Text(int id) {
  std::string text;
  theUtility.LoadText(id, text);
  return wxString::FromUTF8(Cp1252::ToUtf8(text));
}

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
  return kModes[0];
}

}  // namespace

int PreviewSampleMode::ModeOf(PreviewSample sample) { return RowOf(sample).mode; }

int PreviewSampleMode::CommandOf(PreviewSample sample) { return RowOf(sample).command; }

PreviewSample PreviewSampleMode::SampleOf(int mode) {
  for (const ModeRow& row : kModes)
    if (row.mode == mode) return row.sample;
  return PreviewSample::kPrimary;
}

wxString PreviewSampleText::NameLine(bool lastFirst) {
  return Text(lastFirst ? kStrSampleLastFirst : kStrSampleFirstLast);
}

wxString PreviewSampleText::Body(PreviewSample sample, bool lastFirst) {
  switch (sample) {
    case PreviewSample::kPrimary:
      return Text(lastFirst ? kStrSampleSpouseLastFirst : kStrSampleSpouseFirstLast) + "\n" + Text(kStrSamplePrimary);
    case PreviewSample::kOrganization: return Text(kStrSampleOrganization);
    case PreviewSample::kPhones: return Text(kStrSamplePhones);
    case PreviewSample::kSecondary: return Text(kStrSampleSecondary);
    case PreviewSample::kCustom: return Text(kStrSampleCustom);
    case PreviewSample::kEvents: return Text(kStrSampleEvents);
  }
  return {};
}
