// The sales menu's rules on the engine of this run: the suite's command lines, the transfer
// password kept as a hash, the cash drawer's action log, and the loading-sheet and QR entries
// driving the articles editor through a scripted validation.
#include "sales/arranque/menu_ventas.h"

#include "document/documento_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/secretos/secretos.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

TEST(LineasPrograma, CobranzasSegunLaConexionCentral)
{
    // The till is given padded with blanks, and both command lines below must carry it as it is,
    // in @Caja=   2.
    const DatosLineaPrograma d{QStringLiteral("local"), QStringLiteral("empresa"), QStringLiteral("ana"),
                               QStringLiteral("   2")};
    // With the central connection on, @server and @dbname take the trimmed central names, and the
    // local pair moves to @ParametroAdicional as local/empresa|. The date does not appear in this
    // form.
    EXPECT_EQ(
        LineaCobranzas(d, true, QStringLiteral(" central "), QStringLiteral(" casa "),
                       QStringLiteral("01/02/2026")),
        QStringLiteral(" @server=central; @dbname=casa; @usuario=ana; @Password=;duda@ ; @UsuarioLogeado = "
                       "ana; @Caja=   2;@ParametroAdicional=local/empresa|"));
    // With it off, the central names are ignored: the local pair fills @server and @dbname, and
    // the date goes out as @FHOPERATIVA.
    EXPECT_EQ(
        LineaCobranzas(d, false, QStringLiteral("central"), QStringLiteral("casa"),
                       QStringLiteral("01/02/2026")),
        QStringLiteral("  ; @server=local; @dbname=empresa; @usuario=ana; @Password=; @ParametroAdicional=;"
                       "@FHOPERATIVA=01/02/2026; duda@ ; @UsuarioLogeado = ana; @Caja=   2;"));
    EXPECT_TRUE(LineaUltimosEmitidos(d).endsWith(
        QStringLiteral("; @Password=; @ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;")));
    // Both till numbers lose their padding before they are joined, so "   1" and "   3" give 1|3
    // ahead of the date.
    EXPECT_EQ(
        ParametroTransferencia(QStringLiteral("   1"), QStringLiteral("   3"), QStringLiteral("05/03/2026")),
        QStringLiteral("@DESDEPDV1|3|05/03/2026"));
    // An empty second argument still leaves double blanks in the question. The comparison is
    // exact, line break included.
    EXPECT_EQ(PreguntaTransferencia(QStringLiteral("9"), QString()),
              QStringLiteral("Desea realizar una transferencia  a la caja 9  ?\r\n-Desea continuar?"));
}

TEST(LineasPrograma, PrecioDeLaListaDeUltimos)
{
    // The price is found by its position in the line, not by searching for a number. Here 400
    // blanks come before 12,50, and the blank after it is trimmed.
    EXPECT_EQ(PrecioLineaUltimos(QString(399, u' ') + QStringLiteral(" 12,50 ")), QStringLiteral("12,50"));
    // A line too short to reach that position gives an empty text, even though it ends in
    // something that looks like a price.
    EXPECT_EQ(PrecioLineaUltimos(QStringLiteral("corta 12,50")), QString());
}

TEST(ClaveTransferencia, SeGuardaComoHashYNoDistingueMayusculas)
{
    // The iteration count belongs to the whole process, so the test sets it again at its end. The
    // checks in between are EXPECT, which do not return early and so cannot skip that last step.
    Secretos::fijarIteracionesHash(1000);
    QString grabada;
    int grabaciones = 0;
    // Stands in for the settings writer: it checks the key, keeps the last value and counts the
    // calls, so a needless write shows up in grabaciones.
    const auto graba = [&](const QString &clave, const QString &valor) {
        EXPECT_EQ(clave, QStringLiteral("TPV_ClaveCancelar"));
        grabada = valor;
        ++grabaciones;
    };
    // A clear value found is hashed and written back; the hash is then kept as it is.
    const QString hash = ClaveTPVGuardada([](const QString &) { return QStringLiteral(" Pin7 "); }, graba);
    EXPECT_TRUE(EsHashClaveTPV(hash));
    EXPECT_EQ(grabada, hash);
    EXPECT_FALSE(hash.contains(QStringLiteral("PIN7"), Qt::CaseInsensitive));
    EXPECT_EQ(ClaveTPVGuardada([&](const QString &) { return hash; }, graba), hash);
    // A setting of blanks alone counts as no password: the result is empty and nothing is hashed
    // or written.
    EXPECT_EQ(ClaveTPVGuardada([](const QString &) { return QStringLiteral(" "); }, graba), QString());
    // Three reads make one write, the one for the clear value. A hash that was hashed again would
    // raise this count and lock out the right password.
    EXPECT_EQ(grabaciones, 1);

    // The stored value came from " Pin7 ", so a match here needs blanks and case to be levelled
    // both when hashing and when checking.
    EXPECT_TRUE(ClaveTPVCorrecta(hash, QStringLiteral("  pin7 ")));
    EXPECT_FALSE(ClaveTPVCorrecta(hash, QStringLiteral("pin8")));
    EXPECT_TRUE(ClaveTPVCorrecta(QString(), QStringLiteral("cualquiera")));
    EXPECT_TRUE(ClaveTPVCorrecta(QStringLiteral("Pin7"), QStringLiteral(" PIN7")));
    Secretos::fijarIteracionesHash(600000);
}

// The sales form as the bulk entries see it: articles A1 and B2 exist, the rest is refused.
struct Formulario : AnfitrionAreaLineas {
    // Notes the field and text before judging them, so vistos also holds the refused codes. A
    // refusal only raises mHayError and leaves the grid alone; an accepted code fills description
    // and price in the grid's current row, so the caller must have placed Row first.
    void CampoValida(EditorCelda &editor) override
    {
        vistos << editor.DataField() + u'=' + editor.text();
        GrillaFlex &g = area->MSFlexGrid2;
        if (editor.DataField() == u"IdArticulo") {
            if (editor.text() != u"A1" && editor.text() != u"B2") {
                area->mHayError = true;
                return;
            }
            g.setTextMatrix(g.Row(), ColArticulo::Descripcion, QStringLiteral("Artículo ") + editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::PrecioUnitario, QStringLiteral("10"));
        }
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura               FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
    // Set by the fixture after construction, because AreaLineas itself needs the form to be built.
    // CampoValida uses it without a check.
    AreaLineas *area = nullptr;
    QStringList vistos;
};

// Ties a real AreaLineas to the scripted form, with a loading sheet in hoja and the pointer calls
// noted in puntero. The members are declared so that area is destroyed before the form and cmn it
// was built on.
class EntradaEnBase : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        area = std::make_unique<AreaLineas>(form, cmn);
        form.area = area.get();
        // Needs the area to exist, as it receives the addresses of its grids and editors. The
        // fixed measurer keeps text widths from depending on the fonts of the machine.
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        area->LineasAnteriores = 100;
        hoja.setCols(ColArticulo::Columnas);
        // Row 0 holds the titles, so the first call to filaHoja adds row 1.
        hoja.setRows(1);
        pasos.PunteroOcupado = [this](bool on) { puntero << on; };
    }
    void TearDown() override
    {
        // Released while the document of the base fixture is still up.
        area.reset();
        ConDocumento::TearDown();
    }
    void filaHoja(const QString &codigo, const QString &cantidad)
    {
        hoja.setRows(hoja.Rows() + 1);
        hoja.setTextMatrix(hoja.Rows() - 1, ColArticulo::Codigo, codigo);
        hoja.setTextMatrix(hoja.Rows() - 1, ColArticulo::Cantidad, cantidad);
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    QStringList codigos()
    {
        QStringList r;
        for (int i = 1; i < g2().Rows(); ++i)
            r << g2().TextMatrix(i, ColArticulo::Codigo);
        return r;
    }

    Formulario form;
    ClsCmnCptes cmn;
    std::unique_ptr<AreaLineas> area;
    GrillaFlex hoja;
    PasosEntrada pasos;
    QList<bool> puntero;
    EntradaMasiva entrada;
};

TEST_F(EntradaEnBase, HojaSoloConTitulosNoCopiaNada)
{
    const int filas = g2().Rows();
    // An empty sheet is a success, not a refusal: the result is true and the busy pointer is still
    // switched on and off once.
    EXPECT_TRUE(entrada.ObtieneBorrador(*area, hoja, false, pasos));
    EXPECT_EQ(g2().Rows(), filas);
    EXPECT_TRUE(form.vistos.isEmpty());
    EXPECT_EQ(puntero, (QList<bool>{true, false}));
}

TEST_F(EntradaEnBase, HojaSaltaBlancosYCantidadCeroEntraComoUno)
{
    filaHoja(QStringLiteral("A1"), QStringLiteral("0"));
    filaHoja(QStringLiteral("   "), QStringLiteral("4"));
    filaHoja(QStringLiteral("ZZ"), QStringLiteral("2"));
    filaHoja(QStringLiteral("B2"), QStringLiteral("2,5"));
    // The grid's last row is where the first article lands, so the expected rows are counted from
    // it.
    const int primera = g2().Rows() - 1;
    EXPECT_TRUE(entrada.ObtieneBorrador(*area, hoja, false, pasos));
    EXPECT_EQ(form.vistos, (QStringList{QStringLiteral("IdArticulo=A1"), QStringLiteral("IdArticulo=ZZ"),
                                        QStringLiteral("IdArticulo=B2")}));
    // One row each for A1, the refused ZZ (left in the grid) and B2, and the new last row.
    EXPECT_EQ(g2().TextMatrix(primera, ColArticulo::Codigo), u"A1");
    EXPECT_EQ(g2().TextMatrix(primera + 1, ColArticulo::Codigo), u"ZZ");
    EXPECT_EQ(g2().TextMatrix(primera + 2, ColArticulo::Codigo), u"B2");
    // Articles take primera to primera + 2 and the new last row is primera + 3, which makes
    // primera + 4 rows. The blank code takes no row.
    EXPECT_EQ(g2().Rows(), primera + 4);
    EXPECT_EQ(g2().TextMatrix(primera, ColArticulo::Descripcion), u"Artículo A1");
    // The quantity is in column 8 before the code is validated, and in the editor afterwards.
    EXPECT_EQ(g2().TextMatrix(primera + 2, ColArticulo::Cantidad), u"2,5");
    EXPECT_EQ(area->txtEdit2.text(), u"2,5");
    EXPECT_FALSE(area->mCargaAutomatica);
    EXPECT_EQ(puntero, (QList<bool>{true, false}));
}

TEST_F(EntradaEnBase, HojaConCodigoDeBarrasNoAgregaFilasYCantidadCero)
{
    filaHoja(QStringLiteral("A1"), QStringLiteral("0"));
    const int filas = g2().Rows();
    EXPECT_TRUE(entrada.ObtieneBorrador(*area, hoja, true, pasos));
    EXPECT_EQ(g2().Rows(), filas);
    // The cell keeps the 0 of the sheet, while the quantity editor opens with 1 in its place.
    EXPECT_EQ(g2().TextMatrix(filas - 1, ColArticulo::Cantidad), u"0");
    EXPECT_TRUE(area->txtEdit2.isVisible());
    EXPECT_EQ(area->txtEdit2.text(), u"1");
}

TEST_F(EntradaEnBase, QrPrimeraLineaEsObservacionYLasVaciasSeSaltan)
{
    QString concepto;
    const auto fija = [&](const QString &t) { concepto = t; };
    // One line only: an observation of 19 characters and no article.
    EXPECT_TRUE(entrada.CargaQR(*area, QStringLiteral("Pedido sucursal 012"), fija, pasos));
    EXPECT_EQ(concepto, QStringLiteral("Pedido sucursal 012"));
    EXPECT_TRUE(form.vistos.isEmpty());
    // 18 characters change nothing; empty lines and blanks between codes are skipped; a refused
    // code leaves its row for the next code.
    concepto.clear();
    const int ultima = g2().Rows() - 1;
    EXPECT_TRUE(
        entrada.CargaQR(*area, QStringLiteral("Pedido sucursal 01\r\n A1 \r\n\r\n   \rZZ\nB2"), fija, pasos));
    EXPECT_TRUE(concepto.isEmpty());
    // The lines end in CR LF, in CR alone and in LF alone, and all three separate codes. " A1 " is
    // trimmed before it is validated.
    EXPECT_EQ(form.vistos, (QStringList{QStringLiteral("IdArticulo=A1"), QStringLiteral("IdArticulo=ZZ"),
                                        QStringLiteral("IdArticulo=B2")}));
    EXPECT_EQ(g2().TextMatrix(ultima, ColArticulo::Codigo), u"A1");
    // Unlike the sheet, which leaves ZZ in its row, the QR entry writes B2 over it. Two articles
    // and the new last row end at ultima + 3 rows.
    EXPECT_EQ(g2().TextMatrix(ultima + 1, ColArticulo::Codigo), u"B2");
    EXPECT_EQ(g2().Rows(), ultima + 3);
    EXPECT_FALSE(area->mCargaAutomatica);
}

TEST_F(EntradaEnBase, UnaSegundaEntradaMientrasCorreLaPrimeraSeRechaza)
{
    filaHoja(QStringLiteral("A1"), QStringLiteral("1"));
    int rechazos = 0;
    // DoEvents runs in the middle of the first entry, the point where a second click could get in.
    // Both entries share one guard, so each is tried from inside the other's run.
    pasos.DoEvents = [&] {
        if (!entrada.CargaQR(*area, QStringLiteral("x\rB2"), {}, {}))
            ++rechazos;
        if (!entrada.ObtieneBorrador(*area, hoja, false, {}))
            ++rechazos;
    };
    EXPECT_TRUE(entrada.ObtieneBorrador(*area, hoja, false, pasos));
    // Each pass through DoEvents adds two refusals, so 2 also shows that it ran once for the
    // single article.
    EXPECT_EQ(rechazos, 2);
    EXPECT_EQ(form.vistos, QStringList{QStringLiteral("IdArticulo=A1")});
    // The guard must be released at the end, or later entries would be refused too.
    EXPECT_FALSE(entrada.enCurso());
}

TEST_F(EntradaEnBase, AbrirCajonRegistraLaAccionSegunLaImpresion)
{
    EXPECT_TRUE(AbrirCajon([] { return true; }));
    EXPECT_FALSE(AbrirCajon([] { return false; }));
    // An error while printing is caught inside AbrirCajon and ends like a plain failure: false,
    // with its own row in the log.
    EXPECT_FALSE(AbrirCajon([]() -> bool { throw ErrorVB(482, QStringLiteral("Error de impresora")); }));
    // Ordering by ID puts the rows in the order of the three calls, which is how tipos is matched
    // to them.
    const auto r = filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES ORDER BY ID"));
    ASSERT_EQ(r.size(), 3);
    const QStringList tipos{QStringLiteral("A"), QStringLiteral("ER"), QStringLiteral("ER")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i][QStringLiteral("TC")].texto(), QStringLiteral("APMC"));
        EXPECT_EQ(r[i][QStringLiteral("TIPO_ACCION")].texto(), tipos[i]) << i;
        EXPECT_EQ(r[i][QStringLiteral("SYSTEMUSER")].texto(), QStringLiteral("APERTURA  MANUAL DE CAJA"));
    }
}

} // namespace
