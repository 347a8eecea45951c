/*
 * Tests that a background update check runs one check at a time and hands its result to the
 * callback once, and that Stop ends a check waiting on a server that never answers. SilentServer
 * binds a loopback port the system chooses, so tests can run side by side without clashing.
 */
#include "net/BackgroundUpdateCheck.h"
#include "net/UpdateCheck.h"

#include "TempFolder.h"
#include "UpdateSigningKey.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A server on 127.0.0.1 that takes connections and never says a word.
class SilentServer {
public:
    SilentServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A zeroed sin_port asks bind for any free port, and getsockname reads back the one
        // chosen.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // Listening is enough: the kernel completes each connection without an accept, so a client
        // connects and then waits for data that never comes.
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_socket, 4) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen");
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(m_socket); }
    int Port() const { return m_port; }

private:
    int m_socket;
    int m_port = 0;
};

} // namespace

TEST(BackgroundUpdateCheck, HandsTheResultOverOnceAndRunsOneCheckAtATime)
{
    net::BackgroundUpdateCheck check;
    std::promise<void> release;
    std::promise<bool> result;
    // A shared_future is copyable, which lets the capturing lambda be copied where a plain future
    // would not.
    auto blocked = release.get_future().share();
    ASSERT_TRUE(check.Start([blocked] { blocked.wait(); return true; },
                            [&result](bool newer) { result.set_value(newer); }));
    // The first check is still blocked here, so this Start must be refused and its callback must
    // never run.
    EXPECT_FALSE(check.Start([] { return false; }, [](bool) { ADD_FAILURE() << "a second check ran"; }));
    release.set_value();
    auto delivered = result.get_future();
    // The five-second bound turns a hang into a failure.
    ASSERT_EQ(delivered.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(delivered.get());
}

TEST(BackgroundUpdateCheck, StopEndsACheckOnASilentServerAtOnce)
{
    const testing_support::TempFolder folder;
    const SilentServer server;
    net::BackgroundUpdateCheck check;
    CQVFTP::Options options;
    // The check's own stop flag goes into the FTP options, so Stop reaches the connection itself.
    options.stop = &check.StopFlag();
    const testing_support::UpdateSigningKey key;
    const CUpdateTools tools({"127.0.0.1", server.Port(), "user", "password", "", key.PublicKeyBase64()},
                             folder / "profile.ini", options);
    const net::UpdatePlaces places{folder / "BVDlt.ini", folder / "BVKStart", folder.Path()};
    bool delivered = false;
    ASSERT_TRUE(check.Start([&] { return net::RunUpdateCheck(tools, places, "1.0"); },
                            [&delivered](bool) { delivered = true; }));
    // The pause gives the check time to connect and start waiting on the silent server before Stop
    // is called.
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    check.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_FALSE(delivered);
    // Once stopped, the check refuses any new Start.
    EXPECT_FALSE(check.Start([] { return true; }, [](bool) {}));
}
