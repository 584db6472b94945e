// The table lookup dispatcher: columns by table name and the lookup with and without the saved
// query file.
#include "consulta_prueba.h"
#include "lookup/def_qconsulta.h"
#include "util/soporte.h"

using namespace prueba;

namespace {

// Each row hands ColumnasDeTabla a table name with three preset column names and checks all four
// reference arguments afterwards, the table name included. The mixed case in the rows shows that a
// rule matches whatever the case of the name.
TEST(ColumnasDeTabla, ByTheTablesName)
{
    struct Caso {
        const char *tabla;
        // An empty otra is a real expectation: the rule must have emptied the caller's third name,
        // since preset3 would still be there if the rule had left it alone.
        const char *display, *clave, *otra;
        // nullptr means that the table name must come back as it went in. TA_COMPROBANTES and
        // v_ta_cpte both turn into VT_TA_Cpte, while TA_Cpte keeps its name.
        const char *tablaDespues;
    } casos[] = {
        {"v_ta_bancos", "DESCRIPCION", "IDBanco", "", nullptr},
        {"V_TA_Cajas", "DESCRIPCION", "IDCajas", "", nullptr},
        {"V_TA_Tecnicos", "NOMBRE", "IDTecnico", "", nullptr},
        {"V_TA_CPRA_VTA", "DESCRIPCION", "IDCOND_CPRA_VTA", "", nullptr},
        {"P_TA_Areas", "Descripcion", "IDAreas", "", nullptr},
        {"P_TA_Grupos", "Descripcion", "IDGrupo", "", nullptr},
        {"P_MA_Empresas", "NombreEmpresa", "IDEmpresa", "", nullptr},
        {"P_TA_Funciones", "DESCRIPCION", "IDFunciones", "", nullptr},
        {"TA_TipoArticulo", "DESCRIPCION", "IDTIPO", "", nullptr},
        {"vt_clientes", "Razon_Social", "Codigo", "", nullptr},
        {"TA_COMPROBANTES", "Descripcion", "Codigo", "", "VT_TA_Cpte"},
        {"v_ta_cpte", "Descripcion", "Codigo", "", "VT_TA_Cpte"},
        {"TA_Cpte", "DESCRIPCION", "CODIGO", "DESCRIPCION", nullptr},
        {"TA_USUARIOS", "NOMBRE", "NOMBRE", "", nullptr},
        {"TA_MONEDAS", "DESCRIPCION", "CODIGO", "DESCRIPCION", nullptr},
        {"MA_CHOFERES", "APELLIDO, NOMBRES", "CODIGO", "NOMBRES", nullptr},
        {"MA_PROVEEDORES", "Razon_Social", "Codigo", "Razon_Social", nullptr},
        {"MA_CLIENTES", "Razon_Social", "Codigo", "Codigo_sucursal", nullptr},
        {"MA_CUENTAS", "Descripcion", "Codigo", "Descripcion", nullptr},
        {"[MA_CAMIONES]", "nombre", "Codigo", "nombre", nullptr},
        {"MV_PROYECTOS", "ASUNTO", "ID", "ASUNTO", nullptr},
        // Matches the TA_ rule first, then its own.
        {"ta_codigospostales", "LOCALIDAD", "cp", "LOCALIDAD", nullptr},
        // No rule: the caller's names stay.
        {"MV_ASIENTOS", "preset1", "preset2", "preset3", nullptr},
        {"[MA_OTRA]", "preset1", "preset2", "preset3", nullptr},
    };
    for (const Caso &c : casos) {
        QString tb = QString::fromLatin1(c.tabla);
        // The presets are made again for each row because the call writes through the references;
        // a value left by one row would otherwise pass for the next row's result.
        QString display = QStringLiteral("preset1"), clave = QStringLiteral("preset2"),
                otra = QStringLiteral("preset3");
        Def_QConsulta::ColumnasDeTabla(tb, display, clave, otra);
        EXPECT_EQ(display, QString::fromLatin1(c.display)) << c.tabla;
        EXPECT_EQ(clave, QString::fromLatin1(c.clave)) << c.tabla;
        EXPECT_EQ(otra, QString::fromLatin1(c.otra)) << c.tabla;
        // The comparison is case-sensitive, so v_ta_bancos must also keep its lower case.
        EXPECT_EQ(tb, QString::fromLatin1(c.tablaDespues ? c.tablaDespues : c.tabla)) << c.tabla;
    }
}

// The list of programs that work without masks is static in Def_QConsulta and outlives a test, so
// the fixture keeps it at the start and puts it back at the end.
class ConsultaTabla : public ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        m_programas = Def_QConsulta::ProgramasSinMascaras();
    }
    void TearDown() override
    {
        Def_QConsulta::FijarProgramasSinMascaras(m_programas);
        ConConsultas::TearDown();
    }

    // Holds the four in-out arguments of ConsultaTabla: names go in, and the chosen values or the
    // column names come out in the same strings.
    struct Salida {
        QString tb, display, cl1, cl2;
    };
    // Display and both Cl strings start empty, so whatever they hold afterwards was put there by
    // ConsultaTabla. The table name is copied into s.tb, which leaves the caller's string alone.
    Salida consultar(const QString &tabla, bool directa, const QString &where = QString())
    {
        Salida s{tabla, {}, {}, {}};
        Def_QConsulta::ConsultaTabla(s.tb, s.display, s.cl1, s.cl2, directa, where);
        return s;
    }

private:
    QStringList m_programas;
};

TEST_F(ConsultaTabla, WithTheSavedQueryFile)
{
    mascarasPorDefecto();
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('  12', 'ACME', 'CL')"));
    // The default customers mask filters on Dada_De_Baja = 0, so without this row and its 0 the
    // scripted choice of ACME would have no row to find.
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTASADIC (CODIGO, CONTACTO, Dada_De_Baja) VALUES ('  12', 'Eva', 0)"));
    ejecutar(QStringLiteral("INSERT INTO MA_DESTINATARIOS (CLIENTE, CODIGO, SUCURSAL, NOMBRE) "
                            "VALUES ('  12', '             ABC', 'SUC001', 'Depósito Sur')"));

    // A table with a mask: the mask's query, the key column CODIGO.
    alMostrar(elegir(QStringLiteral("RAZON_SOCIAL"), QStringLiteral("ACME")));
    // The window's answer is scripted before the call, because the lookup shows its window and
    // reads the result before it returns.
    Salida s = consultar(QStringLiteral("VT_CLIENTES"), true);
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].sql,
              QStringLiteral("SELECT TOP 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES  with(nolock)  "
                             "WHERE Dada_De_Baja = 0 ORDER BY RAZON_SOCIAL"));
    // CODIGO in capitals tells the two routes apart: the dispatcher's own rule for this table
    // gives Codigo.
    EXPECT_EQ(vistas[0].CampoDevuelto, QStringLiteral("CODIGO"));
    EXPECT_EQ(s.cl1, QStringLiteral("  12"));
    EXPECT_EQ(s.cl2, QString());

    // A table without a mask: the dispatcher's own statement with the caller's clause; the further
    // column comes back in Cl2.
    alMostrar(elegir(QStringLiteral("NOMBRE"), QStringLiteral("Depósito Sur")));
    s = consultar(QStringLiteral("MA_DESTINATARIOS"), true, QStringLiteral(" WHERE CLIENTE = '  12'"));
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_EQ(vistas[1].sql,
              QStringLiteral("select NOMBRE,CODIGO from MA_DESTINATARIOS  WHERE CLIENTE = '  12'"));
    // NOMBRE is requested as a further returned column besides the key, and that is how its value
    // reaches Cl2.
    EXPECT_EQ(vistas[1].CmpsDevueltos, QStringList{QStringLiteral("NOMBRE")});
    EXPECT_EQ(s.cl1, QStringLiteral("             ABC"));
    EXPECT_EQ(s.cl2, QStringLiteral("Depósito Sur"));
    // The shared lookup object must end with an empty collection, or the next lookup would also
    // ask for NOMBRE.
    EXPECT_TRUE(gLib_ClsCons3().CmpsDevueltos->isEmpty());

    // A cancel empties both.
    alMostrar(cancelar());
    s = consultar(QStringLiteral("MA_DESTINATARIOS"), true);
    EXPECT_EQ(s.cl1, QString());
    EXPECT_EQ(s.cl2, QString());
}

TEST_F(ConsultaTabla, WithoutTheSavedQueryFile)
{
    // mascarasPorDefecto() is not called here, so the dispatcher has to build its statements from
    // its own column rules.
    consulta();
    // A direct lookup of the description and key columns; Cl2 is not touched.
    alMostrar([](FormaGuionada &f) { f.ValorDevuelto = QStringLiteral("  7"); });
    // The clause brings its own leading blank and WHERE and is appended as it stands, hence the
    // two blanks after the table name.
    Salida s = consultar(QStringLiteral("v_ta_bancos"), true, QStringLiteral(" WHERE ACTIVO = 1"));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].sql, QStringLiteral("select DESCRIPCION,IDBanco from v_ta_bancos  WHERE ACTIVO = 1"));
    EXPECT_EQ(vistas[0].CampoDevuelto, QStringLiteral("IDBanco"));
    EXPECT_FALSE(vistas[0].conDevueltos);
    EXPECT_EQ(s.cl1, QStringLiteral("  7"));

    // A name no rule knows, with nothing to show: " * ".
    alMostrar(cancelar());
    // MV_ASIENTOS matches no rule, so the names given here reach the statement: the empty display
    // becomes " * " and NUMERO stays as the key, which gives "select  * ,NUMERO".
    s = Salida{QStringLiteral("MV_ASIENTOS"), QString(), QStringLiteral("NUMERO"), QStringLiteral("x")};
    Def_QConsulta::ConsultaTabla(s.tb, s.display, s.cl1, s.cl2, true, QString());
    EXPECT_EQ(vistas.last().sql, QStringLiteral("select  * ,NUMERO from MV_ASIENTOS "));
    // A cancel on this route empties Cl1 but leaves the caller's x in Cl2, whereas the route with
    // masks empties both.
    EXPECT_EQ(s.cl1, QString());
    EXPECT_EQ(s.cl2, QStringLiteral("x"));

    // No direct lookup: no window, the column names come back.
    s = consultar(QStringLiteral("P_TA_Areas"), false);
    // The count is still the two windows of the lookups above.
    EXPECT_EQ(vistas.size(), 2);
    EXPECT_EQ(s.cl1, QStringLiteral("IDAreas"));
    EXPECT_EQ(s.display, QStringLiteral("Descripcion"));
}

TEST_F(ConsultaTabla, ProgramsThatNeverUseTheFile)
{
    mascarasPorDefecto();
    // The masks exist, so what keeps them out is this entry alone. TearDown puts the former list
    // back.
    Def_QConsulta::FijarProgramasSinMascaras({ToziJix2::NombreEjecutable().toLower()});
    const Salida s = consultar(QStringLiteral("VT_CLIENTES"), false);
    EXPECT_TRUE(vistas.isEmpty());
    // Codigo is the spelling of the dispatcher's rule; the mask route would have answered with
    // CODIGO.
    EXPECT_EQ(s.cl1, QStringLiteral("Codigo"));
}

} // namespace
