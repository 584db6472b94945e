// ClsCmnCptes: the "|" lists of lots and serial numbers that columns 24 and 25 of the articles grid
// hold. Readers drop one leading "|" and read each text followed by a "|" as an item; the scan stops
// when what is left is blank.

#include "document/servicios/clscmncptes.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"

#include <QSet>

namespace {

// The list trimmed, without its one leading "|".
QString sinBarraInicial(const QString &lista)
{
    QString t = lista.trimmed();
    if (t.startsWith(u'|'))
        t.remove(0, 1);
    return t;
}

} // namespace

QString ClsCmnCptes::ExtraeSerieLote(const QString &Serie_Lote, int QuePosicion)
{
    if (QuePosicion < 1)
        return {};
    const QString t = sinBarraInicial(Serie_Lote);
    if (t.isEmpty())
        return {};
    if (!t.contains(u'|'))
        return QuePosicion == 1 ? t : QString();
    qsizetype desde = 0;
    for (int n = 1;; ++n) {
        const qsizetype barra = t.indexOf(u'|', desde);
        if (barra < 0)
            return {}; // a last item without its closing "|" is not read
        if (n == QuePosicion)
            return t.mid(desde, barra - desde);
        desde = barra + 1;
        if (QStringView(t).mid(desde).trimmed().isEmpty())
            return {};
    }
}

void ClsCmnCptes::DescomponeSerieLote(const QString &Serie_Lote, QStringList &arreglo)
{
    arreglo = QStringList{QString()};
    QString t = sinBarraInicial(Serie_Lote);
    if (!t.contains(u'|')) {
        if (!t.isEmpty())
            arreglo = QStringList{t, QString()};
        return;
    }
    if (!t.endsWith(u'|'))
        t += u'|';
    qsizetype desde = 0;
    for (;;) {
        const qsizetype barra = t.indexOf(u'|', desde);
        if (barra < 0)
            break;
        arreglo.last() = t.mid(desde, barra - desde).trimmed();
        arreglo.append(QString());
        desde = barra + 1;
        if (QStringView(t).mid(desde).trimmed().isEmpty())
            break;
    }
}

QString ClsCmnCptes::ExtraeSerieLoteConValor(QString &Serie, QString &Lote)
{
    const QChar marca(0xFF);
    Lote.remove(marca);
    Serie.remove(marca);
    QStringList cantidades, lotes;
    DescomponeSerieLote(Serie, cantidades);
    DescomponeSerieLote(Lote, lotes);
    for (qsizetype i = 0; i < cantidades.size(); ++i) {
        if (!(ToziJix2::TextoANumero(cantidades[i].trimmed()) > 0))
            continue;
        if (i >= lotes.size())
            throw ErrorVB(9, QStringLiteral("El subíndice está fuera del intervalo"),
                          QStringLiteral("ExtraeSerieLoteConValor"));
        return lotes[i];
    }
    return {};
}

std::int32_t ClsCmnCptes::Cuenta_Series_Lotes(const QString &PipeSeries, const QString &PIPELotes,
                                              bool SinConsolidar)
{
    QStringList series, lotes;
    DescomponeSerieLote(PipeSeries, series);
    DescomponeSerieLote(PIPELotes, lotes);
    if (!PipeSeries.isEmpty())
        lotes = QStringList(series.size(), QString()); // the lots of a line with serials do not count
    else if (!PIPELotes.isEmpty())
        series = QStringList(lotes.size(), QString());
    if (SinConsolidar)
        return std::int32_t(series.size() - 1);
    QSet<QString> vistos;
    std::int32_t cuenta = 0;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const QString par = series[i].trimmed() + u'|' + (i < lotes.size() ? lotes[i].trimmed() : QString());
        if (par == u"|")
            continue;
        const QString clave = par.toCaseFolded();
        if (vistos.contains(clave))
            continue;
        vistos.insert(clave);
        ++cuenta;
    }
    return cuenta;
}
