#pragma once
// FrmFechaHora ("Ingrese la fecha y hora"): a date ("dd/mm/yyyy") and a time ("hh:mm"). "Aceptar"
// refuses a date text that is not a date ("FECHA INCORRECTA", the dialog stays); the close box
// answers nothing, which abandons the change.
//
//   FrmFechaHora d(estacion);
//   if (auto r = d.pedir(ofrecida)) ...

#include "weighing/romaneo/estacion/correcciones.h"

#include <array>
#include <optional>
#include <QDialog>

class QLineEdit;
class QPushButton;

class FrmFechaHora : public QDialog {
    Q_OBJECT
public:
    explicit FrmFechaHora(QWidget *parent = nullptr);

    std::array<QLineEdit *, 2> txtFields{}; // "fecha", "hora"
    QPushButton *CmdSearch = nullptr;       // "Aceptar"

    void CmdSearch_Click();
    // Fills the two boxes and shows the dialog modally.
    std::optional<Romaneo::FechaHora> pedir(const Romaneo::FechaHora &ofrecida);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool m_aceptado = false;
};
