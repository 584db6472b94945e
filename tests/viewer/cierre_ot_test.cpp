// Closing a work order and its task lines on the engine of this run: the diary rows and stamps,
// the finishing (header, lines' status, movement, maintenance), the refusals and missing items,
// the closing date, the task mode, a failure in the finishing, and the status panel's "&Grabar".
#include "visor_prueba.h"

#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/formato.h"
#include "viewer/ordenes_trabajo/cierre_ot.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// The order that the helpers below use when a test names no other.
const QString IdOrdenCierre = QStringLiteral("000100000042X");

// A task line of the test's order; empty texts are stored as null.
struct LineaCierre {
    // Not explicit, so the tests can write a line as a brace list: task, description, end,
    // delivery, presentation, file number. Trailing items left out are empty.
    LineaCierre(QString t, QString d, QString fin = {}, QString fhEntrega = {}, QString fhPresentacion = {},
                QString nroExp = {})
        : tarea(std::move(t)), descripcion(std::move(d)), fechaRealFin(std::move(fin)),
          entrega(std::move(fhEntrega)), presentacion(std::move(fhPresentacion)),
          expediente(std::move(nroExp))
    {
    }
    QString tarea;
    QString descripcion;
    QString fechaRealFin;
    QString entrega, presentacion, expediente;
    // Goes into the INSERT as it stands, without quotes, so it has to be a valid SQL number.
    QString horas = QStringLiteral("1.5");
    QString usuario = QStringLiteral("JUAN");
    QString adicional = QStringLiteral("cambio de aceite");
    QString tecnico2 = QStringLiteral("   7");
    // A test that works with several orders must overwrite this, or its lines would be stored
    // under the default order.
    QString id = IdOrdenCierre;
};

// Each test stores orders and lines with orden() and lineaTarea(), closes them with cerrar() and
// then reads the tables back through the small readers below. The server's clock is fixed, so
// dates can be compared as exact texts.
class CierreOT : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Status 3 is the one of type F, and the tests expect a closing to record it. The small
        // 't' of status 4 is there to show that the type is compared without regard to case.
        ejecutar(QStringLiteral(
            "INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES "
            "('   1', 'INGRESADO', 'P'), ('   3', 'FINALIZADO', 'F'), ('   4', 'TERMINADO', 't')"));
        // The four flags: delivery (T2), presentation and file number (T3); T1 none, T9 no master row.
        ejecutar(QStringLiteral(
            "INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, pidefhpresentacion, pidefhemision, pidenroexp, "
            "pidefhentrega) VALUES ('  T1', 'SERVICE', NULL, 0, NULL, NULL), ('  T2', 'GESTORIA', 0, 0, 0, "
            "1), "
            "('  T3', 'TRAMITE', 1, NULL, 1, NULL), ('T''4', 'CON APOSTROFE', NULL, NULL, NULL, NULL)"));
        // The seconds are set on purpose: the closings expect 10:15, so a stamp that kept the 30
        // seconds would fail.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)));
        ASSERT_EQ(servidor->error(), QString());
    }
    void TearDown() override
    {
        // The substitute clock was built on the base's database, so it is released before the base
        // takes that down.
        servidor.reset();
        ConVisor::TearDown();
    }

    // Stores the header through the shared helper and then adds the plate and the technician,
    // which the closing has to copy into the diary.
    void orden(const QString &id = IdOrdenCierre, bool anulada = false, bool finalizada = false)
    {
        prueba::Documento d;
        d.tc = QStringLiteral("OT");
        d.id = id;
        d.anulada = anulada;
        d.finalizada = finalizada;
        alta(d);
        ejecutar(
            QStringLiteral(
                "UPDATE V_MV_CPTE SET Matricula = 'AB 123 CD', IdTecnico = '   5' WHERE IDCOMPROBANTE = ") +
            v(id));
    }
    void lineaTarea(const LineaCierre &l)
    {
        // One arg() call takes nine texts at most, so %10 and %11 are filled by a second call. The
        // vn() items become null when empty; the v() ones are stored as texts.
        ejecutar(QStringLiteral(
                     "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, "
                     "FechaREALFin, FhEntrega, FHPRESENTACION, NroExp, Horas, Usuario, "
                     "descripcionadicional, idTecnico2) VALUES ('OT', %1, 0, %2, %3, %4, %5, %6, %7, %8, "
                     "%9, %10, %11)")
                     .arg(v(l.id), v(l.tarea), v(l.descripcion), vn(l.fechaRealFin), vn(l.entrega),
                          vn(l.presentacion), vn(l.expediente), l.horas, v(l.usuario))
                     .arg(v(l.adicional), v(l.tecnico2)));
    }
    // Both references carry results: the message gets the reason of a refusal, and the date goes
    // in as the wish and comes back as the one used. Notices are off by default, so a test that
    // expects one must pass false. The last function runs during the finishing and can make it
    // fail.
    bool cerrar(QString &mensaje, QString &fecha, const QString &tarea = QString(), bool sinAvisos = true,
                const std::function<void()> &enFinalizacion = {}, const QString &id = IdOrdenCierre)
    {
        return ABM_Varios::OtFinalizaTareas(QStringLiteral("OT"), id, QStringLiteral("0"), mensaje, tarea,
                                            QString(), fecha, sinAvisos, enFinalizacion);
    }
    // For tests that do not look at the date: an empty one goes in, so the closing takes the
    // server's.
    bool cerrar(QString &mensaje)
    {
        QString fecha;
        return cerrar(mensaje, fecha);
    }
    QList<QHash<QString, Valor>> diario()
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_DIARIOS ORDER BY IDDiario"));
    }
    // "IDTAREA trimmed=FechaREALFin" of the order's lines, in task order.
    QStringList sellos(const QString &id = IdOrdenCierre)
    {
        // An open line shows nothing after the sign, as in "T2=". Lines of the same task are told
        // apart by their ID, so they keep a fixed order.
        QStringList r;
        for (const auto &f :
             prueba::filasDe(db->gCnn(),
                             QStringLiteral("SELECT IDTAREA, FechaREALFin FROM V_MV_CPTETAREAS WHERE "
                                            "IDCOMPROBANTE = ? ORDER BY IDTAREA, ID"),
                             {Valor(id)}))
            r << f.value(QStringLiteral("IDTAREA")).textoNoNulo().trimmed() + u'=' +
                     f.value(QStringLiteral("FECHAREALFIN")).textoNoNulo();
        return r;
    }
    QHash<QString, Valor> cabecera(const QString &id = IdOrdenCierre)
    {
        // The number is bound as a value, so one with an apostrophe can be looked up too. Without
        // a header the result is an empty row.
        return prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ?"),
                               {Valor(id)})
            .value(0);
    }
    bool finalizada(const QString &id = IdOrdenCierre)
    {
        // A null flag counts as not finished, as does a missing header.
        const Valor f = cabecera(id).value(QStringLiteral("FINALIZADA"));
        return !f.esNull() && f.CBool();
    }
    // "IDESTADO trimmed" of each movement of the order, by number.
    QStringList movimientos(const QString &id = IdOrdenCierre)
    {
        // A movement for one task reads "3/T1"; one for the whole order has nothing after the
        // slash, "3/".
        QStringList r;
        for (const auto &f : prueba::filasDe(
                 db->gCnn(),
                 QStringLiteral(
                     "SELECT IDESTADO, IDTAREA FROM V_MV_STATUS WHERE IDCOMPROBANTE = ? ORDER BY NROMOV"),
                 {Valor(id)}))
            r << f.value(QStringLiteral("IDESTADO")).textoNoNulo().trimmed() + u'/' +
                     f.value(QStringLiteral("IDTAREA")).textoNoNulo().trimmed();
        return r;
    }
    static QString t(const QHash<QString, Valor> &f, const char *c)
    {
        // The rows are keyed by column names in capitals, so the name is converted here and a test
        // may write it as the table does.
        return f.value(QString::fromLatin1(c).toUpper()).textoNoNulo();
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

TEST_F(CierreOT, OrdenEnteraConDiarioNumeradoYFinalizacion)
{
    orden();
    // A row of another order with number 41 makes the new diary rows start at 42, which shows that
    // the numbering runs over the whole table and not within an order.
    ejecutar(
        QStringLiteral("INSERT INTO V_MV_DIARIOS (IDDiario, TC, IDCOMPROBANTE) VALUES (41, 'OT', 'OTRA')"));
    // The lines are stored as T3, T1, T2, T1, while the diary is expected as T1, T2, T3: the pass
    // follows the task and not the order of entry.
    lineaTarea({QStringLiteral("  T3"),
                QStringLiteral("Tramite"),
                {},
                {},
                QStringLiteral("01/03/2024"),
                QStringLiteral("EXP-9")});
    lineaTarea({QStringLiteral("  T1"), QStringLiteral("Service")});
    lineaTarea({QStringLiteral("  T2"), QStringLiteral("Gestoria"), {}, QStringLiteral("04/03/24")});
    lineaTarea({QStringLiteral("  T1"), QStringLiteral("Cerrada antes"), QStringLiteral("01/03/24 09:00")});

    // One answer, for the notice about the line that was already closed; the call below passes
    // false so that it is shown.
    dialogos->responder(vbOK);
    QString mensaje, fecha;
    ASSERT_TRUE(cerrar(mensaje, fecha, QString(), false)) << mensaje.toStdString();
    EXPECT_EQ(fecha, u"05/03/24 10:15");
    EXPECT_EQ(mensaje, QString());
    // The line closed before: the notice with its end, OK only, and no diary row.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, ABM_Varios::MensajeTareaFinalizada + u"01/03/24 09:00"_s);
    EXPECT_EQ(dialogos->vistos()[0].botones, vbOKOnly);

    const auto d = diario();
    // The seeded row plus three: the line closed before adds none.
    ASSERT_EQ(d.size(), 4);
    const char *tareas[] = {"T1", "T2", "T3"};
    const char *descripciones[] = {"Service", "Gestoria", "Tramite"};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the seeded row 41, so the new ones are read from index 1 and carry the
        // numbers 42, 43 and 44.
        const auto &f = d[i + 1];
        EXPECT_EQ(f.value(QStringLiteral("IDDIARIO")).CDbl(), 42 + i);
        EXPECT_EQ(t(f, "TC"), u"OT");
        EXPECT_EQ(t(f, "IDCOMPROBANTE"), IdOrdenCierre);
        EXPECT_EQ(t(f, "IDTAREA").trimmed(), QString::fromLatin1(tareas[i]));
        EXPECT_EQ(t(f, "Descripcion"), QString::fromLatin1(descripciones[i]));
        EXPECT_EQ(t(f, "Cuenta"), u"C001");
        EXPECT_EQ(t(f, "Matricula"), u"AB 123 CD");
        EXPECT_EQ(t(f, "IdTecnico"), u"   5");
        EXPECT_EQ(t(f, "idTecnico2"), u"   7");
        EXPECT_EQ(t(f, "observaciones"), u"cambio de aceite");
        // The 1.5 of the line's Horas arrives unchanged in this column; no conversion is expected.
        EXPECT_EQ(f.value(QStringLiteral("MINUTOS")).CDbl(), 1.5);
        EXPECT_EQ(t(f, "Usuario"), u"JUAN");
        for (const char *c : {"FECHA", "FECHAINICIO", "FECHAFIN"})
            EXPECT_EQ(f.value(QString::fromLatin1(c)).CDate(), QDateTime(QDate(2024, 3, 5), QTime(10, 15)))
                << c;
    }
    // The second T1 keeps its own earlier end: closing the order must not stamp it again.
    EXPECT_EQ(sellos(), (QStringList{u"T1=05/03/24 10:15"_s, u"T1=01/03/24 09:00"_s, u"T2=05/03/24 10:15"_s,
                                     u"T3=05/03/24 10:15"_s}));
    const auto c = cabecera();
    EXPECT_TRUE(finalizada());
    EXPECT_EQ(c.value(QStringLiteral("FECHAFINALIZACION")).CDate(),
              QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
    // The status reaches all four lines, also the one closed before. Compare the task mode, which
    // leaves it alone.
    for (const auto &f : filas(QStringLiteral("SELECT IDESTADO FROM V_MV_CPTETAREAS")))
        EXPECT_EQ(t(f, "IDESTADO"), u"   3");
    // A single movement without a task, however many lines were closed.
    EXPECT_EQ(movimientos(), QStringList{u"3/"_s});
}

TEST_F(CierreOT, LineasConDatosFaltantes)
{
    struct CasoFaltante {
        const char *nombre;
        QList<LineaCierre> lineas;
        bool resultado;
        QString mensaje;
        QStringList sellos;
    };
    // The task's name comes from the master table: GESTORIA, and not the "b" given to the line.
    // Each missing item starts with its own line break.
    const QString entrega = u"\r\n"_s + ABM_Varios::FaltaEntrega + u"  T2 GESTORIA"_s;
    // One line can lack two things; both are reported in one message, the presentation first.
    const QString tramite = u"\r\n"_s + ABM_Varios::FaltaPresentacion + u"  T3 TRAMITE"_s + u"\r\n"_s +
                            ABM_Varios::FaltaExpediente + u"  T3 TRAMITE"_s;
    // In the first case T1 is closed, T2 lacks its delivery and T3 stays open although it is
    // complete, so the pass stops at the first line with something missing and keeps what it had
    // closed. An impossible date such as 31/02/24 and a file number of blanks count as missing,
    // while a task without a master row asks for nothing.
    const CasoFaltante casos[] = {
        {"la segunda sin entrega",
         {{u"  T1"_s, u"a"_s}, {u"  T2"_s, u"b"_s}, {u"  T3"_s, u"c"_s, {}, {}, u"01/03/24"_s, u"E1"_s}},
         false,
         entrega,
         {u"T1=05/03/24 10:15"_s, u"T2="_s, u"T3="_s}},
        {"presentación y expediente", {{u"  T3"_s, u"c"_s}}, false, tramite, {u"T3="_s}},
        {"una fecha que no es fecha", {{u"  T2"_s, u"b"_s, {}, u"31/02/24"_s}}, false, entrega, {u"T2="_s}},
        {"expediente en blanco",
         {{u"  T3"_s, u"c"_s, {}, {}, u"01/03/24"_s, u"   "_s}},
         false,
         u"\r\n"_s + ABM_Varios::FaltaExpediente + u"  T3 TRAMITE"_s,
         {u"T3="_s}},
        {"sin fila maestra", {{u"  T9"_s, u"x"_s}}, true, QString(), {u"T9=05/03/24 10:15"_s}},
        {"completa", {{u"  T2"_s, u"b"_s, {}, u"2024-03-01"_s}}, true, QString(), {u"T2=05/03/24 10:15"_s}},
    };
    int n = 0;
    for (const CasoFaltante &c : casos) {
        // The counter padded to eight digits gives each case its own order: the first is
        // 000100000001X. Cases therefore cannot see each other's lines.
        const QString id = QStringLiteral("0001%1X").arg(++n, 8, 10, QChar(u'0'));
        orden(id);
        // Copied by value, because the case table is constant and the line needs the number of
        // this order.
        for (LineaCierre l : c.lineas) {
            l.id = id;
            lineaTarea(l);
        }
        QString mensaje, fecha;
        EXPECT_EQ(cerrar(mensaje, fecha, QString(), true, {}, id), c.resultado) << c.nombre;
        EXPECT_EQ(mensaje, c.mensaje) << c.nombre;
        EXPECT_EQ(sellos(id), c.sellos) << c.nombre;
        // The header is marked and the movement written when all the lines pass; one missing item
        // withholds both.
        EXPECT_EQ(finalizada(id), c.resultado) << c.nombre;
        EXPECT_EQ(movimientos(id).size(), c.resultado ? 1 : 0) << c.nombre;
    }
}

TEST_F(CierreOT, RechazosSinCambios)
{
    struct CasoRechazo {
        const char *nombre;
        bool existe, anulada, finalizada;
        QString mensaje;
    };
    // When an order is both annulled and finished, the finished message wins.
    const CasoRechazo casos[] = {
        {"inexistente", false, false, false, ABM_Varios::MensajeOTInexistente},
        {"anulada", true, true, false, ABM_Varios::MensajeOTAnulada},
        {"finalizada", true, false, true, ABM_Varios::MensajeOTFinalizada},
        {"anulada y finalizada", true, true, true, ABM_Varios::MensajeOTFinalizada},
    };
    int n = 0;
    for (const CasoRechazo &c : casos) {
        const QString id = QStringLiteral("0002%1X").arg(++n, 8, 10, QChar(u'0'));
        // The first case stores no header but still gets a task line below, so there is something
        // that must stay open.
        if (c.existe)
            orden(id, c.anulada, c.finalizada);
        LineaCierre l{u"  T1"_s, u"a"_s};
        l.id = id;
        lineaTarea(l);
        // The earlier text must be replaced by the reason and not added to.
        QString mensaje = u"previo"_s, fecha;
        EXPECT_FALSE(cerrar(mensaje, fecha, QString(), true, {}, id)) << c.nombre;
        EXPECT_EQ(mensaje, c.mensaje) << c.nombre;
        EXPECT_EQ(sellos(id), QStringList{u"T1="_s}) << c.nombre;
        EXPECT_TRUE(movimientos(id).isEmpty()) << c.nombre;
    }
    // Checked after the loop, so it holds for the four refusals together.
    EXPECT_TRUE(diario().isEmpty());
}

TEST_F(CierreOT, FechaDeCierre)
{
    // A date without a time takes the server's time, also when the day is not today: 02/03/24
    // becomes 02/03/24 10:15. A date that brings its own time comes back exactly as it was given.
    const std::pair<QString, QString> casos[] = {
        {QString(), u"05/03/24 10:15"_s},
        {u"05/03/24"_s, u"05/03/24 10:15"_s},
        {u"02/03/24"_s, u"02/03/24 10:15"_s},
        {u"02/03/2024 08:30:00"_s, u"02/03/2024 08:30:00"_s},
    };
    int n = 0;
    for (const auto &[dada, usada] : casos) {
        const QString id = QStringLiteral("0003%1X").arg(++n, 8, 10, QChar(u'0'));
        orden(id);
        LineaCierre l{u"  T1"_s, u"a"_s};
        l.id = id;
        lineaTarea(l);
        QString mensaje, fecha = dada;
        ASSERT_TRUE(cerrar(mensaje, fecha, QString(), true, {}, id)) << dada.toStdString();
        EXPECT_EQ(fecha, usada);
        // The text used is read back as a moment, because the line and the header hold it in
        // different forms.
        const QDateTime momento = *Regional::leerFecha(usada);
        // The line's stamp has a fixed format: 02/03/2024 08:30:00 comes back whole in the date
        // but is stamped as 02/03/24 08:30.
        EXPECT_EQ(sellos(id), QStringList{u"T1="_s + ModGlobal::FormateaFecha(momento, u"dd/mm/yy hh:mm"_s)});
        EXPECT_EQ(cabecera(id).value(QStringLiteral("FECHAFINALIZACION")).CDate(), momento);
    }
}

TEST_F(CierreOT, ModoTareaYAjusteNoFinalizar)
{
    struct CasoTarea {
        const char *nombre;
        QString ajuste; // empty: no key
        bool marcada;
    };
    // The value is taken without regard to case or leading blanks, so "si" and " SI" both keep the
    // order from being marked; a missing key acts like "NO".
    const CasoTarea casos[] = {
        {"si", u"si"_s, false}, {"SI", u" SI"_s, false}, {"sin clave", {}, true}, {"no", u"NO"_s, true}};
    int n = 0;
    for (const CasoTarea &c : casos) {
        // Clears the value of the previous case, so that the one without a key really has none.
        ejecutar(u"DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'OTNOFINALIZARCONTAREA'"_s);
        if (!c.ajuste.isEmpty())
            ajuste(u"OTNoFinalizarConTarea"_s, c.ajuste);
        const QString id = QStringLiteral("0004%1X").arg(++n, 8, 10, QChar(u'0'));
        orden(id);
        LineaCierre l1{u"  T1"_s, u"a"_s}, l2{u"  T2"_s, u"b"_s, {}, u"01/03/24"_s};
        l1.id = l2.id = id;
        lineaTarea(l1);
        lineaTarea(l2);
        QString mensaje, fecha;
        // The first task leaves the second open: nothing is marked.
        ASSERT_TRUE(cerrar(mensaje, fecha, u"T1"_s, true, {}, id)) << c.nombre;
        EXPECT_FALSE(finalizada(id)) << c.nombre;
        EXPECT_TRUE(movimientos(id).isEmpty()) << c.nombre;
        // The first call left its date here, and a text that is not empty would be taken as the
        // wish for the second.
        fecha.clear();
        // The code is padded here and was bare in the first call; both must find their line.
        ASSERT_TRUE(cerrar(mensaje, fecha, u"  T2"_s, true, {}, id)) << c.nombre;
        // With the last open line closed the finishing runs. The setting decides the mark on the
        // header, while the movement is written in all four cases.
        EXPECT_EQ(finalizada(id), c.marcada) << c.nombre;
        EXPECT_EQ(movimientos(id), QStringList{u"3/"_s}) << c.nombre;
        // The task mode leaves the lines' status alone.
        for (const auto &f : prueba::filasDe(
                 db->gCnn(), u"SELECT IDESTADO FROM V_MV_CPTETAREAS WHERE IDCOMPROBANTE = ?"_s, {Valor(id)}))
            EXPECT_TRUE(f.value(u"IDESTADO"_s).esNull()) << c.nombre;
    }
}

TEST_F(CierreOT, MantenimientoDelEquipo)
{
    ejecutar(
        u"INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, HsActuales) VALUES ('EQ-0001', 'Equipo', 55)"_s);
    struct CasoMantenimiento {
        const char *nombre;
        QString km, hs, equipo;
        bool registra;
    };
    // The reading is kilometres or hours, and one that is not zero is enough. A null counts as no
    // reading, and without an equipment code there is nothing to update.
    const CasoMantenimiento casos[] = {
        {"km sin horas", u"12000"_s, u"0"_s, u"EQ-0001"_s, true},
        {"sin equipo", u"12000"_s, u"0"_s, QString(), false},
        {"sin lecturas", u"0"_s, u"NULL"_s, u"EQ-0001"_s, false},
    };
    int n = 0;
    for (const CasoMantenimiento &c : casos) {
        // Back to 55 hours and no maintenance date, so that a case cannot pass on what an earlier
        // one wrote.
        ejecutar(u"UPDATE V_MA_MANTENIMIENTOS SET HsActuales = 55, FhUltimoMantenimiento = NULL"_s);
        const QString id = QStringLiteral("0005%1X").arg(++n, 8, 10, QChar(u'0'));
        orden(id);
        // The readings go in as bare SQL, which lets a case give the word NULL; the equipment code
        // is quoted, or null when empty.
        ejecutar(
            QStringLiteral("UPDATE V_MV_CPTE SET km = %1, Hs = %2, CODIGOMANT = %3 WHERE IDCOMPROBANTE = %4")
                .arg(c.km, c.hs, vn(c.equipo), v(id)));
        QString mensaje, fecha;
        ASSERT_TRUE(cerrar(mensaje, fecha, QString(), true, {}, id)) << c.nombre;
        const auto f = filas(u"SELECT HsActuales, FhUltimoMantenimiento FROM V_MA_MANTENIMIENTOS"_s).value(0);
        // The order's hours replace the old ones even when they are 0: the first case has 12000 km
        // and 0 hours, so 55 becomes 0.
        EXPECT_EQ(f.value(u"HSACTUALES"_s).CDbl(), c.registra ? 0 : 55) << c.nombre;
        EXPECT_EQ(!f.value(u"FHULTIMOMANTENIMIENTO"_s).esNull(), c.registra) << c.nombre;
    }
}

TEST_F(CierreOT, FallaEnLaFinalizacion)
{
    orden();
    lineaTarea({u"  T1"_s, u"a"_s});
    lineaTarea({u"  T9"_s, u"b"_s});
    int intentos = 0;
    // Fails on the first attempt and passes from the second on, so a retry can succeed. The
    // counter also shows how many times the finishing was tried.
    const auto fallar = [&] {
        if (++intentos == 1)
            throw ErrorVB(3021, u"Falla de prueba"_s, u"prueba"_s);
    };
    // Abort: the closed lines stay, nothing of the finishing.
    dialogos->responder(vbAbort);
    QString mensaje, fecha;
    EXPECT_FALSE(cerrar(mensaje, fecha, QString(), true, fallar));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(ABM_Varios::RutinaCierreOT));
    // Closing the lines and finishing the order are separate steps: a failure in the second does
    // not undo the first.
    EXPECT_EQ(sellos(), (QStringList{u"T1=05/03/24 10:15"_s, u"T9=05/03/24 10:15"_s}));
    EXPECT_EQ(diario().size(), 2);
    EXPECT_FALSE(finalizada());
    EXPECT_TRUE(movimientos().isEmpty());
    for (const auto &f : filas(u"SELECT IDESTADO FROM V_MV_CPTETAREAS"_s))
        EXPECT_TRUE(f.value(u"IDESTADO"_s).esNull());

    // Retry: the whole finishing runs again, once stored.
    const QString otra = u"000100000043X"_s;
    orden(otra);
    // Starts the count again, so that this order meets the failure once more.
    intentos = 0;
    dialogos->responder(vbRetry);
    fecha.clear();
    EXPECT_TRUE(cerrar(mensaje, fecha, QString(), true, fallar, otra));
    EXPECT_EQ(intentos, 2);
    EXPECT_TRUE(finalizada(otra));
    // One movement after two attempts, so the failed one left none behind.
    EXPECT_EQ(movimientos(otra), QStringList{u"3/"_s});
}

// A line whose diary row cannot be written (a test constraint): the lines before it stay closed,
// it is left open with no diary row, and the operator's answer decides the rest.
TEST_F(CierreOT, FallaEnUnaLinea)
{
    // No two diary rows may now share a description, so a line fails as soon as its text is
    // already in the diary.
    ejecutar(u"CREATE UNIQUE INDEX IX_PRUEBA_DIARIO ON V_MV_DIARIOS (Descripcion)"_s);
    orden();
    lineaTarea({u"  T1"_s, u"a"_s});
    lineaTarea({u"  T1"_s, u"b"_s});
    // Repeats the "a" of the first line, so this third line is the one that fails.
    lineaTarea({u"  T9"_s, u"a"_s});
    // Abort: false, the order not marked.
    dialogos->responder(vbAbort);
    QString mensaje, fecha;
    EXPECT_FALSE(cerrar(mensaje, fecha));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(ABM_Varios::RutinaCierreOT));
    EXPECT_EQ(sellos(), (QStringList{u"T1=05/03/24 10:15"_s, u"T1=05/03/24 10:15"_s, u"T9="_s}));
    EXPECT_EQ(diario().size(), 2);
    EXPECT_FALSE(finalizada());
    EXPECT_TRUE(movimientos().isEmpty());

    // Ignore: the pass goes on with the next line and the order is finished.
    const QString otra = u"000100000043X"_s;
    orden(otra);
    // The "b" is already in the diary from the first order, so here the first line fails and "c"
    // and "d" come after it.
    for (const char *d : {"b", "c", "d"}) {
        LineaCierre l(u"  T1"_s, QString::fromLatin1(d));
        l.id = otra;
        lineaTarea(l);
    }
    dialogos->responder(vbIgnore);
    fecha.clear();
    EXPECT_TRUE(cerrar(mensaje, fecha, QString(), true, {}, otra));
    // The failed line stays open, and yet the order is finished below: Ignore passes over the line
    // and does not hold back the finishing.
    EXPECT_EQ(sellos(otra), (QStringList{u"T1="_s, u"T1=05/03/24 10:15"_s, u"T1=05/03/24 10:15"_s}));
    // Two rows from the first order and two from this one.
    EXPECT_EQ(diario().size(), 4);
    EXPECT_TRUE(finalizada(otra));
}

TEST_F(CierreOT, ApostrofesComoValores)
{
    // The order number, the task and the description each carry an apostrophe, which would break a
    // statement that pasted them in unquoted.
    const QString id = u"0001'0000042X"_s;
    orden(id);
    LineaCierre l{u"T'4"_s, u"d'e"_s};
    l.id = id;
    lineaTarea(l);
    QString mensaje, fecha;
    // Task mode with a single line: closing it leaves none open, so the order is finished as well.
    ASSERT_TRUE(cerrar(mensaje, fecha, u"T'4"_s, true, {}, id));
    EXPECT_EQ(sellos(id), QStringList{u"T'4=05/03/24 10:15"_s});
    EXPECT_TRUE(finalizada(id));
    EXPECT_EQ(t(diario().value(0), "Descripcion"), u"d'e");
}

TEST_F(CierreOT, PanelDeEstados)
{
    orden();
    lineaTarea({u"  T1"_s, u"a"_s});
    // A finishing status on a work order: the panel's movement and the closing's.
    EXPECT_TRUE(Visor::GrabarEstado(u"OT"_s, IdOrdenCierre, u"  T1"_s, u"C001"_s, u"   3   -   FINALIZADO"_s,
                                    u"listo"_s));
    // The panel's movement names the task and comes first; the closing adds its own for the whole
    // order.
    EXPECT_EQ(movimientos(), (QStringList{u"3/T1"_s, u"3/"_s}));
    EXPECT_TRUE(finalizada());

    // On a reception it is only recorded.
    prueba::Documento rec;
    // A reception with the helper's default values, which also provide the number used below.
    alta(rec);
    EXPECT_TRUE(
        Visor::GrabarEstado(u"REC"_s, rec.id, QString(), u"C001"_s, u"   3   -   FINALIZADO"_s, QString()));
    EXPECT_EQ(movimientos(rec.id), QStringList{u"3/"_s});

    // A refused closing (type "T" in small letters): the reason and "Imposible finalizar!!!", the
    // movement kept.
    const QString otra = u"000100000043X"_s;
    orden(otra);
    LineaCierre l{u"  T2"_s, u"b"_s};
    l.id = otra;
    lineaTarea(l);
    // The refusal is shown as a message, which needs an answer.
    dialogos->responder(vbOK);
    EXPECT_TRUE(
        Visor::GrabarEstado(u"OT"_s, otra, QString(), u"C001"_s, u"   4   -   TERMINADO"_s, QString()));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    // The closing's reason comes first, then a line break and the panel's own sentence.
    EXPECT_EQ(dialogos->vistos()[0].texto, u"\r\n"_s + ABM_Varios::FaltaEntrega + u"  T2 GESTORIA\r\n"_s +
                                               Visor::MensajeImposibleFinalizar);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_EQ(dialogos->vistos()[0].titulo, Visor::TituloImposibleFinalizar);
    // Saving still answers true, because the movement was stored before the closing was refused;
    // there is no second movement, since the closing wrote none.
    EXPECT_EQ(movimientos(otra), QStringList{u"4/"_s});
    EXPECT_FALSE(finalizada(otra));

    // An empty status records nothing and says nothing; a code typed alone is right-aligned.
    EXPECT_FALSE(Visor::GrabarEstado(u"OT"_s, otra, QString(), u"C001"_s, QString(), u"x"_s));
    // The same single movement as before, so the call with an empty status added nothing.
    EXPECT_EQ(movimientos(otra), QStringList{u"4/"_s});
    // Codes are four characters wide: "1" gets three blanks in front.
    EXPECT_EQ(Visor::CodigoDeEntradaEstado(u"1"_s), u"   1");
    // From a full entry the part before the dash is taken, and 12 comes out with two blanks in
    // front.
    EXPECT_EQ(Visor::CodigoDeEntradaEstado(u"  12   -   X"_s), u"  12");
}

} // namespace
