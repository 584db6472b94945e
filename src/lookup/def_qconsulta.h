#pragma once
// The table lookup dispatcher: the search key of any box whose tag names a table or view. From the
// name alone (the database's naming conventions) it decides the key column, the description column
// and a further column, runs the lookup through the lookup class (the table's saved query mask
// first) and hands the chosen key back.
//
//   QString tb = "V_TA_Bancos", desc, clave, otra;
//   Def_QConsulta::ConsultaTabla(tb, desc, clave, otra, true, QString());
//   // clave: the chosen bank's IDBanco, or "" when the operator cancelled

#include <QString>
#include <QStringList>

namespace Def_QConsulta {

// Step 1 alone: the description column(s), key column and further column of a table or view by
// its name (compared without regard to case). "TA_COMPROBANTES" and "V_TA_Cpte" become "VT_TA_Cpte"
// in TB. A name that no rule matches leaves the three outputs as the caller put them.
void ColumnasDeTabla(QString &TB, QString &CmpDisplay, QString &Cl1, QString &Cl2);

// The lookup. CmpDisplay, Cl1 and Cl2 first get the column names of ColumnasDeTabla. With the saved
// query file (consultas.qzv in the program folder) the lookup takes the table's mask and, after a
// choice, Cl1 holds the chosen key and Cl2 the further column's value (both "" after a cancel).
// Without the file, ConsultaDirecta runs a plain lookup of the description and key columns (Cl1
// gets the key, Cl2 is not touched); without it nothing runs and the outputs keep the column names.
// SQLWHERE is a condition clause with its word WHERE, or empty. Errors of the lookup reach the
// caller.
void ConsultaTabla(QString &TB, QString &CmpDisplay, QString &Cl1, QString &Cl2, bool ConsultaDirecta,
                   const QString &SQLWHERE);

// The executable names (without folder and extension) of the suite's programs that carry these
// lookups but never use the saved query file. A value of the installation; names compared without
// regard to case.
QStringList ProgramasSinMascaras();
void FijarProgramasSinMascaras(const QStringList &nombres);

} // namespace Def_QConsulta
