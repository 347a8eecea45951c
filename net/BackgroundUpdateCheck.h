#pragma once
// Runs the update check on a thread of its own, so the window stays
// responsive however slow or dead the server is.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace net {

class BackgroundUpdateCheck {
public:
    BackgroundUpdateCheck() = default;
    // Stops a running check and waits for it.
    ~BackgroundUpdateCheck();
    BackgroundUpdateCheck(const BackgroundUpdateCheck&) = delete;
    BackgroundUpdateCheck& operator=(const BackgroundUpdateCheck&) = delete;

    // Runs `check` on the thread and hands its result to `done` there (the
    // caller moves it to its own thread). False, and nothing runs, while an
    // earlier check is still running or after Stop.
    bool Start(std::function<bool()> check, std::function<void(bool)> done);

    // Asks a running check to end (its network operations watch StopFlag)
    // and waits for it; `done` is not called for it. No check starts after.
    void Stop();

    const std::atomic<bool>& StopFlag() const { return m_stop; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::mutex m_mutex; // guards m_thread
    std::thread m_thread;
};

} // namespace net
