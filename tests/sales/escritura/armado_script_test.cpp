// The save script of a sales document run on the engine of this run: the order its batch holds, the
// pending supplier-return note numbered inside the save, what closes the origin documents, and the
// reconciliation of a pending supplier credit note by a debit note.
#include "sales/escritura/armado_script.h"

#include "sales/escritura/grabacion_cpte.h"

#include "accounting/formulario/frmasientondproncpe.h"
#include "controls/barrautiljix.h"
#include "sales/escritura/conciliaciones_venta.h"
#include "util/globales.h"

#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_contraasiento.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion_prueba.h"
#include "document/totales/clstotales.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/escritura/tras_grabar.h"
#include "sales/grabacion/politicas.h"
#include "sales/totales/modelo_totales.h"
#include "startup/carga_configuracion.h"

#include "sales/formulario_grabacion_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/guion_prueba.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Ventas;

// Shared fixture for every test here. It joins the numbering database of ConNumeracion with the
// save form of FormularioDeGrabacion, and leaves a ready sales document of 10 March 2026 for
// client 1001, letter A, with one article line. A test chooses the document type, adjusts the
// document and calls grabar(), then reads the outcome from hayError, the batch text in g.Lote and
// the tables.
class ArmadoScript : public prueba::ConNumeracion, protected prueba::FormularioDeGrabacion {
protected:
    void SetUp() override
    {
        // The base goes first, so the globals saved below are the values it leaves. TearDown
        // mirrors this, putting them back before the base's own TearDown.
        prueba::ConNumeracion::SetUp();
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        lote = gGeneracionPorLote;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        // The unit is kept right-aligned in four characters, blanks included.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Batch generation silences the reconciliation question, so it starts off and a test that
        // wants it turns it on.
        gGeneracionPorLote = false;
        FijarProgramaFacturacionAutomatica(QString());

        unirGrabacion();
        // The fiscal year is fixed at 2026. Together with the March date below it selects month 3
        // of 2026, the month in which NotaPendiente stores its last entry, number 4.
        chequeos.obtienePeriodoEjercicio = [](const QString &) { return 2026; };
        documentoVenta.encabezado.fecha = QDate(2026, 3, 10);
        documentoVenta.cliente.cuenta = QStringLiteral("1001");
        documentoVenta.cliente.condicionIva = QStringLiteral("1");
        documentoVenta.condiciones.condicionVenta = QStringLiteral("1");
        documentoVenta.numero.letra = QStringLiteral("A");
        lineaVenta(1, "A1", "Harina", "2");
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        gGeneracionPorLote = lote;
        prueba::ConNumeracion::TearDown();
    }

    // Chooses the document type and opens its book for branch 1, letter A. The counter holds the
    // number the next document will take: with the default 1 the saved document is 000100000001A,
    // and with 8 it is 000100000008A and the counter moves on to 9.
    void tipo(const char *codigo, const char *caption, int ultimo = 1)
    {
        tipoDocumento(QString::fromLatin1(codigo), QString::fromUtf8(caption));
        libro(codigo, 1, QStringLiteral("A"), prueba::letra("A", 1, ultimo));
    }
    // Names the document this one applies to, its key kept in the three pieces as typed. Branch
    // 0009, number 00000001 and letter A are the document stored as 000900000001A.
    void aplicado(const char *tc, const char *suc, const char *nro, const char *letra)
    {
        documentoVenta.encabezado.tipoAplicado = QString::fromLatin1(tc);
        documentoVenta.aplicadoComoSeEscribio = {QString::fromLatin1(suc), QString::fromLatin1(nro),
                                                 QString::fromLatin1(letra)};
    }
    // The form's boxes and grid as the document of SetUp, with that type chosen (its book's last
    // number 1), for the tests of what the form hands down.
    void formulario(const char *codigo, const char *caption)
    {
        // These are the values SetUp writes straight into documentoVenta, here as the texts a user
        // would type. Nothing below calls libro, so the caller provides the book: one test calls
        // it afterwards, and the Conciliacion fixture has already done so through tipo.
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral("1001");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        campo("LETRA") = QStringLiteral("A");
        linea(1, "A1", "Harina", "2");
        f.CmbTC = {ItemTC(QString::fromUtf8(caption), QString::fromLatin1(codigo))};
        // The type must be in the list and selected before FNTC runs, since that call acts on the
        // chosen type.
        f.ListIndex = 0;
        f.FNTC();
    }
    int n(const QString &consulta) { return cuenta(consulta); }
    int filasDe(const char *tabla)
    {
        // The table name goes into the text as it is, so pass only fixed names.
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(tabla)));
    }
    // Reads the counter of letter A, which is the number still to be given out. A save that was
    // undone must leave it where it was.
    long contador(const char *tc)
    {
        return n(QStringLiteral("SELECT A_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = '%1'")
                     .arg(QLatin1String(tc)));
    }
    // Gives the first column of the first row as text, so the query should select a single column.
    // With no row it returns the text <ninguna>, which lets a test expect the absence of a row in
    // the same comparison as a value.
    QString valor(const QString &consulta)
    {
        const auto fs = filas(consulta);
        return fs.isEmpty() ? QStringLiteral("<ninguna>") : fs.first().constBegin().value().textoNoNulo();
    }
    // The position of each text in the batch that ran, in the order given; each must be there.
    void enOrden(const QStringList &textos)
    {
        // Starting at -1 makes the first search begin at position 0. Each later one begins after
        // the start of the previous match, so a text that appears only earlier in the batch counts
        // as missing.
        qsizetype anterior = -1;
        for (const QString &t : textos) {
            const qsizetype i = g.Lote.indexOf(t, anterior + 1);
            // A text not found gives -1, which is never greater than the previous position. The
            // assertion leaves only this helper: the calling test is marked as failed but goes on.
            ASSERT_GT(i, anterior) << t.toStdString() << "\n" << g.Lote.toStdString();
            anterior = i;
        }
    }

private:
    // The globals as they were before the test, held for TearDown.
    QString usuario, unidad;
    bool lote = false;
};

// ---- The pending supplier-return note of a returning delivery note ---------------------------------

class NotaPendiente : public ArmadoScript {
protected:
    // Sets up a delivery note that returns goods to a supplier, with a two-line NCPE entry waiting
    // to be stored with it. Both books stand at 8, so the two documents get the same id text,
    // 000100000008A, and are told apart by their type.
    void SetUp() override
    {
        ArmadoScript::SetUp();
        tipo("RM", "Remito", 8);
        libro("NCPE", 1, QStringLiteral("A"), prueba::letra("A", 1, 8));
        // Set after the type is chosen, because choosing a type also changes launch flags, as
        // mRemitoTR shows in the transport test.
        documentoVenta.banderas.lanzamiento.mDevolucionProveedores = true;
        documentoVenta.encabezado.deposito = QStringLiteral("1");
        // The register of an NCPE is found through these rows: the type belongs to CPR, whose
        // highest entry in month 3 of 2026 is 4. The pending note must therefore get entry 5.
        for (const char *sql : {
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CPR', 'Compras')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', 'CPR')",
                 // The last entry of the month in the purchases register.
                 "INSERT INTO MV_ASIENTOS (TC, Mes_Operativo, PERIODO, Tipo_Reg, [Numero Asiento]) "
                 "VALUES ('FCC', 3, 2026, 'CPR', 4)",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        // Branch and letter have to match the NCPE book opened above, since the note takes its
        // number from that book.
        g.mNCPESucursal = QStringLiteral("0001");
        g.mNCPELetra = QStringLiteral("A");
        // The five parameters are, in order, the number, the account, the side, the entry number
        // and the detail. Number and entry number stay open because they are known only inside the
        // save.
        const QString linea =
            QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, "
                           "[DEBE-HABER], IMPORTE, Mes_Operativo, PERIODO, Tipo_Reg, "
                           "[Numero Asiento], Detalle) VALUES ('NCPE', '0001', ?, 'A', ?, ?, "
                           "700, 3, 2026, 'CPR', ?, ?)");
        // The N placeholder becomes the note's number and the A placeholder its entry number. They
        // are written here in upper, lower and mixed case, and once inside a longer text, to show
        // that casing does not matter and that part of a value is replaced too. The two lines
        // balance, 700 on each side.
        g.mScriptNCPE = {
            {linea,
             {Valor("@NNNNNN@"), Valor("2101"), Valor("H"), Valor("@AAAAAA@"),
              Valor(QStringLiteral("Devolución de O'Brien"))}},
            {linea,
             {Valor("@nnnnnn@"), Valor("1101"), Valor("D"), Valor("@aaaaaa@"), Valor("Nota @NnNnNn@")}}};
    }
    int lineasDeLaNota()
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS WHERE TC = 'NCPE'"));
    }
};

// Walks one pending note through four saves: one that fails, two that succeed and one with a blank
// script. The numbers build on each other, so the order of the blocks matters.
TEST_F(NotaPendiente, NumeradaYGuardadaConElRemito)
{
    // A failed save: the book of the notes as it was, nothing of the note or the delivery note.
    etapas.estadoRecepcion = [](ADODB::Guion &lista, const QString &, const QString &) {
        // The table does not exist, so the batch breaks while it runs, after the numbering has
        // started. That puts the rollback to the test rather than a check made beforehand.
        lista << ADODB::Sentencia{QStringLiteral("INSERT INTO NO_EXISTE (X) VALUES (1)"), {}};
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    // Both counters must still be 8: a number taken by a save that is undone goes back to its
    // book.
    EXPECT_EQ(contador("NCPE"), 8);
    EXPECT_EQ(contador("RM"), 8);
    EXPECT_EQ(lineasDeLaNota(), 0);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);

    etapas.estadoRecepcion = {};
    // With the number cleared the next save asks the book for one again.
    documentoVenta.numero.numero.clear();
    // A copy taken before the save, to prove below that the placeholders are filled in on another
    // copy and not in g.mScriptNCPE itself.
    const ADODB::Guion guion = g.mScriptNCPE;
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(g.mNCPENumero, QStringLiteral("00000008"));
    // The entry number is held as text with a blank in front, while the stored column reads as
    // plain 5.
    EXPECT_EQ(g.mNCPEAsiento, QStringLiteral(" 5"));
    ASSERT_EQ(g.mScriptNCPE.size(), guion.size()); // kept with its placeholders for the next save
    for (qsizetype i = 0; i < guion.size(); ++i)
        EXPECT_EQ(g.mScriptNCPE[i].valores, guion[i].valores);
    // Sorting by account puts the debit line, 1101, first and the credit line, 2101, second, the
    // reverse of their order in the script.
    const auto l = filas(QStringLiteral("SELECT NUMERO, [Numero Asiento] AS ASIENTO, Detalle FROM "
                                        "MV_ASIENTOS WHERE TC = 'NCPE' ORDER BY CUENTA"));
    ASSERT_EQ(l.size(), 2);
    for (const auto &fila : l) {
        EXPECT_EQ(fila[QStringLiteral("NUMERO")].textoNoNulo(), QStringLiteral("00000008"));
        EXPECT_EQ(fila[QStringLiteral("ASIENTO")].CLng(), 5);
    }
    // The mixed-case placeholder inside the text was replaced and the words around it kept. Row
    // keys are read in upper case, whatever casing the query used.
    EXPECT_EQ(l[0][QStringLiteral("DETALLE")].textoNoNulo(), QStringLiteral("Nota 00000008"));
    // The apostrophe is stored once, as it was given: quoting belongs to the batch text and not to
    // the data.
    EXPECT_EQ(l[1][QStringLiteral("DETALLE")].textoNoNulo(), QStringLiteral("Devolución de O'Brien"));
    EXPECT_EQ(contador("NCPE"), 9);
    EXPECT_EQ(contador("RM"), 9);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
    // The note's counter statements run once.
    EXPECT_EQ(g.Lote.count(QStringLiteral("_ULTIMO_NRO"), Qt::CaseInsensitive), 1) << g.Lote.toStdString();

    // The next one takes the next number and entry number.
    documentoVenta.numero.numero.clear();
    // The script still has its placeholders, so the same two lines are stored again under number 9
    // and entry 6, which makes four lines in all.
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(g.mNCPENumero, QStringLiteral("00000009"));
    EXPECT_EQ(g.mNCPEAsiento, QStringLiteral(" 6"));
    EXPECT_EQ(lineasDeLaNota(), 4);

    // An empty script writes no note.
    g.mScriptNCPE = {{QStringLiteral("  \r\n "), {}}};
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_EQ(lineasDeLaNota(), 4);
    // The note's counter stays at 10 because a script of nothing but blanks and line breaks takes
    // no number. The delivery note's is at 11 after three good saves starting from 8.
    EXPECT_EQ(contador("NCPE"), 10);
    EXPECT_EQ(contador("RM"), 11);
}

// The note as the pending-differences form leaves it after accepting its proposal: stored with the
// delivery note in one transaction, under the note's number and entry number, applied to the
// delivery note; refused whole when one of its lines falls in a finalised reconciliation.
class NotaDeLaVentana : public NotaPendiente {
protected:
    // Adds nothing; it only gives the form a toolbar object to be built with.
    class Barra : public BarraUtilJix {};
    // Stands in for the form's window: the searches and focus changes do nothing, and hiding is
    // counted, because the form hides its window when its entry is accepted.
    class Ventana : public Contabilidad::VentanaNCPE {
    public:
        int ocultada = 0;
        void MuestraBusquedaCodigo(int, std::int16_t) override {}
        void Foco(int) override {}
        void Ocultar() override { ++ocultada; }
    };
    // Drives the real accounting form to produce the pending script, which then replaces the
    // handwritten two-line one of NotaPendiente. The numbering data of that fixture stays in use.
    void SetUp() override
    {
        NotaPendiente::SetUp();
        // The form finds the supplier through account P001, and the two contra accounts through
        // the configuration keys: goods differences go to 5.1.01 and their VAT to 1.1.05.
        for (const char *sql : {
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, TIPOVISTA) VALUES ('P001', 'Molinos', "
                 "0, "
                 "'PR')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('5.1.01', 'Diferencias', 0)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('1.1.05', 'IVA', 0)",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'CuentaDifMercaderia', "
                 "'5.1.01')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                 "'CuentaDifMercaderiaIVA', "
                 "'1.1.05')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        // Kept for TearDown, and changed before the form is built so that the form works with two
        // decimals throughout.
        decimales = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        nota = std::make_unique<Contabilidad::FrmAsientoNDPRoNCPE>(barra, ventana);
        // The rate, 21, gives the amounts the tests expect: 1000 net carries 210 of VAT and makes
        // a total of 1210 for the supplier.
        nota->TasaIVA = QStringLiteral("21");
        nota->FechaFac = QStringLiteral("10/03/2026");
        nota->UnegFac = QStringLiteral("Null");
        nota->GenerarNDPRoNCPE(false, Moneda(1000), Moneda(), QStringLiteral("P001"),
                               QStringLiteral("Devolución O'Brien"));
        // The document the note applies to. Its id can be written in advance because the delivery
        // note's book stands at 8.
        nota->Tc_O = QStringLiteral("RM");
        nota->Cpte_O = QStringLiteral("000100000008A");
        nota->txtfields_LostFocus(nota->Indice(QStringLiteral("1D"))); // line 12 takes the VAT
        // The click handler is given a named string. Inside this function the name hides the
        // fixture's grabar(), so the save itself is left to the tests.
        QString grabar = QStringLiteral("GRABAR");
        nota->UtilJix1_click(grabar);
        // Only after the click does SqlTemp hold the entry to store. Branch and letter are taken
        // from the same form so that the save numbers the note in the book the script was written
        // for.
        g.mScriptNCPE = nota->SqlTemp;
        g.mNCPESucursal = nota->Suc;
        g.mNCPELetra = nota->Letra;
    }
    void TearDown() override
    {
        // The form goes first, while the bar, the window and everything set up by the base
        // fixtures still exist.
        nota.reset();
        ModGlobal::gCantidadDecimales = decimales;
        NotaPendiente::TearDown();
    }
    QString decimales;
    Barra barra;
    Ventana ventana;
    // Declared after the bar and the window it is built with, so that it is also destroyed before
    // them.
    std::unique_ptr<Contabilidad::FrmAsientoNDPRoNCPE> nota;
};

TEST_F(NotaDeLaVentana, GuardadaConElRemito)
{
    // One hiding means that the form accepted the entry. Without it there would be no valid script
    // to save.
    ASSERT_EQ(ventana.ocultada, 1);
    grabar();
    ASSERT_FALSE(hayError);
    // The sequence keeps the order of the form: supplier, differences, VAT.
    const auto l =
        filas(QStringLiteral("SELECT NUMERO, [Numero Asiento] AS ASIENTO, CUENTA, DETALLE, IMPORTE FROM "
                             "MV_ASIENTOS WHERE TC = 'NCPE' ORDER BY SECUENCIA"));
    ASSERT_EQ(l.size(), 3);
    const char *cuentas[] = {"P001", "5.1.01", "1.1.05"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(l[k][QStringLiteral("NUMERO")].textoNoNulo(), QStringLiteral("00000008"));
        EXPECT_EQ(l[k][QStringLiteral("ASIENTO")].CLng(), 5);
        EXPECT_EQ(l[k][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), QString::fromLatin1(cuentas[k]));
        EXPECT_EQ(l[k][QStringLiteral("DETALLE")].textoNoNulo(), QStringLiteral("Devolución O'Brien"));
    }
    // The VAT line is 21% of 1000.
    EXPECT_EQ(l[2][QStringLiteral("IMPORTE")].CCur(), Moneda(210));
    const auto a =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION "
                             "WHERE TC = 'NCPE'"));
    ASSERT_EQ(a.size(), 1);
    // The two ids are equal because both books stood at 8; the application joins an NCPE and an
    // RM.
    EXPECT_EQ(a[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), QStringLiteral("000100000008A"));
    EXPECT_EQ(a[0][QStringLiteral("IDCOMPROBANTE_ORIGEN")].textoNoNulo(), QStringLiteral("000100000008A"));
    // The application covers the whole note, 1000 plus 210.
    EXPECT_EQ(a[0][QStringLiteral("IMPORTE")].CCur(), Moneda(1210));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);

    // Loaded for change and saved with one amount changed: its lines and its application replaced.
    Contabilidad::FrmAsientoNDPRoNCPE cambio(barra, ventana);
    // Loading by type and id brings back the stored note, so this second form works on real rows
    // and not on leftovers of the first.
    cambio.CargarParaModificar(QStringLiteral("NCPE"), QStringLiteral("000100000008A"));
    cambio.Tc_O = QStringLiteral("RM");
    cambio.Cpte_O = QStringLiteral("000100000008A");
    // The differences line drops from 1000 to 900 and the VAT line rises from 210 to 310. The sum
    // is still 1210, so the entry keeps balancing against the supplier's line.
    cambio.PonerTexto(cambio.Indice(QStringLiteral("2H")), QStringLiteral("900"));
    cambio.PonerTexto(cambio.Indice(QStringLiteral("12H")), QStringLiteral("310"));
    cambio.ActualizarDatos();
    ASSERT_FALSE(cambio.HayError());
    // Here the form's script runs without the sales save, so the test opens and closes the
    // transaction itself.
    db->gCnn().BeginTrans();
    db->gCnn().Execute(cambio.SqlTemp);
    db->gCnn().CommitTrans();
    // Still three lines and one application: the old ones were deleted, as adding to them would
    // give six and two.
    EXPECT_EQ(lineasDeLaNota(), 3);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_APLICACION WHERE TC = 'NCPE'")), 1);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS WHERE TC = 'NCPE' AND IMPORTE = 900")),
              1);
}

TEST_F(NotaDeLaVentana, UnaLineaEnUnaConciliacionFinalizadaNoGuardaNada)
{
    // The range covers the whole of March 2026, so it takes in the note's date, the 10th. The
    // account is that of the VAT line, the last of the three, so the check has to go through the
    // entire script.
    ejecutar(*db,
             QStringLiteral("INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES "
                            "('1.1.05', '2026-03-01', '2026-03-31', 8)"));
    // The check is connected in this test only; the other tests of the fixture save without it.
    etapas.validaCuentasConc = ConciliacionesContables().ValidaGuion;
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("La cuenta 1.1.05 ")));
    EXPECT_EQ(lineasDeLaNota(), 0);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    // The number goes back as well, so the refusal leaves no gap in the book of the notes.
    EXPECT_EQ(contador("NCPE"), 8);
}

// The note's fields are values: a letter with an apostrophe is refused by the numbering, after the
// rollback, and nothing is stored.
TEST_F(NotaPendiente, LetraConApostrofeSeRechaza)
{
    // Only the letter changes. The script and the book stay valid, so the refusal can come from
    // nothing else.
    g.mNCPELetra = QStringLiteral("A'");
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("La letra Informada no es Valida")))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(contador("NCPE"), 8);
    EXPECT_EQ(contador("RM"), 8);
    EXPECT_EQ(lineasDeLaNota(), 0);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    // Level 0 means that no transaction was left open behind the message.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// The note's entry number cannot be read inside the save's transaction (here its table of cost-centre
// lines is gone): the save rolls back and tells that failure once, with nothing stored.
TEST_F(NotaPendiente, SinNumeroDeAsientoSeInformaLaFallaUnaVez)
{
    // The table is read to work out the next entry number, so the failure comes while the save's
    // transaction is open and before the note's lines are written.
    ejecutar(*db, QStringLiteral("DROP TABLE MV_ASIENTOSCCOSTO"));
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    // Exactly one message: the failure inside must not be followed by a second, general one about
    // the save.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(
        dialogos->vistos()[0].texto.contains(QStringLiteral("MV_ASIENTOSCCOSTO"), Qt::CaseInsensitive))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_EQ(contador("NCPE"), 8);
    EXPECT_EQ(contador("RM"), 8);
    EXPECT_EQ(lineasDeLaNota(), 0);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// The order of the batch: the credit row, the note's counter and script, the document's rows, the
// picked documents' applications, the loan returned, the links after the entry.
TEST_F(NotaPendiente, OrdenDelLote)
{
    // Returning true and filling the statement stands for a client over the credit limit whose
    // sale was authorised. The id is written by hand and matches the number the book will give.
    chequeos.filtroCreditoExcedido = [](const GrabacionVentas &, ADODB::Sentencia &sql, bool &) {
        sql = SentenciaCreditoExcedido(QDateTime(QDate(2026, 3, 10), QTime(9, 0)), QStringLiteral("RM"),
                                       QStringLiteral("000100000008A"), QStringLiteral("OPERADOR"));
        return true;
    };
    // A type used nowhere else in the batch, so that the statement closing the loan can be found
    // without confusing it with the RM being saved.
    aplicado("RMS", "0009", "00000001", "A");
    documentoVenta.banderas.devolucionEnComodato = true;
    g.armado.mTieneBonosNC = true;
    g.armado.notas.AutoFacturaAdicionales = true;
    g.armado.notas.AutoFacturaAgregaOT = true;
    QStringList llamadas;
    // Builds a statement that is valid to run but changes nothing, since no document has that type
    // and the column is set to itself. The type serves as a label to look for in the batch.
    auto marca = [](const char *que) {
        return QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = FINALIZADA WHERE TC = '%1'")
            .arg(QLatin1String(que));
    };
    prueba::ArmadoDePrueba &s = rutinasArmado;
    s.aplicaCptesAgrupados = [&](const DocumentoVenta &, ADODB::Guion &lista, const QString &tc,
                                 const QString &id) {
        llamadas << QStringLiteral("agrupados ") + tc + u' ' + id;
        // This routine works on the save's own list: it fills the last statement, which is left
        // open for it, and then adds a new empty one for whoever comes next. The list must not be
        // empty when it is called.
        lista.last() = ADODB::Sentencia{marca("AGR"), {}};
        lista << ADODB::Sentencia{};
    };
    s.scriptMutualesFacturadas = [&](const DocumentoVenta &, const QString &id, bool &, QString &) {
        // Returns no statements, so the call shows up in the record of calls but has no place in
        // the batch order checked below.
        llamadas << QStringLiteral("mutuales ") + id;
        return ADODB::Guion{};
    };
    s.scriptBonosNC = [&](const DocumentoVenta &, const QString &id) {
        // The comma records the call first and then yields the script as the returned value.
        return llamadas << QStringLiteral("bonos ") + id, ADODB::Guion{{marca("BON"), {}}};
    };
    s.scriptTareasOTFacturadas = [&](const DocumentoVenta &, const QString &id, bool) {
        return llamadas << QStringLiteral("tareas ") + id, ADODB::Guion{{marca("TAR"), {}}};
    };
    s.scriptAplicacionOT = [&](const DocumentoVenta &, const QString &id, bool) {
        return llamadas << QStringLiteral("ot ") + id, ADODB::Guion{{marca("OTA"), {}}};
    };
    grabar();
    ASSERT_FALSE(hayError);
    // Each routine already receives the final id, which shows that the document is numbered before
    // any of them is called.
    EXPECT_EQ(llamadas,
              (QStringList{QStringLiteral("agrupados RM 000100000008A"),
                           QStringLiteral("mutuales 000100000008A"), QStringLiteral("bonos 000100000008A"),
                           QStringLiteral("tareas 000100000008A"), QStringLiteral("ot 000100000008A")}));
    // The batch is plain text, so the apostrophe of the note's detail appears doubled here. The
    // counter text comes before that detail because the note has to be numbered before its lines
    // can be written.
    enOrden({QStringLiteral("INSERT INTO MA_CLAVEPIN"), QStringLiteral("_ULTIMO_NRO"),
             QStringLiteral("'Devolución de O''Brien'"), QStringLiteral("INSERT INTO V_MV_CPTE"),
             QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS"), QStringLiteral("INSERT INTO V_MV_CPTEACCIONES"),
             marca("AGR"), QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = 'RMS'"),
             marca("BON"), marca("TAR"), marca("OTA")});
}

// An article line with no quantity is left out of the stored lines; the save leaves the grid as it
// is and tells the form (which blanks the line once the save returns).
TEST_F(ArmadoScript, LaLineaSinCantidadNoSeGuardaYLaGrillaQuedaParaElFormulario)
{
    // Goes through the form's boxes and grid, since the test is about what the grid still shows
    // after the save.
    formulario("RM", "Remito");
    libro("RM", 1, QStringLiteral("A"), prueba::letra("A", 1, 1));
    // The line without quantity sits between two good ones, so leaving it out must not cut off the
    // line after it.
    linea(2, "B2", "Vacia", "0");
    linea(3, "C3", "Azucar", "1");
    actualizarDatos();
    ASSERT_FALSE(f.mHayError);
    EXPECT_TRUE(g.mLineasSinCantidadQuitadas);
    // Two of the three lines are stored, A1 and C3.
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1'")
                    .arg(g.SucNroLetra)),
              2);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = 'B2'")), 0);
    EXPECT_EQ(g2.TextMatrix(2, ColArticulo::Codigo), QStringLiteral("B2"));
    EXPECT_EQ(g2.TextMatrix(2, ColArticulo::Descripcion), QStringLiteral("Vacia"));
}

// ---- What closes the origin documents --------------------------------------------------------------

TEST_F(ArmadoScript, EquipoDeUnaRecepcion)
{
    tipo("REC", "Recepción");
    // The apostrophe checks both sides: doubled in the batch text, single in the stored column.
    documentoVenta.encabezado.codigoMant = QStringLiteral("O'Higgins 12");
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_TRUE(
        g.Lote.contains(QStringLiteral("UPDATE V_MV_CPTE SET CodigoMant='O''Higgins 12' WHERE TC = 'REC'")))
        << g.Lote.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGOMANT FROM V_MV_CPTE WHERE TC = 'REC'")),
              QStringLiteral("O'Higgins 12"));

    // Blanks only: no update.
    documentoVenta.encabezado.codigoMant = QStringLiteral("   ");
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_FALSE(g.Lote.contains(QStringLiteral("CodigoMant="), Qt::CaseInsensitive));
}

TEST_F(ArmadoScript, RemitoDeTransporteYDevolucionEnComodato)
{
    // A transport delivery note is stored finalised; the stock rows it took are reviewed.
    tipo("RM-O", "Remito p/Transporte");
    // The second half changes to RM with tipoDocumento, which opens no book, so the book is opened
    // here.
    libro("RM", 1, QStringLiteral("A"), prueba::letra("A", 1, 1));
    // The flag follows from choosing the type; the test never sets it by hand.
    ASSERT_TRUE(documentoVenta.banderas.lanzamiento.mRemitoTR);
    // The origin document and its stock row start at 0, so any other value after the save was put
    // there by the save.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FINALIZADA) VALUES ('RM', "
                                 "'000900000001A', 0)"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, REVISADO) VALUES "
                                 "('RM', '000900000001A', 0, 0)"));
    aplicado("RM", "0009", "00000001", "A");
    grabar();
    ASSERT_FALSE(hayError);
    // Compared with 0 and not with 1, so any value that stands for true is accepted.
    EXPECT_NE(n(QStringLiteral("SELECT FINALIZADA AS N FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'")
                    .arg(g.SucNroLetra)),
              0);
    EXPECT_NE(n(QStringLiteral("SELECT REVISADO AS N FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000900000001A'")),
              0);

    // Goods on loan returned: the delivery note they went with is finalised (not as the origin of a
    // delivery note, with RemitoDeRemito).
    ajuste("RemitoDeRemito", "SI");
    // Clears what the first half left, so that a finalised origin below can only come from the
    // second save.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0"));
    tipoDocumento(QStringLiteral("RM"), QStringLiteral("Remito"));
    ASSERT_FALSE(documentoVenta.banderas.lanzamiento.mRemitoTR);
    documentoVenta.banderas.devolucionEnComodato = true;
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_NE(
        n(QStringLiteral("SELECT FINALIZADA AS N FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000900000001A'")), 0);
    // The type and id come from the applied document, 0009-00000001-A, and not from the one being
    // saved.
    EXPECT_TRUE(g.Lote.contains(QStringLiteral(
        "UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000001A' ")));
}

// A document for the fiscal printer is stored waiting for its print, in the save's batch; the print
// settles it: printed, or still waiting when the printer did not confirm it. Any other document
// leaves no row.
TEST_F(ArmadoScript, ElComprobanteFiscalQuedaEsperandoSuImpresion)
{
    auto falso = std::make_unique<Ventas::ControladorFiscalFalso>();
    // A reference to the fake is taken before its ownership passes on, so that the loop can change
    // how it behaves. It is valid until the previous printer is put back at the end.
    Ventas::ControladorFiscalFalso &impresora = *falso;
    auto anterior = Ventas::fijarRtPrnFiscal(std::move(falso));
    Ventas::EstadoTrasGrabar t;
    // The save reports what follows it through this pointer to a local variable, so it must be set
    // to null again before the test ends.
    g.tras = &t;
    tipo("FC", "Factura");
    const struct {
        bool fiscal;
        Ventas::ControladorFiscalFalso::Impresion impresion;
        const char *estado;
    } casos[] = {
        {true, Ventas::ControladorFiscalFalso::Impresion::Imprime, "I"},
        {true, Ventas::ControladorFiscalFalso::Impresion::SinConfirmar, "P"},
        {false, Ventas::ControladorFiscalFalso::Impresion::Imprime, "<ninguna>"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.estado);
        documentoVenta.banderas.enControladorFiscal = caso.fiscal;
        impresora.impresion = caso.impresion;
        documentoVenta.numero.numero.clear();
        // Each round has its own dialogs, so an answer prepared for one case cannot be used up by
        // another.
        DialogosDePrueba avisos;
        // Only a print left unconfirmed shows a message, so only that case prepares an answer.
        if (caso.impresion == Ventas::ControladorFiscalFalso::Impresion::SinConfirmar)
            avisos->responder(vbOK);
        grabar();
        // A print left unconfirmed is not a failed save: the document stays stored, and only the
        // state of its row tells the difference.
        ASSERT_FALSE(hayError);
        EXPECT_EQ(g.Lote.contains(QStringLiteral("INSERT INTO MV_CPTE_FISCAL")), caso.fiscal)
            << g.Lote.toStdString();
        EXPECT_EQ(
            valor(QStringLiteral("SELECT ESTADO FROM MV_CPTE_FISCAL WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                      .arg(g.SucNroLetra)),
            QString::fromLatin1(caso.estado));
    }
    g.tras = nullptr;
    Ventas::fijarRtPrnFiscal(std::move(anterior));
}

// ---- A debit note reconciles the pending supplier credit note it applies to ------------------------

class Conciliacion : public ArmadoScript {
protected:
    // A debit note of 1000 applied to the stored credit note NCPE 0001-00000008-A. That note's
    // entry has 1000 on the debit side against 700 and 300 on the credit side, and is applied to a
    // delivery note for 1000.
    void SetUp() override
    {
        ArmadoScript::SetUp();
        tipo("ND", "Nota de Débito");
        aplicado("NCPE", "0001", "00000008", "A");
        documentoVenta.totales.otros = Moneda(1000);
        for (const char *sql : {
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE, "
                 "Secuencia) "
                 "VALUES ('NCPE', '0001', '00000008', 'A', '1101', 'D', 1000, 1)",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE, "
                 "Secuencia) "
                 "VALUES ('NCPE', '0001', '00000008', 'A', '2101', 'H', 700, 2)",
                 "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], IMPORTE, "
                 "Secuencia) "
                 "VALUES ('NCPE', '0001', '00000008', 'A', '2102', 'H', 300, 3)",
                 "INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, Tco_Origen, "
                 "IDCOMPROBANTE_ORIGEN, Importe) VALUES ('NCPE', '000100000008A', '0001', '00000008', 'A', "
                 "'RM', "
                 "'000100000003A', 1000)",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        // Replaces the reversing routine by one that records its arguments and returns a single
        // line. The line carries letter C, so it can be told from the note's own lines, which have
        // letter A.
        rutinasArmado.generaContraAsiento = [this](const QString &tc, const QString &suc, const QString &nro,
                                                   const QString &letra, const QString &tcContra,
                                                   bool reaplica, const QString &tcNuevo,
                                                   const QString &idNuevo) {
            contra << QStringList{tc,      suc,      nro,
                                  letra,   tcContra, reaplica ? QStringLiteral("True") : QString(),
                                  tcNuevo, idNuevo}
                          .join(u'|');
            return ADODB::Guion{
                {QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], "
                                "IMPORTE) VALUES ('NCPE', '0001', '00000008', 'C', '2101', 'D', 700)"),
                 {}}};
        };
    }
    // Counts only the note's own lines; those of a reversal have letter C and are left out.
    int conciliadas()
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS WHERE TC = 'NCPE' AND LETRA = 'A' AND "
                                "CONCILIADO = 1"));
    }
    int aplicaciones()
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_APLICACION WHERE TC = 'NCPE'"));
    }
    QStringList contra;
};

TEST_F(Conciliacion, ImportesQueCoincidenNoPreguntan)
{
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // The routine receives the credit note's key, the request to apply again, and the type and id
    // of the new debit note, which is already numbered at this point.
    EXPECT_EQ(contra, QStringList{QStringLiteral("NCPE|0001|00000008|A|NCPE|True|ND|000100000001A")});
    // The old applications go first, then the reversal is written and last the lines are marked as
    // reconciled.
    enOrden(
        {QStringLiteral(
             "DELETE MV_APLICACION WHERE TC = 'NCPE' AND SUCURSAL = '0001' AND NUMERO = '00000008' AND "
             "LETRA = 'A'"),
         QStringLiteral("VALUES ('NCPE', '0001', '00000008', 'C'"),
         QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = 'NCPE' AND SUCURSAL = '0001'")});
    EXPECT_EQ(conciliadas(), 3);
    // The note's one application is deleted, and the replaced routine writes no new one.
    EXPECT_EQ(aplicaciones(), 0);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
}

TEST_F(Conciliacion, ImportesDistintosPreguntan)
{
    // Account 2102 now counts as VAT, so its 300 is left out of the note's amount. The credit side
    // gives 1000 - 300 = 700 against the debit note's 1000, and the question appears.
    ajuste("CuentaDifMercaderiaIVA", "2102");
    dialogos->responder(vbNo);
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    const auto &v = dialogos->vistos()[0];
    EXPECT_EQ(v.texto,
              QStringLiteral("Los Importes de la Conciliación no coinciden!!!\r\nNota de Debito = 1000\r\n"
                             "Nota de Credito = 700\r\n\r\n¿Desea continuar?"));
    EXPECT_EQ(v.titulo, QStringLiteral("ATENCIÓN"));
    EXPECT_EQ(v.codigo, vbYesNo + vbQuestion);
    EXPECT_EQ(conciliadas(), 0);
    EXPECT_EQ(aplicaciones(), 1);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    // Answering No leaves the number in the book, and the reversing routine has not been called
    // yet.
    EXPECT_EQ(contador("ND"), 1);
    EXPECT_TRUE(contra.isEmpty());

    // While the debit notes are generated in a batch it is never asked.
    gGeneracionPorLote = true;
    grabar();
    ASSERT_FALSE(hayError);
    // The count is still the one of the first save: the amounts differ just as before, but nothing
    // was asked and the reconciliation went ahead.
    EXPECT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(conciliadas(), 3);
}

TEST_F(Conciliacion, LaNotaSeUsaComoEsta)
{
    // The applied key as typed in the form's boxes, and their checks: on the form.
    formulario("ND", "Nota de Débito");
    f.lblTC = QStringLiteral("NCPE");
    campo("AP_SUCURSAL") = QStringLiteral("0001");
    campo("AP_LETRA") = QStringLiteral("A");
    // On the form the amount comes from the totals model, so it is set there and not in
    // documentoVenta.
    totales->mOtrosSinIVA = Moneda(1000);
    // A blank in front of the number finds no line: the note's amount is 0.
    campo("AP_NUMERO") = QStringLiteral(" 00000008");
    dialogos->responder(vbYes);
    actualizarDatos();
    ASSERT_FALSE(f.mHayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("Nota de Credito = 0\r\n")))
        << dialogos->vistos()[0].texto.toStdString();
    // With the user's Yes the debit note is stored, but the key with the blank matches no row, so
    // the credit note stays unreconciled and keeps its application.
    EXPECT_EQ(conciliadas(), 0);
    EXPECT_EQ(aplicaciones(), 1);

    // An apostrophe in the note's fields never reaches a statement: the letter is refused for its
    // length before the transaction, and nothing is applied.
    campo("AP_NUMERO") = QStringLiteral("00000008");
    campo("AP_LETRA") = QStringLiteral("A' OR ''='");
    // The first save left its number in the box; clearing it makes this a new document.
    campo("NUMERO").clear();
    dialogos->responder(vbOK);
    actualizarDatos();
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("AP_LETRA")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(aplicaciones(), 1);
    campo("AP_LETRA") = QStringLiteral("A");

    // Without the reversing entry of the accounting subsystem the reconciliation is refused first.
    rutinasArmado.generaContraAsiento = {};
    campo("AP_NUMERO") = QStringLiteral("00000008");
    campo("NUMERO").clear();
    dialogos->responder(vbOK);
    actualizarDatos();
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Opcion no Implementada!")));
    // The one document stored is that of the first save, accepted with Yes. Neither of the two
    // refusals added another.
    EXPECT_EQ(filasDe("V_MV_CPTE"), 1);
}

// The debit note saved with the program's reversing entry: the note's entry and its reversal net to
// zero on every account, inside the save's transaction; a reversal that cannot be built, or a statement
// failing after it, leaves nothing stored.
class ConciliacionReal : public Conciliacion {
protected:
    void SetUp() override
    {
        Conciliacion::SetUp();
        // Takes the place of the recording routine installed by the parent's SetUp, so it has to
        // be assigned after it. The arguments are passed on unchanged.
        rutinasArmado.generaContraAsiento = [](const QString &tc, const QString &suc, const QString &nro,
                                               const QString &letra, const QString &tcContra, bool reaplica,
                                               const QString &tcNuevo, const QString &idNuevo) {
            return ast::GeneraContraAsiento(tc, suc, nro, letra, tcContra, reaplica, tcNuevo, idNuevo);
        };
    }
    // Gives the note's lines the date, month, period and entry number that the real reversal
    // needs. It is kept out of SetUp because one test depends on their absence.
    void fechar()
    {
        ejecutar(*db, QStringLiteral(
                          "UPDATE MV_ASIENTOS SET FECHA = '2026-03-05', MES_OPERATIVO = 3, PERIODO = 2026, "
                          "[NUMERO ASIENTO] = 4 WHERE TC = 'NCPE'"));
    }
    int reversos()
    {
        return n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS WHERE TC = 'NCPE' AND LETRA = 'C'"));
    }
};

TEST_F(ConciliacionReal, ElReversoNetaCeroEnCadaCuenta)
{
    fechar();
    grabar();
    ASSERT_FALSE(hayError) << (dialogos->vistos().isEmpty() ? std::string()
                                                            : dialogos->ultimo().texto.toStdString());
    // One reversing line for each line of the note.
    EXPECT_EQ(reversos(), 3);
    EXPECT_EQ(conciliadas(), 3);
    EXPECT_EQ(n(QStringLiteral("SELECT COUNT(*) AS N FROM MV_ASIENTOS WHERE LETRA = 'C' AND CONCILIADO = 1")),
              3);
    // Adds debits and subtracts credits for each account. For 2101, the note's credit of 700 and
    // the reversal's debit of 700 give -700 + 700 = 0.
    const auto saldos = filas(QStringLiteral("SELECT CUENTA, SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE "
                                             "ELSE -IMPORTE END) AS SALDO FROM MV_ASIENTOS "
                                             "WHERE TC = 'NCPE' GROUP BY CUENTA"));
    ASSERT_EQ(saldos.size(), 3);
    for (const auto &s : saldos)
        EXPECT_EQ(s.value(QStringLiteral("SALDO")).CCur(), Moneda())
            << s.value(QStringLiteral("CUENTA")).texto().toStdString();
    // The note is applied to its reversal.
    EXPECT_EQ(n(QStringLiteral(
                  "SELECT COUNT(*) AS N FROM MV_APLICACION WHERE TC = 'NCPE' AND TCO_ORIGEN = 'NCPE' AND "
                  "LETRA_ORIGEN = 'C'")),
              1);
}

TEST_F(ConciliacionReal, SinReversoNoSeGuardaNada)
{
    // The note's lines carry no date: the reversal cannot be built and the save stops.
    dialogos->responder(vbOK);
    // fechar() has not been called yet, which is what makes the reversal impossible in this first
    // half.
    grabar();
    EXPECT_TRUE(hayError);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Grabacion abortada"));
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(reversos(), 0);
    EXPECT_EQ(conciliadas(), 0);

    // A statement failing after the reconciliation's: neither the note's reversal nor the debit note.
    fechar();
    documentoVenta.numero.numero.clear();
    // Throws once the statement that marks the lines as reconciled has run, so the reversal is
    // already written and only the rollback can take it away.
    observador.trasSentencia = [](const QString &sentencia) {
        if (sentencia.contains(QStringLiteral("CONCILIADO = 1")))
            throw ErrorVB(5, QStringLiteral("falla de prueba"));
    };
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(filasDe("V_MV_CPTE"), 0);
    EXPECT_EQ(reversos(), 0);
    EXPECT_EQ(conciliadas(), 0);
    // The application deleted earlier in the same batch is back, which shows that deletions are
    // undone along with the insertions.
    EXPECT_EQ(aplicaciones(), 1);
}

} // namespace
