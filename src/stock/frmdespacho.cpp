/*
 * Edits the dispatch data held by a Stock::InfoDespacho through a row of text boxes that match the
 * model's TxtFields by index. Form_Load fills the model and shows it; from then on paso copies the
 * boxes into the model, runs one step and has mostrar write the result back. Buttons, F2, the
 * lookup and Enter all take that path, while a focus change is reported to the model directly. The
 * window closes from mostrar, once the model says it is hidden.
 */
#include "stock/frmdespacho.h"

#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// At 15 twips a pixel the window of 4020 by 1875 is 268 by 125 pixels.
constexpr int pxDespacho(int twips)
{
    return twips / 15;
}

constexpr int CodigoEnterDespacho = 13;
constexpr int CodigoF2Despacho = 113;

} // namespace

FrmDespacho::FrmDespacho(Stock::InfoDespacho &modelo, QWidget *parent) : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FrmDespacho"));
    setWindowTitle(QStringLiteral("Información del Despacho"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(pxDespacho(4020), pxDespacho(1875));
    auto *marco = new QGroupBox(this);
    marco->setGeometry(pxDespacho(60), pxDespacho(0), pxDespacho(3900), pxDespacho(1230));

    const auto etiqueta = [marco](const char *nombre, int top) {
        auto *l = new QLabel(marco);
        l->setObjectName(QLatin1String(nombre));
        l->setGeometry(pxDespacho(90), pxDespacho(top), pxDespacho(1350), pxDespacho(285));
        return l;
    };
    LblNumero = etiqueta("Label5_4", 180);
    LblOrigen = etiqueta("Label5_0", 540);
    LblAduana = etiqueta("Label5_1", 900);
    // Indexed by the model's box, not by row: box 0 sits at 540 beside LblOrigen, box 1 at 180
    // beside LblNumero and box 2 at 900 beside LblAduana. The loop runs over the model's boxes, so
    // one more there needs an entry in both tables.
    const int tops[] = {540, 180, 900};
    const int anchos[] = {600, 2350, 2350};
    for (std::size_t i = 0; i < m_modelo.TxtFields.size(); ++i) {
        auto *caja = new QLineEdit(marco);
        caja->setObjectName(QStringLiteral("TxtFields"));
        // The index kept on the control is how enter and eventFilter later tell the model which
        // box they mean.
        ToziJix2::FijaIndiceDeControl(caja, int(i));
        caja->setProperty("DataField", m_modelo.TxtFields[i].DataField);
        caja->setGeometry(pxDespacho(1450), pxDespacho(tops[i]), pxDespacho(anchos[i]), pxDespacho(285));
        caja->installEventFilter(this);
        TxtFields.push_back(caja);
    }
    LblDesc = new QLabel(marco);
    LblDesc->setObjectName(QStringLiteral("LblDesc"));
    LblDesc->setGeometry(pxDespacho(2110), pxDespacho(540), pxDespacho(1690), pxDespacho(285));

    const auto boton = [this](const char *nombre, const char *texto, int left) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        b->setGeometry(pxDespacho(left), pxDespacho(1320), pxDespacho(1215), pxDespacho(420));
        return b;
    };
    CmdAceptar = boton("CmdAceptar", "&Aceptar", 90);
    CmdConsultar = boton("CmdConsultar", "C&onsultar", 1395);
    CmdCancelar = boton("CmdCancelar", "&Cancelar", 2700);
    connect(CmdAceptar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdAceptar_Click(); }); });
    connect(CmdCancelar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdCancelar_Click(); }); });
    connect(CmdConsultar, &QPushButton::clicked, this, [this] { consultar(); });
    Form_Load();
}

// Gives null for a name the model does not know, that is, when IndiceCampo is negative.
QLineEdit *FrmDespacho::campo(const QString &DataField) const
{
    const int i = m_modelo.IndiceCampo(DataField);
    return i < 0 ? nullptr : TxtFields.at(std::size_t(i));
}

// Calls mostrar and not paso: the boxes are still empty, and paso would first copy their empty
// texts over the model's data.
void FrmDespacho::Form_Load()
{
    ToziJix2::PreparaFormulario(this);
    ModGlobal::AplicaIconoFormulario(this);
    m_modelo.Form_Load();
    mostrar();
}

// Nothing is copied to the model while typing, so each step starts by storing all the boxes; a
// model call made outside paso sees the texts of the previous step.
void FrmDespacho::paso(const std::function<void()> &accion)
{
    for (std::size_t i = 0; i < TxtFields.size(); ++i)
        m_modelo.TxtFields[i].Text = TxtFields[i]->text();
    accion();
    mostrar();
}

void FrmDespacho::mostrar()
{
    for (std::size_t i = 0; i < TxtFields.size(); ++i) {
        const Stock::InfoDespacho::Caja &c = m_modelo.TxtFields[i];
        QLineEdit *caja = TxtFields[i];
        caja->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
        caja->setProperty("Tag", c.Tag);
        // Written when different, since setText moves the cursor to the end and clears the undo
        // history.
        if (caja->text() != c.Text)
            caja->setText(c.Text);
        caja->setVisible(c.Visible);
    }
    LblNumero->setText(m_modelo.LblNumero);
    LblOrigen->setText(m_modelo.LblOrigen);
    // In ModoVencimiento both labels and the description are hidden here; whether a box is shown
    // is the model's decision, taken from Visible above.
    LblOrigen->setVisible(!m_modelo.ModoVencimiento());
    LblAduana->setText(m_modelo.LblAduana);
    LblAduana->setVisible(!m_modelo.ModoVencimiento());
    LblDesc->setText(m_modelo.LblDesc);
    LblDesc->setVisible(!m_modelo.ModoVencimiento());
    CmdConsultar->setVisible(m_modelo.CmdConsultarVisible);
    // Comes last, after the widgets have been brought up to date. Cancelling closes this way too
    // if the model hides itself, so the result 1 does not tell accept from cancel.
    if (m_modelo.Oculto)
        done(1);
}

// The validation runs first, so the model's changes are on screen before the focus leaves. The
// focus is passed on whatever the validation did.
void FrmDespacho::enter(QLineEdit *caja)
{
    paso([&] { m_modelo.CampoValida(ToziJix2::IndiceDeControl(caja)); });
    ToziJix2::PasaFoco(caja, CodigoEnterDespacho);
}

void FrmDespacho::consultar()
{
    bool seguir = false;
    paso([&] { seguir = m_modelo.CmdConsultar_Click(); });
    // As Enter in the box that had the focus last.
    const int ultimo = m_modelo.UltimoIndice();
    // The index is read after the lookup and checked at both ends, as a negative one means there
    // is no box to return to.
    if (seguir && ultimo >= 0 && std::size_t(ultimo) < TxtFields.size()) {
        QLineEdit *caja = TxtFields[std::size_t(ultimo)];
        caja->setFocus(Qt::OtherFocusReason);
        enter(caja);
    }
}

// Serves the text boxes; for another object caja is null and the event goes on. Focus events are
// also passed on after their handling, because the box needs them itself.
bool FrmDespacho::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (caja && evento->type() == QEvent::FocusIn) {
        m_modelo.TxtFields_GotFocus(ToziJix2::IndiceDeControl(caja));
    } else if (caja && evento->type() == QEvent::FocusOut) {
        caja->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    } else if (caja && evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // The form sees every key first.
        if (tecla->key() == Qt::Key_F2) {
            paso([this] { m_modelo.Form_KeyDown(CodigoF2Despacho); });
            return true;
        }
        if (tecla->key() == Qt::Key_F5) {
            // F5 is swallowed even in ModoVencimiento, where it looks nothing up.
            if (!m_modelo.ModoVencimiento())
                consultar();
            return true;
        }
        // Up and Down count as Enter: both validate the box and move the focus with code 13, so Up
        // does not mean going back here.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Up ||
            tecla->key() == Qt::Key_Down) {
            enter(caja);
            return true;
        }
        if (tecla->key() == Qt::Key_Escape)
            return true;
        if (ToziJix2::FiltraTeclaEnCaja(caja, tecla))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Repeats F2 and F5 for when the focus is on a button, where the filter of the boxes does not see
// them.
void FrmDespacho::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F2) {
        paso([this] { m_modelo.Form_KeyDown(CodigoF2Despacho); });
        return;
    }
    if (evento->key() == Qt::Key_F5) {
        if (!m_modelo.ModoVencimiento())
            consultar();
        return;
    }
    // "&Cancelar" is not the cancel button: Esc does nothing; nor is any button the default one.
    if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(evento);
}

// Blocks while the dialog is open; the data and the outcome are read from d afterwards.
void mostrarFrmDespacho(Stock::InfoDespacho &d)
{
    FrmDespacho frm(d);
    Dialogos::MostrarModal(&frm);
}
