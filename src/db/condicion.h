#pragma once
// A filter that carries its text and its values together: clauses, each a text with "?" markers
// and the values bound to them in order, joined with AND / OR in nested groups. What an operator
// types enters it only as a bound value, never as part of the text; a LIKE pattern made from such
// a text has its wildcards escaped by DB_Dll::TextoParaLike and names the escape character
// (DB_Dll::EscapeLike). The text is appended to a statement; its values go after the statement's.
//
//   Condicion c = Condicion::Igual(QStringLiteral("TC"), Valor("FC"))
//                     .y(Condicion::O({Condicion::Como(QStringLiteral("NOMBRE"), texto,
//                                                      Condicion::Forma::Contiene),
//                                      Condicion(QStringLiteral("CODIGO = ?"), {Valor(texto)})}));
//   c.texto()    // "TC = ? AND (NOMBRE LIKE ? ESCAPE '!' OR CODIGO = ?)"
//   c.valores()  // "FC", "%" + TextoParaLike(texto) + "%", texto
//   ADODB::Sentencia s = c.anexada({QStringLiteral("SELECT * FROM V_MV_CPTE"), {}});
//       // "SELECT * FROM V_MV_CPTE WHERE TC = ? AND (...)" with the three values
//
// Writing: a group of two or more members writes them joined by its word; a member that is itself
// such a group goes between parentheses, and so does an OR group written alone (so that the text
// can follow an AND). A clause is written as it was given: one holding its own OR brings its
// parentheses. Empty clauses and groups are left out; an empty condition writes nothing.
// A text value keeps each NUL as U+FFFD, as the literal it replaces kept it (no engine stores a NUL
// in text).

#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <QList>
#include <QString>

class Condicion {
public:
    // How an operator's text makes a LIKE pattern.
    enum class Forma { Exacta, Empieza, Contiene, Termina };

    // No condition.
    Condicion() = default;
    // A clause of the program's own text with the values of its markers, in order. The number of
    // values must be the number of markers.
    explicit Condicion(QString texto, QList<Valor> valores = {});

    // A value bound as the clauses bind theirs: a text keeps each NUL as U+FFFD.
    static Valor Ligado(const Valor &valor);

    // "<columna> = ?"
    static Condicion Igual(const QString &columna, const Valor &valor);
    // "<columna> LIKE ? ESCAPE '!'" with the operator's text escaped and placed in the pattern as
    // `forma` says. A blank text (after trimming when `recortar`) gives no condition.
    static Condicion Como(const QString &columna, const QString &texto, Forma forma, bool recortar = true);
    // The same with a pattern already made: the operator's parts of it escaped by
    // DB_Dll::TextoParaLike, its own "%" and "_" wildcards. An empty pattern gives no condition.
    static Condicion Patron(const QString &columna, const QString &patron);
    // "<columna> IN (?,?,...)"; no values: a condition no row meets ("1 = 0").
    static Condicion EnLista(const QString &columna, const QList<Valor> &valores);
    // The members joined by AND / OR.
    static Condicion Y(const QList<Condicion> &miembros);
    static Condicion O(const QList<Condicion> &miembros);

    // This condition and (or) another one: a member more when this is already such a group.
    Condicion &y(const Condicion &otra);
    Condicion &o(const Condicion &otra);

    bool vacia() const;
    QString texto() const;
    QList<Valor> valores() const;
    ADODB::Sentencia sentencia() const { return {texto(), valores()}; }
    // The statement followed by `union_` and the text ("WHERE" when it has no condition yet, "AND"
    // after one), its values then the condition's. Empty: the statement unchanged.
    ADODB::Sentencia anexada(const ADODB::Sentencia &base,
                             const QString &union_ = QStringLiteral(" WHERE ")) const;

private:
    enum class Clase { Clausula, Y, O };
    static Condicion grupo(Clase clase, const QList<Condicion> &miembros);
    Condicion &unir(Clase clase, const Condicion &otra);
    void escribir(QString &texto, QList<Valor> &valores, bool dentro) const;
    int miembrosLlenos() const;

    Clase m_clase = Clase::Clausula;
    QString m_texto;
    QList<Valor> m_valores;
    QList<Condicion> m_miembros;
};
