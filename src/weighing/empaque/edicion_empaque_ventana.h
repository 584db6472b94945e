#pragma once
// The packing window's box grid editing and field lookups: laid over a frmEmpaque2024, it adds the
// cell editor txtEdit over the box grid and runs the grid's click, double click, keys and focus,
// the editor's keys, and F5 and "Consultar" through Empaque::EdicionEmpaque. The window owns it, as a
// child of its VidaFormulario: it goes, and its event filters with it, before the window's fields do.
//
//   auto *f = new frmEmpaque2024;
//   new EdicionEmpaqueVentana(*f);   // a child of f->vida

#include "weighing/empaque/edicion_empaque.h"

#include <QObject>

class frmEmpaque2024;
class QKeyEvent;
class QLineEdit;

class EdicionEmpaqueVentana : public QObject {
    Q_OBJECT
public:
    explicit EdicionEmpaqueVentana(frmEmpaque2024 &ventana);

    Empaque::EdicionEmpaque edicion;
    QLineEdit *txtEdit = nullptr;

    void ConsultaCampo();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The fields' texts into the station, the rule run, then the station shown and the focus placed.
    template <typename F> void accion(F f);
    void mostrar();
    bool teclaEnGrilla(QKeyEvent *k);
    bool teclaEnEditor(QKeyEvent *k);
    frmEmpaque2024 &f;
};
