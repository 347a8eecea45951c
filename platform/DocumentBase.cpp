#include "DocumentBase.h"

#include "platform/CodePage.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <new>

namespace platform {

void DocumentBase::SetPathName(const std::string& path)
{
    m_pathName = path;
    const auto slash = path.rfind('/');
    // The title is a program text; the file name is native UTF-8.
    SetTitle(Utf8ToCp1252(slash == std::string::npos ? path : path.substr(slash + 1)));
}

void DocumentBase::AddListener(DocumentListener* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void DocumentBase::RemoveListener(DocumentListener* listener)
{
    std::erase(m_listeners, listener);
}

void DocumentBase::UpdateAllViews(DocumentListener* sender, int32_t hint)
{
    // A listener may add or remove listeners while it is told.
    const std::vector<DocumentListener*> listeners = m_listeners;
    for (DocumentListener* listener : listeners) {
        if (listener != sender && std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->OnUpdate(sender, hint);
    }
}

bool DocumentBase::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    m_fileStamp.reset();
    SetModifiedFlag(false);
    return true;
}

bool DocumentBase::OnOpenDocument(const std::string& path)
{
    std::vector<uint8_t> bytes;
    int error = 0;
    if (!ReadFileBytes(path, bytes, &error)) {
        ReportFileError(DocumentFileError::Open, path, error);
        return false;
    }
    DeleteContents();
    // Modified while loading: a failure half-way leaves a document that must
    // not be taken for the file.
    SetModifiedFlag(true);
    if (!ReadContents(bytes)) {
        DeleteContents();
        ReportFileError(DocumentFileError::Read, path, 0);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool DocumentBase::OnSaveDocument(const std::string& path)
{
    if (!SaveCopy(path))
        return false;
    SetModifiedFlag(false);
    return true;
}

bool DocumentBase::SaveCopy(const std::string& path)
{
    std::vector<uint8_t> bytes;
    const bool written = WriteContents(bytes);
    SafeFileWriter writer(path);
    if (!written || !writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) ||
        !writer.Commit()) {
        ReportFileError(writer.ReplacesFile() ? DocumentFileError::Save : DocumentFileError::SaveNew, path,
                        writer.Error());
        return false;
    }
    return true;
}

bool DocumentBase::OpenDocumentFile(const std::string& path)
{
    // Not modified while opening: a failure that leaves the flag clear did not
    // touch the old contents.
    const bool wasModified = IsModified();
    SetModifiedFlag(false);
    // Taken before reading: a change while the file is read shows later.
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    bool opened = false;
    try {
        opened = OnOpenDocument(path);
    } catch (const std::bad_alloc&) {
        // Out of memory half-way: reported as a file that could not be
        // opened, and, as after a damaged file, no half-read drawing stays.
        ReportFileError(DocumentFileError::Open, path, ENOMEM);
        SetModifiedFlag(true);
    }
    if (!opened) {
        if (!IsModified()) {
            // The file could not be read at all: the old document is untouched.
            SetModifiedFlag(wasModified);
        } else {
            // The old contents are gone: start a new document.
            SetTitle(DefaultTitle());
            OnNewDocument();
        }
        return false;
    }
    SetPathName(path);
    m_fileStamp = stamp;
    return true;
}

bool DocumentBase::DoSave(const std::string& path)
{
    if (path == m_pathName && m_fileStamp) {
        const std::optional<FileStamp> current = FileStamp::Of(path);
        if (current && *current != *m_fileStamp && !ConfirmReplaceChangedFile(path))
            return false;
    }
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    m_fileStamp = FileStamp::Of(path);
    return true;
}

} // namespace platform
