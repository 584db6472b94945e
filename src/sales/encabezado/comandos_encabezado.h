#pragma once
// The sales form's header commands without their widgets: keys of the document-type combo, the
// stock card of the current article ("F.Stock"), the price list of the header (".."), weighing
// ("Pesar"), the article card beside the form ("Info"), the article search mode of the toolbar
// TBarTipoConsulta and the customer taken from the national taxpayer register. sales_ui joins them
// to the form's buttons and menus.
//
//   std::int16_t k = 8;
//   Ventas::CmbTC_KeyDown(k, 0, pasaFoco, detalleAplicacion); // k is 37: Backspace acts as Left
//   QString tag, tip;
//   Ventas::TBarTipoConsulta_ButtonMenuClick(5, tag, tip, guardar); // "CT", "Consulta de Articulos con
//   Marca"

#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "platform/teclas_vb.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <cstdint>
#include <functional>
#include <QRect>
#include <QString>

namespace Ventas {

// ---- Document-type combo ----
// Enter moves on; the arrows pass; Delete and Backspace act as Left (37); any other key is dropped.
// The associated-document panel is refreshed after every key.
void CmbTC_KeyDown(std::int16_t &KeyCode, std::int16_t Shift,
                   const std::function<void(int KeyCode)> &pasaFoco,
                   const std::function<void()> &detalleAplicacion);
inline void CmbTC_KeyPress(std::int16_t &KeyAscii)
{
    if (KeyAscii == TeclasVB::TeclaRetroceso)
        KeyAscii = 0;
}

// ---- "F.Stock" ----
// The suite's stock-card program.
inline constexpr const char *ProgramaFichaStock = "SHELL:FichaStock.exe";
// The text the stock card starts with: "@IDARTICULO=<code>;@IdDeposito=<warehouse>".
QString ParametroFichaStock(const QString &codigo, const QString &deposito);
// The code of the articles grid's current row, trimmed; blank: "Debe seleccionar un articulo" and
// nothing starts. Otherwise iniciar gets the start text (the warehouse not trimmed). True when
// iniciar was called.
bool CmdFicha_Click(const GrillaFlex &MSFlexGrid2, const QString &deposito,
                    const std::function<void(const QString &parametro)> &iniciar);

// ---- ".." ----
// The query of the price list's articles and prices for the list code (bound as a value).
ADODB::Sentencia ConsultaListaPrecios(const QString &codigoLista);
// The list code of the header's "IdLista" (width 4); empty: nothing. Otherwise the list's name
// (from V_MA_PRECIOS, sale lists) and the query go to ToziJix2::MuestraConsulta under the title
// "Lista de Precios " + name. nombreLista: the name look-up; unset the data layer's.
void CmdLista_Click(const QString &idLista,
                    const std::function<QString(const QString &codigo)> &nombreLista = {});

// ---- "Pesar" ----
struct ServiciosPesar {
    std::function<QString()> UsaBalanza; // USABALANZA of V_MV_PESAJE_VADOZA, default "NO"; unset: the file
    std::function<void()> FrmPesaje;     // the weighing form, modal
    std::function<void()> frmProps;      // the scale settings, modal
};
KD_SERVICIOS(ServiciosPesar, UsaBalanza, FrmPesaje, frmProps)
// "SI" (any case): the weighing form; otherwise "Debe configurar la balanza" (title "Atencion")
// and then the scale settings. Each step goes on past its own error.
void CMdPesar_Click(const ServiciosPesar &s);

// ---- "Info" ----
// The form and the card when the box is ticked: the form as the maximised one (its place noted)
// narrowed by the card's width less 20 twips, the card 20 twips to its right, at the top, as tall.
struct PlazaInfo {
    QRect formulario; // twips
    QRect ficha;      // twips
};
PlazaInfo PlazaDatosImagen(const QRect &maximizado, int anchoFicha);

// ---- Article search mode ----
// Items 1 to 5 set the mode code and the tool tip; any item writes the (possibly unchanged) mode
// under "TipoConsulta"/"TipoConsultaFacturador" through guardar(section, key, value).
void TBarTipoConsulta_ButtonMenuClick(
    int Index, QString &Tag, QString &ToolTipText,
    const std::function<void(const QString &seccion, const QString &clave, const QString &valor)> &guardar);

// ---- Customer from the taxpayer register ----
// The quick customer form (FrmCliEventual of the customers' subsystem), as the command uses it.
class RegistroContribuyente {
public:
    virtual ~RegistroContribuyente() = default;
    virtual void setEsCliente(bool esCliente) = 0;
    // Its fields by DataField (case ignored).
    virtual QString campo(const QString &dataField) const = 0;
    virtual void setCampo(const QString &dataField, const QString &texto) = 0;
    virtual void CmdValidaCuit_Click() = 0; // the register look-up of the CUIT in NUMERO_DOCUMENTO
    virtual void MostrarModal() = 0;
    virtual bool Aceptar() const = 0;
    virtual QString gCodigo() const = 0; // the customer account "[F2] Cliente Habitual" created
};
struct EntornoClienteAfip {
    LectorAjuste cfg;                           // group "DATOS"
    std::function<void(int Index)> CampoValida; // FrmMvVadoza.CampoValida on a header field
    std::function<void(int Index)> Foco;        // the focus to a header field
    std::function<void(bool Reasignar)> AsignarNumeroComprobante;
};
KD_SERVICIOS(EntornoClienteAfip, CampoValida, Foco, AsignarNumeroComprobante)
// MnuClienteAfip_Click: each step that fails is skipped and the next runs. True when the operator
// accepted the register form (false: cancelled, the account box cleared and focused).
bool MnuClienteAfip_Click(EstadoVentas &estado, RegistroContribuyente &registro, const EntornoClienteAfip &e);

} // namespace Ventas
