// The FTP window against the loopback FTP server (plain FTP, which the installation then allows), and
// the progress windows a transfer writes into.
#include "db/db_dll.h"
#include "messaging/ftp/frmmainftp.h"
#include "messaging/ftp/ventanas_ftp.h"
#include "platform/ini.h"
#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_prueba.h"
#include "support/servidor_ftp_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

namespace {

// A failed ASSERT_TRUE returns from this helper alone, and it compiles only in a function that
// returns void; the calling test runs on after the recorded failure. The data reaches the disk
// when the QFile goes out of scope and closes.
void escribir(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

// A file that cannot be opened gives the marker text instead of an empty array, so a missing file
// cannot pass for an empty one in a comparison.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

class VentanaFtp : public ::testing::Test {
protected:
    VentanaFtp() : servidor(true) {}
    void SetUp() override
    {
        // The path counts for QSettings objects built from here on, so it must be set before a
        // window reads or saves its connection. What the tests save then lands in the temporary
        // folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
        // The server speaks no TLS, and the client refuses such a server until this switch is on,
        // so it comes before any connection.
        modFTP::fijarFtpSinTls(true);
        VentanasFtp::instalar();
        QDir(servidor.raiz()).mkpath(QStringLiteral("sub"));
        // Together with the folder "sub" this gives the root two entries, or three rows in the
        // window once ".." is added. The text is 5 bytes long, the number that the size column and
        // the progress bars show later.
        escribir(servidor.archivo(QStringLiteral("/a.txt")), QByteArray("hola\n"));
    }
    // Form_Load is called by hand because the window is not shown here. The window comes back
    // unconnected, its boxes filled from whatever settings are saved at that moment.
    std::unique_ptr<frmMainFTP> abrir()
    {
        auto f = std::make_unique<frmMainFTP>();
        f->puerto = servidor.puerto();
        f->Form_Load();
        return f;
    }
    // Connects with the boxes filled as given.
    std::unique_ptr<frmMainFTP> conectado(const QString &clave = ServidorFtpPrueba::Clave)
    {
        auto f = abrir();
        f->txtServer->setText(QStringLiteral("127.0.0.1"));
        f->txtUser->setText(ServidorFtpPrueba::Usuario);
        f->txtPassword->setText(clave);
        // click() runs the connected slot before it returns, so the login has already succeeded or
        // failed when the window is handed back. This helper does not check which: the caller
        // reads the title or the dialogs seen.
        f->cmdConnect->click();
        return f;
    }
    // The name is compared with the first column. The item belongs to the tree, so the tests look
    // it up again after an action that fills the list anew.
    QTreeWidgetItem *fila(frmMainFTP &f, const QString &nombre)
    {
        const QList<QTreeWidgetItem *> l = f.lv->findItems(nombre, Qt::MatchExactly);
        return l.isEmpty() ? nullptr : l.first();
    }
    // When the row is missing, the assertion leaves this helper and the test goes on with the
    // earlier selection.
    void elegir(frmMainFTP &f, const QString &nombre)
    {
        QTreeWidgetItem *i = fila(f, nombre);
        ASSERT_NE(i, nullptr) << nombre.toStdString();
        f.lv->setCurrentItem(i);
    }
    // Names in row order, the ".." row included.
    QStringList nombres(frmMainFTP &f)
    {
        QStringList l;
        for (int i = 0; i < f.lv->topLevelItemCount(); ++i)
            l << f.lv->topLevelItem(i)->text(0);
        return l;
    }

    ServidorFtpPrueba servidor;
    QTemporaryDir ajustes, carpeta;
    // Answers must be queued before the click that opens the dialog, since that click does not
    // return until the dialog is answered. Several answers are used up in the order given.
    DialogosDePrueba dialogos;
};

TEST_F(VentanaFtp, ConectaListaYRecuerdaLaConexion)
{
    auto f = abrir();
    // The title of a window not yet connected ends in a full stop; the one after a disconnection,
    // checked at the end, has none.
    EXPECT_EQ(f->windowTitle(), u"No Conectado.");
    EXPECT_TRUE(f->optPassive->isChecked());
    EXPECT_TRUE(f->ftp().modoPasivo());

    // The connected window is built before the assignment destroys the first one, so for a moment
    // both exist.
    f = conectado();
    EXPECT_TRUE(f->windowTitle().startsWith(u"Conectado a 127.0.0.1 como pdv a la hora: "))
        << f->windowTitle().toStdString();
    EXPECT_EQ(f->TxtDir->text(), u"/");
    // The rows are "..", the folder "sub" and the file "a.txt".
    ASSERT_EQ(f->lv->topLevelItemCount(), 3);
    EXPECT_EQ(f->lv->topLevelItem(0)->text(0), u"..");
    EXPECT_EQ(f->lv->topLevelItem(0)->text(1), QString());
    const QTreeWidgetItem *sub = fila(*f, QStringLiteral("sub"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->text(1), u"< DIRECTORIO >");
    EXPECT_EQ(sub->text(2), QString());
    EXPECT_EQ(sub->text(3), QString());
    const QTreeWidgetItem *a = fila(*f, QStringLiteral("a.txt"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(1), u"5");
    EXPECT_FALSE(a->text(2).isEmpty());
    // Nine flag positions, with the N alone set for an ordinary file.
    EXPECT_EQ(a->text(3), u" -  -  -  -  N  -  -  -  - ");

    // Saved for the next load, the password enciphered.
    EXPECT_EQ(frmMainFTP::leerAjuste(QStringLiteral("Server")), u"127.0.0.1");
    EXPECT_EQ(frmMainFTP::leerAjuste(QStringLiteral("User")), u"pdv");
    EXPECT_NE(frmMainFTP::leerAjuste(QStringLiteral("Password")), ServidorFtpPrueba::Clave);
    // The inequality above would also hold for the clear password with something added to it, so
    // its presence inside the saved text is ruled out too.
    EXPECT_FALSE(frmMainFTP::leerAjuste(QStringLiteral("Password")).contains(ServidorFtpPrueba::Clave));
    auto g = abrir();
    EXPECT_EQ(g->txtServer->text(), u"127.0.0.1");
    // The saved form must be reversible: a second window gets the clear password back from it.
    EXPECT_EQ(g->txtPassword->text(), ServidorFtpPrueba::Clave);

    f->cmdDisconnect->click();
    EXPECT_EQ(f->windowTitle(), u"No Conectado");
    // Disconnecting removes the ".." row as well.
    EXPECT_EQ(f->lv->topLevelItemCount(), 0);
}

TEST_F(VentanaFtp, ClaveGuardadaEnClaroYConexionRechazada)
{
    // A password saved in the clear is taken, and replaced enciphered by the next connection.
    frmMainFTP::guardarAjuste(QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
    frmMainFTP::guardarAjuste(QStringLiteral("User"), ServidorFtpPrueba::Usuario);
    // The value is stored as given; the enciphering seen further down belongs to the connection
    // made by the button.
    frmMainFTP::guardarAjuste(QStringLiteral("Password"), ServidorFtpPrueba::Clave);
    auto f = abrir();
    EXPECT_EQ(f->txtPassword->text(), ServidorFtpPrueba::Clave);
    f->cmdConnect->click();
    EXPECT_TRUE(f->windowTitle().startsWith(u"Conectado a "));
    EXPECT_NE(frmMainFTP::leerAjuste(QStringLiteral("Password")), ServidorFtpPrueba::Clave);

    // A refused login: the notice, and nothing saved.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VB and VBA Program Settings"),
              QStringLiteral("ZERUVUzivedo"))
        .clear();
    // The refused login opens its notice inside conectado(), so the answer has to be waiting
    // before that call.
    dialogos->responder(vbOK);
    auto g = conectado(QStringLiteral("otra"));
    const DialogoVisto v = dialogos->ultimo();
    EXPECT_EQ(v.texto, u"No se pudo conectar");
    EXPECT_EQ(v.titulo, u"Aviso al Operador");
    EXPECT_EQ(v.icono, vbCritical);
    EXPECT_EQ(g->windowTitle(), u"No Conectado.");
    // The settings were emptied just before, so a blank server name shows that the refused login
    // saved nothing, not even the fields that were right.
    EXPECT_EQ(frmMainFTP::leerAjuste(QStringLiteral("Server")), QString());
    EXPECT_EQ(frmMainFTP::leerAjuste(QStringLiteral("Password")), QString());
}

TEST_F(VentanaFtp, CarpetasPorDobleClicYPorNombre)
{
    auto f = conectado();
    elegir(*f, QStringLiteral("sub"));
    f->lv_DblClick();
    EXPECT_EQ(f->TxtDir->text(), u"/sub");
    // The folder is empty on the server, yet the way back up is still listed.
    EXPECT_EQ(nombres(*f), QStringList{QStringLiteral("..")});

    // ".." selected: download, rename and delete do nothing (no dialog comes).
    elegir(*f, QStringLiteral(".."));
    f->cmdDownload->click();
    f->cmdRename->click();
    f->cmdDelete->click();
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // With ".." selected, a double click goes to the parent, here from "/sub" back to "/".
    f->lv_DblClick();
    EXPECT_EQ(f->TxtDir->text(), u"/");
    EXPECT_EQ(nombres(*f).size(), 3);

    // A folder the server refuses, typed with Enter: nothing changes, nothing is shown.
    f->TxtDir->setText(QStringLiteral("/no_hay"));
    QTest::keyClick(f->TxtDir, Qt::Key_Return);
    // The client object is asked for its folder because the box has just been typed over and
    // proves nothing about the server.
    EXPECT_EQ(f->ftp().GetFTPDirectory(), u"/");
    EXPECT_EQ(nombres(*f).size(), 3);
    f->TxtDir->setText(QStringLiteral("/sub"));
    QTest::keyClick(f->TxtDir, Qt::Key_Return);
    EXPECT_EQ(nombres(*f), QStringList{QStringLiteral("..")});
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(VentanaFtp, SubeBajaRenombraEliminaYCrea)
{
    auto f = conectado();
    // Download of the selected file, the bars set by its progress.
    const QString bajado = carpeta.filePath(QStringLiteral("bajado.txt"));
    elegir(*f, QStringLiteral("a.txt"));
    // Two answers for one click: the path for the file dialog, then OK for the closing notice.
    dialogos->responderArchivo(bajado);
    dialogos->responder(vbOK);
    f->cmdDownload->click();
    EXPECT_EQ(leer(bajado), QByteArray("hola\n"));
    // The seconds between these two fixed parts vary from run to run, so the start and the end of
    // the text are checked apart.
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Bajada completada en "))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_TRUE(dialogos->ultimo().texto.endsWith(u" Segundos."));
    // The bar runs to the size of the file in bytes, 5 for "hola\n".
    EXPECT_EQ(VentanasFtp::frmMsg().pb->maximum(), 5);
    EXPECT_FALSE(VentanasFtp::frmMsg().isVisible());
    EXPECT_FALSE(f->pb->isVisible());

    // Upload into the current folder under the file's own name.
    const QString subir = carpeta.filePath(QStringLiteral("nuevo.bin"));
    // Uploads advance by 255 bytes, as the client's own test shows, so 600 bytes need three steps:
    // 255, 510 and 600.
    escribir(subir, QByteArray(600, 'x'));
    dialogos->responderArchivo(subir);
    dialogos->responder(vbOK);
    f->cmdUpload->click();
    EXPECT_EQ(leer(servidor.archivo(QStringLiteral("/nuevo.bin"))), QByteArray(600, 'x'));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Subida de archivos completa en "));
    // The new row is there without the test asking for a listing, so the upload refreshes the list
    // itself.
    ASSERT_NE(fila(*f, QStringLiteral("nuevo.bin")), nullptr);

    // Rename, then delete after the question.
    elegir(*f, QStringLiteral("nuevo.bin"));
    // The blanks around the typed name are dropped: the server ends up with "otro.bin".
    dialogos->responderTexto(QStringLiteral("  otro.bin "));
    dialogos->responder(vbOK);
    f->cmdRename->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"Se ha renombrado al archivo correctamente");
    EXPECT_TRUE(QFile::exists(servidor.archivo(QStringLiteral("/otro.bin"))));
    elegir(*f, QStringLiteral("otro.bin"));
    // Answering No leaves the question as the last dialog and the file in place.
    dialogos->responder(vbNo);
    f->cmdDelete->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"Esta usted seguro que desea eliminar otro.bin?");
    EXPECT_EQ(dialogos->ultimo().titulo, u"Delete?");
    EXPECT_TRUE(QFile::exists(servidor.archivo(QStringLiteral("/otro.bin"))));
    // Yes answers the question and OK the notice that follows, which is then the last dialog seen.
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);
    f->cmdDelete->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"El Archivo otro.bin fue eliminado correctamente.");
    EXPECT_FALSE(QFile::exists(servidor.archivo(QStringLiteral("/otro.bin"))));

    // A folder created; one the server refuses shows the object's error text.
    dialogos->responderTexto(QStringLiteral("nueva"));
    dialogos->responder(vbOK);
    f->cmdCreateDir->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"El Directorio nueva fue creado correctamente");
    EXPECT_TRUE(QDir(servidor.archivo(QStringLiteral("/nueva"))).exists());
    // The same name again: the folder now exists, so the server refuses it.
    dialogos->responderTexto(QStringLiteral("nueva"));
    dialogos->responder(vbOK);
    f->cmdCreateDir->click();
    // Without this check, two empty texts would satisfy the comparison that follows.
    EXPECT_FALSE(f->ftp().GetLastErrorMessage().isEmpty());
    EXPECT_EQ(dialogos->ultimo().texto, f->ftp().GetLastErrorMessage());

    // A folder removed after the question.
    elegir(*f, QStringLiteral("nueva"));
    dialogos->responder(vbYes);
    dialogos->responder(vbOK);
    // The same button removes files and folders; the row's kind decides the server command and the
    // wording of the notice.
    f->cmdDelete->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"El directorio nueva fue eliminado correctamente");
    EXPECT_FALSE(QDir(servidor.archivo(QStringLiteral("/nueva"))).exists());
}

// The skin is looked up under a section made of the user, the database name and "Styles", the
// first two in capitals. User "ana" with "Empresa1" gives ANA_EMPRESA1Styles.
class NotificacionRecepcion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ini::fijarCarpetaPrograma(dir.path());
        m_entorno.fijar("USER", "ana");
        gDB_Dll().gDBName = QStringLiteral("Empresa1");
    }
    // The program folder is shared by the whole process and must not go on pointing at a temporary
    // folder that is about to be deleted.
    void TearDown() override { Ini::fijarCarpetaPrograma({}); }
    QTemporaryDir dir;

private:
    prueba::EntornoFijado m_entorno;
};

TEST_F(NotificacionRecepcion, SkinDelUsuarioYLaBase)
{
    FrmNotificacionRecepcioon &n = VentanasFtp::frmNotificacionRecepcioon();
    EXPECT_EQ(n.windowTitle(), u"Recepcionando...");
    EXPECT_FALSE(n.isVisible());
    // No ini file has been written yet, so this is the default skin, the one case here with a
    // settings file beside it.
    EXPECT_EQ(n.skinArchivo, u"Styles/iTunes");
    EXPECT_EQ(n.skinAjustes, u"Normalitunes.ini");

    const QString ini = dir.filePath(QStringLiteral("hb316lk.ini"));
    ASSERT_TRUE(Ini::escribir(ini, QStringLiteral("ANA_EMPRESA1Styles"), QStringLiteral("Styles"),
                              QStringLiteral("7")));
    // A second database of the same user with another number, so that reading the wrong section
    // would show up as the wrong skin.
    ASSERT_TRUE(Ini::escribir(ini, QStringLiteral("ANA_EMPRESA2Styles"), QStringLiteral("Styles"),
                              QStringLiteral("1")));
    FrmNotificacionRecepcioon otra;
    otra.Form_Load();
    // Style 7 is found for Empresa1, and it has no settings file.
    EXPECT_EQ(otra.skinArchivo, u"Styles/Office2007.cjstyles");
    EXPECT_EQ(otra.skinAjustes, QString());
    gDB_Dll().gDBName = QStringLiteral("Empresa2");
    // Loading the same window again reads the database name afresh: Empresa2 has style 1, which
    // gives Vista.
    otra.Form_Load();
    EXPECT_EQ(otra.skinArchivo, u"Styles/Vista.cjstyles");
}

// A command the server refuses writes the server's reply into FrmMsg's Label1, which stays hidden;
// with OcultarMsg it is left as it was, and so it is by a failure that is not the server's reply.
TEST_F(VentanaFtp, RechazoDelServidorEnLaVentanaDeMensajes)
{
    cFTP ftp;
    ftp.SetModePassive();
    ASSERT_TRUE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                   ServidorFtpPrueba::Clave, Valor(servidor.puerto())));
    EXPECT_FALSE(ftp.DeleteFTPFile(QStringLiteral("no_esta.txt")));
    QLabel *etiqueta = VentanasFtp::frmMsg().Label1;
    EXPECT_TRUE(etiqueta->text().startsWith(u"550")) << etiqueta->text().toStdString();
    EXPECT_EQ(etiqueta->text(), ftp.GetLastErrorMessage());
    EXPECT_FALSE(VentanasFtp::frmMsg().isVisible());

    const QString antes = etiqueta->text();
    ftp.OcultarMsg = true;
    // SetUp already made "sub", so the server refuses to create it.
    EXPECT_FALSE(ftp.CreateFTPDirectory(QStringLiteral("sub"))); // there already
    // The new error must differ from the old one; otherwise an unchanged label would not prove
    // that nothing was written to it.
    EXPECT_NE(ftp.GetLastErrorMessage(), antes);
    EXPECT_EQ(etiqueta->text(), antes);

    ftp.OcultarMsg = false;
    cFTP otro;
    // Port 0 fails before any server can answer, so there is an error text but no server reply,
    // and the label stays as it was.
    EXPECT_FALSE(otro.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                     ServidorFtpPrueba::Clave, Valor(0)));
    EXPECT_FALSE(otro.GetLastErrorMessage().isEmpty());
    EXPECT_EQ(etiqueta->text(), antes);
}

// With OcultarMsg a transfer moves the reception window's bar and label instead of FrmMsg's.
TEST_F(VentanaFtp, TransferenciaEnLaVentanaDeRecepcion)
{
    cFTP ftp;
    // Set before the transfer, which chooses by it the window that shows the progress.
    ftp.OcultarMsg = true;
    ftp.SetModePassive();
    ftp.SetTransferBinary();
    ASSERT_TRUE(ftp.OpenConnection(QStringLiteral("127.0.0.1"), ServidorFtpPrueba::Usuario,
                                   ServidorFtpPrueba::Clave, Valor(servidor.puerto())));
    ASSERT_TRUE(ftp.FTPDownloadFile(carpeta.filePath(QStringLiteral("r.txt")), QStringLiteral("a.txt")));
    FrmNotificacionRecepcioon &n = VentanasFtp::frmNotificacionRecepcioon();
    // Both ends of the bar are in bytes: 5 of 5 once the file is complete.
    EXPECT_EQ(n.pb->maximum(), 5);
    EXPECT_EQ(n.pb->value(), 5);
    EXPECT_EQ(n.LblProgreso->text(), cFTP::MuestraMB(5, 5));
    EXPECT_FALSE(n.isVisible());
    // Asked through hayFrmMsg because frmMsg() returns a reference and so cannot say that there is
    // no such window.
    EXPECT_FALSE(VentanasFtp::hayFrmMsg());
}

} // namespace
