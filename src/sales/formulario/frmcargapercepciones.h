#pragma once
// FrmCargaPercepciones: the perception entry by province ("Carga de Percepciones"), shown modally
// from the totals dialog through the dialog service. It holds only what the totals dialog reads
// once it closes.
//
//   FrmCargaPercepciones f(this);
//   Dialogos::MostrarModal(&f);
//   if (f.pAcepto) ... f.pTotalPercepciones ...

#include "platform/moneda.h"

#include <QDialog>

class FrmCargaPercepciones : public QDialog {
public:
    explicit FrmCargaPercepciones(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FrmCargaPercepciones"));
        setWindowTitle(QStringLiteral("Carga de Percepciones"));
    }

    bool pAcepto = false;      // accepted with "&Aceptar" or F2
    Moneda pTotalPercepciones; // the sum of the perceptions listed, set on accept
};
