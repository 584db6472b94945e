// The article card beside the sales form, as the program connects it: "Info" places it, entering a
// line of the articles grid loads it (not while lines are walked or loaded by program), an accepted
// article code loads it with the document's price list, and a new document empties it.
#include "app/ganchos_programa.h"
#include "articles/side/frmdatosimagen_ui.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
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

    FrmMvVadoza f;
    prueba::abiertoPorOtraVentana(f);
    f.Load(prueba::entornoDeFacturas());
    ASSERT_TRUE(f.frmDatosImagen);
    auto *ficha = static_cast<frmDatosImagen *>(f.frmDatosImagen());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(f.frmDatosImagen(), ficha); // one card per form, kept

    f.chkDatosImg->setChecked(true);
    f.chkDatosImg_Click();
    EXPECT_EQ(ficha->geometry().left(), f.geometry().left() + f.geometry().width() + 1);
    EXPECT_EQ(ficha->geometry().top(), 0);
    EXPECT_TRUE(f.DatosImagen());

    // Entering a cell of a line loads the card.
    GrillaFlex &g = f.area.MSFlexGrid2;
    g.setTextMatrix(1, 0, QStringLiteral("A1"));
    g.fijarCeldaActual(1, 0);
    f.area.MSFlexGrid2_EnterCell();
    EXPECT_EQ(ficha->ficha.ArticuloMostrado, QStringLiteral("A1"));
    // Lines walked or loaded by program do not.
    g.setTextMatrix(1, 0, QStringLiteral("A2"));
    f.banderasLineas.mRecorriendoGrilla = true;
    f.area.MSFlexGrid2_EnterCell();
    f.banderasLineas.mRecorriendoGrilla = false;
    f.area.mCargandoGrilla = true;
    f.area.MSFlexGrid2_EnterCell();
    f.area.mCargandoGrilla = false;
    EXPECT_EQ(ficha->ficha.ArticuloMostrado, QStringLiteral("A1"));

    // An accepted article code loads it, with the document's price list.
    ASSERT_TRUE(f.llenadoArticulo && f.llenadoArticulo->servicios.cargarArticulo);
    f.llenadoArticulo->servicios.cargarArticulo(QStringLiteral("A3"), false);
    EXPECT_EQ(ficha->ficha.ArticuloMostrado, QStringLiteral("A3"));

    // A new document with "Info" ticked empties it; unticked, the card hides and stays.
    f.Inicializa();
    EXPECT_TRUE(ficha->ficha.ArticuloMostrado.isEmpty());
    EXPECT_EQ(ficha->ficha.MSFlexGrid1.Rows(), 2);
    f.chkDatosImg->setChecked(false);
    f.chkDatosImg_Click();
    EXPECT_TRUE(ficha->isHidden());
    EXPECT_FALSE(f.DatosImagen());

    // "Ficha de Stock" starts the program of the form's "F.Stock".
    QStringList lanzados;
    f.IniciaFichaStock = [&](const QString &p) { lanzados << p; };
    ficha->cargarArticulo(QStringLiteral("A2"), QString(), false);
    ficha->cmdFichaStock->click();
    EXPECT_EQ(lanzados, QStringList{QStringLiteral("@IDARTICULO=A2")});
}

} // namespace
