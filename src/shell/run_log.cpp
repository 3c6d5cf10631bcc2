/*
 * Keeps the log of a long process and opens it for the user when there is something to read.
 * `startRunLog` writes the heading and returns the size, the process adds its lines to RRU, and
 * `MostrarBitacora` compares the size with the one returned.
 */
#include "shell/run_log.h"

#include <map>

#include "data/globals.h"
#include "suite/support.h"
#include "ui/messages.h"

namespace convenios {

void ShellOpenFile(std::string_view file) {
    static const std::map<int, std::string> failures = {
        {0, "Out of memory or file is corrupt when running program"},
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Sharing violation"},
        {6, "Data segment error"},
        {8, "Not enough memory to run program"},
        {10, "Incorrect Windows version"},
        {11, "Invalid program file.  Non Windows or corrupt .exe file"},
        {12, "Not a Windows program"},
        {13, "MS-DOS 4.0 program"},
        {14, "Unknown program type"},
        {15, "Can not run a real mode program"},
        {16, "This program is already running and can only have one instance running"},
        {19, "This is a compressed program file"},
        {20, "One or more run time libraries are missing or corrupt"},
        {21, "This program requires 32bit extension for Windows"},
        {31, "No program associated with this file"},
    };
    // Only the codes in the table count as failures; any other result shows no message.
    const auto failure = failures.find(ui::frontend().openFile(clip(file)));
    if (failure != failures.end()) ui::message(failure->second + "\r\n" + clip(file));
}

void ReiniciarRRU() {
    RRU.empty();
}

std::uintmax_t startRunLog(std::string_view whatRuns, std::string_view afterDate) {
    ReiniciarRRU();
    RRU.add(std::string(whatRuns) + " " + FECHASTR(today()) + std::string(afterDate));
    RRU.add("        El Usuario " + GLO.USUARIO + " De la Empresa " + clip(GLO.EMPRESA));
    // Taken after the heading, so the heading alone does not count as something to show.
    return RRU.size();
}

void MostrarBitacora(std::uintmax_t notedSize) {
    // If 90 was noted and the size is still 90, the log is emptied; at 150 it is opened. Server
    // messages are added to RRU too, so one of them is enough to show it. With the default of 0,
    // any content is shown.
    if (RRU.size() == notedSize) return ReiniciarRRU();
    GLO.ARCHIVO_SHELL = RRU.name();
    if (fileExists(GLO.ARCHIVO_SHELL)) ShellOpenFile(GLO.ARCHIVO_SHELL);
}

}  // namespace convenios
