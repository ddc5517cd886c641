/*
 * Remembers the value last shown and the text it formats to, so that display rounding does not
 * leak into stored values.
 */
#include "printcustom/ui/MeasureField.h"

#include "entry/controls/CCMeasureEdit.h"

bool CMeasureField::IsCount() const { return edit_->GetFormat().GetUnit() == MeasureFormat::Unit::kCount; }

void CMeasureField::Show(double value) {
  const bool count = IsCount();
  edit_->SetValueInUnits(value, count ? CCMeasureEdit::kAsShown : CCMeasureEdit::kFromInches);
  const MeasureFormat& format = edit_->GetFormat();
  given_ = value;
  givenText_ = format.Format(count ? format.Round(value) : format.FromInches(value));
}

double CMeasureField::Take() {
  const double held = edit_->GetValueInUnits(IsCount() ? CCMeasureEdit::kAsShown : CCMeasureEdit::kToInches);
  // Text equal to givenText_ counts as untouched: 1.333 shown as 1.33 comes back as 1.333, while a
  // retyped 1.34 returns what the edit holds.
  return !givenText_.empty() && edit_->GetValue().utf8_string() == givenText_ ? given_ : held;
}
