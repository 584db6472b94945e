// The accounting entry of a sales document built line by line, on the engine of this run: sides by
// type, VAT lines by condition, sales accounts, advance, perceptions, the configuration stops, the
// already-entered check and the amounts that have no account; the accounting stage of the save around
// it: concept, balance checks, receipt entry, cost centres and the reconciliation lock.
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/centros_costo_venta.h"
#include "sales/escritura/etapa_asiento.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "support/insercion_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Ventas;

// Takes off one outer pair of quotes and leaves the inside alone, so a doubled apostrophe
// survives: 'O''Neil' comes back as O''Neil, which is what the apostrophe test expects. Text
// without both quotes, such as an amount, passes unchanged.
QString sinComillas(QString v)
{
    if (v.startsWith(u'\'') && v.endsWith(u'\''))
        v = v.mid(1, v.size() - 2);
    return v;
}

// Fixture for one sales document and the builder that turns it into an entry. Tests alter doc, t,
// s or the seeded tables after SetUp and call armar() again, so the builder has to see the same
// document and state objects that the tests hold.
class ArmadoAsiento : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base class goes first because the inserts below need db.
        prueba::ConEsquema::SetUp();
        // Codes are stored right-aligned in four characters, and the lookups depend on that.
        // Motive '   1' has one row for each of the conditions 1, 2 and 0, which differ in the VAT
        // and perception accounts they name. Motive '   9' is the one the configuration names for
        // advances, and its Otros column gives the account ANT.
        for (const char *sql : {
                 "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('FC', 'Factura', 'Vadoza')",
                 "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('NC', 'Credito', 'Vadoza')",
                 "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('XX', 'Otro', 'Vadoza')",
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NC', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('XX', 'VTA')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_FC', 'FC')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_NC', 'NC')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                 "'MotivoVadozaAnticipo', '9')",
                 "INSERT INTO TA_CUENTASIVA (DFI_IVAREC) VALUES ('IVAREC')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
                 "DFI_IVARI, "
                 "DFI_IVARNI, V_DFI_PERCIVA, V_DFI_PERCIB, V_DFI_DESCUENTO, V_DFI_IMPINT) VALUES ('   1', '  "
                 " 1', "
                 "'SRV', 'REP', 'OTR', 'IVA', 'IVARNI', 'PIVA', 'PIB', 'DTO', 'IMPI')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
                 "DFI_IVARI, "
                 "DFI_IVARNI, V_DFI_DESCUENTO) VALUES ('   1', '   2', 'SRV', 'REP', 'OTR', 'IVA', 'IVARNI', "
                 "'DTO')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
                 "V_DFI_DESCUENTO) "
                 "VALUES ('   1', '   0', 'SRV', 'REP', 'OTR', 'DTO')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Otros) VALUES ('   9', '   1', 'ANT')",
                 "INSERT INTO V_TA_Input_Compras (IdMotivoCpra, CondIva, CFI_IVARI) VALUES ('   1', '   1', "
                 "'CIVA')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        // Each VAT and perception account that the configuration names must exist in MA_CUENTAS,
        // or the build stops before its first line. REP, DTO, ANT and the customer's account are
        // not added here, and entries that use them are still built.
        for (const char *c : {"IVA", "IVARNI", "IVAREC", "PIVA", "PIB", "CIVA"})
            ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('%1', 'x')")
                              .arg(QLatin1String(c)));
        cmn = std::make_unique<ClsCmnCptes>();
        resultado = ResultadoChequeos();
        d = std::make_unique<DocumentoAsiento>(f, doc, *cmn, resultado);
        doc.encabezado.tipoBase = QStringLiteral("FC");
        doc.cliente.cuenta = QStringLiteral("CLI");
        doc.encabezado.fecha = QDate(2024, 3, 5);
        doc.cliente.condicionIva = QStringLiteral("1");
        doc.numero.sucursal = QStringLiteral("0001");
        doc.numero.numero = QStringLiteral("00000123");
        doc.numero.letra = QStringLiteral("A");
        doc.encabezado.observaciones = QStringLiteral("Venta");
        // Padded like the IdMotivo column; the lookup of the accounts uses this motive together
        // with the customer's VAT condition.
        s.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        // 100 of articles with 21 of VAT.
        t.total = Moneda(121);
        // The parts add up to the total, 100 + 21 = 121. A test that changes one of them must
        // change t.total too, or the expected entry no longer balances.
        t.articulos = Moneda(100);
        t.netoGravado = Moneda(100);
        t.iva.importe = Moneda(21);
        v = std::make_unique<VentaAsiento>(s, *d);
        doc.encabezado.tipoBase = QStringLiteral("FC");
        doc.encabezado.textoTipo = QStringLiteral("Factura");
        // The condition has to be in the four-character form of the CondIva column to find its
        // row.
        doc.cliente.condicionIva = QStringLiteral("   1");
        // Branch, number and letter run together: 0001, 00000123 and A.
        v->SucNroLetra = QStringLiteral("000100000123A");
        // The stored entry that pushes the numbering on in the cost-centre tests carries this same
        // period, 2024.
        resultado.gPeriodoEjercicio = 2024;
        v->db = db;
    }
    // The entry's lines as "account side amount", joined by " | "; the stop's message when it stops.
    std::string armar()
    {
        // The script starts as one empty statement, the slot the next statement goes into. A stop
        // before any line leaves just that slot, and a finished entry ends with a new empty one,
        // which is why some tests expect a trailing empty text.
        lista = {ADODB::Sentencia{}};
        // Several tests build more than once on the same state; totals left from the build before
        // would add up with the new ones.
        s.AsientoEnCurso.TotalDebe = s.AsientoEnCurso.TotalHaber = Moneda();
        // Drops what an earlier build read, so that a table changed between two calls is read
        // again.
        v->leida.reset();
        // An empty optional means the entry was built; a value carries the message and title for
        // the operator. It is kept in a member so that a test can also look at the title.
        parada = ArmaAsientoVenta(*v, lista);
        if (parada)
            return "stop: " + parada->mensaje.toStdString();
        QStringList r;
        for (const QString &st : prueba::textos(lista)) {
            // The script can also hold cost-of-goods and currency statements and the empty slot;
            // only the entry's own lines are compared.
            if (!st.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS")))
                continue;
            // The values come back as they are written in the SQL text, so the account and side
            // lose their quotes while the amount has none.
            const auto i = prueba::leerInsercion(st);
            r << sinComillas(i["Cuenta"]) + u' ' + sinComillas(i["[Debe-Haber]"]) + u' ' + i["Importe"];
        }
        return r.join(QStringLiteral(" | ")).toStdString();
    }

    EstadoVentas f;
    DocumentoVenta doc;
    // An alias into doc: writing to t changes the document's own totals.
    TotalesVenta &t = doc.totales;
    std::unique_ptr<ClsCmnCptes> cmn;
    ResultadoChequeos resultado; // what the entry takes of the checks
    // Members are destroyed in reverse order, so v goes before the s and *d it was built on, and d
    // before doc, cmn and resultado.
    std::unique_ptr<DocumentoAsiento> d;
    EstadoAsiento s;
    std::unique_ptr<VentaAsiento> v;
    ADODB::Guion lista;
    std::optional<ParadaAsiento> parada;
};

TEST_F(ArmadoAsiento, InvoiceDebitsTheCustomerAndCreditsVatAndSales)
{
    // 121 on the debit side against 21 + 100. The document has no article lines here, so all of
    // t.articulos goes to REP, the Repuestos account of the motive.
    EXPECT_EQ(armar(), "CLI D 121 | IVA H 21 | REP H 100");
    EXPECT_EQ(s.AsientoEnCurso.TotalDebe, Moneda(121));
    EXPECT_EQ(s.AsientoEnCurso.TotalHaber, Moneda(121));
    // MV_ASIENTOS is empty, so the numbering starts at 1.
    EXPECT_EQ(s.AsientoEnCurso.NumeroAsiento, 1);
    EXPECT_EQ(s.AsientoEnCurso.Tipo_Reg.trimmed(), QStringLiteral("VTA"));
    // Every line traced, the zero discount too.
    EXPECT_TRUE(s.TrazaAsiento.startsWith(
        QStringLiteral("\rCliente CLI  D 121\rIVA IVA  H 21\r Cuenta de Vadoza  (REP)  H 100")))
        << s.TrazaAsiento.toStdString();
    // The discount is 0: it shows in the trace but gives no line in the entry checked above.
    EXPECT_TRUE(s.TrazaAsiento.contains(QStringLiteral("\rDescuentos Otorgados  DTO  D 0")));
}

TEST_F(ArmadoAsiento, SidesByType)
{
    // A credit note: the customer on "H", VAT, sales, taxes and perceptions on "D", discounts on "H".
    doc.encabezado.tipoBase = QStringLiteral("NC");
    // 100 + 21 - 10 + 5 = 116. With the sides turned round, the debits are 21 + 100 + 5 = 126 and
    // the credits 116 + 10 = 126, so a discount stays on the customer's side.
    t.descuentos[0].importe = Moneda(10);
    t.total = Moneda(116);
    t.percepcionIB = Moneda(5);
    t.impuestoInterno = Moneda(0);
    EXPECT_EQ(armar(), "CLI H 116 | IVA D 21 | REP D 100 | DTO H 10 | PIB D 5");

    // On behalf and to the order of another firm: credit side, purchase accounts.
    t.descuentos[0].importe = Moneda(0);
    // Both amounts go back to zero and the total to 121, since t keeps the values of the credit
    // note above.
    t.percepcionIB = Moneda(0);
    t.total = Moneda(121);
    doc.encabezado.tipoBase = QStringLiteral("FC");
    doc.encabezado.textoTipo = QStringLiteral("FACTURA POR CUENTA Y ORDEN                    X");
    // VAT moves to CIVA, the account in V_TA_Input_Compras, while the articles stay on REP.
    v->mEsCuentaYOrden = true;
    EXPECT_EQ(armar(), "CLI H 121 | CIVA D 21 | REP D 100");

    // A type outside the lists: the side its type row gives.
    v->mEsCuentaYOrden = false;
    doc.encabezado.textoTipo = QStringLiteral("Otro");
    doc.encabezado.tipoBase = QStringLiteral("XX");
    // 'XX' is neither an invoice nor a credit note, so this flag decides: false puts the customer
    // on "H" and the other lines on "D".
    v->EsDebitoTipo = false;
    EXPECT_EQ(armar(), "CLI H 121 | IVA D 21 | REP D 100");
}

TEST_F(ArmadoAsiento, VatLinesByCondition)
{
    // Under condition 2 the three VAT amounts merge into one line, 21 + 5 + 2 = 28 on IVARNI. The
    // surcharge of 3 keeps its own line on IVAREC, the account from TA_CUENTASIVA. 100 + 28 + 3
    // gives the total of 131.
    t.iva2.importe = Moneda(5);
    t.iva3.importe = Moneda(2);
    t.ivaRecargo.importe = Moneda(3);
    t.total = Moneda(131);
    doc.cliente.condicionIva = QStringLiteral("   2");
    EXPECT_EQ(armar(), "CLI D 131 | IVARNI H 28 | IVAREC H 3 | REP H 100");
    // The row for condition 0 names no VAT account. The VAT amounts are still in t, yet they give
    // neither a line nor a stop, so the total must be the 100 of articles alone for the entry to
    // balance.
    doc.cliente.condicionIva = QStringLiteral("   0");
    t.total = Moneda(100);
    EXPECT_EQ(armar(), "CLI D 100 | REP H 100");
}

TEST_F(ArmadoAsiento, ConfigurationStopsBeforeAnyLine)
{
    // The document has no perception at all; an account that is configured but does not exist
    // stops the build anyway.
    ejecutar(*db, QStringLiteral("DELETE FROM MA_CUENTAS WHERE CODIGO = 'PIB'"));
    EXPECT_EQ(armar(), "stop: No existe la cuenta PIB Informada en la Configuracion de IVA");
    // Still only the empty slot: the stop came before anything was added to the script.
    EXPECT_EQ(prueba::textos(lista), QStringList{QString()});
    EXPECT_EQ(parada->titulo, QStringLiteral("Atención!!!"));

    // Each fault is undone before the next one is set, so that every stop expected here has a
    // single cause.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('PIB', 'x')"));
    // A blank value counts as no equivalence, although the row exists.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ' ' WHERE CLAVE = 'EQU_FC'"));
    EXPECT_EQ(armar(),
              "stop: No se ha informado la equivalencia del Tipo de comprobante al sistema contable");
    EXPECT_EQ(prueba::textos(lista), QStringList{QString()});

    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'FC' WHERE CLAVE = 'EQU_FC'"));
    // No row of V_TA_Input_Vadoza has this motive. The general discount account configured next
    // does not make up for the missing row.
    s.AsientoEnCurso.IdMotivo = QStringLiteral("7");
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                 "'CuentaDesCuentosOtorgados', 'DTO')"));
    EXPECT_EQ(armar(),
              "stop: No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del "
              "Cliente");
    EXPECT_EQ(parada->titulo, QStringLiteral("Aviso al Operador!!!"));
    EXPECT_EQ(prueba::textos(lista), QStringList{QString()});
}

TEST_F(ArmadoAsiento, AccountsOfTheLines)
{
    // Two article lines on one own account: one entry with both amounts.
    for (int fila : {1, 2}) {
        LineaArticuloVenta l;
        l.fila = fila;
        l.codigo = QStringLiteral("A");
        // The account on the line takes the place of REP, the motive's account that receives the
        // articles when no line names one.
        l.cuentaContable = QStringLiteral("VTA1");
        // Two lines of 50 x 1 add up to the 100 in t.articulos, so the entry still balances.
        l.precioSinIva = Moneda(50);
        l.cantidad = Moneda(1);
        doc.articulos.append(l);
    }
    EXPECT_EQ(armar(), "CLI D 121 | IVA H 21 | VTA1 H 100");
}

// The perception the document carries (the header's amount: its typed "RB" and "RI" lines and the
// computed perception together) is credited once on the perception account, whatever account or
// none the typed line names; an ordinary concept on that account stays a concept of its own.
TEST_F(ArmadoAsiento, PerceptionsCreditedOnceAsTheHeaderCarriesThem)
{
    // The typed concept is 3 in every case. In the "RB" cases the header's 5 already includes it,
    // so crediting the typed line as well would give 8 against a customer debit of 126, which only
    // leaves room for 21 + 100 + 5. The class is matched without regard to case or trailing blanks
    // ("rb "). In the last case the class is empty, so the 3 counts in t.otros and gives its own
    // line next to the perception of 2 on the same account.
    struct Caso {
        const char *nombre, *clase, *cuenta;
        Moneda otros, percIB, percIva, total;
        const char *asiento;
    } casos[] = {
        {"RB typed on its account beside the computed one", "RB", "PIB", Moneda(), Moneda(5), Moneda(),
         Moneda(126), "CLI D 126 | IVA H 21 | REP H 100 | PIB H 5"},
        {"RB typed without an account", "RB", "", Moneda(), Moneda(5), Moneda(), Moneda(126),
         "CLI D 126 | IVA H 21 | REP H 100 | PIB H 5"},
        {"RB typed on another account", "rb ", "OTRA", Moneda(), Moneda(5), Moneda(), Moneda(126),
         "CLI D 126 | IVA H 21 | REP H 100 | PIB H 5"},
        {"RI typed on its account", "RI", "PIVA", Moneda(), Moneda(), Moneda(3), Moneda(124),
         "CLI D 124 | IVA H 21 | REP H 100 | PIVA H 3"},
        {"a concept on the perception account", "", "PIB", Moneda(3), Moneda(2), Moneda(), Moneda(126),
         "CLI D 126 | IVA H 21 | REP H 100 | PIB H 3 | PIB H 2"},
    };
    doc.otrosConceptos = {ConceptoVenta{1, QStringLiteral("Percepción"), Moneda(3), Moneda(), {}, {}, {}}};
    for (const Caso &k : casos) {
        doc.otrosConceptos[0].clase = QString::fromLatin1(k.clase);
        doc.otrosConceptos[0].cuenta = QString::fromLatin1(k.cuenta);
        // Zero for "RB" and "RI": a typed perception travels in the perception amounts and not
        // among the other concepts.
        t.otros = k.otros;
        t.percepcionIB = k.percIB;
        t.percepcionIva = k.percIva;
        t.total = k.total;
        EXPECT_EQ(armar(), k.asiento) << k.nombre;
        // The balance shows that no amount was credited twice or lost, even where two lines share
        // an account.
        EXPECT_EQ(s.AsientoEnCurso.TotalDebe, s.AsientoEnCurso.TotalHaber) << k.nombre;
    }
}

TEST_F(ArmadoAsiento, AdvanceBetweenCustomerAndVatCarryingItsMotive)
{
    // The advance covers 100 of the 121, so the customer owes 21; 21 + 100 on the debit side meet
    // 21 + 100 on the credit side.
    t.anticipo = Moneda(100);
    t.total = Moneda(21);
    EXPECT_EQ(armar(), "CLI D 21 | ANT D 100 | IVA H 21 | REP H 100");
    // Position 1 of the script is the advance, right after the customer's line. Its motive is the
    // configured '9' padded to four characters.
    const auto anticipo = prueba::leerInsercion(TextoSentencia(lista.value(1)));
    EXPECT_EQ(anticipo["IdMotivo"], QStringLiteral("'   9'"));
    // The advance's motive holds for its own line only: the VAT line that follows and the running
    // state are back on motive 1.
    EXPECT_EQ(prueba::leerInsercion(TextoSentencia(lista.value(2)))["IdMotivo"], QStringLiteral("'   1'"));
    EXPECT_EQ(s.AsientoEnCurso.IdMotivo, QStringLiteral("   1"));
}

TEST_F(ArmadoAsiento, AlreadyEnteredStops)
{
    // The stored row has the type, branch, number and letter of the document under test. The
    // message shows its month with two digits and its entry number with six: 3 and 125 become 03 -
    // 000125.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOS (Mes_Operativo, [NUMERO ASIENTO], Secuencia, Cuenta, TC, "
                      "Sucursal, Numero, Letra, Importe, [Debe-Haber]) VALUES "
                      "('3', 125, 1, 'CLI', 'FC', '0001', '00000123', 'A', 121, 'D')"));
    EXPECT_EQ(armar(), "stop: El comprobante ya ha Sido Cargado. Asiento 03 - 000125");
    // With this flag the stop is the same but its message starts with a request to contact the
    // administrator.
    v->mEnControladorFiscal = true;
    EXPECT_EQ(armar(), "stop: POR FAVOR, PONGASE EN CONTACTO CON EL ADMINISTRADOR DEL SISTEMA\r\n\r\n"
                       "El comprobante ya ha Sido Cargado. Asiento 03 - 000125");
    // Modifying invoices, or rebuilding the stored entry: no check.
    v->mModificacionFacturas = true;
    EXPECT_EQ(armar(), "CLI D 121 | IVA H 21 | REP H 100");
    // Switched off again to show that RehaciendoAsiento skips the check on its own; the stored row
    // is still there.
    v->mModificacionFacturas = false;
    v->RehaciendoAsiento = true;
    EXPECT_EQ(armar(), "CLI D 121 | IVA H 21 | REP H 100");
}

TEST_F(ArmadoAsiento, AnAmountWithoutAccountStops)
{
    struct Caso {
        const char *nombre;
        // The change that leaves one amount without an account, applied just after SetUp.
        std::function<void()> prepara;
        std::string esperado;
    };
    // A blank code counts as no account, just like NULL. A blank motive column gives the same
    // message as a motive without a row, while the customer, discounts and VAT each have their
    // own.
    const std::vector<Caso> casos = {
        {"customer", [this] { doc.cliente.cuenta = QStringLiteral("  "); },
         "stop: No se ha informado la cuenta para imputar Cliente, corrija esto desde configuración y vuelva "
         "a "
         "intentarlo"},
        {"tab discount",
         [this] {
             // The discount is in the second position here, where the credit note test uses the
             // first. 121 - 5 = 116 keeps the document balanced, so the missing account is the
             // only reason to stop.
             ejecutar(*db, QStringLiteral("UPDATE V_TA_Input_Vadoza SET V_DFI_DESCUENTO = NULL"));
             t.descuentos[1].importe = Moneda(5);
             t.total = Moneda(116);
         },
         "stop: No se ha informado la cuenta para imputar los Descuentos, corrija esto desde configuración y "
         "vuelva a intentarlo"},
        {"motive column",
         [this] { ejecutar(*db, QStringLiteral("UPDATE V_TA_Input_Vadoza SET Repuestos = ' '")); },
         "stop: No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del Cliente"},
        {"VAT", [this] { ejecutar(*db, QStringLiteral("UPDATE V_TA_Input_Vadoza SET DFI_IVARI = NULL")); },
         "stop: No se ha informado la cuenta para imputar IVA, corrija esto desde configuración y vuelva a "
         "intentarlo"},
    };
    bool primero = true;
    for (const Caso &c : casos) {
        if (!primero) { // a fresh database and document for each case
            // SetUp makes new d and v objects. The lambdas capture this and not those objects, so
            // they still act on the current ones.
            TearDown();
            SetUp();
        }
        primero = false;
        c.prepara();
        EXPECT_EQ(armar(), c.esperado) << c.nombre;
    }
}

TEST_F(ArmadoAsiento, CodesWithApostrophesAreValues)
{
    // Pasted into the SQL, this apostrophe would break the query. As a bound value it simply finds
    // no row, so the ordinary configuration stop is expected and not a database error.
    s.AsientoEnCurso.IdMotivo = QStringLiteral("1'");
    doc.cliente.condicionIva = QStringLiteral("1'");
    EXPECT_EQ(armar(),
              "stop: No se han informado cuentas para este Motivo de Venta y/o la condicion de IVA del "
              "Cliente");
    s.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
    doc.cliente.condicionIva = QStringLiteral("   1");
    // The account is one value with one apostrophe. It shows doubled in the result because the
    // statement is read as SQL text and sinComillas removes only the outer quotes.
    doc.cliente.cuenta = QStringLiteral("O'Neil");
    EXPECT_EQ(armar(), "O''Neil D 121 | IVA H 21 | REP H 100");
}

TEST_F(ArmadoAsiento, CostOfGoodsAndCurrencyConversionThroughTheirServices)
{
    QStringList llamadas;
    v->mEsCuentaYOrden = false;
    v->servicios.GeneraAsientoStock = [&](bool debito, const QList<LineaStock> &, const QString &motivo,
                                          const QString &tc, const QString &suc, const QString &nro,
                                          const QString &letra, const QString &fecha) {
        llamadas << QStringLiteral("cmv %1 %2 %3 %4 %5 %6 %7")
                        .arg(int(debito))
                        .arg(motivo, tc, suc, nro, letra, fecha);
        return ADODB::Guion{ADODB::Sentencia{QStringLiteral("CMV"), {}}};
    };
    v->servicios.ConvierteAsientoMoneda = [&](const QString &tc, const QString &, const QString &,
                                              const QString &, int mes, std::int64_t numero, const QString &,
                                              const QString &, const QString &moneda, Moneda) {
        llamadas << QStringLiteral("moneda %1 %2 %3 %4").arg(tc).arg(mes).arg(numero).arg(moneda);
        return ADODB::Sentencia{QStringLiteral("CONV"), {}};
    };
    doc.condiciones.indiceMoneda = 0;
    armar();
    // Positions 0 to 2 are the customer, VAT and sales lines; the cost of goods follows them, and
    // then the empty slot.
    EXPECT_EQ(prueba::textos(lista).mid(3), (QStringList{QStringLiteral("CMV"), QString()}));
    doc.condiciones.indiceMoneda = 1;
    // Conversion needs both conditions: a currency index other than 0 and a visible currency. Here
    // only the first one holds, so no CONV statement may appear.
    doc.encabezado.monedaVisible = false;
    armar();
    EXPECT_FALSE(prueba::textos(lista).contains(QStringLiteral("CONV")));
    doc.encabezado.monedaVisible = true;
    armar();
    EXPECT_EQ(prueba::textos(lista).mid(3),
              (QStringList{QStringLiteral("CMV"), QStringLiteral("CONV"), QString()}));
    // Only the third build converts, so this is its call: month 3, entry 1 and the currency code
    // padded to four characters.
    EXPECT_EQ(llamadas.last(), QStringLiteral("moneda FC 3 1    1"));
    // An invoice passes false as the debit flag, and the date goes as day/month/year text.
    EXPECT_EQ(llamadas.first(), QStringLiteral("cmv 0    1 FC 0001 00000123 A 05/03/2024"));
}

// ---- The accounting stage of the save -------------------------------------------------------------

class EtapaAsientoPrueba : public ArmadoAsiento {
protected:
    void SetUp() override
    {
        ArmadoAsiento::SetUp();
        e = std::make_unique<EtapaAsiento>(*v);
        // Without this flag the stage builds no sale entry; the receipt test switches it off.
        e->GeneraAsientoVadoza = true;
        resultado.DescMotivo = QStringLiteral("Venta mostrador");
        e->IdComprobante = QStringLiteral("000100000123A");
        // Keeps the lines it is handed, so a test can see which entry the stage submits. Its
        // answer decides whether the dialog routine is called.
        e->servicios.HayCuentasCC = [this](const std::vector<LineaAsientoEscrita> &l) {
            lineasVistas = l;
            return hayCC;
        };
        // Counts as one dialog shown. An empty optional in respuestaCC stands for the operator
        // cancelling; a script stands for the chosen split.
        e->servicios.SCriptCCosto = [this](const std::vector<LineaAsientoEscrita> &, bool numerar,
                                           const ADODB::Guion &cc) {
            ++dialogos;
            EXPECT_TRUE(numerar);
            EXPECT_TRUE(cc.isEmpty());
            return respuestaCC;
        };
    }
    // Runs the stage once: true is the preparing run, which may ask the operator, and false the
    // storing run, which must not ask again. Totals and cached configuration are not reset here,
    // unlike in armar(), because starting clean, or keeping what the preparing run read, is the
    // stage's own work.
    std::optional<ParadaAsiento> etapa(bool preparando)
    {
        lista = {ADODB::Sentencia{}};
        return EtapaAsientoVenta(*e, lista, preparando);
    }
    // The concepts keep their SQL quotes, so the tests compare with 'Venta' including the quotes.
    QStringList detalles() const
    {
        QStringList r;
        for (const QString &st : prueba::textos(lista))
            if (st.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS")))
                r << prueba::leerInsercion(st)["Detalle"];
        return r;
    }

    std::unique_ptr<EtapaAsiento> e;
    bool hayCC = false;
    std::optional<ADODB::Guion> respuestaCC =
        ADODB::Guion{{QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (CCosto) VALUES (?)"), {Valor("AB")}}};
    int dialogos = 0;
    std::vector<LineaAsientoEscrita> lineasVistas;
};

TEST_F(EtapaAsientoPrueba, ConceptOfTheLinesIsAValueOfTheSave)
{
    // False means that the optional is empty, so the stage did not stop.
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(detalles(), QStringList(3, QStringLiteral("'Venta'")));
    // Blanks count as no remark, and the motive's description from resultado takes over as the
    // concept.
    doc.encabezado.observaciones = QStringLiteral("   ");
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(detalles(), QStringList(3, QStringLiteral("'Venta mostrador'")));
    EXPECT_EQ(doc.encabezado.observaciones, QStringLiteral("   ")); // the header keeps what was typed
    // The type is padded to four characters for the numbering.
    EXPECT_EQ(e->TCNumeracion, QStringLiteral("  FC"));
}

// The rounding line closes a difference up to "ToleranciaRedondeo" (0.05 when it is empty or cannot
// be read); a larger one is no rounding: the save stops with the entry's trace and no rounding line.
TEST_F(EtapaAsientoPrueba, SaleEntryRoundsWithinTheToleranceOnly)
{
    // The rounding line needs a configured account that also exists in MA_CUENTAS.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('RED', 'x')"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                 "'CompraCuentaRedondeo', 'RED')"));
    // The row is created once, as each case only updates its value.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                 "'ToleranciaRedondeo', ' ')"));
    // The credits stay at 21 + 100 = 121, so total - 121 is the difference under test. The limit
    // itself is accepted: 0,05 saves and 0,06 stops. It applies in both directions, as 120,94 also
    // stops. "0" is a real tolerance of zero, so even 0,01 stops, while "-1" and "1e20" do not
    // widen the limit. Comma and point both work as the decimal sign.
    struct Caso {
        const char *tolerancia, *total;
        bool guarda;
    } casos[] = {
        {"", "121,05", true},      {"", "121,06", false},   {"abc", "121,05", true},
        {"abc", "120,94", false},  {"-1", "121,06", false}, {"0,10", "121,1", true},
        {"0.10", "121,11", false}, {"0", "121,01", false},  {"1e20", "121,06", false},
    };
    for (const Caso &k : casos) {
        const std::string nombre = std::string(k.tolerancia) + " / " + k.total;
        ejecutar(*db,
                 QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '%1' WHERE CLAVE = 'ToleranciaRedondeo'")
                     .arg(QLatin1String(k.tolerancia)));
        t.total = Moneda::desdeTexto(QString::fromLatin1(k.total));
        const auto p = etapa(true);
        const Moneda diferencia = t.total - Moneda(121);
        if (k.guarda) {
            EXPECT_FALSE(p) << nombre;
            // The totals are equal only because the rounding line was added: for 121,05 it credits
            // 0,05 on RED.
            EXPECT_EQ(s.AsientoEnCurso.TotalDebe, s.AsientoEnCurso.TotalHaber) << nombre;
            EXPECT_TRUE(s.TrazaAsiento.endsWith(
                QStringLiteral("Ajuste por Redondeo (RED)  DebeHaber = H  Importe  ") + diferencia.texto() +
                u'\r'))
                << nombre << s.TrazaAsiento.toStdString();
            continue;
        }
        ASSERT_TRUE(p) << nombre;
        // The message holds the whole trace, beginning with the customer's line.
        EXPECT_TRUE(p->mensaje.startsWith(
            QStringLiteral(
                "Atencion el asiento no Balancea Verifique los datos ingresados!!!!\r\rCliente CLI  D ") +
            t.total.texto()))
            << nombre << p->mensaje.toStdString();
        // For a total of 121,06 the message ends with debit 121,06, credit 121 and difference
        // 0,06. The credit still reads 121 after many runs on one state, so the stage starts its
        // totals afresh each time.
        EXPECT_TRUE(p->mensaje.endsWith(QStringLiteral("\r\nDebe") + t.total.texto() +
                                        QStringLiteral("  Haber: 121 Diferencia: ") + diferencia.texto()))
            << nombre << p->mensaje.toStdString();
        EXPECT_FALSE(p->mensaje.contains(QStringLiteral("Ajuste por Redondeo"))) << nombre;
    }
}

TEST_F(EtapaAsientoPrueba, ReceiptEntryWithItsConceptAndTolerance)
{
    e->GeneraAsientoVadoza = false; // an order builds no sale entry
    e->mTienePagos = true;
    Moneda diferencia;
    QString concepto;
    e->servicios.ArmaAsientoCobranza = [&](ADODB::Guion &l) -> std::optional<ParadaAsiento> {
        concepto = s.Concepto.value_or(QString());
        s.TrazaAsiento += QStringLiteral("cobro");
        for (const auto &[cuenta, lado, importe] :
             {std::tuple{"CAJA", "D", Moneda(100) + diferencia}, std::tuple{"CLI", "H", Moneda(100)}}) {
            s.LineaAsiento.Cuenta = QLatin1String(cuenta);
            s.LineaAsiento.DebeHaber = QLatin1String(lado);
            s.LineaAsiento.Importe = importe;
            AgregaLineaAsiento(s, *d, l);
        }
        return std::nullopt;
    };
    // diferencia is captured by reference, so each assignment changes the next receipt. A receipt
    // may be off by up to 0,20 inclusive, and no rounding line is added: there are still just two
    // lines.
    diferencia = Moneda::desdeTexto(QStringLiteral("0,2"));
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(concepto, QStringLiteral("Cob. FC 0001-00000123 A"));
    EXPECT_EQ(detalles(), QStringList(2, QStringLiteral("'Cob. FC 0001-00000123 A'")));
    diferencia = Moneda::desdeTexto(QStringLiteral("0,21"));
    const auto p = etapa(true);
    ASSERT_TRUE(p);
    // The trace holds "cobro" once although this is the second run, so each run of the stage
    // starts a new trace.
    EXPECT_EQ(p->mensaje,
              QStringLiteral(
                  "Atencion el asiento de cobranza no Balancea Verifique los datos ingresados!!!!\rcobro"));
}

TEST_F(EtapaAsientoPrueba, CostCentresChosenBeforeAndWrittenAgainWhenStoring)
{
    // No cost-centre account: no dialog.
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(e->ScriptCCosto.isEmpty());
    // The routine is asked even when no account has cost centres, and it gets all three lines with
    // sequence, date and entry number filled in.
    ASSERT_EQ(lineasVistas.size(), 3u);
    EXPECT_EQ(lineasVistas[1].Cuenta, QStringLiteral("IVA"));
    EXPECT_EQ(lineasVistas[1].DebeHaber, QStringLiteral("H"));
    EXPECT_EQ(lineasVistas[1].Importe, Moneda(21));
    EXPECT_EQ(lineasVistas[1].Secuencia, 2);
    EXPECT_EQ(lineasVistas[1].Fecha, QDate(2024, 3, 5));
    EXPECT_EQ(lineasVistas[1].NumeroAsiento, 1);

    // Cancelled: the save stops.
    hayCC = true;
    // The empty optional is the operator's cancel. It still counts as a dialog, which makes the
    // accepted one below the second.
    respuestaCC.reset();
    auto p = etapa(true);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mensaje, QStringLiteral("Grabación Cancelada por el Usuario"));
    EXPECT_EQ(p->titulo, QStringLiteral("Atención!!!"));

    // Chosen, then written for the entry number taken when storing, with no dialog.
    respuestaCC = ADODB::Guion{{QStringLiteral("reparto ?"), {Valor("O'K")}}};
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(dialogos, 2);
    // Takes number 1 in the same month, period and register type after the preparing run, so the
    // storing run has to move on to 2.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MV_ASIENTOS (Mes_Operativo, Periodo, Tipo_Reg, [NUMERO ASIENTO], "
                            "Secuencia, Cuenta, TC, Sucursal, Numero, Letra, Importe, [Debe-Haber]) VALUES "
                            "('3', '2024', 'VTA', 1, 1, 'X', 'ND', '0001', '00000001', 'A', 1, 'D')"));
    // Gets the split chosen in the preparing run and the lines of the storing run, and adds the
    // entry number as a further bound value. Keeping the first run's script as it was would tie
    // the split to number 1.
    e->servicios.ReescribeCCosto = [](const ADODB::Guion &reparto,
                                      const std::vector<LineaAsientoEscrita> &l) {
        ADODB::Sentencia marcada = reparto.value(0);
        marcada.texto += QStringLiteral(" asiento ?");
        marcada.valores << Valor(l.front().NumeroAsiento);
        return ADODB::Guion{marcada};
    };
    EXPECT_FALSE(etapa(false));
    EXPECT_EQ(dialogos, 2);
    // The rewritten split is held apart from the entry's script. It carries number 2, and the
    // apostrophe in its value is still intact.
    EXPECT_EQ(prueba::textos(e->SentenciasCCosto), QStringList{QStringLiteral("reparto 'O''K' asiento 2")});
}

TEST_F(EtapaAsientoPrueba, StoringRunChecksTheNumberTakenAgain)
{
    EXPECT_FALSE(etapa(true));
    // What the preparing run read of the configuration is the storing run's.
    ejecutar(*db, QStringLiteral("DELETE FROM V_TA_Input_Vadoza"));
    // The table of accounts is now empty, so a fresh read would stop the build; three lines show
    // that the first reading was used.
    EXPECT_FALSE(etapa(false));
    EXPECT_EQ(detalles().size(), 3);
    // Stands for a number that changes between the two runs. The preparing run's check covered
    // 00000123 only, so the check has to be made again for 00000124, which is already stored as
    // entry 7.
    doc.numero.numero = QStringLiteral("00000124");
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOS (Mes_Operativo, [NUMERO ASIENTO], Secuencia, Cuenta, TC, "
                      "Sucursal, Numero, Letra, Importe, [Debe-Haber]) VALUES "
                      "('3', 7, 1, 'CLI', 'FC', '0001', '00000124', 'A', 121, 'D')"));
    const auto p = etapa(false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mensaje, QStringLiteral("El comprobante ya ha Sido Cargado. Asiento 03 - 000007"));
}

TEST_F(EtapaAsientoPrueba, ReconciliationLockAndMutualEntry)
{
    int mutuales = 0;
    e->servicios.AsientoMutuales = [&](ADODB::Guion &) -> std::optional<ParadaAsiento> {
        ++mutuales;
        return std::nullopt;
    };
    std::vector<AsientoBorrado> borradosVistos;
    bool acepta = false;
    e->servicios.ValidaCuentasConc = [&](const std::vector<LineaAsientoEscrita> &l,
                                         const std::vector<AsientoBorrado> &b) {
        EXPECT_EQ(l.size(), 3u);
        borradosVistos = b;
        return acepta;
    };
    e->Borrados = {
        {QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000123"), QStringLiteral("A")}};
    const auto p = etapa(true);
    ASSERT_TRUE(p);
    // The stop has a value but no text: the save ends and the stage adds no message of its own.
    EXPECT_TRUE(p->mensaje.isEmpty());
    ASSERT_EQ(borradosVistos.size(), 1u);
    EXPECT_EQ(borradosVistos[0].Numero, QStringLiteral("00000123"));
    EXPECT_EQ(mutuales, 0);
    acepta = true;
    d->FacturaMutuales = true;
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(mutuales, 0); // the mutual-aid entry takes its number in the storing run only
    // The storing run does not ask again.
    acepta = false;
    EXPECT_FALSE(etapa(false));
    EXPECT_EQ(mutuales, 1);
    // A stop of the mutual-aid entry ends the stage.
    e->servicios.AsientoMutuales = [](ADODB::Guion &) -> std::optional<ParadaAsiento> {
        return ParadaAsiento{QStringLiteral("sin número")};
    };
    const auto alto = etapa(false);
    ASSERT_TRUE(alto);
    EXPECT_EQ(alto->mensaje, QStringLiteral("sin número"));
}

// ---- The cost-centre split of the save, with the program's routines ----------------------------------

// The forms shown: their titles and accounts; each accepted, or cancelled for the account named.
QStringList g_formsVentaCC;
// Empty cancels no form, as each form shown has an account.
QString g_cancelaVentaCC;

// Takes the place of showing the form: it records the title and account, then presses one of the
// two buttons in code, so the tests need no operator.
void mostrarFormVentaCC(Contabilidad::FrmConfirmaCCosto &f)
{
    g_formsVentaCC << f.LblTitulo + u'|' + f.CuentaCC;
    if (f.CuentaCC == g_cancelaVentaCC)
        f.CmdCancelar_Click();
    else
        f.CmdAceptar_Click();
}

class CentrosCostoVenta : public EtapaAsientoPrueba {
protected:
    void SetUp() override
    {
        EtapaAsientoPrueba::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        // These variables outlive the fixture, so forms or a cancel order left by one test would
        // reach the next.
        g_formsVentaCC.clear();
        g_cancelaVentaCC.clear();
        Contabilidad::fijarMostrarFrmConfirmaCCosto(&mostrarFormVentaCC);
        const CentrosDeCostoVenta cc = CentrosDeCostoContables();
        e->servicios.HayCuentasCC = cc.HayCuentasCC;
        e->servicios.SCriptCCosto = cc.SCriptCCosto;
        e->servicios.ReescribeCCosto = cc.ReescribeCCosto;
        // REP splits directly into three centres of 33.33 %, 99.99 % in all, which forces a
        // correction on the last row. IVA goes through the distribution '  D1' at 60 and 40 %. One
        // centre has an apostrophe in its code and SQL punctuation in its description, so both
        // must travel as values.
        for (const char *sql : {
                 "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('  AB', 'Mostrador')",
                 "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('  CD', 'Salón')",
                 "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('O''F', 'Depósito ''B''; --')",
                 "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('REP', '  AB', 33.33)",
                 "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('REP', '  CD', 33.33)",
                 "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('REP', 'O''F', 33.33)",
                 "UPDATE MA_CUENTAS SET CC_DIST = '  D1' WHERE CODIGO = 'IVA'",
                 "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, "
                 "PIDECONFIRMACION) "
                 "VALUES ('  D1', 'Impuestos', 'IVA', '  AB', 60, 0)",
                 "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, "
                 "PIDECONFIRMACION) "
                 "VALUES ('  D1', 'Impuestos', 'IVA', '  CD', 40, 0)",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        // A number other than the base fixture's, so the titles of the forms show that they come
        // from the document in hand.
        doc.numero.sucursal = QStringLiteral("0002");
        doc.numero.numero = QStringLiteral("00000987");
        doc.numero.letra = QStringLiteral("B");
        doc.encabezado.observaciones = QStringLiteral("Venta, contado, mostrador");
    }
    // The storing run's script as the save runs it in its transaction, its values bound, the
    // cost-centre rows at its head, and a statement after it; true when it all ran.
    bool correr(const QString &despues = {})
    {
        ADODB::Guion lote = e->SentenciasCCosto + lista;
        if (!despues.isEmpty())
            lote << ADODB::Sentencia{despues, {}};
        // The script still ends in its empty slot, which is no statement to execute.
        lote.removeIf([](const ADODB::Sentencia &st) { return st.texto.trimmed().isEmpty(); });
        ADODB::Transaccion tr(db->gCnn());
        try {
            db->gCnn().Execute(lote);
        } catch (const ErrorVB &) {
            return false; // the transaction's scope rolls it all back
        }
        // Reached only when every statement ran; leaving the function earlier keeps nothing.
        tr.commit();
        return true;
    }
};

TEST_F(CentrosCostoVenta, DosFormulariosEnElOrdenDelAsientoYLasFilasConElNumeroTomado)
{
    // The customer's account has no split and gets no form. The other two come in the order of the
    // entry's lines, IVA before REP.
    EXPECT_FALSE(etapa(true));
    EXPECT_EQ(g_formsVentaCC, (QStringList{QStringLiteral("FC 0002-00000987 B|IVA"),
                                           QStringLiteral("FC 0002-00000987 B|REP")}));
    // Another station takes entry number 1 between the two runs.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MV_ASIENTOS (Mes_Operativo, Periodo, Tipo_Reg, [NUMERO ASIENTO], "
                            "Secuencia, Cuenta, TC, Sucursal, Numero, Letra, Importe, [Debe-Haber]) VALUES "
                            "('3', '2024', 'VTA', 1, 1, 'X', 'ND', '0001', '00000001', 'A', 1, 'D')"));
    EXPECT_FALSE(etapa(false));
    EXPECT_EQ(g_formsVentaCC.size(), 2) << "no form when storing";
    ASSERT_TRUE(correr());
    // The join ties each cost-centre row to its entry line by number, sequence and account. A row
    // written with the outdated number 1 would find no line and drop out, so the count of five
    // (two for IVA, three for REP) checks the link as well.
    const auto filas = prueba::filasDe(
        db->gCnn(),
        QStringLiteral("SELECT c.[NUMERO ASIENTO] AS N, c.SECUENCIA, c.CUENTA, c.Moneda, c.PERIODO, "
                       "c.TIPO_REG, c.CCosto, c.Importe, a.Importe AS LINEA FROM MV_ASIENTOSCCOSTO c "
                       "INNER JOIN MV_ASIENTOS a ON a.[NUMERO ASIENTO] = c.[NUMERO ASIENTO] AND "
                       "a.Secuencia = c.SECUENCIA AND a.Cuenta = c.CUENTA ORDER BY c.SECUENCIA, c.CCosto"));
    ASSERT_EQ(filas.size(), 5);
    // Adds up the split for each sequence next to the amount of its entry line; the comparison at
    // the end demands that they match to the cent.
    QMap<int, Moneda> sumas, lineas;
    for (const auto &fila : filas) {
        EXPECT_EQ(fila.value(QStringLiteral("N")).CLng(), 2);
        EXPECT_EQ(fila.value(QStringLiteral("MONEDA")).textoNoNulo(), QStringLiteral("   1"));
        EXPECT_EQ(fila.value(QStringLiteral("PERIODO")).CLng(), 2024);
        EXPECT_EQ(fila.value(QStringLiteral("TIPO_REG")).textoNoNulo().trimmed(), QStringLiteral("VTA"));
        const int sec = fila.value(QStringLiteral("SECUENCIA")).CLng();
        sumas[sec] += fila.value(QStringLiteral("IMPORTE")).CCur();
        lineas[sec] = fila.value(QStringLiteral("LINEA")).CCur();
    }
    EXPECT_EQ(filas[0].value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("IVA"));
    // 60 % of 21 is 12,60, which leaves 8,40 for the other centre.
    EXPECT_EQ(filas[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeTexto(QStringLiteral("12,6")));
    EXPECT_EQ(filas[2].value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("REP"));
    // Three thirds of 100 give 33,33 each: the last row takes the cent.
    EXPECT_EQ(filas[3].value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeTexto(QStringLiteral("33,33")));
    // 100 - 33,33 - 33,33 = 33,34. Without this remainder the three rows would add up to 99,99 and
    // not to the line's 100.
    EXPECT_EQ(filas[4].value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeTexto(QStringLiteral("33,34")));
    EXPECT_EQ(filas[4].value(QStringLiteral("CCOSTO")).textoNoNulo(), QStringLiteral("O'F"));
    EXPECT_EQ(sumas, lineas);
}

TEST_F(CentrosCostoVenta, SinFormularioCancelarYUnaFallaPosterior)
{
    // Cancelled in the second form: the save stops.
    g_cancelaVentaCC = QStringLiteral("REP");
    // The form for IVA comes first and is accepted; the cancel in the one for REP still stops the
    // whole save.
    const auto p = etapa(true);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->mensaje, QStringLiteral("Grabación Cancelada por el Usuario"));
    EXPECT_EQ(g_formsVentaCC.size(), 2);
    g_formsVentaCC.clear();
    g_cancelaVentaCC.clear();

    // A split of 100 % that asks no confirmation: no form, its proposal stored; a distribution
    // table without rows: no form, no rows, nothing stopped.
    ejecutar(*db,
             QStringLiteral(
                 "UPDATE MA_CUENTASCCOSTO SET PORCENTAJE = 100, Pideconfirmacion = 1 WHERE CCOSTO = '  AB'"));
    // REP keeps a single centre at 100 %, so there is nothing left to divide.
    ejecutar(*db, QStringLiteral("DELETE FROM MA_CUENTASCCOSTO WHERE CCOSTO <> '  AB'"));
    // '  D9' has no rows in MA_CUENTAS_CCDIST: the account points to a distribution that yields
    // nothing.
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTAS SET CC_DIST = '  D9' WHERE CODIGO = 'IVA'"));
    EXPECT_FALSE(etapa(true));
    EXPECT_TRUE(g_formsVentaCC.isEmpty());
    EXPECT_FALSE(etapa(false));
    // A statement failing later in the batch: no cost-centre row remains.
    EXPECT_FALSE(correr(QStringLiteral("INSERT INTO NO_EXISTE (X) VALUES (1)")));
    // The cost-centre rows run at the head of the batch, so they had been inserted when the last
    // statement failed; finding none shows that the rollback took them out.
    EXPECT_TRUE(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT ID FROM MV_ASIENTOSCCOSTO")).isEmpty());
    // correr() works on a copy of the script, so the same prepared statements can run again after
    // the failure.
    ASSERT_TRUE(correr());
    const auto filas =
        prueba::filasDe(db->gCnn(), QStringLiteral("SELECT CUENTA, CCosto, Importe FROM MV_ASIENTOSCCOSTO"));
    // The single row belongs to REP and takes the full 100; IVA adds none.
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0].value(QStringLiteral("CCOSTO")).textoNoNulo(), QStringLiteral("AB"));
    EXPECT_EQ(filas[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda(100));
}

} // namespace
