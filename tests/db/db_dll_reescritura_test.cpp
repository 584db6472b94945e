// The table-name rewriting to the shared SS_ objects and the Oracle form of texts.
#include "db/db_dll.h"
#include "db_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

using Reescritura = ConObjetoDB;

// Checks two text rewriters by exact comparison, spaces included. SS_TSinonimos chooses between
// plain and SS_ names from gEsAdmin and gConfidencialidad, while ORACLE_Dicc and
// ConvierteSQLOracle translate only when gConnString names the Oracle provider. These settings are
// shared state rather than arguments, so each test assigns them before the calls that depend on
// them.
TEST_F(Reescritura, SinonimosSegunUsuarioYConfidencialidad)
{
    DB_Dll &db = gDB_Dll();
    // For the administrator only the @Admin_ mark goes. For others, MA_CUENTAS gains SS_ before a
    // WHERE, but stays plain at the end of the text, after dbo. or beside MV_ASIENTOS when
    // confidentiality is off. A mark covers just the occurrence it precedes: V_TA_CAJAS stays
    // plain after JOIN, yet its qualifier inside ON becomes SS_V_TA_CAJAS. AC_CUENTASDIARIO_CCOSTO
    // is no simple prefixing, since its shared name has an extra underscore.
    struct Caso {
        bool admin, confidencial;
        const char *texto, *esperado;
    } casos[] = {
        {true, true, "SELECT * FROM @Admin_V_TA_DEPOSITO WHERE 1 = 1 AND MA_CUENTAS ",
         "SELECT * FROM V_TA_DEPOSITO WHERE 1 = 1 AND MA_CUENTAS "},
        {false, false, "SELECT * FROM MA_CUENTAS WHERE 1 = 1", "SELECT * FROM SS_MA_CUENTAS WHERE 1 = 1"},
        {false, false, "SELECT * FROM MA_CUENTAS", "SELECT * FROM MA_CUENTAS"},
        {false, false, "SELECT * FROM dbo.MA_CUENTAS WHERE 1 = 1",
         "SELECT * FROM dbo.MA_CUENTAS WHERE 1 = 1"},
        {false, false, "SELECT * FROM MV_ASIENTOS , MA_CUENTAS WHERE @admin_X = 1",
         "SELECT * FROM MV_ASIENTOS , MA_CUENTAS WHERE X = 1"},
        {false, true, "SELECT * FROM MV_ASIENTOS WHERE 1 = 1", "SELECT * FROM SS_MV_ASIENTOS WHERE 1 = 1"},
        {false, true, "SELECT * FROM MA_CUENTAS JOIN @Admin_V_TA_CAJAS ON (V_TA_CAJAS.a = 1)",
         "SELECT * FROM MA_CUENTAS JOIN V_TA_CAJAS ON (SS_V_TA_CAJAS.a = 1)"},
        {false, true,
         "SELECT {MA_CUENTAS.x},V_TA_FAMILIAS.y FROM AC_CUENTASDIARIO_CCOSTO , AC_CUENTASDIARIO WHERE 1",
         "SELECT {SS_MA_CUENTAS.x},SS_V_TA_FAMILIAS.y FROM SS_AC_CUENTAS_DIARIO_CCOSTO , SS_AC_CUENTASDIARIO "
         "WHERE 1"},
    };
    for (const Caso &c : casos) {
        db.gEsAdmin = c.admin;
        ModGlobal::gConfidencialidad = c.confidencial;
        EXPECT_EQ(db.SS_TSinonimos(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
    }
}

// Only names are rewritten: what a literal or a comment holds (text the operator typed, a table's
// name, the mark) stays as written, and neither the mark nor MV_ASIENTOS inside a literal changes
// what happens to the names.
TEST_F(Reescritura, LosLiteralesYComentariosQuedanComoSeEscribieron)
{
    DB_Dll &db = gDB_Dll();
    // The quoted 'MV_ASIENTOS' shows the difference from a real table name: as a name it would
    // keep MA_CUENTAS plain, as a value it does not. Brackets are not literals, so [@Admin_X] does
    // lose its mark.
    struct Caso {
        bool admin;
        const char *texto, *esperado;
    } casos[] = {
        {false, "SELECT * FROM MA_CUENTAS WHERE NOMBRE LIKE '%A@Admin_B%' AND X <> ' MA_CUENTAS '",
         "SELECT * FROM SS_MA_CUENTAS WHERE NOMBRE LIKE '%A@Admin_B%' AND X <> ' MA_CUENTAS '"},
        {false, "SELECT * FROM MA_CUENTAS WHERE D = 'MV_ASIENTOS' -- @Admin_ MA_CUENTAS \nAND 1 = 1",
         "SELECT * FROM SS_MA_CUENTAS WHERE D = 'MV_ASIENTOS' -- @Admin_ MA_CUENTAS \nAND 1 = 1"},
        {false,
         "SELECT 'dbo.@Admin_V_TA_CAJAS with(nolock)' FROM @admin_V_TA_CAJAS WHERE N = N'(V_TA_CAJAS.'",
         "SELECT 'dbo.@Admin_V_TA_CAJAS with(nolock)' FROM V_TA_CAJAS WHERE N = N'(V_TA_CAJAS.'"},
        {true, "SELECT [@Admin_X], 'Juan @Admin_Perez' FROM @Admin_T /* @Admin_ */",
         "SELECT [X], 'Juan @Admin_Perez' FROM T /* @Admin_ */"},
        // A text the tokenizer cannot read (it would not run) is given back as it came.
        {false, "SELECT * FROM MA_CUENTAS WHERE X = 'sin cerrar",
         "SELECT * FROM MA_CUENTAS WHERE X = 'sin cerrar"},
    };
    // Held at false for the whole table, so only the administrator flag varies between cases.
    ModGlobal::gConfidencialidad = false;
    for (const Caso &c : casos) {
        db.gEsAdmin = c.admin;
        EXPECT_EQ(db.SS_TSinonimos(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
    }
}

TEST_F(Reescritura, FormaOracle)
{
    DB_Dll &db = gDB_Dll();
    // Holds several constructs the Oracle form changes (TOP, LEN, brackets, an empty literal), so
    // an equal result proves that nothing was translated. It must be checked before the connection
    // string is replaced below.
    const QString sqlServer = QStringLiteral("SELECT TOP 1 LEN (a) FROM [T] WHERE b = ''");
    EXPECT_EQ(db.ORACLE_Dicc(sqlServer), sqlServer) << "any other connection: unchanged";
    EXPECT_EQ(ModGlobal::ConvierteSQLOracle(sqlServer), sqlServer);

    db.gConnString = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=X;");
    // TOP 10 becomes a ROWNUM condition placed before ORDER BY and joined with AND because a WHERE
    // exists. Literals shaped like dates become TO_DATE, with '2024-01-31' reordered to
    // '31/01/2024' to fit the single mask, while 'ABC' stays. Oracle treats an empty string as
    // null, so comparing with '' in the WHERE becomes IS NULL; the same text in the select list is
    // left alone.
    struct Caso {
        const char *texto, *esperado;
    } casos[] = {
        {"LEN", "LENGTH"},
        {"Nombre", "Nombre"},
        {"SELECT LEN (Nombre) FROM T", "SELECT LENGTH(Nombre) FROM T"},
        {"SELECT TOP 10 Codigo FROM T WHERE Fecha = '31/01/2024' ORDER BY Codigo",
         "SELECT  Codigo FROM T WHERE Fecha = TO_DATE('31/01/2024','DD/MM/YYYY')    AND ROWNUM <= 10  ORDER "
         "BY Codigo"},
        {"SELECT [a] FROM T WHERE b = 'ABC' AND c = '2024-01-31'",
         "SELECT \"a\" FROM T WHERE b = 'ABC' AND c = TO_DATE('31/01/2024','DD/MM/YYYY')"},
        {"SELECT a = '' FROM T WHERE Nombre = '' AND x=''",
         "SELECT a = '' FROM T WHERE Nombre  IS NULL  AND x IS NULL "},
        {"SELECT CONVERT(NVARCHAR, Fecha, 103), CONVERT(NVARCHAR, GETDATE(), 103) FROM T",
         "SELECT TO_CHAR( Fecha, 'DD/MM/YYYY'), TO_CHAR( GETDATE(), 103) FROM T"},
        {"SELECT Charindex('a', b), SUBSTRING(b,1,2), ISNULL(c,0), CONVERT(INT, d) FROM T",
         "SELECT InStr('a', b), SUBSTR(b,1,2), NVL(c,0), TO_NUMBER( d) FROM T"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(db.ORACLE_Dicc(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado)) << c.texto;
    // An unclosed literal raises an error here, whereas SS_TSinonimos gives such a text back
    // unchanged.
    EXPECT_THROW(db.ORACLE_Dicc(QStringLiteral("SELECT a FROM T WHERE b = 'x")), ErrorVB);

    gDB_Dll().gConnString = db.gConnString;
    // With no WHERE to extend, the row limit brings its own: TOP 1 turns into WHERE ROWNUM <= 1
    // after the table hint.
    EXPECT_EQ(
        ModGlobal::ConvierteSQLOracle(QStringLiteral("Select TOP 1 * from Control_Acceso  with(nolock) ")),
        QStringLiteral("Select  *  from Control_Acceso  with(nolock)  WHERE ROWNUM <=  1 "));
    EXPECT_THROW(ModGlobal::ConvierteSQLOracle(QStringLiteral("Select top 1 a from T")), ErrorVB);
}

} // namespace
