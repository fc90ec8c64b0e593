#include "addressbook/window/AddressBook.h"

namespace addressbook::window {

AddressBook::AddressBook(platform::dialogs::Dialogs& dialogs, platform::system::SystemShell& shell,
                         const QStringList& arguments, const QString& lockFilePath)
    : context_{dialogs, shell, arguments, lockFilePath, {}, {}, {}},
      list_(form_, context_),
      visibleList_(form_, form_),
      editing_(form_, context_, list_, visibleList_),
      selection_(form_, context_, list_, editing_),
      groupNames_(form_, context_, selection_),
      dataFieldNames_(form_, dialogs),
      toolbar_(form_, shell, list_, editing_),
      layout_(form_),
      wheel_(form_) {
    QObject::connect(&editing_, &RecordEditing::fieldFocused, &layout_,
                     &WindowLayout::ScrollIntoView);
}

}  // namespace addressbook::window
