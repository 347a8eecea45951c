/*
 * Builds the sentences shown for file errors: a language text with one value put in, optionally
 * followed by the system's reason in words, and joins sentences into one text. Plain texts are
 * spliced as they are. Once any part carries the UTF8_ prefix, every part is converted to Unicode
 * and encoded as UTF-8 under a single prefix.
 */
#include "document/FileErrorText.h"

#include "platform/CodePage.h"
#include "support/ccLanguage.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace {

constexpr std::string_view kUtf8Prefix = "UTF8_";

// The language key of the reason the system gave for a failed open or save;
// null for a reason the program has no words for.
const char* SystemReasonKey(int error)
{
    // Several errno values share one wording: EACCES, EPERM and EROFS all read as access denied.
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return "LID_MSG_REASON_ACCESS_DENIED";
    case EISDIR: return "LID_MSG_REASON_IS_FOLDER";
    case ENOSPC:
    case EDQUOT: return "LID_MSG_REASON_DISK_FULL";
    case ENAMETOOLONG: return "LID_MSG_REASON_NAME_TOO_LONG";
    case EFBIG: return "LID_MSG_REASON_FILE_TOO_LARGE";
    case ENOMEM: return "LID_MSG_REASON_OUT_OF_MEMORY";
    default: return nullptr;
    }
}

} // namespace

std::string InsertIntoText(const std::string& text, const std::string& value)
{
    // Only the first "{0}" is replaced; a text without one comes back unchanged and the value is
    // dropped.
    const auto at = text.find("{0}");
    if (at == std::string::npos)
        return text;
    // Example: "Cannot open {0}." with "a.csv" gives "Cannot open a.csv." when neither text
    // carries the prefix.
    if (!text.starts_with(kUtf8Prefix) && !value.starts_with(kUtf8Prefix))
        return text.substr(0, at) + value + text.substr(at + 3);
    const std::string utf8Text = platform::EncodeUtf8(platform::DisplayTextToUnicode(text));
    const std::string utf8Value = platform::EncodeUtf8(platform::DisplayTextToUnicode(value));
    const auto utf8At = utf8Text.find("{0}");
    return std::string(kUtf8Prefix) + utf8Text.substr(0, utf8At) + utf8Value + utf8Text.substr(utf8At + 3);
}

std::string JoinSentences(const std::vector<std::string>& sentences)
{
    const bool utf8 = std::any_of(sentences.begin(), sentences.end(),
                                  [](const std::string& sentence) { return sentence.starts_with(kUtf8Prefix); });
    // An empty list gives an empty string with no prefix.
    std::string joined = utf8 ? std::string(kUtf8Prefix) : std::string();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (i > 0)
            joined += ' ';
        joined += utf8 ? platform::EncodeUtf8(platform::DisplayTextToUnicode(sentences[i])) : sentences[i];
    }
    return joined;
}

std::vector<std::string> FileErrorSentences(const std::string& text, const std::string& path, int systemError)
{
    // The path is native UTF-8, so it is inserted as a UTF-8 program text.
    std::vector<std::string> sentences{InsertIntoText(text, std::string(kUtf8Prefix) + path)};
    // An errno without a key adds nothing, which leaves a single sentence.
    if (const char* reason = SystemReasonKey(systemError))
        sentences.push_back(ccGetLngText(reason));
    return sentences;
}
