#pragma once

// The address record and its side tables, byte for byte as the address-book
// engine stores them. Texts are Windows-1252, NUL-terminated inside their
// field; a field of width w holds at most w - 1 characters. Numbers are
// little-endian.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// A numeric date: day and month 0 and year 0 mean no date; year -1 means
// "no year" (an annual date).
struct RecDate {
  uint8_t day;
  uint8_t month;
  int16_t year;
};

// The stored image of an address record, 25,886 bytes.
struct AddrRecImage {
  uint16_t kind;              // 1 = address record
  int32_t id;                 // assigned by the engine
  uint8_t flags[14];          // bits 0-99 groups, 100-104 dial settings
  uint8_t reserved1[10];
  char lastName[40];
  char firstName[40];
  char title[40];
  char jobTitle[40];
  char organization[80];
  char address1[40];
  char address2[40];
  char city[40];
  char state[40];
  char zip[20];
  char country[40];
  char workPhone[40];
  char workExt[10];
  char homePhone[40];
  char homeExt[10];
  char event1Title[36];
  RecDate event1Date;
  char custom1[40];
  char custom2[40];
  char workFax[40];
  char secAddress1[40];
  char secAddress2[40];
  char secCity[40];
  char secState[40];
  char secZip[20];
  char secCountry[40];
  char secPhone[40];
  char secExt[10];
  int16_t addressToUse;       // 0 primary, 1 secondary, 2 secondary between the dates
  RecDate secStart;
  RecDate secEnd;
  char custom1Label[20];
  char custom2Label[20];
  uint8_t phoneToDial;
  char dialNumber[39];
  char event2Title[36];
  RecDate event2Date;
  char customPhone1[40];
  char customPhone1Ext[10];
  char customPhone1Label[20];
  char customPhone2[40];
  char customPhone2Ext[10];
  char customPhone2Label[20];
  int32_t cardMarksId;        // -1 = none
  char lastCallKind;          // 'D' or 'L'
  char lastPhoneChoice;
  uint8_t reserved2[6];
  uint32_t extSlot;           // always zero in the image; see AddrRec::ext
  uint32_t reservedWord;
  char note[24576];
};

// The extension of a record, 3,949 bytes.
struct AddrRecExt {
  char email[80];
  char pager[40];
  char cellular[40];
  char middleInitial[2];
  char homePage[80];
  char spouseTitle[40];
  char spouseFirstName[40];
  char spouseMiddleInitial[40];
  char spouseLastName[40];
  char spousePhone[40];
  char spouseExt[40];
  char childName[6][80];
  char birthday[40];
  char spouseBirthday[40];
  char anniversary[40];
  char custom3[40];
  char custom3Label[20];
  char homeFax[40];
  char email2[80];
  char spouseOrganization[80];
  char spouseJobTitle[40];
  char spouseFax[40];
  char childBirthday[6][40];
  char lastModified[20];
  uint8_t reserved[2267];
};

// The card-tracker side record of one address, 108 bytes.
struct CardMarksRec {
  int32_t id;                 // -1 = blank
  uint8_t reserved[4];
  char marks[100];            // list L, year Y at 10 * L + (Y - 1994): '0'-'3'
};

// The per-book table of group names, 4,004 bytes; an empty name is a free slot.
struct GroupNameTable {
  uint32_t reserved;
  char names[100][40];
};

// One card list, 142 bytes.
struct CardListEntry {
  char name[40];
  uint8_t showAll;
  uint8_t showUngrouped;
  uint8_t groups[100];        // 1 = the group's addresses belong on the list
};

// The per-book table of card lists, 1,424 bytes.
struct CardListTable {
  uint32_t reserved;
  CardListEntry lists[10];
};

#pragma pack(pop)

// An address record as held in memory: the stored image and, beside it, the
// live pointer to its extension (never written into a file). A bare buffer may
// have no extension.
struct AddrRec : AddrRecImage {
  AddrRecExt* ext = nullptr;
};

// A record buffer with its own extension, for a command that works on a
// copy of an address.
struct AddrRecBuffer {
  AddrRecExt ext{};
  AddrRec rec{};
  AddrRecBuffer() { rec.ext = &ext; }
  AddrRecBuffer(const AddrRecBuffer&) = delete;
  AddrRecBuffer& operator=(const AddrRecBuffer&) = delete;
};

constexpr size_t kAddrRecSize = 25886;
constexpr size_t kAddrRecMainSize = 1302;
constexpr size_t kAddrRecExtSize = 3949;
constexpr size_t kCardMarksRecSize = 108;
constexpr int kGroupCount = 100;
constexpr int kCardListCount = 10;
constexpr int kFirstCardYear = 1994;
constexpr int kCardYearCount = 10;
constexpr int kMaxBookRecords = 2002;
// The record kind of an address (every record the program writes is one).
constexpr uint16_t kAddressRecordKind = 1;

// The mark of card list `list` (0-9) for `year` (1994-2003) in a side record.
constexpr size_t CardMarkIndex(int list, int year) { return static_cast<size_t>(10 * list + (year - kFirstCardYear)); }

static_assert(sizeof(RecDate) == 4);
static_assert(sizeof(AddrRecImage) == kAddrRecSize);
static_assert(sizeof(AddrRecExt) == kAddrRecExtSize);
static_assert(sizeof(CardMarksRec) == kCardMarksRecSize);
static_assert(sizeof(GroupNameTable) == 4004);
static_assert(sizeof(CardListEntry) == 142);
static_assert(sizeof(CardListTable) == 1424);

#define KV_AT(type, field, off) static_assert(offsetof(type, field) == (off), #type "::" #field)
KV_AT(AddrRecImage, kind, 0);
KV_AT(AddrRecImage, id, 2);
KV_AT(AddrRecImage, flags, 6);
KV_AT(AddrRecImage, reserved1, 20);
KV_AT(AddrRecImage, lastName, 30);
KV_AT(AddrRecImage, firstName, 70);
KV_AT(AddrRecImage, title, 110);
KV_AT(AddrRecImage, jobTitle, 150);
KV_AT(AddrRecImage, organization, 190);
KV_AT(AddrRecImage, address1, 270);
KV_AT(AddrRecImage, address2, 310);
KV_AT(AddrRecImage, city, 350);
KV_AT(AddrRecImage, state, 390);
KV_AT(AddrRecImage, zip, 430);
KV_AT(AddrRecImage, country, 450);
KV_AT(AddrRecImage, workPhone, 490);
KV_AT(AddrRecImage, workExt, 530);
KV_AT(AddrRecImage, homePhone, 540);
KV_AT(AddrRecImage, homeExt, 580);
KV_AT(AddrRecImage, event1Title, 590);
KV_AT(AddrRecImage, event1Date, 626);
KV_AT(AddrRecImage, custom1, 630);
KV_AT(AddrRecImage, custom2, 670);
KV_AT(AddrRecImage, workFax, 710);
KV_AT(AddrRecImage, secAddress1, 750);
KV_AT(AddrRecImage, secAddress2, 790);
KV_AT(AddrRecImage, secCity, 830);
KV_AT(AddrRecImage, secState, 870);
KV_AT(AddrRecImage, secZip, 910);
KV_AT(AddrRecImage, secCountry, 930);
KV_AT(AddrRecImage, secPhone, 970);
KV_AT(AddrRecImage, secExt, 1010);
KV_AT(AddrRecImage, addressToUse, 1020);
KV_AT(AddrRecImage, secStart, 1022);
KV_AT(AddrRecImage, secEnd, 1026);
KV_AT(AddrRecImage, custom1Label, 1030);
KV_AT(AddrRecImage, custom2Label, 1050);
KV_AT(AddrRecImage, phoneToDial, 1070);
KV_AT(AddrRecImage, dialNumber, 1071);
KV_AT(AddrRecImage, event2Title, 1110);
KV_AT(AddrRecImage, event2Date, 1146);
KV_AT(AddrRecImage, customPhone1, 1150);
KV_AT(AddrRecImage, customPhone1Ext, 1190);
KV_AT(AddrRecImage, customPhone1Label, 1200);
KV_AT(AddrRecImage, customPhone2, 1220);
KV_AT(AddrRecImage, customPhone2Ext, 1260);
KV_AT(AddrRecImage, customPhone2Label, 1270);
KV_AT(AddrRecImage, cardMarksId, 1290);
KV_AT(AddrRecImage, lastCallKind, 1294);
KV_AT(AddrRecImage, lastPhoneChoice, 1295);
KV_AT(AddrRecImage, reserved2, 1296);
KV_AT(AddrRecImage, extSlot, 1302);
KV_AT(AddrRecImage, reservedWord, 1306);
KV_AT(AddrRecImage, note, 1310);
KV_AT(AddrRecExt, email, 0);
KV_AT(AddrRecExt, pager, 80);
KV_AT(AddrRecExt, cellular, 120);
KV_AT(AddrRecExt, middleInitial, 160);
KV_AT(AddrRecExt, homePage, 162);
KV_AT(AddrRecExt, spouseTitle, 242);
KV_AT(AddrRecExt, spouseFirstName, 282);
KV_AT(AddrRecExt, spouseMiddleInitial, 322);
KV_AT(AddrRecExt, spouseLastName, 362);
KV_AT(AddrRecExt, spousePhone, 402);
KV_AT(AddrRecExt, spouseExt, 442);
KV_AT(AddrRecExt, childName, 482);
KV_AT(AddrRecExt, birthday, 962);
KV_AT(AddrRecExt, spouseBirthday, 1002);
KV_AT(AddrRecExt, anniversary, 1042);
KV_AT(AddrRecExt, custom3, 1082);
KV_AT(AddrRecExt, custom3Label, 1122);
KV_AT(AddrRecExt, homeFax, 1142);
KV_AT(AddrRecExt, email2, 1182);
KV_AT(AddrRecExt, spouseOrganization, 1262);
KV_AT(AddrRecExt, spouseJobTitle, 1342);
KV_AT(AddrRecExt, spouseFax, 1382);
KV_AT(AddrRecExt, childBirthday, 1422);
KV_AT(AddrRecExt, lastModified, 1662);
KV_AT(AddrRecExt, reserved, 1682);
KV_AT(CardMarksRec, marks, 8);
KV_AT(GroupNameTable, names, 4);
KV_AT(CardListEntry, showAll, 40);
KV_AT(CardListEntry, showUngrouped, 41);
KV_AT(CardListEntry, groups, 42);
KV_AT(CardListTable, lists, 4);
#undef KV_AT

// Group membership and dial settings: bit n of the flag bits (byte 6 + n / 8,
// bit n mod 8).
bool IsInGroup(const AddrRecImage* rec, int n);
void SetGroupBit(AddrRecImage* rec, int n, bool on);
