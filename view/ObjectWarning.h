#pragma once
// The warning of a catalogue article, shown when the article is placed
// unless the user switched it off for that article.

#include <string>

class ViewHost;
class WarningsStore;

// Shows a non-empty warning through the host's warning dialog unless the
// store lists the order number; a positive do-not-show-again answer lists
// it. A warning "[word]" shows the language text of "DLG_MSG_" + WORD
// (upper case); any other is shown as it is. An exception while the dialog
// shows is dropped: placing goes on.
void ShowObjectWarning(const std::string& warning, const std::string& orderNumber, ViewHost& host,
                       WarningsStore& store);
