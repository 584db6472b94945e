// Recording status movements on the engine of this run: numbering per business unit, the notes,
// the technician and the date of a movement, two stations and another program taking numbers at
// once, and the refusals.
#include "visor_prueba.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "support/hijo_comun.h"
#include "support/hijo_prueba.h"
#include "viewer/estados.h"

#include <gtest/gtest.h>
#include <QSqlQuery>

namespace {

// The document whose movements the tests record. The seeded rows and those of the other program
// use other numbers, so movimientos() finds only what the routine stored; its query repeats this
// number as text, and the two must change together.
const QString IdEstadosTest = QStringLiteral("000100000007X");

// Each test starts with unit 1 selected, two statuses in the catalogue and a server clock that
// stands still. Tests move the numbering by seeding rows and then record through registrar, whose
// callback runs after the number is read and before the row is inserted. That is the moment the
// concurrency tests use to interfere.
class Estados : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        // Unit and status codes are stored padded with blanks on the left to four characters, so a
        // plain "1" here would not match the seeded rows.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES "
                                "('   1', 'INGRESADO', 'P'), ('   3', 'FINALIZADO', 'F')"));
        // The 42 seconds are there to be dropped: movements are stored as 10/06/24 09:05.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 6, 10), QTime(9, 5, 42)));
        ASSERT_EQ(servidor->error(), QString());
    }
    void TearDown() override
    {
        servidor.reset();
        ConVisor::TearDown();
    }
    // Puts a row straight into the table, without the routine under test, to set the last number
    // used in a unit: after a row 41 the next movement there must be 42. It belongs to another
    // document, so movimientos() leaves it out.
    void movimientoEn(const QString &unidad, int nromov)
    {
        ejecutar(
            QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO) "
                           "VALUES (%1, %2, 'OT', '000100000001X', '', '   1')")
                .arg(nromov)
                .arg(v(unidad)));
    }
    // Records a whole-document movement of the test's work order with the code and notes given;
    // the number and the date come back in nro and fecha.
    bool registrar(const QString &codigo, QString &notas, Moneda &nro, QString &fecha,
                   const std::function<void(std::int64_t)> &trasNumerar = {},
                   const QString &cuenta = QStringLiteral("C001"))
    {
        // The empty text after the document number is the task, which makes the movement one of
        // the whole document. A zero nro asks for a number and any other value is used as given;
        // notas, nro and fecha are all filled in for the caller.
        return ABM_Varios::InsertaEstado(nro, IdEstadosTest, QString(), codigo, cuenta, notas,
                                         QStringLiteral("OT"), 1, fecha, trasNumerar);
    }
    // For tests that look only at the result or the table: the number starts at zero, so one is
    // always assigned, and the values that come back are dropped.
    bool registrar(const QString &codigo, QString notas = QString())
    {
        Moneda nro;
        QString fecha;
        return registrar(codigo, notas, nro, fecha);
    }
    // Rows come in number order, not in the order they were recorded, which matters when a test
    // records in several units.
    QList<QHash<QString, Valor>> movimientos()
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_STATUS WHERE IDCOMPROBANTE = '000100000007X' "
                                    "ORDER BY NROMOV"));
    }
    // Rows are keyed by the column name in upper case, whatever case the engine reports, so the
    // name is converted before the lookup. Null and empty text look the same through this helper;
    // a test that must tell them apart asks esNull.
    static QString t(const QHash<QString, Valor> &fila, const char *columna)
    {
        return fila.value(QString::fromLatin1(columna).toUpper()).textoNoNulo();
    }
    // The engines may return a numeric column as different types; going through a double and
    // rounding gives one integer to compare.
    static std::int64_t n(const QHash<QString, Valor> &fila, const char *columna)
    {
        return std::llround(fila.value(QString::fromLatin1(columna).toUpper()).CDbl());
    }
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

TEST_F(Estados, NumeradoPorUnidadConLaFilaCompleta)
{
    // The two units start from different numbers, so the results 42 and 8 show that each one
    // counts alone. A shared count would give unit 2 the number 42.
    movimientoEn(QStringLiteral("   1"), 41);
    movimientoEn(QStringLiteral("   2"), 7);
    // The user name is stored with blanks around it and must still match the user ADMIN.
    ejecutar(QStringLiteral("INSERT INTO V_TA_Tecnicos (IdTecnico, NOMBRE, usuarioasociado) VALUES "
                            "('   7', 'Juan Perez', ' ADMIN ')"));

    ModGlobal::gUnidadNegocio = QStringLiteral("   2");
    Moneda nro;
    QString notas, fecha;
    ASSERT_TRUE(registrar(QStringLiteral("1"), notas, nro, fecha));
    EXPECT_EQ(nro, Moneda(8));
    EXPECT_EQ(notas, u"INGRESADO") << "empty notes come back as the status's description";
    EXPECT_EQ(fecha, u"10/06/24 09:05") << "the server's now";

    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA"); // no technician row
    Moneda otro;
    QString notas2 = QStringLiteral("Espera repuesto"), fecha2;
    ASSERT_TRUE(registrar(QStringLiteral("   3"), notas2, otro, fecha2));
    EXPECT_EQ(otro, Moneda(42));

    const auto f = movimientos();
    // Unit 2 was recorded first and also has the lower number, so f[0] is its row and f[1] that of
    // unit 1.
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(n(f[0], "NROMOV"), 8);
    EXPECT_EQ(t(f[0], "UNEGOCIO"), u"   2");
    EXPECT_EQ(t(f[0], "TC"), u"OT");
    EXPECT_EQ(t(f[0], "IDTAREA"), u"");
    // A movement of the whole document has an empty task, not a null one, and the text comparison
    // above cannot tell the two apart.
    EXPECT_FALSE(f[0].value(QStringLiteral("IDTAREA")).esNull());
    EXPECT_EQ(t(f[0], "IDESTADO"), u"   1");
    EXPECT_EQ(t(f[0], "FECHAHORA"), u"10/06/24 09:05");
    EXPECT_EQ(t(f[0], "USUARIO"), u"ADMIN");
    EXPECT_EQ(t(f[0], "CUENTA"), u"C001");
    EXPECT_EQ(t(f[0], "OBSERVACIONES"), u"INGRESADO");
    EXPECT_EQ(n(f[0], "SECUENCIA"), 2);
    // Found through the user associated with the technician. The second movement, by ANA, has no
    // such technician and leaves the column without text, but is stored all the same.
    EXPECT_EQ(t(f[0], "IDTECNICO"), u"   7");
    EXPECT_EQ(n(f[1], "NROMOV"), 42);
    EXPECT_EQ(t(f[1], "UNEGOCIO"), u"   1");
    EXPECT_EQ(t(f[1], "OBSERVACIONES"), u"Espera repuesto");
    EXPECT_EQ(t(f[1], "USUARIO"), u"ANA");
    EXPECT_EQ(t(f[1], "IDTECNICO"), u"");

    // The first movement of a unit is 1; a number the caller gives is used as it is.
    ModGlobal::gUnidadNegocio = QStringLiteral("   5");
    // Unit 5 has no movements yet, so there is no last number to add one to.
    EXPECT_TRUE(registrar(QStringLiteral("1")));
    // A number other than zero skips the numbering: the row takes 500 although the next one in the
    // unit would be 2.
    Moneda dado(500);
    QString notas3 = QStringLiteral("x"), fecha3;
    EXPECT_TRUE(registrar(QStringLiteral("1"), notas3, dado, fecha3));
    EXPECT_EQ(filas(QStringLiteral("SELECT NROMOV FROM V_MV_STATUS WHERE UNEGOCIO = '   5' ORDER BY NROMOV"))
                  .size(),
              2);
    EXPECT_EQ(dado, Moneda(500));
}

// What the caller gives, and what is stored or refused.
TEST_F(Estados, NotasFechasYRechazos)
{
    // Exactly as long as the column allows, so this text must be stored whole and the same text
    // with one more character must be refused.
    const QString largas(ABM_Varios::LargoObservaciones, u'x');
    // One case gives what the caller passes and what must come of it. When guardado is false the
    // stored values are left empty and are not looked at.
    struct CasoEstados {
        const char *nombre;
        QString codigo, notas, fecha, cuenta;
        bool guardado;
        QString notasGuardadas, fechaGuardada, mensaje; // mensaje: the one message shown
    };
    const QString inexistente = ABM_Varios::MensajeEstadoInexistente;
    // The catalogue is needed only to describe a movement without notes: code 99 is stored because
    // it brings its own, while an unknown code without notes is refused. A given date loses its
    // seconds and the century, so 05/03/2024 14:30:59 becomes 05/03/24 14:30, and 31/02/2024 is
    // refused because February has no such day.
    const CasoEstados casos[] = {
        {"notas dadas con un código que no está en el catálogo", QStringLiteral("99"),
         QStringLiteral("Revisado"), QString(), QStringLiteral("C001"), true, QStringLiteral("Revisado"),
         QStringLiteral("10/06/24 09:05"), QString()},
        {"apóstrofos, comodines y palabras de SQL tal como se escriben", QStringLiteral("1"),
         QStringLiteral("O'Neill 100% '); DELETE FROM V_MV_STATUS; --"), QString(),
         QStringLiteral("O'Brien%"), true, QStringLiteral("O'Neill 100% '); DELETE FROM V_MV_STATUS; --"),
         QStringLiteral("10/06/24 09:05"), QString()},
        {"una fecha dada se guarda sin segundos", QStringLiteral("1"), QString(),
         QStringLiteral("05/03/2024 14:30:59"), QStringLiteral("C001"), true, QStringLiteral("INGRESADO"),
         QStringLiteral("05/03/24 14:30"), QString()},
        {"notas del largo de la columna", QStringLiteral("1"), largas, QString(), QString(), true, largas,
         QStringLiteral("10/06/24 09:05"), QString()},
        {"sin código nada se guarda ni se avisa", QStringLiteral("  "), QStringLiteral("x"), QString(),
         QString(), false, QString(), QString(), QString()},
        {"sin notas y con un código que no existe", QStringLiteral("' OR 1=1 --"), QString(), QString(),
         QString(), false, QString(), QString(), inexistente},
        {"una fecha que no es fecha", QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("31/02/2024"),
         QString(), false, QString(), QString(),
         ABM_Varios::MensajeFechaInvalida(QStringLiteral("31/02/2024"))},
        {"notas más largas que la columna", QStringLiteral("1"), largas + u'x', QString(), QString(), false,
         QString(), QString(), ABM_Varios::MensajeObservacionesLargas()},
    };
    for (const CasoEstados &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptying the table makes the numbering start again, so every stored case expects the
        // number 1, whatever came before it.
        ejecutar(QStringLiteral("DELETE FROM V_MV_STATUS"));
        bool ok = false;
        Moneda nro;
        QString notas = c.notas, fecha = c.fecha;
        {
            // A new set of dialogs for each case, so the count of messages is that of this case
            // alone; the block ends before the table is examined.
            DialogosDePrueba d;
            if (!c.mensaje.isEmpty())
                d->responder(vbOK);
            ok = registrar(c.codigo, notas, nro, fecha, {}, c.cuenta);
            if (!c.mensaje.isEmpty()) {
                ASSERT_EQ(d->vistos().size(), 1);
                EXPECT_EQ(d->vistos()[0].texto, c.mensaje);
                EXPECT_EQ(d->vistos()[0].titulo, ABM_Varios::TituloEstado);
                EXPECT_EQ(d->vistos()[0].icono, vbInformation);
            }
        }
        EXPECT_EQ(ok, c.guardado);
        const auto f = movimientos();
        ASSERT_EQ(f.size(), c.guardado ? 1 : 0);
        if (!c.guardado) {
            // A refused movement must not leave the caller holding a number that no row has.
            EXPECT_EQ(nro, Moneda());
            continue;
        }
        EXPECT_EQ(nro, Moneda(1));
        EXPECT_EQ(notas, c.notasGuardadas);
        EXPECT_EQ(fecha, c.fechaGuardada);
        EXPECT_EQ(t(f[0], "OBSERVACIONES"), c.notasGuardadas);
        EXPECT_EQ(t(f[0], "FECHAHORA"), c.fechaGuardada);
        EXPECT_EQ(t(f[0], "CUENTA"), c.cuenta);
        // The code is stored padded whatever way it was typed: "1" becomes three blanks and a 1,
        // "99" two blanks and 99.
        EXPECT_EQ(t(f[0], "IDESTADO"), ToziJix2::CodigoFormateado(c.codigo, 4));
    }
}

// Another program of the suite, which does not take the unit's lock, stores a movement under the
// number just read. On SQLite no other connection can write while this one holds the database's
// write lock: the other program's row is written on the routine's own connection between a commit
// and a new begin that the test sends behind the data layer's back, which is what that program's
// write between the read and the insert leaves.
class OtroPrograma {
public:
    // PostgreSQL lets a second connection write while the routine's transaction is open, so the
    // other program gets a real one there. On SQLite m_otra stays closed.
    explicit OtroPrograma(prueba::BaseDePrueba &base) : m_base(base)
    {
        if (base.motor() == SqlDialecto::Motor::PostgreSQL)
            m_otra.Open(base.cadena());
    }
    void grabar(std::int64_t nromov)
    {
        // The row goes into unit 1, the one the tests record in, because the same number in
        // another unit would be no collision. Its own document number keeps it out of
        // movimientos().
        const QString sql =
            QStringLiteral(
                "INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, "
                "OBSERVACIONES) VALUES (%1, '   1', 'OT', '000100000009X', '', '   1', 'otro programa')")
                .arg(nromov);
        if (m_base.motor() == SqlDialecto::Motor::PostgreSQL) {
            m_otra.Execute(sql);
            return;
        }
        // A plain query on the connection does not pass through the data layer, which goes on
        // counting its transaction as open. The order matters: the commit ends the routine's
        // transaction, the insert then stands on its own, and BEGIN IMMEDIATE takes the write lock
        // again and leaves a transaction open for the routine to finish or roll back.
        QSqlQuery q(baseSQLite());
        ASSERT_TRUE(q.exec(QStringLiteral("COMMIT")));
        ASSERT_TRUE(q.exec(sql));
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
    }

private:
    prueba::BaseDePrueba &m_base;
    ADODB::Connection m_otra;
};

// With 41 as the last number, the routine reads 42, the callback stores the other program's 42,
// and the insert finds it taken. The second attempt reads again, gets 43 and meets no rival. The
// caller sees only 43, with no message.
TEST_F(Estados, OtroProgramaTomaElNumeroYSeTomaElSiguiente)
{
    movimientoEn(QStringLiteral("   1"), 41);
    OtroPrograma otro(*base);
    std::vector<std::int64_t> leidos;
    Moneda nro;
    QString notas, fecha;
    ASSERT_TRUE(registrar(QStringLiteral("1"), notas, nro, fecha, [&](std::int64_t numero) {
        leidos.push_back(numero);
        // Only the first number is taken; doing it every time would use up the attempts, which is
        // the next test.
        if (leidos.size() == 1)
            otro.grabar(numero);
    }));
    EXPECT_EQ(leidos, (std::vector<std::int64_t>{42, 43}));
    EXPECT_EQ(nro, Moneda(43));
    const auto f = filas(QStringLiteral("SELECT NROMOV, OBSERVACIONES FROM V_MV_STATUS WHERE NROMOV > 41 "
                                        "ORDER BY NROMOV"));
    ASSERT_EQ(f.size(), 2) << "both rows stand";
    EXPECT_EQ(t(f[0], "OBSERVACIONES"), u"otro programa");
    EXPECT_EQ(t(f[1], "OBSERVACIONES"), u"INGRESADO");
    // The failed attempt must not leave its transaction open behind the successful one.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// The other program takes the number on each attempt, so every new read finds a higher last number
// and loses again. The routine must give up after a fixed count of attempts, show one message and
// leave no row of its own.
TEST_F(Estados, TrasElSextoNumeroTomadoSeAvisaYNadaSeGuarda)
{
    OtroPrograma otro(*base);
    int intentos = 0;
    Moneda nro;
    QString notas, fecha;
    DialogosDePrueba d;
    d->responder(vbOK);
    EXPECT_FALSE(registrar(QStringLiteral("1"), notas, nro, fecha, [&](std::int64_t numero) {
        ++intentos;
        otro.grabar(numero);
    }));
    EXPECT_EQ(intentos, ABM_Varios::IntentosEstado);
    ASSERT_EQ(d->vistos().size(), 1);
    EXPECT_EQ(d->vistos()[0].texto, ABM_Varios::MensajeNumeroTomado());
    EXPECT_EQ(nro, Moneda());
    EXPECT_TRUE(movimientos().isEmpty());
    // One row of the other program for each attempt: giving up undoes only the routine's work, not
    // what others stored.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROMOV FROM V_MV_STATUS")).size(), ABM_Varios::IntentosEstado);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// A second station records in the same unit while the first holds its number: it waits for the
// unit's lock and takes the next number.
TEST_F(Estados, DosEstacionesALaVezTomanNumerosSeguidos)
{
    movimientoEn(QStringLiteral("   1"), 41);
    std::unique_ptr<prueba::HijoConcurrente> otra;
    Moneda nro;
    QString notas, fecha;
    // The callback runs while this station holds the unit's lock with number 42 read but not yet
    // inserted. The second process is started right there, and the callback does not return until
    // that process is seen waiting, so the overlap does not depend on timing.
    ASSERT_TRUE(registrar(QStringLiteral("1"), notas, nro, fecha, [&](std::int64_t) {
        otra = std::make_unique<prueba::HijoConcurrente>(
            base->cadena(), QStringList{QStringLiteral("   1"), QStringLiteral("000100000008X")},
            QStringLiteral("kd_hijo_estados"));
        EXPECT_TRUE(otra->esperarBloqueado());
    }));
    // If the callback never ran there is no process, and the next line would use a null pointer.
    ASSERT_TRUE(otra);
    // The other station can finish only after registrar has returned and released the lock, so its
    // end is awaited here and not in the callback, where both would wait for each other.
    const QStringList lineas = otra->terminar();
    // 43 shows that the second station read the last number after the first had committed; reading
    // before the wait would have given it 42 as well.
    EXPECT_TRUE(lineas.contains(QStringLiteral("estado 1 43"))) << lineas.join(u'\n').toStdString();
    EXPECT_EQ(nro, Moneda(42));
    const auto f = filas(QStringLiteral("SELECT NROMOV, IDCOMPROBANTE FROM V_MV_STATUS WHERE NROMOV > 41 "
                                        "ORDER BY NROMOV"));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(t(f[0], "IDCOMPROBANTE"), IdEstadosTest);
    EXPECT_EQ(t(f[1], "IDCOMPROBANTE"), u"000100000008X");
}

TEST_F(Estados, OtraFallaDeLaBaseSeMuestraYNadaSeGuarda)
{
    // A table that refuses the row: a column the movement does not fill is required.
    ejecutar(QStringLiteral("DROP TABLE V_MV_STATUS"));
    // The column OBLIGATORIA is required and has no default, so the insert fails for a reason
    // other than a number already taken. That must end the routine at once instead of starting
    // another attempt.
    ejecutar(
        QStringLiteral("CREATE TABLE V_MV_STATUS (NROMOV numeric(18, 0) NOT NULL, UNEGOCIO varchar(4) NOT "
                       "NULL, TC varchar(4) NULL, IDCOMPROBANTE varchar(13) NULL, IDTAREA varchar(25) NULL, "
                       "IDESTADO varchar(4) NULL, FECHAHORA varchar(20) NULL, USUARIO varchar(50) NULL, "
                       "CUENTA varchar(15) NULL, OBSERVACIONES varchar(2000) NULL, SECUENCIA int NULL, "
                       "IdTecnico varchar(4) NULL, OBLIGATORIA int NOT NULL)"));
    DialogosDePrueba d;
    d->responder(vbOK);
    EXPECT_FALSE(registrar(QStringLiteral("1")));
    ASSERT_EQ(d->vistos().size(), 1);
    // The database's error is shown as it comes, without icon or title, unlike the routine's own
    // refusals, which carry TituloEstado and the information icon.
    EXPECT_EQ(d->vistos()[0].icono, 0);
    EXPECT_EQ(d->vistos()[0].titulo, QString());
    // PostgreSQL turns unquoted names into lower case, so its message says obligatoria; the
    // comparison ignores case to serve both engines.
    EXPECT_TRUE(d->vistos()[0].texto.contains(QStringLiteral("OBLIGATORIA"), Qt::CaseInsensitive))
        << d->vistos()[0].texto.toStdString();
    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// The movement of a save: numbered on the save's transaction under the unit's lock, with the
// status's description and the user's technician, and gone with the save when it rolls back.
TEST_F(Estados, SentenciaDeLaGrabacion)
{
    movimientoEn(QStringLiteral("   1"), 41);
    ADODB::Connection &cn = db->gCnn();
    {
        // The statement is run by the save, inside the transaction of the save, and no separate
        // one is opened for the movement. The apostrophes in the document and the account show
        // that both values reach the row unchanged.
        ADODB::Transaccion tx(cn);
        cn.Execute(
            ADODB::Guion{ABM_Varios::SentenciaEstado(QStringLiteral("REC"), QStringLiteral("0001000000'7X"),
                                                     QStringLiteral("3"), QStringLiteral("C'01"))});
        tx.commit();
    }
    {
        // The transaction goes out of scope without a commit, so the number it used, 43, is
        // released with its row.
        ADODB::Transaccion tx(cn);
        cn.Execute(
            ADODB::Guion{ABM_Varios::SentenciaEstado(QStringLiteral("REC"), QStringLiteral("000100000008X"),
                                                     QStringLiteral("1"), QStringLiteral("C001"))});
        // rolled back
    }
    // The seeded 41 is left out by the condition, and a single row proves that the second movement
    // went with its rollback.
    const auto f = filas(QStringLiteral("SELECT * FROM V_MV_STATUS WHERE NROMOV > 41"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(n(f[0], "NROMOV"), 42);
    EXPECT_EQ(t(f[0], "TC"), u"REC");
    EXPECT_EQ(t(f[0], "IDCOMPROBANTE"), u"0001000000'7X");
    EXPECT_EQ(t(f[0], "CUENTA"), u"C'01");
    EXPECT_EQ(t(f[0], "IDESTADO"), u"   3");
    // No notes are passed to this form, so the description of status 3 is what gets stored.
    EXPECT_EQ(t(f[0], "OBSERVACIONES"), u"FINALIZADO");
    EXPECT_EQ(t(f[0], "FECHAHORA"), u"10/06/24 09:05");
    EXPECT_EQ(n(f[0], "SECUENCIA"), 2);
    {
        ADODB::Transaccion tx(cn);
        // An unknown status throws while the statement is being built, before anything is
        // executed, so the save that asked for it can stop and roll back as a whole.
        EXPECT_THROW(ABM_Varios::SentenciaEstado(QStringLiteral("REC"), QStringLiteral("000100000008X"),
                                                 QStringLiteral("77"), QString()),
                     ErrorVB);
    }
}

} // namespace
