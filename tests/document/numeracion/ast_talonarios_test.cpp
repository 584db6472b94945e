// The book choice of module ast over document books of V_TA_CPTE, on the engine of this run.
#include "document/numeracion_prueba.h"
#include "util/soporte.h"

#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::agotados;
using prueba::letra;

// What the book choice leaves. The outputs it may leave alone start at marks of their own.
struct Eleccion {
    QString sucursal, numero, letra, hasta = QStringLiteral("sin tocar");
    bool modifica = true;
};

class Talonarios : public prueba::ConNumeracion {
protected:
    Eleccion elegir(const QString &tc, const QString &sucursal, const QString &letra_,
                    const QString &unegocio = QString(), const QString &fecha = QString())
    {
        Eleccion e;
        e.sucursal = sucursal;
        e.letra = letra_;
        ast::Obtener_Nro_Comprobante_Contable(tc, e.sucursal, e.numero, e.letra, e.modifica, fecha, unegocio,
                                              e.hasta);
        return e;
    }
};

TEST_F(Talonarios, ElContadorEsElNumeroSiguiente)
{
    libro("FC", 1, QStringLiteral("A"),
          letra("A", 1, 0, 5000) + prueba::columna("ModificaNumeracion", "'no'"));
    libro("ND", 4, QStringLiteral("A"),
          letra("A", 12, 57, 20000) + prueba::columna("ModificaNumeracion", "'si'"));
    libro("NC", 2, QStringLiteral("A"), letra("A", 3, 124));
    ast::gTalonarioActual = 9;

    Eleccion e = elegir(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("A"));
    EXPECT_EQ(e.numero, QStringLiteral("00000001"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(e.hasta, QStringLiteral("00005000"));
    EXPECT_EQ(e.letra, QStringLiteral("A"));
    EXPECT_FALSE(e.modifica);
    EXPECT_EQ(ast::gTalonarioActual, 1);

    e = elegir(QStringLiteral("nd"), QString(), QStringLiteral(" A "));
    EXPECT_EQ(e.numero, QStringLiteral("00000057"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0012"));
    EXPECT_EQ(e.hasta, QStringLiteral("00020000"));
    EXPECT_EQ(e.letra, QStringLiteral("A"));
    EXPECT_TRUE(e.modifica); // any text but the false words
    EXPECT_EQ(ast::gTalonarioActual, 4);

    e = elegir(QStringLiteral("NC"), QString(), QStringLiteral("A"));
    EXPECT_EQ(e.numero, QStringLiteral("00000124"));
    EXPECT_FALSE(e.modifica); // a null flag
    EXPECT_EQ(ast::gTalonarioActual, 2);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Talonarios, UnLibroAgotadoCedeAlSiguiente)
{
    libro("RM", 1, QStringLiteral("X"), letra("X", 1, 500, 500));
    libro("RM", 2, QStringLiteral("X"), letra("X", 1, 501, 1000));
    const Eleccion e = elegir(QStringLiteral("RM"), QString(), QString());
    EXPECT_EQ(e.numero, QStringLiteral("00000501"));
    EXPECT_EQ(e.letra, QStringLiteral("X"));
    EXPECT_EQ(ast::gTalonarioActual, 2);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Talonarios, SinLibrosDelTipo)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 10));
    ast::gTalonarioActual = 7;
    for (const char *tc : {"RM", "FCX"}) {
        const Eleccion e =
            elegir(QString::fromLatin1(tc), QStringLiteral("0004"), QStringLiteral("B"), QStringLiteral("5"));
        EXPECT_EQ(e.sucursal, QStringLiteral("1")) << tc;
        EXPECT_EQ(e.numero, QStringLiteral("1"));
        EXPECT_EQ(e.letra, QStringLiteral("X"));
        EXPECT_EQ(e.hasta, QStringLiteral("sin tocar"));
        EXPECT_TRUE(e.modifica);
        EXPECT_EQ(ast::gTalonarioActual, 7);
    }
    // A letter that no book issues narrows the books to none.
    const Eleccion e = elegir(QStringLiteral("FC"), QString(), QStringLiteral("*E"));
    EXPECT_EQ(e.numero, QStringLiteral("1"));
    EXPECT_EQ(e.letra, QStringLiteral("X"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// The unit's books come first, each group by book number; a unit with no book of its own nor any
// book without unit takes the type's first book.
TEST_F(Talonarios, LibrosDeLaUnidadDeNegocio)
{
    libro("RM", 1, QStringLiteral("X"), letra("X", 1, 10), QStringLiteral("NULL"));
    libro("RM", 2, QStringLiteral("X"), letra("X", 2, 20), QStringLiteral("'   5'"));
    libro("RM", 3, QStringLiteral("X"), letra("X", 3, 30), QStringLiteral("''"));
    libro("RM", 4, QStringLiteral("X"), letra("X", 4, 40), QStringLiteral("'   5'"));
    libro("PR", 6, QStringLiteral("X"), letra("X", 6, 60), QStringLiteral("'   8'"));
    libro("PR", 7, QStringLiteral("X"), letra("X", 7, 70), QStringLiteral("'   9'"));

    struct Caso {
        const char *tc, *unidad;
        int talonario;
    };
    const Caso casos[] = {
        {"RM", "5", 2}, {"RM", "   5", 2}, // the unit's first book, with or without its blanks
        {"RM", "6", 1}, {"RM", "", 1},     // no book of its own: those without unit; no unit: all
        {"PR", "9", 7}, {"PR", "3", 6},    // none of its own nor without unit: the type's first
    };
    for (const Caso &c : casos) {
        ast::gTalonarioActual = 0;
        const Eleccion e =
            elegir(QString::fromLatin1(c.tc), QString(), QStringLiteral("X"), QString::fromLatin1(c.unidad));
        EXPECT_EQ(ast::gTalonarioActual, c.talonario) << c.tc << " unidad '" << c.unidad << "'";
    }
    // Once the unit's books are used up, those without unit follow, the empty and the null alike by
    // book number.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = X_NRO_HASTA WHERE UNEGOCIO = '   5'"));
    elegir(QStringLiteral("RM"), QString(), QStringLiteral("X"), QStringLiteral("5"));
    EXPECT_EQ(ast::gTalonarioActual, 1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Talonarios, PuntoDeVentaYLetraDelUsuario)
{
    usuario(QStringLiteral("'0003'"), QStringLiteral("'B'"));
    libro("FC", 1, QStringLiteral("AB"), letra("A", 2, 100) + letra("B", 2, 200));
    libro("FC", 2, QStringLiteral("AB"), letra("A", 3, 300) + letra("B", 4, 400));
    libro("FC", 3, QStringLiteral("AB"), letra("A", 3, 500) + letra("B", 3, 600));
    libro("OT", 1, QStringLiteral("X"), letra("A", 2, 10) + letra("B", 2, 20) + letra("X", 2, 30));

    // Only the books of point of sale 3 (by A_SUC_DEFAULT); letter B; book 2 issues B elsewhere.
    Eleccion e = elegir(QStringLiteral("FC"), QString(), QStringLiteral("A"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0003"));
    EXPECT_EQ(e.numero, QStringLiteral("00000600"));
    EXPECT_EQ(e.letra, QStringLiteral("B"));
    EXPECT_EQ(ast::gTalonarioActual, 3);
    // A point of sale given keeps the caller's point of sale and letter.
    e = elegir(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"));
    EXPECT_EQ(e.numero, QStringLiteral("00000100"));
    EXPECT_EQ(e.letra, QStringLiteral("A"));
    // No book of the user's point of sale: the query's condition is dropped, but the point of sale
    // still restricts the choice: none is accepted, and the last book passed over for its point of
    // sale gives the point of sale and number, without a message.
    ejecutar(*db, QStringLiteral("UPDATE TA_USUARIOS SET sucot = '0009'"));
    e = elegir(QStringLiteral("FC"), QString(), QStringLiteral("A"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0003"));
    EXPECT_EQ(e.numero, QStringLiteral("00000600"));
    EXPECT_EQ(e.hasta, QStringLiteral("sin tocar"));
    EXPECT_EQ(ast::gTalonarioActual, 1); // from the call before

    // "0000" (or no point of sale of the user) keeps the caller's letter.
    for (const char *sucot : {"'0000'", "NULL", "''"}) {
        ejecutar(*db, QStringLiteral("UPDATE TA_USUARIOS SET sucot = %1").arg(QLatin1String(sucot)));
        e = elegir(QStringLiteral("FC"), QString(), QStringLiteral("A"));
        EXPECT_EQ(e.letra, QStringLiteral("A")) << sucot;
        EXPECT_EQ(e.numero, QStringLiteral("00000100")) << sucot;
    }
    // Other types do not look at the user.
    ejecutar(*db, QStringLiteral("UPDATE TA_USUARIOS SET sucot = '0003'"));
    libro("RM", 1, QStringLiteral("AB"), letra("A", 2, 7) + letra("B", 2, 8));
    e = elegir(QStringLiteral("RM"), QString(), QStringLiteral("A"));
    EXPECT_EQ(e.letra, QStringLiteral("A"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0002"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A book that does not issue the letter gives its first one, but for work orders; the point of sale
// of types that issue by it restricts the choice, that of other types does not.
TEST_F(Talonarios, LetraAdoptadaYPuntoDeVenta)
{
    libro("FC", 1, QStringLiteral("B"), letra("A", 1, 11) + letra("B", 1, 22));
    libro("OT", 1, QStringLiteral("B"), letra("A", 1, 11) + letra("B", 1, 22));
    libro("RM", 1, QStringLiteral("X"), letra("X", 2, 33));
    libro("RM", 2, QStringLiteral("X"), letra("X", 5, 44));

    Eleccion e = elegir(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("A"));
    EXPECT_EQ(e.letra, QStringLiteral("B"));
    EXPECT_EQ(e.numero, QStringLiteral("00000022"));
    e = elegir(QStringLiteral("OT"), QStringLiteral("0001"), QStringLiteral("A"));
    EXPECT_EQ(e.letra, QStringLiteral("A"));
    EXPECT_EQ(e.numero, QStringLiteral("00000011"));
    e = elegir(QStringLiteral("RM"), QStringLiteral("0005"), QStringLiteral("X"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0002"));
    EXPECT_EQ(e.numero, QStringLiteral("00000033"));
    EXPECT_EQ(ast::gTalonarioActual, 1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// "*A" and "*0002" together: only the point-of-sale condition reaches the query. With the letter's
// the query would hold book 2 alone (or no book with both).
TEST_F(Talonarios, FiltrosDeLetraYPuntoDeVenta)
{
    libro("RM", 1, QStringLiteral("B"), letra("A", 2, 5) + letra("B", 2, 6));
    libro("RM", 2, QStringLiteral("A"), letra("A", 5, 7) + letra("B", 5, 8));

    Eleccion e = elegir(QStringLiteral("RM"), QStringLiteral("*0002"), QStringLiteral("*A"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0002"));
    EXPECT_EQ(e.letra, QStringLiteral("B"));
    EXPECT_EQ(ast::gTalonarioActual, 1);
    // The letter's condition alone.
    e = elegir(QStringLiteral("RM"), QString(), QStringLiteral("*A"));
    EXPECT_EQ(e.letra, QStringLiteral("A"));
    EXPECT_EQ(ast::gTalonarioActual, 2);
    // A point of sale no book has: its condition is dropped.
    e = elegir(QStringLiteral("RM"), QStringLiteral("*0009"), QStringLiteral("A"));
    EXPECT_EQ(ast::gTalonarioActual, 1);
    EXPECT_EQ(e.letra, QStringLiteral("B"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Talonarios, AvisoDeTalonariosUtilizados)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 300, 300));
    dialogos->responder(vbOK);
    Eleccion e = elegir(QStringLiteral("FC"), QString(), QStringLiteral("A"));
    EXPECT_EQ(e.sucursal, QString());
    EXPECT_EQ(e.numero, QString());
    EXPECT_EQ(e.hasta, QStringLiteral("sin tocar"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, agotados(QStringLiteral("FC")));
    EXPECT_EQ(dialogos->ultimo().titulo, QString());
    EXPECT_EQ(dialogos->ultimo().codigo, vbOKOnly);

    // Followed only by a book of another point of sale: that book is the fallback, and the message
    // still comes (the type code as the caller gave it).
    libro("FC", 2, QStringLiteral("A"), letra("A", 2, 40));
    dialogos->limpiar();
    dialogos->responder(vbOK);
    e = elegir(QStringLiteral("fc"), QStringLiteral("0001"), QStringLiteral("A"));
    EXPECT_EQ(e.sucursal, QStringLiteral("0002"));
    EXPECT_EQ(e.numero, QStringLiteral("00000040"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, agotados(QStringLiteral("fc")));

    // A number the caller passed stays, with its point of sale.
    dialogos->limpiar();
    dialogos->responder(vbOK);
    e.sucursal = QStringLiteral("0001");
    e.numero = QStringLiteral("00000077");
    ast::Obtener_Nro_Comprobante_Contable(QStringLiteral("FC"), e.sucursal, e.numero, e.letra, e.modifica,
                                          QString(), QString(), e.hasta);
    EXPECT_EQ(e.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(e.numero, QStringLiteral("00000077"));

    // Never in the stock-movements program.
    dialogos->limpiar();
    ast::FijarProgramaMovimientosStock(ToziJix2::NombreEjecutable().toUpper());
    e = elegir(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("A"));
    EXPECT_EQ(e.numero, QStringLiteral("00000040"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Talonarios, VencimientoDeLaLetra)
{
    libro("RM", 1, QStringLiteral("X"),
          letra("X", 1, 10) + prueba::columna("VenceX", "'2024-06-30 00:00:00'"));
    libro("RM", 2, QStringLiteral("X"), letra("X", 1, 20));
    elegir(QStringLiteral("RM"), QString(), QStringLiteral("X"), QString(), QStringLiteral("30/06/2024"));
    EXPECT_EQ(ast::gTalonarioActual, 1);
    const Eleccion e =
        elegir(QStringLiteral("RM"), QString(), QStringLiteral("X"), QString(), QStringLiteral("01/07/2024"));
    EXPECT_EQ(ast::gTalonarioActual, 2);
    EXPECT_EQ(e.numero, QStringLiteral("00000020"));
    EXPECT_TRUE(dialogos->vistos().isEmpty()); // an expired book is not a used-up one
}

// A letter the book has no columns for goes to the error treatment: Abort leaves at once.
TEST_F(Talonarios, LetraSinColumnasAbortar)
{
    libro("OT", 3, QStringLiteral("AB"), letra("A", 1, 10));
    ast::gTalonarioActual = 5;
    dialogos->responder(vbAbort);
    const Eleccion e = elegir(QStringLiteral("OT"), QStringLiteral("0001"), QStringLiteral("Z"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Obtener_Nro_Comprobante_Contable")))
        << dialogos->ultimo().titulo.toStdString();
    EXPECT_EQ(e.sucursal, QStringLiteral("0001"));
    EXPECT_EQ(e.numero, QString());
    EXPECT_EQ(e.letra, QStringLiteral("Z"));
    EXPECT_EQ(e.hasta, QStringLiteral("sin tocar"));
    EXPECT_EQ(ast::gTalonarioActual, 5);
}

// Apostrophes and SQL words in a letter or a point of sale are values, never statements; the LIKE
// wildcards and the escape character in a letter are characters.
TEST_F(Talonarios, EntradaMaliciosa)
{
    usuario(QStringLiteral("'0''1'"), QStringLiteral("''''"));
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 10));
    libro("RM", 1, QStringLiteral("X"), letra("X", 1, 20));
    const QString letras[] = {QStringLiteral("*A' OR '1'='1"),
                              QStringLiteral("*'); DELETE FROM V_TA_CPTE; --"), QStringLiteral("*%"),
                              QStringLiteral("*_"), QStringLiteral("*!X")};
    for (const QString &l : letras) {
        const Eleccion e = elegir(QStringLiteral("RM"), QString(), l);
        EXPECT_EQ(e.numero, QStringLiteral("1")) << l.toStdString(); // no book issues such a letter
    }
    const QString sucursales[] = {QStringLiteral("*1; DELETE FROM V_TA_CPTE"),
                                  QStringLiteral("*0' OR '1'='1")};
    for (const QString &s : sucursales) {
        const Eleccion e = elegir(QStringLiteral("RM"), s, QStringLiteral("X"));
        EXPECT_EQ(e.numero, QStringLiteral("00000020")) << s.toStdString();
    }
    const Eleccion e =
        elegir(QStringLiteral("FC"), QString(), QStringLiteral("A"), QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(e.numero, QStringLiteral("00000010"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE")), 2);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

} // namespace
