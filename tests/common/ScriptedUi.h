#pragma once
// An IUi for tests: records every message and answers from a script.

#include "platform/IUi.h"

#include <deque>
#include <string>
#include <vector>

namespace testing_support {

class ScriptedUi final : public platform::IUi {
public:
    struct Shown {
        std::string text;
        platform::UiButtons buttons;
        platform::UiIcon icon;
    };

    ScriptedUi() : m_previous(platform::SetUi(this)) {}
    ~ScriptedUi() override { platform::SetUi(m_previous); }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // The next question gets this answer; with none queued, Ok / the first
    // button's answer is given.
    void QueueAnswer(platform::UiAnswer answer) { m_answers.push_back(answer); }

    const std::vector<Shown>& Messages() const { return m_shown; }

    platform::UiAnswer MessageBox(const std::string& text, platform::UiButtons buttons,
                                  platform::UiIcon icon) override
    {
        m_shown.push_back({text, buttons, icon});
        if (!m_answers.empty()) {
            const platform::UiAnswer answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        switch (buttons) {
        case platform::UiButtons::YesNo:
        case platform::UiButtons::YesNoCancel: return platform::UiAnswer::Yes;
        case platform::UiButtons::RetryCancel: return platform::UiAnswer::Retry;
        default: return platform::UiAnswer::Ok;
        }
    }

private:
    platform::IUi* m_previous;
    std::deque<platform::UiAnswer> m_answers;
    std::vector<Shown> m_shown;
};

} // namespace testing_support
