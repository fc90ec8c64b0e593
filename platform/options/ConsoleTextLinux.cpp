/*
 * Hands the bytes to the C stream unconverted and flushes, so the text is out on return.
 */
#include <cstdio>

#include "platform/options/ProgramOptions.h"

namespace platform::options {

void WriteText(Stream stream, std::string_view utf8) {
    std::FILE* file = stream == Stream::Output ? stdout : stderr;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fflush(file);
}

}  // namespace platform::options
