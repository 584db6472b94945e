// The article rows of a document: one 'IN' row per line of V_MV_CPTEINSUMOS under the section title,
// with its lots (extended with the data of an import dispatch), the dispatch row of a line whose lot
// is a dispatch number ('XX'), and the document's lot summary row ('ZZ') after the last line.
#include "output/printwork/columnas_insumo.h"
#include "output/printwork/genera_auxiliar.h"

#include "db/db_dll.h"
#include "document/stock/modglobal_despachos.h"
#include "output/printwork/aux_mv_cpte.h"
#include "platform/textos.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

#include <optional>

namespace PrintWork {

namespace {

const int AnchoLote = 50;

// An amount of the line; none for a null.
std::optional<Moneda> importeDe(const Valor &campo)
{
    if (campo.esNull() || campo.esEmpty())
        return std::nullopt;
    if (campo.esTexto())
        return ToziJix2::TextoAImporte(campo.texto());
    return campo.CCur();
}

// The unit amount and the total carry VAT added when the stored amounts exclude it (the unit amount
// equals the one without VAT and the rate is above zero): on proformas when "RobaIvaProforma" is on
// and the customer is a registered one ("1"), on invoices and credit notes of letter B.
bool sumaIva(const GeneracionAuxiliar::Fila &linea, const QString &condicionIva)
{
    const auto imp = importeDe(GeneracionAuxiliar::CampoDe(linea, "Importe"));
    const auto sinIva = importeDe(GeneracionAuxiliar::CampoDe(linea, "Importe_S_IVA"));
    const Valor alicuota = GeneracionAuxiliar::CampoDe(linea, "AlicIVA");
    if (!imp || !sinIva || *imp != *sinIva || alicuota.esNull() || alicuota.esEmpty() ||
        Insumo::numero(alicuota) <= 0)
        return false;
    const QString tipo = Insumo::texto(GeneracionAuxiliar::CampoDe(linea, "TC"));
    if ((Textos::igual(tipo, "FP") || Textos::igual(tipo, "NCFP")) &&
        Textos::igual(ModGlobal::Cfg(QStringLiteral("RobaIvaProforma")), "SI") &&
        condicionIva.trimmed() == u"1")
        return true;
    return (Textos::igual(tipo, "FC") || Textos::igual(tipo, "NC")) &&
           Insumo::texto(GeneracionAuxiliar::CampoDe(linea, "IdComprobante"))
                   .right(1)
                   .compare(u"B", Qt::CaseInsensitive) == 0;
}

// The amount with the line's VAT added, to the currency's four decimals, formatted for printing.
QString conIva(const Valor &campo, double alicuota)
{
    const Moneda m = importeDe(campo).value_or(Moneda());
    return ModGlobal::FmtMoneda(Valor(m + Moneda::desdeDouble(m.aDouble() * alicuota / 100)), -1);
}

// The columns of a line that its rows take.
const QString ColumnasLinea = QStringLiteral(
    "TC, IdComprobante, IdArticulo, Descripcion, IdUnidad, Cantidad, Importe, Importe_S_IVA, "
    "Total, AlicIVA, EntregadoMOstrador, Nro_Lote, Nro_Serie, PorcDto, Impuestos, ControladoPor, "
    "CantidadUd, IdUnidadBase, Equiv_UDBase, CANTIDAD_ORIGEN, Ud_Pr, Importe_Ud");

const QString SqlDespacho =
    QStringLiteral("SELECT CONTROLADOPOR, DESCRIPCION FROM STK_DESPACHOS WHERE LTRIM(RTRIM(NROLOTE)) = ?");

const QString SqlDespachos = QStringLiteral(
    "SELECT NROLOTE, CONTROLADOPOR, DESCRIPCION FROM STK_DESPACHOS WHERE LTRIM(RTRIM(NROLOTE)) IN (%1)");
const QString SqlProveedor =
    QStringLiteral("SELECT TOP 1 CodigoArtProveedor FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) = ?");
const QString SqlProveedores = QStringLiteral(
    "SELECT IDARTICULO, CodigoArtProveedor FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) IN (%1)");

} // namespace

QList<GeneracionAuxiliar::Fila> GeneracionAuxiliar::LeeDespacho(const QString &textoLote)
{
    return m_despachos.filas(textoLote.trimmed(),
                             [&] { return LeeFilas(SqlDespacho, {Valor(textoLote.trimmed())}); });
}

bool GeneracionAuxiliar::ArmaTextoDespachoLote(QString &textoLote)
{
    const QList<Fila> despacho = LeeDespacho(textoLote);
    if (despacho.isEmpty())
        return false;
    const Fila &d = despacho.first();
    textoLote = textoLote.trimmed();
    const QString controlado = Insumo::texto(CampoDe(d, "ControladoPor")).trimmed();
    if (!controlado.isEmpty())
        textoLote += QStringLiteral(" /") + controlado;
    const QString descripcion = Insumo::texto(CampoDe(d, "Descripcion"));
    if (!descripcion.trimmed().isEmpty())
        textoLote += QStringLiteral("/Orig.") + ToziJix2::TextoDespacho(descripcion).trimmed();
    textoLote = ToziJix2::LimpiaTextoImpresion(textoLote);
    return true;
}

void GeneracionAuxiliar::AgregaFilaDespacho(QString &textoLote)
{
    const QList<Fila> despacho = LeeDespacho(textoLote);
    if (despacho.isEmpty())
        return;
    const Fila &d = despacho.first();
    textoLote = ToziJix2::LimpiaTextoImpresion(
        textoLote + QStringLiteral(" - ") +
        ToziJix2::TextoDespacho(Insumo::texto(CampoDe(d, "ControladoPor"))).trimmed() +
        QStringLiteral(" Orig.") + Insumo::texto(CampoDe(d, "Descripcion")).trimmed());
    // One row per dispatch text and document.
    const QList<Fila> escrita = LeeFilas(
        QStringLiteral("SELECT TOP 1 ID FROM AUX_MV_CPTE WHERE USUARIO = ? AND INSTANCIA = ? AND TC = ? AND "
                       "IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ? AND TIPO = 'XX' AND SECCION = ?"),
        {Valor(ClaveUsuario), Valor(InstanciaPrograma()), Valor(tc), Valor(doc.IdComprobante),
         doc.IdComplemento, Valor(textoLote)});
    if (escrita.isEmpty())
        InsertaFila({{QStringLiteral("Tipo"), Valor(QStringLiteral("XX"))},
                     {QStringLiteral("SECCION"), Valor(textoLote)}});
}

void GeneracionAuxiliar::AgregaFilaLotes(const QString &textoLotes)
{
    InsertaFila({{QStringLiteral("Tipo"), Valor(QStringLiteral("ZZ"))},
                 {QStringLiteral("SECCION"), Valor(textoLotes)}});
}

void GeneracionAuxiliar::GeneraFilasInsumos()
{
    if (!idtarea.isEmpty())
        return;
    QString resumenLotes;
    const QList<Fila> lineas =
        LeeFilas(QStringLiteral("SELECT ") + ColumnasLinea + QStringLiteral(" FROM V_MV_CPTEINSUMOS") +
                     FiltroDocumento() + QStringLiteral(" ORDER BY ID"),
                 ValoresFiltro());
    if (!lineas.isEmpty()) {
        const QString tipo = tc.trimmed();
        AgregaTituloSeccion(Textos::igual(tipo, "PR") || Textos::igual(tipo, "OT")
                                ? QStringLiteral("Insumos - Materiales a Utilizar - Productos")
                                : QStringLiteral("Insumos - Materiales Utilizados - Productos"),
                            LineasSeccion);
    }
    const QString condicionIva = Insumo::texto(doc.Campo("CondicionIva"));
    const bool maderera = ModGlobal::gMaderera;

    // The lots of every line counted first, so that the dispatches of the lot texts (and the
    // supplier codes of the articles) are read in one statement each before the rows are written.
    struct LotesLinea {
        bool contados = false;
        QString guardado, cuenta;
    };
    QList<LotesLinea> lotesLineas(lineas.size());
    QStringList lotesBuscados, articulosBuscados;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const Fila &l = lineas[i];
        LotesLinea &ll = lotesLineas[i];
        ll.contados = Sentencia([&] {
            ll.guardado = Insumo::texto(CampoDe(l, "Nro_Lote"));
            QString lotes = ll.guardado;
            ll.cuenta = ModGlobal::Cuenta_Series_Lotes(lotes, Insumo::texto(CampoDe(l, "Nro_Serie")));
        });
        if (ll.contados)
            lotesBuscados << (ll.cuenta.trimmed().isEmpty() ? ll.guardado : ll.cuenta).trimmed();
        articulosBuscados << Insumo::texto(CampoDe(l, "IdArticulo")).trimmed();
    }
    m_despachos = LecturaAnticipada(m_db, SqlDespachos, "NROLOTE", lotesBuscados);
    m_proveedores = maderera ? LecturaAnticipada()
                             : LecturaAnticipada(m_db, SqlProveedores, "IDARTICULO", articulosBuscados);

    // The rows go in one transaction, each statement on its own within it (one the database refuses
    // is undone alone and the next line goes on); the operator hears of the refused rows once the
    // transaction has ended, so no message waits with the table locked.
    ADODB::Connection &cn = m_db.gCnn();
    const bool enTransaccion = !lineas.isEmpty() && Sentencia([&] { cn.BeginTrans(); });
    QStringList rechazos;
    const auto avisa = [&](const QString &descripcion) {
        if (enTransaccion)
            rechazos << descripcion;
        else
            Dialogos::MsgBox(descripcion, vbOKOnly);
    };

    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const Fila &l = lineas[i];
        const LotesLinea &ll = lotesLineas[i];
        if (!ll.contados)
            continue;
        Columnas columnas;
        QString loteImpreso;
        // A lot text that is no dispatch number stays one: its dispatch row is not looked up again.
        bool puedeSerDespacho = true;
        if (!Sentencia([&] {
                columnas.clear();
                const QString descripcion = Insumo::texto(CampoDe(l, "Descripcion")).trimmed();
                QString columna2 = descripcion;
                const double entregado = Insumo::numero(CampoDe(l, "EntregadoMOstrador"));
                if (Entregado && entregado > 0)
                    columna2 += QStringLiteral(" *** ENTREGADO : ") + Insumo::numeroConPunto(entregado) +
                                QStringLiteral(" ***");
                columnas = {
                    {QStringLiteral("Tipo"), Valor(QStringLiteral("IN"))},
                    {QStringLiteral("Columna1"), Valor(Insumo::texto(CampoDe(l, "IdArticulo")).trimmed())},
                    {QStringLiteral("Columna2"), Valor(columna2)},
                    {QStringLiteral("Columna3"), Valor(Insumo::texto(CampoDe(l, "IdUnidad")))},
                    {QStringLiteral("Columna4"), Valor(Insumo::texto(CampoDe(l, "Cantidad")))},
                };
                if (sumaIva(l, condicionIva)) {
                    const double alicuota = Insumo::numero(CampoDe(l, "AlicIVA"));
                    columnas << std::pair{QStringLiteral("Columna5"),
                                          Valor(conIva(CampoDe(l, "Importe"), alicuota))}
                             << std::pair{QStringLiteral("Columna6"),
                                          Valor(conIva(CampoDe(l, "Total"), alicuota))};
                } else {
                    columnas << std::pair{QStringLiteral("Columna5"),
                                          Valor(Insumo::importe(CampoDe(l, "Importe")))}
                             << std::pair{QStringLiteral("Columna6"),
                                          Valor(Insumo::importe(CampoDe(l, "Total")))};
                }
                columnas << std::pair{QStringLiteral("Columna7"),
                                      Valor(Insumo::importe(CampoDe(l, "Importe_S_IVA")))};

                // The lots: those with a quantity (extended when they are a dispatch number), else
                // the list as stored; the summary takes the counted lots (a credit note's whole list).
                const QString &loteGuardado = ll.guardado;
                const QString &cuenta = ll.cuenta;
                loteImpreso = cuenta;
                QString resumen = cuenta;
                if (Textos::igual(tc, "nc"))
                    resumen = ToziJix2::QuitaCaracteres(loteGuardado, QChar(0xFF), u'|');
                if (resumen.trimmed().size() > AnchoLote)
                    resumen = ToziJix2::CortaTexto(resumen.trimmed(), AnchoLote);
                if (!loteImpreso.trimmed().isEmpty())
                    puedeSerDespacho = ArmaTextoDespachoLote(loteImpreso);
                else
                    loteImpreso = loteGuardado;
                columnas << std::pair{QStringLiteral("Columna8"),
                                      Valor(ToziJix2::CortaTexto(loteImpreso.trimmed(), AnchoLote))};
                resumenLotes += u' ' + resumen.trimmed();

                columnas
                    << std::pair{QStringLiteral("Columna9"),
                                 Valor(Insumo::listaImpresa(CampoDe(l, "Nro_Serie")))}
                    << std::pair{QStringLiteral("Columna10"), Valor(Insumo::texto(CampoDe(l, "PorcDto")))}
                    << std::pair{QStringLiteral("Columna11"), Valor(Insumo::texto(CampoDe(l, "Impuestos")))}
                    << std::pair{QStringLiteral("Columna12"),
                                 Valor(Insumo::numeroConPunto(Insumo::numero(CampoDe(l, "ControladoPor"))))}
                    << std::pair{QStringLiteral("Columna13"), Valor(Insumo::texto(CampoDe(l, "CantidadUd")))}
                    << std::pair{QStringLiteral("Columna14"),
                                 Valor(Insumo::texto(CampoDe(l, "IdUnidadBase")))}
                    << std::pair{QStringLiteral("Columna15"),
                                 Valor(Insumo::texto(CampoDe(l, "Equiv_UDBase")))}
                    << std::pair{QStringLiteral("CANTIDAD_ORIGEN"),
                                 Valor(Insumo::numero(CampoDe(l, "CANTIDAD_ORIGEN")))};
                if (maderera) {
                    columnas << std::pair{QStringLiteral("COLUMNA16"),
                                          Valor(Insumo::texto(CampoDe(l, "Ud_Pr")))}
                             << std::pair{
                                    QStringLiteral("COLUMNA17"),
                                    Valor(Insumo::numeroConPunto(Insumo::numero(CampoDe(l, "Importe_Ud"))))};
                } else {
                    columnas << std::pair{QStringLiteral("COLUMNA17"),
                                          Valor(
                                              Insumo::numeroConPunto(Insumo::numero(CampoDe(l, "AlicIVA"))))}
                             << std::pair{QStringLiteral("Columna16"),
                                          Valor(ToziJix2::CortaTexto(descripcion, AnchoLote))};
                }
            }))
            continue;
        if (!maderera) {
            QString proveedor;
            const QString codigo = Insumo::texto(CampoDe(l, "IdArticulo")).trimmed();
            const QList<Fila> articulo =
                m_proveedores.filas(codigo, [&] { return LeeFilas(SqlProveedor, {Valor(codigo)}); });
            if (!articulo.isEmpty())
                proveedor = Insumo::texto(CampoDe(articulo.first(), "CodigoArtProveedor")).trimmed();
            columnas << std::pair{QStringLiteral("PieDePagina"), Valor(proveedor)};
        }
        if (!InsertaFila(columnas))
            avisa(UltimoError().Description);
        if (loteImpreso.trimmed() == u"|")
            loteImpreso.clear();
        if (puedeSerDespacho && !loteImpreso.trimmed().isEmpty())
            AgregaFilaDespacho(loteImpreso);
    }
    m_despachos = LecturaAnticipada();
    m_proveedores = LecturaAnticipada();
    resumenLotes = resumenLotes.trimmed();
    if (!resumenLotes.isEmpty())
        AgregaFilaLotes(resumenLotes);
    if (enTransaccion && !Sentencia([&] { cn.CommitTrans(); }))
        Sentencia([&] {
            if (cn.nivelTransaccion() > 0)
                cn.RollbackTrans();
        });
    for (const QString &r : std::as_const(rechazos))
        Dialogos::MsgBox(r, vbOKOnly);
}

} // namespace PrintWork
