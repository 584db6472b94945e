// The invoice on account and order of the sales form: the load filters' dialog, the daily sales into
// article lines and the consignment commission rows (Ventas::FacturacionXCuentayOrden and
// Ventas::CalculaComisionConsignacion on the form's state, line area and totals engine). The
// commission's button "Recalcular" stands beside the commission row.
#include "document/consulta/frmcuentayorden.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/cuenta_orden.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

void FrmMvVadoza::FacturacionXCuentayOrden()
{
    Ventas::EntornoCuentayOrden e(estado, area);
    e.PideFiltros = [this] {
        FrmCuentayOrden d(this);
        Dialogos::MostrarModal(&d);
        return Ventas::FiltrosCuentayOrden{d.FDesde, d.FHasta, d.Rubros, d.Proveedor, d.UNegocio, d.Familia};
    };
    e.Inicializa = [this] { Inicializa(); };
    e.InicializaGrids = [this] {
        cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                            &area.txtEdit2, &area.txtEdit3, medidorDeFuente(font()), estado.FNTC(),
                            &MSFlexGrid4);
        RestauraAnchosGrilla();
    };
    e.SSTab1 = [this](int tab) {
        if (SSTab1)
            SSTab1->setCurrentIndex(tab);
    };
    e.CalculaComisionConsignacion = [this] {
        if (CalculaComisionConsignacion)
            CalculaComisionConsignacion();
    };
    e.EventosPendientes = [] { QCoreApplication::processEvents(); };
    Ventas::FacturacionXCuentayOrden(e);
    if (vistaLineas)
        vistaLineas->sincronizar();
}

void FrmMvVadoza::ComisionConsignacion()
{
    if (!totales)
        totales = std::make_shared<clsTotales>();
    Ventas::EntornoComision e(estado, area, *totales, ajustesBlanco.mCondIvaEmpresa);
    e.MuestraRecalcular = [this] {
        if (!cmdRecalComision)
            return;
        // Beside row 4 of the other-concepts grid, in the grid's own container.
        GrillaFlex &g = area.MSFlexGrid3;
        QWidget *grilla = vistaLineas ? vistaLineas->vista(2) : nullptr;
        if (grilla && grilla->parentWidget() && cmdRecalComision->parentWidget() != grilla->parentWidget())
            cmdRecalComision->setParent(grilla->parentWidget());
        const int ancho = 1500;
        const int izquierda = g.ColWidth(0) + g.ColWidth(1) - 2 * ancho + 150;
        const int arriba = 4 * g.CellHeight() + 30;
        const QPoint origen = grilla ? grilla->pos() : QPoint();
        cmdRecalComision->setGeometry(origen.x() + izquierda / 15, origen.y() + arriba / 15, ancho / 15,
                                      cmdRecalComision->height());
        cmdRecalComision->raise();
        cmdRecalComision->show();
    };
    Ventas::CalculaComisionConsignacion(e);
    if (vistaLineas)
        vistaLineas->sincronizar();
}
