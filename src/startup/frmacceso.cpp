#include "startup/frmacceso.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ui/dialogos.h"
#include "startup/acceso_directo.h"
#include "startup/arranque.h"
#include "util/archivos.h"
#include "util/errores.h"
#include "util/estilos.h"
#include "util/soporte.h"

#include <functional>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLineEdit *caja(QWidget *padre, const char *nombre, const QString &ayuda)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setToolTip(ayuda);
    return c;
}

QLabel *titulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

// Errors of the register command that are skipped: the step that raised them is left and the
// command goes on with the next (a closed object, a service already running or stopped...).
bool errorIgnoradoAlRegistrar(long numero)
{
    return numero == 3704 || numero == -2147023840L || numero == 1056 || numero == 440 || numero == 20480;
}

// "Str" of a number: a non-negative one with a leading blank.
QString numeroConSigno(long n)
{
    return n >= 0 ? u' ' + QString::number(n) : QString::number(n);
}

// A server text split at the port at its end ("name,port" or "name:port"); no port when the text
// does not end in one.
struct ServidorYPuerto {
    QString servidor;
    QString puerto;
};
ServidorYPuerto partirPuerto(const QString &texto)
{
    static const QRegularExpression conPuerto(QStringLiteral("^(.*?)\\s*[,:]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch m = conPuerto.match(texto);
    if (!m.hasMatch())
        return {texto, QString()};
    return {m.captured(1), m.captured(2)};
}

} // namespace

frmAcceso::frmAcceso(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAcceso"));
    setWindowTitle(QStringLiteral("Control de Acceso"));
    setModal(true);

    auto *banda = new QLabel(QStringLiteral("Control de Acceso"), this);
    banda->setObjectName(QStringLiteral("lblTitulo"));
    banda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    banda->setStyleSheet(
        QStringLiteral("background-color: #404040; color: white; font-weight: bold; padding: 8px;"));

    // The maker: its name in large bold type, its web address under it.
    auto *lblEmpresa = new QLabel(QCoreApplication::organizationName(), this);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    QFont grande = lblEmpresa->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    lblEmpresa->setFont(grande);
    const QString dominio = QCoreApplication::organizationDomain();
    lblWeb = new QLabel(dominio, this);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    lblWeb->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblWeb->setCursor(Qt::PointingHandCursor);
    lblWeb->setVisible(!dominio.isEmpty());
    lblWeb->installEventFilter(this);

    TxtUserId = caja(this, "TxtUserId", QStringLiteral("Ingrese el nombre de usuario"));
    TxtUserId->setText(QStringLiteral(" "));
    TxtUserPassword = caja(this, "TxtUserPassword", QStringLiteral("Ingrese la contraseña"));
    TxtUserPassword->setEchoMode(QLineEdit::Password);
    TxtDbName = caja(this, "TxtDbName", QStringLiteral("ingrese el nombre de la base de datos"));
    TxtServidor = caja(this, "TxtServidor", QStringLiteral("ingrese el nombre del servidor e instancia"));
    TxtPuerto = caja(this, "TxtPuerto", QStringLiteral("Ingrese el Puerto "));
    TxtPuerto->setValidator(new QIntValidator(1, 65535, TxtPuerto));
    TxtPuerto->setMaximumWidth(70);
    CboPlataformaDB = new QComboBox(this);
    CboPlataformaDB->setObjectName(QStringLiteral("CboPlataformaDB"));
    CboPlataformaDB->addItem(QStringLiteral("Base embebida (archivo)"));
    CboPlataformaDB->addItem(QStringLiteral("Servidor PostgreSQL"));

    lstBases = new QListWidget(this);
    lstBases->setObjectName(QStringLiteral("lstBases"));
    lstBases->setMinimumWidth(260);

    bcAceptar = new QPushButton(QStringLiteral("Conectar"), this);
    bcAceptar->setObjectName(QStringLiteral("bcAceptar"));
    bcCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bcCancelar->setObjectName(QStringLiteral("bcCancelar"));
    CmdRegistrar = boton(this, "CmdRegistrar", QStringLiteral("Registrar"));
    CmdLineaComando = boton(this, "CmdLineaComando", QStringLiteral("Crear Acceso Directo"));

    auto *servidor = new QHBoxLayout;
    servidor->addWidget(TxtServidor, 1);
    servidor->addWidget(TxtPuerto);

    auto *campos = new QFormLayout;
    campos->setHorizontalSpacing(12);
    campos->addRow(QStringLiteral("Usuario"), TxtUserId);
    campos->addRow(QStringLiteral("Contraseña"), TxtUserPassword);
    campos->addRow(QStringLiteral("Base de datos"), TxtDbName);
    campos->addRow(QStringLiteral("Servidor"), servidor);
    campos->addRow(QStringLiteral("Plataforma"), CboPlataformaDB);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(lblEmpresa);
    izquierda->addWidget(lblWeb);
    izquierda->addSpacing(8);
    izquierda->addWidget(titulo(QStringLiteral("AUTENTICACION"), this));
    izquierda->addLayout(campos);
    izquierda->addStretch(1);

    auto *registro = new QHBoxLayout;
    registro->addWidget(CmdRegistrar);
    registro->addWidget(CmdLineaComando);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(titulo(QStringLiteral("Conexiones registradas"), this));
    derecha->addWidget(lstBases, 1);
    derecha->addLayout(registro);

    auto *columnas = new QHBoxLayout;
    columnas->setSpacing(20);
    columnas->addLayout(izquierda, 3);
    columnas->addLayout(derecha, 2);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(bcAceptar);
    botones->addWidget(bcCancelar);

    auto *cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(16, 12, 16, 16);
    cuerpo->addLayout(columnas);
    cuerpo->addSpacing(8);
    cuerpo->addLayout(botones);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(banda);
    columna->addLayout(cuerpo);
    setStyleSheet(QStringLiteral("frmAcceso { border: 1px solid #404040; }"));
    setMinimumWidth(720);

    connect(bcAceptar, &QPushButton::clicked, this, &frmAcceso::bcAceptar_Click);
    connect(bcCancelar, &QPushButton::clicked, this, &frmAcceso::bcCancelar_Click);
    connect(CmdRegistrar, &QPushButton::clicked, this, &frmAcceso::CmdRegistrar_Click);
    connect(CmdLineaComando, &QPushButton::clicked, this, &frmAcceso::CmdLineaComando_Click);
    connect(CboPlataformaDB, &QComboBox::activated, this, &frmAcceso::CboPlataformaDB_Click);
    // Choosing a registration: a click or a key in the list; a double click connects with it.
    connect(lstBases, &QListWidget::itemClicked, this, [this] { AsignarDatosBase(); });
    connect(lstBases, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 0 && !m_llenandoLista)
            AsignarDatosBase();
    });
    connect(lstBases, &QListWidget::itemDoubleClicked, this, [this] {
        AsignarDatosBase();
        bcAceptar_Click();
    });
    lstBases->installEventFilter(this);
    // The hints show while a box is empty and has no focus.
    for (QLineEdit *c : {TxtUserId, TxtUserPassword, TxtDbName, TxtServidor})
        c->installEventFilter(this);

    // Load.
    llenarlist();
    for (QLineEdit *c : {TxtUserId, TxtUserPassword, TxtDbName, TxtServidor})
        MensajeInicial(c);
    ModGlobal::AplicaEstiloFormulario(this, true);

    adjustSize();
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void frmAcceso::keyPressEvent(QKeyEvent *evento)
{
    // Enter in a box moves on: user, password, database, server (when it can be typed in), then
    // "Conectar", which answers Enter once it has the focus. No button is pressed from a box.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        QWidget *siguiente = nullptr;
        QWidget *foco = focusWidget();
        if (foco == TxtUserId)
            siguiente = TxtUserPassword;
        else if (foco == TxtUserPassword)
            siguiente = TxtDbName;
        else if (foco == TxtDbName)
            siguiente = TxtServidor->isEnabled() ? static_cast<QWidget *>(TxtServidor) : bcAceptar;
        else if (foco == TxtServidor)
            siguiente = bcAceptar;
        if (siguiente) {
            siguiente->setFocus();
            evento->accept();
            return;
        }
    }
    QDialog::keyPressEvent(evento);
}

bool frmAcceso::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool foco = evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut;
    if (foco &&
        (objeto == TxtUserId || objeto == TxtUserPassword || objeto == TxtDbName || objeto == TxtServidor))
        mostrarPista(static_cast<QLineEdit *>(objeto), evento->type() == QEvent::FocusOut);
    else if (objeto == lstBases && evento->type() == QEvent::KeyPress &&
             !static_cast<QKeyEvent *>(evento)->text().isEmpty())
        AsignarDatosBase(); // a character key; the arrows choose through the row change
    else if (objeto == lblWeb && evento->type() == QEvent::MouseButtonRelease)
        lblWeb_Click();
    return QDialog::eventFilter(objeto, evento);
}

QString frmAcceso::pista(const QLineEdit *c) const
{
    if (c == TxtUserId)
        return QStringLiteral("Ingrese el usuario");
    if (c == TxtDbName)
        return QStringLiteral("ingrese el nombre de la base de datos");
    if (c == TxtServidor)
        return QStringLiteral("ingrese el nombre del servidor e instancia");
    return QString();
}

void frmAcceso::MensajeInicial(QLineEdit *c)
{
    // A blank box is an empty one, so that its hint shows. The hint is never the box's text: an
    // untouched box hands an empty value to the opener.
    if (c->text().trimmed().isEmpty() && !c->text().isEmpty())
        c->clear();
    mostrarPista(c, !c->hasFocus());
}

void frmAcceso::mostrarPista(QLineEdit *c, bool mostrar)
{
    // The box shows the placeholder only while it is empty: with the focus it shows none.
    c->setPlaceholderText(mostrar ? pista(c) : QString());
}

void frmAcceso::llenar(const DatosAcceso &datos)
{
    TxtDbName->setText(datos.TxtDbName);
    const ServidorYPuerto partes = partirPuerto(datos.TxtServidor);
    TxtServidor->setText(partes.servidor);
    TxtUserId->setText(datos.TxtUserId);
    TxtUserPassword->setText(datos.TxtUserPassword);
    for (QLineEdit *c : {TxtUserId, TxtUserPassword, TxtDbName, TxtServidor})
        MensajeInicial(c);
    plataformaSegunServidor(partes.puerto);
    m_abridor = {datos.TxtServidor, TxtServidor->text(), TxtPuerto->text()};
    // What the opener gives is its own connection: no registration chosen yet.
    m_elegida.reset();
    (TxtUserId->text().isEmpty() ? TxtUserId : TxtUserPassword)->setFocus();
}

void frmAcceso::leer(DatosAcceso &datos) const
{
    datos.Aceptar = Aceptar;
    datos.TxtDbName = TxtDbName->text();
    // The server with the port the box shows: what is shown is what the connection uses.
    const QString servidor = TxtServidor->text();
    const QString puerto = TxtPuerto->text().trimmed();
    if (servidor == m_abridor.servidor && TxtPuerto->text() == m_abridor.puerto)
        datos.TxtServidor = m_abridor.texto;
    else if (puerto.isEmpty() || CboPlataformaDB->currentIndex() == PlataformaEmbebida)
        datos.TxtServidor = servidor;
    else
        datos.TxtServidor = servidor.trimmed() + u',' + puerto;
    datos.TxtUserId = TxtUserId->text();
    datos.TxtUserPassword = TxtUserPassword->text();
    // Neither platform is Oracle: the server text tells the engine.
    datos.CboPlataformaDB = 0;
    // A chosen registration still shown connects with its own database login.
    const bool elegidaALaVista = m_elegida && m_elegida->servidor == servidor &&
                                 m_elegida->puerto == TxtPuerto->text() &&
                                 m_elegida->base == TxtDbName->text();
    datos.LoginRegistrado = elegidaALaVista;
    datos.LoginUsuario = elegidaALaVista ? m_elegida->usuario : QString();
    datos.LoginClave = elegidaALaVista ? m_elegida->clave : QString();
}

bool frmAcceso::cajasAdmitidas(std::initializer_list<QLineEdit *> cajas)
{
    for (QLineEdit *c : cajas) {
        if (ModGlobal::ValorAdmitidoEnClaves(c->text()))
            continue;
        const QString que = c == TxtUserPassword ? QStringLiteral("La contraseña")
                            : c == TxtDbName     ? QStringLiteral("El nombre de la base de datos")
                                                 : QStringLiteral("El nombre del servidor");
        Dialogos::MsgBox(ModGlobal::MensajePuntoYComa(que), vbExclamation, QStringLiteral("Atencion"));
        c->setFocus();
        return false;
    }
    return true;
}

void frmAcceso::bcAceptar_Click()
{
    // A value the connection keys cannot carry is refused here, where it was typed.
    if (!cajasAdmitidas({TxtUserPassword, TxtDbName, TxtServidor}))
        return;
    ModGlobal::gUsuarioLogeado = TxtUserId->text();
    ModGlobal::gClaveUsuario = TxtUserPassword->text();
    Aceptar = true;
    RegistrarBases();
    accept();
}

void frmAcceso::bcCancelar_Click()
{
    reject();
}

void frmAcceso::reject()
{
    Aceptar = false;
    QDialog::reject();
}

QString frmAcceso::puertoPorDefecto(Plataforma plataforma)
{
    return plataforma == PlataformaServidor ? QString::number(ADODB::PuertoPostgresPorDefecto) : QString();
}

void frmAcceso::plataformaSegunServidor(const QString &puerto)
{
    // The openers select the first entry; the platform shown is the one the server text names.
    const bool embebida = TxtServidor->text().trimmed().compare(servidorEmbebido(), Qt::CaseInsensitive) == 0;
    const Plataforma plataforma = embebida ? PlataformaEmbebida : PlataformaServidor;
    CboPlataformaDB->setCurrentIndex(plataforma);
    TxtServidor->setEnabled(!embebida);
    TxtPuerto->setEnabled(!embebida);
    TxtPuerto->setText(embebida || puerto.isEmpty() ? puertoPorDefecto(plataforma) : puerto);
}

void frmAcceso::CboPlataformaDB_Click()
{
    const bool embebida = CboPlataformaDB->currentIndex() == PlataformaEmbebida;
    if (embebida)
        TxtServidor->setText(servidorEmbebido());
    else if (TxtServidor->text().trimmed().compare(servidorEmbebido(), Qt::CaseInsensitive) == 0)
        TxtServidor->clear();
    TxtServidor->setEnabled(!embebida);
    TxtPuerto->setEnabled(!embebida);
    if (embebida || TxtPuerto->text().trimmed().isEmpty())
        TxtPuerto->setText(puertoPorDefecto(embebida ? PlataformaEmbebida : PlataformaServidor));
}

void frmAcceso::lblWeb_Click()
{
    const QString dominio = lblWeb->text().trimmed();
    if (!dominio.isEmpty())
        ModGlobal::AbrirArchivo(
            dominio.contains(QStringLiteral("://")) ? dominio : QStringLiteral("https://") + dominio, true);
}

// ---- Registered connections --------------------------------------------------------------------

void frmAcceso::RegistrarBases()
{
    m_rutaBases = BasesRegistradas::archivo();
    if (!ModGlobal::ExisteArchivo(m_rutaBases))
        registrar(false);
}

void frmAcceso::llenarlist(bool elegirPrimera, const QString &seleccionar)
{
    ModGlobal::Trampa t(QStringLiteral("FormLoad"));
    m_llenandoLista = true;
    const auto fin = qScopeGuard([this] { m_llenandoLista = false; });
    QList<BasesRegistradas::Registro> registros;
    bool hayArchivo = false;
    t.paso([&] { m_rutaBases = BasesRegistradas::archivo(); });
    t.paso([&] { hayArchivo = QFileInfo::exists(m_rutaBases); });
    if (!hayArchivo) {
        t.paso([&] { lstBases->clear(); });
        return;
    }
    t.paso([&] { lstBases->clear(); });
    t.paso([&] { registros = BasesRegistradas::leer(m_rutaBases); });
    t.paso([&] {
        for (const BasesRegistradas::Registro &r : registros)
            if (!r.descripcion.isEmpty())
                lstBases->addItem(r.descripcion);
    });
    t.paso([&] {
        if (lstBases->count() == 0)
            return;
        if (elegirPrimera) {
            lstBases->setCurrentRow(0);
            AsignarDatosBase();
            return;
        }
        // Only shown as selected: the boxes keep what they hold.
        const QList<QListWidgetItem *> iguales = lstBases->findItems(seleccionar, Qt::MatchExactly);
        if (!iguales.isEmpty())
            lstBases->setCurrentItem(iguales.constFirst());
    });
}

void frmAcceso::DatosBase(const QString &nombre)
{
    try {
        if (const auto r = BasesRegistradas::buscar(BasesRegistradas::archivo(), nombre))
            m_registrada = *r;
    } catch (...) {
        ModGlobal::ManejaError(ModGlobal::errorDeExcepcion(std::current_exception()),
                               QStringLiteral("DatosBase"));
    }
}

void frmAcceso::AsignarDatosBase()
{
    const QListWidgetItem *elegido = lstBases->currentItem();
    DatosBase(elegido ? elegido->text().trimmed() : QString());
    // "name:port" shows the name (upper case) and the port; a server without one shows the default
    // port of its platform, never the port of another registration.
    const BasesRegistradas::ServidorPuerto partes = BasesRegistradas::separarPuerto(m_registrada.servidor);
    TxtServidor->setText(partes.servidor);
    TxtUserId->setText(QString());
    TxtUserPassword->setText(QString());
    TxtDbName->setText(m_registrada.base);
    plataformaSegunServidor(partes.puerto.value_or(QString()).trimmed());
    m_elegida = Elegida{TxtServidor->text(), TxtPuerto->text(), TxtDbName->text(), m_registrada.usuario,
                        m_registrada.clave};
}

void frmAcceso::CmdRegistrar_Click()
{
    registrar(true);
}

void frmAcceso::registrar(bool avisar)
{
    DB_Dll &db = gDB_Dll();
    if (!cajasAdmitidas({TxtDbName, TxtServidor}))
        return;
    // The connection as it would be used: the server with the port shown.
    DatosAcceso tipeado;
    leer(tipeado);
    const QString servidor = tipeado.TxtServidor.trimmed();
    const QString base = TxtDbName->text().trimmed();
    if (!BasesRegistradas::campoGrabable(base) ||
        !BasesRegistradas::campoGrabable(TxtServidor->text().trimmed()) ||
        !BasesRegistradas::campoGrabable(db.gUsuario.trimmed())) {
        Dialogos::MsgBox(BasesRegistradas::mensajeCampoNoGrabable(), vbExclamation,
                         QStringLiteral("Atencion"));
        return;
    }
    const QString descripcion = BasesRegistradas::descripcion(base, servidor);
    m_registrada.servidor.clear();
    DatosBase(descripcion);
    if (!m_registrada.servidor.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "), vbInformation,
                         QStringLiteral("Atencion"));
        return;
    }

    // The test runs on a connection of its own with the database login the program holds; a failure
    // leaves the boxes, the list and the program's connection as they were.
    const QString usuario = db.gUsuario;
    const QString clave = db.gUserPassWord;
    QString motivo;
    if (!BasesRegistradas::ExisteBaseDeDatos(servidor, base, usuario, clave, DB_Dll::pSQLOLEDB(), &motivo,
                                             ADODB::clavesTls(ADODB::leerCadenaConexion(db.gExtended)))) {
        QString texto = QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") + TxtServidor->text() +
                        QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO");
        if (!motivo.trimmed().isEmpty())
            texto += QStringLiteral("\r\n\r\n") + motivo.trimmed();
        Dialogos::MsgBox(texto, vbInformation, QStringLiteral("AVISO AL OPERADOR"));
        return;
    }

    // The steps after the test. An error that is not one of the skipped ones is shown and the
    // command goes on with the next step.
    bool registrada = false;
    const QList<std::function<void()>> pasos = {
        [&] {
            LBM_Common::AgregaBaseRegistrada(descripcion, base, usuario, clave, servidor, false);
            registrada = true;
        },
        [&] { BasesRegistradas::IniciarOdbc(ModGlobal::CarpetaPrograma(), TxtServidor->text(), base); },
        [&] { llenarlist(false, descripcion); },
    };
    for (const auto &paso : pasos) {
        try {
            paso();
        } catch (...) {
            const ErrorVB e = ModGlobal::errorDeExcepcion(std::current_exception());
            if (errorIgnoradoAlRegistrar(e.Number))
                continue;
            Dialogos::MsgBox(QStringLiteral("SQL Server start failed.  ") + u'\r' +
                                 QStringLiteral("SQL-DMO error:  ") + numeroConSigno(e.Number) + u' ' +
                                 e.Description,
                             vbOKOnly, QGuiApplication::applicationDisplayName());
        }
    }
    if (registrada && avisar)
        Dialogos::MsgBox(QStringLiteral("La conexión quedó registrada: ") + descripcion, vbInformation,
                         QStringLiteral("Atencion"));
}

void frmAcceso::CmdLineaComando_Click()
{
    auto error = [](const std::exception_ptr &ex) {
        Dialogos::MsgBox(QStringLiteral("Se ha producido un error: ") +
                             ModGlobal::errorDeExcepcion(ex).Description,
                         vbCritical, QStringLiteral("Error"));
    };
    QString nombre = QGuiApplication::applicationDisplayName().trimmed();
    if (nombre.isEmpty())
        nombre = ToziJix2::NombreEjecutable();
    if (QFileInfo::exists(AccesoDirecto::archivo(nombre))) {
        Dialogos::MsgBox(QStringLiteral("El acceso directo ya existe."), vbInformation,
                         QStringLiteral("Acceso Directo"));
        return;
    }
    const QString destino = QCoreApplication::applicationFilePath();
    // The server as the connection would use it, with the port shown.
    DatosAcceso conexion;
    leer(conexion);
    const QString argumentos =
        QStringLiteral(" ; @server=") + conexion.TxtServidor + QStringLiteral("; @dbname=") +
        TxtDbName->text() + QStringLiteral("; @usuario=") + TxtUserId->text() +
        QStringLiteral("; @Password=; @ParametroAdicional=; duda@ ; @UsuarioLogeado = ; @Caja=;");
    try {
        AccesoDirecto::crear(nombre, destino, argumentos);
    } catch (...) {
        // A shortcut that was not written is not reported as created.
        error(std::current_exception());
        return;
    }
    Dialogos::MsgBox(QStringLiteral("Acceso directo creado correctamente en el escritorio."), vbInformation,
                     QStringLiteral("Acceso Directo"));
}

void instalarFrmAcceso()
{
    VentanasDB::fijarDialogoAcceso([](DatosAcceso &datos) {
        frmAcceso formulario;
        formulario.llenar(datos);
        Dialogos::MostrarModal(&formulario);
        formulario.leer(datos);
    });
}
