#pragma once
// Where a file dialog about the drawing opens and the name it proposes.
//
// A drawing with a file: that file's folder and its name with the wanted
// extension in place of its own (a name that already ends in it, in any
// case, stays byte for byte). A drawing never saved: the user's documents
// folder and the drawing's title, made a file name, with the extension.
// Never the program's folder, which an installed program cannot write.

#include <string>

struct FileProposal {
    std::string folder;  // ends in '/'
    std::string name;
};

// `drawingPath` is empty for a drawing never saved; `title` is a program
// text (code page); `extension` starts with '.'.
FileProposal ProposeFile(const std::string& drawingPath, const std::string& title, const std::string& extension,
                         const std::string& documentsFolder);
