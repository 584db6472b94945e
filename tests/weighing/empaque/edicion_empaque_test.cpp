// The packing station's box grid under the operator's hands and the lookups of its fields, on both
// engines: a box row chosen into the fields, the cell editor of edit mode (which cells open, the
// weight limits and the numeric cells on commit, the keys that write, drop and move), Insert and
// Delete on the grid only, and each lookup's list, the value it writes and how it is confirmed.
#include "weighing/empaque/edicion_empaque.h"

#include "lookup/consulta_prueba.h"
#include "lookup/ventanas_consulta.h"
#include "platform/ui/botones_vb.h"
#include "weighing/empaque/empaque_prueba.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using Empaque::Campo;
using Empaque::EdicionEmpaque;
using Empaque::EstacionEmpaque;
namespace ColCajas = Empaque::ColCajas;

// The keys of the grid and its editor.
namespace TeclaCaja {
constexpr int Enter = 13, Esc = 27, Arriba = 38, Abajo = 40, Insert = 45, Supr = 46;
}

class EdicionCajas : public prueba::ConEmpaque {
protected:
    void SetUp() override
    {
        ConEmpaque::SetUp();
        articulo(QStringLiteral("A12"), QStringLiteral("PALETA"));
        cabecera(5);
        caja(5, 1, QStringLiteral("A12"), 30, 41, 7);
        caja(5, 2, QStringLiteral("A12"), 31, 41, 7, QStringLiteral("0001-00000012")); // in a document
        caja(5, 3, QStringLiteral("A12"), 32.5, 88, 12);
        prepara(e);
        e.Form_Load({});
        e.campo(Campo::IdPreparacion).Text = QStringLiteral("5");
        e.CmdIniciar_Click();
        ASSERT_EQ(e.MSFlexGrid5.Rows(), 5); // the header, three boxes and the empty row
    }
    // Edit mode, the current cell (fila, col) and the editor opened there by `tecla`.
    void abre(int fila, int col, int tecla = 32)
    {
        e.Edita = true;
        e.MSFlexGrid5.fijarCeldaActual(fila, col);
        ed.MsflexGridEdt(tecla);
    }
    // Types the editor's text and confirms it with `tecla`.
    void escribe(const QString &texto, int tecla)
    {
        ed.txtEdit.setText(texto);
        ed.txtEdit_KeyDown(tecla);
    }
    QString celda(int fila, int col) const { return e.MSFlexGrid5.TextMatrix(fila, col); }
    int cajasGuardadas() { return cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE")); }

    EstacionEmpaque e;
    EdicionEmpaque ed{e};
};

TEST_F(EdicionCajas, UnClicEligeLaCajaYLaCopiaEnLosCampos)
{
    GrillaFlex &g = e.MSFlexGrid5;
    g.fijarCeldaActual(1, ColCajas::Kg);
    ed.MSFlexGrid5_Click();
    g.fijarCeldaActual(3, ColCajas::Sec);
    ed.MSFlexGrid5_Click();

    EXPECT_TRUE(e.FilaSeleccionada);
    EXPECT_EQ(e.prevRow, 3);
    for (int c = 0; c < ColCajas::Cantidad; ++c) {
        g.fijarCeldaActual(1, c);
        EXPECT_EQ(g.CellBackColor(), Empaque::ColorBlanco) << c;
        g.fijarCeldaActual(3, c);
        EXPECT_EQ(g.CellBackColor(), Empaque::ColorResaltada) << c;
    }
    // The article code keeps the blank before its separator.
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("A12 "));
    EXPECT_EQ(e.vista.lblCategoria, QStringLiteral("PALETA"));
    EXPECT_EQ(e.campo(Campo::Kilos).Text, celda(3, ColCajas::Kg));
    EXPECT_EQ(e.campo(Campo::IdTropa).Text, QStringLiteral("88"));
    EXPECT_EQ(e.campo(Campo::Fecha).Text, celda(3, ColCajas::FechaElaboracion));
    EXPECT_EQ(e.campo(Campo::Piezas).Text, QStringLiteral("3"));
    EXPECT_EQ(e.vista.lblplanilla, QStringLiteral("12"));
}

TEST_F(EdicionCajas, ElEditorSeAbreSoloSobreLasCeldasEditablesDeUnaCajaSinComprobante)
{
    // A double click after a click opens it over the pieces, with their text and the caret at the end.
    e.Edita = true;
    e.MSFlexGrid5.fijarCeldaActual(1, ColCajas::Sec);
    ed.MSFlexGrid5_Click();
    ed.MSFlexGrid5_DblClick();
    ASSERT_TRUE(ed.txtEdit.isVisible());
    EXPECT_EQ(e.MSFlexGrid5.Col(), ColCajas::Bultos);
    EXPECT_EQ(ed.txtEdit.text(), QStringLiteral("3"));
    EXPECT_EQ(ed.txtEdit.SelStart(), 1);
    ed.EditKeyCode(TeclaCaja::Esc);

    // A character typed opens it holding that character alone.
    abre(1, ColCajas::Observaciones, '5');
    ASSERT_TRUE(ed.txtEdit.isVisible());
    EXPECT_EQ(ed.txtEdit.text(), QStringLiteral("5"));
    EXPECT_EQ(ed.txtEdit.SelStart(), 1);
    EXPECT_EQ(ed.txtEdit.DataField(), QString());
    ed.EditKeyCode(TeclaCaja::Esc);
    abre(1, ColCajas::Kg);
    EXPECT_EQ(ed.txtEdit.DataField(), QStringLiteral("kgP"));
    ed.EditKeyCode(TeclaCaja::Esc);

    struct Caso {
        bool edita;
        int fila, col;
    } const cerradas[] = {
        {true, 1, ColCajas::Sec},       {true, 1, ColCajas::Articulo}, {true, 1, ColCajas::IdTropa},
        {true, 1, ColCajas::FechaAlta}, {true, 2, ColCajas::Kg},       {true, 2, ColCajas::Bultos},
        {false, 1, ColCajas::Kg},       {false, 1, ColCajas::Bultos},
    };
    for (const Caso &c : cerradas) {
        e.Edita = c.edita;
        e.MSFlexGrid5.fijarCeldaActual(c.fila, c.col);
        ed.MsflexGridEdt('7');
        ed.MSFlexGrid5_DblClick();
        EXPECT_FALSE(ed.txtEdit.isVisible()) << c.edita << " " << c.fila << "," << c.col;
    }
}

TEST_F(EdicionCajas, LosKilosSeControlanContraLosLimitesYLasCeldasNumericasTomanSoloNumeros)
{
    e.PesoMinimoValido = 10;
    e.PesoMaximoValido = 500;
    const QString antes = celda(1, ColCajas::Kg);

    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    abre(1, ColCajas::Kg);
    escribe(QStringLiteral("650"), TeclaCaja::Enter);
    EXPECT_TRUE(e.CampoInvalido);
    EXPECT_TRUE(ed.txtEdit.isVisible());
    EXPECT_EQ(celda(1, ColCajas::Kg), antes);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El kilaje ingresado es mayor al maximo permitido!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
    escribe(QStringLiteral("9,9999"), TeclaCaja::Abajo);
    EXPECT_TRUE(ed.txtEdit.isVisible());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El kilaje ingresado es menor al minimo permitido!"));

    // The decimal separator: "." becomes the comma, a second one is dropped.
    ed.txtEdit.setText(QStringLiteral("45"));
    EXPECT_EQ(ed.txtEdit_KeyPress('.'), int(u','));
    ed.txtEdit.setText(QStringLiteral("45,"));
    EXPECT_EQ(ed.txtEdit_KeyPress('.'), 0);
    EXPECT_EQ(ed.txtEdit_KeyPress(TeclaCaja::Enter), 0);

    escribe(QStringLiteral("45,5"), TeclaCaja::Enter);
    EXPECT_FALSE(ed.txtEdit.isVisible());
    EXPECT_EQ(celda(1, ColCajas::Kg), QStringLiteral("45,5"));
    EXPECT_EQ(e.MSFlexGrid5.Row(), 1);
    EXPECT_EQ(e.MSFlexGrid5.Col(), ColCajas::Kg);

    // The pieces and the id take a number only; the observations any text, beyond the weight limits.
    abre(1, ColCajas::Bultos);
    escribe(QStringLiteral("tres"), TeclaCaja::Enter);
    EXPECT_EQ(celda(1, ColCajas::Bultos), QStringLiteral("3"));
    abre(1, ColCajas::Observaciones);
    escribe(QStringLiteral("650"), TeclaCaja::Enter);
    EXPECT_EQ(celda(1, ColCajas::Observaciones), QStringLiteral("650"));
    // Esc drops the text unchecked.
    abre(1, ColCajas::Kg);
    escribe(QStringLiteral("9000"), TeclaCaja::Esc);
    EXPECT_FALSE(ed.txtEdit.isVisible());
    EXPECT_EQ(celda(1, ColCajas::Kg), QStringLiteral("45,5"));
    EXPECT_EQ(dialogos->vistos().size(), 2);
}

TEST_F(EdicionCajas, ArribaYAbajoEscribenYMuevenDentroDeLaGrilla)
{
    abre(1, ColCajas::Observaciones);
    escribe(QStringLiteral("A"), TeclaCaja::Abajo);
    EXPECT_EQ(celda(1, ColCajas::Observaciones), QStringLiteral("A"));
    EXPECT_EQ(e.MSFlexGrid5.Row(), 2);
    EXPECT_EQ(e.MSFlexGrid5.Col(), 0);

    abre(3, ColCajas::Observaciones);
    escribe(QStringLiteral("B"), TeclaCaja::Arriba);
    EXPECT_EQ(celda(3, ColCajas::Observaciones), QStringLiteral("B"));
    EXPECT_EQ(e.MSFlexGrid5.Row(), 2);
    EXPECT_EQ(e.MSFlexGrid5.Col(), ColCajas::Observaciones);

    // On the last row and on the first, the key writes and nothing moves.
    abre(4, ColCajas::Observaciones);
    escribe(QStringLiteral("C"), TeclaCaja::Abajo);
    EXPECT_EQ(celda(4, ColCajas::Observaciones), QStringLiteral("C"));
    EXPECT_EQ(e.MSFlexGrid5.Row(), 4);
    EXPECT_EQ(e.MSFlexGrid5.Rows(), 5);
    abre(1, ColCajas::Observaciones);
    escribe(QStringLiteral("D"), TeclaCaja::Arriba);
    EXPECT_EQ(e.MSFlexGrid5.Row(), 1);

    // An open editor is written into the cell the grid leaves.
    abre(3, ColCajas::Bultos);
    ed.txtEdit.setText(QStringLiteral("8"));
    e.MSFlexGrid5.setRow(1);
    EXPECT_FALSE(ed.txtEdit.isVisible());
    EXPECT_EQ(celda(3, ColCajas::Bultos), QStringLiteral("8"));
}

TEST_F(EdicionCajas, InsertYSuprCambianSoloLaGrilla)
{
    const int guardadas = cajasGuardadas();
    GrillaFlex &g = e.MSFlexGrid5;
    // Out of edit mode too: Insert on the last row adds a blank row at the end.
    g.fijarCeldaActual(4, 0);
    ed.MSFlexGrid5_KeyDown(TeclaCaja::Insert);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(celda(5, ColCajas::Articulo), QString());
    EXPECT_EQ(celda(3, ColCajas::IdTropa), QStringLiteral("88"));

    g.fijarCeldaActual(1, 0);
    for (int i = 0; i < 4; ++i)
        ed.MSFlexGrid5_KeyDown(TeclaCaja::Supr);
    ASSERT_EQ(g.Rows(), 2);
    // With one row left below the header, Delete does nothing.
    ed.MSFlexGrid5_KeyDown(TeclaCaja::Supr);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(cajasGuardadas(), guardadas);
}

// ---- The lookups -------------------------------------------------------------------------------

class ConsultasEmpaque : public prueba::ConEmpaque {
protected:
    void SetUp() override
    {
        ConEmpaque::SetUp();
        anterior = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            prueba::AccionForma a;
            if (!acciones.empty()) {
                a = std::move(acciones.front());
                acciones.pop_front();
            }
            return std::make_unique<prueba::FormaGuionada>(std::move(a), vistas, descargas);
        });
        prepara(e);
        e.Form_Load({});
        e.CmdCargar_Click = [this] { cargas << e.campo(Campo::Pieza).Text; };
    }
    void TearDown() override
    {
        EXPECT_TRUE(acciones.empty()) << "lookup answers left unused";
        VentanasConsulta::fijarFabricaLista(std::move(anterior));
        ConEmpaque::TearDown();
    }
    // The next lookup keeps the column `columna` of the rows it lists and picks the row whose `columna`
    // is `valor` (none: cancelled).
    void listaYElige(const QString &columna, const QString &valor = {})
    {
        acciones.push_back([this, columna, valor](prueba::FormaGuionada &f) {
            listadas.clear();
            for (const auto &r : f.filas())
                listadas << r.value(columna.toUpper()).textoNoNulo().trimmed();
            if (valor.isEmpty())
                f.cancelar();
            else
                f.elegir(columna, valor);
        });
    }
    void consulta(Campo c)
    {
        ed.ControlActual = c;
        ed.ConsultaCampo();
    }
    int piezaCuarteo(double kg, const char *fecha, const QVariant &run = {})
    {
        sql(QStringLiteral("INSERT INTO V_MV_TROPA_CUARTEODESP (IDTROPA, IDPLANILLA, SECUENCIA, IDARTICULO, "
                           "KG, FECHAELABORACION, IDCOMPROBANTE) VALUES (41, 7, 1, 'CDEL', ?, ?, ?)"),
            {Valor(kg), Valor(QString::fromLatin1(fecha)),
             run.isValid() ? Valor(run.toString()) : Valor::Null()});
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_CUARTEODESP"));
    }
    int media(int secuencia, const char *lado, double kg)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, fecha, "
                "lado) VALUES (7, 41, 'OV', ?, ?, '2026-05-04', ?)"),
            {Valor(secuencia), Valor(kg), Valor(QString::fromLatin1(lado))});
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_STOCK"));
    }

    VentanasConsulta::FabricaLista anterior;
    std::deque<prueba::AccionForma> acciones;
    QList<prueba::FormaVista> vistas;
    int descargas = 0;
    QStringList listadas, cargas;
    EstacionEmpaque e;
    EdicionEmpaque ed{e};
};

TEST_F(ConsultasEmpaque, LaOrdenElegidaSeEscribeYSeCarga)
{
    articulo(QStringLiteral("A12"), QStringLiteral("PALETA"));
    cabecera(5);
    cabecera(6);
    caja(6, 1, QStringLiteral("A12"), 30);
    listaYElige(QStringLiteral("IDPREPARACION"), QStringLiteral("6"));
    consulta(Campo::IdPreparacion);
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_EQ(e.campo(Campo::IdPreparacion).Text, QStringLiteral("6"));
    EXPECT_EQ(e.MSFlexGrid5.TextMatrix(1, ColCajas::Articulo), QStringLiteral("A12 - PALETA"));
}

TEST_F(ConsultasEmpaque, LasPiezasLibresDeUnaOrdenBovinaSeListanYLaElegidaSeCarga)
{
    const int vieja = piezaCuarteo(30, "2026-05-01");
    piezaCuarteo(0.5, "2026-05-02");                     // too light
    piezaCuarteo(25, "2026-05-03", QStringLiteral("5")); // taken by a run
    const int nueva = piezaCuarteo(20, "2026-05-04");
    e.campo(Campo::Pieza).Text = QStringLiteral("D9");
    listaYElige(QStringLiteral("ID"));
    consulta(Campo::Pieza);
    EXPECT_EQ(listadas, (QStringList{QString::number(nueva), QString::number(vieja)}));
    // Cancelled: nothing written, nothing loaded.
    EXPECT_EQ(e.campo(Campo::Pieza).Text, QStringLiteral("D9"));
    EXPECT_TRUE(cargas.isEmpty());

    listaYElige(QStringLiteral("ID"), QString::number(vieja));
    consulta(Campo::Pieza);
    EXPECT_EQ(cargas, QStringList{QStringLiteral("C") + QString::number(vieja)});
}

TEST_F(ConsultasEmpaque, UnaMediaOvinaSeEscribeConSuLadoYSuFilaDeRomaneo)
{
    e.EsOvino = true;
    sql("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, Categoria) VALUES "
        "(7, 41, 1, 4, 20, 21, 'OV')");
    const QString romaneo = QString::number(cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_ROMANEO")));
    const int conRomaneo = media(4, "D", 20);
    const int sinRomaneo = media(5, "I", 22);
    struct Caso {
        int id;
        QString escrito;
    } const casos[] = {{conRomaneo, QStringLiteral("D") + romaneo},
                       {sinRomaneo, QString::number(sinRomaneo)}};
    for (const Caso &c : casos) {
        cargas.clear();
        listaYElige(QStringLiteral("ID"), QString::number(c.id));
        consulta(Campo::Pieza);
        EXPECT_EQ(cargas, QStringList{c.escrito});
    }
}

TEST_F(ConsultasEmpaque, ElArticuloOElCorteElegidoSeConfirmaYDejaLaCajaSinElegir)
{
    QList<Campo> confirmados;
    ed.txtfields_KeyDown = [&](Campo c) { confirmados << c; };
    ajuste("TipoDesposte", "DES");
    articulo(QStringLiteral("B1"), QStringLiteral("BIFE"));
    articulo(QStringLiteral("B2"), QStringLiteral("OTRO TIPO"), QStringLiteral("MR"));
    articulo(QStringLiteral("B3"), QStringLiteral("OTRO RUBRO"), QStringLiteral("DES"), QStringLiteral("C"));
    e.FilaSeleccionada = true;
    listaYElige(QStringLiteral("idArticulo"), QStringLiteral("B1"));
    consulta(Campo::Categoria);
    EXPECT_EQ(listadas, QStringList{QStringLiteral("B1")});
    EXPECT_FALSE(e.FilaSeleccionada);
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("B1"));

    // An ovine run offers the three cuts.
    e.EsOvino = true;
    especie = QStringLiteral("CUARTO CENTRAL");
    consulta(Campo::Categoria);
    EXPECT_EQ(tituloMenu, QStringLiteral("PRODUCTOS              ."));
    EXPECT_EQ(e.campo(Campo::Categoria).Text, QStringLiteral("COC"));
    EXPECT_EQ(confirmados, (QList<Campo>{Campo::Categoria, Campo::Categoria}));
}

TEST_F(ConsultasEmpaque, LosCamposSinConsultaYLaGrillaNoAbrenNada)
{
    const int menusAntes = menus;
    for (Campo c : {Campo::IdTropa, Campo::Piezas, Campo::Kilos, Campo::Secuencia, Campo::KilosAnimal})
        consulta(c);
    // The grid and its editor.
    ed.MSFlexGrid5_GotFocus();
    ed.ConsultaCampo();
    ed.txtEdit_GotFocus();
    ed.ConsultaCampo();
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_EQ(menus, menusAntes);
    EXPECT_TRUE(cargas.isEmpty());
}

} // namespace
