// Writes drawings of the demo catalogue, and damaged forms of one, as seeds
// for the document fuzzer:
//   document_seeds <catalogue> <folder>
#include "DemoDrawing.h"
#include "SeedFiles.h"

#include <cstdio>

namespace {

// Serializing through ArchiveWriter gives the same bytes a ".bv2" file holds, which the document
// fuzzer reads back through ArchiveReader.
std::vector<uint8_t> Save(const CBrenvikCADDoc& doc)
{
    ArchiveWriter archive;
    doc.Serialize(archive);
    return archive.TakeBytes();
}

} // namespace

int main(int argc, char** argv)
{
    // A catalogue that fails to load is reported as wrong usage with exit code 2, apart from a
    // failed write, which returns 1.
    if (argc != 3 || !LoadLibraryDatabaseFrom(std::string(argv[1]))) {
        std::fprintf(stderr, "usage: document_seeds <catalogue> <folder>\n");
        return 2;
    }
    const std::string folder = argv[2];
    CBrenvikCADDoc empty;
    CBrenvikCADDoc demo;
    demo_drawing::Build(demo);
    CBrenvikCADDoc small;
    const CCadObject& pipe = demo_drawing::PlaceArticle(small, 101);
    demo_drawing::PlaceArticle(small, 404, 0, &pipe, 1);
    small.RunEditCycle();
    // The demo bytes are kept because they feed both the plain seed and the damaged forms, whose
    // newest version is the document's file version.
    const std::vector<uint8_t> demoBytes = Save(demo);
    return WriteSeed(folder + "/empty.bv2", Save(empty)) && WriteSeed(folder + "/demo.bv2", demoBytes) &&
                   WriteSeed(folder + "/small.bv2", Save(small)) &&
                   WriteDamagedSeeds(folder, demoBytes, CBrenvikCADDoc::kFileVersion)
               ? 0
               : 1;
}
