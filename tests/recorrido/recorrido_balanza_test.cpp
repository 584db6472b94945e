// The scale from the sales form of the program, on the demo company of the engine of the run: its
// menu opens the scale settings dialog, "Pesar" without the scale in use says so and opens the
// dialog on the sales weighing's file, and with the scale in use (on a pseudo-terminal) the weighing
// window adds a weighed line that the sales form prices.
#include "document/grilla/columnas_grilla.h"
#include "output/fiscal/linea_fiscal.h"
#include "platform/ini.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "weighing/sales/frmpesaje.h"
#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/frmprops.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoBalanza : public VentasEnDemo {
protected:
    // A weighable article "7" of the demo company, sold at 1000 a kilo.
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        const QString siete = QStringLiteral("7").rightJustified(25, u' ');
        cn.Execute(
            QStringLiteral(
                "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, UsaLote, "
                "UsaSerie, EnComodato, NO_CONTROLA_STOCK, idRubro, IdFamilia, IDUNIDAD, UD_STOCK, TasaIVA, "
                "Exento, COSTO, PRECIO1, pesable) SELECT ?, 'QUESO CREMOSO', 0, 0, 0, 0, 0, 1, idRubro, "
                "IdFamilia, IDUNIDAD, UD_STOCK, TasaIVA, Exento, 500, 1000, 1 FROM V_MA_ARTICULOS "
                "WHERE IDARTICULO = ?"),
            {Valor(siete), Valor(QStringLiteral("1003").rightJustified(25, u' '))});
        cn.Execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, COSTO, PRECIO1) "
                                  "VALUES ('   1', ?, 'V', 500, 1000)"),
                   {Valor(siete)});
    }
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(carpeta.isValid());
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        VentasEnDemo::TearDown();
    }
    // The sales form open, the scale settings files in a folder of the test.
    void abrir()
    {
        f = &abrirVentas();
        Ini::fijarCarpetaPrograma(carpeta.path());
    }
    void menu(const char *nombre)
    {
        operador.ejecuta([&] { Vadoza::menus(*f).menus->item(QString::fromLatin1(nombre))->trigger(); });
    }
    QString guardada(const char *clave)
    {
        return Ini::leer(carpeta.filePath(Balanza::ArchivoVadoza), Balanza::SeccionPropiedades,
                         QString::fromLatin1(clave), QStringLiteral("<falta>"));
    }
    QTemporaryDir carpeta;
};

TEST_F(RecorridoBalanza, ElMenuYPesarSinBalanzaAbrenLaConfiguracion)
{
    abrir();
    // "Configurar &Balanza": the dialog, left with Esc: nothing stored.
    operador.espera(QStringLiteral("configuracion"), ventanaDe("frmProps"), [](QWidget *w) {
        EXPECT_EQ(static_cast<frmProps *>(w)->cboSpeed->currentText(), QStringLiteral("9600"));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    menu("Mnu_ConfigBalanza");
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(guardada("Settings"), QStringLiteral("<falta>"));

    // "Pesar" (F11's menu item) with the scale not in use: the notice, then the dialog on the file of
    // the sales weighing; F2 stores it.
    operador.espera(QStringLiteral("sin balanza"), mensajeCon(QStringLiteral("Debe configurar la balanza")),
                    pulsar(Qt::Key_Return));
    operador.espera(QStringLiteral("configuracion desde pesar"), ventanaDe("frmProps"), [](QWidget *w) {
        auto *d = static_cast<frmProps *>(w);
        EXPECT_EQ(d->reglas.archivo(), Balanza::ArchivoVadoza);
        d->cboSpeed->setCurrentIndex(3);
        QTest::keyClick(d->cboSpeed, Qt::Key_F2);
    });
    menu("Mnu_LeerBalanza");
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    EXPECT_EQ(guardada("Settings"), QStringLiteral("1200,N,8,1"));
    EXPECT_EQ(guardada("USABALANZA"), QStringLiteral("NO"));
}

TEST_F(RecorridoBalanza, UnaPesadaEntraEnLaGrillaDeVentas)
{
    abrir();
    Pseudoterminal pt;
    ASSERT_GE(pt.maestro, 0);
    Ini::escribir(carpeta.filePath(QStringLiteral("HB316lk.INI")), QStringLiteral("Instalacion"),
                  QStringLiteral("COM7"), pt.esclavo);
    for (const auto &[k, v] : {std::pair{"USABALANZA", "SI"}, {"CommPort", "7"}})
        Ini::escribir(carpeta.filePath(Balanza::ArchivoVadoza), Balanza::SeccionPropiedades,
                      QString::fromLatin1(k), QString::fromLatin1(v));
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1006", 1);
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    QStringList vistos;
    operador.espera(QStringLiteral("pesaje"), ventanaDe("FrmPesaje"), [&vistos](QWidget *w) {
        auto *p = static_cast<FrmPesaje *>(w);
        EXPECT_TRUE(p->ImgOn->isVisibleTo(p));
        teclear(p->txtfields[0], QStringLiteral("7"));

        QTest::keyClick(p->txtfields[0], Qt::Key_Return);
        teclear(p->txtfields[1], QStringLiteral("1,25"));
        QTest::keyClick(p->txtfields[1], Qt::Key_F2);
        vistos << p->reglas.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Secuencia)
               << p->reglas.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Articulo)
               << p->reglas.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Kilos) << p->lblDetalle->text()
               << p->lblvalor->text() << p->LblTotal->text();
        EXPECT_EQ(QApplication::focusWidget(), p->txtfields[0]);
        EXPECT_TRUE(p->txtfields[1]->text().isEmpty());
        QTest::keyClick(p, Qt::Key_Escape);
    });
    menu("Mnu_LeerBalanza");
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    ASSERT_EQ(vistos.size(), 6);
    EXPECT_EQ(vistos.mid(0, 4), (QStringList{QStringLiteral("1"), QStringLiteral("QUESO CREMOSO"),
                                             QStringLiteral("1,25"), QStringLiteral("QUESO CREMOSO")}));
    // The weighed line, priced by the sales form, after the one typed before; an empty row last.
    int fila = -1;
    for (int i = 1; i < g.Rows(); ++i)
        if (g.TextMatrix(i, ColArticulo::Codigo).trimmed() == u"7")
            fila = i;
    ASSERT_EQ(fila, 2);
    EXPECT_EQ(Regional::leerNumero(g.TextMatrix(fila, ColArticulo::Cantidad)).value_or(0), 1.25);
    // The unit price shown is the line's (with the VAT of a letter B invoice).
    EXPECT_EQ(vistos[4], QStringLiteral("1.210,00"));
    EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(fila, ColArticulo::PrecioUnitario)), Moneda(1210));
    EXPECT_EQ(g.Rows(), fila + 2);
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty());
    EXPECT_EQ(g.Row(), g.Rows() - 1);
    // The running total counts both lines, and the sales form shows the same amount.
    const QString total = Vadoza::totales(*f).LblTotal->text();
    EXPECT_EQ(vistos[5], QStringLiteral("Total  : ") + total);
    EXPECT_EQ(ToziJix2::TextoAImporte(total),
              ToziJix2::TextoAImporte(g.TextMatrix(1, ColArticulo::TotalFinal)) +
                  ToziJix2::TextoAImporte(g.TextMatrix(2, ColArticulo::TotalFinal)));
}

} // namespace
