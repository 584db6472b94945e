#pragma once
// EditorCelda: a grid's cell editor without its widget, for the code that lays grids out and enters
// lines by program without a window. It has what the layouts and ClsCmnCptes::TextPropiedades touch
// on any entry control: a name (objectName), a text, a visible flag, a maximum length (0: no limit)
// and the dynamic properties "DataField" and "Tag". A form's text box (a QLineEdit) has the same
// names, so the same code serves both. The line area of the sales form (AreaLineas) also places it
// over a cell (Left, Top, Width and Height in the form's twips) and puts its caret (SelStart, kept
// within the text as a text box keeps it).

#include "platform/color_vb.h"

#include <QObject>
#include <QString>
#include <QVariant>

class EditorCelda : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    explicit EditorCelda(const QString &nombre = QString(), QObject *parent = nullptr);

    QString text() const { return m_texto; }
    // A new text puts the caret at its start, as a text box does.
    void setText(const QString &texto)
    {
        m_texto = texto;
        m_selStart = 0;
    }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int maxLength() const { return m_largo; }
    void setMaxLength(int largo) { m_largo = largo; }

    int SelStart() const { return m_selStart; }
    void setSelStart(int posicion)
    {
        m_selStart = posicion < 0 ? 0 : int(qMin<qsizetype>(posicion, m_texto.size()));
    }
    int Left() const { return m_izquierda; }
    void setLeft(int twips) { m_izquierda = twips; }
    int Top() const { return m_arriba; }
    void setTop(int twips) { m_arriba = twips; }
    int Width() const { return m_ancho; }
    void setWidth(int twips) { m_ancho = twips; }
    int Height() const { return m_alto; }
    void setHeight(int twips) { m_alto = twips; }

    // Leaving the control runs its validation (set whenever it gets the focus).
    bool CausesValidation = true;
    // Colours of the background and of the text (the focus colours while it has the focus).
    ColorVB BackColor = 16777215;
    ColorVB ForeColor = 0;

    QString DataField() const { return property("DataField").toString(); }
    QString Tag() const { return property("Tag").toString(); }

private:
    QString m_texto;
    bool m_visible = false;
    int m_largo = 0;
    int m_selStart = 0;
    int m_izquierda = 0;
    int m_arriba = 0;
    int m_ancho = 0;
    int m_alto = 0;
};
