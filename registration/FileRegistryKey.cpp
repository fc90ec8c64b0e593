/*
 * Keeps 32-bit registry values in a text file that several processes may update at once. An update
 * takes the lock, clears leftover temporary files, reads all lines, changes or appends one, and
 * hands the whole text to helpers::ReplaceFile. The parsing and quoting helpers must stay exact
 * inverses of each other, since a name written by one is looked up through the other.
 */
#include "registration/FileRegistryKey.h"

#include "helpers/LinuxFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace registration {

namespace {

constexpr std::string_view kDwordMark = "=dword:";

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closing the lock file's descriptor is also what releases the lock, on every way out of
    // UpdateDword.
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// Line breaks are escaped as well as quotes and backslashes, because a raw one in a name would
// split its entry over two lines of the file.
std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        switch (c) {
            case '\\':
                quoted += "\\\\";
                break;
            case '"':
                quoted += "\\\"";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default:
                quoted += c;
        }
    }
    return quoted + "\"";
}

// The value name of a line and where its data starts; none for a line that names no value.
struct ValueLine {
    std::string name;
    std::string_view data;
};

std::optional<ValueLine> ParseLine(std::string_view line) {
    if (line.empty() || line.front() != '"') return std::nullopt;
    ValueLine value;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            value.data = line.substr(i + 1);
            return value;
        }
        if (c != '\\') {
            value.name += c;
            continue;
        }
        if (++i == line.size()) return std::nullopt;
        const char escaped = line[i];
        // Any escaped character other than n and r stands for itself, which covers the backslash
        // and the quote.
        value.name += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> DwordOf(std::string_view data) {
    if (!data.starts_with(kDwordMark)) return std::nullopt;
    const std::string_view digits = data.substr(kDwordMark.size());
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Exactly eight hex digits count as a number, so 0000000a is 10 while a alone, or digits with
    // anything after them, gives none.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.size() != 8)
        return std::nullopt;
    return value;
}

std::string DwordLine(const std::string& name, std::uint32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", value);
    return QuotedName(name) + std::string(kDwordMark) + digits;
}

// The lines of the values file; false when it exists but cannot be read.
bool ReadLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    // A missing file reads as no lines, so the first update can create it. Other errors must fail
    // here, or the update would replace entries it never saw.
    if (in.get() < 0) return errno == ENOENT;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got < 0) return false;
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line feed is still taken; the rewrite then ends it with one.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

// Removes the temporary files ("values." and six characters, see helpers::ReplaceFile) that
// interrupted updates left. Every update writes its temporary file while it holds the lock, so
// with the lock held none of them belongs to a running update.
void RemoveInterruptedUpdates(const std::filesystem::path& folder) {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 13 && name.starts_with("values.") && name != "values.lock" &&
            entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

FileRegistryKey::FileRegistryKey(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool FileRegistryKey::UpdateDword(const std::string& name,
                                  const ComponentSystem::CountUpdate& update) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return false;
    // The lock has a file of its own because "values" is replaced by each update, and a lock on it
    // would stay with the old file.
    Descriptor lock(::open((folder_ / "values.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (lock.get() < 0 || ::flock(lock.get(), LOCK_EX) != 0) return false;
    RemoveInterruptedUpdates(folder_);

    const std::filesystem::path file = folder_ / "values";
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) return false;
    // Points into the vector, so it must not be used after the vector grows; the append below
    // happens only when it is null.
    std::string* valueLine = nullptr;
    std::optional<std::uint32_t> current;
    for (std::string& line : lines) {
        const std::optional<ValueLine> value = ParseLine(line);
        if (!value || value->name != name) continue;
        valueLine = &line;
        // An entry whose data is not a 32-bit number gives none here, but its line is still the
        // one overwritten, so the name gets no second entry.
        current = DwordOf(value->data);
        break;
    }
    // The callback runs with the lock held, so no other updater can change the count between its
    // reading and its writing.
    const std::string next = DwordLine(name, update(current));
    if (valueLine)
        *valueLine = next;
    else
        lines.push_back(next);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return helpers::ReplaceFile(file, text, 0644);
}

}  // namespace registration
