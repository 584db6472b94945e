// The article card beside the sales form, as the program connects it: "Info" places it, entering a
// line of the articles grid loads it (not while lines are walked or loaded by program), an accepted
// article code loads it with the document's price list, and a new document empties it.
#include "app/ganchos_programa.h"
#include "articles/side/frmdatosimagen_ui.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/lineas/llenado_articulo.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>

namespace {

class FichaDelPrograma : public prueba::ConAjustes {};

TEST_F(FichaDelPrograma, LaFichaSigueALasLineas)
{
    for (const char *codigo : {"A1", "A2", "A3"})
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES "
                                "('%1', 'ART %2', 0)")
                     .arg(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 25),
                          QString::fromLatin1(codigo)));
    instalarGanchosDelPrograma();
    DialogosDePrueba dialogos;

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    ASSERT_TRUE(Vadoza::lineas(f).frmDatosImagen);
    auto *ficha = static_cast<frmDatosImagen *>(Vadoza::lineas(f).frmDatosImagen());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(Vadoza::lineas(f).frmDatosImagen(), ficha); // one card per form, kept

    Vadoza::lineas(f).chkDatosImg->setChecked(true);
    Vadoza::lineas(f).chkDatosImg_Click();
    EXPECT_EQ(ficha->geometry().left(),
              Vadoza::ventana(f).geometry().left() + Vadoza::ventana(f).geometry().width() + 1);
    EXPECT_EQ(ficha->geometry().top(), 0);
    EXPECT_TRUE(Vadoza::lineas(f).DatosImagen());

    // Entering a cell of a line loads the card.
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
    g.setTextMatrix(1, 0, QStringLiteral("A1"));
    g.fijarCeldaActual(1, 0);
    Vadoza::lineas(f).area.MSFlexGrid2_EnterCell();
    EXPECT_EQ(ficha->ficha.ArticuloMostrado, QStringLiteral("A1"));
    // Lines walked or loaded by program do not.
    g.setTextMatrix(1, 0, QStringLiteral("A2"));
    Vadoza::lineas(f).banderasLineas.mRecorriendoGrilla = true;
    Vadoza::lineas(f).area.MSFlexGrid2_EnterCell();
    Vadoza::lineas(f).banderasLineas.mRecorriendoGrilla = false;
    Vadoza::lineas(f).area.mCargandoGrilla = true;
    Vadoza::lineas(f).area.MSFlexGrid2_EnterCell();
    Vadoza::lineas(f).area.mCargandoGrilla = false;
    EXPECT_EQ(ficha->ficha.ArticuloMostrado, QStringLiteral("A1"));

    // An accepted article code loads it, with the document's price list.
    ASSERT_TRUE(Vadoza::lineas(f).llenadoArticulo &&
                Vadoza::lineas(f).llenadoArticulo->servicios.cargarArticulo);
    Vadoza::lineas(f).llenadoArticulo->servicios.cargarArticulo(QStringLiteral("A3"), false);
    EXPECT_EQ(ficha->ficha.ArticuloMostrado, QStringLiteral("A3"));

    // A new document with "Info" ticked empties it; unticked, the card hides and stays.
    Vadoza::marco(f).Inicializa();
    EXPECT_TRUE(ficha->ficha.ArticuloMostrado.isEmpty());
    EXPECT_EQ(ficha->ficha.MSFlexGrid1.Rows(), 2);
    Vadoza::lineas(f).chkDatosImg->setChecked(false);
    Vadoza::lineas(f).chkDatosImg_Click();
    EXPECT_TRUE(ficha->isHidden());
    EXPECT_FALSE(Vadoza::lineas(f).DatosImagen());

    // "Ficha de Stock" starts the program of the form's "F.Stock".
    QStringList lanzados;
    Vadoza::lineas(f).IniciaFichaStock = [&](const QString &p) { lanzados << p; };
    ficha->cargarArticulo(QStringLiteral("A2"), QString(), false);
    ficha->cmdFichaStock->click();
    EXPECT_EQ(lanzados, QStringList{QStringLiteral("@IDARTICULO=A2")});
}

} // namespace
