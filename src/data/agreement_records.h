// The convenios with their calendars, concepts, employees and classifiers.
#pragma once

#include "runtime/record.h"

namespace convenios {

/// A convenio.
struct CnvRecord {
    // C++ wants designated initializers in the order of declaration, so moving a field can break
    // code that fills the record by name.
    RECORD(CnvRecord);
    // A CString's size is one more than its column takes: CString<21> is a text of up to 20
    // characters. The calendars, concepts, variables, employees and classifiers below hold this
    // code at the same size, so widen them together.
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<101>, DESCRIPCION);
    FIELD(CString<9>, POLITICA);  // Name of the liquidation policy module.
    FIELD(CString<9>, FORMATO);   // Code of the invoice format in LGJ.
    // A Real column takes up to 15 whole digits; a stored value that breaks this rule stops the
    // upgrade of its database.
    FIELD(Real, HORS_POR_MES);
    FIELD(Real, HRS_DIA);
    FIELD(Real, TOPE_MIN);
    FIELD(Real, TOPE_MAX);
    FIELD(Real, VALOR);
    FIELD(CString<61>, DATO);
    FIELD(CString<2>, CALENDARIO);
    FIELD(CString<21>, IDTERCERO);
    // The billed period on the supply summaries comes from the dates of CpvRecord, not from these
    // two.
    FIELD(Date, FECHA_INI);
    FIELD(Date, FECHA_FIN);
    FIELD(CString<10>, PLTFCT);  // Name of the closing module.
    FIELD(CString<31000>, OBSERVACIONES);
    FIELD(CString<21>, INDICETRC);
    FIELD(CString<61>, INTERVENTOR);
    FIELD(CString<61>, RESPONSABLE);
    FIELD(CString<101>, DIRECCIONENVIO);
    FIELD(Real, VALORPRESUPESTO);
    FIELD(CString<21>, TIPOCONVENIO);
    FIELD(CString<255>, NOMBRECORTO);
    FIELD(CString<255>, OBJETO);
    FIELD(CString<21>, NIT);
    FIELD(Real, CUPO);
    FIELD(Real, PERODICIDAD);
    FIELD(CString<21>, IDSUCURSAL);
    FIELD(CString<41>, NROCONTRATO);
    // In the queue row QlcnvRow, the supply summaries use an ESTADO of "1" to mark a convenio
    // whose heading has been printed.
    FIELD(CString<2>, ESTADO);
    FIELD(CString<2>, IND_PAQUETE);
    FIELD(Real, TOPEFACT);
    FIELD(CString<17>, FCTTRANSACCION);
    FIELD(CString<21>, FCTTIPO);
    FIELD(CString<21>, FCTSUBTIPO);
    FIELD(CString<4>, FCTMONEDA);
    FIELD(Long, FCTPLAZO);
    FIELD(Long, FCTAMORTIZACION);
    FIELD(CString<21>, FCTCOBRADOR);
    FIELD(CString<21>, CODIGO_FACTURA);
    FIELD(CString<13>, CNV_ALTERNO);
};

/// A billing calendar: one period of one convenio.
struct CpvRecord {
    RECORD(CpvRecord);
    FIELD(CString<21>, CONVENIO);
    // Year, month and period are texts, so they sort by character: "10" comes before "9" but after
    // "09".
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<31>, DESCRIPCION);
    FIELD(CString<151>, MENSAJE);
    // F_INI and F_FIN are what the supply summaries print as the billed period; a row without a
    // calendar leaves both dates blank there.
    FIELD(Date, F_INI);
    FIELD(Date, F_FIN);
    FIELD(CString<3>, MES_CONTABLE);
    FIELD(Date, F_CIERRE);
    // Ten separate members, with ten numbers of the same suffixes below, not arrays: code has to
    // name each one.
    FIELD(CString<3>, CON_PER_01);
    FIELD(CString<3>, CON_PER_02);
    FIELD(CString<3>, CON_PER_03);
    FIELD(CString<3>, CON_PER_04);
    FIELD(CString<3>, CON_PER_05);
    FIELD(CString<3>, CON_PER_06);
    FIELD(CString<3>, CON_PER_07);
    FIELD(CString<3>, CON_PER_08);
    FIELD(CString<3>, CON_PER_09);
    FIELD(CString<3>, CON_PER_10);
    FIELD(Real, VAR_PER_01);
    FIELD(Real, VAR_PER_02);
    FIELD(Real, VAR_PER_03);
    FIELD(Real, VAR_PER_04);
    FIELD(Real, VAR_PER_05);
    FIELD(Real, VAR_PER_06);
    FIELD(Real, VAR_PER_07);
    FIELD(Real, VAR_PER_08);
    FIELD(Real, VAR_PER_09);
    FIELD(Real, VAR_PER_10);
    FIELD(CString<2>, ESTADO);  // Blank is open, "1" closed.
    FIELD(CString<2>, ESTADO_NOM);
};

/// A payroll concept as one convenio bills it.
struct CptvRecord {
    RECORD(CptvRecord);
    // Up to 4 characters, as in CptRecord; CPTCNV and CPTDUP have the same size.
    FIELD(CString<5>, CONCEPTO);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, CPTCNV);  // The convenio's own code.
    FIELD(CString<61>, DESCRIPCION);
    FIELD(Long, PRIORIDAD);
    FIELD(CString<6>, POL_FCT);
    FIELD(CString<17>, POLCONTABLE);
    FIELD(CString<2>, INDDUPLICA);
    FIELD(CString<5>, CPTDUP);
    FIELD(CString<20>, TIPOCPTO);
    FIELD(CString<21>, IMPUTACION);
    FIELD(CString<21>, IMPUTACIONCXC);
    FIELD(CString<2>, DISTRIBUYE);
};

/// A variable of one concept of one convenio.
struct CvrvRecord {
    RECORD(CvrvRecord);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, CONCEPTO);
    FIELD(CString<41>, VARIABLE_);
    // Text whatever the variable holds, so a number kept here has to be converted by the code that
    // reads it.
    FIELD(CString<256>, DATO);
};

/// An employee's assignment to a convenio, with a copy of the employee's data.
struct EmpvRecord {
    RECORD(EmpvRecord);
    FIELD(CString<21>, EMPLEADO);
    FIELD(CString<21>, CONVENIO);
    FIELD(Date, F_INI);
    FIELD(Date, F_FIN);
    FIELD(CString<2>, ESTADO);  // "R" is retired.
    FIELD(Date, F_RETIRO);
    FIELD(Date, F_ANTIGUEDAD);
    // This and the other copied data are plain values: a change to the employee elsewhere does not
    // reach them unless it is written here too.
    FIELD(Real, SALARIO);
    FIELD(CString<21>, CODIGO_AUX);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    FIELD(CString<21>, AREA);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<5>, COD_ESTRUCTURA1);
    FIELD(CString<5>, COD_ESTRUCTURA2);
    FIELD(CString<21>, REL_LABORAL);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(CString<21>, GRUPO);
    FIELD(CString<21>, SUBGRUPO);
    FIELD(CString<21>, DPTO);
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<5>, COD_ESTRUCTURA3);
    FIELD(Date, F_ESTRUCTURA3);
    FIELD(Real, VALOR_AUX1);
    FIELD(CString<2>, FACTOR);
    FIELD(Real, VALOR_AUX2);
    FIELD(CString<21>, UBICACION);
    FIELD(CString<21>, NIVEL);
    FIELD(CString<21>, SECCION);
    FIELD(CString<21>, SUC_CIA);
    FIELD(CString<21>, DIVISION);
    FIELD(CString<21>, SUBDIVISION);
    FIELD(CString<21>, PROYECTO);
    FIELD(Date, F_SALARIO);
    FIELD(CString<21>, CLASE_EMP);
};

/// A classifier of a convenio.
struct CcovRecord {
    RECORD(CcovRecord);
    FIELD(CString<21>, CODIGO);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<21>, CODIGO_EQV);
    FIELD(CString<101>, DESCRIPCION);
    FIELD(CString<17>, POL_CONTABLE);
    // `BuscarClasificador` searches by CONVENIO and this index, without CODIGO: if a convenio has
    // two codes under one index it returns just one of them, and if it has none, a blank record.
    FIELD(CString<21>, INDICETRC);
    FIELD(CString<21>, PREFIJO);
    FIELD(CString<41>, NROCONTRATO);
    FIELD(CString<21>, CLASE);
    FIELD(CString<31>, USUARIO);
};

}  // namespace convenios
