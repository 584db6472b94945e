// The article and task line rows of a saved sales document.

#include "sales/escritura/renglones_cpte.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "document/stock/stock.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/rama_cuenta.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <cmath>
#include <initializer_list>

namespace Ventas {

namespace {

constexpr int LargoListaLotes = 250;

using AyudasVentas::igual;
using AyudasVentas::unoDe;

// The columns of one row with their values: codes and texts as text (the word NULL as Null),
// amounts as the amount their text states.
class FilaRenglon {
public:
    void texto(const char *columna, const QString &valor)
    {
        m_fila.valor(columna, AyudasVentas::valorTexto(valor));
    }
    void importe(const char *columna, const QString &valor)
    {
        m_fila.valor(columna, Valor(ToziJix2::TextoAImporte(valor)));
    }
    void importe(const char *columna, const Moneda &valor) { m_fila.valor(columna, Valor(valor)); }
    // A code fitted to its column's width; Null when the code is blank.
    void codigoONulo(const char *columna, const QString &codigo, int ancho)
    {
        const QString c = codigo.trimmed();
        texto(columna, c.isEmpty() ? QStringLiteral("NULL") : ToziJix2::FormatoCodigo(c, ancho));
    }
    ADODB::Sentencia insercion(const QString &tabla) const { return m_fila.insercion(tabla); }
    ADODB::Sentencia actualizacion(const QString &tabla, const QString &donde,
                                   const QList<Valor> &valores) const
    {
        return m_fila.actualizacion(tabla, donde, valores);
    }

private:
    FilaSql m_fila;
};

using AyudasVentas::celda;

Moneda importeCelda(const GrillaFlex &g, int fila, int col)
{
    return ToziJix2::TextoAImporte(g.TextMatrix(fila, col));
}

// A number written as an amount: four decimals, the regional separator.
QString textoImporteDeDouble(double v)
{
    return Moneda::desdeDouble(v).texto();
}

// The header field of a DataField; a name no field has is an error.
const QString &campoRenglon(const EstadoVentas &f, const char *dataField)
{
    return f.TextoCampo(dataField, QStringLiteral("ActualizaInsumosComprobante"));
}

// The package count of a line; 0 writes no ControladoPor.
double cantidadBultos(const GrillaFlex &g, int fila)
{
    if (celda(g, fila, ColArticulo::PideEquivalencia).trimmed() == u"-1")
        return importeCelda(g, fila, ColArticulo::Bultos).aDouble();
    if (!ModGlobal::gUnidadMedidaBL.isEmpty())
        return Stock::ConvierteCantidadUnidad(
            ToziJix2::FormatoCodigo(celda(g, fila, ColArticulo::Codigo).trimmed(),
                                    ToziJix2::AnchoCodigoArticulo),
            celda(g, fila, ColArticulo::Unidad).trimmed(),
            importeCelda(g, fila, ColArticulo::Cantidad).aDouble(), ModGlobal::gUnidadMedidaBL);
    return 0;
}

// The updates of the origin order note or quote for one line, each into the list's last element
// and the list grown by one.
void cantidadesPendientes(const EstadoRenglones &r, const GrillaFlex &g, int fila, const QString &tipoPropio,
                          ADODB::Guion &lista, const QString &AP_SucNroLetra, const QString &AP_TC)
{
    const QString apTc = AP_TC.trimmed();
    if (igual(tipoPropio, "NP"))
        return;
    const QString secuenciaOrigen = celda(g, fila, ColArticulo::SecuenciaOrigen).trimmed();
    QString donde = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDarticulo = ?");
    QList<Valor> valoresDonde{Valor(ToziJix2::CodigoTipoComprobante(apTc)), Valor(AP_SucNroLetra),
                              Valor(ToziJix2::FormatoCodigo(celda(g, fila, ColArticulo::Codigo).trimmed(),
                                                            ToziJix2::AnchoCodigoArticulo))};
    if (!secuenciaOrigen.isEmpty()) {
        donde += QStringLiteral(" AND Secuencia = ?");
        valoresDonde << Valor(ToziJix2::TextoAImporte(secuenciaOrigen));
    }
    const Valor cantidad(ToziJix2::TextoAImporte(celda(g, fila, ColArticulo::Cantidad).trimmed()));
    const Valor cantidadUd(ToziJix2::TextoAImporte(celda(g, fila, ColArticulo::Coeficiente).trimmed()));
    auto agrega = [&lista, &valoresDonde](const QString &sentencia, QList<Valor> valores) {
        if (lista.isEmpty())
            lista << ADODB::Sentencia{};
        lista.last() = ADODB::Sentencia{sentencia, valores + valoresDonde};
        lista << ADODB::Sentencia{};
    };
    if (r.mFacturaNPPreparadas) {
        if (!igual(apTc, "NP"))
            return;
        // Lowered by what this document takes; a pending quantity never goes below 0.
        agrega(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CANTIDADAFACTURAR - ?, "
                              "CANTIDADAFACTURARUD = CANTIDADAFACTURARUD - ?, RECEPCION = -999") +
                   donde,
               {cantidad, cantidadUd});
        agrega(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = 0") + donde +
                   QStringLiteral(" AND CANTIDADAFACTURAR < 0"),
               {});
        agrega(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURARUD = 0") + donde +
                   QStringLiteral(" AND CANTIDADAFACTURARUD < 0"),
               {});
        return;
    }
    if (!unoDe(apTc, {"NP", "PR"}) || secuenciaOrigen.isEmpty())
        return;
    agrega(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA = ISNULL(CANTIDADPREPARADA, 0) + ?, "
                          "CANTIDADPREPARADAUD = ISNULL(CANTIDADPREPARADAUD, 0) + ?, CANTIDADAFACTURAR = 0, "
                          "CANTIDADAFACTURARUD = 0, RECEPCION = -999") +
               donde,
           {cantidad, cantidadUd});
}

} // namespace

void AgruparLotes(const GrillaFlex &grilla, QString &Lotes, QString &Cantidades, int Fila)
{
    ModGlobal::Trampa t(QStringLiteral("AgruparLotes"));
    t.paso([&] {
        Lotes.clear();
        Cantidades.clear();
    });
    bool conLotes = true; // an entry test that fails and is ignored goes on as if the line had lotes
    t.paso([&] {
        conLotes = celda(grilla, Fila, ColArticulo::PideSerie) == u"-1" ||
                   celda(grilla, Fila, ColArticulo::PideLote) == u"1" ||
                   ModGlobal::TextoABooleano(celda(grilla, Fila, ColArticulo::Perecedero)) ||
                   ModGlobal::TextoABooleano(celda(grilla, Fila, ColArticulo::PideTalle)) ||
                   !celda(grilla, Fila, ColArticulo::NroLote).isEmpty();
    });
    if (t.abandonada() || !conLotes)
        return;

    QString listaLotes;
    QStringList lotes, cantidades;
    t.paso([&] {
        listaLotes = celda(grilla, Fila, ColArticulo::NroLote);
        // The last item is read like the others when its closing bar is missing.
        if (!listaLotes.isEmpty() && !listaLotes.endsWith(u'|'))
            listaLotes += u'|';
        ClsCmnCptes::DescomponeSerieLote(listaLotes, lotes);
        ClsCmnCptes::DescomponeSerieLote(celda(grilla, Fila, ColArticulo::NroSerie), cantidades);
    });
    if (t.abandonada())
        return;

    // The lotes seen, from an empty first entry that takes the items without a lote.
    QStringList vistos{QString()};
    QList<Moneda> sumas{Moneda()};
    const int cuantos = int(lotes.size()) - 1;
    for (int j = 1; j <= cuantos && !t.abandonada(); ++j) {
        t.paso([&] {
            const Moneda cantidad =
                j - 1 < cantidades.size() - 1 ? ToziJix2::TextoAImporte(cantidades[j - 1]) : Moneda();
            const QString lote = ClsCmnCptes::ExtraeSerieLote(listaLotes, j);
            const int i = ModGlobal::BuscaEnArreglo(vistos, lote);
            if (i >= 0) {
                sumas[i] += cantidad;
            } else {
                vistos << lote;
                sumas << cantidad;
            }
        });
    }
    if (t.abandonada())
        return;
    t.paso([&] {
        QString l = QStringLiteral("|"), c = QStringLiteral("|");
        for (qsizetype i = 1; i < vistos.size(); ++i) {
            l += vistos[i] + u'|';
            c += sumas[i].texto() + u'|';
        }
        Lotes = l;
        Cantidades = c;
    });
}

Moneda SumaTotalLineaArticulo(const EstadoRenglones &r, int Fila, const Moneda &Percepcion)
{
    const GrillaFlex &g = *r.MSFlexGrid2;
    if (r.mPreciosFinales)
        return importeCelda(g, Fila, ColArticulo::TotalFinal);
    const Moneda p = importeCelda(g, Fila, ColArticulo::PrecioUnitario);
    const Moneda iva = Moneda::desdeDouble((p * importeCelda(g, Fila, ColArticulo::TasaIVA)).aDouble() / 100);
    const Moneda unitario =
        p + iva + importeCelda(g, Fila, ColArticulo::Impuestos) + importeCelda(g, Fila, ColArticulo::ITC);
    return unitario * importeCelda(g, Fila, ColArticulo::Cantidad) + Percepcion;
}

Moneda ImporteUnitarioLineaPercepcion(const EstadoVentas &f, const EstadoRenglones &r, int Fila,
                                      const Moneda &Percepcion)
{
    const GrillaFlex &g = *r.MSFlexGrid2;
    if (r.mPreciosFinales && Percepcion != Moneda())
        return DescuentaPercepcionImporte(f, r, importeCelda(g, Fila, ColArticulo::PrecioSinIVA));
    return importeCelda(g, Fila, ColArticulo::PrecioUnitario);
}

Moneda DescuentaPercepcionImporte(const EstadoVentas &f, const EstadoRenglones &r, const Moneda &Importe)
{
    const QString codigo = campoRenglon(f, "RETIBR_IDRetencion").trimmed();
    if (codigo.isEmpty())
        return Importe;
    QString alicuota = ModGlobal::gAlicPercepcionIIBB;
    if (alicuota.isEmpty())
        alicuota = gDB_Dll()
                       .DatosTabla(QStringLiteral("V_TA_PERCEPCION"), codigo, QStringLiteral("PERCEPCION"),
                                   QStringLiteral("IDPERCEPCION"))
                       .textoNoNulo();
    if (alicuota.isEmpty())
        return Importe;
    const auto p = Regional::leerNumero(alicuota);
    if (!p)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"),
                      QStringLiteral("DescuentaPercepcionImporte"));
    const double v = r.mPIVA;
    // Worked in double precision and rounded once, half to even.
    return Moneda::desdeDouble(Importe.aDouble() * (1 + v / 100) / (1 + (*p + v) / 100));
}

void ActualizaInsumosComprobante(EstadoVentas &f, const EstadoRenglones &r, ADODB::Guion &ListaDeSentencias,
                                 QString &TC, QString &SucNroLetra, QString &CondIVA, QString &CondVta,
                                 QString &AP_SucNroLetra, QString AP_TC, Moneda &Cotiza, bool &DescargaStock,
                                 Moneda &ProporcionalPercep, Moneda &PorIVA, bool &EnComodato)
{
    (void)CondVta;
    (void)Cotiza;
    (void)DescargaStock;
    (void)EnComodato;
    GrillaFlex &g = *r.MSFlexGrid2;
    ProporcionalPercep = r.mTotales()->ImporteProporcionalPercep(*r.MSFlexGrid1, g, *r.MSFlexGrid3);
    const QString tipoPropio = f.FNTC();
    const int largoDescripcion = gLenDescripcion > 0 ? gLenDescripcion : 100;
    const QString condIva = CondIVA.trimmed();

    for (int fila = 1; fila < g.Rows(); ++fila) {
        if (celda(g, fila, ColArticulo::Codigo).isEmpty())
            continue;
        FilaRenglon c;
        c.texto("TC", ToziJix2::CodigoTipoComprobante(TC));
        c.texto("IdComprobante", SucNroLetra);
        c.importe("IdComplemento", QStringLiteral("0"));
        c.texto("IdArticulo", ToziJix2::FormatoCodigo(celda(g, fila, ColArticulo::Codigo).trimmed(),
                                                      ToziJix2::AnchoCodigoArticulo));
        c.texto("Descripcion",
                ToziJix2::CortaTexto(celda(g, fila, ColArticulo::Descripcion).trimmed(), largoDescripcion)
                        .trimmed() +
                    u' ');
        QString lotes, cantidades;
        AgruparLotes(g, lotes, cantidades, fila);
        const QString nroLote = ToziJix2::CortaTexto(lotes.trimmed(), LargoListaLotes);
        c.texto("Nro_Lote", nroLote + u' ');
        const QString origen = celda(g, fila, ColArticulo::LoteOrigen).trimmed();
        if (!origen.isEmpty())
            c.texto("IdOrigen", ToziJix2::FormatoCodigo(origen, 4) + u' ');
        c.texto(
            "Nro_Serie",
            (nroLote.isEmpty() ? QString() : ToziJix2::CortaTexto(cantidades.trimmed(), LargoListaLotes)) +
                u' ');
        c.codigoONulo("IdUnidad", celda(g, fila, ColArticulo::Unidad), 4);
        c.codigoONulo("IdUnidadBase", celda(g, fila, ColArticulo::UnidadBase), 4);
        Moneda cantidad = importeCelda(g, fila, ColArticulo::Cantidad);
        if (r.mDevolucionEnComodato)
            cantidad = -cantidad;
        c.importe("Cantidad", cantidad);
        c.importe("CantidadUD", celda(g, fila, ColArticulo::Coeficiente));
        if (ModGlobal::gMaderera) {
            c.importe("EQUIV_UDBASE", celda(g, fila, ColArticulo::Largo));
        } else {
            const Moneda equiv = importeCelda(g, fila, ColArticulo::CantidadEquiv);
            c.importe("EQUIV_UDBASE",
                      equiv > Moneda()
                          ? textoImporteDeDouble(importeCelda(g, fila, ColArticulo::Cantidad) / equiv)
                          : QStringLiteral("1"));
        }
        c.importe("Costo", celda(g, fila, ColArticulo::Costo));
        c.importe("Importe", ImporteUnitarioLineaPercepcion(f, r, fila, ProporcionalPercep));
        c.importe("Importe_S_IVA", celda(g, fila, ColArticulo::PrecioSinIVA));
        c.importe("Impuestos", celda(g, fila, ColArticulo::Impuestos));
        c.importe("ITC", celda(g, fila, ColArticulo::ITC));
        c.importe("Total", celda(g, fila, ColArticulo::Total));
        c.importe("Exento", textoImporteDeDouble(
                                std::fabs(ToziJix2::TextoANumero(celda(g, fila, ColArticulo::Exento)))));
        QString lista = celda(g, fila, ColArticulo::Lista).trimmed();
        if (lista.isEmpty())
            lista = campoRenglon(f, "idlista").trimmed();
        c.texto("IdLista", lista.isEmpty() ? QStringLiteral("NULL") : ToziJix2::FormatoCodigo(lista, 4));
        c.importe("PorcDto", celda(g, fila, ColArticulo::PorcDto));
        c.importe("ImporteDto", celda(g, fila, ColArticulo::ImporteDescuento));

        const QString exento = celda(g, fila, ColArticulo::Exento).trimmed();
        const bool tasaEmpresa =
            importeCelda(g, fila, ColArticulo::TasaIVA) == Moneda() && !ModGlobal::TextoABooleano(exento);
        if (tasaEmpresa) {
            c.importe("AlicIVA", textoImporteDeDouble(r.mPIVA));
            PorIVA = Moneda::desdeDouble(r.mPIVA);
        } else {
            c.importe("AlicIVA", celda(g, fila, ColArticulo::TasaIVA));
            PorIVA = importeCelda(g, fila, ColArticulo::TasaIVA);
        }
        if (f.ChkInsumosExentos == 1)
            PorIVA = Moneda();
        if ((condIva == u"2" || condIva == u"6") &&
            std::nearbyint(ToziJix2::TextoAImporte(celda(g, fila, ColArticulo::Exento)).aDouble()) != -1)
            c.importe("AlicIVARec", celda(g, fila, ColArticulo::TasaIVARecargo));
        c.importe("TotalFinal", SumaTotalLineaArticulo(r, fila, ProporcionalPercep));
        c.texto("IdCaja", ToziJix2::FormatoCodigo(ModGlobal::gCaja, 4));
        c.texto("Presentacion", celda(g, fila, ColArticulo::Presentacion));
        c.importe("PrecioOld", celda(g, fila, ColArticulo::PrecioAnterior));
        if (ModGlobal::gMaderera) {
            c.importe("Espesor", celda(g, fila, ColArticulo::Espesor));
            c.importe("Ancho", celda(g, fila, ColArticulo::Ancho));
            c.texto("UD_PR", ToziJix2::FormatoCodigo(celda(g, fila, ColArticulo::UnidadPrecio), 4));
            c.importe("IMPORTE_UD", celda(g, fila, ColArticulo::ImporteUnidad));
        }
        const double bultos = cantidadBultos(g, fila);
        if (bultos > 0)
            c.texto("ControladoPor", Regional::textoDouble(bultos));
        c.importe("CANTIDAD_ORIGEN", celda(g, fila, ColArticulo::RestoPorAplicar));
        c.importe("Secuencia", QString::number(fila));
        c.codigoONulo("IdDeposito", celda(g, fila, ColArticulo::Deposito), 4);
        c.importe("CANTIDADPREPARADA", QStringLiteral("0"));
        c.importe("CANTIDADAFACTURAR", QStringLiteral("0"));
        c.importe("CANTIDADPREPARADAUD", QStringLiteral("0"));
        c.importe("StockAct", celda(g, fila, ColArticulo::StockDisponible));
        c.importe("CANT_BL",
                  textoImporteDeDouble(ToziJix2::TextoANumero(celda(g, fila, ColArticulo::Bultos))));
        c.importe("CANT_KG",
                  textoImporteDeDouble(ToziJix2::TextoANumero(celda(g, fila, ColArticulo::CantidadKg))));
        c.importe("CANT_M3",
                  textoImporteDeDouble(ToziJix2::TextoANumero(celda(g, fila, ColArticulo::CantidadM3))));

        ListaDeSentencias << c.insercion(QStringLiteral("V_MV_CPTEINSUMOS")) << ADODB::Sentencia{}
                          << ADODB::Sentencia{};
        cantidadesPendientes(r, g, fila, tipoPropio, ListaDeSentencias, AP_SucNroLetra, AP_TC);
    }
}

void Actualiza_Tareas(const EstadoRenglones &r, ADODB::Guion &ListaDeSentencias, QString &TC,
                      QString &SucNroLetra, QString &AP_TC, QString &AP_Nro)
{
    const GrillaFlex &g = *r.MSFlexGrid1;
    for (int fila = 1; fila < g.Rows(); ++fila) {
        const QString codigoCelda = celda(g, fila, ColTarea::Codigo);
        if (codigoCelda.isEmpty())
            continue;
        const QString codigo = ToziJix2::FormatoCodigo(codigoCelda.trimmed(), 4);
        FilaRenglon c;
        c.texto("TC", ToziJix2::CodigoTipoComprobante(TC));
        c.texto("IdComprobante", SucNroLetra);
        c.texto("IdComplemento", QStringLiteral("0"));
        c.texto("IdTarea", codigo);
        c.texto("Descripcion", celda(g, fila, ColTarea::Descripcion).trimmed());
        c.texto("DescripcionAdicional", celda(g, fila, ColTarea::ObservAdic).trimmed());
        c.importe("Horas", textoImporteDeDouble(ModGlobal::HorasAMinutos(celda(g, fila, ColTarea::Cantidad),
                                                                         QStringLiteral("HHHH"),
                                                                         QStringLiteral("MM"), false)));
        c.importe("ValorHora", celda(g, fila, ColTarea::Importe));
        c.importe("ValorHora_S_IVA", celda(g, fila, ColTarea::ImporteSinIVA));
        c.importe("Total", celda(g, fila, ColTarea::Total));
        c.texto("Exento",
                Regional::textoDouble(std::fabs(ToziJix2::TextoANumero(celda(g, fila, ColTarea::Exento)))));
        const double tasa = ToziJix2::TextoANumero(celda(g, fila, ColTarea::TasaIVA));
        c.importe("AlicIVA", textoImporteDeDouble(tasa != 0 ? tasa : r.mPIVA));
        c.importe("Secuencia", QString::number(fila));
        ListaDeSentencias << c.insercion(QStringLiteral("V_MV_CPTETAREAS")) << ADODB::Sentencia{};

        if (!AP_TC.isEmpty()) {
            FilaRenglon u;
            u.texto("NROFACTURA", SucNroLetra);
            ListaDeSentencias << u.actualizacion(QStringLiteral("V_MV_CPTETAREAS"),
                                                 QStringLiteral("TC=? AND IDCOMPROBANTE=? AND IDTAREA=?"),
                                                 {Valor(AP_TC), Valor(AP_Nro), Valor(codigo)})
                              << ADODB::Sentencia{};
        }
    }
}

QString TipoAplicadoTareas(const QString &tipoDocumento, const QString &lblTC)
{
    const QString tipo = ToziJix2::CodigoTipoComprobante(TipoDeEtiqueta(lblTC)).left(4);
    if (tipo.isEmpty() && !unoDe(tipoDocumento.trimmed(), {"FC", "TK", "TKFC", "FP", "NP", "PR", "REC"}))
        return QStringLiteral("FC");
    return tipo;
}

} // namespace Ventas
