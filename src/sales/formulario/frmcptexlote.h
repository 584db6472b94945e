#pragma once
// FrmCpteXLote, "Procesando . . .": the progress window of the automatic supplier-debit batch. Two
// grids side by side with the columns "TC" and "Nro. Cpte.": the left one (MSFlexGrid1) lists each
// record of the launch value (its type, and point of sale, number and letter), the right one
// (MSFlexGrid2) has an empty row per record that the sales form fills with the document it made.
// "&Cancelar", across the bottom, asks the batch to stop after the record it is on. A fixed dialog
// centred on the screen under the heading "Generando Comprobantes" (white on dark blue), shown
// without waiting.
//
//   auto *w = new FrmCpteXLote;
//   w->Carga(ModGlobal::gParametroAdicional);   // one row per record in both grids
//   w->show();
//   w->MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("ND"));

#include "document/grilla/grilla_flex.h"

#include <QWidget>

class GrillaFlexVista;
class QLabel;
class QPushButton;

class FrmCpteXLote : public QWidget {
public:
    explicit FrmCpteXLote(QWidget *parent = nullptr);

    GrillaFlex MSFlexGrid1;   // the source documents
    GrillaFlex MSFlexGrid2;   // the documents made
    QLabel *Label1 = nullptr; // "Generando Comprobantes"
    QPushButton *CmdCancelar = nullptr;
    bool cancelado = false; // "&Cancelar" was pressed

    // One row per record of the launch value in both grids; the left one filled.
    void Carga(const QString &parametro);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool m_centrada = false;
    GrillaFlexVista *m_vista1 = nullptr;
    GrillaFlexVista *m_vista2 = nullptr;
};
