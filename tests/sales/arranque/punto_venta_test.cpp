// The point-of-sale set-up's central connection on the engine of this run: gDB_DllServidorTPV is
// pointed at a second database of the same engine.
#include "db/db_prueba.h"
#include "platform/ado/ado.h"
#include "platform/secretos/secretos.h"
#include "sales/arranque/documento_blanco.h"
#include "support/conexion_cruda.h"
#include "support/textos_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

using prueba::textosPorClave;

// Keeps the settings in one in-memory table, m, which VerificaTPVenta reads through e.cfg and
// writes through e.GrabaDfg. A test changes an entry, calls VerificaTPVenta again and looks at m,
// at the form state f and at the global connection.
class ServidorTPV : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: base and carpeta, used just below, come from it.
        ConObjetoDB::SetUp();
        Secretos::fijarArchivoClave(carpeta.filePath(QStringLiteral("clave.key")));
        // Both key paths point into the test's own folder before crearClaveInstalacion runs, so
        // the order of these three calls matters.
        Secretos::fijarArchivoClaveInstalacion(carpeta.filePath(QStringLiteral("instalacion.key")));
        Secretos::crearClaveInstalacion(); // the installation's first workstation
        central = base->otra();
        f.txtfields = CamposEncabezado();
        // "X" is only a placeholder that both branches below replace. The blanks around "no" are
        // deliberate: the first call must still read it as "no" and open the connection.
        m = textosPorClave({{"TPV_SERVER", "X"}, {"TPV_SUCURSAL", "7"}, {"TPV_PORINTERNET", " no "}});
        // The SQLite branch sets no TPV_PASSWORD, so the enciphering check in the test is skipped
        // on that engine.
        if (central->motor() == SqlDialecto::Motor::SQLite) {
            m[QStringLiteral("TPV_SERVER")] = QStringLiteral("SQLITE");
            m[QStringLiteral("TPV_DBNAME")] = central->nombre();
        } else {
            const auto ci = prueba::conninfoPostgres();
            m[QStringLiteral("TPV_SERVER")] = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) +
                                              u',' + ci.value(QStringLiteral("port"), QStringLiteral("5432"));
            m[QStringLiteral("TPV_DBNAME")] = central->baseDatos();
            m[QStringLiteral("TPV_USUARIO")] = ci.value(QStringLiteral("user"));
            m[QStringLiteral("TPV_PASSWORD")] = ci.value(QStringLiteral("password"));
            // On PostgreSQL the second database is a schema: TPV_DBNAME holds the real database
            // name and the schema goes in gExtended. Without it the connection would not be
            // directed to the schema where the test makes its table.
            gDB_DllServidorTPV().gExtended =
                QStringLiteral("Schema=%1;").arg(central->nombre()) + prueba::clavesTlsPostgres();
        }
        // The lambda looks m up at each call, so a test can change a setting without building e
        // again. A key that is not there reads as one blank, not as an empty string.
        e.cfg = [this](const QString &k) { return m.value(k, QStringLiteral(" ")); };
        e.GrabaDfg = [this](const QString &k, const QString &v) { m[k] = v; };
        e.usaServidorTPV = true;
    }
    // Owned by the fixture, so it lasts through the whole test and is destroyed after TearDown.
    std::unique_ptr<prueba::BaseDePrueba> central;
    QHash<QString, QString> m;
    EstadoVentas f;
    EntornoTPV e;
};

TEST_F(ServidorTPV, AbreCierraYDejaSegunLosAjustes)
{
    // Both values are copied before the first call: that call replaces the password in m, and the
    // test itself blanks the database name and later puts it back.
    const QString clara = m.value(QStringLiteral("TPV_PASSWORD"));
    const QString nombre = m.value(QStringLiteral("TPV_DBNAME"));
    VerificaTPVenta(f, e);
    DB_Dll &tpv = gDB_DllServidorTPV();
    ASSERT_TRUE(tpv.gOpenFlag);
    // The setting "7" reaches the field padded to four digits, "0007", while the setting itself
    // stays "7".
    EXPECT_EQ(f.txtfields[std::size_t(f.IndiceCampo(QStringLiteral("SUCURSAL")))].Text,
              QStringLiteral("0007"));
    EXPECT_EQ(m.value(QStringLiteral("TPV_SUCURSAL")), QStringLiteral("7"))
        << "a stored value is not rewritten";
    // The central database is the second one: a table made there is seen through the connection.
    {
        // The table is made through a separate connection opened on central, so tpv can find it
        // only if it points at that same database.
        ADODB::Connection cn;
        cn.Open(central->cadena());
        cn.Execute(QStringLiteral("CREATE TABLE marca_central (id INTEGER)"));
    }
    EXPECT_TRUE(tpv.ExisteTablaDB(QStringLiteral("marca_central")));
    // clara is empty when the engine or the connection info gives no password; there is then
    // nothing to encipher.
    if (!clara.isEmpty()) {
        EXPECT_NE(m.value(QStringLiteral("TPV_PASSWORD")), clara)
            << "a clear password is written back enciphered";
        EXPECT_TRUE(Secretos::pareceCifrado(m.value(QStringLiteral("TPV_PASSWORD"))));
    }

    // Any other TPV_PORINTERNET leaves an open connection alone.
    m[QStringLiteral("TPV_PORINTERNET")] = QStringLiteral("SI");
    VerificaTPVenta(f, e);
    EXPECT_TRUE(tpv.gOpenFlag);
    // Not a point of sale: nothing asked, no connection touched.
    e.usaServidorTPV = false;
    // These are the very settings that close the connection a few lines below. Here they must do
    // nothing, which shows that usaServidorTPV is decided before they count.
    m[QStringLiteral("TPV_PORINTERNET")] = QStringLiteral("no");
    m[QStringLiteral("TPV_DBNAME")] = QStringLiteral(" ");
    VerificaTPVenta(f, e);
    EXPECT_TRUE(tpv.gOpenFlag);
    e.usaServidorTPV = true;

    // "no" with a blank database name closes it; server "A" opens none.
    VerificaTPVenta(f, e);
    EXPECT_FALSE(tpv.gOpenFlag);
    // The name is put back so that the server "A" is the one reason left for the connection to
    // stay closed.
    m[QStringLiteral("TPV_DBNAME")] = nombre;
    m[QStringLiteral("TPV_SERVER")] = QStringLiteral("A");
    VerificaTPVenta(f, e);
    EXPECT_FALSE(tpv.gOpenFlag);
}

} // namespace

#include "sales/arranque/estados_combo.h"

namespace {

// Gives each test a small V_TA_STATUS table on the open main connection, and a settings reader,
// cfg, over the table m.
class Estados : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        DB_Dll &db = abierto();
        // A fatal failure here keeps the test body from running, so no test works on a closed
        // connection.
        ASSERT_TRUE(db.gOpenFlag);
        db.gCnn().Execute(
            QStringLiteral("CREATE TABLE V_TA_STATUS (CodigoEstado varchar(4) NOT NULL, "
                           "Descripcion varchar(50) NULL, Tipo varchar(1) NULL, Color int NULL)"));
        // Each row carries an edge case: a description with a trailing blank, a type in lower
        // case, a NULL colour, and a quote inside the text.
        db.gCnn().Execute(QStringLiteral("INSERT INTO V_TA_STATUS VALUES ('1', 'Pendiente', 'P', 255), "
                                         "('2', 'Anulado ', 'A', NULL), ('3', 'Abierto', 'p', NULL), "
                                         "('4', 'O''Hara', 'F', 65280)"));
    }
    QHash<QString, QString> m;
    Ventas::LectorAjuste cfg = [this](const QString &k) { return m.value(k, QStringLiteral(" ")); };
};

TEST_F(Estados, ListaEstadoPropuestoYColor)
{
    // The old entry shows that the list is replaced, not added to.
    QStringList lista{QStringLiteral("viejo")};
    QString estado;
    ABM_Varios::CargaComboEstados(lista, estado, false, cfg);
    // The order is by description, not by code, and "Anulado " comes out without its trailing
    // blank.
    EXPECT_EQ(lista, QStringList({QStringLiteral("Abierto"), QStringLiteral("Anulado"),
                                  QStringLiteral("O'Hara"), QStringLiteral("Pendiente")}));
    // Both "Abierto" (type p) and "Pendiente" (type P) qualify, so the case of the type does not
    // matter; "Abierto" wins by description although its code, 3, is higher than 1.
    EXPECT_EQ(estado, QStringLiteral("Abierto")) << "the first of type P in description order";

    m[QStringLiteral("CodigoEstadoDefault")] = QStringLiteral(" 1 ");
    // Cleared so that the next check cannot pass on the value left by the first call.
    estado.clear();
    // The setting " 1 " is trimmed and matches code 1, which now beats the first of type P. With
    // true as the third argument the type A state, "Anulado", is left out.
    ABM_Varios::CargaComboEstados(lista, estado, true, cfg);
    EXPECT_EQ(estado, QStringLiteral("Pendiente"));
    EXPECT_FALSE(lista.contains(QStringLiteral("Anulado")));

    EXPECT_EQ(ABM_Varios::ColorEstado(QStringLiteral("Pendiente")), std::optional<std::int64_t>(255));
    EXPECT_EQ(ABM_Varios::ColorEstado(QStringLiteral("O'Hara")), std::optional<std::int64_t>(65280))
        << "the text is a bound value";
    // A NULL colour gives an empty optional, so it can be told from a stored 0.
    EXPECT_FALSE(ABM_Varios::ColorEstado(QStringLiteral("Abierto")).has_value());
    EXPECT_FALSE(ABM_Varios::ColorEstado(QStringLiteral("' OR 1=1 --")).has_value());
    EXPECT_FALSE(ABM_Varios::ColorEstado(QStringLiteral("  ")).has_value());
}

// The newest movement is the highest number, whatever its date; the task at its sequence is tried
// first, then the task, then any movement of the document.
TEST_F(Estados, UltimoEstadoPorNumeroTareaYDocumento)
{
    DB_Dll &db = gDB_Dll();
    db.gCnn().Execute(QStringLiteral(
        "CREATE TABLE V_MV_STATUS (NROMOV numeric(18, 0) NOT NULL, UNEGOCIO varchar(4) NOT NULL, TC "
        "varchar(4) "
        "NULL, IDCOMPROBANTE varchar(13) NULL, IDTAREA varchar(25) NULL, IDESTADO varchar(4) NULL, FECHAHORA "
        "varchar(20) NULL, SECUENCIA int NULL)"));
    // Adds one movement; the business unit and the type "OT" are fixed, so rows differ only in
    // number, document, task, state, date and sequence. States keep their four-character padding,
    // as in "   2".
    const auto mov = [&](int nro, const char *id, const char *tarea, const char *estado, const char *fecha,
                         int secuencia) {
        db.gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, "
                           "IDESTADO, FECHAHORA, SECUENCIA) VALUES (?, '   1', 'OT', ?, ?, ?, ?, ?)"),
            {Valor(nro), Valor(id), Valor(tarea), Valor(estado), Valor(fecha), Valor(secuencia)});
    };
    // Only task movements.
    mov(5, "000100000001X", "T1", "   2", "01/03/24 10:00", 2);
    mov(9, "000100000001X", "T2", "   3", "01/02/24 10:00", 2); // earlier date, higher number
    // Task and whole-document movements.
    mov(3, "000100000002X", "", "   1", "05/03/24 10:00", 2);
    // For the whole document number 4 beats 3 despite its earlier date. Numbers 7 and 8 are higher
    // still but belong to a task, so they do not count while a movement without a task exists.
    mov(4, "000100000002X", "", "   4", "04/03/24 10:00", 2);
    mov(8, "000100000002X", "T1", "   2", "06/03/24 10:00", 2);
    // Task T1 has number 8 at sequence 2 and number 7 at sequence 3. Asking for sequence 3 gives
    // 7, state "   3"; asking for sequence 5 finds no match and falls back to the highest, 8,
    // state "   2".
    mov(7, "000100000002X", "T1", "   3", "07/03/24 10:00", 3);
    struct CasoUltimo {
        const char *id, *tarea;
        int secuencia;
        const char *estado;
    };
    // An empty tarea asks for the document as a whole. The last two rows match no document and
    // must give an empty string.
    const CasoUltimo casos[] = {
        {"000100000001X", "", 0, "   3"},   // no whole-document movement: any task, by number
        {"000100000002X", "", 0, "   4"},   // the newest whole-document movement
        {"000100000002X", "T1", 3, "   3"}, // the task at its sequence
        {"000100000002X", "T1", 5, "   2"}, // the task at any sequence
        {"000100000002X", "T9", 2, "   2"}, // the document with any task
        {"000100000003X", "", 0, ""},       {"' OR 1=1 --", "", 0, ""},
    };
    for (const CasoUltimo &c : casos)
        EXPECT_EQ(ABM_Varios::UltimoEstado(QStringLiteral("OT"), QString::fromLatin1(c.id),
                                           QString::fromLatin1(c.tarea), c.secuencia),
                  QString::fromLatin1(c.estado))
            << c.id << " " << c.tarea << " " << c.secuencia;
}

} // namespace
