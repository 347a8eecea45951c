// One rule for a command wherever it appears: the state the ribbon and the
// menus ask for, and what a key (which asks nothing) gets.

#include "app/CommandRouter.h"

#include <gtest/gtest.h>
#include <wx/event.h>

namespace {

TEST(CommandRouter, TheEnableRuleHoldsForEveryWayIn)
{
    CommandRouter router;
    router.AddKnownIds({1, 2});
    int runs = 0;
    bool allowed = false;
    router.Add(2, [&] { ++runs; }, [&](wxUpdateUIEvent& event) { event.Enable(allowed); });
    router.Add(3, [&] { ++runs; }, [](wxUpdateUIEvent& event) { event.Check(true); });

    const auto state = [&](int id) {
        wxUpdateUIEvent event(id);
        EXPECT_TRUE(router.Update(event)) << id;
        return event.GetEnabled();
    };
    EXPECT_FALSE(state(1)); // known, nobody answers
    EXPECT_FALSE(state(2));
    EXPECT_TRUE(state(3)); // a rule that only checks leaves it enabled

    EXPECT_FALSE(router.Execute(1));
    EXPECT_TRUE(router.Execute(2));
    EXPECT_EQ(runs, 0);
    allowed = true;
    EXPECT_TRUE(state(2));
    router.Execute(2);
    router.Execute(3);
    EXPECT_EQ(runs, 2);
}

} // namespace
