#pragma once

#include <string>

class CCMeasureEdit;

// A measurement edit of a customise page with the value it was given. The
// edit shows a length rounded (hundredths of an inch, whole millimetres) and
// reads its text back; a value the user leaves as it was shown is taken
// back exactly as given, so that opening and saving a page changes no
// stored value. Lengths pass in inches, counts as plain numbers.
class CMeasureField {
 public:
  explicit CMeasureField(CCMeasureEdit* edit) : edit_(edit) {}

  // Shows the value; a value outside the edit's limits leaves the edit as it
  // was.
  void Show(double value);
  // The value given to Show while the edit still shows it; else the value the
  // edit holds.
  double Take();

  CCMeasureEdit* Edit() const { return edit_; }

 private:
  bool IsCount() const;

  CCMeasureEdit* edit_;
  double given_ = 0;
  std::string givenText_;  // the text the given value shows as; empty before Show
};
