// A module that writes to the run log what it was handed, and does nothing else.
#include "data/globals.h"
#include "data/run_log_file.h"
#include "data/tables.h"

extern "C" void ECO() {
    using namespace convenios;
    RRU.add(
        join({GLO.TIPPRC, GLO.CONVENIO, GLO.ANO + GLO.MES + GLO.PRD, CNV.DESCRIPCION, CPV.DESCRIPCION, VSY.DESCRIPCION},
            ";"));
    RRU.add(join({GLO.E_D, GLO.E_H, GLO.CPTDESDE, GLO.STRING, GLO.F_INICIAL.iso(), GLO.F_FINAL.iso(),
                     GLO.F_CIERRE.iso(), GLO.MES_CONTABLE, std::to_string(GLO.N_CPT), std::to_string(GLO.TAB_D.size())},
        ";"));
    for (const TabcRow& row : GLO.TAB_C)
        RRU.add(join({row.TIPO, std::to_string(row.PRIORIDAD), row.CPTCNV, row.DESCRIPCION}, ";"));
    GLO.TAB_D.add({});
}
