// The progress globals, as every window that runs a long process shows them.
#pragma once

#include "ui/control.h"

namespace convenios {

ui::Control ProgressArea();

/// Empties all that the area shows.
void LimpiarProgreso();
/// Takes the present time, and the time elapsed since `GLO.HRAINI`.
void noteElapsedTime();

}  // namespace convenios
