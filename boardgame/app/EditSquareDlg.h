#pragma once

#include "gamewin/GameDialog.h"

class wxRadioBox;

// "Edit Square": the kind of one square of a layout being edited. "OK"
// ends it with kOk and Code() ready; the title bar leaves the square as it
// was.
class EditSquareDlg : public GameDialog {
 public:
  enum : int { kOk = 0 };

  // code: the square's code; one the dialog does not offer shows as
  // "Normal Square".
  explicit EditSquareDlg(char code);

  char Code() const { return code_; }

 protected:
  void OnButton(int id) override;

 private:
  wxRadioBox* typeBox_;
  char code_;
};
