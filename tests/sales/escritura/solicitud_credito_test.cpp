// The credit application of a saved document on the engine of this run: the count on the document,
// one "SC" voucher per instalment (two lines each, their due dates, amounts adding up to the total,
// consecutive book numbers, each the next entry number of its own month and period), and the
// refusals: a missing setting or FECHAESTFIN writes nothing, a refused statement rolls everything back
// and says why.
#include "sales/escritura/solicitud_credito.h"

#include "db/modglobal_sesion.h"
#include "document/numeracion_prueba.h"
#include "platform/reloj.h"
#include "startup/carga_configuracion.h"

#include <gtest/gtest.h>

namespace {

// Key of the FC document that asks for the credit; the SC vouchers get their own numbers from the
// book and carry this key as their origin.
constexpr const char *IdSolicitud = "000100000042B";

// Fixture with one document, one SC book, the credit account setting and two fiscal periods. Tests
// call generar and then read back the count on the document, the voucher lines and the book's
// counter.
class SolicitudCredito : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        // Needed because the credit account is read from the settings table that base fills.
        ModGlobal::InstalaLectorAjustes();
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        // Cash box and business unit are given unpadded; the lines are expected to store them
        // padded to four characters.
        ModGlobal::gCaja = QStringLiteral("3");
        ModGlobal::gUnidadNegocio = QStringLiteral("1");
        // The fixed clock supplies the recording time only. Due dates count from the document's
        // FECHAESTFIN, five days earlier, so mixing up the two would show.
        Reloj::usarFalso(QDateTime(QDate(2026, 11, 20), QTime(9, 30)));
        base();
        // Two periods are needed because instalments counted from November 2026 fall due in both
        // years.
        for (int anio : {2026, 2027})
            ejecutar(*db, QStringLiteral("INSERT INTO MV_EJERCICIOS ([FECHA DESDE], [FECHA HASTA], Periodo) "
                                         "VALUES ('%1-01-01', '%1-12-31', %1)")
                              .arg(anio));
        // December 2026 already holds entry 7 of the general pool.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Mes_Operativo, "
                          "[Numero Asiento], PERIODO, Tipo_Reg) VALUES ('FC', '0001', '00000001', 'A', "
                          "'1.1', 12, 7, 2026, '')"));
    }
    void TearDown() override
    {
        // The false clock and the session values are shared by the whole process, so both are
        // undone before the next test.
        Reloj::usarReal();
        ModGlobal::gUsuarioLogeado.clear();
        ModGlobal::gCaja.clear();
        ModGlobal::gUnidadNegocio.clear();
        prueba::ConNumeracion::TearDown();
    }
    // The "SC" book (next number 5), the credit account and the document of total 100 whose due dates
    // count from 15/11/2026.
    void base()
    {
        // Each table or setting is emptied before it is filled, because the refusal test calls
        // base again before every case and must not find the damage of the previous one.
        ejecutar(*db, QStringLiteral("DELETE FROM V_TA_CPTE"));
        libro("SC", 1, QStringLiteral("X"),
              prueba::letra("X", 1, 5) + prueba::columna("Sistema", "'Contable'"));
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CtaSolicitudCredito'"));
        ajuste("CtaSolicitudCredito", "2.1.05");
        documento(QStringLiteral("'2026-11-15'"));
    }
    // The date is passed as SQL text with its own quotes, which lets a test pass a bare NULL.
    void documento(const QString &fechaEstFinSql)
    {
        // Leaves a single document in the table; cuotas reads it without a WHERE and depends on
        // that.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE, FECHAESTFIN) "
                                "VALUES ('FC', '%1', 'O''Brien', 100, %2)")
                     .arg(QLatin1String(IdSolicitud), fechaEstFinSql));
    }
    // No transaction is opened here, so the undoing that the tests check is done by the called
    // function itself.
    static void generar(int cuotas)
    {
        ModSolicitudCredito::GeneraSolicitudCredito(std::int16_t(cuotas), QLatin1String(IdSolicitud),
                                                    QStringLiteral("FC"));
    }
    QString cuotas()
    {
        // A count never written comes back as an empty string, which differs from the "0" stored
        // for no instalments. A missing row also gives an empty string.
        return filas(QStringLiteral("SELECT ADICIONALDMD FROM V_MV_CPTE"))
            .value(0)
            .value(QStringLiteral("ADICIONALDMD"))
            .textoNoNulo();
    }
    QList<QHash<QString, Valor>> lineas()
    {
        // Ordered by voucher and then by line, so the lines of voucher c, counted from 0, are at
        // 2c and 2c + 1.
        return filas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'SC' ORDER BY NUMERO, Secuencia"));
    }
    int contador()
    {
        return cuenta(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'SC'"));
    }
    static QString texto(const QHash<QString, Valor> &l, const char *columna)
    {
        // The row's hash is looked up by exact text and its keys are upper case, so the name is
        // converted and callers may write it as they like.
        return l.value(QString::fromLatin1(columna).toUpper()).textoNoNulo();
    }
};

TEST_F(SolicitudCredito, SinCuotasSoloLaCantidad)
{
    // Zero is a valid request: the count is recorded, but no voucher is made and no book number is
    // used.
    generar(0);
    EXPECT_EQ(cuotas(), QStringLiteral("0"));
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(contador(), 5);
}

TEST_F(SolicitudCredito, TresCuotasTresComprobantes)
{
    generar(3);
    EXPECT_EQ(cuotas(), QStringLiteral("3"));
    const auto l = lineas();
    ASSERT_EQ(l.size(), 6);
    struct Cuota {
        const char *numero;
        QDate vence;
        double importe;
        int asiento, periodo;
    };
    // Due dates step by 30 days, not by month: 15/11/2026 plus 30, 60 and 90 days gives 15/12,
    // 14/01 and 13/02. Amounts keep four decimals and the last takes the rest, 100 - 2 x 33.3333 =
    // 33.3334. December already holds entry 7, so its voucher gets 8, while January and February
    // 2027 are empty and start at 1.
    const Cuota esperadas[] = {{"00000005", QDate(2026, 12, 15), 33.3333, 8, 2026},
                               {"00000006", QDate(2027, 1, 14), 33.3333, 1, 2027},
                               {"00000007", QDate(2027, 2, 13), 33.3334, 1, 2027}};
    for (int c = 0; c < 3; ++c) {
        const Cuota &e = esperadas[c];
        for (int lado = 0; lado < 2; ++lado) {
            const auto &fila = l[c * 2 + lado];
            SCOPED_TRACE(QStringLiteral("cuota %1 línea %2").arg(c + 1).arg(lado + 1).toStdString());
            EXPECT_EQ(texto(fila, "Numero"), QLatin1String(e.numero));
            EXPECT_EQ(texto(fila, "Sucursal"), QStringLiteral("0001"));
            EXPECT_EQ(texto(fila, "Letra"), QStringLiteral("X"));
            for (const char *fecha : {"Fecha", "FechaSubdiario", "Vencimiento"})
                EXPECT_EQ(fila.value(QString::fromLatin1(fecha).toUpper()).CDate().date(), e.vence) << fecha;
            // Month and period follow the due date and not the day of recording, which is in
            // November.
            EXPECT_EQ(fila.value(QStringLiteral("MES_OPERATIVO")).CLng(), e.vence.month());
            EXPECT_EQ(fila.value(QStringLiteral("NUMERO ASIENTO")).CLng(), e.asiento);
            EXPECT_EQ(fila.value(QStringLiteral("PERIODO")).CLng(), e.periodo);
            EXPECT_EQ(fila.value(QStringLiteral("SECUENCIA")).CLng(), lado + 1);
            EXPECT_EQ(fila.value(QStringLiteral("IMPORTE")).CCur(), Moneda::desdeDouble(e.importe));
            EXPECT_EQ(fila.value(QStringLiteral("CABIMPORTE")).CCur(), Moneda::desdeDouble(e.importe));
            // The first line debits the customer's account and the second credits the configured
            // one for the same amount, so each voucher balances on its own.
            EXPECT_EQ(texto(fila, "DEBE-HABER"), lado ? QStringLiteral("H") : QStringLiteral("D"));
            EXPECT_EQ(texto(fila, "CUENTA"), lado ? QStringLiteral("2.1.05") : QStringLiteral("O'Brien"));
            // Only the debit line names the document it came from; on the credit line the origin
            // stays empty.
            EXPECT_EQ(texto(fila, "TC_ORIGEN"), lado ? QString() : QStringLiteral("FC"));
            EXPECT_EQ(texto(fila, "CPTE_ORIGEN"), lado ? QString() : QLatin1String(IdSolicitud));
            EXPECT_EQ(texto(fila, "Detalle"), QStringLiteral("Cuota Nro %1").arg(c + 1));
            EXPECT_EQ(texto(fila, "Moneda"), QStringLiteral("   1"));
            EXPECT_EQ(fila.value(QStringLiteral("COTIZACION")).CDbl(), 1.0);
            EXPECT_EQ(texto(fila, "IdCajas"), QStringLiteral("   3"));
            EXPECT_EQ(texto(fila, "UNegocio"), QStringLiteral("   1"));
            EXPECT_EQ(texto(fila, "USUARIO_LOGEADO"), QStringLiteral("ANA"));
            EXPECT_EQ(fila.value(QStringLiteral("FECHAHORA_GRABACION")).CDate(),
                      QDateTime(QDate(2026, 11, 20), QTime(9, 30)));
        }
    }
    // Three numbers were used, 5, 6 and 7, so the next one is 8.
    EXPECT_EQ(contador(), 8);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = 'SC'")), 3);
}

TEST_F(SolicitudCredito, ImportesDeLasCuotasSumanElTotal)
{
    using ModSolicitudCredito::ImportesCuotas;
    // No instalments gives an empty list and avoids a division by zero.
    EXPECT_TRUE(ImportesCuotas(Moneda(100), 0).isEmpty());
    EXPECT_EQ(ImportesCuotas(Moneda(100), 1), QList<Moneda>{Moneda(100)});
    // Shares are rounded, not cut: 0.0002 / 3 becomes 0.0001. Two of them use up the total, so the
    // last instalment is 0.
    EXPECT_EQ(ImportesCuotas(Moneda::desdeDouble(0.0002), 3),
              (QList<Moneda>{Moneda::desdeDouble(0.0001), Moneda::desdeDouble(0.0001), Moneda()}));
    // Each share is 1000.01 / 7 rounded to 142.8586; six make 857.1516 and the last has to be
    // 142.8584 for the sum to be exact.
    const QList<Moneda> siete = ImportesCuotas(Moneda::desdeDouble(1000.01), 7);
    Moneda suma;
    for (Moneda m : siete)
        suma += m;
    EXPECT_EQ(suma, Moneda::desdeDouble(1000.01));
}

TEST_F(SolicitudCredito, LoQueFaltaONoSeGrabaNoDejaNada)
{
    // Each case runs preparar on the state left by base to break one thing. An empty aviso means
    // that only the presence of some message is checked, not its wording.
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        QString aviso; // the start of the message
    };
    const std::vector<Caso> casos = {
        {"sin cuenta de crédito",
         [this] {
             ejecutar(*db,
                      QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CtaSolicitudCredito'"));
         },
         QStringLiteral("Falta configurar la cuenta de las solicitudes de crédito (CtaSolicitudCredito)")},
        {"sin FECHAESTFIN", [this] { documento(QStringLiteral("NULL")); },
         QStringLiteral("El comprobante FC 000100000042B no tiene la fecha")},
        {"sin talonario", [this] { ejecutar(*db, QStringLiteral("DELETE FROM V_TA_CPTE")); }, QString()},
        // The third voucher's line finds its key taken: the first two go with it (last: the index stays).
        {"clave duplicada",
         [this] {
             // The index leaves out the branch, so the row planted below under 0009 clashes with
             // number 7, the third voucher, although that one belongs to branch 0001.
             ejecutar(*db, QStringLiteral(
                               "CREATE UNIQUE INDEX UX_PRUEBA_SC ON MV_ASIENTOS (TC, NUMERO, Secuencia)"));
             ejecutar(*db, QStringLiteral(
                               "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Secuencia) VALUES "
                               "('SC', '0009', '00000007', 'X', 1)"));
         },
         QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        base();
        c.preparar();
        // The answer has to be queued before the call, since the refusal is shown in a dialog
        // while generar runs.
        dialogos->responder(vbOK);
        generar(3);
        const DialogoVisto v = dialogos->ultimo();
        EXPECT_EQ(v.titulo, QStringLiteral("Aviso al Usuario"));
        EXPECT_EQ(v.icono, vbCritical);
        EXPECT_FALSE(v.texto.trimmed().isEmpty());
        if (!c.aviso.isEmpty()) {
            EXPECT_TRUE(v.texto.startsWith(c.aviso)) << v.texto.toStdString();
        }
        // Empty and not "3": the count on the document is undone together with the vouchers.
        EXPECT_EQ(cuotas(), QString());
        // Limited to branch 0001 so as not to count the row planted by the duplicate-key case.
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'SC' AND SUCURSAL = '0001'")),
            0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CTROL_CPTE")), 0);
    }
}

} // namespace
