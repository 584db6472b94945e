#pragma once
// FrmTareasOT: the task lines of a work order, each with a check box, for the operator to tick the
// ones an invoice takes. "Marcar Todo" ticks them all; "OK" leaves in Whr the condition on the
// ticked lines' id (" and ( id = 5 or  id = 7) "), empty when none is ticked; closing leaves Whr
// empty. Shown modally through the dialog service.
//
//   FrmTareasOT d(this);
//   d.Cargar(rs);                    // the open recordset of the task lines
//   Dialogos::MostrarModal(&d);
//   loader.WhrTareas = d.Whr;

#include "platform/ado.h"

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class QTableWidget;

class FrmTareasOT : public QDialog {
    Q_OBJECT
public:
    explicit FrmTareasOT(QWidget *parent = nullptr);

    // The lines of the recordset (id, IDTAREA, Descripcion, Horas, Total, IdComprobante; a missing
    // column shows empty), unticked.
    void Cargar(ADODB::Recordset &rs);

    // The condition on the ticked ids, in the order given; empty for none.
    static QString ArmaWhr(const QList<qint64> &ids);

    QString Whr;
    QTableWidget *Lista = nullptr;
    QPushButton *CmdMarcarTodo = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCerrar = nullptr;

private:
    QList<qint64> m_ids;
};
