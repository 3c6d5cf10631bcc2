// Settings, report definitions, users and their rights, and the carriers of free statements.
#pragma once

#include "runtime/record.h"

namespace convenios {

/// A system variable.
struct VsvRecord {
    RECORD(VsvRecord);
    FIELD(CString<61>, IDVARIABLE);
    FIELD(CString<151>, DESCRIPCION);
    FIELD(CString<21>, TIPO);
    FIELD(std::string, DATO);
};

/// The one row of system data, loaded for the policy modules.
struct VsyRecord {
    RECORD(VsyRecord);
    FIELD(CString<101>, DESCRIPCION);
    FIELD(RowId, ID);
};

/// A report, export or invoice-format definition.
struct LgjRecord {
    RECORD(LgjRecord);
    FIELD(CString<21>, CODIGO);
    FIELD(CString<101>, TITULO);
    FIELD(CString<21>, ARCHIVO);  // The primary table.
    FIELD(CString<6>, FMT_CIR);   // Name of the invoice-format module.
    FIELD(CString<21>, SALIDA);
    FIELD(std::string, ARCHIVO_EXP);
    FIELD(CString<11>, FILA_INICIAL);
};

/// A column line of a definition.
struct CrgRecord {
    RECORD(CrgRecord);
    FIELD(CString<21>, INFORME);
    FIELD(CString<4>, RENGLON);
    FIELD(CString<11>, CELDA);
    FIELD(Long, POSICION);
    FIELD(Short, LONGITUD);
    FIELD(CString<21>, ARCHIVO);
    FIELD(CString<41>, CAMPO);
    FIELD(CString<21>, FORMATO);
    FIELD(CString<21>, AGRTIPO);
    FIELD(CString<256>, CONSTANTE);
    FIELD(CString<21>, JUSTIFICACION);
    FIELD(CString<61>, PRMCOL);
    FIELD(CString<61>, SGDCOL);
    FIELD(CString<21>, AGRCPT);
    FIELD(CString<256>, REGLA);
};

/// A field of a table's record image.
struct VrhRecord {
    RECORD(VrhRecord);
    FIELD(CString<21>, ARCHIVO);
    FIELD(Long, CNS);
    FIELD(CString<41>, CAMPO);
    FIELD(CString<41>, TIPO);
};

/// A format template.
struct PltRecord {
    RECORD(PltRecord);
    FIELD(CString<21>, CODIGO);
    FIELD(CString<101>, DESCRIPCION);
    FIELD(CString<21>, TIPO);
};

/// A user.
struct KhdUsuarioRecord {
    RECORD(KhdUsuarioRecord);
    FIELD(CString<65>, USUARIO);
    FIELD(CString<5>, GRUPO);
    FIELD(CString<21>, COMPANIA);
};

/// A group's right to run a procedure; "*" stands for every procedure without a row of its own.
struct KhdPermisoRecord {
    RECORD(KhdPermisoRecord);
    FIELD(CString<5>, GRUPO);
    FIELD(CString<41>, PROCESO);
    FIELD(Byte, A_ADI);
    FIELD(Byte, A_MOD);
    FIELD(Byte, A_BOR);
    FIELD(Byte, A_VERONLY);
};

/// A control that a group is denied.
struct KhdControlRecord {
    RECORD(KhdControlRecord);
    FIELD(CString<5>, GRUPO);
    FIELD(CString<42>, PROCESO);
    FIELD(CString<42>, CONTROL);
    FIELD(CString<2>, NOEJEC);
    FIELD(CString<2>, VER);
};

/// What a group may not see; a blank employee or concept stands for all.
struct KhdOcultoRecord {
    RECORD(KhdOcultoRecord);
    FIELD(CString<5>, GRUPO);
    FIELD(CString<21>, EMPLEADO);
    FIELD(CString<5>, CONCEPTO);
};

/// The multiplier of an hour-value factor code.
struct KhdFactorRecord {
    RECORD(KhdFactorRecord);
    FIELD(CString<5>, CODIGO);
    FIELD(Real, FACTOR);
};

/// Receives the columns of any query, as text.
struct WqbsRecord {
    RECORD(WqbsRecord);
    FIELD(CString<256>, C1);
    FIELD(CString<256>, C2);
    FIELD(CString<256>, C3);
    FIELD(CString<256>, C4);
    FIELD(CString<256>, C5);
    FIELD(CString<256>, C6);
    FIELD(CString<256>, C7);
    FIELD(CString<256>, C8);
    FIELD(CString<256>, C9);
    FIELD(CString<256>, C10);
    FIELD(CString<256>, C11);
    FIELD(CString<256>, C12);
    FIELD(CString<256>, C13);
    FIELD(CString<256>, C14);
    FIELD(CString<256>, C15);
    FIELD(CString<256>, C16);
    FIELD(CString<256>, C17);
    FIELD(CString<256>, C18);
    FIELD(CString<256>, C19);
    FIELD(CString<256>, C20);
    FIELD(CString<256>, C21);
    FIELD(CString<256>, C22);
    FIELD(CString<256>, C23);
    FIELD(CString<256>, C24);
    FIELD(CString<256>, C25);
    FIELD(CString<256>, C26);
    FIELD(CString<256>, C27);
    FIELD(CString<256>, C28);
    FIELD(CString<256>, C29);
    FIELD(CString<256>, C30);
    FIELD(CString<256>, C31);
    FIELD(CString<256>, C32);
    FIELD(CString<256>, C33);
    FIELD(CString<256>, C34);
    FIELD(CString<256>, C35);
    FIELD(CString<256>, C36);
    FIELD(CString<256>, C37);
    FIELD(CString<256>, C38);
    FIELD(CString<256>, C39);
    FIELD(CString<256>, C40);
};

/// Carries statements with at most two result columns.
struct WdumRecord {
    RECORD(WdumRecord);
    FIELD(CString<256>, C1);
    FIELD(CString<256>, C2);
};

}  // namespace convenios
