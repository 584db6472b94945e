/*
 * Keeps two copies of the strip's state in step: the Qt widgets and the editors inside marca,
 * which hold the logic. A click, a key or a focus change reaches correr, which copies the box
 * texts into marca, runs the matching handler and copies the result back to the widgets. While a
 * handler runs, marca calls back through the AnfitrionMarca methods to fill the list, move the
 * focus or reach the form's hooks. Moving the focus can raise focus events at once, so correr can
 * be entered again before the outer call has finished.
 */
#include "sales/formulario/marca_rapida_ui.h"

#include "platform/teclas_vb.h"
#include "util/controles.h"
#include "util/errores.h"
#include "util/listas.h"
#include "util/posicion.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using Controles::TwipsPorPixel;

} // namespace

// The frame becomes the QObject parent and so the owner. marca receives this object as its host
// before the widget pointers are set, because it is declared ahead of them; host calls that use
// widgets work only once the body below has created them.
FrmMarcaVista::FrmMarcaVista(QFrame *FrmMarca, QWidget *padreLista, AreaLineas &area, ClsCmnCptes &cmn)
    : QObject(FrmMarca), marca(*this, area, cmn)
{
    Label10 =
        new QLabel(QStringLiteral(" MARCA / COD.PROV.            DESCRIPCION                                 "
                                  "                      CANTIDAD"),
                   FrmMarca);
    Label10->setGeometry(Controles::RectTwipsTruncado(60, 0, 8500, 240));
    TxtMarca_Nombre = new QLineEdit(FrmMarca);
    TxtMarca_Nombre->setObjectName(QStringLiteral("TxtMarca_Nombre"));
    TxtMarca_Nombre->setToolTip(QStringLiteral("Ingrese la Marca buscada"));
    TxtMarca_Nombre->setGeometry(Controles::RectTwipsTruncado(60, 240, 2000, 285));
    TxtMarca_CodArtProv = new QLineEdit(FrmMarca);
    TxtMarca_CodArtProv->setObjectName(QStringLiteral("TxtMarca_CodArtProv"));
    TxtMarca_CodArtProv->setToolTip(
        QStringLiteral("Ingrese el codigo de articulo del proveedor segun la marca"));
    TxtMarca_CodArtProv->setGeometry(Controles::RectTwipsTruncado(60, 540, 2000, 285));
    LblDescArticulo = new QLabel(QStringLiteral("..."), FrmMarca);
    LblDescArticulo->setObjectName(QStringLiteral("LblDescArticulo"));
    LblDescArticulo->setAutoFillBackground(true);
    LblDescArticulo->setStyleSheet(QStringLiteral("background: white"));
    LblDescArticulo->setGeometry(Controles::RectTwipsTruncado(2160, 240, 4200, 585));
    TxtMarca_Cantidad = new QLineEdit(FrmMarca);
    TxtMarca_Cantidad->setObjectName(QStringLiteral("TxtMarca_Cantidad"));
    TxtMarca_Cantidad->setGeometry(Controles::RectTwipsTruncado(6460, 240, 1000, 285));
    CmdAceptarMarca = new QPushButton(QStringLiteral("Agregar"), FrmMarca);
    CmdAceptarMarca->setObjectName(QStringLiteral("CmdAceptarMarca"));
    CmdAceptarMarca->setGeometry(Controles::RectTwipsTruncado(7560, 240, 1000, 585));
    // The list may live in another parent than the boxes, so its position counts from that
    // parent's corner. Without padreLista it falls back to the frame.
    ListBuscaTextual = new QListWidget(padreLista ? padreLista : FrmMarca);
    ListBuscaTextual->setObjectName(QStringLiteral("ListBuscaTextual"));
    ListBuscaTextual->hide();
    // The button is left out of the filter because its clicked signal already leads to correr.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtMarca_Nombre, TxtMarca_CodArtProv,
                                                       TxtMarca_Cantidad, ListBuscaTextual})
        w->installEventFilter(this);
    connect(CmdAceptarMarca, &QPushButton::clicked, this,
            [this] { correr([this] { marca.CmdAceptarMarca_Click(); }); });
    // The same 60 twips as the box's geometry above; the strip's copy has to follow if the box is
    // moved.
    marca.TxtMarca_Nombre.setLeft(60);
    // Must come last, since it dereferences the boxes, the label, the button and the list.
    mostrar();
}

// Null for anything but the three boxes, the list included; eventFilter relies on that to tell
// them apart.
QLineEdit *FrmMarcaVista::caja(const QObject *objeto) const
{
    for (QLineEdit *c : {TxtMarca_Nombre, TxtMarca_CodArtProv, TxtMarca_Cantidad})
        if (c == objeto)
            return c;
    return nullptr;
}

// The pointer leads into marca and is not owned by the caller. leer and mostrar use it unchecked
// because they pass just the three boxes, for which it is not null.
EditorCelda *FrmMarcaVista::editorDe(const QLineEdit *c)
{
    if (c == TxtMarca_Nombre)
        return &marca.TxtMarca_Nombre;
    if (c == TxtMarca_CodArtProv)
        return &marca.TxtMarca_CodArtProv;
    if (c == TxtMarca_Cantidad)
        return &marca.TxtMarca_Cantidad;
    return nullptr;
}

void FrmMarcaVista::leer()
{
    for (QLineEdit *c : {TxtMarca_Nombre, TxtMarca_CodArtProv, TxtMarca_Cantidad})
        if (editorDe(c)->text() != c->text())
            editorDe(c)->setText(c->text());
}

void FrmMarcaVista::mostrar()
{
    for (QLineEdit *c : {TxtMarca_Nombre, TxtMarca_CodArtProv, TxtMarca_Cantidad}) {
        const EditorCelda *e = editorDe(c);
        // QLineEdit::setText moves the cursor to the end and drops the selection, so an unchanged
        // text is left alone; otherwise each key or focus change would disturb the user's editing.
        if (c->text() != e->text())
            c->setText(e->text());
        QPalette p = c->palette();
        p.setColor(QPalette::Base, Controles::ColorQt(e->BackColor));
        p.setColor(QPalette::Text, Controles::ColorQt(e->ForeColor));
        c->setPalette(p);
    }
    LblDescArticulo->setText(marca.LblDescArticulo);
    CmdAceptarMarca->setToolTip(marca.CmdAceptarMarca_ToolTipText);
    ListBuscaTextual->setToolTip(marca.ListBuscaTextual.ToolTipText);
    // The strip decides the horizontal place, in twips, and the vertical one stays as the form set
    // it. At 15 twips a pixel, a Left of 2160 gives x = 144.
    ListBuscaTextual->move(marca.ListBuscaTextual.Left / TwipsPorPixel, ListBuscaTextual->y());
    ListBuscaTextual->setVisible(marca.ListBuscaTextual.Visible);
    if (marca.ListBuscaTextual.Visible)
        ListBuscaTextual->raise();
}

// Passing through correr means that texts typed in the boxes are in the strip before the article
// is shown.
void FrmMarcaVista::MostrarMarcaCodArtProv(const QString &IdArticulo)
{
    correr([&] { marca.MostrarMarcaCodArtProv(IdArticulo); });
}

void FrmMarcaVista::correr(const std::function<void()> &manejador)
{
    // The boxes' texts into the strip, the handler (an error goes to the general handler and never
    // reaches the event loop), and what it left back into the widgets.
    leer();
    ModGlobal::Trampa t(QStringLiteral("FrmMarca"));
    t.paso(manejador);
    // Also reached after a handler that failed, so the widgets show whatever it had changed up to
    // then.
    mostrar();
}

bool FrmMarcaVista::eventFilter(QObject *objeto, QEvent *evento)
{
    QLineEdit *c = caja(objeto);
    if (evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        // The modifiers count only in the translation to a key code; the handlers below get 0 as
        // their second argument. A key that translates to 0 goes straight to the control without
        // running any handler.
        std::int16_t tecla = std::int16_t(TeclasVB::Codigo(k->key(), k->modifiers()));
        if (tecla == 0)
            return false;
        correr([&] {
            if (objeto == ListBuscaTextual)
                marca.ListBuscaTextual_KeyDown(tecla, 0);
            else if (c == TxtMarca_Nombre)
                marca.TxtMarca_Nombre_KeyDown(tecla, 0);
            else if (c == TxtMarca_CodArtProv)
                marca.TxtMarca_CodArtProv_KeyDown(tecla, 0);
            else if (c == TxtMarca_Cantidad)
                marca.TxtMarca_Cantidad_KeyDown(tecla, 0);
        });
        // Enter is the strip's; other keys go on to the control.
        return tecla == TeclasVB::TeclaEnter;
    }
    // Focus changes of the list stop here, so in the branches below a box that is neither the name
    // nor the code is the quantity.
    if (!c)
        return false;
    if (evento->type() == QEvent::FocusIn) {
        correr([&] {
            if (c == TxtMarca_Nombre)
                marca.TxtMarca_Nombre_GotFocus();
            else if (c == TxtMarca_CodArtProv)
                marca.TxtMarca_CodArtProv_GotFocus();
            else
                marca.TxtMarca_Cantidad_GotFocus();
        });
    } else if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        correr([&] {
            // Validation comes before LostFocus. Tabbing out of the quantity runs both, while
            // switching to another window or opening a popup such as a context menu runs LostFocus
            // alone, so neither adds the line by itself.
            if (c == TxtMarca_Cantidad && motivo != Qt::ActiveWindowFocusReason &&
                motivo != Qt::PopupFocusReason) {
                bool cancelar = false;
                marca.TxtMarca_Cantidad_Validate(cancelar);
            }
            if (c == TxtMarca_Nombre)
                marca.TxtMarca_Nombre_LostFocus();
            else if (c == TxtMarca_CodArtProv)
                marca.TxtMarca_CodArtProv_LostFocus();
            else
                marca.TxtMarca_Cantidad_LostFocus();
        });
    }
    // The focus events must still reach the box, which needs them to show its cursor and
    // selection.
    return false;
}

// ---- Ventas::AnfitrionMarca -------------------------------------------------------------------------

void FrmMarcaVista::CampoValida(EditorCelda &control)
{
    // Calling an empty std::function throws, so this hook and the two further down are tested
    // first; the form may leave them unset.
    if (campoValida)
        campoValida(control);
}

void FrmMarcaVista::LlenaListaMarcas(ADODB::Recordset &rs)
{
    // The items live in the widget alone: mostrar sets the list's place, tooltip and visibility
    // but not its contents, which marca reaches through these host methods.
    Rt_BusquedaTextual::LlenaListaDesdeRecordset(ListBuscaTextual, rs, QStringLiteral("Descripcion"),
                                                 QStringLiteral("IdTipo"));
}

void FrmMarcaVista::LimpiaListaMarcas()
{
    ListBuscaTextual->clear();
}

QString FrmMarcaVista::ItemElegidoMarcas()
{
    // currentRow is -1 when no row is current, and it is passed on as it is.
    return Rt_BusquedaTextual::DescripcionItem(ListBuscaTextual, ListBuscaTextual->currentRow());
}

void FrmMarcaVista::SeleccionaPrimeraMarca()
{
    if (ListBuscaTextual->count() > 0)
        ListBuscaTextual->setCurrentRow(0);
}

void FrmMarcaVista::DarFoco(Ventas::ControlMarca control)
{
    // Needed before setFocus, which can send FocusOut and FocusIn at once and so enter correr
    // again. Its leer would then copy the old box texts over what the running handler has just put
    // in the strip. It also makes the list visible in time to take the focus.
    mostrar();
    switch (control) {
    case Ventas::ControlMarca::Nombre:
        TxtMarca_Nombre->setFocus();
        break;
    case Ventas::ControlMarca::CodArtProv:
        TxtMarca_CodArtProv->setFocus();
        break;
    case Ventas::ControlMarca::Cantidad:
        TxtMarca_Cantidad->setFocus();
        break;
    case Ventas::ControlMarca::Lista:
        ListBuscaTextual->setFocus();
        break;
    }
}

void FrmMarcaVista::ConsultaHabilitada(bool habilitada)
{
    if (consultaHabilitada)
        consultaHabilitada(habilitada);
}

void FrmMarcaVista::LimpiaTxtAux()
{
    if (limpiaTxtAux)
        limpiaTxtAux();
}
