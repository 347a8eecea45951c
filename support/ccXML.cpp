/*
 * Turns an XML text into a tree of ccXML elements. The text constructor strips prologues and
 * comments, then ParseElement walks the text one character at a time with a position shared by
 * every level of recursion, handing each opening tag to ReadTag and its attribute part to
 * ReadAttributes. Each child is built with this element as its parent and parsed in place. It is
 * kept in m_children only when it completes, so a failure at any depth ends the whole walk and
 * leaves every element above it not valid.
 */
#include "support/ccXML.h"

#include "support/ccText.h"

#include <iterator>
#include <string_view>

namespace {

struct Entity {
    std::string_view name;
    std::string_view text;
};

// Every name starts with '&' and ends with its only ';', so no name is a prefix of another and at
// most one entry can match at a given position.
constexpr Entity kEntities[] = {
    {"&crlf;", "\r\n"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"},
    {"&lt;", "<"},      {"&amp;", "&"},  {"&tab;", "\t"},
};

} // namespace

ccXML::ccXML(const char* text)
{
    if (!text)
        return;
    std::string source(text);

    // Prologues are cut one after another, each followed by ccTrim of the rest, so the loop stops
    // only when the remaining text no longer starts with "<?".
    while (source.starts_with("<?")) {
        const std::size_t end = source.find("?>");
        if (end == std::string::npos)
            return; // the prologue never ends: nothing to read
        source = ccTrim(std::string_view(source).substr(end + 2));
    }

    // Comments are erased anywhere in the text, not only before the root, so one inside a value
    // vanishes from it; an unclosed "<!--" stops the removal and stays in the text.
    for (;;) {
        const std::size_t start = source.find("<!--");
        if (start == std::string::npos)
            break;
        // The search starts after "<!--", so in "<!-->" the dashes of the opening do not also
        // count as the end.
        const std::size_t end = source.find("-->", start + 4);
        if (end == std::string::npos)
            break;
        source.erase(start, end + 3 - start);
    }

    // Characters before the root's '<' other than line breaks and tabs are collected into the
    // root's value.
    std::size_t position = 0;
    ParseElement(source, position, 1);
}

// ParseElement passes no name, so a parsed child starts not valid and becomes valid only at the
// '>' that completes it.
ccXML::ccXML(ccXML* parent, const char* name) : m_valid(name != nullptr), m_parent(parent)
{
    if (name)
        m_name = name;
}

ccXML::~ccXML() = default;

ccXML* ccXML::GetChild(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_children.size())
        return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

// Only one level is searched: a grandchild of that name is not found.
ccXML* ccXML::FindChild(const std::string& name)
{
    if (m_name == name)
        return this;
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child.get();
    }
    return nullptr;
}

std::string ccXML::GetChildValue(const std::string& name, const std::string& defaultValue)
{
    const ccXML* child = FindChild(name);
    return child ? child->m_value : defaultValue;
}

void ccXML::AddAttribute(ccXMLAttrib* attribute)
{
    m_attributes.Add(attribute);
}

bool ccXML::ParseElement(const std::string& text, std::size_t& position, int depth)
{
    // The first '<' opens this element's tag and the first '>' closes it;
    // after that, "</" opens the closing tag, any other '<' a child, and the
    // next '>' completes the element.
    bool tagOpened = false;
    bool tagClosed = false;
    bool inClosingTag = false;
    std::string tag;
    std::string value;

    // A child returns with the position on its own completing '>', and the ++position here steps
    // past it.
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '<') {
            if (!tagOpened) {
                tagOpened = true;
            } else if (position + 1 < text.size() && text[position + 1] == '/') {
                inClosingTag = true;
            } else {
                // The root is level 1, so with kMaxDepth at 256 an element at level 256 refuses
                // any child.
                if (depth >= kMaxDepth)
                    return false;
                auto child = std::make_unique<ccXML>(this, nullptr);
                if (!child->ParseElement(text, position, depth + 1))
                    return false;
                m_children.push_back(std::move(child));
            }
        } else if (c == '>') {
            if (!tagClosed) {
                tagClosed = true;
                // A '/' right before the first '>' marks "<a/>" or "<a b=\"c\"/>": no value and no
                // children, and the element ends here.
                const bool selfClosing = position > 0 && text[position - 1] == '/';
                ReadTag(std::move(tag), selfClosing);
                if (selfClosing) {
                    m_valid = true;
                    return true;
                }
            } else {
                // The first '>' after the opening tag completes the element, normally the one of
                // its closing tag, whose name the inClosingTag branch ignores.
                m_value = std::move(value);
                m_valid = true;
                return true;
            }
        } else if (tagOpened && !tagClosed) {
            // The tag collects everything between '<' and '>', including attributes, line breaks
            // and a trailing '/'.
            tag += c;
        } else if (inClosingTag || c == '\n' || c == '\r' || c == '\t') {
            // closing tag name and literal line breaks and tabs are not part of the value
        } else if (c == '&') {
            const std::string_view rest = std::string_view(text).substr(position);
            for (const Entity& entity : kEntities) {
                if (rest.starts_with(entity.name)) {
                    value += entity.text;
                    // Minus one because the loop's ++position steps over one more character:
                    // "&amp;" has 5 characters, so the position moves 4 here and 1 more, just past
                    // the ';'.
                    position += entity.name.size() - 1;
                    break;
                }
            }
            // An unknown entity loses its '&'; the characters after it stay.
        } else {
            value += c;
        }
    }
    // Reached only when the text runs out before the element completes.
    return false;
}

void ccXML::ReadTag(std::string tag, bool selfClosing)
{
    // "<a/>": the '/' marks the empty element and is no part of the name.
    if (selfClosing && !tag.empty() && tag.back() == '/')
        tag.pop_back();
    // Only a blank splits the name from the attributes; a tab or line break after the name stays
    // part of it.
    const std::size_t blank = tag.find(' ');
    if (blank == std::string::npos) {
        m_name = std::move(tag);
        return;
    }
    m_name = tag.substr(0, blank);
    ReadAttributes(tag.substr(blank + 1));
}

void ccXML::ReadAttributes(const std::string& text)
{
    // Quotes switch between name and value. Outside quotes every character but '=' goes into the
    // name, which is trimmed when stored; inside quotes they go into the value. Each closing quote
    // stores a pair: 'a="1" b="x=y"' gives a/1 and b/x=y, and unquoted text after the last pair is
    // never stored.
    bool inQuotes = false;
    std::string name;
    std::string value;
    for (char c : text) {
        if (c == '"') {
            if (inQuotes) {
                AddAttribute(new ccXMLAttrib{ccTrim(name), value});
                name.clear();
                value.clear();
            }
            inQuotes = !inQuotes;
        } else if (inQuotes) {
            value += c;
        } else if (c != '=') {
            name += c;
        }
    }
}
