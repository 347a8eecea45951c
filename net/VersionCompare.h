#pragma once
// Which of two product versions ("1.0.10.0") is the newer.

#include <string>

namespace net {

// True when `candidate` names a later version than `current`. Two versions
// made only of digits and dots compare part by part as numbers (1.0.10.0 is
// newer than 1.0.9.0; a missing part counts as 0). Anything else, "unknown"
// for one, falls back to comparing the bytes.
bool IsNewerVersion(const std::string& candidate, const std::string& current);

} // namespace net
