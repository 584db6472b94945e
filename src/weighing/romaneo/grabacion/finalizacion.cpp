// The finished notice, the end time after an edit and the frozen mark of a head.
#include "weighing/romaneo/grabacion/finalizacion.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/scripts.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

namespace Romaneo {

namespace {

// Runs one update; its error is shown with the OK button and the application's title.
void actualizar(ADODB::Connection &cn, const QString &sql, const QList<Valor> &valores)
{
    // The ErrorVB ends here and nothing is returned, so a caller goes on to its next statement and
    // cannot tell a failed update from a stored one.
    try {
        cn.Execute(ADODB::Guion{{sql, valores}});
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbOKOnly);
    }
}

// The ? marks are filled by position: a statement given this list must name the troop before the
// sheet.
QList<Valor> claveTropa(int tropa, double planilla)
{
    return {Valor(tropa), Valor(planilla)};
}

} // namespace

// Only reads, and leaves the screen to the caller. An unusable troop number and a missing row both
// return the default state, with hayTropa false.
EstadoFinalizado MensajeFinalizado(const QString &tropa, double planilla, bool edita)
{
    EstadoFinalizado e;
    const auto nro = NumeroDeTropa(tropa);
    if (!nro)
        return e;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    auto rs =
        cn.Execute(QStringLiteral("SELECT fechahorafinromaneo, Remanente FROM V_MV_TROPA WHERE IDTROPA = ? "
                                  "AND IDPLANILLAMATANZA = ?"),
                   claveTropa(*nro, planilla));
    if (!rs || rs->Eof())
        return e;
    e.hayTropa = true;
    const Valor fin = rs->Fields(QStringLiteral("fechahorafinromaneo")).Value();
    // Set before the end time is looked at, so an unfinished troop in edit mode shows the button
    // but leaves it disabled.
    e.botonVisible = edita;
    // No end time means the troop is still open: no notice, and the timer is not stopped.
    if (fin.esNull() || fin.esEmpty())
        return e;
    e.finalizada = e.avisoVisible = e.detenerTimer = true;
    e.habilitarBoton = edita;
    e.aviso = QStringLiteral("FAENA FINALIZADA\r\n") + Regional::textoFecha(fin.CDate());
    const Valor remanente = rs->Fields(QStringLiteral("Remanente")).Value();
    // Only a null or empty remnant is left out; a stored 0 still adds its line. A remnant of 3
    // gives the notice, the end time and then REMANENTE: 3.
    if (!remanente.esNull() && !remanente.esEmpty())
        e.aviso += QStringLiteral("\r\n REMANENTE: ") + QString::number(remanente.CLng());
    return e;
}

// Has no catch, so an error reaches the caller and can undo its whole transaction.
// ConfirmaModificacion calls it that way after closing the troop, while ModificaFinalizacion calls
// it alone and shows the error.
void AjustaFinalizacion(ADODB::Connection &cn, int tropa, double planilla, int cabezasDeclaradas,
                        const QDateTime &ahora)
{
    const QList<Valor> clave = claveTropa(tropa, planilla);
    // The count of complete heads, as the closing counts them.
    auto rs =
        cn.Execute(QStringLiteral("SELECT COUNT(*) AS faenados FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? "
                                  "AND IDPLANILLA = ? AND (KGD > 0 AND KGI > 0)"),
                   clave);
    if (!rs || rs->Eof())
        return;
    const int faenados = rs->Fields(QStringLiteral("faenados")).Value().CLng();
    // With 50 declared heads, 50 complete ones go in here and 49 go on to the clearing below. A
    // head with only one half weighed is not in the count.
    if (faenados >= cabezasDeclaradas) {
        auto fila =
            cn.Execute(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = ? AND "
                                      "IDPLANILLAMATANZA = ?"),
                       clave);
        // An end time already stored is kept, so a later edit of a finished troop does not move
        // it.
        if (!fila || fila->Eof() || !fila->Fields(QStringLiteral("fechahorafinromaneo")).Value().esNull())
            return;
        cn.Execute(
            ADODB::Guion{{QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = ? WHERE IDTROPA = ? "
                                         "AND IDPLANILLAMATANZA = ?"),
                          {Valor(ahora), Valor(tropa), Valor(planilla)}}});
        return;
    }
    cn.Execute(
        ADODB::Guion{{QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = NULL WHERE IDTROPA = ? "
                                     "AND IDPLANILLAMATANZA = ?"),
                      clave}});
}

void ModificaFinalizacion(const QString &tropa, double planilla, int cabezasDeclaradas)
{
    const auto nro = NumeroDeTropa(tropa);
    if (!nro)
        return;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    try {
        // The server's clock gives the end time, not the station's, and an ErrorVB raised while
        // asking for it is shown like one from the update.
        AjustaFinalizacion(cn, *nro, planilla, cabezasDeclaradas, ModGlobal::FechaServidor());
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbOKOnly);
    }
}

void MarcaCongelado(const QString &tropa, double planilla, double secuencia, bool congelado)
{
    const auto nro = NumeroDeTropa(tropa);
    if (!nro)
        return;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // One list serves both updates because their ? marks come in the same order: mark, sheet,
    // troop, sequence. Changing the order in one statement means splitting the list.
    const QList<Valor> valores{Valor(congelado ? 1 : 0), Valor(planilla), Valor(*nro), Valor(secuencia)};
    actualizar(
        cn,
        QStringLiteral("UPDATE V_MV_TROPA_ROMANEO SET congelado = ? WHERE IDPLANILLA = ? AND IDTROPA = ? "
                       "AND SECUENCIA = ?"),
        valores);
    // The condition names no lado, so the rows of both sides take the mark; a head not yet in
    // stock matches no row.
    actualizar(
        cn,
        QStringLiteral("UPDATE V_MV_TROPA_STOCK SET congelado = ? WHERE idPlanilla = ? AND idTropa = ? "
                       "AND secuencia = ?"),
        valores);
}

} // namespace Romaneo
