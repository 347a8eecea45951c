// Where the save, PDF and DXF dialogs open and what name they propose.

#include "app/FileProposal.h"

#include <gtest/gtest.h>

namespace {

TEST(FileProposal, TheDrawingsFolderAndNameElseTheDocumentsFolder)
{
    struct Case {
        std::string path;
        std::string title;
        std::string extension;
        FileProposal expected;
    };
    const std::string docs = "/home/anna/Dokumente";
    const Case cases[] = {
        {"/srv/plans/Netz Süd.bv2", "Netz S\xFC" "d.bv2", ".bv2", {"/srv/plans/", "Netz Süd.bv2"}},
        {"/srv/plans/Netz Süd.bv2", "Netz S\xFC" "d.bv2", ".dxf", {"/srv/plans/", "Netz Süd.dxf"}},
        {"/srv/plans/Netz Süd.bv2", "Netz S\xFC" "d.bv2", ".pdf", {"/srv/plans/", "Netz Süd.pdf"}},
        // A name from the other platform keeps its case.
        {"/srv/plans/ALT.BV2", "ALT.BV2", ".bv2", {"/srv/plans/", "ALT.BV2"}},
        {"/srv/plans/v1.2/plan", "plan", ".dxf", {"/srv/plans/v1.2/", "plan.dxf"}},
        {"/srv/plans/.plan", ".plan", ".pdf", {"/srv/plans/", ".plan.pdf"}},
        // Never saved: the documents folder and the title.
        {"", "Unbenannt", ".bv2", {docs + "/", "Unbenannt.bv2"}},
        {"", "Unbenannt", ".dxf", {docs + "/", "Unbenannt.dxf"}},
        {"", "Netz 3/4", ".pdf", {docs + "/", "Netz 3_4.pdf"}},
    };
    for (const Case& c : cases) {
        const FileProposal proposal = ProposeFile(c.path, c.title, c.extension, docs);
        EXPECT_EQ(proposal.folder, c.expected.folder) << c.path << " " << c.extension;
        EXPECT_EQ(proposal.name, c.expected.name) << c.path << " " << c.extension;
    }
}

} // namespace
