#pragma once
// The field validation of the sales form without its widgets: FrmMvVadoza.CampoValida (the frame:
// values of the call, checks before any branch, the ordered dispatch by DataField, the code-table
// check, the common end and the error exit) and its header re-check CampoValida2 (electronic point
// of sale and letter, imputation account, price class, identity document, VAT condition, seller).
// Every control passes as a ControlValidado: header fields, txtReparto, the quick-entry boxes and
// the three cell editors. Branches of the other fields register in the dispatch table by their
// order (the document kit's dispatch, document/validacion/marco_campos.h); a DataField whose branch
// is not registered goes to the common end. The outcome is the form's refusal flag (mHayError, also
// named mErrorCampo).
//
//   Ventas::ValidacionCampos v(estado, area.mCargaAutomatica);
//   v.mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
//   v.registrarRama(24, [](Ventas::LlamadaCampo &c) { if (c.valores.ValorCampo == "0") c.rechazar("..."); });
//   Ventas::CampoTxtfields campo(estado, estado.IndiceCampo(QStringLiteral("CLASEPR")));
//   v.CampoValida(campo);            // estado.mHayError: refused
//
// Everything typed reaches the database only as a bound value.

#include "document/validacion/marco_campos.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/arranque/marco_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class EditorCelda;
class GrillaFlex;

namespace Ventas {

// ---- The control being validated (the document kit's) ---------------------------------------

using Documento::ControlSuelto;
using Documento::ControlValidado;

// A header field of txtfields (Name "txtfields").
class CampoTxtfields : public ControlValidado {
public:
    CampoTxtfields(EstadoVentas &f, int Index) : m_f(f), m_indice(Index) {}
    QString Text() const override;
    void setText(const QString &texto) override;
    QString DataField() const override;
    QString Tag() const override;
    QString Name() const override { return QStringLiteral("txtfields"); }
    int Index() const { return m_indice; }

private:
    EstadoVentas &m_f;
    int m_indice;
};

// A cell editor (txtEdit, txtEdit2, txtEdit3) or a quick-entry box of the line area.
class ControlEditor : public ControlValidado {
public:
    explicit ControlEditor(EditorCelda &e) : m_e(e) {}
    QString Text() const override;
    void setText(const QString &texto) override;
    QString DataField() const override;
    QString Tag() const override;
    QString Name() const override;

private:
    EditorCelda &m_e;
};

// txtReparto, the quick-entry boxes and tests pass as a Documento::ControlSuelto.

// ---- One call ------------------------------------------------------------------------------------

// The values of one validation call; a nested call has its own.
struct ValoresCampo {
    QString ValorCampo;    // working text
    QString DataField;     // working DataField (dispatch key)
    QString MensajeCampo;  // exit message
    QString ClaveAplicada; // AP_SUCURSAL + AP_NUMERO + AP_LETRA
    bool EsFacturaDeRemito = false, EsFacturaDeNotaPedido = false, EsFacturaDeOT = false;
    QString CondicionIVACliente;
    bool SinIncluirIVA = false;
    Moneda PrecioEsp;
    double CantidadEsp = 0;
    std::int16_t ClasePrecio = 0;
    QString ListaPrecio;
    std::shared_ptr<ADODB::Recordset> LrcsTemp = std::make_shared<ADODB::Recordset>();
};

class ValidacionCampos;

// What a branch receives. rechazar and terminarEnSilencio leave the branch (they do not return);
// ValidaCodigoTablaCampo returns only when the code stands.
class LlamadaCampo {
public:
    LlamadaCampo(ValidacionCampos &v, ControlValidado &Texto) : validacion(v), control(Texto) {}
    ValidacionCampos &validacion;
    ControlValidado &control;
    ValoresCampo valores;

    [[noreturn]] void rechazar(const QString &mensaje);
    [[noreturn]] void terminarEnSilencio();
    // The code-table check of the working DataField (see the frame's description in the .cpp).
    void ValidaCodigoTablaCampo();
};

// The dispatch table: 38 entries in their order (1 to 38), each with the DataFields it compares
// (case ignored); entry 38 ("OCIMPORTE") only while the pre-save pass is not running.
using DespachoVentas = Documento::DespachoCampos<LlamadaCampo>;
using Rama = DespachoVentas::Rama;
using EntradaDespacho = DespachoVentas::Entrada;
DespachoVentas TablaDespacho();

// The mandatory-field list and whether a DataField is in it (a substring search, case ignored).
inline const QString ListaCamposObligatorios =
    QStringLiteral("CUENTA, SUCURSAL , NUMERO , LETRA , NOMBRE , DOMICILIO , LOCALIDAD ,  CondicionIVA , "
                   "DOCUMENTOTIPO , IDCOND_CPRA_VTA ,  CLASEPR, IdMotivoVta");
bool EsCampoObligatorio(const QString &DataField);

// Routines of other subsystems the validation calls. Empty ones: the step is skipped, or answers
// as "no problem" where it answers.
struct ServiciosValidacion {
    // Header defaults of the customer after the seller changed (warehouse, sellers, condition, list).
    std::function<void()> CargarDeposito;
    // Refreshes the LblDesc labels of the header code fields; may refuse a code on its own (it then
    // shows its message and sets mHayError).
    std::function<void()> VerRelacion;
    // Warns on its own when the account's credit limit is exceeded.
    std::function<void(const QString &cuenta)> CreditoExcedido;
    // Whether the user may use the account; empty: allowed.
    std::function<bool(const QString &usuario, const QString &cuenta)> CuentaHabilitadaUsuario;
    // The CUIT check; empty: ModGlobal::ValidaCuit of the document core.
    std::function<bool(const QString &numero, const QString &tipo)> ValidaCuit;
    std::function<void(bool Reasignar)> AsignarNumeroComprobante;
    std::function<void()> TotalizarDetalleTareas;
    std::function<void(const QString &condIvaEmpresa, const QString &condIvaCliente)>
        TotalizarDetalleOtrosConceptos;
    std::function<void(ADODB::Recordset &vendedor)> validaDescVendedor;
    // The form's side: the code-search boxes hidden, the focus into the articles grid, the mouse
    // pointer back to the default, the account side for the code checks.
    std::function<void()> CierraBusquedaCodigo;
    std::function<void()> enfocaMSFlexGrid2;
    std::function<void()> PunteroNormal;
    std::function<LadoValidacion()> Lado;
};
KD_SERVICIOS(ServiciosValidacion, CargarDeposito, VerRelacion, CreditoExcedido, CuentaHabilitadaUsuario,
             AsignarNumeroComprobante, TotalizarDetalleTareas, TotalizarDetalleOtrosConceptos,
             validaDescVendedor, CierraBusquedaCodigo, enfocaMSFlexGrid2, PunteroNormal, Lado)

class ValidacionCampos {
public:
    // mCargaAutomatica is the line area's flag (lines entered by program).
    ValidacionCampos(EstadoVentas &f, bool &mCargaAutomatica);
    virtual ~ValidacionCampos() = default;

    EstadoVentas &f;
    bool &mCargaAutomatica;
    ServiciosValidacion servicios;
    LectorAjuste cfg; // group "DATOS"; empty: the settings table

    // Form state the validation reads, kept current by the form.
    QString mCondIvaEmpresa;
    bool mModoElectronico = false;
    bool mPreciosFinales = false;
    bool mRobaIvaProforma = false;
    int ChkCodigoBarra = 0; // "Cod.Barra": 0 unchecked
    GrillaFlex *MSFlexGrid2 = nullptr;

    // Form state the validation writes.
    QString mTCActual, mSucNroLetra, mCuentaValidada;
    QString Tag; // the form's Tag
    QString LblImputacion, LblClase;

    // A branch into the table at its order (1 to 38); an empty one takes it out.
    void registrarRama(int orden, Rama rama);
    const DespachoVentas &despacho() const { return m_despacho; }

    // FrmMvVadoza.CampoValida. The outcome is f.mHayError.
    void CampoValida(ControlValidado &Texto);
    // FrmMvVadoza.CampoValida2 (header fields only).
    virtual void CampoValida2(ControlValidado &Texto, const QString &CondicionIVACliente);
    // Range of the price class (sets mHayError and Mensaje) and the line totals of an invoice made
    // from a delivery note.
    void ValidaClase(const QString &Campo, QString &Mensaje);
    // Whether the logged-in user may use the price class.
    bool ValidaClasePRe(const QString &Clase);

private:
    friend class LlamadaCampo;
    void salidaError(LlamadaCampo &c);
    void mensajeEnLinea(const LlamadaCampo &c);
    void registraCambioElectronico(const QString &dataField, const QString &valor);
    QString ajuste(const QString &clave) const;
    QString textoCampo(const QString &dataField) const;

    DespachoVentas m_despacho;
};

} // namespace Ventas
