// A transport delivery copied from the picked document's stock rows: the cells of each line, the
// line limit and its notice, the empty document, the purchase header, the delivery run, the header
// handed back, the error trap and hostile keys. On the engine of this run.
#include "document/cargador_prueba.h"
#include "document/pendientes/copia_entrega.h"
#include "platform/ui/botones_vb.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::Campos;

// Runs CopiaEntrega::AsignarDatosComprobantePendientesENtrega against real tables and checks what
// it leaves in the grid g2 and in the argument struct. Each test inserts a header and stock rows,
// or leaves one of them out, builds the arguments with args(), calls copiar() and reads the
// article codes back with codigos(). The struct goes in by reference because the delivery run and
// the header recordset come back through it. Message boxes are answered from a queue, so an answer
// has to be queued before the copy that will ask for it.
class CopiaEntregaTransporte : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        disponer(QStringLiteral("RM"));
    }
    void stock(const QString &tc, const QString &clave, const char *art, Campos mas = {})
    {
        // The key columns go in front of the caller's extra ones; mas is taken by value, so the
        // caller's list stays as it was.
        mas.insert(mas.begin(), {{"TC", tc}, {"IDCOMPROBANTE", clave}, {"IDARTICULO", art}});
        insertar(QStringLiteral("V_MV_STOCK"), mas);
    }
    // Five stock rows of a stored invoice, A to E, quantities -1 to -5.
    void cincoFilas()
    {
        // Row n gets quantity -n and sequence n, so a copied line can be recognised by its
        // quantity alone.
        cabecera(QStringLiteral("FC"), id, {{"IdReparto", 3}});
        const char *articulos[] = {"A", "B", "C", "D", "E"};
        int n = 0;
        for (const char *art : articulos) {
            ++n;
            stock(QStringLiteral("FC"), id, art, {{"CANTIDAD", -n}, {"SECUENCIA", n}});
        }
    }
    ClsCmnCptes::ArgumentosCarga args()
    {
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = QStringLiteral("FC");
        a.SucNroLetra = id;
        a.MSFlexGrid2 = &g2;
        a.CpteDestino = QStringLiteral("RM");
        a.LetraDestino = QStringLiteral("R");
        return a;
    }
    void copiar(ClsCmnCptes::ArgumentosCarga &a)
    {
        CopiaEntrega::AsignarDatosComprobantePendientesENtrega(a);
    }
    QStringList codigos() const
    {
        QStringList r;
        // Row 0 holds the titles. The blank entry row at the end is included, which is why
        // expected lists finish with an empty string.
        for (int f = 1; f < g2.Rows(); ++f)
            r << g2.TextMatrix(f, ColArticulo::Codigo);
        return r;
    }

    const QString id = QStringLiteral("000100000012A");
};

TEST_F(CopiaEntregaTransporte, CadaFilaDeStockEsUnaLinea)
{
    cabecera(QStringLiteral("FC"), id, {{"IdReparto", 7}});
    stock(QStringLiteral("FC"), id, " A1 ",
          {{"DESCRIPCION", " Caño 1/2 "},
           {"IDUNIDAD", "UN"},
           {"SECUENCIA", 4},
           {"CANTIDAD", -3},
           {"PRECIOVENTA", 99}});
    // A positive quantity keeps its value while the -3 above becomes 3: the line carries the
    // quantity without its sign.
    stock(QStringLiteral("FC"), id, "B", {{"CANTIDAD", 2.5}});
    stock(QStringLiteral("NC"), id, "X", {{"CANTIDAD", 1}});                       // another type
    stock(QStringLiteral("FC"), id, "Y", {{"CANTIDAD", 1}, {"IDCOMPLEMENTO", 1}}); // another complement
    ClsCmnCptes::ArgumentosCarga a = args();
    // A starting value different from the header's 7, so the check below proves that the copy
    // overwrites it.
    a.IdRepartoRM = 55;
    copiar(a);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A1"), QStringLiteral("B"), QString()}));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("Caño 1/2"));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Unidad), QStringLiteral("UN"));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::UnidadCargada), QStringLiteral("UN"));
    // The origin sequence is the stock row's own 4, not the line's position in the grid, which is
    // 1.
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::SecuenciaOrigen), QStringLiteral("4"));
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(g2.TextMatrix(2, ColArticulo::Cantidad), QStringLiteral("2,5"));
    // Prices, taxes and totals stay for the form.
    for (int col : {ColArticulo::PrecioUnitario, ColArticulo::ImporteLista, ColArticulo::Total,
                    ColArticulo::TotalFinal, ColArticulo::Impuestos})
        EXPECT_TRUE(g2.TextMatrix(1, col).isEmpty()) << col;
    EXPECT_EQ(a.IdRepartoRM, 7);
    EXPECT_FALSE(a.LrcsCpte) << "no recordset passed: none handed back";
    EXPECT_TRUE(dialogos().vistos().isEmpty());
}

TEST_F(CopiaEntregaTransporte, LimiteDeLineas)
{
    struct CasoLimite {
        Valor lineas; // CANTLINEAS; Empty: no row for the type and letter
        int copiadas;
        bool aviso;
    };
    // Empty, 0, null and -1 all mean no limit. A limit of 2 copies two lines and reports the other
    // three; a limit of 5 equals the number of rows, so nothing is left out and no notice appears.
    const CasoLimite casos[] = {
        {Valor(), 5, false},   {Valor(0), 5, false}, {Valor::Null(), 5, false},
        {Valor(-1), 5, false}, {Valor(2), 2, true},  {Valor(5), 5, false},
    };
    cincoFilas();
    for (const CasoLimite &c : casos) {
        // Clears the previous case's limit; otherwise two rows for the same type and letter would
        // compete.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE"));
        if (!c.lineas.esEmpty())
            insertar(QStringLiteral("TA_CONFIG_IMP_CPTE"),
                     {{"TC", "RM"}, {"LETRA", "R"}, {"CantLineas", c.lineas}});
        // A limit of 1 for another letter: if the look-up ignored the letter, the cases without a
        // limit could stop after one line.
        insertar(QStringLiteral("TA_CONFIG_IMP_CPTE"), {{"TC", "RM"}, {"LETRA", "X"}, {"CantLineas", 1}});
        // The grid still holds the previous case's lines, and the row counts below assume a fresh
        // one.
        disponer(QStringLiteral("RM"));
        dialogos().limpiar();
        if (c.aviso)
            dialogos().responder(vbOK);
        ClsCmnCptes::ArgumentosCarga a = args();
        copiar(a);
        // Title row, copied lines and entry row: with a limit of 2 that makes 4 rows.
        EXPECT_EQ(g2.Rows(), 1 + c.copiadas + 1) << c.copiadas << " lines and one empty entry row";
        EXPECT_TRUE(g2.TextMatrix(g2.Rows() - 1, ColArticulo::Codigo).isEmpty());
        // The last copied line has its own position as quantity, which also shows that the rows
        // were taken in order from the first.
        EXPECT_EQ(g2.TextMatrix(c.copiadas, ColArticulo::Cantidad), QString::number(c.copiadas));
        ASSERT_EQ(dialogos().vistos().size(), c.aviso ? 1 : 0) << c.copiadas;
        if (c.aviso) {
            EXPECT_TRUE(dialogos().ultimo().texto.startsWith(u"Quedaron sin cargar 3 de los 5 renglones"));
        }
    }
}

TEST_F(CopiaEntregaTransporte, SinFilasDeStockLaGrillaQuedaComoEstaba)
{
    cabecera(QStringLiteral("FC"), id, {{"IdReparto", Valor::Null()}});
    // Text already in the entry row would reveal a copy that clears or rewrites the grid before
    // knowing whether there are stock rows.
    g2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("YA"));
    const int filasAntes = g2.Rows();
    ClsCmnCptes::ArgumentosCarga a = args();
    a.IdRepartoRM = 9;
    // Passing a recordset is what asks for the header back; with a null pointer the copy returns
    // none.
    a.LrcsCpte = std::make_shared<ADODB::Recordset>();
    // Holding the old pointer keeps that object alive, so the new recordset cannot reuse its
    // address and make the comparison below misleading.
    const auto pasado = a.LrcsCpte;
    copiar(a);
    EXPECT_EQ(g2.Rows(), filasAntes);
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::Codigo), QStringLiteral("YA"));
    EXPECT_EQ(a.IdRepartoRM, 0) << "a null run reads 0";
    ASSERT_TRUE(a.LrcsCpte);
    EXPECT_NE(a.LrcsCpte, pasado) << "the open header is handed back";
    EXPECT_EQ(a.LrcsCpte->Fields(QStringLiteral("IDCOMPROBANTE")).Value().texto(), id);
}

TEST_F(CopiaEntregaTransporte, ComprasLeeLaCabeceraDeComprasYElStockDeVentas)
{
    // Sales and purchase headers share the same key but differ in run, 1 against 4, so the value
    // returned tells which table was read.
    cabecera(QStringLiteral("FC"), id, {{"IdReparto", 1}});
    cabecera(QStringLiteral("FC"), id, {{"IdReparto", 4}, {"CUENTA", "P1"}}, QStringLiteral("C_"));
    stock(QStringLiteral("FC"), id, "A", {{"CANTIDAD", 1}});
    ClsCmnCptes::ArgumentosCarga a = args();
    a.Compras = true;
    copiar(a);
    EXPECT_EQ(a.IdRepartoRM, 4);
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()}));
}

TEST_F(CopiaEntregaTransporte, SinCabeceraVaALaTrampa)
{
    // Stock without a header: the failure comes from the header, while there is still a line to
    // copy if the operator chooses to ignore it.
    stock(QStringLiteral("FC"), id, "A", {{"CANTIDAD", 1}});
    dialogos().responder(vbIgnore);
    ClsCmnCptes::ArgumentosCarga a = args();
    copiar(a);
    ASSERT_EQ(dialogos().vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(u"AsignarDatosComprobantePendientesENtrega"));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("A"), QString()})) << "ignored: the copy goes on";
    dialogos().responder(vbAbort);
    // The ignored run left A in the grid; without a fresh grid the abort could not be seen to copy
    // nothing.
    disponer(QStringLiteral("RM"));
    copiar(a);
    EXPECT_EQ(codigos(), QStringList({QString()})) << "aborted: nothing copied";
}

TEST_F(CopiaEntregaTransporte, ClavesHostilesSonValores)
{
    cincoFilas();
    const char *const claves[] = {"000100000012A' OR '1'='1", "x'; DELETE FROM V_MV_STOCK; --"};
    for (const char *clave : claves) {
        // Neither key matches a header, so each copy reaches the error trap and is aborted there.
        dialogos().responder(vbAbort);
        ClsCmnCptes::ArgumentosCarga a = args();
        a.SucNroLetra = QString::fromLatin1(clave);
        a.CpteDestino = QStringLiteral("RM' OR '1'='1");
        copiar(a);
        // Had the first key been joined into the SQL text, its OR would have matched the stored
        // invoice and brought lines in.
        EXPECT_EQ(codigos(), QStringList({QString()})) << clave;
    }
    // The second key carries a DELETE; five remaining rows show that it was only compared as a
    // value.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_STOCK")).size(), 5);
}

} // namespace
