// The selection lists of the sibling libraries. With the select request, each leaves the chosen row in its table's
// buffer and answers completed; otherwise the buffer stays as it was and the answer is cancelled.
#pragma once

namespace convenios {

/// Opens one of these lists with the select request. True when a row was chosen.
bool selectFrom(void (*list)());

namespace ZQ1RB {
void BRWCNV();
/// These four list what belongs to `GLO.CONVENIO`, or to every convenio when it is blank.
void SLCCPV();
void SLCCPVA();
void SLCEMPV();
void SLCCPTVCNV();
}  // namespace ZQ1RB

namespace KE7 {
void BRWAGC();
void SLCEMP();
void SLCLGJCOL();
void SLCLGJRET();
}  // namespace KE7

namespace TARIS {
void BRWOFI();
void BRWREL();
void BRWRSI();
}  // namespace TARIS

namespace OVTU0 {
/// The codes of the structure index `GLO.INDICE`.
void BRWDTS();
void BRWDTX();
void BRWPRO();
}  // namespace OVTU0

namespace HIN {
void SLCNOM();
void SLCCPRN();
}  // namespace HIN

namespace WXUF {
/// The templates of the type `GLO.TIPOPLT`.
void BRWPLT();
}  // namespace WXUF

}  // namespace convenios
