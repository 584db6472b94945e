#pragma once
// FrmRenumera: the window «Renumeración de Comprobantes». It shows the widget-free state
// (Renumeracion::EstadoRenumera): the warning, the origin and destination rows of text fields found by
// DataField, the date frame, the two hidden check boxes, «&Renumerar» and «Salir», the message label
// and the four progress lines. Its load runs the form set-up, the icon, the start-up road (connection
// and login) and the styles; «Salir», and the close box, run the closing routine and end the program.
//
//   auto f = std::make_unique<FrmRenumera>(movimiento);
//   f->Form_Load(linea);
//   f->show();

#include "renumbering/formulario/estado_renumera.h"

#include <functional>
#include <memory>
#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Renumeracion {
// What ends the program after «Salir»: by default the closing routine of the start-up road and the
// end of the event loop. Tests put a double in its place. Returns the one installed before.
using FinDelPrograma = std::function<void()>;
FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin);
} // namespace Renumeracion

class FrmRenumera : public QWidget, public Renumeracion::VentanaRenumera {
    Q_OBJECT
public:
    // `movimiento` (null: the form's own move) must outlive the window.
    explicit FrmRenumera(Renumeracion::MovimientoComprobante *movimiento = nullptr,
                         QWidget *parent = nullptr);
    ~FrmRenumera() override;

    Renumeracion::EstadoRenumera &estado() { return *m_estado; }

    // The load: the form set-up (option 0), the program's icon, the start-up road with the command
    // line `linea` (connects and logs in) and the styles of the form and its controls.
    void Form_Load(const QString &linea);
    // The text field of a DataField (letter case ignored); null when none has it.
    QLineEdit *caja(const QString &dataField) const;

    // ---- Controls ------------------------------------------------------------------------------
    QLabel *Label2 = nullptr;
    std::vector<QLineEdit *> txtfields; // by element number; DataField as a property
    QCheckBox *ChkElectronica = nullptr;
    QCheckBox *ChkFinalizada = nullptr;
    QPushButton *Command1 = nullptr; // «&Renumerar»
    QPushButton *Command2 = nullptr; // «Salir»
    QLabel *LblMensaje = nullptr;
    QLabel *lbl01[4] = {};

    void DoEvents() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void construir();
    // The boxes wide enough for their whole values and the window big enough for its captions, at
    // the font in use (after the form's style changed it too).
    void ajustarAFuente();
    // The state into the controls, and the texts typed into the state.
    void refrescar();
    void tomar();
    void Command1_Click();
    void Command2_Click();

    std::unique_ptr<Renumeracion::EstadoRenumera> m_estado;
    bool m_refrescando = false;
    bool m_terminado = false;
};
