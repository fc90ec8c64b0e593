#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <type_traits>

#include "store/RecordFile.h"

namespace converter {

// The marks of a record file in the two forms the export works
// in: UTF-16 text (QString, with views QStringView) and the record file's own code page 932
// bytes (QByteArray, with views QByteArrayView). Every mark begins with an ASCII character below
// 0x40, so a search for it in bytes that pass platform::text::KeepsCp932Bytes finds it only
// where it begins a character.
template <class Text>
struct ExportMarks;

template <>
struct ExportMarks<QString> {
    using View = QStringView;
    static const QString& header() { return store::kRecordHeader; }
    static const QString& textEnd() { return store::kTextEndMarker; }
    static const QString& memo2() { return store::kMemo2Marker; }
};

template <>
struct ExportMarks<QByteArray> {
    using View = QByteArrayView;
    static const QByteArray& header();
    static const QByteArray& textEnd();
    static const QByteArray& memo2();
};

// The first place of `mark` in `text`, found by the mark's first character: quicker than the
// general search for the short marks and texts of a record.
template <class View, class Mark>
qsizetype IndexOfMark(View text, const Mark& mark) {
    for (qsizetype at = 0; (at = text.indexOf(mark.front(), at)) >= 0; ++at)
        if (text.sliced(at).startsWith(mark)) return at;
    return -1;
}

// An ASCII character, and a text of ASCII characters, in the form of the text.
template <class Text>
constexpr auto Ascii(char c) {
    if constexpr (std::is_same_v<Text, QByteArray>)
        return c;
    else
        return QLatin1Char(c);
}
template <class Text>
constexpr auto Ascii(const char* text) {
    if constexpr (std::is_same_v<Text, QByteArray>)
        return QByteArrayView(text);
    else
        return QLatin1StringView(text);
}

}  // namespace converter
