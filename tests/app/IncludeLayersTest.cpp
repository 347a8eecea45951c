// Every #include of the source folders against the layer order. An include
// that points up a layer is a fault even where the build lets it through (a
// header-only use links), so this reads the sources themselves.
//
// The order, lowest first (one step may hold two folders):
//   platform < support < catalog, net < document < view < resources < dialogs < panes < app
// - A file includes its own folder and the steps below it. The two folders
//   of one step (catalog and net) never include each other.
// - platform, support and view have a wx half (their wx/ folder): it may
//   include its own core and everything below, wx halves too. A core file
//   includes no wx half and no header of the GUI toolkit (wx, GTK, GDK,
//   Pango, cairo, GLib).
// - resources (the embedded dialog resources), dialogs, panes and app are
//   the wx program. app's wx-free part, app_core, is core: its sources are
//   the target's, its headers every app/ header they reach. It includes no
//   wx, no net, and only the layers it links (a linked layer brings the
//   steps below it).
// - tools/ use the core layers and the wx halves, never the wx program.
//   tests/<folder>/ stand at <folder>'s step as its wx side: they include
//   what <folder>'s wx half may, and the tests/ files of those folders.
//   tests/common, the other test folders and bench/ may include anything.
//   No source folder includes tools/, tests/ or bench/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = BRENVIK_SOURCE_DIR;

// A place in the layer order.
struct Part {
    std::string name;    // "platform", "platform/wx", "app_core", "tests/document", ...
    std::string folder;  // its top folder: "platform", "app", "tests", ...
    int step = 0;
    bool wx = false;
    friend bool operator==(const Part& a, const Part& b) { return a.name == b.name; }
};

constexpr int kOutside = 100;  // tools, tests, bench

struct LayerFolder {
    const char* name;
    int step;
    bool wx;
};
constexpr LayerFolder kLayers[] = {
    {"platform", 0, false}, {"support", 1, false}, {"catalog", 2, false}, {"net", 2, false},
    {"document", 3, false}, {"view", 4, false},    {"resources", 5, true}, {"dialogs", 6, true},
    {"panes", 7, true},     {"app", 8, true},
};
constexpr const char* kWxHalves[] = {"platform", "support", "view"};
constexpr int kToolsStep = 4;  // tools reach up to the view and its wx half

const LayerFolder* FindLayer(const std::string& folder)
{
    for (const LayerFolder& layer : kLayers) {
        if (folder == layer.name)
            return &layer;
    }
    return nullptr;
}

bool HasWxHalf(const std::string& folder)
{
    return std::ranges::find(kWxHalves, folder) != std::end(kWxHalves);
}

std::vector<std::string> Components(const fs::path& relative)
{
    std::vector<std::string> parts;
    for (const fs::path& part : relative)
        parts.push_back(part.string());
    return parts;
}

// The source files of app_core and the libraries it links, as CMake knows
// them ("|"-separated).
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, '|');) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// Where a file of the tree stands; nullopt for files outside the ordered
// folders. `appCore` holds the app/ files (relative paths) of app_core.
std::optional<Part> PartOf(const fs::path& relative, const std::set<std::string>& appCore)
{
    const std::vector<std::string> parts = Components(relative);
    if (parts.size() < 2)
        return std::nullopt;
    const std::string& top = parts[0];
    if (top == "tools" || top == "bench")
        return Part{top, top, kOutside, true};
    if (top == "tests") {
        // tests/<folder>/... mirrors <folder>; other test folders are free.
        const std::string mirrored = parts.size() > 2 ? parts[1] : "";
        if (const LayerFolder* layer = FindLayer(mirrored))
            return Part{"tests/" + mirrored, top, layer->step, true};
        if (mirrored == "tools")
            return Part{"tests/tools", top, kToolsStep, true};
        return Part{"tests", top, kOutside, true};
    }
    const LayerFolder* layer = FindLayer(top);
    if (!layer)
        return std::nullopt;
    if (top == "app" && appCore.contains(relative.generic_string()))
        return Part{"app_core", top, layer->step, false};
    if (HasWxHalf(top) && parts.size() > 2 && parts[1] == "wx")
        return Part{top + "/wx", top, layer->step, true};
    return Part{top, top, layer->step, layer->wx};
}

// The rule for everything but app_core's links (checked apart).
bool MayInclude(const Part& from, const Part& to)
{
    if (from == to)
        return true;
    if (from.name == "bench" || from.name == "tests")
        return true;
    if (to.folder == "tools")
        return from.name == "tests/tools";
    if (to.folder == "tests")
        return from.folder == "tests" && (to.name == "tests" || to.name == from.name || to.step < from.step);
    if (to.folder == "bench")
        return false;
    if (from.name == "tools" || from.name == "tests/tools")
        return to.step <= kToolsStep;
    if (!from.wx && to.wx)
        return false;
    if (to.step < from.step)
        return true;
    // One step: a wx half (or a test of the folder) with its own core.
    return to.step == from.step && to.folder == (from.folder == "tests" ? from.name.substr(6) : from.folder);
}

bool IsGuiToolkitHeader(const std::string& name)
{
    static const std::regex toolkit(R"(^(wx|gtk|gdk|gdk-pixbuf|pango|cairo|glib|gio|gobject)([-/.].*)?$)");
    return std::regex_match(name, toolkit);
}

struct Include {
    int line;
    std::string text;      // as written
    bool quoted;
    std::optional<fs::path> file;  // relative to the root, when it is ours
};

std::vector<Include> IncludesOf(const fs::path& relative)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(kRoot / relative);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (line.find("include") == std::string::npos || !std::regex_search(line, match, directive))
            continue;
        Include include{number, match[2].str(), match[1].str() == "\"", std::nullopt};
        // As the compiler looks: beside the file (quoted only), then the
        // include folders of the build (the root; tests/common for tests and
        // benchmarks).
        std::vector<fs::path> candidates;
        if (include.quoted)
            candidates.push_back(relative.parent_path() / include.text);
        candidates.push_back(include.text);
        candidates.push_back(fs::path("tests/common") / include.text);
        for (const fs::path& candidate : candidates) {
            if (fs::is_regular_file(kRoot / candidate)) {
                include.file = candidate.lexically_normal();
                break;
            }
        }
        includes.push_back(include);
    }
    return includes;
}

class IncludeLayersTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* top : {"platform", "support", "catalog", "net", "document", "view", "dialogs", "panes",
                                 "app", "tools", "tests", "bench"}) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kRoot / top)) {
                const fs::path extension = entry.path().extension();
                if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                    m_files[fs::relative(entry.path(), kRoot)] = {};
            }
        }
        for (auto& [file, includes] : m_files)
            includes = IncludesOf(file);

        // app_core: the target's sources and every app/ file they reach.
        std::vector<fs::path> pending;
        for (const std::string& source : Split(BRENVIK_APP_CORE_SOURCES)) {
            const fs::path path = fs::path(source).is_absolute() ? fs::path(source) : kRoot / "app" / source;
            pending.push_back(fs::relative(path, kRoot));
        }
        while (!pending.empty()) {
            const fs::path file = pending.back();
            pending.pop_back();
            if (!m_appCore.insert(file.generic_string()).second)
                continue;
            const auto scanned = m_files.find(file);
            if (scanned == m_files.end())
                continue;
            for (const Include& include : scanned->second) {
                if (include.file && Components(*include.file).front() == "app")
                    pending.push_back(*include.file);
            }
        }
        for (const std::string& library : Split(BRENVIK_APP_CORE_LINKS)) {
            if (FindLayer(library))
                m_appCoreLinks.push_back(*FindLayer(library));
        }
    }

    // app_core's own rule: core, no net, only what it links.
    bool AppCoreMayInclude(const Part& to) const
    {
        if (to.name == "app_core")
            return true;
        if (to.wx || to.name == "net" || to.step >= kOutside)
            return false;
        return std::ranges::any_of(m_appCoreLinks, [&](const LayerFolder& linked) {
            return to.name == linked.name || to.step < linked.step;
        });
    }

    std::map<fs::path, std::vector<Include>> m_files;
    std::set<std::string> m_appCore;
    std::vector<LayerFolder> m_appCoreLinks;
};

TEST_F(IncludeLayersTest, TheRuleFollowsTheLayerOrder)
{
    const std::set<std::string> appCore = {"app/Core.h"};
    const auto part = [&](const char* path) { return *PartOf(path, appCore); };
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"support/A.cpp", "platform/B.h", true},
        {"platform/A.cpp", "support/B.h", false},
        {"catalog/A.cpp", "net/B.h", false},
        {"net/A.cpp", "catalog/B.h", false},
        {"document/A.cpp", "net/B.h", true},
        {"view/A.cpp", "document/B.h", true},
        {"document/A.cpp", "view/B.h", false},
        {"view/A.cpp", "view/wx/B.h", false},
        {"view/wx/A.cpp", "view/B.h", true},
        {"view/wx/A.cpp", "support/wx/B.h", true},
        {"support/wx/A.cpp", "view/B.h", false},
        {"platform/wx/A.cpp", "support/B.h", false},
        {"panes/A.cpp", "dialogs/B.h", true},
        {"dialogs/A.cpp", "panes/B.h", false},
        {"dialogs/A.cpp", "resources/Resources.h", true},
        {"view/wx/A.cpp", "resources/Resources.h", false},
        {"app/Frame.cpp", "app/Core.h", true},
        {"app/Frame.cpp", "panes/B.h", true},
        {"app/Core.h", "app/Frame.h", false},
        {"tools/A.cpp", "view/wx/B.h", true},
        {"tools/A.cpp", "dialogs/B.h", false},
        {"platform/A.cpp", "tests/common/B.h", false},
        {"bench/A.cpp", "tests/common/B.h", true},
        {"tests/document/A.cpp", "tests/catalog/B.h", true},
        {"tests/catalog/A.cpp", "document/B.h", false},
        {"tests/catalog/A.cpp", "tests/document/B.h", false},
        {"tests/view/wx/A.cpp", "view/wx/B.h", true},
        {"tests/tools/A.cpp", "tools/B.h", true},
        {"tests/common/A.h", "app/Frame.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayInclude(part(c.from), part(c.to)), c.allowed) << c.from << " -> " << c.to;
    EXPECT_EQ(part("app/Core.h").name, "app_core");
    EXPECT_FALSE(part("app/Core.h").wx);
    EXPECT_TRUE(IsGuiToolkitHeader("wx/window.h"));
    EXPECT_TRUE(IsGuiToolkitHeader("gtk/gtk.h"));
    EXPECT_TRUE(IsGuiToolkitHeader("cairo.h"));
    EXPECT_FALSE(IsGuiToolkitHeader("png.h"));
    EXPECT_FALSE(IsGuiToolkitHeader("wxfoo.h"));
}

TEST_F(IncludeLayersTest, NoIncludePointsUpALayer)
{
    // The scan sees the tree and app_core as the build does.
    ASSERT_GT(m_files.size(), 500u);
    ASSERT_TRUE(m_appCore.contains("app/RibbonModel.cpp"));
    ASSERT_TRUE(m_appCore.contains("app/CommandIds.h"));
    ASSERT_FALSE(m_appCoreLinks.empty());

    for (const auto& [file, includes] : m_files) {
        const std::optional<Part> from = PartOf(file, m_appCore);
        if (!from)
            continue;
        for (const Include& include : includes) {
            const std::string where = file.generic_string() + ":" + std::to_string(include.line) + " includes " +
                                      include.text;
            // Ours when found in the tree, or named by a folder of ours (a
            // generated header); else a system or library header.
            std::optional<Part> to;
            if (include.file)
                to = PartOf(*include.file, m_appCore);
            else if (FindLayer(Components(include.text).front()))
                to = PartOf(include.text, m_appCore);
            if (!to) {
                EXPECT_FALSE(!from->wx && IsGuiToolkitHeader(include.text))
                    << where << ": " << from->name << " is wx-free";
                continue;
            }
            if (from->name == "app_core")
                EXPECT_TRUE(AppCoreMayInclude(*to)) << where << ": app_core may not include " << to->name;
            else
                EXPECT_TRUE(MayInclude(*from, *to)) << where << ": " << from->name << " may not include " << to->name;
        }
    }
}

} // namespace
