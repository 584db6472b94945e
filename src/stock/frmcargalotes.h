#pragma once
// The windows of the lot and serial entry dialog (FrmCargaLotesySeries, rules in
// Stock::CargaLotesySeries) and of the position and lot picking dialog (FrmLoteyPosicion, rules in
// Stock::LoteyPosicion). Each shows its model's grid and, over the current cell, a text box that
// mirrors the model's cell editor; keys typed on the grid open the editor, Enter, Up and Down in the
// box end the entry through the model, Esc is the cancel button wherever the focus is, and the
// window closes once the model is Oculto. The lot window takes F2 anywhere as its accept button.
//
//   Stock::fijarMostrarCargaLotes(mostrarFrmCargaLotesySeries);   // what stock_ui installs
//   Stock::fijarMostrarLoteyPosicion(mostrarFrmLoteyPosicion);

#include "stock/carga_lotes.h"
#include "stock/lote_posicion.h"

#include <functional>
#include <QDialog>

class GrillaFlexVista;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

// What the two windows share: the toolbar, the article label, the grid view with its text box over
// the current cell, and the accept and cancel buttons.
class VentanaGrillaStock : public QDialog {
public:
    QToolBar *Toolbar1 = nullptr;
    QLabel *lblArticulo = nullptr;
    GrillaFlexVista *MSFlexGrid1 = nullptr;
    QLineEdit *TxtEdit = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCancelar = nullptr;

protected:
    // The model's parts, by reference for the life of the window.
    struct Partes {
        GrillaFlex &grilla;
        EditorCelda &editor;
        Stock::EditorGrilla &edicion;
        std::function<void()> aceptar, cancelar;
        std::function<void(int)> boton;   // a toolbar button, 1 on
        std::function<bool(int)> teclaF2; // a key of the form first (key preview); true: taken
        std::function<bool()> oculto;
        std::function<void(const MedidorTexto &)> medir; // the columns measured again in the window's font
    };
    VentanaGrillaStock(const QString &nombre, const QString &titulo, const QString &etiqueta,
                       const QString &textoAceptar, const QStringList &botones, Partes partes,
                       QWidget *parent);

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void reject() override;

    // Runs an operator's step on the model, then brings the widgets in line (and closes when hidden).
    void paso(const std::function<void()> &accion);

private:
    void sincronizar();
    bool teclaEnGrilla(QKeyEvent *evento);
    bool teclaEnCaja(QKeyEvent *evento);

    Partes m_p;
    bool m_cerrando = false;
};

class FrmCargaLotesySeriesVentana : public VentanaGrillaStock {
public:
    explicit FrmCargaLotesySeriesVentana(Stock::CargaLotesySeries &modelo, QWidget *parent = nullptr);
};

class FrmLoteyPosicionVentana : public VentanaGrillaStock {
public:
    explicit FrmLoteyPosicionVentana(Stock::LoteyPosicion &modelo, QWidget *parent = nullptr);
};

// A fresh window over the dialog, shown modally through the dialog service.
void mostrarFrmCargaLotesySeries(Stock::CargaLotesySeries &f);
void mostrarFrmLoteyPosicion(Stock::LoteyPosicion &f);
