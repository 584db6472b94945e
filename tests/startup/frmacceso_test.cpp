// The connection dialog as its openers and the operator use it.
#include "db/db_dll_ventanas.h"
#include "db/db_prueba.h"
#include "db/modglobal_sesion.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/acceso_directo.h"
#include "startup/bases_registradas.h"
#include "startup/frmacceso.h"
#include "support/avisos_qt.h"
#include "support/dialogos_prueba.h"
#include "util/archivos.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program folder, the user's folder of "BASES.TXT" and the cipher's key, and the desktop in
// temporary folders. The file exists (empty) unless a test removes it, so "Conectar" registers
// nothing by itself.
class CarpetasDePrueba {
public:
    CarpetasDePrueba()
    {
        Ini::fijarCarpetaPrograma(programa.path());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        Ini::fijarCarpetaUsuario(claves.path());
        Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
        AccesoDirecto::fijarCarpetaEscritorio(escritorio.path());
        escribirBases(QByteArray());
    }
    ~CarpetasDePrueba()
    {
        Ini::fijarCarpetaPrograma(QString());
        ModGlobal::FijarCarpetaPrograma(QString());
        Ini::fijarCarpetaUsuario(QString());
        Secretos::fijarArchivoClave(QString());
        AccesoDirecto::fijarCarpetaEscritorio(QString());
    }
    void escribirBases(const QByteArray &bytes) const
    {
        QFile f(BasesRegistradas::archivo());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray bases() const
    {
        QFile f(BasesRegistradas::archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir programa;
    QTemporaryDir claves; // the user's configuration folder
    QTemporaryDir escritorio;
};

QStringList entradas(const frmAcceso &f)
{
    QStringList r;
    for (int i = 0; i < f.lstBases->count(); ++i)
        r << f.lstBases->item(i)->text();
    return r;
}

class FrmAcceso : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_anterior = VentanasDB::fijarDialogoAcceso({});
        instalarFrmAcceso();
    }
    void TearDown() override { VentanasDB::fijarDialogoAcceso(std::move(m_anterior)); }
    CarpetasDePrueba carpetas;
    VentanasDB::DialogoAcceso m_anterior;
};

TEST_F(FrmAcceso, ConectarHandsTheUserToTheProgramAndTheBoxesToTheOpener)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *f = qobject_cast<frmAcceso *>(w);
        EXPECT_EQ(f->TxtUserId->text(), QStringLiteral("ADMIN"));
        EXPECT_EQ(f->TxtUserPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f->CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaServidor));
        f->TxtUserId->setText(QStringLiteral("ana"));
        f->TxtUserPassword->setText(QStringLiteral("a=1"));
        f->TxtDbName->setText(QStringLiteral("otra"));
        f->bcAceptar->click();
        return f->result();
    });
    DatosAcceso d{
        QStringLiteral("empresa"), QStringLiteral("srv,5432"), QStringLiteral("ADMIN"), QString(), 0, false};
    VentanasDB::correrDialogoAcceso(d);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("frmAcceso"));
    EXPECT_TRUE(d.Aceptar);
    EXPECT_EQ(d.TxtDbName, QStringLiteral("otra"));
    EXPECT_EQ(d.TxtServidor, QStringLiteral("srv,5432"));
    EXPECT_EQ(d.CboPlataformaDB, 0);
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("ana"));
    EXPECT_EQ(ModGlobal::gClaveUsuario, QStringLiteral("a=1"));
}

TEST_F(FrmAcceso, CancelarLeavesTheUserAlone)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *f = qobject_cast<frmAcceso *>(w);
        f->TxtUserId->setText(QStringLiteral("ana"));
        QTest::keyClick(f, Qt::Key_Escape);
        return f->result();
    });
    ModGlobal::gUsuarioLogeado = QStringLiteral("antes");
    DatosAcceso d;
    d.Aceptar = true;
    VentanasDB::correrDialogoAcceso(d);
    EXPECT_FALSE(d.Aceptar);
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("antes"));
}

TEST_F(FrmAcceso, PlatformOfTheEmbeddedFileNamesItsServer)
{
    frmAcceso f;
    f.llenar({QStringLiteral("/datos/empresa.db"), QStringLiteral("sqlite"), QString(), QString(), 0, false});
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaEmbebida));
    EXPECT_FALSE(f.TxtServidor->isEnabled());
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::PlataformaServidor);
    emit f.CboPlataformaDB->activated(frmAcceso::PlataformaServidor);
    EXPECT_TRUE(f.TxtServidor->isEnabled());
    EXPECT_EQ(f.TxtServidor->text(), QString());
    EXPECT_EQ(f.TxtServidor->placeholderText(), f.pista(f.TxtServidor)) << "the emptied box shows its hint";
    f.TxtServidor->setText(QStringLiteral("srv"));
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::PlataformaEmbebida);
    emit f.CboPlataformaDB->activated(frmAcceso::PlataformaEmbebida);
    EXPECT_EQ(f.TxtServidor->text(), frmAcceso::servidorEmbebido());
}

TEST_F(FrmAcceso, EnterMovesThroughTheBoxesWithoutConnecting)
{
    frmAcceso f;
    f.llenar({QStringLiteral("empresa"), QStringLiteral("srv"), QString(), QString(), 0, false});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.TxtUserId->setFocus();
    const QList<QWidget *> orden = {f.TxtUserPassword, f.TxtDbName, f.TxtServidor, f.bcAceptar};
    for (QWidget *siguiente : orden) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), siguiente);
        EXPECT_TRUE(f.isVisible());
    }
    QTest::keyClick(f.bcAceptar, Qt::Key_Return);
    EXPECT_TRUE(f.Aceptar);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FrmAcceso, LasPistasSeVenEnLasCajasVaciasYNuncaSonSuValor)
{
    frmAcceso f;
    const std::pair<QLineEdit *, const char *> pistas[] = {
        {f.TxtUserId, "Ingrese el usuario"},
        {f.TxtDbName, "ingrese el nombre de la base de datos"},
        {f.TxtServidor, "ingrese el nombre del servidor e instancia"},
        {f.TxtUserPassword, ""},
    };
    for (const auto &[caja, pista] : pistas) {
        EXPECT_EQ(caja->text(), QString()) << pista;
        EXPECT_EQ(caja->placeholderText(), QString::fromUtf8(pista));
    }
    // A blank user and database from the opener are empty boxes that show their hints.
    f.llenar({QStringLiteral("  "), QStringLiteral("srv"), QStringLiteral(" "), QString(), 0, false});
    EXPECT_EQ(f.TxtDbName->text(), QString());
    EXPECT_EQ(f.TxtDbName->placeholderText(), QStringLiteral("ingrese el nombre de la base de datos"));

    // Clicking into the user box hides its hint; what is typed is the whole value.
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.TxtUserId, Qt::LeftButton);
    EXPECT_TRUE(f.TxtUserId->hasFocus());
    EXPECT_EQ(f.TxtUserId->placeholderText(), QString()) << "no hint while the box has the focus";
    QTest::keyClicks(f.TxtUserId, QStringLiteral("ADMIN"));
    EXPECT_EQ(f.TxtUserId->text(), QStringLiteral("ADMIN"));
    QTest::mouseClick(f.TxtDbName, Qt::LeftButton);
    EXPECT_EQ(f.TxtDbName->placeholderText(), QString());
    EXPECT_EQ(f.TxtUserId->placeholderText(), QStringLiteral("Ingrese el usuario"));

    // The desktop shortcut of untouched boxes carries empty values, no hint.
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.TxtUserId->clear();
    f.CmdLineaComando->click();
    QFile archivo(carpetas.escritorio.filePath(QGuiApplication::applicationDisplayName().trimmed() +
                                               QStringLiteral(".desktop")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(archivo.readAll());
    EXPECT_TRUE(contenido.contains(QStringLiteral("; @dbname=; @usuario=; @Password=;")))
        << contenido.toStdString();
    EXPECT_FALSE(contenido.contains(QStringLiteral("ngrese"))) << contenido.toStdString();

    // "Conectar" hands what was typed, and empty for an untouched box.
    f.TxtUserId->setText(QStringLiteral("ADMIN"));
    f.bcAceptar->click();
    DatosAcceso d;
    f.leer(d);
    EXPECT_EQ(d.TxtDbName, QString());
    EXPECT_EQ(d.TxtServidor, QStringLiteral("srv"));
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("ADMIN"));
}

TEST_F(FrmAcceso, ElPuertoMuestraElQueSeUsa)
{
    frmAcceso f;
    struct Caso {
        const char *servidor; // what the opener gives
        const char *caja;     // the server box
        const char *puerto;   // the port box
        bool puertoHabilitado;
    };
    const Caso casos[] = {
        {"srv,5433", "srv", "5433", true},
        {"srv:6000", "srv", "6000", true},
        {"srv", "srv", "5432", true}, // a server without a port: the default of PostgreSQL
        {"SQLITE", "SQLITE", "", false},
    };
    for (const Caso &c : casos) {
        f.llenar({QStringLiteral("empresa"), QString::fromUtf8(c.servidor), QStringLiteral("ana"), QString(),
                  0, false});
        EXPECT_EQ(f.TxtServidor->text(), QString::fromUtf8(c.caja)) << c.servidor;
        EXPECT_EQ(f.TxtPuerto->text(), QString::fromUtf8(c.puerto)) << c.servidor;
        EXPECT_EQ(f.TxtPuerto->isEnabled(), c.puertoHabilitado) << c.servidor;
        DatosAcceso d;
        f.leer(d);
        EXPECT_EQ(d.TxtServidor, QString::fromUtf8(c.servidor)) << "untouched, it goes back as given";
    }
    // What the box shows is what the connection uses.
    f.llenar({QStringLiteral("empresa"), QStringLiteral("srv"), QString(), QString(), 0, false});
    f.TxtPuerto->setText(QStringLiteral("6432"));
    DatosAcceso d;
    f.leer(d);
    EXPECT_EQ(d.TxtServidor, QStringLiteral("srv,6432"));
    f.TxtServidor->setText(QStringLiteral("otro"));
    f.TxtPuerto->setText(QStringLiteral("5432"));
    f.leer(d);
    EXPECT_EQ(d.TxtServidor, QStringLiteral("otro,5432"));
    EXPECT_FALSE(d.LoginRegistrado);
    // The platform chosen shows its own default.
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::PlataformaEmbebida);
    emit f.CboPlataformaDB->activated(frmAcceso::PlataformaEmbebida);
    EXPECT_EQ(f.TxtPuerto->text(), QString());
    EXPECT_FALSE(f.TxtPuerto->isEnabled());
    f.leer(d);
    EXPECT_EQ(d.TxtServidor, frmAcceso::servidorEmbebido());
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::PlataformaServidor);
    emit f.CboPlataformaDB->activated(frmAcceso::PlataformaServidor);
    EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("5432"));
    EXPECT_TRUE(f.TxtPuerto->isEnabled());
}

TEST_F(FrmAcceso, ElegirUnaConexionRegistradaLlenaServidorBaseYPuerto)
{
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("DB1 / SRV1\\SQL2019"), QStringLiteral("Db1"),
                                     QStringLiteral("kd"), QStringLiteral("secreta"),
                                     QStringLiteral("srv1\\sql2019:1450"), false);
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("DB2 / SRV2"), QStringLiteral("db2"),
                                     QStringLiteral("kd2"), QStringLiteral("otra"), QStringLiteral("srv2"),
                                     false);
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("/DATOS/E.DB / SQLITE"), QStringLiteral("/datos/e.db"),
                                     QString(), QString(), QStringLiteral("SQLITE"), false);
    frmAcceso f;
    EXPECT_EQ(entradas(f), (QStringList{QStringLiteral("DB1 / SRV1\\SQL2019"), QStringLiteral("DB2 / SRV2"),
                                        QStringLiteral("/DATOS/E.DB / SQLITE")}));
    // At load the first one is chosen; the opener fills the boxes afterwards.
    EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("SRV1\\SQL2019"));
    EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("1450"));
    f.llenar({QStringLiteral("otra"), QStringLiteral("x"), QStringLiteral("ana"), QStringLiteral("clave"), 0,
              false});
    DatosAcceso delAbridor;
    f.leer(delAbridor);
    EXPECT_EQ(delAbridor.TxtServidor, QStringLiteral("x"));
    EXPECT_FALSE(delAbridor.LoginRegistrado) << "the opener's own connection keeps the opener's login";

    // The chosen registration's port reaches the connection, with the registration's login.
    f.lstBases->setCurrentRow(0);
    f.AsignarDatosBase();
    DatosAcceso conPuerto;
    f.leer(conPuerto);
    EXPECT_EQ(conPuerto.TxtServidor, QStringLiteral("SRV1\\SQL2019,1450"));
    EXPECT_EQ(conPuerto.TxtDbName, QStringLiteral("Db1"));
    EXPECT_TRUE(conPuerto.LoginRegistrado);
    EXPECT_EQ(conPuerto.LoginUsuario, QStringLiteral("kd"));
    EXPECT_EQ(conPuerto.LoginClave, QStringLiteral("secreta"));
    // Typing over the server uses what is typed, with the port shown, and no registration's login.
    f.TxtServidor->setText(QStringLiteral("srv9"));
    f.leer(conPuerto);
    EXPECT_EQ(conPuerto.TxtServidor, QStringLiteral("srv9,1450"));
    EXPECT_FALSE(conPuerto.LoginRegistrado);
    EXPECT_TRUE(conPuerto.LoginClave.isEmpty());

    // A key in the list chooses the entry it moves to; a server without a port shows the default,
    // never the port of the registration chosen before.
    f.lstBases->setCurrentRow(0);
    QTest::keyClick(f.lstBases, Qt::Key_Down);
    EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("srv2")) << "a server without a port goes in as stored";
    EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("db2"));
    EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("5432"));
    EXPECT_EQ(f.TxtUserPassword->text(), QString());
    EXPECT_NE(f.TxtUserId->text(), QStringLiteral("kd2")) << "the stored login goes into no box";
    EXPECT_EQ(f.registrada().clave, QStringLiteral("otra"));
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaServidor));
    f.leer(conPuerto);
    EXPECT_EQ(conPuerto.TxtServidor, QStringLiteral("srv2,5432"));
    EXPECT_EQ(conPuerto.LoginUsuario, QStringLiteral("kd2"));

    // The embedded file's registration chooses its platform, with no port.
    f.lstBases->setCurrentRow(2);
    f.AsignarDatosBase();
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaEmbebida));
    EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("/datos/e.db"));
    EXPECT_EQ(f.TxtPuerto->text(), QString());
    f.leer(conPuerto);
    EXPECT_EQ(conPuerto.TxtServidor, QStringLiteral("SQLITE"));

    // A double click connects with the chosen one.
    DialogosDePrueba dialogos;
    f.lstBases->setCurrentRow(1);
    emit f.lstBases->itemDoubleClicked(f.lstBases->item(1));
    EXPECT_TRUE(f.Aceptar);
    DatosAcceso d;
    f.leer(d);
    EXPECT_EQ(d.TxtDbName, QStringLiteral("db2"));
    EXPECT_EQ(d.TxtServidor, QStringLiteral("srv2,5432"));
    EXPECT_TRUE(d.LoginRegistrado);
}

TEST_F(FrmAcceso, LoQueLasClavesNoPuedenLlevarSeRechazaDondeSeEscribe)
{
    struct Caso {
        QLineEdit *frmAcceso::*caja;
        const char *texto;
        const char *mensaje;
    };
    const Caso casos[] = {
        {&frmAcceso::TxtUserPassword, "cla;ve",
         "La contraseña no puede contener \";\" (punto y coma): las claves de conexión del programa "
         "terminan en ese carácter."},
        {&frmAcceso::TxtDbName, "empresa;Pwd=x",
         "El nombre de la base de datos no puede contener \";\" (punto y coma): las claves de conexión "
         "del programa terminan en ese carácter."},
        {&frmAcceso::TxtServidor, "srv;Database =otra",
         "El nombre del servidor no puede contener \";\" (punto y coma): las claves de conexión del "
         "programa terminan en ese carácter."},
    };
    const QByteArray bases = carpetas.bases();
    for (const Caso &c : casos) {
        frmAcceso f;
        f.llenar({QStringLiteral("empresa"), QStringLiteral("srv"), QStringLiteral("ana"),
                  QStringLiteral("clave"), 0, false});
        (f.*c.caja)->setText(QString::fromUtf8(c.texto));
        ModGlobal::gClaveUsuario = QStringLiteral("antes");
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f.bcAceptar->click();
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos->ultimo().icono, vbExclamation);
        EXPECT_FALSE(f.Aceptar) << c.texto;
        EXPECT_EQ(ModGlobal::gClaveUsuario, QStringLiteral("antes")) << "nothing handed to the program";
        if (c.caja != &frmAcceso::TxtUserPassword) {
            // "Registrar" refuses it too, before any test.
            dialogos->responder(vbOK);
            f.CmdRegistrar->click();
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        }
    }
    // A comma or a line break cannot be written into "BASES.TXT".
    frmAcceso f;
    f.llenar({QStringLiteral("empresa,2"), QStringLiteral("srv"), QString(), QString(), 0, false});
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.CmdRegistrar->click();
    EXPECT_EQ(dialogos->ultimo().texto, BasesRegistradas::mensajeCampoNoGrabable());
    EXPECT_EQ(carpetas.bases(), bases);
}

TEST_F(FrmAcceso, RegistrarUnaConexionQueYaExisteNoEscribeNada)
{
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("DB1 / SRV"), QStringLiteral("DB1"), QString(), QString(),
                                     QStringLiteral("SRV"), false);
    const QByteArray antes = carpetas.bases();
    frmAcceso f;
    f.TxtDbName->setText(QStringLiteral(" Db1 "));
    f.TxtServidor->setText(QStringLiteral("srv:1433"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.CmdRegistrar->click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La conexion que intenta registrar ya existe "));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_EQ(carpetas.bases(), antes);
}

TEST_F(FrmAcceso, AccesoDirectoEnElEscritorio)
{
    frmAcceso f;
    f.TxtServidor->setText(QStringLiteral("srv\"; rm -rf $HOME; `x`"));
    f.TxtDbName->setText(QStringLiteral("empresa\nExec=otro"));
    f.TxtUserId->setText(QStringLiteral("ana"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.CmdLineaComando->click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Acceso directo creado correctamente en el escritorio."));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Acceso Directo"));
    const QString nombre = QGuiApplication::applicationDisplayName().trimmed();
    QFile archivo(carpetas.escritorio.filePath(nombre + QStringLiteral(".desktop")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lineas.filter(QStringLiteral("Exec=")).size(), 1) << "a typed line end adds no key";
    const QString exec = lineas.filter(QStringLiteral("Exec=")).value(0);
    // The program and one quoted argument with the connection keys; the typed quote, "$" and "`"
    // are escaped inside it.
    EXPECT_TRUE(exec.startsWith(QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() +
                                QStringLiteral("\" \" ; @server=srv")))
        << exec.toStdString();
    EXPECT_TRUE(exec.contains(
        QStringLiteral("srv\\\\\"; rm -rf \\\\$HOME; \\\\`x\\\\`; @dbname=empresa\\nExec=otro; @usuario=ana; "
                       "@Password=; @ParametroAdicional=; duda@ ; @UsuarioLogeado = ; @Caja=;\"")))
        << exec.toStdString();

    // Once there, it is not written again.
    dialogos->responder(vbOK);
    f.CmdLineaComando->click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El acceso directo ya existe."));
}

TEST_F(FrmAcceso, ElAccesoDirectoLlevaElPuertoQueSeMuestra)
{
    frmAcceso f;
    f.llenar({QStringLiteral("empresa"), QStringLiteral("srv"), QStringLiteral("ana"), QString(), 0, false});
    f.TxtPuerto->setText(QStringLiteral("6432"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.CmdLineaComando->click();
    QFile archivo(AccesoDirecto::archivo(QGuiApplication::applicationDisplayName().trimmed()));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archivo.readAll().contains("@server=srv,6432; @dbname=empresa;"));
}

// "Conectar" and "Registrar" against the database of this run.
class FrmAccesoRegistro : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        db = &abierto();
        login = db->gUsuario;
        clave = db->gUserPassWord;
    }
    CarpetasDePrueba carpetas;
    DB_Dll *db = nullptr;
    QString login;
    QString clave;
};

TEST_F(FrmAccesoRegistro, ElPrimerConectarRegistraLaConexionAceptada)
{
    QFile::remove(BasesRegistradas::archivo());
    const QString servidor = db->gServidor;
    const QString baseDatos = db->gDBName;
    DialogosDePrueba dialogos; // registered without a word: "Conectar" goes on
    frmAcceso f;
    EXPECT_EQ(f.lstBases->count(), 0);
    f.llenar({baseDatos, servidor, QStringLiteral("ana"), QStringLiteral("c=1"), 0, false});
    f.bcAceptar->click();
    EXPECT_TRUE(f.Aceptar);
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("ana"));
    EXPECT_EQ(ModGlobal::gClaveUsuario, QStringLiteral("c=1"));

    const QList<BasesRegistradas::Registro> registros = BasesRegistradas::leer(BasesRegistradas::archivo());
    ASSERT_EQ(registros.size(), 1);
    EXPECT_EQ(registros[0].descripcion, BasesRegistradas::descripcion(baseDatos, servidor));
    // A server's database is named in upper case; the embedded file's path as it is, since its
    // letter case names another file.
    EXPECT_EQ(registros[0].descripcion.section(QStringLiteral(" / "), 0, 0),
              base->motor() == SqlDialecto::Motor::SQLite ? baseDatos.trimmed()
                                                          : baseDatos.trimmed().toUpper());
    EXPECT_EQ(registros[0].base, baseDatos);
    EXPECT_EQ(registros[0].usuario, login) << "the database login, never the application user";
    EXPECT_EQ(ToziJix2::DescifraValor(registros[0].claveCifrada), clave);
    EXPECT_FALSE(carpetas.bases().contains("c=1"));
    EXPECT_EQ(db->gUsuario, login) << "the installation's login stays";
    EXPECT_EQ(db->gCnn().State(), ADODB::adStateOpen) << "the program's connection is not touched";

    // The list shows the registration; the opener reads what was typed.
    EXPECT_EQ(entradas(f), QStringList{registros[0].descripcion});
    DatosAcceso d;
    f.leer(d);
    EXPECT_EQ(d.TxtDbName, baseDatos);
    EXPECT_EQ(d.TxtServidor, servidor);

    // The file exists now: "Conectar" registers nothing more.
    frmAcceso otro;
    otro.llenar({QStringLiteral("otra"), servidor, QStringLiteral("ana"), QString(), 0, false});
    otro.bcAceptar->click();
    EXPECT_EQ(BasesRegistradas::leer(BasesRegistradas::archivo()).size(), 1);
}

TEST_F(FrmAccesoRegistro, RegistrarConExitoLoDiceYConservaLoEscrito)
{
    frmAcceso f;
    f.llenar({db->gDBName, db->gServidor, QStringLiteral("ana"), QStringLiteral("c=1"), 0, false});
    const QString servidorCaja = f.TxtServidor->text();
    const QString puerto = f.TxtPuerto->text();
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.CmdRegistrar->click();
    const QString descripcion = BasesRegistradas::descripcion(db->gDBName, db->gServidor);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La conexión quedó registrada: ") + descripcion);
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    // The boxes keep what was typed.
    EXPECT_EQ(f.TxtDbName->text(), db->gDBName);
    EXPECT_EQ(f.TxtServidor->text(), servidorCaja);
    EXPECT_EQ(f.TxtPuerto->text(), puerto);
    EXPECT_EQ(f.TxtUserId->text(), QStringLiteral("ana"));
    EXPECT_EQ(f.TxtUserPassword->text(), QStringLiteral("c=1"));
    ASSERT_NE(f.lstBases->currentItem(), nullptr);
    EXPECT_EQ(f.lstBases->currentItem()->text(), descripcion);
    // The record holds the port shown, and the login the test used.
    const QList<BasesRegistradas::Registro> registros = BasesRegistradas::leer(BasesRegistradas::archivo());
    ASSERT_EQ(registros.size(), 1);
    EXPECT_EQ(registros[0].servidor, puerto.isEmpty() ? servidorCaja : servidorCaja + u':' + puerto);
    EXPECT_EQ(registros[0].usuario, login);
    EXPECT_EQ(ToziJix2::DescifraValor(registros[0].claveCifrada), clave);
    EXPECT_EQ(db->gCnn().State(), ADODB::adStateOpen);
}

TEST_F(FrmAccesoRegistro, RegistrarUnaConexionQueNoAbreDejaTodoComoEstaba)
{
    prueba::AvisosQt avisos;
    const QByteArray antes = carpetas.bases();
    const QString servidor = db->gServidor;
    const QString baseDatos = db->gDBName;
    // A database file that is not there, or a database the server lacks.
    const QString noExiste = base->motor() == SqlDialecto::Motor::SQLite
                                 ? carpetas.programa.filePath(QStringLiteral("no_existe.db"))
                                 : baseDatos + QStringLiteral("_no_existe");
    frmAcceso f;
    f.llenar({noExiste, servidor, QStringLiteral("ana"), QStringLiteral("clave"), 0, false});
    const QString servidorCaja = f.TxtServidor->text();
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.CmdRegistrar->click();
    ASSERT_EQ(dialogos->vistos().size(), 1) << "one message";
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") +
                                                    servidorCaja +
                                                    QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y "
                                                                   "PASSWORD INGRESADO\r\n\r\n")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_EQ(carpetas.bases(), antes);
    EXPECT_FALSE(QFile::exists(noExiste)) << "the test creates no database file";
    // The dialog as it was.
    EXPECT_EQ(f.TxtDbName->text(), noExiste);
    EXPECT_EQ(f.TxtServidor->text(), servidorCaja);
    EXPECT_EQ(f.TxtUserId->text(), QStringLiteral("ana"));
    EXPECT_EQ(f.TxtUserPassword->text(), QStringLiteral("clave"));
    // The program's connection as it was, and working.
    EXPECT_TRUE(db->gOpenFlag);
    EXPECT_EQ(db->gServidor, servidor);
    EXPECT_EQ(db->gDBName, baseDatos);
    EXPECT_EQ(db->gUsuario, login);
    ASSERT_EQ(db->gCnn().State(), ADODB::adStateOpen);
    QString sql = QStringLiteral("SELECT 1 AS X");
    ADODB::Recordset rs;
    db->AbrirRecordset(sql, rs);
    EXPECT_EQ(rs.Fields(0).Value().CLng(), 1);
    db->CierraRecordset(rs);
    EXPECT_TRUE(avisos.con(QStringLiteral("still in use")).isEmpty());
}

TEST_F(FrmAccesoRegistro, LaConexionElegidaSeAbreConElLoginRegistrado)
{
    instalarFrmAcceso();
    LBM_Common::AgregaBaseRegistrada(BasesRegistradas::descripcion(db->gDBName, db->gServidor), db->gDBName,
                                     login, clave, db->gServidor, false);
    // An object that holds another connection and a login that does not open this one.
    DB_Dll otro;
    otro.gLogErr = carpeta.filePath(QStringLiteral("KDERR.LOG"));
    otro.gServidor = QStringLiteral("otro-servidor");
    otro.gDBName = QStringLiteral("otra");
    otro.gUsuario = QStringLiteral("nadie");
    otro.gUserPassWord = QStringLiteral("mala");
    otro.gExtended = db->gExtended;
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *f = qobject_cast<frmAcceso *>(w);
        f->lstBases->setCurrentRow(0);
        f->AsignarDatosBase();
        f->TxtUserId->setText(QStringLiteral("ADMIN"));
        f->TxtUserPassword->setText(QStringLiteral("x"));
        f->bcAceptar->click();
        return f->result();
    });
    otro.OpenServerADODB(true, ADODB::adUseClient, QString(), false, false);
    EXPECT_TRUE(otro.gOpenFlag);
    EXPECT_EQ(otro.gCnn().State(), ADODB::adStateOpen);
    EXPECT_EQ(otro.gDBName, db->gDBName);
    EXPECT_EQ(otro.gUsuario, login);
    EXPECT_EQ(otro.gUserPassWord, clave);
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("ADMIN"));
}

} // namespace
