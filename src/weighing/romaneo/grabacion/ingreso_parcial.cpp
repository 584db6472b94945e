// The partial intake of a troop: its weighed halves into stock, their IR document and the remnant,
// in one transaction.
#include "weighing/romaneo/grabacion/ingreso_parcial.h"

#include "db/db_dll.h"
#include "document/grabacion/grabacion_documento.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/scripts.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

#include <cmath>

namespace Romaneo {

// The work is handed to GrabacionDocumento as three lambdas that share c, r, titulo and hayPesadas
// by reference. armar depends on the hayPesadas that preparar sets, and alFallar on the titulo
// that armar last set, so these locals must outlive ejecutar.
ResultadoIngreso IngresoParcial(const DatosIngresoParcial &d)
{
    ResultadoIngreso r;
    const auto tropa = NumeroDeTropa(d.tropa);
    if (!tropa)
        return r;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // The sheet number arrives as a double and is rounded, not cut, so a value such as 1233.9999
    // still finds sheet 1234.
    const int planilla = int(std::lround(d.planilla));
    const QList<Valor> claveTropa{Valor(*tropa), Valor(planilla)};
    // Taken once, so the closing data in c and the troop's end time carry the same moment.
    const QDateTime ahora = ModGlobal::FechaServidor();

    CierreEnCurso c;
    c.tropa = *tropa;
    c.planilla = planilla;
    c.fecha = ahora;
    c.releeConCategoria = false;
    QString titulo = QStringLiteral("Aviso");
    bool hayPesadas = false;

    Documento::GrabacionDocumento p(gDB_Dll());
    p.preparar = [&] {
        auto rs =
            cn.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND "
                                      "IDPLANILLA = ? AND SECUENCIA <> 0"),
                       claveTropa);
        // A missing or empty result counts as nothing weighed, which leads to the question below.
        // Rows with sequence 0 do not count as weighings.
        hayPesadas = rs && !rs->Eof() && EnteroDe(rs->Fields(QStringLiteral("N")).Value()) > 0;
        if (hayPesadas)
            return true;
        // Nothing to put into stock: the whole remnant alone, when the operator wants it.
        return Dialogos::MsgBox(QStringLiteral("Desea generar una rebaja por ") +
                                    QString::number(d.remanente),
                                vbYesNo, QStringLiteral("ATENCION")) == vbYes;
    };
    p.armar = [&] {
        // The title follows the step being run, because alFallar shows whatever it holds when the
        // error comes. It has to be set before the statements it describes.
        titulo = QStringLiteral("Aviso");
        // The troop row first: a second station waits here until this intake ends.
        auto fila =
            cn.Execute(QStringLiteral("SELECT comprador FROM V_MV_TROPA WITH (UPDLOCK) WHERE IDTROPA = ? "
                                      "AND IDPLANILLAMATANZA = ?"),
                       claveTropa);
        if (fila && !fila->Eof())
            c.comprador = fila->Fields(QStringLiteral("comprador")).Value().textoNoNulo();
        if (hayPesadas) {
            // The new orden is one above the highest in the troop's stock: after 2 comes 3. That
            // sets this intake's halves apart from earlier ones, and the count further down relies
            // on it.
            if (auto o = cn.Execute(QStringLiteral("SELECT MAX(orden) AS Orden FROM V_MV_TROPA_STOCK WHERE "
                                                   "IDTROPA = ? AND IDPLANILLA = ?"),
                                    claveTropa);
                o && !o->Eof())
                c.orden = EnteroDe(o->Fields(QStringLiteral("Orden")).Value()) + 1;
            // Sequence and side of each half already in stock. AgregaStockLado receives them
            // through c, which lets an intake be repeated as the weighing goes on without storing
            // a half twice.
            for (auto s = cn.Execute(QStringLiteral("SELECT secuencia, lado FROM V_MV_TROPA_STOCK WHERE "
                                                    "IDTROPA = ? AND IDPLANILLA = ?"),
                                     claveTropa);
                 s && !s->Eof(); s->MoveNext())
                c.enStock.insert(ClaveMedia(EnteroDe(s->Fields(QStringLiteral("secuencia")).Value()),
                                            s->Fields(QStringLiteral("lado")).Value().textoNoNulo()));
            if (auto pl = cn.Execute(
                    QStringLiteral("SELECT FECHAHORA FROM V_MV_TROPA_PLANILLA WHERE IDPLANILLAMATANZA = ?"),
                    {Valor(planilla)});
                pl && !pl->Eof()) {
                const Valor f = pl->Fields(QStringLiteral("FECHAHORA")).Value();
                // A null date leaves fechaPlanilla at its initial value, and that is what the IR
                // rows then receive.
                if (!f.esNull())
                    c.fechaPlanilla = f.CDate().date();
            }
            // The rows are gathered first, so this recordset has been walked to its end before
            // AgregaStockLado starts using the same connection.
            QList<FilaRomaneo> filas;
            for (auto rs =
                     cn.Execute(QStringLiteral("SELECT SECUENCIA, KGD, KGI, Categoria, congelado FROM "
                                               "V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND IDPLANILLA = ? "
                                               "ORDER BY SECUENCIA"),
                                claveTropa);
                 rs && !rs->Eof(); rs->MoveNext()) {
                FilaRomaneo f;
                f.secuencia = EnteroDe(rs->Fields(QStringLiteral("SECUENCIA")).Value());
                f.kgd = KilosDe(rs->Fields(QStringLiteral("KGD")).Value());
                f.kgi = KilosDe(rs->Fields(QStringLiteral("KGI")).Value());
                f.categoria =
                    CategoriaHastaGuion(rs->Fields(QStringLiteral("Categoria")).Value().textoNoNulo());
                const Valor cong = rs->Fields(QStringLiteral("congelado")).Value();
                // Null and empty are tested before the conversion and mean not frozen; any number
                // other than 0 means frozen.
                f.congelado = !cong.esNull() && !cong.esEmpty() && cong.CDbl() != 0;
                filas << f;
            }
            // Both sides of each head are offered, in order of sequence. The statements collect in
            // c.lote and the totals per category in c.porCategoria, and nothing is sent until the
            // loop is over.
            for (const FilaRomaneo &f : filas) {
                AgregaStockLado(cn, f, u'D', c);
                AgregaStockLado(cn, f, u'I', c);
            }
            // With an empty batch there is nothing new for stock: no IR number is taken, orden and
            // medias stay 0, and the remnant below is still written.
            if (!c.lote.isEmpty()) {
                cn.Execute(c.lote);
                // The halves are counted from the table under the new orden, so the figure
                // reported is what was really stored.
                if (auto n = cn.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_TROPA_STOCK WHERE "
                                                       "IDTROPA = ? AND IDPLANILLA = ? AND ORDEN = ?"),
                                        {Valor(*tropa), Valor(planilla), Valor(c.orden)});
                    n && !n->Eof())
                    r.medias = EnteroDe(n->Fields(QStringLiteral("N")).Value());
                titulo = QStringLiteral("Error");
                r.numeroIR = TomaNumeroIR(cn);
                r.orden = c.orden;
                // The text joins troop and sheet, as in 123-45. ConfirmaModificacion finds the
                // document to delete by this same text, so both places must build it alike.
                EscribeFilasIR(cn, r.numeroIR, c.fechaPlanilla,
                               QString::number(*tropa) + u'-' + QString::number(planilla),
                               UnidadDeNegocio(cn, c.comprador), c.porCategoria);
            }
        }
        titulo = QStringLiteral("Aviso");
        // Runs with or without halves, which is why it stands outside the block above. The remnant
        // is stored as given, even when 0 or negative, and TieneRemanente is set to 1 in each
        // case. The end time written here is what makes MensajeFinalizado show the troop as
        // finished.
        cn.Execute(ADODB::Guion{{QStringLiteral("UPDATE V_MV_TROPA SET TieneRemanente = 1, Remanente = ?, "
                                                "FechaHoraFinRomaneo = ? WHERE IDTROPA = ? AND "
                                                "IDPLANILLAMATANZA = ?"),
                                 {Valor(d.remanente), Valor(ahora), Valor(*tropa), Valor(planilla)}}});
        return true;
    };
    p.alFallar = [&](const Documento::FallaGrabacion &f) {
        r.falla = f.descripcion;
        Documento::registrarFalla(QStringLiteral("Ingreso parcial de la tropa ") + d.tropa.trimmed() +
                                      QStringLiteral(" planilla ") + QString::number(planilla),
                                  f.nativo, f.descripcion);
        Dialogos::MsgBox(f.descripcion, vbCritical, titulo);
    };
    r.grabado = p.ejecutar();
    // orden, medias and numeroIR were filled inside armar, before the outcome was known. After a
    // rollback they would name rows that do not exist, so they are emptied.
    if (!r.grabado) {
        r.orden = r.medias = 0;
        r.numeroIR.clear();
    }
    return r;
}

} // namespace Romaneo
