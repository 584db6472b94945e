// ClsCmnCptes: the "|" lists of lots and serial numbers that columns 24 and 25 of the articles grid
// hold. Readers drop one leading "|" and read each text followed by a "|" as an item; the scan stops
// when what is left is blank.

#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/servicios/clscmncptes_interno.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"

#include <QSet>

namespace {

// The error of an item that cannot be cut out of its list.
ErrorVB itemSinCerrar()
{
    // Thrown only inside steps of an error trap, so an item that cannot be cut ends up as a failed
    // step there.
    return ErrorVB(ErroresVB::InvalidProcedureCall,
                   QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

// The list trimmed, without its one leading "|".
QString sinBarraInicial(const QString &lista)
{
    // Trimming comes first so that blanks before the leading "|" do not hide it. Only one "|"
    // goes: "||5|" becomes "|5|", whose first item is blank, and 5 keeps position 2.
    QString t = lista.trimmed();
    if (t.startsWith(u'|'))
        t.remove(0, 1);
    return t;
}

} // namespace

// Returns the item at a position counted from 1, untrimmed, or an empty string when the position
// is below 1 or past the end. For "|A|B|" and position 2 the scan works on "A|B|": the first "|"
// is at 1, so desde becomes 2, the next is at 3, and the text between is "B".
QString ClsCmnCptes::ExtraeSerieLote(const QString &Serie_Lote, int QuePosicion)
{
    if (QuePosicion < 1)
        return {};
    const QString t = sinBarraInicial(Serie_Lote);
    if (t.isEmpty())
        return {};
    // A text with no "|" at all counts as a single item, so "A" answers position 1, whereas in
    // "A|B" the unclosed B cannot be reached.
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

// Splits a list into trimmed items and leaves one blank element after the last, so the size is the
// number of items plus one: "|A|B|" gives "A", "B", "" and an empty list gives just "". Callers
// rely on that extra element when they take size() - 1 as the count.
void ClsCmnCptes::DescomponeSerieLote(const QString &Serie_Lote, QStringList &arreglo)
{
    arreglo = QStringList{QString()};
    QString t = sinBarraInicial(Serie_Lote);
    if (!t.contains(u'|')) {
        if (!t.isEmpty())
            arreglo = QStringList{t, QString()};
        return;
    }
    // Closing the list here makes "A|B" yield both items, where ExtraeSerieLote would stop after
    // A.
    if (!t.endsWith(u'|'))
        t += u'|';
    qsizetype desde = 0;
    for (;;) {
        const qsizetype barra = t.indexOf(u'|', desde);
        if (barra < 0)
            break;
        // The last element is the open slot: it takes the item, and a new blank slot follows it,
        // which keeps the trailing blank in place whenever the loop ends.
        arreglo.last() = t.mid(desde, barra - desde).trimmed();
        arreglo.append(QString());
        desde = barra + 1;
        if (QStringView(t).mid(desde).trimmed().isEmpty())
            break;
    }
}

// Serie carries quantities here, and the result is the lot at the position of the first quantity
// above zero. With quantities "|0|3|" and lots "|A|B|" the index stops at 1 and gives "B". Both
// arguments are changed for the caller, since the CHR(255) marks are removed from them in place.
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
        // A quantity beyond the last lot has no lot to give.
        return i < lotes.size() ? lotes[i] : QString();
    }
    return {};
}

// Counts either every item (SinConsolidar) or the distinct pairs of serial and lot that are not
// blank, ignoring case. For serials "|A|a||B|" the first way gives 4, blank and repeat included,
// and the second gives 2.
std::int32_t ClsCmnCptes::Cuenta_Series_Lotes(const QString &PipeSeries, const QString &PIPELotes,
                                              bool SinConsolidar)
{
    QStringList series, lotes;
    DescomponeSerieLote(PipeSeries, series);
    DescomponeSerieLote(PIPELotes, lotes);
    // The test is on the raw text, so a serial list holding only spaces still sets the lots aside
    // and the consolidated count is 0. The replacement list has the same size as the other one so
    // that the pairs line up by index.
    if (!PipeSeries.isEmpty())
        lotes = QStringList(series.size(), QString()); // the lots of a line with serials do not count
    else if (!PIPELotes.isEmpty())
        series = QStringList(lotes.size(), QString());
    // One less than the size, for the blank element that DescomponeSerieLote leaves at the end.
    if (SinConsolidar)
        return std::int32_t(series.size() - 1);
    QSet<QString> vistos;
    std::int32_t cuenta = 0;
    for (qsizetype i = 0; i < series.size(); ++i) {
        // Items were split at "|", so that character cannot occur within them and the joined pair
        // is unambiguous. A pair that is just "|" has both halves blank, which also drops the
        // trailing element.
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

// Joins the distinct items, each with a space before it, so a result that is not empty starts with
// a space. Repeats are found without regard to case and the first spelling stays: "|A|b|a|" gives
// " A b".
QString ClsCmnCptes::StrSerieLote(const QString &Serie_Lote)
{
    const QString t = sinBarraInicial(Serie_Lote);
    if (!t.contains(u'|'))
        return {};
    QSet<QString> vistos{QString()}; // a blank item is never taken
    QString r;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype barra = t.indexOf(u'|', desde);
        if (barra < 0)
            break; // a last item without its closing "|" is not read
        const QString item = t.mid(desde, barra - desde).trimmed();
        if (!vistos.contains(item.toCaseFolded())) {
            r += u' ' + item;
            vistos.insert(item.toCaseFolded());
        }
        desde = barra + 1;
        if (QStringView(t).mid(desde).trimmed().isEmpty())
            break;
    }
    return r;
}

// Fills three lists that share an index, each ending in a blank element. "|P1*3|P2*5|" gives
// positions "P1", "P2", "" and quantities "3", "5", "". If the trap abandons the work, ArrLote is
// still its single blank element.
void ClsCmnCptes::DescomponePosicionCantidadLote(const QString &Posicion_Lote, const QString &PIPELotes,
                                                 QStringList &ArrPosiciones, QStringList &ArrCantidades,
                                                 QStringList &ArrLote)
{
    ArrPosiciones = QStringList{QString()};
    ArrCantidades = QStringList{QString()};
    ArrLote = QStringList{QString()};
    ModGlobal::TrampaErrores trampa =
        ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("DescomponePosicionCantidadLote"));
    const QString t = sinBarraInicial(Posicion_Lote);
    // 1. The items, without adding a missing closing "|".
    if (t.contains(u'|')) {
        qsizetype desde = 0;
        bool fin = false;
        while (!fin) {
            // The throw comes before the array or desde is touched, so a failed step leaves the
            // items already cut and the trailing blank as they were.
            const bool cortado = trampa.paso([&] {
                const qsizetype barra = t.indexOf(u'|', desde);
                if (barra < 0)
                    throw itemSinCerrar();
                ArrPosiciones.last() = t.mid(desde, barra - desde).trimmed();
                ArrPosiciones.append(QString());
                desde = barra + 1;
                fin = QStringView(t).mid(desde).trimmed().isEmpty();
            });
            if (trampa.abandonada())
                return;
            // desde has not moved after a failed step, so without this the loop would search from
            // the same place forever.
            if (!cortado)
                fin = true; // the unclosed last item is not read
        }
    }
    // 2. Each item cut at its first "*": the quantity after it, the position before it.
    for (qsizetype i = 0; i + 1 < ArrPosiciones.size(); ++i) {
        trampa.paso([&] {
            const qsizetype estrella = ArrPosiciones[i].indexOf(u'*');
            if (estrella < 0)
                throw itemSinCerrar();
            // The quantity has to be taken before the position is shortened, because both come
            // from the same element. Only the first "*" separates: "P1*3*2" gives position "P1"
            // and quantity "3*2".
            ArrCantidades.last() = ArrPosiciones[i].mid(estrella + 1);
            ArrCantidades.append(QString());
            ArrPosiciones[i] = ArrPosiciones[i].left(estrella);
        });
        if (trampa.abandonada())
            return;
        // After item i the quantities must number i + 2, the open slot included. If the first item
        // has no "*", the size is still 1, and the blank added here makes the next quantity land
        // at index 1, beside its position.
        if (ArrCantidades.size() < i + 2) // an item left whole: no quantity
            ArrCantidades.append(QString());
    }
    // 3. The lots.
    DescomponeSerieLote(PIPELotes, ArrLote);
}

// Counts positions, not distinct values: "|A||A|" gives 3.
std::int32_t ClsCmnCptes::Cantidad_Series_Lotes(const QString &Pipes)
{
    if (Pipes.isEmpty())
        return 0;
    QStringList items;
    DescomponeSerieLote(Pipes, items);
    return std::int32_t(items.size() - 1);
}

// Puts a CHR(255) before each "|" except the first. The first character is replaced by "|" without
// being looked at, so the list must begin with one; an empty text returns "|".
QString ClsCmnCptes::InsertaCHR255(const QString &iPipe)
{
    QString resto = iPipe.mid(1);
    resto.replace(u'|', QStringLiteral("\u00FF|"));
    return u'|' + resto;
}

// Gathers the lists of the rows that hold the article, compared trimmed and without case, starting
// at row 1. Lots and quantities stay paired by position only while each row has as many of one as
// of the other.
void ClsCmnCptes::CuentaLotesEnGrilla(const GrillaFlex &Grilla, const QString &Articulo, QString &LotesEnGrid,
                                      QString &CantidadesEnGrid)
{
    LotesEnGrid.clear();
    CantidadesEnGrid.clear();
    const QString articulo = Articulo.trimmed();
    const auto agregar = [](QString &salida, const QString &lista) {
        // The first list is taken whole and later ones lose their first character, expected to be
        // the leading "|": "|A|" and "|B|" join as "|A|B|", with no blank item between them.
        salida += salida.isEmpty() ? lista : lista.mid(1);
    };
    for (int fila = 1; fila < Grilla.Rows(); ++fila) {
        if (Grilla.TextMatrix(fila, ColArticulo::Codigo).trimmed().compare(articulo, Qt::CaseInsensitive) !=
            0)
            continue;
        agregar(LotesEnGrid, Grilla.TextMatrix(fila, ColArticulo::NroLote));
        agregar(CantidadesEnGrid, Grilla.TextMatrix(fila, ColArticulo::NroSerie));
    }
}

// Returns the position of the item from 1, or one past the last item read when it is not there, or
// 0 when the text has no "|". In "|A|B|", "b" gives 2 and "C" gives 3, so a result above zero does
// not by itself mean found.
std::int32_t ClsCmnCptes::Busca_Lotes_Series(const QString &PipeSeriesLotes, const QString &QueSerieLote)
{
    const QString t = sinBarraInicial(PipeSeriesLotes);
    if (!t.contains(u'|'))
        return 0;
    ModGlobal::TrampaErrores trampa = ClsCmnCptesInterno::trampaDeDatos(QStringLiteral("Busca_Lotes_Series"));
    const QString buscado = QueSerieLote.trimmed();
    std::int32_t r = 0, items = 0;
    qsizetype desde = 0;
    bool fin = false;
    while (!fin) {
        const bool leido = trampa.paso([&] {
            const qsizetype barra = t.indexOf(u'|', desde);
            if (barra < 0)
                throw itemSinCerrar();
            // Counted only once the closing "|" is known, so in "A|B" a search for B counts one
            // item and returns 2 as not found.
            ++items;
            if (t.mid(desde, barra - desde).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) {
                r = items;
                fin = true;
                return;
            }
            desde = barra + 1;
            if (QStringView(t).mid(desde).trimmed().isEmpty()) {
                r = items + 1;
                fin = true;
            }
        });
        if (trampa.abandonada())
            return r;
        if (!leido) { // the unclosed last item is not read
            r = items + 1;
            fin = true;
        }
    }
    return r;
}
