#pragma once
// Finds a printer within a time limit. GTK's own search for the printer of
// a direct print waits until every print system has answered; without a
// running print server it waits for ever, and the program with it.

#include <chrono>
#include <optional>
#include <string>

namespace view {

// The printer called `name`, or the default printer when `name` is empty;
// none when it has not answered within `limit`.
std::optional<std::string> FindPrinter(const std::string& name, std::chrono::milliseconds limit);

} // namespace view
