#pragma once
// The test programs' wx assertion handler: a failed wx assertion fails the
// running test at once, where the program would only log it, and never
// opens the modal box that would hang the test until its time-out.

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace testing_support {

inline void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                         const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assertion in " << function.utf8_str().data() << ": " << condition.utf8_str().data() << " "
        << message.utf8_str().data();
}

} // namespace testing_support
