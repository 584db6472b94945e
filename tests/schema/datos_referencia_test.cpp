// The reference data step of the schema on the engine of this run: what a new company gets, that
// it runs once per version, that it never touches a company's own rows and that a failing step is
// undone whole and reported.
#include "schema/esquema.h"
#include "support/base_prueba.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

using Esquema::Migracion;

class DatosDeReferencia : public prueba::ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        const Esquema::Resultado r = Esquema::aplicarMigraciones(*cn, Esquema::migraciones());
        ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    }

    // The first column of the first row of a query, as text ("<ninguna>" without a row).
    QString valor(const QString &sql)
    {
        auto rs = cn->Execute(sql);
        if (!rs || rs->Eof())
            return QStringLiteral("<ninguna>");
        return rs->Fields(0).Value().textoNoNulo();
    }
    int cuenta(const QString &sql) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt(); }

    // Every row of the tables the step fills, in a fixed order: what a second run must leave as it is.
    QStringList contenido()
    {
        QStringList l;
        for (const char *sql :
             {"SELECT * FROM V_TA_CPTE ORDER BY CODIGO, TALONARIO",
              "SELECT * FROM TA_CONDIVA ORDER BY CODIGO", "SELECT * FROM TA_TIPODOCUMENTO ORDER BY CODIGO",
              "SELECT * FROM TA_ESTADOS ORDER BY CODIGO", "SELECT * FROM V_TA_Unidad ORDER BY IdUnidad",
              "SELECT * FROM TA_MONEDAS ORDER BY CODIGO",
              "SELECT * FROM V_TA_Cpra_Vta ORDER BY IDCOND_CPRA_VTA",
              "SELECT * FROM V_TA_MotivoVta ORDER BY IdMotivoVta",
              "SELECT GRUPO, CLAVE, VALOR FROM TA_CONFIGURACION ORDER BY CLAVE",
              "SELECT * FROM MA_CUENTAS ORDER BY CODIGO"}) {
            for (auto rs = cn->Execute(QString::fromLatin1(sql)); rs && !rs->Eof(); rs->MoveNext()) {
                QStringList fila;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    fila << rs->Fields(i).Value().textoNoNulo();
                l << fila.join(u'|');
            }
        }
        return l;
    }
};

TEST_F(DatosDeReferencia, UnaEmpresaNuevaRecibeLoQueNecesitaParaFacturar)
{
    const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    EXPECT_EQ(r.versionAnterior, 0);
    EXPECT_EQ(r.version, Esquema::datosDeReferencia().constLast().version);
    EXPECT_EQ(Esquema::versionDatosActual(*cn), r.version);

    // Sales types with their letters and a book in point of sale 1 that starts at number 1.
    struct Tipo {
        const char *codigo, *letras, *debeHaber;
    } tipos[] = {{"FC", "ABC", "D"},   {"NC", "ABC", "H"},   {"ND", "ABC", "D"},    {"TK", "ABC", "D"},
                 {"TKFC", "ABC", "D"}, {"CBCT", "ABC", "H"}, {"CBFP", "ABCX", "H"}, {"RM", "X", ""},
                 {"NP", "X", ""},      {"PR", "X", ""},      {"REC", "X", ""},      {"OT", "X", ""}};
    for (const Tipo &t : tipos) {
        SCOPED_TRACE(t.codigo);
        const QString donde =
            QStringLiteral(" FROM V_TA_CPTE WHERE CODIGO = '%1'").arg(QLatin1String(t.codigo));
        EXPECT_EQ(valor(QStringLiteral("SELECT LETRAS") + donde), QLatin1String(t.letras));
        EXPECT_EQ(valor(QStringLiteral("SELECT DEBEHABER") + donde), QLatin1String(t.debeHaber));
        EXPECT_EQ(valor(QStringLiteral("SELECT SISTEMA") + donde), QStringLiteral("ventas"));
        EXPECT_EQ(valor(QStringLiteral("SELECT A_SUC_DEFAULT") + donde), QStringLiteral("1"));
        for (const QChar l : QString::fromLatin1(t.letras)) {
            const QString L(l);
            EXPECT_EQ(valor(QStringLiteral("SELECT %1_SUC_DEFAULT").arg(L) + donde), QStringLiteral("1"))
                << L.toStdString();
            EXPECT_EQ(valor(QStringLiteral("SELECT %1_ULTIMO_NRO").arg(L) + donde), QStringLiteral("1"))
                << L.toStdString();
            EXPECT_EQ(valor(QStringLiteral("SELECT %1_NRO_HASTA").arg(L) + donde), QStringLiteral("99999999"))
                << L.toStdString();
        }
    }

    // Codes right-aligned in four characters, as the header looks them up.
    struct Fila {
        const char *consulta, *esperado;
    } filas[] = {
        {"SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   1'", "RESPONSABLE INSCRIPTO"},
        {"SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   3'", "CONSUMIDOR FINAL"},
        {"SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   5'", "RESPONSABLE MONOTRIBUTO"},
        {"SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   7'", "EXENTO"},
        {"SELECT DESCRIPCION FROM TA_TIPODOCUMENTO WHERE CODIGO = '  80'", "CUIT"},
        {"SELECT DESCRIPCION FROM TA_TIPODOCUMENTO WHERE CODIGO = '  96'", "DNI"},
        {"SELECT COUNT(*) FROM TA_ESTADOS", "24"},
        {"SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '  21'", "SANTA FE"},
        {"SELECT DESCRIPCION FROM V_TA_Unidad WHERE IdUnidad = '  UN'", "UNIDAD"},
        {"SELECT DESCRIPCION FROM TA_MONEDAS WHERE CODIGO = '   1'", "PESOS"},
        {"SELECT CantidadDias FROM V_TA_Cpra_Vta WHERE IDCOND_CPRA_VTA = '   1'", "0"},
        {"SELECT DESCRIPCION FROM V_TA_MotivoVta WHERE IdMotivoVta = '   1'", "VENTAS GENERALES"},
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'PIVA'", "21"},
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'EQU_CBCT'", "CB"},
        // The cash payment means the totals dialog proposes, and its account.
        {"SELECT c.MedioDePago FROM TA_CONFIGURACION a INNER JOIN MA_CUENTAS c ON "
         "c.CodigoOpcional = a.VALOR WHERE a.CLAVE = 'MedioDePagoContado'",
         "EF"},
    };
    for (const Fila &f : filas)
        EXPECT_EQ(valor(QString::fromUtf8(f.consulta)), QString::fromUtf8(f.esperado)) << f.consulta;
}

// Once applied, the step does not run again, so what the company deleted stays deleted; and the
// step itself inserts nothing twice when it does run over its own rows.
TEST_F(DatosDeReferencia, UnaSegundaAplicacionNoCambiaNada)
{
    ASSERT_TRUE(Esquema::aplicar(*cn).ok);
    const QStringList primera = contenido();
    ASSERT_FALSE(primera.isEmpty());

    const Esquema::Resultado otra = Esquema::aplicar(*cn);
    EXPECT_TRUE(otra.ok) << otra.mensaje.toStdString();
    EXPECT_EQ(otra.versionDatos, Esquema::versionDatosActual(*cn));
    EXPECT_EQ(contenido(), primera);

    ejecutar(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = 'OT'"));
    ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PIVA'"));
    ASSERT_TRUE(Esquema::aplicar(*cn).ok);
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'OT'")), 0) << "a deleted type stays deleted";
    EXPECT_EQ(cuenta(QStringLiteral("TA_CONFIGURACION WHERE CLAVE = 'PIVA'")), 0);

    // The same step run again over its own rows (its version record lost) adds nothing.
    ejecutar(QStringLiteral("DELETE FROM KD_VERSION_DATOS"));
    const QStringList antes = contenido();
    ASSERT_TRUE(Esquema::aplicarDatosDeReferencia(*cn).ok);
    QStringList despues = contenido();
    EXPECT_EQ(despues.size(), antes.size() + 2) << "only the two rows deleted come back";
    EXPECT_EQ(cuenta(QStringLiteral("KD_VERSION_DATOS")), 1);
}

// A company's own rows under the keys the step fills are left as they were: another book of its
// invoices, its VAT rate, its description of a condition and a cash account of its own.
TEST_F(DatosDeReferencia, LasFilasPropiasDeLaEmpresaQuedanComoEstaban)
{
    for (const char *sql :
         {"INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, A_SUC_DEFAULT, "
          "A_ULTIMO_NRO, "
          "A_NRO_HASTA) VALUES ('FC', 2, 'Factura propia', 'ventas', 'A', 3, 57, 500)",
          "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'PIVA', '10.5')",
          "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   1', 'R. INSCRIPTO')",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago) "
          "VALUES ('1.1.1.01', 'CAJA CENTRAL', 'EF', 'EF')"})
        ejecutar(QString::fromLatin1(sql));

    const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();

    EXPECT_EQ(cuenta(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'FC'")), 1);
    QStringList libro;
    for (const char *columna : {"TALONARIO", "LETRAS", "A_SUC_DEFAULT", "A_ULTIMO_NRO", "A_NRO_HASTA"})
        libro << valor(
            QStringLiteral("SELECT %1 FROM V_TA_CPTE WHERE CODIGO = 'FC'").arg(QLatin1String(columna)));
    EXPECT_EQ(libro.join(u'|'), QStringLiteral("2|A|3|57|500"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'PIVA'")),
              QStringLiteral("10.5"));
    EXPECT_EQ(cuenta(QStringLiteral("TA_CONFIGURACION WHERE CLAVE = 'PIVA'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   1'")),
              QStringLiteral("R. INSCRIPTO"));
    EXPECT_EQ(cuenta(QStringLiteral("MA_CUENTAS WHERE CodigoOpcional = 'EF'")), 1)
        << "the company's cash stays the one";
    // What the company lacked is there.
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'NC'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("TA_CONDIVA")), 4);
}

// A step that fails is undone whole, the data stay at the version before it and the message names
// the step; the schema's own version is not touched. Through Esquema::aplicar the failure is the
// result's.
TEST_F(DatosDeReferencia, UnPasoQueFallaSeDeshaceYDiceCual)
{
    const Migracion uno{
        1, QStringLiteral("Condición uno"),
        QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('  91', 'UNO')")};
    const Migracion dosRoto{
        2, QStringLiteral("Condición dos"),
        QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('  92', 'DOS')\nGO\n"
                       "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('  91', 'REPETIDA')")};
    const int esquema = Esquema::versionActual(*cn);

    const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn, {uno, dosRoto});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.version, 1);
    for (const char *parte : {"paso 2", "Condición dos", "versión 1"})
        EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(parte))) << r.mensaje.toStdString();
    EXPECT_EQ(cn->nivelTransaccion(), 0);
    EXPECT_EQ(Esquema::versionDatosActual(*cn), 1);
    EXPECT_EQ(Esquema::versionActual(*cn), esquema);
    EXPECT_EQ(cuenta(QStringLiteral("TA_CONDIVA WHERE CODIGO = '  91'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("TA_CONDIVA WHERE CODIGO = '  92'")), 0)
        << "the failed step is undone whole";

    // The program's own list goes on from there, its step 1 being taken as done.
    EXPECT_TRUE(Esquema::aplicar(*cn).ok);
    ejecutar(QStringLiteral("DELETE FROM KD_VERSION_DATOS"));
    ejecutar(QStringLiteral("DROP TABLE TA_CONDIVA"));
    const Esquema::Resultado fallo = Esquema::aplicar(*cn);
    EXPECT_FALSE(fallo.ok);
    EXPECT_EQ(fallo.version, esquema) << "the schema stays at its version";
    EXPECT_TRUE(fallo.mensaje.contains(QStringLiteral("datos de referencia"))) << fallo.mensaje.toStdString();
    EXPECT_EQ(Esquema::versionDatosActual(*cn), 0);
}

} // namespace
