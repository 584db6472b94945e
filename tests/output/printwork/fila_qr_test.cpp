// The image row of the print work on the engine of this run: the QR code read back from its PNG
// (zbar) and its JSON, the rate of a dollar document, the logos and their position, the replacement
// of the workstation's row, and the row without a QR image.
#include "output/instalar_ui.h"
#include "output/printwork/codigos_afip.h"
#include "output/printwork/componente_qr_ui.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/printwork/qr_afip.h"
#include "support/impresion_prueba.h"

#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"

#include "support/pdf_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using PrintWork::GeneracionAuxiliar;
using PrintWork::PedidoImpresion;
using Fila = QHash<QString, Valor>;

// Workstation key that SetUp puts in gSeccionIni and that the rows must carry in Usuario. It sorts
// after "OTRO|PUESTO", which the replacement test relies on when it reads rows by index.
const QString Clave = QStringLiteral("PUESTO1|CAJERO");
// Plain texts instead of real images: the logo columns are compared byte by byte with what was
// written to disk, so the three need only differ from one another.
const QByteArray BytesAfip("logo afip"), BytesArca("logo arca"), BytesLogo("logo de la empresa");

using PdfPrueba::leeQR;
const auto jsonDe = PdfPrueba::jsonQR;

// A component that draws nothing, as one that fails.
class QRFallido : public PrintWork::ComponenteQR {
public:
    // Names a path without creating anything there; the empty result of GenerarImagen then stands
    // for a code that could not be drawn.
    QString crearArchivo() override { return QDir::tempPath() + QStringLiteral("/kd-qr-fallido.png"); }
    QString GenerarImagen(const PrintWork::DatosQRAfip &) override { return {}; }
};

// Puts the failing component into an otherwise unchanged run by overriding the factory method;
// pass it as the template argument of correr.
class SinImagenQR : public GeneracionAuxiliar {
public:
    using GeneracionAuxiliar::GeneracionAuxiliar;

protected:
    std::unique_ptr<PrintWork::ComponenteQR> CreaComponenteQR() override
    {
        return std::make_unique<QRFallido>();
    }
};

// The program's component, remembering the file it asked for.
class QRRegistrado : public PrintWork::ComponenteQRLibqrencode {
public:
    // Keeps a reference, not a copy, because the component belongs to the run and is gone before
    // the test looks at the path. The string must therefore outlive the component.
    explicit QRRegistrado(QString &archivo) : m_archivo(archivo) {}
    // The assignment both records the path and returns it, so the run receives exactly what the
    // base class made.
    QString crearArchivo() override { return m_archivo = ComponenteQRLibqrencode::crearArchivo(); }

private:
    QString &m_archivo;
};

// Run that draws the real code but exposes the path of its temporary image.
class ArchivoRegistrado : public GeneracionAuxiliar {
public:
    using GeneracionAuxiliar::GeneracionAuxiliar;
    // Static because correr creates and destroys the run inside its own body, leaving the test no
    // object to ask. The value survives from run to run, so clear it before use.
    static inline QString archivo;

protected:
    std::unique_ptr<PrintWork::ComponenteQR> CreaComponenteQR() override
    {
        return std::make_unique<QRRegistrado>(archivo);
    }
};

class FilaQR : public prueba::ConEsquema {
protected:
    // The base set-up comes first because ajuste writes through db. The report and image folders
    // are temporary ones, so the logos found are those written by the tests.
    void SetUp() override
    {
        ConEsquema::SetUp();
        // Installing an empty reader returns the previous one, which is kept for TearDown. This
        // has to precede InstalaLectorAjustes, or the saved reader would be the one installed for
        // the test.
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        OutputUi::instalar();
        ModGlobal::gSeccionIni = Clave;
        ToziJix2::FijarCarpetaInformes(m_informes.path());
        escribe(m_informes.filePath(QStringLiteral("AFIP.PNG")), BytesAfip);
        escribe(m_informes.filePath(QStringLiteral("ARCA.PNG")), BytesArca);
        // Written with dashes on purpose: the code must carry it as the number 30712345678.
        ajuste(QStringLiteral("CUIT"), QStringLiteral("30-71234567-8"));
        // QTemporaryDir::path() has no closing slash, so one is added to the setting.
        ajuste(QStringLiteral("RutaImagenes"), m_imagenes.path() + u'/');
    }
    // Undoes the process-wide changes, the report folder and the settings reader, before the base
    // class takes down its part.
    void TearDown() override
    {
        ToziJix2::FijarCarpetaInformes(QString());
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    // Returns void because ASSERT_TRUE needs it. A failed open ends just this helper, not the
    // calling test. The file is flushed and closed when f goes out of scope.
    static void escribe(const QString &ruta, const QByteArray &bytes)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A failing statement is reported with its text and the engine's description, but does not
    // stop the test, so later checks may fail as a consequence.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Deletes before inserting, so a test can call it repeatedly for the same key, as the logo
    // test does on each turn, and leave a single row.
    void ajuste(const QString &clave, const QString &valor)
    {
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = ?"),
            {Valor(clave)});
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    // Inserts a voucher of 1234.50 with complement 0. An empty moneda is stored as NULL. The
    // defaults for the receiver, type "3" and "20-123456", come out in the code as 96 and
    // 20123456.
    void documento(const QString &tc, const QString &id, const QDate &fecha, const QString &moneda = {},
                   const QString &cae = {}, const Valor &cotizacionCpte = Valor::Null(),
                   const QString &tipoDoc = QStringLiteral("3"),
                   const QString &numeroDoc = QStringLiteral("20-123456"))
    {
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, FECHA, MONEDA, "
                           "COTIZACION, DOCUMENTOTIPO, DOCUMENTONUMERO) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(Moneda::desdeDouble(1234.5)), Valor(fecha),
             moneda.isEmpty() ? Valor::Null() : Valor(moneda), cotizacionCpte, Valor(tipoDoc),
             Valor(numeroDoc)});
        // The CAE lives in a second table. Without it no row is added there, which is how the
        // tests make a voucher that was never authorised.
        if (!cae.isEmpty())
            sql(QStringLiteral(
                    "INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE) VALUES (?, ?, ?)"),
                {Valor(tc), Valor(id), Valor(cae)});
    }
    // Records a dollar rate at a given moment. It goes in Moneda2, matching the currency code "2"
    // used by the dollar documents.
    void cotizacion(const QDateTime &momento, double dolar)
    {
        sql(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2) VALUES (?, ?)"),
            {Valor(momento), Valor(Moneda::desdeDouble(dolar))});
    }
    // The template parameter picks the run class, and through it the QR component. The run is a
    // local, so it is already destroyed when the result reaches the test.
    template <class Run = GeneracionAuxiliar> bool correr(const QString &tc, const QString &id)
    {
        PedidoImpresion p = ImpresionPrueba::unDocumento(tc, id);
        Run run(*db);
        return run.Correr(p);
    }
    // Returns the rows of every workstation for the document, sorted by Usuario so that tests can
    // index them when there is more than one.
    QList<Fila> filasQR(const QString &id)
    {
        return prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT * FROM AUX_MV_CPTEQR WHERE IDCOMPROBANTE = '%1' ORDER BY USUARIO")
                .arg(id));
    }
    // The row's keys are upper case, so the column name is converted before the lookup. A value
    // not held as bytes is returned as UTF-8 text, letting one comparison serve both forms.
    static QByteArray bytes(const Fila &f, const char *columna)
    {
        const Valor v = f.value(QString::fromLatin1(columna).toUpper());
        if (const auto *b = std::get_if<QByteArray>(&v.dato()))
            return *b;
        return v.textoNoNulo().toUtf8();
    }
    // Trimmed, so padding in a column does not affect the comparison; do not use it where blanks
    // matter.
    static QString texto(const Fila &f, const char *columna)
    {
        return f.value(QString::fromLatin1(columna).toUpper()).textoNoNulo().trimmed();
    }
    // The JSON of the document's QR row.
    QJsonObject jsonDeFila(const QString &id)
    {
        const QList<Fila> filas = filasQR(id);
        // ASSERT_EQ cannot be used in a function that returns a value, so the failure is added by
        // hand and an empty object is returned, which then fails the caller's checks.
        if (filas.size() != 1) {
            ADD_FAILURE() << filas.size() << " rows";
            return {};
        }
        return jsonDe(leeQR(bytes(filas.first(), "QR_AFIP")));
    }

    // Made anew for each test with the fixture object and deleted with their contents when it is
    // destroyed.
    QTemporaryDir m_informes, m_imagenes;

private:
    // The reader in place before the test, held between SetUp and TearDown.
    Ajustes::Lector m_lector;
};

// The voucher id supplies three values: "000300001234B" splits into point of sale 0003, number
// 00001234 and letter B, and FC with B is type 6. The other values come from the document row, the
// CUIT setting and the CAE.
TEST_F(FilaQR, LaFacturaLlevaElCodigoDeLaAgenciaConSusValores)
{
    documento(QStringLiteral("FC"), QStringLiteral("000300001234B"), QDate(2025, 4, 15), QString(),
              QStringLiteral("75123456789012"));
    // Drops a path left by an earlier run; otherwise the not-empty check below could pass without
    // this run having asked for a file.
    ArchivoRegistrado::archivo.clear();
    EXPECT_TRUE(correr<ArchivoRegistrado>(QStringLiteral("FC"), QStringLiteral("000300001234B")));
    const QList<Fila> filas = filasQR(QStringLiteral("000300001234B"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(texto(filas[0], "Usuario"), Clave);
    EXPECT_EQ(texto(filas[0], "TC"), QStringLiteral("FC"));
    // The text is a 33-character prefix followed by the JSON in base64. The amount check further
    // down decodes it directly, because a parsed number cannot tell 1234.50 from 1234.5.
    const QString contenido = leeQR(bytes(filas[0], "QR_AFIP"));
    const QJsonObject j = jsonDe(contenido);
    ASSERT_FALSE(j.isEmpty()) << contenido.toStdString();
    EXPECT_EQ(j.value(QLatin1String("ver")).toInteger(), 1);
    EXPECT_EQ(j.value(QLatin1String("fecha")).toString(), QStringLiteral("2025-04-15"));
    // Needs a 64-bit read, as does codAut below: both values exceed the range of a 32-bit integer.
    EXPECT_EQ(j.value(QLatin1String("cuit")).toInteger(), 30712345678);
    EXPECT_EQ(j.value(QLatin1String("ptoVta")).toInteger(), 3);
    EXPECT_EQ(j.value(QLatin1String("tipoCmp")).toInteger(), 6);
    EXPECT_EQ(j.value(QLatin1String("nroCmp")).toInteger(), 1234);
    EXPECT_DOUBLE_EQ(j.value(QLatin1String("importe")).toDouble(), 1234.5);
    // The document was stored with a NULL currency, which comes out as pesos at a rate of 1.
    EXPECT_EQ(j.value(QLatin1String("moneda")).toString(), QStringLiteral("PES"));
    EXPECT_DOUBLE_EQ(j.value(QLatin1String("ctz")).toDouble(), 1);
    EXPECT_EQ(j.value(QLatin1String("tipoDocRec")).toInteger(), 96);
    EXPECT_EQ(j.value(QLatin1String("nroDocRec")).toInteger(), 20123456);
    EXPECT_EQ(j.value(QLatin1String("tipoCodAut")).toString(), QStringLiteral("E"));
    EXPECT_EQ(j.value(QLatin1String("codAut")).toInteger(), 75123456789012);
    // The amount keeps its two decimals in the text of the code.
    EXPECT_TRUE(QString::fromUtf8(QByteArray::fromBase64(contenido.mid(33).toLatin1()))
                    .contains(QStringLiteral("\"importe\":1234.50,")));
    // The agency's logo of that day, and no temporary image left behind.
    EXPECT_EQ(bytes(filas[0], "IMG_AFIP"), BytesArca);
    // Checked before the file's absence because an empty path does not exist either: without this
    // line the next one would pass even if no file had been requested.
    EXPECT_FALSE(ArchivoRegistrado::archivo.isEmpty());
    EXPECT_FALSE(QFile::exists(ArchivoRegistrado::archivo));
}

// The rate and the receiver the authorisation request sent: the document's own rate (not the day's
// latest recording), and the document number as the request cleaned it, a DNI without a number being
// the final consumer (99, 0).
TEST_F(FilaQR, LaCotizacionYElReceptorSonLosDelPedidoDelCAE)
{
    // No case expects 1100. The third one, a dollar document with a NULL rate, must give 1 and not
    // fall back to this recording.
    cotizacion(QDateTime(QDate(2025, 4, 15), QTime(9, 0)), 1100); // recorded after the sale
    // Cases: 1050.257 is rounded to 1050.26; currency "3" with a rate of 5 still gives PES at 1;
    // an empty number, " 0 " and "99999999" all turn type "3" into 99 with number 0, while
    // "20.123.456" loses its dots and keeps 96.
    const struct {
        const char *id, *moneda;
        Valor cotizacionCpte;
        const char *tipoDoc, *numeroDoc;
        const char *esperada;
        double ctz;
        qint64 tipoDocRec, nroDocRec;
    } casos[] = {
        {"000100000001B", "2", Valor(Moneda::desdeDouble(1062.5)), "3", "20.123.456", "DOL", 1062.5, 96,
         20123456},
        {"000100000002B", "2", Valor(Moneda::desdeDouble(1050.257)), "1", "30-71234567-1", "DOL", 1050.26, 80,
         30712345671},
        {"000100000003B", "2", Valor::Null(), "3", "", "DOL", 1, 99, 0},
        {"000100000004B", "3", Valor(Moneda::desdeDouble(5)), "3", "99999999", "PES", 1, 99, 0},
        {"000100000005B", "0", Valor::Null(), "3", " 0 ", "PES", 1, 99, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.id);
        // Every case carries a CAE, since without one the row would hold no code to read.
        documento(QStringLiteral("FC"), QString::fromLatin1(c.id), QDate(2025, 4, 15),
                  QString::fromLatin1(c.moneda), QStringLiteral("75123456789012"), c.cotizacionCpte,
                  QString::fromLatin1(c.tipoDoc), QString::fromLatin1(c.numeroDoc));
        correr(QStringLiteral("FC"), QString::fromLatin1(c.id));
        const QJsonObject j = jsonDeFila(QString::fromLatin1(c.id));
        EXPECT_EQ(j.value(QLatin1String("moneda")).toString(), QString::fromLatin1(c.esperada));
        EXPECT_DOUBLE_EQ(j.value(QLatin1String("ctz")).toDouble(), c.ctz);
        // Checked as a number first: toInteger() on a JSON string yields 0, which would wrongly
        // satisfy the cases that expect 0.
        ASSERT_TRUE(j.value(QLatin1String("nroDocRec")).isDouble());
        EXPECT_EQ(j.value(QLatin1String("tipoDocRec")).toInteger(), c.tipoDocRec);
        EXPECT_EQ(j.value(QLatin1String("nroDocRec")).toInteger(), c.nroDocRec);
    }
}

TEST_F(FilaQR, SinCAENoHayCodigoNiLogoDeLaAgencia)
{
    // A work order, and an invoice whose authorisation never came: their rows hold no agency QR nor
    // logo (a code read from them would name a voucher the agency never authorised).
    for (const auto &[tc, id] : {std::pair{"OT", "000100000077X"}, std::pair{"FC", "000100000078B"}}) {
        SCOPED_TRACE(id);
        // No CAE is passed, so both documents are unauthorised, whatever their type.
        documento(QString::fromLatin1(tc), QString::fromLatin1(id), QDate(2024, 11, 30));
        EXPECT_TRUE(correr(QString::fromLatin1(tc), QString::fromLatin1(id)));
        const QList<Fila> filas = filasQR(QString::fromLatin1(id));
        // The row itself must still exist; what is missing is its code and its agency logo.
        ASSERT_EQ(filas.size(), 1);
        EXPECT_TRUE(bytes(filas[0], "QR_AFIP").isEmpty());
        EXPECT_TRUE(bytes(filas[0], "IMG_AFIP").isEmpty());
    }
    // Before the day the setting names, AFIP's logo; the missing setting is stored with its default.
    documento(QStringLiteral("FC"), QStringLiteral("000100000079B"), QDate(2024, 11, 30), QString(),
              QStringLiteral("75123456789012"));
    EXPECT_TRUE(correr(QStringLiteral("FC"), QStringLiteral("000100000079B")));
    // 30/11/2024 is one day before the default start date of 01/12/2024, hence the older logo. The
    // first test, dated April 2025, covers the other side.
    EXPECT_EQ(bytes(filasQR(QStringLiteral("000100000079B")).first(), "IMG_AFIP"), BytesAfip);
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("cfgFechaInicioeFacARCA")), QStringLiteral("01/12/2024"));
}

TEST_F(FilaQR, LaPosicionDelLogoYElArchivoDeLaEmpresa)
{
    // The logo needs both the setting at SI and a regular file. With both,
    // FORMULARIOS_LOGO_IZQUIERDA chooses between IZ and CE; if either is missing, muestra_logo is
    // NO even when the file exists or a folder has its name.
    const struct {
        const char *id, *tc, *ajuste, *izquierda;
        int archivo; // 0 none, 1 the file, 2 a folder of that name
        const char *muestra;
        bool cargado;
    } casos[] = {
        {"000100000010B", "FC", "NO", "NO", 1, "NO", false},
        {"000100000011B", "FC", "SI", "NO", 0, "NO", false},
        {"000100000012B", "FC", "SI", "SI", 1, "IZ", true},
        {"000100000013B", "FC", "SI", "NO", 1, "CE", true},
        {"000100000014B", "FC", "SI", "NO", 2, "NO", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.id);
        ajuste(QStringLiteral("PrintLogo_FC_NC_ND"), QString::fromLatin1(c.ajuste));
        ajuste(QStringLiteral("FORMULARIOS_LOGO_IZQUIERDA"), QString::fromLatin1(c.izquierda));
        const QString logo = m_imagenes.filePath(QStringLiteral("logo.jpg"));
        // Clears what the previous turn left. QFile::remove takes away a file and
        // removeRecursively a folder. If the file stayed, mkpath could not create the folder of
        // the last case.
        QFile::remove(logo);
        QDir(logo).removeRecursively();
        if (c.archivo == 1)
            escribe(logo, BytesLogo);
        if (c.archivo == 2)
            QDir().mkpath(logo);
        // These documents have no CAE: the company logo does not depend on the agency's
        // authorisation.
        documento(QString::fromLatin1(c.tc), QString::fromLatin1(c.id), QDate(2025, 1, 2));
        EXPECT_TRUE(correr(QString::fromLatin1(c.tc), QString::fromLatin1(c.id)));
        const QList<Fila> filas = filasQR(QString::fromLatin1(c.id));
        ASSERT_EQ(filas.size(), 1);
        EXPECT_EQ(texto(filas[0], "muestra_logo"), QString::fromLatin1(c.muestra));
        if (c.cargado)
            EXPECT_EQ(bytes(filas[0], "LOGO_EMPRESA"), BytesLogo);
        else
            EXPECT_TRUE(filas[0].value(QStringLiteral("LOGO_EMPRESA")).esNull());
    }
}

TEST_F(FilaQR, PrepararOtraVezReemplazaLaFilaDelPuestoYDejaLaDeOtro)
{
    // Row of another workstation for the same voucher. The run must delete by workstation as well
    // as by document, or this one would vanish.
    sql(QStringLiteral("INSERT INTO AUX_MV_CPTEQR (Usuario, TC, IdComprobante, muestra_logo) "
                       "VALUES ('OTRO|PUESTO', 'FC', '000100000020B', 'NO')"));
    documento(QStringLiteral("FC"), QStringLiteral("000100000020B"), QDate(2025, 1, 2));
    correr(QStringLiteral("FC"), QStringLiteral("000100000020B"));
    // The second run must replace the row of the first: one row of this workstation plus the
    // foreign one makes the two expected below.
    correr(QStringLiteral("FC"), QStringLiteral("000100000020B"));
    const QList<Fila> filas = filasQR(QStringLiteral("000100000020B"));
    ASSERT_EQ(filas.size(), 2);
    // The index is fixed by the sort on Usuario: "OTRO|PUESTO" comes before "PUESTO1|CAJERO".
    EXPECT_EQ(texto(filas[0], "Usuario"), QStringLiteral("OTRO|PUESTO"));
    EXPECT_EQ(texto(filas[1], "Usuario"), Clave);
}

TEST_F(FilaQR, SinImagenQuedanVaciosElCodigoYElLogoDeLaAgencia)
{
    ajuste(QStringLiteral("PrintLogo_FC_NC_ND"), QStringLiteral("SI"));
    escribe(m_imagenes.filePath(QStringLiteral("logo.jpg")), BytesLogo);
    documento(QStringLiteral("FC"), QStringLiteral("000100000030B"), QDate(2025, 1, 2));
    // The run still reports success, and the company logo is loaded as usual.
    EXPECT_TRUE(correr<SinImagenQR>(QStringLiteral("FC"), QStringLiteral("000100000030B")));
    const QList<Fila> filas = filasQR(QStringLiteral("000100000030B"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_TRUE(bytes(filas[0], "QR_AFIP").isEmpty());
    EXPECT_TRUE(bytes(filas[0], "IMG_AFIP").isEmpty());
    // PrintLogo_FC_NC_ND is SI and the file exists; the left-position setting is not written in
    // this test, and the logo is expected in the centre.
    EXPECT_EQ(texto(filas[0], "muestra_logo"), QStringLiteral("CE"));
    EXPECT_EQ(bytes(filas[0], "LOGO_EMPRESA"), BytesLogo);
}

// Needs no database, so it is a plain TEST outside the fixture.
TEST(CodigosAFIP, LaTablaBasicaDeComprobantesYDocumentos)
{
    const PrintWork::CodigosAFIPBasicos c;
    // Blanks and letter case in the type and the letter are ignored. The credit flag adds 200 to
    // the plain code: FC with C is 11 and becomes 211. An unknown type or letter, such as RM or M,
    // gives 0.
    const struct {
        const char *tc, *letra;
        bool credito;
        int codigo;
    } comprobantes[] = {{"FC", "A", false, 1},  {" nd ", "A", false, 2}, {"NC", "a", false, 3},
                        {"FC", "B", false, 6},  {"NC", "B", true, 208},  {"ND", "C", false, 12},
                        {"NC", "C", false, 13}, {"FC", "C", true, 211},  {"RM", "R", false, 0},
                        {"FC", "M", false, 0}};
    for (const auto &k : comprobantes) {
        // The table is const, so the flag is copied to give the call a variable it may modify.
        bool credito = k.credito;
        EXPECT_EQ(c.CodigoTipoCpteAFIP(QString::fromLatin1(k.tc), QString::fromLatin1(k.letra), credito),
                  k.codigo)
            << k.tc << k.letra;
    }
    // Internal types "1" to "4" are translated, "80" is accepted as it is, and an empty or
    // unlisted "9" ends as 99.
    const std::pair<const char *, int> documentos[] = {{"1", 80},  {"2", 86}, {" 3 ", 96}, {"4", 89},
                                                       {"80", 80}, {"9", 99}, {"", 99}};
    for (const auto &[tipo, codigo] : documentos)
        EXPECT_EQ(c.CodigoTipoDocAFIP(QString::fromLatin1(tipo)), codigo) << tipo;
}

// The first half checks the conversion of scaled digits, the second the JSON built from such
// texts.
TEST(ContenidoQR, LosNumerosFijosSeLeenComoDecimales)
{
    // The input is an integer whose last digits are the decimals: 123450 with 2 decimals is
    // 1234.50. With sinCeros the trailing zeros go, and the point too if nothing follows, so
    // 1000000 with 6 is "1". Empty text is zero, and a negative zero loses its sign.
    const struct {
        const char *fijo;
        int decimales;
        bool sinCeros;
        const char *decimal;
    } casos[] = {{"000000000123450", 2, false, "1234.50"},
                 {"-000000000000050", 2, false, "-0.50"},
                 {"0000000000001000000", 6, true, "1"},
                 {"0000000001050250000", 6, true, "1050.25"},
                 {"", 2, false, "0.00"},
                 {"-000000000000000", 2, false, "0.00"}};
    for (const auto &c : casos)
        EXPECT_EQ(PrintWork::DecimalDeFijo(QString::fromLatin1(c.fijo), c.decimales, c.sinCeros),
                  QString::fromLatin1(c.decimal))
            << c.fijo;
    // Texts that are no number go as JSON strings, numbers without leading zeros.
    PrintWork::DatosQRAfip d;
    // JSON forbids leading zeros in a number, so copying this text as it stands would make the
    // whole object unreadable.
    d.cuit = QStringLiteral("0030712345678");
    // The quote inside has to be escaped, or it would end the string early.
    d.nroDocRec = QStringLiteral("AB\"12");
    d.codAut = QString();
    // Parsing with Qt also checks the syntax: malformed text yields an empty object and the checks
    // below fail.
    const QJsonObject j = QJsonDocument::fromJson(PrintWork::JsonQRAfip(d).toUtf8()).object();
    EXPECT_EQ(j.value(QLatin1String("cuit")).toInteger(), 30712345678);
    EXPECT_EQ(j.value(QLatin1String("nroDocRec")).toString(), QStringLiteral("AB\"12"));
    // A null text must still produce a value, an empty string, and not leave a gap after the key.
    EXPECT_TRUE(j.value(QLatin1String("codAut")).isString());
}

} // namespace
