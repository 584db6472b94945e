#pragma once
// UCTecladoNum: a numeric keypad beside a form's fields, for keying values with the mouse or on a
// touch screen. The host sets Text to the field being edited; each key pressed hands the new value
// over (ValorTecleado) and "Enter" asks to move on (Avanzar). Its keys never take the focus, so the
// field being edited keeps it.
//
//   connect(teclado, &UCTecladoNum::ValorTecleado, this, [this](const QString &v) { campo->setText(v); });
//   teclado->setText(campo->text());

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class UCTecladoNum : public QWidget {
    Q_OBJECT
public:
    explicit UCTecladoNum(QWidget *parent = nullptr);

    QString Text() const { return m_texto; }
    void setText(const QString &texto);

    // The key with this caption ("0".."9", ",", "←" erases the last character, "C" clears,
    // "Enter" moves on); nullptr for another caption.
    QPushButton *tecla(const QString &leyenda) const;

signals:
    void ValorTecleado(const QString &valor);
    void Avanzar();

private:
    void pulsar(const QString &leyenda);

    QString m_texto;
    QLabel *m_visor = nullptr;
};
