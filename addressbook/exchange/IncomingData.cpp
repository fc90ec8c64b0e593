#include "addressbook/exchange/IncomingData.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/Form1.h"
#include "addressbook/window/RecordEditing.h"
#include "addressbook/window/RecordList.h"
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

IncomingData::IncomingData(window::Form1& form, const window::AppContext& context,
                           window::RecordList& list, window::RecordEditing& editing)
    : form_(form), context_(context), list_(list), editing_(editing) {}

QString IncomingData::workFile(const QString& name) const {
    return store::WorkFilePath(context_.workFolder, name);
}

void IncomingData::ReadIncomingRecord() {
    editing_.setSaveSuspended(true);
    editing_.setCurrentRecordPath(QString());
    const std::optional<IncomingRecord> incoming =
        exchange::ReadIncomingRecord(workFile(kIncomingRecordFile));
    if (!incoming) return;
    for (int index = 0; index < Record::kFieldCount; ++index)
        form_.setFieldText(index, incoming->fields[index]);
    if (incoming->title1) form_.ComboKEISYOU(0)->setEditText(*incoming->title1);
    if (incoming->title2) form_.ComboKEISYOU(1)->setEditText(*incoming->title2);
}

void IncomingData::TakeIncomingRecord() {
    form_.hidePages();
    editing_.setCurrentRecordPath(QString());
    list_.RefreshRecordCount();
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
    if (result.postalCode.isEmpty()) return;
    form_.setFieldText(Record::PostalCode, result.postalCode);
    if (!result.address.isEmpty()) {
        const QString current = form_.fieldText(Record::Address1);
        const bool asks = replace == Replace::Ask && !current.isEmpty() &&
                          current.contains(result.address) && current != result.address;
        using namespace platform::dialogs;
        if (!asks || context_.dialogs.showMessage(
                         {ReplaceQuestion(current, result.address), kLookupTitle, MessageIcon::None,
                          MessageButtons::YesNo, Answer::No}) == Answer::Yes)
            form_.setFieldText(Record::Address1, result.address);
    }
    QLineEdit* address = form_.lineField(Record::Address1);
    address->setFocus();
    address->setCursorPosition(static_cast<int>(address->text().size()));
}

void IncomingData::ShowRequestedRecord() {
    const std::optional<QString> entry = ReadFirstLine(workFile(kRequestedRecordFile));
    // A request without a record names nothing to show.
    if (!entry || entry->isEmpty()) return;
    form_.hidePages();
    editing_.setCurrentRecordPath(QString());
    list_.RefreshRecordCount();
    {
        // Inserting moves the selection without choosing anything; choosing the new entry
        // opens its record.
        const QSignalBlocker quiet(form_.ComboRireki);
        form_.ComboRireki->insertItem(0, *entry);
        form_.ComboRireki->setCurrentIndex(-1);
    }
    form_.ComboRireki->setCurrentIndex(0);
    form_.showNormal();
}

}  // namespace addressbook::exchange
