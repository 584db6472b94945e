// The code chosen in the sales form's search boxes: into the header field that opened the box or
// into the editor of the tab shown, through that control's own Enter handling, on the engine of
// this run (the cell editors' handling reads the line limit).
#include "sales/arranque/resultados_busqueda.h"

#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"

#include <gtest/gtest.h>

namespace {

struct AreaDeResultados : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        validados << editor.objectName() + u'=' + editor.text();
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura                                 FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
    QStringList validados;
};

struct CajaPrueba : Ventas::CajaBusqueda {
    bool Visible() const override { return visible; }
    void setVisible(bool v) override
    {
        visible = v;
        ++cambios;
    }
    QString Codigo() const override { return codigo; }
    bool CerradaSinElegir() const override { return sinElegir; }
    bool visible = true;
    bool sinElegir = false;
    int cambios = 0;
    QString codigo = QStringLiteral("  0015 ");
};

struct FormularioDeResultados : Ventas::AnfitrionResultados {
    int PestanaActual() override { return pestana; }
    void FocoEnCampo(int Index) override { focos << Index; }
    void txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t Shift) override
    {
        teclas << QStringLiteral("%1:%2:%3:%4")
                      .arg(Index)
                      .arg(KeyCode)
                      .arg(Shift)
                      .arg(estado->txtfields[Index].Text);
    }
    int pestana = 1;
    QList<int> focos;
    QStringList teclas;
    Ventas::EstadoVentas *estado = nullptr;
};

class Resultados : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        area = std::make_unique<AreaLineas>(anfitrionArea, cmn);
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        form.estado = &estado;
        r = std::make_unique<Ventas::ResultadosBusqueda>(form, estado, *area, caja1, caja2);
    }
    void TearDown() override
    {
        r.reset();
        area.reset();
        ConDocumento::TearDown();
    }

    AreaDeResultados anfitrionArea;
    FormularioDeResultados form;
    Ventas::EstadoVentas estado;
    ClsCmnCptes cmn;
    CajaPrueba caja1, caja2;
    std::unique_ptr<AreaLineas> area;
    std::unique_ptr<Ventas::ResultadosBusqueda> r;
};

TEST_F(Resultados, EncabezadoRecibeElCodigoYSuEnter)
{
    estado.mIndiceCampoActual = 0;
    estado.txtfields[0].Text = QStringLiteral("00");
    r->BusquedaCodigo1_CodigoElegido();
    EXPECT_EQ(estado.txtfields[0].Text, QStringLiteral("0015"));
    EXPECT_EQ(form.focos, QList<int>{0});
    EXPECT_EQ(form.teclas, QStringList{QStringLiteral("0:13:0:0015")});
    EXPECT_FALSE(caja1.visible);

    // No field named: nothing receives the code, and the box is hidden all the same.
    caja1.visible = true;
    estado.mIndiceCampoActual = -1;
    r->BusquedaCodigo1_CodigoElegido();
    EXPECT_EQ(form.teclas.size(), 1);
    EXPECT_FALSE(caja1.visible);
}

TEST_F(Resultados, CeldaDeLaPestanaVisible)
{
    // The articles editor, open on the code cell: validated as that cell, the code in the cell.
    area->MSFlexGrid2.fijarCeldaActual(1, ColArticulo::Codigo);
    std::int16_t tecla = 'A';
    area->MsflexGridEdt(area->MSFlexGrid2, area->txtEdit2, tecla);
    ASSERT_TRUE(area->txtEdit2.isVisible());
    r->BusquedaCodigo2_CodigoElegido();
    EXPECT_EQ(anfitrionArea.validados, QStringList{QStringLiteral("txtEdit2=0015")});
    EXPECT_EQ(area->MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo), QStringLiteral("0015"));
    EXPECT_FALSE(caja2.visible);

    // The other-concepts tab: its editor, whichever editor opened the box.
    caja2.visible = true;
    form.pestana = 2;
    r->BusquedaCodigo2_CodigoElegido();
    EXPECT_EQ(anfitrionArea.validados.last(), QStringLiteral("txtEdit3=0015"));

    // The totals tab: no editor receives it; the box is hidden.
    caja2.visible = true;
    form.pestana = 3;
    r->BusquedaCodigo2_CodigoElegido();
    EXPECT_EQ(anfitrionArea.validados.size(), 2);
    EXPECT_FALSE(caja2.visible);
}

// The box over a cell closed with Esc (no code): the editor is left as Esc in it leaves it, the cell
// with what it held before the edit; an empty code validated there would empty the whole line. An
// emptied text confirmed in the box still reaches the cell as typed.
TEST_F(Resultados, CeldaConLaCajaCerradaSinElegir)
{
    for (int pestana : {0, 1, 2}) {
        SCOPED_TRACE(pestana);
        form.pestana = pestana;
        GrillaFlex &g = area->Grilla(pestana);
        EditorCelda &editor = area->Editor(pestana);
        g.setTextMatrix(1, 0, QStringLiteral("1004"));
        g.fijarCeldaActual(1, 0);
        std::int16_t tecla = '1';
        area->MsflexGridEdt(g, editor, tecla);
        ASSERT_TRUE(editor.isVisible());
        caja2.visible = true;
        caja2.codigo.clear();
        caja2.sinElegir = true;
        r->BusquedaCodigo2_CodigoElegido();
        EXPECT_TRUE(anfitrionArea.validados.isEmpty()) << anfitrionArea.validados.join(u',').toStdString();
        EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1004"));
        EXPECT_FALSE(editor.isVisible());
        EXPECT_FALSE(caja2.visible);
    }

    std::int16_t tecla = '1';
    area->MsflexGridEdt(area->MSFlexGrid2, area->txtEdit2, tecla);
    form.pestana = 1;
    caja2.visible = true;
    caja2.sinElegir = false;
    r->BusquedaCodigo2_CodigoElegido();
    EXPECT_EQ(anfitrionArea.validados, QStringList{QStringLiteral("txtEdit2=")});
    EXPECT_EQ(area->MSFlexGrid2.TextMatrix(1, 0), QString());
}

TEST_F(Resultados, CerrarYPerderElFoco)
{
    caja1.visible = false;
    caja2.visible = false;
    r->CierraBusquedaCodigo();
    EXPECT_EQ(caja1.cambios + caja2.cambios, 0);
    caja2.visible = true;
    r->CierraBusquedaCodigo();
    EXPECT_FALSE(caja2.visible);
    EXPECT_EQ(caja1.cambios, 0);

    caja1.visible = true;
    estado.txtfields[0].Text = QStringLiteral("ab");
    r->BusquedaCodigo1_LostFocus();
    EXPECT_FALSE(caja1.visible);
    EXPECT_EQ(estado.txtfields[0].Text, QStringLiteral("ab"));
}

} // namespace
