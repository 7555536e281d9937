#pragma once

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

// Makes a wx assertion fail the running test instead of opening a box or
// asking on the console.
inline void FailTestsOnWxAssert() {
  wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion " << cond << " failed in " << func << ": " << msg;
  });
}
