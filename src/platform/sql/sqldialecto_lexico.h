#pragma once
// The tokens of a T-SQL text and their writing back as text of the target engine. Shared by the
// source files of the translator; not part of the module's interface.

#include "platform/sql/sqldialecto.h"

#include <QSet>
#include <QString>
#include <span>
#include <vector>

namespace SqlDialecto::lexico {

enum class Clase : std::uint8_t {
    Palabra,  // keyword or plain identifier, as written
    Nombre,   // delimited identifier, [..] or "..": `texto` holds the name without delimiters
    Cadena,   // '...' as written (apostrophes included, inner ones doubled)
    Numero,   // 12, 1.5, .5, 1e3, 0x1F
    Variable, // @x, @@IDENTITY
    Temporal, // #x, ##x (as written)
    Simbolo,  // punctuation and operators: ( ) , . ; + - * / % = < > <= >= <> != !< !> & | ^ ~ += ...
              // and ? (a bound value's marker)
    Texto,    // text made by the translator, written out as it is
};

struct Token {
    Clase clase = Clase::Simbolo;
    QString texto;
    bool espacio = false; // blank before it (written back as one blank)
    bool unicode = false; // N'...'
    int pos = 0;          // offset in the source, for messages

    // A word of the given text (ASCII, any case).
    bool es(const char *palabra) const;
    bool esSimbolo(const char *simbolo) const
    {
        return clase == Clase::Simbolo && texto == QLatin1String(simbolo);
    }
    // Whether it can name a table, column or alias.
    bool esNombre() const;
};
using Tokens = std::vector<Token>;
using Tramo = std::span<const Token>;

// Splits a T-SQL text into tokens; blanks and comments are dropped (*conComentarios, when given, tells
// whether there was one). Throws std::invalid_argument for an unterminated literal, comment or
// delimited name, or a character that no token starts with.
Tokens tokenizar(QStringView sql, bool *conComentarios = nullptr);

// Whether a token is a keyword that starts a statement (SELECT, INSERT, DELETE, EXEC, ...): where one
// stands outside parentheses the statement before it ends, as T-SQL needs no ";".
bool iniciaSentencia(const Token &t);

// Writes tokens back as text for the engine: names after the identifier policy (see nombreMotor),
// #temporary names as their plain form, the N of N'...' dropped.
QString unir(Tramo tokens, Motor motor);

// Identifier policy: a name is written without quotes when it is a plain ASCII word that no engine
// reserves (so [TA_USUARIOS], TA_USUARIOS and ta_usuarios reach the same table: PostgreSQL folds it
// to lower case, SQLite ignores case); otherwise it is double-quoted, lower-cased (ASCII letters,
// as PostgreSQL folds) on PostgreSQL.
QString nombreMotor(const QString &nombre, Motor motor);
// The plain name of a temporary table: "#pedidos" → "kdtmp_pedidos", "##x" → "kdtmpg_x".
QString nombreTemporal(const QString &escrito);

// The set of the blank-separated words of `lista`.
QSet<QString> palabras(const char *lista);

// Whether a word is reserved by SQLite or PostgreSQL (so it needs quotes as a name).
bool reservadaMotor(QStringView palabra);

// Tokens the translator makes: a keyword or name (read as such by later passes), text written as it is.
Token palabra(const QString &t, bool espacio = true);
Token texto(const QString &t, bool espacio = true);
Token simbolo(const char *s, bool espacio = false);
// A copy of tokens whose first one has the given blank before it.
Tokens conEspacio(Tramo tokens, bool espacio);
void agregar(Tokens &destino, Tramo origen);
void agregar(Tokens &destino, Tramo origen, bool espacioPrimero);

// The index of the ")" that closes the "(" at `i`; throws when it is missing.
std::size_t cierre(Tramo t, std::size_t i);
// Splits at the commas outside parentheses.
std::vector<Tramo> porComas(Tramo t);
// The index of the first word `palabra` outside parentheses from `desde`, or t.size().
std::size_t buscarPalabra(Tramo t, const char *palabra, std::size_t desde = 0);

// The "?" markers of `salida` (tokens made from those of `fuente`, markers moved or repeated), each
// as its place among the markers of `fuente` (see Instruccion::marcas); empty when they keep their
// order, each once.
QList<int> ordenMarcas(Tramo salida, Tramo fuente);

[[noreturn]] void fallar(const QString &motivo);
[[noreturn]] void fallar(const QString &motivo, const Token &donde);

} // namespace SqlDialecto::lexico
