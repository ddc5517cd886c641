// The modem's side: its replies read as lines, the commands that may be
// sent, and which serial devices count as lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comms/phone/ModemLines.h"
#include "comms/phone/ModemPort.h"
#include "comms/phone/ModemReplyReader.h"
#include "comms/phone/ModemSettings.h"
#include "platform/Profile.h"
#include "tests/comms/PtyModem.h"
#include "tests/support/TempHome.h"

namespace {

// The tests go from plain strings to a played modem: the reply reader is fed text, the settings
// are stored and loaded, and the port and the search for lines talk to a PtyModem. Its replies
// wait in the terminal until they are read, so a test can write one before the command that it
// answers. Lines gives all its pieces to one reader, so a line begun in one piece can end in the
// next.
std::vector<std::string> Lines(const std::vector<std::string>& pieces) {
  ModemReplyReader reader;
  std::vector<std::string> lines;
  for (const std::string& piece : pieces) reader.Take(piece.data(), piece.size(), lines);
  return lines;
}

TEST(ModemReplyReaderTest, SplitsTheRepliesIntoLines) {
  using Lines_ = std::vector<std::string>;
  // Either "\r" or "\n" ends a line and empty lines are dropped, so "\r\r\n" gives no extra ones.
  // In the third case the last "OK" has no line end yet and is not given.
  EXPECT_EQ(Lines({"ATZ\r\r\nOK\r\n"}), (Lines_{"ATZ", "OK"}));
  EXPECT_EQ(Lines({"O", "K\r", "\nBU", "SY\n"}), (Lines_{"OK", "BUSY"}));
  EXPECT_EQ(Lines({"  NO CARRIER  \r\n", "\r\n\r\n", "OK"}), (Lines_{"NO CARRIER"}));
  // The length is passed because the text holds a zero byte, at which it would otherwise stop. The
  // control bytes and 0xff vanish and "OK" is left.
  EXPECT_EQ(Lines({std::string("O\0K\x07\xff\r", 6)}), (Lines_{"OK"}));
  // A line longer than the longest is dropped whole, however it comes.
  const std::string longLine(ModemReplyReader::kLongestLine + 1, 'A');
  EXPECT_EQ(Lines({longLine + "\r\nOK\r\n"}), (Lines_{"OK"}));
  // The first "ERROR" is still part of the line that is too long and goes with it; only the
  // second, on its own line, is given.
  EXPECT_EQ(Lines({longLine.substr(0, 50), longLine.substr(50) + "ERROR\r\nERROR\r"}), (Lines_{"ERROR"}));
  EXPECT_EQ(Lines({std::string(ModemReplyReader::kLongestLine, 'B') + "\n"}),
            (Lines_{std::string(ModemReplyReader::kLongestLine, 'B')}));
}

TEST(ModemReplyReaderTest, KnowsTheResultCodes) {
  EXPECT_EQ(ModemReplyReader::ResultOf("OK"), ModemResult::kOk);
  EXPECT_EQ(ModemReplyReader::ResultOf("BUSY"), ModemResult::kBusy);
  EXPECT_EQ(ModemReplyReader::ResultOf("NO DIALTONE"), ModemResult::kNoDialtone);
  EXPECT_EQ(ModemReplyReader::ResultOf("NO DIAL TONE"), ModemResult::kNoDialtone);
  EXPECT_EQ(ModemReplyReader::ResultOf("NO CARRIER"), ModemResult::kNoCarrier);
  EXPECT_EQ(ModemReplyReader::ResultOf("NO ANSWER"), ModemResult::kNoAnswer);
  EXPECT_EQ(ModemReplyReader::ResultOf("ERROR"), ModemResult::kError);
  // A result code has to match whole and in capitals; an echo or "RING" is a line but no result.
  for (const char* other : {"ATZ", "RING", "CONNECT", "ok", "OK OK"})
    EXPECT_FALSE(ModemReplyReader::ResultOf(other).has_value()) << other;
}

TEST(ModemSettingsTest, OnlySingleCommandsAreSent) {
  for (const char* command : {"ATZ", "at&f", "AT&F E0 V1", "AT"}) EXPECT_TRUE(ModemSettings::IsCommand(command));
  // A line end inside the text would start a second command, here one that dials. The last entry
  // is one character over kLongestCommand, and the check after the loop shows that exactly that
  // length is taken.
  for (const std::string& command : std::vector<std::string>{"", "A", "Z", "ATZ\rATD911", "ATZ\n", "+++", "ATZ\x1b",
                                    "AT" + std::string(ModemSettings::kLongestCommand - 1, 'Z')})
    EXPECT_FALSE(ModemSettings::IsCommand(command)) << command;
  EXPECT_TRUE(ModemSettings::IsCommand("AT" + std::string(ModemSettings::kLongestCommand - 2, 'Z')));
}

TEST(ModemSettingsTest, AStoredInitialisationThatIsNoCommandGivesTheDefault) {
  TempHome home;
  // Written straight into the profile, past ModemSettings, so that Load meets a text that is no
  // command.
  Profile::Get().WriteString(ModemSettings::kSection, ModemSettings::kInitKey, "ATZ\rATD911");
  EXPECT_EQ(ModemSettings::Load().initString, "ATZ");
  ModemSettings settings;
  settings.device = "/dev/ttyUSB0";
  settings.initString = "AT&F";
  ASSERT_TRUE(settings.Save());
  EXPECT_EQ(ModemSettings::Load().device, "/dev/ttyUSB0");
  EXPECT_EQ(ModemSettings::Load().initString, "AT&F");
}

TEST(ModemPortTest, SendsOneCommandLineAndReadsTheReplies) {
  PtyModem modem;
  ModemPort port;
  ASSERT_TRUE(port.Open(modem.Path()));
  EXPECT_TRUE(port.Send("ATZ"));
  EXPECT_FALSE(port.Send("ATZ\rATD911"));
  EXPECT_FALSE(port.Send("+++"));
  // Exactly one command with its "\r" has arrived, so the two refused ones wrote nothing at all.
  EXPECT_EQ(modem.Sent(), "ATZ\r");
  // Only the digits of the number are kept. The closing ";" brings a modem back to taking commands
  // after it has dialled.
  EXPECT_EQ(ModemPort::DialCommand("(612) 555-0123"), "ATDT6125550123;");
  modem.Reply("ATZ");
  modem.Reply("OK");
  std::vector<std::string> lines;
  // The echo is no result, so the wait goes on to "OK"; both lines are collected.
  EXPECT_EQ(port.WaitResult(1000, &lines), ModemResult::kOk);
  EXPECT_EQ(lines, (std::vector<std::string>{"ATZ", "OK"}));
  port.Close();
  EXPECT_FALSE(port.Send("ATZ"));
}

TEST(ModemPortTest, OnlyTerminalsOpen) {
  TempHome home;
  // The file holds a good reply, so it is refused for being no terminal and not for what it says.
  std::ofstream(home.Path("plain")) << "OK\r\n";
  ModemPort port;
  EXPECT_FALSE(port.Open(home.Path("plain")));
  EXPECT_FALSE(port.Open(home.Path("missing")));
}

TEST(ModemLinesTest, AModemThatAnswersIsALine) {
  PtyModem modem;
  modem.Reply("OK");
  // PtyModem holds its own end of the device open, so the terminal outlives each try. The first
  // try uses up the one "OK", which leaves the next without a reply; a reply of "ERROR" does not
  // count as a line.
  EXPECT_TRUE(ModemLines::Answers(modem.Path()));
  EXPECT_EQ(modem.Sent(), "AT\r");
  EXPECT_FALSE(ModemLines::Answers(modem.Path()));  // silent now
  modem.Reply("ERROR");
  EXPECT_FALSE(ModemLines::Answers(modem.Path()));
}

TEST(ModemLinesTest, TheDeviceOfModemSetupIsTheOnlyOneTried) {
  PtyModem modem;
  ModemSettings settings;
  settings.device = modem.Path();
  EXPECT_EQ(ModemLines::Candidates(settings), std::vector<std::string>{modem.Path()});
  modem.Reply("OK");
  EXPECT_EQ(ModemLines::FindFirst(settings), modem.Path());
  // With a device set that does not exist, the answer is empty.
  settings.device = "/nonexistent/modem";
  EXPECT_EQ(ModemLines::FindFirst(settings), "");
}

// Devices with hardware behind them count; a built-in port without a chip
// (type 0) and virtual terminals do not.
TEST(ModemLinesTest, SerialDevicesAreTheTtyClassEntriesWithHardware) {
  TempHome home;
  namespace fs = std::filesystem;
  const fs::path root = home.Path("tty");
  // tty0 gets no "device" folder below and so has no hardware. ttyUSB0 and ttyACM0 have no "type"
  // file, which does not rule them out; only the 0 of ttyS1 does.
  for (const char* name : {"tty0", "ttyS0", "ttyS1", "ttyUSB0", "ttyACM0"}) fs::create_directories(root / name);
  for (const char* name : {"ttyS0", "ttyS1", "ttyUSB0", "ttyACM0"}) fs::create_directories(root / name / "device");
  std::ofstream(root / "ttyS0" / "type") << "4\n";
  std::ofstream(root / "ttyS1" / "type") << "0\n";
  EXPECT_EQ(ModemLines::SerialDevices(root.string()),
            (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0"}));
  // A missing class folder gives an empty list.
  EXPECT_TRUE(ModemLines::SerialDevices(home.Path("none")).empty());
}

}  // namespace
