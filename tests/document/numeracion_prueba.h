#pragma once
// Fixture of the numbering tests: the settings fixture (the program's database object on a fresh
// database of this run's engine, the schema applied), scripted dialogs that fail the test on any
// dialog it did not queue and can run an action while a given box waits, and writers of document
// books, stored documents and accounting lines.

#include "document/numeracion/ast.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <functional>
#include <map>
#include <QList>
#include <QPair>

namespace prueba {

// Columns of a book row: name and SQL literal.
using Columnas = QList<QPair<QString, QString>>;

// One further column of a book, its value an SQL literal.
inline Columnas columna(const char *nombre, const char *valorSql)
{
    return {{QString::fromLatin1(nombre), QString::fromLatin1(valorSql)}};
}

// The four columns of letter L of a book: point of sale, counter and bound.
inline Columnas letra(const char *L, int sucursal, int ultimo, qint64 hasta = 99999999)
{
    const QString l = QString::fromLatin1(L);
    return {{l + QStringLiteral("_SUC_DEFAULT"), QString::number(sucursal)},
            {l + QStringLiteral("_ULTIMO_NRO"), QString::number(ultimo)},
            {l + QStringLiteral("_NRO_HASTA"), QString::number(hasta)}};
}

inline QString sql(const QString &texto)
{
    return DB_Dll::SQLValue(Valor(texto));
}

class ConNumeracion : public ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        auto d = std::make_unique<DialogosConAccion>();
        dialogos = d.get();
        m_anterior = Dialogos::instalar(std::move(d));
    }
    void TearDown() override
    {
        QStringList faltas;
        for (const DialogoVisto &v : dialogos->inesperados())
            faltas << QStringLiteral("diálogo inesperado: ") + v.titulo + QStringLiteral(": ") + v.texto;
        faltas << dialogos->pendientes();
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        Dialogos::instalar(std::move(m_anterior));
        ConAjustes::TearDown();
    }

    // A setting of group "DATOS".
    void ajuste(const char *clave, const char *valor)
    {
        fila(QString::fromLatin1(clave), sql(QString::fromUtf8(valor)));
    }
    // A book of the type: its number, letters (NULL for none), unit (an SQL literal) and further
    // columns.
    void libro(const char *codigo, int talonario, const QString &letras, const Columnas &columnas = {},
               const QString &unidadSql = QStringLiteral("NULL"))
    {
        QString nombres = QStringLiteral("CODIGO, TALONARIO, LETRAS, UNEGOCIO");
        QString valores = sql(QString::fromLatin1(codigo)) + QStringLiteral(", ") +
                          QString::number(talonario) + QStringLiteral(", ") +
                          (letras == u"NULL" ? letras : sql(letras)) + QStringLiteral(", ") + unidadSql;
        for (const auto &c : columnas) {
            nombres += QStringLiteral(", ") + c.first;
            valores += QStringLiteral(", ") + c.second;
        }
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (%1) VALUES (%2)").arg(nombres, valores));
    }
    // Accounting lines of a document (entry month 1, entry 1 unless given).
    void asiento(const char *tc, const char *sucursal, const char *numero, const char *letra_, int mes = 1,
                 int nroAsiento = 1, const char *cuenta = "1.1.01")
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Mes_Operativo, "
                          "[Numero Asiento]) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                          .arg(sql(QString::fromLatin1(tc)), sql(QString::fromLatin1(sucursal)),
                               sql(QString::fromLatin1(numero)), sql(QString::fromLatin1(letra_)),
                               sql(QString::fromLatin1(cuenta)))
                          .arg(mes)
                          .arg(nroAsiento));
    }
    // A stored document of a table keyed by type and identifier.
    void documento(const char *tabla, const char *tc, const char *id)
    {
        const QString id13 = QString::fromLatin1(id);
        if (QLatin1String(tabla) == u"C_MV_CPTE") {
            ejecutar(*db, QStringLiteral(
                              "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA) "
                              "VALUES (%1, %2, %3, %4, %5, 'P001')")
                              .arg(sql(QString::fromLatin1(tc)), sql(id13), sql(id13.left(4)),
                                   sql(id13.mid(4, 8)), sql(id13.mid(12))));
            return;
        }
        ejecutar(*db, QStringLiteral("INSERT INTO %1 (TC, IDCOMPROBANTE) VALUES (%2, %3)")
                          .arg(QLatin1String(tabla), sql(QString::fromLatin1(tc)), sql(id13)));
    }
    // The logged-in user with their own point of sale and letter (SQL literals).
    void usuario(const QString &sucotSql, const QString &letotSql)
    {
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ejecutar(*db,
                 QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, sucot, letot) VALUES ('OPERADOR', "
                                "'VADOZA', %1, %2)")
                     .arg(sucotSql, letotSql));
    }
    int cuenta(const QString &consulta)
    {
        const auto f = filas(consulta);
        return f.isEmpty() ? -1 : f.first().constBegin().value().CLng();
    }

    DialogosConAccion *dialogos = nullptr;

private:
    std::unique_ptr<ServicioDialogos> m_anterior;
};

// The used-up message of a type.
inline QString agotados(const QString &tc)
{
    return QStringLiteral("Todos los talonarios del comprobante ") + tc +
           QStringLiteral(
               " se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante ") +
           tc;
}

} // namespace prueba
