/*
 * Builds the editor's side panel as a GamePanel with an empty title.
 */
#include "boardgame/app/VLEditPanel.h"

VLEditPanel::VLEditPanel(wxFrame* frame, int x, int width, int height)
    : GamePanel(frame, x, width, height, "", 0) {}
