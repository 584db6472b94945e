// Storing an edited romaneo: the romaneo rows, the troop stock and the IR document of the troop and
// sheet, and the closing again of a complete troop, in one transaction.
#include "weighing/romaneo/grabacion/modificacion_romaneo.h"

#include "db/db_dll.h"
#include "document/grabacion/grabacion_documento.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/avisoprogreso.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"
#include "weighing/romaneo/grabacion/finalizacion.h"

#include <cmath>
#include <QHash>
#include <QSet>

namespace Romaneo {

namespace {

// Progress text for the notice: row 3 of 120 gives "3 de 120".
QString de(int fila, qsizetype filas)
{
    return QStringLiteral("%1 de %2").arg(fila).arg(filas);
}

} // namespace

// Each step reads from the tables what the one before it wrote, so their order matters: old IR
// document and stock out, romaneo rows written, stock rebuilt from them, IR document summed from
// the stock, and last the count of complete heads that decides on the closing. The lambdas share r
// and the locals by reference.
ResultadoModificacion ConfirmaModificacion(const DatosModificacion &d)
{
    ResultadoModificacion r;
    const auto tropa = NumeroDeTropa(d.tropa);
    if (!tropa)
        return r;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // Rounded rather than cut, so a double just below the sheet number still gives that sheet.
    const int planilla = int(std::lround(d.planilla));
    const QList<Valor> claveTropa{Valor(*tropa), Valor(planilla)};
    // Troop and sheet as IngresoParcial writes them on its IR rows; the delete below finds those
    // rows by this text.
    const QString controladoPor = QString::number(*tropa) + u'-' + QString::number(planilla);
    // Read before the transaction: the settings of a closing and the time of the rows.
    const AjustesCierre ajustes = LeeAjustesCierre();
    AvisoProgreso &aviso = AvisosProgreso::actual();
    const qsizetype n = d.filas.size();

    Documento::GrabacionDocumento p(gDB_Dll());
    p.armar = [&] {
        // The troop row first: a second station waits here until this edit ends.
        int orden = 0;
        QString comprador;
        // The row gives the orden for new romaneo and stock rows and the buyer for the stock and
        // the business unit. If it is missing, orden stays 0 and the buyer empty.
        if (auto t =
                cn.Execute(QStringLiteral("SELECT OrdenPlanilla, comprador FROM V_MV_TROPA WITH (UPDLOCK) "
                                          "WHERE IDTROPA = ? AND IDPLANILLAMATANZA = ?"),
                           claveTropa);
            t && !t->Eof()) {
            orden = EnteroDe(t->Fields(QStringLiteral("OrdenPlanilla")).Value());
            comprador = t->Fields(QStringLiteral("comprador")).Value().textoNoNulo();
        }
        // The IR document of the troop goes, and the troop stock but the halves on a delivery note.
        cn.Execute(ADODB::Guion{
            {QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC = 'IR' AND CONTROLADOPOR = ?"),
             {Valor(controladoPor)}},
            {QStringLiteral(
                 "DELETE FROM V_MV_TROPA_STOCK WHERE IDPLANILLA = ? AND IDTROPA = ? AND (NroRemito IS "
                 "NULL OR NroRemito = '')"),
             {Valor(planilla), Valor(*tropa)}}});

        aviso.CartelInicio(QStringLiteral("Actualizando"), false);
        bool cancelado = false;
        // The romaneo rows of the grid rows with a sequence, a category and both halves weighed.
        for (qsizetype i = 0; i < n; ++i) {
            aviso.CartelMostrar(cancelado, Valor(QStringLiteral("actualizando datos")),
                                Valor(de(int(i + 1), n)));
            const FilaEditada &f = d.filas[i];
            // A row without sequence or category is passed over here and in the stock loop, so
            // nothing is written for it.
            if (f.sec.trimmed().isEmpty() || f.categoria.trimmed().isEmpty())
                continue;
            const Moneda kgd = ToziJix2::TextoAImporte(f.kgd), kgi = ToziJix2::TextoAImporte(f.kgi);
            // Both halves must weigh more than zero. With 110 on one side and 0 on the other the
            // row is skipped, and the romaneo keeps the weights and category it had.
            if (!(kgd > Moneda()) || !(kgi > Moneda()))
                continue;
            const int secuencia = int(ToziJix2::TextoAEntero(f.sec));
            const QString categoria = CategoriaHastaGuion(f.categoria);
            // From 1 up the head is taken as existing and updated; an update that matches no row
            // adds none, and the stock loop then skips that sequence. A sequence below 1 is
            // inserted as a new row under the troop's orden.
            if (secuencia >= 1)
                cn.Execute(ADODB::Guion{
                    {QStringLiteral("UPDATE V_MV_TROPA_ROMANEO SET KGD = ?, KGI = ?, Categoria = ? "
                                    "WHERE IDPLANILLA = ? AND IDTROPA = ? AND SECUENCIA = ?"),
                     {Valor(kgd), Valor(kgi), Valor(categoria), Valor(planilla), Valor(*tropa),
                      Valor(secuencia)}}});
            else
                cn.Execute(
                    ADODB::Guion{{QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA,IDTROPA,ORDEN,"
                                                 "SECUENCIA,KGD,KGI,Categoria) VALUES (?,?,?,?,?,?,?)"),
                                  {Valor(planilla), Valor(*tropa), Valor(orden), Valor(secuencia), Valor(kgd),
                                   Valor(kgi), Valor(categoria)}}});
        }

        // The troop stock of every half of the grid rows not on a delivery note, under the troop's
        // order, with the grid's kilos.
        QHash<int, bool> romaneo; // the frozen mark by sequence
        // Read after the loop above so that it includes the rows just inserted. The map serves
        // twice: a sequence found in it has a romaneo row, and its value is the frozen mark, which
        // the grid does not carry.
        for (auto rs = cn.Execute(QStringLiteral("SELECT SECUENCIA, congelado FROM V_MV_TROPA_ROMANEO WHERE "
                                                 "IDTROPA = ? AND IDPLANILLA = ?"),
                                  claveTropa);
             rs && !rs->Eof(); rs->MoveNext())
            romaneo.insert(EnteroDe(rs->Fields(QStringLiteral("SECUENCIA")).Value()),
                           EnteroDe(rs->Fields(QStringLiteral("congelado")).Value()) != 0);
        // The delete has already run, so what is left here are the halves on a delivery note.
        // Their keys keep them from being inserted a second time.
        QSet<QString> enStock;
        for (auto rs =
                 cn.Execute(QStringLiteral("SELECT secuencia, lado FROM V_MV_TROPA_STOCK WHERE IDTROPA = ? "
                                           "AND IDPLANILLA = ?"),
                            claveTropa);
             rs && !rs->Eof(); rs->MoveNext())
            enStock.insert(ClaveMedia(EnteroDe(rs->Fields(QStringLiteral("secuencia")).Value()),
                                      rs->Fields(QStringLiteral("lado")).Value().textoNoNulo()));
        // One buyer for the whole troop, formatted once to the width of the code.
        const Valor compradorFijo(ToziJix2::CodigoFormateado(comprador, AnchoComprador));
        for (qsizetype i = 0; i < n; ++i) {
            aviso.CartelMostrar(cancelado, Valor(QStringLiteral("actualizando datos, espere ")),
                                Valor(de(int(i + 1), n)));
            const FilaEditada &f = d.filas[i];
            if (f.sec.trimmed().isEmpty() || f.categoria.trimmed().isEmpty())
                continue;
            const int secuencia = int(ToziJix2::TextoAEntero(f.sec));
            const auto fila = romaneo.constFind(secuencia);
            // Stock is written only for heads that have a romaneo row, and never for sequence 0.
            if (secuencia == 0 || fila == romaneo.constEnd())
                continue;
            const QString categoria = CategoriaHastaGuion(f.categoria);
            ADODB::Guion lados;
            for (const auto &[lado, kilos] :
                 {std::pair{QStringLiteral("D"), f.kgd}, std::pair{QStringLiteral("I"), f.kgi}}) {
                if (enStock.contains(ClaveMedia(secuencia, lado)))
                    continue;
                // Noted at once, so a sequence repeated in the grid does not store the same half
                // twice; the first row with it wins.
                enStock.insert(ClaveMedia(secuencia, lado));
                // All the rows carry the time read before the transaction, the same one the
                // closing below uses.
                lados << ADODB::Sentencia{
                    QStringLiteral(
                        "INSERT INTO V_MV_TROPA_STOCK (idPlanilla,idTropa,comprador,categoria,secuencia,"
                        "kg,fecha,lado,orden,congelado) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    {Valor(planilla), Valor(*tropa), compradorFijo, Valor(categoria), Valor(secuencia),
                     Valor(ToziJix2::TextoAImporte(kilos)), Valor(ajustes.ahora), Valor(lado), Valor(orden),
                     Valor(*fila ? 1 : 0)}};
            }
            // Both halves may already be in stock, and then there is nothing to send. Otherwise
            // the one or two inserts of a head go together.
            if (!lados.isEmpty())
                cn.Execute(lados);
        }

        // The IR document of every half of the troop and sheet in troop stock, per category.
        QMap<QString, CierreEnCurso::Total> porCategoria;
        // Summed from the table and not from the grid, so the halves kept for their delivery note
        // enter the new document too.
        for (auto rs =
                 cn.Execute(QStringLiteral("SELECT categoria, COUNT(*) AS Cantidad, SUM(kg) AS KG FROM "
                                           "V_MV_TROPA_STOCK WHERE IDTROPA = ? AND IDPLANILLA = ? GROUP BY "
                                           "categoria"),
                            claveTropa);
             rs && !rs->Eof(); rs->MoveNext()) {
            // The trimmed category is the key, so groups that differ only in outer spaces fall
            // into one total. That is why kilos and pieces are added and not assigned: 2 pieces
            // and 3 pieces give 5.
            CierreEnCurso::Total &t =
                porCategoria[rs->Fields(QStringLiteral("categoria")).Value().textoNoNulo().trimmed()];
            const Valor kg = rs->Fields(QStringLiteral("KG")).Value();
            // SUM gives null when no row of the group has a weight; it counts as zero, because the
            // conversion is made only on a value.
            t.kg = t.kg + (kg.esNull() ? Moneda() : kg.CCur());
            t.piezas += EnteroDe(rs->Fields(QStringLiteral("Cantidad")).Value());
        }
        // Without stock no IR number is taken and numeroIR stays empty, while the earlier document
        // has already been deleted above.
        if (!porCategoria.isEmpty()) {
            // Stays an invalid date when the sheet is missing or its FECHAHORA is null.
            QDate fecha;
            if (auto pl = cn.Execute(
                    QStringLiteral("SELECT FECHAHORA FROM V_MV_TROPA_PLANILLA WHERE IDPLANILLAMATANZA = ?"),
                    {Valor(planilla)});
                pl && !pl->Eof() && !pl->Fields(QStringLiteral("FECHAHORA")).Value().esNull())
                fecha = pl->Fields(QStringLiteral("FECHAHORA")).Value().CDate().date();
            r.numeroIR = TomaNumeroIR(cn);
            EscribeFilasIR(cn, r.numeroIR, fecha, controladoPor, UnidadDeNegocio(cn, comprador),
                           porCategoria);
        }

        // A troop whose complete heads reach its declared ones is closed again.
        int faenados = 0;
        // Counted after the grid was written, so the edited weights decide whether the troop is
        // complete.
        if (auto rs = cn.Execute(QStringLiteral("SELECT COUNT(*) AS faenados FROM V_MV_TROPA_ROMANEO WHERE "
                                                "IDTROPA = ? AND IDPLANILLA = ? AND (KGD > 0 AND KGI > 0)"),
                                 claveTropa);
            rs && !rs->Eof())
            faenados = EnteroDe(rs->Fields(QStringLiteral("faenados")).Value());
        // With 40 declared heads, 40 complete ones close the troop again; with 39 the block is
        // skipped and the end time is not touched here.
        if (d.cabezasDeclaradas <= faenados) {
            // Cleared first because AjustaFinalizacion writes only over a null end time; otherwise
            // the one from before the edit would remain.
            cn.Execute(ADODB::Guion{{QStringLiteral("UPDATE V_MV_TROPA SET FECHAHORAFINROMANEO = NULL WHERE "
                                                    "IDPLANILLAMATANZA = ? AND IDTROPA = ?"),
                                     {Valor(planilla), Valor(*tropa)}}});
            CierreEnCurso c;
            // The closing works on the same connection with the settings read beforehand, so it
            // belongs to this transaction and an error in it undoes the edit as well.
            CierraTropa(cn,
                        DatosCierre{QString::number(*tropa), QString::number(planilla), d.cabezasDeclaradas,
                                    d.tipoMatadero},
                        ajustes, c);
            // Fills in the end time if the closing left it null; one that is already there stays.
            AjustaFinalizacion(cn, *tropa, planilla, d.cabezasDeclaradas, ajustes.ahora);
            r.cerradaOtraVez = true;
        }
        return true;
    };
    // Keeps the description for the caller, records the failure with troop and sheet, and then
    // tells the operator.
    p.alFallar = [&](const Documento::FallaGrabacion &f) {
        r.falla = f.descripcion;
        Documento::registrarFalla(QStringLiteral("Modificacion del romaneo de la tropa ") +
                                      d.tropa.trimmed() + QStringLiteral(" planilla ") +
                                      QString::number(planilla),
                                  f.nativo, f.descripcion);
        Dialogos::MsgBox(f.descripcion, vbCritical, QStringLiteral("Aviso"));
    };
    r.grabado = p.ejecutar();
    // Both were set inside armar before the outcome was known; after a failure they would report a
    // closing and a document that were not stored.
    if (!r.grabado) {
        r.cerradaOtraVez = false;
        r.numeroIR.clear();
    }
    return r;
}

} // namespace Romaneo
