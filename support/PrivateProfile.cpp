#include "PrivateProfile.h"

#include "platform/NumberFormat.h"
#include "platform/SafeFileWriter.h"
#include "support/ccText.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// One line of the file: its bytes up to the line end, and what it holds.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0; // before CR LF or LF
    std::size_t end = 0;        // after the line end
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string name;           // section or key name, trimmed
    std::size_t valueBegin = 0; // key lines: first byte after '='
};

std::vector<Line> ParseLines(const std::string& bytes)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        Line line;
        line.begin = begin;
        const std::size_t newline = bytes.find('\n', begin);
        line.end = newline == std::string::npos ? bytes.size() : newline + 1;
        line.contentEnd = newline == std::string::npos ? bytes.size() : newline;
        if (line.contentEnd > begin && bytes[line.contentEnd - 1] == '\r')
            --line.contentEnd;

        const std::string_view content(bytes.data() + begin, line.contentEnd - begin);
        const std::string trimmed = ccTrim(content);
        const std::size_t close = trimmed.rfind(']');
        const std::size_t equals = content.find('=');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string::npos && close > 0) {
            line.kind = Line::Kind::Section;
            line.name = ccTrim(std::string_view(trimmed).substr(1, close - 1));
        } else if (!trimmed.empty() && trimmed.front() != ';' && equals != std::string_view::npos) {
            line.kind = Line::Kind::Key;
            line.name = ccTrim(content.substr(0, equals));
            line.valueBegin = begin + equals + 1;
        }
        lines.push_back(std::move(line));
        begin = lines.back().end;
    }
    return lines;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ccMakeUpper(std::string(a)) == ccMakeUpper(std::string(b));
}

// Where a section starts (its header line) and ends (the next header or
// the end of the file), for the first section of the name.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Kind::Section || !SameName(lines[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Kind::Section)
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, const SectionSpan& span, std::string_view key)
{
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == Line::Kind::Key && SameName(lines[i].name, key))
            return i;
    return std::nullopt;
}

// The file's bytes; an empty text for a missing file; nothing when the file
// exists but cannot be read.
std::optional<std::string> ReadFile(const std::string& path)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

// The value of a key line, as a read returns it.
std::string ValueOf(const std::string& bytes, const Line& line)
{
    std::string value = ccTrim(std::string_view(bytes).substr(line.valueBegin, line.contentEnd - line.valueBegin));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string IndexKey(std::string_view section, std::string_view key)
{
    return ccMakeUpper(std::string(section)) + '\n' + ccMakeUpper(std::string(key));
}

// What tells one state of a file from the next; a missing file has one of
// its own. A write of ours drops the cached state, so only another
// program's in-place rewrite to the same size within one timestamp tick
// could go unseen.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0;  // ns
    int64_t changed = 0;   // ns
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::optional<FileStamp>(FileStamp{}) : std::nullopt;
    const auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return FileStamp{true, info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

// The values a read can find in a file (the first key of the first section
// of each name), parsed once per state of the file: the program reads its
// settings key by key, and a large INI parsed at every read made the start
// take minutes.
class ParsedProfiles {
public:
    static ParsedProfiles& Instance()
    {
        static ParsedProfiles profiles;
        return profiles;
    }

    std::optional<std::string> FindValue(const std::string& path, std::string_view section, std::string_view key)
    {
        const std::optional<FileStamp> stamp = StampOf(path);
        if (!stamp)
            return std::nullopt;
        const std::lock_guard<std::mutex> lock(m_mutex);
        auto parsed = m_files.find(path);
        if (parsed == m_files.end() || !(parsed->second.stamp == *stamp)) {
            // Read after the stamp: a change while reading shows at the next read.
            std::optional<std::string> bytes = stamp->exists ? ReadFile(path) : std::string();
            if (!bytes)
                return std::nullopt;
            parsed = m_files.insert_or_assign(path, Parse(*stamp, *bytes)).first;
        }
        const auto value = parsed->second.values.find(IndexKey(section, key));
        if (value == parsed->second.values.end())
            return std::nullopt;
        return value->second;
    }

    void Forget(const std::string& path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_files.erase(path);
    }

private:
    struct Parsed {
        FileStamp stamp;
        std::unordered_map<std::string, std::string> values;
    };

    static Parsed Parse(const FileStamp& stamp, const std::string& bytes)
    {
        Parsed parsed{stamp, {}};
        std::unordered_set<std::string> seenSections;
        bool firstOfItsName = false;
        std::string section;
        for (const Line& line : ParseLines(bytes)) {
            if (line.kind == Line::Kind::Section) {
                section = line.name;
                firstOfItsName = seenSections.insert(ccMakeUpper(section)).second;
            } else if (line.kind == Line::Kind::Key && firstOfItsName) {
                parsed.values.try_emplace(IndexKey(section, line.name), ValueOf(bytes, line));
            }
        }
        return parsed;
    }

    std::mutex m_mutex;
    std::unordered_map<std::string, Parsed> m_files;
};

std::string CutToBuffer(std::string_view text, std::size_t bufferSize)
{
    return std::string(text.substr(0, bufferSize == 0 ? 0 : bufferSize - 1));
}

} // namespace

std::string PrivateProfile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                      std::size_t bufferSize) const
{
    const std::optional<std::string> value = ParsedProfiles::Instance().FindValue(m_path, section, key);
    return CutToBuffer(value ? std::string_view(*value) : defaultValue, bufferSize);
}

int32_t PrivateProfile::GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    const std::optional<std::string> value = ParsedProfiles::Instance().FindValue(m_path, section, key);
    if (!value || value->empty())
        return defaultValue;
    return platform::ParseInt(*value);
}

bool PrivateProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    value = value.substr(0, value.find_first_of("\r\n"));
    const std::optional<std::string> read = ReadFile(m_path);
    if (!read)
        return false;
    std::string bytes = *read;
    const std::size_t firstNewline = bytes.find('\n');
    const std::string eol = firstNewline != std::string::npos && firstNewline > 0 && bytes[firstNewline - 1] == '\r'
                                ? "\r\n"
                                : "\n";
    const std::string keyLine = std::string(key) + "=" + std::string(value) + eol;

    // What ends a line that has no line end yet: a lone CR (a torn last line)
    // only lacks its LF; otherwise the new line would join it.
    const auto endOfLastLine = [&bytes, &eol]() -> std::string { return bytes.back() == '\r' ? "\n" : eol; };
    const std::vector<Line> lines = ParseLines(bytes);
    const std::optional<SectionSpan> span = FindSection(lines, section);
    if (!span) {
        if (!bytes.empty() && bytes.back() != '\n')
            bytes += endOfLastLine();
        if (!bytes.empty())
            bytes += eol;
        bytes += "[" + std::string(section) + "]" + eol + keyLine;
    } else if (const std::optional<std::size_t> found = FindKey(lines, *span, key)) {
        // Only the value changes; the key's spelling and the blanks after '='
        // stay as they were.
        const Line& line = lines[*found];
        std::size_t valueStart = line.valueBegin;
        while (valueStart < line.contentEnd && (bytes[valueStart] == ' ' || bytes[valueStart] == '\t'))
            ++valueStart;
        bytes.replace(valueStart, line.contentEnd - valueStart, value);
    } else {
        std::size_t after = span->header;
        for (std::size_t i = span->header + 1; i < span->end; ++i)
            if (lines[i].kind == Line::Kind::Key)
                after = i;
        const Line& line = lines[after];
        if (bytes[line.end - 1] == '\n') {
            bytes.insert(line.end, keyLine);
        } else {
            // Only the file's last line can lack its LF.
            bytes += endOfLastLine() + keyLine;
        }
    }
    const bool saved = platform::WriteFileSafely(m_path, bytes, m_mode);
    ParsedProfiles::Instance().Forget(m_path);
    return saved;
}

std::vector<std::string> PrivateProfile::GetSectionNames() const
{
    std::vector<std::string> names;
    const std::optional<std::string> bytes = ReadFile(m_path);
    if (!bytes)
        return names;
    for (const Line& line : ParseLines(*bytes)) {
        if (line.kind != Line::Kind::Section)
            continue;
        bool known = false;
        for (const std::string& name : names)
            known = known || SameName(name, line.name);
        if (!known)
            names.push_back(line.name);
    }
    return names;
}

bool PrivateProfile::DeleteSection(std::string_view section) const
{
    const std::optional<std::string> read = ReadFile(m_path);
    if (!read)
        return false;
    const std::vector<Line> lines = ParseLines(*read);
    std::string bytes;
    bool removed = false;
    bool inRemovedSection = false;
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Section)
            inRemovedSection = SameName(line.name, section);
        if (inRemovedSection)
            removed = true;
        else
            bytes.append(*read, line.begin, line.end - line.begin);
    }
    const bool saved = !removed || platform::WriteFileSafely(m_path, bytes, m_mode);
    ParsedProfiles::Instance().Forget(m_path);
    return saved;
}
