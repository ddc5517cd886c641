#pragma once

// The Import and Merge Address Books commands of a book's view. Import: the
// Import dialog chooses the format, the format's reader lets the user choose
// the file, and the import loop adds the file's addresses to the book and
// its lists. Merge: the user chooses another book, confirms, and the merge
// adds its addresses.

#include <string>

class CImporter;
class CKelvorDocData;
class ImportView;
class wxWindow;
struct ProgramOptions;

class CImportCommand {
 public:
  // Everything handed in must outlive the command; options give the labels
  // each imported address gets.
  CImportCommand(wxWindow* parent, CKelvorDocData& document, const ProgramOptions& options, ImportView& view)
      : parent_(parent), document_(document), options_(options), view_(view) {}

  void OnImport();
  void OnMergeBooks();

  // One per format the dialog offers: builds the reader and runs it.
  void ImportCommaDelimited();
  void ImportTabDelimited();
  void ImportMailMerge();
  void ImportDbf();

 private:
  // The open-file dialog offers pattern with the filter of filterId; a
  // chosen file is imported.
  void RunImportType(CImporter& reader, const std::string& pattern, int filterId);
  // The chosen file's path, or empty when the dialog was cancelled.
  std::string ChooseFile(const std::string& pattern, int filterId);

  wxWindow* parent_;
  CKelvorDocData& document_;
  const ProgramOptions& options_;
  ImportView& view_;
};
