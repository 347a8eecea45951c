#pragma once
// A small water main drawn with the demo catalogue (which must be loaded):
// PE pipe, coupling, PE pipe, coupling, flange adaptor, gate valve in one
// run, a mirrored bend on its own, two texts, a dimension, a graphic text
// item, project data and a connection whose accessories were edited.
// Used by the document tests and to seed the document fuzzer. BuildRows
// makes the large drawings of the benchmarks.

#include "catalog/CatalogueDatabase.h"
#include "DrawingBuilder.h"

#include "document/CBrenvikCADDoc.h"

#include <stdexcept>
#include <string>

namespace demo_drawing {

// Appends an object of catalogue article `id` placed so that its point
// `point` lies on point `targetPoint` of `target` (or at (x, y) without a
// target).
inline CCadObject& PlaceArticle(CBrenvikCADDoc& doc, int32_t id, std::size_t point = 0,
                                const CCadObject* target = nullptr, std::size_t targetPoint = 0, double x = 0,
                                double y = 0)
{
    CLibraryObject* library = FindLibraryObject(id);
    if (!library)
        throw std::runtime_error("the demo catalogue lacks article " + std::to_string(id));
    DrawingBuilder::AppendObject(doc);
    CCadObject& object = *doc.Objects().back();
    object.m_pLibraryObject = library;
    object.m_nArticleId = id;
    for (const CAdditionalObject& line : library->m_Accessories) {
        if (line.m_bAddAutomatically)
            object.m_Accessories.push_back(line);
    }
    if (target) {
        double tx = 0, ty = 0, px = 0, py = 0;
        target->GetLibraryObject()->m_ConnectionPoints.at(targetPoint).GetWorldPosition(tx, ty, *target);
        library->m_ConnectionPoints.at(point).GetWorldPosition(px, py, object);
        x = tx - px;
        y = ty - py;
    }
    object.m_dX = x;
    object.m_dY = y;
    return object;
}

// Fills a new document (the edit cycles run as the commands would).
inline void Build(CBrenvikCADDoc& doc)
{
    DrawingBuilder::SetLoading(doc, false);
    const CCadObject& pipe1 = PlaceArticle(doc, 101, 0, nullptr, 0, 3000, 3000);
    const CCadObject& coupling1 = PlaceArticle(doc, 404, 0, &pipe1, 1);
    CCadObject& pipe2 = PlaceArticle(doc, 101, 0, &coupling1, 1);
    pipe2.m_dWidth = 2400;
    pipe2.m_strComment = "(2400 mm)";
    const CCadObject& coupling2 = PlaceArticle(doc, 404, 0, &pipe2, 1);
    const CCadObject& adaptor = PlaceArticle(doc, 402, 0, &coupling2, 1);
    PlaceArticle(doc, 301, 0, &adaptor, 1);
    CCadObject& bend = PlaceArticle(doc, 201, 0, nullptr, 0, 3000, 5000);
    bend.m_bMirrorHorizontal = 1;
    bend.m_bShowInfoBox = 0;
    bend.m_dInfoBoxOffsetX = 150.5;
    doc.RunEditCycle();

    // The joint of coupling 1 and pipe 2 got a second gasket by hand.
    for (const auto& entry : doc.Connections()) {
        if (entry->m_nFromObject == 2 && entry->m_nToObject == 3 && !entry->m_Accessories.empty())
            entry->m_Accessories.front().m_nCount = 2;
    }
    doc.RunShortEditCycle();

    DrawingBuilder::AppendText(doc);
    doc.Texts().back()->m_strText = "Hauptleitung Stra\xDF" "e \x80";
    doc.Texts().back()->m_dX = 3500;
    doc.Texts().back()->m_dY = 2800;
    DrawingBuilder::AppendText(doc);
    doc.Texts().back()->m_strText = "DN100";
    doc.Texts().back()->m_dAngle = 90;
    doc.Texts().back()->m_dHeight = 60;
    const CConnectionEntry& a = *doc.Connections().at(1);
    const CConnectionEntry& b = *doc.Connections().at(3);
    DrawingBuilder::AppendDimension(doc, CDimensionEntry{a.m_dX, a.m_dY, b.m_dX, b.m_dY, 4000, 2600});
    doc.RunShortEditCycle();

    auto item = std::make_unique<CGfxTextObject>();
    item->m_strText = "Bestand";
    item->m_dX = 100;
    item->m_dY = 200;
    item->m_dWidth = 800;
    item->m_dHeight = 300;
    DrawingBuilder::AppendGraphicItem(doc, std::move(item));

    doc.m_strAuthor = "Ingenieurb\xFCro Meier";
    doc.m_Date = {OleDate::Valid, 45456.5};
    doc.m_strDescription = "Erneuerung\r\nAbschnitt 2";
    doc.m_strProjectName = "Ringstra\xDF" "e";
    doc.m_strSpare = "frei";
    doc.m_nMedium = 2;
    doc.m_DrawingArea = {10, 20, 1800, 1200};
    doc.m_nPageWidth = 2970;
}

// `objects` placed objects in rows of 40 (PE pipes joined by couplings),
// each row with a text and a dimension line over its first pipe.
inline void BuildRows(CBrenvikCADDoc& doc, int objects)
{
    constexpr int kObjectsPerRow = 40;
    DrawingBuilder::SetLoading(doc, false);
    const CCadObject* previous = nullptr;
    for (int i = 0; i < objects; ++i) {
        const bool pipe = i % 2 == 0;
        if (i % kObjectsPerRow == 0) {
            const double y = 3000.0 + (i / kObjectsPerRow) * 1500.0;
            previous = &PlaceArticle(doc, 101, 0, nullptr, 0, 3000, y);
            DrawingBuilder::AppendText(doc);
            doc.Texts().back()->m_strText = "Leitung " + std::to_string(i / kObjectsPerRow + 1);
            doc.Texts().back()->m_dX = 4000;
            doc.Texts().back()->m_dY = y - 300;
            continue;
        }
        previous = &PlaceArticle(doc, pipe ? 101 : 404, 0, previous, 1);
    }
    doc.RebuildConnections();
    // Each row measures its first pipe.
    for (std::size_t i = 0; i + 1 < doc.Connections().size(); ++i) {
        const CConnectionEntry& a = *doc.Connections()[i];
        const CConnectionEntry& b = *doc.Connections()[i + 1];
        if (a.m_nFromObject % kObjectsPerRow == 1 && a.m_nFromPoint == 0 && a.m_dY == b.m_dY)
            DrawingBuilder::AppendDimension(doc,
                CDimensionEntry{a.m_dX, a.m_dY, b.m_dX, b.m_dY, a.m_dX + 500, a.m_dY - 400});
    }
}

} // namespace demo_drawing
