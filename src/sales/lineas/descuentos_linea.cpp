/*
 * Recalls the discount a customer had on an article, writes it into the current grid row and
 * settles the discount limits kept in ModGlobal. The recall returns 0 for nothing found and the
 * writer ignores 0, so one result can be passed straight to the other. The limits depend on call
 * order: gDtoMaximoCondicion and gMaxDto must hold their values before the seller's row is
 * applied.
 */
#include "sales/lineas/descuentos_linea.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"

namespace Ventas {

double validaDescuentoArticulo(DB_Dll &db, const QString &cuenta, const QString &idArt)
{
    // The test on I.PORCDTO also drops documents without a matching line, since Null <> 0 is not
    // true in SQL.
    QString sql = QStringLiteral(
        "SELECT TOP 1 C.TC, C.IDCOMPROBANTE, C.FECHA, I.IDARTICULO, I.PorcDto, C.Cuenta "
        "FROM V_MV_Cpte C LEFT JOIN V_MV_CpteInsumos I ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE "
        "AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO "
        "WHERE C.CUENTA = ? AND I.IDARTICULO = ? AND I.PORCDTO <> 0 ORDER BY C.FECHA, I.id DESC");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(
        sql, rs,
        {Valor(cuenta.trimmed()), Valor(ToziJix2::FormateaCodigo(idArt, ToziJix2::AnchoCodigoArticulo))});
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return 0;
    return ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("PorcDto")).Value()).CDbl();
}

void establecerDescuento(GrillaFlex &g, bool mDescuentoPorArticulos, double D)
{
    if (!mDescuentoPorArticulos || D == 0)
        return;
    g.setTextMatrix(g.Row(), ColArticulo::PorcDto, Valor(D).texto());
}

void validaDescVendedor(ADODB::Recordset &RsTmp, bool revalidando, const QString &FNTC,
                        const LectorAjuste &cfg)
{
    using ModGlobal::gDtoMaximoCondicion;
    using ModGlobal::gDtoMaximoVendedor;
    using ModGlobal::gMaxDto;
    using ModGlobal::gMaxDtoProforma;
    const auto ajuste = [&](const char *clave) {
        return ToziJix2::TextoAMoneda(cfg(QString::fromLatin1(clave)).trimmed());
    };
    const Moneda cero;
    const Valor dto = RsTmp.Fields(QStringLiteral("dto_maximo")).Value();
    if (!dto.esNull()) {
        gDtoMaximoVendedor = dto.CCur();
        // With a condition limit of 10, a seller's 5 brings both limits to 5, while a seller's 15
        // changes neither. With a condition limit of 0 this test fails whatever the seller's limit
        // is.
        if (gDtoMaximoVendedor > cero && gDtoMaximoVendedor < gDtoMaximoCondicion) {
            gMaxDto = gDtoMaximoVendedor;
            gMaxDtoProforma = dto.CCur();
        }
        if (gDtoMaximoCondicion == cero && gDtoMaximoVendedor == cero)
            gMaxDto = ajuste("MaxDto");
    }
    if (!revalidando)
        return;
    const Moneda maxDto = ajuste("MaxDto");
    // A setting of 0 caps nothing: 20 against 15 becomes 15, but 20 against 0 stays 20.
    if (gMaxDto > maxDto && maxDto > cero)
        gMaxDto = maxDto;
    if (FNTC.compare(QStringLiteral("FP"), Qt::CaseInsensitive) == 0) {
        const Moneda maxProforma = ajuste("MaxDtoProforma");
        if (gMaxDtoProforma > maxProforma && maxProforma > cero)
            gMaxDtoProforma = maxProforma;
    }
}

} // namespace Ventas
