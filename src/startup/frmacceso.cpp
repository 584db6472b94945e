#include "startup/frmacceso.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/dialogos.h"
#include "startup/acceso_directo.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
    TxtPuerto->setText(QStringLiteral("1433"));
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
    TxtServidor->setText(datos.TxtServidor);
    TxtUserId->setText(datos.TxtUserId);
    TxtUserPassword->setText(datos.TxtUserPassword);
    for (QLineEdit *c : {TxtUserId, TxtUserPassword, TxtDbName, TxtServidor})
        MensajeInicial(c);
    plataformaSegunServidor();
    (TxtUserId->text().isEmpty() ? TxtUserId : TxtUserPassword)->setFocus();
}

void frmAcceso::leer(DatosAcceso &datos) const
{
    datos.Aceptar = Aceptar;
    datos.TxtDbName = TxtDbName->text();
    datos.TxtServidor = TxtServidor->text();
    // A registration written with its port ("host:port") connects to that port: the server goes back
    // as "host,port", the form the connection string takes. Typing over the server drops the port.
    if (!m_servidorConPuerto.isEmpty() && !m_puerto.trimmed().isEmpty() &&
        datos.TxtServidor == m_servidorConPuerto)
        datos.TxtServidor += u',' + m_puerto.trimmed();
    datos.TxtUserId = TxtUserId->text();
    datos.TxtUserPassword = TxtUserPassword->text();
    // Neither platform is Oracle: the server text tells the engine.
    datos.CboPlataformaDB = 0;
}

void frmAcceso::bcAceptar_Click()
{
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

void frmAcceso::plataformaSegunServidor()
{
    // The openers select the first entry; the platform shown is the one the server text names.
    const bool embebida = TxtServidor->text().trimmed().compare(servidorEmbebido(), Qt::CaseInsensitive) == 0;
    CboPlataformaDB->setCurrentIndex(embebida ? PlataformaEmbebida : PlataformaServidor);
    TxtServidor->setEnabled(!embebida);
}

void frmAcceso::CboPlataformaDB_Click()
{
    const bool embebida = CboPlataformaDB->currentIndex() == PlataformaEmbebida;
    if (embebida)
        TxtServidor->setText(servidorEmbebido());
    else if (TxtServidor->text().trimmed().compare(servidorEmbebido(), Qt::CaseInsensitive) == 0)
        TxtServidor->clear();
    TxtServidor->setEnabled(!embebida);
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
        CmdRegistrar_Click();
}

void frmAcceso::llenarlist()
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
        if (lstBases->count() > 0) {
            lstBases->setCurrentRow(0);
            AsignarDatosBase();
        }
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
    QString servidor = m_registrada.servidor;
    const BasesRegistradas::ServidorPuerto partes = BasesRegistradas::separarPuerto(servidor);
    m_servidorConPuerto.clear();
    if (partes.puerto) {
        m_puerto = *partes.puerto;
        servidor = partes.servidor;
        m_servidorConPuerto = servidor;
    }
    TxtServidor->setText(servidor);
    TxtUserId->setText(QString());
    TxtUserPassword->setText(QString());
    TxtDbName->setText(m_registrada.base);
    TxtPuerto->setText(m_puerto);
    plataformaSegunServidor();
}

void frmAcceso::CmdRegistrar_Click()
{
    DB_Dll &db = gDB_Dll();
    const QString descripcion = BasesRegistradas::descripcion(TxtDbName->text(), TxtServidor->text());
    m_registrada.servidor.clear();
    DatosBase(descripcion);
    if (!m_registrada.servidor.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "), vbInformation,
                         QStringLiteral("Atencion"));
        return;
    }

    // The steps after the duplicate check. A step may stop the command; an error that is not one of
    // the skipped ones is shown and the command goes on at the start of "ODBC.exe".
    QString usuario;
    QString clave;
    bool probada = false;
    enum class Siguiente { Seguir, Parar };
    const QList<std::function<Siguiente()>> pasos = {
        [&] {
            for (QLineEdit *c : {TxtServidor, TxtUserId, TxtUserPassword, TxtDbName})
                c->setText(c->text().trimmed());
            return Siguiente::Seguir;
        },
        [&] {
            usuario = db.gUsuario;
            clave = db.gUserPassWord;
            probada = BasesRegistradas::ExisteBaseDeDatos(TxtServidor->text(), TxtDbName->text().toUpper(),
                                                          usuario, clave, DB_Dll::pSQLOLEDB());
            return Siguiente::Seguir;
        },
        [&] {
            if (!probada) {
                // The typed connection as the main object opens it, with the installation's database
                // login: the boxes' user and password are the application user's, never a login.
                if (db.gOpenFlag)
                    db.gCnn().Close();
                db.gServidor = TxtServidor->text();
                db.gDBName = TxtDbName->text();
                db.OpenServerADODB(false, ADODB::adUseClient, QString(), true, true);
                if (!db.gOpenFlag) {
                    Dialogos::MsgBox(
                        QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") + TxtServidor->text() +
                            QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"),
                        vbInformation, QStringLiteral("AVISO AL OPERADOR"));
                    return Siguiente::Parar;
                }
            }
            LBM_Common::AgregaBaseRegistrada(descripcion, TxtDbName->text(), usuario, clave,
                                             TxtServidor->text(), false);
            return Siguiente::Seguir;
        },
        [&] {
            BasesRegistradas::IniciarOdbc(ModGlobal::CarpetaPrograma(), TxtServidor->text(),
                                          TxtDbName->text());
            return Siguiente::Seguir;
        },
        [&] {
            db.gCnn().Close();
            return Siguiente::Seguir;
        },
        [&] {
            llenarlist();
            return Siguiente::Seguir;
        },
    };
    constexpr int PasoOdbc = 3;
    for (int i = 0; i < pasos.size(); ++i) {
        try {
            if (pasos[i]() == Siguiente::Parar)
                return;
        } catch (...) {
            const ErrorVB e = ModGlobal::errorDeExcepcion(std::current_exception());
            if (errorIgnoradoAlRegistrar(e.Number))
                continue;
            Dialogos::MsgBox(QStringLiteral("SQL Server start failed.  ") + u'\r' +
                                 QStringLiteral("SQL-DMO error:  ") + numeroConSigno(e.Number) + u' ' +
                                 e.Description,
                             vbOKOnly, QGuiApplication::applicationDisplayName());
            if (i < PasoOdbc)
                i = PasoOdbc - 1;
        }
    }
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
    const QString argumentos =
        QStringLiteral(" ; @server=") + TxtServidor->text() + QStringLiteral("; @dbname=") +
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
