/*
 * The constructor adds one choice per canvas colour slot and records each slot's colour at opening
 * in savedColours_. Preview puts the choices into the resources only while repainting. SaveColours
 * puts them in for good and writes them in one batch. The destructor restores the opening colours
 * and then reloads the ini file, so only saved colours remain.
 */
#include "gamewin/ConfigureColoursDlg.h"

#include <wx/choice.h>

#include <utility>

#include "gamewin/ColourNames.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/UserPrompts.h"

ConfigureColoursDlg::ConfigureColoursDlg(GameCanvas& canvas, IniFile ini)
    : GameDialog("Configure Colours", 500, 500), canvas_(canvas), ini_(std::move(ini)) {
  wxArrayString names;
  for (const char* name : ColourNames) names.Add(name);
  for (int slot = 0; slot < canvas_.GetResourceCount(); ++slot) {
    const ColourResource& resource = canvas_.GetResource(slot);
    // savedColours_ and choices_ run in slot order, so one index serves both.
    savedColours_.push_back(resource.GetColour());
    auto* choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, names, 0,
                                wxDefaultValidator, "choice");
    // Names were added in ColourNames order, so a colour index is also its choice position.
    choice->SetSelection(resource.GetColour());
    choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Preview(); });
    choices_.push_back(choice);
    Flow().AddLabelled(wxString::FromUTF8(resource.GetLabel()), choice);
    Flow().NewLine();
  }
  Flow().NewLine();
  AddButton(kSaveColours, "Save these Colours");
  Flow().Tab();
  AddButton(kDone, "Done", true);
  Flow().Fit();
}

ConfigureColoursDlg::~ConfigureColoursDlg() {
  // A key still missing (a save that failed) gives the colour at opening.
  for (int slot = 0; slot < canvas_.GetResourceCount(); ++slot) {
    ColourResource& resource = canvas_.GetResource(slot);
    // Setting the opening colour before Load means a key written by a save wins, while unsaved
    // previews are dropped.
    resource.SetColour(savedColours_[slot]);
    resource.Load(ini_);
  }
  canvas_.Repaint();
}

void ConfigureColoursDlg::OnButton(int id) {
  if (id == kSaveColours) {
    SaveColours();
    return;
  }
  // Every other button, kDone included, goes to the base dialog.
  GameDialog::OnButton(id);
}

void ConfigureColoursDlg::Preview() {
  for (std::size_t slot = 0; slot < choices_.size(); ++slot) {
    canvas_.GetResource(static_cast<int>(slot)).SetColour(choices_[slot]->GetSelection());
  }
  // The resources hold the chosen colours only for this Repaint and then get their opening colours
  // back.
  canvas_.Repaint();
  for (std::size_t slot = 0; slot < choices_.size(); ++slot) {
    canvas_.GetResource(static_cast<int>(slot)).SetColour(savedColours_[slot]);
  }
}

void ConfigureColoursDlg::SaveColours() {
  IniFile::Changes changes;
  for (std::size_t slot = 0; slot < choices_.size(); ++slot) {
    ColourResource& resource = canvas_.GetResource(static_cast<int>(slot));
    // The resource keeps the chosen colour after the save; the destructor later reads it back from
    // the ini file as well.
    resource.SetColour(choices_[slot]->GetSelection());
    resource.Save(changes);
  }
  CheckSettingsSaved(ini_.Write(changes), this);
}
