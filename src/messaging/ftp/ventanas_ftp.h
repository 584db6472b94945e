#pragma once
// The two small progress windows a transfer writes into: FrmMsg (the FTP window's own) and the reception
// notice window (FrmNotificacionRecepcioon, for the transfers from the points of sale). Neither is
// shown by the program: the first use creates the window hidden (its load runs then) and it stays so
// for the rest of the session.

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;

class FrmMsg : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsg(QWidget *parent = nullptr);
    // Applies the form style of the user and database with the controls' styling on.
    void Form_Load();

    QLabel *lbllinea1 = nullptr;
    QLabel *Label1 = nullptr;
    QProgressBar *pb = nullptr;
};

class FrmNotificacionRecepcioon : public QDialog {
    Q_OBJECT
public:
    explicit FrmNotificacionRecepcioon(QWidget *parent = nullptr);
    void Form_Load() { CargarSkin(*this); }
    // Loads the skin of the Windows user and the database in use ("hb316lk.ini", section
    // "<USER>_<DATABASE>Styles", key "Styles", default 4) onto a form; nothing fails.
    void CargarSkin(QWidget &Formulario);

    QLabel *LblTitulo = nullptr;
    QLabel *LblInfo = nullptr;
    QLabel *LblProgreso = nullptr;
    QProgressBar *pb = nullptr;
    // The skin loaded: its path under the program's folder and the settings file handed to it.
    QString skinArchivo;
    QString skinAjustes;
};

namespace VentanasFtp {
// The session's windows, created hidden and loaded on first use.
FrmMsg &frmMsg();
FrmNotificacionRecepcioon &frmNotificacionRecepcioon();
// Whether each was created in this session.
bool hayFrmMsg();
bool hayNotificacion();
// Installs, for the FTP client object, where its transfers show their progress and where a server's
// refusal is written (FrmMsg's Label1).
void instalar();
} // namespace VentanasFtp
