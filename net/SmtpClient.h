#pragma once
// Sends a MailMessage over SMTP with libcurl, as the user's settings say.
//
// The password never crosses the wire in the clear: STARTTLS is used
// whenever the server offers it, always with the certificate checked, and
// a login (a user name is set) needs it; a server without it counts as a
// failed connection. The host must be a plain name or address, so no
// setting can steer curl to another protocol or place.

#include "net/MailMessage.h"
#include "net/MailSettings.h"

#include <cstdint>
#include <functional>

enum class MailOutcome {
    Sent,
    SettingsMissing,  // no server configured
    ConnectFailed,    // no connection, no TLS where needed, or login refused
    Refused,          // the server did not take the message, or no recipient
    Cancelled,
};

// The language key of the message shown for an outcome; null for Sent and
// Cancelled, which show none.
const char* MailOutcomeMessageKey(MailOutcome outcome);

class SmtpClient {
public:
    // Called from the sending thread now and then with the bytes sent so far
    // and the total (0 while unknown); false cancels the sending.
    using Progress = std::function<bool(uint64_t sent, uint64_t total)>;

    explicit SmtpClient(MailSettings settings) : m_settings(std::move(settings)) {}

    // Connects and logs in first, then sends the message in a second
    // session, so a failure tells a connection problem from a refusal.
    // Blocks; time limits: 20 s to connect, 120 s for a session.
    MailOutcome Send(const MailMessage& message, const Progress& progress = {}) const;

private:
    MailSettings m_settings;
};
