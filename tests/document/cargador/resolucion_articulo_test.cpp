// The article look-up of whatever an operator types or scans: article codes, bar codes, quantity and
// lot prefixes, scale labels, supplier codes and the business-unit rule, on the engine of this run.
#include "document/cargador/modglobal_busquedas.h"

#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::art;

// What one look-up hands back.
struct ResultadoResolucion {
    bool hallado = false;
    QString codigo, descripcion, udBase, lote;
    bool primero = false;
    double cantidad = 0;
    Moneda importe;
    std::int16_t unidad = 0;
};

class ResolucionArticulo : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ModGlobal::gUnidadMedidaKG = QStringLiteral("KG");
        // Articles: code, bar codes, unit, business unit, supplier code and account.
        articulo("345", "TORNILLO", "UN");
        articulo("01234", "QUESO", "KG");
        articulo("001234", "JAMON", "UN");
        articulo("X1", "CLAVO", "UN", {{"CODIGOBARRA1", "B1"}});
        articulo("B1", "BULON", "UN");
        articulo("Y2", "ARANDELA", "UN", {{"codigobarra", "01234"}});
        articulo("Z3", "TUERCA", "UN", {{"CODIGOBARRA2", "779000000002"}, {"UMCB2", "CJ"}});
        articulo("Z4", "PERNO", "UN", {{"CODIGOBARRA3", "779000000003"}});
        articulo("P1", "CABLE", "MT", {{"CuentaProveedor", "PROV1"}});
        db->gCnn().Execute(
            QStringLiteral("UPDATE V_MA_ARTICULOS SET CodigoArtProveedor = ? WHERE IDARTICULO = ?"),
            {Valor(art("PRV-9")), Valor(art("P1"))});
        articulo("P2", "CAÑO", "MT", {{"CodigoArtProveedor", "AB.12"}, {"CuentaProveedor", "PROV1"}});
        articulo("P3", "CODO", "UN");
        articulo("O'1", "COMILLA", "UN");
        articulo("U2", "OTRA UNIDAD", "UN", {{"idTipo", "   2"}});
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES "
                                          "('   7', 'C', 'COMPRA')"));
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, "
                                          "IDARTICULOPROVEEDOR) VALUES ('   7', '%1', 'C', '%2')")
                               .arg(art("P3"), art("L-55")));
    }

    void articulo(const char *codigo, const char *descripcion, const char *unidad,
                  std::initializer_list<std::pair<const char *, const char *>> mas = {})
    {
        QString columnas = QStringLiteral("IDARTICULO, DESCRIPCION, IDUNIDAD");
        QString valores = QStringLiteral("?, ?, ?");
        QList<Valor> v{Valor(art(QString::fromUtf8(codigo))), Valor(QString::fromUtf8(descripcion)),
                       Valor(QString::fromLatin1(unidad))};
        for (const auto &[columna, valor] : mas) {
            columnas += QStringLiteral(", ") + QLatin1String(columna);
            valores += QStringLiteral(", ?");
            v << Valor(QString::fromLatin1(valor));
        }
        QString sql = QStringLiteral("INSERT INTO V_MA_ARTICULOS (%1) VALUES (%2)").arg(columnas, valores);
        db->gCnn().Execute(sql, v);
    }

    ResultadoResolucion busca(const QString &codigo, bool primero = false, const QString &proveedor = {},
                              const QString &lista = {}, const QString &tc = {}, std::int16_t unidad = 0)
    {
        ResultadoResolucion r;
        r.codigo = codigo;
        r.primero = primero;
        r.unidad = unidad;
        ADODB::Recordset rs;
        r.hallado =
            ModGlobal::BuscaArticuloPorCodigo(r.codigo, rs, true, r.primero, r.descripcion, proveedor,
                                              r.udBase, lista, r.cantidad, r.importe, r.lote, tc, r.unidad);
        if (r.hallado)
            ultimaUnidad = rs.Fields(rs.FieldCount() - 1).Value().textoNoNulo().trimmed();
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        return r;
    }
    QString ultimaUnidad; // the unit of the bar code that matched
};

TEST_F(ResolucionArticulo, PrefijosDeCantidadYLote)
{
    ModGlobal::gLoteAutomaticoIngreso = true;
    struct CasoPrefijo {
        const char *leido;
        bool hallado;
        const char *codigo, *lote;
        double cantidad;
    };
    const CasoPrefijo casos[] = {
        {"12A345", true, "345", "12", 0},   {"a345", true, "345", "", 0},
        {"12A34B", false, "12A34B", "", 0}, {"12A", false, "12A", "", 0},
        {"3*12A345", true, "345", "12", 3}, {"3*345", true, "345", "", 3},
        {"1,5*345", true, "345", "", 1.5},  {"0*345", false, "0*345", "", 0},
        {"X*345", false, "X*345", "", 0},
    };
    for (const CasoPrefijo &c : casos) {
        const ResultadoResolucion hecho = busca(QString::fromLatin1(c.leido));
        EXPECT_EQ(hecho.hallado, c.hallado) << c.leido;
        EXPECT_EQ(hecho.codigo, QString::fromLatin1(c.codigo)) << c.leido;
        EXPECT_EQ(hecho.lote, QString::fromLatin1(c.lote)) << c.leido;
        EXPECT_DOUBLE_EQ(hecho.cantidad, c.cantidad) << c.leido;
    }

    // The article-maintenance program takes neither prefix.
    ModGlobal::fijarProgramasMaestroArticulos({ToziJix2::NombreEjecutable()});
    EXPECT_FALSE(busca(QStringLiteral("12A345")).hallado);
    const ResultadoResolucion r = busca(QStringLiteral("3*345"));
    EXPECT_FALSE(r.hallado);
    EXPECT_EQ(r.cantidad, 0);
}

TEST_F(ResolucionArticulo, EtiquetasDeBalanza)
{
    struct CasoEtiqueta {
        const char *tipo, *decimales, *leido;
        const char *codigo;
        double cantidad;
        double importe;
    };
    const CasoEtiqueta casos[] = {
        // The weight, in grams for an article not sold by the kilogram (JAMON, 001234, is in units).
        {"0CCCCCPPPPP", "", "2001234012509", "01234", 1.25, 0},
        {"0cccccppppp", "", "2001234012509", "01234", 1.25, 0},
        {"2CCCCCTTTTTT0", "2", "2012340012507", "01234", 1, 12.5},
        {"2CCCCCTTTTTT0", "2", "-2012340012507", "01234", -1, -12.5},
        {"2CCCCCTTTTTT0", "2", "012340012507", "01234", 1, 12.5},
        {"CCCCCCQQQQQ", "0", "-2001234000567", "001234", -56, 0},
        {"CCCCCCQQQQQ", "7", "2001234000567", "001234", 56, 0}, // outside 0 to 4: divided by 1
        {"CCCCCCQQQQQ", "2", "2001234000567", "001234", 0.56, 0},
        // Never a label: 13 digits beginning "77", a code with "." or "/".
        {"0CCCCCPPPPP", "", "7701234012509", "7701234012509", 0, 0},
        {"0CCCCCPPPPP", "", "2001234.12509", "2001234.12509", 0, 0},
        // Numeric only as digits: exponents and hexadecimal are not numbers.
        {"0CCCCCPPPPP", "", "2001234E12509", "2001234E12509", 0, 0},
        // No layout: the digits stay, only a leading minus goes.
        {" ", "", "-2001234012509", "2001234012509", 0, 0},
        {"", "", "-2001234012509", "2001234012509", 0, 0},
        {" ", "", "2001234012509", "2001234012509", 0, 0},
    };
    for (const CasoEtiqueta &c : casos) {
        ModGlobal::gTipoEAN = QString::fromLatin1(c.tipo);
        ModGlobal::gDecimalesEAN = QString::fromLatin1(c.decimales);
        const ResultadoResolucion r = busca(QString::fromLatin1(c.leido));
        EXPECT_EQ(r.codigo, QString::fromLatin1(c.codigo)) << c.tipo << " " << c.leido;
        EXPECT_DOUBLE_EQ(r.cantidad, c.cantidad) << c.tipo << " " << c.leido;
        EXPECT_EQ(r.importe, Moneda::desdeDouble(c.importe)) << c.tipo << " " << c.leido;
    }

    // JAMON is sold in units: its weight comes back in grams, with the reading's sign.
    ModGlobal::gTipoEAN = QStringLiteral("0CCCCCPPPPP");
    ModGlobal::gDecimalesEAN.clear();
    articulo("01235", "SALAME", "UN");
    EXPECT_DOUBLE_EQ(busca(QStringLiteral("2001235012509")).cantidad, 1250);
    EXPECT_DOUBLE_EQ(busca(QStringLiteral("-2001235012509")).cantidad, -1250);
    EXPECT_EQ(busca(QStringLiteral("-2001235012509")).udBase.trimmed(), u"UN");
}

TEST_F(ResolucionArticulo, CodigoPrimeroYCadenaDeColumnas)
{
    // Two characters are never tried code-first; the caller's flag comes back false.
    ResultadoResolucion r = busca(QStringLiteral("X1"), true);
    EXPECT_FALSE(r.primero);
    EXPECT_TRUE(r.hallado);
    EXPECT_EQ(r.codigo, u"X1");
    // "B1" is one article's code and another's CODIGOBARRA1: the article's code wins, either flag.
    for (bool primero : {false, true})
        EXPECT_EQ(busca(QStringLiteral("  B1"), primero).codigo, u"B1") << primero;
    // A label whose embedded code "01234" is QUESO's code and ARANDELA's main bar code.
    ModGlobal::gTipoEAN = QStringLiteral("0CCCCCPPPPP");
    r = busca(QStringLiteral("2001234012509"), true);
    EXPECT_TRUE(r.hallado);
    EXPECT_EQ(r.codigo, u"Y2");
    EXPECT_EQ(r.descripcion, u"ARANDELA");
    r = busca(QStringLiteral("2001234012509"), false);
    EXPECT_EQ(r.codigo, u"01234");
    EXPECT_EQ(r.descripcion, u"QUESO");
    // Code first, a whole reading shaped as a label that is a main bar code is that article, uncut:
    // neither the weight nor the embedded code of the label.
    articulo("E5", "ETIQUETADO", "UN", {{"codigobarra", "2001234012510"}});
    r = busca(QStringLiteral("2001234012510"), true);
    EXPECT_TRUE(r.hallado);
    EXPECT_EQ(r.codigo, u"E5");
    EXPECT_DOUBLE_EQ(r.cantidad, 0);
    // A label read code first hands back its cut even when nothing holds its code: the code, and
    // the weight in grams (no article sold by the kilogram).
    r = busca(QStringLiteral("2009999012509"), true);
    EXPECT_FALSE(r.hallado);
    EXPECT_EQ(r.codigo, u"09999");
    EXPECT_DOUBLE_EQ(r.cantidad, 1250);
    // A bar code of a unit brings its unit, or the article's own when it has none.
    ModGlobal::gTipoEAN.clear();
    r = busca(QStringLiteral("779000000002"));
    EXPECT_EQ(r.codigo, u"Z3");
    EXPECT_EQ(ultimaUnidad, u"CJ");
    EXPECT_EQ(r.udBase.trimmed(), u"UN");
    r = busca(QStringLiteral("779000000003"), true);
    EXPECT_EQ(r.codigo, u"Z4");
    EXPECT_EQ(ultimaUnidad, u"UN");
}

TEST_F(ResolucionArticulo, CodigoDeProveedor)
{
    const QString prov = QStringLiteral("PROV1");
    // Through the purchase list, then the supplier's own code; a code with "." unwidened.
    EXPECT_EQ(busca(QStringLiteral("L-55"), false, prov, QStringLiteral("7")).codigo, u"P3");
    EXPECT_EQ(busca(QStringLiteral("PRV-9"), false, prov, QStringLiteral("7")).codigo, u"P1");
    EXPECT_EQ(busca(QStringLiteral("PRV-9"), false, prov).codigo, u"P1");
    ResultadoResolucion r = busca(QStringLiteral("AB.12"), false, prov);
    EXPECT_TRUE(r.hallado);
    EXPECT_EQ(r.codigo, u"P2");
    EXPECT_EQ(r.udBase.trimmed(), u"MT");
    // Another supplier's code, or no supplier at all: not found.
    EXPECT_FALSE(busca(QStringLiteral("PRV-9"), false, QStringLiteral("PROV2")).hallado);
    EXPECT_FALSE(busca(QStringLiteral("PRV-9")).hallado);
}

TEST_F(ResolucionArticulo, UnidadDeNegocio)
{
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ModGlobal::gRazonSocialPorUneg = true;
    ModGlobal::fijarProgramasVentas({ToziJix2::NombreEjecutable()});
    ResultadoResolucion r = busca(QStringLiteral("U2"), false, {}, {}, QStringLiteral("FC"), 1);
    EXPECT_TRUE(r.hallado);
    EXPECT_EQ(r.unidad, 2);
    r = busca(QStringLiteral("U2"), false, {}, {}, QStringLiteral("np"), 0);
    EXPECT_TRUE(r.hallado);
    EXPECT_EQ(r.unidad, 0);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_FALSE(busca(QStringLiteral("U2"), false, {}, {}, QStringLiteral("FC"), 0).hallado);
    EXPECT_EQ(dialogos->ultimo().texto,
              u"Este articulo pertenece a una unidad de negocio distinta a la seleccionada");
}

TEST_F(ResolucionArticulo, EntradasHostiles)
{
    ModGlobal::gTipoEAN = QStringLiteral("0CCCCCPPPPP");
    // Blanks alone: false, nothing touched.
    ResultadoResolucion r;
    r.codigo = QStringLiteral("   ");
    r.descripcion = QStringLiteral("antes");
    r.udBase = QStringLiteral("U");
    r.cantidad = 7;
    ADODB::Recordset rs;
    bool primero = true;
    EXPECT_FALSE(ModGlobal::BuscaArticuloPorCodigo(r.codigo, rs, true, primero, r.descripcion, {}, r.udBase,
                                                   {}, r.cantidad, r.importe, r.lote, {}, r.unidad));
    EXPECT_EQ(r.codigo, u"   ");
    EXPECT_EQ(r.udBase, u"U");
    EXPECT_EQ(r.cantidad, 7);
    EXPECT_TRUE(primero);
    EXPECT_EQ(rs.State(), ADODB::adStateClosed);
    // Values, never SQL; a code over 25 characters stays whole.
    const char *hostiles[] = {"O'1", "x' OR '1'='1' --", "1; DELETE FROM V_MA_ARTICULOS",
                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"};
    EXPECT_TRUE(busca(QString::fromLatin1(hostiles[0])).hallado);
    for (const char *h : {hostiles[1], hostiles[2], hostiles[3]}) {
        const ResultadoResolucion hecho = busca(QString::fromLatin1(h), true, QStringLiteral("PROV1"));
        EXPECT_FALSE(hecho.hallado) << h;
        EXPECT_EQ(hecho.codigo, QString::fromLatin1(h)) << h;
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS")).size(), 13);
}

TEST_F(ResolucionArticulo, ErroresDeLaBusqueda)
{
    // A failing query is treated by the data layer: nothing found. (The views over the articles go
    // first: PostgreSQL keeps a table its views read.)
    for (const char *vista :
         {"V_ConsultaDeRubroTipoProveedor", "VT_RubroTipoDescripciones", "V_ConsDeRubroTipoProvArt",
          "VT_RubroTipoArtDesc", "VT_MA_ARTICULOS", "VT_MA_PRECIOS_ARTICULOS", "STK_MA_PRECIOS_DEPOSITOS_MM",
          "STK_MA_ARTICULOS_DEPOSITOS_MM"})
        db->gCnn().Execute(QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    db->gCnn().Execute(QStringLiteral("DROP TABLE V_MA_ARTICULOS"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbAbort);
        EXPECT_FALSE(busca(QStringLiteral("345")).hallado);
    }
    // A row that cannot be read goes to the error handler under "ExisteArticulo": Ignore goes on
    // with the found article, any other answer gives false.
    db->gCnn().Execute(QStringLiteral(
        "CREATE TABLE V_MA_ARTICULOS (IDARTICULO varchar(25), IDUNIDAD varchar(4), codigobarra varchar(50), "
        "CODIGOBARRADUN varchar(50), UD_TTE varchar(4), CODIGOBARRA1 varchar(50), UMCB1 varchar(4), "
        "CODIGOBARRA2 varchar(50), UMCB2 varchar(4), CODIGOBARRA3 varchar(50), UMCB3 varchar(4), "
        "CODIGOBARRA4 varchar(50), UMCB4 varchar(4))"));
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, IDUNIDAD) VALUES (?, 'UN')"),
                       {Valor(art("345"))});
    for (int respuesta : {vbIgnore, vbAbort}) {
        DialogosDePrueba dialogos;
        dialogos->responder(respuesta);
        EXPECT_EQ(busca(QStringLiteral("345")).hallado, respuesta == vbIgnore) << respuesta;
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("ExisteArticulo"))) << respuesta;
    }
}

} // namespace
