#pragma once
// A lock file in the per-user runtime folder, held with flock: the kernel
// lets go of it when the holding process ends, so a crash never leaves a
// lock that blocks the next start, whatever the file holds. The descriptor
// is close-on-exec: a started program must not inherit the lock.

#include <string>

class RuntimeLock {
public:
    enum class Attempt { Taken, HeldElsewhere, Failed };

    // Opens (creates) <runtime folder>/BrenvikCAD/<name>; no lock yet.
    explicit RuntimeLock(const std::string& name);
    ~RuntimeLock();
    RuntimeLock(const RuntimeLock&) = delete;
    RuntimeLock& operator=(const RuntimeLock&) = delete;

    // Takes the lock without waiting.
    Attempt TryLock();
    // Waits until no other process holds the lock; holds it afterwards.
    bool Lock();

    bool IsHeld() const { return m_held; }
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    int m_fd = -1;
    bool m_held = false;
};
