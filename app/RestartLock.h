#pragma once
// The hand-over between a closing instance and the one it starts after a
// language change.
//
// The closing instance takes the restart lock (restart.lock in the per-user
// runtime folder), starts the program again with "--Restart" and keeps the
// lock until the process ends; the kernel releases it then. The new instance
// waits for the lock before it does anything else, so it never finds the old
// window. The lock's descriptor is close-on-exec: an inherited copy would make
// the child wait for itself.

#include <string>

// Takes the lock and starts `program` with the one argument "--Restart"
// (from an argument vector, no shell). When another restart holds the lock,
// waits until that one is over and returns false without starting anything.
// False also when the lock or the process cannot be had; the lock is then
// released.
bool LaunchRestart(const std::string& program);

// Returns once no other process holds the restart lock (at once when none
// does or the lock file cannot be opened).
void WaitForPreviousInstance();
