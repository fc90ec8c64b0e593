/*
 * Brings what companion programs left in the work folder onto the main window. A handed-over
 * record fills the edit fields, a lookup result changes only the postal code and address 1, and a
 * requested record is shown through the history box. The files are read at the moment of the
 * command and nothing of them is kept here, so taking a lookup result again means reading its file
 * again.
 */
#include "addressbook/exchange/IncomingData.h"

#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/HistoryBox.h"
#include "addressbook/window/RecordIntake.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/dialogs/Dialogs.h"
#include "store/DataFolders.h"

namespace addressbook::exchange {
namespace {

using store::Record;

const QString kLookupTitle = QStringLiteral("オルビ-住所自動入力機能");

QString ReplaceQuestion(const QString& current, const QString& replacement) {
    return QStringLiteral("すでに住所が入力されています\r\n\r\n") + current +
           QStringLiteral("\r\n を\r\n") + replacement + QStringLiteral("\r\n に置き換えますか？");
}

}  // namespace

IncomingData::IncomingData(window::RecordOnScreen& record, window::HistoryBox& history,
                           window::WindowSurfaces& surfaces, window::WindowFront& front,
                           window::RecordIntake& intake, const window::AppContext& context)
    : record_(record),
      history_(history),
      surfaces_(surfaces),
      front_(front),
      intake_(intake),
      context_(context) {}

QString IncomingData::workFile(const QString& name) const {
    return store::WorkFilePath(context_.workFolder, name);
}

void IncomingData::ReadIncomingRecord() {
    intake_.suspendSaving();
    // Both calls come before the read, so they take effect even when the file is missing and the
    // fields keep their text.
    intake_.detachFromFile();
    // The member function of the same name hides the free one, hence the `exchange::`.
    const std::optional<IncomingRecord> incoming =
        exchange::ReadIncomingRecord(workFile(kIncomingRecordFile));
    if (!incoming) return;
    // Fields the file lacked are written as well, as empty text, so nothing of the earlier record
    // is left among the new values.
    for (int index = 0; index < Record::kFieldCount; ++index)
        record_.setFieldText(index, incoming->fields[index]);
    if (incoming->title1) record_.setTitleText(0, *incoming->title1);
    if (incoming->title2) record_.setTitleText(1, *incoming->title2);
}

void IncomingData::TakeIncomingRecord() {
    surfaces_.hidePages();
    intake_.detachFromFile();
    intake_.refreshRecordList();
    ReadIncomingRecord();
}

void IncomingData::TakeLookupResult() {
    if (const std::optional<LookupResult> result = ReadLookupResult(workFile(kLookupResultFile)))
        putLookupResult(*result, Replace::Ask);
}

void IncomingData::RereadLookupResult() {
    if (const std::optional<LookupResult> result = ReadLookupResult(workFile(kLookupResultFile)))
        putLookupResult(*result, Replace::Always);
}

void IncomingData::putLookupResult(const LookupResult& result, Replace replace) {
    // Without a postal code the result counts as none: neither the fields nor the focus change.
    if (result.postalCode.isEmpty()) return;
    record_.setFieldText(Record::PostalCode, result.postalCode);
    if (!result.address.isEmpty()) {
        const QString current = record_.fieldText(Record::Address1);
        // Asks only when the present address holds the new one and more. With "Tokyo Chiyoda 1-2"
        // on screen, "Tokyo Chiyoda" brings the question, since "1-2" would be lost; an equal or
        // quite different address is replaced at once.
        const bool asks = replace == Replace::Ask && !current.isEmpty() &&
                          current.contains(result.address) && current != result.address;
        using namespace platform::dialogs;
        if (!asks || context_.dialogs.showMessage(
                         {ReplaceQuestion(current, result.address), kLookupTitle, MessageIcon::None,
                          MessageButtons::YesNo, Answer::No}) == Answer::Yes)
            record_.setFieldText(Record::Address1, result.address);
    }
    // Reached after a No as well, by which time the postal code has already been replaced.
    record_.focusField(Record::Address1, window::FieldCursor::AtEnd);
}

void IncomingData::ShowRequestedRecord() {
    const std::optional<QString> entry = ReadFirstLine(workFile(kRequestedRecordFile));
    // A request without a record names nothing to show.
    if (!entry || entry->isEmpty()) return;
    surfaces_.hidePages();
    intake_.detachFromFile();
    intake_.refreshRecordList();
    history_.showHistoryEntryFirst(*entry);
    front_.restore();
}

}  // namespace addressbook::exchange
