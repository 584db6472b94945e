#pragma once
// Reads back an "INSERT INTO <table> (<columns>) VALUES (<values>)" that a statement writer built,
// for tests that check column by column what it would store.
//
//   const prueba::Insercion ins = prueba::leerInsercion(lista[1]);
//   EXPECT_EQ(ins["CUENTA"], QStringLiteral("'C1'"));

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

namespace prueba {

// The columns of an INSERT in order, with their value texts.
struct Insercion {
    QStringList columnas;
    QStringList valores;
    bool tiene(const char *c) const { return columnas.contains(QLatin1String(c)); }
    QString operator[](const char *c) const
    {
        const qsizetype i = columnas.indexOf(QLatin1String(c));
        return i < 0 ? QStringLiteral("<sin columna>") : valores[i];
    }
};

// Splits a list at the commas outside text literals.
inline QStringList partesFueraDeTexto(const QString &texto)
{
    QStringList r;
    QString actual;
    bool enTexto = false;
    for (const QChar ch : texto) {
        if (ch == u'\'')
            enTexto = !enTexto;
        if (ch == u',' && !enTexto) {
            r << actual;
            actual.clear();
        } else {
            actual += ch;
        }
    }
    r << actual;
    return r;
}

// The column list starts after the first "(" and ends at ") VALUES (".
inline Insercion leerInsercion(const QString &sentencia)
{
    const qsizetype a = sentencia.indexOf(u'(');
    const QString medio = QStringLiteral(") VALUES (");
    const qsizetype m = sentencia.indexOf(medio);
    Insercion r;
    r.columnas = sentencia.mid(a + 1, m - a - 1).split(u',');
    r.valores = partesFueraDeTexto(sentencia.mid(m + medio.size(), sentencia.size() - m - medio.size() - 1));
    EXPECT_EQ(r.columnas.size(), r.valores.size()) << sentencia.toStdString();
    return r;
}

} // namespace prueba
