#include "recorrido/revision_pantalla.h"

#include "controls/utiljix.h"
#include "recorrido/operador.h"
#include "util/modelo_listview.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>
#include <utility>

namespace recorrido {

namespace {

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

// An amount or quantity written with a point before its decimals ("2.00"), where the program writes
// them with the comma ("2,00").
bool decimalesConPunto(const QString &texto)
{
    static const QRegularExpression punto(QStringLiteral("^-?\\d+\\.\\d{1,2}$"));
    return punto.match(texto.trimmed()).hasMatch();
}

// A text that ends in an ellipsis («…» or «...») standing for a longer one that starts as it does
// (`entero`, the tip that holds the whole text).
bool recortadoPorElPrograma(const QString &texto, const QString &entero)
{
    QString inicio = texto.trimmed();
    if (inicio.endsWith(u'…'))
        inicio.chop(1);
    else if (inicio.endsWith(QLatin1String("...")))
        inicio.chop(3);
    else
        return false;
    inicio = inicio.trimmed();
    const QString todo = entero.trimmed();
    return !inicio.isEmpty() && todo.size() > inicio.size() && todo.startsWith(inicio) &&
           todo != texto.trimmed();
}

// What does not fit: a label's text, a check box's or a button's caption, a line edit's text.
QString noCabe(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().trimmed().isEmpty())
            return QString();
        const QFontMetrics fm = l->fontMetrics();
        // A text the program shortened itself to its start and an ellipsis: a label that draws its
        // text so when it is wider than the label, or one that holds the start of its tip and an
        // ellipsis. The operator reads the start only; but for a label already written in its
        // smallest letter (7 points) that keeps the whole text as its tip: one that stands where it
        // must whatever it shows has nothing more to give.
        if (l->property("recortaTexto").toBool())
            return fm.elidedText(l->text(), Qt::ElideRight, l->contentsRect().width()) != l->text() &&
                           !(l->font().pointSizeF() <= 7 && l->toolTip() == l->text())
                       ? QStringLiteral("texto recortado")
                       : QString();
        if (recortadoPorElPrograma(l->text(), l->toolTip()))
            return QStringLiteral("texto recortado");
        if (Qt::mightBeRichText(l->text()))
            return QString();
        // A paragraph wraps at the label's width: all its lines show, and no word is wider than it.
        if (l->wordWrap()) {
            const QRect r = l->contentsRect();
            const QRect parrafo = fm.boundingRect(QRect(0, 0, r.width(), 100000),
                                                  int(l->alignment()) | Qt::TextWordWrap, l->text());
            return parrafo.width() > r.width() || parrafo.height() > r.height() + 2
                       ? QStringLiteral("texto cortado")
                       : QString();
        }
        // A caption of several lines needs its widest line and the height of all of them.
        // A label that names a box shows its mnemonic underlined, without its «&».
        const int marca = l->buddy() ? int(Qt::TextShowMnemonic) : 0;
        const QSize texto = l->text().contains(u'\n') || marca
                                ? fm.size(marca, l->text())
                                : QSize(fm.horizontalAdvance(l->text()), fm.height());
        const QRect r = l->contentsRect();
        if (texto.width() > r.width() || texto.height() > r.height() + 2)
            return QStringLiteral("texto cortado");
        return decimalesConPunto(l->text()) ? QStringLiteral("decimales con punto") : QString();
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().trimmed().isEmpty() || !b->icon().isNull())
            return QString();
        // A push button's size hint holds the style's least width, wider than its caption needs;
        // its caption (every line of it) is drawn in the room the style leaves inside the frame.
        if (const auto *p = qobject_cast<const QPushButton *>(b)) {
            QStyleOptionButton opcion;
            opcion.initFrom(p);
            opcion.text = p->text();
            if (p->autoDefault())
                opcion.features |= QStyleOptionButton::AutoDefaultButton;
            if (p->isDefault())
                opcion.features |= QStyleOptionButton::DefaultButton;
            if (p->isFlat())
                opcion.features |= QStyleOptionButton::Flat;
            if (p->menu())
                opcion.features |= QStyleOptionButton::HasMenu;
            const QRect sitio = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, p);
            const QSize texto = p->fontMetrics().size(Qt::TextShowMnemonic, p->text());
            return texto.width() > sitio.width() ? QStringLiteral("caption cortado") : QString();
        }
        return b->sizeHint().width() > b->width() ? QStringLiteral("caption cortado") : QString();
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        // The boxes of codes and short values show what they hold whole; a longer text shows its
        // start in a box the operator is not typing in.
        if (e->text().trimmed().isEmpty())
            return QString();
        if (decimalesConPunto(e->text()))
            return QStringLiteral("decimales con punto");
        const int margen = 8 + 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const bool cabe = e->fontMetrics().horizontalAdvance(e->text()) + margen <= e->width();
        if (e->text().size() > 10)
            return cabe || e->hasFocus() || e->cursorPosition() == 0 ? QString()
                                                                     : QStringLiteral("muestra el final");
        return cabe ? QString() : QStringLiteral("valor cortado");
    }
    return QString();
}

// A column title wider than its column, and in a visible cell a date wider than its cell, a short
// value (a word, a code, a number) the cell cuts, or a number with the point as its decimal separator.
QStringList columnasCortadas(const QAbstractItemView *vista)
{
    QStringList fallas;
    const auto *tabla = qobject_cast<const QTableView *>(vista);
    const auto *arbol = qobject_cast<const QTreeView *>(vista);
    const QHeaderView *cabecera = tabla ? tabla->horizontalHeader() : arbol ? arbol->header() : nullptr;
    const QAbstractItemModel *modelo = vista->model();
    if (!cabecera || !modelo || !cabecera->isVisible())
        return fallas;
    const int margen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin);
    static const QRegularExpression fecha(
        QStringLiteral("^\\d{2}[/.]\\d{2}[/.]\\d{4}( \\d{1,2}:\\d{2}(:\\d{2})?)?$"));
    // An amount, with the mark of a price that includes VAT.
    static const QRegularExpression importe(QStringLiteral("^-?[\\d.]*\\d(,\\d+)?( c/iva)?$"));
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (cabecera->isSectionHidden(c) || cabecera->sectionSize(c) <= 4)
            continue;
        const QString titulo = modelo->headerData(c, Qt::Horizontal).toString().trimmed();
        if (!titulo.isEmpty() &&
            cabecera->fontMetrics().horizontalAdvance(titulo) + margen > cabecera->sectionSize(c))
            fallas << QStringLiteral("título de columna cortado «%1» en %2 px")
                          .arg(titulo)
                          .arg(cabecera->sectionSize(c));
        for (int f = 0; f < std::min(modelo->rowCount(), 50); ++f) {
            const QModelIndex i = modelo->index(f, c);
            const QString texto = i.data().toString().trimmed();
            // The cell draws its text as the model holds it: the blanks before it take room too.
            QString dibujado = i.data().toString();
            while (!dibujado.isEmpty() && dibujado.back().isSpace())
                dibujado.chop(1);
            const QRect celda = vista->visualRect(i);
            if (texto.isEmpty() || celda.isEmpty())
                continue;
            if (decimalesConPunto(texto)) {
                fallas << QStringLiteral("decimales con punto «%1» en la columna «%2»").arg(texto, titulo);
                break;
            }
            // A description may show its start; a date, a code, a word or a number is read whole.
            const bool corto = fecha.match(texto).hasMatch() || importe.match(texto).hasMatch() ||
                               !texto.contains(u' ') || texto.size() <= 12;
            // Measured in the weight the cell is drawn in: a bold row takes more room.
            QFont letra =
                i.data(Qt::FontRole).isValid() ? i.data(Qt::FontRole).value<QFont>() : vista->font();
            if (dynamic_cast<const ModeloListView *>(modelo) && i.data(ModeloListView::RolNegrita).toBool())
                letra.setBold(true);
            if (corto && QFontMetrics(letra).horizontalAdvance(dibujado) + margen > celda.width()) {
                fallas << QStringLiteral("valor cortado «%1» en la columna «%2»").arg(texto, titulo);
                break;
            }
        }
    }
    return fallas;
}

// A container holding controls of its own that shows.
bool esPanel(const QWidget *w)
{
    for (QObject *o : w->children())
        if (auto *h = qobject_cast<QWidget *>(o); h && !h->isWindow() && h->isVisible())
            return true;
    return false;
}

// What lies over the control from another branch of the window: at the control's own level a panel
// stacked above it, at each level above a control or a panel stacked above the branch that holds it.
// The parts of the control covered are in the window's coordinates.
QStringList tapadoDesdeOtroPanel(const QWidget *pieza, const QWidget *ventana)
{
    QStringList fallas;
    const QRect propio(pieza->mapTo(ventana, QPoint()), pieza->size());
    const QWidget *rama = pieza;
    while (rama != ventana && rama->parentWidget() && !rama->isWindow()) {
        const QWidget *padre = rama->parentWidget();
        const QObjectList hermanos = padre->children();
        for (qsizetype i = hermanos.indexOf(rama) + 1; i < hermanos.size(); ++i) {
            auto *s = qobject_cast<QWidget *>(hermanos[i]);
            if (!s || s->isWindow() || !s->isVisible())
                continue;
            const bool cuenta = rama == pieza ? esPanel(s) && !esPieza(s) : esPieza(s) || esPanel(s);
            if (!cuenta || editorSobreGrilla(pieza, s))
                continue;
            const QRect encima(s->mapTo(ventana, QPoint()), s->size());
            const QRect comun = propio.intersected(encima);
            if (comun.width() > 1 && comun.height() > 1)
                fallas << QStringLiteral("tapa a %1 (de otro panel): ").arg(nombre(pieza)) + nombre(s);
        }
        rama = padre;
    }
    return fallas;
}

} // namespace

void mostrarEnPantalla(QWidget *ventana, QSize pantalla)
{
    // A first window fills the screen; any other keeps its size where the screen holds it. Sizing a
    // maximised window leaves it in the normal state: it is remembered as one that fills every screen.
    const bool llena = ventana->isMaximized() || ventana->property("llenaPantalla").toBool();
    ventana->setProperty("llenaPantalla", llena);
    ventana->resize(llena ? pantalla : ventana->size().boundedTo(pantalla));
    ventana->setProperty("pantallaRevisada", pantalla);
    ventana->show();
    esperar(30);
}

QStringList revisarPestanas(QWidget *ventana, QTabWidget *pestanas, const QString &donde)
{
    QStringList fallas;
    const int actual = pestanas->currentIndex();
    for (int t = 0; t < pestanas->count(); ++t) {
        if (!pestanas->isTabVisible(t))
            continue;
        pestanas->setCurrentIndex(t);
        esperar(10);
        fallas << revisarPantalla(ventana, donde + QStringLiteral(" / ") + pestanas->tabText(t));
    }
    pestanas->setCurrentIndex(actual);
    return fallas;
}

QStringList revisarPantalla(QWidget *ventana, const QString &donde)
{
    QStringList fallas;
    // A window that needs more than its screen hides what lies past the screen's edge.
    if (const QSize pantalla = ventana->property("pantallaRevisada").toSize();
        pantalla.isValid() && !QRect(QPoint(), pantalla).contains(QRect(QPoint(), ventana->size())))
        fallas << donde + QStringLiteral(": la ventana no cabe en la pantalla: ") + nombre(ventana);
    // A command bar's captions that it fitted to their item with an ellipsis.
    for (const UtilJix *barra : ventana->findChildren<UtilJix *>())
        if (barra->isVisible())
            for (const ItemDispuesto &item : barra->disposicionActual().items)
                if (item.tituloVisible && item.textoTitulo.endsWith(QLatin1String("...")))
                    fallas
                        << donde +
                               QStringLiteral(": título recortado «%1» en la barra: ").arg(item.textoTitulo) +
                               nombre(barra);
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
            if (const auto *vista = qobject_cast<const QAbstractItemView *>(piezas[i]))
                for (const QString &f : columnasCortadas(vista))
                    fallas << donde + QStringLiteral(": ") + f + QStringLiteral(": ") + nombre(piezas[i]);
            for (const QString &f : tapadoDesdeOtroPanel(piezas[i], ventana))
                fallas << donde + QStringLiteral(": ") + f;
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

} // namespace recorrido
