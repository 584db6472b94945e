#pragma once
// FrmPesaje ("Receptor Balanza"): the sales clerk weighs sale items on the serial scale and adds each
// one as an article line of the sales document under way. Its rules live in pesaje_ventas.h, the
// scale's reading in scale/lector_balanza.h; the window holds their controls. Keys (the window sees
// them first): F2 adds the weighed line (without a weight it accepts and leaves), F5 looks a
// product up, F11 asks the scale for a weight, Esc leaves. Leaving appends an empty row to the sales
// grid, stops the timer and closes the port.
//
//   FrmPesaje w(padre, venta);
//   if (w.Form_Load())               // false: the scale is not in use (told), nothing to show
//       Dialogos::MostrarModal(&w);

#include "weighing/sales/pesaje_ventas.h"
#include "weighing/scale/lector_balanza.h"

#include <array>
#include <memory>
#include <QDialog>

class GrillaFlexVista;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FrmPesaje : public QDialog {
    Q_OBJECT
public:
    // The port and the reader's options: the serial port and the usual waits unless a test gives its own.
    FrmPesaje(QWidget *parent, Balanza::VentaDelPesaje &venta,
              std::unique_ptr<Balanza::PuertoBalanza> puerto = nullptr,
              Balanza::OpcionesLector opciones = {});
    ~FrmPesaje() override;

    Balanza::PesajeVentas reglas;
    std::unique_ptr<Balanza::LectorBalanza> lector;

    std::array<QLineEdit *, 2> txtfields{}; // 0 "IdArticulo" (Producto), 1 "kilos"
    QListWidget *LstProductos = nullptr;
    QLabel *lblCategoria = nullptr, *lblDetalle = nullptr, *lblvalor = nullptr, *LblTotal = nullptr;
    QLabel *ImgOn = nullptr, *iMGoFF = nullptr;
    QPushButton *CmdAgregar = nullptr, *CMdPesar = nullptr, *CmdAceptar = nullptr, *CmdSalir = nullptr,
                *cmdConsultar = nullptr;
    QCheckBox *ChkImprimir = nullptr, *Chkautomatica = nullptr;
    QLineEdit *txtCopiasEtiqueta = nullptr;
    GrillaFlexVista *MSFlexGrid5 = nullptr;

    // Loading: false (after "Debe configurar la balanza") when the scale is not in use.
    bool Form_Load();
    void CmdAgregar_Click();
    void CmdAceptar_Click();
    void cmdConsultar_Click();
    void LstProductos_Click();
    // F2: adds with a weight, accepts without one.
    void teclaF2();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void done(int resultado) override;

private:
    void construir();
    void leer();
    void mostrar();
    void habilitaAgregar(const QString &texto);

    bool m_cerrado = false;
};
