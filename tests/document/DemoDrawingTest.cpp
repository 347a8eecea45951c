// A drawing of the demo catalogue through its file: save and open, the
// sequence of Open, failed opens and saves, and damaged files.

#include "DamagedFiles.h"
#include "DemoDrawing.h"
#include "DocumentFixtures.h"
#include "FileText.h"
#include "TempFolder.h"

#include "document/DocumentHints.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace document_fixtures;
using platform::UiAnswer;
using testing_support::FileText;
using testing_support::TempFolder;

namespace {

std::vector<uint8_t> Save(const CBrenvikCADDoc& doc)
{
    ArchiveWriter archive;
    doc.Serialize(archive);
    return archive.TakeBytes();
}

class DemoDrawingTest : public DocumentTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadLibraryDatabaseFrom(std::string(BRENVIK_PROGRAM_DIR) + "/" + kLibraryDatabaseFileName))
            << "the demo catalogue beside the program";
        g_LanguageTable["LID_UNNAMED"] = "Unbenannt";
        g_LanguageTable["LID_MSG_FILE_OPEN_FAILED"] = "Die Datei {0} konnte nicht ge\xF6" "ffnet werden.";
        g_LanguageTable["LID_MSG_FILE_READ_FAILED"] = "Die Datei {0} ist besch\xE4" "digt.";
        g_LanguageTable["LID_MSG_FILE_SAVE_FAILED"] = "Die Datei {0} wurde nicht gespeichert.";
        g_LanguageTable["LID_MSG_FILE_UNCHANGED"] = "Die alte ist unver\xE4ndert.";
        g_LanguageTable["LID_MSG_REASON_ACCESS_DENIED"] = "Kein Zugriff.";
        g_LanguageTable["LID_MSG_REASON_IS_FOLDER"] = "Ein Ordner.";
        g_LanguageTable["LID_MSG_REASON_NAME_TOO_LONG"] = "Name zu lang.";
        g_LanguageTable["LID_MSG_REASON_FILE_TOO_LARGE"] = "Zu gro\xDF.";
    }
    void TearDown() override
    {
        DocumentTest::TearDown();
        g_CadSystems.RemoveAll();
    }

    // The demo drawing, saved in `folder`.
    std::string SaveDemo(const TempFolder& folder)
    {
        CBrenvikCADDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        demo_drawing::Build(doc);
        const std::string path = folder / "Ringstra\xC3\x9F" "e.bv2";
        EXPECT_TRUE(doc.DoSave(path));
        return path;
    }

    // The demo drawing saved in `folder` (its bytes in `saved`), opened in
    // `doc` and changed since. Returns its path.
    std::string OpenChangedDemo(const TempFolder& folder, CBrenvikCADDoc& doc, std::string& saved)
    {
        const std::string path = SaveDemo(folder);
        EXPECT_TRUE(platform::ReadFileBytes(path, saved));
        EXPECT_TRUE(doc.OpenDocumentFile(path));
        doc.m_strAuthor = "anders";
        doc.SetModifiedFlag(true);
        return path;
    }
};

TEST_F(DemoDrawingTest, TheDerivationAppliesTheCataloguesRules)
{
    CBrenvikCADDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    demo_drawing::Build(doc);
    // pipe, coupling, pipe, coupling, adaptor, valve in a row; the bend apart.
    EXPECT_EQ(SidesOf(doc), (std::vector<Sides>{{1, 0, 0, 0},
                                                {1, 1, 2, 0},
                                                {2, 1, 3, 0},
                                                {3, 1, 4, 0},
                                                {4, 1, 5, 0},
                                                {5, 1, 6, 0},
                                                {6, 1, 0, 0},
                                                {7, 0, 0, 0},
                                                {7, 1, 0, 0}}));
    // A pipe joined to a coupling (category 40) loses its welding ring.
    EXPECT_TRUE(doc.Objects()[0]->m_Accessories.empty());
    EXPECT_TRUE(doc.Objects()[2]->m_Accessories.empty());
    // The valve gets its extension for the adaptor (category 30).
    EXPECT_EQ(ArticleIds(doc.Objects()[5]->m_Accessories), (std::vector<int32_t>{1008, 1007}));
    // Coupling joints: the coupling's seal for a PE point's slot. Flange
    // joint: the adaptor's gasket and bolts; the valve's same lines are not
    // counted twice.
    EXPECT_EQ(ArticleIds(doc.Connections()[1]->m_Accessories), std::vector<int32_t>{1006});
    EXPECT_EQ(doc.Connections()[2]->m_Accessories.at(0).m_nCount, 2);  // edited
    EXPECT_EQ(ArticleIds(doc.Connections()[5]->m_Accessories), (std::vector<int32_t>{1002, 1004}));
}

TEST_F(DemoDrawingTest, SaveCloseAndOpenGiveTheSameDrawing)
{
    TempFolder folder;
    CBrenvikCADDoc original;
    ASSERT_TRUE(original.OnNewDocument());
    demo_drawing::Build(original);
    const std::string path = folder / "plan.bv2";
    ASSERT_TRUE(original.DoSave(path));
    EXPECT_FALSE(original.IsModified());

    CBrenvikCADDoc opened;
    ASSERT_TRUE(opened.OpenDocumentFile(path));
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(Save(opened), Save(original));
    EXPECT_EQ(SidesOf(opened), SidesOf(original));
    for (std::size_t i = 0; i < original.Connections().size(); ++i) {
        EXPECT_EQ(StoreRecord(*opened.Connections()[i]), StoreRecord(*original.Connections()[i])) << i;
        EXPECT_DOUBLE_EQ(opened.Connections()[i]->m_dX, original.Connections()[i]->m_dX);
    }
    for (std::size_t i = 0; i < original.Objects().size(); ++i)
        EXPECT_EQ(StoreRecord(*opened.Objects()[i]), StoreRecord(*original.Objects()[i])) << i;
    EXPECT_EQ(opened.Objects()[6]->GetLibraryObject(), FindLibraryObject(201)->GetMirroredCopy(true, false));
    ASSERT_EQ(opened.Texts().size(), 2u);
    EXPECT_EQ(opened.Texts()[0]->m_strText, "Hauptleitung Stra\xDF" "e \x80");
    EXPECT_EQ(opened.Dimensions().size(), 1u);
    EXPECT_EQ(opened.GfxObjects().size(), 1u);
    EXPECT_EQ(opened.m_strAuthor, original.m_strAuthor);
    EXPECT_EQ(opened.m_Date, original.m_Date);
    EXPECT_EQ(opened.m_DrawingArea, original.m_DrawingArea);
    EXPECT_EQ(opened.m_nPageWidth, 2970);

    // A changed catalogue asks once.
    FindLibraryObject(404)->m_Captions.insert_or_assign("DE", "Universalkupplung neu");
    ui.QueueAnswer(UiAnswer::Yes);
    CBrenvikCADDoc changed;
    ASSERT_TRUE(changed.OpenDocumentFile(path));
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(changed.Objects().size(), 7u);
}

TEST_F(DemoDrawingTest, OpenRunsHintsDerivationZoomAndOneSnapshotInOrder)
{
    TempFolder folder;
    const std::string path = SaveDemo(folder);

    CBrenvikCADDoc doc;
    FakeHost host;
    host.clientSize = platform::Size{1200, 900};
    host.connectionsVisible = true;
    doc.SetHost(&host);
    DrawingBuilder::AppendText(doc);  // replaced by the file
    RecordingView view(doc);
    ASSERT_TRUE(doc.OpenDocumentFile(path));
    EXPECT_EQ(view.log, (std::vector<std::string>{"replacing", "3", "connections(loading)", "1", "2"}));
    EXPECT_FALSE(doc.IsLoading());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.SnapshotCount(), 1u);
    EXPECT_EQ(doc.UndoIndex(), 0);
    EXPECT_TRUE(doc.m_bConnectionsPaneVisible);
    EXPECT_FALSE(doc.m_bPartsPaneVisible);
    EXPECT_EQ(doc.GetTitle(), "Ringstra\xDF" "e.bv2");
    EXPECT_EQ(doc.GetPathName(), path);
    // The view moved the content to (2500, 2500) before the derivation.
    const platform::Rect extents = doc.GetDrawingExtents(false);
    EXPECT_EQ(extents.left, 2500);
    EXPECT_EQ(extents.top, 2500);
    EXPECT_EQ(doc.Connections().size(), 9u);
    EXPECT_GT(doc.m_dZoom, 0);
    EXPECT_EQ(doc.CenterPoint(), (platform::Point{(extents.Width() + 5000) / 2, (extents.Height() + 5000) / 2}));
}

TEST_F(DemoDrawingTest, AFileThatCannotBeOpenedLeavesTheDrawingAlone)
{
    CBrenvikCADDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    demo_drawing::Build(doc);
    doc.SetModifiedFlag(true);
    const std::string missing = "/nonexistent/folder/plan.bv2";
    EXPECT_FALSE(doc.OpenDocumentFile(missing));
    EXPECT_EQ(doc.Objects().size(), 7u);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "UTF8_Die Datei /nonexistent/folder/plan.bv2 konnte nicht ge\xC3\xB6" "ffnet werden.");
    EXPECT_EQ(ui.Messages()[0].icon, platform::UiIcon::Error);
}

TEST_F(DemoDrawingTest, AFailedSaveIsReportedAndLeavesTheDocumentModified)
{
    TempFolder folder;
    CBrenvikCADDoc doc;
    std::string before;
    const std::string path = OpenChangedDemo(folder, doc, before);
    EXPECT_FALSE(doc.DoSave(folder / "missing/plan.bv2"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "UTF8_Die Datei " + (folder / "missing/plan.bv2") + " wurde nicht gespeichert.");
    std::string after;
    ASSERT_TRUE(platform::ReadFileBytes(path, after));
    EXPECT_EQ(after, before);
}

// The reason the system gives is added; "the old file is unchanged" only
// where there was one.
TEST_F(DemoDrawingTest, FileErrorsSayWhy)
{
    TempFolder folder;
    const std::string path = SaveDemo(folder);
    std::string drawing;
    ASSERT_TRUE(platform::ReadFileBytes(path, drawing));
    const std::string locked = folder / "locked.bv2";
    ASSERT_TRUE(platform::WriteFileSafely(locked, drawing));
    ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
    const std::string huge = folder / "huge.bv2";
    const int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(platform::kMaxFileBytes) + 1), 0);
    close(fd);
    const std::string tooLong = folder / (std::string(300, 'n') + ".bv2");

    struct Case {
        bool save;
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {false, folder.Path(), " konnte nicht ge\xC3\xB6" "ffnet werden. Ein Ordner."},
        {false, huge, " konnte nicht ge\xC3\xB6" "ffnet werden. Zu gro\xC3\x9F."},
        {true, locked, " wurde nicht gespeichert. Kein Zugriff. Die alte ist unver\xC3\xA4ndert."},
        {true, folder.Path(), " wurde nicht gespeichert. Ein Ordner."},
        {true, tooLong, " wurde nicht gespeichert. Name zu lang."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CBrenvikCADDoc doc;
        ASSERT_TRUE(doc.OpenDocumentFile(path));
        doc.SetModifiedFlag(true);
        const std::size_t shown = ui.Messages().size();
        EXPECT_FALSE(c.save ? doc.DoSave(c.path) : doc.OpenDocumentFile(c.path));
        ASSERT_EQ(ui.Messages().size(), shown + 1);
        EXPECT_EQ(ui.Messages().back().text, "UTF8_Die Datei " + c.path + c.message);
        // Neither kind of failure touched the drawing.
        EXPECT_EQ(doc.Objects().size(), 7u);
        EXPECT_TRUE(doc.IsModified());
    }
    std::string after;
    ASSERT_TRUE(platform::ReadFileBytes(locked, after));
    EXPECT_EQ(after, drawing);
}

// A file size limit below the drawing's size (set by administrators,
// containers and job wrappers) fails the save with its reason; the program
// goes on.
TEST_F(DemoDrawingTest, ASaveBeyondTheFileSizeLimitFailsWithItsReason)
{
    TempFolder folder;
    CBrenvikCADDoc doc;
    std::string before;
    const std::string path = OpenChangedDemo(folder, doc, before);

    // As the program starts: the signal sent past the limit ends a process.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit lowered = previous;
    lowered.rlim_cur = before.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const bool saved = doc.DoSave(path);
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text,
              "UTF8_Die Datei " + path + " wurde nicht gespeichert. Zu gro\xC3\x9F. Die alte ist unver\xC3\xA4ndert.");
    std::string after;
    ASSERT_TRUE(platform::ReadFileBytes(path, after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Two sessions on one drawing: the second save asks before it replaces
// what the other saved meanwhile.
TEST_F(DemoDrawingTest, ASaveOverAFileChangedSinceItWasOpenedAsksFirst)
{
    g_LanguageTable["LID_MSG_FILE_CHANGED_ON_DISK"] = "{0} wurde ge\xE4ndert. Ersetzen?";
    TempFolder folder;
    const std::string path = SaveDemo(folder);
    CBrenvikCADDoc a;
    CBrenvikCADDoc b;
    ASSERT_TRUE(a.OpenDocumentFile(path));
    ASSERT_TRUE(b.OpenDocumentFile(path));
    b.m_strAuthor = "B";
    ASSERT_TRUE(b.DoSave(path));
    const std::string savedByB = FileText(path);
    a.m_strAuthor = "A";
    a.SetModifiedFlag(true);
    EXPECT_TRUE(ui.Messages().empty()) << "B's file had not changed";

    // No keeps B's file and A's drawing as it is.
    ui.QueueAnswer(UiAnswer::No);
    EXPECT_FALSE(a.DoSave(path));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, "UTF8_" + path + " wurde ge\xC3\xA4ndert. Ersetzen?");
    EXPECT_EQ(ui.Messages()[0].buttons, platform::UiButtons::YesNo);
    EXPECT_EQ(FileText(path), savedByB);
    EXPECT_TRUE(a.IsModified());

    // Save As under another name is not asked about.
    const std::string copy = folder / "Kopie.bv2";
    ASSERT_TRUE(a.DoSave(copy));
    EXPECT_EQ(ui.Messages().size(), 1u);
    ASSERT_TRUE(a.OpenDocumentFile(path));
    a.m_strAuthor = "A";
    ASSERT_TRUE(b.DoSave(path));

    // Yes replaces it; A's own save is no change by someone else.
    ui.QueueAnswer(UiAnswer::Yes);
    EXPECT_TRUE(a.DoSave(path));
    EXPECT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(FileText(path), FileText(copy));
    EXPECT_TRUE(a.DoSave(path));
    EXPECT_EQ(ui.Messages().size(), 2u);
    // B, in turn, is asked.
    ui.QueueAnswer(UiAnswer::No);
    EXPECT_FALSE(b.DoSave(path));
    EXPECT_EQ(ui.Messages().size(), 3u);
}

// Stands for a view that runs out of memory while it follows a change: the
// allocation failure is injected at the update with the given hint.
class FailingListener : public platform::DocumentListener {
public:
    explicit FailingListener(int32_t hint) : m_hint(hint) {}
    void OnUpdate(platform::DocumentListener*, int32_t hint) override
    {
        if (armed && hint == m_hint)
            throw std::bad_alloc();
    }
    bool armed = true;

private:
    int32_t m_hint;
};

// A step that runs out of memory half-way is refused: the drawing is as it
// was before it (so it can be saved) and the user is told.
TEST_F(DemoDrawingTest, AStepThatRunsOutOfMemoryLeavesTheDrawingAsBefore)
{
    g_LanguageTable["LID_MSG_OUT_OF_MEMORY"] = "Zu wenig Speicher.";
    struct Case {
        const char* step;
        int32_t failingHint;
        std::function<void(CBrenvikCADDoc&)> run;
    };
    const auto moveFirst = [](CBrenvikCADDoc& doc) { doc.MoveObjects({{doc.Objects()[0].get(), 5000, 0, 90}}); };
    const auto pasteAll = [](CBrenvikCADDoc& doc) {
        std::vector<CBrenvikCADDoc::ObjectMove> moves;
        for (const auto& object : doc.Objects())
            moves.push_back({object.get(), 0, 8000, 0});
        doc.AddMovedCopies(moves);
    };
    const Case cases[] = {
        {"move, before the derivation", kHintGeometry, moveFirst},
        {"move, before the snapshot", kHintRedraw, moveFirst},
        {"paste, before the derivation", kHintGeometry, pasteAll},
        {"paste, before the snapshot", kHintRedraw, pasteAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        CBrenvikCADDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        demo_drawing::Build(doc);
        const std::vector<uint8_t> before = Save(doc);
        const std::size_t connections = doc.Connections().size();
        const std::size_t snapshots = doc.SnapshotCount();
        FailingListener view(c.failingHint);
        doc.AddListener(&view);
        const std::size_t shown = ui.Messages().size();

        EXPECT_THROW(c.run(doc), std::bad_alloc);
        view.armed = false;
        doc.RecoverFromFailedStep();

        EXPECT_EQ(Save(doc), before);
        EXPECT_EQ(doc.Connections().size(), connections);
        EXPECT_EQ(doc.SnapshotCount(), snapshots);
        EXPECT_EQ(doc.UndoIndex(), static_cast<int>(snapshots) - 1);
        ASSERT_EQ(ui.Messages().size(), shown + 1);
        EXPECT_EQ(ui.Messages().back().text, "Zu wenig Speicher.");
        // The drawing goes on: the next step works and undo takes it back.
        c.run(doc);
        EXPECT_NE(Save(doc), before);
        doc.OnEditUndo();
        EXPECT_EQ(Save(doc), before);
        doc.RemoveListener(&view);
    }
}

// Running out of memory while a drawing is opened is a failed open; no
// half-read drawing stays.
TEST_F(DemoDrawingTest, AnOpenThatRunsOutOfMemoryIsAFailedOpen)
{
    g_LanguageTable["LID_MSG_REASON_OUT_OF_MEMORY"] = "Zu wenig Speicher.";
    TempFolder folder;
    const std::string path = SaveDemo(folder);
    CBrenvikCADDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    FailingListener view(kHintGeometry);
    doc.AddListener(&view);

    EXPECT_FALSE(doc.OpenDocumentFile(path));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text,
              "UTF8_Die Datei " + path + " konnte nicht ge\xC3\xB6" "ffnet werden. Zu wenig Speicher.");
    EXPECT_TRUE(doc.Objects().empty());
    EXPECT_TRUE(doc.Connections().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "Unbenannt");
    doc.RemoveListener(&view);
}

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(platform::ReadFileBytes(path, bytes));
    return bytes;
}

// Every strict prefix of a saved drawing is damaged: it is reported and
// leaves a new, empty document, never a half-read one.
TEST_F(DemoDrawingTest, ACutFileLeavesANewEmptyDocument)
{
    TempFolder folder;
    const std::vector<uint8_t> bytes = FileBytes(SaveDemo(folder));
    ASSERT_GT(bytes.size(), 1000u);

    const std::string cutPath = folder / "cut.bv2";
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::span<const uint8_t> cut(bytes.data(), length);
        CBrenvikCADDoc doc;
        ArchiveReader reader(cut);
        EXPECT_THROW(doc.Serialize(reader), ArchiveError) << length;
        if (length % 7 != 0)
            continue;
        ASSERT_TRUE(platform::WriteFileSafely(cutPath, std::string_view(reinterpret_cast<const char*>(cut.data()), length)));
        const std::size_t shown = ui.Messages().size();
        ASSERT_FALSE(doc.OpenDocumentFile(cutPath)) << length;
        EXPECT_EQ(ui.Messages().size(), shown + 1);
        EXPECT_TRUE(doc.Objects().empty() && doc.Connections().empty() && doc.Texts().empty() &&
                    doc.GfxObjects().empty() && doc.Dimensions().empty())
            << length;
        EXPECT_EQ(doc.SnapshotCount(), 1u);
        EXPECT_EQ(doc.UndoIndex(), 0);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetTitle(), "Unbenannt");
        EXPECT_EQ(doc.GetPathName(), "");
    }
}

// Zeros where a crash left them, random bytes, junk appended to a drawing,
// versions no program wrote: reported as damaged, never opened as a drawing.
TEST_F(DemoDrawingTest, JunkIsReportedAsADamagedFile)
{
    TempFolder folder;
    const std::vector<uint8_t> good = FileBytes(SaveDemo(folder));
    ASSERT_GT(good.size(), 4096u);
    const std::string path = folder / "junk.bv2";
    for (const auto& form : testing_support::DamagedForms(good, 1 << 20, CBrenvikCADDoc::kFileVersion)) {
        SCOPED_TRACE(form.name);
        ASSERT_TRUE(platform::WriteFileSafely(
            path, std::string_view(reinterpret_cast<const char*>(form.bytes.data()), form.bytes.size())));
        const std::size_t shown = ui.Messages().size();
        CBrenvikCADDoc doc;
        EXPECT_FALSE(doc.OpenDocumentFile(path));
        ASSERT_EQ(ui.Messages().size(), shown + 1);
        EXPECT_EQ(ui.Messages().back().text, "UTF8_Die Datei " + path + " ist besch\xC3\xA4" "digt.");
        EXPECT_TRUE(doc.Objects().empty());
        EXPECT_EQ(doc.GetPathName(), "");
    }
}

// A flipped byte either fails like a cut file or gives a drawing that
// derives, saves and loads again.
TEST_F(DemoDrawingTest, ACorruptedFileNeverCrashes)
{
    TempFolder folder;
    const std::vector<uint8_t> bytes = FileBytes(SaveDemo(folder));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The same answer for the corrupted file and for its save.
        const UiAnswer answer = at % 2 ? UiAnswer::No : UiAnswer::Yes;
        testing_support::ScriptedUi answers;
        answers.QueueAnswer(answer);
        answers.QueueAnswer(answer);
        std::vector<uint8_t> corrupted = bytes;
        corrupted[at] ^= 0xFF;
        CBrenvikCADDoc doc;
        try {
            ArchiveReader reader(corrupted);
            doc.Serialize(reader);
        } catch (const ArchiveError&) {
            continue;
        }
        doc.RebuildConnections();
        doc.ReOrigin();
        doc.OnZoomFit();
        const std::vector<uint8_t> saved = Save(doc);
        CBrenvikCADDoc again;
        ArchiveReader reader(saved);
        again.Serialize(reader);
        // Kept stored articles are saved as the catalogue's, so only a
        // drawing that kept none saves the same bytes again.
        if (answer == UiAnswer::Yes || answers.Messages().empty()) {
            EXPECT_EQ(Save(again), saved) << at;
        }
    }
}

} // namespace
