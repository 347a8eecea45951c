// libFuzzer target for the drawing reader: the input read as a ".bv2" file
// into a document, with the demo catalogue loaded and the catalogue question
// answered by the input's last byte. Whatever loads must derive its
// connections, move, fit, undo and redo, and save to bytes that load again.
#include "catalog/CatalogueDatabase.h"
#include "document/CBrenvikCADDoc.h"
#include "platform/IUi.h"
#include "tests/common/DrawingBuilder.h"

#include <cstdint>
#include <cstdlib>

namespace {

class AnsweringUi final : public platform::IUi {
public:
    platform::UiAnswer answer = platform::UiAnswer::Yes;
    platform::UiAnswer MessageBox(const std::string&, platform::UiButtons, platform::UiIcon) override { return answer; }
};

AnsweringUi g_ui;

std::vector<uint8_t> Save(const CBrenvikCADDoc& doc)
{
    ArchiveWriter archive;
    doc.Serialize(archive);
    return archive.TakeBytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::SetUi(&g_ui);
    // Without the catalogue every object is dropped or kept on its stored
    // record; both are worth fuzzing, the catalogue makes the common case.
    LoadLibraryDatabaseFrom(std::string(DEMO_CATALOGUE));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    g_ui.answer = size > 0 && data[size - 1] % 2 ? platform::UiAnswer::No : platform::UiAnswer::Yes;
    CBrenvikCADDoc doc;
    try {
        ArchiveReader archive(std::span<const uint8_t>(data, size));
        doc.Serialize(archive);
    } catch (const ArchiveError&) {
        return 0;
    }
    DrawingBuilder::SetLoading(doc, false);
    doc.RebuildConnections();
    doc.PushUndoState();
    doc.ReOrigin();
    doc.GetDrawingExtents(true);
    doc.RunEditCycle();
    doc.OnEditUndo();
    doc.OnEditRedo();

    const std::vector<uint8_t> saved = Save(doc);
    CBrenvikCADDoc again;
    ArchiveReader archive(saved);
    again.Serialize(archive);  // an ArchiveError here is a finding
    if (archive.Remaining() != 0)
        std::abort();
    return 0;
}
