#include "addressbook/exchange/CompanionExchange.h"

#include "addressbook/window/AddressBook.h"

namespace addressbook::exchange {

CompanionExchange::CompanionExchange(window::AddressBook& book, window::PrintJobs& jobs,
                                     platform::messaging::MessageChannel& channel)
    : incoming_(book.form(), book.context(), book.recordList(), book.editing()),
      calendar_(book.form(), book.context(), book.toolbar(), channel),
      keys_(book.form(), incoming_, calendar_),
      hook_(book.form(), book.context().dialogs, channel, keys_),
      printMenu_(book.form(), book.context(), book.recordList(), book.visibleList(), book.editing(),
                 book.toolbar(), jobs, channel, incoming_) {
    window::ToolbarCommands& toolbar = book.toolbar();
    toolbar.setCommand(window::design::button::kPrint,
                       [this](Qt::MouseButton) { printMenu_.ShowPage(); });
    toolbar.setCommand(window::design::button::kPrintBack,
                       [this](Qt::MouseButton) { printMenu_.HidePage(); });
}

}  // namespace addressbook::exchange
