// Qt's own file and print dialogs, as the program's windows are: in Spanish, with whole columns.
#pragma once

namespace convenios::desktop {

/// Installs the Spanish that Debian's translations of Qt lack and dresses every file dialog as it opens.
void dressQtDialogs();

}  // namespace convenios::desktop
