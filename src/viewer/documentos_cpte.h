#pragma once
// The files attached to documents, without the window: the copy of a chosen file into a month
// folder of the documents folder (the source then marked as processed), the rows of V_MV_CpteDoc
// that record them, where a listed name is opened from, a document's pictures in the upload folder
// and the copy of a file into a reception's own folder.
//
//   const QString copia = Rt_Documentos::CreaCopiaDocumento(visor.mRutaDocumentos, elegido);
//   if (Visor::GrabarDocumentoCpte(tc, id, copia))
//       ... the list shows the new row ...
//
// Attached files are documents, never programs: what is opened or associated passes the checks
// of the file list (Visor::EsEjecutable refused with "ERROR AL ABRIR EL ARCHIVO" and its name).

#include <functional>
#include <QString>

namespace Rt_Documentos {

// The documents folder as a full path with its separator: a relative one (the default
// "Documentos\") lies under the working folder (ToziJix2::CarpetaTrabajo); "\" is read as a
// separator.
QString CarpetaDocumentos(const QString &rutaDocumentos);

// Copies the source into documents folder + the server's date "yyyy-MM" + "/" (both folders made
// when missing; a file of that name overwritten) and renames the source, in its own folder,
// "PROCESADO_" + the program's clock "yyyyMMdd_HHmmss" + "_" + its name, or, when that name is
// taken, "PROCESADO_" + stamp + "_" + a number from 0 to 999 + "_" + its name. Returns the copy's
// path. On a failure "Error al copiar/renombrar el documento:", CR LF and the description are shown
// (exclamation, "Copia de documentos") and the source path is returned; what was done stays (a copy
// made before a refused rename is kept). A source already in its month folder is not copied
// over itself nor renamed: its own path is returned.
QString CreaCopiaDocumento(const QString &rutaDocumentos, const QString &origen);

// The source of the number of a taken processed name (0 to 999); an empty one goes back to the
// random generator. Returns the one installed before.
using Azar = std::function<int()>;
Azar fijarAzar(Azar azar);

} // namespace Rt_Documentos

namespace Visor {

// Records a file against the document in V_MV_CpteDoc (the values bound). False after showing the
// first error of the main connection (critical, "Aviso").
bool GrabarDocumentoCpte(const QString &tc, const QString &idComprobante, const QString &documento);
// Deletes the document's rows for that path; true when a row went. A failure is shown as above.
bool BorrarDocumentoCpte(const QString &tc, const QString &idComprobante, const QString &documento);

// The file a listed name stands for: a full path that can be read as it is; else a bare name
// (no separator, no ".." step) under the upload folder's folder of the document, when it lies
// there and can be read; "" otherwise (the identifier not a folder name, nothing found).
QString ArchivoListado(const QString &carpetaSubida, const QString &idComprobante, const QString &nombre);
// Opens the file with the desktop; a program, a script or a command file, or a file the desktop
// cannot open: "ERROR AL ABRIR EL ARCHIVO" and the name, false.
bool AbrirAdjunto(const QString &ruta, const QString &nombre);

// The pictures of the document: the "*.jpg" files (any case) of the upload folder itself whose first
// 13 characters are the identifier (any case), joined by "," in lstImagenes, by name. False and an
// empty list when there are none, the folder or the identifier is blank, or the identifier is not a
// folder name.
bool TieneImagenes(const QString &carpetaSubida, const QString &idCpte, QString &lstImagenes);

// The copy of a file into the reception's folder under the upload folder.
enum class Asociacion {
    Nada,       // empty path, or an identifier that names no folder: nothing shown
    NoExiste,   // "El archivo selecciondo no existe"
    SinCarpeta, // "No se pudo crear la carpeta " + the folder
    Fallo,      // "Ocurrió un error al asociar el documento" (a program or script too)
    Asociado,   // "Asociado correctamente!"
};
struct ResultadoAsociacion {
    Asociacion resultado = Asociacion::Nada;
    QString carpeta; // the folder that could not be made
};
// Makes the upload folder and then its folder of the reception when missing (one level each) and
// copies the file there under its own name, overwriting one of that name. Shows nothing.
ResultadoAsociacion AsociarDocumento(const QString &carpetaSubida, const QString &nroRec,
                                     const QString &ruta);

} // namespace Visor
