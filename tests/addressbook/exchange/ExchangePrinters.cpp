/*
 * Prints the exchange value types in readable form for failed test expectations. googletest finds
 * a PrintTo overload by argument-dependent lookup, so these functions must stay in the namespace
 * of the types they print. Quoting, field lists and program starts are left to the shared
 * testsupport helpers.
 */
#include <ostream>

#include "addressbook/exchange/ExchangeFiles.h"
#include "addressbook/exchange/KeyCommands.h"
#include "addressbook/exchange/PrintMenuTable.h"
#include "tests/support/ValuePrinters.h"

namespace addressbook::exchange {

using testsupport::PrintQuoted;

// Joins both numbers with an underscore as key messages do, so KeyStroke{123, 1} prints as
// KeyStroke{123_1}.
void PrintTo(const KeyStroke& key, std::ostream* out) {
    *out << "KeyStroke{" << key.keyCode << "_" << key.shift << "}";
}

void PrintTo(const CommandLine& command, std::ostream* out) {
    *out << "CommandLine";
    testsupport::PrintProgramStart(command.program, command.arguments, command.workingFolder, out);
}

namespace {

// An absent title prints as a bare (none), which keeps it apart from a title that is present but
// empty.
void PrintTitle(const std::optional<QString>& title, std::ostream* out) {
    if (title)
        PrintQuoted(*title, out);
    else
        *out << "(none)";
}

}  // namespace

void PrintTo(const IncomingRecord& record, std::ostream* out) {
    *out << "IncomingRecord{";
    testsupport::PrintFilledFields(record.fields, out);
    *out << "title1: ";
    PrintTitle(record.title1, out);
    *out << ", title2: ";
    PrintTitle(record.title2, out);
    *out << "}";
}

void PrintTo(const LookupResult& result, std::ostream* out) {
    *out << "LookupResult{postal code: ";
    PrintQuoted(result.postalCode, out);
    *out << ", address: ";
    PrintQuoted(result.address, out);
    *out << "}";
}

}  // namespace addressbook::exchange
