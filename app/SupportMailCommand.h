#pragma once
// "Send error report": the support mail dialog for the drawing, addressed
// to the support mailbox the installation names.

#include <string>

class wxWindow;

void ShowSupportMail(wxWindow* parent, const std::string& documentTitle);
