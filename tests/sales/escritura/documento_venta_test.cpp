// The save's writers fed a plain sales document (no form, no grids), on the engine of this run: a
// table of documents written in the save's order (header and its follow-ups, reservations, article
// lines, task lines, the notes of the other concepts, the stock movements of the article lines, the
// application to the document it names, and an electronic document's granted code
// after them), run in one transaction
// and read back row by row.
#include "sales/comun/documento_venta.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/cabecera_cpte.h"
#include "sales/escritura/notas_cpte.h"
#include "sales/escritura/renglones_cpte.h"
#include "sales/escritura/reservas_cpte.h"
#include "sales/escritura/sentencias_cabecera.h"

#include "document/numeracion_prueba.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/numeracion_ventas.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/formulario_grabacion_prueba.h"
#include "sales/grabacion/documentos_derivados.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "sales/escritura/autorizacion_electronica.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/carga_configuracion.h"
#include "support/esquema_prueba.h"
#include "util/scripts.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace documento_escrito {

using namespace Ventas;

// Amounts in this file are written as text with a decimal comma ("10,5"), so expected and stored
// figures are compared as exact Moneda values and not as doubles.
Moneda imp(const char *texto)
{
    return Moneda::desdeTexto(QLatin1String(texto));
}

// Builds an article line together with the stock line it carries, both from the same arguments.
// Prices with and without VAT are the same, so the price given here is a net one: "2", "50", "21"
// gives a line total of 100 before VAT.
LineaArticuloVenta articulo(int fila, const char *codigo, const char *cantidad, const char *precio,
                            const char *tasa)
{
    LineaArticuloVenta l;
    l.fila = fila;
    l.codigo = QLatin1String(codigo);
    l.descripcion = QStringLiteral("Artículo ") + QLatin1String(codigo);
    l.unidad = QStringLiteral("UN");
    l.cantidad = imp(cantidad);
    l.cantidadUd = imp("1");
    l.precioUnitario = l.precioSinIva = imp(precio);
    l.tasaIva = imp(tasa);
    l.total = l.cantidad * l.precioUnitario;
    // The stock line has its own copy of row, code, quantity and price. A test that changes the
    // article line after this call has to change the stock line as well, or the article row and
    // its stock movement will disagree.
    l.stock.fila = fila;
    l.stock.codigo = l.codigo;
    l.stock.descripcion = l.descripcion;
    l.stock.cantidad = l.cantidad;
    l.stock.unidad = l.stock.unidadBase = l.unidad;
    l.stock.precioUnitario = l.stock.precioSinIva = l.precioUnitario;
    l.stock.tasaIva = l.tasaIva;
    return l;
}

// A B invoice of customer 1001 for 2 × 50 at 21 %, dated 10/03/2026.
DocumentoVenta factura()
{
    // The starting point of the tests that write documents: each takes a fresh one and changes
    // what it needs. It sets no number and no VAT condition of the customer, because those come
    // from the case or from the test.
    DocumentoVenta d;
    d.encabezado.tipoBase = QStringLiteral("FC");
    d.encabezado.fecha = QDate(2026, 3, 10);
    // The apostrophes here and in the customer's name are deliberate: the text must come back from
    // the database exactly as written, which fails if it is pasted into a statement unescaped.
    d.encabezado.observaciones = QStringLiteral("Entrega en O'Higgins 12");
    d.cliente.cuenta = QStringLiteral("1001");
    d.cliente.nombre = QStringLiteral("Panadería D'Angelo");
    d.cliente.domicilio = QStringLiteral("San Martín 450");
    d.cliente.documentoTipo = QStringLiteral("80");
    d.cliente.documentoNumero = QStringLiteral("20123456786");
    d.banderas.porcentajeIva = 21;
    d.articulos = {articulo(1, "A1", "2", "50", "21")};
    // The figures are given, not computed: 100 net plus 21 of VAT makes 121. A case that changes
    // the lines must also change the totals that it wants to see stored.
    d.totales.articulos = d.totales.netoGravado = imp("100");
    d.totales.iva = {imp("21"), imp("21")};
    d.totales.total = imp("121");
    return d;
}

// One document of the table: the key and conditions it is saved under, the change made to
// factura(), and the rows expected back. The same table feeds the test of the document rows and
// the test of the accounting entries, so a change to a case has to suit both.
struct Caso {
    const char *nombre;
    const char *tc, *clave, *condIva, *condVta;
    // Called by the tests that walk the table, on a fresh factura(). guardar() does not call it,
    // which is why the tests that build their own Caso can pass nullptr.
    std::function<void(DocumentoVenta &)> ajusta;
    const char *apTc = "", *apClave = "";
    bool autorizada = false; // an electronic document: the agency's granted code is stored with it
    // What the header row stores.
    const char *importe, *iva, *alicuota2, *iva2, *tcOrigen, *vence;
    // Number of article rows and task rows expected under the document's key.
    int lineas, tareas;
    // The accounting entry's lines, "account side amount" in sequence.
    const char *asiento = "";
    // The stock movement rows, "article lot serial quantity" in sequence ("-" for no lot or serial).
    const char *stock = "";
};

// The table of documents: cash, on account, A with two VAT rates, a credit note applied, a work-order
// invoice, an electronic one with its granted code.
std::vector<Caso> cuadroDeDocumentos()
{
    // The keys differ from case to case because the cases are stored one after another in the same
    // database and read back by type and key.
    return {
        {"contado", "FC", "000100000001B", "5", "1", [](DocumentoVenta &d) { d.totales.tienePagos = true; },
         "", "", false, "121", "21", "0", "0", "", "", 1, 0, "1001 D 121 | IVA H 21 | REP H 100",
         "A1 - - -2"},
        {"cuenta corriente con vencimiento", "FC", "000100000002B", "5", "2",
         [](DocumentoVenta &d) { d.encabezado.vencimiento = QDate(2026, 4, 9); }, "", "", false, "121", "21",
         "0", "0", "", "2026-04-09", 1, 0, "1001 D 121 | IVA H 21 | REP H 100", "A1 - - -2"},
        {"A con dos alícuotas", "FC", "000100000003A", "1", "2",
         [](DocumentoVenta &d) {
             // Two lots going out, half a unit of each.
             LineaArticuloVenta b2 = articulo(2, "B2", "1", "200", "10,5");
             b2.stock.nroLote = QStringLiteral("|L7\u00FF|L8\u00FF|");
             b2.stock.nroSerie = QStringLiteral("|0,5|0,5|");
             d.articulos << b2;
             // 100 + 200 = 300 net. The first line gives 21 of VAT at 21 %, the second another 21
             // at 10.5 %, and 300 + 21 + 21 = 342. The entry joins both taxes in a single line of
             // 42.
             d.totales.articulos = d.totales.netoGravado = imp("300");
             d.totales.iva2 = {imp("10,5"), imp("21")};
             d.totales.total = imp("342");
         },
         "", "", false, "342", "21", "10,5", "21", "", "", 2, 0, "1001 D 342 | IVA H 42 | REP H 300",
         "A1 - - -2 | B2 L7 - -0.5 | B2 L8 - -0.5"},
        {"nota de crédito aplicada", "NC", "000100000004B", "5", "1",
         [](DocumentoVenta &d) {
             // The two units come back by their serial numbers.
             d.encabezado.tipoBase = QStringLiteral("NC");
             // With this flag the list in nroSerie is read as serial numbers, not as quantities
             // per lot. Two serials give two movements of one unit each, positive because a credit
             // note brings the goods back.
             d.articulos[0].stock.pideSerie = true;
             d.articulos[0].stock.nroSerie = QStringLiteral("|SN-7|SN-8|");
         },
         "FC", "000100000001B", false, "121", "21", "0", "0", "FC", "", 1, 0,
         "1001 H 121 | IVA D 21 | REP D 100", "A1 - SN-7 1 | A1 - SN-8 1"},
        {"factura de órdenes de trabajo", "FC", "000100000005B", "5", "2",
         [](DocumentoVenta &d) {
             // No article lines, so no article rows and no stock movements are expected; the two
             // tasks take their place.
             d.articulos.clear();
             for (int i : {1, 2}) {
                 LineaTareaVenta t;
                 t.fila = i;
                 t.codigo = QStringLiteral("T%1").arg(i);
                 t.descripcion = QStringLiteral("Service");
                 // 90 minutes at 40 an hour are 60, and two tasks make the 120 of services.
                 t.minutos = 90;
                 t.valorHora = t.valorHoraSinIva = imp("40");
                 t.total = imp("60");
                 d.tareas << t;
             }
             d.totales.articulos = Moneda();
             // The total is left at factura()'s 121, and that is what the header row is checked
             // against. The test of the entries works the total out again as 120 + 21, hence the
             // 141 on the customer's line of the entry.
             d.totales.servicios = imp("120");
         },
         "OT", "000100000007X", false, "121", "21", "0", "0", "OT", "", 0, 2,
         "1001 D 141 | IVA H 21 | SRV H 120"},
        {"electrónica con CAE", "FC", "000200000006A", "1", "1", [](DocumentoVenta &) {}, "", "", true, "121",
         "21", "0", "0", "", "", 1, 0, "1001 D 121 | IVA H 21 | REP H 100", "A1 - - -2"},
    };
}

// Fixture for the writers run one by one. It sets the session's user and business unit for the
// test and gives them back afterwards, since they are globals that the next test in the process
// would otherwise inherit.
class DocumentoEscrito : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        // The business unit is held right-aligned in four characters; the motive and the voucher
        // type in the tests below have the same shape, and the spaces are part of the value
        // compared.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        FijarProgramaFacturacionAutomatica(QString());
    }
    void TearDown() override
    {
        // The globals go back before the base class takes down the schema.
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        prueba::ConEsquema::TearDown();
    }

    // The writers in the save's order, then the agency's statements; false with the error when the
    // batch was rolled back.
    bool guardar(const Caso &k, const DocumentoVenta &d, QString &error)
    {
        // The case's key is used for the rows, whatever number the document itself holds. The
        // writers add their statements to one list, which is run at the end as a single batch, so
        // their order here is the order of the statements.
        const QString tc = QLatin1String(k.tc), clave = QLatin1String(k.clave);
        const QString apTc = QLatin1String(k.apTc), apClave = QLatin1String(k.apClave);
        // The types are inserted on the first save of each test. The flag matters because a test
        // may save several documents, and a second insert would repeat the same codes.
        if (!tiposDeStock) { // the types the stock movements look their sign up by
            tiposDeStock = true;
            for (const char *t : {"FC", "NC", "RM"})
                db->gCnn().Execute(
                    QStringLiteral(
                        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES (?, 1, 'VADOZA')"),
                    {Valor(QLatin1String(t))});
        }
        ADODB::Guion lista{ADODB::Sentencia{}};
        ActualizaDetalleComprobante(d, lista, tc, clave, QLatin1String(k.condIva), QLatin1String(k.condVta),
                                    apClave, apTc, imp("1"), true, false);
        // Runs before the article lines are written, in the order of the real save. It is given
        // the applied type and key too.
        GeneraReservas(d, lista, tc, clave, apTc, apClave);
        Moneda porIva;
        ActualizaInsumosComprobante(d, lista, tc, clave, QLatin1String(k.condIva), apClave, apTc, porIva);
        Actualiza_Tareas(d, lista, tc, clave, TipoAplicadoTareas(tc, apTc), apClave);
        // The remaining writers take the type and key from this structure and not as arguments, so
        // it must be filled before the first of them is called.
        ValoresGrabacion v;
        v.TC = tc;
        v.IdComprobante = clave;
        EstadoNotas notas;
        notas.conceptos = d.otrosConceptos;
        AgregaObservacionesConceptos(v, notas, lista);
        // The stock movements of the article lines.
        v.Cuenta = d.cliente.cuenta;
        // A notice raised while the stock movements are prepared is added to the caller's error
        // text, so a failed save shows its reason in the test's message.
        notas.AvisoStock = [&error](const QString &texto, const QString &, int) { error += texto; };
        // Leaving here skips the batch altogether: none of the statements gathered so far has been
        // run through it, so there is nothing to roll back.
        if (!AgregaMovimientosStock(v, d, notas, lista))
            return false;
        // The applications of a document that names the one it applies to.
        if (!d.aplicado.clave().isEmpty()) {
            // Reached when the document itself carries an applied number. The table's cases name
            // theirs through apTc and apClave and leave d.aplicado empty, so they get the origin
            // columns of the header but no application row; FacturaAplicadaAlRemito fills
            // d.aplicado and gets one.
            v.Cuenta = d.cliente.cuenta;
            AgregaAplicaciones(v, DatosAplicacionDe(d), lista);
        }
        // Added last, to the same list, so the granted code is stored or rolled back together with
        // the document.
        if (k.autorizada)
            lista << ADODB::Sentencia{QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, "
                                                     "CAE, VtoCAE) VALUES (?, ?, ?, ?)"),
                                      {Valor(tc), Valor(clave), Valor(QStringLiteral("74123456789012")),
                                       Valor(QDateTime(QDate(2026, 3, 20), QTime(0, 0)))}};
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado;
        // Success is reported through huboError and the reason through error; the other results
        // are not looked at here.
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, error, false);
        return !huboError;
    }
    // Reads the rows of one document from any table that has TC, IDCOMPROBANTE and ID. The table
    // name is placed in the text because a name cannot be bound as a parameter; type and key are
    // bound. The tests index the result by position and so depend on the order by ID.
    QList<QHash<QString, Valor>> de(const char *tabla, const char *tc, const char *clave)
    {
        return prueba::filasDe(db->gCnn(),
                               QStringLiteral("SELECT * FROM %1 WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY "
                                              "ID")
                                   .arg(QLatin1String(tabla)),
                               {Valor(QLatin1String(tc)), Valor(QLatin1String(clave))});
    }

private:
    QString usuario, unidad;
    // Whether this test has already inserted the types. Each test gets a new fixture object, so it
    // starts false every time.
    bool tiposDeStock = false;
};

// Saves the whole table in one database and checks each document's rows right after its save. The
// work order's tasks are stored as "  T1", padded to four characters, while the invoice's lines
// say "T1"; the last check passes if the writer brings the two to the same form.
TEST_F(DocumentoEscrito, CadaDocumentoGuardaSusFilas)
{
    // The work order whose tasks the invoice bills.
    for (const char *tarea : {"  T1", "  T2"})
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA) VALUES "
                                          "('OT', '000100000007X', ?)"),
                           {Valor(QLatin1String(tarea))});
    const std::vector<Caso> casos = cuadroDeDocumentos();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DocumentoVenta d = factura();
        k.ajusta(d);
        QString error;
        // ASSERT ends the whole test, not just this case: later cases are not tried once a save
        // fails, and the trace names the one that did.
        ASSERT_TRUE(guardar(k, d, error)) << error.toStdString();

        const auto cabecera = de("V_MV_CPTE", k.tc, k.clave);
        ASSERT_EQ(cabecera.size(), 1);
        const QHash<QString, Valor> &h = cabecera.first();
        EXPECT_EQ(h.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed(), QStringLiteral("1001"));
        EXPECT_EQ(h.value(QStringLiteral("NOMBRE")).textoNoNulo(), QStringLiteral("Panadería D'Angelo"));
        EXPECT_EQ(h.value(QStringLiteral("DOCUMENTONUMERO")).textoNoNulo(), QStringLiteral("20123456786"));
        EXPECT_EQ(h.value(QStringLiteral("OBSERVACIONES")).textoNoNulo(),
                  QStringLiteral("Entrega en O'Higgins 12"));
        EXPECT_EQ(h.value(QStringLiteral("FECHA")).CDate().date(), QDate(2026, 3, 10));
        EXPECT_EQ(h.value(QStringLiteral("CONDICIONIVA")).textoNoNulo().trimmed(), QLatin1String(k.condIva));
        EXPECT_EQ(h.value(QStringLiteral("IDCOND_CPRA_VTA")).textoNoNulo().trimmed(),
                  QLatin1String(k.condVta));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTE")).CCur(), imp(k.importe));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVA")).CCur(), imp(k.iva));
        EXPECT_EQ(h.value(QStringLiteral("ALICIVA2")).CCur(), imp(k.alicuota2));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVA2")).CCur(), imp(k.iva2));
        EXPECT_EQ(h.value(QStringLiteral("TCORIGEN")).textoNoNulo().trimmed(), QLatin1String(k.tcOrigen));
        // The origin key is the one passed to guardar, so for the work-order invoice it is the
        // order's number, and for a document applied to nothing it is an empty text.
        EXPECT_EQ(h.value(QStringLiteral("COMPROBANTEORIGEN")).textoNoNulo(), QLatin1String(k.apClave));
        const Valor vence = h.value(QStringLiteral("FECHAESTFIN"));
        // An empty text in the case stands for a due date that must be NULL in the row, not some
        // default date.
        if (*k.vence) {
            EXPECT_EQ(vence.CDate().date(), QDate::fromString(QLatin1String(k.vence), Qt::ISODate));
        } else {
            EXPECT_TRUE(vence.esNull());
        }
        // No delivery date typed: the delivery is the document's day.
        EXPECT_EQ(h.value(QStringLiteral("FECHAESTINICIO")).CDate().date(), QDate(2026, 3, 10));

        const auto lineas = de("V_MV_CPTEINSUMOS", k.tc, k.clave);
        ASSERT_EQ(lineas.size(), k.lineas);
        for (qsizetype i = 0; i < lineas.size(); ++i) {
            // Row i is compared with article i, which holds because the lines are read in the
            // order they were written and these documents have no blank article rows.
            const LineaArticuloVenta &l = d.articulos[i];
            EXPECT_EQ(lineas[i].value(QStringLiteral("SECUENCIA")).CLng(), l.fila);
            EXPECT_EQ(lineas[i].value(QStringLiteral("CANTIDAD")).CCur(), l.cantidad);
            EXPECT_EQ(lineas[i].value(QStringLiteral("IMPORTE")).CCur(), l.precioUnitario);
            EXPECT_EQ(lineas[i].value(QStringLiteral("ALICIVA")).CCur(), l.tasaIva);
            // (P + P × IVA / 100) × quantity: 121 for 2 × 50 at 21 %, 221 for 200 at 10,5 %.
            EXPECT_EQ(lineas[i].value(QStringLiteral("TOTALFINAL")).CCur(), imp(i == 0 ? "121" : "221"));
        }
        QStringList stock;
        // Read apart from de() because the movements are put in order by SECUENCIA and not by ID.
        for (const auto &m : prueba::filasDe(db->gCnn(),
                                             QStringLiteral("SELECT * FROM V_MV_STOCK WHERE TC = ? AND "
                                                            "IDCOMPROBANTE = ? ORDER BY SECUENCIA"),
                                             {Valor(QLatin1String(k.tc)), Valor(QLatin1String(k.clave))})) {
            // A blank or NULL lot or serial becomes "-", so each movement keeps its four words and
            // the joined text can be compared with the case's.
            const auto texto = [&m](const char *campo) {
                const QString t = m.value(QLatin1String(campo)).textoNoNulo().trimmed();
                return t.isEmpty() ? QStringLiteral("-") : t;
            };
            // The quantity carries the sign of the movement: the invoice of 2 units gives "A1 - -
            // -2", goods going out, and the credit note gives 1 for each serial coming in.
            stock << QStringList{texto("IDARTICULO"), texto("NROLOTE"), texto("NROSERIE"),
                                 QString::number(m.value(QStringLiteral("CANTIDAD")).CDbl())}
                         .join(u' ');
        }
        EXPECT_EQ(stock.join(QStringLiteral(" | ")), QLatin1String(k.stock));
        const auto tareas = de("V_MV_CPTETAREAS", k.tc, k.clave);
        ASSERT_EQ(tareas.size(), k.tareas);
        for (const auto &t : tareas) {
            // The column takes the task's minutes as they are: 90, not 1.5.
            EXPECT_DOUBLE_EQ(t.value(QStringLiteral("HORAS")).CDbl(), 90);
            // The test sets no rate on its task lines; 21 is the percentage factura() puts in the
            // document's flags.
            EXPECT_DOUBLE_EQ(t.value(QStringLiteral("ALICIVA")).CDbl(), 21);
        }
        const auto electronicos = de("V_MV_CPTE_ELECTRONICOS", k.tc, k.clave);
        // Checked for the other cases as well: a document without a granted code must leave no row
        // in this table.
        ASSERT_EQ(electronicos.size(), k.autorizada ? 1 : 0);
        if (k.autorizada) {
            EXPECT_EQ(electronicos.first().value(QStringLiteral("CAE")).textoNoNulo(),
                      QStringLiteral("74123456789012"));
        }
    }
    // The work order's tasks take the invoice that billed them.
    const auto orden = de("V_MV_CPTETAREAS", "OT", "000100000007X");
    // The order's own two rows are updated and no others are added under its key; the invoice's
    // tasks were stored under the invoice's key.
    ASSERT_EQ(orden.size(), 2);
    for (const auto &t : orden)
        EXPECT_EQ(t.value(QStringLiteral("NROFACTURA")).textoNoNulo(), QStringLiteral("000100000005B"));
}

// The delivery run the document goes into and the reservations of its lines come from the document.
TEST_F(DocumentoEscrito, RepartoYReservasDelDocumento)
{
    DocumentoVenta d = factura();
    // Being part of a delivery run is a number in the document and a yes/no in the row: 1 is
    // expected back as -1, the value SQL and Basic code use for true.
    d.entrega.reparto = 1;
    d.entrega.fecha = QDate(2026, 3, 12);
    // The driver and the warehouse are given unpadded and are expected in four characters, "   7"
    // and "   2", like the other codes stored here.
    d.entrega.chofer = QStringLiteral("7");
    d.encabezado.deposito = QStringLiteral("2");
    LineaArticuloVenta conLotes = articulo(2, "L1", "3", "10", "21");
    conLotes.reservaPorLote = true;
    // The lots add up to the line's 3 units, 2 and 1. With reservaPorLote set, each lot gets its
    // own reservation in place of one for the line.
    conLotes.lotesReserva = {{QStringLiteral("L-A"), imp("2")}, {QStringLiteral("L-B"), imp("1")}};
    d.articulos << conLotes;
    // A delivery note with two lines. Of these fields guardar() uses the key, the conditions and
    // the applied document; the expected figures are filled in just to complete the structure.
    const Caso k{
        "remito", "RM", "000100000010R", "5", "1", nullptr, "", "", false, "121", "21", "0", "0", "", "",
        2,        0};
    QString error;
    ASSERT_TRUE(guardar(k, d, error)) << error.toStdString();
    const auto cabecera = de("V_MV_CPTE", "RM", "000100000010R");
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera.first().value(QStringLiteral("IDREPARTO")).CLng(), -1);
    EXPECT_EQ(cabecera.first().value(QStringLiteral("CHOFER")).textoNoNulo(), QStringLiteral("   7"));
    // A delivery date given in the document wins over its own date, 12/03 and not 10/03. Without
    // one the column takes the document's date, as the table's cases check.
    EXPECT_EQ(cabecera.first().value(QStringLiteral("FECHAESTINICIO")).CDate().date(), QDate(2026, 3, 12));
    const auto reservas = de("V_MV_RESERVAS", "RM", "000100000010R");
    // One reservation for the first article, which has no lots, and one for each of the two lots
    // of the second.
    ASSERT_EQ(reservas.size(), 3);
    EXPECT_EQ(reservas[0].value(QStringLiteral("CANTIDAD")).CCur(), imp("2"));
    EXPECT_TRUE(reservas[0].value(QStringLiteral("NROLOTE")).esNull());
    EXPECT_EQ(reservas[1].value(QStringLiteral("NROLOTE")).textoNoNulo().trimmed(), QStringLiteral("L-A"));
    EXPECT_EQ(reservas[2].value(QStringLiteral("CANTIDAD")).CCur(), imp("1"));
    for (const auto &r : reservas)
        EXPECT_EQ(r.value(QStringLiteral("IDDEPOSITO")).textoNoNulo(), QStringLiteral("   2"));
}

// The other concepts: a freight line with its note, a chequebook sold, a blank row that keeps its
// sequence, and a mutual-aid voucher that names no chequebook.
TEST_F(DocumentoEscrito, OtrosConceptosConSusNotas)
{
    // The two chequebooks exist before the sale, with no document yet. The save has to mark the
    // one that is sold, not create it.
    for (const char *bono : {"12", "7"})
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO) VALUES ('   1', %1)")
                               .arg(QLatin1String(bono)));
    DocumentoVenta d = factura();
    // Makes the amount without VAT half of the amount, which is no real rate but keeps the two
    // columns apart: 30 must be stored as 30 and 15, so swapping them would fail.
    const auto concepto = [](int fila, const char *detalle, const char *importe, const char *clase,
                             const char *libre) {
        ConceptoVenta c;
        c.fila = fila;
        c.detalle = QString::fromUtf8(detalle);
        c.importe = imp(importe);
        c.importeSinIva = imp(importe) * Moneda::desdeTexto(QStringLiteral("0,5"));
        c.clase = QLatin1String(clase);
        c.libre = QLatin1String(libre);
        return c;
    };
    // Four rows for three notes. The second has neither text nor amount and is not stored; the
    // third names chequebook 12 with spaces around it; the fourth also holds a number, but its
    // class is not a chequebook type, so that 7 must not be taken for one.
    d.otrosConceptos = {concepto(1, "Flete a O'Higgins", "30", "", ""), concepto(2, "", "0", "", ""),
                        concepto(3, "Chequera 12", "8", "1", " 12 "),
                        concepto(4, "Mutual", "5", "MUTUAL", "7")};
    const Caso k{"otros conceptos",
                 "FC",
                 "000100000011B",
                 "5",
                 "1",
                 nullptr,
                 "",
                 "",
                 false,
                 "121",
                 "21",
                 "0",
                 "0",
                 "",
                 "",
                 1,
                 0};
    QString error;
    ASSERT_TRUE(guardar(k, d, error)) << error.toStdString();
    const auto notas = de("V_MV_CPTE_OBSERV", "FC", "000100000011B");
    ASSERT_EQ(notas.size(), 3);
    // The blank second row leaves a gap: the notes keep the row numbers they have in the document
    // and are not renumbered 1, 2, 3.
    const int secuencias[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(notas[i].value(QStringLiteral("SECUENCIA")).CLng(), secuencias[i]);
    EXPECT_EQ(notas[0].value(QStringLiteral("OBSERVACION")).textoNoNulo(),
              QStringLiteral("Flete a O'Higgins"));
    EXPECT_EQ(notas[0].value(QStringLiteral("IMPORTE")).CCur(), imp("30"));
    EXPECT_EQ(notas[0].value(QStringLiteral("IMPORTE_S_IVA")).CCur(), imp("15"));
    // The class "1" of the concept is stored padded to four characters, the form under which the
    // chequebook was inserted; the number loses its spaces.
    EXPECT_EQ(notas[1].value(QStringLiteral("IDTIPOBONO")).textoNoNulo(), QStringLiteral("   1"));
    EXPECT_EQ(notas[1].value(QStringLiteral("IDBONO")).textoNoNulo(), QStringLiteral("12"));
    EXPECT_TRUE(notas[2].value(QStringLiteral("IDBONO")).esNull());
    const auto bonos =
        prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MV_BONOS ORDER BY IDBONO"), {});
    // The bonds come in numeric order, 7 before 12, which is why the first one is the chequebook
    // that stays unsold.
    ASSERT_EQ(bonos.size(), 2);
    EXPECT_TRUE(bonos[0].value(QStringLiteral("TC")).esNull()); // 7: the mutual-aid voucher's, not sold
    EXPECT_EQ(bonos[1].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(), QStringLiteral("000100000011B"));
}

// An invoice of a delivery note takes it up for the net of its tabs.
TEST_F(DocumentoEscrito, FacturaAplicadaAlRemito)
{
    DocumentoVenta d = factura();
    d.encabezado.tipoAplicado = QStringLiteral("RM");
    // Branch, number and letter, which clave() joins into 000100000009R. Because it is not empty,
    // guardar() adds the application as well as the origin columns of the header.
    d.aplicado = {QStringLiteral("0001"), QStringLiteral("00000009"), QStringLiteral("R")};
    const Caso k{"aplicada",
                 "FC",
                 "000100000012B",
                 "5",
                 "1",
                 nullptr,
                 "RM",
                 "000100000009R",
                 false,
                 "121",
                 "21",
                 "0",
                 "0",
                 "RM",
                 "",
                 1,
                 0};
    QString error;
    ASSERT_TRUE(guardar(k, d, error)) << error.toStdString();
    const auto aplicaciones = de("MV_APLICACION", "FC", "000100000012B");
    ASSERT_EQ(aplicaciones.size(), 1);
    const auto &a = aplicaciones.first();
    EXPECT_EQ(a.value(QStringLiteral("TCO_ORIGEN")).textoNoNulo().trimmed(), QStringLiteral("RM"));
    EXPECT_EQ(a.value(QStringLiteral("IDCOMPROBANTE_ORIGEN")).textoNoNulo(), QStringLiteral("000100000009R"));
    EXPECT_EQ(a.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed(), QStringLiteral("1001"));
    // 100 is the net of the articles; the invoice's total with VAT, 121, would be the wrong amount
    // here.
    EXPECT_EQ(a.value(QStringLiteral("IMPORTE")).CCur(), imp("100"));
}

// What the form holds beyond its header and lines goes into the document once: the other-concept
// rows (a blank one keeps its row), the applied boxes trimmed, and the payment grid of a cash sale
// paid by two means, whose amounts and due dates are read there (one that holds none stays none).
TEST_F(DocumentoEscrito, ElFormularioDaConceptosAplicadoYPagos)
{
    EstadoVentas f;
    // Gives the text of the box bound to a data field as a reference, so the lines below write
    // straight into the form.
    const auto campo = [&f](const char *dataField) -> QString & {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    };
    campo("AP_SUCURSAL") = QStringLiteral(" 0001");
    campo("AP_NUMERO") = QStringLiteral("00000009 ");
    campo("AP_LETRA") = QStringLiteral("R");
    // The grids are built by hand, without a window. Columns are set before any cell is written,
    // and row 0 is left for the titles, so a grid of two rows holds one line of data.
    GrillaFlex tareas, articulos, otros;
    tareas.setCols(ColTarea::Columnas);
    articulos.setCols(ColArticulo::Columnas);
    otros.setCols(ColOtroConcepto::Columnas);
    articulos.setRows(2);
    // The lots and their quantities are again parallel lists: 2 of L-A and 1 of L-B for a quantity
    // of 3. The warehouse is typed with a space that the document must not keep.
    for (const auto &[col, texto] :
         {std::pair{ColArticulo::Codigo, "L1"}, std::pair{ColArticulo::Cantidad, "3"},
          std::pair{ColArticulo::NroLote, "|L-A|L-B|"}, std::pair{ColArticulo::NroSerie, "|2|1|"},
          std::pair{ColArticulo::Deposito, " 2"}})
        articulos.setTextMatrix(1, col, QString::fromLatin1(texto));
    // Titles, a row left blank and the chequebook in row 2, so the document should hold two
    // concepts numbered 1 and 2.
    otros.setRows(3);
    otros.setTextMatrix(2, ColOtroConcepto::Detalle, QStringLiteral("Chequera 12"));
    otros.setTextMatrix(2, ColOtroConcepto::ImporteSinIVA, QStringLiteral("10"));
    otros.setTextMatrix(2, ColOtroConcepto::Importe, QStringLiteral("12,1"));
    otros.setTextMatrix(2, ColOtroConcepto::Clase, QStringLiteral("1"));
    otros.setTextMatrix(2, ColOtroConcepto::Libre, QStringLiteral(" 12 "));

    namespace M = ModMediosDePago;
    auto dialogo = std::make_shared<ModeloTotales>();
    M::InicializaGridsMP(dialogo->MSFlexGrid2, medidorFijo(100));
    // A reference into the dialog's model, not a copy: what is written to p below is what
    // armaDocumentoVenta finds through t.FrmMvVTotales.
    GrillaFlex &p = dialogo->MSFlexGrid2;
    // The titles, three means of payment and one empty row at the end.
    p.setRows(5);
    const auto fila = [&p](int r, std::initializer_list<std::pair<int, const char *>> celdas) {
        for (const auto &[col, texto] : celdas)
            p.setTextMatrix(r, col, QString::fromUtf8(texto));
    };
    fila(1, {{M::ColCpte, "EF"}, {M::ColImporte, "600"}});
    fila(2, {{M::ColCpte, " VI "},
             {M::ColImporte, "400,5"},
             {M::ColSocioNro, " S1 "},
             {M::ColCuponNro, "C1"},
             {M::ColAutorizacion, "A1"},
             {M::ColMoneda, "2"},
             {M::ColCotizacion, "950"}});
    // Neither cell can be read: the amount is no number and the 31st of February does not exist.
    // The row is there to check that such a payment gets no value, instead of a zero or some
    // nearby date.
    fila(
        3,
        {{M::ColCpte, "C3"}, {M::ColImporte, "x"}, {M::ColVencimiento, "31/02/2026"}, {M::ColClearing, "2"}});
    clsTotales t;
    // The payments are reached through the totals engine, so the engine needs the dialog's model
    // before the document is built.
    t.FrmMvVTotales = dialogo;

    const DocumentoVenta d = armaDocumentoVenta(f, EstadoCabecera{}, tareas, articulos, otros, t);
    // The article line carries its stock line, its cells read into values.
    ASSERT_EQ(d.articulos.size(), 1);
    const LineaStock &s = d.articulos[0].stock;
    // The fields are compared as one list so that a failure prints them side by side. The lot and
    // quantity lists pass through unsplit; taking them apart is left to the stock movements.
    EXPECT_EQ((QStringList{QString::number(s.fila), s.codigo, s.nroLote, s.nroSerie, s.deposito}),
              (QStringList{QStringLiteral("1"), QStringLiteral("L1"), QStringLiteral("|L-A|L-B|"),
                           QStringLiteral("|2|1|"), QStringLiteral("2")}));
    EXPECT_EQ(s.cantidad.importe(), Moneda(3));
    ASSERT_EQ(d.otrosConceptos.size(), 2);
    // A concept's row number is its row in the grid, which lets the blank one keep its place and
    // the next one stay at 2.
    EXPECT_EQ(d.otrosConceptos[0].fila, 1);
    EXPECT_TRUE(d.otrosConceptos[0].detalle.isEmpty());
    const ConceptoVenta &c = d.otrosConceptos[1];
    EXPECT_EQ(c.fila, 2);
    EXPECT_EQ(c.importe, imp("12,1"));
    EXPECT_EQ(c.importeSinIva, imp("10"));
    EXPECT_EQ(c.libre, QStringLiteral(" 12 ")); // the chequebook step trims it
    EXPECT_EQ(d.aplicado.clave(), QStringLiteral("000100000009R"));

    ASSERT_EQ(d.pagos.size(), 4); // the empty row the dialog keeps for the next means too
    EXPECT_EQ(d.pagos[0].codigo, QStringLiteral("EF"));
    // The amount is optional so that a payment whose amount cannot be read differs from one of
    // zero. Compare the third payment, which has none.
    EXPECT_EQ(d.pagos[0].importe, std::optional<Moneda>(imp("600")));
    EXPECT_TRUE(d.pagos[0].moneda.isEmpty());
    EXPECT_EQ(d.pagos[1].codigo, QStringLiteral("VI"));
    EXPECT_EQ(d.pagos[1].importe, std::optional<Moneda>(imp("400,5")));
    EXPECT_EQ(d.pagos[1].socio, QStringLiteral("S1"));
    EXPECT_EQ(d.pagos[1].cotizacion, imp("950"));
    EXPECT_FALSE(d.pagos[2].importe.has_value());
    // The document remembers that a due date was typed even though it could not be read, so
    // whoever uses the payment can tell a bad date from a blank cell.
    EXPECT_TRUE(d.pagos[2].conVencimiento);
    EXPECT_FALSE(d.pagos[2].vencimiento.has_value());
    EXPECT_DOUBLE_EQ(d.pagos[2].clearing, 2);
    EXPECT_TRUE(d.pagos[3].codigo.isEmpty());
}

// The document carries its lines as the totals engine adds them up, so that a document is totalled
// without its grids (as the companion document of a delivery note is): a task and articles at three
// rates, an exempt article and an other concept without VAT give the same figures from the document
// as from the grids, and the totals the document then takes keep every rate with its VAT and the
// exempt part of the untaxed net.
TEST_F(DocumentoEscrito, ElDocumentoSeTotalizaSinSusGrillas)
{
    GrillaFlex tareas, articulos, otros;
    tareas.setCols(ColTarea::Columnas);
    articulos.setCols(ColArticulo::Columnas);
    otros.setCols(ColOtroConcepto::Columnas);
    tareas.setRows(2);
    tareas.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("T1"));
    // A task's quantity is a time, hours and minutes: 1:30 at 100 an hour is 150.
    tareas.setTextMatrix(1, ColTarea::Cantidad, QStringLiteral("1:30"));
    tareas.setTextMatrix(1, ColTarea::ImporteSinIVA, QStringLiteral("100"));
    tareas.setTextMatrix(1, ColTarea::TasaIVA, QStringLiteral("21"));
    // Code, quantity, price without VAT, rate, exempt; a blank row between them.
    const std::vector<std::array<const char *, 5>> filas{{"A1", "2", "100", "21", "0"},
                                                         {"", "", "", "", ""},
                                                         {"A2", "1", "50", "10,5", "0"},
                                                         {"A3", "1", "40", "27", "0"},
                                                         {"A4", "1", "30", "21", "1"}};
    // One row more than the articles, for the titles; article i therefore goes into row i + 1.
    articulos.setRows(int(filas.size()) + 1);
    for (int i = 0; i < int(filas.size()); ++i) {
        const auto &c = filas[std::size_t(i)];
        for (const auto &[col, texto] :
             {std::pair{ColArticulo::Codigo, c[0]}, std::pair{ColArticulo::Cantidad, c[1]},
              std::pair{ColArticulo::PrecioSinIVA, c[2]}, std::pair{ColArticulo::PrecioUnitario, c[2]},
              std::pair{ColArticulo::TasaIVA, c[3]}, std::pair{ColArticulo::Exento, c[4]}})
            articulos.setTextMatrix(i + 1, col, QString::fromLatin1(texto));
    }
    otros.setRows(2);
    otros.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
    otros.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("20"));
    otros.setTextMatrix(1, ColOtroConcepto::Importe, QStringLiteral("20"));
    // A rate of -1 marks a concept without VAT. Its 20 go to the untaxed net but not to the exempt
    // part of it, which holds just the 30 of article A4.
    otros.setTextMatrix(1, ColOtroConcepto::TasaIVA, QStringLiteral("-1"));

    // Only the totals, or the totals handed to the dialog (not shown), which gives them by rate.
    const auto totalizar = [](clsTotales &t, const LineasTotales &lineas, bool soloTotales) {
        bool manual = false;
        // A new dialog model for each run, so nothing shown or accepted in an earlier run carries
        // over to the next.
        t.FrmMvVTotales = std::make_shared<ModeloTotales>();
        t.Totalizar(lineas, QStringLiteral("1"), QStringLiteral("A"), false, false, false, false,
                    QStringLiteral("NOENVIADO"), QString(), soloTotales, QString(), QString(), manual,
                    QString(), QString(), false);
    };
    EstadoVentas f;
    clsTotales deGrillas;
    totalizar(deGrillas, LineasTotalesDeGrillas(&tareas, &articulos, &otros), true);
    clsTotales vacio;
    // Built with an empty engine because just its lines are wanted here; its totals are not used.
    const DocumentoVenta leido = armaDocumentoVenta(f, EstadoCabecera{}, tareas, articulos, otros, vacio);
    // Four articles from five rows: unlike a blank concept, a blank article row is left out of the
    // document.
    ASSERT_EQ(leido.articulos.size(), 4);
    clsTotales t;
    totalizar(t, LineasTotalesDe(leido), true);
    // 440 taxed (150 of the task, 290 of the articles), 89.55 of VAT, 50 untaxed (30 exempt).
    EXPECT_EQ(t.mTotal, imp("579,55"));
    // Both runs are compared figure by figure, since two errors in separate nets could cancel out
    // in the total.
    for (const auto &[deDocumento, deGrilla] :
         {std::pair{t.mTotal, deGrillas.mTotal}, std::pair{t.mNetoGravado, deGrillas.mNetoGravado},
          std::pair{t.mNetoNoGravado, deGrillas.mNetoNoGravado},
          std::pair{t.mNetoExentoLineas, deGrillas.mNetoExentoLineas},
          std::pair{t.mRepuestosSinIVA, deGrillas.mRepuestosSinIVA},
          std::pair{t.mServiciosSinIVA, deGrillas.mServiciosSinIVA},
          std::pair{t.mOtrosSinIVA, deGrillas.mOtrosSinIVA}})
        EXPECT_EQ(deDocumento, deGrilla);
    EXPECT_EQ(t.mNetoExentoLineas, imp("30"));

    // The second run passes the totals on to the dialog's model. The document built next takes its
    // amounts by rate from there, so this has to come before it.
    totalizar(t, LineasTotalesDe(leido), false);
    ASSERT_TRUE(t.Aceptar);

    // The same form and grids as before, now with a finished engine, so this document carries
    // lines and totals.
    const DocumentoVenta d = armaDocumentoVenta(f, EstadoCabecera{}, tareas, articulos, otros, t);
    const TotalesVenta &v = d.totales;
    // The three rates keep separate places, the general one first, with their amounts in the same
    // order in the check below.
    EXPECT_EQ((std::array{v.iva.alicuota, v.iva2.alicuota, v.iva3.alicuota}),
              (std::array{imp("21"), imp("10,5"), imp("27")}));
    EXPECT_EQ((std::array{v.iva.importe, v.iva2.importe, v.iva3.importe}),
              (std::array{imp("73,5"), imp("5,25"), imp("10,8")}));
    EXPECT_EQ(v.netoNoGravado, imp("50"));
    EXPECT_EQ(v.netoExento, imp("30"));
    // VAT of the articles alone: 42 on 200, 5.25 on 50 and 10.80 on 40. The 31.50 of the task
    // belongs to services and makes up the rest of the 73.50 at 21 %.
    EXPECT_EQ(v.ivaArticulos, imp("58,05"));
}

// The document of a form without lines whose totals engine is `t`: what the document takes of it.
static DocumentoVenta documentoDelMotor(clsTotales &t)
{
    // Form and grids are empty, so whatever amounts the resulting document has can only come from
    // the engine passed in.
    EstadoVentas f;
    GrillaFlex tareas, articulos, otros;
    tareas.setCols(ColTarea::Columnas);
    articulos.setCols(ColArticulo::Columnas);
    otros.setCols(ColOtroConcepto::Columnas);
    return armaDocumentoVenta(f, EstadoCabecera{}, tareas, articulos, otros, t);
}

// What the electronic request reads of the totals, as the totals engine left them: the three taxed
// nets after the discounts, the third rate and the exempt share of the untaxed net, each in its own
// place (the request of the document takes them from there, not from the engine).
TEST_F(DocumentoEscrito, LosTotalesDelPedidoElectronicoVienenDelMotor)
{
    clsTotales t;
    // The fields are set directly and Totalizar is not run. The values differ from one another, so
    // an amount copied into the wrong place does not pass unnoticed.
    t.mNetoGravado1CDto = imp("900");
    t.mNetoGravado2CDto = imp("200");
    t.mNetoGravado3CDto = imp("50");
    // The engine keeps these rates as text with two decimals, "10,50", while the document holds
    // them as amounts equal to 10.5 and 27.
    t.mAlicIVA2 = QStringLiteral("10,50");
    t.mImporteIVA2 = imp("21");
    t.mAlicIVA3 = QStringLiteral("27,00");
    t.mImporteIVA3 = imp("13,5");
    t.mNetoNoGravado = imp("700");
    t.mNetoNoGravadoLineas = imp("700");
    t.mNetoExentoLineas = imp("500");

    const DocumentoVenta d = documentoDelMotor(t);
    EXPECT_EQ(d.totales.netoGravadoTasa, (std::array<Moneda, 3>{imp("900"), imp("200"), imp("50")}));
    EXPECT_EQ(d.totales.iva3.alicuota, imp("27"));
    EXPECT_EQ(d.totales.iva3.importe, imp("13,5"));
    EXPECT_EQ(d.totales.netoExento, imp("500"));

    // The second step: the electronic request's totals are made from the document's totals, with
    // the engine no longer involved.
    const ModFacturacionElectronica::TotalesFE r = totalesFE(d.totales);
    EXPECT_EQ(r.NetoGravadoTasa, d.totales.netoGravadoTasa);
    EXPECT_EQ((std::pair{r.Iva2.Alicuota, r.Iva2.Importe}), (std::pair{imp("10,5"), imp("21")}));
    EXPECT_EQ((std::pair{r.Iva3.Alicuota, r.Iva3.Importe}), (std::pair{imp("27"), imp("13,5")}));
    EXPECT_EQ(r.NetoExento, imp("500"));
    // The untaxed net stays whole at 700 beside its exempt 500; the exempt part is not taken off
    // it.
    EXPECT_EQ(r.NetoNoGravado, imp("700"));
}

// What the cash receipt reads of the totals dialog's payments, as the engine kept them: the debits
// applied, the credits taken and the discount granted on collection, each in its own place.
TEST_F(DocumentoEscrito, LosTotalesDeLosPagosVienenDelMotor)
{
    clsTotales t;
    // Four different amounts that also agree with each other, 1000 − 150 − 50 = 800, so a swap
    // between them is seen at once.
    t.mTotalCobrado = imp("800");
    t.mTotalDebitos = imp("1000");
    t.mTotalCreditos = imp("150");
    t.mTotalDescuentos = imp("50");
    const DocumentoVenta d = documentoDelMotor(t);
    EXPECT_EQ((std::array<Moneda, 4>{d.totales.cobrado, d.totales.debitos, d.totales.creditos,
                                     d.totales.descuentosCobro}),
              (std::array<Moneda, 4>{imp("800"), imp("1000"), imp("150"), imp("50")}));
}

// The accounting entry of each document of the table, built from the same plain document and no
// form: its lines on their sides, stored under the document's key, dated with its date, its due
// date on every line and the customer's copy on the first.
TEST_F(DocumentoEscrito, CadaDocumentoGuardaSuAsiento)
{
    // What the entry looks up: the types, their subledger, their equivalents in the configuration,
    // and the accounts by motive and VAT condition. Conditions 1 and 5 are the ones the table
    // uses. The accounts SRV, REP and IVA named here are those in the expected entries, so both
    // must change together.
    for (const char *sql : {
             "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('FC', 'Factura', 'Vadoza')",
             "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('NC', 'Credito', 'Vadoza')",
             "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NC', 'VTA')",
             "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_FC', 'FC')",
             "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_NC', 'NC')",
             "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, DFI_IVARI) "
             "VALUES ('   1', '   1', 'SRV', 'REP', 'OTR', 'IVA')",
             "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, DFI_IVARI) "
             "VALUES ('   1', '   5', 'SRV', 'REP', 'OTR', 'IVA')",
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('IVA', 'IVA')",
         })
        db->gCnn().Execute(QString::fromUtf8(sql), {});
    ClsCmnCptes cmn;
    EstadoVentas f;
    for (const Caso &k : cuadroDeDocumentos()) {
        SCOPED_TRACE(k.nombre);
        DocumentoVenta d = factura();
        k.ajusta(d);
        const QString clave = QLatin1String(k.clave);
        // The key is cut at fixed places, 4 + 8 + 1 characters: 000100000003A becomes 0001,
        // 00000003 and A. The entry is stored under these three parts.
        d.numero = {clave.mid(0, 4), clave.mid(4, 8), clave.mid(12, 1)};
        // The total is worked out from the document's parts so that the entry balances: 120 + 21 =
        // 141 for the work-order invoice, 300 + 21 + 21 = 342 for the one with two rates.
        d.totales.total =
            d.totales.articulos + d.totales.servicios + d.totales.iva.importe + d.totales.iva2.importe;

        ResultadoChequeos resultado;
        resultado.gPeriodoEjercicio = 2026;
        // d and resultado are completed after this object is built over them. The origin type
        // expected for the applied cases therefore depends on it seeing their later changes, so
        // both must outlive it.
        DocumentoAsiento documento(f, d, cmn, resultado);
        d.encabezado.tipoBase = QLatin1String(k.tc);
        if (*k.apTc) {
            resultado.AP_TC = QLatin1String(k.apTc);
            const QString ap = QLatin1String(k.apClave);
            d.aplicado = {ap.left(4), ap.mid(4, 8), ap.mid(12)};
        }
        EstadoAsiento s;
        // The same padded motive as in the accounts table inserted above; together with the
        // customer's VAT condition it picks the row of accounts.
        s.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        VentaAsiento v(s, documento);
        d.cliente.condicionIva = QLatin1String(k.condIva);
        v.SucNroLetra = clave;
        ADODB::Guion lista{ADODB::Sentencia{}};
        // Gives back a value when the entry cannot be built, with the message to show, and nothing
        // when it is complete. The statements are then in the list, still to be run.
        const auto parada = ArmaAsientoVenta(v, lista);
        ASSERT_FALSE(parada) << parada->mensaje.toStdString();
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, error;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, error, false);
        ASSERT_FALSE(huboError) << error.toStdString();

        const auto lineas = prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND "
                           "LETRA = ? ORDER BY SECUENCIA"),
            {Valor(QLatin1String(k.tc)), Valor(d.numero.sucursal), Valor(d.numero.numero),
             Valor(d.numero.letra)});
        QStringList vistas;
        for (const auto &l : lineas) {
            // Each stored line becomes "account side amount", for instance "IVA H 21", so one
            // comparison covers accounts, sides, amounts, order and number of lines.
            vistas << l.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed() + u' ' +
                          l.value(QStringLiteral("DEBE-HABER")).textoNoNulo() + u' ' +
                          l.value(QStringLiteral("IMPORTE")).CCur().texto();
            EXPECT_EQ(l.value(QStringLiteral("FECHA")).CDate().date(), QDate(2026, 3, 10));
            const Valor vence = l.value(QStringLiteral("VENCIMIENTO"));
            if (*k.vence) {
                EXPECT_EQ(vence.CDate().date(), QDate::fromString(QLatin1String(k.vence), Qt::ISODate));
            } else {
                EXPECT_TRUE(vence.esNull());
            }
            // Without an applied document the column must read back as blank.
            EXPECT_EQ(l.value(QStringLiteral("TC_ORIGEN")).textoNoNulo().trimmed(),
                      *k.apTc ? QLatin1String(k.apTc) : QLatin1String(""));
        }
        EXPECT_EQ(vistas.join(QStringLiteral(" | ")), QLatin1String(k.asiento));
        // Stops the test before first() is called on an empty list.
        ASSERT_FALSE(lineas.isEmpty());
        const QHash<QString, Valor> &primera = lineas.first();
        EXPECT_EQ(primera.value(QStringLiteral("CABCUENTA")).textoNoNulo(), QStringLiteral("1001"));
        EXPECT_EQ(primera.value(QStringLiteral("CABNOMBRE")).textoNoNulo(),
                  QStringLiteral("Panadería D'Angelo"));
        EXPECT_EQ(primera.value(QStringLiteral("CABCUIT")).textoNoNulo(), QStringLiteral("20123456786"));
        EXPECT_EQ(primera.value(QStringLiteral("DETALLE")).textoNoNulo(),
                  QStringLiteral("Entrega en O'Higgins 12"));
    }
}

// ---- The whole save of documents built as values ------------------------------------------------

// The save run on a document built as a value, no grid and no header box behind it: the number taken
// under the books' lock, every writer, the counters, one transaction. The save's state holds only
// the type list (the type the document names) and its launch flags.
class VentaGrabada : public prueba::ConNumeracion, protected prueba::FormularioDeGrabacion {
protected:
    // Sets the session as in a working seat and opens the books the saves will number from. The
    // globals changed here are kept in the fixture and restored in TearDown.
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        maderera = ModGlobal::gMaderera;
        largo = gLenDescripcion;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gCaja = QStringLiteral("1");
        ModGlobal::gMaderera = false;
        gLenDescripcion = 100;
        FijarProgramaFacturacionAutomatica(QString());
        unirGrabacion();
        // The third and fourth figures that matter to the tests are the branch, 3, and the next
        // number to give: the first A invoice saved is 0003-00000041 and the first B is
        // 0003-00000011. Each type and letter counts separately.
        libro("FC", 1, QStringLiteral("AB"),
              prueba::letra("A", 3, 41, 1000) + prueba::letra("B", 3, 11, 1000));
        libro("NC", 1, QStringLiteral("B"), prueba::letra("B", 3, 5, 1000));
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        ModGlobal::gMaderera = maderera;
        gLenDescripcion = largo;
        prueba::ConNumeracion::TearDown();
    }

    // The save of d as the save attempts run it; its result.
    ResultadoGrabacion grabar(const DocumentoVenta &d)
    {
        // A list of one entry, the document's type, chosen at index 0. It must be in place before
        // FNTC(), which works on the chosen type.
        f.CmbTC = {ItemTC(QStringLiteral("Comprobante"), d.encabezado.tipoBase)};
        f.ListIndex = 0;
        f.FNTC(); // the program's electronic flag of the type
        nuevaGrabacion();
        // The engine has computed nothing, because the document came ready made. Its total and its
        // payments flag are copied from the document so that both tell the save the same thing.
        totales->mTotal = d.totales.total;
        totales->mTienePagos = d.totales.tienePagos;
        g.reservas = true;
        // The save works on a copy. The number it takes comes back in the result, and the caller's
        // document does not change.
        g.documento = d;
        return GrabaVenta(g);
    }
    // The number taken, joined in the form the tables store: 0003, 00000011 and B give
    // 000300000011B.
    QString clave(const ResultadoGrabacion &r) const
    {
        return r.numero.sucursal + r.numero.numero + r.numero.letra;
    }
    QList<QHash<QString, Valor>> de(const char *tabla, const QString &tc, const QString &id)
    {
        return prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM %1 WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY ID")
                .arg(QLatin1String(tabla)),
            {Valor(tc), Valor(id)});
    }

private:
    QString usuario, unidad, caja;
    bool maderera = false;
    std::int32_t largo = 0;
};

TEST_F(VentaGrabada, CadaDocumentoSeGrabaSinFormulario)
{
    // The work order whose tasks the invoice bills.
    for (const char *tarea : {"  T1", "  T2"})
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDTAREA) VALUES "
                                          "('OT', '000100000007X', ?)"),
                           {Valor(QLatin1String(tarea))});
    // A document for the complete save and what must be stored. Its key is not chosen here but
    // given by the book, so clave says which number the save is expected to take.
    struct Grabado {
        const char *nombre;
        std::function<void(DocumentoVenta &)> ajusta;
        const char *tc, *clave; // as stored
        const char *importe, *iva;
        int lineas, tareas;
        const char *precio = "50"; // the first line's stored unit price
        std::function<void(const QHash<QString, Valor> &cabecera)> cabecera = nullptr;
    };
    // The order of the cases is part of the test: the B invoices take 11, 12, 13 and 14 in turn,
    // the A one 41 from its own counter and the credit note 5. A B invoice added in between moves
    // the numbers after it.
    const std::vector<Grabado> casos{
        {"cuenta corriente", [](DocumentoVenta &d) { d.condiciones.condicionVenta = QStringLiteral("1"); },
         "FC", "000300000011B", "121", "21", 1, 0},
        {"contado", [](DocumentoVenta &d) { d.totales.tienePagos = true; }, "FC", "000300000012B", "121",
         "21", 1, 0},
        {"A con tres alícuotas y un descuento",
         [](DocumentoVenta &d) {
             d.numero.letra = QStringLiteral("A");
             d.cliente.condicionIva = QStringLiteral("2");
             d.articulos << articulo(2, "B2", "1", "200", "10,5") << articulo(3, "C3", "1", "100", "27");
             d.totales.articulos = imp("400");
             // 10 % off 400 leaves 360 net. VAT is worked out after the discount: 21 % of 90 is
             // 18.90, 10.5 % of 180 is also 18.90 and 27 % of 90 is 24.30, so the total is 422.10.
             d.totales.descuentos[0] = {10, imp("40")};
             d.totales.netoGravado = imp("360");
             d.totales.iva = {imp("21"), imp("18,9")};
             // With three rates the 10.5 % goes in the surcharge's place and the 27 % in that of
             // the second rate; the check below looks for them in those columns.
             d.totales.ivaRecargo = {imp("10,5"), imp("18,9")};
             d.totales.iva2 = {imp("27"), imp("24,3")};
             d.totales.total = imp("422,1");
         },
         "FC", "000300000041A", "422,1", "18,9", 3, 0, "50",
         [](const QHash<QString, Valor> &h) {
             EXPECT_EQ(h.value(QStringLiteral("ALICIVAREC")).CCur(), imp("10,5"));
             EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVAREC")).CCur(), imp("18,9"));
             EXPECT_EQ(h.value(QStringLiteral("ALICIVA2")).CCur(), imp("27"));
             EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVA2")).CCur(), imp("24,3"));
             EXPECT_DOUBLE_EQ(h.value(QStringLiteral("PORCDESCUENTO1")).CDbl(), 10);
             EXPECT_EQ(h.value(QStringLiteral("IMPDESCUENTO1")).CCur(), imp("40"));
             EXPECT_EQ(h.value(QStringLiteral("NETOGRAVADO")).CCur(), imp("360"));
         }},
        {"nota de crédito aplicada",
         [](DocumentoVenta &d) {
             d.encabezado.tipoBase = QStringLiteral("NC");
             d.encabezado.tipoAplicado = QStringLiteral("FC");
             // Points to the invoice stored by the first case, number 11. The same number is set
             // both as applied and as typed.
             d.aplicado = d.aplicadoComoSeEscribio = {QStringLiteral("0003"), QStringLiteral("00000011"),
                                                      QStringLiteral("B")};
         },
         "NC", "000300000005B", "121", "21", 1, 0, "50",
         [](const QHash<QString, Valor> &h) {
             EXPECT_EQ(h.value(QStringLiteral("TCORIGEN")).textoNoNulo().trimmed(), QStringLiteral("FC"));
             EXPECT_EQ(h.value(QStringLiteral("COMPROBANTEORIGEN")).textoNoNulo(),
                       QStringLiteral("000300000011B"));
         }},
        {"factura de órdenes de trabajo",
         [](DocumentoVenta &d) {
             d.articulos.clear();
             for (int i : {1, 2}) {
                 LineaTareaVenta t;
                 t.fila = i;
                 t.codigo = QStringLiteral("T%1").arg(i);
                 t.descripcion = QStringLiteral("Service");
                 t.minutos = 90;
                 t.valorHora = t.valorHoraSinIva = imp("40");
                 t.total = imp("60");
                 d.tareas << t;
             }
             d.totales.articulos = Moneda();
             // Unlike the similar case of the first table, the totals here are complete: 21 % of
             // 120 is 25.20, and the total 145.20.
             d.totales.servicios = imp("120");
             d.totales.netoGravado = imp("120");
             d.totales.iva = {imp("21"), imp("25,2")};
             d.totales.total = imp("145,2");
             d.encabezado.tipoAplicado = QStringLiteral("OT");
             d.aplicado = d.aplicadoComoSeEscribio = {QStringLiteral("0001"), QStringLiteral("00000007"),
                                                      QStringLiteral("X")};
         },
         "FC", "000300000013B", "145,2", "25,2", 0, 2},
        {"a precios finales",
         [](DocumentoVenta &d) {
             // 2 × 124 with VAT and a 3 % perception: 100 each is stored.
             d.articulos = {articulo(1, "A1", "2", "124", "21")};
             // 124 is 100 × (1 + 0.21 + 0.03), so taking both taxes out leaves the 100 expected as
             // stored price. The header is still checked against 121 and 21, the totals of
             // factura().
             d = PreciosFinales(std::move(d), {Moneda(), Moneda(3), 21});
         },
         "FC", "000300000014B", "121", "21", 1, 0, "100"},
    };
    for (const Grabado &k : casos) {
        SCOPED_TRACE(k.nombre);
        DocumentoVenta d = factura();
        // Letter, VAT condition and sale condition are set before the case's change so that the
        // change can replace them, as the A invoice does.
        d.numero.letra = QStringLiteral("B");
        d.cliente.condicionIva = QStringLiteral("5");
        d.condiciones.condicionVenta = QStringLiteral("1");
        k.ajusta(d);
        const ResultadoGrabacion r = grabar(d);
        ASSERT_TRUE(r.grabado);
        // The book's number was free, so the save has no reason to ask for another one.
        EXPECT_FALSE(r.renumerar);
        EXPECT_TRUE(r.numeroTomado);
        EXPECT_EQ(clave(r), QLatin1String(k.clave));
        // Each save must close its transaction; one left open would swallow the next case's save.
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);

        const auto cabecera = de("V_MV_CPTE", QLatin1String(k.tc), clave(r));
        ASSERT_EQ(cabecera.size(), 1);
        const QHash<QString, Valor> &h = cabecera.first();
        EXPECT_EQ(h.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed(), QStringLiteral("1001"));
        EXPECT_EQ(h.value(QStringLiteral("NOMBRE")).textoNoNulo(), QStringLiteral("Panadería D'Angelo"));
        EXPECT_EQ(h.value(QStringLiteral("FECHA")).CDate().date(), QDate(2026, 3, 10));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTE")).CCur(), imp(k.importe));
        EXPECT_EQ(h.value(QStringLiteral("IMPORTEIVA")).CCur(), imp(k.iva));
        // Just the cases with something particular in the header bring their own check.
        if (k.cabecera)
            k.cabecera(h);
        const auto lineas = de("V_MV_CPTEINSUMOS", QLatin1String(k.tc), clave(r));
        ASSERT_EQ(lineas.size(), k.lineas);
        if (!lineas.isEmpty()) {
            EXPECT_EQ(lineas.first().value(QStringLiteral("IMPORTE")).CCur(), imp(k.precio));
        }
        EXPECT_EQ(de("V_MV_CPTETAREAS", QLatin1String(k.tc), clave(r)).size(), k.tareas);
        // The save also leaves one control row per document, found by branch, number and letter
        // instead of the joined key.
        EXPECT_EQ(
            prueba::filasDe(db->gCnn(),
                            QStringLiteral("SELECT * FROM V_MV_CTROL_CPTE WHERE TC = ? AND SUCURSAL = ? AND "
                                           "NUMERO = ? AND LETRA = ?"),
                            {Valor(QLatin1String(k.tc)), Valor(r.numero.sucursal), Valor(r.numero.numero),
                             Valor(r.numero.letra)})
                .size(),
            1);
    }
    // The work order's tasks take the invoice that billed them.
    for (const auto &t : de("V_MV_CPTETAREAS", QStringLiteral("OT"), QStringLiteral("000100000007X")))
        EXPECT_EQ(t.value(QStringLiteral("NROFACTURA")).textoNoNulo(), QStringLiteral("000300000013B"));
}

// An invoice that carries its delivery note: once stored, its companion is the function of the saved
// document, and that document is saved as it is, under the delivery notes' book, applied to the
// invoice, with the same lines and no payments.
TEST_F(VentaGrabada, ConSuCompanero)
{
    // Delivery notes are numbered from a book of their own, which gives 7 first whatever the
    // invoices' counter says.
    libro("RM", 1, QStringLiteral("B"), prueba::letra("B", 3, 7, 1000));
    DocumentoVenta d = factura();
    // The entry's code, FC-R, is what says that the invoice brings a delivery note; the base type
    // is still FC and the invoice is numbered and stored as such.
    d.encabezado.textoTipo = ItemTC(QStringLiteral("Factura y Remito"), QStringLiteral("FC-R"));
    d.numero.letra = QStringLiteral("B");
    d.cliente.condicionIva = QStringLiteral("5");
    d.condiciones.condicionVenta = QStringLiteral("1");
    const ResultadoGrabacion r = grabar(d);
    ASSERT_TRUE(r.grabado);
    // The save did not touch d, so the number taken has to be copied into it first: the companion
    // is applied to the invoice by that number.
    d.numero = r.numero;

    // The result is optional: a document without a companion gives none, so it is checked before
    // use.
    std::optional<DocumentoVenta> remito = DocumentoCompanero(d, false);
    ASSERT_TRUE(remito.has_value());
    remito->numero = {QStringLiteral("0003"), QString(), QStringLiteral("B")}; // the book gives it
    const ResultadoGrabacion rc = grabar(*remito);
    ASSERT_TRUE(rc.grabado);
    EXPECT_EQ(clave(rc), QStringLiteral("000300000007B"));
    const auto cabecera = de("V_MV_CPTE", QStringLiteral("RM"), clave(rc));
    ASSERT_EQ(cabecera.size(), 1);
    const QHash<QString, Valor> &h = cabecera.first();
    EXPECT_EQ(h.value(QStringLiteral("TCORIGEN")).textoNoNulo().trimmed(), QStringLiteral("FC"));
    EXPECT_EQ(h.value(QStringLiteral("COMPROBANTEORIGEN")).textoNoNulo(), clave(r));
    EXPECT_EQ(h.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed(), QStringLiteral("1001"));
    const auto lineas = de("V_MV_CPTEINSUMOS", QStringLiteral("RM"), clave(rc));
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas.first().value(QStringLiteral("IMPORTE")).CCur(), imp("50"));
    // Both stored: the invoice stays as it was.
    EXPECT_EQ(de("V_MV_CPTE", QStringLiteral("FC"), clave(r)).size(), 1);
}

// A document whose number another workstation stored meanwhile: nothing is stored, the number is not
// used up and the result says to number again; once that workstation's book moved on, the document
// under the number the form shows next is stored with it.
TEST_F(VentaGrabada, DocumentoRenumerado)
{
    // Stands for the other workstation: it takes B number 11, the very one this book is about to
    // give, and leaves the counter where it was.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', "
                                 "'000300000011B', 0)"));
    DocumentoVenta d = factura();
    d.numero.letra = QStringLiteral("B");
    d.cliente.condicionIva = QStringLiteral("5");
    d.condiciones.condicionVenta = QStringLiteral("1");
    const ResultadoGrabacion r = grabar(d);
    EXPECT_FALSE(r.grabado);
    EXPECT_TRUE(r.renumerar);
    // Looked for in the lines and not in the header, because a header with that key does exist:
    // the other workstation's.
    EXPECT_EQ(de("V_MV_CPTEINSUMOS", QStringLiteral("FC"), QStringLiteral("000300000011B")).size(), 0);
    // The counter still says 11, so the failed attempt left no gap in the numbering.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT B_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'FC'")), 11);

    // The other workstation's save now moves the counter on, as it would on finishing.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 12 WHERE CODIGO = 'FC'"));
    // The same document, with its lines and totals as they were, is given the next free number,
    // 12, and saved again.
    d.numero = {QStringLiteral("0003"),
                SiguienteNumeroLibre(*db, QStringLiteral("FC"), QStringLiteral("0003")), QStringLiteral("B")};
    EXPECT_EQ(d.numero.numero, QStringLiteral("00000012"));
    const ResultadoGrabacion otra = grabar(d);
    ASSERT_TRUE(otra.grabado);
    EXPECT_FALSE(otra.renumerar);
    EXPECT_EQ(clave(otra), QStringLiteral("000300000012B"));
    EXPECT_EQ(de("V_MV_CPTEINSUMOS", QStringLiteral("FC"), clave(otra)).size(), 1);
}

} // namespace documento_escrito
