// The quick line entry (FrmCB), the packages-and-kilos frame (PctBLKG) and the lines from a text file,
// joined to the sales form: its field validation, command bar, detail label, document total, type,
// header list and load settings; the validation's own calls back into the boxes.
#include "controls/utiljix.h"
#include "sales/formulario/entrada_rapida_ui.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/importa_lineas.h"
#include "sales/lineas/rama_articulo.h"
#include "sales/lineas/totales_grillas.h"

#include "document/grilla/area_lineas_vista.h"
#include "sales/formulario/barra_documento_ventana.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

void FrmMvVadoza::conectarEntradaRapida()
{
    vistaRapida = new EntradaRapidaVista(FrmCB, TxtAux1, area, cmn);
    vistaRapida->setParent(&vida); // its handlers use the line area
    Ventas::EntradaRapida &r = vistaRapida->rapida;
    CmdCerrarAux->move(vistaRapida->TxtAux3->geometry().right() + 8, CmdCerrarAux->y() + 16);
    // The code box: a quantity the code itself carries (a scale label) comes back into the quantity
    // box.
    vistaRapida->campoValida = [this, &r](EditorCelda &c) {
        const bool codigo = &c == &r.TxtAux1;
        if (codigo && ramasArticulo)
            ramasArticulo->estado.TxtAux2.clear();
        CampoValida(c);
        if (codigo && ramasArticulo && !ramasArticulo->estado.TxtAux2.isEmpty())
            r.TxtAux2.setText(ramasArticulo->estado.TxtAux2);
    };
    vistaRapida->consultaHabilitada = [this](bool b) { ConsultaHabilitada(b); };
    vistaRapida->grabarHabilitado = [this](bool b) { UtilJix1->GrabarEnabled(Valor(b)); };
    vistaRapida->muestraDetalle = [this](const QString &t) {
        lblDetalle->setText(t);
        lblDetalle->repaint();
    };
    vistaRapida->muestraTotal = [this] {
        if (totalesGrillas)
            totalesGrillas->MuestraTotal();
        StatB->refrescar();
    };
    vistaRapida->fntc = [this] { return estado.FNTC(); };
    vistaRapida->listaPrecios = [this] {
        const int i = estado.IndiceCampo(QStringLiteral("IDLISTA"));
        return i < 0 ? QString() : estado.txtfields[std::size_t(i)].Text;
    };
    vistaRapida->ajustes = [this](Ventas::EntradaRapida &e) {
        e.mConfirmaPrecio = opciones.mConfirmaPrecio;
        e.mCodPidePrecio = opciones.mCodPidePrecio;
    };
    vistaRapida->despues = [this] {
        vistaLineas->sincronizar();
        StatB->refrescar();
    };

    // What the validation does to the boxes after it refused a value typed in them.
    const auto visible = [this] { return FrmCB->isVisible(); };
    ramasArticulo->servicios.TxtAux1_GotFocus = [&r] { r.TxtAux1_GotFocus(); };
    const auto actualizaArticulo = ramasArticulo->actualizaEstado;
    ramasArticulo->actualizaEstado = [actualizaArticulo, visible](Ventas::EstadoArticulo &e) {
        if (actualizaArticulo)
            actualizaArticulo(e);
        e.TxtAux1Visible = visible();
    };
    celdaCantidad->servicios.setTxtAux2 = [&r](const QString &t) { r.TxtAux2.setText(t); };
    celdaCantidad->servicios.TxtAux2_GotFocus = [&r] { r.TxtAux2_GotFocus(); };
    const auto actualizaCantidad = celdaCantidad->actualizaEstado;
    celdaCantidad->actualizaEstado = [actualizaCantidad, visible](Ventas::EstadoCantidad &e) {
        if (actualizaCantidad)
            actualizaCantidad(e);
        e.TxtAux2Visible = visible();
    };
    ramasPrecios->servicios.setTxtAux2 = [&r](const QString &t) { r.TxtAux2.setText(t); };
    ramasPrecios->servicios.setTxtAux3 = [&r](const QString &t) { r.TxtAux3.setText(t); };
    ramasPrecios->servicios.TxtAux3_GotFocus = [&r] { r.TxtAux3_GotFocus(); };
    const auto actualizaPrecios = ramasPrecios->actualizaEstado;
    ramasPrecios->actualizaEstado = [actualizaPrecios, visible](Ventas::EstadoPrecios &e) {
        if (actualizaPrecios)
            actualizaPrecios(e);
        e.TxtAux3Visible = visible();
    };

    // The packages frame over the articles grid.
    vistaBultos = new BultosVista(FrmDetalle, *this, area, cmn);
    vistaBultos->setParent(&vida); // its handlers use the line area
    vistaBultos->despues = [this] {
        vistaLineas->sincronizar();
        StatB->refrescar();
    };

    menus->servicios.importar = [this] { importar(); };
}

void FrmMvVadoza::importar()
{
    Ventas::ImportaLineas imp(area);
    imp.FNTC = [this] { return estado.FNTC(); };
    imp.EventosPendientes = [this] {
        vistaLineas->sincronizar();
        QCoreApplication::processEvents();
    };
    imp.importar();
    vistaLineas->sincronizar();
    StatB->refrescar();
}
