#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text handling shared by the installer helpers. The helpers take their command line in the
// system's own form: UTF-16 on Windows, UTF-8 on Linux. Everything they compare against is ASCII,
// so the rules work on code units and only "the last n characters" needs to know the encoding.
namespace helpers {

#ifdef _WIN32
using Char = wchar_t;
inline constexpr Char kPathSeparator = L'\\';
#else
using Char = char;
inline constexpr Char kPathSeparator = '/';
#endif
using Text = std::basic_string<Char>;

// The text with every double quote removed.
Text WithoutDoubleQuotes(Text text);

// The pieces between the separators; a text without separator gives one piece.
std::vector<Text> SplitAt(const Text& text, Char separator);

// Whether the texts are equal, comparing ASCII letters without regard to case.
bool EqualIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b);

// Whether the text ends in the ASCII suffix, comparing ASCII letters without regard to case.
bool EndsWithIgnoringAsciiCase(const Text& text, std::string_view asciiSuffix);

// The text with the ASCII characters appended.
Text WithAscii(Text text, std::string_view ascii);

// The start of the last `count` characters (code units on Windows, as the system counts them;
// code points of UTF-8 on Linux); 0 when the text is shorter.
std::size_t StartOfLastCharacters(const Text& text, std::size_t count);

// The characters from `start` on as code points (a malformed UTF-8 byte stands for itself).
std::u32string CodePointsFrom(const Text& text, std::size_t start);

// What follows the program name in a full Windows command line. A line that starts with the
// program's own path, unquoted even when it holds blanks (as a caller may write it), has that
// path skipped; otherwise the program name ends at its closing quote when it starts with one, or
// at the first blank. The blanks after it are skipped and the rest is kept as it is.
Text ArgumentsOfCommandLine(const Text& commandLine, const Text& programPath);

// The arguments given to the program as one command line. Windows: the program's own command
// line after the program name (argv is not used). Linux: the arguments joined by single spaces,
// as a Windows command line would hold them.
Text ProgramCommandLine(int argc, Char** argv);

// The text in UTF-8, as the programs write it to a console.
std::string Utf8Of(const Text& text);

}  // namespace helpers
