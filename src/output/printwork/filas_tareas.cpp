// The task rows of a document: its task lines ('TA' rows) under the section title of the tasks,
// each followed by its additional description when that is rich text; in a single-task run
// without lines of the task, that task's work diary entries.
#include "output/printwork/filas_tareas.h"

#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/support/soporte_impresion.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "util/formato.h"

namespace ModGlobal {

// The repair changes the caller's string in place, and the value returned is a copy of the result.
// That lets a caller use the call inside an expression, as the task rows do, but the argument must
// be a string it may modify.
QString CorrigeAcentosRTF(QString &texto)
{
    // The accented letter searched for in the last pair is not ASCII, which is why the search
    // texts are read as UTF-8 below. A well-formed escape such as "\'e1" matches no pair, because
    // the apostrophe stands between the backslash and the digits.
    static const std::pair<const char *, QString> Reemplazos[] = {
        {"\\e1", QStringLiteral("á")}, {"\\e9", QStringLiteral("é")}, {"\\ed", QStringLiteral("í")},
        {"\\f3", QStringLiteral("ó")}, {"ú", QStringLiteral("u")},
    };
    // Ignoring case also catches "\E1", but the replacement is fixed, so that becomes a lower-case
    // "á" too.
    for (const auto &[buscado, reemplazo] : Reemplazos)
        texto.replace(QString::fromUtf8(buscado), reemplazo, Qt::CaseInsensitive);
    return texto;
}

} // namespace ModGlobal

namespace PrintWork {

namespace {

// Amount columns of rows without amounts hold this text rather than an empty one or NULL.
const QString CeroTarea = QStringLiteral("0");
// Takes the place of the hour text in Columna4 when the hours are hidden.
const QString SeisBlancos = QStringLiteral("      ");

// The hour text of a field of minutes; a null field or one that holds no number counts as 0.
QString horas(const Valor &minutos)
{
    return ModGlobal::MinutosAHoras(Valor(Regional::leerNumero(minutos.textoNoNulo()).value_or(0)));
}

QString moneda(const Valor &campo)
{
    // A null field is passed on as empty text, so the formatter receives a text in every case.
    return ModGlobal::FmtMoneda(Valor(campo.textoNoNulo()), -1);
}

bool esTextoEnriquecido(const QString &texto)
{
    // The marker may stand anywhere in the text, not just at its start. Only these two openings
    // count: a text starting with "{\rtf1\deff0" and holding neither of them gets no additional
    // row.
    const QString t = texto.trimmed();
    return t.contains(QLatin1String("{\\rtf1\\ansi"), Qt::CaseInsensitive) ||
           t.contains(QLatin1String("{\\rtf1\\fbidis"), Qt::CaseInsensitive);
}

} // namespace

// Task lines come first and, when there are any, end the step. The diary is read only in a
// single-task run whose task gave no lines, and a whole document without lines gets no title.
void GeneracionAuxiliar::GeneraFilasTareas()
{
    const QString &t = tc; // the normalised type, trimmed
    // A reception, like a quote or a work order, lists the tasks asked for: none is done yet.
    const QString titulo = Textos::igual(t.trimmed(), "PR") || Textos::igual(t.trimmed(), "OT") ||
                                   Textos::igual(t.trimmed(), "REC")
                               ? QStringLiteral("Detalles de Tareas a Realizar")
                               : QStringLiteral("Detalles de Tareas Realizadas");
    // Needs both the "OT" type and the flag that Correr reads from the settings before the first
    // document. Only the hour column is blanked; the amounts are written as usual.
    const bool sinHoras = Textos::igual(t, "OT") && OcultaHorasOT;
    // The same condition is appended to the task query and to the diary query. It stays empty in a
    // whole-document run.
    const QString deLaTarea = idtarea.isEmpty() ? QString() : QStringLiteral(" AND IDTAREA = ?");
    QList<Valor> valores = ValoresFiltro();
    // The task goes last because its placeholder follows the three of FiltroDocumento. The order
    // is then TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, and condition and value must be added
    // under the same test or the counts differ.
    if (!idtarea.isEmpty())
        valores << Valor(idtarea);

    // A read that fails also comes back as an empty list, so it takes the same path as a document
    // without task lines.
    const QList<Fila> tareas = LeeFilas(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS") + FiltroDocumento() +
                                            deLaTarea + QStringLiteral(" ORDER BY ID"),
                                        valores);
    if (!tareas.isEmpty()) {
        AgregaTituloSeccion(titulo, LineasSeccion);
        for (const Fila &f : tareas) {
            Columnas fila, adicional;
            bool conAdicional = false;
            // The columns are built inside the trap, so an error in one field drops this task
            // alone and the loop goes on with the next. Both rows are declared outside because
            // they are written after the trapped step.
            if (!Sentencia([&] {
                    const QString codigo = CampoDe(f, "IDTAREA").textoNoNulo().trimmed();
                    fila = {
                        {QStringLiteral("Tipo"), Valor(QStringLiteral("TA"))},
                        {QStringLiteral("Columna1"), Valor(codigo)},
                        {QStringLiteral("Columna2"),
                         Valor(CampoDe(f, "Descripcion").textoNoNulo().trimmed())},
                        {QStringLiteral("Columna3"), Valor(QStringLiteral(" "))},
                        {QStringLiteral("Columna4"),
                         Valor(sinHoras ? SeisBlancos : horas(CampoDe(f, "Horas")))},
                        {QStringLiteral("Columna5"), Valor(moneda(CampoDe(f, "ValorHora")))},
                        {QStringLiteral("Columna6"), Valor(moneda(CampoDe(f, "Total")))},
                        {QStringLiteral("Columna7"), Valor(moneda(CampoDe(f, "valorHora_S_Iva")))},
                    };
                    // Not const and not trimmed: the accent repair below writes into this string,
                    // and the rich text is stored with its outer blanks.
                    QString descripcion = CampoDe(f, "descripcionadicional").textoNoNulo();
                    conAdicional = esTextoEnriquecido(descripcion);
                    if (conAdicional)
                        adicional = {
                            {QStringLiteral("Tipo"), Valor(QStringLiteral("TA"))},
                            {QStringLiteral("Columna1"), Valor(codigo)},
                            {QStringLiteral("Columna2"), Valor(ModGlobal::CorrigeAcentosRTF(descripcion))},
                            {QStringLiteral("Columna3"), Valor(QStringLiteral(""))},
                            {QStringLiteral("Columna4"), Valor(CeroTarea)},
                            {QStringLiteral("Columna5"), Valor(CeroTarea)},
                            {QStringLiteral("Columna6"), Valor(CeroTarea)},
                            {QStringLiteral("Columna7"), Valor(CeroTarea)},
                        };
                }))
                continue;
            // The additional row follows its task row, and only when that row was written.
            if (InsertaFila(fila) && conAdicional)
                InsertaFila(adicional);
        }
        // With task lines present the diary is never consulted, even for a single task.
        return;
    }
    if (idtarea.isEmpty())
        return;

    // A single task without lines in the document: its diary entries, under the title even when
    // there is none.
    const QList<Fila> diario = LeeFilas(QStringLiteral("SELECT * FROM V_MV_DIARIOS") + FiltroDocumento() +
                                            deLaTarea + QStringLiteral(" ORDER BY ID"),
                                        valores);
    AgregaTituloSeccion(titulo, LineasSeccion);
    for (const Fila &f : diario) {
        Columnas fila;
        if (!Sentencia([&] {
                const QString descripcion = CampoDe(f, "Descripcion").textoNoNulo().trimmed();
                const QString notas = CampoDe(f, "observaciones").textoNoNulo();
                // The cleaned text serves only for the test whether the notes hold anything
                // printable. What is written to the row is the text as read.
                const bool conNotas = !ToziJix2::LimpiaTextoImpresion(notas.trimmed()).isEmpty();
                fila = {
                    {QStringLiteral("Tipo"), Valor(QStringLiteral("TA"))},
                    {QStringLiteral("Columna1"), Valor(CampoDe(f, "IDTAREA").textoNoNulo().trimmed())},
                    {QStringLiteral("Columna2"),
                     Valor(conNotas ? QStringLiteral("{\\rtf1\\ansi ") + descripcion +
                                          QStringLiteral("\r\n ") + notas
                                    : descripcion)},
                    {QStringLiteral("Columna3"), Valor(QStringLiteral(" "))},
                    {QStringLiteral("Columna4"),
                     Valor(sinHoras ? SeisBlancos : horas(CampoDe(f, "Minutos")))},
                    {QStringLiteral("Columna5"), Valor(CeroTarea)},
                    {QStringLiteral("Columna6"), Valor(CeroTarea)},
                    {QStringLiteral("Columna7"), Valor(CeroTarea)},
                };
            }))
            continue;
        // No further row depends on this one, so its result is not checked; a failure is still
        // noted by the trap.
        InsertaFila(fila);
    }
}

} // namespace PrintWork
