#pragma once
// frmEstadosOT, "Estados de OT": the status history of one document for correction. The caller sets
// pTC and pIdComprobante, loads the form and shows it modally. A click on a movement's row puts it in
// the boxes; "Guardar" changes its status and date, "Eliminar" deletes it (each after the operator's
// Yes, with an entry in the document's action log), and the grid is read again. The status code is
// checked against the catalogue on Enter, on leaving its box and after the lookup (F5).
//
//   frmEstadosOT f(this);
//   f.pTC = "OT";
//   f.pIdComprobante = id;
//   f.Form_Load();
//   Dialogos::MostrarModal(&f);

#include "viewer/ordenes_trabajo/estados_ot.h"

#include <QDialog>
#include <QString>
#include <vector>

class GrillaFlex;
class GrillaFlexVista;
class QLabel;
class QLineEdit;
class QPushButton;

class frmEstadosOT : public QDialog {
public:
    explicit frmEstadosOT(QWidget *parent = nullptr);

    QString pTC;
    QString pIdComprobante;

    // Grid columns.
    static constexpr int ColNroMov = 0;
    static constexpr int ColEstado = 1;
    static constexpr int ColDescripcion = 2;
    static constexpr int ColFecha = 3;

    QLabel *Label1 = nullptr;
    QLineEdit *txtEstado = nullptr;
    QLineEdit *txtDescripcion = nullptr;
    QLineEdit *txtFecha = nullptr;
    QLineEdit *txtId = nullptr;
    QPushButton *cmdGuardar = nullptr;
    QPushButton *cmdEliminar = nullptr;
    QPushButton *cmdSalir = nullptr;
    GrillaFlex *MSFlexGrid1 = nullptr;
    GrillaFlexVista *vista = nullptr;

    void Form_Load();
    void cargarEstadosOT();
    void limpiarCampos();
    void MSFlexGrid1_Click(int fila);
    // Checks the status code in the box: its description, or the message of an unknown code.
    void CampoValida(QLineEdit *caja);
    void CmdConsultar();
    // The status code the operator picks in the catalogue search (V_TA_STATUS), trimmed; empty when
    // none was picked.
    static QString ConsultaCodigoEstado();
    void Form_KeyDown(int KeyCode);
    void CmdGuardar_Click();
    void cmdEliminar_Click();
    void CmdSalir_Click();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    // The movements listed, by grid row (row 1 is the first).
    std::vector<Visor::MovimientoEstado> m_movimientos;
    int m_fila = -1; // the movement chosen, as an index of m_movimientos
    Visor::MovimientoEstado elegido() const;
};
