/*
 * Reads one chosen drawing file into the caller's document, passing along this file's remembered
 * stored-records answer so later reads reuse it. On any failure, the document is emptied.
 */
#include "document/CCombinationFile.h"

#include "catalog/Archive.h"
#include "platform/FileBytes.h"

bool CCombinationFile::Read(CBrenvikCADDoc& doc, int* systemError)
{
    int error = 0;
    std::vector<uint8_t> bytes;
    bool read = platform::ReadFileBytes(m_strPath, bytes, &error);
    if (read) {
        try {
            ArchiveReader archive(bytes);
            doc.Serialize(archive, m_storedRecords);
        } catch (const ArchiveError&) {
            read = false;
        }
    }
    if (!read)
        doc.DeleteContents();
    if (systemError)
        *systemError = error;
    return read;
}
