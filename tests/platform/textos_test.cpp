#include "platform/textos.h"

#include <gtest/gtest.h>

namespace {

// Every character a digit 0 to 9: a blank, a sign or another script's digit makes a text no number,
// and an empty text is none either.
TEST(Textos, TodoDigitos)
{
    const struct {
        const char16_t *texto;
        bool digitos;
    } casos[] = {{u"0001", true},          {u"9", true},      {u"", false},    {u" 12", false},
                 {u"12 ", false},          {u"-1", false},    {u"1.5", false}, {u"12a", false},
                 {u"\uFF11\uFF12", false}, {u"\u0663", false}};
    for (const auto &c : casos)
        EXPECT_EQ(Textos::todoDigitos(QStringView(c.texto)), c.digitos)
            << QString::fromUtf16(c.texto).toStdString();
    EXPECT_TRUE(Textos::todoDigitos(QByteArrayView("0123456789")));
    EXPECT_FALSE(Textos::todoDigitos(QByteArrayView("")));
    EXPECT_FALSE(Textos::todoDigitos(QByteArrayView("1 2")));
}

// The digits of a text, in their order; the separators and other scripts' digits go.
TEST(Textos, SoloDigitos)
{
    EXPECT_EQ(Textos::soloDigitos(u"20-12345678-9"), QStringLiteral("20123456789"));
    EXPECT_EQ(Textos::soloDigitos(u" 30.7/0 1"), QStringLiteral("30701"));
    EXPECT_EQ(Textos::soloDigitos(u"\uFF112"), QStringLiteral("2"));
    EXPECT_EQ(Textos::soloDigitos(u"sin numero"), QString());
    EXPECT_EQ(Textos::soloDigitos(QString()), QString());
}

// A caption's title form: words are separated by blanks only, so a word joined by an apostrophe or a
// point keeps its inner letters small; blanks stay as they are.
TEST(Textos, TipoTitulo)
{
    const struct {
        const char16_t *texto, *titulo;
    } casos[] = {
        {u"DISTRIBUIDORA DEL SUR", u"Distribuidora Del Sur"}, {u"o'BRIEN  y cia.", u"O'brien  Y Cia."},
        {u"DETALLE de servicios", u"Detalle De Servicios"},   {u"  ÁRBOL\tñandú", u"  Árbol\tÑandú"},
        {u"3ER piso (FRENTE)", u"3er Piso (frente)"},         {u"", u""}};
    for (const auto &c : casos)
        EXPECT_EQ(Textos::tipoTitulo(QString::fromUtf16(c.texto)), QString::fromUtf16(c.titulo));
}

} // namespace
