/*
 * Files documents away, records their rows and finds them again, in two groups of functions.
 * CreaCopiaDocumento copies a file into a month folder and marks the source; the path it returns
 * is what GrabarDocumentoCpte stores, and ArchivoListado later accepts such a full path as it
 * stands. AsociarDocumento and TieneImagenes work on the upload folder and touch no table. The two
 * row functions share ejecutar, which shows the database error itself, so their callers receive
 * only a bool. The sole state held here is the replaceable number source behind numeroAzar.
 */
#include "viewer/documentos_cpte.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/archivos_base.h"
#include "util/scripts.h"
#include "util/soporte.h"
#include "viewer/lectura_carpeta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

KD_GLOBAL(Rt_Documentos::Azar, g_azarDocumentos);

int numeroAzar()
{
    // Calling an empty std::function throws, so an empty source has to fall through to the
    // generator.
    if (g_azarDocumentos)
        return g_azarDocumentos();
    // The bound is exclusive: the results run from 0 to 999.
    return int(QRandomGenerator::global()->bounded(1000));
}

// The same file, whatever path names it.
bool mismoArchivo(const QString &a, const QString &b)
{
    // canonicalFilePath resolves links and "..", and gives an empty text for a file that does not
    // exist. Without the emptiness test two missing files would count as the same one.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// A name that holds no folder step.
bool nombreSimple(const QString &nombre)
{
    // ".." is refused anywhere in the name, so "acta..pdf" fails as well as "../acta.pdf". Both
    // separators are tested whatever the platform.
    return !nombre.isEmpty() && nombre != u"." && !nombre.contains(u'/') && !nombre.contains(u'\\') &&
           !nombre.contains(QLatin1String("..")) && !nombre.contains(QChar(0));
}

void fallaCopia(const QString &descripcion)
{
    // Leaves by exception, so the checks in CreaCopiaDocumento need no return after it; the
    // handler at the end of that function shows the text.
    throw ErrorVB(int(0x800403E8u), descripcion, QStringLiteral("CreaCopiaDocumento"));
}

// Runs one bound statement on the main connection; the rows it touched, or -1 after showing the
// connection's first error.
long ejecutar(const QString &sql, const QList<Valor> &valores)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    long filas = 0;
    try {
        // Zero rows is a success here and differs from -1: GrabarDocumentoCpte accepts zero,
        // BorrarDocumentoCpte does not.
        cn.Execute(sql, valores, &filas);
        return filas;
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
        return -1;
    }
}

} // namespace

namespace Rt_Documentos {

QString CarpetaDocumentos(const QString &rutaDocumentos)
{
    QString ruta = rutaDocumentos.trimmed();
    // Done before the relative test, since outside Windows Qt does not take a backslash as a
    // separator. "Documentos\" becomes "Documentos/", gets the working folder in front, loses its
    // final slash in cleanPath and gets it back from CarpetaConBarra. A blank path ends as the
    // working folder itself.
    ruta.replace(u'\\', u'/');
    if (QDir::isRelativePath(ruta))
        ruta = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaTrabajo()) + ruta;
    return ToziJix2::CarpetaConBarra(QDir::cleanPath(ruta));
}

QString CreaCopiaDocumento(const QString &rutaDocumentos, const QString &origen)
{
    try {
        const QFileInfo fuente(origen);
        if (!fuente.isFile())
            fallaCopia(QStringLiteral("No existe el archivo de origen: ") + origen);
        // The month comes from the server's date, while the stamp in the processed name below
        // comes from the program's clock.
        const QString mes = CarpetaDocumentos(rutaDocumentos) +
                            ModGlobal::FechaServidor().toString(QStringLiteral("yyyy-MM")) + u'/';
        if (!QDir().mkpath(mes))
            fallaCopia(QStringLiteral("No se pudo crear la carpeta ") + mes);
        const QString copia = mes + fuente.fileName();
        // A source already filed in its month folder stays as it is.
        if (mismoArchivo(copia, origen))
            return copia;
        // QFile::copy does not overwrite, so an older copy has to go first. The same-file test
        // must stay ahead of this remove, which would otherwise delete the source.
        if (QFileInfo::exists(copia) && !QFile::remove(copia))
            fallaCopia(QStringLiteral("No se pudo reemplazar el archivo ") + copia);
        {
            QFile f(origen);
            if (!f.copy(copia))
                fallaCopia(f.errorString());
        }
        const QString carpeta = ToziJix2::CarpetaConBarra(fuente.absolutePath());
        const QString sello = Reloj::ahora().toString(QStringLiteral("yyyyMMdd_HHmmss"));
        QString procesado = carpeta + QStringLiteral("PROCESADO_") + sello + u'_' + fuente.fileName();
        // The number is drawn once and the second name is not tested: QFile::rename refuses a
        // taken name, and that ends in the handler below.
        if (QFileInfo::exists(procesado))
            procesado = carpeta + QStringLiteral("PROCESADO_") + sello + u'_' +
                        QString::number(numeroAzar()) + u'_' + fuente.fileName();
        // The source is renamed only after the copy exists, so a failed copy leaves it under its
        // own name.
        QFile f(origen);
        if (!f.rename(procesado))
            fallaCopia(f.errorString());
        return copia;
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("Error al copiar/renombrar el documento:\r\n") + e.Description,
                         vbExclamation, QStringLiteral("Copia de documentos"));
        // The result is no success flag, as a source already in its month folder also comes back
        // as its own path.
        return origen;
    }
}

Azar fijarAzar(Azar azar)
{
    // After the swap the parameter holds the former source, which the caller can pass back to
    // restore it.
    std::swap(azar, g_azarDocumentos);
    return azar;
}

} // namespace Rt_Documentos

namespace Visor {

bool GrabarDocumentoCpte(const QString &tc, const QString &idComprobante, const QString &documento)
{
    return ejecutar(
               QStringLiteral("INSERT INTO V_MV_CpteDoc (TC, IDCOMPROBANTE, DOCUMENTO) VALUES (?, ?, ?)"),
               {Valor(tc), Valor(idComprobante), Valor(documento)}) >= 0;
}

bool BorrarDocumentoCpte(const QString &tc, const QString &idComprobante, const QString &documento)
{
    // A delete that matches no row returns false without a message; a database error returns false
    // after one.
    return ejecutar(QStringLiteral(
                        "DELETE FROM V_MV_CpteDoc WHERE TC = ? AND IDCOMPROBANTE = ? AND DOCUMENTO = ?"),
                    {Valor(tc), Valor(idComprobante), Valor(documento)}) > 0;
}

QString ArchivoListado(const QString &carpetaSubida, const QString &idComprobante, const QString &nombre)
{
    const QString n = nombre.trimmed();
    // A full path that fails these tests falls through and ends as "", because nombreSimple
    // refuses its separators.
    if (QDir::isAbsolutePath(n) && QFileInfo(n).isFile() && ModGlobal::PuedeAbrirArchivo(n))
        return n;
    const QString subida = carpetaSubida.trimmed();
    if (subida.isEmpty() || !IdentificadorDeCarpeta(idComprobante) || !nombreSimple(n))
        return {};
    const QString ruta = ConSeparador(subida) + idComprobante.trimmed() + u'/' + n;
    // The finished path is checked against the upload folder too, so the tests on the name are not
    // the only thing that keeps it inside.
    if (QFileInfo(ruta).isFile() && DentroDeCarpeta(ruta, subida) && ModGlobal::PuedeAbrirArchivo(ruta))
        return ruta;
    return {};
}

bool AbrirAdjunto(const QString &ruta, const QString &nombre)
{
    const QFileInfo archivo(ruta);
    // The order matters: the shell is reached only once the file exists and is not executable. The
    // three refusals share one message.
    if (archivo.isFile() && !EsEjecutable(archivo) && ToziJix2::AbrirConShell(archivo.absoluteFilePath(), 1))
        return true;
    Dialogos::MsgBox(QStringLiteral("ERROR AL ABRIR EL ARCHIVO") + nombre, vbOKOnly);
    return false;
}

bool TieneImagenes(const QString &carpetaSubida, const QString &idCpte, QString &lstImagenes)
{
    // Cleared before the checks, so the early return also leaves an empty list.
    lstImagenes.clear();
    const QString subida = carpetaSubida.trimmed();
    const QString id = idCpte.trimmed();
    if (subida.isEmpty() || id.isEmpty() || !IdentificadorDeCarpeta(id))
        return false;
    QDir carpeta(subida);
    // QDir matches name filters without regard to case by default, so "*.jpg" also finds "A.JPG".
    carpeta.setNameFilters({QStringLiteral("*.jpg")});
    carpeta.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    carpeta.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList nombres;
    const QStringList todos = carpeta.entryList();
    // The whole identifier is compared with the 13 characters, not used as a prefix:
    // "0000100000042" matches "0000100000042-1.jpg", but "REC1" does not match "REC1_a.jpg".
    for (const QString &n : todos)
        if (n.left(13).compare(id, Qt::CaseInsensitive) == 0)
            nombres << n;
    lstImagenes = nombres.join(u',');
    return !nombres.isEmpty();
}

ResultadoAsociacion AsociarDocumento(const QString &carpetaSubida, const QString &nroRec, const QString &ruta)
{
    const QString origen = ruta.trimmed();
    if (origen.isEmpty() || !IdentificadorDeCarpeta(nroRec) || carpetaSubida.trimmed().isEmpty())
        return {};
    const QFileInfo fuente(origen);
    if (!fuente.isFile() || !ModGlobal::PuedeAbrirArchivo(origen))
        return {Asociacion::NoExiste, {}};
    // A program or a script never lands in the shared folder.
    if (EsEjecutable(fuente))
        return {Asociacion::Fallo, {}};
    const QString subida = ConSeparador(carpetaSubida.trimmed());
    const QString carpeta = subida + nroRec.trimmed();
    // mkdir makes a single level, so the upload folder must come before the folder inside it. The
    // first one that cannot be made is reported.
    for (const QString &c : {subida, carpeta})
        if (!QFileInfo(c).isDir() && !QDir().mkdir(c))
            return {Asociacion::SinCarpeta, c};
    const QString destino = carpeta + u'/' + fuente.fileName();
    // The file is already the reception's: copying it over itself would empty it.
    if (mismoArchivo(destino, origen))
        return {Asociacion::Asociado, {}};
    return {ModGlobal::CopiaArchivo(origen, destino) ? Asociacion::Asociado : Asociacion::Fallo, {}};
}

} // namespace Visor
