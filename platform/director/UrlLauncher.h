#pragma once
// Opens a web address in the user's browser on a desktop, for use as the director's
// open-URL hook. The address is passed as one argument to "xdg-open" (started directly,
// never through a shell, so nothing in it is interpreted), and only addresses that
// isOpenableUrl() accepts are passed at all.

#include <string>

namespace platform {

// True when the launcher was started. It does not wait for the browser.
bool launchUrlInBrowser(const std::string& url);

}  // namespace platform
