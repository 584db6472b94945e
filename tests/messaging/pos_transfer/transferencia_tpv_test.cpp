// Tests of the order notes sent to the point-of-sale server, on both engines: the statistics
// database, the central server and the point-of-sale server are further databases of the run's
// engine; the central server's procedure is a registered routine on SQLite and a function on
// PostgreSQL.

#include "messaging/pos_transfer/transferencia_tpv.h"
#include "platform/ado/ado_comando.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "startup/conexiones_remotas.h"
#include "startup/replica.h"
#include "support/dialogos_prueba.h"
#include "util/soporte.h"

#include <QDir>

using namespace ModGlobal;

namespace {

// One further database: its owner, an open connection to it, and the login parts that the settings
// under test expect separately. `base` is declared before `cn`, so the connection is destroyed
// before the database it points to.
struct BaseTpv {
    std::unique_ptr<prueba::BaseDePrueba> base;
    std::unique_ptr<ADODB::Connection> cn;
    QString servidor, dbname, usuario, clave;

    QList<QHash<QString, Valor>> filas(const QString &sql, const QList<Valor> &v = {})
    {
        return prueba::filasDe(*cn, sql, v);
    }
    // Nothing is caught here, so a refused preparation statement stops the test instead of letting
    // it continue on half-prepared data.
    void sql(const QString &texto, const QList<Valor> &v = {})
    {
        if (v.isEmpty())
            cn->Execute(texto);
        else
            cn->Execute(texto, v);
    }
};

// The procedure's answer: server, user, password, customer id; `falla` makes the call fail.
struct Respuesta {
    // Filled by position: listo() gives the four texts and leaves `falla` false, while a failing
    // answer gives four empty texts and then true.
    QString servidor, usuario, clave, cliente;
    bool falla = false;
};

// Notes start in the base fixture's own database, `db`. `est` stores the transfer settings,
// `central` answers for the licence and holds the V_TA_TPV rows, and `pdv` receives the copies.
// The code under test opens its own connections to these three, so the ones held here serve to
// prepare data and to look at the result from outside.
class TransferenciaTpv : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
        Secretos::fijarArchivoClaveInstalacion(claves.filePath(QStringLiteral("instalacion.key")));
        Secretos::crearClaveInstalacion();
        est = otra();
        central = otra();
        pdv = otra();
        fijarBaseEstadisticas(est.dbname);
        fijarLoginInstalacion({est.usuario, est.clave, QString(), est.usuario, est.clave});
        // If the central login carries no password, a non-blank one is configured, so the setting
        // is never empty. The point-of-sale password below is handled the same way, with "x".
        const QString clave = central.clave.isEmpty() ? QStringLiteral("secreta") : central.clave;
        fijarConfiguracionRemota({central.servidor, central.servidor, central.usuario, clave});
        estadistica(QStringLiteral("GRDBNAME"), central.dbname, QStringLiteral("DATOS"));
        // The spaces are deliberate: the procedure answers only for the exact text "LIC-1", so the
        // settings test passes only if the licence is trimmed before the call.
        estadistica(QStringLiteral("LICENCIAPRINCIPAL"), QStringLiteral(" LIC-1 "), QStringLiteral("DATOS"));
        estadistica(QStringLiteral("USUARIO_SERVER_TPV"), pdv.usuario);
        estadistica(
            QStringLiteral("CLAVE_SERVER_TPV"),
            ModGruposEmp::CifraSecretoCompartido(pdv.clave.isEmpty() ? QStringLiteral("x") : pdv.clave));
        // The inner quotes belong to the value because fila() is given an SQL literal. The code is
        // stored here as "7" while listo() writes it at the central store as "   7", so the lookup
        // has to bridge the padding to four characters.
        fila(QStringLiteral("TPV_CODIGO"), QStringLiteral("'7'"));
        // The local and the server's tables carry the columns a copy leaves to the server.
        for (ADODB::Connection *cn : {&db->gCnn(), pdv.cn.get()})
            for (const char *c : {"IMAGEN varchar(50) NULL", "TRANSMISION int NULL", "RECEPCION int NULL"})
                cn->Execute(QStringLiteral("ALTER TABLE V_MV_CPTE ADD ") + QString::fromLatin1(c));
    }
    void TearDown() override
    {
        // The registration is not tied to this fixture's databases, so it is cleared here;
        // otherwise a later test could get this test's answer.
        ADODB::registrarProcedimiento(QString::fromLatin1(modTropas::ProcedimientoLicencia), {});
        ConAjustes::TearDown();
    }

    // Creates a database with the schema, opens it, and takes the login parts from a DB_Dll that
    // configurar() has filled. It asks the fixture's own `base` for the engine, so the base SetUp
    // must have run first.
    BaseTpv otra()
    {
        BaseTpv d;
        d.base = prueba::baseConEsquema();
        d.cn = std::make_unique<ADODB::Connection>();
        d.cn->Open(d.base->cadena());
        DB_Dll datos;
        configurar(datos);
        d.servidor = datos.gServidor;
        d.usuario = datos.gUsuario;
        d.clave = datos.gUserPassWord;
        // On SQLite the name alone identifies the database. On PostgreSQL each one is a schema
        // inside a shared database, so the schema travels in the name: database "run" with schema
        // "s1" gives "run;Schema=s1".
        d.dbname = base->motor() == SqlDialecto::Motor::SQLite
                       ? d.base->nombre()
                       : d.base->baseDatos() + QStringLiteral(";Schema=") + d.base->nombre();
        return d;
    }
    void estadistica(const QString &clave, const QString &valor, const QString &grupo = QStringLiteral("VPS"))
    {
        // The delete ignores the group, so a key has one row at most even when a test stores it
        // again under another group.
        est.sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = ?"), {Valor(clave)});
        est.sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES (?, ?, ?)"),
                {Valor(grupo), Valor(clave), Valor(valor)});
    }
    QHash<QString, QString> estadisticas()
    {
        QHash<QString, QString> r;
        // Keys are upper-cased, so lookups must use capitals whatever case was stored. The group
        // is left out of the result; a test that cares about it has to query the table itself.
        for (const auto &f : est.filas(QStringLiteral("SELECT CLAVE, GRUPO, VALOR FROM TA_CONFIGURACION")))
            r.insert(f[QStringLiteral("CLAVE")].texto().toUpper(), f[QStringLiteral("VALOR")].textoNoNulo());
        return r;
    }

    // The central server's procedure answering `r` for the licence "LIC-1" (anything else: no values).
    void procedimiento(const Respuesta &r)
    {
        if (base->motor() == SqlDialecto::Motor::SQLite) {
            // The handler captures `r` by copy because it runs later, when the caller's temporary
            // is gone.
            ADODB::registrarProcedimiento(QString::fromLatin1(modTropas::ProcedimientoLicencia),
                                          [r](ADODB::Connection &, ADODB::Parameters &p) {
                                              if (r.falla)
                                                  throw ErrorVB(-2147217900, QStringLiteral("sin licencias"));
                                              // Returning without touching the outputs is how an
                                              // unknown licence looks; the PostgreSQL function
                                              // does the same by leaving its OUT values null.
                                              if (p[QStringLiteral("@Licencia")].Value.texto() != u"LIC-1")
                                                  return;
                                              p[QStringLiteral("@FTPServer")].Value = Valor(r.servidor);
                                              p[QStringLiteral("@FTPUsuario")].Value = Valor(r.usuario);
                                              p[QStringLiteral("@FTPClave")].Value = Valor(r.clave);
                                              p[QStringLiteral("@IdCliente")].Value = Valor(r.cliente);
                                          });
            return;
        }
        // Quotes the values written into the function's text, doubling inner quotes: p'1 becomes
        // 'p''1'. Without this the password used by listo() would break the CREATE FUNCTION
        // statement.
        auto lit = [](const QString &s) {
            return QStringLiteral("'") + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
        };
        // The failing body raises the same text as the SQLite handler. In the other one the four
        // values are substituted in a single call, so a value containing something like %2 is not
        // itself expanded.
        const QString cuerpo =
            r.falla ? QStringLiteral("BEGIN RAISE EXCEPTION 'sin licencias'; END")
                    : QStringLiteral(
                          "BEGIN IF lic = 'LIC-1' THEN ftpserver := %1; ftpusuario := %2; ftpclave := %3; "
                          "idcliente := %4; END IF; END")
                          .arg(lit(r.servidor), lit(r.usuario), lit(r.clave), lit(r.cliente));
        // The drop comes first because a test may define the answer twice, as the failed-step test
        // does, and a plain CREATE FUNCTION would be refused the second time.
        central.cn->ejecutarDelMotor(
            {QStringLiteral("DROP FUNCTION IF EXISTS sp_obtenerdatoslicencia(varchar)"),
             QStringLiteral(
                 "CREATE FUNCTION sp_obtenerdatoslicencia(lic varchar, OUT ftpserver varchar, OUT ftpusuario "
                 "varchar, OUT ftpclave varchar, OUT idcliente varchar) AS $f$ %1 $f$ LANGUAGE plpgsql")
                 .arg(cuerpo)});
    }
    // This point of sale's row at the central store.
    void filaCentral(const QString &codigo, const QString &cliente, const QString &descripcion)
    {
        // `baseServidor` and `serverRemoto` lead the copy to `pdv`. The fixed customer code C-77
        // is what the tests later expect both in the stored settings and as the account of the
        // copied note.
        central.sql(
            QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, idcliente, CodCliente, baseServidor, serverRemoto, "
                           "Descripcion) VALUES (?, ?, ?, ?, ?, ?)"),
            {Valor(codigo), Valor(cliente), Valor(QStringLiteral("C-77")), Valor(pdv.dbname),
             Valor(pdv.servidor), Valor(descripcion)});
    }
    void listo()
    {
        // The complete working set-up. The customer id CL1 is the same in the procedure's answer
        // and in the row. The quote in the password and the spaces around the description are
        // there to test quoting and trimming.
        procedimiento({QStringLiteral("ftp.central"), QStringLiteral("u1"), QStringLiteral("p'1"),
                       QStringLiteral("CL1")});
        filaCentral(QStringLiteral("   7"), QStringLiteral("CL1"), QStringLiteral("  Sucursal Norte  "));
    }

    // An order note of `lineas` lines here: two in unit "KG" (which the server lacks), the others "UN".
    void nota(const QString &id, int lineas = 3)
    {
        // Inserted only when absent, because a test may create several notes and the unit is
        // shared by them.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) SELECT 'KG', 'Kilogramo' "
                                "WHERE NOT EXISTS (SELECT 1 FROM V_TA_Unidad WHERE IdUnidad = 'KG')"));
        // The values are chosen to expose copying mistakes: a quote inside a text, the word "null"
        // as ordinary text, a fraction, a true flag, a date with seconds and real nulls. IMAGEN,
        // TRANSMISION and RECEPCION are filled here so that an empty column on the server proves
        // they were left out. CUENTA and NOMBRE hold local values that the copy has to replace.
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, NOMBRE, COMENTARIOS, "
                "OBSERVACIONES, IMPORTE, ANULADA, BLOQUEADA, FECHA, FECHAFINALIZACION, IMAGEN, TRANSMISION, "
                "RECEPCION) VALUES ('NP', ?, 0, 'LOCAL', 'Cliente local', ?, ?, ?, ?, NULL, ?, NULL, "
                "'x.png', 1, 1)"),
            {Valor(id), Valor(QStringLiteral("L'Amour SA")), Valor(QStringLiteral("null")), Valor(1234.5),
             Valor(true), Valor(QDateTime(QDate(2025, 3, 5), QTime(14, 25, 7)))});
        // The lines go in as one script. With the default of three, ART0 and ART1 use KG and ART2
        // uses UN, so one unit is needed twice.
        ADODB::Guion g;
        for (int i = 0; i < lineas; ++i)
            g.append(
                {QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                "DESCRIPCION, IdUnidad) VALUES ('NP', ?, 0, ?, ?, ?)"),
                 {Valor(id), Valor(QStringLiteral("ART%1").arg(i)), Valor(QStringLiteral("Línea %1").arg(i)),
                  Valor(i < 2 ? QStringLiteral("KG") : QStringLiteral("UN"))}});
        db->gCnn().Execute(g);
    }
    // Counts through the fixture's own connection rather than the one used by the copy, so rows of
    // a transaction that was not committed do not appear.
    int cuenta(const QString &tabla)
    {
        return pdv.filas(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla)
            .value(0)[QStringLiteral("N")]
            .CLng();
    }

    QTemporaryDir claves;
    BaseTpv est, central, pdv;
};

// Follows each stored setting back to its source: the FTP values and customer id come from the
// procedure, the customer code, base and name from the central row.
TEST_F(TransferenciaTpv, SettingsFromTheCentralServer)
{
    listo();
    modTropas::ObtieneDatosTransferencia();
    auto a = estadisticas();
    EXPECT_EQ(a.value(QStringLiteral("FTP_CODIGOCTA")), QStringLiteral("CL1"));
    EXPECT_EQ(a.value(QStringLiteral("FTP_SERVER")), QStringLiteral("ftp.central"));
    EXPECT_EQ(a.value(QStringLiteral("FTP_USER")), QStringLiteral("u1"));
    EXPECT_NE(a.value(QStringLiteral("FTP_PASS")), QStringLiteral("p'1")); // never in clear
    // The password has to survive the round trip, quote included; being different from the clear
    // text would not be enough.
    EXPECT_EQ(
        ModGruposEmp::LeeSecretoCompartido(a.value(QStringLiteral("FTP_PASS")), QStringLiteral("FTP_PASS")),
        QStringLiteral("p'1"));
    EXPECT_EQ(a.value(QStringLiteral("COD_CLIENTE_TPV")), QStringLiteral("C-77"));
    EXPECT_EQ(a.value(QStringLiteral("BASE_SERVER_TPV")), pdv.dbname);
    EXPECT_EQ(a.value(QStringLiteral("NOMBRE_REMOTO_TPV")), QStringLiteral("Sucursal Norte"));
    // The key did not exist before the call, so this shows the group in which a new setting is
    // created.
    EXPECT_EQ(est.filas(QStringLiteral("SELECT GRUPO FROM TA_CONFIGURACION WHERE CLAVE = 'FTP_USER'"))
                  .value(0)[QStringLiteral("GRUPO")]
                  .texto(),
              QStringLiteral("VPS"));

    // The local FTP host replaces the central one only; the other three keep the central values.
    fila(QStringLiteral("SERVERFTP_LOCAL"), QStringLiteral("'si'"));
    // Both the setting above and this host are in place before the second run. The central answer
    // is unchanged, so only FTP_SERVER may differ afterwards.
    modTropas::fijarServidorFtpLocal(QStringLiteral("ftp.local"));
    modTropas::ObtieneDatosTransferencia();
    a = estadisticas();
    EXPECT_EQ(a.value(QStringLiteral("FTP_SERVER")), QStringLiteral("ftp.local"));
    EXPECT_EQ(a.value(QStringLiteral("FTP_USER")), QStringLiteral("u1"));
    EXPECT_EQ(a.value(QStringLiteral("FTP_CODIGOCTA")), QStringLiteral("CL1"));
}

// Stores a recognisable old value under keys from both sources, the procedure and the central row,
// then makes the refresh stop at different points and checks that none was overwritten or blanked.
TEST_F(TransferenciaTpv, SettingsKeptWhenAStepFails)
{
    // Stored values that a failed step must leave alone.
    for (const char *k : {"FTP_SERVER", "FTP_USER", "COD_CLIENTE_TPV", "NOMBRE_REMOTO_TPV"})
        estadistica(QString::fromLatin1(k), QStringLiteral("viejo"));
    const QStringList llaves = {QStringLiteral("FTP_SERVER"), QStringLiteral("FTP_USER"),
                                QStringLiteral("COD_CLIENTE_TPV"), QStringLiteral("NOMBRE_REMOTO_TPV")};
    auto guardadas = [&] {
        QStringList r;
        const auto a = estadisticas();
        for (const QString &k : llaves)
            r << a.value(k);
        return r;
    };
    // Taken before the central answer is prepared, so the later comparison is against the stored
    // values themselves.
    const QStringList antes = guardadas();

    // A blank licence opens no connection.
    listo();
    // listo() has just made a full answer available, so unchanged values can only mean that the
    // blank licence stopped the refresh. The open flag checked below confirms that it stopped
    // before connecting.
    estadistica(QStringLiteral("LICENCIAPRINCIPAL"), QStringLiteral("  "), QStringLiteral("DATOS"));
    modTropas::ObtieneDatosTransferencia();
    EXPECT_FALSE(gDB_DllRemota().gOpenFlag);
    EXPECT_EQ(guardadas(), antes);

    // A failed procedure keeps the FTP keys; no row of this point of sale keeps its four keys.
    estadistica(QStringLiteral("LICENCIAPRINCIPAL"), QStringLiteral("LIC-1"), QStringLiteral("DATOS"));
    central.sql(QStringLiteral("DELETE FROM V_TA_TPV"));
    // With the table emptied as well, both sources fail in one run: the call raises an error and
    // the row lookup finds nothing.
    procedimiento({QString(), QString(), QString(), QString(), true});
    modTropas::ObtieneDatosTransferencia();
    // The connection did open this time, so the old values outlived the failed steps and not
    // merely a missing connection.
    EXPECT_TRUE(gDB_DllRemota().gOpenFlag);
    auto a = estadisticas();
    for (const char *k : {"FTP_SERVER", "FTP_USER", "COD_CLIENTE_TPV", "NOMBRE_REMOTO_TPV"})
        EXPECT_EQ(a.value(QString::fromLatin1(k)), QStringLiteral("viejo")) << k;
    // This key had no earlier value, so a failure must not create it, not even empty.
    EXPECT_FALSE(a.contains(QStringLiteral("FTP_PASS")));
}

TEST_F(TransferenciaTpv, OrderNoteCopiedWhole)
{
    listo();
    // The server already holds UN in its padded four-character form while the note says plain
    // "UN". The copy must see them as the same unit, or it would add a second one.
    pdv.sql(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  UN', 'Unidad')"));
    // An unrelated document takes ID 1 on the server, which is why the copied header is expected
    // to get 2.
    pdv.sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', 'X', 0)"));
    nota(QStringLiteral("0001000000042"));
    bool error = false;
    ASSERT_TRUE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000042"), error));
    EXPECT_FALSE(error);
    const auto c = pdv.filas(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'NP'"));
    ASSERT_EQ(c.size(), 1);
    const auto &h = c[0];
    EXPECT_EQ(h[QStringLiteral("CUENTA")].texto(), QStringLiteral("C-77"));
    EXPECT_EQ(h[QStringLiteral("NOMBRE")].texto(), QStringLiteral("Sucursal Norte"));
    EXPECT_EQ(h[QStringLiteral("ID")].CLng(), 2); // the server's own number
    // The first three were filled locally, so null means they were not sent. The last two were
    // null at the source and must arrive as null, not as zero, an empty text or a default date.
    for (const char *k : {"IMAGEN", "TRANSMISION", "RECEPCION", "BLOQUEADA", "FECHAFINALIZACION"})
        EXPECT_TRUE(h[QString::fromLatin1(k)].esNull()) << k;
    EXPECT_EQ(h[QStringLiteral("COMENTARIOS")].texto(), QStringLiteral("L'Amour SA"));
    // The four-letter text must stay a text; treating it as the SQL keyword would lose the remark.
    EXPECT_EQ(h[QStringLiteral("OBSERVACIONES")].texto(), QStringLiteral("null"));
    EXPECT_DOUBLE_EQ(h[QStringLiteral("IMPORTE")].CDbl(), 1234.5);
    EXPECT_NE(h[QStringLiteral("ANULADA")].CLng(), 0);
    EXPECT_EQ(h[QStringLiteral("FECHA")].CDate(), QDateTime(QDate(2025, 3, 5), QTime(14, 25, 7)));
    const auto l =
        pdv.filas(QStringLiteral("SELECT IDARTICULO, IdUnidad FROM V_MV_CPTEINSUMOS ORDER BY IDARTICULO"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2][QStringLiteral("IDUNIDAD")].texto(), QStringLiteral("UN"));
    // Two lines need KG, yet it may be added only once, and in the padded form the server uses.
    // Ordering by the code puts KG before UN.
    const auto u =
        pdv.filas(QStringLiteral("SELECT IdUnidad, DESCRIPCION FROM V_TA_Unidad ORDER BY IdUnidad"));
    ASSERT_EQ(u.size(), 2); // the missing unit once, the one there kept
    EXPECT_EQ(u[0][QStringLiteral("IDUNIDAD")].texto(), QStringLiteral("  KG"));
    EXPECT_EQ(u[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("Kilogramo"));

    // Again: the server refuses the duplicate, nothing more is written, the reason is shown.
    DialogosDePrueba dialogos;
    // The answer is queued before the call because the failure opens a message box during it.
    dialogos->responder(vbOK);
    EXPECT_FALSE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000042"), error));
    EXPECT_TRUE(error);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Error en base de datos ")));
    // The fixed prefix is 23 characters long, so more than 24 means that at least two characters
    // of the server's reason follow it.
    EXPECT_GT(dialogos->ultimo().texto.size(), 24);
    // Two headers are the unrelated FC document and the first copy; the refused attempt added
    // none.
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS")), 3);
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_Unidad")), 2);
}

TEST_F(TransferenciaTpv, RefusedLineKeepsNothing)
{
    listo();
    // The server refuses a second line of one article.
    pdv.sql(QStringLiteral("CREATE UNIQUE INDEX UX_LINEA ON V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDUNIDAD)"));
    // The unique index covers document type, number and unit. ART0 and ART1 both use KG, so the
    // second of them is refused once the first has been accepted, and the copy fails halfway.
    nota(QStringLiteral("0001000000043"));
    bool error = false;
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_FALSE(
            modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000043"), error));
        EXPECT_TRUE(error);
        EXPECT_EQ(dialogos->vistos().size(), 1);
    }
    // All three tables must be empty, units included: the server held no unit before, so a KG left
    // behind would show that units are written outside the transaction of the note.
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_Unidad")), 0);
}

// The point-of-sale server drops the link after the header and the first line: nothing of the note
// stays there, one box names the failure and the next copy goes through.
TEST_F(TransferenciaTpv, LinkLostMidCopyKeepsNothing)
{
    listo();
    nota(QStringLiteral("0001000000045"));
    const bool postgres = base->motor() == SqlDialecto::Motor::PostgreSQL;
    // PostgreSQL can break the link for real: the trigger fires after ART1 is inserted and
    // terminates the very session that is storing it. `pdv.cn` is another session and stays usable
    // for the checks.
    if (postgres)
        // The server itself ends the link while it stores the second line.
        pdv.cn->ejecutarDelMotor(
            {QStringLiteral("CREATE FUNCTION kd_corte() RETURNS trigger AS $f$ BEGIN PERFORM "
                            "pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $f$ LANGUAGE plpgsql"),
             QStringLiteral("CREATE TRIGGER kd_corte AFTER INSERT ON v_mv_cpteinsumos FOR EACH ROW WHEN "
                            "(NEW.idarticulo = 'ART1') EXECUTE FUNCTION kd_corte()")});
    int lineas = 0;
    // Watches the connection the copy will use. Only INSERT statements into the line table are
    // counted, so the header, the units and plain reads do not move the moment of the break.
    gDB_DllRemota().gCnn().observarSentencias([&](const QString &sql, const QList<QVariant> &) {
        if (!sql.contains(QLatin1String("V_MV_CPTEINSUMOS"), Qt::CaseInsensitive) ||
            !sql.trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive))
            return;
        if (++lineas == 1 && !postgres)
            gDB_DllRemota().gCnn().simularPerdidaConexion(1); // the second line finds no link
    });
    bool error = false;
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_FALSE(
            modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000045"), error));
        EXPECT_TRUE(error);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
        const QString texto = dialogos->ultimo().texto;
        ASSERT_TRUE(texto.startsWith(QStringLiteral("Error en base de datos "))) << texto.toStdString();
        // Skips the 23-character prefix and requires something readable after it, since a lost
        // link must still give the user a reason.
        EXPECT_FALSE(texto.mid(23).trimmed().isEmpty()) << texto.toStdString();
    }
    // The observer holds references to this test's local variables, so it has to go before they
    // do. Removing it also keeps the next copy from being counted.
    gDB_DllRemota().gCnn().observarSentencias({});
    // At least one line was sent, so the failure did not come from an earlier step such as
    // connecting or reading the settings.
    EXPECT_GE(lineas, 1);
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_Unidad")), 0);

    // The trigger would end the link again on ART1. Only the trigger is removed; the function it
    // called does nothing by itself.
    if (postgres)
        pdv.cn->ejecutarDelMotor({QStringLiteral("DROP TRIGGER kd_corte ON v_mv_cpteinsumos")});
    // The flag is still true from the lost copy, so it is cleared to let the check below speak for
    // the new attempt alone.
    error = false;
    EXPECT_TRUE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000045"), error));
    EXPECT_FALSE(error);
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS")), 3);
}

// A point of sale whose transfer settings are stored here (no licence to ask the central server
// about) sends note after note over the same connections: the statistics database's and the
// server's stay open, as a mark left in each session shows, and the time-out setting that says "0"
// already is not written again.
TEST_F(TransferenciaTpv, SuccessiveNotesKeepTheirConnections)
{
    // With no licence to ask about, the values stored below are the only source for the
    // destination. They are the ones the central row would otherwise supply: customer code, base,
    // server and name.
    estadistica(QStringLiteral("LICENCIAPRINCIPAL"), QString(), QStringLiteral("DATOS"));
    estadistica(QStringLiteral("COD_CLIENTE_TPV"), QStringLiteral("C-77"));
    estadistica(QStringLiteral("BASE_SERVER_TPV"), pdv.dbname);
    estadistica(QStringLiteral("SERVER_REMOTO_TPV"), pdv.servidor);
    estadistica(QStringLiteral("NOMBRE_REMOTO_TPV"), QStringLiteral("Sucursal Norte"));
    estadistica(QStringLiteral("TimeOut"), QStringLiteral("0"), QStringLiteral("BaseDeDatos"));
    nota(QStringLiteral("0001000000046"));
    nota(QStringLiteral("0001000000047"));
    bool error = false;
    // The first note opens both connections; the marks can only be left after it.
    ASSERT_TRUE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000046"), error));
    // A temporary table belongs to its session and disappears with it, so finding it later proves
    // that the session is the same.
    for (DB_Dll *d : {&gDB_DllRemota(), &gDB_DllEstadisticas()})
        d->gCnn().ejecutarDelMotor({QStringLiteral("CREATE TEMP TABLE kd_marca_sesion (n int)")});
    int escrituras = 0;
    // Installed after the mark was created, so that statement is not counted. Whatever does not
    // begin with SELECT counts as a write.
    gDB_DllEstadisticas().gCnn().observarSentencias([&](const QString &sql, const QList<QVariant> &) {
        if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            ++escrituras;
    });
    ASSERT_TRUE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000047"), error));
    gDB_DllEstadisticas().gCnn().observarSentencias({});
    EXPECT_FALSE(error);
    EXPECT_EQ(escrituras, 0) << "the settings are only read";
    // The query throws if the table is unknown, which is what a newly opened session would do.
    for (DB_Dll *d : {&gDB_DllRemota(), &gDB_DllEstadisticas()})
        EXPECT_NO_THROW(d->gCnn().ejecutarDelMotor({QStringLiteral("SELECT COUNT(*) FROM kd_marca_sesion")}))
            << "the connection was opened again";
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE")), 2);
    // Two notes of three lines each give six.
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTEINSUMOS")), 6);
}

// Removes one requirement at a time while the others hold, so each refusal has a single cause. The
// central row is changed between calls and takes effect because the settings are fetched again for
// each note.
TEST_F(TransferenciaTpv, NothingCopiedWithoutCodeServerOrDocument)
{
    listo();
    nota(QStringLiteral("0001000000044"));
    bool error = false;
    // Not here.
    EXPECT_FALSE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000099"), error));
    // A blank customer code at the central store.
    central.sql(QStringLiteral("UPDATE V_TA_TPV SET CodCliente = ' '"));
    EXPECT_FALSE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000044"), error));
    // A server that does not open.
    central.sql(QStringLiteral("UPDATE V_TA_TPV SET CodCliente = 'C-77', baseServidor = ?"),
                {Valor(base->motor() == SqlDialecto::Motor::SQLite ? carpeta.filePath(QStringLiteral("no.db"))
                                                                   : QStringLiteral("kd_no_existe_tpv"))});
    // The customer code is valid again here, so only the destination can stop the copy: a file
    // that does not exist on SQLite, an unknown database name on PostgreSQL.
    EXPECT_FALSE(
        modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), QStringLiteral("0001000000044"), error));
    // The flag is still false at this point, unlike after a refused insert, where the call returns
    // false and also sets it.
    EXPECT_FALSE(error);
    EXPECT_EQ(cuenta(QStringLiteral("V_MV_CPTE")), 0);
}

TEST_F(TransferenciaTpv, ReplenishmentOrderType)
{
    // Ordered by book number, so with two rows the newly created one, having the higher number, is
    // r[1].
    auto np = [&] {
        return filas(
            QStringLiteral("SELECT X_SUC_DEFAULT, UNEGOCIO, TALONARIO, DESCRIPCION, LETRAS FROM V_TA_CPTE "
                           "WHERE CODIGO = 'NP' ORDER BY TALONARIO"));
    };
    // The business unit is given as "3" and expected in the row as "   3", padded to four
    // characters like the other codes.
    gUnidadNegocio = QStringLiteral("3");
    EXPECT_FALSE(modTropas::VerificaCptePedidoReposicion()); // no branch
    fila(QStringLiteral("TPV_SUCURSAL"), QStringLiteral("'12'"));
    ASSERT_TRUE(modTropas::VerificaCptePedidoReposicion());
    auto r = np();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("X_SUC_DEFAULT")].CLng(), 12);
    EXPECT_EQ(r[0][QStringLiteral("UNEGOCIO")].texto(), QStringLiteral("   3"));
    EXPECT_EQ(r[0][QStringLiteral("TALONARIO")].CLng(), 0);
    EXPECT_EQ(r[0][QStringLiteral("DESCRIPCION")].texto(), QStringLiteral("NOTA DE PEDIDO POR REPOSICION"));
    // A second call finds the row for branch 12 and succeeds without adding another.
    EXPECT_TRUE(modTropas::VerificaCptePedidoReposicion());
    EXPECT_EQ(np().size(), 1);

    // Another branch's row gives the new one the next book.
    ejecutar(*db,
             QStringLiteral("UPDATE V_TA_CPTE SET TALONARIO = 4, X_SUC_DEFAULT = 1 WHERE CODIGO = 'NP'"));
    // The existing row now belongs to branch 1 with book 4, so branch 12 has none and gets a new
    // row with book 4 + 1 = 5.
    ASSERT_TRUE(modTropas::VerificaCptePedidoReposicion());
    r = np();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1][QStringLiteral("TALONARIO")].CLng(), 5);
    EXPECT_EQ(r[1][QStringLiteral("X_SUC_DEFAULT")].CLng(), 12);

    // A branch that is not a whole number.
    ejecutar(
        *db,
        QStringLiteral(
            "UPDATE TA_CONFIGURACION SET VALOR = '1; DROP TABLE V_TA_CPTE' WHERE CLAVE = 'TPV_SUCURSAL'"));
    // The text begins with a digit, so a reader that stopped at the first non-digit would accept
    // it as branch 1. The whole value has to be refused, and the two rows still being there shows
    // that no part of it was executed.
    EXPECT_FALSE(modTropas::VerificaCptePedidoReposicion());
    EXPECT_EQ(np().size(), 2);
}

} // namespace
