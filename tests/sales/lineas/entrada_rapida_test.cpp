// The sales form's quick line entry, its packages-and-kilos box and the text-file import of lines,
// on the line area of a laid-out document with the field validation scripted, on the engine of this
// run: the roads of a code through the three boxes, the ticket price memory in the price list, the
// packages confirmation and the seven file layouts.
#include "sales/lineas/bultos_kilos.h"
#include "sales/lineas/entrada_rapida.h"
#include "sales/lineas/importa_lineas.h"

#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "util/globales.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

using Ventas::CajaRapida;

// One article the scripted validation knows: description, price and weighable mark.
struct Articulo {
    QString descripcion;
    // Text as the grid holds it, with a decimal comma, such as "10,5".
    QString precio;
    // "-1" marks a weighable article; "0" and the empty text mean it is not one.
    QString pesable;
};

// The form's field validation as the line entry needs it: the code cell loads a known article into
// the current row or refuses the code; the quantity and price cells take a number above 0.
struct Validacion {
    // The keys must be in upper case, because the typed code is converted before the search.
    std::map<QString, Articulo> articulos;
    // The calls in order, as "field=text". Tests compare the whole list, so it also proves which
    // validations did not happen.
    QStringList vistos;
    int mensajes = 0;

    // The result travels in mHayError, cleared at the start of each call and set on a refusal, so
    // it speaks of the last cell validated. Accepted values go to the grid's current row, which
    // the caller must have chosen beforehand.
    void operator()(AreaLineas &area, EditorCelda &c)
    {
        GrillaFlex &g = area.MSFlexGrid2;
        const int f = g.Row();
        const QString dato = c.DataField();
        // Logged before any check, so refused texts appear too.
        vistos << dato + u'=' + c.text();
        area.mHayError = false;
        if (dato.compare(u"IdArticulo", Qt::CaseInsensitive) == 0) {
            const auto it = articulos.find(c.text().trimmed().toUpper());
            if (it == articulos.end()) {
                area.mHayError = true;
                return;
            }
            // The code is stored as typed, not as the key that was found: "a1" loads article A1
            // but the line reads a1.
            g.setTextMatrix(f, ColArticulo::Codigo, c.text().trimmed());
            g.setTextMatrix(f, ColArticulo::Descripcion, it->second.descripcion);
            g.setTextMatrix(f, ColArticulo::PrecioUnitario, it->second.precio);
            g.setTextMatrix(f, ColArticulo::Pesable, it->second.pesable);
        } else if (dato == u"Cantidad" || dato == u"ArtImporte") {
            const double n = QString(c.text()).replace(u',', u'.').toDouble();
            // The length limit catches a barcode read into the wrong box: "1234567890123" is a
            // valid number above 0, but it has 13 characters. The refused text is also blanked.
            if (n <= 0 || c.text().trimmed().size() >= 13) {
                area.mHayError = true;
                c.setText(QString());
                return;
            }
            g.setTextMatrix(f, dato == u"Cantidad" ? ColArticulo::Cantidad : ColArticulo::PrecioUnitario,
                            c.text().trimmed());
        }
    }
};

struct AreaDeEntradaRapida : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        // The hook is still empty while SetUp builds the area and initializes the grids, so a
        // validation asked for at that moment is ignored.
        if (validar)
            validar(editor);
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura"); }
    QString Letra() override { return QStringLiteral("B"); }
    bool CodigoBarra() override { return false; }
    // Focus requests are only recorded, which lets the packages tests check where Enter sends the
    // user.
    void DarFoco(QObject *control) override { focos << control; }

    std::function<void(EditorCelda &)> validar;
    QList<QObject *> focos;
};

struct FormularioDeEntradaRapida : Ventas::AnfitrionEntradaRapida {
    // There is no check for an empty hook here, so validar must be set before the quick entry
    // validates anything.
    void CampoValida(EditorCelda &caja) override { validar(caja); }
    void DarFoco(CajaRapida caja) override { focos << caja; }
    void ConsultaHabilitada(bool h) override { consulta = h; }
    void MuestraDetalle(const QString &texto) override { detalle = texto; }
    // A count and not a flag, so that a test can tell one refresh of the total from two.
    void MuestraTotal() override { ++totales; }
    QString FNTC() override { return tc; }
    // The same list that filasPrecio searches for, where its key is padded on the left to four
    // characters.
    QString ListaPrecios() override { return QStringLiteral("1"); }

    std::function<void(EditorCelda &)> validar;
    QList<CajaRapida> focos;
    bool consulta = false;
    QString detalle;
    int totales = 0;
    // Tests change it in mid-run: the price memory works for "TK" and not for "FC".
    QString tc = QStringLiteral("FC");
};

class LineaRapida : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        // The order matters: the area is built on its host and on cmn, the grids are initialized
        // next, and the quick entry comes last because it takes the finished area.
        area = std::make_unique<AreaLineas>(anfitrionArea, cmn);
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        area->MSFlexGrid2.setHeight(3000);
        // Each article opens a different road: A1 has everything, SINPRECIO lacks a price, "A" and
        // "*" ask for one without a message, QUESO is weighable, the long codes are scale
        // readings, and X9 is accepted by the validation but carries a description that says it
        // does not exist.
        validacion.articulos = {
            {QStringLiteral("A1"), {QStringLiteral("Tornillo"), QStringLiteral("10,5"), QStringLiteral("0")}},
            {QStringLiteral("SINPRECIO"), {QStringLiteral("Arandela"), QStringLiteral("0"), QString()}},
            {QStringLiteral("A"), {QStringLiteral("Varios"), QString(), QString()}},
            {QStringLiteral("*"), {QString(), QString(), QString()}},
            {QStringLiteral("QUESO"), {QStringLiteral("Queso"), QStringLiteral("900"), QStringLiteral("-1")}},
            {QStringLiteral("2000000012345"),
             {QStringLiteral("Queso"), QStringLiteral("900"), QStringLiteral("-1")}},
            {QStringLiteral("-2000000012345"),
             {QStringLiteral("Queso"), QStringLiteral("900"), QStringLiteral("-1")}},
            {QStringLiteral("X9"), {QStringLiteral("X9 INEXISTENTE ***"), QString(), QString()}},
        };
        // Both hosts share this function, so validations from the quick boxes and from the grid
        // editors end in the same log.
        auto validar = [this](EditorCelda &c) { validacion(*area, c); };
        form.validar = validar;
        anfitrionArea.validar = validar;
        rapida = std::make_unique<Ventas::EntradaRapida>(form, *area, cmn);
    }
    void TearDown() override
    {
        // Taken down in reverse order of construction: the quick entry works on the area, so it
        // must go first, and both go before the base fixture.
        rapida.reset();
        area.reset();
        ConDocumento::TearDown();
    }

    // Calls the key handler of the box it is given, recognized by its address; anything other than
    // the first two counts as the price box. The handler receives the key by reference and must
    // set it to 0, so that Enter is consumed.
    void enter(EditorCelda &caja)
    {
        std::int16_t k = 13;
        if (&caja == &rapida->TxtAux1)
            rapida->TxtAux1_KeyPress(k);
        else if (&caja == &rapida->TxtAux2)
            rapida->TxtAux2_KeyPress(k);
        else
            rapida->TxtAux3_KeyPress(k);
        EXPECT_EQ(k, 0);
    }
    void codigo(const QString &c)
    {
        // The previous line may have ended in the price box, so the focus is brought back to the
        // code first.
        rapida->enfocar(CajaRapida::Codigo);
        rapida->TxtAux1.setText(c);
        enter(rapida->TxtAux1);
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    // One "code/quantity" text per row. Row 0 is skipped as the heading, and the empty entry row
    // at the end shows as "/", so the list also tells whether a new row was added.
    QStringList lineas()
    {
        QStringList r;
        for (int f = 1; f < g2().Rows(); ++f)
            r << g2().TextMatrix(f, ColArticulo::Codigo) + u'/' + g2().TextMatrix(f, ColArticulo::Cantidad);
        return r;
    }
    // Counts the rows of the article in list 1 and checks the fixed columns of each one on the
    // way. With no rows, precio is left untouched, so callers must check the count before reading
    // it.
    int filasPrecio(const QString &articulo, Valor *precio = nullptr)
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT NOMBRE, CONIVA, TIPOLISTA, PRECIO4 FROM V_MA_PRECIOS WHERE "
                                     "IDARTICULO = ? AND IDLISTA = '   1'");
        // The stored code is in its fixed-width form, so the plain code has to be formatted the
        // same way to match.
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::CodigoFormateado(articulo, ToziJix2::AnchoCodigoArticulo))});
        int n = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++n) {
            EXPECT_EQ(rs.Fields(QStringLiteral("NOMBRE")).Value().textoNoNulo(), QString());
            EXPECT_TRUE(rs.Fields(QStringLiteral("CONIVA")).Value().CBool());
            EXPECT_EQ(rs.Fields(QStringLiteral("TIPOLISTA")).Value().textoNoNulo(), QStringLiteral("V"));
            if (precio)
                *precio = rs.Fields(QStringLiteral("PRECIO4")).Value();
        }
        gDB_Dll().CierraRecordset(rs);
        return n;
    }

    AreaDeEntradaRapida anfitrionArea;
    FormularioDeEntradaRapida form;
    Validacion validacion;
    ClsCmnCptes cmn;
    std::unique_ptr<AreaLineas> area;
    std::unique_ptr<Ventas::EntradaRapida> rapida;
};

TEST_F(LineaRapida, UnCodigoYEnterAgreganLaLineaConCantidadUno)
{
    codigo(QStringLiteral("A1"));
    // The price is not validated on this road: the one that came with the article is taken as it
    // is.
    EXPECT_EQ(validacion.vistos,
              QStringList({QStringLiteral("IdArticulo=A1"), QStringLiteral("Cantidad=1")}));
    EXPECT_EQ(lineas(), QStringList({QStringLiteral("A1/1"), QStringLiteral("/")}));
    // Row 1 is committed and the grid already stands on the new entry row.
    EXPECT_EQ(g2().Row(), 2);
    EXPECT_EQ(rapida->TxtAux1.text(), QString());
    EXPECT_EQ(rapida->TxtAux2.text(), QString());
    EXPECT_EQ(rapida->TxtAux3.text(), QStringLiteral("10,5")); // kept for the next code
    EXPECT_EQ(rapida->foco(), CajaRapida::Codigo);
    EXPECT_EQ(rapida->LblDescAux, QStringLiteral("Tornillo"));
    EXPECT_EQ(form.detalle, QStringLiteral("Tornillo"));
    EXPECT_EQ(form.totales, 1); // the quantity box was left
    EXPECT_TRUE(form.consulta);
    EXPECT_EQ(area->mCampoActivo, &rapida->TxtAux1);

    // A line typed in the grid's last row is not overwritten: a row comes first.
    g2().setTextMatrix(2, ColArticulo::Codigo, QStringLiteral("B7"));
    g2().setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("4"));
    codigo(QStringLiteral("a1"));
    EXPECT_EQ(lineas(), QStringList({QStringLiteral("A1/1"), QStringLiteral("B7/4"), QStringLiteral("a1/1"),
                                     QStringLiteral("/")}));
}

TEST_F(LineaRapida, DondeSeDetieneElCodigo)
{
    struct Caso {
        const char *codigo;
        CajaRapida foco;
        QStringList lineas;
        // The text expected in the quantity box, not in the grid cell.
        QString cantidad;
        bool error;
    };
    const Caso casos[] = {
        // A weighable article by its plain code waits for its price with an empty quantity.
        {"QUESO", CajaRapida::Precio, {QStringLiteral("QUESO/")}, QString(), false},
        // Read as a scale code (13 characters, or "-" and 13) it goes on with quantity 1.
        {"2000000012345",
         CajaRapida::Codigo,
         {QStringLiteral("2000000012345/1"), QStringLiteral("/")},
         QString(),
         false},
        {"-2000000012345",
         CajaRapida::Codigo,
         {QStringLiteral("-2000000012345/1"), QStringLiteral("/")},
         QString(),
         false},
        // A refused code leaves the row empty and the code box focused.
        {"NOEXISTE", CajaRapida::Codigo, {QStringLiteral("/")}, QString(), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        // Cutting back to two rows removes the lines of the previous case, but row 1 keeps its
        // contents and has to be blanked by hand.
        g2().setRows(2);
        g2().setTextMatrix(1, ColArticulo::Codigo, QString());
        g2().setTextMatrix(1, ColArticulo::Cantidad, QString());
        // A quantity left in the box by one case must not reach the next one.
        rapida->TxtAux2.setText(QString());
        codigo(QString::fromLatin1(c.codigo));
        EXPECT_EQ(rapida->foco(), c.foco);
        EXPECT_EQ(lineas(), c.lineas);
        EXPECT_EQ(rapida->TxtAux2.text(), c.cantidad);
        EXPECT_EQ(area->mHayError, c.error);
    }
    // None of these stops shows a message, not even the refused code.
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());
}

TEST_F(LineaRapida, DescripcionInexistenteAvisaYQuedaEnElCodigo)
{
    // The answer is queued first, because the dialog opens inside the call that enters the code.
    dialogosInesperados->responder(vbOK);
    codigo(QStringLiteral("X9"));
    const DialogoVisto v = dialogosInesperados->ultimo();
    EXPECT_EQ(v.texto, QStringLiteral("X9 INEXISTENTE ***"));
    EXPECT_EQ(v.titulo, QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_EQ(v.icono, vbCritical);
    // The scripted validation accepted X9, so this error was set by the quick entry itself after
    // reading the description. The log below confirms that it stopped before the quantity.
    EXPECT_TRUE(area->mHayError);
    EXPECT_EQ(rapida->foco(), CajaRapida::Codigo);
    EXPECT_EQ(validacion.vistos, QStringList{QStringLiteral("IdArticulo=X9")});
}

TEST_F(LineaRapida, PrecioFaltanteYConfirmacionDePrecio)
{
    // Price 0: the message, then the price box; nothing committed.
    dialogosInesperados->responder(vbOK);
    codigo(QStringLiteral("SINPRECIO"));
    EXPECT_EQ(dialogosInesperados->ultimo().texto,
              QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."));
    EXPECT_EQ(dialogosInesperados->ultimo().titulo, QStringLiteral("AVISO AL OPERADOR!"));
    EXPECT_EQ(rapida->foco(), CajaRapida::Precio);
    // Two rows are the heading and the entry row, so no line has been committed yet.
    EXPECT_EQ(g2().Rows(), 2);
    // An accepted price commits the line.
    rapida->TxtAux3.setText(QStringLiteral("7,25"));
    // The quantity was never typed; accepting the price completes the line with 1.
    enter(rapida->TxtAux3);
    EXPECT_EQ(lineas(), QStringList({QStringLiteral("SINPRECIO/1"), QStringLiteral("/")}));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::PrecioUnitario), QStringLiteral("7,25"));
    EXPECT_EQ(rapida->foco(), CajaRapida::Codigo);
    EXPECT_EQ(rapida->TxtAux3.text(), QStringLiteral("7,25"));

    // The code of "CodPidePrecio" ("A" by default) and the manual articles go there without a word.
    dialogosInesperados->limpiar();
    codigo(QStringLiteral("a"));
    EXPECT_EQ(rapida->foco(), CajaRapida::Precio);
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());

    // With "ConfirmaPrecio" every line stops at the price box, a price of 13 characters is refused.
    rapida->mConfirmaPrecio = true;
    // Going down to two rows and back to three drops the unfinished "a" line and leaves a blank
    // row 2, while SINPRECIO stays in row 1.
    g2().setRows(2);
    g2().setRows(3);
    codigo(QStringLiteral("A1"));
    EXPECT_EQ(rapida->foco(), CajaRapida::Precio);
    rapida->TxtAux3.setText(QStringLiteral("1234567890123"));
    enter(rapida->TxtAux3);
    EXPECT_TRUE(area->mHayError);
    // The refused price did not reach the cell, which still has the 10,5 loaded with the code.
    EXPECT_EQ(g2().TextMatrix(2, ColArticulo::PrecioUnitario), QStringLiteral("10,5"));
    rapida->TxtAux3.setText(QStringLiteral("11"));
    enter(rapida->TxtAux3);
    EXPECT_EQ(lineas(),
              QStringList({QStringLiteral("SINPRECIO/1"), QStringLiteral("A1/1"), QStringLiteral("/")}));
    EXPECT_EQ(g2().TextMatrix(2, ColArticulo::PrecioUnitario), QStringLiteral("11"));
}

TEST_F(LineaRapida, ArticuloManualPideSuDetalle)
{
    // The detail is answered with an empty text, and the description then becomes "VSS".
    dialogosInesperados->responderTexto(QString(), true);
    codigo(QStringLiteral("*"));
    EXPECT_EQ(dialogosInesperados->ultimo().texto, QStringLiteral("INGRESE EL DETALLE"));
    EXPECT_EQ(dialogosInesperados->ultimo().titulo, QStringLiteral("ARTICULO MANUAL"));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("VSS"));
    EXPECT_EQ(rapida->foco(), CajaRapida::Precio); // no price, no message
}

TEST_F(LineaRapida, CantidadYPrecioVuelvenAlCodigoVacio)
{
    // With no code, neither box can keep the focus: both requests end in the code box.
    rapida->enfocar(CajaRapida::Cantidad);
    EXPECT_EQ(rapida->foco(), CajaRapida::Codigo);
    rapida->enfocar(CajaRapida::Precio);
    EXPECT_EQ(rapida->foco(), CajaRapida::Codigo);
    // A code made of blanks counts as empty, so Enter in the quantity box goes back without
    // validating anything.
    rapida->TxtAux1.setText(QStringLiteral("   "));
    enter(rapida->TxtAux2);
    EXPECT_EQ(rapida->foco(), CajaRapida::Codigo);
    EXPECT_TRUE(validacion.vistos.isEmpty());
}

TEST_F(LineaRapida, MemoriaDePreciosDelTicket)
{
    // Makes every code stop at the price box, where the steps below type their price.
    rapida->mConfirmaPrecio = true;
    const auto confirma = [this](const char *codigo, const char *precio) {
        // The parameter hides the method of the same name, hence the this->.
        this->codigo(QString::fromLatin1(codigo));
        rapida->TxtAux3.setText(QString::fromLatin1(precio));
        enter(rapida->TxtAux3);
    };
    // An invoice and a weighable article leave the list alone.
    confirma("A1", "12");
    // The change comes before the cheese, so its missing row is due to the article being weighable
    // and not to the document type.
    form.tc = QStringLiteral("TK");
    this->codigo(QStringLiteral("QUESO"));
    rapida->TxtAux3.setText(QStringLiteral("950"));
    enter(rapida->TxtAux3);
    EXPECT_EQ(filasPrecio(QStringLiteral("A1")), 0);
    EXPECT_EQ(filasPrecio(QStringLiteral("QUESO")), 0);

    // The first confirmation on a ticket adds the row with its price; a later one changes it.
    Valor precio;
    confirma("A1", "12,5");
    // The count is asserted because precio has a value only if a row was found.
    ASSERT_EQ(filasPrecio(QStringLiteral("A1"), &precio), 1);
    EXPECT_EQ(precio.CCur(), Moneda::desdeTexto(QStringLiteral("12,5")));
    confirma("A1", "13");
    // Still one row: the second confirmation updated the price instead of adding another.
    ASSERT_EQ(filasPrecio(QStringLiteral("A1"), &precio), 1);
    EXPECT_EQ(precio.CCur(), Moneda(13));
    // Four committed lines, A1 three times and QUESO once, plus the entry row.
    EXPECT_EQ(lineas().size(), 5);
}

// ---- Packages and kilos ---------------------------------------------------------------------------

class Bultos : public LineaRapida {
protected:
    void SetUp() override
    {
        LineaRapida::SetUp();
        bultos = std::make_unique<Ventas::CuadroBultos>(anfitrionArea, *area, cmn);
        g2().setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
        g2().setTextMatrix(1, ColArticulo::Unidad, QStringLiteral("KG"));
        g2().setTextMatrix(1, ColArticulo::UnidadBulto, QStringLiteral("CJ"));
        g2().setTextMatrix(1, ColArticulo::PrecioUnitario, QStringLiteral("10"));
        // PideBLKG takes no arguments, so the grid is first placed on the quantity cell of the
        // prepared line.
        g2().setRow(1);
        g2().setCol(ColArticulo::Cantidad);
        area->PideBLKG();
        // A failure here is fatal in SetUp, so the test body does not run against a hidden frame.
        ASSERT_TRUE(area->PctBLKG.Visible);
    }
    std::unique_ptr<Ventas::CuadroBultos> bultos;
};

TEST_F(Bultos, PaquetesYCantidadPorElEditor)
{
    std::int16_t enter = 13;
    area->PctBLKG.txtBlKG0.setText(QString());
    // Enter with no packages is accepted: the cell stays empty, the frame stays open and the focus
    // passes to the quantity box.
    bultos->txtBlKG_KeyPress(0, enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Bultos), QString());
    EXPECT_EQ(anfitrionArea.focos.last(), &area->PctBLKG.txtBlKG1);
    EXPECT_TRUE(area->PctBLKG.Visible);

    // The validation blanks the unit: it comes back.
    anfitrionArea.validar = [this](EditorCelda &c) {
        validacion(*area, c);
        // The flag is up only around the validation; the check further down sees it lowered again.
        EXPECT_TRUE(area->mAceptandoBultos);
        g2().setTextMatrix(1, ColArticulo::Unidad, QString());
    };
    area->PctBLKG.txtBlKG1.setText(QStringLiteral("12,5"));
    // The previous call set the key to 0, so it has to be loaded again.
    enter = 13;
    bultos->txtBlKG_KeyPress(1, enter);
    EXPECT_EQ(validacion.vistos, QStringList{QStringLiteral("Cantidad=12,5")});
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("12,5"));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::CantidadEquiv), QStringLiteral("12,5"));
    // The validation above blanked this cell, so the unit must have been kept from before it and
    // written back.
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Unidad), QStringLiteral("KG"));
    EXPECT_FALSE(area->PctBLKG.Visible);
    EXPECT_FALSE(area->mAceptandoBultos);
    // Row and column are joined in one number, so that a move in either of them is enough. Row 1
    // gives 1000 plus the column.
    EXPECT_NE(g2().Row() * 1000 + g2().Col(), 1000 + ColArticulo::Cantidad); // the grid moved on

    // Leaving the box after the frame is hidden changes nothing more.
    bultos->txtBlKG_LostFocus(1);
    EXPECT_EQ(validacion.vistos.size(), 1);
}

TEST_F(Bultos, OkComoEnterYNadaSinMarcoOEnRevalidacion)
{
    area->PctBLKG.txtBlKG0.setText(QStringLiteral("3"));
    area->PctBLKG.txtBlKG1.setText(QStringLiteral("7"));
    // During the final validation both boxes must be ignored, even though they hold usable numbers
    // and the frame is visible.
    area->mValidacionFinal = true;
    bultos->campovalida3(0);
    bultos->campovalida3(1);
    area->mValidacionFinal = false;
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Bultos), QString());
    EXPECT_TRUE(validacion.vistos.isEmpty());

    // OK takes the 7 of the quantity box. The 3 in the packages box does not reach its cell, as
    // the check at the end shows.
    bultos->CMDOK_Click();
    EXPECT_EQ(validacion.vistos, QStringList{QStringLiteral("Cantidad=7")});
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("7"));
    EXPECT_FALSE(area->PctBLKG.Visible);

    // The frame is hidden by now, so neither the box nor a second OK may validate again; the log
    // keeps its single entry.
    bultos->campovalida3(0);
    bultos->CMDOK_Click();
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Bultos), QString());
    EXPECT_EQ(validacion.vistos.size(), 1);
}

// ---- Text-file import -------------------------------------------------------------------------------

class Importacion : public LineaRapida {
protected:
    void SetUp() override
    {
        LineaRapida::SetUp();
        imp = std::make_unique<Ventas::ImportaLineas>(*area);
        // formato is read when the import asks for it, so a test can change the layout without
        // building the importer again.
        imp->ObtieneFormatoImportacion = [this] { return Stock::ObtieneFormatoImportacion(formato); };
        // Codes of known articles come back in their stored form; the scale code carries 1,25 kg.
        imp->BuscaArticuloPorCodigo = [this](const QString &c, ADODB::Recordset &rs, double &cantidad,
                                             const QString &) {
            // An unknown code returns false without opening the recordset.
            if (!validacion.articulos.count(c.toUpper()))
                return false;
            QString sql = QStringLiteral(
                "SELECT CAST(? AS varchar(30)) AS IdArticulo, CAST(? AS varchar(50)) AS Descripcion");
            // The two leading blanks imitate the stored form; the validation trims them, so the
            // grid shows "A1".
            gDB_Dll().AbrirRecordsetConParametros(sql, rs,
                                                  {Valor(QStringLiteral("  ") + c.toUpper()),
                                                   Valor(validacion.articulos[c.toUpper()].descripcion)});
            // Only a code of 13 characters changes the quantity; for the others the caller's value
            // stays.
            if (c.size() == 13)
                cantidad = 1.25;
            return true;
        };
    }
    // Imports a file of these bytes, answering Yes and choosing it.
    void importar(const QByteArray &contenido)
    {
        const QString ruta = dir.filePath(QStringLiteral("lineas.txt"));
        QFile f(ruta);
        // Every import of a test writes to the same path, so the previous contents must be
        // discarded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        f.close();
        // The answers are queued in the order the dialogs appear: the question, the file chooser
        // and the closing message.
        dialogosInesperados->responder(vbYes);
        dialogosInesperados->responderArchivo(ruta);
        dialogosInesperados->responder(vbOK);
        imp->importar();
        EXPECT_EQ(dialogosInesperados->ultimo().texto, QStringLiteral("Proceso Completado!"));
    }
    QStringList descripciones()
    {
        QStringList r;
        // The entry row is included, because a refused code leaves its description there.
        for (int f = 1; f < g2().Rows(); ++f)
            r << g2().TextMatrix(f, ColArticulo::Descripcion);
        return r;
    }

    QString formato;
    QTemporaryDir dir;
    std::unique_ptr<Ventas::ImportaLineas> imp;
};

TEST_F(Importacion, NoOArchivoCanceladoNoTocanNada)
{
    formato = QStringLiteral("codigo,cantidad             (sep: +) simbolo mas");
    dialogosInesperados->responder(vbNo);
    imp->importar();
    EXPECT_EQ(
        dialogosInesperados->ultimo().texto,
        QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para ingresarlo "
                       "a la grilla\r\nCodigo,Cantidad             (Sep: +) Simbolo mas"));
    EXPECT_EQ(dialogosInesperados->ultimo().titulo, QStringLiteral("Atención"));
    dialogosInesperados->responder(vbYes);
    // No value means that the chooser was cancelled.
    dialogosInesperados->responderArchivo(std::nullopt);
    imp->importar();
    // The question answered No, the question answered Yes and the cancelled chooser: neither
    // attempt reaches the closing message.
    EXPECT_EQ(dialogosInesperados->vistos().size(), 3);
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("/")});
}

TEST_F(Importacion, LasDisposicionesDeLosCampos)
{
    struct Caso {
        const char *formato;
        // Raw bytes, not Unicode text. In the third case the literal is split after \x93 because
        // the "e" that follows would be taken as one more hexadecimal digit.
        QByteArray archivo;
        std::vector<const char *> lineas;
        std::vector<const char *> descripciones; // UTF-8
    };
    const auto lista = [](const std::vector<const char *> &textos) {
        QStringList r;
        for (const char *t : textos)
            r << QString::fromUtf8(t);
        return r;
    };
    // In the first case the line with no separator and the one with a blank code add nothing, so
    // four lines give two rows. In the second, an empty quantity, "abc" and 0 all become 1, while
    // the scale code keeps its own 1,25 instead of the 9 in the file. In the third, the refused
    // code leaves its quantity unformatted, with a blank in front. In the fourth, the blank line
    // is skipped.
    const Caso casos[] = {
        {"Cantidad; Codigo; Descripcion; otro (sep ;)",
         "3;a1;Otra cosa;x\r\n2,5;QUESO;;\r\nsin separador\r\n4; ;nada\r\n",
         {"A1/3,00", "QUESO/2,50", "/"},
         {"Tornillo", "Queso", ""}},
        {"Codigo,Cantidad             (Sep: +) Simbolo mas",
         "A1+\rA1+abc\rA1+0\r2000000012345+9\r",
         {"A1/1,00", "A1/1,00", "A1/1,00", "2000000012345/1,25", "/"},
         {"Tornillo", "Tornillo", "Tornillo", "Queso", ""}},
        // The file's description only for a code that names no article; a refused code leaves
        // its texts in the entry row.
        {"Codigo,Descripcion,Cantidad (Sep: ,) coma",
         "A1,Otra,2\r\nNUEVO,Tuerca \x93"
         "especial\x94,5",
         {"A1/2,00", "NUEVO/ 5"},
         {"Tornillo", "Tuerca \u201cespecial\u201d"}},
        {"Codigo (Solo para productos Pesables)",
         "2000000012345\r\n\r\nQUESO\r\n",
         {"2000000012345/1,25", "QUESO/1,00", "/"},
         {"Queso", "Queso", ""}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.formato);
        g2().setRows(2);
        // The third case leaves a refused code with its texts in the entry row, and cutting the
        // rows does not clear them.
        for (int col : {ColArticulo::Codigo, ColArticulo::Descripcion, ColArticulo::Cantidad})
            g2().setTextMatrix(1, col, QString());
        validacion.vistos.clear();
        formato = QString::fromLatin1(c.formato);
        importar(c.archivo);
        EXPECT_EQ(lineas(), lista(c.lineas));
        EXPECT_EQ(descripciones(), lista(c.descripciones));
    }
}

TEST_F(Importacion, LasLineasDeLaGrillaQuedanYArchivoVacio)
{
    formato = QStringLiteral("Codigo,Cantidad             (Sep: TAB)");
    g2().setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("B7"));
    g2().setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("4"));
    // An empty file still runs to the closing message. The line already in the grid stays, and an
    // entry row is added below it.
    importar(QByteArray());
    EXPECT_EQ(lineas(), QStringList({QStringLiteral("B7/4"), QStringLiteral("/")}));
    // Any layout name not in the list reads code, description and quantity between tabs; the
    // quantity keeps its four decimals.
    formato = QStringLiteral("otra");
    // The number of decimals is a global, so it is saved here and put back right after the import,
    // before the check, to keep it out of other tests.
    const QString decimales = ModGlobal::gCantidadDecimales;
    ModGlobal::gCantidadDecimales = QStringLiteral("3");
    importar("A1\tTornillo\t12345,678\r\n");
    ModGlobal::gCantidadDecimales = decimales;
    EXPECT_EQ(lineas(),
              QStringList({QStringLiteral("B7/4"), QStringLiteral("A1/12345,678"), QStringLiteral("/")}));
}

TEST(LineasDeTexto, FinesDeLineaYPaginaDeCodigos)
{
    // The three kinds of line ending are accepted in the same file, and "\r\n" counts as one.
    EXPECT_EQ(Ventas::LineasDeTexto("a\r\nb\rc"),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // The last line ending closes its line and does not open another: two endings give "a" and one
    // empty line, not two.
    EXPECT_EQ(Ventas::LineasDeTexto("a\r\n\r\n"), QStringList({QStringLiteral("a"), QString()}));
    // The bytes are read in the Windows-1252 page, where 0x80 is the euro sign; in Latin-1 it
    // would be a control character.
    EXPECT_EQ(Ventas::LineasDeTexto("\x80\xf1"), QStringList{QString::fromUtf8("\u20ac\u00f1")});
    // No bytes give no lines, rather than one empty line.
    EXPECT_TRUE(Ventas::LineasDeTexto(QByteArray()).isEmpty());
}

} // namespace
