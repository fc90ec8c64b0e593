#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform::system {
class SystemShell;
}
namespace addressbook::window {
class RecordOnScreen;
}

namespace addressbook::mail {

// The merge record file that the mail-merge program reads, in the work folder.
inline const QString kMergeRecordFile = QStringLiteral("nokuta.sys");

// The maker's mail-merge program, which merges record data into a prepared mail body.
class MailMerge {
  public:
    explicit MailMerge(platform::system::SystemShell& shell) : shell_(shell) {}

    // True when the mail-merge program lies in the program folder.
    bool installed() const;
    // Starts it on the checked records of a group: "kapp5-" and the group in two digits.
    void MergeGroup(int group);
    // Writes the merge record file from the edit fields and starts the program on it with
    // "kapp5". Nothing starts when the file cannot be written, so that the program never
    // merges an earlier record: the path that could not be written is returned then.
    [[nodiscard]] std::optional<QString> MergeRecordOnScreen(const window::RecordOnScreen& record,
                                                             const QString& workFolder);

    // The lines of the merge record file: fields 0 to 19 and memo 1 as they are on screen
    // (memo 1 over as many lines as it has), then ten empty lines.
    static QStringList MergeRecordLines(const window::RecordOnScreen& record);

  private:
    void start(const QString& argument);

    platform::system::SystemShell& shell_;
};

}  // namespace addressbook::mail
