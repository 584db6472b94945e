#include "messaging/ftp/frmmainftp.h"

#include "messaging/ftp/ventanas_ftp.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/formato.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTreeWidget>

namespace {

const QString Aplicacion = QStringLiteral("ZERUVUzivedo");
const QString Seccion = QStringLiteral("Settings");
const QString Arriba = QStringLiteral("..");

QSettings ajustes()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QStringLiteral("VB and VBA Program Settings"), Aplicacion);
}

QLineEdit *caja(QWidget *padre, const char *nombre, bool oculta)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    if (oculta)
        c->setEchoMode(QLineEdit::Password);
    return c;
}

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

QRadioButton *opcion(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *o = new QRadioButton(texto, padre);
    o->setObjectName(QString::fromLatin1(nombre));
    return o;
}

QString segundos(const QElapsedTimer &reloj)
{
    return ModGlobal::FmtMoneda(Valor(double(reloj.elapsed()) / 1000.0), 2, true);
}

} // namespace

frmMainFTP::frmMainFTP(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMainFTP"));
    setWindowTitle(QStringLiteral("No Conectado"));
    setFixedSize(595, 479);
    auto *raiz = new QGridLayout(this);

    auto *conexion = new QGroupBox(QStringLiteral("Propiedades de Conexion"), this);
    auto *gc = new QGridLayout(conexion);
    txtServer = caja(conexion, "txtServer", false);
    txtUser = caja(conexion, "txtUser", false);
    txtPassword = caja(conexion, "txtPassword", true);
    TxtProxy = caja(conexion, "TxtProxy", true);
    TxtProxyPass = caja(conexion, "TxtProxyPass", true);
    cmdConnect = boton(conexion, "cmdConnect", QStringLiteral("&Conectar"));
    cmdDisconnect = boton(conexion, "cmdDisconnect", QStringLiteral("&Desconectar"));
    gc->addWidget(new QLabel(QStringLiteral("Server:"), conexion), 0, 0);
    gc->addWidget(txtServer, 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Usuario:"), conexion), 1, 0);
    gc->addWidget(txtUser, 1, 1);
    gc->addWidget(new QLabel(QStringLiteral("Password:"), conexion), 2, 0);
    gc->addWidget(txtPassword, 2, 1);
    gc->addWidget(cmdConnect, 0, 2);
    gc->addWidget(cmdDisconnect, 1, 2);

    auto *tipo = new QGroupBox(QStringLiteral("Modo de Transferecia de archivos"), conexion);
    auto *gt = new QVBoxLayout(tipo);
    optBin = opcion(tipo, "optBin", QStringLiteral("Transferencia de archivos binarios"));
    optAscii = opcion(tipo, "optAscii", QStringLiteral("Transferencia de archivos ASCII"));
    optBin->setChecked(true);
    gt->addWidget(optBin);
    gt->addWidget(optAscii);
    auto *modo = new QGroupBox(QStringLiteral("Modo de conexion"), conexion);
    auto *gm = new QVBoxLayout(modo);
    optActive = opcion(modo, "optActive", QStringLiteral("Conexion Activa"));
    optPassive = opcion(modo, "optPassive", QStringLiteral("Conexion Pasiva"));
    // The load puts the object into passive mode: the options show it.
    optPassive->setChecked(true);
    gm->addWidget(optActive);
    gm->addWidget(optPassive);
    gc->addWidget(tipo, 3, 0, 1, 2);
    gc->addWidget(modo, 3, 2);
    gc->addWidget(new QLabel(QStringLiteral("Proxy:"), conexion), 4, 0);
    gc->addWidget(TxtProxy, 4, 1);
    gc->addWidget(new QLabel(QStringLiteral("Password:"), conexion), 5, 0);
    gc->addWidget(TxtProxyPass, 5, 1);
    raiz->addWidget(conexion, 0, 0, 1, 3);

    TxtDir = caja(this, "TxtDir", false);
    raiz->addWidget(TxtDir, 1, 0, 1, 3);
    lv = new QTreeWidget(this);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Last Accessed"),
                         QStringLiteral("Attributes")});
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    raiz->addWidget(lv, 2, 0, 1, 3);

    cmdDownload = boton(this, "cmdDownload", QStringLiteral("Bajar Archivo del Servidor"));
    cmdDelete = boton(this, "cmdDelete", QStringLiteral("Eliminar Item"));
    cmdRefresh = boton(this, "cmdRefresh", QStringLiteral("Refrescar Lista"));
    cmdUpload = boton(this, "cmdUpload", QStringLiteral("Subir Archivo al Server"));
    cmdRename = boton(this, "cmdRename", QStringLiteral("Renombrar Archivo"));
    cmdCreateDir = boton(this, "cmdCreateDir", QStringLiteral("Crear un Directorio"));
    raiz->addWidget(cmdDownload, 3, 0);
    raiz->addWidget(cmdDelete, 3, 1);
    raiz->addWidget(cmdRefresh, 3, 2);
    raiz->addWidget(cmdUpload, 4, 0);
    raiz->addWidget(cmdRename, 4, 1);
    raiz->addWidget(cmdCreateDir, 4, 2);
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setTextVisible(false);
    pb->hide();
    raiz->addWidget(pb, 5, 0, 1, 3);

    connect(cmdConnect, &QPushButton::clicked, this, &frmMainFTP::cmdConnect_Click);
    connect(cmdDisconnect, &QPushButton::clicked, this, &frmMainFTP::cmdDisconnect_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmMainFTP::ActualizaLista);
    connect(cmdDownload, &QPushButton::clicked, this, &frmMainFTP::cmdDownload_Click);
    connect(cmdUpload, &QPushButton::clicked, this, &frmMainFTP::cmdUpload_Click);
    connect(cmdRename, &QPushButton::clicked, this, &frmMainFTP::cmdRename_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMainFTP::cmdDelete_Click);
    connect(cmdCreateDir, &QPushButton::clicked, this, &frmMainFTP::cmdCreateDir_Click);
    connect(optActive, &QRadioButton::clicked, this, [this] { mFTP->SetModeActive(); });
    connect(optPassive, &QRadioButton::clicked, this, [this] { mFTP->SetModePassive(); });
    connect(optAscii, &QRadioButton::clicked, this, [this] { mFTP->SetTransferASCII(); });
    connect(optBin, &QRadioButton::clicked, this, [this] { mFTP->SetTransferBinary(); });
    connect(lv, &QTreeWidget::itemDoubleClicked, this, [this] { lv_DblClick(); });
    TxtDir->installEventFilter(this);
}

frmMainFTP::~frmMainFTP() = default;

QString frmMainFTP::leerAjuste(const QString &clave)
{
    return ajustes().value(Seccion + u'/' + clave, QString()).toString();
}

void frmMainFTP::guardarAjuste(const QString &clave, const QString &valor)
{
    QSettings s = ajustes();
    s.setValue(Seccion + u'/' + clave, valor);
    s.sync();
}

void frmMainFTP::Form_Load()
{
    mFTP = std::make_unique<cFTP>();
    mFTP->FileTransferProgress = [this](qint64 &actual, qint64 &total) {
        mFTP_FileTransferProgress(actual, total);
    };
    txtServer->setText(leerAjuste(QStringLiteral("Server")));
    txtUser->setText(leerAjuste(QStringLiteral("User")));
    // The password is kept enciphered under the user's key; a value that does not decipher is one
    // saved in the clear, taken as it is until the next connection saves it enciphered.
    const QString guardada = leerAjuste(QStringLiteral("Password"));
    const QString clara = ToziJix2::DescifraValor(guardada);
    txtPassword->setText(clara.isEmpty() ? guardada : clara);
    mFTP->SetModePassive();
    mFTP->SetTransferBinary();
    setWindowTitle(QStringLiteral("No Conectado."));
}

void frmMainFTP::closeEvent(QCloseEvent *event)
{
    if (mFTP)
        mFTP->CloseConnection();
    QDialog::closeEvent(event);
}

bool frmMainFTP::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TxtDir && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            TxtDir_Enter();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QString frmMainFTP::TextoAtributos(const cDirItem &item)
{
    const std::pair<bool, char> celdas[] = {
        {item.Archive, 'A'},  {item.Compressed, 'C'}, {item.Directory, 'D'},
        {item.Hidden, 'H'},   {item.Normal, 'N'},     {item.Offline, 'O'},
        {item.ReadOnly, 'R'}, {item.System, 'S'},     {item.Temporary, 'T'}};
    QString t;
    for (const auto &[puesta, letra] : celdas)
        t += puesta ? QStringLiteral(" %1 ").arg(QLatin1Char(letra)) : QStringLiteral(" - ");
    return t;
}

void frmMainFTP::ActualizaLista()
{
    TxtDir->setText(mFTP->GetFTPDirectory().trimmed());
    mFTP->GetDirectoryListing(QStringLiteral("*.*"));
    lv->clear();
    const QIcon carpeta = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon archivo = style()->standardIcon(QStyle::SP_FileIcon);
    auto *arriba = new QTreeWidgetItem(lv, QStringList{Arriba});
    arriba->setIcon(0, carpeta);
    for (const cDirItem &item : mFTP->Directory()) {
        QTreeWidgetItem *fila = nullptr;
        if (item.Directory) {
            fila = new QTreeWidgetItem(
                lv, {item.Filename, QStringLiteral("< DIRECTORIO >"), QString(), QString()});
            fila->setIcon(0, carpeta);
        } else {
            fila = new QTreeWidgetItem(lv, {item.Filename, QString::number(item.FileSize),
                                            QLocale().toString(item.LastWriteTime, QLocale::ShortFormat),
                                            TextoAtributos(item)});
            fila->setIcon(0, archivo);
        }
    }
}

void frmMainFTP::cmdConnect_Click()
{
    const QString servidor = txtServer->text();
    const QString usuario = txtUser->text();
    if (!mFTP->OpenConnection(servidor, usuario, txtPassword->text(), Valor(puerto))) {
        Dialogos::MsgBox(QStringLiteral("No se pudo conectar"), vbCritical,
                         QStringLiteral("Aviso al Operador"));
        return;
    }
    mFTP->SetFTPDirectory(QStringLiteral("/"));
    setWindowTitle(QStringLiteral("Conectado a ") + servidor + QStringLiteral(" como ") + usuario +
                   QStringLiteral(" a la hora: ") +
                   QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    ActualizaLista();
    guardarAjuste(QStringLiteral("Server"), servidor);
    guardarAjuste(QStringLiteral("User"), usuario);
    guardarAjuste(QStringLiteral("Password"), ToziJix2::CifraValor(txtPassword->text()));
}

void frmMainFTP::cmdDisconnect_Click()
{
    mFTP->CloseConnection();
    lv->clear();
    setWindowTitle(QStringLiteral("No Conectado"));
}

void frmMainFTP::TxtDir_Enter()
{
    if (mFTP->SetFTPDirectory(TxtDir->text()))
        ActualizaLista();
}

bool frmMainFTP::esCarpeta(const QString &nombre) const
{
    try {
        return mFTP->Directory().Item(nombre).Directory;
    } catch (const ErrorVB &) {
        return false;
    }
}

QString frmMainFTP::archivoElegido() const
{
    const QTreeWidgetItem *fila = lv->currentItem();
    if (!fila || !fila->isSelected() || fila->text(0) == Arriba || esCarpeta(fila->text(0)))
        return {};
    return fila->text(0);
}

void frmMainFTP::error()
{
    Dialogos::MsgBox(mFTP->GetLastErrorMessage(), vbOKOnly);
}

void frmMainFTP::lv_DblClick()
{
    if (const QTreeWidgetItem *fila = lv->currentItem(); fila && fila->isSelected()) {
        const QString nombre = fila->text(0);
        if (nombre == Arriba)
            mFTP->SetFTPDirectory(Arriba);
        else if (esCarpeta(nombre))
            mFTP->SetFTPDirectory(nombre);
        else
            cmdDownload_Click();
    }
    ActualizaLista();
}

void frmMainFTP::cmdDownload_Click()
{
    const QString remoto = archivoElegido();
    if (remoto.isEmpty())
        return;
    const QString local = Dialogos::GuardarArchivo(QString(), QString()).value_or(QString()).trimmed();
    pb->show();
    QElapsedTimer reloj;
    reloj.start();
    if (!local.isEmpty()) {
        if (mFTP->FTPDownloadFile(local, remoto))
            Dialogos::MsgBox(QStringLiteral("Bajada completada en ") + segundos(reloj) +
                             QStringLiteral(" Segundos."));
        else
            error();
    }
    pb->hide();
    ActualizaLista();
}

void frmMainFTP::cmdUpload_Click()
{
    const QString local = Dialogos::AbrirArchivo(QString(), QString()).value_or(QString());
    const QString remoto = QFileInfo(local).fileName().trimmed();
    pb->show();
    QElapsedTimer reloj;
    reloj.start();
    if (!remoto.isEmpty()) {
        if (mFTP->FTPUploadFile(local, remoto))
            Dialogos::MsgBox(QStringLiteral("Subida de archivos completa en ") + segundos(reloj) +
                             QStringLiteral(" segundos."));
        else
            error();
    }
    pb->hide();
    ActualizaLista();
}

void frmMainFTP::cmdRename_Click()
{
    const QString nombre = archivoElegido();
    if (nombre.isEmpty())
        return;
    const QString nuevo =
        Dialogos::InputBox(QStringLiteral("Por favor ingrese un nuevo nombre para este archivo:")).trimmed();
    if (nuevo.isEmpty())
        return;
    if (!mFTP->RenameFTPFile(nombre, nuevo)) {
        error();
        return;
    }
    Dialogos::MsgBox(QStringLiteral("Se ha renombrado al archivo correctamente"));
    ActualizaLista();
}

void frmMainFTP::cmdDelete_Click()
{
    const QTreeWidgetItem *fila = lv->currentItem();
    if (!fila || !fila->isSelected() || fila->text(0) == Arriba)
        return;
    const QString nombre = fila->text(0);
    if (Dialogos::MsgBox(QStringLiteral("Esta usted seguro que desea eliminar ") + nombre + u'?',
                         vbYesNo + vbQuestion, QStringLiteral("Delete?")) != vbYes)
        return;
    if (esCarpeta(nombre)) {
        if (!mFTP->RemoveFTPDirectory(nombre))
            return error();
        Dialogos::MsgBox(QStringLiteral("El directorio ") + nombre +
                             QStringLiteral(" fue eliminado correctamente"),
                         vbInformation);
    } else {
        if (!mFTP->DeleteFTPFile(nombre))
            return error();
        Dialogos::MsgBox(QStringLiteral("El Archivo ") + nombre +
                             QStringLiteral(" fue eliminado correctamente."),
                         vbInformation);
    }
    ActualizaLista();
}

void frmMainFTP::cmdCreateDir_Click()
{
    const QString nombre =
        Dialogos::InputBox(QStringLiteral("Por Favor ingrese el nombre para el directorio:")).trimmed();
    if (nombre.isEmpty())
        return;
    if (!mFTP->CreateFTPDirectory(nombre))
        return error();
    Dialogos::MsgBox(QStringLiteral("El Directorio ") + nombre + QStringLiteral(" fue creado correctamente"),
                     vbInformation);
    ActualizaLista();
}

void frmMainFTP::mFTP_FileTransferProgress(qint64 lCurrentBytes, qint64 lTotalBytes)
{
    // The bars count in 32 bits: byte counts of larger files go in proportion.
    int escala = 0;
    while ((lTotalBytes >> escala) > 0x7fffffff)
        ++escala;
    QProgressBar *msg = VentanasFtp::frmMsg().pb;
    msg->setRange(0, int(lTotalBytes >> escala));
    pb->setRange(0, int(lTotalBytes >> escala));
    if (lCurrentBytes < lTotalBytes) {
        pb->setValue(int(lCurrentBytes >> escala));
        msg->setValue(int(lCurrentBytes >> escala));
    }
}
