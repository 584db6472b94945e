#pragma once
// The dialogs the sales form's line routines show modally through the dialog service: the size and
// colour variants of an article (FrmSexoTalleColor) and the additional data of a task line
// (FrmDatosAdicTareas). Each holds only what the form hands it and reads back once it closes;
// closed as it is, it answers as cancelled (or, the task dialog, with what it was handed).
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
