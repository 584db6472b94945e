// The document picker's rules on both engines: filter keys and their statements, pending quotes,
// order notes and delivery notes, the rows and their icons, the search boxes, the accept command,
// the sort and the error trap.

#include "document/cargador_prueba.h"
#include "document/consulta/consulta_comprobantes.h"
#include "document/consulta/ventana_consulta.h"
#include "support/fecha_servidor_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using prueba::Campos;

// Takes UTF-8 literals so that expected lists with accented titles, such as "Nº Int.", compare
// equal to the texts read from the list.
QStringList L(const std::vector<const char *> &textos)
{
    // The result keeps the order of the literals, so comparing it with a column checks the order
    // of the rows as well as their content.
    QStringList r;
    for (const char *t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// The picker over a fresh schema with the settings reader installed.
class ConsultaCptesTest : public prueba::ConCargador {
protected:
    // The base set-up runs first: it installs the settings reader and the document types, and the
    // picker is built only once these are in place.
    void SetUp() override
    {
        ConCargador::SetUp();
        nueva();
    }
    // Reverse order of creation: the model tester goes before the picker whose list it watches,
    // and both go before the base fixture is torn down.
    void TearDown() override
    {
        tester.reset();
        c.reset();
        ConCargador::TearDown();
    }
    void nueva()
    {
        // The tester holds a pointer to the ListView1 inside the current picker, so it must be
        // destroyed before the assignment below destroys that picker.
        tester.reset();
        c = std::make_unique<ConsultaComprobantes>();
        // In Fatal mode a breach of the item model's contract, such as a row change without its
        // signals, ends the run at once instead of leaving a warning in the output.
        tester = std::make_unique<QAbstractItemModelTester>(
            &c->ListView1, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // A fresh picker for the key and filter, after its first search.
    void consultar(const QString &clave, const QString &filtro = QString())
    {
        // Starting from a new picker keeps typed search texts, the sort and the mode flags of an
        // earlier search out of this one. Tests that need a second search on the same picker call
        // ConsultaCptes themselves.
        nueva();
        // The key goes in through TC, and the search may replace it: after "rm/pendientes" TC
        // reads "RM". A later search on the same picker therefore no longer finds the key there.
        c->TC = clave;
        // The filter is wrapped as raw SQL text, unlike Condicion::Igual, which keeps the value
        // apart from the column name.
        c->Filtro = Condicion(filtro);
        c->ConsultaCptes();
    }
    // Titles are read afresh at each call because the set of columns depends on the key: "T3" and
    // "FCC", for instance, share few of them.
    QStringList titulos() const
    {
        QStringList r;
        for (int i = 0; i < c->ListView1.CantidadColumnas(); ++i)
            r << c->ListView1.columna(i).texto;
        return r;
    }
    // The texts of a column, by its title, row by row.
    QStringList columna(const QString &titulo) const
    {
        // An unknown title gives -1, and the rows then read "<sin columna>", so a comparison fails
        // with a telling text instead of reading a cell out of range. With no rows the result is
        // empty whatever the title.
        const int i = int(titulos().indexOf(titulo));
        QStringList r;
        for (int f = 0; f < c->ListView1.CantidadFilas(); ++f)
            r << (i < 0 ? QStringLiteral("<sin columna>") : c->ListView1.texto(f, i));
        return r;
    }
    // The row whose column holds the text; -1 when none.
    int filaCon(const QString &titulo, const QString &texto) const
    {
        // With repeated texts this is the first row from the top.
        return int(columna(titulo).indexOf(texto));
    }
    QStringList comprobantes() const { return columna(QStringLiteral("COMPROBANTE")); }

    // Stores the quantity still to be invoiced for article A1, with the code in its formatted,
    // fixed-width form. Together with aplicado it decides whether a document counts as pending: 5
    // here and 2 applied leave 3.
    void linea(const char *tc, const char *id, double aFacturar)
    {
        insertar(QStringLiteral("V_MV_CPTEINSUMOS"), {{"TC", QString::fromLatin1(tc)},
                                                      {"IDCOMPROBANTE", QString::fromLatin1(id)},
                                                      {"IDARTICULO", articulo("A1")},
                                                      {"CANTIDADAFACTURAR", aFacturar}});
    }
    // Records part of an origin document as used by one fixed invoice. The article is stored
    // exactly as given, so a test can pass the formatted code or the bare "A1" and check that both
    // match the line's code.
    void aplicado(const char *tcOrigen, const char *idOrigen, const QString &articulo, double cantidad)
    {
        insertar(QStringLiteral("V_MV_INSUMOS_APLICACION"),
                 {{"TC", QStringLiteral("FC")},
                  {"IDCOMPROBANTE", QStringLiteral("0001F0000099A")},
                  {"TCO_ORIGEN", QString::fromLatin1(tcOrigen)},
                  {"IDCOMPROBANTEORIGEN", QString::fromLatin1(idOrigen)},
                  {"IDARTICULO", articulo},
                  {"CANTIDAD", cantidad}});
    }
    // A sales header with its usual flags off.
    void venta(const char *tc, const char *id, Campos mas = {})
    {
        // Defaults that a test overrides by naming the same column. TC and IDCOMPROBANTE are left
        // out because cabecera puts them in front.
        Campos campos = {{"COMPLEMENTARIO", 0}, {"ANULADA", 0},  {"FINALIZADA", 0},
                         {"BLOQUEADA", 0},      {"APROBADO", 0}, {"NOMBRE", QStringLiteral("Cliente")}};
        // Merges the caller's fields into the defaults so that no column is named twice in the
        // INSERT: {"ANULADA", 1} replaces the 0 above, while {"CUENTA", ...} is appended. The
        // append waits until the inner loop has ended, as growing the vector during it would
        // invalidate its iterators.
        for (auto &m : mas) {
            bool reemplazado = false;
            for (auto &[k, v] : campos)
                if (qstrcmp(k, m.first) == 0) {
                    // The keys are C strings, so they are matched by content and by exact case; a
                    // default column written in another case would be added as a second column.
                    v = m.second;
                    reemplazado = true;
                }
            if (!reemplazado)
                campos.push_back(m);
        }
        // No prefix is passed, so the header goes to V_MV_CPTE.
        cabecera(QString::fromLatin1(tc), QString::fromLatin1(id), campos);
    }

    std::unique_ptr<ConsultaComprobantes> c;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// ---- Filter keys --------------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, PendingDeliveryNotesComeFromTheViewOrFromTheHeaders)
{
    // The four notes tell the two sources apart: number 2 has nothing left to invoice (5 - 5 = 0),
    // number 3 is locked and number 4 is annulled, so the expected lists show which of these
    // conditions the statement applied.
    venta("RM", "0001R0000001X"); // pending: 5 to invoice, 2 applied
    linea("RM", "0001R0000001X", 5);
    aplicado("RM", "0001R0000001X", articulo("A1"), 2);
    venta("RM", "0001R0000002X"); // all applied (the applied code without its leading blanks)
    linea("RM", "0001R0000002X", 5);
    aplicado("RM", "0001R0000002X", QStringLiteral("A1"), 5);
    venta("RM", "0001R0000003X", {{"BLOQUEADA", 1}}); // pending, locked
    linea("RM", "0001R0000003X", 1);
    venta("RM", "0001R0000004X", {{"ANULADA", 1}}); // annulled
    linea("RM", "0001R0000004X", 1);

    // An empty parcial means that the setting is not stored at all, which must give the same list
    // as "NO".
    struct CasoRemitos {
        const char *contado;
        const char *parcial;
        const char *filtro;
        std::vector<const char *> esperados;
    };
    // With UsaRemitoContado on, in either case of letters, and EntregaParcialRemito not "SI",
    // quantities decide: 1 and 3 are pending, the lock does not matter, and 2 and 4 drop out. In
    // the other combinations the list is 4, 2, 1: the applied and the annulled notes appear and
    // the locked one does not.
    const CasoRemitos casos[] = {
        {"SI", "NO", "", {"0001R0000003X", "0001R0000001X"}},
        {"si", "", "", {"0001R0000003X", "0001R0000001X"}},
        {"SI", "SI", "", {"0001R0000004X", "0001R0000002X", "0001R0000001X"}},
        {"NO", "NO", "", {"0001R0000004X", "0001R0000002X", "0001R0000001X"}},
        {"SI", "NO", "CUENTA IS NULL", {"0001R0000003X", "0001R0000001X"}},
        {"NO", "NO", "CUENTA IS NULL", {"0001R0000004X", "0001R0000002X", "0001R0000001X"}},
        // The toolbar's filter of delivery notes, on the view and on the headers.
        {"SI", "NO", "(ENCOMODATO = '0' OR ENCOMODATO IS NULL) AND (fecha=fechaestfin)", {}},
        {"SI", "NO", "(ENCOMODATO = '0' OR ENCOMODATO IS NULL)", {"0001R0000003X", "0001R0000001X"}},
        {"NO",
         "NO",
         "(ENCOMODATO = '0' OR ENCOMODATO IS NULL)",
         {"0001R0000004X", "0001R0000002X", "0001R0000001X"}},
    };
    for (const CasoRemitos &k : casos) {
        // Settings left by the previous case would change the source of the list, so the table is
        // emptied first; the documents stay for the whole test.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        ajuste("UsaRemitoContado", k.contado);
        if (*k.parcial)
            ajuste("EntregaParcialRemito", k.parcial);
        // The key is in small letters on purpose: it must be recognised in either case.
        consultar(QStringLiteral("rm/pendientes"), QString::fromLatin1(k.filtro));
        EXPECT_EQ(comprobantes(), L(k.esperados)) << k.contado << " " << k.parcial << " " << k.filtro;
        // The key is split by the search: the document type stays in TC and the pending part
        // becomes a flag.
        EXPECT_EQ(c->TC, QStringLiteral("RM"));
        EXPECT_TRUE(c->ModoPendientes);
    }
}

TEST_F(ConsultaCptesTest, KeysListTheirKindAndAcceptTheirColumns)
{
    // Transport: stock rows of the trip "TTE", not reviewed, applied by an FC, TKFC or TK.
    auto stock = [this](const char *id, int complemento, const char *viaje, int revisado) {
        // The complement, the trip and the reviewed flag are parameters because the transport list
        // depends on the last two and hands back the first on acceptance.
        insertar(QStringLiteral("V_MV_STOCK"), {{"TC", QStringLiteral("RM")},
                                                {"IDCOMPROBANTE", QString::fromLatin1(id)},
                                                {"IDCOMPLEMENTO", complemento},
                                                {"FECHA", QStringLiteral("2026-03-05 00:00:00")},
                                                {"CUENTAPROVEEDOR", QStringLiteral("P1")},
                                                {"IDVIAJE", QString::fromLatin1(viaje)},
                                                {"REVISADO", revisado}});
    };
    // Links a document of the given type to a delivery note as its origin; the type of the linking
    // document decides whether the note is listed for transport.
    auto aplica = [this](const char *tc, const char *origen) {
        insertar(QStringLiteral("MV_APLICACION"), {{"TC", QString::fromLatin1(tc)},
                                                   {"IdComprobante", QStringLiteral("0001F0000001A")},
                                                   {"Tco_Origen", QStringLiteral("RM")},
                                                   {"IDCOMPROBANTE_ORIGEN", QString::fromLatin1(origen)}});
    };
    // This row meets every condition; the next three break one each. Number 8 is applied by an RM,
    // 7 belongs to the trip "OTRO" and 6 is already reviewed, so a list with just number 9 proves
    // that each condition counts.
    stock("0001R0000009X", 2, "TTE", 0);
    aplica("TK", "0001R0000009X");
    stock("0001R0000008X", 0, "TTE", 0); // applied by a delivery note only
    aplica("RM", "0001R0000008X");
    stock("0001R0000007X", 0, "OTRO", 0);
    aplica("FC", "0001R0000007X");
    stock("0001R0000006X", 0, "TTE", 1);
    aplica("FC", "0001R0000006X");
    // Third parties, a reception, a purchase invoice.
    insertar(QStringLiteral("V_MV_CPTETERCEROS"), {{"IDCOMPROBANTE", QStringLiteral("0009T0000001A")},
                                                   {"FECHA", QStringLiteral("2026-03-01 00:00:00")}});
    // No date is stored here, so the third-party list must also cope with a row whose FECHA is
    // missing.
    insertar(QStringLiteral("V_MV_CPTETERCEROS"), {{"IDCOMPROBANTE", QStringLiteral("0009T0000002A")}});
    // The reception is stored among the sales headers, the purchase invoice below under the "C_"
    // prefix; the key has to lead the search to the right table.
    venta("REC", "0001E0000001X");
    cabecera(QStringLiteral("FCC"), QStringLiteral("0005A0000001A"),
             {{"CUENTA", QStringLiteral("P7")}, {"NOMBRE", QStringLiteral("Proveedor")}},
             QStringLiteral("C_"));

    // The three values after the rows are what Aceptar must leave in NroComprobante, IdComplemento
    // and Proveedor; an empty string means that the field stays empty.
    struct CasoClave {
        const char *clave;
        const char *filtro;
        const char *nombre; // the name box ("" keeps its prompt)
        std::vector<const char *> titulos;
        std::vector<const char *> comprobantes;
        const char *nro, *complemento, *proveedor; // accepting the first row
    };
    const std::vector<const char *> transporte = {"ID", "COMPROBANTE", "COMPLEMENTO", "FECHA", "CUENTA"};
    const std::vector<const char *> terceros = {"Nº Int.", "FECHA",    "COMPROBANTE",
                                                "ID",      "FH Envio", "FH Recep"};
    const std::vector<const char *> otros = {"FECHA",  "COMPROBANTE", "CUENTA",
                                             "NOMBRE", "CONCEPTO",    "IMPORTE"};
    const std::vector<const char *> compras = {"FECHA",  "COMPROBANTE", "PROVEEDOR",
                                               "NOMBRE", "CONCEPTO",    "IMPORTE"};
    // Transport and T3 disregard the filter and the name box: "nadie" matches nobody, and "esto no
    // es SQL" would break a statement, yet the rows still come. Accepting a T3 row hands back "1",
    // not the number shown under COMPROBANTE, while FCC also hands back its account "P7" as the
    // supplier.
    const CasoClave casos[] = {
        {"RM/TRANSPORTE", "", "", transporte, {"0001R0000009X"}, "0001R0000009X", "2", ""},
        {"RM/TRANSPORTE",
         "where CUENTAPROVEEDOR = 'P1'",
         "nadie",
         transporte,
         {"0001R0000009X"},
         "0001R0000009X",
         "2",
         ""},
        {"T3", "esto no es SQL", "nadie", terceros, {"0009T0000001A", "0009T0000002A"}, "1", "0", ""},
        {"REC", "", "", otros, {"0001E0000001X"}, "0001E0000001X", "", ""},
        {"FCC", "", "", compras, {"0005A0000001A"}, "0005A0000001A", "", "P7"},
    };
    for (const CasoClave &k : casos) {
        nueva();
        c->TC = QString::fromUtf8(k.clave);
        c->Filtro = Condicion(QString::fromUtf8(k.filtro));
        if (*k.nombre)
            c->TxtNombre = QString::fromUtf8(k.nombre);
        c->ConsultaCptes();
        EXPECT_EQ(titulos(), L(k.titulos)) << k.clave;
        // ASSERT rather than EXPECT: if the rows are wrong the test stops here instead of
        // accepting row 0 of a list that may be empty.
        ASSERT_EQ(comprobantes(), L(k.comprobantes)) << k.clave;
        c->Aceptar(0);
        EXPECT_EQ(c->NroComprobante, QString::fromUtf8(k.nro)) << k.clave;
        EXPECT_EQ(c->IdComplemento, QString::fromUtf8(k.complemento)) << k.clave;
        EXPECT_EQ(c->Proveedor, QString::fromUtf8(k.proveedor)) << k.clave;
    }
    // Transport rows: an empty first column and no icon; T3 rows no icon either.
    consultar(QStringLiteral("RM/TRANSPORTE"));
    // As with the pending keys, the part after the slash leaves TC and survives as a mode flag.
    EXPECT_EQ(c->TC, QStringLiteral("RM"));
    EXPECT_TRUE(c->ModoTransporte);
    EXPECT_EQ(columna(QStringLiteral("ID")), QStringList{QString()});
    // A date stored at midnight is shown in the short form, without a time.
    EXPECT_EQ(columna(QStringLiteral("FECHA")), QStringList{QStringLiteral("05/03/26")});
    // Icon 0 stands for no icon, so the value is compared directly and not through
    // ObtieneIndiceImagen.
    EXPECT_EQ(c->ListView1.fila(0).icono, 0);
    consultar(QStringLiteral("T3"));
    EXPECT_EQ(c->ListView1.fila(0).icono, 0);
}

TEST_F(ConsultaCptesTest, PendingWorkOrdersAndPurchaseDeliveryNotesTakeABlankFilter)
{
    // Of the three orders only this one is neither linked to an invoice nor annulled.
    venta("OT", "0001O0000001X");
    venta("OT", "0001O0000002X"); // invoiced
    // This link to an FC is what makes order 2 count as invoiced; its own header is like that of
    // order 1.
    insertar(QStringLiteral("MV_APLICACION"), {{"TC", QStringLiteral("FC")},
                                               {"IdComprobante", QStringLiteral("0001F0000001A")},
                                               {"Tco_Origen", QStringLiteral("OT")},
                                               {"IDCOMPROBANTE_ORIGEN", QStringLiteral("0001O0000002X")}});
    venta("OT", "0001O0000003X", {{"ANULADA", 1}});
    consultar(QStringLiteral("OT/PENDIENTES"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001O0000001X")});
    // A filter of blanks must behave as none. Joined to the statement as it stands, it would leave
    // a condition with nothing in it.
    consultar(QStringLiteral("OT/PENDIENTES"), QStringLiteral("  "));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001O0000001X")});

    cabecera(QStringLiteral("RMC"), QStringLiteral("0003R0000001A"),
             {{"CUENTA", QStringLiteral("P1")}, {"ANULADA", 0}, {"FINALIZADO", 0}}, QStringLiteral("C_"));
    // Three units to invoice and nothing applied make the purchase note pending; the line carries
    // the account as well as the number.
    insertar(QStringLiteral("C_MV_CPTEINSUMOS"), {{"TC", QStringLiteral("RMC")},
                                                  {"IDCOMPROBANTE", QStringLiteral("0003R0000001A")},
                                                  {"CUENTA", QStringLiteral("P1")},
                                                  {"IDARTICULO", articulo("A1")},
                                                  {"CANTIDADAFACTURAR", 3}});
    consultar(QStringLiteral("RM/PENDIENTES_COMPRAS"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0003R0000001A")});
    c->Aceptar(0);
    // For purchase documents acceptance also hands back the account, here the "P1" of the header.
    EXPECT_EQ(c->Proveedor, QStringLiteral("P1"));
}

// ---- Pending quotes -----------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, PendingQuotesKeepTheirValidityAndApproval)
{
    // The server date is pinned because validity is counted back from it. From 31 March, 30 days
    // back is 1 March and 31 days back is 28 February, the dates of the two open quotes below.
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2026, 3, 31), QTime(9, 15)));
    ASSERT_TRUE(servidor.error().isEmpty()) << servidor.error().toStdString();
    // Exactly 30 days old by calendar date, so it sits on the limit and must still be listed with
    // a validity of 30.
    venta("PR", "0001P0000030X", {{"FECHA", QStringLiteral("2026-03-01 18:00:00")}, {"APROBADO", 1}});
    venta("PR", "0001P0000031X", {{"FECHA", QStringLiteral("2026-02-28 10:00:00")}});
    // Recent enough for either limit, but finished, so it appears in none of the expected lists.
    venta("PR", "0001P0000009X", {{"FECHA", QStringLiteral("2026-03-20 10:00:00")}, {"FINALIZADA", 1}});

    // A null pointer means that the setting is not stored, which is a different case from a stored
    // blank such as " ".
    struct CasoVigencia {
        const char *vigencia; // nullptr: not stored
        const char *sinAprobar;
        const char *filtro;
        std::vector<const char *> esperados;
    };
    const std::vector<const char *> ambos = {"0001P0000031X", "0001P0000030X"};
    // A validity of 0, a missing one, a blank and "abc" all mean no limit, so both quotes appear.
    // With 31 days both are in date, and NPSinAprobar decides: "no" drops the unapproved number 31
    // and "SI" keeps it. The repeated cases with a filter check that the rules hold when a
    // condition is added.
    const CasoVigencia casos[] = {
        {"30", nullptr, "", {"0001P0000030X"}},
        {"30", nullptr, "CUENTA IS NULL", {"0001P0000030X"}},
        {"0", nullptr, "", ambos},
        {nullptr, nullptr, "", ambos},
        {" ", nullptr, "", ambos},
        {"abc", nullptr, "", ambos},
        {"31", "no", "", {"0001P0000030X"}},
        {"31", "no", "CUENTA IS NULL", {"0001P0000030X"}},
        {"31", "SI", "", ambos},
    };
    // The settings are rebuilt for each case, so an absent value is really absent and not left
    // over from the case before.
    for (const CasoVigencia &k : casos) {
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        if (k.vigencia)
            ajuste("VigenciaPresupuestos", k.vigencia);
        if (k.sinAprobar)
            ajuste("NPSinAprobar", k.sinAprobar);
        consultar(QStringLiteral("PR/PENDIENTES"), QString::fromLatin1(k.filtro));
        EXPECT_EQ(comprobantes(), L(k.esperados)) << (k.vigencia ? k.vigencia : "-") << " "
                                                  << (k.sinAprobar ? k.sinAprobar : "-") << " " << k.filtro;
    }
    // A second search keeps the limit, now with the number box.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    ajuste("VigenciaPresupuestos", "30");
    consultar(QStringLiteral("PR/PENDIENTES"));
    // "P00" occurs in the numbers of all three quotes, so the box excludes none of them; if number
    // 31 came back, the date limit would have been lost in the second search.
    c->TxtNumero = QStringLiteral("P00");
    c->ConsultaCptes();
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001P0000030X")});
    c->Aceptar(0);
    EXPECT_EQ(c->IdComplemento, QStringLiteral("0"));
}

// The limit is read as a 16-bit number, whose highest value is 32767. A setting of 40000 raises
// error 6, overflow, which the search reports in a dialog and in the error log.
TEST_F(ConsultaCptesTest, AValidityBeyondASixteenBitNumberIsReportedAndTheListStaysEmpty)
{
    venta("PR", "0001P0000001X", {{"FECHA", QStringLiteral("2026-03-01 00:00:00")}});
    ajuste("VigenciaPresupuestos", "40000");
    // The answer is queued before the search because the dialog opens while the search is still
    // running.
    dialogos().responder(vbAbort);
    consultar(QStringLiteral("PR/PENDIENTES"));
    EXPECT_EQ(c->ListView1.CantidadFilas(), 0);
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (6)")))
        << dialogos().ultimo().texto.toStdString();
    // The log must name the procedure that failed, so that the entry can be traced without the
    // dialog.
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ConsultarCptes")));
}

// ---- Pending order notes ------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, PendingOrderNotesUnderThePreparedSubSelect)
{
    // Preparation 1 has a finishing date and preparation 2 has none; that difference alone keeps
    // order 3 off the list.
    insertar(QStringLiteral("MV_PREPARACION"),
             {{"idpreparacion", 1}, {"fecha_finalizacion", QStringLiteral("2026-03-02 00:00:00")}});
    insertar(QStringLiteral("MV_PREPARACION"), {{"idpreparacion", 2}});
    // Puts article A1 of an order into a preparation. The code is formatted as in linea, so that
    // the two rows refer to the same article.
    auto preparado = [this](const char *id, int preparacion) {
        insertar(QStringLiteral("MV_PREPARACION_DETALLES"), {{"TC", QStringLiteral("NP")},
                                                             {"IDCOMPROBANTE", QString::fromLatin1(id)},
                                                             {"IDARTICULO", articulo("A1")},
                                                             {"idpreparacion", preparacion}});
    };
    // The three headers all carry a preparation date, so it cannot be what separates them; the
    // finished preparation and the applied quantities do that.
    const Campos preparada = {{"FECHAPREPARACION", QStringLiteral("2026-03-02 00:00:00")}};
    venta("NP", "0001N0000001X",
          preparada); // prepared, all applied (the applied code without leading blanks)
    linea("NP", "0001N0000001X", 4);
    preparado("0001N0000001X", 1);
    // 4 - 4 leaves nothing. The bare "A1" must match the formatted code of the line, or the order
    // would wrongly count as pending.
    aplicado("NP", "0001N0000001X", QStringLiteral("A1"), 4);
    // 4 - 1 leaves 3 to invoice from a finished preparation, which makes this the one order
    // expected in the three searches below.
    venta("NP", "0001N0000002X", preparada); // prepared, one applied
    linea("NP", "0001N0000002X", 4);
    preparado("0001N0000002X", 1);
    aplicado("NP", "0001N0000002X", QStringLiteral("A1"), 1);
    venta("NP", "0001N0000003X", preparada); // in a preparation not finished
    linea("NP", "0001N0000003X", 4);
    preparado("0001N0000003X", 2);
    // The blanks and small letters are deliberate: the setting must be read trimmed and without
    // regard to case.
    ajuste("FacturaNPPreparadas", " si ");
    consultar(QStringLiteral("NP/PENDIENTES"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001N0000002X")});
    consultar(QStringLiteral("NP/PENDIENTES"), QStringLiteral("CUENTA IS NULL"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001N0000002X")});
    // The plain key, without "/PENDIENTES", must give the same list for order notes.
    consultar(QStringLiteral("NP"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001N0000002X")});
}

// FacturaNPPreparadas is not stored here, so no preparation rows are needed: the FECHAPREPARACION
// of the header alone makes an order pending.
TEST_F(ConsultaCptesTest, PendingOrderNotesWithoutPreparationNeedAPreparationDate)
{
    venta("NP", "0001N0000001X");
    venta("NP", "0001N0000002X", {{"FECHAPREPARACION", QStringLiteral("2026-03-02 00:00:00")}});
    // The search is run without and with a condition, as the date rule must hold in both
    // statements.
    for (const char *filtro : {"", "CUENTA IS NULL"}) {
        consultar(QStringLiteral("NP/PENDIENTES"), QString::fromLatin1(filtro));
        ASSERT_EQ(comprobantes(), QStringList{QStringLiteral("0001N0000002X")}) << filtro;
        // The icon reads as approved although venta stores APROBADO as 0: for a pending order note
        // it does not follow that flag.
        EXPECT_EQ(c->ListView1.fila(0).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("Aprobado")));
    }
}

// ---- Rows ---------------------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, RowsShowStateDatesNotesNamesAndReceipts)
{
    // Both annulled and approved, to check which state wins: the icon expected below is "Anulado".
    venta("FC", "0001A0000001A",
          {{"ANULADA", 1}, {"APROBADO", 1}, {"FECHA", QStringLiteral("2026-03-04 00:00:00")}});
    venta("FC", "0001A0000002A",
          {{"FECHA", QStringLiteral("2026-03-05 00:00:00")},
           {"FechaHora_Grabacion", QStringLiteral("2026-03-05 14:30:15")},
           {"OBSERVACIONES", QStringLiteral("obs fc")},
           {"IMPORTE", 121.5}});
    consultar(QStringLiteral("FC"));
    ASSERT_EQ(comprobantes(), L({"0001A0000002A", "0001A0000001A"}));
    // The second invoice has a recording time, which is shown in full; the first has none and
    // falls back to its FECHA in the short form.
    EXPECT_EQ(columna(QStringLiteral("FECHA")), L({"05/03/2026 14:30:15", "04/03/26"}));
    EXPECT_EQ(c->ListView1.fila(1).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("Anulado")));
    EXPECT_EQ(c->ListView1.fila(0).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("FC")));
    // The position is taken from the FC list and used again for the RM list below, so it relies on
    // both having the column in the same place.
    const int ref = int(titulos().indexOf(QStringLiteral("Referencia")));
    EXPECT_EQ(c->ListView1.texto(0, ref), QStringLiteral("obs fc"));
    EXPECT_TRUE(c->ListView1.fila(0).celdas[size_t(ref)].negrita);
    // Notes of an invoice stand out in bold and in their own colour; the RM below shows its note
    // without bold.
    EXPECT_EQ(c->ListView1.fila(0).celdas[size_t(ref)].color, ConsultaCpte::ColorNota);
    // Column 5 is the amount. The decimal comma is turned into a point before the conversion, so
    // the check does not depend on which separator the cell uses.
    EXPECT_EQ(c->ListView1.texto(0, 5).replace(u',', u'.').toDouble(), 121.5);

    venta("RM", "0001R0000001X", {{"OBSERVACIONES", QStringLiteral("obs rm")}});
    consultar(QStringLiteral("RM"));
    ASSERT_EQ(c->ListView1.CantidadFilas(), 1);
    EXPECT_EQ(c->ListView1.fila(0).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("Generico")));
    EXPECT_EQ(c->ListView1.texto(0, ref), QStringLiteral("obs rm"));
    EXPECT_FALSE(c->ListView1.fila(0).celdas[size_t(ref)].negrita);

    // Purchase orders: the annulled one shows "Anulado" though under guarantee; the first receipt.
    auto oc = [this](const char *id, int anulada, int garantia) {
        // Purchase headers are written directly through cabecera, because the defaults in venta
        // use FINALIZADA where this table has FINALIZADO.
        cabecera(QStringLiteral("OC"), QString::fromLatin1(id),
                 {{"CUENTA", QStringLiteral("P1")},
                  {"NOMBRE", QStringLiteral("Prov")},
                  {"APROBADO", 1},
                  {"FINALIZADO", 0},
                  {"ANULADA", anulada},
                  {"Garantia", garantia}},
                 QStringLiteral("C_"));
    };
    // Order 3 is plain, 2 is under guarantee and 1 is annulled as well as under guarantee; a
    // separate order of account P9 serves the filter checks.
    oc("0001C0000003X", 0, 0);
    oc("0001C0000002X", 0, 1);
    oc("0001C0000001X", 1, 1);
    // A receipt points back to its order through the origin columns, so only order 3 gets a text
    // under "Inf. Recepción".
    insertar(QStringLiteral("V_MV_STOCK"), {{"TC", QStringLiteral("IR")},
                                            {"IDCOMPROBANTE", QStringLiteral("0001I0000005X")},
                                            {"TC_ORIGEN", QStringLiteral("OC")},
                                            {"IDCOMPROBANTE_ORIGEN", QStringLiteral("0001C0000003X")}});
    // Only a leading WHERE of the filter goes: the letters inside a value stay.
    cabecera(QStringLiteral("OC"), QStringLiteral("0001C0000009X"),
             {{"CUENTA", QStringLiteral("P9")},
              {"NOMBRE", QStringLiteral("Somewhere")},
              {"APROBADO", 1},
              {"FINALIZADO", 0},
              {"ANULADA", 0}},
             QStringLiteral("C_"));
    // The filter comes with its own WHERE, which must be dropped before it joins the conditions of
    // the list. The annulled order 1 is not listed, hence two rows here and three once its flag is
    // cleared further down.
    consultar(QStringLiteral("OC"), QStringLiteral("WHERE CUENTA = 'P1'"));
    ASSERT_EQ(columna(QStringLiteral("COMPROBANTE")), L({"0001C0000003X", "0001C0000002X"}));
    EXPECT_EQ(c->ListView1.fila(0).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("OC")));
    EXPECT_EQ(c->ListView1.fila(1).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("OCG")));
    EXPECT_EQ(columna(QStringLiteral("Inf. Recepción")), L({"0001I0000005X", ""}));
    EXPECT_EQ(columna(QStringLiteral("PROVEEDOR")), L({"P1 Prov", "P1 Prov"}));
    // The value "Somewhere" ends in the letters of the keyword. Removing them everywhere would
    // leave 'Some' and find nothing; the blank before the leading keyword must not hide it either.
    consultar(QStringLiteral("OC"), QStringLiteral(" where NOMBRE = 'Somewhere'"));
    EXPECT_EQ(comprobantes(), QStringList{QStringLiteral("0001C0000009X")});
    // Clearing the flag brings order 1 back into the list, where it now shows the guarantee icon.
    ejecutar(*db, QStringLiteral("UPDATE C_MV_CPTE SET ANULADA = 0 WHERE IDCOMPROBANTE = '0001C0000001X'"));
    consultar(QStringLiteral("OC"), QStringLiteral("CUENTA = 'P1'"));
    ASSERT_EQ(c->ListView1.CantidadFilas(), 3);
    EXPECT_EQ(c->ListView1.fila(2).icono, ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("OCG")));
    // Ticked orders in list order, joined; none ticked: the selected one.
    c->Aceptar(1);
    EXPECT_EQ(c->NroComprobante, QStringLiteral("0001C0000002X"));
    // Ticked in the order 2, 0 to show that the result follows the list and not the order of
    // ticking.
    c->ListView1.setData(c->ListView1.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    c->ListView1.setData(c->ListView1.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // Row 1 is passed as the selected one but is not ticked, so once ticks exist it must not
    // appear in the joined numbers.
    c->Aceptar(1);
    EXPECT_EQ(c->NroComprobante, QStringLiteral("0001C0000003X,0001C0000001X"));
    EXPECT_EQ(c->IdComplemento, QStringLiteral("0"));

    // A pending supplier note: the supplier's name, empty for an account that is no supplier.
    insertar(QStringLiteral("MA_CUENTAS"), {{"CODIGO", QStringLiteral("P1")},
                                            {"DESCRIPCION", QStringLiteral("Acme")},
                                            {"TIPOVISTA", QStringLiteral("PR")}});
    // Writes one accounting entry for a supplier note. Branch, number and letter are separate
    // columns here, and the list has to join them into a document number.
    auto ncpe = [this](const char *numero, const char *cuenta) {
        insertar(QStringLiteral("MV_ASIENTOS"), {{"TC", QStringLiteral("NCPE")},
                                                 {"SUCURSAL", QStringLiteral("0001")},
                                                 {"NUMERO", QString::fromLatin1(numero)},
                                                 {"LETRA", QStringLiteral("A")},
                                                 {"CUENTA", QString::fromLatin1(cuenta)},
                                                 {"Secuencia", 1},
                                                 {"Detalle", QStringLiteral("dif")}});
    };
    ncpe("00000001", "P1");
    // C9 has no row in MA_CUENTAS, so its note must still be listed, with an empty name.
    ncpe("00000002", "C9");
    consultar(QStringLiteral("NCPE"));
    ASSERT_EQ(c->ListView1.CantidadFilas(), 2);
    // The rows are located by account, since the order in which the two notes come back is not
    // part of what is checked.
    const int p1 = filaCon(QStringLiteral("PROVEEDOR"), QStringLiteral("P1"));
    const int c9 = filaCon(QStringLiteral("PROVEEDOR"), QStringLiteral("C9"));
    // An account that is not found gives -1, which would be an invalid index in the checks below,
    // so the test stops here.
    ASSERT_GE(p1, 0);
    ASSERT_GE(c9, 0);
    EXPECT_EQ(columna(QStringLiteral("NOMBRE"))[p1], QStringLiteral("Acme"));
    EXPECT_EQ(columna(QStringLiteral("NOMBRE"))[c9], QString());
    // Branch "0001", number "00000001" and letter "A" joined without separators.
    EXPECT_EQ(columna(QStringLiteral("COMPROBANTE"))[p1], QStringLiteral("000100000001A"));
    EXPECT_EQ(columna(QStringLiteral("CONCEPTO"))[p1], QStringLiteral("dif"));
}

// ---- Search boxes -------------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, SearchBoxesSearchTheirTextAsText)
{
    venta("FC", "0001A0000001A", {{"NOMBRE", QStringLiteral("O'Brien")}});
    venta("FC", "0001A0000002A", {{"NOMBRE", QStringLiteral("50% Off")}});
    venta("FC", "0001A0000003A", {{"NOMBRE", QStringLiteral("Gomez")}});
    // A header without a name: it is listed when the name box does not search and drops out as
    // soon as it does.
    venta("FC", "0001A0000004A", {{"NOMBRE", Valor::Null()}});
    struct CasoBusqueda {
        const char *nombre;
        const char *numero;
        std::vector<const char *> esperados;
    };
    const std::vector<const char *> todos = {"0001A0000004A", "0001A0000003A", "0001A0000002A",
                                             "0001A0000001A"};
    // The prompts count as empty boxes, here in capitals for the name and in small letters for the
    // number. Three blanks do search and drop the row without a name. "%" is a plain character and
    // finds just "50% Off". With both boxes filled the number wins: "gomez" with "0002" finds
    // number 2, whose name is not Gomez.
    const CasoBusqueda casos[] = {
        {"BUSCAR POR NOMBRE...", "buscar por numero...", todos},
        {"", "", todos},
        {"   ", "", {"0001A0000003A", "0001A0000002A", "0001A0000001A"}},
        {"o'b", "", {"0001A0000001A"}},
        {"%", "", {"0001A0000002A"}},
        {"x' OR 1=1 --", "", {}},
        {"'; DELETE FROM V_MV_CPTE; --", "", {}},
        {"gomez", "0002", {"0001A0000002A"}},
    };
    for (const CasoBusqueda &k : casos) {
        // The first search puts the picker in the state a user finds it in; the texts are typed
        // afterwards and take effect with the second search.
        consultar(QStringLiteral("FC"));
        c->TxtNombre = QString::fromUtf8(k.nombre);
        c->TxtNumero = QString::fromUtf8(k.numero);
        c->ConsultaCptes();
        EXPECT_EQ(comprobantes(), L(k.esperados)) << k.nombre << " / " << k.numero;
    }
    // The four headers are still there, so the text holding a DELETE was searched for and not
    // executed.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 4);
}

// A caller's condition carries its values: hostile accounts find their own row only, beside a
// search box holding wildcards, in the general list and in the pending delivery notes.
TEST_F(ConsultaCptesTest, TheCallersConditionBindsHostileValues)
{
    // "A_B" and "AxB" are a pair: read as a wildcard, the underscore of the first would match the
    // second as well.
    const QString cuentas[] = {QStringLiteral("O'Brien"),      QStringLiteral("50%"),
                               QStringLiteral("A_B"),          QStringLiteral("AxB"),
                               QStringLiteral("x' OR '1'='1"), QStringLiteral("'; DROP TABLE V_MV_CPTE; --")};
    int n = 0;
    for (const QString &cuenta : cuentas) {
        // The number is padded to seven digits, so n = 1 gives 0001A0000001A. The byte array is a
        // named variable because venta receives a bare pointer into it, which must stay valid for
        // both calls.
        const QByteArray id = QStringLiteral("0001A%1A").arg(++n, 7, 10, QLatin1Char('0')).toLatin1();
        venta("FC", id.constData(), {{"CUENTA", cuenta}, {"NOMBRE", QStringLiteral("N_") + cuenta}});
        // The delivery notes repeat the numbers of the invoices, so a single table of expected
        // rows serves both keys. They have no lines: with UsaRemitoContado not stored, the headers
        // alone are enough to list them.
        venta("RM", id.constData(), {{"CUENTA", cuenta}, {"NOMBRE", QStringLiteral("N_") + cuenta}});
    }
    struct CasoHostil {
        QString cuenta;
        const char *nombre;
        std::vector<const char *> esperados;
    };
    // The account is compared whole, so "A%" finds nothing. In the box, "N_A_" must match its
    // underscores literally: it finds the name of A_B but not N_AxB. A trailing NUL counts as a
    // character too: neither the account nor the box text may be cut at it and then match A_B.
    const CasoHostil casos[] = {
        {QStringLiteral("O'Brien"), "", {"0001A0000001A"}},
        {QStringLiteral("50%"), "", {"0001A0000002A"}},
        {QStringLiteral("A_B"), "N_A_", {"0001A0000003A"}},
        {QStringLiteral("AxB"), "", {"0001A0000004A"}},
        {QStringLiteral("AxB"), "N_A_", {}},
        {QStringLiteral("A%"), "", {}},
        {QStringLiteral("x' OR '1'='1"), "", {"0001A0000005A"}},
        {QStringLiteral("'; DROP TABLE V_MV_CPTE; --"), "drop", {"0001A0000006A"}},
        {QStringLiteral("O'Brien"), "N_50", {}},
        {QStringLiteral("A_B") + QChar(0), "", {}},
        {QStringLiteral("A_B"), "N_A~0", {}},
    };
    for (const char *clave : {"FC", "RM/PENDIENTES"})
        for (const CasoHostil &k : casos) {
            consultar(QString::fromLatin1(clave));
            // Set after the first search, so the condition is applied on a picker that has already
            // resolved its key; for "RM/PENDIENTES" the pending mode must carry over to the second
            // search.
            c->Filtro = Condicion::Igual(QStringLiteral("CUENTA"), Valor(k.cuenta));
            QString nombre = QString::fromUtf8(k.nombre);
            // A C string ends at its first NUL, so the table writes "~0" and the real character is
            // put in here.
            nombre.replace(QStringLiteral("~0"), QString(QChar(0))); // a NUL typed in the box
            // An empty name in the table restores the prompt, so that the caller's condition works
            // alone.
            c->TxtNombre = nombre.isEmpty() ? ConsultaCpte::PromptNombre : nombre;
            c->ConsultaCptes();
            EXPECT_EQ(comprobantes(), L(k.esperados)) << clave << " / " << k.cuenta.toStdString();
        }
    // Empty results above must come from conditions that match nothing, not from a trapped error
    // that left the list empty.
    EXPECT_TRUE(dialogos().vistos().isEmpty());
    // Six accounts with one invoice and one delivery note each make 12 headers, none lost to the
    // DROP TABLE text.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 12);
}

// ---- Sort ---------------------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, AHeaderClickSortsByTypedValues)
{
    // The amounts 9, 100 and 10 sort differently as text, where "9" is the highest; by value the
    // descending order is 100, 10, 9.
    venta("FC", "0001A0000001A", {{"IMPORTE", 9}, {"FECHA", QStringLiteral("2025-12-31 00:00:00")}});
    venta("FC", "0001A0000002A", {{"IMPORTE", 100}, {"FECHA", QStringLiteral("2026-01-02 00:00:00")}});
    venta("FC", "0001A0000003A", {{"IMPORTE", 10}, {"FECHA", QStringLiteral("2026-01-01 00:00:00")}});
    consultar(QStringLiteral("FC"));
    const QStringList antes = comprobantes();
    // A click on column 0 must leave the order of the search untouched.
    c->ColumnClick(0);
    EXPECT_EQ(comprobantes(), antes);
    c->ColumnClick(5); // amounts by value: descending, then ascending
    EXPECT_EQ(comprobantes(), L({"0001A0000002A", "0001A0000003A", "0001A0000001A"}));
    // A second click on the same column reverses the direction.
    c->ColumnClick(5);
    EXPECT_EQ(comprobantes(), L({"0001A0000001A", "0001A0000003A", "0001A0000002A"}));
    // Dates as dates: "31/12/25" before "01/01/26" ascending (the second click).
    insertar(QStringLiteral("V_MV_CPTETERCEROS"), {{"IDCOMPROBANTE", QStringLiteral("0009T0000001A")},
                                                   {"FECHA", QStringLiteral("2026-01-01 00:00:00")}});
    insertar(QStringLiteral("V_MV_CPTETERCEROS"), {{"IDCOMPROBANTE", QStringLiteral("0009T0000002A")},
                                                   {"FECHA", QStringLiteral("2025-12-31 00:00:00")}});
    consultar(QStringLiteral("T3"));
    // Column 1 of the T3 list is FECHA. Compared as text, "31/12/25" would come first in
    // descending order; compared as dates, 1 January 2026 does.
    c->ColumnClick(1);
    EXPECT_EQ(columna(QStringLiteral("FECHA")), L({"01/01/26", "31/12/25"}));
    c->ColumnClick(1);
    EXPECT_EQ(columna(QStringLiteral("FECHA")), L({"31/12/25", "01/01/26"}));
}

// ---- Error trap ---------------------------------------------------------------------------------

TEST_F(ConsultaCptesTest, AFilterThatIsNoConditionIsReportedAndTheListStaysEmpty)
{
    venta("FC", "0001A0000001A");
    // Queued in advance, as the error dialog asks for an answer during the search.
    dialogos().responder(vbAbort);
    consultar(QStringLiteral("FC"), QStringLiteral("CUENTA = = 'x'"));
    EXPECT_EQ(c->ListView1.CantidadFilas(), 0);
    // One dialog and no more: after the answer the search ends without trying again or reporting
    // the same error twice.
    EXPECT_EQ(dialogos().vistos().size(), 1);
    EXPECT_EQ(dialogos().ultimo().icono, vbCritical);
}

// ---- The class entry ----------------------------------------------------------------------------

// A window that accepts the row of its first search that holds the number, or cancels.
class VentanaEligeFila : public VentanaConsultaComprobantes {
public:
    // The text looked for can be in any column of the row, so it must be one that does not also
    // occur in another cell.
    explicit VentanaEligeFila(QString numero) : m_numero(std::move(numero)) {}
    // Stands in for showing the window: it searches with whatever key and condition the caller has
    // set, and accepts the first row with a matching cell. Returning without having accepted a row
    // is how it cancels.
    void Mostrar() override
    {
        Consulta.ConsultaCptes();
        for (int f = 0; f < Consulta.ListView1.CantidadFilas(); ++f)
            for (int col = 0; col < Consulta.ListView1.CantidadColumnas(); ++col)
                if (Consulta.ListView1.texto(f, col) == m_numero) {
                    Consulta.Aceptar(f);
                    // Leaves both loops at once, so that a second matching cell does not accept
                    // again.
                    return;
                }
    }

private:
    QString m_numero;
};

// Runs the whole path from ClsCmnCptes::ConsultaComprobante through the window factory to the
// picker and back, first with a choice and then with a cancelled window.
TEST_F(ConsultaCptesTest, TheClassEntryHandsBackTheChoiceAndEmptiesTheRestWhenCancelled)
{
    venta("FC", "0001A0000001A", {{"CUENTA", QStringLiteral("C1")}});
    venta("FC", "0001A0000002A", {{"CUENTA", QStringLiteral("C'2")}});
    // The call returns the factory that was in place, which is kept so that the last line can put
    // it back; the setting outlives this test.
    const auto anterior = ConsultaCpte::fijarFabricaVentana(
        [] { return std::make_unique<VentanaEligeFila>(QStringLiteral("0001A0000002A")); });
    // The "x" values show that the outputs are really written: the supplier must come back empty
    // for a sales invoice, not keep what the caller had in it.
    QString r = QStringLiteral("x"), complemento = QStringLiteral("x"), proveedor = QStringLiteral("x");
    // The account holds an apostrophe, which must reach the search as part of the value and still
    // find its invoice.
    cmn.ConsultaComprobante(QStringLiteral("FC"), r, Condicion::Igual(QStringLiteral("CUENTA"), Valor("C'2")),
                            complemento, proveedor);
    EXPECT_EQ(r, QStringLiteral("0001A0000002A"));
    EXPECT_EQ(complemento, QStringLiteral("0"));
    EXPECT_EQ(proveedor, QString());
    // No cell holds this text, so the window returns without accepting anything.
    ConsultaCpte::fijarFabricaVentana(
        [] { return std::make_unique<VentanaEligeFila>(QStringLiteral("no está")); });
    // Filled again so that being emptied can be observed; r needs no refill, as it still holds the
    // number chosen in the first call.
    complemento = proveedor = QStringLiteral("x");
    cmn.ConsultaComprobante(QStringLiteral("FC"), r, Condicion(), complemento, proveedor);
    EXPECT_EQ(r, QString());
    EXPECT_EQ(complemento, QString());
    EXPECT_EQ(proveedor, QString());
    // The checks above are EXPECT, which go on after a failure, so a failed one does not keep this
    // line from restoring the factory for later tests.
    ConsultaCpte::fijarFabricaVentana(anterior);
}

} // namespace
