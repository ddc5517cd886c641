/*
 * Builds the name line and the body that the preview pane shows for one address record. Body turns
 * a mode into an index of kBuilders and hands that builder a Text, which drops the pieces that do
 * not fit; small helpers share the rules for city, phone, fax and event lines. The record is held
 * by reference and only read, so it must outlive this object. NameLine keeps its result in the
 * object, and Organization calls it too, so a body can rewrite the kept name line.
 */
#include "browser/panes/ABPreviewText.h"

#include <cstring>
#include <iterator>

#include "browser/panes/PreviewMode.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"

namespace {

// The spouse's name as the standard body shows it.
constexpr size_t kSpouseNameLength = 100;

// The two lists run in parallel: one index gives a child's name and the same child's birthday. The
// assert below checks only that the lengths agree, so the order has to be kept by hand.
constexpr int kChildren[] = {kFieldChild1, kFieldChild2, kFieldChild3, kFieldChild4, kFieldChild5, kFieldChild6};
constexpr int kChildBirthdays[] = {kFieldChild1Birthday, kFieldChild2Birthday, kFieldChild3Birthday,
                                   kFieldChild4Birthday, kFieldChild5Birthday, kFieldChild6Birthday};
static_assert(std::size(kChildren) == std::size(kChildBirthdays));

}  // namespace

// A text that takes a piece only when it then stays shorter than its length.
class CABPreviewText::Text {
 public:
  explicit Text(size_t length) : length_(length) {}
  Text& operator<<(const std::string& piece) {
    // The test is strict, so a length of 100 holds at most 99 characters. A piece that is refused
    // does not close the text: a shorter one after it can still go in.
    if (text_.size() + piece.size() < length_) text_ += piece;
    return *this;
  }
  Text& operator<<(const char* piece) { return *this << std::string(piece); }
  bool Empty() const { return text_.empty(); }
  // Moves the text out, so nothing should be added or asked once it has been taken.
  std::string Take() { return std::move(text_); }

 private:
  size_t length_;
  std::string text_;
};

// The order is the mode order: mode 1 is entry 0, mode 6 is entry 5. A new mode needs its entry
// here as well as a higher PreviewMode::kLast, because Body checks a mode against those bounds and
// not against the length of this table.
const CABPreviewText::Builder CABPreviewText::kBuilders[] = {
    &CABPreviewText::Standard, &CABPreviewText::PhoneNumbers, &CABPreviewText::Secondary,
    &CABPreviewText::Events,   &CABPreviewText::Organization, &CABPreviewText::Custom};

CABPreviewText::CABPreviewText(const AddrRec& rec) : rec_(rec) { PreviewMode::Load(); }

bool CABPreviewText::Has(int field) const { return !GetFieldText(&rec_, field).empty(); }

std::string CABPreviewText::Field(int field) const { return std::string(GetFieldText(&rec_, field)); }

const std::string& CABPreviewText::NameLine(int, size_t length) {
  Text text(length);
  const bool lastFirst = theUtility.GetLastFirst();
  const int lead = lastFirst ? kFieldLastName : kFieldFirstName;
  const int follow = lastFirst ? kFieldFirstName : kFieldLastName;
  // The separator stands only between two names, so that a name given
  // alone ends with no comma or blank.
  if (Has(lead)) text << Field(lead);
  if (Has(lead) && Has(follow)) text << (lastFirst ? ", " : " ");
  // Needs no check of its own, since an absent name adds an empty piece.
  text << Field(follow);
  // The organization stands in only while the text is still empty, that is when neither name was
  // given or fitted.
  if (text.Empty()) text << Field(kFieldOrganization);
  nameLine_ = text.Take();
  return nameLine_;
}

std::string CABPreviewText::Body(int mode, int, size_t length) {
  Text text(length);
  // Mode 0 is replaced by the current mode first; a number still outside the range then gets index
  // 0, the standard body. Mode 5 gives 5 - 1 = 4, which is Organization.
  const int chosen = mode == 0 ? PreviewMode::Get() : mode;
  const int index = chosen >= PreviewMode::kFirst && chosen <= PreviewMode::kLast ? chosen - PreviewMode::kFirst : 0;
  (this->*kBuilders[index])(text);
  return text.Take();
}

// The city decides about the whole line: without it, state and zip are not shown either. With all
// three the line reads like "Springfield, IL  62701", with two blanks before the zip.
void CABPreviewText::CityLine(Text& text, int city, int state, int zip) const {
  if (!Has(city)) return;
  text << Field(city);
  if (Has(state)) text << ", " << Field(state);
  if (Has(zip)) text << "  " << Field(zip);
  text << "\n";
}

// The phone may be empty when only an extension is stored; the text is then just the extension,
// such as " x12".
void CABPreviewText::PhoneWithExt(Text& text, int phone, int ext) const {
  text << Field(phone);
  if (Has(ext)) text << " x" << Field(ext);
}

bool CABPreviewText::HasPhone(int phone, int ext) const { return Has(phone) || Has(ext); }

// Phone and fax share one line when both are there, so the phone part ends the line itself only
// when no fax follows. Phone 555-0100 with extension 12 and fax 555-0101 gives "555-0100 x12 (H) -
// 555-0101 (H Fax)".
void CABPreviewText::PhoneAndFaxLines(Text& text, int phone, int ext, int fax, const char* tag,
                                      const char* faxTag) const {
  if (HasPhone(phone, ext)) {
    PhoneWithExt(text, phone, ext);
    text << tag << (Has(fax) ? " - " : "\n");
  }
  if (Has(fax)) text << Field(fax) << faxTag << "\n";
}

void CABPreviewText::Standard(Text& text) {
  if (Has(kFieldSpouseFirstName)) {
    // Starts zeroed, so it reads as an empty string if the formatter writes nothing.
    char spouse[kSpouseNameLength] = {};
    theUtility.FormatPersonName(&rec_, spouse, sizeof spouse, true);
    text << spouse << "\n";
  }
  for (int line : {kFieldAddressLine1, kFieldAddressLine2})
    if (Has(line)) text << Field(line) << "\n";
  CityLine(text, kFieldCity, kFieldState, kFieldZip);
  PhoneAndFaxLines(text, kFieldHomePhone, kFieldHomePhoneExt, kFieldHomeFax, " (H)", " (H Fax)");
  PhoneAndFaxLines(text, kFieldWorkPhone, kFieldWorkPhoneExt, kFieldWorkFax, " (W)", " (W Fax)");
  if (Has(kFieldEmail)) text << Field(kFieldEmail) << " (E-Mail)\n";
}

void CABPreviewText::PhoneNumbers(Text& text) {
  struct Line {
    int phone, ext;
    const char* tag;
  };
  constexpr Line kLines[] = {{kFieldHomePhone, kFieldHomePhoneExt, " (H)\n"},
                             {kFieldSecondPhone, kFieldSecondPhoneExt, " (2nd)\n"},
                             {kFieldWorkPhone, kFieldWorkPhoneExt, " (W)\n"}};
  for (const Line& line : kLines) {
    if (!HasPhone(line.phone, line.ext)) continue;
    PhoneWithExt(text, line.phone, line.ext);
    text << line.tag;
  }
  // The spouse's phone and fax share a line too. The (S) tag needs a phone or an extension, while
  // the line break comes from either branch of the fax test, so the line is closed in both cases.
  if (HasPhone(kFieldSpousePhone, kFieldSpousePhoneExt) || Has(kFieldSpouseFax)) {
    PhoneWithExt(text, kFieldSpousePhone, kFieldSpousePhoneExt);
    if (HasPhone(kFieldSpousePhone, kFieldSpousePhoneExt)) text << " (S)";
    if (Has(kFieldSpouseFax))
      text << " " << Field(kFieldSpouseFax) << " (S Fax)\n";
    else
      text << "\n";
  }
  if (Has(kFieldCellularPhone)) text << Field(kFieldCellularPhone) << " (Cellular)\n";
  if (Has(kFieldPager)) text << Field(kFieldPager) << " (Pager)\n";
  if (Has(kFieldWorkFax)) text << Field(kFieldWorkFax) << " (W Fax)";
  if (Has(kFieldHomeFax)) text << (Has(kFieldWorkFax) ? " - " : "") << Field(kFieldHomeFax) << " (H Fax)\n";
}

void CABPreviewText::Secondary(Text& text) {
  for (int line : {kFieldSecondAddressLine1, kFieldSecondAddressLine2})
    if (Has(line)) text << Field(line) << "\n";
  CityLine(text, kFieldSecondCity, kFieldSecondState, kFieldSecondZip);
  if (HasPhone(kFieldSecondPhone, kFieldSecondPhoneExt)) {
    // Leaves a blank line between the address and the phone, as the address lines have already
    // ended their own.
    text << "\n";
    PhoneWithExt(text, kFieldSecondPhone, kFieldSecondPhoneExt);
    text << " (2nd)\n";
  }
}

// Shows an event when it has a title or a usable date; with both missing nothing is written. A
// which of 1 takes the first event's date, any other value the second's.
void CABPreviewText::EventLine(Text& text, int title, int which, const char* end) const {
  const RecDate& date = which == 1 ? rec_.event1Date : rec_.event2Date;
  std::string dateText;
  // Only a date with all three parts zero counts as not given; a partial one, such as a day and
  // month without a year, still goes to FormatDate. A date it refuses is treated as absent, and
  // whatever it left in the text is cleared.
  if ((date.month != 0 || date.day != 0 || date.year != 0) &&
      !theUtility.FormatDate(dateText, date.day, date.month, date.year))
    dateText.clear();
  if (dateText.empty() && !Has(title)) return;
  text << Field(title) << ":  " << dateText << end;
}

void CABPreviewText::Events(Text& text) {
  struct Day {
    int field;
    const char* caption;
  };
  constexpr Day kDays[] = {{kFieldBirthday, "Birthday: "},
                           {kFieldSpouseBirthday, "Spouse Birthday: "},
                           {kFieldAnniversary, "Anniversary: "}};
  for (const Day& day : kDays)
    if (Has(day.field)) text << day.caption << Field(day.field) << "\n";
  EventLine(text, kFieldEvent1Title, 1, "  ");
  EventLine(text, kFieldEvent2Title, 2, "\n");
  // Counts the children written, not the slots, so that two stand on a line even when a slot is
  // empty. With children 1, 3 and 4 filled, 1 and 3 share a line and 4 starts the next.
  int written = 0;
  for (size_t child = 0; child < std::size(kChildren); ++child) {
    if (!Has(kChildren[child])) continue;
    text << Field(kChildren[child]);
    if (Has(kChildBirthdays[child])) text << ":  " << Field(kChildBirthdays[child]);
    text << (++written % 2 == 1 ? "  " : "\n");
  }
}

void CABPreviewText::Organization(Text& text) {
  text << Field(kFieldJobTitle);
  // An organization that already serves as the name line, as for a record without a person's name,
  // is not repeated here. The comparison builds the name line afresh at the pane's own length.
  if (Has(kFieldOrganization) && Field(kFieldOrganization) != NameLine(0, kNameLength))
    text << (Has(kFieldJobTitle) ? " - " : "") << Field(kFieldOrganization);
  text << "\n";
  for (int line : {kFieldAddressLine1, kFieldAddressLine2})
    if (Has(line)) text << Field(line) << "\n";
  CityLine(text, kFieldCity, kFieldState, kFieldZip);
  PhoneAndFaxLines(text, kFieldWorkPhone, kFieldWorkPhoneExt, kFieldWorkFax, " (W)", " (W Fax)");
  if (Has(kFieldEmail)) text << Field(kFieldEmail) << " (E-Mail)\n";
  if (Has(kFieldHomePage)) text << Field(kFieldHomePage) << " (Home Page)\n";
}

void CABPreviewText::Custom(Text& text) {
  struct Phone {
    int phone, ext;
    const char* label;
  };
  const Phone phones[] = {{kFieldCustomPhone1, kFieldCustomPhone1Ext, rec_.customPhone1Label},
                          {kFieldCustomPhone2, kFieldCustomPhone2Ext, rec_.customPhone2Label}};
  for (const Phone& phone : phones) {
    if (!HasPhone(phone.phone, phone.ext)) continue;
    PhoneWithExt(text, phone.phone, phone.ext);
    // The size of the first label bounds the reading of both, so the second label's array must not
    // be made smaller than the first's. Within that bound a label needs no closing null.
    text << " (" << std::string(phone.label, strnlen(phone.label, sizeof rec_.customPhone1Label)) << ")\n";
  }
  text << "\n";
  for (int field : {kFieldCustomField1, kFieldCustomField2, kFieldCustomField3})
    if (Has(field)) text << Field(field) << "\n";
}
