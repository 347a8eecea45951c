/*
 * Runs a Python SMTP script as a child process for one test, in its own temporary folder, and
 * exposes the port it listens on and the events it records. The constructor blocks until the
 * script writes a "port" file, so Port is usable once construction returns. Events rereads the
 * "events" file on every call, one JSON object per line, so it sees everything written so far. The
 * destructor terminates the child, and copying is disabled so a single object owns it.
 */
#pragma once
// A real SMTP server on 127.0.0.1 for one test (tests/net/smtp_server.py
// under /usr/bin/python3), with what it saw as JSON events.

#include "TempFolder.h"

#include "platform/CSubProcess.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class SmtpServer {
public:
    // `options`: "--tls", cert, key / "--login", user, password / "--refuse".
    explicit SmtpServer(const std::vector<std::string>& options = {})
    {
        // The script gets the temporary folder as its second argument and writes its "port" and
        // "events" files there; the caller's options follow.
        std::vector<std::string> arguments = {std::string(BRENVIK_SOURCE_DIR) + "/tests/net/smtp_server.py",
                                              m_folder.Path()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        if (!m_process.Start("/usr/bin/python3", arguments, ""))
            throw std::runtime_error("cannot start the SMTP server");
        // Polls every 20 ms for up to 20 seconds, and a child that has already exited ends the
        // wait at once instead of running to the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(m_folder / "port")) {
            if (!m_process.IsRunning() || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the SMTP server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // If the file does not hold a number, the read fails and m_port stays 0.
        std::ifstream(m_folder / "port") >> m_port;
    }
    ~SmtpServer() { m_process.Terminate(); }
    SmtpServer(const SmtpServer&) = delete;
    SmtpServer& operator=(const SmtpServer&) = delete;

    int Port() const { return m_port; }

    // The events of one kind ("connect", "auth", "message"), in order.
    std::vector<nlohmann::json> Events(const std::string& kind) const
    {
        std::vector<nlohmann::json> events;
        std::ifstream in(m_folder / "events");
        for (std::string line; std::getline(in, line);) {
            // A line that is not valid JSON makes parse throw, which ends the whole call.
            nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == kind)
                events.push_back(std::move(event));
        }
        return events;
    }

private:
    // Declared before m_process, so the folder exists when the constructor hands its path to the
    // script.
    TempFolder m_folder;
    CSubProcess m_process;
    int m_port = 0;
};

} // namespace testing_support
