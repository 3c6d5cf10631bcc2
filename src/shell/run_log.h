// How a long process uses the run log: it empties it, writes its lines, and shows it if it wrote any.
#pragma once

#include "data/run_log_file.h"

namespace convenios {

/// Opens a file for the user, and tells why when that fails.
void ShellOpenFile(std::string_view file);

void ReiniciarRRU();
/// Empties the log, writes what runs with today's date and then who runs it, and returns the log's size.
std::uintmax_t startRunLog(std::string_view whatRuns, std::string_view afterDate = {});
/// Shows the log if its size is no longer the noted one; otherwise empties it.
void MostrarBitacora(std::uintmax_t notedSize = 0);

}  // namespace convenios
