#pragma once

#include "browser/print/PagePreview.h"

// The print preview of the program's printouts. Its Print goes through the
// print system's dialog, whose file printer writes the file the user names:
// that file is the user's alone (0600), as every file the program writes is,
// whatever the umask and also when it replaces an older file of wider
// permissions.
class CPrivatePrintPreview : public CPagePreview {
 public:
  using CPagePreview::CPagePreview;

  bool Print(bool interactive) override;
};
