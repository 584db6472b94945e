// The statements that follow the header row of a saved sales document, on the engine of this run:
// the advance mark, the trip of a transport delivery note with its number taken and recorded in the
// save's transaction, the links to trips, the automatic-invoicing counters and the order note's
// finalisation, each run in a transaction as the save runs its list.
#include "sales/documento_prueba.h"
#include "sales/escritura/sentencias_cabecera.h"

#include "db/modglobal_sesion.h"
#include "document/numeracion_prueba.h"
#include "document/totales/clstotales.h"
#include "sales/comun/tipos_comprobante.h"
#include "startup/carga_configuracion.h"
#include "support/fecha_servidor_prueba.h"
#include "support/guion_prueba.h"
#include "support/hijo_prueba.h"
#include "support/impresion_qt.h"
#include "util/constructores.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <memory>
#include <QSet>

namespace {

using namespace Ventas;

// The key runs as four digits of branch, eight of number and one letter: 0001, 00000123, R. The
// link rows checked below store those parts in separate columns beside the whole key.
const QString Remito = QStringLiteral("000100000123R");

// Fixture that holds the inputs of a save and the statement list built from them. A test sets
// fields, then either calls escribir to inspect the list alone or grabar to build and run it in a
// transaction. The test of a failed save does the steps of grabar by hand, to slip a bad statement
// in between.
class TrasCabecera : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        // The base fixture goes first because what follows works on the session it prepares;
        // TearDown unwinds in the opposite order.
        prueba::ConNumeracion::SetUp();
        // These session globals outlive the test, so their values are kept here before being
        // overwritten and put back in TearDown.
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        maderera = ModGlobal::gMaderera;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gMaderera = false;
        // An empty program name keeps the automatic-invoicing counters out of the list, so the
        // other tests can count statements without them.
        FijarProgramaFacturacionAutomatica(QString());
        totales = std::make_unique<clsTotales>();
        tipo(QStringLiteral("FC"));
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral("1001");
        campo("NOMBRE") = QStringLiteral("Cliente");
        campo("SUCURSAL") = QStringLiteral("1");
        campo("NUMERO") = QStringLiteral("123");
        campo("LETRA") = QStringLiteral("A");
        f.CmbMoneda.Visible = false;
    }
    void TearDown() override
    {
        // Restored even after a failed assertion, since the framework still runs TearDown then;
        // otherwise the next fixture would save OPERADOR and the test unit as if they were the
        // real values.
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gMaderera = maderera;
        FijarProgramaFacturacionAutomatica(QString());
        prueba::ConNumeracion::TearDown();
    }

    // Replaces the whole combo with one item and selects it, so a test can switch type again and
    // again without older items remaining. The result of FNTC is dropped here; ChoferesYTipos
    // reads it again to get the type it passes to grabar.
    void tipo(const QString &codigo, const QString &caption = QStringLiteral("Comprobante"))
    {
        f.CmbTC = {ItemTC(caption, codigo)};
        f.ListIndex = 0;
        f.FNTC();
    }
    // The transport delivery note "Remito Transporte".
    void remitoTransporte()
    {
        // Both the code and the caption are set, and the key changes to the one ending in R. The
        // LETRA field keeps the A from SetUp, which is why link rows below can show letter A next
        // to a key ending in R.
        tipo(QStringLiteral("RM-T"), QStringLiteral("Remito Transporte"));
        sucNroLetra = Remito;
    }
    QString &campo(const char *dataField)
    {
        // Returns a reference, so tests assign straight into the field. The index is used
        // unchecked: the name has to be a field that IndiceCampo finds.
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    // The header writer and its follow-ups on a list holding one statement and its free element.
    void escribir(const QString &tc, const QString &apTc = QString())
    {
        // The starting list has two elements, the seed at 0 and the free one at 1. The header
        // writer then leaves its INSERT at 2 and an empty element at 3, which makes four elements
        // when no follow-up applies.
        lista = prueba::guion({QStringLiteral("SELECT 1"), QString()});
        QString tcArg = tc, condIva = QStringLiteral("1"), condVta = QStringLiteral("1");
        Moneda cotiza = 1;
        bool descarga = false, comodato = false;
        // For a transport delivery note this call already takes the trip's number from the book,
        // before the list is run. It therefore needs an open transaction, and throws without one.
        ActualizaDetalleComprobante(prueba::documentoDe(f, c, *totales), lista, tcArg, sucNroLetra, condIva,
                                    condVta, apSucNroLetra, apTc, cotiza, descarga, comodato);
    }
    // The statements after the header's, without the empty elements.
    QStringList siguientes() const
    {
        QStringList r;
        // Starts at 3 to skip the seed, its empty element and the header's INSERT. Empty elements
        // are dropped, so the result counts statements and says nothing of the spacing between
        // them.
        for (qsizetype i = 3; i < lista.size(); ++i)
            if (!lista[i].texto.isEmpty())
                r << TextoSentencia(lista[i]);
        return r;
    }
    // Runs the list as the save does; false (with its error) when it was rolled back.
    bool correr(QString *error = nullptr)
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        // Success comes back through huboError, which correr inverts; the engine's message lands
        // in textoError and is handed over only when the caller passed a pointer.
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        if (error)
            *error = textoError;
        return !huboError;
    }
    // The header, its follow-ups and the list in one transaction, as a save: committed when the list
    // ran.
    bool grabar(const QString &tc, const QString &apTc = QString())
    {
        // Opened before escribir, so that the trip number taken while building the list and the
        // statements run afterwards share one fate.
        ADODB::Transaccion tx(db->gCnn());
        escribir(tc, apTc);
        QString error;
        const bool ok = correr(&error);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a function that returns bool. The failure message prints the engine's error
        // and the whole list.
        EXPECT_TRUE(ok) << error.toStdString() << "\n" << prueba::textos(lista).join(u'\n').toStdString();
        // Without this commit nothing of the save is kept, and callers see false.
        if (ok)
            tx.commit();
        return ok;
    }
    Valor valor(const QString &sql)
    {
        // Takes whichever column the hash yields first, so the query must select exactly one
        // column. No rows gives a default Valor.
        const auto r = filas(sql);
        return r.isEmpty() ? Valor() : r.first().constBegin().value();
    }

    EstadoVentas f;
    EstadoCabecera c;
    // Created afresh in SetUp and dereferenced by escribir, so no test inherits another's totals.
    std::unique_ptr<clsTotales> totales;
    ADODB::Guion lista;
    // Key of the document being saved. Tests that commit several documents give each one a key of
    // its own.
    QString sucNroLetra = QStringLiteral("000100000123A");
    // Key of the document this one is applied to; it stays empty except where the order note is
    // finalised.
    QString apSucNroLetra;

private:
    QString usuario, unidad;
    bool maderera = false;
};

// Steps 1 and 7 only: each statement after an empty element, a free element at the end.
TEST_F(TrasCabecera, FormaDeLaLista)
{
    // A positive advance amount together with a chosen invoice brings the mark, and the trip key
    // brings the link. The list is only built here, not run.
    totales->mImporteFCAnticipo = 50;
    c.mIdCpteAnticipo = QStringLiteral("000100000007A");
    c.mViaje = QStringLiteral("000200000003X");
    escribir(QStringLiteral("FC"));
    // Two seed elements, the header and its empty one, then the mark and the link each followed by
    // an empty one: 2 + 2 + 2 + 2 = 8. It is fatal because the indexes below would otherwise run
    // past the end.
    ASSERT_EQ(lista.size(), 8) << prueba::textos(lista).join(u'\n').toStdString();
    EXPECT_TRUE(TextoSentencia(lista[2]).startsWith(QStringLiteral("INSERT INTO V_MV_CPTE")));
    EXPECT_EQ(TextoSentencia(lista[3]), QString());
    EXPECT_EQ(TextoSentencia(lista[4]),
              QStringLiteral("Update V_MV_Cpte Set Anticipo = 2 where TC = 'FC' and IdComprobante = "
                             "'000100000007A'"));
    EXPECT_EQ(TextoSentencia(lista[5]), QString());
    // The trip key 000200000003X is cut by position into 0002, 00000003 and X, while the origin's
    // branch 1 and number 123 are padded to 0001 and 00000123. The amount of this link is 0.
    EXPECT_EQ(TextoSentencia(lista[6]),
              QStringLiteral(" INSERT INTO MV_APLICACION (CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, "
                             "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                             "IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)\rvalues('1001', 'VJ'  , '0002' , "
                             "'00000003' , 'X' , 'FC' , '0001' , '00000123' , 'A' , 0 , '000200000003X' , "
                             "'000100000123A' , '0') "));
    EXPECT_EQ(TextoSentencia(lista[7]), QString());

    // Nothing applies: the header's list as it was.
    totales->mImporteFCAnticipo = 0;
    // A trip key made only of blanks counts as no trip.
    c.mViaje = QStringLiteral("   ");
    escribir(QStringLiteral("FC"));
    EXPECT_EQ(lista.size(), 4);
}

TEST_F(TrasCabecera, MarcaDelAnticipo)
{
    // The doubled quote is SQL escaping: the stored key is 0001'0000007A, thirteen characters like
    // any other. The cases hand over the same key unescaped, so the update has to carry the
    // apostrophe through for the last one to match.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, Anticipo) VALUES ('FC', "
                                 "'0001''0000007A', 1)"));
    // The cases share one stored invoice, so their order matters: the one that raises Anticipo
    // from 1 to 2 comes last. With an amount but no invoice chosen the statement is still written,
    // yet it matches no row and the mark stays at 1.
    struct Caso {
        const char *nombre;
        int importe;
        const char *elegida;
        bool sentencia;
        int anticipo; // of the stored advance invoice afterwards
    } casos[] = {
        {"sin importe", 0, "0001'0000007A", false, 1},
        {"importe negativo", -5, "0001'0000007A", false, 1},
        {"sin factura elegida", 10, "", true, 1},
        {"aplicada", 10, "0001'0000007A", true, 2},
    };
    int numero = 100;
    for (const Caso &k : casos) {
        totales->mImporteFCAnticipo = k.importe;
        c.mIdCpteAnticipo = QString::fromUtf8(k.elegida);
        // Each save needs a new key: 101 padded to eight digits gives 000100000101A, and the
        // fourth case ends at 000100000104A.
        sucNroLetra = QStringLiteral("0001%1A").arg(++numero, 8, 10, QLatin1Char('0'));
        ASSERT_TRUE(grabar(QStringLiteral("FC"))) << k.nombre;
        EXPECT_EQ(siguientes().size(), k.sentencia ? 1 : 0) << k.nombre;
        EXPECT_EQ(
            valor(QStringLiteral("SELECT Anticipo FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001''0000007A'"))
                .CLng(),
            k.anticipo)
            << k.nombre;
    }
}

// A transport delivery note typed into a trip: its own trip, then its links give way to the trip of
// the box (for the document total) and the command line's (for 0).
TEST_F(TrasCabecera, EnlacesAViajes)
{
    // The book's next number is 40, so the new trip becomes 000100000040X, the key looked up at
    // the end of the test.
    libro("VJ", 1, QStringLiteral("X"), prueba::letra("X", 1, 40));
    remitoTransporte();
    // The box counts with its check set, the trip number asked for and a key typed in txtReparto;
    // mViaje is a second, independent source, so two links are expected.
    c.ChkReparto = 1;
    c.mPideNroReparto = true;
    c.txtReparto = QStringLiteral("000100000012X");
    c.mViaje = QStringLiteral("0002'0000003X"); // a key holding an apostrophe is a value
    campo("CUENTA") = QStringLiteral("O'1");
    campo("NUMERO") = QStringLiteral("123");
    // The text uses a decimal comma; in the statement the same amount appears as 1500.25.
    totales->mTotal = Moneda::desdeTexto(QStringLiteral("1500,25"));
    ASSERT_TRUE(grabar(QStringLiteral("RM")));

    // The book's counter, the trip and its link, then the links of the box.
    QStringList s = siguientes();
    // Six in order: the book's counter, the trip, the trip's link, the DELETE, the box's link and
    // the link for mViaje.
    ASSERT_EQ(s.size(), 6) << prueba::textos(lista).join(u'\n').toStdString();
    EXPECT_TRUE(s[1].startsWith(QStringLiteral(" insert into mv_VIAJES ")));
    EXPECT_TRUE(s[2].startsWith(QStringLiteral(" insert into mv_APLICACION ")));
    EXPECT_TRUE(s[2].contains(QStringLiteral("'000100000123R'")));
    // The trip's elements are followed by an empty one before the free one.
    EXPECT_EQ(prueba::textos(lista).indexOf(s[2]) + 3, prueba::textos(lista).indexOf(s[3]));
    // Drops the counter and the trip, so from here s[0] is the trip's link, s[1] the DELETE, s[2]
    // the box's link and s[3] the one for mViaje.
    s.remove(0, 2);
    // This removes every VJ link of the document, the one just inserted for the new trip included.
    // It has to run before the two inserts that follow, or it would take them away as well.
    EXPECT_EQ(s[1], QStringLiteral("DELETE FROM MV_APLICACION WHERE TC='VJ' AND TCO_ORIGEN='RM' AND "
                                   "IDCOMPROBANTE_ORIGEN='000100000123R'"));
    // The origin's letter is A, from the LETRA field, while IDCOMPROBANTE_ORIGEN ends in R: the
    // separate columns come from the fields and the key from the argument.
    EXPECT_EQ(s[2],
              QStringLiteral(" insert into mv_APLICACION (CUENTA,TC , SUCURSAL, NUMERO, LETRA,  TCO_ORIGEN, "
                             "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                             "IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)values('O''1', 'VJ'  , '0001' , "
                             "'00000012' , 'X' , 'RM' , '0001' , '00000123' , 'A' , 1500.25 , "
                             "'000100000012X' , '000100000123R' , '0') "));
    EXPECT_TRUE(s[3].startsWith(QStringLiteral(" INSERT INTO MV_APLICACION ")));

    // Sorted by trip key, so the box's 0001 trip comes first and the 0002 trip second.
    const auto enlaces = filas(QStringLiteral(
        "SELECT * FROM MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000100000123R' ORDER BY IDCOMPROBANTE"));
    ASSERT_EQ(enlaces.size(), 2);
    auto texto = [](const QHash<QString, Valor> &r, const char *col) {
        return r.value(QLatin1String(col)).textoNoNulo();
    };
    EXPECT_EQ(texto(enlaces[0], "IDCOMPROBANTE"), QStringLiteral("000100000012X"));
    EXPECT_EQ(texto(enlaces[0], "SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(texto(enlaces[0], "NUMERO"), QStringLiteral("00000012"));
    EXPECT_EQ(texto(enlaces[0], "LETRA"), QStringLiteral("X"));
    EXPECT_EQ(texto(enlaces[0], "CUENTA"), QStringLiteral("O'1"));
    EXPECT_EQ(texto(enlaces[0], "TCO_ORIGEN"), QStringLiteral("RM"));
    EXPECT_EQ(enlaces[0].value(QStringLiteral("IMPORTE")).CCur(),
              Moneda::desdeTexto(QStringLiteral("1500,25")));
    EXPECT_EQ(texto(enlaces[1], "IDCOMPROBANTE"), QStringLiteral("0002'0000003X"));
    // The cut is by position: after the four characters 0002 the next eight are '0000003, with the
    // apostrophe taking the place of a digit.
    EXPECT_EQ(texto(enlaces[1], "NUMERO"), QStringLiteral("'0000003"));
    EXPECT_EQ(enlaces[1].value(QStringLiteral("IMPORTE")).CCur(), Moneda());
    EXPECT_EQ(texto(enlaces[1], "NUMERO_ORIGEN"), QStringLiteral("00000123"));
    // The trip itself was stored (its link removed by the box's).
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM MV_VIAJES WHERE IDCOMPROBANTE = '000100000040X'")),
        1);
}

TEST_F(TrasCabecera, ContadoresDeFacturacionAutomatica)
{
    campo("CUENTA") = QStringLiteral("O'1");
    // The date starts as NULL, so any value found later was written by the save.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTES (CUENTA, FECHAULTMOV) VALUES ('O''1', NULL)"));
    // Four rows that start at nroultimacuota 4 and differ only in Cuotas, one of them NULL. The
    // update must be selective: two of the four are expected to move to 5.
    for (const char *cuotas : {"3", "0", "12", "NULL"})
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, Cuotas, nroultimacuota) "
                                     "VALUES ('O''1', %1, 4)")
                          .arg(QLatin1String(cuotas)));
    auto avanzadas = [&] {
        return cuenta(
            QStringLiteral("SELECT COUNT(*) AS N FROM MA_CUENTAS_AUTOCPTESDET WHERE nroultimacuota = 5"));
    };

    // Any other program: no counters.
    FijarProgramaFacturacionAutomatica(QStringLiteral("OTRO"));
    sucNroLetra = QStringLiteral("000100000001A");
    // The save itself must succeed, so that the missing counters are due to the program name and
    // not to a rolled-back list.
    ASSERT_TRUE(grabar(QStringLiteral("FC")));
    EXPECT_TRUE(siguientes().isEmpty());
    EXPECT_EQ(avanzadas(), 0);

    // Upper-casing the executable's name shows that letter case does not keep the counters from
    // being written.
    FijarProgramaFacturacionAutomatica(ToziJix2::NombreEjecutable().toUpper());
    sucNroLetra = QStringLiteral("000100000002A");
    ASSERT_TRUE(grabar(QStringLiteral("FC")));
    // Two statements, matching the two tables that change: the instalment rows and the account's
    // last movement date.
    EXPECT_EQ(siguientes().size(), 2);
    EXPECT_EQ(avanzadas(), 2);
    // The stored date equals the FECHA field, 10/03/2026 read day first, with no time of day.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT FECHAULTMOV FROM MA_CUENTAS_AUTOCPTES WHERE CUENTA = 'O''1'")).CDate(),
        QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
}

TEST_F(TrasCabecera, FinalizacionDeLaNotaDePedido)
{
    // Fixes the server's clock while this object lives, so the finalisation time can be compared
    // to the second. It is installed in the database, hence the check for an error before going
    // on.
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2026, 3, 10), QTime(18, 45, 30)));
    ASSERT_TRUE(servidor.error().isEmpty()) << servidor.error().toStdString();
    // The order note starts open, and its key holds an apostrophe so that the update is also tried
    // with a quoted value.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA) VALUES ('NP', "
                                 "'0001''0000009X', 0)"));
    apSucNroLetra = QStringLiteral("0001'0000009X");
    auto finalizada = [&] {
        return valor(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'NP'")).CLng() != 0;
    };

    // Lines still pending but the operator did not ask: the order stays open.
    c.mDiferenciaConAplicado = true;
    c.mFinalizarNP = false;
    // The list is built but not run: here and in the next case it is enough that no statement was
    // added.
    escribir(QStringLiteral("FC"), QStringLiteral("NP"));
    EXPECT_TRUE(siguientes().isEmpty());

    // A lumber yard never finalises here, even when asked to.
    ModGlobal::gMaderera = true;
    // Both flags are on, so gMaderera alone explains the empty result. It is switched off again
    // below because the remaining cases need the statement.
    c.mDiferenciaConAplicado = c.mFinalizarNP = true;
    escribir(QStringLiteral("FC"), QStringLiteral("NP"));
    EXPECT_TRUE(siguientes().isEmpty());
    ModGlobal::gMaderera = false;

    // A save that fails leaves the order note open.
    c.mDiferenciaConAplicado = c.mFinalizarNP = true;
    {
        ADODB::Transaccion tx(db->gCnn());
        // The applied type is given in lower case and still produces the statement, while the
        // stored row says NP.
        escribir(QStringLiteral("FC"), QStringLiteral("np"));
        ASSERT_EQ(siguientes().size(), 1);
        // The table refuses a NULL type, so the list fails after the finalising update has already
        // run. The empty element added behind it keeps the list ending in a free one.
        lista << ADODB::Sentencia{QStringLiteral("INSERT INTO V_MV_CPTE (TC) VALUES (NULL)"), {}}
              << ADODB::Sentencia{};
        EXPECT_FALSE(correr());
    }
    // Read after the block has closed the transaction, so it sees what was really kept.
    EXPECT_FALSE(finalizada());

    // The save that commits finalises it, with the server's time.
    sucNroLetra = QStringLiteral("000100000124A");
    ASSERT_TRUE(grabar(QStringLiteral("FC"), QStringLiteral("np")));
    EXPECT_TRUE(finalizada());
    EXPECT_EQ(valor(QStringLiteral("SELECT FECHAFINALIZACION FROM V_MV_CPTE WHERE TC = 'NP'")).CDate(),
              QDateTime(QDate(2026, 3, 10), QTime(18, 45, 30)));
}

// ---- The trip of a transport delivery note ---------------------------------------------------------

class Viaje : public TrasCabecera {
protected:
    // Adds a driver, the delivery data and distinct totals to the parent's setup, so a value
    // stored in the wrong column would show up.
    void SetUp() override
    {
        TrasCabecera::SetUp();
        // The driver's code is stored padded to four characters, whereas mChofer below is a bare
        // 7; the lookup has to pad it to find the row.
        ejecutar(*db, QStringLiteral("INSERT INTO MA_CHOFERES (codigo, apellido, Nombres, VEHICULO) VALUES "
                                     "('   7', 'O''Neill', 'Juan', 'AB 123 CD')"));
        // Must come after the parent's SetUp, which selects an invoice type.
        remitoTransporte();
        c.mChofer = QStringLiteral("7");
        c.mFechaEntrega = QStringLiteral("12/03/2026");
        // The outer blanks are there to be trimmed; the inner blank and the apostrophe have to
        // survive.
        c.mDatosTransporte = QStringLiteral("  Depósito D'Amico  ");
        totales->mTotal = Moneda::desdeTexto(QStringLiteral("990,5"));
        totales->mTotalKG = Moneda::desdeTexto(QStringLiteral("120,75"));
        totales->mTotalBL = 8;
        totales->mTotalM3 = Moneda::desdeTexto(QStringLiteral("1,5"));
    }
    long contador()
    {
        // X_ULTIMO_NRO holds the next number to hand out, despite its name: once trip 1 is saved
        // it reads 2.
        return cuenta(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'VJ'"));
    }
    QList<QHash<QString, Valor>> viajes()
    {
        // Keys are zero-padded, so text order is number order and the last row is the newest trip
        // of a single book.
        return filas(QStringLiteral("SELECT * FROM MV_VIAJES ORDER BY IDCOMPROBANTE"));
    }
};

TEST_F(Viaje, FilaDelViajeYSuEnlace)
{
    // A counter at 0 is treated as 1: the first trip is 000100000001X and the counter moves on to
    // 2.
    libro("VJ", 1, QStringLiteral("X"), prueba::letra("X", 1, 0)); // a book never used
    ASSERT_TRUE(grabar(QStringLiteral("RM")));
    const auto v = viajes();
    ASSERT_EQ(v.size(), 1);
    auto texto = [&](const char *col) { return v[0].value(QLatin1String(col)).textoNoNulo(); };
    EXPECT_EQ(texto("IDCOMPROBANTE"), QStringLiteral("000100000001X"));
    EXPECT_EQ(texto("TC"), QStringLiteral("VJ"));
    EXPECT_EQ(texto("VEHICULO"), QStringLiteral("AB 123 CD"));
    EXPECT_EQ(texto("CHOFER"), QStringLiteral("   7"));
    // Built from the driver's surname and first names joined by a comma and a blank.
    EXPECT_EQ(texto("NOMBRE_CHOFER"), QStringLiteral("O'Neill, Juan"));
    EXPECT_EQ(texto("PRECINTO"), QString());
    EXPECT_EQ(texto("OBSERVACIONES"), QStringLiteral("Depósito D'Amico"));
    // The trip carries the delivery date, 12/03/2026, not the document's 10/03/2026.
    EXPECT_EQ(v[0].value(QStringLiteral("FECHA")).CDate(), QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
    EXPECT_EQ(v[0].value(QStringLiteral("TOTAL_KILOS")).CCur(), Moneda::desdeTexto(QStringLiteral("120,75")));
    EXPECT_EQ(v[0].value(QStringLiteral("TOTAL_BULTOS")).CCur(), Moneda(8));
    EXPECT_EQ(v[0].value(QStringLiteral("TOTAL_M3")).CCur(), Moneda::desdeTexto(QStringLiteral("1,5")));
    EXPECT_EQ(contador(), 2);

    const auto e = filas(QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC = 'VJ'"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(), QStringLiteral("000100000001X"));
    // The link points from the trip back to the delivery note and, unlike a link for mViaje,
    // carries the document's total.
    EXPECT_EQ(e[0].value(QStringLiteral("IDCOMPROBANTE_ORIGEN")).textoNoNulo(), Remito);
    EXPECT_EQ(e[0].value(QStringLiteral("TCO_ORIGEN")).textoNoNulo(), QStringLiteral("RM"));
    EXPECT_EQ(e[0].value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("1001"));
    EXPECT_EQ(e[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeTexto(QStringLiteral("990,5")));
}

TEST_F(Viaje, ChoferesYTipos)
{
    libro("VJ", 1, QStringLiteral("X"), prueba::letra("X", 1, 10));
    // An unknown or empty driver does not stop the save: the trip is stored with the code padded
    // or cut to four characters and with no name or vehicle. So 9 becomes three blanks and a 9,
    // and the long code keeps just its first four characters, 7' O. The last two cases show that
    // other types make no trip even with a known driver.
    struct Caso {
        const char *nombre;
        const char *item; // the type item chosen
        const char *chofer;
        bool viaje;
        const char *guardado, *nombreChofer, *vehiculo;
    } casos[] = {
        {"chofer desconocido", "RM-T", "9", true, "   9", "", ""},
        {"sin chofer", "RM-T", "", true, "", "", ""},
        {"codigo con apostrofe, ajustado a 4", "RM-T", "7' OR '1'='1", true, "7' O", "", ""},
        {"remito comun", "RM", "7", false, "", "", ""},
        {"factura", "FC", "7", false, "", "", ""},
    };
    int numero = 200;
    for (const Caso &k : casos) {
        tipo(QLatin1String(k.item), QStringLiteral("Remito Transporte"));
        c.mChofer = QString::fromUtf8(k.chofer);
        sucNroLetra = QStringLiteral("0001%1R").arg(++numero, 8, 10, QLatin1Char('0'));
        const int antes = viajes().size();
        // The type passed on comes from the item selected above, so the choice between trip and no
        // trip rests on the item and not on a type fixed by the test.
        ASSERT_TRUE(grabar(f.FNTC())) << k.nombre;
        const auto v = viajes();
        ASSERT_EQ(v.size(), antes + (k.viaje ? 1 : 0)) << k.nombre;
        if (!k.viaje)
            continue;
        const auto &r = v.last();
        EXPECT_EQ(r.value(QStringLiteral("CHOFER")).textoNoNulo(), QString::fromUtf8(k.guardado)) << k.nombre;
        EXPECT_EQ(r.value(QStringLiteral("NOMBRE_CHOFER")).textoNoNulo(), QString::fromUtf8(k.nombreChofer))
            << k.nombre;
        EXPECT_EQ(r.value(QStringLiteral("VEHICULO")).textoNoNulo(), QString::fromUtf8(k.vehiculo))
            << k.nombre;
    }
    // The drivers' table still has its one row: unknown codes are not added to it, and the code
    // with quotes was taken as a plain value.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM MA_CHOFERES")), 1);

    // Another type clears the column list and appends nothing.
    lista = {ADODB::Sentencia{}};
    // Called directly with no number: a type that makes no trip must not need one.
    ActualizaViaje(prueba::documentoDe(f, c, *totales), std::nullopt, lista, QStringLiteral("FC"),
                   sucNroLetra);
    EXPECT_EQ(prueba::textos(lista), QStringList{QString()});
}

TEST_F(Viaje, GrabacionFallidaSinViajeNiNumero)
{
    libro("VJ", 1, QStringLiteral("X"), prueba::letra("X", 1, 5));
    {
        ADODB::Transaccion tx(db->gCnn());
        escribir(QStringLiteral("RM"));
        // Refused by the table after the trip's statements have run, which leaves the counter, the
        // trip and its link to be undone together.
        lista << ADODB::Sentencia{QStringLiteral("INSERT INTO V_MV_CPTE (TC) VALUES (NULL)"), {}}
              << ADODB::Sentencia{};
        EXPECT_FALSE(correr());
    }
    EXPECT_TRUE(viajes().isEmpty());
    // The number is given back: 5 was taken while the list was built, and the rollback leaves 5 as
    // the next one, so a failed save makes no gap.
    EXPECT_EQ(contador(), 5);
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM MV_APLICACION")).isEmpty());

    // The books used up: the save is refused and the message waits for the rollback.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_NRO_HASTA = 4 WHERE CODIGO = 'VJ'"));
    {
        ADODB::Transaccion tx(db->gCnn());
        // The limit is now 4 and the next number 5, so the book has nothing left. The refusal
        // comes out of escribir as an exception, before any statement of the list runs.
        try {
            escribir(QStringLiteral("RM"));
            ADD_FAILURE() << "the trip got a number";
        } catch (const NumeroDeViajeRechazado &e) {
            EXPECT_FALSE(e.numero.ok);
            EXPECT_EQ(e.Number, ErrorNumeroDeViaje);
            EXPECT_FALSE(e.Description.isEmpty());
        }
    }
    // No dialog was shown while the transaction was open; the text travels in the exception for
    // the caller to show.
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // Outside a transaction there is no number to take.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET X_NRO_HASTA = 1000 WHERE CODIGO = 'VJ'"));
    // The limit was raised first, so the missing transaction is the only reason left to throw. The
    // counter must not have moved.
    EXPECT_THROW(escribir(QStringLiteral("RM")), ErrorVB);
    EXPECT_EQ(contador(), 5);
}

// Two workstations saving transport delivery notes at once: every trip its own number.
TEST_F(Viaje, DosEstacionesALaVez)
{
    // Number of trips saved by each side, passed to the child as well so that the expected totals
    // follow from it: 30 trips and a counter of 31.
    constexpr int Cada = 15;
    libro("VJ", 1, QStringLiteral("X"), prueba::letra("X", 1, 1));
    // A second process on the same database, started before the loop so that both take numbers
    // from the one VJ book while they overlap.
    prueba::HijoConcurrente otra(base->cadena(), {QStringLiteral("viajes"), QString::number(Cada)},
                                 QStringLiteral("kd_hijo_viaje"));
    for (int i = 0; i < Cada; ++i) {
        sucNroLetra = QStringLiteral("0001%1R").arg(i + 1, 8, 10, QLatin1Char('0'));
        ASSERT_TRUE(grabar(QStringLiteral("RM")));
    }
    // Waits for the child to finish; the rows can only be counted once both sides are done.
    const QStringList lineas = otra.terminar();
    EXPECT_TRUE(lineas.contains(QStringLiteral("listo %1 0").arg(Cada))) << lineas.join(u'\n').toStdString();
    QSet<QString> distintos;
    for (const auto &r : viajes())
        distintos.insert(r.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo());
    // A number handed out twice would collapse in the set and leave fewer than 30 keys.
    EXPECT_EQ(distintos.size(), 2 * Cada);
    // Checks each number from 1 to 30, so there are neither repeats nor gaps in the book.
    for (int k = 1; k <= 2 * Cada; ++k)
        EXPECT_TRUE(distintos.contains(QStringLiteral("0001%1X").arg(k, 8, 10, QLatin1Char('0')))) << k;
    EXPECT_EQ(contador(), 2 * Cada + 1);
}

} // namespace
