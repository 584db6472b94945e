#pragma once
// The menu bar of the sales form ("Operaciones", "Consultas", "Pendientes") and its commands: one
// table gives every item its object name, caption, shortcut and handler. Forwarders press another
// control's handler (the pick-up toolbar's button by its index, the command bar with "GRABAR" and
// "CERRAR"); launchers start the suite's programs through the launcher (no shell, no wait); the
// QR reader and the article picker's loading sheet enter lines through the grid editor
// (Ventas::EntradaMasiva).
//
// Forms and routines of subsystems built elsewhere are members that their builders fill: a form is
// made by a factory, receives its public members as properties, is shown through the dialog service
// and is read back from its properties; an unset one tells the operator "Opcion no Implementada!".
//
//   f.menus->formularios[QStringLiteral("FrmSalidaCaja")] = [](QWidget *p) { return new FrmSalidaCaja(p); };
//   f.menus->MnuEgresosCaja_Click();

#include "platform/servicios.h"
#include "sales/arranque/menu_ventas.h"

#include <cstdint>
#include <functional>
#include <map>
#include <QString>

class FrmMvVadoza;
class QAction;
class QListWidget;
class QMenu;
class QWidget;

class MenuVadoza {
public:
    explicit MenuVadoza(FrmMvVadoza &f);

    // Builds the three menus in the form's menu bar from the table.
    void crearMenus();
    // The menu item of an object name (MnuQR, MnuComprobante6 ...); nullptr for none.
    QAction *item(const QString &nombre) const;

    // ---- Form variables of these commands ----
    bool mRemitosContado = false; // only while "Remitos Pendientes CONTADO" runs the toolbar handler
    QString mSucursalElegida;     // the point of sale chosen with the change of business unit
    bool mPidiendoClave = false;  // the transfer password prompt is shown
    int BotonTbrCargaCpte = 0;    // the button last forwarded to TbrCargaCpte (its index)
    QListWidget *List3 = nullptr; // the last sales of the article being priced
    QMenu *MnuConsultas = nullptr;
    Ventas::EntradaMasiva entrada; // the loading sheet and the QR entry

    // ---- Members that the builders of other subsystems fill ----
    using Fabrica = std::function<QWidget *(QWidget *padre)>;
    // By form name: FrmSalidaCaja, FrmDetalleSaldoAnterior, FrmMuestraUltimosPrecios, FrmArtAlta,
    // FrmArtRelacionadosVenta, frmProps, frmModoTrabajo, FrmFhOperativa, frmCierreZVadoza, FrmUnegocio,
    // FrmDatosReparto, FrmConsArticulos. FrmImportar and FrmInputContrasenia are built here.
    std::map<QString, Fabrica> formularios;
    struct Servicios {
        // The ButtonClick handlers of the pick-up toolbar (Index 1 to 8) and of the order toolbar;
        // unset: the pick-up button's own action, nothing for the order toolbar.
        std::function<void(int Index)> TbrCargaCpte_ButtonClick;
        std::function<void(int Index)> TBPedidos_ButtonClick;
        std::function<void()> CMdPesar_Click;    // reads the scale
        std::function<void(bool)> HabilitaPesar; // CMdPesar enabled or not
        std::function<void()> CmdFicha_Click;    // the stock card of the current article
        std::function<void()> importar;          // the text-file line entry
        std::function<void()> ClienteAfip;       // customer look-up by CUIT at the tax agency
        std::function<void(const QString &tc)> VerificaNumeracionAFIP;
        std::function<double(const QString &cuenta, const QString &vendedor)> ObtieneSaldoCuenta;
        std::function<void(const QString &sucursal)> CargarDescUnegocio;
        // Prints the report (the cash drawer's "AC80MM") on the printer; true when it printed.
        std::function<bool(const QString &informe)> ImprimeInforme;
        // The StuffBorrador layout of the picker's selection grid, after it is shown.
        std::function<void(QWidget *picker)> InicializaGridsArticulos;
        // The loading sheet of a picker (its selection grid).
        std::function<const GrillaFlex *(QWidget *picker)> HojaDeCarga;
    } servicios;

    // ---- Handlers ----
    void TbrCargaCpte(int Index); // a forwarder: the pick-up toolbar's handler with that button
    void MnuOperRemitosPendientesContado_Click();
    void MnuNotasdePedido_Click();
    void mnu_CbzaCtaCte_Click();
    void Mnu_UltimosEmitidos_Click();
    void ImgMant_Click();
    void MnuTransParciales_Click();
    void MnuComprobante6_Click();
    void MnuEgresosCaja_Click();
    void MnuDetalleDeuda_Click();
    void MnuUltimosPrecios_Click();
    void List3_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void mnumaestroart_Click();
    void MnuRelacionadosVenta_Click();
    void Mnu_ConfigBalanza_Click();
    void Mnu_mododetrabajo_Click();
    void Mnu_CambiarUnidadNegocio_Click();
    void mnuFhOperativa_Click();
    void mnuCierreZ_Click();
    void MnuBuscarClientes_Click();
    void MnuInsertar_Click();
    void MnuInsertarBorrador_Click();
    void ObtieneBorrador(QWidget *picker);
    void MnuQR_Click();

private:
    QWidget *crear(const QString &nombre);
    QString campo(const QString &dataField) const;
    void fijarCampo(const QString &dataField, const QString &texto);
    void noImplementada();
    // Starts a program of the folder directly with that command line (no shell, no wait); a program
    // that is not there or cannot start is told.
    void iniciarDirecto(const QString &programa, const QString &linea);
    Ventas::PasosEntrada pasosEntrada(bool puntero);

    FrmMvVadoza &m_f;
    std::map<QString, QAction *> m_items;
};
// The routines whose unset form would not tell the operator: the form fills them (the cash drawer's
// report, the balance of the current accounts).
KD_SERVICIOS(MenuVadoza::Servicios, ImprimeInforme, ObtieneSaldoCuenta)
