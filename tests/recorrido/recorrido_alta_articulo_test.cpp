// The road of a new article through the program's real windows, on the demo company of the engine of
// the run: F5 on the sales form's article cell opens the article search; «Nuevo» there opens the
// article form; the operator types the article and saves it with F2; the search returns it to the
// cell as if its row had been picked, and the invoice is saved with it. The article query's own
// «Nuevo artículo» reaches the same form.
#include "app/arranque_programa.h"
#include "articles/maintenance/frmartalta_ui.h"
#include "articles/picker/frmconsarticulos.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "lookup/lib_frmcons3.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "platform/ui/tozijix2_ui.h"
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <tuple>

namespace {

using namespace recorrido;

class RecorridoAltaArticulo : public VentasEnDemo {
protected:
    // An invoice to the final consumer open on its articles tab, the grid with the focus.
    void facturaEnLosArticulos()
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
    }
    // The search that F5 on an article cell opens, answered with «Nuevo»: the article form follows.
    void nuevoEnLaBusqueda()
    {
        operador.espera(QStringLiteral("búsqueda de artículos"), ventanaDe("Lib_FrmCons3"), [](QWidget *w) {
            auto *busqueda = dynamic_cast<Lib_FrmCons3 *>(w);
            ASSERT_NE(busqueda, nullptr);
            QTest::mouseClick(busqueda->CmdNuevo, Qt::LeftButton);
        });
    }
    // The operator types the article's description, cost and price in the article form and saves
    // with F2; the code the form saved.
    static void fichaNueva(QWidget *w, const QString &descripcion, QString &guardado,
                           const QString &costo = QStringLiteral("30000"),
                           const QString &precio = QStringLiteral("45000"))
    {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        const auto escribir = [&](FrmArtAlta::Campo c, const QString &texto) {
            QLineEdit *caja = ficha->txtFields.at(std::size_t(c));
            caja->setFocus();
            caja->selectAll();
            teclear(caja, texto);
            QTest::keyClick(caja, Qt::Key_Tab);
        };
        escribir(FrmArtAlta::Descripcion, descripcion);
        escribir(FrmArtAlta::Costo, costo);
        escribir(FrmArtAlta::Precio, precio);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
        guardado = ficha->CodArtNuevo;
    }
    // F5 on the current article cell, «Nuevo» in the search, the article typed and saved there: the
    // search returns it to the cell. Its code.
    QString altaDesdeLaBusqueda(const QString &descripcion, const QString &costo, const QString &precio)
    {
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        QString guardado;
        nuevoEnLaBusqueda();
        operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"),
                        [&](QWidget *w) { fichaNueva(w, descripcion, guardado, costo, precio); });
        operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        return guardado.trimmed();
    }
    // The one value of a column of the stored invoice.
    Moneda deLaFactura(const char *columna, const QString &id)
    {
        return importe(QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%2'")
                           .arg(QLatin1String(columna), id));
    }
};

TEST_F(RecorridoAltaArticulo, ArticuloNuevoDesdeLaBusquedaYFacturado)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    const QString codigo = altaDesdeLaBusqueda(QStringLiteral("ESCALERA DE ALUMINIO 6 ESCALONES"),
                                               QStringLiteral("30000"), QStringLiteral("45000"));

    const auto articulo =
        filas(QStringLiteral("SELECT IDARTICULO, PRECIO1 FROM V_MA_ARTICULOS WHERE DESCRIPCION = "
                             "'ESCALERA DE ALUMINIO 6 ESCALONES'"));
    ASSERT_EQ(articulo.size(), 1);
    EXPECT_EQ(articulo[0][QStringLiteral("IDARTICULO")].textoNoNulo().trimmed(), codigo);
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(), codigo);
    EXPECT_EQ(articulo[0][QStringLiteral("PRECIO1")].CDbl(), 45000);
    // Its row of the general sales list, which the sales form and the article query price from: the
    // price as typed, which includes VAT.
    const auto lista =
        filas(QStringLiteral("SELECT PRECIO1, CONIVA FROM V_MA_PRECIOS WHERE LTRIM(IDLISTA) = '1' "
                             "AND LTRIM(IDARTICULO) = '%1'")
                  .arg(codigo));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0][QStringLiteral("PRECIO1")].CDbl(), 45000);
    EXPECT_TRUE(lista[0][QStringLiteral("CONIVA")].CBool());

    // A new article has no stock: the line shows none, and the sale takes it below zero.
    GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(1, ColArticulo::StockDisponible)), 0);
    // Invoiced to the consumer: one unit at the price typed, VAT included.
    operador.ejecuta([&] {
        EXPECT_TRUE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("1")));
    });
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = "
                             "'000100000001B' AND LTRIM(IDARTICULO) = '%1'")
                  .arg(codigo))
            .CLng(),
        1);
    EXPECT_EQ(deLaFactura("IMPORTE", QStringLiteral("000100000001B")), Moneda(45000));
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, codigo.toLatin1().constData(), 1);
    EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(1, ColArticulo::StockDisponible)), -1);
}

// A new article whose price includes VAT, as the article form says in retail mode: an invoice A to
// the registered customer bills its price less VAT, an invoice B to the consumer shows and bills the
// price itself.
TEST_F(RecorridoAltaArticulo, PrecioConIvaIncluidoEnFacturasAYB)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    const QString codigo = altaDesdeLaBusqueda(QStringLiteral("BANQUETA PLEGABLE"), QStringLiteral("1000"),
                                               QStringLiteral("2000"));
    ASSERT_FALSE(codigo.isEmpty());
    GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    // 2000 at 21 %: 1652,8926 without VAT.
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::PrecioUnitario)),
              Moneda::desdeTexto(QStringLiteral("1652.89")))
        << g.TextMatrix(1, ColArticulo::PrecioUnitario).toStdString();
    operador.ejecuta([&] {
        EXPECT_TRUE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("1")));
    });
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(deLaFactura("NetoGravado", QStringLiteral("000100000001A")),
              Moneda::desdeTexto(QStringLiteral("1652.89")));
    EXPECT_EQ(deLaFactura("IMPORTE", QStringLiteral("000100000001A")), Moneda(2000));

    // The consumer's invoice B, the code typed: the price shown is the price with VAT.
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, codigo.toLatin1().constData(), 1);
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::PrecioUnitario)), Moneda(2000))
        << g.TextMatrix(1, ColArticulo::PrecioUnitario).toStdString();
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(deLaFactura("IMPORTE", QStringLiteral("000100000001B")), Moneda(2000));
}

// The article made from the sales form as a new user makes it (F5 in «Código», «Nuevo», the
// description, the VAT rate the form proposes or another, cost and sale price with VAT, F2): its
// stored row holds what the form showed, and it is sold at once to the registered customer at its
// own rate: the invoice A bills the price less that VAT, and the VAT and total add up to the price.
TEST_F(RecorridoAltaArticulo, ArticuloNuevoGuardaLoQueMostroYSeVendeConSuIva)
{
    const struct {
        const char *descripcion, *tasa, *precio;
        double alicuota;
        Moneda neto, iva;
    } casos[] = {
        {"TALADRO PERCUTOR 13 MM", nullptr, "6050", 21, Moneda(5000), Moneda(1050)},
        {"LIBRO DE BRICOLAJE", "10,5", "5525", 10.5, Moneda(5000), Moneda(525)},
    };
    f = &abrirVentas();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descripcion);
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(QStringLiteral("C001"));
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        // The boxes as the form shows them when F2 is pressed.
        QHash<FrmArtAlta::Campo, QString> visto;
        bool exento = true, pesable = true;
        QString guardado;
        nuevoEnLaBusqueda();
        operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
            auto *ficha = dynamic_cast<FrmArtAlta *>(w);
            ASSERT_NE(ficha, nullptr);
            const auto escribir = [&](FrmArtAlta::Campo campo, const QString &texto) {
                QLineEdit *caja = ficha->txtFields.at(std::size_t(campo));
                caja->setFocus();
                caja->selectAll();
                teclear(caja, texto);
                QTest::keyClick(caja, Qt::Key_Tab);
            };
            escribir(FrmArtAlta::Descripcion, QString::fromLatin1(c.descripcion));
            if (c.tasa)
                escribir(FrmArtAlta::TasaIVA, QString::fromLatin1(c.tasa));
            escribir(FrmArtAlta::Costo, QStringLiteral("3000"));
            escribir(FrmArtAlta::Precio, QString::fromLatin1(c.precio));
            for (const FrmArtAlta::Campo campo : {FrmArtAlta::Descripcion, FrmArtAlta::TasaIVA,
                                                  FrmArtAlta::Costo, FrmArtAlta::Precio, FrmArtAlta::Utl_P1})
                visto[campo] = ficha->txtFields.at(std::size_t(campo))->text().trimmed();
            exento = ficha->ChkFields.at(0)->isChecked();
            pesable = ficha->ChkFields.at(1)->isChecked();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
            guardado = ficha->CodArtNuevo;
        });
        operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
        ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        const QString codigo = guardado.trimmed();
        ASSERT_FALSE(codigo.isEmpty());

        // The stored row, field by field, against what the form showed.
        const auto articulo =
            filas(QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = '%1'").arg(codigo));
        ASSERT_EQ(articulo.size(), 1);
        const auto columna = [&](const char *nombre) { return articulo[0].value(QLatin1String(nombre)); };
        const auto numero = [&](const char *nombre) {
            const Valor v = columna(nombre);
            return v.esNull() ? Moneda(-1) : Moneda::desdeTexto(QString::number(v.CDbl(), 'f', 4));
        };
        EXPECT_EQ(ToziJix2::TextoAImporte(visto[FrmArtAlta::TasaIVA]),
                  Moneda::desdeTexto(QString::number(c.alicuota, 'f', 2)));
        EXPECT_EQ(numero("TASAIVA"), ToziJix2::TextoAImporte(visto[FrmArtAlta::TasaIVA]));
        EXPECT_EQ(columna("DESCRIPCION").textoNoNulo().trimmed(), visto[FrmArtAlta::Descripcion]);
        EXPECT_EQ(numero("COSTO"), ToziJix2::TextoAImporte(visto[FrmArtAlta::Costo]));
        EXPECT_EQ(numero("PRECIO1"), ToziJix2::TextoAImporte(visto[FrmArtAlta::Precio]));
        EXPECT_EQ(columna("EXENTO").CBool(), exento);
        EXPECT_EQ(columna("PESABLE").CBool(), pesable);
        EXPECT_FALSE(columna("SUSPENDIDO").CBool());
        EXPECT_FALSE(columna("IDUNIDAD").textoNoNulo().trimmed().isEmpty());
        const auto lista =
            filas(QStringLiteral("SELECT UTILIDAD, COSTO FROM V_MA_PRECIOS WHERE LTRIM(IDLISTA) = '1' "
                                 "AND LTRIM(IDARTICULO) = '%1'")
                      .arg(codigo));
        ASSERT_EQ(lista.size(), 1);
        EXPECT_EQ(Moneda::desdeTexto(QString::number(lista[0][QStringLiteral("UTILIDAD")].CDbl(), 'f', 2)),
                  ToziJix2::TextoAImporte(visto[FrmArtAlta::Utl_P1]));

        // Sold at once: one unit on the invoice A, the line at the price less the article's VAT.
        GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
        ASSERT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), codigo);
        EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::PrecioUnitario)), c.neto)
            << g.TextMatrix(1, ColArticulo::PrecioUnitario).toStdString();
        operador.ejecuta([&] {
            EXPECT_TRUE(
                Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("1")));
        });
        const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        ASSERT_EQ(id.right(1), QStringLiteral("A"));
        grabar(pagarEnEfectivo);
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_EQ(deLaFactura("NetoGravado", id), c.neto);
        EXPECT_EQ(deLaFactura("ImporteIVA", id), c.iva);
        EXPECT_EQ(deLaFactura("IMPORTE", id), ToziJix2::TextoAImporte(QString::fromLatin1(c.precio)));
    }
}

// A new user's card: the bar code left empty with a click on «Descripción» (the focus stays where the
// click sent it, and the description typed lands there); then the cost and the sale price with VAT,
// which the margin is worked out on without VAT: 3000 and 6050 at 21 % (5000 net) give 66,67 %.
TEST_F(RecorridoAltaArticulo, FichaConClicEnDescripcionYUtilidadSobreElNeto)
{
    facturaEnLosArticulos();
    QString descripcion, precio, utilidad, guardado;
    nuevoEnLaBusqueda();
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        const auto caja = [&](FrmArtAlta::Campo c) { return ficha->txtFields.at(std::size_t(c)); };
        ASSERT_EQ(QApplication::focusWidget(), caja(FrmArtAlta::Codigo));
        QTest::mouseClick(caja(FrmArtAlta::Descripcion), Qt::LeftButton);
        esperar(20);
        teclear(QApplication::focusWidget(), QStringLiteral("MAZA"));
        descripcion = caja(FrmArtAlta::Descripcion)->text();
        precio = caja(FrmArtAlta::Precio)->text();
        for (const auto &[c, texto] : {std::pair{FrmArtAlta::Costo, QStringLiteral("3000")},
                                       std::pair{FrmArtAlta::Precio, QStringLiteral("6050")}}) {
            QTest::mouseClick(caja(c), Qt::LeftButton);
            esperar(20);
            caja(c)->selectAll();
            teclear(caja(c), texto);
            QTest::keyClick(caja(c), Qt::Key_Tab);
        }
        utilidad = caja(FrmArtAlta::Utl_P1)->text();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
        guardado = ficha->CodArtNuevo;
    });
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(descripcion, QStringLiteral("MAZA"));
    EXPECT_TRUE(precio.trimmed().isEmpty()) << precio.toStdString();
    EXPECT_EQ(ToziJix2::TextoAImporte(utilidad), Moneda::desdeTexto(QStringLiteral("66.67")))
        << utilidad.toStdString();
    EXPECT_FALSE(guardado.trimmed().isEmpty());
}

// The box that has the keyboard, as the operator reads it: "txtFields(N)" or "TxtDesc(N)".
QString cajaConFoco()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("(nada)");
    return w->objectName() + u'(' + QString::number(ToziJix2::IndiceDeControl(w)) + u')';
}
QString nombreCaja(FrmArtAlta::Campo c)
{
    return QStringLiteral("txtFields(%1)").arg(int(c));
}

// A new user's card driven as a clerk does, Enter in each box and a click into the next one: the
// bar code and Enter (the sale price next), a click in «Descripción», the unit «UN» and Enter (the
// category next), a click in «Costo» and the cost typed there, Enter, a click in the sale price and
// Enter there. Every value lands in the box it was typed in and stays, the margin over the price
// without VAT is 66,67 %, and the stored article and its list row hold what the card showed.
TEST_F(RecorridoAltaArticulo, FichaTecleadaConEnterYClicsGuardaLoEscrito)
{
    facturaEnLosArticulos();
    const QString descripcion = QStringLiteral("PINZA UNIVERSAL 8 PULGADAS");
    QHash<FrmArtAlta::Campo, QString> visto;
    QStringList focos;
    QString rubroDesc, guardado;
    nuevoEnLaBusqueda();
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        const auto caja = [&](FrmArtAlta::Campo c) { return ficha->txtFields.at(std::size_t(c)); };
        const auto enter = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
            focos << cajaConFoco();
        };
        const auto clic = [&](FrmArtAlta::Campo c) {
            QTest::mouseClick(caja(c), Qt::LeftButton);
            esperar(20);
        };
        ASSERT_EQ(cajaConFoco(), nombreCaja(FrmArtAlta::Codigo));
        teclear(QApplication::focusWidget(), QStringLiteral("7790001112223"));
        enter();
        clic(FrmArtAlta::Descripcion);
        teclear(QApplication::focusWidget(), descripcion);
        clic(FrmArtAlta::IdUnidad);
        teclear(QApplication::focusWidget(), QStringLiteral("UN"));
        enter();
        clic(FrmArtAlta::Costo);
        teclear(QApplication::focusWidget(), QStringLiteral("3000"));
        rubroDesc = ficha->TxtDesc.at(0)->text();
        enter();
        clic(FrmArtAlta::Precio);
        teclear(QApplication::focusWidget(), QStringLiteral("6050"));
        enter();
        // Back on the bar code: leaving it with a click, or Enter in it, checks it again.
        clic(FrmArtAlta::Costo);
        clic(FrmArtAlta::Codigo);
        enter();
        for (const FrmArtAlta::Campo c : {FrmArtAlta::Codigo, FrmArtAlta::Descripcion, FrmArtAlta::IdUnidad,
                                          FrmArtAlta::Costo, FrmArtAlta::Precio, FrmArtAlta::Utl_P1})
            visto[c] = caja(c)->text().trimmed();
        // A lost description would leave nothing to save: typed again, so that the road ends.
        if (caja(FrmArtAlta::Descripcion)->text().trimmed().isEmpty())
            caja(FrmArtAlta::Descripcion)->setText(descripcion);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        guardado = ficha->CodArtNuevo;
    });
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    // Enter after the bar code, the unit, the cost and the sale price.
    EXPECT_EQ(focos, (QStringList{nombreCaja(FrmArtAlta::Precio), nombreCaja(FrmArtAlta::IdRubro),
                                  nombreCaja(FrmArtAlta::Utl_P1), nombreCaja(FrmArtAlta::Codigo),
                                  nombreCaja(FrmArtAlta::Precio)}))
        << focos.join(u' ').toStdString();
    EXPECT_TRUE(rubroDesc.isEmpty()) << rubroDesc.toStdString();
    EXPECT_EQ(visto[FrmArtAlta::Codigo], QStringLiteral("7790001112223"));
    EXPECT_EQ(visto[FrmArtAlta::Descripcion], descripcion);
    EXPECT_EQ(visto[FrmArtAlta::IdUnidad], QStringLiteral("UN"));
    EXPECT_EQ(ToziJix2::TextoAImporte(visto[FrmArtAlta::Costo]), Moneda(3000));
    EXPECT_EQ(ToziJix2::TextoAImporte(visto[FrmArtAlta::Precio]), Moneda(6050));
    EXPECT_EQ(ToziJix2::TextoAImporte(visto[FrmArtAlta::Utl_P1]), Moneda::desdeTexto(QStringLiteral("66.67")))
        << visto[FrmArtAlta::Utl_P1].toStdString();

    const QString codigo = guardado.trimmed();
    ASSERT_FALSE(codigo.isEmpty());
    const auto articulo = filas(
        QStringLiteral("SELECT DESCRIPCION, CODIGOBARRA, IDUNIDAD, COSTO, PRECIO1 FROM V_MA_ARTICULOS WHERE "
                       "LTRIM(IDARTICULO) = '%1'")
            .arg(codigo));
    ASSERT_EQ(articulo.size(), 1);
    EXPECT_EQ(articulo[0][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(), descripcion);
    EXPECT_EQ(articulo[0][QStringLiteral("CODIGOBARRA")].textoNoNulo().trimmed(),
              QStringLiteral("7790001112223"));
    EXPECT_EQ(articulo[0][QStringLiteral("IDUNIDAD")].textoNoNulo().trimmed(), QStringLiteral("UN"));
    EXPECT_EQ(articulo[0][QStringLiteral("COSTO")].CDbl(), 3000);
    EXPECT_EQ(articulo[0][QStringLiteral("PRECIO1")].CDbl(), 6050);
    const auto lista = filas(QStringLiteral("SELECT COSTO, UTILIDAD FROM V_MA_PRECIOS WHERE LTRIM(IDLISTA) = "
                                            "'1' AND LTRIM(IDARTICULO) = '%1'")
                                 .arg(codigo));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0][QStringLiteral("COSTO")].CDbl(), 3000);
    EXPECT_NEAR(lista[0][QStringLiteral("UTILIDAD")].CDbl(), 66.67, 0.001);
}

// The quick road of the card: the bar code and Enter lead to the sale price, so the price is typed
// before the cost; the cost typed afterwards still gives the margin over the price without VAT
// (6050 at 21 % is 5000: 66,67 % over 3000), and the list row stores it.
TEST_F(RecorridoAltaArticulo, CostoTrasElPrecioDaLaUtilidad)
{
    facturaEnLosArticulos();
    QString utilidad, precio, guardado;
    nuevoEnLaBusqueda();
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        const auto caja = [&](FrmArtAlta::Campo c) { return ficha->txtFields.at(std::size_t(c)); };
        teclear(QApplication::focusWidget(), QStringLiteral("7790001112230"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        teclear(QApplication::focusWidget(), QStringLiteral("6050"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(caja(FrmArtAlta::Descripcion), Qt::LeftButton);
        esperar(10);
        teclear(QApplication::focusWidget(), QStringLiteral("LLAVE FRANCESA 10"));
        QTest::mouseClick(caja(FrmArtAlta::Costo), Qt::LeftButton);
        esperar(10);
        teclear(QApplication::focusWidget(), QStringLiteral("3000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        utilidad = caja(FrmArtAlta::Utl_P1)->text();
        precio = caja(FrmArtAlta::Precio)->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        guardado = ficha->CodArtNuevo;
    });
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(ToziJix2::TextoAImporte(precio), Moneda(6050)) << precio.toStdString();
    EXPECT_EQ(ToziJix2::TextoAImporte(utilidad), Moneda::desdeTexto(QStringLiteral("66.67")))
        << utilidad.toStdString();
    ASSERT_FALSE(guardado.trimmed().isEmpty());
    const auto lista = filas(QStringLiteral("SELECT COSTO, UTILIDAD, PRECIO1 FROM V_MA_PRECIOS WHERE "
                                            "LTRIM(IDLISTA) = '1' AND LTRIM(IDARTICULO) = '%1'")
                                 .arg(guardado.trimmed()));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0][QStringLiteral("COSTO")].CDbl(), 3000);
    EXPECT_EQ(lista[0][QStringLiteral("PRECIO1")].CDbl(), 6050);
    EXPECT_NEAR(lista[0][QStringLiteral("UTILIDAD")].CDbl(), 66.67, 0.001);
}

// Enter on a blank card walks the boxes as the screen shows them, top to bottom: from the bar code to
// the sale price (the quick road), and from the description down; an empty unit, category or brand
// code stops at its description box (where a new one is named), and Enter there goes on; after the
// sale price the bar code comes back.
TEST_F(RecorridoAltaArticulo, EnterRecorreLaFichaEnElOrdenDeLaPantalla)
{
    facturaEnLosArticulos();
    QStringList focos;
    nuevoEnLaBusqueda();
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        const auto enter = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(10);
            focos << cajaConFoco();
        };
        enter();
        QTest::mouseClick(ficha->txtFields.at(FrmArtAlta::Descripcion), Qt::LeftButton);
        esperar(10);
        teclear(QApplication::focusWidget(), QStringLiteral("SERRUCHO"));
        for (int i = 0; i < 13; ++i)
            enter();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    });
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    const QString desc = QStringLiteral("TxtDesc(%1)");
    const QStringList esperado{
        nombreCaja(FrmArtAlta::Precio),
        nombreCaja(FrmArtAlta::IdUnidad),
        desc.arg(2),
        nombreCaja(FrmArtAlta::IdRubro),
        desc.arg(0),
        nombreCaja(FrmArtAlta::IdTipo),
        desc.arg(1),
        nombreCaja(FrmArtAlta::CuentaProveedor),
        nombreCaja(FrmArtAlta::CodigoArtProveedor),
        nombreCaja(FrmArtAlta::TasaIVA),
        nombreCaja(FrmArtAlta::Costo),
        nombreCaja(FrmArtAlta::Utl_P1),
        nombreCaja(FrmArtAlta::Precio),
        nombreCaja(FrmArtAlta::Codigo),
    };
    EXPECT_EQ(focos, esperado) << focos.join(u' ').toStdString();
}

// The article query as the program's first window: «Nuevo artículo» opens the article form, and the
// article saved there is what the list then shows.
TEST_F(RecorridoAltaArticulo, ArticuloNuevoDesdeLaConsultaDeArticulos)
{
    const Inicio::Preparacion prep = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena());
    ASSERT_TRUE(prep.error.isEmpty()) << prep.error.toStdString();
    ventana = Inicio::abrirVentana(Inicio::Ventana::Articulos, prep.linea);
    auto *consulta = dynamic_cast<FrmConsArticulos *>(ventana.get());
    ASSERT_NE(consulta, nullptr);
    esperar(50);
    ASSERT_NE(consulta->CmdNuevoArticulo, nullptr);
    // The article form's notice as the operator sees it on each screen: its text whole.
    QStringList fallas;
    QString guardado;
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        for (const QSize pantalla : PantallasRevisadas) {
            mostrarEnPantalla(w, pantalla);
            for (const QString &falla : revisarPantalla(
                     w,
                     QStringLiteral("ficha del artículo %1x%2").arg(pantalla.width()).arg(pantalla.height())))
                if (falla.contains(QStringLiteral("Label3")))
                    fallas << falla;
        }
        fichaNueva(w, QStringLiteral("CARRETILLA 90 LITROS"), guardado);
    });
    operador.ejecuta([&] { QTest::mouseClick(consulta->CmdNuevoArticulo, Qt::LeftButton); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    ASSERT_FALSE(guardado.trimmed().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = '%1'")
                        .arg(guardado.trimmed()))
                  .textoNoNulo()
                  .trimmed(),
              QStringLiteral("CARRETILLA 90 LITROS"));
    const ModeloListView *lista = consulta->ListView1->modelo();
    ASSERT_NE(lista, nullptr);
    bool listada = false;
    for (int r = 0; r < lista->rowCount(); ++r)
        for (int c = 0; c < lista->columnCount(); ++c)
            listada = listada || lista->texto(r, c).contains(QStringLiteral("CARRETILLA 90 LITROS"));
    EXPECT_TRUE(listada) << "filas: " << lista->rowCount();
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(u'\n').toStdString();
}

// A new article's bar code as the operator types it in the article form: the sales form's «Código»
// cell takes it, with «Cod.Barra» unticked and ticked, as it takes the demo's own article codes.
TEST_F(RecorridoAltaArticulo, CodigoDeBarrasDeUnArticuloNuevoEnLaVentaYEnLaFicha)
{
    const QString barra = QStringLiteral("7791234567893");
    facturaEnLosArticulos();
    QString guardado;
    nuevoEnLaBusqueda();
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        QLineEdit *caja = ficha->txtFields.at(std::size_t(FrmArtAlta::Codigo));
        caja->setFocus();
        teclear(caja, barra);
        QTest::keyClick(caja, Qt::Key_Tab);
        fichaNueva(w, QStringLiteral("TORNILLO OJOS DOS"), guardado);
    });
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const QString codigo = guardado.trimmed();
    ASSERT_FALSE(codigo.isEmpty());
    ASSERT_EQ(valor(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) = '%1'")
                        .arg(codigo))
                  .textoNoNulo()
                  .trimmed(),
              barra);

    // The bar code typed in the cell of a new invoice, the box unticked and ticked; a demo article's
    // code still works beside it.
    const QString demo = QStringLiteral("1005");
    for (const bool marcado : {false, true}) {
        SCOPED_TRACE(marcado ? "Cod.Barra" : "sin Cod.Barra");
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        Vadoza::lineas(*f).ChkCodigoBarra->setChecked(marcado);
        GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        for (const auto &[fila, leido, articulo] :
             {std::tuple{1, barra, codigo}, std::tuple{2, demo, demo}}) {
            lineaArticulo(fila, leido.toLatin1().constData(), 1);
            EXPECT_EQ(g.TextMatrix(fila, ColArticulo::Codigo).trimmed(), articulo) << leido.toStdString();
        }
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    }
}

// The article query's card of a new article shows its whole bar code, clear of the supplier's data
// beside it.
TEST_F(RecorridoAltaArticulo, LaFichaDeLaConsultaMuestraElCodigoDeBarrasEntero)
{
    const QString barra = QStringLiteral("7791234567893");
    const Inicio::Preparacion prep = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena());
    ASSERT_TRUE(prep.error.isEmpty()) << prep.error.toStdString();
    ventana = Inicio::abrirVentana(Inicio::Ventana::Articulos, prep.linea);
    auto *consulta = dynamic_cast<FrmConsArticulos *>(ventana.get());
    ASSERT_NE(consulta, nullptr);
    esperar(50);
    QString guardado;
    operador.espera(QStringLiteral("ficha del artículo"), ventanaDe("FrmArtAlta"), [&](QWidget *w) {
        auto *ficha = dynamic_cast<FrmArtAlta *>(w);
        ASSERT_NE(ficha, nullptr);
        QLineEdit *caja = ficha->txtFields.at(std::size_t(FrmArtAlta::Codigo));
        caja->setFocus();
        teclear(caja, barra);
        QTest::keyClick(caja, Qt::Key_Tab);
        ficha->txtFields.at(std::size_t(FrmArtAlta::CodigoArtProveedor))->setText(QStringLiteral("ART-77"));
        fichaNueva(w, QStringLiteral("TORNILLO OJOS DOS"), guardado);
    });
    operador.ejecuta([&] { QTest::mouseClick(consulta->CmdNuevoArticulo, Qt::LeftButton); });
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_FALSE(guardado.trimmed().isEmpty());
    consulta->MostrarDetalleArticulo(guardado.trimmed());
    esperar(20);
    ASSERT_TRUE(consulta->lblDatos->text().contains(QStringLiteral("Cod. Barra....: ") + barra))
        << consulta->lblDatos->text().toStdString();
    // The whole text fits its label, and the next label starts after it.
    EXPECT_GE(consulta->lblDatos->width(), consulta->lblDatos->sizeHint().width());
    EXPECT_GE(consulta->lblMasDatos->width(), consulta->lblMasDatos->sizeHint().width());
    EXPECT_LE(consulta->lblDatos->geometry().right(), consulta->lblMasDatos->x());
    EXPECT_LE(consulta->lblMasDatos->geometry().right(), consulta->lblMasdatos2->x());
}

} // namespace
