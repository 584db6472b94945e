// The status box of a document.
#include "sales/arranque/estados_combo.h"

#include "db/db_dll.h"
#include "platform/ado.h"
#include "platform/trampa.h"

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
    QString sql = QStringLiteral("SELECT IDESTADO FROM V_MV_STATUS WHERE TC = ? AND IDCOMPROBANTE = ?");
    QList<Valor> valores{Valor(TC), Valor(IdComprobante)};
    if (!IdTarea.isEmpty()) {
        sql += QStringLiteral(" AND IDTAREA = ?");
        valores << Valor(IdTarea);
    }
    if (Secuencia != 0) {
        sql += QStringLiteral(" AND SECUENCIA = ?");
        valores << Valor(std::int64_t(Secuencia));
    }
    sql += QStringLiteral(" ORDER BY NROMOV DESC");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    const QString r = rs.Eof() ? QString() : rs.Fields(QStringLiteral("IDESTADO")).Value().textoNoNulo();
    gDB_Dll().CierraRecordset(rs);
    return r;
}

} // namespace ABM_Varios
