// The article and task line rows of a saved sales document.

#include "sales/escritura/renglones_cpte.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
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

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Ventas {

namespace {

// Turns the article and task lines of a sales document into bound SQL statements appended to the
// save script. For each article, ActualizaInsumosComprobante fills a FilaRenglon, appends its
// INSERT and lets cantidadesPendientes add the updates of the origin's row; once all the lines are
// through, finalizaPresupuestoTomado may close the quote they came from. Actualiza_Tareas does the
// same for tasks, with one optional update per line. The steps share the script list, whose last
// element is kept as an empty slot for the next update to fill. Their order matters, since later
// statements count on what earlier ones have changed.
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
        // The word NULL is what texto turns into a database Null, so a blank code never reaches
        // the column as an empty text.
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

// The package count of a line; 0 writes no ControladoPor.
double cantidadBultos(const LineaArticuloVenta &l)
{
    // The count held by the line wins when its article asks for an equivalence; otherwise the
    // quantity is converted from the line's unit to the configured package unit, if there is one.
    if (l.pideEquivalencia)
        return l.bultos.aDouble();
    if (!ModGlobal::gUnidadMedidaBL.isEmpty())
        return Stock::ConvierteCantidadUnidad(
            ToziJix2::FormatoCodigo(l.codigo.trimmed(), ToziJix2::AnchoCodigoArticulo), l.unidad.trimmed(),
            l.cantidad.aDouble(), ModGlobal::gUnidadMedidaBL);
    return 0;
}

// The updates of the origin order note or quote for one line, each into the list's last element
// and the list grown by one.
void cantidadesPendientes(bool facturaNPPreparadas, const LineaArticuloVenta &l, const QString &tipoPropio,
                          ADODB::Guion &lista, const QString &AP_SucNroLetra, const QString &AP_TC)
{
    const QString apTc = AP_TC.trimmed();
    // An order note never changes the quantities of the document it was made from.
    if (igual(tipoPropio, "NP"))
        return;
    const QString &secuenciaOrigen = l.secuenciaOrigen;
    QString donde = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDarticulo = ?");
    QList<Valor> valoresDonde{
        Valor(ToziJix2::CodigoTipoComprobante(apTc)), Valor(AP_SucNroLetra),
        Valor(ToziJix2::FormatoCodigo(l.codigo.trimmed(), ToziJix2::AnchoCodigoArticulo))};
    // With an origin sequence the match narrows to that one row, which matters when the origin
    // lists the same article more than once.
    if (!secuenciaOrigen.isEmpty()) {
        donde += QStringLiteral(" AND Secuencia = ?");
        valoresDonde << Valor(l.secuenciaOrigenImporte);
    }
    const Valor cantidad(l.cantidad);
    const Valor cantidadUd(l.cantidadUd);
    auto agrega = [&lista, &valoresDonde](const QString &sentencia, QList<Valor> valores) {
        if (lista.isEmpty())
            lista << ADODB::Sentencia{};
        // Markers are bound by position: the SET values go first and the WHERE values after them,
        // as in the statement. Filling the last element instead of appending keeps the free slot
        // at the end: [.., ""] becomes [.., update, ""].
        lista.last() = ADODB::Sentencia{sentencia, valores + valoresDonde};
        lista << ADODB::Sentencia{};
    };
    if (facturaNPPreparadas) {
        if (!igual(apTc, "NP"))
            return;
        // Lowered by what this document takes; a pending quantity never goes below 0.
        agrega(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CANTIDADAFACTURAR - ?, "
                              "CANTIDADAFACTURARUD = CANTIDADAFACTURARUD - ?, RECEPCION = -999") +
                   donde,
               {cantidad, cantidadUd});
        // Has to run after the subtraction: 5 pending less 7 taken leaves -2, which this brings to
        // 0. The two quantities are corrected by separate statements because either can fall below
        // 0 without the other.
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
    // ISNULL is needed because a Null plus a number stays Null in SQL, and the prepared quantity
    // would then never grow.
    agrega(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA = ISNULL(CANTIDADPREPARADA, 0) + ?, "
                          "CANTIDADPREPARADAUD = ISNULL(CANTIDADPREPARADAUD, 0) + ?, CANTIDADAFACTURAR = 0, "
                          "CANTIDADAFACTURARUD = 0, RECEPCION = -999") +
               donde,
           {cantidad, cantidadUd});
}

// A quote taken up by lines (the updates above) is finished once none of its lines has anything
// left: it is no longer offered as pending. One that still has something left stays open with it.
void finalizaPresupuestoTomado(const DocumentoVenta &d, ADODB::Guion &lista, const QString &AP_SucNroLetra,
                               const QString &AP_TC)
{
    // Under the prepared-orders setting, or when the document is itself an order note,
    // cantidadesPendientes leaves quotes untouched, so there is nothing to conclude here.
    if (d.banderas.facturaNPPreparadas || igual(d.encabezado.tipoBase, "NP") || !igual(AP_TC.trimmed(), "PR"))
        return;
    // Without a line that carries an origin sequence no prepared quantity was raised, and the
    // quote stays as it is.
    if (std::none_of(d.articulos.begin(), d.articulos.end(),
                     [](const LineaArticuloVenta &l) { return !l.secuenciaOrigen.isEmpty(); }))
        return;
    const Valor tipo(ToziJix2::CodigoTipoComprobante(QStringLiteral("PR")));
    if (lista.isEmpty())
        lista << ADODB::Sentencia{};
    // The subquery sees the quantities as the preceding updates of the script leave them. A quote
    // line of 10 with 4 already prepared and 6 taken now gives 10 > 10, which is false, so the
    // line no longer holds the quote open. Type and number are bound twice, once for the header
    // and once for the subquery.
    lista.last() = ADODB::Sentencia{
        QStringLiteral(
            "UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ? AND NOT EXISTS "
            "(SELECT 1 FROM V_MV_CPTEINSUMOS i WHERE i.TC = ? AND i.IDCOMPROBANTE = ? AND "
            "ISNULL(i.Cantidad, 0) > ISNULL(i.CANTIDADPREPARADA, 0))"),
        {tipo, Valor(AP_SucNroLetra), tipo, Valor(AP_SucNroLetra)}};
    lista << ADODB::Sentencia{};
}

} // namespace

Moneda SumaTotalLineaArticulo(const BanderasVenta &b, const LineaArticuloVenta &l, const Moneda &Percepcion)
{
    if (b.preciosFinales)
        return l.totalFinal;
    const Moneda p = l.precioUnitario;
    // The VAT is rounded to an amount before it is added: price 100 at 21 gives 21, with taxes of
    // 2 the unit is 123, and 3 units plus a perception of 5 make 374. Moving the rounding would
    // change totals by small fractions.
    const Moneda iva = Moneda::desdeDouble((p * l.tasaIva).aDouble() / 100);
    const Moneda unitario = p + iva + l.impuestos + l.itc;
    return unitario * l.cantidad + Percepcion;
}

Moneda ImporteUnitarioLineaPercepcion(const DocumentoVenta &d, const LineaArticuloVenta &l,
                                      const Moneda &Percepcion)
{
    if (d.banderas.preciosFinales && Percepcion != Moneda())
        return DescuentaPercepcionImporte(d, l.precioSinIva);
    return l.precioUnitario;
}

Moneda DescuentaPercepcionImporte(const DocumentoVenta &d, const Moneda &Importe)
{
    const QString codigo = d.encabezado.percepcionIB.trimmed();
    if (codigo.isEmpty())
        return Importe;
    // The session's rate has precedence; the table is read only when that rate is empty.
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
    // With V = 21 and p = 3, an amount of 124 gives 124 × 1.21 / 1.24 = 121. The divisor adds both
    // rates, so the perception is taken as charged on the net amount and not on top of the VAT.
    const double v = d.banderas.porcentajeIva;
    // Worked in double precision and rounded once, half to even.
    return Moneda::desdeDouble(Importe.aDouble() * (1 + v / 100) / (1 + (*p + v) / 100));
}

void ActualizaInsumosComprobante(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                                 const QString &SucNroLetra, const QString &CondIVA,
                                 const QString &AP_SucNroLetra, const QString &AP_TC, Moneda &PorIVA)
{
    const BanderasVenta &b = d.banderas;
    const Moneda &percepcion = d.totales.percepcionPorLinea;
    const QString &tipoPropio = d.encabezado.tipoBase;
    // A configured length of 0 or less falls back to 100 characters.
    const int largoDescripcion = gLenDescripcion > 0 ? gLenDescripcion : 100;
    // Trimmed because the tests further down compare it with bare one-character codes.
    const QString condIva = CondIVA.trimmed();

    for (const LineaArticuloVenta &l : d.articulos) {
        FilaRenglon c;
        c.texto("TC", ToziJix2::CodigoTipoComprobante(TC));
        c.texto("IdComprobante", SucNroLetra);
        c.importe("IdComplemento", QStringLiteral("0"));
        c.texto("IdArticulo", ToziJix2::FormatoCodigo(l.codigo.trimmed(), ToziJix2::AnchoCodigoArticulo));
        // The trailing blank is added after the cut and the trim, so the text can be one character
        // longer than the limit and a blank description is passed as a single space.
        c.texto("Descripcion",
                ToziJix2::CortaTexto(l.descripcion.trimmed(), largoDescripcion).trimmed() + u' ');
        const QString nroLote = ToziJix2::CortaTexto(l.lotes.trimmed(), LargoListaLotes);
        c.texto("Nro_Lote", nroLote + u' ');
        const QString origen = l.loteOrigen.trimmed();
        if (!origen.isEmpty())
            c.texto("IdOrigen", ToziJix2::FormatoCodigo(origen, 4) + u' ');
        // The quantities per lote mean nothing without the lotes, so they are left out when the
        // line names none.
        c.texto("Nro_Serie",
                (nroLote.isEmpty() ? QString()
                                   : ToziJix2::CortaTexto(l.cantidadesLotes.trimmed(), LargoListaLotes)) +
                    u' ');
        c.codigoONulo("IdUnidad", l.unidad, 4);
        c.codigoONulo("IdUnidadBase", l.unidadBase, 4);
        // A comodato return is stored with its sign turned, so 3 units come out as -3.
        c.importe("Cantidad", b.devolucionEnComodato ? -l.cantidad : l.cantidad);
        c.importe("CantidadUD", l.cantidadUd);
        // A lumber yard keeps the length here. Elsewhere it is the ratio of the two quantities: 24
        // units over an equivalent of 2 give 12. An equivalent of 0 or less gives 1, which also
        // avoids dividing by zero.
        if (ModGlobal::gMaderera)
            c.importe("EQUIV_UDBASE", l.largo);
        else
            c.importe("EQUIV_UDBASE", l.cantidadEquiv > Moneda()
                                          ? Moneda::desdeDouble(l.cantidad / l.cantidadEquiv)
                                          : Moneda::desdeTexto(QStringLiteral("1")));
        c.importe("Costo", l.costo);
        c.importe("Importe", ImporteUnitarioLineaPercepcion(d, l, percepcion));
        c.importe("Importe_S_IVA", l.precioSinIva);
        c.importe("Impuestos", l.impuestos);
        c.importe("ITC", l.itc);
        c.importe("Total", l.total);
        // Only the stored value loses its sign; the test for AlicIVARec below still reads the
        // signed one.
        c.importe("Exento", Moneda::desdeDouble(std::fabs(l.exento)));
        // The line's own price list goes first, then the header's, and Null when both are blank.
        QString lista = l.lista.trimmed();
        if (lista.isEmpty())
            lista = d.encabezado.lista.trimmed();
        c.texto("IdLista", lista.isEmpty() ? QStringLiteral("NULL") : ToziJix2::FormatoCodigo(lista, 4));
        c.importe("PorcDto", l.porcDto);
        c.importe("ImporteDto", l.importeDto);

        // A rate of 0 counts as not informed unless the line is marked exempt. With a company rate
        // of 21, an unmarked line at 0 is written with 21 and a marked one with 0.
        const bool tasaEmpresa = l.tasaIva == Moneda() && !l.exentoMarcado;
        if (tasaEmpresa) {
            c.importe("AlicIVA", Moneda::desdeDouble(b.porcentajeIva));
            PorIVA = Moneda::desdeDouble(b.porcentajeIva);
        } else {
            c.importe("AlicIVA", l.tasaIva);
            PorIVA = l.tasaIva;
        }
        // This clears only the rate handed back to the caller; the row already has its own
        // AlicIVA. PorIVA is overwritten on each turn, and a document without articles leaves it
        // as the caller set it.
        if (d.encabezado.exentoArticulos)
            PorIVA = Moneda();
        if ((condIva == u"2" || condIva == u"6") && std::nearbyint(l.exento) != -1)
            c.importe("AlicIVARec", l.tasaIvaRecargo);
        c.importe("TotalFinal", SumaTotalLineaArticulo(b, l, percepcion));
        c.texto("IdCaja", ToziJix2::FormatoCodigo(ModGlobal::gCaja, 4));
        c.texto("Presentacion", l.presentacion);
        c.importe("PrecioOld", l.precioAnterior);
        if (ModGlobal::gMaderera) {
            c.importe("Espesor", l.espesor);
            c.importe("Ancho", l.ancho);
            c.texto("UD_PR", ToziJix2::FormatoCodigo(l.unidadPrecio, 4));
            c.importe("IMPORTE_UD", l.importeUnidad);
        }
        const double bultos = cantidadBultos(l);
        // Without a count the column is left out of the INSERT altogether instead of being written
        // as 0.
        if (bultos > 0)
            c.texto("ControladoPor", Regional::textoDouble(bultos));
        c.importe("CANTIDAD_ORIGEN", l.restoPorAplicar);
        // This is the column cantidadesPendientes matches when a line brings an origin sequence,
        // so repeated numbers within a document would make its updates hit several rows.
        c.importe("Secuencia", Moneda(l.fila));
        c.codigoONulo("IdDeposito", l.deposito, 4);
        // New rows start with nothing prepared; documents made from this one later add to this
        // figure.
        c.importe("CANTIDADPREPARADA", Moneda());
        c.importe("CANTIDADAFACTURAR", Moneda());
        c.importe("CANTIDADPREPARADAUD", Moneda());
        c.importe("StockAct", l.stockDisponible);
        c.importe("CANT_BL", Moneda::desdeDouble(l.bl));
        c.importe("CANT_KG", Moneda::desdeDouble(l.kg));
        c.importe("CANT_M3", Moneda::desdeDouble(l.m3));

        // The first empty element stays as a separator and the second is the slot
        // cantidadesPendientes fills: [.., INSERT, "", ""] becomes [.., INSERT, "", update, ""].
        ListaDeSentencias << c.insercion(QStringLiteral("V_MV_CPTEINSUMOS")) << ADODB::Sentencia{}
                          << ADODB::Sentencia{};
        cantidadesPendientes(b.facturaNPPreparadas, l, tipoPropio, ListaDeSentencias, AP_SucNroLetra, AP_TC);
    }
    // Must stay after the loop, because the quote can only be judged once the updates of all its
    // lines are in the script.
    finalizaPresupuestoTomado(d, ListaDeSentencias, AP_SucNroLetra, AP_TC);
}

void Actualiza_Tareas(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                      const QString &SucNroLetra, const QString &AP_TC, const QString &AP_Nro)
{
    for (const LineaTareaVenta &l : d.tareas) {
        // The same fitted code goes into the new row and into the search for the applied
        // document's row, so both agree on its form.
        const QString codigo = ToziJix2::FormatoCodigo(l.codigo.trimmed(), 4);
        FilaRenglon c;
        c.texto("TC", ToziJix2::CodigoTipoComprobante(TC));
        c.texto("IdComprobante", SucNroLetra);
        c.texto("IdComplemento", QStringLiteral("0"));
        c.texto("IdTarea", codigo);
        c.texto("Descripcion", l.descripcion.trimmed());
        c.texto("DescripcionAdicional", l.adicional.trimmed());
        c.importe("Horas", Moneda::desdeDouble(l.minutos));
        c.importe("ValorHora", l.valorHora);
        c.importe("ValorHora_S_IVA", l.valorHoraSinIva);
        c.importe("Total", l.total);
        c.texto("Exento", Regional::textoDouble(std::fabs(l.exento)));
        // Tasks have no exempt mark in this choice: a rate of 0 is always replaced by the
        // company's rate.
        c.importe("AlicIVA", Moneda::desdeDouble(l.tasaIva != 0 ? l.tasaIva : d.banderas.porcentajeIva));
        c.importe("Secuencia", Moneda(l.fila));
        ListaDeSentencias << c.insercion(QStringLiteral("V_MV_CPTETAREAS")) << ADODB::Sentencia{};

        // AP_TC is bound as it comes, so it must already have its stored form, which
        // TipoAplicadoTareas prepares. An empty one means no applied document, and only the INSERT
        // is written.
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
    // For a document of type "RM" an empty label gives "FC", so Actualiza_Tareas also writes its
    // update; for one of type "FC" it stays empty and no update is written.
    if (tipo.isEmpty() && !unoDe(tipoDocumento.trimmed(), {"FC", "TK", "TKFC", "FP", "NP", "PR", "REC"}))
        return QStringLiteral("FC");
    return tipo;
}

} // namespace Ventas
