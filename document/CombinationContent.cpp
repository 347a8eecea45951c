#include "document/CombinationContent.h"

#include "document/CBrenvikCADDoc.h"
#include "document/CombinationTotals.h"
#include "document/FileErrorText.h"

#include "platform/IUi.h"
#include "support/ccLanguage.h"

CombinationContent CombinationContent::Read(std::vector<CCombinationFile> chosen, const std::string& language)
{
    CombinationContent content;
    CombinationTotals totals(language);
    for (CCombinationFile& file : chosen) {
        CBrenvikCADDoc doc;
        int error = 0;
        if (!file.Read(doc, &error)) {
            platform::Ui().MessageBox(
                JoinSentences(FileErrorSentences(ccGetLngText("LID_MSG_COMBINED_FILE_ERROR"), file.GetPath(), error)),
                platform::UiButtons::Ok, platform::UiIcon::Warning);
            continue;
        }
        totals.AddDocument(doc);
        // The file keeps the catalogue answer its read was given.
        content.files.push_back(std::move(file));
    }
    content.totals = totals.Sorted();
    return content;
}
