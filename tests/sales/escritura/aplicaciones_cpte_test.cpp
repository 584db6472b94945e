// The applications of a save, on the engine of this run: the case of each pair of types, the rows
// and amounts read back after the list ran, the receipt's cap, and the applied-invoice prompt.
#include "sales/escritura/aplicaciones_cpte.h"

#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "sales/armado_prueba.h"
#include "sales/documento_prueba.h"
#include "sales/escritura/armado_script.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/operador_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "support/impresion_qt.h"
#include "util/scripts.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Checks which application rows a save writes for a pair of document types, and for what amount.
// The steps append statements to a list, ejecutar runs that list as a save would, and
// aplicaciones() reads the stored rows back as one line of text each, so the checks bear on what
// the database holds and not on the SQL. The identity of the document being saved comes from the
// shared ValoresGrabacion, which needs its type set before a step is called. The last tests cover
// the operator's side: the question of a reconciliation and the prompt for the applied invoice.
class Aplicaciones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // Read as 0002, 00000031 and B, this is the document on the left of nearly all the
        // expected rows.
        v.IdComprobante = QStringLiteral("000200000031B");
        v.Cuenta = QStringLiteral("C1");
    }
    void ejecutar(const ADODB::Guion &lista)
    {
        bool huboError = false;
        std::int32_t nativo = 0;
        QString ejecutado, textoError;
        // The routine reports an error through its arguments, so the flag has to be checked here;
        // the message then shows the error together with the whole list.
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, textoError,
                                         false);
        EXPECT_FALSE(huboError) << textoError.toStdString() << "\n"
                                << prueba::textos(lista).join(u'\n').toStdString();
    }
    // Each row: "CUENTA TC SUCURSAL/NUMERO/LETRA <- TCO_ORIGEN SUCURSAL/NUMERO/LETRA = IMPORTE", with
    // the whole keys checked against their parts.
    QStringList aplicaciones()
    {
        QStringList r;
        // Nothing deletes rows within a test, so this returns everything written since SetUp,
        // oldest first.
        for (const auto &f : filas(QStringLiteral("SELECT * FROM MV_APLICACION ORDER BY ID"))) {
            auto t = [&f](const char *c) { return f.value(QLatin1String(c)).textoNoNulo(); };
            // A row stores the key whole and in parts. Both are compared here because the text
            // built below shows only the parts.
            EXPECT_EQ(t("IDCOMPROBANTE"), t("SUCURSAL") + t("NUMERO") + t("LETRA"));
            EXPECT_EQ(t("IDCOMPROBANTE_ORIGEN"),
                      t("SUCURSAL_ORIGEN") + t("NUMERO_ORIGEN") + t("LETRA_ORIGEN"));
            r << t("CUENTA") + u' ' + t("TC") + u' ' + t("SUCURSAL") + u'/' + t("NUMERO") + u'/' +
                     t("LETRA") + QStringLiteral(" <- ") + t("TCO_ORIGEN") + u' ' + t("SUCURSAL_ORIGEN") +
                     u'/' + t("NUMERO_ORIGEN") + u'/' + t("LETRA_ORIGEN") + QStringLiteral(" = ") +
                     f.value(QStringLiteral("IMPORTE")).CCur().texto();
        }
        return r;
    }

    ValoresGrabacion v;
};

TEST_F(Aplicaciones, CasosDeTiposYImportes)
{
    // Amounts are kept as text with a decimal comma and read by Moneda::desdeTexto, so "12,5" is
    // twelve and a half.
    struct Caso {
        const char *tc, *lblTC, *aplicado, *moneda, *cotiza, *total, *neto, *saldo;
        bool comodato, asociado;
        CasoAplicacion caso;
        const char *fila; // nullptr: no row
    };
    using C = CasoAplicacion;
    // In the three credit notes, a total of 10 at rate 100 caps the balance of 2500 at 1000; a
    // balance of 50 under a total of 121 stays 50; a balance of 200 over 121 becomes 121. The
    // typed key of the last case is cut by position into 0'01, 000;DROP and X, whatever characters
    // it holds.
    const Caso casos[] = {
        // An invoice from a delivery note: the net of the three tabs; in currency 2 at 100, times 100.
        {"FC", "RM", "000100000123R", "   1", "1", "121", "300", "0", false, false, C::Aplicado,
         "C1 FC 0002/00000031/B <- RM 0001/00000123/R = 300"},
        {"FC", " RM ", "000100000123R", "   2", "100", "121", "300", "0", false, false, C::Aplicado,
         "C1 FC 0002/00000031/B <- RM 0001/00000123/R = 30000"},
        {"TK", "OT", "000100000009X", "   1", "1", "0", "12,5", "0", false, false, C::Aplicado,
         "C1 TK 0002/00000031/B <- OT 0001/00000009/X = 12,5"},
        {"FP", "NP", "000100000009X", "   1", "1", "0", "10", "0", false, false, C::Aplicado,
         "C1 FP 0002/00000031/B <- NP 0001/00000009/X = 10"},
        {"FC", "PR", "000100000009X", "   1", "1", "0", "10", "0", false, false, C::Aplicado,
         "C1 FC 0002/00000031/B <- PR 0001/00000009/X = 10"},
        // A credit note on an invoice: the open balance, at most the total (times the rate).
        {"NC", "FC", "000100000045A", "   2", "100", "10", "0", "2500", false, false, C::Aplicado,
         "C1 NC 0002/00000031/B <- FC 0001/00000045/A = 1000"},
        {"NC", "FC", "000100000045A", "   1", "1", "121", "0", "50", false, false, C::Aplicado,
         "C1 NC 0002/00000031/B <- FC 0001/00000045/A = 50"},
        {"NC", "FC", "000100000045A", "   1", "1", "121", "0", "200", false, false, C::Aplicado,
         "C1 NC 0002/00000031/B <- FC 0001/00000045/A = 121"},
        // A delivery note from a delivery note: only in the comodato-return mode, and never inverse.
        {"RM", "RM", "000100000123R", "   1", "1", "0", "7", "0", false, true, C::RemitoDeRemito, nullptr},
        {"RM", "RM", "000100000123R", "   1", "1", "0", "7", "0", true, false, C::RemitoDeRemito,
         "C1 RM 0002/00000031/B <- RM 0001/00000123/R = 7"},
        {"RM", "NP", "000100000009X", "   1", "1", "0", "8", "0", false, false, C::RemitoDePedido,
         "C1 RM 0002/00000031/B <- NP 0001/00000009/X = 8"},
        // No applied document, no row.
        {"FC", "RM", "", "   1", "1", "0", "300", "0", false, false, C::Aplicado, nullptr},
        // The counterpart: the applied document takes this one up for the net, without the rate.
        {"RM", "FC", "000100000045A", "   2", "100", "0", "300", "0", false, true, C::Inversa,
         "C1 FC 0001/00000045/A <- RM 0002/00000031/B = 300"},
        {"RM", "FC", "", "   1", "1", "0", "300", "0", false, true, C::Inversa, nullptr},
        {"RM", "FC", "000100000045A", "   1", "1", "0", "300", "0", false, false, C::Ninguno, nullptr},
        // Written by other steps of the save.
        {"ND", "NCPE", "000100000045A", "   1", "1", "0", "300", "0", false, true, C::ConciliaNCPE, nullptr},
        {"FC", "RMS", "000100000045A", "   1", "1", "0", "300", "0", false, true, C::DocumentosPicados,
         nullptr},
        // Typed parts with quotes and statements are values.
        {"FC", "RM", "0'01000;DROPX", "   1", "1", "0", "1", "0", false, false, C::Aplicado,
         "C1 FC 0002/00000031/B <- RM 0'01/000;DROP/X = 1"},
    };
    // The expected rows pile up from case to case as the table does. Comparing the whole text
    // after each case also shows that a case without a row added nothing and changed nothing
    // before it.
    QStringList esperadas;
    QStringList saldos;
    for (const Caso &c : casos) {
        v.TC = QLatin1String(c.tc);
        v.mMonedaCpte = QLatin1String(c.moneda);
        v.Cotiza = Moneda::desdeTexto(QLatin1String(c.cotiza));
        DatosAplicacion d;
        d.lblTC = QLatin1String(c.lblTC);
        d.AP_SucNroLetra = QLatin1String(c.aplicado);
        d.mTotal = Moneda::desdeTexto(QLatin1String(c.total));
        d.NetoSinIVA = Moneda::desdeTexto(QLatin1String(c.neto));
        d.mDevolucionEnComodato = c.comodato;
        d.mAplicarAlCpteAsociado = c.asociado;
        // Stands in for the balance reader: it notes the invoice it was asked about and answers
        // with the balance of the case.
        d.ObtieneSaldoComprobante = [&](const QString &cuenta, const QString &tc, const QString &suc,
                                        const QString &nro, const QString &letra) {
            saldos << cuenta + u' ' + tc + u' ' + suc + u'/' + nro + u'/' + letra;
            return Moneda::desdeTexto(QLatin1String(c.saldo));
        };
        // The list starts with one blank statement, as in a save, and the step appends after it.
        ADODB::Guion lista{ADODB::Sentencia{}};
        EXPECT_EQ(AgregaAplicaciones(v, d, lista), c.caso) << c.tc << " de " << c.lblTC;
        // An application adds three entries to the list, so one row makes 1 + 3 = 4. A case
        // without a row leaves the list as it was.
        EXPECT_EQ(lista.size(), c.fila ? 4 : 1) << c.tc << " de " << c.lblTC;
        ejecutar(lista);
        if (c.fila)
            esperadas << QString::fromUtf8(c.fila);
        EXPECT_EQ(aplicaciones().join(u'\n'), esperadas.join(u'\n')) << c.tc << " de " << c.lblTC;
    }
    // Exactly three cases ask for a balance, the credit notes on an invoice. The others take the
    // net and never call the reader.
    EXPECT_EQ(saldos, QStringList(3, QStringLiteral("C1 FC 0001/00000045/A")));
}

TEST_F(Aplicaciones, ElSaldoDeLaFacturaDeLaBase)
{
    // Without a balance reader of its own the step asks the document core; an invoice not stored
    // has no open balance.
    v.TC = QStringLiteral("NC");
    // ObtieneSaldoComprobante is left unset on purpose here; setting it would bypass the lookup in
    // the database.
    DatosAplicacion d;
    d.lblTC = QStringLiteral("FC");
    d.AP_SucNroLetra = QStringLiteral("000100000045A");
    d.mTotal = Moneda(121);
    ADODB::Guion lista{ADODB::Sentencia{}};
    AgregaAplicacionAplicado(v, d, lista);
    ejecutar(lista);
    // The lower of the balance 0 and the total 121 is 0, and the row is still written with that
    // amount.
    EXPECT_EQ(aplicaciones(), QStringList{QStringLiteral("C1 NC 0002/00000031/B <- FC 0001/00000045/A = 0")});
}

TEST_F(Aplicaciones, DatosDelDocumento)
{
    // The applied identifier joins the three fields trimmed; the net adds the three tabs.
    EstadoVentas f;
    // Returns a reference into the form state, found by data field name, so that assigning to it
    // types into that field. The name must be one the state has, because its index is used
    // directly.
    auto campo = [&f](const char *dataField) -> QString & {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    };
    campo("AP_SUCURSAL") = QStringLiteral(" 0001 ");
    campo("AP_NUMERO") = QStringLiteral("00000045 ");
    campo("AP_LETRA") = QStringLiteral(" A");
    f.lblTC = QStringLiteral(" RM ");
    clsTotales t;
    t.mTotal = Moneda(121);
    t.mServiciosSinIVA = Moneda(10);
    t.mRepuestosSinIVA = Moneda(20);
    t.mOtrosSinIVA = Moneda::desdeTexto(QStringLiteral("0,5"));
    // The net is 10 + 20 + 0,5 = 30,5; the total of 121 is carried apart from it. The type keeps
    // its spaces at this stage.
    const DatosAplicacion d = DatosAplicacionDe(prueba::documentoDe(f, EstadoCabecera{}, t));
    EXPECT_EQ(d.AP_SucNroLetra, QStringLiteral("000100000045A"));
    EXPECT_EQ(d.lblTC, QStringLiteral(" RM "));
    EXPECT_EQ(d.mTotal, Moneda(121));
    EXPECT_EQ(d.NetoSinIVA, Moneda::desdeTexto(QStringLiteral("30,5")));
    // A blank type or the "..." placeholder counts as FC; any spaces around a real type are
    // trimmed off.
    EXPECT_EQ(TipoAplicadoGrabacion(QStringLiteral("  ")), QStringLiteral("FC"));
    EXPECT_EQ(TipoAplicadoGrabacion(QStringLiteral(" ... ")), QStringLiteral("FC"));
    EXPECT_EQ(TipoAplicadoGrabacion(d.lblTC), QStringLiteral("RM"));
}

TEST_F(Aplicaciones, ReciboTopeadoAlTotal)
{
    v.TC = QStringLiteral("CBCT");
    ADODB::Guion lista{ADODB::Sentencia{}};
    // With a receipt total of 100, the 150 is cut to 100 and the 80 passes. The cap looks at one
    // application at a time and not at their sum, which is 180 here.
    for (const int importe : {150, 80})
        AgregaAplicacionRecibo(v, Moneda(100), QStringLiteral(" CBCT "), QStringLiteral("0002"),
                               QStringLiteral("00000031"), QStringLiteral("X"), QStringLiteral("FC "),
                               QStringLiteral("0001"), QStringLiteral("00000045"), QStringLiteral("A"),
                               Moneda(importe), lista);
    // One blank statement plus three entries for each of the two applications.
    ASSERT_EQ(lista.size(), 7);
    ejecutar(lista);
    // The types were handed over with spaces, " CBCT " and "FC ", and are stored without them.
    EXPECT_EQ(aplicaciones(),
              (QStringList{QStringLiteral("C1 CBCT 0002/00000031/X <- FC 0001/00000045/A = 100"),
                           QStringLiteral("C1 CBCT 0002/00000031/X <- FC 0001/00000045/A = 80")}));
}

TEST_F(Aplicaciones, ElReciboImprimeSuAplicacionDeCualquierLado)
{
    // The receipt takes up the sale, or a credit note refunded on the spot takes up the receipt:
    // either way the row is printed with the receipt.
    ADODB::Guion lista{ADODB::Sentencia{}};
    // Here the receipt is the applying side, so the print columns repeat the row's own type and
    // key.
    AgregaAplicacionRecibo(v, Moneda(100), QStringLiteral("CBFP"), QStringLiteral("0002"),
                           QStringLiteral("00000031"), QStringLiteral("X"), QStringLiteral("FP"),
                           QStringLiteral("0001"), QStringLiteral("00000045"), QStringLiteral("A"),
                           Moneda(100), lista);
    // Here the receipt is the origin side, type padded with a space. The print columns must name
    // CBCT 000200000032X although the row's own type is NC.
    AgregaAplicacionRecibo(v, Moneda(100), QStringLiteral("NC"), QStringLiteral("0001"),
                           QStringLiteral("00000046"), QStringLiteral("A"), QStringLiteral(" CBCT"),
                           QStringLiteral("0002"), QStringLiteral("00000032"), QStringLiteral("X"),
                           Moneda(100), lista);
    ejecutar(lista);
    QStringList impresas;
    for (const auto &f : filas(QStringLiteral("SELECT TC, TC_PRINT, IDCOMPROBANTE_PRINT FROM MV_APLICACION "
                                              "ORDER BY ID")))
        impresas << f.value(QStringLiteral("TC")).textoNoNulo().trimmed() + u' ' +
                        f.value(QStringLiteral("TC_PRINT")).textoNoNulo().trimmed() + u' ' +
                        f.value(QStringLiteral("IDCOMPROBANTE_PRINT")).textoNoNulo();
    EXPECT_EQ(impresas, (QStringList{QStringLiteral("CBFP CBFP 000200000031X"),
                                     QStringLiteral("NC CBCT 000200000032X")}));
}

// A debit note reconciling a supplier credit note whose amounts differ: the question goes to the
// operator the save was handed, never straight to the dialog service; No stops the save, Yes goes on.
TEST_F(Aplicaciones, ConciliacionQueNoCoincidePreguntaAlOperadorDeLaGrabacion)
{
    GrabacionVentas g;
    g.documento.totales.otros = Moneda(300); // no credit-note entry stored: 0 against 300
    g.documento.encabezado.tipoAplicado = QStringLiteral("NCPE");
    prueba::ArmadoDePrueba armado;
    // The reconciliation also asks for a counter-entry; an empty list is enough, since this test
    // looks only at the question.
    armado.generaContraAsiento = [](const QString &, const QString &, const QString &, const QString &,
                                    const QString &, bool, const QString &,
                                    const QString &) { return ADODB::Guion(); };
    g.armado.servicios = &armado;
    prueba::OperadorDePrueba operador;
    int respuesta = vbNo;
    // The answer is captured by reference, so changing the variable later changes what the
    // operator replies without installing a new handler.
    operador.mensaje = [&](const QString &, int, const QString &) { return respuesta; };
    g.operador = &operador;
    EstadoGrabacion w;
    w.TC = QStringLiteral("ND");
    // Put in place so that a box shown directly, past the operator, would be recorded; the last
    // check expects none.
    DialogosDePrueba dialogos;

    // No makes the preparation return false and also raises the error flag.
    EXPECT_FALSE(PreparaScriptGrabacion(g, w));
    EXPECT_TRUE(g.mHayError);
    ASSERT_EQ(operador.mensajes.size(), 1);
    EXPECT_TRUE(operador.mensajes[0].texto.startsWith(u"Los Importes de la Conciliación no coinciden!!!"));
    EXPECT_EQ(operador.mensajes[0].botones, vbYesNo + vbQuestion);
    EXPECT_EQ(operador.mensajes[0].titulo, QStringLiteral("ATENCIÓN"));

    respuesta = vbYes;
    // The flag still stands from the refused run. It is cleared so that the check after the second
    // run tells what that run did.
    g.mHayError = false;
    EXPECT_TRUE(PreparaScriptGrabacion(g, w));
    EXPECT_FALSE(g.mHayError);
    EXPECT_TRUE(dialogos->vistos().empty());
}

TEST(ComprobanteAplicado, CuandoSePide)
{
    struct Caso {
        const char *tc;
        bool electronico;
        const char *aplicado, *lblTC;
        bool pide;
    };
    // The prompt is for electronic NC and ND only, when the applied key is blank or the applied
    // type is not FC. The first case has a key but applies to TK, so it asks; the last shows that
    // letter case and spaces around the types do not matter.
    const Caso casos[] = {
        {"NC", true, "000100000045A", "TK", true},
        {"NC", true, "000100000045A", "FC", false},
        {"ND", true, " ", "FC", true},
        {"NC", false, "", "", false},
        {"FC", true, "", "", false},
        {"nd", true, "000100000045A", " fc ", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DebePedirComprobanteAplicado(QLatin1String(c.tc), c.electronico, QLatin1String(c.aplicado),
                                               QLatin1String(c.lblTC)),
                  c.pide)
            << c.tc << " " << c.aplicado << " " << c.lblTC;
}

TEST(ComprobanteAplicado, PromptYRespuestaVacia)
{
    QStringList captions;
    QString sucursal = QStringLiteral(" 1 "), numero = QStringLiteral("45"), letra = QStringLiteral("A ");
    // Plays the operator filling in the form. The three texts are captured by reference, so the
    // second half of the test can blank them and use the same function.
    const MostrarFiltroOCPend mostrar = [&](FiltroOCPend &f) {
        captions << f.Caption;
        EXPECT_TRUE(f.TxtFields[0].isEmpty() && f.TxtFields[1].isEmpty()); // a fresh form every time
        f.TxtFields[0] = sucursal;
        f.TxtFields[1] = numero;
        f.TxtFields[2] = letra;
    };
    bool hayError = false;
    // The parts are trimmed and joined with no zeros added: " 1 ", "45" and "A " give "145A", not
    // a 13-character key.
    EXPECT_EQ(PideComprobanteAplicado(mostrar, hayError), QStringLiteral("145A"));
    EXPECT_FALSE(hayError);

    DialogosDePrueba dialogos;
    // The OK is queued first, as the notice appears during the call below.
    dialogos->responder(vbOK);
    sucursal = numero = letra = QStringLiteral("  ");
    // With the three parts blank, the result is an empty text, the error flag goes up and the
    // notice is shown.
    EXPECT_EQ(PideComprobanteAplicado(mostrar, hayError), QString());
    EXPECT_TRUE(hayError);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Deberá informar la factura que anula para continuar"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    // Two calls, two forms: an empty answer does not bring the prompt up again within the same
    // call.
    EXPECT_EQ(captions, QStringList(2, QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO")));
}

} // namespace
