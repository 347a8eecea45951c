#pragma once
// A small reader for XML texts held in memory: one element with its name,
// text value, attributes and child elements.
//
// Reading rules (deliberately simple, not a conforming XML parser):
// - leading "<?...?>" prologues and every "<!--...-->" comment are removed
//   first; a text that starts with "<?" and has no "?>" gives an element that
//   is not valid;
// - the value collects the text of the element outside its tags: "&crlf;",
//   "&apos;", "&quot;", "&gt;", "&lt;", "&amp;" and "&tab;" are decoded, any
//   other '&' is dropped (the characters after it stay), and literal LF, CR
//   and TAB are dropped;
// - the closing tag's name is not checked;
// - attributes are name="value" pairs; values keep '=' and are not decoded,
//   single quotes do not delimit them;
// - a text that ends inside an element leaves that element not valid, with
//   the children read so far;
// - elements nest at most kMaxDepth levels (the root is level 1): a deeper
//   element is a parse error like a text that ends early, so a hostile text
//   cannot exhaust the stack.

#include "support/ccKeyedCollection.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct ccXMLAttrib {
    std::string name;
    std::string value;

    const std::string& GetKey() const { return name; }
};

class ccXML {
public:
    static constexpr int kMaxDepth = 256;

    // Reads the text; null leaves an empty element that is not valid.
    explicit ccXML(const char* text);
    // An empty element under `parent`; valid when a name is given. It is not
    // added to the parent's children.
    ccXML(ccXML* parent, const char* name);
    ~ccXML();
    ccXML(const ccXML&) = delete;
    ccXML& operator=(const ccXML&) = delete;

    bool IsValid() const { return m_valid; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetValue() const { return m_value; }
    ccXML* GetParent() const { return m_parent; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    ccXML* GetChild(int index) const;
    const ccKeyedCollection<ccXMLAttrib>& GetAttributes() const { return m_attributes; }

    // This element when the name is its own, else its first direct child of
    // that name (exact comparison), else nullptr.
    ccXML* FindChild(const std::string& name);
    // The value of FindChild(name), or `defaultValue` when there is none.
    std::string GetChildValue(const std::string& name, const std::string& defaultValue);

    // Takes ownership of the attribute and maps it by its name.
    void AddAttribute(ccXMLAttrib* attribute);

private:
    // Reads one element at nesting level `depth`, starting at `position` (at
    // its '<'); on return `position` is at the '>' that completed it. False
    // when the text ends first, a child fails or a child would be nested
    // deeper than kMaxDepth.
    bool ParseElement(const std::string& text, std::size_t& position, int depth);
    void ReadTag(std::string tag, bool selfClosing);
    void ReadAttributes(const std::string& text);

    bool m_valid = false;
    std::string m_name;
    std::string m_value;
    ccXML* m_parent = nullptr;
    std::vector<std::unique_ptr<ccXML>> m_children;
    ccKeyedCollection<ccXMLAttrib> m_attributes;
};
