#pragma once
// frmClaveAutorizacion, "Requiere Autorización": the window of the business-policy authorisation
// requests. It shows the request list the sales form prepared (Ventas::DialogoClaveAutorizacion)
// and runs its buttons: "Enviar Solicitud   >>>" stores the requests, "Leer Respuesta <<<" reads
// the answers, and the drawn "Aceptar" closes it once everything is answered or takes the manual
// answer typed in the three boxes (the authoriser's user ID, then the code for the PIN shown).
// The form is shown through the dialog service and read back from its members; closing it
// without an accepted answer leaves OK false.
//
//   Ventas::DialogoClaveAutorizacion d;   // TC, IdComprobante, ColumnHeaders and ListItems set
//   FrmClaveAutorizacion frm(d);
//   Dialogos::MostrarModal(&frm);
//   if (d.OK) ...

#include "sales/grabacion/politicas.h"

#include <array>
#include <QColor>
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The filled circle under the drawn accept button (Shape1).
class CirculoAceptar : public QWidget {
public:
    using QWidget::QWidget;
    QColor FillColor = QColor(255, 0, 0);
    void setFillColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *e) override;
};

class FrmClaveAutorizacion : public QDialog {
public:
    explicit FrmClaveAutorizacion(Ventas::DialogoClaveAutorizacion &datos, QWidget *parent = nullptr);

    Ventas::DialogoClaveAutorizacion &datos; // TC, IdComprobante, the list, mItem and OK
    QLabel *lblMsn = nullptr;
    QLabel *lblPIN = nullptr;               // "PIN: G1-G2"
    QFrame *Frame1 = nullptr;               // "Ingrese Clave de Autorización manual:" and the answer boxes
    std::array<QLineEdit *, 3> txtFields{}; // DataField "ClaveP1" (user ID), "ClaveP2", "ClaveP3"
    CirculoAceptar *Shape1 = nullptr;
    QLabel *lblAceptar = nullptr;     // transparent, over Shape1: its click accepts
    QPushButton *cmdEnviar = nullptr; // "Enviar Solicitud   >>>"
    QPushButton *CmdLeer = nullptr;   // "Leer Respuesta <<<"
    QTreeWidget *Lvw = nullptr;

    void cmdEnviar_Click();
    void CmdLeer_Click();
    void lblAceptar_Click();
    // The list shown again from datos.
    void MostrarLista();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};
