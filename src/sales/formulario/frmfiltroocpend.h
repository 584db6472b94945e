#pragma once
// FrmFiltroOCPend, "Filtro de OCs Pendientes": four text fields (point of sale, number, letter and
// type of a document) that the save asks the operator to fill, with the caption it sets. A fresh
// form is shown for every prompt, through the dialog service, and its texts are read after it closes.
//
//   Ventas::MostrarFiltroOCPend mostrar = mostrarFiltroOCPend();
//   bool hayError = false;
//   const QString aplicado = Ventas::PideComprobanteAplicado(mostrar, hayError);

#include "sales/escritura/aplicaciones_cpte.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;

class FrmFiltroOCPend : public QDialog {
public:
    explicit FrmFiltroOCPend(QWidget *parent = nullptr);

    // Data fields SUCURSAL (4 characters), NUMERO (8), LETRA (1) and TC (4).
    std::vector<QLineEdit *> TxtFields;
    QPushButton *CmdAceptar = nullptr; // "Aceptar"
};

// Shows a fresh FrmFiltroOCPend with the caption and texts of f, modally, and leaves its texts in f.
Ventas::MostrarFiltroOCPend mostrarFiltroOCPend();
