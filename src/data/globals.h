// The globals and global queues: one set for the whole process, not locked.
#pragma once

#include "runtime/queue.h"
#include "runtime/record.h"

namespace convenios {

/// A classification criterion.
struct QclRow {
    RECORD(QclRow);
    FIELD(Long, CNS);  // Priority; above 0 it is chosen.
    FIELD(CString<61>, CLASIFICA);
    FIELD(CString<21>, DESDE);
    FIELD(CString<21>, HASTA);
    FIELD(CString<41>, CAMPO);  // Its SQL column, or two with a comma between.
    FIELD(Long, CNS_ORD);
    FIELD(String<20>, CLASIFICA_ORD);
    FIELD(Byte, IND_CIA);
    FIELD(String<40>, NOMBRE);
    FIELD(CString<21>, INDICETRC);

    bool chosen() const { return CNS > 0; }

    using LLAVE_ORD = By<&QclRow::CNS_ORD, &QclRow::CLASIFICA_ORD>;
};

/// A calendar to liquidate, close or print.
struct QcnvRow {
    RECORD(QcnvRow);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PERIODO);
    FIELD(CString<2>, ESTADO);
    FIELD(CString<31>, DESCRIPCION);

    using ByCalendar = By<&QcnvRow::CONVENIO, &QcnvRow::ANO, &QcnvRow::MES, &QcnvRow::PERIODO>;
};

/// A concept of the convenio, as the policy module receives it.
struct TabcRow {
    RECORD(TabcRow);
    FIELD(String<1>, TIPO);
    FIELD(Long, PRIORIDAD);
    FIELD(String<4>, CPTCNV);
    FIELD(CString<31>, DESCRIPCION);
    FIELD(CString<6>, POL_FCT);
};

/// Working storage of the policy module.
struct PolicyWorkRow {
    CString<41> CLAVE;
    Real HORAS = 0;
    Real VALOR = 0;
};

/// Shared with the other libraries of the suite and with the plug-in modules.
struct SuiteGlobals {
    RECORD(SuiteGlobals);
    FIELD(CString<21>, CIAUSR);
    FIELD(CString<21>, NIT);
    FIELD(CString<101>, EMPRESA);
    FIELD(CString<31>, USUARIO);
    FIELD(std::string, PATHDLL);     // The plug-in folder, with its final separator.
    FIELD(CString<5>, DRIVERPEGAR);  // The database's concatenation operator.
    FIELD(Date, FECHA);
    FIELD(Time, HORA);
    FIELD(CString<21>, CONVENIO);
    FIELD(CString<5>, ANO);
    FIELD(CString<3>, MES);
    FIELD(CString<3>, PRD);
    FIELD(CString<5>, TIPO_NOM);
    FIELD(CString<5>, CLASE_NOM);
    FIELD(CString<10040>, FILTRADO);  // A condition without "WHERE".
    FIELD(CString<10040>, ORDEN);     // An order without "ORDER BY".
    FIELD(CString<256>, RPMTO);
    FIELD(CString<256>, CAMRPMTO);
    FIELD(CString<256>, DESCPMTO);
    FIELD(CString<21>, CIA_TRC);
    FIELD(CString<21>, STRING99);
    FIELD(CString<21>, INDICE);
    FIELD(Byte, ACTIVAEMPRESTRUC);
    FIELD(CString<21>, TRCINDICECIA);
    FIELD(CString<21>, CIA_TRC_D);
    FIELD(CString<21>, CIA_TRC_H);
    FIELD(CString<21>, IND_CONVENIO);
    FIELD(String<20>, TIPOPLT);
    FIELD(CString<2>, TIPPRC);  // "L" liquidation, "R" re-liquidation.
    FIELD(CString<21>, E_D);
    FIELD(CString<21>, E_H);
    FIELD(CString<5>, CPTDESDE);
    FIELD(Date, F_INICIAL);
    FIELD(Date, F_FINAL);
    FIELD(Date, F_CIERRE);
    FIELD(Date, F_I);
    FIELD(Date, F_F);
    FIELD(Date, F_ID);
    FIELD(Date, F_FD);
    FIELD(CString<3>, MES_CONTABLE);
    FIELD(Long, N_CPT);
    FIELD(CString<251>, STRING);
    FIELD(CString<161>, NMBEMP);
    FIELD(CString<36>, DSCCPT);
    FIELD(Long, TREG);
    FIELD(Long, REGCPT);
    FIELD(Time, HRAINI);
    FIELD(Time, HRAFNL);
    FIELD(Time, HRATTL);
    FIELD(Long, VARIABLE);
    FIELD(Real, HORAS);
    FIELD(Real, VALORES);
    FIELD(Long, NUMERO);
};

/// The module's own; empty when it is loaded.
struct ModuleGlobals {
    RECORD(ModuleGlobals);
    FIELD(std::string, ARCHIVO_ASC);
    FIELD(std::string, ARCHIVO_SHELL);
    FIELD(String<1>, TIPCLASIF);  // "E" offers the classifications of EMP instead of those of MLC.
    FIELD(Real, VALOR);
    FIELD(Real, VALOR_DED);
    FIELD(CString<21>, DELMLC);
    FIELD(CString<21>, CONV_D);
    FIELD(CString<21>, CONV_H);
    FIELD(String<20>, GEN_IMS);
    FIELD(Byte, IMPCLA);
    FIELD(Byte, IMPIVA);
    FIELD(CString<9>, FORMATO);
    FIELD(CString<6>, DLL_FMTO);
    FIELD(CString<21>, INFORME);
    FIELD(CString<21>, TIP_PR);
    FIELD(CString<11>, TIPO_INFOR);
    FIELD(CString<21>, POR);
    FIELD(CString<21>, AGRUP_CPT_D);
    FIELD(CString<21>, AGRUP_CPT_H);
    FIELD(Byte, IND_AGRUPA);
    FIELD(Byte, SALTO);
    FIELD(Byte, PORAPELL);
    FIELD(Byte, FCHEXAC);
    FIELD(std::string, ARH_EXP);
    FIELD(Byte, DELETE);
    FIELD(Date, F_D);
    FIELD(Date, F_H);
    FIELD(CString<5>, ANO_INI);
    FIELD(CString<3>, MES_INI);
    FIELD(CString<3>, PRD_INI);
    FIELD(CString<5>, ANO_FIN);
    FIELD(CString<3>, MES_FIN);
    FIELD(CString<3>, PRD_FIN);
    FIELD(CString<5>, CPT_D);
    FIELD(CString<36>, APENMB);
    FIELD(CString<10040>, WHERE_MLC);
    FIELD(CString<10040>, WHERE_MLQ);
};

struct Globals : SuiteGlobals, ModuleGlobals {
    /// What groups by the break value: its classification values kept apart, so that cost centre 1 with area 23 and
    /// cost centre 12 with area 3, which `RPMTO` prints alike, stay two groups.
    std::string breakKey;
    Queue<QclRow> QCL;
    Queue<QcnvRow> QCNV;
    Queue<TabcRow> TAB_C;
    Queue<PolicyWorkRow> TAB_D, TAB_N;
};

/// The framework's: who the user is, the rights left by the last check, and where reports go.
struct FrameworkGlobals {
    RECORD(FrameworkGlobals);
    FIELD(CString<65>, USUARIO);
    FIELD(String<12>, APLICACION);
    FIELD(String<4>, GRUPO);
    FIELD(CString<21>, COMPANIA);
    FIELD(String<25>, PROCESO);
    FIELD(String<60>, CNFOPCION);
    FIELD(Byte, A_ADI);
    FIELD(Byte, A_MOD);
    FIELD(Byte, A_BOR);
    FIELD(Byte, A_VERONLY);
    FIELD(CString<21>, DESTINO);
    FIELD(std::string, TMPFILE);
    FIELD(std::string, GENPRINT);
    FIELD(std::string, SAVPRINTER);
    FIELD(Long, NCOPIAS);
    FIELD(std::string, LOGO);
    FIELD(Byte, SLCFONT);
    FIELD(CString<65>, TYPEFACE);
    FIELD(Long, FONTSIZE);
    FIELD(Long, FONTCOLOR);
    FIELD(Long, FONTSTYLE);
    FIELD(Byte, LANDSCAPE);

    /// What O_VERSELFSV is asked about.
    struct {
        CString<21> EMPLEADO;
        CString<5> CONCEPTO;
    } SELFSV;
};

extern Globals GLO;
extern FrameworkGlobals KHD;

}  // namespace convenios
