/*
 * Wraps one modal dialog around a Ventas::FiltroOCPend that the caller owns, and leaves the
 * filter's rules to that model. Button clicks, Enter in a box and window activation pass through
 * paso, which copies the boxes into the model, runs the model's handler, writes the model back to
 * the widgets and closes the dialog once the model reports Oculto. The close box takes a shorter
 * path through closeEvent. The outcome is read from the model, not from the dialog's result code.
 */
#include "sales/formulario/frmfiltroocpend.h"

#include "platform/ui/dialogos.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Keeps a reference to modelo, not a copy, so the model must outlive the window.
FrmFiltroOCPend::FrmFiltroOCPend(Ventas::FiltroOCPend &modelo, QWidget *parent)
    : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FrmFiltroOCPend"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *grid = new QGridLayout(this);
    struct Campo {
        const char *dataField;
        int largo;
    };
    // The order fixes each box's index in TxtFields, and leer and mostrar pair boxes with the
    // model's by that index: 0 SUCURSAL, 1 NUMERO, 2 LETRA, 3 TC.
    const Campo campos[] = {{"SUCURSAL", 4}, {"NUMERO", 8}, {"LETRA", 1}, {"TC", 4}};
    for (const Campo &c : campos) {
        auto *texto = new QLineEdit(this);
        texto->setObjectName(QStringLiteral("TxtFields"));
        texto->setMaxLength(c.largo);
        texto->setProperty("DataField", QLatin1String(c.dataField));
        texto->installEventFilter(this);
        TxtFields.push_back(texto);
    }
    // Slots 2 and 3 stay null, so loops over the labels must name 0, 1 and 4.
    lblTitulo.assign(5, nullptr);
    for (int i : {0, 1, 4}) {
        lblTitulo[std::size_t(i)] = new QLabel(this);
        lblTitulo[std::size_t(i)]->setObjectName(QStringLiteral("lblTitulo"));
        lblTitulo[std::size_t(i)]->setProperty("Index", i);
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("X"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Inside a QDialog push buttons are auto-default unless told otherwise, and Enter could then
    // click one.
    for (QPushButton *b : {cmdOK, cmdCancel})
        b->setAutoDefault(false);

    // The type stands at the top; the number's boxes below, then the buttons.
    grid->addWidget(lblTitulo[0], 0, 0);
    grid->addWidget(TxtFields[Ventas::FiltroOCPend::TC], 0, 1);
    grid->addWidget(lblTitulo[1], 0, 2, 1, 2);
    grid->addWidget(lblTitulo[4], 1, 0, 1, 4);
    for (int i = 0; i < 3; ++i)
        grid->addWidget(TxtFields[std::size_t(i)], 2, i);
    grid->addWidget(cmdOK, 3, 2);
    grid->addWidget(cmdCancel, 3, 3);
    // Tab order: point of sale, number, letter, OK, Cancel, and the type last.
    QWidget *orden[] = {TxtFields[0], TxtFields[1], TxtFields[2], cmdOK, cmdCancel, TxtFields[3]};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);

    connect(cmdOK, &QPushButton::clicked, this, [this] { paso([this] { m_modelo.cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { paso([this] { m_modelo.cmdCancel_Click(); }); });
    // Needs every box and label to exist already, since it writes to them all.
    mostrar();
    // Ties the window to its size hint, so it shrinks or grows when mostrar hides or shows the
    // type's widgets.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    TxtFields[0]->setFocus();
}

void FrmFiltroOCPend::leer()
{
    for (std::size_t i = 0; i < TxtFields.size(); ++i)
        m_modelo.TxtFields[i] = TxtFields[i]->text();
}

void FrmFiltroOCPend::mostrar()
{
    setWindowTitle(m_modelo.Caption);
    // Unchanged text is left alone because setText would move the cursor and drop the selection
    // and undo history.
    for (std::size_t i = 0; i < TxtFields.size(); ++i)
        if (TxtFields[i]->text() != m_modelo.TxtFields[i])
            TxtFields[i]->setText(m_modelo.TxtFields[i]);
    for (int i : {0, 1, 4})
        lblTitulo[std::size_t(i)]->setText(m_modelo.lblTitulo[i]);
    TxtFields[Ventas::FiltroOCPend::TC]->setVisible(m_modelo.TipoVisible);
    lblTitulo[0]->setVisible(m_modelo.TipoVisible);
    lblTitulo[1]->setVisible(m_modelo.TipoVisible);
}

// The order matters: without leer first the handler would work on stale text, and mostrar would
// then overwrite what was typed.
template <typename Accion> void FrmFiltroOCPend::paso(Accion accion)
{
    leer();
    accion();
    mostrar();
    if (m_modelo.Oculto)
        done(1);
}

bool FrmFiltroOCPend::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate) {
        paso([this] { m_modelo.Form_Activate(); });
    } else if (evento->type() == QEvent::Show && !m_centrada) {
        // Centres on the first showing only; with a 1920x1040 free area at the origin and a
        // 240x160 hint, the corner lands at (839, 439).
        m_centrada = true;
        if (const QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
            move(pantalla->availableGeometry().center() -
                 QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
    }
    return QDialog::event(evento);
}

bool FrmFiltroOCPend::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (caja && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            const auto it = std::find(TxtFields.begin(), TxtFields.end(), caja);
            const int indice = int(it - TxtFields.begin());
            // Runs before the focus moves, so the box already shows the model's text when the next
            // one in tab order gets the focus.
            paso([this, indice] { m_modelo.txtFields_Enter(indice); });
            focusNextChild();
            // Consumes the key, so neither the line edit nor the dialog handles it again.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmFiltroOCPend::keyPressEvent(QKeyEvent *evento)
{
    // No default or cancel button: Enter and Esc do nothing on the form itself.
    if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(evento);
}

void FrmFiltroOCPend::closeEvent(QCloseEvent *evento)
{
    // The close box counts as Cancel.
    if (!m_modelo.Oculto) {
        leer();
        m_modelo.cmdCancel_Click();
    }
    QDialog::closeEvent(evento);
}

Ventas::MostrarFiltroOCPend mostrarFiltroOCPend()
{
    return [](Ventas::FiltroOCPend &f) {
        // The window lives only for this call, so its reference to f ends before the caller uses
        // the result.
        FrmFiltroOCPend frm(f);
        Dialogos::MostrarModal(&frm);
    };
}
