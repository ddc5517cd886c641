#pragma once

// The page set-up of the program's prints on their way to the print
// system. The print framework keeps a custom paper in whole millimetres and
// hands that to GTK when a print starts, so that continuous label stock
// 15/16 inch long would print on pages 24 mm long and drift a label every
// few dozen: the exact size rides along in the print data's private bytes.
// And the framework's page set-up has the paper's default margins, which
// for letter are unequal, so that a landscape drawing would land off by
// their difference. As the framework's print dialog begins (shown or not),
// a modal-dialog hook connects to its print operation, and when the
// framework gives the operation its page set-up, the set-up gets no margins
// and, for an exact size, the set-up and the print settings a custom paper
// of exactly that size in points, before the print system fixes the job's
// paper (the print queue's "Custom.WxH" media, and the size of every page).

#include <optional>

class wxPrintData;

class ProgramPrinterPaper {
 public:
  // A paper's width across and length down, in points.
  struct Size {
    double width = 0;
    double length = 0;
  };

  // Makes sure the hook is in place; before any print.
  static void Prepare();
  // Attaches the exact size to the print data (copies keep it).
  static void Attach(wxPrintData& data, Size size);
  // The exact size attached to the print data; none without one.
  static std::optional<Size> Attached(const wxPrintData& data);
};
