// The RTF reader and writer of rich-text notes.
#include "util/rtf.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <QStringList>

namespace Rtf {

namespace {

// Stands for a "\line" break inside a run's text, apart from paragraph ends: Escribir turns it
// back into "\line" and Parrafo::texto into a newline.
constexpr QChar kSaltoLinea(0x2028);

// Code page 1252 from 0x80 to 0x9F; the rest of the page is Latin-1. 0: not assigned.
constexpr char16_t kCp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// 0x93 is entry 19 of the table, U+201C. A code without an entry, such as 0x81, keeps its own
// number as the character.
QChar deCp1252(int codigo)
{
    if (codigo >= 0x80 && codigo < 0xA0 && kCp1252Alto[codigo - 0x80] != 0)
        return QChar(kCp1252Alto[codigo - 0x80]);
    return QChar(char16_t(codigo));
}

// Where the text of a group goes.
enum class Destino { Texto, Fuentes, Colores, Omitir, Vineta };

// The character state that a group inherits at "{" and gives back at "}".
struct FormatoCaracter {
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    // -1 is no font: the table takes numbers from 0 up, so the lookup in tramoDe finds nothing and
    // the run has no font name.
    int fuente = -1;
    // Half points, as "\fs" counts them; 0 when no size was given.
    int mediosPuntos = 0;
    int color = 0;
    int saltoUnicode = 1; // \ucN: characters that stand in for each \uN
};

// One level of the brace stack. Alignment and bullet are not here but in Lector, because they
// belong to the paragraph and outlast a closing brace.
struct Grupo {
    FormatoCaracter formato;
    Destino destino = Destino::Texto;
};

// Reads a source in one pass: leer splits it into braces, controls and characters, controlDesde
// cuts out a control, palabra changes the state and caracter sends a character where the current
// group's destination says. Nothing is reset between readings, so an object serves for one source.
// With respetarDestinos false no group is skipped or taken as a table, and all the text lands in
// the document.
class Lector {
public:
    Lector(const QString &fuente, bool respetarDestinos) : m_fuente(fuente), m_destinos(respetarDestinos) {}

    Documento leer(bool &equilibrado)
    {
        // A base group beneath the source's first brace, so that grupo() has an element to return
        // even for text outside the braces.
        m_pila.append(Grupo{});
        const qsizetype n = m_fuente.size();
        bool desbordado = false;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = m_fuente[i];
            if (c == u'{') {
                // The copy takes the destination along with the format, so groups nested in a
                // skipped group are skipped too.
                m_pila.append(m_pila.last());
                continue;
            }
            if (c == u'}') {
                // The base group is never removed; a surplus "}" is only noted, and makes the
                // source count as unbalanced.
                if (m_pila.size() > 1)
                    m_pila.removeLast();
                else
                    desbordado = true;
                continue;
            }
            if (c == u'\\') {
                // The index returned is that of the last character consumed; the loop's own ++i
                // steps past it.
                i = controlDesde(i);
                continue;
            }
            // Raw line breaks only lay out the source; the text's own breaks come as control
            // words.
            if (c == u'\r' || c == u'\n')
                continue;
            caracter(c);
        }
        // Every group that opened was closed, and none more.
        equilibrado = !desbordado && m_pila.size() == 1;
        cerrarParrafo(true);
        return m_documento;
    }

private:
    Grupo &grupo() { return m_pila.last(); }

    // Reads the control word or symbol at i; returns the index of its last character.
    qsizetype controlDesde(qsizetype i)
    {
        const qsizetype n = m_fuente.size();
        if (i + 1 >= n)
            return i;
        const QChar s = m_fuente[i + 1];
        if (s == u'\\' || s == u'{' || s == u'}') {
            caracter(s);
            return i + 1;
        }
        if (s == u'\'') {
            bool ok = false;
            // "\'e9" gives 0xE9, "é", and the reading resumes after the second digit. Without two
            // valid digits only "\'" is consumed and what follows is read as ordinary source.
            const QString hex = m_fuente.mid(i + 2, 2);
            const int codigo = hex.toInt(&ok, 16);
            if (!ok || hex.size() != 2)
                return i + 1;
            caracter(deCp1252(codigo));
            return i + 3;
        }
        if (s == u'*') {
            // "\*" marks a destination that a reader may ignore, and here the whole group is
            // skipped. A "\pn" that follows is still seen, since palabra runs in skipped groups as
            // well.
            if (m_destinos)
                grupo().destino = Destino::Omitir;
            return i + 1;
        }
        if (s == u'~') {
            caracter(QChar(0x00A0));
            return i + 1;
        }
        if (s == u'_') {
            caracter(QChar(u'-'));
            return i + 1;
        }
        if (s == u'\r' || s == u'\n') {
            // A backslash before a line break means "\par". With CR LF the LF left over is dropped
            // by leer.
            palabra(QStringLiteral("par"), false, 0);
            return i + 1;
        }
        if (!s.isLetter())
            return i + 1; // another control symbol (\- \: \|): nothing to show
        // In "\fs24 Hola" the name is "fs", the number 24, and the blank belongs to the control;
        // the text starts at "H".
        qsizetype j = i + 1;
        while (j < n && m_fuente[j].isLetter() && m_fuente[j].unicode() < 128)
            ++j;
        const QString nombre = m_fuente.mid(i + 1, j - i - 1);
        const qsizetype inicioNumero = j;
        if (j < n && m_fuente[j] == u'-')
            ++j;
        while (j < n && m_fuente[j].isDigit())
            ++j;
        bool conNumero = false;
        // Without digits the conversion fails, so "\b" arrives with conNumero false and "\b0" with
        // it true: that is how on and off are told apart.
        const int numero = m_fuente.mid(inicioNumero, j - inicioNumero).toInt(&conNumero);
        // Just one blank is the delimiter; a second one is text.
        if (j < n && m_fuente[j] == u' ')
            ++j;
        palabra(nombre, conNumero, numero);
        return j - 1;
    }

    void palabra(const QString &p, bool conNumero, int numero)
    {
        Grupo &g = grupo();
        FormatoCaracter &f = g.formato;
        // For the on/off words: "\b" and "\b1" switch on, "\b0" switches off.
        const bool activa = !conNumero || numero != 0;
        // Bullets are told by their paragraph's numbering groups, wherever they sit.
        if ((p == u"pntext" || p == u"listtext") && g.destino == Destino::Texto) {
            // The flag marks the paragraph, while the group's own text, the bullet sign and its
            // tab, is kept out of the run text by the destination.
            m_vineta = true;
            if (m_destinos)
                g.destino = Destino::Vineta;
            return;
        }
        if ((p == u"pn" && g.destino != Destino::Fuentes && g.destino != Destino::Colores) ||
            (p == u"ls" && g.destino == Destino::Texto)) {
            // "\pn" counts even in a group already skipped, because it usually comes as "{\*\pn".
            // "\ls" counts only in text, since the list override table uses the same word to
            // number its entries.
            m_vineta = true;
            if (p == u"pn" && m_destinos)
                g.destino = Destino::Omitir;
            return;
        }
        if (m_destinos) {
            if (p == u"fonttbl") {
                g.destino = Destino::Fuentes;
                return;
            }
            if (p == u"colortbl") {
                g.destino = Destino::Colores;
                return;
            }
            // The text in these groups is not part of the note's body.
            if (p == u"stylesheet" || p == u"info" || p == u"pict" || p == u"object" || p == u"header" ||
                p == u"footer" || p == u"footnote" || p == u"listtable" || p == u"listoverridetable" ||
                p == u"filetbl" || p == u"rsidtbl" || p == u"generator" || p == u"themedata" ||
                p == u"latentstyles" || p == u"xmlnstbl") {
                g.destino = Destino::Omitir;
                return;
            }
        }
        // Only the number matters here; the name arrives through caracter and is stored under this
        // number at its ";".
        if (g.destino == Destino::Fuentes) {
            if (p == u"f")
                m_fuenteEnTabla = numero;
            return;
        }
        // Each component replaces its own byte, so their order is free: red 255, green 128, blue 0
        // give 0xFF8000.
        if (g.destino == Destino::Colores) {
            if (p == u"red")
                m_colorEnTabla = (m_colorEnTabla & 0x00FFFF) | (unsigned(numero & 0xFF) << 16);
            else if (p == u"green")
                m_colorEnTabla = (m_colorEnTabla & 0xFF00FF) | (unsigned(numero & 0xFF) << 8);
            else if (p == u"blue")
                m_colorEnTabla = (m_colorEnTabla & 0xFFFF00) | unsigned(numero & 0xFF);
            else
                return;
            // Tells an explicit black, with three components of 0, from an empty entry, which
            // means the default colour.
            m_colorConComponentes = true;
            return;
        }
        if (p == u"b")
            f.negrita = activa;
        else if (p == u"i")
            f.cursiva = activa;
        else if (p == u"ul")
            f.subrayado = activa;
        else if (p == u"ulnone")
            f.subrayado = false;
        else if (p == u"f")
            f.fuente = numero;
        else if (p == u"fs")
            f.mediosPuntos = numero;
        else if (p == u"cf")
            f.color = numero;
        else if (p == u"uc")
            f.saltoUnicode = numero < 0 ? 0 : numero;
        else if (p == u"plain") {
            const int salto = f.saltoUnicode;
            f = FormatoCaracter{};
            f.saltoUnicode = salto;
        } else if (p == u"pard") {
            // Resets the paragraph's properties only; bold, font and the rest of the character
            // format go on.
            m_alineacion = Alineacion::Izquierda;
            m_vineta = false;
        } else if (p == u"ql")
            m_alineacion = Alineacion::Izquierda;
        else if (p == u"qc")
            m_alineacion = Alineacion::Centro;
        else if (p == u"qr")
            m_alineacion = Alineacion::Derecha;
        else if (p == u"qj")
            m_alineacion = Alineacion::Justificada;
        else if (p == u"par" || p == u"sect" || p == u"page") {
            // A "\par" inside a skipped group or a bullet must not split the paragraph around it.
            if (g.destino == Destino::Texto)
                cerrarParrafo(false);
        } else if (p == u"line")
            caracter(kSaltoLinea);
        else if (p == u"tab")
            caracter(QChar(u'\t'));
        else if (p == u"u" && conNumero) {
            caracter(QChar(char16_t(numero < 0 ? numero + 65536 : numero)));
            m_saltar = f.saltoUnicode;
        } else if (p == u"emdash")
            caracter(QChar(0x2014));
        else if (p == u"endash")
            caracter(QChar(0x2013));
        else if (p == u"lquote")
            caracter(QChar(0x2018));
        else if (p == u"rquote")
            caracter(QChar(0x2019));
        else if (p == u"ldblquote")
            caracter(QChar(0x201C));
        else if (p == u"rdblquote")
            caracter(QChar(0x201D));
        else if (p == u"bullet")
            caracter(QChar(0x2022));
    }

    // A character of text (or, right after "\uN", one of its stand-ins, which is dropped).
    void caracter(QChar c)
    {
        if (m_saltar > 0 && c != kSaltoLinea) {
            --m_saltar;
            return;
        }
        Grupo &g = grupo();
        switch (g.destino) {
        case Destino::Omitir:
        case Destino::Vineta:
            return;
        case Destino::Fuentes:
            // A font name is gathered one character at a time until its ";". The name is cleared
            // even when no number was given, so it does not run into the next one.
            if (c == u';') {
                if (m_fuenteEnTabla >= 0)
                    m_fuentes[m_fuenteEnTabla] = m_nombreFuente.trimmed();
                m_nombreFuente.clear();
            } else
                m_nombreFuente += c;
            return;
        case Destino::Colores:
            if (c == u';') {
                // Appended in source order, because "\cf" refers to an entry by its position.
                m_colores.append(m_colorConComponentes ? std::optional<unsigned>(m_colorEnTabla)
                                                       : std::nullopt);
                m_colorEnTabla = 0;
                m_colorConComponentes = false;
            }
            return;
        case Destino::Texto:
            break;
        }
        // A run starts when a character arrives in a new format, not when the format changes:
        // control words with no text after them leave no empty run, and braces that change nothing
        // do not split one.
        const Tramo t = tramoDe(g.formato);
        if (m_parrafo.tramos.isEmpty() || !mismoFormato(m_parrafo.tramos.last(), t)) {
            m_parrafo.tramos.append(t);
        }
        m_parrafo.tramos.last().texto += c;
        // Set only by text that reached the document; Leer relies on this to judge a damaged
        // source.
        m_hayTexto = true;
    }

    Tramo tramoDe(const FormatoCaracter &f) const
    {
        Tramo t;
        t.negrita = f.negrita;
        t.cursiva = f.cursiva;
        t.subrayado = f.subrayado;
        // The tables are consulted as each character arrives, so they must come before the text
        // that uses them.
        if (const auto it = m_fuentes.find(f.fuente); it != m_fuentes.end())
            t.fuente = it->second;
        t.tamano = f.mediosPuntos / 2.0;
        // Entry 0 and numbers beyond the table leave the run without a colour.
        if (f.color > 0 && f.color < m_colores.size())
            t.color = m_colores[f.color];
        return t;
    }

    static bool mismoFormato(const Tramo &a, const Tramo &b)
    {
        // Compares the looked-up values, so two font numbers with the same name stay in one run.
        return a.negrita == b.negrita && a.cursiva == b.cursiva && a.subrayado == b.subrayado &&
               a.fuente == b.fuente && a.tamano == b.tamano && a.color == b.color;
    }

    // Ends the paragraph being read. At the end of the source, a paragraph with no text after the
    // last "\par" is not one (every paragraph is closed by its "\par").
    void cerrarParrafo(bool final)
    {
        // Read at the paragraph's end, so an alignment word anywhere in it governs all of it.
        // Neither value is reset here: both carry over to the next paragraph until "\pard" or
        // another alignment word.
        m_parrafo.alineacion = m_alineacion;
        m_parrafo.vineta = m_vineta;
        // "a\par\par" gives "a" and an empty paragraph; the end of the source adds no third one.
        if (!final || !m_parrafo.tramos.isEmpty())
            m_documento.parrafos.append(m_parrafo);
        m_parrafo = Parrafo{};
    }

public:
    bool hayTexto() const { return m_hayTexto; }

private:
    // A reference, so the source string must outlive the reader.
    const QString &m_fuente;
    const bool m_destinos;
    QList<Grupo> m_pila;
    Documento m_documento;
    Parrafo m_parrafo;
    Alineacion m_alineacion = Alineacion::Izquierda;
    bool m_vineta = false;
    std::map<int, QString> m_fuentes;
    int m_fuenteEnTabla = -1;
    QString m_nombreFuente;
    QList<std::optional<unsigned>> m_colores;
    unsigned m_colorEnTabla = 0;
    bool m_colorConComponentes = false;
    int m_saltar = 0;
    bool m_hayTexto = false;
};

Documento leerPlano(const QString &texto)
{
    Documento d;
    QString t = texto;
    // Pairs go first; otherwise a CR LF would count as two line ends.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    for (const QString &linea : t.split(u'\n')) {
        Parrafo p;
        if (!linea.isEmpty()) {
            Tramo tramo;
            tramo.texto = linea;
            p.tramos.append(tramo);
        }
        // An empty line is kept as a paragraph without runs, so the line count survives.
        d.parrafos.append(p);
    }
    return d;
}

// A text escaped for RTF: the three special characters, tabs and line breaks as control words,
// code page 1252 letters as "\'xx" and everything else as "\uN?".
QString escapar(const QString &texto)
{
    QString r;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            r += u'\\';
            r += c;
        } else if (c == u'\t')
            r += QLatin1String("\\tab ");
        else if (c == kSaltoLinea)
            r += QLatin1String("\\line ");
        else if (u >= 0x20 && u < 0x80)
            r += c;
        else if (u >= 0xA0 && u <= 0xFF)
            r += QStringLiteral("\\'%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            r += QStringLiteral("\\u%1?").arg(int(std::int16_t(u)));
    }
    return r;
}

} // namespace

QString Parrafo::texto() const
{
    QString r;
    for (const Tramo &t : tramos)
        r += t.texto;
    r.replace(kSaltoLinea, u'\n');
    return r;
}

QString Documento::texto() const
{
    QStringList lineas;
    for (const Parrafo &p : parrafos)
        lineas << p.texto();
    return lineas.join(u'\n');
}

bool EsRtf(const QString &texto)
{
    return texto.trimmed().startsWith(QLatin1String("{\\rtf"));
}

Documento Leer(const QString &fuente)
{
    // Notes stored as plain text come through here too, one paragraph per line.
    if (!EsRtf(fuente))
        return leerPlano(fuente);
    bool equilibrado = false;
    Lector lector(fuente, true);
    Documento d = lector.leer(equilibrado);
    // An unbalanced source that still yielded text is accepted as read; the second reading is for
    // one that yielded none.
    if (equilibrado || lector.hayTexto())
        return d;
    // A damaged source whose text fell into a table or skipped group that never closed: its
    // groups are not trusted, every piece of text it holds is shown.
    Lector llano(fuente, false);
    return llano.leer(equilibrado);
}

// Works in two passes: the first collects the fonts and colours, since the tables must stand
// before the text, and the second writes the paragraphs with indexes into those lists. Both lists
// must stay unchanged after the first pass.
QString Escribir(const Documento &documento)
{
    // The font and colour tables of what the runs use; font 0 and colour 0 are the defaults.
    QStringList fuentes{QStringLiteral("Arial")};
    QList<unsigned> colores;
    for (const Parrafo &p : documento.parrafos)
        for (const Tramo &t : p.tramos) {
            // The search leaves out entry 0, so a run that names Arial gets an entry of its own
            // and the indexOf from 1 below always finds it.
            if (!t.fuente.isEmpty() && !fuentes.mid(1).contains(t.fuente))
                fuentes << t.fuente;
            if (t.color && !colores.contains(*t.color))
                colores << *t.color;
        }
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
    for (qsizetype k = 0; k < fuentes.size(); ++k)
        r += QStringLiteral("{\\f%1\\fnil %2;}").arg(k).arg(escapar(fuentes[k]));
    // The lone ";" is entry 0, the default colour; that is why colour k of the list is written as
    // "\cf" k + 1.
    r += QStringLiteral("}\r\n{\\colortbl ;");
    for (const unsigned c : colores)
        r += QStringLiteral("\\red%1\\green%2\\blue%3;")
                 .arg((c >> 16) & 0xFF)
                 .arg((c >> 8) & 0xFF)
                 .arg(c & 0xFF);
    r += QStringLiteral("}\r\n\\viewkind4\\uc1");
    for (const Parrafo &p : documento.parrafos) {
        // Needed at each paragraph, or the alignment and bullet of the one before would carry
        // over.
        r += QStringLiteral("\\pard");
        switch (p.alineacion) {
        case Alineacion::Izquierda:
            break;
        case Alineacion::Centro:
            r += QStringLiteral("\\qc");
            break;
        case Alineacion::Derecha:
            r += QStringLiteral("\\qr");
            break;
        case Alineacion::Justificada:
            r += QStringLiteral("\\qj");
            break;
        }
        // Leer recognises the bullet by either group and keeps the text of both out of the
        // paragraph.
        if (p.vineta)
            r +=
                QStringLiteral("{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent360{\\pntxtb\\'b7}}"
                               "\\fi-360\\li360");
        // Ends the last control word and is not part of the text.
        r += u' ';
        // A group per run lets its format end at the brace, with no words to switch it off.
        for (const Tramo &t : p.tramos) {
            QString formato;
            if (t.negrita)
                formato += QStringLiteral("\\b");
            if (t.cursiva)
                formato += QStringLiteral("\\i");
            if (t.subrayado)
                formato += QStringLiteral("\\ul");
            if (!t.fuente.isEmpty())
                formato += QStringLiteral("\\f%1").arg(fuentes.indexOf(t.fuente, 1));
            // Back to half points: 11.5 is written as 23. A size of 0 is left out, so it reads
            // back as 0.
            if (t.tamano > 0)
                formato += QStringLiteral("\\fs%1").arg(std::lround(t.tamano * 2));
            if (t.color)
                formato += QStringLiteral("\\cf%1").arg(colores.indexOf(*t.color) + 1);
            // The blank ends the last control word. In a run without format there is none to end,
            // and the blank would show up as text.
            r += formato.isEmpty() ? QStringLiteral("{") : QStringLiteral("{") + formato + u' ';
            r += escapar(t.texto);
            r += u'}';
        }
        // Written after the last paragraph as well; without it an empty last paragraph would be
        // lost on reading back.
        r += QStringLiteral("\\par\r\n");
    }
    r += u'}';
    return r;
}

} // namespace Rtf
