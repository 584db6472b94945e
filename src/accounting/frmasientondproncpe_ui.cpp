/*
 * Builds the pending-differences dialog in code and ties its widgets to a form model that the
 * dialog owns. User events go to the model, mostly through paso, which runs one model routine and
 * then has mostrar copy the model's state into the widgets. The model answers through the
 * VentanaNCPE calls, with which it moves the focus, opens the search box or hides the dialog. Two
 * flags support this: one stops a redraw from nesting, the other keeps a focus move ordered by the
 * model from being reported back to it.
 */
#include "accounting/frmasientondproncpe_ui.h"

#include "controls/busquedacodigo.h"
#include "controls/rt_busquedacodigo.h"
#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "platform/teclas_vb.h"
#include "platform/ui/dialogos.h"
#include "util/controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ContabilidadUi {

namespace {

// The layout is written in twips; 15 twips make one pixel at 96 dpi, so the width 8700 gives 580
// pixels. The division drops any remainder.
constexpr int px(int twips)
{
    return twips / 15;
}

constexpr int AltoCampo = 285;
constexpr int AnchoImporte = 1095;

// Left, top and width of the header fields and of the entry lines' boxes, in twips.
struct Lugar {
    const char *dataField;
    int left, top, ancho;
};

// Gives 41 places: five header fields and three boxes for each of the twelve lines. The field
// Motivo, the 42nd of the model, is absent because the constructor puts it in a frame of its own.
QList<Lugar> lugares()
{
    QList<Lugar> r = {{"SUCURSAL", 4590, 180, 510},
                      {"NUMERO", 5100, 180, 855},
                      {"LETRA", 5955, 180, 300},
                      {"FECHA", 7200, 180, 1095},
                      {"CONCEPTO", 1425, 450, 7140}};
    // The places keep bare pointers into these byte arrays, so the list is static and is filled
    // completely before the first pointer is taken. A local list would leave the pointers dangling
    // once the function returns.
    static QList<QByteArray> nombres;
    if (nombres.isEmpty())
        for (int n = 1; n <= Contabilidad::FrmAsientoNDPRoNCPE::Lineas; ++n)
            for (const char *sufijo : {"", "D", "H"})
                nombres << QByteArray::number(n) + sufijo;
    for (int n = 1; n <= Contabilidad::FrmAsientoNDPRoNCPE::Lineas; ++n) {
        const int top = n == 1 ? 1125 : 1425 + 240 * (n - 2);
        const int base = (n - 1) * 3;
        r.append({nombres[base].constData(), 150, top, 1095});
        r.append({nombres[base + 1].constData(), 6270, top, AnchoImporte});
        r.append({nombres[base + 2].constData(), 7470, top, AnchoImporte});
    }
    return r;
}

QLabel *etiqueta(QWidget *padre, const QString &texto, int left, int top, int ancho, int alto = 255)
{
    auto *l = new QLabel(texto, padre);
    l->setGeometry(px(left), px(top), px(ancho), px(alto));
    return l;
}

} // namespace

FrmAsientoNDPRoNCPE::FrmAsientoNDPRoNCPE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAsientoNDPRoNCPE"));
    setWindowTitle(QStringLiteral("Diferencias pendientes"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    UtilJix1 = new UtilJix(this);
    UtilJix1->setObjectName(QStringLiteral("UtilJix1"));
    const int altoBarra = std::max(UtilJix1->sizeHint().height(), 40);
    UtilJix1->setGeometry(0, 0, px(8700), altoBarra);
    setFixedSize(px(8700), px(6450) + altoBarra);
    // The model keeps a reference to the bar, so the bar is created first. Everything below may
    // already read the model's fields.
    m_modelo = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(*UtilJix1, *this);
    Contabilidad::FrmAsientoNDPRoNCPE &f = *m_modelo;

    auto *FrmEnc = new QFrame(this);
    FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
    FrmEnc->setGeometry(0, altoBarra, px(8700), px(5400));

    etiqueta(FrmEnc, QStringLiteral("T. Cpte..........:"), 150, 180, 1250);
    CmbTC = new QComboBox(FrmEnc);
    CmbTC->setObjectName(QStringLiteral("CmbTC"));
    CmbTC->setGeometry(px(1425), px(150), px(1950), px(315));
    etiqueta(FrmEnc, QStringLiteral("Nº Cpte.......:"), 3480, 210, 1080);
    etiqueta(FrmEnc, QStringLiteral("Fecha......:"), 6300, 210, 870);
    etiqueta(FrmEnc, QStringLiteral("Concepto.......:"), 150, 480, 1250);
    auto *encabezado = new QFrame(FrmEnc);
    encabezado->setGeometry(px(150), px(825), px(8415), px(255));
    // Colour values carry blue in the high byte and red in the low one, so 0xFFFFC0 is a pale
    // cyan, not a pale yellow.
    encabezado->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(Controles::ColorQt(0xFFFFC0).name()));
    etiqueta(encabezado, QStringLiteral("Cuenta"), 0, 0, 1100);
    etiqueta(encabezado, QStringLiteral("Detalle"), 1200, 0, 4600);
    etiqueta(encabezado, QStringLiteral("Debe"), 6120, 0, 1000);
    etiqueta(encabezado, QStringLiteral("Haber"), 7320, 0, 1000);

    for (int i = 0; i < Contabilidad::FrmAsientoNDPRoNCPE::Campos; ++i) {
        auto *e = new QLineEdit(FrmEnc);
        e->setObjectName(QStringLiteral("txtfields_%1").arg(i));
        e->setProperty("DataField", f.txtfields[std::size_t(i)].DataField);
        e->setProperty("Tag", f.txtfields[std::size_t(i)].Tag);
        e->installEventFilter(this);
        // textEdited is emitted for the user's edits but not for setText, so a redraw does not
        // come back here. Printable keys are consumed by eventFilter; what arrives is what the box
        // edits itself, such as a deletion or a paste.
        connect(e, &QLineEdit::textEdited, this,
                [this, i](const QString &texto) { paso([&] { m_modelo->PonerTexto(i, texto); }); });
        txtfields[std::size_t(i)] = e;
    }
    for (const Lugar &l : lugares()) {
        // The index is used without a test, so each name in lugares has to be a DataField that the
        // model already knows when it is constructed.
        const int i = f.Indice(QString::fromLatin1(l.dataField));
        txtfields[std::size_t(i)]->setGeometry(px(l.left), px(l.top), px(l.ancho), px(AltoCampo));
    }
    for (int n = 1; n <= Contabilidad::FrmAsientoNDPRoNCPE::Lineas; ++n) {
        const int top = n == 1 ? 1125 : 1425 + 240 * (n - 2);
        QLabel *l = etiqueta(FrmEnc, QStringLiteral("..."), 1350, top + 15, 4695);
        l->setObjectName(QStringLiteral("lblFields_%1").arg(n - 1));
        lblFields[std::size_t(n - 1)] = l;
    }
    etiqueta(FrmEnc, QStringLiteral("Totales:"), 5300, 4140, 900);
    LblTotalDebe = etiqueta(FrmEnc, QString(), 6270, 4110, AnchoImporte, AltoCampo);
    LblTotalHaber = etiqueta(FrmEnc, QString(), 7470, 4110, AnchoImporte, AltoCampo);
    for (QLabel *l : {LblTotalDebe, LblTotalHaber}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Box);
        l->setEnabled(false);
    }
    LblTotalDebe->setObjectName(QStringLiteral("LblTotalDebe"));
    LblTotalHaber->setObjectName(QStringLiteral("LblTotalHaber"));
    etiqueta(FrmEnc, QStringLiteral("Dif:"), 5700, 4410, 450);
    lblDif = etiqueta(FrmEnc, QString(), 6225, 4380, 1140, AltoCampo);
    lblDif->setObjectName(QStringLiteral("lblDif"));
    lblDif->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = lblDif->font();
    negrita.setBold(true);
    lblDif->setFont(negrita);
    chkImprimir = new QCheckBox(QStringLiteral("Imprimir Testigo"), FrmEnc);
    chkImprimir->setObjectName(QStringLiteral("chkImprimir"));
    chkImprimir->setGeometry(px(150), px(4290), px(2200), px(285));
    connect(chkImprimir, &QCheckBox::toggled, this,
            [this](bool marcado) { m_modelo->chkImprimir = marcado; });

    // The motive's frame: created hidden, as designed.
    frmMotivo = new QFrame(this);
    frmMotivo->setGeometry(px(60), px(5505) + altoBarra, px(8580), px(800));
    frmMotivo->hide();
    etiqueta(frmMotivo, QStringLiteral("Motivo:"), 90, 90, 700);
    const int motivo = f.Indice(QStringLiteral("Motivo"));
    // The box changes its parent but stays in the array with its event filter, so the model goes
    // on addressing it by index like the others.
    txtfields[std::size_t(motivo)]->setParent(frmMotivo);
    txtfields[std::size_t(motivo)]->setGeometry(px(800), px(60), px(600), px(AltoCampo));
    lblMot = etiqueta(frmMotivo, QStringLiteral("..."), 1500, 90, 3500);
    dpdEstadoNuevo = new QComboBox(frmMotivo);
    dpdEstadoNuevo->setGeometry(px(5100), px(60), px(3400), px(315));
    dpdEstadoNuevo->setToolTip(QStringLiteral("Nuevo Estado"));
    // The states are copied once, here; mostrar later moves only the selected index. The model's
    // constructor must therefore have filled the list.
    dpdEstadoNuevo->addItems(f.dpdEstadoNuevo);
    dpdEstadoNuevo->setCurrentIndex(-1);

    BusquedaCodigo1 = new BusquedaCodigo(FrmEnc);
    BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
    BusquedaCodigo1->hide();
    connect(BusquedaCodigo1, &BusquedaCodigo::CodigoElegido, this, [this] {
        paso([&] { m_modelo->BusquedaCodigo1_CodigoElegido(BusquedaCodigo1->Codigo.trimmed()); });
        // A focus move already closes the box through Foco. This call covers a chosen code after
        // which the focus stays where it was.
        BusquedaCodigo1->hide();
    });
    connect(UtilJix1, &UtilJix::click, this,
            [this](QString &tecla) { paso([&] { m_modelo->UtilJix1_click(tecla); }); });
    mostrar();
}

// The model is a member and is destroyed before the QDialog base deletes the child widgets, so the
// bar it refers to is still alive at that moment.
FrmAsientoNDPRoNCPE::~FrmAsientoNDPRoNCPE() = default;

void FrmAsientoNDPRoNCPE::MostrarModal()
{
    // The opener sets the model's members directly, without paso, so the widgets are brought up to
    // date before the window appears.
    mostrar();
    Dialogos::MostrarModal(this);
}

// The redraw also runs when the action has hidden the dialog. That works because done only hides
// it and the object lives on with its owner.
void FrmAsientoNDPRoNCPE::paso(const std::function<void()> &accion)
{
    accion();
    mostrar();
}

void FrmAsientoNDPRoNCPE::mostrar()
{
    // Disabling the field that has the focus makes Qt move the focus, and that event can lead back
    // here through paso. The inner call returns at once and the outer one finishes the redraw.
    if (m_mostrando)
        return;
    m_mostrando = true;
    const Contabilidad::FrmAsientoNDPRoNCPE &f = *m_modelo;
    for (int i = 0; i < Contabilidad::FrmAsientoNDPRoNCPE::Campos; ++i) {
        const Contabilidad::CampoNCPE &c = f.txtfields[std::size_t(i)];
        QLineEdit *e = txtfields[std::size_t(i)];
        // Writing an unchanged text would still send the caret to the end and drop the selection,
        // so only a difference is written.
        if (e->text() != c.Text) {
            const QSignalBlocker bloqueo(e);
            e->setText(c.Text);
        }
        e->setEnabled(c.Enabled);
        // A MaxLength of 0 means no limit in the model, while QLineEdit would accept no character
        // at all with 0. It is replaced by 32767, the widget's own default.
        e->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
        e->setAlignment(c.AlineadoDerecha ? Qt::AlignRight : Qt::AlignLeft);
        e->setStyleSheet(QStringLiteral("background-color: %1;").arg(Controles::ColorQt(c.BackColor).name()));
    }
    for (int n = 0; n < Contabilidad::FrmAsientoNDPRoNCPE::Lineas; ++n)
        lblFields[std::size_t(n)]->setText(f.lblFields[std::size_t(n)]);
    LblTotalDebe->setText(f.LblTotalDebe);
    LblTotalHaber->setText(f.LblTotalHaber);
    lblDif->setText(f.lblDif);
    lblDif->setStyleSheet(QStringLiteral("color: %1;").arg(Controles::ColorQt(f.lblDifForeColor).name()));
    lblMot->setText(f.lblMot);
    if (chkImprimir->isChecked() != f.chkImprimir) {
        const QSignalBlocker bloqueo(chkImprimir);
        chkImprimir->setChecked(f.chkImprimir);
    }
    if (CmbTC->count() != f.CmbTC.size()) {
        CmbTC->clear();
        CmbTC->addItems(f.CmbTC);
    }
    // Set after the refill, because an empty combo box selects its first item when items are
    // added. An index of -1 shows no choice.
    CmbTC->setCurrentIndex(f.CmbTCListIndex);
    CmbTC->setEnabled(f.CmbTCEnabled);
    if (dpdEstadoNuevo->currentIndex() != f.dpdEstadoNuevoListIndex)
        dpdEstadoNuevo->setCurrentIndex(f.dpdEstadoNuevoListIndex);
    m_mostrando = false;
}

// Gives -1 for objects that are not text fields, and also for a box not yet stored in the array,
// so eventFilter leaves their events to QDialog.
int FrmAsientoNDPRoNCPE::indiceDe(QObject *objeto) const
{
    for (int i = 0; i < Contabilidad::FrmAsientoNDPRoNCPE::Campos; ++i)
        if (txtfields[std::size_t(i)] == objeto)
            return i;
    return -1;
}

// Returning true consumes the event, and the text box never sees it; a break lets the box handle
// it as well. FocusOut has no case, because Enfocar makes the previous field lose the focus in the
// model before the new one gets it.
bool FrmAsientoNDPRoNCPE::eventFilter(QObject *objeto, QEvent *evento)
{
    const int i = indiceDe(objeto);
    if (i < 0)
        return QDialog::eventFilter(objeto, evento);
    Contabilidad::FrmAsientoNDPRoNCPE &f = *m_modelo;
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Both tests are needed. The flag covers a move the model has just ordered; the index
        // comparison covers a FocusIn that Qt delivers later, for example when the window is
        // activated with the field already current.
        if (!m_enfocando && f.IndiceActual() != i)
            paso([&] { f.Enfocar(i); });
        txtfields[std::size_t(i)]->selectAll();
        break;
    case QEvent::KeyPress: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            paso([&] { f.Enter(i); });
            return true;
        }
        std::int16_t codigo = UtilJix::codigoDeTecla(tecla->key());
        // Consumed here, so Escape does not reach QDialog, which would answer it with reject.
        if (tecla->key() == Qt::Key_Escape || (tecla->key() >= Qt::Key_F1 && tecla->key() <= Qt::Key_F12)) {
            paso([&] { f.Form_KeyDown(codigo, 0); });
            return true;
        }
        const QString texto = tecla->text();
        // Control combinations are left to the text box, so copy and paste keep working. Backspace
        // and the arrow keys yield no printable text and go there too.
        if (!texto.isEmpty() && texto.at(0).isPrint() && !(tecla->modifiers() & Qt::ControlModifier)) {
            QLineEdit *e = txtfields[std::size_t(i)];
            // The box never receives the character, so it cannot replace its own selection. With
            // "150" fully selected, typing 7 first empties the field and then hands over "7".
            if (e->hasSelectedText() && e->selectedText() == e->text())
                f.PonerTexto(i, QString());
            paso([&] { f.Teclear(i, texto); });
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const auto codigo = std::int16_t(TeclasVB::Codigo(tecla->key(), tecla->modifiers()));
        paso([&] { f.txtfields_KeyUp(i, codigo, 0); });
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Receives the keys that no child consumed, for instance from the check box. A code of 0 means
// that the bar has no use for the key, and QDialog handles it.
void FrmAsientoNDPRoNCPE::keyPressEvent(QKeyEvent *evento)
{
    std::int16_t codigo = UtilJix::codigoDeTecla(evento->key());
    if (codigo != 0) {
        paso([&] { m_modelo->Form_KeyDown(codigo, 0); });
        return;
    }
    QDialog::keyPressEvent(evento);
}

// The close button becomes the command CERRAR. QDialog::reject is not called, so the window closes
// only if the model answers with Ocultar.
void FrmAsientoNDPRoNCPE::reject()
{
    QString tecla = QStringLiteral("CERRAR");
    paso([&] { m_modelo->UtilJix1_click(tecla); });
}

// The request is copied from the model to the widget before the call, and the outcome is copied
// back after it. isVisible is true only while the window itself is on screen too.
void FrmAsientoNDPRoNCPE::MuestraBusquedaCodigo(int Index, std::int16_t KeyCode)
{
    BusquedaCodigo1->Buscar = m_modelo->BusquedaCodigo1.Buscar;
    BusquedaCodigo1->CodigoAnt = m_modelo->BusquedaCodigo1.CodigoAnt;
    BusquedaCodigo1->Usuario = ModGlobal::gUsuarioLogeado;
    int codigo = KeyCode;
    Rt_BusquedaCodigo::MuestraBusquedaCodigo(*BusquedaCodigo1, *txtfields[std::size_t(Index)], codigo,
                                             QStringLiteral("0"));
    m_modelo->BusquedaCodigo1.Visible = BusquedaCodigo1->isVisible();
    m_modelo->BusquedaCodigo1.TextoIngresado = BusquedaCodigo1->TextoIngresado;
}

void FrmAsientoNDPRoNCPE::Foco(int Index)
{
    // The search box goes with the field it was opened for.
    if (BusquedaCodigo1->isVisible()) {
        BusquedaCodigo1->hide();
        m_modelo->BusquedaCodigo1.Visible = false;
    }
    // setFocus can deliver FocusIn before it returns, so the flag is raised around the call and
    // eventFilter does not run Enfocar for a move the model has already made.
    m_enfocando = true;
    txtfields[std::size_t(Index)]->setFocus();
    m_enfocando = false;
}

void FrmAsientoNDPRoNCPE::Ocultar()
{
    // The result is the same whichever command hid the form; MostrarModal returns nothing, and the
    // opener reads the outcome from the model.
    done(QDialog::Accepted);
}

std::unique_ptr<Contabilidad::PantallaNCPE> NuevaPantalla()
{
    return std::make_unique<FrmAsientoNDPRoNCPE>();
}

} // namespace ContabilidadUi
