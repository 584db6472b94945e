/*
 * Runs a search box that ends by storing a code in Codigo and emitting CodigoElegido, for the form
 * that opened it to read. BusquedaDisponible prepares it for a table: it records the tag, applies
 * the table's rule and shows either the list or, for the tag FECHA, the calendar. Typing passes
 * through alCambiarTexto to Busqueda, which only notes a search as due; completarBusqueda later
 * runs it and fills the list, from the timer or from a method that needs the list first. Enter, a
 * click, Esc and the quick add all finish in ObtieneCodigo. The visibility of the calendar and of
 * the quick-add button doubles as state that other methods read.
 */
#include "controls/busquedacodigo.h"

#include "controls/busqueda_alta.h"
#include "controls/busqueda_fechas.h"
#include "controls/busqueda_reglas.h"
#include "platform/reloj.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "util/controles.h"
#include "util/soporte.h"

#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace {

using Controles::TwipsPorPixel;
// Each list item carries its code and description apart from the text it shows, so both can be
// read back whatever the description contains.
constexpr int RolCodigo = Qt::UserRole;
constexpr int RolDescripcion = Qt::UserRole + 1;

// The list's rows tall enough for the accents over capitals (OROÑO, ÁLVAREZ): the style makes a row
// as tall as the font's line, which cuts the mark above the letter, most visibly on the highlighted
// row.
class FilaConAcentos : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opcion, indice);
        const QFontMetrics fm(opcion.font);
        // Glyph tops are negative above the baseline, so this is how far the accents rise over the
        // font's ascent. With a top of -14 and an ascent of 12 it gives 2, and the row becomes at
        // least the font's height plus 6. The excess is doubled to leave the same room above and
        // below.
        const int sobresale = std::max(0, -fm.boundingRect(QStringLiteral("ÑÁÉÍÓÚ")).top() - fm.ascent());
        s.setHeight(std::max(s.height(), fm.height() + 2 * (sobresale + 1)));
        return s;
    }
};

int px(int twips)
{
    return Controles::aPixeles(twips);
}

QToolButton *imagen(QWidget *padre, const char *nombre, QStyle::StandardPixmap icono, const QString &ayuda)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(padre->style()->standardIcon(icono));
    b->setAutoRaise(true);
    b->setToolTip(ayuda);
    // Without focus of their own, the buttons leave the keyboard in the text box or the list when
    // they are clicked.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(18, 18);
    return b;
}

// A widget with no Tag property yields an empty string here, which counts as not a date.
bool esFecha(const QVariant &tag)
{
    return tag.toString().compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Builds every child widget once and connects them; nothing is searched until BusquedaDisponible
// names a table. The children belong to their Qt parent, so the destructor has nothing to release.
BusquedaCodigo::BusquedaCodigo(QWidget *parent, DB_Dll *db) : QWidget(parent), m_datos(db)
{
    setObjectName(QStringLiteral("BusquedaCodigo"));
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    blanco.setColor(QPalette::Base, Qt::white);
    blanco.setColor(QPalette::Text, Qt::black);
    setPalette(blanco);

    TxtBusqueda = new QLineEdit(this);
    TxtBusqueda->setObjectName(QStringLiteral("TxtBusqueda"));
    TxtBusqueda->setFrame(false);
    TxtBusqueda->setFont(QFont(QStringLiteral("Arial Rounded MT Bold"), 8));
    TxtBusqueda->setMaxLength(50);
    TxtBusqueda->setGeometry(0, 0, 200, 19);
    // Giving the focus to the box gives it to the text field.
    setFocusProxy(TxtBusqueda);
    LstBusqueda = new QListWidget(this);
    LstBusqueda->setObjectName(QStringLiteral("LstBusqueda"));
    LstBusqueda->setItemDelegate(new FilaConAcentos(LstBusqueda));
    IMGOK = imagen(this, "IMGOK", QStyle::SP_DialogApplyButton, QStringLiteral("Aceptar"));
    imgMas =
        imagen(this, "imgMas", QStyle::SP_FileDialogNewFolder, QStringLiteral("Alta de un registro nuevo"));
    ImgX = imagen(this, "ImgX", QStyle::SP_DialogCloseButton, QStringLiteral("Cerrar"));
    // Hidden until BusquedaDisponible finds the quick-add right. EnterEnTexto reads this hidden
    // state to decide whether to offer a new record.
    imgMas->hide();

    Calendar = new QFrame(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setGeometry(0, px(240), px(2775), px(3255));
    Calendar->setAutoFillBackground(true);
    CmbMes = new QComboBox(Calendar);
    CmbMes->setObjectName(QStringLiteral("CmbMes"));
    CmbMes->setEditable(true);
    CmbMes->setGeometry(px(120), px(240), px(1335), 22);
    CmbAnio = new QComboBox(Calendar);
    CmbAnio->setObjectName(QStringLiteral("CmbAño"));
    CmbAnio->setEditable(true);
    CmbAnio->setGeometry(px(1680), px(240), px(975), 22);
    const char *const nombresDias[7] = {"D", "L", "Ma", "Mi", "J", "V", "S"};
    for (int c = 0; c < 7; ++c) {
        auto *l = new QLabel(QString::fromLatin1(nombresDias[c]), Calendar);
        l->setObjectName(QStringLiteral("LblDesc%1").arg(c));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(px(120 + 360 * c), px(720), px(360), px(240));
        LblDesc.push_back(l);
    }
    for (int i = 0; i < Calendario::CantidadDias; ++i) {
        auto *b = new QToolButton(Calendar);
        b->setObjectName(QStringLiteral("OptDia%1").arg(i));
        b->setCheckable(true);
        // In an exclusive group Qt refuses to uncheck the checked button, while ArmarAlmanaque and
        // Seleccionar clear every mark by hand.
        b->setAutoExclusive(false);
        b->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        // Seven days to a row: button 9 falls in column 2 of row 1, at left 120 + 720 = 840 and
        // top 960 + 360 = 1320 twips.
        b->setGeometry(px(120 + 360 * (i % 7)), px(960 + 360 * (i / 7)), px(360), px(360));
        // A dot marks a button that holds no day; Seleccionar looks for this caption.
        b->setText(QStringLiteral("."));
        b->setEnabled(false);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, i] { ClickDia(i); });
        OptDia.push_back(b);
    }
    Calendar->hide();

    for (QWidget *w : std::initializer_list<QWidget *>{TxtBusqueda, LstBusqueda, CmbMes, CmbAnio})
        w->installEventFilter(this);
    LstBusqueda->viewport()->installEventFilter(this);

    connect(TxtBusqueda, &QLineEdit::textChanged, this, [this] { alCambiarTexto(); });
    // Clicking the line that is already current changes no row, so itemClicked is connected as
    // well to bring its description back. When both signals arrive, the second finds the text
    // already in place and does nothing.
    connect(LstBusqueda, &QListWidget::currentRowChanged, this, [this] { alElegirLinea(); });
    connect(LstBusqueda, &QListWidget::itemClicked, this, [this] { alElegirLinea(); });
    connect(LstBusqueda, &QListWidget::itemDoubleClicked, this, [this] { ObtieneCodigo(false); });
    connect(IMGOK, &QToolButton::clicked, this, [this] {
        // A search still due would replace the list, so it runs before the current line is read. A
        // freshly filled list normally has no current line, and the button then acts as Enter in
        // the text.
        completarBusqueda();
        const auto *item = LstBusqueda->currentItem();
        if (item && !item->text().trimmed().isEmpty())
            ObtieneCodigo(false);
        else
            EnterEnTexto();
    });
    connect(ImgX, &QToolButton::clicked, this, [this] { cerrarSinElegir(); });
    connect(imgMas, &QToolButton::clicked, this, [this] { AltaDirecta(); });
    connect(CmbMes, &QComboBox::activated, this, [this] { alCambiarMesAnio(); });
    connect(CmbAnio, &QComboBox::activated, this, [this] { alCambiarMesAnio(); });

    m_relojBusqueda = new QTimer(this);
    m_relojBusqueda->setSingleShot(true);
    // A zero interval fires once the event loop has handled the events already waiting, which lets
    // a burst of keys end in one search.
    m_relojBusqueda->setInterval(0);
    connect(m_relojBusqueda, &QTimer::timeout, this, [this] {
        // A box closed meanwhile has nothing to show.
        if (isHidden()) {
            m_busquedaPendiente = false;
            m_textoPendiente.clear();
            return;
        }
        completarBusqueda();
    });

    resize(px(3930), px(3780));
}

BusquedaCodigo::~BusquedaCodigo() = default;

// ---- Table, connection, rights -------------------------------------------------------------------

bool BusquedaCodigo::AltaDisponible()
{
    return m_datos.AltaDisponible();
}

void BusquedaCodigo::AbrirConexion()
{
    m_datos.AbrirConexion();
}

// Returns false when the box does not serve the table. TB goes by reference to the rules, which
// may rename it for the caller.
bool BusquedaCodigo::BusquedaDisponible(QString &TB)
{
    // Stored first and with the name as the caller gave it: the layout, the key filter and the
    // date check all read this tag, not the renamed table.
    TxtBusqueda->setProperty("Tag", TB);
    if (DeshabilitarBCTodos)
        return false;
    // A visible calendar means date mode, so one left from an earlier date field has to go before
    // the new table is set up.
    Calendar->hide();
    const bool admitida = m_datos.BusquedaDisponible(TB);
    if (!admitida)
        return false;
    bool alta = false;
    // Failing to read the right counts as not having it: the search still opens, only without the
    // quick-add button.
    try {
        alta = AltaDisponible();
    } catch (const ErrorVB &) {
        alta = false;
    }
    imgMas->setVisible(alta);
    if (m_datos.regla.modoFecha)
        CargarCalendario();
    else
        Controles::FijaLargoMaximo(TxtBusqueda, 50);
    disposicion();
    // Setting the text fires textChanged, so a text waiting in Buscar starts its own search, or
    // moves the calendar in date mode.
    if (!Tabla().isEmpty() && !Buscar.isEmpty())
        TxtBusqueda->setText(Buscar.trimmed());
    return true;
}

// ValorAux is only emptied; the result comes from Campo alone.
QString BusquedaCodigo::sp_Cfg(const QString &Campo, QString &ValorAux)
{
    ValorAux.clear();
    return BusquedaCodigoDatos::sp_Cfg(Campo);
}

QString BusquedaCodigo::FmtLeerCodigo(const QString &Codigo, int Largo)
{
    return BusquedaReglas::FmtLeerCodigo(Codigo, Largo);
}

// Returns 0 without a dialog when there is no error, otherwise the button pressed. With Source
// "Stock" and Rutina "Leer" the title reads "Stock - Leer Aviso al operador!!! ".
std::int16_t BusquedaCodigo::TratamientoErrores(const ErrorVB &CodErr, std::optional<int> Botones,
                                                const std::optional<QString> &Rutina)
{
    if (CodErr.Number == 0)
        return 0;
    const QString titulo = CodErr.Source + (Rutina ? QStringLiteral(" - ") + *Rutina : QString()) +
                           QStringLiteral(" Aviso al operador!!! ");
    return std::int16_t(Dialogos::MsgBox(QStringLiteral("Ha ocurrido el Siguiente Error (%1) %2")
                                             .arg(CodErr.Number)
                                             .arg(CodErr.Description.trimmed()),
                                         Botones.value_or(vbAbortRetryIgnore + vbCritical), titulo));
}

// ---- Search --------------------------------------------------------------------------------------

void BusquedaCodigo::alCambiarTexto()
{
    // Runs on every change of the text, those made by code included. That is why methods that set
    // the text must allow for a new search or suppress it.
    Buscar = TxtBusqueda->text();
    CodigoNoConfirmado = Buscar;
    Busqueda();
}

// In date mode the calendar follows the text at once; otherwise the search is only marked as due.
// Buscar keeps its text in date mode but is emptied once handed to a pending search.
void BusquedaCodigo::Busqueda()
{
    if (enModoFecha()) {
        const QString texto = TxtBusqueda->text().trimmed();
        if (!texto.isEmpty())
            TextoIngresado = Buscar = texto;
        else
            TextoIngresado = Buscar;
        CargarCalendario();
        TxtBusqueda->setFocus();
        return;
    }
    // Set by alElegirLinea and good for one change. Showing the chosen line's description must not
    // search for it, and leaving here also keeps TextoIngresado as what the operator typed.
    if (m_omitirBusqueda) {
        m_omitirBusqueda = false;
        return;
    }
    TextoIngresado = TxtBusqueda->text();
    // The statement runs once the keys already typed have been taken: a text the operator has
    // typed past is never searched. Whatever reads the list first completes the search due.
    m_textoPendiente = Buscar;
    m_busquedaPendiente = true;
    // Starting a timer that is already running restarts it, so only the latest text is searched.
    m_relojBusqueda->start();
    Buscar.clear();
}

// Does nothing when no search is due, so callers may invoke it freely before reading the list.
void BusquedaCodigo::completarBusqueda()
{
    if (!m_busquedaPendiente)
        return;
    // The search is taken off the books before the query runs, so neither a nested call nor a
    // query that fails can make the same text run again.
    m_busquedaPendiente = false;
    m_relojBusqueda->stop();
    const QString buscar = m_textoPendiente;
    m_textoPendiente.clear();
    // Cleared before the text is checked, so an emptied text box leaves an empty list rather than
    // the previous matches.
    LstBusqueda->clear();
    if (Tabla().compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0)
        return;
    if (!buscar.isEmpty() && !Tabla().isEmpty()) {
        const auto filas = m_datos.Busqueda(buscar);
        if (!filas.isEmpty())
            LstBusqueda->show();
        // With the list's signals blocked, filling it cannot reach alElegirLinea and overwrite the
        // text being typed.
        const QSignalBlocker bloqueo(LstBusqueda);
        for (const auto &f : filas) {
            auto *item =
                new QListWidgetItem(BusquedaReglas::LineaLista(f.descripcion, f.codigo), LstBusqueda);
            item->setData(RolCodigo, f.codigo);
            item->setData(RolDescripcion, f.descripcion);
        }
    }
}

bool BusquedaCodigo::busquedaPendiente() const
{
    return m_busquedaPendiente;
}

// Copies the current line's description to the text box without closing the box; the code stays in
// the item until ObtieneCodigo takes it.
void BusquedaCodigo::alElegirLinea()
{
    const auto *item = LstBusqueda->currentItem();
    if (!item)
        return;
    const QString descripcion = item->data(RolDescripcion).toString().trimmed();
    // Setting an equal text emits no textChanged, and m_omitirBusqueda would then stay set and
    // swallow the next search typed.
    if (TxtBusqueda->text() == descripcion)
        return;
    m_omitirBusqueda = true;
    TxtBusqueda->setText(descripcion);
}

// Takes the code from the text box when DesdeTxt is true, from the date text in date mode, and
// from the current line otherwise. Codigo is assigned before the signal, so a directly connected
// slot already reads the new value. With no current line Codigo is empty and the signal still goes
// out.
void BusquedaCodigo::ObtieneCodigo(bool DesdeTxt)
{
    if (!DesdeTxt)
        completarBusqueda();
    if (DesdeTxt) {
        Codigo = TxtBusqueda->text().trimmed();
    } else if (enModoFecha()) {
        // The text must be read before the calendar is hidden, since hiding it ends date mode.
        Codigo = TxtBusqueda->text().trimmed();
        Calendar->hide();
    } else {
        // The code is kept whole beside the line, never cut back out of the shown text.
        const auto *item = LstBusqueda->currentItem();
        Codigo = item ? item->data(RolCodigo).toString().trimmed() : QString();
    }
    emit CodigoElegido();
}

// Emptying the text first makes Codigo empty. The flag m_cerradaSinElegir is true only while
// CodigoElegido is being emitted, so a directly connected slot can tell this closing from a
// choice; the rollback restores it even if a slot throws.
void BusquedaCodigo::cerrarSinElegir()
{
    TxtBusqueda->clear();
    const QScopedValueRollback<bool> sinElegir(m_cerradaSinElegir, true);
    ObtieneCodigo(true);
}

// The current line if the text box still shows its description, otherwise null, as after the
// operator has typed over it. The item belongs to the list and lasts only until the list is
// cleared.
const QListWidgetItem *BusquedaCodigo::lineaMostrada() const
{
    const QString texto = TxtBusqueda->text().trimmed();
    const QListWidgetItem *item = LstBusqueda->currentItem();
    if (!item || enModoFecha() || texto.isEmpty() || texto != item->data(RolDescripcion).toString().trimmed())
        return nullptr;
    return item;
}

// Gives the code the text stands for without closing the box or emitting anything. If the current
// line is "TORNILLO" with code "0012" and the text shows "TORNILLO", the answer is "0012"; a typed
// "15" comes back as "15".
QString BusquedaCodigo::CodigoDelTexto()
{
    // A search still due gives a list with no line highlighted: the text typed is the code.
    if (m_busquedaPendiente) {
        descartarBusqueda();
        return TxtBusqueda->text().trimmed();
    }
    if (const QListWidgetItem *item = lineaMostrada())
        return item->data(RolCodigo).toString().trimmed();
    return TxtBusqueda->text().trimmed();
}

// The list keeps the lines of the previous search, which may no longer match the text.
void BusquedaCodigo::descartarBusqueda()
{
    m_busquedaPendiente = false;
    m_relojBusqueda->stop();
    m_textoPendiente.clear();
}

// Resolves Enter in this order: the line shown in the text, then the text itself as a code, then
// the question of a quick add. The question needs the quick-add button, an empty list and more
// than four characters: "0012" is taken as it stands, while "TORNILLO" with no match is asked
// about.
void BusquedaCodigo::EnterEnTexto()
{
    const QString texto = TxtBusqueda->text().trimmed();
    // With a search still due, the list it would give has no line highlighted: Enter takes the
    // text typed, unless the quick add may be offered, which asks for an empty list. Only then is
    // the search run; otherwise it is dropped with the list the box closes on.
    if (m_busquedaPendiente && (imgMas->isHidden() || texto.size() <= 4)) {
        descartarBusqueda();
        ObtieneCodigo(true);
        return;
    }
    completarBusqueda();
    // The text box showing the highlighted line holds that line's description, never a code:
    // Enter takes the line.
    if (lineaMostrada()) {
        ObtieneCodigo(false);
        return;
    }
    if (imgMas->isHidden() || LstBusqueda->count() > 0 || texto.size() <= 4) {
        ObtieneCodigo(true);
        return;
    }
    if (Dialogos::MsgBox(BusquedaReglas::PreguntaAlta(Tabla()), vbYesNo,
                         QStringLiteral("Aviso al operador")) == vbYes)
        AltaDirecta();
    else
        ObtieneCodigo(true);
}

// If the quick add does not succeed, the text, the list and the box stay as they were.
void BusquedaCodigo::AltaDirecta()
{
    const auto r = BusquedaAlta::AltaDirecta(m_datos, TxtBusqueda->text());
    if (!r.ok)
        return;
    TxtBusqueda->setText(r.codigo);
    // Setting the text has just made a search due; reading the code from the text closes without
    // running it.
    ObtieneCodigo(true);
}

// ---- Date key filter -----------------------------------------------------------------------------

void BusquedaCodigo::ClsDatosOk(QLineEdit *Textos, int &KeyAscii)
{
    // KeyAscii goes back as 0 when the key has been dealt with, and for a date field that is every
    // key passed in, letters included. Other fields return with the key untouched.
    if (!esFecha(Textos->property("Tag")))
        return;
    // The text stays ten characters wide with its two slashes; a digit is typed over the character
    // after the caret (over the one after a slash when the caret stands before it) and the caret
    // moves past it, as typing in overwrite mode does. Positions counted from 1.
    QString texto = ToziJix2::AjustaLargo(Textos->text(), 10);
    texto[2] = u'/';
    texto[5] = u'/';
    int caret = Textos->cursorPosition();
    const bool escribe = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == TeclasVB::TeclaRetroceso;
    if (escribe && Textos->hasSelectedText()) {
        // What is selected is typed over: it goes blank and the key lands where it began.
        const int desde = Textos->selectionStart();
        // Capped at the ten characters of the date. With "12/05/2024" and the first two characters
        // selected, typing 3 gives "3 /05/2024" with the caret at 1.
        const int hasta = std::min<int>(10, desde + int(Textos->selectedText().size()));
        for (int i = desde; i < hasta; ++i)
            if (i != 2 && i != 5)
                texto[i] = u' ';
        caret = desde;
        if (KeyAscii == TeclasVB::TeclaRetroceso)
            KeyAscii = 0; // the selection erased is the whole of the key
    }
    int p = caret;
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        // In "12/  /    " with the caret at 2, a 5 would land on position 3, the slash, so it goes
        // to 4: "12/5 /    ", caret at 4.
        p = caret + 1;
        if (p == 3 || p == 6)
            ++p;
        // With the caret at the end p would be 11, so the digit is dropped and the caret stays.
        if (p <= 10)
            texto[p - 1] = QChar(KeyAscii);
        else
            p = caret;
    } else if (KeyAscii == TeclasVB::TeclaRetroceso) {
        p = caret;
        // Backspace just after a slash skips it and blanks the digit before: from caret 3 in
        // "12/05/2024" the result is "1 /05/2024" with the caret at 1. At caret 0 nothing is
        // erased.
        if (p == 3 || p == 6)
            --p;
        if (p >= 1 && p <= 10) {
            texto[p - 1] = u' ';
            --p;
        }
    }
    // Also turns into blanks any letters that reached the field by another way, such as pasting.
    for (int i = 0; i < texto.size(); ++i)
        if (i != 2 && i != 5 && !texto[i].isDigit())
            texto[i] = u' ';
    Textos->setText(texto);
    // The caret has to be placed last, because setText moves it to the end.
    Textos->setCursorPosition(p);
    KeyAscii = 0;
}

// ---- Calendar ------------------------------------------------------------------------------------

bool BusquedaCodigo::enModoFecha() const
{
    // isHidden tells whether the calendar itself was hidden, so the answer is right even while the
    // whole box is not yet on screen.
    return !Calendar->isHidden();
}

void BusquedaCodigo::CargarCalendario()
{
    // The texts set below fire textChanged, which leads back here through Busqueda; the flag stops
    // that recursion.
    if (m_cargandoCalendario)
        return;
    m_cargandoCalendario = true;
    Calendar->show();
    LstBusqueda->hide();
    TxtBusqueda->setMaxLength(10);
    // The text typed stays as it is (the date filter keeps it ten characters wide, blanks
    // included); only a different text replaces it.
    if (TxtBusqueda->text().trimmed() != Buscar.trimmed()) {
        TxtBusqueda->setText(Buscar);
        const int largo = int(TxtBusqueda->text().size());
        TxtBusqueda->setCursorPosition(largo >= SelStartInicial ? SelStartInicial : largo);
    }
    // Fewer than two months means the combos were never filled, so this happens on the first
    // opening only and starts the calendar on today. Later openings keep the month last shown.
    if (CmbMes->count() < 2) {
        CargarMesAnio();
        const QDate hoy = Reloj::hoy();
        ArmarAlmanaque(hoy.month(), QString::number(hoy.year()));
        // The grid must be built first, since IndCaption finds the day by its caption. setEditText
        // does not emit activated, so the combos do not rebuild the grid.
        Seleccionar(IndCaption(QString::number(hoy.day())), false);
        CmbMes->setEditText(Calendario::NombreMes(hoy.month()));
        CmbAnio->setEditText(QString::number(hoy.year()));
    }
    const QString buscado = Buscar.trimmed();
    // Only a full ten-character date moves the calendar; a text such as "1/2/2024", eight
    // characters long, leaves the month where it is.
    if (const auto fecha = Calendario::LeerFecha(buscado); fecha && buscado.size() == 10) {
        ArmarAlmanaque(fecha->month(), QString::number(fecha->year()));
        TxtBusqueda->setText(fecha->toString(QStringLiteral("dd/MM/yyyy")));
        Seleccionar(IndCaption(QString::number(fecha->day())), false);
        CmbMes->setEditText(Calendario::NombreMes(fecha->month()));
        CmbAnio->setEditText(QString::number(fecha->year()));
    }
    TxtBusqueda->setFocus();
    disposicion();
    m_cargandoCalendario = false;
}

// Returns the first button with the caption, or 0 when there is none, which is also the index of
// the first button.
int BusquedaCodigo::IndCaption(const QString &Caption) const
{
    for (int i = 0; i < int(OptDia.size()); ++i)
        if (OptDia[size_t(i)]->text().compare(Caption, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

void BusquedaCodigo::CargarMesAnio()
{
    CmbMes->clear();
    for (int m = 1; m <= 12; ++m)
        CmbMes->addItem(Calendario::NombreMes(m));
    CmbAnio->clear();
    for (int a = Calendario::AnioDesde; a <= Calendario::AnioHasta; ++a)
        CmbAnio->addItem(QString::number(a));
    const QDate hoy = Reloj::hoy();
    // Filling an empty combo selects its first entry, so today's month and year are written
    // afterwards.
    CmbMes->setEditText(Calendario::NombreMes(hoy.month()));
    CmbAnio->setEditText(QString::number(hoy.year()));
}

// The color is an index from 0 to 2 into the array and is not checked. It is also kept as a
// property, because Seleccionar needs to read it back and a style sheet is no place to read it
// from.
void BusquedaCodigo::estiloDia(int i, int color)
{
    static const char *const colores[3] = {"black", "blue", "red"};
    OptDia[size_t(i)]->setStyleSheet(QStringLiteral("QToolButton { color: %1; background: white; }"
                                                    "QToolButton:checked { background: #cfd8e6; }")
                                         .arg(QLatin1String(colores[color])));
    OptDia[size_t(i)]->setProperty("color", color);
}

// Rewrites captions, state and colors of the whole grid and leaves no day marked; a caller that
// wants one marked calls Seleccionar afterwards.
void BusquedaCodigo::ArmarAlmanaque(int mes, const QString &anio)
{
    m_clickDiaHabilitado = false;
    const auto dias = Calendario::ArmarAlmanaque(mes, anio);
    for (int i = 0; i < Calendario::CantidadDias; ++i) {
        QToolButton *b = OptDia[size_t(i)];
        b->setText(dias[size_t(i)].caption);
        b->setEnabled(dias[size_t(i)].habilitado);
        estiloDia(i, dias[size_t(i)].color);
        b->setChecked(false);
    }
    m_clickDiaHabilitado = true;
}

// Marks one day and unmarks the rest. An index out of range leaves the marks alone. Asignar also
// swaps the day's color between red and blue; a black day stays black.
void BusquedaCodigo::Seleccionar(int DIA, bool Asignar)
{
    for (int i = 0; i < int(OptDia.size()); ++i)
        if (OptDia[size_t(i)]->text() == u".")
            estiloDia(i, Calendario::Dia::Negro);
    if (DIA < 0 || DIA >= int(OptDia.size()))
        return;
    if (Asignar) {
        const int color = OptDia[size_t(DIA)]->property("color").toInt();
        if (color == Calendario::Dia::Rojo)
            estiloDia(DIA, Calendario::Dia::Azul);
        else if (color == Calendario::Dia::Azul)
            estiloDia(DIA, Calendario::Dia::Rojo);
    }
    m_clickDiaHabilitado = false;
    for (QToolButton *b : OptDia)
        b->setChecked(false);
    OptDia[size_t(DIA)]->setChecked(true);
    m_clickDiaHabilitado = true;
}

void BusquedaCodigo::ClickDia(int indice)
{
    if (!m_clickDiaHabilitado || indice < 0 || indice >= int(OptDia.size()))
        return;
    // Copied before the text is set, since that can rebuild the grid and change this button's
    // caption.
    const QString caption = OptDia[size_t(indice)]->text();
    TxtBusqueda->setText(
        Calendario::TextoDia(caption, Calendario::Nromes(CmbMes->currentText()), CmbAnio->currentText()));
    // The click has already toggled the button, so clicking the marked day again would leave it
    // unmarked without this call.
    Seleccionar(IndCaption(caption), false);
}

// Takes the day as the date and closes the box in one step, where a single click only writes it in
// the text.
void BusquedaCodigo::DobleClickDia(int indice)
{
    if (indice < 0 || indice >= int(OptDia.size()))
        return;
    const QString caption = OptDia[size_t(indice)]->text();
    TxtBusqueda->setText(
        Calendario::TextoDia(caption, Calendario::Nromes(CmbMes->currentText()), CmbAnio->currentText()));
    ObtieneCodigo(false);
}

// Only the grid changes; the text keeps its date until a day is clicked.
void BusquedaCodigo::alCambiarMesAnio()
{
    ArmarAlmanaque(Calendario::Nromes(CmbMes->currentText()), CmbAnio->currentText());
}

// ---- Keys ----------------------------------------------------------------------------------------

bool BusquedaCodigo::eventFilter(QObject *objeto, QEvent *evento)
{
    // Returning true stops the key from reaching the widget; whatever is not handled goes on to it
    // as usual.
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // The box sees every key first: Esc closes it with no code.
        if (k->key() == Qt::Key_Escape) {
            // Emptied here too, because an already empty text box emits no textChanged to do it.
            Buscar.clear();
            cerrarSinElegir();
            return true;
        }
        // A key that edits the text asks for a search of its own: the one still due for the text
        // it replaces is never run. Any other key reads the list that search gives.
        const QString t0 = k->text();
        const bool editaTexto = objeto == TxtBusqueda &&
                                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                                ((t0.size() == 1 && t0[0].isPrint()) || k->key() == Qt::Key_Backspace ||
                                 k->key() == Qt::Key_Delete);
        // Enter in the text box is left out because EnterEnTexto decides by itself whether the due
        // search runs or is dropped.
        if ((objeto == TxtBusqueda && !editaTexto && !enter) || objeto == LstBusqueda)
            completarBusqueda();
        if (objeto == TxtBusqueda) {
            if (k->key() == Qt::Key_Down && !enModoFecha()) {
                LstBusqueda->setFocus();
                if (LstBusqueda->count() > 0)
                    LstBusqueda->setCurrentRow(0);
                return true;
            }
            if (enter) {
                EnterEnTexto();
                return true;
            }
            const QString t = k->text();
            // Backspace becomes 8, a character its own code, and keys without a printable text -1,
            // so that the arrows and Tab skip the date filter and keep their normal effect.
            int tecla = k->key() == Qt::Key_Backspace
                            ? 8
                            : (t.size() == 1 && t[0].unicode() >= 32 ? t[0].unicode() : -1);
            if (tecla > 0 && esFecha(TxtBusqueda->property("Tag"))) {
                ClsDatosOk(TxtBusqueda, tecla);
                return tecla == 0;
            }
        } else if (objeto == LstBusqueda) {
            if (enter) {
                // An empty list (nothing matched) has no line to take: Enter takes the text typed,
                // as in the text box, and never an empty code.
                if (LstBusqueda->currentItem())
                    ObtieneCodigo(false);
                else
                    EnterEnTexto();
                return true;
            }
            // A character typed on the list goes on the text the operator was searching (not on the
            // description of the line shown), as if the text box had kept the focus: no key typed is
            // lost, and the list follows the text.
            const QString t = k->text();
            if (t.size() == 1 && t[0].isPrint() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                TxtBusqueda->setFocus();
                TxtBusqueda->setText(TextoIngresado + t);
                TxtBusqueda->end(false);
                return true;
            }
        } else if (enter) {
            for (size_t i = 0; i < OptDia.size(); ++i)
                if (objeto == OptDia[i]) {
                    // Enter on a day button takes the date in the text box, not the day that has
                    // the focus.
                    ObtieneCodigo(false);
                    return true;
                }
        }
    } else if (evento->type() == QEvent::KeyRelease && objeto == LstBusqueda) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const QString texto = TxtBusqueda->text();
        // Backspace on the list shortens the text from here, as the text box lacks the focus:
        // "TORNILLO" becomes "TORNILL" and is searched again.
        if (k->key() == Qt::Key_Backspace && !texto.trimmed().isEmpty())
            TxtBusqueda->setText(texto.left(texto.trimmed().size() - 1));
    } else if (evento->type() == QEvent::FocusIn && objeto == TxtBusqueda) {
        const int largo = int(TxtBusqueda->text().size());
        // In date mode the caret goes to SelStartInicial if the text is long enough, otherwise to
        // the end.
        TxtBusqueda->setCursorPosition(enModoFecha() && largo >= SelStartInicial ? SelStartInicial : largo);
    } else if (evento->type() == QEvent::MouseButtonDblClick) {
        for (size_t i = 0; i < OptDia.size(); ++i)
            if (objeto == OptDia[i]) {
                DobleClickDia(int(i));
                return true;
            }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Layout --------------------------------------------------------------------------------------

void BusquedaCodigo::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    disposicion();
}

// Places everything from the current size and the tag. In date mode the box takes the calendar's
// size, whatever size was asked for.
void BusquedaCodigo::disposicion()
{
    // The resize below can call resizeEvent, and so this method, before it returns.
    if (m_enDisposicion)
        return;
    m_enDisposicion = true;
    if (esFecha(TxtBusqueda->property("Tag"))) {
        resize(Calendar->width(), TxtBusqueda->height() + Calendar->height());
        LstBusqueda->hide();
    } else {
        Calendar->hide();
        LstBusqueda->show();
    }
    // Room for the quick-add button is kept even while it is hidden, so the close button does not
    // shift between tables.
    const int anchoTexto = width() - (ImgX->width() + imgMas->width() + IMGOK->width() + px(100));
    TxtBusqueda->setGeometry(0, 0, qMax(20, anchoTexto), TxtBusqueda->height());
    IMGOK->move(TxtBusqueda->x() + TxtBusqueda->width() + 1, 0);
    imgMas->move(IMGOK->x() + IMGOK->width() + 1, 0);
    ImgX->move(imgMas->x() + imgMas->width() + 1, 0);
    const int arriba = TxtBusqueda->y() + TxtBusqueda->height() + 1;
    LstBusqueda->setGeometry(1, arriba, qMax(0, width() - 3), qMax(0, height() - arriba));
    m_enDisposicion = false;
}

// ---- Geometry in twips ---------------------------------------------------------------------------

void BusquedaCodigo::Move(int leftTw, int topTw)
{
    move(px(leftTw), px(topTw));
}

// The position in whole pixels turned back into twips, so it can differ slightly from the value
// given to Move.
int BusquedaCodigo::LeftTw() const
{
    return x() * TwipsPorPixel;
}

int BusquedaCodigo::TopTw() const
{
    return y() * TwipsPorPixel;
}

int BusquedaCodigo::WidthTw() const
{
    return width() * TwipsPorPixel;
}

int BusquedaCodigo::HeightTw() const
{
    return height() * TwipsPorPixel;
}

void BusquedaCodigo::setWidthTw(int twips)
{
    // A change of size brings resizeEvent, which lays out the children again.
    resize(px(twips), height());
}

void BusquedaCodigo::setHeightTw(int twips)
{
    resize(width(), px(twips));
}
