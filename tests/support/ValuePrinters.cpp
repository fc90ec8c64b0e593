/*
 * Writes Qt values and the program's records, messages and print settings as readable text for
 * GoogleTest's failure messages. GoogleTest finds a PrintTo by argument-dependent lookup, so each
 * overload must stay in the namespace of the type it prints. Strings end up in PrintQuoted, which
 * makes line ends and control characters visible, and the dialog enums in PrintName. The larger
 * printers put these pieces together on the stream they are given.
 */
#include "tests/support/ValuePrinters.h"

#include <gtest/gtest-printers.h>

#include <array>
#include <cstdio>
#include <ostream>

#include "platform/dialogs/Dialogs.h"
#include "platform/printing/PageSurface.h"
#include "platform/text/Cp932.h"
#include "store/Record.h"
#include "store/RecordFileList.h"
#include "tests/support/FakeSystemShell.h"

namespace testsupport {

void PrintQuoted(QStringView text, std::ostream* out) {
    // Converted to UTF-8 only when complete: the halves of a surrogate pair arrive as separate
    // QChars and would be lost if converted one by one.
    QString escaped;
    for (const QChar c : text) {
        // The named escapes come before the general test for control characters, otherwise a CR
        // would print as \x0d instead of \r. U+0001 prints as \x01, padded to two digits.
        if (c == u'"' || c == u'\\')
            escaped += QStringLiteral("\\") + c;
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c.unicode() < 0x20)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            escaped += c;
    }
    *out << '"' << escaped.toStdString() << '"';
}

void PrintQuotedList(const QStringList& texts, std::ostream* out) {
    *out << "{";
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The separator goes before every item but the first, so an empty list prints as {}, while
        // a list with one empty text prints as {""}.
        if (i > 0) *out << ", ";
        PrintQuoted(texts[i], out);
    }
    *out << "}";
}

void PrintFilledFields(std::span<const QString> fields, std::ostream* out) {
    for (std::size_t field = 0; field < fields.size(); ++field) {
        // Empty fields are skipped but the others keep their own index: "A", "" and "B" print as
        // 0: "A", 2: "B", with a closing comma and blank that lead into whatever the caller prints
        // next.
        if (fields[field].isEmpty()) continue;
        *out << field << ": ";
        PrintQuoted(fields[field], out);
        *out << ", ";
    }
}

void PrintProgramStart(const QString& program, const QStringList& arguments, const QString& folder,
                       std::ostream* out) {
    *out << "{program: ";
    PrintQuoted(program, out);
    *out << ", arguments: ";
    PrintQuotedList(arguments, out);
    *out << ", folder: ";
    PrintQuoted(folder, out);
    *out << "}";
}

void PrintTo(const StartedProgram& started, std::ostream* out) {
    *out << "StartedProgram";
    PrintProgramStart(started.program, started.arguments, started.workingFolder, out);
}

}  // namespace testsupport

namespace {

using testsupport::PrintQuoted;

// Looks the name up by the enumerator's numeric value, so a list of names must follow the enum's
// order from zero; an enumerator inserted in the middle needs its name at the same place. With
// five names, 1 prints the second one and 7 prints (7).
template <typename Enum, std::size_t N>
void PrintName(Enum value, const std::array<const char*, N>& names, std::ostream* out) {
    const auto index = static_cast<std::size_t>(value);
    if (index < N)
        *out << names[index];
    else
        *out << "(" << index << ")";
}

}  // namespace

void PrintTo(const QString& text, std::ostream* out) { PrintQuoted(text, out); }

void PrintTo(QStringView text, std::ostream* out) { PrintQuoted(text, out); }

// Prints the character and its code, which tells look-alikes apart: the letter A gives "A" (U+41),
// without leading zeros.
void PrintTo(QChar character, std::ostream* out) {
    PrintQuoted(QStringView(&character, 1), out);
    *out << " (U+" << QString::number(character.unicode(), 16).toUpper().toStdString() << ")";
}

// Bytes as a C string: printable ASCII as it is, every other byte as \xHH, so that code page
// 932 bytes can be compared with the file they belong in.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"';
    for (const char byte : bytes) {
        // Plain char may be signed, so 0x82 would be negative, fail the range tests wrongly and be
        // widened to more than two hex digits.
        const auto value = static_cast<unsigned char>(byte);
        if (value == '"' || value == '\\') {
            *out << '\\' << byte;
        } else if (value >= 0x20 && value < 0x7F) {
            *out << byte;
        } else {
            // Room for the backslash, the x, two digits and the closing zero.
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", value);
            *out << hex.data();
        }
    }
    *out << '"';
}

namespace store {

// The fields that hold text, each with its number, and the titles.
void PrintTo(const Record& record, std::ostream* out) {
    *out << "Record{";
    // Each field printed ends with ", ", so the titles can follow directly; they are printed even
    // when empty.
    testsupport::PrintFilledFields(record.fields, out);
    *out << "title1: ";
    PrintQuoted(record.title1, out);
    *out << ", title2: ";
    PrintQuoted(record.title2, out);
    *out << "}";
}

// As the list of its names.
void PrintTo(const RecordFileList& list, std::ostream* out) {
    QStringList names;
    // The names are copied into a QStringList, which GoogleTest prints as a container, using the
    // QString overload above for each name.
    for (qsizetype index = 0; index < list.size(); ++index)
        names.append(list.name(index).toString());
    *out << testing::PrintToString(names);
}

}  // namespace store

namespace platform::dialogs {

void PrintTo(MessageIcon icon, std::ostream* out) {
    PrintName(icon, std::array{"None", "Information", "Exclamation", "Question", "Critical"}, out);
}

void PrintTo(MessageButtons buttons, std::ostream* out) {
    PrintName(buttons, std::array{"Ok", "OkCancel", "YesNo", "YesNoCancel", "YesNoToAll"}, out);
}

void PrintTo(Answer answer, std::ostream* out) {
    PrintName(answer, std::array{"Ok", "Cancel", "Yes", "No", "YesToAll", "NoToAll"}, out);
}

void PrintTo(const Message& message, std::ostream* out) {
    *out << "Message{text: ";
    PrintQuoted(message.text, out);
    *out << ", title: ";
    PrintQuoted(message.title, out);
    *out << ", icon: ";
    // Unqualified calls pick the enum overloads above, so an icon with the value 2 prints as
    // Exclamation.
    PrintTo(message.icon, out);
    *out << ", buttons: ";
    PrintTo(message.buttons, out);
    *out << ", default: ";
    PrintTo(message.defaultAnswer, out);
    *out << "}";
}

}  // namespace platform::dialogs

namespace platform::text {

// The code is printed in hexadecimal without padding: 0x20AC gives U+20AC.
void PrintTo(const UnmappableCharacter& character, std::ostream* out) {
    *out << "U+" << QString::number(character.character, 16).toUpper().toStdString() << " at "
         << character.position;
}

}  // namespace platform::text

namespace platform::printing {

void PrintTo(const PrintOutput& output, std::ostream* out) {
    *out << "PrintOutput{printer: ";
    PrintQuoted(output.printerName, out);
    *out << ", pdf: ";
    PrintQuoted(output.pdfPath, out);
    // A default-constructed page layout is invalid and is left out; a valid one adds, for example,
    // ", layout: A4 portrait".
    if (output.pageLayout.isValid()) {
        *out << ", layout: " << output.pageLayout.pageSize().key().toStdString()
             << (output.pageLayout.orientation() == QPageLayout::Landscape ? " landscape"
                                                                           : " portrait");
    }
    *out << "}";
}

}  // namespace platform::printing
