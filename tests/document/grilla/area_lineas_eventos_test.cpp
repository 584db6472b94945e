// AreaLineas: the grid and cell-editor events, entering a value by program, the formulas of
// quantities and prices, the last ten prices and the packages prompt, on the engine of this run.
#include "document/documento_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/barra_documento.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

// The sales form as the tests script it: a validator that knows two articles and refuses the
// rest, and a record of what the events refreshed.
struct FormularioEventos : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        vistos << editor.DataField() + QStringLiteral("=") + editor.text();
        GrillaFlex &g = area->MSFlexGrid2;
        if (editor.DataField() == u"IdArticulo") {
            if (editor.text() != u"A1" && editor.text() != u"B2") {
                area->mHayError = true;
                return;
            }
            g.setTextMatrix(g.Row(), ColArticulo::Codigo, editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::Descripcion, QStringLiteral("Artículo ") + editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::PrecioUnitario, QStringLiteral("10"));
        } else if (editor.DataField() == u"Cantidad") {
            g.setTextMatrix(g.Row(), ColArticulo::Cantidad, editor.text());
        }
    }
    void RefrescaTotal() override { ++totales; }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura               FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return codigoBarra; }
    void DarFoco(QObject *control) override { foco = control; }
    bool DatosImagen() override { return true; }
    void CargarArticulo(const QString &codigo, bool) override { fichas << codigo.trimmed(); }
    bool Marca() override { return true; }
    void MostrarMarcaCodArtProv(const QString &codigo) override { marcas << codigo.trimmed(); }
    void MuestraMarca() override { ++muestraMarca; }
    void ConsultaHabilitada(bool h) override { consulta = h; }
    bool UltimosDiez() override { return ultimosDiez; }
    QString Cuenta() override { return cuenta; }
    bool List3Visible() override { return list3; }
    void SeleccionaList3() override { ++list3Elegida; }
    void FocoEnTxtAux1() override { ++txtAux1; }

    AreaLineas *area = nullptr;
    QStringList vistos, fichas, marcas;
    int totales = 0, muestraMarca = 0, list3Elegida = 0, txtAux1 = 0;
    bool codigoBarra = false, ultimosDiez = false, list3 = false, consulta = false;
    QString cuenta;
    QObject *foco = nullptr;
};

class EventosDeLineas : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        area = std::make_unique<AreaLineas>(form, cmn);
        form.area = area.get();
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        area->StatB = &barra;
    }
    void TearDown() override
    {
        area.reset();
        ConDocumento::TearDown();
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    GrillaFlex &g3() { return area->MSFlexGrid3; }
    EditorCelda &e2() { return area->txtEdit2; }
    DialogosGuionados &dialogos() { return dialogosInesperados.guion(); }
    // Types the text into the articles editor open on the cell and presses the key.
    void teclear(int fila, int col, const QString &texto, std::int16_t tecla)
    {
        g2().fijarCeldaActual(fila, col);
        area->MSFlexGrid2_DblClick();
        e2().setText(texto);
        area->TxtEdit2_KeyDown(tecla, 0);
    }

    FormularioEventos form;
    ClsCmnCptes cmn;
    ModGlobal::BarraEstado barra = BarraEstadoDocumento();
    std::unique_ptr<AreaLineas> area;
};

// A code and then its quantity entered by program; a refused code; entering without refreshes.
TEST_F(EventosDeLineas, IngresoPorPrograma)
{
    EXPECT_TRUE(area->IngresaCeldaArticulo(1, ColArticulo::Codigo, QStringLiteral(" A1 ")));
    EXPECT_EQ(g2().TextMatrix(1, 0), u"A1");
    EXPECT_EQ(g2().Col(), ColArticulo::Cantidad);
    EXPECT_FALSE(e2().isVisible());
    EXPECT_TRUE(area->IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("3")));
    EXPECT_EQ(g2().TextMatrix(1, 8), u"3,00");
    EXPECT_EQ(form.vistos, (QStringList{QStringLiteral("IdArticulo=A1"), QStringLiteral("Cantidad=3,00")}));
    // A priced line, without price or discount entry: on to a new row.
    EXPECT_EQ(std::make_pair(g2().Row(), g2().Col()), std::make_pair(2, 0));
    EXPECT_EQ(form.fichas.value(0), u"A1");

    // A refused code: the editor stays over the cell with its text, the flag set.
    EXPECT_FALSE(area->IngresaCeldaArticulo(2, ColArticulo::Codigo, QStringLiteral("ZZ")));
    EXPECT_TRUE(area->mHayError);
    EXPECT_TRUE(e2().isVisible());
    EXPECT_EQ(e2().text(), u"ZZ");
    EXPECT_EQ(std::make_pair(g2().Row(), g2().Col()), std::make_pair(2, 0));
    EXPECT_EQ(g2().TextMatrix(2, 0), u"");

    // Without refreshes: no status panel, card or brand.
    e2().setVisible(false);
    form.fichas.clear();
    form.marcas.clear();
    form.muestraMarca = 0;
    barra.Panels(4).Text = QStringLiteral("x");
    barra.Panels(2).Text = QStringLiteral("x");
    EXPECT_TRUE(area->IngresaCeldaArticulo(2, ColArticulo::Codigo, QStringLiteral("B2"), true));
    EXPECT_EQ(g2().TextMatrix(2, 0), u"B2");
    EXPECT_FALSE(area->mCargaAutomatica);
    EXPECT_TRUE(form.fichas.isEmpty());
    EXPECT_TRUE(form.marcas.isEmpty());
    EXPECT_EQ(form.muestraMarca, 0);
    EXPECT_EQ(barra.Panels(4).Text, u"x");
    EXPECT_EQ(barra.Panels(2).Text, u"x");

    // A cell that does not open (the price of a user without the right) does not stand.
    area->mModificaPrecio = false;
    EXPECT_FALSE(area->IngresaCeldaArticulo(2, ColArticulo::PrecioUnitario, QStringLiteral("5")));
    EXPECT_EQ(g2().TextMatrix(2, 17), u"10");
}

// Quantities and prices typed as formulas; Down from the price into the list of the last prices.
TEST_F(EventosDeLineas, FormulasDeCantidadYPrecio)
{
    g2().setTextMatrix(1, 0, QStringLiteral("A1"));
    teclear(1, 8, QStringLiteral("(2+3)*4"), 13);
    EXPECT_EQ(form.vistos.value(0), u"Cantidad=20,00");
    EXPECT_EQ(g2().TextMatrix(1, 8), u"20,00");

    g2().setRows(3);
    g2().setTextMatrix(2, 0, QStringLiteral("A1"));
    teclear(2, 8, QStringLiteral("10/4"), 38);
    EXPECT_EQ(form.vistos.value(1), u"Cantidad=2,50");
    EXPECT_EQ(std::make_pair(g2().Row(), g2().Col()), std::make_pair(1, 8));

    // Down in the price: into List3 when it is shown, else nothing; never validated.
    form.list3 = true;
    teclear(1, 17, QStringLiteral("7"), 40);
    EXPECT_EQ(form.list3Elegida, 1);
    form.list3 = false;
    std::int16_t abajo = 40;
    area->TxtEdit2_KeyDown(abajo, 0);
    EXPECT_EQ(form.list3Elegida, 1);
    EXPECT_EQ(form.vistos.size(), 2);
    EXPECT_TRUE(e2().isVisible());
    EXPECT_EQ(e2().text(), u"7");

    // Another key on a quantity does nothing; the KeyPress of Enter formats once more.
    std::int16_t otra = 65;
    area->TxtEdit2_KeyDown(otra, 0);
    EXPECT_EQ(form.vistos.size(), 2);
    std::int16_t enter = 13;
    e2().setText(QStringLiteral("1+1"));
    area->TxtEdit2_KeyPress(enter);
    EXPECT_EQ(e2().text(), u"2,00");
    EXPECT_EQ(enter, 13);

    // A formula that cannot be computed: told, the value refused, the line unchanged.
    dialogos().responder(vbOK);
    teclear(1, 8, QStringLiteral("5/0"), 13);
    EXPECT_TRUE(area->mHayError);
    EXPECT_TRUE(e2().isVisible());
    EXPECT_EQ(e2().text(), u"5/0");
    EXPECT_EQ(g2().TextMatrix(1, 8), u"20,00");
    EXPECT_EQ(dialogos().ultimo().titulo, u"Aviso al operador");
    EXPECT_TRUE(dialogos().ultimo().texto.contains(u"11")) << dialogos().ultimo().texto.toStdString();
    EXPECT_EQ(form.vistos.size(), 2);
}

// Typed text reaches the cell when the grid gets the focus or the cell changes; Escape drops it;
// txtEdit3 writes on losing the focus unless column 5 holds a text.
TEST_F(EventosDeLineas, TextoSinConfirmar)
{
    g2().setTextMatrix(1, 0, QStringLiteral("A1"));
    g2().fijarCeldaActual(1, 9);
    area->MSFlexGrid2_DblClick();
    e2().setText(QStringLiteral("4"));
    area->FocoEnGrilla(g2());
    EXPECT_EQ(g2().TextMatrix(1, 9), u"4");
    EXPECT_FALSE(e2().isVisible());
    EXPECT_EQ(form.foco, &g2());
    EXPECT_TRUE(form.consulta);

    area->MSFlexGrid2_DblClick();
    e2().setText(QStringLiteral("5"));
    g2().setCol(13);
    EXPECT_EQ(g2().TextMatrix(1, 9), u"5");
    EXPECT_FALSE(e2().isVisible());

    area->MSFlexGrid2_DblClick();
    e2().setText(QStringLiteral("6"));
    std::int16_t escape = 27;
    area->TxtEdit2_KeyDown(escape, 0);
    EXPECT_EQ(g2().TextMatrix(1, 13), u"");
    EXPECT_FALSE(e2().isVisible());

    g3().setRows(3);
    g3().setTextMatrix(2, ColOtroConcepto::Libre, QStringLiteral("0"));
    g3().fijarCeldaActual(1, 0);
    area->txtEdit3.setText(QStringLiteral("Flete"));
    area->txtEdit3_LostFocus();
    EXPECT_EQ(g3().TextMatrix(1, 0), u"Flete");
    g3().fijarCeldaActual(2, 0);
    area->txtEdit3.setText(QStringLiteral("Comisión"));
    area->txtEdit3_LostFocus();
    EXPECT_EQ(g3().TextMatrix(2, 0), u"");

    // The tasks editor: Up commits and moves on as Enter does; another key is left to the editor.
    GrillaFlex &tareas = area->MSFlexGrid1;
    tareas.fijarCeldaActual(1, 1);
    area->txtEdit.setVisible(true);
    area->txtEdit.setText(QStringLiteral("Armado"));
    std::int16_t letra = 65;
    area->txtEdit_KeyDown(letra, 0);
    EXPECT_TRUE(area->txtEdit.isVisible());
    std::int16_t arriba = 38;
    area->txtEdit_KeyDown(arriba, 0);
    EXPECT_EQ(tareas.TextMatrix(1, 1), u"Armado");
    EXPECT_EQ(std::make_pair(tareas.Row(), tareas.Col()), std::make_pair(1, 2));
    EXPECT_FALSE(area->txtEdit.CausesValidation);
    EXPECT_EQ(form.vistos.last(), u"Descripcion=Armado");

    // Barcode entry without line editing: the articles grid hands the focus to TxtAux1.
    form.codigoBarra = true;
    area->mEditaGrillaArticulos = false;
    area->FocoEnGrilla(g2());
    EXPECT_EQ(form.txtAux1, 1);
}

// The counts of entering and leaving cells; nothing refreshed while every line is re-validated.
TEST_F(EventosDeLineas, PanelesAlEntrarYSalir)
{
    g2().setRows(3);
    g2().setTextMatrix(1, 0, QStringLiteral("A1"));
    g2().setTextMatrix(1, 8, QStringLiteral("2"));
    g2().setTextMatrix(2, 0, QStringLiteral("B2"));
    g2().setTextMatrix(2, 8, QStringLiteral("1,5"));
    g2().fijarCeldaActual(2, 8);
    EXPECT_EQ(barra.Panels(2).Text, u"Items: 2");
    EXPECT_EQ(barra.Panels(3).Text, u"Cant: 3,5");
    EXPECT_EQ(e2().DataField(), u"Cantidad");
    EXPECT_EQ(area->mCampoActivo, &e2());
    EXPECT_EQ(form.fichas.value(0), u"B2");
    EXPECT_EQ(form.marcas.value(0), u"B2");
    g2().setCol(0);
    EXPECT_EQ(barra.Panels(2).Text, u"Items: 2"); // entered again after leaving
    area->MSFlexGrid2_LeaveCell();
    EXPECT_EQ(barra.Panels(2).Text, u"Items:  2");

    area->mValidacionFinal = true;
    barra.Panels(2).Text.clear();
    barra.Panels(3).Text.clear();
    g2().fijarCeldaActual(1, 17);
    EXPECT_EQ(e2().DataField().toLower(), u"artimporte");
    EXPECT_EQ(barra.Panels(2).Text, u"");
    EXPECT_EQ(barra.Panels(3).Text, u"");
}

// The detail of an other concept within its column; the hours of a task.
TEST_F(EventosDeLineas, FiltrosDeTeclas)
{
    area->mAcotaLargoOC = true;
    g3().setColWidth(0, 500);
    g3().fijarCeldaActual(1, 0);
    area->txtEdit3.setText(QStringLiteral("ABCD"));
    std::int16_t k = 'E';
    area->txtEdit3_KeyPress(k);
    EXPECT_EQ(k, 'E');
    area->txtEdit3.setText(QStringLiteral("ABCDE"));
    for (std::int16_t tecla : {std::int16_t('F'), std::int16_t(8)}) {
        area->txtEdit3_KeyPress(tecla);
        EXPECT_EQ(tecla, 0);
    }
    std::int16_t enter = 13;
    area->txtEdit3.setText(QStringLiteral("A"));
    area->txtEdit3_KeyPress(enter);
    EXPECT_EQ(enter, 0);

    // Task hours: Space completes the hour.
    area->MSFlexGrid1.fijarCeldaActual(1, 2);
    EXPECT_EQ(area->txtEdit.DataField(), u"HorasEstimadas");
    area->txtEdit.setText(QStringLiteral("8"));
    std::int16_t espacio = 32;
    area->txtEdit_KeyPress(espacio);
    EXPECT_EQ(espacio, 0);
    EXPECT_EQ(area->txtEdit.text(), u"08:00");
}

// The packages prompt on the quantity cell.
TEST_F(EventosDeLineas, PromptDeBultos)
{
    g2().setRows(4);
    auto linea = [&](int f, const char *unidad, const char *bulto) {
        g2().setTextMatrix(f, 0, QStringLiteral("A%1").arg(f));
        g2().setTextMatrix(f, ColArticulo::Unidad, QString::fromUtf8(unidad));
        g2().setTextMatrix(f, ColArticulo::UnidadBulto, QString::fromUtf8(bulto));
        g2().setTextMatrix(f, ColArticulo::Bultos, QStringLiteral(" 3 "));
        g2().setTextMatrix(f, ColArticulo::Cantidad, QStringLiteral("36"));
    };
    linea(1, "KG", "kg ");
    linea(2, "KG", "");
    linea(3, "KG", "CJ");
    for (int f : {1, 2}) {
        g2().fijarCeldaActual(f, 8);
        EXPECT_FALSE(area->PctBLKG.Visible) << f;
    }
    g2().setLeft(100);
    g2().setTop(1000);
    g2().fijarCeldaActual(3, 8);
    EXPECT_TRUE(area->PctBLKG.Visible);
    EXPECT_EQ(area->PctBLKG.LBLEQ1, u"CJ");
    EXPECT_EQ(area->PctBLKG.LBLEQ2, u"KG");
    EXPECT_EQ(area->PctBLKG.txtBlKG0.text(), u"3");
    EXPECT_EQ(area->PctBLKG.txtBlKG1.text(), u"36");
    EXPECT_EQ(area->PctBLKG.Left, 100 + g2().CellLeft() - 40);
    EXPECT_EQ(area->PctBLKG.Top, 1000 + g2().CellTop() - 40);
    EXPECT_EQ(form.foco, &area->PctBLKG.txtBlKG0);

    for (bool AreaLineas::*flag :
         {&AreaLineas::mAceptandoBultos, &AreaLineas::mValidacionFinal, &AreaLineas::mDetalleBloqueado}) {
        area->PctBLKG.Visible = false;
        (*area).*flag = true;
        area->MSFlexGrid2_Click();
        area->MSFlexGrid2_DblClick();
        EXPECT_FALSE(area->PctBLKG.Visible);
        (*area).*flag = false;
    }
    // A program that opens the quantity gets the prompt too.
    area->PctBLKG.Visible = false;
    area->MSFlexGrid2_DblClick();
    EXPECT_TRUE(area->PctBLKG.Visible);
    EXPECT_TRUE(e2().isVisible());
}

// The last ten prices of the article for the customer and type, newest first, the values bound.
TEST_F(EventosDeLineas, UltimosDiezPrecios)
{
    const QString articulo = ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25);
    auto venta = [&](int n, const QString &tc, const QString &cuenta, const QString &art) {
        const QString id = QStringLiteral("0001%1A").arg(n, 8, 10, QChar(u'0'));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE) VALUES "
                                "(%1, %2, '2026-01-%3 10:00:00', %4, 'Cliente')")
                     .arg(DB_Dll::SQLValue(Valor(tc)), DB_Dll::SQLValue(Valor(id)))
                     .arg(n, 2, 10, QChar(u'0'))
                     .arg(DB_Dll::SQLValue(Valor(cuenta))));
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, "
                           "Cantidad, IMPORTE_S_IVA, AlicIVA) VALUES (%1, %2, %3, 'UN', %4, 10, 21)")
                .arg(DB_Dll::SQLValue(Valor(tc)), DB_Dll::SQLValue(Valor(id)), DB_Dll::SQLValue(Valor(art)))
                .arg(n));
    };
    const QString cuenta = QStringLiteral("O'Brien");
    for (int n = 1; n <= 12; ++n)
        venta(n, QStringLiteral("FC"), cuenta, articulo);
    venta(20, QStringLiteral("FC"), QStringLiteral("OBrien"), articulo);
    venta(21, QStringLiteral("NC"), cuenta, articulo);
    venta(22, QStringLiteral("FC"), cuenta, ToziJix2::CodigoFormateado(QStringLiteral("B2"), 25));

    form.ultimosDiez = true;
    form.cuenta = QStringLiteral(" O'Brien ");
    g2().setTextMatrix(1, 0, QStringLiteral("A1"));
    g2().fijarCeldaActual(1, 8);
    g2().setCol(17);
    ADODB::Recordset &rs = area->rsUltimosDiez;
    EXPECT_GE(rs.indiceCampo(QStringLiteral("RAZON_SOCIAL")), 0);
    QList<int> cantidades;
    for (; !rs.Eof(); rs.MoveNext())
        cantidades << rs.Fields(QStringLiteral("CANTIDAD")).Value().CInt();
    EXPECT_EQ(cantidades, (QList<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
}

} // namespace
