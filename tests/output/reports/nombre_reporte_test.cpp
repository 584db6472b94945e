// The report file of a document and its copies, and the selection by document kind, on the engine
// of this run, over a temporary report folder.
#include "output/reports/nombre_reporte.h"
#include "output/reports/seleccion_reporte.h"

#include "document/servicios/impresora_comprobante.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using ModGlobal::ArchivosReporte;

// Gives each test a fresh schema and two temporary folders. `carpeta` is set as the report folder,
// and `otra` stands for a place outside it: the electronic forms folder, a business unit's folder,
// or a path that a stored name tries to reach. The helpers only lay out rows and files; the tests
// then call the engine and compare paths.
class ArchivoDeReporte : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // A failed assertion here makes gtest skip the test body, so no test runs against folders
        // that could not be created.
        ASSERT_TRUE(carpeta.isValid() && otra.isValid());
        // Has to come before the test body, because the expected paths built by `en` assume that
        // this folder is the report folder.
        ToziJix2::FijarCarpetaInformes(carpeta.path());
        estacion = ModGlobal::ClaveEstacionImpresion();
    }
    // A database error becomes a non-fatal failure that shows the statement, so the test goes on
    // and later expectations may fail as a consequence. Read the first failure first.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // A report file in the report folder (or another folder); its path.
    QString archivo(const QString &nombre, const QTemporaryDir *en = nullptr)
    {
        // The parameter `en` hides the method of the same name inside this body, which is why the
        // path is built here by hand.
        const QString ruta = QDir((en ? en : &carpeta)->path()).filePath(nombre);
        QFile f(ruta);
        // The file stays empty, since the tests compare paths and never open a report. Opening it
        // for writing is enough to create it.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return ruta;
    }
    // Only builds the path and creates nothing, so it can also name a file that does not exist.
    QString en(const QString &nombre) const { return QDir(carpeta.path()).filePath(nombre); }
    void fila(const QString &nombre, const QString &a1, const QString &a2 = {}, const QString &a3 = {},
              const QString &a4 = {})
    {
        // Empty arguments are stored as NULL, not as empty text. `fila("FC-A", ruta)` therefore
        // leaves Archivo2 to Archivo4 as NULL, which is the "solo Archivo" situation of the first
        // cases.
        const auto v = [](const QString &a) { return a.isEmpty() ? Valor::Null() : Valor(a); };
        sql(QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {Valor(nombre), v(a1), v(a2), v(a3), v(a4)});
    }
    void ajuste(const QString &clave, const QString &valor)
    {
        // Rows go under the group DATOS, the same group the case loop clears between cases.
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    void electronico(const QString &tc, const QString &id, const QString &fecha)
    {
        // The date is bound as the text given, which lets a test store something that is not a
        // date.
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, Fecha_CPTE) VALUES (?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(fecha)});
    }
    void unidad(const QString &codigo, const QString &pdv, bool efc, const QString &ruta)
    {
        // The code is stored as `CodigoFormateado` returns it. The RM-R case relies on this: it
        // creates unit "2" here and writes '   2' by hand in its document row.
        sql(QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, PDV, USAEFC, ruta_reporte) "
                           "VALUES (?, 'U', ?, ?, ?)"),
            {Valor(ToziJix2::CodigoFormateado(codigo)), Valor(pdv), Valor(efc), Valor(ruta)});
    }

    // QTemporaryDir deletes its folder on destruction, so files do not pass from one test to the
    // next.
    QTemporaryDir carpeta, otra;
    QString estacion;
};

// Republishes the protected helpers as public. The case lambdas reach them through an `Elecciones
// &`, and C++ does not let a test class derived from this one use protected members through a
// reference to its base.
class Elecciones : public ArchivoDeReporte {
public:
    using ArchivoDeReporte::ajuste;
    using ArchivoDeReporte::archivo;
    using ArchivoDeReporte::electronico;
    using ArchivoDeReporte::en;
    using ArchivoDeReporte::estacion;
    using ArchivoDeReporte::fila;
    using ArchivoDeReporte::otra;
    using ArchivoDeReporte::sql;
    using ArchivoDeReporte::unidad;
};

// One row of the table test. `preparar` writes the rows and files; `resultado` and `copias` are
// functions because the expected paths depend on the temporary folders of the running fixture.
struct CasoReporte {
    const char *nombre;
    std::function<void(Elecciones &)> preparar;
    // `reporte`, `usuario` and `id` are passed to `NombreReporte` as they are; `{}` in a case
    // means a null QString.
    QString reporte, usuario, id;
    std::function<QString(Elecciones &)> resultado;
    std::function<ArchivosReporte(Elecciones &)> copias;
};

ArchivosReporte cuatro(const QString &a)
{
    return {a, a, a, a};
}

TEST_F(Elecciones, ArchivoYCopiasPorFilaYPorCarpeta)
{
    using E = Elecciones;
    // Most cases share this name and id, so what changes the outcome is the set of rows and files
    // each one prepares.
    const QString FC = QStringLiteral("FC-A");
    const QString id = QStringLiteral("000100000123A");
    const std::vector<CasoReporte> casos = {
        {"fila de la estacion con solo Archivo: las otras copias toman el archivo por omision",
         [](E &e) {
             // This file is the default for copies 2 to 4. Without it the case could not tell a
             // fallback to the folder from a fallback to the common row.
             e.archivo(QStringLiteral("FC-A.rpt"));
             // The station row has the key "<estacion>|FC-A" and wins over the plain FC-A row
             // below, whose Comun.rpt must appear nowhere in the result.
             e.fila(e.estacion + QStringLiteral("|FC-A"), e.archivo(QStringLiteral("Propio.rpt")));
             e.fila(QStringLiteral("FC-A"), e.archivo(QStringLiteral("Comun.rpt")));
         },
         FC,
         {},
         id,
         [](E &e) { return e.en(QStringLiteral("Propio.rpt")); },
         [](E &e) {
             // Copy 1 is Propio.rpt and the NULL copies take FC-A.rpt. The next case differs:
             // there the common row's single file fills all four.
             const QString d = e.en(QStringLiteral("FC-A.rpt"));
             return ArchivosReporte{e.en(QStringLiteral("Propio.rpt")), d, d, d};
         }},
        {"fila comun con solo Archivo: las cuatro copias",
         [](E &e) { e.fila(QStringLiteral("FC-A"), e.archivo(QStringLiteral("Comun.rpt"))); },
         FC,
         {},
         id,
         [](E &e) { return e.en(QStringLiteral("Comun.rpt")); },
         [](E &e) { return cuatro(e.en(QStringLiteral("Comun.rpt"))); }},
        {"con texto de usuario no se lee la fila de la estacion",
         [](E &e) {
             e.archivo(QStringLiteral("RP_MV_3ros.rpt"));
             // This row would win if the user text were empty, as in the first case. With "PC|ANA"
             // given, it is passed over for the plain row.
             e.fila(e.estacion + QStringLiteral("|RP_MV_3ros"), e.archivo(QStringLiteral("Propio.rpt")));
             e.fila(QStringLiteral("RP_MV_3ros"), e.archivo(QStringLiteral("Terceros.rpt")));
         },
         QStringLiteral("RP_MV_3ros"),
         QStringLiteral("PC|ANA"),
         {},
         [](E &e) { return e.en(QStringLiteral("Terceros.rpt")); },
         [](E &e) {
             // Although the common row was chosen, copies 2 to 4 take the folder's own file here,
             // unlike the FC-A case with a common row.
             const QString d = e.en(QStringLiteral("RP_MV_3ros.rpt"));
             return ArchivosReporte{e.en(QStringLiteral("Terceros.rpt")), d, d, d};
         }},
        {"un nombre sin extension es el .rpt de la carpeta",
         [](E &e) {
             e.archivo(QStringLiteral("FACTURA.rpt"));
             // Stored without folder or extension: "FACTURA" resolves to FACTURA.rpt inside the
             // report folder.
             e.fila(QStringLiteral("FC-A"), QStringLiteral("FACTURA"));
         },
         FC,
         {},
         id,
         [](E &e) { return e.en(QStringLiteral("FACTURA.rpt")); },
         [](E &e) { return cuatro(e.en(QStringLiteral("FACTURA.rpt"))); }},
        {"sin fila ni archivo del nombre: el del tipo",
         [](E &e) { e.archivo(QStringLiteral("fc.rpt")); },
         FC,
         {},
         id,
         [](E &e) { return e.en(QStringLiteral("fc.rpt")); },
         [](E &e) { return cuatro(e.en(QStringLiteral("fc.rpt"))); }},
        {"tipo de compras sin archivo del nombre ni del tipo: CpteCompras.RPT",
         [](E &e) {
             // The loop does not clear V_TA_CPTE, so this row stays for the cases that follow. A
             // new case that uses FCC must allow for it.
             e.sql(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, SISTEMA) VALUES ('FCC', 'Compras')"));
             e.archivo(QStringLiteral("CpteCompras.RPT"));
         },
         QStringLiteral("FCC-A"),
         {},
         id,
         [](E &e) { return e.en(QStringLiteral("CpteCompras.RPT")); },
         [](E &e) { return cuatro(e.en(QStringLiteral("CpteCompras.RPT"))); }},
        {"LiqOpg toma OPG-X antes que PG-X",
         [](E &e) {
             // PG-X is inserted first, so taking the earliest row would give Pago.rpt and fail the
             // case.
             e.fila(QStringLiteral("PG-X"), e.archivo(QStringLiteral("Pago.rpt")));
             // Archivo2 is filled too, so copy 2 is Orden2.rpt, while the NULL copies 3 and 4 fall
             // back to LiqOpg.rpt.
             e.fila(QStringLiteral("OPG-X"), e.archivo(QStringLiteral("Orden.rpt")),
                    e.archivo(QStringLiteral("Orden2.rpt")));
             e.archivo(QStringLiteral("LiqOpg.rpt"));
         },
         QStringLiteral("LiqOpg"),
         {},
         {},
         [](E &e) { return e.en(QStringLiteral("Orden.rpt")); },
         [](E &e) {
             const QString d = e.en(QStringLiteral("LiqOpg.rpt"));
             return ArchivosReporte{e.en(QStringLiteral("Orden.rpt")), e.en(QStringLiteral("Orden2.rpt")), d,
                                    d};
         }},
        {"EEFC busca el registro electronico con EEFC y usa el formulario de FC-E",
         [](E &e) {
             // The record is stored under EEFC, yet the form expected is eFC-E.RPT: the lookup
             // keeps the full kind and the file name uses FC.
             e.electronico(QStringLiteral("EEFC"), QStringLiteral("000100000123E"),
                           QStringLiteral("15/03/2024"));
             // An ordinary report for FC-E also exists in the report folder; the expected result
             // shows that the electronic form takes precedence over it.
             e.archivo(QStringLiteral("FC-E.rpt"));
             e.archivo(QStringLiteral("eFC-E.RPT"), &e.otra);
             e.ajuste(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), e.otra.path());
         },
         QStringLiteral("EEFC-E"),
         {},
         QStringLiteral("000100000123E"),
         [](E &e) { return QDir(e.otra.path()).filePath(QStringLiteral("eFC-E.RPT")); },
         [](E &e) { return cuatro(QDir(e.otra.path()).filePath(QStringLiteral("eFC-E.RPT"))); }},
        {"antes del inicio del QR: el formulario _SINQR",
         [](E &e) {
             // The date decides the form's name: 28/02/2021 leads to eFC-B_SINQR.RPT, while the
             // 15/03/2024 of the case above leads to a name without the suffix.
             e.electronico(QStringLiteral("FC"), QStringLiteral("000100000123B"),
                           QStringLiteral("28/02/2021"));
             e.archivo(QStringLiteral("FC-B.rpt"));
             e.archivo(QStringLiteral("eFC-B_SINQR.RPT"), &e.otra);
             e.ajuste(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), e.otra.path());
         },
         QStringLiteral("FC-B"),
         {},
         QStringLiteral("000100000123B"),
         [](E &e) { return QDir(e.otra.path()).filePath(QStringLiteral("eFC-B_SINQR.RPT")); },
         [](E &e) { return cuatro(QDir(e.otra.path()).filePath(QStringLiteral("eFC-B_SINQR.RPT"))); }},
        {"unidad con usaefc y carpeta: su formulario, sin leer los ajustes",
         [](E &e) {
             e.electronico(QStringLiteral("FC"), QStringLiteral("000100000123E"),
                           QStringLiteral("15/03/2024"));
             e.archivo(QStringLiteral("FC-E.rpt"));
             // The unit's PDV, 0001, equals the first four digits of the id 000100000123E, and the
             // case adds no V_MV_CPTE row that would name the unit.
             e.unidad(QStringLiteral("1"), QStringLiteral("0001"), true, e.otra.path());
             e.archivo(QStringLiteral("eFC-E.RPT"), &e.otra);
             // A folder that does not exist: if the setting were used instead of the unit's
             // folder, the expected form could not be found.
             e.ajuste(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), QStringLiteral("/no/existe"));
         },
         QStringLiteral("FC-E"),
         {},
         QStringLiteral("000100000123E"),
         [](E &e) { return QDir(e.otra.path()).filePath(QStringLiteral("eFC-E.RPT")); },
         [](E &e) { return cuatro(QDir(e.otra.path()).filePath(QStringLiteral("eFC-E.RPT"))); }},
        {"remito R cuya unidad tiene RM-R.rpt: las cuatro copias, el resultado se queda",
         [](E &e) {
             e.archivo(QStringLiteral("RM-R.rpt"));
             // Here the unit comes from the document row. Its PDV is 0009 while the id starts with
             // 0001, so the point of sale cannot be what links them.
             e.sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, UNEGOCIO) "
                                  "VALUES ('RM', '000100000007R', 0, '   2')"));
             e.unidad(QStringLiteral("2"), QStringLiteral("0009"), false, e.otra.path());
             // The same file name exists in both folders, so only the folder tells them apart: the
             // returned path stays in `carpeta` and the four copies point to `otra`.
             e.archivo(QStringLiteral("RM-R.rpt"), &e.otra);
         },
         QStringLiteral("RM-R"),
         {},
         QStringLiteral("000100000007R"),
         [](E &e) { return e.en(QStringLiteral("RM-R.rpt")); },
         [](E &e) { return cuatro(QDir(e.otra.path()).filePath(QStringLiteral("RM-R.rpt"))); }},
    };
    for (const CasoReporte &c : casos) {
        // Adds the case's name to any failure raised in this iteration.
        SCOPED_TRACE(c.nombre);
        // SetUp runs once for the whole table, so the loop itself has to undo what the previous
        // case stored.
        sql(QStringLiteral("DELETE FROM TA_REPORTES"));
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS'"));
        sql(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS"));
        sql(QStringLiteral("DELETE FROM V_TA_UnidadNegocio"));
        // Leftover files would change later results. The FC-A.rpt of the first case, for example,
        // would be found before fc.rpt in the case that expects the kind's file.
        for (QTemporaryDir *d : {&carpeta, &otra})
            for (const QString &f : QDir(d->path()).entryList(QDir::Files))
                QFile::remove(QDir(d->path()).filePath(f));
        c.preparar(*this);
        ArchivosReporte copias;
        // The call also fills `copias` through the pointer, so it has to come before the
        // comparison of the copies.
        EXPECT_EQ(ModGlobal::NombreReporte(c.reporte, c.usuario, &copias, c.id), c.resultado(*this));
        EXPECT_EQ(copias, c.copias(*this));
    }
}

// A configured file that is not there is told to the operator, and the name's own file is used.
TEST_F(Elecciones, ArchivoConfiguradoQueNoExisteSeAvisaYSeTomaElPorOmision)
{
    const QString porOmision = archivo(QStringLiteral("FC-A.rpt"));
    // Falta.rpt is never created, so the row points to a missing file.
    fila(QStringLiteral("FC-A"), QStringLiteral("Falta.rpt"));
    DialogosDePrueba dialogos;
    // Two answers are queued because this call, which also asks for the copies, shows the warning
    // twice. The call with a null copies pointer in the next test queues one.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    ArchivosReporte copias;
    EXPECT_EQ(ModGlobal::NombreReporte(QStringLiteral("FC-A"), {}, &copias, QStringLiteral("000100000123A")),
              porOmision);
    EXPECT_EQ(copias, cuatro(porOmision));
    ASSERT_EQ(dialogos->vistos().size(), 2);
    const DialogoVisto v = dialogos->ultimo();
    EXPECT_EQ(v.titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(v.icono, vbCritical);
    EXPECT_EQ(v.texto, QStringLiteral("No se encuentra el Archivo Falta.rpt (FC-A) por favor verifique la "
                                      "configuración de Reportes\r\n Se tomara en su lugar el formulario ") +
                           ModGlobal::CarpetaReportes() + QStringLiteral("FC-A.rpt"));
}

// Stored names that climb out of the report folder name no file; hostile names reach the
// database bound.
TEST_F(Elecciones, NombresHostilesNoSalenDeLaCarpetaNiCambianLaConsulta)
{
    // The target really exists outside the report folder, so failing to find it cannot be put down
    // to a missing file.
    const QString afuera = QDir(otra.path()).filePath(QStringLiteral("secreto.rpt"));
    archivo(QStringLiteral("secreto.rpt"), &otra);
    const QString porOmision = archivo(QStringLiteral("FC-A.rpt"));
    // Uses backslashes, as in a stored Windows path, with the form ..\<folder>\secreto.rpt.
    const QString relativo =
        QStringLiteral("..\\") + QDir(otra.path()).dirName() + QStringLiteral("\\secreto.rpt");
    // Checks the premise that both temporary folders are siblings. If they were not, the relative
    // name would lead nowhere and the test would prove nothing.
    ASSERT_TRUE(QFile::exists(
        QDir(carpeta.path())
            .filePath(QStringLiteral("../") + QDir(otra.path()).dirName() + QStringLiteral("/secreto.rpt"))));
    fila(QStringLiteral("FC-A"), relativo);
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // The climbing name is treated like a missing file: the operator is warned and FC-A.rpt of
        // the report folder is returned.
        EXPECT_EQ(ModGlobal::NombreReporte(QStringLiteral("FC-A"), {}, nullptr, {}), porOmision);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("No se encuentra el Archivo ..")));
    }
    // No dialog answer is queued here; the name simply yields an empty path. A null and an empty
    // QString compare equal, so either satisfies this.
    EXPECT_EQ(ModGlobal::RutaArchivoReporte(QStringLiteral("../x.rpt")), QString());
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        EXPECT_EQ(ModGlobal::VerificaArchivoReporte(QString(), QStringLiteral("../../x")), QString());
    }
    EXPECT_NE(afuera, QString());

    // A configured full path is read as it stands.
    sql(QStringLiteral("DELETE FROM TA_REPORTES"));
    // The same outside file that was refused as a relative name is accepted as a full path, so the
    // folder limit concerns names that climb, not every location outside.
    fila(QStringLiteral("FC-A"), afuera);
    EXPECT_EQ(ModGlobal::NombreReporte(QStringLiteral("FC-A"), {}, nullptr, {}), afuera);

    // The apostrophe would close a literal if the name were pasted into the SQL text, and the rest
    // would then empty the table.
    const QString raro = QStringLiteral("O'Brien'; DELETE FROM TA_REPORTES; --");
    fila(raro, archivo(QStringLiteral("Raro.rpt")));
    EXPECT_EQ(ModGlobal::NombreReporte(raro, QStringLiteral("x"), nullptr, QStringLiteral("0001' OR '1'='1")),
              en(QStringLiteral("Raro.rpt")));
    // Two rows remain, FC-A and the odd name, which shows that the DELETE inside the name was
    // handled as data.
    EXPECT_EQ(filas(QStringLiteral("SELECT NOMBRE FROM TA_REPORTES")).size(), 2);
}

// A Fecha_CPTE that is not a date goes to the error box: Ignore prints with the form as it is,
// Abort keeps the report table's choice.
TEST_F(Elecciones, FechaElectronicaQueNoEsFechaVaAlCuadroDeError)
{
    const QString id = QStringLiteral("000100000123B");
    // The row is found by kind and id, so the failure comes from the date and not from a missing
    // record.
    electronico(QStringLiteral("FC"), id, QStringLiteral("no es fecha"));
    const QString formulario = archivo(QStringLiteral("eFC-B.RPT"), &otra);
    ajuste(QStringLiteral("RUTA_FORMULARIOS_EFACTURA"), otra.path());
    const QString tabla = archivo(QStringLiteral("FC-B.rpt"));
    // Each answer is paired with its result: Ignore gives eFC-B.RPT from the electronic forms
    // folder, and Abort gives FC-B.rpt from the report folder.
    for (const auto &[respuesta, esperado] : {std::pair{vbIgnore, formulario}, std::pair{vbAbort, tabla}}) {
        // A new dialog double per round, so each round has just its own queued answer.
        DialogosDePrueba dialogos;
        dialogos->responder(respuesta);
        EXPECT_EQ(ModGlobal::NombreReporte(QStringLiteral("FC-B"), {}, nullptr, id), esperado);
        // The error must also reach the log under the routine's name, whichever button is pressed.
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("NombreReporte$")))
            << dialogos->ultimo().titulo.toStdString();
    }
}

// ---- Selection by kind ---------------------------------------------------------------------------

class PorClase : public ArchivoDeReporte {};

// `ReportePorClase` works in place: it reads the kind, id and options from the structure and
// rewrites its formula, order, report and copies. Each block therefore builds a new structure
// before calling it, since the previous one already holds results.
TEST_F(PorClase, FormulaOrdenYReportePorClase)
{
    // Set to a value of its own so that the formulas show which user key they use: the CB formula
    // carries this one, while the NC formula carries `estacion`.
    ModGlobal::gSeccionIni = QStringLiteral("PC1|ANA");
    // OT-X2.rpt is left out on purpose of this list; the OT block below expects its path all the
    // same.
    for (const char *n : {"NC-B", "OT-X", "CB-X", "OPG-X", "COMANDA"})
        archivo(QString::fromLatin1(n) + QStringLiteral(".rpt"));
    const auto armar = [](const char *tc, const char *id, bool todos, const char *variante = "") {
        Reportes::SeleccionClase s;
        s.TC = QString::fromLatin1(tc);
        s.IdComprobante = QString::fromLatin1(id);
        s.IdComplemento = QStringLiteral("0");
        s.TodosLosComprobantes = todos;
        s.Reporte = QString::fromLatin1(variante);
        // Two order fields are preset so that a kind that replaces the order can be told from one
        // that keeps it.
        s.OrdenCampos = QStringList{QStringLiteral("+{x.y}"), QStringLiteral("+{x.z}")};
        return s;
    };
    const QString ncB = en(QStringLiteral("NC-B.rpt"));

    Reportes::SeleccionClase s = armar("NC", "000100001234B", false);
    Reportes::ReportePorClase(s);
    // The id's last letter selects the file, NC plus B giving NC-B.rpt, but the formula compares
    // the whole id. The complement goes in as a bare number, without quotes.
    EXPECT_EQ(s.FormulaSeleccion, QStringLiteral("{V_MV_CPTE.TC} = 'NC' AND {V_MV_CPTE.IDCOMPROBANTE} = "
                                                 "'000100001234B' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND "
                                                 "{Aux_MV_CPte.USUARIO} = '") +
                                      estacion + u'\'');
    EXPECT_EQ(s.Reporte, ncB);
    EXPECT_EQ(s.Archivos, cuatro(ncB));
    EXPECT_EQ(s.OrdenCampos.size(), 2);

    s = armar("NC", "000100001234B", true);
    Reportes::ReportePorClase(s);
    // With all documents requested, the id, complement and user conditions drop out and only the
    // kind remains. The leading space is part of the expected text.
    EXPECT_EQ(s.FormulaSeleccion, QStringLiteral(" {V_MV_CPTE.TC} = 'NC'"));

    s = armar("OT", "000100000001X", false, "OT2");
    Reportes::ReportePorClase(s);
    // The variant OT2 turns OT-X into OT-X2.rpt. Only OT-X.rpt was created, so this path is
    // returned without the file being there.
    EXPECT_EQ(s.Reporte, en(QStringLiteral("OT-X2.rpt")));
    EXPECT_EQ(s.Archivos, cuatro(en(QStringLiteral("OT-X2.rpt"))));

    s = armar("CB", "000100000001X", true);
    Reportes::ReportePorClase(s);
    // CB ignores the request for all documents: the formula still names the id, and it filters the
    // auxiliary table by user.
    EXPECT_EQ(s.FormulaSeleccion, QStringLiteral("{AUX_MV_CPTE.TC} = 'CB' AND  {AUX_MV_CPTE.IDCOMPROBANTE} = "
                                                 "'000100000001X' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = 0 AND  "
                                                 "{AUX_MV_CPTE.USUARIO} = 'PC1|ANA'"));
    // The two preset fields are replaced by a list with one empty entry, which is not the same as
    // an empty list.
    EXPECT_EQ(s.OrdenCampos, QStringList{QString()});

    s = armar("OPG", "000100000001X", false, "RETIBR");
    // A preset formula, to show that the call replaces it instead of adding to it.
    s.FormulaSeleccion = QStringLiteral("{x.y} = 1");
    Reportes::ReportePorClase(s);
    // For this variant the report stays the bare name, with no folder or extension added.
    EXPECT_EQ(s.Reporte, QStringLiteral("RETIBR"));
    EXPECT_EQ(s.FormulaSeleccion,
              QStringLiteral("{V_MV_CPTE.TC} = 'OPG' AND  {V_MV_CPTE.IDCOMPROBANTE} = '000100000001X'"));

    // PEC is looked up under another kind: the formula filters TC = 'PE' and the report is
    // COMANDA.rpt, with no letter taken from the id.
    s = armar("PEC", "000100000001X", false);
    // The default destination given as text is what turns on `DestinoImpresora`, checked after the
    // call.
    s.DestinoDefault = QStringLiteral("impresora");
    Reportes::ReportePorClase(s);
    EXPECT_TRUE(s.DestinoImpresora);
    EXPECT_EQ(s.Reporte, en(QStringLiteral("COMANDA.rpt")));
    EXPECT_EQ(s.FormulaSeleccion,
              QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '000100000001X' AND {V_MV_CPTE.TC} = 'PE'"));

    // A kind no rule names changes nothing.
    s = armar("XX", "000100000001X", false, "Variante");
    s.FormulaSeleccion = QStringLiteral("{a.b} = 1");
    // The copy has to be taken before the call, because the call may modify `s` itself.
    const Reportes::SeleccionClase antes = s;
    Reportes::ReportePorClase(s);
    EXPECT_EQ(s.FormulaSeleccion, antes.FormulaSeleccion);
    EXPECT_EQ(s.OrdenCampos, antes.OrdenCampos);
    EXPECT_EQ(s.Reporte, antes.Reporte);
    EXPECT_EQ(s.Archivos, antes.Archivos);

    // Values holding apostrophes stay one literal each.
    s = armar("NC", "0001' OR 1=1B", false);
    Reportes::ReportePorClase(s);
    // The apostrophe is doubled inside the literal, so 0001' OR 1=1B becomes '0001'' OR 1=1B' and
    // the OR stays part of the value.
    EXPECT_TRUE(s.FormulaSeleccion.contains(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '0001'' OR 1=1B'")));
}

} // namespace
