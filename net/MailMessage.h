#pragma once
// One mail as the program sends it: sender, recipients, subject, a text
// body and file attachments, with the header lines and body text it goes
// out with.
//
// Texts are program texts (Windows-1252, or "UTF8_" + UTF-8); they leave as
// UTF-8. Attachment paths are native paths, one path one attachment.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

struct MailMessage {
    std::string sender;
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
    std::vector<std::string> attachments;

    // The inquiry mail: recipients from the user's ";"-separated text, the
    // two list files attached.
    static MailMessage Inquiry(const std::string& sender, std::string_view receivers, const std::string& subject,
                               const std::string& body, std::vector<std::string> attachments);
    // The support mail to the support mailbox: the user's text followed by
    // `systemLines`.
    static MailMessage Support(const std::string& sender, const std::string& mailbox, const std::string& subject,
                               const std::string& userText, const std::string& systemLines);
};

// The addresses of a ";"-separated text: each trimmed of blanks, empty ones
// dropped (a trailing ";" is no recipient), line breaks removed.
std::vector<std::string> ParseRecipients(std::string_view text);

// A text for a header or the envelope: UTF-8, without CR and LF, so no
// outside text can start a header line of its own.
std::string HeaderText(std::string_view programText);

// From, To, Subject (RFC 2047 when not plain ASCII), Date (of `now`, in UTC,
// English names whatever the locale), Message-ID and X-Mailer.
std::vector<std::string> BuildHeaderLines(const MailMessage& message, std::time_t now);

// The body as UTF-8 with CR LF line ends.
std::string BodyText(std::string_view programText);

// The name a mail gives a drawing: its title up to the first "." (the whole
// title when the "." is missing or its first character).
std::string ProjectNameOfTitle(const std::string& title);

// `format` with its first "%s" replaced by `name` and "%%" by "%"; any
// other "%" stays as it is (formats come from language files). A "UTF8_"
// text on either side gives a "UTF8_" result.
std::string SubstituteName(std::string_view format, std::string_view name);
