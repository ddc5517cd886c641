#pragma once

// A window that names its help context itself, where its template id does
// not give it (a dialog that shares the help of the dialog it is opened
// from): F1 in it, or in any window inside it, opens that context.
class HelpContextSource {
 public:
  virtual ~HelpContextSource() = default;
  virtual int GetHelpContext() const = 0;
};
