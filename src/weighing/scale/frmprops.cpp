/*
 * Builds the scale settings dialog in code and carries values between its controls and
 * reglas.estado, the state that the rules in reglas work on. Form_Load fills that state and
 * mostrarEstado paints it. OK, Consultar and the field check each run leerEstado first, so that
 * typed text is in the state before a rule sees it, and repaint whenever the dialog stays open.
 * Radio clicks also write their own state fields at once. The family boxes send focus, mouse and
 * key events through eventFilter, which keeps m_actual on the box that Consultar works on. Both
 * accept and reject end in done.
 */
#include "weighing/scale/frmprops.h"

#include "platform/tozijix2_campos.h"
#include "startup/frm_loginv.h"
#include "util/parametrosform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Filling an empty combo box makes entry 0 current, so each list shows its first entry until
// mostrarEstado sets the stored index.
QComboBox *lista(QWidget *padre, const char *nombre, const QStringList &entradas)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->addItems(entradas);
    return c;
}

// Fills botones in place, and a button's position there is the number the state stores for it. The
// position also ends the object name: "optFlow" with four texts gives optFlow0 to optFlow3. textos
// needs at least N entries, since at() is called for each position.
template <std::size_t N>
QGroupBox *opciones(QWidget *padre, const QString &titulo, std::array<QRadioButton *, N> &botones,
                    const QStringList &textos, const char *nombre)
{
    auto *marco = new QGroupBox(titulo, padre);
    auto *l = new QVBoxLayout(marco);
    auto *grupo = new QButtonGroup(marco);
    for (std::size_t i = 0; i < N; ++i) {
        botones[i] = new QRadioButton(textos.at(int(i)), marco);
        botones[i]->setObjectName(QString::fromLatin1(nombre) + QString::number(i));
        grupo->addButton(botones[i], int(i));
        l->addWidget(botones[i]);
    }
    return marco;
}

// Checks the button at position i: with i = 2 on optFlow, "RTS" becomes the checked one.
// setChecked emits toggled but not clicked, so the clicked handlers connected in construir do not
// run, and painting the state leaves iFlow, iTempEcho and iModelo as the rules set them.
template <std::size_t N> void selecciona(std::array<QRadioButton *, N> &botones, int i)
{
    for (std::size_t k = 0; k < N; ++k) {
        botones[k]->setAutoExclusive(false);
        botones[k]->setChecked(int(k) == i);
        botones[k]->setAutoExclusive(true);
    }
}

// The reverse of selecciona: the position of the first checked button, or -1 when none is checked,
// so callers must be ready for a negative value in the state.
template <std::size_t N> int seleccionado(const std::array<QRadioButton *, N> &botones)
{
    for (std::size_t k = 0; k < N; ++k)
        if (botones[k]->isChecked())
            return int(k);
    return -1;
}

} // namespace

// Only the widgets exist after construction; the stored values arrive with Form_Load, which has to
// run before the dialog shows anything meaningful.
frmProps::frmProps(QWidget *parent, const QString &archivo) : QDialog(parent), reglas(archivo)
{
    setObjectName(QStringLiteral("frmProps"));
    setWindowTitle(QStringLiteral("Propiedades de CommPort"));
    construir();
}

// Must finish before any other method runs: mostrarEstado, leerEstado and the command handlers use
// the control pointers without testing them for null.
void frmProps::construir()
{
    auto *raiz = new QVBoxLayout(this);
    tabSettings = new QTabWidget(this);
    fraSettings = new QFrame(tabSettings);
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    tabSettings->addTab(fraSettings, QStringLiteral("Propiedades"));
    raiz->addWidget(tabSettings);

    auto *g = new QGridLayout(fraSettings);
    cboPort = lista(fraSettings, "cboPort", Balanza::EntradasPuerto());
    cboSpeed = lista(fraSettings, "cboSpeed", Balanza::EntradasVelocidad());
    cboDataBits = lista(fraSettings, "cboDataBits", Balanza::EntradasDatos());
    cboParity = lista(fraSettings, "cboParity", Balanza::EntradasParidad());
    cboStopBits = lista(fraSettings, "cboStopBits", Balanza::EntradasParada());
    g->addWidget(new QLabel(QStringLiteral("Puerto:"), fraSettings), 0, 0);
    g->addWidget(cboPort, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Velocidad máxima"), fraSettings), 1, 0);
    g->addWidget(cboSpeed, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Bits de datos:"), fraSettings), 2, 0);
    g->addWidget(cboDataBits, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Paridad:"), fraSettings), 3, 0);
    g->addWidget(cboParity, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Bits de parada:"), fraSettings), 4, 0);
    g->addWidget(cboStopBits, 4, 1);
    g->addWidget(opciones(fraSettings, QStringLiteral("Control de &flujo"), optFlow,
                          {QStringLiteral("Ninguno"), QStringLiteral("Xon/Xoff"), QStringLiteral("RTS"),
                           QStringLiteral("Xon/RTS")},
                          "optFlow"),
                 0, 2, 3, 1);
    g->addWidget(opciones(fraSettings, QStringLiteral("&Eco"), optEcho,
                          {QStringLiteral("Desactivado"), QStringLiteral("Activado")}, "optEcho"),
                 3, 2, 2, 1);
    g->addWidget(opciones(fraSettings, QStringLiteral("MODELO DE BALANZA"), OptTipoBalanza,
                          {QStringLiteral("Generico"), QStringLiteral("KRETZ")}, "OptTipoBalanza"),
                 0, 3, 2, 1);
    // These handlers react to the user's clicks alone and write iFlow, iTempEcho and iModelo
    // straight away. leerEstado does not touch those three; it copies the button positions into
    // optFlow, optEcho and OptTipoBalanza instead. Clicking "RTS" gives iFlow = 2 at once, while
    // estado.optFlow becomes 2 at the next leerEstado.
    for (std::size_t i = 0; i < optFlow.size(); ++i)
        connect(optFlow[i], &QRadioButton::clicked, this, [this, i] { reglas.estado.iFlow = int(i); });
    connect(optEcho[0], &QRadioButton::clicked, this, [this] { reglas.estado.iTempEcho = false; });
    connect(optEcho[1], &QRadioButton::clicked, this, [this] { reglas.estado.iTempEcho = true; });
    for (std::size_t i = 0; i < OptTipoBalanza.size(); ++i)
        connect(OptTipoBalanza[i], &QRadioButton::clicked, this,
                [this, i] { reglas.estado.iModelo = int(i); });

    auto *usos = new QGridLayout;
    ChkBalanza = new QCheckBox(QStringLiteral("Usa Balanza"), this);
    Chkautomatica = new QCheckBox(QStringLiteral("Lectura automatica"), this);
    ChkImprimir = new QCheckBox(QStringLiteral("Imprimir etiqueta"), this);
    ChkPideCanasto =
        new QCheckBox(QStringLiteral("Pide canastos o bandejas  -  Ingrese el peso en gramos"), this);
    TxtSegundos = new QLineEdit(this);
    TxtCanasto = new QLineEdit(this);
    TxtCanasto->setToolTip(QStringLiteral("Peso en Gramos para bandeja"));
    // Created here with the other option boxes but placed in the family frame further down, whose
    // layout takes it over as a child.
    TxtTol_DifKG = new QLineEdit(this);
    TxtTol_DifKG->setMaxLength(Balanza::AnchoCampo);
    usos->addWidget(ChkBalanza, 0, 0);
    usos->addWidget(Chkautomatica, 0, 1);
    usos->addWidget(new QLabel(QStringLiteral("Segundos para lectura automatica"), this), 0, 2);
    usos->addWidget(TxtSegundos, 0, 3);
    usos->addWidget(ChkImprimir, 1, 0);
    usos->addWidget(ChkPideCanasto, 1, 1, 1, 2);
    usos->addWidget(TxtCanasto, 1, 3);
    raiz->addLayout(usos);

    auto *familias = new QGroupBox(QStringLiteral("Excepciones por familia"), this);
    auto *fg = new QGridLayout(familias);
    auto *explicacion = new QLabel(
        QStringLiteral(
            "El peso del producto puede variar hasta el Porcentaje indicado, solo el administrador "
            "podrá pesar por debajo de dicho porcentaje !"),
        familias);
    explicacion->setWordWrap(true);
    fg->addWidget(explicacion, 0, 0, 1, 3);
    fg->addWidget(new QLabel(QStringLiteral("Tolerancia general %"), familias), 1, 0);
    fg->addWidget(TxtTol_DifKG, 1, 1);
    for (int r = 0; r < Balanza::Ranuras; ++r) {
        // Each row r pairs two boxes of the one array: r on the left and Ranuras + r on the right,
        // so row 0 holds members 0 and Ranuras. Creating them together also makes them neighbours
        // in the focus chain, so focusNextChild goes from the left box to the right one and then
        // down a row.
        for (int k : {r, Balanza::Ranuras + r}) {
            auto *t = new QLineEdit(familias);
            t->setObjectName(QStringLiteral("txtfields%1").arg(k));
            t->setMaxLength(Balanza::AnchoCampo);
            t->setProperty("DataField", Balanza::DataFieldCampo(k));
            t->setProperty("Tag", Balanza::TagCampo(k));
            // eventFilter finds the box through this property, so it must equal the position in
            // txtfields.
            t->setProperty("Index", k);
            t->installEventFilter(this);
            txtfields[std::size_t(k)] = t;
        }
        lblDesc[std::size_t(r)] = new QLabel(familias);
        lblDesc[std::size_t(r)]->setProperty("DataField", Balanza::DataFieldCampo(r));
        fg->addWidget(txtfields[std::size_t(r)], r + 2, 0);
        fg->addWidget(lblDesc[std::size_t(r)], r + 2, 1);
        fg->addWidget(txtfields[std::size_t(Balanza::Ranuras + r)], r + 2, 2);
    }
    raiz->addWidget(familias);

    Label6 = new QLabel(QStringLiteral("Para realizar cambios debe tener atributos de Administrador"), this);
    lblusuario = new QLabel(QStringLiteral("Click aqui para cambiar de usuario"), this);
    lblusuario->setObjectName(QStringLiteral("lblusuario"));
    lblusuario->installEventFilter(this);
    raiz->addWidget(Label6);
    raiz->addWidget(lblusuario);

    auto *botones = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    // Buttons in a QDialog are auto-default, so Enter in a plain box such as TxtSegundos would
    // press one of them. Switching this off on all three keeps Enter from closing the dialog or
    // starting a lookup.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    CmdConsultar->setAutoDefault(false);
    botones->addWidget(CmdConsultar);
    botones->addStretch();
    botones->addWidget(cmdOK);
    botones->addWidget(cmdCancel);
    raiz->addLayout(botones);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, [this] { cmdOK_Click(); });
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { CmdConsultar_Click(); });
}

void frmProps::Form_Load()
{
    reglas.Cargar();
    mostrarEstado();
}

// An index that matches no entry leaves its list blank, and the next leerEstado then reads back
// -1. The boxes with a maximum length cut a longer text to AnchoCampo, and the cut text is what
// returns to the state.
void frmProps::mostrarEstado()
{
    const Balanza::EstadoProps &e = reglas.estado;
    cboPort->setCurrentIndex(e.cboPort);
    cboSpeed->setCurrentIndex(e.cboSpeed);
    cboDataBits->setCurrentIndex(e.cboDataBits);
    cboParity->setCurrentIndex(e.cboParity);
    cboStopBits->setCurrentIndex(e.cboStopBits);
    selecciona(optFlow, e.optFlow);
    selecciona(optEcho, e.optEcho);
    selecciona(OptTipoBalanza, e.OptTipoBalanza);
    ChkBalanza->setChecked(e.ChkBalanza);
    Chkautomatica->setChecked(e.Chkautomatica);
    ChkImprimir->setChecked(e.ChkImprimir);
    ChkPideCanasto->setChecked(e.ChkPideCanasto);
    TxtSegundos->setText(e.TxtSegundos);
    TxtCanasto->setText(e.TxtCanasto);
    TxtTol_DifKG->setText(e.TxtTol_DifKG);
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        txtfields[i]->setText(e.txtfields[i]);
    for (std::size_t i = 0; i < lblDesc.size(); ++i)
        lblDesc[i]->setText(e.lblDesc[i]);
}

// lblDesc is left out because the labels cannot be edited: their texts travel only from the state
// to the window.
void frmProps::leerEstado()
{
    Balanza::EstadoProps &e = reglas.estado;
    e.cboPort = cboPort->currentIndex();
    e.cboSpeed = cboSpeed->currentIndex();
    e.cboDataBits = cboDataBits->currentIndex();
    e.cboParity = cboParity->currentIndex();
    e.cboStopBits = cboStopBits->currentIndex();
    e.optFlow = seleccionado(optFlow);
    e.optEcho = seleccionado(optEcho);
    e.OptTipoBalanza = seleccionado(OptTipoBalanza);
    e.ChkBalanza = ChkBalanza->isChecked();
    e.Chkautomatica = Chkautomatica->isChecked();
    e.ChkImprimir = ChkImprimir->isChecked();
    e.ChkPideCanasto = ChkPideCanasto->isChecked();
    e.TxtSegundos = TxtSegundos->text();
    e.TxtCanasto = TxtCanasto->text();
    e.TxtTol_DifKG = TxtTol_DifKG->text();
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        e.txtfields[i] = txtfields[i]->text();
}

// A refusal keeps the dialog open and repaints it from the state the rules left. campoRechazado is
// a position in txtfields; a negative one means there is no family box to return to, and the focus
// stays where it was.
void frmProps::cmdOK_Click()
{
    leerEstado();
    const Balanza::PropiedadesBalanza::ResultadoAceptar r = reglas.Aceptar();
    if (!r.cerrar) {
        mostrarEstado();
        if (r.campoRechazado >= 0)
            txtfields[std::size_t(r.campoRechazado)]->setFocus();
        return;
    }
    accept();
}

void frmProps::cmdCancel_Click()
{
    reject();
}

// Does nothing until a family box has been entered or clicked, or when that box has an empty Tag.
// The Tag is tested here although FocusIn already disables the button for such boxes, because F5
// and the right button call this method directly.
void frmProps::CmdConsultar_Click()
{
    // Copied first, since focus changes during the lookup can rewrite m_actual through
    // eventFilter, and a failed lookup must return to the box it began from.
    const int i = m_actual;
    if (i < 0 || txtfields[std::size_t(i)]->property("Tag").toString().isEmpty())
        return;
    leerEstado();
    const bool paso = reglas.Consultar(i);
    mostrarEstado();
    if (paso)
        focusNextChild();
    else
        txtfields[std::size_t(i)]->setFocus();
}

// The state is not loaded again after the login window, so what was typed in the dialog stays.
void frmProps::lblusuario_Click()
{
    MostrarFrm_LoginV(this);
}

// KeyCode is one of the numbers eventFilter produces, not a Qt key. CampoValida returns true for a
// refusal, the opposite sense to Consultar, so true keeps the focus on this box and false moves
// on.
void frmProps::txtfields_KeyDown(int Index, int KeyCode)
{
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    leerEstado();
    const bool rechazo = reglas.CampoValida(Index);
    mostrarEstado();
    if (rechazo)
        txtfields[std::size_t(Index)]->setFocus();
    else
        focusNextChild();
}

bool frmProps::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == lblusuario && evento->type() == QEvent::MouseButtonRelease) {
        lblusuario_Click();
        return true;
    }
    // An object without the property gives -1. The pointer comparison then makes sure that it is
    // really the box at that position, and anything else goes to the base class.
    const int i = objeto->property("Index").isValid() ? objeto->property("Index").toInt() : -1;
    if (i < 0 || i >= int(txtfields.size()) || objeto != txtfields[std::size_t(i)])
        return QDialog::eventFilter(objeto, evento);
    QLineEdit *t = txtfields[std::size_t(i)];
    switch (evento->type()) {
    case QEvent::FocusIn:
        m_actual = i;
        t->setStyleSheet(QStringLiteral("background-color: cyan;"));
        t->selectAll();
        CmdConsultar->setEnabled(!t->property("Tag").toString().isEmpty());
        break;
    case QEvent::FocusOut:
        t->setStyleSheet(QStringLiteral("background-color: white;"));
        break;
    // Sets m_actual before the lookup so that a right click works on the box under the pointer.
    // Returning true keeps that press from the line edit.
    case QEvent::MouseButtonPress:
        m_actual = i;
        if (static_cast<QMouseEvent *>(evento)->button() == Qt::RightButton) {
            CmdConsultar_Click();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Translates Qt keys to the codes txtfields_KeyDown takes: both Enter keys give 13, Up 38
        // and Down 40. Any other key gives 0 and reaches the box as usual, while the translated
        // ones are consumed here.
        const int codigo = tecla == Qt::Key_Return || tecla == Qt::Key_Enter ? 13
                           : tecla == Qt::Key_Up                             ? 38
                           : tecla == Qt::Key_Down                           ? 40
                                                                             : 0;
        if (codigo) {
            txtfields_KeyDown(i, codigo);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

// QDialog's accept and reject, the latter also used by Esc, both call done, so one override covers
// OK and Cancel alike. The form's parameters are stored before the base call, which hides the
// window.
void frmProps::done(int resultado)
{
    ModGlobal::GuardaParametrosForm(this, QString());
    QDialog::done(resultado);
}
