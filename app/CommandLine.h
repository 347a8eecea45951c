#pragma once
// The program's command line.
//
//   --Restart   this instance was started by a closing one after a language
//               change and waits for it to end (the whole argument, exactly)
//   /LNG:xx     run in language xx this time (the prefix in any case; one or
//               two ASCII letters follow, upper-cased; anything else ignores
//               the switch). Only an argument of its own counts: a file path
//               holding "/lng:" is a file path.
//   anything else: the first one is the drawing to open; the program holds
//               one drawing, so later ones are kept to tell the user they
//               were not opened
// Arguments are the bytes the program was given; file names keep them. A
// relative file name is made absolute at once: the drawing's path goes into
// the recent files and names the folder of files proposed beside it, which
// must hold from any folder.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool restart = false;
    std::optional<std::string> language;
    std::string fileToOpen;
    std::vector<std::string> filesNotOpened;
};

// `arguments` without the program name; a relative file name is taken in
// `currentFolder` (the folder the program started in; empty: unknown, the
// name stays as given).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& currentFolder);
