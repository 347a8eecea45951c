// The magnet: the reach in screen pixels, which pairs compete and which wins,
// coincident points, rejected pairs, the snap angle and the turn that keeps
// the dragged point in place.

#include "tests/document/DocumentFixtures.h"

#include "view/SnapEngine.h"

#include "catalog/CCadObject.h"
#include "catalog/CCadObjectConnectionPoint.h"
#include "catalog/CLibraryObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace document_fixtures;

namespace {

CCadMagnetHelper At(CCadObjectConnectionPoint& point, CCadObject& object, double x, double y)
{
    return {&point, &object, x, y};
}

class SnapEngineTest : public DocumentTest {
protected:
    void SetUp() override
    {
        // A pipe whose right end (type 0) faces 0 degrees, and a bend whose
        // left end (type 1) faces 180 degrees: the two fit unturned.
        m_pipe = &AddLibrary(101, 1000, 100, -1, "Rohr");
        symbol_fixtures::AddPoint(*m_pipe, 0, 1000, 50, 0);
        m_bend = &AddLibrary(102, 500, 100, -1, "Bogen");
        symbol_fixtures::AddPoint(*m_bend, 1, 0, 50, 180);
        symbol_fixtures::AddPoint(*m_bend, 1, 500, 50, 0);
        m_article.m_pLibraryObject = m_bend;
    }

    CCadObjectConnectionPoint& PipeEnd() { return m_pipe->m_ConnectionPoints[0]; }
    CCadObjectConnectionPoint& BendStart() { return m_bend->m_ConnectionPoints[0]; }

    CBrenvikCADDoc doc;
    CLibraryObject* m_pipe = nullptr;
    CLibraryObject* m_bend = nullptr;
    CCadObject m_article;  // a catalogue article being dragged
};

TEST_F(SnapEngineTest, TheReachIsTwentyScreenPixels)
{
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    struct Case {
        double zoom;
        double units;
        bool snaps;
    };
    for (const Case& c : {Case{1.0, 19, true}, Case{1.0, 20, false}, Case{0.5, 39.9, true}, Case{0.5, 40, false},
                          Case{2.0, 9.9, true}, Case{2.0, 10, false}, Case{0.3, 66, true}}) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.units);
        const snap::SnapResult result = snap::Snap({At(BendStart(), m_article, 1000 + c.units, 50)},
                                                   {At(PipeEnd(), pipe, 1000, 50)}, c.zoom);
        EXPECT_EQ(result.snapped, c.snaps);
        if (c.snaps) {
            EXPECT_EQ(result.partner.object, &pipe);
            EXPECT_EQ(result.dragged.point, &BendStart());
            EXPECT_EQ(result.tx, -static_cast<int32_t>(c.units)) << "truncated toward zero";
            EXPECT_EQ(result.angle, 0);
        } else {
            EXPECT_EQ(result.tx, 0);
        }
    }
}

// Equal distances: the first dragged point wins, then the first candidate.
TEST_F(SnapEngineTest, TiesGoToThePairFoundFirst)
{
    CCadObject& first = Place(doc, *m_pipe, 0, 0);
    CCadObject& second = Place(doc, *m_pipe, 0, 0);
    const std::vector<CCadMagnetHelper> candidates = {At(PipeEnd(), first, 1000, 50),
                                                      At(PipeEnd(), second, 1010, 50)};
    // Both dragged points lie 5 units from a candidate.
    CCadObjectConnectionPoint& bendEnd = m_bend->m_ConnectionPoints[1];
    const snap::SnapResult result =
        snap::Snap({At(bendEnd, m_article, 1005, 50), At(BendStart(), m_article, 1005, 50)}, candidates, 1.0);
    ASSERT_TRUE(result.snapped);
    EXPECT_EQ(result.dragged.point, &bendEnd);
    EXPECT_EQ(result.partner.object, &first);
}

TEST_F(SnapEngineTest, RejectedPairsNeverAttract)
{
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    CCadObject& other = Place(doc, *m_pipe, 0, 0);
    CLibraryObject& plain = AddLibrary(103, 500, 100);
    CCadObjectConnectionPoint& sameType = symbol_fixtures::AddPoint(plain, 0, 0, 50, 180);
    CCadObject article;
    article.m_pLibraryObject = &plain;
    // Type 0 never meets type 0, however close; a farther fitting pair wins.
    EXPECT_FALSE(snap::Snap({At(sameType, article, 1001, 50)}, {At(PipeEnd(), pipe, 1000, 50)}, 1.0).snapped);
    const snap::SnapResult farther = snap::Snap({At(sameType, article, 1001, 50), At(BendStart(), m_article, 1012, 50)},
                                                {At(PipeEnd(), pipe, 1000, 50), At(PipeEnd(), other, 1000, 50)}, 1.0);
    ASSERT_TRUE(farther.snapped);
    EXPECT_EQ(farther.dragged.point, &BendStart());
    EXPECT_EQ(farther.partner.object, &pipe);
}

// The free point judges the pair (the connection rule is not symmetric): the
// transition coupling's end rules out pipes other than SDR 11 and SDR 17
// only when the point it judges is a coupling end, so a PE pipe end dragged
// onto the coupling's free end snaps; judged the other way round it would not.
TEST_F(SnapEngineTest, TheFreePointJudgesThePair)
{
    CLibraryObject& coupling = AddLibrary(104, 300, 100);
    coupling.m_strOrderNumber = "648 207 5113";
    CCadObjectConnectionPoint& couplingEnd = symbol_fixtures::AddPoint(coupling, 6, 300, 50, 0);
    CLibraryObject& pipe = AddLibrary(105, 1000, 100);
    pipe.m_strShortName = "PE-125-d125 SDR 26";
    CCadObjectConnectionPoint& pipeEnd = symbol_fixtures::AddPoint(pipe, 1, 0, 50, 180);
    CCadObject& placed = Place(doc, coupling, 0, 0);
    CCadObject dragged;
    dragged.m_pLibraryObject = &pipe;
    ASSERT_FALSE(pipeEnd.CanConnect(couplingEnd, &pipe, &coupling, "", "")) << "the rule is not symmetric";
    EXPECT_TRUE(snap::Snap({At(pipeEnd, dragged, 305, 50)}, {At(couplingEnd, placed, 300, 50)}, 1.0).snapped);
}

// Pressure classes 10 and 16 never meet, judged by the German short names
// whatever the interface language.
TEST_F(SnapEngineTest, NamesAreTheGermanShortNames)
{
    m_pipe->m_ShortNames.insert_or_assign("DE", "Rohr PN10");
    m_bend->m_ShortNames.insert_or_assign("EN", "Bend PN16");
    CCadObject& pipe = Place(doc, *m_pipe, 0, 0);
    const std::vector<CCadMagnetHelper> candidates = {At(PipeEnd(), pipe, 1000, 50)};
    EXPECT_TRUE(snap::Snap({At(BendStart(), m_article, 1001, 50)}, candidates, 1.0).snapped);
    m_bend->m_ShortNames.insert_or_assign("DE", "Bogen PN16");
    EXPECT_FALSE(snap::Snap({At(BendStart(), m_article, 1001, 50)}, candidates, 1.0).snapped);
}

// Points within the half-open +-5 square of each other are joined and offer
// neither end; a third point at the same place is free again.
TEST_F(SnapEngineTest, CoincidentPointsAreNoCandidates)
{
    struct Case {
        double dx;
        double dy;
        std::size_t count;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{4, 5, 0}, Case{4, -5, 2}, Case{5, 0, 0}, Case{-5, 0, 2}, Case{-5.5, 0, 2}, Case{0, 4.9, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        DrawingBuilder::KeepObjects(doc);
        Place(doc, *m_pipe, 0, 0);
        Place(doc, *m_pipe, c.dx, c.dy);
        EXPECT_EQ(snap::Candidates(doc.Objects(), {}).size(), c.count);
    }
    DrawingBuilder::KeepObjects(doc);
    for (int i = 0; i < 3; ++i)
        Place(doc, *m_pipe, 0, 0);
    const std::vector<CCadMagnetHelper> third = snap::Candidates(doc.Objects(), {});
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].object, doc.Objects()[2].get());
    // Left out objects neither offer points nor join others' points.
    EXPECT_EQ(snap::Candidates(doc.Objects(), {doc.Objects()[0].get()}).size(), 0u);
    EXPECT_EQ(snap::Candidates(doc.Objects(), {doc.Objects()[0].get(), doc.Objects()[1].get()}).size(), 1u);
}

// A point that falls within the squares of two candidates joins the one
// that became a candidate first, wherever the two lie, also across zero.
TEST_F(SnapEngineTest, APointJoinsTheEarliestCandidateItMeets)
{
    struct Case {
        std::vector<double> ends;  // the pipes' ends (x, at y 50), in drawing order
        double left;               // the end of the one candidate left
    };
    // -2 and 7 are 9 apart (no join), and both within +-5 of 3.
    for (const Case& c : {Case{{-2, 7, 3}, 7}, Case{{7, -2, 3}, -2}, Case{{-6, 3, -2}, 3}, Case{{3, -6, -2}, 3}}) {
        SCOPED_TRACE(testing::Message() << c.ends[0] << " " << c.ends[1] << " " << c.ends[2]);
        DrawingBuilder::KeepObjects(doc);
        for (const double end : c.ends)
            Place(doc, *m_pipe, end - 1000, 0);
        const std::vector<CCadMagnetHelper> candidates = snap::Candidates(doc.Objects(), {});
        ASSERT_EQ(candidates.size(), 1u);
        EXPECT_EQ(candidates[0].x, c.left);
    }
}

TEST_F(SnapEngineTest, TheSnapAngleMakesTheDraggedPointFaceItsPartner)
{
    struct Case {
        double partner;
        double dragged;
        double angle;
    };
    for (const Case& c : {Case{90, 0, 270}, Case{200, 0, 20}, Case{0, 180, 0}, Case{180, 0, 360}, Case{-90, 0, 90},
                          Case{0, 270, -90}, Case{450, 0, 270}, Case{360, 0, 180},
                          // Angles from a damaged drawing fold at once.
                          Case{1e300, 0, 180}, Case{1e20, 0, 100}, Case{0, -1e300, 180}}) {
        SCOPED_TRACE(testing::Message() << c.partner << " " << c.dragged);
        EXPECT_DOUBLE_EQ(snap::SnapAngle(c.partner, c.dragged), c.angle);
    }
}

// A point whose angle folds to no direction (a damaged symbol or drawing)
// still attracts, and the dragged items move without turning.
TEST_F(SnapEngineTest, NonFiniteAnglesSnapWithoutTurning)
{
    for (const double angle : {INFINITY, -INFINITY, NAN}) {
        SCOPED_TRACE(angle);
        PipeEnd().m_dAngle = angle;
        CCadObject& partner = Place(doc, *m_pipe, 0, 0);
        const std::vector<CCadMagnetHelper> candidates = snap::Candidates(doc.Objects(), {});
        ASSERT_EQ(candidates.size(), 1u);
        const snap::SnapResult result =
            snap::Snap({At(BendStart(), m_article, candidates[0].x + 3, candidates[0].y)}, candidates, 1.0);
        EXPECT_TRUE(result.snapped);
        EXPECT_EQ(result.angle, 0.0);
        EXPECT_EQ(result.offsetX, 0.0);
        EXPECT_EQ(result.tx, -3);
        EXPECT_EQ(result.partner.object, &partner);
        DrawingBuilder::KeepObjects(doc);
    }
}

// Over object angles, mirroring and stretched objects: the offsets turn the
// object about the dragged point, and with the untruncated snap translation
// the dragged point lands on its partner.
TEST_F(SnapEngineTest, TheDraggedPointLandsOnItsPartner)
{
    CLibraryObject& stretchy = AddLibrary(104, 400, 80);
    stretchy.m_bVariableLength = 1;
    symbol_fixtures::AddPoint(stretchy, 1, 0, 40, 180);
    symbol_fixtures::AddPoint(stretchy, 1, 400, 40, 0);
    symbol_fixtures::AddPoint(stretchy, 1, 300, 80, 90);
    CLibraryObject& fixed = AddLibrary(105, 300, 60);
    symbol_fixtures::AddPoint(fixed, 1, 250, 0, 270);

    int checked = 0;
    for (CLibraryObject* library : {&stretchy, &fixed}) {
        for (const double width : {0.0, 900.0}) {
            for (const int mirror : {0, 1}) {
                for (const double angle : {0.0, 33.0, 90.0, 200.0, 315.5}) {
                    for (const double partnerAngle : {0.0, 45.0, 120.0, 271.0}) {
                        DrawingBuilder::KeepObjects(doc);
                        CCadObject& partner = Place(doc, *m_pipe, 3000, 2000, partnerAngle);
                        CCadObject& moved = Place(doc, *library, 3700.25, 1900.5, angle);
                        moved.m_dWidth = width;
                        moved.m_bMirrorHorizontal = mirror;
                        const std::vector<CCadMagnetHelper> candidates =
                            snap::Candidates(doc.Objects(), {&moved});
                        ASSERT_EQ(candidates.size(), 1u);
                        const CCadMagnetHelper& b = candidates[0];
                        for (const CCadMagnetHelper& a : snap::ObjectPoints({&moved}, {0, 0})) {
                            // Bring the point near its partner first.
                            const snap::SnapResult result =
                                snap::Snap({{a.point, a.object, b.x + 3, b.y - 2}}, candidates, 1.0);
                            ASSERT_TRUE(result.snapped);
                            CCadObject turned;
                            turned.m_pLibraryObject = moved.m_pLibraryObject;
                            turned.m_dWidth = moved.m_dWidth;
                            turned.m_bMirrorHorizontal = moved.m_bMirrorHorizontal;
                            turned.m_dAngle = moved.m_dAngle + result.angle;
                            turned.m_dX = moved.m_dX + result.offsetX;
                            turned.m_dY = moved.m_dY + result.offsetY;
                            double x = 0, y = 0;
                            a.point->GetWorldPosition(x, y, turned);
                            EXPECT_NEAR(x, a.x, 1e-9);
                            EXPECT_NEAR(y, a.y, 1e-9);
                            turned.m_dX += b.x - a.x;
                            turned.m_dY += b.y - a.y;
                            a.point->GetWorldPosition(x, y, turned);
                            EXPECT_NEAR(x, b.x, 1e-9);
                            EXPECT_NEAR(y, b.y, 1e-9);
                            // The dragged point then faces its partner.
                            const double facing = std::fmod(turned.m_dAngle + a.point->m_dAngle -
                                                                (partner.m_dAngle + b.point->m_dAngle) + 720.0,
                                                            360.0);
                            EXPECT_NEAR(facing, 180.0, 1e-9);
                            ++checked;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 2 * 2 * 5 * 4 * 4);
}

// Two objects moved together turn about the snapped point and keep their
// placement to each other.
TEST_F(SnapEngineTest, TheGroupTurnsAboutTheSnappedPoint)
{
    CCadObject& first = Place(doc, *m_bend, 0, 0, 0);
    CCadObject& second = Place(doc, *m_bend, 500, 0, 0);  // joined to the first's right end
    const CCadMagnetHelper pivot = snap::ObjectPoints({&first}, {0, 0})[0];
    const double angle = 90;
    double points[2][2][2];
    for (int i = 0; i < 2; ++i) {
        CCadObject& object = i == 0 ? first : second;
        double offsetX = 0, offsetY = 0;
        snap::GroupTurn(object, pivot, angle, offsetX, offsetY);
        CCadObject turned;
        turned.m_pLibraryObject = object.m_pLibraryObject;
        turned.m_dAngle = object.m_dAngle + angle;
        turned.m_dX = object.m_dX + offsetX;
        turned.m_dY = object.m_dY + offsetY;
        for (int p = 0; p < 2; ++p)
            m_bend->m_ConnectionPoints[p].GetWorldPosition(points[i][p][0], points[i][p][1], turned);
    }
    // The pivot stays; the chain turns a quarter clockwise on the screen
    // (y down) about it, so the joint stays joined. Pi has ten decimals, so
    // 1000 units away the turn is off by a few 1e-8.
    const double kNear = 1e-6;
    EXPECT_NEAR(points[0][0][0], pivot.x, kNear);
    EXPECT_NEAR(points[0][0][1], pivot.y, kNear);
    EXPECT_NEAR(points[0][1][0], points[1][0][0], kNear);
    EXPECT_NEAR(points[0][1][1], points[1][0][1], kNear);
    EXPECT_NEAR(points[1][1][0], pivot.x, kNear);
    EXPECT_NEAR(std::abs(points[1][1][1] - pivot.y), 1000, kNear);
}

} // namespace
