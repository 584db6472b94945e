#pragma once
// frmMenuREC: the hidden holder of the reception popup menu of the viewer's list, MNU_EMERGENTE_REC.
// Each entry leaves its answer word in PRespuesta and does nothing else; the caller clears it, pops
// the menu up and reads it (empty: dismissed).
//
//   FrmMenuREC &m = frmMenuREC();
//   m.PRespuesta.clear();
//   Dialogos::MostrarMenu(m.MNU_EMERGENTE_REC);
//   if (m.PRespuesta == u"ATD") ...

#include <QString>
#include <QWidget>

class QMenu;

class FrmMenuREC : public QWidget {
public:
    explicit FrmMenuREC(QWidget *parent = nullptr);

    QString PRespuesta;
    // "Ver Recepción" (REC), "Ver Análisis Técnico/Daños" (ATD), "Ver Requerimientos" (RQ),
    // "Cambiar estado" (CambiarEstado).
    QMenu *MNU_EMERGENTE_REC = nullptr;
};

// The holder, created on first use and kept (the program's state put back to its start drops it).
FrmMenuREC &frmMenuREC();
