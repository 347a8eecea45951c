#include "SingleInstance.h"

#include "platform/DataFolders.h"

#include <wx/app.h>
#include <wx/ipc.h>
#include <wx/snglinst.h>

#include <chrono>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kFolder = "BrenvikCAD";
constexpr const char* kLockName = "instance.lock";
constexpr const char* kSocketName = "instance.sock";
constexpr const char* kTopic = "BrenvikCAD";
constexpr const char* kActivate = "activate";
// A running instance listens from early in its start; a later start tries
// this long before it gives up.
constexpr int kConnectAttempts = 15;
constexpr auto kConnectPause = std::chrono::milliseconds(200);

class ActivationConnection : public wxConnection {
public:
    explicit ActivationConnection(SingleInstance::ActivateHandler handler) : m_handler(std::move(handler)) {}

    bool OnExec(const wxString&, const wxString& data) override
    {
        if (data != kActivate)
            return false;
        // Run from the event loop, not inside the socket's handler.
        wxTheApp->CallAfter(m_handler);
        return true;
    }

private:
    SingleInstance::ActivateHandler m_handler;
};

class ActivationServer : public wxServer {
public:
    explicit ActivationServer(SingleInstance::ActivateHandler handler) : m_handler(std::move(handler)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        return topic == kTopic ? new ActivationConnection(m_handler) : nullptr;
    }

private:
    SingleInstance::ActivateHandler m_handler;
};

} // namespace

SingleInstance::SingleInstance(ActivateHandler onActivate) : m_folder(platform::GetUserRuntimePath(kFolder))
{
    if (m_folder.empty())
        return;
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    if (!m_checker->Create(kLockName, wxString::FromUTF8(m_folder)) || m_checker->IsAnotherRunning())
        return;
    // The lock is ours: a socket file still there is a crashed instance's.
    const std::string socketPath = platform::JoinPath(m_folder, kSocketName);
    ::unlink(socketPath.c_str());
    auto server = std::make_unique<ActivationServer>(std::move(onActivate));
    if (server->Create(wxString::FromUTF8(socketPath)))
        m_server = std::move(server);
}

SingleInstance::~SingleInstance()
{
    if (m_server) {
        m_server.reset();
        ::unlink(platform::JoinPath(m_folder, kSocketName).c_str());
    }
}

bool SingleInstance::IsAnotherRunning() const { return m_checker && m_checker->IsAnotherRunning(); }

bool SingleInstance::ActivateRunningInstance() const
{
    const wxString socketPath = wxString::FromUTF8(platform::JoinPath(m_folder, kSocketName));
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(kConnectPause);
        wxClient client;
        std::unique_ptr<wxConnectionBase> connection(client.MakeConnection("localhost", socketPath, kTopic));
        if (!connection)
            continue;
        const bool answered = connection->Execute(kActivate);
        connection->Disconnect();
        return answered;
    }
    return false;
}
