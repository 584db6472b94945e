#pragma once
// ClsCmnCptes::ControlDeCargosReales: hands an account's customer and the equipment's registration
// to a form of real charges and shows it modally through the dialog service. Any form with the two
// text properties Cliente and Matricula (Q_PROPERTY, writable) serves:
//
//   FrmCargosReales frm;                              // Q_PROPERTY(QString Cliente ...), Matricula
//   ControlDeCargosReales(cptes, &frm, cuenta, matricula);
//
// A missing form, or a form without either property, raises ErrorVB to the caller (438, naming
// the property) before anything is set or shown.

#include "document/servicios/clscmncptes.h"

#include <QString>

class QWidget;

void ControlDeCargosReales(ClsCmnCptes &cptes, QWidget *FrmCtrlCargosReales, const QString &Cliente,
                           const QString &Matricula);
