#include "document/CombinationContent.h"

#include "document/CBrenvikCADDoc.h"
#include "document/CombinationTotals.h"
#include "document/FileErrorText.h"

#include "platform/IUi.h"
#include "support/ccLanguage.h"

#include <cerrno>

std::optional<CombinationContent> CombinationContent::Read(std::vector<CCombinationFile> chosen,
                                                          const std::string& language)
{
    CombinationContent content;
    CombinationTotals totals(language);
    for (CCombinationFile& file : chosen) {
        CBrenvikCADDoc doc;
        int error = 0;
        if (!file.Read(doc, &error)) {
            std::vector<std::string> sentences =
                FileErrorSentences(ccGetLngText("LID_MSG_COMBINED_FILE_ERROR"), file.GetPath(), error);
            // Reasons the common file messages leave unsaid: a file gone
            // since it was chosen, or one that opened but is no drawing.
            if (error == ENOENT)
                sentences.push_back(ccGetLngText("LID_MSG_REASON_NOT_FOUND"));
            else if (error == 0)
                sentences.push_back(ccGetLngText("LID_MSG_REASON_DAMAGED"));
            platform::Ui().MessageBox(JoinSentences(sentences), platform::UiButtons::Ok, platform::UiIcon::Warning);
            return std::nullopt;
        }
        totals.AddDocument(doc);
        // The file keeps the catalogue answer its read was given.
        content.files.push_back(std::move(file));
    }
    content.totals = totals.Sorted();
    return content;
}
