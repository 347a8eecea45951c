#pragma once
// The wording of file errors and of questions that name a file: language
// texts with a value put in, and the reason the system gave, in words.

#include <string>
#include <vector>

// `text` with its "{0}" replaced by `value`; both are program texts. When
// either is a UTF-8 text the result is one too.
std::string InsertIntoText(const std::string& text, const std::string& value);

// Program texts joined with spaces; when any is a UTF-8 text the result is
// one too.
std::string JoinSentences(const std::vector<std::string>& sentences);

// `text` with the native (UTF-8) path put in for "{0}", followed by the
// reason for `systemError` (an errno) when the program has words for it.
std::vector<std::string> FileErrorSentences(const std::string& text, const std::string& path, int systemError);
