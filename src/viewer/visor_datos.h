#pragma once
// What the viewer's window reads at load and for its lists apart from the documents: the folders of
// attached files and documents (settings "FOLDER_UPLOAD_IMGWS", "RutaDocumentos", "RUTA_IMG_OT_WEB"),
// the business units offered to the logged-in user, and the entries of the status list.
//
//   const QString carpeta = Visor::CarpetaImagenesREC(); // "/srv/rec/" for "/srv/rec"
//   const auto propia = Visor::UnidadDelUsuario(ModGlobal::gUsuarioLogeado);
//   QStringList entradas = Visor::OtrasUnidades(propia ? propia->codigo : QString());

#include <optional>
#include <QString>
#include <QStringList>

namespace Visor {

// The folder of the receptions' images and every document's attached files, ending with a
// separator: the setting "FOLDER_UPLOAD_IMGWS"; when it is blank, the program folder followed by
// "IMAGENES" and "REC".
QString CarpetaImagenesREC();
// The trimmed setting "RutaDocumentos"; when it is blank the setting is written with "Documentos\"
// first (the documents folder relative to the current one) and read again.
QString RutaDocumentos();
// The setting "RUTA_IMG_OT_WEB" as it is read (one blank when the key is missing).
QString RutaImgOTWeb();

// A business unit in the list: its code in four characters, right-aligned, a blank and its
// description ("   2 Norte").
struct UnidadNegocio {
    QString codigo; // four characters
    QString entrada;
};
// The logged-in user's own unit: the user's TA_USUARIOS row joined with its unit (codes compared
// without regard to case or accents); nullopt when the user or the unit is missing.
std::optional<UnidadNegocio> UnidadDelUsuario(const QString &usuario);
// Every unit but the user's own (compared without regard to case), in code order.
QStringList OtrasUnidades(const QString &codigoPropio);
// The four-character unit code at the start of an entry of the list.
QString CodigoDeEntrada(const QString &entrada);

// The entries of the status list: one per row of the status catalogue, the code, "   -   " and the
// description.
QStringList EntradasEstados();

} // namespace Visor
