// The quick entry by brand and supplier code on the engine of this run: the brand search as the
// operator types, the choice in the list, "Agregar" into the articles grid through the field
// validation, and the brand shown for an articles row.
#include "sales/arranque/marca_rapida.h"

#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "util/listas.h"

#include <functional>
#include <gtest/gtest.h>
#include <QListWidget>

namespace {

using Ventas::ControlMarca;

struct AreaDeMarca : AnfitrionAreaLineas {
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura                                 FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
};

// The sales form as the strip sees it: the real list box filled by the list filler, the field
// validation scripted, the focus moves recorded.
struct FormularioDeMarca : Ventas::AnfitrionMarca {
    void CampoValida(EditorCelda &control) override
    {
        validados << control.objectName() + u'=' + control.DataField() + u'=' + control.text();
        if (validar)
            validar(control);
    }
    void LlenaListaMarcas(ADODB::Recordset &rs) override
    {
        ++busquedas;
        Rt_BusquedaTextual::LlenaListaDesdeRecordset(&lista, rs, QStringLiteral("Descripcion"),
                                                     QStringLiteral("IdTipo"));
    }
    void LimpiaListaMarcas() override { lista.clear(); }
    QString ItemElegidoMarcas() override
    {
        return lista.currentItem() ? lista.currentItem()->text() : QString();
    }
    void SeleccionaPrimeraMarca() override { lista.setCurrentRow(0); }
    void DarFoco(ControlMarca control) override
    {
        focos << control;
        if (alFoco)
            alFoco(control);
    }
    void ConsultaHabilitada(bool habilitada) override { consulta = habilitada; }

    QListWidget lista;
    int busquedas = 0;
    QStringList validados;
    std::function<void(EditorCelda &)> validar;
    std::function<void(ControlMarca)> alFoco;
    QList<ControlMarca> focos;
    bool consulta = false;
};

QStringList items(const QListWidget &l)
{
    QStringList r;
    for (int i = 0; i < l.count(); ++i)
        r << l.item(i)->text();
    return r;
}

class Marca : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        for (const char *sql :
             {"INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   2', 'ACME')",
              "INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   3', 'FERRETERIA')",
              "INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   4', 'D''ANGELO')",
              "INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   5', 'PACA')",
              "INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   6', 'DANGELO')",
              "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) "
              "VALUES ('000123', 'Martillo', '   2', 'X-1')",
              "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) "
              "VALUES ('000124', 'Pinza', '   3', 'X-1')"})
            ejecutar(*db, QString::fromLatin1(sql));
        area = std::make_unique<AreaLineas>(anfitrionArea, cmn);
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        area->MSFlexGrid2.setHeight(3000);
        marca = std::make_unique<Ventas::EntradaMarca>(form, *area, cmn);
        // The validation as the form's: the code cell loads the article, the quantity cell takes a
        // number above 0 and refuses anything else.
        form.validar = [this](EditorCelda &c) {
            GrillaFlex &g = area->MSFlexGrid2;
            if (c.DataField() == u"IdArticulo") {
                EXPECT_TRUE(area->mCargandoGrilla);
                EXPECT_EQ(g.Col(), ColArticulo::Codigo);
                g.setTextMatrix(g.Row(), ColArticulo::Codigo, c.text().trimmed());
            } else if (c.DataField() == u"Cantidad") {
                EXPECT_EQ(g.Col(), ColArticulo::Cantidad);
                EXPECT_EQ(area->mCampoActivo, &c);
                if (c.text().toDouble() > 0)
                    g.setTextMatrix(g.Row(), ColArticulo::Cantidad, c.text());
                else
                    area->mHayError = true;
            }
        };
    }
    void TearDown() override
    {
        marca.reset();
        area.reset();
        ConDocumento::TearDown();
    }

    // A key going down in the brand box, then its character added as the box does.
    void teclea(const QString &texto)
    {
        for (QChar c : texto) {
            std::int16_t k = std::int16_t(c.toUpper().unicode());
            marca->TxtMarca_Nombre_KeyDown(k, 0);
            marca->TxtMarca_Nombre.setText(marca->TxtMarca_Nombre.text() + c);
        }
    }
    void llenar(const QString &nombre, const QString &codigo, const QString &cantidad)
    {
        marca->TxtMarca_Nombre.setText(nombre);
        marca->TxtMarca_CodArtProv.setText(codigo);
        marca->TxtMarca_Cantidad.setText(cantidad);
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    QStringList codigos()
    {
        QStringList r;
        for (int f = 1; f < g2().Rows(); ++f)
            r << g2().TextMatrix(f, ColArticulo::Codigo) + u'/' + g2().TextMatrix(f, ColArticulo::Cantidad);
        return r;
    }

    AreaDeMarca anfitrionArea;
    FormularioDeMarca form;
    ClsCmnCptes cmn;
    std::unique_ptr<AreaLineas> area;
    std::unique_ptr<Ventas::EntradaMarca> marca;
};

TEST_F(Marca, BuscaConElTextoAnteriorALaTecla)
{
    teclea(QStringLiteral("ac"));
    EXPECT_EQ(form.busquedas, 0);
    EXPECT_FALSE(marca->ListBuscaTextual.Visible);
    teclea(QStringLiteral("m"));
    EXPECT_EQ(form.busquedas, 1); // for "ac", when the m went down
    EXPECT_TRUE(marca->ListBuscaTextual.Visible);
    EXPECT_EQ(marca->ListBuscaTextual.ToolTipText, QStringLiteral("MARCA"));
    EXPECT_EQ(items(form.lista), QStringList({QStringLiteral("ACME"), QStringLiteral("PACA")}));
    EXPECT_EQ(form.lista.currentRow(), 0);

    // One character hides the list; two show it even when nothing matches, and empty.
    marca->TxtMarca_Nombre.setText(QStringLiteral("z"));
    std::int16_t k = 'Z';
    marca->TxtMarca_Nombre_KeyDown(k, 0);
    EXPECT_FALSE(marca->ListBuscaTextual.Visible);
    EXPECT_EQ(form.lista.count(), 0);
    teclea(QStringLiteral("acm"));
    marca->TxtMarca_Nombre.setText(QStringLiteral("zz"));
    marca->TxtMarca_Nombre_KeyDown(k, 0);
    EXPECT_TRUE(marca->ListBuscaTextual.Visible);
    EXPECT_EQ(form.lista.count(), 0);
}

TEST_F(Marca, ComillaLiteralYEleccionConEnter)
{
    marca->TxtMarca_Nombre.setText(QStringLiteral("D'ANG"));
    std::int16_t k = 'E';
    marca->TxtMarca_Nombre_KeyDown(k, 0);
    EXPECT_EQ(items(form.lista), QStringList{QStringLiteral("D'ANGELO")});

    marca->TxtMarca_Nombre.setText(QStringLiteral("ferre"));
    marca->TxtMarca_Nombre_KeyDown(k, 0);
    ASSERT_EQ(items(form.lista), QStringList{QStringLiteral("FERRETERIA")});
    // Down enters the list with its first item; Enter there takes the brand and moves on.
    std::int16_t abajo = 40;
    marca->TxtMarca_Nombre_KeyDown(abajo, 0);
    EXPECT_EQ(form.focos.last(), ControlMarca::Lista);
    marca->TxtMarca_Nombre.BackColor = 123;
    std::int16_t x = 'X';
    marca->ListBuscaTextual_KeyDown(x, 0); // other keys do nothing
    EXPECT_TRUE(marca->ListBuscaTextual.Visible);
    std::int16_t enter = 13;
    marca->ListBuscaTextual_KeyDown(enter, 0);
    EXPECT_EQ(marca->TxtMarca_Nombre.text(), QStringLiteral("FERRETERIA"));
    EXPECT_EQ(marca->TxtMarca_Nombre.BackColor, ColorVB(16777215));
    EXPECT_EQ(form.focos.last(), ControlMarca::CodArtProv);
    EXPECT_FALSE(marca->ListBuscaTextual.Visible);

    // Enter in the brand box closes the list and goes to the supplier code; the supplier box
    // clears the list when it gets the focus.
    marca->TxtMarca_Nombre_KeyDown(k, 0);
    marca->TxtMarca_Nombre_KeyDown(enter, 0);
    EXPECT_FALSE(marca->ListBuscaTextual.Visible);
    EXPECT_EQ(form.lista.count(), 0);
    marca->TxtMarca_Nombre_KeyDown(k, 0);
    marca->TxtMarca_CodArtProv_GotFocus();
    EXPECT_EQ(form.lista.count(), 0);
    EXPECT_EQ(area->mCampoActivo, &marca->TxtMarca_CodArtProv);
    EXPECT_TRUE(form.consulta);
    marca->TxtMarca_Cantidad_GotFocus();
    EXPECT_FALSE(form.consulta);
}

// The typed text is found as typed: its "%", "_", "[" and backslashes are characters on both engines.
TEST_F(Marca, ComodinesYBarrasSeBuscanComoSeEscribieron)
{
    for (const char *fila :
         {"('   7', '50% OFF')", "('   8', '50X OFF')", "('   9', 'C:\\T')", "('  10', 'C:T')",
          "('  11', 'A_B!')", "('  12', 'AXB!')", "('  13', 'X[1]')", "('  14', 'X1')"})
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ") +
                          QLatin1String(fila));
    const struct {
        const char *texto;
        QStringList marcas;
    } casos[] = {
        {"50%", {QStringLiteral("50% OFF")}},
        {"C:\\T", {QStringLiteral("C:\\T")}},
        {"a_b!", {QStringLiteral("A_B!")}},
        {"X[1", {QStringLiteral("X[1]")}},
    };
    std::int16_t k = 'Z';
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        marca->TxtMarca_Nombre.setText(QString::fromUtf8(c.texto));
        marca->TxtMarca_Nombre_KeyDown(k, 0);
        EXPECT_EQ(items(form.lista), c.marcas);
    }
}

TEST_F(Marca, AgregarSinDatosOSinCodigo)
{
    marca->CmdAceptarMarca_Click();
    EXPECT_TRUE(form.validados.isEmpty());
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());

    llenar(QStringLiteral("ACME"), QStringLiteral("  "), QStringLiteral("2"));
    dialogosInesperados->responder(vbOK);
    marca->CmdAceptarMarca_Click();
    const DialogoVisto v = dialogosInesperados->ultimo();
    EXPECT_EQ(v.texto, QStringLiteral("No existe el articulo, verifique los datos ingresados"));
    EXPECT_EQ(v.titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(v.icono, vbInformation);
    EXPECT_TRUE(form.validados.isEmpty());
}

TEST_F(Marca, AgregaElArticuloEnLaUltimaFilaVacia)
{
    llenar(QStringLiteral("acme"), QStringLiteral(" X-1 "), QStringLiteral("3"));
    marca->CmdAceptarMarca_Click();
    EXPECT_EQ(form.validados, QStringList({QStringLiteral("TxtAux1=IdArticulo=000123"),
                                           QStringLiteral("TxtMarca_Cantidad=Cantidad=3")}));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("000123/3"), QStringLiteral("/")}));
    EXPECT_EQ(g2().Row(), 2);
    EXPECT_EQ(marca->TxtAux1.Tag(), QStringLiteral("v_ma_articulos"));
    EXPECT_FALSE(area->mCargandoGrilla);
    for (const EditorCelda *c : {&marca->TxtMarca_Nombre, &marca->TxtMarca_CodArtProv,
                                 &marca->TxtMarca_Cantidad, &marca->TxtAux1, &marca->TxtAux2})
        EXPECT_EQ(c->text(), QString()) << c->objectName().toStdString();
    EXPECT_EQ(marca->LblDescArticulo, QString());
    EXPECT_EQ(form.focos.last(), ControlMarca::Nombre);

    // The last row holding an article: the next one goes below it.
    g2().setTextMatrix(2, ColArticulo::Codigo, QStringLiteral("999"));
    llenar(QStringLiteral("FERRETERIA"), QStringLiteral("X-1"), QStringLiteral("1"));
    marca->CmdAceptarMarca_Click();
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("000123/3"), QStringLiteral("999/"),
                                      QStringLiteral("000124/1"), QStringLiteral("/")}));
}

TEST_F(Marca, UnaConfirmacionAgregaUnaLinea)
{
    // The focus going back to the brand box makes the quantity box run its validation, which
    // runs "Agregar" while the strip still holds the entry.
    form.alFoco = [this](ControlMarca c) {
        if (c == ControlMarca::Nombre) {
            bool cancelar = true;
            marca->TxtMarca_Cantidad_Validate(cancelar);
            EXPECT_FALSE(cancelar);
        }
    };
    llenar(QStringLiteral("ACME"), QStringLiteral("X-1"), QStringLiteral("2"));
    std::int16_t enter = 13;
    marca->TxtMarca_Cantidad_KeyDown(enter, 0);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("000123/2"), QStringLiteral("/")}));
    // Leaving the emptied quantity box afterwards adds nothing either.
    bool cancelar = false;
    marca->TxtMarca_Cantidad_Validate(cancelar);
    EXPECT_EQ(g2().Rows(), 3);
}

TEST_F(Marca, CantidadRechazadaYArticuloInexistente)
{
    llenar(QStringLiteral("ACME"), QStringLiteral("X-1"), QStringLiteral("0"));
    marca->CmdAceptarMarca_Click();
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("000123/")});
    EXPECT_EQ(marca->TxtMarca_Nombre.text(), QStringLiteral("ACME"));
    EXPECT_EQ(marca->TxtMarca_Cantidad.text(), QStringLiteral("0"));
    EXPECT_EQ(marca->LblDescArticulo, QStringLiteral("Martillo"));
    EXPECT_EQ(marca->CmdAceptarMarca_ToolTipText, QStringLiteral("000123"));
    EXPECT_TRUE(form.focos.isEmpty());

    // The corrected quantity completes that line, not a second one.
    marca->TxtMarca_Cantidad.setText(QStringLiteral("4"));
    marca->CmdAceptarMarca_Click();
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("000123/4"), QStringLiteral("/")}));

    // No article of that brand and code: nothing is validated or added; the label is empty.
    form.validados.clear();
    llenar(QStringLiteral("ACME"), QStringLiteral("NADA"), QStringLiteral("1"));
    marca->CmdAceptarMarca_Click();
    EXPECT_TRUE(form.validados.isEmpty());
    EXPECT_EQ(marca->LblDescArticulo, QString());
    EXPECT_EQ(marca->TxtAux1.text(), QString());
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(marca->TxtMarca_CodArtProv.text(), QStringLiteral("NADA"));
}

TEST_F(Marca, MuestraLaMarcaDeUnaFila)
{
    marca->MostrarMarcaCodArtProv(QStringLiteral("000124  "));
    EXPECT_EQ(marca->TxtMarca_Nombre.text(), QStringLiteral("FERRETERIA"));
    EXPECT_EQ(marca->TxtMarca_CodArtProv.text(), QStringLiteral("X-1"));
    EXPECT_EQ(marca->LblDescArticulo, QStringLiteral("Pinza"));
    marca->MostrarMarcaCodArtProv(QStringLiteral("no existe"));
    EXPECT_EQ(marca->TxtMarca_Nombre.text(), QString());
    EXPECT_EQ(marca->TxtMarca_CodArtProv.text(), QString());
    EXPECT_EQ(marca->LblDescArticulo, QString());
}

} // namespace
