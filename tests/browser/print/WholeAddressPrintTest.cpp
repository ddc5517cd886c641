// Every address whole on paper through the program's own print path: the
// view's Print, the print framework's printer context and a print server of
// the test's own, whose held queue keeps the PDF the print system made. A
// book of hard addresses (names of 44 characters, organisations of 79,
// accents, streets of two and three lines, foreign postal codes, ZIP+4
// codes) goes onto 5160 labels with and without bar codes (and with a
// limit of lines per label), 5163 labels, #10, Monarch and Personal
// envelopes, and return addresses of 40-character lines, and of more lines
// than a label's line limit or its height, onto 5267 return labels: every
// word lies inside its label or envelope, every address's name and city
// line are printed (or the address is named in the one warning), a label
// without a code is centred on its own lines, no word prints in type
// smaller than 6 points, every POSTNET code read back off the page lies in
// its label and decodes to its address's ZIP, and the sheets carry every
// word where the same job drawn onto a PDF file at the printer's
// resolution has it, as the printing tests draw. On the held queue and on a
// laser printer's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>

#include "browser/print/ProgramPrinter.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/store/ABAddressDatabase.h"
#include "platform/ProgramFolders.h"
#include "printdefs/ABReportKinds.h"
#include "tests/browser/print/FinishedWizard.h"
#include "tests/browser/print/ReportPrintFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/print/GreyRaster.h"
#include "tests/support/print/PdfText.h"
#include "tests/support/print/PostnetScan.h"

namespace {

constexpr int kCodeScanDpi = 600;
constexpr int kEnvelopeScanDpi = 300;
// A laser printer's description as the print system ships it (cups-filters).
constexpr char kLaserPrinter[] = "/usr/share/ppd/cupsfilters/HP-Color_LaserJet_CM3530_MFP-PDF.ppd";
// How far a word may lie from its place on the PDF file drawn the same way.
constexpr double kSamePlacePoints = 0.05;
// The smallest type a word may print in: 6 points, less the hundredth that
// the PDF's figures and ghostscript's reading of them round off.
constexpr double kFloorPoints = 5.99;
// How far a centred block's room on one side may differ from the other's:
// the words' boxes follow their font's ascent and descent, the block its
// line height, and the centring rounds to hundredths of an inch.
constexpr double kCentredPoints = 2.5;
constexpr char k5160[] = "Avery 5160 Address Labels";
constexpr char k5267[] = "Avery 5267 Return Address Labels";
constexpr char k10[] = "Envelope #10, 4 1/8 x 9 1/2 in.";
constexpr int kReturnLabelsOnASheet = 80;

// An address of the book, its texts in Windows-1252.
struct Address {
  std::string first, last, organisation, street, street2, city, state, zip, country;
};

// The hard ones first, then ordinary ones to fill a second sheet.
std::vector<Address> HardBook() {
  std::vector<Address> book = {
      // A name of 44 characters, an organisation of 79.
      {"Maximiliano-Alejandro", "Fern\xE1ndez-Villase\xF1ores",
       "Consolidated Intercontinental Shipping & Warehousing Cooperative of \xD6sterg\xF6tland",
       "12345 North Wilshire Boulevard Suite 1200", "Building C, Loading Dock 7", "Los Angeles", "CA", "90017-2345",
       ""},
      // The organisation, a street of three lines and a second line.
      {"Wolfgang Amadeus", "Schwarzenegger", "International Organization for Standardization",
       "2701 Pennsylvania Ave NW\r\nApartment 1207\r\nAttn: Receiving", "Suite 400 Rear Entrance", "Washington", "DC",
       "20037-1234", ""},
      {"Jos\xE9 Mar\xED" "a", "N\xFA\xF1" "ez de Balboa", "Compa\xF1\xED" "a Espa\xF1ola de Se\xF1" "alizaci\xF3n",
       "Calle de Alcal\xE1 123\r\nEscalera B", "", "Madrid", "", "28009", "Spain"},
      {"J\xFCrgen", "M\xFCller-L\xFC" "denscheidt", "", "K\xF6nigsallee 92a\r\nHinterhaus\r\n3. OG", "",
       "D\xFCsseldorf", "", "40212", "Germany"},
      {"Anne-Sophie \xC9l\xE9onore", "Ch\xE2teau-Bri\xE2nd", "", "48 Rue du Faubourg Saint-Honor\xE9", "",
       "Montr\xE9" "al", "QC", "H3B 2Y5", "Canada"},
      {"Si\xF4" "bh\xE1n", "\xD3 S\xFAilleabh\xE1in", "", "Flat 3, 22 Merrion Square", "", "Dublin 2", "", "D02 XY45",
       "Ireland"},
      {"Bartholomew", "Featherstonehaugh-Cholmondeley", "", "77 Sunset Strip", "", "Beverly Hills", "CA",
       "90210-1234", ""},
      {"Luc\xED" "a", "Dom\xEDnguez", "", "3500 Deer Creek Road\r\nBuilding 2", "Mail Stop 45", "Palo Alto", "CA",
       "94304-1317", ""},
      {"Akira", "Kurosawa", "", "1-2-3 Shibuya", "", "Tokyo", "", "150-0002", "Japan"},
      {"Zo\xEB", "Bront\xEB", "", "PO Box 7", "", "Haworth", "", "BD22 8DR", "United Kingdom"},
      {"Mary", "Jones", "", "1234 Elm Street", "", "Chicago", "IL", "60614-5678", ""},
      {"Robert", "Brown", "", "5 Main St", "", "Anytown", "NY", "12345", ""},
      // A foreign postal code of five digits, and a ZIP typed with its
      // dash but not its last four digits.
      {"Rosa", "Guadalupe", "", "Avenida Insurgentes Sur 1602", "", "Ciudad de M\xE9xico", "CDMX", "06600", "Mexico"},
      {"Nora", "Dashwood", "", "1200 Farnam Street", "", "Omaha", "NE", "68102-", ""},
  };
  const char* const cities[][3] = {{"Springfield", "IL", "62701"}, {"Portland", "OR", "97201-1234"},
                                   {"Austin", "TX", "73301"}};
  for (int n = 0; book.size() < 40; ++n) {
    const auto* town = cities[n % 3];
    // The United States as its addresses spell it.
    const char* const countries[] = {"", "USA", "U.S.A.", "united states of america", "United States", "us"};
    book.push_back({"Ann", "Plain" + std::to_string(n), "", std::to_string(10 + 37 * n) + " Oak Ave", "", town[0],
                    town[1], town[2], countries[n % std::size(countries)]});
  }
  return book;
}

void RequireStep(bool done, const char* step) {
  if (!done) throw std::runtime_error(std::string("hard book: ") + step + " failed");
}

void MakeBook(const std::string& path, const std::vector<Address>& book) {
  CABAddressDatabase db;
  RequireStep(db.StartSession(true), "starting the session");
  RequireStep(db.CreateFile(path), "creating the book");
  RequireStep(db.WriteCardLists(), "writing the card lists");
  RequireStep(db.BeginBatch(), "beginning the batch");
  for (const Address& a : book) {
    RequireStep(db.BlankRecord(), "blanking a record");
    db.SetField(kFieldFirstName, a.first.c_str());
    db.SetField(kFieldLastName, a.last.c_str());
    db.SetField(kFieldOrganization, a.organisation.c_str());
    db.SetField(kFieldAddressLine1, a.street.c_str());
    db.SetField(kFieldAddressLine2, a.street2.c_str());
    db.SetField(kFieldCity, a.city.c_str());
    db.SetField(kFieldState, a.state.c_str());
    db.SetField(kFieldZip, a.zip.c_str());
    db.SetField(kFieldCountry, a.country.c_str());
    RequireStep(db.AddRecord(), "adding an address");
  }
  RequireStep(db.CommitBatch(), "committing the batch");
  RequireStep(db.CloseFile(), "closing the book");
}

// The words of a Windows-1252 text as poppler gives them (UTF-8).
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(Cp1252::ToUtf8(text));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The words of a Windows-1252 text as printed, in capitals when asked.
std::vector<std::string> PrintedWords(std::string text, bool capitals) {
  if (capitals)
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(ToUpper1252(static_cast<unsigned char>(c))); });
  return Words(text);
}

std::string WithoutCommas(std::string word) {
  word.erase(std::remove(word.begin(), word.end(), ','), word.end());
  return word;
}

bool IsUsZip(const std::string& zip) {
  const auto digits = [&](size_t from, size_t count) {
    return std::all_of(zip.begin() + static_cast<long>(from), zip.begin() + static_cast<long>(from + count),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  };
  return (zip.size() == 5 && digits(0, 5)) || (zip.size() == 10 && digits(0, 5) && zip[5] == '-' && digits(6, 4));
}

// A United States address, by the spellings of the book's countries.
bool IsUsAddress(const Address& a) {
  for (const char* us : {"", "USA", "U.S.A.", "united states of america", "United States", "us"})
    if (a.country == us) return true;
  return false;
}

// What the address's POSTNET code reads: its ZIP's digits, and with a ZIP+4
// the last two digits of a leading street number when the code has the room.
std::string CodeDigits(const Address& a, bool deliveryPoint) {
  std::string digits;
  for (char c : a.zip)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  size_t run = 0;
  while (run < a.street.size() && std::isdigit(static_cast<unsigned char>(a.street[run]))) ++run;
  if (deliveryPoint && digits.size() == 9 && run >= 2 && run < a.street.size() && a.street[run] == ' ')
    digits += a.street.substr(run - 2, 2);
  return digits;
}

// A box on paper, points from the top-left corner of the page.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(const PdfText::Word& w) const {
    return w.xMin >= left && w.xMax <= right && w.yMin >= top && w.yMax <= bottom;
  }
  Box Around(const PdfText::Word& w) const {
    return {std::min(left, w.xMin), std::min(top, w.yMin), std::max(right, w.xMax), std::max(bottom, w.yMax)};
  }
  double Overhang(const PdfText::Word& w) const {
    return std::max({0.0, left - w.xMin, w.xMax - right, top - w.yMin, w.yMax - bottom});
  }
};

// Where the labels of a sheet lie: its margins, label size and pitches.
struct Sheet {
  double left = 0, top = 0, width = 0, height = 0, across = 0, down = 0;
  int columns = 0, rows = 0;
  int position = -1;  // the definition's index

  static Sheet Named(const std::string& name) {
    CABLabelClass def;
    std::string key;
    for (int position = 0; def.GetKeyAt(position, key); ++position) {
      if (!def.Get(key) || def.GetName() != name) continue;
      float top = 0, bottom = 0, left = 0, right = 0;
      def.GetMargins(top, bottom, left, right);
      return {left * kPointsPerInch, top * kPointsPerInch, def.GetLabelWidth() * kPointsPerInch,
              def.GetLabelHeight() * kPointsPerInch, def.GetHorizontalPitch() * kPointsPerInch,
              def.GetVerticalPitch() * kPointsPerInch, def.GetColumns(), def.GetRows(), position};
    }
    ADD_FAILURE() << "no stock labels " << name;
    return {};
  }

  // The label under the middle of a box: its page, row and column, and
  // where it lies.
  struct Cell {
    int page = 0, row = -1, column = -1;
    Box box;
    bool operator<(const Cell& o) const {
      return std::tie(page, row, column) < std::tie(o.page, o.row, o.column);
    }
  };
  Cell CellOf(int page, double x, double y) const {
    Cell cell{page, static_cast<int>((y - top) / down), static_cast<int>((x - left) / across), {}};
    cell.box = {left + cell.column * across, top + cell.row * down, left + cell.column * across + width,
                top + cell.row * down + height};
    return cell;
  }
  Cell CellOf(const PdfText::Word& w) const { return CellOf(w.page, (w.xMin + w.xMax) / 2, (w.yMin + w.yMax) / 2); }
};

// The words of the printed pages, turned back upright when the pages carry
// the drawing turned (text running up the page).
std::vector<PdfText::Word> UprightWords(const PdfText& pdf, bool turned) {
  std::vector<PdfText::Word> words = pdf.Words();
  if (!turned) return words;
  const double height = pdf.PageHeight();
  for (PdfText::Word& w : words) w = {w.page, height - w.yMax, w.xMin, height - w.yMin, w.xMax, w.text};
  return words;
}

enum class Printout { Labels, ReturnLabels, Envelopes };

struct Case {
  const char* what;
  Printout printout;
  bool barCode;
  std::string returnText;  // the return address, Windows-1252
  bool capitalize;
  bool picture;  // the return address's picture (the shipped one) beside it
  // A return label: every line prints on every label; the picture gives
  // way to the text.
  bool wholeAlways = false;
  bool pictureGivesWay = false;
  int lineLimit = 0;  // the job's lines per label (0: none)
  // The label stock, or the envelope's paper; null: 5160 labels, 5267
  // return labels, #10 envelopes.
  const char* stock = nullptr;

  std::string Stock() const {
    if (stock) return stock;
    if (printout == Printout::Envelopes) return k10;
    return printout == Printout::Labels ? k5160 : k5267;
  }
};

constexpr char kLabelOverflow[] = "exceeds label size";
constexpr char kPictureLeftOut[] = "the picture is left out of every label";
constexpr char kLeftOff[] = "does not print";

class WholeAddressPrintTest : public ReportPrintTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    std::filesystem::remove(book_);
    MakeBook(book_, book_addresses_);
    ASSERT_TRUE(Open());
  }

  // The job the wizard finished for the case, on the stock definitions.
  void Adjust(const Case& c) {
    thePrintJob.addressRange = kRangeListed;
    thePrintJob.barCode = c.barCode ? 1 : 0;
    thePrintJob.capitalize = c.capitalize ? 1 : 0;
    thePrintJob.linesPerLabel = c.lineLimit;
    const std::string picture = c.picture ? ProgramFolders::ResourceDir() + "graphics/images.wmf" : "";
    std::snprintf(thePrintJob.picturePath, sizeof thePrintJob.picturePath, "%s", picture.c_str());
    std::snprintf(thePrintJob.returnText, sizeof thePrintJob.returnText, "%s", c.returnText.c_str());
    if (c.printout == Printout::Envelopes) {
      thePrintJob.definitionIndex = 0;  // the stock #10 envelope, on the case's paper
      thePrintJob.feedPosition = 0;
      CABEnvelopeClass definition;
      ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
      definition.SetPaperName(c.Stock());
      ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
      return;
    }
    thePrintJob.definitionIndex = Sheet::Named(c.Stock()).position;
    thePrintJob.returnLabelCount = 1;
  }

  // Prints the case through the view's Print into the held queue; the PDF
  // the print system spooled, and the warning shown (empty: none).
  std::string Print(PrivatePrintServer& server, const Case& c, wxString& warning) {
    const size_t before = server.SpooledFiles().size();
    RecordedPrompts shown(PromptAnswer::kGoOn);
    {
      FinishedWizard wizard(KindOf(c), [&] { Adjust(c); });
      Command(kCmdPrint);
    }
    warning.clear();
    for (const std::string& message : shown.shown) warning += wxString::FromUTF8(message) + "\n\n";
    messages_ = shown.shown;
    const std::vector<std::string> spooled = server.SpooledFiles();
    EXPECT_EQ(spooled.size(), before + 1);
    return spooled.empty() ? std::string() : spooled.back();
  }

  // The same job drawn onto a PDF file letter size at the printer
  // context's resolution, as the printing tests draw.
  PdfText DrawnOnPdf(const Case& c) {
    ShownMessage shown;
    AnswerPrompt answering(shown);
    FinishedWizard wizard(KindOf(c), [&] { Adjust(c); });
    EXPECT_EQ(RunPrintWizard(), 1);
    const std::string path = home_.Path("drawn.pdf");
    PrintToPdf(path, kPrinterDpi);
    return PdfText(path);
  }

  static PrintWizardKind KindOf(const Case& c) {
    if (c.printout == Printout::Labels) return kWizardLabel;
    return c.printout == Printout::ReturnLabels ? kWizardReturnLabel : kWizardEnvelope;
  }

  // Prints the case into the server's queue and checks the sheets.
  void PrintAndCheck(PrivatePrintServer& server, const Case& c) {
    SCOPED_TRACE(c.what);
    capitals_ = c.capitalize;
    wxString warning;
    const std::string spooled = Print(server, c, warning);
    const PdfText pdf(spooled);
    ASSERT_GT(pdf.Pages(), 0);
    // No word prints in type smaller than the floor.
    const PdfText::Run smallest = pdf.SmallestRun();
    EXPECT_GE(smallest.points, kFloorPoints) << "\"" << smallest.text << "\" prints at " << smallest.points
                                             << " points";
    const bool envelopes = c.printout == Printout::Envelopes;
    // The printer context measures and draws as the PDF tests' surface at
    // its resolution: the queue's sheets carry the words where the same
    // job drawn onto a PDF file has them.
    if (!envelopes) {
      const PdfText drawn = DrawnOnPdf(c);
      ASSERT_EQ(drawn.Words().size(), pdf.Words().size());
      double apart = 0;
      for (size_t i = 0; i < pdf.Words().size(); ++i) {
        const PdfText::Word &queued = pdf.Words()[i], &onPdf = drawn.Words()[i];
        ASSERT_EQ(queued.text, onPdf.text) << "word " << i;
        apart = std::max({apart, std::abs(queued.xMin - onPdf.xMin), std::abs(queued.xMax - onPdf.xMax),
                          std::abs(queued.yMin - onPdf.yMin), std::abs(queued.yMax - onPdf.yMax)});
      }
      EXPECT_LE(apart, kSamePlacePoints) << "the most a word lies apart on the queue's sheet and the PDF file";
    }
    // An envelope lies long side across, turned onto its paper.
    const std::vector<PdfText::Word> words = UprightWords(pdf, envelopes);
    const Box paper = envelopes ? Box{0, 0, pdf.PageHeight(), pdf.PageWidth()}
                                : Box{0, 0, pdf.PageWidth(), pdf.PageHeight()};
    const Sheet sheet = envelopes ? Sheet{} : Sheet::Named(c.Stock());
    std::map<Sheet::Cell, std::vector<std::string>> places;
    std::map<Sheet::Cell, Box> extents;  // the box around each label's words
    double overhang = 0;
    for (const PdfText::Word& w : words) {
      EXPECT_TRUE(paper.Holds(w)) << w.text << " off the paper";
      Sheet::Cell cell = envelopes ? Sheet::Cell{w.page, 0, 0, paper} : sheet.CellOf(w);
      overhang = std::max(overhang, cell.box.Overhang(w));
      places[cell].push_back(w.text);
      const auto [at, first] = extents.emplace(cell, Box{w.xMin, w.yMin, w.xMax, w.yMax});
      if (!first) at->second = at->second.Around(w);
    }
    EXPECT_EQ(overhang, 0.0) << "the most a word runs past its label or envelope, points";

    if (c.printout == Printout::ReturnLabels) {
      // Every label carries every word of the text, or the warning names
      // the text by its first line.
      ASSERT_EQ(places.size(), static_cast<size_t>(kReturnLabelsOnASheet));
      const std::vector<std::string> text = PrintedWords(c.returnText, c.capitalize);
      const bool whole = std::all_of(places.begin(), places.end(), [&](const auto& place) { return place.second == text; });
      const std::string firstLine = c.returnText.substr(0, c.returnText.find('\r'));
      std::string named;
      for (const std::string& w : PrintedWords(firstLine, c.capitalize)) named += (named.empty() ? "" : " ") + w;
      EXPECT_TRUE(whole ? !warning.Contains(kLabelOverflow) : warning.Contains(wxString::FromUTF8(named))) << warning;
      // A label that cannot hold every line prints the text from its
      // start, and the warning quotes what does not print.
      for (const auto& [cell, printed] : places) {
        if (whole) break;
        ASSERT_LE(printed.size(), text.size());
        EXPECT_TRUE(std::equal(printed.begin(), printed.end(), text.begin())) << ::testing::PrintToString(printed);
        std::string rest;
        for (size_t i = printed.size(); i < text.size(); ++i) rest += (rest.empty() ? "" : " ") + text[i];
        EXPECT_TRUE(warning.Contains(wxString::FromUTF8(named + ": " + kLeftOff + " \"" + rest + "\""))) << warning;
      }
      // No line is ever left off; where the picture leaves the text no
      // room, it gives way, and the user is told.
      EXPECT_TRUE(whole || !c.wholeAlways) << "a line of the return address left off: "
                                           << ::testing::PrintToString(places.begin()->second);
      const bool leftOut = warning.Contains(kPictureLeftOut);
      if (c.pictureGivesWay) {
        EXPECT_TRUE(leftOut) << warning;
        EXPECT_TRUE(pdf.Images().empty()) << "the picture printed beside the text";
      } else {
        EXPECT_FALSE(leftOut) << warning;
      }
      return;
    }
    ExpectEveryAddressWhole(places, warning);
    if (!c.barCode) {
      if (!envelopes) ExpectCentredWithoutCode(extents, {});
      return;
    }

    // Every address with a US ZIP carries the longest code that fits, in
    // its label or envelope, reading its ZIP: a label has no room for the
    // delivery point's digits, an envelope has.
    std::map<Sheet::Cell, std::string> codes;
    const int dpi = envelopes ? kEnvelopeScanDpi : kCodeScanDpi;
    for (int page = 1; page <= pdf.Pages(); ++page) {
      const GreyRaster raster = GreyRaster::Render(spooled, page, dpi);
      ASSERT_TRUE(raster.Ok());
      const double toPoints = kPointsPerInch / dpi;
      for (const PostnetScan::Code& code : PostnetScan::Find(envelopes ? raster.TurnedClockwise() : raster, dpi)) {
        const PdfText::Word bars{page, code.left * toPoints, code.top * toPoints, (code.right + 1) * toPoints,
                                 (code.baseline + 1) * toPoints, code.bars};
        const Sheet::Cell cell = envelopes ? Sheet::Cell{page, 0, 0, paper} : sheet.CellOf(bars);
        EXPECT_TRUE(cell.box.Holds(bars)) << "code " << code.digits << " past its label";
        EXPECT_TRUE(codes.emplace(cell, code.digits).second) << "two codes on one label or envelope";
      }
    }
    if (!envelopes) ExpectCentredWithoutCode(extents, codes);
    // Each address's code reads its ZIP, the longest that fits: with the
    // delivery point, the ZIP+4, or the five digits; an address that
    // loses any of it (or all) is named with what it loses, and only
    // those are; a United States address whose ZIP makes no code is named
    // apart; an address abroad has no code.
    int decoded = 0;
    std::map<std::string, std::string> losses;
    const std::set<std::string> misfits = NamedMisfits();
    for (const auto& [cell, labelWords] : places) {
      const Address* a = AddressAmong(labelWords);
      ASSERT_NE(a, nullptr);
      const std::string name = Cp1252::ToUtf8(a->last);
      const auto code = codes.find(cell);
      if (!IsUsAddress(*a) || !IsUsZip(a->zip)) {
        EXPECT_EQ(code, codes.end()) << name << ": a code for a foreign or malformed postal code";
        if (IsUsAddress(*a)) losses[name] = kMalformedZip;
        continue;
      }
      // An address named as not fitting is named for its lines alone.
      const bool misfit = misfits.count(name) > 0;
      const std::string own = CodeDigits(*a, true);
      if (code == codes.end()) {
        if (!misfit) losses[name] = kNoCode;
        continue;
      }
      const std::string& read = code->second;
      EXPECT_TRUE(read == own || read == own.substr(0, 9) || read == own.substr(0, 5)) << name << " reads " << read;
      if (read != own && !misfit) losses[name] = kShorterCode;
      ++decoded;
    }
    EXPECT_EQ(static_cast<size_t>(decoded), codes.size());
    EXPECT_EQ(NamedLosses(), losses) << warning;
  }

  // A label that carries no code (an address abroad, a ZIP that makes
  // none, or labels printed without codes) stands centred on its own lines:
  // as much room above them as below, none kept for a code.
  static void ExpectCentredWithoutCode(const std::map<Sheet::Cell, Box>& extents,
                                       const std::map<Sheet::Cell, std::string>& codes) {
    for (const auto& [cell, words] : extents) {
      if (codes.count(cell) > 0) continue;
      SCOPED_TRACE(::testing::Message() << "page " << cell.page << ", label " << cell.row << "," << cell.column);
      EXPECT_NEAR(words.top - cell.box.top, cell.box.bottom - words.bottom, kCentredPoints) << "room above and below";
    }
  }

  // The addresses the warnings name as not fitting, by last name.
  std::set<std::string> NamedMisfits() const {
    std::set<std::string> named;
    for (const std::string& message : messages_) {
      if (!message.starts_with(kAddressOverflow)) continue;
      std::istringstream lines(message);
      for (std::string line; std::getline(lines, line);)
        if (const Address* a = AddressOnLine(line)) named.insert(Cp1252::ToUtf8(a->last));
    }
    return named;
  }

  // The address a line of a warning names.
  const Address* AddressOnLine(const std::string& line) const {
    std::vector<std::string> words;
    for (const std::string& w : Words(Cp1252::FromUtf8(line))) words.push_back(WithoutCommas(w));
    return AddressAmong(words);
  }

  // The addresses the warnings name as losing part or all of their code,
  // by last name, with what each loses.
  std::map<std::string, std::string> NamedLosses() const {
    std::map<std::string, std::string> named;
    for (const std::string& message : messages_) {
      const bool codes = message.starts_with(kBarCodeOverflow), malformed = message.starts_with(kMalformedZipText);
      if (!codes && !malformed) continue;
      std::istringstream lines(message);
      for (std::string line; std::getline(lines, line);) {
        const Address* a = AddressOnLine(line);
        if (!a) continue;
        const std::string name = Cp1252::ToUtf8(a->last);
        if (malformed) named[name] = kMalformedZip;
        else if (line.ends_with(": no bar code")) named[name] = kNoCode;
        else if (line.ends_with(": a shorter bar code")) named[name] = kShorterCode;
        else named[name] = "named as " + line;
      }
    }
    return named;
  }

  static constexpr char kNoCode[] = "no code";
  static constexpr char kShorterCode[] = "a shorter code";
  static constexpr char kMalformedZip[] = "a malformed ZIP";
  static constexpr char kBarCodeOverflow[] = "WARNING: Bar Code exceeds label size";
  static constexpr char kAddressOverflow[] = "WARNING: Address record output exceeds";
  static constexpr char kMalformedZipText[] = "These addresses print without a bar code";
  std::vector<std::string> messages_;
  // The address a label's or envelope's words name by its last name, else
  // (a name cut at the label's edge) by its first street line.
  const Address* AddressAmong(const std::vector<std::string>& words) const {
    for (std::string Address::*part : {&Address::last, &Address::street})
      for (const Address& a : book_addresses_) {
        const std::vector<std::string> named = PrintedWords(a.*part, capitals_);
        if (std::search(words.begin(), words.end(), named.begin(), named.end()) != words.end()) return &a;
      }
    return nullptr;
  }

  // Whole: its name and its city line printed in its label or envelope.
  bool Whole(const Address& a, const std::vector<std::string>& words) const {
    std::vector<std::string> plain;
    for (const std::string& w : words) plain.push_back(WithoutCommas(w));
    for (const std::string& part : {a.first, a.last, a.city, a.state, a.zip})
      for (const std::string& w : PrintedWords(part, capitals_))
        if (std::find(plain.begin(), plain.end(), WithoutCommas(w)) == plain.end()) return false;
    return true;
  }

  // Every address is whole in its label or envelope, or named in the warning.
  void ExpectEveryAddressWhole(const std::map<Sheet::Cell, std::vector<std::string>>& places,
                               const wxString& warning) {
    std::vector<const Address*> found;
    for (const auto& [cell, words] : places) {
      const Address* a = AddressAmong(words);
      ASSERT_NE(a, nullptr) << "no address's name whole in page " << cell.page << ", label " << cell.row << ","
                            << cell.column << ", which holds \"" << ::testing::PrintToString(words) << "\"";
      found.push_back(a);
      // The warning names the address as the book has it.
      std::string last;
      for (const std::string& w : PrintedWords(a->last, capitals_)) last += (last.empty() ? "" : " ") + w;
      const bool named = warning.Contains(wxString::FromUTF8(last));
      EXPECT_TRUE(Whole(*a, words) || named) << Cp1252::ToUtf8(a->last) << " is neither whole nor named";
    }
    EXPECT_EQ(found.size(), book_addresses_.size());
  }

  std::vector<Address> book_addresses_ = HardBook();
  bool capitals_ = false;  // the case prints in capitals
};

// A return address of two lines of 40 characters.
const std::string kLongReturn =
    "Wolfgang Amadeus Theophilus M\xFCller-L\xFC" "den\r\n12345 North Wilshire Boulevard Suite 120\r\n"
    "Los Angeles, CA  90017-2345";

// A return address of four lines, its third 45 characters long.
const std::string kFourLineReturn =
    "Dana Whitfield\r\nWhitfield Supply Co.\r\n"
    "4821 Industrial Parkway South, Building C-120\r\nRancho Cucamonga, CA 91730-4455";

// A return address of seven lines, more than a return label holds even
// in 6-point type.
const std::string kSevenLineReturn =
    "Dana Whitfield\r\nWhitfield Supply Co.\r\nAttn: Receiving Dock\r\n4821 Industrial Parkway South\r\n"
    "Building C-120\r\nRancho Cucamonga, CA 91730-4455\r\nUnited States of America";

const Case kCases[] = {
    {"5160 labels", Printout::Labels, false, "", false, false},
    {"5160 labels with bar codes", Printout::Labels, true, "", false, false},
    {"5160 labels in capitals with bar codes", Printout::Labels, true, "", true, false},
    {"5267 return labels of 40-character lines", Printout::ReturnLabels, false, kLongReturn, false, false},
    {"5267 return labels of 40-character lines in capitals", Printout::ReturnLabels, false, kLongReturn, true, false},
    {"5267 return labels of 40-character lines with the picture", Printout::ReturnLabels, false, kLongReturn, false,
     true, true, true},
    {"5267 return labels of 40-character lines in capitals with the picture", Printout::ReturnLabels, false,
     kLongReturn, true, true, true, true},
    {"5267 return labels of four lines, a third of 45 characters, with the picture", Printout::ReturnLabels, false,
     kFourLineReturn, false, true, true, true},
    {"5267 return labels of four lines, a third of 45 characters, with the picture and a limit of two lines",
     Printout::ReturnLabels, false, kFourLineReturn, false, true, true, true, 2},
    {"5267 return labels of seven lines with the picture and a limit of three lines", Printout::ReturnLabels, false,
     kSevenLineReturn, false, true, false, true, 3},
    {"5160 labels with bar codes and a limit of three lines", Printout::Labels, true, "", false, false, false, false,
     3},
    {"5163 labels with bar codes", Printout::Labels, true, "", false, false, false, false, 0,
     "Avery 5163 Shipping Labels"},
    {"#10 envelopes with bar codes", Printout::Envelopes, true, "", false, false},
    {"#10 envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true, kLongReturn,
     true, true},
    {"Monarch envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true,
     kLongReturn, true, true, false, false, 0, "Envelope Monarch 3.875 x 7.5"},
    {"Personal envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true,
     kLongReturn, true, true, false, false, 0, "Envelope Personal 3 5/8 x 6 1/2"},
};

// The same addresses on the other stock the product offers: continuous
// pin-feed labels, and the envelope sizes not in the cases above.
const Case kOtherStockCases[] = {
    {"pin-feed labels", Printout::Labels, false, "", false, false, false, false, 0, "Pin-Feed Labels 3 1/2 x 15/16"},
    {"pin-feed labels with bar codes", Printout::Labels, true, "", false, false, false, false, 0,
     "Pin-Feed Labels 3 1/2 x 15/16"},
    {"#9 envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true, kLongReturn,
     false, true, false, false, 0, "Envelope #9 3 7/8 x 8 7/8"},
    {"#11 envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true, kLongReturn,
     false, true, false, false, 0, "Envelope #11 4 1/2 x 10 3/8"},
    {"#12 envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true, kLongReturn,
     false, true, false, false, 0, "Envelope #12 4 \xBE x 11"},
    {"#14 envelopes with bar codes, a long return address and its picture", Printout::Envelopes, true, kLongReturn,
     false, true, false, false, 0, "Envelope #14 5 x 11 1/2"},
    {"#14 envelopes in capitals with bar codes and a return address", Printout::Envelopes, true, kLongReturn, true,
     false, false, false, 0, "Envelope #14 5 x 11 1/2"},
};

// One case a test, each well inside the limit a test has on a busy machine:
// every stock on the default queue.
class StockPrintTest : public WholeAddressPrintTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StockPrintTest, EveryAddressLiesWholeInsideItsLabelOrEnvelopeOnTheQueuesPaper) {
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  PrintAndCheck(server, GetParam());
}

// A laser printer's queue (600 dots an inch, a printable area a quarter
// inch in from the sides and half an inch from the top and bottom): the
// sheets come out as for any queue, drawn from the paper's corner at the
// print framework's resolution, every address whole inside its label or
// envelope.
class LaserQueuePrintTest : public WholeAddressPrintTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LaserQueuePrintTest, EveryAddressLiesWholeInsideItsLabelOrEnvelope) {
  PrivatePrintServer server;
  server.AddQueue("Laser", kLaserPrinter);
  ProgramPrinter::Choose("Laser");
  PrintAndCheck(server, GetParam());
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

INSTANTIATE_TEST_SUITE_P(Stock, StockPrintTest, ::testing::ValuesIn(kCases));
INSTANTIATE_TEST_SUITE_P(OtherStock, StockPrintTest, ::testing::ValuesIn(kOtherStockCases));
INSTANTIATE_TEST_SUITE_P(Stock, LaserQueuePrintTest, ::testing::ValuesIn(kCases));

}  // namespace
