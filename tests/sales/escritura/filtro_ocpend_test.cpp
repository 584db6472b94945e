// The document-number filter without its window: both modes, Enter's zero-filling, the OK checks
// and the conditions they build (run on both engines, hostile texts staying literals), and Cancel.
#include "sales/escritura/aplicaciones_cpte.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using Ventas::FiltroOCPend;

TEST(FiltroOCPend, LosDosModos)
{
    // Order-search mode. The stale condition set here must be gone after loading, or a query
    // joined later would still carry the previous search. The type box stays hidden and empty in
    // this mode.
    FiltroOCPend pedido;
    pedido.DesdeVadoza = true;
    pedido.Whr = Condicion(QStringLiteral("viejo"));
    pedido.Form_Load();
    pedido.Form_Activate();
    EXPECT_EQ(pedido.Caption, QStringLiteral("Ingrese el pedido buscado"));
    EXPECT_FALSE(pedido.TipoVisible);
    EXPECT_TRUE(pedido.TxtFields[FiltroOCPend::TC].isEmpty());
    EXPECT_TRUE(pedido.Whr.vacia());

    FiltroOCPend aplicado;
    aplicado.Caption = Ventas::CaptionComprobanteAplicado;
    aplicado.Form_Load();
    EXPECT_EQ(aplicado.TxtFields[FiltroOCPend::TC], QStringLiteral("FC"));
    EXPECT_EQ(aplicado.lblTitulo[1], QStringLiteral("( FC / ND / TK / TKFC )"));
    EXPECT_EQ(aplicado.lblTitulo[0], QStringLiteral("Tipo de  Comprobante:"));
    // Leaving the window and coming back puts "FC" back.
    aplicado.TxtFields[FiltroOCPend::TC] = QStringLiteral("ND");
    aplicado.Form_Activate();
    EXPECT_TRUE(aplicado.TipoVisible);
    EXPECT_EQ(aplicado.TxtFields[FiltroOCPend::TC], QStringLiteral("FC"));

    FiltroOCPend exportacion;
    exportacion.esExportacion = true;
    exportacion.Form_Load();
    EXPECT_EQ(exportacion.lblTitulo[1], QStringLiteral("( FC / ND / NC )"));
}

TEST(FiltroOCPend, EnterRellenaConCeros)
{
    struct Caso {
        int campo;
        QString tecleado, queda;
    };
    // Branch and number are filled on the left to the widths they have in the stored key: "5"
    // becomes "0005" (4) and "123" becomes "00000123" (8). An empty box stays empty, so it still
    // means no condition. "5a" is not a number and stays as typed, and the letter box is not
    // filled even for a digit.
    const Caso casos[] = {{FiltroOCPend::SUCURSAL, QStringLiteral("5"), QStringLiteral("0005")},
                          {FiltroOCPend::NUMERO, QStringLiteral("123"), QStringLiteral("00000123")},
                          {FiltroOCPend::SUCURSAL, QString(), QString()},
                          {FiltroOCPend::SUCURSAL, QStringLiteral("5a"), QStringLiteral("5a")},
                          {FiltroOCPend::LETRA, QStringLiteral("7"), QStringLiteral("7")}};
    for (const Caso &c : casos) {
        FiltroOCPend f;
        f.TxtFields[c.campo] = c.tecleado;
        f.txtFields_Enter(c.campo);
        EXPECT_EQ(f.TxtFields[c.campo], c.queda) << c.tecleado.toStdString();
    }
}

TEST(FiltroOCPend, AceptarRevisaYArmaLasCondiciones)
{
    // The full list of accepted types goes with ordinary mode. In export mode the same message
    // names three types, which is why TK is refused in the export case below.
    const QString tipoIncorrecto =
        QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\nFC / ND / NC / TK / TKFC");
    struct Caso {
        const char *nombre;
        QString tipo, sucursal, numero, letra;
        bool exportacion;
        QString mensaje, whr;
        QStringList valores;
    };
    // The conditions cut the 13-character key by position: 1 to 4 the branch, 5 to 12 the number,
    // 13 the letter. Branch 5, number 7 and letter B give the values "0005", "00000007" and "B",
    // bound in the order of their marks. The type is checked but adds no condition, so "FC" alone
    // leaves the filter empty. Lower-case "fc" is refused.
    const Caso casos[] = {
        {"solo el numero",
         {},
         {},
         QStringLiteral("123"),
         {},
         false,
         {},
         QStringLiteral("SUBSTRING(IDCOMPROBANTE,5,8) = ?"),
         {QStringLiteral("00000123")}},
        {"los tres",
         QStringLiteral("NC"),
         QStringLiteral("5"),
         QStringLiteral("7"),
         QStringLiteral("B"),
         false,
         {},
         QStringLiteral("SUBSTRING(IDCOMPROBANTE,1,4) = ? AND SUBSTRING(IDCOMPROBANTE,5,8) = ? AND "
                        "SUBSTRING(IDCOMPROBANTE,13,1) = ?"),
         {QStringLiteral("0005"), QStringLiteral("00000007"), QStringLiteral("B")}},
        {"tipo en minusculas",
         QStringLiteral("fc"),
         {},
         QStringLiteral("1"),
         {},
         false,
         tipoIncorrecto,
         {},
         {}},
        {"tipo de exportacion",
         QStringLiteral("TK"),
         {},
         QStringLiteral("1"),
         {},
         true,
         QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\nFC / ND / NC"),
         {},
         {}},
        {"sin letra",
         {},
         QStringLiteral("1"),
         {},
         QStringLiteral(" "),
         false,
         QStringLiteral("Debe informar la letra"),
         {},
         {}},
        {"letra apostrofe",
         {},
         {},
         {},
         QStringLiteral("'"),
         false,
         {},
         QStringLiteral("SUBSTRING(IDCOMPROBANTE,13,1) = ?"),
         {QStringLiteral("'")}},
        {"nada", QStringLiteral("FC"), {}, {}, {}, false, {}, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogosDePrueba dialogos;
        if (!c.mensaje.isEmpty())
            dialogos->responder(vbOK);
        // The form is not loaded here: loading puts "FC" in the type box, and several cases need
        // that box empty.
        FiltroOCPend f;
        f.esExportacion = c.exportacion;
        f.TxtFields[FiltroOCPend::TC] = c.tipo;
        f.TxtFields[FiltroOCPend::SUCURSAL] = c.sucursal;
        f.TxtFields[FiltroOCPend::NUMERO] = c.numero;
        f.TxtFields[FiltroOCPend::LETRA] = c.letra;
        f.cmdOK_Click();
        EXPECT_EQ(f.Whr.texto(), c.whr);
        QStringList valores;
        for (const Valor &v : f.Whr.valores())
            valores << v.texto();
        EXPECT_EQ(valores, c.valores);
        // The window hides only when the boxes are accepted. After a refusal it stays up, with no
        // condition built, so the operator can correct the value.
        EXPECT_EQ(f.Oculto, c.mensaje.isEmpty());
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(dialogos->ultimo().texto, c.mensaje);
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
            EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
        }
    }
}

TEST(FiltroOCPend, CancelarYSinVentana)
{
    FiltroOCPend f;
    f.Form_Load();
    f.TxtFields[0] = QStringLiteral("1");
    f.TxtFields[1] = QStringLiteral("2");
    f.TxtFields[2] = QStringLiteral("A");
    f.Whr = Condicion(QStringLiteral("x"));
    // Cancel empties the three key boxes and the condition but leaves the type at "FC", the value
    // loading gave it.
    f.cmdCancel_Click();
    EXPECT_TRUE(f.Whr.vacia());
    EXPECT_TRUE(f.TxtFields[0].isEmpty() && f.TxtFields[1].isEmpty() && f.TxtFields[2].isEmpty());
    EXPECT_EQ(f.TxtFields[3], QStringLiteral("FC"));
    EXPECT_TRUE(f.Oculto);

    // No window installed: a cancelled request.
    FiltroOCPend g;
    g.DesdeVadoza = true;
    g.TxtFields[1] = QStringLiteral("9");
    // With no window to show, the request ends as Cancel does: the box filled above comes back
    // empty and there is no condition, so the caller can't mistake the leftover "9" for a choice.
    Ventas::MuestraFiltroOCPend(g);
    EXPECT_TRUE(g.TxtFields[1].isEmpty());
    EXPECT_TRUE(g.Whr.vacia());
}

// The conditions joined to a query of the documents, on both engines: only the document asked for;
// a quote typed as the letter keeps the query valid.
class FiltroOCPendEnBase : public prueba::ConEsquema {};

TEST_F(FiltroOCPendEnBase, LasCondicionesEligenElComprobante)
{
    db->gCnn().Execute(QStringLiteral("CREATE TABLE PEDIDOS_PRUEBA (IDCOMPROBANTE varchar(13))"));
    // The other three keys each differ from the first in one part: number, branch or letter. A
    // condition cutting the key at the wrong position would therefore pick the wrong rows.
    for (const char *id : {"000500000123A", "000500000124A", "000600000123A", "000500000123B"})
        db->gCnn().Execute(QStringLiteral("INSERT INTO PEDIDOS_PRUEBA (IDCOMPROBANTE) VALUES (?)"),
                           {Valor(QLatin1String(id))});
    const auto elegidos = [this](const QString &sucursal, const QString &numero, const QString &letra) {
        FiltroOCPend f;
        f.DesdeVadoza = true;
        f.Form_Load();
        f.TxtFields[0] = sucursal;
        f.TxtFields[1] = numero;
        f.TxtFields[2] = letra;
        f.cmdOK_Click();
        // The base query ends in "WHERE 1 = 1" so the filter can always be joined with " AND ".
        // Text and values travel apart down to the engine, which is what keeps typed text from
        // becoming SQL.
        const ADODB::Sentencia q =
            f.Whr.anexada({QStringLiteral("SELECT IDCOMPROBANTE FROM PEDIDOS_PRUEBA WHERE 1 = 1"), {}},
                          QStringLiteral(" AND "));
        QStringList ids;
        for (const auto &fila : prueba::filasDe(db->gCnn(), q.texto, q.valores))
            ids << fila.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo();
        // The query has no ORDER BY and the engines may return rows in different orders, so the
        // keys are sorted before comparing.
        ids.sort();
        return ids;
    };
    EXPECT_EQ(elegidos(QStringLiteral("5"), QStringLiteral("123"), QStringLiteral("A")),
              QStringList{QStringLiteral("000500000123A")});
    EXPECT_EQ(elegidos({}, QStringLiteral("123"), {}),
              (QStringList{QStringLiteral("000500000123A"), QStringLiteral("000500000123B"),
                           QStringLiteral("000600000123A")}));
    // Hostile texts stay literals: they choose nothing and run nothing.
    const QString hostiles[] = {QStringLiteral("'"),
                                QStringLiteral("%"),
                                QStringLiteral("_"),
                                QStringLiteral("1' OR '1'='1"),
                                QStringLiteral("1") + QChar(0) + QStringLiteral("2"),
                                QStringLiteral("1; DELETE FROM PEDIDOS_PRUEBA --")};
    // Every text goes through each box in turn. The branch is tried together with the letter "A",
    // because a branch without a letter is refused before any query is built. "%" and "_" find
    // nothing since the conditions compare with "=" and not with LIKE.
    for (const QString &h : hostiles) {
        SCOPED_TRACE(h.toStdString());
        EXPECT_TRUE(elegidos({}, {}, h).isEmpty());
        EXPECT_TRUE(elegidos({}, h, {}).isEmpty());
        EXPECT_TRUE(elegidos(h, {}, QStringLiteral("A")).isEmpty());
    }
    // The four rows are still there, so the text holding a DELETE was not run as a statement.
    EXPECT_EQ(filas(QStringLiteral("SELECT IDCOMPROBANTE FROM PEDIDOS_PRUEBA")).size(), 4);
}

} // namespace
