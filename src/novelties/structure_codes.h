// The structure codes of the novelty in NVNV: the indexes that the company uses, their checks and their dependents.
#pragma once

#include <span>

#include "shell/procedure_window.h"

namespace convenios {

/// A field of the form's tab "Estructura". NVNV and EMPV have its column under the same name.
struct StructureField {
    const char *column, *prompt, *picture, *button;
    /// As DTR and TRC spell it.
    const char* index;
    /// Trades and relations have a table and a list of their own; the codes of all others are in DTX or DTS.
    const char* table = nullptr;
    void (*list)() = nullptr;
    /// Whether another code can bring it with it.
    bool dependent = true;

    std::string entry() const { return std::string("?NVNV:") + column; }
    Variable code() const { return NVNV.field(column); }
};

/// In window order.
std::span<const StructureField> structureFields();

/// Fills GLO.QCL with the indexes of the user's company and shows their buttons, and no others.
void PrepararEstructura(WindowManager& window);

/// Checks a typed code against its index, or has the user choose one. False when a typed code stays unknown.
bool ValidarValorEstructura(const StructureField& field);
void BuscarValorEstructura(const StructureField& field);

/// Fills the fields that the field's code brings with it, one level deep.
void PropagarEstructura(const StructureField& field);

}  // namespace convenios
