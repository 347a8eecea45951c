// Writes drawings of the demo catalogue as seeds for the document fuzzer:
//   document_seeds <catalogue> <folder>
#include "DemoDrawing.h"

#include "platform/SafeFileWriter.h"

#include <cstdio>

namespace {

bool Write(const CBrenvikCADDoc& doc, const std::string& path)
{
    ArchiveWriter archive;
    doc.Serialize(archive);
    const std::vector<uint8_t>& bytes = archive.Bytes();
    return platform::WriteFileSafely(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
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
    return Write(empty, folder + "/empty.bv2") && Write(demo, folder + "/demo.bv2") &&
                   Write(small, folder + "/small.bv2")
               ? 0
               : 1;
}
