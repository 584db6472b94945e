// The corrections of the station in edit mode on both engines: a head's category chosen among the
// troop's (only the grid changes), and the end time of a finished romaneo stored from the date and
// time typed, never before the DTE date.
#include "weighing/romaneo/estacion/correcciones.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

// Runs the two edit-mode corrections against one loaded troop, with a lambda in place of each
// dialog that notes what the station offers and returns the operator's answer, or an empty
// optional for a cancel. SetUp fills the tables before Form_Load reads them, and cargar() has to
// run before a correction. The category test looks at the grid and the message box; the end time
// test rewrites the stored troop before each case and reads the result back from the table.
class Correcciones : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        tropa(41, 7, QStringLiteral("B,NO,2,2\r\nB,VQ,1,1"));
        cabeza(41, 7, 1, QStringLiteral("NO"), 70.5, 71.2);
        cabeza(41, 7, 2, QStringLiteral("NO"), 72.1, 73.0);
        // These descriptions differ from the name the grid shows after loading (NOVILLO), so a
        // "MEDIA RES" text below must come from the articles table.
        for (const char *c : {"NO", "VQ"})
            sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (?, ?)"),
                {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(c), 25)),
                 Valor(QStringLiteral("MEDIA RES ") + QString::fromLatin1(c))});
        e.Form_Load(QStringLiteral("Edita"));
    }
    void cargar()
    {
        e.vista.txtTropa = QStringLiteral("41");
        e.vista.lblPlanilla = QStringLiteral("7");
        e.CmdCargar_Click();
    }
    EstacionRomaneo e;
};

TEST_F(Correcciones, LaCategoriaDeUnaCabezaSeCorrigeEnLaGrilla)
{
    cargar();
    GrillaFlex &g = e.MSFlexGrid5;
    struct Caso {
        const char *escrita; // nullptr: "Cancelar"
        const char *celda;   // the cell afterwards
        const char *mensaje;
    };
    // The cases share one grid, so their order counts: the cancel and the refused TO must leave NO
    // in row 2 for the next request, and VQ comes last because it changes the cell.
    for (const Caso &c : {Caso{nullptr, "NO - NOVILLO", nullptr},
                          Caso{"TO", "NO - NOVILLO", "categoria invalida, no puede ingresar la categoria TO"},
                          Caso{"vq", "VQ - MEDIA RES VQ", nullptr}}) {
        SCOPED_TRACE(c.escrita ? c.escrita : "Cancelar");
        g.fijarCeldaActual(2, ColPesadas::KgI);
        PedidoCorreccion visto;
        if (c.mensaje)
            dialogos->responder(vbOK);
        CmdModificarCat_Click(e, [&](const PedidoCorreccion &p) -> std::optional<QString> {
            visto = p;
            return c.escrita ? std::optional<QString>(QString::fromLatin1(c.escrita)) : std::nullopt;
        });
        // The request is built from the current row before the answer is known, so it is the same
        // in the three cases; the code NO is taken from "NO - NOVILLO".
        EXPECT_EQ(visto.tropa, QStringLiteral("41"));
        EXPECT_EQ(visto.planilla, QStringLiteral("7"));
        EXPECT_EQ(visto.secuencia, QStringLiteral("2"));
        EXPECT_EQ(visto.codigo, QStringLiteral("NO"));
        EXPECT_EQ(visto.descripcion, QStringLiteral("MEDIA RES NO"));
        EXPECT_EQ(visto.categorias, QStringLiteral("NO VQ"));
        EXPECT_EQ(g.TextMatrix(2, ColPesadas::Categoria), QString::fromLatin1(c.celda));
        if (c.mensaje) {
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromLatin1(c.mensaje));
        }
    }
    g.fijarCeldaActual(2, ColPesadas::Categoria);
    EXPECT_EQ(g.CellBackColor(), ColorCorregida);
    // Both heads were stored as NO, so a VQ row here would mean that the correction had written to
    // the table.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO WHERE Categoria = 'VQ'")), 0);

    // A cell without " - " offers no code.
    g.setTextMatrix(1, ColPesadas::Categoria, QStringLiteral("NO"));
    g.fijarCeldaActual(1, ColPesadas::Sec);
    PedidoCorreccion visto;
    CmdModificarCat_Click(e, [&](const PedidoCorreccion &p) -> std::optional<QString> {
        visto = p;
        return std::nullopt;
    });
    EXPECT_EQ(visto.secuencia, QStringLiteral("1"));
    EXPECT_EQ(visto.codigo, QString());

    // Part of a code in another case passes ("q" against "VQ"), and so does an empty text.
    EXPECT_TRUE(CategoriaOfrecida(QStringLiteral("q"), QStringLiteral("NO VQ")));
    EXPECT_TRUE(CategoriaOfrecida(QString(), QStringLiteral("NO VQ")));
    EXPECT_FALSE(CategoriaOfrecida(QStringLiteral("TO"), QStringLiteral("NO VQ")));
}

TEST_F(Correcciones, LaFechaDeFinalizacionDelRomaneo)
{
    struct Caso {
        const char *nombre;
        const char *fechadte; // nullptr: none
        const char *fecha, *hora;
        const char *guardada; // the end time afterwards
        const char *mensaje;  // its start, nullptr: none
        // Stays true for the impossible hour: the case before it left 01/01/2020 06:10 in the
        // notice, so finding 10/05/2024 17:45 there shows that it was refreshed after the error
        // box.
        bool aviso = true;    // the finished notice is shown again
    };
    // The typed day counts as midnight against the full DTE date: 10/05 00:00 is before 10/05
    // 08:00, so even 23:00 is refused, while a DTE at 00:00 lets 06:10 in. Accepting the offered
    // values unchanged still drops the seconds, from 17:45:30 to 17:45:00.
    const Caso casos[] = {
        {"sin cambios", "2024-05-01 08:00:00", "10/05/2024", "17:45", "2024-05-10 17:45:00", nullptr},
        {"el día del DTE de las 8", "2024-05-10 08:00:00", "10/05/2024", "23:00", "2024-05-10 17:45:30",
         "La fecha de finalizacion no puede ser menor a la fecha del DTE 10/05/2024 08:00:00", false},
        {"el día del DTE a las 0", "2024-05-10 00:00:00", "10/05/2024", "06:10", "2024-05-10 06:10:00",
         nullptr},
        {"día siguiente", "2024-05-10 08:00:00", "11/05/2024", "06:10", "2024-05-11 06:10:00", nullptr},
        {"sin DTE", nullptr, "01/01/2020", "06:10", "2020-01-01 06:10:00", nullptr},
        {"hora imposible", nullptr, "11/05/2024", "25:10", "2024-05-10 17:45:30",
         "error al modificar la fecha \r\n"},
    };
    cargar();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Resets both dates behind the loaded station's back, so the 17:45 offered in each case
        // has to be read from the table at the click.
        sql(QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = '2024-05-10 17:45:30', fechadte = ?"),
            {c.fechadte ? Valor(QString::fromLatin1(c.fechadte)) : Valor::Null()});
        FechaHora ofrecida;
        if (c.mensaje)
            dialogos->responder(vbOK);
        CmdModifcarFechaFinRomaneo_Click(e, [&](const FechaHora &f) -> std::optional<FechaHora> {
            ofrecida = f;
            return FechaHora{QString::fromLatin1(c.fecha), QString::fromLatin1(c.hora)};
        });
        EXPECT_EQ(ofrecida.fecha, QStringLiteral("10/05/2024"));
        EXPECT_EQ(ofrecida.hora, QStringLiteral("17:45"));
        const auto t = filas(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA"));
        const QDateTime guardada = t[0][QStringLiteral("FECHAHORAFINROMANEO")].CDate();
        EXPECT_EQ(guardada.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QString::fromLatin1(c.guardada));
        if (c.mensaje) {
            EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QString::fromLatin1(c.mensaje)));
        }
        // The finished notice shows what is stored (not after a refused date).
        if (c.aviso) {
            EXPECT_TRUE(e.vista.LblFinalizadaVisible);
            EXPECT_TRUE(
                e.vista.LblFinalizada.contains(guardada.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
            EXPECT_TRUE(e.vista.CmdModifcarFechaFinRomaneoEnabled);
        }
    }

    // The dialog closed with its close box: nothing changes, the station goes on.
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = '2024-05-10 17:45:30'");
    // The 30 seconds are the proof: writing back the offered 17:45 would store 17:45:00.
    CmdModifcarFechaFinRomaneo_Click(e, [](const FechaHora &) { return std::optional<FechaHora>(); });
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT fechahorafinromaneo FROM V_MV_TROPA"))[0][QStringLiteral("FECHAHORAFINROMANEO")]
                  .CDate()
                  .time(),
              QTime(17, 45, 30));
    // An open romaneo offers nothing.
    sql("UPDATE V_MV_TROPA SET fechahorafinromaneo = NULL");
    bool pedido = false;
    CmdModifcarFechaFinRomaneo_Click(e, [&](const FechaHora &) {
        pedido = true;
        return std::optional<FechaHora>();
    });
    EXPECT_FALSE(pedido);
}

} // namespace
