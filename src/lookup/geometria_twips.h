#pragma once
// The place and size of a lookup window's controls in twips, the units the window's layout is
// computed in. Qt places widgets on whole pixels (15 twips each), so a value set in twips is kept
// beside the widget and read back as long as the widget still stands on the pixels it gave; once
// something else moved or sized the widget (the operator, a layout), its pixels are read instead.

#include "platform/errorvb.h"
#include "util/controles.h"

#include <QVariant>
#include <QWidget>

namespace GeometriaTwips {

namespace detalle {

[[noreturn]] inline void valorInvalido()
{
    throw ErrorVB(380, QStringLiteral("Invalid property value"));
}

inline double leer(const QWidget *w, const char *propiedad, int pixeles)
{
    const QVariant v = w->property(propiedad);
    if (v.isValid() && Controles::aPixeles(v.toDouble()) == pixeles)
        return v.toDouble();
    return Controles::aTwips(pixeles);
}

} // namespace detalle

inline double Left(const QWidget *w)
{
    return detalle::leer(w, "twLeft", w->x());
}
inline double Top(const QWidget *w)
{
    return detalle::leer(w, "twTop", w->y());
}
inline double Width(const QWidget *w)
{
    return detalle::leer(w, "twWidth", w->width());
}
inline double Height(const QWidget *w)
{
    return detalle::leer(w, "twHeight", w->height());
}

inline void setLeft(QWidget *w, double twips)
{
    w->setProperty("twLeft", twips);
    w->move(Controles::aPixeles(twips), w->y());
}
inline void setTop(QWidget *w, double twips)
{
    w->setProperty("twTop", twips);
    w->move(w->x(), Controles::aPixeles(twips));
}
// A width or height below 0 is refused with error 380, as the form run time refuses it; the
// control keeps its size.
inline void setWidth(QWidget *w, double twips)
{
    if (twips < 0)
        detalle::valorInvalido();
    w->setProperty("twWidth", twips);
    w->resize(Controles::aPixeles(twips), w->height());
}
inline void setHeight(QWidget *w, double twips)
{
    if (twips < 0)
        detalle::valorInvalido();
    w->setProperty("twHeight", twips);
    w->resize(w->width(), Controles::aPixeles(twips));
}
// All four at once.
inline void setGeometria(QWidget *w, double left, double top, double ancho, double alto)
{
    setLeft(w, left);
    setTop(w, top);
    setWidth(w, ancho);
    setHeight(w, alto);
}

} // namespace GeometriaTwips
