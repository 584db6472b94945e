#pragma once
// A row to store: column names with their values, made into an INSERT or an UPDATE whose values are
// bound to "?" markers and never enter the statement's text. The one builder of such rows for the
// writers of a save; the table, the column names and the condition are the program's own text.
//
//   FilaSql f;
//   f.valor("TC", Valor("PR"));
//   f.textoONulo(QStringLiteral("NOTAS"), notas);    // an empty text is stored as NULL
//   cn.Execute(ADODB::Guion{f.insercion(QStringLiteral("V_MV_CPTE"))});
//       // INSERT INTO V_MV_CPTE (TC,NOTAS) VALUES (?,?)   with "PR", notas
//   cn.Execute(ADODB::Guion{f.actualizacion(QStringLiteral("V_MV_CPTE"), QStringLiteral("ID = ?"),
//   {Valor(7)})});
//       // UPDATE V_MV_CPTE SET TC = ?,NOTAS = ? WHERE ID = ?   with "PR", notas, 7

#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <QList>
#include <QString>
#include <QStringList>

class FilaSql {
public:
    void valor(const QString &columna, const Valor &v);
    void valor(const char *columna, const Valor &v) { valor(QString::fromLatin1(columna), v); }
    // The text, or NULL when it is empty.
    void textoONulo(const QString &columna, const QString &texto);

    bool vacia() const { return m_columnas.isEmpty(); }
    const QStringList &columnas() const { return m_columnas; }
    const QList<Valor> &valores() const { return m_valores; }

    // INSERT INTO <tabla> (<columnas>) VALUES (?,...), the values in the order they were given.
    ADODB::Sentencia insercion(const QString &tabla) const;
    // UPDATE <tabla> SET <columna> = ?,... WHERE <donde>: the row's values, then those of the
    // condition's own markers.
    ADODB::Sentencia actualizacion(const QString &tabla, const QString &donde,
                                   const QList<Valor> &valoresDonde = {}) const;

private:
    QStringList m_columnas;
    QList<Valor> m_valores;
};
