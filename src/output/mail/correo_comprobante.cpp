/*
 * Turns a saved document into an e-mail with an HTML attachment. A trigger code looks up a
 * template, the document's report is exported into a dated folder, and the file's path travels
 * with the template's number as one text to an installed sender, whose answer decides whether the
 * export is deleted or kept. The same text can be read back by the sender through the matching
 * parser. Apart from that path, the code also collects an account's recipients and writes the HTML
 * footer for messages. The sender must be installed before a document is sent, and the report
 * component is shared with the rest of the program.
 */
#include "output/mail/correo_comprobante.h"

#include "db/db_dll.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/nombre_reporte.h"
#include "output/reports/seleccion_reporte.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ModGlobal {

namespace {

KD_GLOBAL(EnviadorMail, g_enviadorMail);
constexpr const char *GanchoEnviadorMail = "ModGlobal::EnviadorMail";
KD_GANCHO(GanchoEnviadorMail, [] { return bool(g_enviadorMail); });

const QString ClaveEvento = QStringLiteral("@IdEvento:");
const QString ClaveAdjunto = QStringLiteral("|@IAdjunto:");

// A contact's flag: a null, or a value that is no flag, counts as not set.
bool contactoMarcado(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return false;
    // CBool raises ErrorVB for a value it cannot read as a flag; one odd contact must not stop the
    // whole list.
    try {
        return v.CBool();
    } catch (const ErrorVB &) {
        return false;
    }
}

// The contact flag a kind of document asks for; empty for the kinds that take every contact.
QString marcaDelTipo(const QString &TC)
{
    // The text returned is used by ObtieneMailsContactos as a column name on the rows of
    // ma_contactos, so it has to match a column there.
    for (const char *t : {"PG", "OPG", "PGFP", "CB", "CBFP", "CBCT"})
        if (Textos::igualRecortado(TC, t))
            return QStringLiteral("MAILPGCB");
    if (Textos::igualRecortado(TC, "OT"))
        return QStringLiteral("MAILOT");
    if (Textos::igualRecortado(TC, "OC"))
        return QStringLiteral("MAILOC");
    return {};
}

QString textoContacto(const Valor &v)
{
    return ToziJix2::ValorNoNulo(v).textoNoNulo();
}

// The part of a file name that a code gives: a code holding a separator or a climb would place the
// file elsewhere.
void exigirNombreDeExportacion(const QString &parte)
{
    // The two dots are refused wherever they stand, so "0001..12" fails as well. A zero character
    // is refused because system calls end a path at it.
    if (parte.contains(u'/') || parte.contains(u'\\') || parte.contains(QStringLiteral("..")) ||
        parte.contains(QChar(0)))
        throw ErrorVB(75, QStringLiteral("El comprobante %1 no da un nombre de archivo válido").arg(parte));
}

} // namespace

EnviadorMail fijarEnviadorMail(EnviadorMail enviador)
{
    // After the swap the parameter holds the former sender, so a caller can put it back later.
    std::swap(g_enviadorMail, enviador);
    return enviador;
}

bool EsCodigoActivadorMail(const QString &codigo)
{
    for (const char *c : {"PRA", "PRM", "OTA", "OTM"})
        if (Textos::igualRecortado(codigo, c))
            return true;
    return false;
}

QString ParametroEnvioMail(std::int32_t IdEvento, const QString &Adjunto)
{
    // Template 7 with /tmp/a.html gives "@IdEvento:7|@IAdjunto:/tmp/a.html|".
    // LeeParametroEnvioMail depends on this exact form, so the two change together.
    return ClaveEvento + QString::number(IdEvento) + ClaveAdjunto + Adjunto + u'|';
}

std::optional<EnvioMail> LeeParametroEnvioMail(const QString &parametro)
{
    if (!parametro.startsWith(ClaveEvento) || !parametro.endsWith(u'|'))
        return std::nullopt;
    // The first match is the real key, since only the number stands before it; a path that happens
    // to contain the same text stays whole.
    const qsizetype adjunto = parametro.indexOf(ClaveAdjunto);
    if (adjunto < 0)
        return std::nullopt;
    bool ok = false;
    EnvioMail r;
    // In "@IdEvento:7|@IAdjunto:/tmp/a.html|" the first key takes 10 characters and the second
    // starts at 11, so one character, "7", is the number. The path starts at 22 and has 34 - 1 -
    // 11 - 11 = 11 characters. A missing or non-numeric number leaves ok false.
    r.IdEvento = parametro.mid(ClaveEvento.size(), adjunto - ClaveEvento.size()).toInt(&ok);
    // The path runs to the last "|": whatever it holds, blanks included, it arrives whole.
    r.Adjunto =
        parametro.mid(adjunto + ClaveAdjunto.size(), parametro.size() - 1 - adjunto - ClaveAdjunto.size());
    if (!ok || r.Adjunto.isEmpty())
        return std::nullopt;
    return r;
}

QString ObtieneMailsContactos(const QString &TC, const QString &CuentaRel)
{
    DB_Dll &db = gDB_Dll();
    const QString marca = marcaDelTipo(TC);
    QString lista;
    // The query already drops contacts without an address; the flag that belongs to the kind of
    // document is tested row by row below.
    QString sql = QStringLiteral("Select * from ma_contactos where mailPGCB = 1 and CuentaRel = ? and email "
                                 "<> '' ORDER BY IDCONTACTO");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(CuentaRel)});
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
        // With a flag for the kind, the contact must have it set. Without one, the contact is
        // taken unless its address reads as empty.
        if (!marca.isEmpty() ? !contactoMarcado(rs.Fields(marca).Value())
                             : textoContacto(rs.Fields(QStringLiteral("EMail")).Value()).isEmpty())
            continue;
        lista += textoContacto(rs.Fields(QStringLiteral("EMail")).Value()) + u';';
    }
    db.CierraRecordset(rs);

    // No contact qualified: the account's own address takes the place of the list. A missing
    // account row leaves the list empty.
    if (lista.trimmed().isEmpty()) {
        QString cuenta = QStringLiteral("SELECT Mail FROM MA_CUENTASADIC WHERE LTRIM(RTRIM(CODIGO)) = ?");
        ADODB::Recordset propia;
        db.AbrirRecordsetConParametros(cuenta, propia, {Valor(CuentaRel.trimmed())});
        if (propia.State() == ADODB::adStateOpen && !propia.Eof())
            lista = textoContacto(propia.Fields(0).Value());
        db.CierraRecordset(propia);
    }
    const QString recortada = lista.trimmed();
    // The loop ends each address with ";", so "A;B;" becomes "A;B" here.
    if (!recortada.isEmpty() && recortada.endsWith(u';'))
        return recortada.chopped(1);
    return lista;
}

void DisparaEventoMail(const QString &CodigoActivador, const QString &Cuenta, const QString &TC,
                       const QString &IdComprobante)
{
    // Other codes leave before the database is touched, so callers may pass the code of an event
    // that sends nothing.
    if (!EsCodigoActivadorMail(CodigoActivador))
        return;
    DB_Dll &db = gDB_Dll();
    // The code is found as written inside the template's activator text: its wildcards are text.
    QString sql = QStringLiteral("Select id from v_ma_email where CodigoActivador like ?") +
                  DB_Dll::EscapeLike + QStringLiteral(" ORDER BY id");
    ADODB::Recordset rs;
    // "PRA" is searched as "%PRA%", so the activator text of a template may hold several codes.
    // TextoParaLike works together with the EscapeLike clause in the query; one without the other
    // would change what matches.
    db.AbrirRecordsetConParametros(sql, rs,
                                   {Valor(u'%' + DB_Dll::TextoParaLike(CodigoActivador.trimmed()) + u'%')});
    // The number is copied out and the recordset closed before sending, so no cursor stays open
    // while the report is exported. With several matching templates, the lowest id wins.
    std::optional<std::int32_t> plantilla;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        plantilla = rs.Fields(0).Value().CLng();
    db.CierraRecordset(rs);
    if (plantilla)
        EnviaMailComprobante(Cuenta, TC, IdComprobante, *plantilla);
}

void EnviaMailComprobante(const QString &Cuenta, const QString &TC, const QString &IdComprobante,
                          std::int32_t IdEvento)
{
    // Without a sender there is nothing to export for.
    if (!g_enviadorMail) {
        EstadoGlobal::faltaGancho(GanchoEnviadorMail);
        Servicios::avisoNoImplementada();
        return;
    }
    // Both codes become part of the attachment's name, so they are checked before any folder is
    // made. Cuenta goes only into the selection and needs no such check.
    exigirNombreDeExportacion(TC);
    exigirNombreDeExportacion(IdComprobante);
    // The dated folder: plain folders under the working folder (the program folder is not writable).
    const QDateTime ahora = Reloj::ahora();
    // A slash left in the date would open further folders, and a colon is not allowed in file
    // names on Windows file systems, so both are replaced.
    const QString carpeta =
        QDir(ToziJix2::CarpetaTrabajo())
            .filePath(QStringLiteral("E-MAILS/ENVIOS/") +
                      ahora.toString(Regional::FormatoFechaCorta).replace(u'/', u'-') + u'/' +
                      ahora.toString(Regional::FormatoHoraLarga).replace(u':', u'.'));
    if (!QDir().mkpath(carpeta))
        throw ErrorVB(75, QStringLiteral("No se puede crear la carpeta %1").arg(carpeta));
    const QString adjunto = QDir(carpeta).filePath(TC + u'-' + IdComprobante + QStringLiteral(".html"));
    // A file left from an earlier export would pass the isFile() test below and be sent as if this
    // run had written it.
    QFile::remove(adjunto);

    // This component is shared, so the output file, type and destination are set again for this
    // export before Ejecutar runs.
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    c.ArchivoSalida = adjunto;
    c.TipoSalida = Reportes::TipoArchivo::HTML;
    // The selection below names its fields by this view, so it has to be the one the report reads.
    const QString vista =
        Textos::igualRecortado(TC, "OC") ? QStringLiteral("c_mv_cpte") : QStringLiteral("v_mv_cpte");
    c.Destino = Reportes::ComponenteReporte::CodigoArchivo;

    // A selection formula has no bound parameters: each value passes through ValorFormula before
    // it is put between quotes.
    const QString seleccion = QStringLiteral(" {") + vista + QStringLiteral(".cuenta}= '") +
                              Reportes::ValorFormula(Cuenta) + u'\'' + QStringLiteral(" AND {") + vista +
                              QStringLiteral(".idcomprobante}= '") + Reportes::ValorFormula(IdComprobante) +
                              u'\'' + QStringLiteral(" AND {") + vista + QStringLiteral(".tc}= '") +
                              Reportes::ValorFormula(TC) + u'\'';
    const std::array<std::optional<QString>, 5> valores = {
        QStringLiteral("NombreEmpresa = '") + Cfg(QStringLiteral("NOMBRE")) + u'\'',
        QStringLiteral("Direccion = '") + Cfg(QStringLiteral("CALLE")) + u' ' +
            Cfg(QStringLiteral("NUMERO")) + QStringLiteral("  ") + Cfg(QStringLiteral("PISO")) + u' ' +
            Cfg(QStringLiteral("Departamento")) + u'\'',
        QStringLiteral("Localidad= '") + Cfg(QStringLiteral("LOCALIDAD")) + u'\'',
        QStringLiteral("CodigoPostal= '") + Cfg(QStringLiteral("CPOSTAL")) + u'\'',
        QStringLiteral("Telefono= 'Telefono:") + Cfg(QStringLiteral("TELEFONO")).trimmed() + u'\''};
    // The thirteenth character of the id is taken as the letter: type "FC" with "000100000012A"
    // asks for "FC-A". An id of 12 characters or fewer gives no letter, and the name asked for is
    // "FC-".
    const QString archivo =
        NombreReporte(TC + u'-' + IdComprobante.mid(12, 1), QString(), nullptr, QString());
    c.Ejecutar(archivo, {QString()}, seleccion, valores, {});
    c.Finalizar(20);
    // A report that could not run was told to the operator; there is nothing to send.
    if (!QFileInfo(adjunto).isFile())
        return;

    // When the sender returns false the export stays where it is. rmdir() removes only an empty
    // folder, so another file exported into the same one keeps it.
    if (g_enviadorMail(ParametroEnvioMail(IdEvento, adjunto))) {
        QFile::remove(adjunto);
        QDir().rmdir(carpeta);
    }
}

void GeneraArchivoPie(QString &Ruta)
{
    // Declared outside the steps because each one uses what an earlier one left. The path is built
    // in a local and reaches Ruta only at the end.
    QString carpeta, ruta, nombre;
    QSaveFile archivo;
    Trampa t(QStringLiteral("GeneraArchivoPie"));
    t.paso([&] { carpeta = QDir::tempPath().trimmed(); });
    t.paso([&] {
        // The temporary folder may be unset or missing; the working folder then takes its place.
        if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
            carpeta = ToziJix2::CarpetaTrabajo();
    });
    t.paso([&] { ruta = ToziJix2::CarpetaConBarra(carpeta) + QStringLiteral("PiePag.htm"); });
    t.paso([&] { nombre = Cfg(QStringLiteral("NOMBRE")); });
    // Written beside and put in its place: a file (or a link) left at that path is replaced, never
    // written through.
    t.paso([&] {
        // Naming, writing and committing form a single step, so repeating it writes the file from
        // the start.
        archivo.setFileName(ruta);
        if (!archivo.open(QIODevice::WriteOnly))
            throw ErrorVB(75, QStringLiteral("No se puede escribir %1: %2").arg(ruta, archivo.errorString()));
        // The company's name is escaped, so a "<" or "&" in it shows as text instead of being read
        // as HTML.
        const QStringList lineas = {
            QStringLiteral("<HTML>"),
            QStringLiteral("<HEAD>"),
            QStringLiteral("</HEAD>"),
            QStringLiteral("<BODY>"),
            QStringLiteral("<BR>"),
            QStringLiteral("<B>") + nombre.toHtmlEscaped() + QStringLiteral("</B><BR>"),
            QStringLiteral("<BR>"),
            QStringLiteral("<BR>"),
            QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>")};
        // The result of write() is not needed here: QSaveFile remembers a failed write, and
        // commit() then returns false and leaves the former file in place.
        for (const QString &l : lineas)
            archivo.write((l + QStringLiteral("\r\n")).toUtf8());
        if (!archivo.commit())
            throw ErrorVB(75, QStringLiteral("No se puede escribir %1: %2").arg(ruta, archivo.errorString()));
    });
    if (t.ok())
        Ruta = ruta;
}

} // namespace ModGlobal
