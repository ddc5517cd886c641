/*
 * Builds the D-Bus description of the interface and looks methods up by id. The XML is put
 * together from the kMethods table, then from hand-written entries for the methods beside it,
 * which have no id and which ById cannot find. Names go into the XML unescaped, so they must hold
 * no quote or angle bracket.
 */
#include "reminder/ReminderMethods.h"

#include <string>

namespace ReminderMethods {

namespace {

std::string Argument(Type type, const char* name, const char* direction) {
  if (type == Type::None) return {};
  return std::string("<arg type='") + Signature(type) + "' name='" + name + "' direction='" + direction + "'/>";
}

std::string BuildIntrospection() {
  std::string xml = std::string("<node><interface name='") + kInterface + "'>";
  for (const Method& method : kMethods)
    xml += std::string("<method name='") + method.name + "'>" + Argument(method.parameter, "value", "in") +
           Argument(method.result, "result", "out") + "</method>";
  xml += std::string("<method name='") + kBookEventsMethod +
         "'><arg type='s' name='book' direction='in'/><arg type='i' name='record' direction='in'/><arg type='" +
         kBookEventList + "' name='events' direction='out'/></method>";
  xml += std::string("<method name='") + kStoreFieldsMethod + "'>";
  // These are the 13 fields of kStoreFieldsArguments in order; a change to one needs the same
  // change to the other.
  for (const char* field : {"i", "s", "s", "s", "i", "i", "i", "i", "i", "i", "i", "i", "i"})
    xml += std::string("<arg type='") + field + "' direction='in'/>";
  xml += "<arg type='i' name='key' direction='out'/></method>";
  xml += std::string("<method name='") + kChangeEventsMethod +
         "'><arg type='ai' name='deleted' direction='in'/><arg type='" + kStoredEvents +
         "' name='stored' direction='in'/><arg type='b' name='taken' direction='out'/>"
         "<arg type='ai' name='keys' direction='out'/></method>";
  xml += std::string("<method name='") + kGiveBackMethod + "'><arg type='" + kGivenEvents +
         "' name='given' direction='in'/><arg type='b' name='taken' direction='out'/></method>";
  for (const char* batch : {kBeginBatchMethod, kEndBatchMethod})
    xml += std::string("<method name='") + batch + "'><arg type='b' name='result' direction='out'/></method>";
  return xml + "</interface></node>";
}

}  // namespace

const Method* ById(int id) {
  // The index relies on kMethods being sorted by id without gaps: id 3 reads kMethods[2], while 0
  // and 41 give null.
  return id >= 1 && static_cast<std::size_t>(id) <= kMethodCount ? &kMethods[id - 1] : nullptr;
}

const char* Signature(Type type) {
  switch (type) {
    case Type::I2:
      return "n";
    case Type::I4:
      return "i";
    case Type::Bool:
      return "b";
    case Type::Variant:
      return "av";
    case Type::None:
      break;
  }
  return "";
}

const char* Introspection() {
  // Built on the first call and kept, so the returned pointer stays valid for later use and the
  // caller must not free it.
  static const std::string xml = BuildIntrospection();
  return xml.c_str();
}

}  // namespace ReminderMethods
