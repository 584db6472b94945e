// The equipment maintenance schedule: the hours helpers, the due test, the step search, and the
// recording with its projection of the next three maintenances on the engine of this run.
#include "visor_prueba.h"

#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "schema/demo.h"
#include "support/fecha_servidor_prueba.h"
#include "viewer/ordenes_trabajo/mantenimiento.h"

#include <gtest/gtest.h>

namespace {

// Rounds hours to days and tests ranges without a database, then runs the schedule against real
// tables through a shared fixture. The recording tests insert a plan and the equipment that names
// it, call the recording, and read the equipment row back to compare its columns. Plan and
// equipment go in before the call, because the step is found through the plan code stored in the
// row. The server's date is pinned to 10 June 2024 until a test moves it, since whether a periodic
// step is due depends on that date.
TEST(HorasMantenimiento, DiasYRangos)
{
    // Hours are divided by 24 and an exact half goes to the even day: 12 h is 0.5 and gives 0, 36
    // h is 1.5 and gives 2, 60 h is 2.5 and gives 2. Other fractions go to the nearest day, so 500
    // h (20.83) gives 21. Rounding halves up would fail at 12, 60, 108 and 156.
    const std::pair<const char *, const char *> dias[] = {
        {"", "0"},    {"0", "0"},   {"12", "0"},  {"36", "2"},   {"48", "2"},   {"60", "2"},    {"84", "4"},
        {"108", "4"}, {"132", "6"}, {"156", "6"}, {"240", "10"}, {"500", "21"}, {"1440", "60"}, {"abc", "0"},
    };
    for (const auto &[horas, esperado] : dias)
        EXPECT_EQ(V_MA_MANT::HorasADias(QString::fromLatin1(horas)), QString::fromLatin1(esperado)) << horas;

    struct CasoRango {
        const char *desde, *hasta, *valor;
        bool dentro;
    };
    // Both limits belong to the range: 0 and 300 are inside 0 to 300, 301 is not. An empty limit
    // does not mean an open end; it makes the answer false, as an empty value does.
    const CasoRango rangos[] = {
        {"0", "300", "0", true},   {"0", "300", "300", true}, {"0", "300", "301", false},
        {"10", "300", "9", false}, {"", "300", "5", false},   {"0", "", "5", false},
        {"0", "300", "", false},   {"x", "300", "150", true}, // a value that is not a number reads as 0
    };
    for (const CasoRango &c : rangos)
        EXPECT_EQ(V_MA_MANT::HorasEnRango(QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta),
                                          QString::fromLatin1(c.valor)),
                  c.dentro)
            << c.desde << " " << c.hasta << " " << c.valor;
}

class Mantenimiento : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the pinned date is set up on its *base.
        ConVisor::SetUp();
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(*base, dia(10, 6, 2024));
        // A fatal failure in SetUp keeps the test body from running, so no date is compared
        // against an unpinned clock.
        ASSERT_EQ(servidor->error(), QString());
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, while the *base it was built on is still there.
        servidor.reset();
        ConVisor::TearDown();
    }
    // Takes day, month, year, the order of the dd/mm/yyyy texts, while QDate wants the year first.
    // The time is midnight.
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

    // A step of a plan; empty texts are stored as null.
    struct Paso {
        // Plans fill these fields by position, so their order matters. A step is a range of hours
        // (desde, hasta), a mark (alas) or a period (cadaHs in hours, cadaMes in months): {2, "",
        // "", "500", "", "", ...} is step 2 with a mark at 500 hours.
        int secuencia;
        const char *desde = "", *hasta = "", *alas = "", *cadaHs = "", *cadaMes = "";
        QString texto;
        bool activo = true;
    };
    void plan(const QString &codigo, std::initializer_list<Paso> pasos)
    {
        for (const Paso &p : pasos) {
            // The five conditions pass through vn, so one left out reaches the table as null. The
            // step's text goes through v instead.
            const auto t = [](const char *s) { return vn(QString::fromLatin1(s)); };
            // QString::arg fills the lowest marker left, so the order of the calls must follow the
            // column list: %1 to %3 one by one, then %4 to %9 in a single call. That last call
            // does not expand a marker that happens to stand inside one of its own values.
            ejecutar(QStringLiteral(
                         "INSERT INTO MA_PROGRAMACION_MANTENIMIENTO (Codigo, SECUENCIA, ACTIVO, HsDesde, "
                         "HsHasta, Alas, CadaHs, CadaMes, Mantenimiento) VALUES (%1, %2, %3, %4, %5, %6, "
                         "%7, %8, %9)")
                         .arg(v(codigo))
                         .arg(p.secuencia)
                         .arg(p.activo ? 1 : 0)
                         .arg(t(p.desde), t(p.hasta), t(p.alas), t(p.cadaHs), t(p.cadaMes), v(p.texto)));
        }
    }
    // A piece of equipment left-aligned in its code, following the plan; last date as ISO or empty.
    void equipo(const QString &codigo, const QString &idPlan, const QString &ultima = QString(),
                const QString &aceite = QString())
    {
        // The running hours, last step and projected dates are left out and start as null. Later
        // tests read them as blank to show that nothing was written.
        ejecutar(QStringLiteral("INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, Idmantenimiento, "
                                "FhUltimoMantenimiento, Aceite) VALUES (%1, 'Equipo', %2, %3, %4)")
                     .arg(v(codigo), vn(idPlan), vn(ultima), vn(aceite)));
    }
    QHash<QString, Valor> fila(const QString &codigo)
    {
        const auto f =
            prueba::filasDe(db->gCnn(), QStringLiteral("SELECT * FROM V_MA_MANTENIMIENTOS WHERE CODIGO = ?"),
                            {Valor(codigo)});
        // A missing row gives an empty hash, which t() and d() read as an empty text and a null
        // date, just like null columns. A test that expects blanks therefore depends on the
        // equipment having been inserted.
        return f.isEmpty() ? QHash<QString, Valor>() : f[0];
    }
    static QString t(const QHash<QString, Valor> &f, const char *c)
    {
        // Rows are keyed by upper-case column names, so the name is converted and tests can write
        // it in mixed case.
        return f.value(QString::fromLatin1(c).toUpper()).textoNoNulo();
    }
    static QDate d(const QHash<QString, Valor> &f, const char *c)
    {
        const Valor v = f.value(QString::fromLatin1(c).toUpper());
        // Null becomes an invalid QDate, which compares equal to QDate(). The time of day is
        // dropped, so these comparisons say nothing about it.
        return v.esNull() ? QDate() : v.CDate().date();
    }
    // The three projected dates and texts.
    static std::vector<std::pair<QDate, QString>> proyectado(const QHash<QString, Valor> &f)
    {
        return {{d(f, "FHProximoMantenimiento"), t(f, "TProxMantenimiento1")},
                {d(f, "FHProximoMantenimiento2"), t(f, "TProxMantenimiento2")},
                {d(f, "FHProximoMantenimiento3"), t(f, "TProxMantenimiento3")}};
    }
    void registrar(const QString &codigo, const QString &fecha, int lectura, const QString &texto = QString())
    {
        // The date is passed as dd/mm/yyyy text, with or without a time, unlike the ISO text that
        // equipo() stores. The fourth argument is false throughout these tests.
        ABM_Varios::RegistraMantenimiento(codigo, fecha, lectura, false, texto);
    }
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

TEST_F(Mantenimiento, VencimientoPorHorasYMeses)
{
    struct CasoVencido {
        const char *nombre;
        QDateTime hoy;
        const char *lectura, *ultima, *cadaHs, *cadaMes;
        bool vencido;
    };
    // Months are counted by calendar change, not by length: 31 January to 1 February is one day
    // and still counts as 1. Hours become days: 720 h is 30 days, so from 1 March the step is due
    // on the 31st and not on the 30th. When the hours fall short, CadaMes can still make it due:
    // 20 March to 18 April is 29 days, but the month has changed.
    const CasoVencido casos[] = {
        {"31/01 a 01/02 cuenta un mes", dia(1, 2, 2024), "10", "31/01/2024", "", "1", true},
        {"720 horas a los 30 días", dia(31, 3, 2024), "10", "01/03/2024", "720", "", true},
        {"720 horas no a los 29 días", dia(30, 3, 2024), "10", "01/03/2024", "720", "", false},
        {"a los 29 días decide CadaMes (mes siguiente)", dia(18, 4, 2024), "10", "20/03/2024", "720", "1",
         true},
        {"a los 29 días decide CadaMes (mismo mes)", dia(30, 3, 2024), "10", "01/03/2024", "720", "1", false},
        {"sin última fecha nunca vence", dia(1, 1, 2030), "10", "", "1", "1", false},
        {"sin lectura nunca vence", dia(1, 1, 2030), "", "01/03/2024", "1", "1", false},
        {"sin período nunca vence", dia(1, 1, 2030), "10", "01/03/2024", "", "", false},
    };
    for (const CasoVencido &c : casos) {
        // The due test receives no current date; it works from the server's, so the date must be
        // set before the call.
        servidor->fijar(c.hoy);
        EXPECT_EQ(
            ABM_Varios::MantenimientoVencido(QString::fromLatin1(c.lectura), QString::fromLatin1(c.ultima),
                                             QString::fromLatin1(c.cadaHs), QString::fromLatin1(c.cadaMes)),
            c.vencido)
            << c.nombre;
    }
    // An impossible last date raises an error, whereas an empty one just answers "not due".
    EXPECT_THROW(ABM_Varios::MantenimientoVencido(QStringLiteral("10"), QStringLiteral("31/02/2024"),
                                                  QStringLiteral("1"), QString()),
                 ErrorVB);
}

TEST_F(Mantenimiento, BusquedaDelPaso)
{
    // The periodic step met first is not due: the search ends there, though step 3 would apply.
    plan(QStringLiteral("P1"), {{1, "500", "600", "", "", "", QString()},
                                {2, "", "", "", "", "3", QStringLiteral("Trimestral")},
                                {3, "", "", "100", "", "", QStringLiteral("Marca 100")}});
    // From 1 May to the pinned 10 June the month changes once, short of the 3 that step 2 asks
    // for. Moving the server to 1 September makes it 4, and the step is due.
    equipo(QStringLiteral("EQ-1"), QStringLiteral("P1"), QStringLiteral("2024-05-01 00:00:00"));
    // The text is both input and output. Starting from a known word tells a cleared text from an
    // untouched one.
    QString texto = QStringLiteral("pasado");
    EXPECT_EQ(ABM_Varios::BuscaSecuenciaMantenimiento(QStringLiteral("EQ-1"), QStringLiteral("200"), texto),
              QStringLiteral("1"));
    EXPECT_EQ(texto, QString());
    // Due, the periodic step is taken.
    servidor->fijar(dia(1, 9, 2024));
    EXPECT_EQ(ABM_Varios::BuscaSecuenciaMantenimiento(QStringLiteral("EQ-1"), QStringLiteral("200"), texto),
              QStringLiteral("2"));
    EXPECT_EQ(texto, QStringLiteral("Trimestral"));
    // A plan without steps: no step, the text as it came.
    equipo(QStringLiteral("EQ-2"), QStringLiteral("VACIO"));
    texto = QStringLiteral("pasado");
    EXPECT_EQ(ABM_Varios::BuscaSecuenciaMantenimiento(QStringLiteral("EQ-2"), QStringLiteral("200"), texto),
              QString());
    EXPECT_EQ(texto, QStringLiteral("pasado"));
}

TEST_F(Mantenimiento, RegistroYProximosTres)
{
    // The apostrophe in the plan and equipment codes checks that the recording quotes both when it
    // looks them up and writes.
    plan(QStringLiteral("P'1"), {{1, "0", "300", "", "", "", QStringLiteral("Revisión inicial")},
                                 {2, "", "", "", "", "2", QStringLiteral("Cambio de aceite")}});
    equipo(QStringLiteral("EQ'1"), QStringLiteral("P'1"));
    // A reading of 150 lies within 0 to 300, so step 1 is the one recorded.
    registrar(QStringLiteral("EQ'1"), QStringLiteral("10/06/2024"), 150);
    const auto f = fila(QStringLiteral("EQ'1"));
    EXPECT_EQ(t(f, "UltimaSecuencia"), u"1");
    EXPECT_EQ(t(f, "HsActuales"), u"150");
    EXPECT_EQ(d(f, "FhUltimoMantenimiento"), QDate(2024, 6, 10));
    EXPECT_EQ(t(f, "tultmantenimiento"), u"Revisión inicial");
    // The projection counts a month as 30 days, unlike the due test, which counts calendar
    // changes. Two months are 60 days: 10 June gives 9 August, and that gives 8 October. The range
    // step has no period and adds no days, so the third date stays at 8 October.
    const std::vector<std::pair<QDate, QString>> esperado = {
        {QDate(2024, 8, 9), QStringLiteral("Cambio de aceite")},
        {QDate(2024, 10, 8), QStringLiteral("Cambio de aceite")},
        {QDate(2024, 10, 8), QStringLiteral("Revisión inicial")}};
    EXPECT_EQ(proyectado(f), esperado);
}

// Marks: the recording takes step 1 (its mark is reached); step 2 falls due 240 hours later and step
// 3 500 hours after that; once round the plan again step 2 has no hours left (its mark is behind).
TEST_F(Mantenimiento, MarcasYVueltaAlPlan)
{
    plan(QStringLiteral("P2"), {{1, "", "", "250", "", "", QStringLiteral("Marca 250")},
                                {2, "", "", "500", "", "", QStringLiteral("Marca 500")},
                                {3, "", "", "", "500", "", QStringLiteral("Cada 500")}});
    equipo(QStringLiteral("EQ-2"), QStringLiteral("P2"));
    registrar(QStringLiteral("EQ-2"), QStringLiteral("01/03/2024 17:45"), 260);
    const auto f = fila(QStringLiteral("EQ-2"));
    EXPECT_EQ(t(f, "UltimaSecuencia"), u"1");
    EXPECT_EQ(d(f, "FhUltimoMantenimiento"), QDate(2024, 3, 1));
    // From 260 to the mark at 500 there are 240 h, or 10 days: 1 March gives 11 March. Another 500
    // h round to 21 days and give 1 April. The mark met again adds nothing, so the date repeats.
    const std::vector<std::pair<QDate, QString>> esperado = {
        {QDate(2024, 3, 11), QStringLiteral("Marca 500")},
        {QDate(2024, 4, 1), QStringLiteral("Cada 500")},
        {QDate(2024, 4, 1), QStringLiteral("Marca 500")}};
    EXPECT_EQ(proyectado(f), esperado);
}

TEST_F(Mantenimiento, CandidatosDeLaProyeccion)
{
    // A mark already behind the running hours is skipped; the periodic step after it is taken.
    plan(QStringLiteral("P3"), {{1, "0", "300", "", "", "", QStringLiteral("Rango")},
                                {2, "", "", "100", "", "", QStringLiteral("Marca 100")},
                                {3, "", "", "", "48", "", QStringLiteral("Cada 48")}});
    equipo(QStringLiteral("EQ-3"), QStringLiteral("P3"));
    // At 150 hours step 1 is recorded and the mark at 100 has passed. Step 3 is left, and its 48 h
    // are 2 days: 12 June.
    registrar(QStringLiteral("EQ-3"), QStringLiteral("10/06/2024"), 150);
    EXPECT_EQ(proyectado(fila(QStringLiteral("EQ-3")))[0],
              std::make_pair(QDate(2024, 6, 12), QStringLiteral("Cada 48")));

    // With Aceite "1" the projection starts again from the step last done.
    plan(QStringLiteral("P4"), {{1, "", "", "", "240", "", QStringLiteral("Aceite")},
                                {2, "", "", "", "480", "", QStringLiteral("Filtros")}});
    // The last date in January makes the 240-hour step due by June. Without a last date a periodic
    // step is not due.
    equipo(QStringLiteral("EQ-4"), QStringLiteral("P4"), QStringLiteral("2024-01-01 00:00:00"),
           QStringLiteral("1"));
    equipo(QStringLiteral("EQ-5"), QStringLiteral("P4"), QStringLiteral("2024-01-01 00:00:00"));
    registrar(QStringLiteral("EQ-4"), QStringLiteral("10/06/2024"), 500);
    registrar(QStringLiteral("EQ-5"), QStringLiteral("10/06/2024"), 500);
    EXPECT_EQ(t(fila(QStringLiteral("EQ-4")), "UltimaSecuencia"), u"1");
    // Both pieces of equipment follow the same plan and differ in Aceite. EQ-4 repeats step 1, 240
    // h or 10 days later, on 20 June; EQ-5 goes on to step 2, 480 h or 20 days later, on 30 June.
    EXPECT_EQ(proyectado(fila(QStringLiteral("EQ-4")))[0],
              std::make_pair(QDate(2024, 6, 20), QStringLiteral("Aceite")));
    EXPECT_EQ(proyectado(fila(QStringLiteral("EQ-5")))[0],
              std::make_pair(QDate(2024, 6, 30), QStringLiteral("Filtros")));
}

TEST_F(Mantenimiento, LoQueLaProyeccionNoAlcanzaQuedaComoEstaba)
{
    // A plan without periodic steps, all of it done: the third date keeps its value.
    plan(QStringLiteral("P5"), {{1, "0", "300", "", "", "", QStringLiteral("Rango")}});
    equipo(QStringLiteral("EQ-5"), QStringLiteral("P5"));
    // There is no WHERE because the test inserts a single piece of equipment. The old values make
    // an untouched third slot recognisable.
    ejecutar(QStringLiteral("UPDATE V_MA_MANTENIMIENTOS SET FHProximoMantenimiento3 = '2020-01-01 00:00:00', "
                            "TProxMantenimiento3 = 'viejo'"));
    registrar(QStringLiteral("EQ-5"), QStringLiteral("10/06/2024"), 150);
    const auto p = proyectado(fila(QStringLiteral("EQ-5")));
    // With no step left to propose, the first two slots are still written, with the recording's
    // own date and an empty text.
    EXPECT_EQ(p[0], std::make_pair(QDate(2024, 6, 10), QString()));
    EXPECT_EQ(p[1], std::make_pair(QDate(2024, 6, 10), QString()));
    EXPECT_EQ(p[2], std::make_pair(QDate(2020, 1, 1), QStringLiteral("viejo")));

    // A reading of 0 records and projects nothing.
    ejecutar(QStringLiteral("UPDATE V_MA_MANTENIMIENTOS SET FHProximoMantenimiento = '2021-01-01 00:00:00'"));
    // Zero lies inside the plan's 0 to 300 range, yet the projection is skipped. The date of 2021
    // set just before would be lost if it ran.
    registrar(QStringLiteral("EQ-5"), QStringLiteral("11/06/2024"), 0);
    const auto f = fila(QStringLiteral("EQ-5"));
    EXPECT_EQ(t(f, "HsActuales"), u"0");
    EXPECT_EQ(d(f, "FhUltimoMantenimiento"), QDate(2024, 6, 11));
    EXPECT_EQ(d(f, "FHProximoMantenimiento"), QDate(2021, 1, 1));

    // Equipment that is not there: nothing to record or project, and no message.
    EXPECT_NO_THROW(registrar(QStringLiteral("NO EXISTE"), QStringLiteral("10/06/2024"), 150));
}

TEST_F(Mantenimiento, UnaFechaQueNoSeLeeLlegaAlLlamador)
{
    plan(QStringLiteral("P6"), {{1, "0", "300", "", "", "", QStringLiteral("Rango")}});
    equipo(QStringLiteral("EQ-6"), QStringLiteral("P6"));
    // The date fails before anything is stored, so the row keeps its nulls. This error reaches the
    // caller, while a failure in the projection's write ends in a message box.
    EXPECT_THROW(registrar(QStringLiteral("EQ-6"), QStringLiteral("31/02/2024"), 150), ErrorVB);
    const auto f = fila(QStringLiteral("EQ-6"));
    EXPECT_EQ(t(f, "HsActuales"), u"");
    EXPECT_EQ(d(f, "FHProximoMantenimiento"), QDate());
}

// The projected dates are written together: when the third cannot be written, the first two are
// not either; the recording before them stands.
TEST_F(Mantenimiento, LasFechasProyectadasVanJuntasONoVan)
{
    plan(QStringLiteral("P7"), {{1, "0", "300", "", "", "", QStringLiteral("Revisión inicial")},
                                {2, "", "", "", "", "2", QStringLiteral("Cambio de aceite")}});
    equipo(QStringLiteral("EQ-7"), QStringLiteral("P7"));
    // Removing this column breaks the projection's write but leaves those the recording needs.
    ejecutar(QStringLiteral("ALTER TABLE V_MA_MANTENIMIENTOS DROP COLUMN TProxMantenimiento3"));
    // The answer is queued beforehand because the box opens inside the recording call.
    dialogos->responder(vbOK);
    registrar(QStringLiteral("EQ-7"), QStringLiteral("10/06/2024"), 150);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(
        dialogos->vistos()[0].texto.contains(QStringLiteral("TProxMantenimiento3"), Qt::CaseInsensitive))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(dialogos->vistos()[0].icono, 0);
    const auto f = fila(QStringLiteral("EQ-7"));
    EXPECT_EQ(t(f, "HsActuales"), u"150");
    EXPECT_EQ(d(f, "FHProximoMantenimiento"), QDate());
    EXPECT_EQ(d(f, "FHProximoMantenimiento2"), QDate());
    // Level 0 shows that the failed projection left no transaction open on the shared connection.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// Inside the caller's transaction the recording and the projection join it: its rollback leaves
// nothing of them.
TEST_F(Mantenimiento, DentroDeLaTransaccionDelLlamador)
{
    plan(QStringLiteral("P8"), {{1, "0", "300", "", "", "", QStringLiteral("Rango")},
                                {2, "", "", "", "48", "", QStringLiteral("Cada 48")}});
    equipo(QStringLiteral("EQ-8"), QStringLiteral("P8"));
    {
        // The block ends without a commit, so the destructor of tx rolls back.
        ADODB::Transaccion tx(db->gCnn());
        registrar(QStringLiteral("EQ-8"), QStringLiteral("10/06/2024"), 150);
        // Read on the same connection, the uncommitted row already shows the projection: 48 h
        // after 10 June is 12 June.
        EXPECT_EQ(d(fila(QStringLiteral("EQ-8")), "FHProximoMantenimiento"), QDate(2024, 6, 12));
    }
    const auto f = fila(QStringLiteral("EQ-8"));
    EXPECT_EQ(t(f, "HsActuales"), u"");
    EXPECT_EQ(d(f, "FHProximoMantenimiento"), QDate());
}

TEST_F(Mantenimiento, EquipoDeLaEmpresaDeDemostracion)
{
    // The demo company brings its own equipment and plan, so this test calls neither plan() nor
    // equipo().
    Demo::crearEmpresaDemo(db->gCnn(), QStringLiteral("ADMIN"), QStringLiteral("x"));
    registrar(QStringLiteral("EQ-0001"), QStringLiteral("10/06/2024"), 120);
    const auto f = fila(QStringLiteral("EQ-0001"));
    EXPECT_EQ(t(f, "UltimaSecuencia"), u"1");
    EXPECT_EQ(t(f, "tultmantenimiento"), u"Revisión inicial");
    // 180 days after 10 June 2024 is 7 December 2024.
    EXPECT_EQ(proyectado(f)[0], std::make_pair(QDate(2024, 6, 10).addDays(180),
                                               QStringLiteral("Limpieza interna y cambio de pasta térmica")));
}

} // namespace
