// An article's warning when it is placed: a "[word]" warning shows its
// language text, a plain one itself; switched-off articles show nothing;
// the do-not-show-again answer switches the article off; a failing dialog
// does not stop anything.

#include "ViewFakes.h"

#include "TemporaryHome.h"

#include "view/ObjectWarning.h"
#include "view/WarningsStore.h"

#include "support/ccLanguage.h"

#include <gmock/gmock.h>

using namespace view_fakes;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each Show builds a new WarningsStore, so the switch-off tests rely on the store keeping its
// record beyond the object. The temporary home keeps that record apart for each test.
class ObjectWarningTest : public testing::Test {
protected:
    void SetUp() override { g_LanguageTable["DLG_MSG_GASVALVE"] = "Nur zugelassene Fachfirmen."; }
    void TearDown() override { g_LanguageTable.clear(); }

    void Show(const std::string& warning, const std::string& orderNumber = "648 303 0063")
    {
        WarningsStore store;
        ShowObjectWarning(warning, orderNumber, host, store);
    }

    testing_support::TemporaryHome home;
    Log log;
    RecordingViewHost host{log};
};

TEST_F(ObjectWarningTest, TheWarningOrItsLanguageTextIsShown)
{
    struct Case {
        const char* warning;
        Log shown;
    };
    // A bracketed word becomes the key DLG_MSG_ plus the word in capitals: [gasvalve] finds its
    // German text, and an unknown [nokey] shows !(DLG_MSG_NOKEY). A missing closing bracket makes
    // the warning plain text, and an empty warning shows no dialog.
    const Case cases[] = {
        {"[gasvalve]", {"warning Nur zugelassene Fachfirmen."}},
        {"Achtung: frostfrei einbauen.", {"warning Achtung: frostfrei einbauen."}},
        {"[gasvalve", {"warning [gasvalve"}},
        {"[nokey]", {"warning !(DLG_MSG_NOKEY)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        log.clear();
        Show(c.warning);
        EXPECT_EQ(log, c.shown);
    }
}

TEST_F(ObjectWarningTest, DoNotShowAgainSwitchesTheArticleOff)
{
    Show("Achtung");
    EXPECT_FALSE(WarningsStore().IsDisabled("648 303 0063")) << "the answer was 0";

    // An answer of 1 means do not show again, and it applies to this order number only.
    host.warningAnswer = 1;
    Show("Achtung");
    EXPECT_TRUE(WarningsStore().IsDisabled("648 303 0063"));
    log.clear();
    Show("Achtung");
    Show("[gasvalve]");
    EXPECT_THAT(log, IsEmpty());
    Show("Achtung", "648 304 0100");
    EXPECT_THAT(log, ElementsAre("warning Achtung")) << "other articles still warn";
}

TEST_F(ObjectWarningTest, AFailingDialogIsDropped)
{
    // The dialog logs the warning and then throws. The exception goes no further, and the answer
    // of 1 is not taken.
    host.warningThrows = true;
    host.warningAnswer = 1;
    EXPECT_NO_THROW(Show("Achtung"));
    EXPECT_THAT(log, ElementsAre("warning Achtung"));
    EXPECT_FALSE(WarningsStore().IsDisabled("648 303 0063"));
}

} // namespace
