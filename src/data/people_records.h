// Employees, third parties and companies.
#pragma once

#include "runtime/record.h"

namespace convenios {

/// An employee.
struct EmpRecord {
    // Movement and novelty rows have classification columns of their own, so changing an
    // employee's area or cost centre here leaves the rows already stored as they were.
    RECORD(EmpRecord);
    FIELD(CString<21>, EMPLEADO);
    FIELD(CString<161>, APELLIDO);
    FIELD(CString<161>, NOMBRE);
    FIELD(Date, F_ANTIGUEDAD);
    FIELD(CString<21>, AREA);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    FIELD(CString<5>, COD_ESTRUCTURA1);
    FIELD(CString<5>, COD_ESTRUCTURA2);
    FIELD(CString<21>, REL_LABORAL);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(CString<21>, GRUPO);
    FIELD(CString<21>, SUBGRUPO);
    FIELD(CString<21>, DPTO);
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<2>, IND_RETIRO);  // Not blank when retired.
    // stateText() looks at IND_RETIRO and not at this date, so a retirement written only here does
    // not show.
    FIELD(Date, F_RETIRO);
    FIELD(Date, F_SALARIO);
    FIELD(CString<5>, COD_ESTRUCTURA3);
    FIELD(Date, F_ESTRUCTURA3);
    FIELD(Real, VALOR_AUX1);
    FIELD(CString<2>, FACTOR);
    FIELD(Real, VALOR_AUX2);
    FIELD(CString<21>, UBICACION);
    FIELD(CString<21>, NIVEL);
    FIELD(CString<21>, SECCION);
    FIELD(CString<21>, SUC_CIA);
    FIELD(CString<21>, CLASE_EMP);
    FIELD(CString<21>, CODIGO_AUX);
    FIELD(CString<21>, DIVISION);
    FIELD(CString<21>, SUBDIVISION);
    FIELD(CString<21>, PROYECTO);
    FIELD(CString<21>, DOCTO_IDENT);

    /// Surnames, a blank and the given names.
    std::string fullName() const { return clip(APELLIDO) + " " + clip(NOMBRE); }
    // Whatever the mark is, a filled IND_RETIRO gives "Retirado". The result is a literal, never
    // null, and outlives the record.
    const char* stateText() const { return isBlank(IND_RETIRO) ? "" : "Retirado"; }
};

/// An employee's salary from a date on.
struct HslRecord {
    // An employee has one row for each change. With 1000 from 1 January and 1200 from 1 July, 15
    // March takes the first row: the latest FECHA that is not after the day asked for.
    RECORD(HslRecord);
    FIELD(CString<21>, EMPLEADO);
    FIELD(Date, FECHA);
    FIELD(Real, SALARIO);
    FIELD(CString<2>, FACTOR1);
    FIELD(CString<2>, FACTOR2);
};

/// A service of an employee.
struct EseRecord {
    RECORD(EseRecord);
    FIELD(CString<21>, EMPLEADO);
    FIELD(Real, VALOR);
    FIELD(RowId, ID);
};

/// A third party.
struct ProRecord {
    // QLPRO keeps whole records of this type, so every field is paid for once per queued third
    // party. The seven fields of size 255 or 256 alone declare 1788 characters.
    RECORD(ProRecord);
    FIELD(Long, CNSPRO);
    FIELD(CString<21>, IDTERCERO);
    FIELD(CString<201>, RAZONSOCIAL);
    FIELD(CString<21>, NIT);
    FIELD(CString<2>, DV);
    FIELD(CString<4>, TIPO_ID);
    FIELD(CString<21>, IDALTERNA1);
    FIELD(CString<21>, IDALTERNA2);
    FIELD(CString<161>, DIRECCION);
    FIELD(CString<12>, NATJURIDICA);
    FIELD(CString<6>, CIUDAD);
    FIELD(CString<36>, TELEFONOS);
    FIELD(CString<11>, FAX);
    FIELD(CString<7>, APA);
    FIELD(Date, F_INSCRIPTO);
    FIELD(Date, F_RENOVACION);
    FIELD(Date, F_VENCIMIENT);
    FIELD(CString<31>, R_LEGAL);
    FIELD(CString<4>, TIPO_ID_R);
    FIELD(CString<13>, NIT_R);
    FIELD(CString<11>, CLASE);
    FIELD(CString<11>, ESTADO);
    // The Short columns from here to REQAUTORIZA are whole numbers, which changeRules() makes
    // integer again on PostgreSQL where it finds them numeric.
    FIELD(Short, RNIVELAT);
    FIELD(Short, RNIVEL1);
    FIELD(Short, RNIVEL2);
    FIELD(Short, RNIVEL3);
    FIELD(Short, RNIVEL4);
    FIELD(Short, REQAUTORIZA);
    FIELD(CString<6>, IDTARIFA);
    FIELD(Real, FACTOR);
    // RETRFTE and RETIVA are each followed by a factor of their own; RETICA and RETIMBRE, further
    // down, have none in this record.
    FIELD(CString<2>, RETRFTE);
    FIELD(Real, FACTORRFTE);
    FIELD(CString<2>, RETIVA);
    FIELD(Real, FACTORIVA);
    FIELD(CString<31>, CUENTA);
    FIELD(CString<8>, ZIP_CODE);
    FIELD(CString<6>, AREA_CODE);
    FIELD(CString<13>, ZONA);
    FIELD(CString<256>, CATEGORIA);
    FIELD(CString<3>, CIA);
    FIELD(CString<5>, ACT_ECONOMICA);
    FIELD(CString<2>, RETICA);
    FIELD(CString<2>, RETIMBRE);
    FIELD(CString<256>, EMAIL);
    FIELD(CString<5>, BANCO);
    FIELD(CString<2>, TIPO_CUE);
    FIELD(CString<21>, SUCURSAL);
    FIELD(CString<31>, CUENTA_CXP);
    FIELD(CString<31>, CUENTA_CXC);
    // The four name parts declare 644 characters between them, against 201 for RAZONSOCIAL, so a
    // name put together from long parts may not fit there.
    FIELD(CString<161>, APELLIDO1);
    FIELD(CString<161>, APELLIDO2);
    FIELD(CString<161>, NOMBRE1);
    FIELD(CString<161>, NOMBRE2);
    FIELD(CString<2>, REGIMENIVA);
    FIELD(CString<2>, INDLUCRO);
    FIELD(CString<2>, INDOFICIAL);
    FIELD(CString<2>, EXCRFTE);
    FIELD(CString<2>, GRANCONTRBUYENTE);
    FIELD(Date, FECHACONSTITUCION);
    FIELD(CString<21>, FORMAPAGO);
    FIELD(CString<2>, GESTIONDECALIDAD);
    FIELD(CString<2>, INDRUT);
    FIELD(CString<201>, OTRAZONSOCIAL);
    FIELD(CString<255>, RUT);
    FIELD(CString<256>, EMAIL2);
    // From here to CUENTA2 the fields repeat BANCO, TIPO_CUE, SUCURSAL and CUENTA with equal
    // sizes; a change of size belongs in both sets.
    FIELD(CString<5>, BANCO2);
    FIELD(CString<2>, TIPO_CUE2);
    FIELD(CString<21>, SUCURSAL2);
    FIELD(CString<31>, CUENTA2);
    FIELD(CString<31>, USR_MDF);
    FIELD(Date, FCH_MDF);
    FIELD(Date, FCH_CUMPLE);
    FIELD(CString<2>, IND_MAQ);
    FIELD(CString<2>, INDRUP);
    FIELD(CString<255>, RUP);
    FIELD(CString<36>, TELEFONO2);
    FIELD(CString<36>, CELULAR);
    FIELD(CString<255>, FOTO_RUT);
    FIELD(CString<255>, FOTO_RUP);
    // A second set of the flags RETRFTE, RETIVA, RETICA and RETIMBRE, without factors.
    FIELD(CString<2>, RETRFTE_P);
    FIELD(CString<2>, RETIVA_P);
    FIELD(CString<2>, RETICA_P);
    FIELD(CString<2>, RETIMBRE_P);
};

/// A company of the suite, with its fiscal auditor.
struct EprRecord {
    RECORD(EprRecord);
    FIELD(CString<21>, COMPANIA);
    // RAZONSOCIAL and NIT have the sizes of EMPRESA and NIT in SuiteGlobals, so a company's data
    // fits there whole.
    FIELD(CString<101>, RAZONSOCIAL);
    FIELD(CString<21>, NIT);
    FIELD(CString<41>, REVISOR);
    FIELD(CString<21>, NITREVISOR);
    FIELD(CString<21>, TPREVISOR);
};

}  // namespace convenios
