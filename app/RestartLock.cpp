#include "RestartLock.h"

#include "app/RuntimeLock.h"
#include "platform/CSubProcess.h"

#include <memory>

namespace {

constexpr const char* kLockName = "restart.lock";

// The lock of a restart this process started; held until the process ends.
std::unique_ptr<RuntimeLock> g_restartLock;

} // namespace

bool LaunchRestart(const std::string& program)
{
    if (g_restartLock)
        return false;
    auto lock = std::make_unique<RuntimeLock>(kLockName);
    switch (lock->TryLock()) {
    case RuntimeLock::Attempt::Taken: break;
    case RuntimeLock::Attempt::HeldElsewhere:
        // Another restart is under way: wait for it to be over.
        lock->Lock();
        return false;
    case RuntimeLock::Attempt::Failed: return false;
    }
    CSubProcess process;
    if (!process.Start(program, {"--Restart"}, ""))
        return false;
    g_restartLock = std::move(lock);
    return true;
}

void WaitForPreviousInstance()
{
    // Holding the lock for a moment is harmless: it goes with this object.
    RuntimeLock(kLockName).Lock();
}
