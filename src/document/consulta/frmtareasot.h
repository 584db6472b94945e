#pragma once
// FrmTareasOT, "Tareas OT": the task lines of a work order, each with a check box, for the operator to
// tick the ones an invoice takes. Every line starts ticked; "Marcar Todo" and "Desmarcar Todo" tick or
// clear them all; "OK" leaves in Whr the condition on the ticked lines' id (" and ( id = 5 or  id = 7) "),
// empty when none is ticked; closing the window leaves Whr empty. Shown modally through the dialog
// service.
//
//   FrmTareasOT d(this);
//   d.Cargar(rs);                    // the open recordset of the task lines
//   Dialogos::MostrarModal(&d);
//   loader.WhrTareas = d.Whr;

#include "platform/ado/ado.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

class FrmTareasOT : public QDialog {
    Q_OBJECT
public:
    explicit FrmTareasOT(QWidget *parent = nullptr);

    // The list's columns of the Part: the check box, the hidden id, the task, its description, time
    // and amount.
    enum Columna {
        ColTilde = 0,
        ColId = 1,
        ColIdTarea = 2,
        ColDescripcion = 3,
        ColTiempo = 4,
        ColImporte = 5
    };

    // The lines of the recordset (id, IDTAREA, Descripcion, Horas, Total, IdComprobante; a null or
    // missing column shows empty), all ticked, each keyed "A" and its id; the label names the work
    // order of the first line.
    void Cargar(ADODB::Recordset &rs);

    // The condition on the ticked ids, in the order given; empty for none.
    static QString ArmaWhr(const QList<qint64> &ids);
    // The key of a row ("A" and the line's id).
    QString Clave(int fila) const;

    QString Whr;
    QLabel *lblTitulo = nullptr;
    QTableWidget *Lvw = nullptr;
    QPushButton *cmdTodo = nullptr;
    QPushButton *cmdNada = nullptr;
    QPushButton *cmdOK = nullptr;

private:
    void marcarTodas(bool marcar);
    QList<qint64> m_ids;
};
