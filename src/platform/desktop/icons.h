// The program's own icons, drawn as strokes so that they are sharp at any size.
#pragma once

#include <QIcon>

#include "ui/control.h"

namespace convenios::desktop {

QIcon iconOf(ui::Icon icon);

}  // namespace convenios::desktop
