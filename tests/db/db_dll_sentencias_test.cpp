// The database object: running statements and opening recordsets, on the engine of this run.
#include "db/db_dll.h"
#include "db_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/enlace_prueba.h"
#include "support/log_errores_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

using prueba::ConObjetoDB;

namespace {

class Sentencias : public ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        DB_Dll &db = abierto();
        ejecutar(db,
                 QStringLiteral(
                     "CREATE TABLE T_ZONAS (Codigo varchar(4) NOT NULL PRIMARY KEY, Zona varchar(30) NULL)"));
        ejecutar(db, QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Norte')"));
        ejecutar(db, QStringLiteral("INSERT INTO T_ZONAS VALUES ('   2', 'Sur')"));
    }
};

TEST_F(Sentencias, PreparaElTextoAntesDeEnviarlo)
{
    DB_Dll &db = gDB_Dll();
    db.gEsAdmin = false;
    struct Caso {
        const char *texto, *enviado;
    } casos[] = {
        // The mark goes, whatever its letter case, and then nothing else is rewritten.
        {"UPDATE @admin_T_ZONAS SET Zona = 'x' WHERE 1 = 0 DROP TABLE MA_CUENTAS CREATE TABLE V_TA_CAJAS (a "
         "int)",
         "UPDATE T_ZONAS SET Zona = 'x' WHERE 1 = 0 DROP TABLE MA_CUENTAS CREATE TABLE V_TA_CAJAS (a int)"},
        // CREATE and DROP without DELETE: the shared synonyms.
        {"DROP VIEW V_X CREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1 = 1",
         "DROP VIEW V_X CREATE VIEW V_X AS SELECT * FROM SS_MA_CUENTAS WHERE 1 = 1"},
        {"DROP VIEW V_X CREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1 = 1 DELETE FROM T",
         "DROP VIEW V_X CREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1 = 1 DELETE FROM T"},
        // Ordinary statements are never rewritten to synonyms.
        {"SELECT * FROM MA_CUENTAS WHERE 1 = 0", "SELECT * FROM MA_CUENTAS WHERE 1 = 0"},
        // The mark, CREATE, DROP and DELETE inside a literal are text: the value stays as typed.
        {"UPDATE T_ZONAS SET Zona = 'Juan @Admin_Perez' WHERE 1 = 0",
         "UPDATE T_ZONAS SET Zona = 'Juan @Admin_Perez' WHERE 1 = 0"},
        {"UPDATE @Admin_T_ZONAS SET Zona = 'A@ADMIN_B' WHERE 1 = 0",
         "UPDATE T_ZONAS SET Zona = 'A@ADMIN_B' WHERE 1 = 0"},
        {"UPDATE T_ZONAS SET Zona = 'CREATE DROP' WHERE Zona = ' MA_CUENTAS ' OR 1 = 0",
         "UPDATE T_ZONAS SET Zona = 'CREATE DROP' WHERE Zona = ' MA_CUENTAS ' OR 1 = 0"},
        {"DROP VIEW V_X CREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE X = 'DELETE'",
         "DROP VIEW V_X CREATE VIEW V_X AS SELECT * FROM SS_MA_CUENTAS WHERE X = 'DELETE'"},
    };
    for (const Caso &c : casos) {
        QString sql = QString::fromUtf8(c.texto);
        long afectados = -1;
        db.EjecutaConsultaSQL(sql, afectados);
        EXPECT_EQ(sql, QString::fromUtf8(c.enviado));
    }
}

// Texts with the mark, owner prefixes, table hints, backslashes and wildcards are stored as typed and
// found again by a bound read and by a literal one, through the statement runner and the recordsets.
TEST_F(Sentencias, LosTextosSeGuardanYSeLeenComoSeEscribieron)
{
    DB_Dll &db = gDB_Dll();
    db.gEsAdmin = false;
    const QStringList textos = {
        QStringLiteral("Juan @Admin_Perez"), QStringLiteral("A@admin_B"), QStringLiteral("dbo.MA_CUENTAS"),
        QStringLiteral("with(nolock) x"),    QStringLiteral("C:\\T\\n"),  QStringLiteral("50% de_x"),
        QStringLiteral("' MA_CUENTAS '"),
    };
    for (int i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(textos[i].toStdString());
        const QString codigo = QStringLiteral("%1").arg(10 + i, 4);
        QString literal = textos[i];
        literal.replace(u'\'', QStringLiteral("''"));
        QString sql = QStringLiteral("INSERT INTO @Admin_T_ZONAS (Codigo, Zona) VALUES ('%1', '%2')")
                          .arg(codigo, literal);
        long afectados = 0;
        db.EjecutaConsultaSQL(sql, afectados);
        ASSERT_EQ(db.gCnn().Errors().Count(), 0);
        ADODB::Recordset rs;
        sql = QStringLiteral("SELECT Codigo, Zona FROM T_ZONAS WHERE Zona = '%1'").arg(literal);
        db.AbrirRecordset(sql, rs);
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields(0).Value().textoNoNulo(), codigo);
        EXPECT_EQ(rs.Fields(1).Value().textoNoNulo(), textos[i]);
        db.CierraRecordset(rs);
        sql = QStringLiteral("SELECT Codigo FROM T_ZONAS WHERE Zona = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(textos[i])});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields(0).Value().textoNoNulo(), codigo);
        db.CierraRecordset(rs);
    }
}

TEST_F(Sentencias, CuentaLasFilasYEntregaOTiraElResultado)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Centro'");
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    EXPECT_EQ(afectados, 2);
    EXPECT_EQ(db.gCnn().Errors().Count(), 0);

    sql = QStringLiteral("SELECT Codigo FROM T_ZONAS ORDER BY Codigo");
    std::shared_ptr<ADODB::Recordset> ninguno;
    db.EjecutaConsultaSQL(sql, afectados, ninguno);
    EXPECT_EQ(ninguno, nullptr) << "with no recordset given the result is dropped";
    auto rs = std::make_shared<ADODB::Recordset>();
    const auto anterior = rs;
    db.EjecutaConsultaSQL(sql, afectados, rs);
    ASSERT_NE(rs, anterior);
    ASSERT_EQ(rs->State(), ADODB::adStateOpen);
    EXPECT_EQ(rs->RecordCount(), 2);
}

TEST_F(Sentencias, UnaSentenciaQueFallaNoLanzaYDejaLaFallaDescrita)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Otra')");
    long afectados = -1;
    EXPECT_NO_THROW(db.EjecutaConsultaSQL(sql, afectados));
    ASSERT_GE(db.gCnn().Errors().Count(), 1);
    EXPECT_EQ(db.gCnn().Errors().Item(0).Number, ADODB::Errores::Integridad);
    EXPECT_FALSE(db.gCnn().Errors().Item(0).Description.isEmpty());

    // An object never opened: the failure is described too.
    reiniciarObjetosDB();
    sql = QStringLiteral("DELETE FROM T_ZONAS");
    EXPECT_NO_THROW(gDB_Dll().EjecutaConsultaSQL(sql, afectados));
    ASSERT_EQ(gDB_Dll().gCnn().Errors().Count(), 1);
    EXPECT_EQ(gDB_Dll().gCnn().Errors().Item(0).Number, ADODB::Errores::ObjetoCerrado);
}

// A failed statement's cause comes back from the call that ran it, with the server's native number
// (a duplicate key, a missing table), and the same as the connection's entry; a call that ran
// returns none, even after one that failed.
TEST_F(Sentencias, LaFallaVuelveDeLaLlamadaQueLaCorrio)
{
    DB_Dll &db = gDB_Dll();
    DialogosDePrueba dialogos;
    long afectados = -1;
    QString duplicada = QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Otra')");
    const auto porTexto = db.EjecutaConsultaSQL(duplicada, afectados);
    ASSERT_TRUE(porTexto.has_value());
    EXPECT_EQ(porTexto->Number, ADODB::Errores::Integridad);
    EXPECT_TRUE(ADODB::Errores::EsClaveDuplicada(porTexto->NativeError)) << porTexto->NativeError;
    EXPECT_EQ(porTexto->Description, db.gCnn().Errors().Item(0).Description);

    const auto ligada = db.EjecutaSentencia({QStringLiteral("INSERT INTO T_ZONAS VALUES (?, ?)"),
                                             {Valor(QStringLiteral("   2")), Valor(QStringLiteral("x"))}},
                                            afectados);
    ASSERT_TRUE(ligada.has_value());
    EXPECT_TRUE(ADODB::Errores::EsClaveDuplicada(ligada->NativeError));
    EXPECT_FALSE(db.EjecutaSentencia({QStringLiteral("UPDATE T_ZONAS SET Zona = ? WHERE Codigo = ?"),
                                      {Valor(QStringLiteral("Este")), Valor(QStringLiteral("   1"))}},
                                     afectados)
                     .has_value());
    EXPECT_EQ(afectados, 1);

    // What the connection raises carries the native number too.
    try {
        db.gCnn().Execute(QStringLiteral("INSERT INTO T_ZONAS VALUES (?, ?)"),
                          {Valor(QStringLiteral("   1")), Valor(QStringLiteral("y"))});
        ADD_FAILURE() << "the duplicate was stored";
    } catch (const ErrorVB &e) {
        EXPECT_TRUE(ADODB::Errores::EsClaveDuplicada(e.NativeError)) << e.NativeError;
    }

    // A read that did not open (the operator told to go on) returns its cause; one that opened, none.
    dialogos->responder(vbIgnore);
    ADODB::Recordset rs;
    QString falta = QStringLiteral("SELECT * FROM T_NO_EXISTE WHERE Codigo = ?");
    const auto lectura = db.AbrirRecordsetConParametros(falta, rs, {Valor(QStringLiteral("1"))});
    ASSERT_TRUE(lectura.has_value());
    EXPECT_EQ(lectura->Number, ADODB::Errores::ObjetoInexistente);
    EXPECT_EQ(rs.State(), ADODB::adStateClosed);
    QString existe = QStringLiteral("SELECT * FROM T_ZONAS WHERE Codigo = ?");
    EXPECT_FALSE(db.AbrirRecordsetConParametros(existe, rs, {Valor(QStringLiteral("   1"))}).has_value());
    EXPECT_EQ(rs.State(), ADODB::adStateOpen);
    db.CierraRecordset(rs);
}

// A value too long for its column is refused by the engine (PostgreSQL by the type, SQLite by a
// table that checks it): the statement did not run, and its failure stays for the caller, through
// both statement runners (it is no truncation notice to clear).
TEST_F(Sentencias, UnValorDemasiadoLargoQuedaComoError)
{
    DB_Dll &db = gDB_Dll();
    DialogosDePrueba dialogos;
    ejecutar(db, QStringLiteral(
                     "CREATE TABLE T_LARGO (X varchar(4) NULL, CONSTRAINT kdlen_X CHECK (LEN(X) <= 4))"));
    for (bool rsql : {false, true}) {
        SCOPED_TRACE(rsql ? "EjecutaConsultaRSQL" : "EjecutaConsultaSQL");
        QString sql = QStringLiteral("INSERT INTO T_LARGO (X) VALUES ('abcdefgh')");
        long afectados = -1;
        if (rsql) {
            // That runner tells the operator of the errors it does not leave silently.
            dialogos->responder(vbOK);
            db.EjecutaConsultaRSQL(sql, afectados);
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador!!!"));
        } else {
            db.EjecutaConsultaSQL(sql, afectados);
        }
        ASSERT_EQ(db.gCnn().Errors().Count(), 1);
        EXPECT_EQ(db.gCnn().Errors().Item(0).NativeError, ADODB::Errores::NativoTruncado);
        EXPECT_FALSE(db.gCnn().Errors().Item(0).Description.isEmpty());
        auto rs = db.gCnn().Execute(QStringLiteral("SELECT COUNT(*) AS N FROM T_LARGO"));
        EXPECT_EQ(rs->Fields(0).Value().CLng(), 0);
    }

    // PostgreSQL's own length type, on a table made outside the program, refuses the value by its
    // type (SQLSTATE 22001): the same error, left for the caller.
    if (base->motor() != SqlDialecto::Motor::PostgreSQL)
        return;
    {
        QString error;
        ASSERT_TRUE(prueba::abrirPostgres(QStringLiteral("kd_largo_nativo"), &error, base->baseDatos()))
            << error.toStdString();
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("kd_largo_nativo")));
        ASSERT_TRUE(
            q.exec(QStringLiteral("CREATE TABLE \"%1\".t_nativo (x varchar(4) NULL)").arg(base->nombre())))
            << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kd_largo_nativo"));
    QString sql = QStringLiteral("INSERT INTO T_NATIVO (X) VALUES ('abcdefgh')");
    long afectados = -1;
    db.EjecutaConsultaSQL(sql, afectados);
    ASSERT_EQ(db.gCnn().Errors().Count(), 1);
    EXPECT_EQ(db.gCnn().Errors().Item(0).NativeError, ADODB::Errores::NativoTruncado);
    EXPECT_EQ(db.gCnn().Errors().Item(0).SQLState, QStringLiteral("22001"));
    auto rs = db.gCnn().Execute(QStringLiteral("SELECT COUNT(*) AS N FROM T_NATIVO"));
    EXPECT_EQ(rs->Fields(0).Value().CLng(), 0);
}

TEST_F(Sentencias, UnEnlacePerdidoSeReparaSalvoEnTextosDeTransaccion)
{
    DB_Dll &db = gDB_Dll();
    long afectados = 0;

    // A text with "TRANS": no treatment, the lost link stays reported.
    db.gCnn().simularPerdidaConexion();
    QString sql = QStringLiteral("BEGIN TRANSACTION\nUPDATE T_ZONAS SET Zona = 'x'\nCOMMIT TRANSACTION");
    db.EjecutaConsultaSQL(sql, afectados);
    ASSERT_EQ(db.gCnn().Errors().Count(), 1);
    EXPECT_EQ(db.gCnn().Errors().Item(0).NativeError, ADODB::Errores::NativoRedPerdida);

    // Any other text: reconnected silently and run again.
    sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Este' WHERE Codigo = '   2'");
    db.EjecutaConsultaSQL(sql, afectados);
    EXPECT_EQ(afectados, 1);
    EXPECT_EQ(db.gCnn().Errors().Count(), 0);
    EXPECT_TRUE(db.gOpenFlag);
}

TEST_F(Sentencias, DentroDeUnaTransaccionNoSeRepiteElPaso)
{
    DB_Dll &db = gDB_Dll();
    db.gCnn().BeginTrans();
    long afectados = 0;
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Primera' WHERE Codigo = '   1'");
    db.EjecutaConsultaSQL(sql, afectados);
    db.gCnn().simularPerdidaConexion();
    sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Segunda' WHERE Codigo = '   2'");
    db.EjecutaConsultaSQL(sql, afectados);

    // The connection is back, outside any transaction, and the failure is reported.
    ASSERT_EQ(db.gCnn().Errors().Count(), 1);
    EXPECT_EQ(db.gCnn().Errors().Item(0).NativeError, ADODB::Errores::NativoRedPerdida);
    EXPECT_EQ(db.gCnn().nivelTransaccion(), 0);
    auto rs = db.gCnn().Execute(QStringLiteral("SELECT Zona FROM T_ZONAS ORDER BY Codigo"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("Norte"))
        << "the lost transaction is not committed";
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("Sur")) << "the failed step was not run again";
    rs.reset();

    // The owner of the lost transaction rolls it back, as a call or as a text: quiet, once. A later
    // rollback with no transaction is the error it always was.
    EXPECT_NO_THROW(db.gCnn().RollbackTrans());
    EXPECT_EQ(db.gCnn().Errors().Count(), 0);
    EXPECT_THROW(db.gCnn().RollbackTrans(), ErrorVB);
    db.gCnn().BeginTrans();
    db.gCnn().simularPerdidaConexion();
    sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Tercera' WHERE Codigo = '   2'");
    db.EjecutaConsultaSQL(sql, afectados);
    sql = QStringLiteral("ROLLBACK TRANSACTION");
    db.EjecutaConsultaSQL(sql, afectados);
    EXPECT_EQ(db.gCnn().Errors().Count(), 0);
    EXPECT_EQ(db.gCnn().nivelTransaccion(), 0);
    // A transaction begun since is an ordinary one.
    db.gCnn().BeginTrans();
    db.gCnn().simularPerdidaConexion();
    db.EjecutaConsultaSQL(sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'x' WHERE 1 = 0"), afectados);
    db.gCnn().BeginTrans();
    EXPECT_NO_THROW(db.gCnn().RollbackTrans());
    EXPECT_THROW(db.gCnn().RollbackTrans(), ErrorVB);
}

// A link lost in the middle of a text: the text runs again only when nothing of it can have run;
// otherwise the failure stays reported and goes to the log.
TEST_F(Sentencias, UnTextoCortadoSoloSeRepiteSiNadaDeElCorrio)
{
    DB_Dll &db = gDB_Dll();
    ejecutar(db, QStringLiteral("CREATE TABLE T_MOVS (Detalle varchar(20) NULL)"));
    auto contar = [&](const char *detalle) {
        auto rs = db.gCnn().Execute(
            QStringLiteral("SELECT COUNT(*) FROM T_MOVS WHERE Detalle = '%1'").arg(QLatin1String(detalle)));
        return rs->Fields(0).Value().CLng();
    };
    struct Caso {
        int tras;
        int primero, segundo;
        bool informada;
    } casos[] = {
        {0, 1, 1, false}, // nothing had reached the server: run again, once
        {1, 1, 0, true},  // the first insert ran: not run again
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tras);
        ejecutar(db, QStringLiteral("DELETE FROM T_MOVS"));
        QFile::remove(db.gLogErr);
        QString sql = prueba::conCorte(db.gCnn(),
                                       {QStringLiteral("INSERT INTO T_MOVS VALUES ('primero')"),
                                        QStringLiteral("INSERT INTO T_MOVS VALUES ('segundo')")},
                                       c.tras)
                          .join(QStringLiteral("\r\n"));
        long afectados = 0;
        db.EjecutaConsultaSQL(sql, afectados);
        EXPECT_TRUE(db.gOpenFlag) << "the link is repaired for what follows";
        if (c.informada) {
            ASSERT_EQ(db.gCnn().Errors().Count(), 1);
            EXPECT_EQ(db.gCnn().Errors().Item(0).NativeError, ADODB::Errores::NativoRedPerdida);
            const QString log = leerLog();
            EXPECT_TRUE(log.contains(QStringLiteral("Rutina: - EjecutaConsultaSQL Mensaje Ha ocurrido el "
                                                    "Siguiente Error (-2147467259) Error general de red.")))
                << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("no se volvió a ejecutar")));
        } else {
            EXPECT_EQ(db.gCnn().Errors().Count(), 0);
            EXPECT_TRUE(leerLog().isEmpty());
        }
        EXPECT_EQ(contar("primero"), c.primero);
        EXPECT_EQ(contar("segundo"), c.segundo);
    }
}

TEST_F(Sentencias, UnEnlaceQueNoVuelvePreguntaYCerrarTerminaElPrograma)
{
    DB_Dll &db = gDB_Dll();
    db.gConnString = cadenaRota();
    db.gCnn().simularPerdidaConexion();
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'x'");
    long afectados = 0;
    EXPECT_THROW(db.EjecutaConsultaSQL(sql, afectados), prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral(
                  "\r\n\r\n\r\nSe perdio la conexion con la base de datos %1\r\n Servidor %2\r\n\r\n"
                  "Elija SI para reintentar conectarse\r\nElija NO para cerrar la aplicacion\r\n\r\n\r\n")
                  .arg(db.gDBName, db.gServidor));
    EXPECT_EQ(dialogos->ultimo().botones, vbYesNo);
}

TEST_F(Sentencias, EjecutaConsultaRSQLAseguraLaConexion)
{
    DB_Dll &db = gDB_Dll();
    db.gCnn().Close();
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Oeste'");
    long afectados = 0;
    db.EjecutaConsultaRSQL(sql, afectados);
    EXPECT_EQ(afectados, 2) << "reopened before running";

    // A failure in the command text: silent.
    sql = QStringLiteral("UPDATE T_NO_EXISTE SET Zona = 'x'");
    DialogosDePrueba dialogos;
    db.EjecutaConsultaRSQL(sql, afectados);
    EXPECT_EQ(db.gCnn().Errors().Item(0).Number, ADODB::Errores::ObjetoInexistente);
}

TEST_F(Sentencias, AbrirRecordsetUsaLosSinonimos)
{
    DB_Dll &db = gDB_Dll();
    ejecutar(db, QStringLiteral("CREATE TABLE MA_CUENTAS (Nombre varchar(20) NULL)"));
    ejecutar(db, QStringLiteral("CREATE TABLE SS_MA_CUENTAS (Nombre varchar(20) NULL)"));
    ejecutar(db, QStringLiteral("INSERT INTO MA_CUENTAS VALUES ('propia')"));
    ejecutar(db, QStringLiteral("INSERT INTO SS_MA_CUENTAS VALUES ('compartida')"));

    ADODB::Recordset rs;
    for (bool admin : {false, true}) {
        db.gEsAdmin = admin;
        QString sql = QStringLiteral("SELECT Nombre FROM MA_CUENTAS WHERE 1 = 1");
        db.AbrirRecordset(sql, rs);
        ASSERT_EQ(rs.State(), ADODB::adStateOpen);
        EXPECT_EQ(rs.Fields(0).Value().texto(),
                  admin ? QStringLiteral("propia") : QStringLiteral("compartida"));
        EXPECT_EQ(sql.contains(QStringLiteral("SS_MA_CUENTAS")), !admin)
            << "the rewritten text is written back";
    }
    db.CierraRecordset(rs);
    EXPECT_EQ(rs.State(), ADODB::adStateClosed);
    EXPECT_NO_THROW(db.CierraRecordset(rs));
}

// Inside an open transaction a failure offers nothing again and waits on no dialog: the read,
// the lookups and the general handler keep it quiet (logged), for the transaction's owner to roll
// back and tell once; the first failure is the one kept.
TEST_F(Sentencias, DentroDeUnaTransaccionLaFallaSeGuardaParaSuDueno)
{
    DB_Dll &db = gDB_Dll();
    DialogosDePrueba dialogos;
    db.tomarFallaEnTransaccion();
    {
        ADODB::Transaccion tx(db.gCnn());
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM T_NO_EXISTE");
        db.AbrirRecordset(sql, rs);
        EXPECT_EQ(rs.State(), ADODB::adStateClosed);
        EXPECT_FALSE(db.ExisteEnTabla(QStringLiteral("T_NO_EXISTE_TAMPOCO"), QStringLiteral("1"),
                                      QStringLiteral("Codigo")));
        EXPECT_EQ(
            db.TratamientoErrores(ErrorVB(5, QStringLiteral("otra")), std::nullopt, QStringLiteral("X")),
            vbAbort);
        EXPECT_TRUE(dialogos->vistos().empty());
    }
    const auto falla = db.tomarFallaEnTransaccion();
    ASSERT_TRUE(falla.has_value());
    EXPECT_EQ(falla->Number, ADODB::Errores::ObjetoInexistente);
    EXPECT_FALSE(db.tomarFallaEnTransaccion().has_value()) << "taken once";
    // Outside a transaction the dialog is back.
    dialogos->responder(vbAbort);
    EXPECT_EQ(db.TratamientoErrores(ErrorVB(5, QStringLiteral("otra"))), vbAbort);
    EXPECT_EQ(dialogos->vistos().size(), 1u);
}

TEST_F(Sentencias, AbrirRecordsetReintentaOIgnoraSegunElDialogo)
{
    DB_Dll &db = gDB_Dll();
    DialogosDePrueba dialogos;
    dialogos->responder(vbRetry);
    dialogos->responder(vbIgnore);
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM T_NO_EXISTE");
    db.AbrirRecordset(sql, rs);
    ASSERT_EQ(dialogos->vistos().size(), 2) << "Retry opened it again";
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
        QStringLiteral("Ha ocurrido el Siguiente Error (%1) ").arg(ADODB::Errores::ObjetoInexistente)));
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("- AbrirRecordset")));
    EXPECT_EQ(dialogos->ultimo().botones, vbAbortRetryIgnore);
    EXPECT_EQ(rs.State(), ADODB::adStateClosed) << "Ignore went on without the recordset";

    // A failure the provider reports under the unspecified number is no lost link: no reconnection.
    if (prueba::pruebaEnPostgres()) {
        dialogos->limpiar();
        dialogos->responder(vbAbort);
        QString division = QStringLiteral("SELECT 1 / 0 AS x");
        db.AbrirRecordset(division, rs);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
            QStringLiteral("Ha ocurrido el Siguiente Error (-2147467259) ")));
    }

    // A connection that cannot be made sure of (an Oracle string has no engine here).
    dialogos->limpiar();
    db.gCnn().Close();
    db.gConnString = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=ORA;User Id=u;Password=p;");
    dialogos->responder(vbAbort);
    dialogos->responder(vbAbort);
    db.AbrirRecordset(sql, rs);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("Ha ocurrido el Siguiente Error (-2147221503) No hay conexión con la base de datos."));
    EXPECT_FALSE(dialogos->vistos()[0].texto.contains(QStringLiteral("Password=p")));
}

// Every failure of the data layer goes to the error log with the statement that failed (on one
// line, the password masked), whether the operator was asked or the caller was left to tell it.
TEST_F(Sentencias, CadaFallaQuedaEnElRegistroConSuSentencia)
{
    DB_Dll &db = gDB_Dll();
    db.gLogErr = carpeta.filePath(QStringLiteral("KDERR.LOG"));
    db.gUserPassWord = QStringLiteral("clave-base");
    DialogosDePrueba dialogos;
    struct Caso {
        const char *rutina;
        std::function<void(QString &)> correr;
    };
    const Caso casos[] = {
        {"AbrirRecordset",
         [&](QString &sql) {
             ADODB::Recordset rs;
             dialogos->responder(vbAbort);
             db.AbrirRecordset(sql, rs);
         }},
        {"EjecutaConsultaSQL",
         [&](QString &sql) {
             long afectados = 0;
             db.EjecutaConsultaSQL(sql, afectados);
         }},
        {"EjecutaSentencia",
         [&](QString &sql) {
             long afectados = 0;
             db.EjecutaSentencia(ADODB::Sentencia{sql, {Valor(QStringLiteral("x"))}}, afectados);
         }},
        {"ExisteEnTabla",
         [&](QString &) {
             dialogos->responder(vbAbort);
             db.ExisteEnTabla(QStringLiteral("T_ZONAS"), QStringLiteral("1"), QStringLiteral("NoHay"));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rutina);
        QFile::remove(db.gLogErr);
        QString sql = QStringLiteral("SELECT NoHay FROM T_ZONAS\n WHERE Zona <> 'clave-base' OR Zona = ?");
        c.correr(sql);
        const QString log = leerLog();
        EXPECT_TRUE(log.contains(QStringLiteral("Rutina: - ") + QString::fromLatin1(c.rutina)))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral(" Sentencia: SELECT "))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("NoHay"))) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("clave-base"))) << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("\r\n")), log.count(QStringLiteral("Rutina:")))
            << "one line per entry";
    }
}

} // namespace
