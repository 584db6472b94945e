// Discount coupons after a sale and the construction prices of a quote, on the engine of the run:
// campaigns and documents written into the schema, each coupon's print captured as a PDF and read
// back with poppler's pdftotext.
#include "sales/escritura/constructora.h"
#include "sales/escritura/cupones_descuento.h"

#include "db/modglobal_sesion.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/errorvb.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Runs poppler's pdftotext on the file and returns the page as text; "-layout" keeps the columns
// as placed, and the last "-" sends the result to standard output instead of a file. A run that
// fails gives a marker text, so a later search for a coupon's data fails and shows the marker.
QString textoPdfCupon(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started, so a machine without
    // pdftotext ends here. The limit is 30 seconds.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One coupon sent out: to the preview or to a printer, and the text of its page.
struct EnvioCupon {
    // True for the preview, false for a printer; impresora stays empty for a preview.
    bool pantalla = false;
    QString impresora, texto;
};

// Takes the place of the report output, so nothing reaches a screen or a printer. Preview and
// print both end in capturar, which leaves one entry per coupon in the order they were sent.
class SalidaCupones : public Reportes::SalidaReporteQt {
public:
    explicit SalidaCupones(QString carpeta) : m_carpeta(std::move(carpeta)) {}
    void VistaPrevia(const Reportes::DocumentoReporte &d) override { capturar(d, true, {}); }
    void Imprimir(const Reportes::DocumentoReporte &d, const QString &impresora) override
    {
        capturar(d, false, impresora);
    }
    QList<EnvioCupon> envios;

private:
    void capturar(const Reportes::DocumentoReporte &d, bool pantalla, const QString &impresora)
    {
        // The number of coupons captured so far names the file: cupon0.pdf, then cupon1.pdf, so no
        // coupon overwrites an earlier one.
        const QString ruta = QDir(m_carpeta).filePath(QStringLiteral("cupon%1.pdf").arg(envios.size()));
        // ASSERT_TRUE leaves only this function. A PDF that cannot be written fails the test and
        // adds no entry, so the counts of envios come out short as well.
        ASSERT_TRUE(EscribePdf(d, ruta));
        envios << EnvioCupon{pantalla, impresora, textoPdfCupon(ruta)};
    }
    QString m_carpeta;
};

// The coupon template: the print-table row of the user joined to its campaign.
const char *const PlantillaCupon = R"({
  "pagina": {"ancho": 100, "alto": 60, "margen": 5},
  "origen": {"tabla": "AUX_MA_PUNTOS", "orden": "id_barra", "tipo": "es_pruebas",
             "uniones": [{"tabla": "V_MA_PUNTOS", "campos": ["ID_PADRE=ID"]}]},
  "encabezado": {"alto": 10, "elementos": [{"x": 0, "y": 0, "ancho": 90, "formula": "EMPRESA"},
                                          {"x": 0, "y": 5, "ancho": 90, "formula": "DIRECCION"}]},
  "detalle": {"*": {"alto": 10, "elementos": [{"x": 0, "ancho": 60, "campo": "V_MA_PUNTOS.descripcion"},
                                              {"x": 0, "y": 5, "ancho": 60, "campo": "AUX_MA_PUNTOS.cbarra",
                                               "prefijo": "Codigo "}]}}
})";

// The one invoice of the fixture. The header in V_MV_CPTE and the lines in V_MV_CPTEINSUMOS must
// carry this same id for a campaign to find them.
const QString Documento = QStringLiteral("000300000012B");

class CuponesDescuento : public prueba::ConEsquema {
protected:
    // The order matters: the schema comes first, and the template path must be set before base()
    // runs, because campania() stores it in the campaign's row.
    void SetUp() override
    {
        ConEsquema::SetUp();
        // instalar hands back the reader that was in place. It is kept in m_lector so that
        // TearDown can restore it, since the reader outlives a single test.
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        ASSERT_TRUE(carpeta.isValid());
        plantilla = carpeta.filePath(QStringLiteral("cupon.rpt"));
        QFile f(plantilla);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PlantillaCupon);
        f.close();
        m_salida = std::make_shared<SalidaCupones>(carpeta.path());
        // The same object is held by the fixture and by the reports module, so what the module
        // sends can be read back through envios().
        Reportes::fijarSalida(m_salida);
        ModGlobal::gUsuarioLogeado = QStringLiteral("ana");
        ModGlobal::gCaja = QStringLiteral("3");

        // The five company settings make the heading the template prints: the name, and "Mitre 120
        // Rosario(2000)" as the address. The apostrophe in the name also has to survive the way to
        // the page.
        ajuste("NOMBRE", "L'Amour SA");
        ajuste("CALLE", "Mitre");
        ajuste("NUMERO", "120");
        ajuste("LOCALIDAD", "Rosario");
        ajuste("CPOSTAL", "2000");
        // The group is stored padded, "  20", while the condition lists of the campaigns write
        // "20". The two prices serve the construction tests.
        articulo("A1", "  20", 980.75, 150);
        articulo("B2", "  30", 10, 5);
        linea("FC", Documento, "A1");
        linea("FC", Documento, "B2");
        base();
    }
    // The switch on, the invoice of 1500 on 10/05/2024 and campaign 7 of May, whose bracket gives 3.
    void base()
    {
        for (const char *t : {"V_MV_CPTE", "V_MA_PUNTOS", "V_MA_PUNTOS_DET"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        ajuste("USA_CUPONES_DESCUENTO", "SI");
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IMPORTE, FECHA) VALUES ('FC', ?, 1500, ?)"),
            {Valor(Documento), Valor(QDate(2024, 5, 10))});
        campania(7, "Campaña Otoño");
        tramo(7, 1000, 2000, 3);
    }
    void TearDown() override
    {
        Ajustes::instalar(std::move(m_lector));
        ModGlobal::gUsuarioLogeado.clear();
        ModGlobal::gCaja.clear();
        ConEsquema::TearDown();
    }
    // Runs a statement with its values bound. A database error is recorded as a failure with the
    // statement's text and the test goes on, so one bad statement does not hide the later checks.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Deletes the key before inserting it, so a second call replaces the value instead of leaving
    // two rows for one key.
    void ajuste(const char *clave, const char *valor)
    {
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = ?"),
            {Valor(QString::fromUtf8(clave))});
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromUtf8(clave)), Valor(QString::fromUtf8(valor))});
    }
    // PRECIO8 comes before PRECIO7 in the parameters, which is easy to swap. The construction
    // tests expect PRECIO8 in a line's Espesor and PRECIO7 in its Ancho.
    void articulo(const char *codigo, const char *rubro, double precio8, double precio7)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idRubro, PRECIO8, PRECIO7) VALUES "
                "(?, 'Articulo', ?, ?, ?)"),
            {Valor(QString::fromUtf8(codigo)), Valor(QString::fromUtf8(rubro)),
             Valor(Moneda::desdeDouble(precio8)), Valor(Moneda::desdeDouble(precio7))});
    }
    // SetUp uses up thicknesses 1 and 2, so the first line a test adds gets 3. The distinct values
    // tell the lines apart and let a unique index on the thickness be created.
    void linea(const char *tc, const QString &id, const char *codigo)
    {
        // Each line its own thickness, as stored with it.
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, Espesor, Ancho) VALUES (?, ?, "
                "?, ?, 1)"),
            {Valor(QString::fromUtf8(tc)), Valor(id), Valor(QString::fromUtf8(codigo)),
             Valor(double(++m_lineas))});
    }
    // A campaign open for the whole of May 2024 that applies by its dates alone (solo_vigencia 1).
    // With opcion 1 the coupons carry no draw number; with 2 they take it from cupon_proximo. The
    // printer field holds a name and a port around a "|", with blanks that must be trimmed off.
    void campania(int id, const char *descripcion, int opcion = 1)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MA_PUNTOS (ID, descripcion, baja, fh_desde, fh_hasta, solo_vigencia, "
                "condicion, lista_condiciones, opcion, cupon_proximo, cupon_hasta, impresora, "
                "ruta_formulario) VALUES (?, ?, 0, ?, ?, 1, 0, '', ?, 1, 1000, ' Cupones | LPT1', ?)"),
            {Valor(qint64(id)), Valor(QString::fromUtf8(descripcion)), Valor(QDate(2024, 5, 1)),
             Valor(QDate(2024, 5, 31)), Valor(qint64(opcion)), Valor(plantilla)});
    }
    // An invoice amount between desde and hasta earns cantidad coupons. Limits with cents are set
    // afterwards by an UPDATE, as the parameters are whole numbers.
    void tramo(int padre, int desde, int hasta, int cantidad)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MA_PUNTOS_DET (id_padre, desde, hasta, cantidad) VALUES (?, ?, ?, ?)"),
            {Valor(qint64(padre)), Valor(Moneda(desde)), Valor(Moneda(hasta)), Valor(qint64(cantidad))});
    }
    void cupones(bool prueba = false)
    {
        ModPuntos::ImprimeCuponesDescuento(QStringLiteral("FC"), Documento, prueba);
    }
    // Real and test coupons live in separate tables. Ordering by ID gives the order of issue,
    // which lets row i be compared with the i-th entry of envios().
    QList<QHash<QString, Valor>> impresos(bool prueba = false)
    {
        return filas(QStringLiteral("SELECT * FROM ") +
                     (prueba ? QStringLiteral("V_MV_PUNTOS_IMPRESOS_PRUEBAS")
                             : QStringLiteral("V_MV_PUNTOS_IMPRESOS")) +
                     QStringLiteral(" ORDER BY ID"));
    }
    // The log gets one row per run that finds coupons to give or a bracket of zero, not one per
    // coupon.
    QList<QHash<QString, Valor>> registro()
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES WHERE Tipo_Reg = 'CUPO'"));
    }
    // Looks the column up without regard to case, which a plain QHash lookup would not do. A
    // missing column records a failure and gives an empty value, so the caller can go on.
    static Valor de(const QHash<QString, Valor> &fila, const char *columna)
    {
        for (auto it = fila.begin(); it != fila.end(); ++it)
            if (it.key().compare(QLatin1String(columna), Qt::CaseInsensitive) == 0)
                return it.value();
        ADD_FAILURE() << "no column " << columna;
        return {};
    }
    const QList<EnvioCupon> &envios() const { return m_salida->envios; }

    QTemporaryDir carpeta;
    QString plantilla;
    std::shared_ptr<SalidaCupones> m_salida;
    Ajustes::Lector m_lector;
    DialogosDePrueba dialogos;
    int m_lineas = 0;
};

TEST_F(CuponesDescuento, SinCampaniaQueAplicaNoHayCupones)
{
    struct CasoSinCupon {
        const char *nombre;
        std::function<void()> preparar;
    };
    // Each case spoils one condition of a setup that would otherwise give three coupons. The
    // limits are tight: the campaign ends on 9 May for a sale of 10 May, and the bracket starts at
    // 1500.01 for an amount of 1500.
    const CasoSinCupon casos[] = {
        {"ajuste en minúsculas", [this] { ajuste("USA_CUPONES_DESCUENTO", "si"); }},
        {"sin ajuste",
         [this] {
             sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'USA_CUPONES_DESCUENTO'"));
         }},
        {"comprobante no grabado", [this] { sql(QStringLiteral("DELETE FROM V_MV_CPTE")); }},
        {"fuera de las fechas",
         [this] { sql(QStringLiteral("UPDATE V_MA_PUNTOS SET fh_hasta = ?"), {Valor(QDate(2024, 5, 9))}); }},
        {"importe fuera del tramo",
         [this] { sql(QStringLiteral("UPDATE V_MA_PUNTOS_DET SET desde = 1500.01")); }},
        {"campaña dada de baja", [this] { sql(QStringLiteral("UPDATE V_MA_PUNTOS SET baja = 1")); }},
    };
    for (const CasoSinCupon &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Undoes the change of the case before. Without it the changes would add up, and a later
        // case could pass for an earlier one's reason.
        base();
        c.preparar();
        cupones();
        EXPECT_TRUE(impresos().isEmpty());
        EXPECT_TRUE(registro().isEmpty());
        EXPECT_TRUE(envios().isEmpty());
    }
}

TEST_F(CuponesDescuento, CampaniaSimpleDaTresCuponesImpresos)
{
    cupones();
    const auto r = impresos();
    // Fatal on purpose: the rows are indexed up to r[2] further down.
    ASSERT_EQ(r.size(), 3);
    QSet<qint64> ids;
    for (const auto &f : r) {
        const qint64 id = qint64(de(f, "ID").CDbl());
        ids << id;
        EXPECT_EQ(de(f, "Id_padre").CLng(), 7);
        EXPECT_EQ(de(f, "Sucursal").CLng(), 3);
        EXPECT_EQ(de(f, "Caja_emision").texto(), QStringLiteral("   3"));
        EXPECT_TRUE(de(f, "Numero_sorteo").esNull());
        // The control number is not known beforehand, so its range is checked and the barcode is
        // rebuilt from the id and control number stored in the row.
        const qint64 control = qint64(de(f, "numero_control").CDbl());
        EXPECT_GE(control, 1);
        EXPECT_LE(control, 100000000);
        EXPECT_EQ(de(f, "CODIGOBARRA").texto(),
                  ModPuntos::CodigoBarraCupon(id, QStringLiteral("0003"), control));
        // Ten characters is the length of a date with a four-digit year, with no time after it.
        EXPECT_EQ(de(f, "fh_impreso").texto().size(), 10);
    }
    EXPECT_EQ(ids.size(), 3);
    ASSERT_EQ(envios().size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EnvioCupon &e = envios()[i];
        EXPECT_FALSE(e.pantalla);
        EXPECT_EQ(e.impresora, QStringLiteral("Cupones"));
        EXPECT_TRUE(e.texto.contains(QStringLiteral("Codigo ") + de(r[i], "CODIGOBARRA").texto()))
            << e.texto.toStdString();
        // Each page must not show the next coupon's code; for the last one, (2 + 1) % 3 goes back
        // to the first. This proves that the print table was renewed before each print.
        EXPECT_FALSE(e.texto.contains(de(r[(i + 1) % 3], "CODIGOBARRA").texto()));
        EXPECT_TRUE(e.texto.contains(QStringLiteral("L'Amour SA")));
        EXPECT_TRUE(e.texto.contains(QStringLiteral("Mitre 120 Rosario(2000)")));
        EXPECT_TRUE(e.texto.contains(QStringLiteral("Campaña Otoño")));
    }
    const auto aux = filas(QStringLiteral("SELECT * FROM AUX_MA_PUNTOS"));
    ASSERT_EQ(aux.size(), 1); // the user's current coupon only
    EXPECT_EQ(de(aux[0], "usuario").texto(), QStringLiteral("ana"));
    EXPECT_EQ(de(aux[0], "cbarra").texto(), de(r[2], "CODIGOBARRA").texto());
    EXPECT_EQ(de(aux[0], "es_pruebas").CLng(), 0);
    const auto log = registro();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(de(log[0], "Tipo_accion").texto(), QStringLiteral("I"));
    // In the log, NUMEROASIENTO holds the campaign's id and Periodo the number of coupons given.
    EXPECT_EQ(de(log[0], "NUMEROASIENTO").CLng(), 7);
    EXPECT_EQ(de(log[0], "Periodo").texto(), QStringLiteral("3"));
    EXPECT_EQ(de(log[0], "TC").texto().trimmed(), QStringLiteral("FC"));
    EXPECT_EQ(de(log[0], "IdComprobante").texto(), Documento);
    EXPECT_EQ(de(log[0], "Usuario").texto(), QStringLiteral("ana"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A bracket that gives zero still counts as a campaign found, so the run is logged with 0. When no
// campaign applies there is no log row at all.
TEST_F(CuponesDescuento, TramoDeCeroSoloDejaElRegistro)
{
    sql(QStringLiteral("UPDATE V_MA_PUNTOS_DET SET cantidad = 0"));
    cupones();
    EXPECT_TRUE(impresos().isEmpty());
    EXPECT_TRUE(envios().isEmpty());
    const auto log = registro();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(de(log[0], "Periodo").texto(), QStringLiteral("0"));
}

// An amount with cents inside a bracket that starts above its whole part, on the campaign's last day
// at a late hour.
TEST_F(CuponesDescuento, ImporteConCentavosYUltimoDia)
{
    // 18:30 on 31 May is later than the stored end date taken as midnight, yet the last day must
    // count in full. Cutting 1500.50 to 1500 would miss the bracket that starts at 1500.25.
    sql(QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = 1500.50, FECHA = ?"),
        {Valor(QDateTime(QDate(2024, 5, 31), QTime(18, 30)))});
    sql(QStringLiteral("UPDATE V_MA_PUNTOS_DET SET desde = 1500.25"));
    const auto hallada = ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento);
    ASSERT_TRUE(hallada.has_value());
    EXPECT_EQ(hallada->cantidad, 3);
    // Now the start lies above 1500.50. An amount rounded up to 1501 would wrongly fall inside.
    sql(QStringLiteral("UPDATE V_MA_PUNTOS_DET SET desde = 1500.75"));
    EXPECT_FALSE(ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento).has_value());
}

TEST_F(CuponesDescuento, CondicionesDeRubroYArticulo)
{
    // condicion 0 compares the list with the groups of the document's articles, 1 with the article
    // codes. soloVigencia 1 leaves the list out of account, which is why "99" applies though it
    // matches nothing.
    struct CasoCondicion {
        const char *lista;
        int condicion;
        int soloVigencia;
        bool aplica;
    };
    const CasoCondicion casos[] = {
        {"10,20", 0, 0, true},    // groups 20 and 30 on the lines
        {"10, 20", 0, 0, false},  // " 20" is not "20"
        {"a1,Z9", 1, 0, true},    // article codes, any case
        {"20,30", 1, 0, false},   // groups are not articles
        {"O'Brien", 1, 0, false}, // an apostrophe is a value
        {"99", 0, 1, true},       // for every document within its dates
    };
    for (const CasoCondicion &c : casos) {
        SCOPED_TRACE(c.lista);
        // All three columns are written for every case, so none inherits a value from the one
        // before.
        sql(QStringLiteral("UPDATE V_MA_PUNTOS SET lista_condiciones = ?, condicion = ?, solo_vigencia = ?"),
            {Valor(QString::fromUtf8(c.lista)), Valor(qint64(c.condicion)), Valor(qint64(c.soloVigencia))});
        const auto hallada = ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento);
        EXPECT_EQ(hallada.has_value(), c.aplica);
        if (hallada) {
            EXPECT_EQ(hallada->id, 7);
            EXPECT_EQ(hallada->cantidad, 3);
        }
    }
    // An article code with an apostrophe on the line and in the list.
    sql(QStringLiteral(
        "UPDATE V_MA_PUNTOS SET lista_condiciones = 'O''Brien', condicion = 1, solo_vigencia = 0"));
    articulo("O'Brien", "  40", 1, 1);
    linea("FC", Documento, "O'Brien");
    EXPECT_TRUE(ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento).has_value());
    // An empty element of the list stands for a line whose article has no group, or no master row.
    sql(QStringLiteral("UPDATE V_MA_PUNTOS SET lista_condiciones = '10,', condicion = 0"));
    // The lines so far have groups 20, 30 and 40, so neither "10" nor the empty element finds one.
    // The line added next, "ZZ", has no master row and matches the empty element.
    EXPECT_FALSE(ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento).has_value());
    linea("FC", Documento, "ZZ");
    EXPECT_TRUE(ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento).has_value());
}

TEST_F(CuponesDescuento, CodigosDeBarras)
{
    // The code is the id, the branch without its leading zeros and the control number, joined and
    // padded on the left with zeros to 13 digits. So 305, "0001" and 4711 give 30514711, then
    // 0000030514711. Longer results are kept whole, and the ids need 64 bits.
    struct CasoBarra {
        std::int64_t id;
        const char *sucursal;
        std::int64_t control;
        const char *barra;
    };
    const CasoBarra casos[] = {
        {305, "0001", 4711, "0000030514711"},
        {1234, "0012", 99999999, "12341299999999"},
        {7, "0012", 5, "0000000007125"},
        {9000000000LL, "0003", 100000000, "90000000003100000000"},
    };
    for (const CasoBarra &c : casos)
        EXPECT_EQ(ModPuntos::CodigoBarraCupon(c.id, QString::fromLatin1(c.sucursal), c.control),
                  QString::fromLatin1(c.barra));
}

TEST_F(CuponesDescuento, CampaniaNumeradaAvanzaSuContador)
{
    // cupon_hasta is not itself given out: from 98 with a limit of 100 only 98 and 99 are left,
    // though the bracket asks for five. The counter ends at 100 and the log says 2.
    sql(QStringLiteral("UPDATE V_MA_PUNTOS SET opcion = 2, cupon_proximo = 98, cupon_hasta = 100"));
    sql(QStringLiteral("UPDATE V_MA_PUNTOS_DET SET cantidad = 5"));
    cupones();
    const auto r = impresos();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(de(r[0], "Numero_sorteo").CLng(), 98);
    EXPECT_EQ(de(r[1], "Numero_sorteo").CLng(), 99);
    EXPECT_EQ(envios().size(), 2);
    EXPECT_EQ(filas(QStringLiteral("SELECT cupon_proximo FROM V_MA_PUNTOS"))[0].begin()->CLng(), 100);
    EXPECT_EQ(de(registro()[0], "Periodo").texto(), QStringLiteral("2"));
    // Nothing left: nothing printed, nothing logged.
    sql(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    cupones();
    EXPECT_EQ(impresos().size(), 2);
    EXPECT_TRUE(registro().isEmpty());
}

TEST_F(CuponesDescuento, ImpresionDePruebaVaALaVistaPrevia)
{
    sql(QStringLiteral("UPDATE V_MA_PUNTOS SET opcion = 2, cupon_proximo = 40, cupon_hasta = 100"));
    // Emptied first so that the check further down can show that a test print does not leave the
    // campaign's printer selected.
    Reportes::gComponenteReporte().NombreImpresora.clear();
    cupones(true);
    EXPECT_TRUE(impresos().isEmpty());
    const auto r = impresos(true);
    ASSERT_EQ(r.size(), 3);
    // A test print reads the counter without moving it, so all three coupons show 40 and the
    // campaign still stands at 40 afterwards. The run is logged all the same.
    for (const auto &f : r)
        EXPECT_EQ(de(f, "Numero_sorteo").CLng(), 40);
    ASSERT_EQ(envios().size(), 3);
    for (const EnvioCupon &e : envios())
        EXPECT_TRUE(e.pantalla);
    EXPECT_TRUE(Reportes::gComponenteReporte().NombreImpresora.isEmpty());
    EXPECT_EQ(de(filas(QStringLiteral("SELECT * FROM AUX_MA_PUNTOS"))[0], "es_pruebas").CLng(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT cupon_proximo FROM V_MA_PUNTOS"))[0].begin()->CLng(), 40);
    EXPECT_EQ(registro().size(), 1);
}

TEST_F(CuponesDescuento, ElLogoDeLaEmpresaPasaALaCampania)
{
    const QString logo = carpeta.filePath(QStringLiteral("logo.png"));
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given explicitly: 8 bytes of PNG signature and 6 of text. The content is only
    // compared byte by byte, never drawn.
    f.write(QByteArray("\x89PNG\r\n\x1a\n-logo-", 14));
    f.close();
    sql(QStringLiteral("INSERT INTO TA_LOGOS (IDLOGO, Ruta) VALUES (' LOGOEMPRESA', ?)"), {Valor(logo)});
    cupones();
    EXPECT_EQ(filas(QStringLiteral("SELECT logo FROM V_MA_PUNTOS"))[0].begin()->dato(),
              Valor(QByteArray("\x89PNG\r\n\x1a\n-logo-", 14)).dato());
    // A file that is gone leaves the logo as it was.
    QFile::remove(logo);
    cupones();
    EXPECT_EQ(filas(QStringLiteral("SELECT logo FROM V_MA_PUNTOS"))[0].begin()->dato(),
              Valor(QByteArray("\x89PNG\r\n\x1a\n-logo-", 14)).dato());
}

TEST_F(CuponesDescuento, FilasMalCargadasYFallas)
{
    // Campaign 5 says nothing usable and comes first; campaign 7 applies.
    sql(QStringLiteral(
            "INSERT INTO V_MA_PUNTOS (ID, baja, fh_desde, fh_hasta, solo_vigencia, condicion, opcion) "
            "VALUES (5, 0, ?, ?, 1, NULL, NULL)"),
        {Valor(QDate(2024, 5, 1)), Valor(QDate(2024, 5, 31))});
    // The bracket takes in the amount of 1500 and the dates fit too, so campaign 5 can only be
    // passed over for its empty condicion and opcion. The search must then go on to 7 instead of
    // ending.
    tramo(5, 0, 5000, 2);
    sql(QStringLiteral("UPDATE V_MA_PUNTOS SET impresora = 'Mostrador' WHERE ID = 7"));
    const auto hallada = ModPuntos::BuscaCampania(QStringLiteral("FC"), Documento);
    ASSERT_TRUE(hallada.has_value());
    EXPECT_EQ(hallada->id, 7);
    cupones();
    ASSERT_EQ(envios().size(), 3);
    EXPECT_EQ(envios()[0].impresora, QStringLiteral("Mostrador")); // no "|": all of it is the name

    // A print that fails is told; its coupon stays registered.
    sql(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    const QString rota = carpeta.filePath(QStringLiteral("rota.rpt"));
    QFile f(rota);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The template can be read but names a table that does not exist, so the failure comes at
    // printing, after the coupon has been registered.
    f.write(R"({"origen": {"tabla": "NO_EXISTE_TABLA"}, "detalle": {"*": {"alto": 5, "elementos": []}}})");
    f.close();
    sql(QStringLiteral("UPDATE V_MA_PUNTOS SET ruta_formulario = ? WHERE ID = 7"), {Valor(rota)});
    sql(QStringLiteral("UPDATE V_MA_PUNTOS_DET SET cantidad = 1 WHERE id_padre = 7"));
    // The answer is queued before the call, because the message appears while cupones() runs.
    dialogos->responder(vbOK);
    cupones();
    // Three coupons of the first run and the one whose print failed.
    EXPECT_EQ(impresos().size(), 4);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("No se pudo imprimir el cupón de descuento")));

    // A coupon that cannot be registered is not printed, and nothing of it stays.
    sql(QStringLiteral("DROP TABLE AUX_MA_PUNTOS"));
    sql(QStringLiteral("UPDATE V_MA_PUNTOS SET ruta_formulario = ? WHERE ID = 7"), {Valor(plantilla)});
    dialogos->responder(vbOK);
    cupones();
    EXPECT_EQ(impresos().size(), 4);
    EXPECT_EQ(envios().size(), 3);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("No se pudo registrar el cupón de descuento")));
    // Level 0 shows that the failed registration did not leave its transaction open.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// The construction add-on: the quote's lines take the master's current prices.
class PreciosConstructora : public CuponesDescuento {};

TEST_F(PreciosConstructora, LasLineasTomanLosPreciosDelMaestro)
{
    const QString quote = QStringLiteral("000100000045X");
    linea("PR", quote, "A1");
    linea("PR", quote, "ZZ"); // left the master
    // Reads the table anew at each call, ordered by ID, so index 0 is the line of "A1" and 1 that
    // of "ZZ".
    const auto lineas = [&] {
        return filas(QStringLiteral(
            "SELECT IDARTICULO, Espesor, Ancho FROM V_MV_CPTEINSUMOS WHERE TC = 'PR' ORDER BY ID"));
    };
    // Asked, and No: nothing changes.
    const double antes = de(lineas()[0], "Espesor").CDbl();
    dialogos->responder(vbNo);
    // The last argument true asks before changing anything; with false the refresh runs without a
    // question.
    ModConstructora::ActualizaPreciosInsumos(QStringLiteral("PR"), quote, true);
    EXPECT_EQ(de(lineas()[0], "Espesor").CDbl(), antes);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    // The low four bits of a message box's flags hold the button set; the mask drops the icon and
    // the default button.
    EXPECT_EQ(dialogos->ultimo().botones & 0xF, vbYesNo);

    ModConstructora::ActualizaPreciosInsumos(QStringLiteral("PR"), quote, false);
    const auto r = lineas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_DOUBLE_EQ(de(r[0], "Espesor").CDbl(), 980.75);
    EXPECT_DOUBLE_EQ(de(r[0], "Ancho").CDbl(), 150);
    // An article that is no longer in the master gets 0 in both columns instead of keeping its old
    // price.
    EXPECT_DOUBLE_EQ(de(r[1], "Espesor").CDbl(), 0);
    EXPECT_DOUBLE_EQ(de(r[1], "Ancho").CDbl(), 0);
    // The invoice's lines are another document's.
    EXPECT_DOUBLE_EQ(
        de(filas(QStringLiteral("SELECT Espesor FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' ORDER BY ID"))[0],
           "Espesor")
            .CDbl(),
        1);
    // A quote without lines: nothing runs, nothing is shown.
    ModConstructora::ActualizaPreciosInsumos(QStringLiteral("PR"), QStringLiteral("000100000046X"), false);
    // The single message is the question answered No above; the two later calls showed none.
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

// A refresh the database refuses changes no line: two lines of one article cannot share a
// thickness under this index, so the second statement fails and the first is undone.
TEST_F(PreciosConstructora, LaBaseRechazaYNadaCambia)
{
    const QString quote = QStringLiteral("000100000047X");
    linea("PR", quote, "A1");
    linea("PR", quote, "A1");
    // The lines hold thicknesses 3 and 4 here, so the index can be created. The refresh would give
    // both 980.75, and the second update then breaks it.
    sql(QStringLiteral("CREATE UNIQUE INDEX IX_PRUEBA_ESPESOR ON V_MV_CPTEINSUMOS (IDCOMPROBANTE, Espesor)"));
    const auto espesores = [&] {
        QList<double> r;
        for (const auto &f :
             filas(QStringLiteral("SELECT Espesor FROM V_MV_CPTEINSUMOS WHERE TC = 'PR' ORDER BY ID")))
            r << de(f, "Espesor").CDbl();
        return r;
    };
    const QList<double> antes = espesores();
    dialogos->responder(vbOK);
    ModConstructora::ActualizaPreciosInsumos(QStringLiteral("PR"), quote, false);
    // The first line had already been updated when the second failed, so equal values prove the
    // rollback and not just a stop.
    EXPECT_EQ(espesores(), antes);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

} // namespace
