/*
 * Defines the module's queues and empties them in two groups, so that billing values and
 * structures can be dropped separately.
 */
#include "data/module_queues.h"

namespace convenios {

Queue<QempvRow> QEMPV;
Queue<QlcnvRow> QLCNV;
Queue<QlcptvRow> QLCPTV;
Queue<QlmlcRow> QLMLC;
Queue<ProRecord> QLPRO;
Queue<CpvRecord> QLCPV;
Queue<QlccovRow> QLCCOV;
Queue<QlmchRow> QLMCH;
Queue<QlvgsdRow> QLVGSD;
Queue<DtrRecord> QGDTR;
Queue<DtxRecord> QGDTX;
Queue<DtxRecord> QGDTS;
Queue<QrefRow> QREF;

// QEMPV is freed neither here nor in freeStructureQueues().
void LiberarColas() {
    QREF.free();
    QLMLC.free();
    QLCNV.free();
    QLPRO.free();
    QLCPV.free();
    QLMCH.free();
    QLCPTV.free();
    QLCCOV.free();
    QLVGSD.free();
}

void freeStructureQueues() {
    QGDTR.free();
    QGDTX.free();
    QGDTS.free();
}

}  // namespace convenios
