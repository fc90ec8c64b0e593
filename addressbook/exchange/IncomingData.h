#pragma once

#include <QString>

namespace addressbook::window {
class HistoryBox;
class RecordIntake;
class RecordOnScreen;
class WindowFront;
class WindowSurfaces;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::exchange {

struct LookupResult;

// What companion programs hand back through the work folder: a record ("add5r.sys"), the
// result of the postal-code lookup ("ynoC.sys") and the record the calendar asks to be shown
// ("pSelectCWreq.sys"). Missing or short files never stop anything: what a file lacks stays
// empty or as it was.
class IncomingData {
  public:
    IncomingData(window::RecordOnScreen& record, window::HistoryBox& history,
                 window::WindowSurfaces& surfaces, window::WindowFront& front,
                 window::RecordIntake& intake, const window::AppContext& context);

    // Fills the edit fields from "add5r.sys" as a new record, which only the save button
    // stores; without the file the fields stay as they were.
    void ReadIncomingRecord();
    // The key command for a handed-over record: the pages close, the record list is read
    // again and the record is taken.
    void TakeIncomingRecord();
    // Takes the lookup result into the postal code and address 1, asking before an address
    // that holds the new one is replaced.
    void TakeLookupResult();
    // Takes the lookup result again, without a question.
    void RereadLookupResult();
    // Puts the history entry of "pSelectCWreq.sys" first into the history box and selects it,
    // which shows its record.
    void ShowRequestedRecord();

  private:
    enum class Replace { Ask, Always };
    void putLookupResult(const LookupResult& result, Replace replace);
    QString workFile(const QString& name) const;

    window::RecordOnScreen& record_;
    window::HistoryBox& history_;
    window::WindowSurfaces& surfaces_;
    window::WindowFront& front_;
    window::RecordIntake& intake_;
    const window::AppContext& context_;
};

}  // namespace addressbook::exchange
