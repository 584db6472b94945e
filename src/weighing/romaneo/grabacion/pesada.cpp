// The head row of a weighing, under the lock of its sheet and its troop row.
#include "weighing/romaneo/grabacion/pesada.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "util/acciones.h"

namespace Romaneo {

namespace {

// The weight a seized half holds.
Moneda kilosDecomiso()
{
    // Above zero on purpose of the checks that use it: the seized half counts as weighed in the
    // KGD > 0 AND KGI > 0 counts, and GrabaCabeza refuses a later weighing of it.
    return Moneda::desdeTexto(QStringLiteral("0,1"));
}

} // namespace

// Stores one half per call: the left when kgi is above zero, otherwise the right. The first half
// of a head inserts its row and the second updates it. Failures are logged and shown here, so the
// caller only has to look at the result.
bool GrabaCabeza(const CabezaPesada &c)
{
    QString falla;
    std::int32_t numero = 0;
    const QList<Valor> clave{Valor(c.tropa), Valor(c.planilla), Valor(c.secuencia)};
    try {
        ADODB::Connection &cn = gDB_Dll().gCnn();
        // Lives inside the try block: an exception thrown below leaves before the commit.
        ADODB::Transaccion tx(cn);
        // The sequences run through the sheet: two stations weighing into it, on one troop or on two,
        // take turns here, and each finds what the other stored.
        cn.bloquearClave(QStringLiteral("V_MV_TROPA_ROMANEO|") + QString::number(c.planilla, 'f', 0), true);
        // Locks the same troop row as the partial intake and the edit, so a weighing waits for
        // them. The sheet's key is taken before it, and that order must be the same for all
        // weighings.
        cn.Execute(QStringLiteral("SELECT IDTROPA FROM V_MV_TROPA WITH (UPDLOCK) WHERE IDTROPA = ? AND "
                                  "IDPLANILLAMATANZA = ?"),
                   {Valor(c.tropa), Valor(c.planilla)});
        // Searched by sheet and sequence without the troop, so that a head belonging to another
        // troop is found and can be refused.
        auto rs =
            cn.Execute(QStringLiteral("SELECT IDTROPA, KGI, KGD FROM V_MV_TROPA_ROMANEO WHERE IDPLANILLA = ? "
                                      "AND SECUENCIA = ?"),
                       {Valor(c.planilla), Valor(c.secuencia)});
        const bool existe = rs && !rs->Eof();
        const bool izquierda = c.kgi > Moneda();
        if (existe) {
            // A half already weighed is never replaced by a new weighing (the corrections do that,
            // with their question), nor is a head of another troop of the sheet taken.
            const int otraTropa = int(rs->Fields(QStringLiteral("IDTROPA")).Value().CLng());
            // Only the side now being weighed is looked at. With KGD 110 and KGI 0, a left
            // weighing finds 0 and goes on; a second left one finds its weight and is refused.
            const Moneda pesado = Moneda::desdeDouble(
                rs->Fields(izquierda ? QStringLiteral("KGI") : QStringLiteral("KGD")).Value().CDbl());
            if (otraTropa != c.tropa)
                throw ErrorVB(
                    3022,
                    QStringLiteral("La cabeza %1 de la planilla ya es de la tropa %2: la pesada no se grabó.")
                        .arg(c.secuencia)
                        .arg(otraTropa));
            if (pesado > Moneda())
                throw ErrorVB(
                    3022, QStringLiteral(
                              "La media %1 de la cabeza %2 ya está pesada (%3 kg): la pesada no se grabó.")
                              .arg(izquierda ? QStringLiteral("izquierda") : QStringLiteral("derecha"))
                              .arg(c.secuencia)
                              .arg(pesado.texto()));
        }
        // Category, teeth, frozen mark and the other grades are stored only with the first half;
        // the second changes nothing but its own weight.
        if (!existe)
            cn.Execute(
                QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, "
                               "KGD, KGI, Categoria, dientes, congelado, Conformacion, Contusiones, "
                               "Terminacion) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {Valor(c.planilla), Valor(c.tropa), Valor(c.orden), Valor(c.secuencia), Valor(c.kgd),
                 Valor(c.kgi), Valor(c.categoria.trimmed()), Valor(c.clasificacion.dientes),
                 Valor(c.congelado ? 1 : 0), Valor(c.clasificacion.conformacion),
                 Valor(c.clasificacion.contusiones), Valor(c.clasificacion.terminacion)});
        // A new row already holds its weight from the insert, so it needs the update only when the
        // half is seized and the weight read must give way to the fixed one.
        if (existe || c.decomisar) {
            const Moneda kilos = c.decomisar ? kilosDecomiso() : izquierda ? c.kgi : c.kgd;
            cn.Execute(izquierda
                           ? QStringLiteral("UPDATE V_MV_TROPA_ROMANEO SET KGI = ? WHERE IDTROPA = ? AND "
                                            "IDPLANILLA = ? AND SECUENCIA = ?")
                           : QStringLiteral("UPDATE V_MV_TROPA_ROMANEO SET KGD = ? WHERE IDTROPA = ? AND "
                                            "IDPLANILLA = ? AND SECUENCIA = ?"),
                       {Valor(kilos), Valor(c.tropa), Valor(c.planilla), Valor(c.secuencia)});
        }
        tx.commit();
        return true;
    } catch (const ErrorVB &e) {
        falla = e.Description;
        numero = std::int32_t(e.Number);
    } catch (const std::exception &e) {
        falla = QString::fromLocal8Bit(e.what());
        // A std::exception has no error number of its own, so a fixed one goes to the log.
        numero = 5;
    }
    // Reached only after a failure, when the transaction object is already gone, so the message
    // box does not keep it open while it waits for the operator.
    ModGlobal::RegistraErrorAuxErr(
        QStringLiteral("Pesada de la tropa %1 secuencia %2").arg(c.tropa).arg(c.secuencia),
        ToziJix2::NombreEjecutable(), numero, falla);
    Dialogos::MsgBox(falla, vbCritical, QStringLiteral("Aviso"));
    return false;
}

} // namespace Romaneo
