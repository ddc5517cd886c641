#pragma once

#include "core/record/CommandIds.h"

// Window, control and help ids of the template grid, the Layout page and
// their two dialogs.

// The Layout page (a property page of the customise sheet).
constexpr int kIdLayoutPage = 169;
constexpr int kIdTemplateGrid = 1165;
constexpr int kIdGridHeader = 150;
constexpr int kIdFieldList = 1161;
constexpr int kIdInsertField = 1170;
constexpr int kIdInsertLine = 1168;
constexpr int kIdRemoveLine = 1174;
constexpr int kIdInsertColumn = 1169;
constexpr int kIdRemoveColumn = 1175;
constexpr int kIdRemoveField = 1171;
constexpr int kIdBoldField = 1173;
constexpr int kIdAddText = 1172;

// "Column Width".
constexpr int kIdColumnWidthDialog = 188;
constexpr int kIdColumnWidthEdit = 1177;
constexpr int kIdColumnWidthHelp = 1027;

// "Add Text".
constexpr int kIdAddTextDialog = 187;
constexpr int kIdShowAfter = 1180;
constexpr int kIdShowBefore = 1175;
constexpr int kIdBeforeText = 1176;
constexpr int kIdAfterText = 1179;
constexpr int kIdAddTextHelp = kCmdDialogHelp;

// A dialog's or page's help topic is this plus its id; a message box shown by
// string id has this plus the string id.
constexpr int kDialogHelpBase = 0x20000;
constexpr int kPromptHelpBase = 0x30000;
