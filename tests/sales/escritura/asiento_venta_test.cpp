// The accounting entry lines of a saved sales document, on the engine of this run: which lines are
// written and how they count, the columns of a line and of the entry's header line with its VAT-book
// amounts, and the rows the statements store.
#include "sales/escritura/asiento_venta.h"

#include "db/modglobal_sesion.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "sales/escritura/asiento_mutuales.h"
#include "sales/totales/modelo_totales.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/guion_prueba.h"
#include "support/insercion_prueba.h"
#include "util/constructores.h"
#include "util/scripts.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace Ventas;

using prueba::Insercion;

// An "INSERT INTO MV_ASIENTOS (...) VALUES (...)".
Insercion leerLineaDeAsiento(const QString &sentencia)
{
    // The prefix pins the table and the first three columns. EXPECT is used because ASSERT macros
    // can't be used in a function that returns a value, so parsing goes on even after a mismatch.
    EXPECT_TRUE(
        sentencia.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,FechaSubDiario,Mes_Operativo,")))
        << sentencia.toStdString();
    EXPECT_TRUE(sentencia.endsWith(u')'));
    return prueba::leerInsercion(sentencia);
}

// Fixture that holds one sales document and one entry in progress. The writer also reads
// process-wide values from ModGlobal, so they are saved before a case and put back after it.
// Otherwise the user, business unit or till of one case would show up in the next.
class Asiento : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base must run first, since the insert below needs the open db. The three globals
        // have to be copied before inicial() overwrites them.
        prueba::ConEsquema::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        // The voucher type the document uses. Its SISTEMA text is what the header line is expected
        // to carry in LIVA_TIPO.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) "
                                     "VALUES ('FC', 'Factura', 'Vadoza')"));
        cmn = std::make_unique<ClsCmnCptes>();
        inicial();
    }
    // The document, the entry and the run's values every case starts from.
    void inicial()
    {
        // Table-driven cases call this method again before each row, so whatever one row may
        // change, globals included, has to be set back here.
        ModGlobal::gUsuarioLogeado = QStringLiteral("ana");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gCaja = QStringLiteral("2");
        gGeneracionPorLote = false;
        f.mDebitosProveedores = false;
        f.mEDebitosProveedores = false;
        s = EstadoAsiento();
        lista.clear();
        // The entry is dropped before the document and the check results it was built from are
        // replaced, and is rebuilt once they hold their new values.
        d.reset();
        v = DocumentoVenta();
        resultado = ResultadoChequeos();
        // Cases change v and resultado after this point and expect the next line to show it, so
        // the entry has to keep seeing these same objects and not a snapshot of them.
        d = std::make_unique<DocumentoAsiento>(f, v, *cmn, resultado);
        v.encabezado.tipoBase = QStringLiteral("FC");
        v.encabezado.fecha = QDate(2024, 3, 5);
        // The blanks around the account and the name are deliberate: the header line is expected
        // to carry 'C1001' and 'Panadería Sur', both trimmed.
        v.cliente.cuenta = QStringLiteral(" C1001 ");
        v.cliente.nombre = QStringLiteral("  Panadería Sur  ");
        v.cliente.documentoNumero = QStringLiteral("20123456786");
        v.cliente.condicionIva = QStringLiteral("1");
        v.encabezado.observaciones = QStringLiteral("Venta");
        v.totales.total = Moneda(121);
        // The amounts agree with each other: a net of 100 at 21 % gives 21 of VAT and the total of
        // 121.
        v.totales.netoGravado = Moneda(100);
        v.totales.iva.importe = Moneda(21);
        v.totales.iva.alicuota = Moneda(21);
        auto &a = s.AsientoEnCurso;
        a.NumeroAsiento = 57;
        a.Periodo = QStringLiteral("2024");
        a.TC = QStringLiteral("FC");
        a.Sucursal = QStringLiteral("0001");
        a.Numero = QStringLiteral("00000123");
        a.Letra = QStringLiteral("A");
        a.Tipo_Reg = QStringLiteral("VT");
        a.IdMotivo = QStringLiteral("1");
        a.CabeceraGrabada = true; // most cases look at a plain line
    }
    // Undoes SetUp in reverse. The entry goes before the cmn object it was built from, and the
    // base is closed last. The batch flag is simply put back to false, because one case turns it
    // on.
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        gGeneracionPorLote = false;
        d.reset();
        cmn.reset();
        prueba::ConEsquema::TearDown();
    }
    // Sets a line and hands it to the writer.
    void linea(const QString &cuenta, const char *lado, Moneda importe)
    {
        // Only these three fields are set. Bank, card or branch data that a case stored in
        // LineaAsiento beforehand reaches the writer along with them.
        s.LineaAsiento.Cuenta = cuenta;
        s.LineaAsiento.DebeHaber = QLatin1String(lado);
        s.LineaAsiento.Importe = importe;
        AgregaLineaAsiento(s, *d, lista);
    }
    // One line on an empty script: its statement.
    Insercion unaLinea()
    {
        // A script ends in an empty statement that the writer fills, adding a new empty one behind
        // it. One element therefore becomes two, and the line is at index 0. Only the script
        // starts afresh: Secuencia, the totals and CabeceraGrabada carry over from earlier calls
        // in the same case.
        lista = {ADODB::Sentencia{}};
        linea(QStringLiteral("1.1.01"), "D", Moneda(121));
        EXPECT_EQ(lista.size(), 2);
        return leerLineaDeAsiento(TextoSentencia(lista.value(0)));
    }
    // Runs the script as the save's batch; false (and the test fails) when it does not commit.
    bool grabar()
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        // The outcome comes back through huboError and textoError. On failure the message prints
        // the whole script too, so the statement at fault can be found.
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        EXPECT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
        return !huboError;
    }
    // Reads back the stored row with the given Secuencia, which has to be unique in the table. The
    // callers look columns up by their names in capitals, without the brackets used in the INSERT.
    QHash<QString, Valor> fila(int secuencia)
    {
        const auto r = filas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE Secuencia = %1").arg(secuencia));
        EXPECT_EQ(r.size(), 1);
        return r.value(0);
    }

    // f, v, cmn and resultado are declared before d, which is built from them. Members are
    // destroyed in reverse order, so d goes first even if TearDown did not get to run.
    EstadoVentas f;
    DocumentoVenta v;
    std::unique_ptr<ClsCmnCptes> cmn;
    ResultadoChequeos resultado; // what the entry takes of the checks
    std::unique_ptr<DocumentoAsiento> d;
    EstadoAsiento s;
    ADODB::Guion lista;

private:
    // The ModGlobal values found at the start, kept for TearDown.
    QString usuario, unidad, caja;
};

// ---- Which lines are written and how they count ---------------------------------------------------

TEST_F(Asiento, LineasOmitidasYTotalesPorLado)
{
    // The script already holds a statement, so the case also shows that lines go in after it and
    // leave it unchanged.
    lista = prueba::guion({QStringLiteral("SELECT 1"), QString()});
    s.AsientoEnCurso.CabeceraGrabada = false;
    // secuencia, debe and haber are the running values expected after the row, not the row's own
    // share. A skipped row therefore repeats those of the row before it: the last one stays at 3,
    // -5 and 7.
    struct Caso {
        const char *cuenta, *lado;
        Moneda importe;
        bool escrita;
        int secuencia;
        Moneda debe, haber;
    } casos[] = {
        {"   ", "D", Moneda(10), false, 0, Moneda(), Moneda()},     // account of blanks only
        {"1.1.01", "D", Moneda(), false, 0, Moneda(), Moneda()},    // amount 0
        {"1.1.01", "D", Moneda(-5), true, 1, Moneda(-5), Moneda()}, // a negative amount, with its sign
        {"4.1.01", "h", Moneda(7), true, 2, Moneda(-5), Moneda(7)}, // "h" counts in Haber
        {"4.1.02", "X", Moneda(9), true, 3, Moneda(-5), Moneda(7)}, // written, counted in neither
        {"", "H", Moneda(3), false, 3, Moneda(-5), Moneda(7)},      // empty account
    };
    // Counts "SELECT 1" and the trailing empty statement. Three of the six rows are written, so
    // the script ends with five elements.
    qsizetype esperadas = 2;
    for (const Caso &k : casos) {
        linea(QLatin1String(k.cuenta), k.lado, k.importe);
        if (k.escrita)
            ++esperadas;
        EXPECT_EQ(lista.size(), esperadas) << k.cuenta;
        // The last statement must be empty after skipped rows as well, since the next line is
        // written into it.
        EXPECT_TRUE(lista.last().texto.isEmpty());
        EXPECT_EQ(s.AsientoEnCurso.Secuencia, k.secuencia) << k.cuenta;
        EXPECT_EQ(s.AsientoEnCurso.TotalDebe, k.debe) << k.cuenta;
        EXPECT_EQ(s.AsientoEnCurso.TotalHaber, k.haber) << k.cuenta;
        // The header line is the first one written, not a skipped one.
        EXPECT_EQ(s.AsientoEnCurso.CabeceraGrabada, esperadas > 2) << k.cuenta;
    }
    EXPECT_EQ(TextoSentencia(lista[0]), QStringLiteral("SELECT 1"));
    // The first written line is the one for -5. It took the header although two rows came before
    // it, because those were skipped without using up a sequence number or the header flag.
    const Insercion primera = leerLineaDeAsiento(TextoSentencia(lista[1]));
    EXPECT_EQ(primera["Secuencia"], QStringLiteral("1"));
    EXPECT_EQ(primera["Importe"], QStringLiteral("-5"));
    EXPECT_TRUE(primera.tiene("LIVA_TOTAL"));
    const Insercion segunda = leerLineaDeAsiento(TextoSentencia(lista[2]));
    EXPECT_EQ(segunda["Secuencia"], QStringLiteral("2"));
    // The side is stored as it was given. The lower-case "h" was added to TotalHaber but isn't
    // turned into a capital in the statement.
    EXPECT_EQ(segunda["[Debe-Haber]"], QStringLiteral("'h'"));
    EXPECT_FALSE(segunda.tiene("CabCuenta"));
    EXPECT_EQ(leerLineaDeAsiento(TextoSentencia(lista[3]))["[Debe-Haber]"], QStringLiteral("'X'"));
}

// ---- The columns of a line ------------------------------------------------------------------------

TEST_F(Asiento, ColumnasDeUnaLineaComun)
{
    const Insercion l = unaLinea();
    const char *const columnas[] = {"Fecha",           "FechaSubDiario",
                                    "Mes_Operativo",   "[NUMERO ASIENTO]",
                                    "Cuenta",          "SucursalCuenta",
                                    "Secuencia",       "CabImporte",
                                    "[Debe-Haber]",    "Importe",
                                    "Periodo",         "TC",
                                    "Sucursal",        "Numero",
                                    "Letra",           "Tipo_Reg",
                                    "Detalle",         "Moneda",
                                    "cotizacion",      "IdVendedor",
                                    "IdMotivo",        "Vencimiento",
                                    "USUARIO_LOGEADO", "IdCajas",
                                    "Unegocio",        "FechaHora_Grabacion"};
    QStringList esperadas;
    for (const char *c : columnas)
        esperadas << QLatin1String(c);
    // Compares names and order together, so a column that is added, dropped or moved fails here.
    // These 26 columns are the base on which the header, bank, card and origin columns are counted
    // in the cases below.
    EXPECT_EQ(l.columnas, esperadas);
    // The month of the document's date, 5 March 2024, as quoted text without a leading zero.
    EXPECT_EQ(l["Mes_Operativo"], QStringLiteral("'3'"));
    EXPECT_EQ(l["[NUMERO ASIENTO]"], QStringLiteral("57"));
    // No branch was set for the account, which gives 0 and not NULL.
    EXPECT_EQ(l["SucursalCuenta"], QStringLiteral("0"));
    EXPECT_EQ(l["CabImporte"], QStringLiteral("121"));
    // Short codes are right-aligned in four characters: "1" becomes three blanks and a 1. The same
    // goes for the currency, the till and the business unit.
    EXPECT_EQ(l["IdMotivo"], QStringLiteral("'   1'"));
    EXPECT_EQ(l["Moneda"], QStringLiteral("'   1'"));
    EXPECT_EQ(l["IdVendedor"], QStringLiteral("NULL"));
    EXPECT_EQ(l["Vencimiento"], QStringLiteral("NULL"));
    EXPECT_EQ(l["IdCajas"], QStringLiteral("'   2'"));
    EXPECT_EQ(l["Unegocio"], QStringLiteral("'   1'"));
    EXPECT_TRUE(l["USUARIO_LOGEADO"].endsWith(QStringLiteral(" ana'")));
    // 50 characters plus the two quotes: "ana" stands at the right, behind 47 blanks.
    EXPECT_EQ(l["USUARIO_LOGEADO"].size(), 52);
}

TEST_F(Asiento, ValoresDeLasColumnasSegunElDocumento)
{
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        const char *columna, *valor;
    } casos[] = {
        {"sucursal de la cuenta 0003", [this] { s.LineaAsiento.SucursalCuenta = QStringLiteral("0003"); },
         "SucursalCuenta", "3"},
        {"vendedor 12", [this] { v.encabezado.vendedor = QStringLiteral("12"); }, "IdVendedor", "'  12'"},
        {"unidad Null", [] { ModGlobal::gUnidadNegocio = QStringLiteral("Null"); }, "Unegocio", "NULL"},
        {"usuario vacío", [] { ModGlobal::gUsuarioLogeado.clear(); }, "USUARIO_LOGEADO", "NULL"},
        {"caja vacía", [] { ModGlobal::gCaja = QStringLiteral("  "); }, "IdCajas", "NULL"},
        {"moneda 2", [this] { s.mMonedaCpte4 = QStringLiteral("2"); }, "Moneda", "'   2'"},
        {"cotización", [this] { s.Cotiza = Moneda::desdeTexto(QStringLiteral("1234,5")); }, "cotizacion",
         "1234.5"},
        {"vencimiento del documento", [this] { v.encabezado.vencimiento = QDate(2024, 3, 10); },
         "Vencimiento", nullptr},
        {"cuotas que no son un número",
         [this] {
             // The number of instalments goes into the statement without quotes, as 3 does in the
             // next case. Text that isn't a number can't be written that way, so NULL takes its
             // place.
             s.LineaAsiento.EsTarjeta = true;
             s.LineaAsiento.TJ_Cuotas = QStringLiteral("3); DELETE FROM MV_ASIENTOS --");
         },
         "TJ_Cuotas", "NULL"},
    };
    for (const Caso &k : casos) {
        // Has to come before preparar(), because it would undo the change the row makes. It also
        // drops what the row before left in the line, the entry and the globals.
        inicial();
        k.preparar();
        const Insercion l = unaLinea();
        if (k.valor)
            EXPECT_EQ(l[k.columna], QLatin1String(k.valor)) << k.nombre;
        else
            EXPECT_NE(l[k.columna], QStringLiteral("Null")) << k.nombre;
    }
}

TEST_F(Asiento, ConceptoLargoPagoConBancoTarjetaYOrigen)
{
    // 190 letters, then 25 characters with eight apostrophes, then 40 more: 255 in all. The cut at
    // 200 falls after "b'c'd'e'f'", in the middle of the stretch with apostrophes.
    v.encabezado.observaciones =
        QString(190, u'a') + QStringLiteral("b'c'd'e'f'g'h'i'jjjjjjjjj") + QString(40, u'z');
    s.LineaAsiento.IdBanco = QStringLiteral("7");
    s.LineaAsiento.NroComprobanteBancario = QStringLiteral("000123");
    s.LineaAsiento.Clearing = 48;
    s.LineaAsiento.VencimientoCheque = QDate(2024, 3, 10);
    s.LineaAsiento.EsTarjeta = true;
    s.LineaAsiento.TJ_Cuotas = QStringLiteral("3");
    Insercion l = unaLinea();
    // The text is cut first and its apostrophes are doubled afterwards. 200 characters with five
    // apostrophes give 205, or 207 with the outer quotes. Doubling first would cut the text
    // earlier and could split a pair.
    const QString concepto = v.encabezado.observaciones.trimmed().left(200);
    EXPECT_EQ(l["Detalle"],
              QStringLiteral("'") + QString(concepto).replace(u'\'', QStringLiteral("''")) + u'\'');
    EXPECT_EQ(l["IdBanco"], QStringLiteral("'   7'"));
    EXPECT_EQ(l["Clearing"], QStringLiteral("48"));
    EXPECT_EQ(l["ChPropio"], QStringLiteral("0"));
    // The account of origin is the customer's, trimmed, and not the account of the line.
    EXPECT_EQ(l["CuentaOrigen"], QStringLiteral("'C1001'"));
    EXPECT_EQ(l["TJ_Cuotas"], QStringLiteral("3"));
    // There is neither an applied document nor a mutual voucher and the batch mode is off, so the
    // two origin columns are left out altogether instead of being written as NULL.
    EXPECT_FALSE(l.tiene("Tc_Origen"));
    EXPECT_FALSE(l.tiene("CPTE_ORIGEN"));

    // Origin columns: an applied document, a mutual voucher or the batch mode.
    s.LineaAsiento = {};
    // The type comes from the checks and the number from the document. Branch, number and letter
    // are joined without separators: 0001, 00000007 and R give 000100000007R.
    resultado.AP_TC = QStringLiteral("RM");
    v.aplicado = {QStringLiteral("0001"), QStringLiteral("00000007"), QStringLiteral("R")};
    l = unaLinea();
    EXPECT_EQ(l["Tc_Origen"], QStringLiteral("'RM'"));
    EXPECT_EQ(l["CPTE_ORIGEN"], QStringLiteral("'000100000007R'"));
    // Takes the applied document away again, so that the origin can only come from the mutual
    // voucher set next.
    resultado.AP_TC = QStringLiteral("...");
    v.aplicado = {};
    d->FacturaMutuales = true;
    const DocumentoMutual mutual{QStringLiteral("MU"), QStringLiteral("0002"), QStringLiteral("00000009"),
                                 QStringLiteral("X")};
    // The entry is given a plain pointer, so the voucher has to stay alive for the unaLinea() call
    // that reads it.
    d->mutual = &mutual;
    l = unaLinea();
    EXPECT_EQ(l["Tc_Origen"], QStringLiteral("'MU'"));
    EXPECT_EQ(l["CPTE_ORIGEN"], QStringLiteral("'000200000009X'"));
    d->FacturaMutuales = false;
    // The mutual flag is off again and no document is applied, so the batch mode alone has to
    // bring the origin column in.
    gGeneracionPorLote = true;
    EXPECT_TRUE(unaLinea().tiene("Tc_Origen"));
}

// ---- The header line and its VAT-book amounts -----------------------------------------------------

TEST_F(Asiento, LibroDeIvaEnLaPrimeraLineaEscrita)
{
    s.AsientoEnCurso.CabeceraGrabada = false;
    // The rate is read with a decimal comma and must come out as 10.5 with a point, since a comma
    // would separate two values in the SQL.
    v.totales.ivaRecargo.alicuota = Moneda::desdeTexto(QStringLiteral("10,5"));
    Insercion l = unaLinea();
    // The 21 header columns are four about the customer and 17 of the VAT book. They are inserted
    // as a block right after IdMotivo, and CabCuenta is the first of them.
    EXPECT_EQ(l.columnas.size(), 26 + 21);
    EXPECT_EQ(l.columnas.indexOf(QStringLiteral("CabCuenta")),
              l.columnas.indexOf(QStringLiteral("IdMotivo")) + 1);
    EXPECT_EQ(l["CabCuenta"], QStringLiteral("'C1001'"));
    EXPECT_EQ(l["CabNombre"], QStringLiteral("'Panadería Sur'"));
    EXPECT_EQ(l["CabCuit"], QStringLiteral("'20123456786'"));
    EXPECT_EQ(l["CabCondIVA"], QStringLiteral("'   1'"));
    EXPECT_EQ(l["LIVA_TIPO"], QStringLiteral("'Vadoza'"));
    EXPECT_EQ(l["LIVA_TOTAL"], QStringLiteral("121"));
    EXPECT_EQ(l["LIVA_RET_GANANCIAS"], QStringLiteral("0"));
    EXPECT_EQ(l["LIVA_ALICIVA"], QStringLiteral("21"));
    EXPECT_EQ(l["LIVA_ALICIVAREC"], QStringLiteral("10.5"));
    // The writer sets the flag itself once the header has gone out. To get another header, a case
    // has to clear it, as is done below.
    EXPECT_TRUE(s.AsientoEnCurso.CabeceraGrabada);
    // The next line of the same entry carries none of them.
    linea(QStringLiteral("4.1.01"), "H", Moneda(121));
    EXPECT_FALSE(leerLineaDeAsiento(TextoSentencia(lista[1])).tiene("LIVA_TIPO"));

    // Supplier debit notes are a purchase for the VAT book.
    f.mDebitosProveedores = true;
    s.AsientoEnCurso.CabeceraGrabada = false;
    EXPECT_EQ(unaLinea()["LIVA_TIPO"], QStringLiteral("'Compras'"));
}

// The voucher type decides the sign of the VAT-book amounts, and a setting decides which column
// takes the untaxed net of the articles. Both show only in the header line, so the flag is cleared
// before each line that is examined.
TEST_F(Asiento, NotaDeCreditoYNoGravadoDeArticulos)
{
    // A credit note: signed VAT-book amounts, unsigned total and rate.
    v.encabezado.tipoBase = QStringLiteral("NC");
    s.AsientoEnCurso.CabeceraGrabada = false;
    Insercion l = unaLinea();
    EXPECT_EQ(l["LIVA_TOTAL"], QStringLiteral("-121"));
    EXPECT_EQ(l["LIVA_IMPNETOGRAV"], QStringLiteral("-100"));
    EXPECT_EQ(l["LIVA_IMPIVA"], QStringLiteral("-21"));
    EXPECT_EQ(l["CabImporte"], QStringLiteral("121"));
    EXPECT_EQ(l["LIVA_ALICIVA"], QStringLiteral("21"));

    // The untaxed net of the article lines goes to the exempt column with the setting.
    v.encabezado.tipoBase = QStringLiteral("FC");
    // Of the 50 untaxed, 30 come from article lines. With the setting those 30 move over: 50 - 30
    // = 20 stay untaxed, and 30 + 5 of internal tax = 35 are exempt. Without it the columns hold
    // 50 and 5. The sum is 55 either way.
    v.totales.netoNoGravado = Moneda(50);
    v.totales.netoNoGravadoArticulos = Moneda(30);
    v.totales.impuestoInterno = Moneda(5);
    for (bool exento : {true, false}) {
        resultado.ArtExentoaNoGrav = exento;
        s.AsientoEnCurso.CabeceraGrabada = false;
        l = unaLinea();
        EXPECT_EQ(l["LIVA_IMPNETONGRAV"], exento ? QStringLiteral("20") : QStringLiteral("50"));
        EXPECT_EQ(l["LIVA_EXENTO"], exento ? QStringLiteral("35") : QStringLiteral("5"));
    }
}

// ---- Bad input ------------------------------------------------------------------------------------

TEST_F(Asiento, EntradaInvalidaNoEscribeNada)
{
    // The numbers are those of Visual Basic's run-time errors: 13 is a type mismatch, 6 an
    // overflow and 5 an invalid call. The counter is a 16-bit integer, so the line after 32767 has
    // no number left.
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        long numero;
    } casos[] = {
        {"documento sin fecha", [this] { v.encabezado.fecha.reset(); }, 13},
        {"contador al máximo", [this] { s.AsientoEnCurso.Secuencia = 32767; }, 6},
        {"tipo sin signo", [this] { v.encabezado.tipoBase = QStringLiteral("ZZ"); }, 5},
    };
    for (const Caso &k : casos) {
        inicial();
        s.AsientoEnCurso.CabeceraGrabada = false;
        k.preparar();
        // Taken after preparar(), because one row sets the counter itself and the value to keep is
        // then 32767, not 0.
        const std::int16_t secuencia = s.AsientoEnCurso.Secuencia;
        lista = prueba::guion({QStringLiteral("SELECT 1"), QString()});
        const QStringList antes = prueba::textos(lista);
        // The unknown type's message.
        std::optional<DialogosDePrueba> dialogos;
        // Only this row is expected to show a message. Its answer has to be in place before
        // linea() runs, because the message comes up during that call.
        if (k.numero == 5) {
            dialogos.emplace();
            (*dialogos)->responder(vbOK);
        }
        try {
            linea(QStringLiteral("1.1.01"), "D", Moneda(121));
            ADD_FAILURE() << k.nombre;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, k.numero) << k.nombre;
        }
        // A rejected line must leave no trace: the script, the counter, the header flag and the
        // debit total stay as they were. The writer therefore has to finish whatever can fail
        // before it changes any of them.
        EXPECT_EQ(prueba::textos(lista), antes) << k.nombre;
        EXPECT_EQ(s.AsientoEnCurso.Secuencia, secuencia) << k.nombre;
        EXPECT_FALSE(s.AsientoEnCurso.CabeceraGrabada) << k.nombre;
        EXPECT_EQ(s.AsientoEnCurso.TotalDebe, Moneda()) << k.nombre;
    }
}

// ---- What the statements store ----------------------------------------------------------------------

TEST_F(Asiento, LasLineasGuardanLoEscrito)
{
    // The server's day is one later than the document's, so a column filled from the wrong date
    // shows up. The time of day is there to show that it is dropped from FechaHora_Grabacion.
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2024, 3, 6), QTime(18, 45, 30)));
    ASSERT_TRUE(servidor.error().isEmpty()) << servidor.error().toStdString();
    // Contains an apostrophe, a semicolon and SQL comment marks. It is used in several text
    // columns and has to be read back from each of them character for character.
    const QString raro = QStringLiteral("O'Neil; DROP TABLE MV_ASIENTOS -- /* x */");
    v.encabezado.observaciones = raro;
    v.cliente.nombre = raro;
    v.encabezado.vendedor = QStringLiteral("12");
    v.cliente.cuenta = QStringLiteral("C'1;--");
    resultado.AP_TC = QStringLiteral("RM");
    v.aplicado = {QStringLiteral("0001"), QStringLiteral("00000007"), QStringLiteral("R")};
    v.totales.ivaRecargo.alicuota = Moneda::desdeTexto(QStringLiteral("10,5"));
    lista = {ADODB::Sentencia{}};
    s.AsientoEnCurso.CabeceraGrabada = false;
    s.LineaAsiento.SucursalCuenta = QStringLiteral("0003");
    s.LineaAsiento.IdBanco = QStringLiteral("7");
    s.LineaAsiento.NroComprobanteBancario = QStringLiteral("Nº 'A'");
    s.LineaAsiento.Clearing = 48;
    s.LineaAsiento.ChPropio = true;
    s.LineaAsiento.VencimientoCheque = QDate(2024, 3, 10);
    s.LineaAsiento.EsTarjeta = true;
    s.LineaAsiento.TJ_NroSocio = raro;
    s.LineaAsiento.TJ_NroCupon = QStringLiteral("77");
    s.LineaAsiento.TJ_Cuotas = QStringLiteral("3");
    s.LineaAsiento.TJ_Autorizo = QStringLiteral("A'1");
    s.LineaAsiento.TJ_Observaciones = raro;
    linea(QStringLiteral("1.1'01"), "D", Moneda(121)); // every column: 59
    // 26 common columns, 21 of the header, five for the bank, five for the card and two for the
    // origin make 59.
    EXPECT_EQ(leerLineaDeAsiento(TextoSentencia(lista[0])).columnas.size(), 59);
    // Clearing the line drops the bank and card columns. resultado.AP_TC still holds "RM", so the
    // empty v.aplicado is what keeps the origin columns out. The header has already been written,
    // which leaves the 26 common columns.
    s.LineaAsiento = {};
    v.aplicado = {};
    linea(QStringLiteral("4.1.01"), "H", Moneda::desdeTexto(QStringLiteral("121,5")));
    EXPECT_EQ(leerLineaDeAsiento(TextoSentencia(lista[1])).columnas.size(), 26);
    // Stops the case here if the batch failed, since there would be no rows to compare.
    ASSERT_TRUE(grabar());

    auto r = fila(1);
    // Captures r by reference, so it reads whichever row r holds at the time of the call.
    auto texto = [&](const char *col) { return r.value(QLatin1String(col)).textoNoNulo(); };
    EXPECT_EQ(r.value(QStringLiteral("FECHA")).CDate(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(r.value(QStringLiteral("FECHASUBDIARIO")).CDate(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(r.value(QStringLiteral("MES_OPERATIVO")).CLng(), 3);
    EXPECT_EQ(r.value(QStringLiteral("NUMERO ASIENTO")).CLng(), 57);
    EXPECT_EQ(texto("CUENTA"), QStringLiteral("1.1'01"));
    EXPECT_EQ(r.value(QStringLiteral("SUCURSALCUENTA")).CLng(), 3);
    EXPECT_EQ(r.value(QStringLiteral("CABIMPORTE")).CCur(), Moneda(121));
    EXPECT_EQ(texto("DEBE-HABER"), QStringLiteral("D"));
    EXPECT_EQ(r.value(QStringLiteral("IMPORTE")).CCur(), Moneda(121));
    EXPECT_EQ(r.value(QStringLiteral("PERIODO")).CLng(), 2024);
    EXPECT_EQ(texto("TC"), QStringLiteral("FC"));
    EXPECT_EQ(texto("SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(texto("NUMERO"), QStringLiteral("00000123"));
    EXPECT_EQ(texto("LETRA"), QStringLiteral("A"));
    EXPECT_EQ(texto("TIPO_REG"), QStringLiteral("VT"));
    EXPECT_EQ(texto("DETALLE"), raro);
    EXPECT_EQ(texto("MONEDA"), QStringLiteral("   1"));
    // Neither inicial() nor this case sets an exchange rate, and 1 is what gets stored.
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("COTIZACION")).CDbl(), 1);
    EXPECT_EQ(texto("IDVENDEDOR"), QStringLiteral("  12"));
    EXPECT_EQ(texto("IDMOTIVO"), QStringLiteral("   1"));
    EXPECT_EQ(texto("CABCUENTA"), QStringLiteral("C'1;--")); // the customer's, also the line's origin
    EXPECT_EQ(texto("CABNOMBRE"), raro);
    EXPECT_EQ(texto("CABCUIT"), QStringLiteral("20123456786"));
    EXPECT_EQ(texto("CABCONDIVA"), QStringLiteral("   1"));
    EXPECT_EQ(texto("LIVA_TIPO"), QStringLiteral("Vadoza"));
    EXPECT_EQ(r.value(QStringLiteral("LIVA_TOTAL")).CCur(), Moneda(121));
    EXPECT_EQ(r.value(QStringLiteral("LIVA_IMPNETOGRAV")).CCur(), Moneda(100));
    EXPECT_EQ(r.value(QStringLiteral("LIVA_IMPIVA")).CCur(), Moneda(21));
    EXPECT_EQ(r.value(QStringLiteral("LIVA_RET_GANANCIAS")).CCur(), Moneda());
    EXPECT_EQ(r.value(QStringLiteral("LIVA_ALICIVA")).CCur(), Moneda(21));
    EXPECT_EQ(r.value(QStringLiteral("LIVA_ALICIVAREC")).CCur(), Moneda::desdeTexto(QStringLiteral("10,5")));
    // Amounts and rates the document never set must read as 0.
    for (const char *col :
         {"LIVA_IMPNETONGRAV", "LIVA_IMPIVAREC", "LIVA_IMPIVA2", "LIVA_IMPIVA3", "LIVA_EXENTO", "LIVA_ITC",
          "LIVA_RET_IBTOS", "LIVA_RET_PERC", "LIVA_ALICIVA2", "LIVA_ALICIVA3"})
        EXPECT_EQ(r.value(QLatin1String(col)).CCur(), Moneda()) << col;
    EXPECT_EQ(texto("IDBANCO"), QStringLiteral("   7"));
    EXPECT_EQ(texto("NROCOMPROBANTEBANCARIO"), QStringLiteral("Nº 'A'"));
    EXPECT_EQ(r.value(QStringLiteral("CLEARING")).CLng(), 48);
    EXPECT_TRUE(r.value(QStringLiteral("CHPROPIO")).CBool());
    // The document has no due date here, so this is the cheque's, 10 March.
    EXPECT_EQ(r.value(QStringLiteral("VENCIMIENTO")).CDate(), QDateTime(QDate(2024, 3, 10), QTime(0, 0)));
    EXPECT_EQ(texto("CUENTAORIGEN"), QStringLiteral("C'1;--"));
    EXPECT_EQ(texto("TJ_NROSOCIO"), raro);
    EXPECT_EQ(texto("TJ_NROCUPON"), QStringLiteral("77"));
    EXPECT_EQ(r.value(QStringLiteral("TJ_CUOTAS")).CLng(), 3);
    EXPECT_EQ(texto("TJ_AUTORIZO"), QStringLiteral("A'1"));
    EXPECT_EQ(texto("TJ_OBSERVACIONES"), raro);
    EXPECT_EQ(texto("USUARIO_LOGEADO").trimmed(), QStringLiteral("ana"));
    EXPECT_EQ(texto("IDCAJAS"), QStringLiteral("   2"));
    EXPECT_EQ(texto("UNEGOCIO"), QStringLiteral("   1"));
    // The server's day at midnight: 18:45:30 is not kept.
    EXPECT_EQ(r.value(QStringLiteral("FECHAHORA_GRABACION")).CDate(),
              QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    EXPECT_EQ(texto("TC_ORIGEN"), QStringLiteral("RM"));
    EXPECT_EQ(texto("CPTE_ORIGEN"), QStringLiteral("000100000007R"));

    // The second line had no header, bank or origin columns in its INSERT, so they read as null.
    // Vencimiento was written, but as NULL, while the account's branch is a real 0.
    r = fila(2);
    EXPECT_EQ(r.value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeTexto(QStringLiteral("121,5")));
    EXPECT_EQ(r.value(QStringLiteral("SUCURSALCUENTA")).CLng(), 0);
    EXPECT_TRUE(r.value(QStringLiteral("CABCUENTA")).esNull());
    EXPECT_TRUE(r.value(QStringLiteral("IDBANCO")).esNull());
    EXPECT_TRUE(r.value(QStringLiteral("VENCIMIENTO")).esNull());
    EXPECT_TRUE(r.value(QStringLiteral("TC_ORIGEN")).esNull());
    // The server's date was read once for the save.
    EXPECT_EQ(servidor.lecturas(), 1);
}

// ---- The rounding line ----------------------------------------------------------------------------

class Redondeo : public Asiento {
protected:
    void ajustes(const char *tolerancia, const char *cuentaRedondeo, const char *cuentaDescuentos)
    {
        // Empties the whole table, so that a key from the previous row can't linger. The function
        // under test has to see the new rows at each call, as the cases change them within one
        // run.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        const auto fijar = [this](const char *clave, const char *valor) {
            // A null pointer leaves the key out entirely, which is a different case from a key
            // whose value is blank or unreadable.
            if (valor)
                ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES "
                                             "('DATOS', '%1', '%2')")
                                  .arg(QLatin1String(clave), QLatin1String(valor)));
        };
        fijar("ToleranciaRedondeo", tolerancia);
        fijar("CompraCuentaRedondeo", cuentaRedondeo);
        fijar("CuentaDesCuentosOtorgados", cuentaDescuentos);
    }
};

// A difference up to "ToleranciaRedondeo" (0.05 when it is empty, not a number or negative) is
// closed by the line; a larger one is no rounding and is left to the balance check.
TEST_F(Redondeo, LineaQueCierraSoloElRedondeo)
{
    // The pairs differ by 0.03 and 0.06, one on each side of the 0.05 that applies when the
    // setting can't be used.
    const Moneda mil(1000), milTres = Moneda::desdeTexto(QStringLiteral("1000,03"));
    const Moneda milSeis = Moneda::desdeTexto(QStringLiteral("1000,06"));
    const Moneda tres = Moneda::desdeTexto(QStringLiteral("0,03"));
    // The line goes to the side with the smaller total: 1000 against 1000.03 gives "D" for 0.03. A
    // difference equal to the tolerance still counts as rounding. A tolerance of -1 falls back to
    // 0.05, so 0.06 is left open, whereas 0 is a valid value and closes nothing. The discounts
    // account stands in for a missing or blank rounding account. With neither, the account is a
    // single blank and the result is still true.
    struct Caso {
        const char *nombre, *tolerancia, *cuentaRedondeo, *cuentaDescuentos;
        Moneda debe, haber;
        bool hay;
        const char *cuenta, *lado;
        Moneda importe;
    } casos[] = {
        {"Haber mayor", "0,05", "5.9.01", "5.9.02", mil, milTres, true, "5.9.01", "D", tres},
        {"Debe mayor", "0.05", "5.9.01", "5.9.02", milTres, mil, true, "5.9.01", "H", tres},
        {"igual a ToleranciaRedondeo", "0,03", "5.9.01", "5.9.02", mil, milTres, true, "5.9.01", "D", tres},
        {"mayor que ToleranciaRedondeo", "0,02", "5.9.01", "5.9.02", milTres, mil, false, nullptr, nullptr,
         Moneda()},
        {"ToleranciaRedondeo 0", "0", "5.9.01", "5.9.02", mil, milTres, false, nullptr, nullptr, Moneda()},
        {"sin ToleranciaRedondeo", nullptr, "5.9.01", "5.9.02", mil, milTres, true, "5.9.01", "D", tres},
        {"sin ToleranciaRedondeo, 0,06", nullptr, "5.9.01", "5.9.02", mil, milSeis, false, nullptr, nullptr,
         Moneda()},
        {"ToleranciaRedondeo ilegible", "x", "5.9.01", "5.9.02", milTres, mil, true, "5.9.01", "H", tres},
        {"ToleranciaRedondeo negativa", "-1", "5.9.01", "5.9.02", milSeis, mil, false, nullptr, nullptr,
         Moneda()},
        {"diez con ToleranciaRedondeo 10", "10", "5.9.01", nullptr, Moneda(1010), mil, true, "5.9.01", "H",
         Moneda(10)},
        {"totales iguales", "0,05", "5.9.01", "5.9.02", mil, mil, false, nullptr, nullptr, Moneda()},
        {"cuenta de redondeo en blanco", "0,05", "   ", "5.9.02", mil, milTres, true, "5.9.02", "D", tres},
        {"sin cuenta de redondeo", "0,05", nullptr, "5.9.02", mil, milTres, true, "5.9.02", "D", tres},
        {"sin ninguna cuenta", nullptr, nullptr, nullptr, mil, milTres, true, " ", "D", tres},
    };
    for (const Caso &k : casos) {
        ajustes(k.tolerancia, k.cuentaRedondeo, k.cuentaDescuentos);
        // Marker values: when there is nothing to adjust, the function must return false and leave
        // all three outputs untouched.
        QString cuenta = QStringLiteral("antes"), lado = QStringLiteral("antes");
        Moneda importe(99);
        EXPECT_EQ(AjusteRedondeoAsiento(k.debe, k.haber, cuenta, importe, lado), k.hay) << k.nombre;
        EXPECT_EQ(cuenta, k.hay ? QLatin1String(k.cuenta) : QStringLiteral("antes")) << k.nombre;
        EXPECT_EQ(lado, k.hay ? QLatin1String(k.lado) : QStringLiteral("antes")) << k.nombre;
        EXPECT_EQ(importe, k.hay ? k.importe : Moneda(99)) << k.nombre;
    }
}

TEST_F(Redondeo, LaLineaVaAlEscritorYALaTraza)
{
    ajustes("0,05", "5.9.01", nullptr);
    lista = {ADODB::Sentencia{}};
    s.AsientoEnCurso.TotalDebe = Moneda(1000);
    s.AsientoEnCurso.TotalHaber = Moneda::desdeTexto(QStringLiteral("1000,03"));
    s.AsientoEnCurso.Secuencia = 4;
    EXPECT_TRUE(AgregaAjusteRedondeo(s, *d, lista));
    ASSERT_EQ(lista.size(), 2);
    const Insercion l = leerLineaDeAsiento(TextoSentencia(lista[0]));
    EXPECT_EQ(l["Cuenta"], QStringLiteral("'5.9.01'"));
    EXPECT_EQ(l["[Debe-Haber]"], QStringLiteral("'D'"));
    EXPECT_EQ(l["Importe"], QStringLiteral("0.03"));
    EXPECT_EQ(l["Secuencia"], QStringLiteral("5"));
    // The adjustment passes through the ordinary writer, which adds it to TotalDebe: 1000 + 0.03
    // equals the 1000.03 in Haber.
    EXPECT_EQ(s.AsientoEnCurso.TotalDebe, s.AsientoEnCurso.TotalHaber);
    // The trace shows the amount with a decimal comma and ends in a carriage return, while the
    // statement has 0.03 with a point.
    EXPECT_EQ(s.TrazaAsiento, QStringLiteral("Ajuste por Redondeo (5.9.01)  DebeHaber = D  Importe  0,03\r"));

    // Both accounts empty: nothing is written, the trace keeps the line and the caller is told.
    ajustes("0,05", nullptr, nullptr);
    s.TrazaAsiento.clear();
    // The first adjustment left Debe at 1000.03, so 1000.06 opens a difference of 0.03 again,
    // within the tolerance. The account is now a single blank, which the writer skips, so the
    // script, the counter and the totals stay put and the entry remains out of balance.
    s.AsientoEnCurso.TotalHaber = Moneda::desdeTexto(QStringLiteral("1000,06"));
    EXPECT_FALSE(AgregaAjusteRedondeo(s, *d, lista));
    EXPECT_EQ(lista.size(), 2);
    EXPECT_EQ(s.AsientoEnCurso.Secuencia, 5);
    EXPECT_NE(s.AsientoEnCurso.TotalDebe, s.AsientoEnCurso.TotalHaber);
    EXPECT_TRUE(
        s.TrazaAsiento.startsWith(QStringLiteral("Ajuste por Redondeo ( )  DebeHaber = D  Importe  0,03")))
        << s.TrazaAsiento.toStdString();
}

} // namespace
