#pragma once

#include "addressbook/mail/MailMerge.h"

namespace addressbook::window {
class RecordOnScreen;
class WindowSurfaces;
class RecordList;
struct AppContext;
}  // namespace addressbook::window

namespace addressbook::mail {

// Mail to the checked records of the current group (in batches that mail programs accept) or
// to the record on screen, through the mail program or the maker's mail-merge program.
class RecordMail {
  public:
    // A batch is handed over as soon as its text is longer than this, with the address that
    // crossed the limit.
    static constexpr int kBatchLimit = 1500;

    RecordMail(window::RecordOnScreen& record, window::WindowSurfaces& surfaces,
               const window::AppContext& context, window::RecordList& list);

    // The bulk-mail button: hands the group to the mail-merge program when it is installed and
    // the user wants a merge, otherwise sends a bulk mail.
    void MailCheckedRecords();
    // Collects the mail addresses of the checked records of the current group and hands them
    // to the mail program as CC or BCC, in batches.
    void SendBulkMail();
    // The mail button of the record sheet: merges the record on screen when the user wants
    // that, otherwise mails to its address.
    void MailShownRecord();

  private:
    window::RecordOnScreen& record_;
    window::WindowSurfaces& surfaces_;
    const window::AppContext& context_;
    window::RecordList& list_;
    MailMerge merge_;
};

}  // namespace addressbook::mail
