#pragma once
// frmClaveAutorizacion, "Requiere Autorización": the window of the business-policy authorisation
// requests. It shows the request list the sales form prepared (Ventas::DialogoClaveAutorizacion)
// and runs its buttons: "Enviar Solicitud   >>>" stores the requests, "Leer Respuesta <<<" reads
// the answers, and a supervisor's login ("Autorizar") authorises every request of the document.
// The form is shown through the dialog service and read back from its members.
//
//   Ventas::DialogoClaveAutorizacion d;   // TC, IdComprobante, ColumnHeaders and ListItems set
//   FrmClaveAutorizacion frm(d);
//   Dialogos::MostrarModal(&frm);
//   if (d.OK) ...

#include "sales/grabacion/politicas.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class FrmClaveAutorizacion : public QDialog {
public:
    explicit FrmClaveAutorizacion(Ventas::DialogoClaveAutorizacion &datos, QWidget *parent = nullptr);

    Ventas::DialogoClaveAutorizacion &datos; // TC, IdComprobante, the list, mItem and OK
    QTreeWidget *Lvw = nullptr;
    QPushButton *CmdEnviar = nullptr;    // "Enviar Solicitud   >>>"
    QPushButton *CmdLeer = nullptr;      // "Leer Respuesta <<<"
    QLineEdit *txtUsuario = nullptr;     // the supervisor's login
    QLineEdit *txtClave = nullptr;       // its password (hidden)
    QPushButton *CmdAutorizar = nullptr; // "Autorizar"
    QPushButton *CmdCerrar = nullptr;    // "Cerrar"

    void CmdEnviar_Click();
    void CmdLeer_Click();
    void CmdAutorizar_Click();
    void CmdCerrar_Click();
    // The list shown again from datos.
    void MostrarLista();
};
