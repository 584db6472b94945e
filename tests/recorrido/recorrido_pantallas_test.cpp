// What the operator sees, at two screen sizes on the offscreen platform: the sales form with a
// document under way (customer, equipment, an article line) on each of its tabs, the totals dialog
// on each of its tabs, and the viewer. In every panel no two visible captions or boxes (grids and
// lists among them) overlap, and every caption fits its control by the font's measures (a label its
// text, a check box or a button its whole caption); a code box shows its whole code; every caption
// of the sales header names a box that is shown; nothing reaches past the edge of its panel.
#include "document/grilla/area_lineas_vista.h"
#include "document/servicios/impresora_comprobante.h"
#include "output/fiscal/estacion_fiscal.h"
#include "output/fiscal/prnfiscal.h"
#include "output/reports/impresora_fiscal.h"
#include "payments/frmcotiz.h"
#include "payments/frmdatostarjeta.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/configuracion.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

namespace {

using namespace recorrido;

const QSize Pantallas[] = {{1280, 800}, {1600, 1000}};

QString nombre(const QWidget *w)
{
    QString texto;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        texto = l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        texto = b->text();
    else if (const auto *e = qobject_cast<const QLineEdit *>(w))
        texto = e->text();
    return QStringLiteral("%1 «%2» %3,%4 %5x%6")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
             texto)
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// A caption or a box the operator reads or types in (a label with no text is no caption), a grid,
// a list, a toolbar or the date range control included.
bool esPieza(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().trimmed().isEmpty();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const QToolBar *>(w) || w->inherits("FhOcx");
}

// A text box laid wholly over a grid is the editor of the grid's cell, there by design.
bool editorSobreGrilla(const QWidget *a, const QWidget *b)
{
    if (qobject_cast<const QAbstractScrollArea *>(a))
        std::swap(a, b);
    return qobject_cast<const QLineEdit *>(a) && qobject_cast<const QAbstractScrollArea *>(b) &&
           b->geometry().contains(a->geometry());
}

// What does not fit: a label's text, a check box's or a button's caption, a line edit's text.
QString noCabe(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        // A description that does not fit shows its start and an ellipsis, the whole text its tip.
        if (l->wordWrap() || Qt::mightBeRichText(l->text()) || l->text().trimmed().isEmpty() ||
            l->property("recortaTexto").toBool())
            return QString();
        const QFontMetrics fm = l->fontMetrics();
        const QRect r = l->contentsRect();
        if (fm.horizontalAdvance(l->text()) > r.width() || fm.height() > r.height() + 2)
            return QStringLiteral("texto cortado");
        return QString();
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().trimmed().isEmpty() || !b->icon().isNull())
            return QString();
        // A push button's size hint holds the style's least width; its caption needs its text (every
        // line of it) and the button's margin and frame.
        int necesita = b->sizeHint().width();
        if (qobject_cast<const QPushButton *>(b))
            necesita = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() +
                       b->style()->pixelMetric(QStyle::PM_ButtonMargin) +
                       2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return necesita > b->width() ? QStringLiteral("caption cortado") : QString();
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        // The boxes of codes and short values show what they hold whole; a longer text shows its
        // start in a box the operator is not typing in.
        if (e->text().trimmed().isEmpty())
            return QString();
        const int margen = 8 + 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const bool cabe = e->fontMetrics().horizontalAdvance(e->text()) + margen <= e->width();
        if (e->text().size() > 10)
            return cabe || e->hasFocus() || e->cursorPosition() == 0 ? QString()
                                                                     : QStringLiteral("muestra el final");
        return cabe ? QString() : QStringLiteral("valor cortado");
    }
    return QString();
}

// The faults of every panel of the window as it shows now.
QStringList revisar(QWidget *ventana, const QString &donde)
{
    QStringList fallas;
    QList<QWidget *> paneles = ventana->findChildren<QWidget *>();
    paneles.prepend(ventana);
    for (QWidget *panel : std::as_const(paneles)) {
        if (!panel->isVisible())
            continue;
        QList<QWidget *> piezas;
        for (QObject *o : panel->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() && w->isVisible() && esPieza(w))
                piezas << w;
        for (qsizetype i = 0; i < piezas.size(); ++i) {
            if (const QString f = noCabe(piezas[i]); !f.isEmpty())
                fallas << donde + QStringLiteral(": ") + f + QStringLiteral(": ") + nombre(piezas[i]);
            // Inside its panel, but for a line or two of a caption's blank border.
            const int borde = qobject_cast<const QLabel *>(piezas[i]) ? 2 : 0;
            if (!panel->rect().adjusted(-borde, -borde, borde, borde).contains(piezas[i]->geometry()))
                fallas << donde + QStringLiteral(": sale de su panel ") + nombre(panel) +
                              QStringLiteral(": ") + nombre(piezas[i]);
            for (qsizetype j = i + 1; j < piezas.size(); ++j) {
                const QRect comun = piezas[i]->geometry().intersected(piezas[j]->geometry());
                if (comun.width() > 1 && comun.height() > 1 && !editorSobreGrilla(piezas[i], piezas[j]))
                    fallas << donde + QStringLiteral(": se tapan ") + nombre(piezas[i]) +
                                  QStringLiteral(" y ") + nombre(piezas[j]);
            }
        }
    }
    return fallas;
}

class RecorridoPantallas : public VentasEnDemo {
protected:
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        fallas.clear();
    }

    void mostrar(QWidget *w, QSize tamano)
    {
        w->resize(tamano);
        w->show();
        esperar(30);
    }

    // Every tab of the tab control shown in turn.
    void revisarPestanas(QWidget *raiz, QTabWidget *pestanas, const QString &donde)
    {
        const int actual = pestanas->currentIndex();
        for (int t = 0; t < pestanas->count(); ++t) {
            if (!pestanas->isTabVisible(t))
                continue;
            pestanas->setCurrentIndex(t);
            esperar(10);
            fallas << revisar(raiz, donde + QStringLiteral(" / ") + pestanas->tabText(t));
        }
        pestanas->setCurrentIndex(actual);
    }

    QStringList fallas;
};

TEST_F(RecorridoPantallas, ElFormularioDeVentasYSusTotales)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005")); // its locality is longer than its box
    escribirCampo("CodigoMant", QStringLiteral("EQ-0001"));
    EXPECT_EQ(campo("CodigoMant")->text().trimmed(), QStringLiteral("EQ-0001"));
    lineaArticulo(1, "1003", 3);
    for (const QSize tamano : Pantallas) {
        const QString donde = QStringLiteral("ventas %1x%2").arg(tamano.width()).arg(tamano.height());
        mostrar(&Vadoza::ventana(*f), tamano);
        // Every caption of the header names a box that is shown.
        for (const QLabel *l :
             Vadoza::encabezado(*f).FrmEnc->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const QVariant i = l->property("IndiceTitulo");
            if (i.isValid() && l->isVisible()) {
                EXPECT_TRUE(Vadoza::encabezado(*f).txtfields.at(std::size_t(i.toInt()))->isVisible())
                    << l->text().toStdString();
            }
        }
        revisarPestanas(&Vadoza::ventana(*f), Vadoza::lineas(*f).SSTab1, donde);
        grabar([&](QWidget *w) {
            auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
            ASSERT_NE(d, nullptr);
            mostrar(d, d->size().boundedTo(tamano));
            revisarPestanas(d, d->SSTab1, QStringLiteral("totales ") + donde);
            // The quick entry's column titles stand each over its box.
            const std::pair<const char *, const QWidget *> columnas[] = {
                {"CODIGO", d->TxtAux1W}, {"DETALLE", d->LblDescAuxW}, {"IMPORTE", d->TxtAux2W}};
            for (const auto &[titulo, caja] : columnas) {
                const QLabel *t = nullptr;
                for (const QLabel *l : d->findChildren<QLabel *>())
                    if (l->text() == QLatin1String(titulo))
                        t = l;
                ASSERT_NE(t, nullptr) << titulo;
                EXPECT_LE(t->geometry().bottom(), caja->geometry().top()) << titulo;
                EXPECT_TRUE(t->geometry().left() >= caja->geometry().left() &&
                            t->geometry().left() < caja->geometry().right())
                    << titulo;
            }
            // The rows of the document's sections are named, as its tabs are in the form.
            for (const QLabel *l : {d->lbldescServiciosW, d->lbldescArticulosW, d->LblOtrosConceptosW})
                EXPECT_FALSE(l->text().trimmed().isEmpty()) << l->objectName().toStdString();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        });
    }
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(u'\n').toStdString();
}

// A card payment and a payment in dollars typed in the totals dialog's quick entry: the card
// swiped into the card data form, the dollars given in the currency and rate form; each form shows
// whole, and the payment rows take what the forms gave.
TEST_F(RecorridoPantallas, LasVentanasDeLosPagos)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    QStringList filas;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        const auto pago = [&](const QString &codigo, const QString &importe) {
            d->TxtAux1W->setFocus();
            d->TxtAux1W->selectAll();
            teclear(d->TxtAux1W, codigo);
            QTest::keyClick(d->TxtAux1W, Qt::Key_Return);
            esperar(20);
            if (!importe.isEmpty() && QApplication::focusWidget() == d->TxtAux2W) {
                d->TxtAux2W->selectAll();
                teclear(d->TxtAux2W, importe);
                QTest::keyClick(d->TxtAux2W, Qt::Key_Return);
                esperar(20);
            }
        };
        operador.espera(QStringLiteral("datos de tarjeta"), ventanaDe("FrmDatosTarjeta"), [&](QWidget *t) {
            auto *frm = dynamic_cast<FrmDatosTarjeta *>(t);
            ASSERT_NE(frm, nullptr);
            esperar(30);
            fallas << revisar(frm, QStringLiteral("datos de tarjeta"));
            EXPECT_EQ(frm->lblTarjeta->text(), QStringLiteral("1.1.04 - TARJETA VISA"));
            QWidget *socio = frm->campo(QStringLiteral("SOCIO"));
            socio->setFocus();
            teclear(socio, QStringLiteral("%B4509123412341234&PEREZ/ANA&2812"));
            QTest::keyClick(socio, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), frm->campo(QStringLiteral("CUPONNRO")));
            for (const char *valor : {"0077", "3", "A123"}) {
                teclear(QApplication::focusWidget(), QString::fromLatin1(valor));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            frm->CmdAceptar->click();
        });
        pago(QStringLiteral("VI"), QStringLiteral("100"));
        operador.espera(QStringLiteral("moneda y cotización"), ventanaDe("FrmCotiz"), [&](QWidget *c) {
            auto *frm = dynamic_cast<FrmCotiz *>(c);
            ASSERT_NE(frm, nullptr);
            esperar(30);
            fallas << revisar(frm, QStringLiteral("moneda y cotización"));
            frm->TxtCotiz->setFocus();
            frm->TxtCotiz->selectAll();
            teclear(frm->TxtCotiz, QStringLiteral("1025,75"));
            QTest::keyClick(frm->TxtCotiz, Qt::Key_Return);
            teclear(frm->TxtCantidad, QStringLiteral("2"));
            QTest::keyClick(frm->TxtCantidad, Qt::Key_Return);
            EXPECT_EQ(frm->TxtImporte->text(), QStringLiteral("2051,50"));
            frm->CmdOK->click();
        });
        pago(QStringLiteral("US"), {});
        const GrillaFlex &g = d->MSFlexGrid2;
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList celdas;
            for (const int c :
                 {ModMediosDePago::ColCpte, ModMediosDePago::ColImporte, ModMediosDePago::ColSocioNro,
                  ModMediosDePago::ColCuponNro, ModMediosDePago::ColObservaciones, ModMediosDePago::ColMoneda,
                  ModMediosDePago::ColCotizacion})
                celdas << g.TextMatrix(r, c).trimmed();
            filas << celdas.join(u'|');
        }
        d->TxtAux1W->setFocus();
        QTest::keyClick(d->TxtAux1W, Qt::Key_Escape);
    });
    EXPECT_TRUE(filas.contains(QStringLiteral("VI|100,00|************1234|0077|PEREZ/ANA||1")))
        << filas.join(u'\n').toStdString();
    EXPECT_TRUE(filas.contains(QStringLiteral("US|2051,50||||2|1025,75"))) << filas.join(u'\n').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(u'\n').toStdString();
}

TEST_F(RecorridoPantallas, ElVisor)
{
    QWidget &visor = abrirVisor();
    for (const QSize tamano : Pantallas) {
        mostrar(&visor, tamano);
        fallas << revisar(&visor, QStringLiteral("visor %1x%2").arg(tamano.width()).arg(tamano.height()));
    }
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(u'\n').toStdString();
}

// The suite's fiscal utility program is this program on its window "utilidadesfiscal": started as
// the operator's workstation starts it (its record of Printers.Fis, a control model on COM1, and the
// printer simulator in the program), it shows its grid and its buttons whole, runs the status of the
// document in course, the clearing of the ticket and the Cierre Z.
TEST_F(RecorridoPantallas, LasUtilidadesFiscales)
{
    QTemporaryDir carpeta;
    puestoFiscal(carpeta.path());
    // A ticket under way on the printer.
    SimuladorFiscal &impresora = Rt_PrnFiscal::SimuladorDeLaEstacion();
    ASSERT_TRUE(
        impresora.atender(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}}).ok());
    ASSERT_TRUE(impresora
                    .atender(QStringLiteral("ITEM"), {QStringLiteral("PAN"), QStringLiteral("1"),
                                                      QStringLiteral("100"), QStringLiteral("21")})
                    .ok());

    const Inicio::Preparacion p = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena());
    ASSERT_TRUE(p.error.isEmpty() && !p.cancelado) << p.error.toStdString();
    const Inicio::Eleccion eleccion = Inicio::elegirVentana(QStringLiteral("utilidadesfiscal"));
    ASSERT_TRUE(eleccion.ventana.has_value());
    ventana = Inicio::abrirVentana(*eleccion.ventana, p.linea);
    auto *u = dynamic_cast<PRNFiscal *>(ventana.get());
    ASSERT_NE(u, nullptr);
    esperar(50);
    EXPECT_TRUE(u->isVisible());
    EXPECT_EQ(u->windowTitle(), QStringLiteral("Utilidades para Controlador Fiscal"));
    EXPECT_EQ(u->Label2[19]->text(), QStringLiteral("Campo 20"));
    fallas << revisar(u, QStringLiteral("utilidades fiscales"));

    // The status of the document in course, as the operator asks for it.
    QTest::mouseClick(u->OptEstado[4], Qt::LeftButton);
    QTest::mouseClick(u->CmdComando, Qt::LeftButton);
    esperar(10);
    EXPECT_EQ(u->Labels[2]->text(), QStringLiteral("B220"));
    EXPECT_EQ(u->Labels[3]->text(), QStringLiteral("TK"));
    EXPECT_EQ(u->Labels[6]->text(), QStringLiteral("000000010000"));
    EXPECT_EQ(u->Labels[20]->text(), QString());
    fallas << revisar(u, QStringLiteral("utilidades fiscales con respuesta"));

    // The ticket cleared, then the Cierre Z.
    QTest::mouseClick(u->CmdCancelaTickets, Qt::LeftButton);
    EXPECT_FALSE(impresora.documentoAbierto());
    operador.espera(QStringLiteral("el cierre Z"), mensajeCon(QStringLiteral("Cierre Z Nº 1 realizado")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { QTest::mouseClick(u->Command2[1], Qt::LeftButton); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u'|').toStdString();
    EXPECT_EQ(impresora.cierresZ(), 1);
    EXPECT_EQ(impresora.estadoFiscal(), QStringLiteral("0600"));

    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(u'\n').toStdString();
    Ini::fijarCarpetaPrograma({});
}

} // namespace
