#pragma once

#include <array>
#include <optional>
#include <string>

#include "boardgame/app/VLSettings.h"
#include "gamewin/GameDialog.h"

class wxChoice;
class wxSlider;
class wxTextCtrl;

// One letter table of a numbered section: the tile counts ("Number") or
// letter scores ("Score") of a pool [Pool<p>], with its name, or the letter
// weights ("Weight") of a strategy [Strategy<s>]. "Save Settings" writes the
// 27 values (and the pool's name); choosing another section drops unsaved
// changes, and a key the section lacks keeps the value shown.
//   CfgPoolDlg dialog(settings, "Configure Pool Size", VLKeys::kPool, pool,
//                     VLKeys::Number, {0, 99}, DefaultLetterCounts);
class CfgPoolDlg : public GameDialog {
 public:
  enum : int { kDone = 0, kSave = 1 };

  struct Range {
    int min;
    int max;
  };

  // sectionStem: VLKeys::kPool (a "Pool:" choice ending in "Create New",
  // the built-in pool listed as "Standard" while pool 1 has no name, and a
  // name) or VLKeys::kStrategy (a "Player:" choice of 1-4); number:
  // the section shown first; defaults: the sliders' start values (all 0
  // without).
  CfgPoolDlg(VLSettings settings, const wxString& title, std::string sectionStem, int number,
             const IntKey& keyStem, Range range, const std::optional<LetterTable>& defaults);

  int SectionShown() const { return number_; }

 protected:
  void OnButton(int id) override;

 private:
  bool IsPool() const;
  std::string Section() const;
  LetterTable SliderValues() const;
  void OnNumberChoice(wxCommandEvent& event);
  void ShowTable(int number);
  void SaveTable();

  VLSettings settings_;
  const std::string sectionStem_;
  const IntKey keyStem_;
  std::array<wxSlider*, kLetterKinds> sliders_{};
  wxTextCtrl* nameText_ = nullptr;
  wxChoice* numberChoice_;
  int number_ = 1;
};
