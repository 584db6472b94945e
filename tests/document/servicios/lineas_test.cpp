// ClsCmnCptes: the printable-line limit of a document type and letter, and the count of the filled
// lines and units of the three line grids, on the engine of this run.
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"

#include <gtest/gtest.h>

namespace {

class LineasDelComprobante : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        disponer(QStringLiteral("FC"));
    }

    DialogosGuionados &dialogos() { return dialogosInesperados.guion(); }

    // The lines of a grid: one row per code after the header row (blank codes make empty rows).
    static void lineas(GrillaFlex &g, const QStringList &codigos)
    {
        g.setRows(1 + int(codigos.size()));
        for (int i = 0; i < codigos.size(); ++i)
            g.setTextMatrix(i + 1, 0, codigos[i]);
    }
    static QStringList llenas(int n, const QString &prefijo = QStringLiteral("A"))
    {
        QStringList r;
        for (int i = 1; i <= n; ++i)
            r << prefijo + QString::number(i);
        return r;
    }
    void limite(const QString &tc, const QString &letra, const QString &valor)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES (%1, %2, %3)")
                     .arg(DB_Dll::SQLValue(Valor(tc)), DB_Dll::SQLValue(Valor(letra)), valor));
    }

    // The check for FC A with the three grids; the limit and the count in the members below.
    bool validar(std::int32_t agregar, const QString &tc = QStringLiteral("FC"),
                 const QString &letra = QStringLiteral("A"))
    {
        return cmn.ValidaCantidadLineasCpte(tc, letra, &g1, &g2, &g3, cantLineas, usadas, agregar, false);
    }

    ClsCmnCptes cmn;
    std::int16_t cantLineas = -1;
    std::int16_t usadas = -1;
};

TEST_F(LineasDelComprobante, SinLimite)
{
    lineas(g2, llenas(50));
    // No row for the type and letter, a row with 0 or with no value: no limit; the count keeps the
    // caller's value.
    limite(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("0"));
    limite(QStringLiteral("FC"), QStringLiteral("C"), QStringLiteral("NULL"));
    limite(QStringLiteral("FC"), QStringLiteral("E"), QStringLiteral("5"));
    struct Caso {
        const char *tc, *letra;
    };
    for (const Caso c :
         {Caso{"FC", "A"}, Caso{"FC", "B"}, Caso{"FC", "C"}, Caso{"NC", "E"}, Caso{" FC", "E"}}) {
        cantLineas = 9;
        usadas = 77;
        EXPECT_TRUE(validar(1, QString::fromUtf8(c.tc), QString::fromUtf8(c.letra))) << c.tc << c.letra;
        EXPECT_EQ(cantLineas, 0) << c.tc << c.letra;
        EXPECT_EQ(usadas, 77) << c.tc << c.letra;
    }

    // An electronic document has no limit, whatever the table and LineasAnteriores say.
    cmn.esElectronica = true;
    for (const bool anteriores : {false, true}) {
        cantLineas = 5;
        usadas = 77;
        EXPECT_TRUE(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("E"), &g1, &g2, &g3,
                                                 cantLineas, usadas, 1, anteriores));
        EXPECT_EQ(cantLineas, 0);
        EXPECT_EQ(usadas, 77);
    }
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

TEST_F(LineasDelComprobante, LimiteDeLineas)
{
    limite(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("30")); // the lower ID decides
    limite(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("20"));
    limite(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("20"));
    limite(QStringLiteral("F'C"), QStringLiteral("A"), QStringLiteral("2"));

    lineas(g1, llenas(5, QStringLiteral("T")));
    lineas(g2, llenas(20));
    lineas(g3, llenas(5, QStringLiteral("O")));
    EXPECT_TRUE(validar(0));
    EXPECT_EQ(cantLineas, 30);
    EXPECT_EQ(usadas, 30);
    EXPECT_FALSE(validar(1));
    EXPECT_EQ(usadas, 30);

    // Rows whose column 0 holds only blanks do not count, even with other columns filled; empty
    // rows between filled ones neither.
    lineas(g1, {QStringLiteral("   "), QStringLiteral("T1"), QString(), QStringLiteral(" T2 ")});
    g1.setTextMatrix(1, 1, QStringLiteral("descripción sin código"));
    lineas(g3, {});
    EXPECT_TRUE(validar(1));
    EXPECT_EQ(usadas, 22);

    // Letter B: 20 filled lines fit, one more does not; 19 and one more fit.
    lineas(g1, {});
    EXPECT_FALSE(validar(1, QStringLiteral("FC"), QStringLiteral("B")));
    EXPECT_EQ(cantLineas, 20);
    EXPECT_EQ(usadas, 20);
    EXPECT_TRUE(validar(0, QStringLiteral("FC"), QStringLiteral("B")));
    g2.setTextMatrix(20, 0, QStringLiteral(" "));
    EXPECT_TRUE(validar(1, QStringLiteral("FC"), QStringLiteral("B")));
    EXPECT_EQ(usadas, 19);

    // Apostrophes in the type are values.
    EXPECT_FALSE(validar(1, QStringLiteral("F'C")));
    EXPECT_EQ(cantLineas, 2);

    // Missing grids count nothing: limit 1 and one more fits.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 1 WHERE LETRA = 'B'"));
    usadas = 77;
    EXPECT_TRUE(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("B"), nullptr, nullptr,
                                             nullptr, cantLineas, usadas, 1, false));
    EXPECT_EQ(cantLineas, 1);
    EXPECT_EQ(usadas, 0);
    EXPECT_FALSE(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("B"), nullptr, &g2,
                                              nullptr, cantLineas, usadas, 1, false));
    EXPECT_EQ(usadas, 19);
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

// LineasAnteriores: the limit as passed in, and no query (the table is not even there).
TEST_F(LineasDelComprobante, LimiteAnteriorSinConsulta)
{
    ejecutar(*db, QStringLiteral("DROP TABLE TA_CONFIG_IMP_CPTE"));
    lineas(g2, llenas(10));
    cantLineas = 10;
    EXPECT_FALSE(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("A"), &g1, &g2, &g3,
                                              cantLineas, usadas, 1, true));
    EXPECT_EQ(cantLineas, 10);
    EXPECT_EQ(usadas, 10);
    EXPECT_TRUE(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("A"), &g1, &g2, &g3,
                                             cantLineas, usadas, 0, true));
    cantLineas = 0;
    usadas = 77;
    EXPECT_TRUE(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("A"), &g1, &g2, &g3,
                                             cantLineas, usadas, 5, true));
    EXPECT_EQ(usadas, 77);
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

// A limit beyond the 16-bit range is an overflow for the error treatment: Abort answers false with
// the limit as it was; Ignore goes on with it.
TEST_F(LineasDelComprobante, LimiteFueraDeRango)
{
    limite(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("40000"));
    lineas(g2, llenas(3));
    dialogos().responder(vbAbort);
    cantLineas = 2;
    usadas = 77;
    EXPECT_FALSE(validar(0));
    EXPECT_EQ(cantLineas, 2);
    EXPECT_EQ(usadas, 77);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    const DialogoVisto v = dialogos().ultimo();
    EXPECT_TRUE(v.texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (6) ")))
        << v.texto.toStdString();
    EXPECT_TRUE(v.titulo == QStringLiteral("Aviso al operador")) << v.titulo.toStdString();
    EXPECT_EQ(v.botones, vbAbortRetryIgnore);
    EXPECT_EQ(v.icono, vbCritical);

    dialogos().limpiar();
    dialogos().responder(vbIgnore);
    EXPECT_FALSE(validar(0)); // 3 lines against the limit of 2 it kept
    EXPECT_EQ(cantLineas, 2);
    EXPECT_EQ(usadas, 3);

    // Retry runs the conversion again; it fails again and Abort leaves.
    dialogos().limpiar();
    dialogos().responder(vbRetry);
    dialogos().responder(vbAbort);
    EXPECT_FALSE(validar(0));
    EXPECT_EQ(dialogos().vistos().size(), 2);
}

TEST_F(LineasDelComprobante, CuentaItems)
{
    lineas(g1, {QStringLiteral("T1"), QString(), QStringLiteral("  T2")});
    lineas(g2, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("  "), QStringLiteral("A3")});
    g2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("1,5"));
    g2.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral(" 2 "));
    g2.setTextMatrix(3, ColArticulo::Cantidad, QStringLiteral("100")); // no code: neither counted nor added
    lineas(g3, {});
    std::int32_t tareas = -1, articulos = -1, otros = -1;
    double unidades = -1;
    EXPECT_EQ(cmn.CuentaItems(&g1, &g2, &g3, tareas, articulos, otros, unidades), 5);
    EXPECT_EQ(tareas, 2);
    EXPECT_EQ(articulos, 3);
    EXPECT_EQ(otros, 0);
    EXPECT_EQ(unidades, 3.5);

    // Missing grids count nothing.
    EXPECT_EQ(cmn.CuentaItems(nullptr, &g2, nullptr, tareas, articulos, otros, unidades), 3);
    EXPECT_EQ(tareas, 0);
    EXPECT_EQ(cmn.CuentaItems(nullptr, nullptr, nullptr, tareas, articulos, otros, unidades), 0);
    EXPECT_EQ(articulos, 0);
    EXPECT_EQ(unidades, 0);

    // Quantities add in currency arithmetic: ten times 0,1 is exactly 1, and a fifth decimal is
    // rounded away half to even at every step.
    QStringList diez = llenas(10);
    lineas(g2, diez);
    for (int r = 1; r <= 10; ++r)
        g2.setTextMatrix(r, ColArticulo::Cantidad, QStringLiteral("0,1"));
    EXPECT_EQ(cmn.CuentaItems(&g1, &g2, &g3, tareas, articulos, otros, unidades), 12);
    EXPECT_EQ(unidades, 1.0);
    lineas(g2, llenas(2));
    g2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("0.00005"));
    g2.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("0,00015"));
    cmn.CuentaItems(nullptr, &g2, nullptr, tareas, articulos, otros, unidades);
    EXPECT_EQ(unidades, 0.0002);
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

// An error goes to the error treatment under "CuentaItems&": Abort returns 0 with what was counted;
// Ignore goes on without that quantity.
TEST_F(LineasDelComprobante, CuentaItemsAnteUnError)
{
    lineas(g1, {QStringLiteral("T1")});
    lineas(g2, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
    g2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("2"));
    g2.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("1e30")); // beyond a currency amount
    g2.setTextMatrix(3, ColArticulo::Cantidad, QStringLiteral("4"));
    lineas(g3, {QStringLiteral("O1")});
    std::int32_t tareas = -1, articulos = -1, otros = -1;
    double unidades = -1;
    dialogos().responder(vbAbort);
    EXPECT_EQ(cmn.CuentaItems(&g1, &g2, &g3, tareas, articulos, otros, unidades), 0);
    EXPECT_EQ(tareas, 1);
    EXPECT_EQ(articulos, 2);
    EXPECT_EQ(otros, 0);
    EXPECT_EQ(unidades, 2.0);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    EXPECT_TRUE(dialogos().ultimo().titulo == QStringLiteral("Aviso al operador"))
        << dialogos().ultimo().titulo.toStdString();
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (6) ")));

    dialogos().limpiar();
    dialogos().responder(vbIgnore);
    EXPECT_EQ(cmn.CuentaItems(&g1, &g2, &g3, tareas, articulos, otros, unidades), 5);
    EXPECT_EQ(articulos, 3);
    EXPECT_EQ(otros, 1);
    EXPECT_EQ(unidades, 6.0);
}

} // namespace
