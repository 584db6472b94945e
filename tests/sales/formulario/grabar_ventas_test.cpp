// The save command's road up to the save attempts: recommended-by, MiPyME transmission system,
// cash-sale rules, currency notice, delivery data, the totals engine's set-up, the payment checks and
// the fiscal maximum; the look-ups and the driver setting on the engine of this run.
#include "sales/formulario/grabar_ventas.h"

#include "document/totales/clstotales.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/grabar_prueba.h"
#include "sales/lineas/recargo_tarjeta.h"
#include "sales/operador_prueba.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

Moneda M(double v)
{
    return Moneda::desdeDouble(v);
}

// What the fake totals dialog leaves in the engine.
struct Pagos {
    // By default the operator accepts and has entered payments. A test changes just the part it is
    // about before calling grabar.
    bool Aceptar = true;
    bool mTienePagos = true;
    Moneda mTotal, mTotalDebitos, mTotalCobrado, mTotalCreditos;
};

// Runs the save command on plain state objects, with the steps around it replaced by lambdas that
// count their calls. Each grabar builds a new command, but the form, document, save state and
// totals live in the fixture, so a second save in the same test starts from what the first one
// left.
class GrabarVentasTest : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        f.txtfields = CamposEncabezado();
        // The starting point is an invoice for account C15. Tests that need another type call tipo
        // again, which replaces the selection.
        tipo("Factura", "FC");
        campo("CUENTA") = QStringLiteral("C15");
        campo("Fecha") = QStringLiteral("17/12/2026");
        campo("CONDICIONIVA") = QStringLiteral("3");
        // The form structure holds the address of the fixture's lugar, so whatever the command
        // writes as delivery place can be read there after the save.
        fo.mLugarEntrega = &lugar;
        fo.operador = &operador;
        fo.mCondIvaEmpresa = QStringLiteral("1");
        // Keys are looked up in upper case, so ajuste must be given upper-case names or the value
        // is not found. A key that is not there reads as one blank, not as an empty string.
        s.cfg = [this](const QString &k) { return ajustes.value(k.toUpper(), QStringLiteral(" ")); };
        s.hayArticulos = [this] { return hayArticulos; };
        // Checks from inside the validation that both flags are already raised at that moment.
        // Other tests check that they are lowered again once the command has ended.
        s.datosValidos = [this] {
            ++validaciones;
            EXPECT_TRUE(f.mValidacionFinal);
            EXPECT_TRUE(g.mRecordarCliente);
            return true;
        };
        s.cargaMonedaCotizacion = [this] { ++recalculosMoneda; };
        s.eliminaRecargo = [this] { ++recargosEliminados; };
        s.calculaComisionConsignacion = [this] { ++comisiones; };
        s.esModoTrabajoTPV = [this] { return modoTPV; };
        // Plays the operator in the totals dialog: first it records what the engine was called
        // with, then it writes the prepared payments into the engine. The payment checks that
        // follow in the command work on these figures.
        operador.totales = [this](clsTotales &t, LlamadaTotalizar &l) {
            ++dialogos;
            llamada = l;
            noMostrarMediosDePago = t.mNoMostrarMediosDePago;
            t.Aceptar = pagos.Aceptar;
            t.mTienePagos = pagos.mTienePagos;
            t.mTotal = pagos.mTotal;
            t.mTotalDebitos = pagos.mTotalDebitos;
            t.mTotalCobrado = pagos.mTotalCobrado;
            t.mTotalCreditos = pagos.mTotalCreditos;
        };
        // Replaces the save attempts by the fiscal maximum check alone. Deja ends the command
        // without the closing steps, while Cola sends it on to them, where colas is counted.
        s.intentos = [this](ComandoGrabar &cmd) -> ResultadoIntentos {
            ++intentos;
            ventaContado = cmd.mVentaContado;
            if (cmd.MaximoFiscal() == SalidaPaso::Deja)
                return {SalidaPaso::Deja, std::nullopt, false};
            return {SalidaPaso::Cola, std::nullopt, false};
        };
        s.colaComun = [this](ComandoGrabar &) { ++colas; };
    }
    void TearDown() override
    {
        // The fiscal driver and the two voucher flags are globals, so they are reset here;
        // otherwise a limit set by one test would reach the next.
        fijarRtPrnFiscal(nullptr);
        gEsCpteMiPyme = false;
        gEsCpteElectronico = false;
        ConEsquema::TearDown();
    }

    void tipo(const char *caption, const char *codigo)
    {
        // Captions carry accents and are read as UTF-8. Codes are plain ASCII, for which Latin-1
        // is enough.
        tipo(QString::fromUtf8(caption), QLatin1String(codigo));
    }
    void ajuste(const char *clave, const char *valor)
    {
        ajustes[QLatin1String(clave)] = QString::fromUtf8(valor);
    }
    // The combo gets a single entry and index 0 is selected through SeleccionaTC, so the form
    // learns the type in the same way as when it is chosen.
    void tipo(const QString &caption, const QString &codigo)
    {
        f.CmbTC = {ItemTC(caption, codigo)};
        f.SeleccionaTC(0);
    }
    // Returns a reference to the field's text, so the same call serves to read it and to assign
    // it.
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    // The days decide the road in most tests: an invoice with 0 is a cash sale and must bring
    // payments, while 30 makes it a credit sale and avoids the payment checks.
    void grabar(std::int16_t dias = 0)
    {
        ComandoGrabar cmd(fo, s, dias);
        cmd.Grabar();
    }
    // Payments of a cash sale in local currency.
    void cobra(double total, double cobrado)
    {
        // The total and the debits are set to the same amount. The credits are left as they were,
        // so the collected amount alone decides whether the payments match.
        pagos.mTotal = M(total);
        pagos.mTotalDebitos = M(total);
        pagos.mTotalCobrado = M(cobrado);
    }

    EstadoVentas f;
    VariablesDocumento doc;
    EstadoGrabar g;
    std::shared_ptr<clsTotales> totales;
    QString lugar;
    // Built from the four members declared above it, and the tests read those same objects after
    // the save. That is how totales shows whether the engine was created or released.
    FormularioGrabar fo{f, doc, g, totales};
    prueba::GrabarDePrueba s;
    prueba::OperadorDePrueba operador;
    QHash<QString, QString> ajustes;
    bool hayArticulos = true, modoTPV = false, noMostrarMediosDePago = false, ventaContado = false;
    int validaciones = 0, recalculosMoneda = 0, recargosEliminados = 0, comisiones = 0, dialogos = 0,
        intentos = 0, colas = 0;
    Pagos pagos;
    LlamadaTotalizar llamada;
};

// ---- Recommended-by and MiPyME transmission ---------------------------------------------------

TEST_F(GrabarVentasTest, NotaDePedidoSinRecomendadoRespuestaVaciaYNoDejaElComando)
{
    tipo("Nota de Pedido", "NP");
    // The lower-case value counts as yes, just as the upper-case one in the next test does.
    ajuste("VALIDA_RECOMENDADOPOR_NP", "si");
    // A field with nothing but blanks counts as missing, so the input box comes up.
    campo("recomendado_por") = QStringLiteral("   ");
    DialogosDePrueba d;
    // The answers are used in the order of the dialogs: an empty text for the input box, No to the
    // question, and OK to the final notice.
    d->responderTexto(QString());
    d->responder(vbNo);
    d->responder(vbOK);
    grabar();
    ASSERT_EQ(d->vistos().size(), 3);
    EXPECT_EQ(d->vistos()[0].texto, u"Ingrese el dato Recomendado por : ");
    EXPECT_EQ(d->vistos()[0].titulo, u"Recomendado Por");
    EXPECT_EQ(d->vistos()[1].titulo, u"Aviso al Operador");
    EXPECT_EQ(d->vistos()[1].botones, vbYesNo);
    EXPECT_EQ(d->vistos()[2].texto, u"No podra continuar con la Nota de Pedido hasta informar el campo");
    EXPECT_EQ(d->vistos()[2].titulo, u"Aviso");
    // The empty answer has replaced the three blanks, although the command went no further.
    EXPECT_EQ(campo("recomendado_por"), u"");
    EXPECT_EQ(validaciones, 0);
    EXPECT_EQ(colas, 0); // the command left at once
}

TEST_F(GrabarVentasTest, RecomendadoPorSeGuardaComoSeEscribioYOtrosTiposNoPreguntan)
{
    tipo("Nota de Pedido", "NP");
    ajuste("VALIDA_RECOMENDADOPOR_NP", "SI");
    pagos.mTienePagos = false;
    {
        DialogosDePrueba d;
        // The first answer is empty and Yes goes back to the input box, so a second text is
        // needed. That one is stored as typed, accent and apostrophe included.
        d->responderTexto(QString());
        d->responder(vbYes);
        d->responderTexto(QStringLiteral("Ferretería O'Brien"));
        grabar(30);
    }
    EXPECT_EQ(campo("recomendado_por"), u"Ferretería O'Brien");
    EXPECT_EQ(intentos, 1);

    tipo("Factura", "FC");
    campo("recomendado_por").clear();
    DialogosDePrueba d; // no input box comes
    // The field is empty again and the setting still says SI, so the type alone is what keeps the
    // question from appearing.
    grabar(30);
    EXPECT_EQ(intentos, 2);
}

TEST_F(GrabarVentasTest, SistemaDeTransmisionMiPyme)
{
    tipo("E-Factura de Crédito Electronica MiPyMEs", "EFCE");
    g.pSistemaDeTransmisionMiPymeFCE = QStringLiteral(" SCA"); // from an earlier save
    int vistos = 0;
    operador.transmision = [&](FrmSistemaDeTransmisionFacturaDeCredito &dlg) {
        ++vistos;
        EXPECT_EQ(dlg.ListIndex, 0);
        dlg.Cancelar();
    };
    pagos.mTienePagos = false;
    grabar(30);
    EXPECT_EQ(vistos, 1);
    // Cancelling must not leave the value of the earlier save behind, or the next document could
    // go out with a system nobody chose for it.
    EXPECT_EQ(g.pSistemaDeTransmisionMiPymeFCE, u"");
    EXPECT_EQ(validaciones, 0); // cancelled: the save stops before any check
    EXPECT_EQ(intentos, 0);
    EXPECT_EQ(colas, 0);

    operador.transmision = [](FrmSistemaDeTransmisionFacturaDeCredito &dlg) {
        dlg.ListIndex = 1;
        dlg.Aceptar();
    };
    grabar(30);
    // The codes carry a leading blank, and the second line of the list gives this one.
    EXPECT_EQ(g.pSistemaDeTransmisionMiPymeFCE, u" ADC");
    EXPECT_EQ(intentos, 1);
}

TEST_F(GrabarVentasTest, SistemaDeTransmisionPreseleccionado)
{
    const struct {
        const char *dado;
        int linea;
        const char *aceptado; // Aceptar without touching the list
    } casos[] = {
        {"", 0, " SCA"}, {" ADC", 1, " ADC"}, {"adc", 1, " ADC"}, {" SCA ", 0, " SCA"}, {"XYZ", -1, "XYZ"},
    };
    for (const auto &k : casos) {
        FrmSistemaDeTransmisionFacturaDeCredito d(QString::fromLatin1(k.dado));
        EXPECT_EQ(d.ListIndex, k.linea) << k.dado;
        d.Aceptar();
        EXPECT_TRUE(d.pAcepto);
        EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE, QLatin1String(k.aceptado)) << k.dado;
        // A fresh dialog is used for cancelling, because Aceptar has already rewritten the value
        // in the first one. After Cancelar the given value is still there, exactly as passed.
        FrmSistemaDeTransmisionFacturaDeCredito c(QString::fromLatin1(k.dado));
        c.Cancelar();
        EXPECT_FALSE(c.pAcepto);
        EXPECT_EQ(c.pSistemaDeTransmisionMiPymeFCE, QLatin1String(k.dado));
    }
}

// ---- Cash sale and currency ---------------------------------------------------------------------

struct CasoContado {
    const char *nombre;
    const char *caption, *codigo;
    std::int16_t dias;
    const char *ajuste; // "KEY=VALUE" or empty
    bool proformaSinRegistracion, debitosProveedores, soloNotasPedido;
    // When not empty, the document applies a delivery note of this point of sale.
    const char *apSucursal;
    // The value expected in mVentaContado after the three steps have run.
    bool contado;
};

TEST_F(GrabarVentasTest, VentaContadoPorTipoYModo)
{
    const CasoContado casos[] = {
        {"factura sin dias", "Factura", "FC", 0, "", false, false, false, "", true},
        {"factura a credito", "Factura", "FC", 30, "", false, false, false, "", false},
        {"remito", "Remito", "RM", 0, "", false, false, false, "", false},
        {"remito contado", "Remito", "RM", 0, "USAREMITOCONTADO=SI", false, false, false, "", true},
        {"nota de pedido", "Nota de Pedido", "NP", 0, "", false, false, false, "", false},
        {"presupuesto", "Presupuesto", "PR", 0, "", false, false, false, "", false},
        {"recepcion", "Recepcion", "REC", 0, "", false, false, false, "", false},
        {"proforma", "Proforma", "FP", 0, "", false, false, false, "", true},
        {"proforma sin registracion", "Proforma", "FP", 0, "", true, false, false, "", false},
        {"debito a proveedor", "Debito al Proveedor", "ND", 0, "", false, true, false, "", false},
        {"modo notas de pedido", "Factura", "FC", 0, "", false, false, true, "", false},
        {"remito sobre 9999", "Remito", "RM", 0, "USAREMITOCONTADO=SI", false, false, false, "9999", false},
    };
    pagos.Aceptar = false;
    for (const CasoContado &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Settings are cleared for each row, otherwise USAREMITOCONTADO from one row would turn a
        // later delivery note into a cash sale.
        ajustes.clear();
        if (*c.ajuste) {
            // For example, USAREMITOCONTADO=SI becomes the key USAREMITOCONTADO with the value SI.
            const QStringList kv = QString::fromLatin1(c.ajuste).split(u'=');
            ajustes[kv[0]] = kv[1];
        }
        tipo(QString::fromUtf8(c.caption), QLatin1String(c.codigo));
        fo.mUsaProformaSinRegistracion = c.proformaSinRegistracion;
        f.mDebitosProveedores = c.debitosProveedores;
        f.mSoloNotasPedido = c.soloNotasPedido;
        // A point of sale in the applied key: the document applies a delivery note.
        campo("AP_SUCURSAL") = QLatin1String(c.apSucursal);
        // The label shows the type of the applied document, or three dots when none is applied.
        f.lblTC = *c.apSucursal ? QStringLiteral("RM") : QStringLiteral("...");
        ComandoGrabar cmd(fo, s, c.dias);
        // The steps are called directly and in this order, without the rest of the save. The
        // outcome is the sum of all three: the last row has the same setting as the cash delivery
        // note, yet the applied 9999 makes it end as not cash.
        cmd.VentaContadoPrimerasReglas();
        cmd.AvisoMoneda();
        cmd.VentaContadoUltimasReglas();
        EXPECT_EQ(cmd.mVentaContado, c.contado);
    }
}

TEST_F(GrabarVentasTest, SoloRemitosSeLimpiaFueraDeUnRemito)
{
    f.mSoloRemitos = true;
    tipo("Remito", "RM");
    ComandoGrabar cmd(fo, s, 0);
    // With a delivery note selected, the last rules leave the flag alone.
    cmd.VentaContadoUltimasReglas();
    EXPECT_TRUE(f.mSoloRemitos);
    EXPECT_FALSE(cmd.mVentaContado);

    // The same command goes on with another type, so the rules must read the type from the form
    // each time they run. The flag is now dropped and the invoice becomes a cash sale.
    tipo("Factura", "FC");
    cmd.VentaContadoPrimerasReglas();
    cmd.VentaContadoUltimasReglas();
    EXPECT_FALSE(f.mSoloRemitos);
    EXPECT_TRUE(cmd.mVentaContado);
}

TEST_F(GrabarVentasTest, AvisoDeMonedaUnaVezPorGrabacionSoloEnLosTiposDelLibro)
{
    f.CmbMoneda.List = {QStringLiteral("Pesos"), QStringLiteral("Dolares")};
    // Index 1 is the second entry, so the document is in dollars and the currency step has
    // something to do.
    f.CmbMoneda.ListIndex = 1;
    f.CmbMoneda.ToolTipText =
        QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: 300");
    pagos.mTienePagos = false;
    tipo("Nota de Débito", "ND");
    // Without the dollar's rate the save stops at the notice of what to do: nothing recalculated.
    for (const int sinCotizacion : {0, 1}) {
        s.obtieneCotizacion = [sinCotizacion](QString &, QString &) { return M(sinCotizacion); };
        DialogosDePrueba d;
        d->responder(vbOK);
        grabar(30);
        // One dialog is expected: after the missing rate the currency notice must not follow, nor
        // any other question.
        ASSERT_EQ(d->vistos().size(), 1) << sinCotizacion;
        EXPECT_TRUE(d->ultimo().texto.startsWith(u"No hay cotización del dólar para el "))
            << d->ultimo().texto.toStdString();
        EXPECT_EQ(recalculosMoneda, 0);
        EXPECT_FALSE(totales) << "no totals nor payments";
    }
    s.obtieneCotizacion = [](QString &, QString &) { return M(300); };
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        grabar(30);
        ASSERT_EQ(d->vistos().size(), 1);
        EXPECT_EQ(d->ultimo().titulo, u"Aviso al operador");
        EXPECT_EQ(d->ultimo().icono, vbInformation);
        // The text is put together from the selected currency's name and the combo's tooltip,
        // which supplies the rate at the end.
        EXPECT_EQ(
            d->ultimo().texto,
            u"Los Totales estan expresados en la moneda Dolares, recuerde que para su registracion al "
            "Libro de IVA, y control en Cuenta Corriente, se realizará la conversión a la moneda local, "
            "segun cotización actual: Imprime equivalencia en la moneda seleccionada, Cotización: 300");
    }
    // The two saves without a rate added nothing, so this is the first recalculation.
    EXPECT_EQ(recalculosMoneda, 1);

    tipo("Nota de Pedido", "NP");
    DialogosDePrueba d; // recalculated without the notice
    grabar(30);
    EXPECT_EQ(recalculosMoneda, 2);
}

// ---- Delivery data ------------------------------------------------------------------------------

TEST_F(GrabarVentasTest, SinPedirDatosDeEntregaSeCopianLugarYZona)
{
    // The zone is read from the additional data of the customer's account, C15 in this fixture.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C15', 'NORTE')"));
    // Asking for the place would normally open the delivery dialog. The setting below suppresses
    // it, and the command fills in place and zone on its own.
    f.mPideLugarEntrega = true;
    ajuste("INCLUIRENREPARTONOPIDECHOFER", "SI");
    lugar = QStringLiteral("Av. O'Higgins 1200");
    operador.entrega = [](FrmDatosReparto &) { ADD_FAILURE() << "no dialog expected"; };
    pagos.mTienePagos = false;
    grabar(30);
    EXPECT_EQ(lugar, ToziJix2::AjustaLargo(QStringLiteral("Av. O'Higgins 1200"), 200));
    EXPECT_EQ(g.mZonaEntrega, u"NORTE");
    EXPECT_FALSE(g.datosReparto); // released
    EXPECT_EQ(intentos, 1);
}

TEST_F(GrabarVentasTest, CuentaPrincipalLlenaLaSegundaLineaConSuDomicilio)
{
    // Both parts have 50 characters so that the joined address is too long for one line: 50 + 6 +
    // 50 = 106, cut to 100, which leaves 44 of the 50 letters L.
    const QString calle = QString(50, u'C'), localidad = QString(50, u'L');
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('P7', "
                                 "'Distribuidora del Sur', 'PR')"));
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Calle, Numero, Localidad) VALUES "
                                 "('P7', '%1', ' 455 ', '%2')")
                      .arg(calle, localidad));
    // The zone belongs to the customer C15, not to the principal account P7, so the test can tell
    // which of the two was used.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C15', 'SUR')"));
    fo.mCuentaPrincipal = QStringLiteral("P7");
    fo.ChkRepartoVisible = true;
    fo.ChkReparto = 1;
    FrmDatosReparto visto;
    operador.entrega = [&](FrmDatosReparto &d) {
        // A copy is taken because the command releases the dialog's data when it has finished with
        // it.
        visto = d;
        d.Aceptar = true;
    };
    pagos.mTienePagos = false;
    grabar(30);
    // The proposed delivery date is the date of the document.
    EXPECT_EQ(visto.TxtFields[FrmDatosReparto::FechaEntrega], u"17/12/2026");
    EXPECT_EQ(visto.TxtFields[FrmDatosReparto::Lugar1], u"Distribuidora del Sur");
    EXPECT_EQ(visto.TxtFields[FrmDatosReparto::Lugar2],
              (calle + QStringLiteral(" 455  ") + localidad).left(100));
    EXPECT_EQ(visto.TxtFields[FrmDatosReparto::Zona], u"SUR");
    EXPECT_EQ(g.mZonaEntrega, u"SUR");
    EXPECT_EQ(g.mFechaEntrega, u"17/12/2026");
}

TEST_F(GrabarVentasTest, LugarDelClienteDeCientoCincuentaVaEnDosLineasYVuelveUnido)
{
    // The length is 100 + 16 + 34 = 150, so the split after 100 puts the whole text with the
    // apostrophe at the start of the second line.
    const QString largo = QString(100, u'A') + QStringLiteral("calle de O'Brien") + QString(34, u'B');
    ASSERT_EQ(largo.size(), 150);
    lugar = largo;
    f.mPideLugarEntrega = true;
    FrmDatosReparto visto;
    operador.entrega = [&](FrmDatosReparto &d) {
        visto = d;
        d.Aceptar = true;
    };
    pagos.mTienePagos = false;
    grabar(30);
    EXPECT_EQ(visto.TxtFields[FrmDatosReparto::Lugar1], largo.left(100));
    EXPECT_EQ(visto.TxtFields[FrmDatosReparto::Lugar2], largo.mid(100));
    // The joined place is 200 characters long: 150 of text and 50 blanks, which trimmed takes off
    // below.
    EXPECT_EQ(lugar.size(), 200);
    EXPECT_EQ(lugar.trimmed(), largo);
}

TEST_F(GrabarVentasTest, ChoferDeUnRemitoDeRepartoEsLaPropuestaDelSiguiente)
{
    s.cfg = nullptr; // the settings of the database
    f.mRemitosReparto = true;
    f.mPideLugarEntrega = true;
    tipo("Remito", "RM");
    QString propuesto;
    operador.entrega = [&](FrmDatosReparto &d) {
        propuesto = d.TxtFields[FrmDatosReparto::Chofer];
        // The driver is typed just the first time. On the second save the proposal is no longer
        // blank, so it stays as the command put it there.
        if (propuesto.trimmed().isEmpty()) // a missing setting reads as one blank
            d.TxtFields[FrmDatosReparto::Chofer] = QStringLiteral("CH1 ");
        d.TxtFields[FrmDatosReparto::FechaEntrega] = QStringLiteral("20/12/2026"); // typed in the dialog
        d.Aceptar = true;
    };
    // The totals dialog is not accepted in either save. The driver is remembered all the same, so
    // it is stored before the totals come up.
    pagos.Aceptar = false;
    grabar(0);
    EXPECT_EQ(propuesto, u" ");
    // The document keeps the driver as typed, with its trailing blank, while the setting below
    // reads back without it.
    EXPECT_EQ(g.mChofer, u"CH1 ");
    EXPECT_EQ(g.mFechaEntrega, u"20/12/2026");
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("ChoferRepartoDefault")), u"CH1");

    g.mChofer.clear(); // a new document
    grabar(0);
    EXPECT_EQ(propuesto, u"CH1");
}

TEST_F(GrabarVentasTest, RemitoDeRepartoSinChoferNoSeGraba)
{
    f.mRemitosReparto = true;
    f.mPideLugarEntrega = true;
    // With this setting the dialog is not shown, so nobody can enter a driver. A delivery round
    // without one is refused before the validation, and the closing steps do not run.
    ajuste("INCLUIRENREPARTONOPIDECHOFER", "SI");
    tipo("Remito", "RM");
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar(0);
    EXPECT_EQ(d->ultimo().texto, u"DEBE INFORMAR EL CODIGO DE CHOFER");
    EXPECT_EQ(d->ultimo().titulo, u"Aviso al operador");
    EXPECT_EQ(validaciones, 0);
    EXPECT_EQ(colas, 0);
    EXPECT_FALSE(g.datosReparto);
}

TEST_F(GrabarVentasTest, SoloLineasDeTareasNoPidenDatosSalvoRemitoDeTransporte)
{
    // The document has no article lines. The delivery box is ticked, which would otherwise bring
    // up the dialog, but with nothing to deliver it stays away.
    hayArticulos = false;
    fo.ChkRepartoVisible = true;
    fo.ChkReparto = 1;
    int mostrados = 0;
    operador.entrega = [&](FrmDatosReparto &d) {
        ++mostrados;
        d.Aceptar = true;
    };
    pagos.mTienePagos = false;
    grabar(30);
    EXPECT_EQ(mostrados, 0);
    tipo("Remito Transporte", "RM-T");
    // The box is now unticked, so the transport type alone opens the dialog, even without
    // articles.
    fo.ChkReparto = 0;
    grabar(30);
    EXPECT_EQ(mostrados, 1);
}

TEST_F(GrabarVentasTest, DialogoDeEntregaCanceladoTerminaSinGrabarNiAvisar)
{
    f.mPideLugarEntrega = true;
    g.datosReparto = std::make_shared<FrmDatosReparto>(); // loaded by the menu, already typed in
    g.datosReparto->TxtFields[FrmDatosReparto::Lugar1] = QStringLiteral("Depósito 3");
    QString lugar1;
    operador.entrega = [&](FrmDatosReparto &d) {
        // The dialog must open on the data already loaded, not on a blank copy that would lose
        // what was typed.
        lugar1 = d.TxtFields[FrmDatosReparto::Lugar1];
        d.Aceptar = false;
    };
    DialogosDePrueba d; // no message
    grabar(30);
    EXPECT_EQ(lugar1, u"Depósito 3");
    // The data is released after a cancel too, so the next save does not start with the abandoned
    // entries.
    EXPECT_FALSE(g.datosReparto);
    EXPECT_EQ(validaciones, 0);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(colas, 0);
}

// ---- The totals engine and the payments ---------------------------------------------------------

TEST_F(GrabarVentasTest, PreparacionDelMotorDeTotales)
{
    tipo("Factura por Cuenta y Orden", "FC");
    // The four discounts go to mDescuento, mDescuento1, mDescuento2 and mDescuento3 in this order.
    // They all differ, so a swap would show.
    doc.mPorcDescuento = {5, 2.5, 1, 0.5};
    // The field holds a decimal comma, and the engine must receive it as 3.5.
    campo("PorcRecargo") = QStringLiteral("3,5");
    campo("RETIBR_IdRetencion") = QStringLiteral("IB1");
    campo("RETIVA_IdRetencion") = QStringLiteral("IV1");
    // The exemption reaches the engine for articles only; services stay taxed, as the two flags
    // checked below show.
    f.ChkInsumosExentos = 1;
    // The code counts from 1 and the list index from 0, so code 3 goes with index 2.
    doc.mMoneda = QStringLiteral("3");
    f.CmbMoneda.List = {QStringLiteral("Pesos"), QStringLiteral("Dolares"), QStringLiteral("Euros")};
    f.CmbMoneda.ListIndex = 2;
    f.CmbMoneda.Visible = false;
    QString moneda, fecha;
    s.obtieneCotizacion = [&](QString &m, QString &fe) {
        moneda = m;
        fecha = fe;
        return M(320.5);
    };
    pagos.mTienePagos = false;
    grabar(30);
    // The second save goes through the set-up again with an engine already in place, so the values
    // checked below are also right after a repeat.
    grabar(30);
    ASSERT_TRUE(totales);
    const clsTotales &t = *totales;
    EXPECT_EQ(t.mDescuento, 5);
    EXPECT_EQ(t.mDescuento1, 2.5);
    EXPECT_EQ(t.mDescuento2, 1);
    EXPECT_EQ(t.mDescuento3, 0.5);
    EXPECT_DOUBLE_EQ(t.MPorcRecargo, 3.5);
    EXPECT_EQ(t.mFechaCpte, u"17/12/2026");
    EXPECT_EQ(moneda, u"3");
    EXPECT_EQ(fecha, u"17/12/2026");
    EXPECT_EQ(t.mCotizacion, M(320.5));
    EXPECT_EQ(comisiones, 2); // before each dialog
    EXPECT_EQ(llamada.Proveedor, u"NOENVIADO");
    EXPECT_EQ(llamada.CondIVACliente, u"3");
    // The letter follows from the two tax conditions: 1 for the company and 3 for the customer
    // give B.
    EXPECT_EQ(llamada.Letra, u"B");
    EXPECT_TRUE(llamada.MuestraFormTotales);
    EXPECT_TRUE(llamada.ExIvaArticulos);
    EXPECT_FALSE(llamada.ExIvaServicios);
    EXPECT_EQ(llamada.IDPercIB, u"IB1");
    EXPECT_EQ(llamada.IdPercIVA, u"IV1");
}

TEST_F(GrabarVentasTest, VentaACreditoNoOfrecePagosYNoCobraNada)
{
    cobra(1000, 1000);
    grabar(30);
    EXPECT_TRUE(noMostrarMediosDePago);
    // The simulated dialog left 1000 collected and payments present. On a credit sale the command
    // drops both, so nothing is saved as collected.
    EXPECT_EQ(totales->mTotalCobrado, Moneda());
    EXPECT_FALSE(totales->mTienePagos);
    EXPECT_EQ(intentos, 1);
}

TEST_F(GrabarVentasTest, AutorizacionDeNotaDePedidoNoLlegaAlDialogo)
{
    fo.gAutorizacionNP = true;
    // Together with the authorization flag this ends the save after the validation: no totals
    // dialog is shown, the closing steps run once and both flags are lowered.
    fo.pCerrar = true;
    grabar(0);
    EXPECT_EQ(validaciones, 1);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(colas, 1);
    EXPECT_FALSE(f.mValidacionFinal);
    EXPECT_FALSE(g.mRecordarCliente);
}

TEST_F(GrabarVentasTest, DialogoNoAceptadoVaALaCola)
{
    pagos.Aceptar = false;
    grabar(0);
    // The dialog was shown and refused, so nothing is attempted, yet the closing steps still run.
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(intentos, 0);
    EXPECT_EQ(colas, 1);
}

TEST_F(GrabarVentasTest, ContadoSinMediosDePago)
{
    pagos.mTienePagos = false;
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar(0);
    EXPECT_EQ(d->ultimo().texto,
              u"Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion "
              "de Venta contado en el Maestro de Clientes.");
    EXPECT_EQ(d->ultimo().icono, vbCritical);
    // Missing payments count as an error, unlike amounts that do not match, which leave this flag
    // down.
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(g.mFacturaContado); // the set-up made it a cash invoice
    EXPECT_EQ(intentos, 0);
}

struct CasoPagos {
    const char *nombre;
    const char *caption, *codigo;
    int moneda; // currency code; above 1 foreign at 300
    bool modoTPV;
    // The debits are in the document's currency, the collected amount and the credits in local
    // currency. For example, 10 at a rate of 300 is covered by 2900 collected plus 100 in credits.
    double debitos, cobrado, creditos;
    std::vector<int> respuestas; // of the dialogs, in order
    std::vector<const char *> textos;
    bool sigue;   // reaches the save attempts
    int recargos; // surcharge lines removed
};

TEST_F(GrabarVentasTest, ControlesDePagos)
{
    // Outside debit notes the collected amount may fall short by ten cents at most: 1234567.79
    // against 1234567.89 passes, while 1234567.7899 is short by 0.1001 and is refused. There is no
    // such margin upwards, since 3000.01 against 3000 is already too much. Debit notes ask the
    // operator in both directions and go on with Yes.
    const CasoPagos casos[] = {
        {"moneda extranjera cobra de menos",
         "Factura",
         "FC",
         2,
         false,
         10,
         2999.5,
         0,
         {vbOK},
         {"Total Cobrado incorrecto -Vuelva a intentarlo"},
         false,
         0},
        {"ticket en moneda extranjera",
         "Ticket",
         "TK",
         2,
         false,
         10,
         2999.5,
         0,
         {vbOK, vbOK},
         {"Total Cobrado incorrecto -Vuelva a intentarlo",
          "Los comprobantes TK deben ser cancelados de Contado, cambie la condicion de venta a Contado y "
          "vuelva a "
          "grabar el comprobante, si no ingresa los medios de pago no puede grabarlo..."},
         false,
         0},
        // Exact at the rate: the collected-against-invoiced question compares at the rate too.
        {"moneda extranjera exacta con creditos", "Factura", "FC", 2, false, 10, 2900, 100, {}, {}, true, 0},
        {"moneda extranjera cobra de mas",
         "Factura",
         "FC",
         2,
         false,
         10,
         3000.01,
         0,
         {vbOK},
         {"Total Cobrado supera el Total Facturado - Vuelva a intentarlo"},
         false,
         0},
        {"punto de venta cobra de mas",
         "Factura",
         "FC",
         1,
         true,
         1000,
         1000.5,
         0,
         {vbOK},
         {"Total Cobrado supera el Total Facturado - Vuelva a intentarlo"},
         false,
         1},
        {"punto de venta cobra de menos",
         "Factura",
         "FC",
         1,
         true,
         1000,
         999,
         0,
         {vbOK},
         {"Total Cobrado incorrecto -Vuelva a intentarlo"},
         false,
         1},
        {"diez centavos pasan", "Factura", "FC", 1, true, 1234567.89, 1234567.79, 0, {}, {}, true, 0},
        {"un poco mas que diez centavos no",
         "Factura",
         "FC",
         1,
         true,
         1234567.89,
         1234567.7899,
         0,
         {vbOK},
         {"Total Cobrado incorrecto -Vuelva a intentarlo"},
         false,
         1},
        {"debito cobra de mas y no",
         "Nota de Débito",
         "ND",
         1,
         false,
         1000,
         1200,
         0,
         {vbNo},
         {"El Total Cobrado supera el Total Facturado \r\nEs correcto?"},
         false,
         1},
        {"debito cobra de mas y si",
         "Nota de Débito",
         "ND",
         1,
         false,
         1000,
         1200,
         0,
         {vbYes},
         {"El Total Cobrado supera el Total Facturado \r\nEs correcto?"},
         true,
         0},
        {"debito cobra de menos y si",
         "Nota de Débito",
         "ND",
         1,
         false,
         1000,
         800,
         0,
         {vbYes},
         {"El Total Cobrado es inferior al facturado\r\n-Es correcto?"},
         true,
         0},
    };
    s.obtieneCotizacion = [](QString &, QString &) { return M(300); };
    for (const CasoPagos &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The engine, the cash flag and the error flag outlive a save, so each row clears them;
        // otherwise it would be judged with the state of the row before.
        totales.reset();
        g.mFacturaContado = false;
        f.mHayError = false;
        intentos = recargosEliminados = 0;
        tipo(QString::fromUtf8(c.caption), QLatin1String(c.codigo));
        doc.mMoneda = QString::number(c.moneda);
        f.CmbMoneda.List = {QStringLiteral("Pesos"), QStringLiteral("Dolares")};
        // Code 2 selects index 1, the dollar. The combo is hidden below, and no currency notice is
        // among the expected texts.
        f.CmbMoneda.ListIndex = c.moneda - 1;
        f.CmbMoneda.Visible = false;
        modoTPV = c.modoTPV;
        pagos.mTotal = pagos.mTotalDebitos = M(c.debitos);
        pagos.mTotalCobrado = M(c.cobrado);
        pagos.mTotalCreditos = M(c.creditos);
        DialogosDePrueba d;
        for (int r : c.respuestas)
            d->responder(r);
        grabar(0);
        // A fatal check, because the loop below reads the dialogs by position and must not go past
        // the end when fewer were shown.
        ASSERT_EQ(d->vistos().size(), qsizetype(c.textos.size()));
        for (std::size_t i = 0; i < c.textos.size(); ++i) {
            EXPECT_EQ(d->vistos()[qsizetype(i)].texto, QString::fromUtf8(c.textos[i]));
            EXPECT_EQ(d->vistos()[qsizetype(i)].titulo, u"Aviso al Operador");
        }
        EXPECT_EQ(intentos, c.sigue ? 1 : 0);
        // Surcharge lines come out when a local currency sale is turned back, be it by the point
        // of sale checks or by a No. The foreign currency rows leave them in place.
        EXPECT_EQ(recargosEliminados, c.recargos);
        EXPECT_FALSE(f.mHayError);
    }
}

TEST_F(GrabarVentasTest, PreguntaDeCobroTieneNoPorDefecto)
{
    tipo("Nota de Débito", "ND");
    // Collecting 1200 for 1000 on a debit note brings up the question instead of a refusal.
    cobra(1000, 1200);
    DialogosDePrueba d;
    d->responder(vbNo);
    grabar(0);
    // The second button is No, so pressing Enter without reading does not accept a wrong amount.
    EXPECT_EQ(d->ultimo().codigo, vbYesNo + vbQuestion + vbDefaultButton2);
}

// ---- Fiscal maximum -----------------------------------------------------------------------------

TEST_F(GrabarVentasTest, TicketSobreElMaximoFiscalTerminaElComando)
{
    auto falso = std::make_unique<ControladorFiscalFalso>();
    // The limit is entered before the driver is handed over, since the move below leaves falso
    // empty.
    falso->maximos.insert(QStringLiteral("TK"), M(1000));
    fijarRtPrnFiscal(std::move(falso));
    tipo("Ticket", "TK");
    // Collected and invoiced amounts agree, so the payment checks pass and the limit of 1000 is
    // what stops the save.
    cobra(1500, 1500);
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar(0);
    EXPECT_EQ(
        d->ultimo().texto,
        u"El total del comprobante TK supera el maximo permitido \r\nTotal comprobante = 1.500,00 Maximo "
        "permitido 1.000,00");
    EXPECT_EQ(d->ultimo().titulo, u"Atencion");
    EXPECT_EQ(d->ultimo().icono, vbCritical);
    EXPECT_FALSE(totales); // released
    EXPECT_TRUE(f.mHayError);
    // Both flags are lowered even though the closing steps are skipped, so the next save does not
    // start as if this one were still running.
    EXPECT_FALSE(g.mRecordarCliente);
    EXPECT_FALSE(f.mValidacionFinal);
    EXPECT_EQ(colas, 0); // the closing steps do not run
}

TEST_F(GrabarVentasTest, MaximoFiscalPorAjusteYSinLimite)
{
    ajustes.clear();
    // No simulated driver is set here, so the limit comes from the settings table. The row applies
    // to TK; TKFC finds none and gets zero.
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR, GRUPO) VALUES "
                                 "('IMPORTEMAXTKFIS', '1000', 'DATOS')"));
    EXPECT_EQ(rtPrnFiscal().ImporteMaximoFiscal(QStringLiteral("TK")), M(1000));
    EXPECT_EQ(rtPrnFiscal().ImporteMaximoFiscal(QStringLiteral("TKFC")), Moneda());
    tipo("Ticket Factura", "TKFC");
    // The amount is above the 1000 that would stop a TK, so reaching the attempts shows that zero
    // means no limit and not a limit of zero.
    cobra(1500, 1500);
    grabar(0);
    EXPECT_EQ(intentos, 1); // no limit
    EXPECT_TRUE(totales);
}

TEST_F(GrabarVentasTest, SinIntentosConstruidosAvisaYNoGraba)
{
    // Without a function for the attempts the command tells the operator and marks the error, and
    // then still runs the closing steps.
    s.intentos = nullptr;
    pagos.mTienePagos = false;
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar(30);
    EXPECT_TRUE(d->ultimo().texto.startsWith(u"Opcion no Implementada!"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(colas, 1);
}

} // namespace
