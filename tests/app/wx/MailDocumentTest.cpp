// "File Send Mail" with a stand-in xdg-email first on PATH: a shell script
// that records the arguments it gets and a copy of the attached file.

#include "net/MailDocument.h"

#include "ScriptedUi.h"
#include "TempFolder.h"
#include "TestDocument.h"
#include "platform/FileBytes.h"
#include "support/ccLanguage.h"

#include <gmock/gmock.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using testing_support::TempFolder;

namespace {

// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_previous)
            ::setenv(m_name, m_previous->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

std::string ReadText(const std::string& path)
{
    std::vector<uint8_t> bytes;
    return platform::ReadFileBytes(path, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string();
}

class MailDocumentTest : public ::testing::Test {
protected:
    MailDocumentTest()
    {
        const std::string script = m_programs / "xdg-email";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "cp \"$2\" '" << m_record << ".bytes'\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << m_record << ".tmp'\n"
                              << "mv '" << m_record << ".tmp' '" << m_record << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The messages are checked by their keys: no language an earlier
        // test of the program loaded may translate them.
        g_LanguageTable.clear();
        m_document.OnNewDocument();
    }

    // The arguments the stand-in got, one a line; empty when it did not run
    // within five seconds.
    std::string RecordedArguments() const
    {
        for (int waited = 0; waited < 5000 && !std::filesystem::exists(m_record); waited += 10)
            wxMilliSleep(10);
        return ReadText(m_record);
    }

    TempFolder m_programs;
    TempFolder m_runtime;
    TempFolder m_records;
    const std::string m_record = m_records / "arguments";
    ScopedEnv m_path{"PATH", m_programs.Path() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
    ScopedEnv m_runtimeDir{"XDG_RUNTIME_DIR", m_runtime.Path()};
    testing_support::ScriptedUi m_ui;
    TestDocument m_document;
};

TEST_F(MailDocumentTest, AChangedDrawingIsAttachedAsACopyOfWhatASaveWrites)
{
    m_document.content = "two pipes";
    m_document.SetModifiedFlag(true);
    ASSERT_TRUE(MailDocument::IsAvailable());

    EXPECT_TRUE(MailDocument(m_document).Send());

    const std::string copy = m_runtime / "BrenvikCAD-mail/Unbenannt.bv2";
    EXPECT_EQ(RecordedArguments(), "--attach\n" + copy + "\n");
    EXPECT_EQ(ReadText(m_record + ".bytes"), "DOC:two pipes");
    // The copy is no save: the document keeps its state.
    EXPECT_TRUE(m_document.IsModified());
    EXPECT_EQ(m_document.GetPathName(), "");
    EXPECT_EQ(m_document.GetTitle(), "Unbenannt");
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(MailDocumentTest, ASavedDrawingIsAttachedAsItsFile)
{
    const std::string path = m_records / "Netz mit Leerzeichen.bv2";
    m_document.content = "valve";
    ASSERT_TRUE(m_document.DoSave(path));

    EXPECT_TRUE(MailDocument(m_document).Send());

    EXPECT_EQ(RecordedArguments(), "--attach\n" + path + "\n");
    EXPECT_FALSE(std::filesystem::exists(m_runtime / "BrenvikCAD-mail/Netz mit Leerzeichen.bv2"));

    // Changed since: a copy named after the title, extension and all.
    std::filesystem::remove(m_record);
    m_document.content = "valve and hydrant";
    m_document.SetModifiedFlag(true);
    EXPECT_TRUE(MailDocument(m_document).Send());
    const std::string copy = m_runtime / "BrenvikCAD-mail/Netz mit Leerzeichen.bv2";
    EXPECT_EQ(RecordedArguments(), "--attach\n" + copy + "\n");
    EXPECT_EQ(ReadText(copy), "DOC:valve and hydrant");
    EXPECT_EQ(ReadText(path), "DOC:valve");
}

TEST_F(MailDocumentTest, WithoutXdgEmailTheCommandIsUnavailableAndAFailureIsReported)
{
    TempFolder empty;
    ScopedEnv path("PATH", empty.Path());
    EXPECT_FALSE(MailDocument::IsAvailable());

    m_document.SetModifiedFlag(true);
    EXPECT_FALSE(MailDocument(m_document).Send());
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_THAT(m_ui.Messages()[0].text, testing::HasSubstr("LID_MSG_SEND_MAIL_FAILED"));
    EXPECT_EQ(m_ui.Messages()[0].icon, platform::UiIcon::Error);
}

} // namespace
