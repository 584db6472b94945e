#pragma once
// The launch modes of the sales form and the documents named at its start-up, without windows.
// The launch value (gParametroAdicional) and the command line are read first into checked values;
// a malformed value is told to the operator by name and its mode or case does nothing. The form's
// load then runs ConfiguraModoLanzamiento and the four named-document cases at their steps; what
// other subsystems do (the stored header into the form, trip prices, the save command, the stock
// of an article) is reached through ServiciosLanzamiento.
//
//   Ventas::EstadoLanzamiento lanz;
//   Ventas::ServiciosLanzamiento s;
//   s.MSFlexGrid1 = &g1; s.MSFlexGrid2 = &g2; s.MSFlexGrid3 = &g3;
//   s.Grabar = [&] { form.Grabar(); };
//   Ventas::Lanzamiento l(estado, lanz, s);
//   ModGlobal::gParametroAdicional = QStringLiteral("ModificacionPedidos|000100001234A");
//   l.ConfiguraModoLanzamiento(); // SUCURSAL 0001, NUMERO 00001234, LETRA A; "Nota de Pedidos" alone

#include "document/servicios/clscmncptes.h"
#include "platform/servicios.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

namespace ADODB {
class Recordset;
}

namespace Ventas {

// The form works without an operator (an automatic document): the totals dialog accepts itself and
// the save command starts a new document and unloads the form after a save.
extern bool gModoSilencioso;

// ---- The launch value, read and checked ------------------------------------------------------------

// A document key: point of sale (4), number (8) and letter (1).
struct ClaveCpte {
    QString sucursal, numero, letra;
    QString junta() const { return sucursal + numero + letra; }
};

// "AUTOCptes|type|account[@branch]|date|concept|save flag".
struct AutoCpte {
    QString tipo, cuenta, sucursalCuenta, fecha, concepto, grabar;
    // The save flag asks for the save: "0", "Falso" or "False" (letter case ignored).
    bool graba() const;
};

// What a launch value asks for; each mode is absent when its word is. A malformed value leaves its
// mode absent and adds its message to `errores`.
struct ModoLanzamiento {
    std::optional<ClaveCpte> modificacionPedido; // "ModificacionPedidos" (with "|" or the "@" keys)
    struct PedidoARemito {
        ClaveCpte pedido;
        QString reparto; // the trip key after the order key
    };
    std::optional<PedidoARemito> pedidoARemito;     // "RM|NP"
    bool facturaElectronica = false;                // "FacturaElectronica"
    bool autoCptes = false;                         // "AUTOCptes" stands in the value
    std::optional<AutoCpte> autoCpte;               // ... with its six parts
    std::optional<ClaveCpte> modificacionRecepcion; // "ModificacionRecepcion|"
    QStringList errores;
};
// Every word is looked for without regard to case; positions and lengths as the calling programs
// write them (a short value gives short or empty fields, as a field copy does).
ModoLanzamiento LeeModoLanzamiento(const QString &parametro, const QString &lineaComando);

// The applied document of "CPTE_AP:" in the launch value (every "CPTE_AP:" removed) or of
// "@CPTE_AP:" on the command line (to the next "|"): point of sale 1-4, number 5-12, letter 13,
// type from 14 on (not trimmed).
struct CpteAplicado {
    ClaveCpte clave;
    QString tipo;
    bool deLineaComando = false; // the second source: the customer goes into the account
};
// nullopt when neither source names one, or when the one that does is malformed (its message in
// *error).
std::optional<CpteAplicado> CpteAplicadoDe(const QString &parametro, const QString &lineaComando,
                                           QString *error);
// The trip key of "@VIAJE=" on the command line, up to the next "|"; "" when there is none or it is
// malformed (its message in *error).
QString ViajeDe(const QString &lineaComando, QString *error);

// ---- What the form offers ---------------------------------------------------------------------------

// The launch modes' own state of the form and what its controls show afterwards.
struct EstadoLanzamiento {
    bool mModoFacturaElectronica = false;
    QString mPuntoVentaEFC;
    QString mViaje;
    // Controls: txtReparto's text and whether it is enabled; the box "Info" (chkDatosImg); the
    // electronic colours (white on blue) of LBLDetalle, Label2 and LblTotal; the tab of SSTab1 to
    // select (-1 none).
    QString txtReparto;
    bool txtRepartoEnabled = true;
    bool chkDatosImg = true;
    bool coloresElectronicos = false;
    int tabSeleccionada = -1;
};

// The form's services. Grids are required by the modes that fill lines; an unset function does
// nothing (the save, the hide, trip prices, automatic extras) or its default is said.
struct ServiciosLanzamiento {
    GrillaFlex *MSFlexGrid1 = nullptr;   // tasks
    GrillaFlex *MSFlexGrid2 = nullptr;   // articles
    GrillaFlex *MSFlexGrid3 = nullptr;   // other concepts
    ClsCmnCptes *cmn = nullptr;          // the form's common-document object
    VariablesDocumento *doc = nullptr;   // mDesdePendientes
    bool *mCantidadesDeOrigen = nullptr; // the line area's mDetalleBloqueado
    bool pCerrar = false;                // save and hide after an order modification
    bool gAutorizacionNP = false;        // the order's lock is managed by this form
    LectorAjuste cfg;                    // group "DATOS"
    QString nombreMaquina;
    QString LblUneg; // the user's business unit
    // ClsCmnCptes::AsignarDatosComprobante; unset: cmn's.
    std::function<void(ClsCmnCptes::ArgumentosCarga &)> AsignarDatosComprobante;
    std::function<void(ADODB::Recordset &)> AsignaDatosEncabezadoCpte;
    std::function<void()> AsignaPreciosViaje;
    std::function<void()> VerAutoFacturaAdicionales;
    // Stock.ControlStock: warehouse, article code (width 25), unit equivalence; the stock.
    std::function<double(const QString &, const QString &, const QString &)> ControlStock;
    std::function<void()> Grabar;  // the save command ("GRABAR")
    std::function<void()> Ocultar; // the form's Hide
    // The type combo's click, after the state's selection changed; unset: the state's own.
    std::function<void()> ClickTC;
    // txtEdit2 with this DataField and text, committed as Enter does.
    std::function<void(const QString &dataField, const QString &texto)> ComprometeTxtEdit2;
};
KD_SERVICIOS(ServiciosLanzamiento, AsignaDatosEncabezadoCpte, AsignaPreciosViaje, VerAutoFacturaAdicionales,
             ControlStock, Grabar, Ocultar, ClickTC, ComprometeTxtEdit2)

class Lanzamiento {
public:
    Lanzamiento(EstadoVentas &estado, EstadoLanzamiento &lanzamiento, ServiciosLanzamiento &servicios)
        : f(estado), l(lanzamiento), s(servicios)
    {
    }

    // The five steps over ModGlobal::gParametroAdicional and the form's command line. Messages M1 and
    // M2 end the program through the start-up road's one end.
    void ConfiguraModoLanzamiento();
    // The stored document of the "@" keys (when c.mCpteEnLineaComando).
    void CpteEnLineaComando(const CpteLineaComando &c);
    // The applied document of "CPTE_AP:" / "@CPTE_AP:".
    void CpteAplicadoAlInicio(const QString &parametro, const QString &lineaComando, const QString &cliente);
    // mViaje from "@VIAJE=".
    void ViajeAlInicio(const QString &lineaComando);
    // The one-line credit note of a financial discount (when c.descuentoFinanciero).
    void DescuentoFinanciero(const CpteLineaComando &c);

private:
    void modificacionPedido(const ClaveCpte &clave);
    void pedidoARemito(const ModoLanzamiento::PedidoARemito &p);
    void facturaElectronica();
    void autoCpte(const AutoCpte &a);
    void modificacionRecepcion(const ClaveCpte &clave);
    void pendientesPedido(const QString &tipo, const QString &clave);
    void preparadosPedido(const QString &tipo, const QString &clave);

    void restringeTipos(const QString &caption, const QString &codigo);
    void clickTC();
    void setCampo(const QString &dataField, const QString &texto);
    QString campo(const QString &dataField) const;
    void valida(const QString &dataField);
    void cargaComprobante(ClsCmnCptes::ArgumentosCarga &a);
    void avisa(const QString &mensaje);

    EstadoVentas &f;
    EstadoLanzamiento &l;
    ServiciosLanzamiento &s;
};

// The first data row of the articles grid whose code (col 0, width 25) is the article, any case;
// -1 when none.
int FilaDeArticulo(const GrillaFlex &g, const QString &articulo);

} // namespace Ventas
