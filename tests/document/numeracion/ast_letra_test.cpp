// Module ast: the invoice letter (on the server's clock), the operating-date window, the existence
// of a stored document and its open balance, on the engine of this run.
#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/reloj_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using prueba::DialogosConAccion;

class LetraFechasYSaldos : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        auto d = std::make_unique<DialogosConAccion>();
        dialogos = d.get();
        m_anterior = Dialogos::instalar(std::move(d));
    }
    void TearDown() override
    {
        QStringList faltas;
        for (const DialogoVisto &v : dialogos->inesperados())
            faltas << describir(v);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        EXPECT_TRUE(dialogos->pendientes().isEmpty()) << dialogos->pendientes().join(u'\n').toStdString();
        Dialogos::instalar(std::move(m_anterior));
        ConAjustes::TearDown();
    }

    static QString sql(const QString &texto) { return DB_Dll::SQLValue(Valor(texto)); }

    void ajuste(const char *clave, const QString &valor) { fila(QString::fromLatin1(clave), sql(valor)); }
    void cambiarAjuste(const char *clave, const QString &valor)
    {
        ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = %1 WHERE CLAVE = %2")
                          .arg(sql(valor), sql(QString::fromLatin1(clave))));
    }

    void cabecera(const QString &tc, const QString &id, const QString &nombre)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE) VALUES "
                                "(%1, %2, 0, %3)")
                     .arg(sql(tc), sql(id), sql(nombre)));
    }
    void tipo(const QString &codigo, const QString &sistema, const QString &debeHaber)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DEBEHABER) VALUES "
                                     "(%1, 1, %2, %3)")
                          .arg(sql(codigo), sql(sistema), sql(debeHaber)));
    }
    static void saldo(DB_Dll &base, const QString &cuenta, const QString &tc, const QString &suc,
                      const QString &nro, const QString &letra, const QString &importe)
    {
        ejecutar(base,
                 QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) "
                                "VALUES (%1, %2, %3, %4, %5, %6)")
                     .arg(sql(cuenta), sql(tc), sql(suc), sql(nro), sql(letra), importe));
    }

    DialogosConAccion *dialogos = nullptr;

private:
    std::unique_ptr<ServicioDialogos> m_anterior;
};

// ---- Invoice letter ----------------------------------------------------------------------------

TEST_F(LetraFechasYSaldos, LetraPorCondicionesDeIva)
{
    // The program's clock says 2020: only the server's clock decides the cut-over.
    RelojFalso reloj(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2021, 6, 30), QTime(23, 59, 59)));
    ASSERT_TRUE(servidor.error().isEmpty()) << servidor.error().toStdString();

    struct Caso {
        const char *empresa, *cliente, *letra;
    };
    const Caso sinServidor[] = {
        {"1", "1", "A"},   {"01", "1", "A"}, {"1", "   1", "A"},  {" 1 ", "1 ", "A"}, {"1.0", "1", "A"},
        {"1", "", "B"},    {"1", "7", "B"},  {"1", "4", "B"},     {"1", "x", "B"},    {"1", "5.5", "B"},
        {"2", "1", "C"},   {"4", "5", "C"},  {"5", "1", "C"},     {"6", "5", "C"},    {"", "1", "C"},
        {"1.5", "1", "C"}, {"x1", "1", "C"}, {"1e999", "1", "C"}, // beyond a double: no condition
    };
    for (const Caso &c : sinServidor)
        EXPECT_EQ(ast::LetraComprobante(QString::fromUtf8(c.empresa), QString::fromUtf8(c.cliente)),
                  QString::fromUtf8(c.letra))
            << "empresa '" << c.empresa << "' cliente '" << c.cliente << "'";
    EXPECT_EQ(servidor.lecturas(), 0);

    // Customer 5 asks the server's clock, once per call: the cut-over instant already gives "A".
    struct Corte {
        QDateTime servidor;
        const char *letra;
    };
    const Corte cortes[] = {
        {QDateTime(QDate(2021, 6, 30), QTime(23, 59, 59)), "B"},
        {QDateTime(QDate(2021, 7, 1), QTime(0, 0, 0)), "A"},
        {QDateTime(QDate(2024, 3, 15), QTime(9, 30)), "A"},
        {QDateTime(QDate(2019, 12, 31), QTime(23, 0)), "B"},
    };
    int lecturas = 0;
    for (const Corte &c : cortes) {
        servidor.fijar(c.servidor);
        EXPECT_EQ(ast::LetraComprobante(QStringLiteral("1"), QStringLiteral("5")), QString::fromUtf8(c.letra))
            << c.servidor.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(servidor.lecturas(), ++lecturas);
    }
    servidor.fijar(QDateTime(QDate(2021, 7, 1), QTime(0, 0, 1)));
    EXPECT_EQ(ast::LetraComprobante(QStringLiteral("01"), QStringLiteral(" 05 ")), u"A");
    EXPECT_EQ(servidor.lecturas(), ++lecturas);
    EXPECT_EQ(ast::CorteMonotributoLetraA(), QDateTime(QDate(2021, 7, 1), QTime(0, 0)));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// ---- Operating-date window ---------------------------------------------------------------------

const QString AvisoDesde =
    QStringLiteral("Verifique la configuracion FECHA DESDE en Fechas Operativas Posibles");
const QString AvisoHasta =
    QStringLiteral("Verifique la configuracion FECHA HASTA en Fechas Operativas Posibles");

QDateTime dia(int d, int m, int a, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(a, m, d), QTime(h, min, s));
}

TEST_F(LetraFechasYSaldos, VentanaDeFechasOperativas)
{
    ajuste("FECHAOPERDESDE", QStringLiteral("01/01/2024"));
    ajuste("FECHAOPERHASTA", QStringLiteral("31/12/2024"));
    struct Caso {
        QDateTime fecha;
        bool dentro;
    };
    const Caso casos[] = {
        {dia(1, 1, 2024), true},
        {dia(31, 12, 2024), true},
        {dia(15, 6, 2024, 10), true},
        {dia(31, 12, 2023), false},
        {dia(31, 12, 2023, 23, 59, 59), false},
        {dia(1, 1, 2025), false},
        {dia(31, 12, 2024, 10), false}, // the last day at 00:00
        {dia(31, 12, 2024, 0, 0, 1), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ast::ValidaFechaOperativa(c.fecha), c.dentro)
            << c.fecha.toString(Qt::ISODate).toStdString();

    // Read again at every call; day first (2 January to 1 February), whatever the machine's locale.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    cambiarAjuste("FECHAOPERDESDE", QStringLiteral("02/01/2024"));
    cambiarAjuste("FECHAOPERHASTA", QStringLiteral("01/02/2024"));
    EXPECT_FALSE(ast::ValidaFechaOperativa(dia(1, 1, 2024)));
    EXPECT_TRUE(ast::ValidaFechaOperativa(dia(15, 1, 2024)));
    EXPECT_TRUE(ast::ValidaFechaOperativa(dia(1, 2, 2024)));
    EXPECT_FALSE(ast::ValidaFechaOperativa(dia(2, 2, 2024)));
    QLocale::setDefault(antes);

    // The last bound with a time of day lets that day in until then.
    cambiarAjuste("FECHAOPERHASTA", QStringLiteral("31/12/2024 18:00"));
    EXPECT_TRUE(ast::ValidaFechaOperativa(dia(31, 12, 2024, 18)));
    EXPECT_FALSE(ast::ValidaFechaOperativa(dia(31, 12, 2024, 18, 0, 1)));

    // A first bound after the last refuses everything, without a word.
    cambiarAjuste("FECHAOPERDESDE", QStringLiteral("01/06/2025"));
    for (const QDateTime &f : {dia(1, 1, 2024), dia(31, 12, 2024), dia(1, 6, 2025), dia(1, 7, 2025)})
        EXPECT_FALSE(ast::ValidaFechaOperativa(f)) << f.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(LetraFechasYSaldos, VentanaConAjustesQueNoSonFechas)
{
    // Both missing: both warnings, the first bound's first, and nothing passes.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_FALSE(ast::ValidaFechaOperativa(dia(15, 6, 2024)));
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, AvisoDesde);
    EXPECT_EQ(dialogos->vistos()[1].texto, AvisoHasta);
    for (const DialogoVisto &v : dialogos->vistos()) {
        EXPECT_EQ(v.titulo, u"AVISO AL OPERADOR");
        EXPECT_EQ(v.icono, vbCritical);
        EXPECT_EQ(v.botones, vbOKOnly);
    }

    // No valid first date: no lower limit, after its warning.
    dialogos->limpiar();
    ajuste("FECHAOPERDESDE", QStringLiteral("31/02/2024"));
    ajuste("FECHAOPERHASTA", QStringLiteral("31/12/2024"));
    for (const QDateTime &f : {dia(1, 1, 1900), dia(31, 12, 2024)}) {
        dialogos->responder(vbOK);
        EXPECT_TRUE(ast::ValidaFechaOperativa(f)) << f.toString(Qt::ISODate).toStdString();
    }
    dialogos->responder(vbOK);
    EXPECT_FALSE(ast::ValidaFechaOperativa(dia(1, 1, 2025)));
    ASSERT_EQ(dialogos->vistos().size(), 3);
    for (const DialogoVisto &v : dialogos->vistos())
        EXPECT_EQ(v.texto, AvisoDesde);

    // No valid last date: only the zero date itself would pass.
    dialogos->limpiar();
    cambiarAjuste("FECHAOPERDESDE", QString());
    cambiarAjuste("FECHAOPERHASTA", QStringLiteral("no es fecha"));
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_FALSE(ast::ValidaFechaOperativa(dia(1, 1, 2024)));
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_TRUE(ast::ValidaFechaOperativa(dia(30, 12, 1899)));
    EXPECT_EQ(dialogos->vistos().size(), 4);
}

// ---- Document existence ------------------------------------------------------------------------

TEST_F(LetraFechasYSaldos, ExisteComprobante)
{
    const QString rm = QStringLiteral("000100000007R");
    cabecera(QStringLiteral("RM"), rm, QStringLiteral("Cliente uno"));
    cabecera(QStringLiteral("R'M"), rm, QStringLiteral("Con apóstrofo"));

    // The caller's recordset, open on another query, ends open on the document's header.
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM TA_CONFIGURACION"), db->gCnn());
    EXPECT_TRUE(ast::ExisteComprobante(QStringLiteral("RM"), rm, &rs));
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(QStringLiteral("NOMBRE")).Value().texto(), u"Cliente uno");
    EXPECT_EQ(rs.Fields(QStringLiteral("IDCOMPROBANTE")).Value().texto(), rm);

    struct Caso {
        const char *tc, *id;
        bool existe;
    };
    const Caso casos[] = {
        {"RM", "000100000007R", true},   {"rm", "000100000007R", true},   // type without regard to case
        {"RM", "000100000007R ", true},  {"RM ", "000100000007R", true},  // trailing blanks do not count
        {"RM", " 000100000007R", false}, {" RM", "000100000007R", false}, // leading ones do
        {"RM", "000100000008R", false},  {"FC", "000100000007R", false},  //
        {"R'M", "000100000007R", true},  {"RM", "0001' OR ''='", false},  // apostrophes are values
    };
    for (const Caso &c : casos) {
        ADODB::Recordset cab;
        EXPECT_EQ(ast::ExisteComprobante(QString::fromUtf8(c.tc), QString::fromUtf8(c.id), &cab), c.existe)
            << "'" << c.tc << "' '" << c.id << "'";
        ASSERT_EQ(cab.State(), ADODB::adStateOpen) << c.id;
        EXPECT_EQ(cab.Eof(), !c.existe) << c.id;
        EXPECT_EQ(ast::ExisteComprobante(QString::fromUtf8(c.tc), QString::fromUtf8(c.id)), c.existe) << c.id;
    }

    // A missing one leaves the caller's recordset open and empty.
    EXPECT_FALSE(ast::ExisteComprobante(QStringLiteral("RM"), QStringLiteral("999900000001R"), &rs));
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A failure shows its description (Abort, Retry, Ignore); Retry reads again, Abort gives the answer
// reached so far.
TEST_F(LetraFechasYSaldos, ExisteComprobanteAnteUnError)
{
    const QString rm = QStringLiteral("000100000007R");
    // The views over the headers go first (PostgreSQL keeps a table its views read).
    for (const char *vista : {"V_RemitosPendientes", "V_OT_Pendientes", "V_PR_PENDIENTES",
                              "VT_TAREASAFACTURAR", "VE_CPTES_IMPAGOS", "VE_CPTES_CREDITOS_PENDIENTES"})
        ejecutar(*db, QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    ejecutar(*db, QStringLiteral("DROP TABLE V_MV_CPTE"));
    dialogos->responder(vbRetry);
    dialogos->antesDeCaja(1, [&] {
        ejecutar(*db, QStringLiteral(
                          "CREATE TABLE V_MV_CPTE (TC varchar(4) NOT NULL, IDCOMPROBANTE varchar(13) NOT "
                          "NULL, IdReparto varchar(10) NULL)"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IdReparto) VALUES ('RM', %1, "
                                     "'R7')")
                          .arg(sql(rm)));
    });
    ADODB::Recordset rs;
    EXPECT_TRUE(ast::ExisteComprobante(QStringLiteral("RM"), rm, &rs));
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    EXPECT_EQ(rs.Fields(QStringLiteral("IdReparto")).Value().texto(), u"R7");
    ASSERT_EQ(dialogos->vistos().size(), 1);
    const DialogoVisto v = dialogos->ultimo();
    EXPECT_EQ(v.titulo, u"Aviso al Operador");
    EXPECT_EQ(v.icono, vbCritical);
    EXPECT_EQ(v.botones, vbAbortRetryIgnore);
    EXPECT_FALSE(v.texto.isEmpty());
    EXPECT_FALSE(v.texto.startsWith(QStringLiteral("Ha ocurrido")))
        << v.texto.toStdString(); // its description

    ejecutar(*db, QStringLiteral("DROP TABLE V_MV_CPTE"));
    dialogos->limpiar();
    dialogos->responder(vbAbort);
    EXPECT_FALSE(ast::ExisteComprobante(QStringLiteral("RM"), rm, &rs));
    EXPECT_EQ(dialogos->vistos().size(), 1);
    dialogos->limpiar();
    dialogos->responder(vbAbort);
    EXPECT_FALSE(ast::ExisteComprobante(QStringLiteral("RM"), rm));
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

// ---- Open balance ------------------------------------------------------------------------------

TEST_F(LetraFechasYSaldos, SaldoDeUnComprobante)
{
    tipo(QStringLiteral("FC"), QStringLiteral("VADOZA"), QStringLiteral("D"));
    tipo(QStringLiteral("ND"), QStringLiteral("VADOZA"), QStringLiteral("d"));
    tipo(QStringLiteral("NC"), QStringLiteral("VADOZA"), QStringLiteral("H"));
    tipo(QStringLiteral("CBCT"), QStringLiteral("VADOZA"), QStringLiteral("H"));
    tipo(QStringLiteral("CBFP"), QStringLiteral("VADOZA"), QStringLiteral("h"));
    tipo(QStringLiteral("OP"), QStringLiteral("COMPRAS"), QStringLiteral("D")); // no sales row: no side
    tipo(QStringLiteral("F'C"), QStringLiteral("VADOZA"), QStringLiteral("D"));

    DB_Dll &d = *db;
    saldo(d, QStringLiteral("C1"), QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
          QStringLiteral("A"), QStringLiteral("1250"));
    saldo(d, QStringLiteral("C1"), QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000011"),
          QStringLiteral("A"), QStringLiteral("-50"));
    saldo(d, QStringLiteral("C1"), QStringLiteral("NC"), QStringLiteral("0001"), QStringLiteral("00000012"),
          QStringLiteral("A"), QStringLiteral("-200"));
    saldo(d, QStringLiteral("C1"), QStringLiteral("OP"), QStringLiteral("0001"), QStringLiteral("00000013"),
          QStringLiteral("A"), QStringLiteral("-30"));
    saldo(d, QStringLiteral("O'B"), QStringLiteral("F'C"), QStringLiteral("0001"), QStringLiteral("00000014"),
          QStringLiteral("B"), QStringLiteral("12.3456"));
    // Stored with a leading blank in the point of sale: only the untrimmed form P finds it.
    for (const char *tc : {"NC", "CBCT", "CBFP", "OP", "ZZ"})
        saldo(d, QStringLiteral("C1"), QString::fromLatin1(tc), QStringLiteral(" 002"),
              QStringLiteral("00000020"), QStringLiteral("A"), QStringLiteral("75"));
    ASSERT_FALSE(gDB_DllServidorTPV().gOpenFlag);

    struct Caso {
        const char *cuenta, *tc, *suc, *nro, *letra, *saldo;
    };
    const Caso casos[] = {
        {"C1", "FC", "0001", "00000010", "A", "1250"},      // side D, positive
        {"C1", "FC", "0001", "00000011", "A", "0"},         // side D, negative: form P finds nothing
        {"C1", "FC", " 0001", "00000010", "A", "0"},        // form P compares the point of sale as given
        {"C1", "FC", "0001 ", "00000010", "A", "1250"},     // a trailing blank does not count
        {" C1 ", " fc ", "0001", "00000010", "A", "1250"},  // account and type trimmed
        {"C1", "ND", "0001", "00000010", "A", "0"},         // another type
        {"C1", "NC", "0001", "00000012", "A", "-200"},      // side H: any balance but 0 (form N)
        {"C1", "NC", " 0001", " 00000012", " A", "-200"},   // form N: trimmed
        {"C1", "NC", " 002", "00000020", "A", "0"},         // side H: form N alone
        {"C1", "CBCT", " 002", "00000020", "A", "75"},      // N gives 0, then P
        {"C1", "cbfp", " 002", "00000020", "A", "75"},      //
        {"C1", " CBCT", " 002", "00000020", "A", "0"},      // P only for the code as given
        {"C1", "CBCT", "0001", "00000099", "A", "0"},       // no row: N, then P, 0
        {"C1", "OP", "0001", "00000013", "A", "-30"},       // no side: N
        {"C1", "OP", " 002", "00000020", "A", "75"},        // no side: N gives 0, then P
        {"C1", "ZZ", " 002", "00000020", "A", "75"},        // a type with no row at all
        {"C1", "OP", "0001", "00000099", "A", "0"},         //
        {"O'B", "F'C", "0001", "00000014", "B", "12,3456"}, // apostrophes are values
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ast::ObtieneSaldoComprobante(QString::fromUtf8(c.cuenta), QString::fromUtf8(c.tc),
                                               QString::fromUtf8(c.suc), QString::fromUtf8(c.nro),
                                               QString::fromUtf8(c.letra)),
                  Moneda::desdeTexto(QString::fromUtf8(c.saldo)))
            << c.cuenta << "/" << c.tc << "/'" << c.suc << "'/" << c.nro << "/" << c.letra;
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// With the point-of-sale server's database open, the balances are read there (the side of the type
// still on the main database); closed again, on the main one.
TEST_F(LetraFechasYSaldos, SaldoEnElServidorDePuntosDeVenta)
{
    tipo(QStringLiteral("FC"), QStringLiteral("VADOZA"), QStringLiteral("D"));
    saldo(*db, QStringLiteral("C1"), QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
          QStringLiteral("A"), QStringLiteral("100"));

    // The point-of-sale server: another database of the same engine (a copy of the run's template of
    // a new company), with another balance.
    std::unique_ptr<prueba::BaseDePrueba> otra = prueba::baseAplicada();
    DB_Dll &tpv = gDB_DllServidorTPV();
    std::swap(base, otra);
    configurar(tpv); // configures the object for the database in `base`
    std::swap(base, otra);
    tpv.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    ASSERT_TRUE(tpv.gOpenFlag);
    ASSERT_TRUE(Esquema::aplicar(tpv.gCnn()).ok);
    saldo(tpv, QStringLiteral("C1"), QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
          QStringLiteral("A"), QStringLiteral("999"));

    const auto leer = [] {
        return ast::ObtieneSaldoComprobante(QStringLiteral("C1"), QStringLiteral("FC"),
                                            QStringLiteral("0001"), QStringLiteral("00000010"),
                                            QStringLiteral("A"));
    };
    EXPECT_EQ(leer(), Moneda(999));
    tpv.gCnn().Close();
    tpv.gOpenFlag = false;
    EXPECT_EQ(leer(), Moneda(100));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

} // namespace
