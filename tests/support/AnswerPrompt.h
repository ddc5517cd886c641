#pragma once

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "tests/support/ShownMessage.h"

// Answers the message box that code shows, without a display, and notes what
// it showed; fails the test when code shows none. The answer is a dialog id
// (wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL), as a user's click gives.
//
//   ANSWER_PROMPT(answer = theUtility.MessageBoxId(id, wxYES_NO, 0), AnswerPrompt(shown, wxID_NO));
#define ANSWER_PROMPT(code, prompt) \
  do {                              \
    AnswerPrompt answering = prompt;  \
    code;                           \
    answering.ExpectShown();        \
  } while (false)

class AnswerPrompt : public UserPrompts {
 public:
  explicit AnswerPrompt(ShownMessage& shown, int answer = wxID_OK)
      : shown_(&shown), answer_(answer), previous_(Install(this)) {}
  AnswerPrompt(AnswerPrompt&& other) noexcept
      : shown_(other.shown_), answer_(other.answer_), previous_(other.previous_) {
    other.moved_ = true;
    Install(this);
  }
  ~AnswerPrompt() override {
    if (!moved_) Install(previous_);
  }

  int ShowMessage(const std::string& text, long) override {
    ++count_;
    shown_->message = wxString::FromUTF8(Cp1252::ToUtf8(text));
    shown_->helpId = theUtility.GetHelpId();
    switch (answer_) {
      case wxID_YES: return wxYES;
      case wxID_NO: return wxNO;
      case wxID_CANCEL: return wxCANCEL;
      default: return wxOK;
    }
  }
  void BeginBusy() override {}
  void EndBusy() override {}

  void ExpectShown() const { EXPECT_EQ(count_, 1) << "one message box expected"; }

 private:
  ShownMessage* shown_;
  int answer_;
  UserPrompts* previous_;
  bool moved_ = false;
  int count_ = 0;
};
