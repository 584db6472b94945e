// The sales form offscreen: its price and discount cells reach their branches, with the form's
// forced-price check and the discount limit in force.
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

TEST(PreciosEnFormulario, PrecioYDescuentoDeLaLinea)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    GrillaFlex &g = prueba::lineaDeArticulos(f);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("2"));
    g.setTextMatrix(1, ColArticulo::PrecioSinIVA, QStringLiteral("100"));
    g.setTextMatrix(1, ColArticulo::TasaIVA, QStringLiteral("21"));
    QStringList analizados;
    Vadoza::lineas(f).AnalizaPrecioForzado = [&](QString &mensaje) {
        analizados << g.TextMatrix(1, ColArticulo::PrecioUnitario);
        if (g.TextMatrix(1, ColArticulo::PrecioUnitario) == u"5,00")
            mensaje = QStringLiteral("Precio menor al permitido");
    };
    auto celda = [&](const char *dataField, const char *texto) {
        Vadoza::lineas(f).area.txtEdit2.setProperty("DataField", QString::fromLatin1(dataField));
        Vadoza::lineas(f).area.txtEdit2.setText(QString::fromLatin1(texto));
        Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit2);
        return !Vadoza::marco(f).estado.mHayError;
    };

    EXPECT_TRUE(celda("ArtImporte", "50"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PrecioUnitario), QStringLiteral("50,00"));
    EXPECT_EQ(Moneda::desdeTexto(g.TextMatrix(1, ColArticulo::Total)), Moneda::desdeDouble(100));
    dialogos->responder(vbOK);
    EXPECT_FALSE(celda("ArtImporte", "5"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Precio menor al permitido"));
    EXPECT_EQ(analizados, (QStringList{QStringLiteral("50,00"), QStringLiteral("5,00")}));

    ModGlobal::gMaxDto = Moneda::desdeDouble(15);
    dialogos->responder(vbOK);
    EXPECT_FALSE(celda("PorcDtoArticulo", "20"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No se puede ingresar un descuento mayor al 15 %"));
    EXPECT_TRUE(celda("PorcDtoArticulo", "15"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PorcDto), QStringLiteral("15"));
}

} // namespace
