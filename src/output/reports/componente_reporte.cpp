/*
 * Turns a report template, a selection formula and formula assignments into laid-out pages, and
 * delivers them to a window, a printer, a file or the mail. Maquetar checks tables and columns
 * against the database through Tablas, builds one query, loads rows, sub-report rows and images
 * into DatosReporte and hands them to MaquetaReporte. Enviar then chooses the delivery from
 * Destino and TipoSalida, and Ejecutar chains the two. The drawing side and the mail routine are
 * program-wide globals that must be installed before a destination that needs them is used.
 */
#include "output/reports/componente_reporte.h"

#include "db/db_dll.h"
#include "output/printwork/aux_mv_cpte.h"
#include "output/reports/formula_seleccion.h"
#include "output/reports/nombre_reporte.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

namespace Reportes {

namespace {

KD_GLOBAL(std::shared_ptr<SalidaReporte>, g_salida);
KD_GLOBAL(EnvioCorreo, g_envioCorreo);
constexpr const char *GanchoSalida = "Reportes::salida";
constexpr const char *GanchoCorreo = "Reportes::envioCorreo";
KD_GANCHO(GanchoSalida, [] { return g_salida != nullptr; });
KD_GANCHO(GanchoCorreo, [] { return bool(g_envioCorreo); });

// Holds the pointer in a local static, so it exists from the first call on. The reset below
// empties it, and the next gComponenteReporte() then builds a new component; references taken
// before a reset must not be kept.
std::unique_ptr<ComponenteReporte> &componente()
{
    static std::unique_ptr<ComponenteReporte> c;
    return c;
}
KD_REINICIO(gComponenteReporte, [] { componente().reset(); });

// Table names are written into the SQL text, where a parameter cannot stand, so they must have the
// form of a plain identifier: "V_MV_CPTE" passes, while "A B" and "dbo.X" do not. For columns the
// same test decides whether brackets are needed.
bool esNombreTabla(const QString &n)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(n).hasMatch();
}

// The tables of a run (the main one first), their aliases and their columns as the database has them.
class Tablas {
public:
    // The order fixes the aliases: the main table is t0 and the join at position i is t(i+1).
    // Maquetar writes its FROM and JOIN clauses with the same numbers, so both must change
    // together.
    explicit Tablas(const PlantillaReporte &p)
    {
        agregar(p.tabla);
        for (const UnionPlantilla &u : p.uniones)
            agregar(u.tabla);
    }

    // "tN.COLUMN" of a table's column; ErrorVB for one the tables do not have.
    QString resolver(const CampoFormula &c) const
    {
        // The first table of that name decides. If it lacks the column the search stops and the
        // error is raised, so a table joined twice under one name is always addressed by its first
        // alias.
        for (qsizetype i = 0; i < m_nombres.size(); ++i) {
            if (m_nombres[i].compare(c.tabla, Qt::CaseInsensitive) != 0)
                continue;
            const auto col = m_columnas[i].constFind(c.campo.toUpper());
            if (col == m_columnas[i].cend())
                break;
            // A column whose name holds a blank or a hyphen ("NUMERO ASIENTO") goes between brackets;
            // the names are the database's own.
            return esNombreTabla(*col) ? QStringLiteral("t%1.%2").arg(i).arg(*col)
                                       : QStringLiteral("t%1.[%2]").arg(i).arg(*col);
        }
        throw ErrorVB(ErrorFormula,
                      QStringLiteral("El informe no lee el campo {%1.%2}").arg(c.tabla, c.campo));
    }
    bool tiene(const QString &tabla, const QString &campo) const
    {
        for (qsizetype i = 0; i < m_nombres.size(); ++i)
            if (m_nombres[i].compare(tabla, Qt::CaseInsensitive) == 0)
                return m_columnas[i].contains(campo.toUpper());
        return false;
    }
    qsizetype indice(const QString &tabla) const
    {
        for (qsizetype i = 0; i < m_nombres.size(); ++i)
            if (m_nombres[i].compare(tabla, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    const QStringList &nombres() const { return m_nombres; }

private:
    void agregar(const QString &tabla)
    {
        if (!esNombreTabla(tabla))
            throw ErrorVB(ErrorFormula,
                          QStringLiteral("El informe nombra una tabla que no es una: %1").arg(tabla));
        QHash<QString, QString> columnas;
        // The condition 1 = 0 returns no rows but still describes the columns. They are keyed in
        // upper case for lookups without regard to case, and the value keeps the database's
        // spelling for the SQL.
        auto rs = gDB_Dll().gCnn().Execute(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
        for (int i = 0; rs && i < rs->FieldCount(); ++i)
            columnas.insert(rs->Fields(i).Name().toUpper(), rs->Fields(i).Name());
        m_nombres << tabla;
        m_columnas << columnas;
    }

    QStringList m_nombres;
    QList<QHash<QString, QString>> m_columnas;
};

// The rows of a sub-report with a table of its own under each row of the run: those whose key columns
// equal the row's (values bound; a null key matches nothing).
QList<QList<FilaReporte>> filasDeSubinforme(const PlantillaReporte &p, const QString &nombre,
                                            const QList<FilaReporte> &filas)
{
    // The caller has already checked that the template has an origin for this name.
    const OrigenSubinforme &o = p.origenes[nombre];
    // A template holding only the sub-report's table gives a Tablas of one table, so its columns
    // resolve to the alias t0 used in the query below.
    PlantillaReporte hija;
    hija.tabla = o.tabla;
    const Tablas tablas(hija);
    const QString prefijo = (o.tabla + u'.').toUpper();
    QStringList columnas;
    // Fields that belong to other tables are left out, because this query reads from the
    // sub-report's table alone.
    for (const QString &c : p.camposDeSubinforme(nombre))
        if (c.startsWith(prefijo))
            columnas << c;
    QStringList lista;
    for (qsizetype i = 0; i < columnas.size(); ++i)
        lista << tablas.resolver({o.tabla, columnas[i].mid(prefijo.size())}) +
                     QStringLiteral(" AS c%1").arg(i);
    // With no field to print, the constant keeps the SELECT valid. Each matching row still adds an
    // entry, though an empty one, so the number of rows is kept.
    if (lista.isEmpty())
        lista << QStringLiteral("1 AS c0");
    QStringList donde;
    for (const QString &c : o.campos)
        donde << tablas.resolver({o.tabla, c}) + QStringLiteral(" = ?");
    QString sql = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  o.tabla + QStringLiteral(" t0 WHERE ") + donde.join(QStringLiteral(" AND "));
    QStringList orden;
    // An order column the table does not have is dropped here, unlike a printed or key column, for
    // which resolver raises an error.
    for (const QString &c : o.orden.split(u',', Qt::SkipEmptyParts))
        if (tablas.tiene(o.tabla, c.trimmed()))
            orden << tablas.resolver({o.tabla, c.trimmed()});
    if (!orden.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
    QList<QList<FilaReporte>> r;
    // The query runs once per main row, and a list is added even when nothing matches. The result
    // therefore stays parallel to filas: entry i holds the children of filas[i].
    for (const FilaReporte &f : filas) {
        QList<Valor> valores;
        // The key values come from the main row, under the main table's name. Maquetar adds these
        // columns to its SELECT for this purpose even when no band prints them.
        for (const QString &c : o.campos)
            valores << f.value((p.tabla + u'.' + c).toUpper());
        QList<FilaReporte> hijas;
        auto rs = gDB_Dll().gCnn().Execute(sql, valores);
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            FilaReporte h;
            for (qsizetype i = 0; i < columnas.size(); ++i)
                h.insert(columnas[i], rs->Fields(int(i)).Value());
            hijas << h;
        }
        r << hijas;
    }
    return r;
}

// The preview's title: the document the run prints (its type's name, letter, point of sale and
// number, "Vista previa - Factura B 0001-00000001") when its rows name one, else the report's name
// ("Vista previa - CX80MM").
QString tituloDeVista(const PlantillaReporte &p, const QList<FilaReporte> &filas, const QString &ruta)
{
    const QString prefijo = QStringLiteral("Vista previa - ");
    // Only the first row is looked at. With no rows, or without that column in the row, the text
    // is empty and the title falls back to the report's name.
    const auto columna = [&](const char *nombre) {
        return filas.isEmpty() ? QString()
                               : filas[0]
                                     .value((p.tabla + u'.' + QLatin1String(nombre)).toUpper())
                                     .textoNoNulo()
                                     .trimmed();
    };
    const QString tc = columna("TC");
    const QString id = columna("IDCOMPROBANTE");
    // Rows that name no document (the cash close's, whose type and identifier are both "CZ") give
    // the report's name.
    if (tc.isEmpty() || id.isEmpty() || id.compare(tc, Qt::CaseInsensitive) == 0)
        return prefijo + QFileInfo(ruta).completeBaseName();
    QString tipo = tc;
    // The description replaces the type code only when it is found and not blank; otherwise the
    // code itself stands in the title.
    auto rs = gDB_Dll().gCnn().Execute(QStringLiteral("SELECT DESCRIPCION FROM V_TA_CPTE WHERE CODIGO = ?"),
                                       {Valor(tc)});
    if (rs && !rs->Eof()) {
        const QString descripcion = rs->Fields(0).Value().textoNoNulo().trimmed();
        if (!descripcion.isEmpty())
            tipo = descripcion;
    }
    // Only a 13-character identifier can be split: "000100000001B" becomes "B 0001-00000001". Any
    // other length is shown whole, and a blank letter is left out together with its space.
    if (id.size() != 13)
        return prefijo + tipo + u' ' + id;
    const QString letra = id.right(1).trimmed();
    return prefijo + tipo + (letra.isEmpty() ? QString() : u' ' + letra) + u' ' + id.left(4) + u'-' +
           id.mid(4, 8);
}

QString rutaDelArchivo(const QString &archivo)
{
    // A name for which no path is found is used as given, so the failure shows when the template
    // is read.
    const QString ruta = ModGlobal::RutaArchivoReporte(archivo);
    return ruta.isEmpty() ? archivo : ruta;
}

} // namespace

std::shared_ptr<SalidaReporte> fijarSalida(std::shared_ptr<SalidaReporte> salida)
{
    // After the swap the parameter holds the previous object, which is what goes back to the
    // caller.
    std::swap(g_salida, salida);
    return salida;
}

EnvioCorreo fijarEnvioCorreo(EnvioCorreo envio)
{
    std::swap(g_envioCorreo, envio);
    return envio;
}

std::pair<QString, QString> LeeAsignacion(const QString &asignacion)
{
    // The first "=" separates name and value, so the value may hold others: "Total = 'A=B'" gives
    // Total and A=B. Without any "=" the whole text is the name and the value is empty.
    const qsizetype igual = asignacion.indexOf(u'=');
    if (igual < 0)
        return {asignacion.trimmed(), QString()};
    const QString nombre = asignacion.left(igual).trimmed();
    const QString resto = asignacion.mid(igual + 1);
    const qsizetype abre = resto.indexOf(u'\'');
    const qsizetype cierra = resto.lastIndexOf(u'\'');
    // Two distinct apostrophes are needed to delimit a text. With none, or just one as in "X =
    // 'a", the rest is taken as it stands after trimming, here 'a with its apostrophe.
    if (abre < 0 || cierra <= abre)
        return {nombre, resto.trimmed()};
    // A doubled apostrophe inside the text is one apostrophe, as in the formula language; a single
    // one between the outer quotes is kept as written.
    return {nombre,
            resto.mid(abre + 1, cierra - abre - 1).replace(QStringLiteral("''"), QStringLiteral("'"))};
}

QString ExportaHtml(const DocumentoReporte &d)
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                        "<style>.pagina{position:relative;width:%2mm;height:%3mm;margin:0 auto 8mm auto;"
                        "border:1px solid #ccc;font-family:sans-serif;overflow:hidden}"
                        ".pagina span,.pagina img{position:absolute;white-space:pre}</style></head><body>\n")
             .arg(d.titulo.toHtmlEscaped())
             .arg(d.ancho)
             .arg(d.alto);
    for (const PaginaReporte &p : d.paginas) {
        h += QStringLiteral("<div class=\"pagina\">\n");
        for (const ElementoPagina &e : p.elementos) {
            // Positions are in millimetres from the corner of the page, since each element is
            // placed absolutely inside a "pagina" box.
            const QString caja = QStringLiteral("left:%1mm;top:%2mm;width:%3mm;height:%4mm")
                                     .arg(e.caja.x())
                                     .arg(e.caja.y())
                                     .arg(e.caja.width())
                                     .arg(e.caja.height());
            // The image travels inside the page as base64, so the HTML needs no companion file. An
            // element with an image does not print its text or frame.
            if (!e.imagen.isEmpty()) {
                h += QStringLiteral("<img style=\"%1\" src=\"data:image;base64,%2\">\n")
                         .arg(caja, QString::fromLatin1(e.imagen.toBase64()));
                continue;
            }
            const char *alinea = e.alineacion == Alineacion::Centro    ? "center"
                                 : e.alineacion == Alineacion::Derecha ? "right"
                                                                       : "left";
            // The text goes in as the last argument, so a "%1" inside it is not taken for a place
            // marker. With border-box sizing the frame is drawn within the given width and height
            // instead of enlarging them.
            h += QStringLiteral("<span style=\"%1;font-size:%2pt;font-weight:%3;text-align:%4\">%5</span>\n")
                     .arg(e.recuadro ? caja + QStringLiteral(";border:0.3mm solid #000;box-sizing:border-box")
                                     : caja)
                     .arg(e.tamano)
                     .arg(e.negrita ? QStringLiteral("bold") : QStringLiteral("normal"))
                     .arg(QLatin1String(alinea))
                     .arg(e.texto.toHtmlEscaped());
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body></html>\n");
    return h;
}

// Gathers everything the layout needs and returns the pages without delivering them. Values found
// in formulas are bound as parameters, while table and column names reach the SQL only after
// Tablas has resolved or checked them.
DocumentoReporte ComponenteReporte::Maquetar(const QString &Archivo, const QStringList &OrdenCampos,
                                             const QString &Seleccion,
                                             const std::array<std::optional<QString>, 5> &Valores,
                                             const std::array<QString, 3> &Subinformes)
{
    const QString ruta = rutaDelArchivo(Archivo);
    const PlantillaReporte p = LeePlantilla(ruta);
    DatosReporte datos;
    for (const QString &f : Formulas) {
        if (f.trimmed().isEmpty())
            continue;
        const auto [nombre, valor] = LeeAsignacion(f);
        datos.formulas.insert(nombre.toUpper(), valor);
    }
    // These come after the component's list because a later insert replaces an earlier one. Names
    // are compared in upper case, so a value for "titulo" here overrides "Titulo" from Formulas.
    for (const std::optional<QString> &v : Valores) {
        if (!v || v->trimmed().isEmpty())
            continue;
        const auto [nombre, valor] = LeeAsignacion(*v);
        datos.formulas.insert(nombre.toUpper(), valor);
    }
    for (const QString &s : Subinformes)
        if (!s.trimmed().isEmpty())
            datos.subinformes << s.trimmed().toUpper();

    const Tablas tablas(p);
    // The template may map a field to another "TABLE.COLUMN"; that one is looked up instead.
    // Without a mapping the text is empty, no dot is found and the field resolves under its own
    // name. Printed fields, joins, selection and order all go through here, so a mapping applies
    // to all of them alike.
    const auto resolver = [&tablas, &p](const CampoFormula &c) {
        const QString otro = p.equivalencias.value((c.tabla + u'.' + c.campo).toUpper());
        const qsizetype punto = otro.indexOf(u'.');
        if (punto > 0)
            return tablas.resolver({otro.left(punto), otro.mid(punto + 1)});
        return tablas.resolver(c);
    };
    // The columns the bands print, and those the layout needs of the main table.
    QStringList columnas = p.camposUsados();
    // The main table's columns the run's sub-reports with rows of their own are matched on.
    QStringList claves{p.columnaTipo, QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE")};
    for (const QString &nombre : std::as_const(datos.subinformes))
        if (p.origenes.contains(nombre) && p.subinformes.contains(nombre))
            claves << p.origenes.value(nombre).campos;
    // A key is added only if the main table has it and no band already asked for it. A template
    // over a table without TC or IDCOMPROBANTE therefore still runs.
    for (const QString &c : std::as_const(claves)) {
        const QString nombre = (p.tabla + u'.' + c).toUpper();
        if (tablas.tiene(p.tabla, c) && !columnas.contains(nombre))
            columnas << nombre;
    }
    QStringList lista;
    // Column i is selected as c(i) and read back below by its position, so lista must keep the
    // order of columnas.
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        const qsizetype punto = columnas[i].indexOf(u'.');
        lista << resolver({columnas[i].left(punto), columnas[i].mid(punto + 1)}) +
                     QStringLiteral(" AS c%1").arg(i);
    }
    // A report made only of fixed texts still needs a valid SELECT, and one row for each record.
    if (lista.isEmpty())
        lista << QStringLiteral("1 AS c0");
    QString sql = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  p.tabla + QStringLiteral(" t0");
    for (qsizetype i = 0; i < p.uniones.size(); ++i) {
        const UnionPlantilla &u = p.uniones[i];
        QStringList on;
        // A join field without a counterpart in unidas is matched on its own name. With campos TC
        // and IDCOMPROBANTE and no unidas, the first join reads "t0.TC = t1.TC AND
        // t0.IDCOMPROBANTE = t1.IDCOMPROBANTE".
        for (qsizetype k = 0; k < u.campos.size(); ++k)
            on << resolver({p.tabla, u.campos[k]}) + QStringLiteral(" = ") +
                      resolver({u.tabla, u.unidas.value(k, u.campos[k])});
        sql +=
            (u.izquierda ? QStringLiteral(" LEFT JOIN %1 t%2 ON ") : QStringLiteral(" INNER JOIN %1 t%2 ON "))
                .arg(u.tabla)
                .arg(i + 1) +
            on.join(QStringLiteral(" AND "));
    }
    // The parameters are positional. The formula's condition goes first in the WHERE, so its
    // values open the list, and each condition added later must append its value in the same step.
    const ConsultaFormula f = TraduceSeleccion(Seleccion, resolver);
    QList<Valor> valores = f.valores;
    QStringList condiciones;
    if (!f.where.isEmpty())
        condiciones << f.where;
    // The work rows of this program instance, or of none.
    for (qsizetype i = 0; i < tablas.nombres().size(); ++i)
        if (PrintWork::TablaDeInstancia(tablas.nombres()[i]) &&
            tablas.tiene(tablas.nombres()[i], QStringLiteral("Instancia"))) {
            // The IS NULL branch also keeps main rows whose left join found no partner; without it
            // this condition would turn the LEFT JOIN into an inner one.
            condiciones << QStringLiteral("(t%1.Instancia = ? OR t%1.Instancia IS NULL)").arg(i);
            valores << Valor(PrintWork::InstanciaPrograma());
        }
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // The caller's order fields win. Only when they give none does the template's own order apply,
    // limited to the columns the main table has.
    QStringList orden = TraduceOrden(OrdenCampos, resolver);
    if (orden.isEmpty())
        for (const QString &c : p.columnasOrden())
            if (tablas.tiene(p.tabla, c))
                orden << resolver({p.tabla, c});
    if (!orden.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));

    auto rs = valores.isEmpty() ? gDB_Dll().gCnn().Execute(sql) : gDB_Dll().gCnn().Execute(sql, valores);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        FilaReporte fila;
        for (qsizetype i = 0; i < columnas.size(); ++i)
            fila.insert(columnas[i], rs->Fields(int(i)).Value());
        datos.filas << fila;
    }

    // This runs after the main rows are complete, since their key values drive the sub-report
    // queries. Sub-reports without a table of their own get no entry here.
    for (const QString &nombre : std::as_const(datos.subinformes))
        if (p.origenes.contains(nombre) && p.subinformes.contains(nombre))
            datos.filasSubinformes.insert(nombre, filasDeSubinforme(p, nombre, datos.filas));

    if (p.usaImagenes()) {
        const QString tc = (p.tabla + QStringLiteral(".TC")).toUpper();
        const QString id = (p.tabla + QStringLiteral(".IDCOMPROBANTE")).toUpper();
        // Images belong to a document, not to a row, so each pair of type and identifier is
        // queried once: forty lines of one invoice cost one query. The "|" keeps the two parts of
        // the key apart.
        QSet<QString> hechos;
        for (const FilaReporte &fila : std::as_const(datos.filas)) {
            const QString t = fila.value(tc).textoNoNulo().trimmed();
            const QString c = fila.value(id).textoNoNulo().trimmed();
            if (hechos.contains(t + u'|' + c))
                continue;
            hechos.insert(t + u'|' + c);
            auto img = gDB_Dll().gCnn().Execute(
                QStringLiteral("SELECT QR_AFIP, IMG_AFIP, LOGO_EMPRESA FROM AUX_MV_CPTEQR "
                               "WHERE Usuario = ? AND TC = ? AND IdComprobante = ?"),
                {Valor(ModGlobal::gSeccionIni), Valor(t), Valor(c)});
            if (!img || img->Eof())
                continue;
            for (int i = 0; i < img->FieldCount(); ++i) {
                const Valor v = img->Fields(i).Value();
                // Only binary values are stored, so an empty image column simply leaves no entry
                // under its key.
                if (const auto *b = std::get_if<QByteArray>(&v.dato()))
                    datos.imagenes.insert(ClaveImagen(t, c, img->Fields(i).Name()), *b);
            }
        }
    }

    // Text is measured with the fonts of the side that will draw it when one is installed. The
    // fixed measurer lets the layout, and so the HTML export, work without a drawing side.
    const MedidorReporte medidor = g_salida ? g_salida->Medidor() : medidorFijoReporte();
    DocumentoReporte d = MaquetaReporte(p, datos, medidor);
    d.archivo = QFileInfo(ruta).fileName();
    d.titulo = tituloDeVista(p, datos.filas, ruta);
    return d;
}

void ComponenteReporte::Ejecutar(const QString &Archivo, const QStringList &OrdenCampos,
                                 const QString &Seleccion,
                                 const std::array<std::optional<QString>, 5> &Valores,
                                 const std::array<QString, 3> &Subinformes)
{
    // Checked before any work, so a missing hook is reported without reading the template or
    // querying the database.
    if (!salidaInstalada())
        return;
    DocumentoReporte d;
    try {
        d = Maquetar(Archivo, OrdenCampos, Seleccion, Valores, Subinformes);
    } catch (const ErrorVB &e) {
        // Only an unreadable template becomes a notice to the operator. Any other error is thrown
        // on unchanged, with its number and description, and in both cases nothing is sent.
        if (e.Number != ErrorPlantilla)
            throw;
        Dialogos::MsgBox(e.Description, vbInformation, QStringLiteral("Atención"));
        return;
    }
    Enviar(d);
}

bool ComponenteReporte::salidaInstalada() const
{
    // An HTML file is the one combination that needs no drawing side. Mail needs both hooks, since
    // the drawing side writes the PDF and the mail routine takes its path; TipoSalida plays no
    // part there.
    const bool html = Destino == CodigoArchivo && TipoSalida == TipoArchivo::HTML;
    if (!html && !g_salida) {
        EstadoGlobal::faltaGancho(GanchoSalida);
        return false;
    }
    if (Destino == CodigoCorreo && !g_envioCorreo) {
        EstadoGlobal::faltaGancho(GanchoCorreo);
        return false;
    }
    return true;
}

void ComponenteReporte::Enviar(const DocumentoReporte &d)
{
    // Repeated here because callers may use Maquetar and Enviar separately, without passing
    // through the check in Ejecutar.
    if (!salidaInstalada())
        return;
    if (Destino == CodigoArchivo && TipoSalida == TipoArchivo::HTML) {
        QFile f(ArchivoSalida);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ExportaHtml(d).toUtf8()) < 0)
            throw ErrorVB(
                75,
                QStringLiteral("No se puede escribir el archivo %1: %2").arg(ArchivoSalida, f.errorString()));
        return;
    }
    switch (Destino) {
    case CodigoVentana:
        g_salida->VistaPrevia(d);
        break;
    case CodigoImpresora:
        g_salida->Imprimir(d, NombreImpresora);
        break;
    case CodigoArchivo:
        if (!g_salida->EscribePdf(d, ArchivoSalida))
            throw ErrorVB(75, QStringLiteral("No se puede escribir el archivo %1").arg(ArchivoSalida));
        break;
    case CodigoCorreo: {
        // A file of its own in the temporary folder, left for the messaging subsystem to send.
        QTemporaryFile archivo(
            QDir::temp().filePath(QFileInfo(d.titulo).completeBaseName() + QStringLiteral("_XXXXXX.pdf")));
        // Without this the file would be deleted as soon as this object goes out of scope at the
        // end of the case.
        archivo.setAutoRemove(false);
        if (!archivo.open())
            throw ErrorVB(75, QStringLiteral("No se puede escribir el archivo %1").arg(archivo.fileName()));
        const QString ruta = archivo.fileName();
        // Closed so that the drawing side can write to the path itself; the object has only
        // reserved the name.
        archivo.close();
        if (!g_salida->EscribePdf(d, ruta))
            throw ErrorVB(75, QStringLiteral("No se puede escribir el archivo %1").arg(ruta));
        // Reached only once the PDF has been written, so the mail routine is not handed the path
        // of a failed export.
        g_envioCorreo(ruta);
        break;
    }
    // An unknown destination code delivers nothing and raises no error.
    default:
        break;
    }
}

void ComponenteReporte::Finalizar(int numero)
{
    m_finalizacion = numero;
    // The component is shared, so formulas left in the list would apply to the next caller's
    // report too.
    Formulas.clear();
}

ComponenteReporte &gComponenteReporte()
{
    // The reference is to the stored pointer itself, so the component created here is the one
    // later calls find.
    std::unique_ptr<ComponenteReporte> &c = componente();
    if (!c)
        c = std::make_unique<ComponenteReporte>();
    return *c;
}

} // namespace Reportes
