#pragma once
// The stock accounting entry's independent reads in one round trip: the entry account and
// description of its motive, the lines stored for the document (when asked) and the register type
// row of its document type. Each part gives exactly what its own read would: the first row it found,
// or none.
//
//   const auto l = ast::LeeDatosAsientoStock(sqlMotivo, QStringLiteral("RM"), suc, nro, letra, true);
//   if (!l) ...                                 // the read failed: each step reads on its own
//   if (l->hayMotivo) cuenta = l->cuenta;       // ... l->existe / ReferenciaAsiento(l->mes, l->numero)
//   const QString reg = ast::ObtieneTipoRegCont(QStringLiteral("RM"), gDB_Dll(), &l->tipoReg);
//
// Nothing is shown when the read fails (it runs under the statement's own savepoint inside a
// transaction, so the transaction goes on): the caller then runs each part's own read, with its own
// error handling.

#include "db/db_dll.h"
#include "document/ast_registracion.h"

#include <optional>
#include <QString>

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
};

// sqlMotivo: the motive's query, giving the columns CUENTA and Descripcion. The stored lines are
// those of (TC, Sucursal, Numero, Letra) in MV_ASIENTOS, read "with(nolock)" as
// ExisteAsientoComprobante does; conExistencia false leaves them out. nullopt when the read failed.
std::optional<LecturaAsientoStock> LeeDatosAsientoStock(const QString &sqlMotivo, const QString &TC,
                                                        const QString &Sucursal, const QString &Numero,
                                                        const QString &Letra, bool conExistencia,
                                                        DB_Dll &db = gDB_Dll());

// The reference of an entry: its month in two digits, " - " and its number in six ("03 - 000125");
// a null gives an empty part, a text that is not a whole number stays as it is.
QString ReferenciaAsiento(const Valor &Mes, const Valor &Numero);

} // namespace ast
