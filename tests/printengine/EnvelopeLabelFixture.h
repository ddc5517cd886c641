#pragma once

// Envelope and label jobs on a recording canvas: the print-job fixture with
// saved envelope and label definitions over a template of the address lines
// that envelopes and labels print.

#include <cstdio>
#include <string>
#include <vector>

#include "printdefs/ABReportKinds.h"
#include "tests/printengine/PrintJobFixture.h"

// The saved envelope definition a test prints with (inches).
struct TestEnvelope {
  std::string paper = "Envelope #10, 4 1/8 x 9 1/2 in.";
  float returnTop = 0.25f, returnLeft = 0.25f;
  float deliveryTop = 2.0f, deliveryLeft = 4.0f;
  int textPoints = 12;
  int titlePoints = 10;
};

// The saved label definition a test prints with (inches).
struct TestLabels {
  int across = 3;
  int down = 10;
  float labelHeight = 1.0f, labelWidth = 2.625f;
  float horizontalPitch = 2.75f, verticalPitch = 1.0f;
  float top = 0.5f, bottom = 0.5f, left = 0.1875f, right = 0.1875f;
  bool continuous = false;
  int textPoints = 10;
};

class EnvelopeLabelFixture : public PrintJobFixture {
 protected:
  static constexpr const char* kTemplate = "Address Lines";

  // A template of name, street, city and ZIP, one column of that width.
  static void AddAddressTemplate(float inches = 2.5f) {
    AddTemplate(kTemplate, {inches}, {{{kFieldFirstName}}, {{kFieldAddressLine1}}, {{kFieldCity}}, {{kFieldZip}}});
  }

  static int AddEnvelope(const TestEnvelope& e = {}) {
    CABEnvelopeClass def;
    def.SetName("Test Envelope");
    def.SetPaperName(e.paper);
    def.SetTemplateName(kTemplate);
    def.SetMargins(e.returnTop, e.returnLeft, e.deliveryTop, e.deliveryLeft);
    def.SetTextFont(e.textPoints, "Arial", 0, 0);
    def.SetTitleFont(e.titlePoints, "Arial", 0, 0);
    const int position = def.AddNew();
    EXPECT_GE(position, 0);
    thePrintJob.printKind = kPrintKindEnvelope;
    thePrintJob.definitionIndex = position;
    return position;
  }

  static int AddLabels(const TestLabels& l = {}) {
    CABLabelClass def;
    def.SetName("Test Labels");
    def.SetTemplateName(kTemplate);
    def.SetColumns(l.across);
    def.SetRows(l.down);
    def.SetLabelHeight(l.labelHeight);
    def.SetLabelWidth(l.labelWidth);
    def.SetHorizontalPitch(l.horizontalPitch);
    def.SetVerticalPitch(l.verticalPitch);
    def.SetMargins(l.top, l.bottom, l.left, l.right);
    def.SetOrientation(l.continuous ? 1 : 0);
    def.SetTextFont(l.textPoints, "Arial", 0, 0);
    def.SetTitleFont(l.textPoints, "Arial", 0, 0);
    const int position = def.AddNew();
    EXPECT_GE(position, 0);
    thePrintJob.printKind = kPrintKindLabel;
    thePrintJob.definitionIndex = position;
    return position;
  }

  // Continuous stock two across: pitch 3.5 inches, labels 3.4 by 1 inch.
  static TestLabels PinFeed() {
    TestLabels labels;
    labels.continuous = true;
    labels.across = 2;
    labels.down = 1;
    labels.horizontalPitch = 3.5f;
    labels.labelWidth = 3.4f;
    return labels;
  }

  // An address with a first name, street, city and ZIP.
  int32_t AddAddress(const std::string& name, const std::string& street = "1234 Main St",
                     const std::string& zip = "12345") {
    return Add({{kFieldFirstName, name}, {kFieldAddressLine1, street}, {kFieldCity, "Springfield"}, {kFieldZip, zip}});
  }

  // Sets the job's return text.
  static void SetReturnText(const std::string& text) {
    std::snprintf(thePrintJob.returnText, sizeof thePrintJob.returnText, "%s", text.c_str());
  }
  static void SetPicture(const std::string& path) {
    std::snprintf(thePrintJob.picturePath, sizeof thePrintJob.picturePath, "%s", path.c_str());
  }

  // The texts drawn in a font, in order.
  static std::vector<const RecordedDraw*> TextsIn(const CRecordingCanvas& canvas, int height) {
    std::vector<const RecordedDraw*> draws;
    for (const RecordedDraw& d : canvas.Draws())
      if (d.kind == RecordedDraw::Kind::Text && d.font.height == height) draws.push_back(&d);
    return draws;
  }
};
