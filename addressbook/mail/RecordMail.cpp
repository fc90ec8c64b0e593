/*
 * Mails the checked records of the current group, or the record on screen, in one of two ways.
 * When the mail-merge program is installed and the user agrees, MailMerge takes over and no plain
 * mail is opened. Otherwise the addresses go to the mail program through the functions of
 * MailLink.h. Bulk mail reads each address from the record's file in the group folder, while the
 * single mail takes it from the field as it stands on screen, including edits not yet saved.
 */
#include "addressbook/mail/RecordMail.h"

#include <optional>

#include "addressbook/mail/MailLink.h"
#include "addressbook/window/AppContext.h"
#include "addressbook/window/BusyPointer.h"
#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/FileListBox.h"
#include "addressbook/window/RecordList.h"
#include "addressbook/window/RecordOnScreen.h"
#include "addressbook/window/WindowFront.h"
#include "addressbook/window/WindowSurfaces.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/SystemShell.h"
#include "platform/text/CharacterForms.h"
#include "platform/text/TextFile.h"
#include "store/Record.h"
#include "store/RecordFile.h"

namespace addressbook::mail {
namespace {

using namespace platform::dialogs;

const QString kMergeNote =
    QStringLiteral("\r\n ※あらかじめ ノクタ で差し込み本文を作成しておく必要があります");

bool AnsweredYes(Dialogs& dialogs, const QString& question) {
    return dialogs.showMessage({question + kMergeNote, QStringLiteral("メール"), MessageIcon::None,
                                MessageButtons::YesNo, Answer::Yes}) == Answer::Yes;
}

// The mail address of a record file: its ninth line, as the field holds it. Nothing when the
// file cannot be read or is shorter.
QString MailAddressOfFile(const QString& path) {
    // The index counts from 0, so reaching it takes one more line than its value. The size test
    // below is what keeps at() within the list when the file is shorter.
    constexpr int kLines = store::Record::MailAddress + 1;
    const std::optional<QStringList> lines = platform::text::ReadFirstCp932Lines(path, kLines);
    if (!lines || lines->size() < kLines) return {};
    return store::UnescapeCommas(lines->at(store::Record::MailAddress));
}

}  // namespace

// The arguments are kept as references, and merge_ holds the shell of the context, so all of them
// must outlive this object.
RecordMail::RecordMail(window::RecordOnScreen& record, window::WindowSurfaces& surfaces,
                       const window::AppContext& context, window::RecordList& list)
    : record_(record), surfaces_(surfaces), context_(context), list_(list), merge_(context.shell) {}

void RecordMail::MailCheckedRecords() {
    // The question is asked only when the program is installed. Any answer but Yes goes on to the
    // plain bulk mail.
    if (merge_.installed() &&
        AnsweredYes(context_.dialogs,
                    QStringLiteral("チェックONのデータを差し込み送信しますか？"))) {
        merge_.MergeGroup(list_.currentGroup());
        return;
    }
    SendBulkMail();
}

void RecordMail::SendBulkMail() {
    list_.RefreshRecordCount();
    // Any answer other than Yes selects BCC, so the recipients see each other's addresses only
    // after a Yes.
    const bool bcc =
        context_.dialogs.showMessage({QStringLiteral("送信先アドレスを公開（CC送信）しますか？\r\n"
                                                     "[いいえ]をクリックするとBCC送信で送ります"),
                                      QStringLiteral("メール送信"), MessageIcon::Question,
                                      MessageButtons::YesNo, Answer::Yes}) != Answer::Yes;

    QString addresses;
    bool split = false;
    // Held in an optional so that the busy pointer can be taken away before a message or the mail
    // program appears and put back for the rest of the loop.
    std::optional<window::BusyPointer> busy(std::in_place, surfaces_.windowSurface());
    const QString folder = list_.currentGroupFolder();
    for (const QString& entry : list_.entries()) {
        // The mark "■" at the start of an entry means checked. It is part of the file name too,
        // since the entry is joined to the folder unchanged.
        const QString address = entry.startsWith(u'■')
                                    ? MailAddressOfFile(platform::system::JoinPath(folder, entry))
                                    : QString();
        if (!address.isEmpty()) {
            if (addresses.isEmpty())
                addresses = address;
            else
                addresses += u',' + platform::text::ToHalfWidth(address);
        }
        // With 1490 characters collected, a comma and an address of 20 make 1511, so that batch
        // goes out with the new address in it and the next starts empty.
        if (addresses.size() <= kBatchLimit) continue;
        busy.reset();
        // The notice about splitting appears once, before the first batch, however many follow.
        if (!split)
            context_.dialogs.showMessage({QStringLiteral("送信先が多いため分割します"),
                                          QStringLiteral("メール一斉送信"),
                                          MessageIcon::Information});
        split = true;
        OpenMailProgram(context_.shell, bcc, addresses);
        addresses.clear();
        busy.emplace(surfaces_.windowSurface());
    }
    busy.reset();
    OpenMailProgram(context_.shell, bcc, addresses);
}

void RecordMail::MailShownRecord() {
    if (merge_.installed() &&
        AnsweredYes(context_.dialogs, QStringLiteral("本文へデータを差し込みますか？"))) {
        // A returned path means that the record file was not written and no merge was started. The
        // user is told, and no plain mail is opened instead.
        if (const std::optional<QString> notWritten =
                merge_.MergeRecordOnScreen(record_, context_.workFolder))
            context_.dialogs.warn(window::ExchangeFileNotWrittenText(*notWritten),
                                  window::kMainCaption);
        return;
    }
    OpenMailTo(context_.shell, record_.fieldText(store::Record::MailAddress));
}

}  // namespace addressbook::mail
