// The article loading filters: the condition the boxes build, the lookups of the boxes and the ways
// out; the condition runs on the articles of both engines, hostile codes staying literals.
#include "stock/filtros_carga.h"

#include "lookup/formularios_consulta.h"
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using Stock::FiltrosCarga;

struct CasoWhere {
    const char *nombre;
    QString familias, marcas, proveedores, rubros, articulos, especial;
    bool sinComodato = false, filtroArticulos = false, filtroEspecial = false;
    QString where;
    // The equals sign stands for the text put into the box. Only the case with blanks around its
    // family codes expects another one, since Aceptar rewrites " 01 , 02 " as 01,02.
    QString familiasDespues = QStringLiteral("=");
};

// The parentheses keep the or together when another condition is joined with and; the blank at the
// end belongs to the text compared.
const QString Comodato = QStringLiteral("(EnComodato = 0 or EnComodato is null) ");

// The condition as a reader sees it: each marker shown as the literal of its bound value (a
// marker without its value, or a value left over, shows as "<?>" / "<sobra>").
QString escrita(const FiltrosCarga &f)
{
    QString r;
    // Index of the next bound value; it moves on one step for each marker, so text and values are
    // matched by position.
    qsizetype i = 0;
    for (const QChar ch : f.Where) {
        if (ch != u'?') {
            r += ch;
            continue;
        }
        // Apostrophes are doubled as in an SQL literal: the value D'Alo is shown as 'D''Alo'.
        r += i < f.WhereValores.size()
                 ? u'\'' + f.WhereValores[i].texto().replace(u'\'', QStringLiteral("''")) + u'\''
                 : QStringLiteral("<?>");
        ++i;
    }
    // Values without a marker would otherwise go unnoticed, because the loop follows the markers.
    if (i < f.WhereValores.size())
        r += QStringLiteral("<sobra>");
    return r;
}

TEST(FiltrosCarga, CondicionDeLasCajas)
{
    // The cases fix the order of the parts: special list, family, brand, supplier, rubro. The
    // first part brings where, the later ones and. Blank boxes add no part, blanks around codes
    // are removed, and a final comma yields an extra empty code: A1, gives 'A1',''. The article
    // and special boxes count under their own flags. Special codes must be whole numbers separated
    // by commas and stand in the text as numbers; 7;31 or 7, 3.5 drops that part, and a family
    // beside an invalid list still counts.
    const CasoWhere casos[] = {
        {"nada", {}, {}, {}, {}, {}, {}, false, false, false, QString()},
        {"solo blancos",
         QStringLiteral("  "),
         QStringLiteral(" "),
         {},
         {},
         {},
         {},
         false,
         false,
         false,
         QString()},
        {"solo comodato abre entre parentesis",
         {},
         {},
         {},
         {},
         {},
         {},
         true,
         false,
         false,
         QStringLiteral(" where ") + Comodato},
        {"solo marca",
         {},
         QStringLiteral("A1"),
         {},
         {},
         {},
         {},
         false,
         false,
         false,
         QStringLiteral(" where ltrim(IdTipo) in ('A1') ")},
        {"proveedor y rubro",
         {},
         {},
         QStringLiteral("P1"),
         QStringLiteral("R1"),
         {},
         {},
         false,
         false,
         false,
         QStringLiteral(" where CUENTAPROVEEDOR in ('P1')  and ltrim(IdRubro) in ('R1') ")},
        {"familia, marca y comodato",
         QStringLiteral("01"),
         QStringLiteral("M"),
         {},
         {},
         {},
         {},
         true,
         false,
         false,
         QStringLiteral(" where idfamilia in ('01')  and ltrim(IdTipo) in ('M')  and ") + Comodato},
        {"familia sin blancos",
         QStringLiteral(" 01 , 02 "),
         {},
         {},
         {},
         {},
         {},
         false,
         false,
         false,
         QStringLiteral(" where idfamilia in ('01','02') "),
         QStringLiteral("01,02")},
        {"apostrofe doblado",
         {},
         QStringLiteral("D'Alo"),
         {},
         {},
         {},
         {},
         false,
         false,
         false,
         QStringLiteral(" where ltrim(IdTipo) in ('D''Alo') ")},
        {"coma final",
         {},
         QStringLiteral("A1,"),
         {},
         {},
         {},
         {},
         false,
         false,
         false,
         QStringLiteral(" where ltrim(IdTipo) in ('A1','') ")},
        {"codigos recortados",
         {},
         QStringLiteral(" A1, B2 "),
         QStringLiteral("P1 , P2"),
         {},
         {},
         {},
         false,
         false,
         false,
         QStringLiteral(" where ltrim(IdTipo) in ('A1','B2')  and CUENTAPROVEEDOR in ('P1','P2') ")},
        {"articulo oculto", {}, {}, {}, {}, QStringLiteral("X1"), {}, false, false, false, QString()},
        {"articulo a la vista",
         {},
         {},
         {},
         QStringLiteral("R"),
         QStringLiteral(" X1"),
         {},
         false,
         true,
         false,
         QStringLiteral(" where ltrim(IdRubro) in ('R')  and ltrim(IdArticulo) in ('X1') ")},
        {"especial",
         {},
         {},
         {},
         {},
         {},
         QStringLiteral("7, 31"),
         false,
         false,
         true,
         QStringLiteral(" where IdFormPedido in (7,31) ")},
        {"especial con punto y coma",
         {},
         {},
         {},
         {},
         {},
         QStringLiteral("7;31"),
         false,
         false,
         true,
         QString()},
        {"especial que no son enteros",
         {},
         {},
         {},
         {},
         {},
         QStringLiteral("7, 3.5"),
         false,
         false,
         true,
         QString()},
        {"especial fuera del modo", {}, {}, {}, {}, {}, QStringLiteral("7"), false, false, false, QString()},
        {"especial seguido de la familia",
         QStringLiteral("01"),
         {},
         {},
         {},
         {},
         QStringLiteral(" 12 ,15"),
         true,
         false,
         true,
         QStringLiteral(" where IdFormPedido in (12,15)  and idfamilia in ('01')  and ") + Comodato},
        {"especial invalido y familia",
         QStringLiteral("01"),
         {},
         {},
         {},
         {},
         QStringLiteral("x"),
         false,
         false,
         true,
         QStringLiteral(" where idfamilia in ('01') ")},
    };
    for (const CasoWhere &c : casos) {
        SCOPED_TRACE(c.nombre);
        FiltrosCarga f;
        f.SinComodato = c.sinComodato;
        f.FiltroArticulos = c.filtroArticulos;
        f.FiltroEspecial = c.filtroEspecial;
        f.EspecialName = QStringLiteral("IdFormPedido");
        // The names are written in another case here than at the check of Familias below, so
        // finding a box must not depend on case.
        f.campo(QStringLiteral("FAMILIAS")).Text = c.familias;
        f.campo(QStringLiteral("marcas")).Text = c.marcas;
        f.campo(QStringLiteral("Proveedores")).Text = c.proveedores;
        f.campo(QStringLiteral("Rubros")).Text = c.rubros;
        f.campo(QStringLiteral("Articulos")).Text = c.articulos;
        f.campo(QStringLiteral("Especial")).Text = c.especial;
        f.cmdAceptar_Click();
        EXPECT_EQ(escrita(f), c.where);
        // escrita puts the quotes in for reading; the real condition must hold markers, so even
        // the apostrophe of D'Alo stays in WhereValores.
        EXPECT_FALSE(f.Where.contains(u'\'')) << f.Where.toStdString();
        EXPECT_FALSE(f.Cancelar);
        EXPECT_TRUE(f.Oculto);
        EXPECT_EQ(f.campo(QStringLiteral("Familias")).Text,
                  c.familiasDespues == QStringLiteral("=") ? c.familias : c.familiasDespues);
    }
}

TEST(FiltrosCarga, SalidasDelDialogo)
{
    struct Salida {
        const char *nombre;
        void (FiltrosCarga::*boton)();
        bool cancelar, filtrosFamilias, especial, whereVacio;
    };
    // Both buttons that accept keep the condition and the special mode; they differ in
    // FiltrosFamilias, which Aceptar clears and Proponer Familias keeps. Cancelar and the closing
    // box clear both flags and the condition.
    const Salida salidas[] = {
        {"Aceptar", &FiltrosCarga::cmdAceptar_Click, false, false, true, false},
        {"Proponer Familias", &FiltrosCarga::cmdFiltrosFlias_Click, false, true, true, false},
        {"Cancelar", &FiltrosCarga::cmdCancelar_Click, true, false, false, true},
        {"la caja de cierre", &FiltrosCarga::Cerrar, true, false, false, true},
    };
    for (const Salida &s : salidas) {
        SCOPED_TRACE(s.nombre);
        FiltrosCarga f;
        // Both flags start as true and a brand is filled in, so that a false flag or an empty
        // condition afterwards is the work of the method under test.
        f.FiltrosFamilias = true;
        f.FiltroEspecial = true;
        f.campo(QStringLiteral("Marcas")).Text = QStringLiteral("A1");
        (f.*s.boton)();
        EXPECT_EQ(f.Cancelar, s.cancelar);
        EXPECT_EQ(f.FiltrosFamilias, s.filtrosFamilias);
        EXPECT_EQ(f.FiltroEspecial, s.especial);
        EXPECT_EQ(f.Where.isEmpty(), s.whereVacio) << f.Where.toStdString();
        EXPECT_TRUE(f.Oculto);
    }
    // "&Proponer Familias" once, then "&Aceptar" on the same dialog: the proposal stands.
    FiltrosCarga f;
    f.FiltrosFamilias = true;
    // The table shows that Aceptar alone clears FiltrosFamilias. After a proposal it must leave
    // the flag set, so the dialog has to remember which button came first.
    f.cmdFiltrosFlias_Click();
    f.cmdAceptar_Click();
    EXPECT_TRUE(f.FiltrosFamilias);
}

// The program's road without a window installed: the dialog counts as closed by its box.
TEST(FiltrosCarga, SinVentanaCuentaComoCancelada)
{
    FiltrosCarga f;
    f.FiltrosFamilias = true;
    f.campo(QStringLiteral("Marcas")).Text = QStringLiteral("A1");
    // This call has to come before a window function is installed further down, since that one
    // serves the calls that follow.
    Stock::MostrarFiltrosCarga(f);
    EXPECT_TRUE(f.Cancelar);
    EXPECT_FALSE(f.FiltrosFamilias);
    EXPECT_TRUE(f.Where.isEmpty());
    // A window that closes without a button: the same.
    Stock::fijarMostrarFiltrosCarga(
        [](FiltrosCarga &m) { m.campo(QStringLiteral("Marcas")).Text = QStringLiteral("B"); });
    FiltrosCarga g;
    Stock::MostrarFiltrosCarga(g);
    // The brand written by the window does not count as an acceptance; without Aceptar the result
    // is a cancel.
    EXPECT_TRUE(g.Cancelar);
    // One that accepts hands the condition back.
    Stock::fijarMostrarFiltrosCarga([](FiltrosCarga &m) {
        m.campo(QStringLiteral("Marcas")).Text = QStringLiteral("B");
        m.cmdAceptar_Click();
    });
    FiltrosCarga h;
    Stock::MostrarFiltrosCarga(h);
    EXPECT_FALSE(h.Cancelar);
    EXPECT_EQ(escrita(h), QStringLiteral(" where ltrim(IdTipo) in ('B') "));
}

// What a lookup form was handed, and the answer it gives.
struct VistaFiltros {
    QString sql, campoDevuelto, valoresDefault;
    bool checks = false, arbol = false;
    QList<Valor> parametros;
};

// A list form without a window: MostrarModal notes the settings it received and answers at once,
// so the calling lookup runs from start to end within the test.
class ListaFiltros : public FormularioConsultaLista {
public:
    ListaFiltros(QList<VistaFiltros> &vistas, std::optional<QStringList> respuesta)
        : m_vistas(vistas), m_respuesta(std::move(respuesta))
    {
    }
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        m_vistas << VistaFiltros{sql, CampoDevuelto, ValoresDefault, CheckBoxes, false, Parametros};
        responder(ValorDevuelto, Valores, m_respuesta);
    }
    // Both forms answer through this function. No list means that the operator cancelled: the
    // collection is reset. An empty list gives a collection without items. The returned value is
    // empty in both cases, so the collection alone tells them apart.
    static void responder(Valor &devuelto, RefColeccion &valores, const std::optional<QStringList> &r)
    {
        if (!r) {
            devuelto = QString();
            valores.reset();
            return;
        }
        valores = nuevaColeccion();
        for (const QString &v : *r)
            valores->append(Valor(v));
        devuelto = r->isEmpty() ? QString() : r->front();
    }

private:
    QList<VistaFiltros> &m_vistas;
    std::optional<QStringList> m_respuesta;
};

class ArbolFiltros : public FormularioConsultaArbol {
public:
    ArbolFiltros(QList<VistaFiltros> &vistas, std::optional<QStringList> respuesta)
        : m_vistas(vistas), m_respuesta(std::move(respuesta))
    {
    }
    void MostrarModal() override
    {
        // The tree notes an empty default and no parameters whatever it was handed; that is why
        // the test of the sources compares the default for the list form alone.
        m_vistas << VistaFiltros{sql, CampoDevuelto, QString(), CheckBoxes, true, {}};
        ListaFiltros::responder(ValorDevuelto, Valores, m_respuesta);
    }

private:
    QList<VistaFiltros> &m_vistas;
    std::optional<QStringList> m_respuesta;
};

class ConsultasFiltros : public prueba::ConEsquema {
protected:
    // Installs both factories, so the answer is the same whichever form a box opens. r is copied
    // into the lambdas, because the parameter is gone by the time a form is created.
    void responder(std::optional<QStringList> r)
    {
        VentanasConsulta::fijarFabricaLista([this, r] { return std::make_unique<ListaFiltros>(vistas, r); });
        VentanasConsulta::fijarFabricaArbol([this, r] { return std::make_unique<ArbolFiltros>(vistas, r); });
    }
    QList<VistaFiltros> vistas;
};

TEST_F(ConsultasFiltros, CadaCajaConsultaSuFuente)
{
    struct Caso {
        const char *dataField, *tag, *campoDevuelto, *inicioSql;
        bool arbol;
    };
    const Caso casos[] = {
        {"Familias", "FAMILIAS", "IDFAMILIA", "SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS", true},
        {"Marcas", "MARCAS", "IdTipo", "", false},
        {"Proveedores", "PROVEEDORES", "CODIGO", "", false},
        {"Rubros", "RUBROS", "IdRubro", "", false},
        {"Especial", "v_mv_formpedidos", "IDFORMPEDIDO", "SELECT IdFormPedido, FechaCarga", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dataField);
        // The fixture is one object for the whole loop, so the entry of the previous box has to go
        // before the count of 1 is checked.
        vistas.clear();
        responder(QStringList{QStringLiteral(" 01 "), QStringLiteral("02")});
        FiltrosCarga f;
        f.FiltroEspecial = true;
        // Especial gets the Tag of the case; without one that box starts no lookup, as the next
        // test shows.
        f.campo(QStringLiteral("Especial")).Tag = QLatin1String(c.tag);
        const int i = f.IndiceCampo(QLatin1String(c.dataField));
        f.txtFields[std::size_t(i)].Text = QStringLiteral("07,08");
        // The focus makes this the current box, which F5 (key 116) then looks up. Without it
        // nothing would open.
        f.txtFields_GotFocus(i);
        EXPECT_TRUE(f.Form_KeyDown(116));
        ASSERT_EQ(vistas.size(), 1);
        EXPECT_TRUE(vistas[0].checks);
        EXPECT_EQ(vistas[0].arbol, c.arbol);
        EXPECT_EQ(vistas[0].campoDevuelto, QLatin1String(c.campoDevuelto));
        EXPECT_TRUE(vistas[0].sql.startsWith(QLatin1String(c.inicioSql))) << vistas[0].sql.toStdString();
        if (!c.arbol) {
            EXPECT_EQ(vistas[0].valoresDefault, QStringLiteral("07,08"));
        }
        // The ticked codes, trimmed and joined by "," with none after the last.
        EXPECT_EQ(f.txtFields[std::size_t(i)].Text, QStringLiteral("01,02"));
        // The lookup leaves the class as it found it.
        EXPECT_FALSE(gLib_ClsCons3().Checks);
        EXPECT_TRUE(gLib_ClsCons3().CampoDevuelto.isEmpty());
    }
}

TEST_F(ConsultasFiltros, RespuestasYCajasSinConsulta)
{
    // An empty collection empties the box; none (the operator cancelled) keeps it.
    FiltrosCarga f;
    f.campo(QStringLiteral("Marcas")).Text = QStringLiteral("A1");
    f.txtFields_GotFocus(f.IndiceCampo(QStringLiteral("Marcas")));
    responder(QStringList{});
    EXPECT_TRUE(f.cmdConsultar_Click());
    EXPECT_EQ(f.campo(QStringLiteral("Marcas")).Text, QString());
    f.campo(QStringLiteral("Marcas")).Text = QStringLiteral("A1");
    responder(std::nullopt);
    EXPECT_TRUE(f.cmdConsultar_Click());
    EXPECT_EQ(f.campo(QStringLiteral("Marcas")).Text, QStringLiteral("A1"));
    EXPECT_EQ(vistas.size(), 2);

    // No current box, a box without Tag, a key that is not F5: nothing; an unknown Tag: no lookup,
    // the focus still moves on.
    FiltrosCarga g;
    EXPECT_FALSE(g.cmdConsultar_Click());
    g.txtFields_GotFocus(g.IndiceCampo(QStringLiteral("Especial")));
    EXPECT_FALSE(g.Form_KeyDown(116));
    g.txtFields_GotFocus(g.IndiceCampo(QStringLiteral("Rubros")));
    // 115 is F4, one below the lookup key 116. Rubros has the focus and a Tag, so the key alone
    // makes the difference.
    EXPECT_FALSE(g.Form_KeyDown(115));
    g.campo(QStringLiteral("Rubros")).Tag = QStringLiteral("OTRA");
    EXPECT_TRUE(g.Form_KeyDown(116));
    EXPECT_EQ(vistas.size(), 2);
}

TEST_F(ConsultasFiltros, LaConsultaDeArticulosLlevaLaCondicionDeLasOtrasCajas)
{
    responder(QStringList{QStringLiteral("1003")});
    FiltrosCarga f;
    // Brings the article box into use; without it the box adds nothing to the condition, as in the
    // first table.
    f.FiltroArticulos = true;
    f.campo(QStringLiteral("Marcas")).Text = QStringLiteral("A1");
    // An old code in the box itself. The lookup must not narrow its list to it, so the article
    // part is left out below and the answer replaces the 9.
    f.campo(QStringLiteral("Articulos")).Text = QStringLiteral("9");
    f.txtFields_GotFocus(f.IndiceCampo(QStringLiteral("Articulos")));
    EXPECT_TRUE(f.cmdConsultar_Click());
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas[0].sql.contains(QStringLiteral("ltrim(IdTipo) in (?)")))
        << vistas[0].sql.toStdString();
    // The brand travels as a bound value beside the marker in the text; the two must reach the
    // form together.
    EXPECT_EQ(vistas[0].parametros, QList<Valor>{Valor(QStringLiteral("A1"))});
    EXPECT_FALSE(vistas[0].sql.contains(QStringLiteral("IdArticulo) in"))) << vistas[0].sql.toStdString();
    EXPECT_EQ(f.campo(QStringLiteral("Articulos")).Text, QStringLiteral("1003"));
    // The lookup leaves its condition in the dialog, still without the article part, until
    // Cancelar empties it below.
    EXPECT_EQ(escrita(f), QStringLiteral(" where ltrim(IdTipo) in ('A1') "));
    // Cancel afterwards empties what the lookup built.
    f.cmdCancelar_Click();
    EXPECT_TRUE(f.Where.isEmpty());
    EXPECT_TRUE(f.WhereValores.isEmpty());
    EXPECT_TRUE(f.Cancelar);
}

// The condition on the articles of the database: as the caller's own query and joined to another
// where clause; hostile codes stay literals that match nothing.
class FiltrosCargaEnBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // Columns: article, family, brand, supplier, rubro and EnComodato, where nullptr becomes
        // NULL. 1002 is the one on loan and 1003 the one without a value, so both halves of the
        // loan condition have rows to match.
        const char *filas[][6] = {{"1001", "01", "A1", "P1", "R1", "0"},
                                  {"1002", "01", "B2", "P2", "R1", "1"},
                                  {"1003", "02", "A1", "P1", "R2", nullptr},
                                  {"1004", "03", "A1", "P1", "R1", "0"}};
        // The article code is padded on the left to 25 characters and the brand gets two leading
        // blanks, so a comparison without the ltrim of the condition would miss them.
        for (const auto &f : filas)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IdFamilia, "
                               "idTipo, CUENTAPROVEEDOR, idRubro, EnComodato) VALUES (?, ?, ?, "
                               "?, ?, ?, ?)"),
                {Valor(QStringLiteral("%1").arg(QLatin1String(f[0]), 25)), Valor(QLatin1String(f[0])),
                 Valor(QLatin1String(f[1])), Valor(QStringLiteral("  ") + QLatin1String(f[2])),
                 Valor(QLatin1String(f[3])), Valor(QLatin1String(f[4])),
                 f[5] ? Valor(QString::fromLatin1(f[5]).toInt()) : Valor::Null()});
    }
    // Returns the codes trimmed and sorted, so the expected lists hold whatever padding and row
    // order the database gives.
    QStringList articulos(const QString &sql, const QList<Valor> &valores = {})
    {
        QStringList r;
        for (const auto &fila : prueba::filasDe(db->gCnn(), sql, valores))
            r << fila.value(QStringLiteral("IDARTICULO")).textoNoNulo().trimmed();
        r.sort();
        return r;
    }
};

TEST_F(FiltrosCargaEnBase, LaCondicionEligeLosArticulos)
{
    FiltrosCarga f;
    f.SinComodato = true;
    f.campo(QStringLiteral("Familias")).Text = QStringLiteral(" 01 , 02 ");
    f.campo(QStringLiteral("Marcas")).Text = QStringLiteral("A1, B2");
    f.cmdAceptar_Click();
    // Families 01 and 02 leave 1001, 1002 and 1003; both brands pass; the loan condition removes
    // 1002, whose value is 1, and keeps 1003 because NULL counts as not on loan.
    const QString propia = QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS") + f.Where;
    EXPECT_EQ(articulos(propia, f.WhereValores),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1003")}));
    // Joined to another clause, the loan condition stays whole.
    FiltrosCarga c;
    c.SinComodato = true;
    c.cmdAceptar_Click();
    // And binds tighter than or: without the parentheses in the condition, a row with NULL in
    // EnComodato would pass whatever its rubro.
    const QString otra = QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE idRubro = 'R2'") +
                         QString(c.Where).replace(QStringLiteral("where"), QStringLiteral(" and "));
    EXPECT_EQ(articulos(otra, c.WhereValores), QStringList{QStringLiteral("1003")});

    // Texts that would change the result if they became SQL or were compared as patterns: closing
    // quotes, comments, a second statement, the wildcards % and _. As bound values they are plain
    // codes that no article has. The A1 followed by a null character must not be cut down to the
    // real brand A1.
    const QString hostiles[] = {QStringLiteral("A1') OR ('1'='1"),
                                QStringLiteral("%"),
                                QStringLiteral("A1' --"),
                                QStringLiteral("(A1)"),
                                QStringLiteral("A1'); DELETE FROM V_MA_ARTICULOS; --"),
                                QStringLiteral("A1' OR idTipo LIKE '%"),
                                QStringLiteral("_1"),
                                QStringLiteral("A1") + QChar(0),
                                QStringLiteral("A1) UNION SELECT IDARTICULO FROM V_MA_ARTICULOS --")};
    for (const QString &h : hostiles) {
        SCOPED_TRACE(h.toStdString());
        FiltrosCarga m;
        m.campo(QStringLiteral("Marcas")).Text = h;
        m.campo(QStringLiteral("Proveedores")).Text = h;
        m.cmdAceptar_Click();
        EXPECT_TRUE(
            articulos(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS") + m.Where, m.WhereValores)
                .isEmpty());
    }
    // The four rows are still there, so the text with DELETE did not run as a statement.
    EXPECT_EQ(articulos(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS")).size(), 4);
}

} // namespace
