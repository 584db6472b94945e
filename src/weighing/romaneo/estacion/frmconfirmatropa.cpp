/*
 * Builds the weighing window's controls and ties them to the station object, which holds the rules
 * and the view state. A handler that runs a station rule first copies the operator's input into
 * the view with leer, calls the station member, then writes the view back to the controls with
 * mostrar; handlers whose rule may ask for the focus end with enfocar. The scale reader works
 * beside this path: its callbacks put the weight straight into the kilos box and the view, and
 * mostrar starts or stops its timer. Keys and focus changes of the fields, the grid and the cell
 * editor arrive through eventFilter. Form_Load must run after construction, as it loads the
 * station and the stored scale options, and closing the window stores those options and closes the
 * reader.
 */
#include "weighing/romaneo/estacion/frmconfirmatropa.h"

#include "document/grilla/grilla_flex_vista.h"
#include "platform/teclas_vb.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/arranque_acceso.h"
#include "startup/barra_estado_ui.h"
#include "startup/configuracion.h"
#include "util/controles.h"
#include "util/estilos.h"
#include "util/globales.h"
#include "util/msgboxtemporal.h"
#include "weighing/romaneo/estacion/confirmacion.h"
#include "weighing/romaneo/estacion/frmcorrige.h"
#include "weighing/romaneo/estacion/frmdientes.h"
#include "weighing/romaneo/estacion/frmfechahora.h"
#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/frmprops.h"
#include "weighing/scale/puerto_serie_balanza.h"

#include <cmath>
#include <QApplication>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Turns a colour value into a style sheet rule. The lowest byte is red, the next green, the third
// blue, so the bytes come out in the reverse of their written order: 255 gives #ff0000, and
// 0xFFFF00 gives #00ffff, not yellow.
QString colorCss(ColorVB c)
{
    // The button face is a system colour number, not a mix of red, green and blue; taken byte by
    // byte it would give #0f0000, nearly black. An empty rule leaves the control its normal look.
    if (c == Romaneo::ColorBoton)
        return {};
    return QStringLiteral("background-color: #%1%2%3;")
        .arg(c & 0xFF, 2, 16, QChar(u'0'))
        .arg((c >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((c >> 16) & 0xFF, 2, 16, QChar(u'0'));
}

} // namespace

// The order matters: construir takes the address of the reader's timer and connects buttons to the
// reader, so the reader has to exist first. The callbacks in turn use boxes and labels that
// construir creates, so they can only run once it has finished.
frmConfirmaTropa::frmConfirmaTropa(QWidget *parent, std::unique_ptr<Balanza::PuertoBalanza> puerto)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmConfirmaTropa"));
    setWindowTitle(QStringLiteral("Romaneo"));
    Balanza::VistaLector v;
    // The weight goes into the box and the view together. Some handlers call mostrar without leer,
    // and with only the box set they would put the previous weight back over the new reading.
    v.kilos = [this](const QString &k) {
        txtfields[2]->setText(k);
        estacion.vista.txtKilos = k;
    };
    v.estado = [this](const QString &e) { lblDesc->setText(e); };
    v.EstadoBalanza = [this](bool abierto) {
        ImgOn->setVisible(abierto);
        iMGoFF->setVisible(!abierto);
    };
    v.frmProps = [this] {
        frmProps d(this, Balanza::ArchivoFaena);
        d.Form_Load();
        Dialogos::MostrarModal(&d);
    };
    v.pitido = [] { QApplication::beep(); };
    Balanza::OpcionesLector o;
    o.archivo = Balanza::ArchivoFaena;
    o.estacion = true;
    // A port handed in by the caller is taken over by the reader; with a null pointer the reader
    // gets a serial port of its own.
    lector = std::make_unique<Balanza::LectorBalanza>(
        puerto ? std::move(puerto) : std::make_unique<Balanza::PuertoSerieBalanza>(), o, v);
    construir();
    // The station has no widgets, so it asks through this function. The dialog lives only for the
    // call, and its optional answer goes back unchanged: an empty one tells the station that the
    // weighing is cancelled.
    estacion.FrmDientes = [this] {
        FrmDientes d(this);
        return d.pedir();
    };
    estacion.MensajeTemporal = [](const QString &texto, const QString &titulo) {
        MsgBoxTemporal::MensajeTemporal(texto, 0, titulo, 0);
    };
}

frmConfirmaTropa::~frmConfirmaTropa() = default;

// Creates the controls, lays them out and connects them. Captions and states set here are starting
// values, which the mostrar at the end of Form_Load replaces for the controls it covers. The event
// filters are installed along the way, so eventFilter already receives events while later controls
// do not exist yet.
void frmConfirmaTropa::construir()
{
    auto *raiz = new QVBoxLayout(this);
    lblTitulo = new QLabel(QStringLiteral("ROMANEO"), this);
    QFont grande = lblTitulo->font();
    grande.setPointSize(16);
    grande.setBold(true);
    lblTitulo->setFont(grande);
    raiz->addWidget(lblTitulo);

    auto *centro = new QHBoxLayout;
    FrmFaena = new QGroupBox(QStringLiteral("Tropa"), this);
    auto *faena = new QGridLayout(FrmFaena);
    const char *campos[] = {"idtropa", "secuencia", "kilos", "Categoria"};
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        // The boxes are created on the window, but adding them to a frame's layout makes them
        // children of that frame. Disabling FrmFaena therefore also disables the troop box, and
        // disabling FrmBalanza the sequence, category and kilos boxes.
        txtfields[i] = new QLineEdit(this);
        txtfields[i]->setObjectName(QStringLiteral("txtfields%1").arg(i));
        txtfields[i]->setProperty("DataField", QString::fromLatin1(campos[i]));
        txtfields[i]->setProperty("Index", int(i));
        txtfields[i]->installEventFilter(this);
    }
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        txtfields[i]->setProperty("Tag", Romaneo::EstacionRomaneo::Tag(int(i)));
    // The kilos: the scale's display.
    txtfields[2]->setAlignment(Qt::AlignRight);
    txtfields[2]->setStyleSheet(QStringLiteral("QLineEdit { background-color: #000000; color: #00FF00; }"));
    {
        QFont f = txtfields[2]->font();
        f.setPointSize(20);
        f.setBold(true);
        txtfields[2]->setFont(f);
    }
    txtfields[3]->setMaxLength(4);
    lstTropas = new QListWidget(FrmFaena);
    lstTropas->setObjectName(QStringLiteral("lstTropas"));
    lblPlanilla = new QLabel(FrmFaena);
    lblCarnicero = new QLabel(FrmFaena);
    LblCantidad = new QLabel(QStringLiteral("1"), FrmFaena);
    CmdCargar = new QPushButton(QStringLiteral("Cargar >>>"), FrmFaena);
    faena->addWidget(lstTropas, 0, 0, 1, 2);
    faena->addWidget(new QLabel(QStringLiteral("Tropa"), FrmFaena), 1, 0);
    faena->addWidget(txtfields[0], 1, 1);
    faena->addWidget(new QLabel(QStringLiteral("Planilla"), FrmFaena), 2, 0);
    faena->addWidget(lblPlanilla, 2, 1);
    faena->addWidget(lblCarnicero, 3, 0, 1, 2);
    faena->addWidget(new QLabel(QStringLiteral("Cabezas"), FrmFaena), 4, 0);
    faena->addWidget(LblCantidad, 4, 1);
    faena->addWidget(CmdCargar, 5, 0, 1, 2);
    centro->addWidget(FrmFaena, 1);

    FrmBalanza = new QGroupBox(QStringLiteral("Balanza"), this);
    auto *balanza = new QGridLayout(FrmBalanza);
    balanza->addWidget(new QLabel(QStringLiteral("Secuencia"), FrmBalanza), 0, 0);
    balanza->addWidget(txtfields[1], 0, 1);
    balanza->addWidget(new QLabel(QStringLiteral("Categoria"), FrmBalanza), 1, 0);
    balanza->addWidget(txtfields[3], 1, 1);
    lblCategoria = new QLabel(FrmBalanza);
    balanza->addWidget(lblCategoria, 1, 2);
    balanza->addWidget(new QLabel(QStringLiteral("KILOS"), FrmBalanza), 2, 0);
    txtfields[2]->setText(QStringLiteral("0"));
    balanza->addWidget(txtfields[2], 2, 1);
    OptLado[0] = new QRadioButton(QStringLiteral("Derecho"), FrmBalanza);
    OptLado[1] = new QRadioButton(QStringLiteral("Izquierdo"), FrmBalanza);
    balanza->addWidget(OptLado[0], 3, 0);
    balanza->addWidget(OptLado[1], 3, 1);
    CMdPesar = new QPushButton(QStringLiteral("&PESAR"), FrmBalanza);
    CmdAgregar = new QPushButton(QStringLiteral("Confirma Pesada"), FrmBalanza);
    balanza->addWidget(CMdPesar, 4, 0);
    balanza->addWidget(CmdAgregar, 4, 1);
    centro->addWidget(FrmBalanza, 1);

    FrmCategoria = new QGroupBox(this);
    auto *categorias = new QGridLayout(FrmCategoria);
    for (int i = 0; i < Romaneo::BotonesCategoria; ++i) {
        auto *b = new QPushButton(QStringLiteral("NO"), FrmCategoria);
        b->setObjectName(QStringLiteral("OptCategoria%1").arg(i));
        b->setCheckable(true);
        b->setEnabled(false);
        // Two buttons to a row: index 5 goes to row 2, column 1. The index is also the button's
        // place in vista.OptCategoria, so both arrays have to keep the same order and length.
        categorias->addWidget(b, i / 2, i % 2);
        OptCategoria[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { OptCategoria_Click(i); });
    }
    centro->addWidget(FrmCategoria, 1);
    raiz->addLayout(centro);

    auto *grillas = new QHBoxLayout;
    MSFlexGrid5 = new GrillaFlexVista(this);
    MSFlexGrid5->setObjectName(QStringLiteral("MSFlexGrid5"));
    // The view draws the station's own grid model, so cells are not copied by leer or mostrar; a
    // change the station makes in the model is there at the next repaint.
    MSFlexGrid5->setGrilla(&estacion.MSFlexGrid5);
    MSFlexGrid5->installEventFilter(this);
    MSFlexGrid5->viewport()->installEventFilter(this);
    // A child of the viewport, not of the grid, so that its position is in the same coordinates as
    // the cell rectangle mostrar places it over.
    txtEdit = new QLineEdit(MSFlexGrid5->viewport());
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setFrame(false);
    txtEdit->setStyleSheet(QStringLiteral("background-color: #FFFFD0;"));
    txtEdit->setFont(QFont(QStringLiteral("Arial"), 12));
    txtEdit->hide();
    txtEdit->installEventFilter(this);
    // textEdited reports typing but not setText, so the station's copy follows the operator while
    // the setText in mostrar does not echo back into it.
    connect(txtEdit, &QLineEdit::textEdited, this, [this](const QString &t) { estacion.txtEdit.setText(t); });
    MSHFlexGrid1 = new GrillaFlexVista(this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setGrilla(&estacion.MSHFlexGrid1);
    auto *detalle = new QVBoxLayout;
    detalle->addWidget(new QLabel(QStringLiteral("DETALLE PLANILLA"), this));
    detalle->addWidget(MSHFlexGrid1);
    grillas->addWidget(MSFlexGrid5, 2);
    grillas->addLayout(detalle, 1);
    raiz->addLayout(grillas);
    Label8 = new QLabel(QStringLiteral("Referencia:   Rojo - con remitos Azul: congelados"), this);
    raiz->addWidget(Label8);

    auto *estado = new QHBoxLayout;
    LblTotalFaenado = new QLabel(QStringLiteral("0"), this);
    LblFinalizada = new QLabel(QStringLiteral("FAENA FINALIZADA"), this);
    LblFinalizada->setStyleSheet(QStringLiteral("color: white; background-color: red;"));
    LblFinalizada->setVisible(false);
    estado->addWidget(LblTotalFaenado);
    estado->addWidget(LblFinalizada);
    raiz->addLayout(estado);

    auto *opciones = new QHBoxLayout;
    ChkBalanza = new QCheckBox(QStringLiteral("Usa Balanza"), this);
    Chkautomatica = new QCheckBox(QStringLiteral("lectura automatica"), this);
    TxtSegundos = new QLineEdit(QStringLiteral("3"), this);
    CmdConfig = new QPushButton(QStringLiteral("ConfIgurar Balanza"), this);
    ChkImprimir = new QCheckBox(QStringLiteral("Imprimir etiqueta"), this);
    ChkImprimir->setChecked(true);
    ChkCongelado = new QCheckBox(QStringLiteral("Congelado"), this);
    chkDecomisar = new QCheckBox(QStringLiteral("Decomisar"), this);
    chkPantalla = new QCheckBox(QStringLiteral("Por Pantalla"), this);
    txtCopiasEtiqueta = new QLineEdit(QStringLiteral("1"), this);
    txtCopiasEtiqueta->setToolTip(QStringLiteral("Copias de la etiqueta"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{ChkBalanza, Chkautomatica, TxtSegundos, CmdConfig, ChkImprimir,
                                          ChkCongelado, chkDecomisar, chkPantalla, txtCopiasEtiqueta})
        opciones->addWidget(w);
    opciones->addStretch(1); // the options side by side, each box by its caption
    raiz->addLayout(opciones);

    auto *botones = new QHBoxLayout;
    CmdInicializa = new QPushButton(QStringLiteral("Cancelar"), this);
    CmdConsulta = new QPushButton(QStringLiteral("Consulta"), this);
    cmdConfirmar = new QPushButton(QStringLiteral("Confirmar Modificacion"), this);
    CmdModificarCat = new QPushButton(QStringLiteral("Modificar categoria"), this);
    CmdModifcarFechaFinRomaneo = new QPushButton(QStringLiteral("Modificar Fecha finalizacion"), this);
    cmdReimprimir = new QPushButton(QStringLiteral("Reimprimir Todo"), this);
    cmdReimprimirUno = new QPushButton(QStringLiteral("Reimprimir"), this);
    CmdRomaneoPlaya = new QPushButton(QStringLiteral("Playa"), this);
    cmdImprimirRomaneoInterno = new QPushButton(QStringLiteral(" Interno"), this);
    CmdCancelar = new QPushButton(QStringLiteral("Salir"), this);
    for (QPushButton *b :
         {CmdInicializa, CmdConsulta, cmdConfirmar, CmdModificarCat, CmdModifcarFechaFinRomaneo,
          cmdReimprimir, cmdReimprimirUno, CmdRomaneoPlaya, cmdImprimirRomaneoInterno, CmdCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    cmdConfirmar->setVisible(false);
    CmdModificarCat->setVisible(false);
    CmdModifcarFechaFinRomaneo->setVisible(false);
    cmdReimprimir->setVisible(false);
    cmdReimprimirUno->setVisible(false);
    raiz->addLayout(botones);

    // The window has no timer of its own: this points at the reader's, which mostrar starts and
    // stops. The five seconds hold until Form_Load sets the interval from the seconds box.
    Timer1 = &lector->Timer1;
    Timer1->setInterval(5000);
    lblDesc = new QLabel(this);
    ImgOn = new QLabel(QStringLiteral("Balanza conectada"), this);
    iMGoFF = new QLabel(QStringLiteral("Balanza desconectada"), this);
    ImgOn->setVisible(false);
    auto *pie = new QHBoxLayout;
    pie->addWidget(lblDesc, 3);
    pie->addWidget(ImgOn);
    pie->addWidget(iMGoFF);
    raiz->addLayout(pie);
    sbStatusBar = new BarraEstadoVentana(this);
    raiz->addWidget(sbStatusBar);
    TxtSegundos->setAlignment(Qt::AlignRight);
    TxtSegundos->setToolTip(QStringLiteral("Segundos para lecura automatica"));
    TxtSegundos->installEventFilter(this);
    connect(CMdPesar, &QPushButton::clicked, this, [this] { lector->CMdPesar_Click(); });
    connect(ChkBalanza, &QCheckBox::clicked, this, [this] { ChkBalanza_Click(); });
    connect(Chkautomatica, &QCheckBox::clicked, this, [this] { Chkautomatica_Click(); });
    connect(CmdConfig, &QPushButton::clicked, this, [this] { CmdConfig_Click(); });

    connect(CmdCargar, &QPushButton::clicked, this, [this] { CmdCargar_Click(); });
    // The row is worked out before the station runs, because the mostrar that follows may refill
    // the list and so delete the clicked item.
    connect(lstTropas, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *it) { lstTropas_Click(lstTropas->row(it)); });
    connect(CmdInicializa, &QPushButton::clicked, this, [this] { CmdInicializa_Click(); });
    // The options are stored here before the window closes. The close event that follows stores
    // them again unless the window is already marked closed, and also closes the reader.
    connect(CmdCancelar, &QPushButton::clicked, this, [this] {
        GrabaBalanza();
        close();
    });
    // Reached by the operator before their routines are in this station.
    connect(CmdAgregar, &QPushButton::clicked, this, [this] { CmdAgregar_Click(); });
    // leer comes first so that the station prints with the copies and the options as they stand in
    // the boxes now, not as they stood at the last action.
    connect(cmdReimprimir, &QPushButton::clicked, this, [this] {
        leer();
        estacion.cmdReimprimir_Click();
        mostrar();
    });
    connect(cmdReimprimirUno, &QPushButton::clicked, this, [this] {
        leer();
        estacion.cmdReimprimirUno_Click();
        mostrar();
    });
    connect(CmdRomaneoPlaya, &QPushButton::clicked, this, [this] {
        leer();
        estacion.CmdRomaneoPlaya_Click();
        mostrar();
    });
    connect(cmdImprimirRomaneoInterno, &QPushButton::clicked, this, [this] {
        leer();
        estacion.cmdImprimirRomaneoInterno_Click();
        mostrar();
    });
    CmdAgregar->installEventFilter(this);
    connect(cmdConfirmar, &QPushButton::clicked, this, [this] { cmdConfirmar_Click(); });
    connect(CmdModificarCat, &QPushButton::clicked, this, [this] { CmdModificarCat_Click(); });
    connect(CmdModifcarFechaFinRomaneo, &QPushButton::clicked, this,
            [this] { CmdModifcarFechaFinRomaneo_Click(); });
    connect(CmdConsulta, &QPushButton::clicked, this, [this] { CmdConsulta_Click(); });
    // The form previews every key: F5 runs the lookup; Esc is the "Consulta" button's, after an open
    // cell editor.
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The shortcut works while this window is the active one, whichever of its controls has the
    // focus; a dialog open over it receives its own keys.
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, [this] { CmdConsulta_Click(); });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] { Escape(); });
    // The tab order of the header: troop, "Cargar >>>", sequence, category, kilos, "Confirma Pesada".
    setTabOrder(txtfields[0], CmdCargar);
    // Each call places its second control right after its first, so the pairs have to be given in
    // chain order, each starting with the control the previous one ended on.
    setTabOrder(CmdCargar, txtfields[1]);
    setTabOrder(txtfields[1], txtfields[3]);
    setTabOrder(txtfields[3], txtfields[2]);
    setTabOrder(txtfields[2], CmdAgregar);
    installEventFilter(this);
}

// Prepares the window for use. The station loads first, because the timer's start depends on
// whether it is in edit mode, and a single mostrar at the end shows the result of all the steps.
void frmConfirmaTropa::Form_Load()
{
    ModGlobal::AplicaEstiloFormulario(this, true);
    // The seconds and the copies are short numbers: their boxes as wide as one, at the font in use.
    Controles::AnchoParaTexto(TxtSegundos, QStringLiteral("0000"), true);
    Controles::AnchoParaTexto(txtCopiasEtiqueta, QStringLiteral("0000"), true);
    // Room for a category's name, so the scale's boxes keep their width when a troop loads.
    lblCategoria->setMinimumWidth(
        lblCategoria->fontMetrics().horizontalAdvance(QStringLiteral("VAQUILLONA ")));
    estacion.Form_Load(ModGlobal::gParametroAdicional);
    {
        QString mensaje;
        ModGlobal::ActualizaBarraEstado(sbStatusBar->barra(), mensaje);
    }
    // The scale options as stored.
    const auto si = [](const char *clave) {
        // Blanks and case are ignored, so " si " counts as yes; an empty setting or any other text
        // counts as no.
        return ModGlobal::Cfg(QString::fromLatin1(clave))
                   .trimmed()
                   .compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
    };
    ChkBalanza->setChecked(si("UsaBalanzaFaena"));
    if (ChkBalanza->isChecked())
        lector->AbrirComm();
    else
        lector->puerto().cerrar();
    // The labels follow the port's real state, not the tick box, since opening can fail while "Usa
    // Balanza" stays ticked.
    ImgOn->setVisible(lector->puerto().abierto());
    iMGoFF->setVisible(!lector->puerto().abierto());
    CMdPesar->setEnabled(ChkBalanza->isChecked());
    Chkautomatica->setChecked(si("UsaBalanzaFaenaAutomatica"));
    const double segundos = Valor::Val(ModGlobal::Cfg(QStringLiteral("UsaBalanzaFaenaSegundo")));
    // A missing setting, one without a number and a stored 0 all read as 0 and become 3 seconds,
    // so the box starts with a usable value.
    TxtSegundos->setText(segundos == 0 ? QStringLiteral("3") : Valor(segundos).texto());
    // The box holds seconds and the timer wants whole milliseconds: 2.5 becomes 2500.
    Timer1->setInterval(int(std::lround(Valor::Val(TxtSegundos->text()) * 1000)));
    // In edit mode the automatic reading stays off at loading even when its box comes up ticked,
    // so scale readings on the timer do not start over an edit.
    estacion.vista.Timer1 = Chkautomatica->isChecked() && !estacion.Edita;
    mostrar();
}

// The station's result is not needed here: whether the weighing was written or stopped by a check,
// the view shows the outcome and the focus goes back to the kilos for the next attempt or the next
// half.
void frmConfirmaTropa::CmdAgregar_Click()
{
    leer();
    estacion.CmdAgregar_Click();
    mostrar();
    // isEnabled also looks at the frame around the box, so the focus is not sent there while
    // FrmBalanza is disabled, even if the view allows the kilos box itself.
    if (txtfields[2]->isEnabled())
        txtfields[2]->setFocus();
    // This handler chooses the focus itself and does not call enfocar. A request left in the view
    // would be carried out by the next handler that does, moving the operator for no visible
    // reason.
    estacion.vista.foco = Romaneo::Campo::Ninguno;
}

void frmConfirmaTropa::cmdConfirmar_Click()
{
    leer();
    // The button is disabled while the confirmation runs, then mostrar gives it the state in
    // vista.cmdConfirmarEnabled.
    cmdConfirmar->setEnabled(false);
    // The namespace has to be written out: inside this class the bare name finds the member being
    // run, not the free function that confirms the edit.
    Romaneo::cmdConfirmar_Click(estacion);
    mostrar();
}

void frmConfirmaTropa::CmdModificarCat_Click()
{
    leer();
    // The rule receives the dialog as a function, so the station code decides if and with what
    // request the operator is asked, and this window only supplies the form. The answer passes
    // back to the rule as it was given.
    Romaneo::CmdModificarCat_Click(estacion, [this](const Romaneo::PedidoCorreccion &p) {
        FrmCorrige d(this);
        return d.pedir(p);
    });
    mostrar();
}

void frmConfirmaTropa::CmdModifcarFechaFinRomaneo_Click()
{
    leer();
    // The same arrangement as the category correction: the rule offers a date and time, the dialog
    // starts from it, and its answer returns to the rule.
    Romaneo::CmdModifcarFechaFinRomaneo_Click(estacion, [this](const Romaneo::FechaHora &ofrecida) {
        FrmFechaHora d(this);
        return d.pedir(ofrecida);
    });
    mostrar();
}

// Copies the operator's input into the view. It has to run before a station rule, or the rule
// works on old values and the following mostrar overwrites what was typed. The selected category
// button is not read, because the view decides it through OptCategoria_Click, nor are the scale
// options, which have handlers of their own.
void frmConfirmaTropa::leer()
{
    estacion.vista.txtTropa = txtfields[0]->text();
    estacion.vista.txtSecuencia = txtfields[1]->text();
    // The two radio buttons share a parent and exclude each other, so reading "Izquierdo" is
    // enough: unticked means "Derecho".
    estacion.vista.ladoIzquierdo = OptLado[1]->isChecked();
    estacion.vista.chkDecomisar = chkDecomisar->isChecked();
    estacion.vista.ChkCongelado = ChkCongelado->isChecked();
    estacion.vista.ChkImprimir = ChkImprimir->isChecked();
    estacion.vista.chkPantalla = chkPantalla->isChecked();
    estacion.vista.txtCopiasEtiqueta = txtCopiasEtiqueta->text();
    estacion.vista.txtKilos = txtfields[2]->text();
    estacion.vista.txtCategoria = txtfields[3]->text();
}

// Writes the view into the controls. It can run inside any handler without starting another one:
// setting a check state raises toggled, while the buttons are connected to clicked, and refilling
// the list raises no itemClicked.
void frmConfirmaTropa::mostrar()
{
    const Romaneo::VistaEstacion &v = estacion.vista;
    lblTitulo->setText(v.lblTitulo);
    lblPlanilla->setText(v.lblPlanilla);
    lblCarnicero->setText(v.lblCarnicero);
    LblCantidad->setText(v.LblCantidad);
    LblTotalFaenado->setText(v.LblTotalFaenado);
    LblFinalizada->setText(v.LblFinalizada);
    LblFinalizada->setVisible(v.LblFinalizadaVisible);
    lblCategoria->setText(v.lblCategoria);
    txtfields[0]->setText(v.txtTropa);
    txtfields[1]->setText(v.txtSecuencia);
    txtfields[2]->setText(v.txtKilos);
    txtfields[2]->setEnabled(v.txtKilosEnabled);
    txtfields[3]->setText(v.txtCategoria);
    txtfields[3]->setEnabled(v.txtCategoriaEnabled);
    CmdAgregar->setEnabled(v.CmdAgregarEnabled);
    OptLado[v.ladoIzquierdo ? 1 : 0]->setChecked(true);
    FrmFaena->setEnabled(v.FrmFaenaEnabled);
    FrmBalanza->setEnabled(v.FrmBalanzaEnabled);
    // The QGroupBox selector limits the colour to the frame; a bare background rule would also be
    // inherited by the labels and buttons inside it.
    FrmBalanza->setStyleSheet(v.colorBalanza == Romaneo::ColorBoton
                                  ? QString()
                                  : QStringLiteral("QGroupBox { %1 }").arg(colorCss(v.colorBalanza)));
    FrmCategoria->setEnabled(v.FrmCategoriaEnabled);
    // The list is rebuilt only when its texts differ, which keeps the selection and scroll
    // position on the many calls that change nothing in it. The counts are compared first: if they
    // differ the loop is not entered, so no index runs past the end of the view's list.
    bool mismaLista = lstTropas->count() == v.lstTropas.size();
    for (int i = 0; mismaLista && i < lstTropas->count(); ++i)
        mismaLista = lstTropas->item(i)->text() == v.lstTropas[i];
    if (!mismaLista) {
        lstTropas->clear();
        lstTropas->addItems(v.lstTropas);
    }
    lstTropas->setVisible(v.lstTropasVisible);
    lstTropas->setEnabled(v.lstTropasEnabled);
    CmdCargar->setEnabled(v.CmdCargarEnabled);
    cmdConfirmar->setText(v.cmdConfirmarCaption);
    cmdConfirmar->setVisible(true);
    cmdConfirmar->setEnabled(v.cmdConfirmarEnabled);
    CmdModificarCat->setVisible(v.CmdModificarCatVisible);
    cmdReimprimir->setVisible(v.cmdReimprimirVisible);
    cmdReimprimir->setEnabled(v.cmdReimprimirEnabled);
    cmdReimprimirUno->setVisible(v.cmdReimprimirUnoVisible);
    cmdReimprimirUno->setEnabled(v.cmdReimprimirUnoEnabled);
    CmdModifcarFechaFinRomaneo->setVisible(v.CmdModifcarFechaFinRomaneoVisible);
    CmdModifcarFechaFinRomaneo->setEnabled(v.CmdModifcarFechaFinRomaneoEnabled);
    txtCopiasEtiqueta->setText(v.txtCopiasEtiqueta);
    for (std::size_t i = 0; i < OptCategoria.size(); ++i) {
        const Romaneo::BotonCategoria &b = v.OptCategoria[i];
        OptCategoria[i]->setText(b.caption);
        OptCategoria[i]->setEnabled(b.enabled);
        // A checkable button toggles itself when clicked, before the station has decided anything.
        // Setting the state from the view puts that right, for instance when the station refuses
        // the category or a selected button is clicked again.
        OptCategoria[i]->setChecked(b.value);
        OptCategoria[i]->setStyleSheet(colorCss(b.color));
    }
    // The automatic reading; an interval of 0 (a seconds box without a number) sends nothing.
    if (v.Timer1 && Timer1->interval() > 0) {
        // Starting a running timer begins its wait again. With an interval of 3000 and a mostrar
        // after a key each second, the reading would never come due, so a timer already running is
        // left alone.
        if (!Timer1->isActive())
            Timer1->start();
    } else {
        Timer1->stop();
    }
    // The cell editor over the grid's current cell while it is open.
    const bool abierto = estacion.txtEdit.isVisible();
    if (abierto) {
        const GrillaFlex &g = estacion.MSFlexGrid5;
        // Placed again at each call, so the editor follows the current cell when the row, the
        // column or the column widths change.
        txtEdit->setGeometry(MSFlexGrid5->visualRect(g.index(g.Row(), g.Col())));
        // setText moves the cursor to the end, so an unchanged text is left alone and the
        // operator's cursor stays where it is; a text set by the station gets the station's cursor
        // position.
        if (txtEdit->text() != estacion.txtEdit.text()) {
            txtEdit->setText(estacion.txtEdit.text());
            txtEdit->setCursorPosition(estacion.txtEdit.SelStart());
        }
    }
    txtEdit->setVisible(abierto);
    MSFlexGrid5->viewport()->update();
    MSHFlexGrid1->viewport()->update();
}

void frmConfirmaTropa::CmdCargar_Click()
{
    leer();
    estacion.CmdCargar_Click();
    mostrar();
}

// The row serves directly as the station's index, because mostrar fills the list from
// vista.lstTropas in the same order.
void frmConfirmaTropa::lstTropas_Click(int fila)
{
    leer();
    estacion.lstTropas_Click(fila);
    mostrar();
}

void frmConfirmaTropa::OptCategoria_Click(int indice)
{
    leer();
    estacion.OptCategoria_Click(indice);
    mostrar();
    // With the category chosen, the next thing needed is the weight. The test comes after mostrar
    // because the station may just have disabled the box or its frame.
    if (txtfields[2]->isEnabled())
        txtfields[2]->setFocus();
}

void frmConfirmaTropa::CmdInicializa_Click()
{
    leer();
    estacion.CmdInicializa_Click();
    mostrar();
}

// Unticking the scale also ends the automatic reading at once. The tick itself is stored later, by
// GrabaBalanza.
void frmConfirmaTropa::ChkBalanza_Click()
{
    if (!ChkBalanza->isChecked()) {
        estacion.vista.Timer1 = false;
        mostrar();
    }
}

void frmConfirmaTropa::Chkautomatica_Click()
{
    estacion.vista.Timer1 = Chkautomatica->isChecked();
    mostrar();
}

void frmConfirmaTropa::TxtSegundos_LostFocus()
{
    const double segundos = Valor::Val(TxtSegundos->text());
    if (segundos > 10) {
        Dialogos::MsgBox(QStringLiteral("Maximo 10 segundos"));
        TxtSegundos->setText(QStringLiteral("3"));
        return;
    }
    // A negative value counts as 0: no automatic reading.
    Timer1->setInterval(segundos > 0 ? int(std::lround(segundos * 1000)) : 0);
    // Must follow the interval directly: a running timer with an interval of 0 would fire at every
    // turn of the event loop, and mostrar is what stops it. An empty box reads as 0 and ends here
    // as no automatic reading; 2.5 gives 2500 and leaves the timer on if the view wants it.
    mostrar();
}

void frmConfirmaTropa::CmdConfig_Click()
{
    // The settings dialog on the station's own file, then the port opened again with what it kept.
    {
        frmProps d(this, Balanza::ArchivoFaena);
        d.Form_Load();
        Dialogos::MostrarModal(&d);
    }
    // The dialog's block has ended by now, so the dialog is gone before the port is opened again.
    lector->AbrirComm();
}

// Stores the three scale options under the keys that Form_Load reads at the next start, and brings
// "PESAR" and the timer into line with the boxes. It runs on leaving the window, so a change of
// these boxes lasts beyond the session only through here.
void frmConfirmaTropa::GrabaBalanza()
{
    CMdPesar->setEnabled(ChkBalanza->isChecked());
    ModGlobal::GrabaDfg(QStringLiteral("UsaBalanzaFaena"), Valor(ChkBalanza->isChecked() ? "SI" : "NO"));
    estacion.vista.Timer1 = Chkautomatica->isChecked();
    ModGlobal::GrabaDfg(QStringLiteral("UsaBalanzaFaenaAutomatica"),
                        Valor(Chkautomatica->isChecked() ? "SI" : "NO"));
    const double segundos = Valor::Val(TxtSegundos->text());
    ModGlobal::GrabaDfg(QStringLiteral("UsaBalanzaFaenaSegundo"),
                        segundos >= 10 ? Valor(3) : Valor(segundos));
    mostrar();
}

namespace {

// The key code a key press stands for.
int codigoTecla(const QKeyEvent *k)
{
    return TeclasVB::Codigo(k->key(), k->modifiers());
}

// The character a key press types (Enter 13, Backspace 8), 0 for none.
int caracterTecla(const QKeyEvent *k)
{
    const int c = codigoTecla(k);
    // Enter and Backspace have the same number as key and as character. They are answered first
    // because the test below drops characters under 32. Other keys need the two kept apart: the
    // letter a is key 65 but character 97.
    if (c == 13 || c == 8)
        return c;
    // Control characters (Esc, Delete, Tab) type nothing.
    if (k->text().size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        k->text().at(0).unicode() >= 32 && k->text().at(0).unicode() != 127)
        return k->text().at(0).unicode();
    // Also the answer for keys with Ctrl or Alt held and for a press that yields more than one
    // character.
    return 0;
}

} // namespace

void frmConfirmaTropa::CmdConsulta_Click()
{
    leer();
    estacion.CmdConsulta_Click();
    mostrar();
    enfocar();
}

void frmConfirmaTropa::Escape()
{
    leer();
    estacion.Escape();
    mostrar();
    enfocar();
}

// Carries out the focus request a rule left in the view. It has to run after mostrar, since a box
// still disabled or an editor still hidden cannot take the focus.
void frmConfirmaTropa::enfocar()
{
    // The request is taken and cleared before the focus moves. Moving it can run the focus
    // handlers of the grid or a field at once, and clearing afterwards could wipe out a request
    // made by them.
    const int foco = estacion.vista.foco;
    estacion.vista.foco = Romaneo::Campo::Ninguno;
    // Requests 0 to 3 are the header boxes by index, 4 is the cell editor and 5 the grid; -1
    // matches no branch and leaves the focus where it is.
    if (foco >= 0 && foco < int(txtfields.size()))
        txtfields[std::size_t(foco)]->setFocus();
    else if (foco == Romaneo::Campo::Editor && txtEdit->isVisible())
        txtEdit->setFocus();
    else if (foco == Romaneo::Campo::Grilla)
        MSFlexGrid5->setFocus();
}

// Handles a key in a header box; true means the box does not get it. Enter, Up and Down check the
// field through the station, and the station's own focus request is served before the ordinary
// move. Enter in the sequence box, for example, checks fine and passes on to the next control,
// while the troop box moves only if the station asks.
bool frmConfirmaTropa::teclaEnCampo(int indice, QKeyEvent *k)
{
    const int codigo = codigoTecla(k);
    if (ToziJix2::TeclaSalidaCampo(codigo)) {
        leer();
        const bool mover = estacion.txtfields_KeyDown(indice, codigo);
        mostrar();
        enfocar();
        if (mover)
            ToziJix2::PasaFoco(txtfields[std::size_t(indice)], codigo);
        return true;
    }
    // The kilos take every key as typed; the other fields through the key filter.
    if (indice != Romaneo::Campo::Kilos)
        return ToziJix2::FiltraTeclaEnCaja(txtfields[std::size_t(indice)], k);
    return false;
}

bool frmConfirmaTropa::teclaEnGrilla(QKeyEvent *k)
{
    leer();
    // The key code goes first and the character second, as two separate events of the station:
    // Delete acts by its code, a digit by its character. In edit mode a typed 7 opens the editor
    // with just "7", and a space opens it with the cell's text.
    estacion.MSFlexGrid5_KeyDown(codigoTecla(k));
    const int caracter = caracterTecla(k);
    if (caracter != 0)
        estacion.MSFlexGrid5_KeyPress(caracter);
    mostrar();
    enfocar();
    // A key that types something ends here. Arrows and the like go on to the grid, which needs
    // them to move the current cell.
    return caracter != 0;
}

bool frmConfirmaTropa::teclaEnEditor(QKeyEvent *k)
{
    const int codigo = codigoTecla(k);
    // The station's copy is brought up to the box before the key is judged, so that its rules see
    // the text as it stands on screen.
    estacion.txtEdit.setText(txtEdit->text());
    if (ToziJix2::TeclaSalidaCampo(codigo)) {
        leer();
        estacion.txtEdit_KeyDown(codigo);
        mostrar();
        enfocar();
        return true;
    }
    const int caracter = caracterTecla(k);
    // Backspace, and keys that type nothing such as the arrows and Delete, are left to the line
    // edit, which edits its own text.
    if (caracter == 0 || caracter == 8)
        return false;
    // The station answers with the character to use. The same one goes on to the line edit, which
    // types it; a different one is inserted here in its place, so a 97 returned as 65 enters A; a
    // 0 drops the key.
    const int queda = estacion.txtEdit_KeyPress(caracter);
    if (queda == caracter)
        return false;
    if (queda != 0)
        txtEdit->insert(QString(QChar(queda)));
    // The line edit does not see this key any more, so the station's copy is refreshed here.
    estacion.txtEdit.setText(txtEdit->text());
    return true;
}

// Receives the events of the controls it was installed on before they do. Returning true keeps an
// event from its control; focus events are acted on and then passed along, so Qt still does its
// own part, such as showing the cursor.
bool frmConfirmaTropa::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TxtSegundos && evento->type() == QEvent::FocusOut)
        TxtSegundos_LostFocus();
    for (std::size_t i = 0; i < txtfields.size(); ++i) {
        if (objeto != txtfields[i])
            continue;
        const int indice = int(i);
        if (evento->type() == QEvent::FocusIn) {
            estacion.txtfields_GotFocus(indice);
            // The text is selected on entry, so that the first key typed replaces the old value.
            txtfields[i]->setSelection(0, int(txtfields[i]->text().trimmed().size()));
        }
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
            const ColorVB fondo =
                Romaneo::EstacionRomaneo::ColorFondoCampo(indice, evento->type() == QEvent::FocusIn);
            // A new style sheet replaces the whole previous one, so the green digits of the kilos
            // have to be stated again at each focus change, and an empty colour rule falls back to
            // black.
            txtfields[i]->setStyleSheet(
                QStringLiteral("QLineEdit { %1 %2 }")
                    .arg(colorCss(fondo).isEmpty() ? QStringLiteral("background-color: #000000;")
                                                   : colorCss(fondo),
                         indice == Romaneo::Campo::Kilos ? QStringLiteral("color: #00FF00;") : QString()));
        }
        if (evento->type() == QEvent::KeyPress)
            return teclaEnCampo(indice, static_cast<QKeyEvent *>(evento));
    }
    // The text boxes send events from early in construir, before the grid is created, so the
    // pointer is tested before viewport() is called on it.
    if (MSFlexGrid5 && (objeto == MSFlexGrid5 || objeto == MSFlexGrid5->viewport())) {
        // Focus and keys are taken from the grid itself, while a double click arrives at its
        // viewport, which is why the filter sits on both.
        if (evento->type() == QEvent::FocusIn && objeto == MSFlexGrid5) {
            leer();
            estacion.MSFlexGrid5_GotFocus();
            mostrar();
        } else if (evento->type() == QEvent::KeyPress && objeto == MSFlexGrid5) {
            return teclaEnGrilla(static_cast<QKeyEvent *>(evento));
        } else if (evento->type() == QEvent::MouseButtonDblClick) {
            leer();
            estacion.MSFlexGrid5_DblClick();
            mostrar();
            enfocar();
            return true;
        }
    }
    if (txtEdit && objeto == txtEdit) {
        if (evento->type() == QEvent::FocusIn)
            estacion.txtEdit_GotFocus();
        if (evento->type() == QEvent::KeyPress)
            return teclaEnEditor(static_cast<QKeyEvent *>(evento));
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (objeto == CmdAgregar && !k->text().isEmpty()) {
            txtfields[2]->setFocus(); // a key on "Confirma Pesada" goes back to the kilos
            return false;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmConfirmaTropa::closeEvent(QCloseEvent *evento)
{
    // The options are stored before the reader is closed, because GrabaBalanza ends in mostrar,
    // which still works on the reader's timer.
    if (!m_cerrado)
        GrabaBalanza();
    lector->Cerrar();
    if (esPrograma && !m_cerrado) {
        // Set before the program is ended, so that a close event arriving during that call neither
        // stores the options nor ends the program a second time. When the window is not the
        // program itself the mark stays unset, and each closing stores the options.
        m_cerrado = true;
        ModGlobal::FinalizarAplicacion();
    }
    QWidget::closeEvent(evento);
}
