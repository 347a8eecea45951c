// The catalogue builder as the build runs it: its output and its messages.
#include "platform/FileBytes.h"
#include "catalog/Archive.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

// Declared for posix_spawn, which receives it so that the builder runs with the same environment
// variables as the test process.
extern char** environ;

namespace {

// Result of one builder run. exitCode keeps its -1 when the spawn fails or when the process ends
// without a normal exit, such as by a signal, so it never matches the 0, 1 or 2 that the tests
// expect.
struct BuilderRun {
    int exitCode = -1;
    std::string messages;  // what it wrote to stderr
};

// Each test gets its own fresh folder under /tmp, and every source, output and message file of the
// test lives there; TearDown deletes the folder with everything in it.
class CatalogueBuilderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the six X characters in place with the name
        // it created.
        char folder[] = "/tmp/brenvik-builder-XXXXXX";
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }

    // Runs the builder from an argument vector, its stderr into a file.
    BuilderRun Run(std::vector<std::string> arguments) const
    {
        // The builder's own path becomes argv[0]; CATALOGUE_BUILDER is also the file that
        // posix_spawn runs.
        arguments.insert(arguments.begin(), CATALOGUE_BUILDER);
        std::vector<char*> argv;
        // The char pointers point into the strings of this by-value copy of the arguments, so they
        // stay valid until Run returns; data() yields the writable pointer that argv asks for.
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // posix_spawn reads argv up to a null pointer.
        argv.push_back(nullptr);
        const std::string messages = Path("messages.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, file descriptor 2 is opened on messages.txt and truncated on each run, so
        // every run reports only its own stderr; stdout stays that of the test.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        BuilderRun run;
        pid_t pid = 0;
        // posix_spawn returns an error number rather than setting errno. The file actions are
        // freed before the result is checked, and on failure the untouched run comes back with
        // exitCode -1 and no messages.
        const int error = posix_spawn(&pid, CATALOGUE_BUILDER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            return run;
        int status = 0;
        // Blocks until the builder ends, so the messages file is complete before it is read.
        waitpid(pid, &status, 0);
        // A process killed by a signal maps to -1 rather than to any exit code.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The whole file is copied through its stream buffer, so messages holds stderr byte for
        // byte, and stays empty when the builder wrote nothing.
        std::ifstream file(messages);
        std::ostringstream text;
        text << file.rdbuf();
        run.messages = text.str();
        return run;
    }

    BuilderRun BuildFromText(const std::string& source) const
    {
        // The temporary stream closes at the end of this statement, so the source is on disk
        // before the builder starts; binary mode writes the UTF-8 bytes unchanged. Every call
        // overwrites source.json and builds into out.db.
        std::ofstream(Path("source.json"), std::ios::binary) << source;
        return Run({Path("source.json"), Path("out.db")});
    }

    std::string m_folder;
};

// A valid source; each rejection case changes one spot of it.
const std::string kValidSource = R"({
  "languages": [{"code": "DE", "name": "Deutsch"}, {"code": "EN", "name": "English"}],
  "systems": [{"id": 1, "name": "PE"}],
  "categories": [{"id": 10, "names": {"DE": "Rohre"}}],
  "articles": [{"id": 501, "order_number": "648 900 1001", "captions": {"DE": "Dichtung"}}],
  "library_objects": [{
    "id": 101, "order_number": "648 011 0011", "short_names": {"DE": "PE-110"}, "captions": {"DE": "Rohr"},
    "system": 1, "category": 10, "width": 1000, "height": 110,
    "variable_length": {"min": 100, "max": 12000, "fixed_part": 0},
    "image_2d": "pipes\\pipe.png",
    "shapes": [{"line": [0, 0, 1000, 110]}, {"circle": [500, 55, 600]}],
    "points": [{"type": 1, "x": 0, "y": 55, "angle": 270, "ranges": [{"min": 110, "max": 125}]}],
    "accessories": [{"article": 501, "remove_on": [10]}]
  }]
})";

// The text with its one occurrence of `find` replaced.
std::string Changed(std::string text, const std::string& find, const std::string& replace)
{
    // find must occur exactly once. The first check reports a missing text, and the second reports
    // a repeat that would make the edit land in the wrong record. When the text is missing, the
    // unchanged source comes back, so the case then fails on its own checks.
    const std::size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    EXPECT_EQ(text.find(find, at + 1), std::string::npos) << find;
    return at == std::string::npos ? text : text.replace(at, find.size(), replace);
}

// Applies the edit to kValidSource, the base of every rejection case.
std::string Changed(const std::string& find, const std::string& replace)
{
    return Changed(kValidSource, find, replace);
}

// BRENVIK_SOURCE_DIR locates the repository's data folder; the demo source in it builds to the
// catalogue in the program folder.
const std::string kDataFolder = std::string(BRENVIK_SOURCE_DIR) + "/data";
const std::string kDemoSource = kDataFolder + "/catalogue/BrenvikCAD.json";

// Besides the plain source, two edits must still build. One is a line box whose every edge lies
// 0.4 off the 1000 by 110 size, within the half-millimetre allowance. The other is a caption
// holding characters that Windows-1252 encodes.
TEST_F(CatalogueBuilderTest, AcceptsTheValidSource)
{
    const BuilderRun run = BuildFromText(kValidSource);
    EXPECT_EQ(run.exitCode, 0) << run.messages;
    // The catalogue and no temporary file beside it.
    std::set<std::string> files;
    // The folder listing must be exactly these three names, so any file the builder leaves beside
    // its output, under whatever name, fails the comparison.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"messages.txt", "out.db", "source.json"}));
    // The line box may miss the size by up to half a millimetre.
    EXPECT_EQ(BuildFromText(Changed("[0, 0, 1000, 110]", "[0.4, -0.4, 1000.4, 109.6]")).exitCode, 0);
    // The euro sign and umlauts are Windows-1252 characters.
    EXPECT_EQ(BuildFromText(Changed(R"({"DE": "Rohr"})", R"({"DE": "Rohr für 5 €"})")).exitCode, 0);
}

// Each case applies one edit to kValidSource. The build must exit with 1, write no out.db, and
// print a message naming the record: by its id, as in "library object 101", or by its position
// "#1" when the id itself cannot be read. The point case shows a checked value: y 120 exceeds the
// box height 110 taken from "height".
TEST_F(CatalogueBuilderTest, RejectsFaultySourcesNamingTheRecord)
{
    struct Case {
        std::string find, replace, message;
    };
    // Bounds are probed from both sides: type codes 22 and -1 lie around 0-21. A min of 1200 puts
    // the width 1000 below the allowed lengths. A fixed part of 100 equals the min 100 rather than
    // lying below it. The last case deletes a comma, so the text is no longer JSON.
    const Case cases[] = {
        {R"("height": 110)", R"("height": 110, "colour": 3)", R"(library object 101: unknown key "colour")"},
        {R"({"min": 110, "max": 125})", R"({"min": 110, "max": 125, "kind": 1})",
         R"(library object 101, point 1, range 1: unknown key "kind")"},
        {R"("captions": {"DE": "Rohr"})", R"("captions": {"DE": "Труба"})",
         R"(library object 101, captions DE: the text "Труба" holds U+0422, which Windows-1252 cannot hold)"},
        {R"("captions": {"DE": "Rohr"})", R"("captions": {"EN": "Pipe"})",
         R"(library object 101, captions: the "DE" text is missing)"},
        {R"("captions": {"DE": "Rohr"})", R"("captions": {"DE": "Rohr", "FR": "Tube"})",
         R"(library object 101, captions: "FR" is not a language of the catalogue)"},
        {R"("article": 501)", R"("article": 999)",
         R"(library object 101, accessory 1, article: there is no article 999)"},
        {R"("category": 10)", R"("category": 11)", R"(library object 101, category: there is no category 11)"},
        {R"("remove_on": [10])", R"("remove_on": [10, 12])",
         R"(library object 101, accessory 1, remove_on: there is no category 12)"},
        {R"("system": 1)", R"("system": 2)", R"(library object 101, system: there is no system 2)"},
        {R"("categories": [{"id": 10, "names": {"DE": "Rohre"}}])",
         R"("categories": [{"id": 10, "names": {"DE": "Rohre"}}, {"id": 10, "names": {"DE": "Formstücke"}}])",
         R"(category 10: the id is used twice)"},
        {R"([0, 0, 1000, 110])", R"([0, 0, 990, 110])",
         R"(library object 101: the lines span [0, 990] x [0, 110], not [0, 1000] x [0, 110])"},
        {R"({"line": [0, 0, 1000, 110]}, )", "", R"(library object 101: the symbol has no line, so it has no box)"},
        {R"("x": 0, "y": 55)", R"("x": 0, "y": 120)",
         R"(library object 101: point 1 at (0, 120) lies outside the symbol box [0, 1000] x [0, 110])"},
        {R"("type": 1)", R"("type": 22)", R"(library object 101, point 1: the type code 22 lies outside 0-21)"},
        {R"("type": 1)", R"("type": -1)", R"(library object 101, point 1: the type code -1 lies outside 0-21)"},
        {R"("angle": 270)", R"("angle": 360)", R"(library object 101, point 1: the angle 360 lies outside [0, 360))"},
        {R"({"min": 110, "max": 125})", R"({"min": 130, "max": 125})",
         R"(library object 101, point 1, range 1: min 130 lies above max 125)"},
        {R"("fixed_part": 0)", R"("fixed_part": 100)",
         R"(library object 101, variable_length: the fixed part must lie below the min width)"},
        {R"("min": 100, "max": 12000)", R"("min": 1200, "max": 12000)",
         R"(library object 101, variable_length: the width 1000 lies outside min and max)"},
        {R"("min": 100, "max": 12000)", R"("min": 100, "max": 90)",
         R"(library object 101, variable_length: min must be positive and not above max)"},
        {R"("pipes\\pipe.png")", R"("..\\pipe.png")",
         R"(library object 101, image_2d: a picture name must stay inside the picture folder)"},
        {R"("id": 101)", R"("id": 101.5)", R"(library object #1, id: expected a whole number within 32 bits, found 101.5)"},
        {R"("width": 1000)", R"("width": "1000")", R"(library object 101, width: expected a number, found "1000")"},
        {R"("system": 1, "category")", R"("system": 1, "view": "front", "category")",
         R"(library object 101, view: unknown view "front" (top, side or both))"},
        {R"("languages": [{"code": "DE", "name": "Deutsch"}, )", R"("languages": [)",
         R"(catalogue source, languages: the language "DE" is missing)"},
        {R"("height": 110,)", R"("height": 110)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        // Every call rewrites source.json and aims at out.db, and no case in this test builds, so
        // out.db must be absent after each one.
        const BuilderRun run = BuildFromText(Changed(c.find, c.replace));
        // 1 is the code for a faulty source; usage errors use 2.
        EXPECT_EQ(run.exitCode, 1);
        // The message is matched as a substring, so surrounding text such as a file name does not
        // matter.
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        EXPECT_FALSE(std::filesystem::exists(Path("out.db")));
    }
}

// Two builds of the demo source into separate files must match byte for byte, and both must equal
// BrenvikCAD.db in the program folder. This ties the shipped catalogue to exactly what the current
// demo source builds to.
TEST_F(CatalogueBuilderTest, BuildsAreByteIdentical)
{
    ASSERT_EQ(Run({kDemoSource, Path("first.db")}).exitCode, 0);
    ASSERT_EQ(Run({kDemoSource, Path("second.db")}).exitCode, 0);
    std::vector<uint8_t> first, second, program;
    ASSERT_TRUE(platform::ReadFileBytes(Path("first.db"), first));
    ASSERT_TRUE(platform::ReadFileBytes(Path("second.db"), second));
    ASSERT_TRUE(platform::ReadFileBytes(std::string(BRENVIK_PROGRAM_DIR) + "/BrenvikCAD.db", program));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, program);
}

// Malformed command lines must exit with 2 and print a usage text. The cases are: a --db-version
// of 12 or 0; an --unused-dword of 0x100000000, one past the largest 32-bit value; a lone source;
// the option --verbose; and --lint-coverage given without a source, together with --synthetic, or
// after the source.
TEST_F(CatalogueBuilderTest, RejectsBadArguments)
{
    const std::string source = std::string(CATALOG_FIXTURE_SOURCE_DIR) + "/small_catalogue.json";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--db-version", "12", source, Path("x.db")},
          std::vector<std::string>{"--db-version", "0", source, Path("x.db")},
          std::vector<std::string>{"--unused-dword", "0x100000000", source, Path("x.db")},
          std::vector<std::string>{source}, std::vector<std::string>{"--verbose", source, Path("x.db")},
          std::vector<std::string>{"--lint-coverage", kDataFolder},
          std::vector<std::string>{"--lint-coverage", kDataFolder, "--synthetic", "3", Path("x.db")},
          std::vector<std::string>{source, "--lint-coverage"}}) {
        const BuilderRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.messages.find("usage:"), std::string::npos);
    }
    // A source that cannot be read is a failed build with code 1, not a usage error, and it must
    // leave no x.db either.
    EXPECT_EQ(Run({Path("missing.json"), Path("x.db")}).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(Path("x.db")));
}

// The coverage check names each case an edit of the demo loses, and writes
// no catalogue then.
TEST_F(CatalogueBuilderTest, CoverageCheckNamesWhatTheDemoLost)
{
    std::string demo;
    ASSERT_TRUE(platform::ReadFileBytes(kDemoSource, demo));
    // With coverage checking on, the unchanged demo must pass silently: exit 0, empty stderr, and
    // the catalogue written to demo.db.
    const BuilderRun intact = Run({"--lint-coverage", kDataFolder, kDemoSource, Path("demo.db")});
    EXPECT_EQ(intact.exitCode, 0) << intact.messages;
    EXPECT_EQ(intact.messages, "");
    EXPECT_TRUE(std::filesystem::exists(Path("demo.db")));

    struct Case {
        std::string find, replace, message;
    };
    // Each case edits the demo so that exactly one covered case goes missing. The check must then
    // exit with 1, print one line naming that loss, and write no catalogue.
    const Case cases[] = {
        {R"("type": 17)", R"("type": 2)", "lacks a connection point of type 17"},
        {R"("order_number": "648 207 5113")", R"("order_number": "648 207 5114")", R"(order number "648 207 5113")"},
        {R"({"DE": "761-qzb d125")", R"({"DE": "762-qzb d125")", R"(beginning "761-QZB" in other letter case)"},
        {R"("view": "side")", R"("view": "both")", "lacks a library object of view kind 2"},
        {R"("on": false)", R"("on": true)", "lacks size range 1 switched off"},
        {R"("image_2d": "reducer_d125_d110.png")", R"("image_2d": "pe_pipe_d110.png")",
         "lacks a 2-D picture that is named but missing"},
        // Left out whole: under another code it would be a language offered
        // without any text.
        {R"(,
    {"code": "SI", "name": "Slovenscina"})", "", "lacks the language SI"},
        {R"("NL": "Straatpot")", R"("NL": "")", "lacks the NL text of article 1008's caption"},
        {R"("EN": "Hydrant key", "NL")", R"("NL")", "lacks the EN text of article 1016's caption"},
        {R"(, "NL": "MB d160")", "", "lacks the NL text of library object 902's short name"},
        // The gas sample's service valve.
        {R"("category": 61, "media": ["gas", "water"], "width": 250)",
         R"("category": 61, "media": ["water"], "width": 250)",
         "hides library object 502 (648 502 0032) in gas drawings, yet the sample Gas-Hausanschluss.bv2 uses it"},
        {R"("id": 502,)", R"("id": 599,)", "lacks library object 502, which the sample Gas-Hausanschluss.bv2 uses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        // Overwritten for each case from the unedited demo text, so edits never pile up.
        std::ofstream(Path("changed.json"), std::ios::binary | std::ios::trunc) << Changed(demo, c.find, c.replace);
        const BuilderRun run = Run({"--lint-coverage", kDataFolder, Path("changed.json"), Path("changed.db")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.messages.find(c.message), std::string::npos) << run.messages;
        // Exactly one newline shows that the edit cost one case and nothing else.
        EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), '\n'), 1) << run.messages;
        EXPECT_FALSE(std::filesystem::exists(Path("changed.db")));
    }

    // A catalogue made for other tests lacks most of it, one line per case.
    const BuilderRun small =
        Run({"--lint-coverage", kDataFolder, std::string(CATALOG_FIXTURE_SOURCE_DIR) + "/small_catalogue.json"});
    // Without an output path the run only checks. The small test catalogue misses more than 20
    // cases, each reported on its own line.
    EXPECT_EQ(small.exitCode, 1);
    EXPECT_GT(std::count(small.messages.begin(), small.messages.end(), '\n'), 20);
}

// A sample that no longer reads as a drawing fails the check too: it could
// hide any piece.
TEST_F(CatalogueBuilderTest, CoverageCheckNamesASampleThatIsNoDrawing)
{
    // The temporary folder serves as the data folder. Links to the real picture folders and a copy
    // of the intact gas sample keep the demo's other checks passing, which leaves the torn sample
    // as the single expected report.
    for (const char* pictures : {"Images2D", "Images3D"})
        std::filesystem::create_directory_symlink(kDataFolder + "/" + pictures, Path(pictures));
    std::filesystem::create_directory(Path("samples"));
    std::string drawing;
    ASSERT_TRUE(platform::ReadFileBytes(kDataFolder + "/samples/Gas-Hausanschluss.bv2", drawing));
    std::ofstream(Path("samples/Gas-Hausanschluss.bv2"), std::ios::binary) << drawing;
    // The first half of a real drawing, which must fail to read as one.
    std::ofstream(Path("samples/Torn.bv2"), std::ios::binary) << drawing.substr(0, drawing.size() / 2);

    // No output path is given, so the run only checks.
    const BuilderRun run = Run({"--lint-coverage", m_folder, kDemoSource});
    EXPECT_EQ(run.exitCode, 1);
    // The leading ": " means the message follows a prefix of its own.
    EXPECT_NE(run.messages.find(": the sample Torn.bv2 is no drawing: "), std::string::npos) << run.messages;
    EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), '\n'), 1) << run.messages;
}

} // namespace
