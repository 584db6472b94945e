/*
 * Manages the damage and technical analyses of receptions: their templates in TA_CONFIGURACION,
 * their record in V_MV_CPTE_ANALISIS and the filled files in the REC folder. A report is made by
 * reading the template's path, collecting marker and value pairs from the reception and its
 * equipment, and filling a copy that is then opened. File names tie the parts together: a letter
 * for the kind, the reception number and the template's extension, which listing and deletion take
 * apart again. Printing does not record the analysis; RegistrarAnalisis does that in its own
 * transaction. Database failures are shown with a retry in some operations and reach the caller as
 * ErrorVB in others.
 */
#include "viewer/analisis.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/scripts.h"
#include "util/soporte.h"
#include "viewer/plantilla_ooxml.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Visor {

namespace {

// Shared by the code that builds template keys, lists them and tells their kind. Changing it would
// leave the keys already stored out of the lists.
const QString PrefijoTemplate = QStringLiteral("TEMPLATE_ANALISIS_");
const QString CRLF = QStringLiteral("\r\n");

void avisoAnalisis(const QString &texto, const QString &titulo = QStringLiteral("Aviso"))
{
    Dialogos::MsgBox(texto, vbInformation, titulo);
}

// Runs a step until it succeeds or the operator cancels ("Error: " + description, Retry/Cancel).
template <typename Paso> bool intentarPaso(Paso paso)
{
    for (;;) {
        try {
            paso();
            return true;
        } catch (const ErrorVB &e) {
            // A retry runs the whole step again from its start, so a step must assign its results
            // rather than add to them. Exceptions other than ErrorVB pass through to the caller.
            if (Dialogos::MsgBox(QStringLiteral("Error: ") + e.Description, vbRetryCancel + vbExclamation,
                                 QStringLiteral("Atencion")) != vbRetry)
                return false;
        }
    }
}

// Zero counts as absent as well as null and blank, because EliminarAnalisis clears an analysis by
// writing 0 in its id.
bool presente(const Valor &v)
{
    const QString t = v.textoNoNulo().trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

// Makes one pair per column, named after the prefix and the field: prefix "a" and field Nombre
// give "<a.Nombre>". At the end of the recordset the names still come, with empty values, so a
// query without rows can still list its markers.
QList<ParMarcador> columnasComo(ADODB::Recordset &rs, const QString &prefijo, bool recortar)
{
    QList<ParMarcador> pares;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        ADODB::Field f = rs.Fields(i);
        QString valor = rs.Eof() ? QString() : f.Value().textoNoNulo();
        if (recortar)
            valor = valor.trimmed();
        pares.push_back(
            {QStringLiteral("<") + prefijo + QLatin1Char('.') + f.Name() + QLatin1Char('>'), valor});
    }
    return pares;
}

// The left join keeps a reception whose equipment code has no match, with nulls in the b columns.
// The single parameter is the reception number, and complement 0 picks the document itself. A
// SELECT with its column list must come before this text.
const QString UnionEquipo = QStringLiteral(
    " FROM V_MV_CPTE a LEFT OUTER JOIN V_MA_MANTENIMIENTOS b ON UPPER(LTRIM(a.CodigoMant)) = "
    "UPPER(LTRIM(b.codigo)) WHERE a.TC = 'REC' AND a.IDCOMPROBANTE = ? AND a.IDCOMPLEMENTO = 0");

QString extensionDe(const QString &ruta)
{
    return QFileInfo(ruta).suffix().toLower();
}

} // namespace

// The number becomes part of a file name, so after trimming just letters and digits pass: "0001A"
// is accepted, "12/3" and "12.3" are not. An empty number is refused too.
bool EsRecepcionParaArchivo(const QString &nroRec)
{
    const QString id = nroRec.trimmed();
    if (id.isEmpty() || id.contains(QLatin1String("..")))
        return false;
    for (const QChar c : id)
        if (!c.isLetterOrNumber())
            return false;
    return true;
}

// Gives the text and the position for a reception. With no row, or a row whose two ids are both
// empty or 0, the text says there are no analyses and posicion keeps its initial value.
EstadoAnalisis EstadoDeAnalisis(const QString &nroRec)
{
    EstadoAnalisis estado;
    estado.texto = QStringLiteral("La REC no tiene análisis relacionados.");
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM V_MV_CPTE_ANALISIS WHERE TC='REC' AND IDCOMPROBANTE=?"),
            gDB_Dll().gCnn(), QList<Valor>{Valor(nroRec.trimmed())}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    if (rs.Eof())
        return estado;
    const QString danos = QStringLiteral("La REC tiene análisis de daño relacionado. ") +
                          rs.Fields(QStringLiteral("fecha_analisisdanos")).Value().textoNoNulo();
    // The technical analysis is tested first, so a reception with both ends at position 0 with the
    // text that no more can be loaded. The damage one alone leads to position 2.
    if (presente(rs.Fields(QStringLiteral("id_analisistecnico")).Value())) {
        estado.texto = danos + CRLF + QStringLiteral("La REC tiene análisis técnico relacionado.") +
                       rs.Fields(QStringLiteral("fecha_analisistecnico")).Value().textoNoNulo() + CRLF +
                       QStringLiteral(" No pueden cargarse más análisis.");
        estado.posicion = 0;
    } else if (presente(rs.Fields(QStringLiteral("id_analisisdanos")).Value())) {
        estado.texto = danos;
        estado.posicion = 2;
    }
    return estado;
}

// Reads both ids through text, so a null or non-numeric cell becomes 0, which callers take as "no
// analysis". Without a row the result stays as constructed.
IdsAnalisis IdsDeAnalisis(const QString &nroRec)
{
    IdsAnalisis ids;
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM V_MV_CPTE_ANALISIS WHERE TC='REC' AND IDCOMPROBANTE=?"),
            gDB_Dll().gCnn(), QList<Valor>{Valor(nroRec.trimmed())}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    if (!rs.Eof()) {
        ids.danos =
            int(rs.Fields(QStringLiteral("id_analisisdanos")).Value().textoNoNulo().trimmed().toLong());
        ids.tecnico =
            int(rs.Fields(QStringLiteral("id_analisistecnico")).Value().textoNoNulo().trimmed().toLong());
    }
    return ids;
}

QString CarpetaRec()
{
    // The program's own folder is preferred; when it is not writable the work folder takes its
    // place. The choice is made again at each call.
    QString base = ModGlobal::CarpetaPrograma();
    if (!QFileInfo(base).isWritable())
        base = ToziJix2::CarpetaTrabajo();
    const QString carpeta = QDir(base).filePath(QStringLiteral("REC"));
    QDir().mkpath(carpeta);
    // The closing slash is part of the result: callers append the file name directly to it.
    return QDir::cleanPath(carpeta) + QLatin1Char('/');
}

// Lists the reception's files by name, without looking at the database. A number unfit for a file
// name gives an empty list.
QStringList ArchivosDeAnalisis(const QString &nroRec)
{
    if (!EsRecepcionParaArchivo(nroRec))
        return {};
    const QString id = nroRec.trimmed();
    QStringList lista;
    for (const QFileInfo &f : QDir(CarpetaRec()).entryInfoList(QDir::Files, QDir::Name)) {
        // For reception "123", "D123.docx" matches: positions 1 to 3 hold the number and position
        // 4 the dot. "D1234.docx" fails because position 4 is "4". The size test comes first so
        // that reading the dot's position stays inside the name. Names ending in .kdtmp are left
        // out.
        const QString n = f.fileName();
        // "?" + reception + ".*": one letter, the reception, a dot and the extension.
        if (n.size() > id.size() + 1 && n.mid(1, id.size()).compare(id, Qt::CaseInsensitive) == 0 &&
            n.at(id.size() + 1) == QLatin1Char('.') && !n.endsWith(QLatin1String(".kdtmp")))
            lista << n;
    }
    return lista;
}

// An empty type lists the templates of both kinds, since the prefix then stops before the kind.
QList<PlantillaAnalisis> PlantillasDeAnalisis(const QString &tipo)
{
    QList<PlantillaAnalisis> lista;
    const QString prefijo = PrefijoTemplate + (tipo.isEmpty() ? QString() : tipo + QLatin1Char('_'));
    ADODB::Recordset rs;
    // An underscore is a one-character wildcard in LIKE and the prefix is full of them, so it goes
    // through TextoParaLike and the query carries EscapeLike. The closing percent sign is added
    // after that, to stay a wildcard.
    rs.Open(QStringLiteral("SELECT ID, CLAVE, VALOR, VALORAUX FROM TA_CONFIGURACION WHERE CLAVE LIKE ?") +
                DB_Dll::EscapeLike + QStringLiteral(" ORDER BY ID"),
            gDB_Dll().gCnn(), QList<Valor>{Valor(DB_Dll::TextoParaLike(prefijo) + QLatin1Char('%'))},
            ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext())
        lista.push_back({int(rs.Fields(QStringLiteral("ID")).Value().CLng()),
                         rs.Fields(QStringLiteral("VALOR")).Value().textoNoNulo(),
                         rs.Fields(QStringLiteral("VALORAUX")).Value().textoNoNulo(),
                         rs.Fields(QStringLiteral("CLAVE")).Value().textoNoNulo()});
    return lista;
}

// Offers each column of the reception as "<a.column>" and of its equipment as "<b.column>", with
// values untrimmed. A reception that is not found gives an empty list.
QList<ParMarcador> MarcadoresExcel(const QString &nroRec)
{
    QList<ParMarcador> pares;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    ADODB::Recordset a;
    a.Open(QStringLiteral("SELECT a.*") + UnionEquipo, cn, QList<Valor>{Valor(nroRec.trimmed())},
           ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    if (a.Eof())
        return pares;
    pares = columnasComo(a, QStringLiteral("a"), false);
    // The equipment is read in a second query so that its columns get their own prefix, even where
    // both tables share a column name. Without matching equipment the left join still returns a
    // row, so the b markers come with empty values.
    ADODB::Recordset b;
    b.Open(QStringLiteral("SELECT b.*") + UnionEquipo, cn, QList<Valor>{Valor(nroRec.trimmed())},
           ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    pares += columnasComo(b, QStringLiteral("b"), false);
    return pares;
}

// Gives a fixed set of seven markers, unlike the Excel list, which follows the tables' columns.
// When the reception is not found the list is still complete: <REC> holds the number received and
// the other six are empty.
QList<ParMarcador> MarcadoresWord(const QString &nroRec)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT a.Cuenta, a.Nombre, a.CodigoMant, b.modelo, b.serie, b.descripcion") +
                UnionEquipo,
            gDB_Dll().gCnn(), QList<Valor>{Valor(nroRec.trimmed())}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    auto campo = [&](const char *n) {
        return rs.Eof() ? QString() : rs.Fields(QString::fromLatin1(n)).Value().textoNoNulo().trimmed();
    };
    return {
        {QStringLiteral("<CUENTA>"), campo("Cuenta")},         {QStringLiteral("<NOMBRE>"), campo("Nombre")},
        {QStringLiteral("<EQUIPO>"), campo("CodigoMant")},     {QStringLiteral("<MODELO>"), campo("modelo")},
        {QStringLiteral("<SERIE>"), campo("serie")},           {QStringLiteral("<REC>"), nroRec},
        {QStringLiteral("<NOM_EQUIPO>"), campo("descripcion")}};
}

// Runs from the template's id to the opened file and returns true once the file is generated and
// handed to the shell. The REC folder is worked out first, so it is created even if the report is
// then refused.
bool ImprimirReporteDeAnalisis(const QString &idTemplate, const QString &nroRec, const QString &letra)
{
    const QString carpeta = CarpetaRec();
    if (idTemplate.trimmed().isEmpty())
        return false;
    // Both values go into the output file's name, so they are checked before any path is built.
    // This refusal shows no message.
    if (!EsRecepcionParaArchivo(nroRec) || (letra != QLatin1String("D") && letra != QLatin1String("T")))
        return false;
    bool esNumero = false;
    const int id = idTemplate.trimmed().toInt(&esNumero);
    QString ruta;
    // A non-numeric id skips the query, and an id without a row gives an empty path; both end in
    // the message that there is no model document. Cancelling after a database error returns
    // without a further message.
    if (esNumero && !intentarPaso([&] {
            ADODB::Recordset rs;
            rs.Open(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE ID = ?"), gDB_Dll().gCnn(),
                    QList<Valor>{Valor(id)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
            ruta = rs.Eof() ? QString() : rs.Fields(0).Value().textoNoNulo().trimmed();
        }))
        return false;
    const QString aviso = QStringLiteral("Aviso al operador");
    if (ruta.isEmpty()) {
        avisoAnalisis(QStringLiteral("El análisis seleccionado no tiene un documento modelo"), aviso);
        return false;
    }
    const QFileInfo plantilla(ruta);
    if (!plantilla.isFile() || !plantilla.isReadable()) {
        avisoAnalisis(QStringLiteral("No se encuentra el archivo ") + CRLF + ruta + CRLF +
                          QStringLiteral("Verifique si existe en otra ubicacion"),
                      aviso);
        return false;
    }
    const QString ext = extensionDe(ruta);
    const bool word = ext == QLatin1String("docx") || ext == QLatin1String("docm");
    const bool excel = ext == QLatin1String("xlsx");
    // The old binary formats are caught before the general refusal so that the operator is told to
    // save the model in a newer one.
    if (ext == QLatin1String("doc") || ext == QLatin1String("xls")) {
        avisoAnalisis(QStringLiteral("El modelo %1 está guardado en un formato que no puede completarse. "
                                     "Guárdelo como .docx o .xlsx y vuelva a intentarlo.")
                          .arg(ruta),
                      QStringLiteral("Atencion"));
        return false;
    }
    if (!word && !excel) {
        avisoAnalisis(QStringLiteral("Solo puede usar como modelo los siguientes tipos de archivo: ") + CRLF +
                          QStringLiteral("|*.docx|*.doc|*.docm|*.xls|*.xlsx"),
                      QStringLiteral("Atencion"));
        return false;
    }
    // Letter "D", reception "123" and a template "modelo.docx" give "D123.docx" in the REC folder,
    // the shape ArchivosDeAnalisis looks for. The same kind and reception with the same extension
    // give the same path again.
    const QString salida = carpeta + letra + nroRec.trimmed() + QLatin1Char('.') + plantilla.suffix();
    QList<ParMarcador> marcadores;
    // The marker set depends on the format: fixed names for Word, table columns for Excel. An
    // empty list does not stop the report.
    if (!intentarPaso(
            [&] { marcadores = word ? MarcadoresWord(nroRec.trimmed()) : MarcadoresExcel(nroRec); }))
        return false;
    QList<ParPlantilla> pares;
    for (const ParMarcador &m : marcadores)
        pares.push_back({m.marcador, m.valor});
    const bool hecho = word ? RellenarWord(plantilla.absoluteFilePath(), salida, pares)
                            : RellenarExcel(plantilla.absoluteFilePath(), salida, pares);
    // Both the filler's result and the file on disk are required before the shell is asked to open
    // it.
    if (!hecho || !QFileInfo::exists(salida)) {
        avisoAnalisis(QString::fromUtf8(MensajeNoSePudoGenerar));
        return false;
    }
    ToziJix2::AbrirConShell(salida, 3);
    return true;
}

// Keeps one row per reception for both kinds of analysis: the row is created if missing, then the
// columns of one kind are written. A type other than the damage one counts as technical.
void RegistrarAnalisis(const QString &nroRec, const QString &tipo, int idTemplate)
{
    const bool danos = tipo == QLatin1String(TipoAnalisisDanos);
    const QString id = nroRec.trimmed();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    ADODB::Transaccion tx(cn);
    // The key is locked per reception before the count. Otherwise two stations could both count 0
    // and both insert a row.
    cn.bloquearClave(QStringLiteral("ANALISIS ") + id);
    ADODB::Recordset rs;
    rs.Open(
        QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE_ANALISIS WHERE IDCOMPROBANTE = ? AND TC = 'REC'"),
        cn, QList<Valor>{Valor(id)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    const bool hay = !rs.Eof() && rs.Fields(QStringLiteral("N")).Value().CLng() > 0;
    rs.Close();
    if (!hay)
        cn.Execute(QStringLiteral("INSERT INTO V_MV_CPTE_ANALISIS (TC, IdComprobante) VALUES ('REC', ?)"),
                   QList<Valor>{Valor(id)});
    // Just the id and date of the kind being recorded are set, so the other analysis of the same
    // reception keeps its own.
    const QString columnas = danos ? QStringLiteral("id_analisisdanos = ?, fecha_analisisdanos = ?")
                                   : QStringLiteral("id_analisistecnico = ?, fecha_analisistecnico = ?");
    // The insert leaves the analysis columns out, so this update serves a new row and an existing
    // one alike. The date is the server's, not the workstation's.
    cn.Execute(QStringLiteral("UPDATE V_MV_CPTE_ANALISIS SET ") + columnas +
                   QStringLiteral(" WHERE IDCOMPROBANTE = ? AND TC = 'REC'"),
               QList<Valor>{Valor(idTemplate), Valor(ModGlobal::FechaServidor()), Valor(id)});
    tx.commit();
}

// Takes a file name, not a path, and derives the kind and the reception from it. Returns true just
// when the record was cleared and the file was removed.
bool EliminarAnalisis(const QString &archivo)
{
    const QString nombre = archivo.trimmed();
    if (nombre.size() < 2)
        return false;
    const QString letra = nombre.left(1);
    // At most 13 characters after the letter are the reception: "D0001000000123.docx" gives
    // "0001000000123". With a shorter number the dot falls inside the piece and the check below
    // refuses the name.
    const QString rec = nombre.mid(1, 13);
    // The separators and ".." are looked for in the whole name, because the part after the number
    // is also joined to the REC folder.
    if (!EsRecepcionParaArchivo(rec) || nombre.contains(QLatin1Char('/')) ||
        nombre.contains(QLatin1Char('\\')) || nombre.contains(QLatin1String("..")))
        return false;
    const bool danos = letra.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    if (Dialogos::MsgBox(
            QStringLiteral("Esta seguro de eliminar el ") +
                (danos ? QStringLiteral("informe de daños") : QStringLiteral("Analisis Tecnico")) +
                QStringLiteral(" Nro ") + rec,
            vbYesNo, QStringLiteral("Atencion")) != vbYes)
        return false;
    bool borrar = false;
    const bool hecho = intentarPaso([&] {
        ADODB::Connection &cn = gDB_Dll().gCnn();
        long filas = 0;
        cn.Execute(QStringLiteral("UPDATE V_MV_CPTE_ANALISIS SET ") +
                       (danos ? QStringLiteral("id_analisisdanos = 0, fecha_analisisdanos = NULL")
                              : QStringLiteral("id_analisistecnico = 0, fecha_analisistecnico = NULL")) +
                       QStringLiteral(" WHERE IDCOMPROBANTE = ? AND TC = 'REC'"),
                   QList<Valor>{Valor(rec)}, &filas);
        // The file goes just if the update reached a row. Clearing the record first means a
        // database failure leaves the file in place.
        borrar = filas > 0;
    });
    if (!hecho || !borrar)
        return false;
    // By now the record is already cleared, so false here means that the file alone remains.
    return QFile::remove(CarpetaRec() + nombre);
}

// Builds the key from the name: other symbols are dropped first, then spaces become underscores,
// then the text is cut with a limit of 32. "Motor 5/A" becomes "Motor 5A" and then "Motor_5A",
// placed after the prefix, the kind and an underscore.
QString ClaveTemplateAnalisis(const QString &nombre, bool danos)
{
    QString limpio;
    for (const QChar c : nombre.trimmed())
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_'))
            limpio += c;
    limpio = ToziJix2::CortaTexto(limpio.replace(QLatin1Char(' '), QLatin1Char('_')).trimmed(), 32).trimmed();
    return PrefijoTemplate + (danos ? QLatin1String(TipoAnalisisDanos) : QLatin1String(TipoAnalisisTecnico)) +
           QLatin1Char('_') + limpio;
}

// Judges by the extension, in either case, and refuses a folder. A file that does not exist
// passes; ImprimirReporteDeAnalisis looks for it when the template is used.
bool EsRutaDePlantilla(const QString &ruta)
{
    static const QStringList tipos = {QStringLiteral("docx"), QStringLiteral("docm"), QStringLiteral("doc"),
                                      QStringLiteral("xlsx"), QStringLiteral("xls")};
    const QFileInfo f(ruta.trimmed());
    return !ruta.trimmed().isEmpty() && !f.isDir() && tipos.contains(f.suffix().toLower());
}

// Looks for the damage prefix with its closing underscore; a key without it reads as technical,
// whatever it holds.
QString TipoDeClave(const QString &clave)
{
    return clave.contains(PrefijoTemplate + QLatin1String(TipoAnalisisDanos) + QLatin1Char('_'),
                          Qt::CaseInsensitive)
               ? QStringLiteral("Daño")
               : QStringLiteral("Tec.");
}

// Checks the name, the path and its extension in that order, stopping at the first refusal with
// its message. An empty id means a new template, another id the row to change.
bool GrabarTemplateAnalisis(const QString &idTexto, const QString &nombreTexto, const QString &rutaTexto,
                            bool danos)
{
    const QString nombre = nombreTexto.trimmed();
    const QString ruta = rutaTexto.trimmed();
    if (nombre.isEmpty()) {
        avisoAnalisis(QStringLiteral("Debe informar el nombre del análisis!"));
        return false;
    }
    if (ruta.isEmpty()) {
        avisoAnalisis(QStringLiteral("Debe informar la ubicación del template del análisis!"));
        return false;
    }
    if (!EsRutaDePlantilla(ruta)) {
        avisoAnalisis(QStringLiteral("Solo puede usar como modelo los siguientes tipos de archivo: ") + CRLF +
                          QStringLiteral("|*.docx|*.doc|*.docm|*.xls|*.xlsx"),
                      QStringLiteral("Atencion"));
        return false;
    }
    // The key is worked out again on each save, so changing a template's name or kind also changes
    // its CLAVE, while its ID stays.
    const QString clave = ClaveTemplateAnalisis(nombre, danos);
    if (idTexto.trimmed().isEmpty()) {
        ModGlobal::GrabaDfg(clave, Valor(nombre), ruta, false, QStringLiteral("DATOS"), true, false);
        return true;
    }
    try {
        gDB_Dll().gCnn().Execute(
            QStringLiteral("UPDATE TA_CONFIGURACION SET CLAVE = ?, VALOR = ?, VALORAUX = ? "
                           "WHERE ID = ?"),
            QList<Valor>{Valor(clave), Valor(nombre), Valor(ruta), Valor(int(idTexto.trimmed().toLong()))});
    } catch (const ErrorVB &) {
        avisoAnalisis(QStringLiteral(
            "Ocurrió un error al grabar el template. Comuníquese con el encargado de sistemas"));
    }
    return true;
}

// Removes the configuration row after a confirmation; the model document on disk is not touched.
// An answer other than Yes, or a database error, returns false.
bool EliminarTemplateAnalisis(const QString &idTexto, const QString &nombre)
{
    if (idTexto.trimmed().isEmpty()) {
        avisoAnalisis(QStringLiteral("Debe seleccionar un análisis!"));
        return false;
    }
    if (Dialogos::MsgBox(QStringLiteral("¿Está seguro que desea eliminar el análisis ") + nombre.trimmed() +
                             QLatin1Char('?'),
                         vbInformation + vbYesNo, QStringLiteral("Aviso")) != vbYes)
        return false;
    try {
        gDB_Dll().gCnn().Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE ID = ?"),
                                 QList<Valor>{Valor(int(idTexto.trimmed().toLong()))});
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("Ocurrió un error al eliminar el análisis.") + CRLF + e.Description);
        return false;
    }
    return true;
}

// Lists the markers a template may use, each with a trimmed sample value. The two tables are read
// in separate attempts, so a failure in one still leaves the other's markers.
QList<ParMarcador> EjemplosDeMarcadores(const QString &recTexto)
{
    QList<ParMarcador> pares;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    try {
        ADODB::Recordset a;
        // The text may be any part of the number: "123" also finds "0001234". An empty text
        // matches any number, so the first reception in order is the sample. With no match the
        // column names still come, with empty values.
        a.Open(QStringLiteral("SELECT TOP 1 * FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPROBANTE LIKE ?") +
                   DB_Dll::EscapeLike + QStringLiteral(" ORDER BY IDCOMPROBANTE, IDCOMPLEMENTO"),
               cn,
               QList<Valor>{
                   Valor(QLatin1Char('%') + DB_Dll::TextoParaLike(recTexto.trimmed()) + QLatin1Char('%'))},
               ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        pares = columnasComo(a, QStringLiteral("a"), true);
    } catch (const ErrorVB &) {
        // No document row to take the columns from: the list has the other table's only.
    }
    try {
        ADODB::Recordset b;
        // The sample equipment is the first row of the table, not the one of the reception found
        // above, so the a and b values need not belong together.
        b.Open(QStringLiteral("SELECT TOP 1 * FROM V_MA_MANTENIMIENTOS ORDER BY 1"), cn,
               ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        pares += columnasComo(b, QStringLiteral("b"), true);
    } catch (const ErrorVB &) {
        // No maintenance row to take the columns from: the list has the document's only.
    }
    return pares;
}

} // namespace Visor
