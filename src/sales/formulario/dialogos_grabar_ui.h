#pragma once
// The two side dialogs the save command shows: the transmission system of a MiPyME credit
// document and the delivery data "Datos de Entrega". Each shows the widget-free dialog it is given
// and writes what the operator does back into it; the save command reads the members afterwards.
//
//   Ventas::FrmSistemaDeTransmisionFacturaDeCredito d;
//   FrmSistemaDeTransmisionVista v(d);
//   Dialogos::MostrarModal(&v);              // Aceptar: d.pSistemaDeTransmisionMiPymeFCE " SCA"
//
//   auto datos = std::make_shared<Ventas::FrmDatosReparto>();
//   auto *w = new FrmDatosRepartoVista(datos); // shown without waiting by the menu
//   w->show();

#include "sales/grabacion/dialogos_grabacion.h"

#include <array>
#include <memory>
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FrmSistemaDeTransmisionVista : public QDialog {
public:
    explicit FrmSistemaDeTransmisionVista(Ventas::FrmSistemaDeTransmisionFacturaDeCredito &datos,
                                          QWidget *parent = nullptr);
    Ventas::FrmSistemaDeTransmisionFacturaDeCredito &datos;
    QListWidget *List1 = nullptr;
    QPushButton *CmdAceptar = nullptr;  // "Aceptar"
    QPushButton *CmdCancelar = nullptr; // "Cancelar"
    void CmdAceptar_Click();
    void CmdCancelar_Click();
};

// "Datos de Entrega" over the widget-free dialog: the driver box first (it has the focus), Enter, Up
// and Down check a box and move on, F5 (or "C&onsultar") looks up the current box, F2 accepts and Esc
// cancels; accept and cancel only hide the window.
class FrmDatosRepartoVista : public QDialog {
public:
    // The dialog over the loaded instance (kept alive while the window lives); its load trims the
    // texts.
    explicit FrmDatosRepartoVista(std::shared_ptr<Ventas::FrmDatosReparto> datos, QWidget *parent = nullptr);
    std::shared_ptr<Ventas::FrmDatosReparto> datos;
    std::array<QLineEdit *, 5> TxtFields{}; // FechaEntrega, Lugar1, Lugar2, Chofer, ZONA
    QLabel *LblChofer = nullptr;
    QPushButton *CmdAceptar = nullptr;   // "&Aceptar"
    QPushButton *CmdConsultar = nullptr; // "C&onsultar"
    QPushButton *CmdCancelar = nullptr;  // "&Cancelar"
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    void CmdConsultar_Click();
    // A key in a box: the field check on a key that leaves it, then the focus to the next box (the
    // previous one for Up); the focus stays on a refusal.
    void TxtFields_KeyDown(int indice, int KeyCode);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void mostrar();
};
