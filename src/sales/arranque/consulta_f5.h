#pragma once
// ConsultaF5: the sales form's one lookup command (FrmMvVadoza.CmdConsultar, F5 or "CONSULTAR").
// Whatever entry control has the focus, the command opens the lookup its Tag names, writes the chosen
// code back into that control and runs the control's own Enter handling, as if the operator had
// typed the code and pressed Enter. The dispatch (key, query, returned column, follow-up) is a table
// here; the lookups run through the lookup class (gLib_ClsCons3), Def_QConsulta::ConsultaTabla and
// ModGlobal::SubConsultaLike. What the command needs of the form comes through AnfitrionConsultaF5.
//
//   struct Formulario : Ventas::AnfitrionConsultaF5 { ... } form;   // the controls, the handlers
//   Ventas::ModoConsultaF5 modo;                                    // the form mode's tables
//   Ventas::ConsultaF5 f5(form, estado, modo);
//   f5.CmdConsultar();   // the focused control's lookup, its value written back, Enter run
//
// Every value taken from a field, a cell or the operator's typing is a value bound to a marker of the
// statement, never part of its text.

#include "db/condicion.h"
#include "platform/ado/ado.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <optional>
#include <QString>
#include <QStringList>

class AreaLineas;
class ClsCmnCptes;
class QObject;

namespace Ventas {

// An entry control as the command sees it: its name (a control array's name for every element),
// its index in that array (-1 for a single control), its Tag and its text.
class ControlF5 {
public:
    virtual ~ControlF5() = default;
    virtual QString Name() const = 0;
    virtual int Index() const { return -1; }
    virtual QString Tag() const = 0;
    virtual QString Text() const = 0;
    virtual void setText(const QString &texto) = 0;
};

// A control that is a QObject with the properties "text" and "Tag" (a cell editor EditorCelda, a
// text box); its name is the object's name.
class ControlObjeto : public ControlF5 {
public:
    explicit ControlObjeto(QObject *objeto) : m_objeto(objeto) {}
    QString Name() const override;
    QString Tag() const override;
    QString Text() const override;
    void setText(const QString &texto) override;
    QObject *objeto() const { return m_objeto; }

private:
    QObject *m_objeto;
};

// A header field txtfields(Index) of the form's state.
class CampoF5 : public ControlF5 {
public:
    CampoF5(EstadoVentas &estado, int indice) : m_estado(estado), m_indice(indice) {}
    QString Name() const override { return QStringLiteral("txtfields"); }
    int Index() const override { return m_indice; }
    QString Tag() const override;
    QString Text() const override;
    void setText(const QString &texto) override;

private:
    EstadoVentas &m_estado;
    int m_indice;
};

// The values of the form's launch mode that the lookups read.
struct ModoConsultaF5 {
    QString mTipoLista = QStringLiteral("V"); // "C" for supplier returns and third-party invoices
    QString mTablaMotivos = QStringLiteral("V_TA_MotivoVta"); // "V_TA_MotivoCpra" in the same cases
    QString mTablaClientes = QStringLiteral("VT_Clientes");   // "VT_Proveedores" in the same cases
    QString mVendedorUsuario;                                 // the logged-in user's seller code, or ""
    QString mCuentaCtroDist;                                  // setting CuentaCtroDist, trimmed
    bool mConsultaPorCodigo = false;                          // setting ConsultaPorCodigo = "SI"
    bool mPedidoCentroDist = false;                           // launch mode "SoloNotasPedidoCD"
    bool mComodato = false;                                   // a loan launch mode
    bool mDevolucionProveedores = false;                      // launch mode "DevolucionProveedores"
    bool mMostrarStockenConsultas = false;                    // start-up flag of MostrarStockenConsultas
    bool mUsaConsultaLike = false;                            // start-up flag of UsaConsultaLike
};
// The mode of the launch flags: the supplier side ("C", "V_TA_MotivoCpra", "VT_Proveedores") for
// supplier returns and for invoices on behalf of third parties, else the sales side; orders to the
// distribution centre ("SoloNotasPedidoCD"); the seller of the user (TA_Usuarios.IdVendedor, trimmed;
// "" when the user is no seller); the settings CuentaCtroDist and ConsultaPorCodigo; the start-up
// flags of MostrarStockenConsultas and UsaConsultaLike.
ModoConsultaF5 ModoDeConsulta(const BanderasLanzamiento &b, bool comodato, bool porCuentaYOrden,
                              const QString &usuario, const LectorAjuste &cfg);
// The seller code of an application user; "" when none. The name reaches the query quoted.
QString VendedorDeUsuario(const QString &usuario);

// The keyword that the work-order field ADICIONALDMD carries as Tag.
inline const QString TagOrdenTrabajo = QStringLiteral("V_MV_OTS");

// What the command needs of the form.
class AnfitrionConsultaF5 {
public:
    virtual ~AnfitrionConsultaF5() = default;
    // mControlActivo: the entry control that has the focus; none: the command does nothing.
    virtual ControlF5 *ControlActivo() = 0;
    // The other single controls by name: "txtReparto", "TxtMarca_Nombre", "TxtMarca_CodArtProv".
    virtual ControlF5 *Control(const QString &nombre)
    {
        (void)nombre;
        return nullptr;
    }
    // The line area (grids, editors, flags) and the document-services object of the form.
    virtual AreaLineas *Lineas() = 0;
    virtual ClsCmnCptes *Cmn() = 0;

    // The code search box over a header field (BusquedaCodigo1): shown, its typed text, hidden.
    virtual bool BusquedaCodigo1Visible() { return false; }
    virtual QString BusquedaCodigo1Texto() { return QString(); }
    virtual void OcultaBusquedaCodigo1() {}

    // The Enter handlers (key 13, shift 0): validate the value and move on. The cell editors'
    // handlers are those of the line area.
    virtual void txtfields_KeyDown(int Index) { (void)Index; }
    virtual void txtReparto_KeyDown() {}
    virtual void TxtAux1_KeyPress() {}
    virtual void TxtMarca_Nombre_KeyDown() {}
    virtual void TxtMarca_CodArtProv_KeyDown() {}

    // The date picker: the date chosen as text, nullopt when cancelled.
    virtual std::optional<QString> SeleccionaFecha(const QString &actual) = 0;
    // The document picker ClsCmnCptes.ConsultaComprobante (pending documents): the chosen
    // document's key (point of sale, number, letter: 13 characters for an invoice), "" when
    // cancelled. Filtro is a condition clause built here with quoted values.
    virtual QString ConsultaComprobante(const QString &TC, const Condicion &Filtro) = 0;
    // ModGlobal.ListaCuentasEspeciales: the codes of the special accounts (not quoted).
    virtual QStringList ListaCuentasEspeciales() { return {}; }

    // The form's own members that the command reads or changes.
    virtual QString FNTC() = 0;
    virtual void FijaCaption(const QString &caption) { (void)caption; }
    virtual void FijaDescImputacion(const QString &texto) { (void)texto; } // lblDescImputacion
    virtual void FijaDescArticulo(const QString &texto) { (void)texto; }   // LblDescArticulo
    virtual QString TipoConsulta() = 0;                                    // TBarTipoConsulta.Tag
    virtual void FijaTipoConsulta(const QString &modo) = 0;
    virtual bool ChkStockDeposito() = 0;
    virtual void FijaChkStockDeposito(bool tildado) = 0;
    // The setting ModificaFaturaDeOT (group "DATOS").
    virtual QString ModificaFaturaDeOT() = 0;
    // Pending window events run (DoEvents), between the cells of a multiple pick.
    virtual void EventosPendientes() {}
};

class ConsultaF5 {
public:
    ConsultaF5(AnfitrionConsultaF5 &anfitrion, EstadoVentas &estado, const ModoConsultaF5 &modo);

    // The command: no arguments, no result; acts on the focused control. Errors of a lookup, the
    // database or a handler reach the caller.
    void CmdConsultar();

    // The statements of the dispatch, for the lookups and the tests, their values bound to their
    // markers.
    static QString SqlClasePrecios();
    static QString SqlCondicionVenta();
    // The customer's equipment; the account is bound to its "?".
    static QString SqlMantenimientos();
    static ADODB::Sentencia SqlSucursales(const QString &cuenta);
    static ADODB::Sentencia SqlImputacion(const QStringList &cuentasEspeciales);
    static ADODB::Sentencia SqlListasPrecios(const QString &tipoLista);
    static ADODB::Sentencia SqlUnidades(const QString &articulo); // "" article: the unit table's name
    static ADODB::Sentencia SqlDescripcion(const QString &texto);
    // The other-concepts detail text of an account: two characters 255, the code, two characters
    // 255, the description (both trimmed).
    static QString DetalleCuenta(const QString &codigo, const QString &descripcion);

private:
    // Each row of the dispatch leaves a chosen value for the common follow-up, or ends the command.
    struct Resultado {
        QString valor;
        bool seguir = false;
    };
    Resultado despacho(const QString &clave, ControlF5 &control, const QString &cuenta);
    // parametros: the values bound to the "?" markers of sql.
    Resultado consultaSearch(const QString &sql, const QString &campo, const QString &where = QString(),
                             const QStringList &devueltos = {}, QStringList *valores = nullptr,
                             const QList<Valor> &parametros = {});
    Resultado consultaSearch(const ADODB::Sentencia &sentencia, const QString &campo,
                             const QStringList &devueltos = {}, QStringList *valores = nullptr)
    {
        return consultaSearch(sentencia.texto, campo, QString(), devueltos, valores, sentencia.valores);
    }
    Resultado clientes(ControlF5 &control);
    Resultado articulos(ControlF5 &control);
    void seleccionMultiple(ControlF5 &control, const QString &tabla, QString &elegido);
    void marca(const QString &clave, ControlF5 &control);
    void seguimiento(ControlF5 &control, const QString &clave, const QString &valor);
    bool lineasBloqueadas() const;
    QString textoCampo(const QString &dataField) const;
    void fijaCampo(const QString &dataField, const QString &texto);

    AnfitrionConsultaF5 &m_anfitrion;
    EstadoVentas &m_estado;
    ModoConsultaF5 m_modo;
};

} // namespace Ventas
