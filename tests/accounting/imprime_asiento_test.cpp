// The print of accounting entry lines: the selection formula, layout and formulas of a print, and the
// shipped entry reports printed over MV_ASIENTOS on the engine of this run, to the preview and to the
// printer (both captured as PDF files read back with poppler's pdftotext), alone and through the
// print driver of an accounting document.
#include "accounting/imprime_asiento.h"

#include "output/reports/asientos_comprobante.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/imprimir_comprobante.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs pdftotext on the file and reads the text from its standard output, which the final "-"
// argument selects. -layout keeps the columns of the page in place, so positions in the returned
// text follow the printed order. On failure it returns a marker instead of stopping the test; a
// later check that some text is present then fails, and those that print the text show the marker.
QString textoPdfAsiento(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    // waitForFinished is false both when the tool never started and when it runs past 30 seconds;
    // the exit code covers a tool that ran but could not read the PDF.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One report sent out: the preview or the printer, the report file's name and the text of its PDF.
struct EnvioAsiento {
    // True when the report came through VistaPrevia, false when it came through Imprimir.
    bool pantalla = false;
    QString archivo, texto;
};

// The drawing side with the preview and the printer captured as PDF files.
class SalidaCapturada : public Reportes::SalidaReporteQt {
public:
    explicit SalidaCapturada(QString carpeta) : m_carpeta(std::move(carpeta)) {}
    void VistaPrevia(const Reportes::DocumentoReporte &d) override { capturar(d, true); }
    // The second argument is dropped: a captured print keeps just the document, so tests tell
    // printer from preview by the flag alone.
    void Imprimir(const Reportes::DocumentoReporte &d, const QString &) override { capturar(d, false); }
    QList<EnvioAsiento> envios;

private:
    // Files are numbered by the sends held so far: envio0.pdf, then envio1.pdf. Clearing the list
    // restarts the numbers and overwrites old files, which does no harm because the text is read
    // before the entry is stored. If the PDF cannot be written, ASSERT_TRUE leaves the function
    // and no entry is added, so a test's count of sends also comes out short. ASSERT_TRUE needs
    // the void return type.
    void capturar(const Reportes::DocumentoReporte &d, bool pantalla)
    {
        const QString ruta = QDir(m_carpeta).filePath(QStringLiteral("envio%1.pdf").arg(envios.size()));
        ASSERT_TRUE(EscribePdf(d, ruta));
        envios << EnvioAsiento{pantalla, d.archivo, textoPdfAsiento(ruta)};
    }
    QString m_carpeta;
};

// Fixture that gives each test its own schema, report folder and captured output, then seeds one
// document with two entries plus a line of a neighbouring document. Tests print through imprimir
// or the driver and read the result from envios().
class ImpresionAsientos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The reader that instalar hands back is kept so that TearDown can put it in place again;
        // the test's own reader is installed right after.
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        ASSERT_TRUE(informes.isValid() && salida.isValid());
        ToziJix2::FijarCarpetaInformes(informes.path());
        // The layouts are copied under the .rpt names the prints ask for. Working on copies in a
        // temporary folder lets a test delete one without touching the source reports. The folder
        // is new for each test, which matters because QFile::copy refuses to overwrite.
        for (const auto &[origen, destino] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"asientos.json", "Asientos.rpt"},
                 {"asientos_80mm.json", "Asientos_80mm.rpt"},
                 {"asiento_ccosto.json", "AsientoCCosto.rpt"}})
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(KD_INFORMES)).filePath(QString::fromLatin1(origen)),
                                    QDir(informes.path()).filePath(QString::fromLatin1(destino))));
        // The fixture and the report side share this one object, so what is printed there can be
        // read here through m_salida.
        m_salida = std::make_shared<SalidaCapturada>(salida.path());
        Reportes::fijarSalida(m_salida);
        ast::fijarImprimeAsiento(ast::ImprimeAsientoReporte);

        sql(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('1.1.01', 'Caja')"));
        sql(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('4.1.01', 'Ventas')"));
        // Document NCPE 0001-00000123 A: entry 10 (month 7) and entry 11 (month 8) of period 2024;
        // another document's line on the same day.
        linea("NCPE", "00000123", 7, 10, 1, "1.1.01", "D", 1210, "Venta mostrador");
        linea("NCPE", "00000123", 7, 10, 2, "4.1.01", "H", 1210, "Venta mostrador");
        // Entry 11 lies in month 8 and reverses the sides of entry 10: cash on credit, sales on
        // debit. Each entry balances on its own, 1210 against 1210 and 300 against 300.
        linea("NCPE", "00000123", 8, 11, 1, "1.1.01", "H", 300, "Devolucion parcial");
        linea("NCPE", "00000123", 8, 11, 2, "4.1.01", "D", 300, "Devolucion parcial");
        linea("NCPE", "00000124", 7, 12, 1, "1.1.01", "D", 999, "Otro comprobante");
        // The cost-centre rows split the sales line (sequence 2) of entry 10: 60 % of 1210 is 726
        // and 40 % is 484, together the whole line. Period, month, entry, account, sequence and
        // side repeat those of that line.
        sql(QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, [NUMERO ASIENTO], CUENTA, "
                           "SECUENCIA, [DEBE-HABER], CCosto, Porcentaje, Importe) "
                           "VALUES (7, 2024, 10, '4.1.01', 2, 'H', 'CC01', 60, 726)"));
        sql(QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, [NUMERO ASIENTO], CUENTA, "
                           "SECUENCIA, [DEBE-HABER], CCosto, Porcentaje, Importe) "
                           "VALUES (7, 2024, 10, '4.1.01', 2, 'H', 'CC02', 40, 484)"));
    }
    void TearDown() override
    {
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    // A database error becomes a non-fatal failure that shows the statement, and the test goes on;
    // later checks may therefore fail as a consequence of the first one reported.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Branch 0001, letter A, period 2024 and the date 15/07/2024 are the same for each line. Month
    // and date are independent: the month 8 entry is also dated in July, which is why the driver
    // test finds both entries with a single date.
    void linea(const char *tc, const char *numero, int mes, int asiento, int secuencia, const char *cuenta,
               const char *dh, int importe, const char *detalle)
    {
        sql(QStringLiteral(
                "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Mes_Operativo, [Numero Asiento], "
                "PERIODO, Secuencia, CUENTA, [DEBE-HABER], IMPORTE, Detalle, Fecha) "
                "VALUES (?, '0001', ?, 'A', ?, ?, 2024, ?, ?, ?, ?, ?, ?)"),
            {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(numero)), Valor(qint64(mes)),
             Valor(qint64(asiento)), Valor(qint64(secuencia)), Valor(QString::fromLatin1(cuenta)),
             Valor(QString::fromLatin1(dh)), Valor(Moneda(importe)), Valor(QString::fromLatin1(detalle)),
             Valor(QDateTime(QDate(2024, 7, 15), QTime(0, 0)))});
    }
    void nombre(const QString &empresa)
    {
        sql(QStringLiteral(
                "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'NOMBRE', ?)"),
            {Valor(empresa)});
    }
    // ImprimeAsiento of document NCPE 0001-00000123 A (its parts with blanks around them).
    void imprimir(const Valor &periodo, const QString &mes, const QString &asiento, bool cc, bool pantalla,
                  bool mm80)
    {
        // The blanks around the parts must not reach the selection: " NCPE " has to match the
        // stored 'NCPE', otherwise no line would print.
        ast::ImprimeAsiento(QStringLiteral(" NCPE "), QStringLiteral("0001 "), QStringLiteral(" 00000123"),
                            QStringLiteral("A "), mes, asiento, periodo, cc, pantalla, mm80);
    }
    // This is the live list, so a reference to one of its elements holds only until the next
    // print, which may move the elements as it appends. Take last() again after each print.
    const QList<EnvioAsiento> &envios() const { return m_salida->envios; }

    QTemporaryDir informes, salida;
    std::shared_ptr<SalidaCapturada> m_salida;
    Ajustes::Lector m_lector;
};

// The part of the selection that is expected whatever the period: the four document keys, trimmed
// and quoted, in this order.
const QString DocumentoAsiento = QStringLiteral(
    "{MV_ASIENTOS.TC} = 'NCPE' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND {MV_ASIENTOS.NUMERO} = '00000123' AND "
    "{MV_ASIENTOS.LETRA} = 'A'");

TEST_F(ImpresionAsientos, FormulaDeSeleccionLayoutYFormulas)
{
    // A period of 0, as number or as text, drops the period, month and entry conditions together,
    // and the month and entry are not even checked: "x" passes. With 2024 they are read as whole
    // numbers, so " 7" and "+7" both give 7, and " 10 " and "010" both give 10. The period is
    // compared as quoted text, the other two as bare numbers.
    struct CasoFormula {
        Valor periodo;
        const char *mes, *asiento;
        QString seleccion;
    } casos[] = {
        {Valor(0), "99", "x", DocumentoAsiento},
        {Valor(QStringLiteral("0")), "", "", DocumentoAsiento},
        {Valor(QStringLiteral("2024")), " 7", " 10 ",
         QStringLiteral("{MV_ASIENTOS.PERIODO} = '2024' AND ") + DocumentoAsiento +
             QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = 7 AND {MV_ASIENTOS.NUMERO ASIENTO} = 10")},
        {Valor(2024), "+7", "010",
         QStringLiteral("{MV_ASIENTOS.PERIODO} = '2024' AND ") + DocumentoAsiento +
             QStringLiteral(" AND {MV_ASIENTOS.MES_OPERATIVO} = 7 AND {MV_ASIENTOS.NUMERO ASIENTO} = 10")},
    };
    for (const CasoFormula &c : casos) {
        SCOPED_TRACE(c.periodo.textoNoNulo().toStdString());
        const ast::ImpresionAsiento i = ast::PreparaImpresionAsiento(
            QStringLiteral(" NCPE "), QStringLiteral("0001 "), QStringLiteral(" 00000123"),
            QStringLiteral("A "), QString::fromLatin1(c.mes), QString::fromLatin1(c.asiento), c.periodo,
            false, true, false);
        EXPECT_EQ(i.seleccion, c.seleccion);
    }

    // Cost centres win over the 80 mm paper: with both flags set the layout is still
    // AsientoCCosto. Only that layout fills the first of the three extras.
    struct CasoLayout {
        bool cc, mm80;
        const char *reporte, *extra;
    } layouts[] = {{true, true, "AsientoCCosto", "AsientoSueldosCC"},
                   {true, false, "AsientoCCosto", "AsientoSueldosCC"},
                   {false, true, "Asientos_80mm", ""},
                   {false, false, "Asientos", ""}};
    for (const CasoLayout &l : layouts) {
        const ast::ImpresionAsiento i =
            ast::PreparaImpresionAsiento({}, {}, {}, {}, {}, {}, Valor(0), l.cc, false, l.mm80);
        EXPECT_EQ(i.reporte, QString::fromLatin1(l.reporte));
        EXPECT_EQ(i.extras, (std::array<QString, 3>{QString::fromLatin1(l.extra), QString(), QString()}));
        EXPECT_FALSE(i.pantalla);
    }

    // Without the setting the company is one blank; the currency formula is '1'.
    const QStringList sinNombre{QStringLiteral("EMPRESA = ' '"), QStringLiteral("ENQUEMONEDA = '1'")};
    EXPECT_EQ(ast::PreparaImpresionAsiento({}, {}, {}, {}, {}, {}, Valor(0), false, true, false).formulas,
              sinNombre);
    // The company name is expected exactly as stored, outer blanks included and with its
    // apostrophe single, unlike the values in the selection, where apostrophes are doubled.
    nombre(QStringLiteral(" Ferretería L'Ancla "));
    EXPECT_EQ(
        ast::PreparaImpresionAsiento({}, {}, {}, {}, {}, {}, Valor(0), false, true, false).formulas.first(),
        QStringLiteral("EMPRESA = ' Ferretería L'Ancla '"));
}

TEST_F(ImpresionAsientos, EntradasHostiles)
{
    // Apostrophes are doubled inside the quotes; the formula stays one comparison per value.
    const ast::ImpresionAsiento i =
        ast::PreparaImpresionAsiento(QStringLiteral("NC' OR '1'='1"), QStringLiteral("0001"),
                                     QStringLiteral("0'; DROP TABLE MV_ASIENTOS --"), QStringLiteral("A"), {},
                                     {}, Valor(0), false, true, false);
    EXPECT_EQ(i.seleccion,
              QStringLiteral("{MV_ASIENTOS.TC} = 'NC'' OR ''1''=''1' AND {MV_ASIENTOS.SUCURSAL} = "
                             "'0001' AND {MV_ASIENTOS.NUMERO} = '0''; DROP TABLE MV_ASIENTOS --' "
                             "AND {MV_ASIENTOS.LETRA} = 'A'"));
    // Printed, such keys select nothing and break nothing.
    for (const char *tc : {"NCPE' OR '1'='1", "NCPE; DELETE FROM MV_ASIENTOS", "NCPE'--"}) {
        SCOPED_TRACE(tc);
        ast::ImprimeAsiento(QString::fromUtf8(tc), QStringLiteral("0001"), QStringLiteral("00000123"),
                            QStringLiteral("A"), {}, {}, Valor(0), false, true, false);
        ASSERT_FALSE(envios().isEmpty());
        EXPECT_FALSE(envios().last().texto.contains(QStringLiteral("Venta mostrador")));
    }
    // The five lines seeded by SetUp are all still there, four of the document and one of its
    // neighbour.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM MV_ASIENTOS")).size(), 5);

    // A month or entry number that is not a whole number is refused before anything prints.
    const qsizetype antes = envios().size();
    // The period is 2024 here because with 0 these texts would be ignored. The cases cover added
    // conditions, a decimal, an empty text, an exponent and a number too long for 64 bits.
    for (const auto &[mes, asiento] :
         std::initializer_list<std::pair<const char *, const char *>>{{"7 OR 1=1", "10"},
                                                                      {"7", "10) OR (1=1"},
                                                                      {"3.5", "10"},
                                                                      {"", "10"},
                                                                      {"7", "1e3"},
                                                                      {"7", "99999999999999999999"}}) {
        SCOPED_TRACE(std::string(mes) + " / " + asiento);
        try {
            imprimir(Valor(2024), QString::fromLatin1(mes), QString::fromLatin1(asiento), false, true, false);
            ADD_FAILURE() << "no error";
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, ErroresVB::InvalidProcedureCall);
        }
    }
    // A Null period is not taken as 0: it raises an error even with a valid month and entry.
    EXPECT_THROW(imprimir(Valor::Null(), QStringLiteral("7"), QStringLiteral("10"), false, true, false),
                 ErrorVB);
    EXPECT_EQ(envios().size(), antes);
}

TEST_F(ImpresionAsientos, TodosLosAsientosDelComprobanteEnPantalla)
{
    nombre(QStringLiteral("Ferretería L'Ancla"));
    for (const Valor &periodo : {Valor(0), Valor(QStringLiteral("0"))}) {
        // Month 3 and entry 99 match no line, so the texts below appear only if both are ignored
        // for period 0.
        imprimir(periodo, QStringLiteral("3"), QStringLiteral("99"), false, true, false);
        ASSERT_FALSE(envios().isEmpty());
        const EnvioAsiento &e = envios().last();
        EXPECT_TRUE(e.pantalla);
        EXPECT_EQ(e.archivo, QStringLiteral("Asientos.rpt"));
        // 1.510,00 is not the amount of any line: it is 1210 + 300, the sum over the two entries,
        // and shows that both were totalled together.
        for (const char *texto : {"Ferretería L'Ancla", "Venta mostrador", "Devolucion parcial", "Caja",
                                  "Ventas", "1.210,00", "1.510,00"})
            EXPECT_TRUE(e.texto.contains(QString::fromUtf8(texto))) << texto << "\n" << e.texto.toStdString();
        EXPECT_FALSE(e.texto.contains(QStringLiteral("Otro comprobante")));
    }
    EXPECT_EQ(envios().size(), 2);
    EXPECT_EQ(Reportes::gComponenteReporte().UltimaFinalizacion(), 10);
}

TEST_F(ImpresionAsientos, UnAsientoALaImpresora)
{
    // A line whose account is not in the chart still prints.
    linea("NCPE", "00000123", 8, 11, 3, "9.9.99", "D", 0, "Sin cuenta");
    imprimir(Valor(QStringLiteral("2024")), QStringLiteral("8"), QStringLiteral(" 11"), false, false, false);
    ASSERT_EQ(envios().size(), 1);
    const EnvioAsiento &e = envios().first();
    EXPECT_FALSE(e.pantalla);
    EXPECT_TRUE(e.texto.contains(QStringLiteral("Devolucion parcial"))) << e.texto.toStdString();
    EXPECT_TRUE(e.texto.contains(QStringLiteral("Sin cuenta")));
    EXPECT_FALSE(e.texto.contains(QStringLiteral("Venta mostrador")));
    // Another month with that number is no such entry.
    imprimir(Valor(2024), QStringLiteral("7"), QStringLiteral("11"), false, false, false);
    // A selection that matches nothing is still sent out, as a report without the entry's lines,
    // so the count rises to 2.
    ASSERT_EQ(envios().size(), 2);
    EXPECT_FALSE(envios().last().texto.contains(QStringLiteral("Devolucion parcial")));
}

TEST_F(ImpresionAsientos, LayoutsDeHoja80mmYCentrosDeCosto)
{
    struct CasoImpreso {
        bool cc, mm80;
        const char *titulo;
        bool conCentros;
    } casos[] = {{true, true, "AsientoCCosto.rpt", true},
                 {true, false, "AsientoCCosto.rpt", true},
                 {false, true, "Asientos_80mm.rpt", false},
                 {false, false, "Asientos.rpt", false}};
    for (const CasoImpreso &c : casos) {
        SCOPED_TRACE(c.titulo);
        imprimir(Valor(2024), QStringLiteral("7"), QStringLiteral("10"), c.cc, true, c.mm80);
        ASSERT_FALSE(envios().isEmpty());
        const EnvioAsiento &e = envios().last();
        EXPECT_EQ(e.archivo, QString::fromLatin1(c.titulo));
        EXPECT_TRUE(e.texto.contains(QStringLiteral("Venta mostrador")));
        EXPECT_EQ(e.texto.contains(QStringLiteral("CC01")), c.conCentros) << e.texto.toStdString();
        EXPECT_EQ(e.texto.contains(QStringLiteral("CC02")), c.conCentros);
        if (c.conCentros) {
            // The cost-centre rows stand under their line, the sales line, after the cash line.
            const qsizetype caja = e.texto.indexOf(QStringLiteral("Caja"));
            // "Ventas" finds the account name, since the detail "Venta mostrador" does not contain
            // it; the comparison of positions relies on that.
            const qsizetype ventas = e.texto.indexOf(QStringLiteral("Ventas"));
            EXPECT_LT(caja, ventas);
            EXPECT_LT(ventas, e.texto.indexOf(QStringLiteral("CC01")));
            EXPECT_TRUE(e.texto.contains(QStringLiteral("726,00")));
        }
    }
}

TEST_F(ImpresionAsientos, ArchivoDeInformeIlegibleSeAvisaNombrandolo)
{
    ASSERT_TRUE(QFile::remove(QDir(informes.path()).filePath(QStringLiteral("Asientos_80mm.rpt"))));
    DialogosDePrueba dialogos;
    // The answer has to be queued before the print, which shows its message while it runs.
    dialogos->responder(vbOK);
    // Without cost centres, the 80 mm flag selects the layout just deleted; period 0 allows the
    // empty month and entry.
    imprimir(Valor(0), {}, {}, false, true, true);
    EXPECT_TRUE(envios().isEmpty());
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("Asientos_80mm.rpt")))
        << dialogos->ultimo().texto.toStdString();
}

// An accounting document printed through the print driver: one preview per entry of its date, never
// 80 mm, the cost centres only for their variant.
TEST_F(ImpresionAsientos, TipoContableDelDriver)
{
    sql(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, SISTEMA) VALUES ('NCPE', 'Nota', 'CONTABLE')"));
    for (const auto &[variante, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"Asientos con Centro de Costo", "AsientoCCosto.rpt"}, {"", "Asientos.rpt"}}) {
        SCOPED_TRACE(variante);
        // Emptied for each variant so that the count of two below refers to this print alone.
        m_salida->envios.clear();
        QStringList orden{QString()}, extra{QString()};
        QString seleccion;
        std::int16_t destino = 1;
        bool contable = false;
        // The document key is branch, number and letter run together: 0001, 00000123 and A. The
        // date is the one linea gives to each line.
        ModGlobal::ImprimirComprobante(QStringLiteral("NCPE"), QStringLiteral("000100000123A"),
                                       QStringLiteral("0"), QString(), orden, seleccion, extra, destino,
                                       false, QStringLiteral("15/07/2024"), QString::fromLatin1(variante),
                                       contable, false);
        EXPECT_TRUE(contable);
        ASSERT_EQ(envios().size(), 2);
        for (const EnvioAsiento &e : envios()) {
            EXPECT_TRUE(e.pantalla);
            EXPECT_EQ(e.archivo, QString::fromLatin1(titulo));
        }
        // Entry 10 of month 7 comes first and entry 11 of month 8 second, each in its own preview.
        EXPECT_TRUE(envios()[0].texto.contains(QStringLiteral("Venta mostrador")));
        EXPECT_FALSE(envios()[0].texto.contains(QStringLiteral("Devolucion parcial")));
        EXPECT_TRUE(envios()[1].texto.contains(QStringLiteral("Devolucion parcial")));
    }
}

} // namespace
