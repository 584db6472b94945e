#pragma once
// AreaLineasVista: the widgets of the sales form's line area. It shows the three grids of an
// AreaLineas in GrillaFlexVista views and gives each one a floating text box that mirrors the
// grid's cell editor (its text, caret, place over the cell, visibility, length limit and colours).
// Keys, clicks, double clicks and focus changes of the views and boxes go to the area's event
// handlers under their VB key codes; after each one the boxes are brought in line with the editors.
//
//   AreaLineas area(formulario, cmn);
//   AreaLineasVista vista(area, formulario);   // views and boxes inside the form widget
//   // the form's AnfitrionAreaLineas::DarFoco(control) calls vista.darFoco(control)
//
// Places and sizes come from the grids and editors (twips, 15 a pixel), in the form's coordinates;
// an open editor's box covers its grid's current cell where the view draws it.

#include "document/grilla/area_lineas.h"
#include "document/grilla/grilla_flex_vista.h"

#include <QLineEdit>
#include <QObject>

class AreaLineasVista : public QObject {
    Q_OBJECT
public:
    AreaLineasVista(AreaLineas &area, QWidget *formulario);

    // The view of grid i (0 tasks, 1 articles, 2 other concepts) and its floating text box.
    GrillaFlexVista *vista(int i) const { return m_vistas[i]; }
    QLineEdit *caja(int i) const { return m_cajas[i]; }

    // Moves the keyboard focus to the widget of a control of the area (a grid or an editor);
    // what the form's DarFoco calls. The boxes are brought in line first.
    void darFoco(QObject *control);
    // Brings the text boxes in line with the editors.
    void sincronizar();
    // After a validation of the open editor: the boxes brought in line and, when the value was
    // refused, its text selected in the editor that stays open, so that what the operator types next
    // replaces it.
    void trasValidar();

    // The key code a grid or its editor takes for a Qt key (13 Enter, 27 Escape, 38 Up, 45 Insert
    // ...); 0 for the function keys, the modifier keys alone and keys without a code.
    static int codigoTecla(int teclaQt);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int indiceDe(const QObject *objeto) const;
    // Where the box of editor i stands over its grid's current cell as the view draws it, in the
    // box's parent's coordinates; empty when that cell is not drawn (a hidden view, a header row).
    QRect celdaDelEditor(int i) const;
    bool teclaEnGrilla(int i, QKeyEvent *evento);
    // Backspace on grid i: the cell's editor opens with its value and takes the key.
    bool retrocesoEnGrilla(int i, QKeyEvent *evento);
    // The character `ascii` to the key-press routine of grid i (0 tasks, 1 articles, 2 others).
    void caracterEnGrilla(int i, std::int16_t &ascii);
    bool teclaEnCaja(int i, QKeyEvent *evento);
    // A key addressed to grid i while its editor is open and the focus is elsewhere goes on to the
    // focused widget; true when it was sent there.
    bool reenviarTecla(int i, QKeyEvent *evento);

    AreaLineas &m_area;
    GrillaFlexVista *m_vistas[3] = {};
    QLineEdit *m_cajas[3] = {};
    bool m_sincronizando = false;
};
