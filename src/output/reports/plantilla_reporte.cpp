/*
 * Turns the JSON text of a template into a PlantillaReporte and tells which row columns its bands
 * need. LeePlantilla reads the file and PlantillaDesdeJson walks the document from the page and
 * the row source down to the bands, whose elements are read one at a time. Names that serve as
 * keys or are compared later are trimmed and put in upper case here, so lookups must use
 * upper-case names. Faults in the structure leave as ErrorVB through one function, while a missing
 * or wrongly typed simple value takes its default.
 */
#include "output/reports/plantilla_reporte.h"

#include "platform/errorvb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace Reportes {

namespace {

// Does not return, so callers go on after the call as if the check had passed, with no return of
// their own.
[[noreturn]] void invalida(const QString &nombre, const QString &motivo)
{
    throw ErrorVB(ErrorPlantilla,
                  QStringLiteral("No se puede leer el formulario %1: %2").arg(nombre, motivo));
}

// Raises no error: a key that is absent or holds another JSON type gives the default, 0 or empty
// where none is passed, and unknown keys are ignored.
ElementoPlantilla elemento(const QJsonObject &o)
{
    ElementoPlantilla e;
    e.x = o.value(u"x").toDouble();
    e.y = o.value(u"y").toDouble();
    e.ancho = o.value(u"ancho").toDouble();
    e.alto = o.value(u"alto").toDouble(5);
    e.texto = o.value(u"texto").toString();
    e.formula = o.value(u"formula").toString();
    e.campo = o.value(u"campo").toString().trimmed().toUpper();
    e.suma = o.value(u"suma").toString().trimmed().toUpper();
    // "T.C!=A|M" has its "=" at position 4 and "!" before it, so the column is T.C, siNegado is
    // true and the values are A and M. Without the "!" the column runs up to the "=". A text
    // without "=", or beginning with it, leaves the element unconditional, and "T.C=" gives a
    // single empty value.
    const QString si = o.value(u"si").toString();
    const qsizetype igual = si.indexOf(u'=');
    if (igual > 0) {
        e.siNegado = si.at(igual - 1) == u'!';
        e.siCampo = si.left(e.siNegado ? igual - 1 : igual).trimmed().toUpper();
        for (const QString &v : si.mid(igual + 1).split(u'|'))
            e.siValores << v.trimmed().toUpper();
    }
    // This condition has no "!=" form: only the first "=" splits it, and the name is all that
    // stands before it.
    const QString siFormula = o.value(u"siFormula").toString();
    if (const qsizetype i = siFormula.indexOf(u'='); i > 0) {
        e.siFormula = siFormula.left(i).trimmed().toUpper();
        for (const QString &v : siFormula.mid(i + 1).split(u'|'))
            e.siFormulaValores << v.trimmed().toUpper();
    }
    e.acumulado = o.value(u"acumulado").toString().trimmed().toUpper();
    e.recuadro = o.value(u"recuadro").toBool();
    e.siValor = o.value(u"siValor").toBool();
    // At most one of the three flags comes out true, since they test the same text. Any other
    // format leaves all three false.
    e.importe = o.value(u"formato").toString().compare(u"importe", Qt::CaseInsensitive) == 0;
    e.numero = o.value(u"formato").toString().compare(u"numero", Qt::CaseInsensitive) == 0;
    e.fecha = o.value(u"formato").toString().compare(u"fecha", Qt::CaseInsensitive) == 0;
    e.imagen = o.value(u"imagen").toString().trimmed().toUpper();
    e.prefijo = o.value(u"prefijo").toString();
    e.tamano = o.value(u"tamano").toDouble(9);
    e.negrita = o.value(u"negrita").toBool();
    e.multilinea = o.value(u"multilinea").toBool();
    // Left is the default of the struct, so "izquierda", an absent key and an unknown word give
    // the same result.
    const QString a = o.value(u"alineacion").toString();
    if (a.compare(u"centro", Qt::CaseInsensitive) == 0)
        e.alineacion = Alineacion::Centro;
    else if (a.compare(u"derecha", Qt::CaseInsensitive) == 0)
        e.alineacion = Alineacion::Derecha;
    return e;
}

// An absent or null band is valid and comes out with height 0 and no elements, which is how
// optional bands are left out. Any other value that is not an object is refused. `donde` only
// names the band in the error.
BandaPlantilla banda(const QJsonValue &v, const QString &nombre, const QString &donde)
{
    BandaPlantilla b;
    if (v.isUndefined() || v.isNull())
        return b;
    if (!v.isObject())
        invalida(nombre, QStringLiteral("la banda «%1» no es un objeto").arg(donde));
    const QJsonObject o = v.toObject();
    b.alto = o.value(u"alto").toDouble();
    for (const QJsonValue &e : o.value(u"elementos").toArray()) {
        if (!e.isObject())
            invalida(nombre, QStringLiteral("un elemento de la banda «%1» no es un objeto").arg(donde));
        b.elementos << elemento(e.toObject());
    }
    return b;
}

// A value that is not an object gives an empty group without an error. Keys are normalised on
// insertion, so "in" and " IN " are one kind and the one read later replaces the other.
GrupoBandas grupo(const QJsonValue &v, const QString &nombre, const QString &donde)
{
    GrupoBandas g;
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        g.insert(it.key().trimmed().toUpper(), banda(it.value(), nombre, donde + u'.' + it.key()));
    return g;
}

// Appends to `r` the columns not yet in `vistos`. Passing the same pair through several calls
// keeps the list free of duplicates across bands, in the order of first appearance. Formula names
// are not row columns and are not collected.
void campos(const BandaPlantilla &b, QStringList &r, QSet<QString> &vistos)
{
    for (const ElementoPlantilla &e : b.elementos)
        for (const QString &c : {e.campo, e.suma, e.siCampo, e.acumulado})
            if (!c.isEmpty() && !vistos.contains(c)) {
                vistos.insert(c);
                r << c;
            }
}

} // namespace

// The detail bands and titles are hashes, so the order of the result can vary; callers should look
// columns up by name and not by position.
QStringList PlantillaReporte::camposUsados() const
{
    QStringList r;
    QSet<QString> vistos;
    campos(encabezado, r, vistos);
    campos(pie, r, vistos);
    campos(transporte, r, vistos);
    for (const BandaPlantilla &b : detalle)
        campos(b, r, vistos);
    for (const BandaPlantilla &b : titulos)
        campos(b, r, vistos);
    // A sub-report without an origin prints from the document's own rows, so its columns belong in
    // this list. The test works because both hashes are keyed by the same trimmed, upper-case
    // name.
    for (auto g = subinformes.cbegin(); g != subinformes.cend(); ++g)
        if (!origenes.contains(g.key()))
            for (const BandaPlantilla &b : g.value())
                campos(b, r, vistos);
    return r;
}

// The name must be given in upper case, as it is stored. An unknown one gives an empty list.
QStringList PlantillaReporte::camposDeSubinforme(const QString &nombre) const
{
    QStringList r;
    QSet<QString> vistos;
    for (const BandaPlantilla &b : subinformes.value(nombre))
        campos(b, r, vistos);
    return r;
}

// "PERIODO, ID" gives PERIODO and ID, with their case kept; empty pieces, as in "ID,,", are
// dropped.
QStringList PlantillaReporte::columnasOrden() const
{
    QStringList r;
    for (const QString &c : orden.split(u',', Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty())
            r << c.trimmed();
    return r;
}

bool PlantillaReporte::usaImagenes() const
{
    const auto con = [](const BandaPlantilla &b) {
        for (const ElementoPlantilla &e : b.elementos)
            if (!e.imagen.isEmpty())
                return true;
        return false;
    };
    if (con(encabezado) || con(pie))
        return true;
    for (const BandaPlantilla &b : detalle)
        if (con(b))
            return true;
    return false;
}

PlantillaReporte PlantillaDesdeJson(const QByteArray &json, const QString &nombre)
{
    QJsonParseError error{};
    const QJsonDocument d = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        invalida(nombre, error.errorString());
    // A JSON array parses without an error, so the root needs this check of its own.
    if (!d.isObject())
        invalida(nombre, QStringLiteral("no es un formulario"));
    const QJsonObject o = d.object();
    PlantillaReporte p;
    const QJsonObject pagina = o.value(u"pagina").toObject();
    p.anchoPagina = pagina.value(u"ancho").toDouble(210);
    p.altoPagina = pagina.value(u"alto").toDouble(297);
    p.margen = pagina.value(u"margen").toDouble(10);
    // The margin is taken from both sides: 210 wide with a margin of 10 leaves 190, while 20 wide
    // with the same margin leaves nothing and is refused.
    if (p.anchoPagina <= 2 * p.margen || p.altoPagina <= 2 * p.margen)
        invalida(nombre, QStringLiteral("la página no tiene lugar"));
    const QJsonObject origen = o.value(u"origen").toObject();
    // The struct's own initial values are the fall-backs here, so the defaults are kept in one
    // place. A key present with an empty text does replace them.
    p.tabla = origen.value(u"tabla").toString(p.tabla).trimmed();
    p.orden = origen.value(u"orden").toString(p.orden).trimmed();
    p.columnaTipo = origen.value(u"tipo").toString(p.columnaTipo).trimmed();
    for (const QJsonValue &u : origen.value(u"uniones").toArray()) {
        UnionPlantilla un;
        un.tabla = u.toObject().value(u"tabla").toString().trimmed();
        un.izquierda = u.toObject().value(u"izquierda").toBool();
        for (const QJsonValue &c : u.toObject().value(u"campos").toArray()) {
            // "CUENTA=CODIGO" puts CUENTA in campos and CODIGO in unidas, while plain "TC" puts TC
            // in both. The two lists must keep the same length, as they pair by position.
            const QString par = c.toString();
            const qsizetype igual = par.indexOf(u'=');
            un.campos << (igual < 0 ? par : par.left(igual)).trimmed();
            un.unidas << (igual < 0 ? par : par.mid(igual + 1)).trimmed();
        }
        if (un.tabla.isEmpty() || un.campos.isEmpty())
            invalida(nombre, QStringLiteral("una unión sin tabla o sin campos"));
        p.uniones << un;
    }
    const QJsonObject equivalencias = o.value(u"equivalencias").toObject();
    for (auto it = equivalencias.begin(); it != equivalencias.end(); ++it)
        p.equivalencias.insert(it.key().trimmed().toUpper(), it.value().toString().trimmed().toUpper());
    p.encabezado = banda(o.value(u"encabezado"), nombre, QStringLiteral("encabezado"));
    p.pie = banda(o.value(u"pie"), nombre, QStringLiteral("pie"));
    p.transporte = banda(o.value(u"transporte"), nombre, QStringLiteral("transporte"));
    p.detalle = grupo(o.value(u"detalle"), nombre, QStringLiteral("detalle"));
    // A second pass over the same object, because banda() ignores the "titulo" key inside a detail
    // band. The title is stored under the same normalised kind as its band.
    const QJsonObject detalle = o.value(u"detalle").toObject();
    for (auto it = detalle.begin(); it != detalle.end(); ++it)
        if (it.value().toObject().contains(u"titulo"))
            p.titulos.insert(it.key().trimmed().toUpper(),
                             banda(it.value().toObject().value(u"titulo"), nombre,
                                   QStringLiteral("detalle.") + it.key() + QStringLiteral(".titulo")));
    const QJsonObject sub = o.value(u"subinformes").toObject();
    for (auto it = sub.begin(); it != sub.end(); ++it)
        p.subinformes.insert(it.key().trimmed().toUpper(), grupo(it.value(), nombre, it.key()));
    const QJsonObject origenes = o.value(u"origenes").toObject();
    for (auto it = origenes.begin(); it != origenes.end(); ++it) {
        const QJsonObject og = it.value().toObject();
        OrigenSubinforme fuente;
        fuente.tabla = og.value(u"tabla").toString().trimmed();
        for (const QJsonValue &c : og.value(u"campos").toArray())
            fuente.campos << c.toString().trimmed();
        fuente.orden = og.value(u"orden").toString().trimmed();
        fuente.alFinal = og.value(u"alFinal").toBool();
        // The columns are what ties the sub-report's rows to a detail row, so an origin without
        // them is refused along with one without a table.
        if (fuente.tabla.isEmpty() || fuente.campos.isEmpty())
            invalida(nombre, QStringLiteral("el origen de «%1» no tiene tabla o campos").arg(it.key()));
        p.origenes.insert(it.key().trimmed().toUpper(), fuente);
    }
    return p;
}

// The path doubles as the name in errors, so a file that cannot be opened and one that is
// malformed raise the same error number and both tell which file it was.
PlantillaReporte LeePlantilla(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        invalida(ruta, f.errorString());
    return PlantillaDesdeJson(f.readAll(), ruta);
}

} // namespace Reportes
