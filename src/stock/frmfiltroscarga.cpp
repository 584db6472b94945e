/*
 * Collects the load filters in text boxes and keeps them in step with a Stock::FiltrosCarga, box i
 * standing for txtFields[i] of the model. Form_Load decides by the model's flags which parts are
 * shown and how tall the window is. Each later action on the model runs in paso, which stores the
 * boxes, performs the step, writes back the changed texts and closes the window when the model is
 * hidden. A successful lookup, by button or F5, then returns to the model's current box and moves
 * on as Enter would.
 */
#include "stock/frmfiltroscarga.h"

#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/estilos.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Twips of the form's layout, 15 a pixel.
constexpr int px(int twips)
{
    return twips / 15;
}

// Sizes in twips. The short form is 194 pixels high and the one with families 241; the families
// button starts at 2940, pixel 196, so it fits in the tall form alone.
constexpr int AnchoFormulario = 3810;
constexpr int AltoFormulario = 2910;
constexpr int AltoConFamilias = 3615;
// From its top at 30 the frame reaches 1665, which covers the four rows down to Rubro (1290 plus
// 315) and ends above the articles row at 1680.
constexpr int AltoMarcoEspecial = 1635;
constexpr int CodigoEnter = 13;
constexpr int CodigoF5 = 116;

} // namespace

FrmFiltrosCarga::FrmFiltrosCarga(Stock::FiltrosCarga &modelo, QWidget *parent)
    : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FrmFiltrosCarga"));
    setWindowTitle(QStringLiteral("Filtros de Carga"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // etiqueta points to the member that will hold the label, so the loop below can create the
    // labels and store them. Index 4 has a null entry to keep the rows lined up with the model's
    // indexes; no label or position comes from it.
    struct Fila {
        QLabel **etiqueta;
        const char *nombre, *texto;
        int top;
    };
    // The rows of the standard boxes, in the model's order of txtFields (0 to 3, then 5).
    const Fila filas[] = {{&Label1, "Label1", " Familia:", 120},   {&Label2, "Label2", " Marca:", 510},
                          {&Label3, "Label3", " Proveedor:", 900}, {&Label4, "Label4", " Rubro:", 1290},
                          {nullptr, nullptr, nullptr, 0},          {&lblArt, "lblArt", " Artículos:", 1680}};
    FrmEspecial = new QGroupBox(QStringLiteral("Filtros de Carga"), this);
    FrmEspecial->setObjectName(QStringLiteral("FrmEspecial"));
    FrmEspecial->setAutoFillBackground(true);
    FrmEspecial->setGeometry(px(60), px(30), px(3690), px(AltoMarcoEspecial));
    lblEspecial = new QLabel(FrmEspecial);
    lblEspecial->setObjectName(QStringLiteral("lblEspecial"));
    lblEspecial->setGeometry(px(90), px(330), px(3450), px(300));

    for (std::size_t i = 0; i < m_modelo.txtFields.size(); ++i) {
        const Stock::FiltrosCarga::Caja &c = m_modelo.txtFields[i];
        // This box becomes a child of the frame, so showing or hiding the frame does the same to
        // the box.
        const bool especial = c.DataField.compare(u"Especial", Qt::CaseInsensitive) == 0;
        auto *caja = new QLineEdit(especial ? static_cast<QWidget *>(FrmEspecial) : this);
        caja->setObjectName(QStringLiteral("txtFields"));
        ToziJix2::FijaIndiceDeControl(caja, int(i));
        caja->setProperty("DataField", c.DataField);
        caja->installEventFilter(this);
        if (especial) {
            caja->setGeometry(px(90), px(720), px(3450), px(315));
        } else if (i < std::size(filas) && filas[i].etiqueta) {
            auto *etiqueta = new QLabel(QString::fromUtf8(filas[i].texto), this);
            etiqueta->setObjectName(QLatin1String(filas[i].nombre));
            etiqueta->setGeometry(px(120), px(filas[i].top), px(1200), px(315));
            *filas[i].etiqueta = etiqueta;
            caja->setGeometry(px(1350), px(filas[i].top), px(2340), px(315));
        }
        // Added for each field, placed or not, as paso and campo rely on equal indexes in both
        // lists.
        txtFields.push_back(caja);
    }
    // The boxes and labels made after the frame would be drawn over it; raised, it hides those
    // beneath when it is shown.
    FrmEspecial->raise();

    const auto boton = [this](const char *nombre, const char *texto, int left, int top, int ancho) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setGeometry(px(left), px(top), px(ancho), px(450));
        return b;
    };
    cmdAceptar = boton("cmdAceptar", "&Aceptar", 120, 2130, 1170);
    cmdConsultar = boton("cmdConsultar", "&Consultar", 1320, 2130, 1170);
    cmdCancelar = boton("cmdCancelar", "&Cancelar", 2520, 2130, 1170);
    cmdFiltrosFlias = boton("cmdFiltrosFlias", "&Proponer Familias", 120, 2940, 3570);

    connect(cmdAceptar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.cmdAceptar_Click(); }); });
    connect(cmdCancelar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.cmdCancelar_Click(); }); });
    connect(cmdFiltrosFlias, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.cmdFiltrosFlias_Click(); }); });
    // Bypasses the plain paso of the other buttons, because a lookup also has to decide where the
    // focus goes.
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { consultar(true); });

    Form_Load();
}

void FrmFiltrosCarga::Form_Load()
{
    // Loading goes as far as it gets: nothing of it stops the dialog.
    ModGlobal::AplicaIconoFormulario(this);
    ToziJix2::PreparaFormulario(this);
    cmdFiltrosFlias->setVisible(m_modelo.FiltrosFamilias);
    setFixedSize(px(AnchoFormulario), px(m_modelo.FiltrosFamilias ? AltoConFamilias : AltoFormulario));
    FrmEspecial->setVisible(m_modelo.FiltroEspecial);
    QLineEdit *especial = campo(QStringLiteral("Especial"));
    // setTabOrder places its second widget right after its first, so the chain is built link by
    // link. With the special box at index 4 of six, the order becomes 4, 0, 1, 2, 3, 5.
    if (m_modelo.FiltroEspecial) {
        // The special box is the first stop of the tab order.
        setTabOrder(especial, txtFields.front());
        QWidget *anterior = txtFields.front();
        for (QLineEdit *c : txtFields)
            if (c != especial && c != txtFields.front()) {
                setTabOrder(anterior, c);
                anterior = c;
            }
    }
    // The label and its box are switched together. The model has to contain a field named
    // Articulos even when the filter is off, since the box is used without a null test.
    lblArt->setVisible(m_modelo.FiltroArticulos);
    campo(QStringLiteral("Articulos"))->setVisible(m_modelo.FiltroArticulos);
    lblEspecial->setText(m_modelo.lblEspecial);
    for (std::size_t i = 0; i < txtFields.size(); ++i) {
        txtFields[i]->setText(m_modelo.txtFields[i].Text);
        txtFields[i]->setProperty("Tag", m_modelo.txtFields[i].Tag);
    }
}

// Returns null when the model has no such field, so a caller not sure of the name has to test it.
QLineEdit *FrmFiltrosCarga::campo(const QString &DataField) const
{
    const int i = m_modelo.IndiceCampo(DataField);
    return i < 0 ? nullptr : txtFields.at(std::size_t(i));
}

// All boxes are stored first, since the model gets no text while it is being typed. On the way
// back just the changed ones are written, which leaves the cursor alone in the rest. Visibility
// and labels are not refreshed here; they are set once in Form_Load.
void FrmFiltrosCarga::paso(const std::function<void()> &accion)
{
    for (std::size_t i = 0; i < txtFields.size(); ++i)
        m_modelo.txtFields[i].Text = txtFields[i]->text();
    accion();
    for (std::size_t i = 0; i < txtFields.size(); ++i)
        if (txtFields[i]->text() != m_modelo.txtFields[i].Text)
            txtFields[i]->setText(m_modelo.txtFields[i].Text);
    if (m_modelo.Oculto)
        done(1);
}

// The current box is asked for after the step, as the model may have changed it. If the lookup
// says not to go on, or there is no current box (a negative index), the focus stays where it is.
void FrmFiltrosCarga::consultar(bool devolverFoco)
{
    bool seguir = false;
    paso([&] { seguir = m_modelo.cmdConsultar_Click(); });
    const int actual = m_modelo.CajaActual();
    if (!seguir || !devolverFoco || actual < 0)
        return;
    // Back to the box, and Enter moves on to the next field.
    QLineEdit *caja = txtFields.at(std::size_t(actual));
    caja->setFocus(Qt::OtherFocusReason);
    ToziJix2::PasaFoco(caja, CodigoEnter);
}

bool FrmFiltrosCarga::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (caja && evento->type() == QEvent::FocusIn) {
        // Tells the model by index which box was entered; the event still goes on, so the box gets
        // its cursor.
        m_modelo.txtFields_GotFocus(ToziJix2::IndiceDeControl(caja));
    } else if (caja && evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // The form sees every key first: F5 is the lookup of the current box.
        if (tecla->key() == Qt::Key_F5) {
            // Goes through the model's Form_KeyDown instead of the button's handler, then treats
            // the focus as consultar does. The key is consumed whether or not anything was found.
            bool seguir = false;
            paso([&] { seguir = m_modelo.Form_KeyDown(CodigoF5); });
            if (seguir && m_modelo.CajaActual() >= 0) {
                QLineEdit *actual = txtFields.at(std::size_t(m_modelo.CajaActual()));
                actual->setFocus(Qt::OtherFocusReason);
                ToziJix2::PasaFoco(actual, CodigoEnter);
            }
            return true;
        }
        // Just moves the focus: no step runs, and the text reaches the model with the next paso.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            ToziJix2::PasaFoco(caja, CodigoEnter);
            return true;
        }
        // The filter may change the code it is given, and 0 means the key is refused, so the box
        // never sees it. Keys without text, such as the arrows, skip the filter.
        if (!tecla->text().isEmpty()) {
            int codigo = tecla->text().at(0).unicode();
            ToziJix2::FiltraTecla(caja, codigo);
            if (codigo == 0)
                return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Here F5 comes from a button with the focus, where the filter of the boxes does not apply.
void FrmFiltrosCarga::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F5) {
        consultar(true);
        return;
    }
    // No button is the default or the cancel one: Enter and Esc do nothing on the form itself.
    if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(evento);
}

// When the model has hidden itself its outcome is settled, and Cerrar must not run over it.
void FrmFiltrosCarga::closeEvent(QCloseEvent *evento)
{
    // The close box counts as "&Cancelar".
    if (!m_modelo.Oculto)
        m_modelo.Cerrar();
    QDialog::closeEvent(evento);
}

// The size was fixed in Form_Load, so the centre is worked out for the final height, with or
// without the families row. It is done once, so a later show leaves the window in place.
void FrmFiltrosCarga::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_centrada)
        return;
    m_centrada = true;
    if (const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

// Each call builds its window anew from f, and the filters entered are read back from f once the
// dialog has closed.
void mostrarFrmFiltrosCarga(Stock::FiltrosCarga &f)
{
    FrmFiltrosCarga frm(f);
    Dialogos::MostrarModal(&frm);
}
