#pragma once
// frmConfiguracionAnalisis, "Configuración Análisis Daño/Técnico": the analysis templates (rows of
// TA_CONFIGURACION keyed "TEMPLATE_ANALISIS_" + kind + "_" + name) created, changed and deleted, the
// template file browsed for and opened, and the placeholders of spreadsheet templates listed with
// sample values from a reception, exportable to a spreadsheet.
//
//   frmConfiguracionAnalisis f(this);
//   f.Form_Load();
//   Dialogos::MostrarModal(&f);

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmConfiguracionAnalisis : public QDialog {
public:
    explicit frmConfiguracionAnalisis(QWidget *parent = nullptr);

    QLineEdit *txtNombre = nullptr;
    QPushButton *cmdGrabar = nullptr;
    QPushButton *cmdEliminar = nullptr;
    QLineEdit *txtId = nullptr; // hidden
    QLineEdit *txtRuta = nullptr;
    QPushButton *cmdBuscar = nullptr;
    QPushButton *CmdAbrir = nullptr;
    std::vector<QRadioButton *> optTipoAnalisis; // 0 damage, 1 technical
    QTreeWidget *lstTemplates = nullptr;         // ID (hidden), Nombre, Ubicación, Tipo
    QLabel *lblEstado = nullptr;
    QPushButton *cmdSalir = nullptr;
    QLineEdit *TxtRec = nullptr;
    QPushButton *CmdGenerar = nullptr;
    QPushButton *CmdExcel = nullptr;
    QTreeWidget *ListView1 = nullptr; // VARIABLE, EJEMPLO

    void Form_Load();
    void cargarTemplates();
    void CargarCampos();
    void lstTemplates_ItemClick(int fila);
    void cmdBuscar_Click();
    void CmdAbrir_Click();
    void cmdGrabar_Click();
    void cmdEliminar_Click();
    void CmdExcel_Click();
};
