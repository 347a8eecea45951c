/*
 * Shows a placed article's warning through the host and records a do-not-show-again answer in the
 * store by order number.
 */
#include "view/ObjectWarning.h"

#include "view/ViewHost.h"
#include "view/WarningsStore.h"

#include "support/ccLanguage.h"
#include "support/ccText.h"

#include <cstdint>

namespace {

std::string ObjectWarningText(const std::string& warning)
{
    // Only a bracketed warning becomes a lookup: "[hot]" looks up DLG_MSG_HOT.
    if (warning.size() < 2 || warning.front() != '[' || warning.back() != ']')
        return warning;
    return ccGetLngText(("DLG_MSG_" + ccMakeUpper(warning.substr(1, warning.size() - 2))).c_str());
}

} // namespace

void ShowObjectWarning(const std::string& warning, const std::string& orderNumber, ViewHost& host,
                       WarningsStore& store)
{
    if (warning.empty() || store.IsDisabled(orderNumber))
        return;
    int32_t doNotShowAgain = 0;
    try {
        doNotShowAgain = host.ShowWarningDialog(ObjectWarningText(warning));
    } catch (...) {
        // A failed dialog leaves the store unchanged.
        return;
    }
    if (doNotShowAgain > 0)
        store.Disable(orderNumber);
}
