#pragma once
// The sales form's shell without its widgets: the code check of the header fields, the user's
// rights on the form, the form's key map and tab cycle, the close request, the activation, the
// line tabs' counts and the print toolbar's stored toggles. The form (sales_ui) joins them to its
// controls; tests drive them with plain values and hooks.
//
//   Ventas::ResultadoCodigo r = Ventas::ValidaCodigoTabla(
//       QStringLiteral("IdCondicion"), QStringLiteral("1"), QStringLiteral("V_TA_CPRA_VTA"),
//       Ventas::LadoValidacion{.mEsCuentaProveedor = true}, rs);
//   if (r.lHayError) Dialogos::MsgBox(r.Mensaje, ...);   // r.ToolTipText is the description
//
//   Ventas::AccionTecla a = Ventas::AccionDeTecla(116, 0, /*busqueda1*/ true, false); // F5Encabezado

#include "platform/ado/ado.h"
#include "platform/servicios.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

namespace Ventas {

// ---- Header code checks ------------------------------------------------------------------------

// The form's state the check reads: the launch word "DebitosProveedores", the header account is a
// supplier's, and the launch word "EnComodato".
struct LadoValidacion {
    bool mDebitosProveedores = false;
    bool mEsCuentaProveedor = false;
    bool mEnComodato = false;
};
// The outcome: lHayError is only ever set (an accepted code leaves the caller's flag); Mensaje is
// the refusal text the caller shows; ToolTipText the row's Descripcion (empty when none).
struct ResultadoCodigo {
    bool lHayError = false;
    QString Mensaje;
    QString ToolTipText;
};
// The column a code of the field is searched in: "CODIGO" for the provinces, VAT conditions and
// identity-document types, "IdDeposito" for "IdDepositoArt", DtF otherwise (case ignored).
QString ColumnaCodigo(const QString &DtF, const QString &Tag);
// FrmMvVadoza.ValidaCodigoTabla: looks the code typed (Campo) up in the field's table (Tag) by its
// column; LrcsTemp is left open on the row found. Sale conditions ("V_TA_CPRA_VTA") are searched in
// their stored four-character form and must be enabled for the account's side ("C" supplier, "V"
// customer; no side test on loan deliveries); sale motives in the supplier-debit mode are searched
// among the purchase motives. The table and the column come from the form's design and are checked
// against the schema (one it lacks refuses the code as a missing row does); the code and the side
// letter are bound values. lHayError carries the caller's flag in.
ResultadoCodigo ValidaCodigoTabla(const QString &DtF, const QString &Campo, const QString &Tag,
                                  const LadoValidacion &lado, ADODB::Recordset &LrcsTemp,
                                  bool lHayError = false);

// ---- The user's rights on the form ---------------------------------------------------------------

// What DatosUsuario loads from the TA_USUARIOS row of the logged user.
struct DerechosUsuario {
    bool mModificaPrecio = true;
    bool mCantidadNegativa = true;
    bool mPermiteDescuentos = true;
    bool mPermiteRecargos = true;
    QString mIdVendedorUsuario;
    bool mEditaGrillaArticulos = true;
};
// What the form shows of the load besides the rights.
struct ResultadoDatosUsuario {
    bool existe = false;                // the user has a row
    QString ToolTipUsuario;             // TbarImp button 4: "Usuario: " + name (+ "(Inexistente)")
    bool BotonUsuarioHabilitado = true; // TbarImp button 4 enabled
    std::optional<bool> AbrirCajon;     // "Abrir Cajon " enabled; unset leaves the menu item as it was
    QString IdDeposito;                 // trimmed; empty leaves the header warehouse as it was
};
// FrmMvVadoza.DatosUsuario without the form: reads the user's row (by Nombre) into `derechos` (a
// Null column grants the right; a missing row denies the price, negative quantity, discount and
// surcharge rights and is logged) and the cash desk into gCaja ("   1" when empty). Seller, cash
// desk and grid editing keep their values when the user has no row. Each step goes on past its
// own error.
ResultadoDatosUsuario DatosUsuario(const QString &usuario, DerechosUsuario &derechos, QString &gCaja);

// ---- Keys --------------------------------------------------------------------------------------

enum class AccionTecla {
    CicloPestanas, // swallow the key and move to the next visible line tab
    Ninguna,       // the menu shortcuts act, or a search box is open
    BarraComandos, // hand the key to the command bar
    F5Encabezado,  // the header search box's text into the field that had the focus, then F5
    F5Linea,       // the line search box's text into the articles editor, then F5
};
// The form's KeyDown map (Shift: 1 Shift, 2 Ctrl, 4 Alt). exitKey is the field-exit key test that
// the grid editors use.
AccionTecla AccionDeTecla(int KeyCode, int Shift, bool busqueda1Visible, bool busqueda2Visible,
                          const std::function<bool(int)> &exitKey);
// The key code the handlers take for a Qt key: F1 to F12 112 to 123, Esc 27, Enter 13, Up 38,
// Down 40; 0 for any other key.
std::int16_t CodigoTecla(int qtKey);
// The next visible line tab after `actual` (0 services, 1 articles, 2 other concepts; after the
// last comes 0); -1 when no line tab is visible.
int SiguientePestanaVisible(int actual, const std::array<bool, 3> &visible);

// ---- The form's life ---------------------------------------------------------------------------

// The steps of the close request, each run past its own error. In silent mode a blank document is
// prepared and the form's resources unloaded; otherwise the command bar's "CERRAR" runs (which may
// set the error flag). Returns Cancel: the form stays open when the error flag is set after the
// steps. TerminaPrograma runs when neither another window opened the form nor the run is silent.
struct PasosCierre {
    std::function<void()> DescargaDisplayFE;
    std::function<void()> Inicializa;
    std::function<void()> Unload;
    std::function<void()> Cerrar; // UtilJix1 click "CERRAR"
    std::function<bool()> HayError;
    std::function<void()> TerminaPrograma;
};
KD_SERVICIOS(PasosCierre, DescargaDisplayFE, Inicializa, Unload, Cerrar, HayError, TerminaPrograma)
bool QueryUnload(const PasosCierre &p, bool modoSilencioso, bool pLlamadaInterna);

// The steps of the form's activation, each run past its own error.
struct PasosActivacion {
    std::function<bool()> InfoMarcado; // chkDatosImg
    std::function<void()> InicializaDatosImagen;
    std::function<void()> DatosEmpresaPantalla;
    std::function<QString()> Cuenta;
    std::function<bool()> EsModoTrabajoTPV;
    std::function<void()> LimpioPantalla;
    std::function<void()> DetalleAplicacion;
    std::function<void()> ValidaCuenta;    // focus into the account field and validate it
    std::function<void()> FocoCodigoBarra; // check "Cod.Barra", focus TxtAux1, restore grid widths
};
KD_SERVICIOS(PasosActivacion, InfoMarcado, InicializaDatosImagen, DatosEmpresaPantalla, Cuenta,
             EsModoTrabajoTPV, LimpioPantalla, DetalleAplicacion, ValidaCuenta, FocoCodigoBarra)
void Activar(const PasosActivacion &p, bool &mValidarCuentaAlActivar);

// ---- Tabs, status bar and print toolbar ----------------------------------------------------------

// The text of the double click on the status bar's "Items:" panel: a title line, an empty line,
// then per line tab its caption as stored, ": ", its count and 50 blanks.
QString MensajeCantidadItems(const std::array<QString, 3> &captions,
                             const std::array<std::int32_t, 3> &cantidades);
inline const QString TituloCantidadItems = QStringLiteral("Cantidad de Item's");
// The print toolbar's click on a toggle: button 1 ("Imprimir Comprobante") and button 5 ("Mensaje")
// store their Value under the base type code in this computer's and user's section of
// "HB316lk.INI"; the others store nothing. Returns whether anything was written.
using EscritorIni = std::function<void(const QString &archivo, const QString &seccion, const QString &clave,
                                       const QString &valor)>;
bool GuardaBotonImpresion(int Index, int Value, const QString &gSeccionIni, const QString &fntc,
                          const EscritorIni &escribir);

} // namespace Ventas
