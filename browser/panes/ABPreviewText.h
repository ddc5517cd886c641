#pragma once

#include <string>

struct AddrRec;

// The text the preview pane shows for one address: a name line and a body
// whose lines depend on the preview mode. Every piece goes into the text
// only when the text then stays shorter than its length; a piece that does
// not fit is left out whole.
class CABPreviewText {
 public:
  // The preview pane builds its name line in 100 characters and its body
  // in 1,000, with a line limit of 8.
  static constexpr size_t kNameLength = 100;
  static constexpr size_t kBodyLength = 1000;
  static constexpr int kPaneLineLimit = 8;

  // The record must have its extension; the preview mode is loaded from
  // the profile when it has not been yet.
  explicit CABPreviewText(const AddrRec& rec);

  // The name line (mode 0: the current mode; every mode builds the same
  // line), also kept in the object.
  const std::string& NameLine(int mode, size_t length);
  // The body of the mode (0: the current mode). The line limit never cuts
  // a body as the pane uses it.
  std::string Body(int mode, int lineLimit, size_t length);

 private:
  class Text;
  using Builder = void (CABPreviewText::*)(Text&);
  // The body builders, by mode (1-6).
  static const Builder kBuilders[];

  void Standard(Text& text);
  void PhoneNumbers(Text& text);
  void Secondary(Text& text);
  void Events(Text& text);
  void Organization(Text& text);
  void Custom(Text& text);

  void CityLine(Text& text, int city, int state, int zip) const;
  void PhoneWithExt(Text& text, int phone, int ext) const;
  bool HasPhone(int phone, int ext) const;
  // The work (or home) phone line and its fax line of the standard body.
  void PhoneAndFaxLines(Text& text, int phone, int ext, int fax, const char* tag, const char* faxTag) const;
  void EventLine(Text& text, int title, int which, const char* end) const;
  bool Has(int field) const;
  std::string Field(int field) const;

  const AddrRec& rec_;
  std::string nameLine_;
};
