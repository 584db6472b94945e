#pragma once
// FrmMarcaVista: the widgets of the quick-entry strip by brand and supplier code (EntradaMarca),
// built inside the form's frame FrmMarca, with the brand list ListBuscaTextual in the detail tab
// control. It hands the keys, focus changes and the button to the strip's handlers and shows what
// they leave; the form gives it its field validation and its command bar's lookup item.
//
//   FrmMarcaVista vista(FrmMarca, SSTab1, area, cmn);
//   vista.campoValida = [this](EditorCelda &c) { CampoValida(c); };
//   ChkMarca toggles FrmMarca; the articles grid calls vista.marca.MostrarMarcaCodArtProv(code).
//
// A key is handed to the strip before the box adds its character, so the brand search reads the
// text as it was before the key. Leaving the quantity box runs "Agregar" (its Validate), except when
// the window itself loses the focus.

#include "sales/arranque/marca_rapida.h"

#include <functional>
#include <QObject>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

class FrmMarcaVista : public QObject, public Ventas::AnfitrionMarca {
public:
    FrmMarcaVista(QFrame *FrmMarca, QWidget *padreLista, AreaLineas &area, ClsCmnCptes &cmn);

    Ventas::EntradaMarca marca;
    QLineEdit *TxtMarca_Nombre = nullptr;
    QLineEdit *TxtMarca_CodArtProv = nullptr;
    QLineEdit *TxtMarca_Cantidad = nullptr;
    QPushButton *CmdAceptarMarca = nullptr;
    QLabel *LblDescArticulo = nullptr;
    QLabel *Label10 = nullptr;
    QListWidget *ListBuscaTextual = nullptr;

    // The form's field validation and its lookup item (nothing when not given).
    std::function<void(EditorCelda &)> campoValida;
    std::function<void(bool)> consultaHabilitada;

    // The strip's state into the widgets (after a handler the form called itself).
    void mostrar();
    // MostrarMarcaCodArtProv shown at once.
    void MostrarMarcaCodArtProv(const QString &IdArticulo);

    // ---- Ventas::AnfitrionMarca ---------------------------------------------------------------
    void CampoValida(EditorCelda &control) override;
    void LlenaListaMarcas(ADODB::Recordset &rs) override;
    void LimpiaListaMarcas() override;
    QString ItemElegidoMarcas() override;
    void SeleccionaPrimeraMarca() override;
    void DarFoco(Ventas::ControlMarca control) override;
    void ConsultaHabilitada(bool habilitada) override;
    void LimpiaTxtAux() override;

    // The form's FrmCB boxes emptied after an add (nothing when not given).
    std::function<void()> limpiaTxtAux;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void leer();
    void correr(const std::function<void()> &manejador);
    QLineEdit *caja(const QObject *objeto) const;
    EditorCelda *editorDe(const QLineEdit *caja);
};
