#pragma once
// A document saved as the save transaction saves it, for the tests of the numbering of several
// workstations: in one transaction the number is taken (under the lock of the type's books), the
// header row is inserted under it and the number is recorded.
//
//   const prueba::Grabado g = prueba::grabarComprobante(gDB_Dll(), QStringLiteral("FC"),
//   QStringLiteral("A")); if (g.ok) ... g.numero.Numero ...

#include "document/numeracion/ast.h"

#include <functional>
#include <QString>

namespace prueba {

struct Grabado {
    bool ok = false;
    ast::NumeroAsignado numero;
    QString error;
};

// Saves a document of type TC with the letter; `script` records the number by the statement the
// recording returns (its values bound), otherwise at once. `trasAsignar` runs right after the number is
// taken.
inline Grabado grabarComprobante(DB_Dll &db, const QString &tc, const QString &letra, bool script = true,
                                 const std::function<void()> &trasAsignar = {})
{
    Grabado g;
    try {
        ADODB::Transaccion tx(db.gCnn());
        g.numero = ast::AsignaNumeroComprobante(tc, QString(), QString(), letra, QString(), QString(), db);
        if (!g.numero.ok) {
            tx.rollback();
            g.error = g.numero.Mensaje;
            return g;
        }
        if (trasAsignar)
            trasAsignar();
        const ast::NumeroAsignado &n = g.numero;
        db.gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES "
                           "(%1, %2, %3, %4, %5)")
                .arg(DB_Dll::SQLValue(Valor(tc)), DB_Dll::SQLValue(Valor(n.Sucursal + n.Numero + n.Letra)),
                     DB_Dll::SQLValue(Valor(n.Sucursal)), DB_Dll::SQLValue(Valor(n.Numero)),
                     DB_Dll::SQLValue(Valor(n.Letra))));
        QString l = n.Letra, sql, aviso;
        ADODB::Guion guion;
        const QString siguiente = QString::number(n.Numero.toLongLong() + 1);
        const ast::Registro r =
            script ? ast::ActualizaUltimoNumero(tc, QStringLiteral("VADOZA"), n.Sucursal, siguiente, l, guion,
                                                false, false, &aviso, db)
                   : ast::ActualizaUltimoNumero(tc, QStringLiteral("VADOZA"), n.Sucursal, siguiente, l, false,
                                                sql, false, false, &aviso, db);
        if (r == ast::Registro::Fallido) {
            tx.rollback();
            g.error = aviso;
            return g;
        }
        db.gCnn().Execute(guion);
        tx.commit();
        g.ok = true;
    } catch (const ErrorVB &e) {
        g.error = e.Description;
    }
    return g;
}

} // namespace prueba
