#pragma once
// The player's notice that the saved-data file was damaged at this start: a dialog on
// the home screen, in the current language, naming where the damaged file was kept and
// saying that what could be read was kept. It closes with its button or the back key
// and shows once per start that kept a copy; the start-up log line names the copy too.
// Main thread only.

#include <string>

namespace vesko {

// Start-up tells where the preferences kept the damaged file (empty: nothing was
// damaged); the notice is then due.
void setDamagedDataCopy(std::string path);
// Opens the due notice at the top level; true when it opened. Once opened it is no
// longer due.
bool showDamagedDataNoticeIfNeeded();

}  // namespace vesko
