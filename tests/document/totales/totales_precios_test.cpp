// The totals engine's article price by list: list and master prices by class, the VAT split, the
// offers by date and by quantity, the supplier chain, an article missing from the list, the
// currency conversion and the document's surcharge; and the exchange rate of a currency at a date.
#include "document/totales/clstotales_precios.h"
#include "document/totales/modglobal_cotizacion.h"
#include "document/totales_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/fecha_servidor_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/globales.h"

using namespace prueba;

namespace {

// One call of ImporteLista with its eighteen arguments; the out ones are read back from here.
struct Llamada {
    QString lista;
    std::int16_t clase = 1;
    QString articulo = QStringLiteral("A1");
    bool tieneIva = false;
    Moneda conIva;
    QString tipo = QStringLiteral("V");
    double tasa = 21;
    QString fecha = QStringLiteral("15/04/2025");
    double recargo = 0;
    QString moneda = QStringLiteral("1");
    QString codPro = QStringLiteral("previo");
    Moneda precioLista;
    bool proveedores = false;
    GrillaFlex *grilla = nullptr;
    bool sinMensaje = false;
    double cantidad = 0;
    ADODB::Recordset *rs = nullptr;
    double dtoGlobal = 0;

    Moneda operator()(clsTotales &t)
    {
        return t.ImporteLista(lista, clase, articulo, tieneIva, conIva, tipo, tasa, fecha, recargo, moneda,
                              codPro, precioLista, proveedores, grilla, sinMensaje, cantidad, rs, dtoGlobal);
    }
};

class TotalesPreciosTest : public ConTotales {
protected:
    void SetUp() override
    {
        ConTotales::SetUp();
        g2.setRows(2);
        g2.setRow(1);
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
    }

    static QString cod(const char *codigo, int ancho)
    {
        return DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(codigo), ancho)));
    }
    static QString fecha(int a, int m, int d, int h = 0)
    {
        return DB_Dll::SQLValue(Valor(QDateTime(QDate(a, m, d), QTime(h, 0))));
    }
    // An article of the master; `columnas` and `valores` add further columns ("PRECIO1, Exento",
    // "121, 1").
    void articulo(const char *codigo, const QString &columnas = {}, const QString &valores = {})
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION%1) VALUES (%2, 'Art'%3)")
                     .arg(columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas,
                          cod(codigo, ToziJix2::AnchoCodigoArticulo),
                          valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    }
    // A list header.
    void lista(const char *codigo, const char *tipo, bool conIva, const char *moneda = "1")
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva, IdMoneda) "
                                "VALUES (%1, '%2', 'Lista', %3, '%4')")
                     .arg(cod(codigo, 4), QLatin1String(tipo))
                     .arg(conIva ? 1 : 0)
                     .arg(QLatin1String(moneda)));
    }
    // An article's row of a list.
    void precio(const char *lista, const char *articulo, const QString &columnas, const QString &valores)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, %1) VALUES (%2, %3, %4)")
                     .arg(columnas, cod(lista, 4), cod(articulo, ToziJix2::AnchoCodigoArticulo), valores));
    }
    void cotizacion(const QString &momento, const QString &columnas, const QString &valores)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, %1) VALUES (%2, %3)")
                          .arg(columnas, momento, valores));
    }
    QString celda(int columna) const { return g2.TextMatrix(1, columna); }
    // The message boxes shown, as "title|text".
    QStringList mensajes()
    {
        QStringList r;
        for (const DialogoVisto &v : dialogosInesperados->vistos())
            r << v.titulo + u'|' + v.texto;
        return r;
    }
};

// A list's class price, the supplier code, the split of a list with VAT, an exempt article and the
// cost, which is never split.
TEST_F(TotalesPreciosTest, PrecioDeListaPorClaseYDivisionDelIva)
{
    lista("0002", "V", false);
    lista("0003", "V", true);
    articulo("A1");
    articulo("E1", QStringLiteral("Exento"), QStringLiteral("1"));
    precio("0002", "A1", QStringLiteral("PRECIO1, PRECIO3, COSTO, IDARTICULOPROVEEDOR"),
           QStringLiteral("10, 55.5, 30, 'P-77'"));
    precio("0003", "A1", QStringLiteral("PRECIO1, COSTO"), QStringLiteral("242, 80"));
    precio("0003", "E1", QStringLiteral("PRECIO1"), QStringLiteral("242"));
    clsTotales t;

    Llamada l;
    l.lista = QStringLiteral("0002");
    l.clase = 3;
    l.conIva = Moneda(7);
    EXPECT_EQ(l(t), m("55.5"));
    EXPECT_EQ(l.clase, 3);
    EXPECT_EQ(l.codPro, QStringLiteral("P-77"));
    EXPECT_FALSE(l.tieneIva); // a list without VAT leaves both as passed
    EXPECT_EQ(l.conIva, Moneda(7));

    Llamada c;
    c.lista = QStringLiteral("0003");
    EXPECT_EQ(c(t), Moneda(200));
    EXPECT_EQ(c.conIva, Moneda(242));
    EXPECT_TRUE(c.tieneIva);
    EXPECT_TRUE(c.codPro.isEmpty());

    Llamada e = c;
    e.articulo = QStringLiteral("E1");
    e.tieneIva = true;
    e.conIva = Moneda(5);
    EXPECT_EQ(e(t), Moneda(242));
    EXPECT_FALSE(e.tieneIva);
    EXPECT_EQ(e.conIva, Moneda());

    Llamada k = c;
    k.clase = 0;
    k.tieneIva = false;
    k.conIva = Moneda(9);
    EXPECT_EQ(k(t), Moneda(80));
    EXPECT_FALSE(k.tieneIva);
    EXPECT_EQ(k.conIva, Moneda(9));
}

// Without a list: "MaestroArticuloConIVA" splits the master price in sales, not in the purchases
// program nor in a return to a supplier; an exempt article and the cost are not split.
TEST_F(TotalesPreciosTest, MaestroConIvaSoloEnVentas)
{
    ajuste("MaestroArticuloConIVA", "SI");
    articulo("A1", QStringLiteral("PRECIO1, COSTO"), QStringLiteral("121, 50"));
    articulo("E1", QStringLiteral("PRECIO1, Exento"), QStringLiteral("121, 1"));
    {
        clsTotales t;
        Llamada l;
        EXPECT_EQ(l(t), Moneda(100));
        EXPECT_TRUE(l.tieneIva);
        EXPECT_EQ(l.conIva, Moneda(121));

        Llamada e;
        e.articulo = QStringLiteral("E1");
        e.conIva = Moneda(3);
        EXPECT_EQ(e(t), Moneda(121));
        EXPECT_FALSE(e.tieneIva);
        EXPECT_EQ(e.conIva, Moneda());

        Llamada k;
        k.clase = 0;
        k.conIva = Moneda(3);
        EXPECT_EQ(k(t), Moneda(50));
        EXPECT_EQ(k.conIva, Moneda(3));

        t.gDevolucionProveedor = true;
        Llamada d;
        d.conIva = Moneda(3);
        EXPECT_EQ(d(t), Moneda(121));
        EXPECT_FALSE(d.tieneIva);
        EXPECT_EQ(d.conIva, Moneda());
    }
    comoCompras();
    clsTotales t;
    Llamada l;
    EXPECT_EQ(l(t), Moneda(121));
    EXPECT_FALSE(l.tieneIva);
}

// Without a list the offer class is taken when the article has a price in it, but never in the
// article-maintenance programs.
TEST_F(TotalesPreciosTest, ClaseDeOfertaSinLista)
{
    ajuste("ClasePrecioOferta", "5");
    articulo("A1", QStringLiteral("PRECIO1, PRECIO5"), QStringLiteral("100, 90"));
    articulo("B1", QStringLiteral("PRECIO1, PRECIO5"), QStringLiteral("100, 0"));
    clsTotales t;
    Llamada l;
    l.grilla = &g2;
    EXPECT_EQ(l(t), Moneda(90));
    EXPECT_EQ(l.clase, 5);
    EXPECT_EQ(celda(ColArticulo::ControladoPor), QStringLiteral("Precio Oferta"));

    Llamada b = Llamada();
    b.articulo = QStringLiteral("B1");
    b.grilla = &g2;
    EXPECT_EQ(b(t), Moneda(100));
    EXPECT_EQ(b.clase, 1);
    EXPECT_EQ(celda(ColArticulo::ControladoPor), QString()); // emptied at the start

    ProgramasSuite::fijarProgramasMantenimientoArticulos({QStringLiteral("x"), ToziJix2::NombreEjecutable()});
    Llamada a;
    EXPECT_EQ(a(t), Moneda(100));
    EXPECT_EQ(a.clase, 1);
}

// A date offer with no end holds from its first day; before it the tier quantities are shown. With
// no offer class the date offer is passed over and the line keeps its class.
TEST_F(TotalesPreciosTest, OfertaPorFecha)
{
    lista("0002", "V", false);
    articulo("A1");
    articulo("B1");
    precio("0002", "A1", QStringLiteral("PRECIO1, PRECIO5, COSTO, cantidadof2, cantidadof3, fhofertadesde"),
           QStringLiteral("100, 80, 40, 5, 10, ") + fecha(2025, 3, 1));
    precio("0002", "B1", QStringLiteral("PRECIO1, PRECIO5, fhofertadesde, fhofertahasta"),
           QStringLiteral("100, 80, ") + fecha(2025, 3, 1) + QStringLiteral(", ") + fecha(2025, 3, 31));
    {
        clsTotales sinClase;
        Llamada l;
        l.lista = QStringLiteral("0002");
        EXPECT_EQ(l(sinClase), Moneda(100));
        EXPECT_EQ(l.clase, 1);
    }
    ajuste("ClasePrecioOferta", "5");
    clsTotales t;
    struct Caso {
        const char *articulo;
        const char *fecha;
        int clase;
        int precio;
    };
    const Caso casos[] = {{"A1", "15/04/2025", 5, 80},           {"A1", "01/03/2025", 5, 80},
                          {"A1", "28/02/2025 23:59:59", 1, 100}, {"B1", "31/03/2025", 5, 80},
                          {"B1", "31/03/2025 10:00", 1, 100},    {"B1", "no es fecha", 1, 100}};
    for (const Caso &c : casos) {
        g2.setTextMatrix(1, ColArticulo::CantidadOferta2, QStringLiteral("x"));
        Llamada l;
        l.lista = QStringLiteral("0002");
        l.articulo = QString::fromLatin1(c.articulo);
        l.fecha = QString::fromLatin1(c.fecha);
        l.grilla = &g2;
        EXPECT_EQ(l(t), Moneda(c.precio)) << c.articulo << " " << c.fecha;
        EXPECT_EQ(l.clase, c.clase) << c.articulo << " " << c.fecha;
        const bool oferta = c.clase == 5;
        EXPECT_EQ(celda(ColArticulo::CantidadOferta2),
                  oferta ? QStringLiteral("x")
                         : QString::fromLatin1(c.articulo == QByteArray("A1") ? "5" : ""))
            << c.articulo << " " << c.fecha;
        if (!oferta && c.articulo == QByteArray("A1")) {
            EXPECT_EQ(celda(ColArticulo::CantidadOferta3), QStringLiteral("10"));
        }
    }
}

// Unit-price tiers switch the class at the tier; a quantity of 0 or less considers none.
TEST_F(TotalesPreciosTest, TramosDePrecioUnitario)
{
    ajuste("OfertaCantidadPrecioUnitario", "SI");
    lista("0002", "V", false);
    articulo("A1");
    precio("0002", "A1", QStringLiteral("PRECIO1, precio9, precio10, cantidadof2, cantidadof3"),
           QStringLiteral("100, 90, 80, 5, 10"));
    clsTotales t;
    const std::pair<double, int> casos[] = {{7, 9}, {5, 9}, {12, 10}, {4.9, 1}, {0, 1}, {-7, 1}};
    for (const auto &[cantidad, clase] : casos) {
        Llamada l;
        l.lista = QStringLiteral("0002");
        l.cantidad = cantidad;
        const Moneda p = l(t);
        EXPECT_EQ(l.clase, clase) << cantidad;
        EXPECT_EQ(p, Moneda(clase == 9 ? 90 : clase == 10 ? 80 : 100)) << cantidad;
    }
}

// In the discount mode the tiers write a discount into cell 14; below the first tier a discount
// there is emptied, also with a global discount, which keeps the tier discounts out.
TEST_F(TotalesPreciosTest, TramosComoDescuento)
{
    ajuste("OfertaPorDescuento", "SI");
    lista("0002", "V", false);
    articulo("A1");
    precio("0002", "A1", QStringLiteral("PRECIO1, precio9, precio10, cantidadof2, cantidadof3"),
           QStringLiteral("100, 5, 7.5, 5, 10"));
    clsTotales t;
    struct Caso {
        double cantidad;
        double dtoGlobal;
        const char *antes;
        const char *despues;
    };
    const Caso casos[] = {{2, 0, "12", ""}, {6, 0, "", "5"},  {12, 0, "", "7,5"},
                          {6, 3, "", ""},   {2, 3, "12", ""}, {0, 0, "12", "12"}};
    for (const Caso &c : casos) {
        g2.setTextMatrix(1, ColArticulo::PorcDto, QString::fromLatin1(c.antes));
        Llamada l;
        l.lista = QStringLiteral("0002");
        l.cantidad = c.cantidad;
        l.dtoGlobal = c.dtoGlobal;
        l.grilla = &g2;
        EXPECT_EQ(l(t), Moneda(100)) << c.cantidad;
        EXPECT_EQ(l.clase, 1) << c.cantidad;
        EXPECT_EQ(celda(ColArticulo::PorcDto), QString::fromLatin1(c.despues))
            << c.cantidad << " " << c.dtoGlobal;
    }
}

// In the multiples mode a tier applies to exact multiples and the tier price is that of the pack;
// tier quantities round half to even.
TEST_F(TotalesPreciosTest, TramosPorMultiplos)
{
    lista("0002", "V", true);
    articulo("A1");
    articulo("B1");
    precio("0002", "A1", QStringLiteral("PRECIO1, precio9, precio10, cantidadof2, cantidadof3"),
           QStringLiteral("121, 242, 484, 3, 6"));
    precio("0002", "B1", QStringLiteral("PRECIO1, precio9, cantidadof2"), QStringLiteral("121, 242, 2.5"));
    clsTotales t;
    struct Caso {
        const char *articulo;
        double cantidad;
        int clase;
        const char *precio;
        const char *conIva;
    };
    const Caso casos[] = {{"A1", 6, 10, "66.6667", "80.6667"},
                          {"A1", 9, 9, "66.6667", "80.6667"},
                          {"A1", 7, 1, "100", "121"},
                          {"B1", 4, 9, "100", "121"}, // the tier of 2.5 is 2
                          {"B1", 5, 1, "100", "121"}};
    for (const Caso &c : casos) {
        Llamada l;
        l.lista = QStringLiteral("0002");
        l.articulo = QString::fromLatin1(c.articulo);
        l.cantidad = c.cantidad;
        EXPECT_EQ(l(t), m(c.precio)) << c.articulo << " " << c.cantidad;
        EXPECT_EQ(l.clase, c.clase) << c.articulo << " " << c.cantidad;
        EXPECT_EQ(l.conIva, m(c.conIva)) << c.articulo << " " << c.cantidad;
    }
}

// A supplier line: its own discounts, the discount period, the surcharges, the conditions shown
// and the price with VAT; a period with only its first date holds none of Dto4 to Dto6; the gross
// list price returns at once.
TEST_F(TotalesPreciosTest, CadenaDeProveedor)
{
    FechaServidorDePrueba servidor(*base, QDateTime(QDate(2025, 4, 15), QTime(10, 0)));
    lista("0009", "C", false);
    articulo("A1");
    articulo("B1");
    precio("0009", "A1", QStringLiteral("PRECIO1, Dto4, Rec1, FhDtoDesde, FhDtoHasta"),
           QStringLiteral("100, 5, 10, ") + fecha(2025, 4, 1) + QStringLiteral(", ") + fecha(2025, 4, 30));
    precio("0009", "B1", QStringLiteral("PRECIO1, Dto4, Dto7, Rec1, FhDtoDesde"),
           QStringLiteral("100, 5, 0, 10, ") + fecha(2025, 4, 1));
    {
        clsTotales t;
        Llamada l;
        l.lista = QStringLiteral("0009");
        l.tipo = QStringLiteral("C");
        l.proveedores = true;
        l.grilla = &g2;
        g2.setTextMatrix(1, ColArticulo::Dto1, QStringLiteral("10"));
        EXPECT_EQ(l(t), m("94.05"));
        EXPECT_EQ(l.precioLista, Moneda(100));
        EXPECT_EQ(l.conIva, m("113.8005"));
        QStringList condiciones;
        for (int c = ColArticulo::Dto4; c <= ColArticulo::Rec3; ++c)
            condiciones << celda(c);
        EXPECT_EQ(condiciones.join(u' '), QStringLiteral("5 0 0 0 0 0 10 0 0"));

        Llamada b = l;
        b.articulo = QStringLiteral("B1");
        EXPECT_EQ(b(t), Moneda(99));

        // A zero price skips the whole chain.
        Llamada k = l;
        k.clase = 0;
        k.precioLista = Moneda(7);
        EXPECT_EQ(k(t), Moneda());
        EXPECT_EQ(k.precioLista, Moneda(7));
    }
    ajuste("CompraImporteListaBruto", "SI");
    clsTotales t;
    g2.setTextMatrix(1, ColArticulo::Dto4, QString());
    Llamada l;
    l.lista = QStringLiteral("0009");
    l.tipo = QStringLiteral("C");
    l.proveedores = true;
    l.grilla = &g2;
    EXPECT_EQ(l(t), Moneda(100));
    EXPECT_EQ(l.precioLista, Moneda(100));
    EXPECT_EQ(celda(ColArticulo::Dto4), QString());
}

// An article missing from the list takes the master's price, rounded to the sales decimals, after
// telling the operator; silently 0 with SinMensajeError; missing from the master too, or without a
// list, it is an error and 0.
TEST_F(TotalesPreciosTest, ArticuloFueraDeLaLista)
{
    lista("0002", "V", false);
    articulo("B1", QStringLiteral("PRECIO1"), QStringLiteral("12.3456"));
    clsTotales t;
    dialogosInesperados->responder(vbOK);
    Llamada l;
    l.lista = QStringLiteral("0002");
    l.articulo = QStringLiteral("B1");
    EXPECT_EQ(l(t), m("12.35"));
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_EQ(dialogosInesperados->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(
        dialogosInesperados->ultimo().texto,
        QStringLiteral("El Artículo informado no existe en la lista de precios especificada, se tomaran "
                       "los precios de la lista base"));
    EXPECT_EQ(dialogosInesperados->ultimo().icono, vbQuestion);

    dialogosInesperados->limpiar();
    Llamada s = l;
    s.sinMensaje = true;
    EXPECT_EQ(s(t), Moneda());
    EXPECT_TRUE(dialogosInesperados->vistos().isEmpty());

    for (const char *listaDe : {"0002", "", "   "}) {
        dialogosInesperados->limpiar();
        dialogosInesperados->responder(vbOK);
        Llamada n;
        n.lista = QString::fromLatin1(listaDe);
        n.articulo = QStringLiteral("ZZ");
        n.sinMensaje = true; // the missing article is told even so
        EXPECT_EQ(n(t), Moneda()) << listaDe;
        EXPECT_EQ(mensajes(),
                  QStringList{QStringLiteral("Error de Carga!!!|El Artículo informado no existe!!!")})
            << listaDe;
    }
}

// A supplier document that buys only what is in the list takes no price for an article missing
// from it.
TEST_F(TotalesPreciosTest, CompraSoloLoDeLista)
{
    ajuste("CompraSoloLoDeLista", "SI");
    lista("0009", "C", false);
    articulo("B1", QStringLiteral("PRECIO1"), QStringLiteral("50"));
    clsTotales t;
    dialogosInesperados->responder(vbOK);
    Llamada l;
    l.lista = QStringLiteral("0009");
    l.tipo = QStringLiteral("C");
    l.articulo = QStringLiteral("B1");
    l.proveedores = true;
    EXPECT_EQ(l(t), Moneda());
    EXPECT_EQ(mensajes(),
              QStringList{QStringLiteral(
                  "Aviso al operador|El Artículo informado no existe en la lista de precios especificada")});
}

// Several currencies: a list price kept in currency "2" converted at the document's date, left as
// it is for a document in that currency; a missing rate, or one of 0, tells the operator and gives
// no price, on the list path and on the base-price path.
TEST_F(TotalesPreciosTest, ConversionDeMonedaYRecargo)
{
    ModGlobal::gUsaMultilesMonedas = true;
    ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', 'DOLAR')"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('3', 'EURO')"));
    cotizacion(fecha(2025, 4, 15), QStringLiteral("Moneda1, Moneda2, moneda3"), QStringLiteral("1, 900, 0"));
    cotizacion(fecha(2025, 5, 1), QStringLiteral("Moneda1, Moneda2, moneda3"),
               QStringLiteral("1, 950, 1000"));
    lista("0004", "V", false, "2");
    lista("0005", "V", true, "1");
    lista("0006", "V", false, "3");
    articulo("A1");
    articulo("B1", QStringLiteral("PRECIO1, Moneda"), QStringLiteral("10, '2'"));
    precio("0004", "A1", QStringLiteral("PRECIO1"), QStringLiteral("10"));
    precio("0005", "A1", QStringLiteral("PRECIO1"), QStringLiteral("121"));
    precio("0006", "A1", QStringLiteral("PRECIO1"), QStringLiteral("10"));
    clsTotales t;

    Llamada l;
    l.lista = QStringLiteral("0004");
    EXPECT_EQ(l(t), Moneda(9000));
    Llamada mismo = l;
    mismo.moneda = QStringLiteral("2");
    EXPECT_EQ(mismo(t), Moneda(10));

    // The surcharge, on the price and on the price with VAT.
    Llamada r;
    r.lista = QStringLiteral("0005");
    r.recargo = 10;
    EXPECT_EQ(r(t), Moneda(110));
    EXPECT_EQ(r.conIva, m("133.1"));
    EXPECT_TRUE(r.tieneIva);

    const QString falta = QStringLiteral(
        "Aviso al operador!!!|No se ha informado la cotización de %1, para el dia %2 por favor "
        "carguelo y vuelvalo a intentar!!!");
    // No rate row up to the date; a rate of 0.
    dialogosInesperados->responder(vbOK);
    Llamada sinFila = l;
    sinFila.fecha = QStringLiteral("01/01/2025");
    EXPECT_EQ(sinFila(t), Moneda());
    EXPECT_EQ(mensajes(), QStringList{falta.arg(QStringLiteral("DOLAR"), QStringLiteral("01/01/2025"))});
    dialogosInesperados->limpiar();
    dialogosInesperados->responder(vbOK);
    Llamada cero;
    cero.lista = QStringLiteral("0006");
    EXPECT_EQ(cero(t), Moneda());
    EXPECT_EQ(mensajes(), QStringList{falta.arg(QStringLiteral("EURO"), QStringLiteral("15/04/2025"))});

    // The base-price path: converted at the rate, and no price without one.
    dialogosInesperados->limpiar();
    dialogosInesperados->responder(vbOK);
    Llamada deBase = l;
    deBase.articulo = QStringLiteral("B1");
    deBase.fecha = QStringLiteral("02/05/2025");
    EXPECT_EQ(deBase(t), Moneda(9500));
    dialogosInesperados->limpiar();
    dialogosInesperados->responder(vbOK);
    dialogosInesperados->responder(vbOK);
    deBase.fecha = QStringLiteral("01/01/2025");
    EXPECT_EQ(deBase(t), Moneda());
    ASSERT_EQ(mensajes().size(), 2);
    EXPECT_EQ(mensajes().constLast(), falta.arg(QStringLiteral("DOLAR"), QStringLiteral("01/01/2025")));

    // With one currency nothing is converted.
    ModGlobal::gUsaMultilesMonedas = false;
    dialogosInesperados->limpiar();
    EXPECT_EQ(sinFila(t), Moneda(10));
}

// Bad input: a blank code returns 0 at once, only an empty date is set; a class outside 0 to 8 is
// refused; codes with an apostrophe are quoted.
TEST_F(TotalesPreciosTest, EntradasInvalidas)
{
    lista("X'1", "V", false);
    articulo("O'NEIL");
    precio("X'1", "O'NEIL", QStringLiteral("PRECIO2"), QStringLiteral("33"));
    clsTotales t;
    Llamada b;
    b.articulo = QStringLiteral("   ");
    b.fecha.clear();
    b.grilla = &g2;
    g2.setTextMatrix(1, ColArticulo::ControladoPor, QStringLiteral("y"));
    EXPECT_EQ(b(t), Moneda());
    EXPECT_FALSE(b.fecha.isEmpty());
    EXPECT_EQ(b.codPro, QStringLiteral("previo"));
    EXPECT_EQ(celda(ColArticulo::ControladoPor), QStringLiteral("y"));

    for (std::int16_t clase : {std::int16_t(9), std::int16_t(-1)}) {
        dialogosInesperados->limpiar();
        dialogosInesperados->responder(vbOK);
        Llamada c;
        c.clase = clase;
        EXPECT_EQ(c(t), Moneda());
        EXPECT_EQ(mensajes(),
                  QStringList{QStringLiteral("Error de Carga!!!|La Clase de Precio informada no es "
                                             "válida!!! (Debe ser de 1 a 8) y 0 para el costo")});
    }

    dialogosInesperados->limpiar();
    Llamada a;
    a.lista = QStringLiteral("X'1");
    a.articulo = QStringLiteral("O'NEIL");
    a.clase = 2;
    EXPECT_EQ(a(t), Moneda(33));
}

// A failing step goes to the error handler under "ImporteLista": Abort returns the price reached,
// Ignore goes on with the next step.
TEST_F(TotalesPreciosTest, ErroresAlManejador)
{
    lista("0002", "V", false);
    articulo("A1");
    precio("0002", "A1", QStringLiteral("PRECIO1"), QStringLiteral("900000000000000"));
    clsTotales t;
    dialogosInesperados->responder(vbAbort);
    Llamada l;
    l.lista = QStringLiteral("0002");
    l.recargo = 10;
    l.proveedores = true;
    EXPECT_EQ(l(t), Moneda(std::int64_t(900000000000000)));
    ASSERT_EQ(dialogosInesperados->vistos().size(), 1);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ImporteLista")));
    EXPECT_EQ(l.conIva, Moneda()); // step 17 did not run

    dialogosInesperados->limpiar();
    dialogosInesperados->responder(vbIgnore);
    dialogosInesperados->responder(vbIgnore);
    Llamada i = l;
    i.recargo = 10;
    EXPECT_EQ(i(t), Moneda(std::int64_t(900000000000000)));
    EXPECT_EQ(dialogosInesperados->vistos().size(), 2); // the surcharge and the price with VAT
}

// The exchange rate: the row at that moment, else the latest earlier one, with their different
// readings of the code; 1 and the no-row flag when none exists up to the date.
TEST_F(TotalesPreciosTest, Cotizaciones)
{
    cotizacion(fecha(2025, 4, 15, 8), QStringLiteral("Moneda1, Moneda2, moneda3"),
               QStringLiteral("1.5, 900, 0"));
    cotizacion(fecha(2025, 4, 15, 12), QStringLiteral("Moneda1, Moneda2"), QStringLiteral("1.5, 950"));
    cotizacion(fecha(2025, 4, 10), QStringLiteral("Moneda1, Moneda2"), QStringLiteral("1, 800"));
    struct Caso {
        const char *moneda;
        const char *fecha;
        const char *cotizacion;
        bool sinFila;
    };
    const Caso casos[] = {
        {"", "", "1", false},
        {" 2 ", "15/04/2025 12:00", "950", false},
        {"2", "15/04/2025 11:00", "900", false},
        {"2", "15/04/2025", "800", false},
        {"2", "01/01/2020", "1", true},
        {"02", "15/04/2025 12:00", "1", false},
        {"02", "15/04/2025 11:00", "900", false},
        {"1", "15/04/2025 12:00", "1", false},
        {"1", "15/04/2025 11:00", "1.5", false},
        {"7", "15/04/2025 12:00", "1", false},
        {"7", "15/04/2025 11:00", "0", false},
        {"3", "15/04/2025 11:00", "0", false},
        {"4", "15/04/2025 11:00", "0", false},
        {"2", "no es fecha", "0", false},
        {"1", "no es fecha", "1", false},
    };
    for (const Caso &c : casos) {
        QString moneda = QString::fromLatin1(c.moneda);
        QString momento = QString::fromLatin1(c.fecha);
        bool sinFila = false;
        EXPECT_EQ(ModGlobal::ObtieneCotizacion(moneda, momento, &sinFila), m(c.cotizacion))
            << c.moneda << " " << c.fecha;
        EXPECT_EQ(sinFila, c.sinFila) << c.moneda << " " << c.fecha;
        EXPECT_EQ(moneda, QString::fromLatin1(c.moneda).trimmed());
    }
    // A blank date becomes today, and the latest row answers.
    QString moneda = QStringLiteral("2");
    QString hoy = QStringLiteral(" ");
    EXPECT_EQ(ModGlobal::ObtieneCotizacion(moneda, hoy), Moneda(950));
    EXPECT_EQ(hoy, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace
