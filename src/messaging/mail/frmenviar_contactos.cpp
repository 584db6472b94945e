// The send form's contact boxes, the address and contact look-ups, the test message, and the keys
// the form sees before its controls.
#include "messaging/mail/contactos.h"
#include "messaging/mail/estado_envio.h"
#include "messaging/mail/frmenviar.h"

#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "lookup/lib_clscons3.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "startup/configuracion.h"
#include "util/globales.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace {

// The system colours of grey text and of window text.
const QColor ColorAyuda(0x6D, 0x6D, 0x6D);
const QColor ColorTexto(Qt::black);

void colorear(QLineEdit *caja, const QColor &color)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Text, color);
    caja->setPalette(p);
}

} // namespace

QString FrmEnviar::ayudaDe(const QLineEdit *caja)
{
    const QString n = caja->objectName();
    if (n == u"TxtNombre")
        return QStringLiteral("Ingrese el Nombre");
    if (n == u"TxtCargo")
        return QStringLiteral("Ingrese el Cargo");
    return QStringLiteral("Ingrese el Celular");
}

bool FrmEnviar::muestraAyuda(const QLineEdit *caja) const
{
    return caja->text().compare(ayudaDe(caja), Qt::CaseInsensitive) == 0;
}

QString FrmEnviar::textoContacto(const QLineEdit *caja) const
{
    return muestraAyuda(caja) ? QString() : caja->text();
}

void FrmEnviar::ponerAyuda(QLineEdit *caja)
{
    caja->setText(ayudaDe(caja));
    colorear(caja, ColorAyuda);
}

void FrmEnviar::quitarAyuda(QLineEdit *caja)
{
    caja->clear();
    colorear(caja, ColorTexto);
}

void FrmEnviar::limpiarContacto()
{
    quitarAyuda(m_c.TxtNombre);
    ponerAyuda(m_c.TxtCargo);
    ponerAyuda(m_c.TxtTelefono);
    m_c.TxtNombre->setFocus();
}

void FrmEnviar::VerificarContacto()
{
    Controles &c = Ctl();
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("VerificarContacto"));
    t.paso([&] {
        const QString para = Campo(QStringLiteral("Para"));
        const std::optional<Mensajeria::Contacto> contacto =
            para.isEmpty() ? std::nullopt : Mensajeria::ContactoDeDireccion(para);
        if (!contacto) {
            limpiarContacto();
            return;
        }
        for (auto [caja, valor] :
             {std::pair{c.TxtNombre, contacto->nombre}, std::pair{c.TxtCargo, contacto->cargo},
              std::pair{c.TxtTelefono, contacto->telefono}}) {
            if (valor.isEmpty()) {
                ponerAyuda(caja);
            } else {
                caja->setText(valor);
                colorear(caja, ColorTexto);
            }
        }
    });
    t.paso([&] {
        if (ModGlobal::gParametroAdicional.compare(QStringLiteral("Email_Prueba"), Qt::CaseInsensitive) != 0)
            return;
        FijarCampo(QStringLiteral("Asunto"), QStringLiteral("MENSAJE DE PRUEBA TOZI JIX"));
        const QString firma = ModGlobal::gUsuarioLogeado.trimmed() + QStringLiteral("\r\n") +
                              ModGlobal::Cfg(QStringLiteral("Nombre")).trimmed();
        const QString texto =
            QStringLiteral("Este es un mensaje de prueba para ajustar el envio de e-mail, si lo recibe le "
                           "agradecira responder. \r\nMuchas gracias\r\n\r\n") +
            firma;
        FijarCampo(QStringLiteral("Mensaje"), texto);
    });
}

void FrmEnviar::GrabarContacto(const QString &EMail, const QString &Cuenta_, const QString &NombreCuenta)
{
    Controles &c = Ctl();
    Mensajeria::DatosContacto d;
    d.Para = Campo(QStringLiteral("Para"));
    d.EMail = EMail;
    d.Cuenta = Cuenta_;
    d.NombreCuenta = NombreCuenta;
    d.nombre = textoContacto(c.TxtNombre);
    d.cargo = textoContacto(c.TxtCargo);
    d.celular = textoContacto(c.TxtTelefono);
    Mensajeria::GrabarContacto(d);
}

std::int32_t FrmEnviar::ObtenerIdContacto(const QString &EMail)
{
    return Mensajeria::ObtenerIdContacto(Campo(QStringLiteral("Para")), EMail);
}

void FrmEnviar::CmdConsultar_Click()
{
    Ctl();
    Lib_ClsCons3 &l = gLib_ClsCons3();
    l.Checks = true;
    l.CampoDevuelto = QStringLiteral("email");
    RefColeccion ninguna;
    QString busqueda, donde;
    l.ConsultaSearch(QStringLiteral("Select * from vt_e_mail order by razonsocial"), ninguna, QString(),
                     busqueda, donde);
    if (l.Valores && !l.Valores->isEmpty()) {
        QStringList elegidos{QString()};
        for (const Valor &v : *l.Valores)
            elegidos << v.textoNoNulo();
        Mensajeria::gDestinatariosSeleccionados = elegidos;
        FijarCampo(QStringLiteral("Para"),
                   elegidos.size() == 2 ? elegidos[1] : Mensajeria::SeleccionMultiple);
    } else {
        FijarCampo(QStringLiteral("Para"), QString());
    }
}

void FrmEnviar::cmdConsultarContacto_Click()
{
    Controles &c = Ctl();
    Lib_ClsCons3 &l = gLib_ClsCons3();
    l.Checks = false;
    l.CampoDevuelto = QStringLiteral("celular");
    l.CmpsDevueltos = nuevaColeccion();
    l.CmpsDevueltos->append(Valor(QStringLiteral("celular")));
    l.CmpsDevueltos->append(Valor(QStringLiteral("telefono")));
    l.Parametros = {Valor(Cuenta)};
    QString busqueda, donde;
    l.ConsultaSearch(
        QStringLiteral("SELECT nombre_y_apellido, celular, telefono FROM vt_ma_cuentas_contactos "
                       "WHERE cuenta = ? ORDER BY nombre_y_apellido"),
        l.CmpsDevueltos, QString(), busqueda, donde);
    QString telefono = l.ValorDevuelto.textoNoNulo();
    if (l.Valores && !l.Valores->isEmpty()) {
        telefono = l.Valores->at(0).textoNoNulo();
        if (telefono.trimmed().isEmpty() && l.Valores->size() > 1)
            telefono = l.Valores->at(1).textoNoNulo();
    }
    c.txtParaWhatsapp->setText(telefono);
}

void FrmEnviar::txtfields_LostFocus(int Index)
{
    if (Index != 1)
        return;
    VerificarContacto();
    m_servicios.ObtenerLink(*this);
}

bool FrmEnviar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (!m_cargado)
        return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        const int codigo = UtilJix::codigoDeTecla(k->key());
        if (codigo == TeclaF2 || codigo == TeclaF5 || codigo == TeclaEsc) {
            Form_KeyDown(codigo);
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            if (objeto == m_c.TxtTelefono) {
                m_c.TxtCargo->setFocus();
                return true;
            }
            if (objeto == m_c.TxtCargo) {
                m_c.TxtNombre->setFocus();
                return true;
            }
        }
    }
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    const bool contacto = caja && (caja == m_c.TxtNombre || caja == m_c.TxtCargo || caja == m_c.TxtTelefono);
    if (contacto && evento->type() == QEvent::FocusIn && muestraAyuda(caja))
        quitarAyuda(caja);
    if (contacto && evento->type() == QEvent::FocusOut && caja->text().isEmpty())
        ponerAyuda(caja);
    if (evento->type() == QEvent::FocusOut && objeto == m_c.txtfields.value(1))
        txtfields_LostFocus(1);
    return QDialog::eventFilter(objeto, evento);
}
