#pragma once
// A real FTP server (tests/net/ftp_server.py, pyftpdlib) on 127.0.0.1 for one
// test: started with a fresh root folder, stopped at the end. Its command
// log tells what a client asked. It offers TLS unless told otherwise, with a
// self-signed certificate for 127.0.0.1 made for this server (CaFile vouches
// for it).

#include "OpensslCommand.h"
#include "TempFolder.h"
#include "platform/CSubProcess.h"
#include "platform/FileBytes.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct FtpServerBehaviour {
    int failRetr = 0;         // refuse the first N downloads
    std::string cut;          // send only half of this file
    bool tls = true;          // offer TLS (AUTH TLS, PROT P)
    bool refuseProtP = false; // TLS on the control connection only
    bool noSize = false;      // refuse SIZE: a file's size shows only in its bytes
    bool anonymous = false;   // also serve anonymous logins
    bool trickle = false;     // send every download at 2 bytes a second
};

class FtpTestServer {
public:
    static constexpr const char* kUser = "update";
    static constexpr const char* kPassword = "s3cret-Pass";

    explicit FtpTestServer(const FtpServerBehaviour& behaviour = FtpServerBehaviour())
    {
        std::filesystem::create_directory(Root());
        std::vector<std::string> arguments = {BRENVIK_SOURCE_DIR "/tests/net/ftp_server.py",
                                              "--root", Root(), "--user", kUser, "--password", kPassword,
                                              "--port-file", m_folder / "port", "--log", LogFile(),
                                              "--fail-retr", std::to_string(behaviour.failRetr)};
        if (!behaviour.cut.empty())
            arguments.insert(arguments.end(), {"--cut", behaviour.cut});
        if (behaviour.tls)
            arguments.insert(arguments.end(), {"--tls-cert", MakeCertificate()});
        if (behaviour.refuseProtP)
            arguments.push_back("--refuse-prot-p");
        if (behaviour.noSize)
            arguments.push_back("--no-size");
        if (behaviour.anonymous)
            arguments.push_back("--anonymous");
        if (behaviour.trickle)
            arguments.push_back("--trickle");
        if (!m_process.Start("/usr/bin/python3", arguments, m_folder.Path()))
            throw std::runtime_error("cannot start the FTP test server");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(m_folder / "port")) {
            if (std::chrono::steady_clock::now() > deadline || !m_process.IsRunning())
                throw std::runtime_error("the FTP test server did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream(m_folder / "port") >> m_port;
    }
    ~FtpTestServer() { m_process.Terminate(); }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    int Port() const { return m_port; }
    // The certificate a client must trust to reach this server over TLS.
    std::string CaFile() const { return m_folder / "cert.pem"; }
    // The folder the account sees as "/".
    std::string Root() const { return m_folder / "root"; }

    // Writes a file below the root, creating its folders.
    void Put(const std::string& path, const std::string& bytes) const
    {
        const std::filesystem::path file = std::filesystem::path(Root()) / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The logged commands, e.g. "RETR BVDlt.txt", "LOGIN update".
    std::vector<std::string> Log() const
    {
        std::ifstream in(LogFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // How many logged lines start with `command` + " ".
    int Count(const std::string& command) const
    {
        int count = 0;
        for (const std::string& line : Log())
            count += line.rfind(command + " ", 0) == 0;
        return count;
    }
    // The whole log in one text, for failure messages.
    std::string LogText() const
    {
        std::ostringstream out;
        for (const std::string& line : Log())
            out << line << "\n";
        return out.str();
    }

private:
    std::string LogFile() const { return m_folder / "commands.log"; }

    // The server's certificate and key in one file, as pyftpdlib reads them.
    std::string MakeCertificate() const
    {
        // The key first: `req` making one itself writes progress to stderr.
        if (!RunOpenssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", "key.pem"},
                        m_folder.Path()) ||
            !RunOpenssl({"req", "-x509", "-key", "key.pem", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                         "subjectAltName=IP:127.0.0.1", "-out", CaFile()},
                        m_folder.Path()))
            throw std::runtime_error("cannot make the FTP test server's certificate");
        std::string key;
        std::string certificate;
        if (!platform::ReadFileBytes(m_folder / "key.pem", key) || !platform::ReadFileBytes(CaFile(), certificate))
            throw std::runtime_error("cannot read the FTP test server's certificate");
        std::ofstream(m_folder / "server.pem") << key << certificate;
        return m_folder / "server.pem";
    }

    TempFolder m_folder;
    CSubProcess m_process;
    int m_port = 0;
};

} // namespace testing_support
