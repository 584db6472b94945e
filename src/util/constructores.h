#pragma once
// SQL text builders: the "(columns) VALUES (values)" of a caller's own field/value list; an
// OR-chain over a list of values; opening a table filtered by one column. A save's rows are
// statements with bound values (db/fila_sql.h), not these.
//
// The field lists and OR-chains write their values through DB_Dll::SQLValue (apostrophes doubled,
// never dropped); opening a table by one text column binds the searched value to a marker.

#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ModGlobal {

struct CampoValor {
    QString Campo; // the column as written in the statement
    QString Valor; // the value in its SQL form: a quoted literal, a bare number or Null
};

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
