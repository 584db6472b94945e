// The cell editor of the romaneo grid on both engines, over a loaded troop: what opens it and with
// which text, how Enter, Down, Up, Esc and a cell change commit or cancel it, the decimal comma, the
// refused red cell, Delete and Insert, the article lookup mark of column 1, and load mode's keys.
#include "lookup/consulta_prueba.h"
#include "lookup/ventanas_consulta.h"
#include "platform/ui/botones_vb.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

constexpr int Enter = 13, Esc = 27, Arriba = 38, Abajo = 40, Supr = 46, Insertar = 45;

class EditorPesadas : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        tropa(41, 7, QStringLiteral("B,NO,3,3"));
        cabeza(41, 7, 1, QStringLiteral("NO"), 115, 118);
        cabeza(41, 7, 2, QStringLiteral("NO"), 116, 0);
        sql("INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, orden, "
            "NroRemito) "
            "VALUES (7, 41, 'NO', 2, 116, 'I', 1, 'R-0001')");
    }
    void cargar(EstacionRomaneo &e, const QString &modo)
    {
        e.Form_Load(modo);
        e.vista.txtTropa = QStringLiteral("41");
        e.vista.lblPlanilla = QStringLiteral("7");
        e.CmdCargar_Click();
        ASSERT_EQ(e.MSFlexGrid5.Rows(), 4); // header, two heads, the empty row
    }
    static QString celda(EstacionRomaneo &e, int fila, int col)
    {
        return e.MSFlexGrid5.TextMatrix(fila, col);
    }
};

TEST_F(EditorPesadas, AbrirConfirmarYCancelar)
{
    EstacionRomaneo e;
    cargar(e, QStringLiteral("Edita"));
    GrillaFlex &g = e.MSFlexGrid5;
    const QString kgi = celda(e, 1, ColPesadas::KgI);

    // A digit opens with that digit alone; Enter, Backspace, the blank and a double click with the
    // cell's text.
    g.fijarCeldaActual(1, ColPesadas::KgI);
    e.MSFlexGrid5_KeyPress('7');
    ASSERT_TRUE(e.txtEdit.isVisible());
    EXPECT_EQ(e.txtEdit.text(), QStringLiteral("7"));
    EXPECT_EQ(e.vista.foco, Campo::Editor);
    for (int tecla : {Enter, 8, 32}) {
        e.txtEdit.setVisible(false);
        e.MSFlexGrid5_KeyPress(tecla);
        EXPECT_EQ(e.txtEdit.text(), kgi) << tecla;
    }
    e.txtEdit.setVisible(false);
    e.MSFlexGrid5_DblClick();
    EXPECT_EQ(e.txtEdit.text(), kgi);

    // "." becomes the comma; a second separator is dropped; Enter types nothing.
    e.txtEdit.setText(QStringLiteral("120"));
    EXPECT_EQ(e.txtEdit_KeyPress('.'), int(u','));
    e.txtEdit.setText(QStringLiteral("120,5"));
    EXPECT_EQ(e.txtEdit_KeyPress(','), 0);
    EXPECT_EQ(e.txtEdit_KeyPress('.'), 0);
    EXPECT_EQ(e.txtEdit_KeyPress(Enter), 0);
    EXPECT_EQ(e.txtEdit_KeyPress('x'), int('x'));

    // Enter commits in place.
    e.txtEdit_KeyDown(Enter);
    EXPECT_FALSE(e.txtEdit.isVisible());
    EXPECT_EQ(celda(e, 1, ColPesadas::KgI), QStringLiteral("120,5"));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), ColPesadas::KgI);

    // Down commits and moves to column 0 of the next row; on the last row it stays.
    g.fijarCeldaActual(1, ColPesadas::KgD);
    e.MSFlexGrid5_KeyPress('9');
    e.txtEdit_KeyDown(Abajo);
    EXPECT_EQ(celda(e, 1, ColPesadas::KgD), QStringLiteral("9"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 0);
    g.fijarCeldaActual(3, ColPesadas::KgD);
    e.MSFlexGrid5_KeyPress('4');
    e.txtEdit_KeyDown(Abajo);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(celda(e, 3, ColPesadas::KgD), QStringLiteral("4"));

    // Up never reaches the header.
    g.fijarCeldaActual(1, ColPesadas::KgD);
    e.MSFlexGrid5_KeyPress('8');
    e.txtEdit_KeyDown(Arriba);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(celda(e, 1, ColPesadas::KgD), QStringLiteral("8"));

    // Esc leaves the cell as it was; moving to another cell commits.
    e.MSFlexGrid5_KeyPress('5');
    e.Escape();
    EXPECT_FALSE(e.txtEdit.isVisible());
    EXPECT_EQ(celda(e, 1, ColPesadas::KgD), QStringLiteral("8"));
    EXPECT_EQ(e.vista.foco, Campo::Grilla);
    e.MSFlexGrid5_KeyPress('6');
    g.setRow(2);
    EXPECT_FALSE(e.txtEdit.isVisible());
    EXPECT_EQ(celda(e, 1, ColPesadas::KgD), QStringLiteral("6"));

    // A weight cell takes a number only.
    g.fijarCeldaActual(1, ColPesadas::KgI);
    for (const char *texto : {"abc", "A1", "12,5,3", ""}) {
        e.MSFlexGrid5_KeyPress(32);
        e.txtEdit.setText(QString::fromLatin1(texto));
        e.txtEdit_KeyDown(Enter);
        EXPECT_EQ(celda(e, 1, ColPesadas::KgI), QStringLiteral("120,5")) << texto;
    }
    // Keys that accept nothing leave the editor open.
    e.MSFlexGrid5_KeyPress('3');
    e.txtEdit_KeyDown(65);
    EXPECT_TRUE(e.txtEdit.isVisible());
}

TEST_F(EditorPesadas, CeldasQueNoSeEditanYTeclasDeFila)
{
    EstacionRomaneo e;
    cargar(e, QStringLiteral("Edita"));
    GrillaFlex &g = e.MSFlexGrid5;
    // The half on a delivery note: its message at every key; the sequence and the category open
    // nothing.
    g.fijarCeldaActual(2, ColPesadas::KgI);
    for (int tecla : {int('1'), 32}) {
        dialogos->responder(vbOK);
        e.MSFlexGrid5_KeyPress(tecla);
        EXPECT_EQ(dialogos->ultimo().texto,
                  QStringLiteral("No puede editarlo ya que tiene remito asignado!"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
        EXPECT_FALSE(e.txtEdit.isVisible());
    }
    for (int col : {ColPesadas::Sec, ColPesadas::Categoria}) {
        g.fijarCeldaActual(1, col);
        e.MSFlexGrid5_KeyPress('1');
        EXPECT_FALSE(e.txtEdit.isVisible());
    }

    // Insert adds an empty row below the current one; Delete refuses and removes nothing.
    g.fijarCeldaActual(1, ColPesadas::KgI);
    e.MSFlexGrid5_KeyDown(Insertar);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_TRUE(celda(e, 2, ColPesadas::Sec).isEmpty());
    EXPECT_EQ(celda(e, 3, ColPesadas::Sec), QStringLiteral("2"));
    dialogos->responder(vbOK);
    e.MSFlexGrid5_KeyDown(Supr);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No se permite eliminar un registro, solo puede modificar KG o categoria"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(g.Rows(), 5);
}

TEST_F(EditorPesadas, LaConsultaDeArticulosDelEditor)
{
    EstacionRomaneo e;
    cargar(e, QStringLiteral("Edita"));
    GrillaFlex &g = e.MSFlexGrid5;
    // Before column 1 was current the editor has no lookup.
    g.fijarCeldaActual(1, ColPesadas::KgI);
    e.MSFlexGrid5_KeyDown(Abajo);
    EXPECT_EQ(e.CampoActivo, Campo::Editor);
    EXPECT_TRUE(e.txtEdit.Tag().isEmpty());
    e.ConsultaCampo();

    g.fijarCeldaActual(1, ColPesadas::Categoria);
    e.MSFlexGrid5_GotFocus();
    EXPECT_EQ(e.txtEdit.Tag(), QStringLiteral("V_MA_ARTICULOS"));
    EXPECT_EQ(e.txtEdit.DataField(), QStringLiteral("IdArticulo"));
    g.fijarCeldaActual(1, ColPesadas::KgI);
    e.MSFlexGrid5_KeyPress('1');
    QList<prueba::FormaVista> vistas;
    int descargas = 0;
    auto anterior = VentanasConsulta::fijarFabricaLista([&]() -> std::unique_ptr<FormularioConsultaLista> {
        return std::make_unique<prueba::FormaGuionada>(
            [](prueba::FormaGuionada &f) { f.ValorDevuelto = Valor(QStringLiteral("  A1 ")); }, vistas,
            descargas);
    });
    e.ConsultaCampo();
    VentanasConsulta::fijarFabricaLista(std::move(anterior));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas[0].sql.contains(QStringLiteral("MA_ARTICULOS"), Qt::CaseInsensitive));
    EXPECT_EQ(e.txtEdit.text(), QStringLiteral("A1"));
    // The code is no weight: the cell keeps its value.
    const QString antes = celda(e, 1, ColPesadas::KgI);
    e.txtEdit_KeyDown(Enter);
    EXPECT_EQ(celda(e, 1, ColPesadas::KgI), antes);
}

TEST_F(EditorPesadas, EnModoCargaNadaAbreYCadaTeclaRefrescaElTotal)
{
    EstacionRomaneo e;
    cargar(e, {});
    GrillaFlex &g = e.MSFlexGrid5;
    EXPECT_EQ(e.vista.LblTotalFaenado, QStringLiteral("Tot. Cab. Faena: 1 de 3"));
    sql("UPDATE V_MV_TROPA_ROMANEO SET KGD = 117 WHERE SECUENCIA = 2");
    g.fijarCeldaActual(1, ColPesadas::KgI);
    e.MSFlexGrid5_KeyPress('7');
    EXPECT_FALSE(e.txtEdit.isVisible());
    EXPECT_EQ(e.vista.LblTotalFaenado, QStringLiteral("Tot. Cab. Faena: 2 de 3"));
    e.MSFlexGrid5_DblClick();
    e.MSFlexGrid5_KeyDown(Insertar);
    e.MSFlexGrid5_KeyDown(Supr);
    EXPECT_FALSE(e.txtEdit.isVisible());
    EXPECT_EQ(g.Rows(), 4);
}

} // namespace
