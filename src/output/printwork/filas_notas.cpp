// The document-wide texts of the print rows: the header row and the footer row of the document's
// notes, and the amount in words, the header note and the payment form copied into every row the
// run wrote for the document. Notes are stored exactly as read.
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"

#include "platform/tozijix2.h"
#include "startup/configuracion.h"

namespace PrintWork {

namespace {

// The first note of a kind the query returns (in the order of its ID), or nullopt when the document
// has none.
std::optional<QString> primeraNota(const QList<GeneracionAuxiliar::Fila> &notas)
{
    if (notas.isEmpty())
        return std::nullopt;
    return GeneracionAuxiliar::CampoDe(notas.first(), "Observacion").textoNoNulo();
}

} // namespace

QList<GeneracionAuxiliar::Fila> GeneracionAuxiliar::NotasDelDocumento(const QString &tipo)
{
    return LeeFilas(QStringLiteral("SELECT * FROM V_MV_CPTE_OBSERV") + FiltroDocumento() +
                        QStringLiteral(" AND Tipo_Obs = ? ORDER BY ID"),
                    ValoresFiltro() << Valor(tipo));
}

void GeneracionAuxiliar::GeneraFilaEncabezado()
{
    if (!idtarea.isEmpty())
        return;
    const std::optional<QString> nota = primeraNota(NotasDelDocumento(QStringLiteral("EN")));
    InsertaFila({{QStringLiteral("Tipo"), Valor(QStringLiteral(""))},
                 {QStringLiteral("Encabezado"), Valor(nota.value_or(QStringLiteral(".")))}});
}

void GeneracionAuxiliar::GeneraFilaPieDePagina()
{
    if (!idtarea.isEmpty())
        return;
    const std::optional<QString> nota = primeraNota(NotasDelDocumento(QStringLiteral("PP")));
    if (!nota)
        return;
    InsertaFila(
        {{QStringLiteral("Tipo"), Valor(QStringLiteral(""))}, {QStringLiteral("PieDePagina"), Valor(*nota)}});
}

void GeneracionAuxiliar::ActualizaImporteEnLetras()
{
    ActualizaFilasDocumento(QStringLiteral("IMPORTEENLETRAS"), Valor(u' ' + doc.ImporteEnLetras));
}

void GeneracionAuxiliar::ActualizaEncabezado()
{
    if (!idtarea.isEmpty())
        return;
    const std::optional<QString> nota = primeraNota(NotasDelDocumento(QStringLiteral("EN")));
    ActualizaFilasDocumento(QStringLiteral("Encabezado"), Valor(nota.value_or(QStringLiteral("."))));
}

void GeneracionAuxiliar::ActualizaFormaDePago()
{
    const QString unidad = doc.Campo("UNegocio").textoNoNulo();
    if (unidad.isEmpty())
        return;
    QString forma;
    if (!Sentencia([&] {
            forma = ToziJix2::CortaTexto(
                ModGlobal::CfgAux(QStringLiteral("FormaDePago_UN_") + unidad.trimmed()).trimmed(), 250);
        }))
        return;
    if (forma.isEmpty())
        return;
    ActualizaFilasDocumento(QStringLiteral("FormaDePago"), Valor(forma));
}

} // namespace PrintWork
