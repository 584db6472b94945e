// The article code cell filling its line and running the branch's common tail, on the engine of this
// run: description, quantity and unit equivalence, warehouse and list, list prices or the amount the
// code carries, stock, the printable-lines limit, the edit log, the emptied cell, the lumber-yard
// description and the unit checks of the tail.
#include "sales/lineas/llenado_articulo.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales_prueba.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/rama_articulo.h"
#include "sales/lineas_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/acciones.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QRegularExpression>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

using prueba::art;
// Codes in the tables are kept in a formatted form, built here with length 4. The list codes of
// the price request are compared through it as well, not just units.
QString ud(const char *codigo)
{
    return ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4);
}

// Installs the article, price and filling branches on one validator and drives them as an operator
// would, by leaving the code cell. Article data comes from rows inserted in the test database,
// while prices, stock and recalculation are lambdas that note their call in pasos, so a test can
// check which steps ran and in what order.
class LlenadoLinea : public prueba::ConTotales {
protected:
    void SetUp() override
    {
        prueba::ConTotales::SetUp();
        usarDialogoFalso();
        // The tests repeat this same call just before emptying the log table, so that the next
        // edit is logged as the first one of a voucher.
        ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);
        ModGlobal::gMaderera = false;
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP"))};
        f.ListIndex = 0;
        // A setting that is not in the map reads as one blank, not as an empty text. The map is
        // consulted at each read, so a test can change a setting between two validations.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        campo("CONDICIONIVA") = QStringLiteral("1"); // letter "A"
        campo("LETRA") = QStringLiteral("A");
        campo("IdLista") = QStringLiteral("1");
        // The validator works on the grid through this pointer, with row 1 as the current one.
        v.MSFlexGrid2 = &g2;
        g2.setRows(4);
        g2.setRow(1);

        LineasValidacion l = prueba::lineasDePrueba(g1, g2, g3, totalesPropios);
        l.mCmnCptes = &cmn;
        l.MuestraImporte = [](const QString &) {};
        // Installed in this order because the filling is built on the other two: it receives the
        // article branch and the price branch as arguments further down.
        articulo = RamasArticulo::instalar(v);
        articulo->estado.mAlicuotaIVA = 21;
        articulo->estado.mPideDepositoEnCptes = true; // each line carries its own warehouse
        // Looks the code up in the real table and leaves the recordset open on the article, since
        // the filling reads its columns from it. With no row it returns false before touching the
        // base unit or the price.
        articulo->servicios.BuscaArticuloPorCodigo = [this](QString &codigo, ADODB::Recordset &rs, bool &,
                                                            QString &UdBase, double &, Moneda &PrecioEsp,
                                                            QString &, const QString &) {
            QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ?");
            gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(art(codigo.toLatin1().constData()))});
            if (rs.Eof())
                return false;
            // A NULL unit becomes an empty text and blanks are trimmed. Article SB therefore
            // arrives with an empty base unit, which is what the unit check refuses.
            UdBase =
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("IDUNIDAD")).Value()).textoNoNulo().trimmed();
            // The amount that the code itself carries. Its default is zero, which selects the
            // list-price path; a test sets 50 to select the recalculation path.
            PrecioEsp = precioEnCodigo;
            return true;
        };
        precios = RamasPrecios::instalar(v, l);
        // The price branch refreshes its state through this callback, so the rate is supplied here
        // and not assigned once.
        precios->actualizaEstado = [](EstadoPrecios &e) { e.mAlicuotaIVA = 21; };
        precios->servicios.RecalculaLineaArticulo = [this](bool, const QString &) {
            pasos << QStringLiteral("Recalcula");
        };
        precios->servicios.CalculaImportesLineaArticulo = [this](bool) {
            pasos << QStringLiteral("CalculaImportes");
        };
        // The message comes back through the reference; a non-empty one turns the step into a
        // refusal.
        precios->servicios.AnalizaPrecioForzado = [this](QString &m) {
            pasos << QStringLiteral("AnalizaPrecioForzado");
            m = mensajeForzado;
        };

        llenado = LlenadoArticulo::instalar(v, articulo, precios, l);
        // Copies the fixture's state whenever the filling asks for it. Tests change estado after
        // the setup and the next validation sees the change.
        llenado->actualizaEstado = [this](EstadoLlenado &e) { e = estado; };
        ServiciosLlenado &s = llenado->servicios;
        // Plays the article record putting a unit on the current row. While unidadAsignada is
        // empty the row keeps the unit it already has.
        s.AsignaRSArtic = [this](ADODB::Recordset &, const QString &) {
            pasos << QStringLiteral("AsignaRSArtic");
            if (!unidadAsignada.isEmpty())
                g2.setTextMatrix(g2.Row(), C::Unidad, unidadAsignada);
        };
        // The request is copied before the amounts are filled in, so precioPedido shows what the
        // filling asked for. Both amounts have more than two decimals, which makes the rounding
        // visible in the cells.
        s.VerPrecioEsp = [this](PrecioArticulo &p) {
            precioPedido = p;
            p.ImporteSinIVA = Moneda::desdeInvariante(u"100.456");
            p.PrecioConIVA = Moneda::desdeInvariante(u"121.5549");
            p.ListaConIVA = true;
        };
        // Notes the three arguments as well as the call, so a test can check the warehouse, the
        // code and the unit that were asked for.
        s.ControlStock = [this](const QString &dep, const QString &codigo, const QString &unidad) {
            pasos << QStringLiteral("ControlStock(%1,%2,%3)").arg(dep, codigo, unidad);
            return 7.5;
        };
        s.EsModoTrabajoTPV = [this] { return tpv; };

        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   1', "
                                     "'Ferreteria')"));
        // T-1 has every optional column. T-2 lacks the type, the presentation and the purchase
        // unit, and SB has no unit at all; the tests use them for the branches taken on missing
        // data.
        articuloNuevo("T-1", "Tornillo", "'UN'", "'   1'", "'x100'", "'UN'", "'CJ'");
        articuloNuevo("T-2", "Tornillo", "'UN'", "NULL", "NULL", "'UN'", "NULL");
        articuloNuevo("SB", "Sin base", "NULL", "NULL", "NULL", "NULL", "NULL");
    }
    // The description is quoted here, but the optional columns are pasted as ready SQL. That is
    // why callers pass "'UN'" with its quotes, or a bare NULL.
    void articuloNuevo(const char *codigo, const char *descripcion, const char *unidad, const char *tipo,
                       const char *presentacion, const char *udStock, const char *udCompra)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, "
                          "UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD, idTipo, Presentacion, "
                          "UD_STOCK, UD_CPRA) VALUES (%1, '%2', 0, 0, 0, 0, 0, 21, %3, %4, %5, %6, %7)")
                          .arg(DB_Dll::SQLValue(Valor(art(codigo))), QString::fromLatin1(descripcion),
                               QString::fromLatin1(unidad), QString::fromLatin1(tipo),
                               QString::fromLatin1(presentacion), QString::fromLatin1(udStock),
                               QString::fromLatin1(udCompra)));
    }
    // Adds one row that goes from the first unit to the second. Both codes are stored in their
    // formatted form, without which the lookup would not match.
    void equivalencia(const char *codigo, const char *desde, const char *hasta, const char *coeficiente)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                "VALUES (%1, %2, %3, %4)")
                     .arg(DB_Dll::SQLValue(Valor(art(codigo))), DB_Dll::SQLValue(Valor(ud(desde))),
                          DB_Dll::SQLValue(Valor(ud(hasta))), QString::fromLatin1(coeficiente)));
    }
    // Returns a reference to the header field's text, so tests can assign to it directly.
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // The operator leaves the code cell with this text; true when it stands. A refusal or a failure
    // shows its box (text kept in ultimoMensaje), answered with respuesta.
    bool codigo(const QString &texto, int respuesta = 0)
    {
        // One recorder for each cell left. The answer is queued beforehand because the box is
        // shown inside CampoValida.
        DialogosDePrueba dialogos;
        if (respuesta != 0)
            dialogos->responder(respuesta);
        ControlSuelto editor(QStringLiteral("txtEdit2"), QStringLiteral("IDARTICULO"), texto);
        v.CampoValida(editor);
        // Empty when no box appeared, so an old message cannot be taken for a new one; with
        // several boxes the last one counts.
        ultimoMensaje = dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto;
        return !f.mHayError;
    }
    QString c(int col, int fila = 1) const { return g2.TextMatrix(fila, col); }
    void poner(int col, const char *t, int fila = 1) { g2.setTextMatrix(fila, col, QString::fromUtf8(t)); }
    // The log's text column in order of insertion. The number of rows tells how many edits were
    // logged, and an empty list shows that the tail did not get that far.
    QStringList registroDeEdicion()
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES ORDER BY ID");
        gDB_Dll().AbrirRecordset(sql, rs);
        QStringList filas;
        for (; !rs.Eof(); rs.MoveNext())
            filas << rs.Fields(QStringLiteral("SYSTEMUSER")).Value().textoNoNulo();
        gDB_Dll().CierraRecordset(rs);
        return filas;
    }

    // The validator refers to f and carga, so they are declared ahead of it. The branches come
    // after the validator and the totals and are released before them.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    ClsCmnCptes cmn;
    QHash<QString, QString> ajustes;
    std::unique_ptr<clsTotales> totalesPropios;
    std::shared_ptr<RamasArticulo> articulo;
    std::shared_ptr<RamasPrecios> precios;
    std::shared_ptr<LlenadoArticulo> llenado;
    EstadoLlenado estado;
    // Zero unless a test sets it, which means that the code carries no amount.
    Moneda precioEnCodigo;
    PrecioArticulo precioPedido;
    bool tpv = false;
    QString unidadAsignada, mensajeForzado, ultimoMensaje;
    QStringList pasos;
};

// ---- Filling --------------------------------------------------------------------------------------

TEST_F(LlenadoLinea, DescripcionConTipoYPresentacionSegunLosAjustes)
{
    struct Caso {
        const char *codigo;
        bool tipo, presentacion;
        const char *descripcion;
    };
    // Type in brackets first, presentation last. An article without a type still gets its
    // brackets, "Tornillo ()", while a missing presentation adds nothing, not even its separating
    // blank.
    const Caso casos[] = {
        {"T-1", true, true, "Tornillo (Ferreteria) x100"},
        {"T-1", false, false, "Tornillo"},
        {"T-1", false, true, "Tornillo x100"},
        {"T-2", true, true, "Tornillo ()"}, // no type, no presentation: no trailing blank
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.descripcion);
        // Each case starts from an empty grid, so the description of the previous one cannot
        // satisfy the check.
        g2.Clear();
        estado.mUsaTipoArtEnDescripcion = k.tipo;
        estado.mUsaPresentacionEnDescripcion = k.presentacion;
        ASSERT_TRUE(codigo(QString::fromLatin1(k.codigo))) << ultimoMensaje.toStdString();
        EXPECT_EQ(c(C::Descripcion), QString::fromUtf8(k.descripcion));
    }
    // Read after the last case, T-2. On a fresh line the article's unit goes to the unit, the base
    // unit and the loaded unit alike.
    EXPECT_EQ(c(C::Unidad), u"UN");
    EXPECT_EQ(c(C::UnidadBase), u"UN");
    EXPECT_EQ(c(C::UnidadCargada), u"UN");
}

// A blank quantity becomes 1. The equivalent quantity is quantity times coefficient, 3 × 6 = 18
// and 2,5 × 6 = 15, in the stock unit.
TEST_F(LlenadoLinea, CantidadYEquivalenciaDeUnidades)
{
    struct Caso {
        const char *nombre;
        const char *cantidad, *pideEquiv;
        const char *coeficiente; // nullptr: no row in s_ta_equiv
        const char *cantidadFinal, *udEquiv, *cantEquiv;
    };
    // Without an equivalence row the line falls back to its own unit with 1 for 1, although the
    // stock unit is KG. A line marked "-1" manages its own equivalence, so its two cells are left
    // as they were.
    const Caso casos[] = {
        {"sin cantidad ni fila", "", "", nullptr, "1", "UN", "1"},
        {"coeficiente 6 por 3", "3", "", "6", "3", "KG", "18"},
        {"cantidad con coma", "2,5", "", "6", "2,5", "KG", "15"},
        {"pide su equivalencia", "4", "-1", "6", "4", "prev", "prev"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM S_TA_EQUIV"));
        // Makes the stock unit differ from the sales unit UN; with both equal there would be
        // nothing to convert.
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET UD_STOCK = 'KG'"));
        if (k.coeficiente)
            equivalencia("T-1", "KG", "UN", k.coeficiente);
        g2.Clear();
        poner(C::Cantidad, k.cantidad);
        poner(C::PideEquivalencia, k.pideEquiv);
        // Marker texts: they must be replaced in the first three cases and survive in the last.
        poner(C::UnidadEquiv, "prev");
        poner(C::CantidadEquiv, "prev");
        ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
        EXPECT_EQ(c(C::Cantidad), QString::fromLatin1(k.cantidadFinal));
        EXPECT_EQ(c(C::UnidadEquiv).trimmed(), QString::fromLatin1(k.udEquiv));
        EXPECT_EQ(c(C::CantidadEquiv), QString::fromLatin1(k.cantEquiv));
    }
    // The coefficient stays available in the object after the line is filled, still 6 after the
    // last case.
    EXPECT_EQ(llenado->mCoeficienteEquiv, Moneda(6));
}

// The warehouse is taken from the line, then from the header, then from the setting. A blank
// header counts as empty and the setting is trimmed, so " 0009 " gives "0009".
TEST_F(LlenadoLinea, DepositoDeLaLineaYListaDePrecio)
{
    struct Caso {
        const char *linea, *cabecera, *defecto, *esperado;
    };
    const Caso casos[] = {
        {"0005", "0002", "0009", "0005"},
        {"", "0002", "0009", "0002"},
        {"", " ", " 0009 ", "0009"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.esperado);
        g2.Clear();
        // The line's cell is written after the clear and before the code is validated, as if the
        // operator had typed it first.
        poner(C::Deposito, k.linea);
        campo("IdDeposito") = QString::fromLatin1(k.cabecera);
        ajustes[QStringLiteral("DEPOSITODEFAULT")] = QString::fromLatin1(k.defecto);
        ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
        EXPECT_EQ(c(C::Deposito), QString::fromLatin1(k.esperado));
        EXPECT_EQ(precioPedido.ListaPrecio, ud("1")); // the header's list
    }
    g2.Clear();
    // The list follows the same preference: 3 on the line wins over the 1 of the header. The
    // request carries the formatted list code but the trimmed article code.
    poner(C::Lista, "3");
    ASSERT_TRUE(codigo(QStringLiteral("T-1")));
    EXPECT_EQ(precioPedido.ListaPrecio, ud("3"));
    EXPECT_EQ(precioPedido.CodArticulo, u"T-1");
}

// The list prices are stored rounded to two decimals, 100,456 as 100,46 and 121,5549 as 121,55,
// and the list's VAT mark as "-1". The net price is copied to PrecioAnterior as well.
TEST_F(LlenadoLinea, SinImporteEnElCodigoGuardaLosPreciosDeListaSinRecalcular)
{
    // A marker that must be replaced here; the next test uses the same kind of marker to prove the
    // opposite.
    poner(C::PrecioAnterior, "x");
    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioSinIVA)), Moneda::desdeInvariante(u"100.46"));
    EXPECT_EQ(c(C::PrecioAnterior), c(C::PrecioSinIVA));
    EXPECT_EQ(Moneda::desdeTexto(c(C::PrecioConIVA)).aDouble(), Moneda::desdeInvariante(u"121.55").aDouble());
    EXPECT_EQ(c(C::ListaConIVA), u"-1");
    EXPECT_FALSE(pasos.contains(QStringLiteral("AnalizaPrecioForzado"))) << pasos.join(u',').toStdString();
    // The line is totalled with the list price.
    EXPECT_FALSE(c(C::Total).isEmpty());
}

// The amount in the code is what the customer pays, so the quantity is worked out from it: 50 /
// 121,55 = 0,4113, kept as 0,41. The previous price and the list's VAT mark are not written on
// this path.
TEST_F(LlenadoLinea, ConImporteEnElCodigoCorreElPasoDeRecalculo)
{
    precioEnCodigo = Moneda(50);
    poner(C::PrecioAnterior, "antes");
    poner(C::ListaConIVA, "antes");
    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_TRUE(pasos.contains(QStringLiteral("AnalizaPrecioForzado")));
    EXPECT_EQ(c(C::PrecioAnterior), u"antes");
    EXPECT_EQ(c(C::ListaConIVA), u"antes");
    // The amount also travels in the price request, not just in the recalculation.
    EXPECT_EQ(precioPedido.PrecioEsp, Moneda(50));
    // 50 at 121,55 a unit with VAT buys 0,41 units.
    EXPECT_EQ(c(C::Cantidad), u"0,41");
}

// The refusal comes in the middle of the filling: its message is the one shown, and neither the
// stock query nor the edit log, which come later, may run.
TEST_F(LlenadoLinea, UnRechazoDelRecalculoDejaSinStockNiRegistro)
{
    precioEnCodigo = Moneda(50);
    mensajeForzado = QStringLiteral("Precio forzado fuera de limite");
    EXPECT_FALSE(codigo(QStringLiteral("T-1"), vbOK));
    EXPECT_EQ(ultimoMensaje, mensajeForzado);
    EXPECT_TRUE(pasos.filter(QStringLiteral("ControlStock")).isEmpty());
    EXPECT_TRUE(registroDeEdicion().isEmpty());
}

// At the point of sale, and when the program itself loads the line, the stock column gets "0"
// instead of the 7,5 that the service returns.
TEST_F(LlenadoLinea, StockDeLaLineaSalvoEnPuntoDeVentaOCargaPorPrograma)
{
    struct Caso {
        bool puntoDeVenta, porPrograma;
        const char *stock;
    };
    const Caso casos[] = {{false, false, "7,5"}, {true, false, "0"}, {false, true, "0"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.stock);
        g2.Clear();
        pasos.clear();
        tpv = k.puntoDeVenta;
        // The validator holds a reference to this flag, so assigning it here is enough to mark the
        // load as made by the program.
        carga = k.porPrograma;
        poner(C::Deposito, "0001");
        ASSERT_TRUE(codigo(QStringLiteral("T-1")));
        EXPECT_EQ(c(C::StockDisponible), QString::fromLatin1(k.stock));
    }
    // Both flags are lowered for the last check. The row is not cleared, so it still holds
    // warehouse 0001 from the loop, and that is the one the stock query must receive.
    tpv = carga = false;
    pasos.clear();
    ASSERT_TRUE(codigo(QStringLiteral("T-1")));
    EXPECT_TRUE(pasos.contains(QStringLiteral("ControlStock(0001,T-1,UN)")))
        << pasos.join(u',').toStdString();
}

// ---- Common tail ----------------------------------------------------------------------------------

TEST_F(LlenadoLinea, LimiteDeLineasVaciaLaFilaYNoRegistra)
{
    // One printable line for an invoice of letter "A", the type and letter of the fixture's
    // header. The first article fits and the second goes over.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('FC', 'A', 1)"));
    clsTotales *t = precios->lineas.mTotales();
    // The log entry records the voucher's total at that moment, so 1234 must appear there as "$
    // 1234".
    t->mTotal = Moneda(1234);

    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_EQ(registroDeEdicion(), QStringList{QStringLiteral("$ 1234")});

    // The log is started again and its table emptied, so an entry found at the end could come from
    // the refused line alone.
    ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    g2.setRow(2);
    EXPECT_FALSE(codigo(QStringLiteral("T-2"), vbOK));
    EXPECT_EQ(ultimoMensaje, QStringLiteral("La Cantidad de Lineas del Comprobante Supera a las autorizadas "
                                            "desde la Asignación de Comprobantes"));
    // The refused row is emptied in full, its code included. Row 1, already accepted, keeps its
    // own.
    for (int col = 0; col < C::Columnas; ++col)
        EXPECT_TRUE(c(col, 2).isEmpty()) << col;
    EXPECT_EQ(c(C::Codigo, 1), u"T-1");
    EXPECT_TRUE(registroDeEdicion().isEmpty());
}

TEST_F(LlenadoLinea, CeldaVaciadaLimpiaLaFilaYCorreLaCola)
{
    // Turns on the article card, whose calls are collected below.
    estado.chkDatosImg = 1;
    QStringList tarjeta;
    // The flag is formatted as 0 or 1, so "T-1|0" is the card loaded with false. The list is
    // captured by reference and has to outlive both validations.
    llenado->servicios.cargarArticulo = [&](const QString &cod, bool validando) {
        tarjeta << QStringLiteral("%1|%2").arg(cod).arg(validando);
    };
    ASSERT_TRUE(codigo(QStringLiteral("T-1")));
    ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));

    // A cell of blanks counts as emptied and is accepted. The row is cleared from column 1 on, the
    // card is loaded with an empty code and the tail still logs the edit.
    ASSERT_TRUE(codigo(QStringLiteral("  "))) << ultimoMensaje.toStdString();
    EXPECT_EQ(c(C::Codigo), u"T-1"); // column 0 is the editor's
    for (int col = 1; col < C::Columnas; ++col)
        EXPECT_TRUE(c(col).isEmpty()) << col;
    EXPECT_EQ(tarjeta, (QStringList{QStringLiteral("T-1|0"), QStringLiteral("|0")}));
    EXPECT_EQ(registroDeEdicion().size(), 1);
}

// In the final validation of a lumber yard the description is rebuilt from the article's name and
// the measures, with " 2 " trimmed. The type is left out although its setting is on, and the rest
// of the filling does not run.
TEST_F(LlenadoLinea, DescripcionMadereraEnLaRevalidacion)
{
    ModGlobal::gMaderera = true;
    estado.mUsaTipoArtEnDescripcion = true;
    f.mValidacionFinal = true;
    linea(g2, {{C::Codigo, "T-1"},
               {C::Descripcion, "vieja"},
               {C::Cantidad, "1"},
               {C::PideMedidas, "1"},
               {C::Espesor, " 2 "},
               {C::Ancho, "4"}});
    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_EQ(c(C::Descripcion), QStringLiteral("Tornillo 2\"x4\""));
    EXPECT_FALSE(pasos.contains(QStringLiteral("AsignaRSArtic"))); // nothing else of the filling
    EXPECT_EQ(registroDeEdicion().size(), 1);

    // The line no longer asks for measures; the description that already carries them has to stay
    // as it was.
    poner(C::PideMedidas, "0");
    ASSERT_TRUE(codigo(QStringLiteral("T-1")));
    EXPECT_EQ(c(C::Descripcion), QStringLiteral("Tornillo 2\"x4\""));
    // A failed ASSERT returns before this line; the flag is then cleared by the setup of the next
    // test in this fixture.
    ModGlobal::gMaderera = false;
}

// The unit check of the tail compares the line's unit with the base. For SB there is no base to
// compare CJ with, so the line is refused and nothing is logged.
TEST_F(LlenadoLinea, UnidadDistintaSinUnidadBaseSeRechaza)
{
    unidadAsignada = QStringLiteral("CJ"); // the article's record puts another unit on the line
    EXPECT_FALSE(codigo(QStringLiteral("SB"), vbOK));
    EXPECT_EQ(ultimoMensaje, QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
    EXPECT_TRUE(registroDeEdicion().isEmpty());

    // With a base unit the line is recalculated and the unit kept as the loaded one.
    pasos.clear();
    g2.Clear();
    // T-1 has base UN and receives CJ, so the tail recalculates once and then takes CJ as loaded
    // and price unit. Recording it as loaded keeps the next pass from converting the prices again.
    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_EQ(pasos.filter(QStringLiteral("Recalcula")).size(), 1) << pasos.join(u',').toStdString();
    EXPECT_EQ(c(C::UnidadCargada), u"CJ");
    EXPECT_EQ(c(C::UnidadPrecio), u"CJ");
}

// In an order note for the distribution centre the line moves from the sales unit UN to the
// purchase unit CJ, and the change of unit brings a recalculation of its own.
TEST_F(LlenadoLinea, NotaDePedidoAlCentroDeDistribucionTomaLaUnidadDeCompra)
{
    f.ListIndex = 1; // "NP"
    f.mSoloNotasPedidoCD = true;
    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_EQ(c(C::Unidad), u"CJ");
    // The pattern is anchored at both ends to keep the two plain steps and drop the entries for
    // stock, price and record.
    const QStringList recalculos =
        pasos.filter(QRegularExpression(QStringLiteral("^(Recalcula|CalculaImportes)$")));
    // The whole sequence is compared, so an extra pass, a missing one or a change of order fails:
    // two recalculations, each followed by the amounts, and the amounts once more at the end.
    EXPECT_EQ(recalculos,
              QString::fromLatin1("Recalcula,CalculaImportes,Recalcula,CalculaImportes,CalculaImportes")
                  .split(u','));

    // Without a purchase unit the line keeps its own.
    g2.Clear();
    // T-2 has a NULL purchase unit, which must not blank the unit of the line.
    ASSERT_TRUE(codigo(QStringLiteral("T-2")));
    EXPECT_EQ(c(C::Unidad), u"UN");
}

// In a lumber yard the operator's price unit M2 survives the filling, where the ordinary case ends
// with the line's unit. The length 3 is copied as the previous length, the reference for a later
// change, and the copy service gets the trimmed code and the row.
TEST_F(LlenadoLinea, MadereraMarcaDeMedidasYCopiaDeLinea)
{
    ModGlobal::gMaderera = true;
    QStringList copias;
    llenado->servicios.CopiaLineaMismoArticulo = [&](const QString &cod, int fila) {
        copias << QStringLiteral("%1@%2").arg(cod).arg(fila);
    };
    poner(C::UnidadPrecio, "M2");
    // An arbitrary mark that has to be replaced: T-1 is inserted with no measures, so the result
    // is "0".
    poner(C::PideMedidas, "x");
    poner(C::Largo, "3");
    ASSERT_TRUE(codigo(QStringLiteral("T-1"))) << ultimoMensaje.toStdString();
    EXPECT_EQ(c(C::PideMedidas), u"0"); // the dimensions of the article record were looked at
    EXPECT_EQ(c(C::LargoAnterior), u"3");
    EXPECT_EQ(c(C::UnidadPrecio), u"M2"); // the price unit is the operator's in a lumber yard
    EXPECT_EQ(copias, QStringList{QStringLiteral("T-1@1")});
    ModGlobal::gMaderera = false;
}

// The quick article form accepted without a new code: no article row, the common tail alone.
TEST_F(LlenadoLinea, AltaSinCodigoNuevoCorreSoloLaCola)
{
    // The quick form is reached with a code that is not in the table and the automatic-creation
    // setting at "SI".
    ModGlobal::gMaderera = true;
    ajustes[QStringLiteral("ArticulosPermitealtaAutomatica")] = QStringLiteral("SI");
    // Accepted, but with an empty new code. The filling has no article row to read, so the
    // validation goes straight to the tail, which logs the edit.
    articulo->servicios.FrmArtAlta = [](const QString &, const QString &) { return AltaArticulo{true, {}}; };
    ASSERT_TRUE(codigo(QStringLiteral("NUEVO"))) << ultimoMensaje.toStdString();
    EXPECT_FALSE(pasos.contains(QStringLiteral("AsignaRSArtic")));
    EXPECT_EQ(registroDeEdicion().size(), 1);
    ModGlobal::gMaderera = false;
}

// A column missing from the recordset makes one step fail and leaves its cell as it was, "previa".
// The steps after it still run, as the type description shows.
TEST_F(LlenadoLinea, FallosDeAchicoCampoValida1SePasanPorAlto)
{
    // A row without the presentation column: that step fails, the others run.
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT IDUNIDAD, idTipo FROM V_MA_ARTICULOS WHERE IDARTICULO = %1")
                      .arg(DB_Dll::SQLValue(Valor(art("T-1"))));
    gDB_Dll().AbrirRecordset(sql, rs);
    poner(C::Presentacion, "previa");
    // Called directly with base CJ on an article whose unit is UN: the unit comes from the record,
    // while the base unit and the loaded unit come from the argument.
    llenado->AchicoCampoValida1(rs, QStringLiteral("CJ"));
    EXPECT_EQ(c(C::Unidad), u"UN");
    EXPECT_EQ(c(C::Presentacion), u"previa");
    EXPECT_EQ(c(C::DescTipoArticulo), u"Ferreteria");
    EXPECT_EQ(c(C::UnidadBase), u"CJ");
    EXPECT_EQ(c(C::UnidadCargada), u"CJ");
    gDB_Dll().CierraRecordset(rs);
}

// The error is thrown while the stock is asked for, after the description has been written. The
// validation ends with its box and the error flag, and there is no rollback: earlier cells stay,
// the stock cell is blank and nothing is logged.
TEST_F(LlenadoLinea, FalloEnTiempoDeEjecucionConservaLoEscrito)
{
    llenado->servicios.ControlStock = [](const QString &, const QString &, const QString &) -> double {
        throw ErrorVB(5, QStringLiteral("Llamada no valida"));
    };
    EXPECT_FALSE(codigo(QStringLiteral("T-1"), vbAbort));
    EXPECT_TRUE(ultimoMensaje.contains(QStringLiteral("Llamada no valida"))) << ultimoMensaje.toStdString();
    // With the default state the description takes the presentation but not the type.
    EXPECT_EQ(c(C::Descripcion), u"Tornillo x100");
    EXPECT_TRUE(c(C::StockDisponible).isEmpty());
    EXPECT_TRUE(registroDeEdicion().isEmpty());
}

} // namespace
