#pragma once
// The dialog the sales form's line routines show modally through the dialog service for the size and
// colour variants of an article (FrmSexoTalleColor); the additional data of a task line is the
// viewer's FrmDatosAdicTareas. It holds only what the form hands it and reads back once it closes;
// closed as it is, it answers as cancelled.
//
//   FrmSexoTalleColor f(this);
//   f.pArticulo = codigo;
//   Dialogos::MostrarModal(&f);
//   if (f.pAceptar) ...

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"

#include <QDialog>
#include <QString>

// "Detalle de producto sexo/talle/color": the variants of pArticulo, a quantity typed for each.
class FrmSexoTalleColor : public QDialog {
public:
    explicit FrmSexoTalleColor(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FrmSexoTalleColor"));
        setWindowTitle(QStringLiteral("Detalle de producto sexo/talle/color"));
        MSFlexGrid1.setCols(7);
        MSFlexGrid1.setRows(1);
    }

    // Handed over.
    double pCantOriginal = 0;
    QString pArticulo;
    QString DepositoBuscado;
    // Read back.
    bool pAceptar = false;
    bool pCantCero = false;
    // Rows 1 to Rows - 1: column 1 the variant's code, column 6 the quantity typed.
    static constexpr int ColCodigo = 1;
    static constexpr int ColCantidad = 6;
    GrillaFlex MSFlexGrid1;
};
