// E-mailing of documents on the engine of this run: the recipients of an account, the e-mail
// triggers, the HTML export in its dated folder handed to the sender, the SMTP sender against a
// loopback aiosmtpd server (its login, the template's recipients, the export attached and then
// removed, or kept and named when the sending fails), and the HTML footer file.
#include "output/mail/correo_comprobante.h"
#include "output/mail/enviador_mail.h"

#include "output/reports/componente_reporte.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/servidor_smtp_prueba.h"
#include "util/ajustes.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

using prueba::ServidorSmtpPrueba;

// Branch 0001, number 00000012 and letter X run together, the same values that SetUp stores in
// separate columns. It also forms the name of the exported file.
const QString IdOrdenCorreo = QStringLiteral("000100000012X");

// A work order's report of our own: the company's values and the document's customer.
const char *const PlantillaOrdenCorreo = R"({
  "pagina": {"ancho": 210, "alto": 297, "margen": 10},
  "origen": {"tabla": "%1"},
  "encabezado": {"alto": 30, "elementos": [
    {"x": 0, "y": 0, "ancho": 150, "alto": 6, "formula": "NombreEmpresa"},
    {"x": 0, "y": 6, "ancho": 150, "alto": 6, "formula": "Direccion"},
    {"x": 0, "y": 12, "ancho": 150, "alto": 6, "formula": "Telefono"},
    {"x": 0, "y": 18, "ancho": 150, "alto": 6, "campo": "%1.NOMBRE", "prefijo": "Cliente: "}]},
  "detalle": {},
  "pie": {"alto": 0, "elementos": []}
})";

// Builds a small installation in temporary folders: report templates, working folder, key files,
// company settings and one work order. The default sender just records what it is given;
// cuentaCorreo swaps it for the SMTP one. The settings reader, folders, key paths and clock are
// global, so a test must not leave its own behind.
class CorreoComprobante : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // instalar returns the reader it displaces, which is kept for TearDown. The program's own
        // reader then takes its place, so the settings come from the test's database.
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        ASSERT_TRUE(informes.isValid() && trabajo.isValid() && claves.isValid());
        ToziJix2::FijarCarpetaInformes(informes.path());
        // A working folder whose path holds blanks: the attachment's path reaches the sender whole.
        carpetaTrabajo = QDir(trabajo.path()).filePath(QStringLiteral("mis documentos"));
        ASSERT_TRUE(QDir().mkpath(carpetaTrabajo));
        ToziJix2::FijarCarpetaTrabajo(carpetaTrabajo);
        // Both key paths are set before the key is created, so it is written in the temporary
        // folder and not among the machine's own files.
        Secretos::fijarArchivoClave(QDir(claves.path()).filePath(QStringLiteral("clave.key")));
        Secretos::fijarArchivoClaveInstalacion(
            QDir(claves.path()).filePath(QStringLiteral("instalacion.key")));
        Secretos::crearClaveInstalacion();
        // The export folder is named after date and time; a fixed clock gives one known path for
        // the whole test.
        Reloj::usarFalso(QDateTime(QDate(2026, 12, 19), QTime(9, 5, 7)));
        // These values reach the HTML through the report: the ampersand must come out escaped and
        // the telephone without its blanks. Street, number, floor and apartment are joined into
        // one address line.
        for (const auto &[clave, valor] :
             std::initializer_list<std::pair<const char *, const char *>>{{"NOMBRE", "Pérez & Hijos"},
                                                                          {"CALLE", "San Martín"},
                                                                          {"NUMERO", "123"},
                                                                          {"PISO", "2"},
                                                                          {"Departamento", "B"},
                                                                          {"LOCALIDAD", "Córdoba"},
                                                                          {"CPOSTAL", "5000"},
                                                                          {"TELEFONO", " 4231234 "}})
            ajuste(QString::fromUtf8(clave), QString::fromUtf8(valor));
        // arg fills both %1 marks, the origin table and the customer's field, so one layout serves
        // work orders from V_MV_CPTE and purchase orders from C_MV_CPTE.
        escribe(QDir(informes.path()).filePath(QStringLiteral("OT.RPT")),
                QString::fromLatin1(PlantillaOrdenCorreo).arg(QStringLiteral("V_MV_CPTE")).toUtf8());
        escribe(QDir(informes.path()).filePath(QStringLiteral("OC.RPT")),
                QString::fromLatin1(PlantillaOrdenCorreo).arg(QStringLiteral("C_MV_CPTE")).toUtf8());
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                "CUENTA, NOMBRE) VALUES ('OT', ?, 0, '0001', '00000012', 'X', ?, 'Juan O''Neill')"),
            {Valor(IdOrdenCorreo), Valor(CuentaOrden)});
        // Answers false unless a test changes aceptaEnvio. A refused export stays on disk, where
        // the tests can open it.
        ModGlobal::fijarEnviadorMail([this](const QString &parametro) {
            entregados << parametro;
            return aceptaEnvio;
        });
    }
    void TearDown() override
    {
        Reloj::usarReal();
        ToziJix2::FijarCarpetaTrabajo(QString());
        Secretos::fijarArchivoClave(QString());
        Secretos::fijarArchivoClaveInstalacion(QString());
        // Gives back the reader that SetUp took out.
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void ajuste(const QString &clave, const QString &valor)
    {
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    void escribe(const QString &ruta, const QByteArray &contenido)
    {
        // The file is flushed and closed when f goes out of scope, so its content is complete when
        // the caller goes on.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    void contacto(const QString &cuenta, const QString &mail, const Valor &pgcb,
                  const Valor &ot = Valor::Null(), const Valor &oc = Valor::Null())
    {
        // A null QString is stored as NULL and an empty one as an empty text, two ways of having
        // no address that the search must treat alike. Flags left out are stored as NULL, not as
        // zero.
        sql(QStringLiteral("INSERT INTO MA_CONTACTOS (CuentaRel, EMail, mailPGCB, MAILOT, MAILOC) VALUES (?, "
                           "?, ?, ?, ?)"),
            {Valor(cuenta), mail.isNull() ? Valor::Null() : Valor(mail), pgcb, ot, oc});
    }
    void plantilla(int id, const QString &activador, const QString &para = QStringLiteral("ana@cliente.com"))
    {
        // The trigger column may hold several codes separated by commas, and the recipients
        // several addresses separated by semicolons.
        sql(QStringLiteral("INSERT INTO V_MA_EMAIL (id, CodigoActivador, De, Para, Asunto, Mensaje) VALUES "
                           "(?, ?, 'taller@empresa.com.ar', ?, 'Su orden de trabajo Nº 12', "
                           "'<p>Adjuntamos su orden, <b>Pérez</b>.</p>')"),
            {Valor(id), Valor(activador), Valor(para)});
    }
    // The company's mail account on the loopback server, its password kept enciphered.
    void cuentaCorreo(const ServidorSmtpPrueba &s, const QString &clave = ServidorSmtpPrueba::Clave)
    {
        // The server must already be running, since its port and authority are read here. From now
        // on mails go through the SMTP sender and entregados no longer fills. A password other
        // than the server's makes the login fail.
        ajuste(QStringLiteral("eMail_OtroServer"), QStringLiteral("127.0.0.1"));
        ajuste(QStringLiteral("email_puerto"), QString::number(s.puerto()));
        ajuste(QStringLiteral("email_usuario"), ServidorSmtpPrueba::Usuario);
        ajuste(QStringLiteral("email_password"), Secretos::cifrar(clave, Secretos::Ambito::Instalacion));
        ModGlobal::fijarEnviadorMail(ModGlobal::EnviadorSmtp(s.autoridad()));
    }
    QString carpetaEnvio() const
    {
        // Date and time of the fixed clock: a folder for the day and inside it one for the time,
        // with dots between hours, minutes and seconds.
        return QDir(carpetaTrabajo).filePath(QStringLiteral("E-MAILS/ENVIOS/19-12-2026/09.05.07"));
    }
    QString exportado(const QString &tc = QStringLiteral("OT")) const
    {
        return QDir(carpetaEnvio()).filePath(tc + u'-' + IdOrdenCorreo + QStringLiteral(".html"));
    }
    static QString leer(const QString &ruta)
    {
        QFile f(ruta);
        // A file that cannot be opened gives an empty text, so a missing export shows up as a
        // failed check of its content.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The apostrophe ends a text in SQL, and percent and underscore are wildcards in LIKE, so this
    // account is found correctly only when it reaches the engine as a plain value.
    static inline const QString CuentaOrden = QStringLiteral("O'Br%_1");
    QTemporaryDir informes, trabajo, claves;
    QString carpetaTrabajo;
    QStringList entregados;
    bool aceptaEnvio = false;
    Ajustes::Lector m_lector;
};

struct CasoDestinatarios {
    const char *tc;
    const char *cuenta;
    const char *esperado;
};

TEST_F(CorreoComprobante, DestinatariosPorTipoDeComprobante)
{
    // Account A: one payments contact with an address, one without, one only for work orders.
    contacto(QStringLiteral("A"), QStringLiteral("pagos@a.com"), Valor(1));
    // One contact has a NULL address and the next an empty one; neither may leave a gap or a stray
    // semicolon in the list.
    contacto(QStringLiteral("A"), QString(), Valor(1));
    contacto(QStringLiteral("A"), QStringLiteral(""), Valor(1));
    contacto(QStringLiteral("A"), QStringLiteral("taller@a.com"), Valor(0), Valor(1));
    contacto(QStringLiteral("A"), QStringLiteral("todo@a.com"), Valor(1), Valor(1), Valor(1));
    // Account A has contacts to write to, so its own address appears in none of its results.
    sql(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Mail) VALUES ('   A', 'propia@a.com')"));
    // Account B: only a purchase-order contact without the payments flag; its own address ends in ";".
    contacto(QStringLiteral("B"), QStringLiteral("compras@b.com"), Valor(0), Valor::Null(), Valor(1));
    sql(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Mail) VALUES ('B', 'propia@b.com;')"));
    // A code with an apostrophe and wildcards is a value like any other.
    contacto(CuentaOrden, QStringLiteral("obrien@c.com"), Valor(1));
    // Taken as a LIKE pattern, O'Br%_1 would match this code too: % takes "x%" and _ takes the
    // underscore. Its address must stay out of the result.
    contacto(QStringLiteral("O'Brx%_1"), QStringLiteral("otro@c.com"), Valor(1));

    // The letter case of the type does not matter, and an account with neither contacts nor an
    // address of its own gives an empty text.
    const std::vector<CasoDestinatarios> casos = {
        {"CB", "A", "pagos@a.com;todo@a.com"},
        {"PGFP", "A", "pagos@a.com;todo@a.com"},
        {"FC", "A", "pagos@a.com;todo@a.com"},
        {"OT", "A", "todo@a.com"},
        {"oc", "A", "todo@a.com"},
        {"OC", "B", "propia@b.com"},
        {"FC", "B", "propia@b.com"},
        {"FC", "O'Br%_1", "obrien@c.com"},
        {"FC", "NADIE", ""},
    };
    for (const CasoDestinatarios &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.cuenta);
        EXPECT_EQ(ModGlobal::ObtieneMailsContactos(QString::fromUtf8(c.tc), QString::fromUtf8(c.cuenta)),
                  QString::fromUtf8(c.esperado));
    }
    // CB with two payments contacts, one of them without an address: the one address.
    sql(QStringLiteral("DELETE FROM MA_CONTACTOS WHERE EMail = 'todo@a.com'"));
    EXPECT_EQ(ModGlobal::ObtieneMailsContactos(QStringLiteral("CB"), QStringLiteral("A")),
              QStringLiteral("pagos@a.com"));
}

struct CasoDisparo {
    const char *codigo;
    int plantilla; // the template handed over; 0: nothing sent
};

TEST_F(CorreoComprobante, SoloLosCuatroCodigosDeUnaPlantillaEnvian)
{
    // No template holds "PRA" yet: nothing is exported or handed over.
    plantilla(3, QStringLiteral("OTM"));
    // The templates are searched before anything is written: with none for the code, not even the
    // E-MAILS folder is made.
    ModGlobal::DisparaEventoMail(QStringLiteral("PRA"), CuentaOrden, QStringLiteral("OT"), IdOrdenCorreo);
    EXPECT_TRUE(entregados.isEmpty());
    EXPECT_FALSE(QDir(QDir(carpetaTrabajo).filePath(QStringLiteral("E-MAILS"))).exists());

    plantilla(7, QStringLiteral("PRA,OTA"));
    // The cases ask for these codes exactly as they are listed here, yet nothing is sent: being in
    // a template's list is not enough. As patterns, P_A and PR% would also match PRA.
    plantilla(8, QStringLiteral("XYZ,P_A,PR%,'PRA"));
    // Letter case and surrounding blanks are ignored in the code. PRM sends nothing because none
    // of the three templates lists it.
    const std::vector<CasoDisparo> casos = {
        {"PRA", 7}, {"ota", 7}, {" OTA ", 7}, {"OTM", 3},  {"PRM", 0},
        {"XYZ", 0}, {"P_A", 0}, {"PR%", 0},   {"'PRA", 0}, {"", 0},
    };
    for (const CasoDisparo &c : casos) {
        SCOPED_TRACE(c.codigo);
        // The sender appends to this list, so it is emptied to count the mails of one case alone.
        entregados.clear();
        ModGlobal::DisparaEventoMail(QString::fromUtf8(c.codigo), CuentaOrden, QStringLiteral("OT"),
                                     IdOrdenCorreo);
        ASSERT_EQ(entregados.size(), c.plantilla ? 1 : 0);
        if (c.plantilla) {
            // The clock stands still, so the expected path is the same in every case and just the
            // template number changes.
            EXPECT_EQ(entregados[0], ModGlobal::ParametroEnvioMail(c.plantilla, exportado()));
        }
    }
}

TEST_F(CorreoComprobante, LaOrdenSeExportaEnHtmlYSeEntregaAlEnviador)
{
    plantilla(7, QStringLiteral("PRA,OTA"));
    ModGlobal::DisparaEventoMail(QStringLiteral("OTA"), CuentaOrden, QStringLiteral("OT"), IdOrdenCorreo);
    ASSERT_EQ(entregados.size(), 1);
    // The parameter is one text with named parts, each closed by a bar. The path has a blank in it
    // (mis documentos) and must come back whole from LeeParametroEnvioMail.
    EXPECT_EQ(entregados[0], QStringLiteral("@IdEvento:7|@IAdjunto:") + exportado() + u'|');
    const std::optional<ModGlobal::EnvioMail> leido = ModGlobal::LeeParametroEnvioMail(entregados[0]);
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->IdEvento, 7);
    EXPECT_EQ(leido->Adjunto, exportado());
    // Not sent: the export stays, with the company's five values and the selected document.
    const QString html = leer(exportado());
    // The apostrophe is accepted escaped or plain, since both are valid in HTML text; the
    // ampersand must be escaped. The address keeps two blanks between number and floor.
    for (const QString &t :
         {QStringLiteral("Pérez &amp; Hijos"), QStringLiteral("San Martín 123  2 B"),
          QStringLiteral("Telefono:4231234"), QStringLiteral("Cliente: Juan O&#x27;Neill")})
        EXPECT_TRUE(html.contains(t) ||
                    html.contains(QString(t).replace(QStringLiteral("&#x27;"), QStringLiteral("'"))))
            << t.toStdString() << "\n"
            << html.toStdString();
    EXPECT_EQ(Reportes::gComponenteReporte().UltimaFinalizacion(), 20);

    // A purchase order is exported from C_MV_CPTE; a sent one is removed with its time folder.
    sql(QStringLiteral(
            "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, CUENTA, "
            "NOMBRE) VALUES ('OC', ?, 0, '0001', '00000012', 'X', 'PROV1', 'Proveedor SA')"),
        {Valor(IdOrdenCorreo)});
    aceptaEnvio = true;
    entregados.clear();
    QString visto;
    // Reads the export while it is being handed over, because after a true answer the file is
    // deleted before EnviaMailComprobante returns.
    ModGlobal::fijarEnviadorMail([&](const QString &parametro) {
        visto = leer(ModGlobal::LeeParametroEnvioMail(parametro)->Adjunto);
        return true;
    });
    // This call takes the template number directly and needs no trigger. No template 9 is stored;
    // the sender above looks just at the attachment.
    ModGlobal::EnviaMailComprobante(QStringLiteral("PROV1"), QStringLiteral("OC"), IdOrdenCorreo, 9);
    EXPECT_TRUE(visto.contains(QStringLiteral("Cliente: Proveedor SA"))) << visto.toStdString();
    // Both exports lie in the same 09.05.07 folder, so cleaning up after the sent one must not
    // take the folder while the work order is still in it.
    EXPECT_FALSE(QFile::exists(exportado(QStringLiteral("OC"))));
    EXPECT_TRUE(QFile::exists(exportado())); // the unsent one is kept
}

TEST_F(CorreoComprobante, ElServidorRecibeElMensajeDeLaPlantillaConLaOrdenAdjunta)
{
    ServidorSmtpPrueba smtp;
    cuentaCorreo(smtp);
    // Blanks around the addresses are dropped and the final semicolon adds no empty recipient: two
    // addresses must arrive.
    plantilla(7, QStringLiteral("PRA,OTA"), QStringLiteral(" ana@cliente.com; luis@cliente.com ;"));
    ModGlobal::DisparaEventoMail(QStringLiteral("OTA"), CuentaOrden, QStringLiteral("OT"), IdOrdenCorreo);
    const QList<QJsonObject> recibidos = smtp.mensajes();
    ASSERT_EQ(recibidos.size(), 1);
    const QJsonObject &m = recibidos[0];
    EXPECT_EQ(m[u"de"].toString(), QStringLiteral("taller@empresa.com.ar"));
    EXPECT_EQ(m[u"para"].toVariant().toStringList(),
              (QStringList{QStringLiteral("ana@cliente.com"), QStringLiteral("luis@cliente.com")}));
    EXPECT_EQ(m[u"asunto"].toString(), QStringLiteral("Su orden de trabajo Nº 12"));
    // Trimmed because line ends around the body do not matter here; the markup and the accent must
    // arrive unchanged.
    EXPECT_EQ(m[u"html"].toString().trimmed(), QStringLiteral("<p>Adjuntamos su orden, <b>Pérez</b>.</p>"));
    EXPECT_TRUE(m[u"autenticado"].toBool());
    const QJsonArray adjuntos = m[u"adjuntos"].toArray();
    ASSERT_EQ(adjuntos.size(), 1);
    // The attachment carries the bare file name, without the folders it was exported to.
    EXPECT_EQ(adjuntos[0][u"nombre"].toString(), QStringLiteral("OT-000100000012X.html"));
    EXPECT_TRUE(adjuntos[0][u"texto"].toString().contains(QStringLiteral("Pérez &amp; Hijos")));
    // Sent: the export is gone.
    EXPECT_FALSE(QFile::exists(exportado()));
}

// A password written by hand in the settings is taken as it is once, and enciphered in its place on
// that first reading: the next mail logs in with the enciphered one.
TEST_F(CorreoComprobante, LaClaveEscritaAManoQuedaCifradaYSigueValiendo)
{
    ServidorSmtpPrueba smtp;
    cuentaCorreo(smtp);
    // Overwrites the enciphered password that cuentaCorreo has just stored with the plain one.
    sql(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ? WHERE CLAVE = 'email_password'"),
        {Valor(ServidorSmtpPrueba::Clave)});
    plantilla(7, QStringLiteral("PRA,OTA"));
    // Queries the table again at each call. Both value calls give an empty default when the row is
    // missing, so the checks fail instead of the test crashing.
    const auto guardada = [this] {
        return filas(
                   QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = 'EMAIL_PASSWORD'"))
            .value(0)
            .value(QStringLiteral("VALOR"))
            .texto();
    };
    // The first round logs in with the plain text and leaves it enciphered; the second has to
    // decipher it to log in.
    for (int envio = 1; envio <= 2; ++envio) {
        SCOPED_TRACE(envio);
        ModGlobal::DisparaEventoMail(QStringLiteral("OTA"), CuentaOrden, QStringLiteral("OT"), IdOrdenCorreo);
        // The server keeps its messages from one round to the next, so their count equals the
        // round.
        ASSERT_EQ(smtp.mensajes().size(), envio);
        EXPECT_TRUE(smtp.mensajes().last()[u"autenticado"].toBool());
        EXPECT_TRUE(Secretos::pareceCifrado(guardada())) << guardada().toStdString();
        EXPECT_FALSE(guardada().contains(ServidorSmtpPrueba::Clave));
        EXPECT_EQ(Secretos::descifrar(guardada()), std::optional<QString>(ServidorSmtpPrueba::Clave));
    }
    // The enciphered value must replace the plain one in its row, not stand beside it. Comparing
    // in upper case also catches a second row whose name is written in another case.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = 'EMAIL_PASSWORD'"))
            .size(),
        1);
}

TEST_F(CorreoComprobante, UnEnvioQueNoSaleSeDiceYLaExportacionQueda)
{
    ServidorSmtpPrueba smtp;
    // The setting is properly enciphered but holds the wrong password, so the failure comes from
    // the server, which refuses the login with code 535.
    cuentaCorreo(smtp, QStringLiteral("clave vieja"));
    plantilla(7, QStringLiteral("OTA"));
    // Blanks and a semicolon hold no address, so this template has nobody to write to.
    plantilla(8, QStringLiteral("OTM"), QStringLiteral(" ; "));
    {
        // This sending and the next have their own dialogs in separate blocks, so ultimo gives the
        // message of that sending.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        ModGlobal::DisparaEventoMail(QStringLiteral("OTA"), CuentaOrden, QStringLiteral("OT"), IdOrdenCorreo);
        const QString aviso = dialogos->ultimo().texto;
        EXPECT_TRUE(aviso.contains(QStringLiteral("535"))) << aviso.toStdString();
        // The notice gives the full path of the file that was kept, and must not show the password
        // that failed.
        EXPECT_TRUE(aviso.contains(QStringLiteral("queda en ") + exportado())) << aviso.toStdString();
        EXPECT_FALSE(aviso.contains(QStringLiteral("clave vieja")));
        EXPECT_TRUE(QFile::exists(exportado()));
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        ModGlobal::DisparaEventoMail(QStringLiteral("OTM"), CuentaOrden, QStringLiteral("OT"), IdOrdenCorreo);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("no tiene destinatarios")))
            << dialogos->ultimo().texto.toStdString();
    }
    // Neither the refused login nor the template without recipients may deliver a message.
    EXPECT_TRUE(smtp.mensajes().isEmpty());
}

TEST_F(CorreoComprobante, PieDePaginaHtml)
{
    // Made before TMPDIR changes, so it lies in the usual temporary folder. Qt takes its temporary
    // path from TMPDIR on Unix, which brings the footer file here.
    QTemporaryDir temporal;
    // A null array means that the variable was not set; the end of the test uses this to choose
    // between removing and restoring it.
    const QByteArray anterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporal.path()));
    // The argument is an output: its earlier text must be replaced by the path.
    QString ruta = QStringLiteral("sin tocar");
    ModGlobal::GeneraArchivoPie(ruta);
    EXPECT_EQ(ruta, QDir(temporal.path()).filePath(QStringLiteral("PiePag.htm")));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared as raw bytes: lines end in CR LF, the é is the two UTF-8 bytes C3 A9 and the
    // ampersand is escaped.
    EXPECT_EQ(f.readAll(),
              QByteArray("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n<BR>\r\n"
                         "<B>P\xc3\xa9rez &amp; Hijos</B><BR>\r\n<BR>\r\n<BR>\r\n</BODY>\r\n</HTML>\r\n"));
    f.close();
    // The name is read again at each call and the file written anew, so nothing of the earlier
    // name may remain. The angle brackets must come out escaped, or a browser would take the name
    // for a tag.
    sql(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '<Otra>' WHERE CLAVE = 'NOMBRE'"));
    ModGlobal::GeneraArchivoPie(ruta);
    EXPECT_TRUE(leer(ruta).contains(QStringLiteral("<B>&lt;Otra&gt;</B><BR>\r\n")));
    EXPECT_FALSE(leer(ruta).contains(QStringLiteral("Pérez")));
    if (anterior.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", anterior);
}

} // namespace
