// The lot and serial entry dialog and the position and lot picking dialog without their windows, on
// both engines: the grids they load from the stock, the proposals, the cell checks, the toolbars, the
// acceptance with its questions and the lists returned, and hostile codes staying bound values.
#include "document/servicios/clscmncptes.h"
#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "stock/carga_lotes.h"
#include "stock/lote_posicion.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>

namespace {

using Stock::CargaLotesySeries;
using Stock::LoteyPosicion;
namespace CL = Stock::ColConsultaLotes;
namespace LP = Stock::ColLoteyPosicion;

const QChar FF(0xFF);

QString listaFF(std::initializer_list<const char *> items)
{
    QString r(QLatin1Char('|'));
    for (const char *i : items)
        r += QString::fromUtf8(i).replace(QLatin1Char('~'), FF) + QLatin1Char('|');
    return r;
}

QString art25(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
}

class DialogosLotes : public prueba::ConAjustes {
protected:
    void TearDown() override
    {
        Stock::fijarMostrarCargaLotes(nullptr);
        Stock::fijarMostrarLoteyPosicion(nullptr);
        ConAjustes::TearDown();
    }
    // A stock movement of the article in warehouse "   1" (or another).
    void stock(const QString &articulo, const char *lote, const char *serie, double cantidad,
               const char *deposito = "   1")
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, "
                           "NROLOTE, NROSERIE, CANTIDAD) VALUES ('AJP', '000100000001A', ?, ?, ?, ?, ?)"),
            {Valor(art25(articulo)), Valor(QString::fromLatin1(deposito)),
             lote ? Valor(QString::fromUtf8(lote)) : Valor::Null(),
             serie ? Valor(QString::fromUtf8(serie)) : Valor::Null(), Valor(cantidad)});
    }
    // A position of warehouse "   1" and a balance kept in it (position nullptr: in no position).
    void posicion(const char *codigo, int orden, const char *deposito = "   1")
    {
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO MA_POSICIONES (IDPOSICION, IDDEPOSITO, ORDENINGRESO) VALUES (?, ?, ?)"),
            {Valor(QString::fromLatin1(codigo)), Valor(QString::fromLatin1(deposito)), Valor(orden)});
    }
    void saldo(const QString &articulo, const char *pos, const char *lote, double cantidad,
               const char *unidad = "  UN", const char *deposito = "   1")
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO AC_SALDOSLAYOUT (IDDEPOSITO, IDPOSICION, IDARTICULO, NROLOTE, "
                           "IDUNIDADBASE, SALDO) VALUES (?, ?, ?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(deposito)), pos ? Valor(QString::fromLatin1(pos)) : Valor::Null(),
             Valor(art25(articulo)), lote ? Valor(QString::fromLatin1(lote)) : Valor::Null(),
             Valor(QString::fromLatin1(unidad)), Valor(cantidad)});
    }
    // A query-mode lot dialog of lots of article A in warehouse "   1".
    std::unique_ptr<CargaLotesySeries> consulta(double cantidad, const QString &lotes = {},
                                                const QString &series = {},
                                                const QString &articulo = QStringLiteral("A"))
    {
        auto f = std::make_unique<CargaLotesySeries>();
        tester = std::make_unique<QAbstractItemModelTester>(
            &f->MSFlexGrid1, QAbstractItemModelTester::FailureReportingMode::Fatal);
        f->setEsConsultaDeSerieLote(true);
        f->setEsLote(true);
        f->setArticulo(articulo);
        f->setDeposito(QStringLiteral("   1"));
        f->setCantidad(cantidad);
        f->setLotes(lotes);
        f->setSeries(series);
        return f;
    }
    static QStringList columna(const GrillaFlex &g, int col)
    {
        QStringList r;
        for (int fila = 1; fila < g.Rows(); ++fila)
            r << g.TextMatrix(fila, col);
        return r;
    }
    // The editor opened on a cell with a text, then an entry-ending key (Enter).
    template <class F> static void teclear(F &f, int fila, int col, const QString &texto)
    {
        f.MSFlexGrid1.fijarCeldaActual(fila, col);
        int k = texto.isEmpty() ? 32 : texto.at(0).unicode();
        f.Editor().MsflexGridEdt(k);
        f.TxtEdit.setText(texto);
        int enter = 13;
        f.Editor().TxtEdit_KeyDown(enter, 0);
    }

    DialogosDePrueba dialogos;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

QStringList Ls(std::initializer_list<const char *> textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// ---- Entry mode ---------------------------------------------------------------------------------

TEST_F(DialogosLotes, EntradaUnaFilaPorUnidadYListasDeLoEscrito)
{
    CargaLotesySeries f;
    f.setCantidad(3.5);
    f.setEsSerie(true);
    f.CargaDatos();
    EXPECT_EQ(f.MSFlexGrid1.Rows(), 4); // 3.5 + 1 rounds to the even 4: three rows under the header
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(0, Stock::ColEntradaLotes), QStringLiteral("Número de Serie"));
    EXPECT_EQ(f.MSFlexGrid1.ColWidth(0), 0);
    EXPECT_TRUE(f.CmdAceptar_Click());
    EXPECT_EQ(f.Series(), QStringLiteral("|-|-|-|")); // rows left empty still give their items
    EXPECT_EQ(f.Lotes(), QString());

    // A code typed in row 1 goes to every empty row.
    CargaLotesySeries g;
    g.setCantidad(3);
    g.setEsLote(true);
    g.CargaDatos();
    g.MSFlexGrid1.setTextMatrix(2, Stock::ColEntradaLotes, QStringLiteral("L2"));
    teclear(g, 1, Stock::ColEntradaLotes, QStringLiteral(" L1 "));
    EXPECT_EQ(columna(g.MSFlexGrid1, 1), Ls({" L1 ", "L2", "L1"})); // the open text as typed
    EXPECT_TRUE(g.CmdAceptar_Click());
    EXPECT_EQ(g.Lotes(), QStringLiteral("|L1|L2|L1|"));
    EXPECT_EQ(g.Series(), QString());

    // Two units with three earlier serials: the first two are shown. Lot and serial: one column, the
    // serial list.
    for (const bool conLote : {false, true}) {
        CargaLotesySeries h;
        h.setCantidad(2);
        h.setEsSerie(true);
        h.setEsLote(conLote);
        h.setSeriesAnteriores(QStringLiteral("|S1|S2|S3|"));
        h.setLotesAnteriores(QStringLiteral("|L9|"));
        h.CargaDatos();
        EXPECT_EQ(columna(h.MSFlexGrid1, 1), Ls({"S1", "S2"}));
        EXPECT_TRUE(h.CmdAceptar_Click());
        EXPECT_EQ(h.Series(), QStringLiteral("|S1|S2|"));
        EXPECT_EQ(h.Lotes(), QString());
    }
}

TEST_F(DialogosLotes, EntradaConFormatoAsterisco)
{
    fila(QStringLiteral("ART_FormatoSerieAsterisco"), QStringLiteral("'si'"));
    CargaLotesySeries f;
    f.setCantidad(1);
    f.setEsSerie(true);
    f.CargaDatos();
    f.MSFlexGrid1.setTextMatrix(1, 1, QStringLiteral("AB12"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(f.CmdAceptar_Click());
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Segun configuracion del sistema, debe informar NRODESERIE * "
                             "CANTIDAD \r\nVerifique la configuracion del sistema - Stock / "
                             "Otros"));
    EXPECT_EQ(dialogos->ultimo().icono, 0);
    EXPECT_FALSE(f.Oculto);
    EXPECT_EQ(f.Series(), QString());
    f.MSFlexGrid1.setTextMatrix(1, 1, QStringLiteral("AB12*3"));
    EXPECT_TRUE(f.CmdAceptar_Click());
    EXPECT_EQ(f.Series(), QStringLiteral("|AB12*3|"));
}

// ---- Query mode ---------------------------------------------------------------------------------

TEST_F(DialogosLotes, ConsultaStockMenosLoQueTomanLasOtrasLineas)
{
    stock(QStringLiteral("A"), "B", nullptr, 2);
    stock(QStringLiteral("A"), "A", nullptr, 5);
    stock(QStringLiteral("A"), "C", nullptr, 4, "   2"); // another warehouse
    auto f = consulta(3);
    f->setLotesExistentes(listaFF({"A~"}));
    f->setSeriesExistentes(QStringLiteral("|3|"));
    f->CargaDatos();
    EXPECT_EQ(f->Caption, QStringLiteral("Números de Lote (Deposito:    1)"));
    const GrillaFlex &g = f->MSFlexGrid1;
    EXPECT_EQ(columna(g, CL::Lote), Ls({"A", "B", ""}));
    EXPECT_EQ(columna(g, CL::Stock), Ls({"2", "2", ""}));
    EXPECT_EQ(columna(g, CL::Cantidad), Ls({"2", "1", "0"}));
    EXPECT_TRUE(f->CmdAceptar_Click());
    EXPECT_EQ(f->Lotes(), listaFF({"A~", "B~", "~"}));
    EXPECT_EQ(f->Series(), QStringLiteral("|2|1|0|"));

    // Earlier keys: their quantities come back; one without stock shows "0" available.
    auto e = consulta(3, listaFF({"B~", "Z~"}), QStringLiteral("|2|1|"));
    e->CargaDatos();
    EXPECT_EQ(columna(e->MSFlexGrid1, CL::Lote), Ls({"A", "B", "Z", ""}));
    EXPECT_EQ(columna(e->MSFlexGrid1, CL::Stock), Ls({"5", "2", "0", ""}));
    EXPECT_EQ(columna(e->MSFlexGrid1, CL::Cantidad), Ls({"0", "2", "1", "0"}));

    // No stock at all: the earlier keys with nothing available, no empty row, and unshown the
    // acceptance stops.
    auto n = consulta(2, listaFF({"Q~"}), QStringLiteral("|2|"), QStringLiteral("SINSTOCK"));
    n->CargaDatos();
    EXPECT_EQ(columna(n->MSFlexGrid1, CL::Lote), Ls({"Q"}));
    EXPECT_EQ(columna(n->MSFlexGrid1, CL::Cantidad), Ls({"0"}));
    dialogos->responder(vbOK);
    EXPECT_FALSE(n->CmdAceptar_Click());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Stock es Menor a la cantidad solicitada "));
    EXPECT_EQ(n->Lotes(), listaFF({"Q~"}));
}

TEST_F(DialogosLotes, ConsultaChequeaLaCeldaDeCantidad)
{
    stock(QStringLiteral("A"), "A", nullptr, 5);
    stock(QStringLiteral("A"), "B", nullptr, 2);
    auto f = consulta(3);
    f->CargaDatos();
    struct Caso {
        const char *texto;
        int fila;
        const char *mensaje; // nullptr: accepted
    } casos[] = {
        {"1,5", 1, "No Puede Informase Cantidades que no Sean Enteras"},
        {"-2", 1, "La Cantidad no puede ser Menor a Cero"},
        {"3", 2, "La Cantidad supera a la cantidad disponible en Stock"},
        {"2", 2, nullptr},
        {"3", 3, nullptr}, // the row without lot is not limited
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        dialogos->limpiar();
        if (c.mensaje)
            dialogos->responder(vbOK);
        teclear(*f, c.fila, CL::Cantidad, QString::fromLatin1(c.texto));
        EXPECT_EQ(f->CeldaInvalida(), c.mensaje != nullptr);
        if (c.mensaje) {
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
            EXPECT_TRUE(f->TxtEdit.isVisible());
            f->Editor().Cancelar();
        } else {
            EXPECT_EQ(f->MSFlexGrid1.TextMatrix(c.fila, CL::Cantidad), QString::fromLatin1(c.texto));
        }
    }
    EXPECT_EQ(f->IdDeposito, QStringLiteral("   1"));
}

TEST_F(DialogosLotes, ConsultaAceptaciónPreguntaPorLaSuma)
{
    stock(QStringLiteral("A"), "A", nullptr, 5);
    stock(QStringLiteral("A"), "B", nullptr, 2);
    auto f = consulta(3);
    f->setMostrarForm(true);
    f->CargaDatos();
    f->MSFlexGrid1.setTextMatrix(2, CL::Cantidad, QStringLiteral("2"));
    // Above the request, No: told to adjust to the quantity; nothing changes.
    dialogos->responder(vbNo);
    dialogos->responder(vbOK);
    EXPECT_FALSE(f->CmdAceptar_Click());
    EXPECT_EQ(
        dialogos->vistos().at(0).texto,
        QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el Formulario de "
                       "Carga de Datos\r\n¿Desea Ajustar la Cantidad Solicitada en el Formulario?"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe Ajustar la suma de las cantidades a :3"));
    EXPECT_FALSE(f->Oculto);
    EXPECT_EQ(f->Lotes(), QString());
    EXPECT_EQ(f->Cantidad(), 3);
    // Yes: the quantity becomes the sum.
    dialogos->responder(vbYes);
    EXPECT_TRUE(f->CmdAceptar_Click());
    EXPECT_EQ(f->Cantidad(), 5);
    EXPECT_EQ(f->Series(), QStringLiteral("|3|2|0|"));

    // Below the request, shown: asked, Yes takes the sum.
    auto g = consulta(3);
    g->setMostrarForm(true);
    g->CargaDatos();
    g->MSFlexGrid1.setTextMatrix(1, CL::Cantidad, QStringLiteral("1"));
    dialogos->responder(vbYes);
    EXPECT_TRUE(g->CmdAceptar_Click());
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
        QStringLiteral("La suma de las cantidades Informadas, Es Menor")));
    EXPECT_EQ(g->Cantidad(), 1);
}

TEST_F(DialogosLotes, ConsultaBarraDeHerramientasYF2)
{
    stock(QStringLiteral("A"), "A", nullptr, 5);
    stock(QStringLiteral("A"), "B", nullptr, 2);
    auto f = consulta(3);
    f->CargaDatos();
    f->MSFlexGrid1.fijarCeldaActual(1, CL::Cantidad);
    f->Toolbar1_ButtonClick(1);
    EXPECT_EQ(columna(f->MSFlexGrid1, CL::Cantidad), Ls({"3", "3", "3"}));
    f->MSFlexGrid1.fijarCeldaActual(2, CL::Cantidad);
    f->Toolbar1_ButtonClick(2);
    EXPECT_EQ(columna(f->MSFlexGrid1, CL::Cantidad), Ls({"3", "3", ""}));
    // F2 while a cell is open: accepted as the grid stands, without the open text.
    f->MSFlexGrid1.setTextMatrix(2, CL::Cantidad, QStringLiteral("0"));
    f->MSFlexGrid1.fijarCeldaActual(2, CL::Cantidad);
    int k = '2';
    f->Editor().MsflexGridEdt(k);
    ASSERT_TRUE(f->TxtEdit.isVisible());
    EXPECT_TRUE(f->Form_KeyDown(113));
    EXPECT_TRUE(f->Oculto);
    EXPECT_EQ(f->Series(), QStringLiteral("|3|0|-|"));
}

// An exit accepted unshown that the stock cannot cover tells the request, which hands the refusal on
// and leaves the line's lists and quantity as they were.
TEST_F(DialogosLotes, SalidaSinMostrarQueNoCubreElPedidoSeRechaza)
{
    stock(QStringLiteral("A"), "A", nullptr, 2);
    FormulariosLotes::fijarFabricaCargaLotes(Stock::crearCargaLotesySeries);
    GrillaFlex grilla;
    double cantidad = 5;
    QString deposito = QStringLiteral("1"), lotes = QStringLiteral("antes"),
            cantidades = QStringLiteral("antes");
    dialogos->responder(vbOK);
    EXPECT_FALSE(ClsCmnCptes::PideSerieLote_Salidas(grilla, QStringLiteral("A"), QStringLiteral("Tornillo"),
                                                    cantidad, {}, {}, lotes, cantidades, true, false, false,
                                                    deposito, false));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Stock es Menor a la cantidad solicitada "));
    EXPECT_EQ(lotes, QStringLiteral("antes"));
    EXPECT_EQ(cantidad, 5);
    cantidad = 2;
    EXPECT_TRUE(ClsCmnCptes::PideSerieLote_Salidas(grilla, QStringLiteral("A"), QStringLiteral("Tornillo"),
                                                   cantidad, {}, {}, lotes, cantidades, true, false, false,
                                                   deposito, false));
    EXPECT_EQ(lotes, listaFF({"A~", "~"}));
    EXPECT_EQ(cantidades, QStringLiteral("|2|0|"));
    FormulariosLotes::fijarFabricaCargaLotes({});
}

// ---- Positions and lots -------------------------------------------------------------------------

class DialogoPosiciones : public DialogosLotes {
protected:
    std::unique_ptr<LoteyPosicion> dialogo(double cantidad, bool posicion = true, bool lote = true,
                                           const QString &unidad = QStringLiteral("  UN"))
    {
        auto f = std::make_unique<LoteyPosicion>();
        tester = std::make_unique<QAbstractItemModelTester>(
            &f->MSFlexGrid1, QAbstractItemModelTester::FailureReportingMode::Fatal);
        f->setCantidad1(cantidad);
        f->setEsPosicion(posicion);
        f->setEsLote(lote);
        f->setIUNIDAD(unidad);
        f->setArticulo(QStringLiteral("A"));
        f->setDeposito(QStringLiteral("   1"));
        return f;
    }
    // B1/L5 (entry order 2), A2/L5 (entry order 1), A1/L9 and the stock in no position.
    void saldosDeEjemplo()
    {
        posicion("A1", 3);
        posicion("A2", 1);
        posicion("B1", 2);
        saldo(QStringLiteral("A"), "B1", "L5", 5);
        saldo(QStringLiteral("A"), "A2", "L5", 6);
        saldo(QStringLiteral("A"), "A1", "L9", 2);
        saldo(QStringLiteral("A"), nullptr, nullptr, 7, "  CJ");
        saldo(QStringLiteral("A"), "A1", "L1", 0); // no balance: not shown
    }
};

TEST_F(DialogoPosiciones, SaldosPorLoteOrdenDeIngresoYDepositoSinConvertir)
{
    saldosDeEjemplo();
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                       "VALUES (?, '  CJ', '  UN', 24)"),
        {Valor(art25(QStringLiteral("A")))});
    posicion("C1", 4);
    saldo(QStringLiteral("A"), "C1", "L9", 2, "  CJ");
    auto f = dialogo(8, true, true, QStringLiteral("UN")); // the line's unit as typed
    f->CargaDatos();
    EXPECT_EQ(f->Caption, QStringLiteral("Posiciones y Lotes (Deposito:    1)"));
    const GrillaFlex &g = f->MSFlexGrid1;
    EXPECT_EQ(columna(g, LP::Posicion), Ls({"A2", "B1", "A1", "C1", "DEPOSITO    1"}));
    EXPECT_EQ(columna(g, LP::Lote), Ls({"L5", "L5", "L9", "L9", ""}));
    EXPECT_EQ(columna(g, LP::Unidad), Ls({"UN", "UN", "UN", "UN", ""}));
    // Two boxes of 24 units are 48 units; the stock in no position stays as stored.
    EXPECT_EQ(columna(g, LP::Disponible), Ls({"6", "5", "2", "48", "7"}));
    // The proposal: 6 and the rest 2 from the next.
    EXPECT_EQ(columna(g, LP::Cantidad), Ls({"6", "2", "0", "0", "0"}));
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), LP::Cantidad);

    // A single row takes the whole request.
    auto u = dialogo(9);
    u->setArticulo(QStringLiteral("UNO"));
    saldo(QStringLiteral("UNO"), nullptr, nullptr, 5);
    u->CargaDatos();
    EXPECT_EQ(columna(u->MSFlexGrid1, LP::Cantidad), Ls({"9"}));
}

TEST_F(DialogoPosiciones, PropuestaCeldaYBarraDeHerramientas)
{
    posicion("P1", 1);
    posicion("P2", 2);
    saldo(QStringLiteral("A"), "P1", "L1", 5);
    saldo(QStringLiteral("A"), "P2", "L2", 6);
    auto f = dialogo(8);
    f->CargaDatos();
    GrillaFlex &g = f->MSFlexGrid1;
    EXPECT_EQ(columna(g, LP::Cantidad), Ls({"5", "3"}));

    dialogos->responder(vbOK);
    teclear(*f, 1, LP::Cantidad, QStringLiteral("7"));
    EXPECT_TRUE(f->CeldaInvalida());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No hay disponible para esa posicion"));
    f->Editor().Cancelar();
    dialogos->responder(vbOK);
    teclear(*f, 1, LP::Cantidad, QStringLiteral("-1"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La Cantidad no puede ser Menor a Cero"));
    f->Editor().Cancelar();
    teclear(*f, 1, LP::Cantidad, QStringLiteral("5"));
    EXPECT_FALSE(f->CeldaInvalida());

    g.fijarCeldaActual(1, LP::Cantidad);
    f->Toolbar1_ButtonClick(2);
    EXPECT_EQ(columna(g, LP::Cantidad), Ls({"5", "0"}));
    f->Toolbar1_ButtonClick(1);
    EXPECT_EQ(columna(g, LP::Cantidad), Ls({"5", "5"}));
    g.fijarCeldaActual(1, LP::Disponible); // on another column 1 and 2 do nothing
    f->Toolbar1_ButtonClick(2);
    f->Toolbar1_ButtonClick(1);
    EXPECT_EQ(columna(g, LP::Cantidad), Ls({"5", "5"}));
    f->Toolbar1_ButtonClick(3);
    EXPECT_EQ(columna(g, LP::Cantidad), Ls({"5", "3"}));
    EXPECT_EQ(g.Row(), 2);

    // Below the request, as the request leaves it (not MostrarForm): refused, the dialog stays.
    g.setTextMatrix(2, LP::Cantidad, QStringLiteral("1"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(f->CmdAceptar_Click());
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("La suma de cantidades informadas es Menor a la cantidad solicitada "));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_FALSE(f->Oculto);
    EXPECT_EQ(f->Posiciones(), QString());
    // Above it, No: adjust to the request.
    g.setTextMatrix(2, LP::Cantidad, QStringLiteral("6"));
    dialogos->responder(vbNo);
    dialogos->responder(vbOK);
    EXPECT_FALSE(f->CmdAceptar_Click());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe Ajustar la suma de las cantidades a :8"));
}

TEST_F(DialogoPosiciones, ListasDevueltasYPicksAnteriores)
{
    saldosDeEjemplo();
    auto f = dialogo(4);
    f->CargaDatos();
    GrillaFlex &g = f->MSFlexGrid1;
    for (int fila = 1; fila < g.Rows(); ++fila)
        g.setTextMatrix(fila, LP::Cantidad, fila == 2 ? QStringLiteral("4") : QStringLiteral("0"));
    EXPECT_TRUE(f->CmdAceptar_Click());
    EXPECT_EQ(f->Posiciones(), QStringLiteral("|B1*4|"));
    EXPECT_EQ(f->Lotes(), QStringLiteral("|L5|"));

    // The warehouse row returns no position and no lot; picks put back land in the same rows.
    auto e = dialogo(6);
    e->setEsConsultaDePosicionLote(true);
    e->setPosicionesAnteriores(QStringLiteral("|B1*4|*2|"));
    e->setLotesAnteriores(QStringLiteral("|L5||"));
    e->CargaDatos();
    EXPECT_EQ(columna(e->MSFlexGrid1, LP::Cantidad), Ls({"0", "4", "0", "2"}));
    EXPECT_TRUE(e->CmdAceptar_Click());
    EXPECT_EQ(e->Posiciones(), QStringLiteral("|B1*4|*2|"));
    EXPECT_EQ(e->Lotes(), QStringLiteral("|L5||"));

    // Positions alone: the lot column hidden, only the positions return.
    auto p = dialogo(4, true, false);
    p->CargaDatos();
    EXPECT_EQ(p->Caption, QStringLiteral("Posiciones (Deposito:    1)"));
    EXPECT_EQ(p->MSFlexGrid1.ColWidth(LP::Lote), 0);
    EXPECT_EQ(columna(p->MSFlexGrid1, LP::Lote), Ls({"", "", "", ""}));
    EXPECT_TRUE(p->CmdAceptar_Click());
    EXPECT_EQ(p->Posiciones(), QStringLiteral("|A2*4|"));
    EXPECT_EQ(p->Lotes(), QString());

    // Lots alone, or neither: the positions-and-lots layout, both lists.
    for (const auto &[lote, titulo] :
         {std::pair{true, "Números de Lote (Deposito:    1)"}, std::pair{false, "Posiciones"}}) {
        auto l = dialogo(4, false, lote);
        l->CargaDatos();
        EXPECT_EQ(l->Caption, QString::fromUtf8(titulo));
        EXPECT_EQ(l->MSFlexGrid1.TextMatrix(0, LP::Lote), QStringLiteral("LOTE"));
        EXPECT_TRUE(l->CmdAceptar_Click());
        EXPECT_EQ(l->Posiciones(), QStringLiteral("|A2*4|"));
        EXPECT_EQ(l->Lotes(), QStringLiteral("|L5|"));
    }

    // Through the request, a new dialog cancelled gives empty lists.
    FormulariosLotes::fijarFabricaLoteyPosicion(Stock::crearLoteyPosicion);
    Stock::fijarMostrarLoteyPosicion([](LoteyPosicion &d) { d.CmdCancelar_Click(); });
    QString posiciones = QStringLiteral("x"), lotes = QStringLiteral("x");
    ClsCmnCptes::PidePosicionLote(QStringLiteral("A"), QStringLiteral("  UN"), 4, QStringLiteral("   1"), {},
                                  {}, posiciones, lotes, true, true);
    EXPECT_EQ(posiciones, QString());
    EXPECT_EQ(lotes, QString());
    FormulariosLotes::fijarFabricaLoteyPosicion({});
}

// ---- Hostile input ------------------------------------------------------------------------------

TEST_F(DialogoPosiciones, CodigosHostilesYListasMalFormadas)
{
    const QString raro = QStringLiteral("O'R; DROP TABLE X--");
    stock(raro, "L'1", nullptr, 4, " O'1"); // the warehouse in its stored form
    posicion("P'1 ", 1, " O'1");
    saldo(raro, "P'1 ", "L'2", 3, "  UN", " O'1");
    auto f = consulta(2, {}, {}, raro + QStringLiteral("  "));
    f->setDeposito(QStringLiteral("O'1 "));
    f->CargaDatos();
    EXPECT_EQ(columna(f->MSFlexGrid1, CL::Lote), Ls({"L'1", ""}));
    auto p = dialogo(2);
    p->setArticulo(raro);
    p->setDeposito(QStringLiteral("O'1 "));
    p->CargaDatos();
    EXPECT_EQ(columna(p->MSFlexGrid1, LP::Posicion), Ls({"P'1"}));

    // An earlier key list whose last item is not closed: the list operation's error box, and the
    // dialog opens with the rows loaded so far.
    stock(QStringLiteral("A"), "A", nullptr, 5);
    auto m = consulta(2, QStringLiteral("|A\u00FF|B"), QStringLiteral("|1|1|"));
    dialogos->responder(vbAbort);
    dialogos->responder(vbAbort);
    m->CargaDatos();
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(columna(m->MSFlexGrid1, CL::Lote).first(), QStringLiteral("A"));
    // An earlier position without its quantity mark: the same, and the balances still load.
    posicion("P1", 1);
    saldo(QStringLiteral("A"), "P1", "L1", 5);
    auto q = dialogo(2);
    q->setEsConsultaDePosicionLote(true);
    q->setPosicionesAnteriores(QStringLiteral("|P1|"));
    q->setLotesAnteriores(QStringLiteral("|L1|"));
    dialogos->responder(vbAbort);
    q->CargaDatos();
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(columna(q->MSFlexGrid1, LP::Posicion), Ls({"P1"}));
}

} // namespace
