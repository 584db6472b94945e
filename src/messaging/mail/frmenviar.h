#pragma once
// FrmEnviar: the one window through which a document or a free message goes out, by e-mail or by
// WhatsApp. One instance at a time (gFrmEnviar()): callers set its public members first; the first
// access to a control (Ctl()) runs the load once; then they fill the boxes (by DataField), show it
// (Mostrar) or send at once, and unload it (DescargaFrmEnviar). The account it sends from is chosen
// at load (Mensajeria::CargaCuentaCorreo); every send ends in EnvioCorrecto, EnvioFallido or
// MuestraErrorEnvio, each writing the send log.
//
//   FrmEnviar &f = gFrmEnviar();
//   f.MostrarAntes = true;
//   f.TC = QStringLiteral("FC");
//   f.FijarCampo(QStringLiteral("Para"), QStringLiteral("ana@cliente.com"));   // loads the form
//   f.Mostrar();
//   DescargaFrmEnviar();
//
// The steps of later roads (the WhatsApp commands, the quote link) come through ServiciosFrmEnviar;
// an unset one does nothing.

#include "messaging/mail/cuenta_correo.h"
#include "messaging/mail/registro_envio.h"
#include "platform/errorvb.h"
#include "platform/servicios.h"
#include "platform/vida_formulario.h"

#include <functional>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class UtilJix;
class CajaImagenAjustada;
class FrmEnviar;

struct ServiciosFrmEnviar {
    std::function<void(FrmEnviar &)> cmdSend_Click;                   // the e-mail send button
    std::function<void(FrmEnviar &)> CargaMensaje;                    // the default message
    std::function<void(FrmEnviar &, int Index)> optMetodoEnvio_Click; // the method switch
    std::function<void(FrmEnviar &)> cmdEnviarWhatsapp_Click;         // the WhatsApp send
    std::function<void(FrmEnviar &)> cmdSalir_Click;                  // the WhatsApp frame's exit
    std::function<void(FrmEnviar &)> ObtenerLink;                     // the quote link's refresh
};
KD_SERVICIOS(ServiciosFrmEnviar, cmdSend_Click, CargaMensaje, optMetodoEnvio_Click, cmdEnviarWhatsapp_Click,
             cmdSalir_Click, ObtenerLink)
// The steps every new instance takes (the program's installer; tests set the few they need).
void fijarServiciosFrmEnviar(const ServiciosFrmEnviar &servicios);

class FrmEnviar : public QDialog {
public:
    explicit FrmEnviar(QWidget *parent = nullptr);
    ~FrmEnviar() override;

    // ---- The caller's options (read by the load) ----------------------------------------------
    QString IdEvento;
    bool MostrarAntes = false;
    QString ArchivoWeb;
    QString TC, IdComprobante, Cuenta;
    bool EnvioManual = false;
    QString archAdjunto;
    bool pSalir = false;
    bool pSilencioso = false;

    // ---- Private state other roads of the form use ---------------------------------------------
    QString GeneraLinkPresupuesto;
    Mensajeria::CuentaCorreo cuenta; // ServidorCorreo, UsuarioCorreo, ClaveCorreo, ServidorOtro, CorreoDe
    QString LinkAdjuntoWeb;
    bool SalidaWhatsapp = false;
    QString PuertoCorreo;
    QString CuerpoHTML;
    // The page shown under the message (ArchivoWeb, while the form shows it), read; empty otherwise.
    QString paginaMostrada() const;

    struct Controles {
        QList<QWidget *> txtfields; // 0 De, 1 Para, 2 Asunto, 3 Mensaje (multi-line), 4 RutaImagen
        QStringList dataFields;
        QLineEdit *txtAttach = nullptr;
        QPushButton *cmdBrowse = nullptr, *CmdAbrir = nullptr;
        QTextBrowser *WebBrowser1 = nullptr;
        QCheckBox *ChkAutomatico = nullptr;
        QList<QRadioButton *> optMetodoEnvio; // 0 Email, 1 Whatsapp
        QLabel *Image1 = nullptr, *Image2 = nullptr;
        QLabel *lblinfo2 = nullptr, *LblMailWSapp = nullptr, *lblProgress = nullptr;
        QListWidget *lstStatus = nullptr;
        QLineEdit *TxtNombre = nullptr, *TxtCargo = nullptr, *TxtTelefono = nullptr;
        QPushButton *cmdSend = nullptr, *CmdConsultar = nullptr, *cmdExit = nullptr;
        QGroupBox *frameDatos = nullptr, *frameMensaje = nullptr, *frameEstado = nullptr,
                  *frameMetodo = nullptr;
        QGroupBox *frameWhatsapp = nullptr, *frmEspera = nullptr;
        QLineEdit *txtParaWhatsapp = nullptr;
        QPlainTextEdit *txtMensajeWhatsapp = nullptr;
        QPushButton *cmdEnviarWhatsapp = nullptr, *CmdCopiar = nullptr, *cmdSalir = nullptr;
        QLabel *lblAviso = nullptr; // "COPIADO"
        QPushButton *cmdPegar = nullptr, *CmdBuscar = nullptr, *cmdAbrirImg = nullptr;
        CajaImagenAjustada *PicLogo = nullptr; // the picture, fitted and centred
        QLabel *imglogo = nullptr;             // never shown: its tooltip holds the picture's path
        UtilJix *UtilJix1 = nullptr;
    };
    // The controls; the first access runs the load.
    Controles &Ctl();
    bool cargado() const { return m_cargado; }

    // A box of txtfields by its DataField (BuscaCampo); nullptr when none has it.
    QWidget *Caja(const QString &dataField);
    QString Campo(const QString &dataField);
    void FijarCampo(const QString &dataField, const QString &texto);

    // Shows the form modally (the dialog service); its result.
    int Mostrar();

    // ---- Keys and commands -------------------------------------------------------------------
    static constexpr int TeclaF2 = 113;
    static constexpr int TeclaF5 = 116;
    static constexpr int TeclaEsc = 27;
    void Form_KeyDown(int codigoTecla);
    void UtilJix1_Click(const QString &caption);
    void cmdSend_Click();
    void CargaMensaje();
    void optMetodoEnvio_Click(int Index);
    void cmdExit_Click();
    void cmdBrowse_Click();
    bool modoWhatsapp() const;
    // The composed e-mail sent by the mail component, or by the desktop mail client.
    void EnviarPyMail();

    // ---- The end of a send -------------------------------------------------------------------
    void EnvioCorrecto();
    void EnvioFallido();
    void MuestraErrorEnvio(const QString &motivo);
    // What the form holds, for the send log.
    Mensajeria::MensajeEnviado mensaje();
    void RegistrarEnvio(bool HayError, const QString &TextoError, const QString &CodigoActivador,
                        bool esWhatsapp);
    void ActualizaContestado(const QString &Usuario, const QString &UIDL, const QString &CuentaEmail);

    // ---- Contacts (frmenviar_contactos.cpp) ----------------------------------------------------
    void VerificarContacto();
    void GrabarContacto(const QString &EMail, const QString &Cuenta, const QString &NombreCuenta);
    std::int32_t ObtenerIdContacto(const QString &EMail);
    void CmdConsultar_Click();
    void cmdConsultarContacto_Click();
    void txtfields_LostFocus(int Index);
    // A contact box's text, "" while it shows its hint.
    QString textoContacto(const QLineEdit *caja) const;
    bool muestraAyuda(const QLineEdit *caja) const;

    // ---- Roads of a send ------------------------------------------------------------------------
    // One file on the upload server; its link (or the error text) in LinkAdjuntoWeb.
    QString uploadAdjuntoWeb(QString &archivoOriginal, QString &nombreArchivo, QString &extension,
                             bool MantenerNombre);
    // The message through the desktop mail client's sending program.
    void EnviarDesdeOutLook();

    // ---- The WhatsApp frame's commands (frmenviar_whatsapp.cpp) ----------------------------------
    // The send page opened with the phone and the message (ToziJix2::AbrirConShell), the send logged,
    // pSalir set; the form stays open.
    void cmdEnviarWhatsapp_Click();
    // The message on the clipboard, "COPIADO" shown for a second.
    void CmdCopiar_Click();
    void Image1_Click();
    void Image2_Click();
    // Leaves through the WhatsApp frame: EnvioManual cleared, the form unloaded.
    void cmdSalir_Click();
    void CmdAbrir_Click();
    // Opens a file with the desktop (a normal window when mostrar); a program, script or command
    // file is never opened: the operator is told and nothing happens.
    void AbrirAdjunto(const QString &ruta, bool mostrar);

    // Unloads the form: pSalir set, EnvioManual cleared unless the WhatsApp exit did, hidden.
    void Form_Unload();

    // ---- Pictures of the WhatsApp message (frmenviar_imagenes.cpp) ------------------------------
    // A picture pasted or chosen is kept under the program folder's "IMAGENES" (a temporary "TMP_"
    // copy, the stored picture and its thumbnail of at most 1100 x 950 pixels in "thumbs5"), the
    // thumbnail uploaded and its link added to the message as a line "Link del documento : ".
    void cmdPegar_Click();
    void CmdBuscar_Click();
    // The file's picture into imglogo and PicLogo; a file that cannot be read leaves the picture.
    void AsignarFoto(const QString &ruta);
    static void Escalar_Imagen(const QImage &imagen, CajaImagenAjustada &caja);
    // A width and height fitted into a box, never enlarged, proportions kept.
    static void AjustarTamano(float W, float H, float BW, float BH, float &ancho, float &alto);
    // The thumbnail of the temporary picture made, uploaded and put in "RutaImagen"; false when it
    // could not be made (the operator was told) or the upload stopped before sending.
    bool GeneraThumb(QString &ruta, const QString &sello);
    // The picture viewer on "RutaImagen"; nothing while it is empty.
    void imglogo_DblClick();
    void cmdAbrirImg_Click();
    // The stamp of a picture taken at that moment: year, month, day, hour, minute and second without
    // leading zeros; "_2", "_3"... when files of that stamp exist already.
    static QString SelloImagen(const QDateTime &momento);
    QImage imagenLogo; // imglogo's picture

    // ---- The e-mail of a saved document (frmenviar_documento.cpp) -------------------------------
    // On the one instance: the template of the document's type (or, ForzarEnvio, none), the report
    // exported into a sending folder as the attachment, sender, recipients, subject, message and
    // WhatsApp number filled; then sent at once (the template's SinConfirmacion, or a forced mail
    // after an automatic send) or shown modally; the form unloaded. PorPantalla shows the reports
    // and stops there, the form left loaded. A ticked "ENVIO AUTOMATICO" forces the mail. Errors go
    // to the general handler ("Aceptar").
    static void VerificaeMail(QString &Cuenta, const QString &TC, const QString &IdComprobante,
                              bool &PorPantalla, bool &ForzarEnvio, const QString &eMailFijo);
    // An HTML file mailed to an account: "Para" the account's address, "De" the user's, the file's
    // lines as the message and the file attached, the comparison style sheet written in the working
    // folder; the form shown without waiting. An empty path sets the members and "De" only.
    void EnviarMail_Especial(const QString &CodigoCuenta, const QString &Archivo);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    void crearControles();
    void crearControlesWhatsapp();
    void Form_Load();
    void CargaCuentaCorreo();
    void configurarBarra();
    void limpiarContacto();
    void ponerAyuda(QLineEdit *caja);
    void quitarAyuda(QLineEdit *caja);
    static QString ayudaDe(const QLineEdit *caja);
    void cierreEnvio();
    bool errorDeEnvio(const ErrorVB &e);
    QStringList destinatariosElegidos();

    Controles m_c;
    ServiciosFrmEnviar m_servicios;
    bool m_cargado = false;
    bool m_cargando = false;

public:
    VidaFormulario vida{this}; // the last member
};

// The one instance, created on first use.
FrmEnviar &gFrmEnviar();
// Unloads it: the next access creates a fresh instance with the members' defaults.
void DescargaFrmEnviar();
// Whether an instance exists now.
bool HayFrmEnviar();
