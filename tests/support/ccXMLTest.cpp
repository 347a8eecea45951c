/*
 * Tests the small XML reader ccXML. Its constructor parses a whole text into a tree of nodes with
 * a name, a value, attributes and children, and IsValid reports whether parsing succeeded. The
 * cases fix how the prologue and comments are removed, which entities are decoded in values but
 * not in attributes, which quoting is accepted, how FindChild and GetChildValue search, and that a
 * failed parse keeps what was read before the error. The last test, outside the anonymous
 * namespace, checks the nesting limit kMaxDepth.
 */
#include "support/ccXML.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ccXMLTest, PrologueAndCommentsAreRemovedFirst)
{
    // The prologue lines, the processing instruction and a comment holding a tag-like text are all
    // removed. The comment inside root is removed too, so its two text parts join as "ab".
    ccXML xml("<?xml version=\"1.0\"?>\r\n <?other ?>\n<!-- <fake>x</fake> --><root>a<!-- hidden -->b</root>");
    EXPECT_TRUE(xml.IsValid());
    EXPECT_EQ(xml.GetName(), "root");
    EXPECT_EQ(xml.GetValue(), "ab");
    EXPECT_EQ(xml.GetChildCount(), 0);
}

TEST(ccXMLTest, PrologueWithoutEndReadsNothing)
{
    // A <? without its ?> makes the whole text unreadable, even when an earlier one was closed.
    for (const char* text : {"<?xml version=\"1.0\"<root/>", "<?a?> <?b"}) {
        ccXML xml(text);
        EXPECT_FALSE(xml.IsValid()) << text;
        EXPECT_EQ(xml.GetName(), "") << text;
    }
}

TEST(ccXMLTest, ValueDecodesEntitiesAndDropsLineBreaks)
{
    struct Case {
        const char* content;
        const char* value;
    };
    // &crlf; and &tab; bring back the line break and tab, while raw CR, LF and tab characters in
    // the content are dropped. Plain spaces stay.
    const Case cases[] = {
        {"a&crlf;b", "a\r\nb"},
        {"a&tab;b", "a\tb"},
        {"&apos;&quot;&gt;&lt;&amp;", "'\"><&"},
        {"&amp;lt;", "&lt;"}, // decoded once only
        {"&x;y", "x;y"},      // an unknown entity loses its '&'
        {"a\r\n\tb", "ab"},
        {"  a  b ", "  a  b "},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("<v>") + c.content + "</v>";
        ccXML xml(text.c_str());
        EXPECT_TRUE(xml.IsValid()) << c.content;
        EXPECT_EQ(xml.GetValue(), c.value) << c.content;
    }
}

TEST(ccXMLTest, SelfClosingTagWithAttributes)
{
    ccXML xml("<item id=\"7\" note=\"a=b &amp; c\" single='x' />");
    EXPECT_TRUE(xml.IsValid());
    EXPECT_EQ(xml.GetName(), "item");
    EXPECT_EQ(xml.GetValue(), "");
    const auto& attributes = xml.GetAttributes();
    // A size of 2 confirms that single='x' is not stored at all; stored attributes keep their
    // order in the text.
    ASSERT_EQ(attributes.GetSize(), 2);
    EXPECT_EQ(attributes.GetAt(0)->name, "id");
    EXPECT_EQ(attributes.GetAt(0)->value, "7");
    // Values keep '=' and entities; single quotes delimit nothing.
    ASSERT_NE(attributes.Lookup("note"), nullptr);
    EXPECT_EQ(attributes.Lookup("note")->value, "a=b &amp; c");
    EXPECT_EQ(attributes.Lookup("single"), nullptr);
}

TEST(ccXMLTest, SelfClosingTagWithoutAttributes)
{
    // <a/> and <b /> with a space before the slash both close themselves.
    ccXML xml("<r><a/><b /></r>");
    ASSERT_TRUE(xml.IsValid());
    ASSERT_EQ(xml.GetChildCount(), 2);
    EXPECT_EQ(xml.GetChild(0)->GetName(), "a");
    EXPECT_EQ(xml.GetChild(1)->GetName(), "b");
    EXPECT_EQ(xml.FindChild("a"), xml.GetChild(0));
}

TEST(ccXMLTest, FindChildSearchesSelfAndDirectChildrenOnly)
{
    // FindChild compares names case-sensitively. It returns the node itself when its own name
    // matches, otherwise the first match among direct children, so the grandchild c is not found.
    ccXML xml("<r>\n  <a>1</a>\n  <b><c>3</c></b>\n  <a>2</a>\n  <A>x</A>\n</r>");
    ASSERT_TRUE(xml.IsValid());
    ASSERT_EQ(xml.GetChildCount(), 4);
    EXPECT_EQ(xml.FindChild("r"), &xml);
    EXPECT_EQ(xml.FindChild("a"), xml.GetChild(0));
    EXPECT_EQ(xml.GetChild(1)->GetParent(), &xml);
    EXPECT_EQ(xml.FindChild("c"), nullptr);
    EXPECT_EQ(xml.GetChildValue("a", "none"), "1");
    EXPECT_EQ(xml.GetChildValue("A", "none"), "x");
    EXPECT_EQ(xml.GetChildValue("c", "none"), "none");
    EXPECT_EQ(xml.GetChildValue("b", "none"), ""); // a child's text is not its parent's value
    // Index 4 is one past the last of four children, and GetChild returns nullptr for it.
    EXPECT_EQ(xml.GetChild(4), nullptr);
}

TEST(ccXMLTest, ClosingTagNameIsNotChecked)
{
    ccXML xml("<a>x</b>");
    EXPECT_TRUE(xml.IsValid());
    EXPECT_EQ(xml.GetValue(), "x");
}

TEST(ccXMLTest, UnterminatedTextKeepsChildrenReadSoFar)
{
    // The missing </b> ends the text: root reports invalid but keeps its name and its one complete
    // child.
    ccXML xml("<r><a>1</a><b>2");
    EXPECT_FALSE(xml.IsValid());
    EXPECT_EQ(xml.GetName(), "r");
    ASSERT_EQ(xml.GetChildCount(), 1); // the broken child is dropped
    EXPECT_TRUE(xml.GetChild(0)->IsValid());
    EXPECT_EQ(xml.GetChild(0)->GetValue(), "1");
}

TEST(ccXMLTest, NullOrEmptyTextIsNotValid)
{
    EXPECT_FALSE(ccXML(nullptr).IsValid());
    EXPECT_FALSE(ccXML("").IsValid());
    // A start tag cut off after an attribute also fails.
    EXPECT_FALSE(ccXML("<a x=\"1\"").IsValid());
}

TEST(ccXMLTest, ChildConstructorIsValidWithAName)
{
    // A node built with a parent is not added to that parent's children, so root still has none.
    ccXML root("<r/>");
    const ccXML named(&root, "n");
    EXPECT_TRUE(named.IsValid());
    EXPECT_EQ(named.GetName(), "n");
    EXPECT_EQ(named.GetParent(), &root);
    EXPECT_FALSE(ccXML(&root, nullptr).IsValid());
    EXPECT_EQ(root.GetChildCount(), 0);
}

} // namespace

// Each level recurses once: without a limit a text nested some ten thousand
// levels deep ends the program.
TEST(ccXMLTest, NestingDeeperThanTheLimitIsAParseError)
{
    // Builds a text with `levels` nested a elements around x: 2 gives "<a><a>x</a></a>".
    const auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "<a>";
        text += "x";
        for (int i = 0; i < levels; ++i)
            text += "</a>";
        return text;
    };
    struct Case {
        int levels;
        bool valid;
    };
    // kMaxDepth levels must still be read, one more must fail, and 200000 levels must also fail,
    // as a parse error and not by running out of stack.
    for (const Case c : {Case{ccXML::kMaxDepth, true}, Case{ccXML::kMaxDepth + 1, false}, Case{200000, false}}) {
        ccXML xml(nested(c.levels).c_str());
        EXPECT_EQ(xml.IsValid(), c.valid) << c.levels << " levels";
        if (c.valid) {
            const ccXML* innermost = &xml;
            // The outermost a is level 1, so levels - 1 steps through GetChild(0) reach the
            // innermost a that holds x.
            for (int level = 1; level < c.levels && innermost; ++level)
                innermost = innermost->GetChild(0);
            ASSERT_NE(innermost, nullptr);
            EXPECT_EQ(innermost->GetValue(), "x");
        }
    }
}
