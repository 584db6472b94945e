// The bonus chequebook choice on both engines: which chequebooks each filter lists and in what
// order, the account and type as values, the pictures, the choice and the sorting.
#include "sales/lineas/consulta_bonos.h"

#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using Ventas::ConsultaBonos;

class ConsultaBonosEnBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        struct Chequera {
            const char *tipo;
            int id;
            const char *cuenta, *tc, *cpte;
            int anulado; // -1 null
        };
        const Chequera chequeras[] = {
            {"   1", 1, "C1", nullptr, nullptr, 0}, {"   1", 2, "C1", "FC", "000100000001A", 0},
            {"   1", 3, "C1", nullptr, nullptr, 1}, {"   1", 4, "C2", nullptr, nullptr, -1},
            {"   2", 5, "C1", nullptr, nullptr, 0}, {"   1", 6, "O'B", nullptr, nullptr, 0}};
        for (const Chequera &c : chequeras)
            db->gCnn().Execute(
                QStringLiteral(
                    "INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, CUENTA, DESCRIPCIONCUENTA, TC, "
                    "IDCOMPROBANTE, DESDE, HASTA, TOTAL, ANULADO, FECHACARGA) VALUES (?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?)"),
                {Valor(QLatin1String(c.tipo)), Valor(c.id), Valor(QLatin1String(c.cuenta)),
                 Valor(QStringLiteral("Cliente ") + QLatin1String(c.cuenta)),
                 c.tc ? Valor(QLatin1String(c.tc)) : Valor::Null(),
                 c.cpte ? Valor(QLatin1String(c.cpte)) : Valor::Null(), Valor(c.id * 100),
                 Valor(c.id * 100 + 49), Valor(c.id * 10), c.anulado < 0 ? Valor::Null() : Valor(c.anulado),
                 Valor(QDateTime(QDate(2026, 1, c.id), QTime(0, 0)))});
    }
    static QStringList numeros(const ConsultaBonos &c)
    {
        QStringList r;
        for (const auto &f : c.ListView1)
            r << f.textos[1];
        return r;
    }
};

TEST_F(ConsultaBonosEnBase, CadaFiltroListaSusChequeras)
{
    struct Caso {
        const char *nombre;
        QString cuenta, tipo;
        bool pendientes, facturadas;
        QString caption;
        QStringList ids;
    };
    const QString raiz = QStringLiteral("Consulta de Chequeras de Bonos ");
    const Caso casos[] = {
        {"pendientes de una cuenta",
         QStringLiteral("C1"),
         QStringLiteral("   1"),
         true,
         false,
         raiz + QStringLiteral("Pendientes de Facturar"),
         {QStringLiteral("3"), QStringLiteral("1")}},
        {"pendientes de todas",
         QString(),
         QStringLiteral("   1"),
         true,
         false,
         raiz + QStringLiteral("Pendientes de Facturar"),
         {QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1")}},
        {"pendientes y facturadas",
         QStringLiteral(" C1 "),
         QStringLiteral("   1"),
         false,
         false,
         raiz + QStringLiteral("Pendientes y Facturados"),
         {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}},
        {"facturadas",
         QStringLiteral("C1"),
         QStringLiteral("   1"),
         false,
         true,
         raiz + QStringLiteral("Facturados"),
         {QStringLiteral("2")}},
        {"tipo en blanco",
         QStringLiteral("C1"),
         QStringLiteral("  "),
         true,
         false,
         raiz + QStringLiteral("Pendientes de Facturar"),
         {QStringLiteral("3"), QStringLiteral("1")}},
        {"tipo corto",
         QStringLiteral("C1"),
         QStringLiteral("2"),
         true,
         false,
         raiz + QStringLiteral("Pendientes de Facturar"),
         {QStringLiteral("5")}},
        {"cuenta con apostrofe",
         QStringLiteral("O'B"),
         QStringLiteral("   1"),
         true,
         false,
         raiz + QStringLiteral("Pendientes de Facturar"),
         {QStringLiteral("6")}},
        {"cuenta hostil",
         QStringLiteral("C1' OR '1'='1"),
         QStringLiteral("   1"),
         true,
         false,
         raiz + QStringLiteral("Pendientes de Facturar"),
         {}},
        {"tipo hostil",
         QStringLiteral("C1"),
         QStringLiteral("1' OR IDTIPOBONO<>'"),
         false,
         false,
         raiz + QStringLiteral("Pendientes y Facturados"),
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ConsultaBonos b;
        b.IN_Cuenta = c.cuenta;
        b.IN_idTipoBONO = c.tipo;
        b.IN_SoloChequerasPendientes = c.pendientes;
        b.IN_SoloChequerasFacturadas = c.facturadas;
        b.Form_Load();
        EXPECT_EQ(b.Caption, c.caption);
        EXPECT_EQ(numeros(b), c.ids);
    }
    ConsultaBonos blanco;
    blanco.IN_idTipoBONO = QStringLiteral(" ");
    blanco.Form_Load();
    EXPECT_EQ(blanco.IN_idTipoBONO, QStringLiteral("   1"));
}

TEST_F(ConsultaBonosEnBase, FilasYFiguras)
{
    ConsultaBonos b;
    b.IN_Cuenta = QStringLiteral("C2");
    b.IN_SoloChequerasPendientes = true;
    b.Form_Load();
    ASSERT_EQ(b.ListView1.size(), 1);
    const auto &f = b.ListView1[0];
    EXPECT_EQ(f.textos[2], QStringLiteral("C2"));
    EXPECT_EQ(f.textos[3], QStringLiteral("Cliente C2"));
    EXPECT_EQ(f.textos[4], QStringLiteral("400"));
    EXPECT_EQ(f.textos[5], QStringLiteral("449"));
    EXPECT_TRUE(f.textos[0].startsWith(QStringLiteral("04/01/2026"))) << f.textos[0].toStdString();
    // A null annulment counts as live; an annulled chequebook shows "Anulado".
    EXPECT_EQ(f.imagen, ConsultaBonos::ObtieneIndiceImagen(QStringLiteral("BONO")));
    b.IN_Cuenta = QStringLiteral("C1");
    b.Form_Load();
    EXPECT_EQ(b.ListView1[0].imagen, 2);
    EXPECT_EQ(b.ListView1[1].imagen, 12);

    EXPECT_EQ(ConsultaBonos::ObtieneIndiceImagen(QStringLiteral(" bono ")), 12);
    EXPECT_EQ(ConsultaBonos::ObtieneIndiceImagen(QStringLiteral("otra")), 8);
    EXPECT_EQ(ConsultaBonos::ObtieneIndiceImagen(QStringLiteral("otra"), {QStringLiteral("BONO")}), 0);
}

TEST(ConsultaBonos, Eleccion)
{
    struct Caso {
        const char *nombre;
        std::vector<int> marcadas;
        int seleccionada;
        QString resultado;
    };
    const Caso casos[] = {
        {"dos marcadas, otra elegida", {0, 2}, 1, QStringLiteral("30,10")},
        {"ninguna marcada", {}, 1, QStringLiteral("20")},
        {"marcadas sin fila elegida", {2}, -1, QStringLiteral("10")},
        {"nada", {}, -1, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ConsultaBonos b;
        for (const char *n : {"30", "20", "10"}) {
            ConsultaBonos::Fila f;
            f.textos[1] = QLatin1String(n);
            b.ListView1 << f;
        }
        for (int i : c.marcadas)
            b.ListView1[i].marcada = true;
        b.Seleccionada = c.seleccionada;
        b.OUT_NroComprobante = QStringLiteral("previo");
        b.CmdAceptar_Click();
        EXPECT_EQ(b.OUT_NroComprobante, c.resultado);
        EXPECT_TRUE(b.Oculto);
    }
    ConsultaBonos cancelada;
    cancelada.OUT_NroComprobante = QStringLiteral("previo");
    cancelada.CmdCancelar_Click();
    EXPECT_EQ(cancelada.OUT_NroComprobante, QStringLiteral("previo"));
    // Without a window installed nothing is chosen.
    ConsultaBonos sinVentana;
    Ventas::MuestraConsultaBonos(sinVentana);
    EXPECT_TRUE(sinVentana.OUT_NroComprobante.isEmpty());
}

TEST(ConsultaBonos, OrdenPorColumna)
{
    ConsultaBonos b;
    for (const char *n : {"b", "C", "a"}) {
        ConsultaBonos::Fila f;
        f.textos[3] = QLatin1String(n);
        f.textos[1] = QLatin1String(n);
        b.ListView1 << f;
    }
    b.Seleccionada = 0;
    const auto orden = [&] {
        QStringList r;
        for (const auto &f : b.ListView1)
            r << f.textos[3];
        return r;
    };
    b.ListView1_ColumnClick(3);
    EXPECT_EQ(orden(), (QStringList{QStringLiteral("C"), QStringLiteral("b"), QStringLiteral("a")}));
    b.ListView1_ColumnClick(3);
    EXPECT_EQ(orden(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}));
    // The selected row stays selected.
    EXPECT_EQ(b.ListView1[b.Seleccionada].textos[3], QStringLiteral("b"));
}

} // namespace
