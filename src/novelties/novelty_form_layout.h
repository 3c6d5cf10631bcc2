// The window of the novelty form.
#pragma once

#include "shell/procedure_window.h"

namespace convenios {

Procedure noveltyFormProcedure();
/// `holderName` is shown beside the code of the employee or third party.
Control noveltyFormLayout(Request request, Variable holderName);

}  // namespace convenios
