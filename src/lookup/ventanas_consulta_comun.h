#pragma once
// What the list and tree lookup windows share: their Enter and Esc keys, and how a search narrows
// their statement (F5).

#include "platform/sql/sqldialecto.h"
#include "platform/textos.h"

#include <QApplication>
#include <QPushButton>
#include <QString>

namespace VentanasConsultaComun {

// A text equal to a name, without regard to case.
using Textos::igual;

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

// The split of a statement that a search narrows: base becomes its part before its own ORDER BY (with
// conGrupo, before its GROUP BY when it has one, which then comes first) and cola the rest; a
// statement without them leaves both as they are. The clauses are found by the statement's tokens,
// so a word inside a literal (the operator's text of an earlier narrowing) or a comment never splits
// it, nor does a subquery's ORDER BY. A statement the tokenizer cannot read raises: it is not narrowed.
inline void separarCola(const QString &sql, QString &base, QString &cola, bool conGrupo)
{
    qsizetype corte = conGrupo ? SqlDialecto::posicionClausula(sql, {"GROUP", "BY"}) : -1;
    if (corte < 0)
        corte = SqlDialecto::posicionClausula(sql, {"ORDER", "BY"});
    if (corte < 0)
        return;
    cola = sql.mid(corte);
    base = sql.left(corte);
}

// How a narrowing's condition joins the statement: " and " when it has a WHERE of its own, else
// " where ".
inline QString enlaceCondicion(const QString &sql)
{
    return SqlDialecto::posicionClausula(sql, {"WHERE"}) >= 0 ? QStringLiteral(" and ")
                                                              : QStringLiteral(" where ");
}

} // namespace VentanasConsultaComun
