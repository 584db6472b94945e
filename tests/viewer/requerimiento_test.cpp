// A reception's requirement and purchase request on the engine of this run: the column classes, the
// requirement's refusals, its header copied from the reception (the server's day, the logged-in user,
// texts with apostrophes as they stand, null numbers as 0), and the purchase request's lines, made
// again without doubling.
#include "visor_prueba.h"

#include "platform/ado/ado.h"
#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "viewer/requerimiento.h"

#include <gtest/gtest.h>

namespace {

using namespace Visor;

// Takes one reception through its stages, which share this document id and differ in the
// complement number: 0 is the reception, 1 the analysis, 2 the requirement. The fixture inserts
// the reception, and a test adds further rows, calls the generating function and reads the tables
// back. A requirement needs the analysis row first; the purchase request needs the requirement row
// and copies its lines. A refusal shows as false or 0 together with a message box, whose answer is
// queued before the call.
const QString RecReq = QStringLiteral("000100000021B");

TEST(TipoSegunCampo, ClassesOfTheColumnTypes)
{
    // There are three outcomes: "@", an apostrophe, or an empty text for types in neither group.
    // The last four pairs hold that empty result in place.
    const std::pair<int, const char *> casos[] = {{3, "@"},   {5, "@"},   {6, "@"},   {11, "@"},  {135, "'"},
                                                  {202, "'"}, {203, "'"}, {129, "'"}, {200, "'"}, {201, "'"},
                                                  {131, ""},  {2, ""},    {20, ""},   {7, ""}};
    for (const auto &[tipo, clase] : casos)
        EXPECT_EQ(TipoSegunCampo(tipo), QString::fromLatin1(clase)) << tipo;
}

class Requerimiento : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        ModGlobal::gUsuarioLogeado = QStringLiteral("MARTA");
        // The time is deliberately not midnight, so the midnight dates expected later prove that
        // the time is dropped.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 5), QTime(10, 15, 30)));
        ASSERT_EQ(servidor->error(), QString());
        prueba::Documento d;
        d.id = RecReq;
        d.nombre = QStringLiteral("TALLER O'HARA");
        d.comentarios = QStringLiteral("dijo 'urgente'");
        alta(d);
        // Runs after the insert, as it changes that row. The null amount and the other user make
        // the copy show its work: 0 and MARTA cannot come from the reception as it stands.
        ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = NULL, USUARIO = 'OTRO' WHERE TC = 'REC'"));
    }
    void TearDown() override
    {
        // The pinned date goes before the base fixture that it was built on.
        servidor.reset();
        ConVisor::TearDown();
    }
    void complemento(int n)
    {
        // Adds a row with the reception's id and another complement. Name and comments are not
        // set, so TALLER O'HARA in a requirement must come from the reception's row.
        prueba::Documento d;
        d.id = RecReq;
        d.complemento = n;
        alta(d);
    }
    void lineaReq(const char *articulo, int secuencia)
    {
        // The lines belong to complement 2, the requirement. The article is placed between the
        // quotes as given, so it must be plain text without apostrophes. The unit's leading blanks
        // are there to be carried over unchanged.
        ejecutar(QStringLiteral(
                     "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                     "DESCRIPCION, IDUNIDAD, CANTIDADUD, CANTIDAD, Secuencia) VALUES ('REC', %1, 2, '%2', "
                     "'Pieza %2', '  UN', 2.5, 3, %3)")
                     .arg(v(RecReq), QLatin1String(articulo))
                     .arg(secuencia));
    }
    QHash<QString, Valor> cabecera(int n)
    {
        // With no such row, value(0) gives an empty hash, so isEmpty() tells whether the header
        // exists.
        return prueba::filasDe(
                   db->gCnn(),
                   QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPLEMENTO = ?"),
                   {Valor(n)})
            .value(0);
    }
    QStringList solicitud()
    {
        QStringList r;
        // Reads the whole table without a filter, so a doubled line would show up. Ordering by ID
        // makes the list comparable.
        for (const auto &f : filas(QStringLiteral(
                 "SELECT TC, IDCOMPROBANTE, CUENTA, IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDADUD, CANTIDAD, "
                 "Secuencia FROM C_MV_CpteInsumos ORDER BY ID")))
            r << QStringList{f.value(QStringLiteral("TC")).textoNoNulo(),
                             f.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(),
                             f.value(QStringLiteral("CUENTA")).textoNoNulo(),
                             f.value(QStringLiteral("IDARTICULO")).textoNoNulo(),
                             f.value(QStringLiteral("DESCRIPCION")).textoNoNulo(),
                             f.value(QStringLiteral("IDUNIDAD")).textoNoNulo(),
                             QString::number(f.value(QStringLiteral("CANTIDADUD")).CDbl()),
                             QString::number(f.value(QStringLiteral("CANTIDAD")).CDbl()),
                             f.value(QStringLiteral("SECUENCIA")).textoNoNulo()}
                     .join(u'|');
        return r;
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
};

TEST_F(Requerimiento, RefusalsOfTheRequirement)
{
    // The document type is checked before the complement, as the pair of empty texts shows. For a
    // reception, "0" and an empty complement are refused alike while there is no analysis row.
    const struct {
        const char *tc, *complemento, *mensaje;
    } casos[] = {{"PR", "0", MensajeRequerimientoSoloRecepcion},
                 {"", "", MensajeRequerimientoSoloRecepcion},
                 {"REC", "0", MensajeRequerimientoSinAnalisis},
                 {"REC", "", MensajeRequerimientoSinAnalisis}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos->responder(vbOK);
        EXPECT_FALSE(
            GenerarRequerimiento(QString::fromLatin1(c.tc), RecReq, QString::fromLatin1(c.complemento)));
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    }
    // None of the refused calls left a requirement header behind.
    EXPECT_TRUE(cabecera(2).isEmpty());
}

TEST_F(Requerimiento, TheAnalysisRowMakesTheRequirementFromTheReception)
{
    complemento(1);
    // The lower-case type is accepted as REC.
    EXPECT_TRUE(GenerarRequerimiento(QStringLiteral("rec"), RecReq, QStringLiteral("1")));
    const auto r = cabecera(2);
    ASSERT_FALSE(r.isEmpty());
    const auto o = cabecera(0);
    EXPECT_EQ(r.value(QStringLiteral("NOMBRE")).textoNoNulo(), QStringLiteral("TALLER O'HARA"));
    EXPECT_EQ(r.value(QStringLiteral("COMENTARIOS")).textoNoNulo(), QStringLiteral("dijo 'urgente'"));
    EXPECT_EQ(r.value(QStringLiteral("CUENTA")).textoNoNulo(),
              o.value(QStringLiteral("CUENTA")).textoNoNulo());
    EXPECT_EQ(r.value(QStringLiteral("SUCURSAL")).textoNoNulo(), QStringLiteral("0001"));
    const QDateTime dia(QDate(2024, 3, 5), QTime(0, 0));
    for (const char *c : {"FECHA", "FECHAESTINICIO", "FECHAESTFIN"})
        EXPECT_EQ(r.value(QString::fromLatin1(c)).CDate(), dia) << c;
    EXPECT_EQ(r.value(QStringLiteral("USUARIO")).textoNoNulo(), QStringLiteral("MARTA"));
    EXPECT_EQ(r.value(QStringLiteral("IMPORTE")).CDbl(), 0.0); // a null number is written as 0
    EXPECT_FALSE(r.value(QStringLiteral("IMPORTE")).esNull());
    // The copy takes an ID of its own, not the reception's.
    EXPECT_NE(r.value(QStringLiteral("ID")).textoNoNulo(), o.value(QStringLiteral("ID")).textoNoNulo());

    // From the requirement row itself, or once more from the reception's.
    for (const char *desde : {"2", "0"}) {
        dialogos->responder(vbOK);
        EXPECT_FALSE(GenerarRequerimiento(QStringLiteral("REC"), RecReq, QString::fromLatin1(desde)));
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(MensajeRequerimientoExiste));
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE IDCOMPLEMENTO = 2")).size(), 1);
}

TEST_F(Requerimiento, AnAnalysisWithoutTheReceptionsHeaderCopiesNothing)
{
    // Moves the reception's only header to complement 1, so an analysis exists with no reception
    // to copy from.
    ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IDCOMPLEMENTO = 1 WHERE TC = 'REC'"));
    // The result is true even though no row is written, so true alone does not prove that a
    // requirement was made.
    EXPECT_TRUE(GenerarRequerimiento(QStringLiteral("REC"), RecReq, QStringLiteral("0")));
    EXPECT_TRUE(cabecera(2).isEmpty());
}

TEST_F(Requerimiento, ThePurchaseRequestTakesTheRequirementsLinesOnce)
{
    dialogos->responder(vbOK);
    EXPECT_EQ(GenerarSolicitudCotizacion(QStringLiteral("REC"), RecReq), 0);
    EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(MensajeSolicitudSinRequerimiento));
    dialogos->responder(vbOK);
    EXPECT_EQ(GenerarSolicitudCotizacion(QStringLiteral("OT"), RecReq), 0);
    EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(MensajeSolicitudSoloRecepcion));

    // The requirement row is inserted directly, without going through the analysis.
    complemento(2);
    // Clears the two earlier refusals; otherwise the check for no messages would count them.
    dialogos->limpiar();
    EXPECT_EQ(GenerarSolicitudCotizacion(QStringLiteral("REC"), RecReq), 0); // no lines: nothing, no message
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(solicitud().isEmpty());

    lineaReq("A1", 1);
    lineaReq("B2", 2);
    lineaReq("C3", 3);
    // The type becomes SCOT and the id is kept. The account C001 is not set on the requirement's
    // lines, so it comes from elsewhere in the document.
    const QStringList esperadas = {QStringLiteral("SCOT|000100000021B|C001|A1|Pieza A1|  UN|2.5|3|1"),
                                   QStringLiteral("SCOT|000100000021B|C001|B2|Pieza B2|  UN|2.5|3|2"),
                                   QStringLiteral("SCOT|000100000021B|C001|C3|Pieza C3|  UN|2.5|3|3")};
    EXPECT_EQ(GenerarSolicitudCotizacion(QStringLiteral("REC"), RecReq), 3);
    EXPECT_EQ(solicitud(), esperadas);
    // The result of the second run is not checked; what counts is that the table still holds the
    // same three lines.
    GenerarSolicitudCotizacion(QStringLiteral("REC"), RecReq);
    EXPECT_EQ(solicitud(), esperadas);
}

} // namespace
