#pragma once
// The single document of the program, as far as the shell is concerned.
//
// One document object lives for the whole run; New and Open empty and refill
// it. DocumentBase keeps what every document has (modified flag, title, path,
// the views listening to it) and runs the framework's file sequences; the
// derived document supplies its content through the virtual operations.
//
// Views and panes register as listeners; UpdateAllViews tells every listener
// but the sender about a change, with a hint saying what changed.

#include "platform/FileStamp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DocumentBase;

class DocumentListener {
public:
    virtual ~DocumentListener() = default;
    virtual void OnUpdate(DocumentListener* sender, int32_t hint) = 0;
};

enum class DocumentFileError {
    Open,      // the file could not be read at all
    Read,      // it was read, but is damaged or no document of ours
    Save,      // a save failed; the file that was there is unchanged
    SaveNew    // a save failed where there was no file yet
};

class DocumentBase {
public:
    virtual ~DocumentBase() = default;

    bool IsModified() const { return m_modified; }
    virtual void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // The title is a program text (Windows-1252); the path is a native path.
    const std::string& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::string& title) { m_title = title; }
    const std::string& GetPathName() const { return m_pathName; }
    // Sets the path and makes its file name the title.
    void SetPathName(const std::string& path);

    // Listeners are not owned; a listener removes itself before it dies.
    void AddListener(DocumentListener* listener);
    void RemoveListener(DocumentListener* listener);
    // Calls OnUpdate of every listener except `sender` (may be null).
    void UpdateAllViews(DocumentListener* sender, int32_t hint);

    // Empties the document's content.
    virtual void DeleteContents() = 0;
    // Starts a new, empty document: contents deleted, no path, not modified.
    virtual bool OnNewDocument();
    // Reads the file: contents deleted, then ReadContents. A file that cannot
    // be read or a damaged one is reported, and the contents are deleted
    // again so no half-read document remains. Does not set the path.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes WriteContents safely over the file (see SafeFileWriter); a
    // failure is reported and leaves the old file as it was and the document
    // modified.
    virtual bool OnSaveDocument(const std::string& path);
    // The bytes a save would write, written the same safe way to `path`;
    // path, title and modified flag stay (a copy to hand on). A failure is
    // reported.
    bool SaveCopy(const std::string& path);
    // Asks whether a modified document may be closed (saving it first when
    // the user wants); false keeps it open.
    virtual bool SaveModified() = 0;

    // The shell's sequences around the virtual operations:
    // Open: OnOpenDocument, then the path and title; when the open failed
    // after the old contents were gone, the document starts anew, so it is
    // always consistent. Running out of memory while opening is such a
    // failure (reported with ENOMEM), never the end of the program.
    bool OpenDocumentFile(const std::string& path);
    // Save under `path`: OnSaveDocument, then the path and title. When `path`
    // is the document's file and that file changed on disk since this
    // document opened or last saved it (another program or user saved it),
    // ConfirmReplaceChangedFile decides first; false keeps the file.
    bool DoSave(const std::string& path);

protected:
    // The document's bytes in its file format. ReadContents returns false for
    // a damaged file (the caller deletes what was read).
    virtual bool ReadContents(const std::vector<uint8_t>& bytes) = 0;
    virtual bool WriteContents(std::vector<uint8_t>& bytes) = 0;
    // Tells the user that reading or writing `path` failed; `systemError` is
    // the errno that made it fail, 0 when the system gave none.
    virtual void ReportFileError(DocumentFileError error, const std::string& path, int systemError) = 0;
    // Asks whether the file at `path`, changed on disk by someone else, may
    // be replaced by this document.
    virtual bool ConfirmReplaceChangedFile(const std::string& path) = 0;
    // The title of a document that has no file yet.
    virtual std::string DefaultTitle() const = 0;

private:
    std::vector<DocumentListener*> m_listeners;
    std::string m_title;
    std::string m_pathName;
    // The file at the path as this document last read or wrote it.
    std::optional<FileStamp> m_fileStamp;
    bool m_modified = false;
};

} // namespace platform
