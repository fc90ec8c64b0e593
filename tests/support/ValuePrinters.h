#pragma once

// How GoogleTest prints the values that the tests compare, so that a failure shows the texts
// and fields that differ rather than the bytes of an object. Every test file includes this
// header first (see tests/CMakeLists.txt), so that all of them print a type the same way.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <iosfwd>
#include <span>

// Qt's types live in the global namespace, where argument-dependent lookup finds these.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(QStringView text, std::ostream* out);
void PrintTo(QChar character, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace store {
struct Record;
class RecordFileList;
void PrintTo(const Record& record, std::ostream* out);
void PrintTo(const RecordFileList& list, std::ostream* out);
}  // namespace store

namespace platform::dialogs {
struct Message;
enum class MessageIcon;
enum class MessageButtons;
enum class Answer;
void PrintTo(const Message& message, std::ostream* out);
void PrintTo(MessageIcon icon, std::ostream* out);
void PrintTo(MessageButtons buttons, std::ostream* out);
void PrintTo(Answer answer, std::ostream* out);
}  // namespace platform::dialogs

namespace platform::text {
struct UnmappableCharacter;
void PrintTo(const UnmappableCharacter& character, std::ostream* out);
}  // namespace platform::text

namespace platform::printing {
struct PrintOutput;
void PrintTo(const PrintOutput& output, std::ostream* out);
}  // namespace platform::printing

namespace testsupport {
struct StartedProgram;
void PrintTo(const StartedProgram& started, std::ostream* out);
}  // namespace testsupport

// Defined in tests/addressbook/exchange/ExchangePrinters.cpp (library exchange_value_printers),
// which the tests of the exchange files and key messages link.
namespace addressbook::exchange {
struct KeyStroke;
struct CommandLine;
struct IncomingRecord;
struct LookupResult;
void PrintTo(const KeyStroke& key, std::ostream* out);
void PrintTo(const CommandLine& command, std::ostream* out);
void PrintTo(const IncomingRecord& record, std::ostream* out);
void PrintTo(const LookupResult& result, std::ostream* out);
}  // namespace addressbook::exchange

namespace testsupport {
// A text in double quotes as UTF-8, with CR, LF, TAB, other control characters, quotes and
// backslashes escaped, so that line ends and spaces are seen.
void PrintQuoted(QStringView text, std::ostream* out);
// Texts as PrintQuoted prints them, in braces, separated by commas.
void PrintQuotedList(const QStringList& texts, std::ostream* out);
// The fields of a record that hold text, each as its number and its text, followed by ", ".
void PrintFilledFields(std::span<const QString> fields, std::ostream* out);
// A program start: the program, its arguments and the folder it starts in.
void PrintProgramStart(const QString& program, const QStringList& arguments, const QString& folder,
                       std::ostream* out);
}  // namespace testsupport
