// The stock accounting entry of a document (ClsCmnCptes::GeneraAsientoStock) and the entry
// numbering it uses (ast::ObtieneTipoRegCont, ast::ValidaTCRegistraciones): the statements are run
// on the database of this run's engine and the stored lines read back.
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "db/sentencia_texto.h"
#include "document/contabilidad/ast_equivalencia.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/contabilidad/lectura_asiento_stock.h"
#include "document/documento_prueba.h"
#include "document/servicios/clscmncptes.h"
#include "startup/carga_configuracion.h"
#include "support/hijo_prueba.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A message the entry code gave to its caller, kept so that the tests can compare its wording and
// title.
struct Mensaje {
    QString texto, titulo;
};

// Fixture for the stock entry. It stores the settings, motives, register types and articles the
// entry reads, offers linea() to fill the grid, generar() to build the statements, correr() to run
// them and lineas() to read back what was stored.
class AsientoStock : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        // The session values are global to the process, so they are kept here and put back in
        // TearDown. Otherwise later tests would run with this unit, till and period.
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        periodo = ModGlobal::gPeriodo;
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Given without padding on purpose: the first test expects it stored as "   1".
        ModGlobal::gCaja = QStringLiteral("1");
        ModGlobal::gPeriodo = 2024;
        // Posting is switched on by this setting. The next three give the motive for each class of
        // movement: 2, 3 and 4.
        ajuste("AsientosXStock", "SI");
        ajuste("MotivoStockRemito", "2");
        ajuste("MotivoStockTransferencias", "3");
        ajuste("MotivoStockRecepcionOC", "4");
        for (const char *t : {"RM", "TK", "FC"})
            tipo(t, "VADOZA");
        // Each motive has its own account, so the account of the stored entry tells which motive
        // was used. Motive 7 belongs to no setting.
        motivo("2", "Entrega", "51101");
        motivo("3", "Transferencia", "51102");
        motivo("4", "Recepcion", "51103");
        motivo("7", "Otro", "51107");
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')"));
        // TK and FC get no register type here. A sale's cost entry is posted under CMV, which has
        // one.
        for (const char *t : {"RM", "CMV", "IR"})
            ejecutar(*db, QStringLiteral(
                              "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES (%1, 'VTA')")
                              .arg(DB_Dll::SQLValue(Valor(t))));
        // A and B post to different accounts, while C exists without one.
        articulo("A", "11301");
        articulo("B", "11302");
        articulo("C", nullptr);
        // Wide enough for the cost in column 41. Row 0 is the heading, so the first linea() lands
        // in row 1.
        g.setCols(120);
        g.setRows(1);
    }
    void TearDown() override
    {
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        ModGlobal::gPeriodo = periodo;
        ConDocumento::TearDown();
    }
    // Stores a motive with its code padded to four characters, so "2" becomes "   2". Queries that
    // compare the stored code need that form.
    void motivo(const char *codigo, const char *descripcion, const char *cuenta)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_MotivoStock (IdMotivoStock, DESCRIPCION, CUENTACONTABLE) "
                                "VALUES (%1, %2, %3)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4))),
                          DB_Dll::SQLValue(Valor(QString::fromUtf8(descripcion))),
                          DB_Dll::SQLValue(Valor(cuenta))));
    }
    // Stores an article with its code padded to 25 characters. A null pointer as account stores
    // NULL.
    void articulo(const char *codigo, const char *cuenta)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, cuentacontableC) "
                                "VALUES (%1, 'Articulo', %2)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(codigo), 25))),
                          cuenta ? DB_Dll::SQLValue(Valor(cuenta)) : QStringLiteral("NULL")));
    }
    // Appends a row to the grid: article in column 0, quantity in 8, cost in 41 and price in 20.
    // The values are texts, so a test can also put in something that is not a number.
    void linea(const char *art, const char *cantidad, const char *costo, const char *precio = "0")
    {
        // The row count before growing is the index of the new row.
        const int f = g.Rows();
        g.setRows(f + 1);
        g.setTextMatrix(f, 0, QString::fromUtf8(art));
        g.setTextMatrix(f, 8, QString::fromLatin1(cantidad));
        g.setTextMatrix(f, 41, QString::fromLatin1(costo));
        g.setTextMatrix(f, 20, QString::fromLatin1(precio));
    }
    // One call; the messages are kept in `mensajes`. The statements come back as they read (each
    // after a CR LF), and the last call's are kept in `guion` to run.
    struct Llamada {
        // The defaults describe delivery note RM 0001-00000012 R. Motive 7 is not the motive of
        // any setting, so finding another one after the call shows that a setting replaced it.
        QString motivo = QStringLiteral("7"), tc = QStringLiteral("RM"), suc = QStringLiteral("0001"),
                nro = QStringLiteral("00000012"), letra = QStringLiteral("R"),
                fecha = QStringLiteral("05/03/2024");
        std::int16_t tipoMov = 0;
        // 0 takes the whole grid, and a positive value takes only the grid row with that index.
        std::int32_t fila = 0;
        bool borraAntes = false;
        // out
        bool esDebito = false, rechazado = false;
        // Goes in as the number of the first line and comes back as the next free one.
        std::int16_t secuencia = 1;
    };
    // Copies the call into a request, builds the statements and copies back the fields the request
    // may have changed. Nothing is stored here: the entry reaches the database only when the test
    // runs the statements.
    QString generar(ClsCmnCptes &c, Llamada &l)
    {
        ClsCmnCptes::PedidoAsientoStock p;
        p.motivo = l.motivo;
        p.tc = l.tc;
        p.suc = l.suc;
        p.nro = l.nro;
        p.letra = l.letra;
        p.fecha = l.fecha;
        p.tipoMov = l.tipoMov;
        p.soloRegistro = l.fila;
        p.secuencia = l.secuencia;
        p.borraLineasAntes = l.borraAntes;
        p.esDebito = l.esDebito;
        // Messages are collected instead of shown. They pile up over the calls of a test, so a
        // check on their count covers the earlier calls too.
        p.aviso = [this](const QString &t, const QString &ti, int) { mensajes.push_back({t, ti}); };
        guion = c.GeneraAsientoStock(g, p);
        l.motivo = p.motivo;
        l.tc = p.tc;
        l.suc = p.suc;
        l.nro = p.nro;
        l.esDebito = p.esDebito;
        l.secuencia = p.secuencia;
        l.rechazado = p.rechazado;
        QString texto;
        for (const ADODB::Sentencia &s : guion)
            texto += QStringLiteral("\r\n") + TextoSentencia(s);
        return texto;
    }
    // Runs the statements of the last call, which read as `sql`.
    void correr(const QString &sql)
    {
        QString texto;
        for (const ADODB::Sentencia &s : guion)
            texto += QStringLiteral("\r\n") + TextoSentencia(s);
        // Catches a test that passes the text of one call after a later call has replaced `guion`.
        // A failure leaves only this function, and the test goes on.
        ASSERT_EQ(sql, texto);
        // All statements of the entry are stored by a single commit.
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(guion);
        tx.commit();
    }
    ADODB::Guion guion;
    struct LineaLeida {
        std::string cuenta, lado;
        double importe;
        // The amounts are compared exactly. That works because the tests use whole numbers, which
        // a double holds without rounding.
        bool operator==(const LineaLeida &) const = default;
    };
    // The stored lines in the order of their sequence, with ID settling ties. The line of the
    // motive's account comes first when the entry has one. Accounts are trimmed, so padding does
    // not matter.
    std::vector<LineaLeida> lineas()
    {
        std::vector<LineaLeida> r;
        for (const auto &f : filas(QStringLiteral("SELECT * FROM MV_ASIENTOS ORDER BY SECUENCIA, ID")))
            r.push_back({f[QStringLiteral("CUENTA")].textoNoNulo().trimmed().toStdString(),
                         f[QStringLiteral("DEBE-HABER")].textoNoNulo().toStdString(),
                         f[QStringLiteral("IMPORTE")].CDbl()});
        return r;
    }

    GrillaFlex g;
    std::vector<Mensaje> mensajes;
    QString unidad, caja;
    std::int32_t periodo = 0;
};

TEST_F(AsientoStock, RemitoPorElMotivoDeEntregaBalanceado)
{
    linea("A", "3", "10");
    // The lower-case code is the same article as "A", so both rows add up in one line: 3 x 10 + 1
    // x 10 = 40 for 11301. B adds 2 x 5 = 10 for 11302, and the entry account takes the total of
    // 50.
    linea("a", "1", "10");
    linea("B", "2", "5");
    ClsCmnCptes c;
    Llamada l;
    l.tipoMov = 1;
    const QString sql = generar(c, l);
    ASSERT_TRUE(sql.startsWith(QStringLiteral("\r\nINSERT INTO MV_ASIENTOS (Cuenta,"))) << sql.toStdString();
    EXPECT_FALSE(sql.endsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(l.esDebito);
    EXPECT_FALSE(l.rechazado);
    // Three lines were numbered 1, 2 and 3, so 4 is the next free one.
    EXPECT_EQ(l.secuencia, 4);
    // The call came with motive 7, and the setting for this class of movement replaced it with 2.
    EXPECT_EQ(l.motivo, QStringLiteral("2"));
    correr(sql);
    EXPECT_EQ(lineas(),
              (std::vector<LineaLeida>{{"51101", "D", 50}, {"11301", "H", 40}, {"11302", "H", 10}}));
    // The heading fields are repeated on each line, so every stored row must carry the same total,
    // motive and entry account.
    for (const auto &f : filas(QStringLiteral("SELECT * FROM MV_ASIENTOS"))) {
        EXPECT_EQ(f[QStringLiteral("DETALLE")].texto(), QStringLiteral("Entrega"));
        EXPECT_EQ(f[QStringLiteral("CABIMPORTE")].CDbl(), 50);
        EXPECT_EQ(f[QStringLiteral("CABNOMBRE")].texto(), QStringLiteral("2"));
        EXPECT_EQ(f[QStringLiteral("CABCUENTA")].texto(), QStringLiteral("51101"));
        EXPECT_EQ(f[QStringLiteral("MONEDA")].texto(), QStringLiteral("   1"));
        EXPECT_EQ(f[QStringLiteral("MES_OPERATIVO")].CLng(), 3);
        EXPECT_EQ(f[QStringLiteral("NUMERO ASIENTO")].CLng(), 1);
        EXPECT_EQ(f[QStringLiteral("PERIODO")].CLng(), 2024);
        EXPECT_EQ(f[QStringLiteral("TIPO_REG")].texto(), QStringLiteral("VTA"));
        EXPECT_EQ(f[QStringLiteral("FECHA")].CDate().date(), QDate(2024, 3, 5));
        EXPECT_EQ(f[QStringLiteral("IDCAJAS")].texto(), QStringLiteral("   1"));
        // Only an entry made under another type, such as CMV for a sale, names a document of
        // origin.
        EXPECT_TRUE(f[QStringLiteral("TC_ORIGEN")].esNull());
    }
    EXPECT_TRUE(mensajes.empty());

    // The same document again: refused with the stored entry's reference; with the caller deleting
    // the stored lines first it is built, under the next number.
    Llamada otra;
    otra.tipoMov = 1;
    EXPECT_TRUE(generar(c, otra).isEmpty());
    ASSERT_EQ(mensajes.size(), 1u);
    // The reference is the month in two digits and the entry number in six: March, entry 1.
    EXPECT_EQ(mensajes[0].texto, QStringLiteral("El comprobante ya ha Sido Cargado. Asiento 03 - 000001"));
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Aviso al Operador"));
    // The first entry is still stored, since generar deletes nothing. It is this flag that lets
    // the call go past the check for an entry already made.
    otra.borraAntes = true;
    EXPECT_TRUE(generar(c, otra).contains(QStringLiteral("'51101'")));
}

// The motive of a setting, read together with the rest of the entry's data, is the one its own read
// of the setting gives, whatever the shape of the value: blanks around it, a tab, a code too long for
// a motive (while a motive of its last four characters exists), a null, no row, two rows.
TEST_F(AsientoStock, MotivoDeUnAjusteComoLoLeeSuPropiaLectura)
{
    // If "32222" were cut to its last four characters it would find this motive and post to 59999.
    // The test expects no entry at all.
    motivo("2222", "Cuatro doses", "59999");
    linea("A", "1", "10");
    const struct {
        const char *caso;
        std::vector<const char *> valores; // the rows of the setting (nullptr: a null value)
        const char *motivo;                // the motive the call gives back
        const char *cuenta;                // the entry's account; nullptr: no entry
    } casos[] = {
        {"valor simple", {"2"}, "2", "51101"},
        {"con blancos", {"  2 "}, "  2 ", "51101"},
        {"con tabulador", {"\t2"}, "\t2", "51101"},
        {"demasiado largo", {"32222"}, "32222", nullptr},
        {"nulo", {nullptr}, "", nullptr},
        {"sin fila", {}, " ", nullptr},
        {"dos filas iguales", {"3", "3"}, "3", "51102"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        // Each case uses the same document number, so an entry left by the previous case would
        // have the next one refused as already loaded.
        ejecutar(*db, QStringLiteral("DELETE FROM MV_ASIENTOS"));
        // SetUp stored a row for this setting, and it has to go so that the rows of the case are
        // the only ones.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'MotivoStockRemito'"));
        int grupo = 0;
        // The first row goes under the group DATOS and a second one under OTRO, so one key can
        // have two rows.
        for (const char *v : k.valores)
            ejecutar(*db,
                     QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES (%1, "
                                    "'MotivoStockRemito', %2)")
                         .arg(grupo++ == 0 ? QStringLiteral("'DATOS'") : QStringLiteral("'OTRO'"),
                              v ? DB_Dll::SQLValue(Valor(QString::fromLatin1(v))) : QStringLiteral("NULL")));
        // A new object for each case, so that nothing held by the previous one can decide the
        // result.
        ClsCmnCptes c;
        Llamada l;
        l.tipoMov = 1;
        l.motivo = QStringLiteral("7"); // replaced by the setting's
        const QString sql = generar(c, l);
        // The motive comes back exactly as the setting holds it, blanks and tab included, although
        // the entry is still found under the padded code. A null gives an empty text and a missing
        // row a single blank.
        EXPECT_EQ(l.motivo, QString::fromLatin1(k.motivo));
        // A motive that cannot be found ends the call without an entry, but that is not a refusal.
        EXPECT_FALSE(l.rechazado);
        if (!k.cuenta) {
            EXPECT_TRUE(sql.isEmpty()) << sql.toStdString();
            continue;
        }
        ASSERT_FALSE(sql.isEmpty());
        correr(sql);
        // The first line by sequence is the one on the motive's account.
        EXPECT_EQ(lineas().front().cuenta, k.cuenta);
    }
}

TEST_F(AsientoStock, ClaseDeMovimientoLadoYColumnaDeValor)
{
    // Two units at cost 10 and price 7, so the amount shows which column was used: 20 means the
    // cost and 14 the price.
    linea("A", "2", "10", "7");
    // Each row pairs a class of movement and a grid name with the motive, account, side and amount
    // expected. Class 4 takes the motive of its setting and posts to H, but in a grid named
    // MSFlexGridDif it keeps the caller's motive and posts to D.
    const struct {
        std::int16_t tipoMov;
        const char *grilla;
        const char *motivo; // after the call
        const char *cuentaAsiento, *ladoAsiento;
        double importe;
    } casos[] = {
        {1, "", "2", "51101", "D", 20}, {4, "", "3", "51102", "H", 20},
        {5, "", "4", "51103", "H", 14}, {4, "MSFlexGridDif", "7", "51107", "D", 20},
        {0, "", "7", "51107", "H", 20}, // decided by the type: RM moves stock, so not a debit
    };
    for (const auto &k : casos) {
        // The document is the same in each case and would be refused if its entry were still
        // stored.
        ejecutar(*db, QStringLiteral("DELETE FROM MV_ASIENTOS"));
        // The name of the grid is an input to the rule, not just a label.
        g.setObjectName(QString::fromLatin1(k.grilla));
        ClsCmnCptes c;
        Llamada l;
        l.tipoMov = k.tipoMov;
        const QString sql = generar(c, l);
        EXPECT_EQ(l.motivo, QString::fromLatin1(k.motivo)) << k.tipoMov << k.grilla;
        correr(sql);
        const auto r = lineas();
        ASSERT_EQ(r.size(), 2u) << k.tipoMov << k.grilla;
        EXPECT_EQ(r[0], (LineaLeida{k.cuentaAsiento, k.ladoAsiento, k.importe})) << k.tipoMov << k.grilla;
        // The article's line goes to the opposite side, which is what balances the entry.
        EXPECT_EQ(r[1].lado, std::string(*k.ladoAsiento == 'D' ? "H" : "D"));
    }
}

// Class 99 posts the cost of goods sold. The account comes from the sales motive's configuration,
// and the entry is filed under type CMV with a number of its own, while the sale itself is kept as
// the origin.
TEST_F(AsientoStock, CostoDeMercaderiaVendida)
{
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_MotivoVta (IdMotivoVta, DESCRIPCION) VALUES ('   1', 'Venta')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_MotivoVta (IdMotivoVta, DESCRIPCION) VALUES ('   2', 'Sin')"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, COSTO_MERCADERIA) "
                                 "VALUES ('   1', '1', '41101')"));
    // Motive 2 is configured without a cost account, for the refusal at the end of the test.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva) VALUES ('   2', '1')"));
    linea("A", "1", "10");
    ClsCmnCptes c;
    // Opened before the call, because the call already settles the number that the entry will be
    // stored under. The insert is then committed in the same transaction.
    ADODB::Transaccion tx(db->gCnn());
    Llamada l;
    l.tc = QStringLiteral("TK");
    l.motivo = QStringLiteral("1");
    l.letra = QStringLiteral("B");
    l.tipoMov = 99;
    const QString sql = generar(c, l);
    EXPECT_FALSE(sql.isEmpty()) << (mensajes.empty() ? std::string() : mensajes[0].texto.toStdString());
    // The caller's type and number are replaced by those of the cost entry, so the sale's own
    // values can no longer be read from the request.
    EXPECT_EQ(l.tc, QStringLiteral("CMV"));
    EXPECT_EQ(l.nro.size(), 8);
    db->gCnn().Execute(sql);
    tx.commit();
    const auto r = filas(QStringLiteral("SELECT * FROM MV_ASIENTOS ORDER BY SECUENCIA"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("CUENTA")].texto(), QStringLiteral("41101"));
    EXPECT_EQ(r[0][QStringLiteral("DEBE-HABER")].texto(), QStringLiteral("D"));
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto().trimmed(), QStringLiteral("CMV"));
    EXPECT_EQ(r[0][QStringLiteral("NUMERO")].texto(), l.nro);
    EXPECT_EQ(r[0][QStringLiteral("TC_ORIGEN")].texto().trimmed(), QStringLiteral("TK"));
    // Branch 0001, number 00000012 and letter B of the sale, joined without separators.
    EXPECT_EQ(r[0][QStringLiteral("CPTE_ORIGEN")].texto(), QStringLiteral("000100000012B"));

    // The same class and motive as the sale, but on a delivery note: there is no cost entry, and
    // this is not an error.
    Llamada remito;
    remito.tipoMov = 99;
    remito.motivo = QStringLiteral("1");
    EXPECT_TRUE(generar(c, remito).isEmpty());
    EXPECT_FALSE(remito.rechazado);

    ADODB::Transaccion tx2(db->gCnn());
    Llamada sinCuenta;
    sinCuenta.tc = QStringLiteral("TK");
    sinCuenta.motivo = QStringLiteral("2");
    sinCuenta.tipoMov = 99;
    EXPECT_TRUE(generar(c, sinCuenta).isEmpty());
    // Here the lack of an account is a refusal with a message, unlike the delivery note above,
    // which simply has nothing to post.
    EXPECT_TRUE(sinCuenta.rechazado);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto,
              QStringLiteral(
                  "No se puede generar el asiento de Costo de mercaderia!.. no esta configurada la cuenta"));
    EXPECT_EQ(mensajes[0].titulo, QStringLiteral("Aviso al Operador"));
}

// Two ways of getting no statements: nothing to post, where `rechazado` stays false and no message
// is given, and an entry that should have been made but could not be, where it is true.
TEST_F(AsientoStock, SinAsiento)
{
    linea("A", "1", "10");
    // A credit note posts nothing under class 1 or class 99, and neither does an invoice under
    // class 0.
    const struct {
        const char *tc;
        std::int16_t tipoMov;
    } casos[] = {{"NCC", 1}, {"NCC", 99}, {"FC", 0}};
    for (const auto &k : casos) {
        ClsCmnCptes c;
        Llamada l;
        l.tc = QString::fromLatin1(k.tc);
        l.tipoMov = k.tipoMov;
        EXPECT_TRUE(generar(c, l).isEmpty()) << k.tc;
        EXPECT_FALSE(l.rechazado);
    }
    // A register type that cannot be read (a null sub-journal), abandoned: no register type.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('VS', NULL)"));
    DialogosDePrueba dialogos;
    // Answers the error raised by the null sub-journal. After Abort the call goes on without a
    // register type and reports that as its own message.
    dialogos->responder(vbAbort);
    ClsCmnCptes c;
    Llamada l;
    l.tc = QStringLiteral("VS");
    EXPECT_TRUE(generar(c, l).isEmpty());
    EXPECT_TRUE(l.rechazado);
    // One message in all, which also shows that the three cases above gave none.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(
        mensajes[0].texto,
        QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                       "configuración y vuelva a intentarlo"));
}

// Posting the grid one row per call must give one entry in the end. Row 1 creates the lines with
// 10, and row 2 adds its 20 to both, which makes 30. Row 3 is worth -4 and is stored as 4 on the
// other side.
TEST_F(AsientoStock, FilaPorFilaSumaALaLineaGuardada)
{
    linea("A", "1", "10");
    linea("A", "2", "10");
    linea("B", "1", "-4");
    // A blank till, and a unit that reads "null", must both be stored as a database NULL and not
    // as text.
    ModGlobal::gCaja = QStringLiteral("  ");
    ModGlobal::gUnidadNegocio = QStringLiteral("null");
    ClsCmnCptes c;
    for (int fila = 1; fila <= 3; ++fila) {
        Llamada l;
        l.fila = fila;
        // Each row is stored before the next is built, since the next call has to find the line it
        // adds to. A stored entry does not make a row call end as already loaded.
        correr(generar(c, l));
    }
    // B's negative cost moves to the entry side; its row has a total of 0 and no entry-account line.
    const auto r = lineas();
    EXPECT_EQ(r, (std::vector<LineaLeida>{{"51107", "H", 30}, {"11301", "D", 30}, {"11302", "H", 4}}));
    const auto f = filas(QStringLiteral("SELECT * FROM MV_ASIENTOS"));
    for (const auto &x : f) {
        EXPECT_TRUE(x[QStringLiteral("IDCAJAS")].esNull());
        EXPECT_TRUE(x[QStringLiteral("UNEGOCIO")].esNull());
        // The later rows join the entry opened by the first and take no new number.
        EXPECT_EQ(x[QStringLiteral("NUMERO ASIENTO")].CLng(), 1);
    }
    EXPECT_EQ(f[0][QStringLiteral("CABIMPORTE")].CDbl(), 10); // the row that created the line
}

// Codes and descriptions with an apostrophe must reach the database unchanged, both when they are
// looked up and when they are stored.
TEST_F(AsientoStock, ApostrofesYNumerosNoLegibles)
{
    articulo("O'K", "11303");
    motivo("8'", "D'Alessandro", "51108");
    // A quantity that is not a number counts as 0, so only the second row is worth anything: 2 x
    // 10 = 20.
    linea("O'K", "x", "10");
    linea("O'K", "2", "10");
    ClsCmnCptes c;
    Llamada l;
    l.motivo = QStringLiteral("8'");
    const QString sql = generar(c, l);
    correr(sql);
    EXPECT_EQ(lineas(), (std::vector<LineaLeida>{{"51108", "H", 20}, {"11303", "D", 20}}));
    EXPECT_EQ(filas(QStringLiteral("SELECT DETALLE FROM MV_ASIENTOS"))[0][QStringLiteral("DETALLE")].texto(),
              QStringLiteral("D'Alessandro"));

    // A header date that is not a date: the trap, and Abort refuses the entry.
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    Llamada mala;
    mala.fecha = QStringLiteral("32/13/2024");
    // The good entry above belongs to this same document. Without this flag the call would end as
    // already loaded and never get as far as the date.
    mala.borraAntes = true;
    EXPECT_TRUE(generar(c, mala).isEmpty());
    EXPECT_TRUE(mala.rechazado);
}

// The next number is one more than the highest used for the same month, period and register type,
// looking at both the entries and the cost-centre entries.
TEST_F(AsientoStock, NumeracionDeAsientos)
{
    const QString reg = ast::ObtieneTipoRegCont(QStringLiteral("RM"));
    EXPECT_EQ(reg, QStringLiteral("VTA"));
    // A type with no sub-journal gives four blanks, which the numbering treats as the general
    // pool.
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral("XX")), QStringLiteral("    "));
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), reg), 1);
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOS (TC, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                      "VALUES ('RM', 3, 2024, 'VTA', 41)"));
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), reg), 42);
    // April has no entries, so its numbering starts at 1 although March has reached 41.
    EXPECT_EQ(ast::ValidaTCRegistraciones(4, QStringLiteral("2024"), reg), 1);
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                      "VALUES (3, 2024, 'VTA', 42)"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                      "VALUES (3, 2024, 'VTA', 57)"));
    // The cost-centre table now holds 42 and 57 against 41 in the entries, so the highest of them
    // all, 57, gives 58.
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), reg), 58);
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOS (TC, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                      "VALUES ('RM', 3, 2024, '', 6)"));
    // Four blanks find the entry stored with an empty type, number 6. The VTA numbers of the same
    // month do not count here.
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), QStringLiteral("    ")), 7);
    // The general pool counts its code's entries and the empty type's, whichever is larger, and a
    // cost-centre line of either.
    ejecutar(*db, QStringLiteral("INSERT INTO MV_ASIENTOS (TC, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO "
                                 "ASIENTO]) VALUES ('RM', 3, 2024, '%1RS', 9)")
                      .arg(QChar(0xFF)));
    // A null text asks for the same pool as four blanks. Of 6 and 9 the larger counts, so the next
    // is 10.
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), QString()), 10);
    ejecutar(*db, QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO "
                                 "ASIENTO]) VALUES (3, 2024, '', 10)"));
    ejecutar(*db, QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO "
                                 "ASIENTO]) VALUES (3, 2024, '%1RS', 15)")
                      .arg(QChar(0xFF)));
    // The pool now has 6 and 9 in the entries and 10 and 15 in the cost centres, so 15 gives 16.
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), QStringLiteral("    ")), 16);
    EXPECT_EQ(ast::ValidaTCRegistraciones(3, QStringLiteral("2025"), QString()), 1);

    // Two whole-grid entries of one object, the second not yet stored: consecutive numbers.
    linea("A", "1", "10");
    // Neither set of statements is run, so the database still ends at 57 when the second call is
    // made. The step from 58 to 59 has to come from what this one object remembers.
    ClsCmnCptes c;
    Llamada l1, l2;
    l2.nro = QStringLiteral("00000013");
    const QString s1 = generar(c, l1), s2 = generar(c, l2);
    // The statement lists the month just before the entry number, so ",3,58," means March, entry
    // 58.
    EXPECT_TRUE(s1.contains(QStringLiteral(",3,58,"))) << s1.toStdString();
    EXPECT_TRUE(s2.contains(QStringLiteral(",3,59,"))) << s2.toStdString();

    // With the setting off nothing is posted.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'NO' WHERE CLAVE = 'AsientosXStock'"));
    // A new object, so the changed setting is not hidden by anything the earlier one may hold.
    ClsCmnCptes apagado;
    Llamada l3;
    EXPECT_TRUE(generar(apagado, l3).isEmpty());
}

// The motive, the stored entry and the register type come from one read, but each is still decided by
// its own step, in order: an unknown motive ends the entry before a stored entry is told, a stored
// entry before the register type is looked at, and the register type's error keeps its own answers.
TEST_F(AsientoStock, LecturaConjuntaCadaPasoEnSuOrden)
{
    // One article at cost 10, so an entry that is built has exactly two lines.
    linea("A", "1", "10");
    const QString noInformado = QStringLiteral(
        "No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde configuración y "
        "vuelva a intentarlo");
    // The first two cases also carry the faults of the later steps, so they pass only if the
    // earlier step ends the call. A null `tipoReg` means that nothing is built, while an empty one
    // means an entry stored with an empty register type.
    const struct {
        const char *caso;
        const char *motivo;
        bool guardado, subdiarioNulo;
        std::vector<int> respuestas; // to the register type's error
        bool vacio, rechazado;
        QString mensaje;
        const char *tipoReg; // of the stored lines when built
    } casos[] = {
        {"motivo desconocido", "9", true, true, {}, true, false, QString(), nullptr},
        {"ya cargado",
         "7",
         true,
         true,
         {},
         true,
         false,
         QStringLiteral("El comprobante ya ha Sido Cargado. Asiento 03 - 000005"),
         nullptr},
        {"sin asiento guardado", "7", false, false, {}, false, false, QString(), "VTA"},
        {"tipo nulo, Ignorar", "7", false, true, {vbIgnore}, false, false, QString(), ""},
        {"tipo nulo, Reintentar y Abandonar",
         "7",
         false,
         true,
         {vbRetry, vbAbort},
         true,
         true,
         noInformado,
         nullptr},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        ejecutar(*db, QStringLiteral("DELETE FROM MV_ASIENTOS"));
        ejecutar(*db, QStringLiteral("UPDATE MA_SUBDIARIOSCOMPROBANTES SET Subdiario = %1 WHERE TC = 'RM'")
                          .arg(k.subdiarioNulo ? QStringLiteral("NULL") : QStringLiteral("'VTA'")));
        // The stored entry has the same type, branch, number and letter as the defaults of
        // Llamada, so the call sees it as its own document. Its number 5 appears in the expected
        // message as 000005.
        if (k.guardado)
            ejecutar(
                *db,
                QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, "
                               "PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                               "VALUES (%1, '0001', '00000012', 'R', 3, 2024, 'VTA', 5)")
                    .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoTipoComprobante(QStringLiteral("RM"))))));
        // generar only adds messages, so those of the previous case must go before the count is
        // checked.
        mensajes.clear();
        DialogosDePrueba dialogos;
        // The answers are given in the order of the errors: after Retry the read fails again, and
        // that second error gets the Abort.
        for (const int r : k.respuestas)
            dialogos->responder(r);
        ClsCmnCptes c;
        Llamada l;
        l.motivo = QString::fromLatin1(k.motivo);
        const QString sql = generar(c, l);
        EXPECT_EQ(sql.isEmpty(), k.vacio);
        EXPECT_EQ(l.rechazado, k.rechazado);
        if (k.mensaje.isEmpty()) {
            EXPECT_TRUE(mensajes.empty()) << mensajes.front().texto.toStdString();
        } else {
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].texto, k.mensaje);
        }
        if (k.tipoReg) {
            correr(sql);
            const auto f = filas(QStringLiteral("SELECT TIPO_REG FROM MV_ASIENTOS"));
            // The line of the motive's account and the line of the article.
            ASSERT_EQ(f.size(), 2);
            EXPECT_EQ(f[0][QStringLiteral("TIPO_REG")].textoNoNulo().trimmed(),
                      QString::fromLatin1(k.tipoReg));
        }
    }
}

// The one read gives each part as its own read would, whichever parts find rows (a part with none
// leaves its columns all NULL, which the engine must still type).
TEST_F(AsientoStock, LecturaConjuntaPorPartes)
{
    ejecutar(*db, QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, "
                                 "PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                                 "VALUES (%1, '0001', '00000012', 'R', 3, 2024, 'VTA', 17)")
                      .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoTipoComprobante(QStringLiteral("RM"))))));
    // NOL is not among the sub-journals, so this type has a register type that is not listed:
    // `hay` is true and `listado` false.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('VS', 'NOL')"));
    // Builds the motive's query, which the joint read takes as text. The code must come already
    // padded to four characters, as it is stored.
    const auto motivo = [](const char *m) {
        return QStringLiteral("SELECT CUENTACONTABLE AS CUENTA, Descripcion FROM V_TA_MOTIVOSTOCK "
                              "WHERE IDMOTIVOSTOCK = '%1'")
            .arg(QLatin1String(m));
    };
    // The cases switch the parts on and off separately. In the second the entry is stored but its
    // existence is not asked for, so `existe` must stay false. In the fourth no part finds a row,
    // and the read must still succeed.
    const struct {
        const char *motivo, *tc, *nro;
        bool conExistencia;
        bool hayMotivo, existe, hayTipo, listado;
        const char *subdiario, *referencia;
    } casos[] = {
        {"   2", "RM", "00000012", true, true, true, true, true, "VTA", "03 - 000017"},
        {"   2", "RM", "00000012", false, true, false, true, true, "VTA", nullptr},
        {"   9", "RM", "00000013", true, false, false, true, true, "VTA", nullptr},
        {"   9", "XX", "00000012", true, false, false, false, false, nullptr, nullptr},
        {"   9", "VS", "00000012", true, false, false, true, false, "NOL", nullptr},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.motivo) + k.tc + k.nro);
        const auto l =
            ast::LeeDatosAsientoStock(motivo(k.motivo), QString::fromLatin1(k.tc), QStringLiteral("0001"),
                                      QString::fromLatin1(k.nro), QStringLiteral("R"), k.conExistencia);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->hayMotivo, k.hayMotivo);
        if (k.hayMotivo) {
            EXPECT_EQ(l->cuenta, QStringLiteral("51101"));
            EXPECT_EQ(l->descripcion, QStringLiteral("Entrega"));
        }
        EXPECT_EQ(l->conExistencia, k.conExistencia);
        EXPECT_EQ(l->existe, k.existe);
        if (k.referencia) {
            // Month and number are compared only where an entry is expected. March and 17 give "03
            // - 000017".
            EXPECT_EQ(ast::ReferenciaAsiento(l->mes, l->numero), QString::fromLatin1(k.referencia));
        }
        EXPECT_EQ(l->tipoReg.hay, k.hayTipo);
        EXPECT_EQ(l->tipoReg.listado, k.listado);
        if (k.subdiario) {
            EXPECT_EQ(l->tipoReg.subdiario.textoNoNulo().trimmed(), QString::fromLatin1(k.subdiario));
        }
        // No article codes were passed, so there are no accounts.
        EXPECT_TRUE(l->cuentaDe.isEmpty());
    }

    // The accounts of the articles given: only those found with an account, by folded code.
    QStringList codigos;
    // "a" must find the article stored as "A". C exists without an account and Z does not exist,
    // so both must be missing from the result.
    for (const char *a : {"a", "B", "C", "Z"})
        codigos << ToziJix2::CodigoFormateado(QString::fromLatin1(a), ToziJix2::AnchoCodigoArticulo);
    const auto l = ast::LeeDatosAsientoStock(motivo("   2"), QStringLiteral("RM"), QStringLiteral("0001"),
                                             QStringLiteral("00000099"), QStringLiteral("R"), true, codigos);
    ASSERT_TRUE(l.has_value());
    EXPECT_TRUE(l->hayMotivo);
    EXPECT_FALSE(l->existe);
    // The codes asked for come back complete, including the two without an account.
    EXPECT_EQ(l->articulos, codigos);
    // The keys are folded to lower case and trimmed, so a lookup has to fold its code the same
    // way.
    EXPECT_EQ(l->cuentaDe, (QHash<QString, QString>{{QStringLiteral("a"), QStringLiteral("11301")},
                                                    {QStringLiteral("b"), QStringLiteral("11302")}}));
}

// Two workstations number entries of one month, period and register type inside their transactions:
// the second waits for the first's transaction and gets the next number.
TEST_F(AsientoStock, NumeracionDeAsientosEntreDosEstaciones)
{
    const QString reg = ast::ObtieneTipoRegCont(QStringLiteral("RM"));
    // The number is read inside an open transaction, which keeps the other workstation waiting
    // until the commit.
    ADODB::Transaccion tx(db->gCnn());
    const std::int32_t n = ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), reg);
    EXPECT_EQ(n, 1);
    // Stores the number just taken, so that the other side finds it once it may read.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MV_ASIENTOS (TC, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                      "VALUES ('RM', 3, 2024, 'VTA', %1)")
                      .arg(n));
    // A second process with its own connection plays the other workstation and asks for a number
    // of the same month, period and register type.
    prueba::HijoConcurrente b(base->cadena(),
                              {QStringLiteral("asiento"), QStringLiteral("3"), QStringLiteral("2024"), reg},
                              QStringLiteral("kd_hijo_stock"));
    // The child must be seen waiting before the commit. Otherwise it might simply have started
    // late, and getting 2 would not prove that the numbering locks.
    ASSERT_TRUE(b.esperarBloqueado());
    tx.commit();
    const QStringList lineas = b.terminar();
    EXPECT_TRUE(lineas.contains(QStringLiteral("asiento 2"))) << lineas.join(u'\n').toStdString();
}

// The type is trimmed and compared without regard to case, and a leading "l" is ignored for credit
// and debit notes. Setting values are trimmed as well: "  X1 " gives X1. A type without a setting
// gives itself, trimmed and in its own case, except FC, TK and PG, which give an empty text.
TEST_F(AsientoStock, EquivalenciaContableDeCadaTipo)
{
    ajuste("EQU_TKFC", "  X1 ");
    ajuste("EQU_NCC", " NCX ");
    ajuste("EQU_NDC", "NDX");
    ajuste("EQU_FP", "FPX");
    ajuste("EQU_CBCT", "CB1");
    struct Caso {
        const char *tipo, *equivalente;
    };
    const Caso casos[] = {
        {"TKFC", "X1"},   {" lncc ", "NCX"}, {"NCC", "NCX"},   {"lndc", "NDX"},
        {"fp", "FPX"},    {"CBCT", "CB1"},   {"CBFP", "CBFP"}, {" xyz ", "xyz"},
        {"NCFP", "NCFP"}, {"FC", ""},        {"TK", ""},       {"PG", ""},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(ast::ObtieneEquivalenciaContable(QString::fromLatin1(k.tipo)),
                  QString::fromLatin1(k.equivalente))
            << k.tipo;
}

} // namespace

namespace {

// The stock update of a delivery note puts the entry of its movement after its rows; a refused
// entry turns into the update's error.
TEST_F(AsientoStock, LaActualizacionDeStockAgregaElAsiento)
{
    linea("A", "3", "10");
    ClsCmnCptes c;
    ClsCmnCptes::ArgumentosStock a;
    a.lineas = LineasStockDeGrilla(g);
    a.TC = QStringLiteral("RM");
    a.SucNroLetra = QStringLiteral("000100000012R");
    a.fecha = QStringLiteral("05/03/2024");
    a.IdDeposito = QStringLiteral("1");
    // The statements are left in `Sentencias` for the caller to run, which the test does below.
    a.GeneraSentenciaSQL = true;
    c.ActualizaStock(a);
    ASSERT_FALSE(a.HayError);
    const ADODB::Guion &s = a.Sentencias;
    // One stock row and then the two lines of the entry, in that order.
    ASSERT_EQ(s.size(), 3) << TextoGuion(s, QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(s[0].texto.startsWith(QStringLiteral("INSERT INTO V_MV_STOCK ")));
    EXPECT_TRUE(s[1].texto.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS ")));
    EXPECT_TRUE(s[2].texto.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS ")));
    {
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(s);
        tx.commit();
    }
    // The request named no motive, and the entry still went to the account of the delivery motive,
    // 3 x 10 = 30 on each side.
    EXPECT_EQ(lineas(), (std::vector<LineaLeida>{{"51101", "D", 30}, {"11301", "H", 30}}));

    ejecutar(*db, QStringLiteral("UPDATE MA_SUBDIARIOSCOMPROBANTES SET Subdiario = NULL WHERE TC = 'RM'"));
    // Without this the document would count as already loaded, and the register type would not be
    // looked at.
    ejecutar(*db, QStringLiteral("DELETE FROM MV_ASIENTOS"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    // The copy is made after the first call, so it may carry values that call wrote. The fields
    // below are reset so that the second call starts from the same request as the first.
    ClsCmnCptes::ArgumentosStock b = a;
    b.Sentencias.clear();
    b.IdDeposito = QStringLiteral("1");
    b.IdMotivoStock.clear();
    b.TcOrigen.clear();
    b.ComprobanteOrigen.clear();
    b.IdDepositoDestino.clear();
    b.Aviso = [this](const QString &t, const QString &ti, int) { mensajes.push_back({t, ti}); };
    c.ActualizaStock(b);
    EXPECT_TRUE(b.HayError);
    // back() needs at least one message, so an empty list has to stop the test here.
    ASSERT_FALSE(mensajes.empty());
    EXPECT_TRUE(mensajes.back().texto.startsWith(QStringLiteral("No se ha informado El Tipo de Registro")));
}

} // namespace
