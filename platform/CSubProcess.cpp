#include "CSubProcess.h"

#include "platform/MessagePump.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// posix_spawn's attributes and file actions, released on every path.
class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_init(&m_actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

} // namespace

CSubProcess::~CSubProcess() { ReleaseChild(); }

void CSubProcess::KeepExitStatus(int status)
{
    if (WIFEXITED(status))
        m_exitCode = static_cast<std::uint32_t>(WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        m_exitCode = 128u + static_cast<std::uint32_t>(WTERMSIG(status));
    m_reaped = true;
}

bool CSubProcess::IsRunning()
{
    if (m_pid <= 0 || m_reaped)
        return false;
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(m_pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return true;
    if (result == m_pid)
        KeepExitStatus(status);
    else
        m_reaped = true; // somebody else collected it: it has ended, its code is lost
    return false;
}

bool CSubProcess::WaitForEnd(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (IsRunning()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void CSubProcess::Terminate()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!IsRunning())
            return;
        ::kill(m_pid, SIGTERM);
        if (WaitForEnd(500ms))
            return;
    }
    ::kill(m_pid, SIGKILL);
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(m_pid, &status, 0);
    while (result < 0 && errno == EINTR);
    if (result == m_pid)
        KeepExitStatus(status);
    else
        m_reaped = true;
}

bool CSubProcess::RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& folder)
{
    if (!Start(program, arguments, folder))
        return false;
    while (IsRunning()) {
        PumpMessages();
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool CSubProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& folder)
{
    Reset();
    if (program.empty())
        return false;

    // The child enters `folder` before it runs the program, so a relative
    // path is made absolute against our own current folder first.
    std::string path = program;
    if (path.find('/') != std::string::npos && path.front() != '/') {
        std::error_code ec;
        path = std::filesystem::absolute(path, ec).string();
        if (ec)
            return false;
    }

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnSetup setup;
    // Default signal handling and an empty mask: what we ignore or block
    // (SIGPIPE for network code, for instance) must not reach the child.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&setup.m_attributes, &all);
    posix_spawnattr_setsigmask(&setup.m_attributes, &none);
    posix_spawnattr_setflags(&setup.m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // The child inherits none of our files, sockets or pipes.
    posix_spawn_file_actions_addclosefrom_np(&setup.m_actions, 3);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.m_actions, folder.c_str());

    pid_t pid = -1;
    const bool searchPath = path.find('/') == std::string::npos;
    const int error = searchPath
                          ? ::posix_spawnp(&pid, path.c_str(), &setup.m_actions, &setup.m_attributes, argv.data(), environ)
                          : ::posix_spawn(&pid, path.c_str(), &setup.m_actions, &setup.m_attributes, argv.data(), environ);
    if (error != 0)
        return false;
    m_pid = pid;
    SetStarted(true);
    return true;
}

void CSubProcess::ReleaseChild()
{
    if (m_pid > 0 && IsRunning()) {
        // Still running: someone has to collect it when it ends.
        const pid_t pid = m_pid;
        try {
            std::thread([pid] {
                while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        } catch (const std::system_error&) {
            // No thread to spare: it stays a zombie after it ends, until we exit.
        }
    }
    m_pid = -1;
    m_reaped = false;
}

void CSubProcess::CloseHandles() { Reset(); }

void CSubProcess::Reset()
{
    ReleaseChild();
    m_exitCode = 0;
}

void CSubProcess::SetStarted(bool started)
{
    m_started = started;
    if (started)
        RecordStartTime();
}

bool CSubProcess::HasTimedOut(int hours) const
{
    if (!m_startTime)
        return true;
    // Compared in floating hours: a huge `hours` would overflow a time point.
    const std::chrono::duration<double, std::ratio<3600>> elapsed = std::chrono::steady_clock::now() - *m_startTime;
    return elapsed.count() > hours;
}

void CSubProcess::RecordStartTime() { m_startTime = std::chrono::steady_clock::now(); }
