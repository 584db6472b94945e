// The WhatsApp frame of the send form offscreen on the engine of this run: the send opens the
// service's page, which a loopback HTTPS page stands in for, reached by a recording opener that
// fetches the address; the page's own query parser must give back the phone and the whole message.
// Also the missing inputs, the copy, the method pictures, the exit and the attachment's opening.
#include "messaging/mail/frmenviar.h"
#include "messaging/web/pagina_whatsapp.h"

#include "articles/servidor_base_maestra_prueba.h"
#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "messaging/pagina_whatsapp_prueba.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using prueba::filasDe;

// Two of the process-wide settings made here, the shell opener and the WhatsApp host, are put back
// in TearDown. The form is a single shared instance reached through gFrmEnviar(), so it is
// unloaded there too and no test starts with fields filled by another.
class EnvioWhatsapp : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        // The list of opened addresses outlives a test, and the tests count its entries from zero.
        prueba::abiertos().clear();
        ToziJix2::fijarAbridorShell(&prueba::abridorQueBusca);
        Mensajeria::fijarHostWhatsapp(pagina.host());
        // Built here and not as a plain member because it works on *base, after
        // ConMensajeria::SetUp has run.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2025, 3, 5), QTime(9, 30, 0)));
    }
    void TearDown() override
    {
        DescargaFrmEnviar();
        servidor.reset();
        Mensajeria::fijarHostWhatsapp(QString());
        ToziJix2::fijarAbridorShell(nullptr);
        ConMensajeria::TearDown();
    }
    // Two calls in one test fill the same form as long as it stays loaded, so the later values
    // replace the earlier ones. The reference is good only until the form is unloaded.
    FrmEnviar &enWhatsapp(const QString &telefono, const QString &mensaje)
    {
        FrmEnviar &f = gFrmEnviar();
        f.Ctl().optMetodoEnvio[1]->setChecked(true);
        f.Ctl().frameWhatsapp->show();
        f.Ctl().txtParaWhatsapp->setText(telefono);
        f.Ctl().txtMensajeWhatsapp->setPlainText(mensaje);
        return f;
    }
    // Ordering by id puts the oldest row at index 0, so the tests can address rows in the order
    // they were sent.
    QList<QHash<QString, Valor>> registro()
    {
        return filasDe(db->gCnn(), u"SELECT * FROM V_MA_EMAILMOV ORDER BY id"_s);
    }
    // Asks for exactly one value per key, since a second one would mean that part of the phone or
    // message had become a parameter of its own. It uses EXPECT because ASSERT needs a void
    // function, and after a failure a missing key reads as an empty string.
    std::string clave(const prueba::PaginaEnvio::Pedido &p, const char *k)
    {
        EXPECT_EQ(p.claves.count(k), 1u) << k;
        auto it = p.claves.find(k);
        return it == p.claves.end() ? std::string() : it->second;
    }

    // As a member it exists before SetUp asks for its host and lasts until after TearDown has
    // cleared that host.
    prueba::PaginaEnvio pagina;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

TEST_F(EnvioWhatsapp, LaPaginaRecibeElTelefonoYElMensajeEnteros)
{
    // The phone loses its spaces and hyphen but keeps its plus sign, and the line break arrives as
    // a single \n. The plus has to travel escaped, because a query parser may read a bare one as a
    // space.
    FrmEnviar &f = enWhatsapp(u"+549 341 555-1234"_s, u"Pedido 12 & 13\r\n#A 100%"_s);
    f.Ctl().cmdEnviarWhatsapp->click();
    const auto pedidos = pagina.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].ruta, "/send");
    // An unescaped & in "12 & 13" would add a third key, and an unescaped # would cut the message
    // short.
    EXPECT_EQ(pedidos[0].claves.size(), 2u);
    EXPECT_EQ(clave(pedidos[0], "phone"), "+5493415551234");
    EXPECT_EQ(clave(pedidos[0], "text"), "Pedido 12 & 13\n#A 100%");
    ASSERT_TRUE(HayFrmEnviar());
    // A send marks the form as left through pSalir but does not unload it, so f can still be read
    // here.
    EXPECT_TRUE(f.pSalir);
    const auto filas = registro();
    ASSERT_EQ(filas.size(), 1);
    // The log keeps the phone as it was sent, not as it was typed, and the word Whatsapp takes the
    // place of the mail account.
    EXPECT_EQ(filas[0].value(u"PARA"_s).textoNoNulo(), u"+5493415551234"_s);
    EXPECT_EQ(filas[0].value(u"CUENTAEMAIL"_s).textoNoNulo(), u"Whatsapp"_s);
}

TEST_F(EnvioWhatsapp, UnTelefonoRaroYUnMensajeLargoLleganSinAlterarse)
{
    // The piece is 16 characters long. 63 copies make the short text 1008 long, and 625 copies
    // make the long one exactly 10000, so the truncate below changes nothing unless the piece is
    // edited.
    const QString trozo = u"á&b=c#d%e+f ñ?\r\n"_s;
    QString corto, largo;
    while (corto.size() < 1000)
        corto += trozo;
    while (largo.size() < 10000)
        largo += trozo;
    largo.truncate(10000);
    // The text box hands back \n for each \r\n, so the expected text is converted likewise; the
    // long one shrinks from 10000 to 9375 characters. The parameter is a copy because replace
    // works in place.
    const auto enviado = [](QString m) { return m.replace(u"\r\n"_s, u"\n"_s); };

    // A phone with no leading plus gets +549 in front. The rest tries to inject a second text key
    // and a fragment, and must come back as plain characters of the phone.
    enWhatsapp(u"abc&text=x#"_s, corto).cmdEnviarWhatsapp_Click();
    const auto pedidos = pagina.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].claves.size(), 2u);
    EXPECT_EQ(clave(pedidos[0], "phone"), "+549abc&text=x#");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(clave(pedidos[0], "text") == enviado(corto).toStdString());

    // The page stand-in refuses addresses this long (a browser takes them): the address itself is read.
    enWhatsapp(u"341 555/12"_s, largo).cmdEnviarWhatsapp_Click();
    // Index 0 is the short send above, as the list was not cleared between the two.
    ASSERT_EQ(prueba::abiertos().size(), 2);
    // The query is taken still encoded so that an escaped & or = is not confused with a separator.
    // Each value is decoded only after the split.
    const QUrlQuery consulta(QUrl(prueba::abiertos()[1], QUrl::StrictMode).query(QUrl::FullyEncoded));
    EXPECT_EQ(consulta.queryItems().size(), 2);
    EXPECT_EQ(consulta.queryItemValue(u"phone"_s, QUrl::FullyDecoded), u"+54934155512"_s);
    EXPECT_TRUE(consulta.queryItemValue(u"text"_s, QUrl::FullyDecoded) == enviado(largo));
}

TEST_F(EnvioWhatsapp, SinTelefonoOSinMensajeNoSeAbreNada)
{
    struct Caso {
        QString telefono, mensaje, aviso;
    };
    // The first case lacks both inputs and shows that the phone is checked first. The second shows
    // that spaces and line breaks alone count as no message.
    const Caso casos[] = {
        {u"  "_s, QString(), u"Debe informar el número de contacto"_s},
        {u"3415551234"_s, u" \r\n "_s, u"Debe informar el mensaje a enviar"_s},
    };
    for (const Caso &c : casos) {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        enWhatsapp(c.telefono, c.mensaje).cmdEnviarWhatsapp_Click();
        EXPECT_EQ(dialogos->ultimo().texto, c.aviso);
        EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso"_s);
        EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
        // A refused send must not mark the form as left, unlike a completed one.
        EXPECT_FALSE(gFrmEnviar().pSalir);
    }
    EXPECT_TRUE(prueba::abiertos().isEmpty());
    EXPECT_TRUE(registro().isEmpty());
}

TEST_F(EnvioWhatsapp, CopiarPoneElMensajeYAvisaUnSegundo)
{
    RelojFalso reloj;
    FrmEnviar &f = enWhatsapp(u"1"_s, u"línea 1\nlínea 2"_s);
    bool visibleDurante = false;
    // The zero timer fires only if the click handler lets events run before it returns, which is
    // how the label is seen halfway through. isVisibleTo is used because the form itself is not
    // shown, and isVisible would then be false in any case.
    QTimer::singleShot(0, &f, [&] { visibleDurante = f.Ctl().lblAviso->isVisibleTo(&f); });
    const QDateTime antes = reloj.ahora();
    f.Ctl().CmdCopiar->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"línea 1\nlínea 2"_s);
    EXPECT_TRUE(visibleDurante);
    EXPECT_FALSE(f.Ctl().lblAviso->isVisibleTo(&f));
    // The wait is measured on the fake clock, so it must come to exactly 1000 ms.
    EXPECT_EQ(antes.msecsTo(reloj.ahora()), 1000);
}

TEST_F(EnvioWhatsapp, LasImagenesCambianElMetodoYSalirDescarga)
{
    FrmEnviar &f = gFrmEnviar();
    // Called for its effect: the first Ctl() loads the form and its controls.
    f.Ctl();
    f.Image2_Click();
    EXPECT_TRUE(f.Ctl().optMetodoEnvio[0]->isChecked());
    EXPECT_FALSE(f.Ctl().frameWhatsapp->isVisibleTo(&f));

    // The exit button and the bar's Cerrar key must leave the same state. Each pass asks for the
    // form again because the one before has unloaded it.
    for (bool porLaBarra : {false, true}) {
        FrmEnviar &g = gFrmEnviar();
        g.Ctl().optMetodoEnvio[1]->setChecked(true);
        g.Ctl().frameWhatsapp->show();
        // Set to true so that its return to false can be seen below.
        g.EnvioManual = true;
        if (porLaBarra)
            g.UtilJix1_Click(u"Cerrar"_s);
        else
            g.Ctl().cmdSalir->click();
        // The instance goes at the next event turn: its members still tell how it was left.
        EXPECT_FALSE(HayFrmEnviar()) << porLaBarra;
        EXPECT_TRUE(g.pSalir);
        EXPECT_TRUE(g.SalidaWhatsapp);
        EXPECT_FALSE(g.EnvioManual);
    }
}

TEST_F(EnvioWhatsapp, AbrirNoEntregaProgramasNiGuiones)
{
    QTemporaryDir archivos;
    const QString doc = QDir(archivos.path()).filePath(u"mi factura.pdf"_s);
    const QString guion = QDir(archivos.path()).filePath(u"limpiar.sh"_s);
    for (const QString &r : {doc, guion}) {
        QFile a(r);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(r == guion ? "#!/bin/sh\nrm -rf /\n" : "%PDF-1.4\n");
    }
    FrmEnviar &f = gFrmEnviar();
    f.Ctl().txtAttach->setText(doc);
    f.Ctl().CmdAbrir->click();
    // The name holds a space, yet the path must reach the opener whole, as one entry.
    EXPECT_EQ(prueba::abiertos(), QStringList{doc});

    prueba::abiertos().clear();
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // The path comes wrapped in quotes, and the notice must still name the bare file, with neither
    // quotes nor folder.
    f.AbrirAdjunto(u"\""_s + guion + u"\""_s, true);
    EXPECT_TRUE(prueba::abiertos().isEmpty());
    EXPECT_EQ(dialogos->ultimo().texto, u"ERROR AL ABRIR EL ARCHIVO limpiar.sh"_s);
}

} // namespace
