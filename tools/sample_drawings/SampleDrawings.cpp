#include "SampleDrawings.h"

#include "SampleDrawer.h"

#include "document/CBrenvikCADDoc.h"
#include "platform/DataFolders.h"

#include <stdexcept>

namespace {

// Demo catalogue articles.
enum Article : int32_t {
    kPipeWater110 = 101,
    kPipeGas110 = 102,
    kPipeService32 = 107,
    kSewerPipe150 = 113,
    kTee110 = 203,
    kCoupling110 = 206,
    kEndCap110 = 207,
    kSewerJunction = 211,
    kGateValve = 301,
    kHydrant = 304,
    kFlangeAdaptor = 402,
    kTappingTee = 501,
    kServiceValve = 502,
    kServiceCoupling = 503,
    kManhole = 601,
};

// 1 Oct 2026, the days since 30 Dec 1899 as the drawing file keeps them:
// the samples carry a fixed date, so that drawing them again gives the
// same bytes.
constexpr double kSampleDate = 46296.0;

void SetProject(CBrenvikCADDoc& doc, const std::string& name, const std::string& description, int32_t medium)
{
    doc.m_strAuthor = "Brenvik Planung";
    doc.m_strProjectName = name;
    doc.m_strDescription = description;
    doc.m_Date = OleDate{OleDate::Valid, kSampleDate};
    doc.m_nMedium = medium;
}

// A water main d110 with a gate valve, a branch to an overground hydrant
// behind its own valve, and an end cap.
void DrawWaterMain(CBrenvikCADDoc& doc)
{
    SetProject(doc, "Wasserleitung Birkenweg", "Versorgungsleitung PE d110 mit Schiebern und \xDC" "berflurhydrant",
               2);
    SampleDrawer draw(doc);
    const int32_t pipe1 = draw.Drop(kPipeWater110, 3000, 3000, 2000);
    const int32_t coupling1 = draw.Attach(kCoupling110, 0, pipe1, 1);
    const int32_t adaptor1 = draw.Attach(kFlangeAdaptor, 0, coupling1, 1);
    const int32_t valve1 = draw.Attach(kGateValve, 0, adaptor1, 1);
    const int32_t adaptor2 = draw.Attach(kFlangeAdaptor, 1, valve1, 1);
    const int32_t coupling2 = draw.Attach(kCoupling110, 0, adaptor2, 0);
    const int32_t pipe2 = draw.Attach(kPipeWater110, 0, coupling2, 1, 1500);
    const int32_t coupling3 = draw.Attach(kCoupling110, 0, pipe2, 1);
    const int32_t tee = draw.Attach(kTee110, 0, coupling3, 1);
    const int32_t coupling4 = draw.Attach(kCoupling110, 0, tee, 1);
    const int32_t pipe3 = draw.Attach(kPipeWater110, 0, coupling4, 1, 1000);
    draw.Attach(kEndCap110, 0, pipe3, 1);
    // The hydrant branch.
    const int32_t coupling5 = draw.Attach(kCoupling110, 0, tee, 2);
    const int32_t adaptor3 = draw.Attach(kFlangeAdaptor, 0, coupling5, 1);
    const int32_t valve2 = draw.Attach(kGateValve, 0, adaptor3, 1);
    draw.Attach(kHydrant, 0, valve2, 1);
    draw.Dimension(pipe1, 0, valve1, 0, 4000, 2300);
}

// A gas service connection: a tapping tee on the main d110, the service
// pipe d32, the service valve and the coupling at the house.
void DrawGasServiceConnection(CBrenvikCADDoc& doc)
{
    SetProject(doc, "Gas-Hausanschluss Lindenstra\xDF" "e 12", "Hausanschluss PE d32 an Versorgungsleitung PE d110",
               1);
    SampleDrawer draw(doc);
    const int32_t main1 = draw.Drop(kPipeGas110, 3000, 3000, 4000);
    const int32_t tappingTee = draw.Attach(kTappingTee, 0, main1, 1);
    draw.Attach(kPipeGas110, 0, tappingTee, 1, 4000);
    const int32_t service = draw.Attach(kPipeService32, 0, tappingTee, 2, 8000);
    const int32_t valve = draw.Attach(kServiceValve, 0, service, 1);
    draw.Attach(kServiceCoupling, 1, valve, 1);
}

// A sewer run DN150 leaving a manhole, with a junction for a house
// connection.
void DrawSewerRun(CBrenvikCADDoc& doc)
{
    SetProject(doc, "Schmutzwasserkanal Am Anger", "Kanal KG DN150 mit Abzweig f\xFCr den Hausanschluss", 3);
    SampleDrawer draw(doc);
    const int32_t manhole = draw.Drop(kManhole, 3000, 3000);
    const int32_t pipe1 = draw.Attach(kSewerPipe150, 0, manhole, 1, 5000);
    const int32_t junction = draw.Attach(kSewerJunction, 0, pipe1, 1);
    draw.Attach(kSewerPipe150, 0, junction, 1, 3000);
    draw.Attach(kSewerPipe150, 0, junction, 2, 2000);
    draw.Dimension(pipe1, 0, junction, 0, 5000, 2000);
}

} // namespace

const std::vector<SampleDrawing>& SampleDrawings()
{
    static const std::vector<SampleDrawing> samples = {
        {"Wasserleitung.bv2", DrawWaterMain},
        {"Gas-Hausanschluss.bv2", DrawGasServiceConnection},
        {"Abwasserkanal.bv2", DrawSewerRun},
    };
    return samples;
}

void WriteSampleDrawings(const std::string& folder)
{
    for (const SampleDrawing& sample : SampleDrawings()) {
        CBrenvikCADDoc doc;
        doc.OnNewDocument();
        sample.draw(doc);
        const std::string path = platform::JoinPath(folder, sample.fileName);
        if (!doc.OnSaveDocument(path))
            throw std::runtime_error("could not save " + path);
    }
}
