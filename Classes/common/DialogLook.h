#pragma once
// The common look of the shell's dialogs: before showing, a black layer of opacity 100
// goes behind the dialog in its container (everything beneath is dimmed) and the dialog
// moves to the centre of the window.

namespace uvo::dialog {
class Dialog;
}

namespace vesko {

void dimAndCentre(uvo::dialog::Dialog* dialog);
// Registers dimAndCentre as the dialog's will-show callback.
void addCommonLook(uvo::dialog::Dialog* dialog);
// Hides the banner while the dialog is shown and shows it again when it has closed.
void hideBannerWhileShown(uvo::dialog::Dialog* dialog);

}  // namespace vesko
