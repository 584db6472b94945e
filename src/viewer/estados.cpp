// Status movements: recording one, numbered per business unit.
#include "viewer/estados.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ado/ado.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"
#include "util/scripts.h"

#include <cmath>
#include <optional>
#include <QList>

namespace ABM_Varios {

namespace {

const QString RutinaEstado = QStringLiteral("InsertaEstado");
// The twelve placeholders are filled by position from Movimiento::valores; a column added or moved
// here must be added or moved there too.
const QString SentenciaInsercionEstado = QStringLiteral(
    "INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, FECHAHORA, USUARIO, "
    "CUENTA, OBSERVACIONES, SECUENCIA, IdTecnico) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// An empty text that stays a text in the row (a null QString would be stored as NULL).
QString texto(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// The business unit in force in its stored four-character form.
QString unidadEnCurso()
{
    // The same text serves for the lock's key, the search for the highest number and the stored
    // row, so the three agree on the unit.
    return ToziJix2::CodigoFormateado(ModGlobal::gUnidadNegocio, 4);
}

// What a movement reads on its transaction, in one round trip (behind the unit's lock when it is
// numbered): the unit's next number, the catalogue's description of the status (compared trimmed;
// nullopt when the code is not there) and the technician the logged-in user works as, in its stored
// four-character form ("" for none).
struct Lectura {
    // Stays 1 for a unit without movements, whose MAX is NULL.
    std::int64_t siguiente = 1;
    // A status listed without a description gives an empty text here, which is not the same as
    // nullopt.
    std::optional<QString> descripcion;
    QString tecnico;
};

Lectura leer(ADODB::Connection &cn, const QString &unidad, const QString &IdEstado, bool numerar)
{
    // The lock must come before the read: two stations that read the same highest number would
    // both try to insert the next one. A movement with a number given by the caller skips the lock
    // and leaves siguiente unused.
    if (numerar)
        cn.bloquearClave(QStringLiteral("V_MV_STATUS ") + unidad, true);
    // The subqueries come back as one row. The count is asked for apart from the description
    // because MAX gives NULL both for a missing code and for a NULL description. MAX(idtecnico)
    // settles on one technician when several are tied to the user. The values follow the order of
    // the placeholders: unit, code twice, user.
    const std::shared_ptr<ADODB::Recordset> rs = cn.Execute(
        QStringLiteral(
            "SELECT (SELECT MAX(NROMOV) FROM V_MV_STATUS WHERE UNEGOCIO = ?) AS NROMOV, (SELECT "
            "COUNT(*) FROM V_TA_STATUS WHERE TRIM(CodigoEstado) = ?) AS N, (SELECT MAX(Descripcion) "
            "FROM V_TA_STATUS WHERE TRIM(CodigoEstado) = ?) AS DESCRIPCION, (SELECT MAX(idtecnico) "
            "FROM V_TA_Tecnicos WHERE TRIM(usuarioasociado) = ?) AS TECNICO"),
        {Valor(unidad), Valor(IdEstado.trimmed()), Valor(IdEstado.trimmed()),
         Valor(ModGlobal::gUsuarioLogeado.trimmed())});
    Lectura l;
    if (!rs || rs->Eof())
        return l;
    const Valor maximo = rs->Fields(QStringLiteral("NROMOV")).Value();
    // A highest number of 41 gives 42.
    if (!maximo.esNull())
        l.siguiente = std::llround(maximo.CDbl()) + 1;
    if (rs->Fields(QStringLiteral("N")).Value().CDbl() > 0)
        l.descripcion = rs->Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo();
    const QString tecnico = rs->Fields(QStringLiteral("TECNICO")).Value().textoNoNulo().trimmed();
    // A blank technician stays "" and is not passed through the four-character formatting.
    l.tecnico = tecnico.isEmpty() ? QStringLiteral("") : ToziJix2::CodigoFormateado(tecnico, 4);
    rs->Close();
    return l;
}

QString ahora()
{
    // Uses the server's clock, so movements from different stations share one time source.
    return ModGlobal::FormateaFecha(ModGlobal::FechaServidor(), ModGlobal::FormatoFechaHora());
}

// What a movement stores besides its number.
struct Movimiento {
    QString unidad, tc, idComprobante, idTarea, idEstado, fechaHora, usuario, cuenta, observaciones, tecnico;
    std::int64_t secuencia = 0;

    // The number comes as an argument, since the other fields do not depend on it. The order is
    // that of the columns in SentenciaInsercionEstado.
    QList<Valor> valores(std::int64_t numero) const
    {
        return {Valor(numero),  Valor(unidad),        Valor(tc),        Valor(idComprobante),
                Valor(idTarea), Valor(idEstado),      Valor(fechaHora), Valor(usuario),
                Valor(cuenta),  Valor(observaciones), Valor(secuencia), Valor(tecnico)};
    }
};

Movimiento movimiento(const QString &unidad, const QString &TC, const QString &IdComprobante,
                      const QString &IdTarea, const QString &IdEstado, const QString &Cuenta,
                      const QString &Observaciones, float Secuencia, const QString &FechaHora,
                      const QString &tecnico)
{
    Movimiento m;
    m.unidad = unidad;
    m.tc = texto(TC.trimmed());
    m.idComprobante = texto(IdComprobante);
    m.idTarea = texto(IdTarea);
    // Stored in the four-character form, while leer looks the code up in the catalogue by its
    // trimmed text as given.
    m.idEstado = ToziJix2::CodigoFormateado(IdEstado, 4);
    m.fechaHora = texto(FechaHora);
    m.usuario = texto(ModGlobal::gUsuarioLogeado);
    m.cuenta = texto(Cuenta);
    m.observaciones = texto(Observaciones);
    // The sum is made in double and rounded to a whole number, so a Secuencia of 1 is stored as 2.
    m.secuencia = std::int64_t(std::nearbyint(double(Secuencia) + 1));
    m.tecnico = tecnico;
    return m;
}

void aviso(const QString &mensaje)
{
    Dialogos::MsgBox(mensaje, vbOKOnly + vbInformation, TituloEstado);
}

} // namespace

QString MensajeFechaInvalida(const QString &FechaHora)
{
    return QStringLiteral("La fecha y hora del estado no es válida: \"%1\". El estado no se registró.")
        .arg(FechaHora);
}

QString MensajeObservacionesLargas()
{
    return QStringLiteral("Las observaciones del estado no pueden superar los %1 caracteres. El estado no "
                          "se registró.")
        .arg(LargoObservaciones);
}

QString MensajeNumeroTomado()
{
    return QStringLiteral(
               "Otro programa tomó el número del movimiento de estado %1 veces seguidas. El estado "
               "no se registró: vuelva a intentarlo.")
        .arg(IntentosEstado);
}

bool InsertaEstado(Moneda &NroMov, const QString &IdComprobante, const QString &IdTarea,
                   const QString &IdEstado, const QString &Cuenta, QString &Observaciones, const QString &TC,
                   float Secuencia, QString &FechaHora,
                   const std::function<void(std::int64_t NroMov)> &TrasNumerar)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // Remembered before the text is filled in: a date made here is already in the stored form and
    // skips the parsing below.
    const bool ahoraMismo = FechaHora.isEmpty();
    if (ahoraMismo)
        FechaHora = ahora();
    if (IdEstado.trimmed().isEmpty())
        return false;
    if (!ahoraMismo) {
        const std::optional<QDateTime> fecha = Regional::leerFecha(FechaHora);
        if (!fecha) {
            aviso(MensajeFechaInvalida(FechaHora));
            return false;
        }
        // The caller's text is rewritten in the stored form, so the argument and the row carry the
        // same date.
        FechaHora = ModGlobal::FormateaFecha(*fecha, ModGlobal::FormatoFechaHora());
    }

    const QString unidad = unidadEnCurso();
    // Fixed once, before the loop, so every attempt treats the number in the same way.
    const bool numerar = NroMov == Moneda();
    // Inside a transaction of the caller a failure ends it: no second attempt there.
    const int intentos = cn.nivelTransaccion() > 0 ? 1 : IntentosEstado;
    // Each round opens its own transaction and reads the highest number again, so a retry after a
    // duplicate key sees the row that took the number. The other outcomes leave the loop in their
    // first round.
    for (int intento = 0; intento < intentos; ++intento) {
        // A failure is taken from the error raised; a refusal is told once it is rolled back.
        bool duplicada = false;
        QString falla, rechazo;
        // Keeps what is needed from the error, because the decision to retry or to show it is
        // taken after the transaction object is gone.
        const auto anotar = [&](const ErrorVB &e) {
            duplicada = ADODB::Errores::EsClaveDuplicada(e.NativeError);
            falla = e.Description;
        };
        try {
            ADODB::Transaccion tx(cn);
            // The inner handler takes an error while the transaction object still exists, before
            // leaving the scope rolls it back. The outer one serves failures outside this block,
            // such as opening the transaction, and does not replace a description already noted.
            try {
                const Lectura l = leer(cn, unidad, IdEstado, numerar);
                // Notes written by the caller skip the catalogue test, so only empty ones can be
                // refused for an unknown code. On a retry the description found earlier is already
                // in place and is kept.
                if (Observaciones.isEmpty()) {
                    Observaciones = l.descripcion.value_or(QString());
                    if (!l.descripcion)
                        rechazo = MensajeEstadoInexistente;
                }
                // Counts code points, not UTF-16 units: a character outside the basic plane counts
                // once, though QString::size would give 2. Exactly 2000 is accepted.
                if (rechazo.isEmpty() && Observaciones.toUcs4().size() > LargoObservaciones)
                    rechazo = MensajeObservacionesLargas();
                if (rechazo.isEmpty()) {
                    // Moneda holds a scaled amount; dividing by the scale gives the whole number,
                    // and a fraction is dropped.
                    const std::int64_t numero = numerar ? l.siguiente : NroMov.crudo() / Moneda::Escala;
                    if (numerar && TrasNumerar)
                        TrasNumerar(numero);
                    const Movimiento m = movimiento(unidad, TC, IdComprobante, IdTarea, IdEstado, Cuenta,
                                                    Observaciones, Secuencia, FechaHora, l.tecnico);
                    cn.Execute(SentenciaInsercionEstado, m.valores(numero));
                    tx.commit();
                    // Assigned after the commit, so a failed attempt leaves the caller's number as
                    // it was.
                    NroMov = Moneda(numero);
                    return true;
                }
            } catch (const ErrorVB &e) {
                anotar(e);
            }
        } catch (const ErrorVB &e) {
            if (falla.isEmpty())
                anotar(e);
        }
        // Shown after the transaction's scope has closed, so a transaction opened here does not
        // keep the unit locked while the operator reads the box.
        if (!rechazo.isEmpty()) {
            aviso(rechazo);
            return false;
        }
        // Only a duplicate key is worth another round; other errors are shown and end the call.
        if (!duplicada) {
            Dialogos::MsgBox(falla, vbOKOnly);
            return false;
        }
        if (!numerar)
            break; // a number the caller gave is taken: another number is the caller's choice
    }
    // Reached when the attempts run out or when a number given by the caller is taken. Inside a
    // caller's transaction a single duplicate is enough.
    aviso(MensajeNumeroTomado());
    return false;
}

ADODB::Sentencia SentenciaEstado(const QString &TC, const QString &IdComprobante, const QString &IdEstado,
                                 const QString &Cuenta)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    const QString fecha = ahora();
    const QString unidad = unidadEnCurso();
    // Always numbers, so the unit's lock is taken here, before the caller runs the statement.
    const Lectura l = leer(cn, unidad, IdEstado, true);
    // Raises where InsertaEstado shows a box, so the caller's save can stop and roll back.
    if (!l.descripcion)
        throw ErrorVB(5, MensajeEstadoInexistente, RutinaEstado);
    if (l.descripcion->toUcs4().size() > LargoObservaciones)
        throw ErrorVB(5, MensajeObservacionesLargas(), RutinaEstado);
    // The null task becomes an empty text in the row, and the 1 is stored as SECUENCIA 2.
    const Movimiento m = movimiento(unidad, TC, IdComprobante, QString(), IdEstado, Cuenta, *l.descripcion, 1,
                                    fecha, l.tecnico);
    // The number is not in the table until the statement runs. A second call for the same unit
    // before that would read the same highest number, so each statement has to run before the next
    // one is asked for.
    return {SentenciaInsercionEstado, m.valores(l.siguiente)};
}

} // namespace ABM_Varios
