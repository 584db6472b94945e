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

#include "sales/anchos_grilla.h"
#include "sales/carga_ventas.h"

#include <array>
#include <optional>
#include <QWidget>

class QCloseEvent;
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

    // ---- The unload and the date picker (frmmvvadoza_descarga.cpp) ----
    bool pAceptar = false;        // result for the window that opened the form (pLlamadaInterna)
    bool gAutorizacionNP = false; // opened to authorise a blocked order
    // The unload's steps that depend on what the form hosts (the grid widths, the totals engine);
    // the form's layout, hiding, the closing routine and the end of the program are its own unless set.
    Ventas::PasosDescarga pasosDescarga;
    // Form_Unload: runs once, when the form closes.
    Ventas::SalidaDescarga Form_Unload();
    // The date picker of the F5 lookup: a calendar through the dialog service; the chosen date as
    // "dd/mm/yyyy", nullopt when cancelled.
    static std::optional<QString> SeleccionaFecha(const QString &actual, QWidget *padre = nullptr);

protected:
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void CmbTC_Click(int indice);
    bool m_cargando = false;
    bool m_descargado = false;
};
