// The romaneo station's header fields and lookups on both engines: the troops the troop lookup
// lists in each mode (the cut-off a bound date), the row chosen deciding the sheet loaded, the
// category lookup and check, and the keys that accept a field.
#include "lookup/consulta_prueba.h"
#include "lookup/ventanas_consulta.h"
#include "platform/ui/botones_vb.h"
#include "startup/arranque.h"
#include "support/fecha_servidor_prueba.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

class CamposEstacion : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        sql("INSERT INTO V_MV_TROPA_PLANILLA (IDPLANILLAMATANZA, FECHAHORA) VALUES (8, '2026-05-05 "
            "06:00:00')");
        anterior = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            prueba::AccionForma a;
            if (!acciones.empty()) {
                a = std::move(acciones.front());
                acciones.pop_front();
            }
            return std::make_unique<prueba::FormaGuionada>(std::move(a), vistas, descargas);
        });
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2026, 5, 10), QTime(12, 0)));
    }
    void TearDown() override
    {
        EXPECT_TRUE(acciones.empty()) << "lookup answers left unused";
        servidor.reset();
        VentanasConsulta::fijarFabricaLista(std::move(anterior));
        ConRomaneo::TearDown();
    }
    // A troop of a sheet dated on that day, finished or not.
    void tropaDel(int nro, int planilla, QDate fecha, bool finalizada = false)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, OrdenPlanilla, DetalleIngreso, "
                "comprador, fechadte, fechahorafinromaneo) VALUES (?, ?, 1, 'B,NO,2,2', 'CB1', ?, ?)"),
            {Valor(nro), Valor(planilla), Valor(QDateTime(fecha, QTime(8, 0))),
             finalizada ? Valor(QDateTime(fecha, QTime(18, 0))) : Valor::Null()});
    }
    // The answer of the next lookup: the rows it lists ("troop/sheet") are kept, and the row of that
    // troop and sheet is chosen (none: cancelled).
    void listarYElegir(int tropa = 0, int planilla = 0)
    {
        acciones.push_back([this, tropa, planilla](prueba::FormaGuionada &f) {
            listadas.clear();
            std::optional<QHash<QString, Valor>> elegida;
            for (const auto &r : f.filas()) {
                const QString t = r.value(QStringLiteral("IDTROPA")).textoNoNulo().trimmed();
                const QString p = r.value(QStringLiteral("IDPLANILLAMATANZA")).textoNoNulo().trimmed();
                listadas << t + u'/' + p;
                if (t == QString::number(tropa) && p == QString::number(planilla))
                    elegida = r;
            }
            if (elegida)
                f.aceptar(*elegida);
            else
                f.cancelar();
        });
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    VentanasConsulta::FabricaLista anterior;
    std::deque<prueba::AccionForma> acciones;
    QList<prueba::FormaVista> vistas;
    int descargas = 0;
    QStringList listadas;
};

TEST_F(CamposEstacion, LaConsultaDeTropasEnModoCarga)
{
    tropaDel(41, 7, QDate(2026, 5, 1));
    tropaDel(42, 7, QDate(2025, 10, 21)); // 201 days before the server's date
    tropaDel(43, 7, QDate(2025, 10, 22)); // 200 days
    tropaDel(44, 0, QDate(2026, 5, 1));   // no sheet yet
    tropaDel(45, 7, QDate(2026, 5, 2), true);
    EstacionRomaneo e;
    e.Form_Load({});
    // Before any field had the focus, and on the sequence and kilos fields, nothing opens.
    e.ConsultaCampo();
    for (int campo : {Campo::Secuencia, Campo::Kilos}) {
        e.txtfields_GotFocus(campo);
        e.Escape();
    }
    EXPECT_TRUE(vistas.isEmpty());

    // A number typed does not narrow the list in load mode; Esc runs the lookup.
    e.txtfields_GotFocus(Campo::Tropa);
    e.vista.txtTropa = QStringLiteral("45");
    listarYElegir(43, 7);
    e.Escape();
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("41/7"), QStringLiteral("43/7")}));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_FALSE(vistas[0].sql.contains(QStringLiteral("2025"))) << vistas[0].sql.toStdString();
    EXPECT_EQ(e.vista.txtTropa, QStringLiteral("43"));
    EXPECT_EQ(e.vista.lblPlanilla, QStringLiteral("7"));
    EXPECT_EQ(e.vista.lblTitulo, QStringLiteral("ROMANEO - TROPA Nº 43"));

    // «Cargar >>>» without a sheet runs the lookup first; one left without a choice changes nothing.
    e.CmdInicializa_Click();
    e.vista.txtTropa = QStringLiteral("41");
    listarYElegir();
    e.ConsultaCampo();
    EXPECT_EQ(e.vista.txtTropa, QStringLiteral("41"));
    EXPECT_TRUE(e.vista.lblPlanilla.isEmpty());
    listarYElegir(41, 7);
    e.CmdCargar_Click();
    EXPECT_EQ(e.vista.lblPlanilla, QStringLiteral("7"));
    EXPECT_EQ(e.PlanillaActual, 7);
    EXPECT_EQ(e.vista.LblCantidad, QStringLiteral("2"));
}

TEST_F(CamposEstacion, LaConsultaDeTropasEnModoEdicion)
{
    tropaDel(41, 7, QDate(2026, 5, 1), true);
    tropaDel(41, 8, QDate(2025, 1, 1)); // older than 200 days
    tropaDel(42, 7, QDate(2026, 5, 1));
    tropaDel(43, 0, QDate(2026, 5, 1));
    EstacionRomaneo e;
    e.Form_Load(QStringLiteral("Edita"));
    e.txtfields_GotFocus(Campo::Tropa);
    listarYElegir();
    e.CmdConsulta_Click();
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("41/7"), QStringLiteral("42/7")}));

    // A number typed lists every row of that troop; the row chosen decides the sheet.
    e.vista.txtTropa = QStringLiteral(" 41 ");
    listarYElegir(41, 8);
    e.CmdConsulta_Click();
    listadas.sort();
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("41/7"), QStringLiteral("41/8")}));
    EXPECT_EQ(e.vista.lblPlanilla, QStringLiteral("8"));
    EXPECT_EQ(e.PlanillaActual, 8);
    EXPECT_TRUE(e.vista.lblTitulo.endsWith(QStringLiteral("Pl. 8")));

    // A text that is no troop number never reaches the statement: the edit-mode list.
    for (const char *texto : {"41' OR 1=1 --", "abc", "41; DELETE FROM V_MV_TROPA"}) {
        SCOPED_TRACE(texto);
        e.vista.txtTropa = QString::fromLatin1(texto);
        listarYElegir();
        e.CmdConsulta_Click();
        EXPECT_EQ(listadas, (QStringList{QStringLiteral("41/7"), QStringLiteral("42/7")}));
        EXPECT_FALSE(vistas.last().sql.contains(QStringLiteral("DELETE"), Qt::CaseInsensitive));
        EXPECT_EQ(e.vista.txtTropa, QString::fromLatin1(texto));
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT IDTROPA FROM V_MV_TROPA")), 4);
}

TEST_F(CamposEstacion, LaCategoriaSuConsultaYSuControl)
{
    sql("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('', 'SIN CODIGO')");
    EstacionRomaneo e;
    e.Form_Load({});
    e.vista.lblCategoria = QStringLiteral("NOVILLO");
    e.txtfields_GotFocus(Campo::Categoria);
    QStringList codigos;
    acciones.push_back([&codigos](prueba::FormaGuionada &f) {
        for (const auto &r : f.filas())
            codigos << r.value(QStringLiteral("IDFAMILIA")).textoNoNulo();
        f.elegir(QStringLiteral("idFamilia"), QStringLiteral("VQ"));
    });
    e.CmdConsulta_Click();
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("NO"), QStringLiteral("VQ")}));
    EXPECT_EQ(e.vista.txtCategoria, QStringLiteral("VQ"));
    EXPECT_EQ(e.vista.lblCategoria, QStringLiteral("NOVILLO")); // the description waits for Enter

    constexpr int Enter = 13, Abajo = 40, Letra = 65;
    e.vista.txtCategoria = QStringLiteral(" vq ");
    EXPECT_TRUE(e.txtfields_KeyDown(Campo::Categoria, Abajo));
    EXPECT_EQ(e.vista.lblCategoria, QStringLiteral("VAQUILLONA"));
    EXPECT_FALSE(e.ErrorValidacion);

    e.vista.txtCategoria = QStringLiteral("ZZ");
    dialogos->responder(vbOK);
    EXPECT_FALSE(e.txtfields_KeyDown(Campo::Categoria, Enter));
    EXPECT_TRUE(e.ErrorValidacion);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La categoria ingresada no existe!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
    EXPECT_EQ(e.vista.foco, Campo::Categoria);
    EXPECT_EQ(e.vista.txtCategoria, QStringLiteral("ZZ"));
    EXPECT_EQ(e.vista.lblCategoria, QStringLiteral("VAQUILLONA"));

    // An empty category passes here; the sequence checks nothing; a key that accepts nothing
    // checks nothing.
    e.vista.txtCategoria.clear();
    EXPECT_TRUE(e.txtfields_KeyDown(Campo::Categoria, Enter));
    e.vista.txtSecuencia = QStringLiteral("x");
    EXPECT_TRUE(e.txtfields_KeyDown(Campo::Secuencia, Enter));
    e.vista.txtCategoria = QStringLiteral("ZZ");
    EXPECT_FALSE(e.txtfields_KeyDown(Campo::Categoria, Letra));
    EXPECT_FALSE(e.ErrorValidacion);

    // The kilos run «Confirma Pesada», the troop its load; neither moves the focus on.
    e.vista.txtCategoria.clear();
    dialogos->responder(vbOK);
    EXPECT_FALSE(e.txtfields_KeyDown(Campo::Kilos, Enter));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe informar la categoria!"));
    e.vista.txtTropa.clear();
    dialogos->responder(vbOK);
    EXPECT_FALSE(e.txtfields_KeyDown(Campo::Tropa, Enter));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar un numero de tropa!"));
}

TEST(ColorCampoEstacion, ElDeLosKilosSiempreNegro)
{
    ModGlobal::gColorFondoFoco = 0xE5FCFF;
    EXPECT_EQ(EstacionRomaneo::ColorFondoCampo(Campo::Kilos, true), 0u);
    EXPECT_EQ(EstacionRomaneo::ColorFondoCampo(Campo::Kilos, false), 0u);
    for (int campo : {Campo::Tropa, Campo::Secuencia, Campo::Categoria}) {
        EXPECT_EQ(EstacionRomaneo::ColorFondoCampo(campo, true), ColorVB(0xE5FCFF));
        EXPECT_EQ(EstacionRomaneo::ColorFondoCampo(campo, false), ColorVB(0xFFFFFF));
    }
}

} // namespace
