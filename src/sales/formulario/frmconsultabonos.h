#pragma once
// frmConsultaBONOS: the window of the bonus chequebook choice (the rules are Ventas::ConsultaBonos).
// A fresh window for every showing, over the caller's model, shown through the dialog service: the
// list with check boxes and several selected rows, "&Aceptar", a double click or Enter to choose,
// "&Cancelar" or the close box to leave the result untouched; a heading click sorts.
//
//   Ventas::fijarMostrarConsultaBonos(mostrarFrmConsultaBonos);   // what sales_ui installs

#include "sales/lineas/consulta_bonos.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

class frmConsultaBONOS : public QDialog {
public:
    explicit frmConsultaBONOS(Ventas::ConsultaBonos &modelo, QWidget *parent = nullptr);

    QTreeWidget *ListView1 = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;

    // The tag of the image a row shows ("BONO", "Anulado", "Generico"; "" none).
    static QString EtiquetaDe(int imagen);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void llenar();
    void leer();
    template <typename Accion> void paso(Accion accion);

    Ventas::ConsultaBonos &m_modelo;
};

// Loads the model and shows a fresh frmConsultaBONOS over it through the dialog service.
void mostrarFrmConsultaBonos(Ventas::ConsultaBonos &c);
