/*
 * Finds the accounting entries of one document for one day and prints each through a routine the
 * program installs at run time. ModGlobal::ImprimeAsientosComprobante cuts the identifier into its
 * parts, queries the entries, gathers them in a list and then calls ast::ImprimeAsiento once per
 * entry. That function only forwards to the routine held in g_imprimeAsiento, which
 * fijarImprimeAsiento must have set beforehand; without one, the missing hook is reported for each
 * entry.
 */
#include "output/reports/asientos_comprobante.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/servicios.h"
#include "platform/tozijix2.h"

namespace ast {

namespace {

KD_GLOBAL(RutinaImprimeAsiento, g_imprimeAsiento);
constexpr const char *GanchoImprimeAsiento = "ast::ImprimeAsiento";
KD_GANCHO(GanchoImprimeAsiento, [] { return bool(g_imprimeAsiento); });

} // namespace

RutinaImprimeAsiento fijarImprimeAsiento(RutinaImprimeAsiento rutina)
{
    // The old routine is moved out before the new one takes its place, so a caller can keep it and
    // install it again later.
    RutinaImprimeAsiento anterior = std::move(g_imprimeAsiento);
    g_imprimeAsiento = std::move(rutina);
    return anterior;
}

void ImprimeAsiento(const QString &TC, const QString &Sucursal, const QString &Numero, const QString &Letra,
                    const QString &Mes, const QString &NumeroAsiento, const Valor &Periodo, bool CentroCosto,
                    bool Pantalla, bool Mm80)
{
    if (g_imprimeAsiento)
        g_imprimeAsiento(TC, Sucursal, Numero, Letra, Mes, NumeroAsiento, Periodo, CentroCosto, Pantalla,
                         Mm80);
    else
        EstadoGlobal::faltaGancho(GanchoImprimeAsiento);
}

} // namespace ast

namespace ModGlobal {

void ImprimeAsientosComprobante(const QString &TC, const QString &IdComprobante, const QString &Fecha,
                                bool CentroCosto)
{
    // The parts are cut by position: "000100000123A" gives "0001", "00000123" and "A". A shorter
    // identifier gives shorter or empty parts, not an error.
    const QString sucursal = IdComprobante.mid(0, 4);
    const QString numero = IdComprobante.mid(4, 8);
    const QString letra = IdComprobante.mid(12, 1);
    const std::optional<QDateTime> fecha = Regional::leerFecha(Fecha.trimmed());
    if (!fecha)
        throw ErrorVB(ErroresVB::TypeMismatch, QStringLiteral("No coinciden los tipos"));
    // Only the day counts. The query takes a half-open range, so 15/03/2024 matches from 15/03 at
    // 00:00 up to, but not including, 16/03, whatever time the row holds.
    const QDate dia = fecha->date();
    // The entries of the document on that day, one row each.
    QString sql = QStringLiteral(
        "SELECT TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO FROM @ADMIN_MV_ASIENTOS "
        "with(nolock) WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ? AND FECHA >= ? AND FECHA < "
        "? "
        "GROUP BY TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO "
        "ORDER BY PERIODO, MES_OPERATIVO, [NUMERO ASIENTO]");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(
        sql, rs,
        {Valor(TC), Valor(sucursal), Valor(numero), Valor(letra), Valor(dia), Valor(dia.addDays(1))});
    struct Asiento {
        QString mes, numero;
        Valor periodo;
    };
    // The rows are copied out first so that the recordset is closed before any printing starts.
    QList<Asiento> asientos;
    while (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        const Valor periodo = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("PERIODO")).Value());
        asientos.append(
            {ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("MES_OPERATIVO")).Value()).textoNoNulo(),
             ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("NUMERO ASIENTO")).Value()).textoNoNulo(),
             Valor(periodo.textoNoNulo())});
        rs.MoveNext();
    }
    gDB_Dll().CierraRecordset(rs);
    for (const Asiento &a : asientos)
        ast::ImprimeAsiento(TC, sucursal, numero, letra, a.mes, a.numero, a.periodo, CentroCosto, true,
                            false);
}

} // namespace ModGlobal
