#pragma once

namespace addressbook::window::design {

// Indices of the main form's control arrays, as every subsystem names them.

// The command-button array `CommandOp`.
namespace button {
inline constexpr int kConverter = 3;      // settings page: the converter
inline constexpr int kSettingsBack = 4;   // settings page: back to the record
inline constexpr int kPrintBack = 5;      // print page: back to the record
inline constexpr int kSettings = 6;       // toolbar: the settings page
inline constexpr int kClear = 8;          // toolbar: a new, empty record
inline constexpr int kCopy = 9;           // toolbar: the record to the clipboard
inline constexpr int kSave = 10;          // toolbar: register the record
inline constexpr int kPrint = 11;         // toolbar: the print page
inline constexpr int kBulkMail = 12;      // toolbar: mail to the checked records
inline constexpr int kSearch = 15;        // beside the search box: find next
inline constexpr int kSort = 16;          // toolbar: the sort panel
inline constexpr int kDelete = 20;        // toolbar: delete the record
inline constexpr int kMailRecord = 21;    // beside the mail address
inline constexpr int kOpenUrl = 22;       // beside the web address
inline constexpr int kGroupMenu = 23;     // beside the group box
inline constexpr int kMemoToTop = 25;     // memo 1 to the top of memo 2
inline constexpr int kMemoToBottom = 26;  // memo 1 to the bottom of memo 2
inline constexpr int kToCalendar = 27;    // selection bar: the record to the calendar
inline constexpr int kBarClose = 28;      // selection bar: close it
inline constexpr int kCheckMenu = 50;     // toolbar: the check menu
inline constexpr int kManual = 60;        // toolbar: the manual
inline constexpr int kHomePage = 61;      // toolbar: the maker's home page
// The close buttons of the small panels 1 to 6 are 31 to 36.
inline constexpr int kFirstPanelClose = 31;
}  // namespace button

// The small panels `PictureGSubMenu(n)` over the record list; 0 is the count strip.
namespace panel {
inline constexpr int kCountStrip = 0;
inline constexpr int kBulkCopy = 1;
inline constexpr int kBulkDelete = 2;
inline constexpr int kGroupRename = 3;
inline constexpr int kSort = 4;
inline constexpr int kTitles = 5;
inline constexpr int kConditionCheck = 6;
inline constexpr int kCount = 6;
}  // namespace panel

// The highlight shapes `ShapeCMask(n)`, one per surface that carries buttons.
namespace shape {
inline constexpr int kToolbar = 0;
inline constexpr int kSettingsPage = 2;
inline constexpr int kRecordSheet = 8;
inline constexpr int kMemoPanel = 11;
inline constexpr int kPrintPage = 20;
}  // namespace shape

// The title bars `LabelVVer(n)`.
namespace titleBar {
inline constexpr int kMainWindow = 0;
inline constexpr int kPrintPage = 1;
inline constexpr int kSettingsPage = 2;
inline constexpr int kSelectionBar = 3;
}  // namespace titleBar

// The field labels `Label1(13)` to `Label1(22)` carry the names of data 1 to data 10.
namespace label {
inline constexpr int kFirstData = 13;
inline constexpr int kLastData = 22;
}  // namespace label

}  // namespace addressbook::window::design
