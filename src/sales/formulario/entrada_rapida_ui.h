#pragma once
// The widgets of the sales form's quick line entry (EntradaRapida, in the frame FrmCB) and of its
// packages-and-kilos frame (CuadroBultos over the line area's PctBLKG). Each view builds its boxes,
// hands Enter and the focus changes to the machine's handlers and shows what they leave (texts,
// colours, captions, the frame's place and visibility).
//
//   EntradaRapidaVista rapida(FrmCB, TxtAux1, area, cmn);   // TxtAux2, TxtAux3, LblDescAux, Label6
//   rapida.campoValida = [this](EditorCelda &c) { CampoValida(c); };
//   BultosVista bultos(FrmDetalle, form, area, cmn);         // PctBLKG, txtBlKG(0..1), CMDOK
//
// A box's text is read into the machine before each handler and written back after it; focus changes
// the machine itself makes while a handler runs are not handed back to it, nor are those caused by
// another window (a message box) taking the focus.

#include "sales/lineas/bultos_kilos.h"
#include "sales/lineas/entrada_rapida.h"

#include <array>
#include <functional>
#include <QObject>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class EntradaRapidaVista : public QObject, public Ventas::AnfitrionEntradaRapida {
public:
    EntradaRapidaVista(QFrame *FrmCB, QLineEdit *TxtAux1, AreaLineas &area, ClsCmnCptes &cmn);

    Ventas::EntradaRapida rapida;
    QFrame *FrmCB = nullptr;
    QLineEdit *TxtAux1 = nullptr;
    QLineEdit *TxtAux2 = nullptr;
    QLineEdit *TxtAux3 = nullptr;
    QLabel *LblDescAux = nullptr;
    QLabel *Label6 = nullptr;

    // What the form gives: its field validation, the command bar, lblDetalle, the document total,
    // the type, the header list and the settings of its load (read before each handler).
    std::function<void(EditorCelda &)> campoValida;
    std::function<void(bool)> consultaHabilitada;
    std::function<void(bool)> grabarHabilitado;
    std::function<void(const QString &)> muestraDetalle;
    std::function<void()> muestraTotal;
    std::function<QString()> fntc;
    std::function<QString()> listaPrecios;
    std::function<void(Ventas::EntradaRapida &)> ajustes;
    // After each handler (the form shows its grids and status bar again).
    std::function<void()> despues;

    // Runs a handler of the machine with the boxes read before and shown after. leerCajas false: the
    // machine's texts stand (the F5 lookup wrote the code into it).
    void correr(const std::function<void()> &manejador, bool leerCajas = true);
    // Enter in the code box (also what the F5 lookup runs after it wrote the code).
    void EnterCodigo(bool leerCajas = true);
    // The machine's state into the widgets.
    void mostrar();

    // ---- Ventas::AnfitrionEntradaRapida --------------------------------------------------------
    void CampoValida(EditorCelda &caja) override;
    void DarFoco(Ventas::CajaRapida caja) override;
    void ConsultaHabilitada(bool habilitada) override;
    void GrabarHabilitado(bool habilitado) override;
    void MuestraDetalle(const QString &texto) override;
    void MuestraTotal() override;
    QString FNTC() override;
    QString ListaPrecios() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void leer();
    int indiceDe(const QObject *objeto) const;
    QLineEdit *caja(Ventas::CajaRapida c) const;

    bool m_enManejador = false;
};

class BultosVista : public QObject {
public:
    BultosVista(QWidget *padre, AnfitrionAreaLineas &form, AreaLineas &area, ClsCmnCptes &cmn);

    Ventas::CuadroBultos cuadro;
    QFrame *PctBLKG = nullptr;
    QLabel *LBLEQ1 = nullptr;
    QLabel *LBLEQ2 = nullptr;
    std::array<QLineEdit *, 2> txtBlKG{};
    QPushButton *CMDOK = nullptr;
    // After each handler (the form shows its grids again).
    std::function<void()> despues;

    // The frame's state into the widgets (place, captions, texts, visibility).
    void mostrar();
    // The widget of a box of the frame (nullptr for another control): the form's DarFoco focuses it.
    QLineEdit *cajaDe(const QObject *control) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void correr(const std::function<void()> &manejador);
    void leer();

    AreaLineas &m_area;
    bool m_enManejador = false;
};
