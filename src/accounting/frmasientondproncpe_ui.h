#pragma once
// The pending-differences window FrmAsientoNDPRoNCPE ("Diferencias pendientes"): the command bar,
// the header, the twelve entry lines with their descriptions, the totals and the difference, the
// check box "Imprimir Testigo" and the search box, over the form's model
// (Contabilidad::FrmAsientoNDPRoNCPE). Typing, Enter, leaving a field and the command keys go to the
// model; the window shows what the model holds after each step and hides once the model hid the form.
//
//   Contabilidad::fijarFabricaPantallaNCPE(&ContabilidadUi::NuevaPantalla);   // what accounting_ui installs

#include "accounting/formulario/pantalla_ncpe.h"

#include <array>
#include <memory>
#include <QDialog>

class BusquedaCodigo;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class UtilJix;

namespace ContabilidadUi {

class FrmAsientoNDPRoNCPE : public QDialog,
                            public Contabilidad::VentanaNCPE,
                            public Contabilidad::PantallaNCPE {
public:
    explicit FrmAsientoNDPRoNCPE(QWidget *parent = nullptr);
    ~FrmAsientoNDPRoNCPE() override;

    Contabilidad::FrmAsientoNDPRoNCPE &Formulario() override { return *m_modelo; }
    void MostrarModal() override;

    UtilJix *UtilJix1 = nullptr;
    BusquedaCodigo *BusquedaCodigo1 = nullptr;
    QComboBox *CmbTC = nullptr;
    std::array<QLineEdit *, Contabilidad::FrmAsientoNDPRoNCPE::Campos> txtfields{};
    std::array<QLabel *, Contabilidad::FrmAsientoNDPRoNCPE::Lineas> lblFields{};
    QLabel *LblTotalDebe = nullptr, *LblTotalHaber = nullptr, *lblDif = nullptr, *lblMot = nullptr;
    QCheckBox *chkImprimir = nullptr;
    QFrame *frmMotivo = nullptr;
    QComboBox *dpdEstadoNuevo = nullptr;

    // Shows what the model holds: texts, states, colours, captions, totals.
    void mostrar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

private:
    // VentanaNCPE
    void MuestraBusquedaCodigo(int Index, std::int16_t KeyCode) override;
    void Foco(int Index) override;
    void Ocultar() override;

    void paso(const std::function<void()> &accion);
    int indiceDe(QObject *objeto) const;

    std::unique_ptr<Contabilidad::FrmAsientoNDPRoNCPE> m_modelo;
    bool m_mostrando = false;
    bool m_enfocando = false;
};

// The maker the program installs.
std::unique_ptr<Contabilidad::PantallaNCPE> NuevaPantalla();

} // namespace ContabilidadUi
