// The reference data step of the schema on the engine of this run: what a new company gets, that
// it runs once per version, that it never touches a company's own rows and that a failing step is
// undone whole and reported.
#include "schema/esquema.h"
#include "support/base_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

using Esquema::Migracion;

// A database with every migration applied and no reference data yet.
class DatosDeReferencia : public prueba::ConBase {
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(base = prueba::baseConEsquema());
        cn = std::make_unique<ADODB::Connection>();
        cn->Open(base->cadena());
        ASSERT_EQ(Esquema::versionActual(*cn), Esquema::versionFinal());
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
    // The columns of the first row of a query, as texts joined by "|" ("<ninguna>" without a row).
    QString fila(const QString &sql)
    {
        auto rs = cn->Execute(sql);
        if (!rs || rs->Eof())
            return QStringLiteral("<ninguna>");
        QStringList l;
        for (int i = 0; i < rs->FieldCount(); ++i)
            l << rs->Fields(i).Value().textoNoNulo();
        return l.join(u'|');
    }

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
              "SELECT * FROM MA_CUENTAS ORDER BY CODIGO",
              "SELECT * FROM V_TA_Input_Vadoza ORDER BY IdMotivoVta, CondIva", "SELECT * FROM TA_CUENTASIVA",
              "SELECT * FROM MA_SUBDIARIOS ORDER BY CODIGO",
              "SELECT * FROM MA_SUBDIARIOSCOMPROBANTES ORDER BY TC"}) {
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
    } tipos[] = {{"FC", "ABC", "D"},   {"NC", "ABC", "H"},   {"ND", "ABC", "D"},    {"TK", "ABCX", "D"},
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
        {"SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   4'", "EXENTO"},
        {"SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   7'", "CLIENTE DEL EXTERIOR"},
        {"SELECT DESCRIPCION FROM TA_TIPODOCUMENTO WHERE CODIGO = '  80'", "CUIT"},
        {"SELECT DESCRIPCION FROM TA_TIPODOCUMENTO WHERE CODIGO = '  96'", "DNI"},
        {"SELECT COUNT(*) FROM TA_ESTADOS", "24"},
        {"SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '  21'", "SANTA FE"},
        {"SELECT DESCRIPCION FROM V_TA_Unidad WHERE IdUnidad = '  UN'", "UNIDAD"},
        {"SELECT DESCRIPCION FROM TA_MONEDAS WHERE CODIGO = '   1'", "PESOS"},
        {"SELECT CantidadDias FROM V_TA_Cpra_Vta WHERE IDCOND_CPRA_VTA = '   1'", "0"},
        {"SELECT DESCRIPCION FROM V_TA_MotivoVta WHERE IdMotivoVta = '   1'", "VENTAS GENERALES"},
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'PIVA'", "21"},
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'EQU_CBCT'", "CBCT"},
        // The captions of the document's sections, for the sales form's tabs and the totals rows.
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'SolapaServicios'", "Detalle de Servicios"},
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'SolapaArticulos'", "Detalle de Artículos"},
        {"SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'SolapaOConceptos'", "Detalle de Otros Conceptos"},
        // The cash payment means the totals dialog proposes, and its account.
        {"SELECT c.MedioDePago FROM TA_CONFIGURACION a INNER JOIN MA_CUENTAS c ON "
         "c.CodigoOpcional = a.VALOR WHERE a.CLAVE = 'MedioDePagoContado'",
         "EF"},
    };
    for (const Fila &f : filas)
        EXPECT_EQ(valor(QString::fromUtf8(f.consulta)), QString::fromUtf8(f.esperado)) << f.consulta;
}

// A company without any accounting configuration gets a basic one its sales entry and the collection
// entry of its cash receipts can post with: the accounts of sales motive 1 for every VAT condition
// (the exempt one to the exempt sales account), its VAT and withholding accounts, and a sub-journal
// for the accounting type of every sales type and of the cash receipt; every account named is in the
// chart.
TEST_F(DatosDeReferencia, UnaEmpresaSinContabilidadRecibeLaBasica)
{
    const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();

    struct Motivo {
        const char *condicion, *servicios, *repuestos, *otros;
    } motivos[] = {{"   1", "4.1.02", "4.1.01", "4.1.03"},
                   {"   3", "4.1.02", "4.1.01", "4.1.03"},
                   {"   4", "4.1.04", "4.1.04", "4.1.04"},
                   {"   5", "4.1.02", "4.1.01", "4.1.03"},
                   {"   7", "4.1.04", "4.1.04", "4.1.04"}};
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_Input_Vadoza")), 5);
    for (const Motivo &m : motivos)
        EXPECT_EQ(
            fila(QStringLiteral("SELECT Servicios, Repuestos, Otros, DFI_IVARI, V_DFI_DESCUENTO, "
                                "COSTO_MERCADERIA FROM V_TA_Input_Vadoza WHERE IdMotivoVta = '   1' AND "
                                "CondIva = '%1'")
                     .arg(QLatin1String(m.condicion))),
            QStringLiteral("%1|%2|%3|2.1.01|5.1.01|5.1.02")
                .arg(QLatin1String(m.servicios), QLatin1String(m.repuestos), QLatin1String(m.otros)))
            << m.condicion;

    EXPECT_EQ(cuenta(QStringLiteral("TA_CUENTASIVA")), 1);
    EXPECT_EQ(
        fila(QStringLiteral("SELECT DFI_IVARI, DFI_IVACF, DFI_IVARM, V_DFI_DESCUENTO, CB_RETIVA, CB_RETIB, "
                            "CB_RETGAN, CB_DESCUENTO FROM TA_CUENTASIVA")),
        QStringLiteral("2.1.01|2.1.01|2.1.01|5.1.01|1.1.05|1.1.06|1.1.07|5.1.01"));

    // Every account the configuration names, by its code in the chart.
    QStringList nombradas;
    for (const char *columna :
         {"Servicios", "Repuestos", "Otros", "DFI_IVARI", "V_DFI_DESCUENTO", "COSTO_MERCADERIA"})
        nombradas << QStringLiteral("SELECT %1 AS CUENTA FROM V_TA_Input_Vadoza").arg(QLatin1String(columna));
    for (const char *columna : {"DFI_IVARI", "DFI_IVACF", "DFI_IVARM", "V_DFI_DESCUENTO", "CB_RETIVA",
                                "CB_RETIB", "CB_RETGAN", "CB_DESCUENTO"})
        nombradas << QStringLiteral("SELECT %1 AS CUENTA FROM TA_CUENTASIVA").arg(QLatin1String(columna));
    EXPECT_EQ(cuenta(QStringLiteral("(%1) n WHERE NOT EXISTS (SELECT 1 FROM MA_CUENTAS c WHERE c.CODIGO = "
                                    "n.CUENTA)")
                         .arg(nombradas.join(QStringLiteral(" UNION ALL ")))),
              0);
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '2.1.01'")),
              QStringLiteral("IVA DEBITO FISCAL"));

    // The accounting type of each sales type and of the cash receipt, through its setting, to its
    // sub-journal.
    struct Registro {
        const char *tipo, *subdiario;
    } registros[] = {{"FC", "VTA"}, {"NC", "VTA"},   {"ND", "VTA"},
                     {"TK", "VTA"}, {"TKFC", "VTA"}, {"CBCT", "CAJ"}};
    for (const Registro &g : registros)
        EXPECT_EQ(
            valor(QStringLiteral("SELECT d.CODIGO FROM TA_CONFIGURACION a INNER JOIN "
                                 "MA_SUBDIARIOSCOMPROBANTES s ON s.TC = a.VALOR INNER JOIN MA_SUBDIARIOS d "
                                 "ON d.CODIGO = s.Subdiario WHERE a.CLAVE = 'EQU_%1'")
                      .arg(QLatin1String(g.tipo))),
            QLatin1String(g.subdiario))
            << g.tipo;

    // Nothing of the step's own working is left in the company's database.
    EXPECT_TRUE(cn->OpenSchema(ADODB::adSchemaTables,
                               {Valor(), Valor(), Valor(QStringLiteral("KD_PASO_CONTABILIDAD")), Valor()})
                    ->Eof());
}

// A database made when condition 7 was named the exempt one gets condition 4 as the exempt customer,
// with the exempt accounts the basic accounting gave the general motive, and 7 becomes the customer
// abroad; a name the company gave condition 7, or a condition 4 of its own, stays.
TEST_F(DatosDeReferencia, LaCondicionExentaEsLaCuatroYLaSieteElExterior)
{
    struct Caso {
        const char *nombre, *siete, *cuatro, *sieteDespues, *cuatroDespues, *cuentaCuatro;
    } casos[] = {
        {"base anterior", "EXENTO", nullptr, "CLIENTE DEL EXTERIOR", "EXENTO", "4.1.04"},
        {"nombre propio", "EXPORTACION", nullptr, "EXPORTACION", "EXENTO", "4.1.04"},
        {"cuatro propio", "EXENTO", "EXENTO PROPIO", "CLIENTE DEL EXTERIOR", "EXENTO PROPIO", "4.1.04"},
    };
    const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn);
    ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral("DELETE FROM TA_CONDIVA WHERE CODIGO = '   4'"));
        ejecutar(QStringLiteral("DELETE FROM V_TA_Input_Vadoza WHERE CondIva = '   4'"));
        ejecutar(QStringLiteral("UPDATE TA_CONDIVA SET DESCRIPCION = '%1' WHERE CODIGO = '   7'")
                     .arg(QLatin1String(c.siete)));
        if (c.cuatro)
            ejecutar(QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   4', '%1')")
                         .arg(QLatin1String(c.cuatro)));
        ejecutar(QStringLiteral("DELETE FROM KD_VERSION_DATOS WHERE VERSION >= 5"));

        const Esquema::Resultado otra = Esquema::aplicarDatosDeReferencia(*cn);
        ASSERT_TRUE(otra.ok) << otra.mensaje.toStdString();
        EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   7'")),
                  QLatin1String(c.sieteDespues));
        EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIPCION FROM TA_CONDIVA WHERE CODIGO = '   4'")),
                  QLatin1String(c.cuatroDespues));
        EXPECT_EQ(
            valor(QStringLiteral("SELECT Servicios FROM V_TA_Input_Vadoza WHERE IdMotivoVta = '   1' AND "
                                 "CondIva = '   4'")),
            QLatin1String(c.cuentaCuatro));
    }
}

// A company that configured any part of its accounting (a motive's accounts, its VAT accounts, or the
// sub-journal of a type, here even the very one the basic configuration gives) keeps its own and
// gets nothing of the basic one: no other rows of those tables, no sub-journals, no accounts.
TEST_F(DatosDeReferencia, UnaEmpresaConContabilidadPropiaNoRecibeLaBasica)
{
    struct Propia {
        const char *tabla, *alta, *lectura;
    } propias[] = {
        {"V_TA_Input_Vadoza",
         "INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva, Repuestos) VALUES ('   1', '   3', '41000')",
         "SELECT * FROM V_TA_Input_Vadoza"},
        {"TA_CUENTASIVA", "INSERT INTO TA_CUENTASIVA (DFI_IVARI, CB_RETIVA) VALUES ('21100', '11500')",
         "SELECT * FROM TA_CUENTASIVA"},
        {"MA_SUBDIARIOSCOMPROBANTES",
         "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTA')",
         "SELECT * FROM MA_SUBDIARIOSCOMPROBANTES"},
    };
    for (const Propia &p : propias) {
        SCOPED_TRACE(p.tabla);
        for (const char *tabla : {"V_TA_Input_Vadoza", "TA_CUENTASIVA", "MA_SUBDIARIOS",
                                  "MA_SUBDIARIOSCOMPROBANTES", "MA_CUENTAS"})
            ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        ejecutar(QString::fromLatin1(p.alta));
        const QString propia = fila(QString::fromLatin1(p.lectura));

        const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn);
        ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
        EXPECT_EQ(r.version, Esquema::datosDeReferencia().constLast().version);

        for (const char *tabla : {"V_TA_Input_Vadoza", "TA_CUENTASIVA", "MA_SUBDIARIOSCOMPROBANTES"})
            EXPECT_EQ(cuenta(QLatin1String(tabla)), qstrcmp(tabla, p.tabla) == 0 ? 1 : 0) << tabla;
        EXPECT_EQ(fila(QString::fromLatin1(p.lectura)), propia) << "the company's row stays as it was";
        EXPECT_EQ(cuenta(QStringLiteral("MA_SUBDIARIOS")), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")), QStringLiteral("1.1.01"))
            << "only the cash account of the first step";
        EXPECT_EQ(cuenta(QStringLiteral("MA_CUENTAS")), 1);
        // The next case starts from a database whose reference data have not run.
        ejecutar(QStringLiteral("DELETE FROM KD_VERSION_DATOS"));
    }
}

// The basic accounting carries the rounding account of the sales entry, named by its setting; a
// company that already has an account for the rounding line (its own or the discounts account it
// falls back on), or a chart of its own, is left as it is.
TEST_F(DatosDeReferencia, LaContabilidadBasicaTraeLaCuentaDeRedondeo)
{
    const QString cuentaNombrada =
        QStringLiteral("SELECT c.DESCRIPCION FROM TA_CONFIGURACION a INNER JOIN MA_CUENTAS c ON c.CODIGO = "
                       "a.VALOR WHERE a.GRUPO = 'DATOS' AND a.CLAVE = 'CompraCuentaRedondeo'");
    struct Caso {
        const char *nombre, *antes, *cuenta;
        int redondeos;
    } casos[] = {
        {"empresa nueva", nullptr, "REDONDEOS", 1},
        {"con cuenta de redondeo propia",
         "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'CompraCuentaRedondeo', "
         "'5.1.01')",
         "DESCUENTOS OTORGADOS", 0},
        {"con la cuenta de descuentos",
         "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'CuentaDesCuentosOtorgados', "
         "'5.1.01')",
         "<ninguna>", 0},
        {"con contabilidad propia", "INSERT INTO TA_CUENTASIVA (DFI_IVARI) VALUES ('21100')", "<ninguna>", 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        for (const char *tabla : {"TA_CONFIGURACION", "MA_CUENTAS", "TA_CUENTASIVA", "V_TA_Input_Vadoza",
                                  "MA_SUBDIARIOS", "MA_SUBDIARIOSCOMPROBANTES"})
            ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
        if (k.antes)
            ejecutar(QString::fromUtf8(k.antes));
        const Esquema::Resultado r = Esquema::aplicarDatosDeReferencia(*cn);
        ASSERT_TRUE(r.ok) << r.mensaje.toStdString();
        EXPECT_EQ(valor(cuentaNombrada), QLatin1String(k.cuenta));
        EXPECT_EQ(cuenta(QStringLiteral("MA_CUENTAS WHERE DESCRIPCION = 'REDONDEOS'")), k.redondeos);
        EXPECT_EQ(cuenta(QStringLiteral("TA_CONFIGURACION WHERE CLAVE = 'CompraCuentaRedondeo'")),
                  k.redondeos + (qstrcmp(k.nombre, "con cuenta de redondeo propia") == 0 ? 1 : 0));
        // The next case starts from a database whose reference data have not run.
        ejecutar(QStringLiteral("DELETE FROM KD_VERSION_DATOS"));
    }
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
          "VALUES ('1.1.1.01', 'CAJA CENTRAL', 'EF', 'EF')",
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('2.1.01', 'IVA DF 21%')"})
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
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '2.1.01'")),
              QStringLiteral("IVA DF 21%"));
    // What the company lacked is there.
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_CPTE WHERE CODIGO = 'NC'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("TA_CONDIVA")), 5);
    EXPECT_EQ(cuenta(QStringLiteral("V_TA_Input_Vadoza")), 5);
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
