// The operating date window and the work mode window offscreen, on this run's database: the keys
// and Continuar on a typed date, the end of the program when the window closes without a date, and
// the work mode's load, Aceptar and Cancelar.
#include "payments/fecha_operativa.h"
#include "payments/frmcierrezvadoza.h"
#include "payments/frmfhoperativa.h"
#include "payments/frmmodotrabajo.h"
#include "payments/genera_cierre_caja.h"
#include "payments/modo_trabajo.h"

#include "db/modglobal_sesion.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "util/archivos_base.h"
#include "util/menuexes.h"
#include "util/msgboxtemporal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Shared ground of the operating date, work mode and close tests. The routine that ends the
// program is swapped for one that adds to `finales`, so a test can check that the program would
// have ended, and how many times, while the test process keeps running.
class VentanasCaja : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the next line dereferences `base`.
        ConAjustes::SetUp();
        // The server's clock stands at 15/03/2024 09:00. The "15/03/2024" that the tests expect in
        // freshly loaded windows comes from here, not from the computer's date.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        // The call hands back the routine it replaces, kept in `anterior` for TearDown. The new
        // one captures `this`, so it must not stay installed once the fixture is gone.
        anterior = FechaOperativa::fijarFinDelPrograma([this] { ++finales; });
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the capturing routine first, then the server date,
        // which was built on `base`, and the base fixture last.
        FechaOperativa::fijarFinDelPrograma(anterior);
        servidor.reset();
        ConAjustes::TearDown();
    }
    // Runs a statement with its values bound to the ? marks. A database error becomes a test
    // failure that shows the statement and the error text; it is not fatal, so the test goes on
    // after it.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Counts the stored operating days, closed ones included. Loading the date window is enough to
    // store one.
    int diasGuardados() { return filas(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB")).size(); }
    // Shows a window and waits until it is active, since QApplication::focusWidget() and the key
    // presses depend on that. The ASSERT needs a void function, and when it fails it leaves only
    // this helper: the calling test continues.
    static void enPantalla(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    FechaOperativa::FinDelPrograma anterior;
    int finales = 0;
};

// The same bad text takes two paths with different results. Enter shows one message, sets
// `rechazada` and keeps the focus; Continuar shows another and leaves the window open and not
// accepted. A good date then clears the refusal and closes the window.
TEST_F(VentanasCaja, TextoSinFechaSeRechazaConLaTeclaYConContinuar)
{
    FrmFhOperativa w;
    QString fecha = QStringLiteral("sin tocar");
    // Stands in for the routine that sets the program's date. The starting text "sin tocar" would
    // remain in `fecha` if the window never called it.
    w.fijarFecha = [&](const QString &t) { fecha = t; };
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fecha Operativa"));
    EXPECT_EQ(w.txtFields[0]->text(), QStringLiteral("15/03/2024"));
    // The load alone has stored the server's day, before anything is typed or accepted.
    EXPECT_EQ(diasGuardados(), 1);
    enPantalla(&w);
    QLineEdit *caja = w.txtFields[0];
    caja->setFocus();
    caja->setText(QStringLiteral("32/13/2024"));
    {
        // Each block has its own dialog recorder with one answer queued, so ultimo() below can
        // only be the message of this step.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La Fecha Ingresada no es válida!!!"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
        EXPECT_TRUE(FechaOperativa::estadoVentana().rechazada);
        EXPECT_EQ(QApplication::focusWidget(), caja);
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        w.CmdSearch->click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("FECHA INCORRECTA"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(FechaOperativa::estadoVentana().aceptada);
    }
    // Continuar hands the text on before checking it, as the date of the program.
    EXPECT_EQ(fecha, QStringLiteral("32/13/2024"));
    // A good date: accepted, the window hidden.
    caja->setText(QStringLiteral("15/03/2024"));
    {
        DialogosDePrueba dialogos;
        QTest::keyClick(caja, Qt::Key_Return);
        // Enter on a valid date lifts the earlier refusal by itself, before Continuar is pressed.
        EXPECT_FALSE(FechaOperativa::estadoVentana().rechazada);
        w.CmdSearch->click();
    }
    EXPECT_TRUE(FechaOperativa::estadoVentana().aceptada);
    EXPECT_FALSE(w.isVisible());
    // The window closes as accepted, not as rejected. Closing by reject() without an accepted date
    // is what ends the program, so `finales` stays at 0 here.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(fecha, QStringLiteral("15/03/2024"));
    EXPECT_EQ(finales, 0);
}

TEST_F(VentanasCaja, UnDiaCerradoSeRechazaYLaVentanaQueda)
{
    // The closed day is the 20th while the server stands at the 15th, so the load works on an open
    // day and the refusal comes only from the date typed below.
    sql(QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, Usuario) VALUES (?, 1, 'ANA')"),
        {Valor(QDate(2024, 3, 20))});
    FrmFhOperativa w;
    w.Form_Load();
    enPantalla(&w);
    w.txtFields[0]->setText(QStringLiteral("20/03/2024"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    w.CmdSearch->click();
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
        QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!")));
    EXPECT_TRUE(w.isVisible());
    // Continuar cleared the refusal for the next try.
    EXPECT_FALSE(FechaOperativa::estadoVentana().rechazada);
    EXPECT_FALSE(FechaOperativa::estadoVentana().aceptada);
}

// Three windows in a row: one closed without a date ends the program (`finales` 1), one accepts a
// date, and the third is closed without a date and must leave the count at 1.
TEST_F(VentanasCaja, CerrarSinFechaTerminaElProgramaSalvoConUnaFechaYaAceptada)
{
    {
        auto *w = new FrmFhOperativa;
        w->Form_Load();
        w->reject();
        EXPECT_EQ(finales, 1);
        delete w;
    }
    // The accepted flag outlives the window: a later window closes without ending the program.
    {
        FrmFhOperativa w;
        w.Form_Load();
        w.txtFields[0]->setText(QStringLiteral("15/03/2024"));
        w.CmdSearch->click();
        ASSERT_TRUE(FechaOperativa::estadoVentana().aceptada);
    }
    // Form_Load does not clear the accepted flag. If it did, the reject() below would raise
    // `finales` to 2.
    auto *w = new FrmFhOperativa;
    w->Form_Load();
    w->reject();
    EXPECT_EQ(finales, 1);
    delete w;
    // Three loads on the same server day leave a single row: a day already stored is not stored
    // again.
    EXPECT_EQ(diasGuardados(), 1);
}

TEST_F(VentanasCaja, ModoDeTrabajoCargaAceptaYCancela)
{
    const QString pc = ToziJix2::NombreMaquina();
    // The settings' keys are built from the computer's name, so the mode belongs to this
    // workstation. The stored X must bring up the third option, "Tomar configuración general".
    sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, 'X')"),
        {Valor(ModoTrabajo::ClaveModo(pc))});
    ToziJix2::FijarCarpetaInformes(QStringLiteral("/srv/informes"));
    frmModoTrabajo w;
    w.Form_Load();
    EXPECT_TRUE(w.optmodo[2]->isChecked());
    EXPECT_EQ(w.optmodo[2]->text(), QStringLiteral("Tomar configuración general"));
    EXPECT_TRUE(w.OptPersonalizado->isChecked());
    EXPECT_EQ(w.lblcfggral->text(), QStringLiteral("Configuración General Modo : NORMAL"));
    // No voucher type is stored for this computer yet, so none of the type buttons may be marked.
    for (QRadioButton *b : w.OptTC2)
        EXPECT_FALSE(b->isChecked());

    // Cancelar writes nothing.
    enPantalla(&w);
    // A different mode is marked before cancelling; otherwise an unchanged X would prove nothing.
    w.optmodo[0]->setChecked(true);
    w.cmdCancelar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveModo(pc)), QStringLiteral("X"));

    // The type buttons fill the box; Aceptar stores mode, type and folder.
    enPantalla(&w);
    // No mode button is pressed after this second showing, yet Aceptar stores P instead of the X
    // that Cancelar left in place.
    w.OptTC2[1]->click();
    EXPECT_EQ(w.txtCpteDef->text(), QStringLiteral("FP"));
    w.Opt58->setChecked(true);
    w.cmdAceptar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveModo(pc)), QStringLiteral("P"));
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveComprobante(pc)), QStringLiteral("FP"));
    // The folder stored is the reports folder set above plus the 58 mm subfolder, with a closing
    // backslash: "/srv/informes" gives "/srv/informes/RPTS_EFACTURA58MM\".
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveRuta(pc)),
              QStringLiteral("/srv/informes/RPTS_EFACTURA58MM\\"));
    // The reports folder is set through a static call and the fixture does not reset it, so the
    // test empties it itself.
    ToziJix2::FijarCarpetaInformes(QString());
}

// ---- The X and Z closes ----------------------------------------------------------------------------

class VentanaCierreZ : public VentanasCaja {
protected:
    // Adds to the date fixture a cash box, a cashier, a program folder and one debit entry of 10
    // for that box on the server's day. The box is "1" in the session but "   1", padded to four
    // characters, in the tables; the rows must keep that padding to match the IdCaja given to the
    // window.
    void SetUp() override
    {
        VentanasCaja::SetUp();
        ModGlobal::gCaja = QStringLiteral("1");
        ModGlobal::gUsuarioLogeado = QStringLiteral("CAJERA");
        // Programs are configured by bare name and looked up in this temporary folder, so a test
        // decides which ones exist by writing them there or not.
        ModGlobal::FijarCarpetaPrograma(carpeta.path());
        sql(QStringLiteral("INSERT INTO V_TA_Cajas (IdCajas, Descripcion) VALUES ('   1', 'Salón')"));
        // No report folder: the closes themselves are what these tests look at.
        sql(QStringLiteral(
                "INSERT INTO MV_ASIENTOS (TC, CUENTA, IMPORTE, [DEBE-HABER], IdCajas, Fecha) VALUES "
                "('CB', '1.1.01', 10, 'D', '   1', ?)"),
            {Valor(QDate(2024, 3, 15))});
    }
    void TearDown() override
    {
        // Holds a value only if the test called registrarInicios(); otherwise the real starter was
        // never replaced and there is nothing to put back.
        if (m_iniciador)
            ModGlobal::fijarIniciadorProgramas(std::move(*m_iniciador));
        // These settings are static and outlive the fixture. Left alone, the next test would look
        // for programs in a temporary folder already deleted.
        ModGlobal::FijarCarpetaPrograma(QString());
        ProgramasSuite::fijarProgramaProcesosDiferidos(QString());
        ProgramasSuite::fijarProgramaEnvioMaestros(QString());
        VentanasCaja::TearDown();
    }
    // A program of the folder that writes its argument and the server's password it got.
    void programa(const QString &nombre)
    {
        const QString ruta = QDir(carpeta.path()).filePath(nombre);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes two lines: the first argument, then the password from the environment. Only %1 is
        // a place marker for arg(); the %s pair belongs to printf. The single > overwrites, so the
        // record keeps just the last run.
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$1\" \"$KD_CLAVE_SERVIDOR\" > \"%1\"\n")
                    .arg(registro())
                    .toUtf8());
        f.close();
        // Without the execute permission the script could not be started as a program.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // Both kinds of script write here and the tests read it back, two lines for each run.
    QString registro() const { return QDir(carpeta.path()).filePath(QStringLiteral("registro.txt")); }
    // The mere existence of this file releases the waiting programs; its content is not read.
    QString liberado() const { return QDir(carpeta.path()).filePath(QStringLiteral("seguir")); }
    // A program of the folder that waits until the test lets it go on (or 20 seconds), then adds its
    // argument and the server's password it got to the record.
    void programaRetenido(const QString &nombre)
    {
        const QString ruta = QDir(carpeta.path()).filePath(nombre);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 400 turns of 0.05 seconds make the 20 second limit, so a failed test leaves no script
        // waiting for ever. The >> appends because two programs share the record. Both paths go in
        // with one arg() call, so a % inside the first path cannot be taken for a marker.
        f.write(
            QStringLiteral("#!/bin/sh\nn=0\nwhile [ ! -f \"%1\" ] && [ $n -lt 400 ]; do sleep 0.05; "
                           "n=$((n+1)); done\nprintf '%s\\n%s\\n' \"$1\" \"$KD_CLAVE_SERVIDOR\" >> \"%2\"\n")
                .arg(liberado(), registro())
                .toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // Programs started without waiting are recorded in `inicios` instead of starting.
    void registrarInicios()
    {
        m_iniciador =
            ModGlobal::fijarIniciadorProgramas([this](const QString &programa, const QStringList &argumentos,
                                                      const ModGlobal::EntornoPrograma &) {
                inicios << programa + u' ' + argumentos.join(u' ');
                return std::int64_t(1);
            });
    }
    // The lines of the record once it holds `cuantas` (or after 20 seconds).
    QStringList lineasDelRegistro(int cuantas)
    {
        // Reads the whole file again every 50 ms, up to 400 times, and lets the event loop run in
        // between. On a timeout it returns the lines read so far, so the caller must check the
        // count. Empty lines are skipped, which means an empty password would make the record look
        // one line short.
        QStringList lineas;
        for (int i = 0; i < 400; ++i) {
            QFile f(registro());
            if (f.open(QIODevice::ReadOnly)) {
                lineas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
                if (lineas.size() >= cuantas)
                    break;
            }
            QTest::qWait(50);
        }
        return lineas;
    }
    // This computer as the point of sale "0003" of a central server: the stand-in central database is
    // this run's own (`base` names another that does not open), its password in clear in the settings.
    void puntoDeVenta(const QString &baseCentral = QString())
    {
        ASSERT_TRUE(claves.isValid());
        // The key files are set to a temporary folder before the installation key is created, so
        // the test never writes over this computer's own keys.
        Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
        Secretos::fijarArchivoClaveInstalacion(claves.filePath(QStringLiteral("instalacion.key")));
        Secretos::crearClaveInstalacion();
        // With SQLite the base's name is enough to open it; with the other engines the database
        // name is followed by the schema that belongs to this run.
        const QString nombre = base->motor() == SqlDialecto::Motor::SQLite
                                   ? base->nombre()
                                   : base->baseDatos() + QStringLiteral(";Schema=") + base->nombre();
        // The run's real password is needed for the central connection to open. When there is
        // none, a made-up text keeps the password line of the record from being empty.
        claveCentral = db->gUserPassWord.isEmpty() ? QStringLiteral("clave-central") : db->gUserPassWord;
        // The code is stored with spaces around it on purpose: the arguments must carry a plain
        // 0003.
        for (const auto &[clave, valor] :
             {std::pair{"TPV_CODIGO", QStringLiteral(" 0003 ")}, std::pair{"TPV_SERVER", db->gServidor},
              std::pair{"TPV_DBNAME", baseCentral.isEmpty() ? nombre : baseCentral},
              std::pair{"TPV_USUARIO", db->gUsuario}, std::pair{"TPV_PASSWORD", claveCentral}})
            sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
                {Valor(QString::fromLatin1(clave)), Valor(valor)});
        // The sender is the held kind of program, so that a test can tell whether the close waited
        // for it.
        programaRetenido(QStringLiteral("enviador"));
        ProgramasSuite::fijarProgramaEnvioMaestros(QStringLiteral("enviador"));
    }
    // The close window opened as the menu opens it, loaded.
    std::unique_ptr<frmCierreZVadoza> abrir(const QString &fecha = QStringLiteral("15/03/2024"))
    {
        auto w = std::make_unique<frmCierreZVadoza>();
        // The properties must be set before Form_Load, which fills the window. With an empty date
        // the box shows the server's.
        w->setProperty("FhOperativa", fecha);
        w->setProperty("IdCaja", QStringLiteral("   1"));
        w->Form_Load();
        return w;
    }
    // Answers the self-closing notices, keeping their texts.
    void avisos(DialogosDePrueba &dialogos, int cuantos)
    {
        // Queues one answer for each expected notice. A kept text reads title, message and waiting
        // time, as in "ATENCION|...|10". A dialog of another class uses up an answer too but
        // leaves nothing in `notas`, so the comparison shows it.
        for (int i = 0; i < cuantos; ++i)
            dialogos->alMostrar([this](QWidget *w) {
                if (auto *b = dynamic_cast<FrmMsgBox *>(w))
                    notas << b->Titulo + u'|' + b->Mensaje + u'|' + QString::number(b->Espera);
                return 0;
            });
    }

    // `carpeta` holds the programs, their record and the release file; `claves` holds only the key
    // files.
    QTemporaryDir carpeta, claves;
    QStringList notas;
    QString claveCentral;
    QStringList inicios;
    std::optional<ModGlobal::IniciadorProgramas> m_iniciador;
};

TEST_F(VentanaCierreZ, LaCargaMuestraLaCajaYLaFechaDelServidor)
{
    auto w = abrir(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CIERRE Z"));
    EXPECT_EQ(w->txtfields[0]->text(), QStringLiteral("15/03/2024"));
    EXPECT_FALSE(w->txtfields[0]->isEnabled());
    ASSERT_EQ(w->cmbCajas->count(), 1);
    EXPECT_TRUE(w->cmbCajas->currentText().startsWith(QStringLiteral("1 - Salón")));
    // A cash box missing from the list: an empty list, and the X close still runs for the current box.
    sql(QStringLiteral("DELETE FROM V_TA_Cajas"));
    auto v = abrir();
    EXPECT_EQ(v->cmbCajas->count(), 0);
    DialogosDePrueba dialogos;
    v->cmdCierreX->click();
    // The X close has written its row although the list had no box to choose from, and it does not
    // end the program.
    EXPECT_EQ(filas(QStringLiteral("SELECT IdCaja FROM V_MV_CIERRECAJA")).size(), 1);
    EXPECT_EQ(finales, 0);
}

TEST_F(VentanaCierreZ, ElZCorreLosProcesosDiferidosSinClaveEnLaLineaYTermina)
{
    // The setting is written in lower case here and in upper case in the next test; the deferred
    // program is expected to be tried in both.
    sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                       "'CONVIERTE_AUTO_FPFC_CIERRE', 'si')"));
    programa(QStringLiteral("diferidos"));
    ProgramasSuite::fijarProgramaProcesosDiferidos(QStringLiteral("diferidos"));
    // A recognisable password, so that the checks below can look for it in the command line and in
    // the environment.
    db->gUserPassWord = QStringLiteral("s3creta");
    auto w = abrir();
    {
        DialogosDePrueba dialogos;
        avisos(dialogos, 1);
        // An X close on the same day does not prevent the Z. Only the Z shows the closing notice
        // and ends the program, so one queued notice is enough for both clicks.
        w->cmdCierreX->click();
        EXPECT_EQ(finales, 0);
        w->CmdImprimir->click();
    }
    EXPECT_EQ(finales, 1);
    EXPECT_EQ(notas, QStringList{QStringLiteral("ATENCION|PROCESO FINALIZADO, SE CERRARA EL SISTEMA|10")});
    // The record is read at once, with no polling: the Z must have waited for the deferred program
    // to finish.
    QFile f(registro());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(u'\n');
    // The text ends in a line break and split() keeps empty pieces, so two written lines give
    // three elements.
    ASSERT_GE(lineas.size(), 2);
    EXPECT_TRUE(lineas[0].contains(QStringLiteral("@ParametroAdicional=CONVERTIRFP_AUTO")))
        << lineas[0].toStdString();
    EXPECT_TRUE(lineas[0].contains(QStringLiteral("@FechaOperativa=15/03/2024")));
    EXPECT_FALSE(lineas[0].contains(QStringLiteral("@Password")));
    EXPECT_FALSE(lineas[0].contains(QStringLiteral("s3creta")));
    // The password reaches the program through its environment and not through its argument.
    EXPECT_EQ(lineas[1], QStringLiteral("s3creta"));
    EXPECT_FALSE(filas(QStringLiteral("SELECT IdCierre FROM V_MV_CIERRECAJA WHERE FechaCierreZ IS NOT NULL"))
                     .isEmpty());
}

TEST_F(VentanaCierreZ, UnProgramaQueFaltaSeAvisaYElZSigue)
{
    sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                       "'CONVIERTE_AUTO_FPFC_CIERRE', 'SI')"));
    ProgramasSuite::fijarProgramaProcesosDiferidos(QStringLiteral("no_esta"));
    auto w = abrir();
    {
        DialogosDePrueba dialogos;
        // Two notices are due: the failed start, shown for 20, and then the usual closing one.
        avisos(dialogos, 2);
        w->CmdImprimir->click();
    }
    const QString ruta = ToziJix2::CarpetaConBarra(carpeta.path()) + QStringLiteral("no_esta");
    ASSERT_EQ(notas.size(), 2);
    // The notice names the full path that was tried, not just the configured name.
    EXPECT_EQ(notas[0], QStringLiteral("ERROR|NO SE PUDO EJECUTAR ") + ruta + QStringLiteral("|20"));
    EXPECT_EQ(finales, 1);
}

TEST_F(VentanaCierreZ, UnZRechazadoDejaLosBotonesYElPrograma)
{
    auto w = abrir();
    {
        DialogosDePrueba dialogos;
        avisos(dialogos, 1);
        w->CmdImprimir->click();
    }
    // The first Z must have gone through, or the second would have nothing to be refused for.
    ASSERT_EQ(finales, 1);
    auto otra = abrir();
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    otra->CmdImprimir->click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("El cierre Z de la caja 1 del 15/03/2024 ya fue realizado"));
    // After the refusal both buttons can be used again, and `finales` stays at the 1 of the first
    // close.
    EXPECT_TRUE(otra->CmdImprimir->isEnabled());
    EXPECT_TRUE(otra->cmdCierreX->isEnabled());
    EXPECT_EQ(finales, 1);
}

// Two sends leave the same program: one with the day's sale and one with the master data. The test
// holds both back, checks that the Z ended without them, then releases them and reads what each
// one got.
TEST_F(VentanaCierreZ, UnPuntoDeVentaEnviaLaVentaYLosMaestrosSinEsperarlos)
{
    puntoDeVenta();
    auto w = abrir();
    {
        DialogosDePrueba dialogos;
        avisos(dialogos, 1);
        w->CmdImprimir->click();
    }
    EXPECT_EQ(finales, 1);
    EXPECT_EQ(notas, QStringList{QStringLiteral("ATENCION|PROCESO FINALIZADO, SE CERRARA EL SISTEMA|10")});
    // Both started and still waiting when the program ended: the close did not wait for them.
    EXPECT_FALSE(QFile::exists(registro()));
    {
        QFile f(liberado());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Two programs with two lines each make four: arguments at 0 and 2, passwords at 1 and 3.
    const QStringList lineas = lineasDelRegistro(4);
    ASSERT_EQ(lineas.size(), 4) << lineas.join(u'|').toStdString();
    QStringList argumentos{lineas[0], lineas[2]};
    // Either program may write first, so the arguments are sorted before they are checked by
    // position. The passwords need no such care, being equal.
    argumentos.sort();
    EXPECT_TRUE(argumentos[0].contains(QStringLiteral("; @ParametroAdicional=40003")))
        << argumentos[0].toStdString();
    EXPECT_TRUE(argumentos[0].contains(QStringLiteral("@FechaOperativa=15/03/2024")));
    EXPECT_TRUE(argumentos[1].contains(QStringLiteral("; @ParametroAdicional=ENVIODEMAESTRO @0003")))
        << argumentos[1].toStdString();
    // The master data does not depend on a day, so its argument carries no operating date.
    EXPECT_FALSE(argumentos[1].contains(QStringLiteral("@FechaOperativa")));
    for (const QString &a : argumentos) {
        EXPECT_FALSE(a.contains(QStringLiteral("@Password"))) << a.toStdString();
        EXPECT_FALSE(a.contains(claveCentral));
    }
    EXPECT_EQ(lineas[1], claveCentral);
    EXPECT_EQ(lineas[3], claveCentral);
    // The password written in clear is kept enciphered from its first use on.
    const QString guardada = ModGlobal::Cfg(QStringLiteral("TPV_PASSWORD"));
    EXPECT_TRUE(Secretos::pareceCifrado(guardada));
    EXPECT_EQ(Secretos::descifrar(guardada), claveCentral);
}

TEST_F(VentanaCierreZ, SinServidorCentralNadaArrancaNiSeAvisa)
{
    // A name that cannot be opened in either engine: a file that does not exist for SQLite, an
    // unknown database for the others.
    puntoDeVenta(base->motor() == SqlDialecto::Motor::SQLite
                     ? QDir(carpeta.path()).filePath(QStringLiteral("no_existe.db"))
                     : QStringLiteral("kd_no_existe_central"));
    registrarInicios();
    auto w = abrir();
    {
        DialogosDePrueba dialogos;
        avisos(dialogos, 1);
        w->CmdImprimir->click();
        // The only dialog is the closing notice; the unreachable server is passed over without a
        // message.
        EXPECT_EQ(dialogos->vistos().size(), 1);
    }
    EXPECT_EQ(notas, QStringList{QStringLiteral("ATENCION|PROCESO FINALIZADO, SE CERRARA EL SISTEMA|10")});
    EXPECT_EQ(finales, 1);
    EXPECT_TRUE(inicios.isEmpty()) << inicios.join(u'|').toStdString();
}

TEST_F(VentanaCierreZ, UnaClaveCentralQueNoSeDescifraDetieneElEnvio)
{
    puntoDeVenta();
    registrarInicios();
    // Enciphered under a key this workstation no longer holds.
    sql(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ? WHERE CLAVE = 'TPV_PASSWORD'"),
        {Valor(Secretos::cifrar(claveCentral, Secretos::Ambito::Instalacion))});
    Secretos::fijarArchivoClaveInstalacion(claves.filePath(QStringLiteral("otra.key")));
    auto w = abrir();
    {
        DialogosDePrueba dialogos;
        // Answers are used in the order queued: first the error box about the password, then the
        // closing notice.
        dialogos->responder(vbOK);
        avisos(dialogos, 1);
        w->CmdImprimir->click();
        const auto vistos = dialogos->vistos();
        ASSERT_FALSE(vistos.isEmpty());
        EXPECT_TRUE(
            vistos[0].texto.startsWith(QStringLiteral("No se pudo descifrar la clave del servidor central")))
            << vistos[0].texto.toStdString();
        EXPECT_EQ(vistos[0].titulo, QStringLiteral("ERROR"));
    }
    // The day is closed and the program ends all the same; only the sending is given up.
    EXPECT_EQ(finales, 1);
    EXPECT_TRUE(inicios.isEmpty()) << inicios.join(u'|').toStdString();
}

} // namespace
