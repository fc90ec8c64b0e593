/*
 * Assembles the parts of the exchange around one address book and connects the two toolbar buttons
 * that open and close the print page.
 */
#include "addressbook/exchange/CompanionExchange.h"

#include "addressbook/window/AddressBook.h"
#include "addressbook/window/FormDesign.h"

namespace addressbook::exchange {

// Members are initialised in the order the header declares them, whatever the order here. keys_,
// hook_ and printMenu_ are handed other members by reference, so incoming_ and calendar_ have to
// stay declared before keys_, and keys_ before hook_.
CompanionExchange::CompanionExchange(window::AddressBook& book, window::PrintJobs& jobs,
                                     platform::messaging::MessageChannel& channel)
    : incoming_(book.recordOnScreen(), book.history(), book.surfaces(), book.front(), book.intake(),
                book.context()),
      calendar_(book.surfaces(), book.front(), book.history(), book.context(), book.toolbar(),
                channel),
      keys_(book.front(), incoming_, calendar_),
      hook_(book.front(), book.context().dialogs, channel, keys_),
      printMenu_(book.surfaces(), book.recordOnScreen(), book.printSelection(), book.context(),
                 book.recordList(), book.visibleList(), book.editing(), book.toolbar(), jobs,
                 channel, incoming_) {
    window::ToolbarCommands& toolbar = book.toolbar();
    toolbar.setCommand(window::design::button::kPrint,
                       [this](Qt::MouseButton) { printMenu_.ShowPage(); });
    toolbar.setCommand(window::design::button::kPrintBack,
                       [this](Qt::MouseButton) { printMenu_.HidePage(); });
}

}  // namespace addressbook::exchange
