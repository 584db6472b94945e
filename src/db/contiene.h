#pragma once
// "Contains" searches (col LIKE '%...%') served by an index on SQLite. The schema keeps, beside the
// articles and the accounts, an FTS5 table with the trigram tokenizer (KD_CONTIENE_ARTICULOS,
// KD_CONTIENE_CUENTAS), in step by triggers. FTS5 knows neither the bracket sets of our LIKE nor
// its case folding, so the index only narrows: the condition built here keeps the rows whose
// columns hold every literal run of three or more characters of the pattern, and the statement's
// own LIKE still decides. A pattern with no such run gets no condition (the plain statement).
// On PostgreSQL the LIKE itself uses the trigram indexes and no condition is added, but for the
// articles' code search a pattern whose runs are all of one or two characters, which no trigram
// holds: a GIN index keeps the letters and pairs of letters of each article's description and code
// (kd.kd_letras), and the condition built by AcotarLetras keeps the rows that hold every run;
// it goes with the statement only where the planner expects few articles to hold them (SiConviene):
// given both, the planner takes it and the LIKE for independent and reads from the index a text
// that many articles hold too.

#include "platform/sql/sqldialecto.h"
#include "platform/valor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ADODB {
class Connection;
}

namespace Contiene {

// The runs of three or more characters that every text the T-SQL LIKE pattern matches holds (in
// the pattern's case): "%" "_" and "[...]" sets break a run, and so does a character whose case
// folding the index may not share with ours; after `escape` a character is itself.
// `minimo`: the shortest run given.
QStringList Tramos(const QString &patron, QChar escape = QChar(), int minimo = 3);

// The FTS5 query that matches a row when one of `columnas` holds every run: empty without runs.
QString ConsultaFts(const QStringList &tramos, const QStringList &columnas);

// The indexes the schema keeps, and the key each one gives back.
enum class Indice { Articulos, Cuentas };

struct Filtro {
    QString sql; // "<clave> IN (SELECT ... MATCH ?)", empty: no condition
    QList<Valor> parametros;
    // When set, a statement with the same parameters whose one value says whether the condition
    // pays (SiConviene).
    QString conviene;
    bool vacio() const { return sql.isEmpty(); }
};

// The condition that narrows "(c1 LIKE patron OR c2 LIKE patron ...)" over the columns of
// `indice` named in `columnas` (IDARTICULO / DESCRIPCION of the articles, CODIGO / DESCRIPCION of
// the accounts) to the rows whose key `claveSql` the index returns. Empty on PostgreSQL.
Filtro Acotar(SqlDialecto::Motor motor, Indice indice, const QString &claveSql, const QString &patron,
              QChar escape, const QStringList &columnas);

// PostgreSQL: the condition that narrows "(<codigo> LIKE patron OR <descripcion> LIKE patron)" over
// the articles (descripcionSql and codigoSql name the row's DESCRIPCION and IDARTICULO) to the rows
// whose texts hold every run of the pattern, when its runs are all of one or two characters.
// Empty on SQLite, for a pattern with a run of three or more (the trigram indexes serve its LIKE)
// and for one with no run at all.
// The condition comes with the question of whether the planner expects few articles to hold the
// runs: a text many hold is read faster by the plain statement, in the order of the description.
Filtro AcotarLetras(SqlDialecto::Motor motor, const QString &descripcionSql, const QString &codigoSql,
                    const QString &patron, QChar escape);

// `f` when it pays on `cn` (its question, if it has one, answered true), else no condition.
Filtro SiConviene(ADODB::Connection &cn, const Filtro &f);

} // namespace Contiene
