// The document's print settings as the print dialogs store them: the print
// choices mark the drawing modified only when one changed; the drawing area
// keeps the page width unless a new one is given.

#include "DocumentFixtures.h"

#include <gtest/gtest.h>

using namespace document_fixtures;

namespace {

class PrintSettingsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DrawingBuilder::SetLoading(doc, false);
        doc.SetModifiedFlag(false);
    }

    CBrenvikCADDoc doc;
};

TEST_F(PrintSettingsTest, PrintOptionsMarkTheDrawingOnlyWhenOneChanged)
{
    const PrintOptions stored = doc.GetPrintOptions();
    EXPECT_EQ(stored.printDrawing, 1);
    EXPECT_EQ(stored.drawingOrientation, 1);
    EXPECT_FALSE(doc.SetPrintOptions(stored));
    EXPECT_FALSE(doc.IsModified());
    const std::size_t snapshots = doc.SnapshotCount();

    // Each field reaches its own setting.
    for (int32_t PrintOptions::*field :
         {&PrintOptions::printDrawing, &PrintOptions::printPartsList, &PrintOptions::printTenderTexts,
          &PrintOptions::printConnectionList, &PrintOptions::printCombinedList, &PrintOptions::drawingOrientation,
          &PrintOptions::partsListOrientation, &PrintOptions::connectionListOrientation,
          &PrintOptions::combinedListOrientation, &PrintOptions::tenderTextOrientation}) {
        doc.SetModifiedFlag(false);
        PrintOptions changed = doc.GetPrintOptions();
        changed.*field = 1 - changed.*field;
        EXPECT_TRUE(doc.SetPrintOptions(changed));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.GetPrintOptions(), changed);
    }
    EXPECT_EQ(doc.SnapshotCount(), snapshots) << "settings are no undo step";
}

TEST_F(PrintSettingsTest, TheDrawingAreaKeepsItsPageWidthUnlessGivenOne)
{
    doc.SetDrawingArea({10, 20, 300, 400}, 291);
    EXPECT_EQ(doc.m_DrawingArea, (platform::Rect{10, 20, 300, 400}));
    EXPECT_EQ(doc.m_nPageWidth, 291);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    doc.SetDrawingArea({0, 0, 30, 40}, std::nullopt);
    EXPECT_EQ(doc.m_DrawingArea, (platform::Rect{0, 0, 30, 40}));
    EXPECT_EQ(doc.m_nPageWidth, 291);
    EXPECT_TRUE(doc.IsModified()) << "storing the area always counts as a change";
}

} // namespace
