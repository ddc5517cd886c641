#pragma once

// Ids of the customise sheet and of what every customise page has, named
// once.

// The sheet's buttons: Save, Save As, Cancel and Help.
constexpr int kIdCustomSave = 1;        // IDOK
constexpr int kIdCustomSaveAs = 12321;  // the property sheet's Apply button
constexpr int kIdCustomCancel = 2;      // IDCANCEL
constexpr int kIdCustomHelp = 9;
// The sheet's band between the pages and the buttons, pixels.
constexpr int kCustomBandHeight = 20;

// The frame of a page's side picture.
constexpr int kIdSidePicture = 1317;
