// FrmEnviar: the e-mail of a saved document (its template, its exported attachments, the fields, the
// send or the show) and the mail of an HTML file to an account.
#include "messaging/mail/frmenviar.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "messaging/mail/adjuntos_documento.h"
#include "messaging/mail/email_aux.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/plantilla_email.h"
#include "output/mail/correo_comprobante.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <optional>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>

namespace {

constexpr int TwipsDelPixel = 15;

QString descripcionCuenta(const QString &Cuenta)
{
    return gDB_Dll()
        .DatosTabla(QStringLiteral("ma_cuentas"), Cuenta, QStringLiteral("descripcion"),
                    QStringLiteral("codigo"))
        .textoNoNulo();
}

// The footer page of the preview, written anew.
QString archivoPie()
{
    QString pie;
    ModGlobal::GeneraArchivoPie(pie);
    return pie;
}

} // namespace

void FrmEnviar::VerificaeMail(QString &Cuenta, const QString &TC, const QString &IdComprobante,
                              bool &PorPantalla, bool &ForzarEnvio, const QString &eMailFijo)
{
    ModGlobal::Trampa t(QStringLiteral("Aceptar"));
    std::optional<Mensajeria::PlantillaEmail> plantilla;
    bool sinConfirmacion = false;
    Mensajeria::AdjuntosCorreo adjuntos;

    // The export, then the preview of the footer page; false when the mail ends there.
    const auto exportar = [&]() {
        t.paso(
            [&] { adjuntos = Mensajeria::ExportaAdjuntosCorreo(t, Cuenta, TC, IdComprobante, PorPantalla); });
        if (t.abandonada() || adjuntos.enPantalla)
            return false;
        if (adjuntos.detenido) {
            DescargaFrmEnviar();
            return false;
        }
        t.paso([&] {
            FrmEnviar &f = gFrmEnviar();
            QTextBrowser *web = f.Ctl().WebBrowser1;
            web->setVisible(true);
            web->setGeometry(10 / TwipsDelPixel, web->y(), f.width() - 260 / TwipsDelPixel, web->height());
            web->setSource(QUrl::fromLocalFile(archivoPie()));
            f.update();
        });
        return !t.abandonada();
    };

    // The fields, then the send or the show.
    const auto formulario = [&]() {
        FrmEnviar &f = gFrmEnviar();
        Controles &c = f.Ctl();
        const QString tc = TC.trimmed();
        t.paso([&] {
            f.ArchivoWeb = archivoPie();
            f.MostrarAntes = !sinConfirmacion;
            f.TC = tc;
            f.IdComprobante = IdComprobante;
            f.Cuenta = Cuenta;
            c.txtAttach->setText(adjuntos.lista);
            f.archAdjunto = adjuntos.lista;
        });
        t.paso([&] {
            if (Cuenta.trimmed().isEmpty())
                return;
            const QString telefono = gDB_Dll()
                                         .DatosTabla(QStringLiteral("vt_clientes"), Cuenta,
                                                     QStringLiteral("fax"), QStringLiteral("Codigo"))
                                         .textoNoNulo();
            c.txtParaWhatsapp->setText(telefono);
            c.LblMailWSapp->setText(telefono);
        });
        const auto destinatarios = [&] {
            return !eMailFijo.isEmpty() ? eMailFijo : ModGlobal::ObtieneMailsContactos(tc, Cuenta);
        };
        if (!plantilla) {
            t.paso([&] {
                if (f.Campo(QStringLiteral("De")).trimmed().isEmpty())
                    f.FijarCampo(QStringLiteral("De"), ModGlobal::Cfg(QStringLiteral("email_de")).trimmed());
            });
            t.paso([&] {
                if (!Cuenta.trimmed().isEmpty() && f.Campo(QStringLiteral("Para")).trimmed().isEmpty())
                    f.FijarCampo(QStringLiteral("Para"), destinatarios());
            });
            t.paso([&] {
                if (f.Campo(QStringLiteral("Asunto")).trimmed().isEmpty())
                    f.FijarCampo(QStringLiteral("Asunto"),
                                 tc + u' ' + IdComprobante + u' ' + descripcionCuenta(Cuenta));
            });
        } else {
            t.paso([&] { f.FijarCampo(QStringLiteral("De"), plantilla->De); });
            t.paso([&] {
                f.FijarCampo(QStringLiteral("Para"), destinatarios());
                if (f.Campo(QStringLiteral("Para")).trimmed().isEmpty())
                    f.FijarCampo(QStringLiteral("Para"), plantilla->Para);
            });
            t.paso([&] {
                f.FijarCampo(QStringLiteral("Asunto"), plantilla->Asunto + u'(' + tc + u' ' + IdComprobante +
                                                           QStringLiteral(") ") + descripcionCuenta(Cuenta));
            });
            t.paso([&] { f.FijarCampo(QStringLiteral("Mensaje"), plantilla->Mensaje); });
        }
        t.paso([&] { f.m_servicios.ObtenerLink(f); });
        t.paso([&] {
            c.WebBrowser1->setVisible(false);
            QWidget *mensaje = f.Caja(QStringLiteral("Mensaje"));
            mensaje->resize(mensaje->width(), 5460 / TwipsDelPixel);
        });
        t.paso([&] { f.CargaMensaje(); });
        f.MostrarAntes = false;
        if (t.abandonada())
            return;
        if (sinConfirmacion) {
            t.paso([&] { f.cmdSend_Click(); });
            DescargaFrmEnviar();
        } else {
            f.pSalir = false;
            f.MostrarAntes = true;
            // The operator sends or leaves; either unloads the form.
            t.paso([&] { f.Mostrar(); });
        }
        if (t.abandonada())
            return;
        t.paso([&] {
            if (!adjuntos.ultimoHtml.isEmpty() && QFile::exists(adjuntos.ultimoHtml))
                QFile::remove(adjuntos.ultimoHtml);
        });
    };

    t.paso([&] {
        if (gFrmEnviar().Ctl().ChkAutomatico->checkState() == Qt::Checked)
            ForzarEnvio = true;
    });
    if (t.abandonada())
        return;
    if (ForzarEnvio) {
        sinConfirmacion = Mensajeria::estadoEnvioAutomatico() == 1;
        PorPantalla = false;
        if (!TC.trimmed().isEmpty() && !exportar())
            return;
        formulario();
    } else {
        t.paso([&] { plantilla = Mensajeria::LeePlantillaEmail(TC.trimmed()); });
        if (t.abandonada())
            return;
        if (plantilla) {
            sinConfirmacion = plantilla->SinConfirmacion;
            if (!exportar())
                return;
            formulario();
        }
    }
    if (t.abandonada())
        return;
    DescargaFrmEnviar();
}

void FrmEnviar::EnviarMail_Especial(const QString &CodigoCuenta, const QString &Archivo)
{
    Controles &c = Ctl();
    const QString carpeta = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaTrabajo());
    MostrarAntes = true;
    ArchivoWeb = Archivo;
    DB_Dll &db = gDB_Dll();
    const QString para = db.DatosTabla(QStringLiteral("MA_CUENTASADIC"), CodigoCuenta, QStringLiteral("Mail"),
                                       QStringLiteral("CODIGO"))
                             .textoNoNulo();
    {
        ADODB::Recordset rs;
        CierreRecordset cierre(rs, db);
        if (db.ExisteEnTabla(QStringLiteral("ta_usuarios"), ModGlobal::gUsuarioLogeado,
                             QStringLiteral("nombre"), &rs))
            FijarCampo(QStringLiteral("De"),
                       rs.Fields(QStringLiteral("email_usuario")).Value().textoNoNulo());
    }
    if (Archivo.isEmpty())
        return;
    QFile archivo(Archivo);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ErrorVB(53, QStringLiteral("No se encontró el archivo ") + Archivo,
                      QStringLiteral("EnviarMail_Especial"));
    QString texto;
    QTextStream lector(&archivo);
    while (!lector.atEnd())
        texto += lector.readLine();
    eMailAux::CrearHojaEstilo(carpeta);
    c.txtAttach->setText(Archivo + u';');
    FijarCampo(QStringLiteral("Mensaje"), texto);
    FijarCampo(QStringLiteral("Para"), para);
    show();
}
