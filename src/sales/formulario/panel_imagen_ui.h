#pragma once
// The picture panel of the sales form's top right corner: the company logo ("logo.jpg" of the
// pictures folder) over the company labels, or the thumbnail of the current line's article
// ("thumbs3/<code>.bmp"), each reduced to fit its box with its proportions kept and centred.
//
//   PanelImagenVentas panel(formulario, LblEmpresa);   // LblEmpresa: the form's three labels
//   panel.reglas.mRutaImagenes = QStringLiteral("Imagenes\\ImagenesWeb\\");
//   panel.DatosEmpresaPantalla();                      // labels laid out, logo loaded and drawn
//   panel.MostrarImagen(QStringLiteral("000123"), false, false, false); // the thumbnail, if any
//   panel.MostrarEmpresa();                            // the logo back
//
// Pictures are read with Qt's image reader (JPEG and BMP among others). A picture that cannot be
// read leaves the previous picture or an empty box, with no message; every routine goes on past a
// failed statement.

#include "sales/arranque/imagen_articulo.h"

#include <array>
#include <optional>
#include <QImage>
#include <QWidget>

class QLabel;

// An image control (Image): holds a loaded picture; it is never painted itself. Place in twips.
struct ImagenVB {
    QImage Picture; // null: no picture (the control's handle 0)
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int Width = 3015;
    int Height = 3495;
};

// A picture box (PictureBox): paints the picture Escalar_Imagen drew into it. Its place and size are
// kept in twips; the widget follows them at 15 twips a pixel.
class CajaImagen : public QWidget {
public:
    explicit CajaImagen(QWidget *parent = nullptr);

    int LeftTw() const { return m_left; }
    int TopTw() const { return m_top; }
    int WidthTw() const { return m_width; }
    int HeightTw() const { return m_height; }
    void Mover(int left, int top, int width, int height);

    // Clears the box (Cls).
    void Cls();
    // Paints the picture at the place and size given (twips inside the box).
    void PaintPicture(const QImage &imagen, const Rt_ImgThumbs::Dibujo &d);
    // What the box shows: the picture and where, none after Cls.
    const QImage &imagen() const { return m_imagen; }
    std::optional<Rt_ImgThumbs::Dibujo> dibujo() const { return m_dibujo; }

protected:
    void paintEvent(QPaintEvent *ev) override;

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 3015;
    int m_height = 3495;
    QImage m_imagen;
    std::optional<Rt_ImgThumbs::Dibujo> m_dibujo;
};

class PanelImagenVentas {
public:
    PanelImagenVentas(QWidget *formulario, const std::array<QLabel *, 3> &LblEmpresa);
    PanelImagenVentas(const PanelImagenVentas &) = delete;
    PanelImagenVentas &operator=(const PanelImagenVentas &) = delete;

    ImagenVB ImgEmpre;             // the company logo as loaded (hidden)
    CajaImagen *PicEmpre;          // the company logo drawn
    ImagenVB imglogo;              // the article thumbnail as loaded
    CajaImagen *PicLogo;           // the article thumbnail drawn, over PicEmpre
    Ventas::ImagenArticulo reglas; // mRutaImagenes, mUltimoArticuloImagen
    int lecturas = 0;              // picture files read

    // Lays the labels and the boxes out and loads the logo (the blank document, the activation).
    void DatosEmpresaPantalla();
    // The thumbnail of the current line's article; info: the box "Info" (chkDatosImg) is ticked.
    void MostrarImagen(const QString &IdArticulo, bool validacionFinal, bool cargandoGrilla, bool info);
    // The company logo back in place of the thumbnail.
    void MostrarEmpresa();
    // Draws the picture into the box, reduced and centred; a picture box without picture stays.
    static void Escalar_Imagen(const ImagenVB &Img1, CajaImagen &destino);

private:
    bool leer(const QString &ruta, ImagenVB &destino);
    QString carpeta() const;

    QWidget *m_formulario;
    std::array<QLabel *, 3> m_etiquetas;
};
