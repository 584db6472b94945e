#pragma once
// frmDatosImagen, "Datos Articulos": the article card that stands beside the sales form, modeless.
// Its thumbnail (the "thumbs3" copy of the picture store, fitted and centred), its data lines (the
// loader of side/ficha_articulo.h), the notes box, "Ficha de Stock" (the stock-card program) and
// "Ver imagen" (the picture viewer on the stored picture; a double click on the picture too).
//
//   auto *card = new frmDatosImagen(ventas);       // a window of its own, deleted with the form
//   card->IniciaFichaStock = ...;                   // the sales form's stock-card launcher
//   card->Form_Load();
//   card->Inicializa(ventas);                       // placed beside the form and emptied
//   card->cargarArticulo(codigo, idLista, validacionFinal);
//
// Places and sizes are in twips; the resize rule follows the window's size. Its layout file keeps
// its place and size between runs (the sales form sets left, top and height each time it places it).

#include "articles/pictures/frmimgnew.h"
#include "articles/side/ficha_articulo.h"

#include <functional>
#include <QWidget>

class GrillaFlexVista;
class QPlainTextEdit;
class QPushButton;

class frmDatosImagen : public QWidget {
public:
    explicit frmDatosImagen(QWidget *parent = nullptr);
    // The unload: the layout file written back.
    ~frmDatosImagen() override;

    Articulos::FichaArticulo ficha; // the lines, the notes text and the codes kept

    CajaImagenAjustada *PicImagen = nullptr; // the thumbnail, fitted and centred
    QImage Picture1;                         // the thumbnail as loaded
    QPushButton *cmdFichaStock = nullptr;    // "Ficha de Stock"
    QPushButton *CmdVer = nullptr;           // "Ver imagen"
    GrillaFlexVista *MSFlexGrid1 = nullptr;  // shows ficha.MSFlexGrid1
    QPlainTextEdit *TxtNotas = nullptr;

    // Starts the stock-card program with its parameter ("@IDARTICULO=" and the code); set by the
    // opener (the sales form's launcher).
    std::function<void(const QString &parametro)> IniciaFichaStock;

    // The picture folder read from the settings and the saved layout restored.
    void Form_Load();
    // Placed beside the form (left its left + width + 20 twips, top 0, its height) and emptied.
    void Inicializa(QWidget *ventas);
    // The card loaded with an article (see FichaArticulo::cargarArticulo); the thumbnail shown.
    void cargarArticulo(const QString &IdArticulo, const QString &idLista, bool lValidacionfinal);
    // The thumbnail of the article; a missing or unreadable one empties the picture, no message.
    void MostrarImagen(const QString &IdArticulo);
    void cmdFichaStock_Click();
    void CmdVer_Click();

protected:
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void vaciarImagen();
    void mostrarNotas();
    void Form_Resize();
};
