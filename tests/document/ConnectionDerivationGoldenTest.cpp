// The derived connection list and the objects' accessories of the sample
// drawings and a 2,000-object drawing, against stored expected files: any
// change of pairing, kept or new entries, order, automatic accessories or
// accessory rules shows as a changed line.
//
// To write the expected files again (after a change that is meant to alter
// them), run the test with BRENVIK_EXPECTED_OUT set to the folder
// tests/document/expected/derivation; it then writes instead of comparing.

#include "DocumentFixtures.h"
#include "FileText.h"
#include "SampleGrid.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

using namespace document_fixtures;
using testing_support::FileText;

namespace {

const std::string kSamples = std::string(BRENVIK_SOURCE_DIR) + "/data/samples/";
const std::string kExpected = std::string(BRENVIK_SOURCE_DIR) + "/tests/document/expected/derivation/";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string AccessoriesText(const AdditionalObjectList& accessories)
{
    std::string text;
    for (const CAdditionalObject& accessory : accessories) {
        text += platform::FormatText(" %dx%d%s", accessory.m_nArticleId, accessory.m_nCount,
                                     accessory.m_bAddAutomatically ? "" : "m");
    }
    return text;
}

// One line per entry (number, sides, position, the from point's type, new
// or kept, accessories), then one per placed object that has accessories.
std::string DerivedText(const CBrenvikCADDoc& doc, const std::string& stage)
{
    std::string text = "# " + stage + "\n";
    const std::unordered_set<const CConnectionEntry*> fresh(doc.NewConnections().begin(),
                                                             doc.NewConnections().end());
    for (const auto& entry : doc.Connections()) {
        text += platform::FormatText("%d %d:%d-%d:%d %.17g,%.17g t%d %s", entry->m_nNumber, entry->m_nFromObject,
                                     entry->m_nFromPoint, entry->m_nToObject, entry->m_nToPoint, entry->m_dX,
                                     entry->m_dY, entry->m_pConnectionPoint ? entry->m_pConnectionPoint->m_nType : -1,
                                     fresh.contains(entry.get()) ? "new" : "kept");
        text += AccessoriesText(entry->m_Accessories) + "\n";
    }
    for (std::size_t i = 0; i < doc.Objects().size(); ++i) {
        if (!doc.Objects()[i]->m_Accessories.empty())
            text += platform::FormatText("piece %zu:", i + 1) + AccessoriesText(doc.Objects()[i]->m_Accessories) + "\n";
    }
    return text;
}

using ConnectionDerivationGoldenTest = DemoCatalogueTest;

// Each drawing goes through three derivations: as opened or built (the
// file's entries kept while loading; the grid's pasted copies new), every
// entry made anew outside loading (the accessory rules of each joint), and
// every second piece moved away from its partners (the lines their joints
// took restored, the lines they brought withdrawn).
TEST_F(ConnectionDerivationGoldenTest, TheDerivedListsMatchTheExpectedFiles)
{
    struct Case {
        const char* expected;
        std::function<void(CBrenvikCADDoc&)> build;
    };
    const auto open = [](const char* sample) {
        return [sample](CBrenvikCADDoc& doc) { ASSERT_TRUE(doc.OnOpenDocument(kSamples + sample)); };
    };
    const Case cases[] = {
        {"Abwasserkanal.txt", open("Abwasserkanal.bv2")},
        {"Gas-Hausanschluss.txt", open("Gas-Hausanschluss.bv2")},
        {"Wasserleitung.txt", open("Wasserleitung.bv2")},
        {"Wasserleitung grid 2000.txt",
         [](CBrenvikCADDoc& doc) { sample_grid::Build(doc, kSamples + "Wasserleitung.bv2", 2000); }},
    };
    const char* out = std::getenv("BRENVIK_EXPECTED_OUT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CBrenvikCADDoc doc;
        c.build(doc);
        ASSERT_FALSE(doc.Objects().empty());
        std::string text = DerivedText(doc, "opened");
        doc.DropConnectionsFrom(1);
        doc.RebuildConnections();
        text += DerivedText(doc, "every entry anew");
        std::vector<CBrenvikCADDoc::ObjectMove> moves;
        for (std::size_t i = 0; i < doc.Objects().size(); i += 2)
            moves.push_back({doc.Objects()[i].get(), 0, 100000, 0});
        doc.MoveObjects(moves);
        text += DerivedText(doc, "every second piece moved away");

        if (out) {
            ASSERT_TRUE(WriteFile(std::string(out) + "/" + c.expected, std::vector<uint8_t>(text.begin(), text.end())));
            continue;
        }
        // The first line that differs, rather than two long texts.
        const std::vector<std::string> derived = Lines(text);
        const std::vector<std::string> expected = Lines(FileText(kExpected + c.expected));
        const std::size_t common = std::min(derived.size(), expected.size());
        const auto differs = std::mismatch(derived.begin(), derived.begin() + static_cast<std::ptrdiff_t>(common),
                                           expected.begin());
        if (differs.first != derived.begin() + static_cast<std::ptrdiff_t>(common)) {
            EXPECT_EQ(*differs.first, *differs.second) << "line " << (differs.first - derived.begin()) + 1;
        }
        EXPECT_EQ(derived.size(), expected.size());
    }
}

} // namespace
