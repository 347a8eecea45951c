#include "catalog/StringMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

std::vector<std::string> Codes(const StringMap& map)
{
    std::vector<std::string> codes;
    for (const auto& [code, text] : map)
        codes.push_back(code);
    return codes;
}

TEST(StringMapTest, EntriesStayInCodeOrderHoweverTheyAreAdded)
{
    StringMap map{{"NL", "Buis"}, {"DE", "Rohr"}, {"NL", "ignored"}};
    map["FR"] = "Tuyau";
    map.insert_or_assign("EN", "Pipe");
    map.insert_or_assign("IT", "Tubo");
    map.insert_or_assign("DE", "Rohr neu");
    map["NL"] += "!";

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

} // namespace
