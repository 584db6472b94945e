#include "viewer/visor_historial.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"

#include <algorithm>
#include <optional>

namespace Visor {

std::uint32_t ColorDePantalla(std::int64_t colorVB)
{
    const auto c = std::uint32_t(colorVB);
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

ADODB::Sentencia SentenciaHistorial(const QString &IdComprobante, const QString &TC)
{
    return {QStringLiteral(
                "SELECT a.nromov,a.IdEstado,b.Descripcion,a.FechaHora, Observaciones,color,Usuario "
                "FROM V_MV_STATUS a LEFT JOIN V_TA_STATUS b on a.IdEstado=b.CodigoEstado WHERE a.TC = ? "
                "AND a.IDCOMPROBANTE = ? ORDER BY a.FechaHora"),
            {Valor(TC), Valor(IdComprobante)}};
}

std::vector<FilaHistorial> LeerHistorial(const QString &IdComprobante, const QString &TC)
{
    struct Leida {
        FilaHistorial fila;
        std::optional<QDateTime> cuando;
    };
    std::vector<Leida> leidas;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    const ADODB::Sentencia s = SentenciaHistorial(IdComprobante, TC);
    QString sql = s.texto;
    db.AbrirRecordsetConParametros(sql, rs, s.valores);
    if (rs.State() == ADODB::adStateOpen) {
        auto texto = [&rs](const char *campo) {
            return rs.Fields(QLatin1String(campo)).Value().textoNoNulo();
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            Leida l;
            l.fila.fecha = texto("FechaHora");
            l.fila.estado = texto("IdEstado") + QStringLiteral("   -   ") + texto("Descripcion");
            l.fila.detalle = texto("Observaciones");
            l.fila.usuario = texto("Usuario");
            const QString color = texto("color").trimmed();
            if (!color.isEmpty())
                l.fila.color = ColorDePantalla(ToziJix2::TextoAEntero(color));
            l.cuando = Regional::leerFecha(l.fila.fecha.trimmed());
            leidas.push_back(std::move(l));
        }
    }
    db.CierraRecordset(rs);
    // The stored date is a text written day first: its text order is not its time order.
    std::stable_sort(leidas.begin(), leidas.end(), [](const Leida &a, const Leida &b) {
        if (!a.cuando || !b.cuando)
            return !a.cuando && b.cuando;
        return *a.cuando < *b.cuando;
    });
    std::vector<FilaHistorial> r;
    r.reserve(leidas.size());
    for (Leida &l : leidas)
        r.push_back(std::move(l.fila));
    return r;
}

} // namespace Visor
