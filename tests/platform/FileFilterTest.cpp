// Filters of the language files as file dialog wildcards.

#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace {

// The trailing "||" is dropped. Each lower-case "*.ext" gains an upper-case twin unless one is
// already listed, a bare "*" stays, and an empty filter gives an empty wildcard.
TEST(FileFilter, DropsTheEndingAndAddsUpperCasePatterns)
{
    const struct {
        const char* filter;
        const char* wildcard;
    } cases[] = {
        {"BrenvikCAD (*.bv2)|*.bv2||", "BrenvikCAD (*.bv2)|*.bv2;*.BV2"},
        {"DXF (*.dxf)|*.dxf||", "DXF (*.dxf)|*.dxf;*.DXF"},
        {"Both|*.bv2;*.BV2;*.dxf||", "Both|*.bv2;*.BV2;*.dxf;*.DXF"},
        {"A|*.a|All files|*||", "A|*.a;*.A|All files|*"},
        {"Zeichnungen (*.bv2)|*.bv2", "Zeichnungen (*.bv2)|*.bv2;*.BV2"},
        {"Only a description||", "Only a description"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FileDialogWildcard(c.filter), c.wildcard) << c.filter;
}

} // namespace
