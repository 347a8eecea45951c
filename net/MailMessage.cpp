/*
 * Turns program texts into the parts of an outgoing mail: recipient lists, header lines, a CR LF
 * body and names put into formats. Each text is converted to UTF-8 through Utf8 first; header
 * values also lose CR and LF, and a subject that is not plain ASCII becomes encoded words. Inquiry
 * and Support only fill a MailMessage, whose fields BuildHeaderLines and BodyText turn into the
 * mail.
 */
#include "net/MailMessage.h"

#include "platform/CodePage.h"
#include "support/CBase64Coder.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

std::string Utf8(std::string_view programText)
{
    return platform::EncodeUtf8(platform::DisplayTextToUnicode(programText));
}

std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Only spaces and tabs are cut: " a@b\t" gives "a@b", and an all-blank text gives empty.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsPlainAscii(std::string_view text)
{
    // Control characters and bytes from 0x7F up need encoding; so does "=?", so that literal text
    // is not taken for the start of an encoded word.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }) &&
           text.find("=?") == std::string_view::npos;
}

// Encoded words of at most 45 bytes each (60 Base64 characters, within the
// 75 a word may have), never splitting a UTF-8 sequence.
std::string EncodedWords(const std::string& utf8)
{
    constexpr std::size_t kChunk = 45;
    std::string words;
    CBase64Coder base64;
    for (std::size_t start = 0; start < utf8.size();) {
        std::size_t end = std::min(start + kChunk, utf8.size());
        // Backs up while the byte at the cut is a UTF-8 continuation byte; e.g. with a 3-byte
        // character at bytes 44 to 46, end moves from 45 to 44, so the first word holds 44 bytes
        // and the character starts the next. It never backs up to start, so each word takes at
        // least one byte.
        while (end < utf8.size() && end > start + 1 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        base64.Encode(reinterpret_cast<const uint8_t*>(utf8.data() + start), end - start);
        if (!words.empty())
            words += ' ';
        words += "=?UTF-8?B?";
        words += base64.GetText();
        words += "?=";
        start = end;
    }
    return words;
}

std::string DateText(std::time_t now)
{
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays.at(utc.tm_wday), utc.tm_mday,
                  kMonths.at(utc.tm_mon), utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string MessageId(const std::string& sender)
{
    std::random_device random;
    char unique[33];
    // Four random_device values as hex, 8 digits each when unsigned int has 32 bits, filling the
    // 32 characters before the terminator.
    std::snprintf(unique, sizeof unique, "%08x%08x%08x%08x", random(), random(), random(), random());
    const auto at = sender.rfind('@');
    std::string domain = at == std::string::npos ? std::string() : sender.substr(at + 1);
    // The sender's domain is used only when it holds letters, digits, '.' and '-' alone; any other
    // domain, or a sender without '@', gets a fixed placeholder domain.
    const bool plain = !domain.empty() && std::all_of(domain.begin(), domain.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    return "<" + std::string(unique) + "@" + (plain ? domain : std::string("brenvikcad.invalid")) + ">";
}

} // namespace

MailMessage MailMessage::Inquiry(const std::string& sender, std::string_view receivers, const std::string& subject,
                                 const std::string& body, std::vector<std::string> attachments)
{
    return {sender, ParseRecipients(receivers), subject, body, std::move(attachments)};
}

MailMessage MailMessage::Support(const std::string& sender, const std::string& mailbox, const std::string& subject,
                                 const std::string& userText, const std::string& systemLines)
{
    // One encoding for the joined text, whatever each part came in.
    return {sender, ParseRecipients(mailbox), subject,
            std::string(platform::kUtf8TextPrefix) + Utf8(userText) + Utf8(systemLines), {}};
}

std::vector<std::string> ParseRecipients(std::string_view text)
{
    std::vector<std::string> recipients;
    // Line breaks go before trimming, so " \r\n a@x " still yields "a@x".
    while (true) {
        const auto semicolon = text.find(';');
        const std::string token = WithoutLineBreaks(std::string(text.substr(0, semicolon)));
        if (const std::string_view address = Trim(token); !address.empty())
            recipients.emplace_back(address);
        if (semicolon == std::string_view::npos)
            return recipients;
        text.remove_prefix(semicolon + 1);
    }
}

std::string HeaderText(std::string_view programText)
{
    return WithoutLineBreaks(Utf8(programText));
}

std::vector<std::string> BuildHeaderLines(const MailMessage& message, std::time_t now)
{
    const std::string sender = HeaderText(message.sender);
    std::string to;
    for (const std::string& recipient : message.recipients)
        to += (to.empty() ? "" : ", ") + HeaderText(recipient);
    const std::string subject = HeaderText(message.subject);
    // The sender goes in angle brackets with no display name.
    return {"From: <" + sender + ">",
            "To: " + to,
            "Subject: " + (IsPlainAscii(subject) ? subject : EncodedWords(subject)),
            "Date: " + DateText(now),
            "Message-ID: " + MessageId(sender),
            "X-Mailer: BrenvikCAD"};
}

std::string BodyText(std::string_view programText)
{
    const std::string utf8 = Utf8(programText);
    std::string body;
    body.reserve(utf8.size() + utf8.size() / 32);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Each CR, LF or CR LF pair becomes one CR LF: "a\rb\r\nc" gives "a\r\nb\r\nc", while
        // "\n\r" gives two line ends.
        if (utf8[i] == '\r' || utf8[i] == '\n') {
            body += "\r\n";
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else {
            body += utf8[i];
        }
    }
    return body;
}

std::string ProjectNameOfTitle(const std::string& title)
{
    const auto dot = title.find('.');
    // E.g. "house.v2.bv2" gives "house"; ".bv2" stays whole.
    return dot == std::string::npos || dot == 0 ? title : title.substr(0, dot);
}

std::string SubstituteName(std::string_view format, std::string_view name)
{
    // A "UTF8_" text on either side: both joined as UTF-8.
    const bool utf8 = format.starts_with(platform::kUtf8TextPrefix) || name.starts_with(platform::kUtf8TextPrefix);
    const std::string formatText = utf8 ? Utf8(format) : std::string(format);
    const std::string nameText = utf8 ? Utf8(name) : std::string(name);
    std::string text = utf8 ? std::string(platform::kUtf8TextPrefix) : std::string();
    bool substituted = false;
    // Only the first "%s" is replaced; a later one and a lone "%" at the end are copied. E.g. "%s:
    // 100%% of %s" with "P" gives "P: 100% of %s".
    for (std::size_t i = 0; i < formatText.size(); ++i) {
        if (formatText[i] == '%' && i + 1 < formatText.size()) {
            if (formatText[i + 1] == '%') {
                text += '%';
                ++i;
                continue;
            }
            if (formatText[i + 1] == 's' && !substituted) {
                text += nameText;
                substituted = true;
                ++i;
                continue;
            }
        }
        text += formatText[i];
    }
    return text;
}
