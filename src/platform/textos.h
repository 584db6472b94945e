#pragma once
// Text comparisons as the program compares codes, options and answers: without regard to letter
// case, and in the trimmed forms with the spaces around the texts ignored. A C string is read as
// Latin-1, as the codes written in the source are plain ASCII. Beside them, the digits of a text and
// the title form of a caption.
//   Textos::igual(u"fc"_s, "FC") == true; Textos::igualRecortado(" FC ", "fc") == true
//   Textos::unoDeRecortado(u"cbct "_s, {"CB", "CBCT"}) == true
//   Textos::todoDigitos(u"0001") == true; Textos::soloDigitos(u"20-12345678-9") == "20123456789"
//   Textos::tipoTitulo(u"DETALLE DE artículos") == "Detalle De Artículos"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <algorithm>
#include <initializer_list>

namespace Textos {

inline bool igual(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
inline bool igual(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The text, trimmed, is the code whatever the letter case.
inline bool igualRecortado(const QString &texto, const char *codigo)
{
    return texto.trimmed().compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

// The text, trimmed, is one of the codes whatever the letter case.
inline bool unoDeRecortado(const QString &texto, std::initializer_list<const char *> codigos)
{
    const QString t = texto.trimmed();
    return std::any_of(codigos.begin(), codigos.end(),
                       [&t](const char *c) { return t.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; });
}

// Both texts, trimmed, are the same whatever the letter case.
inline bool igualesRecortados(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The text has characters and every one is a digit 0 to 9 (a sign, a blank or another script's
// digit is not).
inline bool todoDigitos(QStringView texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
inline bool todoDigitos(QByteArrayView texto)
{
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits 0 to 9 of the text, in their order, without anything else.
inline QString soloDigitos(QStringView texto)
{
    QString r;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

// Each word (words are separated by blanks) with its first character in capitals and the rest in
// small letters.
inline QString tipoTitulo(const QString &texto)
{
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar &c : r) {
        if (c.isSpace()) {
            inicio = true;
        } else if (inicio) {
            c = c.toUpper();
            inicio = false;
        }
    }
    return r;
}

} // namespace Textos
