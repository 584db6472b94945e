/*
 * Looks up mail recipients as contacts and records those the operator typed. Reading goes through
 * the view vt_e_mail, while ids and writes use MA_CONTACTOS, with MA_CONTACTOS_CUENTAS linking a
 * contact to an account. GrabarContacto first finds whether the address is known, then inserts or
 * updates the contact, and last writes the link, which needs the contact's id and so must follow.
 * Its steps share one error trap, and a failed step keeps the later writes from running.
 */
#include "messaging/mail/contactos.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "platform/tozijix2.h"
#include "util/errores.h"
#include "util/scripts.h"

namespace Mensajeria {

namespace {

QString texto(ADODB::Recordset &rs, const char *columna)
{
    return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(columna)).Value()).textoNoNulo();
}

bool conocida(const QString &para, const QString &direccion)
{
    // Either text is enough: the To box may hold something other than the contact's own address.
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("SELECT email FROM vt_e_mail WHERE email = ? OR email = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(para.trimmed()), Valor(direccion)});
    return !rs.Eof();
}

void correr(const ADODB::Guion &g)
{
    bool huboError = false;
    std::int32_t nativo = 0;
    QString ejecutado, error;
    ModGlobal::GActualizarDatoScript(g, huboError, nativo, false, false, ejecutado, error, true);
}

} // namespace

std::optional<Contacto> ContactoDeDireccion(const QString &direccion)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral(
        "SELECT Contacto AS Nombre_y_Apellido, Cargo, Telefono, email FROM vt_e_mail WHERE email = ?");
    // The query sets no order, so when several rows share the address the database decides which
    // comes first.
    db.AbrirRecordsetConParametros(sql, rs, {Valor(direccion.trimmed())});
    if (rs.Eof())
        return std::nullopt;
    return Contacto{texto(rs, "Nombre_y_Apellido"), texto(rs, "Cargo"), texto(rs, "Telefono")};
}

void GrabarContacto(const DatosContacto &d)
{
    if (d.Para.trimmed().compare(SeleccionMultiple, Qt::CaseInsensitive) == 0)
        return;
    QString direccion = d.EMail.trimmed();
    if (direccion.isEmpty())
        direccion = d.Para.trimmed();
    if (direccion.isEmpty())
        return;
    ModGlobal::Trampa t(QStringLiteral("GrabarContacto"));
    bool conocido = false;
    std::int32_t id = 0;
    // A failed lookup ends the routine, since taking it for "unknown" could insert a contact that
    // already exists.
    if (!t.paso([&] { conocido = conocida(d.Para, direccion); }))
        return;
    if (conocido) {
        t.paso([&] { id = ObtenerIdContacto(d.Para, direccion); });
        // A known contact without a NombreCuenta ends here, before both the update and the account
        // link.
        if (d.NombreCuenta.isEmpty())
            return;
    }
    t.paso([&] {
        FilaSql f;
        // The typed name wins: with nombre "Ventas" and NombreCuenta "Cuenta C001", "Ventas" is
        // stored; with nombre empty, "Cuenta C001".
        f.valor("Nombre_y_Apellido", Valor(d.nombre.isEmpty() ? d.NombreCuenta : d.nombre));
        f.valor("Cargo", Valor(d.cargo));
        f.valor("CELULAR", Valor(d.celular));
        f.valor("email", Valor(direccion));
        correr(conocido ? ADODB::Guion{f.actualizacion(QStringLiteral("MA_CONTACTOS"),
                                                       QStringLiteral("idcontacto = ?"), {Valor(id)})}
                        : ADODB::Guion{f.insercion(QStringLiteral("MA_CONTACTOS"))});
    });
    const QString cuenta = d.Cuenta.trimmed();
    // The link is skipped when an earlier step failed, as the contact may not have been written.
    if (cuenta.isEmpty() || !t.ok())
        return;
    t.paso([&] {
        // Looked up again because a contact just inserted has an id this routine has not seen yet.
        // With 0 there is no contact to link.
        const std::int32_t contacto = ObtenerIdContacto(d.Para, direccion);
        if (contacto == 0)
            return;
        DB_Dll &db = gDB_Dll();
        // The inner block ends the recordset's life before the write to the same table begins.
        bool hay = false;
        {
            ADODB::Recordset rs;
            CierreRecordset cierre(rs, db);
            QString sql = QStringLiteral(
                "SELECT IDCONTACTO FROM MA_CONTACTOS_CUENTAS WHERE IDCONTACTO = ? AND CUENTA = ?");
            db.AbrirRecordsetConParametros(sql, rs, {Valor(contacto), Valor(cuenta)});
            hay = !rs.Eof();
        }
        // An existing pair is updated with its own values, so repeating the call adds no second
        // link.
        FilaSql f;
        f.valor("IDCONTACTO", Valor(contacto));
        f.valor("CUENTA", Valor(cuenta));
        correr(hay ? ADODB::Guion{f.actualizacion(QStringLiteral("MA_CONTACTOS_CUENTAS"),
                                                  QStringLiteral("IDCONTACTO = ? AND CUENTA = ?"),
                                                  {Valor(contacto), Valor(cuenta)})}
                   : ADODB::Guion{f.insercion(QStringLiteral("MA_CONTACTOS_CUENTAS"))});
    });
}

std::int32_t ObtenerIdContacto(const QString &Para, const QString &EMail)
{
    // Without this test two blank texts would match any contact stored with an empty address and
    // return its id.
    if (Para.trimmed().isEmpty() && EMail.trimmed().isEmpty())
        return 0;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("SELECT IdContacto FROM MA_CONTACTOS WHERE email = ? OR email = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(Para.trimmed()), Valor(EMail.trimmed())});
    if (rs.Eof())
        return 0;
    return rs.Fields(QStringLiteral("IdContacto")).Value().CLng();
}

} // namespace Mensajeria
