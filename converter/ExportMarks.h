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
