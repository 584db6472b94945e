// The status box of a document.
#include "sales/arranque/estados_combo.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/trampa.h"

#include <utility>

namespace ABM_Varios {

void CargaComboEstados(QStringList &lista, QString &Estado, bool SinTipoA, const Ventas::LectorAjuste &cfg)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CargaComboEstados"));
    t.paso([&] {
        if (!Estado.trimmed().isEmpty() || !cfg)
            return;
        const QString defecto = cfg(QStringLiteral("CodigoEstadoDefault")).trimmed();
        if (defecto.isEmpty())
            return;
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT Descripcion FROM V_TA_STATUS WHERE TRIM(CodigoEstado) = ?"),
                gDB_Dll().gCnn(), {Valor(defecto)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        Estado = rs.Eof() ? QString() : rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
        rs.Close();
    });
    t.paso([&] { lista.clear(); });
    t.paso([&] {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM V_TA_STATUS ORDER BY DESCRIPCION"), gDB_Dll().gCnn(),
                ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        while (!rs.Eof()) {
            const QString tipo = rs.Fields(QStringLiteral("Tipo")).Value().textoNoNulo();
            const QString descripcion = rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
            if (Estado.isEmpty() && tipo.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
                Estado = descripcion;
            if (!(SinTipoA && tipo.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0))
                lista << descripcion.trimmed();
            rs.MoveNext();
        }
        rs.Close();
    });
}

std::optional<std::int64_t> ColorEstado(const QString &descripcion)
{
    if (descripcion.trimmed().isEmpty())
        return std::nullopt;
    std::optional<std::int64_t> r;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("PintaColorEstado"));
    t.paso([&] {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT Color FROM V_TA_STATUS WHERE Descripcion = ?"), gDB_Dll().gCnn(),
                {Valor(descripcion)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        if (!rs.Eof()) {
            const QString texto = rs.Fields(QStringLiteral("Color")).Value().textoNoNulo().trimmed();
            bool ok = false;
            const qlonglong c = texto.toLongLong(&ok);
            if (ok)
                r = c;
        }
        rs.Close();
    });
    return r;
}

QString UltimoEstado(const QString &TC, const QString &IdComprobante, const QString &IdTarea, int Secuencia)
{
    // An empty task stays an empty text (a movement of the whole document), not a null.
    const Valor tarea(IdTarea.isNull() ? QStringLiteral("") : IdTarea);
    const QList<Valor> documento{Valor(TC), Valor(IdComprobante)};
    const std::pair<const char *, QList<Valor>> busquedas[] = {
        {" AND IDTAREA = ? AND SECUENCIA = ?", {tarea, Valor(std::int64_t(Secuencia))}},
        {" AND IDTAREA = ?", {tarea}},
        {"", {}},
    };
    for (const auto &[filtro, valores] : busquedas) {
        QString sql =
            QStringLiteral("SELECT IDESTADO AS ESTADO FROM V_MV_STATUS WHERE TC = ? AND IDCOMPROBANTE = ?") +
            QLatin1String(filtro) + QStringLiteral(" ORDER BY NROMOV DESC");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, documento + valores);
        const bool hay = !rs.Eof();
        const QString r = hay ? rs.Fields(QStringLiteral("ESTADO")).Value().textoNoNulo() : QString();
        gDB_Dll().CierraRecordset(rs);
        if (hay)
            return r;
    }
    return QString();
}

} // namespace ABM_Varios
