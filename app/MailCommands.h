#pragma once
// The two mail commands of the ribbon: the inquiry (the parts and connection
// lists written as files and attached) and the error report to the support
// mailbox the installation names.

#include <string>

class CBrenvikCADDoc;
class wxWindow;

void ShowInquiryMail(wxWindow* parent, const CBrenvikCADDoc& doc);
void ShowSupportMail(wxWindow* parent, const std::string& documentTitle);
