#include "addressbook/program/AddressBookProgram.h"

namespace addressbook {

AddressBookProgram::AddressBookProgram(platform::dialogs::Dialogs& dialogs,
                                       platform::system::SystemShell& shell,
                                       const QStringList& arguments, const QString& lockFilePath)
    : window_(dialogs, shell, arguments, lockFilePath),
      checkMarks_(window_.form(), dialogs, window_.recordList(), window_.editing()) {}

}  // namespace addressbook
