#pragma once
// A reception's damage and technical analysis documents, filled from the users' office templates
// (Visor::RellenarWord / RellenarExcel), and the template rows of the settings table.
//
// A reception moves none -> damage done -> complete (V_MV_CPTE_ANALISIS, one row per reception);
// the damage analysis always comes first. The filled document is kept in the REC folder under the
// name letter ("D" damage, "T" technical) + reception + the template's extension and opened with the
// desktop; nothing is written beside the template. The analysis is recorded only after a filling
// that succeeded.
//
//   if (Visor::ImprimirReporteDeAnalisis(idTemplate, nroRec, "D"))
//       Visor::RegistrarAnalisis(nroRec, Visor::TipoAnalisisDanos, idTemplate.toInt());

#include <QList>
#include <QString>
#include <QStringList>

namespace Visor {

inline constexpr const char *TipoAnalisisDanos = "1";
inline constexpr const char *TipoAnalisisTecnico = "2";
inline constexpr const char *MensajeAnalisisSoloRecepcion =
    "El análisis técnico/análisis de daño solo puede realizarse desde una Recepción de Equipo.";
inline constexpr const char *MensajeNoSePudoGenerar = "No se pudo generar el archivo";

// The state of a reception's analyses as the form shows it: its text and the combo position of the
// kind that is due (1 damage, 2 technical, 0 none more: "Generar" disabled).
struct EstadoAnalisis {
    QString texto;
    int posicion = 1;
    bool completo() const { return posicion == 0; }
};
EstadoAnalisis EstadoDeAnalisis(const QString &nroRec);
// The template IDs recorded for the reception's damage and technical analyses (0 for none).
struct IdsAnalisis {
    int danos = 0;
    int tecnico = 0;
};
IdsAnalisis IdsDeAnalisis(const QString &nroRec);

// A reception identifier that names a file safely: not blank, no path separator, no "..", no
// wildcard. Anything else lists, opens and deletes nothing.
bool EsRecepcionParaArchivo(const QString &nroRec);

// The folder of the analysis files: "REC" in the program's folder when it can be written, else in the
// working folder (ToziJix2::CarpetaTrabajo); created when missing, with a trailing separator.
QString CarpetaRec();
// The analysis files of the reception in the REC folder ("?" + reception + ".*"), by name.
QStringList ArchivosDeAnalisis(const QString &nroRec);

struct PlantillaAnalisis {
    int id = 0;
    QString nombre;
    QString ruta;
    QString clave;
};
// The templates of a kind ("1", "2"; empty: both), the key prefix matched literally, by ID.
QList<PlantillaAnalisis> PlantillasDeAnalisis(const QString &tipo);

// Generates the analysis file of the template for the reception (letter "D" or "T"), filled from the
// reception and its equipment, and opens it. True when the file was written; the refusals and a
// failed filling tell the operator and write no file (an earlier one of the same name stays as it
// was). Nothing is written to the database.
bool ImprimirReporteDeAnalisis(const QString &idTemplate, const QString &nroRec, const QString &letra);

// Records the template and the server's moment in the kind's columns of the reception's row (added
// when missing); the other kind's columns stay. Raises the engine's error.
void RegistrarAnalisis(const QString &nroRec, const QString &tipo, int idTemplate);

// "Eliminar" of a listed file: asks, clears the kind's columns of the reception's row and deletes the
// file. Without a record row (or a "No") nothing changes. True when it deleted.
bool EliminarAnalisis(const QString &archivo);

// The placeholders of spreadsheet templates with their values: "<a.col>" of the reception's row,
// "<b.col>" of the equipment whose code matches the reception's (after trimming on the left; empty
// values without one).
struct ParMarcador {
    QString marcador, valor;
};
QList<ParMarcador> MarcadoresExcel(const QString &nroRec);
// The seven placeholders of word-processor templates with their values.
QList<ParMarcador> MarcadoresWord(const QString &nroRec);

// The key of a template: "TEMPLATE_ANALISIS_" + kind + "_" + the name cleaned (letters, also
// accented, digits, blanks and "_" kept), blanks made "_", cut to 32 characters.
QString ClaveTemplateAnalisis(const QString &nombre, bool danos);
// A path that may name a template: its extension is one of the accepted types (docx, docm, doc,
// xlsx, xls, any case); programs, scripts and folders never are.
bool EsRutaDePlantilla(const QString &ruta);
// "Daño" when the key holds the damage prefix (any case), else "Tec.".
QString TipoDeClave(const QString &clave);
// Saves a template: a new one (idTexto empty) through the settings writer (a key that exists changes
// that row), a change by its ID. False, with the operator told and nothing written, when a box is
// empty or the path is no template's (EsRutaDePlantilla); a failing change tells the operator
// ("Ocurrió un error al grabar el template. ...") and still returns true: the form empties its boxes.
bool GrabarTemplateAnalisis(const QString &idTexto, const QString &nombre, const QString &ruta, bool danos);
// "Eliminar" of a template: "Debe seleccionar un análisis!" without an ID, else asks and deletes the
// row by its ID. True when it deleted; a failure tells the operator with the database's description.
bool EliminarTemplateAnalisis(const QString &idTexto, const QString &nombre);
// The sample list: the "<a.…>" of the first reception whose identifier holds the text (literally),
// then the "<b.…>" of the first equipment row.
QList<ParMarcador> EjemplosDeMarcadores(const QString &rec);

} // namespace Visor
