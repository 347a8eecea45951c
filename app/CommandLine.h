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
// Arguments are the bytes the program was given; file names keep them.

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool restart = false;
    std::optional<std::string> language;
    std::string fileToOpen;
    std::vector<std::string> filesNotOpened;
};

// `arguments` without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
