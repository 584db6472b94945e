// The article branches of the field validation: code look-up (article code, bar code, quick article
// form), first writes, admission checks, rates, and the unit, warehouse and line price-list cells,
// on the engine of this run.
#include "sales/lineas/rama_articulo.h"

#include "db/modglobal_sesion.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/comun/tipos_comprobante.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

using prueba::art;

// Feeds typed cells of the articles grid through CampoValida and checks what the article branches
// write, refuse or pass on. The fixture builds a form, a validation over it and the branches over
// that validation, with real tables behind them and replaceable services for the rest. The helper
// celda plays the operator leaving a cell and keeps the refusal message; LlenaLinea records the
// codes that got through all the checks. Writes land in row 1 of the grid, where col reads them
// back.
class RamaArticulo : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // This global outlives a single test, so it is emptied before each one.
        gUnegocioDestino.clear();
        // Tests pick the document by its position here, so the order matters. Positions 0 and 3
        // share the code FC and differ only in their text.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Remito"), QStringLiteral("RM")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Factura por Cuenta y Orden"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        f.ListIndex = 0;
        // Settings are looked up at call time, so a test can change them later. A key that was not
        // set reads as one blank, not as an empty string.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        v.MSFlexGrid2 = &g;
        // The tests reach column 119, and rows 2 and 3 are there to hold repeated articles while
        // row 1 is being edited.
        g.setCols(130);
        g.setRows(4);
        g.setRow(1);
        r.estado.mAlicuotaIVA = 21;
        // Runs once an article is admitted, so an empty list means the code was refused before the
        // line was filled.
        r.servicios.LlenaLinea = [this](const ArticuloAdmitido &a) { admitidos << a.codigo; };
        r.registrar();
        // Each article serves different checks: A-100 is ordinary, with a bar code, rate 10.5 and
        // a perception; S-1 is suspended, in comodato and without a unit; L-1 uses lots; B-1 is
        // blocked for sales and belongs to supplier PROV1.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, codigobarra, TasaIVA, "
                     "UsaLote, "
                     "UsaSerie, SUSPENDIDOV, EnComodato, IdPercepcion, IDUNIDAD, CUENTAPROVEEDOR) VALUES "
                     "('%1', 'TORNILLO', 0, '7790001', 10.5, 0, 0, 0, 0, 'P1', 'UN', NULL), "
                     "('%2', 'TUERCA', 1, NULL, 0, 0, 0, 0, 1, NULL, NULL, NULL), "
                     "('%3', 'BULON', 0, NULL, 21, 1, 0, 0, 0, NULL, 'UN', NULL), "
                     "('%4', 'ARANDELA', 0, NULL, 21, 0, 0, 1, 0, NULL, 'UN', 'PROV1')")
                     .arg(art("A-100"), art("S-1"), art("L-1"), art("B-1")));
        // Marks the supplier of B-1 as local, which the order-note case of the admission test
        // depends on.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorLocal) VALUES ('PROV1', 1)"));
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('UN', 'UNIDAD')"));
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('0001', 'CENTRAL')"));
        // List 0002 exists but is of type C, so it can show that a line refuses a list for its
        // type and not for its absence.
        ejecutar(*db, QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES "
                                     "('0001', 'V', 'VENTA'), ('0002', 'C', 'COMPRA')"));
    }
    QString &campo(const char *dataField)
    {
        // The checked at() matters: a negative index cast to size_t becomes huge and throws
        // instead of writing outside the fields.
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // The operator leaves a cell of the articles grid with this text; true when it stands.
    bool celda(const char *dataField, const QString &texto, const QString &tag = QString())
    {
        ControlSuelto editor(QStringLiteral("txtEdit2"), QString::fromLatin1(dataField), texto, tag);
        v.CampoValida(editor);
        // A refusal shows its message (OK only); it is kept and the box forgotten.
        ultimoMensaje = dialogos->ultimo().texto;
        // Refusal and message must go together: an error without a dialog, or a dialog without an
        // error, fails the test whichever cell is being tried.
        const bool mostrado = !dialogos->vistos().isEmpty();
        dialogos->limpiar();
        EXPECT_EQ(mostrado, f.mHayError);
        return !f.mHayError;
    }
    QString mensaje() { return ultimoMensaje; }
    QString col(int c) { return g.TextMatrix(1, c); }

    // The declaration order is needed: the validation takes references to the form and the flag,
    // and the branches take the validation. Members are built in this order and destroyed in
    // reverse, so each outlives what refers to it.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    RamasArticulo r{v};
    GrillaFlex g;
    QHash<QString, QString> ajustes;
    QStringList admitidos;
    QString ultimoMensaje;
    DialogosDePrueba dialogos;
};

TEST_F(RamaArticulo, ElCodigoDeBarrasSeReemplazaPorElArticuloYSeResuelve)
{
    EXPECT_TRUE(celda("IDARTICULO", QStringLiteral("7790001")));
    EXPECT_EQ(admitidos, QStringList{QStringLiteral("A-100")});
    // The cell ends with the article's code in place of the scanned one, and column 119 takes the
    // perception of the article found.
    EXPECT_EQ(col(0), u"A-100");
    EXPECT_EQ(col(119), u"P1");
}

// A bar code stored right-aligned, as the article form saves it, names its article with and without
// the bar-code mode; an article whose right-aligned bar code is its own code, refused by the look-up,
// is refused once (no endless retry).
TEST_F(RamaArticulo, ElCodigoDeBarrasAlineadoComoLoGuardaLaFichaSeResuelve)
{
    // Both the article code and the bar code go through art, so the stored bar code is padded
    // while the typed one is not.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, codigobarra, "
                            "TasaIVA, IDUNIDAD) VALUES ('%1', 'TORNILLO OJOS', 0, '%2', 21, 'UN')")
                 .arg(art("P-7"), art("7791234567893")));
    for (const int modo : {0, 1}) {
        v.ChkCodigoBarra = modo;
        admitidos.clear();
        EXPECT_TRUE(celda("IDARTICULO", QStringLiteral("7791234567893"))) << modo << mensaje().toStdString();
        EXPECT_EQ(admitidos, QStringList{QStringLiteral("P-7")}) << modo;
        EXPECT_EQ(col(0), u"P-7") << modo;
    }
    int busquedas = 0;
    r.servicios.BuscaArticuloPorCodigo = [&](QString &, ADODB::Recordset &, bool &, QString &, double &,
                                             Moneda &, QString &, const QString &) {
        ++busquedas;
        return false;
    };
    // Returns the very code it was given, so a second look-up would ask the same question again.
    // The counter must therefore stop at 1.
    r.servicios.ArticuloPorCodigoBarra = [](const QString &codigo, QString &id) {
        id = codigo;
        return true;
    };
    EXPECT_FALSE(celda("IDARTICULO", QStringLiteral("P-7")));
    EXPECT_EQ(mensaje(), u"Codigo Inexistente");
    EXPECT_EQ(busquedas, 1);
}

TEST_F(RamaArticulo, ElCodigoDelArticuloPuedeMasQueUnCodigoDeBarrasIgual)
{
    // "A-100" is an article's code and another article's bar code; "C-9" is only that bar code's
    // article's code.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, codigobarra, "
                            "TasaIVA, IDUNIDAD) VALUES ('%1', 'CLAVO', 0, 'A-100', 21, 'UN')")
                 .arg(art("C-9")));
    // Two articles match this text, A-100 by its code and C-9 by its bar code; the code wins.
    EXPECT_TRUE(celda("IDARTICULO", QStringLiteral("A-100")));
    // Typed in lower case, yet the article is found and its stored spelling is used.
    EXPECT_TRUE(celda("IDARTICULO", QStringLiteral("c-9")));
    // The line gets the article's own code, as stored.
    EXPECT_EQ(admitidos, (QStringList{QStringLiteral("A-100"), QStringLiteral("C-9")}));
}

// What a scanned or prefixed code carries reaches the line: a label's amount the price column, a
// quantity the point-of-sale quantity, a lot the lot column.
TEST_F(RamaArticulo, LoQueTraeElCodigoLlegaAlRenglon)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, TasaIVA, "
                                 "IDUNIDAD) VALUES ('%1', 'CLAVO', 0, 21, 'UN')")
                      .arg(art("1234")));
    // The pattern splits the label into a four-digit code and a five-digit amount: 2001234012509
    // holds 1234 and then 01250, which with two decimals is 12,50.
    ModGlobal::gTipoEAN = QStringLiteral("CCCCTTTTT");
    ModGlobal::gDecimalesEAN = QStringLiteral("2");
    ModGlobal::gLoteAutomaticoIngreso = true;
    struct CasoCodigoCelda {
        const char *leido;
        const char *precio, *cantidad, *lote;
    };
    // The label gives a price and quantity 1, "3*1234" gives quantity 3 and no price, and
    // "12A1234" gives lot 12 with neither. All three name article 1234.
    const CasoCodigoCelda casos[] = {
        {"2001234012509", "12,50", "1", ""},
        {"3*1234", "", "3", ""},
        {"12A1234", "", "", "|12\u00FF|"},
    };
    for (const CasoCodigoCelda &c : casos) {
        // Quantity, price and lot are emptied first, because a value left by the previous code
        // would hide that the current one wrote nothing.
        for (int col : {8, 17, 24})
            g.setTextMatrix(1, col, QString());
        EXPECT_TRUE(celda("IDARTICULO", QString::fromLatin1(c.leido))) << c.leido;
        EXPECT_EQ(col(0), u"1234") << c.leido;
        EXPECT_EQ(col(17), QString::fromLatin1(c.precio)) << c.leido;
        EXPECT_EQ(col(8), QString::fromLatin1(c.cantidad)) << c.leido;
        EXPECT_EQ(col(24), QString::fromUtf8(c.lote)) << c.leido;
    }
}

TEST_F(RamaArticulo, CodigoDesconocidoSinAltaAutomaticaYEnLaRevalidacion)
{
    EXPECT_FALSE(celda("IDARTICULO", QStringLiteral("NO-HAY")));
    EXPECT_EQ(mensaje(), u"Codigo Inexistente");
    // Even with the quick entry allowed, the pre-save pass refuses a code that names no article.
    ajustes[QStringLiteral("ArticulosPermitealtaAutomatica")] = QStringLiteral("si");
    // Refusing here keeps the quick form from opening during the pre-save pass: the setting would
    // allow it, but the code still ends as nonexistent.
    f.mValidacionFinal = true;
    EXPECT_FALSE(celda("IDARTICULO", QStringLiteral("NO-HAY")));
    EXPECT_EQ(mensaje(), u"Codigo Inexistente");
    EXPECT_TRUE(admitidos.isEmpty());
}

TEST_F(RamaArticulo, ElAltaAutomaticaAbreLaFichaConElCodigoYLaLista)
{
    ajustes[QStringLiteral("ArticulosPermitealtaAutomatica")] = QStringLiteral("SI");
    campo("IDLISTA") = QStringLiteral("0001");
    QStringList ofrecidos;
    AltaArticulo respuesta{true, QStringLiteral("A-100")};
    // The answer is captured by reference, so assigning to it later changes what the form returns
    // for the second code.
    r.servicios.FrmArtAlta = [&](const QString &codigo, const QString &lista) {
        ofrecidos << codigo + u'/' + lista;
        return respuesta;
    };
    r.estado.TxtAux1Visible = true;
    int foco = 0;
    r.servicios.TxtAux1_GotFocus = [&] { ++foco; };
    EXPECT_TRUE(celda("IDARTICULO", QStringLiteral("NUEVO")));
    EXPECT_EQ(admitidos, QStringList{QStringLiteral("A-100")});

    // A default answer means that no article was created. The typed code then appears in the
    // message instead of the plain "Codigo Inexistente".
    respuesta = AltaArticulo{};
    EXPECT_FALSE(celda("IDARTICULO", QStringLiteral("OTRO")));
    EXPECT_EQ(mensaje(), u"No existe el codigo de Articulo (OTRO) ");
    // One focus call over both codes: TxtAux1 is visible in both, but only one of the two attempts
    // sends the focus there.
    EXPECT_EQ(foco, 1);
    EXPECT_EQ(ofrecidos, (QStringList{QStringLiteral("NUEVO/0001"), QStringLiteral("OTRO/0001")}));
}

TEST_F(RamaArticulo, LasPrimerasEscriturasQuedanAunqueLuegoSeRechace)
{
    // A look-up that decodes a quantity, a lot and a scale amount; the price list then refuses.
    r.servicios.BuscaArticuloPorCodigo = [](QString &codigo, ADODB::Recordset &rs, bool &, QString &,
                                            double &cantidad, Moneda &precio, QString &lote,
                                            const QString &) {
        // The parameters are references, so these values reach the branch as if decoded from
        // "3*A-100"; the real look-up below only fills the recordset.
        codigo = QStringLiteral("A-100");
        cantidad = 3;
        precio = Moneda::desdeDouble(12.5);
        lote = QStringLiteral("L7");
        return ModGlobal::BuscaArticuloPorCodigo(art("A-100"), rs);
    };
    // Refuses every article, so whatever is found in the row afterwards was written before the
    // price list was asked.
    r.servicios.ArticuloEnListaPrecios = [](const QString &, QString &m) {
        m = QStringLiteral("No esta en la lista");
        return false;
    };
    EXPECT_FALSE(celda("IDARTICULO", QStringLiteral("3*A-100")));
    EXPECT_EQ(mensaje(), u"No esta en la lista");
    EXPECT_EQ(col(0), u"A-100");
    EXPECT_EQ(col(8), u"3");
    EXPECT_EQ(r.estado.TxtAux2, u"3");
    // The lot is stored between bars and followed by character 0xFF, and column 25 holds a
    // matching entry of 1. Code that reads these cells has to expect the separators.
    EXPECT_EQ(col(24), QStringLiteral("|L7") + QChar(0xFF) + u'|');
    EXPECT_EQ(col(25), u"|1|");
    EXPECT_FALSE(col(17).isEmpty());
    EXPECT_EQ(ToziJix2::TextoAMoneda(col(17)).aDouble(), 12.5);

    // "Factura por Cuenta y Orden" never asks the price list.
    f.ListIndex = 3;
    // The service that refuses every article is still installed, so admission here proves that it
    // was not consulted.
    EXPECT_TRUE(celda("IDARTICULO", QStringLiteral("A-100")));
}

TEST_F(RamaArticulo, Admision)
{
    struct Caso {
        const char *nombre;
        // Runs after the common reset and changes only what the case is about.
        std::function<void()> prepara;
        const char *codigo;
        QString esperado; // empty: admitted
    };
    const QString repetido = QStringLiteral(
        "No Puede Repetir el codigo de Articulo (A-100) en el mismo comprobante Para permitir "
        "grabar articulos repetidos en el mismo comprobante, debera habilitarlo desde "
        "Configuracion - Vadoza - Facturacion -> Facturar Solamente NP Preparadas (desmarcar)");
    // The order of checks shows in the expected texts. B-1 is both blocked for sales and from a
    // local supplier: on an order note limited by mSoloNotasPedidoCD the supplier message wins, on
    // an invoice the block does. S-1 is in comodato, so in that mode it is its suspension that
    // refuses it.
    const std::vector<Caso> casos = {
        {"suspendido al tipear", [] {}, "S-1",
         QStringLiteral(
             "El Código S-1 Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde "
             "Maestro de Articulos")},
        {"suspendido con cantidad 0 al grabar", [this] { f.mValidacionFinal = true; }, "S-1", {}},
        {"comodato", [this] { r.estado.mModoComodato = true; }, "A-100",
         QStringLiteral("El Código  A-100  Informado no se encuenta en Comodato\r\nSolo se permiten cargar "
                        "Artículos en Comodato")},
        {"en comodato", [this] { r.estado.mModoComodato = true; }, "S-1",
         QStringLiteral(
             "El Código S-1 Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde "
             "Maestro de Articulos")},
        {"proveedor local",
         [this] {
             f.ListIndex = 2;
             f.mSoloNotasPedidoCD = true;
         },
         "B-1", QStringLiteral("El Proveedor del articulo  B-1  es un Proveedor Local")},
        {"bloqueado para ventas", [] {}, "B-1",
         QStringLiteral("El código B-1 informado se encuentra bloqueado para ventas.\r\nPara usarlo debe "
                        "habilitarlo desde el maestro de artículos.")},
        {"lote repetido", [this] { g.setTextMatrix(2, 0, QStringLiteral("L-1")); }, "L-1",
         QStringLiteral("No Puede Repetirse un Articulo que Use Lote o Serie")},
        {"remito repite",
         [this] {
             // A delivery note refuses a repeated article by itself, while the order note below
             // does so with mFacturaNPPreparadas set. The plain invoice in the last case accepts
             // the same repetition.
             f.ListIndex = 1;
             g.setTextMatrix(2, 0, QStringLiteral("A-100"));
         },
         "A-100", repetido},
        {"pedido preparado repite",
         [this] {
             f.ListIndex = 2;
             f.mFacturaNPPreparadas = true;
             // Row 3 is not next to the edited row, so the search for repeats has to cover more
             // than the neighbouring line.
             g.setTextMatrix(3, 0, QStringLiteral("A-100"));
         },
         "A-100", repetido},
        {"factura repite", [this] { g.setTextMatrix(2, 0, QStringLiteral("A-100")); }, "A-100", {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Form, state and grid are shared by all cases, so each flag a case may set is put back
        // here. Without this, a repeated article or a final pass would leak into the next case.
        f.ListIndex = 0;
        f.lblTC.clear();
        f.mValidacionFinal = false;
        f.mSoloNotasPedidoCD = false;
        f.mFacturaNPPreparadas = false;
        r.estado.mModoComodato = false;
        for (int i = 0; i < g.Rows(); ++i)
            g.setTextMatrix(i, 0, QString());
        // The empty quantity is what lets suspended S-1 through in the pre-save case, which admits
        // it only because nothing is being sold of it.
        g.setTextMatrix(1, 8, QString());
        admitidos.clear();
        caso.prepara();
        const bool admitido = celda("IDARTICULO", QString::fromLatin1(caso.codigo));
        EXPECT_EQ(admitido, caso.esperado.isEmpty());
        if (!caso.esperado.isEmpty()) {
            EXPECT_EQ(mensaje(), caso.esperado);
        }
        // A refused article must not reach LlenaLinea, and an admitted one must reach it exactly
        // once.
        EXPECT_EQ(admitidos.size(), admitido ? 1 : 0);
    }
}

TEST_F(RamaArticulo, TasasDepositoYPercepcion)
{
    // Article rate 10.5; company condition "5" takes the company rate.
    campo("CondicionIva") = QStringLiteral("2");
    campo("IdDeposito") = QStringLiteral("0003");
    ASSERT_TRUE(celda("IDARTICULO", QStringLiteral("A-100")));
    EXPECT_EQ(ToziJix2::TextoADoble(col(36)), 10.5);
    EXPECT_EQ(ToziJix2::TextoADoble(col(48)), 5.25);
    EXPECT_EQ(col(6), u"0003");

    // The 21 now comes from mAlicuotaIVA although the article still says 10.5, and column 48 drops
    // to "0".
    v.mCondIvaEmpresa = QStringLiteral("5");
    campo("CondicionIva") = QStringLiteral("1");
    campo("IdDeposito").clear();
    // Used only because the document's warehouse was just emptied; the blanks around the setting
    // are trimmed before it is written.
    ajustes[QStringLiteral("DEPOSITODEFAULT")] = QStringLiteral(" 0009 ");
    ASSERT_TRUE(celda("IDARTICULO", QStringLiteral("A-100")));
    EXPECT_EQ(ToziJix2::TextoADoble(col(36)), 21);
    EXPECT_EQ(col(48), u"0");
    EXPECT_EQ(col(6), u"0009");

    // A proforma without RobaIvaProforma: "0"; the warehouse asked per line stays.
    v.mCondIvaEmpresa = QStringLiteral("1");
    f.ListIndex = 4;
    r.estado.mPideDepositoEnCptes = true;
    // The default 0009 is still configured and the document has no warehouse, so 0007 survives
    // only because the line's own one is respected.
    g.setTextMatrix(1, 6, QStringLiteral("0007"));
    ASSERT_TRUE(celda("IDARTICULO", QStringLiteral("A-100")));
    EXPECT_EQ(col(36), u"0");
    EXPECT_EQ(col(6), u"0007");
}

TEST_F(RamaArticulo, Unidades)
{
    g.setTextMatrix(1, 0, QStringLiteral("A-100"));
    int recalculos = 0;
    r.servicios.RecalculaLineaArticulo = [&] { ++recalculos; };
    EXPECT_FALSE(celda("IdUnidad", QStringLiteral("CJ")));
    EXPECT_EQ(mensaje(), u"La Unidad informada (CJ) no existe!!!\r\nPara el articulo A-100");
    // The same unknown unit is refused in both cells, but only IdUnidad names the unit and the
    // article in its message.
    EXPECT_FALSE(celda("UD_PR", QStringLiteral("CJ")));
    EXPECT_EQ(mensaje(), u"La Unidad informada no existe!!!");

    EXPECT_TRUE(celda("IdUnidadEquiv", QStringLiteral("UN")));
    // Accepting the equivalent unit does not recalculate the line.
    EXPECT_EQ(recalculos, 0);

    // In the pre-save pass the unit is written to column 5, but column 70 stays empty and the line
    // is not recalculated, so saving does not alter its amounts. Typing the same unit afterwards
    // does both.
    f.mValidacionFinal = true;
    EXPECT_TRUE(celda("IdUnidad", QStringLiteral("UN")));
    EXPECT_EQ(col(5), u"UN");
    EXPECT_TRUE(col(70).isEmpty());
    EXPECT_EQ(recalculos, 0);
    f.mValidacionFinal = false;
    EXPECT_TRUE(celda("IdUnidad", QStringLiteral("UN")));
    EXPECT_EQ(col(70), u"UN");
    EXPECT_EQ(recalculos, 1);

    // UN is a valid unit, so the refusal comes from the article, whose unit was stored as NULL.
    g.setTextMatrix(1, 0, QStringLiteral("S-1")); // no base unit
    for (const char *d : {"IdUnidad", "UD_PR"}) {
        EXPECT_FALSE(celda(d, QStringLiteral("UN")));
        EXPECT_EQ(mensaje(), u"El Articulo Informado no Tiene Informada una Unidad Base");
    }
}

TEST_F(RamaArticulo, DepositoDeLaLinea)
{
    g.setTextMatrix(1, 0, QStringLiteral("A-100"));
    // The blanks show that the unit is trimmed before it goes to the stock service as its third
    // argument.
    g.setTextMatrix(1, 44, QStringLiteral(" CJ "));
    QStringList pedidos;
    r.servicios.ControlStock = [&](const QString &d, const QString &a, const QString &e) {
        pedidos << d + u'/' + a + u'/' + e;
        return 7.5;
    };
    // The third argument names the table the warehouse is checked against. 0099 is not in it, so
    // the refusal comes before any stock is asked for.
    EXPECT_FALSE(celda("IdDepositoArt", QStringLiteral("0099"), QStringLiteral("V_TA_DEPOSITO")));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(celda("IdDepositoArt", QStringLiteral("0001"), QStringLiteral("V_TA_DEPOSITO")));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("0001/A-100/CJ")});
    // The stock returned by the service is what the line shows in column 34.
    EXPECT_EQ(ToziJix2::TextoADoble(col(34)), 7.5);
}

TEST_F(RamaArticulo, ListaDeLaLinea)
{
    g.setTextMatrix(1, 0, QStringLiteral("A-100"));
    // Any price will do here: the point is that a refused list wipes it, so the line does not keep
    // a price from another list, while mListaAnterior stays as it was.
    g.setTextMatrix(1, 17, QStringLiteral("99"));
    r.estado.mListaAnterior = QStringLiteral("0001");
    EXPECT_FALSE(celda("IdListaPrecioArticulo", QStringLiteral("0002")));
    EXPECT_EQ(mensaje(), u"La Lista de precios informada no existe!!!");
    EXPECT_TRUE(col(17).isEmpty());
    EXPECT_EQ(r.estado.mListaAnterior, u"0001");

    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, COSTO, PRECIO1) VALUES "
                                 "('0001', '%1', 50, 100)")
                      .arg(art("A-100")));
    // The refused list emptied this cell, so a price is put back before the valid list is tried.
    g.setTextMatrix(1, 17, QStringLiteral("99"));
    // Doubling makes the converted price differ from the stored one.
    r.servicios.ConviertePrecioEquivalencia = [](double p, const QString &, double) { return p * 2; };
    EXPECT_TRUE(celda("IdListaPrecioArticulo", QStringLiteral("0001")));
    EXPECT_EQ(col(29), u"0");
    EXPECT_FALSE(col(20).isEmpty());
    // Both price columns must agree after the list change, whatever the conversion gave.
    EXPECT_EQ(col(16), col(17));
    EXPECT_EQ(r.estado.mListaAnterior, u"0001");

    // An empty list is accepted, and it also clears the remembered list.
    EXPECT_TRUE(celda("IdListaPrecioArticulo", QString()));
    EXPECT_TRUE(r.estado.mListaAnterior.isEmpty());
}

} // namespace

namespace {

// Branches installed on the validation live as long as its dispatch table, and read the form's
// state before each call.
TEST_F(RamaArticulo, LasRamasInstaladasViven)
{
    // A second validation over the same form and grid, with its own flag, so that its branches
    // come from instalar and not from the fixture's r.
    bool carga2 = false;
    ValidacionCampos v2{f, carga2};
    v2.cfg = v.cfg;
    v2.mCondIvaEmpresa = QStringLiteral("1");
    v2.MSFlexGrid2 = &g;
    int lecturas = 0;
    // The returned pointer is not kept, so from here on the branches and this callback depend on
    // v2 to stay alive.
    Ventas::RamasArticulo::instalar(v2)->actualizaEstado = [&](EstadoArticulo &e) {
        ++lecturas;
        e.mListaAnterior = QStringLiteral("0001");
    };
    g.setTextMatrix(1, 17, QStringLiteral("99"));
    ControlSuelto editor(QStringLiteral("txtEdit2"), QStringLiteral("IdListaPrecioArticulo"),
                         QStringLiteral("0001"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, COSTO, PRECIO1) VALUES "
                                 "('0001', '%1', 50, 100)")
                      .arg(art("A-100")));
    g.setTextMatrix(1, 0, QStringLiteral("A-100"));
    // Called directly because celda goes through v, whose branches do not have this callback.
    v2.CampoValida(editor);
    EXPECT_FALSE(f.mHayError);
    // One validated cell refreshes the state exactly once.
    EXPECT_EQ(lecturas, 1);
    EXPECT_EQ(col(16), col(17));
}

} // namespace
