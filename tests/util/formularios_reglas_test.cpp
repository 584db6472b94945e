// The rules of the form layouts that need no window: the parameter file records, the statements of
// TA_CONFIG_FORM, the text boxes a layout never stores and where a restored form may stand.
#include "db/sentencia_texto.h"
#include "util/configform_reglas.h"
#include "util/parametrosform_reglas.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

TEST(RegistroPrm, FixedRecordsAndLookUp)
{
    // A record is 25 bytes of name, 254 of value and a line end of two: 25 + 254 + 2 = 281.
    const QByteArray r = RegistroPrm(QStringLiteral("txtNombre"), QStringLiteral("Peña"));
    ASSERT_EQ(r.size(), 281);
    EXPECT_EQ(r.left(25), QByteArray("txtNombre").leftJustified(25, ' '));
    // The literal is split because the a that follows would be taken as one more digit of the hex
    // escape. In Latin-1 the ñ is the single byte F1.
    EXPECT_EQ(r.mid(25, 254), QByteArray("Pe\xF1"
                                         "a")
                                  .leftJustified(254, ' '));
    EXPECT_EQ(r.right(2), QByteArray("\r\n"));
    // Names and values that are too long are cut, so that records stay at fixed distances in the
    // file.
    EXPECT_EQ(RegistroPrm(QString(30, u'k'), QString(300, u'v')).size(), 281);
    // A character outside Latin-1 takes one byte, an emoji too: the record keeps its width.
    const QString texto = u'a' + QString::fromUtf8("\xF0\x9F\x98\x80") + u'b';
    const QByteArray emoji = RegistroPrm(QStringLiteral("txtNota"), texto);
    ASSERT_EQ(emoji.size(), 281);
    EXPECT_EQ(emoji.mid(25, 254), QByteArray("a?b").leftJustified(254, ' '));

    // The two first names are equal when case is ignored, and the first record wins. The third is
    // cut to 200 of its 281 bytes.
    const QByteArray contenido = RegistroPrm(QStringLiteral("A1"), QStringLiteral("primero")) +
                                 RegistroPrm(QStringLiteral("a1"), QStringLiteral("segundo")) +
                                 RegistroPrm(QStringLiteral("B"), QStringLiteral("x")).left(200);
    EXPECT_EQ(BuscaEnPrm(contenido, QStringLiteral(" a1 "))->trimmed(), QStringLiteral("primero"));
    EXPECT_FALSE(BuscaEnPrm(contenido, QStringLiteral("B"))); // a trailing partial record does not count
}

TEST(RegistroPrm, PositionBroughtBackOnTheScreen)
{
    const Controles::Pantalla p{12000, 9000};
    // A corner outside the screen goes back to 0 and a size larger than the screen is reduced to
    // it, each figure on its own; the height of 100 is kept.
    const Controles::Posicion r = AjustaAPantallaPrm({-15, 9001, 20000, 100}, p);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Width, 12000);
    EXPECT_EQ(r.Height, 100);
    EXPECT_EQ(AjustaAPantallaPrm({12001, 300, 100, 9500}, p).Left, 0);
    EXPECT_EQ(AjustaAPantallaPrm({12001, 300, 100, 9500}, p).Height, 9000);
}

TEST(ConfigFormSql, StatementsQuoteValuesAndFixKeyWidths)
{
    FilaConfigForm k{QStringLiteral("Frm'X"), QStringLiteral("ana"),  QStringLiteral("TextBox"),
                     QStringLiteral("txt"),   QStringLiteral("Text"), QStringLiteral("Nom"),
                     QStringLiteral("it's")};
    const QString insert = TextoSentencia(SqlInsertaConfigForm(k));
    // The statement's text carries no quoted values: they travel apart from it, and TextoSentencia
    // puts them in, doubling the quotes.
    EXPECT_FALSE(SqlInsertaConfigForm(k).texto.contains(u'\''));
    // The form name is padded to 100 characters before quoting: 5 + 95, with the doubled quote not
    // counted.
    EXPECT_TRUE(insert.contains(QStringLiteral("'Frm''X") + QString(95, u' ') + u'\''));
    EXPECT_TRUE(insert.endsWith(QStringLiteral(",'it''s')")));
    EXPECT_TRUE(TextoSentencia(SqlBuscaConfigForm(k))
                    .contains(QStringLiteral("NOMBRE = 'txt") + QString(47, u' ') + u'\''));
    // An empty user stays as a condition and is not dropped, so the deletion is limited to rows
    // without a user.
    EXPECT_EQ(TextoSentencia(SqlBorraConfigForm(QStringLiteral("F"), QString(), QStringLiteral("a'b"))),
              QStringLiteral(
                  "DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = 'F' AND USUARIO = '' AND NOMBRE = 'a''b'"));
    const Controles::Posicion p = AjustaAPantallaConfig({-1, 9500, 20000, 100}, {12000, 9000});
    EXPECT_EQ(p.Left, 0);
    EXPECT_EQ(p.Top, 0);
    EXPECT_EQ(p.Width, 12000);
    // Differs from AjustaAPantallaPrm, which keeps a height of 100 in a similar case.
    EXPECT_EQ(p.Height, 3500);
    // A height larger than the screen is left alone here, unlike the width above.
    EXPECT_EQ(AjustaAPantallaConfig({0, 0, 100, 99999}, {12000, 9000}).Height, 99999);
}

TEST(ConfigFormSql, TextBoxesNeverStored)
{
    struct Caso {
        const char *nombre;
        int indice;
        const char *dataField;
        bool fuera;
    };
    // Three things must hold together: the name Txtfields in any case, index 0, and one of certain
    // data fields. The false rows break one condition at a time.
    const Caso casos[] = {
        {"Txtfields", 0, "Codigo", true},    {"TXTFIELDS", 0, "cuenta", true},
        {"Txtfields", 0, "IDCliente", true}, {"Txtfields", 0, "id", true},
        {"Txtfields", 1, "Codigo", false},   {"Txtfields", -1, "Codigo", false},
        {"txtCodigo", 0, "Codigo", false},   {"Txtfields", 0, "Nombre", false},
        {"Txtfields", 0, "", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            TextoFueraDeConfig(QString::fromLatin1(c.nombre), c.indice, QString::fromLatin1(c.dataField)),
            c.fuera)
            << c.nombre << ' ' << c.indice << ' ' << c.dataField;
}
