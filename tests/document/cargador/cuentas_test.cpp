// The account lookups of a document being entered: customers and suppliers by code, alternative
// code and branch, the customer mark of an account under the customers' title, the chart's
// accounts, the search by identity document, accounts reserved to user groups, delivery recipients
// and the latest plate, on the engine of this run.
#include "document/cargador/modglobal_cuentas.h"

#include "db/db_dll.h"
#include "startup/carga_configuracion.h"
#include "support/cuentas_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

// Runs the ModGlobal account lookups against real tables and compares both the answer and what
// they write back into their arguments. The fixture seeds one customer, C001, and one supplier,
// P001, each with an alternative code, and the tests add the rows that their own cases need. Most
// tests walk a table of cases in order over the same data, so a write made by one case is still
// there for the next. The settings in ModGlobal are shared by the whole process, which is why the
// fixture sets them before each test.
class CuentasDocumento : public prueba::ConEsquema {
protected:
    // The base class goes first because the seeding below already uses its connection. The
    // customers' title and the reservation switch are set again here since they outlive a test:
    // CuentasReservadasAGrupos turns the switch on, and a later test must not inherit it.
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ModGlobal::gTituloClientes = QStringLiteral("113");
        ModGlobal::gBloqueoActivo = false;
        prueba::cliente(db->gCnn(), QStringLiteral("C001"), Valor(QStringLiteral("TALLER EL RAYO")),
                        {{QStringLiteral("Numero_Documento"), Valor(QStringLiteral("20-12345678-6"))}});
        // The alternative code differs from the account's own, so a lookup of ALT1 that answers
        // C001 can have matched through this column alone.
        db->gCnn().Execute(
            QStringLiteral("UPDATE MA_CUENTAS SET CodigoOpcional = 'ALT1' WHERE CODIGO = 'C001'"));
        prueba::proveedor(db->gCnn(), QStringLiteral("P001"), Valor(QStringLiteral("DISTRIBUIDORA")));
        db->gCnn().Execute(
            QStringLiteral("UPDATE MA_CUENTAS SET CodigoOpcional = 'ALTP' WHERE CODIGO = 'P001'"));
    }
    // Adds a bare account. Without a second argument its TIPOVISTA is NULL, the state in which a
    // customer lookup may mark it.
    void cuenta(const char *codigo, const Valor &tipo = Valor::Null())
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES (?, ?, ?)"),
            {Valor(QString::fromUtf8(codigo)), Valor(QStringLiteral("CUENTA")), tipo});
    }
    // Reads the stored kind back from the table, past any recordset. The code is pasted into the
    // SQL text, so pass plain codes such as 113001. A missing row gives a default Valor instead of
    // calling first() on an empty list.
    Valor tipoVista(const char *codigo)
    {
        const auto f = filas(QStringLiteral("SELECT TIPOVISTA FROM MA_CUENTAS WHERE CODIGO = '%1'")
                                 .arg(QString::fromUtf8(codigo)));
        return f.isEmpty() ? Valor() : f.first().value(QStringLiteral("TIPOVISTA"));
    }
};

TEST_F(CuentasDocumento, ExisteCliProPorCodigoOpcionalSucursalYMarcaDeCliente)
{
    // C001 gets branch 2 and no other, so the case that asks for branch 3 must miss although the
    // account itself exists.
    db->gCnn().Execute(QStringLiteral("INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, RAZON_SOCIAL) VALUES "
                                      "('C001', 2, 'SUCURSAL NORTE')"));
    cuenta("113001");                              // under the customers' title, of no kind yet
    cuenta("113002");                              // the same, asked as a supplier
    cuenta("113003", Valor(QStringLiteral("PR"))); // a supplier under the customers' title
    cuenta("113");                                 // three characters
    // One lookup and its outcome. `despues` is the code the caller holds afterwards, as the
    // argument is both input and output; `columna` is null where no row is expected, and then no
    // field is read.
    struct Caso {
        const char *vista, *codigo;
        int sucursal;
        bool hallada;
        const char *despues, *columna, *valor;
    };
    // A code that matches directly comes back as typed: " c001 " finds C001 and keeps its blanks
    // and lower case. One that matches through the alternative column is replaced: ALT1 becomes
    // C001. With branch 2, ALT1 is not translated, so it misses and stays ALT1.
    const Caso casos[] = {
        {"VT_CLIENTES", "C001", 0, true, "C001", "RAZON_SOCIAL", "TALLER EL RAYO"},
        {"vt_clientes", " c001 ", 0, true, " c001 ", "CODIGO", "C001"},
        // Typed as its alternative code: the account's own code comes back.
        {"vt_clientes", "ALT1", 0, true, "C001", "CODIGO", "C001"},
        {"VT_PROVEEDORES", "ALTP", 0, true, "P001", "RAZON_SOCIAL", "DISTRIBUIDORA"},
        {"VT_PROVEEDORES", "C001", 0, false, "C001", nullptr, nullptr},
        // A branch reads only the branches, whatever the view.
        {"VT_PROVEEDORES", "C001", 2, true, "C001", "RAZON_SOCIAL", "SUCURSAL NORTE"},
        {"vt_clientes", "C001", 3, false, "C001", nullptr, nullptr},
        {"vt_clientes", "ALT1", 2, false, "ALT1", nullptr, nullptr},
        // The branches' name without a branch reads the accounts.
        {"MA_CUENTASSUC", "113003", 0, true, "113003", "TIPOVISTA", "PR"},
        // The customers' title: the account of no kind becomes a customer.
        {"vt_clientes", "113001", 0, true, "113001", "CODIGO", "113001"},
        {"VT_PROVEEDORES", "113002", 0, false, "113002", nullptr, nullptr},
        {"vt_clientes", "113003", 0, false, "113003", nullptr, nullptr},
        {"vt_clientes", "113", 0, false, "113", nullptr, nullptr},
        // Hostile texts are values.
        {"vt_clientes", "C001' OR '1'='1", 0, false, "C001' OR '1'='1", nullptr, nullptr},
        {"VT_CLIENTES; DELETE FROM MA_CUENTAS", "C001", 0, false, "C001", nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.vista) + " " + c.codigo + " " + std::to_string(c.sucursal));
        QString codigo = QString::fromUtf8(c.codigo);
        ADODB::Recordset rs;
        EXPECT_EQ(ModGlobal::ExisteCliPro(QString::fromUtf8(c.vista), codigo, rs, true, c.sucursal),
                  c.hallada);
        EXPECT_EQ(codigo, QString::fromUtf8(c.despues));
        if (c.columna) {
            EXPECT_EQ(rs.Fields(QLatin1String(c.columna)).Value().textoNoNulo().trimmed(),
                      QString::fromUtf8(c.valor));
        }
        db->CierraRecordset(rs);
    }
    // The kinds are checked after the loop, when each account has been asked for. Just 113001,
    // with no kind and looked up as a customer, was written to; 113002 was asked as a supplier,
    // 113003 already had a kind, and 113 is the title itself with nothing after it.
    EXPECT_EQ(tipoVista("113001").textoNoNulo(), u"CL");
    EXPECT_TRUE(tipoVista("113002").esNull());
    EXPECT_EQ(tipoVista("113003").textoNoNulo(), u"PR");
    EXPECT_TRUE(tipoVista("113").esNull());
    // C001, P001 and the four accounts added above make six: no case added a row, and the view
    // name carrying a DELETE removed none.
    EXPECT_EQ(filas(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")).size(), 6);
}

TEST_F(CuentasDocumento, ExisteCliProEscribibleDejaEditarLaFila)
{
    QString codigo = QStringLiteral("ALT1");
    ADODB::Recordset rs;
    // The fourth argument is false here, true in the cases above: it asks for a recordset that can
    // be edited. Going in by ALT1 also shows that the row reached through the alternative code is
    // the one that gets updated.
    ASSERT_TRUE(ModGlobal::ExisteCliPro(QStringLiteral("MA_CUENTAS"), codigo, rs, false));
    EXPECT_EQ(codigo, u"C001");
    rs.Fields(QStringLiteral("DESCRIPCION")) = Valor(QStringLiteral("TALLER O'HARA"));
    rs.Update();
    db->CierraRecordset(rs);
    // Read through the customers' view, which shows the account's DESCRIPCION as RAZON_SOCIAL, so
    // the edit is proved to be stored and not just held in the recordset.
    EXPECT_EQ(filas(QStringLiteral("SELECT RAZON_SOCIAL FROM VT_CLIENTES WHERE CODIGO = 'C001'"))
                  .first()
                  .value(QStringLiteral("RAZON_SOCIAL"))
                  .textoNoNulo(),
              u"TALLER O'HARA");
}

TEST_F(CuentasDocumento, ExisteCuentaPorCodigoYCodigoOpcional)
{
    // `opcional` goes in as the column to try first and comes back in `opcionalDespues`, so both
    // values are needed for a case.
    struct Caso {
        const char *codigo;
        bool opcional;
        bool hallada;
        const char *despues;
        bool opcionalDespues;
    };
    // With the flag off the code is read first, then the alternative code; with it on, the other
    // way round. C001 with the flag on misses as an alternative code, is found on the second read,
    // and the flag stays on. A miss leaves text and flag alone, as ZZZ shows. Unlike ExisteCliPro,
    // a direct match hands the code back without its trailing blanks.
    const Caso casos[] = {
        {"C001  ", false, true, "C001", false},
        {"ALT1", false, true, "C001", true}, // only an alternative code: found by it, the flag turns on
        {"alt1", true, true, "C001", true},
        {"C001", true, true, "C001", true}, // the account's own code on the second read
        {"ZZZ", false, false, "ZZZ", false},
        {"ZZZ", true, false, "ZZZ", true},
        {"ALT1' OR 'x'='x", false, false, "ALT1' OR 'x'='x", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + (c.opcional ? " opcional" : ""));
        QString codigo = QString::fromUtf8(c.codigo);
        bool opcional = c.opcional;
        ADODB::Recordset rs;
        EXPECT_EQ(ModGlobal::ExisteCuenta(codigo, rs, true, opcional), c.hallada);
        EXPECT_EQ(codigo, QString::fromUtf8(c.despues));
        EXPECT_EQ(opcional, c.opcionalDespues);
        if (c.hallada) {
            EXPECT_EQ(rs.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo(), u"TALLER EL RAYO");
        }
        db->CierraRecordset(rs);
    }
}

// A read that fails goes to the error handler under the routine's name: Retry reads again, Ignore
// goes on to the next read, anything else answers false and hands back no recordset.
TEST_F(CuentasDocumento, LecturaFallidaVaAlManejadorDeErrores)
{
    // The accounts as a user who is no administrator reads them: through their synonym, gone here.
    db->gEsAdmin = false;
    db->gCnn().Execute(QStringLiteral("DROP VIEW SS_MA_CUENTAS"));
    for (const int respuesta : {vbAbort, vbIgnore}) {
        SCOPED_TRACE(respuesta);
        {
            DialogosDePrueba dialogos;
            // The scripted answers must match the boxes shown. Abort ends the lookup at the first
            // failed read; Ignore moves on to the second read, which fails on the same dropped
            // view and asks again.
            const int lecturas = respuesta == vbAbort ? 1 : 2; // by code, then by alternative code
            for (int i = 0; i < lecturas; ++i)
                dialogos->responder(respuesta);
            QString codigo = QStringLiteral("C001");
            bool opcional = false;
            ADODB::Recordset rs;
            EXPECT_FALSE(ModGlobal::ExisteCuenta(codigo, rs, true, opcional));
            // Checked besides the false answer, since a caller must not be left with a half-opened
            // recordset after a failure.
            EXPECT_EQ(rs.State(), ADODB::adStateClosed);
            EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ExisteCuenta")));
        }
        {
            DialogosDePrueba dialogos;
            dialogos->responder(respuesta);
            QString codigo = QStringLiteral("C001");
            ADODB::Recordset rs;
            // Ignore: the alternative code is read from the branches' name, the accounts.
            if (respuesta == vbIgnore)
                dialogos->responder(respuesta);
            EXPECT_FALSE(ModGlobal::ExisteCliPro(QStringLiteral("MA_CUENTASSUC"), codigo, rs));
            EXPECT_EQ(rs.State(), ADODB::adStateClosed);
            EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ExisteCliPro")));
        }
    }
    // Retry reads again: the table is back by then.
    auto guion = std::make_unique<prueba::DialogosConAccion>();
    // The reference is taken before the pointer is moved away, because the test still has to
    // script and question the object once it is installed.
    prueba::DialogosConAccion &dialogos = *guion;
    auto anterior = Dialogos::instalar(std::move(guion));
    // The view is created just before the first box is answered, so the read that failed finds it
    // when Retry repeats it.
    dialogos.antesDeCaja(1, [this] {
        db->gCnn().Execute(QStringLiteral("CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS"));
    });
    dialogos.responder(vbRetry);
    // ALT1 makes the lookup go on after the retry: the repeated read by code runs but matches
    // nothing, then the read by alternative code finds C001. Neither fails, hence a single box in
    // the count below.
    QString codigo = QStringLiteral("ALT1");
    bool opcional = false;
    ADODB::Recordset rs;
    EXPECT_TRUE(ModGlobal::ExisteCuenta(codigo, rs, true, opcional));
    EXPECT_EQ(codigo, u"C001");
    EXPECT_TRUE(opcional);
    EXPECT_EQ(dialogos.cajas(), 1);
    db->CierraRecordset(rs);
    // Puts the earlier dialogs back for the tests that follow. The checks above are EXPECT, which
    // do not leave the test on failure, so this line is still reached; `dialogos` must not be used
    // after it.
    Dialogos::instalar(std::move(anterior));
}

TEST_F(CuentasDocumento, CuentaPorNumeroDeDocumento)
{
    // Each customer stores the number in another form: dashes for C001, slashes here, bare digits
    // for C003 and a short one with blanks for C004.
    prueba::cliente(db->gCnn(), QStringLiteral("C002"), Valor(QStringLiteral("BARRA")),
                    {{QStringLiteral("Numero_Documento"), Valor(QStringLiteral("27/87654321/3"))}});
    prueba::cliente(db->gCnn(), QStringLiteral("C003"), Valor(QStringLiteral("DESNUDO")),
                    {{QStringLiteral("Numero_Documento"), Valor(QStringLiteral("30111222334"))}});
    prueba::cliente(db->gCnn(), QStringLiteral("C004"), Valor(QStringLiteral("CORTO")),
                    {{QStringLiteral("Numero_Documento"), Valor(QStringLiteral(" 1-2 "))}});
    // The same number as C001's, held by a supplier, so that the customer flag alone decides which
    // account is found.
    prueba::proveedor(db->gCnn(), QStringLiteral("P002"), Valor(QStringLiteral("O'HARA")),
                      {{QStringLiteral("Numero_Documento"), Valor(QStringLiteral("20-12345678-6"))}});
    struct Caso {
        const char *numero;
        bool cliente;
        const char *cuenta, *numeroDespues;
    };
    // The tries go from the text as typed, to the text without separators, to the digits regrouped
    // as 2, 8 and 1. So 20123456786 becomes 20-12345678-6 and finds C001, while 27876543213 needs
    // the slashes, 27/87654321/3. The number handed back loses blanks and dots but keeps its
    // dashes: 30-11122233-4 finds C003 by its bare digits and returns unchanged.
    const Caso casos[] = {
        {"20-12345678-6", true, "C001", "20-12345678-6"}, // as typed
        {"30-11122233-4", true, "C003", "30-11122233-4"}, // without separators
        {"20123456786", true, "C001", "20123456786"},     // the third try, with "-"
        {"27 87654321 3", true, "C002", "27876543213"},   // the third try, with "/"
        {"20123456786", false, "P002", "20123456786"},
        {"12", true, "", "12"},                 // short: two tries only
        {" 99.888.777 ", true, "", "99888777"}, // nothing: cleaned and trimmed
        {"20123456786' OR '1'='1", true, "", "20123456786'OR'1'='1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.numero) + (c.cliente ? " cliente" : " proveedor"));
        QString numero = QString::fromUtf8(c.numero);
        EXPECT_EQ(ModGlobal::BuscaCuentaPorDocumento(numero, c.cliente), QString::fromUtf8(c.cuenta));
        EXPECT_EQ(numero, QString::fromUtf8(c.numeroDespues));
    }
}

TEST_F(CuentasDocumento, CuentasReservadasAGrupos)
{
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, GRUPO) VALUES "
                       "('ANA', 'V', 'VENTAS'), ('BETO', 'V', '  '), ('O''HARA', 'V', 'CAJA')"));
    db->gCnn().Execute(QStringLiteral("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES "
                                      "('C001', 'VENTAS'), ('P001', 'COMPRAS')"));
    struct Caso {
        const char *usuario, *cuenta;
        bool bloqueo, habilitada;
    };
    // The first and sixth rows ask for the same user and account: allowed with the switch off,
    // refused with it on, as CAJA is not COMPRAS. The last row is allowed because the whole text
    // is taken as one account code, and no reservation names it.
    const Caso casos[] = {
        {"O'HARA", "P001", false, true}, // the reservation off
        {"ANA", "C001", true, true},     // reserved to the user's group
        {"ANA", "P001", true, false},    // reserved to other groups only
        {"ANA", "X999", true, true},     // reserved to no group
        {"BETO", "P001", true, true},    // a user of no group
        {"O'HARA", "P001", true, false}, {"O'HARA", "P001' OR '1'='1", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.cuenta);
        // Set for each case, since the lookup takes the switch from this global and not from an
        // argument.
        ModGlobal::gBloqueoActivo = c.bloqueo;
        EXPECT_EQ(
            ModGlobal::CuentaHabilitadaUsuario(QString::fromUtf8(c.usuario), QString::fromUtf8(c.cuenta)),
            c.habilitada);
    }
    // With the reservation off nothing is read: not even a missing table stops it.
    db->gCnn().Execute(QStringLiteral("DROP TABLE MA_CUENTAS_USUARIOS"));
    // The last case left the switch on, so it is turned off explicitly. The pair asked below was
    // refused in the cases with the switch on, so true can come only from the switch.
    ModGlobal::gBloqueoActivo = false;
    EXPECT_TRUE(ModGlobal::CuentaHabilitadaUsuario(QStringLiteral("ANA"), QStringLiteral("P001")));
}

TEST_F(CuentasDocumento, DestinatarioYUltimaMatricula)
{
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO MA_DESTINATARIOS (CLIENTE, CODIGO, SUCURSAL, NOMBRE) VALUES "
        "('C001', '             ABC', '     1', 'PROPIO'), ('*', '             ABC', '     1', 'COMUN'), "
        "('*', '             XYZ', '     1', 'SOLO COMUN')"));
    struct Caso {
        const char *cliente, *codigo, *nombre;
    };
    // A row of the customer's own wins over the '*' row, which serves any customer: C001 gets
    // PROPIO for ABC, C002 gets COMUN. Codes and branch are stored padded on the left but asked
    // for as "ABC" and "1", so the lookup has to do the padding.
    const Caso casos[] = {{"C001", "ABC", "PROPIO"},
                          {"C002", "ABC", "COMUN"},
                          {"C001", "XYZ", "SOLO COMUN"},
                          {"C001", "QQQ", nullptr},
                          {"C001", "ABC' OR '1'='1", nullptr}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cliente) + " " + c.codigo);
        ADODB::Recordset rs;
        EXPECT_EQ(ModGlobal::ObtieneDestinatario(QString::fromUtf8(c.cliente), QString::fromUtf8(c.codigo),
                                                 QStringLiteral("1"), rs),
                  c.nombre != nullptr);
        if (c.nombre) {
            EXPECT_EQ(rs.Fields(QStringLiteral("NOMBRE")).Value().textoNoNulo(), QString::fromUtf8(c.nombre));
        }
        db->CierraRecordset(rs);
    }

    const auto documento = [this](const char *id, const char *fecha, const Valor &matricula) {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, Matricula) "
                           "VALUES ('OT', ?, 'C001', ?, ?)"),
            {Valor(QString::fromUtf8(id)), Valor(QString::fromUtf8(fecha)), matricula});
    };
    // Asked before any document exists: the answer is an empty text, not a failure.
    EXPECT_EQ(ModGlobal::UltimaMatriculaCuenta(QStringLiteral("C001")), QString());
    documento("000100000001X", "2026-01-10 00:00:00", Valor(QStringLiteral("AB123CD")));
    // The latest by date, though not by number: the next document has a higher number but is dated
    // a month earlier. An order by IDCOMPROBANTE would give another plate.
    documento("000100000002X", "2026-03-01 00:00:00", Valor(QStringLiteral("OLD'99")));
    documento("000100000003X", "2026-02-01 00:00:00", Valor(QStringLiteral("AB123CD")));
    // This document and the next have the latest dates but no plate, one null and one empty. Both
    // must be passed over, or the answer would be blank instead of the plate of March.
    documento("000100000004X", "2026-05-01 00:00:00", Valor::Null());
    documento("000100000005X", "2026-06-01 00:00:00", Valor(QString()));
    EXPECT_EQ(ModGlobal::UltimaMatriculaCuenta(QStringLiteral("C001")), u"OLD'99");
    EXPECT_EQ(ModGlobal::UltimaMatriculaCuenta(QStringLiteral("C001' OR '1'='1")), QString());
}

} // namespace
