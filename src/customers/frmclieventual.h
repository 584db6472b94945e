#pragma once
// The quick customer and supplier entry dialog without its window: its members, fields, field
// checks, keys, lookups, buttons and the fill from the taxpayer register or from an existing
// supplier. The window (customers_ui) shows this state and forwards its events here; after each
// call it reads back the texts, captions, buttons, the field to focus and whether to hide or unload.
//
//   EstadoCliEventual d;
//   d.esCliente = true;
//   d.Form_Load();                                   // IVA "1" checked: DOCUMENTOTIPO the CUIT type
//   d.setCampo(QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("30-71234567-1"));
//   d.CmdValidaCuit_Click();                         // name, address, VAT... from the register
//   d.Tecla(Qt::Key_F3);                             // Occasional
//   if (d.Aceptar) ... d.campo(QStringLiteral("CONTACTO")), d.gCodigo
//
// A number typed by the operator reaches SQL and the register as its digits only; every other text
// the checks look up is a bound value.

#include <array>
#include <QString>
#include <QStringList>
#include <vector>

namespace ADODB {
class Recordset;
}

class EstadoCliEventual {
public:
    // The field indexes of txtfields (screen order: NUMERO_DOCUMENTO, CONTACTO, FANTASIA, CALLE,
    // LOCALIDAD, CPOSTAL, PROVINCIA, IVA, DOCUMENTOTIPO, MAIL, FAX).
    enum Indice {
        iContacto = 0,
        iCalle = 1,
        iLocalidad = 2,
        iIva = 3,
        iNumeroDocumento = 4,
        iDocumentoTipo = 5,
        iProvincia = 6,
        iFantasia = 7,
        iCPostal = 8,
        iMail = 9,
        iFax = 10,
    };
    static constexpr int CantidadCampos = 11;
    // The order the keyboard goes through them.
    static const std::array<int, CantidadCampos> &OrdenCampos();

    struct Campo {
        QString DataField;
        QString Caption;
        QString Tag; // the table its lookups use; empty: none
        int MaxLength = 0;
        QString ToolTipText;
        QString Text;
    };
    struct Boton {
        QString Caption;
        bool Enabled = true;
        bool Visible = true;
    };

    // ---- Public members --------------------------------------------------------------------------
    bool esCliente = true;
    bool EsDesdeMaestro = false;
    QString gCodigo;
    bool Aceptar = false;

    // ---- What the window shows -------------------------------------------------------------------
    QString Caption;
    std::vector<Campo> txtfields;
    std::array<QString, 4> lblDetalle; // 0 document type, 1 province, 3 VAT condition ("..." at first)
    QString LblProceso = QStringLiteral("...");
    bool LblProcesoFondoBlanco = false; // the register's message is shown on white
    Boton CmdEventual, CmdAceptar, CmdSoloAceptar, cmdConsultar;
    Boton CmdValidaCuit{QStringLiteral("[F7] &Obtener Datos AFIP")};
    Boton CmdConstancia{QStringLiteral("Descargar constancia inscripcion")};
    Boton CmdCancelar{QStringLiteral("[ESC] &Cancelar")};
    // The field that has the focus and the one [F5] works on; -1: none.
    int IndiceFoco = -1;
    int IndiceConsulta = -1;
    // The last field check found a value its table lacks.
    bool Invalido = false;
    // Accept, Occasional or "ACEPTAR" hid the dialog; Cancel unloaded it.
    bool Oculto = false;
    bool Descargado = false;

    EstadoCliEventual();

    // The index of a field by DataField (any case); -1 when none has it.
    int IndiceCampo(const QString &dataField) const;
    QString campo(const QString &dataField) const;
    void setCampo(const QString &dataField, const QString &texto);

    // Load: IVA "1" checked, captions and buttons by mode.
    void Form_Load();
    // Every time the dialog becomes active.
    void Form_Activate();
    // The check of one field by its DataField (see the table in the source).
    void CampoValida(int Index);

    // Field events: the focus comes to a field; a key goes down in it (true when the focus moves
    // on to IndiceFoco); the focus leaves it by other means (its check, when still armed).
    void GotFocus(int Index);
    bool KeyDown(int Index, int CodigoTecla);
    void Validate(int Index);
    // The dialog's keys (Qt key codes): F2, F3, F5, F7, Esc; true when the key was taken.
    bool Tecla(int tecla);

    // The [F5] lookup on the field that last had the focus. Errors go to the handler ("Consultar").
    void Consultar();

    // Buttons.
    void CmdAceptar_Click();
    void CmdEventual_Click();
    void CmdSoloAceptar_Click();
    void CmdCancelar_Click();
    void CmdConstancia_Click();

    // The register fill of NUMERO_DOCUMENTO (in supplier mode an existing supplier first). Errors go
    // to the handler ("CMDVALIDACUIT"). A register lookup that fails or ends early leaves every
    // field as it was: its message in the status line on white, the document-type and VAT
    // descriptions back to "...", and a box "Atencion". A workstation without the company's
    // certificate does not look up: the operator is told once a session what is missing and types
    // the data himself.
    void CmdValidaCuit_Click();
    // The supplier whose stored document number has the digits of NumeroDocumento (else, when a name
    // is given, whose name contains it): its code, with its values in the results and gCodigo;
    // empty when none matched or on any error.
    QString BuscarCodigoProveedor(const QString &Nombre, const QString &NumeroDocumento, QString &RazonSocial,
                                  QString &TipoDocumento, QString &NroDocumento, QString &Direccion,
                                  QString &Localidad, QString &CodigoPostal, QString &Provincia,
                                  QString &CondicionIva, QString &Mensaje);
    // The TA_ESTADOS code of a province text (a description, a register province name or code).
    QString CodProvincia(const QString &Provincia);
    static QString SoloDigitos(const QString &texto);

    // The account creation of Accept (Generico false) and Occasional (true): a customer
    // (TIPOVISTA "CL", under gTituloClientes) or a supplier ("PR", under gTituloProveedores) from
    // the fields, or in the shared mode "Consumidor Final" / "Proveedores Varios". An account that
    // already holds the typed document number (as typed, or with its dashes put or taken away) is
    // taken instead: nothing is written and gCodigo is its code. Otherwise the next code and both
    // rows (MA_CUENTAS, MA_CUENTASADIC) go in one transaction, and gCodigo is the new code once it
    // committed. A statement the database refuses undoes both rows: the database's message is shown
    // and gCodigo keeps what it held. Every typed text reaches the database as a bound value.
    void AgregarCliente(bool Generico);
    void AgregarProveedor(bool Generico);
    // The next free code under the title: the title as passed, then one more than the highest
    // sequence number (read as a number) among the customer (supplier) codes under it, zero-filled
    // to the full code length of the chart of accounts ("Digitos_Capitulo" .. "Digitos_SubCuenta");
    // a code already in MA_CUENTAS is passed over. Inside a transaction the accounts under the title
    // stay locked until it ends, so a second station waits and then passes over the code taken.
    // Errors (a title longer than the code length, a failed query) go to the handler under
    // "UltimoClienteProveedor" (Retry, Ignore, Abort); "" unless the code was formed.
    QString UltimoClienteProveedor(const QString &Titulo, bool Proveedor);

private:
    void agregar(bool generico);
    void agregarCuenta(bool proveedor, bool generico);
    QString codigoPorDocumento(bool proveedor, const QString &numero);
    bool altaSoloEventuales() const;
    // Every box free of control characters; else the refusal is shown and false.
    bool textosGuardables();
    void mensaje(const QString &texto);
    void avanzar(int Index);
    bool existe(const QString &tabla, const QString &campo, const QString &valor, ADODB::Recordset &rs);

    std::array<bool, CantidadCampos> m_armado{};
};

// Installation values: the executable names (any case) that may not create a habitual account
// (the suite's point-of-sale and order-taking programs and their variants); none by default.
void fijarProgramasSinAltaHabitual(const QStringList &programas);
const QStringList &programasSinAltaHabitual();

// The address of the tax agency's public registration-certificate page: the setting
// "URLConstanciaInscripcion", this one when blank; the document number's digits go after "?".
inline constexpr const char *UrlConstanciaInscripcion =
    "https://seti.afip.gob.ar/padron-puc-constancia-internet/ConsultaConstanciaAction.do";
