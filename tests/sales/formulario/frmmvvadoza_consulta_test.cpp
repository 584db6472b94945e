// The sales form offscreen with its lookups joined: F5 on the focused header field or brand box
// runs its lookup through the command bar, the header fields' focus drives the lookup item and the
// help, the code search boxes hand their choice back to the form's fields, the brand strip sits at
// the end of the tab order, and the article grid's widths go out on closing and come back.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/medidor_texto.h"
#include "lookup/consulta_prueba.h"
#include "sales/formulario/marca_rapida_ui.h"
#include "sales/formulario/resultados_busqueda_ui.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace prueba;

namespace {

class FormConsultas : public ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        consulta();
        mascarasPorDefecto();
        f = Vadoza::crear();
        Vadoza::marco(*f).estado.pLlamadaInterna = true;
        Vadoza::marco(*f).pasosDescarga.GuardaConfigForm = [] {};
        Vadoza::encabezado(*f).txtfields_KeyDown = [this](int Index, std::int16_t &KeyCode, std::int16_t) {
            enter << QStringLiteral("%1:%2").arg(Index).arg(KeyCode);
        };
        Vadoza::ventana(*f).show();
        Vadoza::ventana(*f).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Vadoza::ventana(*f)));
    }
    void TearDown() override
    {
        f.reset();
        ConConsultas::TearDown();
    }
    int campo(const char *dataField)
    {
        return Vadoza::marco(*f).estado.IndiceCampo(QLatin1String(dataField));
    }
    QLineEdit *caja(const char *dataField)
    {
        return Vadoza::encabezado(*f).txtfields[std::size_t(campo(dataField))];
    }

    Vadoza::Formulario f;
    QStringList enter;
};

// Focus on a header field: the lookup item follows its Tag and the help stays hidden (the form
// never turns it on). F5 on the date field opens the picker, writes the date and runs Enter once;
// F5 on a field without Tag does nothing.
TEST_F(FormConsultas, F5EnElEncabezado)
{
    caja("DOMICILIO")->setFocus();
    EXPECT_FALSE(Vadoza::menus(*f).UtilJix1->ConsultaEnabled().CBool());
    EXPECT_TRUE(Vadoza::encabezado(*f).PicHelp->isHidden());
    QTest::keyClick(caja("DOMICILIO"), Qt::Key_F5); // no window opens (the double fails on one)
    EXPECT_TRUE(vistas.isEmpty());

    caja("FECHA")->setFocus();
    EXPECT_TRUE(Vadoza::menus(*f).UtilJix1->ConsultaEnabled().CBool());
    EXPECT_EQ(Vadoza::marco(*f).estado.mIndiceCampoActual, campo("FECHA"));
    dialogos->alMostrar([](QWidget *w) {
        auto *c = w->findChild<QCalendarWidget *>(QStringLiteral("Calendario"));
        if (!c)
            return int(QDialog::Rejected);
        c->setSelectedDate(QDate(2026, 3, 5));
        return int(QDialog::Accepted);
    });
    QTest::keyClick(caja("FECHA"), Qt::Key_F5);
    EXPECT_EQ(caja("FECHA")->text(), u"05/03/2026");
    EXPECT_EQ(enter, QStringList{QStringLiteral("%1:13").arg(campo("FECHA"))});
}

// The open code search box over a header field hands its typed text to the field before the
// field's lookup runs; the command bar's "CONSULTAR" is the same command.
TEST_F(FormConsultas, BusquedaAbiertaYBotonConsultar)
{
    ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('C001', 'UNO', 'CL')"));
    caja("CUENTA")->setFocus();
    Vadoza::encabezado(*f).BusquedaCodigo1->show();
    Vadoza::encabezado(*f).BusquedaCodigo1->TxtBusqueda->setText(QStringLiteral("C0"));
    QString pedido;
    alMostrar([&](FormaGuionada &forma) {
        pedido = forma.sql;
        forma.elegir(QStringLiteral("CODIGO"), QStringLiteral("C001"));
    });
    QString consultar = QStringLiteral("CONSULTAR");
    Vadoza::menus(*f).UtilJix1_click(consultar);
    EXPECT_TRUE(Vadoza::encabezado(*f).BusquedaCodigo1->isHidden());
    EXPECT_FALSE(pedido.isEmpty());
    EXPECT_EQ(caja("CUENTA")->text(), u"C001");
    EXPECT_EQ(enter, QStringList{QStringLiteral("%1:13").arg(campo("CUENTA"))});
}

// F5 with the code search box open over the articles grid: its typed text goes into the articles
// editor first.
TEST_F(FormConsultas, F5ConLaCajaDeArticulosAbierta)
{
    Vadoza::lineas(*f).ConsultaHabilitada(true);
    Vadoza::lineas(*f).BusquedaCodigo2->show();
    Vadoza::lineas(*f).BusquedaCodigo2->TxtBusqueda->setText(QStringLiteral("A1"));
    Vadoza::lineas(*f).area.mCampoActivo = nullptr; // no control to look up: only the copy
    QTest::keyClick(&Vadoza::ventana(*f), Qt::Key_F5);
    EXPECT_EQ(Vadoza::lineas(*f).area.txtEdit2.text(), u"A1");
    EXPECT_TRUE(vistas.isEmpty());
}

// A code chosen in the header box goes trimmed into the field that opened it and runs its Enter
// once; closing with no box open changes nothing.
TEST_F(FormConsultas, ResultadosDeLasCajasDeBusqueda)
{
    Vadoza::marco(*f).estado.mIndiceCampoActual = campo("CUENTA");
    Vadoza::encabezado(*f).BusquedaCodigo1->show();
    Vadoza::encabezado(*f).BusquedaCodigo1->Codigo = QStringLiteral("  0015 ");
    emit Vadoza::encabezado(*f).BusquedaCodigo1->CodigoElegido();
    EXPECT_EQ(caja("CUENTA")->text(), u"0015");
    EXPECT_EQ(enter, QStringList{QStringLiteral("%1:13").arg(campo("CUENTA"))});
    EXPECT_TRUE(Vadoza::encabezado(*f).BusquedaCodigo1->isHidden());
    Vadoza::lineas(*f).CierraBusquedaCodigo();
    EXPECT_TRUE(Vadoza::encabezado(*f).BusquedaCodigo1->isHidden());
    EXPECT_TRUE(Vadoza::lineas(*f).BusquedaCodigo2->isHidden());
}

// The brand strip: shown by "Marca" at its place, last in the tab order; F5 on its brand box runs
// the brand lookup and the box shows the brand; the grid's rows fill it.
TEST_F(FormConsultas, TiraDeMarcaEnElFormulario)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   2', 'ACME')"));
    ejecutar(
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) "
                       "VALUES ('000123', 'Martillo', '   2', 'X-1')"));
    ASSERT_NE(Vadoza::lineas(*f).vistaMarca, nullptr);
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
    Vadoza::lineas(*f).ChkMarca->setChecked(true);
    EXPECT_TRUE(Vadoza::lineas(*f).FrmMarca->isVisible());
    const QStringList &orden = Vadoza::marco(*f).ordenTabulacion().controles();
    ASSERT_GE(orden.size(), 4);
    EXPECT_EQ(orden.mid(orden.size() - 4),
              (QStringList{QStringLiteral("FrmMarca"), QStringLiteral("TxtMarca_Nombre"),
                           QStringLiteral("TxtMarca_CodArtProv"), QStringLiteral("TxtMarca_Cantidad")}));
    EXPECT_EQ(Vadoza::lineas(*f).vistaMarca->TxtMarca_Nombre->nextInFocusChain(),
              Vadoza::lineas(*f).vistaMarca->TxtMarca_CodArtProv);

    Vadoza::lineas(*f).MostrarMarcaCodArtProv(QStringLiteral("000123"));
    EXPECT_EQ(Vadoza::lineas(*f).vistaMarca->TxtMarca_Nombre->text(), u"ACME");
    EXPECT_EQ(Vadoza::lineas(*f).vistaMarca->LblDescArticulo->text(), u"Martillo");

    Vadoza::lineas(*f).vistaMarca->TxtMarca_Nombre->setFocus();
    Vadoza::lineas(*f).vistaMarca->marca.TxtMarca_Nombre.setText(QString());
    Vadoza::lineas(*f).vistaMarca->mostrar();
    ASSERT_EQ(Vadoza::lineas(*f).vistaMarca->TxtMarca_Nombre->text(), QString());
    alMostrar(elegir(QStringLiteral("DESCRIPCION"), QStringLiteral("ACME")));
    Vadoza::lineas(*f).ConsultaHabilitada(true);
    QTest::keyClick(Vadoza::lineas(*f).vistaMarca->TxtMarca_Nombre, Qt::Key_F5);
    ASSERT_FALSE(vistas.isEmpty());
    EXPECT_TRUE(vistas.last().sql.contains(QStringLiteral("V_TA_TIPOARTICULO")))
        << vistas.last().sql.toStdString();
    EXPECT_EQ(Vadoza::lineas(*f).vistaMarca->TxtMarca_Nombre->text(), u"ACME");
}

// Closing the form saves the article grid's widths under the user's name; a form laid out again
// puts them back.
TEST_F(FormConsultas, AnchosAlCerrarYAlDisponer)
{
    ModGlobal::gUsuarioLogeado = QStringLiteral("ana");
    Vadoza::lineas(*f).cmn.InicializaGrids(
        &Vadoza::lineas(*f).area.MSFlexGrid1, &Vadoza::lineas(*f).area.MSFlexGrid2,
        &Vadoza::lineas(*f).area.MSFlexGrid3, &Vadoza::lineas(*f).area.txtEdit,
        &Vadoza::lineas(*f).area.txtEdit2, &Vadoza::lineas(*f).area.txtEdit3, medidorFijo(100),
        QStringLiteral("FC"));
    Vadoza::lineas(*f).area.MSFlexGrid2.setWidth(20200);
    Vadoza::lineas(*f).area.MSFlexGrid2.setColWidth(ColArticulo::Descripcion, 3333);
    Vadoza::ventana(*f).close();
    const auto guardado =
        filas(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = 'CFG_GRIDART_ANA'"));
    ASSERT_EQ(guardado.size(), 1);
    EXPECT_TRUE(
        guardado[0].value(QStringLiteral("VALORAUX")).textoNoNulo().contains(QStringLiteral("|3333|")));

    Vadoza::Formulario otraPropio = Vadoza::crear();
    FrmMvVadoza &otra = *otraPropio;
    Vadoza::lineas(otra).cmn.InicializaGrids(
        &Vadoza::lineas(otra).area.MSFlexGrid1, &Vadoza::lineas(otra).area.MSFlexGrid2,
        &Vadoza::lineas(otra).area.MSFlexGrid3, &Vadoza::lineas(otra).area.txtEdit,
        &Vadoza::lineas(otra).area.txtEdit2, &Vadoza::lineas(otra).area.txtEdit3, medidorFijo(100),
        QStringLiteral("FC"));
    Vadoza::lineas(otra).area.MSFlexGrid2.setWidth(20200);
    ASSERT_NE(Vadoza::lineas(otra).area.MSFlexGrid2.ColWidth(ColArticulo::Descripcion), 3333);
    Vadoza::lineas(otra).RestauraAnchosGrilla();
    EXPECT_EQ(Vadoza::lineas(otra).area.MSFlexGrid2.ColWidth(ColArticulo::Descripcion), 3333);
    ModGlobal::gUsuarioLogeado.clear();
}

} // namespace
