#pragma once
// The SQL text builders of the save commands: the field/value list of one row, turned into an
// INSERT or UPDATE appended to a save script; an OR-chain over a list of values; opening a table
// filtered by one column.
//
//   ModGlobal::AgregaCampoValor("Codigo", codigo, "'", true);
//   ModGlobal::AgregaCampoValor("Cantidad", "5", "", false);
//   ModGlobal::ArmaSentenciaSQL(ModGlobal::gListaCamposValores, script, "T", false, condicion);
//   ModGlobal::GActualizarDatoScript(script, ...);
//
// Values enter the text only through DB_Dll::SQLValue: apostrophes are doubled, never dropped.

#include "platform/ado.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ModGlobal {

struct CampoValor {
    QString Campo; // the column as written in the statement
    QString Valor; // the value in its SQL form: a quoted literal, a bare number or Null
};

// The one list shared by every caller: a statement is completed before another list starts.
extern std::vector<CampoValor> gListaCamposValores;

// Adds a column to gListaCamposValores (NuevaLista: the list becomes this one element). A value
// reading "NULL" in any case becomes the bare word Null; otherwise DB_Dll::SQLValue with the kind
// Tipo ("'" quoted text, "@" amount, "" bare). Appending to an erased list raises error 9.
void AgregaCampoValor(const QString &Campo, const QString &Valor, const QString &Tipo, bool NuevaLista);
// The same, the value formatted by the type of the field Campo of LRCS (brackets removed from the
// caller's Campo): blank text and invalid dates as Null, short text columns (under 30) in their
// fixed-width code form, long ones trimmed, booleans as '1'/'0', numbers and currency as amounts.
// A field LRCS does not have raises.
void AgregaCampoValorPorTipo(ADODB::Recordset &LRCS, QString &Campo, const QString &Valor, bool NuevaLista);
// Appends "UPDATE <Tabla> SET a = 1,b = 2 <Condicion>" (Condicion gets " WHERE " in front, in the
// caller's variable too, when it lacks the word) or "INSERT INTO <Tabla> (a,b) VALUES (1,2)" to
// Script, followed by an empty place. Unless ConservarLista the list is left as one empty element.
void ArmaSentenciaSQL(std::vector<CampoValor> &Lista, QStringList &Script, const QString &Tabla,
                      bool Modificacion, QString &Condicion, bool ConservarLista = false);
// Appends "(a,b) VALUES (1,2)" to Texto; BorrarLista erases the list completely.
void ArmaListaValores(QString &Texto, std::vector<CampoValor> &Lista, bool BorrarLista);
// Campo + Operador + Comilla + value + Comilla for each value, joined by Union (blank values after
// the first skipped when OmitirVacios; " is null " term when IncluirNulos). With Comilla "'" the
// values' apostrophes are doubled. An empty list gives a condition that matches no row ("1=0") and
// is written to KDERR.LOG.
QString ArmaCondicionLista(const QString &Campo, const QString &Operador, const QStringList &Valores,
                           const QString &Union, const QString &Comilla,
                           const ::Valor &IncluirNulos = ::Valor(), bool OmitirVacios = false);
// Whether a row of Tabla matches (like DB_Dll::ExisteEnTabla, every match, no dialect rewriting);
// with LRCS the recordset is left open on the first row. Failures: "Aviso al Operador" box.
bool AbreTablaPorCampo(const QString &Tabla, const QString &ValorBuscado,
                       const QString &Campo = QStringLiteral("Codigo"), ADODB::Recordset *LRCS = nullptr,
                       const ::Valor &Tipodato = ::Valor(8), const QString &Condicion = QString(),
                       bool SoloLectura = true);

} // namespace ModGlobal
