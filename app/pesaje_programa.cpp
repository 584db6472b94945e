#include "app/pesaje_programa.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "weighing/sales/frmpesaje.h"
#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/frmprops.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// The sales form as the weighing window sees it: its articles grid entered through the line area as
// the operator enters a code, its header boxes, its type box and its total label.
class VentaVadoza : public Balanza::VentaDelPesaje {
public:
    explicit VentaVadoza(FrmMvVadoza &f) : m_f(f) {}

    int filas() const override { return grilla().Rows(); }
    Balanza::RenglonVenta renglon(int fila) const override
    {
        const GrillaFlex &g = grilla();
        return {g.TextMatrix(fila, ColArticulo::Codigo), g.TextMatrix(fila, ColArticulo::Descripcion),
                g.TextMatrix(fila, ColArticulo::PrecioUnitario), g.TextMatrix(fila, ColArticulo::Bultos),
                g.TextMatrix(fila, ColArticulo::TotalFinal)};
    }
    bool ingresaArticulo(int fila, const QString &texto) override
    {
        return Vadoza::lineas(m_f).area.IngresaCeldaArticulo(fila, ColArticulo::Codigo, texto);
    }
    void agregaFila() override
    {
        GrillaFlex &g = Vadoza::lineas(m_f).area.MSFlexGrid2;
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
    }
    QString campoEncabezado(const QString &dataField) const override
    {
        for (QLineEdit *caja : Vadoza::encabezado(m_f).txtfields)
            if (caja && caja->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0)
                return caja->text();
        return {};
    }
    QString textoTipo() const override
    {
        QComboBox *tipo = Vadoza::encabezado(m_f).CmbTC;
        return tipo ? tipo->currentText() : QString();
    }
    void fijarTotal(const QString &texto) override
    {
        if (QLabel *total = Vadoza::totales(m_f).LblTotal)
            total->setText(texto);
    }

private:
    GrillaFlex &grilla() const { return Vadoza::lineas(m_f).area.MSFlexGrid2; }
    FrmMvVadoza &m_f;
};

} // namespace

void conectarPesaje(FrmMvVadoza &formulario)
{
    FrmMvVadoza *f = &formulario;
    QPointer<QWidget> ventana(&Vadoza::ventana(formulario));
    // The settings dialog on the sales weighing's file, loaded as it is made.
    const auto dialogo = [](QWidget *padre) -> QWidget * {
        auto *d = new frmProps(padre, Balanza::ArchivoVadoza);
        d->Form_Load();
        return d;
    };
    Vadoza::Menus menus = Vadoza::menus(formulario);
    if (menus.menus)
        menus.menus->formularios[QStringLiteral("frmProps")] = dialogo;
    Vadoza::Encabezado encabezado = Vadoza::encabezado(formulario);
    encabezado.frmProps = [ventana, dialogo] {
        std::unique_ptr<QWidget> d(dialogo(ventana.data()));
        Dialogos::MostrarModal(d.get());
    };
    // The window stands apart from the sales form, whose key preview would take its keys as the form's.
    encabezado.FrmPesaje = [f] {
        VentaVadoza venta(*f);
        FrmPesaje w(nullptr, venta);
        if (w.Form_Load())
            Dialogos::MostrarModal(&w);
    };
}
