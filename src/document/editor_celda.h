#pragma once
// EditorCelda: a grid's cell editor without its widget, for the code that lays grids out and enters
// lines by program without a window. It has what the layouts and ClsCmnCptes::TextPropiedades touch
// on any entry control: a name (objectName), a text, a visible flag, a maximum length (0: no limit)
// and the dynamic properties "DataField" and "Tag". A form's text box (a QLineEdit) has the same
// names, so the same code serves both.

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
    void setText(const QString &texto) { m_texto = texto; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    int maxLength() const { return m_largo; }
    void setMaxLength(int largo) { m_largo = largo; }

    QString DataField() const { return property("DataField").toString(); }
    QString Tag() const { return property("Tag").toString(); }

private:
    QString m_texto;
    bool m_visible = false;
    int m_largo = 0;
};
