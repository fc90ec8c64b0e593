#pragma once

#include "addressbook/exchange/CalendarHandOff.h"
#include "addressbook/exchange/IncomingData.h"
#include "addressbook/exchange/KeyCommandHandler.h"
#include "addressbook/exchange/MessageHook.h"
#include "addressbook/exchange/PrintMenu.h"

namespace addressbook::window {
class AddressBook;
}

namespace addressbook::exchange {

// The exchange with the companion programs on the main window: the print page, what comes
// back through the work folder, the calendar hand-off, the key commands and the receiving end
// of the key-message channel.
class CompanionExchange {
  public:
    CompanionExchange(window::AddressBook& book, window::PrintJobs& jobs,
                      platform::messaging::MessageChannel& channel);

    IncomingData& incoming() { return incoming_; }
    CalendarHandOff& calendar() { return calendar_; }
    KeyCommandHandler& keys() { return keys_; }
    MessageHook& hook() { return hook_; }
    PrintMenu& printMenu() { return printMenu_; }

  private:
    IncomingData incoming_;
    CalendarHandOff calendar_;
    KeyCommandHandler keys_;
    MessageHook hook_;
    PrintMenu printMenu_;
};

}  // namespace addressbook::exchange
