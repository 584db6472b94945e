#pragma once
// FrmImgNew, "Ver imagen": one picture file at the largest size that fits the window, centred, never
// larger than the picture itself. The picture is painted in the box's paint event, so every resize
// or uncovering shows it fitted again.
//
//   FrmImgNew::VerImagen(articulo.RutaImagen);   // nothing for an empty path; else modal
//
// The window is 7590 x 7215 twips with its box Picture1 of 7575 x 7215 at the top left corner; the
// box follows the window with those margins. A picture's size in twips is its pixel size times 15.
// A file that cannot be read goes to the general error handler labelled "Load"; the window then
// opens without a picture.

#include "articles/pictures/rt_imgthumbs.h"

#include <optional>
#include <QDialog>
#include <QImage>

// A picture box that paints its picture fitted and centred in its current size (twips).
class CajaImagenAjustada : public QWidget {
public:
    explicit CajaImagenAjustada(QWidget *parent = nullptr);

    int WidthTw() const;
    int HeightTw() const;
    // Cls: no picture.
    void Cls();
    // The picture painted from now on, fitted into the box at each paint.
    void PintaAjustada(const QImage &imagen);
    // Where the picture is painted in the box's present size (twips); none after Cls.
    std::optional<Rt_ImgThumbs::Dibujo> dibujo() const;
    const QImage &imagen() const { return m_imagen; }

protected:
    void paintEvent(QPaintEvent *ev) override;

private:
    QImage m_imagen;
};

class FrmImgNew : public QDialog {
public:
    explicit FrmImgNew(QWidget *parent = nullptr);

    // The picture's path as the store writes it (relative to the program folder or absolute); set
    // before the window loads.
    QString pImagen;

    CajaImagenAjustada *Picture1 = nullptr;
    QImage Image1; // the picture as loaded (the hidden image control)

    // The load step: caption, picture, painting. Runs once, at the first showing when not before.
    void Form_Load();
    // Paints a picture into a box, fitted and centred; an empty picture leaves the box as it is.
    static void Escalar_Imagen(const QImage &imagen, CajaImagenAjustada &caja);

    // The openers' road: nothing for an empty path; else a fresh viewer on it, shown modal.
    static void VerImagen(const QString &ruta, QWidget *parent = nullptr);

    static constexpr int AnchoTw = 7590;
    static constexpr int AltoTw = 7215;
    static constexpr int MargenDerechoTw = 15; // the box is this much narrower than the window

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    void Form_Resize();
    bool m_cargado = false;
};
