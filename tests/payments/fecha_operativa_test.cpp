// The operating date on the engine of this run: the proposal with its day row, the date rules with
// their refusals and warnings, and the work mode settings of this computer.
#include "payments/fecha_operativa.h"
#include "payments/modo_trabajo.h"

#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/hijo_prueba.h"

#include <gtest/gtest.h>

namespace {

// Tests the operating date and the work mode against a real test database whose server clock is
// set to this moment, 15/03/2024 10:30. A test seeds sales documents, day rows or settings through
// the shared fixture, calls the rule, and then checks its result together with the rows written or
// the dialog shown. The answer to an expected dialog has to be queued before the call that opens
// it. The three suite names are aliases of one fixture, so they share its setup and helpers.
const QDateTime Ahora(QDate(2024, 3, 15), QTime(10, 30));

// Adds the fixed server date to the settings fixture, plus helpers that insert rows directly, so
// that a test can create states without going through the rules it checks.
class FechaOperativaBase : public prueba::ConAjustes {
protected:
    // The base fixture goes first because the server date is installed on its database. A failed
    // assertion here keeps the test body from running against the real clock.
    void SetUp() override
    {
        ConAjustes::SetUp();
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(*base, Ahora);
        ASSERT_TRUE(servidor->error().isEmpty()) << servidor->error().toStdString();
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, because it was built on that fixture's
        // database.
        servidor.reset();
        ConAjustes::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        // A database error becomes a test failure that quotes the statement, and the test goes on
        // to its own checks.
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void documento(const QString &tc, const QDate &fecha)
    {
        // The counter is static, so numbers keep rising across the tests of one process. The first
        // call gives 000100000001A, the second 000100000002A.
        static int n = 0;
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA) VALUES (?, ?, ?)"),
            {Valor(tc), Valor(QStringLiteral("00010000%1A").arg(++n, 4, 10, QChar(u'0'))), Valor(fecha)});
    }
    // An empty user is stored as Null and not as an empty text. Closed flag and closing time are
    // also Null unless given.
    void dia(const QDate &fecha, const Valor &cerrada = Valor::Null(), const QString &usuario = QString(),
             const Valor &fechaHora = Valor::Null())
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, Usuario, FechaHora) VALUES (?, ?, ?, ?)"),
            {Valor(fecha), cerrada, usuario.isEmpty() ? Valor::Null() : Valor(usuario), fechaHora});
    }
    // Dates come back in ascending order, so a test can compare the whole table with a literal
    // list.
    QList<QDate> dias()
    {
        QList<QDate> r;
        for (const auto &f : filas(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB ORDER BY FECHA")))
            r << f.value(QStringLiteral("FECHA")).CDate().date();
        return r;
    }
    // A plain insert that does not replace an earlier value, so a loop that reuses a key must
    // clear the table first.
    void ajuste(const QString &clave, const QString &valor)
    {
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

using Propuesta = FechaOperativaBase;

TEST_F(Propuesta, SinVentasEsElDiaDelServidorYSuFilaSeInserta)
{
    // The quote is dated after the server's day, so counting it by mistake would move the proposal
    // away from the 15th.
    documento(QStringLiteral("PR"), QDate(2024, 3, 20)); // a quote does not count
    EXPECT_EQ(FechaOperativa::UltimaFecha(), QDate(2024, 3, 15));
    // Asking for the proposal is not a pure read: it has left the row of the proposed day behind.
    EXPECT_EQ(dias(), QList<QDate>{QDate(2024, 3, 15)});
    // A second proposal finds the row.
    EXPECT_EQ(FechaOperativa::UltimaFecha(), QDate(2024, 3, 15));
    EXPECT_EQ(dias().size(), 1);
}

TEST_F(Propuesta, UltimoDiaCerradoProponeElSiguienteYUnSiguienteCerradoSeRechazaAlContinuar)
{
    documento(QStringLiteral("TK"), QDate(2024, 3, 10));
    // The lower-case type must count as a sale. It is the later of the two documents, and the
    // closed day below belongs to it; without it the last sale would be on the 10th.
    documento(QStringLiteral("fc"), QDate(2024, 3, 12));
    dia(QDate(2024, 3, 12), Valor(1), QStringLiteral("ANA"),
        Valor(QDateTime(QDate(2024, 3, 12), QTime(21, 5))));
    // The last sale is on the 12th and that day is closed, so the proposal moves to the 13th and
    // its row is added beside the existing one.
    EXPECT_EQ(FechaOperativa::UltimaFecha(), QDate(2024, 3, 13));
    EXPECT_EQ(dias(), (QList<QDate>{QDate(2024, 3, 12), QDate(2024, 3, 13)}));

    // The next day closed as well: still proposed, no new row, then refused.
    sql(QStringLiteral(
            "UPDATE V_MV_COMANDACAB SET CERRADA = 1, Usuario = 'LUIS', FechaHora = ? WHERE FECHA = ?"),
        {Valor(QDateTime(QDate(2024, 3, 13), QTime(22, 0))), Valor(QDate(2024, 3, 13))});
    // The proposal moves one day forward at most: with the 12th and 13th both closed it remains
    // the 13th and does not search on to the 14th.
    EXPECT_EQ(FechaOperativa::UltimaFecha(), QDate(2024, 3, 13));
    EXPECT_EQ(dias().size(), 2);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_FALSE(FechaOperativa::ValidaFhOperativa(QStringLiteral("13/03/2024")));
    // The refusal is also kept in the window state, apart from the returned false.
    EXPECT_TRUE(FechaOperativa::estadoVentana().rechazada);
    const DialogoVisto v = dialogos->ultimo();
    EXPECT_EQ(v.titulo, QStringLiteral("Atención"));
    EXPECT_EQ(v.icono, vbCritical);
    EXPECT_EQ(v.texto, QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!\r\n\r\nDatos de "
                                      "Cierre:\r\nUsuario: LUIS\r\nFecha: 13/03/2024 22:00:00"));
}

// Two workstations race for one day: this process inserts it in an open transaction while a child
// process tries the same date over its own connection.
TEST_F(Propuesta, DosPuestosQueProponenElMismoDiaDejanUnaFila)
{
    const QDate dia(2024, 3, 16);
    ADODB::Transaccion tx(db->gCnn());
    // True here means that this call inserted the row, which stays uncommitted while the child
    // starts.
    ASSERT_TRUE(FechaOperativa::AseguraDiaAbierto(dia));
    prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("dia"), dia.toString(Qt::ISODate)},
                                 QStringLiteral("kd_hijo_caja"));
    // The commit must wait until the child is really blocked. If it came earlier, the child would
    // simply find a finished row and the race would go untested.
    ASSERT_TRUE(otro.esperarBloqueado());
    tx.commit();
    // Once released, the child reports 0 for its own attempt, and the table holds a single row for
    // the day.
    EXPECT_TRUE(otro.terminar().contains(QStringLiteral("dia 0")));
    EXPECT_EQ(dias(), QList<QDate>{dia});
}

using Reglas = FechaOperativaBase;

// The date must be strictly later than the sales close: the 15th against a close on the 15th is
// refused, against the 14th accepted. An empty or unreadable close sets no limit.
TEST_F(Reglas, CierreDeVentas)
{
    struct Caso {
        const char *cierre;
        const char *fecha;
        bool rechaza;
    };
    for (const Caso &c : {Caso{"", "15/03/2024", false}, Caso{"no es fecha", "15/03/2024", false},
                          Caso{"15/03/2024", "15/03/2024", true}, Caso{"14/03/2024", "15/03/2024", false}}) {
        SCOPED_TRACE(c.cierre);
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        ajuste(QStringLiteral("CIERREVADOZA"), QString::fromUtf8(c.cierre));
        // A new dialog recorder for each case, so that the check for no dialogs is not upset by
        // the one shown in an earlier case.
        DialogosDePrueba dialogos;
        if (c.rechaza)
            dialogos->responder(vbOK);
        EXPECT_EQ(FechaOperativa::ValidaFhOperativa(QString::fromUtf8(c.fecha)), !c.rechaza);
        if (c.rechaza) {
            EXPECT_EQ(dialogos->ultimo().texto,
                      QStringLiteral(
                          "La fecha operativa ingresada debe ser mayor al cierre de ventas: 15/03/2024"));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
        } else {
            EXPECT_TRUE(dialogos->vistos().isEmpty());
        }
    }
}

// An open day elsewhere is a warning and not a refusal: the operator confirms it and the typed
// date still passes.
TEST_F(Reglas, OtroDiaAbiertoAvisaYLaFechaSeAcepta)
{
    dia(QDate(2024, 3, 14));
    dia(QDate(2024, 3, 15), Valor(0));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_TRUE(FechaOperativa::ValidaFhOperativa(QStringLiteral("16/03/2024")));
    EXPECT_FALSE(FechaOperativa::estadoVentana().rechazada);
    // Both the 14th and the 15th have rows that are not closed, and the message names the later
    // one.
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia 15/03/2024!!!\r\n\r\n"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("AVISO AL OPERADOR"));
    // The typed day itself open is no other day; with none, the server's day counts.
    sql(QStringLiteral("DELETE FROM V_MV_COMANDACAB"));
    // Only the typed day has a row now, so the 15th in the next message comes from the server
    // clock and not from the table.
    dia(QDate(2024, 3, 16));
    dialogos->responder(vbOK);
    EXPECT_TRUE(FechaOperativa::ValidaFhOperativa(QStringLiteral("16/03/2024")));
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia 15/03/2024!!!\r\n\r\n"));
}

// The age of the last close is counted in clock hours crossed, not in elapsed time. From 09:59 on
// the 14th to 10:30 on the 15th the hour changes 25 times; from 10:00 it changes 24 times,
// although 24 hours and 30 minutes have passed.
TEST_F(Reglas, UltimoCierreDeCajaDeMasDe24Horas)
{
    struct Caso {
        QDateTime cierre;
        bool avisa;
    };
    // 25 hour boundaries crossed warns; 24 does not, even when more than 24 hours went by in minutes.
    for (const Caso &c :
         {Caso{QDateTime(QDate(2024, 3, 14), QTime(9, 59)), true},
          Caso{QDateTime(QDate(2024, 3, 14), QTime(10, 0)), false},
          Caso{QDateTime(QDate(2024, 3, 14), QTime(10, 59)), false}, Caso{QDateTime(), false}}) {
        SCOPED_TRACE(c.cierre.toString().toStdString());
        sql(QStringLiteral("DELETE FROM V_MV_COMANDACAB"));
        // The day is stored as closed and the date typed below is the server's own, which keeps
        // the warning about another open day out of these cases. A closed day without a closing
        // time gives no warning.
        dia(QDate(2024, 3, 14), Valor(1), QStringLiteral("ANA"),
            c.cierre.isValid() ? Valor(c.cierre) : Valor::Null());
        DialogosDePrueba dialogos;
        if (c.avisa)
            dialogos->responder(vbOK);
        // The date is accepted in all four cases, since an old cash close leads to a
        // recommendation and does not block the operator.
        EXPECT_TRUE(FechaOperativa::ValidaFhOperativa(QStringLiteral("15/03/2024")));
        if (c.avisa)
            EXPECT_EQ(
                dialogos->ultimo().texto,
                QStringLiteral(" El ultimo cierre de caja se realizo hace mas de 24 horas,  se recomienda "
                               "realizar el cierre de caja \r\n\r\n Ultimo cierre: 14/03/2024 09:59:00\r\n "
                               "Dato Actual: 15/03/2024 10:30:00"));
        else
            EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    EXPECT_EQ(FechaOperativa::horasCruzadas(QDateTime(QDate(2024, 3, 14), QTime(9, 59)), Ahora), 25);
}

TEST_F(Reglas, TextoSinFechaNoLlegaALasReglas)
{
    // The text has the shape of a date, but February has no day 31, so it is refused like any
    // other unreadable text.
    EXPECT_FALSE(FechaOperativa::ValidaFhOperativa(QStringLiteral("31/02/2024")));
    EXPECT_FALSE(FechaOperativa::ValidaFhOperativa(QStringLiteral("'; DROP TABLE V_MV_COMANDACAB --")));
    EXPECT_TRUE(FechaOperativa::estadoVentana().rechazada);
    // The count shows two things: a refused text adds no day row, and the table is still there to
    // be read after the second input.
    EXPECT_EQ(dias().size(), 0);
}

using ModoDeTrabajo = FechaOperativaBase;

// The stored mode is read without regard to case or surrounding blanks, so "  p " selects the
// point of sale. An unknown letter or an empty value falls back to the general mode.
TEST_F(ModoDeTrabajo, LaCargaEligeElModoYElFormato)
{
    const QString pc = ToziJix2::NombreMaquina();
    struct Caso {
        const char *valor;
        ModoTrabajo::Modo modo;
    };
    for (const Caso &c :
         {Caso{"  p ", ModoTrabajo::Modo::PuntoDeVenta}, Caso{"n", ModoTrabajo::Modo::Completo},
          Caso{"X", ModoTrabajo::Modo::General}, Caso{"", ModoTrabajo::Modo::General}})
        EXPECT_EQ(ModoTrabajo::ModoDeValor(QString::fromUtf8(c.valor)), c.modo) << c.valor;

    // The key is built from the machine name, so the mode belongs to this computer and not to the
    // whole installation.
    ajuste(ModoTrabajo::ClaveModo(pc), QStringLiteral("  p "));
    ajuste(QStringLiteral("ModoTPVConsFinal"), QStringLiteral("si"));
    // No FormatoImpresionEfactura: the load stores "PERSONALIZADO" and selects it.
    ModoTrabajo::Eleccion e = ModoTrabajo::Cargar();
    EXPECT_EQ(e.modo, ModoTrabajo::Modo::PuntoDeVenta);
    EXPECT_EQ(e.formato, ModoTrabajo::Formato::Personalizado);
    EXPECT_EQ(e.leyendaGeneral, QStringLiteral("Configuración General Modo : PUNTO DE VENTA"));
    // Loading has a side effect: the missing format setting is now stored, and later loads will
    // find it.
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("FormatoImpresionEfactura")), QStringLiteral("PERSONALIZADO"));

    // Another format follows the general folder.
    ModGlobal::GrabaDfg(QStringLiteral("FormatoImpresionEfactura"), Valor(QStringLiteral("OTRO")));
    ajuste(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), QStringLiteral("C:\\R\\RPTS_EFACTURA58MM\\"));
    // With a stored format other than PERSONALIZADO, the choice comes from the folder: one ending
    // in RPTS_EFACTURA58MM selects the 58 mm format.
    EXPECT_EQ(ModoTrabajo::Cargar().formato, ModoTrabajo::Formato::Mm58);
}

TEST_F(ModoDeTrabajo, AceptarGuardaLosAjustesDeEsteEquipo)
{
    const QString pc = ToziJix2::NombreMaquina();
    // A fixed folder makes the stored path predictable. The setting lives outside the fixture, so
    // the test clears it at its end.
    ToziJix2::FijarCarpetaInformes(QStringLiteral("/opt/gestion"));
    ModoTrabajo::Eleccion e;
    e.modo = ModoTrabajo::Modo::PuntoDeVenta;
    e.comprobante = QStringLiteral(" fc ");
    e.formato = ModoTrabajo::Formato::Mm58;
    ModoTrabajo::Grabar(e);
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveModo(pc)), QStringLiteral("P"));
    // Blanks around the document type are removed, but its case is kept: " fc " is stored as "fc".
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveComprobante(pc)), QStringLiteral("fc"));
    // The path joins the folder with a slash and ends in a backslash, and the comparison is exact
    // about both.
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveRuta(pc)), QStringLiteral("/opt/gestion/RPTS_EFACTURA58MM\\"));

    // Personalizado keeps the folder; the mode and the type are stored.
    e.modo = ModoTrabajo::Modo::General;
    e.comprobante = QStringLiteral("RM");
    e.formato = ModoTrabajo::Formato::Personalizado;
    ModoTrabajo::Grabar(e);
    // The general mode has no letter of its own and is stored as an empty value, which has to
    // overwrite the earlier P.
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveModo(pc)), QString());
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveComprobante(pc)), QStringLiteral("RM"));
    // The path is still the one from the first save, since the custom format writes no folder.
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveRuta(pc)), QStringLiteral("/opt/gestion/RPTS_EFACTURA58MM\\"));

    // One separator with or without a trailing one on the folder.
    for (const char *dir : {"/opt/g", "/opt/g/", "C:\\G\\"})
        EXPECT_EQ(ModoTrabajo::RutaDeFormato(ModoTrabajo::Formato::Mm80, QString::fromUtf8(dir))
                      .count(QStringLiteral("/RPTS_EFACTURA80MM\\")),
                  1)
            << dir;
    // A4 is the format whose folder name carries no width suffix.
    EXPECT_EQ(ModoTrabajo::RutaDeFormato(ModoTrabajo::Formato::A4, QStringLiteral("/opt/g")),
              QStringLiteral("/opt/g/RPTS_EFACTURA\\"));
    // Clears the process-wide folder so that tests that run later do not inherit this one.
    ToziJix2::FijarCarpetaInformes(QString());
}

} // namespace
