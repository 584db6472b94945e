// The FTP window as the program's first window («ftp»), with the program's hooks, against the loopback
// FTP server: connect from the boxes, enter a folder by double-click, upload a file into it with the
// button, download it again by double-click on its row, and close the window, which closes the link.
#include "app/arranque_programa.h"
#include "messaging/ftp/frmmainftp.h"
#include "messaging/ftp/ventanas_ftp.h"
#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"
#include "support/servidor_ftp_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

namespace {

void dobleClic(QTreeWidget *lv, const QString &nombre)
{
    const QList<QTreeWidgetItem *> l = lv->findItems(nombre, Qt::MatchExactly);
    ASSERT_FALSE(l.isEmpty()) << nombre.toStdString();
    const QRect r = lv->visualItemRect(l.first());
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, r.center());
}

TEST(RecorridoFtp, PrimeraVentanaSubeYBajaUnArchivo)
{
    QTemporaryDir ajustes, carpeta;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    ASSERT_TRUE(Inicio::instalarGanchos());
    // The loopback server's TLS data connections do not complete with libcurl: plain FTP, allowed.
    modFTP::fijarFtpSinTls(true);
    ServidorFtpPrueba servidor(true);
    QDir(servidor.raiz()).mkpath(QStringLiteral("pdv1"));
    DialogosDePrueba dialogos;

    const Inicio::Eleccion e = Inicio::elegirVentana(QStringLiteral("ftp"));
    ASSERT_TRUE(e.ventana.has_value()) << e.error.toStdString();
    std::unique_ptr<QWidget> ventana = Inicio::abrirVentana(*e.ventana, QString());
    auto *f = dynamic_cast<frmMainFTP *>(ventana.get());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), u"No Conectado.");
    f->puerto = servidor.puerto();

    QTest::keyClicks(f->txtServer, QStringLiteral("127.0.0.1"));
    QTest::keyClicks(f->txtUser, ServidorFtpPrueba::Usuario);
    QTest::keyClicks(f->txtPassword, ServidorFtpPrueba::Clave);
    QTest::mouseClick(f->cmdConnect, Qt::LeftButton);
    ASSERT_TRUE(f->windowTitle().startsWith(u"Conectado a 127.0.0.1 como pdv"))
        << f->windowTitle().toStdString();

    dobleClic(f->lv, QStringLiteral("pdv1"));
    EXPECT_EQ(f->TxtDir->text(), u"/pdv1");

    const QString local = carpeta.filePath(QStringLiteral("ventas.dat"));
    QByteArray datos(70000, '\0');
    for (int i = 0; i < datos.size(); ++i)
        datos[i] = char(i % 253);
    {
        QFile a(local);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(datos);
    }
    dialogos->responderArchivo(local);
    dialogos->responder(vbOK);
    QTest::mouseClick(f->cmdUpload, Qt::LeftButton);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Subida de archivos completa en "));
    QFile remoto(servidor.archivo(QStringLiteral("/pdv1/ventas.dat")));
    ASSERT_TRUE(remoto.open(QIODevice::ReadOnly));
    EXPECT_EQ(remoto.readAll(), datos);
    EXPECT_EQ(VentanasFtp::frmMsg().pb->maximum(), 70000);

    // A double-click on the file's row downloads it (the save dialog first).
    const QString bajado = carpeta.filePath(QStringLiteral("copia.dat"));
    dialogos->responderArchivo(bajado);
    dialogos->responder(vbOK);
    dobleClic(f->lv, QStringLiteral("ventas.dat"));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Bajada completada en "));
    QFile copia(bajado);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), datos);

    f->close();
    EXPECT_FALSE(f->ftp().conectado());
}

} // namespace
