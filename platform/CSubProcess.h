#pragma once
// A child process the program starts and watches.
//
// The program is started from an argument vector, never through a shell:
// an argument with blanks or quotes reaches the child as one argument. A
// program name without '/' is searched on PATH; a relative path is taken
// from the current folder (not from the child's working folder).
//
// Ownership of the child: Reset, CloseHandles, a new Start and the destructor
// never kill it. A child that has ended is reaped at once; one that still
// runs is left running (as a closed process handle would be) and reaped in
// the background when it ends, so it never lingers as a zombie. To stop a
// child, call Terminate.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class CSubProcess {
public:
    // Another process's windows cannot be looked up on this platform.
    using WindowHandle = const void*;

    CSubProcess() = default;
    ~CSubProcess();
    CSubProcess(const CSubProcess&) = delete;
    CSubProcess& operator=(const CSubProcess&) = delete;

    // No way to wait for another process's input queue here: returns at once.
    void WaitUntilIdle() const {}
    // Always null: the child's windows cannot be found from here.
    WindowHandle FindMainWindow() const { return nullptr; }

    // Asks the child to end (SIGTERM) up to three times, waiting up to 500 ms
    // after each; then kills it (SIGKILL). The child is reaped and its exit
    // code kept. Nothing happens when no child runs.
    void Terminate();
    // The exit code last read: the child's exit status, 128 + the signal
    // number when a signal ended it, 0 while it runs or before any start.
    std::uint32_t GetExitCode() const { return m_exitCode; }

    // Start, then keeps the GUI alive (PumpMessages) until the child ends.
    // False when the child could not be started.
    bool RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder);
    // Resets, then starts `program` with `arguments` in `folder` (the current
    // folder when empty). The child gets no descriptor but 0, 1 and 2, and
    // default signal handling. True and marked started on success; false
    // when the program cannot be run or the folder cannot be entered.
    bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder);
    // True while the started child has not ended; reads the exit code when
    // it has.
    bool IsRunning();

    // Lets go of the child (see above), then Reset.
    void CloseHandles();
    // Lets go of the child (see above); exit code 0.
    void Reset();

    // Sets the started flag; true also records the start time.
    void SetStarted(bool started);
    bool IsStarted() const { return m_started; }
    // True when more than `hours` have passed since the recorded start time,
    // or when no start time was ever recorded.
    bool HasTimedOut(int hours) const;
    void RecordStartTime();

private:
    void ReleaseChild();
    // Stores the exit code from a waitpid status.
    void KeepExitStatus(int status);
    // Waits up to `limit` for the child to end.
    bool WaitForEnd(std::chrono::milliseconds limit);

    std::uint32_t m_exitCode = 0;
    pid_t m_pid = -1;       // the started child, -1 when none
    bool m_reaped = false;  // the child ended and its status was collected
    bool m_started = false;
    std::optional<std::chrono::steady_clock::time_point> m_startTime;
};
