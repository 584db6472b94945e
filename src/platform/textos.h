#pragma once
// Text comparisons as the program compares codes, options and answers: without regard to letter
// case, and in the trimmed forms with the spaces around the texts ignored. A C string is read as
// Latin-1, as the codes written in the source are plain ASCII.
//   Textos::igual(u"fc"_s, "FC") == true; Textos::igualRecortado(" FC ", "fc") == true

#include <QtCore/QString>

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

// Both texts, trimmed, are the same whatever the letter case.
inline bool igualesRecortados(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace Textos
