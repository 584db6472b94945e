#pragma once
// PRNFiscal, "Utilidades para Controlador Fiscal": the fiscal printer's daily closes (Cierre X and
// Cierre Z), the clearing of a document left open on it, and its diagnostic status commands, whose
// answer it shows field by field ("Campo 1" to "Campo 20"). The form does not host the printer: the
// layer Rt_PrnFiscal keeps one program-wide instance of each back-end (output/fiscal/interfaz_fiscal.h)
// that serves every call, whether the form is open or not.
//
//   Rt_PrnFiscal::MuestraUtilidadesFiscal();   // modal; a new form, with empty fields, each time
//
//   PRNFiscal f;                               // as the tests and the first window drive it
//   f.Form_Load();
//   f.OptEstado[4]->setChecked(true);          // "&D (Información del Documento en Curso)"
//   f.CmdComando_Click();                      // status "D": Labels[1] to Labels[19] filled
//
// A command whose printer call fails reaches the operator once through the general error handler;
// the grid still shows the response record and the window stays usable.

#include <array>
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class PRNFiscal : public QDialog {
    Q_OBJECT
public:
    explicit PRNFiscal(QWidget *parent = nullptr);

    std::array<QPushButton *, 2> Command2{};   // 0 "REALIZAR UN CIERRE X", 1 "REALIZAR UN CIERRE Z"
    QPushButton *CmdCancela = nullptr;         // "Cancela (FC o TKFC) Abierto"
    QPushButton *CmdCancelaTickets = nullptr;  // "Cancela Tickets Abierto"
    QPushButton *CmdSalir = nullptr;           // "&Salir"
    QGroupBox *Frame2 = nullptr;               // "Comandos de Diagnosticos"
    std::array<QRadioButton *, 5> OptEstado{}; // N, P, C, A, D
    QPushButton *CmdComando = nullptr;         // "Ejecutar Comando >>>"
    QGroupBox *Frame1 = nullptr;               // the answer grid
    // Labels[1] to Labels[20] the field values (tool tips "Respuesta1" to "Respuesta20"),
    // Labels[31] the heading "Respuesta del Comando"; the other indexes hold no control.
    std::array<QLabel *, 32> Labels{};
    std::array<QLabel *, 20> Label2{}; // the field names, Label2[k] on the row of Labels[k + 1]

    // "Campo 1" to "Campo 20" and empty values.
    void Form_Load();
    // Labels[1] to Labels[19] take the response record, Labels[20] is emptied.
    void CargarCampos();
    // The first chosen status option's command letter to the printer, then the grid.
    void CmdComando_Click();
    // 0: the Cierre X ("X", "P"); 1: the Cierre Z ("Z", ""); the close's result shown to the operator
    // (Rt_PrnFiscal::ResultadoCierreJornada), then the grid (the close does not refresh the response
    // record).
    void Command2_Click(int Index);
    // The layer's clearing of a document left open on the printer (both buttons).
    void CmdCancela_Click();
    void CmdCancelaTickets_Click();
    // Hides the form, which ends the modal display.
    void CmdSalir_Click();
};

namespace Rt_PrnFiscal {
// Shows a new PRNFiscal modally and releases it when the display ends.
void MuestraUtilidadesFiscal();
} // namespace Rt_PrnFiscal
