#include "view/wx/PrinterLookup.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Without a print server GTK's search never ends; the lookup does.
TEST(PrinterLookupTest, GivesUpAtTheTimeLimit)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(view::FindPrinter("no such printer", 300ms), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

// GTK's file printer is always there.
TEST(PrinterLookupTest, FindsAPrinterByName)
{
    EXPECT_EQ(view::FindPrinter("Print to File", 10s), "Print to File");
}

} // namespace
