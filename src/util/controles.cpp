#include "util/controles.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

namespace Controles {

QString TipoDeControl(const QObject *control)
{
    if (!control)
        return {};
    const QVariant propio = control->property("TipoControl");
    if (propio.isValid() && !propio.toString().isEmpty())
        return propio.toString();
    struct Clase {
        bool (*es)(const QObject *);
        const char16_t *tipo;
    };
    // Subclasses before their bases (QTreeView and QTableView before QListView's siblings).
    static const Clase tabla[] = {
        {[](const QObject *o) { return qobject_cast<const QLineEdit *>(o) != nullptr; }, u"TextBox"},
        {[](const QObject *o) { return qobject_cast<const QTextEdit *>(o) != nullptr; }, u"TextBox"},
        {[](const QObject *o) { return qobject_cast<const QPlainTextEdit *>(o) != nullptr; }, u"TextBox"},
        {[](const QObject *o) { return qobject_cast<const QCheckBox *>(o) != nullptr; }, u"CheckBox"},
        {[](const QObject *o) { return qobject_cast<const QRadioButton *>(o) != nullptr; }, u"OptionButton"},
        {[](const QObject *o) { return qobject_cast<const QComboBox *>(o) != nullptr; }, u"ComboBox"},
        {[](const QObject *o) { return qobject_cast<const QTreeView *>(o) != nullptr; }, u"ListView"},
        {[](const QObject *o) { return qobject_cast<const QTableView *>(o) != nullptr; }, u"MSFlexGrid"},
        {[](const QObject *o) { return qobject_cast<const QListView *>(o) != nullptr; }, u"ListBox"},
        {[](const QObject *o) { return qobject_cast<const QPushButton *>(o) != nullptr; }, u"CommandButton"},
        {[](const QObject *o) { return qobject_cast<const QToolButton *>(o) != nullptr; }, u"CommandButton"},
        {[](const QObject *o) { return qobject_cast<const QLabel *>(o) != nullptr; }, u"Label"},
        {[](const QObject *o) { return qobject_cast<const QTabWidget *>(o) != nullptr; }, u"SSTab"},
        {[](const QObject *o) { return qobject_cast<const QGroupBox *>(o) != nullptr; }, u"Frame"},
    };
    for (const Clase &c : tabla)
        if (c.es(control))
            return QString::fromUtf16(c.tipo);
    return QString::fromLatin1(control->metaObject()->className());
}

QList<QWidget *> ControlesDe(QWidget *formulario)
{
    QList<QWidget *> r;
    if (!formulario)
        return r;
    const QList<QWidget *> todos = formulario->findChildren<QWidget *>();
    for (QWidget *w : todos) {
        const QString nombre = w->objectName();
        if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_")))
            continue;
        r << w;
    }
    return r;
}

void FijaLargoMaximo(QLineEdit *caja, int largo)
{
    const int l = largo > 0 ? largo : 32767;
    if (caja && caja->maxLength() != l)
        caja->setMaxLength(l);
}

void AnchoParaTexto(QLineEdit *caja, const QString &muestra, bool fijo)
{
    if (!caja)
        return;
    const QFontMetrics fm = caja->fontMetrics();
    const QMargins m = caja->textMargins();
    // The box's own inner margin (2 pixels a side), its frame, and a letter of room for the caret.
    const int ancho = fm.horizontalAdvance(muestra) + fm.averageCharWidth() + m.left() + m.right() + 8 +
                      2 * caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja);
    if (fijo)
        caja->setFixedWidth(ancho);
    else
        caja->setMinimumWidth(ancho);
}

QString NombreDe(const QObject *control)
{
    return control ? control->objectName() : QString();
}

QString DataFieldDe(const QObject *control)
{
    return control ? control->property("DataField").toString() : QString();
}

Posicion PosicionDe(const QWidget *formulario)
{
    Posicion p;
    if (!formulario)
        return p;
    p.Left = aTwips(formulario->x());
    p.Top = aTwips(formulario->y());
    p.Width = aTwips(formulario->width());
    p.Height = aTwips(formulario->height());
    return p;
}

void FijaPosicion(QWidget *formulario, const Posicion &p)
{
    if (!formulario)
        return;
    formulario->move(aPixeles(p.Left), aPixeles(p.Top));
    formulario->resize(aPixeles(p.Width), aPixeles(p.Height));
}

Pantalla PantallaDe(const QWidget *formulario)
{
    const QScreen *s =
        formulario && formulario->screen() ? formulario->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return {aTwips(s->geometry().width()), aTwips(s->geometry().height())};
}

int BordeDe(const QWidget *formulario)
{
    if (!formulario)
        return 2;
    bool ok = false;
    const int propio = formulario->property("BorderStyle").toInt(&ok);
    if (ok)
        return propio;
    const bool fijo = formulario->minimumSize() == formulario->maximumSize();
    if (!fijo)
        return 2;
    const Qt::WindowType tipo = formulario->windowType();
    if (tipo == Qt::Tool)
        return 4;
    if (tipo == Qt::Dialog)
        return 3;
    return 1;
}

QString TextoDe(const QWidget *control)
{
    if (const auto *l = qobject_cast<const QLineEdit *>(control))
        return l->text();
    if (const auto *t = qobject_cast<const QTextEdit *>(control))
        return t->toPlainText();
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(control))
        return p->toPlainText();
    return {};
}

void FijaTexto(QWidget *control, const QString &texto)
{
    if (auto *l = qobject_cast<QLineEdit *>(control))
        l->setText(texto);
    else if (auto *t = qobject_cast<QTextEdit *>(control))
        t->setPlainText(texto);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(control))
        p->setPlainText(texto);
}

int ValorCheck(const QWidget *control)
{
    const auto *c = qobject_cast<const QCheckBox *>(control);
    if (!c)
        return 0;
    switch (c->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void FijaValorCheck(QWidget *control, int valor)
{
    auto *c = qobject_cast<QCheckBox *>(control);
    if (!c)
        return;
    if (valor == 2)
        c->setTristate(true);
    c->setCheckState(valor == 1 ? Qt::Checked : valor == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool ValorOpcion(const QWidget *control)
{
    const auto *r = qobject_cast<const QRadioButton *>(control);
    return r && r->isChecked();
}

void FijaValorOpcion(QWidget *control, bool valor)
{
    if (auto *r = qobject_cast<QRadioButton *>(control))
        r->setChecked(valor);
}

int ListIndex(const QWidget *control)
{
    const auto *c = qobject_cast<const QComboBox *>(control);
    return c ? c->currentIndex() : -1;
}

void FijaListIndex(QWidget *control, int indice)
{
    if (auto *c = qobject_cast<QComboBox *>(control))
        c->setCurrentIndex(indice);
}

} // namespace Controles

namespace ModGlobal {

void LimpiaFilaGrilla(QAbstractItemModel *grilla, int fila, int primeraColumna)
{
    if (!grilla)
        return;
    for (int c = qMax(0, primeraColumna); c < grilla->columnCount(); ++c)
        grilla->setData(grilla->index(fila, c), QString());
}

bool GrillasTienenDatos(std::initializer_list<const QAbstractItemModel *> grillas)
{
    for (const QAbstractItemModel *g : grillas) {
        if (!g || g->columnCount() == 0)
            continue;
        for (int f = 1; f < g->rowCount(); ++f)
            if (!g->index(f, 0).data().toString().trimmed().isEmpty())
                return true;
    }
    return false;
}

void SeleccionaEnCombo(QComboBox *combo, const QString &valor, bool textoEntero, int n)
{
    if (!combo)
        return;
    const QString buscado = valor.trimmed();
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        const QString comparado = textoEntero ? item.trimmed() : item.right(qMax(0, n)).trimmed();
        if (comparado.compare(buscado, Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace ModGlobal
