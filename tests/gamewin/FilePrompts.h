#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "gamewin/UserPrompts.h"

// Answers a program's questions for a helper that drives its frame without
// a user (a screenshot, a benchmark), installed while the object lives:
// every file selector with one path, every message box with one answer
// (the message written to echo, if given), every keyword prompt with a
// cancel.
class FilePrompts : public UserPrompts {
 public:
  FilePrompts(std::string path, int messageAnswer, std::ostream* echo = nullptr)
      : path_(std::move(path)),
        messageAnswer_(messageAnswer),
        echo_(echo),
        previous_(SetPrompts(this)) {}
  ~FilePrompts() override { SetPrompts(previous_); }
  FilePrompts(const FilePrompts&) = delete;
  FilePrompts& operator=(const FilePrompts&) = delete;

  int Message(const wxString& message, const wxString&, long, wxWindow*) override {
    if (echo_ != nullptr) *echo_ << message << "\n";
    return messageAnswer_;
  }
  wxString SelectFile(const wxString&, const wxString&, long, wxWindow*) override {
    return wxString::FromUTF8(path_);
  }
  bool AskText(const wxString&, const wxString&, wxString&, wxWindow*) override { return false; }

 private:
  std::string path_;
  int messageAnswer_;
  std::ostream* echo_;
  UserPrompts* previous_;
};
