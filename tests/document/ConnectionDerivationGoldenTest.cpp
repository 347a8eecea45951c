// The derived connection list and the objects' accessories of the sample
// drawings and a 2,000-object drawing, against stored expected files: any
// change of pairing, kept or new entries, order, automatic accessories or
// accessory rules shows as a changed line.
//
// The same drawings with every piece placed twice at its spot derive the
// pairs that asking the rule for every pair of points gives: the pairing
// judges alike catalogue points once, which holds as long as the rule reads
// nothing of the placed objects.
//
// To write the expected files again (after a change that is meant to alter
// them), run the test with BRENVIK_EXPECTED_OUT set to the folder
// tests/document/expected/derivation; it then writes instead of comparing.

#include "DocumentFixtures.h"
#include "EveryPairPairing.h"
#include "FileText.h"
#include "SampleGrid.h"

#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <tuple>

using namespace document_fixtures;
using testing_support::FileText;

namespace {

const std::string kSamples = std::string(BRENVIK_SOURCE_DIR) + "/data/samples/";
const std::string kExpected = std::string(BRENVIK_SOURCE_DIR) + "/tests/document/expected/derivation/";

std::vector<Sides> Sorted(std::vector<Sides> sides)
{
    std::ranges::sort(sides, {}, [](const Sides& s) { return std::tie(s.fromObject, s.fromPoint, s.toObject, s.toPoint); });
    return sides;
}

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

// The pairs of the drawing's connection points asked the plain way: every
// point (in object and library order) with every later one, the rule asked
// for each pair; sorted.
std::vector<Sides> EveryPairSides(const CBrenvikCADDoc& doc)
{
    struct End {
        int32_t piece, index;
        const CCadObjectConnectionPoint* point;
        const CLibraryObject* library;
    };
    std::vector<End> ends;
    std::vector<PointPosition> positions;
    for (std::size_t i = 0; i < doc.Objects().size(); ++i) {
        const CCadObject& object = *doc.Objects()[i];
        const CLibraryObject* library = object.GetLibraryObject();
        for (std::size_t j = 0; library && j < library->m_ConnectionPoints.size(); ++j) {
            const CCadObjectConnectionPoint& point = library->m_ConnectionPoints[j];
            ends.push_back({static_cast<int32_t>(i + 1), static_cast<int32_t>(j), &point, library});
            PointPosition& position = positions.emplace_back();
            point.GetWorldPosition(position.x, position.y, object);
        }
    }
    const std::vector<std::ptrdiff_t> partner = PairEveryPair(positions, [&](std::size_t a, std::size_t b) {
        return ends[a].point->CanConnect(*ends[b].point, ends[a].library, ends[b].library);
    });
    std::vector<Sides> sides;
    for (std::size_t a = 0; a < ends.size(); ++a) {
        if (partner[a] == kTaken)
            continue;
        const End* to = partner[a] >= 0 ? &ends[static_cast<std::size_t>(partner[a])] : nullptr;
        sides.push_back({ends[a].piece, ends[a].index, to ? to->piece : 0, to ? to->index : 0});
    }
    return Sorted(sides);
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

// Every piece placed a second time at its own spot: each of its points meets
// its twin and the partners of both, and the rule refuses some of them.
TEST_F(ConnectionDerivationGoldenTest, EveryPieceTwiceAtItsSpotPairsAsAskingEveryPairDoes)
{
    for (const char* sample : {"Abwasserkanal.bv2", "Gas-Hausanschluss.bv2", "Wasserleitung.bv2"}) {
        SCOPED_TRACE(sample);
        CBrenvikCADDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kSamples + sample));
        std::vector<CBrenvikCADDoc::ObjectMove> twins;
        for (const auto& object : doc.Objects())
            twins.push_back({object.get(), 0, 0, 0});
        doc.AddMovedCopies(twins);
        ASSERT_EQ(doc.Objects().size(), 2 * twins.size());
        EXPECT_EQ(Sorted(SidesOf(doc)), EveryPairSides(doc));
    }

    // A piece whose three points lie at one spot, two of one type, placed
    // twice there: a point refused by one point of a library object may
    // still take another of the same object.
    CLibraryObject& stub = AddLibrary(9001, 100, 100);
    AddBottomPoint(stub, 0, 0);
    AddBottomPoint(stub, 0, 0);
    AddBottomPoint(stub, 1, 0);
    CBrenvikCADDoc doc;
    DrawingBuilder::SetLoading(doc, false);
    Place(doc, stub, 0, 0);
    Place(doc, stub, 0, 0);
    doc.RebuildConnections();
    EXPECT_EQ(Sorted(SidesOf(doc)), EveryPairSides(doc));
    EXPECT_EQ(Sorted(SidesOf(doc)), (std::vector<Sides>{{1, 0, 1, 2}, {1, 1, 2, 2}, {2, 0, 0, 0}, {2, 1, 0, 0}}));
}

} // namespace
