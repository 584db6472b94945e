#include "payments/frmcierrezvadoza.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "payments/fecha_operativa.h"
#include "payments/genera_cierre_caja.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/conexiones_remotas.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/errores.h"
#include "util/menuexes.h"
#include "util/msgboxtemporal.h"
#include "util/scripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char *VariableClaveServidor = "KD_CLAVE_SERVIDOR";

QString rutaPrograma(const QString &nombre)
{
    return ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma()) + nombre.trimmed();
}

bool esSi(const QString &v)
{
    return v.compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

// Starts the program with its command line as one argument (no shell) and the variables added to its
// environment, and waits until it ends while window events keep running. False when it did not start.
bool ejecutaYEspera(const QString &ruta, const QString &linea, const ModGlobal::EntornoPrograma &entorno)
{
    const QFileInfo info(ruta);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QProcess proceso;
    proceso.setProgram(ruta);
    proceso.setArguments({linea});
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (auto it = entorno.cbegin(); it != entorno.cend(); ++it)
        e.insert(it.key(), it.value());
    proceso.setProcessEnvironment(e);
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop espera;
    QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
    QObject::connect(&proceso, &QProcess::errorOccurred, &espera, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || error == QProcess::Crashed)
            espera.quit();
    });
    proceso.start();
    if (!proceso.waitForStarted(-1))
        return false;
    if (proceso.state() != QProcess::NotRunning)
        espera.exec();
    return true;
}

// Starts the program without waiting; the failure's text, empty when it started.
QString iniciaSinEsperar(const QString &ruta, const QString &linea, const ModGlobal::EntornoPrograma &entorno)
{
    try {
        if (ModGlobal::IniciaPrograma(ruta, {linea}, entorno) != 0)
            return {};
        return QStringLiteral("Archivo no encontrado");
    } catch (const ErrorVB &e) {
        return e.Description;
    }
}

} // namespace

frmCierreZVadoza::frmCierreZVadoza(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCierreZVadoza"));
    setWindowTitle(QStringLiteral("CIERRE Z"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto *columna = new QVBoxLayout(this);
    const auto etiqueta = [&](const char *nombre, const QString &texto) {
        auto *l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        columna->addWidget(l);
        return l;
    };
    Label3 =
        etiqueta("Label3", QStringLiteral("AL REALIZAR EL CIERRE Z  YA NO PODRA FACTURAR CON ESTA FECHA."));
    Label4 = etiqueta("Label4",
                      QStringLiteral("1 - SE IMPRIMIRÁ LOS TOTALES DEL DIA, TENGA PREPARADA LA IMPRESORA"));
    Label5 = etiqueta(
        "Label5", QStringLiteral("2 - SI ES UN PUNTO DE VENTA - SE ENVIARÀ LA VENTA AL SERVIDOR CENTRAL"));
    Label6 = etiqueta("Label6", QStringLiteral("3 - SE ACTUALIZARAN LOS ARTICULOS Y  PRECIOS "));
    Label7 = etiqueta("Label7", QStringLiteral("NO APAGUE EL EQUIPO - PERMITA QUE EL PROCESO TERMINE\n"
                                               "AL FINALIZAR SE CERRARÁ AUTOMATICAMENTE"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(QStringLiteral("font-weight: bold; color: white; background-color: #800000"));
    auto *rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha"), this), 0, 0);
    auto *fecha = new QLineEdit(this);
    fecha->setObjectName(QStringLiteral("txtfields"));
    ToziJix2::FijaIndiceDeControl(fecha, 0);
    fecha->setProperty("Tag", QStringLiteral("FECHA"));
    fecha->setMaxLength(10);
    fecha->setEnabled(false);
    txtfields.push_back(fecha);
    rejilla->addWidget(fecha, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Caja"), this), 1, 0);
    cmbCajas = new QComboBox(this);
    cmbCajas->setObjectName(QStringLiteral("cmbCajas"));
    cmbCajas->setEditable(false);
    rejilla->addWidget(cmbCajas, 1, 1);
    columna->addLayout(rejilla);
    chkPorPantalla = new QCheckBox(QStringLiteral("Mostrar resultado por Pantalla"), this);
    chkPorPantalla->setObjectName(QStringLiteral("chkPorPantalla"));
    columna->addWidget(chkPorPantalla);
    CmdImprimir = new QPushButton(QStringLiteral("&GENERAR CIERRE ( Z )"), this);
    CmdImprimir->setObjectName(QStringLiteral("CmdImprimir"));
    cmdCierreX = new QPushButton(
        QStringLiteral("Imprimir totales del día            Cierre X para cambio de turno"), this);
    cmdCierreX->setObjectName(QStringLiteral("cmdCierreX"));
    cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    for (QPushButton *b : {CmdImprimir, cmdCierreX, cmdSalir}) {
        b->setAutoDefault(false);
        columna->addWidget(b);
    }
    connect(CmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdCierreX, &QPushButton::clicked, this, [this] { cmdCierreX_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
}

void frmCierreZVadoza::showEvent(QShowEvent *evento)
{
    if (!m_cargado)
        Form_Load();
    QDialog::showEvent(evento);
}

void frmCierreZVadoza::Form_Load()
{
    m_cargado = true;
    FhOperativa = property("FhOperativa").toString();
    IdCaja = property("IdCaja").toString();
    try {
        cmbCajas->clear();
        auto rs = gDB_Dll().gCnn().Execute(
            QStringLiteral("SELECT IdCajas, Descripcion FROM V_TA_CAJAS WHERE IDCAJAS = ?"),
            {Valor(ToziJix2::CodigoFormateado(ModGlobal::gCaja))});
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            const QString id = rs->Fields(0).Value().textoNoNulo().trimmed();
            cmbCajas->addItem(id + QStringLiteral(" - ") + rs->Fields(1).Value().textoNoNulo().trimmed() +
                              QString(100, u' ') + id);
            if (id.compare(IdCaja.trimmed(), Qt::CaseInsensitive) == 0)
                cmbCajas->setCurrentIndex(cmbCajas->count() - 1);
        }
    } catch (const ErrorVB &e) {
        ModGlobal::RegistraErrorEnLog(e, QStringLiteral("frmCierreZVadoza.Form_Load"));
    }
    try {
        if (FhOperativa.trimmed().isEmpty())
            FhOperativa = Regional::textoFecha(ModGlobal::FechaServidor());
    } catch (const ErrorVB &) {
        // No operational date to be had: the box shows what was given.
    }
    const auto f = Regional::leerFecha(FhOperativa);
    txtfields[0]->setText(f ? f->date().toString(Regional::FormatoFechaCorta) : FhOperativa);
}

void frmCierreZVadoza::negrita(QLabel *l, bool si)
{
    QFont f = l->font();
    f.setBold(si);
    l->setFont(f);
}

void frmCierreZVadoza::tomarCaja()
{
    mPorPantalla = chkPorPantalla->isChecked();
    const QString texto = cmbCajas->currentText();
    IdCaja = ToziJix2::CodigoFormateado(texto.right(5).trimmed());
}

void frmCierreZVadoza::cmdCierreX_Click()
{
    tomarCaja();
    const auto fecha = Regional::leerFecha(txtfields[0]->text());
    if (!fecha)
        return;
    CierreCaja::GeneraCierreCaja(false, IdCaja, fecha->date(), mPorPantalla);
}

void frmCierreZVadoza::cmdImprimir_Click()
{
    CmdImprimir->setEnabled(false);
    cmdCierreX->setEnabled(false);
    negrita(Label4, true);
    tomarCaja();
    const QString textoFecha = txtfields[0]->text();
    const auto fecha = Regional::leerFecha(textoFecha);
    const CierreCaja::Resultado r =
        fecha ? CierreCaja::GeneraCierreCaja(true, IdCaja, fecha->date(), mPorPantalla)
              : CierreCaja::Resultado{};
    if (!r.hecho) {
        // Told by the close: the operator may try again.
        negrita(Label4, false);
        CmdImprimir->setEnabled(true);
        cmdCierreX->setEnabled(true);
        return;
    }
    negrita(Label4, false);
    negrita(Label5, true);

    // The deferred processes of the date, waited for.
    if (esSi(ModGlobal::Cfg(QStringLiteral("CONVIERTE_AUTO_FPFC_CIERRE")))) {
        DB_Dll &db = gDB_Dll();
        const QString ruta = rutaPrograma(ProgramasSuite::programaProcesosDiferidos());
        ModGlobal::EntornoPrograma entorno = ModGlobal::EntornoConexion();
        entorno.insert(QString::fromLatin1(VariableClaveServidor), db.gUserPassWord);
        if (!ejecutaYEspera(
                ruta, CierreCaja::LineaProcesosDiferidos({db.gServidor, db.gDBName, db.gUsuario}, textoFecha),
                entorno))
            MsgBoxTemporal::AvisoTemporal(QStringLiteral("NO SE PUDO EJECUTAR ") + ruta,
                                          QStringLiteral("ERROR"), 20);
    }

    // A point of sale of a central server: the day's sales, then the articles and prices.
    const QString codigo = ModGlobal::Cfg(QStringLiteral("TPV_CODIGO")).trimmed();
    const QString servidor = ModGlobal::Cfg(QStringLiteral("TPV_SERVER")).trimmed();
    if (!codigo.isEmpty() && !servidor.isEmpty()) {
        const QString base = ModGlobal::Cfg(QStringLiteral("TPV_DBNAME")).trimmed();
        const QString usuario = ModGlobal::Cfg(QStringLiteral("TPV_USUARIO")).trimmed();
        QString clave;
        bool seguir = true;
        try {
            clave = ModGlobal::SecretoDeAjuste(QStringLiteral("TPV_PASSWORD"),
                                               QStringLiteral("la clave del servidor central"));
        } catch (const ErrorVB &e) {
            Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("ERROR"));
            seguir = false;
        }
        if (seguir && ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave)) {
            const QString ruta = rutaPrograma(ProgramasSuite::programaEnvioMaestros());
            ModGlobal::EntornoPrograma entorno = ModGlobal::EntornoConexion();
            entorno.insert(QString::fromLatin1(VariableClaveServidor), clave);
            const CierreCaja::Conexion central{servidor, base, usuario};
            QString error =
                iniciaSinEsperar(ruta, CierreCaja::LineaEnvioVentas(central, codigo, textoFecha), entorno);
            if (!error.isEmpty())
                MsgBoxTemporal::AvisoTemporal(QStringLiteral("NO SE PUDO EJECUTAR ") + ruta +
                                                  QStringLiteral(" 4") + codigo + u' ' + error,
                                              QStringLiteral("ERROR"), 20);
            negrita(Label5, false);
            negrita(Label6, true);
            error = iniciaSinEsperar(ruta, CierreCaja::LineaEnvioMaestros(central, codigo), entorno);
            if (!error.isEmpty())
                MsgBoxTemporal::AvisoTemporal(QStringLiteral("NO SE PUDO EJECUTAR ") + ruta +
                                                  QStringLiteral(" ENVIODEMAESTRO @") + codigo + u' ' + error,
                                              QStringLiteral("ERROR"), 20);
            negrita(Label6, false);
        }
    }
    CmdSalir_Click();
    MsgBoxTemporal::AvisoTemporal(QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA"),
                                  QStringLiteral("ATENCION"), 10);
    FechaOperativa::TerminarPrograma();
}

void frmCierreZVadoza::CmdSalir_Click()
{
    QDialog::reject();
}
