#pragma once
// The user's SMTP account, kept in "ms.q7v" (an INI file, section
// "Settings", readable by the user only). The password is stored only in
// protected form (PasswordProtection); a plain value from an older file is
// read and stored protected at once.

#include "net/PasswordProtection.h"

#include <string>

struct MailSettings {
    static constexpr int kDefaultPort = 25;

    std::string server;  // empty: not configured
    std::string user;    // empty: no login
    std::string password;
    std::string sender;
    int port = kDefaultPort;
    // A file of CA certificates to check the server against instead of the
    // system's; empty for the system's.
    std::string caFile;
    // False when the stored password could not be opened (a value protected
    // under another key): a login would fail.
    bool passwordReadable = true;

    // A port outside 1..65535 counts as the default.
    static int PortOrDefault(int port) { return port >= 1 && port <= 65535 ? port : kDefaultPort; }

    // "<data>/BrenvikCAD/ms.q7v"; empty when no data folder can be named.
    static std::string DefaultPath();

    // Every value from the file (empty ones and port 25 when missing).
    static MailSettings Load(const std::string& path, const PasswordProtection& protection);
    // Writes every value, the password protected. False when the password
    // could not be protected or the file not written.
    bool Save(const std::string& path, const PasswordProtection& protection) const;
};
