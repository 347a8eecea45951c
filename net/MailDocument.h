#pragma once
// "File Send Mail": the drawing goes to the desktop's mail program as an
// attachment, through xdg-email started from an argument vector (never a
// shell).
//
// A document that is saved and unchanged is attached as its file. Otherwise
// a copy of what a save would write is attached: "<title>.bv2" in a private
// folder under the user's runtime folder, written without touching the
// document's path, title or modified flag. The mail program reads it after
// xdg-email has returned, so the copy stays until the next mail replaces it.

#include <string>

namespace platform {
class DocumentBase;
}

class MailDocument {
public:
    explicit MailDocument(platform::DocumentBase& document) : m_document(document) {}

    // xdg-email is an executable file in a folder of PATH.
    static bool IsAvailable();

    // Hands the drawing to the mail program. False when the copy could not
    // be written (the document reports a failed write) or xdg-email could
    // not be started; every failure is reported.
    bool Send();

private:
    // The file to attach, writing the copy first when one is needed; empty
    // after a failure.
    std::string Attachment();

    platform::DocumentBase& m_document;
};
