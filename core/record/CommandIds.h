#pragma once

// The program's commands keep their numbers (kCmdImport 32771, kCmdFileNew
// 57600, ...), which are 16-bit numbers from 32768 up. wx takes menu, tool and
// window ids only below 32767, so a command travels in wx under its number
// less 32768: menus, tool bars and event bindings use WxCommandId(command), and
// handlers that meet a wx id get the command back with CommandFromWxId(id).

// Every command of the menus, bars and panes, named once.
enum CommandId : int {
  // File
  kCmdFileNew = 57600,
  kCmdFileOpen = 57601,
  kCmdFileClose = 57602,
  kCmdCloseAll = 32790,
  kCmdFileSaveAs = 57604,
  kCmdImport = 32771,
  kCmdExport = 32772,
  kCmdMergeBooks = 32943,
  kCmdBackup = 32846,
  kCmdRestore = 32847,
  kCmdPassword = 32859,
  kCmdPrint = 32910,
  kCmdPrintPreview = 57609,
  kCmdPrintSetup = 57606,
  kCmdFilePrint = 57607,  // the framework's own print command (the preview bar's print button)
  kCmdSendMail = 57612,
  kCmdAddressEmail = 32908,
  kCmdExit = 57665,

  // Edit
  kCmdUndo = 57643,
  kCmdCut = 57635,
  kCmdCopy = 57634,
  kCmdPaste = 57637,
  kCmdClear = 57632,
  kCmdSelectAll = 57642,
  kCmdFind = 57636,
  kCmdFindNext = 32773,
  kCmdSelect = 32797,
  kCmdSearchReplace = 33093,

  // Address
  kCmdAddAddress = 32775,
  kCmdEditAddress = 32776,
  kCmdDeleteAddress = 32777,
  kCmdAddIntoList = 32991,
  kCmdDial = 32778,
  kCmdEnterCall = 32850,
  kCmdCallLog = 32851,
  kCmdHomePage = 32909,
  kCmdVerifyAddresses = 32990,

  // View: the two modes, the sort keys, groups, columns and bars
  kCmdAddressBrowser = 32886,
  kCmdCardTracker = 32936,
  kCmdLeaveCardTracker = 32900,  // leaves the Card Tracker; on no menu
  kCmdSort1FirstColumn = 32829,
  kCmdSort1NameOrOrganization = 32782,
  kCmdSort1Name = 32783,
  kCmdSort1Organization = 32784,
  kCmdSort1City = 32785,
  kCmdSort1State = 32786,
  kCmdSort1Zip = 32787,
  kCmdSort1Event1 = 32830,
  kCmdSort2SecondColumn = 32972,
  kCmdSort2NameOrOrganization = 32975,
  kCmdSort2Name = 32976,
  kCmdSort2Organization = 32977,
  kCmdSort2City = 32978,
  kCmdSort2State = 32979,
  kCmdSort2Zip = 32980,
  kCmdSort2Event1 = 32981,
  kCmdSort2None = 33074,
  kCmdSort3ThirdColumn = 32973,
  kCmdSort3NameOrOrganization = 32982,
  kCmdSort3Name = 32983,
  kCmdSort3Organization = 32984,
  kCmdSort3City = 32985,
  kCmdSort3State = 32986,
  kCmdSort3Zip = 32987,
  kCmdSort3Event1 = 32988,
  kCmdSort3None = 33073,
  kCmdGroupSetup = 32781,
  kCmdAssignGroups = 32828,
  kCmdShowGroups = 32792,
  kCmdShowAll = 32840,
  kCmdSetupColumns = 33075,
  kCmdRemoveColumn = 33101,
  kCmdAddressPreview = 32891,
  kCmdToolbars = 32798,
  kCmdToggleClock = 32845,  // Ctrl+T: the status bar's clock shows the time or the date

  // Cards
  kCmdShowCardList = 32865,
  kCmdMarkSelected = 32887,
  kCmdUnmarkSelected = 32888,
  kCmdRenameCardList = 32889,
  kCmdClearCardList = 32890,
  kCmdDefineCardLists = 57671,  // Define Lists in Show Card List

  // Tools
  kCmdEventReminder = 32930,
  kCmdOptionsWizard = 32901,
  kCmdSettings = 32789,
  kCmdBrowserFont = 32799,
  kCmdPreviewFont = 32800,
  kCmdDialSetup = 32779,
  kCmdModemSetup = 32860,
  kCmdSetupBrowser = 32993,

  // Online
  kCmdOnlineWeb = 32962,
  kCmdOnlineNews = 32966,
  kCmdOnlineUpdates = 33097,
  kCmdOnlineSupport = 33096,
  kCmdOnlineQuestions = 33098,
  kCmdOnlineRegister = 33099,
  kCmdSurvey = 33095,

  // Help
  kCmdHelpTopics = 57667,
  kCmdHelp = 57669,  // the tool bar's context help button
  kCmdDialogHelp = 57670,  // the dialogs' Help buttons
  kCmdHowAddAddress = 32933,
  kCmdHowEditAddress = 32934,
  kCmdHowFindAddress = 32935,
  kCmdHowUseGroups = 32992,
  kCmdHowPrintAddresses = 32937,
  kCmdHowPrintLabels = 32938,
  kCmdHowDial = 32939,
  kCmdHowCallLog = 32960,
  kCmdHowTrackCards = 32953,
  kCmdHowEventReminder = 32954,
  kCmdHowImportExport = 32956,
  kCmdHowBackUp = 32957,
  kCmdHowSearchReplace = 32958,
  kCmdHowSetupColumns = 32959,
  kCmdTechnicalSupport = 32791,
  kCmdOfficeCompatible = 32858,
  kCmdTipOfTheDay = 32902,
  kCmdAbout = 57664,

  // The list's context menu
  kCmdContextAddAddress = 32892,
  kCmdContextEditAddress = 32893,
  kCmdContextDeleteAddress = 32894,
  kCmdContextCopy = 32895,
  kCmdContextPaste = 32896,

  // The preview pane's menus: the six preview modes and the call log
  kCmdPreviewStandard = 32861,
  kCmdPreviewPhones = 32862,
  kCmdPreviewSecondary = 32863,
  kCmdPreviewEvents = 32864,
  kCmdPreviewOrganization = 32926,
  kCmdPreviewCustom = 32927,
  kCmdPhoneLog = 32899,

  // Put a field into a list column (the column menus); the field table
  // names the field of each.
  kCmdColumnNameOrOrganization = 32802,
  kCmdColumnTitle = 32806,
  kCmdColumnJobTitle = 32807,
  kCmdColumnAddressLine1 = 32808,
  kCmdColumnAddressLine2 = 32809,
  kCmdColumnCity = 32810,
  kCmdColumnState = 32811,
  kCmdColumnZip = 32812,
  kCmdColumnWorkPhoneAndExt = 32813,
  kCmdColumnHomePhoneAndExt = 32814,
  kCmdColumnWorkFax = 32815,
  kCmdColumnSecondAddressLine1 = 32816,
  kCmdColumnSecondAddressLine2 = 32817,
  kCmdColumnSecondCity = 32818,
  kCmdColumnSecondState = 32819,
  kCmdColumnSecondZip = 32820,
  kCmdColumnSecondPhoneAndExt = 32821,
  kCmdColumnEvent1AndDate = 32822,
  kCmdColumnName = 32823,
  kCmdColumnOrganization = 32824,
  kCmdColumnCountry = 32826,
  kCmdColumnSecondCountry = 32827,
  kCmdColumnCustomField1 = 32848,
  kCmdColumnCustomField2 = 32849,
  kCmdColumnCustomPhone1AndExt = 32855,
  kCmdColumnCustomPhone2AndExt = 32856,
  kCmdColumnEvent2AndDate = 32857,
  kCmdColumnSent1994 = 32866,
  kCmdColumnReceived1994 = 32867,
  kCmdColumnSent1995 = 32868,
  kCmdColumnSent1996 = 32869,
  kCmdColumnReceived1996 = 32870,
  kCmdColumnSent1997 = 32871,
  kCmdColumnReceived1997 = 32872,
  kCmdColumnSent1998 = 32873,
  kCmdColumnReceived1998 = 32874,
  kCmdColumnSent1999 = 32875,
  kCmdColumnReceived1999 = 32876,
  kCmdColumnSent2000 = 32877,
  kCmdColumnSent2001 = 32878,
  kCmdColumnSent2002 = 32879,
  kCmdColumnReceived2003 = 32880,
  kCmdColumnSent2003 = 32881,
  kCmdColumnReceived2002 = 32882,
  kCmdColumnReceived2001 = 32883,
  kCmdColumnReceived2000 = 32884,
  kCmdColumnReceived1995 = 32885,
  kCmdColumnEmail = 32905,
  kCmdColumnPager = 32906,
  kCmdColumnCellularPhone = 32907,
  kCmdColumnSpouseName = 32911,
  kCmdColumnSpouseTitle = 32912,
  kCmdColumnChild1 = 32913,
  kCmdColumnChild2 = 32914,
  kCmdColumnChild3 = 32915,
  kCmdColumnChild4 = 32916,
  kCmdColumnChild5 = 32917,
  kCmdColumnChild6 = 32918,
  kCmdColumnHomePage = 32919,
  kCmdColumnHomeFax = 32920,
  kCmdColumnSpousePhoneAndExt = 32921,
  kCmdColumnCustomField3 = 32922,
  kCmdColumnBirthday = 32923,
  kCmdColumnSpouseBirthday = 32924,
  kCmdColumnAnniversary = 32925,
  kCmdColumnSpouseOrganization = 32968,
  kCmdColumnSpouseJobTitle = 32969,
  kCmdColumnSpouseFax = 32970,
  kCmdColumnEmail2 = 32971,
  kCmdColumnChild1Birthday = 33064,
  kCmdColumnChild2Birthday = 33065,
  kCmdColumnChild3Birthday = 33066,
  kCmdColumnChild4Birthday = 33067,
  kCmdColumnChild5Birthday = 33068,
  kCmdColumnChild6Birthday = 33069,
};

// The main window's control bars, as child windows (under WxCommandId).
enum ControlBarId : int {
  kIdwToolBar = 59392,
  kIdwStatusBar = 59393,
};

constexpr int kCommandIdBase = 0x8000;

constexpr int WxCommandId(int command) { return command - kCommandIdBase; }
constexpr int CommandFromWxId(int id) { return id + kCommandIdBase; }

static_assert(WxCommandId(kCmdFileNew) == 0x6100);
static_assert(CommandFromWxId(WxCommandId(kCmdImport)) == kCmdImport);
