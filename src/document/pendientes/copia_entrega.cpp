// CopiaEntrega: the stock rows of a picked document as article lines.
#include "document/pendientes/copia_entrega.h"

#include "db/db_dll.h"
#include "document/cargador/clscmncptes_carga.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <cmath>
#include <memory>

using ClsCmnCptesInterno::importeCampo;
using ClsCmnCptesInterno::textoCampo;

namespace CopiaEntrega {

namespace {

// No row for the type and letter in TA_CONFIG_IMP_CPTE.
constexpr long SinConfiguracionEntrega = 9999;

// Reads CantLineas for a document type and letter. Rows come in ID order and just the first is
// used, so the lowest ID decides when several match. With no matching row the result stays 9999,
// which still acts as a cap.
long limiteLineasEntrega(const QString &tc, const QString &letra)
{
    ADODB::Recordset rs;
    QString sql =
        QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC = ? AND LETRA = ? ORDER BY ID");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(tc), Valor(letra)});
    long limite = SinConfiguracionEntrega;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        limite = std::lround(importeCampo(rs, QStringLiteral("CantLineas")).aDouble());
    gDB_Dll().CierraRecordset(rs);
    return limite;
}

// Fills one grid row from the current stock row without moving the recordset or adding rows; the
// caller does both.
void lineaEntrega(GrillaFlex &g, int fila, ADODB::Recordset &rs)
{
    // Trims codes and descriptions; the bultos, kg and m3 texts go through the other lambda as
    // they are read.
    const auto recortado = [&rs](const char *campo) {
        return textoCampo(rs, QString::fromLatin1(campo)).trimmed();
    };
    const auto tal = [&rs](const char *campo) { return textoCampo(rs, QString::fromLatin1(campo)); };
    g.setTextMatrix(fila, ColArticulo::Codigo, recortado("IdArticulo"));
    g.setTextMatrix(fila, ColArticulo::Descripcion, recortado("Descripcion"));
    g.setTextMatrix(fila, ColArticulo::Unidad, recortado("IdUnidad"));
    g.setTextMatrix(fila, ColArticulo::UnidadCargada, recortado("IdUnidad"));
    g.setTextMatrix(fila, ColArticulo::SecuenciaOrigen, recortado("secuencia"));
    // The sign of the stock movement is dropped: a stored -5 is written as 5.
    g.setTextMatrix(
        fila, ColArticulo::Cantidad,
        GrillaFlex::TextoNumero(std::fabs(importeCampo(rs, QStringLiteral("Cantidad")).aDouble())));
    g.setTextMatrix(fila, ColArticulo::Bultos, tal("Cant_BL"));
    g.setTextMatrix(fila, ColArticulo::CantidadKg, tal("CANT_KG"));
    g.setTextMatrix(fila, ColArticulo::CantidadM3, tal("CANT_M3"));
}

} // namespace

void AsignarDatosComprobantePendientesENtrega(ClsCmnCptes::ArgumentosCarga &a)
{
    ModGlobal::Trampa t(QStringLiteral("AsignarDatosComprobantePendientesENtrega"));
    DB_Dll &db = gDB_Dll();
    long limite = SinConfiguracionEntrega;
    // The cap belongs to the destination type and letter, not to those of the picked document. If
    // the lookup fails, limite keeps its 9999.
    t.paso([&] { limite = limiteLineasEntrega(a.CpteDestino, a.LetraDestino); });

    // The picked document's key.
    const QList<Valor> clave = {Valor(ToziJix2::CodigoTipoComprobante(a.TC.trimmed())),
                                Valor(a.SucNroLetra.trimmed()), Valor(qint64(Valor::Val(a.IdComplemento)))};
    // Header and stock queries share this condition and clave, so the order of the values must
    // match the three placeholders.
    const QString condicion =
        QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IdComplemento = ? ORDER BY ID");
    // Held by shared pointer because the header may be handed to the caller at the end and must
    // then outlive this function.
    auto cabecera = std::make_shared<ADODB::Recordset>();
    ADODB::Recordset filas;
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM ") +
                      (a.Compras ? QStringLiteral("C_") : QStringLiteral("V_")) + QStringLiteral("MV_CPTE") +
                      condicion;
        db.AbrirRecordsetConParametros(sql, *cabecera, clave);
    });
    // Compras switches the header table alone; the stock rows are read from V_MV_STOCK either way.
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM V_MV_STOCK") + condicion;
        db.AbrirRecordsetConParametros(sql, filas, clave);
    });
    t.paso([&] {
        a.IdRepartoRM =
            std::int16_t(std::lround(Valor::Val(textoCampo(*cabecera, QStringLiteral("IdReparto")))));
    });

    // The lines.
    GrillaFlex *g = a.MSFlexGrid2;
    bool hayFilas = false;
    // With no stock rows the grid is left untouched and no message appears, but the header can
    // still be returned.
    t.paso([&] { hayFilas = filas.State() == ADODB::adStateOpen && !filas.Eof(); });
    if (t.ok() && hayFilas) {
        long cuenta = 0, fuera = 0;
        bool primera = true;
        while (t.ok() && !filas.Eof()) {
            ++cuenta;
            // A limit of 0 or less means no cap. Past the cap the loop keeps reading just to
            // count: with limit 3 and 5 rows, cuenta ends at 5 and fuera at 2.
            if (limite > 0 && cuenta > limite) {
                ++fuera; // counted to tell the operator
            } else {
                t.paso([&] {
                    GrillaFlex &grilla = ClsCmnCptesInterno::exigir(g);
                    // The first line takes the grid's existing last row, the empty entry row;
                    // later ones append. A grid of 4 rows receives three lines at indexes 3, 4 and
                    // 5.
                    if (!primera)
                        grilla.setRows(grilla.Rows() + 1);
                    primera = false;
                    const int fila = grilla.Rows() - 1;
                    lineaEntrega(grilla, fila, filas);
                    grilla.setRow(fila);
                });
                // This call gets the grid but no row number, so the row must be filled and made
                // current beforehand.
                t.paso([&] { Stock::CalculaCantidadesBultosM3Kg(ClsCmnCptesInterno::exigir(g)); });
            }
            // Leaving here when the advance fails keeps the same stock row from being loaded
            // again.
            if (!t.paso([&] { filas.MoveNext(); }))
                break;
        }
        // Restores one empty entry row at the end, where a following copy would start.
        if (t.ok())
            t.paso([&] { ClsCmnCptesInterno::exigir(g).setRows(g->Rows() + 1); });
        if (t.ok() && fuera > 0)
            Dialogos::MsgBox(
                QStringLiteral("Quedaron sin cargar %1 de los %2 renglones de stock del comprobante "
                               "(el sistema tiene configurado %3 por hoja)")
                    .arg(fuera)
                    .arg(cuenta)
                    .arg(limite),
                vbInformation + vbOKOnly, QStringLiteral("Aviso al operador"));
    }
    // The header is returned just to callers that passed a recordset; it stays open for them,
    // while the stock rows are closed below.
    if (t.ok() && a.LrcsCpte)
        a.LrcsCpte = cabecera;
    db.CierraRecordset(filas);
}

} // namespace CopiaEntrega
