// The steps after a sales document's save committed, on the engine of this run: their order with
// recording doubles of the later subsystems and the scripted fiscal printer, what the printer is
// handed, the entry and receipt brought to the printer's amounts, the annulment of a document the
// printer refused (one transaction, whole or nothing) and the picked stock movement marked.
#include "sales/escritura/pasos_tras_grabar.h"

#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/escritura/anulacion_cpte.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/datos_cpte.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/tras_grabar.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "sales/tras_grabar_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "util/acciones.h"

#include <gtest/gtest.h>
#include <memory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using namespace Ventas;

// The same key that the fixture puts together from branch 0001, number 00000012 and letter B. The
// two have to be changed together.
const QString Clave = QStringLiteral("000100000012B");

// Refuses, on the test's database, the updates of a table that the condition names: an SQLite
// trigger (cuando: its WHEN, on NEW) or a PostgreSQL check (permitido: what a row must hold).
void rechazarEn(prueba::BaseDePrueba &base, DB_Dll &db, const QString &tabla, const QString &cuando,
                const QString &permitido)
{
    // The two engines need different means. The trigger sees the old and the new row. The check
    // sees one row and is also tested against the rows already stored, so permitido must hold for
    // them when the check is added.
    if (base.motor() == SqlDialecto::Motor::SQLite) {
        const QString nombre = QStringLiteral("rechazo_prueba");
        {
            // The trigger is created over a named connection of its own to the same database.
            // ASSERT_TRUE leaves only this helper, so the calling test goes on after a failed open
            // or exec.
            QSqlDatabase q = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            q.setDatabaseName(base.nombre());
            ASSERT_TRUE(q.open());
            QSqlQuery s(q);
            ASSERT_TRUE(s.exec(QStringLiteral("CREATE TRIGGER rechazo BEFORE UPDATE ON %1 WHEN %2 BEGIN "
                                              "SELECT RAISE(ABORT, 'rechazado'); END")
                                   .arg(tabla, cuando)))
                << s.lastError().text().toStdString();
        }
        // Qt wants no live handle when a connection is removed. The inner block ends the lives of
        // q and s before this line.
        QSqlDatabase::removeDatabase(nombre);
        return;
    }
    try {
        db.gCnn().Execute(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_RECHAZO CHECK (%2)").arg(tabla, permitido));
    } catch (const ErrorVB &e) {
        ADD_FAILURE() << e.Description.toStdString();
    }
}

// Runs PasosTrasGrabar against a scripted printer and recording routines. The tests compare the
// calls in llamadas, the prints in fiscal->impresos and the rows in the database.
class Pasos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        auto falso = std::make_unique<ControladorFiscalFalso>();
        // The plain pointer is taken before ownership moves into the global printer. It is valid
        // only until TearDown puts the former printer back.
        fiscal = falso.get();
        anterior = fijarRtPrnFiscal(std::move(falso));
        // The electronic flag and the open edit are global, so a value left by an earlier test
        // would change the steps taken here. TearDown resets both again.
        gEsCpteElectronico = false;
        ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);

        tipo(QStringLiteral("FC"));
        g.documento.numero.sucursal = QStringLiteral("0001");
        g.documento.numero.numero = QStringLiteral("00000012");
        g.documento.numero.letra = QStringLiteral("B");
        g.documento.cliente.cuenta = QStringLiteral("CLI");
        g.documento.cliente.nombre = QStringLiteral("Panadería D'Angelo");
        g.documento.encabezado.fecha = QDate(2024, 3, 5);
        g.documento.cliente.condicionIva = QStringLiteral("1");
        // The document's totals.
        g.documento.totales.total = Moneda(121);
        g.documento.totales.netoGravado = Moneda(100);
        g.documento.totales.iva.importe = Moneda(21);
        // g points to t, and t points to rutinas. All three are members of the fixture, so a test
        // can change them at any time before the call.
        g.tras = &t;
        g.SucNroLetra = Clave;
        t.TbarImp1 = 1;
        // A setting nobody has written comes back as a single space, not as an empty text. The
        // lambda reads ajustes when called, so a test may fill it later; cfgAux is a copy that
        // reads the same table.
        t.cfg = [this](const QString &clave) { return ajustes.value(clave, QStringLiteral(" ")); };
        t.cfgAux = t.cfg;
        t.servicios = &rutinas;
        prueba::TrasGrabarDePrueba &s = rutinas;
        s.imprimirComprobante = [this](const QString &tc, const QString &id, const QString &, QStringList &,
                                       QStringList &) {
            llamadas << QStringLiteral("imprime ") + tc + u' ' + id;
        };
        s.liberaAplicacionesNotaCredito = [this](const QString &apTc, const QString &apId, Moneda total,
                                                 const QString &id, const QString &tc) {
            llamadas << QStringLiteral("libera %1 %2 %3 %4 %5").arg(apTc, apId, total.texto(), id, tc);
        };
        s.imprimeCuponesDescuento = [this](const QString &tc, const QString &id, bool prueba,
                                           Ventas::OperadorGrabacion &) {
            // A true flag adds a word to the line. An expected text without that word therefore
            // also states that the flag was false.
            llamadas << QStringLiteral("cupones ") + tc + u' ' + id +
                            (prueba ? QStringLiteral(" prueba") : QString());
        };
        s.actualizaPreciosInsumos = [this](const QString &tc, const QString &id, bool preguntar,
                                           Ventas::OperadorGrabacion &) {
            llamadas << QStringLiteral("precios ") + tc + u' ' + id +
                            (preguntar ? QStringLiteral(" pregunta") : QString());
        };
    }
    void TearDown() override
    {
        // The printer from before the test returns to its place, and the scripted one is released.
        // This happens before the base class takes the database down.
        fijarRtPrnFiscal(std::move(anterior));
        gEsCpteElectronico = false;
        ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);
        prueba::ConEsquema::TearDown();
    }

    void tipo(const QString &codigo, const QString &caption = QStringLiteral("Comprobante"))
    {
        // The list holds a single entry, so index 0 is the chosen type. The document's base type
        // is then read through FNTC, the way the form does it, and not copied from codigo.
        f.CmbTC = {ItemTC(caption, codigo)};
        f.ListIndex = 0;
        g.documento.encabezado.tipoBase = f.FNTC();
    }
    // Returns -1 when no row came back, which no count can be mistaken for. The row is a hash
    // without a fixed column order, so the query must select a single column.
    int n(const QString &sql)
    {
        const auto fs = filas(sql);
        return fs.isEmpty() ? -1 : int(fs.first().constBegin().value().CLng());
    }
    // Like n, but keeps the value's type. With no row it gives a default Valor, so a query meant
    // to find a null should be sure to have its row.
    Valor uno(const QString &sql)
    {
        const auto fs = filas(sql);
        return fs.isEmpty() ? Valor() : fs.first().constBegin().value();
    }

    EstadoVentas f;
    prueba::TrasGrabarDePrueba rutinas; // the routines after the commit, scripted
    EstadoTrasGrabar t;
    GrabacionVentas g;
    ControladorFiscalFalso *fiscal = nullptr;
    std::unique_ptr<Rt_PrnFiscal> anterior;
    QHash<QString, QString> ajustes;
    QStringList llamadas;
};

// ---- Order and conditions of the steps ----------------------------------------------------------

TEST_F(Pasos, CadaPasoSegunElTipoYElResultadoFiscal)
{
    // The column esperado is the whole trace joined with bars. A step that is missing, repeated or
    // out of place changes the text.
    struct Caso {
        const char *codigo;
        bool enFiscal;
        ControladorFiscalFalso::Impresion impresion;
        const char *viaje;
        const char *certificado;
        const char *esperado;
    };
    using I = ControladorFiscalFalso::Impresion;
    // The coupons go out for FC, TK and EFC, and the price update runs only where the certificate
    // setting says yes, with " si " accepted. For EFC the recorded type is FC.
    const Caso casos[] = {
        {"FC", true, I::Imprime, "", "", "fiscal 1|cupones FC 000100000012B|imprime FC 000100000012B"},
        // A refused print: annulled, no coupons, no printing.
        {"FC", true, I::Falla, "", "", "fiscal 1"},
        {"FC", true, I::Apagada, "", "", "fiscal 1"},
        {"TK", false, I::Imprime, "", "", "cupones TK 000100000012B|imprime TK 000100000012B"},
        {"PR", false, I::Imprime, "", " si ", "precios PR 000100000012B|imprime PR 000100000012B"},
        {"PR", false, I::Imprime, "", "NO", "imprime PR 000100000012B"},
        {"NC", false, I::Imprime, "", "",
         "libera FC 000100000003A 121 000100000012B NC|imprime NC 000100000012B"},
        // A credit note of a delivery trip offers no release.
        {"NC", false, I::Imprime, "V0001", "", "imprime NC 000100000012B"},
        // An electronic invoice reaches neither the fiscal printer nor the printing.
        {"EFC", true, I::Imprime, "", "", "cupones FC 000100000012B"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(int(c.impresion)));
        DialogosDePrueba dialogos;
        // A failed print and a switched-off printer both end with the document annulled and
        // mHayError set.
        const bool falla = c.impresion == I::Falla || c.impresion == I::Apagada;
        // The answers are used in the order they are queued. A switched-off printer shows its own
        // box first and the cancellation after it, so this case needs two answers.
        if (c.impresion == I::Apagada)
            dialogos->responder(vbOK); // "Encienda el controlador Fiscal ..."
        if (falla)
            dialogos->responder(vbOK); // "El comprobante ha sido cancelado"
        // All cases share one fixture. Without these resets the calls, the prints and the error
        // flag of one case would show up in the next.
        llamadas.clear();
        fiscal->impresos.clear();
        fiscal->impresion = c.impresion;
        g.mHayError = false;
        tipo(QString::fromLatin1(c.codigo));
        t.mEnControladorFiscal = c.enFiscal;
        t.mViaje = QString::fromLatin1(c.viaje);
        ajustes[QStringLiteral("usaCertificadoAvance")] = QString::fromLatin1(c.certificado);
        PasosTrasGrabar(g, QStringLiteral("FC"), QStringLiteral("000100000003A"));
        // Prints are kept apart from llamadas, so the test itself puts them in front. A refused
        // print counts too: the scripted printer records the attempt, hence "fiscal 1" in the
        // failing cases.
        QStringList r = llamadas;
        if (!fiscal->impresos.empty())
            r.prepend(QStringLiteral("fiscal %1").arg(fiscal->impresos.size()));
        EXPECT_EQ(r.join(u'|').toStdString(), c.esperado);
        EXPECT_EQ(g.mHayError, falla);
        // No case may leave a transaction open, not even one in which the document was annulled.
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    }
}

// Opening the edit writes an action row IN. The steps remove it and clear the global edit, given
// the type and key of the save in g.
TEST_F(Pasos, LaEdicionDelComprobanteSeCierraConElTotal)
{
    ModGlobal::RegistraEdicionComprobante(QStringLiteral("FC"), Clave, QStringLiteral("121"));
    // Checked first, because the final count of 0 would mean nothing if the row had never been
    // written.
    ASSERT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'")), 1);
    g.mCpteGrabacionTC = QStringLiteral("FC");
    g.mCpteGrabacionId = Clave;
    PasosTrasGrabar(g, QString(), QString());
    EXPECT_TRUE(ModGlobal::edicionAbierta().fechaHora.isEmpty());
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'")), 0);
}

// The error comes from a step after the commit, so the operator's answer decides only about the
// steps. The saved document is not touched, and mHayError stays false.
TEST_F(Pasos, UnPasoQueFallaPasaPorElDialogoDeErroresSinDeshacerLaGrabacion)
{
    tipo(QStringLiteral("NC"));
    int intentos = 0;
    rutinas.liberaAplicacionesNotaCredito = [&](const QString &, const QString &, Moneda, const QString &,
                                                const QString &) {
        // Only the first attempt throws. A retry therefore succeeds, and intentos tells how often
        // the step was entered.
        if (++intentos == 1)
            throw ErrorVB(5, QStringLiteral("falla de prueba"), QStringLiteral("Prueba"));
    };
    {
        // Retry runs the step again and the steps go on.
        DialogosDePrueba dialogos;
        dialogos->responder(vbRetry);
        PasosTrasGrabar(g, QStringLiteral("FC"), QStringLiteral("000100000003A"));
        EXPECT_EQ(intentos, 2);
        // Only the print is listed, because the replaced release routine doesn't add to llamadas.
        // That it ran twice is seen in intentos.
        EXPECT_EQ(llamadas, QStringList{QStringLiteral("imprime NC 000100000012B")});
    }
    {
        // Abort ends the steps; the document stays saved.
        DialogosDePrueba dialogos;
        dialogos->responder(vbAbort);
        // Back to zero, so that the routine throws again. After the abort there is one attempt and
        // no print, since the remaining steps are dropped.
        intentos = 0;
        llamadas.clear();
        PasosTrasGrabar(g, QStringLiteral("FC"), QStringLiteral("000100000003A"));
        EXPECT_EQ(intentos, 1);
        EXPECT_TRUE(llamadas.isEmpty());
        EXPECT_FALSE(g.mHayError);
    }
}

// ---- What the fiscal printer is handed --------------------------------------------------------

TEST(DescuentoFiscal, ConIvaSalvoLetraA)
{
    // 10 is the discount without VAT and 12.10 the same discount with 21% on top. The two differ
    // so that the result shows which one was chosen.
    const Moneda dto(10), conIva = Moneda::desdeTexto(QStringLiteral("12,1"));
    struct Caso {
        const char *tc, *letra;
        // Letter A gets the net discount. C gets the one with VAT on a debit note but the net one
        // on an RM. A discount of zero stays zero even though conIva holds 12.10.
        Moneda descuento, esperado;
    } casos[] = {
        {"FC", "B", dto, conIva},        {"TKFC", "B", dto, conIva}, {"ND", "C", dto, conIva},
        {"FC", "A", dto, dto},           {"RM", "B", dto, conIva},   {"RM", "C", dto, dto},
        {"FC", "B", Moneda(), Moneda()},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DescuentoFiscal(QLatin1String(c.tc), QLatin1String(c.letra), c.descuento, conIva),
                  c.esperado)
            << c.tc << ' ' << c.letra;
}

TEST_F(Pasos, LaImpresoraRecibeElDescuentoSegunLaLetra)
{
    t.mEnControladorFiscal = true;
    // 100 of articles and their 21 of VAT, sold for 108,90: 12,10 of discount with its VAT.
    TotalesVenta &v = g.documento.totales;
    // 100 of articles less 10 leave 90 net, and 90 × 1.21 = 108.90. Against the full 121 that is a
    // difference of 12.10, the discount with its VAT.
    v.descuentos[0].importe = Moneda(10);
    v.netoGravado = Moneda(90);
    v.articulos = Moneda(100);
    v.ivaArticulos = Moneda(21);
    v.total = Moneda::desdeTexto(QStringLiteral("108,9"));
    for (const char *letra : {"B", "A"}) {
        fiscal->impresos.clear();
        // Only the letter in the document's number changes; g.SucNroLetra keeps its B. The printed
        // key must follow the document's number, as the check on Letra shows.
        g.documento.numero.letra = QLatin1String(letra);
        PasosTrasGrabar(g, QString(), QString());
        // An ASSERT, because the next line takes a reference to element 0, which has to exist.
        ASSERT_EQ(fiscal->impresos.size(), 1u);
        const ImpresionFiscal &d = fiscal->impresos[0];
        EXPECT_EQ(d.Descuento, *letra == 'A' ? Moneda(10) : Moneda::desdeTexto(QStringLiteral("12,1")))
            << letra;
        EXPECT_EQ(d.TC, QStringLiteral("FC"));
        EXPECT_EQ(d.Sucursal + d.Numero + d.Letra, QStringLiteral("000100000012") + QLatin1String(letra));
        EXPECT_EQ(d.NombreEfectivo, QStringLiteral("Efectivo "));
    }
}

// A credit note without an origin key makes the step ask for the invoice number before it prints.
// The answer reaches the printer unchanged, including its apostrophe and SQL words.
TEST_F(Pasos, UnaNotaDeCreditoSinFacturaLaPreguntaYLaEntregaComoValor)
{
    DialogosDePrueba dialogos;
    const QString respuesta = QStringLiteral("0001'; DROP TABLE V_MV_CPTE; --");
    dialogos->responderTexto(respuesta);
    tipo(QStringLiteral("NC"));
    t.mEnControladorFiscal = true;
    PasosTrasGrabar(g, QStringLiteral("FC"), QString());
    // Exactly one box was shown, the question itself. With a successful print there is no further
    // message.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("INGRESE EL NRO FACTURA APLICADA:"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("ATENCION"));
    ASSERT_EQ(fiscal->impresos.size(), 1u);
    EXPECT_EQ(fiscal->impresos[0].FacturaAplicada, respuesta);
    // The count can only be read if the table named in the answer still exists. It is 0 because
    // this fixture stores no document.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")), 0);
}

// ---- The stock movement picked for the document ----------------------------------------------

TEST_F(Pasos, ElMovimientoElegidoQuedaControladoTambienTrasUnaFallaFiscal)
{
    // Two rows that differ only in the complement, so marking by document key alone would mark
    // both.
    for (int comp : {1, 2})
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES "
                          "('RM', '000100000012X', %1, 'A1')")
                          .arg(comp));
    // The key is the type, the 13 characters of the document and the complement right-aligned in
    // four. The form adds trailing spaces, and the stored mark must not have them.
    const QString clave = QStringLiteral("RM000100000012X   1");
    t.mMovimientoAControlar = clave + QStringLiteral("  ");
    t.mEnControladorFiscal = true;
    // The print is refused here on purpose. The movement is marked all the same, while the
    // document itself ends with mHayError.
    fiscal->impresion = ControladorFiscalFalso::Impresion::Falla;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    PasosTrasGrabar(g, QString(), QString());
    EXPECT_TRUE(g.mHayError);
    const auto fs =
        filas(QStringLiteral("SELECT IDCOMPLEMENTO, CONTROLADOPOR FROM V_MV_STOCK ORDER BY IDCOMPLEMENTO"));
    ASSERT_EQ(fs.size(), 2);
    EXPECT_EQ(fs[0][QStringLiteral("CONTROLADOPOR")].textoNoNulo(), clave);
    EXPECT_TRUE(fs[1][QStringLiteral("CONTROLADOPOR")].esNull());

    // A key with an apostrophe and SQL words is a value: it marks nothing and breaks nothing.
    g.mHayError = false;
    fiscal->impresion = ControladorFiscalFalso::Impresion::Imprime;
    t.mMovimientoAControlar = QStringLiteral("RM0001'; DELETE FROM V_MV_STOCK; --   2");
    PasosTrasGrabar(g, QString(), QString());
    // One row was unmarked before and one is now. If the text had run as SQL, the table would be
    // empty and the count 0.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE CONTROLADOPOR IS NULL")), 1);
}

// The mark is a side step: its error is shown in one box with icon 0, and coupons and printing
// follow as usual.
TEST_F(Pasos, UnErrorDeLaMarcaSeMuestraYLaGrabacionSigue)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES "
                            "('RM', '000100000012X', 1, 'A1')"));
    // This comes after the INSERT because the PostgreSQL check needs the stored row to pass. The
    // row has no mark yet, so it does.
    rechazarEn(*base, *db, QStringLiteral("V_MV_STOCK"), QStringLiteral("NEW.CONTROLADOPOR IS NOT NULL"),
               QStringLiteral("CONTROLADOPOR IS NULL"));
    t.mMovimientoAControlar = QStringLiteral("RM000100000012X   1");
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    PasosTrasGrabar(g, QString(), QString());
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_FALSE(dialogos->vistos()[0].texto.trimmed().isEmpty());
    EXPECT_EQ(dialogos->vistos()[0].icono, 0);
    EXPECT_TRUE(uno(QStringLiteral("SELECT CONTROLADOPOR FROM V_MV_STOCK")).esNull());
    // The save goes on: the document is printed.
    EXPECT_EQ(llamadas, (QStringList{QStringLiteral("cupones FC 000100000012B"),
                                     QStringLiteral("imprime FC 000100000012B")}));
    EXPECT_FALSE(g.mHayError);
}

// ---- The entry and the receipt brought to the printer's amounts ---------------------------------

class AjusteFiscal : public Pasos {
protected:
    void SetUp() override
    {
        // The outer fixture has to be ready first: the lines below change the document, the steps
        // and the printer it set up.
        Pasos::SetUp();
        // The minimum for one balanced sale: the type and its subledger, the accounts for motive
        // and VAT condition, and the RED account for rounding. The stored receipt has cash against
        // the customer for 121 and is applied to the invoice.
        for (const char *sql : {
                 "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('FC', 'Factura', 'Vadoza')",
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBCT', 'CAJ')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_FC', 'FC')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'EQU_CBCT', 'CBCT')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                 "'CompraCuentaRedondeo', "
                 "'RED')",
                 "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Servicios, Repuestos, Otros, "
                 "DFI_IVARI) "
                 "VALUES ('   1', '   1', 'SRV', 'REP', 'OTR', 'IVA')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('IVA', 'x')",
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IMPORTE) VALUES ('FC', '000100000012B', 121)",
                 // The receipt of the payment on the spot: cash against the customer, applied to the invoice.
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE, "
                 "SECUENCIA, "
                 "[NUMERO ASIENTO]) VALUES ('CBCT', '0001', '00000007', 'X', 'CAJA', 'D', 121, 1, 5)",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE, "
                 "SECUENCIA, "
                 "[NUMERO ASIENTO]) VALUES ('CBCT', '0001', '00000007', 'X', 'CLI', 'H', 121, 2, 5)",
                 "INSERT INTO MV_APLICACION (TC, IdComprobante, CUENTA, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                 "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('CBCT', '000100000007X', "
                 "'CLI', "
                 "'0001', '00000007', 'X', 'FC', '0001', '00000012', 'B', 121)",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        g.documento.totales.articulos = Moneda(100);
        cmn = std::make_unique<ClsCmnCptes>();
        resultado = ResultadoChequeos();
        d = std::make_unique<DocumentoAsiento>(f, g.documento, *cmn, resultado);
        // The motive has to match the row of V_TA_Input_Vadoza, whose keys are right-aligned in
        // four. The VAT condition is set again below for the same reason, as the outer fixture
        // left it as "1".
        s.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        v = std::make_unique<VentaAsiento>(s, *d);
        g.documento.encabezado.tipoBase = QStringLiteral("FC");
        g.documento.encabezado.textoTipo = QStringLiteral("Factura");
        g.documento.cliente.condicionIva = QStringLiteral("   1");
        v->SucNroLetra = Clave;
        resultado.gPeriodoEjercicio = 2024;
        v->db = db;
        // The sale's entry as the save stored it.
        ADODB::Guion lista{ADODB::Sentencia{}};
        // The function returns true on failure, hence ASSERT_FALSE. It only fills the list; the
        // loop below writes the entry.
        ASSERT_FALSE(ArmaAsientoVenta(*v, lista));
        for (const QString &st : prueba::textos(lista))
            if (!st.isEmpty())
                ejecutar(*db, st);
        // Three lines: the customer's debit of 121 against 21 of VAT and 100 of sales. The tests
        // compare the adjusted entry with this state.
        ASSERT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC'")), 3);
        // What the receipt's step leaves: its payment's currency and rate, its key and entry.
        s.mMonedaCpte4 = QStringLiteral("   3");
        s.Cotiza = Moneda(9);
        g.mMonedaCpte4 = QStringLiteral("   2");
        g.Cotiza = Moneda::desdeTexto(QStringLiteral("1,5"));
        // The adjustment finds the receipt by this key. The entry number 5 and the last line
        // number 2 tell it where a further line belongs.
        g.AstSuc = QStringLiteral("0001");
        g.AstNro = QStringLiteral("00000007");
        g.AstLetra = QStringLiteral("X");
        t.recibo.NumeroAsiento = 5;
        t.recibo.Secuencia = 2;
        t.recibo.TotalEfectivo = Moneda(121);
        t.venta = v.get();
        t.mEnControladorFiscal = true;
        g.documento.totales.tienePagos = true;
        // The printer rounded the ticket ten cents down.
        fiscal->impresion = ControladorFiscalFalso::Impresion::OtrosImportes;
        // 99.92 + 20.98 = 120.90, so the printed amounts agree with each other. They differ from
        // the stored sale by 0.08 in the net, 0.02 in the VAT and 0.10 in the total.
        fiscal->totalImpreso = Moneda::desdeTexto(QStringLiteral("120,9"));
        fiscal->netoImpreso = Moneda::desdeTexto(QStringLiteral("99,92"));
        fiscal->ivaImpreso = Moneda::desdeTexto(QStringLiteral("20,98"));
    }
    // The entry lines of a type as "account side amount", in line order.
    QString lineas(const char *tc)
    {
        // Gives the whole entry as one text, which checks the accounts, sides, amounts and number
        // of lines in a single comparison. Sorting by SECUENCIA keeps the text stable.
        QStringList r;
        for (const auto &l :
             filas(QStringLiteral("SELECT CUENTA, [DEBE-HABER] AS DH, IMPORTE FROM MV_ASIENTOS WHERE "
                                  "TC = '%1' ORDER BY SECUENCIA")
                       .arg(QLatin1String(tc))))
            r << l[QStringLiteral("CUENTA")].textoNoNulo().trimmed() + u' ' +
                     l[QStringLiteral("DH")].textoNoNulo() + u' ' +
                     l[QStringLiteral("IMPORTE")].CCur().texto();
        return r.join(QStringLiteral(" | "));
    }

    // Members are destroyed in reverse order. v is built from s and d, and d from cmn and
    // resultado, so each goes before what it was built from.
    std::unique_ptr<ClsCmnCptes> cmn;
    ResultadoChequeos resultado; // what the entry takes of the checks
    std::unique_ptr<DocumentoAsiento> d;
    EstadoAsiento s;
    std::unique_ptr<VentaAsiento> v;
};

// The entry's debit is 120.90 and its credits are 20.98 + 100 = 120.98. The missing 0.08 goes to
// RED on the debit side, which the tolerance of 0.10 allows.
TEST_F(AjusteFiscal, ElAsientoSeRehaceYElReciboCreceEnLaDiferencia)
{
    // The printer rounds by up to ten cents here.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                 "'ToleranciaRedondeo', '0,10')"));
    PasosTrasGrabar(g, QString(), QString());
    EXPECT_FALSE(g.mHayError);
    EXPECT_EQ(g.documento.totales.total, Moneda::desdeTexto(QStringLiteral("120,9")));
    // The entry written again from the printer's totals, once, in the document's currency and rate,
    // balanced to the cent by its rounding line.
    EXPECT_EQ(lineas("FC"), QStringLiteral("CLI D 120,9 | IVA H 20,98 | REP H 100 | RED D 0,08"));
    // DISTINCT gives one row only if every line has the same currency and rate. That row must show
    // 2 and 1.5, the values of g and not those left in s.
    const auto fc =
        filas(QStringLiteral("SELECT DISTINCT MONEDA, COTIZACION FROM MV_ASIENTOS WHERE TC = 'FC'"));
    ASSERT_EQ(fc.size(), 1);
    EXPECT_EQ(fc[0][QStringLiteral("MONEDA")].textoNoNulo(), QStringLiteral("   2"));
    EXPECT_EQ(fc[0][QStringLiteral("COTIZACION")].CCur(), Moneda::desdeTexto(QStringLiteral("1,5")));
    // The receipt: its customer line and application follow, one rounding line balances it.
    EXPECT_EQ(lineas("CBCT"), QStringLiteral("CAJA D 121 | CLI H 120,9 | RED H 0,1"));
    // The rounding line joins the receipt's own entry, number 5, instead of opening a new one.
    EXPECT_EQ(
        n(QStringLiteral("SELECT [NUMERO ASIENTO] FROM MV_ASIENTOS WHERE CUENTA = 'RED' AND TC = 'CBCT'")),
        5);
    EXPECT_EQ(uno(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION")).CCur(),
              Moneda::desdeTexto(QStringLiteral("120,9")));
    EXPECT_EQ(uno(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("120,9")));
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// Without payments the receipt and its application keep their 121. The entry alone follows the
// printer.
TEST_F(AjusteFiscal, SinPagosSoloElAsiento)
{
    g.documento.totales.tienePagos = false;
    // 100 + 21.20 = 121.20 balances exactly, so no RED line is written and the tolerance plays no
    // part. The REP line stays at 100 although the scripted net is still the 99.92 from SetUp.
    fiscal->totalImpreso = Moneda::desdeTexto(QStringLiteral("121,2"));
    fiscal->ivaImpreso = Moneda::desdeTexto(QStringLiteral("21,2"));
    PasosTrasGrabar(g, QString(), QString());
    EXPECT_EQ(lineas("FC"), QStringLiteral("CLI D 121,2 | IVA H 21,2 | REP H 100"));
    EXPECT_EQ(lineas("CBCT"), QStringLiteral("CAJA D 121 | CLI H 121"));
    EXPECT_EQ(uno(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION")).CCur(), Moneda(121));
}

TEST_F(AjusteFiscal, UnAjusteQueFallaDejaTodoComoEstabaYUnaAccionER)
{
    rechazarEn(*base, *db, QStringLiteral("MV_APLICACION"), QStringLiteral("NEW.IMPORTE <> OLD.IMPORTE"),
               QStringLiteral("IMPORTE = 121"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    PasosTrasGrabar(g, QString(), QString());
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador!"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_EQ(lineas("FC"), QStringLiteral("CLI D 121 | IVA H 21 | REP H 100"));
    EXPECT_EQ(lineas("CBCT"), QStringLiteral("CAJA D 121 | CLI H 121"));
    // The ER row is there while the entry and the receipt have their old amounts, so it is kept
    // apart from the changes that were undone.
    EXPECT_EQ(
        n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'ER' AND TC = 'FC' AND "
                         "IdComprobante = '000100000012B'")),
        1);
    // The document stays saved and is printed as the printer left it.
    EXPECT_FALSE(g.mHayError);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// A printer's difference past "ToleranciaRedondeo" (0.05 unset) is no rounding: the entry and the
// receipt stay as stored, the operator is told why and the action is recorded.
TEST_F(AjusteFiscal, UnaDiferenciaQueNoEsRedondeoDejaElAsientoComoEstaba)
{
    // The setting is absent in this test. The difference is 120.90 − 120.98 = −0.08, more than the
    // 0.05 that then applies, so the adjustment is given up.
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    PasosTrasGrabar(g, QString(), QString());
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QStringLiteral("Atencion el asiento no Balancea")))
        << dialogos->vistos()[0].texto.toStdString();
    // The message ends with the signed difference, debit less credit. The minus sign means that
    // the credits are larger.
    EXPECT_TRUE(dialogos->vistos()[0].texto.endsWith(QStringLiteral("Diferencia: -0,08")))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(lineas("FC"), QStringLiteral("CLI D 121 | IVA H 21 | REP H 100"));
    EXPECT_EQ(lineas("CBCT"), QStringLiteral("CAJA D 121 | CLI H 121"));
    EXPECT_EQ(
        n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'ER' AND TC = 'FC' AND "
                         "IdComprobante = '000100000012B'")),
        1);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// ---- The annulment of a document the fiscal printer refused ----------------------------------

class Anulacion : public prueba::ConEsquema {
protected:
    // Sets up a paid invoice made from a delivery note, with everything an annulment reaches:
    // receipt, entry lines, applications, stock and mutual record. A second invoice is there to
    // show that foreign rows are left alone.
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        d.TC = QStringLiteral("FC");
        d.IdComprobante = Clave;
        // 9 characters and 51 more make 60, longer than the annulled name may be, and with an
        // apostrophe inside the part that is kept.
        d.Nombre = QStringLiteral("D'Angelo ") + QString(51, u'x');
        d.Total = Moneda(121);
        d.TienePagos = true;
        // The amount collected differs from the total, 121.50 against 121, so a test can tell
        // which of the two ended up in which detail.
        d.TotalCobrado = Moneda::desdeTexto(QStringLiteral("121,5"));
        d.ClaveRecibo = QStringLiteral("000100000007X");
        d.AP_TC = QStringLiteral("RM");
        d.AP_SucNroLetra = QStringLiteral("000100000005X");
        // The voucher row at the end carries the invoice's key although vouchers belong to credit
        // notes. It shows that the type decides whether vouchers are released, not a matching key.
        for (const char *sql : {
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, ANULADA, FINALIZADA) VALUES ('FC', "
                 "'000100000012B', 0, 0)",
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, ANULADA, FINALIZADA) VALUES ('CBCT', "
                 "'000100000007X', 0, 0)",
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, ANULADA, FINALIZADA) VALUES ('RM', "
                 "'000100000005X', 0, 1)",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, CABIMPORTE, "
                 "LIVA_TOTAL, "
                 "LIVA_IMPIVA, DETALLE) VALUES ('FC', '0001', '00000012', 'B', 'CLI', 121, 121, 121, 21, "
                 "'Venta')",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, CABIMPORTE, "
                 "DETALLE) "
                 "VALUES ('FC', '0001', '00000012', 'B', 'VTA', 100, 121, 'Venta')",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, DETALLE) VALUES "
                 "('CBCT', '0001', '00000007', 'X', 'CLI', 121.5, 'Cobro')",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, DETALLE) VALUES "
                 "('FC', '0001', '00000013', 'B', 'CLI', 50, 'Otra')",
                 "INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                 "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('CBCT', '000100000007X', "
                 "'0001', '00000007', 'X', 'FC', '0001', '00000012', 'B', 121.5)",
                 "INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                 "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE) VALUES ('FC', '000100000012B', "
                 "'0001', "
                 "'00000012', 'B', 'RM', '0001', '00000005', 'X', 121)",
                 "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', "
                 "'000100000012B', 0, 'A1')",
                 "INSERT INTO V_MV_MUTUALES (CODIGO, FACTURA) VALUES ('M1', '000100000012B')",
                 "INSERT INTO V_MV_BONOS_DETALLE (FECHARECEPCION, IDNC) VALUES ('x', '000100000012B')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
    }
    int n(const QString &sql)
    {
        const auto fs = filas(sql);
        return fs.isEmpty() ? -1 : int(fs.first().constBegin().value().CLng());
    }
    DocumentoAnulado d;
};

// Nothing of the invoice or the receipt is deleted from the documents or entries. The rows stay in
// place with zero amounts and an annulled name, while the applications go.
TEST_F(Anulacion, ElComprobanteYSuReciboQuedanAnuladosEnSuLugar)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_TRUE(AnulaPorErrorFiscal(d));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_EQ(dialogos->vistos()[0].texto,
              QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante\r\n\r\nEl "
                             "comprobante ha sido cancelado\r\n\r\n"));

    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE ANULADA = 1")), 2);
    // The delivery note was finalised by this invoice. It is open again, so it can be invoiced
    // once more.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 0")), 1);
    // The prefix takes 11 characters, "D'Angelo " 9, so 30 of the 51 letters fit into the 50.
    const QString nombre = QStringLiteral("Anulado ** D'Angelo ") + QString(30, u'x');
    ASSERT_EQ(nombre.size(), 50);
    const auto lineas =
        filas(QStringLiteral("SELECT TC, NUMERO, IMPORTE, CABIMPORTE, LIVA_TOTAL, LIVA_IMPIVA, "
                             "CABNOMBRE, DETALLE, CUENTA FROM MV_ASIENTOS ORDER BY ID"));
    ASSERT_EQ(lineas.size(), 4);
    // Rows 0 and 1 are the invoice's lines and row 2 is the receipt's, by order of insertion. Row
    // 3 belongs to the other invoice and is checked on its own.
    for (int i : {0, 1, 2}) {
        const auto &l = lineas[i];
        EXPECT_EQ(l[QStringLiteral("IMPORTE")].CCur(), Moneda()) << i;
        EXPECT_EQ(l[QStringLiteral("CABIMPORTE")].CCur(), Moneda()) << i;
        EXPECT_EQ(l[QStringLiteral("CABNOMBRE")].textoNoNulo(), nombre) << i;
    }
    EXPECT_EQ(lineas[0][QStringLiteral("LIVA_TOTAL")].CCur(), Moneda());
    EXPECT_EQ(lineas[0][QStringLiteral("LIVA_IMPIVA")].CCur(), Moneda());
    EXPECT_EQ(lineas[1][QStringLiteral("CUENTA")].textoNoNulo(), QStringLiteral("VTA"));
    const QString yy(2, QChar(0x00FF));
    // The detail keeps the amount that the columns have lost: 121 for the invoice and 121.50 for
    // the receipt. Two U+00FF characters stand in front of the text.
    EXPECT_EQ(lineas[0][QStringLiteral("DETALLE")].textoNoNulo(),
              yy + QStringLiteral("Anulado ** Importe (121) **"));
    EXPECT_EQ(lineas[2][QStringLiteral("DETALLE")].textoNoNulo(),
              yy + QStringLiteral("Anulado ** Importe (121,5) **"));
    // Another document's line is untouched.
    EXPECT_EQ(lineas[3][QStringLiteral("IMPORTE")].CCur(), Moneda(50));
    // Both directions are gone: the receipt applied to the invoice, and the invoice applied to the
    // delivery note.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION")), 0);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE ANULADO = 1")), 1);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_MUTUALES WHERE FACTURA IS NULL")), 1);
    // Vouchers are a credit note's: an invoice leaves them.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_BONOS_DETALLE WHERE IDNC IS NULL")), 0);
    // The action rows "B" of both, and the receipt's error row.
    EXPECT_EQ(
        n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND SYSTEMUSER = "
                         "'Error Fiscal'")),
        2);
    // The log row names the receipt by type and key, so the annulled payment can be found later.
    EXPECT_EQ(
        n(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE Proceso = 'Tambien Pago Anulacion por Error "
                         "Fiscal' AND sql = 'CBCT 000100000007X'")),
        1);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST_F(Anulacion, NotaDeCreditoYNotaDeDebitoDeUnaNCPE)
{
    // The reconciled mark of entry lines comes with the supplier-return reconciliation; a database
    // without it yet gets it here.
    try {
        // The condition 1 = 0 returns no rows, so the query only asks whether the column exists.
        // If it doesn't, the recorded error is cleared before the column is added, or it would
        // remain in the connection's list.
        db->gCnn().Execute(QStringLiteral("SELECT CONCILIADO FROM MV_ASIENTOS WHERE 1 = 0"));
    } catch (const ErrorVB &) {
        db->gCnn().Errors().Clear();
        ejecutar(*db, QStringLiteral("ALTER TABLE MV_ASIENTOS ADD CONCILIADO smallint NULL DEFAULT 0"));
    }
    // The voucher gets the key of the credit note annulled next. In the other test it had the
    // invoice's key and had to stay.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC = '000100000044A'"));
    for (const char *sql : {
             "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, CONCILIADO) VALUES "
             "('NCPE', "
             "'0002', '00000009', 'A', 'PRV', 10, 1)",
             "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, TC_ORIGEN, CPTE_ORIGEN) "
             "VALUES "
             "('XX', '0001', '00000001', 'A', 'PRV', 10, 'NCPE', '000200000009A')",
         })
        ejecutar(*db, QString::fromUtf8(sql));
    DialogosDePrueba dialogos;
    // One answer for each of the two annulments, as both end with the cancellation message.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    DocumentoAnulado nc;
    nc.TC = QStringLiteral("NC");
    nc.IdComprobante = QStringLiteral("000100000044A");
    // The credit note has no row of its own in the tables. The statements that match nothing are
    // no failure, and its voucher is released.
    EXPECT_TRUE(AnulaPorErrorFiscal(nc));
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_BONOS_DETALLE WHERE IDNC IS NULL")), 1);
    // The mutual record holds another document's key, so this annulment leaves it alone.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_MUTUALES WHERE FACTURA IS NULL")), 0);

    DocumentoAnulado nd;
    nd.TC = QStringLiteral("ND");
    nd.IdComprobante = QStringLiteral("000100000045A");
    // The origin's type arrives with spaces and must still be recognised as NCPE. Together with
    // the three AP_ parts it names the supplier credit note that the debit note was made from.
    nd.lblTC = QStringLiteral(" NCPE ");
    nd.AP_Sucursal = QStringLiteral("0002");
    nd.AP_Numero = QStringLiteral("00000009");
    nd.AP_Letra = QStringLiteral("A");
    EXPECT_TRUE(AnulaPorErrorFiscal(nd));
    // The mark of the NCPE line goes back to 0, so it is open to be reconciled again. The line
    // that named it as origin no longer does so in the table.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND CONCILIADO = 0")), 1);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE'")), 0);
}

// The stock update is refused, and the document, entry, application and origin rows all keep their
// state. The function returns false, and the operator sees one critical message.
TEST_F(Anulacion, UnaSentenciaQueFallaNoDejaNadaYSeAvisa)
{
    // The check also allows null, because the stored stock row was inserted without a value for
    // ANULADO and has to pass when the check is added.
    rechazarEn(*base, *db, QStringLiteral("V_MV_STOCK"), QStringLiteral("NEW.ANULADO = 1"),
               QStringLiteral("ANULADO IS NULL OR ANULADO = 0"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_FALSE(AnulaPorErrorFiscal(d));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("No se pudo cancelar el comprobante")));
    // Nothing of the annulment stayed.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE ANULADA = 1")), 0);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE IMPORTE = 0")), 0);
    // Both applications are still there. Their deletion belongs to the same transaction as the
    // refused update.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION")), 2);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 1")), 1);
    // The log row survives the rollback, so the failed annulment can be traced although it changed
    // nothing else.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE sql LIKE 'Anulacion FC 000100000012B%'")),
              1);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST(NombreAnulado, CortadoA50ConSuApostrofe)
{
    // The outer spaces are trimmed before the prefix goes on, and the apostrophe stays single:
    // doubling it is a matter for the SQL, not for the name.
    EXPECT_EQ(NombreAnulado(QStringLiteral("  O'Hara  ")), QStringLiteral("Anulado ** O'Hara"));
    // 11 characters of prefix and 60 of name make 71, which are cut to 50. The cut applies to the
    // whole text, so the prefix is kept.
    EXPECT_EQ(NombreAnulado(QString(60, u'n')).size(), 50);
}

} // namespace
