#pragma once
// A modal message box that closes itself after a number of seconds, so that a notice does not hold
// up an unattended station:
//
//   MsgBoxTemporal::MensajeTemporal(QStringLiteral("Pesada registrada"), vbInformation,
//                                   QStringLiteral("Aviso al operador"), 2);
//
// The box shows one of five pictures (critical 16, information 64, question 32, warning 48, any
// other style the general notice), the message and "&Aceptar". Espera of 0 or less: it stays until
// the operator closes it. The time runs on the program's clock (Reloj), so it holds across midnight.

#include <cstdint>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class FrmMsgBox : public QDialog {
public:
    explicit FrmMsgBox(QWidget *parent = nullptr);

    QString Mensaje;
    QString Titulo;
    std::int16_t Espera = 0;

    QList<QLabel *> Image1; // 0 critical, 1 information, 2 question, 3 warning, 4 general notice
    QLabel *LblMensaje = nullptr;
    QFrame *Line1 = nullptr;
    QPushButton *CmdAceptar = nullptr;

    // Shows only picture i (0 to 4).
    void MostrarImagen(int i);
    // The caption and the message of an open box, repainted at once.
    void ActualizarLeyenda();
    // "&Aceptar": caption "ATENCION", message emptied, the box closes.
    void CmdAceptar_Click();
    // A tick of the countdown: the box closes once Espera seconds have passed since it was shown.
    void Tiempo();
    // Whether the countdown closed the box.
    bool cerradoPorTiempo() const { return m_porTiempo; }

    // The picture of a message-box style (exact values only).
    static int ImagenDeEstilo(int estilo);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *m_reloj = nullptr;
    QDateTime m_inicio;
    bool m_porTiempo = false;
};

namespace MsgBoxTemporal {

// Shows the box with the general picture; returns when it has closed.
void AvisoTemporal(const QString &Mensaje, const QString &Titulo, std::int16_t Espera);
// Shows the box with the picture of the style; returns when it has closed.
void MensajeTemporal(const QString &Mensaje, int estilo, const QString &Titulo, std::int16_t Espera);

} // namespace MsgBoxTemporal
