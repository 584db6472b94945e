// The business-policy checks of a sales document before its save: the authorisation requests and
// their rows, the overdue-documents list, the credit filter, the pre-save checks, the payment means
// of a cash condition, the lots that carry a quantity and the form recordset; the database parts on
// the engine of this run.
#include "sales/grabacion/politicas.h"

#include "sales/arranque/asignar_datos.h"

#include "db/kd_comprobantesvencidos.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/estado_ventas_prueba.h"
#include "sales/operador_prueba.h"
#include "startup/autorizacion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/soporte.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <vector>

namespace {

using namespace Ventas;

using prueba::FinDeLote;
// The one clock of these tests. It appears as 09/03/2026 14:05:30 in the dialog's list and as
// 09/03/26 and 14:05 in the stored rows.
const QDateTime Momento(QDate(2026, 3, 9), QTime(14, 5, 30));

using prueba::campo;

// A document of the given article lines (code, description, policy code) on rows 1, 2...; the
// policy code trimmed as the document is built from the grid.
struct LineaConPolitica {
    const char *codigo, *descripcion, *motivo;
};
// Codes and descriptions go in as written, blanks included, so a test can tell which of them the
// tested code trims.
DocumentoVenta documento(const std::vector<LineaConPolitica> &lineas)
{
    DocumentoVenta d;
    for (const LineaConPolitica &l : lineas) {
        LineaArticuloVenta a;
        // Rows count from 1 because row 0 of the grid is its heading: the first article gets 0 +
        // 1, the second 1 + 1.
        a.fila = int(d.articulos.size()) + 1;
        a.codigo = QString::fromUtf8(l.codigo);
        a.descripcion = QString::fromUtf8(l.descripcion);
        a.codigoPolitica = QString::fromUtf8(l.motivo).trimmed();
        d.articulos.append(a);
    }
    return d;
}

// ---- Requests ----------------------------------------------------------------------------------

struct Pedido {
    // What the dialog held while it was open. If mostrado is still false after the call, the
    // answer was given without asking the operator.
    bool mostrado = false;
    std::vector<ItemClave> items;
    QString TC, Id;
};

// Runs the request with a callback in the dialog's place. The callback copies what would be shown
// and sets OK to aceptar, and that decides the result when the dialog is reached; the time comes
// from Momento, so the texts can be compared.
bool pedir(const QString &tc, const DocumentoVenta &d, const QString &motivo, Pedido &p, bool aceptar = true,
           int filaActual = 0)
{
    return ClaveAutorizacion(
        tc, QStringLiteral("0001000000012A"), d, filaActual, motivo,
        [&](DialogoClaveAutorizacion &dialogo) {
            p.mostrado = true;
            p.items = dialogo.ListItems;
            p.TC = dialogo.TC;
            p.Id = dialogo.IdComprobante;
            EXPECT_EQ(dialogo.ColumnHeaders.size(), 10u);
            dialogo.OK = aceptar;
        },
        [] { return Momento; });
}

// Three lines, of which the second has no policy code: two requests result, with the texts of
// codes 00 and 07 and with the article and description trimmed.
TEST(ClaveAutorizacion, LineasCodificadasSeListanConSuTextoYClave)
{
    const DocumentoVenta g =
        documento({{"A1", "Tornillo", "00"}, {"A2", "Tuerca", ""}, {" A3 ", " Arandela ", " 07 "}});
    Pedido p;
    EXPECT_TRUE(pedir(QStringLiteral("FC"), g, QString(), p));
    ASSERT_TRUE(p.mostrado);
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].Key, QStringLiteral("A 1"));
    // The key numbers the requests and not the grid rows: the article of row 3 is the second
    // request and gets "A 2".
    EXPECT_EQ(p.items[1].Key, QStringLiteral("A 2"));
    EXPECT_EQ(p.items[0].Text, QStringLiteral("NO"));
    EXPECT_EQ(p.items[0].SubItems[SubClave::Mensaje], QStringLiteral("STOCK BAJO EL MINIMO"));
    EXPECT_EQ(p.items[1].SubItems[SubClave::Motivo], QStringLiteral("07"));
    EXPECT_EQ(p.items[1].SubItems[SubClave::Mensaje], QStringLiteral("OTROS"));
    EXPECT_EQ(p.items[1].SubItems[SubClave::Articulo], QStringLiteral("A3"));
    EXPECT_EQ(p.items[1].SubItems[SubClave::Descripcion], QStringLiteral("Arandela"));
    EXPECT_EQ(p.items[1].SubItems[SubClave::TC], QStringLiteral("FC"));
    EXPECT_EQ(p.items[1].SubItems[SubClave::Comprobante], QStringLiteral("0001000000012A"));
    // The rest of this cell is left out of the comparison; date, time and the blank after them
    // must open it.
    EXPECT_TRUE(p.items[0].SubItems[SubClave::FechaHora].startsWith(QStringLiteral("09/03/2026 14:05:30 ")));
    EXPECT_EQ(p.TC, QStringLiteral("FC"));
    EXPECT_EQ(p.Id, QStringLiteral("0001000000012A"));

    // The dialog left without the authorisation.
    Pedido cerrado;
    EXPECT_FALSE(pedir(QStringLiteral("FC"), g, QString(), cerrado, false));
    EXPECT_TRUE(cerrado.mostrado);
}

// Reason 02 puts the credit request ahead of the coded lines; reason 03 asks for the current row
// alone, although both lines carry codes.
TEST(ClaveAutorizacion, CreditoPrimeroYDescuentoSoloDeLaFilaActual)
{
    DocumentoVenta g = documento({{"A1", "Tornillo", "00"}, {"A2", "Tuerca", "01"}});
    Pedido credito;
    EXPECT_TRUE(pedir(QStringLiteral("RM"), g, QStringLiteral("02"), credito));
    ASSERT_EQ(credito.items.size(), 3u);
    EXPECT_EQ(credito.items[0].SubItems[SubClave::Mensaje], QStringLiteral("CREDITO EXCEDIDO"));
    // The credit request belongs to the whole document, so it names no article.
    EXPECT_EQ(credito.items[0].SubItems[SubClave::Articulo], QString());
    EXPECT_EQ(credito.items[1].SubItems[SubClave::Mensaje], QStringLiteral("STOCK BAJO EL MINIMO"));
    EXPECT_EQ(credito.items[2].SubItems[SubClave::Mensaje], QStringLiteral("MARKUP INFERIOR AL BASE"));
    // The numbering runs on over both kinds: the credit request is 1, so the second article's line
    // is 3.
    EXPECT_EQ(credito.items[2].Key, QStringLiteral("A 3"));

    g.articulos[1].codigo = QStringLiteral(" A2 ");
    Pedido descuento;
    // Row 2 is the second article, articulos[1], whose code was just given blanks on both sides.
    EXPECT_TRUE(pedir(QStringLiteral("FC"), g, QStringLiteral("03"), descuento, true, 2));
    ASSERT_EQ(descuento.items.size(), 1u);
    EXPECT_EQ(descuento.items[0].SubItems[SubClave::Motivo], QStringLiteral("03"));
    EXPECT_EQ(descuento.items[0].SubItems[SubClave::Mensaje],
              QStringLiteral("Facturación por encima del descuento máximo permitido"));
    EXPECT_EQ(descuento.items[0].SubItems[SubClave::Articulo], QStringLiteral(" A2 ")); // not trimmed
}

// A true result has two ways here, a type that needs no authorisation and a document with nothing
// to authorise.
TEST(ClaveAutorizacion, SinNadaQueAutorizarOTipoLibreNoMuestraElDialogo)
{
    const DocumentoVenta coded = documento({{"A1", "Tornillo", "00"}});
    for (const char *tc : {"NP", "PR", "NC", "TK", "TKFC"}) {
        Pedido p;
        // The last argument would refuse in the dialog, so a true result proves that the dialog
        // was not consulted, even with a coded line and reason 02.
        EXPECT_TRUE(pedir(QLatin1String(tc), coded, QStringLiteral("02"), p, false)) << tc;
        EXPECT_FALSE(p.mostrado) << tc;
    }
    Pedido p;
    // An ordinary invoice whose codes and reason are blanks counts as having nothing to ask.
    EXPECT_TRUE(
        pedir(QStringLiteral("FC"), documento({{"A1", "Tornillo", "  "}}), QStringLiteral(" "), p, false));
    EXPECT_FALSE(p.mostrado);
}

// ---- Lots and conditions without a database ---------------------------------------------------

TEST(LotesReales, SoloLosLotesConCantidad)
{
    // Items stand between bars and a lot's name ends at its marker, so the SN9 after the second
    // marker must not show in the results. The second argument lists the quantities in the same
    // order.
    const QString lotes = u'|' + QStringLiteral("A17") + FinDeLote + QStringLiteral("|B02") + FinDeLote +
                          QStringLiteral("SN9|");
    // A lot comes back right-aligned in 25 characters: 22 blanks and the 3 of A17.
    const QString a17 = QString(22, u' ') + QStringLiteral("A17");
    const QString b02 = QString(22, u' ') + QStringLiteral("B02");
    // The quantities pair by position: 5 goes with A17 and is kept, 0 goes with B02 and drops it.
    EXPECT_EQ(LotesReales(lotes, QStringLiteral("|5|0|")), a17);
    EXPECT_EQ(LotesReales(lotes, QStringLiteral("|5|3|")), a17 + u';' + b02);
    // A dash counts as no quantity, and 2,5 with a decimal comma counts as one.
    EXPECT_EQ(LotesReales(lotes, QStringLiteral("|-|2,5|")), b02);
    EXPECT_EQ(LotesReales(QString(), QStringLiteral("|5|")), QString());
    EXPECT_EQ(LotesReales(QStringLiteral("|O'1") + FinDeLote + u'|', QStringLiteral("|1|")),
              QString(22, u' ') + QStringLiteral("O'1"));
    try {
        // An item with a quantity but no marker has no end to its name. The call must raise VB's
        // error 5, so a normal return is reported as a failure.
        LotesReales(QStringLiteral("|A17|"), QStringLiteral("|5|"));
        ADD_FAILURE() << "an item without its marker must raise";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 5);
    }
}

// The starting case is an invoice at 0 days with nothing paid, which is refused. Each other case
// changes something that either lifts the refusal or is shown not to.
TEST(ValidaCondCpraFinal, UnaCondicionContadoPideMediosDePago)
{
    struct Caso {
        const char *nombre;
        const char *tc;
        int dias;
        bool quenda, pagos, paso, maderera;
        const char *lblTC, *apSucursal;
        bool pasa;
    };
    // The blanks in "NP  " and " RM " and the lower case of "nc" are deliberate: types are
    // compared trimmed and without regard to case. A source RM excuses the payment with branch
    // 9999 and not with 0001, and gMaderera excuses it just together with mPasoGrabacion.
    const Caso casos[] = {
        {"factura contado sin pagos", "FC", 0, false, false, false, false, "", "", false},
        {"a credito", "FC", 30, false, false, false, false, "", "", true},
        {"durante la division del pedido", "FC", 0, true, false, false, false, "", "", true},
        {"con medios de pago", "FC", 0, false, true, false, false, "", "", true},
        {"nota de pedido", "NP  ", 0, false, false, false, false, "", "", true},
        {"nota de credito", "nc", 0, false, false, false, false, "", "", true},
        {"de un remito de 9999", "FC", 0, false, false, false, false, " RM ", "9999", true},
        {"de un remito de otra sucursal", "FC", 0, false, false, false, false, "RM", "0001", false},
        {"maderera al grabar", "FC", 0, false, false, true, true, "", "", true},
        {"maderera fuera de la grabacion", "FC", 0, false, false, false, true, "", "", false},
    };
    for (const Caso &c : casos) {
        DialogosDePrueba dialogos;
        EntradaCondicionFinal e;
        e.mGeneracionQuenda = c.quenda;
        e.mTienePagos = c.pagos;
        e.mPasoGrabacion = c.paso;
        e.gMaderera = c.maderera;
        e.lblTC = QLatin1String(c.lblTC);
        e.AP_SUCURSAL = QLatin1String(c.apSucursal);
        // Stands for the table of conditions: 0 days is a cash sale and 30 is credit. The
        // condition must arrive unpadded here.
        e.DiasCondicion = [&](const QString &cond) {
            EXPECT_EQ(cond, QStringLiteral("1"));
            return Valor(c.dias);
        };
        // The save's operator is told, never the dialog service.
        prueba::OperadorDePrueba operador;
        // The answer has no bearing on the result: the message informs, and the refusal stands
        // after OK.
        operador.mensaje = [](const QString &, int, const QString &) { return vbOK; };
        e.operador = &operador;
        bool error = false;
        EXPECT_EQ(ValidaCondCpraFinal(QLatin1String(c.tc), QStringLiteral("1"), error, e), c.pasa)
            << c.nombre;
        EXPECT_EQ(error, !c.pasa) << c.nombre;
        EXPECT_TRUE(dialogos->vistos().isEmpty()) << c.nombre;
        // A refusal tells the operator once; a pass tells nothing.
        ASSERT_EQ(operador.mensajes.size(), c.pasa ? 0 : 1) << c.nombre;
        if (!c.pasa) {
            EXPECT_EQ(
                operador.mensajes[0].texto,
                QStringLiteral("Segun condición de venta informada, deberá Ingresar los Medios de Pago"));
            EXPECT_EQ(operador.mensajes[0].botones, vbInformation);
            EXPECT_EQ(operador.mensajes[0].titulo, QStringLiteral("Atención"));
        }
    }
}

// ---- Credit filter -----------------------------------------------------------------------------

TEST(FiltroCreditoExcedido, SegunDiasDeLaCondicionYConfiguracion)
{
    struct Caso {
        const char *nombre;
        const char *tc;
        bool excedido;
        int dias;
        bool pideClave, soloAviso;
        int respuesta; // 0: nothing asked; vbOK: the refusal box; vbYes / vbNo: the question
        bool pasa, conFila;
    };
    // At 0 or 1 days the operator is asked. At 30 days the key setting passes silently, leaving
    // the matter to the authorisation, the notice setting asks, and with neither set the save is
    // refused. A yes passes with a credit row, a no stops without one.
    const Caso casos[] = {
        {"nota de credito", "NC", true, 0, false, false, 0, true, false},
        {"nota de pedido", "NP", true, 0, false, false, 0, true, false},
        {"presupuesto", "PR", true, 0, false, false, 0, true, false},
        {"dentro del limite", "FC", false, 0, false, false, 0, true, false},
        {"contado, si", "FC", true, 0, false, false, vbYes, true, true},
        {"contado, no", "fp", true, 1, false, true, vbNo, false, false},
        {"30 dias con clave", "RM", true, 30, true, false, 0, true, false},
        {"30 dias solo aviso", "FC", true, 30, false, true, vbYes, true, true},
        {"30 dias sin aviso", "FC", true, 30, false, false, vbOK, false, false},
    };
    for (const Caso &c : casos) {
        DialogosDePrueba dialogos;
        EntradaCreditoFiltro e;
        e.TC = QLatin1String(c.tc);
        // The apostrophe and the trailing blank must reach the credit look-up unchanged.
        e.Cuenta = QStringLiteral("C'1 ");
        e.Condicion = QStringLiteral("2");
        e.IdComprobante = QStringLiteral("0001000000012A");
        e.gPideClaveLimiteCredito = c.pideClave;
        e.mLimiteCreditoSoloAviso = c.soloAviso;
        e.Usuario = QStringLiteral("ana");
        e.Ahora = Momento;
        int consultas = 0;
        // Counts the credit look-ups, to prove that an exempt type is let through before the
        // customer's credit is read.
        e.CreditoExcedido = [&](QString &cuenta) {
            ++consultas;
            EXPECT_EQ(cuenta, QStringLiteral("C'1 "));
            return c.excedido;
        };
        e.DiasCondicion = [&](const QString &cond) {
            // The condition "2" is padded to the four characters of its key before its days are
            // looked up.
            EXPECT_EQ(cond, QStringLiteral("   2"));
            // The days come as text here and as a number in the test above; both forms have to be
            // understood.
            return Valor(QString::number(c.dias));
        };
        if (c.respuesta)
            dialogos->responder(c.respuesta);
        // The statement and the flag start with leftovers, so a pass has to empty the one and
        // clear the other for the checks below to hold.
        ADODB::Sentencia sql{QStringLiteral("previo"), {Valor(1)}};
        bool error = true;
        EXPECT_EQ(FiltroCreditoExcedido(e, sql, error), c.pasa) << c.nombre;
        EXPECT_EQ(error, !c.pasa) << c.nombre;
        EXPECT_EQ(sql.texto.isEmpty(), !c.conFila) << c.nombre;
        if (c.conFila) {
            // The row is compared with the one built from the same inputs, so this test follows
            // the statement's wording and just fixes when it is produced.
            const ADODB::Sentencia fila =
                SentenciaCreditoExcedido(Momento, e.TC.trimmed(), e.IdComprobante, e.Usuario);
            EXPECT_EQ(sql.texto, fila.texto) << c.nombre;
            EXPECT_EQ(sql.valores, fila.valores) << c.nombre;
        }
        // One look-up for FC, RM and FP, whatever their case, and none for NC, NP and PR.
        EXPECT_EQ(consultas, QString::fromLatin1(c.tc).toUpper() == u"FC" ||
                                     QString::fromLatin1(c.tc).toUpper() == u"RM" ||
                                     QString::fromLatin1(c.tc).toUpper() == u"FP"
                                 ? 1
                                 : 0)
            << c.nombre;
        if (c.respuesta == vbOK) {
            EXPECT_EQ(dialogos->ultimo().texto,
                      QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!"));
        } else if (c.respuesta) {
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador!"));
        }
    }
}

// ---- On the database ----------------------------------------------------------------------------

class PoliticasConBase : public prueba::ConEsquema {
protected:
    // Binds the fixture's connection, so a test passes its statement alone. The qualified name is
    // needed because this method hides the inherited one.
    void ejecutar(const QString &sql) { ConObjetoDB::ejecutar(*db, sql); }

    // A header row with its open balance and due date.
    void documento(const QString &cuenta, const QString &numero, const char *vence, const char *saldo,
                   const QString &tc = QStringLiteral("FC"))
    {
        // The key joins branch, number and letter, so 00000003 becomes 000100000003A. Texts go
        // through SQLValue, which lets an account such as C'1 be stored; a null date is written as
        // NULL.
        ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, "
                                "FechaEstFin) VALUES (%1, %2, '0001', %3, 'A', %4, %5)")
                     .arg(DB_Dll::SQLValue(Valor(tc)),
                          DB_Dll::SQLValue(Valor(QStringLiteral("0001") + numero + u'A')),
                          DB_Dll::SQLValue(Valor(numero)), DB_Dll::SQLValue(Valor(cuenta)),
                          vence ? QStringLiteral("'%1'").arg(QLatin1String(vence)) : QStringLiteral("NULL")));
        // The balance row repeats the header row's account, type, branch, number and letter. The
        // balance goes in as a number, so it is written with a decimal point.
        ejecutar(
            QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES "
                           "(%1, %2, '0001', %3, 'A', %4)")
                .arg(DB_Dll::SQLValue(Valor(cuenta)), DB_Dll::SQLValue(Valor(tc)),
                     DB_Dll::SQLValue(Valor(numero)), QLatin1String(saldo)));
    }

    // The setting is on and today is 9 March 2026, so a document falls overdue from a due date of
    // the 8th backwards. Seller and condition carry apostrophes to pass through the query as well.
    EntradaVencidos vencidos(const QString &cuenta)
    {
        EntradaVencidos e;
        e.mNoFacturaVencidos = true;
        e.TC = QStringLiteral("FC");
        e.Cuenta = cuenta;
        e.Vendedor = QStringLiteral("V'1");
        e.Condicion = QStringLiteral("C'1");
        e.Hoy = QDate(2026, 3, 9);
        return e;
    }

    // The request rows of a document, "IDARTICULO|MOTIVO|Autorizado|USUARIO|FECHA|HORA|Mensaje_2".
    QStringList solicitudes(const QString &tc, const QString &id)
    {
        // Ordered by ID, so the rows read in the order they were stored. Nulls become empty texts
        // and blanks are trimmed, which makes an unanswered request read as "VIEJO|01|0||||".
        QStringList r;
        for (const auto &f :
             filas(QStringLiteral("SELECT * FROM MA_CLAVEPIN WHERE TC = %1 AND IDCOMPROBANTE = %2 "
                                  "ORDER BY ID")
                       .arg(DB_Dll::SQLValue(Valor(tc)), DB_Dll::SQLValue(Valor(id))))) {
            QStringList c;
            for (const char *n :
                 {"IDARTICULO", "MOTIVO", "AUTORIZADO", "USUARIO", "FECHA", "HORA", "MENSAJE_2"})
                c << f.value(QLatin1String(n)).textoNoNulo().trimmed();
            r << c.join(u'|');
        }
        return r;
    }
};

// A dialog of document "0001'00000012A" with the credit request and one line request.
DialogoClaveAutorizacion dialogoDePoliticas()
{
    // The apostrophes in key, article and description go through each statement the dialog builds,
    // and the blanks around the code and the article show what is trimmed on storing. Each call
    // makes a new dialog and so draws a new PIN.
    DialogoClaveAutorizacion d;
    d.TC = QStringLiteral("FC");
    d.IdComprobante = QStringLiteral("0001'00000012A");
    // The credit request leaves its article unset, which is stored as blanks.
    ItemClave credito;
    credito.Text = QStringLiteral("NO");
    credito.SubItems[SubClave::Motivo] = QStringLiteral("02");
    credito.SubItems[SubClave::TC] = QStringLiteral("FC");
    ItemClave linea;
    linea.Text = QStringLiteral("NO");
    linea.SubItems[SubClave::Motivo] = QStringLiteral(" 00 ");
    linea.SubItems[SubClave::Articulo] = QStringLiteral(" O'A1 ");
    linea.SubItems[SubClave::Descripcion] = QStringLiteral("Tuerca d'or");
    linea.SubItems[SubClave::TC] = QStringLiteral("FC");
    d.ListItems = {credito, linea};
    return d;
}

// The requests are sent, answered through another connection and read back; the list turns to "SI"
// line by line, and the dialog may be accepted once no line is left at "NO".
TEST_F(PoliticasConBase, SolicitudesUnaVezYRespuestasDeOtraConexion)
{
    DialogoClaveAutorizacion d = dialogoDePoliticas();
    // Nothing sent yet: every line stays "NO" and nothing counts as answered.
    d.LeerRespuesta(*db);
    EXPECT_EQ(d.ListItems[0].Text, QStringLiteral("NO"));
    EXPECT_EQ(d.ListItems[1].Text, QStringLiteral("NO"));
    // Lines without a stored answer must not pass as authorised.
    EXPECT_FALSE(d.TodosAutorizados());
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        dialogos->responder(vbOK);
        d.EnviarSolicitud(*db, Momento);
        // Sending again a minute later adds no rows: there are still two, and the time stays 14:05
        // and does not become 14:06.
        d.EnviarSolicitud(*db, Momento.addSecs(60));
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Solicitud de Autorizacion enviada...!"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion!"));
    }
    // Articles are stored right-aligned in 25 characters, 21 blanks and the 4 of O'A1.
    const QString articulo = QString(21, u' ') + QStringLiteral("O'A1");
    const auto rows = filas(QStringLiteral("SELECT * FROM MA_CLAVEPIN ORDER BY ID"));
    ASSERT_EQ(rows.size(), 2);
    // A request without an article keeps the column's width and is stored as 25 blanks, not as
    // null.
    EXPECT_EQ(rows[0].value(QStringLiteral("IDARTICULO")).texto(), QString(25, u' '));
    EXPECT_EQ(rows[1].value(QStringLiteral("IDARTICULO")).texto(), articulo);
    EXPECT_EQ(rows[1].value(QStringLiteral("MOTIVO")).texto(), QStringLiteral("00"));
    // The message joins article, description and type with a blank after each, the last one
    // included.
    EXPECT_EQ(rows[1].value(QStringLiteral("MENSAJE_1")).texto(), QStringLiteral("O'A1 Tuerca d'or FC "));
    EXPECT_EQ(rows[1].value(QStringLiteral("FECHASOLICITUD")).texto(), QStringLiteral("09/03/26"));
    EXPECT_EQ(rows[1].value(QStringLiteral("HORASOLICITUD")).texto(), QStringLiteral("14:05"));
    EXPECT_EQ(rows[1].value(QStringLiteral("AUTORIZADO")).textoNoNulo(), QStringLiteral("0"));

    // An authoriser outside the program answers the line request; the credit request is refused.
    ADODB::Connection otra;
    // A second connection to the same database, so the dialog has to find the answers in the table
    // and not in anything its own connection did.
    otra.Open(base->cadena());
    otra.Execute(QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 1, USUARIO = 'JEFE' "
                                "WHERE MOTIVO = '00'"));
    // A 2 is a refusal; on reading, the line stays "NO" just as if it were unanswered.
    otra.Execute(QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 2 WHERE MOTIVO = '02'"));
    d.LeerRespuesta(*db);
    EXPECT_EQ(d.ListItems[0].Text, QStringLiteral("NO"));
    EXPECT_EQ(d.ListItems[1].Text, QStringLiteral("SI"));
    EXPECT_EQ(d.ListItems[1].SubItems[SubClave::Responsable], QStringLiteral("JEFE"));
    EXPECT_FALSE(d.TodosAutorizados());
    // Reading the answers does not accept the dialog: OK changes in Aceptar, even when every line
    // already says "SI".
    EXPECT_FALSE(d.OK);

    // Everything answered: accepting closes without reading the boxes and without writing.
    otra.Execute(QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 1, USUARIO = 'JEFA'"
                                " WHERE MOTIVO = '02'"));
    d.LeerRespuesta(*db);
    EXPECT_TRUE(d.TodosAutorizados());
    EXPECT_FALSE(d.OK);
    // The user and the codes are deliberately worthless; with all requests answered they are not
    // looked at.
    EXPECT_TRUE(d.Aceptar(*db, QStringLiteral("x'"), QString(), QString(), Momento));
    EXPECT_TRUE(d.OK);
    // The rows keep the outside authorisers' names and have no date, time or manual note, so
    // accepting wrote nothing over them.
    EXPECT_EQ(
        solicitudes(d.TC, d.IdComprobante),
        (QStringList{QStringLiteral("|02|1|JEFA|||"), articulo.trimmed() + QStringLiteral("|00|1|JEFE|||")}));
}

// The PIN is drawn when the dialog is made, in two groups of four digits without a leading zero.
TEST(DialogoClaveAutorizacion, CadaDialogoSorteaSuPin)
{
    const QRegularExpression forma(QStringLiteral("^PIN: ([1-9][0-9]{3})-([1-9][0-9]{3})$"));
    QSet<QString> vistos;
    for (int i = 0; i < 8; ++i) {
        const DialogoClaveAutorizacion d;
        const auto m = forma.match(d.PIN());
        ASSERT_TRUE(m.hasMatch()) << d.PIN().toStdString();
        EXPECT_EQ(m.captured(1), d.Grupo1());
        EXPECT_EQ(m.captured(2), d.Grupo2());
        // Asking twice gives the same text: reading the PIN does not draw another.
        EXPECT_EQ(d.PIN(), d.PIN());
        vistos.insert(d.PIN());
    }
    // Two different PINs among the eight are enough, so one chance repetition does not fail the
    // test.
    EXPECT_GT(vistos.size(), 1);
}

// A manual answer needs the ID of a user who may authorise and the code that belongs to the
// dialog's PIN. Nine wrong answers are tried first and must leave the table as it was, then two
// right ones.
TEST_F(PoliticasConBase, RespuestaManualDelAdministradorNombrado)
{
    // Three users: an administrator with an apostrophe in his name, a central administrator and a
    // cashier who is neither. Either of the first two roles is enough to authorise.
    ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador, ADMINCENTRAL) VALUES "
                            "('Jefa O''Neil', 'HB316LK', 1, 0)"));
    ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador, ADMINCENTRAL) VALUES "
                            "('Central', 'HB316LK', 0, 1)"));
    ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador, ADMINCENTRAL) VALUES "
                            "('Cajero', 'HB316LK', 0, 0)"));
    // The rows were inserted without an ID, so it is read back by name.
    const auto id = [this](const char *nombre) {
        return filas(QStringLiteral("SELECT ID FROM TA_USUARIOS WHERE NOMBRE = %1")
                         .arg(DB_Dll::SQLValue(Valor(QString::fromUtf8(nombre)))))
            .value(0)
            .value(QStringLiteral("ID"))
            .texto()
            .trimmed();
    };
    // A request of an earlier attempt of the same document, no longer in the list.
    ejecutar(QStringLiteral("INSERT INTO MA_CLAVEPIN (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO, Autorizado) "
                            "VALUES ('FC', '0001''00000012A', 'VIEJO', '01', 0)"));
    // The right code comes from the dialog's own two groups and is given as two halves with a dash
    // between them.
    const auto codigoDe = [](const DialogoClaveAutorizacion &dialogo) {
        return ModGlobal::CalculaClaveAutorizacion(dialogo.Grupo1(), dialogo.Grupo2()).split(u'-');
    };
    // Each wrong answer to a dialog of its own: a PIN takes only a few.
    using Respuesta = std::function<QStringList(const QStringList &codigo)>;
    // Gives the right code untouched, so that in the cases using it the user alone is the reason
    // for the refusal.
    const Respuesta tal = [](const QStringList &c) { return c; };
    struct CasoManual {
        const char *caso;
        QString p1;
        Respuesta respuesta;
    };
    // The first four cases keep a valid user and spoil the code; the other five keep the code and
    // spoil the user.
    const CasoManual rechazos[] = {
        {"wrong code", id("Jefa O'Neil"),
         [](const QStringList &c) {
             // One more, within four digits: 0041 becomes 0042 and 9999 becomes 0000, so the wrong
             // half still has a valid form.
             return QStringList{QString::number((c[0].toInt() + 1) % 10000).rightJustified(4, u'0'), c[1]};
         }},
        {"short code", id("Jefa O'Neil"),
         [](const QStringList &c) {
             return QStringList{c[0].left(3), c[1]};
         }},
        {"code with a letter", id("Jefa O'Neil"),
         [](const QStringList &c) {
             return QStringList{c[0], c[1].left(3) + u'x'};
         }},
        {"code in the wrong order", id("Jefa O'Neil"),
         [](const QStringList &c) {
             return QStringList{c[1], c[0]};
         }},
        {"user who may not authorise", id("Cajero"), tal},
        {"no such user", QStringLiteral("9999"), tal},
        {"no user typed", QString(), tal},
        {"user ID not digits", id("Central") + QStringLiteral("' OR '1'='1"), tal},
        {"user name for ID", QStringLiteral("Central"), tal},
    };
    for (const CasoManual &c : rechazos) {
        SCOPED_TRACE(c.caso);
        DialogoClaveAutorizacion d = dialogoDePoliticas();
        QStringList codigo = codigoDe(d);
        ASSERT_EQ(codigo.size(), 2);
        // A code whose two halves are equal reads the same swapped: another PIN for that case.
        for (int i = 0; i < 20 && c.p1 == id("Jefa O'Neil") && c.respuesta(codigo) == codigo; ++i) {
            // With 1234-1234 the swapped answer would be the right one, so another dialog is
            // drawn, at most 20 times.
            d = dialogoDePoliticas();
            codigo = codigoDe(d);
        }
        // Confirms that a spoiled code really differs from the right one before its refusal is
        // tested. For the user cases an empty list is compared, which differs from any two halves.
        ASSERT_NE(c.p1 == id("Jefa O'Neil") ? c.respuesta(codigo) : QStringList(), codigo);
        const QString pin = d.PIN();
        const QStringList r = c.respuesta(codigo);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_FALSE(d.Aceptar(*db, c.p1, r[0], r[1], Momento));
        EXPECT_FALSE(d.OK);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Error en la Clave o faltan autorizaciones"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
        // A refused answer neither sends the dialog's requests nor touches the earlier one.
        EXPECT_EQ(solicitudes(d.TC, d.IdComprobante), QStringList{QStringLiteral("VIEJO|01|0||||")});
        // One wrong answer does not spend the PIN: the operator may try again with the same one.
        EXPECT_EQ(d.PIN(), pin);
    }

    DialogoClaveAutorizacion d = dialogoDePoliticas();
    const QStringList codigo = codigoDe(d);
    // The central administrator's right answer: every request of the document, the earlier one too.
    EXPECT_TRUE(d.Aceptar(*db, QStringLiteral(" ") + id("Central"), codigo[0], codigo[1], Momento));
    EXPECT_TRUE(d.OK);
    // The part the three rows share after article and reason: authorised, by whom, the day, the
    // hour and the manual note.
    const QString manual = QStringLiteral("|1|Central|09/03/26|14:05|AUTORIZACION MANUAL");
    // The dialog's requests were never sent, so accepting stores them; the earlier row has the
    // lowest ID and comes first.
    EXPECT_EQ(solicitudes(d.TC, d.IdComprobante),
              (QStringList{QStringLiteral("VIEJO|01") + manual, QStringLiteral("|02") + manual,
                           QStringLiteral("O'A1|00") + manual}));
    EXPECT_EQ(d.ListItems[0].Text, QStringLiteral("SI"));
    EXPECT_EQ(d.ListItems[1].SubItems[SubClave::Responsable], QStringLiteral("Central"));

    // An administrator's answer on another document, under his own name with its apostrophe.
    DialogoClaveAutorizacion otro = dialogoDePoliticas();
    // Another key keeps this document's requests apart from those authorised above.
    otro.IdComprobante = QStringLiteral("0001'00000013A");
    const QStringList c2 = ModGlobal::CalculaClaveAutorizacion(otro.Grupo1(), otro.Grupo2()).split(u'-');
    EXPECT_TRUE(otro.Aceptar(*db, id("Jefa O'Neil"), c2[0], c2[1], Momento));
    EXPECT_EQ(otro.ListItems[1].SubItems[SubClave::Responsable], QStringLiteral("Jefa O'Neil"));
}

// A PIN takes three wrong answers: then it is spent, a new one is drawn, and even the right code of
// the old one is refused. Each refusal is in the action log with the workstation and the user.
TEST_F(PoliticasConBase, UnPinGastadoNoAceptaUnaCuartaRespuesta)
{
    ejecutar(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador, ADMINCENTRAL) VALUES "
                            "('Jefa', 'HB316LK', 1, 0)"));
    const QString jefa = filas(QStringLiteral("SELECT ID FROM TA_USUARIOS WHERE NOMBRE = 'Jefa'"))
                             .value(0)
                             .value(QStringLiteral("ID"))
                             .texto()
                             .trimmed();
    // The log must name the user who is logged in, which is not the administrator whose ID is
    // typed.
    ModGlobal::gUsuarioLogeado = QStringLiteral("CAJERO1");
    DialogoClaveAutorizacion d = dialogoDePoliticas();
    const QString pin = d.PIN();
    const QStringList codigo = ModGlobal::CalculaClaveAutorizacion(d.Grupo1(), d.Grupo2()).split(u'-');
    ASSERT_EQ(codigo.size(), 2);
    // One more than the right first half, wrapped at 10000 and padded, so the form is valid and
    // the value is wrong.
    const QString errado = QString::number((codigo[0].toInt() + 1) % 10000).rightJustified(4, u'0');
    DialogosDePrueba dialogos;
    // Uses up the PIN with the class's own limit of answers; each refusal shows one box, hence one
    // OK per turn.
    for (int i = 1; i <= DialogoClaveAutorizacion::RespuestasPorPIN; ++i) {
        dialogos->responder(vbOK);
        EXPECT_FALSE(d.Aceptar(*db, jefa, errado, codigo[1], Momento));
    }
    EXPECT_NE(d.PIN(), pin);
    // The last refusal's box shows the new PIN, as the authoriser needs it to work out the next
    // code.
    EXPECT_TRUE(dialogos->ultimo().texto.contains(d.PIN())) << dialogos->ultimo().texto.toStdString();

    // The fourth answer, the right code of the spent PIN: refused, nothing authorised.
    dialogos->responder(vbOK);
    // The code is compared with the PIN now in force, so one that was right before the draw fails
    // like any other.
    EXPECT_FALSE(d.Aceptar(*db, jefa, codigo[0], codigo[1], Momento));
    EXPECT_FALSE(d.OK);
    EXPECT_TRUE(solicitudes(d.TC, d.IdComprobante).isEmpty());

    const auto acciones = filas(QStringLiteral(
        "SELECT Tipo_accion, IdComprobante, Usuario, PC, SYSTEMUSER FROM V_MV_CPTEACCIONES ORDER BY ID"));
    // Each refusal leaves its row: three of the spent PIN and one of the answer that came too
    // late.
    ASSERT_EQ(acciones.size(), DialogoClaveAutorizacion::RespuestasPorPIN + 1);
    for (qsizetype i = 0; i < acciones.size(); ++i) {
        const auto &a = acciones[i];
        EXPECT_EQ(a.value(QStringLiteral("TIPO_ACCION")).texto().trimmed(), QStringLiteral("ER"));
        EXPECT_EQ(a.value(QStringLiteral("IDCOMPROBANTE")).texto().trimmed(), d.IdComprobante);
        EXPECT_EQ(a.value(QStringLiteral("USUARIO")).texto().trimmed(), QStringLiteral("CAJERO1"));
        EXPECT_EQ(a.value(QStringLiteral("PC")).texto().trimmed(), ToziJix2::NombreMaquina());
        // The first three rows carry the old PIN and the fourth the one in force when it was
        // answered. mid(5) cuts off "PIN: " and leaves the two groups.
        EXPECT_TRUE(
            a.value(QStringLiteral("SYSTEMUSER")).texto().contains(i < 3 ? pin.mid(5) : d.PIN().mid(5)));
    }

    // The new PIN's code is taken.
    const QStringList nuevo = ModGlobal::CalculaClaveAutorizacion(d.Grupo1(), d.Grupo2()).split(u'-');
    // The late answer counted against the new PIN but did not spend it, so its own code still
    // authorises.
    EXPECT_TRUE(d.Aceptar(*db, jefa, nuevo[0], nuevo[1], Momento));
    EXPECT_TRUE(d.OK);
}

// The row of a credit excess the operator accepted is stored already answered, which sets it apart
// from a request that waits at 0.
TEST_F(PoliticasConBase, LaFilaDeCreditoSeGuardaAutorizadaYSinArticulo)
{
    const ADODB::Sentencia fila = SentenciaCreditoExcedido(
        Momento, QStringLiteral("FC"), QStringLiteral("0001000000012A"), QStringLiteral("o'brien"));
    // Text and values go separately, so the apostrophe in the user's name is stored as it stands.
    db->gCnn().Execute(fila.texto, fila.valores);
    const auto rows = filas(QStringLiteral("SELECT * FROM MA_CLAVEPIN"));
    ASSERT_EQ(rows.size(), 1);
    // Null, unlike the credit request sent by the dialog, whose article is stored as blanks.
    EXPECT_TRUE(rows[0].value(QStringLiteral("IDARTICULO")).esNull());
    EXPECT_EQ(rows[0].value(QStringLiteral("AUTORIZADO")).textoNoNulo(), QStringLiteral("1"));
    EXPECT_EQ(rows[0].value(QStringLiteral("MOTIVO")).texto(), QStringLiteral("02"));
    EXPECT_EQ(rows[0].value(QStringLiteral("MENSAJE_2")).texto(),
              QStringLiteral(" La configuracion del sistema lo autoriza automaticamente"));
    EXPECT_EQ(rows[0].value(QStringLiteral("USUARIO")).texto(), QStringLiteral("o'brien"));
}

// Seven documents are stored and three are listed: those of the account with a balance and a due
// date before today.
TEST_F(PoliticasConBase, VencidosDelClienteDelMasViejoAlMasNuevo)
{
    const QString cuenta = QStringLiteral("C'1");
    // Stored out of order, so the order of the list has to come from the due dates: 10 January, 15
    // February, 1 March.
    documento(cuenta, QStringLiteral("00000003"), "2026-03-01", "1500.5");
    documento(cuenta, QStringLiteral("00000001"), "2026-01-10", "20");
    documento(cuenta, QStringLiteral("00000002"), "2026-02-15", "7.25", QStringLiteral("ND"));
    documento(cuenta, QStringLiteral("00000004"), "2026-03-09", "99"); // due today
    documento(cuenta, QStringLiteral("00000005"), "2026-01-01", "0");  // paid
    documento(cuenta, QStringLiteral("00000006"), nullptr, "50");      // no due date
    documento(QStringLiteral("C2"), QStringLiteral("00000007"), "2026-01-01", "80");

    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // The account is passed with a trailing blank and still finds its documents.
    EXPECT_TRUE(FiltroCptesVencidos(vencidos(cuenta + u' ')));
    const auto importe = [](const char *texto) {
        return ToziJix2::Rellena(Valor(Moneda::desdeTexto(QLatin1String(texto))).texto(), 14);
    };
    // Fixes the helper's result by hand: 1500,5 has 6 characters and gets 8 blanks in front. The
    // expected text below is built with it.
    EXPECT_EQ(importe("1500.5"), QStringLiteral("        1500,5"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("El cliente tiene los siguientes comprobantes Vencidos:\r\n") +
                  QStringLiteral("FC 0001-00000001A $ ") + importe("20") + QStringLiteral("\r\n") +
                  QStringLiteral("ND 0001-00000002A $ ") + importe("7.25") + QStringLiteral("\r\n") +
                  QStringLiteral("FC 0001-00000003A $ ") + importe("1500.5") + QStringLiteral("\r\n"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);

    // Nothing overdue, or the setting off (the account has overdue documents): no box.
    EXPECT_FALSE(FiltroCptesVencidos(vencidos(QStringLiteral("C3"))));
    EntradaVencidos apagado = vencidos(cuenta);
    // The same account that was just refused, so the missing box is due to the setting.
    apagado.mNoFacturaVencidos = false;
    EXPECT_FALSE(FiltroCptesVencidos(apagado));
}

// The list is cut at ten lines, and the final-consumer account is exempt while the point-of-sale
// server is in use.
TEST_F(PoliticasConBase, DiezLineasComoMaximoYConsumidorFinalEnElServidor)
{
    for (int n = 1; n <= 10; ++n)
        documento(QStringLiteral("CF"), QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')), "2026-01-01",
                  "1");
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_TRUE(FiltroCptesVencidos(vencidos(QStringLiteral("CF"))));
        // The closing note appears with exactly ten documents, when nothing has been left out yet.
        EXPECT_TRUE(dialogos->ultimo().texto.endsWith(
            QStringLiteral("A $ ") + ToziJix2::Rellena(QStringLiteral("1"), 14) +
            QStringLiteral("\r\n\r\nSe muestran los 10 primeros...")));
        // Each listed document has one " $ ", so counting it counts the lines.
        EXPECT_EQ(dialogos->ultimo().texto.count(QStringLiteral(" $ ")), 10);
    }
    // Fifteen more, due a day later than the first ten, so the ten lines stay the same and number
    // 11 must not appear.
    for (int n = 11; n <= 25; ++n)
        documento(QStringLiteral("CF"), QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')), "2026-01-02",
                  "1");
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_TRUE(FiltroCptesVencidos(vencidos(QStringLiteral("CF"))));
        EXPECT_EQ(dialogos->ultimo().texto.count(QStringLiteral(" $ ")), 10);
        EXPECT_FALSE(dialogos->ultimo().texto.contains(QStringLiteral("00000011A")));
    }
    // The point-of-sale server in use (here the same database): the final-consumer account is never
    // asked there; the main database asks it as any other.
    EntradaVencidos e = vencidos(QStringLiteral(" cf "));
    e.gUsaServidorTPV = true;
    e.servidorTPV = db;
    // The stored name has a blank after it and the document's account is " cf ": they are matched
    // trimmed and without regard to case.
    e.CuentaConsumidorFinal = QStringLiteral("CF ");
    {
        DialogosDePrueba dialogos;
        EXPECT_FALSE(FiltroCptesVencidos(e));
    }
    e.gUsaServidorTPV = false;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_FALSE(FiltroCptesVencidos(e)); // " cf " is no stored account: nothing listed
    // Written as stored, the account is asked on the main database, although it is the same final
    // consumer.
    e.Cuenta = QStringLiteral("CF");
    EXPECT_TRUE(FiltroCptesVencidos(e));
}

// The checks are driven one by one through the same inputs, each step changing just what the next
// message needs; some changes stay in force for the steps after it.
TEST_F(PoliticasConBase, ValidacionesPreviasEnSuOrden)
{
    // Warehouse keys are stored padded to four characters, while the setting gives a plain 1.
    ejecutar(
        QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'Central')"));
    ejecutar(
        QStringLiteral("INSERT INTO V_TA_MotivoStock (IdMotivoStock, DESCRIPCION) VALUES ('O1', 'Ventas')"));
    // Invoice 77 is already stored; 78 is the free number used wherever this must not matter.
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES "
                            "('FC', '000400000077A', '0004', '00000077', 'A')"));
    DocumentoVenta d; // the document being saved: its key as the header showed it, no warehouse
    prueba::OperadorDePrueba operador;
    // The look-up in this table is case-sensitive and the setting is read under both spellings, so
    // each has its entry.
    QHash<QString, QString> ajustes{{QStringLiteral("DEPOSITODEFAULT"), QStringLiteral("1")},
                                    {QStringLiteral("DepositoDefault"), QStringLiteral("1")}};
    EntradaPrevias e;
    e.TC = QStringLiteral("FC");
    e.mMotivoStockDefault = QStringLiteral("O'1");
    e.Cfg = [&](const QString &clave) { return ajustes.value(clave); };
    e.operador = &operador;
    QStringList pedidos;
    bool autoriza = true;
    // Records type and key of each authorisation asked, and answers as the step wants.
    e.ClaveAutorizacion = [&](const QString &tc, const QString &id) {
        pedidos << tc + u'/' + id;
        return autoriza;
    };
    const auto validar = [&](const char *numero) {
        // The letter has a trailing blank; the key asked for below shows it trimmed, 0004 +
        // 00000077 + A.
        d.numero = {QStringLiteral("0004"), QLatin1String(numero), QStringLiteral("A ")};
        ADODB::Recordset rs;
        QString mensaje = QStringLiteral("previo");
        const bool ok = ValidacionesPrevias(d, e, rs, mensaje);
        // A message and a refusal go together. The text starts as "previo", so a pass has to empty
        // it.
        EXPECT_EQ(ok, mensaje.isEmpty());
        return mensaje;
    };

    // A paper invoice passes; the stock reason is looked up without its apostrophe.
    EXPECT_EQ(validar("00000077"), QString());
    // Number 77 is stored already, yet a paper invoice is not stopped for it here; that check
    // belongs to the electronic ones.
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("FC/000400000077A")});

    // Not authorised.
    autoriza = false;
    EXPECT_EQ(
        validar("00000078"),
        QStringLiteral("Debe autorizar todas las Politicas de negocio que requieren autorizacion, para poder "
                       "grabar el comprobante!!"));
    autoriza = true;

    // An electronic invoice already stored loses its number.
    e.esElectronica = true;
    EXPECT_EQ(validar("00000077"),
              QStringLiteral("El comprobante FC 000400000077A ya fue cargado, vuelva intentarlo "
                             "cambiando el numero de comprobante"));
    // The operator's number is discarded once, at the refusal, and the free number after it does
    // not discard another.
    EXPECT_EQ(operador.numerosDescartados, 1);
    EXPECT_EQ(validar("00000078"), QString());
    EXPECT_EQ(operador.numerosDescartados, 1);

    // Without a number and for the fiscal printer in currency 2: only the last message.
    e.LblDestinoDefault = QStringLiteral("destino: controlador fiscal: Epson");
    // The missing number and the foreign currency are both wrong at this point, and the message of
    // the later check replaces the earlier one.
    e.mNroMoneda = 2;
    EXPECT_EQ(validar(""),
              QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, "
                             "deberá elegir la moneda Pesos"));
    // Back in currency 1 the fiscal message falls away and the missing number, hidden until now,
    // is told.
    e.mNroMoneda = 1;
    EXPECT_EQ(validar(""), QStringLiteral("Debe informar el numero"));

    // A default warehouse missing from the table, for a user without and with warehouses of his own.
    ajustes[QStringLiteral("DEPOSITODEFAULT")] = QStringLiteral("9");
    EXPECT_EQ(validar("00000078"), QStringLiteral("Debe dar de Alta el Deposito 1 Desde Tablas"));
    // A user with warehouses of his own is not held to the default one, so the missing default no
    // longer stops him.
    e.ObtieneDepositosUsuario = [] { return QStringLiteral("   2"); };
    EXPECT_EQ(validar("00000078"), QString());

    // A stock reason that is not there is told as configured, apostrophe and all.
    e.mMotivoStockDefault = QStringLiteral("X'9");
    EXPECT_EQ(validar("00000078"), QStringLiteral("Debe dar de Alta el Motivo de Stock X'9 Desde Tablas"));
    e.mMotivoStockDefault = QStringLiteral("  ");
    // A blank reason is told as it stands: its two blanks and the two around it make four between
    // Stock and Desde.
    EXPECT_EQ(validar("00000078"), QStringLiteral("Debe dar de Alta el Motivo de Stock    Desde Tablas"));
}

// With empty inputs both checks fall back on the database for the days, finding "2" and "2 " under
// the padded key '   2'.
TEST_F(PoliticasConBase, CondicionYCreditoLeenLosDiasDeLaBase)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES "
                            "('   2', 'Cuenta corriente', 30)"));
    ejecutar(QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES "
                            "('   1', 'Contado', 0)"));
    bool error = false;
    EXPECT_TRUE(ValidaCondCpraFinal(QStringLiteral("FC"), QStringLiteral("2"), error, {}));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // With no operator in the inputs the refusal goes to the dialog service, which needs an
        // answer ready.
        EXPECT_FALSE(ValidaCondCpraFinal(QStringLiteral("FC"), QStringLiteral("1"), error, {}));
    }
    EXPECT_TRUE(error);

    EntradaCreditoFiltro e;
    e.TC = QStringLiteral("FC");
    e.Condicion = QStringLiteral("2 ");
    // Exceeded for any account, so the 30 days and the two settings, both off, are what decide:
    // refused.
    e.CreditoExcedido = [](QString &) { return true; };
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    ADODB::Sentencia sql;
    EXPECT_FALSE(FiltroCreditoExcedido(e, sql, error));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!"));
}

// The credit rule of the save over documents, with no form: the customer's limit and balance read
// through the save's look-ups, the document's total less its collection, its condition's days and
// its type decide what the operator is told and asked, and whether it is stored.
TEST_F(PoliticasConBase, CreditoSobreDocumentos)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES "
                            "('   1', 'Contado', 0)"));
    ejecutar(QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES "
                            "('   2', 'Cuenta corriente', 30)"));
    // The setting is a global that each case overwrites, so its value is kept here and put back
    // after the loop.
    const bool pideClave = ModGlobal::gPideClaveLimiteCredito;
    // Balance 300 plus document 150 less collection 20 is 430, over the limit of 400. A collection
    // of 60 gives 390 and passes, a limit of 1000 is not reached, and a limit of 0 sets none.
    const QString aviso400 =
        QStringLiteral("Credito Excedido, Limite establecido: 400\r Saldo Actual (Incluido "
                       "Valores pendientes): 300\rComprobante Actual  :150\rCobranza Actual:20");
    const QString pregunta = QStringLiteral("Credito Excedido!!!!");
    const QString rechazo = QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!");
    // corrio tells whether the credit rule ran at all, filaCredito whether a credit row is to be
    // stored, and motivo the reason left on the document for the authorisation.
    const struct {
        const char *nombre;
        const char *tc, *condicion;
        int limite, total, cobrado;
        bool politica, validando;
        bool pasa, filaCredito, corrio;
        QStringList mensajes; // each one's start
        QString motivo;
    } casos[] = {
        {"limite no alcanzado", "FC", "2", 1000, 150, 20, false, true, true, false, true, {}, {}},
        {"la cobranza lo deja dentro", "FC", "2", 400, 150, 60, false, true, true, false, true, {}, {}},
        {"excedido: rechazado",
         "FC",
         "2",
         400,
         150,
         20,
         false,
         true,
         false,
         false,
         true,
         {aviso400, rechazo},
         {}},
        {"sin limite", "FC", "2", 0, 150, 0, false, true, true, false, true, {}, {}},
        {"venta de contado excedida: se pregunta",
         "RM",
         "1",
         400,
         150,
         20,
         false,
         true,
         true,
         true,
         true,
         {aviso400, pregunta},
         {}},
        {"nota de credito: no se revisa", "NC", "2", 400, 150, 20, false, true, true, false, false, {}, {}},
        {"con clave: motivo 02, sin aviso al validar",
         "FC",
         "2",
         400,
         150,
         20,
         true,
         true,
         true,
         false,
         true,
         {},
         QStringLiteral("02")},
        {"con clave fuera de la validacion: avisa",
         "FP",
         "2",
         400,
         150,
         20,
         true,
         false,
         true,
         false,
         true,
         {QStringLiteral("Credito Excedido, Limite establecido: 400\r Saldo Actual (Incluido Valores "
                         "pendientes): 300\rComprobante Actual:150")},
         QStringLiteral("02")},
    };
    for (const auto &c : casos) {
        ModGlobal::gPideClaveLimiteCredito = c.politica;
        // A new save for each case, so neither the result in mCredito nor the reason on the
        // document carries over.
        GrabacionVentas g;
        DocumentoVenta &d = g.documento;
        d.encabezado.tipoBase = QLatin1String(c.tc);
        d.cliente.cuenta = QStringLiteral("C1");
        d.condiciones.condicionVenta = QLatin1String(c.condicion);
        d.numero = {QStringLiteral("0004"), QStringLiteral("00000078"), QStringLiteral("A")};
        d.totales.total = Moneda(c.total);
        d.totales.cobrado = Moneda(c.cobrado);
        int lecturas = 0;
        // Answers as a customer's row with the case's limit in its one column, and counts the
        // reads.
        g.credito.ExisteCliPro = [&](const QString &vista, QString &, ADODB::Recordset &rs, bool, int) {
            EXPECT_EQ(vista, QStringLiteral("vt_clientes"));
            ++lecturas;
            rs.Open(QStringLiteral("SELECT %1 AS LIMITE_CREDITO").arg(c.limite), gDB_Dll().gCnn());
            return true;
        };
        // The same balance in each case, so limit, total and collection alone make the difference.
        g.credito.ObtieneSaldoCuenta = [](QString &cuenta, const QString &) {
            EXPECT_EQ(cuenta, QStringLiteral("C1"));
            return Moneda(300);
        };
        g.mLimiteSinCheques = true;
        prueba::OperadorDePrueba operador;
        // Each question gets a yes, so a refused case cannot be the operator's choice.
        operador.mensaje = [](const QString &, int, const QString &) { return vbYes; };
        g.operador = &operador;
        g.mValidandoDocumento = c.validando;

        ADODB::Sentencia sql;
        bool error = false;
        EXPECT_EQ(FiltroCreditoExcedido(g, sql, error), c.pasa) << c.nombre;
        EXPECT_EQ(error, !c.pasa) << c.nombre;
        EXPECT_EQ(!sql.texto.isEmpty(), c.filaCredito) << c.nombre;
        // A credit note returns before the rule and leaves mCredito empty; a pass within the limit
        // fills it.
        EXPECT_EQ(bool(g.mCredito), c.corrio) << c.nombre;
        EXPECT_EQ(lecturas, c.corrio ? 1 : 0) << c.nombre;
        QStringList vistos;
        // Each message is cut to the length of its expected start. A message beyond the expected
        // ones is cut to nothing but still adds an entry, so the lists differ.
        for (const auto &m : operador.mensajes)
            vistos << m.texto.left(c.mensajes.value(int(vistos.size())).size());
        EXPECT_EQ(vistos, c.mensajes) << c.nombre;
        // Under the key setting the excess becomes reason 02, so that the authorisation asks for
        // it later; the save itself goes on.
        EXPECT_EQ(d.motivoAutorizacion, c.motivo) << c.nombre;
        if (g.mCredito) {
            // Marked when the save was refused or a credit row results. Under the key setting it
            // stays false and reason 02 carries the excess.
            EXPECT_EQ(g.mCredito->excedido, !c.pasa || c.filaCredito) << c.nombre;
            // The balance read is what the balance button shows once the save returns.
            ASSERT_TRUE(g.mCredito->saldoCuenta) << c.nombre;
            EXPECT_EQ(*g.mCredito->saldoCuenta, Moneda(300)) << c.nombre;
        }
        // The flag is copied as the save would leave it before the result is made from it.
        g.mHayError = error;
        const ResultadoGrabacion r = ResultadoDe(g);
        EXPECT_EQ(r.motivoAutorizacion, c.motivo) << c.nombre;
        EXPECT_EQ(bool(r.credito), c.corrio) << c.nombre;
    }
    ModGlobal::gPideClaveLimiteCredito = pideClave;
}

// The two checks as the save runs them, on its inputs: the document, the customer read through the
// save's look-ups, the form's settings handed down with them, the save's settings reader; what they ask goes
// to the save's operator, and with no customer look-up the credit is not exceeded.
TEST_F(PoliticasConBase, LosChequeosDeLaGrabacionPreguntanAlOperador)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias) VALUES "
                            "('   2', 'Cuenta corriente', 30)"));
    ejecutar(
        QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'Central')"));
    ejecutar(
        QStringLiteral("INSERT INTO V_TA_MotivoStock (IdMotivoStock, DESCRIPCION) VALUES ('O1', 'Ventas')"));
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES "
                            "('FC', '000400000077A', '0004', '00000077', 'A')"));
    const bool pideClave = ModGlobal::gPideClaveLimiteCredito;
    ModGlobal::gPideClaveLimiteCredito = false;

    GrabacionVentas g;
    g.documento.encabezado.tipoBase = QStringLiteral("FC");
    g.documento.cliente.cuenta = QStringLiteral("C1");
    g.documento.condiciones.condicionVenta = QStringLiteral("2");
    g.documento.numero = {QStringLiteral("0004"), QStringLiteral("00000078"), QStringLiteral("A")};
    EntornoDescargaStock descarga;
    descarga.cfg = [](const QString &clave) {
        // Answers 1 to either spelling of the warehouse setting and nothing to any other key.
        return clave.compare(u"DepositoDefault", Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QString();
    };
    // The save keeps a pointer, so this reader has to live as long as the save uses it.
    g.descarga = &descarga;
    g.mEsElectronica = false;
    g.mMotivoStockDefault = QStringLiteral("O1");
    g.mLimiteCreditoSoloAviso = true;

    prueba::OperadorDePrueba operador;
    g.operador = &operador;
    bool excedido = false;
    QStringList cuentas;
    // A customer with a limit of 100 and nothing owed: the document's 150 exceeds it.
    g.credito.ExisteCliPro = [&](const QString &, QString &cuenta, ADODB::Recordset &rs, bool, int) {
        cuentas << cuenta;
        // The limit follows excedido: 1000 holds the document's 150 and 100 does not.
        rs.Open(QStringLiteral("SELECT %1 AS LIMITE_CREDITO").arg(excedido ? 100 : 1000), gDB_Dll().gCnn());
        return true;
    };
    g.credito.ObtieneSaldoCuenta = [](QString &, const QString &) { return Moneda(); };
    g.mLimiteSinCheques = true;
    g.documento.totales.total = Moneda(150);
    int respuesta = vbYes;
    operador.mensaje = [&](const QString &, int, const QString &) { return respuesta; };
    // Returns whether the save may go on and whether a credit row results, and checks that the
    // flag says the opposite of the first.
    const auto credito = [&](bool &error) {
        ADODB::Sentencia sql;
        error = true; // the filter sets it afresh
        const bool pasa = FiltroCreditoExcedido(g, sql, error);
        EXPECT_EQ(pasa, !error);
        return std::make_pair(pasa, !sql.texto.isEmpty());
    };

    // Not exceeded: nothing asked, no credit row.
    bool error = true;
    EXPECT_EQ(credito(error), std::make_pair(true, false));
    EXPECT_EQ(cuentas, QStringList{QStringLiteral("C1")});
    EXPECT_TRUE(operador.mensajes.isEmpty());
    // Exceeded, a notice only: the rule's notice, then the operator goes on (the credit row) or stops.
    excedido = true;
    EXPECT_EQ(credito(error), std::make_pair(true, true));
    // Two messages for one excess: the rule states the amounts, then the filter asks whether to go
    // on.
    ASSERT_EQ(operador.mensajes.size(), 2);
    EXPECT_TRUE(operador.mensajes[0].texto.startsWith(u"Credito Excedido, Limite establecido: 100"));
    EXPECT_EQ(operador.mensajes[0].titulo, TituloAvisoCredito);
    EXPECT_TRUE(operador.mensajes[1].texto.startsWith(u"Credito Excedido!!!!"));
    EXPECT_EQ(operador.mensajes[1].titulo, QStringLiteral("Aviso al Operador!"));
    respuesta = vbNo;
    // A no stops the save and leaves no row.
    EXPECT_EQ(credito(error), std::make_pair(false, false));
    // No customer look-up: the credit is not exceeded.
    g.credito.ExisteCliPro = {};
    // The limit of 100 would still be exceeded; with the look-up gone there is nothing to compare
    // it with, so the save passes unasked.
    EXPECT_EQ(credito(error), std::make_pair(true, false));
    ModGlobal::gPideClaveLimiteCredito = pideClave;

    // The pre-save checks: the key asked for the document being saved, under its type and key.
    bool autoriza = false;
    QStringList pedidos;
    operador.clave = [&](const DocumentoVenta &d, const QString &tc, const QString &id) {
        // Compares addresses: the operator is handed the document being saved itself, not a copy.
        EXPECT_EQ(&d, &g.documento);
        pedidos << tc + u'/' + id;
        return autoriza;
    };
    QString mensaje;
    EXPECT_FALSE(ValidacionesPrevias(g, mensaje));
    EXPECT_EQ(
        mensaje,
        QStringLiteral("Debe autorizar todas las Politicas de negocio que requieren autorizacion, para poder "
                       "grabar el comprobante!!"));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("FC/000400000078A")});
    autoriza = true;
    EXPECT_TRUE(ValidacionesPrevias(g, mensaje));
    // An electronic invoice already stored: the operator's number is refused.
    g.mEsElectronica = true;
    // Number 77 was stored at the start, and the save is electronic from here on.
    g.documento.numero.numero = QStringLiteral("00000077");
    EXPECT_FALSE(ValidacionesPrevias(g, mensaje));
    EXPECT_EQ(operador.numerosDescartados, 1);
    // No operator handed down: no key asked, every reason taken as authorised.
    g.operador = nullptr;
    g.documento.numero.numero = QStringLiteral("00000078");
    EXPECT_TRUE(ValidacionesPrevias(g, mensaje));
    // Three requests from four checks: refused, authorised and already stored each asked, the last
    // one too although its number was refused; the check without an operator asked nothing.
    EXPECT_EQ(pedidos.size(), 3);
}

// Opening gives at most one row of the table, and the same recordset can be opened again while it
// is still open.
TEST_F(PoliticasConBase, RecordsetDelFormulario)
{
    ADODB::Recordset rs;
    AbrirRecordset(QStringLiteral("V_MV_CPTE"), rs);
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    EXPECT_TRUE(rs.Eof());
    EXPECT_TRUE(rs.Bof());
    // Reopened without closing it first, as the form does with a recordset it keeps.
    AbrirRecordset(QStringLiteral("V_MV_CPTE"), rs);
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    EXPECT_TRUE(rs.Eof() && rs.Bof());

    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000100000001A')"));
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000100000002A')"));
    AbrirRecordset(QStringLiteral("V_MV_CPTE"), rs);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(QStringLiteral("IDCOMPROBANTE")).Value().texto(), QStringLiteral("000100000001A"));
    rs.MoveNext();
    // Two rows are stored, but after the first one the recordset is at its end.
    EXPECT_TRUE(rs.Eof());
}

// ---- A stored document into the form ------------------------------------------------------------

struct CargaAnotada {
    // Notes the order in which the form's services are called and the arguments the line loader
    // gets.
    QStringList pasos;
    ClsCmnCptes::ArgumentosCarga args;
    ServiciosAsignarDatos servicios()
    {
        ServiciosAsignarDatos s;
        // The services capture this object, so it must outlive the call that uses them.
        s.InicializaGrids = [this] { pasos << QStringLiteral("grillas"); };
        s.RestauraAnchosGrilla = [this] { pasos << QStringLiteral("anchos"); };
        s.FNTC = [] { return QStringLiteral("NC"); };
        s.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            pasos << QStringLiteral("lineas");
            // Copied, so the arguments can be checked after the call has ended.
            args = a;
        };
        return s;
    }
};

// With no row to show, the grids are laid out and their widths restored, the balance text is reset
// and the header keeps what was typed.
TEST_F(PoliticasConBase, AsignarDatosSinFilaSoloDisponeLasGrillas)
{
    EstadoVentas f;
    f.txtfields = CamposEncabezado();
    campo(f, "NUMERO") = QStringLiteral("00000099");
    campo(f, "CUENTA") = QStringLiteral("C1");
    GrillaFlex g1, g2, g3;
    QString saldo = QStringLiteral("1500");
    CargaAnotada c;
    ADODB::Recordset rs;
    AbrirRecordset(QStringLiteral("V_MV_CPTE"), rs);
    AsignarDatos(rs, f.txtfields, saldo, g1, g2, g3, c.servicios());
    EXPECT_EQ(c.pasos, (QStringList{QStringLiteral("grillas"), QStringLiteral("anchos")}));
    // Reset before the row is looked at: the old 1500 must not stay beside a document that was not
    // found.
    EXPECT_EQ(saldo, QStringLiteral("No Obtenido"));
    EXPECT_EQ(campo(f, "NUMERO"), QStringLiteral("00000099"));
    EXPECT_EQ(campo(f, "CUENTA"), QStringLiteral("C1"));
    // A recordset never opened has no row either.
    ADODB::Recordset cerrado;
    c.pasos.clear();
    AsignarDatos(cerrado, f.txtfields, saldo, g1, g2, g3, c.servicios());
    // The same two steps again, with no attempt to read a recordset that was not opened.
    EXPECT_EQ(c.pasos.size(), 2);
}

TEST_F(PoliticasConBase, AsignarDatosEncabezadoDelIdentificadorYLineasPorElCargador)
{
    // The row's own point of sale, number and letter disagree with its identifier; nombre is null.
    ejecutar(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, "
        "NOMBRE, IdVendedor, COMPROBANTEORIGEN) VALUES ('FC ', '000200000345B', 0, '9999', '00000001', 'A', "
        "'2024-03-10', 'C''15', NULL, '  V1', ' ')"));
    EstadoVentas f;
    f.txtfields = CamposEncabezado();
    // Old texts in two fields: this one has a null column and must be emptied, while the next
    // keeps its text if the row has no such column.
    campo(f, "Nombre") = QStringLiteral("Anterior");
    campo(f, "LOCALIDAD") = QStringLiteral("Sin columna");
    GrillaFlex g1, g2, g3;
    QString saldo;
    CargaAnotada c;
    ADODB::Recordset rs;
    AbrirRecordset(QStringLiteral("V_MV_CPTE"), rs);
    ASSERT_FALSE(rs.Eof());
    AsignarDatos(rs, f.txtfields, saldo, g1, g2, g3, c.servicios());
    EXPECT_EQ(c.pasos,
              (QStringList{QStringLiteral("grillas"), QStringLiteral("anchos"), QStringLiteral("lineas")}));
    // The identifier 000200000345B is cut into 4, 8 and 1 characters: 0002, 00000345 and B, in
    // place of the row's 9999, 00000001 and A.
    EXPECT_EQ(campo(f, "SUCURSAL"), QStringLiteral("0002"));
    EXPECT_EQ(campo(f, "NUMERO"), QStringLiteral("00000345"));
    EXPECT_EQ(campo(f, "LETRA"), QStringLiteral("B"));
    EXPECT_EQ(campo(f, "CUENTA"), QStringLiteral("C'15"));
    // Kept with its leading blanks, as it is stored.
    EXPECT_EQ(campo(f, "IdVendedor"), QStringLiteral("  V1"));
    EXPECT_EQ(campo(f, "Nombre"), QString());
    // Just the year is looked for, so the test does not depend on how the date is written.
    EXPECT_TRUE(campo(f, "Fecha").contains(QStringLiteral("2024"))) << campo(f, "Fecha").toStdString();
    // A field whose column the row does not hold keeps its text.
    if (rs.indiceCampo(QStringLiteral("LOCALIDAD")) < 0) {
        EXPECT_EQ(campo(f, "LOCALIDAD"), QStringLiteral("Sin columna"));
    }
    // The row's "FC " is trimmed before it goes to the loader, and the identifier goes whole.
    EXPECT_EQ(c.args.TC, QStringLiteral("FC"));
    EXPECT_EQ(c.args.SucNroLetra, QStringLiteral("000200000345B"));
    EXPECT_EQ(c.args.IdComplemento.trimmed(), QStringLiteral("0"));
    // The loader gets the addresses of the caller's own grids and so fills them in place.
    EXPECT_EQ(c.args.MSFlexGrid1, &g1);
    EXPECT_EQ(c.args.MSFlexGrid2, &g2);
    EXPECT_EQ(c.args.MSFlexGrid3, &g3);
    // The destination type is what FNTC returned, not the type of the stored row.
    EXPECT_EQ(c.args.CpteDestino, QStringLiteral("NC"));
    EXPECT_TRUE(c.args.LetraDestino.isEmpty());
    EXPECT_FALSE(c.args.Inicializar);
    EXPECT_FALSE(c.args.Compras);
    EXPECT_FALSE(c.args.esModificacion);
    EXPECT_FALSE(c.args.LrcsCpte);
}

} // namespace
