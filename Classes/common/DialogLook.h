#pragma once
// The common look of the shell's dialogs: before showing, a black layer of opacity 100
// goes behind the dialog in its container (everything beneath is dimmed) and the dialog
// moves to the centre of the window.
//
// One colour rule for the buttons of every dialog, so a colour means the same thing
// everywhere: the affirmative or main action is green, cancel / stay / later is grey,
// an action that quits or leaves is red, a choice among options (settings, menu
// entries) is blue, and watching a video for a reward is orange. Scene files pick the
// matching pill picture; code that labels a button at run time passes its role.

#include <string>

namespace uvo::dialog {
class Dialog;
}
namespace platform::ui {
class Button;
}

namespace vesko {

enum class ButtonRole { Primary, Neutral, Destructive, Choice, Reward };

// The pill picture of a role: "btn-pill-green.png" and so on.
const char* buttonPicture(ButtonRole role);
void applyButtonRole(platform::ui::Button* button, ButtonRole role);

void dimAndCentre(uvo::dialog::Dialog* dialog);
// Registers dimAndCentre as the dialog's will-show callback.
void addCommonLook(uvo::dialog::Dialog* dialog);
// Hides the banner while the dialog is shown and shows it again when it has closed.
void hideBannerWhileShown(uvo::dialog::Dialog* dialog);

}  // namespace vesko
