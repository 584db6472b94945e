#pragma once
// The three side windows of a sales line's article: the spread of a quantity over the size and
// colour variants ("Detalle de producto sexo/talle/color", modal), the last ten prices of the
// article for the document's account ("Consulta ultimos Precios de VENTA", modal) and the articles
// sold together with it ("Articulos Relacionados por Venta", modeless). Each is built over its
// widget-free reader of side/; each loads at its first show (or at Form_Load), so the members its
// opener sets before showing it are seen.
//
//   FrmSexoTalleColor f(ventas);
//   f.v.pArticulo = codigo; f.v.pCantOriginal = 5; f.v.DepositoBuscado = deposito;
//   Dialogos::MostrarModal(&f);                       // then f.v.pAceptar, f.v.MSFlexGrid1
//
//   auto *u = new FrmMuestraUltimosPrecios(ventas);   // properties pIdArticulo, pCuenta, pTC,
//   u->setProperty("pTC", QStringLiteral("FC"));      // then pAceptar and pImporte read back
//
//   auto *r = new FrmArtRelacionadosVenta(ventas);    // property jArt, shown without waiting

#include "articles/side/relacionados_venta.h"
#include "articles/side/ultimos_precios.h"
#include "articles/side/variantes_articulo.h"

#include <QDialog>
#include <QWidget>

class GrillaFlexVista;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class FrmSexoTalleColor : public QDialog {
public:
    explicit FrmSexoTalleColor(QWidget *parent = nullptr);

    Articulos::VariantesArticulo v; // the members, the grid and the editor's rules

    GrillaFlexVista *MSFlexGrid1 = nullptr;
    QLineEdit *txtEdit = nullptr;
    QLabel *lbldetalle = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;

    // The list built and the first variant's quantity made current (once).
    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void showEvent(QShowEvent *ev) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // Escape outside the editor does nothing: the window has no Escape command.
    void reject() override {}

private:
    void tomarEditor();   // the editor widget's text into the editor's rules while it is open
    void mostrarEditor(); // the editor widget laid out as the rules say
    bool m_cargado = false;
};

class FrmMuestraUltimosPrecios : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString pIdArticulo MEMBER pIdArticulo)
    Q_PROPERTY(QString pCuenta MEMBER pCuenta)
    Q_PROPERTY(QString pTC MEMBER pTC)
    Q_PROPERTY(double pImporte MEMBER pImporte)
    Q_PROPERTY(bool pAceptar MEMBER pAceptar)
public:
    explicit FrmMuestraUltimosPrecios(QWidget *parent = nullptr);

    QString pIdArticulo;
    QString pCuenta;
    QString pTC;
    double pImporte = 0;
    bool pAceptar = false;

    Articulos::UltimosPrecios datos;
    QLabel *lblDescArticulo = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QPushButton *CmdAceptar = nullptr;

    void Form_Load();
    void CmdAceptar_Click();

protected:
    void showEvent(QShowEvent *ev) override;
    // Escape or the close box: nothing taken.
    void reject() override;

private:
    bool m_cargado = false;
};

class FrmArtRelacionadosVenta : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString jArt MEMBER jArt)
public:
    explicit FrmArtRelacionadosVenta(QWidget *parent = nullptr);

    QString jArt;
    Articulos::RelacionadosVenta datos;
    QLabel *LblArt = nullptr;
    GrillaFlexVista *MSFlexGrid1 = nullptr;
    QPushButton *CmdSalir = nullptr;

    // The list of jArt, once: a later jArt changes nothing while the window stays open.
    void Form_Load();

protected:
    void showEvent(QShowEvent *ev) override;

private:
    bool m_cargado = false;
};
