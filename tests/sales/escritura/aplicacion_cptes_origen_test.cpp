// The links of a consolidated document to the documents it gathered, written by a real save on the
// engine of this run: each source's link and, where the document completes it, its finalisation
// right after, stamped with the server's time to the minute; the pairs that only link; a source the
// headers do not hold; ordinary concept rows and pieces that name no document skipped; hostile
// texts as values; a save that fails after its links leaves no link and every source pending.
#include "document/pendientes/aplicacion_cptes_origen.h"

#include "document/numeracion_prueba.h"
#include "sales/escritura/armado_script.h"
#include "sales/escritura/grabacion_cpte.h"
#include "startup/carga_configuracion.h"
#include "support/fecha_servidor_prueba.h"
#include "support/guion_prueba.h"
#include "support/sentencias_crudas.h"

#include "sales/formulario_grabacion_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Saves a document through the whole save routine after planting the source documents and the rows
// that name them, then reads back the links and the state of the sources. The fixture joins a
// numbering schema with a document to save, and its hook passes that document's concept rows,
// marker and account to ActualizaAplicacionCptesOrigen inside the save. A test calls tipo and
// origen first, then picados, then grabar. Only after that does clave() hold the key of the saved
// document, on which the readers and the expected texts rely.
class AplicacionOrigen : public prueba::ConNumeracion, protected prueba::GrabacionDeDocumento {
protected:
    void SetUp() override
    {
        // The base setup comes first; the user and business unit are then put aside before being
        // replaced, so TearDown can give them back.
        prueba::ConNumeracion::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        unirGrabacion();
        chequeos.obtienePeriodoEjercicio = [](const QString &) { return 2026; };
        documentoVenta.encabezado.fecha = QDate(2026, 3, 10);
        // The apostrophe in the account makes each link written here also a check that the account
        // is passed on as a value.
        documentoVenta.cliente.cuenta = QStringLiteral("O'Brien");
        documentoVenta.cliente.condicionIva = QStringLiteral("1");
        documentoVenta.condiciones.condicionVenta = QStringLiteral("1");
        documentoVenta.numero.letra = QStringLiteral("A");
        lineaVenta(1, "A1", "Harina", "2");
        // The save reaches the links through this routine. It gets the list of statements by
        // reference, so the links join the same list, and the same transaction, as the rest of the
        // document.
        rutinasArmado.aplicaCptesAgrupados = [](const DocumentoVenta &d, ADODB::Guion &lista,
                                                const QString &tc, const QString &id) {
            ActualizaAplicacionCptesOrigen(lista, tc, id, d.otrosConceptos, d.encabezado.tipoAplicado,
                                           d.cliente.cuenta);
        };
    }
    void TearDown() override
    {
        // These are globals of the process, so the old values go back before the next test runs.
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        prueba::ConNumeracion::TearDown();
    }

    void tipo(const char *codigo, const char *caption, int ultimo = 4)
    {
        // The type and its numbering book go together: the save needs the type defined and a
        // number for letter A to take from the book.
        tipoDocumento(QString::fromLatin1(codigo), QString::fromUtf8(caption));
        libro(codigo, 1, QStringLiteral("A"), prueba::letra("A", 1, ultimo));
    }
    // A stored source, pending.
    void origen(const char *tc, const QString &id, const char *importe)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE, FINALIZADA) "
                                     "VALUES ('%1', %2, 'O''Brien', %3, 0)")
                          .arg(QLatin1String(tc), DB_Dll::SQLValue(Valor(id)), QLatin1String(importe)));
    }
    // The pick's state: the marker, the first source's key and the other-concept rows.
    void picados(const char *marca, const QStringList &filas)
    {
        // The marker goes both on the header and on the concept rows. An ordinary concept row has
        // it blank, which is how the first test tells the two kinds apart.
        documentoVenta.encabezado.tipoAplicado = QString::fromLatin1(marca);
        // The first 13 characters of the first row are cut 4, 8 and 1: "000100000011O" gives 0001,
        // 00000011 and O. The list of rows must not be empty.
        documentoVenta.aplicadoComoSeEscribio = {filas.first().left(4), filas.first().mid(4, 8),
                                                 filas.first().mid(12, 1)};
        documentoVenta.otrosConceptos.clear();
        for (int i = 0; i < filas.size(); ++i)
            documentoVenta.otrosConceptos.append(
                {i + 1, filas[i], Moneda(), Moneda(), QString(), QString::fromLatin1(marca), QString()});
    }
    // The links stored: account, document, source, amount and both whole keys.
    QStringList vinculos()
    {
        QStringList hallados;
        // The order by ID is the order of writing, so a test can compare positions. The filter on
        // the origin type leaves out applications to other kinds of document.
        for (const auto &fila : filas(
                 QStringLiteral("SELECT CUENTA, TC, SUCURSAL, NUMERO, LETRA, IdComprobante, Tco_Origen, "
                                "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, Importe "
                                "FROM MV_APLICACION WHERE Tco_Origen IN ('RM', 'OT', 'PR') ORDER BY ID"))) {
            QStringList columnas;
            for (const char *col :
                 {"CUENTA", "TC", "SUCURSAL", "NUMERO", "LETRA", "IdComprobante", "Tco_Origen",
                  "SUCURSAL_ORIGEN", "NUMERO_ORIGEN", "LETRA_ORIGEN", "IDCOMPROBANTE_ORIGEN"})
                columnas << fila.value(QString::fromLatin1(col).toUpper()).textoNoNulo().trimmed();
            // Going through a double drops trailing zeros, so 80 reads "80" whatever scale the
            // column has.
            columnas << QString::number(fila.value(QStringLiteral("IMPORTE")).CDbl());
            hallados << columnas.join(u'|');
        }
        return hallados;
    }
    // Each source (the document saved left out): finalised flag and finalisation time.
    QStringList estados()
    {
        QStringList hallados;
        for (const auto &fila :
             filas(QStringLiteral("SELECT TC, IDCOMPROBANTE, FINALIZADA, FECHAFINALIZACION FROM "
                                  "V_MV_CPTE WHERE TC IN ('RM', 'OT', 'PR') ORDER BY "
                                  "IDCOMPROBANTE"))) {
            // The saved document can itself be an RM, one of the types selected here, and it is
            // not a source.
            if (fila.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo() == clave())
                continue;
            const Valor fecha = fila.value(QStringLiteral("FECHAFINALIZACION"));
            // A pending source has a null time and reads "key|0|" with an empty last part; a
            // finalised one reads "key|1|time".
            hallados << fila.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo() + u'|' +
                            (fila.value(QStringLiteral("FINALIZADA")).CDbl() != 0 ? u'1' : u'0') + u'|' +
                            (fecha.esNull() ? QString()
                                            : fecha.CDate().toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
        }
        return hallados;
    }
    QString clave()
    {
        return documentoVenta.numero.sucursal + documentoVenta.numero.numero + documentoVenta.numero.letra;
    }

private:
    QString usuario, unidad;
};

// The keys have 13 characters and rise in this order, which is the order estados() lists them in.
const QString Ot1 = QStringLiteral("000100000011O");
const QString Ot2 = QStringLiteral("000100000012O");
const QString Rm1 = QStringLiteral("000100000021R");
const QString Rm2 = QStringLiteral("000100000022R");

TEST_F(AplicacionOrigen, RemitoDeDosOrdenesVinculaYFinalizaCadaUna)
{
    // The server's clock is set to 14:07:33, in another year than the document's date. The
    // expected 14:07:00 shows that the time comes from the server and loses its seconds.
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 33)));
    tipo("RM", "Remito");
    origen("OT", Ot1, "150.5");
    origen("OT", Ot2, "80");
    // One concept row carries both keys, separated by a comma, and must give two links.
    picados("OTS", {Ot1 + u',' + Ot2});
    // An ordinary concept row after the applied-documents line is skipped.
    documentoVenta.otrosConceptos.append(
        {2, QStringLiteral("000100000099O"), Moneda(), Moneda(5), QString(), QString(), QString()});
    grabar();
    ASSERT_FALSE(hayError);
    const QString id = clave();
    // The start of both expected links is cut from the key the save assigned, so the test does not
    // depend on which number that was.
    const QString doc = QStringLiteral("O'Brien|RM|") + id.left(4) + u'|' + id.mid(4, 8) + u'|' +
                        id.right(1) + u'|' + id + QStringLiteral("|OT|0001|");
    EXPECT_EQ(vinculos(), (QStringList{doc + QStringLiteral("00000011|O|") + Ot1 + QStringLiteral("|150.5"),
                                       doc + QStringLiteral("00000012|O|") + Ot2 + QStringLiteral("|80")}));
    EXPECT_EQ(estados(), (QStringList{Ot1 + QStringLiteral("|1|05/03/24 14:07:00"),
                                      Ot2 + QStringLiteral("|1|05/03/24 14:07:00")}));
    // Each link, and right after it its source's finalisation.
    const auto en = [&](const QString &t, qsizetype desde) { return g.Lote.indexOf(t, desde); };
    // The searches run through the text of the executed batch, each starting from the one before.
    // A text that is not found gives -1, which breaks one of the comparisons below, so they check
    // presence as well as order.
    const qsizetype v1 = en(QStringLiteral("INSERT INTO MV_APLICACION "), 0);
    const qsizetype f1 = en(QStringLiteral("idcomprobante = '") + Ot1, v1);
    const qsizetype v2 = en(QStringLiteral("INSERT INTO MV_APLICACION "), v1 + 1);
    const qsizetype f2 = en(QStringLiteral("idcomprobante = '") + Ot2, v2);
    ASSERT_GE(v1, 0) << g.Lote.toStdString();
    EXPECT_LT(v1, f1);
    EXPECT_LT(f1, v2);
    EXPECT_LT(v2, f2);
}

TEST_F(AplicacionOrigen, QueParesFinalizan)
{
    struct CasoPar {
        const char *tc;
        const char *marca;
        const char *origen;
        bool finaliza;
    };
    // Only an FC from delivery notes and an RM from PR documents complete their sources. The same
    // sources under TKFC or TK, or the same PR under FC, are linked and stay pending.
    const CasoPar casos[] = {
        {"FC", "RMS", "RM", true},  {"RM", "PRS", "PR", true},  {"TKFC", "RMS", "RM", false},
        {"FC", "OTS", "OT", false}, {"FC", "PRS", "PR", false}, {"TK", "RMS", "RM", false},
    };
    int ultimo = 4;
    for (const CasoPar &k : casos) {
        SCOPED_TRACE(k.tc + std::string(" ") + k.marca);
        // The links and headers of the case before must go, since the checks below count exactly
        // two links and read the first source.
        for (const char *t :
             {"DELETE FROM MV_APLICACION", "DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS"})
            ejecutar(*db, QString::fromLatin1(t));
        // Types such as FC come up in several cases, and tipo() inserts the type again each time.
        ejecutar(*db, QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = '%1'").arg(QLatin1String(k.tc)));
        tipo(k.tc, k.tc, ++ultimo);
        // The save before left its number in the document; it is cleared so that this save assigns
        // one of its own.
        documentoVenta.numero.numero.clear();
        // The key takes the first letter of the source type to reach 13 characters: for RM it is
        // "00010000003RA".
        const QString a =
            QStringLiteral("00010000003") + QLatin1String(k.origen).left(1) + QStringLiteral("A");
        origen(k.origen, a, "10");
        // The second source is not in the headers: linked for 0, its finalisation finds nothing.
        const QString b = QStringLiteral("000100000077X");
        picados(k.marca, {a + u',' + b});
        grabar();
        ASSERT_FALSE(hayError);
        const QStringList v = vinculos();
        ASSERT_EQ(v.size(), 2);
        EXPECT_TRUE(v[0].endsWith(u'|' + a + QStringLiteral("|10"))) << v[0].toStdString();
        EXPECT_TRUE(v[1].endsWith(u'|' + b + QStringLiteral("|0"))) << v[1].toStdString();
        EXPECT_TRUE(v[0].startsWith(QStringLiteral("O'Brien|") + QLatin1String(k.tc) + u'|'));
        EXPECT_EQ(estados().first().section(u'|', 1, 1),
                  k.finaliza ? QStringLiteral("1") : QStringLiteral("0"));
        // The flag alone would not tell a statement that found no row from one never sent, so the
        // batch text is checked too.
        EXPECT_EQ(g.Lote.contains(QStringLiteral("finalizada = 1 where tc = ")), k.finaliza);
    }
}

TEST_F(AplicacionOrigen, TextosHostilesSonValores)
{
    // Pieces that are not 13-character identifiers name no document; an apostrophe stays a value.
    tipo("FC", "Factura");
    // This text has 12 characters; the X added below makes it 13, the length of an identifier, so
    // it counts as one in spite of its quotes.
    const QString hostil = QStringLiteral("0001'OR'1=1R");
    const QString trece = hostil + u'X';
    origen("RM", Rm1, "20");
    // Of the five pieces, "abc", the empty one and the long last one are dropped by their length.
    // Rm1 and the 13-character text remain, which gives the two links expected.
    picados("RMS",
            {Rm1 + QStringLiteral(",abc,,") + trece + QStringLiteral(",0001000000'; DROP TABLE x --")});
    grabar();
    ASSERT_FALSE(hayError);
    const QStringList v = vinculos();
    ASSERT_EQ(v.size(), 2);
    EXPECT_TRUE(v[0].endsWith(u'|' + Rm1 + QStringLiteral("|20")));
    EXPECT_TRUE(v[1].endsWith(u'|' + trece + QStringLiteral("|0"))) << v[1].toStdString();
    // The time is copied from the result itself because the clock is not fixed in this test. This
    // line checks the key and the flag, and the next one that a time was stored.
    EXPECT_EQ(estados(), QStringList{Rm1 + QStringLiteral("|1|") + estados().first().section(u'|', 2)});
    EXPECT_FALSE(estados().first().section(u'|', 2).isEmpty());
}

TEST_F(AplicacionOrigen, GrabacionFallidaNoDejaVinculos)
{
    tipo("FC", "Factura");
    origen("RM", Rm1, "20");
    origen("RM", Rm2, "30");
    picados("RMS", {Rm1 + u',' + Rm2});
    // A deferred foreign key is checked at commit and not at insert. A row with no parent is
    // therefore accepted inside the transaction and makes the commit fail after the save has run
    // its statements.
    prueba::crudo(*base,
                  {QStringLiteral("CREATE TABLE PRUEBA_PADRE_AP (ID INTEGER PRIMARY KEY)"),
                   QStringLiteral("CREATE TABLE PRUEBA_DIFERIDA_AP (ID INTEGER, PADRE INTEGER REFERENCES "
                                  "PRUEBA_PADRE_AP (ID) DEFERRABLE INITIALLY DEFERRED)")});
    // -1 would mean that the hook never ran.
    int vinculosAlConfirmar = -1;
    // Runs inside the open transaction, where the links are already visible. Counting 2 here shows
    // that they were written and then undone, not that the save stopped before them.
    observador.antesDeConfirmar = [&] {
        vinculosAlConfirmar = int(vinculos().size());
        db->gCnn().Execute(QStringLiteral("INSERT INTO PRUEBA_DIFERIDA_AP (ID, PADRE) VALUES (1, 99)"));
    };
    // The answers are queued before the save because its boxes ask for them while it runs.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(vinculosAlConfirmar, 2);
    EXPECT_TRUE(vinculos().isEmpty());
    EXPECT_EQ(estados(), (QStringList{Rm1 + QStringLiteral("|0|"), Rm2 + QStringLiteral("|0|")}));
    // Level 0 means that the failed save left no transaction open on the shared connection.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

} // namespace
