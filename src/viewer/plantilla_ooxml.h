#pragma once
// Filling the users' own office templates in their own format: a word-processor package (.docx,
// .docm) or a spreadsheet package (.xlsx), read and written with libzip, its XML parts with Qt's
// stream reader and writer. No office program runs and no macro of the package is touched.
//
// Word processor: each placeholder is replaced, without regard to case, wherever it stands in the
// text of a paragraph of the main document part, also when it is split over several runs; the value
// goes into the run where the placeholder begins and so takes that run's formatting.
// Spreadsheet: on the workbook's first sheet, a cell whose whole text is a placeholder (in any case)
// becomes a text cell holding the value; the shared texts stay, so no other sheet changes.
//
//   const QList<Visor::ParPlantilla> pares = {{"<NOMBRE>", "TALLER O'HARA"}};
//   QString error;
//   if (!Visor::RellenarWord(plantilla, destino, pares, &error)) ... // destino as it was
//
// The filled package is written beside the destination and moved onto it only when complete: on a
// failure the destination is as it was (no file, or an earlier filling of the same name, whole).

#include <QList>
#include <QString>

namespace Visor {

struct ParPlantilla {
    QString marcador; // "<NOMBRE>", "<a.Nombre>"
    QString valor;
};

// The largest XML part read from a package (uncompressed); a larger one refuses the package.
inline constexpr qint64 LimiteParteOoxml = qint64(32) * 1024 * 1024;

// Fills the word-processor package `origen` into `destino`. False (with *error, when given, saying
// why) when the file is no zip package, lacks its main part, holds a part beyond the limit or a part
// that is no well-formed XML, or the destination cannot be written.
bool RellenarWord(const QString &origen, const QString &destino, const QList<ParPlantilla> &pares,
                  QString *error = nullptr);
// Fills the spreadsheet package `origen` into `destino`, under the same rules.
bool RellenarExcel(const QString &origen, const QString &destino, const QList<ParPlantilla> &pares,
                   QString *error = nullptr);

// The text of a package's part (tests and checks); empty with *ok false when it is not there.
QByteArray LeerParteOoxml(const QString &paquete, const QString &parte, bool *ok = nullptr);

} // namespace Visor
