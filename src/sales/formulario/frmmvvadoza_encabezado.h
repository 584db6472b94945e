#pragma once
// The header of the sales form: the type combo, the header fields and their branches, the customer, numbering
// and the associated-document panel. A view on the form (references to its members and its routines), made by
// Vadoza::encabezado(FrmMvVadoza &).

#include "controls/busquedacodigo.h"
#include "platform/ado/ado.h"
#include "sales/encabezado/comandos_encabezado.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/encabezado/teclas_encabezado.h"
#include "sales/formulario/encabezado_ventas_ui.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <QString>
#include <vector>

class FrmMvVadoza;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace Vadoza {

struct Encabezado {
    FrmMvVadoza &forma;
    QFrame *&FrmEnc;
    QComboBox *&CmbTC;
    QLabel *&lblTC;
    std::vector<QLineEdit *> &txtfields;
    QLineEdit *&txtReparto;
    QLabel *&lblTitulo;
    QCheckBox *&ChkMiPymeRechazado;
    QCheckBox *&ChkReparto;
    std::array<QLabel *, 3> &LblEmpresa;
    BusquedaCodigo *&BusquedaCodigo1;
    QFrame *&PicHelp;
    std::function<void(int Index, std::int16_t &KeyCode, std::int16_t Shift)> &txtfields_KeyDown;
    std::unique_ptr<EncabezadoVentasVista> &vistaEncabezado;
    void Blanquea_Encabezado();
    void NumerosEnabled(bool Si);
    void ChkCambiar(int Valor);
    void EncabezadoBlanco();
    void mostrarEncabezado();
    std::function<bool(const QString &vista, QString &cuenta, int sucursal, ADODB::Recordset &rs)>
        &ExisteCliPro;
    QLabel *&lblDescVencimiento;
    void VerRelacion();
    QLabel *&LblUneg;
    QString &CmdSaldo;
    std::shared_ptr<Ventas::RamasCondicionLista> &ramasCondicion;
    std::shared_ptr<Ventas::RamaCuenta> &ramaCuenta;
    void HabilitaReposicion();
    std::unique_ptr<Ventas::TeclasEncabezado> &teclas;
    std::function<std::unique_ptr<Ventas::RegistroContribuyente>()> &FrmCliEventual;
    std::function<void(bool Reasignar)> &AsignarNumeroComprobante;
    void CmdSaldo_Click();
    void MnuClienteAfip_Click();
    QLabel *&LblDescPDV;
    std::function<bool(const QString &UnidadNegocio, const QString &IdDeposito)>
        &DepositoPerteneceUnidadNegocio;
    void AsignaDatosEncabezadoCpte(ADODB::Recordset &LrcsTemp);
    void PoneFechaFiscal();
    void CargarDescUnegocio(QString &PDV);
    // The weighing window and the scale settings dialog of "Pesar" (unset: "Opcion no Implementada!").
    std::function<void()> &FrmPesaje;
    std::function<void()> &frmProps;
};

Encabezado encabezado(FrmMvVadoza &f);

} // namespace Vadoza
