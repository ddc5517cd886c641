// The page formats of the print engine: sheets of one, two or three panels.

#include <cstddef>
#include <vector>

#include "printengine/PageFormat.h"
#include "printengine/PrintEngine.h"
#include "printengine/PrintJobSettings.h"

PageFormatKind CPrintEngine::GetPageFormat() const { return PageFormatKind::Plain; }

void CPrintEngine::PrepareFirstPanel(CPrintCanvas& canvas, const PrintRect& page) {
  PreparePage(canvas, layout_, page, 1);
  const PanelPlace first = CPageFormat(GetPageFormat()).Panels(PrintPass::OneSided).front();
  layout_ = CPageFormat::ShapePanel(layout_, first, true, page);
}

PrintPass CPrintEngine::SheetPass(PageFormatKind kind, const PrintPageInfo& info) const {
  // A preview shows what the job prints first: its pages depend on the
  // preview alone, not on what the preview's Print or an earlier job left
  // in the pass flags.
  if (info.preview) return CPageFormat::PassFor(kind, Job().duplex != 0, 1, 0);
  return CPageFormat::PassFor(kind, Job().duplex != 0, passes_.printDuplexSide,
                              passes_.bookletFrontPassDone);
}

void CPrintEngine::PrintSheet(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document,
                              PageFormatKind kind) {
  const CPageFormat format(kind);
  const PrintPass pass = SheetPass(kind, info);
  const PageLayout prepared = layout_;
  const int pages = CountPages(canvas, info, document);
  const std::vector<int> numbers = format.SheetPages(pass, info.page, pages);
  const std::vector<PanelPlace> panels = format.Panels(pass);
  SetPanelCount(static_cast<int>(panels.size()));
  for (size_t panel = 0; panel < panels.size(); ++panel) {
    if (numbers[panel] == 0) continue;
    layout_ = CPageFormat::ShapePanel(prepared, panels[panel], panel == 0, info.pageRect);
    PrintPageInfo panelInfo = info;
    panelInfo.page = numbers[panel];
    if (Job().shadeAlternate) shadeNext_ = 1;
    FlowRecords(canvas, panelInfo, document);
  }
  layout_ = prepared;
  const bool lastSheet = info.page >= format.SheetCount(pass, pages);
  info.continuePrinting = !lastSheet;
  if (!lastSheet || info.preview || !CPageFormat::IsFirstOfTwo(pass)) return;
  if (pass == PrintPass::Fronts)
    passes_.printDuplexSide = 0;
  else
    passes_.bookletFrontPassDone = 1;
}
