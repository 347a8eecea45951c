#pragma once
// One drawing file chosen for the combination print. It keeps no document:
// the file is read into a document of the caller's whenever its content is
// needed (for the totals, then again for its overview cell), so printing
// many drawings holds one of them in memory at a time.

#include "document/CBrenvikCADDoc.h"

#include <string>

class CCombinationFile {
public:
    explicit CCombinationFile(std::string path) : m_strPath(std::move(path)) {}

    // Native (UTF-8) path.
    const std::string& GetPath() const { return m_strPath; }

    // Reads the file into `doc`, which is emptied first. The first read
    // that meets stored records differing from the catalogue asks the
    // user; every later read takes that answer, so the totals and the
    // overview show the same articles. False, with `doc` empty, when the
    // file cannot be read or is damaged; `systemError` (optional) gets the
    // errno of a file that could not be read, 0 for a damaged one.
    bool Read(CBrenvikCADDoc& doc, int* systemError = nullptr);

private:
    std::string m_strPath;
    CBrenvikCADDoc::StoredRecords m_storedRecords = CBrenvikCADDoc::StoredRecords::Ask;
};
