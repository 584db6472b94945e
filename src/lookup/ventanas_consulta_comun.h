#pragma once
// What the list and tree lookup windows share: their Enter and Esc keys and the split of a
// statement before its ORDER BY when the search narrows it.

#include "platform/errorvb.h"

#include <QApplication>
#include <QPushButton>
#include <QString>

namespace VentanasConsultaComun {

// Enter presses the focused button of the window (the OK button when the focus is elsewhere); Esc
// presses Cancel. True when the key was one of them.
template <typename Aceptar, typename Cancelar>
bool teclaDeBotones(const QWidget *ventana, const QPushButton *botonAceptar, int tecla, Aceptar aceptar,
                    Cancelar cancelar)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        auto *boton = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (boton && boton->window() == ventana && boton != botonAceptar)
            boton->click();
        else
            aceptar();
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        cancelar();
        return true;
    }
    return false;
}

// When the statement holds "order", base becomes its part before "order by" and cola the rest; a
// statement with "order" but no "order by" raises error 5.
inline void separarOrden(const QString &sql, QString &base, QString &cola)
{
    if (!sql.contains(QLatin1String("order"), Qt::CaseInsensitive))
        return;
    const qsizetype orden = sql.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    if (orden < 0)
        throw ErrorVB(5, QStringLiteral("Invalid procedure call or argument"));
    cola = sql.mid(orden);
    base = sql.left(orden);
}

} // namespace VentanasConsultaComun
