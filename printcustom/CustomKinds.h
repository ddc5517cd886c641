#pragma once

// What the customise sheet does for each printout: its pages in tab order
// with the icon of each tab, whether Save As copies the address-record
// template, the preview picture of a definition saved under a new name, the
// Margins page's picture, whether the Layout page offers only the call log's
// fields, and the texts of the save-name dialog.

#include <memory>
#include <span>

#include "printcustom/CustomPrintKind.h"

class CABBaseReportDef;

// The customise pages.
enum class CustomPage { Paper, TitleFooter, Layout, Records, ColumnOrder, LineStyle, Placement, Measurements, Margins };

// Tab icons (picture resources "ICON<id>").
constexpr int kIconPaper = 483;
constexpr int kIconTitleFooter = 484;
constexpr int kIconLayout = 485;
constexpr int kIconRecords = 486;
constexpr int kIconColumnOrder = 487;
constexpr int kIconLineStyle = 488;
constexpr int kIconPlacement = 491;
constexpr int kIconMargins = 492;
constexpr int kIconMeasurements = 493;

// Preview pictures (METAFILE) of definitions saved under a new name.
constexpr int kSavedReportPreview = 759;
constexpr int kSavedLabelPreview = 760;
// The Margins page's picture for labels and return labels.
constexpr int kLabelMarginsPicture = 352;

struct CustomTab {
  CustomPage page;
  int iconId;
};

struct CustomKindInfo {
  CustomPrintKind kind;
  std::span<const CustomTab> tabs;  // in tab order, also the order of storing
  bool copiesTemplate;              // Save As copies the address-record template
  int savedPreviewId;
  int marginsPictureId;             // 0: none
  bool callLogFields;               // the Layout page offers only the call log's fields
  // The save-name dialog's caption, prompt and description label (string ids).
  int saveCaption;
  int savePrompt;
  int saveDescriptionLabel;
};

// The caption of a page's tab.
const char* CustomPageCaption(CustomPage page);

// The row of a kind; kinds outside 0 to 6 give the address report's.
const CustomKindInfo& CustomKindOf(int kind);

// A new definition object of the kind's class; it holds the print store while
// it lives.
std::unique_ptr<CABBaseReportDef> MakeCustomDefinition(CustomPrintKind kind);
