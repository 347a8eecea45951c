/*
 * Passes one path from a later start to the running instance over a Unix stream socket. The client
 * writes the path, shuts down its writing side and waits for one answer byte. The server thread
 * reads each connection to end of stream, calls the handler, then answers. A pipe wakes that
 * thread to stop, and each exchange runs under one deadline.
 */
#include "InstanceChannel.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Written back after the handler ran; the client accepts no other reply.
constexpr char kAnswer = 'K';
// A path longer than any file system allows is no request.
constexpr std::size_t kMaxRequest = 65536;
// How long the server waits for a connected client's request.
constexpr int kRequestTimeLimitMs = 2000;
constexpr auto kConnectPause = std::chrono::milliseconds(50);

using Clock = std::chrono::steady_clock;

// Rejects an empty path and one that would fill sun_path, so the zeroed address keeps its
// terminating NUL.
bool AddressOf(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A passed deadline yields 0, so poll returns at once instead of waiting forever as it would
    // with a negative time-out.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on `fd` until the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, MillisecondsLeft(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool WriteAll(int fd, const std::string& bytes, Clock::time_point deadline)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!WaitFor(fd, POLLOUT, deadline))
            return false;
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that ends
        // the process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (n > 0)
            sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until the peer ends its side; false on a time-out, an error or too
// many bytes.
bool ReadAll(int fd, std::string& bytes, std::size_t limit, Clock::time_point deadline)
{
    char buffer[4096];
    for (;;) {
        if (!WaitFor(fd, POLLIN, deadline))
            return false;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero bytes means the peer shut down its writing side, so the message is complete.
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Checked after appending: the client's limit of 1 rejects a two-byte reply.
        if (bytes.size() > limit)
            return false;
    }
}

int ConnectedSocket(const sockaddr_un& address, Clock::time_point deadline)
{
    for (;;) {
        // Non-blocking, so a connect that cannot complete at once fails and is retried on a fresh
        // socket after the pause.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        ::close(fd);
        // No socket yet (the other instance is starting) or its queue is full.
        if (MillisecondsLeft(deadline) == 0)
            return -1;
        std::this_thread::sleep_for(kConnectPause);
    }
}

} // namespace

// Any setup failure leaves no listener and no thread, so IsListening reports false.
InstanceServer::InstanceServer(std::string socketPath, Handler handler)
    : m_socketPath(std::move(socketPath)), m_handler(std::move(handler))
{
    sockaddr_un address;
    if (!AddressOf(m_socketPath, address) || ::pipe2(m_stopPipe, O_CLOEXEC) != 0)
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    ::unlink(m_socketPath.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_thread = std::thread([this] { Serve(); });
}

InstanceServer::~InstanceServer()
{
    if (m_thread.joinable()) {
        // One byte on the pipe makes Serve return; the join comes before the descriptors are
        // closed.
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(m_stopPipe[1], &stop, 1);
        m_thread.join();
    }
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(m_socketPath.c_str());
    }
    for (const int fd : m_stopPipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

void InstanceServer::Serve()
{
    for (;;) {
        pollfd entries[2] = {{m_listener, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked before accept, so a stop wins even while a connection is waiting.
        if (entries[1].revents != 0)
            return;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection >= 0) {
            // Connections are answered one after another; a slow client holds the next ones up
            // until its deadline.
            Answer(connection);
            ::close(connection);
        }
    }
}

void InstanceServer::Answer(int connection)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kRequestTimeLimitMs);
    std::string path;
    if (!ReadAll(connection, path, kMaxRequest, deadline))
        return;
    // Runs on the server thread before the answer, so the client waits until the handler returns.
    m_handler(path);
    WriteAll(connection, std::string(1, kAnswer), deadline);
}

bool SendToRunningInstance(const std::string& socketPath, const std::string& path,
                           std::chrono::milliseconds timeLimit)
{
    sockaddr_un address;
    if (!AddressOf(socketPath, address))
        return false;
    const Clock::time_point deadline = Clock::now() + timeLimit;
    const int fd = ConnectedSocket(address, deadline);
    if (fd < 0)
        return false;
    std::string answer;
    // Shutting down the writing side gives the server its end of stream; only the answer byte
    // counts as success.
    const bool answered = WriteAll(fd, path, deadline) && ::shutdown(fd, SHUT_WR) == 0 &&
                          ReadAll(fd, answer, 1, deadline) && answer == std::string(1, kAnswer);
    ::close(fd);
    return answered;
}
