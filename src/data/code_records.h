// The tables of codes: concepts and their groups, payrolls, trades, the company's structure and its accounts.
#pragma once

#include "runtime/record.h"

namespace convenios {

/// A payroll concept.
struct CptRecord {
    RECORD(CptRecord);
    FIELD(CString<5>, CONCEPTO);
    FIELD(CString<61>, DESCRIPCION);
    FIELD(CString<2>, TIPO);

    bool isEarning() const { return TIPO == "1"; }
};

/// A group of concepts.
struct AgcRecord {
    RECORD(AgcRecord);
    FIELD(CString<5>, AGRUPACION);
    FIELD(CString<61>, DESCRIPCION);
};

/// A concept's place in a group.
struct CadRecord {
    RECORD(CadRecord);
    FIELD(CString<5>, AGRUPACION);
    FIELD(CString<5>, CONCEPTO);
    FIELD(CString<2>, SIGNO);
    FIELD(Real, PORCENT);
};

/// A payroll type and class.
struct NomRecord {
    RECORD(NomRecord);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    FIELD(CString<61>, DESCRIPCION);
};

/// The time factors of a payroll type's hourly rate.
struct TnmRecord {
    RECORD(TnmRecord);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(Real, FACTOR1);
    FIELD(Real, FACTOR2);
    FIELD(Real, FACTOR3);
};

/// A payroll period.
struct CprRecord {
    RECORD(CprRecord);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<61>, DESCRIPCION);
};

/// A trade.
struct OfiRecord {
    RECORD(OfiRecord);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<151>, DESCRIPCION);
    FIELD(CString<41>, CAMPO_SALARIO);
};

/// The salaries of a trade.
struct OsaRecord {
    RECORD(OsaRecord);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(Real, VALOR_EXTRA);
    FIELD(Real, VALOR_ORDINARIO);
};

/// A labour relation.
struct RelRecord {
    RECORD(RelRecord);
    FIELD(CString<21>, REL_LABORAL);
    FIELD(CString<151>, DESCRIPCION);
};

/// A union relation.
struct RsiRecord {
    RECORD(RsiRecord);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(CString<151>, DESCRIPCION);
};

/// A cost centre.
struct CcoRecord {
    RECORD(CcoRecord);
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<151>, DESCRIPCION);
};

/// A structure index.
struct DtrRecord {
    RECORD(DtrRecord);
    FIELD(CString<21>, INDICE);
    FIELD(CString<41>, DESCRIPCION);
    FIELD(Short, IND_CIA);  // Not 0 when its codes are kept per company, in DTX.
    FIELD(CString<2>, INDSBCTA);
    FIELD(CString<21>, DFPROMPT);
};

/// A code of a structure index, for all companies.
struct DtsRecord {
    RECORD(DtsRecord);
    FIELD(CString<21>, INDICE);
    FIELD(CString<21>, CODIGO);
    FIELD(CString<151>, DESCRIPCION);
};

/// A code of a structure index, for one company.
struct DtxRecord {
    RECORD(DtxRecord);
    FIELD(CString<21>, INDICE);
    FIELD(CString<21>, CODIGO);
    FIELD(CString<21>, COMPANIA);
    FIELD(CString<151>, DESCRIPCION);
};

/// A structure index that a company uses.
struct TrcRecord {
    RECORD(TrcRecord);
    FIELD(CString<21>, COMPANIA);
    FIELD(CString<21>, INDICE);
    FIELD(CString<2>, IND_DEPENDENCIA);  // "1" when its codes bring others with them, in DTUP.
};

/// A structure code that another one brings with it.
struct DtupRecord {
    RECORD(DtupRecord);
    FIELD(CString<21>, COMPANIA);
    FIELD(CString<21>, INDICEPAPA);
    FIELD(CString<21>, CODIGOPAPA);
    FIELD(CString<21>, INDICEHIJO);
    FIELD(CString<21>, CODIGOHIJO);
    FIELD(RowId, ID);
};

/// An account of a company's chart.
struct CueRecord {
    RECORD(CueRecord);
    FIELD(CString<31>, CUENTA);
    FIELD(CString<21>, COMPANIA);
    FIELD(CString<2>, INDCPTORET);  // The kind of withholding.
    FIELD(CString<151>, DESCRIPCION);
};

/// A variable of an identifier; those of use "Cuentas" name the supply accounts.
struct VgsdRecord {
    RECORD(VgsdRecord);
    FIELD(CString<21>, USO);
    FIELD(CString<21>, IDENTIFICADOR);
    FIELD(CString<21>, IDVARIABLE);
    FIELD(CString<61>, DATO);
    FIELD(CString<51>, COMPLEMENTO);
};

}  // namespace convenios
