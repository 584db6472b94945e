// The save command's side dialogs: MiPyME transmission system and delivery data.

#include "sales/formulario/dialogos_grabar_ui.h"

#include "platform/teclas_vb.h"
#include "platform/ui/tozijix2_ui.h"

#include <algorithm>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds two Qt dialogs as views over state objects that come from the caller. Typing and list
// selection go into those objects through signals as they happen, and the buttons call their
// methods before closing. In the delivery dialog the results of those methods also decide whether
// the window closes or the focus moves, and mostrar then copies the texts back to the widgets. Its
// boxes get their keys through an event filter first; keys they leave unused go up to
// keyPressEvent.
void botones(QDialog *d, QVBoxLayout *capa, QPushButton *&aceptar, QPushButton *&cancelar)
{
    auto *fila = new QHBoxLayout;
    aceptar = new QPushButton(QStringLiteral("Aceptar"), d);
    cancelar = new QPushButton(QStringLiteral("Cancelar"), d);
    aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    cancelar->setObjectName(QStringLiteral("CmdCancelar"));
    // QDialog hands an unused Enter to the default button, so Enter in the list accepts.
    aceptar->setDefault(true);
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    // The row was made without a parent; adding it here gives it an owner. The buttons already
    // belong to the dialog.
    capa->addLayout(fila);
}

} // namespace

// The state is held by reference, so it must outlive this window.
FrmSistemaDeTransmisionVista::FrmSistemaDeTransmisionVista(Ventas::FrmSistemaDeTransmisionFacturaDeCredito &d,
                                                           QWidget *parent)
    : QDialog(parent), datos(d)
{
    setObjectName(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"));
    setWindowTitle(Ventas::FrmSistemaDeTransmisionFacturaDeCredito::Titulo());
    auto *capa = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->addItems(datos.List);
    List1->setCurrentRow(datos.ListIndex);
    capa->addWidget(List1);
    botones(this, capa, CmdAceptar, CmdCancelar);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    // Connected after setCurrentRow, so showing the initial selection does not write to datos. Qt
    // reports -1 when no row is current, and that is stored as it comes.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int fila) { datos.ListIndex = fila; });
}

void FrmSistemaDeTransmisionVista::CmdAceptar_Click()
{
    // The state is updated before accept ends the modal loop, so the caller finds it complete when
    // the dialog returns.
    datos.Aceptar();
    accept();
}

void FrmSistemaDeTransmisionVista::CmdCancelar_Click()
{
    datos.Cancelar();
    reject();
}

FrmDatosRepartoVista::FrmDatosRepartoVista(std::shared_ptr<Ventas::FrmDatosReparto> d, QWidget *parent)
    : QDialog(parent), datos(std::move(d))
{
    using D = Ventas::FrmDatosReparto;
    setObjectName(QStringLiteral("FrmDatosReparto"));
    setWindowTitle(QStringLiteral("Datos de Entrega"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Must run before the boxes and the driver label are filled below, since they copy the texts
    // it leaves in datos.
    datos->Carga();
    auto *capa = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    // Matched by position with TxtFields, DataField, Tag and MaxLength: caption 3 goes with box 3.
    // Adding a box means adding a caption, or the loop reads past the end.
    static const char *const rotulos[] = {"Fecha estimada de entrega", "Lugar de entrega", "Patente",
                                          "Chofer Asignado:", "Zona:"};
    for (std::size_t i = 0; i < TxtFields.size(); ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("TxtFields%1").arg(i));
        t->setProperty("DataField", QLatin1String(D::DataField[i]));
        t->setProperty("Tag", QLatin1String(D::Tag[i]));
        // A length of 0 or less leaves the box with Qt's own limit.
        if (D::MaxLength[i] > 0)
            t->setMaxLength(D::MaxLength[i]);
        t->setText(datos->TxtFields[i]);
        // Connected after setText, so the first fill does not write back. The index is captured by
        // value because the loop variable is gone when the signal fires.
        connect(t, &QLineEdit::textChanged, this,
                [this, i](const QString &texto) { datos->TxtFields[i] = texto; });
        t->installEventFilter(this);
        TxtFields[i] = t;
    }
    LblChofer = new QLabel(datos->LblChofer, this);
    LblChofer->setObjectName(QStringLiteral("LblChofer"));
    for (std::size_t i = 0; i < TxtFields.size(); ++i) {
        if (int(i) == D::Chofer) {
            auto *fila = new QHBoxLayout;
            fila->addWidget(TxtFields[i]);
            fila->addWidget(LblChofer, 1);
            campos->addRow(QString::fromUtf8(rotulos[i]), fila);
        } else {
            campos->addRow(QString::fromUtf8(rotulos[i]), TxtFields[i]);
        }
    }
    capa->addLayout(campos);
    auto *fila = new QHBoxLayout;
    CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CmdConsultar = new QPushButton(QStringLiteral("C&onsultar"), this);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    for (QPushButton *b : {CmdAceptar, CmdConsultar, CmdCancelar}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and an Enter could
        // then press one of them. Here Enter has to mean "check the box and move on".
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    capa->addLayout(fila);
    // Driver, delivery date, the place lines, zone, then accept, cancel and the lookup.
    QWidget *orden[] = {TxtFields[D::Chofer], TxtFields[D::FechaEntrega],
                        TxtFields[D::Lugar1], TxtFields[D::Lugar2],
                        TxtFields[D::Zona],   CmdAceptar,
                        CmdCancelar,          CmdConsultar};
    // Links neighbouring pairs: eight widgets give seven calls, the last one joining positions 6
    // and 7.
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i], orden[i + 1]);
    TxtFields[D::Chofer]->setFocus(Qt::OtherFocusReason);
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
}

void FrmDatosRepartoVista::mostrar()
{
    // Only boxes whose text differs are rewritten, because setText moves the cursor to the end. A
    // rewrite fires textChanged, which stores the shown text in datos again.
    for (std::size_t i = 0; i < TxtFields.size(); ++i)
        if (TxtFields[i]->text() != datos->TxtFields[i])
            TxtFields[i]->setText(datos->TxtFields[i]);
    LblChofer->setText(datos->LblChofer);
}

bool FrmDatosRepartoVista::eventFilter(QObject *objeto, QEvent *evento)
{
    for (std::size_t i = 0; i < TxtFields.size(); ++i) {
        if (objeto != TxtFields[i])
            continue;
        if (evento->type() == QEvent::FocusIn) {
            // Leaving a box does not clear Actual, so a click on the lookup button, which may take
            // the focus, still knows which box was in use.
            datos->Actual = int(i);
        } else if (evento->type() == QEvent::FocusOut) {
            TxtFields[i]->setStyleSheet(QStringLiteral("background: white; color: black;"));
        } else if (evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            // Return and the keypad Enter both become 13. A result of 0 means the key does not
            // navigate and goes on to the character filter.
            const int codigo = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ? 13
                               : tecla->key() == Qt::Key_Up                                    ? 38
                               : tecla->key() == Qt::Key_Down                                  ? 40
                                                                                               : 0;
            if (codigo != 0) {
                TxtFields_KeyDown(int(i), codigo);
                // Consumes the key, so neither the line edit nor the dialog handles it a second
                // time.
                return true;
            }
            // The box's key filter may change or cancel a typed character.
            if (ToziJix2::FiltraTeclaEnCaja(TxtFields[i], static_cast<QKeyEvent *>(evento)))
                return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmDatosRepartoVista::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_F5:
        CmdConsultar_Click();
        return;
    case Qt::Key_F2:
        CmdAceptar_Click();
        return;
    case Qt::Key_Escape:
        // QDialog's own Escape would call reject directly and skip the cancel step on datos.
        CmdCancelar_Click();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void FrmDatosRepartoVista::TxtFields_KeyDown(int indice, int KeyCode)
{
    const bool avanza = datos->TeclaEnCampo(indice, KeyCode);
    // Runs before the refusal test, so texts changed by the check are shown even when the focus
    // stays.
    mostrar();
    if (!avanza)
        return;
    // The boxes in their tab order; Up goes back one.
    using D = Ventas::FrmDatosReparto;
    static const int orden[] = {D::Chofer, D::FechaEntrega, D::Lugar1, D::Lugar2, D::Zona};
    const auto *p = std::find(std::begin(orden), std::end(orden), indice);
    const qsizetype pos = p - std::begin(orden);
    // From Lugar1, position 2, Up gives 1 (FechaEntrega) and Enter gives 3 (Lugar2). Enter on Zona
    // gives 5, past the end, so the accept button takes the focus. Up on Chofer gives -1 and
    // nothing moves.
    const qsizetype destino = KeyCode == TeclasVB::TeclaArriba ? pos - 1 : pos + 1;
    if (destino >= 0 && destino < qsizetype(std::size(orden))) {
        // Set by hand as well as in the event filter, because FocusIn arrives only while the
        // window is active.
        datos->Actual = orden[destino];
        TxtFields[std::size_t(orden[destino])]->setFocus(Qt::OtherFocusReason);
    } else if (destino >= qsizetype(std::size(orden))) {
        CmdAceptar->setFocus(Qt::OtherFocusReason);
    }
}

void FrmDatosRepartoVista::CmdConsultar_Click()
{
    // Noted before the lookup, so the step below applies to the box that asked even if Actual
    // changes meanwhile.
    const int actual = datos->Actual;
    if (!datos->Consultar())
        return;
    mostrar();
    // Acts as if Enter had been pressed, so a looked-up value passes the same check as a typed one
    // before the focus moves on.
    TxtFields_KeyDown(actual, 13);
}

void FrmDatosRepartoVista::CmdAceptar_Click()
{
    // A refusal keeps the window open and shows whatever the check left in the texts.
    if (!datos->CmdAceptar_Click()) {
        mostrar();
        return;
    }
    accept();
}

void FrmDatosRepartoVista::CmdCancelar_Click()
{
    datos->CmdCancelar_Click();
    reject();
}
