// An invoice format that writes to the run log what it was handed. It has a second entry, as a module has that
// stands in for other formats.
#include "data/globals.h"
#include "data/run_log_file.h"
#include "data/tables.h"

using namespace convenios;

extern "C" void MIRA() {
    RRU.add(join({GLO.STRING, LGJ.CODIGO, GLO.FILTRADO, GLO.ORDEN, GLO.QCNV.CONVENIO}, ";"));
}

extern "C" void OTRO() {
    RRU.add("OTRO");
}
