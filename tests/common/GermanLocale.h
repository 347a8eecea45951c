#pragma once
// Switches the whole process to the German locale (decimal comma) for one
// test, as GTK does with a German session, and back to "C" afterwards. Tests
// skip when the locale is not installed.

#include <clocale>

namespace testing_support {

class GermanLocale {
public:
    GermanLocale() : m_active(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {}
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    bool Active() const { return m_active; }

private:
    bool m_active;
};

} // namespace testing_support
