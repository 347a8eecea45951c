/*
 * Tests DocumentBase through TextDocument, whose file format is "DOC:" followed by the content
 * text, and RecordingListener, which records the hints it is sent. The tests cover listener
 * notification, how saving and opening set path, title and modified flag, and what a failed open,
 * a damaged file and a failed save report through ReportFileError and leave behind.
 */
#include "platform/DocumentBase.h"

#include "TempFolder.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using platform::DocumentFileError;
using testing_support::TempFolder;

// A document whose content is one text; a file is "DOC:" + the text, anything
// else counts as damaged.
class TextDocument : public platform::DocumentBase {
public:
    std::string content;
    struct Report {
        DocumentFileError error;
        std::string path;
        int systemError;
    };
    // One record per ReportFileError call, in the order the calls came.
    std::vector<Report> errors;
    int deleteCount = 0;
    // When set, WriteContents still fills the bytes but reports failure.
    bool failWrite = false;

    void DeleteContents() override
    {
        content.clear();
        ++deleteCount;
    }
    bool SaveModified() override { return true; }

protected:
    bool ReadContents(const std::vector<uint8_t>& bytes) override
    {
        const std::string text(bytes.begin(), bytes.end());
        // Filling content before the check lets the damaged-file test show that the base class
        // clears these half-read bytes.
        content = text.substr(0, 3); // something half-read before the check
        if (!text.starts_with("DOC:"))
            return false;
        // Drops the four-character prefix; "DOC:pipes" gives "pipes".
        content = text.substr(4);
        return true;
    }
    bool WriteContents(std::vector<uint8_t>& bytes) override
    {
        const std::string text = "DOC:" + content;
        bytes.assign(text.begin(), text.end());
        return !failWrite;
    }
    void ReportFileError(DocumentFileError error, const std::string& path, int systemError) override
    {
        errors.push_back({error, path, systemError});
    }
    // A file someone else changed is kept.
    bool ConfirmReplaceChangedFile(const std::string&) override { return false; }
    // The title shown once the path is cleared, as the damaged-file test expects.
    std::string DefaultTitle() const override { return "Unbenannt"; }
};

class RecordingListener : public platform::DocumentListener {
public:
    std::vector<int32_t> hints;
    // When both removeFrom and toRemove are set, OnUpdate removes toRemove from that document
    // while the notification is still running.
    platform::DocumentBase* removeFrom = nullptr;
    platform::DocumentListener* toRemove = nullptr;

    void OnUpdate(platform::DocumentListener*, int32_t hint) override
    {
        hints.push_back(hint);
        if (removeFrom)
            removeFrom->RemoveListener(toRemove);
    }
};

// Reads the whole file. A failed read is recorded as a test failure.
std::string FileText(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(platform::ReadFileBytes(path, bytes));
    return bytes;
}

TEST(DocumentBase, UpdateAllViewsSkipsTheSenderAndSurvivesRemovalDuringTheCall)
{
    TextDocument doc;
    RecordingListener view, pane, late;
    doc.AddListener(&view);
    doc.AddListener(&pane);
    doc.AddListener(&late);
    // The second add has no effect: the later update reaches view once, giving {1}.
    doc.AddListener(&view); // once only

    // The sender is skipped: view gets nothing, and pane and late each get {3}.
    doc.UpdateAllViews(&view, 3);
    EXPECT_TRUE(view.hints.empty());
    EXPECT_EQ(pane.hints, std::vector<int32_t>{3});

    // The pane removes the later listener while it is told: that one is not
    // called any more.
    pane.removeFrom = &doc;
    pane.toRemove = &late;
    // With no sender, view is told too. Pane, called before late, removes late, so late keeps only
    // the earlier {3}.
    doc.UpdateAllViews(nullptr, 1);
    EXPECT_EQ(view.hints, std::vector<int32_t>{1});
    EXPECT_EQ(late.hints, std::vector<int32_t>{3});
}

TEST(DocumentBase, SavingAndOpeningSetPathTitleAndModifiedFlag)
{
    TempFolder folder;
    const std::string path = (folder / "Gr\xC3\xBC\xC3\x9F" "e.bv2"); // "Grüße.bv2" in UTF-8
    TextDocument doc;
    doc.content = "pipes";
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.DoSave(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "Gr\xFC\xDF" "e.bv2"); // the title in Windows-1252
    EXPECT_EQ(FileText(path), "DOC:pipes");

    TextDocument other;
    ASSERT_TRUE(other.OpenDocumentFile(path));
    EXPECT_EQ(other.content, "pipes");
    EXPECT_FALSE(other.IsModified());
    EXPECT_EQ(other.GetPathName(), path);
    EXPECT_TRUE(other.errors.empty());
}

TEST(DocumentBase, AMissingFileLeavesTheOpenDocumentAsItWas)
{
    TempFolder folder;
    TextDocument doc;
    doc.content = "unsaved work";
    doc.SetTitle("Plan");
    doc.SetModifiedFlag(true);

    // The failure is reported as Open, and content, modified flag and title keep their values.
    EXPECT_FALSE(doc.OpenDocumentFile((folder / "missing.bv2")));
    EXPECT_EQ(doc.content, "unsaved work");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "Plan");
    ASSERT_EQ(doc.errors.size(), 1u);
    EXPECT_EQ(doc.errors[0].error, DocumentFileError::Open);
}

TEST(DocumentBase, ADamagedFileEndsInANewEmptyDocument)
{
    TempFolder folder;
    const std::string path = (folder / "damaged.bv2");
    ASSERT_TRUE(platform::WriteFileSafely(path, "garbage"));
    TextDocument doc;
    doc.content = "old";
    // Gives the document a path so the test can show that a failed open clears it.
    doc.SetPathName((folder / "old.bv2"));

    // "garbage" lacks the prefix, so the document becomes a new empty one: no content, no path,
    // not modified, default title, and one Read error.
    EXPECT_FALSE(doc.OpenDocumentFile(path));
    EXPECT_EQ(doc.content, "");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_EQ(doc.GetTitle(), "Unbenannt");
    ASSERT_EQ(doc.errors.size(), 1u);
    EXPECT_EQ(doc.errors[0].error, DocumentFileError::Read);
}

TEST(DocumentBase, AFailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    TempFolder folder;
    const std::string path = (folder / "plan.bv2");
    ASSERT_TRUE(platform::WriteFileSafely(path, "DOC:first"));
    TextDocument doc;
    ASSERT_TRUE(doc.OpenDocumentFile(path));
    doc.content = "second";
    doc.SetModifiedFlag(true);

    // The write fails after the bytes were built. The file keeps "DOC:first", the flag stays set,
    // and a Save error is reported.
    doc.failWrite = true;
    EXPECT_FALSE(doc.DoSave(path));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(FileText(path), "DOC:first");

    doc.failWrite = false;
    // The folder does not exist. The old path is kept, and the error carries errno ENOENT.
    EXPECT_FALSE(doc.DoSave((folder / "no/such/folder/plan.bv2")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    ASSERT_EQ(doc.errors.size(), 2u);
    EXPECT_EQ(doc.errors[0].error, DocumentFileError::Save);
    EXPECT_EQ(doc.errors[1].error, DocumentFileError::SaveNew); // there was no file to keep
    EXPECT_EQ(doc.errors[1].systemError, ENOENT);
}

} // namespace
