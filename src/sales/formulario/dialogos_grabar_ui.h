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

#include "sales/grabacion/grabar_ventas.h"

#include <array>
#include <memory>
#include <QDialog>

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

class FrmDatosRepartoVista : public QDialog {
public:
    // The dialog over the loaded instance (kept alive while the window lives).
    explicit FrmDatosRepartoVista(std::shared_ptr<Ventas::FrmDatosReparto> datos, QWidget *parent = nullptr);
    std::shared_ptr<Ventas::FrmDatosReparto> datos;
    std::array<QLineEdit *, 5> TxtFields{}; // FechaEntrega, Lugar1, Lugar2, Chofer, ZONA
    QPushButton *CmdAceptar = nullptr;      // "Aceptar"
    QPushButton *CmdCancelar = nullptr;     // "Cancelar"
    void CmdAceptar_Click();
    void CmdCancelar_Click();
};
