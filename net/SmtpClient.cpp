/*
 * Sends a MailMessage over SMTP with libcurl in two sessions: a connect-only probe, then a second
 * handle with the same options that carries the message, so Send can tell a connection or login
 * failure from a refusal. Configure applies the shared options to each handle and BuildMime
 * assembles the text part and the attachments. Handles, lists and MIME trees sit in unique_ptrs
 * with curl's free functions, so every early return releases them.
 */
#include "net/SmtpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace {

constexpr long kConnectSeconds = 20;
constexpr long kSessionSeconds = 120;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using StringList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

Easy NewEasy()
{
    static std::once_flag once;
    // curl_global_init runs once per process, before the first handle is made, whichever thread
    // gets here first.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return Easy(curl_easy_init(), &curl_easy_cleanup);
}

// Letters, digits, '.', '-' and ':' (an IPv6 address) only.
bool IsPlainHost(const std::string& host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
    });
}

std::string Url(const MailSettings& settings)
{
    const bool ipv6 = settings.server.find(':') != std::string::npos;
    return "smtp://" + (ipv6 ? "[" + settings.server + "]" : settings.server) + ":" + std::to_string(settings.port);
}

int OnProgress(void* data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent)
{
    // Negative counts are clamped to 0; a nonzero return makes curl abort with
    // CURLE_ABORTED_BY_CALLBACK, which Failed turns into Cancelled.
    const auto& progress = *static_cast<const SmtpClient::Progress*>(data);
    return progress(static_cast<uint64_t>(std::max<curl_off_t>(sent, 0)),
                    static_cast<uint64_t>(std::max<curl_off_t>(total, 0)))
               ? 0
               : 1;
}

// What both sessions share: server, TLS, login, time limits, progress.
void Configure(CURL* curl, const MailSettings& settings, const std::string& url, const SmtpClient::Progress& progress)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // NOSIGNAL keeps curl from using signals for its timeouts, which matters when Send runs off
    // the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kSessionSeconds);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, settings.user.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    if (!settings.user.empty()) {
        // UTF-8 on the wire, as every other text of the mail (curl copies).
        curl_easy_setopt(curl, CURLOPT_USERNAME, HeaderText(settings.user).c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, HeaderText(settings.password).c_str());
        curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    if (progress) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        // curl keeps this pointer, so `progress` must outlive both transfers; Send's reference
        // parameter does.
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    }
}

// The text part and one part per attachment file; null when a part cannot
// be made (an attachment that cannot be read).
Mime BuildMime(CURL* curl, const MailMessage& message)
{
    Mime mime(curl_mime_init(curl), &curl_mime_free);
    const std::string body = BodyText(message.body);
    curl_mimepart* text = curl_mime_addpart(mime.get());
    // curl_mime_data copies the body, so the local string may go when BuildMime returns.
    if (curl_mime_data(text, body.data(), body.size()) != CURLE_OK ||
        curl_mime_type(text, "text/plain; charset=UTF-8") != CURLE_OK ||
        curl_mime_encoder(text, "quoted-printable") != CURLE_OK)
        return Mime(nullptr, &curl_mime_free);
    for (const std::string& path : message.attachments) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(file, path.c_str()) != CURLE_OK ||
            curl_mime_type(file, "application/octet-stream") != CURLE_OK ||
            curl_mime_encoder(file, "base64") != CURLE_OK)
            return Mime(nullptr, &curl_mime_free);
    }
    return mime;
}

// Appends a copy of `text`; on failure the list stays as it was.
void Append(StringList& list, const std::string& text)
{
    // On success curl_slist_append returns the head, which can be the very pointer held; releasing
    // first keeps reset from freeing the list.
    if (curl_slist* longer = curl_slist_append(list.get(), text.c_str())) {
        (void)list.release();
        list.reset(longer);
    }
}

MailOutcome Failed(CURLcode code, MailOutcome otherwise)
{
    return code == CURLE_ABORTED_BY_CALLBACK ? MailOutcome::Cancelled : otherwise;
}

} // namespace

const char* MailOutcomeMessageKey(MailOutcome outcome)
{
    switch (outcome) {
    case MailOutcome::SettingsMissing: return "LI_MSG_MAILSETTINGS_MISSING";
    case MailOutcome::ConnectFailed: return "LID_MSG_SERVERCONNECT_FAILED";
    case MailOutcome::Refused: return "LID_MSG_MAIL_SEND_FAILED";
    case MailOutcome::Sent:
    case MailOutcome::Cancelled: break;
    }
    return nullptr;
}

MailOutcome SmtpClient::Send(const MailMessage& message, const Progress& progress) const
{
    // Checks before any connection: no server gives SettingsMissing, a host with other characters
    // or a login whose password could not be opened gives ConnectFailed, and no recipient gives
    // Refused.
    if (m_settings.server.empty())
        return MailOutcome::SettingsMissing;
    if (!IsPlainHost(m_settings.server) || (!m_settings.user.empty() && !m_settings.passwordReadable))
        return MailOutcome::ConnectFailed;
    if (message.recipients.empty())
        return MailOutcome::Refused;
    const std::string url = Url(m_settings);

    const Easy probe = NewEasy();
    if (!probe)
        return MailOutcome::ConnectFailed;
    Configure(probe.get(), m_settings, url, progress);
    // The probe handle stays open until Send returns; the message goes over the second handle's
    // own connection.
    curl_easy_setopt(probe.get(), CURLOPT_CONNECT_ONLY, 1L);
    if (const CURLcode code = curl_easy_perform(probe.get()); code != CURLE_OK)
        return Failed(code, MailOutcome::ConnectFailed);

    const Easy curl = NewEasy();
    if (!curl)
        return MailOutcome::ConnectFailed;
    Configure(curl.get(), m_settings, url, progress);
    // The envelope sender and each recipient pass through HeaderText, so no CR or LF reaches an
    // SMTP command.
    const std::string from = "<" + HeaderText(message.sender) + ">";
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, from.c_str());
    StringList recipients(nullptr, &curl_slist_free_all);
    for (const std::string& recipient : message.recipients)
        Append(recipients, "<" + HeaderText(recipient) + ">");
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    StringList headers(nullptr, &curl_slist_free_all);
    for (const std::string& line : BuildHeaderLines(message, std::time(nullptr)))
        Append(headers, line);
    // For SMTP, curl takes the mail's header lines from CURLOPT_HTTPHEADER.
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    const Mime mime = BuildMime(curl.get(), message);
    // An attachment that cannot be read ends as Refused before the second transfer starts.
    if (!mime)
        return MailOutcome::Refused;
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, mime.get());
    if (const CURLcode code = curl_easy_perform(curl.get()); code != CURLE_OK)
        return Failed(code, MailOutcome::Refused);
    return MailOutcome::Sent;
}
