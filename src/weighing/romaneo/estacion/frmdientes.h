#pragma once
// FrmDientes ("Datos Adicionales"): the grading of a bovine head, asked before its weighing is
// stored: teeth, conformation, bruises and fat finish, each with its one-click value labels. Aceptar
// checks the four boxes in order (estacion/dientes.h) and closes the dialog when all pass; closing
// it with its close box cancels the weighing.
//
//   FrmDientes d(padre);
//   if (auto r = d.pedir())   // nothing when the operator closed it
//       ...

#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include <array>
#include <optional>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QLabel;

class FrmDientes : public QDialog {
    Q_OBJECT
public:
    explicit FrmDientes(QWidget *parent = nullptr);

    std::array<QLineEdit *, 4> txtFields{}; // "Dientes", "Conformacion", "Contusiones", "Terminacion"
    std::array<QPushButton *, 5> LblConformacion{};
    std::array<QPushButton *, 4> LbContusiones{};
    std::array<QPushButton *, 5> LbTerminacion{};
    QPushButton *CmdAceptar = nullptr;
    QLabel *LBLFONDO = nullptr;

    // Checks one box; false when it was refused (its message shown).
    bool CampoValida(int indice);
    void CmdAceptar_Click();
    // Shows the dialog modally; the boxes as the station reads them, nothing when it was closed
    // without a successful Aceptar.
    std::optional<Romaneo::RespuestaDientes> pedir();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool m_aceptado = false;
};
