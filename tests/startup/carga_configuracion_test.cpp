// The settings loaded at start and the company data of a business unit, on the engine of this run.
#include "schema/demo.h"
#include "startup/ajustes_prueba.h"
#include "startup/arranque.h"
#include "startup/empresa.h"
#include "util/globales.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

// The helpers here fill the settings, user and business unit tables, a test then runs
// CargaConfiguracion, and the outcome is read back from the globals and from the tables. The
// database, the log and the row helpers come from prueba::ConAjustes, so its own set-up and
// tear-down have to keep running.
class CargaConfiguracionTest : public prueba::ConAjustes {
protected:
    void TearDown() override
    {
        // The focus colours are globals that outlive the test object, so they go back to 0 here.
        // Otherwise the colours of one test would still be held when the next one starts.
        gColorFondoFoco = gColorLetraFoco = 0;
        prueba::ConAjustes::TearDown();
    }

    // A setting written straight into the table (a null pointer writes a null value).
    void ajuste(const QString &clave, const char *valor)
    {
        // NULL has to go in as a bare word; passed through SQLValue it would become a text. Other
        // values are read as UTF-8, so an accented one such as "Sí" reaches the table as written.
        fila(clave, valor ? DB_Dll::SQLValue(Valor(QString::fromUtf8(valor))) : QStringLiteral("NULL"));
    }
    void vaciarAjustes() { ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION")); }
    // The stored values of a key, in the table's order.
    QStringList valores(const QString &clave)
    {
        // A list is returned instead of a single text so that the number of rows can be checked
        // too: an empty list means the key has no row, and two entries would mean a row was added
        // where one should have been updated.
        QStringList r;
        for (const auto &f :
             filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = %1 ORDER BY ID")
                       .arg(DB_Dll::SQLValue(Valor(clave)))))
            r << f[QStringLiteral("VALOR")].textoNoNulo();
        return r;
    }
    // The name and the system are quoted here, but the last two arguments are pasted into the
    // statement as SQL. The caller passes NULL, 0 or a literal with its own quotes, such as '
    // 2'.
    void usuario(const QString &nombre, const QString &sistema, const QString &unegocioSql,
                 const QString &verproformaSql)
    {
        ejecutar(
            *db,
            QStringLiteral(
                "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, UNegocio, verproforma) VALUES (%1, %2, %3, %4)")
                .arg(DB_Dll::SQLValue(Valor(nombre)), DB_Dll::SQLValue(Valor(sistema)), unegocioSql,
                     verproformaSql));
    }
    // Apart from the code, the arguments are SQL literals and bring their own quotes. This lets a
    // test tell a null CUIT (NULL) from an empty one ('').
    void unidad(const QString &codigo, const QString &razonSocialSql, const QString &cuitSql,
                const QString &pdvSql)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, razon_social, Cuit, PDV) "
                          "VALUES (%1, 'UNIDAD', %2, %3, %4)")
                          .arg(DB_Dll::SQLValue(Valor(codigo)), razonSocialSql, cuitSql, pdvSql));
    }
    // A load from scratch within one test: what an earlier load kept where a load finds nothing (the
    // unit, the company's condition text, the decimals, the focus colours) is cleared first.
    void cargarDeNuevo()
    {
        gUnidadNegocio.clear();
        gCondicionIvaEmpresaTexto.clear();
        gCantidadDecimales.clear();
        gColorFondoFoco = gColorLetraFoco = 0;
        CargaConfiguracion();
    }

    DialogosDePrueba dialogos; // nothing is shown
};

TEST_F(CargaConfiguracionTest, AStartOnAnEmptySettingsTable)
{
    // Cleared so that the name checked after the load can only have been put there by the load
    // itself.
    gTablaConfiguracion.clear();
    gColorFondoFoco = 16777215; // white back and black letters, as the road leaves them
    gColorLetraFoco = 0;
    CargaConfiguracion();

    EXPECT_EQ(gTablaConfiguracion, QStringLiteral("ta_configuracion"));
    // No key has a row here, yet both kinds of flag must come out false: the SI flags because the
    // value is not "SI", the NO flags because a blank counts as "NO".
    for (bool flag :
         {gMostrarStockenConsultas, gExigeClaveConsultaLike, gUsaConsultaLike, gConfidencialidad,
          gUsaMultilesMonedas, gUsaFacturaProforma, gUsaStockUdKg, gRazonSocialPorUneg, gModificaCPrecio,
          gMaderera, gPideClaveStockNeg, gPideClaveMarkUpBase, gPideClaveLimiteCredito, gBloqueoActivo,
          gUtilizarFechaDia, gLoteAutomaticoIngreso, gLoteAutomaticoIngresoOP})
        EXPECT_FALSE(flag);
    for (const QString *t :
         {&gTituloClientes, &gTituloProveedores, &gUnidadMedidaM3, &gUnidadMedidaBL, &gUnidadMedidaKG,
          &gMadTiras, &gMadP2, &gMadML, &gMadM2, &gMadHojas, &gMadMLP2, &gMadM2P2, &gMadMLM2})
        EXPECT_EQ(*t, QString());
    EXPECT_EQ(gCantidadDecimales, QStringLiteral(" ")) << "a raw text keeps the blank of a missing key";
    EXPECT_EQ(gPeriodo, 0);
    EXPECT_EQ(gMaxDto, Moneda());
    // The row limit is a raw text too, but a blank is replaced by its default, so it does not keep
    // the blank as the decimals do.
    EXPECT_EQ(gTopDefault, QStringLiteral("1000"));
    // Unit codes are four characters wide and right-aligned, hence the three blanks before the 1.
    // A comparison with a plain "1" would fail.
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   1"));
    EXPECT_EQ(gCondicionIvaEmpresa, 1);

    // Neither colour set, so both read 0: the defaults are written and the back takes its own.
    EXPECT_EQ(valores(QStringLiteral("CFONDO")), QStringList{QStringLiteral("16774118")});
    EXPECT_EQ(valores(QStringLiteral("CLETRA")), QStringList{QStringLiteral("0")});
    const auto escritas = filas(QStringLiteral("SELECT GRUPO, PoliticaNegocio FROM TA_CONFIGURACION"));
    // Exactly two rows shows that the load stores the colour pair and writes no defaults for the
    // other missing settings. Stopping here on a different count keeps the loop from passing over
    // an empty result.
    ASSERT_EQ(escritas.size(), 2);
    for (const auto &f : escritas) {
        EXPECT_EQ(f[QStringLiteral("GRUPO")].texto(), QStringLiteral("DATOS"));
        EXPECT_FALSE(f[QStringLiteral("POLITICANEGOCIO")].CBool());
    }
    EXPECT_EQ(gColorFondoFoco, 16774118);
    EXPECT_EQ(gColorLetraFoco, 0);
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
}

// Each reading rule on the values that tell it apart, one value per load.
TEST_F(CargaConfiguracionTest, ReadingRules)
{
    using Lectura = std::function<QString()>;
    // The reader captures the global itself by reference, because the table of cases is built
    // before any load has run. A captured copy would return the value from before the load.
    const auto flag = [](const bool &g) -> Lectura {
        return [&g] { return g ? QStringLiteral("V") : QStringLiteral("F"); };
    };
    const auto texto = [](const QString &g) -> Lectura { return [&g] { return g; }; };
    // One row stores one key, loads, and compares what the reader returns, as text, with the
    // expected value. The rows 12.5 and 13.5 belong together: they give 12 and 14, so a half goes
    // to the even neighbour. Rounding halves up would give 13 for the first, and cutting the
    // fraction would give 13 for the second.
    struct Caso {
        const char *clave;
        const char *valor; // nullptr: a null value
        Lectura leer;
        const char *esperado;
    } casos[] = {
        // SI flags: exactly "SI" in any case.
        {"MostrarStockenConsultas", "si", flag(gMostrarStockenConsultas), "V"},
        {"UsaConsultaLike", " SI", flag(gUsaConsultaLike), "F"},
        {"UsaConsultaLike", "SI ", flag(gUsaConsultaLike), "F"},
        {"SS_CONFIDENCIALIDAD", "Sí", flag(gConfidencialidad), "F"},
        {"UTILIZARFECHADIA", "Si", flag(gUtilizarFechaDia), "V"},
        {"AsignacionAutomaticaDeLoteINGOP", "SI", flag(gLoteAutomaticoIngresoOP), "V"},
        {"AsignacionAutomaticaDeLoteING", "NO", flag(gLoteAutomaticoIngreso), "F"},
        // The trimmed SI flag.
        {"RazonSocialPorUneg", "  si ", flag(gRazonSocialPorUneg), "V"},
        // NO flags: false for blank or "NO", true for anything else.
        {"MADERERA", "no", flag(gMaderera), "F"},
        {"MADERERA", "   ", flag(gMaderera), "F"},
        {"MADERERA", nullptr, flag(gMaderera), "F"},
        {"MADERERA", "x", flag(gMaderera), "V"},
        {"PideClave_StockNeg", " NO", flag(gPideClaveStockNeg), "V"},
        {"V_ModificaCPrecio", "SI", flag(gModificaCPrecio), "V"},
        // Texts are trimmed, raw texts are not.
        {"TituloClientes", "  Socios ", texto(gTituloClientes), "Socios"},
        {"MAD_ML_M2", " ml/m2", texto(gMadMLM2), "ml/m2"},
        {"CantidadDecimales", " 3 ", texto(gCantidadDecimales), " 3 "},
        {"Top_Default", " 50", texto(gTopDefault), " 50"},
        {"Top_Default", "  ", texto(gTopDefault), "1000"},
        // Integers: the leading number, rounded.
        {"PERIODO", "2024abc", [] { return QString::number(gPeriodo); }, "2024"},
        {"PERIODO", "abc2024", [] { return QString::number(gPeriodo); }, "0"},
        {"PERIODO", "12.5", [] { return QString::number(gPeriodo); }, "12"},
        {"PERIODO", "13.5", [] { return QString::number(gPeriodo); }, "14"},
        // Amounts of the trimmed value, with either decimal mark.
        {"MaxDto", " 12,5 ", [] { return gMaxDto.textoInvariante(); }, "12.5"},
        {"MaxDtoProforma", "7.25", [] { return gMaxDtoProforma.textoInvariante(); }, "7.25"},
        {"MaxDto", "abc", [] { return gMaxDto.textoInvariante(); }, "0"},
    };
    for (const Caso &c : casos) {
        // The null case is spelled out because a std::string cannot be built from a null pointer.
        SCOPED_TRACE(std::string(c.clave) + " = " + (c.valor ? c.valor : "NULL"));
        // Several cases use the same key, MADERERA for instance, so the row of the case before has
        // to go or the load would find two.
        vaciarAjustes();
        ajuste(QString::fromLatin1(c.clave), c.valor);
        cargarDeNuevo();
        EXPECT_EQ(c.leer(), QString::fromUtf8(c.esperado));
    }
    // Values that cannot be read as a number, such as "abc" for PERIODO or MaxDto, give 0 quietly
    // and leave no line in the log.
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
}

TEST_F(CargaConfiguracionTest, FocusColourRules)
{
    // Two separate rules are checked. A back of 16776960 or 0 is replaced in memory while its
    // stored row stays as it was. Equal back and letter colours cause the defaults to be written
    // to the table, yet the letters in memory keep the value read: 255 with 255 ends as 16774118
    // and 255 in memory, but 16774118 and 0 in the table.
    struct Caso {
        const char *fondo; // nullptr: no row
        const char *letra;
        std::int32_t fondoFoco;
        std::int32_t letraFoco;
        // The table's content after the load, which can differ from the colour in memory. A null
        // pointer expects that no row was created: with the back missing and letters 42 the two
        // read 0 and 42, which are unlike, so no defaults are written.
        const char *fondoGuardado;
        const char *letraGuardada;
    } casos[] = {
        {"16776960", "0", 16774118, 0, "16776960", "0"}, // cyan back: the pale blue
        {"0", "255", 15072511, 255, "0", "255"},         // black back: the pale yellow
        {"123456", "0", 123456, 0, "123456", "0"},       // kept
        {"255", "255", 16774118, 255, "16774118", "0"},  // alike: defaults written, letters kept
        {"16776960", "16776960", 16774118, 16776960, "16774118", "0"},
        {nullptr, "42", 15072511, 42, nullptr, "42"}, // a missing back reads 0
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.fondo ? c.fondo : "-") + " / " + c.letra);
        vaciarAjustes();
        // The call is skipped because ajuste with a null pointer would store a row holding a null
        // value, which is not the same as a missing key.
        if (c.fondo)
            ajuste(QStringLiteral("CFONDO"), c.fondo);
        ajuste(QStringLiteral("CLETRA"), c.letra);
        cargarDeNuevo();
        EXPECT_EQ(gColorFondoFoco, c.fondoFoco);
        EXPECT_EQ(gColorLetraFoco, c.letraFoco);
        // The writer updates the rows there are rather than adding others.
        EXPECT_EQ(valores(QStringLiteral("CFONDO")),
                  c.fondoGuardado ? QStringList{QString::fromLatin1(c.fondoGuardado)} : QStringList());
        EXPECT_EQ(valores(QStringLiteral("CLETRA")), QStringList{QString::fromLatin1(c.letraGuardada)});
    }
}

TEST_F(CargaConfiguracionTest, TheUsersRowGivesTheBusinessUnitAndNarrowsProformas)
{
    // The setting is read first and the user's permission can only take away from it: "SI" with
    // permission 0 ends off, while "NO" with permission 1 stays off. The unit comes from the same
    // row, and both a null and an empty one fall back to unit 1.
    struct Caso {
        const char *usaProforma; // the setting
        const char *unegocio;    // SQL literal
        const char *verproforma; // SQL literal
        bool proforma;
        const char *unidad;
    } casos[] = {
        {"SI", "'   2'", "0", false, "   2"}, {"SI", "'   2'", "1", true, "   2"},
        {"si", "NULL", "NULL", true, "   1"}, // a null permission leaves it on; no unit gives unit 1
        {"NO", "'  7'", "1", false, "  7"},   // the user's permission is not read: still off
        {"SI", "''", "0", false, "   1"},
    };
    // The apostrophe would break a query that pasted the name in without escaping it.
    gUsuarioLogeado = QStringLiteral("O'Brien");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usaProforma) + " " + c.unegocio + " " + c.verproforma);
        ejecutar(*db, QStringLiteral("DELETE FROM TA_USUARIOS"));
        vaciarAjustes();
        ajuste(QStringLiteral("UsaFacturaProforma"), c.usaProforma);
        // The row is found by the user's name although its system is "OTRO", so the system column
        // does not decide the match.
        usuario(gUsuarioLogeado, QStringLiteral("OTRO"), QString::fromLatin1(c.unegocio),
                QString::fromLatin1(c.verproforma));
        cargarDeNuevo();
        EXPECT_EQ(gUsaFacturaProforma, c.proforma);
        EXPECT_EQ(gUnidadNegocio, QString::fromLatin1(c.unidad));
    }

    // The name is compared without regard to case.
    gUsuarioLogeado = QStringLiteral("o'brien");
    // A unit that no earlier case used proves that the row was found again under the other
    // spelling, since cargarDeNuevo has cleared the unit before the load.
    ejecutar(*db, QStringLiteral("UPDATE TA_USUARIOS SET UNegocio = '   3'"));
    cargarDeNuevo();
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   3"));

    // Without a row the unit keeps what it held.
    gUsuarioLogeado = QStringLiteral("NADIE");
    gUnidadNegocio = QStringLiteral("   5");
    // The plain load is called on purpose: cargarDeNuevo would clear the unit, and the value to be
    // kept would be gone.
    CargaConfiguracion();
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   5"));
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
}

TEST_F(CargaConfiguracionTest, SalesDecimalsOnlyInTheSalesFamily)
{
    // This program is the sales program of the system.
    EXPECT_TRUE(programasVentas().contains(QStringLiteral("GESTION"), Qt::CaseInsensitive));

    // The general setting is 2 in every case. The sales setting replaces it when the running
    // program is in the family and the value is neither blank, zero nor missing. It is taken raw,
    // so " 3" keeps its blank.
    struct Caso {
        bool enLaFamilia;
        const char *vadoza; // nullptr: no row
        const char *esperado;
    } casos[] = {
        {true, "4", "4"},  {true, " 3", " 3"},   {true, "0", "2"},
        {true, "  ", "2"}, {true, nullptr, "2"}, {false, "4", "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.enLaFamilia ? "ventas " : "otro ") + (c.vadoza ? c.vadoza : "-"));
        vaciarAjustes();
        ajuste(QStringLiteral("CantidadDecimales"), "2");
        if (c.vadoza)
            ajuste(QStringLiteral("CantidadDecimalesVadoza"), c.vadoza);
        // The tests run as "startup_tests"; names compare without regard to case.
        QStringList familia{QStringLiteral("gestion")};
        // The running program's name is added in upper case, so the match also depends on case
        // being ignored. Without it the list holds just "gestion", which is not the name of the
        // test program.
        if (c.enLaFamilia)
            familia << ToziJix2::NombreEjecutable().toUpper();
        fijarProgramasVentas(familia);
        CargaConfiguracion();
        EXPECT_EQ(gCantidadDecimales, QString::fromLatin1(c.esperado));
    }
}

TEST_F(CargaConfiguracionTest, CompanyVatConditionOfTheBusinessUnit)
{
    // The load starts from the company's condition and then looks at unit 1. If that unit has a
    // CUIT, the text of its own key replaces the company's, and the number follows when the text
    // can be converted. With "6" and "RI" the text becomes "RI" but the number stays 6; with "0"
    // the number becomes 1.
    struct Caso {
        const char *general;  // "CONDIVAEMPRESA"; nullptr: no row
        const char *cuit;     // the unit's CUIT, SQL literal; nullptr: no unit row
        const char *deUnidad; // "CONDICIONIVA_UN_1"; nullptr: no row
        int condicion;
        const char *texto;
    } casos[] = {
        {"6", nullptr, nullptr, 6, "6"},
        {nullptr, nullptr, nullptr, 1, " "}, // no number anywhere: 0, then 1
        {"0", nullptr, nullptr, 1, "0"},
        {"abc", nullptr, nullptr, 1, "abc"},
        {"6", "'30-1'", "4", 4, "4"}, // the unit's own condition
        {"6", "'30-1'", " 5 ", 5, "5"},
        {"6", "'30-1'", nullptr, 6, "6"}, // a unit without its own: the company's
        {"6", "'30-1'", "RI", 6, "RI"},   // no number: the company's setting stays
        {"6", "'30-1'", "0", 1, "0"},
        {"6", "NULL", "4", 6, "6"}, // a unit without CUIT reports the company's data
        {"6", "''", "4", 6, "6"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.general ? c.general : "-") + " / " + (c.cuit ? c.cuit : "-") + " / " +
                     (c.deUnidad ? c.deUnidad : "-"));
        vaciarAjustes();
        ejecutar(*db, QStringLiteral("DELETE FROM V_TA_UnidadNegocio"));
        // A back of 1 differs from the missing letters, which read 0, so these loads do not go
        // into writing the default colours.
        ajuste(QStringLiteral("CFONDO"), "1");
        if (c.general)
            ajuste(QStringLiteral("CONDIVAEMPRESA"), c.general);
        if (c.deUnidad)
            ajuste(QStringLiteral("CONDICIONIVA_UN_1"), c.deUnidad);
        // A null pointer leaves the unit without a row, while the text "NULL" creates a row whose
        // CUIT is null. Both end with the company's condition.
        if (c.cuit)
            unidad(QStringLiteral("   1"), QStringLiteral("'UNIDAD UNO'"), QString::fromLatin1(c.cuit),
                   QStringLiteral("'2'"));
        cargarDeNuevo();
        EXPECT_EQ(gCondicionIvaEmpresa, c.condicion);
        EXPECT_EQ(gCondicionIvaEmpresaTexto, QString::fromLatin1(c.texto));
    }
    // A condition that is no number is no failure worth a line in the log.
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
}

// Settings for the whole company plus two units: 7 has a CUIT and its own keys, 8 has neither. The
// blanks left around some values show which outputs DatosEmpresa trims and which it hands over as
// stored.
class DatosEmpresaTest : public CargaConfiguracionTest {
protected:
    void SetUp() override
    {
        CargaConfiguracionTest::SetUp();
        for (const auto &[clave, valor] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"NOMBRE", "LA EMPRESA "},
                 {"cuit", "30-00000000-0"},
                 {"CONDIVAEMPRESA", "1"},
                 {"INICIOACTIVIDADES", " 01/02/2003 "},
                 {"NROINGRESOSBRUTOS", " 901 "},
                 {"CALLE", "SAN MARTIN"},
                 {"NUMERO", "100"},
                 {"PISO", "2"},
                 {"Departamento", "B"},
                 {"INICIO_ACTIVIDADES_UN_7", " 07/07/2007 "},
                 {"INGRESOS_BRUTOS_UN_7", "777"},
                 {"CONDICIONIVA_UN_7", " 4 "},
                 {"DOMICILIO_UN_7", "RIVADAVIA 7 "}})
            ajuste(QString::fromLatin1(clave), valor);
        unidad(QStringLiteral("   7"), QStringLiteral("'UNIDAD SIETE '"), QStringLiteral("' 30-77777777-7 '"),
               QStringLiteral("' 0007'"));
        unidad(QStringLiteral("   8"), QStringLiteral("'UNIDAD OCHO'"), QStringLiteral("NULL"),
               QStringLiteral("'0008'"));
    }

    // The fields follow the order of the output arguments of DatosEmpresa. They are all QString,
    // so two swapped arguments would still compile and show up only as wrong values.
    struct Datos {
        QString razonSocial, cuit, inicio, ingresosBrutos, condicionIva, puntoVenta, domicilio;
    };
    Datos datos(const QString &unidadNegocio, const QString &puntoVentaAntes = QString())
    {
        Datos d;
        // The point of sale is filled before the call because DatosEmpresa leaves it alone when
        // the unit has no row. A marker such as "antes" makes that visible.
        d.puntoVenta = puntoVentaAntes;
        DatosEmpresa(unidadNegocio, d.razonSocial, d.cuit, d.inicio, d.ingresosBrutos, d.condicionIva,
                     d.puntoVenta, d.domicilio);
        return d;
    }
};

TEST_F(DatosEmpresaTest, AUnitWithItsCuitReportsItsOwnData)
{
    // The padded and the bare code must give the same result. The unit's settings keys end in the
    // code without blanks, as in CONDICIONIVA_UN_7.
    for (const QString &codigo : {QStringLiteral("   7"), QStringLiteral("7")}) {
        SCOPED_TRACE(codigo.toStdString());
        const Datos d = datos(codigo);
        EXPECT_EQ(d.razonSocial, QStringLiteral("UNIDAD SIETE ")) << "the unit's columns are not trimmed";
        EXPECT_EQ(d.cuit, QStringLiteral(" 30-77777777-7 "));
        EXPECT_EQ(d.inicio, QStringLiteral("07/07/2007"));
        EXPECT_EQ(d.ingresosBrutos, QStringLiteral("777"));
        EXPECT_EQ(d.condicionIva, QStringLiteral("4"));
        EXPECT_EQ(d.domicilio, QStringLiteral("RIVADAVIA 7"));
        EXPECT_EQ(d.puntoVenta, QStringLiteral("0007"));
        // Besides filling its outputs, DatosEmpresa updates the two globals for the VAT condition,
        // so calling it for another unit changes what the program holds.
        EXPECT_EQ(gCondicionIvaEmpresaTexto, QStringLiteral("4"));
        EXPECT_EQ(gCondicionIvaEmpresa, 4);
    }
}

TEST_F(DatosEmpresaTest, WithoutAUnitsCuitTheCompanyWideSettingsFillIn)
{
    const Datos sinCuit = datos(QStringLiteral("   8"), QStringLiteral("antes"));
    EXPECT_EQ(sinCuit.razonSocial, QStringLiteral("LA EMPRESA "));
    EXPECT_EQ(sinCuit.cuit, QStringLiteral("30-00000000-0"));
    EXPECT_EQ(sinCuit.inicio, QStringLiteral("01/02/2003"));
    EXPECT_EQ(sinCuit.ingresosBrutos, QStringLiteral("901"));
    EXPECT_EQ(sinCuit.condicionIva, QStringLiteral("1"));
    // Street and number are joined by one blank, number and floor by two, floor and flat by one.
    EXPECT_EQ(sinCuit.domicilio, QStringLiteral("SAN MARTIN 100  2 B"));
    EXPECT_EQ(sinCuit.puntoVenta, QStringLiteral("0008")) << "the point of sale is the unit's all the same";

    // A unit without a row, or no unit: the caller's point of sale stays.
    for (const QString &codigo : {QStringLiteral("   9"), QString()}) {
        SCOPED_TRACE(codigo.toStdString());
        const Datos d = datos(codigo, QStringLiteral("antes"));
        EXPECT_EQ(d.razonSocial, QStringLiteral("LA EMPRESA "));
        EXPECT_EQ(d.condicionIva, QStringLiteral("1"));
        EXPECT_EQ(d.puntoVenta, QStringLiteral("antes"));
    }

    // Missing floor and flat: each leaves its single blank.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE IN ('PISO', 'Departamento')"));
    // The five blanks at the end are the two before the floor, the blank standing for the floor,
    // the one before the flat and the blank standing for the flat.
    EXPECT_EQ(datos(QStringLiteral("   8")).domicilio, QStringLiteral("SAN MARTIN 100     "));
}

TEST_F(DatosEmpresaTest, AConditionThatIsNoNumberFailsAfterEveryOutputIsSet)
{
    ejecutar(*db,
             QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'RI' WHERE CLAVE = 'CONDICIONIVA_UN_7'"));
    // A value that neither the unit nor the company has, so the last check can tell that the
    // failed conversion left the number untouched.
    gCondicionIvaEmpresa = 3;
    // Declared outside the try and passed directly, because datos() would lose its outputs when
    // the error leaves it. CargaConfiguracion meets the same kind of text without failing, but a
    // direct caller of DatosEmpresa gets the type mismatch.
    Datos d;
    try {
        DatosEmpresa(QStringLiteral("   7"), d.razonSocial, d.cuit, d.inicio, d.ingresosBrutos,
                     d.condicionIva, d.puntoVenta, d.domicilio);
        ADD_FAILURE() << "no error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, ErroresVB::TypeMismatch);
    }
    EXPECT_EQ(d.condicionIva, QStringLiteral("RI"));
    EXPECT_EQ(d.domicilio, QStringLiteral("RIVADAVIA 7"));
    EXPECT_EQ(d.puntoVenta, QStringLiteral("0007"));
    EXPECT_EQ(gCondicionIvaEmpresaTexto, QStringLiteral("RI"));
    EXPECT_EQ(gCondicionIvaEmpresa, 3);
}

// The demo company starts with business unit 1 carrying the company's data.
TEST_F(CargaConfiguracionTest, TheDemoCompanyShowsItsBusinessUnit)
{
    Demo::crearEmpresaDemo(db->gCnn(), QStringLiteral("ADMIN"), QStringLiteral("clave"));
    // The logged-in user has the name given to the demo company, and has to be set before the
    // load, which looks up the user's row by it.
    gUsuarioLogeado = QStringLiteral("ADMIN");
    CargaConfiguracion();
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   1"));
    EXPECT_EQ(gCondicionIvaEmpresa, 1);
    EXPECT_EQ(gColorFondoFoco, 16774118);
    EXPECT_EQ(gColorLetraFoco, 0);
    EXPECT_EQ(gCantidadDecimales, QStringLiteral("2"));

    QString razonSocial, cuit, inicio, ingresosBrutos, condicionIva, puntoVenta, domicilio;
    DatosEmpresa(gUnidadNegocio, razonSocial, cuit, inicio, ingresosBrutos, condicionIva, puntoVenta,
                 domicilio);
    EXPECT_EQ(razonSocial, QStringLiteral("EMPRESA DEMO S.A."));
    EXPECT_EQ(cuit, QStringLiteral("30-71234567-1"));
    EXPECT_EQ(puntoVenta, QStringLiteral("0001"));
    EXPECT_EQ(condicionIva, QStringLiteral("1"));
    EXPECT_EQ(inicio, QStringLiteral("01/01/2020"));
    // Compared without outer blanks, since an address put together from street, number, floor and
    // flat can end in some.
    EXPECT_EQ(domicilio.trimmed(), QStringLiteral("AV. CORRIENTES 1234"));
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
}

// The road may run twice in one process: the second load reads everything again.
TEST_F(CargaConfiguracionTest, ASecondLoadInTheSameProcess)
{
    gUsuarioLogeado = QStringLiteral("ADMIN");
    // Unit 4 ties the rows together: the user points to it, its CUIT is filled, and
    // CONDICIONIVA_UN_4 holds its condition. The permission 0 turns proformas off in the first
    // load.
    usuario(gUsuarioLogeado, QStringLiteral("HB316LK"), QStringLiteral("'   4'"), QStringLiteral("0"));
    ajuste(QStringLiteral("UsaConsultaLike"), "SI");
    ajuste(QStringLiteral("UsaFacturaProforma"), "SI");
    ajuste(QStringLiteral("CONDIVAEMPRESA"), "6");
    ajuste(QStringLiteral("CONDICIONIVA_UN_4"), "4");
    unidad(QStringLiteral("   4"), QStringLiteral("'CUATRO'"), QStringLiteral("'30-4'"),
           QStringLiteral("'4'"));
    CargaConfiguracion();
    EXPECT_TRUE(gUsaConsultaLike);
    EXPECT_FALSE(gUsaFacturaProforma);
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   4"));
    EXPECT_EQ(gCondicionIvaEmpresa, 4);
    EXPECT_EQ(gColorFondoFoco, 16774118);

    // The changes between the loads are chosen so that a value kept from the first one would be
    // noticed: the flag goes from true to false, proformas from off to on and the condition from 4
    // to 6.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'NO' WHERE CLAVE = 'UsaConsultaLike'"));
    ejecutar(*db,
             QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'RI' WHERE CLAVE = 'CONDICIONIVA_UN_4'"));
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '255' WHERE CLAVE = 'CFONDO'"));
    ejecutar(*db, QStringLiteral("UPDATE TA_USUARIOS SET verproforma = 1"));
    // Nothing is cleared before this load, because what the first one left in the globals is part
    // of the test.
    CargaConfiguracion();
    EXPECT_FALSE(gUsaConsultaLike);
    EXPECT_TRUE(gUsaFacturaProforma) << "the setting is read again before the user narrows it";
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   4"));
    EXPECT_EQ(gCondicionIvaEmpresa, 6) << "the setting's value, not the first load's";
    // The stored letters are still the 0 written by the first load, so 255 is unlike them and is
    // kept both in memory and in the table.
    EXPECT_EQ(gColorFondoFoco, 255);
    EXPECT_EQ(valores(QStringLiteral("CFONDO")), QStringList{QStringLiteral("255")});
    EXPECT_EQ(valores(QStringLiteral("CLETRA")), QStringList{QStringLiteral("0")});
}

} // namespace
