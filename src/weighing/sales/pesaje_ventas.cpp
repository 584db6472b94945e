/*
 * Holds the rules of weighing articles into a sale, without any widgets: the window fills the
 * public fields, calls a method and shows the fields again. A code is validated first, then the
 * weighed article is entered in the sales document, noted in the small weighings grid and
 * optionally printed on labels. The total is recomputed from the sales rows and handed back to the
 * sales form. Database and print failures are mostly handled by traps that ignore them, so one
 * failing step doesn't stop the weighing.
 */
#include "weighing/sales/pesaje_ventas.h"

#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "weighing/sales/etiqueta_balanza.h"

#include <algorithm>
#include <cmath>

namespace Balanza {

namespace {

// x cut to n characters, or followed by blanks up to n.
QString ajusta(const QString &x, int n)
{
    return x.left(n).leftJustified(n, u' ');
}

QString importeTexto(const Moneda &m)
{
    return ModGlobal::FmtMoneda(Valor(m), 2, true);
}

} // namespace

PesajeVentas::PesajeVentas(VentaDelPesaje &venta) : m_venta(venta)
{
}

QString PesajeVentas::CodigoDeLinea(const QString &linea)
{
    // Both line layouts built by CargarProductos end with the code in a field of 15 characters.
    return linea.right(15).trimmed();
}

// Lists the articles of the given documents when both comma lists are set, otherwise every
// weighable article that is not suspended. A database error is ignored and leaves the lines read
// so far, possibly none.
QStringList PesajeVentas::CargarProductos()
{
    QStringList lineas;
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CargarProductos"));
    ADODB::Recordset rs;
    if (!pTCs.trimmed().isEmpty() && !pIdComprobantes.trimmed().isEmpty()) {
        const QStringList tipos = pTCs.split(u',');
        const QStringList ids = pIdComprobantes.split(u',');
        QStringList pares;
        QList<Valor> valores;
        // Position 0 is not read: the lists ",A,B" and ",1,2" give the pairs A with 1 and B with
        // 2. A blank type, or one without an id at the same position, is left out.
        for (int i = 1; i < tipos.size(); ++i) {
            if (tipos[i].trimmed().isEmpty() || i >= ids.size())
                continue;
            pares << QStringLiteral("(TC=? AND IDCOMPROBANTE=?)");
            valores << Valor(tipos[i].trimmed()) << Valor(ids[i].trimmed());
        }
        // Without a pair the condition would be an empty pair of brackets, which is not valid SQL.
        if (pares.isEmpty())
            return lineas;
        QString sql =
            QStringLiteral(
                "SELECT dbo.V_MV_CpteInsumos.IDARTICULO, dbo.V_MV_CpteInsumos.TC, "
                "dbo.V_MV_CpteInsumos.IDCOMPROBANTE, dbo.V_MV_CpteInsumos.DESCRIPCION, "
                "dbo.V_MA_ARTICULOS.SUSPENDIDO , dbo.V_MA_ARTICULOS.Pesable, dbo.V_MA_ARTICULOS.SuspendidoV "
                "FROM dbo.V_MV_CpteInsumos LEFT OUTER JOIN dbo.V_MA_ARTICULOS ON "
                "dbo.V_MV_CpteInsumos.IDARTICULO = dbo.V_MA_ARTICULOS.IDARTICULO WHERE (") +
            pares.join(QStringLiteral(" OR ")) +
            QStringLiteral(") AND PESABLE=1 AND SUSPENDIDOV=0 AND SUSPENDIDO=0 ");
        t.paso([&] { gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores); });
        t.paso([&] {
            // The state is tested because a failed opening was ignored in the step before.
            for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
                const Valor id = rs.Fields(QStringLiteral("IDARTICULO")).Value();
                const Valor desc = rs.Fields(QStringLiteral("DESCRIPCION")).Value();
                if (id.esNull() || desc.esNull())
                    continue;
                lineas << ajusta(desc.texto(), 45) + ajusta(id.texto().trimmed(), 15);
            }
        });
    } else {
        QString sql =
            QStringLiteral("SELECT idArticulo,Descripcion FROM V_MA_ARTICULOS where pesable = 1 and "
                           "suspendidov=0 and suspendido = 0 ORDER BY IDARTICULO ");
        t.paso([&] { gDB_Dll().AbrirRecordset(sql, rs); });
        t.paso([&] {
            if (rs.State() != ADODB::adStateOpen)
                return;
            ADODB::Field id = rs.Fields(0);
            ADODB::Field desc = rs.Fields(1);
            QString linea;
            for (; !rs.Eof(); rs.MoveNext()) {
                const Valor &i = id.Value();
                const Valor &d = desc.Value();
                if (i.esNull() || d.esNull())
                    continue;
                // code (15), a blank, description (45), 40 blanks, code (15)
                const QString clave = i.texto().trimmed().left(15);
                const QString descripcion = d.texto().left(45);
                // The width is 15 + 1 + 45 + 40 + 15 = 116, which puts the description at 16 and
                // the second code at 101. Refilling with blanks each time removes what a longer
                // previous row left, and the cuts to 15 and 45 keep the copies inside their
                // fields.
                linea.fill(u' ', 116);
                QChar *p = linea.data();
                std::copy(clave.cbegin(), clave.cend(), p);
                std::copy(descripcion.cbegin(), descripcion.cend(), p + 16);
                std::copy(clave.cbegin(), clave.cend(), p + 101);
                lineas << linea;
            }
        });
    }
    gDB_Dll().CierraRecordset(rs);
    return lineas;
}

void PesajeVentas::InicializaDatos()
{
    codigo.clear();
    kilos.clear();
    MSFlexGrid5.Clear();
    MSFlexGrid5.setCols(3);
    // One heading row and one empty row; the empty last row is where the next weighing is written.
    MSFlexGrid5.setRows(2);
    MSFlexGrid5.setTextMatrix(0, ColPesada::Secuencia, QStringLiteral("Sec"));
    MSFlexGrid5.setTextMatrix(0, ColPesada::Articulo, QStringLiteral("Articulo"));
    MSFlexGrid5.setTextMatrix(0, ColPesada::Kilos, QStringLiteral("kg"));
    MSFlexGrid5.setColWidth(ColPesada::Secuencia, 600);
    MSFlexGrid5.setColWidth(ColPesada::Articulo, 3500);
    MSFlexGrid5.setColWidth(ColPesada::Kilos, 1000);
}

// Looks up the code and leaves its description in lblCategoria, which later becomes the article
// text in the weighings grid. The kilos and an empty code pass without a lookup.
bool PesajeVentas::CampoValida(bool esCodigo)
{
    articuloInvalido = false;
    if (!esCodigo || codigo.trimmed().isEmpty())
        return true;
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CampoValida"));
    t.paso([&] {
        ADODB::Recordset rs;
        std::int16_t unidad = 0;
        const bool existe = ModGlobal::BuscaArticuloPorCodigo(codigo, rs, true, false, {}, {}, {}, {},
                                                              nullptr, nullptr, {}, {}, &unidad);
        if (!existe) {
            articuloInvalido = true;
            // An unknown code is wiped, while an article that exists but can't be weighed stays in
            // the box and is only marked as invalid.
            codigo.clear();
            lblCategoria = QStringLiteral("INEXTISTENTE!!!!");
            if (AvisoTemporal)
                AvisoTemporal(QStringLiteral("El articulo no existe"), QStringLiteral("ATENCION"), 2);
            return;
        }
        lblCategoria = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).texto();
        const Valor pesable = rs.Fields(QStringLiteral("Pesable")).Value();
        // A null in Pesable counts as not weighable.
        if (pesable.esNull() || !pesable.CBool()) {
            if (AvisoTemporal)
                AvisoTemporal(QStringLiteral("El articulo elegido no es pesable"), QStringLiteral("ATENCION"),
                              5);
            articuloInvalido = true;
        }
        gDB_Dll().CierraRecordset(rs);
    });
    return !articuloInvalido;
}

// Adds one weighed article to the sale and returns true only if the sale took it. On a refusal the
// code and kilos are kept so that the clerk can correct them.
bool PesajeVentas::CmdAgregar_Click()
{
    lblvalor.clear();
    const std::optional<double> peso = Regional::leerNumero(kilos);
    // The weight must be readable as a number and above zero; 0 and unreadable text are refused
    // before the sale is touched.
    if (codigo.trimmed().isEmpty() || articuloInvalido || !peso || !(*peso > 0))
        return false;
    // An empty last row is reused: with 4 rows and row 3 blank the article goes into 3, otherwise
    // a row is added and it goes into 4. Row 0 is the heading, so an index below 1 also needs a
    // new row.
    int fila = m_venta.filas() - 1;
    if (fila < 1 || !m_venta.renglon(fila).codigo.trimmed().isEmpty()) {
        m_venta.agregaFila();
        fila = m_venta.filas() - 1;
    }
    // The sales form refuses with its own message; the boxes keep what they hold.
    if (!m_venta.ingresaArticulo(fila, kilos + u'*' + codigo))
        return false;
    // Read back after the entry, because the description, price and packages come from the row as
    // the sales form completed it.
    const RenglonVenta r = m_venta.renglon(fila);
    lblDetalle = r.descripcion.trimmed();
    lblvalor = importeTexto(ToziJix2::TextoAImporte(r.precioUnitario.trimmed()));
    // Writes on the empty last row and adds another: with 2 rows the weighing gets number 1 and
    // the grid grows to 3.
    const int ultima = MSFlexGrid5.Rows() - 1;
    MSFlexGrid5.setTextMatrix(ultima, ColPesada::Secuencia, QString::number(ultima));
    MSFlexGrid5.setTextMatrix(ultima, ColPesada::Kilos, kilos);
    MSFlexGrid5.setTextMatrix(ultima, ColPesada::Articulo, lblCategoria);
    MSFlexGrid5.setRows(ultima + 2);
    // Must come before the boxes are cleared, since the bar code is built from the code and the
    // kilos.
    if (ChkImprimir)
        imprimirEtiquetas(r);
    codigo.clear();
    kilos.clear();
    TotalizaParcial();
    return true;
}

void PesajeVentas::imprimirEtiquetas(const RenglonVenta &r)
{
    const QString cliente = FormulaCliente(m_venta.campoEncabezado(QStringLiteral("CUENTA")),
                                           m_venta.campoEncabezado(QStringLiteral("Nombre")));
    const QString pedido = FormulaPedido(
        m_venta.textoTipo(), m_venta.campoEncabezado(QStringLiteral("SUCURSAL")),
        m_venta.campoEncabezado(QStringLiteral("NUMERO")), m_venta.campoEncabezado(QStringLiteral("LETRA")));
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Etiquetas"));
    t.paso([&] {
        // The number of copies is stored in a step of its own, so failing to save it doesn't
        // prevent the printing.
        ModGlobal::GrabaDfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), Valor(txtCopiasEtiqueta.trimmed()),
                            QString(), false, QStringLiteral("DATOS"), true, false);
    });
    double copias = std::nearbyint(Valor::Val(txtCopiasEtiqueta.trimmed()));
    const Moneda bultos = ToziJix2::TextoAImporte(r.bultos);
    // More than one package overrides the typed copies: 3 packages with 1 copy typed print 3
    // labels, while 1 package leaves the typed number. A result of 0 or less prints nothing.
    if (bultos > Moneda(1))
        copias = std::nearbyint(bultos.aDouble());
    const QString archivo = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes()) + InformeEtiquetaVentas;
    for (int copia = 1; copia <= copias; ++copia) {
        // Each copy its own step: one that fails leaves the next one to be tried.
        ModGlobal::TrampaErrores c = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Etiqueta"));
        c.paso([&] {
            ImprimeReporte(archivo, {QString()}, QString(), QString(),
                           {QString(), QString(), cliente, pedido, FormulaEan(codigo, kilos)}, {});
        });
    }
}

void PesajeVentas::TotalizaParcial()
{
    Moneda total;
    // Starts at 1 to skip the heading and adds up all the rows of the sale, not just those weighed
    // in this window.
    for (int i = 1; i < m_venta.filas(); ++i)
        total = total + ToziJix2::TextoAImporte(m_venta.renglon(i).totalFinal);
    const QString texto = importeTexto(total);
    LblTotal = QStringLiteral("Total  : ") + texto;
    m_venta.fijarTotal(texto);
}

void PesajeVentas::Salir()
{
    // Added without looking at the last row; when weighing starts again on the same sale,
    // CmdAgregar_Click reuses this row if its code is still blank.
    m_venta.agregaFila();
}

} // namespace Balanza
