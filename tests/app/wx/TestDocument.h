#pragma once
// A document for the shell's and the frame's tests: its content is one text,
// its file "DOC:" + the text; anything else is a damaged file. It records
// the flags the frame sets and answers the save question as told.

#include "app/FrameDocument.h"
#include "platform/DocumentBase.h"

#include <wx/utils.h>

#include <string>
#include <vector>

class TestDocument : public platform::DocumentBase, public FrameDocument {
public:
    std::string content;
    bool partsPaneVisible = false;
    bool connectionsPaneVisible = false;
    bool doNotAskToSave = false;
    bool keepWhenAsked = false; // the save question's answer: keep the document open
    int saveQuestions = 0;
    std::vector<std::string> failedPaths;
    bool busyWhileReading = false; // the busy cursor showed when the file was read
    bool busyWhenAsked = false;    // ... when the save question was asked

    // FrameDocument
    platform::DocumentBase& Document() override { return *this; }
    void SetPaneVisible(Pane pane, bool visible) override
    {
        (pane == Pane::Parts ? partsPaneVisible : connectionsPaneVisible) = visible;
    }
    void SetDoNotAskToSave() override { doNotAskToSave = true; }

    // DocumentBase
    void SetModifiedFlag(bool modified = true) override
    {
        // As the drawing: a change is asked about again.
        if (modified)
            doNotAskToSave = false;
        DocumentBase::SetModifiedFlag(modified);
    }
    void DeleteContents() override { content.clear(); }
    bool OnNewDocument() override
    {
        DocumentBase::OnNewDocument();
        SetTitle(DefaultTitle());
        return true;
    }
    bool SaveModified() override
    {
        if (doNotAskToSave || !IsModified())
            return true;
        ++saveQuestions;
        busyWhenAsked = wxIsBusy();
        return !keepWhenAsked;
    }

protected:
    bool ReadContents(const std::vector<uint8_t>& bytes) override
    {
        busyWhileReading = wxIsBusy();
        const std::string text(bytes.begin(), bytes.end());
        if (!text.starts_with("DOC:"))
            return false;
        content = text.substr(4);
        return true;
    }
    bool WriteContents(std::vector<uint8_t>& bytes) override
    {
        const std::string text = "DOC:" + content;
        bytes.assign(text.begin(), text.end());
        return true;
    }
    void ReportFileError(platform::DocumentFileError, const std::string& path, int) override { failedPaths.push_back(path); }
    // A file someone else changed is kept.
    bool ConfirmReplaceChangedFile(const std::string&) override { return false; }
    std::string DefaultTitle() const override { return "Unbenannt"; }
};
