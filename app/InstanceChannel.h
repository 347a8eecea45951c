#pragma once
// The request a later start sends to the running instance over a local
// socket in the private runtime folder: the drawing to open, or nothing
// (then the running instance only comes to the front). The running
// instance answers on a thread of its own, so a window busy loading still
// answers at once; a stopped or hung process does not, and the later start
// gives up when its time limit is over.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

class InstanceServer {
public:
    // Called on the server's thread with the requested path ("" for none).
    using Handler = std::function<void(const std::string& path)>;

    // Listens at `socketPath`, replacing a socket file left there: only the
    // holder of the instance lock creates a server.
    InstanceServer(std::string socketPath, Handler handler);
    ~InstanceServer();
    InstanceServer(const InstanceServer&) = delete;
    InstanceServer& operator=(const InstanceServer&) = delete;

    bool IsListening() const { return m_listener >= 0; }

private:
    void Serve();
    void Answer(int connection);

    std::string m_socketPath;
    Handler m_handler;
    int m_listener = -1;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_thread;
};

// Sends `path` to the instance listening at `socketPath`; true when it
// answered within `timeLimit` (a start of the other instance that has not
// begun to listen yet is waited for, within the same limit).
bool SendToRunningInstance(const std::string& socketPath, const std::string& path,
                           std::chrono::milliseconds timeLimit);
