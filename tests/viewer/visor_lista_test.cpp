// The document list of the viewer on the engine of this run: which documents a load lists for the
// filters, the cells, colour and bold marking of each row, the electronic points of sale, the load's
// notice and its cancel, and the list model itself.
#include "visor_prueba.h"

#include "viewer/visor_filtros.h"
#include "viewer/visor_orden.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>

namespace {

using prueba::Documento;
using ::testing::ElementsAre;
using Visor::FiltrosVisor;

class ListaVisor : public prueba::ConVisor {
protected:
    Documento doc(const QString &tc, const QString &id, const QString &nombre = QStringLiteral("CLIENTE"))
    {
        Documento d;
        d.tc = tc;
        d.id = id;
        d.nombre = nombre;
        return d;
    }
    FiltrosVisor todos() const
    {
        FiltrosVisor f;
        f.optTodos = true;
        return f;
    }
    QStringList cargarClaves(const FiltrosVisor &f)
    {
        cargar(f);
        return claves();
    }
};

TEST_F(ListaVisor, TypeOptionsChooseTheTypesListed)
{
    for (const char *tc : {"REC", "OT", "PR", "RM", "FC", "CB", "CBCT", "CBFP", "PG", "PGFP", "OPG", "NP"})
        alta(doc(QLatin1String(tc), QStringLiteral("000100000001X")));
    // A complement is never a document of its own.
    Documento analisis = doc(QStringLiteral("REC"), QStringLiteral("000100000001X"));
    analisis.complemento = 1;
    alta(analisis);

    EXPECT_THAT(cargarClaves(todos()), ElementsAre(u"OT 000100000001X", u"PR 000100000001X",
                                                   u"REC 000100000001X", u"RM 000100000001X"));

    // The type cleared under "Presupuestos": every type but the payments and collections.
    EXPECT_THAT(cargarClaves(FiltrosVisor{}),
                ElementsAre(u"FC 000100000001X", u"NP 000100000001X", u"OT 000100000001X",
                            u"PR 000100000001X", u"REC 000100000001X", u"RM 000100000001X"));
    // A code of blanks under "Todos" reads the same way.
    FiltrosVisor blancos = todos();
    blancos.tc = QStringLiteral("  ");
    EXPECT_EQ(cargarClaves(blancos).size(), 6);

    // "Recepcion" with an empty box lists receptions and writes "REC" into the box.
    FiltrosVisor recepcion;
    recepcion.optRecepcion = true;
    EXPECT_TRUE(Visor::AplicarTipoPorOpcion(recepcion));
    EXPECT_EQ(recepcion.tc, u"REC");
    EXPECT_THAT(cargarClaves(recepcion), ElementsAre(u"REC 000100000001X"));

    // A typed code, in any case.
    FiltrosVisor fc;
    fc.tc = QStringLiteral("fc");
    EXPECT_THAT(cargarClaves(fc), ElementsAre(u"FC 000100000001X"));
}

TEST_F(ListaVisor, TextFiltersSearchAsTyped)
{
    alta(
        doc(QStringLiteral("REC"), QStringLiteral("000100000001X"), QStringLiteral("FERRETERIA SAN MARTIN")));
    alta(doc(QStringLiteral("REC"), QStringLiteral("000100000002X"), QStringLiteral("MARTIN FERRETERIA")));
    alta(doc(QStringLiteral("REC"), QStringLiteral("000100000003X"), QStringLiteral("Bar L'Angolo")));
    alta(doc(QStringLiteral("REC"), QStringLiteral("000100000004X"), QStringLiteral("Bar Langolo")));
    // The operator's "%", "_", "[" and backslashes are characters, on both engines.
    const char *const comodines[] = {"C:\\T", "C:T", "50% OFF", "50X OFF", "A_B[1]", "AXB1"};
    for (int i = 0; i < 6; ++i)
        alta(
            doc(QStringLiteral("REC"), QStringLiteral("00010000001%1X").arg(i), QLatin1String(comodines[i])));

    struct Caso {
        const char *nombre;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {"ferr mart", {QStringLiteral("REC 000100000001X")}},
        {" Bar L'Angolo ", {QStringLiteral("REC 000100000003X")}},
        {"x' OR 1=1 --", {}},
        {"martin", {QStringLiteral("REC 000100000001X"), QStringLiteral("REC 000100000002X")}},
        {"C:\\T", {QStringLiteral("REC 000100000010X")}},
        {"50%", {QStringLiteral("REC 000100000012X")}},
        {"a_b[", {QStringLiteral("REC 000100000014X")}},
    };
    for (const Caso &c : casos) {
        FiltrosVisor f = todos();
        f.nombre = QString::fromUtf8(c.nombre);
        EXPECT_EQ(cargarClaves(f), c.esperadas) << c.nombre;
    }
}

TEST_F(ListaVisor, LinesTasksAndNotesListADocumentOnce)
{
    alta(doc(QStringLiteral("OT"), QStringLiteral("000100000001X")));
    alta(doc(QStringLiteral("OT"), QStringLiteral("000100000002X")));
    for (int i = 0; i < 3; ++i)
        linea(QStringLiteral("OT"), QStringLiteral("000100000001X"), QStringLiteral("TOR-%1").arg(i),
              QStringLiteral("Tornillo de acero %1").arg(i));
    tarea(QStringLiteral("OT"), QStringLiteral("000100000001X"), QStringLiteral("Ajuste de acero"));
    nota(QStringLiteral("OT"), QStringLiteral("000100000001X"), QStringLiteral("Piezas de acero"));
    tarea(QStringLiteral("OT"), QStringLiteral("000100000002X"), QStringLiteral("Pintura"));

    FiltrosVisor f = todos();
    f.descripcion = QStringLiteral("de acero");
    EXPECT_THAT(cargarClaves(f), ElementsAre(u"OT 000100000001X"));
    f.descripcion = QStringLiteral("pint");
    EXPECT_THAT(cargarClaves(f), ElementsAre(u"OT 000100000002X"));

    f.descripcion.clear();
    f.idArticulo = QStringLiteral(" TOR-1 ");
    EXPECT_THAT(cargarClaves(f), ElementsAre(u"OT 000100000001X"));
}

// Article and text together: the text in the line of that article, or in a task or a note of a
// document that holds the article; never in another line of it.
TEST_F(ListaVisor, ArticleAndTextTogether)
{
    const QString tc = QStringLiteral("OT");
    const QString enLinea = QStringLiteral("000100000001X");
    const QString enTarea = QStringLiteral("000100000002X");
    const QString enNota = QStringLiteral("000100000003X");
    const QString enOtraLinea = QStringLiteral("000100000004X");
    for (const QString &id : {enLinea, enTarea, enNota, enOtraLinea})
        alta(doc(tc, id));
    linea(tc, enLinea, QStringLiteral("TOR-1"), QStringLiteral("Tornillo de acero"));
    linea(tc, enTarea, QStringLiteral("TOR-1"), QStringLiteral("Tornillo"));
    tarea(tc, enTarea, QStringLiteral("Ajuste de acero"));
    linea(tc, enNota, QStringLiteral("TOR-1"), QStringLiteral("Tornillo"));
    nota(tc, enNota, QStringLiteral("Piezas de acero"));
    linea(tc, enOtraLinea, QStringLiteral("TOR-1"), QStringLiteral("Tornillo"));
    linea(tc, enOtraLinea, QStringLiteral("TOR-2"), QStringLiteral("Perno de acero"));

    FiltrosVisor f = todos();
    f.idArticulo = QStringLiteral("TOR-1");
    f.descripcion = QStringLiteral("acero");
    QStringList claves = cargarClaves(f);
    claves.sort();
    EXPECT_THAT(claves, ElementsAre(QStringLiteral("OT ") + enLinea, QStringLiteral("OT ") + enTarea,
                                    QStringLiteral("OT ") + enNota));
    f.idArticulo = QStringLiteral("TOR-2");
    EXPECT_THAT(cargarClaves(f), ElementsAre(QStringLiteral("OT ") + enOtraLinea));
    f.descripcion = QStringLiteral("Tornillo");
    EXPECT_TRUE(cargarClaves(f).isEmpty());
}

TEST_F(ListaVisor, NumberDateAndCustomerFilters)
{
    Documento a = doc(QStringLiteral("RM"), QStringLiteral("000100000012A"));
    a.fecha = QStringLiteral("2024-05-31 23:30:00");
    a.cuenta = QStringLiteral("C005");
    alta(a);
    Documento b = doc(QStringLiteral("RM"), QStringLiteral("000200000012B"));
    b.fecha = QStringLiteral("2024-06-01 00:00:00");
    b.cuenta = QStringLiteral("C012");
    alta(b);

    struct Caso {
        const char *desde, *hasta, *sucursal, *numero, *letra, *clienteDesde, *clienteHasta;
        QStringList esperadas;
    };
    const QString ra = QStringLiteral("RM 000100000012A"), rb = QStringLiteral("RM 000200000012B");
    const Caso casos[] = {
        {"", "", "1", "12", "", "", "", {ra}},
        {"", "", "0002", "", "b", "", "", {rb}},
        {"", "", "", "abc", "", "", "", {}},
        {"", "", "x1", "", "", "", "", {}},
        // The to-date takes in its whole day.
        {"31/05/2024", "31/05/2024", "", "", "", "", "", {ra}},
        {"01/06/2024", "", "", "", "", "", "", {rb}},
        // Codes compare as stored texts.
        {"", "", "", "", "", " C005 ", "C005", {ra}},
        {"", "", "", "", "", "C010", "", {rb}},
        {"", "", "", "", "", "", "C010", {ra}},
    };
    for (const Caso &c : casos) {
        FiltrosVisor f = todos();
        Visor::AplicarRangoFechas(f, QLatin1String(c.desde), QLatin1String(c.hasta));
        f.sucursal = QLatin1String(c.sucursal);
        f.numero = QLatin1String(c.numero);
        f.letra = QLatin1String(c.letra);
        f.clienteDesde = QLatin1String(c.clienteDesde);
        f.clienteHasta = QLatin1String(c.clienteHasta);
        EXPECT_EQ(cargarClaves(f), c.esperadas)
            << c.desde << "|" << c.hasta << "|" << c.sucursal << "|" << c.numero << "|" << c.clienteDesde;
    }
}

TEST_F(ListaVisor, StateBoxesAreAlternatives)
{
    Documento anulada = doc(QStringLiteral("PR"), QStringLiteral("000100000001X"));
    anulada.anulada = true;
    alta(anulada);
    alta(doc(QStringLiteral("PR"), QStringLiteral("000100000002X"))); // open
    Documento finalizada = doc(QStringLiteral("PR"), QStringLiteral("000100000003X"));
    finalizada.finalizada = true;
    alta(finalizada);
    Documento conFecha = doc(QStringLiteral("PR"), QStringLiteral("000100000004X"));
    conFecha.fechaFinalizacion = QStringLiteral("2024-03-05 10:00:00");
    alta(conFecha);
    Documento aprobada = doc(QStringLiteral("PR"), QStringLiteral("000100000005X"));
    aprobada.aprobado = true;
    aprobada.finalizada = true;
    alta(aprobada);

    FiltrosVisor f = todos();
    f.anulada = true;
    f.pendiente = true;
    EXPECT_THAT(cargarClaves(f), ElementsAre(u"PR 000100000001X", u"PR 000100000002X"));
    f = todos();
    f.aprobada = true;
    EXPECT_THAT(cargarClaves(f), ElementsAre(u"PR 000100000005X"));
    f.finalizada = true;
    EXPECT_THAT(cargarClaves(f), ElementsAre(u"PR 000100000003X", u"PR 000100000005X"));
}

TEST_F(ListaVisor, AStatementNeverCarriesABoxAsSyntax)
{
    FiltrosVisor f = todos();
    Visor::AplicarRangoFechas(f, QString(), QString());
    f.nombre = QStringLiteral("a' OR 'x'='x");
    f.descripcion = QStringLiteral("b'); DROP TABLE V_MV_CPTE; --");
    f.clienteDesde = QStringLiteral("'");
    f.letra = QStringLiteral("'");
    const ADODB::Sentencia s = Visor::SentenciaComprobantes(f);
    EXPECT_FALSE(s.texto.contains(QStringLiteral("DROP")));
    EXPECT_TRUE(s.texto.contains(QStringLiteral("V_MV_CPTE.CUENTA >= ?")));
    QStringList valores;
    for (const Valor &v : s.valores)
        valores << v.texto();
    EXPECT_TRUE(valores.contains(QStringLiteral("%a'%OR%'x'='x%")));
    EXPECT_TRUE(valores.contains(QStringLiteral("'")));
    alta(doc(QStringLiteral("REC"), QStringLiteral("000100000001X")));
    cargar(f);
    EXPECT_EQ(lista.CantidadFilas(), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTE")).size(), 1);

    // A date that is not a date never reaches the statement.
    f.fechaHasta = QStringLiteral("31/02/2024");
    EXPECT_THROW(Visor::SentenciaComprobantes(f), ErrorVB);
}

// What an operator may type in the name and text boxes: each text lists the documents whose name
// holds it as typed, with no error.
TEST_F(ListaVisor, HostileTextsFindTheirDocuments)
{
    const QString nombres[] = {QStringLiteral("O'Brien"),
                               QStringLiteral("50% OFF"),
                               QStringLiteral("A_B"),
                               QStringLiteral("HOLA!"),
                               QStringLiteral("'; DROP TABLE X; --"),
                               QStringLiteral("X") + QChar(0xFFFD) + QStringLiteral("Y")};
    for (int i = 0; i < int(std::size(nombres)); ++i)
        alta(doc(QStringLiteral("REC"), QStringLiteral("00010000000%1X").arg(i), nombres[i]));
    auto clave = [](int i) { return QStringLiteral("REC 00010000000%1X").arg(i); };
    const struct {
        QString texto;
        QStringList esperadas;
    } casos[] = {
        {QStringLiteral("'"), {clave(0), clave(4)}},
        {QStringLiteral("%"), {clave(1)}},
        {QStringLiteral("_"), {clave(2)}},
        {QStringLiteral("!"), {clave(3)}},
        {QStringLiteral("'; DROP TABLE X; --"), {clave(4)}},
        {QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y"), {clave(5)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        FiltrosVisor f = todos();
        Visor::AplicarRangoFechas(f, QString(), QString());
        f.nombre = c.texto;
        QStringList claves = cargarClaves(f);
        claves.sort();
        EXPECT_EQ(claves, c.esperadas);
        f.nombre.clear();
        f.descripcion = c.texto;
        EXPECT_TRUE(cargarClaves(f).isEmpty()); // the documents have no lines, tasks or notes
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTE")).size(), int(std::size(nombres)));
}

// The rows' data are looked up by key for a few documents, and for every header that passes the
// filters for many; both give the same cells.
class FilasVisor : public ListaVisor, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ListaVisor::SetUp();
        carga.maximoPorClave = GetParam() ? Visor::BusquedasPorCarga::MaximoPorClave : 0;
    }
};
INSTANTIATE_TEST_SUITE_P(Busquedas, FilasVisor, ::testing::Values(true, false),
                         [](const auto &p) { return p.param ? "porClave" : "porFiltros"; });

TEST_P(FilasVisor, RowsCarryTheirCellsColoursAndBold)
{
    Documento rec = doc(QStringLiteral("REC"), QStringLiteral("000100000001X"), QStringLiteral("TALLER"));
    rec.observaciones = QStringLiteral("Trae cargador");
    rec.importe = QStringLiteral("1234.5");
    rec.fecha = QStringLiteral("2024-03-04 00:00:00");
    alta(rec);
    Documento anuladaRec = doc(QStringLiteral("REC"), QStringLiteral("000100000002X"));
    anuladaRec.anulada = true;
    anuladaRec.ot = QStringLiteral("000100000009X");
    alta(anuladaRec);
    analisis(QStringLiteral("000100000002X"), QStringLiteral("7"), QString());
    Documento recTecnico = doc(QStringLiteral("REC"), QStringLiteral("000100000003X"));
    alta(recTecnico);
    analisis(QStringLiteral("000100000003X"), QString(), QStringLiteral("8"));
    Documento recVacio = doc(QStringLiteral("REC"), QStringLiteral("000100000004X"));
    alta(recVacio);
    analisis(QStringLiteral("000100000004X"), QString(), QString());
    Documento ambas = doc(QStringLiteral("PR"), QStringLiteral("000100000001X"));
    ambas.anulada = true;
    ambas.aprobado = true;
    ambas.tcOrigen = QStringLiteral("REC");
    ambas.cpteOrigen = QStringLiteral("000100000001X");
    alta(ambas);
    Documento ot = doc(QStringLiteral("OT"), QStringLiteral("000100000001X"));
    ot.finalizada = true;
    ot.bloqueada = true;
    alta(ot);
    estado(3, QStringLiteral("000100000001X"), QStringLiteral("Esperando repuesto"));
    estado(9, QStringLiteral("000100000001X"), QStringLiteral("Listo para entregar"));
    estado(5, QStringLiteral("000100000001X"), QStringLiteral("En banco de prueba"));
    estado(12, QStringLiteral("000100000001X"), QStringLiteral("De otro tipo"), QStringLiteral("PR"));
    Documento otDeRemito = doc(QStringLiteral("OT"), QStringLiteral("000100000002X"));
    otDeRemito.tcOrigen = QStringLiteral("RM");
    otDeRemito.cpteOrigen = QStringLiteral("X1");
    alta(otDeRemito);

    cargar(todos());
    ASSERT_EQ(lista.CantidadFilas(), 7);
    EXPECT_EQ(lista.CantidadColumnas(), Visor::ColumnasLista);

    // An open reception: its stage colour in the sub-items only, nothing bold.
    int r = filaDe(QStringLiteral("REC"), QStringLiteral("000100000001X"));
    const auto &f = lista.fila(r);
    EXPECT_EQ(f.celdas[Visor::ColCuenta].texto, u"C001");
    EXPECT_EQ(f.celdas[Visor::ColCuenta].color, ModeloListView::Negro);
    EXPECT_FALSE(f.celdas[Visor::ColCuenta].negrita);
    EXPECT_EQ(f.celdas[Visor::ColRazonSocial].texto, u"TALLER");
    EXPECT_EQ(f.celdas[Visor::ColImporte].texto, u"1234,5");
    EXPECT_EQ(f.celdas[Visor::ColFecha].texto, u"04/03/2024");
    EXPECT_EQ(f.celdas[Visor::ColComentarios].texto, u"Trae cargador");
    EXPECT_EQ(f.celdas[Visor::ColNroCpte1].texto, u"OT ");
    EXPECT_EQ(f.celdas[Visor::ColNroCpte2].texto, u"PR ");
    EXPECT_EQ(f.celdas[Visor::ColOrigen].texto, u"    ");
    EXPECT_EQ(f.celdas[Visor::ColComplemento].texto, u"0");
    EXPECT_EQ(f.celdas[Visor::ColEstado].texto, u"Esperando Análisis de Daños");
    for (int c = Visor::ColRazonSocial; c < Visor::ColumnasLista; ++c) {
        EXPECT_EQ(f.celdas[size_t(c)].color, Visor::ColorEquipoRecibido) << c;
        EXPECT_FALSE(f.celdas[size_t(c)].negrita) << c;
    }
    EXPECT_EQ(f.icono, 1);

    // An annulled reception keeps its stage colour, bold in all columns.
    r = filaDe(QStringLiteral("REC"), QStringLiteral("000100000002X"));
    EXPECT_EQ(lista.texto(r, Visor::ColEstado), u"Esperando Análisis Técnico");
    EXPECT_EQ(lista.texto(r, Visor::ColAnulada), u"si");
    EXPECT_EQ(lista.texto(r, Visor::ColNroCpte1), u"OT 000100000009X");
    for (const auto &c : lista.fila(r).celdas) {
        EXPECT_EQ(c.color, Visor::ColorAnalisisDanos);
        EXPECT_TRUE(c.negrita);
    }
    r = filaDe(QStringLiteral("REC"), QStringLiteral("000100000003X"));
    EXPECT_EQ(lista.texto(r, Visor::ColEstado), u"Análisis Técnico emitido");
    EXPECT_EQ(lista.fila(r).celdas[Visor::ColEstado].color, Visor::ColorAnalisisTecnico);
    r = filaDe(QStringLiteral("REC"), QStringLiteral("000100000004X"));
    EXPECT_EQ(lista.texto(r, Visor::ColEstado), u"Esperando Análisis de Daños");

    // Approved and annulled: orange, bold.
    r = filaDe(QStringLiteral("PR"), QStringLiteral("000100000001X"));
    EXPECT_EQ(lista.fila(r).celdas[Visor::ColCuenta].color, Visor::ColorAprobada);
    EXPECT_TRUE(lista.fila(r).celdas[Visor::ColCuenta].negrita);
    EXPECT_EQ(lista.fila(r).celdas[Visor::ColZona].color, Visor::ColorAprobada);
    EXPECT_EQ(lista.texto(r, Visor::ColAnulada), u"si");
    EXPECT_EQ(lista.texto(r, Visor::ColAprobado), u"si");
    EXPECT_EQ(lista.texto(r, Visor::ColFinalizada), u"");
    EXPECT_EQ(lista.texto(r, Visor::ColOrigen), u"REC 000100000001X");
    EXPECT_EQ(lista.texto(r, Visor::ColEstado), u"");

    // A work order: its highest NROMOV's notes; finished and blocked reads blocked.
    r = filaDe(QStringLiteral("OT"), QStringLiteral("000100000001X"));
    EXPECT_EQ(lista.texto(r, Visor::ColEstado), u"Listo para entregar");
    EXPECT_EQ(lista.fila(r).celdas[Visor::ColEstado].color, Visor::ColorBloqueada);
    EXPECT_EQ(lista.texto(r, Visor::ColFinalizada), u"si");
    EXPECT_EQ(lista.texto(r, Visor::ColBloqueada), u"si");
    r = filaDe(QStringLiteral("OT"), QStringLiteral("000100000002X"));
    EXPECT_EQ(lista.texto(r, Visor::ColEstado), u"");
    EXPECT_EQ(lista.texto(r, Visor::ColOrigen), u"RM  X1");
    EXPECT_EQ(lista.fila(r).celdas[Visor::ColEstado].color, ModeloListView::Negro);

    QString id = QStringLiteral("000100000001X");
    EXPECT_EQ(Visor::getUltimoEstadoOT(id), u"Listo para entregar");
    id = QStringLiteral("000100000002X");
    EXPECT_EQ(Visor::getUltimoEstadoOT(id), u"");
}

TEST_P(FilasVisor, ElectronicInvoicesShowTheirAuthorisation)
{
    ajuste(QStringLiteral("PV_EFACTURA2"), QStringLiteral("3"));
    unidad(QStringLiteral("   7"), QStringLiteral("Sur"), QStringLiteral("0007"), true);
    unidad(QStringLiteral("   8"), QStringLiteral("Oeste"), QStringLiteral("0008"), false);
    struct Caso {
        const char *tc, *id;
        const char *comentario;
    };
    const Caso casos[] = {
        {"FC", "000300000001A", "Venta mostrador - CAE:74123456789012 - VTO:14/03/2024"},
        {"NC", "000700000001B", "Venta mostrador - CAE:74123456789012 - VTO:14/03/2024"},
        {"FC", "000800000001A", "Notas del encabezado"},
        {"RM", "000300000001X", "Notas del encabezado"},
    };
    for (const Caso &c : casos) {
        Documento d = doc(QLatin1String(c.tc), QLatin1String(c.id));
        d.comentarios = QStringLiteral("  Venta mostrador ");
        d.observaciones = QStringLiteral("Notas del encabezado");
        alta(d);
        ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE, VtoCAE) VALUES "
                                "(%1, %2, '74123456789012', '2024-03-14 00:00:00')")
                     .arg(v(QLatin1String(c.tc)), v(QLatin1String(c.id))));
    }
    cargar(FiltrosVisor{});
    for (const Caso &c : casos)
        EXPECT_EQ(lista.texto(filaDe(QLatin1String(c.tc), QLatin1String(c.id)), Visor::ColComentarios),
                  QString::fromUtf8(c.comentario))
            << c.id;

    // The point of sale on its own.
    struct Pdv {
        const char *dado, *escrito;
        bool es;
    };
    for (const Pdv &p : {Pdv{"3", "0003", true}, Pdv{"0007", "0007", true}, Pdv{"8", "0008", false},
                         Pdv{"0000", "0000", false}, Pdv{"", "", false}, Pdv{"abc", "abc", false}}) {
        QString pdv = QLatin1String(p.dado);
        EXPECT_EQ(Visor::EsPdvElectronico(pdv), p.es) << p.dado;
        EXPECT_EQ(pdv, QLatin1String(p.escrito));
    }
}

TEST_F(ListaVisor, TheNoticeShowsEachRowAndItsCancelKeepsTheRowsAdded)
{
    for (int i = 1; i <= 5; ++i)
        alta(doc(QStringLiteral("RM"), QStringLiteral("0001%1X").arg(i, 8, 10, QChar(u'0'))));
    cargar(todos());
    EXPECT_EQ(aviso->titulos, QStringList{QStringLiteral("Cargando")});
    EXPECT_TRUE(aviso->cancelable);
    EXPECT_FALSE(aviso->abierto);
    EXPECT_EQ(aviso->lineas1.count(QStringLiteral("Cargando Comprobantes")), 6);
    EXPECT_EQ(aviso->lineas2.count(QStringLiteral("RM")), 5);
    EXPECT_EQ(lista.CantidadFilas(), 5);

    // Cancelled when the fourth row is about to be added: three rows stay.
    *aviso = prueba::AvisoDePrueba{};
    aviso->cancelarEn = 6;
    cargar(todos());
    EXPECT_TRUE(carga.cancelada());
    EXPECT_EQ(lista.CantidadFilas(), 3);
    EXPECT_FALSE(aviso->abierto);

    // A second request while a load runs is ignored.
    *aviso = prueba::AvisoDePrueba{};
    bool segunda = true;
    aviso->alMostrar = [&] {
        if (Visor::CargaComprobantes::enCurso() && segunda) {
            Visor::CargaComprobantes otra;
            segunda = otra.CargarCptes(todos(), lista, detalle);
        }
    };
    FiltrosVisor f = todos();
    Visor::AplicarRangoFechas(f, QString(), QString());
    EXPECT_TRUE(carga.CargarCptes(f, lista, detalle));
    EXPECT_FALSE(segunda);
    EXPECT_EQ(lista.CantidadFilas(), 5);

    // An empty result leaves both lists empty with their columns.
    f.nombre = QStringLiteral("nadie");
    cargar(f);
    EXPECT_EQ(lista.CantidadFilas(), 0);
    EXPECT_EQ(detalle.CantidadColumnas(), Visor::ColumnasDetalle);
}

TEST_F(ListaVisor, ModelOfTheList)
{
    for (int i = 1; i <= 3; ++i)
        alta(doc(QStringLiteral("OT"), QStringLiteral("0001%1X").arg(i, 8, 10, QChar(u'0'))));
    QAbstractItemModelTester tester(&lista, QAbstractItemModelTester::FailureReportingMode::Fatal);
    lista.setCasillas(true);
    cargar(todos());
    cargar(todos());
    ASSERT_EQ(lista.rowCount(), 3);
    EXPECT_EQ(lista.headerData(Visor::ColFecha, Qt::Horizontal).toString(), u"Fecha");
    EXPECT_EQ(lista.headerData(Visor::ColFecha, Qt::Horizontal, ModeloListView::RolTag).toString(), u"DATE");
    EXPECT_EQ(lista.headerData(Visor::ColComplemento, Qt::Horizontal, ModeloListView::RolAncho).toInt(), 0);
    EXPECT_EQ(lista.headerData(Visor::ColRazonSocial, Qt::Horizontal, ModeloListView::RolAncho).toInt(), 30);
    EXPECT_EQ(detalle.headerData(3, Qt::Horizontal).toString(), u"Descripcion");
    const QModelIndex i = lista.index(0, Visor::ColCuenta);
    EXPECT_EQ(lista.data(i, ModeloListView::RolIcono).toInt(), 1);
    // The tick is the one thing the operator may change.
    EXPECT_FALSE(lista.setData(i, QStringLiteral("X")));
    EXPECT_TRUE(lista.setData(i, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lista.data(i, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(lista.flags(i) & Qt::ItemIsEditable);
}

// A list longer than a page: the first page is shown, the rest comes a page at a time (each four
// times the one before) as the view asks for it, in the order the documents were stored, each once; a
// document stored meanwhile comes at its end. A sort (and anything that needs every row) takes the
// rest first, and a new load drops what the old list had still to read.
TEST_F(ListaVisor, ALongListComesInPagesInTheOrderStored)
{
    QStringList guardados;
    const auto guardar = [&](int i, const QString &tc) {
        const QString id = QStringLiteral("0001%1X").arg(i, 8, 10, QChar(u'0'));
        Documento d = doc(tc, id);
        d.importe = QString::number(i * 10);
        alta(d);
        guardados << d.tc + u' ' + id;
    };
    for (int i = 12; i >= 1; --i)
        guardar(i, i % 2 ? QStringLiteral("OT") : QStringLiteral("RM"));
    QAbstractItemModelTester tester(&lista, QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto enOrden = [this] {
        QStringList r;
        for (int i = 0; i < lista.CantidadFilas(); ++i)
            r << lista.texto(i, Visor::ColTC) + u' ' + lista.texto(i, Visor::ColNroCpte);
        return r;
    };
    carga.filasPorPagina = 1;
    for (const int porClave : {Visor::BusquedasPorCarga::MaximoPorClave, 0}) {
        SCOPED_TRACE(porClave);
        carga.maximoPorClave = porClave;
        cargar(todos());
        EXPECT_EQ(carga.filasAgregadas(), 1);
        EXPECT_EQ(enOrden(), guardados.mid(0, 1));
        EXPECT_TRUE(lista.canFetchMore(QModelIndex()));
        lista.fetchMore(QModelIndex());
        EXPECT_EQ(enOrden(), guardados.mid(0, 5));
        EXPECT_TRUE(lista.canFetchMore(QModelIndex()));
        lista.fetchMore(QModelIndex());
        EXPECT_EQ(enOrden(), guardados);
        EXPECT_FALSE(lista.canFetchMore(QModelIndex()));
        // The pages' rows are the rows one load of everything gives.
        EXPECT_EQ(lista.texto(7, Visor::ColImporte), QStringLiteral("50"));
    }

    // Pages that end exactly with the list (1 + 4 + 16): the last asks, finds none, and the list
    // holds them all; the documents stored after the load come last.
    cargar(todos());
    for (int i = 13; i <= 21; ++i)
        guardar(i, QStringLiteral("PR"));
    lista.TraerTodas();
    EXPECT_EQ(enOrden(), guardados);
    EXPECT_FALSE(lista.QuedanFilas());

    // A sort takes every row first.
    cargar(todos());
    ASSERT_EQ(lista.CantidadFilas(), 1);
    Visor::ListView1_ColumnClick(lista, Visor::ColNroCpte);
    EXPECT_FALSE(lista.QuedanFilas());
    QStringList ordenadas = enOrden(), todas = guardados;
    ordenadas.sort();
    todas.sort();
    EXPECT_EQ(ordenadas, todas);

    // A new load, of the work orders only, leaves nothing of the old list to come.
    cargar(todos());
    FiltrosVisor ot = todos();
    ot.tc = QStringLiteral("OT");
    cargar(ot);
    lista.TraerTodas();
    EXPECT_EQ(lista.CantidadFilas(), 6);
    for (int i = 0; i < lista.CantidadFilas(); ++i)
        EXPECT_EQ(lista.texto(i, Visor::ColTC), QStringLiteral("OT"));
}

// However often a list is read, each of its pages is planned for where it starts: a plan the
// server keeps for any start reads and sorts every header after it, and the later pages of a long
// list grow as slow as the rest of it.
TEST_F(ListaVisor, EachPageIsPlannedForWhereItStarts)
{
    if (db->gCnn().motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "SQLite keeps no plan for any value";
    for (int i = 1; i <= 6; ++i)
        alta(doc(QStringLiteral("OT"), QStringLiteral("0001%1X").arg(i, 8, 10, QChar(u'0'))));
    carga.filasPorPagina = 1;
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        cargar(todos());
        lista.TraerTodas();
        ASSERT_EQ(lista.CantidadFilas(), 6) << vuelta;
    }
    auto rs = db->gCnn().Execute(QStringLiteral("SELECT statement FROM pg_prepared_statements WHERE "
                                                "generic_plans > 0 AND statement ILIKE 'SELECT%V_MV_CPTE%'"));
    ASSERT_TRUE(rs);
    for (; !rs->Eof(); rs->MoveNext())
        ADD_FAILURE() << rs->Fields(0).Value().texto().toStdString();
}

} // namespace
