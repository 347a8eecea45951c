#pragma once
// One running copy of the program per user.
//
// The first instance holds the instance lock (RuntimeLock, gone with its
// process) and listens on a local socket beside it (the folder is private,
// 0700). A later start finds the lock taken, sends the drawing it was asked
// to open (or nothing) and ends; the running instance then brings its
// window (and a dialog open on it) to the front and opens that drawing.
// The request has a time limit: a stopped or hung first instance makes the
// later start give up instead of waiting with nothing on screen.

#include "app/InstanceChannel.h"
#include "app/RuntimeLock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class SingleInstance {
public:
    // Called from the event loop with the path a later start passed ("" for
    // none).
    using RequestHandler = std::function<void(const std::string& path)>;

    // How long a later start waits for the running instance's answer.
    static constexpr std::chrono::milliseconds kAnswerTimeLimit{5000};

    // Takes the lock; when it is ours, answers requests with `onRequest`.
    explicit SingleInstance(RequestHandler onRequest);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Another instance holds the lock: this one has to end.
    bool IsAnotherRunning() const { return m_anotherRunning; }
    // Hands `path` to the running instance; false when it did not answer
    // within the time limit.
    bool PassToRunningInstance(const std::string& path) const;

private:
    RuntimeLock m_lock;
    bool m_anotherRunning = false;
    std::unique_ptr<InstanceServer> m_server;
};
