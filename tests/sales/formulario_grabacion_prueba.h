#pragma once
// The sales form's state that a save reads, for the tests of the save: the header boxes, the three
// grids, the delivery panel, a fresh totals engine and the stock settings, joined in one
// Ventas::GrabacionVentas whose document is built from them when the test saves. A fixture inherits it beside
// its database fixture:
//
//   class MiPrueba : public prueba::ConNumeracion, protected prueba::FormularioDeGrabacion {
//       void SetUp() override { prueba::ConNumeracion::SetUp(); unirGrabacion(); campo("FECHA") = ...; }
//   };
//   linea(1, "A1", "Harina", "2");       // an article line at 10 each
//   actualizarDatos();                   // the document built from them, then saved

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/formulario/datos_validos.h"
#include "sales/formulario/documento_venta_armado.h"

#include <memory>
#include <QString>

namespace prueba {

class FormularioDeGrabacion {
protected:
    // Joins the grids, a new totals engine and the stock settings (every key blank) to the save; the
    // due date shows no date and the currency combo is hidden.
    void unirGrabacion()
    {
        totales = std::make_unique<clsTotales>();
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        c.mPIVA = 21;
        descarga.cfg = [](const QString &) { return QStringLiteral(" "); };
        g.descarga = &descarga;
        c.lblDescVencimiento = QStringLiteral(" /  /");
        f.CmbMoneda.Visible = false;
    }
    // A save block as the form runs it: its boxes and cells checked as typed (a refusal told with the
    // field's message, nothing saved), the document built from its state, saved, and the number
    // taken shown in the header boxes once the save returns.
    void actualizarDatos()
    {
        const QString invalido = Ventas::ValorDeCampoInvalido(f, &g2, &g1, &g3);
        if (!invalido.isEmpty()) {
            g.Operador().Mensaje(invalido, vbCritical + vbOKOnly, QStringLiteral("Aviso al operador"));
            f.mHayError = true;
            return;
        }
        g.documento = Ventas::armaDocumentoVenta(f, c, g1, g2, g3, *totales);
        f.mHayError = !Ventas::ActualizarDatos(g); // the form takes the save's outcome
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
    Ventas::EntornoDescargaStock descarga;
    Ventas::GrabacionVentas g;
    GrillaFlex g1, g2, g3;
    std::unique_ptr<clsTotales> totales;
};

} // namespace prueba
