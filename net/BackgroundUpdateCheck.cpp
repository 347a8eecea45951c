/*
 * Owns at most one worker thread: Start launches it under the mutex, Stop sets the stop flag and
 * joins it, and the destructor calls Stop.
 */
#include "BackgroundUpdateCheck.h"

namespace net {

BackgroundUpdateCheck::~BackgroundUpdateCheck() { Stop(); }

bool BackgroundUpdateCheck::Start(std::function<bool()> check, std::function<void(bool)> done)
{
    const std::lock_guard lock(m_mutex);
    if (m_stop || m_running)
        return false;
    if (m_thread.joinable())
        m_thread.join(); // the previous check has ended
    m_running = true;
    // The old thread was joined just above, since assigning over a joinable std::thread calls
    // std::terminate.
    m_thread = std::thread([this, check = std::move(check), done = std::move(done)] {
        const bool newer = check();
        if (!m_stop)
            done(newer);
        m_running = false;
    });
    return true;
}

void BackgroundUpdateCheck::Stop()
{
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace net
