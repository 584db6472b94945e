#pragma once
// Rich text as RTF source, without widgets: a reader that gives the text with the formatting the
// notes' toolbar sets (bold, italic, underline, font name and size, colour; the alignment and bullets
// of each paragraph) and a writer back to RTF. Every other control word or group is skipped; every
// character of text is kept (escaped characters, "\'xx" in the Windows code page, "\uN" Unicode).
// A damaged source still gives the text it holds. A text that is not RTF reads as plain text, one
// paragraph per line.
//
//   Rtf::Documento d = Rtf::Leer(notas);         // notas: "{\rtf1 ... }" or plain text
//   d.parrafos[0].tramos[0].negrita = true;
//   QString fuente = Rtf::Escribir(d);          // reads back to d
//   QString texto = d.texto();                  // the plain text, paragraphs joined by '\n'

#include <optional>
#include <QList>
#include <QString>

namespace Rtf {

// A run of text with one character format. Empty font and size 0: the document's default. In the
// text, '\t' is a tab and U+2028 a line break inside the paragraph.
struct Tramo {
    QString texto;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    QString fuente;
    double tamano = 0;             // points
    std::optional<unsigned> color; // 0xRRGGBB; none: the automatic colour
    bool operator==(const Tramo &) const = default;
};

enum class Alineacion { Izquierda, Centro, Derecha, Justificada };

struct Parrafo {
    Alineacion alineacion = Alineacion::Izquierda;
    bool vineta = false;
    QList<Tramo> tramos;
    bool operator==(const Parrafo &) const = default;
    QString texto() const;
};

struct Documento {
    QList<Parrafo> parrafos;
    bool operator==(const Documento &) const = default;
    // The plain text: paragraphs joined by '\n', line breaks as '\n', tabs kept.
    QString texto() const;
};

// Whether the text is RTF source (it starts, after blanks, with "{\rtf").
bool EsRtf(const QString &texto);
// The document an RTF source (or a plain text) holds.
Documento Leer(const QString &fuente);
// The RTF source of a document (Windows code page 1252 with Unicode escapes for the rest).
QString Escribir(const Documento &documento);

} // namespace Rtf
