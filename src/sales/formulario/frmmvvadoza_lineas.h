/*
 * Gathers references to the form's members in one struct, so that line code can reach them while
 * the form's class is only forward-declared here. Nothing is copied or owned: a write through a
 * field changes the form itself. A Lineas must therefore not outlive the form it was made from.
 */
#pragma once
// The line area of the sales form: the grids and their editors, the cell branches, quick entry, the brand
// strip, the search boxes and the line checks. A view on the form (references to its members and its
// routines), made by Vadoza::lineas(FrmMvVadoza &).

#include "controls/busquedacodigo.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex_vista.h"
#include "document/pendientes/tbpedidos.h"
#include "document/servicios/clscmncptes.h"
#include "platform/ado/ado.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/entrada_rapida_ui.h"
#include "sales/formulario/marca_rapida_ui.h"
#include "sales/lineas/analisis_quenda.h"
#include "sales/lineas/celda_cantidad.h"
#include "sales/lineas/controles_lineas.h"
#include "sales/lineas/credito_ventas.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas/rama_articulo.h"

#include <array>
#include <functional>
#include <memory>
#include <QPointer>
#include <QString>

class FrmMvVadoza;
class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

namespace Vadoza {

// Reference members must all be bound at creation and cannot be bound again, so copying a Lineas
// gives a second view of the same form. Positional initialisers follow the order of the fields:
// moving one means changing them too.
struct Lineas {
    FrmMvVadoza &forma;
    ClsCmnCptes &cmn;
    AreaLineas &area;
    // A reference to the pointer, not a copy of it: a widget created or replaced later is seen
    // through it, and it can be null until then.
    BusquedaCodigo *&BusquedaCodigo2;
    // The form keeps the ownership; moving out of this reference would leave the form's own
    // pointer empty.
    std::unique_ptr<::TBPedidos> &pedidos;
    GrillaFlexVista *&vistaReposicion;
    QTabWidget *&SSTab1;
    AreaLineasVista *&vistaLineas;
    std::array<QLabel *, 5> &lblStockInfo;
    QCheckBox *&ChkMarca;
    QCheckBox *&ChkLote;
    QCheckBox *&ChkCodigoBarra;
    QLabel *&LblMsj;
    QLabel *&lblDetalle;
    QFrame *&FrmCB;
    QFrame *&FrmMarca;
    void CampoValida(EditorCelda &editor);
    bool DatosImagen();
    void ConsultaHabilitada(bool habilitada);
    // A QPointer turns null when its widget is destroyed, so it needs a test before each use.
    QPointer<FrmMarcaVista> &vistaMarca;
    void MostrarMarcaCodArtProv(const QString &codigo);
    void MuestraMarca();
    void CierraBusquedaCodigo();
    void RestauraAnchosGrilla();
    // Assigning here installs the routine in the form. Calling it while empty throws
    // std::bad_function_call.
    std::function<void()> &InicializaDatosImagen;
    Ventas::ServiciosQuenda &serviciosQuenda;
    void Quenda_AnalizaComprobante(const QString &CpteForzado);
    void Quenda_AnalizarArticulosSegunPresentacionFC(const QString &clasificacion_cliente);
    Ventas::ServiciosCredito &serviciosCredito;
    Ventas::BanderasLineas &banderasLineas;
    Ventas::AnalizaPrecioForzado &AnalizaPrecioForzado;
    bool CreditoExcedido(QString &CodigoCliente);
    void LimpiarGrid();
    std::unique_ptr<Ventas::ValidacionCampos> &validacion;
    // Binding a reference adds no share. Code that needs the object for later must copy the
    // shared_ptr.
    std::shared_ptr<Ventas::RamasArticulo> &ramasArticulo;
    std::shared_ptr<Ventas::LlenadoArticulo> &llenadoArticulo;
    std::shared_ptr<Ventas::CeldaCantidad> &celdaCantidad;
    void AnalizaPrecioForzadoLinea(QString &Mensaje);
    // Both strings are taken by non-const reference, so the call may change them: pass copies of
    // values that must stay.
    bool verificaTalle(QString &codigo, QString &Cantidad);
    void ObtieneCoeficienteEquivalencia();
    void DatosTarea(ADODB::Recordset &tarea);
    void DatosAdic(const QString &codigo, ADODB::Recordset &tarea);
    void ValidaControl(Ventas::ControlValidado &control);
    QCheckBox *&chkDatosImg;
    QToolButton *&TBarTipoConsulta;
    QAbstractButton *&cmdRecalComision;
    QFrame *&frmInfoRep;
    std::function<QWidget *()> &frmDatosImagen;
    std::function<void(const QString &parametro)> &IniciaFichaStock;
    void IniciaProgramaFichaStock(const QString &parametro);
    std::function<void()> &CalculaComisionConsignacion;
    void FacturacionXCuentayOrden();
    void CmdFicha_Click();
    void chkDatosImg_Click();
    void TipoConsultaInicial(bool UsaListasDePreciosProveedores);
    EntradaRapidaVista *&vistaRapida;
    BultosVista *&vistaBultos;
};

Lineas lineas(FrmMvVadoza &f);

} // namespace Vadoza
