#pragma once
// One running copy of the program per user.
//
// The first instance holds the instance lock in the per-user runtime folder
// and listens on a local socket beside it (the folder is private, 0700). A
// later start finds the lock taken, sends the one request the socket knows,
// "activate", and ends; the running instance then brings its window (and a
// dialog open on it) to the front. A lock or socket left behind by a crashed
// instance does not count: the lock names a process that no longer runs,
// and only the lock holder replaces the socket.

#include <functional>
#include <memory>
#include <string>

class wxServerBase;
class wxSingleInstanceChecker;

class SingleInstance {
public:
    using ActivateHandler = std::function<void()>;

    // Takes the lock; when it is ours, answers "activate" requests with
    // `onActivate` (called from the event loop).
    explicit SingleInstance(ActivateHandler onActivate);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Another instance holds the lock: this one has to end.
    bool IsAnotherRunning() const;
    // Asks the running instance to come to the front; true when it answered
    // (it may take a moment to listen after its start).
    bool ActivateRunningInstance() const;

private:
    std::string m_folder;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<wxServerBase> m_server;
};
