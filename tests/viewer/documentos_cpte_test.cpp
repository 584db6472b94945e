// Files attached to documents without the window: the copy into the server's month folder and the
// processed source on the program's clock, the rows of V_MV_CpteDoc on the engine of this run, where
// a listed name is opened from, a document's pictures and the copy into a reception's folder.
#include "visor_prueba.h"

#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "util/soporte.h"
#include "viewer/documentos_cpte.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Opening for writing empties an existing file, so writing the same path twice replaces its
// content. The folder must exist already. ASSERT_TRUE needs a void function and returns only from
// this helper, not from the test that called it. The default content of one byte serves the tests
// where only the name matters.
void escribirDocCpte(const QString &ruta, const QByteArray &contenido = "x")
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(contenido);
}

// A file that cannot be opened reads as empty, the same as an empty one, so comparing with some
// content also proves that the file is there.
QByteArray leerDocCpte(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files and folders both count, sorted by name, so ElementsAre can check the whole content of a
// folder: a leftover or unexpected entry fails the test as much as a missing one.
QStringList nombresEn(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Two temporary folders keep the roles apart: trabajo is the program's working folder, under which
// relative document folders fall, and fuentes is where the files to attach come from. The server's
// clock says 09:00 and the program's 10:15 of the same day, so a stamp in a file name tells which
// of the two was used.
class DocumentosCpte : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        ToziJix2::FijarCarpetaTrabajo(trabajo.path());
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 15), QTime(9, 0, 0)));
        // A constructor cannot return a failure, so the error is read here; a fatal failure in
        // SetUp keeps the test body from running with the wrong server date.
        ASSERT_EQ(servidor->error(), QString());
        Reloj::usarFalso(QDateTime(QDate(2024, 3, 15), QTime(10, 15, 0)));
        // The previous source of numbers comes back from the call and is kept for TearDown. A
        // fixed 417 makes the name given after a collision predictable.
        m_azar = Rt_Documentos::fijarAzar([] { return 417; });
        origen = fuentes.filePath(QStringLiteral("acta.pdf"));
        escribirDocCpte(origen, "primera");
    }
    // The number source, the clock and the working folder are set through static calls, so
    // whatever is not put back here would reach the next test in the same process. The server's
    // date is released before the base fixture is taken down because it was built on that
    // fixture's database.
    void TearDown() override
    {
        Rt_Documentos::fijarAzar(std::move(m_azar));
        Reloj::usarReal();
        servidor.reset();
        ToziJix2::FijarCarpetaTrabajo({});
        ConVisor::TearDown();
    }
    // The month folder for the server date set in SetUp, under the relative folder the tests pass
    // as "Documentos\".
    QString mes() const { return trabajo.filePath(QStringLiteral("Documentos/2024-03")); }
    // Ordering by ID gives the paths a fixed order, so the tests can compare the whole list and
    // notice a row too many.
    QStringList documentos(const QString &id)
    {
        QStringList r;
        for (const auto &f : prueba::filasDe(db->gCnn(),
                                             QStringLiteral("SELECT DOCUMENTO FROM V_MV_CpteDoc WHERE "
                                                            "IDCOMPROBANTE = ? ORDER BY ID"),
                                             {Valor(id)}))
            r << f.value(QStringLiteral("DOCUMENTO")).textoNoNulo();
        return r;
    }

    QTemporaryDir trabajo;
    QTemporaryDir fuentes;
    QString origen;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;

private:
    Rt_Documentos::Azar m_azar;
};

TEST_F(DocumentosCpte, CopiesIntoTheServersMonthAndMarksTheSourceProcessed)
{
    // The default relative folder does not exist yet: it and its month folder are made.
    const QString copia = Rt_Documentos::CreaCopiaDocumento(QStringLiteral("Documentos\\"), origen);
    // Canonical paths resolve links, so a temporary folder reached through one still compares
    // equal. They are empty for a missing file, and two missing files would match; the content
    // read next rules that out.
    EXPECT_EQ(QFileInfo(copia).canonicalFilePath(),
              QFileInfo(mes() + QStringLiteral("/acta.pdf")).canonicalFilePath());
    EXPECT_EQ(leerDocCpte(copia), "primera");
    // The stamp is the program's 10:15:00, not the server's 09:00. A single entry also shows that
    // the source was renamed: acta.pdf is no longer there.
    EXPECT_THAT(nombresEn(fuentes.path()), ElementsAre(u"PROCESADO_20240315_101500_acta.pdf"));

    // The same name again that month: the copy is overwritten; the stamped name is taken, so the
    // source gets the number.
    escribirDocCpte(origen, "segunda");
    EXPECT_EQ(Rt_Documentos::CreaCopiaDocumento(QStringLiteral("Documentos\\"), origen), copia);
    EXPECT_EQ(leerDocCpte(copia), "segunda");
    // Both files carry the same second, since the clock stands still; the digit 4 sorts before the
    // letter a, so the numbered name comes first.
    EXPECT_THAT(nombresEn(fuentes.path()), ElementsAre(u"PROCESADO_20240315_101500_417_acta.pdf",
                                                       u"PROCESADO_20240315_101500_acta.pdf"));
    EXPECT_THAT(nombresEn(mes()), ElementsAre(u"acta.pdf"));

    // The month follows the server, the stamp the program's clock.
    servidor->fijar(QDateTime(QDate(2024, 3, 31), QTime(23, 59, 0)));
    // The two clocks are 65 seconds apart across the end of the month: the copy must land in
    // 2024-03 while the source is stamped 20240401_000005. With a single clock for both, one of
    // the two checks below would fail.
    Reloj::usarFalso(QDateTime(QDate(2024, 4, 1), QTime(0, 0, 5)));
    const QString otro = fuentes.filePath(QStringLiteral("o'brien.txt"));
    escribirDocCpte(otro);
    EXPECT_TRUE(Rt_Documentos::CreaCopiaDocumento(QStringLiteral("Documentos\\"), otro)
                    .endsWith(u"/2024-03/o'brien.txt"));
    EXPECT_TRUE(QFileInfo::exists(fuentes.filePath(QStringLiteral("PROCESADO_20240401_000005_o'brien.txt"))));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A relative folder goes under the working folder and one that starts with a slash or backslash
// stands alone. Either way the blanks around it go, backslashes become slashes and the result ends
// in exactly one slash, so callers can append a name directly: " Docs\2024 " gives the working
// folder plus "Docs/2024/".
TEST_F(DocumentosCpte, DocumentsFolders)
{
    const QString t = ToziJix2::CarpetaConBarra(trabajo.path());
    EXPECT_EQ(Rt_Documentos::CarpetaDocumentos(QStringLiteral("Documentos\\")),
              t + QStringLiteral("Documentos/"));
    EXPECT_EQ(Rt_Documentos::CarpetaDocumentos(QStringLiteral(" Docs\\2024 ")),
              t + QStringLiteral("Docs/2024/"));
    EXPECT_EQ(Rt_Documentos::CarpetaDocumentos(QStringLiteral("/srv/docs")), u"/srv/docs/");
    EXPECT_EQ(Rt_Documentos::CarpetaDocumentos(QStringLiteral("\\srv\\docs\\")), u"/srv/docs/");
}

// On failure the caller gets back the path it passed in, so the result still names an existing
// file whenever the source exists. Three sources are tried in turn: one that is missing, one that
// can be read but not renamed, and one that already lies where its copy would go.
TEST_F(DocumentosCpte, FailuresAreShownAndTheSourcePathReturned)
{
    // A missing source: nothing is made.
    const QString falta = fuentes.filePath(QStringLiteral("no.pdf"));
    // The answer is queued before the call because the message is shown and answered inside it.
    dialogos->responder(vbOK);
    EXPECT_EQ(Rt_Documentos::CreaCopiaDocumento(QStringLiteral("Documentos\\"), falta), falta);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Error al copiar/renombrar el documento:\r\nNo existe el archivo de origen: ") +
                  falta);
    EXPECT_EQ(dialogos->ultimo().icono, vbExclamation);
    EXPECT_EQ(dialogos->ultimo().titulo, u"Copia de documentos");
    // The source is checked before any folder is made, so not even the documents folder appears.
    EXPECT_FALSE(QFileInfo::exists(trabajo.filePath(QStringLiteral("Documentos"))));

    // A source whose folder refuses the rename: the copy is made and kept. The file system of the
    // processes is read-only for every user, the administrator too.
    QString soloLectura = fuentes.filePath(QStringLiteral("cerrada"));
    ASSERT_TRUE(QDir().mkdir(soloLectura));
    escribirDocCpte(soloLectura + QStringLiteral("/informe.txt"), "dato");
    // Renaming changes the folder's entries, so taking away write permission on the folder blocks
    // it, while the file inside can still be read and copied.
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    soloLectura += QStringLiteral("/informe.txt");
    // Permission bits do not hold back an administrator. If the folder still counts as writable,
    // /proc/version takes its place: it can be read by anyone but never renamed.
    if (::access(fuentes.filePath(QStringLiteral("cerrada")).toLocal8Bit().constData(), W_OK) == 0)
        soloLectura = QStringLiteral("/proc/version");
    dialogos->responder(vbOK);
    EXPECT_EQ(Rt_Documentos::CreaCopiaDocumento(QStringLiteral("Documentos\\"), soloLectura), soloLectura);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Error al copiar/renombrar el documento:\r\n"))
        << dialogos->ultimo().texto.toStdString();
    // The fixed prefix, with its line break, is 41 characters long, so anything longer means that
    // a reason follows it. The reason itself is not compared, as it depends on which source was
    // used.
    EXPECT_GT(dialogos->ultimo().texto.size(), 41);
    EXPECT_TRUE(QFileInfo::exists(soloLectura));
    // The copy is not undone when the rename fails. It is also the only entry, which confirms that
    // the missing source left nothing behind.
    EXPECT_THAT(nombresEn(mes()), ElementsAre(QFileInfo(soloLectura).fileName()));
    // Write permission is given back so that the temporary folder can delete what is inside when
    // it is destroyed.
    QFile::setPermissions(fuentes.filePath(QStringLiteral("cerrada")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // A source already filed in its month folder is neither copied over itself nor renamed.
    const QString archivada = mes() + QStringLiteral("/ya.pdf");
    escribirDocCpte(archivada, "queda");
    // Source and target are the same file here. Getting "queda" back under the old name shows both
    // that the content was not emptied by an overwrite and that no PROCESADO_ name was given.
    EXPECT_EQ(Rt_Documentos::CreaCopiaDocumento(QStringLiteral("Documentos\\"), archivada), archivada);
    EXPECT_EQ(leerDocCpte(archivada), "queda");
}

// The path carries an apostrophe, a semicolon and a DROP TABLE, so a statement put together from
// text would break or do harm, while a bound value is stored and matched exactly as written.
TEST_F(DocumentosCpte, RowsAreRecordedAndRemovedWithBoundValues)
{
    const QString ruta = QStringLiteral("/srv/docs/2024-03/o'brien; DROP TABLE V_MV_CpteDoc.pdf");
    ASSERT_TRUE(Visor::GrabarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000001X"), ruta));
    // The same path is recorded for a second document, and the first document gets a second path,
    // so a delete that ignored either the document or the path would remove too much.
    ASSERT_TRUE(Visor::GrabarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000002X"), ruta));
    ASSERT_TRUE(Visor::GrabarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000001X"),
                                           QStringLiteral("/srv/docs/otro.pdf")));
    const auto fila = filas(QStringLiteral("SELECT TC, IDCOMPLEMENTO FROM V_MV_CpteDoc ORDER BY ID")).first();
    EXPECT_EQ(fila.value(QStringLiteral("TC")).textoNoNulo().trimmed(), u"OT");
    // The caller passes no complement, and the row stores 0 for it.
    EXPECT_EQ(fila.value(QStringLiteral("IDCOMPLEMENTO")).textoNoNulo(), u"0");

    // Only that document's row for that path goes; a second delete finds none.
    EXPECT_TRUE(Visor::BorrarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000001X"), ruta));
    EXPECT_FALSE(Visor::BorrarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000001X"), ruta));
    // The document and the path exist but under OT, so the type has to match too. A delete that
    // matches nothing returns false without a message, as the empty dialog list below confirms.
    EXPECT_FALSE(Visor::BorrarDocumentoCpte(QStringLiteral("PR"), QStringLiteral("000100000002X"), ruta));
    EXPECT_THAT(documentos(QStringLiteral("000100000001X")), ElementsAre(u"/srv/docs/otro.pdf"));
    EXPECT_THAT(documentos(QStringLiteral("000100000002X")), ElementsAre(ruta));
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // A failing statement shows the database's first error.
    ejecutar(QStringLiteral("DROP TABLE V_MV_CpteDoc"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(Visor::GrabarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000001X"), ruta));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso");
    // The wording comes from the database engine and differs between engines, so only its presence
    // is checked.
    EXPECT_FALSE(dialogos->ultimo().texto.isEmpty());
    dialogos->responder(vbOK);
    EXPECT_FALSE(Visor::BorrarDocumentoCpte(QStringLiteral("OT"), QStringLiteral("000100000001X"), ruta));
}

// A name in a document's list is either a full path, opened where it lies, or a bare name, looked
// for in the document's own subfolder of the upload folder. An empty result means that there is
// nothing to open.
TEST_F(DocumentosCpte, WhereAListedNameIsOpenedFrom)
{
    QTemporaryDir subir;
    const QString s = subir.path() + u'/';
    // The subfolder fotos gives the table a name that exists but is a folder, which must not be
    // returned as a file.
    QDir(subir.path()).mkpath(QStringLiteral("000100000001X/fotos"));
    escribirDocCpte(s + QStringLiteral("000100000001X/Acta.pdf"));
    // This file lies in the upload folder but in no document's subfolder. It is what
    // "../secreto.txt" would reach from 000100000001X, and what an empty document number would
    // reach, since the subfolder would then be the upload folder itself.
    escribirDocCpte(s + QStringLiteral("secreto.txt"));
    escribirDocCpte(fuentes.filePath(QStringLiteral("suelto.pdf")));
    const QString suelto = fuentes.filePath(QStringLiteral("suelto.pdf"));
    // The first two rows are the ones that find a file; the blanks around the full path are
    // dropped first. The others cover missing files, a folder, names that climb out of the
    // subfolder, an empty name, and document numbers that are empty or contain a separator of
    // either kind.
    const struct {
        const char *id;
        QString nombre;
        QString esperado;
    } casos[] = {
        {"000100000001X", QStringLiteral(" ") + suelto + u' ', suelto},
        {"000100000001X", QStringLiteral("Acta.pdf"), s + QStringLiteral("000100000001X/Acta.pdf")},
        {"000100000001X", QStringLiteral("falta.pdf"), QString()},
        {"000100000001X", QStringLiteral("fotos"), QString()},
        {"000100000001X", QStringLiteral("../secreto.txt"), QString()},
        {"000100000001X", QStringLiteral(".."), QString()},
        {"000100000001X", fuentes.filePath(QStringLiteral("falta.pdf")), QString()},
        {"000100000001X", QString(), QString()},
        {"../000100000001X", QStringLiteral("Acta.pdf"), QString()},
        {"0001\\00000001X", QStringLiteral("Acta.pdf"), QString()},
        {"", QStringLiteral("secreto.txt"), QString()},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Visor::ArchivoListado(s, QString::fromLatin1(c.id), c.nombre), c.esperado)
            << c.id << " " << c.nombre.toStdString();
    // Without an upload folder only a full path is found.
    EXPECT_EQ(Visor::ArchivoListado(QString(), QStringLiteral("000100000001X"), suelto), suelto);
    // An empty upload folder must not turn the bare name into a path relative to the current
    // folder or the root.
    EXPECT_EQ(Visor::ArchivoListado(QString(), QStringLiteral("000100000001X"), QStringLiteral("Acta.pdf")),
              QString());
}

// A picture belongs to a document when its name starts with the document number and ends in .jpg,
// in upper or lower case, and it lies directly in the upload folder. The matches come back as bare
// names joined by commas.
TEST_F(DocumentosCpte, PicturesOfADocumentInTheUploadFolder)
{
    QTemporaryDir subir;
    const QString s = subir.path() + u'/';
    QDir(subir.path()).mkpath(QStringLiteral("000100000012A"));
    // Two of the five names match. The others fail on the extension, on a different number and on
    // a letter before the number.
    for (const char *n : {"000100000012A_1.jpg", "000100000012a.JPG", "000100000012A.png",
                          "000100000013A_1.jpg", "x000100000012A.jpg"})
        escribirDocCpte(s + QString::fromLatin1(n));
    // A matching name one level down must not count: the search does not enter subfolders.
    escribirDocCpte(s + QStringLiteral("000100000012A/000100000012A_2.jpg"));
    // The variable starts with text in it to show that the call replaces its value instead of
    // adding to it.
    QString imagenes = QStringLiteral("previa");
    EXPECT_TRUE(Visor::TieneImagenes(s, QStringLiteral("000100000012A"), imagenes));
    EXPECT_THAT(imagenes.split(u','), UnorderedElementsAre(u"000100000012A_1.jpg", u"000100000012a.JPG"));

    // An empty number would be the start of every file name and so match all the .jpg files here;
    // it is refused, as are blanks and numbers with a path in them. Each refusal also clears the
    // list, so no earlier value survives.
    for (const char *id : {"000100000099A", "", "  ", "../00010000001", "0001/0000012A"}) {
        imagenes = QStringLiteral("previa");
        EXPECT_FALSE(Visor::TieneImagenes(s, QString::fromLatin1(id), imagenes)) << id;
        EXPECT_EQ(imagenes, QString()) << id;
    }
    EXPECT_FALSE(Visor::TieneImagenes(QStringLiteral(" "), QStringLiteral("000100000012A"), imagenes));
}

// The file is copied into a subfolder named after the reception. The refusals run first, while the
// upload folder does not exist yet, so that one check after the loop shows that none of them
// created anything.
TEST_F(DocumentosCpte, AFileAssociatedWithAReception)
{
    QTemporaryDir raiz;
    const QString subida = raiz.filePath(QStringLiteral("REC")) + u'/';
    const QString foto = fuentes.filePath(QStringLiteral("frente d'auto.jpg"));
    escribirDocCpte(foto, "foto");
    const QString programa = fuentes.filePath(QStringLiteral("instalar.sh"));
    escribirDocCpte(programa, "#!/bin/sh\necho\n");
    using Visor::Asociacion;
    // A blank path or a number containing a separator gives Nada, even when the file itself is
    // good. A folder counts as a file that does not exist, and the shell script is turned down
    // with Fallo.
    const struct {
        const char *nro;
        QString ruta;
        Asociacion resultado;
    } casos[] = {
        {"000100000001X", QStringLiteral("  "), Asociacion::Nada},
        {"000100000001X", fuentes.filePath(QStringLiteral("no.jpg")), Asociacion::NoExiste},
        {"000100000001X", fuentes.path(), Asociacion::NoExiste},
        {"000100000001X", programa, Asociacion::Fallo},
        {"../000100000001X", foto, Asociacion::Nada},
        {"0001\\00000001X", foto, Asociacion::Nada},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Visor::AsociarDocumento(subida, QString::fromLatin1(c.nro), c.ruta).resultado, c.resultado)
            << c.nro << " " << c.ruta.toStdString();
    EXPECT_FALSE(QFileInfo::exists(subida));

    // The first file makes the upload folder and the reception's; a second copy overwrites.
    EXPECT_EQ(Visor::AsociarDocumento(subida, QStringLiteral("000100000001X"), u' ' + foto + u' ').resultado,
              Asociacion::Asociado);
    EXPECT_EQ(leerDocCpte(subida + QStringLiteral("000100000001X/frente d'auto.jpg")), "foto");
    // The source keeps its name and changes its content, so reading "otra" in the reception's
    // folder proves that the older copy was replaced.
    escribirDocCpte(foto, "otra");
    EXPECT_EQ(Visor::AsociarDocumento(subida, QStringLiteral("000100000001X"), foto).resultado,
              Asociacion::Asociado);
    EXPECT_EQ(leerDocCpte(subida + QStringLiteral("000100000001X/frente d'auto.jpg")), "otra");
    // The reception's own file associated again is left whole.
    const QString propia = subida + QStringLiteral("000100000001X/frente d'auto.jpg");
    // Source and target are the same file: removing the old copy first, or opening it for writing,
    // would lose the only content.
    EXPECT_EQ(Visor::AsociarDocumento(subida, QStringLiteral("000100000001X"), propia).resultado,
              Asociacion::Asociado);
    EXPECT_EQ(leerDocCpte(propia), "otra");
    EXPECT_THAT(nombresEn(subida), ElementsAre(u"000100000001X"));

    // An upload folder whose parent is missing: nothing is copied.
    const QString lejos = raiz.filePath(QStringLiteral("no/hay/REC/"));
    const Visor::ResultadoAsociacion r =
        Visor::AsociarDocumento(lejos, QStringLiteral("000100000001X"), foto);
    // Only the last level of the upload folder is created: REC was made above because its parent
    // existed, but here no/hay is missing. The result carries the folder so that the caller can
    // name it, and no part of the path is made.
    EXPECT_EQ(r.resultado, Asociacion::SinCarpeta);
    EXPECT_EQ(r.carpeta, lejos);
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath(QStringLiteral("no"))));
}

} // namespace
