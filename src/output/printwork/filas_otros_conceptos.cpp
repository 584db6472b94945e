// The other-concept rows of a document: its 'OC' notes (extra concepts, observations, comments,
// with their amounts and trip) under the section title "Otros Conceptos - Observaciones -
// Comentarios".
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"

#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/formato.h"

namespace PrintWork {

namespace {

const QString CeroConcepto = QStringLiteral("0");

// An amount column: empty text for a zero amount when zeros are left out, otherwise the amount
// with the program's decimals.
QString importe(const Valor &campo, bool ignoraCeros)
{
    const QString texto = campo.textoNoNulo();
    if (ignoraCeros && ToziJix2::TextoAImporte(texto).crudo() == 0)
        return QStringLiteral(""); // empty text, not NULL
    return ModGlobal::FmtMoneda(Valor(texto), -1);
}

// The text form of a field, NULL when it is null.
Valor textoONulo(const Valor &campo)
{
    return campo.esNull() || campo.esEmpty() ? Valor::Null() : Valor(campo.texto());
}

} // namespace

void GeneracionAuxiliar::GeneraFilasOtrosConceptos()
{
    if (!idtarea.isEmpty())
        return;
    bool ignoraCeros = false;
    Sentencia([&] {
        ignoraCeros = ModGlobal::Cfg(QStringLiteral("IgnoraImportesCeroEnOC"))
                          .trimmed()
                          .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    });
    const QList<Fila> conceptos = NotasDelDocumento(QStringLiteral("OC"));
    if (conceptos.isEmpty())
        return;
    AgregaTituloSeccion(QStringLiteral("Otros Conceptos - Observaciones - Comentarios"), LineasSeccion);
    for (const Fila &f : conceptos) {
        Columnas columnas;
        if (!Sentencia([&] {
                const bool letraA = CampoDe(f, "IdComprobante")
                                        .textoNoNulo()
                                        .right(1)
                                        .compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
                columnas = {
                    {QStringLiteral("Tipo"), Valor(QStringLiteral("OC"))},
                    {QStringLiteral("Columna1"), Valor(QStringLiteral(""))},
                    {QStringLiteral("Columna2"), Valor(CampoDe(f, "Observacion").textoNoNulo().trimmed())},
                    {QStringLiteral("Columna3"), Valor(CeroConcepto)},
                    {QStringLiteral("Columna4"), Valor(CeroConcepto)},
                    {QStringLiteral("Columna5"), Valor(CeroConcepto)},
                    {QStringLiteral("Columna6"),
                     Valor(importe(CampoDe(f, letraA ? "Importe_S_IVA" : "Importe"), ignoraCeros))},
                    {QStringLiteral("Columna7"), Valor(importe(CampoDe(f, "Importe_S_IVA"), ignoraCeros))},
                    {QStringLiteral("Columna8"), Valor(CeroConcepto)},
                    {QStringLiteral("Columna12"), textoONulo(CampoDe(f, "fechavj"))},
                    {QStringLiteral("Columna13"), textoONulo(CampoDe(f, "NroViaje"))},
                };
            }))
            continue;
        InsertaFila(columnas);
    }
}

} // namespace PrintWork
