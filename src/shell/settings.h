// The system variables that several business folders read.
#pragma once

#include "suite/support.h"

namespace convenios {

/// Whether the company also bills supplies of third parties through its convenios.
inline bool LeerManejoSuministros() {
    return toNumber(LEERVSV("MCH:MNJ_Convenio", "Manejo de Suministros por Convenio", "Numerica", "0")) == 1;
}

}  // namespace convenios
