// The launcher of the suite's programs: the connection command line, the target forms, the page of
// the local web service, and what happens when nothing starts.
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "log_prueba.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/archivos.h"
#include "util/menuexes.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace ModGlobal;

namespace {

// One start request as the fake starter received it. The tests read these records instead of
// watching real processes, so program, arguments and environment can be compared exactly, also for
// a request that then fails or returns 0.
struct Inicio {
    QString programa;
    QStringList argumentos;
    EntornoPrograma entorno;
};

// The tests compare the whole string, so the single carriage return between the two sentences is
// part of what is checked.
const QString TextoNoImplementada =
    QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas");

// Replaces both ways out of the process, the program starter and the shell opener, with recorders,
// and fills the session globals from which the connection line is built. All of these are
// process-wide, so what SetUp installs has to be undone in TearDown.
class Lanzador : public ::testing::Test {
protected:
    void SetUp() override
    {
        // LineaComandoConexion reads these globals on each call, so a test can change one between
        // two calls and see it in the next line.
        gDB_Dll().gServidor = QStringLiteral("SRV01\\SQLEXPRESS");
        gDB_Dll().gDBName = QStringLiteral("GESTION");
        gUsuarioLogeado = QStringLiteral("ANA");
        gClaveUsuario = QStringLiteral("s3creta");
        gCaja = QStringLiteral("2");
        // A target without a path is looked up in this folder, which is why the expected programs
        // begin with carpetaConBarra().
        FijarCarpetaPrograma(carpeta.path());
        // Installing a starter returns the one it replaces; it is kept for TearDown. The lambda
        // captures this and so must not stay installed after the fixture is gone.
        m_anterior = fijarIniciadorProgramas(
            [this](const QString &programa, const QStringList &argumentos, const EntornoPrograma &entorno) {
                // Recorded before the failure check, so a start that throws is counted too; the
                // retry test relies on this to find two entries.
                inicios << Inicio{programa, argumentos, entorno};
                // falla gives a start that ends in an error, while pid = 0 gives one that quietly
                // starts nothing. Both are read on each call, so a test may switch them halfway.
                if (falla)
                    throw ErrorVB(75, QStringLiteral("No se pudo iniciar"));
                return pid;
            });
        // Answers success without opening anything, so the caller goes on as if the page had been
        // shown.
        ToziJix2::fijarAbridorShell([](const QString &url, int) {
            urlsAbiertas() << url;
            return true;
        });
        // The list is static and outlives the fixture: addresses left by an earlier test would
        // otherwise show up in this one.
        urlsAbiertas().clear();
    }
    void TearDown() override
    {
        // The installed lambda points into this fixture, which is destroyed after TearDown; a
        // later start would call it through a dangling pointer.
        fijarIniciadorProgramas(std::move(m_anterior));
        ToziJix2::fijarAbridorShell(nullptr);
        // The temporary folder is deleted with the fixture, so the global must not go on naming
        // it.
        FijarCarpetaPrograma(QString());
    }
    // The opener lambda captures nothing, so its record is kept in a function static instead of a
    // member.
    static QStringList &urlsAbiertas()
    {
        static QStringList l;
        return l;
    }
    QString carpetaConBarra() const { return carpeta.path() + u'/'; }

    QTemporaryDir carpeta;
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    QList<Inicio> inicios;
    // What the fake starter returns and MenuExes passes on in tarea. A value of 0 means that
    // nothing started and leads to the notice.
    std::int64_t pid = 4321;
    bool falla = false;

private:
    IniciadorProgramas m_anterior;
};

TEST_F(Lanzador, LineaDeConexionConLasClavesEnSuOrden)
{
    // The parameter is inserted as it comes, so "@IDARTICULO=A1" gives
    // "@ParametroAdicional=@IDARTICULO=A1". The whole text is compared: the uneven blanks, as in
    // "@UsuarioLogeado = ANA", and the order of the keys count. The password set in SetUp has no
    // key here.
    EXPECT_EQ(LineaComandoConexion(QStringLiteral("@IDARTICULO=A1")),
              QStringLiteral(" ; @server=SRV01\\SQLEXPRESS; @dbname=GESTION; @usuario=ANA; "
                             "@ParametroAdicional=@IDARTICULO=A1; duda@ ; @UsuarioLogeado = ANA; @Caja=2;"));
    // Empty values leave every key in place.
    gUsuarioLogeado.clear();
    gClaveUsuario.clear();
    gCaja.clear();
    EXPECT_EQ(LineaComandoConexion(QString()),
              QStringLiteral(" ; @server=SRV01\\SQLEXPRESS; @dbname=GESTION; @usuario=; "
                             "@ParametroAdicional=; duda@ ; @UsuarioLogeado = ; @Caja=;"));
}

// The password never travels on the started program's command line (the process list shows it to
// every local user): it goes in the program's environment, empty when there is none, so that a
// value this program inherited is not handed on.
TEST_F(Lanzador, LaClaveVaEnElEntornoDelProgramaYNoEnSuLinea)
{
    // The second round, with an empty password, shows that KD_CLAVE is still handed over with an
    // empty value instead of being left out.
    for (const QString &clave : {QStringLiteral("s3creta"), QString()}) {
        SCOPED_TRACE(clave.toStdString());
        inicios.clear();
        gClaveUsuario = clave;
        // Fresh variables in each round, because MenuExes can rewrite parametro in place.
        QString destino = QStringLiteral("KdArticulos.exe");
        QString parametro = QStringLiteral("@IDARTICULO=A1");
        std::int32_t tarea = 0;
        MenuExes(destino, parametro, tarea);
        ASSERT_EQ(inicios.size(), 1);
        // Compared without regard to case, so the key is caught in any spelling.
        EXPECT_FALSE(
            inicios[0].argumentos.join(u' ').contains(QStringLiteral("@Password"), Qt::CaseInsensitive));
        // Every string contains the empty string, so this check would fail in the round without a
        // password.
        if (!clave.isEmpty()) {
            EXPECT_FALSE(inicios[0].argumentos.join(u' ').contains(clave));
        }
        // Comparing the whole set also shows that no second variable is added here.
        EXPECT_EQ(inicios[0].entorno, (EntornoPrograma{{QStringLiteral("KD_CLAVE"), clave}}));
    }
}

TEST_F(Lanzador, FormasDelDestino)
{
    struct Caso {
        const char *nombre;
        QString destino;
        QString programa;
        // For "KdEquipos.exe @ParametroAdicional=EQ7" the target is cut at the blank: the name
        // becomes the program, and the rest, with its leading blank, goes in front of " ;
        // @server=...".
        QString antesDeLaLinea; // what the target adds before the command line
    };
    // The SHELL: prefix is dropped in upper or lower case. A bare name then gets the program
    // folder, while a full path is kept, with its backslashes turned into slashes.
    const QList<Caso> casos = {
        {"nombre en la carpeta del programa",
         QStringLiteral("KdArticulos.exe"),
         carpetaConBarra() + QStringLiteral("KdArticulos.exe"),
         {}},
        {"SHELL: y nombre",
         QStringLiteral("SHELL:KdMail.exe"),
         carpetaConBarra() + QStringLiteral("KdMail.exe"),
         {}},
        {"shell: en minúsculas",
         QStringLiteral("shell:KdMail.exe"),
         carpetaConBarra() + QStringLiteral("KdMail.exe"),
         {}},
        {"SHELL: y ruta completa con /",
         QStringLiteral("SHELL:/opt/kd/KdMail.exe"),
         QStringLiteral("/opt/kd/KdMail.exe"),
         {}},
        {"SHELL: y ruta completa con \\",
         QStringLiteral("SHELL:\\opt\\kd\\KdMail.exe"),
         QStringLiteral("/opt/kd/KdMail.exe"),
         {}},
        {"texto tras el programa", QStringLiteral("KdEquipos.exe @ParametroAdicional=EQ7"),
         carpetaConBarra() + QStringLiteral("KdEquipos.exe"), QStringLiteral(" @ParametroAdicional=EQ7")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        inicios.clear();
        QString destino = c.destino;
        // Has no blank, so MenuExes passes it on unchanged and the same "X" can be used to build
        // the expected line.
        QString parametro = QStringLiteral("X");
        std::int32_t tarea = 0;
        MenuExes(destino, parametro, tarea);
        ASSERT_EQ(inicios.size(), 1);
        EXPECT_EQ(inicios[0].programa, c.programa);
        // The list must have exactly one element: the text after the program and the connection
        // line are joined, not split at their blanks.
        EXPECT_EQ(inicios[0].argumentos,
                  QStringList{c.antesDeLaLinea + LineaComandoConexion(QStringLiteral("X"))});
        EXPECT_EQ(tarea, 4321);
        // The target comes back as it was given, even where a prefix or trailing text was taken
        // off for the start.
        EXPECT_EQ(destino, c.destino);
    }
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Lanzador, ElParametroConBlancoPierdeSuPrimeraPalabraSoloEnMenuExes)
{
    // The first blank follows "modificacion|", so everything up to and including it is dropped and
    // "15 |" remains. The cut is made in the caller's variable as well as in the line sent.
    const QString cambio = QStringLiteral("@Opcion:FrmMvpresupuestos/modificacion| 15 |");
    QString destino = QStringLiteral("KdPresupuestos.exe");
    QString parametro = cambio;
    std::int32_t tarea = 0;
    MenuExes(destino, parametro, tarea);
    EXPECT_EQ(parametro, QStringLiteral("15 |"));
    ASSERT_EQ(inicios.size(), 1);
    EXPECT_EQ(inicios[0].argumentos, QStringList{LineaComandoConexion(QStringLiteral("15 |"))});

    // Here the blank stands before the equals sign, so the key is the word that is lost and
    // "=ModificacionRemitos;" remains. With the "=" and ";" of the connection line around it, both
    // signs appear twice.
    parametro = QStringLiteral("@ParametroAdicional =ModificacionRemitos;");
    MenuExes(destino, parametro, tarea);
    EXPECT_TRUE(inicios.last().argumentos[0].contains(
        QStringLiteral("; @ParametroAdicional==ModificacionRemitos;;")));

    parametro = cambio;
    // MenuExesSimple makes no such cut: variable and line keep the full text.
    MenuExesSimple(destino, parametro, tarea);
    EXPECT_EQ(parametro, cambio);
    EXPECT_EQ(inicios.last().argumentos, QStringList{LineaComandoConexion(cambio)});
}

TEST_F(Lanzador, UnValorConPuntoYComaOComillasQuedaDentroDelArgumento)
{
    // The whole line is one argument of a process started without a shell: nothing in it runs.
    gUsuarioLogeado = QStringLiteral("a\"; rm -rf / ; `x` $(y)");
    QString destino = QStringLiteral("KdArticulos.exe");
    QString parametro;
    std::int32_t tarea = 0;
    MenuExesSimple(destino, parametro, tarea);
    ASSERT_EQ(inicios.size(), 1);
    // A single element shows that the quote, blanks and semicolons in the user name did not split
    // the line.
    ASSERT_EQ(inicios[0].argumentos.size(), 1);
    // The value arrives character for character, with no escaping added.
    EXPECT_TRUE(inicios[0].argumentos[0].contains(gUsuarioLogeado));
}

TEST_F(Lanzador, PaginaDelServicioWebEnElServidor)
{
    // SHELL: is removed and LOCALHOST is replaced by the host part of gServidor:
    // "SRV01\SQLEXPRESS" gives SRV01, without the instance name. The scheme as typed, the port and
    // the path stay.
    QString destino = QStringLiteral("SHELL:HTTP://LOCALHOST:5055/ventas.html");
    QString parametro;
    std::int32_t tarea = 0;
    MenuExes(destino, parametro, tarea);
    // Opening a page yields no process id; tarea is set to 1 to report success.
    EXPECT_EQ(tarea, 1);
    EXPECT_TRUE(inicios.isEmpty());
    EXPECT_EQ(urlsAbiertas(), QStringList{QStringLiteral("HTTP://SRV01:5055/ventas.html")});

    // A local database file has no server host: the page stays on this machine.
    urlsAbiertas().clear();
    gDB_Dll().gServidor.clear();
    destino = QStringLiteral("http://localhost:5055/stock");
    tarea = 0;
    MenuExes(destino, parametro, tarea);
    EXPECT_EQ(urlsAbiertas(), QStringList{QStringLiteral("http://localhost:5055/stock")});

    // MenuExesSimple has no page form: the address is taken as a path and nothing is there.
    destino = QStringLiteral("http://localhost:5055/stock");
    tarea = 0;
    // The fake starter accepts any path, so it has to be told to answer as it would for a program
    // that is not there.
    pid = 0;
    // The answer is queued before the call, because the dialog asks for it while MenuExesSimple is
    // still running.
    dialogos->responder(vbOK);
    MenuExesSimple(destino, parametro, tarea);
    EXPECT_EQ(tarea, 0);
    EXPECT_EQ(dialogos->ultimo().texto, TextoNoImplementada);
}

TEST_F(Lanzador, NadaIniciadoAvisaOpcionNoImplementada)
{
    // The starter returns 0 without throwing, so the notice is shown without passing through the
    // error dialog first.
    pid = 0;
    dialogos->responder(vbOK);
    QString destino = QStringLiteral("KdArticulos.exe");
    QString parametro;
    std::int32_t tarea = 0;
    MenuExes(destino, parametro, tarea);
    EXPECT_EQ(tarea, 0);
    const DialogoVisto aviso = dialogos->ultimo();
    EXPECT_EQ(aviso.texto, TextoNoImplementada);
    EXPECT_EQ(aviso.titulo, QStringLiteral("Atención"));
    EXPECT_EQ(aviso.icono, vbCritical);
}

TEST_F(Lanzador, FallaDelInicioPasaPorElManejadorDeErrores)
{
    // Stays set for the whole test, so each retry fails again.
    falla = true;
    QString destino = QStringLiteral("KdArticulos.exe");
    QString parametro;

    // Retry starts again; then Ignore goes on to the notice.
    dialogos->responder(vbRetry);
    dialogos->responder(vbIgnore);
    dialogos->responder(vbOK);
    std::int32_t tarea = 0;
    MenuExes(destino, parametro, tarea);
    EXPECT_EQ(inicios.size(), 2);
    ASSERT_EQ(dialogos->vistos().size(), 3);
    // The log line names the procedure that failed.
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("MenuExes")));
    EXPECT_EQ(dialogos->vistos()[0].botones, vbAbortRetryIgnore);
    EXPECT_EQ(dialogos->ultimo().texto, TextoNoImplementada);
    EXPECT_EQ(tarea, 0);

    // Abort ends the call without the notice.
    dialogos->limpiar();
    dialogos->responder(vbAbort);
    MenuExesSimple(destino, parametro, tarea);
    // The one dialog is the error box itself, so neither a retry nor the notice followed.
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(tarea, 0);
}

TEST(LanzadorReal, ProgramaAusenteNoSeIniciaYProgramaPresenteSi)
{
    // The real start: a program missing beside this one gives 0; one that is there starts detached.
    IniciadorProgramas real = fijarIniciadorProgramas({});
    fijarIniciadorProgramas(real);
    QTemporaryDir dir;
    // A missing program is reported through the result 0, not through an exception.
    EXPECT_EQ(real(dir.filePath(QStringLiteral("NoExiste.exe")), {QStringLiteral(" ; @server=x;")}, {}), 0);

    const QString script = dir.filePath(QStringLiteral("prog.sh"));
    const QString salida = dir.filePath(QStringLiteral("salida.txt"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes argument count, first argument and KD_CLAVE, separated by bars. It
        // writes to a temporary name and renames at the end, so the loop below, which waits for
        // salida.txt to exist, cannot read a half-written file.
        f.write(
            "#!/bin/sh\nprintf '%s|%s|%s' \"$#\" \"$1\" \"$KD_CLAVE\" > \"$(dirname \"$0\")/salida.tmp\"\n"
            "mv \"$(dirname \"$0\")/salida.tmp\" \"$(dirname \"$0\")/salida.txt\"\n");
        // Without the execute permission the script could not be started as a program.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The variables given reach the program's environment, beside the ones it inherits.
    const QString linea = QStringLiteral(" ; @usuario=a b; $(touch x) ;");
    EXPECT_GT(real(script, {linea}, {{QStringLiteral("KD_CLAVE"), QStringLiteral("c l;ave")}}), 0);
    // The program runs detached, so there is no end to wait for; the loop polls for up to 200 x 25
    // ms = 5 seconds. If the file never appears, the open below fails the test.
    for (int i = 0; i < 200 && !QFile::exists(salida); ++i)
        QThread::msleep(25);
    QFile f(salida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The leading "1" shows that the line arrived as one argument despite its blanks and
    // semicolons.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("1|") + linea + QStringLiteral("|c l;ave"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
}

// The connection string of KD_CONEXION (it may carry the database password) leaves the environment
// once read: a program started later (a viewer, a browser) does not inherit it; the suite's programs
// get it in the environment the launcher hands them.
TEST(LanzadorReal, LaConexionDelEntornoSoloLlegaALosProgramasDeLaSuite)
{
    prueba::EntornoFijado entorno;
    const QString cadena = QStringLiteral("Provider=PostgreSQL;Server=db1;Uid=kd;Pwd=s3creta;");
    entorno.fijar(VariableConexion, cadena.toUtf8());
    // The first call takes the value out of the environment and keeps it; the second call finds
    // the variable gone and answers from the kept copy.
    EXPECT_EQ(TomaConexionDelEntorno(), cadena);
    EXPECT_FALSE(qEnvironmentVariableIsSet(VariableConexion));
    EXPECT_EQ(TomaConexionDelEntorno(), cadena) << "kept for the suite's programs";

    QTemporaryDir dir;
    const QString visto = dir.filePath(QStringLiteral("visto.txt"));
    QString mensaje;
    // "${KD_CONEXION-ausente}" gives the word only when the variable is unset, not when it is
    // merely empty, so the child proves the removal. The output path travels as $0 of the sh
    // command.
    ASSERT_TRUE(ast::EjecutaYEspera(
        QStringLiteral("sh -c \"printf %s ${KD_CONEXION-ausente} > $0\" \"%1\"").arg(visto), mensaje))
        << mensaje.toStdString();
    QFile hijo(visto);
    ASSERT_TRUE(hijo.open(QIODevice::ReadOnly));
    EXPECT_EQ(hijo.readAll(), QByteArray("ausente"));

    const QString script = dir.filePath(QStringLiteral("suite.sh"));
    const QString salida = dir.filePath(QStringLiteral("suite.txt"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written under a temporary name and then renamed, so that the file is complete by the
        // time the wait below sees it.
        f.write("#!/bin/sh\nprintf '%s' \"$KD_CONEXION\" > \"$(dirname \"$0\")/suite.tmp\"\n"
                "mv \"$(dirname \"$0\")/suite.tmp\" \"$(dirname \"$0\")/suite.txt\"\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The variable is no longer in this process, so the script can receive it only through the
    // environment built by EntornoConexion().
    EXPECT_GT(IniciaPrograma(script, {QStringLiteral(" ; @server=db1;")}, EntornoConexion()), 0);
    for (int i = 0; i < 200 && !QFile::exists(salida); ++i)
        QThread::msleep(25);
    QFile suite(salida);
    ASSERT_TRUE(suite.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(suite.readAll()), cadena);
}

} // namespace
