// The sales form offscreen: an article code typed into the articles grid fills the form's line, its
// equivalence coefficient reaches the line area and the edit log is written.
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/acciones.h"

#include <gtest/gtest.h>

namespace {

class LlenadoEnFormulario : public prueba::ConEsquema {};

TEST_F(LlenadoEnFormulario, ElCodigoLlenaLaLineaDelFormulario)
{
    // The stored code has the formatted width, while the edit box receives the short "T-1".
    const QString codigo = ToziJix2::CodigoFormateado(QStringLiteral("T-1"), ToziJix2::AnchoCodigoArticulo);
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, "
                            "UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD, UD_STOCK) VALUES (%1, "
                            "'Tornillo', 0, 0, 0, 0, 0, 21, 'UN', 'KG')")
                 .arg(DB_Dll::SQLValue(Valor(codigo))));
    // One KG, the stock unit, equals 6 UN. The units are stored here in four characters with
    // leading blanks, but the article row has them without, so the lookup must cope with both
    // spellings.
    ejecutar(*db, QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                 "VALUES (%1, '  KG', '  UN', 6)")
                      .arg(DB_Dll::SQLValue(Valor(codigo))));
    ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    GrillaFlex &g = prueba::lineaDeArticulos(f);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));

    Vadoza::lineas(f).area.txtEdit2.setProperty("DataField", QStringLiteral("IDARTICULO"));
    Vadoza::lineas(f).area.txtEdit2.setText(QStringLiteral("T-1"));
    Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit2);
    // The remaining checks need an accepted code, so a validation error ends the test here.
    ASSERT_FALSE(Vadoza::marco(f).estado.mHayError);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("Tornillo"));
    // 3 units × coefficient 6 give 18.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::CantidadEquiv), QStringLiteral("18"));
    EXPECT_EQ(Vadoza::lineas(f).area.mCoeficienteEquiv, Moneda(6));

    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTEACCIONES");
    gDB_Dll().AbrirRecordset(sql, rs);
    // One validated code must leave exactly one row in the log: zero means nothing was recorded,
    // two that it was recorded twice.
    EXPECT_EQ(rs.Fields(QStringLiteral("N")).Value().CLng(), 1);
    gDB_Dll().CierraRecordset(rs);
}

// The line of an article counted in units that comes in packages of 12: its packages from the
// article's equivalence, and the stock of its warehouse in the article's unit.
TEST_F(LlenadoEnFormulario, LaLineaTomaBultosYStockDelArticulo)
{
    const QString codigo = ToziJix2::CodigoFormateado(QStringLiteral("B-1"), ToziJix2::AnchoCodigoArticulo);
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, "
                            "UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD, UD_STOCK) VALUES (%1, "
                            "'Botella', 0, 0, 0, 0, 0, 21, '  UN', '  UN')")
                 .arg(DB_Dll::SQLValue(Valor(codigo))));
    // A BL holds 12 UN, so here the quantity has to be divided by the coefficient rather than
    // multiplied.
    ejecutar(*db, QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) "
                                 "VALUES (%1, '  BL', '  UN', 12)")
                      .arg(DB_Dll::SQLValue(Valor(codigo))));
    // Only the first row matches both the article's unit and the warehouse. Ignoring the warehouse
    // would give 47, ignoring the unit 43, and ignoring both 50, so each mistake shows a different
    // figure.
    for (const char *fila : {"'  UN', '   1', 40", "'  UN', '   2', 7", "'  BL', '   1', 3"})
        ejecutar(*db, QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, "
                                     "STOCK) VALUES (%1, %2)")
                          .arg(DB_Dll::SQLValue(Valor(codigo)), QString::fromLatin1(fila)));

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    // This global names the unit that counts as a package, written without the leading blanks of
    // the equivalence row.
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    GrillaFlex &g = prueba::lineaDeArticulos(f);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("30"));
    // The header has warehouse "1" while the stock rows hold it padded to four characters; the
    // stock query must match the two.
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IdDeposito")))]
        .Text = QStringLiteral("1");

    Vadoza::lineas(f).area.txtEdit2.setProperty("DataField", QStringLiteral("IDARTICULO"));
    Vadoza::lineas(f).area.txtEdit2.setText(QStringLiteral("B-1"));
    Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit2);
    ASSERT_FALSE(Vadoza::marco(f).estado.mHayError);
    // 30 units / 12 per package make 2.5, written with a decimal comma.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Bultos), QStringLiteral("2,5"));
    // The 3 packages in the same warehouse are not added, because the stock is given in the
    // article's own unit.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::StockDisponible), QStringLiteral("40"));
}

} // namespace
