#include "comms/reminders/CardExchangeFile.h"

#include "platform/durable/DurableFile.h"

namespace {

// The fixed start of the file; the lengths and texts after the recipient
// follow at offsets that depend on the texts before them.
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kCommandOffset = 0;          // u32 command
constexpr std::size_t kRecipientLengthOffset = 4;  // u32 L1, length of the recipient text
constexpr std::size_t kRecipientOffset = 8;        // L1 bytes of recipient text
// then u32 L2 and L2 bytes of merge-file path, u32 L3 and L3 bytes of event text
static_assert(kRecipientLengthOffset == kCommandOffset + kWordSize);
static_assert(kRecipientOffset == kRecipientLengthOffset + kWordSize);

void PutWord(std::string& out, std::uint32_t value) {
  for (std::size_t byte = 0; byte < kWordSize; ++byte) out += static_cast<char>((value >> (8 * byte)) & 0xFF);
}

void PutText(std::string& out, const std::string& text) {
  PutWord(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

}  // namespace

std::string CCardExchangeFile::Bytes(Command command, const Card& card) {
  std::string out;
  PutWord(out, command);
  if (command != kMakeCard) return out;
  PutText(out, card.recipient);
  PutText(out, card.mergePath);
  PutText(out, card.eventText);
  return out;
}

bool CCardExchangeFile::Write(const std::string& path, Command command, const Card& card) {
  CDurableFile file(path);
  return file.Create() && file.Write(Bytes(command, card)) && file.Commit();
}
