// The automatic supplier-debit batch without windows.
#include "sales/arranque/lote_debitos.h"

#include "platform/estado_global.h"
namespace Ventas {

KD_GLOBAL(bool, gDebitosAutomaticosEnCurso, false);

namespace {

const QString &palabra()
{
    static const QString p = QStringLiteral("DebitosProveedores");
    return p;
}

// Clears the batch flag however the batch ends.
struct BanderaLote {
    ~BanderaLote() { gDebitosAutomaticosEnCurso = false; }
};

} // namespace

bool EsLoteDebitos(const QString &parametro)
{
    // The size test is strict: the word alone (18 characters) carries no record and is no batch.
    return parametro.size() > palabra().size() && parametro.startsWith(palabra(), Qt::CaseInsensitive);
}

QString QuitaPalabraDebitos(const QString &parametro)
{
    QString r = parametro;
    r.remove(palabra(), Qt::CaseInsensitive);
    return r;
}

RegistroDebito TomaRegistroDebito(QString &mDebitosPendientes)
{
    RegistroDebito r;
    r.texto = mDebitosPendientes.left(LargoRegistroDebito);
    // The list is trimmed (the launch value, and the rest after each record), so the last record
    // loses the blanks that fill its account: it is complete while the account has begun.
    r.completo = r.texto.size() >= LargoMinimoRegistroDebito;
    // Positions count from 1. "NC  000100001234A" followed by the account gives mDebitoTC "NC" and
    // mDebitoCpte "000100001234A", and the account starts at position 18.
    const auto mid = [&](int desde, int largo) { return r.texto.mid(desde - 1, largo).trimmed(); };
    r.mDebitoTC = mid(1, 4);
    r.mDebitoCpte = mid(5, 4) + mid(9, 8) + mid(17, 1);
    r.cuenta = mid(18, 15);
    // Trimming makes the next record start at its first non-blank character. Each take shortens
    // the list, even when fewer than 32 characters are left, so the loops over it end.
    mDebitosPendientes = mDebitosPendientes.mid(LargoRegistroDebito).trimmed();
    return r;
}

std::vector<RegistroDebito> RegistrosDebito(const QString &parametro)
{
    std::vector<RegistroDebito> r;
    QString pendientes = QuitaPalabraDebitos(parametro);
    while (!pendientes.isEmpty())
        r.push_back(TomaRegistroDebito(pendientes));
    return r;
}

QString TextoRegistroIncompleto()
{
    return QStringLiteral("Registro incompleto: no se genera");
}

QString TextoCuentaRechazada(const QString &cuenta)
{
    return QStringLiteral("Cuenta ") + cuenta + QStringLiteral(" rechazada: no se genera");
}

FinLote CorreLoteDebitos(const QString &parametro, EstadoLoteDebitos &e, const FormLoteDebitos &f)
{
    // Declared before anything else so that its destructor covers each return below and an
    // exception too.
    BanderaLote bandera;
    e.registro = 0;
    e.mDebitosPendientes = QuitaPalabraDebitos(parametro);
    while (!e.mDebitosPendientes.isEmpty()) {
        ++e.registro;
        const int fila = e.registro;
        // The record leaves the list before it is handled, so one that is skipped or fails is not
        // taken again.
        const RegistroDebito r = TomaRegistroDebito(e.mDebitosPendientes);
        bool seguir = true;
        if (!r.completo) {
            seguir = f.paso([&] { f.Progreso(fila, QString(), TextoRegistroIncompleto()); });
        } else {
            bool aceptada = false;
            seguir = f.paso([&] { aceptada = f.IngresaCuenta(r.cuenta); });
            // An account entry that broke off under the trap leaves aceptada false and is reported
            // like a refusal.
            if (seguir && !aceptada) {
                seguir = f.paso([&] { f.Progreso(fila, QString(), TextoCuentaRechazada(r.cuenta)); });
            } else if (seguir) {
                // Raised at the first accepted account, the flag stays up for the records that
                // follow until the batch ends.
                gDebitosAutomaticosEnCurso = true;
                // Both values must stand before the pick-up, which reads them to find the credit
                // note.
                e.mDebitoTC = r.mDebitoTC;
                e.mDebitoCpte = r.mDebitoCpte;
                seguir = f.paso([&] { f.RecogeNCPendiente(); });
                seguir = seguir && f.paso([&] { f.Progreso(fila, f.FNTC(), f.NumeroCpte()); });
                seguir = seguir && f.paso([&] {
                    // The count shares the step with the save, so a save that throws is not
                    // counted.
                    f.Grabar();
                    ++e.grabados;
                });
            }
        }
        if (!seguir)
            return FinLote::Abandonado;
        // Asked only after a record is finished, so a cancel never cuts one in half; after the
        // last record it still gives Cancelado.
        if (f.Cancelado && f.Cancelado()) {
            f.paso([&] { f.Descarga(); });
            return FinLote::Cancelado;
        }
    }
    return FinLote::Terminado;
}

} // namespace Ventas
