// The users of the change-of-user form and the check of the password.

#include "startup/cambio_usuario.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"

namespace CambioUsuario {

namespace {

// Turns a column of the current row into plain text, with a Null passed through ValorNoNulo first.
// It needs an open recordset standing on a row, so both callers test State and Eof before using
// it.
QString texto(ADODB::Recordset &rs, const QString &columna)
{
    return ToziJix2::ValorNoNulo(rs.Fields(columna).Value()).textoNoNulo();
}

} // namespace

// State is tested before Eof on every turn, so a recordset that is not open gives an empty list.
QStringList usuarios()
{
    DB_Dll &db = gDB_Dll();
    QString sql =
        QStringLiteral("SELECT * FROM TA_USUARIOS WHERE SISTEMA = 'HB316LK' AND ESGRUPO = 0 ORDER BY NOMBRE");
    ADODB::Recordset rs;
    db.AbrirRecordset(sql, rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1, true);
    QStringList nombres;
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext())
        nombres << texto(rs, QStringLiteral("NOMBRE"));
    db.CierraRecordset(rs);
    return nombres;
}

// A name with a NUL skips the query, leaves the recordset closed and so takes the same no-row path
// as an unknown name. Only the first row found is looked at.
std::optional<Aceptado> comprobar(const QString &nombre, const QString &clave)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ? AND SISTEMA = 'HB316LK'");
    ADODB::Recordset rs;
    // No user name holds a NUL (no engine keeps one in a text): such a name finds no row.
    if (!nombre.contains(QChar(u'\0')))
        db.AbrirRecordsetConParametros(sql, rs, {Valor(nombre.trimmed())});
    std::optional<Aceptado> r;
    const bool hayFila = rs.State() == ADODB::adStateOpen && !rs.Eof();
    if (!hayFila)
        Secretos::verificarClaveFicticia(clave.toUpper()); // the time of a known user's check
    if (hayFila && ModGlobal::ClaveUsuarioCoincide(texto(rs, QStringLiteral("PassWord")), clave)) {
        // Filled from the row, not from what was typed: " ana " typed finds the row of "ana", and
        // the stored spelling goes on to the run.
        Aceptado a;
        a.nombre = texto(rs, QStringLiteral("NOMBRE")).trimmed();
        a.caja = ToziJix2::CodigoFormateado(texto(rs, QStringLiteral("IdCaja")));
        a.administrador = ModGlobal::BanderaUsuario(rs.Fields(QStringLiteral("Administrador")).Value());
        r = a;
    }
    db.CierraRecordset(rs);
    return r;
}

// Checks nothing itself: call it with the result of comprobar and the password given there. The
// administrator flag is kept in two places, the global and the main database object, and both must
// change together.
void asumir(const Aceptado &usuario, const QString &clave)
{
    ModGlobal::gUsuarioLogeado = usuario.nombre;
    ModGlobal::gCaja = usuario.caja;
    ModGlobal::gClaveUsuario = clave;
    ModGlobal::gUsuarioAdministrador = usuario.administrador;
    gDB_Dll().gEsAdmin = usuario.administrador;
}

} // namespace CambioUsuario
