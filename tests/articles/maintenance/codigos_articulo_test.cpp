// The codes of classification values (four-character codes, family paths, colours, sizes, sex
// words), the classification writes of an update and of a creation, and the next numbered article
// code, on both engines. Descriptions with apostrophes and "%" are values.
#include "articles/maintenance/codigos_articulo.h"

#include "platform/tozijix2.h"

#include "support/esquema_prueba.h"
#include "support/otro_puesto_prueba.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using ArticuloAlta::CajasClasificacion;
using ArticuloAlta::ElCodigo;

QString art25(const QString &codigo)
{
    return ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
}

class CodigosArticulo : public prueba::ConEsquema {
protected:
    void sql(const QString &texto, const QList<::Valor> &valores = {})
    {
        try {
            if (valores.isEmpty())
                db->gCnn().Execute(texto);
            else
                db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void rubro(const QString &codigo, const QString &descripcion = QStringLiteral("R"))
    {
        sql(QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES (?, ?)"),
            {::Valor(codigo), ::Valor(descripcion + codigo)});
    }
    void articulo(const QString &guardado)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES (?, 'X', 0)"),
            {::Valor(guardado)});
    }
    QString descripcionDe(const char *tabla, const char *columna, const QString &codigo)
    {
        const auto f =
            prueba::filasDe(db->gCnn(),
                            QStringLiteral("SELECT DESCRIPCION FROM ") + QLatin1String(tabla) +
                                QStringLiteral(" WHERE ") + QLatin1String(columna) + QStringLiteral(" = ?"),
                            {::Valor(codigo)});
        return f.size() == 1 ? f[0].value(QStringLiteral("DESCRIPCION")).textoNoNulo()
                             : QStringLiteral("<%1 filas>").arg(f.size());
    }
    qsizetype cuenta(const char *tabla)
    {
        return filas(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla)).size();
    }
    QString codigo(const char *tipo, QString descripcion)
    {
        QString c;
        ElCodigo(QString::fromLatin1(tipo), descripcion, c);
        return c;
    }
};

// The four-character rule: which lead character's group a new category takes its code from.
TEST_F(CodigosArticulo, CuatroCaracteresSegunLosGruposOcupados)
{
    QStringList llenos = {QStringLiteral(" 999")};
    for (char d = '1'; d <= '9'; ++d)
        llenos << QString(QLatin1Char(d)) + QStringLiteral("999");
    const struct {
        const char *caso;
        QStringList codigos;
        const char *esperado;
    } casos[] = {
        {"tabla vacia", {}, "1000"},
        {"grupo del blanco", {QStringLiteral("  12"), QStringLiteral("1500")}, " 013"},
        {"sin blanco, 1999 y ningun 2", {QStringLiteral("1500"), QStringLiteral("1999")}, "2000"},
        {"blanco lleno sin 1", {QStringLiteral(" 999")}, "1000"},
        {"codigo viejo 13", {QStringLiteral("13"), QStringLiteral("1")}, "1004"},
        {"digitos llenos sin A", llenos, "A001"},
        {"despues de A999", llenos + QStringList{QStringLiteral("A999")}, "B001"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        sql(QStringLiteral("DELETE FROM V_TA_Rubros"));
        for (const QString &cod : c.codigos)
            rubro(cod);
        EXPECT_EQ(codigo("v_ta_rubros", QStringLiteral("NUEVO")), QLatin1String(c.esperado));
        EXPECT_EQ(descripcionDe("V_TA_Rubros", "IdRubro", QLatin1String(c.esperado)),
                  QStringLiteral("NUEVO"));
    }
}

TEST_F(CodigosArticulo, DescripcionGuardadaDevuelveSuCodigoYLimpiaLaDelLlamador)
{
    sql(QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   7', 'ARCOR SA')"));
    QString descripcion = QStringLiteral("AR'CO\"R, SA");
    QString c = QStringLiteral("viejo");
    ElCodigo(QStringLiteral("V_TA_TipoArticulo"), descripcion, c);
    EXPECT_EQ(c, QStringLiteral("   7"));
    EXPECT_EQ(descripcion, QStringLiteral("ARCOR SA"));
    EXPECT_EQ(cuenta("V_TA_TipoArticulo"), 1);

    // Apostrophes go, "%" stays: a value, never a pattern.
    EXPECT_EQ(codigo("v_ta_Unidad", QStringLiteral("100% l'itro")), QStringLiteral("1000"));
    EXPECT_EQ(descripcionDe("V_TA_Unidad", "IdUnidad", QStringLiteral("1000")), QStringLiteral("100% litro"));
    EXPECT_EQ(codigo("v_ta_Unidad", QStringLiteral("100_ litro")), QStringLiteral("1001"));
}

// Another station inserts the code this one is about to take, in a transaction still open: the
// insert refused as a duplicate takes the next code (or, where a writer locks the database, the
// maximum already sees the other row).
TEST_F(CodigosArticulo, OtroPuestoTomaElCodigoPrimero)
{
    std::promise<void> escrito;
    std::thread puesto([&, cadena = base->cadena()] {
        ADODB::Connection cn;
        cn.Open(cadena);
        ADODB::Transaccion tx(cn);
        cn.Execute(QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('1000', 'OTRO')"));
        escrito.set_value();
        prueba::otroPuestoAguarda(cn);
        tx.commit();
    });
    escrito.get_future().wait();
    EXPECT_EQ(codigo("v_ta_rubros", QStringLiteral("NUEVO")), QStringLiteral("1001"));
    puesto.join();
    EXPECT_EQ(descripcionDe("V_TA_Rubros", "IdRubro", QStringLiteral("1000")), QStringLiteral("OTRO"));
    EXPECT_EQ(descripcionDe("V_TA_Rubros", "IdRubro", QStringLiteral("1001")), QStringLiteral("NUEVO"));
}

// A maximum that is no number ends the operation for the caller, and nothing is written; so does a
// table whose every group is full.
TEST_F(CodigosArticulo, MaximoSinNumeroYCodigosAgotadosNoEscribenNada)
{
    rubro(QStringLiteral("1AB"));
    QString c = QStringLiteral("x"), d = QStringLiteral("NUEVO");
    EXPECT_THROW(ElCodigo(QStringLiteral("v_ta_rubros"), d, c), ErrorVB);
    EXPECT_EQ(c, QString());
    EXPECT_EQ(cuenta("V_TA_Rubros"), 1);

    sql(QStringLiteral("DELETE FROM V_TA_Rubros"));
    rubro(QStringLiteral(" 999"));
    for (char d1 = '1'; d1 <= '9'; ++d1)
        rubro(QString(QLatin1Char(d1)) + QStringLiteral("999"));
    for (char l = 'A'; l <= 'Z'; ++l)
        rubro(QString(QLatin1Char(l)) + QStringLiteral("999"));
    try {
        ElCodigo(QStringLiteral("v_ta_rubros"), d, c);
        ADD_FAILURE() << "sin error: " << c.toStdString();
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, ArticuloAlta::CodigosAgotados);
    }
    EXPECT_EQ(cuenta("V_TA_Rubros"), 36);
}

TEST_F(CodigosArticulo, RutasDeFamilias)
{
    const QChar sep(0x00FF);
    EXPECT_EQ(codigo("v_ta_familias", sep + QStringLiteral("Sueltos")), QStringLiteral("0001"));
    sql(QStringLiteral("DELETE FROM V_TA_FAMILIAS"));
    QString ruta = QStringLiteral("Herramientas") + sep + QStringLiteral(" Manuales ");
    QString c;
    ElCodigo(QStringLiteral("v_ta_familias"), ruta, c);
    EXPECT_EQ(c, QStringLiteral("0101"));
    EXPECT_EQ(ruta, QStringLiteral("Manuales"));
    EXPECT_EQ(descripcionDe("V_TA_FAMILIAS", "IdFamilia", QStringLiteral("01")),
              QStringLiteral("Herramientas"));
    EXPECT_EQ(codigo("v_ta_familias", QStringLiteral("Herramientas") + sep + QStringLiteral("Electricas")),
              QStringLiteral("0102"));
    // A name at that depth under another parent is taken with its code.
    EXPECT_EQ(codigo("v_ta_familias", QStringLiteral("Pinturas") + sep + QStringLiteral("Electricas")),
              QStringLiteral("0102"));
    EXPECT_EQ(descripcionDe("V_TA_FAMILIAS", "IdFamilia", QStringLiteral("02")), QStringLiteral("Pinturas"));
    EXPECT_EQ(cuenta("V_TA_FAMILIAS"), 4);
    // An empty first part: the second part keeps the length 4, without a parent (after the 0102
    // of the level).
    EXPECT_EQ(codigo("v_ta_familias", sep + QStringLiteral("Sueltos")), QStringLiteral("0103"));
    EXPECT_EQ(codigo("v_ta_familias", sep), QString());
    EXPECT_EQ(cuenta("V_TA_FAMILIAS"), 5);

    // A full level is refused: no code one character too long.
    sql(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('0199', 'Ultima')"));
    EXPECT_THROW(codigo("v_ta_familias", QStringLiteral("Herramientas") + sep + QStringLiteral("Otra")),
                 ErrorVB);
    EXPECT_EQ(cuenta("V_TA_FAMILIAS"), 6);
}

// A key that differs from a colour's only where its prefix holds "_" is neither found nor counted.
TEST_F(CodigosArticulo, UnaClaveParecidaNoEsUnColor)
{
    sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('DATOS', "
                       "'COLORxART_Azul', 'Azul', ?)"),
        {::Valor(art25(QStringLiteral("9")))});
    EXPECT_EQ(codigo("Color", QStringLiteral("Azul")), art25(QStringLiteral("1")));
}

TEST_F(CodigosArticulo, ColoresTallesYSexo)
{
    EXPECT_EQ(codigo("Color", QStringLiteral(" Rojo ")), art25(QStringLiteral("1")));
    auto f = filas(QStringLiteral("SELECT GRUPO, CLAVE, VALOR, DESCRIPCION FROM TA_CONFIGURACION"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("GRUPO")).textoNoNulo(), QStringLiteral("DATOS"));
    EXPECT_EQ(f[0].value(QStringLiteral("CLAVE")).textoNoNulo(), QStringLiteral("COLOR_ART_Rojo"));
    EXPECT_EQ(f[0].value(QStringLiteral("VALOR")).textoNoNulo().trimmed(), QStringLiteral("Rojo"));
    EXPECT_TRUE(f[0].value(QStringLiteral("VALOR")).textoNoNulo().startsWith(u' '));
    EXPECT_EQ(f[0].value(QStringLiteral("DESCRIPCION")).textoNoNulo(), art25(QStringLiteral("1")));
    EXPECT_EQ(codigo("Color", QStringLiteral("Verde")), art25(QStringLiteral("2")));
    EXPECT_EQ(codigo("color", QStringLiteral("Verde")), art25(QStringLiteral("2")));
    // Sizes are numbered apart and stored trimmed.
    EXPECT_EQ(codigo("Talle", QStringLiteral(" XL ")), art25(QStringLiteral("1")));
    f = filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'TALLE_ART_XL'"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("VALOR")).textoNoNulo(), QStringLiteral("XL"));
    EXPECT_EQ(codigo("Talle", QStringLiteral("  ")), QString());
    EXPECT_EQ(cuenta("TA_CONFIGURACION"), 3);

    const struct {
        const char *palabra;
        const char *letra;
    } sexos[] = {{"DERECHA", "D"}, {"izquierdo", "I"}, {" M", "U"},  {"masculino", "M"},
                 {"", "F"},        {"Female", "F"},    {"otro", "U"}};
    for (const auto &s : sexos)
        EXPECT_EQ(codigo("Sexo", QString::fromLatin1(s.palabra)), QLatin1String(s.letra)) << s.palabra;

    QString d = QStringLiteral("a,b'c");
    QString c = QStringLiteral("x");
    ElCodigo(QStringLiteral("Marca"), d, c);
    EXPECT_EQ(c, QString());
    EXPECT_EQ(d, QStringLiteral("abc"));
    EXPECT_EQ(cuenta("TA_CONFIGURACION"), 3);
}

// ---- Classification writes ------------------------------------------------------------------------

TEST_F(CodigosArticulo, EscriturasDeLaActualizacion)
{
    sql(QStringLiteral(
        "INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION) VALUES ('   1', 'ALMACEN'), ('   2', 'BEBIDAS')"));
    sql(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  UN', 'UNIDAD')"));
    // The category now names another one; an unknown brand; no unit.
    CajasClasificacion cajas{{QStringLiteral("1"), QStringLiteral("BEBIDAS"), QStringLiteral("ALMACEN")},
                             {QString(), QStringLiteral("D'Ancona, SA"), QString()},
                             {QString(), QString(), QString()}};
    const auto r = ArticuloAlta::ClasificacionesActualizacion(cajas);
    EXPECT_EQ(r.Rubro, QStringLiteral("   2"));
    EXPECT_EQ(cajas.Rubro.Codigo, QStringLiteral("   2"));
    EXPECT_EQ(descripcionDe("V_TA_Rubros", "IdRubro", QStringLiteral("   2")), QStringLiteral("BEBIDAS"));
    EXPECT_EQ(descripcionDe("V_TA_Rubros", "IdRubro", QStringLiteral("   1")), QStringLiteral("ALMACEN"));
    // Created without its apostrophe and comma, then described as typed.
    EXPECT_EQ(r.Tipo, QStringLiteral("1000"));
    EXPECT_EQ(cajas.Tipo.Codigo, QStringLiteral("1000"));
    EXPECT_EQ(descripcionDe("V_TA_TipoArticulo", "IDTIPO", QStringLiteral("1000")),
              QStringLiteral("D'Ancona, SA"));
    EXPECT_EQ(r.Unidad, QStringLiteral("UD"));
    EXPECT_EQ(cajas.Unidad.Codigo, QStringLiteral("  UD"));
    EXPECT_EQ(descripcionDe("V_TA_Unidad", "IdUnidad", QStringLiteral("UD")), QStringLiteral("UNIDAD"));

    // An empty category description gives the empty code.
    CajasClasificacion vacia{{QStringLiteral("2"), QString(), QStringLiteral("BEBIDAS")},
                             {QStringLiteral("1000"), QStringLiteral("DAncona SA"), QString()},
                             {QStringLiteral("UN"), QStringLiteral("UNIDAD"), QStringLiteral("UNIDAD")}};
    const auto r2 = ArticuloAlta::ClasificacionesActualizacion(vacia);
    EXPECT_EQ(r2.Rubro, QString());
    EXPECT_EQ(vacia.Rubro.Codigo.trimmed(), QString());
    EXPECT_EQ(r2.Unidad, QStringLiteral("  UN"));
}

TEST_F(CodigosArticulo, EscriturasDeLaCreacion)
{
    // A typed code stays and gets the typed description; an empty one is resolved without commas.
    CajasClasificacion cajas{{QStringLiteral("9"), QStringLiteral("L'IMPIEZA"), QString()},
                             {QString(), QStringLiteral("ACME, SRL"), QString()},
                             {QString(), QString(), QString()}};
    const auto r = ArticuloAlta::ClasificacionesAlta(cajas);
    EXPECT_EQ(r.Rubro, QStringLiteral("   9"));
    EXPECT_EQ(descripcionDe("V_TA_Rubros", "IdRubro", QStringLiteral("   9")), QStringLiteral("L'IMPIEZA"));
    EXPECT_EQ(r.Tipo, QStringLiteral("1000"));
    EXPECT_EQ(descripcionDe("V_TA_TipoArticulo", "IDTIPO", QStringLiteral("1000")),
              QStringLiteral("ACME SRL"));
    EXPECT_EQ(r.Unidad, QStringLiteral("UD"));
    EXPECT_EQ(descripcionDe("V_TA_Unidad", "IdUnidad", QStringLiteral("UD")), QStringLiteral("UNIDAD"));
    EXPECT_EQ(cajas.Rubro.Codigo, QStringLiteral("9"));
}

// ---- The next article code ------------------------------------------------------------------------

TEST_F(CodigosArticulo, PrimerCodigoLibre)
{
    const struct {
        const char *caso;
        QStringList codigos;
        const char *esperado;
    } casos[] = {
        {"2, 3 y 5", {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")}, "4"},
        {"5, 6 y 7", {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}, "8"},
        {"sin numerados", {}, "sin cambio"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        sql(QStringLiteral("DELETE FROM V_MA_ARTICULOS"));
        for (const QString &cod : c.codigos)
            articulo(art25(cod));
        QString codigo = QStringLiteral("sin cambio");
        ArticuloAlta::BuscaPrimerCodigoLibre(codigo);
        EXPECT_EQ(codigo, QLatin1String(c.esperado));
    }
}

TEST_F(CodigosArticulo, SiguienteCodigoDeArticulo)
{
    QStringList hasta123;
    for (int i = 2; i <= 123; ++i)
        hasta123 << art25(QString::number(i));
    const struct {
        const char *caso;
        QStringList codigos;
        QString esperado;
    } casos[] = {
        {"sin numerados", {QStringLiteral("ABC")}, art25(QStringLiteral("1"))},
        {"123", {art25(QStringLiteral("123")), art25(QStringLiteral("12"))}, art25(QStringLiteral("124"))},
        {"000123", {art25(QStringLiteral("000123"))}, art25(QStringLiteral("000124"))},
        {"999", {art25(QStringLiteral("999"))}, art25(QStringLiteral("1000"))},
        {"12e3 no es el maximo",
         {art25(QStringLiteral("12e3")), art25(QStringLiteral("100"))},
         art25(QStringLiteral("101"))},
        {"124 sin blancos", hasta123 + QStringList{QStringLiteral("124")}, art25(QStringLiteral("125"))},
        // Taken after the gap search with no numbered code above: the candidate plus one.
        {"sin numerado mayor",
         {art25(QStringLiteral("1")), art25(QStringLiteral("5")), QStringLiteral("6"), QStringLiteral("ZZ")},
         art25(QStringLiteral("7"))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        sql(QStringLiteral("DELETE FROM V_MA_ARTICULOS"));
        for (const QString &cod : c.codigos)
            articulo(cod);
        QStringList avisos;
        const auto r = ArticuloAlta::NuevoCodigoArticulo([&](const QString &a) { avisos << a; });
        EXPECT_EQ(r.codigo, c.esperado);
        EXPECT_TRUE(r.libre);
    }
}

} // namespace
