// The progress globals, as every window that runs a long process shows them.
#pragma once

#include "ui/control.h"

namespace convenios {

ui::Control ProgressArea();

/// Empties all that the area shows.
void LimpiarProgreso();
/// Takes the present time, and the time elapsed since `GLO.HRAINI`, which shows "00 00 00" for a run that took
/// less than a hundredth of a second.
void noteElapsedTime();
/// Sets the upper bar at `done` of `total` and the lower one at `part` of `whole`, and repaints them.
void moveBars(double done, double total, double part, double whole);

}  // namespace convenios
