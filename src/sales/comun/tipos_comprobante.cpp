/*
 * Builds the document type items of the sales form's combo and turns a chosen item back into a
 * base code and flags. An item is plain text that ends in its code, so the list builders and the
 * readers meet through ItemTC and CodigoDeItem. ListaTiposModo runs first,
 * AgregaTiposTicketYElectronicos then appends to the same list, and SeleccionInicialTC picks an
 * index in the result. Database and settings are reached through the functions in FuenteTipos, so
 * the list logic can run on another source. The launch flags are shared between these calls, and
 * ListaTiposModo may change them.
 */
#include "sales/comun/tipos_comprobante.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// The document types as the sales form looks them up. The table itself: a view over it would keep
// the table from being altered or dropped on PostgreSQL.
const QString TablaTiposComprobante = QStringLiteral("V_TA_CPTE");

using AyudasVentas::igual;

} // namespace

// The code should have at most four characters, as CodigoDeItem reads no more than that back; with
// a shorter one the blanks fill the gap, so "FC" is read as "  FC" and trimmed.
QString ItemTC(const QString &caption, const QString &codigo)
{
    return caption + QString(30, QLatin1Char(' ')) + codigo;
}

QString CodigoDeItem(const QString &item)
{
    return item.right(4).trimmed();
}

TipoBase TipoDeItem(const QString &item, bool mModificacionFacturas)
{
    // The comparisons below are exact, so upper case is needed: the default "eFC" matches "EFC"
    // only this way.
    const QString c = CodigoDeItem(item).toUpper();
    TipoBase t;
    static const QStringList electronicos{QStringLiteral("EFC"),  QStringLiteral("ENC"),
                                          QStringLiteral("END"),  QStringLiteral("EFCE"),
                                          QStringLiteral("ENCE"), QStringLiteral("ENDE")};
    struct Fila {
        const char *codigo;
        const char *base;
        // A pointer to member lets a row name the single flag it raises; nullptr marks a type that
        // raises none.
        bool TipoBase::*bandera;
    };
    static const Fila filas[] = {
        {"FC", "FC", nullptr},
        {"FC-C", "FC", &TipoBase::mEsFacturaContado},
        {"FC-R", "FC", &TipoBase::mEsFacturaYRemito},
        {"RM-F", "RM", &TipoBase::mEsFacturaYRemito},
        {"FC-A", "FC", &TipoBase::mEsFacturaAnticipo},
        {"NC", "NC", nullptr},
        {"NCFP", "NCFP", nullptr},
        {"ND", "ND", nullptr},
        {"RM", "RM", nullptr},
        {"RM-C", "RM", &TipoBase::mEsRemitoProformaContado},
        {"RM-T", "RM", &TipoBase::mEsRemitoTransporte},
        {"RM-O", "RM", &TipoBase::mRemitoTR},
        {"FP-C", "FP", &TipoBase::mEsRemitoProformaContado},
        {"FP", "FP", nullptr},
        {"NP", "NP", nullptr},
        {"TK", "TK", &TipoBase::mEsFacturaContado},
        {"TKFC", "TKFC", nullptr},
        {"PR", "PR", nullptr},
        {"REC", "REC", nullptr},
    };
    if (electronicos.contains(c)) {
        // Skips the leading E and takes two letters, so "ENCE" gives base "NC"; its four
        // characters also set gEsCpteMiPyme, while "ENC" with three does not.
        t.base = c.mid(1, 2);
        t.gEsCpteElectronico = true;
        t.gEsCpteMiPyme = c.size() == 4;
    } else {
        // The code goes in with its own letter case first and a matching row then replaces it:
        // "fc-c" becomes "FC" with mEsFacturaContado, while an unlisted "cb" stays "cb".
        t.base = CodigoDeItem(item);
        for (const auto &f : filas) {
            if (c == QLatin1String(f.codigo)) {
                t.base = QLatin1String(f.base);
                if (f.bandera)
                    t.*f.bandera = true;
                break;
            }
        }
        t.mSoloRemitos = t.mRemitoTR;
        t.sucursal9999 = c == QLatin1String("RM-C") || c == QLatin1String("FP-C");
    }
    // Applies after both branches, so "EFC" still gives base "FC" here, just without the
    // electronic flag.
    if (mModificacionFacturas)
        t.gEsCpteElectronico = false;
    return t;
}

int ObtieneIndexTC(const QStringList &items, const QString &codigo)
{
    // The list can hold one code twice, as with "FC" for "Factura" and "Factura por Cuenta y
    // Orden"; the lowest position wins. A result of 0 may mean a match or none, so a caller that
    // must know has to compare the code at that position.
    const QString buscado = codigo.trimmed();
    for (int i = 0; i < items.size(); ++i)
        if (CodigoDeItem(items[i]).compare(buscado, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

bool existeCpteTabla(const QString &TC)
{
    if (TC.trimmed().isEmpty())
        return false;
    return gDB_Dll().ExisteEnTabla(TablaTiposComprobante, TC.trimmed(), QStringLiteral("Codigo"), nullptr,
                                   Valor(8), QString(), true);
}

FuenteTipos FuenteTiposPrograma()
{
    // The lambdas capture nothing and reach gDB_Dll() when called, so they run no query while the
    // source is being built.
    FuenteTipos f;
    f.definido = [](const QString &tc) { return existeCpteTabla(tc); };
    f.tieneLetras = [](const QString &tc) {
        return !gDB_Dll()
                    .DatosTabla(QStringLiteral("V_TA_CPTE"), tc, QStringLiteral("LETRAS"),
                                QStringLiteral("CODIGO"), Valor(8))
                    .textoNoNulo()
                    .isEmpty();
    };
    f.tiposBase = [] {
        std::vector<std::pair<QString, QString>> filas;
        // Only rows of the sales system with D or H in debehaber are read, sorted by description;
        // ListaTiposModo keeps this order at the end of its list.
        QString sql =
            QStringLiteral("Select * from v_ta_cpte where sistema = 'ventas' and (debehaber = 'D' or "
                           "debehaber = 'H') order by descripcion");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordset(sql, rs);
        while (!rs.Eof()) {
            filas.emplace_back(
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Codigo")).Value()).texto(),
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).texto());
            rs.MoveNext();
        }
        return filas;
    };
    f.cfg = LectorCfg();
    return f;
}

QStringList ListaTiposModo(BanderasLanzamiento &b, const ContextoTipos &c, const FuenteTipos &f)
{
    // The mode flags are tested in a fixed order and the first one set decides the list, so with
    // mSoloRemitos and mSoloNotasPedido both set the result is the "Remito" row alone.
    QStringList l;
    const auto agrega = [&l](const char *caption, const char *codigo) {
        l << ItemTC(QString::fromUtf8(caption), QLatin1String(codigo));
    };
    const auto si = [&](const char *clave) { return AjusteSi(f.cfg, QLatin1String(clave)); };
    // These two call their functions directly, so tieneLetras and definido must be set in f, while
    // tiposBase may be empty.
    const auto letras = [&](const char *tc) { return f.tieneLetras(QLatin1String(tc)); };
    const auto definido = [&](const char *tc) { return f.definido(QLatin1String(tc)); };
    if (b.mSoloRemitos) {
        if (si("UsaRemitoTransporte"))
            agrega("Remito Transporte", "RM-T");
        else
            agrega("Remito", "RM");
        return l;
    }
    if (b.mSoloNotasPedido) {
        if (letras("NP"))
            agrega("Nota de Pedidos", "NP");
        return l;
    }
    if (b.mSoloNotasPedidoCD) {
        agrega("Nota de Pedidos", "NP");
        return l;
    }
    if (b.mRemitoTransferencia) {
        // The test of this flag has already been passed, so this call still lists "RM"; a further
        // call with the same b would stop there and list "NP".
        b.mSoloNotasPedidoCD = true;
        agrega("Remito", "RM");
        return l;
    }
    if (b.mDebitosProveedores) {
        agrega("Debito al Proveedor", "ND");
        return l;
    }
    const bool fc = definido("FC");
    const bool rm = definido("RM");
    if (fc) {
        agrega("Factura", "FC");
        agrega("Factura Contado", "FC-C");
        if (si("UsaFacturaProformaAnticipo"))
            agrega("Factura de Anticipo", "FC-A");
    }
    // gEsMaderera decides which document leads: "RM-F" has base "RM" and needs that type defined,
    // "FC-R" has base "FC" and needs that one. TipoDeItem raises mEsFacturaYRemito for both.
    if (si("UsaFacturaYRemito")) {
        if (c.gEsMaderera && rm)
            agrega("Factura y Remito", "RM-F");
        else if (!c.gEsMaderera && fc)
            agrega("Factura y Remito", "FC-R");
    }
    if (definido("NC"))
        agrega("Nota de Crédito", "NC");
    if (definido("ND"))
        agrega("Nota de Débito", "ND");
    if (letras("REC"))
        agrega("Recepción de Equipo", "REC");
    if (rm) {
        if (si("UsaRemitoTransporte"))
            agrega("Remito Transporte", "RM-T");
        else
            agrega("Remito", "RM");
        if (si("UsaRemitoContado"))
            agrega("Remito Contado", "RM-C");
        agrega("Remito p/Transporte", "RM-O");
    }
    if (letras("NP"))
        agrega("Nota de Pedidos", "NP");
    if (letras("PR"))
        agrega("Presupuestos", "PR");
    bool proforma = false;
    if (c.gUsaFacturaProforma && letras("FP")) {
        agrega("Factura Proforma", "FP");
        proforma = true;
    }
    if (proforma && si("UsaFacturaProformaContado") && letras("FP"))
        agrega("Factura Proforma Contado", "FP-C");
    if (c.gUsaFacturaProforma && letras("NCFP"))
        agrega("Nota de Crédito Proforma", "NCFP");
    if (fc)
        agrega("Factura por Cuenta y Orden", "FC");
    // Codes the table loop must pass over, among them those with a row above; a type such as "FC"
    // taken out of this list would appear again under its table description.
    static const QStringList excluidos{
        QStringLiteral("FC"),   QStringLiteral("NC"),   QStringLiteral("ND"), QStringLiteral("REC"),
        QStringLiteral("NCFP"), QStringLiteral("FP"),   QStringLiteral("NP"), QStringLiteral("RM"),
        QStringLiteral("TKFC"), QStringLiteral("TK"),   QStringLiteral("PR"), QStringLiteral("CBFP"),
        QStringLiteral("CB"),   QStringLiteral("CBCT"), QStringLiteral("GF"), QStringLiteral("DBC")};
    if (f.tiposBase) {
        for (const auto &[codigo, descripcion] : f.tiposBase()) {
            const QString cod = codigo.trimmed();
            if (excluidos.contains(cod, Qt::CaseInsensitive))
                continue;
            // Width 4 is what CodigoDeItem reads back from the end of an item.
            l << ItemTC(descripcion.trimmed(), ToziJix2::Rellena(cod, 4));
        }
    }
    return l;
}

void AgregaTiposTicketYElectronicos(QStringList &items, const BanderasLanzamiento &b, const ContextoTipos &c,
                                    const FuenteTipos &f)
{
    const auto agrega = [&items](const char *caption, const char *codigo) {
        items << ItemTC(QString::fromUtf8(caption), QLatin1String(codigo));
    };
    if (!c.ejecutableVentasAparte && c.mTieneImpresoraFiscal && !b.mSoloRemitos && !b.mDebitosProveedores &&
        !b.mRemitoTransferencia && !b.mSoloNotasPedido) {
        if (f.tieneLetras(QStringLiteral("TK")))
            agrega("Ticket", "TK");
        if (f.tieneLetras(QStringLiteral("TKFC")))
            agrega("Ticket Factura", "TKFC");
    }
    if (!AjusteSi(f.cfg, QStringLiteral("USAFCELECTRONICA")))
        return;
    if (!b.mSoloRemitos && !b.mSoloNotasPedido && !b.mDebitosProveedores && !b.mRemitoTransferencia &&
        !b.mSoloNotasPedidoCD) {
        agrega("E-Factura", "EFC");
        agrega("E-Nota de Débito", "END");
        agrega("E-Nota de Crédito", "ENC");
        if (!f.cfg(QStringLiteral("PV_eFacturaCredito")).trimmed().isEmpty()) {
            agrega("E-Factura de Crédito Electronica MiPyMEs", "EFCE");
            agrega("E-Nota de Débito Electronica MiPyMEs", "ENDE");
            agrega("E-Nota de Crédito Electronica MiPyMEs", "ENCE");
        }
    } else if (b.mDebitosProveedores) {
        agrega("E-Nota de Débito", "END");
    }
}

int SeleccionInicialTC(const QStringList &items, const BanderasLanzamiento &b, const ContextoTipos &c,
                       const FuenteTipos &f)
{
    if (items.isEmpty())
        return -1;
    if (!AjusteSi(f.cfg, QStringLiteral("PrimeroFacturaContado")))
        return 0;
    // In the general list with "FC" defined, index 0 is "Factura" and index 1 is "Factura
    // Contado"; a list of one row falls back to 0.
    if (!c.mTieneImpresoraFiscal || b.mSoloRemitos || b.mRemitoTransferencia)
        return items.size() >= 2 ? 1 : 0;
    // Both start at 0, so a code missing from the list selects the first item and not an invalid
    // index.
    int tk = 0, tkfc = 0;
    for (int i = 0; i < items.size(); ++i) {
        const QString cod = CodigoDeItem(items[i]);
        if (igual(cod, "TK"))
            tk = i;
        else if (igual(cod, "TKFC"))
            tkfc = i;
    }
    return f.tieneLetras(QStringLiteral("TK")) ? tk : tkfc;
}

QString ClaveCpteDefault(const QString &nombreMaquina)
{
    // A machine named " caja1 " gives the key "CAJA1_CUVX_CPTE_PC".
    return nombreMaquina.trimmed().toUpper() + QStringLiteral("_CUVX_CPTE_PC");
}

QString CodigoCpteDefault(const LectorAjuste &cfg, const QString &nombreMaquina)
{
    QString codigo = cfg(ClaveCpteDefault(nombreMaquina)).trimmed();
    if (codigo.isEmpty() && AjusteSi(cfg, QStringLiteral("USAFCELECTRONICA")))
        codigo = QStringLiteral("eFC");
    return codigo;
}

MensajeMedioTexto MensajeMedio(const QString &mensaje, bool mFacturacionPedidosQuenda,
                               const QString &gParametroAdicional)
{
    MensajeMedioTexto m;
    if (!mFacturacionPedidosQuenda)
        return m;
    m.visible = true;
    m.caption = QStringLiteral("  ") + mensaje;
    m.fondo = 0x0000FF;
    m.letra = 0xFFFFFF;
    if (gParametroAdicional.contains(QLatin1String("FacturaElectronica"), Qt::CaseInsensitive)) {
        m.caption = QStringLiteral(" ELECTRONICA ") + mensaje;
        m.fondo = 0x00FF00;
        m.letra = 0x000000;
    }
    // Tested last, so a parameter holding both words ends with the proforma caption and colours.
    if (gParametroAdicional.contains(QLatin1String("FP"), Qt::CaseInsensitive)) {
        m.caption = QStringLiteral(" PROFORMA ") + mensaje;
        m.fondo = 0x000000;
        m.letra = 0xFFFFFF;
    }
    return m;
}

} // namespace Ventas
