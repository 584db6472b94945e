#pragma once
// FrmConsComprobantes, "Consulta de Comprobantes": the document picker's window. Two search boxes
// and "&Buscar" above the list of documents, "&Aceptar" and "&Cancelar" below; the rules and the
// list are those of its ConsultaComprobantes (document/consulta/consulta_comprobantes.h). Shown
// modally through the dialog service; its load runs the first search.
//
//   ConsultaCpte::fijarFabricaVentana([] { return std::make_unique<FrmConsComprobantes>(); });
//
// Enter in the name box goes to the number box, in the number box to "&Buscar"; Enter or a double
// click in the list accepts (a new list has its first row selected); a header click (not the first) sorts.
// With the touch setting of this computer the list shows Arial 14 bold with grid lines and the form is 13730
// twips wide.

#include "document/consulta/ventana_consulta.h"

#include <QDialog>

class ListViewReporte;
class QLineEdit;
class QPushButton;

class FrmConsComprobantes : public QDialog, public VentanaConsultaComprobantes {
    Q_OBJECT
public:
    explicit FrmConsComprobantes(QWidget *parent = nullptr);

    void Mostrar() override;

    QLineEdit *TxtNombre = nullptr;
    QLineEdit *TxtNumero = nullptr;
    QPushButton *CmdBuscar = nullptr;
    ListViewReporte *ListView1 = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;

    // The load: the first search, then the touch layout when this computer uses it.
    void Form_Load();
    // "&Buscar": a search with the boxes' texts.
    void CmdBuscar_Click();
    // The accept command (CmdAceptar, a double click or Enter in the list): the chosen document
    // into the members, then the window unloads.
    void Aceptar();
    // "&Cancelar": the window unloads, the members untouched.
    void CmdCancelar_Click();
    // A click on the header of the column (from 0).
    void ListView1_ColumnClick(int columna);
    // The touch layout was applied.
    bool modoTouch() const { return m_touch; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void AplicaModoTouch();
    void seleccionarPrimera();
    void descargar(int resultado);

    bool m_touch = false;
};
