// The sale condition and price list fields of the sales header, the fiscal-printer admission check
// with a fake printer, and the printer settings of a type per workstation, on the engine of this run.
#include "sales/encabezado/rama_condicion_lista.h"

#include "document/grilla/grilla_flex.h"
#include "document/servicios/impresora_comprobante.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;
using ModGlobal::gDtoMaximoCondicion;
using ModGlobal::gDtoMaximoVendedor;
using ModGlobal::gMaxDto;
using ModGlobal::gMaxDtoProforma;

// Drives the sale condition, price list and letter boxes of the sales header through their exit
// validation and reads back the verdict, the boxes, the dialogs and the discount limits.
// RamaCondicionLista prepares the form, the branches and the tables, and AdmisionFiscal adds a
// fake fiscal controller on top. Line pricing is swapped for a recorder, so a re-pricing appears
// as a text in totalizados and calculates nothing. Both swaps keep the previous object and
// TearDown gives it back. The discount limits are globals that the fixture does not reset, so a
// test expecting them unchanged gives them a value first.
Moneda m(double v)
{
    return Moneda::desdeTexto(QString::number(v, 'f', 4));
}

// Line pricing that only records its calls.
struct PreciosAnotados : PreciosLineasVentas {
    // Borrowed from the fixture, where it is totalizados; TearDown takes the recorder out of
    // service while that list still exists.
    QStringList *llamadas;
    explicit PreciosAnotados(QStringList *l) : llamadas(l) {}
    // Joins the three arguments into one text: true|2|3 is a re-pricing with price class 2 and
    // list 3, and an empty list leaves the last bar bare, as in true|0|.
    void TotalizarDetalleArticulos(bool Calcular, int ClasePrecio, const QString &Lista) override
    {
        *llamadas << QStringLiteral("%1|%2|%3")
                         .arg(Calcular ? QStringLiteral("true") : QStringLiteral("false"))
                         .arg(ClasePrecio)
                         .arg(Lista);
    }
};

// The lambdas set in SetUp capture the fixture and read ajustes, proveedor, dtoVendedor and
// vendedorValido when they are called. A test can therefore change those members after SetUp, and
// the next salir() sees the new value.
class RamaCondicionLista : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // Tests choose the type by position: 0 FC, 1 FP, 2 NP, 3 RM, 4 eFC, 5 TK. An item inserted
        // in the middle would shift what their ListIndex values mean.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Remito"), QStringLiteral("RM")),
                   ItemTC(QStringLiteral("Factura Electronica"), QStringLiteral("eFC")),
                   ItemTC(QStringLiteral("Tique"), QStringLiteral("TK"))};
        f.ListIndex = 0;
        // A setting that no test has filled reads as one blank, not as an empty text.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        v.MSFlexGrid2 = &articulos;
        v.servicios.Lado = [this] {
            LadoValidacion l;
            l.mEsCuentaProveedor = proveedor;
            return l;
        };
        // Counts its calls and puts the seller's maximum in the global, where the limit
        // calculation finds it.
        v.servicios.validaDescVendedor = [this](ADODB::Recordset &) {
            ++vendedorValidado;
            gDtoMaximoVendedor = dtoVendedor;
        };
        articulos.setCols(20);
        // No article line is loaded here. A test that needs one writes a code in column 0 of row
        // 1, and that is enough for the form to count as having lines.
        articulos.setRows(3);
        r.servicios.CondicionVendedorValido = [this] { return vendedorValido(); };
        // The fixed date decides which lists are in force: list 5 ended the day before, and list 6
        // is valid on this day alone.
        r.servicios.FechaServidor = [] { return QDate(2026, 3, 10); };
        r.registrar();
        precios = fijarPreciosLineas(std::make_unique<PreciosAnotados>(&totalizados));
        // Condition 3 has no days and serves both sides, 4 is for purchases only, and 30 is for
        // sales only with a surcharge of 7.5. DtoMaximo starts as NULL in the three rows, which is
        // not the same as 0.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias, HabilitadoPara, "
                     "DtoMaximo, PorcRecargo) VALUES ('   3', 'CONTADO', NULL, 'VC', NULL, NULL), "
                     "('   4', 'COMPRAS', 30, 'C', NULL, NULL), ('  30', 'TREINTA', 30, 'V', NULL, 7.5)"));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_VENDEDORES (idvendedor, NOMBRE) VALUES ('   1', 'ANA')"));
        // List 7 is of class C and the others of class V. The row '0003' is a different list from
        // '   3', so a code typed with its zeros has a row of its own to match.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, VIGENCIADESDE, VIGENCIAHASTA) "
                     "VALUES ('   2', 'V', 'GENERAL', NULL, NULL), ('   3', 'V', 'MAYOR', NULL, NULL), "
                     "('   5', 'V', 'VENCIDA', '2026-01-01', '2026-03-09'), "
                     "('   6', 'V', 'HOY', '2026-03-10', '2026-03-10'), ('   7', 'C', 'COMPRA', NULL, NULL), "
                     "('0003', 'V', 'CEROS', NULL, NULL)"));
        // Due dates are counted from here: 30 days after 10/03/2026 is 09/04/2026.
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("IdVendedor") = QStringLiteral("1");
    }
    void TearDown() override
    {
        fijarPreciosLineas(std::move(precios));
        prueba::ConEsquema::TearDown();
    }
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // The operator leaves a header field with this text; true when it stands. The messages shown
    // are kept in `mensajes`.
    bool salir(const char *dataField, const QString &texto)
    {
        campo(dataField) = texto;
        CampoTxtfields caja(f, f.IndiceCampo(QString::fromLatin1(dataField)));
        v.CampoValida(caja);
        mensajes.clear();
        for (const auto &d : dialogos->vistos())
            mensajes << d.texto;
        dialogos->limpiar();
        return !f.mHayError;
    }
    // Sets both columns at once, so leaving out the surcharge writes NULL and removes the 7.5 that
    // SetUp gave to condition 30. The two values go into the SQL as bare text, which lets NULL and
    // 7.5 be passed alike.
    void condicion(const char *codigo, const char *dtoMaximo, const char *recargo = "NULL")
    {
        // The code is padded to the stored form, 30 becoming '  30'; without that the UPDATE would
        // match no row and raise no error.
        ejecutar(*db, QStringLiteral("UPDATE V_TA_Cpra_Vta SET DtoMaximo = %2, PorcRecargo = %3 WHERE "
                                     "IDCOND_CPRA_VTA = '%1'")
                          .arg(QString::fromLatin1(codigo).rightJustified(4, u' '),
                               QString::fromLatin1(dtoMaximo), QString::fromLatin1(recargo)));
    }

    EstadoVentas f;
    bool carga = false;
    // Member order counts: v is built from f and carga, and r from v.
    ValidacionCampos v{f, carga};
    RamasCondicionLista r{v};
    GrillaFlex articulos;
    QHash<QString, QString> ajustes;
    bool proveedor = false;
    int vendedorValidado = 0;
    Moneda dtoVendedor;
    std::function<bool()> vendedorValido = [] { return true; };
    QStringList totalizados, mensajes;
    std::unique_ptr<PreciosLineasVentas> precios;
    DialogosDePrueba dialogos;
};

// ---- Sale condition ----------------------------------------------------------------------------

TEST_F(RamaCondicionLista, CodigoEnSuFormaDeCuatroYHabilitadoParaLasVentas)
{
    // The short code finds the row '   3', yet the box keeps the text as typed.
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("3")));
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), u"3");
    // No days: the document date is the due date.
    EXPECT_EQ(r.estado.lblDescVencimiento, u"10/03/2026");

    // Condition 4 exists but is enabled for purchases only, so a sale gets the message of a
    // missing code and the due date goes back to its blank mask.
    EXPECT_FALSE(salir("IDCOND_CPRA_VTA", QStringLiteral("4")));
    EXPECT_EQ(mensajes,
              QStringList{QStringLiteral("El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe")});
    EXPECT_EQ(r.estado.lblDescVencimiento, u" /  /");

    // A supplier's document takes the conditions enabled for purchases.
    proveedor = true;
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("4")));
    EXPECT_EQ(r.estado.lblDescVencimiento, u"09/04/2026");
}

TEST_F(RamaCondicionLista, SinFechaValidaElVencimientoQuedaEnBlanco)
{
    // Condition 30 has days to add, so the due date depends on the document date. A date that
    // cannot be read, such as 31/02/2026, blanks the due date and does not refuse the condition.
    for (const char *fecha : {"", "31/02/2026", "mañana"}) {
        campo("FECHA") = QString::fromUtf8(fecha);
        EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30"))) << fecha;
        EXPECT_EQ(r.estado.lblDescVencimiento, u" /  /") << fecha;
    }
}

TEST_F(RamaCondicionLista, LimitesDeDescuentoDelVendedorYLaCondicion)
{
    struct Caso {
        double vendedor;
        const char *condicion;
        const char *maxDto;
        double esperado;
    };
    // With a seller's maximum of 10 the lower of the two wins: 5 gives 5, 15 gives 10, 0 gives 0.
    // A seller's 0 means no limit, so in the last case the condition's 15 stands, where a plain
    // minimum would give 0. The setting of 25 comes in only when both are 0.
    const Caso casos[] = {
        {10, "5", "", 5},   // the condition narrows the seller's
        {10, "15", "", 10}, // the seller's is narrower
        {10, "0", "", 0},   // a condition of 0 forbids discounts
        {0, "0", "25", 25}, // neither limits: the setting
        {0, "15", "25", 15},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.condicion);
        dtoVendedor = m(c.vendedor);
        // Cleared on each round, so the seller's limit can only come from the validaDescVendedor
        // call made during this exit.
        gDtoMaximoVendedor = Moneda();
        ajustes[QStringLiteral("MaxDto")] = QString::fromLatin1(c.maxDto);
        condicion("30", c.condicion);
        vendedorValidado = 0;
        EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
        EXPECT_EQ(vendedorValidado, 1);
        EXPECT_EQ(gMaxDto, m(c.esperado));
        EXPECT_EQ(gDtoMaximoCondicion, Moneda::desdeTexto(QString::fromLatin1(c.condicion)));
        EXPECT_EQ(campo("IDCOND_CPRA_VTA"), u"30");
    }
    // With both at 0 the proforma limit keeps the condition's value.
    EXPECT_EQ(gMaxDtoProforma, m(15));
}

TEST_F(RamaCondicionLista, UnaCondicionSinMaximoNoCambiaLimitesNiValidaAlVendedor)
{
    // 33 and 44 match no limit the data could produce, so finding them again proves nothing was
    // written. Condition 3 has NULL in DtoMaximo, and NULL skips the whole limit step, where a 0
    // would have forbidden discounts.
    gMaxDto = m(33);
    gMaxDtoProforma = m(44);
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("3")));
    EXPECT_EQ(vendedorValidado, 0);
    EXPECT_EQ(gMaxDto, m(33));
    EXPECT_EQ(gMaxDtoProforma, m(44));
}

TEST_F(RamaCondicionLista, LaRevalidacionAjustaElLimiteALosAjustes)
{
    f.mValidacionFinal = true;
    // The seller's maximum stays 0, which sets no limit, so each case starts from the condition's
    // 30.
    condicion("30", "30");
    struct Caso {
        int tipo;
        const char *maxDto, *maxDtoProforma;
        double esperado;
    };
    // The type picks the setting: an invoice is cut to MaxDto, 30 to 20, and a proforma to
    // MaxDtoProforma, 30 to 10. When the setting for its type is blank the 30 stays, whatever the
    // other setting says.
    const Caso casos[] = {{0, "20", "10", 20}, {1, "20", "10", 10}, {1, "0", "", 30}, {0, "", "10", 30}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.maxDto + " " + c.maxDtoProforma);
        f.ListIndex = c.tipo;
        ajustes[QStringLiteral("MaxDto")] = QString::fromLatin1(c.maxDto);
        ajustes[QStringLiteral("MaxDtoProforma")] = QString::fromLatin1(c.maxDtoProforma);
        EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
        EXPECT_EQ(gMaxDto, m(c.esperado));
    }
}

TEST_F(RamaCondicionLista, RecargoConLineasAvisaUnaVezYRecalcula)
{
    condicion("30", "NULL", "7.5");
    articulos.setTextMatrix(1, 0, QStringLiteral("A-1"));
    // The box holds 0 and the condition asks for 7.5; that difference, together with the loaded
    // line, sets off the warning.
    campo("PorcRecargo") = QStringLiteral("0");
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
    EXPECT_EQ(mensajes,
              QStringList{QStringLiteral("Atención, la condicion de venta seleccionada, tiene un recargo "
                                         "del 7,5%, el sistema recalculará los precios")});
    // Price class and list were not filled in, hence the 0 and the empty end of the record.
    EXPECT_EQ(totalizados, QStringList{QStringLiteral("true|0|")});
    // The new surcharge is written with a decimal comma. Once it is in the box, the next exit
    // finds no difference, and so the warning appears only once.
    EXPECT_EQ(campo("PorcRecargo"), u"7,5");

    // The same surcharge again: nothing to say.
    totalizados.clear();
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_TRUE(totalizados.isEmpty());
}

TEST_F(RamaCondicionLista, RecargoSinLineasSeCopiaYEnLaRevalidacionNoSeToca)
{
    condicion("30", "NULL", "7.5");
    // Without article lines there is nothing to re-price, so 2 is replaced by 7,5 without a word.
    campo("PorcRecargo") = QStringLiteral("2");
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_TRUE(totalizados.isEmpty());
    EXPECT_EQ(campo("PorcRecargo"), u"7,5");

    articulos.setTextMatrix(1, 0, QStringLiteral("A-1"));
    campo("PorcRecargo") = QStringLiteral("2");
    // Now there is a line and the surcharge differs again, 2 against 7.5, but the final validation
    // leaves the box and the prices alone.
    f.mValidacionFinal = true;
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_EQ(campo("PorcRecargo"), u"2");
}

TEST_F(RamaCondicionLista, UnRecargoQueNoEsNumeroValeCero)
{
    articulos.setTextMatrix(1, 0, QStringLiteral("A-1"));
    // Text that is no number counts as 0, and so does the NULL surcharge of condition 3. The two
    // are equal, so the loaded line causes no warning, and the box ends up empty.
    campo("PorcRecargo") = QStringLiteral("abc");
    EXPECT_TRUE(salir("IDCOND_CPRA_VTA", QStringLiteral("3")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_TRUE(totalizados.isEmpty());
    EXPECT_EQ(campo("PorcRecargo"), u"");
}

TEST_F(RamaCondicionLista, ReglaDelVendedorRotaRechazaYConservaLoHecho)
{
    // The rule shows its own message and the branch adds a general one after it, which makes two
    // dialogs in that order.
    vendedorValido = [] {
        Dialogos::MsgBox(QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden "
                                        "superar los 10 dias, segun ficha del cliente"),
                         vbInformation, QStringLiteral("Aviso al operador"));
        return false;
    };
    dtoVendedor = m(10);
    condicion("30", "5");
    EXPECT_FALSE(salir("IDCOND_CPRA_VTA", QStringLiteral("30")));
    ASSERT_EQ(mensajes.size(), 2);
    EXPECT_TRUE(mensajes[0].startsWith(u"La cantidad de dias"));
    EXPECT_EQ(mensajes[1], u"Error en Condicion de Venta");
    // The seller's rule is asked after the due date and the limit have been worked out, and a
    // refusal does not undo them: 30 days give 09/04/2026, and 5 against the seller's 10 gives 5.
    EXPECT_EQ(r.estado.lblDescVencimiento, u"09/04/2026");
    EXPECT_EQ(gMaxDto, m(5));
}

// ---- Fiscal-printer admission ------------------------------------------------------------------

class AdmisionFiscal : public RamaCondicionLista {
protected:
    void SetUp() override
    {
        RamaCondicionLista::SetUp();
        auto falso = std::make_unique<ControladorFiscalFalso>();
        // The plain pointer is taken before ownership moves to fijarRtPrnFiscal; it may be used
        // until TearDown puts the previous controller back.
        impresora = falso.get();
        impresora->puntoVenta = 7;
        // The last invoice B issued is 120, so the next number offered is 121.
        impresora->fijarUltimo(QStringLiteral("FC"), QStringLiteral("B"), 120);
        anterior = fijarRtPrnFiscal(std::move(falso));
        // The letter branch hands over to the check with the key it read.
        v.registrarRama(8, [this](LlamadaCampo &c) {
            // These are copies of the boxes, so the new key that the tests read in the form does
            // not come from changing these two variables.
            QString sucursal = campo("SUCURSAL"), numero = campo("NUMERO");
            r.AdmisionFiscal(c, sucursal, numero);
        });
        destino(QStringLiteral("Controlador Fiscal: Epson"));
        // Under this condition an invoice gets the letter B even when A is typed.
        campo("CONDICIONIVA") = QStringLiteral("4");
        campo("SUCURSAL") = QStringLiteral("0001");
        campo("NUMERO") = QStringLiteral("00000001");
    }
    void TearDown() override
    {
        fijarRtPrnFiscal(std::move(anterior));
        RamaCondicionLista::TearDown();
    }
    // Empties the whole table, rows of other types included, and leaves one row for invoice B. A
    // test that needs more rows must add them after this call. The NULL user makes the row
    // general, so it serves a workstation that has no row of its own.
    void destino(const QString &d)
    {
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE"));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, DestinoDefault) VALUES "
                                "('FC', 'B', NULL, '%1')")
                     .arg(d));
    }
    // True only when the three key boxes are disabled; a single enabled one gives false.
    bool clavesBloqueadas()
    {
        for (const char *c : {"SUCURSAL", "NUMERO", "LETRA"})
            if (f.txtfields[std::size_t(f.IndiceCampo(QString::fromLatin1(c)))].Enabled)
                return false;
        return true;
    }

    ControladorFiscalFalso *impresora = nullptr;
    std::unique_ptr<Rt_PrnFiscal> anterior;
};

TEST_F(AdmisionFiscal, FacturaAConsumidorTomaLetraPuntoDeVentaYNumeroDelControlador)
{
    // The key in the form was 0001 00000001 with an A typed. The condition turns the letter into
    // B, the controller's point of sale 7 becomes 0007, and its last number 120 plus one becomes
    // 00000121.
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_EQ(impresora->pedidos, QStringList{QStringLiteral("FC|B")});
    EXPECT_EQ(campo("LETRA"), u"B");
    EXPECT_EQ(campo("SUCURSAL"), u"0007");
    EXPECT_EQ(campo("NUMERO"), u"00000121");
    EXPECT_TRUE(clavesBloqueadas());
    EXPECT_TRUE(r.estado.mEnControladorFiscal);
    EXPECT_EQ(f.LblDestinoDefault, u"Destino: Controlador Fiscal: Epson");
}

// The letter the printer is asked for: an invoice to a final consumer B, a delivery note the typed
// one, a ticket the typed one as the printer corrects it.
TEST_F(AdmisionFiscal, LetraQueSePideAlControladorSegunElTipo)
{
    destino(QStringLiteral("Controlador Fiscal: Epson"));
    // The type and letter decide the destination, so RM and TK need rows of their own; the invoice
    // row is the one written by destino().
    for (const char *tc : {"RM", "TK"})
        ejecutar(*db,
                 QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, DestinoDefault) VALUES "
                                "('%1', 'R', NULL, 'Controlador Fiscal: Epson'), "
                                "('%1', 'A', NULL, 'Controlador Fiscal: Epson')")
                     .arg(QString::fromLatin1(tc)));
    struct Caso {
        int tipo;
        const char *tecleada, *pedido, *letra;
    };
    // The first value is the position in CmbTC. The ticket typed with A is asked for as X and the
    // box takes that X as well, while the delivery note keeps its R.
    const Caso casos[] = {{3, "R", "RM|R", "R"}, {5, "A", "TK|X", "X"}, {0, "A", "FC|B", "B"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pedido);
        f.ListIndex = c.tipo;
        // The request list grows with each exit, so it is emptied to compare this case's request
        // alone.
        impresora->pedidos.clear();
        EXPECT_TRUE(salir("LETRA", QString::fromLatin1(c.tecleada)));
        EXPECT_EQ(impresora->pedidos, QStringList{QString::fromLatin1(c.pedido)});
        EXPECT_EQ(campo("LETRA"), QString::fromLatin1(c.letra));
    }
}

// The letter the check writes for each condition of a customer: B to the final consumer and the
// exempt, A to a small taxpayer (the cut-over of 2021 is behind the server's date), as the letter
// rule gives it; the printer is asked for that letter where its type and letter go to it.
TEST_F(AdmisionFiscal, LetraSegunLaCondicionDelCliente)
{
    // Condition 5 gives an A, and SetUp sends only letter B to the controller. Without this row
    // the third case would make no request.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, DestinoDefault) VALUES "
                                 "('FC', 'A', NULL, 'Controlador Fiscal: Epson')"));
    impresora->fijarUltimo(QStringLiteral("FC"), QStringLiteral("A"), 40);
    const struct {
        const char *condicion, *pedido, *letra;
    } casos[] = {{"3", "FC|B", "B"}, {"4", "FC|B", "B"}, {"5", "FC|A", "A"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicion);
        campo("CONDICIONIVA") = QString::fromLatin1(c.condicion);
        impresora->pedidos.clear();
        // The same A is typed in each case, so the B expected for conditions 3 and 4 has to come
        // from the check.
        EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
        EXPECT_EQ(impresora->pedidos, QStringList{QString::fromLatin1(c.pedido)});
        EXPECT_EQ(campo("LETRA"), QString::fromLatin1(c.letra));
    }
}

TEST_F(AdmisionFiscal, ControladorInalcanzableRechazaConLasClavesYaBloqueadas)
{
    impresora->alcanzable = false;
    EXPECT_FALSE(salir("LETRA", QStringLiteral("A")));
    EXPECT_EQ(mensajes, QStringList{QStringLiteral("No se puede conectar al controlador Fiscal")});
    // The boxes are locked before the controller answers, so a failed connection leaves them
    // locked while the fiscal mark stays off.
    EXPECT_TRUE(clavesBloqueadas());
    EXPECT_FALSE(r.estado.mEnControladorFiscal);
}

TEST_F(AdmisionFiscal, ConValidaNumeroAlGrabarSoloPreguntaEnLaRevalidacion)
{
    f.mPFValidaNumeroAlGrabar = true;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_TRUE(impresora->pedidos.isEmpty());
    EXPECT_FALSE(r.estado.mEnControladorFiscal);

    // With the number left for saving, an ordinary exit is accepted without a request or a mark;
    // the same exit in the final validation makes the one request and sets the mark.
    f.mValidacionFinal = true;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_EQ(impresora->pedidos.size(), 1);
    EXPECT_TRUE(r.estado.mEnControladorFiscal);
}

TEST_F(AdmisionFiscal, SinControladorOTipoQueNoVaAlControladorBorraLaMarca)
{
    // An order note, and then an invoice on a workstation without a fiscal printer.
    r.estado.mEnControladorFiscal = true;
    f.ListIndex = 2;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_FALSE(r.estado.mEnControladorFiscal);
    // No row was loaded for the order note, so no destination is shown.
    EXPECT_TRUE(f.LblDestinoDefault.isEmpty());

    r.estado.mEnControladorFiscal = true;
    f.ListIndex = 0;
    impresora->tieneRegistro = false;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_FALSE(r.estado.mEnControladorFiscal);
    EXPECT_TRUE(impresora->pedidos.isEmpty());
    // Without a controller the check ends before the letter is corrected: the A stays, although
    // this customer's condition would give a B on the fiscal path.
    EXPECT_EQ(campo("LETRA"), u"A");
}

TEST_F(AdmisionFiscal, DestinoImpresoraBorraLaMarcaYLoMuestra)
{
    r.estado.mEnControladorFiscal = true;
    destino(QStringLiteral("Impresora"));
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_FALSE(r.estado.mEnControladorFiscal);
    EXPECT_EQ(f.LblDestinoDefault, u"Destino: Impresora");
    EXPECT_TRUE(impresora->pedidos.isEmpty());
    // The typed number survives, since this destination takes no number from the controller.
    EXPECT_EQ(campo("NUMERO"), u"00000001");
}

// An electronic invoice after a fiscal ticket, and a new document, are not left on the fiscal printer.
TEST_F(AdmisionFiscal, LaMarcaNoPasaAUnComprobanteElectronicoNiAUnDocumentoNuevo)
{
    r.estado.mEnControladorFiscal = true;
    f.ListIndex = 4;
    EXPECT_TRUE(salir("LETRA", QStringLiteral("A")));
    EXPECT_FALSE(r.estado.mEnControladorFiscal);
    EXPECT_TRUE(impresora->pedidos.isEmpty());

    r.estado.mEnControladorFiscal = true;
    // No box is left here, so the mark is cleared by NuevoDocumento itself.
    r.NuevoDocumento();
    EXPECT_FALSE(r.estado.mEnControladorFiscal);
}

TEST_F(RamaCondicionLista, ImpresoraDeLaEstacionAntesQueLaGeneral)
{
    // Printer and destination carry blanks around them and the copies are stored as text, so the
    // expected values below also show the trimming and the conversion.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, CantLineas, "
                 "DestinoDefault) VALUES ('FC', 'A', 'CAJA1|ana', ' HP|LPT1 ', ' 2', 30, 'Pantalla '), "
                 "('FC', 'A', NULL, 'GENERAL', '2.5', 20, 'Impresora'), "
                 "('FC', 'B', 'CAJA2|luis', 'OTRA', '3.5', 10, 'Impresora'), "
                 "('ND', 'A', NULL, 'X', '3.5', NULL, NULL)"));
    struct Caso {
        const char *tc, *letra, *estacion, *impresora;
        int copias, lineas;
        const char *destino;
    };
    // A workstation's own row wins over the one with a NULL user, and CAJA9 falls back on the
    // general row. Copies are rounded half to even: 2.5 gives 2 and 3.5 gives 4. With no usable
    // row the printer is emptied and the copies become 0, while lines and destination keep what
    // they held; with a row whose columns are NULL, those two become 0 and empty.
    const Caso casos[] = {
        {"FC", "A", "CAJA1|ana", "HP|LPT1", 2, 30, "Pantalla"},
        {"FC", "A", "CAJA9|pepe", "GENERAL", 2, 20, "Impresora"},
        {"FC", "B", "CAJA1|ana", "", 0, 99, "antes"}, // only another workstation's row
        {"ND", "A", "CAJA1|ana", "X", 4, 0, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.letra + " " + c.estacion);
        // The outputs start with recognisable values, antes, 1 and 99, so one left alone can be
        // told from one overwritten with nothing.
        QString impresora = QStringLiteral("antes"), destino = QStringLiteral("antes");
        QString estacion = QString::fromLatin1(c.estacion);
        std::int16_t copias = 1, lineas = 99;
        ModGlobal::ObtieneImpresoraComprobante(QString::fromLatin1(c.tc), QString::fromLatin1(c.letra),
                                               impresora, copias, lineas, destino, estacion);
        EXPECT_EQ(impresora, QString::fromLatin1(c.impresora));
        EXPECT_EQ(copias, c.copias);
        EXPECT_EQ(lineas, c.lineas);
        EXPECT_EQ(destino, QString::fromLatin1(c.destino));
    }
    QString impresora, destino, estacion;
    std::int16_t copias = 1, lineas = 0;
    ModGlobal::ObtieneImpresoraComprobante(QStringLiteral("FC"), QStringLiteral("A"), impresora, copias,
                                           lineas, destino, estacion);
    // An empty workstation is filled in by the call with the key of the current one, so the caller
    // gets it back through the reference.
    EXPECT_EQ(estacion, ModGlobal::ClaveEstacionImpresion());
}

// ---- Price list --------------------------------------------------------------------------------

TEST_F(RamaCondicionLista, ListaPorSuCodigoDeCuatroYDeLaClaseDelDocumento)
{
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("2")));
    EXPECT_EQ(campo("IDLISTA"), u"2");
    EXPECT_EQ(f.mListaVigente, u"2");
    // Both ends of the period count: list 6 begins and ends on the server's date.
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("6"))); // valid today only

    // List 7 exists but is of class C, and the document asks for sales lists, so it is reported as
    // missing. The list in force stays at 6, the last one accepted.
    EXPECT_FALSE(salir("IDLISTA", QStringLiteral("7")));
    EXPECT_EQ(mensajes, QStringList{QStringLiteral("La Lista de precios informada no existe!!!")});
    EXPECT_EQ(f.mListaVigente, u"6");
    // Changing the class in the state is enough for the same code to be accepted.
    r.estado.mTipoLista = QStringLiteral("C");
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("7")));
}

TEST_F(RamaCondicionLista, ListaVencidaMuestraSusDosFechas)
{
    // List 5 ended on 09/03/2026, one day before the server's date. It is found, so the message
    // gives its dates and does not call it missing, and no list comes into force.
    EXPECT_FALSE(salir("IDLISTA", QStringLiteral("5")));
    EXPECT_EQ(mensajes,
              QStringList{QStringLiteral("La lista de precios ingresada no está bajo los períodos de "
                                         "vigencia.\r\nVigencia Desde: 01/01/2026\r\n VigenciaHasta: "
                                         "09/03/2026")});
    EXPECT_TRUE(f.mListaVigente.isEmpty());
}

TEST_F(RamaCondicionLista, ListaObligatoriaSalvoParaUnProveedor)
{
    EXPECT_TRUE(salir("IDLISTA", QString()));
    f.mListaObligatorio = true;
    EXPECT_FALSE(salir("IDLISTA", QString()));
    EXPECT_EQ(mensajes, QStringList{QStringLiteral("El campo lista de precios es obligatorio!")});
    // The list is still compulsory here; the supplier's side alone lifts the demand.
    proveedor = true;
    EXPECT_TRUE(salir("IDLISTA", QString()));
}

TEST_F(RamaCondicionLista, FacturaDeRemitosPreguntaAlCambiarDeLista)
{
    // An invoice made from delivery notes asks about a changed list even with an empty article
    // grid, unlike the other documents below.
    f.lblTC = QStringLiteral("RM");
    campo("CLASEPR") = QStringLiteral("2");
    f.mListaVigente = QStringLiteral("2");
    // The answer has to be ready before the exit, because the question opens inside CampoValida.
    dialogos->responder(vbNo);
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("3")));
    EXPECT_EQ(mensajes, QStringList{QStringLiteral(
                            "Desea que el sistema recalcule los precios en base a la lista seleccionada?")});
    // A No is not an error: the exit is accepted, but the box goes back from 3 to the list in
    // force, 2, and nothing is totalled.
    EXPECT_EQ(campo("IDLISTA"), u"2");
    EXPECT_EQ(f.mListaVigente, u"2");
    EXPECT_TRUE(totalizados.isEmpty());

    dialogos->responder(vbYes);
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("3")));
    // Class 2 comes from the CLASEPR box and 3 is the list just accepted.
    EXPECT_EQ(totalizados, QStringList{QStringLiteral("true|2|3")});
    EXPECT_EQ(f.mListaVigente, u"3");

    // The same list: totalled without re-pricing, the code as a number.
    totalizados.clear();
    // With 0003 already in force, typing 0003 is no change, so no question appears. The call
    // carries false and the code reduced to 3.
    f.mListaVigente = QStringLiteral("0003");
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("0003")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_EQ(totalizados, QStringList{QStringLiteral("false|2|3")});
}

TEST_F(RamaCondicionLista, PedidoAplicadoPreguntaSoloFueraDeLaRevalidacion)
{
    // An applied order, this time with an article line; a Yes re-prices with class 0, as CLASEPR
    // is empty.
    f.lblTC = QStringLiteral("NP");
    articulos.setTextMatrix(1, 0, QStringLiteral("A-1"));
    dialogos->responder(vbYes);
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("3")));
    EXPECT_EQ(mensajes.size(), 1);
    EXPECT_EQ(totalizados, QStringList{QStringLiteral("true|0|3")});

    totalizados.clear();
    // In the final validation the list moves from 3 to 2 without a question or a new total.
    f.mValidacionFinal = true;
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("2")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_TRUE(totalizados.isEmpty());
}

TEST_F(RamaCondicionLista, OtrosDocumentosPreguntanSoloConArticulos)
{
    // With no article lines the list changes in silence; once row 1 has a code, the next change
    // asks first.
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("3")));
    EXPECT_TRUE(mensajes.isEmpty());

    articulos.setTextMatrix(1, 0, QStringLiteral("A-1"));
    campo("CLASEPR") = QStringLiteral("1");
    dialogos->responder(vbYes);
    EXPECT_TRUE(salir("IDLISTA", QStringLiteral("2")));
    EXPECT_EQ(mensajes.size(), 1);
    // The record joins the class 1 typed above with the new list 2.
    EXPECT_EQ(totalizados, QStringList{QStringLiteral("true|1|2")});
}

} // namespace
