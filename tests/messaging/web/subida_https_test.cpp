// The upload of an attachment to the upload server over HTTPS, against a loopback server on the
// engine of this run: the request as it travels (headers, the multipart rows around the file's exact
// bytes, the destination), the link, the remote names, the refusals of the server and of the peers
// that fail, a certificate no authority vouches for, and the names that would leave their folder.
#include "messaging/web/adjunto_web.h"
#include "messaging/web/subida_https.h"

#include "messaging/mensajeria_prueba.h"
#include "messaging/servidor_subida_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

using namespace Qt::StringLiterals;

namespace {

class SubidaWeb : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        DB_Dll &e = gDB_DllEstadisticas();
        configurar(e);
        e.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(e.gOpenFlag);
        ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(u"0012"_s));
        // Fixes the server's date at 2025-03-05 09:04:07, from which the tests expect the folder
        // 202503 and the name suffix 202535947.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2025, 3, 5), QTime(9, 4, 7)));
        ASSERT_TRUE(envios.isValid());
        // An empty file is enough: the upload only asks for its presence, and refuses to start
        // without it.
        QFile zidod(QDir(programa.path()).filePath(u"zidod.exe"_s));
        ASSERT_TRUE(zidod.open(QIODevice::WriteOnly));
        zidod.close();
        apuntar(srv.host());
        // Every byte value twice, 512 bytes in all, so that zeros, line breaks and bytes above 127
        // would show any conversion of the content on its way.
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        bytes += bytes;
        archivo = QDir(envios.path()).filePath(u"Factura 'A'.pdf"_s);
        escribe(archivo, bytes);
    }
    void TearDown() override
    {
        // It was built on *base, so it goes before the base fixture is torn down.
        servidor.reset();
        ConMensajeria::TearDown();
    }
    void apuntar(const QString &host, int segundos = 5)
    {
        // The client is told to trust the test authority, which signs the normal server's
        // certificate but not the one of a server built with ajeno set to true.
        Mensajeria::fijarServidorSubida(
            {host, u"/subir.php"_s, QString(), prueba::AutoridadBaseMaestra::get().ca, segundos});
    }
    static void escribe(const QString &ruta, const QByteArray &contenido)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // One upload as the form makes it: the remote base name and extension given.
    QString subir(QString local, QString nombre, QString ext = u"PDF"_s, bool mantener = false,
                  bool silencioso = false)
    {
        // The parameters are copies, so changes the upload makes to the name or extension stay
        // here. The outcome is read from link, a member that keeps its earlier text when the
        // upload is refused before it starts.
        Mensajeria::uploadAdjuntoWeb(local, nombre, ext, mantener, link, silencioso);
        return link;
    }

    prueba::ServidorSubida srv;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    QTemporaryDir envios;
    QByteArray bytes;
    QString archivo;
    QString link = u"link anterior"_s;
};

TEST_F(SubidaWeb, UnPostConElArchivoExactoYSuEnlace)
{
    subir(archivo, u"FC0001000001234A"_s);
    // The suffix is 2025, 3, 5, 9, 4 and 7 joined without padding, while the folder pads the
    // month: 202503.
    const QString remoto = u"FC0001000001234A_202535947.PDF"_s;
    EXPECT_EQ(link, srv.base() + u"/Clientes/0012/202503/"_s + remoto);
    const auto pedidos = srv.pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    const prueba::PedidoSubida &p = pedidos[0];
    EXPECT_EQ(p.rutaDestino, "/Clientes/0012/202503/" + remoto.toLatin1());
    // The slashes of the destination travel as %2F, and the server decodes them back into the path
    // checked above.
    EXPECT_EQ(p.target, "/subir.php?ruta_destino=%2FClientes%2F0012%2F202503%2F" + remoto.toLatin1());
    EXPECT_EQ(p.cache, "no-cache");
    ASSERT_TRUE(p.tipo.startsWith("multipart/form-data; boundary=")) << p.tipo.toStdString();
    const QByteArray limite = p.tipo.mid(qsizetype(strlen("multipart/form-data; boundary=")));
    EXPECT_TRUE(limite.startsWith(QByteArray(27, '-')));
    ASSERT_EQ(p.partes.size(), 1);
    EXPECT_EQ(p.partes[0].nombre, "archivo");
    // The part carries the local file's name, quotes included; the remote name travels only in the
    // destination.
    EXPECT_EQ(p.partes[0].archivo, "Factura 'A'.pdf");
    EXPECT_EQ(p.partes[0].tipo, "application/octet-stream");
    // Equal to the byte, so neither the multipart rows nor a text conversion got into the content.
    EXPECT_EQ(p.partes[0].contenido, bytes);
    // The copy under the remote name is gone; the commands file names the remote file.
    EXPECT_FALSE(QFileInfo::exists(QDir(trabajo.path()).filePath(remoto)));
    QFile comandos(QDir(trabajo.path()).filePath(u"ComandosI.txt"_s));
    ASSERT_TRUE(comandos.open(QIODevice::ReadOnly));
    // One line with the bare remote name, without its folder, ended by CR LF.
    EXPECT_EQ(comandos.readAll(), remoto.toLatin1() + "\r\n");
    EXPECT_TRUE(QFileInfo::exists(archivo)) << "the caller's file stays";
}

TEST_F(SubidaWeb, ElServidorQueNoGuardaEsUnFallo)
{
    DialogosDePrueba dialogos;
    srv.estado = 500;
    srv.texto = "fallo";
    // The answer is queued before the call, because the dialog opens inside it.
    dialogos->responder(vbOK);
    // With mantener true the remote name is 0001.PDF, without the time suffix, so the error text
    // in link can be written out in full.
    subir(archivo, u"0001"_s, u"PDF"_s, true);
    EXPECT_EQ(dialogos->ultimo().texto, u"Error en la subida: 500 - fallo"_s);
    EXPECT_EQ(dialogos->ultimo().titulo, u"Error"_s);
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(link, u"** Error al subir el archivo 0001.PDF"_s);
    // Another 2xx status is a failure too: the upload counts as done with 200, not with 201.
    srv.estado = 201;
    dialogos->responder(vbOK);
    EXPECT_FALSE(Mensajeria::SubirArchivoHTTPS(srv.base() + u"/subir.php"_s, archivo, u"/x"_s));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Error en la subida: 201"_s));

    // A missing file: no request.
    dialogos->responder(vbOK);
    const QString falta = QDir(envios.path()).filePath(u"no_esta.pdf"_s);
    EXPECT_FALSE(Mensajeria::SubirArchivoHTTPS(srv.base() + u"/subir.php"_s, falta, u"/x"_s));
    EXPECT_EQ(dialogos->ultimo().texto, u"Error: El archivo especificado no existe: "_s + falta);
    // The 500 and the 201 make two: a refused upload is not sent again, and the missing file added
    // none.
    EXPECT_EQ(srv.pedidos().size(), 2);
}

TEST_F(SubidaWeb, NombresRemotos)
{
    struct Caso {
        QString local, base, ext;
        bool mantener;
        QString remoto, baseDespues, extDespues;
    };
    // The file is never created, since the names are worked out from the strings alone.
    const QString pdf = QDir(envios.path()).filePath(u"x.pdf"_s);
    // In order: mantener joins base and extension as given; an .html file keeps its local name and
    // passes its extension back; .html in a folder's name has the same effect, so x.pdf keeps its
    // name too; an empty base becomes DOCUMENTO_TMP, the extension loses its leading dot and the
    // time suffix is added.
    for (const Caso &c : {Caso{pdf, u"0001"_s, u"PDF"_s, true, u"0001.PDF"_s, u"0001"_s, u"PDF"_s},
                          Caso{u"/tmp/envio/index.html"_s, u"20250305"_s, u"PDF"_s, false, u"index.html"_s,
                               u"20250305"_s, u"html"_s},
                          Caso{u"/tmp/a.html/x.pdf"_s, u"B"_s, u"PDF"_s, false, u"x.pdf"_s, u"B"_s, u"pdf"_s},
                          Caso{pdf, QString(), u".pdf"_s, false, u"DOCUMENTO_TMP_202535947.pdf"_s,
                               u"DOCUMENTO_TMP"_s, u"pdf"_s}}) {
        // Fresh copies for each case, because the call rewrites both arguments.
        QString nombre = c.base, ext = c.ext;
        EXPECT_EQ(Mensajeria::NombreRemoto(c.local, nombre, ext, c.mantener), c.remoto)
            << c.local.toStdString();
        EXPECT_EQ(nombre, c.baseDespues);
        EXPECT_EQ(ext, c.extDespues);
    }
}

TEST_F(SubidaWeb, SinCodigoDeClienteOSinElClienteFtpNoSeSubeNada)
{
    DialogosDePrueba dialogos;
    // A code of blanks only counts as no code.
    ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(u"  "_s));
    dialogos->responder(vbOK);
    subir(archivo, u"A"_s);
    EXPECT_EQ(dialogos->ultimo().texto,
              u"Debe configurar el codigo de cliente!\r\nComuniquese con Tozi Jix Plus."_s);
    subir(archivo, u"A"_s, u"PDF"_s, false, true); // silent: nothing shown
    // Still the one dialog of the first call, so the silent one was refused without a message.
    EXPECT_EQ(dialogos->vistos().size(), 1);
    // A refusal before the upload leaves link alone, unlike a failed upload, which writes an error
    // text into it.
    EXPECT_EQ(link, u"link anterior"_s);

    // A valid code again, so that the check for the FTP client is the one that refuses.
    ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(u"0012"_s));
    QFile::remove(QDir(programa.path()).filePath(u"zidod.exe"_s));
    dialogos->responder(vbOK);
    subir(archivo, u"A"_s);
    EXPECT_EQ(dialogos->ultimo().texto,
              u"No se encuentra el cliente FTP ZiDOD, comuniquelo a su proveedor de sistemas."_s);
    EXPECT_EQ(link, u"link anterior"_s);
    EXPECT_TRUE(srv.pedidos().isEmpty());
    // The refusal comes before the working copy is left under the remote name.
    EXPECT_FALSE(QFileInfo::exists(QDir(trabajo.path()).filePath(u"A_202535947.PDF"_s)));
}

TEST_F(SubidaWeb, NombresQueSalenDeSuCarpetaSeRechazan)
{
    DialogosDePrueba dialogos;
    // A parent step, a slash and a backslash: the backslash is refused as a separator on this
    // platform as well.
    for (const QString &codigo : {u"../0012"_s, u"00/12"_s, u"00\\12"_s}) {
        ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(codigo));
        dialogos->responder(vbOK);
        subir(archivo, u"A"_s);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(u"nombra otra carpeta"_s)) << codigo.toStdString();
    }
    // With the code valid again, only the remote name can cause the refusal; mantener passes it on
    // unchanged.
    ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(u"0012"_s));
    dialogos->responder(vbOK);
    subir(archivo, u"..\\..\\x"_s, u"PDF"_s, true);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(u"nombra otra carpeta"_s));
    EXPECT_TRUE(srv.pedidos().isEmpty());
    EXPECT_EQ(link, u"link anterior"_s);
}

TEST_F(SubidaWeb, PeersQueFallanYUnCertificadoAjeno)
{
    // Listening and closing at once yields a port that was free a moment ago, so a connection to
    // it is refused.
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const QString puertoCerrado = u"127.0.0.1:%1"_s.arg(cerrado.serverPort());
    cerrado.close();
    prueba::PeerBasura basura;
    prueba::ServidorSubida corta, ajeno(true);
    corta.cortar = true;
    prueba::ServidorSubida callado;
    // The server stays silent for up to 10 seconds while the client's limit is 1, so the client
    // gives up first. The server's destructor then ends the wait.
    callado.callar = true;
    struct Caso {
        const char *nombre;
        QString host;
        int segundos;
    };
    for (const Caso &c :
         {Caso{"rechaza", puertoCerrado, 5}, Caso{"basura", basura.host(), 5}, Caso{"corta", corta.host(), 5},
          Caso{"callado", callado.host(), 1}, Caso{"certificado ajeno", ajeno.host(), 5}}) {
        SCOPED_TRACE(c.nombre);
        apuntar(c.host, c.segundos);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // Reset for each case, as the one before left its error text here and would make the check
        // pass by itself.
        link = u"link anterior"_s;
        subir(archivo, u"0001"_s, u"PDF"_s, true);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Se produjo un error: "_s))
            << dialogos->ultimo().texto.toStdString();
        EXPECT_EQ(link, u"** Error al subir el archivo 0001.PDF"_s);
    }
    // The client gives up during the TLS handshake, before any HTTP request is sent, so the
    // handler never runs.
    EXPECT_TRUE(ajeno.pedidos().isEmpty()) << "nothing of the file reaches a peer that does not verify";
}

TEST(SubidaCuerpo, CodificacionLimiteYNombreDelArchivo)
{
    // Form encoding: a space becomes + and a slash %2F, while the dot and the underscore stay.
    EXPECT_EQ(Mensajeria::URLEncode(u"/Clientes/ 7/202503/DOC_1.pdf"_s),
              u"%2FClientes%2F+7%2F202503%2FDOC_1.pdf"_s);
    // Letters outside ASCII are encoded as their UTF-8 bytes, so ñ gives %C3%B1; the ! stays and
    // the ~ does not.
    EXPECT_EQ(Mensajeria::URLEncode(u"ñandú-A.b!~"_s), u"%C3%B1and%C3%BA-A.b!%7E"_s);
    // The boundary is derived from the clock, so the clock has to be fixed before it can be
    // predicted.
    Reloj::usarFalso(QDateTime(QDate(2025, 3, 5), QTime(14, 25, 7)));
    const Mensajeria::CuerpoSubida x = Mensajeria::ArmaCuerpoSubida(u"x.txt"_s, "abc");
    const QByteArray limite = x.limite;
    // Milliseconds since midnight in capital hex: 14:25:07 is 51907 seconds, 51907000 ms, hence
    // 31809B8 after the 27 dashes.
    EXPECT_EQ(limite, QByteArray(27, '-') +
                          QByteArray::number(qlonglong((14 * 3600 + 25 * 60 + 7) * 1000), 16).toUpper());
    EXPECT_EQ(x.cuerpo, "--" + limite +
                            "\r\nContent-Disposition: form-data; name=\"archivo\"; filename=\"x.txt\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\nabc\r\n--" +
                            limite + "--\r\n");
    // The boundary among the file's bytes: a fresh one.
    const QByteArray contenido = "antes " + limite + " despues";
    // The clock has not moved, so the time alone would give the same boundary again; the content
    // has to be searched for it.
    const Mensajeria::CuerpoSubida c = Mensajeria::ArmaCuerpoSubida(u"x.txt"_s, contenido);
    EXPECT_NE(c.limite, limite);
    EXPECT_FALSE(contenido.contains(c.limite));
    EXPECT_TRUE(c.cuerpo.endsWith("\r\n--" + c.limite + "--\r\n"));
    // Quotes and line breaks of the name cannot end the parameter or add a header.
    const QByteArray cuerpo = Mensajeria::ArmaCuerpoSubida(u"a\"b\r\nX-Otra: 1.txt"_s, "abc").cuerpo;
    EXPECT_TRUE(cuerpo.contains("filename=\"a%22b%0D%0AX-Otra: 1.txt\"\r\n")) << cuerpo.toStdString();
    // The fake clock would stay in force for later tests. The checks above are EXPECTs, so a
    // failed one still reaches this line.
    Reloj::usarReal();
}

} // namespace
