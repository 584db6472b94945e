// The reception's totals: the sum without VAT on every tab, the document total of the status bar and
// the three tab totallers.
#include "reception/formulario/estado_recepcion.h"

#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "platform/tozijix2.h"
#include "util/errores.h"
#include "util/formato.h"

namespace Recepcion {

// Adds the three amounts without VAT that the totaller holds at this moment and walks no grid
// itself, so both callers here run ObtieneImporte first. The text is formatted once and copied to
// each label of LblNeto, which keeps the tabs equal.
void EstadoRecepcion::MuestraNeto()
{
    clsTotales &t = mTotales();
    const Moneda suma = t.mServiciosSinIVA + t.mRepuestosSinIVA + t.mOtrosSinIVA;
    const QString texto = ModGlobal::FmtMoneda(Valor(suma).texto(), 2, false, 0);
    for (QString &l : LblNeto)
        l = texto;
}

// Works the total out of the three grids, shows it, and leaves MuestraNeto for last because that
// one reads the totaller and not the grids.
void EstadoRecepcion::RefrescaTotales()
{
    const Moneda total =
        mTotales().ObtieneImporte(LineasTotalesDeGrillas(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3), QString(),
                                  QString(), QString(), QString(), false, false, false);
    mTotales().MuestraImporte(Valor(total).texto(), &StatB, nullptr, QString());
    MuestraNeto();
}

// Fills the Importe column of each line from its ImporteSinIVA column. The totals are refreshed
// once, after the loop, when no line holds an old amount any more.
void EstadoRecepcion::TotalizarDetalleOtrosConceptos(const QString &CondIvaEmpresa,
                                                     const QString &CondIvaCliente)
{
    // Row 0 is the heading, so lines start at 1 and a grid with one row runs no pass.
    const int filas = MSFlexGrid3.Rows();
    for (int fila = 1; fila < filas; ++fila) {
        const Moneda importe =
            ToziJix2::TextoAImporte(MSFlexGrid3.TextMatrix(fila, ColOtroConcepto::ImporteSinIVA));
        const QString letra = ast::LetraComprobante(CondIvaEmpresa, CondIvaCliente);
        const Moneda conIva = mTotales().ImporteConIvaSegunLetra(importe, letra, false, ChkOtrosExentos, 0);
        MSFlexGrid3.setTextMatrix(fila, ColOtroConcepto::Importe, Valor(conIva).texto());
    }
    RefrescaTotales();
}

void EstadoRecepcion::TotalizarDetalleTareas()
{
    // Up for the whole loop and lowered before the totals are refreshed.
    mValidandoTodo = true;
    const int filas = MSFlexGrid1.Rows();
    for (int fila = 1; fila < filas; ++fila) {
        // CampoValida is given the editor and no row number, so the current cell moves to the line
        // and the editor takes its code before each call.
        MSFlexGrid1.setRow(fila);
        MSFlexGrid1.setCol(ColTarea::Codigo);
        mCmnCptes().TextPropiedades(&txtEdit, ColTarea::Codigo);
        txtEdit.setText(MSFlexGrid1.TextMatrix(fila, ColTarea::Codigo).trimmed());
        CampoValida(txtEdit);
        txtEdit.setText(QString());
    }
    mValidandoTodo = false;
    txtEdit.setVisible(false);
    RefrescaTotales();
}

void EstadoRecepcion::TotalizarDetalleArticulos(bool Recalcular, std::int16_t &ClasePrecio, const QString &)
{
    const QString condicion = Texto(QStringLiteral("CONDICIONIVA")).trimmed();
    const int filas = MSFlexGrid2.Rows();
    for (int fila = 1; fila < filas; ++fila) {
        MSFlexGrid2.setRow(fila);
        MSFlexGrid2.setCol(ColArticulo::Codigo);
        const QString codigo = MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed();
        txtEdit2.setText(codigo);
        mCmnCptes().TextPropiedades(&txtEdit2, ColArticulo::Codigo);
        // A line without a code skips the pricing but still goes through CampoValida below.
        // ClasePrecio is overwritten only in here; otherwise the caller keeps the value it passed.
        if (Recalcular && !codigo.isEmpty()) {
            ClasePrecio = std::int16_t(ToziJix2::TextoAEntero(Texto(QStringLiteral("ClasePr"))));
            // The form's list wins over the line's own, which is read from column 2 only when the
            // form has none. With IdLista blank and "3" in the line, list 3 prices it.
            QString lista = ToziJix2::CodigoFormateado(Texto(QStringLiteral("IdLista")));
            if (lista.trimmed().isEmpty())
                lista = ToziJix2::CodigoFormateado(MSFlexGrid2.TextMatrix(fila, ColRecepcion::ListaArticulo));
            // No list anywhere: the article's own prices.
            if (lista.trimmed().isEmpty())
                lista.clear();
            const double tasa = ToziJix2::TextoANumero(MSFlexGrid2.TextMatrix(fila, ColArticulo::TasaIVA));
            QString fecha = Texto(QStringLiteral("fecha"));
            const double recargo = ToziJix2::TextoAImporte(Texto(QStringLiteral("PorcRecargo"))).aDouble();
            // Declared inside the loop, so no line inherits the VAT flag of the one before.
            bool conIva = false;
            Moneda precioConIva, precioLista;
            QString codigoProveedor;
            const Moneda precio = mTotales().ImporteLista(
                lista, ClasePrecio, codigo, conIva, precioConIva, QStringLiteral("V"), tasa, fecha, recargo,
                mMonedaCpte, codigoProveedor, precioLista, false, nullptr, false, 0, nullptr, 0);
            MSFlexGrid2.setTextMatrix(fila, ColArticulo::PrecioSinIVA, Valor(precio).texto());
            MSFlexGrid2.setTextMatrix(fila, ColArticulo::PrecioConIVA, Valor(precioConIva).texto());
            MSFlexGrid2.setTextMatrix(fila, ColRecepcion::PrecioLista, Valor(precio).texto());
            MSFlexGrid2.setTextMatrix(fila, ColArticulo::ListaConIVA,
                                      conIva ? QStringLiteral("-1") : QStringLiteral("0"));
            QString letra = ast::LetraComprobante(mCondIvaEmpresa, condicion);
            // Runs after the prices are in the grid, since it receives the grid and the row and no
            // price.
            mTotales().TotalizaLineaArticulos(MSFlexGrid2, fila, letra, codigo, false, false,
                                              ChkInsumosExentos);
        }
        mValidandoTodo = true;
        CampoValida(txtEdit2);
        mValidandoTodo = false;
        txtEdit2.setText(QString());
    }
    txtEdit2.setVisible(false);
    // Unlike RefrescaTotales, this call passes the customer's VAT condition and the document
    // letter, where the other passes empty texts.
    const Moneda total = mTotales().ObtieneImporte(
        LineasTotalesDeGrillas(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3), condicion,
        Texto(QStringLiteral("LETRA")).trimmed(), QString(), QString(), false, false, false);
    // The status bar takes the total too, so that it never shows an amount of before the change.
    mTotales().MuestraImporte(Valor(total).texto(), &StatB, nullptr, QString());
    MuestraNeto();
}

void EstadoRecepcion::AsignarColumnasDetalle(const QString &clave)
{
    ModGlobal::Trampa t(QStringLiteral("AsignarColumnasDetalle"));
    // Emptied whatever the key is, so a key other than "d3" (in either case) leaves the list
    // without columns.
    t.paso([&] { ListView1Columnas.clear(); });
    t.paso([&] {
        if (clave.compare(QLatin1String("d3"), Qt::CaseInsensitive) == 0)
            ListView1Columnas << QStringLiteral("Archivos Relacionados");
    });
}

} // namespace Recepcion
