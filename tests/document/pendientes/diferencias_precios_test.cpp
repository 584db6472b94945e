// The price check of a picked document's lines on both engines: when it does not run, the prices
// compared by letter and list (with VAT for "B" and a list with VAT, else without), the tolerance of
// 0.01, the list shown, the repricing on Yes, and an article missing from the list (a hostile code
// among them) told by the look-up while the check goes on.
#include "document/pendientes/diferencias_precios.h"
#include "document/totales_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

using namespace prueba;

namespace {

class FormaDiferencias : public AnfitrionDiferenciasPrecios {
public:
    FormaDiferencias(GrillaFlex &g, clsTotales &t) : m_g(g), m_t(t) {}
    EntradaDiferenciasPrecios entrada;
    QStringList totalizados; // "clase|lista"

    EntradaDiferenciasPrecios Entrada() override { return entrada; }
    GrillaFlex &Articulos() override { return m_g; }
    clsTotales &Totales() override { return m_t; }
    void TotalizarDetalleArticulos(int ClasePrecio, const QString &IdLista) override
    {
        totalizados << QString::number(ClasePrecio) + u'|' + IdLista;
    }

private:
    GrillaFlex &m_g;
    clsTotales &m_t;
};

class DiferenciasPreciosTest : public ConTotales {
protected:
    void SetUp() override
    {
        ConTotales::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        lista("2", false);
        lista("3", true);
        for (const char *a : {"A1", "A2", "A3"})
            ejecutar(*db,
                     QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (%1, 'Art')")
                         .arg(cod(a, ToziJix2::AnchoCodigoArticulo)));
        precio("2", "A1", 10);
        precio("2", "A2", 20);
        precio("3", "A1", 121);
        forma.entrada.mRevalorizaRemitos = true;
        forma.entrada.mMonedaCpte = QStringLiteral("1");
        forma.entrada.ClasePR = QStringLiteral("1");
        forma.entrada.Fecha = QStringLiteral("15/04/2025");
        forma.entrada.PorcRecargo = QStringLiteral("0");
        g2.setRows(1);
    }
    static QString cod(const char *codigo, int ancho)
    {
        return DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(codigo), ancho)));
    }
    void lista(const char *codigo, bool conIva)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva, IdMoneda) "
                                "VALUES (%1, 'V', 'Lista', %2, '1')")
                     .arg(cod(codigo, 4))
                     .arg(conIva ? 1 : 0));
    }
    void precio(const char *lista, const char *articulo, int importe)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1) VALUES (%1, %2, %3)")
                     .arg(cod(lista, 4), cod(articulo, ToziJix2::AnchoCodigoArticulo))
                     .arg(importe));
    }
    // An article line: code, price without VAT (20), with VAT (30) and rate (36).
    void renglon(const QString &codigo, const char *sinIva, const char *conIva, const char *tasa = "21")
    {
        const int r = g2.Rows();
        g2.setRows(r + 1);
        g2.setTextMatrix(r, ColArticulo::Codigo, codigo);
        g2.setTextMatrix(r, ColArticulo::PrecioSinIVA, QString::fromLatin1(sinIva));
        g2.setTextMatrix(r, ColArticulo::PrecioConIVA, QString::fromLatin1(conIva));
        g2.setTextMatrix(r, ColArticulo::TasaIVA, QString::fromLatin1(tasa));
    }
    static QString pregunta(const QStringList &lineas)
    {
        QString lista = DiferenciasPrecios::TituloLista;
        for (const QString &l : lineas)
            lista += QStringLiteral("\r\n") + l;
        return QStringLiteral("Se detectaron diferencias de precios (entre la fecha de carga del comprobante "
                              "y la fecha actual); en los siguientes articulos\r\n") +
               lista + QStringLiteral("\r\n-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES");
    }

    clsTotales totales;
    FormaDiferencias forma{g2, totales};
};

TEST_F(DiferenciasPreciosTest, NoCheckInTheseModesNorWithoutTheSettingNorInAnotherCurrency)
{
    renglon(ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25), "1", "1");
    struct CasoSinVerificar {
        const char *nombre;
        std::function<void(EntradaDiferenciasPrecios &)> preparar;
    };
    const CasoSinVerificar casos[] = {
        {"sin RevalorizaRemitos", [](EntradaDiferenciasPrecios &e) { e.mRevalorizaRemitos = false; }},
        {"remito de transferencia", [](EntradaDiferenciasPrecios &e) { e.mRemitoTransferencia = true; }},
        {"solo notas de pedido CD", [](EntradaDiferenciasPrecios &e) { e.mSoloNotasPedidoCD = true; }},
        {"moneda 2", [](EntradaDiferenciasPrecios &e) { e.mMonedaCpte = QStringLiteral(" 2 "); }},
    };
    for (const CasoSinVerificar &k : casos) {
        SCOPED_TRACE(k.nombre);
        FormaDiferencias f(g2, totales);
        f.entrada = forma.entrada;
        f.entrada.IdLista = QStringLiteral("2");
        k.preparar(f.entrada);
        DiferenciasPrecios::Verifica(f); // any message box would fail the test
        EXPECT_TRUE(f.totalizados.isEmpty());
    }
}

// Letter "A": column 20 against the price without VAT; a difference of exactly 0.01 is not listed;
// an article missing from the list (here a hostile code) shows the look-up's message and is listed
// at 0; No keeps the prices.
TEST_F(DiferenciasPreciosTest, LetterAComparesPricesWithoutVatAndNoKeepsThem)
{
    ajuste("CONDIVA", "1");
    forma.entrada.IdLista = QStringLiteral("2");
    forma.entrada.CondicionIva = QStringLiteral("1");
    const QString a1 = ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25);
    const QString hostil = QStringLiteral("X'; DELETE FROM V_MA_PRECIOS; --");
    renglon(a1, "9,98", "500");
    renglon(ToziJix2::CodigoFormateado(QStringLiteral("A2"), 25), "19,99", "500");
    renglon(hostil, "5", "5");
    renglon(QString(), "7", "7");         // the empty row is not looked up
    dialogosInesperados->responder(vbOK); // the look-up's message for the missing article
    dialogosInesperados->responder(vbNo);
    DiferenciasPrecios::Verifica(forma);
    const QList<DialogoVisto> &vistos = dialogosInesperados->vistos();
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[1].titulo, QStringLiteral("Atención"));
    EXPECT_EQ(vistos[1].botones, vbYesNo);
    EXPECT_EQ(vistos[1].icono, vbQuestion);
    EXPECT_EQ(vistos[1].texto,
              pregunta({DiferenciasPrecios::LineaLista(a1, QStringLiteral("9,98"), QStringLiteral("10")),
                        DiferenciasPrecios::LineaLista(hostil, QStringLiteral("5"), QStringLiteral("0"))}));
    EXPECT_TRUE(forma.totalizados.isEmpty());
    EXPECT_EQ(g2.TextMatrix(1, ColArticulo::PrecioSinIVA), QStringLiteral("9,98"));
    // The list is still there: the code reached the look-up as a value.
    ADODB::Recordset cuenta;
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM V_MA_PRECIOS");
    gDB_Dll().AbrirRecordset(sql, cuenta);
    EXPECT_EQ(cuenta.Fields(0).Value().CLng(), 3);
}

// Letter "B" with a list whose prices include VAT: column 30 against the price with VAT; Yes prices
// every line again from the header's class and list. The same list with letter "A" or without the
// company's condition compares column 20 with the price without VAT.
TEST_F(DiferenciasPreciosTest, LetterBWithAVatListComparesPricesWithVatAndYesRepricesAll)
{
    const QString a1 = ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25);
    renglon(a1, "100", "120");
    forma.entrada.IdLista = QStringLiteral("3");
    forma.entrada.ClasePR = QStringLiteral(" 1 ");
    ajuste("CONDIVA", "1");
    forma.entrada.CondicionIva = QStringLiteral("4");
    dialogosInesperados->responder(vbYes);
    DiferenciasPrecios::Verifica(forma);
    EXPECT_EQ(dialogosInesperados->ultimo().texto,
              pregunta({DiferenciasPrecios::LineaLista(a1, QStringLiteral("120"), QStringLiteral("121"))}));
    EXPECT_EQ(forma.totalizados, QStringList{QStringLiteral("1|   3")});

    // Letter "A", and no company condition (the letter is then not "B"): 100 against 100.
    for (const char *condicion : {"1", ""}) {
        SCOPED_TRACE(condicion);
        forma.totalizados.clear();
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CONDIVA'"));
        if (*condicion)
            ajuste("CONDIVA", QString::fromLatin1(condicion));
        forma.entrada.CondicionIva = QStringLiteral("1");
        DiferenciasPrecios::Verifica(forma);
        EXPECT_TRUE(forma.totalizados.isEmpty());
    }
}

TEST(DiferenciasPreciosLinea, CodeAndPricesInTheirWidths)
{
    EXPECT_EQ(
        DiferenciasPrecios::LineaLista(QStringLiteral("   A1"), QStringLiteral("9,98"), QStringLiteral("10")),
        QStringLiteral("A1                        9,98             10             "));
    EXPECT_EQ(
        DiferenciasPrecios::LineaLista(QString(30, u'X'), QString(20, u'1'), QStringLiteral("1")).size(),
        25 + 1 + 15 + 2 + 15);
}

} // namespace
