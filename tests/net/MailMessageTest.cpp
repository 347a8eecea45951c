// What a mail is made of before it leaves: recipients, header lines that no
// outside text can break, the body's line ends, the subject's name, and the
// system lines of a support mail.

#include "GermanLocale.h"

#include "net/MailMessage.h"
#include "net/SystemInfo.h"
#include "support/CBase64Coder.h"

#include <gmock/gmock.h>

#include <regex>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// ParseRecipients splits on semicolons, trims spaces and tabs, and drops empty entries. It also
// removes CR and LF, so a pasted header line stays inside one address.
TEST(MailMessage, RecipientsAreTrimmedAndEmptyOnesDropped)
{
    const struct {
        const char* text;
        std::vector<std::string> recipients;
    } cases[] = {
        {"a@example.com; b@example.com;", {"a@example.com", "b@example.com"}},
        {" ; ;", {}},
        {"", {}},
        {"\ta@example.com ", {"a@example.com"}},
        // No line break survives to start a header or command of its own.
        {"a@example.com\r\nBcc: x@example.com", {"a@example.comBcc: x@example.com"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseRecipients(c.text), c.recipients) << c.text;
}

// Decodes every UTF-8 Base64 encoded word in a Subject line and joins the results, checking that
// each word stays within the 75-character limit of RFC 2047.
std::string DecodedSubject(const std::string& line)
{
    // "Subject: =?UTF-8?B?...?= =?UTF-8?B?...?="
    static const std::regex word(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]+)\?=)");
    std::string text;
    for (std::sregex_iterator it(line.begin(), line.end(), word), end; it != end; ++it) {
        EXPECT_LE(it->length(), 75);
        CBase64Coder base64;
        base64.Decode((*it)[1].str().c_str());
        text.append(reinterpret_cast<const char*>(base64.GetData()), base64.GetDataLength());
    }
    return text;
}

TEST(MailMessage, HeaderLinesCarryUtf8AndNoInjectedLines)
{
    MailMessage message;
    message.sender = "planer@example.com\r\nBcc: x@example.com";
    message.recipients = {"a@example.com", "b@example.com"};
    // Single-byte program text, including 40 bytes of 0x80 that grow to 120 UTF-8 bytes and so
    // need several encoded words, followed by a CR LF and an injected header.
    message.subject = std::string("Anfrage Stra\xDF" "e ") + std::string(40, '\x80') + "\r\nBcc: y@example.com";
    const testing_support::GermanLocale german;  // day and month names stay English
    // Timestamp 0 gives the epoch date checked below.
    const auto lines = BuildHeaderLines(message, 0);
    ASSERT_EQ(lines.size(), 6u);
    // CR and LF are dropped from the sender, so the injected Bcc becomes part of the address
    // instead of a header of its own.
    EXPECT_EQ(lines[0], "From: <planer@example.comBcc: x@example.com>");
    EXPECT_EQ(lines[1], "To: a@example.com, b@example.com");
    EXPECT_THAT(lines[2], StartsWith("Subject: =?UTF-8?B?"));
    std::string euros;
    for (int i = 0; i < 40; ++i)
        euros += "\xE2\x82\xAC";
    // Each 0x80 byte comes back as the three bytes E2 82 AC and 0xDF as C3 9F; the CR LF is gone.
    EXPECT_EQ(DecodedSubject(lines[2]), "Anfrage Stra\xC3\x9F" "e " + euros + "Bcc: y@example.com");
    EXPECT_EQ(lines[3], "Date: Thu, 01 Jan 1970 00:00:00 +0000");
    EXPECT_THAT(lines[4], testing::MatchesRegex("Message-ID: <[0-9a-f]{32}@example\\.com>"));
    message.sender.clear();
    // With no sender, the Message-ID falls back to a fixed domain ending in .invalid.
    EXPECT_THAT(BuildHeaderLines(message, 0)[4], testing::MatchesRegex("Message-ID: <[0-9a-f]{32}@brenvikcad\\.invalid>"));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;

    message.subject = "Inquiry";
    // A plain ASCII subject stays unencoded.
    EXPECT_EQ(BuildHeaderLines(message, 0)[2], "Subject: Inquiry");
}

TEST(MailMessage, BodyLinesEndInCrLf)
{
    // LF, CR LF and a lone CR all become CR LF, and a single-byte character is converted to UTF-8.
    EXPECT_EQ(BodyText("a\nb\r\nc\rd\xE4"), "a\r\nb\r\nc\r\nd\xC3\xA4");
    // A UTF8_ prefix marks text that is already UTF-8: the prefix is stripped and the bytes are
    // kept.
    EXPECT_EQ(BodyText("UTF8_\xE2\x82\xAC\n"), "\xE2\x82\xAC\r\n");
}

TEST(MailMessage, TheProjectNameEndsAtTheFirstDot)
{
    EXPECT_EQ(ProjectNameOfTitle("a.b.bv2"), "a");
    // A dot at the very start does not end the name, and a title without a dot is kept whole.
    EXPECT_EQ(ProjectNameOfTitle(".x.bv2"), ".x.bv2");
    EXPECT_EQ(ProjectNameOfTitle("Unbenannt"), "Unbenannt");
}

TEST(MailMessage, OnlyTheFirstNameSlotIsFilled)
{
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"Anfrage %s", "Anfrage Halle 3"},
        {"%s und %s", "Halle 3 und %s"},
        {"100%% %d %", "100% %d %"},
        {"ohne", "ohne"},
    };
    // Only the first %s takes the name. %% becomes a single %, while %d, a later %s and a trailing
    // lone % stay as written.
    for (const auto& c : cases)
        EXPECT_EQ(SubstituteName(c.format, "Halle 3"), c.text) << c.format;
    // Texts of both kinds meet in UTF-8.
    EXPECT_EQ(SubstituteName("UTF8_\xE2\x82\xAC %s", "Stra\xDF" "e"), "UTF8_\xE2\x82\xAC Stra\xC3\x9F" "e");
    EXPECT_EQ(SubstituteName("Anfrage %s", "UTF8_\xC3\xA4"), "UTF8_Anfrage \xC3\xA4");
}

TEST(MailMessage, TheSupportMailEndsWithTheSystemLines)
{
    SystemFacts facts;
    facts.major = 6;
    facts.minor = 1;
    facts.patch = 55;
    facts.machine = "x86_64";
    facts.distribution = "Debian GNU/Linux 12 (bookworm)";
    facts.memoryTotal = 8ull << 30;
    facts.memoryAvailable = 2ull << 30;
    facts.diskFree = 100ull << 20;
    facts.diskTotal = 1000ull << 20;
    // Mem shows 75 %, the used share (8192 - 2048) / 8192, then the total and available memory in
    // MB (8 GiB = 8192, 2 GiB = 2048). The disk shows free space, then total.
    const std::string lines = "\r\n\r\nOS: 6 - 1 - 55 - x86_64 - Debian GNU/Linux 12 (bookworm)\r\n"
                              "Mem: 75 % -  8192 MB -  2048 MB\r\n"
                              "HDD: 100 MB - 1000 MB\r\n";
    EXPECT_EQ(SystemInfoLines(facts), lines);
    // The support mail's body is the given lines unchanged, with one recipient and no attachments.
    const MailMessage mail = MailMessage::Support("me@example.com", "support@example.com", "Fehler", "", lines);
    EXPECT_EQ(BodyText(mail.body), lines);
    EXPECT_THAT(mail.recipients, ElementsAre("support@example.com"));
    EXPECT_THAT(mail.attachments, IsEmpty());

    // Without a free-disk value the HDD line is left out.
    facts.diskFree.reset();
    EXPECT_EQ(SystemInfoLines(facts), lines.substr(0, lines.find("HDD")));
}

} // namespace
