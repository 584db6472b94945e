#pragma once
// FrmMvVadoza, "Carga de Comprobantes de Vadoza": the sales form. It shows the widget-free state
// (EstadoVentas) that its load fills: the document-type combo with its caption, the company panel,
// the middle caption, and the detail area that its resize handler stretches with the window.
//
//   FrmMvVadoza f;
//   f.estado.pLlamadaInterna = true;
//   f.estado.gLineaDeComando = QStringLiteral("@ParametroAdicional=SoloRemitos;");
//   f.Load(Ventas::EntornoCarga::Programa());
//   f.show();

#include "sales/carga_ventas.h"

#include <array>
#include <memory>
#include <QWidget>

class PanelImagenVentas;
class QComboBox;
class QFrame;
class QLabel;
class QTabWidget;

class FrmMvVadoza : public QWidget {
public:
    explicit FrmMvVadoza(QWidget *parent = nullptr);

    Ventas::EstadoVentas estado;
    QComboBox *CmbTC = nullptr;
    QLabel *lblTC = nullptr;
    std::array<QLabel *, 3> LblEmpresa{};
    QLabel *lblquenda = nullptr;
    QFrame *FrmEnc = nullptr;
    QFrame *FrmDetalle = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QFrame *FrmCB = nullptr;
    QFrame *FrmMarca = nullptr;

    // The first half of the load; the combo shows the list and its selection.
    Ventas::ResultadoCarga Load(const Ventas::EntornoCarga &e);
    // The middle caption (hidden unless the order split is on).
    void MensajeMedio(const QString &Mensaje);
    // The picture and company panel (PicEmpre, PicLogo over the company labels).
    std::shared_ptr<PanelImagenVentas> panelImagen;
    void DatosEmpresaPantalla();
    void MostrarEmpresa();

protected:
    void resizeEvent(QResizeEvent *ev) override;

private:
    void CmbTC_Click(int indice);
    bool m_cargando = false;
};
