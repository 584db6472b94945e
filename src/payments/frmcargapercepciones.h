#pragma once
// FrmCargaPercepciones: the manual entry of a sales document's gross-income perceptions by province
// ("Carga de Percepciones"; the rules are payments/percepciones_provincia.h). The totals dialog's
// province button shows it through mostrarFrmCargaPercepciones and reads the total when accepted.
// One form stays loaded between openings, its lines kept; its close box unloads it, so the next
// opening starts empty with the provinces read again.
//
//   const auto r = mostrarFrmCargaPercepciones();   // r.pAcepto, r.pTotalPercepciones

#include "payments/percepciones_provincia.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

class FrmCargaPercepciones : public QDialog {
public:
    explicit FrmCargaPercepciones(QWidget *parent = nullptr);

    QComboBox *CmbProvincias = nullptr;
    QLineEdit *txtImporte = nullptr;
    QToolButton *imgAgregar = nullptr;
    QToolButton *imgEliminar = nullptr;
    QTreeWidget *LstPercepciones = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;

    PercepcionesProvincia::CargaPercepciones carga;
    bool pAcepto = false;
    Moneda pTotalPercepciones;
    // Set when the close box unloaded the form.
    bool descargado = false;

    void imgAgregar_Click();
    void imgEliminar_Click();
    // Escape does nothing: the two buttons and the close box leave the form.
    void reject() override {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void LlenarComboProvincias();
    void mostrarLineas();
    void CmdAceptar_Click();
};

// What the totals dialog gets back: whether the operator accepted, and the total then.
struct ResultadoCargaPercepciones {
    bool pAcepto = false;
    Moneda pTotalPercepciones;
};
// Shows the loaded form modally (loading it first when it is not); unloads it when its close box
// was used. pAcepto and the total are those the last button gave.
ResultadoCargaPercepciones mostrarFrmCargaPercepciones();
// The loaded form, or null.
FrmCargaPercepciones *frmCargaPercepcionesCargado();
