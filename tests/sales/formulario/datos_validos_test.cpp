// The whole sales document checked before it is saved: each check, what it changes on the form on
// the way, and a run-time error; the lookups on the engine of this run.
#include "sales/formulario/datos_validos.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/estado_ventas_prueba.h"
#include "sales/operador_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/formato.h"
#include "util/log_prueba.h"

#include <gtest/gtest.h>
#include <QHash>
#include <vector>

namespace {

using namespace Ventas;
namespace CA = ColArticulo;
namespace CO = ColOtroConcepto;

using prueba::FinDeLote;

// A complete invoice "B" of account C15 with one article line: it passes every check. Each test
// changes what it looks at.
class DatosValidosTest : public prueba::ConEsquema {
protected:
    // The base SetUp goes first because the tests run their SQL on the database it prepares. What
    // follows fills the header, one article line and the callbacks that DatosValidos calls.
    void SetUp() override
    {
        ConEsquema::SetUp();
        f.txtfields = CamposEncabezado();
        tipo("Factura", "FC");
        campo("CUENTA") = QStringLiteral("C15");
        campo("CONDICIONIVA") = QStringLiteral("3");
        campo("IDPROVINCIA") = QStringLiteral("   1");
        campo("SUCURSAL") = QStringLiteral("0001");
        campo("NUMERO") = QStringLiteral("00000010");
        campo("LETRA") = QStringLiteral("B");
        // Row 0 is the heading, so two rows mean room for one line in each grid.
        for (GrillaFlex *g : {&g1, &g2, &g3})
            g->setRows(2);
        g1.setCols(ColTarea::Columnas);
        g2.setCols(CA::Columnas);
        g3.setCols(CO::Columnas);
        linea(1, "A1", "5");
        // This must agree with CUENTA, or every run would stop at the account check.
        e.mCuentaValidada = QStringLiteral("C15");
        // A setting not put in ajustes reads as a single blank. Keys are looked up in upper case,
        // so a test has to insert them in upper case.
        e.cfg = [this](const QString &k) { return ajustes.value(k.toUpper(), QStringLiteral(" ")); };
        e.totales = &totales;
        // Records the fields in the order they are checked, and refuses one when a test asks for
        // it. The flag expected here shows that mValidacionFinal is already set while the header
        // loop runs.
        e.CampoValidaEncabezado = [this](int i) {
            encabezados << f.txtfields[std::size_t(i)].DataField;
            EXPECT_TRUE(f.mValidacionFinal);
            if (i == rechazaEncabezado)
                f.mHayError = true;
        };
        // Notes each cell check as row:field=text, for example "1:Cantidad=5", so a test can see
        // which line was examined and with what text.
        e.CampoValidaEditor = [this](EditorCelda &ed) {
            editores << QStringLiteral("%1:%2=%3")
                            .arg(g2.Row())
                            .arg(ed.property("DataField").toString(), ed.text());
        };
        e.RegresaACuenta = [this] { ++regresos; };
        // A document has data as soon as one row below the heading, in one of the three grids, has
        // something other than blanks in column 0.
        e.GrillasTienenDatos = [this] {
            for (const GrillaFlex *g : {&g1, &g2, &g3})
                for (int fila = 1; fila < g->Rows(); ++fila)
                    if (!g->TextMatrix(fila, 0).trimmed().isEmpty())
                        return true;
            return false;
        };
    }

    // Changes the document type in the combo and in the entry's copy of its text. Both have to
    // move together, or the checks would see two different types.
    void tipo(const char *caption, const char *codigo)
    {
        f.CmbTC = {ItemTC(QLatin1String(caption), QLatin1String(codigo))};
        f.SeleccionaTC(0);
        e.TextoCmbTC = f.TextoTC();
    }
    // Returns a reference, so a test can read the field or assign to it. The index is used without
    // a check, so the name must be one of the header's fields.
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    // Writes an article line and adds rows when the grid is too short. The unit has blanks around
    // it on purpose: the editor is expected to receive "UN". The quantity also goes to
    // RestoPorAplicar, so the whole line is still to be applied.
    void linea(int fila, const char *codigo, const char *cantidad)
    {
        if (g2.Rows() <= fila)
            g2.setRows(fila + 1);
        g2.setTextMatrix(fila, CA::Codigo, QLatin1String(codigo));
        g2.setTextMatrix(fila, CA::Descripcion, QStringLiteral("Desc ") + QLatin1String(codigo));
        g2.setTextMatrix(fila, CA::Unidad, QStringLiteral(" UN "));
        g2.setTextMatrix(fila, CA::Cantidad, QLatin1String(cantidad));
        g2.setTextMatrix(fila, CA::RestoPorAplicar, QLatin1String(cantidad));
    }
    // Runs the whole check on the current state of the fixture. Both flags are members, so a test
    // can read them after the run.
    bool correr() { return DatosValidos(e, bloqueo, diferencia); }
    // The texts of the dialogs seen since the last limpiar, oldest first. Comparing the whole list
    // also proves that no other message appeared.
    QStringList textos()
    {
        QStringList r;
        for (const DialogoVisto &v : dialogos->vistos())
            r << v.texto;
        return r;
    }

    EstadoVentas f;
    GrillaFlex g1, g2, g3;
    EditorCelda txtEdit2{QStringLiteral("txtEdit2")};
    ClsCmnCptes cmn;
    clsTotales totales;
    // Built from the members above it, which therefore have to be declared first. A change made
    // later to the form or the grids is seen by the next run.
    EntradaDatosValidos e{f, g1, g2, g3, txtEdit2, cmn};
    QHash<QString, QString> ajustes;
    // Both start as true, so finding them false after a run proves that the run itself cleared
    // them.
    bool bloqueo = true, diferencia = true;
    // No field has index -1, so by default no header field is refused.
    int rechazaEncabezado = -1;
    int regresos = 0;
    QStringList encabezados, editores;
    DialogosDePrueba dialogos;
};

// The base case: no dialog, no error, and both output flags cleared. The other tests depart from
// this document one change at a time.
TEST_F(DatosValidosTest, UnDocumentoCompletoPasaTodasLasRevisiones)
{
    EXPECT_TRUE(correr());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_FALSE(f.mHayError);
    EXPECT_FALSE(f.mValidacionFinal);
    EXPECT_FALSE(bloqueo);
    EXPECT_FALSE(diferencia);
    // Every header field but the province, in their order; the line's unit and quantity.
    EXPECT_EQ(encabezados.size(), int(f.txtfields.size()) - 1);
    // The account comes first. The province is left out of the field checks; its own handling is
    // tested further down.
    EXPECT_EQ(encabezados.first(), u"CUENTA");
    EXPECT_FALSE(encabezados.contains(QStringLiteral("IDPROVINCIA")));
    EXPECT_EQ(editores, QStringList({QStringLiteral("1:IdUnidad=UN"), QStringLiteral("1:Cantidad=5")}));
}

TEST_F(DatosValidosTest, LaCuentaCambiadaTrasSuValidacionSeRechazaPrimero)
{
    campo("CUENTA") = QStringLiteral(" c15 ");
    EXPECT_TRUE(correr()); // case and blanks apart, it is the validated account

    campo("CUENTA") = QStringLiteral("C16");
    // Answers are queued before the run, and each dialog shown takes one.
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto, u"VALIDE LA CUENTA ANTES DE GRABAR");
    EXPECT_EQ(dialogos->ultimo().titulo, u"Atencion");
    // The refusal also sends the operator back to the account, once.
    EXPECT_EQ(regresos, 1);
    EXPECT_TRUE(f.mHayError);

    // With the save's operator handed down, the refusal is told to it and not to the dialog service.
    prueba::OperadorDePrueba operador;
    // The operator answers through this callback and keeps what it was told, so the empty dialog
    // list below proves that the message took the other way.
    operador.mensaje = [](const QString &, int, const QString &) { return vbOK; };
    e.operador = &operador;
    dialogos->limpiar();
    EXPECT_FALSE(correr());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    ASSERT_EQ(operador.mensajes.size(), 1);
    EXPECT_EQ(operador.mensajes[0].texto, u"VALIDE LA CUENTA ANTES DE GRABAR");
    EXPECT_EQ(operador.mensajes[0].botones, vbInformation + vbOKOnly);
    EXPECT_EQ(operador.mensajes[0].titulo, u"Atencion");
}

TEST_F(DatosValidosTest, ElAplicadoDeOtraCuentaSeQuita)
{
    // Both documents belong to C15 but differ in type. The key joins branch, number and letter:
    // 0001 + 00000008 + A gives 000100000008A.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) "
                                 "VALUES ('PR', '000100000008A', 0, 'C15')"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) "
                                 "VALUES ('FC', '000100000007A', 0, 'C15')"));
    // Writes the applied document on the form, always as type PR. It has to be called again after
    // a refusal, since the refusal empties these fields and the type.
    const auto aplicar = [this](const char *numero) {
        f.lblTC = QStringLiteral("PR");
        campo("AP_SUCURSAL") = QStringLiteral("0001");
        campo("AP_NUMERO") = QLatin1String(numero);
        campo("AP_LETRA") = QStringLiteral("A");
    };
    aplicar("00000008");
    EXPECT_TRUE(correr());
    // Emptied so that the check after the next run shows whether that run reached the header
    // fields.
    encabezados.clear();

    // Stored under another type only: not of this account.
    aplicar("00000007");
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("EL COMPROBANTE APLICADO PR 000100000007A NO PERTENECE A LA "
                             "CUENTA C15\r\nSe quita la aplicacion y vuelta a intentarlo"));
    EXPECT_EQ(dialogos->ultimo().titulo, u"Atencion");
    // The application is removed as a whole, type included, so a second try would start without
    // it.
    EXPECT_TRUE(campo("AP_SUCURSAL").isEmpty() && campo("AP_NUMERO").isEmpty() &&
                campo("AP_LETRA").isEmpty());
    EXPECT_TRUE(f.lblTC.isEmpty());
    // The refusal comes before the header loop: not one field was examined.
    EXPECT_TRUE(encabezados.isEmpty());

    // A hostile number is a value: it finds no document of the account and runs nothing.
    const QString hostiles[] = {QStringLiteral("0000'007"),
                                QStringLiteral("0000000%"),
                                QStringLiteral("0000000_"),
                                QStringLiteral("0' OR '1'='1"),
                                QStringLiteral("0000") + QChar(0) + QStringLiteral("008"),
                                QStringLiteral("1'; DELETE FROM V_MV_CPTE --")};
    for (const QString &numero : hostiles) {
        SCOPED_TRACE(numero.toStdString());
        // Restores the type, branch and letter that the last refusal cleared. The number is then
        // assigned as a QString, because a const char pointer would end at the NUL that one of the
        // cases contains.
        aplicar("");
        campo("AP_NUMERO") = numero;
        dialogos->responder(vbOK);
        EXPECT_FALSE(correr());
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("EL COMPROBANTE APLICADO PR 0001") +
                                                        numero + QStringLiteral("A NO PERTENECE")))
            << dialogos->ultimo().texto.toStdString();
    }
    // Both documents are still there after all the cases.
    EXPECT_EQ(filas(QStringLiteral("SELECT TC FROM V_MV_CPTE")).size(), 2);
}

TEST_F(DatosValidosTest, LetraSegunCondicionDeIva)
{
    tipo("Nota de Credito", "NC");
    // The first two rows are the refusals: condition 3 asks for B and condition 1 asks for A.
    // Condition 2 takes A, the letter C passes with each condition tried with it, and lower case
    // counts as upper case.
    struct Caso {
        const char *condicion, *letra, *mensaje;
    } casos[] = {
        {"3", "A",
         "LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER "
         "LETRA B "},
        {"1", "B",
         "LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER "
         "LETRA A"},
        {"2", "A", nullptr},
        {"4", "b", nullptr},
        {"5", "a", nullptr},
        {"1", "C", nullptr},
        {"3", "C", nullptr},
        {"4", "C", nullptr},
        {"5", "C", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.condicion) + c.letra);
        dialogos->limpiar();
        // Reset for each case, since the counter would otherwise carry over the returns of earlier
        // ones.
        regresos = 0;
        campo("CONDICIONIVA") = QLatin1String(c.condicion);
        campo("LETRA") = QLatin1String(c.letra);
        // A wrong letter refuses the document and returns to the account, because the IVA
        // condition comes from there. A valid one does neither.
        if (c.mensaje) {
            dialogos->responder(vbOK);
            EXPECT_FALSE(correr());
            EXPECT_EQ(dialogos->ultimo().texto, QLatin1String(c.mensaje));
            EXPECT_EQ(regresos, 1);
        } else {
            EXPECT_TRUE(correr());
            EXPECT_EQ(regresos, 0);
        }
    }
}

TEST_F(DatosValidosTest, CreditoElectronicoYPuntosDeVentaElectronicos)
{
    // An electronic credit type without the company's bank account: its message and nothing further.
    tipo("Factura de Credito", "EFCE");
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Los comprobantes de Credito Electronico debe informar el CBU, "
                             "desde configuracion del sistema, solapa Factura Electronica"));
    // Neither the header fields nor the return to the account were reached.
    EXPECT_TRUE(encabezados.isEmpty());
    EXPECT_EQ(regresos, 0);

    // A paper invoice on the third electronic point of sale; the first one blank never matches.
    ajustes.insert(QStringLiteral("PV_EFACTURA3"), QStringLiteral(" 0003 "));
    campo("SUCURSAL") = QStringLiteral("0003");
    tipo("Factura", "FC");
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("El punto de venta 0003 esta configurado para comprobantes "
                             "Electronicos, cambie el comprobante o punto de veta"));
    EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso al Operador!!!");
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);

    // The same point of sale accepts the document once its type is an electronic one, so the
    // refusal depends on the pair and not on the branch alone.
    tipo("Factura Electronica", "EFC");
    dialogos->limpiar();
    EXPECT_TRUE(correr());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(DatosValidosTest, EncabezadoProvinciaDelClienteYRechazoDeUnCampo)
{
    // The province is stored with leading blanks to a width of four, and it must reach the form
    // with them.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Provincia) VALUES ('C15', '  21')"));
    // An empty province is filled from the customer's data during the check, with no message to
    // the operator.
    campo("IDPROVINCIA").clear();
    EXPECT_TRUE(correr());
    EXPECT_EQ(campo("IDPROVINCIA"), u"  21");

    // A field refused stops the header loop; no line is examined, the number and letter still are.
    encabezados.clear();
    // The callback raises mHayError at this field, as a failed validation would, and the loop has
    // to end there.
    rechazaEncabezado = f.IndiceCampo(QStringLiteral("LOCALIDAD"));
    // An empty number gives the later number check something to report, which shows that it still
    // runs after the refusal.
    campo("NUMERO").clear();
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(encabezados.last(), u"LOCALIDAD");
    EXPECT_TRUE(editores.size() == 2) << editores.join(u',').toStdString(); // only the first run's
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Debe informar el numero del Comprobante!")});
    // The flag is lowered on a refusal too, not only when the document passes.
    EXPECT_FALSE(f.mValidacionFinal);
}

TEST_F(DatosValidosTest, SinLineasSePregunta)
{
    tipo("Remito", "RM");
    // Blanks in the code leave the line without data, so the document counts as having no detail.
    g2.setTextMatrix(1, CA::Codigo, QStringLiteral("  "));
    // Answering yes to the question lets the empty document pass.
    dialogos->responder(vbYes);
    EXPECT_TRUE(correr());
    EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);

    // No: refused; the number and the letter are still checked and padded.
    campo("NUMERO").clear();
    campo("LETRA").clear();
    campo("SUCURSAL") = QStringLiteral("5");
    dialogos->limpiar();
    // The answers follow the order of the dialogs: No to the question, then one OK for each of the
    // two messages. The refusal does not cut the checks short.
    dialogos->responder(vbNo);
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(textos(),
              QStringList({QStringLiteral("Atención!!!, no se han informado datos en el detalle del "
                                          "Comprobante, ¿Es esto Correcto?"),
                           QStringLiteral("Debe informar el numero del Comprobante!"),
                           QStringLiteral("Debe informar la Letra del Comprobante!")}));
    // The padding happens even though the document is refused: "5" becomes "0005", and the empty
    // number becomes eight zeros after its message was given.
    EXPECT_EQ(campo("SUCURSAL"), u"0005");
    EXPECT_EQ(campo("NUMERO"), u"00000000");
}

TEST_F(DatosValidosTest, LineasSinStockEnRojo)
{
    e.mNoFacturaSinStock = true;
    // The line asks for 5 and only 3 are available, so it is short by 2.
    g2.setTextMatrix(1, CA::StockDisponible, QStringLiteral("3"));
    // The colour is read from the current cell, so the row and column have to be set first.
    const auto color = [this](int col) {
        g2.setRow(1);
        g2.setCol(col);
        return g2.CellBackColor();
    };
    // The credit note runs before the invoice, while the cells still have their first colour;
    // otherwise red left by the invoice could be taken for its own.
    tipo("Nota de Credito", "NC");
    EXPECT_TRUE(correr());
    EXPECT_NE(color(0), 255);
    tipo("Factura", "FC");
    EXPECT_TRUE(correr());
    // 255 is pure red as a VB colour, where red is the low byte. The first and last columns stand
    // for the whole row. The document still passes: the colour is only a warning.
    EXPECT_EQ(color(0), 255);
    EXPECT_EQ(color(CA::Columnas - 1), 255);
}

TEST_F(DatosValidosTest, MasDeTresAlicuotasRechazaSinRellenarElNumero)
{
    // The four lines get the rates 5, 10, 15 and 20, one more than the three allowed.
    for (int fila = 1; fila <= 4; ++fila) {
        linea(fila, qPrintable(QStringLiteral("A%1").arg(fila)), "1");
        g2.setTextMatrix(fila, CA::TasaIVA, QString::number(fila * 5));
    }
    campo("NUMERO") = QStringLiteral("12");
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto,
              u"El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar.");
    EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso");
    // The number stays "12" instead of becoming "00000012", and no cell was examined: this refusal
    // comes before both steps.
    EXPECT_EQ(campo("NUMERO"), u"12");
    EXPECT_TRUE(editores.isEmpty());
}

TEST_F(DatosValidosTest, ModoPuntoDeVentaNoRevisaLineas)
{
    // The setting, the stored lot and the line's lot are all in place for an origin line to be
    // added. That none appears is then due to the point of sale mode alone.
    ajustes.insert(QStringLiteral("IMPRIMEORIGENLOTE"), QStringLiteral("SI"));
    ejecutar(*db, QStringLiteral("INSERT INTO STK_DESPACHOS (NROLOTE, CONTROLADOPOR, DESCRIPCION, IDORIGEN) "
                                 "VALUES ('%1', 'ADUANA', 'CHINA', '   1')")
                      .arg(ToziJix2::FormatoCodigo(QStringLiteral("L7"), 25)));
    g2.setTextMatrix(1, CA::NroLote, u'|' + QStringLiteral("L7") + FinDeLote + u'|');
    g2.setTextMatrix(1, CA::NroSerie, QStringLiteral("|5|"));
    e.EsModoTrabajoTPV = [] { return true; };
    EXPECT_TRUE(correr());
    EXPECT_TRUE(editores.isEmpty());
    // Still the heading and one empty row, so nothing was added to the other concepts.
    EXPECT_EQ(g3.Rows(), 2);
}

TEST_F(DatosValidosTest, MarkUpRealContraElBaseDeLaFamilia)
{
    // The real mark up is the same in every case: price 120 over cost 100 gives 20%. A base of 25
    // is above it and triggers the check; a base of 20 is equal and does not.
    struct Caso {
        const char *tc;
        bool pideClave, markUpBase;
        const char *base;
        bool pasa, mensaje, bloqueo;
        const char *codigo;
    } casos[] = {
        {"ND", true, false, "25", true, false, false, "01"}, // the authorisation step reads the code
        {"TK", false, true, "25", true, true, false, ""},    // a warning for any type
        {"TK", true, true, "25", true, false, false, "01"},
        {"FC", false, true, "25", false, true, false, ""}, // an invoice is refused
        {"NP", false, true, "25", true, true, true, ""},   // an order note is stored locked
        {"FC", false, true, "20", true, false, false, ""}, // equal to the base passes
        {"TK", true, false, "25", true, false, false, ""}, // a ticket asks nothing without the setting
    };
    const QString aviso =
        QStringLiteral("Articulo: A1 Desc A1\r\nEl Mark UP Real informado (20%) esta por debajo "
                       "del Mark Up base informado para la familia del producto! (%1%)");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + c.base + (c.pideClave ? " clave" : "") +
                     (c.markUpBase ? " base" : ""));
        dialogos->limpiar();
        tipo(c.tc, c.tc);
        e.gPideClaveMarkUpBase = c.pideClave;
        e.mMarkUpBase = c.markUpBase;
        g2.setTextMatrix(1, CA::MKBaseFamilia, QLatin1String(c.base));
        g2.setTextMatrix(1, CA::PrecioSinIVA, QStringLiteral("120"));
        g2.setTextMatrix(1, CA::Costo, QStringLiteral("100"));
        // Emptied for each case, so that a "01" left by an earlier one is not taken for a result
        // of this one.
        g2.setTextMatrix(1, CA::CodError, QString());
        if (c.mensaje)
            dialogos->responder(vbOK);
        EXPECT_EQ(correr(), c.pasa);
        // Only the order note comes out locked; the refused invoice does not, since it is not
        // going to be saved.
        EXPECT_EQ(bloqueo, c.bloqueo);
        EXPECT_EQ(g2.TextMatrix(1, CA::CodError), QLatin1String(c.codigo));
        if (c.mensaje) {
            // Only the %1 is replaced by the base. The % of "(20%)" is not followed by a digit, so
            // arg leaves it alone.
            const QString esperado =
                aviso.arg(QLatin1String(c.base)) +
                (c.bloqueo ? QStringLiteral("\r\n\r\nEL COMPROBANTE QUEDARA BLOQUEADO HASTA SU "
                                            "APROBACION!")
                           : QString());
            EXPECT_EQ(textos(), QStringList{esperado});
            EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso al Operador!");
        } else {
            EXPECT_TRUE(dialogos->vistos().isEmpty());
        }
    }
}

TEST_F(DatosValidosTest, LineaDeOrigenPorLoteUnaSolaVez)
{
    ajustes.insert(QStringLiteral("IMPRIMEORIGENLOTE"), QStringLiteral("SI"));
    // The lot is stored through FormatoCodigo at a width of 25, while the grid holds the short
    // form "L7"; the lookup has to bring the two together.
    const auto despacho = [this](const char *lote, const char *origen) {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO STK_DESPACHOS (NROLOTE, FECHA, CONTROLADOPOR, DESCRIPCION, IDORIGEN) "
                          "VALUES ('%1', '2024-03-10', 'ADUANA BA', 'CHINA', %2)")
                          .arg(ToziJix2::FormatoCodigo(QLatin1String(lote), 25), QLatin1String(origen)));
    };
    despacho("L7", "'   1'");
    // L8 has a dispatch but no origin, and O'9 has no dispatch at all and a quote in its name.
    // Neither may produce a line or an error.
    despacho("L8", "NULL");
    g2.setTextMatrix(1, CA::NroLote,
                     u'|' + QStringLiteral("L7") + FinDeLote + QStringLiteral("|L8") + FinDeLote +
                         QStringLiteral("|O'9") + FinDeLote + u'|');
    // One figure for each lot, in the same order; 2 + 2 + 1 adds up to the line's quantity of 5.
    g2.setTextMatrix(1, CA::NroSerie, QStringLiteral("|2|2|1|"));
    // The second run finds the line written by the first and must not add it again: the grid stays
    // at heading, origin line and one empty row.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(correr());
        ASSERT_EQ(g3.Rows(), 3);
        EXPECT_EQ(g3.TextMatrix(1, CO::Detalle).trimmed(), u"L7 Ent.10/03/2024 Ad. ADUANA BA Orig. CHINA");
        EXPECT_TRUE(g3.TextMatrix(2, CO::Detalle).isEmpty());
    }
}

TEST_F(DatosValidosTest, ImportesDeOtrosConceptos)
{
    ajustes.insert(QStringLiteral("PIVA"), QStringLiteral("10.5"));
    // With the exempt mark on, the amount is the one without tax, 60. Otherwise, equal amounts get
    // the tax added: 200 x 1.105 = 221. An amount that already differs, 150 against 100, is kept,
    // and so is one whose rate cell holds -1.
    struct Caso {
        int exentos;
        const char *sinIva, *conIva, *marca;
        QString esperado;
    } casos[] = {
        {1, "60", "", "0", QStringLiteral("60")},
        {0, "200", "200", "0", ModGlobal::FmtMoneda(Valor(QStringLiteral("221")), -1, false)},
        {0, "100", "150", "0", QStringLiteral("150")},
        {0, "80", "80", "-1", QStringLiteral("80")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sinIva);
        e.ChkOtrosExentos = c.exentos;
        // Every cell is written again for each case, because the run before it may have changed
        // the amount.
        g3.setTextMatrix(1, CO::Detalle, QStringLiteral("FLETE"));
        g3.setTextMatrix(1, CO::ImporteSinIVA, QLatin1String(c.sinIva));
        g3.setTextMatrix(1, CO::Importe, QLatin1String(c.conIva));
        g3.setTextMatrix(1, CO::TasaIVA, QLatin1String(c.marca));
        EXPECT_TRUE(correr());
        EXPECT_EQ(g3.TextMatrix(1, CO::Importe), c.esperado);
    }
}

TEST_F(DatosValidosTest, NumeroRellenadoYTotalNegativo)
{
    campo("SUCURSAL") = QStringLiteral("5");
    campo("NUMERO") = QStringLiteral("123");
    EXPECT_TRUE(correr());
    EXPECT_EQ(campo("SUCURSAL"), u"0005");
    EXPECT_EQ(campo("NUMERO"), u"00000123");

    // The entry points to this object, so the next run sees the new total. A negative total is
    // accepted on a delivery note and refused on an invoice.
    totales.mTotal = Moneda(-1);
    tipo("Remito", "RM");
    EXPECT_TRUE(correr());
    tipo("Factura", "FC");
    dialogos->responder(vbOK);
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto, u"El total del comprobante no puede ser inferior a 0");
}

TEST_F(DatosValidosTest, UnErrorDeEjecucionSeAvisaYSeRegistra)
{
    // Replaces the recording callback with one that throws at the fourth field, in the middle of
    // the header loop.
    e.CampoValidaEncabezado = [](int i) {
        if (i == 3)
            throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo"));
    };
    // Has to exist before the run, so that the error is written to this folder and its lines can
    // be read back.
    CarpetaLogTemporal log;
    dialogos->responder(vbOK);
    // The exception does not leave DatosValidos: it becomes a false result, one dialog and one log
    // line with the error's number and text.
    EXPECT_FALSE(correr());
    EXPECT_EQ(dialogos->ultimo().texto, u"Error en DatosValidos");
    EXPECT_TRUE(dialogos->ultimo().titulo.isEmpty());
    EXPECT_TRUE(f.mValidacionFinal); // as the error left it
    EXPECT_TRUE(campo("NUMERO") == u"00000010");
    const QStringList lineas = log.lineas();
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_TRUE(lineas[0].contains(
        QStringLiteral(" Rutina: - DatosValidos Mensaje Ha ocurrido el Siguiente Error (9) "
                       "Subíndice fuera del intervalo")))
        << lineas[0].toStdString();
}

} // namespace
