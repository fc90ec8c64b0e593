/*
 * Works on command lines as code units, so the same code serves UTF-16 and UTF-8. Comparisons fold
 * ASCII letters only, and the few places that must see whole characters recognize UTF-8 by the
 * size of Char.
 */
#include "helpers/HelperText.h"

#include <algorithm>
#include <type_traits>

namespace helpers {

namespace {

constexpr Char AsciiLower(Char c) { return c >= 'A' && c <= 'Z' ? Char(c + ('a' - 'A')) : c; }

// Always false for wide characters, so there each code unit counts as a character.
bool IsUtf8Continuation(Char c) {
    return sizeof(Char) == 1 && (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsBlank(Char c) { return c == Char(' ') || c == Char('\t'); }

}  // namespace

Text WithoutDoubleQuotes(Text text) {
    std::erase(text, Char('"'));
    return text;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<Text> SplitAt(const Text& text, Char separator) {
    std::vector<Text> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != Text::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool EqualIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    return std::ranges::equal(a, b, [](Char x, Char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool EndsWithIgnoringAsciiCase(const Text& text, std::string_view asciiSuffix) {
    // The length is checked first, as the subtraction below would wrap around for a shorter text.
    return text.size() >= asciiSuffix.size() &&
           EqualIgnoringAsciiCase(
               std::basic_string_view<Char>(text).substr(text.size() - asciiSuffix.size()),
               WithAscii({}, asciiSuffix));
}

Text WithAscii(Text text, std::string_view ascii) {
    text.append(ascii.begin(), ascii.end());
    return text;
}

std::size_t StartOfLastCharacters(const Text& text, std::size_t count) {
    std::size_t start = text.size();
    while (count > 0 && start > 0) {
        --start;
        // Only the first byte of a character counts: in "aあ" (61 E3 81 82) the last character
        // starts at 1.
        if (!IsUtf8Continuation(text[start]) || start == 0) --count;
    }
    return start;
}

std::u32string CodePointsFrom(const Text& text, std::size_t start) {
    std::u32string points;
    for (std::size_t i = start; i < text.size();) {
        const auto lead = static_cast<char32_t>(static_cast<std::make_unsigned_t<Char>>(text[i]));
        std::size_t length = 1;
        char32_t point = lead;
        if constexpr (sizeof(Char) == 1) {
            if (lead >= 0xC0) {
                length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
                // Keeps the payload bits of the first byte, 0x1F, 0x0F or 0x07 for two, three or
                // four bytes. E3 81 82 gives 3, then 0xC1, then 0x3042.
                point = lead & (0x3F >> (length - 1));
                for (std::size_t k = 1; k < length; ++k) {
                    if (i + k >= text.size() || !IsUtf8Continuation(text[i + k])) {
                        // A broken or cut-off sequence yields its first byte alone, and reading
                        // goes on at the next byte.
                        length = 1;
                        point = lead;
                        break;
                    }
                    point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
                }
            }
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// The path must be followed by a blank or the end, so that "x.exe" does not match the start of
// "x.exe2".
Text ArgumentsOfCommandLine(const Text& commandLine, const Text& programPath) {
    std::size_t at = 0;
    if (!programPath.empty() &&
        EqualIgnoringAsciiCase(
            std::basic_string_view<Char>(commandLine).substr(0, programPath.size()), programPath) &&
        (commandLine.size() == programPath.size() || IsBlank(commandLine[programPath.size()]))) {
        at = programPath.size();
    } else if (!commandLine.empty() && commandLine.front() == Char('"')) {
        at = commandLine.find(Char('"'), 1);
        // Without a closing quote the whole line is the program name and no arguments remain.
        at = at == Text::npos ? commandLine.size() : at + 1;
    }
    while (at < commandLine.size() && !IsBlank(commandLine[at])) ++at;
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    return commandLine.substr(at);
}

}  // namespace helpers
