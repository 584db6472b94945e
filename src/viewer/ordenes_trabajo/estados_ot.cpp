/*
 * Reads and edits a document's status rows in V_MV_STATUS. The listing joins them to the
 * V_TA_STATUS catalogue and sorts them in memory. A change or a deletion first passes its checks
 * and the operator's Yes, then goes through escribir, which runs the statement in a transaction of
 * its own and records the action once it is committed. Nothing is cached between calls, so a
 * caller holding a list must read it again after a successful write.
 */
#include "viewer/ordenes_trabajo/estados_ot.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/acciones.h"

#include <algorithm>

namespace Visor {

namespace {

const QString TituloAviso = QStringLiteral("Aviso");

void aviso(const char *texto)
{
    Dialogos::MsgBox(QString::fromUtf8(texto), vbInformation, TituloAviso);
}

bool confirmar(const QString &texto)
{
    return Dialogos::MsgBox(texto, vbYesNo + vbQuestion, TituloAviso) == vbYes;
}

// Ends both confirmation questions: TC "OT" and identifier "123" give " del comprobante OT -
// 123?". The leading space matters, because the text is appended straight after the status
// description.
QString clave(const QString &TC, const QString &IdComprobante)
{
    return QStringLiteral(" del comprobante ") + TC + QStringLiteral(" - ") + IdComprobante + u'?';
}

// Runs one statement on the movement with its action row; the database's description to the operator
// (title "Error") when it fails.
bool escribir(const QString &sql, QList<Valor> valores, const QString &TC, const QString &IdComprobante,
              const MovimientoEstado &m, bool modificacion, const QString &detalle)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // The key values go after the caller's own, in the order of the placeholders: an update brings
    // three SET values and gets these four behind them, seven in all, while a deletion has just
    // these four. A new SET column needs its value in the caller's list at the same position.
    valores << Valor(m.nromov.trimmed().toLongLong()) << Valor(m.unegocio) << Valor(TC)
            << Valor(IdComprobante);
    try {
        ADODB::Transaccion tx(cn);
        cn.Execute(sql +
                       QStringLiteral(" WHERE NROMOV = ? AND UNEGOCIO = ? AND TC = ? AND IDCOMPROBANTE = ?"),
                   valores);
        tx.commit();
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbInformation, QStringLiteral("Error"));
        return false;
    }
    // Reached only after the commit, so a statement that failed with an ErrorVB leaves no action
    // row.
    ModGlobal::RegistraAccionComprobante(TC, IdComprobante, QStringLiteral("0"), false, modificacion, false,
                                         detalle, QString());
    return true;
}

} // namespace

std::vector<MovimientoEstado> MovimientosDocumento(const QString &TC, const QString &IdComprobante)
{
    struct Leido {
        MovimientoEstado m;
        std::optional<QDateTime> cuando;
    };
    std::vector<Leido> leidos;
    ADODB::Recordset rs;
    // The LEFT JOIN keeps movements whose code is missing from the catalogue; an inner join would
    // hide them from the operator who has to correct them.
    rs.Open(QStringLiteral(
                "SELECT a.NROMOV, a.UNEGOCIO, a.IdEstado, b.Descripcion, a.FechaHora FROM V_MV_STATUS a "
                "LEFT JOIN V_TA_STATUS b ON a.IdEstado = b.CodigoEstado WHERE a.TC = ? AND "
                "a.IDCOMPROBANTE = ? ORDER BY a.FechaHora"),
            gDB_Dll().gCnn(), QList<Valor>{Valor(TC), Valor(IdComprobante)}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    const auto texto = [&rs](const char *c) { return rs.Fields(QLatin1String(c)).Value().textoNoNulo(); };
    for (; !rs.Eof(); rs.MoveNext()) {
        Leido l;
        l.m = {texto("NROMOV"), texto("UNEGOCIO"), texto("IdEstado").trimmed(), texto("Descripcion"),
               texto("FechaHora")};
        // The parsed date serves the ordering only; the movement keeps the text as it was stored.
        l.cuando = Regional::leerFecha(l.m.fecha.trimmed());
        leidos.push_back(std::move(l));
    }
    // The stored date is a text written day first: its text order is not its time order.
    std::stable_sort(leidos.begin(), leidos.end(), [](const Leido &a, const Leido &b) {
        // Unreadable dates go first and count as equal among themselves, which keeps the
        // comparison a valid ordering; the stable sort leaves equal entries in the query's order.
        // As text "01/02" comes before "02/01", yet 1 February follows 2 January.
        if (!a.cuando || !b.cuando)
            return !a.cuando && b.cuando;
        return *a.cuando < *b.cuando;
    });
    std::vector<MovimientoEstado> r;
    for (Leido &l : leidos)
        r.push_back(std::move(l.m));
    return r;
}

std::optional<QString> DescripcionEstado(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return std::nullopt;
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT Descripcion FROM V_TA_STATUS WHERE LTRIM(RTRIM(CODIGOESTADO)) = ?"),
            gDB_Dll().gCnn(), QList<Valor>{Valor(c)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    if (rs.Eof())
        return std::nullopt;
    return rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
}

bool GuardarMovimiento(const QString &TC, const QString &IdComprobante, const MovimientoEstado &m,
                       const QString &codigo, const QString &fecha, const QString &descripcionMostrada)
{
    if (m.nromov.trimmed().isEmpty()) {
        aviso(MensajeSinMovimiento);
        return false;
    }
    // Looked up before the question is asked, because the description found here, not the one
    // shown to the operator, is what goes into Observaciones.
    const std::optional<QString> descripcion = DescripcionEstado(codigo);
    if (!descripcion) {
        aviso(MensajeEstadoNoValido);
        return false;
    }
    const std::optional<QDateTime> cuando = Regional::leerFecha(fecha.trimmed());
    if (fecha.trimmed().isEmpty() || !cuando || !cuando->isValid()) {
        aviso(MensajeFechaNoValida);
        return false;
    }
    if (!confirmar(QStringLiteral("¿Está seguro que desea actualizar el estado ") + descripcionMostrada +
                   clave(TC, IdComprobante)))
        return false;
    const QString codigoFijo = ToziJix2::CodigoFormateado(codigo.trimmed());
    // Rewritten from the parsed value, so whatever accepted form the operator typed is stored in
    // one fixed day-first, 24-hour layout.
    const QString texto = cuando->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return escribir(
        QStringLiteral("UPDATE V_MV_STATUS SET IdEstado = ?, Observaciones = ?, FechaHora = ?"),
        {Valor(codigoFijo), Valor(*descripcion), Valor(texto)}, TC, IdComprobante, m, true,
        QStringLiteral("Estado %1 modificado: %2 %3").arg(m.nromov.trimmed(), codigo.trimmed(), texto));
}

bool EliminarMovimiento(const QString &TC, const QString &IdComprobante, const MovimientoEstado &m,
                        const QString &descripcionMostrada)
{
    if (m.nromov.trimmed().isEmpty()) {
        aviso(MensajeSinMovimiento);
        return false;
    }
    if (!confirmar(QStringLiteral("¿Está seguro que desea eliminar el estado ") + descripcionMostrada +
                   clave(TC, IdComprobante) + QStringLiteral("\r\nNo se podrá recuperar.")))
        return false;
    // The row is gone afterwards, so the action's detail carries the code and date of the movement
    // as it was listed.
    return escribir(QStringLiteral("DELETE FROM V_MV_STATUS"), {}, TC, IdComprobante, m, false,
                    QStringLiteral("Estado %1 eliminado: %2 %3").arg(m.nromov.trimmed(), m.codigo, m.fecha));
}

} // namespace Visor
