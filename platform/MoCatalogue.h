#pragma once
// A GNU message catalogue (.mo) built in memory: the one form in which wx
// takes translations from outside its own catalogue files.

#include <map>
#include <string>

namespace platform {

// The .mo bytes of `translations` (English original -> translated text, both
// UTF-8): little-endian, without a hash table, the originals in byte order
// (readers search them by bisection), and a header entry (original "") that
// declares UTF-8, which replaces any "" entry given.
std::string BuildMoCatalogue(std::map<std::string, std::string> translations);

} // namespace platform
