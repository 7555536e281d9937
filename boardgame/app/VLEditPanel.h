#pragma once

#include "gamewin/GamePanel.h"

// The side panel while a board layout is edited: no buttons, no lines.
class VLEditPanel : public GamePanel {
 public:
  VLEditPanel(wxFrame* frame, int x, int width, int height);
};
