// Builds the shipped "print60.dat" from resources/print/stock.txt: every
// template and print definition there becomes a stock record with its
// default copy, written through the same record classes the program uses.
//
//   kv_print_stockgen <stock.txt> <print60.dat>
//
// The store is built in a scratch data folder beside the output and renamed
// into place when complete.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/durable/DurableFile.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABReportKinds.h"

namespace fs = std::filesystem;

namespace {

// The picture the wizard shows for a stock definition that names none.
constexpr int32_t kStockPreviewId = 756;

// Splits a line at blanks, keeping 'quoted' texts (quotes removed) whole.
std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string current;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '\'') {
      quoted = !quoted;
      // A quote counts as part of a token even with nothing inside it, so '' gives an empty token,
      // and before='a b' gives the single token before=a b. There is no escape: a quoted text
      // cannot hold an apostrophe.
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) tokens.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (quoted) throw std::runtime_error("unclosed quote");
  if (any) tokens.push_back(current);
  return tokens;
}

// The rest of a line after its first word.
std::string Rest(const std::string& line) {
  // Example: "paper  Letter 8" gives "Letter 8". A line with one word or none gives an empty text,
  // because each search that starts from npos returns npos. Trailing blanks stay in the result.
  const size_t word = line.find_first_not_of(" \t");
  const size_t gap = line.find_first_of(" \t", word);
  const size_t start = gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
  return start == std::string::npos ? std::string() : line.substr(start);
}

// Like Whole below, this reads the leading number and ignores what follows it; a text that starts
// with no number throws, and Run adds the file and line to the message.
float Number(const std::string& text) { return std::stof(text); }
int32_t Whole(const std::string& text) { return std::stoi(text); }

// Run gathers the lines of one block and passes them on at its "end". Template and Definition fill
// a record from them, and AddStock stores it. Any failure is an exception that stops the whole
// run.
class CPrintStockGenerator {
 public:
  void Run(const std::string& source);

 private:
  void Template(const std::string& name, const std::vector<std::string>& body);
  void Definition(const std::string& kind, const std::string& name, const std::vector<std::string>& body);
  static void DefinitionLine(CABBaseReportDef& def, const std::string& line);
  static void TemplateRow(CABAddrRecTemp& temp, const std::vector<std::string>& tokens);
  static std::unique_ptr<CABBaseReportDef> MakeKind(const std::string& kind);
  static void AddStock(CABBaseResource& record, const std::string& name);

  // Names of the templates stored so far. A definition may refer only to one of these, so
  // templates must stand above their users in the source.
  std::set<std::string> templates_;
};

// The stock flag is raised before AddNew so that the record is added with it; the default copy
// needs the position AddNew returns.
void CPrintStockGenerator::AddStock(CABBaseResource& record, const std::string& name) {
  record.SetStockFlag(1);
  const int position = record.AddNew();
  if (position < 0 || !record.MakeDefaultCopy(position)) throw std::runtime_error("cannot store " + name);
}

void CPrintStockGenerator::TemplateRow(CABAddrRecTemp& temp, const std::vector<std::string>& tokens) {
  // The count before the addition is the index of the new row: 0 for the first.
  const int row = temp.GetRowCount();
  if (!temp.AddRows(1)) throw std::runtime_error("more than 35 rows");
  int column = 0;
  for (size_t i = 1; i < tokens.size(); ++i) {
    // A lone bar moves on to the next cell. "row 12 bold | | 14" puts field 12 in bold in column
    // 0, leaves column 1 alone and puts field 14 in column 2.
    if (tokens[i] == "|") {
      ++column;
      continue;
    }
    const std::string& token = tokens[i];
    // Whatever is not bold, before= or after= has to start with a field id; a misspelt word makes
    // Whole throw.
    if (token == "bold")
      temp.SetCellBold(column, row, 1);
    else if (token.rfind("before=", 0) == 0)
      temp.SetCellBefore(column, row, token.substr(7), 1);
    else if (token.rfind("after=", 0) == 0)
      temp.SetCellAfter(column, row, token.substr(6), 1);
    else
      temp.SetCellField(column, row, Whole(token));
  }
  // The column count comes from the widths line, which therefore has to precede the rows. With two
  // widths, one bar (two cells) passes and two bars (three cells) throw.
  if (column + 1 > temp.GetColumnCount()) throw std::runtime_error("a row has more cells than widths");
}

void CPrintStockGenerator::Template(const std::string& name, const std::vector<std::string>& body) {
  CABAddrRecTemp temp;
  temp.SetName(name);
  for (const std::string& line : body) {
    const std::vector<std::string> tokens = Tokens(line);
    // The first token exists because Run drops blank lines before they reach a body.
    if (tokens[0] == "widths") {
      // "widths 1.5 2" has three tokens: it sets the widths of columns 0 and 1, then adds two
      // columns.
      for (size_t c = 1; c < tokens.size(); ++c) temp.SetColumnWidth(static_cast<int>(c - 1), Number(tokens[c]));
      if (!temp.AddColumns(static_cast<int32_t>(tokens.size() - 1))) throw std::runtime_error("more than 15 columns");
    } else if (tokens[0] == "row") {
      TemplateRow(temp, tokens);
    } else {
      throw std::runtime_error("unknown template line: " + line);
    }
  }
  // Checked before AddStock, so an oversized record stops the run before anything of it is stored.
  if (temp.RecordSize() > kRecordBufferSize) throw std::runtime_error("template too large: " + name);
  AddStock(temp, name);
  // The name is entered after the record is stored, so definitions can refer to it from here on.
  templates_.insert(name);
}

// Returns null for an unknown kind, which Definition turns into an error. Run handles "template"
// itself.
std::unique_ptr<CABBaseReportDef> CPrintStockGenerator::MakeKind(const std::string& kind) {
  if (kind == "report") return std::make_unique<CABReportClass>();
  if (kind == "spreadsheet") return std::make_unique<CABSpreadSheetClass>();
  if (kind == "calllog") return std::make_unique<CABCLReportClass>();
  if (kind == "cardtracker") return std::make_unique<CABCardTrackerClass>();
  if (kind == "envelope") return std::make_unique<CABEnvelopeClass>();
  if (kind == "label") return std::make_unique<CABLabelClass>();
  return nullptr;
}

void CPrintStockGenerator::DefinitionLine(CABBaseReportDef& def, const std::string& line) {
  // The whole line is split even for keys that take their value from Rest, so apostrophes must be
  // paired in free text too.
  const std::vector<std::string> t = Tokens(line);
  const std::string& key = t[0];
  // Checks that t[1] to t[n] exist; the extra one is the key itself. It must run before those
  // values are read.
  const auto need = [&](size_t n) {
    if (t.size() < n + 1) throw std::runtime_error("too few values: " + line);
  };
  if (key == "paper") {
    def.SetPaperName(Rest(line));
  } else if (key == "template") {
    def.SetTemplateName(Rest(line));
  } else if (key == "description") {
    def.SetDescription(Rest(line));
  } else if (key == "group") {
    def.SetGroupText(Rest(line));
  } else if (key == "rows" || key == "columns" || key == "orientation" || key == "linestyle" || key == "preview") {
    need(1);
    const int32_t value = Whole(t[1]);
    if (key == "rows") def.SetRows(value);
    if (key == "columns") def.SetColumns(value);
    if (key == "orientation") def.SetOrientation(value);
    if (key == "linestyle") def.SetLineStyle(value);
    if (key == "preview") def.SetPreviewId(value);
  } else if (key == "margins") {
    need(4);
    def.SetMargins(Number(t[1]), Number(t[2]), Number(t[3]), Number(t[4]));
  } else if (key == "label") {
    need(4);
    def.SetLabelHeight(Number(t[1]));
    def.SetLabelWidth(Number(t[2]));
    def.SetHorizontalPitch(Number(t[3]));
    def.SetVerticalPitch(Number(t[4]));
  } else if (key == "textfont" || key == "titlefont") {
    need(4);
    // Four calls drop the key and three numbers: "textfont 10 400 0 Two Words" leaves the face
    // "Two Words". Splitting into tokens would break up a face with blanks.
    const std::string face = Rest(Rest(Rest(Rest(line))));
    if (key == "textfont") def.SetTextFont(Whole(t[1]), face, Whole(t[2]), Whole(t[3]));
    if (key == "titlefont") def.SetTitleFont(Whole(t[1]), face, Whole(t[2]), Whole(t[3]));
  } else if (key == "title" || key == "footer") {
    need(2);
    // Three calls drop the key and two numbers. The text itself may be missing, which sets an
    // empty one.
    const std::string text = Rest(Rest(Rest(line)));
    if (key == "title") def.SetTitle(Whole(t[1]), Number(t[2]), text.c_str());
    if (key == "footer") def.SetFooter(Whole(t[1]), Number(t[2]), text.c_str());
  } else if (key == "columnfields") {
    // "columnfields 3 7" puts field 3 in column 0 and field 7 in column 1; the bare key sets
    // nothing.
    for (size_t c = 1; c < t.size(); ++c) def.SetColumnField(static_cast<int>(c - 1), Whole(t[c]));
  } else {
    throw std::runtime_error("unknown definition line: " + line);
  }
}

void CPrintStockGenerator::Definition(const std::string& kind, const std::string& name,
                                      const std::vector<std::string>& body) {
  std::unique_ptr<CABBaseReportDef> def = MakeKind(kind);
  if (!def) throw std::runtime_error("unknown kind: " + kind);
  def->SetName(name);
  // Set ahead of the body so that a "preview" line can replace it.
  def->SetPreviewId(kStockPreviewId);
  for (const std::string& line : body) DefinitionLine(*def, line);
  // Read after all the lines, so the last "template" line counts. A definition without a template
  // is accepted.
  const std::string& templateName = def->GetTemplateName();
  if (!templateName.empty() && !templates_.count(templateName))
    throw std::runtime_error("unknown template: " + templateName);
  AddStock(*def, name);
}

void CPrintStockGenerator::Run(const std::string& source) {
  std::ifstream in(source);
  if (!in) throw std::runtime_error("cannot read " + source);
  std::string line, kind, name;
  std::vector<std::string> body;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines are counted too, so that the number in an error matches the source.
    ++number;
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    try {
      // An empty kind means that no block is open, so this line is a heading: "label Small Tags"
      // gives the kind "label" and the name "Small Tags".
      if (kind.empty()) {
        kind = line.substr(0, line.find(' '));
        name = Rest(line);
        body.clear();
      } else if (line == "end") {
        if (kind == "template")
          Template(name, body);
        else
          Definition(kind, name, body);
        kind.clear();
      } else {
        body.push_back(line);
      }
    } catch (const std::exception& e) {
      // A block is parsed when its "end" is reached, so an error inside it is reported with the
      // line number of that "end".
      throw std::runtime_error(source + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  // A block still open here was never stored, so the run must not succeed.
  if (!kind.empty()) throw std::runtime_error(source + ": \"" + name + "\" has no end");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kv_print_stockgen <stock.txt> <print60.dat>\n";
    return 2;
  }
  const fs::path output = argv[2];
  const fs::path work = output.string() + ".work";
  try {
    // Clears what a failed run left behind, since the error path below keeps the folder.
    fs::remove_all(work);
    fs::create_directories(work / "none");
    // The store is built in a data folder of its own, with no stock to copy.
    setenv("KELVOR_HOME", work.c_str(), 1);
    setenv("KELVOR_RESOURCE_DIR", (work / "none").c_str(), 1);
    CPrintStockGenerator().Run(argv[1]);
    // The file may be moved only once no record holds the store open; the generator is a temporary
    // and is gone by now.
    if (thePrintStore.IsOpen()) throw std::runtime_error("the store is still in use");
    if (!CDurableFile::Rename(CABPrintStore::GetPath(), output)) throw std::runtime_error("cannot put the store in place");
    fs::remove_all(work);
  } catch (const std::exception& e) {
    std::cerr << "kv_print_stockgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
