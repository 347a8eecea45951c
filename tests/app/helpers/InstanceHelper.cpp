// A running instance for the single-instance tests: takes the instance lock
// in $XDG_RUNTIME_DIR/BrenvikCAD, answers requests on the socket beside it,
// writes each requested path to <file>.request and "ready" to <file>.ready
// once it listens, and runs until it is killed.
//
//   serve <file>

#include "app/InstanceChannel.h"
#include "app/RuntimeLock.h"
#include "platform/DataFolders.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "serve")
        return 2;
    const std::string file = argv[2];
    RuntimeLock lock("instance.lock");
    if (lock.TryLock() != RuntimeLock::Attempt::Taken)
        return 1;
    InstanceServer server(platform::JoinPath(lock.Folder(), "instance.sock"), [&file](const std::string& path) {
        std::ofstream(file + ".request", std::ios::binary) << path;
    });
    std::ofstream(file + ".ready") << (server.IsListening() ? "ready" : "no socket");
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
