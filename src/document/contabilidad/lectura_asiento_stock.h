#pragma once
// The stock accounting entry's independent reads in one round trip: the entry account and
// description of its motive, the lines stored for the document (when asked), the register type row
// of its document type and the accounts of its articles (when given). Each part gives exactly what
// its own read would: the first row it found, or none.
//
//   const auto l = ast::LeeDatosAsientoStock(sqlMotivo, QStringLiteral("RM"), suc, nro, letra, true,
//                                            codigos);
//   if (!l) ...                                 // the read failed: each step reads on its own
//   if (l->hayMotivo) cuenta = l->cuenta;       // ... l->existe / ReferenciaAsiento(l->mes, l->numero)
//   const QString reg = ast::ObtieneTipoRegCont(QStringLiteral("RM"), gDB_Dll(), &l->tipoReg);
//   const auto c = l->cuentaDe.value(codigo.trimmed().toCaseFolded());   // an article's account
//
// Nothing is shown when the read fails (it runs under the statement's own savepoint inside a
// transaction, so the transaction goes on): the caller then runs each part's own read, with its own
// error handling.

#include "db/db_dll.h"
#include "document/contabilidad/ast_registracion.h"

#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>

namespace ast {

struct LecturaAsientoStock {
    // The motive: its row's CUENTA and Descripcion.
    bool hayMotivo = false;
    QString cuenta, descripcion;
    // The stored lines of the document (only when asked for): the first one's month and number.
    bool conExistencia = false;
    bool existe = false;
    Valor mes, numero;
    // The register type's first read.
    FilaTipoRegCont tipoReg;
    // The articles asked for (in their key form, as given) and the account of each one found with
    // an account, keyed by its trimmed, case-folded code.
    QStringList articulos;
    QHash<QString, QString> cuentaDe;
    // The setting asked for (claveAjuste), when asked: each row of its key, the value as stored and
    // the code that SqlCodigoDeAjuste makes of it (null where it makes none).
    bool conAjuste = false;
    QList<std::pair<Valor, Valor>> ajuste;
};

// sqlMotivo: the motive's query, giving the columns CUENTA and Descripcion, with valoresMotivo bound
// to its "?" markers. claveAjuste, when given, also reads the rows of that setting (see ajuste). The stored
// lines are those of (TC, Sucursal, Numero, Letra) in MV_ASIENTOS, read "with(nolock)" as
// ExisteAsientoComprobante does; conExistencia false leaves them out. The accounts are those of
// V_MA_ARTICULOS (cuentacontableC, when not null) of the articles given; none given leaves them out.
// nullopt when the read failed.
std::optional<LecturaAsientoStock>
LeeDatosAsientoStock(const QString &sqlMotivo, const QString &TC, const QString &Sucursal,
                     const QString &Numero, const QString &Letra, bool conExistencia,
                     const QStringList &articulos = {}, DB_Dll &db = gDB_Dll(),
                     const QList<Valor> &valoresMotivo = {}, const QString &claveAjuste = {});

// A subquery giving the code of four of a setting of the main database, with one "?" for its key:
// the value trimmed of blanks and right-aligned in four characters (the smallest, where the key has
// several rows). The code the program makes of the value (CodigoFormateado of its trimmed text) is
// the same for a value of at most four characters without other white space; compare them before
// taking what was read through it.
QString SqlCodigoDeAjuste();

// The part of LeeDatosAsientoStock that reads the accounts of the articles (each in its key form):
// a statement with the columns idarticulo and cuentacontableC, a "?" for each code, bound in order.
// The codes go as a table of rows: the engine joins them on one hash of the codes (an IN list or a
// chain of ORs would compare every article with each code).
ADODB::Sentencia SqlCuentasArticulos(const QStringList &articulos);

// The reference of an entry: its month in two digits, " - " and its number in six ("03 - 000125");
// a null gives an empty part, a text that is not a whole number stays as it is.
QString ReferenciaAsiento(const Valor &Mes, const Valor &Numero);

} // namespace ast
