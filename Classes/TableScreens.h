#pragma once
// Hands the table the shell's screens its buttons open: settings, betting, home, the
// rewarded-video offer, the quit question, interstitials, the waiting spinner and the
// rating prompt. Start-up installs them once.

namespace vesko {

void installTableScreens();

}  // namespace vesko
