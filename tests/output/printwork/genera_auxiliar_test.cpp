// The fill run of the print work table on the engine of this run: the documents it selects, the
// rows of the workstation it removes, the values it works out per document and the steps it runs.
#include "output/printwork/genera_auxiliar.h"
#include "support/impresion_prueba.h"

#include "document/servicios/impresora_comprobante.h"
#include "output/printwork/aux_mv_cpte.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using PrintWork::GeneracionAuxiliar;
using PrintWork::PedidoImpresion;

// A run that records, instead of writing rows, the steps it reaches and the values each document
// got; a step given in `fallar` runs a statement that fails on every document.
class Registro : public GeneracionAuxiliar {
public:
    using GeneracionAuxiliar::GeneracionAuxiliar;
    using GeneracionAuxiliar::InsertaFila;

    // Copy of the current document's values, taken in the header step. The run has one `doc` that
    // changes from document to document, so the values have to be kept aside to be compared after
    // the run.
    struct Visto {
        QString IdComprobante, CAE, Moneda, ImporteEnLetras;
        bool FacturaCredito = false;
    };
    QStringList pasos; // "<step> <IdComprobante>"
    QList<Visto> documentos;
    // Holds the name of one step exactly as `paso` receives it, such as "Tareas". Left empty, it
    // equals no step name and nothing is made to fail.
    QString fallar;
    // Called from the header step, while the run has a current document, so a test can insert rows
    // as a real step would. It may stay unset; the header step checks before calling it.
    std::function<void(Registro &)> enEncabezado;

protected:
    // Notes the step before trying the failing statement, so a step that fails still appears in
    // `pasos`. The tests rely on this to tell a step that failed from one that was not reached.
    void paso(const char *nombre)
    {
        pasos << QString::fromLatin1(nombre) + u' ' + doc.IdComprobante;
        if (fallar == QLatin1String(nombre))
            Sentencia([&] {
                // The column does not exist, so the engine rejects the statement. It goes through
                // the run's own `Sentencia`, which takes the error and counts it in `Fallas()`
                // instead of letting it leave the step.
                m_db.gCnn().Execute(QStringLiteral("INSERT INTO AUX_MV_CPTE (NO_EXISTE) VALUES (?)"),
                                    {Valor(1)});
            });
    }
    // The only step that fills `documentos`. A run for one task does not pass through the header,
    // so there the list stays empty and only `pasos` tells what was done.
    void GeneraFilaEncabezado() override
    {
        documentos << Visto{doc.IdComprobante, doc.CAE, doc.Moneda, doc.ImporteEnLetras, doc.FacturaCredito};
        paso("Encabezado");
        if (enEncabezado)
            enEncabezado(*this);
    }
    void GeneraFilaQR() override { paso("QR"); }
    void GeneraFilasTareas() override { paso("Tareas"); }
    void GeneraFilasInsumos() override { paso("Insumos"); }
    void GeneraFilasNPPendiente() override { paso("NPPendiente"); }
    void GeneraFilasOtrosConceptos() override { paso("OtrosConceptos"); }
    void GeneraFilaPieDePagina() override { paso("PieDePagina"); }
    void ActualizaImporteEnLetras() override { paso("ImporteEnLetras"); }
    void ActualizaEncabezado() override { paso("ActualizaEncabezado"); }
    void ActualizaFormaDePago() override { paso("FormaDePago"); }
};

// Order of the steps for a whole document. `NPPendiente` is left out because it runs only for
// delivery notes in the retail mode; the test of that case inserts it in its place.
const QStringList PasosCompletos =
    QStringList{QStringLiteral("Encabezado"),      QStringLiteral("QR"),
                QStringLiteral("Tareas"),          QStringLiteral("Insumos"),
                QStringLiteral("OtrosConceptos"),  QStringLiteral("PieDePagina"),
                QStringLiteral("ImporteEnLetras"), QStringLiteral("ActualizaEncabezado"),
                QStringLiteral("FormaDePago")};

// Puts the code of the document behind each step name, the form in which `paso` writes them: "QR"
// with A1 gives "QR 000100000001B".
QStringList pasosDe(const QStringList &nombres, const QString &id)
{
    QStringList r;
    for (const QString &n : nombres)
        r << n + u' ' + id;
    return r;
}

class Preparacion : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The value the run writes in the USUARIO column and looks for when it removes earlier
        // rows; tests use it to plant rows that belong to this workstation.
        clave = ModGlobal::ClaveEstacionImpresion();
    }
    // An engine error is turned into a test failure that shows the statement and its message. The
    // failure is not fatal: the test goes on with the next line.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Adds a row and does not replace one with the same key, so tests that change settings in a
    // loop empty the table before each case.
    void ajuste(const char *c, const char *valor)
    {
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(c)), Valor(QString::fromUtf8(valor))});
    }
    // A stored document; its ID.
    qint64 documento(const QString &tc, const QString &id, int complemento = 0, const QString &moneda = {},
                     double importe = 100, const Valor &codAfip = Valor::Null())
    {
        // An empty currency is stored as null, not as an empty text; that is how the tests get a
        // document without currency.
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, MONEDA, IMPORTE, CodCpteAfip) "
                "VALUES (?, ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(qint64(complemento)),
             moneda.isEmpty() ? Valor::Null() : Valor(moneda), Valor(Moneda::desdeDouble(importe)), codAfip});
        // The ID is assigned by the table, so it is read back by type, code and complement. Those
        // three must be unique within a test, or the ID of another row could come back. Without a
        // row the result is -1.
        auto rs = db->gCnn().Execute(
            QStringLiteral(
                "SELECT ID FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?"),
            {Valor(tc), Valor(id), Valor(qint64(complemento))});
        return rs && !rs->Eof() ? rs->Fields(0).Value().CLng() : -1;
    }
    // A row of the print work table of a user and instance (null: none).
    void filaAnterior(const QString &usuario, const Valor &instancia, const QString &seccion)
    {
        sql(QStringLiteral(
                "INSERT INTO AUX_MV_CPTE (Usuario, Instancia, TC, SECCION) VALUES (?, ?, 'FC', ?)"),
            {Valor(usuario), instancia, Valor(seccion)});
    }
    // Rows come in order of insertion, so the expected lists in the tests follow the order in
    // which the rows were planted.
    QStringList secciones()
    {
        QStringList r;
        for (const auto &f : filas(QStringLiteral("SELECT SECCION FROM AUX_MV_CPTE ORDER BY ID")))
            r << f.value(QStringLiteral("SECCION")).textoNoNulo();
        return r;
    }
    // The callers' single-document form.
    static PedidoImpresion unDocumento(const QString &tc, const QString &id)
    {
        return ImpresionPrueba::unDocumento(tc, id);
    }
    bool correr(Registro &r, PedidoImpresion &p) { return r.Correr(p); }

    QString clave;
    // Each code has 13 characters: four of branch, eight of number and one of letter.
    // "000100000002B" is branch 0001, number 00000002, letter B, and the range test cuts it at
    // those positions.
    const QString A1 = QStringLiteral("000100000001B"), A2 = QStringLiteral("000100000002B"),
                  A3 = QStringLiteral("000100000003B"), A4 = QStringLiteral("000100000004B"),
                  A5 = QStringLiteral("000100000005B");
};

TEST_F(Preparacion, UnDocumentoBorraLasFilasAnterioresYCorreSusPasos)
{
    // The other two documents share either the type or the code with the one asked for, so the
    // expected steps come out only if the selection uses both.
    documento(QStringLiteral("FC"), A1);
    documento(QStringLiteral("FC"), A2);
    documento(QStringLiteral("NC"), A1);
    filaAnterior(clave, Valor(PrintWork::InstanciaPrograma()), QStringLiteral("propia"));
    // Trailing blanks in the user do not keep a row from being taken as this workstation's, and a
    // row without instance counts as its own too. Both have to go.
    filaAnterior(clave + QStringLiteral("   "), Valor::Null(), QStringLiteral("sin instancia"));
    filaAnterior(QStringLiteral("OTRA|ESTACION"), Valor::Null(), QStringLiteral("de otro usuario"));

    Registro r(*db);
    PedidoImpresion p = unDocumento(QStringLiteral("FC  "), A1);
    EXPECT_TRUE(correr(r, p));
    EXPECT_EQ(p.tc, QStringLiteral("FC"));
    EXPECT_EQ(r.pasos, pasosDe(PasosCompletos, A1));
    EXPECT_EQ(secciones(), QStringList{QStringLiteral("de otro usuario")});
    EXPECT_EQ(r.Fallas(), 0);
}

TEST_F(Preparacion, SinDocumentoIgualBorraLasFilasDelUsuario)
{
    documento(QStringLiteral("FC"), A1);
    filaAnterior(clave, Valor::Null(), QStringLiteral("vieja"));
    // A code that is not stored and an empty code both select nothing. That is not a failure: the
    // run returns true, and the earlier rows are removed all the same.
    for (const PedidoImpresion &pedido :
         {unDocumento(QStringLiteral("FC"), A5), unDocumento(QStringLiteral("FC"), {})}) {
        Registro r(*db);
        PedidoImpresion p = pedido;
        EXPECT_TRUE(correr(r, p));
        EXPECT_TRUE(r.pasos.isEmpty()) << r.pasos.join(u',').toStdString();
        EXPECT_TRUE(secciones().isEmpty());
    }
    // Keeping the rows leaves them.
    filaAnterior(clave, Valor::Null(), QStringLiteral("guardada"));
    Registro r(*db);
    PedidoImpresion p = unDocumento(QStringLiteral("FC"), A1);
    // The stored document is processed as usual; only the removal is skipped. `Registro` writes no
    // rows by itself, so the kept one must be the only one left.
    p.ConservarFilas = true;
    EXPECT_TRUE(correr(r, p));
    EXPECT_EQ(secciones(), QStringList{QStringLiteral("guardada")});
}

TEST_F(Preparacion, ValoresDeCadaDocumento)
{
    // The code is stored with blanks on the left while the document carries plain "2". The name
    // "Dolares" in the expected words shows that the two are matched in spite of the padding.
    sql(QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', 'Dolares')"));
    documento(QStringLiteral("FC"), A1, 0, QStringLiteral("2"), 116.5);
    // The type is plain FC, so the credit flag expected here can only come from the code 206. The
    // cases with 201 and 206 give true, those with 6 or none give false. The null currency is
    // expected as "1".
    documento(QStringLiteral("FC"), A2, 0, {}, 21000, Valor(qint64(206)));
    documento(QStringLiteral("FCE"), A1, 0, QStringLiteral("1"), 0.5, Valor(qint64(201)));
    documento(QStringLiteral("NCFP"), A1, 0, {}, 1, Valor(qint64(6)));
    // The electronic data is stored for both types, yet the FCE case expects an empty CAE: the row
    // being there is not enough for the run to take it.
    for (const QString &tc : {QStringLiteral("FC"), QStringLiteral("FCE")})
        sql(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE) VALUES (?, ?, "
                           "'74123456789012')"),
            {Valor(tc), Valor(A1)});

    struct Caso {
        QString tc, id;
        const char *cae, *moneda, *letras;
        bool credito;
    };
    // The words use the whole part of the amount and put the cents over 100: 116.5 gives "ciento
    // dieciseis ... 50/100" and 0.5 gives "cero ... 50/100". The currency name is not adapted to
    // the number, so 1 gives "un Pesos".
    const Caso casos[] = {
        {QStringLiteral("FC"), A1, "74123456789012", "2", "ciento dieciseis Dolares con 50/100", false},
        {QStringLiteral("FC"), A2, "", "1", "veintiun mil Pesos con 00/100", true},
        {QStringLiteral("FCE"), A1, "", "1", "cero Pesos con 50/100", true},
        {QStringLiteral("NCFP"), A1, "", "1", "un Pesos con 00/100", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.tc + u' ' + c.id).toStdString());
        Registro r(*db);
        PedidoImpresion p = unDocumento(c.tc, c.id);
        EXPECT_TRUE(correr(r, p));
        // Stops the case here when no document was recorded, because `first()` on an empty list is
        // not allowed.
        ASSERT_EQ(r.documentos.size(), 1);
        const Registro::Visto &v = r.documentos.first();
        EXPECT_EQ(v.CAE, QString::fromLatin1(c.cae));
        EXPECT_EQ(v.Moneda, QString::fromLatin1(c.moneda));
        EXPECT_EQ(v.ImporteEnLetras, QString::fromUtf8(c.letras));
        EXPECT_EQ(v.FacturaCredito, c.credito);
    }
}

TEST_F(Preparacion, PosicionDelLogo)
{
    const qint64 recibo = documento(QStringLiteral("REC"), A1);
    const qint64 factura = documento(QStringLiteral("FC"), A2);
    struct Caso {
        const char *tc;
        QList<std::pair<const char *, const char *>> ajustes;
        QString ids;
        const char *posicion;
    };
    const QString reciboPrimero = QStringLiteral("%1,%2").arg(recibo).arg(factura);
    const QString facturaPrimero = QStringLiteral("%1,%2").arg(factura).arg(recibo);
    const Caso casos[] = {
        {"NCFP", {{"PrintLogo_Proforma", " si "}, {"FORMULARIOS_LOGO_IZQUIERDA", "SI"}}, {}, "IZ"},
        {"fp", {{"PrintLogo_Proforma", "SI"}}, {}, "CE"},
        {"FCE", {{"PrintLogo_FC_NC_ND", "Si"}}, {}, "CE"},
        {"FC", {{"PrintLogo_Proforma", "SI"}, {"PrintLogo_Otros", "SI"}}, {}, "NO"},
        {"OT", {}, {}, "NO"},
        {"OT", {{"PrintLogo_Otros", "SI"}, {"FORMULARIOS_LOGO_IZQUIERDA", "NO"}}, {}, "CE"},
        {"todo", {{"PrintLogo_FC_NC_ND", "SI"}, {"PrintLogo_Otros", "SI"}}, reciboPrimero, "NO"},
        {"TODO", {{"PrintLogo_FC_NC_ND", "SI"}, {"PrintLogo_Otros", "SI"}}, facturaPrimero, "CE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.posicion);
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        for (const auto &[k, v] : c.ajustes)
            ajuste(k, v);
        Registro r(*db);
        // A5 is not stored in this test, so the position has to be worked out even when no
        // document is found under the code.
        PedidoImpresion p = unDocumento(QString::fromLatin1(c.tc), A5);
        p.ListaID = c.ids;
        correr(r, p);
        EXPECT_EQ(r.PosicionLogo, QString::fromLatin1(c.posicion));
    }
}

TEST_F(Preparacion, UnaTareaCorreSoloSusPasos)
{
    documento(QStringLiteral("OT"), A1);
    documento(QStringLiteral("RM"), A1);
    // With a task the header, articles, other concepts, footer and header update are skipped. QR,
    // amount in words and payment terms still run.
    const QStringList deTarea = QStringList{QStringLiteral("QR"), QStringLiteral("Tareas"),
                                            QStringLiteral("ImporteEnLetras"), QStringLiteral("FormaDePago")};
    const QStringList deTareaConPendientes =
        QStringList{QStringLiteral("QR"), QStringLiteral("Tareas"), QStringLiteral("NPPendiente"),
                    QStringLiteral("ImporteEnLetras"), QStringLiteral("FormaDePago")};
    struct Caso {
        const char *tc, *retail;
        QStringList pasos;
    };
    // The pending rows need both the type RM and the retail mode, so OT does not get them. This
    // setting ignores case but not blanks: "si" turns it on, " SI " does not, unlike the logo
    // settings.
    const Caso casos[] = {
        {"OT", "SI", deTarea},
        {"RM", "si", deTareaConPendientes},
        {"RM", " SI ", deTarea},
        {"rm", nullptr, deTarea},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + (c.retail ? c.retail : "-"));
        // Also leaves the table empty after the last case, which has no setting, so the RETAIL row
        // added after the loop is the only one.
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        if (c.retail)
            ajuste("RETAIL", c.retail);
        Registro r(*db);
        PedidoImpresion p = unDocumento(QString::fromLatin1(c.tc), A1);
        p.idtarea = QStringLiteral("T1");
        EXPECT_TRUE(correr(r, p));
        EXPECT_EQ(r.pasos, pasosDe(c.pasos, A1));
    }
    // The whole delivery note in the retail mode gets its pending order-note rows after its articles.
    ajuste("RETAIL", "SI");
    Registro r(*db);
    PedidoImpresion p = unDocumento(QStringLiteral("RM"), A1);
    EXPECT_TRUE(correr(r, p));
    QStringList completos = PasosCompletos;
    // Position 4 falls after "Insumos" and before "OtrosConceptos", counting "Encabezado" as 0.
    completos.insert(4, QStringLiteral("NPPendiente"));
    EXPECT_EQ(r.pasos, pasosDe(completos, A1));
}

TEST_F(Preparacion, RangoListasYTodo)
{
    const qint64 id1 = documento(QStringLiteral("FC"), A1);
    documento(QStringLiteral("FC"), A2);
    documento(QStringLiteral("FC"), A3);
    documento(QStringLiteral("FC"), A3, 1);
    documento(QStringLiteral("FC"), A4);
    documento(QStringLiteral("FC"), A5);
    const qint64 nc = documento(QStringLiteral("NC"), A2);
    const QString conApostrofo = QStringLiteral("0001000'0007A");
    documento(QStringLiteral("FC"), conApostrofo);

    // Takes the request by value because a run may change its type and the tests reuse the same
    // one. The codes are sorted, so the order in which the run visits the documents is not part of
    // what is checked.
    const auto seleccion = [&](PedidoImpresion p, QString *tc = nullptr) {
        Registro r(*db);
        correr(r, p);
        if (tc)
            *tc = p.tc;
        QStringList ids;
        for (const Registro::Visto &v : r.documentos)
            ids << v.IdComprobante;
        ids.sort();
        return ids;
    };
    // The start comes from the single-document form and the end from the `Ult` fields. Both ends
    // are included, while A1, A5 and the NC with code A2 stay out.
    PedidoImpresion rango = unDocumento(QStringLiteral("FC"), A2);
    rango.UltSucursal = A4.mid(0, 4);
    rango.UltNumero = A4.mid(4, 8);
    rango.UltLetra = A4.mid(12, 1);
    rango.UltIdComplemento = QStringLiteral("0");
    EXPECT_EQ(seleccion(rango), (QStringList{A2, A3, A4}));
    // The complement is bounded as well: up to 0 leaves out the second A3, stored with complement
    // 1; up to 1 brings it in, so A3 appears twice.
    rango.UltIdComplemento = QStringLiteral("1");
    EXPECT_EQ(seleccion(rango), (QStringList{A2, A3, A3, A4}));

    PedidoImpresion lista;
    lista.tc = QStringLiteral("FC");
    // The codes go between apostrophes, with an inner apostrophe doubled: 0001000'0007A is written
    // '0001000''0007A'. It comes first in the result because the apostrophe sorts before the
    // digits.
    lista.ListaIdComprobante =
        QStringLiteral("'%1', '%2'").arg(A1, QString(conApostrofo).replace(u'\'', QStringLiteral("''")));
    EXPECT_EQ(seleccion(lista), (QStringList{conApostrofo, A1}));

    PedidoImpresion ids;
    ids.tc = QStringLiteral("FC");
    // The second ID belongs to an NC. The type of the request still applies to a list of IDs, so
    // only the FC is selected.
    ids.ListaID = QStringLiteral("%1, %2").arg(id1).arg(nc);
    EXPECT_EQ(seleccion(ids), QStringList{A1});

    // "Todo" with one ID takes that document's type.
    PedidoImpresion todo;
    todo.tc = QStringLiteral("Todo");
    // The blanks around the ID must be accepted.
    todo.ListaID = QStringLiteral(" %1 ").arg(nc);
    QString tc;
    EXPECT_EQ(seleccion(todo, &tc), QStringList{A2});
    EXPECT_EQ(tc, QStringLiteral("NC"));
}

TEST_F(Preparacion, ListasConOtraCosaNoSeleccionanNada)
{
    const qint64 id = documento(QStringLiteral("FC"), A1);
    filaAnterior(clave, Valor::Null(), QStringLiteral("vieja"));
    struct Caso {
        const char *ids, *codigos;
    };
    // With ID 1 this reads "1) OR (1=1", which would close a condition and match every document if
    // it were copied into the statement. It needs a variable of its own because the cases keep
    // only a pointer to its bytes.
    const QByteArray inyectado = QByteArray::number(id) + ") OR (1=1";
    // The whole list is refused even when it starts with a valid element. IDs must be whole
    // numbers, so 1.5 is out, and a code without its apostrophes is out too.
    const Caso casos[] = {
        {inyectado.constData(), ""},
        {"1; DELETE FROM V_MV_CPTE", ""},
        {"1.5", ""},
        {"", "'000100000001B') OR ('1'='1"},
        {"", "000100000001B"},
        {"", "'000100000001B' --"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ids) + c.codigos);
        DialogosDePrueba dialogos;
        // The answer has to be ready before the run, which shows its message while it is working.
        dialogos->responder(vbOK);
        Registro r(*db);
        PedidoImpresion p;
        p.tc = QStringLiteral("FC");
        p.ListaID = QString::fromUtf8(c.ids);
        p.ListaIdComprobante = QString::fromUtf8(c.codigos);
        EXPECT_FALSE(correr(r, p));
        EXPECT_TRUE(r.documentos.isEmpty());
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
            QStringLiteral("La lista de comprobantes a imprimir no es válida")));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    }
    // The document is still stored after the case that carries a DELETE in its list.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 1);
}

TEST_F(Preparacion, LasFilasLlevanUsuarioEInstanciaYLosTextosTalComoSeLeen)
{
    documento(QStringLiteral("FC"), A1);
    Registro r(*db);
    // The step gives only its own columns; user, instance, type, code and complement are added by
    // `InsertaFila` from the run and its current document. The text has an apostrophe, a semicolon
    // and two dashes to check that it is stored unchanged.
    r.enEncabezado = [](Registro &run) {
        run.InsertaFila(
            {{QStringLiteral("Tipo"), Valor(QString())},
             {QStringLiteral("Encabezado"), Valor(QStringLiteral("Entregar a D'Angelo; -- sin demora"))}});
    };
    PedidoImpresion p = unDocumento(QStringLiteral("FC"), A1);
    EXPECT_TRUE(correr(r, p));
    const auto f = filas(QStringLiteral("SELECT * FROM AUX_MV_CPTE"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("USUARIO")).textoNoNulo(), clave);
    EXPECT_EQ(f[0].value(QStringLiteral("INSTANCIA")).textoNoNulo(), PrintWork::InstanciaPrograma());
    EXPECT_EQ(f[0].value(QStringLiteral("TC")).textoNoNulo(), QStringLiteral("FC"));
    EXPECT_EQ(f[0].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(), A1);
    EXPECT_EQ(f[0].value(QStringLiteral("IDCOMPLEMENTO")).CLng(), 0);
    EXPECT_EQ(f[0].value(QStringLiteral("ENCABEZADO")).textoNoNulo(),
              QStringLiteral("Entregar a D'Angelo; -- sin demora"));
}

// A failing statement does not stop the run: the documents and the steps go on, and at the end
// the operator is told once, with the first failure and how many failed.
TEST_F(Preparacion, UnaSentenciaFallidaSeAvisaUnaVezYMarcaLaPreparacion)
{
    documento(QStringLiteral("FC"), A1);
    documento(QStringLiteral("FC"), A2);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    Registro r(*db);
    // The step fails once per document, which gives the two failures expected below.
    r.fallar = QStringLiteral("Tareas");
    PedidoImpresion p;
    p.tc = QStringLiteral("FC");
    p.ListaIdComprobante = QStringLiteral("'%1','%2'").arg(A1, A2);
    EXPECT_FALSE(correr(r, p));
    // Nine steps for each of two documents, 18 in all: those after "Tareas" run, and so does the
    // second document.
    EXPECT_EQ(r.pasos.size(), 2 * PasosCompletos.size());
    EXPECT_EQ(r.Fallas(), 2);
    // Two failures, one message: the count goes in its text instead of a dialog for each.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("2 instrucciones no pudieron ejecutarse")))
        << dialogos->ultimo().texto.toStdString();
    // The column name can only come from the engine's own error, so finding it shows that the
    // cause reaches the operator. Its case is left open.
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("NO_EXISTE"), Qt::CaseInsensitive))
        << dialogos->ultimo().texto.toStdString();

    bool fallo = false;
    QString tc = QStringLiteral("FC");
    // Goes through the function the callers use, with the code cut into branch 0001, number
    // 00000001 and letter B. No step is made to fail here, so the flag must stay false.
    ModGlobal::GeneraAuxiliarComprobantes(tc, A1.mid(0, 4), A1.mid(4, 8), A1.mid(12, 1), QStringLiteral("0"),
                                          3, {}, {}, {}, {}, {}, {}, {}, Valor(false), &fallo);
    EXPECT_FALSE(fallo);
}

// Two instances of one user on one machine keep their rows: a run removes its own, those of no
// instance and those of ended instances of this machine.
TEST_F(Preparacion, CadaInstanciaBorraLasSuyasYLasDeInstanciasTerminadas)
{
    const QString propia = PrintWork::InstanciaPrograma();
    // An instance is four parts joined by colons: machine, start of the system, process id and
    // start of the process. The variants below change one or two of them; the size is checked
    // first because they index all four.
    const QStringList partes = propia.split(u':');
    ASSERT_EQ(partes.size(), 4) << propia.toStdString();
    // The parent process is running during the test, so it serves as another live instance on the
    // same machine.
    const QString viva = PrintWork::InstanciaDeProceso(getppid());
    ASSERT_FALSE(viva.isEmpty());
    // One above 4194304, the highest limit Linux accepts for process ids, so no running process
    // can have it.
    const QString terminada =
        QStringList{partes[0], partes[1], QStringLiteral("4194305"), partes[3]}.join(u':');
    // Keeps the id of this live process but alters its start time, as when the system gives an old
    // id to a new process. The id alone would make the ended instance look alive.
    const QString otroInicio = QStringList{partes[0], partes[1], partes[2], partes[3] + u'1'}.join(u':');
    // The process id is in use now, but the row comes from another start of the system, so its
    // instance must count as ended.
    const QString otroArranque =
        QStringList{partes[0], QStringLiteral("00000000"), partes[2], partes[3]}.join(u':');
    // Its process id is not running here either, but that says nothing about another machine, so
    // the row has to stay.
    const QString otraMaquina =
        QStringList{QStringLiteral("000000000000"), partes[1], QStringLiteral("4194305"), partes[3]}.join(
            u':');
    EXPECT_FALSE(PrintWork::InstanciaTerminada(propia));
    EXPECT_FALSE(PrintWork::InstanciaTerminada(viva));
    // A text that cannot be read as an instance is not taken as ended; in doubt the rows are kept.
    EXPECT_FALSE(PrintWork::InstanciaTerminada(QStringLiteral("cualquier cosa")));

    filaAnterior(clave, Valor(propia), QStringLiteral("propia"));
    filaAnterior(clave, Valor::Null(), QStringLiteral("de nadie"));
    filaAnterior(clave, Valor(viva), QStringLiteral("viva"));
    filaAnterior(clave, Valor(terminada), QStringLiteral("terminada"));
    filaAnterior(clave, Valor(otroInicio), QStringLiteral("otro proceso con el mismo id"));
    filaAnterior(clave, Valor(otroArranque), QStringLiteral("arranque anterior"));
    filaAnterior(clave, Valor(otraMaquina), QStringLiteral("otra maquina"));
    // The instance has ended, but the row belongs to another user: the user is a condition of its
    // own and the row stays.
    filaAnterior(QStringLiteral("OTRA|ESTACION"), Valor(terminada), QStringLiteral("otro usuario"));
    Registro r(*db);
    // No document is stored in this test; the removal does not depend on finding one. Of the eight
    // rows planted, five go and three remain.
    PedidoImpresion p = unDocumento(QStringLiteral("FC"), A1);
    EXPECT_TRUE(correr(r, p));
    EXPECT_EQ(secciones(), (QStringList{QStringLiteral("viva"), QStringLiteral("otra maquina"),
                                        QStringLiteral("otro usuario")}));
}

} // namespace
