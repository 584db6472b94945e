#include "messaging/mail/email_aux.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "output/reports/componente_reporte.h"
#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/soporte.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace eMailAux {

namespace {

const QString TituloAvisoReporte = QStringLiteral("Aviso al Operador!!!");
constexpr long ErrorFormatoExportacion = 5;

bool reporteExiste(const QString &reporte)
{
    if (QFileInfo(Ini::rutaLocal(reporte)).isFile())
        return true;
    Dialogos::MsgBox(QStringLiteral("No se encontró el Reporte: ") + QStringLiteral("\r\n") + reporte,
                     vbInformation, TituloAvisoReporte);
    return false;
}

// The steps of an export; `fallo` decides what a failed step does: true goes on, false leaves.
void exportar(const QString &reporte, const QString &destino, std::int32_t formato,
              const std::function<int(const ErrorVB &)> &fallo)
{
    if (!reporteExiste(reporte))
        return;
    Reportes::ComponenteReporte &c = Reportes::gComponenteReporte();
    const std::int16_t destinoAnterior = c.Destino;
    const QString archivoAnterior = c.ArchivoSalida;
    const Reportes::TipoArchivo tipoAnterior = c.TipoSalida;
    const std::function<void()> pasos[] = {
        [&] {
            if (formato != FormatoPdf && formato != FormatoHtml)
                throw ErrorVB(
                    ErrorFormatoExportacion,
                    QStringLiteral("El formato de exportación %1 no se puede generar").arg(formato));
            c.TipoSalida = formato == FormatoPdf ? Reportes::TipoArchivo::PDF : Reportes::TipoArchivo::HTML;
        },
        [&] { c.ArchivoSalida = destino; },
        [&] { c.Destino = Reportes::ComponenteReporte::CodigoArchivo; },
        [&] { c.Ejecutar(Ini::rutaLocal(reporte), {}, QString(), {}, {}); },
    };
    for (const auto &paso : pasos) {
        for (;;) {
            try {
                paso();
                break;
            } catch (const ErrorVB &e) {
                const int r = fallo(e);
                if (r == vbRetry)
                    continue;
                if (r == vbIgnore)
                    break;
                c.Destino = destinoAnterior;
                c.ArchivoSalida = archivoAnterior;
                c.TipoSalida = tipoAnterior;
                return;
            }
        }
    }
    c.Finalizar(0);
    c.Destino = destinoAnterior;
    c.ArchivoSalida = archivoAnterior;
    c.TipoSalida = tipoAnterior;
}

const char *const LineasIniciales[] = {
    "/* Control de Diferencias: style sheet */",
    "/* Define colores, fuentes y atributos de estilo  */",
    "/* Background de p\xc3\xa1gina */",
    "body { background-color: #FFFFFF }",
    "/* Colores de los enlaces */",
    "A:active { COLOR: red; text-decoration: none}",
    "A:link { COLOR: black; text-decoration: none }",
    "A:visited { COLOR: black; text-decoration: none }",
    "A {COLOR: black; text-decoration: none }",
    "/* Colores generales */",
    ".Header { background: #EEEEEE; font-size: 17; FONT-WEIGHT: bolder; color: black;}",
    ".SubroutineHeader { COLOR: #3333cc; FONT-SIZE: 15; FONT-WEIGHT: bolder; Text-Decoration: Underline;}",
    "/* Colores de tabla */",
    ".TableTitulo{ background: #000066; font-size: 11; FONT-FAMILY: Verdana; Text-Decoration: Bold; color: "
    "#FFFFFF; }",
    ".TableCaption { background: #000066; font-size: 10; FONT-FAMILY: Verdana; color: #FFFFFF;}",
    ".TableSubcaption { background: #EEEEEE; font-size: 12; FONT-WEIGHT: bolder; color: #AA00AA;}",
    ".TableDetalles{ Border=0 CellPadding=3 CellSpacing=1;}",
    ".TableRow{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRow2{ background: #f0dab9; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRowPar{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRowImpar{ background: white; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableNormal{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
};

const char *const LineasFinales[] = {
    ".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRowColor { background: #FFFFFF; }",
    ".RowHeader { background: #EEEEFF;}",
    ".TableCABDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
    ".TableRowDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Italic;}",
    ".TableCabeceraCaption{ font-size: 11; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
    ".TableCabeceraValor{ font-size: 10; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
    ".TableCABpIE{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
    "/* Barra de navegaci\xc3\xb3n */",
    ".BotonEnabled {background-color:#EEEEFF; color:#0000FF;}",
    ".BotonDisabled {background-color:#CCCCFF; color:#000000;}",
};

// The classification lines, in the order the table gives its rows.
QStringList lineasClasificacion()
{
    QStringList lineas;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("select * from ta_clasificaciones");
    db.AbrirRecordset(sql, rs);
    for (; !rs.Eof(); rs.MoveNext()) {
        const Valor color = rs.Fields(QStringLiteral("Color")).Value();
        const QString texto = ToziJix2::ValorNoNulo(color).textoNoNulo().trimmed();
        if (color.esNull() || texto.isEmpty())
            continue;
        const QString html = ColorAHtml(texto);
        if (html.isEmpty())
            continue;
        lineas << QStringLiteral(".TableRowClasificacion") +
                      ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Codigo")).Value())
                          .textoNoNulo()
                          .trimmed() +
                      QStringLiteral("{ background: ") + html +
                      QStringLiteral("; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}");
    }
    return lineas;
}

bool escribir(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenido) == contenido.size();
}

} // namespace

QString CarpetaTemporal()
{
    QString carpeta;
    if (!qEnvironmentVariable("TEMP").isEmpty())
        carpeta = qEnvironmentVariable("TMP").trimmed();
    if (carpeta.isEmpty())
        carpeta = ToziJix2::CarpetaTrabajo();
    return ToziJix2::CarpetaConBarra(carpeta);
}

QString ArchivoTemporal(const QString &base, QString &extension)
{
    if (!extension.startsWith(u'.'))
        extension = u'.' + extension;
    const QString carpeta = CarpetaTemporal();
    const QString nombre = base.isEmpty() ? Reloj::ahora().time().toString(QStringLiteral("HHmmss")) : base;
    const QString ruta = carpeta + nombre + extension;
    if (QFileInfo::exists(ruta))
        QFile::remove(ruta);
    return ruta;
}

void ExportarArchivo(const QString &reporte, const QString &destino, std::int32_t formato)
{
    exportar(reporte, destino, formato, [](const ErrorVB &e) {
        return Dialogos::MsgBox(
            QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo ") +
                QString::number(e.Number) + u' ' + e.Description,
            vbAbortRetryIgnore + vbQuestion, QStringLiteral("ExportarArchivo"));
    });
}

void ExportarReporte(const QString &reporte, const QString &destino, std::int32_t formato)
{
    exportar(reporte, destino, formato, [](const ErrorVB &) { return vbIgnore; });
}

QString CrearHojaEstilo(const QString &carpeta)
{
    QStringList lineas;
    for (const char *l : LineasIniciales)
        lineas << QString::fromUtf8(l);
    try {
        lineas << lineasClasificacion();
    } catch (const ErrorVB &) {
        // The sheet ends where the table could not be read.
        QByteArray parcial;
        for (const QString &l : lineas)
            parcial += Ini::aAnsi(l) + "\r\n";
        const QString ruta = ToziJix2::CarpetaConBarra(carpeta) + QStringLiteral("Style_CtrlDIFF.css");
        return escribir(ruta, parcial) ? ruta : QString();
    }
    for (const char *l : LineasFinales)
        lineas << QString::fromUtf8(l);
    QByteArray contenido;
    for (const QString &l : lineas)
        contenido += Ini::aAnsi(l) + "\r\n";
    const QString base = ToziJix2::CarpetaConBarra(carpeta);
    QString ruta = base + QStringLiteral("Style_CtrlDIFF.css");
    if (escribir(ruta, contenido))
        return ruta;
    ruta = base + QStringLiteral("Style_CtrlDIFF_") +
           Reloj::ahora().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".css");
    return escribir(ruta, contenido) ? ruta : QString();
}

QString TextoAHtml(QString &texto)
{
    texto.replace(u'\r', QStringLiteral("<BR>"));
    return QStringLiteral("<HTML><BODY>") + texto + QStringLiteral("</BODY></HTML>");
}

QString JuntarEnPagina(const QString &pagina, const QString &antes, const QString &despues)
{
    static const QRegularExpression apertura(QStringLiteral("<body[^>]*>"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString r = pagina;
    const qsizetype cierre = r.lastIndexOf(QLatin1String("</body"), -1, Qt::CaseInsensitive);
    r.insert(cierre < 0 ? r.size() : cierre, despues);
    const QRegularExpressionMatch m = apertura.match(r);
    r.insert(m.hasMatch() ? m.capturedEnd() : 0, antes);
    return r;
}

QString CuerpoDePagina(const QString &pagina)
{
    static const QRegularExpression cuerpo(QStringLiteral("<body[^>]*>(.*)</body"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = cuerpo.match(pagina);
    return m.hasMatch() ? m.captured(1) : pagina;
}

QString ColorAHtml(const QString &color)
{
    bool ok = false;
    const qlonglong n = color.trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    const QString hex = (QStringLiteral("00000") + QString::number(n, 16).toUpper()).right(6);
    return u'#' + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

} // namespace eMailAux
