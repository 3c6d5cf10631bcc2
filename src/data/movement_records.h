// What changes every period: novelties, liquidated movement, accounting lines and invoices.
#pragma once

#include "runtime/record.h"

namespace convenios {

/// A row of liquidated movement. VALOR has no sign: the concept's type tells an earning from a deduction.
struct MlcRecord {
    // QlmlcRow joins this record with BillingValues and adds RMPTO, so a new field must not repeat
    // a name of theirs: one from BillingValues would become ambiguous there, and RMPTO would be
    // hidden. Each field also widens every entry of QLMLC.
    RECORD(MlcRecord);
    // Field names double as column names. requireColumns() compares them exactly with the
    // database's names in capitals, so they are written in capitals, and a field added to a stored
    // table's record is demanded of databases that already exist.
    FIELD(CString<31>, CNS);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<21>, EMPLEADO);
    FIELD(CString<21>, TERCERO);
    // CONVENIO, ANO, MES and PERIODO together name the calendar, with the same sizes as in
    // QcnvRow, whose ByCalendar takes them in this order.
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<5>, CPTCNV);
    FIELD(Date, F_LIQ);
    FIELD(Real, HORAS);
    // A net amount cannot be had by adding this column: 1000 earned and 200 deducted are stored as
    // 1000 and 200, which add up to 1200 and not to 800.
    FIELD(Real, VALOR);
    FIELD(CString<5>, CONCEPTO);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    // From here to REL_SINDICAL, TURNO and HORARIO aside, come the classification values.
    // EmpRecord, NvnvRecord and MlqRecord declare them with the same size, so a value passes from
    // one to another without being cut.
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<21>, DPTO);
    FIELD(CString<21>, AREA);
    FIELD(CString<5>, TURNO);
    FIELD(CString<5>, HORARIO);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<21>, GRUPO);
    FIELD(CString<21>, SUBGRUPO);
    FIELD(CString<21>, UBICACION);
    FIELD(CString<21>, NIVEL);
    FIELD(CString<21>, SECCION);
    FIELD(CString<21>, SUC_CIA);
    FIELD(CString<21>, DIVISION);
    FIELD(CString<21>, SUBDIVISION);
    FIELD(CString<21>, PROYECTO);
    FIELD(CString<21>, CLASE_EMP);
    FIELD(CString<21>, REL_LABORAL);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(CString<5>, TP_CONTR);
    FIELD(CString<5>, CDG_CCF);
    FIELD(Real, SALPRO);
    FIELD(Real, BASE);
    FIELD(Real, POR_BASE);
    FIELD(CString<4>, MONEDA);
    FIELD(Real, TASA);
    FIELD(CString<21>, COMPANIA);
    FIELD(CString<41>, MCPCNS);  // The voucher; blank when not posted.
    // MCPCNS, NROASIENTO, IDTERCERO and REFERENCIA1 have the sizes they have in MchRecord and
    // AccountingLine; a shorter one here could cut a value and spoil its match with the accounting
    // line.
    FIELD(CString<41>, NROASIENTO);
    FIELD(CString<2>, TP_TERCERO);
    FIELD(CString<21>, IDTERCERO);
    FIELD(CString<21>, REFERENCIA1);
    FIELD(CString<21>, REFERENCIA2);  // The invoice number, once invoiced.
    FIELD(Date, FECHACTABLE);
    // About double the DETALLE of MchRecord, so a long text from here does not fit there whole.
    FIELD(CString<121>, DETALLE);
    FIELD(CString<21>, COMPROBANTE);
    FIELD(CString<21>, DOCUMENTO);
    FIELD(CString<31>, COD_CONTABLE);
    FIELD(CString<3>, DB_CR);
    FIELD(CString<41>, LOTE_SUMINISTRO);
    FIELD(CString<21>, TIPOCONVENIO);
    FIELD(CString<21>, PRODUCTO);
    FIELD(CString<256>, DESC_CPTO);
    // A whole number, like CNSHSL, and so among the columns that changeRules() turns back into
    // integer on PostgreSQL.
    FIELD(Long, CNSEMPZ);
    FIELD(CString<31>, USUARIO);
    FIELD(CString<41>, CNSFCT);
    FIELD(CString<41>, CNSNDC);
    FIELD(CString<6>, CIUDAD_TRABAJA);
    FIELD(CString<21>, COD_CONTABLE2);
    FIELD(CString<21>, IMPUTACIONCXC);
    FIELD(CString<21>, IMPUTACIONCXC2);
    FIELD(Long, CNSHSL);
};

/// A message that a policy module left for an employee.
struct MglRecord {
    RECORD(MglRecord);
    FIELD(String<20>, EMPLEADO);
    FIELD(String<160>, APELLIDO);
    FIELD(String<40>, MSG);
    // Tells apart the messages of one employee, whose other columns may be equal.
    FIELD(RowId, ID);
};

/// An employee (or third party) of a calendar whose novelties this program wrote after the calendar's last
/// liquidation of them: the calendar is not closed until they are liquidated again.
struct NvlqRecord {
    // The row holds only a key, the calendar and the person. Its presence is the whole message: it
    // tells that something is pending, not which novelty or how much.
    RECORD(NvlqRecord);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<21>, EMPLEADO);
};

/// A novelty: one concept amount of an employee or third party in a period.
struct NvnvRecord {
    RECORD(NvnvRecord);
    FIELD(CString<41>, NVNVCNS);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<21>, EMPLEADO);  // Or the third party.
    FIELD(CString<5>, CONCEPTO);
    FIELD(Real, CANTIDAD);
    FIELD(Real, HORAS);
    FIELD(Real, VALOR);
    FIELD(Date, F_NOVEDAD);
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<21>, DPTO);
    FIELD(CString<2>, OPERACION);
    FIELD(Date, F_MOVIMIENTO);
    FIELD(CString<21>, AREA);
    FIELD(CString<21>, GRUPO);
    FIELD(CString<21>, SUBGRUPO);
    FIELD(CString<21>, UBICACION);
    FIELD(CString<21>, NIVEL);
    FIELD(CString<21>, SECCION);
    FIELD(CString<21>, SUC_CIA);
    FIELD(CString<21>, REL_LABORAL);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(CString<21>, DIVISION);
    FIELD(CString<21>, SUBDIVISION);
    FIELD(CString<21>, PROYECTO);
    FIELD(CString<21>, CLASE_EMP);
    FIELD(Real, BASE);
    FIELD(Real, POR_BASE);
    FIELD(CString<21>, COMPANIA);
    // A test for a voucher has to rule out these two letters; finding the column filled is not
    // enough.
    FIELD(CString<41>, MCPCNS);  // "M" or "N" when typed, otherwise the voucher.
    FIELD(CString<41>, NROASIENTO);
    FIELD(CString<2>, TP_TERCERO);  // "E" employee, "T" third party.
    FIELD(CString<21>, IDTERCERO);
    FIELD(CString<21>, REFERENCIA1);
    FIELD(CString<21>, REFERENCIA2);
    FIELD(Date, FECHACTABLE);
    FIELD(CString<121>, DETALLE);
    FIELD(CString<21>, COMPROBANTE);
    FIELD(CString<21>, DOCUMENTO);
    FIELD(CString<31>, COD_CONTABLE);
    FIELD(CString<3>, DB_CR);
    FIELD(CString<41>, LOTE_SUMINISTRO);
    // changeRulesPostgres() passes over RowId columns: they get no rule and no change of type.
    FIELD(RowId, ID);
};

/// A line of the accounting movement.
struct MchRecord {
    // AccountingLine repeats eight of these fields with the same sizes. A change to MCPCNS,
    // NROASIENTO, CUENTA, IDTERCERO, REFERENCIA1, CPTCONVENIO, TIPO or VALOR has to be made there
    // too, or the decomposition reads cut or mistyped values.
    RECORD(MchRecord);
    FIELD(CString<21>, COMPANIA);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<21>, UBICACION);
    FIELD(CString<41>, MCPCNS);
    FIELD(CString<21>, COMPROBANTE);
    FIELD(CString<21>, DOCUMENTO);
    FIELD(CString<41>, NROASIENTO);
    FIELD(Date, FECHACTABLE);
    FIELD(CString<31>, CUENTA);
    FIELD(CString<21>, IDTERCERO);
    FIELD(CString<61>, DETALLE);
    FIELD(Real, VALOR);
    FIELD(Real, CANTIDAD);
    FIELD(CString<3>, TIPO);
    FIELD(CString<4>, MONEDA);
    FIELD(Real, TASA);
    FIELD(Real, VALOROTRO);
    FIELD(Real, VALORBASE);
    FIELD(Real, PORCENTAJE);
    FIELD(CString<5>, CPTORETEN);
    FIELD(CString<21>, REFERENCIA2);
    FIELD(CString<21>, REFERENCIA1);
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<21>, AREA);
    FIELD(CString<21>, DPTO);
    FIELD(CString<21>, GRUPO);
    FIELD(CString<21>, SUBGRUPO);
    FIELD(CString<21>, PRODUCTO);
    FIELD(CString<21>, SECCION);
    FIELD(CString<21>, SUCURSAL);
    FIELD(CString<5>, BANCO_G);
    FIELD(CString<21>, SUCURSAL_G);
    FIELD(CString<21>, CTA_BCO_G);
    FIELD(CString<21>, N_CHEQUE);
    FIELD(CString<31>, USUARIO);
    FIELD(Date, FECHA_MDF);
    FIELD(CString<21>, PROGRAMA);
    FIELD(CString<131>, AUXILIAR);
    FIELD(CString<9>, TABLA);
    FIELD(CString<41>, CNSTABLA);
    FIELD(CString<21>, PROYECTO);
    FIELD(CString<21>, NIVEL);
    FIELD(CString<6>, IDSEDE);
    FIELD(CString<31>, CNSPUC);
    FIELD(CString<3>, DIA);
    FIELD(CString<21>, DIVISION);
    FIELD(CString<21>, SUBDIVISION);
    FIELD(Short, N_CUOTA);
    FIELD(CString<2>, IDMANUAL);
    FIELD(CString<2>, MNJ_CONVENIO);  // "F" is handled per convenio.
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<31>, CPTCONVENIO);
    // A query for free lines has to test for both, because in SQL a comparison with a blank is not
    // true for NULL and would leave those lines out.
    FIELD(CString<41>, LOTE_SUMINISTRO);  // Blank or NULL while free.
    FIELD(Date, FCH_PRG);
    FIELD(CString<21>, REMISION);
    FIELD(CString<13>, N_PRESTAMO);
    FIELD(Long, CNSEMPZ);
    FIELD(CString<2>, INDCPTORET);
    FIELD(CString<5>, ANO_CAUS);
    FIELD(CString<3>, MES_CAUS);
    FIELD(CString<21>, DOCUMENTOEQ);
    FIELD(CString<17>, LIBRO);
    FIELD(CString<31>, IMPUTACION);
};

/// A row of the payroll's own liquidated movement.
struct MlqRecord {
    // There is no CONVENIO here, so a row can be set beside one of MlcRecord only by what both
    // have, such as employee, concept, period and classification.
    RECORD(MlqRecord);
    FIELD(CString<21>, EMPLEADO);
    FIELD(CString<5>, CONCEPTO);
    FIELD(Real, VALOR);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<21>, AREA);
    FIELD(CString<21>, DPTO);
    FIELD(CString<21>, CCOSTO);
    FIELD(CString<21>, OFICIO);
    FIELD(CString<21>, UBICACION);
    FIELD(CString<21>, GRUPO);
    FIELD(CString<21>, SUBGRUPO);
    FIELD(CString<21>, NIVEL);
    FIELD(CString<21>, SECCION);
    FIELD(CString<21>, SUC_CIA);
    FIELD(CString<21>, DIVISION);
    FIELD(CString<21>, SUBDIVISION);
    FIELD(CString<21>, PROYECTO);
    FIELD(CString<21>, CLASE_EMP);
    FIELD(CString<21>, REL_LABORAL);
    FIELD(CString<21>, REL_SINDICAL);
    FIELD(Real, HORAS);
    FIELD(RowId, ID);
};

/// An invoice, written by a closing module.
struct FctRecord {
    // CNSFCT has one size here, in FctiRecord and in MlcRecord, so the number can be compared
    // among the three.
    RECORD(FctRecord);
    FIELD(CString<41>, CNSFCT);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(Date, FECHA);
    FIELD(CString<21>, IDTERCERO);
    FIELD(Real, VALOR);
};

/// An instalment of an invoice.
struct FctiRecord {
    // An invoice payable in three parts has three of these rows, with the same CNSFCT and a
    // different N_CUOTA.
    RECORD(FctiRecord);
    FIELD(CString<41>, CNSFCT);
    FIELD(Short, N_CUOTA);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<41>, LOTE_SUMINISTRO);
    FIELD(RowId, ID);
};

}  // namespace convenios
