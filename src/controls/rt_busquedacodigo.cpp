#include "controls/rt_busquedacodigo.h"

#include "controls/busqueda_reglas.h"
#include "controls/busquedacodigo.h"
#include "util/controles.h"

#include <QLineEdit>

namespace Rt_BusquedaCodigo {

namespace {

using Controles::TwipsPorPixel;

QPoint twips(const QPoint &p)
{
    return p * TwipsPorPixel;
}

// The positions of the field and of its containers up to the form that holds the box.
QList<QPoint> niveles(const QWidget &campo, const QWidget *form)
{
    QList<QPoint> r{twips(campo.pos())};
    for (const QWidget *w = campo.parentWidget(); w && w != form && !w->isWindow(); w = w->parentWidget())
        r << twips(w->pos());
    return r;
}

} // namespace

void MuestraBusquedaCodigo(BusquedaCodigo &control, QLineEdit &campo, int &codigoTecla, const QString &modo)
{
    const QString tag = campo.property("Tag").toString();
    if (BusquedaReglas::TagExcluido(tag))
        return;
    if (tag.compare(QLatin1String("Vt_TA_Cpte"), Qt::CaseInsensitive) == 0)
        campo.setProperty("Tag", QStringLiteral("V_TA_Cpte"));
    const bool fecha = tag.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0;

    QString tb = campo.property("Tag").toString();
    if (BusquedaReglas::TeclaAceptada(codigoTecla) && control.BusquedaDisponible(tb)) {
        if (codigoTecla != 116 && !control.isHidden()) {
            control.Buscar = campo.text();
            control.Busqueda();
        } else {
            const QPoint p = BusquedaReglas::PosicionCaja(modo, niveles(campo, control.parentWidget()));
            control.SelStartInicial = campo.cursorPosition();
            control.Move(p.x(), p.y());
            control.setWidthTw(BusquedaReglas::AnchoCaja(campo.width() * TwipsPorPixel, tag));
            control.CodigoAnt = campo.text();
            control.CodigoNoConfirmado = campo.text();
            control.setHeightTw(BusquedaReglas::AltoCaja(campo.height() * TwipsPorPixel));
            // The box opens on what the field holds: an emptied field leaves no text of the box's
            // earlier use (another field's code) for the next keys to go on.
            if (!fecha && campo.text().trimmed().isEmpty())
                control.TxtBusqueda->clear();
            control.show();
            control.raise();
            control.setFocus();
            control.Buscar = campo.text();
            control.Busqueda();
            if (!fecha)
                campo.setText(control.CodigoAnt);
            control.show();
        }
    }
    campo.setProperty("Tag", tag);
}

} // namespace Rt_BusquedaCodigo
