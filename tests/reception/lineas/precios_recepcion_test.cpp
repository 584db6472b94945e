// The unit, price and price-list cells of a reception's supplies line, the header's price class and
// customer VAT condition, and the price floor of a line, on both engines.
#include "reception/recepcion_prueba.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "support/articulo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Recepcion;

// The reception with the article and task rules of its lines left out: the lines stand as the test
// writes them.
class RecepcionPrecios : public EstadoRecepcion {
public:
    using EstadoRecepcion::EstadoRecepcion;
    void ValidaArticulo(Validacion &) override {}
    void ValidaTarea(Validacion &) override {}
};

// The rows that SetUp writes are shared by all the tests here: one article with a base unit, one
// without, and lists whose prices all differ. That way the price left in a line tells which row it
// came from. f stays null until a test calls abre, so abre goes before any confirma, celda or
// linea.
class PreciosRec : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        // The base comes first: it opens the schema behind db, which the ajuste and ejecutar calls
        // below write to.
        ConRecepcion::SetUp();
        ModGlobal::gCondicionIvaEmpresa = 1;
        // A maximum discount of 100 % keeps the price floor out of the way, so a test can take a
        // price from 100 down to 5 without a refusal. The tests of the floor lower it themselves.
        ModGlobal::gMaxDto = Moneda(100);
        ModGlobal::gMaxDtoProforma = Moneda(0);
        ajuste("CONDIVA", "1");
        ajuste("PIVA", "21");
        const QString a1 = prueba::art("A1"), a2 = prueba::art("A2");
        // Unit codes are stored right-aligned to four characters ("  UN", " DOC"), while the tests
        // type them bare. A1 has its own price of 50, which differs from all the list prices. A2
        // has no unit, for the refusal of an article without a base. The three equivalences cover
        // a unit reached from the base, one leading to the base, and a coefficient of 0.
        for (const QString &s : {
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, 'X', 'NO', 1, 1, "
                                "99999999)"),
                 QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('1', 'Inscripto')"),
                 QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('4', 'Consumidor')"),
                 QStringLiteral(
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, PRECIO1) VALUES "
                     "('%1', 'Tornillo', '  UN', 50)")
                     .arg(a1),
                 QStringLiteral(
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('%1', 'Sin unidad')")
                     .arg(a2),
                 QStringLiteral(
                     "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES "
                     "('%1', '  UN', '  CJ', 12)")
                     .arg(a1),
                 QStringLiteral(
                     "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES "
                     "('%1', ' DOC', '  UN', 12)")
                     .arg(a1),
                 QStringLiteral(
                     "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES "
                     "('%1', '  UN', ' PAR', 0)")
                     .arg(a1),
             })
            ejecutar(*db, s);
        // LT is a known unit with no equivalence row for A1, so it gets past the check that the
        // unit exists and stops at the equivalence one. ZZ is left out of the table for the
        // earlier refusal.
        for (const char *u : {"  UN", "  CJ", " DOC", " PAR", "  LT"})
            ejecutar(*db, QStringLiteral("INSERT INTO V_TA_UNIDAD (IDUNIDAD, DESCRIPCION) VALUES ('%1', 'u')")
                              .arg(QLatin1String(u)));
        // List 1 matches the price the line starts with and list 2 does not, so 80 in a cell can
        // only come from list 2. List 3 has a price too, but its type is C, which the line must
        // refuse.
        lista("   1", "V", 100);
        lista("   2", "V", 80);
        lista("   3", "C", 70);
    }
    void TearDown() override
    {
        // These are globals and outlive the fixture; left as they were, the next test in the
        // program would run with this one's VAT condition and discount limits.
        ModGlobal::gCondicionIvaEmpresa = 0;
        ModGlobal::gMaxDto = Moneda();
        ModGlobal::gMaxDtoProforma = Moneda();
        ConRecepcion::TearDown();
    }
    // Writes a list's header and its one price, for A1. The type goes into both tables, so the two
    // rows agree on it. ConIva 0 makes the price one without VAT.
    void lista(const char *codigo, const char *tipo, int precio)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva, IdMoneda) "
                                "VALUES ('%1', '%2', 'Lista', 0, '1')")
                     .arg(QLatin1String(codigo), QLatin1String(tipo)));
        // The price has an arg call of its own because the form of arg that takes several values
        // accepts only strings; the number then fills %4, the lowest place still open.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO1) VALUES "
                                "('%1', '%2', '%3', %4)")
                     .arg(QLatin1String(codigo), prueba::art("A1"), QLatin1String(tipo))
                     .arg(precio));
    }
    // A form on a new reception, customer VAT condition `condicion`, with line 1 of the supplies:
    // article A1 in its base unit at 100 (list price 100), quantity 1.
    void abre(const char *condicion = "1")
    {
        // Each call builds a fresh form, so a loop can call it once per case and carry nothing
        // over from the last. formulario has already pointed the bar and the window at the new
        // form when the assignment destroys the old one.
        f = formulario<RecepcionPrecios>();
        f->Form_Load();
        f->Inicializa();
        f->DetalleOn(true);
        // With the company's condition at 1, customer condition 1 gives letter A, where prices
        // stand without VAT, and 4 gives letter B, where they include it.
        f->Texto(QStringLiteral("CONDICIONIVA")) = QString::fromLatin1(condicion);
        f->Texto(QStringLiteral("ClasePr")) = QStringLiteral("1");
        f->Texto(QStringLiteral("Fecha")) = QStringLiteral("15/03/2026");
        const std::pair<int, const char *> celdas[] = {
            {ColArticulo::Codigo, "A1"},         {ColArticulo::Descripcion, "Tornillo"},
            {ColArticulo::Unidad, "UN"},         {ColArticulo::UnidadBase, "UN"},
            {ColArticulo::Cantidad, "1"},        {ColArticulo::Coeficiente, "1"},
            {ColArticulo::TipoCoeficiente, "*"}, {ColArticulo::PrecioUnitario, "100"},
            {ColArticulo::PrecioSinIVA, "100"},  {ColArticulo::TasaIVA, "21"},
            {ColArticulo::Exento, "0"},          {ColArticulo::ListaConIVA, "0"},
            {ColRecepcion::PrecioLista, "100"},
        };
        // The cells are written straight into the grid without going through CampoValida, so
        // nothing has been priced or totalled yet. A test that compares totals has to call
        // RefrescaTotales first.
        for (const auto &[col, texto] : celdas)
            f->MSFlexGrid2.setTextMatrix(1, col, QString::fromLatin1(texto));
        f->MSFlexGrid2.setRow(1);
    }
    QString celda(int col) const { return f->MSFlexGrid2.TextMatrix(1, col); }
    // The cell as an amount, so that a comparison does not depend on how many decimals the grid
    // shows.
    Moneda importe(int col) const { return ToziJix2::TextoAImporte(celda(col)); }
    QStringList linea() const
    {
        QStringList r;
        for (int c = 0; c < f->MSFlexGrid2.Cols(); ++c)
            r << celda(c);
        return r;
    }
    // The text confirmed in the supplies editor over column col of line 1; the messages shown (each
    // refusal answered).
    QStringList confirma(int col, const QString &texto, int cajas = 0)
    {
        // Reproduces an edit without the keyboard: the cell is chosen, the editor takes on that
        // column's properties, and only then does it get the text and go through validation.
        // ElPrecioTipeadoEnSuCelda takes the longer way, through the grid's own editor.
        f->MSFlexGrid2.setRow(1);
        f->MSFlexGrid2.setCol(col);
        f->mCmnCptes().TextPropiedades(&f->txtEdit2, col);
        f->txtEdit2.setText(texto);
        DialogosDePrueba dialogos;
        // The answers are queued before validating because the boxes open inside CampoValida.
        // cajas is the number of refusals expected.
        for (int i = 0; i < cajas; ++i)
            dialogos->responder(vbOK);
        f->CampoValida(f->txtEdit2);
        // Returns all the texts shown, so a test that expects an empty list also fails on a
        // message it did not foresee.
        QStringList vistos;
        for (const auto &d : dialogos->vistos())
            vistos << d.texto;
        return vistos;
    }
    QStringList confirmaCaja(const char *dataField, const QString &texto, int cajas = 0)
    {
        // Taken by reference: the text has to land in the form's own box, which is the one
        // validated and the one a test looks at afterwards.
        CampoRecepcion &caja = f->Campo(QString::fromLatin1(dataField));
        caja.Text = texto;
        DialogosDePrueba dialogos;
        for (int i = 0; i < cajas; ++i)
            dialogos->responder(vbOK);
        f->CampoValida(caja);
        QStringList vistos;
        for (const auto &d : dialogos->vistos())
            vistos << d.texto;
        return vistos;
    }
    std::unique_ptr<RecepcionPrecios> f;
};

TEST_F(PreciosRec, LaUnidadDeLaLinea)
{
    // The equivalence's direction picks the operation. UN to CJ by 12 divides: 60 / 12 = 5, type
    // "/". DOC to UN by 12 multiplies: 5 * 12 = 60, type "*". PAR has coefficient 0: the 0 is kept
    // in the line, but the price stays at 60 instead of being divided by it. The text with quotes
    // is looked up as one code and matches no unit.
    const struct {
        const char *unidad;
        const char *articulo;
        const char *unidadLinea; // column 5 before
        int precio;              // column 17 before
        const char *mensaje;     // empty: accepted
        int precioFinal;
        const char *coeficiente, *tipo;
    } casos[] = {
        {"ZZ", "A1", "UN", 100, "La Unidad informada no existe!!!", 100, "1", "*"},
        {"UN' OR '1'='1", "A1", "UN", 100, "La Unidad informada no existe!!!", 100, "1", "*"},
        {"UN", "A2", "UN", 100, "El Articulo Informado no Tiene Informada una Unidad Base", 100, "1", "*"},
        {"LT", "A1", "UN", 100, "La Unidad Informada no Tiene Equivalencias con la unidad Base", 100, "1",
         "*"},
        {"CJ", "A1", "UN", 60, "", 5, "12", "/"},
        {"DOC", "A1", "UN", 5, "", 60, "12", "*"},
        {"PAR", "A1", "UN", 60, "", 60, "0", "/"},
        // The unit the line already shows: nothing changes.
        {"CJ", "A1", "CJ", 60, "", 60, "1", "*"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.unidad);
        abre();
        // abre leaves UN in the line's base unit cell, yet A2 is refused for having none: the base
        // unit is taken from the article's record, not from the line.
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Codigo, QString::fromLatin1(c.articulo));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Unidad, QString::fromLatin1(c.unidadLinea));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioUnitario, QString::number(c.precio));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioSinIVA, QString::number(c.precio));
        const QStringList antes = linea();
        const QString mensaje = QString::fromUtf8(c.mensaje);
        EXPECT_EQ(confirma(ColArticulo::Unidad, QString::fromUtf8(c.unidad), mensaje.isEmpty() ? 0 : 1),
                  mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        EXPECT_EQ(f->mError, !mensaje.isEmpty());
        EXPECT_EQ(importe(ColArticulo::PrecioUnitario), Moneda(c.precioFinal));
        EXPECT_EQ(celda(ColArticulo::Coeficiente), QString::fromLatin1(c.coeficiente));
        EXPECT_EQ(celda(ColArticulo::TipoCoeficiente), QString::fromLatin1(c.tipo));
        // Only a refusal or a repeated unit must leave the whole line alone; an accepted change
        // rewrites the price and the coefficient, checked above.
        if (!mensaje.isEmpty() || QByteArray(c.unidadLinea) == c.unidad) {
            EXPECT_EQ(linea(), antes);
        }
    }
}

// Back to the base unit the line is priced again from its own list, else the header's, whatever
// unit it showed.
TEST_F(PreciosRec, LaUnidadBaseVuelveAlPrecioDeLista)
{
    // The line's list wins over the header's: with 2 in the line and 1 in the header the price is
    // 80, and with the line's empty it is 100. The third case shows UN already and is still priced
    // again, unlike a repeated CJ, which changes nothing.
    const struct {
        const char *listaLinea, *listaCabecera, *unidadLinea;
        int precio;
    } casos[] = {
        {"", "1", "CJ", 100},
        {"2", "1", "CJ", 80},
        {"2", "1", "UN", 80},
        {"", "", "UN", 50}, // no list: the article's own price
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.listaLinea << "/" << c.listaCabecera << " " << c.unidadLinea);
        abre();
        f->Texto(QStringLiteral("IdLista")) = QString::fromLatin1(c.listaCabecera);
        f->MSFlexGrid2.setTextMatrix(1, ColRecepcion::ListaArticulo, QString::fromLatin1(c.listaLinea));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Unidad, QString::fromLatin1(c.unidadLinea));
        // Leftovers of another unit: coefficient 12, type "/" and a price of 7 that no list holds.
        // None may survive, so the price and both coefficient cells have to be written anew.
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Coeficiente, QStringLiteral("12"));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::TipoCoeficiente, QStringLiteral("/"));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioUnitario, QStringLiteral("7"));
        EXPECT_EQ(confirma(ColArticulo::Unidad, QStringLiteral("UN")), QStringList());
        EXPECT_FALSE(f->mError);
        EXPECT_EQ(importe(ColArticulo::PrecioUnitario), Moneda(c.precio));
        EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(c.precio));
        EXPECT_EQ(celda(ColArticulo::Coeficiente), QStringLiteral("1"));
        EXPECT_EQ(celda(ColArticulo::TipoCoeficiente), QStringLiteral("*"));
    }
}

TEST_F(PreciosRec, ElPrecioDeLaLinea)
{
    // Letter A: the price is the price without VAT.
    abre();
    // The dot separates thousands and the comma decimals, so this is 1234,5. With 21 % VAT it is
    // 1234,5 * 1,21 = 1493,745. The total stays without VAT, at quantity 1.
    EXPECT_EQ(confirma(ColArticulo::PrecioUnitario, QStringLiteral("1.234,5")), QStringList());
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda::desdeTexto(QStringLiteral("1234,5")));
    EXPECT_EQ(importe(ColArticulo::PrecioConIVA), Moneda::desdeTexto(QStringLiteral("1493,745")));
    EXPECT_EQ(importe(ColArticulo::Total), Moneda::desdeTexto(QStringLiteral("1234,5")));
    // The cell takes the price as the line shows it.
    EXPECT_EQ(f->txtEdit2.text(), celda(ColArticulo::PrecioUnitario));

    // Letter B: the price includes VAT and is the price with VAT.
    abre("4");
    // Worked backwards from the price with VAT: 121 / 1,21 = 100. The unit price stays as typed
    // because this letter shows VAT included.
    EXPECT_EQ(confirma(ColArticulo::PrecioUnitario, QStringLiteral("121")), QStringList());
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(100));
    EXPECT_EQ(importe(ColArticulo::PrecioConIVA), Moneda(121));
    EXPECT_EQ(importe(ColArticulo::PrecioUnitario), Moneda(121));

    // Not a number: refused before any cell changes.
    for (const char *texto : {"12abc", "1'2", "--3"}) {
        SCOPED_TRACE(texto);
        abre();
        const QStringList antes = linea();
        EXPECT_EQ(confirma(ColArticulo::PrecioUnitario, QString::fromLatin1(texto), 1),
                  QStringList{QStringLiteral("Debe ingresar un valor numerico")});
        EXPECT_TRUE(f->mError);
        EXPECT_EQ(linea(), antes);
    }
}

// Typed in the cell editor, the cell keeps the price as the line works it out, not as typed; a
// refused one leaves the editor open over the cell as it was.
TEST_F(PreciosRec, ElPrecioTipeadoEnSuCelda)
{
    abre();
    // The grid's own way in: go to the cell, open the editor, type, press Enter. Here the cell's
    // final text is checked too, which confirma leaves to the caller.
    AreaLineas &l = f->lineas.area;
    l.IrACelda(GrillaArticulos, 1, ColArticulo::PrecioUnitario);
    l.AbrirEditor(GrillaArticulos);
    l.EscribirEditor(GrillaArticulos, QStringLiteral("1.234,5"));
    // Key 13 is Enter. It returns true when the price is taken and the editor closes, and false
    // when it is refused.
    EXPECT_TRUE(l.EnviarTecla(GrillaArticulos, 13));
    EXPECT_EQ(celda(ColArticulo::PrecioUnitario), QStringLiteral("1234,50"));
    EXPECT_FALSE(f->txtEdit2.isVisible());

    l.IrACelda(GrillaArticulos, 1, ColArticulo::PrecioUnitario);
    l.AbrirEditor(GrillaArticulos);
    l.EscribirEditor(GrillaArticulos, QStringLiteral("doce"));
    {
        DialogosDePrueba dialogos;
        // Queued before Enter is sent, as the message opens and waits for its answer within that
        // call.
        dialogos->responder(vbOK);
        EXPECT_FALSE(l.EnviarTecla(GrillaArticulos, 13));
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar un valor numerico"));
    }
    EXPECT_EQ(celda(ColArticulo::PrecioUnitario), QStringLiteral("1234,50"));
    EXPECT_TRUE(f->txtEdit2.isVisible());
    EXPECT_EQ(f->txtEdit2.text(), QStringLiteral("doce"));
}

// A final price carries the line's internal taxes (10) and ITC (1), which come out of it.
TEST_F(PreciosRec, ElPrecioFinalSinSusImpuestos)
{
    // The order matters: the setting, once inserted, stays for the rest of the test, so the pass
    // without it has to come first. It is written before abre so that the new form starts with it.
    for (bool motorFinal : {false, true}) {
        SCOPED_TRACE(motorFinal);
        if (motorFinal)
            ajuste("PreciosFinales", "SI");
        abre("4");
        // Set by hand in both passes, so the setting is the only difference between them.
        f->mPreciosFinales = true;
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Impuestos, QStringLiteral("10"));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::ITC, QStringLiteral("1"));
        EXPECT_EQ(confirma(ColArticulo::PrecioUnitario, QStringLiteral("121")), QStringList());
        EXPECT_FALSE(f->mError);
        // 121 less 10 of internal taxes and 1 of ITC leaves 110 with VAT, and 110 / 1,21 = 90,9091
        // to four decimals.
        EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda::desdeTexto(QStringLiteral("90,9091")));
        EXPECT_EQ(importe(ColArticulo::PrecioConIVA), Moneda(110));
        // The totals engine in final-price mode shows the final price again, taxes included.
        EXPECT_EQ(importe(ColArticulo::PrecioUnitario), Moneda(motorFinal ? 121 : 110));
    }
    // A unit change converts the price but leaves the price without VAT alone.
    abre();
    f->mPreciosFinales = true;
    // 77 does not follow from the line's price of 100, so working out the price without VAT again
    // would overwrite it and show.
    f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioSinIVA, QStringLiteral("77"));
    EXPECT_EQ(confirma(ColArticulo::Unidad, QStringLiteral("CJ")), QStringList());
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(77));
    EXPECT_EQ(celda(ColArticulo::Coeficiente), QStringLiteral("12"));
}

// A price under the floor is refused and the line, with the document's amounts, is back as it was.
TEST_F(PreciosRec, UnPrecioBajoElPisoDejaLaLineaComoEstaba)
{
    // The other limit is 0 in this fixture, so 10 % applies and the floor for a list price of 100
    // is 90.
    ModGlobal::gMaxDto = Moneda(10);
    abre();
    // abre writes the cells without totalling. This brings the line and the net label up to date
    // first, so that the copies below are what a refusal must restore.
    f->RefrescaTotales();
    const QStringList antes = linea();
    const QString neto = f->LblNeto[0];
    const QString mensaje =
        QStringLiteral("No se puede ingresar un descuento mayor al 10 %\r\nPrecio de Lista: 100 "
                       "precio ingresado: 85 dto calculado: 15%, El precio no puede ser "
                       "menor a: 90");
    EXPECT_EQ(confirma(ColArticulo::PrecioUnitario, QStringLiteral("85"), 1), QStringList{mensaje});
    EXPECT_TRUE(f->mError);
    EXPECT_EQ(linea(), antes);
    EXPECT_EQ(f->LblNeto[0], neto);
    // The amounts held in memory go back too, not just the label: quantity 1 at 100.
    EXPECT_EQ(f->mTotales().mRepuestosSinIVA, Moneda(100));
    // The same through a unit whose converted price falls under the floor.
    f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioUnitario, QStringLiteral("1000"));
    // The copy is taken after writing 1000, so that is the price to come back to. Divided by the
    // 12 of CJ it would be 83,33, under the floor of 90.
    const QStringList antesUnidad = linea();
    EXPECT_EQ(confirma(ColArticulo::Unidad, QStringLiteral("CJ"), 1).size(), 1);
    EXPECT_TRUE(f->mError);
    EXPECT_EQ(linea(), antesUnidad);
}

TEST_F(PreciosRec, LaListaDeLaLinea)
{
    abre();
    // A list of the line prices it from that list.
    EXPECT_EQ(confirma(ColRecepcion::ListaArticulo, QStringLiteral("2")), QStringList());
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(80));
    EXPECT_EQ(importe(ColArticulo::PrecioUnitario), Moneda(80));
    // Comes from the list's own ConIva, which lista writes as 0.
    EXPECT_EQ(celda(ColArticulo::ListaConIVA), QStringLiteral("0"));
    EXPECT_EQ(f->mUltimaListaLinea, QStringLiteral("2"));
    // The same code again: the list's price stays.
    EXPECT_EQ(confirma(ColRecepcion::ListaArticulo, QStringLiteral("2")), QStringList());
    EXPECT_EQ(importe(ColArticulo::PrecioUnitario), Moneda(80));
    // A line in another unit takes the list's price converted.
    f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Coeficiente, QStringLiteral("12"));
    // List 1 holds 100 for the base unit; with coefficient 12 and type "*" the line takes 100 * 12
    // = 1200.
    f->MSFlexGrid2.setTextMatrix(1, ColArticulo::TipoCoeficiente, QStringLiteral("*"));
    EXPECT_EQ(confirma(ColRecepcion::ListaArticulo, QStringLiteral("1")), QStringList());
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(1200));
    EXPECT_EQ(f->mUltimaListaLinea, QStringLiteral("1"));

    // A purchase list, an unknown one, a hostile code: refused, the line as it was.
    for (const char *codigo : {"3", "9", "1' OR '1'='1"}) {
        SCOPED_TRACE(codigo);
        const QStringList antes = linea();
        // List 3 exists and has a price for A1, but it gets the same message as a list that is not
        // there: the type is part of the search.
        EXPECT_EQ(confirma(ColRecepcion::ListaArticulo, QString::fromLatin1(codigo), 1),
                  QStringList{QStringLiteral("La Lista de precios informada no existe!!!")});
        EXPECT_TRUE(f->mError);
        EXPECT_EQ(linea(), antes);
        // A refusal does not touch the last list accepted; only an accepted code or an empty cell
        // changes it.
        EXPECT_EQ(f->mUltimaListaLinea, QStringLiteral("1"));
    }
    // An empty cell prices nothing and forgets the last list.
    f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioSinIVA, QStringLiteral("55"));
    const QStringList antes = linea();
    EXPECT_EQ(confirma(ColRecepcion::ListaArticulo, QString()), QStringList());
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(linea(), antes);
    EXPECT_EQ(f->mUltimaListaLinea, QString());
}

TEST_F(PreciosRec, LaClaseDePrecio)
{
    // ANA is the user the base fixture logs in. Her classes are a list separated by commas, with 4
    // to 7 left out.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, clasepusa) VALUES ('ANA', 'GESTION', "
                            "'0,1,2,3,8')"));
    const QString rango =
        QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo");
    const QString permiso = QStringLiteral("Usted no esta autorizado para utilizar esta clase de precio");
    // The range is checked before the permission: -1 and 9 are not among ANA's classes either, yet
    // they get the range message. 5 is in range but not hers. 3x is refused although 3 is hers, so
    // the text counts whole and not by its leading digit.
    const struct {
        const char *clase;
        QString mensaje;
    } casos[] = {{"0", {}},    {"8", {}},       {"2", {}},     {"-1", rango},
                 {"9", rango}, {"3x", permiso}, {"5", permiso}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.clase);
        abre();
        EXPECT_EQ(confirmaCaja("CLASEPR", QString::fromLatin1(c.clase), c.mensaje.isEmpty() ? 0 : 1),
                  c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        EXPECT_EQ(f->mError, !c.mensaje.isEmpty());
    }
    // An accepted class prices the lines again from the header's list and class.
    abre();
    // The line has no list of its own, so the header's decides. The line starts at 100, and 80
    // shows that it was priced again.
    f->Texto(QStringLiteral("IdLista")) = QStringLiteral("2");
    EXPECT_EQ(confirmaCaja("CLASEPR", QStringLiteral("1")), QStringList());
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(80));
}

// A new VAT condition totals the grids again for its letter; the unit prices stay.
TEST_F(PreciosRec, LaCondicionDeIvaRetotaliza)
{
    abre();
    f->MSFlexGrid3.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
    // An amount without VAT in the other concepts grid. Under condition 4 its shown amount must
    // include VAT: 100 * 1,21 = 121.
    f->MSFlexGrid3.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("100"));
    EXPECT_EQ(confirmaCaja("CONDICIONIVA", QStringLiteral("4")), QStringList());
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(ToziJix2::TextoAImporte(f->MSFlexGrid3.TextMatrix(1, ColOtroConcepto::Importe)), Moneda(121));
    EXPECT_EQ(importe(ColArticulo::PrecioSinIVA), Moneda(100));
    // The description is that of the TA_CONDIVA row for code 4, so the box shows the name of the
    // condition just accepted.
    EXPECT_EQ(f->Campo(QStringLiteral("CONDICIONIVA")).ToolTipText, QStringLiteral("Consumidor"));

    EXPECT_EQ(confirmaCaja("CONDICIONIVA", QStringLiteral("99"), 1),
              QStringList{QStringLiteral("El campo Seleccionado no existe")});
    EXPECT_TRUE(f->mError);
}

// The floor of one line: the maximum discount is the larger setting; the document's discounts count
// only when the whole reception is checked.
TEST_F(PreciosRec, ElPisoDelPrecio)
{
    // The part the 15 % refusals share. The ending varies: a comma follows the percent sign when
    // one line is checked and not when the whole reception is, and condition 4 adds "mas iva"
    // because the prices quoted are without VAT.
    const QString mensaje85 =
        QStringLiteral("No se puede ingresar un descuento mayor al 10 %\r\nPrecio de Lista: 100 "
                       "precio ingresado: 85 dto calculado: 15");
    const struct {
        int maxDto, maxProforma;
        const char *precio, *cantidad, *dtoLinea;
        double dtoDocumento;
        const char *unidad, *coeficiente, *tipo;
        const char *condicion;
        bool todo;
        QString mensaje; // empty: accepted
    } casos[] = {
        {10, 10, "85", "1", "", 0, "UN", "1", "*", "1", false,
         mensaje85 + QStringLiteral("%, El precio no puede ser menor a: 90")},
        {10, 10, "85", "1", "", 0, "UN", "1", "*", "1", true,
         mensaje85 + QStringLiteral("% El precio no puede ser menor a: 90")},
        {10, 10, "85", "1", "", 0, "UN", "1", "*", "4", false,
         mensaje85 + QStringLiteral("%, El precio no puede ser menor a: 90 mas iva")},
        {10, 20, "80", "1", "", 0, "UN", "1", "*", "1", false, {}},
        {20, 10, "80", "1", "", 0, "UN", "1", "*", "1", true, {}},
        {10, 10, "89,96", "1", "", 0, "UN", "1", "*", "1", false, {}},
        {10, 10, "120", "1", "", 0, "UN", "1", "*", "1", true, {}},
        {10, 10, "1", "0", "", 0, "UN", "1", "*", "1", true, {}},
        {100, 0, "1", "1", "", 0, "UN", "1", "*", "1", true, {}},
        {10, 10, "100", "1", "15", 0, "UN", "1", "*", "1", false,
         mensaje85 + QStringLiteral("%, El precio no puede ser menor a: 90")},
        {10, 10, "94", "1", "", 5, "UN", "1", "*", "1", false, {}},
        {10, 10, "94", "1", "", 5, "UN", "1", "*", "1", true,
         QStringLiteral(
             "No se puede ingresar un descuento mayor al 10 %\r\nPrecio de Lista: 100 precio ingresado: "
             "94 dto calculado: 11% El precio no puede ser menor a: 90")},
        // A box of 12 at 1200 is 100 a unit; at 1020, 85.
        {10, 10, "1200", "1", "", 0, "CJ", "12", "*", "1", false, {}},
        {10, 10, "1020", "1", "", 0, "CJ", "12", "*", "1", false,
         mensaje85 + QStringLiteral("%, El precio no puede ser menor a: 90")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.precio << " max " << c.maxDto << "/" << c.maxProforma << " dto "
                                        << c.dtoDocumento << " todo " << c.todo << " " << c.unidad);
        abre(c.condicion);
        // Set once the form is open, so the floor has to read the limits at the moment of the
        // check and not when the form loads.
        ModGlobal::gMaxDto = Moneda(c.maxDto);
        ModGlobal::gMaxDtoProforma = Moneda(c.maxProforma);
        f->mTotales().mDescuento = c.dtoDocumento;
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioSinIVA, QString::fromLatin1(c.precio));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Cantidad, QString::fromLatin1(c.cantidad));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::PorcDto, QString::fromLatin1(c.dtoLinea));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Unidad, QString::fromLatin1(c.unidad));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Coeficiente, QString::fromLatin1(c.coeficiente));
        f->MSFlexGrid2.setTextMatrix(1, ColArticulo::TipoCoeficiente, QString::fromLatin1(c.tipo));
        // Tells the check that the whole reception is being validated, which brings in the
        // document's discount and the other ending of the message.
        f->mValidandoTodo = c.todo;
        // Starts with a text so that an accepted price has to empty the message; one merely left
        // untouched would fail the comparison.
        QString mensaje = QStringLiteral("antes");
        // Called directly, not through CampoValida: the refusal comes back in mensaje and no
        // answers are queued for a box.
        f->AnalizaPrecioForzado(mensaje);
        EXPECT_EQ(mensaje, c.mensaje);
    }
}

} // namespace
