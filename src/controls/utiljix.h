#pragma once
// UtilJix: the command bar that document forms host as UtilJix1. The items, keys, settings and
// layout are BarraUtilJix's; this widget paints the layout pass with QPainter, turns the mouse into
// choices and hover marks, and raises the bar's events as signals:
//   click(BTag)                the chosen item's caption (mouse) or key (KeyAnalisis)
//   CheckClick(Checked, BTag)  a checkable item toggled by the mouse, before click
//   propiedadCambiada(nombre)  a property was written (the form must be saved)
// Hosts forward their key-down codes with KeyAnalisis (codigoDeTecla converts a Qt key).

#include "controls/barrautiljix.h"

#include <QWidget>

class UtilJix : public QWidget, public BarraUtilJix {
    Q_OBJECT
public:
    explicit UtilJix(QWidget *parent = nullptr);

    // The code a form's key-down gives for a Qt key (Esc 27, F1 to F12 112 to 123, letters and
    // digits their character); 0 for other keys.
    static std::int16_t codigoDeTecla(int teclaQt);

    // The layout as painted now (pixels are twips / 15).
    Disposicion disposicionActual() const;
    // The item under a point of the widget (its box, caption or badge); -1 when none.
    int itemEn(QPoint punto) const;

    QSize sizeHint() const override;

    // Lets the form styles of the shared utilities set the theme and colour style of the bars they
    // find on a form (they cannot see this class). Part of ControlsUi::instalar.
    static void instalarTemaDeFormularios();

signals:
    void click(QString &BTag);
    void CheckClick(bool Checked, const QString &BTag);
    void propiedadCambiada(const QString &nombre);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

    void alClick(QString &BTag) override { emit click(BTag); }
    void alCheckClick(bool Checked, const QString &BTag) override { emit CheckClick(Checked, BTag); }
    void alCambiarPropiedad(const QString &nombre) override { emit propiedadCambiada(nombre); }
    void alDisponer() override { update(); }
    void alRefrescarItem(int) override { update(); }

private:
    MedirTexto medidor() const;
};
