/*
 * Fixes the sequence of exchange columns in one table and looks up a field's heading and stored
 * width. The place of an id in the table also selects its heading string. Inserting or moving an
 * id therefore shifts headings, stored include flags and column maps together.
 */
#include "exchange/io/ExchangeFieldOrder.h"

#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "resources/StringIds.h"

namespace {

constexpr ExchangeOrder MakeOrder() {
  // Must list exactly kExchangeFieldCount ids: with one fewer the last place would quietly become
  // 0, and one more would not compile.
  const int16_t used[kExchangeFieldCount] = {
      kFieldFirstName, kFieldMiddleInitial, kFieldLastName, kFieldTitle, kFieldJobTitle, kFieldOrganization,
      kFieldAddressLine1, kFieldAddressLine2, kFieldCity, kFieldState, kFieldZip, kFieldCountry, kFieldWorkPhone,
      kFieldWorkPhoneExt, kFieldHomePhone, kFieldHomePhoneExt, kFieldWorkFax, kFieldHomeFax, kFieldCustomField1,
      kFieldCustomField2, kFieldCustomField3, kFieldNote, kFieldSecondAddressLine1, kFieldSecondAddressLine2,
      kFieldSecondCity, kFieldSecondState, kFieldSecondZip, kFieldSecondCountry, kFieldSecondPhone,
      kFieldSecondPhoneExt, kFieldCustomPhone1, kFieldCustomPhone1Ext, kFieldCustomPhone2, kFieldCustomPhone2Ext,
      kFieldEmail, kFieldEmail2, kFieldPager, kFieldCellularPhone, kFieldHomePage, kFieldSpouseTitle,
      kFieldSpouseFirstName, kFieldSpouseMiddleInitial, kFieldSpouseLastName, kFieldSpousePhone,
      kFieldSpousePhoneExt, kFieldChild1, kFieldChild2, kFieldChild3, kFieldChild4, kFieldChild5, kFieldChild6,
      kFieldBirthday, kFieldSpouseBirthday, kFieldAnniversary, kFieldEvent1Title, kFieldEvent2Title,
      kFieldEvent1Date, kFieldEvent2Date, kFieldSpouseOrganization, kFieldSpouseJobTitle, kFieldSpouseFax,
      kFieldChild1Birthday, kFieldChild2Birthday, kFieldChild3Birthday, kFieldChild4Birthday,
      kFieldChild5Birthday, kFieldChild6Birthday, kFieldLastModified};
  ExchangeOrder order{};
  for (int k = 0; k < kExchangeOrderSize; ++k) order[k] = k < kExchangeFieldCount ? used[k] : -1;
  return order;
}

}  // namespace

const ExchangeOrder ImportFieldOrder = MakeOrder();

// The heading strings need consecutive ids in table order: kFieldLastName is at place 2, so its
// text is kStrFirstExportHeading + 2. The search ends before the filler places, so -1 finds
// nothing, and heading is then left untouched.
bool ExchangeHeading(int fieldId, std::string& heading) {
  for (int k = 0; k < kExchangeFieldCount; ++k)
    if (ImportFieldOrder[k] == fieldId) return theUtility.LoadText(kStrFirstExportHeading + k, heading);
  return false;
}

int ExchangeFieldWidth(int fieldId) {
  const FieldPlace& place = GetFieldPlace(fieldId);
  // Fields kept in any other store report 0, whatever width their place holds.
  const bool text = place.store == FieldStore::Main || place.store == FieldStore::Ext || place.store == FieldStore::Note;
  return text ? place.width : 0;
}
