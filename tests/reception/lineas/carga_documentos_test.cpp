// A reception filled from other documents on both engines, its lines typed as an operator types them:
// the loading draft, a stored work order and an earlier reception (its header, its number, and the
// form put back when the fill does not go on); the "Ver" buttons; Enter on the last prices; and the
// model quote and the attached files of the form.
#include "db/sentencia_texto.h"
#include "reception/recepcion_prueba.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"

#include <gtest/gtest.h>

namespace {

using namespace Recepcion;

// The form with its pickers and its print replaced: the key each picker "chooses" and what was printed.
class RecepcionGuionada : public EstadoRecepcion {
public:
    using EstadoRecepcion::EstadoRecepcion;
    // Both pickers hand over this key. While it stays empty they behave like a picker closed
    // without a choice, which is how the cancel cases are run.
    QString elegida;
    // filtros gets one "TC|filter" entry per quote lookup and impresos one entry per print, both
    // in call order, so a test can check the order as well as the content.
    QStringList filtros, impresos;
    // Writes the key into the box whose index the form left in TextoConsultaCaja. A negative index
    // means no box is waiting, and the guard keeps it from being used as a huge unsigned
    // subscript.
    void CmdConsultar() override
    {
        if (TextoConsultaCaja >= 0)
            txtfields[std::size_t(TextoConsultaCaja)].Text = elegida;
    }
    void CmdConsultar2() override { Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")) = elegida; }
    // Joins the four parts with commas instead of concatenating them, so an empty part still
    // shows: a print without a number is recorded as "REC,,,".
    void ImprimirCpte(const QString &TC, const QString &Sucursal, const QString &Numero,
                      const QString &Letra) override
    {
        impresos << QStringList{TC, Sucursal, Numero, Letra}.join(u',');
    }

protected:
    // Logs the condition before answering, so a cancelled lookup leaves its filter too. The
    // condition is rendered as text with its values in place, which lets a test compare it as one
    // string.
    QString ConsultaComprobanteRecepcion(const QString &TC, const Condicion &Filtro) override
    {
        filtros << TC + u'|' + TextoSentencia(Filtro.sentencia());
        return elegida;
    }
};

// Holds the sequence of busy (true) and free (false) pointer states. It lives outside the fixture
// because the hook is a free function, so SetUp has to empty it for each test.
std::vector<bool> g_puntero;
void registraPuntero(bool ocupado)
{
    g_puntero.push_back(ocupado);
}

// Fixture for fills from stored documents: it seeds two tasks, two articles and the PR document
// type, and hooks the busy pointer. Documents to copy are added by each test through documento().
class RellenoRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        // The task codes are stored padded on the left to four characters, the same shape
        // documento() gives them through CodigoFormateado.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, modificavalor) VALUES "
                                     "('   1', 'Diagnostico', 0)"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, modificavalor) VALUES "
                                     "('   2', 'Mano de obra', 0)"));
        // Articles need the wider article width. A code stored unpadded would not equal the padded
        // key that documento() writes in its article lines.
        for (const char *codigo : {"A1", "A2"})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (?, 'Art')"),
                {Valor(ToziJix2::CodigoFormateado(QLatin1String(codigo), ToziJix2::AnchoCodigoArticulo))});
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, 'X', 'NO', 1, 1, "
                                "99999999)"));
        g_puntero.clear();
        ToziJix2::fijarMuestraPunteroOcupado(&registraPuntero);
    }
    void TearDown() override
    {
        // The hook is taken off before the base fixture tears down, so nothing that runs later
        // reports into this test's vector.
        ToziJix2::fijarMuestraPunteroOcupado(nullptr);
        ConRecepcion::TearDown();
    }
    // Brings a form to the state in which lines can be entered: load, initialise, then open the
    // detail. Settings and rows that the form reads on the way must be in the database before this
    // call.
    std::unique_ptr<RecepcionGuionada> nueva()
    {
        auto f = formulario<RecepcionGuionada>();
        f->Form_Load();
        f->Inicializa();
        f->DetalleOn(true);
        return f;
    }
    // A stored document with its lines: "tarea:horas" tasks, "articulo:cantidad" articles.
    void documento(const char *tc, const QString &id, const QStringList &tareas, const QStringList &articulos,
                   const QString &extra = QString())
    {
        // A non-empty extra adds the PORCDESCUENTO1 column and its value, both spliced in as SQL
        // text, so it must be a valid literal such as "5". Price class and warehouse are stored as
        // NULL on purpose, for the header test to see how nulls are copied.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, NOMBRE, "
                           "DOCUMENTOTIPO, CLASEPRECIO, IDDEPOSITO") +
                (extra.isEmpty() ? QString() : QStringLiteral(", PORCDESCUENTO1")) +
                QStringLiteral(") VALUES (?, ?, 0, 'C001', 'Ana', '  96', NULL, NULL") +
                (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra) + u')',
            {Valor(QString::fromLatin1(tc)), Valor(id)});
        // One counter runs through tasks and articles, so the sequence goes on across both tables:
        // with two tasks and one article, the article gets 3.
        int s = 0;
        // "1:90" is split at the colon into code 1, padded to the default width, and 90 in HORAS.
        for (const QString &t : tareas)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                               "DESCRIPCION, HORAS, SECUENCIA) VALUES (?, ?, 0, ?, 'x', ?, ?)"),
                {Valor(QString::fromLatin1(tc)), Valor(id),
                 Valor(ToziJix2::CodigoFormateado(t.section(u':', 0, 0))),
                 Valor(t.section(u':', 1).toDouble()), Valor(++s)});
        for (const QString &a : articulos)
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                               "IDARTICULO, DESCRIPCION, CANTIDAD, SECUENCIA) VALUES (?, ?, 0, ?, "
                               "'Art', ?, ?)"),
                {Valor(QString::fromLatin1(tc)), Valor(id),
                 Valor(ToziJix2::CodigoFormateado(a.section(u':', 0, 0), ToziJix2::AnchoCodigoArticulo)),
                 Valor(a.section(u':', 1).toDouble()), Valor(++s)});
    }
    // The codes of a grid's lines, with their amount cell: "A1 2".
    static QStringList lineasDe(const GrillaFlex &g, int colCantidad)
    {
        // Row 0 holds the headings, so reading starts at row 1. The amount is turned into a number
        // first, which makes "2,5" in a cell come out as "2.5" whatever the cell's format.
        QStringList r;
        for (int fila = 1; fila < g.Rows(); ++fila)
            r << (g.TextMatrix(fila, 0).trimmed() + u' ' +
                  QString::number(ToziJix2::TextoAImporte(g.TextMatrix(fila, colCantidad)).aDouble()))
                     .trimmed();
        // An empty row reads as "0", since its code is blank and its amount is zero. Only such
        // rows at the end are dropped; a gap between lines would stay in the list and fail the
        // comparison.
        while (!r.isEmpty() && r.last() == u"0")
            r.removeLast();
        return r;
    }
};

// Runs the draft twice on the same form, first with headings only and then with four lines. Each
// line goes through the normal entry rules, so an unknown code brings up the usual message and the
// fill goes on with the next line.
TEST_F(RellenoRecepcion, ElBorradorEntraComoLineasTecleadas)
{
    auto f = nueva();
    GrillaFlex borrador;
    borrador.setCols(ColArticulo::Columnas);
    borrador.setRows(1);
    f->ObtieneBorrador(borrador);
    // An empty draft still turns the pointer busy and free again, once. The vector is not cleared
    // after nueva(), so this also shows that opening the form leaves the pointer alone.
    EXPECT_EQ(g_puntero, (std::vector<bool>{true, false}));
    EXPECT_TRUE(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad).isEmpty());

    borrador.setRows(5);
    // One line per rule: a blank code is skipped even with quantity 4, "2,5" is two and a half, ZZ
    // is not in the catalogue, and A2 with quantity 0 ends up with 1.
    const char *filas[][2] = {{" ", "4"}, {"A1", "2,5"}, {"ZZ", "3"}, {"A2", "0"}};
    for (int i = 0; i < 4; ++i) {
        borrador.setTextMatrix(i + 1, ColArticulo::Codigo, QString::fromLatin1(filas[i][0]));
        borrador.setTextMatrix(i + 1, ColArticulo::Cantidad, QString::fromLatin1(filas[i][1]));
    }
    {
        DialogosDePrueba dialogos;
        // The answer is queued before the fill because the message for ZZ opens in the middle of
        // it.
        dialogos->responder(vbOK);
        f->ObtieneBorrador(borrador);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("no es Correcto"), Qt::CaseInsensitive));
    }
    // The refused code gets no quantity, and the next line takes a new last row.
    EXPECT_EQ(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad),
              (QStringList{QStringLiteral("A1 2.5"), QStringLiteral("ZZ 0"), QStringLiteral("A2 1")}));
    // The pointer must be free again even though one line was refused on the way.
    EXPECT_FALSE(ToziJix2::PunteroOcupadoActivo());
}

// Lines of a work order are appended after those already typed, and its header is left out. The
// line A1 entered beforehand is what tells appending from replacing.
TEST_F(RellenoRecepcion, LaOrdenDeTrabajoAgregaSusLineasDetrasDeLasPropias)
{
    documento("OT", QStringLiteral("000200000015B"), {QStringLiteral("1:90"), QStringLiteral("2:30")},
              {QStringLiteral("A2:4")});
    auto f = nueva();
    ASSERT_TRUE(f->IngresaLinea(GrillaArticulos, QStringLiteral("A1"), QStringLiteral("1")));
    // Nothing chosen: nothing added, no header copied.
    f->MnuDesdeOT_Click();
    // The box is tagged with the document type even when the picker is cancelled, so the tag alone
    // does not mean that an order was chosen.
    EXPECT_EQ(f->Campo(QStringLiteral("NROORDENDETRABAJO")).Tag, QStringLiteral("OT"));
    EXPECT_EQ(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad), QStringList{QStringLiteral("A1 1")});
    EXPECT_TRUE(f->Texto(QStringLiteral("CUENTA")).isEmpty());

    f->elegida = QStringLiteral("000200000015B");
    f->MnuDesdeOT_Click();
    EXPECT_EQ(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad),
              (QStringList{QStringLiteral("A1 1"), QStringLiteral("A2 4")}));
    // The code column is passed as the amount column too, so an entry reads like "1 1". Only the
    // codes and their order are checked here, not the hours.
    const QStringList tareas = lineasDe(f->MSFlexGrid1, ColTarea::Codigo);
    ASSERT_EQ(tareas.size(), 2);
    EXPECT_TRUE(tareas[0].startsWith(u'1'));
    EXPECT_TRUE(tareas[1].startsWith(u'2'));
    // The stored order has account C001, so an empty box here shows that the header was not
    // copied.
    EXPECT_TRUE(f->Texto(QStringLiteral("CUENTA")).isEmpty());
}

// Walks the fill from an earlier reception through four outcomes. Unlike the work order it
// replaces the typed lines and copies the header; when it does not go on, the typed line, the
// boxes and the number must all be as before.
TEST_F(RellenoRecepcion, LaRecepcionAnteriorLlenaLineasEncabezadoYNumero)
{
    documento("REC", QStringLiteral("000100000042X"), {}, {QStringLiteral("A2:3")}, QStringLiteral("5"));
    struct Caso {
        const char *nombre;
        const char *misma; // RECMismaNumeracion
        // Empty stands for a cancelled picker.
        QString elegida;
        bool presupuesto; // a quote holds the earlier reception's number
    };
    const QList<Caso> casos = {
        {"cancelada", "SI", QString(), false},
        {"con su numeración", "SI", QStringLiteral("000100000042X"), false},
        {"con la numeración propia", "NO", QStringLiteral("000100000042X"), false},
        {"un presupuesto tiene el número", "SI", QStringLiteral("000100000042X"), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The setting's row is deleted before it is written again, so the value of the previous
        // case cannot be the one the form reads.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'RECMismaNumeracion'"));
        ajuste("RECMismaNumeracion", c.misma);
        if (c.presupuesto)
            ejecutar(*db,
                     QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('PR', "
                                    "'000100000042X', 0)"));
        auto f = nueva();
        ASSERT_TRUE(f->IngresaLinea(GrillaArticulos, QStringLiteral("A1"), QStringLiteral("1")));
        // These three values differ from the stored document (NULL, NULL and type 96), so the
        // checks below can tell a box that was copied, emptied or left alone.
        f->Texto(QStringLiteral("CLASEPR")) = QStringLiteral("2");
        f->Texto(QStringLiteral("IDDEPOSITO")) = QStringLiteral("7");
        f->Texto(QStringLiteral("DOCUMENTOTIPO")) = QStringLiteral("80");
        // The number and its enabled state are taken before the fill, since they are what the form
        // must show when the earlier number is not adopted.
        const QString numero = f->Texto(QStringLiteral("NUMERO"));
        const bool habilitado = f->Campo(QStringLiteral("NUMERO")).Enabled;
        f->elegida = c.elegida;
        {
            DialogosDePrueba dialogos;
            if (c.presupuesto)
                dialogos->responder(vbOK);
            f->mnuDesdeREC_Click();
            if (c.presupuesto) {
                ASSERT_EQ(dialogos->vistos().size(), 1);
                EXPECT_TRUE(
                    dialogos->ultimo().texto.startsWith(QStringLiteral("El PR 000100000042X YA EXISTE")));
            }
        }
        // The fill goes on only with a key chosen and no quote holding that number: true for the
        // second and third cases, false for the cancelled one and the clash.
        const bool llena = !c.elegida.isEmpty() && !c.presupuesto;
        // A filled form holds just "A2 3": the typed A1 is gone. A form put back still holds "A1
        // 1".
        EXPECT_EQ(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad),
                  QStringList{llena ? QStringLiteral("A2 3") : QStringLiteral("A1 1")});
        EXPECT_EQ(f->Texto(QStringLiteral("CUENTA")), llena ? QStringLiteral("C001") : QString());
        EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), llena ? QStringLiteral("Ana") : QString());
        // A null price class empties CLASEPR, a null warehouse leaves its box, a document type stays.
        EXPECT_EQ(f->Texto(QStringLiteral("CLASEPR")), llena ? QString() : QStringLiteral("2"));
        EXPECT_EQ(f->Texto(QStringLiteral("IDDEPOSITO")), QStringLiteral("7"));
        EXPECT_EQ(f->Texto(QStringLiteral("DOCUMENTOTIPO")), QStringLiteral("80"));
        EXPECT_EQ(f->mPorcDescuento1, llena ? 5 : 0);
        // With the setting at SI the number comes from the key, 0001 00000042 X giving 00000042,
        // and its box is locked. With NO the form keeps the number and state it had.
        const bool numerada = llena && QLatin1String(c.misma) == u"SI";
        EXPECT_EQ(f->Texto(QStringLiteral("NUMERO")), numerada ? QStringLiteral("00000042") : numero);
        EXPECT_EQ(f->Campo(QStringLiteral("NUMERO")).Enabled, numerada ? false : habilitado);
        EXPECT_EQ(f->Texto(QStringLiteral("NROCOMPROBANTEASOCIADO")), llena ? c.elegida : QString());
        // The clashing quote is removed at the end of the pass so that no other case finds it.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'PR'"));
    }
}

// Each button splits its linked key into branch (4), number (8) and letter (1) and prints it under
// its own type. Prints pile up in one list, so the last check also fixes their order.
TEST_F(RellenoRecepcion, VerImprimeElDocumentoVinculado)
{
    auto f = nueva();
    // Twelve characters, a key without its letter: nothing is printed.
    f->Texto(QStringLiteral("NROORDENDETRABAJO")) = QStringLiteral("000200000015");
    f->CmdVerOT_Click();
    EXPECT_TRUE(f->impresos.isEmpty());
    // The same key with its letter and surrounding blanks. They must be trimmed before the split,
    // or the branch would start with a blank and each part would be off by one.
    f->Texto(QStringLiteral("NROORDENDETRABAJO")) = QStringLiteral(" 000200000015B ");
    f->CmdVerOT_Click();
    f->Texto(QStringLiteral("PRCOSTO")) = QStringLiteral("000300000001A");
    f->CmdVerPR_Click();
    // The associated reception was not filled in, yet this button still prints, with the three
    // parts empty.
    f->cmdVerREC_Click();
    EXPECT_EQ(f->impresos, (QStringList{QStringLiteral("OT,0002,00000015,B"),
                                        QStringLiteral("PR,0003,00000001,A"), QStringLiteral("REC,,,")}));
}

// Enter on a list entry puts its price into the open cell editor, hides the list and returns the
// focus to the editor.
TEST_F(RellenoRecepcion, EnterEnLosUltimosPreciosTomaElPrecio)
{
    auto f = nueva();
    ASSERT_TRUE(f->IngresaLinea(GrillaArticulos, QStringLiteral("A1"), QStringLiteral("1")));
    LineasRecepcion &l = f->lineas;
    // Entry 0 is the heading. In entry 1 the price follows 401 blanks and has one after it, so it
    // has to be read from far along the text and trimmed.
    l.List3 = {QStringLiteral("Fecha      Precio"), QString(399, u' ') + QStringLiteral("  150 ")};
    // Index 1 gives 150. Index 0 is the heading, which has no price and gives 0, but still closes
    // the list.
    for (int indice : {1, 0}) {
        SCOPED_TRACE(indice);
        // The price cell has to be current and its editor open before the key arrives, because the
        // price is written to the editor's text.
        l.area.IrACelda(GrillaArticulos, 1, ColArticulo::PrecioUnitario);
        l.area.AbrirEditor(GrillaArticulos);
        l.mList3Visible = true;
        l.List3ListIndex = indice;
        DialogosDePrueba dialogos;
        f->List3_KeyDown(13);
        EXPECT_EQ(ToziJix2::TextoAImporte(f->txtEdit2.text()), Moneda(indice == 1 ? 150 : 0));
        EXPECT_FALSE(l.mList3Visible);
        EXPECT_EQ(f->Foco, f->txtEdit2.objectName());
    }
}

// Lines of a model quote are appended like those of a work order, while the notes are replaced as
// a whole, including those the model does not have.
TEST_F(RellenoRecepcion, ElPresupuestoModeloAgregaLineasYReemplazaLasObservaciones)
{
    // The key begins with 9900, the prefix that the lookup filter below selects for model quotes.
    documento("PR", QStringLiteral("990000000003X"), {}, {QStringLiteral("A2:2")});
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, "
                            "OBSERVACION) VALUES ('PR', '990000000003X', 0, 'EN', 'Modelo de encabezado')"));
    auto f = nueva();
    ASSERT_TRUE(f->IngresaLinea(GrillaArticulos, QStringLiteral("A1"), QStringLiteral("1")));
    f->TxtObsEnc = QStringLiteral("propio");
    f->TxtObsPP = QStringLiteral("pie propio");
    f->CmdSeleccionar_Click();
    EXPECT_EQ(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad), QStringList{QStringLiteral("A1 1")});
    EXPECT_EQ(f->TxtObsPP, QStringLiteral("pie propio"));
    // The lookup was made once although nothing was chosen; the recorded filter shows which quotes
    // were offered.
    ASSERT_EQ(f->filtros.size(), 1);
    EXPECT_EQ(f->filtros[0], QStringLiteral("PR| substring(idcomprobante,1,4) = '9900'"));

    f->elegida = QStringLiteral("990000000003X");
    f->CmdSeleccionar_Click();
    EXPECT_EQ(lineasDe(f->MSFlexGrid2, ColArticulo::Cantidad),
              (QStringList{QStringLiteral("A1 1"), QStringLiteral("A2 2")}));
    EXPECT_EQ(f->TxtObsEnc, QStringLiteral("Modelo de encabezado"));
    // The model has a header note (EN) and no other, so the typed footer is emptied, not kept.
    EXPECT_EQ(f->TxtObsPP, QString());
}

// Drives the file toolbar by button number: 1 adds, 2 removes and 3 opens. It compares the list
// shown with the documents held, which may differ.
TEST_F(RellenoRecepcion, LosArchivosSeAgreganQuitanYAbrenPorElControl)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CpteDoc (TC, IDCOMPROBANTE, IDCOMPLEMENTO, DOCUMENTO) VALUES "
                            "('REC', '000100000001X', 0, '/datos/foto.jpg')"));
    // Same key under type PR. It must not turn up in the list, which shows that stored files are
    // read by type as well as by number.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CpteDoc (TC, IDCOMPROBANTE, IDCOMPLEMENTO, DOCUMENTO) VALUES "
                            "('PR', '000100000001X', 0, '/datos/del presupuesto.pdf')"));
    auto f = nueva();
    // Branch, number and letter together form the key 000100000001X under which the stored files
    // are found.
    f->Texto(QStringLiteral("SUCURSAL")) = QStringLiteral("0001");
    f->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000001");
    f->Texto(QStringLiteral("LETRA")) = QStringLiteral("X");
    {
        // A cancelled add adds nothing; with only element 0 the reception's stored files are read.
        DialogosDePrueba dialogos;
        dialogos->responderArchivo(std::nullopt);
        f->TbarDoc_ButtonClick(1, QString());
    }
    EXPECT_EQ(f->ListView1Items, QStringList{QStringLiteral("/datos/foto.jpg")});
    {
        DialogosDePrueba dialogos;
        dialogos->responderArchivo(QStringLiteral("/home/ana/mi informe.odt"));
        f->TbarDoc_ButtonClick(1, QString());
        // The same path is added a second time: the form then holds it twice, but the list shows
        // it once.
        dialogos->responderArchivo(QStringLiteral("/home/ana/mi informe.odt"));
        f->TbarDoc_ButtonClick(1, QString());
    }
    EXPECT_EQ(f->ListView1Items,
              (QStringList{QStringLiteral("/datos/foto.jpg"), QStringLiteral("/home/ana/mi informe.odt")}));
    // Removing a path held twice empties its first element; it stays listed once.
    f->TbarDoc_ButtonClick(2, QStringLiteral(" /HOME/ana/MI INFORME.odt"));
    // Of the two equal entries one is left, so the path is still listed. The argument matched
    // despite its leading blank and different case.
    EXPECT_EQ(f->mDocumentos.count(QStringLiteral("/home/ana/mi informe.odt")), 1);
    EXPECT_EQ(f->ListView1Items,
              (QStringList{QStringLiteral("/datos/foto.jpg"), QStringLiteral("/home/ana/mi informe.odt")}));
    // A file the desktop gives no icon stays among the documents (and is saved) but is not listed.
    ventana.sinIcono << QStringLiteral("/datos/borrado.odt");
    {
        DialogosDePrueba dialogos;
        dialogos->responderArchivo(QStringLiteral("/datos/borrado.odt"));
        f->TbarDoc_ButtonClick(1, QString());
    }
    EXPECT_TRUE(f->mDocumentos.contains(QStringLiteral("/datos/borrado.odt")));
    EXPECT_EQ(f->ListView1Items,
              (QStringList{QStringLiteral("/datos/foto.jpg"), QStringLiteral("/home/ana/mi informe.odt")}));
    // Opening goes through the program's check, the path with its blanks whole.
    QStringList abiertos;
    // The replacement records the path and reports success without starting a program. It refers
    // to the local list, so the previous opener has to be put back before this test ends.
    const AbridorDocumento anterior = fijarAbridorDocumento([&](const QString &ruta, const QString &) {
        abiertos << ruta;
        return true;
    });
    f->TbarDoc_ButtonClick(3, QStringLiteral(" /home/ana/mi informe.odt "));
    // With no file selected nothing is opened: the list below holds one path.
    f->TbarDoc_ButtonClick(3, QString());
    fijarAbridorDocumento(anterior);
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("/home/ana/mi informe.odt")});
}

} // namespace
