#include "payments/frmsalidacaja.h"

#include "controls/busquedacodigo.h"
#include "controls/rt_busquedacodigo.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "lookup/lib_clscons3.h"
#include "output/reports/asientos_comprobante.h"
#include "payments/salida_caja.h"
#include "payments/uctecladonum.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/configuracion.h"
#include "util/configform.h"
#include "util/estilos.h"
#include "util/msgboxtemporal.h"
#include "util/scripts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int F2 = 113, F5 = 116;

int codigoDeTecla(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_F2:
        return F2;
    case Qt::Key_F5:
        return F5;
    default:
        return 0;
    }
}

// Runs a step; a failure is passed over and the next step runs.
template <typename F> void paso(F &&f)
{
    try {
        f();
    } catch (const ErrorVB &) {
        // Passed over as said above: the next step runs.
    } catch (const std::exception &) {
        // Passed over as said above: the next step runs.
    }
}

const char *const Campos[] = {"TC",           "SUCURSAL", "NUMERO",  "LETRA",
                              "CuentaContra", "Fecha",    "Importe", "Cuenta"};
const char *const Tags[] = {"VT_TA_CPTE",           "", "", "", "MA_CUENTAS_CAJAYBANCO", "FECHA", "",
                            "MA_CUENTAS_CAJAYBANCO"};
const int Largos[] = {4, 4, 8, 1, 20, 10, 0, 20};

} // namespace

FrmSalidaCaja::FrmSalidaCaja(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSalidaCaja"));
    setWindowTitle(QStringLiteral("Movimientos de Caja"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *principal = new QHBoxLayout(this);
    auto *izquierda = new QVBoxLayout;
    auto *datos = new QGroupBox(QStringLiteral(" Datos del Asiento "), this);
    auto *grilla = new QGridLayout(datos);
    for (int i = 0; i < 8; ++i) {
        auto *caja = new QLineEdit(datos);
        caja->setObjectName(QStringLiteral("txtfields"));
        ToziJix2::FijaIndiceDeControl(caja, i);
        caja->setProperty("DataField", QString::fromLatin1(Campos[i]));
        caja->setProperty("Tag", QString::fromLatin1(Tags[i]));
        if (Largos[i] > 0)
            caja->setMaxLength(Largos[i]);
        caja->installEventFilter(this);
        txtfields.push_back(caja);
    }
    Observaciones = new QPlainTextEdit(datos);
    Observaciones->setObjectName(QStringLiteral("txtfields"));
    ToziJix2::FijaIndiceDeControl(Observaciones, 8);
    Observaciones->setProperty("DataField", QStringLiteral("Observaciones"));
    Observaciones->setProperty("Tag", QString());
    Observaciones->setTabChangesFocus(true);
    Observaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Observaciones->installEventFilter(this);
    connect(Observaciones, &QPlainTextEdit::textChanged, this, [this] {
        if (Observaciones->toPlainText().size() > 254) {
            QString t = Observaciones->toPlainText().left(254);
            Observaciones->setPlainText(t);
        }
    });
    lblTC = new QLabel(QStringLiteral("..."), datos);
    lblTC->setObjectName(QStringLiteral("lblTC"));
    lblcuenta = new QLabel(QStringLiteral("..."), datos);
    lblcuenta->setObjectName(QStringLiteral("lblcuenta"));
    lblCuentaContra = new QLabel(QStringLiteral("..."), datos);
    lblCuentaContra->setObjectName(QStringLiteral("lblCuentaContra"));
    CmbTipo = new QComboBox(datos);
    CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
    CmbTipo->setEditable(true);
    CmbTipo->installEventFilter(this);
    int fila = 0;
    grilla->addWidget(new QLabel(QStringLiteral("Comprobante"), datos), fila, 0);
    grilla->addWidget(txtfields[0], fila, 1);
    grilla->addWidget(lblTC, fila, 2);
    auto *numero = new QHBoxLayout;
    numero->addWidget(txtfields[1]);
    numero->addWidget(txtfields[2]);
    numero->addWidget(txtfields[3]);
    grilla->addLayout(numero, fila++, 3);
    grilla->addWidget(new QLabel(QStringLiteral("Medio de Pago"), datos), fila, 0);
    grilla->addWidget(txtfields[7], fila, 1);
    grilla->addWidget(lblcuenta, fila++, 2, 1, 2);
    grilla->addWidget(new QLabel(QStringLiteral("Fecha"), datos), fila, 0);
    grilla->addWidget(txtfields[5], fila++, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Importe"), datos), fila, 0);
    grilla->addWidget(txtfields[6], fila++, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Tipo de Movimiento"), datos), fila, 0);
    grilla->addWidget(CmbTipo, fila++, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Imputacion"), datos), fila, 0);
    grilla->addWidget(txtfields[4], fila, 1);
    grilla->addWidget(lblCuentaContra, fila++, 2, 1, 2);
    grilla->addWidget(new QLabel(QStringLiteral("Concepto"), datos), fila, 0);
    grilla->addWidget(Observaciones, fila++, 1, 1, 3);
    izquierda->addWidget(datos);
    // Tab order as the form shows them, top to bottom.
    QWidget::setTabOrder(txtfields[0], txtfields[1]);
    QWidget::setTabOrder(txtfields[1], txtfields[2]);
    QWidget::setTabOrder(txtfields[2], txtfields[3]);
    QWidget::setTabOrder(txtfields[3], txtfields[7]);
    QWidget::setTabOrder(txtfields[7], txtfields[5]);
    QWidget::setTabOrder(txtfields[5], txtfields[6]);
    QWidget::setTabOrder(txtfields[6], CmbTipo);
    QWidget::setTabOrder(CmbTipo, txtfields[4]);
    QWidget::setTabOrder(txtfields[4], Observaciones);

    auto *abajo = new QHBoxLayout;
    auto *destino = new QGroupBox(QStringLiteral("Destino"), this);
    auto *d = new QVBoxLayout(destino);
    OptPantalla = new QRadioButton(QStringLiteral("Pantalla"), destino);
    OptPantalla->setObjectName(QStringLiteral("Optdonde_0"));
    OptImpresora = new QRadioButton(QStringLiteral("Impresora"), destino);
    OptImpresora->setObjectName(QStringLiteral("Optdonde_1"));
    OptImpresora->setChecked(true);
    ChkImprimir = new QCheckBox(QStringLiteral("&Hoja A4/Carta"), destino);
    ChkImprimir->setObjectName(QStringLiteral("ChkImprimir"));
    ChkImprimirComandera = new QCheckBox(QStringLiteral("&Comandera 80mm"), destino);
    ChkImprimirComandera->setObjectName(QStringLiteral("ChkImprimirComandera"));
    ChkImprimirFiscal = new QCheckBox(QStringLiteral("&Fiscal"), destino);
    ChkImprimirFiscal->setObjectName(QStringLiteral("ChkImprimirFiscal"));
    ChkImprimirFiscal->hide();
    for (QCheckBox *c : {ChkImprimir, ChkImprimirComandera, ChkImprimirFiscal})
        c->setProperty("DataField", QStringLiteral("CUVX_ImprimirSalidaCaja"));
    ChkImprimir->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{OptPantalla, OptImpresora, ChkImprimir,
                                                       ChkImprimirComandera, ChkImprimirFiscal})
        d->addWidget(w);
    abajo->addWidget(destino);
    CmdConsultarDatos = new QPushButton(QStringLiteral("Consultar"), this);
    CmdConsultarDatos->setObjectName(QStringLiteral("CmdConsultarDatos"));
    CmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    CmdGuardar->setObjectName(QStringLiteral("CmdGuardar"));
    CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    for (QPushButton *b : {CmdConsultarDatos, CmdGuardar, CmdSalir}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    connect(CmdConsultarDatos, &QPushButton::clicked, this,
            [this] { EjecutaComando(QStringLiteral("CONSULTAR")); });
    connect(CmdGuardar, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("GRABAR")); });
    connect(CmdSalir, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("SALIR")); });
    izquierda->addLayout(abajo);
    BusquedaCodigo1 = new BusquedaCodigo(this);
    BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
    BusquedaCodigo1->installEventFilter(this);
    BusquedaCodigo1->hide();
    connect(BusquedaCodigo1, &BusquedaCodigo::CodigoElegido, this, [this] {
        QWidget *caja = mTextoActual;
        // A pick that gives no code (nothing listed for the text) keeps what the operator typed: the
        // check then says what is wrong with it.
        paso([&] {
            auto *l = qobject_cast<QLineEdit *>(caja);
            const QString codigo = BusquedaCodigo1->Codigo.trimmed();
            if (l && !codigo.isEmpty())
                l->setText(codigo);
        });
        BusquedaCodigo1->hide();
        if (caja) {
            paso([&] { caja->setFocus(); });
            confirmar(caja, 13);
        }
    });
    principal->addLayout(izquierda);
    auto *derecha = new QVBoxLayout;
    UCTecladoNum1 = new UCTecladoNum(this);
    UCTecladoNum1->setObjectName(QStringLiteral("UCTecladoNum1"));
    connect(UCTecladoNum1, &UCTecladoNum::ValorTecleado, this, [this](const QString &v) {
        if (auto *l = qobject_cast<QLineEdit *>(mTextoActual))
            l->setText(v);
        else if (mTextoActual == Observaciones)
            Observaciones->setPlainText(v);
    });
    // Its enter is a Tab on the form: the focus moves to the next control.
    connect(UCTecladoNum1, &UCTecladoNum::Avanzar, this, [this] { focusNextChild(); });
    derecha->addWidget(UCTecladoNum1);
    auto *unidad = new QLabel(QStringLiteral("Unidad de Negocio:"), this);
    QFont negrita = unidad->font();
    negrita.setBold(true);
    unidad->setFont(negrita);
    derecha->addWidget(unidad);
    cboUNegocio = new QComboBox(this);
    cboUNegocio->setObjectName(QStringLiteral("cboUNegocio"));
    connect(cboUNegocio, &QComboBox::activated, this,
            [this](int) { paso([&] { AsignarNumeroComprobante(); }); });
    derecha->addWidget(cboUNegocio);
    derecha->addStretch();
    principal->addLayout(derecha);
}

QLineEdit *FrmSalidaCaja::campo(const QString &dataField) const
{
    for (QLineEdit *c : txtfields)
        if (c->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

QString FrmSalidaCaja::texto(const QString &dataField) const
{
    if (dataField.compare(QStringLiteral("Observaciones"), Qt::CaseInsensitive) == 0)
        return Observaciones->toPlainText();
    QLineEdit *c = campo(dataField);
    return c ? c->text() : QString();
}

void FrmSalidaCaja::fijarTexto(const QString &dataField, const QString &valor)
{
    if (dataField.compare(QStringLiteral("Observaciones"), Qt::CaseInsensitive) == 0) {
        Observaciones->setPlainText(valor);
        return;
    }
    if (QLineEdit *c = campo(dataField))
        c->setText(valor);
}

QString FrmSalidaCaja::dataFieldDe(const QWidget *caja) const
{
    return caja ? caja->property("DataField").toString() : QString();
}

QString FrmSalidaCaja::textoDe(const QWidget *caja) const
{
    if (caja == Observaciones)
        return Observaciones->toPlainText();
    if (auto *l = qobject_cast<const QLineEdit *>(caja))
        return l->text();
    return QString();
}

void FrmSalidaCaja::showEvent(QShowEvent *evento)
{
    if (!m_cargado) {
        m_cargado = true;
        Form_Load();
    }
    QDialog::showEvent(evento);
}

void FrmSalidaCaja::Form_Load()
{
    m_cargado = true;
    ToziJix2::PreparaFormulario(this, false);
    Inicializa();
    cboUNegocio->setEnabled(true);
    paso([&] { ModGlobal::RecuperaConfigForm(this, QString(), QString()); });
    CmbTipo->clear();
    CmbTipo->addItems({QStringLiteral("Egresos"), QStringLiteral("INGRESOS")});
    CmbTipo->setCurrentIndex(0);
    paso([&] {
        fijarTexto(QStringLiteral("Fecha"),
                   ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
    });
    fijarTexto(QStringLiteral("Importe"), QString());
    ModGlobal::AplicaEstiloFormulario(this, true);
    if (QLineEdit *fecha = campo(QStringLiteral("Fecha"))) {
        paso([&] { fecha->setFocus(); });
        mTextoActual = fecha;
        mIndiceActual = ToziJix2::IndiceDeControl(fecha);
        confirmar(fecha, 13);
    }
}

void FrmSalidaCaja::Inicializa()
{
    paso([&] { fijarTexto(QStringLiteral("TC"), ModGlobal::Cfg(QStringLiteral("TPV_TCEGRESO"))); });
    if (!TC_DEFAULT.isEmpty()) {
        paso([&] { fijarTexto(QStringLiteral("TC"), TC_DEFAULT); });
        paso([&] { AsignarNumeroComprobante(); });
        paso([&] {
            lblTC->setText(gDB_Dll()
                               .DatosTabla(QStringLiteral("V_TA_CPTE"), TC_DEFAULT,
                                           QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"))
                               .textoNoNulo());
        });
    }
    if (!CUENTA_DEFAULT.isEmpty()) {
        paso([&] { fijarTexto(QStringLiteral("Cuenta"), CUENTA_DEFAULT); });
        paso([&] {
            lblcuenta->setText(gDB_Dll()
                                   .DatosTabla(QStringLiteral("MA_CUENTAS"), CUENTA_DEFAULT,
                                               QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"))
                                   .textoNoNulo());
        });
    }
    paso([&] {
        if (texto(QStringLiteral("Fecha")).trimmed().isEmpty())
            fijarTexto(QStringLiteral("Fecha"),
                       ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
        campo(QStringLiteral("Fecha"))->setEnabled(true);
    });
    fijarTexto(QStringLiteral("Importe"), QString());
    fijarTexto(QStringLiteral("Observaciones"), QString::fromLatin1(SalidaCaja::ConceptoInicial));
    paso([&] {
        fijarTexto(QStringLiteral("CuentaContra"), ModGlobal::Cfg(QStringLiteral("TPV_CUENTAEGRESO")));
    });
    paso([&] { CargaComboUnidadNegocio(); });
    UCTecladoNum1->setText(QString());
}

void FrmSalidaCaja::CargaComboUnidadNegocio()
{
    cboUNegocio->clear();
    cboUNegocio->addItems(SalidaCaja::UnidadesNegocio(ModGlobal::gUsuarioLogeado));
    if (cboUNegocio->count() > 0) {
        cboUNegocio->setCurrentIndex(0);
        paso([&] { AsignarNumeroComprobante(); });
    }
}

void FrmSalidaCaja::AsignarNumeroComprobante()
{
    const auto n = SalidaCaja::NumeroPropuesto(texto(QStringLiteral("TC")),
                                               SalidaCaja::UnidadDeEntrada(cboUNegocio->currentText()));
    fijarTexto(QStringLiteral("SUCURSAL"), n.Sucursal);
    fijarTexto(QStringLiteral("NUMERO"), n.Numero);
    fijarTexto(QStringLiteral("LETRA"), n.Letra);
    for (const char *c : {"SUCURSAL", "NUMERO", "LETRA"})
        campo(QString::fromLatin1(c))->setEnabled(n.Modifica);
}

void FrmSalidaCaja::CampoValida(QWidget *caja)
{
    mHayError = false;
    if (!caja)
        return;
    const QString df = dataFieldDe(caja);
    const SalidaCaja::Verificacion v = SalidaCaja::ValidaCampo(df, textoDe(caja));
    QLabel *etiqueta = nullptr;
    if (df.compare(QStringLiteral("TC"), Qt::CaseInsensitive) == 0)
        etiqueta = lblTC;
    else if (df.compare(QStringLiteral("Cuenta"), Qt::CaseInsensitive) == 0)
        etiqueta = lblcuenta;
    else if (df.compare(QStringLiteral("CuentaContra"), Qt::CaseInsensitive) == 0)
        etiqueta = lblCuentaContra;
    if (etiqueta && v.descripcion)
        etiqueta->setText(*v.descripcion);
    if (!v.ok) {
        mHayError = true;
        Dialogos::MsgBox(v.mensaje, vbCritical, QString::fromLatin1(SalidaCaja::TituloAviso));
        paso([&] { caja->setFocus(); });
        return;
    }
    if (auto *l = qobject_cast<QLineEdit *>(caja); l && l->text() != v.texto)
        l->setText(v.texto);
    if (etiqueta == lblTC && !mValidando)
        AsignarNumeroComprobante();
}

bool FrmSalidaCaja::DatosValidos()
{
    mValidando = true;
    for (const QString &df : SalidaCaja::CamposDelComprobante()) {
        QWidget *caja = campo(df);
        if (!caja)
            caja = Observaciones;
        paso([&] { CampoValida(caja); });
        if (mHayError)
            break;
    }
    mValidando = false;
    return !mHayError;
}

void FrmSalidaCaja::ActualizarDatos()
{
    if (!DatosValidos())
        return;
    SalidaCaja::Comprobante c;
    c.TC = texto(QStringLiteral("TC"));
    c.Sucursal = texto(QStringLiteral("SUCURSAL"));
    c.Numero = texto(QStringLiteral("NUMERO"));
    c.Letra = texto(QStringLiteral("LETRA"));
    c.Fecha = texto(QStringLiteral("Fecha"));
    c.Cuenta = texto(QStringLiteral("Cuenta")).trimmed();
    c.CuentaContra = texto(QStringLiteral("CuentaContra")).trimmed();
    c.Importe = texto(QStringLiteral("Importe"));
    c.Concepto = texto(QStringLiteral("Observaciones"));
    c.Tipo = CmbTipo->currentText();
    c.UNegocio = SalidaCaja::UnidadDeEntrada(cboUNegocio->currentText());
    c.Recepcion = Recepcion;
    c.Caja = ModGlobal::gCaja;
    c.Usuario = ModGlobal::gUsuarioLogeado;
    if (!SalidaCaja::ConciliacionPermite(c)) {
        mHayError = true;
        return;
    }
    const SalidaCaja::Grabacion g = SalidaCaja::Graba(c);
    switch (g.estado) {
    case SalidaCaja::Grabacion::Duplicado:
        mNumeracionDuplicada = true;
        return;
    case SalidaCaja::Grabacion::Rechazado:
        mHayError = true;
        if (!g.mensaje.isEmpty())
            Dialogos::MsgBox(g.mensaje, g.botones, g.titulo);
        return;
    case SalidaCaja::Grabacion::Grabado:
        break;
    }
    const QString mostrado = c.Sucursal + c.Numero + c.Letra;
    if (g.Sucursal + g.Numero + g.Letra != mostrado)
        mNumeroAsignado = g.Sucursal + u' ' + g.Numero + g.Letra;
    fijarTexto(QStringLiteral("SUCURSAL"), g.Sucursal);
    fijarTexto(QStringLiteral("NUMERO"), g.Numero);
    fijarTexto(QStringLiteral("LETRA"), g.Letra);
}

void FrmSalidaCaja::EjecutaComando(const QString &comando)
{
    Aceptar = false;
    const QString c = comando.trimmed().toUpper();
    if (c == QLatin1String("CONSULTAR")) {
        paso([&] { ConsultarDatos(); });
        return;
    }
    if (c == QLatin1String("SALIR")) {
        hide();
        done(QDialog::Rejected);
        return;
    }
    if (c != QLatin1String("GRABAR"))
        return;
    int intentos = 0;
    for (;;) {
        if (intentos > 4) {
            Dialogos::MsgBox(
                QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a "
                               "intentarlo!"),
                vbInformation, QStringLiteral("Atención"));
            return;
        }
        ActualizarDatos();
        if (!mNumeracionDuplicada)
            break;
        ++intentos;
        mHayError = false;
        mNumeracionDuplicada = false;
        paso([&] { AsignarNumeroComprobante(); });
        mNumeroAsignado = texto(QStringLiteral("SUCURSAL")) + u' ' + texto(QStringLiteral("NUMERO")) +
                          texto(QStringLiteral("LETRA"));
    }
    if (mHayError)
        return;
    if (!mNumeroAsignado.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("El numero asignado es: ") + mNumeroAsignado, vbInformation,
                         QStringLiteral("Aviso al Operador"));
        mNumeroAsignado.clear();
    }
    const bool pantalla = OptPantalla->isChecked();
    const QString tc = texto(QStringLiteral("TC")), suc = texto(QStringLiteral("SUCURSAL")),
                  nro = texto(QStringLiteral("NUMERO")), letra = texto(QStringLiteral("LETRA"));
    if (ChkImprimir->isChecked())
        paso([&] {
            ast::ImprimeAsiento(tc, suc, nro, letra, QStringLiteral("0"), QStringLiteral("0"), Valor(0),
                                false, pantalla, false);
        });
    if (ChkImprimirComandera->isChecked())
        paso([&] {
            ast::ImprimeAsiento(tc, suc, nro, letra, QStringLiteral("0"), QStringLiteral("0"), Valor(0),
                                false, pantalla, true);
        });
    fijarTexto(QStringLiteral("Importe"), QString());
    fijarTexto(QStringLiteral("Observaciones"), QString::fromLatin1(SalidaCaja::ConceptoInicial));
    paso([&] { AsignarNumeroComprobante(); });
    paso([&] { campo(QStringLiteral("Importe"))->setFocus(); });
    MsgBoxTemporal::MensajeTemporal(QStringLiteral("Grabado correctamente"), 0, QString(), 2);
}

void FrmSalidaCaja::ConsultarDatos()
{
    QWidget *caja = mTextoActual;
    if (!caja)
        return;
    const QString tag = caja->property("Tag").toString().trimmed();
    auto *linea = qobject_cast<QLineEdit *>(caja);
    if (linea && tag.compare(QStringLiteral("FECHA"), Qt::CaseInsensitive) == 0) {
        paso([&] {
            const QString f = ToziJix2::PideFecha();
            if (!f.isEmpty())
                linea->setText(f);
        });
    } else if (linea) {
        if (const auto consulta = SalidaCaja::ConsultaDeCampo(dataFieldDe(caja), tag)) {
            paso([&] {
                Lib_ClsCons3 &c = gLib_ClsCons3();
                c.CampoDevuelto = QStringLiteral("CODIGO");
                RefColeccion ninguna;
                QString busqueda, where = consulta->condicion;
                c.ConsultaSearch(consulta->tabla, ninguna, QString(), busqueda, where);
                const QString valor = c.ValorDevuelto.textoNoNulo();
                if (!valor.isEmpty())
                    linea->setText(valor);
            });
        }
    }
    paso([&] { caja->setFocus(); });
    confirmar(caja, 13);
}

// A confirming key on a box: the check; accepted, the focus moves on (the concept keeps it).
void FrmSalidaCaja::confirmar(QWidget *caja, int tecla)
{
    if (!SalidaCaja::ConfirmaCampo(tecla))
        return;
    paso([&] { CampoValida(caja); });
    if (mHayError || caja == Observaciones)
        return;
    paso([&] { ToziJix2::PasaFoco(caja, 13); });
}

void FrmSalidaCaja::alEnfocar(QWidget *caja)
{
    mTextoActual = caja;
    mIndiceActual = ToziJix2::IndiceDeControl(caja);
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, QColor(0, 255, 255));
    caja->setPalette(p);
    const bool conConsulta = !caja->property("Tag").toString().isEmpty();
    CmdConsultarDatos->setEnabled(true);
    if (auto *l = qobject_cast<QLineEdit *>(caja)) {
        if (conConsulta)
            l->setSelection(0, int(l->text().trimmed().size()));
        else
            l->selectAll();
    }
}

bool FrmSalidaCaja::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == BusquedaCodigo1) {
        if (evento->type() == QEvent::FocusOut)
            BusquedaCodigo1->hide();
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == ChkImprimir) {
        if (evento->type() == QEvent::FocusOut)
            paso([&] {
                ModGlobal::GrabaDfg(QStringLiteral("CUVX_ImprimirSalidaCaja"),
                                    Valor(ChkImprimir->isChecked() ? 1 : 0), QString(), false,
                                    QStringLiteral("DATOS"), true, false);
            });
        return QDialog::eventFilter(objeto, evento);
    }
    if (objeto == CmbTipo) {
        // Enter on the movement type moves on to the next field, as it does on every box.
        const auto *k = evento->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(evento) : nullptr;
        if (k && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            k->modifiers() == Qt::NoModifier && !CmbTipo->view()->isVisible()) {
            focusNextChild();
            return true;
        }
        return QDialog::eventFilter(objeto, evento);
    }
    auto *caja = qobject_cast<QWidget *>(objeto);
    const bool esCampo = caja && (caja == Observaciones || qobject_cast<QLineEdit *>(caja));
    if (!esCampo)
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        alEnfocar(caja);
        break;
    case QEvent::FocusOut: {
        QPalette p = caja->palette();
        p.setColor(QPalette::Base, Qt::white);
        caja->setPalette(p);
        // The search list goes with the box it was opened for, unless the focus went into it.
        QTimer::singleShot(0, this, [this] {
            QWidget *foco = QApplication::focusWidget();
            if (BusquedaCodigo1->isVisible() && foco && foco != BusquedaCodigo1 &&
                !BusquedaCodigo1->isAncestorOf(foco))
                BusquedaCodigo1->hide();
        });
        break;
    }
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(evento);
        const int tecla = codigoDeTecla(k);
        // The window's keys first (key preview).
        const SalidaCaja::Accion a = SalidaCaja::AccionDeTecla(tecla, BusquedaCodigo1->isVisible());
        if (a == SalidaCaja::Accion::CopiarBusquedaYConsultar) {
            auto *l = qobject_cast<QLineEdit *>(caja);
            if (l && !BusquedaCodigo1->TextoIngresado.isEmpty())
                l->setText(BusquedaCodigo1->TextoIngresado);
            BusquedaCodigo1->hide();
            EjecutaComando(QStringLiteral("CONSULTAR"));
            return true;
        }
        if (a == SalidaCaja::Accion::Consultar) {
            EjecutaComando(QStringLiteral("CONSULTAR"));
            return true;
        }
        if (a == SalidaCaja::Accion::Grabar) {
            EjecutaComando(QStringLiteral("GRABAR"));
            return true;
        }
        if (a == SalidaCaja::Accion::Salir) {
            EjecutaComando(QStringLiteral("SALIR"));
            return true;
        }
        if (tecla == 27)
            return true; // swallowed while the list shows
        BusquedaCodigo1->CodigoAnt = textoDe(caja);
        if (tecla == 13 && caja != Observaciones) {
            confirmar(caja, 13);
            return true;
        }
        if (tecla == 13) {
            confirmar(caja, 13); // the check; the concept keeps the focus and takes the new line
            return false;
        }
        if (auto *l = qobject_cast<QLineEdit *>(caja); l && ToziJix2::FiltraTeclaEnCaja(l, k))
            return true;
        break;
    }
    case QEvent::KeyRelease: {
        auto *l = qobject_cast<QLineEdit *>(caja);
        if (!l)
            break;
        const auto *k = static_cast<QKeyEvent *>(evento);
        paso([&] {
            BusquedaCodigo1->Buscar = l->text();
            BusquedaCodigo1->Usuario = ModGlobal::gUsuarioLogeado;
            // The key's own code: a key that types nothing (Shift, a function key) is no search
            // text and opens no list.
            int codigo = TeclasVB::Codigo(k->key(), k->modifiers());
            Rt_BusquedaCodigo::MuestraBusquedaCodigo(*BusquedaCodigo1, *l, codigo, QStringLiteral("0"));
        });
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmSalidaCaja::keyPressEvent(QKeyEvent *evento)
{
    const int tecla = codigoDeTecla(evento);
    switch (SalidaCaja::AccionDeTecla(tecla, BusquedaCodigo1->isVisible())) {
    case SalidaCaja::Accion::Grabar:
        EjecutaComando(QStringLiteral("GRABAR"));
        return;
    case SalidaCaja::Accion::Consultar:
    case SalidaCaja::Accion::CopiarBusquedaYConsultar:
        EjecutaComando(QStringLiteral("CONSULTAR"));
        return;
    case SalidaCaja::Accion::Salir:
        EjecutaComando(QStringLiteral("SALIR"));
        return;
    case SalidaCaja::Accion::Ninguna:
        break;
    }
    if (tecla == 27)
        return;
    QDialog::keyPressEvent(evento);
}

void FrmSalidaCaja::Form_Unload()
{
    paso([&] { ModGlobal::GuardaConfigForm(this, QString(), QString(), false); });
}

FrmSalidaCaja::~FrmSalidaCaja()
{
    // Unloaded: the operator's control state is kept for the next opening.
    if (m_cargado)
        Form_Unload();
}

void FrmSalidaCaja::reject()
{
    QDialog::reject();
}
