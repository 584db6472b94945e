// The save of a sales document in one transaction, on the engine of this run: what a saved invoice
// leaves stored, a failing line statement that leaves nothing, a key taken by another program, the
// checks that stop the save before it opens its transaction, and an order note replayed on the
// point-of-sale server (a second database of the same engine).
#include "sales/escritura/grabacion_cpte.h"

#include "sales/escritura/chequeos_grabacion.h"

#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion_prueba.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/reloj.h"
#include "sales/agencia_prueba.h"
#include "sales/arranque/anchos_grilla.h"
#include "sales/asiento_venta_prueba.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/escritura/conciliaciones_venta.h"
#include "sales/escritura/credito_factura.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/grabacion/politicas.h"
#include "startup/empresa.h"
#include "support/conexion_cruda.h"
#include "support/enlace_prueba.h"
#include "support/fecha_servidor_prueba.h"
#include "support/guion_prueba.h"
#include "support/hijo_prueba.h"
#include "support/sentencias_crudas.h"
#include "util/soporte.h"
#include "util/texto_guardable.h"

#include "sales/formulario_grabacion_prueba.h"
#include "sales/operador_prueba.h"
#include "sales/tras_grabar_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using namespace Ventas;

// Base of the tests that save a document. SetUp leaves an invoice FC of 10/03/2026 for account
// 1001 with letter A, and a number book that next gives branch 3, number 41, so a first save gets
// the key 000300000041A. Lines are not loaded here: a test or a derived fixture calls tresLineas
// or lineaVenta. Derived fixtures must call this SetUp first and this TearDown last.
class Grabacion : public prueba::ConNumeracion, protected prueba::FormularioDeGrabacion {
protected:
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        // The session values are process-wide globals shared with the other tests, so they are
        // copied here and put back in TearDown. A global changed by a new test needs the same
        // care.
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        maderera = ModGlobal::gMaderera;
        largo = gLenDescripcion;
        caja_ = ModGlobal::gCaja;
        alicuota = ModGlobal::gAlicPercepcionIIBB;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gMaderera = false;
        ModGlobal::gCaja = QStringLiteral("1");
        ModGlobal::gAlicPercepcionIIBB.clear();
        gLenDescripcion = 100;
        FijarProgramaFacturacionAutomatica(QString());

        unirGrabacion();
        g.reservas = true;
        g.tras = &t;
        // Each setting reads as one blank, as if nothing were configured. A test that depends on a
        // setting has to supply its own reader or store the value.
        t.cfg = [](const QString &) { return QStringLiteral(" "); };
        t.cfgAux = t.cfg;
        t.servicios = &rutinas;
        // Printing is replaced by a note of "type key" in impresos, so tests can tell whether the
        // save reached the printing step and with which key.
        rutinas.imprimirComprobante = [this](const QString &tc, const QString &id, const QString &,
                                             QStringList &, QStringList &) { impresos << tc + u' ' + id; };

        tipo(QStringLiteral("FC"), QStringLiteral("Factura"));
        documentoVenta.encabezado.fecha = QDate(2026, 3, 10);
        documentoVenta.cliente.cuenta = QStringLiteral("1001");
        // The apostrophe, semicolon and comment marks are there on purpose: a name pasted into the
        // SQL text instead of being bound as a value would break the header statement or come back
        // changed.
        documentoVenta.cliente.nombre = QStringLiteral("Panadería D'Angelo; -- /* */");
        documentoVenta.cliente.condicionIva = QStringLiteral("1");
        documentoVenta.condiciones.condicionVenta = QStringLiteral("1");
        documentoVenta.numero.letra = QStringLiteral("A");
        // The book for letter A starts at branch 3, number 41. The counter holds the next number
        // to give: it stays at 41 when a save is rolled back and reads 42 once one invoice is
        // stored.
        libro("FC", 1, QStringLiteral("A"), prueba::letra("A", 3, 41, 1000));
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gMaderera = maderera;
        ModGlobal::gCaja = caja_;
        ModGlobal::gAlicPercepcionIIBB = alicuota;
        gLenDescripcion = largo;
        // The global database objects go first, because the point-of-sale object may still be
        // connected to the second database that the next line destroys. The base fixture's own
        // database is taken down last.
        reiniciarObjetosDB();
        servidor.reset();
        prueba::ConNumeracion::TearDown();
    }

    void tipo(const QString &codigo, const QString &caption) { tipoDocumento(codigo, caption); }
    // The type in the form's type list.
    void tipoEnFormulario(const QString &codigo, const QString &caption)
    {
        // The list holds just this type and it is selected. FNTC then runs as it would after a
        // choice in the list, so what the form derives from the type is up to date.
        f.CmbTC = {ItemTC(caption, codigo)};
        f.ListIndex = 0;
        f.FNTC();
    }
    // The form's boxes and grid as the document of SetUp with the three lines of tresLineas, for the
    // tests of what the form checks and hands down.
    void formulario()
    {
        // Fills the form, not the document. Tests using it save through actualizarDatos, which
        // goes through the form's checks first, while grabar starts from the document that SetUp
        // and tresLineas fill.
        tipoEnFormulario(QStringLiteral("FC"), QStringLiteral("Factura"));
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral("1001");
        campo("NOMBRE") = QStringLiteral("Panadería D'Angelo; -- /* */");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        campo("LETRA") = QStringLiteral("A");
        linea(1, "A1", "Harina 0000", "2");
        linea(2, "A2", "Azúcar O'Neill; --", "1");
        linea(3, "A3", "Sal /* fina */", "3");
    }
    void tresLineas()
    {
        // Three lines with quantities 2, 1 and 3. The second and third descriptions carry a quote
        // and comment marks, so storing them also tests that line texts are bound as values.
        lineaVenta(1, "A1", "Harina 0000", "2");
        lineaVenta(2, "A2", "Azúcar O'Neill; --", "1");
        lineaVenta(3, "A3", "Sal /* fina */", "3");
    }
    int n(const QString &consulta) { return cuenta(consulta); }
    int filasDe(const char *tabla)
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabla)));
    }
    long contador(const char *tc, const char *columna = "A_ULTIMO_NRO")
    {
        // Each letter has its own counter column, A by default. The trip book VJ numbers with
        // letter X, so its tests pass "X_ULTIMO_NRO".
        return n(QStringLiteral("SELECT %1 AS N FROM V_TA_CPTE WHERE CODIGO = '%2'")
                     .arg(QLatin1String(columna), QLatin1String(tc)));
    }

    // Refuses, on the test's database, any article line of the code "RECHAZADO".
    void rechazarArticulo()
    {
        // Each engine gets its own way to refuse the row: a trigger that aborts the insert on
        // SQLite, a CHECK constraint on PostgreSQL. Both make a real statement fail inside the
        // save, without touching the code under test. The wildcards on both sides catch the code
        // even if blanks surround it.
        if (base->motor() == SqlDialecto::Motor::SQLite) {
            const QString nombre = QStringLiteral("rechazo_sqlite");
            {
                // The connection and the query live in this inner block so they are destroyed
                // before removeDatabase runs. Qt needs every copy of a connection gone before its
                // name is removed.
                QSqlDatabase q = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
                q.setDatabaseName(base->nombre());
                ASSERT_TRUE(q.open());
                QSqlQuery s(q);
                ASSERT_TRUE(s.exec(QStringLiteral(
                    "CREATE TRIGGER rechazo BEFORE INSERT ON V_MV_CPTEINSUMOS WHEN NEW.IDARTICULO LIKE "
                    "'%RECHAZADO%' BEGIN SELECT RAISE(ABORT, 'articulo rechazado'); END")))
                    << s.lastError().text().toStdString();
            }
            QSqlDatabase::removeDatabase(nombre);
            return;
        }
        ejecutar(*db, QStringLiteral("ALTER TABLE V_MV_CPTEINSUMOS ADD CONSTRAINT CK_RECHAZO CHECK "
                                     "(IDARTICULO NOT LIKE '%RECHAZADO%')"));
    }

    // The point-of-sale server object open on a second database with the company schema.
    void abrirServidor()
    {
        servidor = prueba::baseConEsquema();
        // The tests use the process-wide point-of-sale object itself, so what is opened here is
        // what enServidor reads afterwards. TearDown resets it.
        DB_Dll &tpv = gDB_DllServidorTPV();
        tpv.gLogErr = carpeta.filePath(QStringLiteral("KDERR_TPV.LOG"));
        if (servidor->motor() == SqlDialecto::Motor::SQLite) {
            tpv.gServidor = QStringLiteral("SQLITE");
            tpv.gDBName = servidor->nombre();
        } else {
            const auto ci = prueba::conninfoPostgres();
            tpv.gServidor = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) + u',' +
                            ci.value(QStringLiteral("port"), QStringLiteral("5432"));
            tpv.gDBName = servidor->baseDatos();
            tpv.gUsuario = ci.value(QStringLiteral("user"));
            tpv.gUserPassWord = ci.value(QStringLiteral("password"));
            tpv.gExtended =
                QStringLiteral("Schema=%1;").arg(servidor->nombre()) + prueba::clavesTlsPostgres();
        }
        tpv.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(tpv.gOpenFlag);
        // Gives the open object to the state used after the commit. This is the link through which
        // an order note can be replayed on the second database.
        t.servidorTPV = &tpv;
    }
    int enServidor(const char *tabla)
    {
        const auto fs =
            prueba::filasDe(gDB_DllServidorTPV().gCnn(),
                            QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabla)));
        // A query that returns no row gives -1, which no expected count equals, so a failed read
        // can't pass for an empty table.
        return fs.isEmpty() ? -1 : fs.first().constBegin().value().CLng();
    }

    prueba::TrasGrabarDePrueba rutinas; // the routines after the commit, scripted
    EstadoTrasGrabar t;
    std::unique_ptr<prueba::BaseDePrueba> servidor;
    QStringList impresos;

private:
    QString usuario, unidad, caja_, alicuota;
    bool maderera = false;
    std::int32_t largo = 0;
};

TEST_F(Grabacion, FacturaDeTresLineas)
{
    abrirServidor();
    tresLineas();
    documentoVenta.banderas.imprimir = true;
    // Runs the whole path: number taken, header, lines and control row written, commit, then the
    // steps after it. No dialog answer is queued because none is expected.
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    EXPECT_EQ(documentoVenta.numero.sucursal, QStringLiteral("0003"));
    EXPECT_EQ(documentoVenta.numero.numero, QStringLiteral("00000041"));
    EXPECT_EQ(documentoVenta.numero.letra, QStringLiteral("A"));
    // The key is branch, number and letter joined without separators: "0003" + "00000041" + "A",
    // 13 characters. The header and every line must carry it, as it is the only link between them.
    EXPECT_EQ(g.SucNroLetra, QStringLiteral("000300000041A"));

    const auto cab = filas(QStringLiteral("SELECT TC, IDCOMPROBANTE, NOMBRE FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("TC")].textoNoNulo(), QStringLiteral("FC"));
    EXPECT_EQ(cab[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), QStringLiteral("000300000041A"));
    EXPECT_EQ(cab[0][QStringLiteral("NOMBRE")].textoNoNulo(), QStringLiteral("Panadería D'Angelo; -- /* */"));
    const auto lineas = filas(QStringLiteral(
        "SELECT IDCOMPROBANTE, DESCRIPCION FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' ORDER BY SECUENCIA"));
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[1][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(),
              QStringLiteral("Azúcar O'Neill; --"));
    EXPECT_EQ(lineas[2][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(),
              QStringLiteral("Sal /* fina */"));
    EXPECT_EQ(lineas[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), QStringLiteral("000300000041A"));
    // 41 was given to this invoice, so the book now offers 42. The control row keeps the number
    // used, 00000041.
    EXPECT_EQ(contador("FC"), 42);
    const auto control = filas(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA FROM V_MV_CTROL_CPTE"));
    ASSERT_EQ(control.size(), 1);
    EXPECT_EQ(control[0][QStringLiteral("NUMERO")].textoNoNulo(), QStringLiteral("00000041"));
    // Nothing else.
    for (const char *tabla :
         {"V_MV_CPTETAREAS", "V_MV_RESERVAS", "MV_VIAJES", "MV_APLICACION", "MA_CLAVEPIN", "AUX_ERR"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    // An invoice is not replayed; it is printed with the print switch pressed.
    EXPECT_EQ(enServidor("V_MV_CPTE"), 0);
    EXPECT_EQ(impresos, QStringList{QStringLiteral("FC 000300000041A")});
    EXPECT_TRUE(g.Lote.startsWith(QStringLiteral("BEGIN TRANSACTION \r\r")));
}

TEST_F(Grabacion, UnaLineaRechazadaNoDejaNada)
{
    prueba::FechaServidorDePrueba fecha(*base, QDateTime(QDate(2026, 3, 10), QTime(18, 45, 30)));
    ASSERT_TRUE(fecha.error().isEmpty()) << fecha.error().toStdString();
    rechazarArticulo();
    // A transport delivery note (it opens a trip) made from an order note that it finalises, with
    // the credit row of an exceeded limit the operator went past.
    tipo(QStringLiteral("RM-T"), QStringLiteral("Remito Transporte"));
    libro("RM", 1, QStringLiteral("A"), prueba::letra("A", 1, 7));
    libro("VJ", 1, QStringLiteral("X"), prueba::letra("X", 1, 20));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA) VALUES ('NP', "
                                 "'000100000009X', 0)"));
    // The applied key is given in its three parts and matches the order note inserted above, 0001
    // + 00000009 + X. The save finalises the note through it.
    documentoVenta.aplicadoComoSeEscribio.sucursal = QStringLiteral("0001");
    documentoVenta.aplicadoComoSeEscribio.numero = QStringLiteral("00000009");
    documentoVenta.aplicadoComoSeEscribio.letra = QStringLiteral("X");
    documentoVenta.encabezado.tipoAplicado = QStringLiteral("NP");
    documentoVenta.banderas.diferenciaConAplicado = documentoVenta.banderas.finalizarNP = true;
    // Returning true lets the save go on, and the statement handed back through sql is added to
    // it. The credit row is thus stored or lost together with the document.
    chequeos.filtroCreditoExcedido = [](const GrabacionVentas &, ADODB::Sentencia &sql, bool &) {
        sql = SentenciaCreditoExcedido(QDateTime(QDate(2026, 3, 10), QTime(9, 0)), QStringLiteral("RM"),
                                       QStringLiteral("000100000007A"), QStringLiteral("OPERADOR"));
        return true;
    };
    tresLineas();
    // Replaces the second of the three lines, so valid lines stand on both sides of the refused
    // one and a partly stored document would show in the counts below.
    lineaVenta(2, "RECHAZADO", "no pasa", "1");

    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    // The native error and the description, once everything is rolled back; the error row keeps
    // the batch.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    const auto error = filas(QStringLiteral("SELECT Error, Descripcion, sql FROM AUX_ERR"));
    // The error row is there although the transaction was undone, so it must be written after the
    // rollback. It is what support staff can read later, which is why it also keeps the batch.
    ASSERT_EQ(error.size(), 1);
    // (the row keeps the first 250 characters of the description)
    EXPECT_TRUE(
        dialogos->vistos()[0].texto.startsWith(error[0][QStringLiteral("ERROR")].textoNoNulo() + u' ' +
                                               error[0][QStringLiteral("DESCRIPCION")].textoNoNulo()));
    EXPECT_NE(error[0][QStringLiteral("ERROR")].CLng(), 0);
    const QString lote = error[0][QStringLiteral("SQL")].textoNoNulo();
    EXPECT_TRUE(lote.startsWith(QStringLiteral("BEGIN TRANSACTION \r\r")));
    EXPECT_TRUE(lote.contains(QStringLiteral("RECHAZADO")));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1); // the order note alone
    EXPECT_EQ(n(QStringLiteral("SELECT FINALIZADA AS N FROM V_MV_CPTE WHERE TC = 'NP'")), 0);
    for (const char *tabla :
         {"V_MV_CPTEINSUMOS", "V_MV_CTROL_CPTE", "MV_VIAJES", "MV_APLICACION", "MA_CLAVEPIN"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    // Both counters are back at their starting values, 7 and 20. A rollback that forgot one would
    // leave a gap in that book.
    EXPECT_EQ(contador("RM"), 7);
    EXPECT_EQ(contador("VJ", "X_ULTIMO_NRO"), 20);
    EXPECT_EQ(filasDe("AUX_ERR"), 1);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(impresos.isEmpty());

    // Without the refused line the same document goes through, its trip, finalisation and credit row
    // with it.
    lineaVenta(2, "A2", "Azúcar", "1");
    // The same objects are used for a second save, which shows that the failed one left no flag,
    // open transaction or half-built batch behind. The counters then move by one each, to 8 and
    // 21.
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_NE(n(QStringLiteral("SELECT FINALIZADA AS N FROM V_MV_CPTE WHERE TC = 'NP'")), 0); // true: -1
    EXPECT_EQ(filasDe("MV_VIAJES"), 1);
    EXPECT_EQ(filasDe("MA_CLAVEPIN"), 1);
    EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 3);
    EXPECT_EQ(contador("RM"), 8);
    EXPECT_EQ(contador("VJ", "X_ULTIMO_NRO"), 21);
}

// A value too long for its column, on a table that checks the length (as tables made before lengths
// became metadata do): the engine refuses the statement. The refusal is an error like any other:
// the save rolls back and tells the engine's message; nothing is stored and the number is not used.
// Texts the operator types that look like the data layer's own syntax (the table mark, an owner
// prefix, a table hint) or carry backslashes and LIKE wildcards are stored exactly as typed.
TEST_F(Grabacion, LosTextosSeGuardanComoSeEscribieron)
{
    documentoVenta.cliente.nombre = QStringLiteral("Juan @Admin_Perez");
    // The texts resemble what the data layer rewrites in its own statements. They survive because
    // they travel as values; rewriting applied to the values as well would drop or change parts of
    // them.
    lineaVenta(1, "A1", "A@admin_B dbo.MA_CUENTAS with(nolock)", "1");
    lineaVenta(2, "A2", "C:\\T\\n 50% x_y [z]", "1");
    grabar();
    ASSERT_FALSE(hayError);
    const auto cab = filas(QStringLiteral("SELECT NOMBRE FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("NOMBRE")].textoNoNulo(), QStringLiteral("Juan @Admin_Perez"));
    const auto lineas =
        filas(QStringLiteral("SELECT DESCRIPCION FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' ORDER BY SECUENCIA"));
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(),
              QStringLiteral("A@admin_B dbo.MA_CUENTAS with(nolock)"));
    EXPECT_EQ(lineas[1][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(),
              QStringLiteral("C:\\T\\n 50% x_y [z]"));
}

TEST_F(Grabacion, UnValorDemasiadoLargoDeshaceLaGrabacion)
{
    // PostgreSQL gets a named CHECK constraint. SQLite gets a trigger whose message copies the
    // wording of a failed constraint with the same name, so the data layer reports the same length
    // error on both engines.
    if (base->motor() == SqlDialecto::Motor::PostgreSQL) {
        ejecutar(*db, QStringLiteral("ALTER TABLE V_MV_CPTEINSUMOS ADD CONSTRAINT kdlen_IDARTICULO CHECK "
                                     "(LEN(IDARTICULO) <= 25)"));
    } else {
        const QString nombre = QStringLiteral("largo_sqlite");
        {
            QSqlDatabase q = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            q.setDatabaseName(base->nombre());
            ASSERT_TRUE(q.open());
            QSqlQuery s(q);
            ASSERT_TRUE(s.exec(QStringLiteral(
                "CREATE TRIGGER largo BEFORE INSERT ON V_MV_CPTEINSUMOS WHEN length(NEW.IDARTICULO) > 25 "
                "BEGIN SELECT RAISE(ABORT, 'CHECK constraint failed: kdlen_IDARTICULO'); END")))
                << s.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(nombre);
    }
    tresLineas();
    lineaVenta(2, "A234567890123456789012345678901", "demasiado largo", "1");
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    // The message starts with the data layer's own number for a value that is too long, not with
    // the engine's number, so the operator sees the same code on both databases.
    EXPECT_TRUE(
        dialogos->vistos()[0].texto.startsWith(QString::number(ADODB::Errores::NativoTruncado) + u' '))
        << dialogos->vistos()[0].texto.toStdString();
    for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CTROL_CPTE"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    EXPECT_EQ(contador("FC"), 41);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

TEST_F(Grabacion, ClaveTomadaPorOtroProgramaPideRenumerar)
{
    tresLineas();
    // Another program stored a header under the key the books give next, without moving them.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', "
                                 "'000300000041A', 0)"));
    // The duplicate key is found when the header is stored. The save says nothing to the operator
    // and sets mRenumerar, which leaves it to the caller to try again with another number. The
    // rollback returns the counter to 41.
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_TRUE(g.mRenumerar);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 0);
    EXPECT_EQ(filasDe("V_MV_CTROL_CPTE"), 0);
    EXPECT_EQ(contador("FC"), 41);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Grabacion, LosControlesPreviosNoAbrenTransaccion)
{
    tresLineas();
    // Starts at -1 so that the later check for 0 proves two things: the hook ran, and it ran with
    // no transaction open.
    int transacciones = -1;
    chequeos.validacionesPrevias = [&](const GrabacionVentas &, QString &mensaje) {
        transacciones = db->gCnn().nivelTransaccion();
        mensaje = QStringLiteral("Debe configurar el depósito por defecto");
        return false;
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(transacciones, 0);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Debe configurar el depósito por defecto"));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    // No number was taken: the previous checks refuse before numbering, so the document still has
    // an empty number.
    EXPECT_EQ(documentoVenta.numero.numero, QString());

    // The credit filter refuses first: nothing else runs.
    bool previas = false;
    // The hook notes that it was called and would let the save pass. It has to stay unset, because
    // the credit filter refuses earlier.
    chequeos.validacionesPrevias = [&](const GrabacionVentas &, QString &) { return previas = true; };
    chequeos.filtroCreditoExcedido = [](const GrabacionVentas &, ADODB::Sentencia &, bool &) {
        return false;
    };
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_TRUE(g.mErrorValidacion);
    EXPECT_FALSE(previas);

    // The payment means of a cash condition.
    chequeos.filtroCreditoExcedido = {};
    // The refusal is given twice, through the error reference and the return value. The filter is
    // removed first, since it would stop the save before this check is reached.
    chequeos.validaCondCpraFinal = [](const DocumentoVenta &d, const QString &tc, const QString &cond,
                                      bool &error, OperadorGrabacion &) {
        EXPECT_EQ(d.condiciones.condicionVenta.trimmed(), cond); // the check reads the document saved
        EXPECT_EQ(tc, QStringLiteral("FC"));
        EXPECT_EQ(cond, QStringLiteral("1"));
        error = true;
        return false;
    };
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(contador("FC"), 41);
}

TEST_F(Grabacion, UnEscritorQueFallaDeshaceElNumero)
{
    tresLineas();
    int nivel = -1;
    // This stage runs while the batch is being built, after the transaction opened and the number
    // was taken. It queues a statement and then throws, so the exception path has to undo the
    // number as well.
    etapas.estadoRecepcion = [&](ADODB::Guion &lista, const QString &, const QString &) {
        nivel = db->gCnn().nivelTransaccion();
        lista << ADODB::Sentencia{QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1"), {}};
        throw ErrorVB(5, QStringLiteral("Llamada a procedimiento no válida"), QStringLiteral("prueba"));
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    EXPECT_EQ(nivel, 1);
    // Rolled back, then the description under the trap's title.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Grabacion abortada"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Llamada a procedimiento no válida"));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(filasDe("V_MV_CTROL_CPTE"), 0);
    // The error table stays empty and the batch text is blank, because no statement was refused by
    // the engine: the failure came from the code that builds the batch. It is told under its own
    // title, "Grabacion abortada".
    EXPECT_EQ(filasDe("AUX_ERR"), 0);
    EXPECT_EQ(contador("FC"), 41);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(g.Lote.isEmpty());
}

TEST_F(Grabacion, CuandoSeCierraElComprobanteDeOrigen)
{
    struct Caso {
        const char *item, *origen;
        bool remitoDeRemito;
        const char *cerrado;            // the type of the origin closed, "" none
        bool siLoFacturaEntero = false; // closed only when the document bills all of it
    };
    // Each case pairs a document type with its origin type and the type expected in the closing
    // statement. An invoice made from RM closes it only if everything was billed. The RM from RM
    // case must stay last: it turns on a setting that later cases would inherit. The origin type
    // goes into the statement as written, so "rm" stays in lower case.
    const Caso casos[] = {
        {"NC", "RM", false, "RM"}, {"FC", "FP", false, "FP"},     {"RM", "rm", false, "rm"},
        {"PR", "NP", false, "NP"}, {"FC", "RM", false, "", true}, {"FC", "", false, ""},
        {"RM", "RM", true, ""},
    };
    // Only the start of the conditional closing is compared. NOT EXISTS is the part that matters:
    // it keeps the origin open while something of it remains to be billed.
    const QString cierreSiEntero = QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = 'RM' AND "
                                                  "IDCOMPROBANTE = '000900000001A' AND NOT EXISTS");
    // The invoice already has its book from SetUp; the other types used by the cases need one each
    // before they can take a number.
    for (const char *tc : {"NC", "RM", "PR"})
        libro(tc, 1, QStringLiteral("A"), prueba::letra("A", 1, 1));
    tresLineas();
    documentoVenta.aplicadoComoSeEscribio.sucursal = QStringLiteral("0009");
    documentoVenta.aplicadoComoSeEscribio.numero = QStringLiteral("00000001");
    documentoVenta.aplicadoComoSeEscribio.letra = QStringLiteral("A");
    // Compared as literal text against the batch, so spacing such as the two blanks before WHERE
    // counts. Rewording that statement in the writer means changing it here too.
    const QString cierre = QStringLiteral("UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE "
                                          "V_MV_CPTE.IDCOMPROBANTE = '000900000001A' AND V_MV_CPTE.TC = '");
    for (const Caso &k : casos) {
        if (k.remitoDeRemito)
            ajuste("RemitoDeRemito", " si ");
        tipo(QString::fromLatin1(k.item), QStringLiteral("Comprobante"));
        documentoVenta.encabezado.tipoAplicado = QString::fromLatin1(k.origen);
        documentoVenta.numero.numero.clear();
        documentoVenta.numero.letra = QStringLiteral("A");
        grabar();
        ASSERT_FALSE(hayError) << k.item << ' ' << k.origen;
        // An empty string means that no closing is expected. The last branch therefore looks for
        // any "FINALIZADA = 1" at all, while the first two ask for one specific form of the
        // statement.
        if (*k.cerrado)
            EXPECT_TRUE(g.Lote.contains(cierre + QString::fromLatin1(k.cerrado) + u'\''))
                << k.item << ' ' << k.origen;
        else if (k.siLoFacturaEntero)
            EXPECT_TRUE(g.Lote.contains(cierreSiEntero) && !g.Lote.contains(cierre))
                << k.item << ' ' << k.origen << '\n'
                << g.Lote.toStdString();
        else
            EXPECT_FALSE(g.Lote.contains(QStringLiteral("FINALIZADA = 1"))) << k.item << ' ' << k.origen;
    }

    // A "Remito p/Transporte" marks its origin's stock with the complement picked, then forgets it.
    tipo(QStringLiteral("RM-O"), QStringLiteral("Remito p/Transporte"));
    ASSERT_TRUE(documentoVenta.banderas.lanzamiento.mRemitoTR);
    documentoVenta.encabezado.tipoAplicado = QStringLiteral("RM");
    // The complement picked narrows the mark to one part of the origin's stock, seen below as
    // IDCOMPLEMENTO=2. After a good save it must be empty again, or the next document would mark
    // the same part.
    g.mIdComplementoOrigen = QStringLiteral("2");
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_TRUE(g.Lote.contains(QStringLiteral("UPDATE V_MV_STOCK SET REVISADO = 1 WHERE TC = 'RM' AND "
                                               "IDCOMPROBANTE = '000900000001A' AND IDCOMPLEMENTO=2")));
    EXPECT_TRUE(g.mIdComplementoOrigen.isEmpty());
}

TEST_F(Grabacion, ModificacionReemplazaLoGuardadoSinNumerar)
{
    tresLineas();
    grabar();
    ASSERT_FALSE(hayError);
    ASSERT_EQ(filasDe("V_MV_CPTEINSUMOS"), 3);
    // The stored invoice changed: two lines, another name; saved again under its key.
    documentoVenta.banderas.lanzamiento.mModificacionFacturas = true;
    // The flag and the loaded key together make this a modification: the key is reused and nothing
    // is numbered. The batch then opens with a DELETE of the stored rows, followed by the new
    // ones.
    g.IdCargado = QStringLiteral("000300000041A");
    documentoVenta.articulos.removeLast();
    documentoVenta.cliente.nombre = QStringLiteral("Otro nombre");
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(g.SucNroLetra, QStringLiteral("000300000041A"));
    EXPECT_TRUE(g.Lote.startsWith(QStringLiteral("BEGIN TRANSACTION \r\rDELETE")));
    const auto cab = filas(QStringLiteral("SELECT IDCOMPROBANTE, NOMBRE FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("NOMBRE")].textoNoNulo(), QStringLiteral("Otro nombre"));
    // Two lines, not five: the old ones were deleted in the same transaction that wrote the new
    // ones. A failure between both steps would bring the old ones back.
    EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 2);
    EXPECT_EQ(contador("FC"), 42); // nothing allocated or recorded
    EXPECT_EQ(filasDe("V_MV_CTROL_CPTE"), 1);
}

TEST_F(Grabacion, SaldoDeLaCuentaConElComprobante)
{
    const bool tpv = ModGlobal::gUsaServidorTPV;
    // The account balance is written with this switch on. It is a global, so its old value is kept
    // for restoring.
    ModGlobal::gUsaServidorTPV = true;
    tresLineas();
    documentoVenta.totales.total = Moneda(250);
    // Refused with the document: no balance either.
    etapas.estadoRecepcion = [](ADODB::Guion &lista, const QString &, const QString &) {
        // The table doesn't exist, so the engine refuses the statement during the save. The
        // balance must disappear with the document, which shows that it is written in the same
        // transaction.
        lista << ADODB::Sentencia{QStringLiteral("INSERT INTO NO_EXISTE (X) VALUES (1)"), {}};
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(filasDe("MA_CUENTAS_SALDOS"), 0);
    etapas.estadoRecepcion = {};
    documentoVenta.numero.numero.clear();
    grabar();
    // Restored before the ASSERT below, which would leave the test at once on failure and let the
    // switch leak into the following tests.
    ModGlobal::gUsaServidorTPV = tpv;
    ASSERT_FALSE(hayError);
    EXPECT_EQ(filasDe("MA_CUENTAS_SALDOS"), 1);
}

TEST_F(Grabacion, LibroAgotadoSeAvisaTrasDeshacer)
{
    // The last number allowed becomes 40 while the book's next is 41, so no number is left to
    // give.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET A_NRO_HASTA = 40 WHERE CODIGO = 'FC'"));
    tresLineas();
    int nivelAlAvisar = -1;
    // Runs just before the first dialog is shown and records the transaction level. Zero means the
    // rollback came first, so no lock is held while the operator reads the message.
    dialogos->antesDeCaja(1, [&] { nivelAlAvisar = db->gCnn().nivelTransaccion(); });
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    EXPECT_EQ(nivelAlAvisar, 0);
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
}

TEST_F(Grabacion, NotaDePedidoReplicadaEnElServidor)
{
    abrirServidor();
    tipo(QStringLiteral("NP"), QStringLiteral("Nota de Pedido"));
    // The order note has its own book: letter X, branch 1, next number 3. The two saves in this
    // test therefore take the keys 000100000003X and 000100000004X.
    libro("NP", 1, QStringLiteral("X"), prueba::letra("X", 1, 3));
    documentoVenta.numero.letra = QStringLiteral("X");
    tresLineas();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(g.SucNroLetra, QStringLiteral("000100000003X"));
    EXPECT_EQ(enServidor("V_MV_CPTE"), 1);
    EXPECT_EQ(enServidor("V_MV_CPTEINSUMOS"), 3);
    const auto cab = prueba::filasDe(gDB_DllServidorTPV().gCnn(),
                                     QStringLiteral("SELECT IDCOMPROBANTE, NOMBRE FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), QStringLiteral("000100000003X"));
    EXPECT_EQ(cab[0][QStringLiteral("NOMBRE")].textoNoNulo(), QStringLiteral("Panadería D'Angelo; -- /* */"));
    EXPECT_EQ(gDB_DllServidorTPV().gCnn().nivelTransaccion(), 0);

    // The server refuses the next one (its header key already there): rolled back there, kept here.
    ejecutar(gDB_DllServidorTPV(), QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) "
                                                  "VALUES ('NP', '000100000004X', 0)"));
    dialogos->responder(vbOK);
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(g.SucNroLetra, QStringLiteral("000100000004X"));
    // The save counts as good although the server refused the copy: replaying happens after the
    // local commit and can't undo it. The operator only gets a notice.
    EXPECT_EQ(filasDe("V_MV_CPTE"), 2);
    // Two headers on the server: the first note and the one inserted by hand. The lines stay at 3,
    // so nothing of the second note remained there.
    EXPECT_EQ(enServidor("V_MV_CPTE"), 2);
    EXPECT_EQ(enServidor("V_MV_CPTEINSUMOS"), 3);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador!"));
    EXPECT_TRUE(gDB_DllServidorTPV().gOpenFlag);
}

// ---- The sale's accounting entry inside the save ----------------------------------------------------

class GrabacionConAsiento : public Grabacion {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because it creates the database and the document that the
        // accounting objects below are built on.
        Grabacion::SetUp();
        configurarAsientoVenta(*db);
        // The amounts must agree for the entry to balance: 100 net plus 21 of tax makes the total
        // of 121.
        documentoVenta.totales.total = Moneda(121);
        documentoVenta.totales.netoGravado = Moneda(100);
        documentoVenta.totales.articulos = Moneda(100);
        documentoVenta.totales.iva.importe = Moneda(21);
        cmn = std::make_unique<ClsCmnCptes>();
        resultado = ResultadoChequeos();
        // The objects form a chain: the accounting document is built from the sale, the common
        // routines and the check results, the sale's entry from that, and the stage from the
        // entry. Each must outlive the ones built on it.
        documento = std::make_unique<DocumentoAsiento>(documentoVenta.banderas.lanzamiento, g.documento, *cmn,
                                                       resultado);
        g.documento.encabezado.tipoBase = QStringLiteral("FC");
        asiento.AsientoEnCurso.IdMotivo = QStringLiteral("   1");
        venta = std::make_unique<VentaAsiento>(asiento, *documento);
        g.documento.cliente.condicionIva = QStringLiteral("   1");
        resultado.gPeriodoEjercicio = 2026;
        etapa = std::make_unique<EtapaAsiento>(*venta);
        etapa->GeneraAsientoVadoza = true;
        resultado.DescMotivo = QStringLiteral("Ventas");
        // Connects the accounting stage to the save. From here on, storing the document also
        // stores its entry in the same transaction.
        etapas.etapa = etapa.get();
        tresLineas();
    }
    void TearDown() override
    {
        // Released in the reverse order of their creation, so none is left pointing at an object
        // already gone, and before the base fixture closes the database.
        etapa.reset();
        venta.reset();
        documento.reset();
        cmn.reset();
        Grabacion::TearDown();
    }

    std::unique_ptr<ClsCmnCptes> cmn;
    ResultadoChequeos resultado; // what the entry takes of the checks
    std::unique_ptr<DocumentoAsiento> documento;
    EstadoAsiento asiento;
    std::unique_ptr<VentaAsiento> venta;
    std::unique_ptr<EtapaAsiento> etapa;
};

TEST_F(GrabacionConAsiento, EntryLinesStoredWithTheDocumentUnderItsNumber)
{
    grabar();
    ASSERT_FALSE(hayError);
    const auto l =
        filas(QStringLiteral("SELECT Cuenta, Numero, Sucursal, Detalle FROM MV_ASIENTOS ORDER BY Secuencia"));
    // Three lines: the customer's account 1001 first, the sales account REP last and the tax
    // between them. All carry the number the save allocated, so the entry is completed after
    // numbering. Their text is the reason's description, "Ventas".
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), QStringLiteral("1001"));
    EXPECT_EQ(l[2][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), QStringLiteral("REP"));
    for (const auto &fila : l) {
        EXPECT_EQ(fila[QStringLiteral("NUMERO")].textoNoNulo().trimmed(), QStringLiteral("00000041"));
        EXPECT_EQ(fila[QStringLiteral("SUCURSAL")].textoNoNulo().trimmed(), QStringLiteral("0003"));
        EXPECT_EQ(fila[QStringLiteral("DETALLE")].textoNoNulo().trimmed(), QStringLiteral("Ventas"));
    }
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
}

TEST_F(GrabacionConAsiento, AStopOfTheEntryStoresNothing)
{
    // Before the transaction: the configuration.
    ejecutar(*db, QStringLiteral("DELETE FROM MA_CUENTAS"));
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto,
              QStringLiteral("No existe la cuenta IVA Informada en la Configuracion de IVA"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención!!!"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);

    // Inside it, with the number taken: rolled back, number and all.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('IVA', 'IVA')"));
    // The collection step runs once in the preparation pass and again in the storing pass.
    // Refusing on the second call puts the stop after the number was taken, which is the case
    // where the rollback has to give it back.
    int corridas = 0;
    // The collection step belongs to documents with payments, so the flag is set for the hook
    // below to be reached.
    etapa->mTienePagos = true;
    etapa->servicios.ArmaAsientoCobranza = [&](ADODB::Guion &) -> std::optional<ParadaAsiento> {
        if (++corridas == 2)
            return ParadaAsiento{QStringLiteral("cobranza rechazada")};
        return std::nullopt;
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("cobranza rechazada"));
    for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "MV_ASIENTOS", "V_MV_CTROL_CPTE"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    EXPECT_EQ(contador("FC"), 41);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// Another workstation holds the entry-number lock of the month (PostgreSQL), or writes to the
// database (SQLite, which serialises writers by the database): the wait for it times out inside
// the save, on PostgreSQL inside its transaction, which the server then ends. The save rolls back
// and tells the real cause once; no transaction stays open and the save's session holds no lock.
// Once the other workstation lets go, the same document is saved.
TEST_F(GrabacionConAsiento, UnBloqueoQueNoLlegaSeInformaUnaVezConSuCausa)
{
    // The two engines block at different moments: PostgreSQL on a lock asked for inside the
    // transaction, SQLite when the transaction begins. The test therefore holds a different
    // resource and queues a different answer for each.
    const bool postgres = base->motor() == SqlDialecto::Motor::PostgreSQL;
    QString pid;
    if (postgres) {
        // The backend number identifies the save's own session, so that a separate connection can
        // look at its state and locks from outside once the save has failed.
        auto rs = db->gCnn().Execute(QStringLiteral("SELECT pg_backend_pid() AS N"));
        ASSERT_TRUE(rs && !rs->Eof());
        pid = rs->Fields(0).Value().textoNoNulo();
        rs.reset();
        QString error;
        ASSERT_TRUE(prueba::abrirPostgres(QStringLiteral("kd_bloqueo_mira"), &error, base->baseDatos()))
            << error.toStdString();
    }
    const auto sesion = [&](const char *sql) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("kd_bloqueo_mira")));
        EXPECT_TRUE(q.exec(QString::fromLatin1(sql).arg(pid))) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toString() : QString();
    };
    {
        ADODB::Connection otra;
        otra.Open(db->gCnn().ConnectionString);
        // The other connection keeps its transaction open until the rollback at the end of this
        // block, so the resource stays taken during the whole failed save.
        ADODB::Transaccion bloqueo(otra);
        // On PostgreSQL the same key is locked that the entry uses to number March 2026 sales. On
        // SQLite an update that matches no row is enough: it changes nothing but still takes the
        // database's write lock.
        if (postgres)
            otra.bloquearClave(ast::ClaveNumeroAsiento(3, QStringLiteral("2026"), QStringLiteral("VTA")));
        else
            otra.Execute(QStringLiteral("UPDATE V_MV_CPTE SET NOMBRE = NOMBRE WHERE 1 = 0"));
        // One second keeps the wait short. The longer limit is put back right after the save, so
        // that the later one isn't cut off early.
        db->gCnn().setCommandTimeout(1);
        // SQLite waits at the start of the transaction: nothing is open yet, and the shared error
        // dialog tells it.
        dialogos->responder(postgres ? vbOK : vbAbort);
        grabar();
        db->gCnn().setCommandTimeout(30);
        EXPECT_TRUE(hayError);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(
            dialogos->vistos()[0].texto.contains(QStringLiteral("Se superó el tiempo de espera del bloqueo")))
            << dialogos->vistos()[0].texto.toStdString();
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        if (postgres) {
            EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(
                QStringLiteral("Se superó el tiempo de espera del bloqueo")));
            // "idle" and not "idle in transaction": the server itself must agree that nothing is
            // open. The local transaction level alone wouldn't show a transaction forgotten on the
            // server.
            EXPECT_EQ(sesion("SELECT state FROM pg_stat_activity WHERE pid = %1"), QStringLiteral("idle"));
            EXPECT_EQ(sesion("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 AND locktype = 'advisory'"),
                      QStringLiteral("0"));
        }
        // Lets go of the lock. The final save in this test needs it, and would time out again
        // while the other connection held it.
        bloqueo.rollback();
    }
    if (postgres)
        QSqlDatabase::removeDatabase(QStringLiteral("kd_bloqueo_mira"));
    for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "MV_ASIENTOS"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    EXPECT_EQ(contador("FC"), 41);
    grabar();
    EXPECT_FALSE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(filasDe("MV_ASIENTOS"), 3);
}

// What the operator types as the document's concept goes as typed into the header's observations
// and into every line of the entry, the table mark and all.
TEST_F(GrabacionConAsiento, ElConceptoSeGuardaComoSeEscribio)
{
    // With a concept typed, it replaces the reason's description "Ventas" as the text of the entry
    // lines. The mark and the owner prefix in it must not be taken for the data layer's syntax.
    documentoVenta.encabezado.observaciones = QStringLiteral("Juan @Admin_Perez dbo.MA_CUENTAS");
    grabar();
    ASSERT_FALSE(hayError);
    const auto cab = filas(QStringLiteral("SELECT Observaciones FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0][QStringLiteral("OBSERVACIONES")].textoNoNulo(),
              QStringLiteral("Juan @Admin_Perez dbo.MA_CUENTAS"));
    const auto l = filas(QStringLiteral("SELECT Detalle FROM MV_ASIENTOS ORDER BY Secuencia"));
    ASSERT_EQ(l.size(), 3);
    for (const auto &fila : l)
        EXPECT_EQ(fila[QStringLiteral("DETALLE")].textoNoNulo().trimmed(),
                  QStringLiteral("Juan @Admin_Perez dbo.MA_CUENTAS"));
}

// ---- The lock of finalised account reconciliations ------------------------------------------------

class GrabacionConConciliaciones : public GrabacionConAsiento {
protected:
    void SetUp() override
    {
        GrabacionConAsiento::SetUp();
        const ConciliacionesVenta conc = ConciliacionesContables();
        // Two controls are connected. This one answers early, before the transaction, and spares
        // the operator a useless attempt. The next one checks the script inside the transaction
        // and decides, since a reconciliation can be finalised in between.
        etapa->servicios.ValidaCuentasConc = conc.ValidaCuentasConc;
        etapas.validaCuentasConc = conc.ValidaGuion;
    }
    static QString conciliacion(const char *cuenta, const char *desde, const char *hasta, int nro)
    {
        // Builds the SQL as plain text and is meant for fixed test data. The dates are written
        // year first, and both ends belong to the reconciled period.
        return QStringLiteral("INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES "
                              "('%1', '%2', '%3', %4)")
            .arg(QLatin1String(cuenta), QLatin1String(desde), QLatin1String(hasta))
            .arg(nro);
    }
    void nadaGuardado()
    {
        for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "MV_ASIENTOS", "V_MV_CTROL_CPTE"})
            EXPECT_EQ(filasDe(tabla), 0) << tabla;
        EXPECT_EQ(contador("FC"), 41);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    }
};

TEST_F(GrabacionConConciliaciones, UnaLineaEnUnaConciliacionFinalizadaNoGuardaNada)
{
    // The reconciliation covers the whole of March for the customer's account, and the invoice is
    // dated the 10th, so its first entry line falls inside.
    ejecutar(*db, conciliacion("1001", "2026-03-01", "2026-03-31", 7));
    bool abierta = false;
    observador.entrePasadas = [&] { abierta = true; };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_FALSE(abierta); // refused by the early answer, before the transaction
    ASSERT_EQ(dialogos->vistos().size(), 1);
    // The expected text comes from the same function the program uses, so this checks which
    // account, number and dates are named, not the wording.
    EXPECT_EQ(dialogos->ultimo().texto,
              ModConciliaciones::MensajeRechazo(QStringLiteral("1001"), QStringLiteral("7"),
                                                QDate(2026, 3, 1), QDate(2026, 3, 31)));
    nadaGuardado();
}

TEST_F(GrabacionConConciliaciones, FinalizadaEntreLasDosPasadasDeshaceYAvisaDespues)
{
    // The hook runs after the preparation pass has found nothing and before the storing pass. A
    // second connection finalises the sales account REP for just the 10th, so only the check
    // inside the transaction can notice it.
    observador.entrePasadas = [&] {
        ADODB::Connection otra;
        otra.Open(db->gCnn().ConnectionString);
        otra.Execute(conciliacion("REP", "2026-03-10", "2026-03-10", 3));
    };
    int sentencias = 0;
    observador.trasSentencia = [&](const QString &) { ++sentencias; };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(sentencias, 0); // nothing of the script ran
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_EQ(dialogos->ultimo().texto,
              ModConciliaciones::MensajeRechazo(QStringLiteral("REP"), QStringLiteral("3"),
                                                QDate(2026, 3, 10), QDate(2026, 3, 10)));
    nadaGuardado();
}

TEST_F(GrabacionConConciliaciones, UnaModificacionQueSacaUnaLineaDeUnaConciliacionSeRechaza)
{
    grabar();
    ASSERT_FALSE(hayError);
    ejecutar(*db, conciliacion("REP", "2026-03-01", "2026-03-31", 5));
    // The document and the accounting entry each hold their own modification flag. Both are
    // needed: one replaces the stored rows, the other treats the entry as already existing.
    documentoVenta.banderas.lanzamiento.mModificacionFacturas = venta->mModificacionFacturas = true;
    g.IdCargado = QStringLiteral("000300000041A");
    // The new date, in April, lies outside the reconciled March. The new lines would be accepted;
    // what is refused is removing the stored March line of REP.
    documentoVenta.encabezado.fecha = QDate(2026, 4, 10);
    const QString cinco = ModConciliaciones::MensajeRechazo(QStringLiteral("REP"), QStringLiteral("5"),
                                                            QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Early, with the removed entry named; and inside the transaction, over the script's delete.
    for (bool temprano : {true, false}) {
        // On the first round the removed entry is named, so the early control can see it. On the
        // second the list is empty and the early control has nothing to object to, so the refusal
        // must come from the check that reads the script's delete.
        etapa->Borrados.clear();
        if (temprano)
            etapa->Borrados.push_back({QStringLiteral("FC"), QStringLiteral("0003"),
                                       QStringLiteral("00000041"), QStringLiteral("A")});
        dialogos->limpiar();
        dialogos->responder(vbOK);
        grabar();
        EXPECT_TRUE(hayError);
        EXPECT_EQ(dialogos->ultimo().texto, cinco);
        // The stored entry must still have its three lines on the old date: the refusal left the
        // previous version of the invoice whole.
        const auto l = filas(QStringLiteral("SELECT Fecha FROM MV_ASIENTOS"));
        ASSERT_EQ(l.size(), 3);
        for (const auto &fila : l)
            EXPECT_EQ(fila[QStringLiteral("FECHA")].CDate().date(), QDate(2026, 3, 10));
    }
    // The same lines again on the same date, the removed entry named as the form names it: saved.
    etapa->Borrados = {
        {QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("00000041"), QStringLiteral("A")}};
    documentoVenta.encabezado.fecha = QDate(2026, 3, 10);
    grabar();
    EXPECT_FALSE(hayError);
    EXPECT_EQ(filasDe("MV_ASIENTOS"), 3);
}

// ---- The Z close of the cash box day against a save of another workstation -------------------------

class GrabacionConCierreZ : public GrabacionConAsiento {
protected:
    // The Z close of cash box 1 on the document date, asked for by a second workstation.
    std::unique_ptr<prueba::HijoConcurrente> cierreZDeOtroPuesto()
    {
        // Starts a helper that connects to the same database and asks for the Z close of box 1 on
        // 10/03/2026. The caller decides when to wait for it, which is what lets the tests place
        // the close at a chosen point of the save.
        return std::make_unique<prueba::HijoConcurrente>(
            base->cadena(),
            QStringList{QStringLiteral("z"), QStringLiteral("1"), QStringLiteral("2026-03-10")},
            QStringLiteral("kd_hijo_caja"));
    }
    int cierresZ()
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CIERRECAJA WHERE FechaCierreZ IS NOT NULL"));
    }
};

// A Z committed by another workstation after the preparation pass found none: the storing pass reads
// it under the cash box day's lock and refuses with the same words, once everything is rolled back;
// nothing of the invoice is stored and no number is taken.
TEST_F(GrabacionConCierreZ, UnZDeOtroPuestoEntreLasDosPasadasRechazaLaVenta)
{
    QStringList z;
    // Waiting for the helper inside the hook guarantees that the Z is committed before the storing
    // pass begins. The preparation pass has already found the day open.
    observador.entrePasadas = [&] { z = cierreZDeOtroPuesto()->terminar(); };
    int sentencias = 0;
    observador.trasSentencia = [&](const QString &) { ++sentencias; };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(z.contains(QStringLiteral("z 1"))) << z.join(u'\n').toStdString();
    EXPECT_TRUE(hayError);
    // The refusal comes before numbering, so this is not a number returned by the rollback: none
    // was taken. The script had not started either, as the statement count shows.
    EXPECT_FALSE(g.mNumeroTomado);
    EXPECT_EQ(sentencias, 0);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("El cierre Z de la caja 1 del 10/03/2026 ya fue realizado: no se pueden grabar "
                             "comprobantes con esa fecha en esta caja.\r\nIngrese en «Fecha» un día sin "
                             "cierre Z de la caja."));
    for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "MV_ASIENTOS", "V_MV_CTROL_CPTE", "AUX_ERR"})
        EXPECT_EQ(filasDe(tabla), 0) << tabla;
    EXPECT_EQ(contador("FC"), 41);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(cierresZ(), 1);
}

// A Z asked for while the invoice's transaction is open waits for it and then counts the invoice in
// the day's sales; the invoice is stored.
TEST_F(GrabacionConCierreZ, UnZPedidoDuranteLaGrabacionLaEsperaYLaCuenta)
{
    std::unique_ptr<prueba::HijoConcurrente> otro;
    bool espero = false;
    // Just before the commit the invoice's transaction still holds the lock of the box's day. The
    // helper is started and seen waiting on it, but it must not be waited for here: it can't
    // finish until this transaction ends, and both would hang.
    observador.antesDeConfirmar = [&] {
        otro = cierreZDeOtroPuesto();
        espero = otro->esperarBloqueado();
    };
    grabar();
    // Makes sure the hook ran before the pointer is used. Waiting for the helper comes after the
    // save, when the lock is free.
    ASSERT_TRUE(otro);
    const QStringList z = otro->terminar();
    EXPECT_TRUE(espero);
    EXPECT_FALSE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_TRUE(z.contains(QStringLiteral("z 1"))) << z.join(u'\n').toStdString();
    EXPECT_EQ(cierresZ(), 1);
    const auto ventas = filas(QStringLiteral("SELECT COLUMNA3, COLUMNA5 FROM AUX_MV_CPTE WHERE TC = 'CZ' AND "
                                             "TIPO = 'VT' AND COLUMNA2 = 'VENTAS'"));
    ASSERT_EQ(ventas.size(), 1);
    // The close counts one sale, for 121, the invoice's total. That is only possible if it read
    // the sales after the invoice was committed.
    EXPECT_EQ(ventas[0][QStringLiteral("COLUMNA5")].textoNoNulo().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(ToziJix2::TextoAImporte(ventas[0][QStringLiteral("COLUMNA3")].textoNoNulo()), Moneda(121));
}

} // namespace

namespace {

// The checks of the save: each refusal leaves every table as it was.
class ChequeosDeGrabacion : public Grabacion {
protected:
    void SetUp() override
    {
        Grabacion::SetUp();
        // Choosing a document type changes the electronic flag as a side effect, and one test
        // switches the currency setting, so both globals are kept and restored.
        electronico = gEsCpteElectronico;
        multiples = ModGlobal::gUsaMultilesMonedas;
        tresLineas();
    }
    void TearDown() override
    {
        gEsCpteElectronico = electronico;
        ModGlobal::gUsaMultilesMonedas = multiples;
        Grabacion::TearDown();
    }
    void nadaGuardado()
    {
        EXPECT_TRUE(hayError);
        EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
        EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 0);
        EXPECT_EQ(filasDe("V_MV_CTROL_CPTE"), 0);
        // A refused check writes no error row: those rows are for failed statements. The counter
        // also has to stay at 41, since checks come before numbering.
        EXPECT_EQ(filasDe("AUX_ERR"), 0);
        EXPECT_EQ(contador("FC"), 41);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    }
    void aplicado(const char *suc, const char *nro, const char *letra)
    {
        // The parts are given in the order branch, number, letter and stored as passed, without
        // filling with zeros.
        documentoVenta.aplicadoComoSeEscribio = {QString::fromUtf8(suc), QString::fromUtf8(nro),
                                                 QString::fromUtf8(letra)};
    }
    // The same in the form's boxes.
    void aplicadoEnFormulario(const char *suc, const char *nro, const char *letra)
    {
        campo("AP_SUCURSAL") = QString::fromUtf8(suc);
        campo("AP_NUMERO") = QString::fromUtf8(nro);
        campo("AP_LETRA") = QString::fromUtf8(letra);
    }
    bool electronico = false, multiples = false;
};

TEST_F(ChequeosDeGrabacion, BanderasPorTipoYReglasDelRemito)
{
    struct Caso {
        const char *tc;
        bool reparto, remitoTR, transferencia, descargaRemitos, proformaSinRegistro;
        bool stock, asiento, libro;
    };
    // Each row gives the document type and its switches, then the expected stock, entry and
    // tax-book flags. A plain RM moves stock only if the setting says "SI", and not for a delivery
    // run or a transport note. A transfer moves it even on a delivery run with the setting blank.
    // With proforma registration off, FP and NCFP still move stock but make no accounting entry.
    const Caso casos[] = {
        {"RM", false, false, false, false, false, false, false, false},
        {"RM", false, false, false, true, false, true, false, false},
        {"RM", true, false, false, true, false, false, false, false},
        {"RM", false, true, false, true, false, false, false, false},
        {"RM", true, false, true, false, false, true, false, false},
        {"NC", false, false, false, false, false, true, true, true},
        {"ND", false, false, false, false, false, true, true, true},
        {"NCFP", false, false, false, false, false, true, true, false},
        {"NCFP", false, false, false, false, true, true, false, false},
        {"FP", false, false, false, false, true, true, false, false},
        {"FC", false, false, false, false, false, true, true, true},
        {"NP", false, false, false, true, false, false, false, false},
        {"PR", false, false, false, false, false, false, false, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.tc) + (k.reparto ? " reparto" : "") + (k.remitoTR ? " TR" : "") +
                     (k.transferencia ? " transferencia" : "") + (k.descargaRemitos ? " SI" : ""));
        BanderasLanzamiento &lanzamiento = g.documento.banderas.lanzamiento;
        lanzamiento.mRemitosReparto = k.reparto;
        lanzamiento.mRemitoTR = k.remitoTR;
        lanzamiento.mRemitoTransferencia = k.transferencia;
        g.mUsaFacturaProformaSinRegistracion = k.proformaSinRegistro;
        const bool si = k.descargaRemitos;
        // The reader copies the switch instead of referring to the loop variable, so it stays
        // valid wherever it is kept. It goes both to the stock routine and to the function under
        // test, which have to see the same setting.
        LectorAjuste cfg = [si](const QString &clave) {
            return clave == u"DescargaStockRemitos" && si ? QStringLiteral("SI") : QStringLiteral(" ");
        };
        descarga.cfg = cfg;
        EstadoGrabacion w;
        w.TC = QString::fromLatin1(k.tc);
        // Called directly, without a save, so each combination can be checked without storing
        // anything. The function fills a fresh state on each round, and no flag can carry over
        // from the previous case.
        ASSERT_TRUE(BanderasDelTipo(g, cfg, w));
        EXPECT_EQ(w.DescargaStock, k.stock);
        EXPECT_EQ(w.GeneraAsientoVadoza, k.asiento);
        EXPECT_EQ(w.AfectaLibroDeIVA, k.libro);
        EXPECT_FALSE(w.EsDebito);
    }
}

TEST_F(ChequeosDeGrabacion, TipoInexistente)
{
    // This type is not among the known ones and has no row in the type table, so the save stops
    // with a plain box that has neither icon nor title.
    tipo(QStringLiteral("ZZ"), QStringLiteral("Otro"));
    dialogos->responder(vbOK);
    grabar();
    nadaGuardado();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Comprobante inexistente"));
    EXPECT_EQ(dialogos->vistos()[0].botones, vbOKOnly);
    EXPECT_EQ(dialogos->vistos()[0].icono, 0);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QString());

    // A type of the table that is none of the known ones takes its flags from it.
    libro("ZZ", 1, QStringLiteral("A"),
          prueba::letra("A", 3, 41, 1000) + prueba::columna("DEBEHABER", "'d'") +
              prueba::columna("ES", "NULL"));
    dialogos->limpiar();
    grabar();
    // Only the flags are checked here, not the outcome of the save. The lower-case "d" in the
    // table counts as debit, and an empty stock direction means that no stock moves.
    EXPECT_TRUE(g.w.GeneraAsientoVadoza);
    EXPECT_TRUE(g.w.EsDebito);
    EXPECT_FALSE(g.w.DescargaStock);
}

TEST_F(ChequeosDeGrabacion, FacturaAplicadaDeUnaNotaElectronica)
{
    tipo(QStringLiteral("ENC"), QStringLiteral("E-Nota de Crédito"));
    ASSERT_TRUE(gEsCpteElectronico);
    documentoVenta.encabezado.tipoAplicado = QStringLiteral("FC");
    // The applied key's parts are values, whatever they hold.
    aplicado("0'03", "0000--07", "A");
    dialogos->responder(vbOK);
    grabar();
    nadaGuardado();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("La Factura Informada no Existe!!!"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbInformation);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));

    // Found: the note goes on naming it for its authorisation (stopped at the last check, the
    // delivery-run question).
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', "
                                 "'0''030000--07A', 0)"));
    // The delivery-run question is used as a brake: it is the last check, and answering No stops
    // the save after the applied invoice was accepted but before anything is stored. That leaves
    // the working state to be looked at.
    documentoVenta.entrega.reparto = 1;
    documentoVenta.banderas.descargaStockxReparto = true;
    descarga.cfg = [](const QString &clave) {
        return clave == u"FijarEgresoPorReparto" ? QStringLiteral("SI") : QStringLiteral(" ");
    };
    dialogos->limpiar();
    dialogos->responder(vbNo);
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(g.w.gCpteAsociado, QStringLiteral("0'030000--07A"));
    EXPECT_EQ(g.mCpteGrabacionTC, QStringLiteral("NC"));
    // Only the letter: the number is taken later, inside the transaction, so at this point the key
    // has no branch or number.
    EXPECT_EQ(g.mCpteGrabacionId, QStringLiteral("A"));

    // The seam of the form, when installed, decides; a paper note is not checked.
    QStringList partes;
    // From here the form's own check replaces the built-in search. It receives the applied parts
    // as typed, is asked only to validate, and its message is shown to the operator as it stands.
    chequeos.validaCondCpraFinal = {};
    chequeos.validacionesFactura = [&](QString &m, const QString &s, const QString &n, const QString &l,
                                       ADODB::Recordset &, bool soloValida) {
        partes << s << n << l << (soloValida ? QStringLiteral("solo") : QString());
        m = QStringLiteral("Anulada");
        return false;
    };
    dialogos->limpiar();
    dialogos->responder(vbOK);
    grabar();
    EXPECT_EQ(partes, (QStringList{QStringLiteral("0'03"), QStringLiteral("0000--07"), QStringLiteral("A"),
                                   QStringLiteral("solo")}));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Anulada"));

    partes.clear();
    dialogos->limpiar();
    tipo(QStringLiteral("NC"), QStringLiteral("Nota de Crédito"));
    ASSERT_FALSE(gEsCpteElectronico);
    aplicado("", "", "");
    dialogos->responder(vbNo);
    grabar();
    // A paper note did not call the check, even with the applied key blank. The box seen is the
    // delivery-run question again, which proves that the save went on past this point.
    EXPECT_TRUE(partes.isEmpty());
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
}

// A paper credit note against invoice 0001-00000734 A (100): an earlier note of 30 counts, an annulled
// one and one of another invoice do not. A note for more than the 70 left is refused before the
// transaction opens; one that fits when the preparation pass reads, but not once another
// workstation stored a note of 10 meanwhile, is refused inside the transaction, before a number is
// taken, and told once it was rolled back. Nothing of it is stored.
TEST_F(ChequeosDeGrabacion, UnaNotaDeCreditoNoSuperaLoQueQuedaDeSuFactura)
{
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, ANULADA, TCORIGEN, "
                      "COMPROBANTEORIGEN) VALUES ('FC', '000100000734A', 0, 100, 0, NULL, NULL), "
                      "('NC', '000100000009A', 0, 30, 0, 'FC', '000100000734A'), "
                      "('NC', '000100000008A', 0, 50, 1, 'FC', '000100000734A'), "
                      "('NC', '000100000007A', 0, 90, 0, 'FC', '000100000735A')"));
    tipo(QStringLiteral("NC"), QStringLiteral("Nota de Crédito"));
    ASSERT_FALSE(gEsCpteElectronico);
    documentoVenta.encabezado.tipoAplicado = QStringLiteral("FC");
    aplicado("0001", "00000734", "A");
    bool entrePasadas = false;
    observador.entrePasadas = [&] { entrePasadas = true; };
    // The message has to show the arithmetic: the invoice's total of 100, what was already
    // credited, and what is left. After the first refusal that is 30 and 70, after the second 40
    // and 60. No note of 70 may be found against this invoice.
    const auto rechazada = [&](const char *queda, const char *acreditado) {
        EXPECT_TRUE(hayError);
        EXPECT_FALSE(g.mNumeroTomado);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        const QString &texto = dialogos->vistos()[0].texto;
        for (const QString &parte :
             {QStringLiteral("factura FC 0001-00000734 A"),
              QStringLiteral("Total de la factura (con sus descuentos): $ 100,00"),
              QStringLiteral("Ya acreditado por otras notas de crédito: $ ") + QLatin1String(acreditado),
              QStringLiteral("Queda por acreditar: $ ") + QLatin1String(queda),
              QStringLiteral("hasta $ ") + QLatin1String(queda)})
            EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
        EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 0);
        EXPECT_EQ(
            n(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE WHERE TC = 'NC' AND COMPROBANTEORIGEN = "
                             "'000100000734A' AND IMPORTE = 70")),
            0);
    };

    // One more than the 70 left, so the preparation pass already refuses and the hook between the
    // passes is not reached.
    documentoVenta.totales.total = Moneda(71);
    dialogos->responder(vbOK);
    grabar();
    rechazada("70,00", "30,00");
    EXPECT_FALSE(entrePasadas);

    // A note of 10 is stored by another connection after the first reading. The 70 that fitted no
    // longer does: 100 - 30 - 10 leaves 60. Only reading again inside the transaction catches it.
    observador.entrePasadas = [&] {
        entrePasadas = true;
        ADODB::Connection otra;
        otra.Open(db->gCnn().ConnectionString);
        otra.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, "
                                    "ANULADA, TCORIGEN, COMPROBANTEORIGEN) VALUES ('NC', '000100000010A', "
                                    "0, 10, 0, 'FC', '000100000734A')"));
    };
    documentoVenta.totales.total = Moneda(70);
    dialogos->limpiar();
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(entrePasadas);
    rechazada("60,00", "40,00");
    EXPECT_EQ(filasDe("V_MV_CPTE"), 5);

    // A note being modified leaves its own stored row out of what was credited.
    const auto propia = LeeCreditoFactura(db->gCnn(), QStringLiteral("FC"), QStringLiteral("000100000734A"),
                                          QStringLiteral("NC"), QStringLiteral("000100000009A"));
    ASSERT_TRUE(propia.has_value());
    EXPECT_EQ(propia->acreditado, Moneda(10));
    EXPECT_FALSE(LeeCreditoFactura(db->gCnn(), QStringLiteral("FC"), QStringLiteral("000100000799A")));
}

// The applied type the save stores with a note's applied key: the label's type; "..." (the blank
// document's caption, nothing found yet) is never stored as a type: with a key it reads as the
// invoice, without one nothing is stored as origin.
TEST_F(ChequeosDeGrabacion, TipoAplicadoDeLaEtiqueta)
{
    const struct {
        const char *lblTC, *suc, *nro, *letra;
        const char *apTc;   // the save's applied type
        const char *origen; // TCORIGEN stored; nullptr: none
    } casos[] = {
        {"...", "0001", "00000045", "A", "FC", "FC"},
        {" FC ", "0001", "00000045", "A", "FC", "FC"},
        {"", "0001", "00000045", "A", "FC", "FC"},
        {"...", "", "", "", "...", nullptr},
    };
    tipo(QStringLiteral("NC"), QStringLiteral("Nota de Crédito"));
    libro("NC", 1, QStringLiteral("A"), prueba::letra("A", 1, 1));
    for (const auto &k : casos) {
        SCOPED_TRACE(k.lblTC);
        documentoVenta.encabezado.tipoAplicado = QString::fromLatin1(k.lblTC);
        aplicado(k.suc, k.nro, k.letra);
        documentoVenta.numero.numero.clear();
        grabar();
        ASSERT_FALSE(hayError);
        EXPECT_EQ(g.w.AP_TC, QString::fromLatin1(k.apTc));
        // The search is tied to the key just stored, so each round looks at its own note and not
        // at those of earlier cases.
        const QString fila = QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE WHERE TC = 'NC' AND "
                                            "IDCOMPROBANTE = '%1' AND ")
                                 .arg(g.SucNroLetra);
        if (k.origen)
            EXPECT_EQ(n(fila + QStringLiteral("TCORIGEN = '%1' AND COMPROBANTEORIGEN = '000100000045A'")
                                   .arg(QLatin1String(k.origen))),
                      1);
        else
            EXPECT_EQ(n(fila + QStringLiteral("TCORIGEN IS NULL AND COMPROBANTEORIGEN IS NULL")), 1);
    }
}

TEST_F(ChequeosDeGrabacion, CompromisoDeRepartoRespondidoNo)
{
    documentoVenta.entrega.reparto = 1;
    documentoVenta.banderas.descargaStockxReparto = true;
    // The setting is written in lower case here and in capitals in other tests: both switch the
    // question on.
    descarga.cfg = [](const QString &clave) {
        return clave == u"FijarEgresoPorReparto" ? QStringLiteral("si") : QStringLiteral(" ");
    };
    dialogos->responder(vbNo);
    grabar();
    nadaGuardado();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto,
              QStringLiteral(
                  "El contenido del comprobante quedará en stock Comprometido para repartos\r\n-Confirma??"));
    EXPECT_EQ(dialogos->vistos()[0].botones, vbYesNo);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbQuestion);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención"));

    // The same document is stored once the question is answered Yes, so nothing but the answer
    // stopped it.
    dialogos->limpiar();
    dialogos->responder(vbYes);
    grabar();
    EXPECT_FALSE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
}

TEST_F(ChequeosDeGrabacion, MonedaSinVariasMonedas)
{
    ModGlobal::gUsaMultilesMonedas = false;
    // The document asks for the second currency at a rate of 300. With several currencies switched
    // off, the save works with currency 1, padded to four characters, and a rate of 1, so amounts
    // aren't multiplied. The currency the caller had set is left alone.
    documentoVenta.condiciones.indiceMoneda = 2;
    g.mMonedaCpte = QStringLiteral("7");
    g.Cotiza = Moneda(300);
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(g.mMonedaCpte4, QStringLiteral("   1"));
    EXPECT_EQ(g.Cotiza, Moneda(1));
    EXPECT_EQ(g.mMonedaCpte, QStringLiteral("7"));
}

// Values the field validation refuses as they are typed, reaching the save without it: each stops
// the save before its transaction with the field's message, once, and nothing is stored.
TEST_F(ChequeosDeGrabacion, ValoresQueElCampoRechazaTerminanAntesDeLaTransaccion)
{
    // The boxes and cells as typed, checked by the form: on the form.
    formulario();
    const QString fechaInvalida = QStringLiteral("La Fecha Ingresada no es válida!!!");
    // Each case carries a function that puts one wrong value in a box, a cell or the delivery
    // date. The message must name the field, and the line number where it concerns a line.
    struct Caso {
        const char *nombre;
        std::function<void()> poner;
        QString mensaje;
    } casos[] = {
        {"dia que el mes no tiene", [this] { campo("FECHA") = QStringLiteral("31/02/2026"); }, fechaInvalida},
        {"año pasado 9999", [this] { campo("FECHA") = QStringLiteral("01/01/10000"); }, fechaInvalida},
        {"texto con SQL",
         [this] { campo("FECHA") = QStringLiteral("31/02/2026'; DROP TABLE V_MV_CPTE; --"); }, fechaInvalida},
        {"devoluciones fuera de rango", [this] { campo("Devoluciones") = QStringLiteral("1e999"); },
         QStringLiteral("Debe ingresar un valor numerico (Devoluciones)")},
        {"devoluciones en letras", [this] { campo("Devoluciones") = QStringLiteral("dos"); },
         QStringLiteral("Debe ingresar un valor numerico (Devoluciones)")},
        {"cantidad en letras", [this] { g2.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("dos")); },
         QStringLiteral("Debe ingresar un valor numerico (Cantidad, línea 2)")},
        {"cantidad que no cabe",
         [this] { g2.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("1e20")); },
         QStringLiteral("Debe ingresar un valor numerico (Cantidad, línea 2)")},
        // An amount no line can carry (a loaded or copied line): named before the document is built
        // from it, where it would overflow.
        {"precio de 1e20",
         [this] { g2.setTextMatrix(2, ColArticulo::PrecioUnitario, QStringLiteral("1e20")); },
         QStringLiteral("Debe ingresar un valor numerico (Precio, línea 2)")},
        {"precio de 17 nueves",
         [this] { g2.setTextMatrix(2, ColArticulo::PrecioUnitario, QStringLiteral("99999999999999999")); },
         QStringLiteral("Debe ingresar un valor numerico (Precio, línea 2)")},
        {"descuento negativo enorme",
         [this] { g2.setTextMatrix(2, ColArticulo::PorcDto, QStringLiteral("-1e20")); },
         QStringLiteral("Debe ingresar un valor numerico (Descuento, línea 2)")},
        {"total de 1e16", [this] { g2.setTextMatrix(2, ColArticulo::Total, QStringLiteral("1e16")); },
         QStringLiteral("Debe ingresar un valor numerico (Total, línea 2)")},
        {"impuestos de 1e999",
         [this] { g2.setTextMatrix(2, ColArticulo::Impuestos, QStringLiteral("1e999")); },
         QStringLiteral("Debe ingresar un valor numerico (Impuestos, línea 2)")},
        {"clave aplicada de 82 caracteres",
         [this] {
             aplicadoEnFormulario("0001",
                                  "0000000000000000000000000000000000000000000000"
                                  "00000000000000000000000000000001",
                                  "A");
         },
         QStringLiteral("El campo AP_NUMERO admite hasta 8 caracteres")},
        {"fecha de entrega que no es fecha", [this] { c.mFechaEntrega = QStringLiteral("99/99/9999'; --"); },
         MensajeFechaEntregaInvalida},
        {"fecha de entrega del año 1", [this] { c.mFechaEntrega = QStringLiteral("01/01/0001"); },
         MensajeFechaEntregaInvalida},
        // A NUL or another control character in a header box or a line's cell (a text that did not
        // come through the field: an article's record, a copied document).
        {"nulo en el nombre",
         [this] { campo("NOMBRE") = QStringLiteral("Juan") + QChar(u'\0') + QStringLiteral("Perez"); },
         ModGlobal::MensajeCaracterDeControl + QStringLiteral(" (Nombre)")},
        {"escape en la descripcion de una linea",
         [this] { g2.setTextMatrix(2, ColArticulo::Descripcion, QStringLiteral("Tornillo \x1b[2J")); },
         ModGlobal::MensajeCaracterDeControl + QStringLiteral(" (línea 2)")},
    };
    // The good values are read before any case runs and put back after each one. A new case that
    // spoils another box or column needs its restoring step as well, or the following cases would
    // fail with the wrong message.
    const QString nombre = campo("NOMBRE");
    const QString descripcion = g2.TextMatrix(2, ColArticulo::Descripcion);
    const int importes[] = {ColArticulo::PrecioUnitario, ColArticulo::PorcDto, ColArticulo::Total,
                            ColArticulo::Impuestos};
    QStringList importesAntes;
    for (int col : importes)
        importesAntes << g2.TextMatrix(2, col);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        dialogos->limpiar();
        k.poner();
        dialogos->responder(vbOK);
        // Saves through the form, because these checks look at the text as typed. Once the
        // document is built, that text has already become dates and amounts.
        actualizarDatos();
        nadaGuardado();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->vistos()[0].texto, k.mensaje);
        EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
        EXPECT_EQ(dialogos->vistos()[0].botones, vbOKOnly);
        // The value put right, the save goes through.
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("Devoluciones") = QStringLiteral("1");
        g2.setTextMatrix(2, ColArticulo::Cantidad, QStringLiteral("1"));
        campo("NOMBRE") = nombre;
        g2.setTextMatrix(2, ColArticulo::Descripcion, descripcion);
        for (int i = 0; i < int(std::size(importes)); ++i)
            g2.setTextMatrix(2, importes[i], importesAntes[i]);
        c.mFechaEntrega.clear();
        aplicadoEnFormulario("", "", "");
    }
    dialogos->limpiar();
    // One save at the end proves that the restored values are good, so each refusal above was due
    // to the value its case put in.
    actualizarDatos();
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
}

} // namespace

namespace {

// The sales entry stage runs in the transaction with the allocated number; its refusal is told
// once everything is rolled back.
TEST_F(Grabacion, EtapaDelAsientoDeVenta)
{
    tresLineas();
    QString clave;
    int preparaciones = 0;
    // The stage is called twice. In the preparation pass there is no number yet, so it only counts
    // the call. In the storing pass it reads the number from the document and adds its statement
    // to the same list, to be committed with the rest.
    etapas.asiento = [&](ADODB::Guion &lista, bool Preparando) -> std::optional<ParadaAsiento> {
        EXPECT_TRUE(g.w.GeneraAsientoVadoza);
        if (Preparando) {
            ++preparaciones;
            return std::nullopt;
        }
        const NumeroVenta &n = g.documento.numero; // the number taken, as the save's stages read it
        clave = n.sucursal + n.numero + n.letra;
        lista << ADODB::Sentencia{
            QStringLiteral("INSERT INTO AUX_ERR (Proceso, Descripcion) VALUES ('asiento', 'prueba')"), {}};
        return std::nullopt;
    };
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(clave, QStringLiteral("000300000041A"));
    EXPECT_EQ(preparaciones, 1);
    EXPECT_EQ(filasDe("AUX_ERR"), 1);

    int transacciones = -1;
    // Dialogs are counted from the start of the test, so the next one is the current count plus
    // one. The hook notes that the transaction is closed when the box appears.
    dialogos->antesDeCaja(dialogos->cajas() + 1, [&] { transacciones = db->gCnn().nivelTransaccion(); });
    etapas.asiento = [](ADODB::Guion &lista, bool Preparando) -> std::optional<ParadaAsiento> {
        if (Preparando)
            return std::nullopt;
        // The statement is queued before the stop is returned. It must not reach the table, where
        // the only row is still that of the first save.
        lista << ADODB::Sentencia{
            QStringLiteral("INSERT INTO AUX_ERR (Proceso, Descripcion) VALUES ('otro', 'prueba')"), {}};
        return ParadaAsiento{QStringLiteral("El asiento no balancea")};
    };
    documentoVenta.numero.numero.clear();
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(transacciones, 0);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("El asiento no balancea"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención!!!"));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(filasDe("AUX_ERR"), 1);
    // Still 42: the first save moved the counter from 41 and the refused one gave its number back.
    EXPECT_EQ(contador("FC"), 42);
}

} // namespace

namespace {

// The outcomes of the batch: a key taken, the commit refused, the link lost, and the electronic
// authorisation before the commit.
class LoteDeGrabacion : public Grabacion {
protected:
    void SetUp() override
    {
        Grabacion::SetUp();
        // These tests change the document type, the automatic mode, the installation values and
        // the clock, and all of them live outside the fixture. They are kept here and restored in
        // TearDown.
        electronico = gEsCpteElectronico;
        automatico = gModoAutomatico;
        instalacion = instalacionGrabacion();
        tresLineas();
    }
    void TearDown() override
    {
        gEsCpteElectronico = electronico;
        gModoAutomatico = automatico;
        fijarInstalacionGrabacion(instalacion);
        Reloj::usarReal();
        Grabacion::TearDown();
    }

    // A constraint checked at the commit, and a hook that breaks it just before the commit.
    void commitRechazado()
    {
        // The reference is checked at the commit and not at the insert. A row that points to
        // parent 99, which doesn't exist, is accepted at first, and then the commit fails with the
        // whole document already written.
        prueba::crudo(*base,
                      {QStringLiteral("CREATE TABLE PRUEBA_PADRE (ID INTEGER PRIMARY KEY)"),
                       QStringLiteral("CREATE TABLE PRUEBA_DIFERIDA (ID INTEGER, PADRE INTEGER REFERENCES "
                                      "PRUEBA_PADRE (ID) DEFERRABLE INITIALLY DEFERRED)")});
        observador.antesDeConfirmar = [this] {
            db->gCnn().Execute(QStringLiteral("INSERT INTO PRUEBA_DIFERIDA (ID, PADRE) VALUES (1, 99)"));
        };
    }
    void nadaGuardado()
    {
        EXPECT_TRUE(hayError);
        for (const char *tabla :
             {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CTROL_CPTE", "V_MV_CPTE_ELECTRONICOS"})
            EXPECT_EQ(filasDe(tabla), 0) << tabla;
        EXPECT_EQ(contador("FC"), 41);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    }
    // The document's key as the save took it (the stages read it from the document).
    QString clave()
    {
        // Reads the key from the document at the moment of the call. It is used inside the
        // agency's hook, when the number has been taken but the save has not finished.
        const NumeroVenta &n = g.documento.numero;
        return n.sucursal + n.numero + n.letra;
    }

    // The tax agency's answers, as the electronic invoicing seam gives them.
    enum class Afip { Otorga, Rechaza, Numeracion, Tarde };
    // Sets up an electronic invoice with a scripted agency. The second argument has two uses: when
    // the agency refuses, it is the refusal text; when it grants, a text that is not empty
    // replaces the statement storing the code, which is how a test makes that statement fail.
    void electronica(Afip respuesta, const QString &mensaje = QString())
    {
        tipo(QStringLiteral("EFC"), QStringLiteral("E-Factura"));
        ASSERT_TRUE(gEsCpteElectronico);
        ServiciosFacturaElectronica &e = g.servicios.electronica;
        e.agencia = &agencia;
        // The answer and the text are copied into the hook, because it runs during the save, after
        // this function has returned.
        agencia.pedido = [this, respuesta, mensaje](ADODB::Guion &sql, QString &m, AutorizacionElectronica &o,
                                                    std::chrono::milliseconds limite) {
            ++pedidos;
            nivelAlPedir = db->gCnn().nivelTransaccion();
            cabecerasAlPedir = filasDe("V_MV_CPTE");
            // Only the message is filled in. With no code and no statements, the save takes this
            // as a refusal.
            if (respuesta == Afip::Rechaza || respuesta == Afip::Numeracion) {
                m = mensaje;
                return;
            }
            // Pushes the clock one millisecond past the limit it was given and then grants the
            // code, so the answer comes late. The test must have installed the fake clock
            // beforehand.
            if (respuesta == Afip::Tarde)
                Reloj::avanzar(limite.count() + 1);
            o = AutorizacionElectronica();
            o.TC = QStringLiteral("FC");
            o.IdComprobante = clave();
            o.CAE = QStringLiteral("74123456789012");
            o.VtoCAE = QStringLiteral("20/03/2026");
            sql = mensaje.isEmpty()
                      ? ADODB::Guion{{QStringLiteral(
                                          "INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE) "
                                          "VALUES ('FC', ?, '74123456789012')"),
                                      {Valor(clave())}}}
                      : ADODB::Guion{{mensaje, {}}};
        };
        agencia.verificaNumeracion = [this] { verificadas << QString(); };
        agencia.mensajes = [this](bool mostrar) { ventana << mostrar; };
        // Records the code together with the transaction level and the number of stored codes at
        // that moment. This shows the order: the record is written before the statement that
        // stores the code runs.
        agencia.registraOtorgada = [this](const AutorizacionElectronica &a) {
            otorgadas << a.TC + u' ' + a.IdComprobante + u' ' + a.CAE + u' ' + a.VtoCAE;
            nivelAlRegistrar = db->gCnn().nivelTransaccion();
            electronicosAlRegistrar = filasDe("V_MV_CPTE_ELECTRONICOS");
        };
        agencia.ticket = [this](const DocumentoVenta &) {
            nivelAlAsegurar = db->gCnn().nivelTransaccion();
            return sinTicket;
        };
        agencia.finTransaccion = [this] { finesDeTransaccion << db->gCnn().nivelTransaccion(); };
    }

    bool electronico = false, automatico = false;
    InstalacionGrabacion instalacion;
    prueba::AgenciaDePrueba agencia; // the agency's answers (electronica)
    // The -1 values mean "not called", so a test expecting 0 can't pass by accident when the hook
    // never ran.
    int pedidos = 0, nivelAlPedir = -1, cabecerasAlPedir = -1;
    int nivelAlRegistrar = -1, electronicosAlRegistrar = -1, nivelAlAsegurar = -1;
    QString sinTicket; // what the ticket step answers: why this workstation can have none
    QList<int> finesDeTransaccion;
    QStringList verificadas, otorgadas;
    QList<bool> ventana;
};

TEST_F(LoteDeGrabacion, ClaveTomadaPorOtroProgramaSegunLaEdicion)
{
    struct Caso {
        bool edicionFiscal, pagos;
        bool renumera; // otherwise "2627 " and the description are shown
    };
    // In the fiscal edition without a receipt the operator is told about the duplicate key. In the
    // other three combinations the save stays quiet and asks its caller for another number.
    const Caso casos[] = {
        {false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}};
    // Another program stored a header under the key the books give next, without moving them.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', "
                                 "'000300000041A', 0)"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.edicionFiscal ? "edición fiscal" : "otra edición") +
                     (k.pagos ? ", con recibo" : ""));
        InstalacionGrabacion valores;
        valores.EdicionVentasFiscal = k.edicionFiscal;
        fijarInstalacionGrabacion(valores);
        documentoVenta.totales.tienePagos = k.pagos;
        // Emptied on every round, so that the single 2627 row counted below belongs to this case.
        ejecutar(*db, QStringLiteral("DELETE FROM AUX_ERR"));
        documentoVenta.numero.numero.clear();
        dialogos->limpiar();
        if (!k.renumera)
            dialogos->responder(vbOK);
        grabar();
        EXPECT_TRUE(hayError);
        EXPECT_EQ(g.mRenumerar, k.renumera);
        EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
        EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 0);
        EXPECT_EQ(filasDe("V_MV_CTROL_CPTE"), 0);
        EXPECT_EQ(contador("FC"), 41);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM AUX_ERR WHERE Error = 2627")), 1);
        if (k.renumera) {
            EXPECT_TRUE(dialogos->vistos().isEmpty());
        } else {
            ASSERT_EQ(dialogos->vistos().size(), 1);
            EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QStringLiteral("2627 Infracción")));
            EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
        }
    }
}

TEST_F(LoteDeGrabacion, CommitRechazadoNoDejaNada)
{
    commitRechazado();
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    grabar();
    nadaGuardado();
    EXPECT_FALSE(g.mRenumerar);
    EXPECT_EQ(filasDe("PRUEBA_DIFERIDA"), 0);
    // First comes the engine's reason, then the general notice that the transaction was aborted.
    // The error table keeps the row of the commit itself.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_FALSE(dialogos->vistos()[0].texto.trimmed().isEmpty());
    EXPECT_EQ(dialogos->vistos()[1].texto,
              QStringLiteral("Transaccion Abortada... \r\nComuniquese con su departamento de sistemas"));
    for (const auto &v : dialogos->vistos()) {
        EXPECT_EQ(v.titulo, QStringLiteral("Aviso al operador"));
        EXPECT_EQ(v.icono, vbCritical);
    }
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM AUX_ERR WHERE sql LIKE 'COMMIT TRANSACTION'")), 1);

    // Nothing is left open: the next save stores the document.
    observador.antesDeConfirmar = {};
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(contador("FC"), 42);
}

TEST_F(LoteDeGrabacion, ConexionPerdidaTrasLaCabecera)
{
    // The parenthesis after the name matters: without it the pattern would also match the insert
    // into V_MV_CPTEINSUMOS.
    const QRegularExpression cabecera(QStringLiteral("INSERT\\s+INTO\\s+V_MV_CPTE\\s*\\("),
                                      QRegularExpression::CaseInsensitiveOption);
    int cortes = 0;
    observador.trasSentencia = [&](const QString &sentencia) {
        // Cuts the link just once, right after the header was written. At that point the document
        // is half stored on the server, which has to undo it alone because no rollback can reach
        // it.
        if (cortes == 0 && cabecera.match(sentencia).hasMatch()) {
            ++cortes;
            prueba::cortarEnlace(db->gCnn());
        }
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_EQ(cortes, 1);
    EXPECT_TRUE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    const auto error = filas(QStringLiteral("SELECT Error, Descripcion FROM AUX_ERR"));
    ASSERT_EQ(error.size(), 1);
    EXPECT_TRUE(
        dialogos->vistos()[0].texto.startsWith(error[0][QStringLiteral("ERROR")].textoNoNulo() + u' ' +
                                               error[0][QStringLiteral("DESCRIPCION")].textoNoNulo()));

    // A connection of its own finds nothing of the document.
    ADODB::Connection otra;
    // The check goes through a new connection, so it sees what was really committed and not what
    // the repaired one may still believe.
    otra.Open(base->cadena());
    auto cuenta = [&](const QString &sql) {
        const auto fs = prueba::filasDe(otra, sql);
        return fs.isEmpty() ? -1 : fs.first().constBegin().value().CLng();
    };
    for (const char *tabla : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CTROL_CPTE"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabla))), 0)
            << tabla;
    EXPECT_EQ(cuenta(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'FC'")), 41);
    otra.Close();

    // The connection is back: the next save stores the document.
    observador.trasSentencia = {};
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 3);
    EXPECT_EQ(contador("FC"), 42);
}

TEST_F(LoteDeGrabacion, ErrorDeEjecucionConClaveDuplicadaPreguntaTrasDeshacer)
{
    etapas.estadoRecepcion = [this](ADODB::Guion &, const QString &, const QString &) {
        // Two equal inserts run straight away and not through the script, so the second fails as a
        // runtime error. That path asks the operator before renumbering, unlike a duplicate found
        // by the batch. The first insert must disappear with the rollback as well.
        for (int i = 0; i < 2; ++i)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES "
                               "('ZZ', '000100000001A', 0)"));
    };
    int nivel = -1;
    dialogos->antesDeCaja(1, [&] { nivel = db->gCnn().nivelTransaccion(); });
    dialogos->responder(vbYes);
    grabar();
    EXPECT_EQ(nivel, 0);
    EXPECT_TRUE(hayError);
    EXPECT_TRUE(g.mRenumerar);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto,
              QStringLiteral("desea que el sistema Cambie Automaticamente el Número "));
    EXPECT_EQ(dialogos->vistos()[0].botones, vbYesNo);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador"));
    nadaGuardado();

    dialogos->limpiar();
    // The same failure answered No: the save still fails, but it doesn't ask the caller for a new
    // number.
    dialogos->responder(vbNo);
    documentoVenta.numero.numero.clear();
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_FALSE(g.mRenumerar);
}

TEST_F(LoteDeGrabacion, ElectronicaOtorgada)
{
    electronica(Afip::Otorga);
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    // Asked with the document written and the transaction open.
    EXPECT_EQ(pedidos, 1);
    // The agency is asked as late as possible, with the header already written. A document the
    // database refuses would otherwise have used up a code.
    EXPECT_EQ(nivelAlPedir, 1);
    EXPECT_EQ(cabecerasAlPedir, 1);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(filasDe("V_MV_CPTEINSUMOS"), 3);
    EXPECT_EQ(contador("FC"), 42);
    const auto fe = filas(QStringLiteral("SELECT TC, IdComprobante, CAE FROM V_MV_CPTE_ELECTRONICOS"));
    ASSERT_EQ(fe.size(), 1);
    EXPECT_EQ(fe[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), QStringLiteral("000300000041A"));
    // The code went to the record of granted answers before its statements and the commit; the
    // ticket was made sure of before the transaction, and the end of the transaction was told.
    EXPECT_EQ(otorgadas, QStringList{QStringLiteral("FC 000300000041A 74123456789012 20/03/2026")});
    EXPECT_EQ(nivelAlRegistrar, 1);
    EXPECT_EQ(electronicosAlRegistrar, 0);
    EXPECT_EQ(nivelAlAsegurar, 0);
    // Told once, at level 0, so the agency's side learns of it only after the transaction has
    // closed.
    EXPECT_EQ(finesDeTransaccion, QList<int>{0});
    EXPECT_TRUE(ventana.isEmpty());
    EXPECT_TRUE(impresos.isEmpty()); // the save command prints electronic documents
}

// A workstation that can have no access ticket (it lacks the installation key) is stopped before the
// transaction with a message that says why: no number taken, no request to the agency, no window of
// the agency's messages.
TEST_F(LoteDeGrabacion, ElectronicaSinTicketPosibleNoSeGrabaYDiceElMotivo)
{
    electronica(Afip::Otorga);
    // A reason that is not empty means no ticket can be had. The save repeats it word for word
    // after its own explanation.
    sinTicket = QStringLiteral("No se pudo descifrar el ticket: falta el archivo de la clave de la "
                               "instalación (/home/u/.config/instalacion.key).");
    dialogos->responder(vbOK);
    grabar();
    nadaGuardado();
    EXPECT_EQ(nivelAlAsegurar, 0);
    EXPECT_EQ(pedidos, 0);
    EXPECT_TRUE(ventana.isEmpty());
    EXPECT_TRUE(otorgadas.isEmpty());
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto,
              QStringLiteral("El comprobante electrónico no se grabó: este puesto no puede obtener el "
                             "ticket de acceso de AFIP.\r\n") +
                  sinTicket);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
}

TEST_F(LoteDeGrabacion, ElectronicaConNumeroYaAutorizadoRenumera)
{
    electronica(Afip::Otorga);
    // An authorisation already exists for the key the book gives next, although no document has
    // it. Asking again for the same number would be useless, so the save asks for another number
    // without a call or a message.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE) VALUES ('FC', "
                                 "'000300000041A', '1')"));
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_TRUE(g.mRenumerar);
    EXPECT_EQ(pedidos, 0);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(filasDe("V_MV_CTROL_CPTE"), 0);
    EXPECT_EQ(contador("FC"), 41);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(LoteDeGrabacion, ElectronicaRechazada)
{
    electronica(Afip::Rechaza, QStringLiteral("10016: El campo CbteFch no es válido"));
    grabar();
    nadaGuardado();
    EXPECT_FALSE(g.mRenumerar);
    EXPECT_EQ(nivelAlPedir, 1);
    EXPECT_EQ(ventana, QList<bool>{true});
    EXPECT_TRUE(verificadas.isEmpty());
    // This row and the error row outlive the rollback, so the refusal can be looked up later. They
    // name the key 000300000041A even though that number was given back.
    const auto accion = filas(QStringLiteral("SELECT TC, IdComprobante, Tipo_accion, SYSTEMUSER AS DETALLE, "
                                             "Cuenta FROM V_MV_CPTEACCIONES"));
    ASSERT_EQ(accion.size(), 1);
    EXPECT_EQ(accion[0][QStringLiteral("TIPO_ACCION")].textoNoNulo(), QStringLiteral("ER"));
    EXPECT_EQ(accion[0][QStringLiteral("DETALLE")].textoNoNulo(),
              QStringLiteral("ERROR: 10016: El campo CbteFch no es válido"));
    EXPECT_EQ(accion[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), QStringLiteral("000300000041A"));
    EXPECT_EQ(accion[0][QStringLiteral("CUENTA")].textoNoNulo(), QStringLiteral("1001"));
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM AUX_ERR WHERE Error = 0")), 1);

    // Without an operator the window is hidden.
    gModoAutomatico = true;
    documentoVenta.numero.numero.clear();
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(ventana, (QList<bool>{true, false}));
}

TEST_F(LoteDeGrabacion, ErrorEnLaNumeracionDeAfipRenumera)
{
    struct Caso {
        const char *mensaje;
        bool renumera;
    };
    // The numbering error is recognised only at the start of the message. The second text contains
    // the same words later on and is treated as an ordinary refusal.
    const Caso casos[] = {{"ERROR EN LA NUMERACION, Vuelva a intentarlo...", true},
                          {"Rechazo: ERROR EN LA NUMERACION", false}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mensaje);
        electronica(Afip::Numeracion, QString::fromUtf8(k.mensaje));
        verificadas.clear();
        ventana.clear();
        documentoVenta.numero.numero.clear();
        grabar();
        nadaGuardado();
        EXPECT_EQ(g.mRenumerar, k.renumera);
        // For a numbering error the save has the agency's numbering checked once and opens no
        // window. For the other refusal it is the reverse.
        EXPECT_EQ(verificadas, k.renumera ? QStringList{QString()} : QStringList());
        EXPECT_EQ(ventana.size(), k.renumera ? 0 : 1);
    }
    // One row for the two rounds: the refusal is recorded as an action, the numbering error is
    // not.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTEACCIONES")), 1);
}

TEST_F(LoteDeGrabacion, ElectronicaOtorgadaFueraDeTiempoSeGuardaIgual)
{
    // A fixed clock is needed because the late answer works by moving it forward, so the test
    // doesn't really wait the 30 seconds.
    Reloj::usarFalso(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    InstalacionGrabacion valores;
    valores.LimiteAutorizacion = std::chrono::seconds(30);
    fijarInstalacionGrabacion(valores);
    electronica(Afip::Tarde);
    grabar();
    // A code granted is never thrown away: the document commits with it.
    ASSERT_FALSE(hayError);
    EXPECT_FALSE(g.mRenumerar);
    EXPECT_TRUE(ventana.isEmpty());
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(filasDe("V_MV_CPTE_ELECTRONICOS"), 1);
    EXPECT_EQ(contador("FC"), 42);
    EXPECT_EQ(otorgadas, QStringList{QStringLiteral("FC 000300000041A 74123456789012 20/03/2026")});
}

TEST_F(LoteDeGrabacion, OtorgadaYElCommitFallaSeConservaLaRespuesta)
{
    electronica(Afip::Otorga);
    commitRechazado();
    // Three boxes: the engine's reason, the aborted transaction, and the code that was granted but
    // has no stored document. The last one gives the operator the code and the key, since the
    // agency already counts it as issued.
    for (int i = 0; i < 3; ++i)
        dialogos->responder(vbOK);
    grabar();
    nadaGuardado();
    EXPECT_EQ(otorgadas, QStringList{QStringLiteral("FC 000300000041A 74123456789012 20/03/2026")});
    ASSERT_EQ(dialogos->vistos().size(), 3);
    EXPECT_TRUE(dialogos->vistos()[1].texto.startsWith(QStringLiteral("Transaccion Abortada... ")));
    EXPECT_TRUE(dialogos->vistos()[2].texto.contains(QStringLiteral("74123456789012")));
    EXPECT_TRUE(dialogos->vistos()[2].texto.contains(QStringLiteral("000300000041A")));
}

TEST_F(LoteDeGrabacion, LaAutorizacionQueNoSePuedeGrabarDeshaceTodoYQuedaEnElRegistro)
{
    // The code's statements run in the save's transaction: one that fails rolls everything back, and
    // the code, already in the record of granted answers, is named to the operator.
    electronica(Afip::Otorga, QStringLiteral("INSERT INTO NO_EXISTE (CAE) VALUES ('74123456789012')"));
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    grabar();
    nadaGuardado();
    EXPECT_EQ(otorgadas, QStringList{QStringLiteral("FC 000300000041A 74123456789012 20/03/2026")});
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(dialogos->vistos()[1].texto.contains(QStringLiteral("74123456789012")));
    EXPECT_TRUE(dialogos->vistos()[1].texto.contains(QStringLiteral("registro de autorizaciones otorgadas")));
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM AUX_ERR WHERE sql LIKE 'INSERT INTO NO_EXISTE%'")),
              1);
}

TEST_F(LoteDeGrabacion, ElRegistroQueNoSeEscribeNoImpideGuardarYSeAvisaDespues)
{
    electronica(Afip::Otorga);
    // Replaces the hook that electronica installed, so it has to come after that call.
    agencia.registraOtorgada = [](const AutorizacionElectronica &) {
        throw ErrorVB(75, QStringLiteral("disco lleno"));
    };
    dialogos->responder(vbOK);
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE_ELECTRONICOS"), 1);
    // The record is only a second copy: the code is stored with the document, so failing to write
    // it doesn't undo the sale. The operator is told afterwards, with the cause.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("disco lleno")));
}

// The save's checks and the failures told after its rollback reach the operator handed down with the
// document, each with its full text, buttons and title, and never the dialog service; nothing is
// stored. The checks read the document as it was built, not the header boxes changed since.
TEST_F(ChequeosDeGrabacion, LosAvisosDeLaGrabacionLleganAlOperador)
{
    // The boxes and cells as typed, checked by the form: on the form.
    formulario();
    prueba::OperadorDePrueba operador;
    // Answers No to everything. Plain notices ignore the answer, while the delivery-run question
    // takes it as a refusal, so one operator serves all four cases.
    operador.mensaje = [](const QString &, int, const QString &) { return vbNo; };
    g.operador = &operador;
    struct Caso {
        const char *nombre;
        std::function<void()> poner;
        QString texto;
        int botones;
        QString titulo;
    } casos[] = {
        {"controles previos",
         [this] {
             chequeos.validacionesPrevias = [](const GrabacionVentas &, QString &m) {
                 m = QStringLiteral("Debe configurar el depósito por defecto");
                 return false;
             };
         },
         QStringLiteral("Debe configurar el depósito por defecto"), vbOKOnly, QString()},
        {"fecha que no es fecha", [this] { campo("FECHA") = QStringLiteral("31/02/2026"); },
         QStringLiteral("La Fecha Ingresada no es válida!!!"), vbCritical + vbOKOnly,
         QStringLiteral("Aviso al operador")},
        {"tipo inexistente", [this] { tipoEnFormulario(QStringLiteral("ZZ"), QStringLiteral("Otro")); },
         QStringLiteral("Comprobante inexistente"), vbOKOnly, QString()},
        {"compromiso del reparto respondido que no",
         [this] {
             c.ChkReparto = 1;
             f.mDescargaStockxReparto = true;
             descarga.cfg = [](const QString &clave) {
                 return clave == u"FijarEgresoPorReparto" ? QStringLiteral("SI") : QStringLiteral(" ");
             };
         },
         QStringLiteral(
             "El contenido del comprobante quedará en stock Comprometido para repartos\r\n-Confirma??"),
         vbYesNo + vbQuestion, QStringLiteral("Atención")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        operador.mensajes.clear();
        dialogos->limpiar();
        k.poner();
        actualizarDatos();
        nadaGuardado();
        // The dialog service must stay unused: once an operator is handed down, a box opened
        // directly would skip it, and the caller would not learn of the message.
        EXPECT_TRUE(dialogos->vistos().isEmpty());
        ASSERT_EQ(operador.mensajes.size(), 1);
        EXPECT_EQ(operador.mensajes[0].texto, k.texto);
        // The operator receives buttons and icon added into one number, for example vbYesNo +
        // vbQuestion, while the dialog service keeps them apart.
        EXPECT_EQ(operador.mensajes[0].botones, k.botones);
        EXPECT_EQ(operador.mensajes[0].titulo, k.titulo);
        // Put right for the next case.
        chequeos.validacionesPrevias = {};
        campo("FECHA") = QStringLiteral("10/03/2026");
        tipoEnFormulario(QStringLiteral("FC"), QStringLiteral("Factura"));
        c.ChkReparto = 0;
        f.mDescargaStockxReparto = false;
    }

    // The document is what the save numbers: a number typed in the box after it was built changes
    // nothing, and the boxes show the number taken.
    operador.mensajes.clear();
    // The document is built by hand, and then the box is changed and the save called directly.
    // Going through actualizarDatos would not leave room between building and saving.
    g.documento = Ventas::armaDocumentoVenta(f, c, g1, g2, g3, *totales);
    campo("NUMERO") = QStringLiteral("99999999");
    const bool grabado = Ventas::ActualizarDatos(g);
    EXPECT_EQ(campo("NUMERO"), QStringLiteral("99999999")); // the save writes no header box
    ASSERT_TRUE(g.mNumeroTomado);
    Ventas::MuestraNumero(f, g.documento.numero); // as the form does once the save returns
    ASSERT_TRUE(grabado) << (operador.mensajes.isEmpty() ? std::string()
                                                         : operador.mensajes[0].texto.toStdString());
    EXPECT_TRUE(operador.mensajes.isEmpty());
    EXPECT_EQ(g.documento.numero.numero, QStringLiteral("00000041"));
    EXPECT_EQ(campo("NUMERO"), g.documento.numero.numero); // the boxes show the number taken
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);

    // A statement refused inside the transaction: rolled back, then the engine's message told.
    rechazarArticulo();
    linea(2, "RECHAZADO", "Rechazado", "1");
    actualizarDatos();
    EXPECT_TRUE(f.mHayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    ASSERT_EQ(operador.mensajes.size(), 1);
    const auto error = filas(QStringLiteral("SELECT Error, Descripcion FROM AUX_ERR"));
    ASSERT_EQ(error.size(), 1);
    EXPECT_TRUE(operador.mensajes[0].texto.startsWith(error[0][QStringLiteral("ERROR")].textoNoNulo() + u' ' +
                                                      error[0][QStringLiteral("DESCRIPCION")].textoNoNulo()));
    EXPECT_EQ(operador.mensajes[0].botones, vbCritical);
    EXPECT_EQ(operador.mensajes[0].titulo, QStringLiteral("Aviso al operador"));
}

} // namespace
