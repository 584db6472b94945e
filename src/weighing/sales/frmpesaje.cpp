/*
 * Connects the weighing window's controls to two collaborators: the rules object, which validates
 * and adds articles, and the scale reader, which delivers weights through callbacks. Before a rule
 * runs, the handlers copy the controls into the rules object, and afterwards they show its fields
 * again. The scale reader writes straight into the kilos box and may itself trigger adding a line.
 * Form_Load must succeed before the window is shown, and closing ends the rules and the reader
 * once.
 */
#include "weighing/sales/frmpesaje.h"

#include "document/grilla/grilla_flex_vista.h"
#include "lookup/lib_clscons3.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "util/controles.h"
#include "util/msgboxtemporal.h"
#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/frmprops.h"
#include "weighing/scale/puerto_serie_balanza.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// The widgets are built first because the reader's callbacks write to them, and the reader is
// created last. Without a port from the caller the serial one is used. The settings file in the
// options is always replaced by the usual one.
FrmPesaje::FrmPesaje(QWidget *parent, Balanza::VentaDelPesaje &venta,
                     std::unique_ptr<Balanza::PuertoBalanza> puerto, Balanza::OpcionesLector opciones)
    : QDialog(parent), reglas(venta)
{
    setObjectName(QStringLiteral("FrmPesaje"));
    setWindowTitle(QStringLiteral("Receptor Balanza"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    construir();
    reglas.AvisoTemporal = [](const QString &texto, const QString &titulo, int segundos) {
        MsgBoxTemporal::AvisoTemporal(texto, titulo, std::int16_t(segundos));
    };
    Balanza::VistaLector v;
    // Goes through the box's normal change signal, so a weight arriving from the scale also
    // enables the add button.
    v.kilos = [this](const QString &k) { txtfields[1]->setText(k); };
    v.estado = [this](const QString &e) {
        lblDetalle->setVisible(true);
        lblDetalle->setText(e);
    };
    v.EstadoBalanza = [this](bool abierto) {
        ImgOn->setVisible(abierto);
        iMGoFF->setVisible(!abierto);
    };
    v.CmdAgregar = [this] { CmdAgregar_Click(); };
    v.frmProps = [this] {
        frmProps d(this, Balanza::ArchivoVadoza);
        d.Form_Load();
        Dialogos::MostrarModal(&d);
    };
    v.pitido = [] { QApplication::beep(); };
    opciones.archivo = Balanza::ArchivoVadoza;
    lector = std::make_unique<Balanza::LectorBalanza>(
        puerto ? std::move(puerto) : std::make_unique<Balanza::PuertoSerieBalanza>(), opciones, v);
}

FrmPesaje::~FrmPesaje() = default;

// Runs while the reader doesn't exist yet; the lambdas connected here look it up only when a
// button or key is used.
void FrmPesaje::construir()
{
    auto *raiz = new QVBoxLayout(this);
    auto *arriba = new QHBoxLayout;
    LstProductos = new QListWidget(this);
    QFont lista(QStringLiteral("Monospace"));
    lista.setStyleHint(QFont::TypeWriter);
    lista.setBold(true);
    LstProductos->setFont(lista);
    arriba->addWidget(LstProductos, 3);

    auto *cajas = new QGridLayout;
    const char *nombres[] = {"IdArticulo", "kilos"};
    const char *rotulos[] = {"Producto", "KILOS"};
    for (int i = 0; i < 2; ++i) {
        txtfields[std::size_t(i)] = new QLineEdit(this);
        txtfields[std::size_t(i)]->setObjectName(QStringLiteral("txtfields%1").arg(i));
        txtfields[std::size_t(i)]->setProperty("DataField", QString::fromLatin1(nombres[i]));
        txtfields[std::size_t(i)]->setProperty("Index", i);
        // The slot of the array is filled before the filter is installed, since eventFilter
        // compares the sender with it.
        txtfields[std::size_t(i)]->installEventFilter(this);
        cajas->addWidget(new QLabel(QString::fromLatin1(rotulos[i]), this), i * 2, 0);
        cajas->addWidget(txtfields[std::size_t(i)], i * 2 + 1, 0);
        connect(txtfields[std::size_t(i)], &QLineEdit::textChanged, this,
                [this](const QString &t) { habilitaAgregar(t); });
    }
    txtfields[0]->setProperty("Tag", QStringLiteral("V_MA_ARTICULOS"));
    txtfields[0]->setMaxLength(100);
    QFont grande = txtfields[1]->font();
    grande.setPointSize(24);
    txtfields[1]->setFont(grande);
    txtfields[1]->setAlignment(Qt::AlignRight);
    txtfields[1]->setStyleSheet(QStringLiteral("color: lime; background-color: black;"));
    lblCategoria = new QLabel(this);
    cajas->addWidget(lblCategoria, 4, 0);
    ImgOn = new QLabel(QStringLiteral("Balanza conectada"), this);
    iMGoFF = new QLabel(QStringLiteral("Balanza desconectada"), this);
    // The window starts as disconnected until the reader reports an open port through
    // EstadoBalanza.
    ImgOn->setVisible(false);
    cajas->addWidget(ImgOn, 5, 0);
    cajas->addWidget(iMGoFF, 6, 0);
    arriba->addLayout(cajas, 2);
    raiz->addLayout(arriba);

    auto *botones = new QHBoxLayout;
    CmdAgregar = new QPushButton(QStringLiteral("AGREGAR [F2]"), this);
    CMdPesar = new QPushButton(QStringLiteral("&PESAR [F11]"), this);
    cmdConsultar = new QPushButton(QStringLiteral("[F5] Consultar"), this);
    CmdAceptar = new QPushButton(QStringLiteral("[F2] Aceptar"), this);
    CmdSalir = new QPushButton(QStringLiteral("[Esc] Salir"), this);
    for (QPushButton *b : {CmdAgregar, CMdPesar, cmdConsultar, CmdAceptar, CmdSalir}) {
        // Keeps Enter in the dialog from pressing one of these buttons, which could add a line or
        // close the window.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);
    auto *opciones = new QHBoxLayout;
    ChkImprimir = new QCheckBox(QStringLiteral("Imprimir etiqueta"), this);
    txtCopiasEtiqueta = new QLineEdit(QStringLiteral("1"), this);
    txtCopiasEtiqueta->setToolTip(QStringLiteral("Copias"));
    Chkautomatica = new QCheckBox(QStringLiteral("Lectura automatica"), this);
    opciones->addWidget(ChkImprimir);
    opciones->addWidget(txtCopiasEtiqueta);
    opciones->addWidget(Chkautomatica);
    raiz->addLayout(opciones);

    MSFlexGrid5 = new GrillaFlexVista(this);
    // The view works on the rules object's own grid, so the weighings are not copied in mostrar.
    MSFlexGrid5->setGrilla(&reglas.MSFlexGrid5);
    raiz->addWidget(MSFlexGrid5);
    lblDetalle = new QLabel(this);
    lblvalor = new QLabel(this);
    LblTotal = new QLabel(QStringLiteral("Total:  0.00"), this);
    auto *pie = new QHBoxLayout;
    pie->addWidget(lblDetalle, 3);
    pie->addWidget(lblvalor, 1);
    pie->addWidget(LblTotal, 2);
    raiz->addLayout(pie);

    connect(CmdAgregar, &QPushButton::clicked, this, [this] { CmdAgregar_Click(); });
    connect(CMdPesar, &QPushButton::clicked, this, [this] { lector->CMdPesar_Click(); });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    // Leaving and accepting do the same thing: the lines were already added to the sale one by
    // one, so there is nothing to discard.
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    // Connected to clicked, which setChecked doesn't emit; code that ticks the box must start the
    // automatic reading itself, as Form_Load does.
    connect(Chkautomatica, &QCheckBox::clicked, this,
            [this](bool marcada) { lector->Chkautomatica_Click(marcada); });
    connect(LstProductos, &QListWidget::currentRowChanged, this, [this](int) { LstProductos_Click(); });
    const std::pair<int, std::function<void()>> teclas[] = {
        {Qt::Key_F2, [this] { teclaF2(); }},
        {Qt::Key_F5, [this] { cmdConsultar_Click(); }},
        {Qt::Key_F11, [this] { lector->CMdPesar_Click(); }},
    };
    for (const auto &[tecla, accion] : teclas) {
        auto *s = new QShortcut(QKeySequence(tecla), this);
        connect(s, &QShortcut::activated, this, accion);
    }
}

// Reads the scale's settings, starts the reader and then fills the window from the rules. When the
// scale is not in use it returns before touching the port or loading any product.
bool FrmPesaje::Form_Load()
{
    const auto clave = [](const char *k, const char *defecto) {
        return Balanza::LeerClave(Balanza::ArchivoVadoza, QString::fromLatin1(k),
                                  QString::fromLatin1(defecto));
    };
    if (!Balanza::EsSi(clave("USABALANZA", "NO"))) {
        Dialogos::MsgBox(QStringLiteral("Debe configurar la balanza"), vbInformation,
                         QStringLiteral("Atencion"));
        return false;
    }
    // A model that is not an integer counts as 0.
    lector->iModelo = Balanza::EnteroDe(clave("MODELO", "0")).value_or(0);
    reglas.ChkImprimir = Balanza::EsSi(clave("IMPRIMEETIQUETA", "NO"));
    ChkImprimir->setChecked(reglas.ChkImprimir);
    // The timer is stopped first so that only the automatic setting read next can start it.
    lector->Timer1.stop();
    if (Balanza::EsSi(clave("USABALANZAAUTOMATICA", "NO"))) {
        Chkautomatica->setChecked(true);
        lector->VerLecturaAutomatica();
    } else {
        Chkautomatica->setChecked(false);
    }
    lector->AbrirComm();
    lector->SolicitarPeso();
    reglas.InicializaDatos();
    const QStringList lineas = reglas.CargarProductos();
    // Clearing and refilling can change the current row, which would run LstProductos_Click and
    // choose a product the clerk didn't pick.
    LstProductos->blockSignals(true);
    LstProductos->clear();
    LstProductos->addItems(lineas);
    LstProductos->blockSignals(false);
    reglas.TotalizaParcial();
    mostrar();
    // Set by hand because mostrar silences the boxes, so their change signals don't update the
    // button.
    CmdAgregar->setEnabled(false);
    // The clerk starts on the code box (the list takes its first product only when one is chosen).
    txtfields[0]->setFocus();
    return true;
}

// Takes what the clerk sees into the rules object. It overwrites the code and the kilos there, so
// a handler that brings its own code must call this first and assign the code afterwards.
void FrmPesaje::leer()
{
    reglas.codigo = txtfields[0]->text();
    reglas.kilos = txtfields[1]->text();
    reglas.ChkImprimir = ChkImprimir->isChecked();
    reglas.txtCopiasEtiqueta = txtCopiasEtiqueta->text();
}

void FrmPesaje::mostrar()
{
    // Without the blockers each setText would run habilitaAgregar, and the button would follow the
    // last box written. They end with the function.
    const QSignalBlocker b0(txtfields[0]), b1(txtfields[1]);
    txtfields[0]->setText(reglas.codigo);
    txtfields[1]->setText(reglas.kilos);
    lblCategoria->setText(reglas.lblCategoria);
    // An empty detail leaves the label alone, so a status text written by the reader stays
    // visible.
    if (!reglas.lblDetalle.isEmpty()) {
        lblDetalle->setVisible(true);
        lblDetalle->setText(reglas.lblDetalle);
    }
    lblvalor->setText(reglas.lblvalor);
    LblTotal->setText(reglas.LblTotal);
}

// Receives the text of the box that changed and looks at nothing else; the rules check the code
// and the weight together when the line is added.
void FrmPesaje::habilitaAgregar(const QString &texto)
{
    CmdAgregar->setEnabled(!texto.trimmed().isEmpty());
}

// Serves the button, the F2 key and the reader's callback. If the rules refuse, the boxes show
// what they held and the focus stays where it was.
void FrmPesaje::CmdAgregar_Click()
{
    leer();
    // Cleared beforehand so that a refusal doesn't show the previous article's description again
    // over the current text.
    reglas.lblDetalle.clear();
    const bool agregado = reglas.CmdAgregar_Click();
    mostrar();
    if (agregado) {
        CmdAgregar->setEnabled(false);
        txtfields[0]->setFocus();
    }
}

void FrmPesaje::teclaF2()
{
    leer();
    // Decided on the kilos alone: with 0 kilos the window closes even if a code is typed, while
    // with 12 kilos and no code the rules refuse and it stays open.
    if (ToziJix2::TextoAImporte(reglas.kilos) > Moneda(0))
        CmdAgregar_Click();
    else
        CmdAceptar_Click();
}

void FrmPesaje::CmdAceptar_Click()
{
    accept();
}

void FrmPesaje::cmdConsultar_Click()
{
    // Stops the timed reading before the search; it resumes at the end, only if the automatic box
    // is ticked.
    lector->Timer1.stop();
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.CampoDevuelto = QStringLiteral("idArticulo");
    QString campo, condicion;
    c.ConsultaSearch(QStringLiteral("SELECT idArticulo,Descripcion FROM V_MA_ARTICULOS where pesable = 1 and "
                                    "suspendidov=0 and suspendido = 0 "),
                     c.CmpsDevueltos, QString(), campo, condicion);
    // Read after the search so that the kilos in the box are kept, and before the code is replaced
    // by the one found. An empty result empties the code box, since CampoValida accepts an empty
    // code.
    leer();
    reglas.codigo = c.ValorDevuelto.textoNoNulo().trimmed();
    reglas.CampoValida(true);
    mostrar();
    if (Chkautomatica->isChecked())
        lector->VerLecturaAutomatica();
}

void FrmPesaje::LstProductos_Click()
{
    // There is no current item when the selection is gone, for instance in an empty list.
    QListWidgetItem *item = LstProductos->currentItem();
    if (!item)
        return;
    const QString codigo = Balanza::PesajeVentas::CodigoDeLinea(item->text());
    if (codigo.isEmpty())
        return;
    // The order matters: leer would otherwise put the old text of the code box over the chosen
    // product.
    leer();
    reglas.codigo = codigo;
    reglas.CampoValida(true);
    mostrar();
    txtfields[1]->setFocus();
    // The boxes were written without signals, so the button is set here: it is enabled only if a
    // weight is already present.
    CmdAgregar->setEnabled(!txtfields[1]->text().trimmed().isEmpty());
}

// Handles focus colours and the Enter key for the two input boxes; events of other objects go on
// to the dialog untouched.
bool FrmPesaje::eventFilter(QObject *objeto, QEvent *evento)
{
    // The Index property gives the position in txtfields, and the pointer comparison then makes
    // sure that the sender really is that box.
    const int i = objeto->property("Index").isValid() ? objeto->property("Index").toInt() : -1;
    if (i < 0 || i > 1 || objeto != txtfields[std::size_t(i)])
        return QDialog::eventFilter(objeto, evento);
    QLineEdit *caja = txtfields[std::size_t(i)];
    switch (evento->type()) {
    case QEvent::FocusIn:
        caja->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                .arg(Controles::ColorQt(ModGlobal::gColorFondoFoco).name(),
                                     Controles::ColorQt(ModGlobal::gColorLetraFoco).name()));
        // With automatic reading on, the kilos box is not selected on focus; the code box always
        // is.
        if (i == 0 || !Chkautomatica->isChecked())
            caja->selectAll();
        break;
    case QEvent::FocusOut:
        // This also replaces the lime on black that the kilos box had when it was built.
        caja->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        break;
    case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            leer();
            // Only the code box, index 0, is looked up; Enter in the kilos box always passes and
            // moves on. A refused article sends the focus back to the code.
            const bool paso = reglas.CampoValida(i == 0);
            mostrar();
            if (paso)
                focusNextChild();
            else
                txtfields[0]->setFocus();
            // Consumed here so that the dialog doesn't handle the same Enter again.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Accepting, rejecting with Esc and closing the window all come through here. The flag makes the
// closing work run once, since a second pass would append another row to the sale.
void FrmPesaje::done(int resultado)
{
    if (!m_cerrado) {
        m_cerrado = true;
        reglas.Salir();
        lector->Cerrar();
    }
    QDialog::done(resultado);
}
