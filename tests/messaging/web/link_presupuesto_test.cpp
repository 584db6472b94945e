// The quote link: the account hidden among digits, the link's query encoded, the message's anchor
// replaced on every refresh, and the send form's refresh when the recipient box is left.
#include "messaging/web/link_presupuesto.h"

#include "messaging/mail/contactos.h"
#include "messaging/mail/frmenviar.h"
#include "messaging/mensajeria_prueba.h"
#include "messaging/web/obtener_link.h"

#include <gtest/gtest.h>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The account back from its hidden form: the character's place in each group of three.
QString descubierta(const QString &oculta)
{
    QString cuenta;
    // Group g holds its character at offset g % 3, so the places run 0, 4, 8, 9, 13 and the offset
    // starts over every three groups.
    for (qsizetype g = 0; g * 3 < oculta.size(); ++g)
        cuenta += oculta.at(g * 3 + g % 3);
    return cuenta;
}

TEST(IntercalaDigitos, CadaCaracterEnSuLugarEntreDigitos)
{
    int n = 0;
    // The source is replaced by a counter that goes from 1 to 9 and back to 1. The groups read
    // A12, 3B4, 56C, D78, 9E1: two digits for each character, ten in all, so the last one is 1
    // again.
    EXPECT_EQ(Mensajeria::IntercalaDigitos(u"ABCDE"_s, [&] { return n = n % 9 + 1; }), u"A123B456CD789E1"_s);
    // The uniform source: the account at 1, 5, 9, 10 and 14, digits 1 to 9 elsewhere.
    for (int vuelta = 0; vuelta < 50; ++vuelta) {
        // The digits are random here, so the test checks length, places and range over 50 rounds
        // instead of a fixed text. Five characters give 15.
        const QString oculta = Mensajeria::IntercalaDigitos(u"C0'1Z"_s);
        ASSERT_EQ(oculta.size(), 15);
        EXPECT_EQ(descubierta(oculta), u"C0'1Z"_s);
        for (int i : {1, 2, 3, 5, 6, 7, 10, 11, 12})
            EXPECT_TRUE(oculta.at(i) >= u'1' && oculta.at(i) <= u'9') << oculta.toStdString();
    }
    EXPECT_EQ(Mensajeria::IntercalaDigitos(QString()), QString());
}

TEST(MensajeConLink, UnaAnclaPorRefrescoYUnaLineaMas)
{
    const QString ancla =
        u"\r\n<a href='L1'> 'LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI' </a>."_s;
    EXPECT_EQ(Mensajeria::AnclaLink(u"L1"_s), ancla);
    const QString nueva = Mensajeria::AnclaLink(u"L2"_s);
    struct Caso {
        QString mensaje, esperado;
    };
    // In the first two cases the old anchor goes but the line break before it stays, one more is
    // added, and the new anchor brings its own: three breaks after Hola. The second case also
    // shows that the old anchor is found in capitals. Without an old anchor the new one is simply
    // appended, with no extra line.
    const Caso casos[] = {
        {u"Hola"_s + ancla, u"Hola\r\n\r\n\r\n"_s + nueva.mid(2)},
        {u"Hola\r\n"_s + ancla.mid(2).toUpper(), u"Hola\r\n\r\n"_s + nueva},
        // A closing text before any opening: nothing is trimmed.
        {u"x' </a>. y <a href='z"_s, u"x' </a>. y <a href='z"_s + nueva},
        {QString(), nueva},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Mensajeria::MensajeConLink(c.mensaje, u"L2"_s), c.esperado) << c.mensaje.toStdString();
}

class LinkPresupuesto : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        // After the base SetUp, so that the address set here is the one in force during the test.
        Mensajeria::fijarServicioPresupuestos(u"https://presupuestos.ejemplo.com"_s);
    }
    static QUrlQuery consulta(const QString &link)
    {
        const QUrl url(link);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_EQ(url.host(), u"presupuestos.ejemplo.com"_s);
        EXPECT_EQ(url.path(), u"/ac/budget_file"_s);
        return QUrlQuery(url);
    }
};

TEST_F(LinkPresupuesto, LaCuentaNoRompeLaConsultaYSinBaseEs106)
{
    // Unencoded, the & would split the account into a further query item and the # would start the
    // fragment; the count of three items below would then fail. The spaces around 7 are trimmed.
    QUrlQuery q = consulta(Mensajeria::LinkPresupuestoWeb(u"A&B #1"_s, u" 7 "_s));
    EXPECT_EQ(descubierta(q.queryItemValue(u"id"_s, QUrl::FullyDecoded)), u"A&B #1"_s);
    EXPECT_EQ(q.queryItemValue(u"ib"_s), u"106"_s);
    EXPECT_EQ(q.queryItemValue(u"idc"_s), u"7"_s);
    EXPECT_EQ(q.queryItems().size(), 3);

    // The setting replaces the default 106, also trimmed.
    ajuste(u"DATABASE_ID_WEB"_s, u" 215 "_s);
    EXPECT_TRUE(Mensajeria::LinkPresupuestoWeb(u"C1"_s, u"0"_s).endsWith(u"&ib=215&idc=0"_s));
}

TEST_F(LinkPresupuesto, ElFormularioRefrescaElLinkDelPresupuesto)
{
    ajuste(u"GeneralinkPrespuesto"_s, u"si"_s);
    ajuste(u"DATABASE_ID_WEB"_s, u"215"_s);
    sql(u"INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, EMail) VALUES ('Ana', 'ana@cliente.com')"_s);
    // The real id is needed for the expected link. It must not be 0, the value an unknown contact
    // gets, or the two recipients below could not be told apart.
    const QString id = QString::number(Mensajeria::ObtenerIdContacto(QString(), u"ana@cliente.com"_s));
    ASSERT_NE(id, u"0"_s);
    FrmEnviar &f = gFrmEnviar();
    // Lower case on purpose: the type is still taken as a quote.
    f.TC = u"pr"_s;
    f.Cuenta = u"C0001"_s;
    f.FijarCampo(u"Mensaje"_s, u"Hola"_s);
    f.FijarCampo(u"Para"_s, u"ana@cliente.com"_s);
    // Leaving the box is what builds the link; nothing here calls ObtenerLink directly yet.
    f.txtfields_LostFocus(1);
    QString m = f.Campo(u"Mensaje"_s);
    ASSERT_TRUE(m.startsWith(u"Hola\r\n<a href='https://presupuestos.ejemplo.com/ac/budget_file?id="_s))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(u"&ib=215&idc="_s + id +
                           u"'> 'LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI' </a>."_s))
        << m.toStdString();

    // Another recipient: one anchor still, for an unknown contact 0.
    f.FijarCampo(u"Para"_s, u"otro@cliente.com"_s);
    Mensajeria::ObtenerLink(f);
    m = f.Campo(u"Mensaje"_s);
    EXPECT_EQ(m.count(u"<a href='"_s), 1);
    EXPECT_TRUE(m.contains(u"&idc=0'>"_s)) << m.toStdString();

    // Another type leaves the message as it is.
    f.TC = u"FC"_s;
    // The message already carries an anchor, so the check covers both halves of the refresh: the
    // old one is not trimmed and no new one is added.
    f.FijarCampo(u"Mensaje"_s, u"Hola\r\n<a href='x'> 'y' </a>."_s);
    Mensajeria::ObtenerLink(f);
    EXPECT_EQ(f.Campo(u"Mensaje"_s), u"Hola\r\n<a href='x'> 'y' </a>."_s);
    // The form is shared through gFrmEnviar(), so it is unloaded to keep these fields from
    // reaching another test.
    DescargaFrmEnviar();
}

} // namespace
