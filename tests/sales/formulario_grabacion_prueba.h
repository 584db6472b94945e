#pragma once
// The save of a sales document for its tests. GrabacionDeDocumento holds the save
// (Ventas::GrabacionVentas, set up in one place: nuevaGrabacion) and the document it saves, built as a
// value: customer, header, lines and totals, no form behind it. A fixture inherits it beside its
// database fixture:
//
//   class MiPrueba : public prueba::ConNumeracion, protected prueba::GrabacionDeDocumento {
//       void SetUp() override
//       {
//           prueba::ConNumeracion::SetUp();
//           unirGrabacion();
//           tipoDocumento(QStringLiteral("FC"), QStringLiteral("Factura"));
//       }
//   };
//   documentoVenta.encabezado.fecha = QDate(2026, 3, 10);
//   documentoVenta.cliente.cuenta = QStringLiteral("1001");
//   lineaVenta(1, "A1", "Harina", "2");  // an article line
//   documentoVenta.totales.total = Moneda(121);
//   grabar();                            // the document saved; hayError as the form takes it
//
// FormularioDeGrabacion keeps the sales form's state the document is built from (the header boxes,
// the three grids, the delivery panel), for the tests of what the form checks and hands down:
//
//   linea(1, "A1", "Harina", "2");       // an article line at 10 each
//   actualizarDatos();                   // the boxes checked, the document built from them, saved

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/armado_prueba.h"
#include "sales/chequeos_prueba.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/etapas_prueba.h"
#include "sales/formulario/datos_validos.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/observador_prueba.h"

#include <algorithm>
#include <memory>
#include <QString>

namespace prueba {

class GrabacionDeDocumento {
protected:
    // A new totals engine, the stock settings (every key blank), a new save and a new document: no
    // due date, the company's VAT rate 21.
    void unirGrabacion()
    {
        descarga.cfg = [](const QString &) { return QStringLiteral(" "); };
        documentoVenta = Ventas::DocumentoVenta();
        documentoVenta.banderas.porcentajeIva = 21;
        m_itemTipo.clear();
        nuevaGrabacion();
    }
    // A save of its own for the next document, with a new totals engine: the one place the tests
    // set up the save.
    void nuevaGrabacion()
    {
        g = Ventas::GrabacionVentas();
        g.descarga = &descarga;
        observador = ObservadorDePrueba();
        g.observador = &observador;
        rutinasArmado = ArmadoDePrueba();
        g.armado.servicios = &rutinasArmado;
        chequeos = ChequeosDePrueba();
        g.servicios.chequeos = &chequeos;
        etapas = EtapasDePrueba();
        g.servicios.etapas = &etapas;
        nuevosTotales();
    }
    // A new totals engine for the next document, the save's.
    void nuevosTotales() { totales = std::make_unique<clsTotales>(); }

    // The document's type as the type list gives it: its base code, caption and mode flags, taken
    // again at each save over the launch flags the document then holds (as the form takes them).
    void tipoDocumento(const QString &codigo, const QString &caption)
    {
        m_itemTipo = Ventas::ItemTC(caption, codigo);
        aplicarTipo();
    }
    // The article line of that row: code, description and quantity as typed, nothing else; a line of
    // the same row is replaced. The lines stay in row order.
    Ventas::LineaArticuloVenta &lineaVenta(int fila, const char *codigo, const char *descripcion,
                                           const char *cantidad)
    {
        Ventas::LineaArticuloVenta l;
        l.fila = fila;
        l.codigo = QString::fromUtf8(codigo);
        l.descripcion = QString::fromUtf8(descripcion);
        l.cantidad = ToziJix2::TextoAImporte(QString::fromUtf8(cantidad));
        l.sinCantidad = l.cantidad == Moneda();
        l.stock.fila = fila;
        l.stock.codigo = l.codigo;
        l.stock.descripcion = l.descripcion;
        l.stock.cantidad = NumeroStock::deTexto(QString::fromUtf8(cantidad));
        auto &lineas = documentoVenta.articulos;
        auto donde = std::find_if(lineas.begin(), lineas.end(),
                                  [fila](const Ventas::LineaArticuloVenta &a) { return a.fila >= fila; });
        if (donde != lineas.end() && donde->fila == fila)
            *donde = l;
        else
            donde = lineas.insert(donde, l);
        return *donde;
    }

    // The save of the document as the form's save block runs it: the document handed down (its type
    // taken again, the applied key trimmed from aplicadoComoSeEscribio), saved, and the number taken
    // kept in the document, as the form shows it for its next save. hayError: the save's outcome, as
    // the form takes it.
    bool grabar()
    {
        if (!m_itemTipo.isEmpty())
            aplicarTipo();
        // The applied document's key as the boxes held it, and trimmed.
        const Ventas::AplicadoVenta &tal = documentoVenta.aplicadoComoSeEscribio;
        documentoVenta.aplicado = {tal.sucursal.trimmed(), tal.numero.trimmed(), tal.letra.trimmed()};
        // The launch flags the header also carries.
        const Ventas::BanderasLanzamiento &lanzamiento = documentoVenta.banderas.lanzamiento;
        documentoVenta.encabezado.devolucionProveedores = lanzamiento.mDevolucionProveedores;
        documentoVenta.banderas.soloNotasPedidoCD = lanzamiento.mSoloNotasPedidoCD;
        g.documento = documentoVenta;
        hayError = !Ventas::ActualizarDatos(g);
        if (g.mNumeroTomado)
            documentoVenta.numero = g.documento.numero;
        return !hayError;
    }

    Ventas::DocumentoVenta documentoVenta;
    bool hayError = false;
    Ventas::EntornoDescargaStock descarga;
    Ventas::GrabacionVentas g;
    // The save's watcher: the moments a test scripts (none: the save runs as unwatched).
    ObservadorDePrueba observador;
    // The script's routines of subsystems built apart: the ones a test scripts (none: nothing added).
    ArmadoDePrueba rutinasArmado;
    // The save's checks: the ones a test scripts (none: every one passes, period 0).
    ChequeosDePrueba chequeos;
    // The save's stages: the accounting stage on a test's etapa, the ones a test scripts (none: no
    // entry, no reconciliation lock, no reception row).
    EtapasDePrueba etapas;
    std::unique_ptr<clsTotales> totales;

private:
    QString m_itemTipo; // the type chosen, as the type list writes it
    void aplicarTipo()
    {
        Ventas::EstadoVentas tipos;
        static_cast<Ventas::BanderasLanzamiento &>(tipos) = documentoVenta.banderas.lanzamiento;
        tipos.CmbTC = {m_itemTipo};
        tipos.ListIndex = 0;
        Ventas::EncabezadoVenta &e = documentoVenta.encabezado;
        e.tipoBase = tipos.FNTC();
        e.textoTipo = tipos.TextoTC();
        e.esFacturaAnticipo = tipos.mEsFacturaAnticipo;
        e.esRemitoTransporte = tipos.mEsRemitoTransporte;
        documentoVenta.banderas.lanzamiento = tipos;
        // A cash delivery note or proforma takes the point of sale 9999.
        if (const int i = tipos.IndiceCampo(QStringLiteral("Sucursal"));
            i >= 0 && !tipos.txtfields[std::size_t(i)].Text.isEmpty())
            documentoVenta.numero.sucursal = tipos.txtfields[std::size_t(i)].Text;
    }
};

class FormularioDeGrabacion : public GrabacionDeDocumento {
protected:
    // The save (GrabacionDeDocumento::unirGrabacion) with the grids joined; the due date shows no
    // date and the currency combo is hidden.
    void unirGrabacion()
    {
        GrabacionDeDocumento::unirGrabacion();
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        c.mPIVA = 21;
        c.lblDescVencimiento = QStringLiteral(" /  /");
        f.CmbMoneda.Visible = false;
    }
    // A save block as the form runs it: its boxes and cells checked as typed (a refusal told with the
    // field's message, nothing saved), the document built from its state, saved, and the number
    // taken shown in the header boxes once the save returns. The outcome in f.mHayError and hayError.
    void actualizarDatos()
    {
        const QString invalido = Ventas::ValorDeCampoInvalido(f, &g2, &g1, &g3);
        if (!invalido.isEmpty()) {
            g.Operador().Mensaje(invalido, vbCritical + vbOKOnly, QStringLiteral("Aviso al operador"));
            f.mHayError = hayError = true;
            return;
        }
        g.documento = Ventas::armaDocumentoVenta(f, c, g1, g2, g3, *totales);
        f.mHayError = hayError = !Ventas::ActualizarDatos(g); // the form takes the save's outcome
        if (g.mNumeroTomado)
            Ventas::MuestraNumero(f, g.documento.numero);
    }
    // The text of the header box of that data field.
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    // Article line n: code, description and quantity, at a list price of 10.
    void linea(int n, const char *codigo, const char *descripcion, const char *cantidad)
    {
        if (g2.Rows() <= n)
            g2.setRows(n + 1);
        g2.setTextMatrix(n, ColArticulo::Codigo, QString::fromUtf8(codigo));
        g2.setTextMatrix(n, ColArticulo::Descripcion, QString::fromUtf8(descripcion));
        g2.setTextMatrix(n, ColArticulo::Cantidad, QString::fromUtf8(cantidad));
        g2.setTextMatrix(n, ColArticulo::ImporteLista, QStringLiteral("10"));
    }

    Ventas::EstadoVentas f;
    Ventas::EstadoCabecera c;
    GrillaFlex g1, g2, g3;
};

} // namespace prueba
