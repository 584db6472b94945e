/*
 * Fills placeholders in the main part of a Word package or in the first sheet of an Excel one, and
 * reads a single part out of a package. Both fillers hand a callback to one template function,
 * which opens the source read-only, collects pairs of zip index and new bytes, then closes it
 * before a copy is written. The new bytes go into that copy by index, and the copy is renamed onto
 * the destination, so an error before the rename leaves the destination as it was. Helpers report
 * trouble by throwing a reason, which the public functions turn into a false or empty result.
 */
#include "viewer/plantilla_ooxml.h"

#include <filesystem>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>
#include <optional>
#include <vector>
#include <zip.h>

namespace Visor {

namespace {

const QString NsWord = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString NsRelaciones =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// A package that refuses itself: the reason travels to the caller's text.
struct FallaPaquete {
    QString motivo;
};

// Owns an open archive. Leaving the scope with z set discards pending changes instead of writing
// them, so an exception never alters a file. Code that closes the archive itself must null z
// afterwards, and the object is passed by reference because two copies would discard the same
// handle twice.
struct ZipAbierto {
    zip_t *z = nullptr;
    ~ZipAbierto()
    {
        if (z)
            zip_discard(z);
    }
};

void abrirZip(ZipAbierto &zip, const QString &ruta, int modo)
{
    int codigo = 0;
    zip.z = zip_open(QFile::encodeName(ruta).constData(), modo, &codigo);
    if (!zip.z)
        throw FallaPaquete{QStringLiteral("no es un paquete zip")};
}

// The part's bytes; nullopt-like: false when the package has no such part.
bool leerParte(zip_t *z, const QString &parte, QByteArray &datos, zip_uint64_t *indice = nullptr)
{
    // A failed lookup means the part is absent and returns false without an error, so callers
    // decide whether it was optional. Failures after this point throw, since the part exists but
    // cannot be used.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, parte.toUtf8().constData(), 0, &st) != 0)
        return false;
    // The declared size is checked before the buffer is allocated, so an oversized entry costs no
    // memory. An entry without a known size is refused too.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(LimiteParteOoxml))
        throw FallaPaquete{QStringLiteral("la parte %1 excede el tamaño admitido").arg(parte)};
    zip_file_t *f = zip_fopen_index(z, st.index, 0);
    if (!f)
        throw FallaPaquete{QStringLiteral("no se puede leer la parte %1").arg(parte)};
    datos.resize(qsizetype(st.size));
    const zip_int64_t leidos = zip_fread(f, datos.data(), st.size);
    // One more byte is asked for after the declared size. It must return 0: a positive count means
    // the entry holds more than it declared, a negative one an error at the end of the stream.
    char sobra = 0;
    const zip_int64_t mas = zip_fread(f, &sobra, 1);
    const int cierre = zip_fclose(f);
    if (leidos != zip_int64_t(st.size) || mas != 0 || cierre != 0)
        throw FallaPaquete{QStringLiteral("la parte %1 está dañada").arg(parte)};
    if (indice)
        *indice = st.index;
    return true;
}

QByteArray parteObligatoria(zip_t *z, const QString &parte, zip_uint64_t *indice = nullptr)
{
    QByteArray datos;
    if (!leerParte(z, parte, datos, indice))
        throw FallaPaquete{QStringLiteral("falta la parte %1").arg(parte)};
    return datos;
}

// The slash stays on the result so that names can be appended directly: "xl/workbook.xml" gives
// "xl/", and a part at the root gives an empty string.
QString carpetaDe(const QString &parte)
{
    const qsizetype barra = parte.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? QString() : parte.left(barra + 1);
}

// A relationship's target made a part name: absolute targets from the root, relative ones from the
// source part's folder, "." and ".." resolved (a target that climbs out of the package is refused).
QString resolverDestino(const QString &carpeta, const QString &destino)
{
    // With folder "xl/", the target "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml",
    // "/xl/a.xml" gives "xl/a.xml" and "../a.xml" gives "a.xml". From the root, "../a.xml" has no
    // folder left to remove and throws.
    QString ruta = destino.startsWith(QLatin1Char('/')) ? destino.mid(1) : carpeta + destino;
    QStringList partes;
    for (const QString &p : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("."))
            continue;
        if (p == QLatin1String("..")) {
            if (partes.isEmpty())
                throw FallaPaquete{QStringLiteral("relación fuera del paquete")};
            partes.removeLast();
            continue;
        }
        partes << p;
    }
    return partes.join(QLatin1Char('/'));
}

// The targets of a relationships part, by type suffix ("/officeDocument") or by Id.
struct Relacion {
    QString id, tipo, destino;
};
// A package without this relationships part yields an empty list, which lets callers fall back to
// a default name; a part that exists but is malformed throws.
QList<Relacion> leerRelaciones(zip_t *z, const QString &parteRels)
{
    QList<Relacion> lista;
    QByteArray datos;
    if (!leerParte(z, parteRels, datos))
        return lista;
    QXmlStreamReader r(datos);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Relationship")) {
            const auto a = r.attributes();
            lista.push_back({a.value(QLatin1String("Id")).toString(),
                             a.value(QLatin1String("Type")).toString(),
                             a.value(QLatin1String("Target")).toString()});
        }
    }
    if (r.hasError())
        throw FallaPaquete{QStringLiteral("la parte %1 no es XML válido").arg(parteRels)};
    return lista;
}

// Searches in one of two ways, and the first match wins. With an id, sufijoTipo is ignored;
// without one, the end of the type is compared, so the URI before the suffix may vary. An empty
// suffix with an empty id would match the first relationship, so callers must pass one of them. No
// match gives an empty string.
QString parteDeRelacion(const QList<Relacion> &rels, const QString &carpeta, const QString &sufijoTipo,
                        const QString &id = {})
{
    for (const Relacion &rel : rels)
        if ((id.isEmpty() && rel.tipo.endsWith(sufijoTipo)) || (!id.isEmpty() && rel.id == id))
            return resolverDestino(carpeta, rel.destino);
    return {};
}

// The root relationships name the main part; the usual name is used when they are absent or hold
// no such entry. The part returned may still not exist, which callers learn when they read it.
QString parteprincipal(zip_t *z, const QString &porDefecto)
{
    const QString p = parteDeRelacion(leerRelaciones(z, QStringLiteral("_rels/.rels")), QString(),
                                      QStringLiteral("/officeDocument"));
    return p.isEmpty() ? porDefecto : p;
}

// For "xl/workbook.xml" the result is "xl/_rels/workbook.xml.rels".
QString relsDe(const QString &parte)
{
    return carpetaDe(parte) + QStringLiteral("_rels/") + parte.mid(carpetaDe(parte).size()) +
           QStringLiteral(".rels");
}

// One token of a part as the reader gave it, read without namespace processing so that prefixes
// and declarations are written back exactly as they stood.
struct Ficha {
    QXmlStreamReader::TokenType tipo = QXmlStreamReader::NoToken;
    QString nombre; // qualified name; the target of a processing instruction
    QXmlStreamAttributes atributos;
    QString texto; // characters, comment, instruction data
    // Doubles as the standalone flag when the token is the document start, whose version goes in
    // nombre.
    bool cdata = false;
};

// Returns a view into the argument, so the text passed in must outlive the result. "x:row" gives
// "row", and a name without a prefix comes back whole.
QStringView localDe(QStringView calificado)
{
    const qsizetype dos = calificado.lastIndexOf(QLatin1Char(':'));
    return dos < 0 ? calificado : calificado.mid(dos + 1);
}
QString prefijo(QStringView calificado)
{
    const qsizetype dos = calificado.indexOf(QLatin1Char(':'));
    return dos < 0 ? QString() : calificado.left(dos).toString();
}

// Copies what the token holds into owned strings, because the reader's views stop being valid at
// its next step. Throws on a document type or an entity reference, so callers may also use it just
// as a check and drop the result.
Ficha ficha(const QXmlStreamReader &r)
{
    Ficha f;
    f.tipo = r.tokenType();
    switch (f.tipo) {
    case QXmlStreamReader::StartDocument:
        f.nombre = r.documentVersion().toString();
        f.cdata = r.isStandaloneDocument();
        break;
    case QXmlStreamReader::StartElement:
        f.nombre = r.qualifiedName().toString();
        f.atributos = r.attributes();
        break;
    case QXmlStreamReader::EndElement:
        f.nombre = r.qualifiedName().toString();
        break;
    case QXmlStreamReader::Characters:
    case QXmlStreamReader::Comment:
        f.texto = r.text().toString();
        f.cdata = r.isCDATA();
        break;
    case QXmlStreamReader::ProcessingInstruction:
        f.nombre = r.processingInstructionTarget().toString();
        f.texto = r.processingInstructionData().toString();
        break;
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        throw FallaPaquete{QStringLiteral("el XML declara entidades")};
    default:
        break;
    }
    return f;
}

void escribir(QXmlStreamWriter &w, const Ficha &f)
{
    switch (f.tipo) {
    case QXmlStreamReader::StartDocument:
        // The reader reports a document start even when the part has no XML declaration. Its
        // version is then empty, and 1.0 is written instead.
        if (f.cdata)
            w.writeStartDocument(f.nombre.isEmpty() ? QStringLiteral("1.0") : f.nombre, true);
        else
            w.writeStartDocument(f.nombre.isEmpty() ? QStringLiteral("1.0") : f.nombre);
        break;
    case QXmlStreamReader::StartElement:
        w.writeStartElement(f.nombre);
        // With namespace processing off, xmlns declarations arrive among the attributes and are
        // written back here like the others. With it on they would be missing from this list.
        for (const QXmlStreamAttribute &a : f.atributos)
            w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        break;
    case QXmlStreamReader::EndElement:
        w.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (f.cdata)
            w.writeCDATA(f.texto);
        else
            w.writeCharacters(f.texto);
        break;
    case QXmlStreamReader::Comment:
        w.writeComment(f.texto);
        break;
    case QXmlStreamReader::ProcessingInstruction:
        w.writeProcessingInstruction(f.nombre, f.texto);
        break;
    case QXmlStreamReader::EndDocument:
        w.writeEndDocument();
        break;
    default:
        break;
    }
}

// Must follow a reading loop: atEnd() is also true after an error, so the loop's end alone does
// not tell a complete part from a broken one.
void comprobar(const QXmlStreamReader &r, const QString &parte)
{
    if (r.hasError())
        throw FallaPaquete{QStringLiteral("la parte %1 no es XML válido").arg(parte)};
}

// The prefix the part's root binds to a namespace ("" for the default one); nullopt-like: `hay`
// false when the root does not declare it.
QString prefijoDe(const QByteArray &xml, const QString &ns, bool &hay)
{
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(false);
    hay = false;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            // Looks at the root element alone, since the caller needs one prefix that holds for
            // the whole part. An empty result may mean the default namespace or no declaration,
            // which is why hay is separate. For "xmlns:w" the first six characters are dropped,
            // leaving "w".
            for (const QXmlStreamAttribute &a : r.attributes()) {
                const QString n = a.qualifiedName().toString();
                if (a.value() == ns &&
                    (n == QLatin1String("xmlns") || n.startsWith(QLatin1String("xmlns:")))) {
                    hay = true;
                    return n == QLatin1String("xmlns") ? QString() : n.mid(6);
                }
            }
            return {};
        }
    return {};
}

QString nombreEn(const QString &pref, const char *nombre)
{
    return pref.isEmpty() ? QString::fromLatin1(nombre) : pref + QLatin1Char(':') + QLatin1String(nombre);
}

// Replaces each placeholder, in order and without regard to case, in the text the segments make
// together; the value goes into the segment where the placeholder begins, the rest of it leaves
// the segments it covered.
void reemplazarEnSegmentos(const std::vector<QString *> &segmentos, const QList<ParPlantilla> &pares)
{
    // Pairs run one after another over the same segments, so a value inserted by an earlier pair
    // can itself contain a later pair's placeholder and be replaced in turn.
    for (const ParPlantilla &par : pares) {
        // An empty placeholder would match at every position, and with an empty value the search
        // would never move on.
        if (par.marcador.isEmpty())
            continue;
        qsizetype desde = 0;
        for (;;) {
            // Joined again on each turn because the previous replacement changed the segments and
            // their lengths.
            QString todo;
            for (const QString *s : segmentos)
                todo += *s;
            const qsizetype p = todo.indexOf(par.marcador, desde, Qt::CaseInsensitive);
            if (p < 0)
                break;
            const qsizetype fin = p + par.marcador.size();
            // Segments "Hola {NO" and "MBRE}!" with {NOMBRE} set to "Ana" match from p = 5 to fin
            // = 13. The first spans 0 to 8, so its characters 5 to 8 become the value: "Hola Ana".
            // The second spans 8 to 14, so its characters 0 to 5 are removed, leaving "!".
            qsizetype base = 0;
            bool puesto = false;
            for (QString *s : segmentos) {
                // The end is computed before the segment is edited, so base keeps counting in the
                // joined text where the match was found.
                const qsizetype a = base, b = base + s->size();
                base = b;
                const qsizetype lo = std::max(a, p) - a, hi = std::min(b, fin) - a;
                // Skips segments outside the match as well as empty ones, which must not be taken
                // as the place for the value.
                if (lo >= hi)
                    continue;
                if (!puesto)
                    s->replace(lo, hi - lo, par.valor);
                else
                    s->remove(lo, hi - lo);
                puesto = true;
            }
            // The search resumes after the inserted value, so a value that contains its own
            // placeholder is not expanded without end.
            desde = p + par.valor.size();
        }
    }
}

// Works in two passes because a placeholder may be split over several runs, and its first piece
// can be rewritten only once the rest has been seen. Both passes must pick text elements by the
// same test: the k-th one met in the second pass takes the k-th text of the first.
QByteArray rellenarDocumento(const QByteArray &xml, const QString &parte, const QList<ParPlantilla> &pares)
{
    bool hay = false;
    const QString w = prefijoDe(xml, NsWord, hay);
    if (!hay)
        throw FallaPaquete{QStringLiteral("la parte %1 no es un documento").arg(parte)};
    const QString nP = nombreEn(w, "p"), nR = nombreEn(w, "r"), nT = nombreEn(w, "t");

    // First pass: the text of every run's text element and the paragraph that holds it.
    std::vector<QString> textos;
    // Runs parallel to textos. A value of -1 marks text outside any paragraph, and all such text
    // is treated as one group.
    std::vector<int> parrafoDe;
    {
        QXmlStreamReader r(xml);
        r.setNamespaceProcessing(false);
        QStringList pila;
        // A stack, because a paragraph can hold another one, as with a text box inside a run.
        // Inner text gets its own number, and the outer paragraph's number applies again once the
        // inner one closes.
        std::vector<int> parrafos;
        int nParrafos = 0;
        bool enTexto = false;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t == QXmlStreamReader::StartElement) {
                const QString n = r.qualifiedName().toString();
                if (n == nP)
                    parrafos.push_back(nParrafos++);
                // Counts a text element only when its direct parent is a run. Other run content,
                // such as a tab or a break, adds nothing to the joined text, so a placeholder is
                // found even across it.
                if (n == nT && !pila.isEmpty() && pila.last() == nR) {
                    textos.emplace_back();
                    parrafoDe.push_back(parrafos.empty() ? -1 : parrafos.back());
                    enTexto = true;
                }
                pila << n;
            } else if (t == QXmlStreamReader::EndElement) {
                const QString n = pila.takeLast();
                if (n == nP && !parrafos.empty())
                    parrafos.pop_back();
                if (n == nT)
                    enTexto = false;
            } else if (t == QXmlStreamReader::Characters && enTexto) {
                // Appends, since the reader may deliver one element's text in several pieces.
                textos.back() += r.text();
            } else {
                ficha(r); // refuses entity declarations
            }
        }
        comprobar(r, parte);
    }
    // Kept to tell later which texts really changed.
    const std::vector<QString> antes = textos;
    // Holds pointers into textos, which must not grow or shrink from here on.
    QHash<int, std::vector<QString *>> porParrafo;
    // Keeps the paragraphs in the order they first appear, which iterating over the hash would not
    // give.
    std::vector<int> orden;
    for (size_t i = 0; i < textos.size(); ++i) {
        if (!porParrafo.contains(parrafoDe[i]))
            orden.push_back(parrafoDe[i]);
        porParrafo[parrafoDe[i]].push_back(&textos[i]);
    }
    // Each paragraph is joined on its own, so a placeholder that starts in one paragraph and ends
    // in the next is not found.
    for (int p : orden)
        reemplazarEnSegmentos(porParrafo[p], pares);

    // Second pass: the part written back with the new texts.
    QByteArray salida;
    QXmlStreamWriter escritor(&salida);
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(false);
    QStringList pila;
    size_t k = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::Invalid)
            break;
        Ficha f = ficha(r);
        if (t == QXmlStreamReader::StartElement && f.nombre == nT && !pila.isEmpty() && pila.last() == nR) {
            const size_t i = k++;
            // A value may begin or end with spaces, which a consumer may drop without this
            // attribute. Unchanged texts, and elements that already carry the attribute, keep
            // their attributes as they were.
            if (textos[i] != antes[i] && !f.atributos.hasAttribute(QStringLiteral("xml:space")))
                f.atributos.append(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            escribir(escritor, f);
            escritor.writeCharacters(textos[i]);
            // The new text is already written, so the old content is read and dropped up to the
            // matching end tag. That tag is consumed here, which is why this element is never
            // pushed on pila and the end is written by hand.
            int nivel = 1;
            while (nivel > 0 && !r.atEnd()) {
                const auto s = r.readNext();
                if (s == QXmlStreamReader::StartElement)
                    ++nivel;
                else if (s == QXmlStreamReader::EndElement)
                    --nivel;
            }
            escritor.writeEndElement();
            continue;
        }
        if (t == QXmlStreamReader::StartElement)
            pila << f.nombre;
        else if (t == QXmlStreamReader::EndElement && !pila.isEmpty())
            pila.removeLast();
        escribir(escritor, f);
    }
    comprobar(r, parte);
    return salida;
}

// The texts of the shared-strings part, in order (phonetic runs left out).
QStringList textosCompartidos(const QByteArray &xml)
{
    QStringList lista;
    QXmlStreamReader r(xml);
    int enFonetico = 0;
    bool enT = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            // Each entry adds a string even if it turns out empty, because cells refer to entries
            // by position and a skipped one would shift all that follow. Formatted pieces are
            // joined, so "{NOM" and "BRE}" in one entry give "{NOMBRE}".
            if (r.name() == QLatin1String("si"))
                lista << QString();
            else if (r.name() == QLatin1String("rPh"))
                ++enFonetico;
            else if (r.name() == QLatin1String("t"))
                enT = true;
        } else if (t == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("rPh"))
                --enFonetico;
            else if (r.name() == QLatin1String("t"))
                enT = false;
        } else if (t == QXmlStreamReader::Characters && enT && !enFonetico && !lista.isEmpty()) {
            lista.last() += r.text();
        } else if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
            throw FallaPaquete{QStringLiteral("el XML declara entidades")};
        }
    }
    if (r.hasError())
        throw FallaPaquete{QStringLiteral("la parte de textos compartidos no es XML válido")};
    return lista;
}

// What a cell holds, read from its tokens: its type attribute, its value, its inline text (phonetic
// runs left out) and whether it has a formula.
struct Celda {
    QString tipo, v, enLinea;
    bool formula = false;
};

// The text a cell shows when it is a constant text cell; `es` false otherwise.
QString textoDeCelda(const Celda &c, const QStringList &compartidos, bool &es)
{
    es = false;
    // The stored value of a formula cell is its result; treating it as text would let the filler
    // overwrite the formula.
    if (c.formula)
        return {};
    // The value is an index into the shared texts. One that is not a number or lies out of range
    // makes the cell count as not text, so it is left alone instead of failing the whole sheet.
    if (c.tipo == QLatin1String("s")) {
        bool ok = false;
        const int i = c.v.trimmed().toInt(&ok);
        if (!ok || i < 0 || i >= compartidos.size())
            return {};
        es = true;
        return compartidos.at(i);
    }
    if (c.tipo == QLatin1String("inlineStr")) {
        es = true;
        return c.enLinea;
    }
    return {};
}

// A part's text and how it was written: the reader's offsets count the characters of the text, so
// the part is decoded first (its byte order mark, else its declared encoding, else UTF-8).
QString textoDeParte(const QByteArray &xml, const QString &parte, bool &enUtf8)
{
    // With the data as sole argument, this recognises a byte order mark only. A mark takes
    // precedence over whatever encoding the declaration names.
    std::optional<QStringConverter::Encoding> marca = QStringConverter::encodingForData(xml);
    QStringDecoder decodificador;
    if (marca) {
        decodificador = QStringDecoder(*marca);
        enUtf8 = *marca == QStringConverter::Utf8;
    } else {
        QXmlStreamReader r(xml);
        const QString declarada =
            r.readNext() == QXmlStreamReader::StartDocument ? r.documentEncoding().toString() : QString();
        enUtf8 = declarada.isEmpty() || declarada.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
        decodificador =
            enUtf8 ? QStringDecoder(QStringConverter::Utf8) : QStringDecoder(declarada.toLatin1());
    }
    // An encoding name that Qt cannot decode ends here, and bytes that do not fit the chosen
    // encoding end at the check below, so damaged text is never written on as replacement
    // characters.
    if (!decodificador.isValid())
        throw FallaPaquete{QStringLiteral("la parte %1 no es XML válido").arg(parte)};
    QString texto = decodificador.decode(xml);
    if (decodificador.hasError())
        throw FallaPaquete{QStringLiteral("la parte %1 no es XML válido").arg(parte)};
    return texto;
}

// The sheet with every constant text cell that is a placeholder turned into an inline text cell of
// its value. Only those cells are written anew: every other character of the part stays as it was
// (a part not in UTF-8 comes back in UTF-8, its declaration saying so).
QByteArray rellenarHoja(const QByteArray &xml, const QString &parte, const QStringList &compartidos,
                        const QList<ParPlantilla> &pares)
{
    // The pair whose placeholder a cell's text is, looked up once per distinct text: a sheet repeats
    // its shared texts in many cells.
    QHash<QString, const ParPlantilla *> parPorTexto;
    // Compares the entire cell text with the placeholder, ignoring case: "{total}" matches
    // "{TOTAL}", but "Suma {TOTAL}" does not and stays. The first matching pair wins. A null
    // result is remembered too, so a text without a match is not searched again.
    const auto parDe = [&](const QString &texto) -> const ParPlantilla * {
        const auto visto = parPorTexto.constFind(texto);
        if (visto != parPorTexto.cend())
            return *visto;
        const ParPlantilla *par = nullptr;
        for (const ParPlantilla &p : pares)
            if (!p.marcador.isEmpty() && texto.compare(p.marcador, Qt::CaseInsensitive) == 0) {
                par = &p;
                break;
            }
        parPorTexto.insert(texto, par);
        return par;
    };
    bool enUtf8 = true;
    const QString fuente = textoDeParte(xml, parte, enUtf8);
    QString salida;
    qsizetype copiado = 0; // the source is copied up to here
    // Everything before copiado is either already in salida or deliberately replaced, so offsets
    // must be passed in rising order. For a replaced cell at 100 to 140, the text up to 100 is
    // copied, the new cell is appended, and copying later resumes at 140.
    const auto copiarHasta = [&](qsizetype hasta) {
        salida += QStringView(fuente).mid(copiado, hasta - copiado);
        copiado = hasta;
    };
    QXmlStreamReader r(fuente);
    r.setNamespaceProcessing(false);
    std::vector<bool> enFila; // per open element: whether it is a row
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::Invalid)
            break;
        if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
            throw FallaPaquete{QStringLiteral("el XML declara entidades")};
        // The result is encoded as UTF-8 at the end, so the old declaration would name the wrong
        // encoding. A new one is written, and copying resumes after the old one.
        if (t == QXmlStreamReader::StartDocument && !enUtf8) {
            copiarHasta(0);
            salida += QStringLiteral("<?xml version=\"%1\" encoding=\"UTF-8\"%2?>")
                          .arg(r.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                             : r.documentVersion().toString(),
                               r.isStandaloneDocument() ? QStringLiteral(" standalone=\"yes\"") : QString());
            copiado = qsizetype(r.characterOffset());
            continue;
        }
        if (t == QXmlStreamReader::EndElement) {
            // Matches the push made for each start tag outside cells. Cells are never pushed,
            // since the inner loop below consumes their end tags.
            if (!enFila.empty())
                enFila.pop_back();
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        const QStringView nombre = localDe(r.qualifiedName());
        // An element named c counts as a cell only directly inside a row; elsewhere it is treated
        // as an ordinary element and its children are still visited.
        if (nombre != QLatin1String("c") || enFila.empty() || !enFila.back()) {
            enFila.push_back(nombre == QLatin1String("row"));
            continue;
        }
        // A cell: its start tag ends here, and a tag holds no other "<" (attribute values cannot).
        const qsizetype inicio = fuente.lastIndexOf(QLatin1Char('<'), qsizetype(r.characterOffset()) - 1);
        // Name and attributes are copied now, because the loop below moves the reader to the
        // cell's end and they are needed to write the new one.
        const QString calificado = r.qualifiedName().toString();
        const QXmlStreamAttributes atributos = r.attributes();
        Celda celda;
        celda.tipo = atributos.value(QLatin1String("t")).toString();
        bool enV = false, enT = false;
        int fonetico = 0, nivel = 1;
        // Reads through the cell's own end tag, so the reader's offset afterwards is the first
        // character after the cell. The start tag is already read, hence the level begins at 1.
        while (nivel > 0 && !r.atEnd()) {
            const auto s = r.readNext();
            if (s == QXmlStreamReader::Invalid)
                break;
            if (s == QXmlStreamReader::DTD || s == QXmlStreamReader::EntityReference)
                throw FallaPaquete{QStringLiteral("el XML declara entidades")};
            if (s == QXmlStreamReader::StartElement) {
                ++nivel;
                const QStringView n = localDe(r.qualifiedName());
                enV = n == QLatin1String("v");
                enT = n == QLatin1String("t");
                celda.formula = celda.formula || n == QLatin1String("f");
                fonetico += n == QLatin1String("rPh");
            } else if (s == QXmlStreamReader::EndElement) {
                --nivel;
                enV = enT = false;
                fonetico -= localDe(r.qualifiedName()) == QLatin1String("rPh");
            } else if (s == QXmlStreamReader::Characters) {
                if (enV)
                    celda.v += r.text();
                if (enT && !fonetico)
                    celda.enLinea += r.text();
            }
        }
        comprobar(r, parte);
        bool esTexto = false;
        const QString texto = textoDeCelda(celda, compartidos, esTexto);
        const ParPlantilla *par = esTexto ? parDe(texto) : nullptr;
        // A cell that stays needs no work here: it lies after copiado and is carried over by a
        // later copy.
        if (!par)
            continue;
        copiarHasta(inicio);
        const QString pref = prefijo(calificado);
        // Appends a fragment straight to salida. The new child elements take the cell's own prefix
        // so that they stay in its namespace: "x:c" gets "x:is" and "x:t", while "c" gets "is" and
        // "t".
        QXmlStreamWriter w(&salida);
        w.writeStartElement(calificado);
        // The old type is left out because the new one is written below, and writing both would
        // repeat an attribute. The others are kept, so the cell keeps its position and style.
        for (const QXmlStreamAttribute &a : atributos)
            if (a.qualifiedName() != QLatin1String("t"))
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        w.writeStartElement(nombreEn(pref, "is"));
        w.writeStartElement(nombreEn(pref, "t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(par->valor);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        copiado = qsizetype(r.characterOffset());
    }
    comprobar(r, parte);
    // Copies what follows the last replaced cell, or the whole part when none matched.
    copiarHasta(fuente.size());
    return salida.toUtf8();
}

// Copies the package to a file beside the destination, replaces the parts given there and moves the
// result onto the destination.
void escribirPaquete(const QString &origen, const QString &destino,
                     const QList<QPair<zip_uint64_t, QByteArray>> &partes)
{
    // Lies in the destination's own folder, so the final rename does not have to cross file
    // systems.
    const QString temporal = destino + QStringLiteral(".kdtmp");
    // QFile::copy refuses to overwrite, so a leftover of the same name must go first.
    QFile::remove(temporal);
    if (!QFile::copy(origen, temporal))
        throw FallaPaquete{QStringLiteral("no se puede escribir %1").arg(destino)};
    bool listo = false;
    // Removes the temporary file on each early exit. Declared before zip so that it is destroyed
    // after it: the archive is released first, then the file is deleted.
    struct Limpieza {
        const QString &ruta;
        bool &listo;
        ~Limpieza()
        {
            if (!listo)
                QFile::remove(ruta);
        }
    } limpieza{temporal, listo};
    ZipAbierto zip;
    abrirZip(zip, temporal, 0);
    // The indexes were taken from the source archive. They hold here because the temporary file is
    // a byte-for-byte copy with the same entries in the same order.
    for (const auto &[indice, datos] : partes) {
        // The last argument 0 leaves the bytes with the caller. libzip reads them when the archive
        // is closed, so partes must live until then.
        zip_source_t *fuente = zip_source_buffer(zip.z, datos.constData(), zip_uint64_t(datos.size()), 0);
        if (!fuente)
            throw FallaPaquete{QStringLiteral("no se puede escribir %1").arg(destino)};
        if (zip_file_replace(zip.z, indice, fuente, 0) != 0) {
            // The archive takes over the source only when the replacement succeeds; on failure it
            // still has to be freed here.
            zip_source_free(fuente);
            throw FallaPaquete{QStringLiteral("no se puede escribir %1").arg(destino)};
        }
    }
    // The changes are written at this point. A failed close leaves the archive open, so z stays
    // set and the destructor discards it; after a successful one z must be cleared, because the
    // handle no longer exists.
    const int cierre = zip_close(zip.z);
    if (cierre != 0)
        throw FallaPaquete{QStringLiteral("no se puede escribir %1").arg(destino)};
    zip.z = nullptr;
    // The finished package takes the destination's place in one step: an earlier filling of the
    // same name stays whole until then.
    std::error_code e;
    // Replaces an existing destination, which QFile::rename would refuse to do.
    std::filesystem::rename(std::filesystem::path(temporal.toStdU16String()),
                            std::filesystem::path(destino.toStdU16String()), e);
    if (e)
        throw FallaPaquete{QStringLiteral("no se puede escribir %1").arg(destino)};
    listo = true;
}

// Relleno receives the open source archive and returns the parts to replace. It runs to its end
// before anything is written, so a missing part or invalid XML fails without touching the
// destination. On success *error is left unchanged, and error may be null.
template <typename Relleno>
bool rellenar(const QString &origen, const QString &destino, QString *error, Relleno relleno)
{
    try {
        QList<QPair<zip_uint64_t, QByteArray>> partes;
        {
            // The inner scope closes the source before it is copied, while partes, declared
            // outside, stays alive until the new package is complete.
            ZipAbierto zip;
            abrirZip(zip, origen, ZIP_RDONLY | ZIP_CHECKCONS);
            partes = relleno(zip.z);
        }
        escribirPaquete(origen, destino, partes);
        return true;
    } catch (const FallaPaquete &f) {
        if (error)
            *error = f.motivo;
        return false;
    }
}

} // namespace

// Rewrites the main document part alone. Headers, footers and notes are separate parts in this
// format, so placeholders there remain.
bool RellenarWord(const QString &origen, const QString &destino, const QList<ParPlantilla> &pares,
                  QString *error)
{
    return rellenar(origen, destino, error, [&](zip_t *z) {
        const QString parte = parteprincipal(z, QStringLiteral("word/document.xml"));
        zip_uint64_t indice = 0;
        const QByteArray xml = parteObligatoria(z, parte, &indice);
        return QList<QPair<zip_uint64_t, QByteArray>>{{indice, rellenarDocumento(xml, parte, pares)}};
    });
}

// Fills the first sheet the workbook lists, following the chain from workbook to relationship id
// to sheet part. The shared texts are read but never rewritten, since cells of other sheets may
// use the same entries.
bool RellenarExcel(const QString &origen, const QString &destino, const QList<ParPlantilla> &pares,
                   QString *error)
{
    return rellenar(origen, destino, error, [&](zip_t *z) {
        const QString libro = parteprincipal(z, QStringLiteral("xl/workbook.xml"));
        const QByteArray xmlLibro = parteObligatoria(z, libro);
        QString idHoja;
        {
            QXmlStreamReader r(xmlLibro);
            // Stops at the first sheet that has a relationship id, so the check after the loop
            // covers the XML up to that point. The id is looked up by namespace, which works
            // whatever prefix the workbook uses.
            while (!r.atEnd() && idHoja.isEmpty())
                if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet"))
                    idHoja = r.attributes().value(NsRelaciones, QLatin1String("id")).toString();
                else if (r.tokenType() == QXmlStreamReader::DTD)
                    throw FallaPaquete{QStringLiteral("el XML declara entidades")};
            comprobar(r, libro);
        }
        // Must come before the lookup below: an empty id would switch it to matching by type with
        // an empty suffix, and the first relationship of any kind would pass for the sheet.
        if (idHoja.isEmpty())
            throw FallaPaquete{QStringLiteral("el libro no tiene hojas")};
        const QList<Relacion> rels = leerRelaciones(z, relsDe(libro));
        const QString hoja = parteDeRelacion(rels, carpetaDe(libro), QString(), idHoja);
        if (hoja.isEmpty())
            throw FallaPaquete{QStringLiteral("falta la primera hoja")};
        const QString parteTextos = parteDeRelacion(rels, carpetaDe(libro), QStringLiteral("/sharedStrings"));
        QStringList compartidos;
        QByteArray xmlTextos;
        // Shared texts are optional, as a workbook may hold numbers or inline texts alone. With an
        // empty list, cells that refer to shared texts fall out of range and are left as they are.
        if (!parteTextos.isEmpty() && leerParte(z, parteTextos, xmlTextos))
            compartidos = textosCompartidos(xmlTextos);
        zip_uint64_t indice = 0;
        const QByteArray xml = parteObligatoria(z, hoja, &indice);
        return QList<QPair<zip_uint64_t, QByteArray>>{{indice, rellenarHoja(xml, hoja, compartidos, pares)}};
    });
}

// Through ok, which may be null, the caller can tell an empty part from an absent one; both return
// no bytes. An unreadable package or part also gives false, and the reason is dropped.
QByteArray LeerParteOoxml(const QString &paquete, const QString &parte, bool *ok)
{
    // Cleared first so that the exception path needs no assignment of its own.
    if (ok)
        *ok = false;
    try {
        ZipAbierto zip;
        abrirZip(zip, paquete, ZIP_RDONLY);
        QByteArray datos;
        const bool hay = leerParte(zip.z, parte, datos);
        if (ok)
            *ok = hay;
        return datos;
    } catch (const FallaPaquete &) {
        return {};
    }
}

} // namespace Visor
