// The notes, chequebooks, action row and stock movements of a save, on the engine of this run: the
// list's shape, the note rows and marked chequebooks read back after the list ran, the values the
// stock update receives, and the save's message stop.
#include "sales/escritura/notas_cpte.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "support/impresion_qt.h"
#include "support/insercion_prueba.h"
#include "util/constructores.h"
#include "util/formato.h"
#include "util/scripts.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

using namespace Ventas;

// One note line as plain text. The net amount stands before the full amount here, while the INSERT
// names Importe before Importe_S_IVA, so {"Flete", "100", "121"} ends up as 121,100 in the
// statement.
struct LineaDeNota {
    const char *detalle, *sinIva, *importe, *tipoBono, *bono;
};

// A test fills v and e, lets the code under test append to a list, runs that list with ejecutar
// and reads the table back with notas. The tests on the statements alone stop before ejecutar.
class Notas : public prueba::ConEsquema {
protected:
    // The base SetUp runs first. The document key set here returns in the statements the tests
    // compare, so changing it means changing those expected texts too.
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        v.TC = QStringLiteral("FC");
        v.IdComprobante = QStringLiteral("000100000045A");
        v.Cuenta = QStringLiteral("C1");
    }
    // The other-concept lines as the document holds them, numbered from row 1.
    void lineas(std::initializer_list<LineaDeNota> ls)
    {
        // A second call in the same test replaces the lines instead of adding to them, and the
        // numbering starts again at 1.
        e.conceptos.clear();
        for (const LineaDeNota &l : ls) {
            ConceptoVenta c;
            // The size is read before the append, so the first line gets row 1, the second row 2.
            // Blank lines take a number as well.
            c.fila = int(e.conceptos.size()) + 1;
            c.detalle = QString::fromUtf8(l.detalle);
            // Amounts are written with a decimal comma, as in "1,5", and pass through the same
            // text conversion the program offers. A point would not be the notation these tests
            // use.
            c.importeSinIva = ToziJix2::TextoAImporte(QLatin1String(l.sinIva));
            c.importe = ToziJix2::TextoAImporte(QLatin1String(l.importe));
            // The chequebook's type travels in clase and its number in libre, both as raw text.
            // Padding and trimming are therefore left to the code under test.
            c.clase = QString::fromUtf8(l.tipoBono);
            c.libre = QString::fromUtf8(l.bono);
            e.conceptos.append(c);
        }
    }
    // Runs the whole list in one call. The error comes back through huboError and textoError, and
    // a failure prints the statements with it. As the check is an EXPECT, the test goes on after a
    // failure, and the row checks that follow may then fail too.
    void ejecutar(const ADODB::Guion &lista)
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        EXPECT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
    }
    // Drops the empty elements, so counts and indexes refer to real statements only. Tests that
    // check where a statement stands index the list itself instead.
    static QStringList noVacias(const ADODB::Guion &guion)
    {
        QStringList r;
        for (const QString &s : prueba::textos(guion))
            if (!s.isEmpty())
                r << s;
        return r;
    }
    // Sorting by secuencia makes index i the note with number i + 1, whatever order the engine
    // would return the rows in.
    QList<QHash<QString, Valor>> notas()
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_CPTE_OBSERV ORDER BY secuencia"));
    }
    static QString texto(const QHash<QString, Valor> &fila, const char *columna)
    {
        // The row's keys are the upper-case column names, though the INSERT spells them in mixed
        // case. A null gives the marker "<Null>", which keeps it apart from an empty string in a
        // comparison.
        const Valor valor = fila.value(QLatin1String(columna));
        return valor.esNull() ? QStringLiteral("<Null>") : valor.textoNoNulo();
    }

    ValoresGrabacion v;
    EstadoNotas e;
};

// Three lines and an advance give four notes numbered 1 to 4. The second line carries an
// apostrophe and SQL words, the third the word "null" and a decimal comma.
TEST_F(Notas, LineasYAnticipoNumeradosEnOrden)
{
    lineas({{"Flete", "100", "121", "", ""},
            {"O'Higgins; DROP TABLE V_MV_CPTE_OBSERV --", "", "", "", "0"},
            {"null", "1,5", "2", "", ""}});
    e.mImporteFCAnticipo = Moneda(250);
    e.mIdCpteAnticipo = QStringLiteral("000100000007A");
    // The list starts with one empty element, the form in which the steps of a save pass it on.
    // The notes leave that element empty, so the first INSERT is at index 1.
    ADODB::Guion lista{ADODB::Sentencia{}};
    AgregaObservacionesConceptos(v, e, lista);
    // Each note: its statement, the landed list's free element and the step's own empty one.
    ASSERT_EQ(lista.size(), 1 + 4 * 3);
    EXPECT_EQ(TextoSentencia(lista[1]),
              QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC,IdComprobante,IdComplemento,Tipo_Obs,"
                             "Observacion,Importe,Importe_S_IVA,IdTipoBono,IdBono,secuencia) VALUES "
                             "('FC','000100000045A','0','OC','Flete',121,100,NULL,NULL,1)"));
    EXPECT_EQ(noVacias(lista).size(), 4);
    // Building the list changes no table. Only after this run can notas find the rows.
    ejecutar(lista);

    const auto n = notas();
    ASSERT_EQ(n.size(), 4);
    EXPECT_EQ(texto(n[0], "OBSERVACION"), QStringLiteral("Flete"));
    EXPECT_EQ(n[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda(121));
    // The text comes back letter for letter, and the table named in it can still be read, so the
    // quoting held the whole detail inside one literal.
    EXPECT_EQ(texto(n[1], "OBSERVACION"), QStringLiteral("O'Higgins; DROP TABLE V_MV_CPTE_OBSERV --"));
    EXPECT_EQ(n[1].value(QStringLiteral("IMPORTE")).CCur(), Moneda());
    // The bare word "null" as a detail is stored as a database null, not as four letters. The line
    // still keeps its own number and amounts.
    EXPECT_EQ(texto(n[2], "OBSERVACION"), QStringLiteral("<Null>"));
    EXPECT_EQ(n[2].value(QStringLiteral("IMPORTE_S_IVA")).CCur(), Moneda::desdeTexto(QStringLiteral("1,5")));
    // The advance note is text made of the advance's key and its amount. The expected amount comes
    // from the same FmtMoneda call, so this check doesn't fix the number of decimals.
    EXPECT_EQ(texto(n[3], "OBSERVACION"), QStringLiteral("** Factura de Anticipo: 000100000007A Importe: ") +
                                              ModGlobal::FmtMoneda(Valor(Moneda(250)), -1, false));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(n[i].value(QStringLiteral("SECUENCIA")).CLng(), i + 1);
        EXPECT_EQ(texto(n[i], "TIPO_OBS"), QStringLiteral("OC"));
        EXPECT_EQ(texto(n[i], "IDTIPOBONO"), QStringLiteral("<Null>"));
        // A number "0" is no chequebook sold, but the note keeps it.
        EXPECT_EQ(texto(n[i], "IDBONO"), i == 1 ? QStringLiteral("0") : QStringLiteral("<Null>"));
    }
    // The 250 of the advance appears only in the text. Both amount columns read back as zero, so a
    // sum over the notes doesn't count it.
    EXPECT_EQ(n[3].value(QStringLiteral("IMPORTE")).CCur(), Moneda());
    EXPECT_EQ(n[3].value(QStringLiteral("IMPORTE_S_IVA")).CCur(), Moneda());
}

TEST_F(Notas, SoloElEncabezadoDaLaNotaDelAnticipo)
{
    // With e at its defaults there are neither lines nor an advance, and the list must come back
    // with its single empty element unchanged.
    ADODB::Guion lista{ADODB::Sentencia{}};
    AgregaObservacionesConceptos(v, e, lista);
    EXPECT_EQ(prueba::textos(lista), QStringList{QString()}); // nothing without lines and without an advance
    // The amount alone brings the note about: mIdCpteAnticipo stays empty in this test. With no
    // lines before it, the note takes number 1.
    e.mImporteFCAnticipo = Moneda(250);
    AgregaObservacionesConceptos(v, e, lista);
    ASSERT_EQ(noVacias(lista).size(), 1);
    EXPECT_EQ(prueba::leerInsercion(TextoSentencia(lista[1]))["secuencia"], QStringLiteral("1"));
    // Blank lines hold their rows: the advance invoice's note follows the last one.
    lineas({{"", "", "", "", ""}, {"", "", "", "", ""}});
    // A fresh list, or the statement of the previous call would be counted again. The advance in e
    // is still 250, so the two blank lines give no note and the advance gets number 3.
    lista = {ADODB::Sentencia{}};
    AgregaObservacionesConceptos(v, e, lista);
    ASSERT_EQ(noVacias(lista).size(), 1);
    EXPECT_EQ(prueba::leerInsercion(TextoSentencia(lista[1]))["secuencia"], QStringLiteral("3"));
}

TEST_F(Notas, ChequerasVendidasEnElComprobante)
{
    // Types are stored right-aligned in four characters, hence '   1'. Number 7 exists under this
    // type and under MUTU, so an update that ignored the type would show in the result.
    for (const char *bono : {"12", "13", "7"})
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO) VALUES ('   1', %1)")
                               .arg(QLatin1String(bono)));
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO) VALUES ('MUTU', 7)"));
    lineas({{"Chequera 12", "10", "12,1", "1", " 12 "},
            {"Plan mutual", "5", "5", "Mutual", "7"},
            {"000100000001R,000100000002R", "0", "0", "RMS", ""},
            {"Chequera falsa", "1", "1", "1' OR '1'='1", "13"},
            {"Chequera falsa", "1", "1", "1", "13; UPDATE V_MV_BONOS SET TC = 'X'"},
            {"Chequera falsa", "1", "1", "1", "13 OR 1=1"}});
    ADODB::Guion lista{ADODB::Sentencia{}};
    AgregaObservacionesConceptos(v, e, lista);
    const QStringList sentencias = noVacias(lista);
    // Every line a note; an update for the chequebook lines only (not the grouped nor the mutual one).
    ASSERT_EQ(sentencias.size(), 6 + 4);
    // The type "1" is padded to '   1' and " 12 " is trimmed to a bare 12. Without that the WHERE
    // would miss the stored row.
    EXPECT_EQ(sentencias[1], QStringLiteral("UPDATE v_mv_bonos SET TC='FC' , IDCOMPROBANTE='000100000045A'  "
                                            "WHERE IDTIPOBONO='   1' AND IDBONO=12"));
    const prueba::Insercion mutual = prueba::leerInsercion(sentencias[2]);
    EXPECT_EQ(mutual["IdTipoBono"], QStringLiteral("NULL"));
    EXPECT_EQ(mutual["IdBono"], QStringLiteral("NULL"));
    const prueba::Insercion agrupada = prueba::leerInsercion(sentencias[3]);
    EXPECT_EQ(agrupada["Observacion"], QStringLiteral("'000100000001R,000100000002R'"));
    EXPECT_EQ(agrupada["Importe"], QStringLiteral("0"));
    EXPECT_EQ(agrupada["IdTipoBono"], QStringLiteral("NULL"));
    EXPECT_TRUE(sentencias[4].startsWith(QStringLiteral("INSERT"))) << sentencias[4].toStdString();
    ejecutar(lista);

    // Only the chequebook of the first line is sold; the marked and the forged ones touch no other.
    QStringList vendidas;
    for (const auto &fila : filas(QStringLiteral("SELECT * FROM V_MV_BONOS ORDER BY IDTIPOBONO, IDBONO")))
        vendidas << texto(fila, "IDTIPOBONO") + u'/' + texto(fila, "IDBONO") + u'/' + texto(fila, "TC") +
                        u'/' + texto(fila, "IDCOMPROBANTE");
    // The number sorts as a number, so 7 comes before 12, and the padded type sorts before MUTU.
    // Only 12 carries the document's key; 13 stays unsold although three lines mention it.
    EXPECT_EQ(vendidas,
              (QStringList{QStringLiteral("   1/7/<Null>/<Null>"), QStringLiteral("   1/12/FC/000100000045A"),
                           QStringLiteral("   1/13/<Null>/<Null>"), QStringLiteral("MUTU/7/<Null>/<Null>")}));
    const auto n = notas();
    ASSERT_EQ(n.size(), 6);
    EXPECT_EQ(texto(n[0], "IDTIPOBONO"), QStringLiteral("   1"));
    EXPECT_EQ(texto(n[0], "IDBONO"), QStringLiteral("12"));
    // The note records what the line held, in full, even where the update found no chequebook for
    // it.
    EXPECT_EQ(texto(n[3], "IDTIPOBONO"), QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(texto(n[4], "IDBONO"), QStringLiteral("13; UPDATE V_MV_BONOS SET TC = 'X'"));
}

// Either automatic billing flag alone is enough to leave out the chequebook update and the IdBono
// column. The type is still written, padded to four characters.
TEST_F(Notas, FacturacionAutomaticaSinBono)
{
    lineas({{"Chequera 12", "10", "12,1", "1", "12"}});
    // Exactly one of the two flags is on in each pass, so a condition that needed both would fail
    // here.
    for (const bool adicionales : {true, false}) {
        e.AutoFacturaAdicionales = adicionales;
        e.AutoFacturaAgregaOT = !adicionales;
        ADODB::Guion lista{ADODB::Sentencia{}};
        AgregaObservacionesConceptos(v, e, lista);
        ASSERT_EQ(noVacias(lista).size(), 1);
        const prueba::Insercion nota = prueba::leerInsercion(TextoSentencia(lista[1]));
        EXPECT_FALSE(nota.tiene("IdBono"));
        EXPECT_EQ(nota["IdTipoBono"], QStringLiteral("'   1'"));
        ejecutar(lista);
    }
}

// The action letter follows the flags in v: a new document writes A, a modified one writes M. The
// two rows are read in ID order, which is the order of the passes.
TEST_F(Notas, FilaDeAccionesAltaYModificacion)
{
    // The logged-in user is a global that outlives the test, so it is cleared again at the end.
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    DocumentoVenta d;
    d.cliente.cuenta = QStringLiteral(" C1 ");
    ClsCmnCptes cmn;
    for (const bool alta : {true, false}) {
        v.lEsAlta = alta;
        v.lEsModificacion = !alta;
        ADODB::Guion lista{ADODB::Sentencia{}};
        AgregaAccionComprobante(v, d, cmn, lista);
        // Here the statement takes the empty element that was waiting, and a new empty one
        // follows. One action gives two elements, unlike the notes, which leave the waiting
        // element empty.
        ASSERT_EQ(lista.size(), 2);
        EXPECT_TRUE(TextoSentencia(lista[0]).contains(QStringLiteral("V_MV_CPTEACCIONES")))
            << TextoSentencia(lista[0]).toStdString();
        EXPECT_TRUE(lista[1].texto.isEmpty());
        ejecutar(lista);
    }
    QStringList acciones;
    for (const auto &fila : filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES ORDER BY ID")))
        acciones << texto(fila, "TC") + u'/' + texto(fila, "IDCOMPROBANTE") + u'/' +
                        texto(fila, "TIPO_ACCION") + u'/' + texto(fila, "CUENTA");
    EXPECT_EQ(acciones, (QStringList{QStringLiteral("FC/000100000045A/A/C1"),
                                     QStringLiteral("FC/000100000045A/M/C1")}));
    ModGlobal::gUsuarioLogeado.clear();
}

class Stock : public Notas {
protected:
    void SetUp() override
    {
        Notas::SetUp();
        e.mLoteDespacho = QStringLiteral("D-1");
        e.mLoteAduana = QStringLiteral("ADU");
        e.mLoteOrigen = QStringLiteral("CN");
        e.mMotivoStockDefault = QStringLiteral("  10");
        e.ActualizaStock = [this](ClsCmnCptes::ArgumentosStock &a) {
            // The copy is taken before anything else happens, so recibidos holds the arguments
            // exactly as they were handed over.
            recibidos << a;
            if (falla) {
                // A failure is a message through Aviso plus HayError, with no exception and no
                // statement. The caller has to look at HayError to notice it.
                a.Aviso(QStringLiteral("Sin unidad de negocio"), QStringLiteral("Aviso al operador"), 16);
                a.HayError = true;
                return;
            }
            // The value is bound to a question mark instead of written into the text, which lets a
            // test see whether the binding survives the way into the list.
            a.agregarSentencia({QStringLiteral("INSERT INTO V_MV_STOCK (TC) VALUES (?)"), {Valor("FC")}});
            if (porSentencia)
                a.agregarSentencia({QStringLiteral("INSERT INTO V_MV_STOCK (TC) VALUES (?)"), {Valor("ND")}});
        };
        e.AvisoStock = [this](const QString &texto, const QString &, int) { avisos << texto; };
        // These raw forms matter to the checks: the date must become 05/03/2024, the seller "5"
        // must be padded to four characters, and the warehouse " 2 " must be trimmed.
        documento.encabezado.fecha = QDate(2024, 3, 5);
        documento.encabezado.vendedor = QStringLiteral("5");
        documento.encabezado.deposito = QStringLiteral(" 2 ");
        for (const char *codigo : {"A1", "B2"}) {
            LineaArticuloVenta l;
            l.stock.codigo = QString::fromLatin1(codigo);
            documento.articulos.append(l);
        }
    }

    DocumentoVenta documento;
    QList<ClsCmnCptes::ArgumentosStock> recibidos;
    QStringList avisos;
    bool falla = false;
    bool porSentencia = false; // the update gives two statements
};

TEST_F(Stock, ValoresEntregadosALaActualizacion)
{
    ADODB::Guion lista{ADODB::Sentencia{QStringLiteral("X"), {}}, ADODB::Sentencia{}};
    ASSERT_TRUE(AgregaMovimientosStock(v, documento, e, lista));
    // The list had X and one empty element. The call adds an empty one, the statement and a
    // closing empty one, which makes five with the statement at index 3.
    EXPECT_EQ(prueba::textos(lista),
              (QStringList{QStringLiteral("X"), QString(), QString(),
                           QStringLiteral("INSERT INTO V_MV_STOCK (TC) VALUES ('FC')"), QString()}));
    ASSERT_EQ(recibidos.size(), 1);
    // The reference points into recibidos, and the next call appends there. Everything read
    // through it has to come before the second AgregaMovimientosStock.
    const ClsCmnCptes::ArgumentosStock &a = recibidos[0];
    ASSERT_EQ(a.lineas.size(), 2); // the document's article lines, in order
    EXPECT_EQ(a.lineas[1].codigo, QStringLiteral("B2"));
    EXPECT_EQ(a.TC, QStringLiteral("FC"));
    EXPECT_EQ(a.SucNroLetra, QStringLiteral("000100000045A"));
    EXPECT_EQ(a.fecha, QStringLiteral("05/03/2024"));
    EXPECT_EQ(a.IdDeposito, QStringLiteral("2"));
    EXPECT_EQ(a.IdMotivoStock, QStringLiteral("  10"));
    EXPECT_EQ(a.Cuenta, QStringLiteral("C1"));
    EXPECT_TRUE(a.GeneraSentenciaSQL);
    // The missing technician is passed as the text "Null", not as an empty string.
    EXPECT_EQ(a.IdTecnico, QStringLiteral("Null"));
    EXPECT_EQ(a.IdVendedor, QStringLiteral("   5"));
    // The fixture does set lot, customs office and origin. They are held back because the document
    // is an invoice.
    EXPECT_TRUE(a.LoteFijo.isEmpty() && a.Aduana.isEmpty() && a.LoteOrigen.isEmpty());
    EXPECT_FALSE(a.EsTransferencia || a.MuestraCartel);

    // A credit note hands over the import lot data; an empty warehouse takes the setting.
    v.TC = QStringLiteral("NC");
    documento.encabezado.deposito.clear();
    // The warehouse in the document is now empty, so the stored setting "   7" is used. The check
    // trims the result and leaves its padding open.
    ModGlobal::GrabaDfg(QStringLiteral("DEPOSITODEFAULT"), Valor(QStringLiteral("   7")), QString(), false,
                        QStringLiteral("DATOS"), false);
    ASSERT_TRUE(AgregaMovimientosStock(v, documento, e, lista));
    const ClsCmnCptes::ArgumentosStock &nc = recibidos.last();
    EXPECT_EQ(nc.LoteFijo, QStringLiteral("D-1"));
    EXPECT_EQ(nc.Aduana, QStringLiteral("ADU"));
    EXPECT_EQ(nc.LoteOrigen, QStringLiteral("CN"));
    EXPECT_EQ(nc.IdDeposito.trimmed(), QStringLiteral("7"));
}

// Each statement of the update goes as an element of its own, its values still bound.
TEST_F(Stock, CadaSentenciaEnSuElemento)
{
    porSentencia = true;
    ADODB::Guion lista{ADODB::Sentencia{QStringLiteral("X"), {}}, ADODB::Sentencia{}};
    ASSERT_TRUE(AgregaMovimientosStock(v, documento, e, lista));
    ASSERT_EQ(lista.size(), 6);
    EXPECT_EQ(prueba::textos(lista),
              (QStringList{QStringLiteral("X"), QString(), QString(),
                           QStringLiteral("INSERT INTO V_MV_STOCK (TC) VALUES ('FC')"),
                           QStringLiteral("INSERT INTO V_MV_STOCK (TC) VALUES ('ND')"), QString()}));
    // textos() shows the values filled in, so the raw element is checked as well: the question
    // mark is still in the text and ND is still a separate value.
    EXPECT_EQ(lista[3].texto, QStringLiteral("INSERT INTO V_MV_STOCK (TC) VALUES (?)"));
    EXPECT_EQ(lista[4].valores, QList<Valor>{Valor("ND")});
}

// Stock stays put only when the document is for delivery, the setting leaves the movement to the
// delivery, and it is no loan return. Changing any one of the three brings the movement back, as
// the last three cases show.
TEST_F(Stock, RepartoSinMovimientoSalvoComodato)
{
    struct Caso {
        int reparto;
        bool descargaxReparto, comodato, mueve;
    };
    const Caso casos[] = {
        {1, true, false, false}, {2, true, false, false}, {1, true, true, true},
        {0, true, false, true},  {1, false, false, true},
    };
    for (const Caso &c : casos) {
        e.ChkReparto = c.reparto;
        e.mDescargaStockxReparto = c.descargaxReparto;
        e.mDevolucionEnComodato = c.comodato;
        recibidos.clear();
        ADODB::Guion lista{ADODB::Sentencia{}};
        // A skipped movement also returns true. False is kept for a failed update, so the save
        // goes on in both kinds of case.
        EXPECT_TRUE(AgregaMovimientosStock(v, documento, e, lista));
        EXPECT_EQ(recibidos.size(), c.mueve ? 1 : 0) << c.reparto << c.descargaxReparto << c.comodato;
        EXPECT_EQ(noVacias(lista).size(), c.mueve ? 1 : 0);
    }
}

// After a failure the list has the same two elements as before, the function returns false, and
// the message has reached AvisoStock once.
TEST_F(Stock, FallaDeLaActualizacion)
{
    falla = true;
    ADODB::Guion lista{ADODB::Sentencia{QStringLiteral("X"), {}}, ADODB::Sentencia{}};
    EXPECT_FALSE(AgregaMovimientosStock(v, documento, e, lista));
    EXPECT_EQ(prueba::textos(lista), (QStringList{QStringLiteral("X"), QString()}));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Sin unidad de negocio")});
}

TEST(SalidaConMensaje, MuestraYMarcaElError)
{
    DialogosDePrueba dialogos;
    // The answer is queued before the call that opens the box. Afterwards the flag passed by
    // reference is set, and the box has the critical icon.
    dialogos->responder(vbOK);
    bool hayError = false;
    SalidaConMensaje(QStringLiteral("El cliente no tiene crédito"), hayError);
    EXPECT_TRUE(hayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El cliente no tiene crédito"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención!!!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
}

} // namespace
