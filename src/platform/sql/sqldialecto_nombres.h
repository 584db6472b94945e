#pragma once
// Where the names of a T-SQL text stand, read with the dialect's tokenizer: code that rewrites table
// names (the shared synonyms, the mark of a table's own name) changes names only, never what a
// literal or a comment holds.
//
//   for (const auto &n : SqlDialecto::nombresDelTexto(sql))   // "@Admin_X" in WHERE A = '@Admin_X'
//       ...sql.mid(n.inicio, n.largo)...                       // is found once: the literal is text

#include <cstdint>
#include <QList>
#include <QString>

namespace SqlDialecto {

struct NombreEnTexto {
    enum class Clase : std::uint8_t {
        Palabra,    // a keyword or plain name, as written
        Delimitado, // [..] or "..", the delimiters included in the span
        Variable,   // @x (also a name written with a mark such as "@Admin_")
        Temporal,   // #x, ##x
    };
    Clase clase = Clase::Palabra;
    qsizetype inicio = 0; // offset in the text
    qsizetype largo = 0;  // characters it takes there
};

// The names of `tsql` in the order they stand (the braces of an escape such as "{fn ...}" read as
// blanks). Throws std::invalid_argument for a text the tokenizer
// cannot read (an unterminated literal, comment or delimited name; a character no token starts
// with): such a text is not run by either engine.
QList<NombreEnTexto> nombresDelTexto(const QString &tsql);

} // namespace SqlDialecto
