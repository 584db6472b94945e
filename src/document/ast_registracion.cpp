// Module ast: register types of accounting document types and the next free entry number.

#include "document/ast_registracion.h"
#include "document/ast_interno.h"
#include "document/clscmncptes_interno.h"

#include "platform/tozijix2.h"
#include "util/soporte.h"

#include <cmath>

using ClsCmnCptesInterno::literal;

namespace {

// The general pool's second code: CHR(255) followed by "RS".
QString codigoRS()
{
    return QString(QChar(u'\u00FF')) + QStringLiteral("RS");
}

QString condicionRegistro(const QString &tipoReg)
{
    if (tipoReg.isEmpty())
        return QStringLiteral(" AND (TIPO_REG = ") + literal(codigoRS()) +
               QStringLiteral(" OR TIPO_REG = '') AND PERIODO = ");
    return QStringLiteral(" AND TIPO_REG = ") + literal(tipoReg) + QStringLiteral(" AND PERIODO = ");
}

QString periodoNumerico(const QString &periodo)
{
    const double p = ToziJix2::TextoANumero(periodo);
    return std::isfinite(p) ? QString::number(std::int64_t(p)) : QStringLiteral("0");
}

} // namespace

namespace ast {

QString ClaveNumeroAsiento(int Mes, const QString &Periodo, const QString &TipoReg)
{
    return QStringLiteral("NumeroAsiento|%1|%2|%3").arg(Mes).arg(periodoNumerico(Periodo), TipoReg.trimmed());
}

QString ObtieneTipoRegCont(const QString &TC, DB_Dll &db)
{
    ModGlobal::TrampaErrores t = AstInterno::trampa(QStringLiteral("ObtieneTipoRegCont$"), db);
    QString resultado;
    QString subdiario;
    bool hay = false;
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT Subdiario FROM MA_SUBDIARIOSCOMPROBANTES  with(nolock)  WHERE TC = ") +
            literal(ToziJix2::CodigoTipoComprobante(TC.trimmed()));
        db.AbrirRecordset(sql, rs);
        hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
        if (hay) {
            const Valor v = rs.Fields(QStringLiteral("Subdiario")).Value();
            db.CierraRecordset(rs);
            if (v.esNull())
                throw ErrorVB(94, QStringLiteral("Uso no válido de Null"));
            subdiario = v.textoNoNulo();
        } else {
            db.CierraRecordset(rs);
            resultado = QStringLiteral("    ");
        }
    });
    if (!hay)
        return resultado;
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT CODIGO FROM MA_SUBDIARIOS  with(nolock)  WHERE CODIGO = ") +
                      literal(subdiario);
        db.AbrirRecordset(sql, rs);
        const bool existe = rs.State() == ADODB::adStateOpen && !rs.Eof();
        db.CierraRecordset(rs);
        resultado = existe ? subdiario : QStringLiteral("    ");
    });
    return resultado;
}

std::int32_t ValidaTCRegistraciones(int Mes, const QString &Periodo, const QString &TipoReg, DB_Dll &db)
{
    ModGlobal::TrampaErrores t = AstInterno::trampa(QStringLiteral("ValidaTCRegistraciones"), db);
    const QString mes = QString::number(Mes);
    const QString periodo = periodoNumerico(Periodo);
    const QString reg = TipoReg.trimmed();
    const QString condicion = mes + condicionRegistro(reg) + periodo;
    std::int32_t candidato = 0;
    const auto maximo = [&](const QString &tabla) -> std::optional<std::int32_t> {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM ") + tabla +
                      QStringLiteral(" WITH(NOLOCK) WHERE MES_OPERATIVO = ") + condicion;
        db.AbrirRecordset(sql, rs);
        std::optional<std::int32_t> m;
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const Valor v = rs.Fields(QStringLiteral("NRO_ASIENTO")).Value();
            if (!v.esNull() && !v.esEmpty())
                m = std::int32_t(ToziJix2::TextoANumero(v.textoNoNulo()));
        }
        db.CierraRecordset(rs);
        return m;
    };
    t.paso([&] {
        ADODB::Connection &cn = db.gCnn();
        if (cn.State() == ADODB::adStateOpen && cn.nivelTransaccion() > 0)
            cn.bloquearClave(ClaveNumeroAsiento(Mes, Periodo, reg));
    });
    if (t.abandonada())
        return 0;
    t.paso([&] {
        const auto m = maximo(QStringLiteral("MV_ASIENTOS"));
        candidato = m ? *m + 1 : 1;
    });
    if (t.abandonada())
        return 0;
    bool tomado = false;
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT [NUMERO ASIENTO] AS [NRO_ASIENTO] FROM MV_ASIENTOSCCOSTO "
                                     "WITH(NOLOCK) WHERE MES_OPERATIVO = ") +
                      condicion + QStringLiteral(" AND [NUMERO ASIENTO] = ") + QString::number(candidato);
        db.AbrirRecordset(sql, rs);
        tomado = rs.State() == ADODB::adStateOpen && !rs.Eof() &&
                 !rs.Fields(QStringLiteral("NRO_ASIENTO")).Value().esNull();
        db.CierraRecordset(rs);
    });
    if (t.abandonada())
        return 0;
    if (tomado)
        t.paso([&] {
            if (const auto m = maximo(QStringLiteral("MV_ASIENTOSCCOSTO")))
                candidato = *m + 1;
        });
    return t.abandonada() ? 0 : candidato;
}

} // namespace ast
