#pragma once
// Points HOME and the XDG folders of this process at a fresh temporary
// folder for one test, so nothing the test saves can reach the real user's
// files; the previous values come back at the end.

#include "TempFolder.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class TemporaryHome {
public:
    TemporaryHome()
    {
        Set("HOME", m_folder.Path());
        Set("XDG_DATA_HOME", m_folder / ".local/share");
        Set("XDG_CONFIG_HOME", m_folder / ".config");
    }
    ~TemporaryHome()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    // The home folder, without a trailing '/'.
    const std::string& Path() const { return m_folder.Path(); }
    // $XDG_DATA_HOME (not created until something asks for it).
    std::string DataHome() const { return m_folder / ".local/share"; }

private:
    void Set(const char* name, const std::string& value)
    {
        const char* previous = std::getenv(name);
        m_saved.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }

    TempFolder m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace testing_support
