// The connection dialog as its openers and the operator use it.
#include "db/db_dll_ventanas.h"
#include "db/db_prueba.h"
#include "db/modglobal_sesion.h"
#include "platform/ini.h"
#include "platform/secretos.h"
#include "platform/tozijix2.h"
#include "startup/acceso_directo.h"
#include "startup/bases_registradas.h"
#include "startup/frmacceso.h"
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

// The program folder of "BASES.TXT", the cipher's key and the desktop in temporary folders. The
// file exists (empty) unless a test removes it, so "Conectar" registers nothing by itself.
class CarpetasDePrueba {
public:
    CarpetasDePrueba()
    {
        Ini::fijarCarpetaPrograma(programa.path());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
        AccesoDirecto::fijarCarpetaEscritorio(escritorio.path());
        escribirBases(QByteArray());
    }
    ~CarpetasDePrueba()
    {
        Ini::fijarCarpetaPrograma(QString());
        ModGlobal::FijarCarpetaPrograma(QString());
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
    QTemporaryDir claves;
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
    EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("1433"));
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

TEST_F(FrmAcceso, ElegirUnaConexionRegistradaLlenaServidorBaseYPuerto)
{
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("DB1 / SRV1\\SQL2019"), QStringLiteral("Db1"),
                                     QStringLiteral("kd"), QStringLiteral("secreta"),
                                     QStringLiteral("srv1\\sql2019:1450"), false);
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("DB2 / SRV2"), QStringLiteral("db2"),
                                     QStringLiteral("kd"), QStringLiteral("otra"), QStringLiteral("srv2"),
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

    // The chosen registration's port reaches the connection; typing over the server drops it.
    f.lstBases->setCurrentRow(0);
    f.AsignarDatosBase();
    DatosAcceso conPuerto;
    f.leer(conPuerto);
    EXPECT_EQ(conPuerto.TxtServidor, QStringLiteral("SRV1\\SQL2019,1450"));
    f.TxtServidor->setText(QStringLiteral("srv9"));
    f.leer(conPuerto);
    EXPECT_EQ(conPuerto.TxtServidor, QStringLiteral("srv9"));

    // A key in the list chooses the entry it moves to.
    f.lstBases->setCurrentRow(0);
    QTest::keyClick(f.lstBases, Qt::Key_Down);
    EXPECT_EQ(f.TxtServidor->text(), QStringLiteral("srv2")) << "a server without a port goes in as stored";
    EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("db2"));
    EXPECT_EQ(f.TxtPuerto->text(), QStringLiteral("1450")) << "the port kept from the last one that had it";
    EXPECT_EQ(f.TxtUserPassword->text(), QString());
    EXPECT_NE(f.TxtUserId->text(), QStringLiteral("kd")) << "the stored login goes into no box";
    EXPECT_EQ(f.registrada().clave, QStringLiteral("otra"));
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaServidor));

    // The embedded file's registration chooses its platform.
    f.lstBases->setCurrentRow(2);
    f.AsignarDatosBase();
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaEmbebida));
    EXPECT_EQ(f.TxtDbName->text(), QStringLiteral("/datos/e.db"));

    // A double click connects with the chosen one.
    DialogosDePrueba dialogos;
    f.lstBases->setCurrentRow(1);
    emit f.lstBases->itemDoubleClicked(f.lstBases->item(1));
    EXPECT_TRUE(f.Aceptar);
    DatosAcceso d;
    f.leer(d);
    EXPECT_EQ(d.TxtDbName, QStringLiteral("db2"));
    EXPECT_EQ(d.TxtServidor, QStringLiteral("srv2"));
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
    EXPECT_EQ(registros[0].base, baseDatos);
    EXPECT_EQ(registros[0].usuario, login) << "the database login, never the application user";
    EXPECT_EQ(ToziJix2::DescifraValor(registros[0].claveCifrada), clave);
    EXPECT_FALSE(carpetas.bases().contains("c=1"));
    EXPECT_EQ(db->gUsuario, login) << "the installation's login stays";
    EXPECT_NE(db->gCnn().State(), ADODB::adStateOpen) << "the register command leaves the connection closed";

    // The boxes show the registration; the user and password boxes are emptied.
    EXPECT_EQ(entradas(f), QStringList{registros[0].descripcion});
    EXPECT_EQ(f.TxtDbName->text(), baseDatos);
    EXPECT_EQ(f.TxtUserPassword->text(), QString());

    // The file exists now: "Conectar" registers nothing more.
    frmAcceso otro;
    otro.llenar({QStringLiteral("otra"), servidor, QStringLiteral("ana"), QString(), 0, false});
    otro.bcAceptar->click();
    EXPECT_EQ(BasesRegistradas::leer(BasesRegistradas::archivo()).size(), 1);
    // And the opener's connection opens again.
    EXPECT_TRUE(db->AsegurarConexion());
}

TEST_F(FrmAccesoRegistro, UnaConexionQueNoAbreNoSeRegistra)
{
    const QByteArray antes = carpetas.bases();
    frmAcceso f;
    const QString noExiste = carpetas.programa.filePath(QStringLiteral("no_existe.db"));
    f.llenar({noExiste, frmAcceso::servidorEmbebido(), QStringLiteral("ana"), QString(), 0, false});
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo); // the database object's offer to try again
    dialogos->responder(vbOK);
    f.CmdRegistrar->click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR SQLITE VERIFIQUE EL NOMBRE DE "
                             "USUARIO Y PASSWORD INGRESADO"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_EQ(carpetas.bases(), antes);
    EXPECT_FALSE(QFile::exists(noExiste)) << "the test creates no database file";
    EXPECT_FALSE(db->gOpenFlag);
}

} // namespace
