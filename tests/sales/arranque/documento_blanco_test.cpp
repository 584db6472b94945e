// The blank document's settings and date, the header and detail switch and the point-of-sale set-up.
#include "document/servicios/clscmncptes.h"
#include "sales/arranque/documento_blanco.h"
#include "support/textos_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

using prueba::textosPorClave;

// The reader keeps the pointer, not a copy: the map must outlive it, and a value changed later is
// seen by the next read. A missing key answers a single space.
LectorAjuste lector(QHash<QString, QString> *m)
{
    return [m](const QString &k) { return m->value(k, QStringLiteral(" ")); };
}

// The index is used without a check, so the name has to be one of the header's fields.
bool habilitado(const EstadoVentas &f, const char *campo)
{
    return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(campo)))].Enabled;
}

TEST(DocumentoBlanco, AjustesFaltantesYTodosEnSi)
{
    QHash<QString, QString> m;
    // With an empty map every setting reads as a space. The three "uses" flags are stored as
    // negatives (NoUsa...), so a missing setting leaves them on, while the other flags checked
    // here stay off.
    AjustesBlanco a = LeeAjustesBlanco(lector(&m));
    EXPECT_TRUE(a.mUsaServicios && a.mUsaArticulos && a.mUsaOtrosConceptos);
    EXPECT_FALSE(a.UsaItemDevoluciones || a.mPideOrdenDeCompraFC || a.UsaListasDePrecios ||
                 a.mPideNroReparto);
    EXPECT_EQ(a.ChkLote, 1);
    EXPECT_EQ(a.NombreClases, QStringLiteral("Clase Precio"));
    EXPECT_EQ(a.TabCaption[0], QStringLiteral("Detalle De Servicios"));
    EXPECT_EQ(a.TabCaption[1], QStringLiteral("Detalle De Artículos"));
    EXPECT_EQ(a.TabCaption[2], QStringLiteral("Detalle De Otros Conceptos"));
    EXPECT_TRUE(a.mCuentaCtroDist.isEmpty() && a.mClaveCancelarTPV.isEmpty());
    // This value keeps the space it was read with, unlike the two texts above, which come back
    // empty.
    EXPECT_EQ(a.mCondIvaEmpresa, QStringLiteral(" "));
    EXPECT_FALSE(a.mVadozaModificaDescuento.has_value());

    // "si" counts in any letter case. "abc" as a maximum discount becomes 0, and " 12,5 " is
    // trimmed and read with its decimal comma as 12.5. The tab title is trimmed and each word
    // capitalised.
    m = textosPorClave({{"NoUsaServicios", "si"},
                        {"NoUsaArticulos", "SI"},
                        {"NoUsaOtrosConceptos", "Si"},
                        {"MaxDto", "abc"},
                        {"MaxDtoProforma", " 12,5 "},
                        {"V_DescuentoPorArticulos", "SI"},
                        {"SolapaArticulos", " mis ARTICULOS "}});
    a = LeeAjustesBlanco(lector(&m));
    EXPECT_FALSE(a.mUsaServicios || a.mUsaArticulos || a.mUsaOtrosConceptos);
    EXPECT_EQ(a.gMaxDto, 0.0);
    EXPECT_EQ(a.gMaxDtoProforma, 12.5);
    // The optional has three states. Without V_DescuentoPorArticulos it was empty; with that
    // setting at "SI" it holds a value, here false. Testing has_value() alone would take this for
    // a permission.
    EXPECT_EQ(a.mVadozaModificaDescuento, std::optional<bool>(false));
    EXPECT_EQ(a.TabCaption[1], QStringLiteral("Mis Articulos"));
}

// An operative date wins over everything. Otherwise the field's date is kept only when the first
// argument asks for it and the text is a real date; 31/02/2026 is not, so the server's date is
// used. An empty text ends the same way.
TEST(DocumentoBlanco, FechaYCaption)
{
    const QDate servidor(2026, 12, 17);
    EXPECT_EQ(FechaBlanco(true, QStringLiteral("01/02/2026"), servidor, QString()),
              QStringLiteral("01/02/2026"));
    EXPECT_EQ(FechaBlanco(true, QStringLiteral("31/02/2026"), servidor, QString()),
              QStringLiteral("17/12/2026"));
    EXPECT_EQ(FechaBlanco(true, QString(), servidor, QString()), QStringLiteral("17/12/2026"));
    EXPECT_EQ(FechaBlanco(false, QStringLiteral("01/02/2026"), servidor, QString()),
              QStringLiteral("17/12/2026"));
    EXPECT_EQ(FechaBlanco(true, QStringLiteral("01/02/2026"), servidor, QStringLiteral("05/05/2025")),
              QStringLiteral("05/05/2025"));
    // The combo entry is a description, padding and the type code. The caption takes the
    // description alone, in capitals, after 25 spaces; an empty entry gives an empty caption.
    EXPECT_EQ(CaptionBlanco(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC")),
              QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) +
                  QStringLiteral("FACTURA"));
    EXPECT_EQ(CaptionBlanco(QString()), QString());
}

TEST(DetalleOn, LineasConEncabezadoBloqueado)
{
    // Off is set and the third argument locks the header, so only the fields listed below may stay
    // enabled while the lines are being loaded.
    EstadoVentas f;
    f.txtfields = CamposEncabezado();
    EntradaDetalle e;
    e.fntc = QStringLiteral("NC");
    e.Off = true;
    const SalidaDetalle s = DetalleOn(f, e, true);
    const QStringList esperados =
        QStringLiteral("Fecha IdCond_Cpra_Vta Nombre DOMICILIO IDPROVINCIA CODIGOPOSTAL "
                       "LOCALIDAD TELEFONO CONDICIONIVA DOCUMENTONUMERO CONCEPTO "
                       "AP_SUCURSAL AP_NUMERO AP_LETRA")
            .split(QLatin1Char(' '));
    // Every header field is compared, so one enabled by mistake fails as much as one left
    // disabled. CUENTA, for example, is not in the list and must be off. Names are matched without
    // regard to case.
    for (const auto &c : f.txtfields)
        EXPECT_EQ(c.Enabled, esperados.contains(c.DataField, Qt::CaseInsensitive))
            << c.DataField.toStdString();
    EXPECT_TRUE(s.GrabarEnabled && s.CancelarEnabled && s.FrmDetalleEnabled && s.TbrCargaEnabled);
    EXPECT_FALSE(s.NuevoEnabled || s.CerrarEnabled);
}

// Each row gives a document type with its mode flags, and then what DetalleOn must answer for it
// with Off unset and the header not locked.
TEST(DetalleOn, TablaPorTipo)
{
    struct Caso {
        const char *fntc;
        bool modificacion, anticipo, ctroDist, tpv;
        bool aplicados;
        // An empty optional means the result says nothing about that button or bar. It is not the
        // same as false, so a caller must test for a value before applying it.
        std::array<std::optional<bool>, 8> botones;
        std::optional<bool> barraVisible;
        std::array<bool, 3> tabs;
    };
    using B = std::array<std::optional<bool>, 8>;
    const std::optional<bool> N;
    // The rows differ by one condition where possible. NC opens the applied-document fields but
    // loses them under modification. FC with the centre's account turns button 3 off, and an
    // advance invoice hides the bar and leaves only the third tab.
    const Caso casos[] = {
        {"FC", false, false, false, false, false, B{N, N, N, N, true, true, N, N}, true, {true, true, true}},
        {"NC",
         false,
         false,
         false,
         false,
         true,
         B{N, N, true, true, false, false, N, N},
         false,
         {true, true, true}},
        {"NC",
         true,
         false,
         false,
         false,
         false,
         B{N, N, true, true, false, false, N, N},
         false,
         {true, true, true}},
        {"NP",
         false,
         false,
         false,
         false,
         true,
         B{N, false, false, false, false, false, N, N},
         true,
         {true, true, true}},
        {"FC",
         false,
         false,
         true,
         false,
         false,
         B{N, N, N, false, true, true, N, N},
         true,
         {true, true, true}},
        {"FC",
         false,
         true,
         false,
         false,
         false,
         B{N, N, N, N, true, true, N, N},
         false,
         {false, false, true}},
        {"RM",
         false,
         false,
         false,
         true,
         true,
         B{N, false, false, N, false, false, N, N},
         N,
         {true, true, true}},
    };
    for (const Caso &c : casos) {
        EstadoVentas f;
        f.txtfields = CamposEncabezado();
        f.txtfields[0].Text = QStringLiteral("CD01");
        EntradaDetalle e;
        e.fntc = QLatin1String(c.fntc);
        e.mModificacionFacturas = c.modificacion;
        e.mEsFacturaAnticipo = c.anticipo;
        // The account in the header is "CD01" and the setting "cd01", so the centre's row passes
        // only if the two are compared without regard to case.
        e.mCuentaCtroDist = c.ctroDist ? QStringLiteral("cd01") : QStringLiteral("X");
        e.modoTPV = c.tpv;
        const SalidaDetalle s = DetalleOn(f, e, false);
        SCOPED_TRACE(c.fntc);
        EXPECT_EQ(habilitado(f, "AP_NUMERO"), c.aplicados);
        EXPECT_EQ(s.botones, c.botones);
        EXPECT_EQ(s.TbrCargaVisible, c.barraVisible);
        EXPECT_EQ(s.tabs, c.tabs);
        // These hold for every row, whatever the type: the account is open, the number is not, and
        // New and Close are available while Save is not.
        EXPECT_TRUE(habilitado(f, "CUENTA"));
        EXPECT_FALSE(habilitado(f, "NUMERO"));
        EXPECT_TRUE(s.NuevoEnabled && s.CerrarEnabled);
        EXPECT_FALSE(s.GrabarEnabled || s.TbrCargaEnabled);
    }
}

// The same state and input serve all the calls, so flags set early stay in force for the later
// ones.
TEST(DetalleOn, ExentosYDerechos)
{
    EstadoVentas f;
    f.txtfields = CamposEncabezado();
    EntradaDetalle e;
    e.fntc = QStringLiteral("NCFP");
    e.mRobaIvaProforma = true;
    e.modificaCondicionVenta = false;
    e.Off = true;
    // The exempt answer is given for the pro forma credit note with mRobaIvaProforma set. The same
    // flags with type FC leave it empty, as checked below.
    EXPECT_EQ(DetalleOn(f, e, false).exentos, std::optional<bool>(false));
    EXPECT_FALSE(habilitado(f, "IDCOND_CPRA_VTA"));
    EXPECT_FALSE(habilitado(f, "PorcRecargo"));
    e.fntc = QStringLiteral("FC");
    EXPECT_FALSE(DetalleOn(f, e, false).exentos.has_value());
    e.mDebitosProveedores = true;
    const SalidaDetalle s = DetalleOn(f, e, false);
    // A plain FC leaves button 0 undecided; with supplier debits it is explicitly turned off,
    // while the bar and button 4 remain on.
    EXPECT_EQ(s.TbrCargaVisible, std::optional<bool>(true));
    EXPECT_EQ(s.botones[0], std::optional<bool>(false));
    EXPECT_EQ(s.botones[4], std::optional<bool>(true));
}

// The machine's own setting comes first: "n" gives false although the general one is "si", and "p"
// gives true although it is "NO". Any other value, here "X", falls back to ModoTPVConsFinal.
// Machine name and value are trimmed and their case ignored.
TEST(PuntoDeVenta, ModoDeTrabajo)
{
    QHash<QString, QString> m = textosPorClave({{"ModoTpv_CAJA1", " n "}, {"ModoTPVConsFinal", "si"}});
    EXPECT_FALSE(EsModoTrabajoTPV(lector(&m), QStringLiteral(" caja1 ")));
    m[QStringLiteral("ModoTpv_CAJA1")] = QStringLiteral("p");
    m[QStringLiteral("ModoTPVConsFinal")] = QStringLiteral("NO");
    EXPECT_TRUE(EsModoTrabajoTPV(lector(&m), QStringLiteral("caja1")));
    m[QStringLiteral("ModoTpv_CAJA1")] = QStringLiteral("X");
    EXPECT_FALSE(EsModoTrabajoTPV(lector(&m), QStringLiteral("caja1")));
    m[QStringLiteral("ModoTPVConsFinal")] = QStringLiteral("si");
    EXPECT_TRUE(EsModoTrabajoTPV(lector(&m), QStringLiteral("caja1")));
}

TEST(PuntoDeVenta, NumeroPreguntadoUnaVez)
{
    QHash<QString, QString> m;
    int preguntas = 0;
    std::optional<QString> respuesta = QStringLiteral("7");
    EntornoTPV e;
    e.cfg = lector(&m);
    // Writes into the same map the reader uses, so a number stored by one call is found by the
    // next. Without that the question would be repeated.
    e.GrabaDfg = [&](const QString &k, const QString &v) { m[k] = v; };
    // Answers with the current value of respuesta, so the test can change the reply between calls;
    // an empty optional stands for a cancelled box.
    e.InputBox = [&](const QString &, const QString &) {
        ++preguntas;
        return respuesta;
    };
    EstadoVentas f;
    f.txtfields = CamposEncabezado();
    const int suc = f.IndiceCampo(QStringLiteral("SUCURSAL"));

    // Not a point of sale: nothing asked, the header keeps its value.
    f.txtfields[std::size_t(suc)].Text = QStringLiteral("0003");
    VerificaTPVenta(f, e);
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(f.txtfields[std::size_t(suc)].Text, QStringLiteral("0003"));

    // "7" is padded to four digits and goes both to the setting and to the header. The second call
    // finds "0007" stored, so the count stays at 1.
    e.usaServidorTPV = true;
    VerificaTPVenta(f, e);
    EXPECT_EQ(m.value(QStringLiteral("TPV_SUCURSAL")), QStringLiteral("0007"));
    EXPECT_EQ(f.txtfields[std::size_t(suc)].Text, QStringLiteral("0007"));
    VerificaTPVenta(f, e);
    EXPECT_EQ(preguntas, 1);

    // Cancelled, and not a number: stored empty, asked again next time.
    for (const std::optional<QString> &r :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("abc"))}) {
        // Each case starts without a stored number. The two calls must then ask twice, because an
        // empty stored text counts as no number. The header is emptied too, losing the "0007" of
        // the earlier calls.
        m.remove(QStringLiteral("TPV_SUCURSAL"));
        respuesta = r;
        preguntas = 0;
        VerificaTPVenta(f, e);
        VerificaTPVenta(f, e);
        EXPECT_EQ(preguntas, 2);
        EXPECT_EQ(m.value(QStringLiteral("TPV_SUCURSAL")), QString());
        EXPECT_EQ(f.txtfields[std::size_t(suc)].Text, QString());
    }
}

} // namespace

namespace {

using namespace Ventas;

// A header with three document types, a fixed server date and settings read from a map each test
// can fill. Texts with stray spaces are deliberate: the results are expected trimmed.
struct Blanco : ::testing::Test {
    QHash<QString, QString> m;
    EstadoVentas f;
    VariablesDocumento v;
    EntornoBlanco e;
    int validaciones = 0;
    void SetUp() override
    {
        f.txtfields = CamposEncabezado();
        f.CmbTC = {QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"),
                   QStringLiteral("Nota de Pedido") + QString(30, QLatin1Char(' ')) + QStringLiteral("  NP"),
                   QStringLiteral("Remito Contado") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM-C")};
        f.ListIndex = 0;
        // Accepts any field and counts the calls, so the tests can tell whether the kept customer
        // was validated again.
        f.seams.CampoValida = [this](int) {
            ++validaciones;
            return true;
        };
        // Reads the member map at each call, so a setting changed in the middle of a test reaches
        // the next blank document.
        e.cfg = [this](const QString &k) { return m.value(k, QStringLiteral(" ")); };
        e.FechaServidor = [] { return QDate(2026, 12, 17); };
        e.gTituloClientes = QStringLiteral(" CL ");
        e.gTituloProveedores = QStringLiteral("PR");
    }
    // Returns a reference, so the tests use it both to fill a field and to check it.
    QString &campo(const char *n) { return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(n)))].Text; }
};

// The customer survives only when the toggle is pressed and the blank document follows a save. It
// is then validated once and the focus skips to the sale condition; the number is cleared all the
// same.
TEST_F(Blanco, ClienteFijadoSoloTrasGrabar)
{
    e.fijarCliente = true;
    campo("CUENTA") = QStringLiteral("CL0042");
    campo("NUMERO") = QStringLiteral("00000012");
    v.mGrabando = true;
    ResultadoBlanco r = DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("CL0042"));
    EXPECT_EQ(validaciones, 1);
    EXPECT_EQ(r.foco, QStringLiteral("IDCOND_CPRA_VTA"));
    EXPECT_TRUE(campo("NUMERO").isEmpty());

    // The toggle is still pressed, but no save is under way: the account falls back to the trimmed
    // customer prefix "CL", with the cursor after its 2 characters. The count stays at 1, so the
    // bare prefix is not validated.
    v.mGrabando = false; // "NUEVO"
    r = DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("CL"));
    EXPECT_EQ(r.SelStartCuenta, 2);
    EXPECT_EQ(r.foco, QStringLiteral("CmbTC"));
    EXPECT_EQ(validaciones, 1);
}

// The date left in the field by one call is the input of the next. The impossible date gives way
// to the server's, a real one is kept, and the operative date replaces even a kept one.
TEST_F(Blanco, FechaFijadaYOperativa)
{
    e.fijarFecha = true;
    campo("FECHA") = QStringLiteral("99/99/9999");
    DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("FECHA"), QStringLiteral("17/12/2026"));
    campo("FECHA") = QStringLiteral("03/04/2026");
    DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("FECHA"), QStringLiteral("03/04/2026"));
    e.gFechaOperativa = QStringLiteral("01/01/2026");
    DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("FECHA"), QStringLiteral("01/01/2026"));
}

TEST_F(Blanco, ModosYTipos)
{
    // In supplier mode the prefix comes from gTituloProveedores, and the cursor position is again
    // its length.
    f.mDebitosProveedores = true;
    ResultadoBlanco r = DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("PR"));
    EXPECT_EQ(r.SelStartCuenta, 2);
    EXPECT_TRUE(r.ReposicionEnabled);
    EXPECT_EQ(r.Caption, QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) +
                             QStringLiteral("FACTURA"));
    f.mDebitosProveedores = false;

    // An order to the distribution-centre account presses both toggles; any other disables "Reposicion".
    f.ListIndex = 1;
    r = DocumentoBlanco(f, v, e);
    EXPECT_FALSE(r.ReposicionEnabled);
    EXPECT_FALSE(r.fijarCliente);
    // The setting is trimmed but keeps its lower case on its way to the account field. The caption
    // ends after "a: " because no destination unit is known here.
    m[QStringLiteral("CuentaCtroDist")] = QStringLiteral(" cd01 ");
    f.mSoloNotasPedidoCD = true;
    r = DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("cd01"));
    EXPECT_EQ(r.Caption, QStringLiteral("Nota de Pedido a: "));
    EXPECT_TRUE(r.fijarFecha && r.fijarCliente && r.ReposicionEnabled);
    f.mSoloNotasPedidoCD = false;

    // "9999" of a cash delivery note stays; an empty point of sale takes the business unit's.
    e.mSucursalActual = QStringLiteral("0005");
    // The cash delivery note gets "9999" from the call itself, as nothing wrote it before. Back on
    // the invoice that value is not carried over, and the unit's "0005" takes its place.
    f.ListIndex = 2;
    DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("9999"));
    f.ListIndex = 0;
    DocumentoBlanco(f, v, e);
    EXPECT_EQ(campo("SUCURSAL"), QStringLiteral("0005"));

    // No selection: empty caption, the other steps still run.
    f.ListIndex = -1;
    r = DocumentoBlanco(f, v, e);
    EXPECT_TRUE(r.Caption.isEmpty());
    EXPECT_EQ(campo("FECHA"), QStringLiteral("17/12/2026"));
}

// The smallest host the line area needs: fixed answers and no effect on totals.
struct AnfitrionPrueba : AnfitrionAreaLineas {
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
};

TEST_F(Blanco, VariablesYBloqueosSeVacian)
{
    AnfitrionPrueba anfitrion;
    ClsCmnCptes cmn;
    // Declared after the host and the services it is built on, so it is destroyed before them.
    AreaLineas lineas(anfitrion, cmn);
    lineas.mLineasBloqueadas = lineas.mCpteDeReparto = lineas.mDetalleBloqueado = true;
    lineas.mCodigoBloqueado = true; // a transport copy's codes
    v.mEncabezadoBloqueado = v.mAgregando = true;
    v.mCotizacion = 3;
    v.mVentaContado = false;
    v.mCuentaAnterior = QStringLiteral("X1");
    campo("CUENTA") = QStringLiteral("X2");
    // The line area is an optional last argument; its locks are cleared only when it is passed,
    // and the calls at the end of this test leave it out.
    DocumentoBlanco(f, v, e, &lineas);
    EXPECT_FALSE(lineas.mLineasBloqueadas || lineas.mCpteDeReparto || lineas.mDetalleBloqueado);
    EXPECT_FALSE(lineas.mCodigoBloqueado);
    EXPECT_FALSE(v.mEncabezadoBloqueado || v.mAgregando);
    // Starting values are not all false or empty: the rate returns to 0, cash sale to true and the
    // currency to "0".
    EXPECT_EQ(v.mCotizacion, 0);
    EXPECT_TRUE(v.mVentaContado);
    EXPECT_EQ(v.mCuentaAnterior, QStringLiteral("X1")); // kept unless a save runs
    EXPECT_EQ(v.mMoneda, QStringLiteral("0"));

    // A setting changed between two blank documents shows at the second.
    EXPECT_TRUE(DocumentoBlanco(f, v, e).ajustes.mUsaServicios);
    // The settings are read again by each call and returned in ajustes, so a caller should use the
    // latest result and not keep an earlier one.
    m[QStringLiteral("NoUsaServicios")] = QStringLiteral("SI");
    EXPECT_FALSE(DocumentoBlanco(f, v, e).ajustes.mUsaServicios);
}

} // namespace
