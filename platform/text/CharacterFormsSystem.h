#pragma once

#include <QString>
#include <QStringView>

// What the system's locale services give the character forms; the rules that hold on every
// system are in CharacterForms.cpp.
namespace platform::text {

// Every character in lower case, one code point for one (the locale's own exceptions apart).
QString SystemLowerCase(QStringView text);

// Every character in the case it takes at the start of a word, one code point for one.
QString TitleCaseEach(QStringView text);

}  // namespace platform::text
