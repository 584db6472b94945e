// The stock reservations of a saved sales document and the finishing of its prepared order, on the
// engine of this run: the statements appended, each script run in a transaction and read back.
#include "sales/escritura/reservas_cpte.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "sales/formulario/documento_venta_armado.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "util/scripts.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

using namespace Ventas;

using Celdas = std::initializer_list<std::pair<int, const char *>>;

// Fixture for the reservation writer. generar() builds the script from the form state and the
// article grid, ejecutar() runs it, and reservasDe() reads the stored rows. VerificaFinNPPreparada
// is tested with the same state but without a script.
class Reservas : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        tareas.setCols(ColTarea::Columnas);
        g.setCols(ColArticulo::Columnas);
        // Leaves just the header row, so a document has no article lines until fila() adds them.
        g.setRows(1);
        otros.setCols(ColOtroConcepto::Columnas);
        // The deposit of the header, used for reservations made from the article lines.
        // Reservations copied from an order keep their own deposit, which is why
        // reservaDelPedido() stores a different one, 2.
        f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("IDDEPOSITO")))].Text = QStringLiteral("1");
    }
    // Writes code A1 first and then the given cells, so a test can replace the code. The grid
    // grows when needed, and existing rows keep their other cells.
    void fila(int n, Celdas celdas)
    {
        if (g.Rows() <= n)
            g.setRows(n + 1);
        g.setTextMatrix(n, ColArticulo::Codigo, QStringLiteral("A1"));
        for (const auto &[col, texto] : celdas)
            g.setTextMatrix(n, col, QString::fromUtf8(texto));
    }
    void generar(const char *tc, const char *apTc)
    {
        // The list starts with one empty element, so a size of 1 after the call means that nothing
        // was appended.
        lista = {ADODB::Sentencia{}};
        GeneraReservas(documento(), lista, QLatin1String(tc), clave, QLatin1String(apTc), origen);
    }
    // A failed ASSERT here leaves the helper but not the test that called it. The script is
    // printed with the error text to show which statement broke.
    void ejecutar()
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        ASSERT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
    }
    // Stores a reservation of the origin order. The lote and the preparation go into the SQL as
    // they are, so the caller passes either NULL or a literal with its own quotes, and the
    // quantity needs a decimal point.
    void reservaDelPedido(const char *lote, const char *cantidad, const QString &preparacion)
    {
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO V_MV_RESERVAS (IDDEPOSITO, IDPREPARACION, TC, IDCOMPROBANTE, IDARTICULO, "
                "IDUNIDAD, CANTIDAD, nrolote, idunidadbase, cantidadud, equiv_udbase) VALUES "
                "('2', %1, 'NP', '%2', 'B''7', 'KG', %3, %4, 'GR', 7.5, 1000)")
                .arg(preparacion, QString(origen).replace(u'\'', QStringLiteral("''")),
                     QLatin1String(cantidad), QLatin1String(lote)));
    }
    // Sorted by ID, so the rows come back in the order they were inserted and the tests can refer
    // to them by index.
    QList<QHash<QString, Valor>> reservasDe(const QString &tc, const QString &cpte)
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_RESERVAS WHERE TC = '%1' AND IDCOMPROBANTE = '%2' "
                                    "ORDER BY ID")
                         .arg(tc, QString(cpte).replace(u'\'', QStringLiteral("''"))));
    }
    // Drops the empty elements and keeps the order of the rest, so the sequence of statements can
    // be checked.
    QStringList noVacias() const
    {
        QStringList r;
        for (const QString &s : prueba::textos(lista))
            if (!s.isEmpty())
                r << s;
        return r;
    }

    // The document of the form's state as it stands.
    DocumentoVenta documento() { return armaDocumentoVenta(f, e, tareas, g, otros, totales); }

    EstadoVentas f;
    EstadoCabecera e; // the delivery-run box and the settings
    GrillaFlex tareas, g, otros;
    clsTotales totales;
    ADODB::Guion lista;
    // Both keys contain an apostrophe on purpose. A statement that does not double it fails when
    // the script is run.
    QString clave = QStringLiteral("0001000001'RA"), origen = QStringLiteral("0001000009'NA");
};

TEST_F(Reservas, UnRemitoDelPedidoTomaSusReservasOLasLibera)
{
    reservaDelPedido("'L''1'", "3", QStringLiteral("12"));
    reservaDelPedido("NULL", "1.25", QStringLiteral("NULL"));
    e.ChkReparto = 1;
    generar("RM", "NP");
    const QStringList s = noVacias();
    // Two reservations give two INSERTs, and the DELETE that releases the order comes after them.
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s[0].startsWith(QStringLiteral("INSERT INTO V_MV_RESERVAS (IDDEPOSITO,IDPREPARACION,TC,")));
    EXPECT_TRUE(s[2].startsWith(QStringLiteral("DELETE V_MV_RESERVAS WHERE")));
    EXPECT_TRUE(lista.last().texto.isEmpty());
    ejecutar();
    EXPECT_TRUE(reservasDe(QStringLiteral("NP"), origen).isEmpty());
    const auto copias = reservasDe(QStringLiteral("RM"), clave);
    ASSERT_EQ(copias.size(), 2);
    // The copy has the order's deposit 2 and not the header's 1. Unit, lote, preparation and base
    // quantity are taken over from the order's row in the same way.
    EXPECT_EQ(copias[0].value(QStringLiteral("IDDEPOSITO")).textoNoNulo().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(copias[0].value(QStringLiteral("IDPREPARACION")).CLng(), 12);
    EXPECT_EQ(copias[0].value(QStringLiteral("IDARTICULO")).textoNoNulo().trimmed(), QStringLiteral("B'7"));
    EXPECT_EQ(copias[0].value(QStringLiteral("IDUNIDAD")).textoNoNulo().trimmed(), QStringLiteral("KG"));
    EXPECT_EQ(copias[0].value(QStringLiteral("CANTIDAD")).CCur(), Moneda(3));
    EXPECT_EQ(copias[0].value(QStringLiteral("NROLOTE")).textoNoNulo(), QStringLiteral("L'1"));
    EXPECT_EQ(copias[0].value(QStringLiteral("IDUNIDADBASE")).textoNoNulo().trimmed(), QStringLiteral("GR"));
    EXPECT_EQ(copias[0].value(QStringLiteral("CANTIDADUD")).CCur(),
              Moneda::desdeTexto(QStringLiteral("7,5")));
    EXPECT_EQ(copias[0].value(QStringLiteral("EQUIV_UDBASE")).CCur(), Moneda(1000));
    EXPECT_EQ(copias[1].value(QStringLiteral("CANTIDAD")).CCur(), Moneda::desdeTexto(QStringLiteral("1,25")));
    EXPECT_TRUE(copias[1].value(QStringLiteral("NROLOTE")).esNull());
    EXPECT_EQ(copias[1].value(QStringLiteral("IDPREPARACION")).CLng(), 0);

    // Not ticked: the order's reservations are only released.
    reservaDelPedido("NULL", "1", QStringLiteral("NULL"));
    e.ChkReparto = 0;
    // The origin type is given in lower case and still recognised as the order.
    generar("FC", "np");
    ASSERT_EQ(noVacias().size(), 1);
    EXPECT_TRUE(noVacias()[0].startsWith(QStringLiteral("DELETE V_MV_RESERVAS")));
    ejecutar();
    EXPECT_TRUE(reservasDe(QStringLiteral("NP"), origen).isEmpty());
}

TEST_F(Reservas, SinReservasParaUnTicketOSinReparto)
{
    // The box is ticked and there is a line with quantity 2, so the document type is the one
    // reason why nothing is reserved. The order's reservations are not released for these types
    // either.
    e.ChkReparto = 1;
    fila(1, {{ColArticulo::Cantidad, "2"}});
    for (const char *tc : {"TK", "TKFC", "NP"}) {
        generar(tc, "NP");
        EXPECT_TRUE(noVacias().isEmpty()) << tc;
    }
    // Here the type does allow reservations. With the box off and no origin there is nothing to
    // reserve and nothing to release, so the list stays at its first element.
    e.ChkReparto = 0;
    generar("FC", "");
    EXPECT_TRUE(noVacias().isEmpty());
    EXPECT_EQ(lista.size(), 1);
}

TEST_F(Reservas, LasLineasReservanSusCantidadesYLotes)
{
    e.ChkReparto = 1;
    // A line without lotes reserves its whole quantity in one row with a NULL lote. The quantity
    // in base units is taken from the CantidadConsulta cell.
    fila(1, {{ColArticulo::Cantidad, "1,5"},
             {ColArticulo::Unidad, "UN"},
             {ColArticulo::UnidadBase, "UN"},
             {ColArticulo::Coeficiente, "1"},
             {ColArticulo::CantidadConsulta, "1,5"}});
    // A quantity of 0 reserves nothing and adds no element to the list.
    fila(2, {{ColArticulo::Cantidad, "0"}});
    // Lotes a1 and A1 are one; L0 sums 0 and is left out; "1,5" counts 1.5; L3 has no quantity item.
    fila(3, {{ColArticulo::Codigo, "C'3"},
             {ColArticulo::PideLote, "1"},
             {ColArticulo::NroLote, "|a1|L2|A1|L0|L3|"},
             {ColArticulo::NroSerie, "|2|1,5|1|0|"},
             {ColArticulo::CantidadConsulta, "4"}});
    // A perishable line without lotes: one empty element.
    fila(4, {{ColArticulo::Perecedero, "-1"}});
    generar("FC", "");
    // One insert for each reserved amount; the perishable line without lotes adds none.
    ASSERT_EQ(lista.size(), 4);
    for (int i : {1, 2})
        EXPECT_TRUE(lista[i].texto.startsWith(QStringLiteral("INSERT INTO V_MV_RESERVAS"))) << i;
    EXPECT_TRUE(lista[3].texto.isEmpty());
    ejecutar();
    const auto r = reservasDe(QStringLiteral("FC"), clave);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].value(QStringLiteral("CANTIDAD")).CCur(), Moneda::desdeTexto(QStringLiteral("1,5")));
    EXPECT_TRUE(r[0].value(QStringLiteral("NROLOTE")).esNull());
    // A reservation made from a line belongs to no preparation, so the column is NULL.
    EXPECT_TRUE(r[0].value(QStringLiteral("IDPREPARACION")).esNull());
    EXPECT_EQ(r[0].value(QStringLiteral("IDDEPOSITO")).textoNoNulo(), QStringLiteral("   1"));
    EXPECT_EQ(r[1].value(QStringLiteral("NROLOTE")).textoNoNulo().trimmed(), QStringLiteral("a1"));
    // The two spellings add up to 2 + 1 = 3, under the first one, a1.
    EXPECT_EQ(r[1].value(QStringLiteral("CANTIDAD")).CCur(), Moneda(3));
    EXPECT_EQ(r[1].value(QStringLiteral("IDARTICULO")).textoNoNulo().trimmed(), QStringLiteral("C'3"));
    EXPECT_EQ(r[1].value(QStringLiteral("CANTIDADUD")).CCur(), Moneda(4));
    EXPECT_EQ(r[2].value(QStringLiteral("NROLOTE")).textoNoNulo().trimmed(), QStringLiteral("L2"));
    EXPECT_EQ(r[2].value(QStringLiteral("CANTIDAD")).CCur(), Moneda::desdeTexto(QStringLiteral("1,5")));
}

TEST_F(Reservas, ElPedidoPreparadoTerminaSinCantidadesPorFacturar)
{
    // Rebuilds the order with a single line and the given pending quantity, not finished and
    // without a date, so each part starts from an open order. The quantity is inserted as SQL text
    // and needs a decimal point.
    auto pedido = [&](const char *pendiente) {
        db->gCnn().Execute(QStringLiteral("DELETE FROM V_MV_CPTE"));
        db->gCnn().Execute(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA, FECHAFINALIZACION) "
                           "VALUES ('NP', '0001000009''NA', 0, NULL)"));
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Secuencia, "
                           "CANTIDADAFACTURAR) VALUES ('NP', '0001000009''NA', 'A1', 1, %1)")
                .arg(QLatin1String(pendiente)));
    };
    // Reads whether the order is marked as finished. It also checks on each call that the
    // finishing date is still NULL, since the mark is set without a date.
    auto finalizada = [&] {
        const auto pedidos = filas(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP'"));
        EXPECT_TRUE(pedidos.value(0).value(QStringLiteral("FECHAFINALIZACION")).esNull());
        return pedidos.value(0).value(QStringLiteral("FINALIZADA")).CLng() != 0;
    };
    e.mFacturaNPPreparadas = true;
    pedido("0");
    // The function takes no script list: it works on the database at once, so the result can be
    // read straight after the call. With nothing pending, an invoice ticket finishes the order.
    VerificaFinNPPreparada(documento(), QStringLiteral("NP"), QStringLiteral("TKFC"), origen);
    EXPECT_TRUE(finalizada());

    // Half a unit left to invoice is enough to keep the order open.
    pedido("0.5");
    VerificaFinNPPreparada(documento(), QStringLiteral("NP"), QStringLiteral("FC"), origen);
    EXPECT_FALSE(finalizada());

    // Without the setting, or from a document that does not invoice the order: untouched.
    pedido("0");
    VerificaFinNPPreparada(documento(), QStringLiteral("NP"), QStringLiteral("NC"), origen);
    EXPECT_FALSE(finalizada());
    // The type is FC again and the order is still the one with nothing pending, so this part
    // depends on the setting alone.
    e.mFacturaNPPreparadas = false;
    VerificaFinNPPreparada(documento(), QStringLiteral("NP"), QStringLiteral("FC"), origen);
    EXPECT_FALSE(finalizada());
}

} // namespace
