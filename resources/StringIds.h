#pragma once

// The string ids the program's code uses, named once beside the string table
// (strings/*.inc). KV_STRING_IDS lists every named id that must have a row;
// the string-table test checks each of them against the table.
//
// Message texts are named kMsg..., other texts kStr....
#define KV_STRING_IDS(X)                                                                \
  /* Address books and their records */                                                \
  X(kMsgTooManyGroups, 14)        /* "Unable to add this group. ..." */                 \
  X(kMsgBookFull, 41)             /* "You have reached the maximum number of ..." */    \
  X(kMsgTooManyToOpen, 42)        /* "Unable to open file. ... too many addresses" */   \
  X(kMsgWrongFormat, 45)          /* "Incorrect file format, ..." */                    \
  X(kMsgFileNotFound, 46)         /* "Unable to open the file %s because ..." */        \
  X(kMsgListFull, 411)            /* "The listbox limit has been reached. ..." */       \
  X(kMsgPathTooLong, 588)         /* "The total characters included in ..." */          \
  X(kMsgBadBookName, 61222)       /* "The given file name is not valid. ..." */         \
  X(kMsgBadFolder, 61223)         /* "The given path is not valid. ..." */              \
  X(kMsgOpenExisting, 61224)      /* "The given file already exists. ..." */            \
  X(kMsgNoMemory, 61269)          /* "Not enough memory to complete operation." */      \
  X(kMsgTooManyBooks, 61379)      /* "Unable to open or create a new address book..." */ \
  X(kMsgConfigSetAside, 61951)    /* "The settings file %s %s.  It was kept as ..." */  \
  X(kMsgStoreFileNotMoved, 61956) /* "The file %s %s.  It could not be moved aside ..." */ \
  X(kMsgConfigReadOnly, 61952)    /* "The settings file %s %s.  The settings ..." */    \
  X(kMsgUndoBookSetAside, 61975)  /* "The undo file %s %s.  It was kept as ..." */     \
  X(kMsgStoreFileNotRead, 61957)  /* "The file %s %s.  It is left as it is ..." */     \
  X(kMsgProfileSetAside, 61958)   /* "The settings profile %s %s.  It was kept as ..." */ \
  X(kMsgProfileReadOnly, 61959)   /* "The settings profile %s %s.  The settings ..." */ \
  X(kMsgBookNotUsable, 61960)     /* "The address book %s %s.  It was not opened ..." */ \
  /* Preview pane and the address sheet */                                              \
  X(kStrCallLogTip, 652)          /* "Call Log..." */                                   \
  X(kStrHomePageTip, 683)         /* "Goto Home Page" */                                \
  X(kStrMailTip, 684)             /* "Send Mail To..." */                               \
  X(kStrAddAddress, 61216)        /* "Add Address" */                                   \
  X(kStrHelpPrompt, 57345)        /* "For more information press Help" */               \
  X(kStrEditAddress, 61217)       /* "Edit Address" */                                  \
  X(kMsgNoAddressName, 61367)     /* "This is not a valid address record. ..." */       \
  X(kStrUpdatingLabels, 159)      /* "Updating Custom Info in All Records..." */        \
  /* Dates */                                                                           \
  X(kMsgDateMonthFirst, 61250)    /* "... in the format MM/DD or MM/DD/YYYY." */        \
  X(kMsgDateDayFirst, 61368)      /* "... in the format DD/MM or DD/MM/YYYY ..." */     \
  X(kMsgDateYearFirst, 61369)     /* "... in the format MM/DD or YYYY/MM/DD ..." */     \
  X(kMsgDateYearRange, 61370)     /* "Please enter a date with the year between ..." */ \
  /* Titles, file names and filters */                                                  \
  X(kStrAppTitle, 57344)          /* "Address Book" */                                  \
  X(kStrAllFilesFilter, 87)       /* "All Files (*.*) | *.* ||" */                      \
  X(kStrDefaultBookName, 61221)   /* "KELVOR.AB2" */                                    \
  X(kStrNewBookInstruction, 61225) /* "To make a new Address Book, ..." */              \
  X(kStrBookExtension, 61343)     /* "AB2" */                                           \
  X(kStrBookFilter, 61344)        /* "Kelvor (*.ab2) | *.ab2 | ..." */                  \
  X(kStrBookWildcard, 61355)      /* "*.AB2" */                                         \
  X(kStrOpenTitle, 61440)         /* "Open" */                                          \
  X(kStrSaveAsTitle, 61441)       /* "Save As" */                                       \
  X(kStrSaveCopyAsTitle, 61444)   /* "Save Copy As" */                                  \
  X(kStrHtmlHeader, 920)          /* "<HTML>..." up to "<BODY><PRE>" */                 \
  X(kStrHtmlTrailer, 673)         /* "</PRE></BODY>\r\n</HTML>" */                      \
  X(kMsgBadExportPath, 51)        /* "Not a valid path or filename. ..." */             \
  /* Groups */                                                                          \
  X(kMsgGroupExists, 21)          /* "This group already exists." */                    \
  X(kStrRenameGroup, 61257)       /* "Rename Group" */                                  \
  X(kStrGroupNotAdded, 61258)     /* "Group not added" */                               \
  X(kStrGroupAdded, 61259)        /* "New group added" */                               \
  /* Copy and paste */                                                                  \
  X(kMsgPastedHidden, 62)         /* "Pasted addresses will not be shown ..." */        \
  X(kMsgNotAllCopied, 61288)      /* "Warning: Not all information ... copied ..." */   \
  X(kMsgNotAllPasted, 61289)      /* "Warning: Not all information ... pasted ..." */   \
  /* Find, Select and Search and Replace */                                             \
  X(kStrFindInResults, 117)       /* "Find" (the results have the focus) */             \
  X(kStrFindInField, 118)         /* "Find" (the Find field has the focus) */           \
  X(kMsgFindTooShort, 119)        /* "Enter at least two characters ..." */            \
  X(kMsgNoSystemTimer, 120)       /* "Unable to get system timer. ..." */              \
  X(kStrSearchComplete, 391)      /* "Searching Complete" */                            \
  X(kStrSearching, 392)           /* "Searching: " */                                   \
  X(kStrSearchCanceled, 398)      /* "Searching Canceled" */                            \
  X(kMsgSelectNoMatch, 61291)     /* "No addresses match the given text." */            \
  X(kMsgFindNoMatch, 61943)       /* "No matches found" */                              \
  X(kMsgSelectFieldEmpty, 61374)  /* "The select field must be completed." */           \
  X(kMsgReplaceNotFound, 61434)   /* "Search For or Replace Text criteria was ..." */   \
  X(kMsgReplaceComplete, 61435)   /* "Replace is complete." */                          \
  /* Records stored and deleted from the lists */                                      \
  X(kStrDeleteQuestion, 61248)    /* "Delete" */                                        \
  X(kStrQuestionMark, 61249)      /* "?" */                                             \
  X(kStrAllSelected, 61290)       /* "ALL selected addresses" */                        \
  X(kMsgNotInShownGroups, 61365)  /* "This record will not be displayed because ..." */ \
  /* Import and export */                                                               \
  X(kMsgExportIncomplete, 59)     /* "Unable to complete exporting.  %d of %d ..." */   \
  X(kStrFormatMailMerge, 75)      /* "Mail Merge" */                                    \
  X(kStrFormatPhoneTree, 85)      /* "PhoneTree" */                                     \
  X(kStrFormatQuorvel, 86)        /* "Quorvel" */                                       \
  X(kStrAnyExtension, 101)        /* "*" */                                             \
  X(kMsgNoExportFields, 102)      /* "Unable to begin export because there are ..." */  \
  X(kMsgConfirmMerge, 655)        /* "Verifying the merge from file %s into %s." */     \
  X(kMsgWordMergeSteps, 656)      /* "To create a form letter for each of ..." */       \
  X(kMsgMerged, 657)              /* "%d address(es) merged." */                        \
  X(kMsgNoWordProcessor, 660)     /* "Address Book could not find LibreOffice ..." */   \
  X(kMsgImportIncomplete, 61294)  /* "Unable to complete Import.  Some of ..." */       \
  X(kMsgImported, 61295)          /* "%d Address(es) imported." */                      \
  X(kMsgImportFormat, 61297)      /* "The import file is not in the correct ..." */     \
  X(kMsgExportIncompleteFile, 61308) /* "Unable to complete export.  Some of ..." */    \
  X(kMsgExported, 61309)          /* "%d Address(es) exported." */                      \
  X(kMsgImportUnopenable, 61311)  /* "Unable to open the import file." */               \
  X(kStrMailMergeFilter, 61312)   /* "Mail Merge (*.mm, *.mmf) | ..." */                \
  X(kStrTextFilter, 61313)        /* "Tab/Comma Delimited(*.txt)|..." */                \
  X(kMsgExportReadOnly, 61316)    /* "This file cannot be removed. ..." */              \
  X(kStrMailMergeExtension, 61317) /* "MMF" */                                          \
  X(kMsgExportOverwrite, 61318)   /* "This file already exists.  Do you wish ..." */    \
  X(kMsgNoRowsSelected, 61319)    /* "The export selected records option was ..." */    \
  X(kMsgImportPartial, 61327)     /* "%d of %d Address(es) were imported." */           \
  X(kMsgLegacyRecordsMissing, 61339) /* "The address record data base file does not ..." */ \
  X(kMsgImportMissing, 61340)     /* "A file required for the import does not exist." */ \
  X(kMsgLegacyGroupsMissing, 61341) /* "The Address Book group database file does ..." */ \
  X(kMsgLegacyGroupsFailed, 61342) /* "Not all of the groups to be imported were ..." */ \
  X(kStrLegacySchemaExtension, 61345) /* ".DBD" */                                      \
  X(kStrLegacyRecordExtension, 61346) /* ".D01" */                                      \
  X(kStrLegacyGroupExtension, 61347) /* ".D02" */                                       \
  X(kStrLegacySchemaSignature, 61348) /* "addrbk" */                                    \
  X(kStrLegacyRecordSignature, 61349) /* "Raima Data Manager Version" */                \
  X(kMsgConfirmImport, 61350)     /* "Verifying the import ... Import the file?" */      \
  X(kMsgHeadingLimit, 61353)      /* "The maximum number of field headings ..." */      \
  X(kMsgImportedHidden, 61366)    /* "There were %d addresses imported, but ..." */     \
  X(kMsgDbfVersion, 61780)        /* "The import file is a dBASE table of a version ..." */ \
  X(kMsgCharactersReplaced, 61781) /* "%d character(s) ... became \"?\"." */          \
  X(kStrTextExtension, 61782)     /* "TXT" */                                           \
  X(kMsgDatesLeftEmpty, 61783)    /* "%d date(s) of the import file could not ..." */   \
  X(kStrDelimitedImportFilter, 61784) /* "Tab/Comma Delimited(*.txt;*.csv;*.tsv)|..." */ \
  X(kMsgDatesKeptAsWritten, 61785) /* "%d date(s) of the import file could not be ..." */ \
  X(kMsgDeletedNotImported, 61786) /* "%d record(s) of the table were marked as ..." */ \
  X(kMsgDbfTooManyColumns, 61787) /* "The table has %d columns; a table of more ..." */ \
  X(kMsgDbfNoColumnToMatch, 61788) /* "The table has no column of text, numbers, ..." */ \
  X(kMsgImportTooLarge, 61789)    /* "The import file is larger than %d MB, ..." */    \
  X(kMsgMergeBookFull, 61790)     /* "%d address(es) were not merged: ..." */           \
  X(kMsgValuesShortened, 61791)   /* "%d values were longer than their field ..." */   \
  X(kMsgDbfColumnOutsideRecord, 61792) /* "The column %s of the table does not lie ..." */ \
  X(kStrFirstExportHeading, 62000) /* "First_Name": heading of exchange position n at +n */ \
  /* The Import command */                                                              \
  X(kStrFormatComma, 76)          /* "Comma Delimited" */                               \
  X(kStrFormatTab, 77)            /* "Tab Delimited" */                                 \
  X(kStrFormatDbase, 94)          /* "dBase" */                                         \
  X(kStrDbaseFilter, 61326)       /* "dBASE (*.dbf) | *.dbf | ..." */                   \
  X(kStrNoOrganization, 61363)    /* "None" */                                          \
  /* Backup and restore */                                                               \
  X(kMsgBackupReminder, 61750)    /* "Remember to check the Backup In directory ..." */ \
  X(kMsgBackupExtension, 61751)   /* "Please enter a target file name which ..." */     \
  X(kMsgBackupTargetUnopenable, 61752) /* "File: %s could not be opened. ... full." */  \
  X(kMsgBackupNoRoomToStart, 61753) /* "The drive of the chosen folder does not ..." */ \
  X(kMsgBackupDriveUnreadable, 61754) /* "Error accessing %s drive informations.\n" */  \
  X(kMsgInsertBackupDisk, 61755)  /* "Piece #%s of the backup belongs in the ..." */    \
  X(kMsgInvalidBackupDisk, 61756) /* "The backup file is not a valid ..." */            \
  X(kMsgBookNotBackedUp, 61757)   /* "File: %s could not be backed up." */              \
  X(kMsgBackupNoMemory, 61758)    /* "Insufficient memory to perform operation." */     \
  X(kMsgBackupDone, 61759)        /* "Backup completed successfully!" */                \
  X(kMsgBackupFailed, 61760)      /* "An error occured during backup." */               \
  X(kMsgRestoreUnopenable, 61761) /* "File: %s could not be opened. ... read-only." */  \
  X(kMsgNotABackupFile, 61762)    /* "File selected is not a valid ... Backup file." */ \
  X(kMsgRestoreOverwrite, 61763)  /* "This address book already exists. ..." */         \
  X(kMsgBookNotRestored, 61764)   /* "File : %s could not be restored." */              \
  X(kMsgRestoreDone, 61765)       /* "The restore process is complete." */              \
  X(kStrBackupWait, 61766)        /* "Please wait while the program backs up ..." */    \
  X(kStrBackingUpLabel, 61767)    /* "Backing Up:" */                                   \
  X(kStrRestoringLabel, 61768)    /* "Restoring: " */                                   \
  X(kStrRestoreWait, 61769)       /* "Restoring your Address Book backup" */            \
  X(kStrBackupFilter, 61770)      /* "ABBACK (*.001)|*.001|All Files(*.*)|*.*|" */      \
  X(kStrRestoreFilter, 61771)     /* "ABBACK(*.001)|*.001|All Files(*.*)|*.*|" */       \
  X(kStrBackupDefaultName, 61772) /* "ABBACK" */                                        \
  X(kMsgRestoreNotABookName, 61773) /* "The backup set holds the file \"%s\", ..." */     \
  X(kMsgRestoreTooLarge, 61774)   /* "The backup set expands to more than ..." */       \
  X(kMsgRestoreNoRoom, 61775)     /* "There is not enough free space in %s ..." */      \
  X(kMsgRestoreNotABook, 61776)   /* "The file %s in the backup set is not ..." */      \
  X(kStrBackupButton, 61777)      /* "&Backup" */                                       \
  X(kStrRestoreButton, 61778)     /* "&Restore" */                                      \
  X(kStrBackupFolderLabel, 61947) /* "Backup &in:" */                                   \
  X(kStrBackupTypeLabel, 61948)   /* "Backup as type:" */                               \
  /* Template grid, Layout page and the import of earlier print settings */           \
  X(kMsgColumnLimit, 399)         /* "Unable to create column:  only 15 columns ..." */ \
  X(kMsgColumnNotAdded, 401)      /* "Unable to create column:  unexpected error." */  \
  X(kMsgRowNotAdded, 402)         /* "Unable to create row:  unexpected error." */     \
  X(kMsgColumnNotRemoved, 403)    /* "Unable to delete column:  unexpected error." */  \
  X(kMsgRowNotRemoved, 404)       /* "Unable to delete row:  unexpected error." */     \
  X(kMsgNoFieldChosen, 405)       /* "Please make a selection from the Field ..." */   \
  X(kMsgTemplateUnnamed, 409)     /* "Please give this template a valid name ..." */   \
  X(kMsgInchRange, 416)           /* "Enter a number between 0.5 and 11.0 Inches" */   \
  X(kMsgMillimetreRange, 417)     /* "Enter a number between 11.0 and 279.4 mm" */     \
  X(kStrImportingReports, 418)    /* "Importing Custom Reports..." */                  \
  X(kStrSavedReportsGroup, 600)   /* "Open Your Saved Reports" */                      \
  X(kMsgRowLimit, 61942)          /* "Unable to create row:  only 35 rows ..." */      \
  /* The customise sheet, its save-name dialog and pages, the finish page */              \
  X(kStrFinishToPrint, 104)       /* "Press Finish to Print." */                        \
  X(kMsgLayoutsFull, 395)         /* "The maximum number (100) of Layouts ..." */       \
  X(kStrSaveSpreadsheetPrompt, 602) /* "What would you like to name this spreadsheet?" */ \
  X(kStrPrintoutDescription, 603) /* "Printout Description:" */                         \
  X(kStrSaveSpreadsheet, 606)     /* "Save Spreadsheet" */                              \
  X(kStrSaveCallLogPrompt, 608)   /* "What would you like to name this call log ..." */ \
  X(kStrSaveCallLog, 609)         /* "Save Call Log Report" */                          \
  X(kStrSaveCardTrackerPrompt, 611) /* "What would you like to name this card ..." */   \
  X(kStrSaveCardTracker, 612)     /* "Save Card Event Tracker Report" */                \
  X(kStrSaveEnvelope, 616)        /* "Save Envelope" */                                 \
  X(kStrSaveEnvelopePrompt, 617)  /* "What would you like to name this ... envelope?" */ \
  X(kStrEnvelopeDescription, 618) /* "&Envelope Description:" */                        \
  X(kStrSaveLabel, 628)           /* "Save Label/Rolodex" */                            \
  X(kStrSaveLabelPrompt, 629)     /* "What would you like to name this ... label?" */   \
  X(kStrLabelDescription, 630)    /* "&Label Description:" */                           \
  X(kStrSaveReturnLabel, 632)     /* "Save Return Label" */                             \
  X(kStrSaveReturnLabelPrompt, 633) /* "What would you like to name this ... return label?" */ \
  X(kStrSaveReport, 639)          /* "Save Report" */                                   \
  X(kStrSaveReportPrompt, 640)    /* "What would you like to name this address report?" */ \
  X(kStrReportDescription, 641)   /* "&Report Description:" */                          \
  X(kStrFinishToPreview, 650)     /* "Press Finish to Preview" */                       \
  X(kStrHintsEnvelope, 975)       /* 975-977: "Return address placement and font", ... */ \
  X(kStrHintsLabel, 978)          /* 978-981: "Margins", ... */                         \
  X(kStrHintsReport, 982)         /* 982-986: "Paper size, margins, and orientation", ... */ \
  X(kStrHintsSpreadsheet, 987)    /* 987-991: "Paper size, margins, and orientation", ... */ \
  X(kStrPaperFirst, 61418)        /* "Letter 8 1/2 x 11 in", the first of eleven */     \
  X(kStrPaperLast, 61428)         /* "Day-Timer 29000 (3.75 x 6.75 in. Tall)" */       \
  /* Address verification */                                                             \
  X(kMsgAmsNotResident, 33106)    /* "The USPS ZIP+4 address database ... not installed." */ \
  X(kMsgAmsNotReady, 33107)       /* "... cannot be read." */                           \
  X(kMsgAmsExpired, 33108)        /* "... has expired." */                              \
  X(kMsgAmsFileRefused, 33113)    /* "This file cannot be used as the ... database:" */ \
  /* Print definitions */                                                               \
  X(kStrPrintStoreFile, 414)      /* "print60.dat", the store's file name */            \
  X(kStrPutResFailed, 61940)      /* "PutRes unsuccessful" */                           \
  X(kStrTemplateTooLarge, 61941)  /* "This layout is too large to be saved. ..." */     \
  X(kMsgPrintStoreSetAside, 61946) /* "The printout file %s %s.  It was kept as ..." */ \
  X(kMsgPrintStoreReadOnly, 61950) /* "The printout file %s %s.  The printouts ..." */  \
  /* Status bar panes */                                                                \
  X(kStrAllAddressesShown, 44)    /* "All addresses displayed" */                       \
  X(kStrRowCount, 61292)          /* "%d of %d Addresses" */                            \
  X(kStrAllGroupsShown, 61323)    /* "All groups displayed" */                          \
  X(kStrGroupsShown, 61324)       /* "%d of %d Groups" */                               \
  X(kStrModified, 61389)          /* "Modified: " */                                    \
  /* Default labels of the custom fields and phones */                                  \
  X(kStrCustomField1Label, 61321) /* "Custom #1" */                                     \
  X(kStrCustomField2Label, 61322) /* "Custom #2" */                                     \
  X(kStrCustomField3Label, 599)   /* "Custom #3" */                                     \
  X(kStrCustomPhone1Label, 61438) /* "Custom Phone #1" */                               \
  X(kStrCustomPhone2Label, 61439) /* "Custom Phone #2" */                               \
  /* Group names of a new book */                                                       \
  X(kStrGroupUtilities, 61268)                                                          \
  X(kStrGroupBusiness, 61256)                                                           \
  X(kStrGroupContacts, 61260)                                                           \
  X(kStrGroupFriends, 61261)                                                            \
  X(kStrGroupFamily, 61262)                                                             \
  X(kStrGroupMailOrder, 61263)                                                          \
  X(kStrGroupMedical, 61264)                                                            \
  X(kStrGroupRepair, 61265)                                                             \
  X(kStrGroupRestaurants, 61266)                                                        \
  X(kStrGroupTravel, 61267)                                                             \
  X(kStrGroupHolidayCard, 397)                                                          \
  /* Card list names of a new book: "Card List #1" to "Card List #10" */                \
  X(kStrCardList1, 422)                                                                 \
  X(kStrCardList2, 423)                                                                 \
  X(kStrCardList3, 424)                                                                 \
  X(kStrCardList4, 666)                                                                 \
  X(kStrCardList5, 667)                                                                 \
  X(kStrCardList6, 668)                                                                 \
  X(kStrCardList7, 669)                                                                 \
  X(kStrCardList8, 670)                                                                 \
  X(kStrCardList9, 671)                                                                 \
  X(kStrCardList10, 672)                                                                \
  /* Mail, home page and credits */                                                     \
  X(kMsgNoMailSystem, 61840)      /* "Unable to load mail system support." */           \
  X(kMsgSendMailFailed, 61842)    /* "Send Mail failed to send message." */             \
  X(kMsgNotWebAddress, 61843)     /* "The home page %s is not opened: ..." */           \
  X(kStrCredits1, 674)            /* the credits text, first part */                    \
  X(kStrCredits2, 675)                                                                  \
  X(kStrCredits3, 676)                                                                  \
  /* Field captions: long and short form of field n at kStrFirstFieldCaption + 2n */    \
  X(kStrFirstFieldCaption, 20000)   /* "Name - First" */                                \
  X(kStrFirstLastNameCaption, 20294) /* "Name - First Name, Last Name" */               \
  X(kStrFirstLastSpouseCaption, 20295) /* "Spouse - First Name, Last Name" */           \
  /* Tips of the day, every id in between a tip */                                      \
  X(kStrFirstTip, 482)                                                                  \
  X(kStrLastTip, 579)                                                                   \
  /* Settings, Address Preview and the Options Wizard */                                 \
  X(kMsgEmptyCustomLabel, 72)     /* "Please enter a label for the custom field." */    \
  X(kMsgDuplicateCardList, 427)   /* "There is a duplicate list name. ..." */           \
  X(kStrStartWizardCaption, 480)  /* "Options Wizard" */                                \
  X(kStrSampleFirstLast, 134)     /* "First Name, Last Name" */                         \
  X(kStrSampleLastFirst, 481)     /* "Last Name, First Name" */                         \
  X(kStrSampleSpouseLastFirst, 677)                                                     \
  X(kStrSampleSpouseFirstLast, 678)                                                     \
  X(kStrSamplePrimary, 468)                                                             \
  X(kStrSamplePhones, 469)                                                              \
  X(kStrSampleSecondary, 470)                                                           \
  X(kStrSampleEvents, 471)                                                              \
  X(kStrSampleOrganization, 607)                                                        \
  X(kStrSampleCustom, 610)                                                              \
  /* Seed data of the Smart Data Entry lists */                                         \
  X(kStrFirstCity, 217)           /* "New York\nNY": a city, a line break, its state */ \
  X(kStrLastCity, 266)                                                                  \
  X(kStrFirstState, 267)          /* "Alabama\nAL": a name, a line break, its code */   \
  X(kStrFirstTitle, 380)          /* "Mr." */                                           \
  X(kStrLastTitle, 383)                                                                 \
  X(kStrFirstEventTitle, 384)     /* "Birthday" */                                      \
  X(kStrLastEventTitle, 385)                                                           \
  /* Print and Print Preview of a book */                                                \
  X(kMsgNoPrinter, 410)           /* "Unable to prepare the current printing device..." */ \
  X(kMsgPreviewTwoSided, 938)     /* "When you print a booklet or a double-sided ..." */ \
  X(kMsgPrintNotStarted, 61702)   /* "Could not start print job." */                    \
  X(kMsgCommandFailed, 61705)     /* "Command failed." */                               \
  X(kMsgPagesPastTheEnd, 61706)   /* "This printout has %d pages. The pages chosen..." */ \
  X(kMsgNoChosenPages, 61707)     /* "This printout has %d pages. None of the pages..." */ \
  X(kStrPrintingOnPort, 61504)    /* "on %1" */                                         \
  X(kStrPrintingPage, 61507)      /* "Page %u" */                                       \
  /* The card tracker and the column set-up */                                          \
  X(kStrReceived, 421)            /* "Received" */                                      \
  X(kStrSent, 436)                /* "Sent" */                                          \
  X(kStrClearTheList, 425)        /* "Clear the" */                                     \
  X(kStrClearListQuestionEnd, 426) /* " List?" */                                       \
  X(kMsgEmptyCardListName, 582)   /* "All card list names must be completed, ..." */    \
  X(kMsgTooManyColumns, 61400)    /* "The maximum number of columns ... is 30." */     \
  /* The Event Reminder */                                                              \
  X(kMsgBookNotOpen, 686)         /* "This record's database is not currently open..." */ \
  X(kMsgNoReminderProgram, 62200) /* "Cannot start Event Reminder!" */                  \
  X(kMsgReminderNotStarted, 62201) /* "Unable to start Event Reminder!" */              \
  X(kMsgCardListsFull, 62202)     /* "The selected Card Tracker List item cannot..." */ \
  X(kMsgAskMarkSent, 62203)       /* "Are you sure ... mark this card as sent?" */      \
  X(kMsgAskMarkNotSent, 62204)    /* "Are you sure ... mark this card as NOT sent?" */  \
  X(kMsgAskDeleteEvent, 62205)    /* "Are you sure you want to delete this card event?" */ \
  X(kStrUpdatingReminder, 62207)  /* "Updating Event Reminder" */                       \
  X(kStrUpdatingPatience, 62208)  /* "Please be patient..." */                          \
  X(kStrDatabaseLine, 62209)      /* "Address Database: %s" */ \
  X(kMsgCardProgramNotStarted, 62210) /* "Failed to start Festoria!" */                 \
  X(kMsgTooManyRecipients, 62211) /* "The names of the people selected are longer..." */ \
  X(kMsgMarkNoteSetAside, 62212)  /* "The note of a Mark Sent ... could not be read..." */ \
  X(kMsgReminderReadOnly, 62213)  /* "The reminder file %s %s.  Its events are shown..." */ \
  X(kMsgReminderNotStored, 62214) /* "The reminder file %s could not be written..." */ \
  X(kMsgDatesNotPushed, 62215)    /* "The Event Reminder could not be brought up to date..." */ \
  X(kStrReminderFileCause, 62216) /* "the reminder file %s %s" */ \
  X(kStrReminderNotWritten, 62217) /* "the reminder file %s could not be written" */ \
  X(kStrReminderNotReached, 62218) /* "the Event Reminder could not be started" */ \
  X(kMsgPushCancelled, 62219)     /* "Cancelled: the Event Reminder has the dates of %s of the %s..." */ \
  X(kMsgForgetCancelled, 62220)   /* "Cancelled: the dates of %s of the %s deleted addresses stay..." */ \
  X(kMsgKeptEventsSetAside, 62221) /* "What the last deletion kept of its reminder events, %s, %s..." */ \
  /* The telephone and the call log */                                                  \
  X(kMsgNothingToDial, 18)        /* "Nothing to dial." */                              \
  X(kMsgModemNotReady, 61)        /* "Unable to initialize modem. " */                  \
  X(kMsgCallLogFull, 406)         /* "You've entered the maximum number of call ..." */ \
  X(kMsgCallNotPlaced, 61336)     /* "Unable to place the call." */                     \
  X(kMsgCallLogSetAside, 61953)   /* "The call log %s %s.  It was kept as ..." */       \
  X(kMsgCallLogReadOnly, 61954)   /* "The call log %s %s.  Its calls are shown ..." */  \
  X(kMsgCallLogNotOpened, 61955)  /* "The call log\n%s\ncould not be opened. ..." */

enum StringId : int {
#define KV_STRING_ID_VALUE(name, id) name = id,
  KV_STRING_IDS(KV_STRING_ID_VALUE)
#undef KV_STRING_ID_VALUE
};

// The state ids run on to this slot; the ids after the last state have no
// row, so the list load skips them.
constexpr int kStrLastStateSlot = 379;
