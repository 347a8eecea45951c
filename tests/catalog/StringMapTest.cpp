#include "catalog/StringMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::string> Codes(const StringMap& map)
{
    std::vector<std::string> codes;
    for (const auto& [code, text] : map)
        codes.emplace_back(code);
    return codes;
}

TEST(StringMapTest, EntriesStayInCodeOrderHoweverTheyAreAdded)
{
    StringMap map{{"NL", "Buis"}, {"DE", "Rohr"}, {"NL", "ignored"}};
    map.insert_or_assign("FR", "Tuyau");
    map.insert_or_assign("EN", "Pipe");
    map.insert_or_assign("IT", "Tubo");
    map.insert_or_assign("DE", "Rohr neu");
    map.insert_or_assign("NL", std::string(map.at("NL")) + "!");

    EXPECT_EQ(Codes(map), (std::vector<std::string>{"DE", "EN", "FR", "IT", "NL"}));
    // A list keeps the first of repeated codes; setting keeps the last.
    EXPECT_EQ(map.at("NL"), "Buis!");
    EXPECT_EQ(map.at("DE"), "Rohr neu");
    EXPECT_EQ(map, (StringMap{{"EN", "Pipe"}, {"DE", "Rohr neu"}, {"FR", "Tuyau"}, {"IT", "Tubo"}, {"NL", "Buis!"}}));
}

TEST(StringMapTest, MissingCodes)
{
    const StringMap map{{"DE", "Rohr"}, {"NL", "Buis"}};
    for (const char* code : {"", "D", "DEU", "EN", "ZZ"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(map.find(code), map.end());
        EXPECT_EQ(map.count(code), 0u);
        EXPECT_THROW(map.at(code), std::out_of_range);
    }
    EXPECT_EQ(map.find("NL")->second, "Buis");
    EXPECT_EQ(map.count("DE"), 1u);
}

// The texts live in the map's own block: a copy, a move or a change that
// takes its text from the map itself must leave no view behind.
TEST(StringMapTest, TextsBelongToTheirOwnMap)
{
    StringMap original{{"DE", "Rohr mit langem Namen"}, {"EN", "pipe with a long name"}};
    StringMap copy = original;
    original.insert_or_assign("DE", original.at("EN"));
    original.insert_or_assign("FR", original.at("DE"));
    EXPECT_EQ(copy.at("DE"), "Rohr mit langem Namen");
    EXPECT_EQ(original.at("FR"), "pipe with a long name");

    StringMap moved = std::move(copy);
    EXPECT_EQ(moved.at("EN"), "pipe with a long name");
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from map is empty
    copy = moved;
    moved = StringMap{};
    EXPECT_EQ(copy, (StringMap{{"EN", "pipe with a long name"}, {"DE", "Rohr mit langem Namen"}}));
    EXPECT_NE(copy, moved);

    StringMap self = copy;
    const StringMap& alias = self;
    self = alias;
    EXPECT_EQ(self, copy);
}

// Reading sorts with a rule of its own: of repeated codes the last counts,
// also among many entries, with empty codes and texts.
TEST(StringMapTest, AssignKeepsTheLastOfRepeatedCodes)
{
    std::vector<StringMap::Entry> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back({i % 2 ? "B" : "", i % 3 ? "x" : ""});
    entries.push_back({"A", "last"});
    entries.push_back({"A", ""});
    StringMap map{{"Z", "gone"}};
    map.assign(entries);
    EXPECT_EQ(map, (StringMap{{"", "x"}, {"A", ""}, {"B", ""}}));
    map.assign({});
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
}

} // namespace
