// The associated-document panel of the sales form for the chosen type: title, default customers,
// proforma exemptions, delivery-run box, order taking, account lookups, deliveries, print
// destination, and the credit-note password asked once per document.
#include "sales/encabezado/detalle_aplicacion.h"

#include "platform/ui/botones_vb.h"
#include "sales/arranque/documento_blanco.h"
#include "sales/arranque/menu_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Runs DetalleAplicacion against hand-made state: the form f, the document variables v, the panel
// p and an environment e whose callbacks only count or record into the fixture. A test picks a
// type with tipo, adjusts settings or flags, calls correr and reads the results. All of this state
// survives from one correr to the next within a test, so later expectations build on earlier runs
// and the counters are cumulative; each test starts from a new fixture.
class DetalleAplicacionPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Code and caption are both ambiguous here: FC and ND each occur twice, and "Factura por
        // Cuenta y Orden" carries either code. The plain invoice and the plain debit note must
        // stay ahead of those entries, because the lookup by code takes the first match.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Factura Contado"), QStringLiteral("FC-C")),
                   ItemTC(QStringLiteral("Nota de Debito"), QStringLiteral("ND")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP")),
                   ItemTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC")),
                   ItemTC(QStringLiteral("Remito p/Transporte"), QStringLiteral("RM-O")),
                   ItemTC(QStringLiteral("Remito"), QStringLiteral("RM")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Ticket"), QStringLiteral("TK")),
                   ItemTC(QStringLiteral("Factura por Cuenta y Orden"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Factura por Cuenta y Orden"), QStringLiteral("ND")),
                   ItemTC(QStringLiteral("E-Nota de Crédito Electronica MiPyMEs"), QStringLiteral("ENCE"))};
        // Keys are upper-cased before the lookup, so a test must store them in upper case or they
        // are not found. An absent setting reads as a single space, not as an empty string, so the
        // code under test has to trim it.
        e.cfg = [this](const QString &clave) { return ajustes.value(clave.toUpper(), QStringLiteral(" ")); };
        e.gTituloClientes = QStringLiteral("CLIENTES");
        e.mCuentaCtroDist = QStringLiteral("CD01");
        e.mTc = &mTc;
        // Handed over by address: the tick lives in the fixture, not in PanelAplicacion, so
        // replacing p does not clear it.
        e.ChkReparto = &ChkReparto;
        e.EsEgresoStock = [](const QString &tc) { return tc == u"RM" || tc == u"FC"; };
        // Logs each request as type/letter and builds the printer name from the letter, so the
        // label on the form reveals which letter was asked for.
        e.DestinoImpresora = [this](const QString &tc, const QString &letra) {
            destinos << tc + u'/' + letra;
            return QStringLiteral("Laser ") + letra;
        };
        // An empty optional stands for a cancelled prompt, which is the default answer; a string
        // is what the operator typed.
        e.PideClave = [this]() -> std::optional<QString> {
            ++prompts;
            return respuestaClave;
        };
        // Only counts. The selected type in f does not change, so after a refused password the
        // next correr is still on the credit note.
        e.VuelveAFactura = [this] { ++vueltas; };
        e.AsignarNumeroComprobante = [this](bool reasignar) {
            EXPECT_FALSE(reasignar);
            ++numeraciones;
        };
    }
    // Needed where the code alone would pick another entry. Without a match the earlier selection
    // stays in place.
    void tipo(const char *caption, const char *codigo)
    {
        for (int i = 0; i < f.CmbTC.size(); ++i)
            if (f.CmbTC[i] == ItemTC(QString::fromUtf8(caption), QLatin1String(codigo)))
                f.ListIndex = i;
    }
    // Clears the selection first, so an unknown code leaves ListIndex at -1 instead of silently
    // testing the previous type.
    void tipo(const char *codigo)
    {
        f.ListIndex = -1;
        for (int i = 0; i < f.CmbTC.size() && f.ListIndex < 0; ++i)
            if (CodigoDeItem(f.CmbTC[i]) == QLatin1String(codigo))
                f.ListIndex = i;
    }
    // Returns a reference into the form's field, so tests use it both to set the customer before a
    // run and to read it afterwards.
    QString &cuenta() { return f.txtfields.at(std::size_t(f.IndiceCampo(QStringLiteral("CUENTA")))).Text; }
    void correr() { DetalleAplicacion(f, v, p, e); }

    EstadoVentas f;
    VariablesDocumento v;
    PanelAplicacion p;
    EntornoDetalleAplicacion e;
    QHash<QString, QString> ajustes;
    QString mTc;
    int ChkReparto = 0;
    QStringList destinos;
    std::optional<QString> respuestaClave;
    int prompts = 0, vueltas = 0, numeraciones = 0;
};

TEST_F(DetalleAplicacionPrueba, TituloYClientePorOmision)
{
    // The surrounding spaces are deliberate: the cases expect CF, so the setting must be trimmed
    // before it becomes the customer.
    ajustes[QStringLiteral("CUENTACONSUNMIDORFINAL")] = QStringLiteral(" CF ");
    struct CasoCliente {
        const char *codigo, *antes, *despues, *titulo;
        bool soloCD, lblTC;
    } casos[] = {
        {"ND", "CLIENTES", "CF", "Aplicacion", false, false}, // the generic account is no customer
        {"FC-C", "", "CF", "Cpte Asoc.", false, true},
        {"FC-C", "C100", "C100", "Cpte Asoc.", false, true}, // a typed customer stays
        {"TK", " CLIENTES ", "CF", "Cpte Asoc.", false, true},
        {"NP", "C100", "CD01", "Aplicacion", true, false}, // the distribution centre's orders
        {"NP", "", "CD01", "Aplicacion", true, false},
    };
    // The panel is not renewed between cases, so title and label visibility must be written in
    // both directions: the label goes from hidden to shown at the second case and back to hidden
    // at the fifth.
    for (const CasoCliente &c : casos) {
        tipo(c.codigo);
        f.mSoloNotasPedidoCD = c.soloCD;
        cuenta() = QLatin1String(c.antes);
        correr();
        EXPECT_EQ(cuenta(), QLatin1String(c.despues)) << c.codigo << " " << c.antes;
        EXPECT_EQ(p.lblTitulo, QLatin1String(c.titulo)) << c.codigo;
        EXPECT_EQ(p.lblTCVisible, c.lblTC) << c.codigo;
        // The type code is also published through the pointer in the environment and must agree
        // with the form's own.
        EXPECT_EQ(mTc, f.FNTC());
    }
    // Without a final-consumer account a plain invoice keeps its empty customer.
    ajustes.remove(QStringLiteral("CUENTACONSUNMIDORFINAL"));
    // The last two cases left this flag on; it is cleared so that the plain invoice runs without
    // it.
    f.mSoloNotasPedidoCD = false;
    tipo("FC");
    cuenta().clear();
    correr();
    EXPECT_TRUE(cuenta().isEmpty());
    // Six table cases plus the plain invoice: each run asks for a number once.
    EXPECT_EQ(numeraciones, 7);
}

TEST_F(DetalleAplicacionPrueba, ExentosDeProformaRepartoPedidosYEntregas)
{
    tipo("FP");
    e.mRobaIvaProforma = true;
    correr();
    // The sum checks three boxes at once: 0 means none is ticked, and the 3 expected below means
    // all three are, at 1 each.
    EXPECT_EQ(f.ChkServiciosExentos + f.ChkInsumosExentos + f.ChkOtrosExentos, 0);
    e.mRobaIvaProforma = false;
    correr();
    EXPECT_EQ(f.ChkServiciosExentos + f.ChkInsumosExentos + f.ChkOtrosExentos, 3);

    // Settings go in, panel state comes out. RM with both settings at SI is ticked and locked;
    // with the second at NO it is shown but left to the operator. A credit note gets the box only
    // when its own setting is SI. The RemitosReparto launch ticks and locks it even for ND with
    // the module at NO.
    struct CasoReparto {
        const char *codigo, *usa, *fijar, *nc, *lanzamiento;
        int tilde;
        bool visible, habilitado, entregas, tomaPedido;
    } casos[] = {
        {"RM", "SI", "SI", "", "", 1, true, false, false, false},
        {"RM", "si", "NO", "", "", 0, true, true, false, false}, // its tick unchanged
        {"RM", "NO", "SI", "", "", 0, false, true, false, false},
        {"NC", "SI", "NO", "SI", "", 0, true, true, false, false},
        {"NC", "SI", "SI", "", "", 0, false, true, false, false},
        {"RM-O", "SI", "SI", "", "", 0, false, false, true, false},
        {"NP", "SI", "SI", "SI", "", 0, false, true, false, true},
        {"ND", "NO", "NO", "", "RemitosReparto", 1, true, false, false, false},
    };
    for (const CasoReparto &c : casos) {
        tipo(c.codigo);
        ajustes[QStringLiteral("USAMODULOREPARTOS")] = QLatin1String(c.usa);
        ajustes[QStringLiteral("FIJAREGRESOPORREPARTO")] = QLatin1String(c.fijar);
        ajustes[QStringLiteral("INCLUIRENREPARTONC")] = QLatin1String(c.nc);
        f.mRemitosReparto = QLatin1String(c.lanzamiento) == u"RemitosReparto";
        // Tick and panel both start afresh, otherwise the 1 left by the first case would pass into
        // the second, which expects 0.
        ChkReparto = 0;
        p = PanelAplicacion();
        correr();
        EXPECT_EQ(ChkReparto, c.tilde) << c.codigo << c.usa << c.fijar;
        EXPECT_EQ(p.ChkRepartoVisible, c.visible) << c.codigo << c.usa << c.fijar;
        EXPECT_EQ(p.ChkRepartoEnabled, c.habilitado) << c.codigo << c.usa << c.fijar;
        EXPECT_EQ(p.EntregasVisible, c.entregas) << c.codigo;
        EXPECT_EQ(p.TomaPedidoEnabled, c.tomaPedido) << c.codigo;
    }
    // A box the operator ticked stays ticked on a stock exit that does not fix it.
    tipo("RM");
    ajustes[QStringLiteral("USAMODULOREPARTOS")] = QStringLiteral("SI");
    ajustes[QStringLiteral("FIJAREGRESOPORREPARTO")] = QStringLiteral("NO");
    f.mRemitosReparto = false;
    // The table only showed a 0 staying 0 with these settings; starting from 1 proves that the run
    // leaves the value alone instead of clearing it.
    ChkReparto = 1;
    correr();
    EXPECT_EQ(ChkReparto, 1);
}

TEST_F(DetalleAplicacionPrueba, DestinoDeImpresionPorLetra)
{
    for (const char *c : {"FP", "TK", "FC", "RM-O"})
        tipo(c), correr();
    // One entry per run, in order. The transport remito RM-O is looked up as plain RM, with letter
    // R.
    EXPECT_EQ(destinos, (QStringList{QStringLiteral("FP/X"), QStringLiteral("TK/X"), QStringLiteral("FC/B"),
                                     QStringLiteral("RM/R")}));
    EXPECT_EQ(f.LblDestinoDefault, u"Destino: Laser R");
    // The callback is optional: without it the label keeps its prefix and an empty name, and the
    // run must not call it.
    e.DestinoImpresora = nullptr;
    correr();
    EXPECT_EQ(f.LblDestinoDefault, u"Destino: ");
}

TEST_F(DetalleAplicacionPrueba, CuentasDeProveedoresEnLaFacturaPorCuentaYOrden)
{
    tipo("Factura por Cuenta y Orden", "FC");
    correr();
    EXPECT_EQ(f.mVistaCuentas, u"VT_Proveedores");
    EXPECT_EQ(f.mSistemaCpte, u"C");
    EXPECT_EQ(f.mTablaMotivos, u"V_TA_MotivoCpra");
    EXPECT_TRUE(v.mEsCuentaProveedor);
    // The caption with another code stays on customers (and goes back to them).
    tipo("Factura por Cuenta y Orden", "ND");
    correr();
    // A default-constructed LadoCuentas is the customers' side, so the view name is compared with
    // it instead of being repeated here.
    const LadoCuentas clientes;
    EXPECT_EQ(f.mVistaCuentas, clientes.mVistaCuentas);
    EXPECT_EQ(f.mSistemaCpte, u"V");
    EXPECT_EQ(f.mTablaMotivos, u"V_TA_MotivoVta");
    EXPECT_FALSE(v.mEsCuentaProveedor);
    // A supplier-debit launch keeps what its set-up chose.
    BanderasDeLanzamiento(QStringLiteral("DebitosProveedores"), &f);
    // With this flag on, the run must not put the accounts back on customers, as it just did for
    // the ND entry.
    f.mDebitosProveedores = true;
    v.mEsCuentaProveedor = true;
    tipo("FC");
    correr();
    EXPECT_EQ(f.mVistaCuentas, u"VT_Proveedores");
    EXPECT_TRUE(v.mEsCuentaProveedor);
}

TEST_F(DetalleAplicacionPrueba, MarcaMiPymeRechazadoSoloEnNotaDeCreditoMiPyme)
{
    tipo("ENCE");
    correr();
    EXPECT_TRUE(p.ChkMiPymeRechazadoVisible);
    // A tick must not outlive its box: moving to a type that hides it also resets it to 0.
    p.ChkMiPymeRechazado = 1;
    tipo("NC");
    correr();
    EXPECT_FALSE(p.ChkMiPymeRechazadoVisible);
    EXPECT_EQ(p.ChkMiPymeRechazado, 0);
}

TEST_F(DetalleAplicacionPrueba, ClaveDeNotaDeCreditoUnaVezPorDocumento)
{
    // Stored as a hash of "Secreto"; the later answer " secreto " must match it, so trimming and
    // case folding have to happen before hashing.
    e.mClaveCancelarTPV = HashClaveTPV(QStringLiteral("Secreto"));
    e.mPedirClaveNC = true;
    DialogosDePrueba dialogos;

    // A wrong password: the message, back to the invoice, no numbering.
    tipo("NC");
    respuestaClave = QStringLiteral("otra");
    correr();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(vueltas, 1);
    EXPECT_EQ(numeraciones, 0);
    // Stops the test here if no message was shown, since the next lines index the first one.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, u"CLAVE INCORRECTA, INTENTELO NUEVAMENTE");
    EXPECT_EQ(dialogos->vistos()[0].titulo, u"ATENCION");
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    // A refused password leaves no mark in the document variables, which is why the next run asks
    // again.
    EXPECT_TRUE(v.mClaveNCIngresada.isEmpty());
    dialogos->limpiar();

    // Cancelled: back to the invoice without a word; the numbering goes on.
    respuestaClave.reset();
    correr();
    EXPECT_EQ(vueltas, 2);
    // Unlike the wrong password, a cancel still numbers: the count goes from 0 to 1.
    EXPECT_EQ(numeraciones, 1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // The pre-save re-validation asks nothing and numbers nothing.
    f.mValidacionFinal = true;
    correr();
    // Still the two prompts from the wrong and the cancelled attempts.
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(numeraciones, 1);
    f.mValidacionFinal = false;

    // Right (trimmed, any case): accepted for the document; the typed text is not kept.
    respuestaClave = QStringLiteral(" secreto ");
    correr();
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(vueltas, 2);
    EXPECT_EQ(numeraciones, 2);
    EXPECT_FALSE(v.mClaveNCIngresada.isEmpty());
    // Searching without the first letter and ignoring case catches the typed text in any
    // capitalisation.
    EXPECT_FALSE(v.mClaveNCIngresada.contains(u"ecreto", Qt::CaseInsensitive));
    // Switching to the invoice and back asks no more.
    tipo("FC");
    correr();
    tipo("NC");
    correr();
    EXPECT_EQ(prompts, 3);
    // Two more runs, the invoice and the credit note, raise the count from 2 to 4; the mark in v
    // spares the prompt but not the numbering.
    EXPECT_EQ(numeraciones, 4);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // A new document asks again.
    v = VariablesDocumento();
    respuestaClave.reset();
    correr();
    // The acceptance lived only in v, so replacing v brings the fourth prompt.
    EXPECT_EQ(prompts, 4);
}

TEST_F(DetalleAplicacionPrueba, ClaveEnClaroSeGuardaComoHashYSinClaveNoSePide)
{
    e.mPedirClaveNC = true;
    tipo("NC");
    // No password set: the credit note proceeds without a prompt.
    correr();
    // The request flag alone is not enough: with an empty stored password there is nothing to
    // compare, and numbering goes ahead.
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(numeraciones, 1);

    // A clear value still stored is checked by the landed routine and written back hashed.
    e.mClaveCancelarTPV = QStringLiteral("1234");
    QString grabada;
    // Stands in for the settings store: the reader returns the clear value and the writer captures
    // what is saved, so the test sees the key and the new value.
    e.ClaveGuardada = [&] {
        return ClaveTPVGuardada([](const QString &) { return QStringLiteral("1234"); },
                                [&](const QString &clave, const QString &valor) {
                                    EXPECT_EQ(clave, u"TPV_ClaveCancelar");
                                    grabada = valor;
                                });
    };
    respuestaClave = QStringLiteral("1234");
    correr();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(vueltas, 0);
    EXPECT_TRUE(EsHashClaveTPV(grabada));
    // The document's mark is the very hash that was written back, not the clear "1234".
    EXPECT_EQ(v.mClaveNCIngresada, grabada);
}

} // namespace
