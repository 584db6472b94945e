#include "platform/ui/tozijix2_ui.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace ToziJix2 {

bool EsArregloDeControles(const QObject *control)
{
    return IndiceDeControl(control) >= 0;
}

int IndiceDeControl(const QObject *control)
{
    if (!control)
        return -1;
    bool ok = false;
    const int i = control->property("Index").toInt(&ok);
    return ok && i >= 0 ? i : -1;
}

void FijaIndiceDeControl(QObject *control, int indice)
{
    if (control)
        control->setProperty("Index", indice);
}

void PasaFoco(QWidget *control, int codigoTecla)
{
    if (!control || codigoTecla != 13)
        return;
    QWidget *siguiente = control->nextInFocusChain();
    while (siguiente && siguiente != control &&
           (!siguiente->isEnabled() || !siguiente->isVisible() || !(siguiente->focusPolicy() & Qt::TabFocus)))
        siguiente = siguiente->nextInFocusChain();
    if (siguiente && siguiente != control)
        siguiente->setFocus(Qt::TabFocusReason);
}

void FiltraTecla(const QLineEdit *caja, int &codigoTecla)
{
    if (!caja || caja->property("Tag").toString().trimmed().compare(u"FECHA", Qt::CaseInsensitive) != 0)
        return;
    if (codigoTecla == 8 || codigoTecla == '/' || (codigoTecla >= '0' && codigoTecla <= '9'))
        return;
    codigoTecla = (codigoTecla == '-' || codigoTecla == '.') ? '/' : 0;
}

bool FiltraTeclaEnCaja(QLineEdit *caja, const QKeyEvent *tecla)
{
    if (!caja || !tecla || tecla->text().size() != 1 || !tecla->text().at(0).isPrint() ||
        (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int original = tecla->text().at(0).unicode();
    int codigo = original;
    FiltraTecla(caja, codigo);
    if (codigo == original)
        return false;
    if (codigo != 0)
        caja->insert(QString(QChar(codigo)));
    return true;
}

bool FiltraEventoEnCaja(QLineEdit *caja, QEvent *evento)
{
    return evento && evento->type() == QEvent::KeyPress &&
           FiltraTeclaEnCaja(caja, static_cast<const QKeyEvent *>(evento));
}

void PreparaFormulario(QWidget *formulario, bool)
{
    if (formulario && formulario->windowIcon().isNull())
        formulario->setWindowIcon(QApplication::windowIcon());
}

QIcon IconoArchivo(const QString &ruta)
{
    const QString limpia = ruta.trimmed();
    if (limpia.isEmpty())
        return QIcon();
    const QFileInfo archivo(limpia);
    if (!archivo.exists())
        return QIcon();
    return QFileIconProvider().icon(archivo);
}

} // namespace ToziJix2
