/*
 * Builds the tab list from captions and answers caption and visibility lookups, both through one
 * bounds check.
 */
#include "document/grilla/pestanas_documento.h"

#include "platform/errorvb.h"

namespace {

const PestanasDocumento::Pestana &pestana(const QList<PestanasDocumento::Pestana> &tabs, int indice)
{
    // Needed because QList's operator[] does not check in release builds; with four tabs, 3
    // passes, -1 and 4 raise.
    if (indice < 0 || indice >= tabs.size())
        throw ErrorVB(381, QStringLiteral("Invalid property array index"), QStringLiteral("SSTab"));
    return tabs[indice];
}

} // namespace

PestanasDocumento::PestanasDocumento(const QStringList &captions)
{
    for (const QString &c : captions)
        Tabs.append({c, true});
}

QString PestanasDocumento::TabCaption(int Index) const
{
    return pestana(Tabs, Index).Caption;
}

bool PestanasDocumento::TabVisible(int Index) const
{
    return pestana(Tabs, Index).Visible;
}
