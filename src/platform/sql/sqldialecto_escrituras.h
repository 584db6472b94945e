#pragma once
// The row writes of a T-SQL text read from its tokens: each INSERT with a VALUES list (its table, its
// columns and each value as written or as the bound value its "?" marker takes) and each DELETE (its
// table and its condition as written, with the markers it holds). A word, comma or parenthesis
// inside a literal, a comment or a delimited name is never taken for syntax.
//
//   const auto e = SqlDialecto::leerEscrituras(QStringLiteral(
//       "INSERT INTO MV_ASIENTOS (Fecha, CUENTA) VALUES ('2025-03-10', ?)\r"
//       "DELETE FROM MV_ASIENTOS WHERE TC = ? AND NUMERO = '1,2'"));
//   // e[0]: Insercion, tabla "MV_ASIENTOS", columnas {"Fecha", "CUENTA"},
//   //       valores {Texto "2025-03-10", Marca 0}
//   // e[1]: Borrado, tabla "MV_ASIENTOS", condicion "WHERE TC = ? AND NUMERO = '1,2'", marcas {1}

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace SqlDialecto {

// One value of a VALUES list.
struct ValorEscrito {
    enum class Clase {
        Texto,  // '...': `texto` without its apostrophes, an inner doubled one read as one
        Numero, // a number, with its sign when written: `texto` as written
        Nulo,   // NULL
        Marca,  // "?": `marca` is its place among the markers of the whole text (from 0)
        Otra,   // anything else (a call, an expression): `texto` as written
    };
    Clase clase = Clase::Otra;
    QString texto;
    int marca = -1;
};

struct EscrituraLeida {
    enum class Clase { Insercion, Borrado };
    Clase clase = Clase::Insercion;
    // The table as written, without delimiters or owner ("dbo."): a "@ADMIN_" mark stays in it.
    QString tabla;
    // An insertion: its column names without delimiters (empty when it gives none) and one row of
    // values (a VALUES list of several rows gives one insertion per row).
    QStringList columnas;
    QList<ValorEscrito> valores;
    // A deletion: what follows the table up to the end of the statement, as written ("WHERE ...";
    // empty when nothing follows), and the places of the markers it holds among those of the whole
    // text, in order.
    QString condicion;
    QList<int> marcas;
};

// The insertions with a VALUES list and the deletions of a text of one or several statements (split
// where a statement keyword or ";" stands outside parentheses), in the order written; any other
// statement gives nothing. Throws std::invalid_argument for a text the tokenizer cannot read.
std::vector<EscrituraLeida> leerEscrituras(const QString &tsql);

} // namespace SqlDialecto
