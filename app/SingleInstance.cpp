#include "SingleInstance.h"

#include "platform/DataFolders.h"

#include <wx/app.h>

namespace {

constexpr const char* kLockName = "instance.lock";
constexpr const char* kSocketName = "instance.sock";

} // namespace

SingleInstance::SingleInstance(RequestHandler onRequest) : m_lock(kLockName)
{
    // Without a lock (no usable runtime folder) this start runs alone.
    const RuntimeLock::Attempt attempt = m_lock.TryLock();
    m_anotherRunning = attempt == RuntimeLock::Attempt::HeldElsewhere;
    if (attempt != RuntimeLock::Attempt::Taken)
        return;
    m_server = std::make_unique<InstanceServer>(
        platform::JoinPath(m_lock.Folder(), kSocketName), [handler = std::move(onRequest)](const std::string& path) {
            // The request is answered at once; the window acts on it from the
            // event loop when it is free.
            wxTheApp->CallAfter([handler, path] { handler(path); });
        });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::PassToRunningInstance(const std::string& path) const
{
    return SendToRunningInstance(platform::JoinPath(m_lock.Folder(), kSocketName), path, kAnswerTimeLimit);
}
