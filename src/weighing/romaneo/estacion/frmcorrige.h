#pragma once
// FrmCorrige ("Corrige"): the category of one weighed head, corrected in edit mode. It shows the
// troop, the sheet and the head's sequence (not editable) and takes a category code, whose
// description it shows while the code is one of those offered. "Aceptar" answers the code as
// typed; "Cancelar" and the close box answer nothing.
//
//   FrmCorrige d(estacion);
//   if (auto codigo = d.pedir(pedido)) ...

#include "weighing/romaneo/estacion/correcciones.h"

#include <array>
#include <optional>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmCorrige : public QDialog {
    Q_OBJECT
public:
    explicit FrmCorrige(QWidget *parent = nullptr);

    std::array<QLineEdit *, 4> txtfields{}; // "Tropa", "planilla", "secuencia", "Categoria"
    QLabel *lblCategoria = nullptr;
    QPushButton *CmdGrabar = nullptr, *CmdSalir = nullptr;

    bool Aceptar = false;
    QString Categoria; // the codes offered, separated by single blanks

    // The field check: the category box shows its description when the text is offered.
    void CampoValida(int indice);
    void CmdGrabar_Click();
    void CmdSalir_Click();
    // Fills the dialog and shows it modally.
    std::optional<QString> pedir(const Romaneo::PedidoCorreccion &p);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
