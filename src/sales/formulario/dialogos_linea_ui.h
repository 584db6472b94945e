#pragma once
// The dialogs the sales form's line routines show modally through the dialog service: the size and
// colour variants of an article (FrmSexoTalleColor), the package count of a line
// (FrmPideEquivalencia) and the additional data of a task line (FrmDatosAdicTareas). Each holds
// only what the form hands it and reads back once it closes; closed as it is,
// it answers as cancelled (or, the task dialog, with what it was handed).
//
//   FrmPideEquivalencia f(this);
//   f.txtUD = QStringLiteral("BL");
//   f.txtEquiv = QStringLiteral("3");
//   Dialogos::MostrarModal(&f);
//   QString paquetes = f.Equiv;   // "" when cancelled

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

// "Equivalencia": the package count of a line.
class FrmPideEquivalencia : public QDialog {
public:
    explicit FrmPideEquivalencia(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FrmPideEquivalencia"));
        setWindowTitle(QStringLiteral("Equivalencia"));
    }

    // Handed over: the caption of lblArtículo and the texts of the two boxes.
    QString lblArticulo;
    QString txtUD;
    QString txtEquiv;
    // Read back: the unit and the count accepted; both empty when cancelled.
    QString UD;
    QString Equiv;
};

// "Datos Adicionales de Tareas": notes, estimated dates and technician of a task line.
class FrmDatosAdicTareas : public QDialog {
public:
    explicit FrmDatosAdicTareas(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FrmDatosAdicTareas"));
        setWindowTitle(QStringLiteral("Datos Adicionales de Tareas"));
    }

    QString CodigoTarea;
    QString Descripcion;
    QString FechaInicioComprobante;
    QString DatosAdicionales;
    QString FechaEstInicio;
    QString FechaEstFin;
    QString IdTecnico;
};
