/*
 * Builds the old keyed file that the import tests start from. The Add calls only collect records
 * in memory, and Write creates the file and inserts them in the order they were added. Definitions
 * and templates are encoded by the Transfer code of their own record classes, while Add also takes
 * raw bytes, for records that are damaged on purpose.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "korctl/Korctl40.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
#include "printdefs/ABRecordWriter.h"

// Writes a previous version's print store ("PRINT50.DAT" in the data folder)
// in the keyed-file format: the records given, raw or built from record
// fields, under their keys.
class OldPrintFile {
 public:
  static std::string PathOf(const char* name) {
    char folder[260] = {};
    theUtility.GetProgramDir(folder, sizeof folder);
    // The name follows the folder directly, so the folder has to end in a separator.
    return std::string(folder) + name;
  }

  void Add(const std::string& key, const std::vector<uint8_t>& body) { records_.push_back({key, body}); }
  void AddDefinition(const std::string& key, ReportDefFields fields, ResourceFlags flags) {
    CABRecordWriter writer;
    CABBaseReportDef::Transfer(writer, fields, flags);
    Add(key, writer.Data());
  }
  void AddTemplate(const std::string& key, TemplateFields fields, ResourceFlags flags) {
    CABRecordWriter writer;
    CABAddrRecTemp::Transfer(writer, fields, flags);
    Add(key, writer.Data());
  }

  void Write(const char* name = "PRINT50.DAT") const {
    const std::string path = PathOf(name);
    std::remove(path.c_str());
    KorctlBlock block{};
    ASSERT_EQ(Korctl40::Create(&block, path.c_str(), kKcLevel, 2, nullptr), kKcOk);
    for (const auto& [key, body] : records_) {
      // Ten characters of key and a terminator: copy writes no terminator, so the zeroed buffer
      // supplies it.
      char k[11] = {};
      key.copy(k, 10);
      ASSERT_EQ(Korctl40::Insert(&block, 1, k, 0, body.data(), static_cast<int32_t>(body.size())), kKcOk) << key;
    }
    Korctl40::Close(&block);
  }

 private:
  std::vector<std::pair<std::string, std::vector<uint8_t>>> records_;
};
