// The lock of finalised account reconciliations.
#include "accounting/conciliaciones/modconciliaciones.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/sql/sqldialecto_escrituras.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"

#include <map>
#include <set>
#include <stdexcept>

namespace ModConciliaciones {

namespace {

// Decides whether a change to entry lines may go ahead, given the finalised reconciliations that
// cover their accounts and dates. The change becomes two lists, the lines added and the conditions
// of the removals, read from the statements of a script or built from values. One Verificacion per
// call then applies the rule for an insertion, a modification or a deletion, running its reads
// inside an error trap and stopping at the first refusal or abandoned error. The public checks
// share this path and differ in their input and in whether the answer is shown in a dialog or
// returned.
const QString Rutina = QStringLiteral("ValidaCuentasConc");

// A removal of stored entry lines: the condition of its statement with the values of its markers.
struct Baja {
    // Carries its own WHERE, because guardadas appends it straight after the table name.
    QString condicion;
    // In the order of the markers in the condition, since they are bound by position.
    QList<Valor> valores;
};

// The additions are held as values, but the removals only as conditions, because a script does not
// say which accounts and dates it deletes. Those are read from the database when a rule needs
// them.
struct Movimientos {
    std::vector<LineaConciliable> altas;
    std::vector<Baja> bajas;
};

// Both dates belong to the reconciliation: one from 01/03 to 31/03 covers a line dated 31/03.
struct Conciliacion {
    QString numero;
    QDate desde, hasta;
};

// An account as the database compares codes: without regard to case, trailing blanks ignored.
QString claveCuenta(const QString &cuenta)
{
    // Only trailing blanks go, since leading ones are part of a code: "A1  " and "a1" give the
    // same key, " A1" another.
    QString r = cuenta;
    while (!r.isEmpty() && r.back() == u' ')
        r.chop(1);
    return r.toCaseFolded();
}

bool esMvAsientos(const QString &tabla)
{
    // The whole name must match once the prefix is taken out, so "@ADMIN_MV_ASIENTOS" counts and
    // "MV_ASIENTOSCCOSTO" does not.
    return QString(tabla)
               .remove(QStringLiteral("@ADMIN_"), Qt::CaseInsensitive)
               .compare(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void ilegible(const QString &que, const QString &sentencia)
{
    // What cannot be read raises an error instead of being skipped, so that a line is not silently
    // left out of the check. The statement is squeezed to single blanks and cut to 300 characters
    // to keep the message readable.
    throw ErrorVB(ErroresVB::TypeMismatch,
                  QStringLiteral("No se puede leer ") + que + QStringLiteral(" de la línea de asiento: ") +
                      sentencia.simplified().left(300),
                  Rutina);
}

// The value of one column of an insertion: its literal, or the value bound to its marker.
std::optional<Valor> valorDe(const SqlDialecto::EscrituraLeida &e, const ADODB::Sentencia &s,
                             const char *columna)
{
    // Columns and values are paired by position. An empty result means that the value is not known
    // from the statement, which differs from a Valor holding Null, written when the statement says
    // so itself.
    for (qsizetype i = 0; i < e.columnas.size(); ++i) {
        if (e.columnas[i].trimmed().compare(QLatin1String(columna), Qt::CaseInsensitive) != 0)
            continue;
        if (i >= e.valores.size())
            return std::nullopt;
        const SqlDialecto::ValorEscrito &v = e.valores[i];
        using C = SqlDialecto::ValorEscrito::Clase;
        switch (v.clase) {
        case C::Texto:
            return Valor(v.texto);
        case C::Numero:
            // A numeric literal is passed on as its text, so importeDe reads it through its text
            // branch.
            return Valor(v.texto);
        case C::Nulo:
            return Valor::Null();
        case C::Marca:
            // The marker is an index into the values bound to the statement, and one without a
            // bound value counts as unknown.
            if (v.marca >= 0 && v.marca < s.valores.size())
                return s.valores[v.marca];
            return std::nullopt;
        case C::Otra:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QDate> fechaDe(const Valor &v)
{
    if (v.esFecha())
        return v.CDate().date();
    if (!v.esTexto())
        return std::nullopt;
    const QString t = v.texto().trimmed();
    // Eight characters without separators are taken as yyyyMMdd and nothing else: "20240315" is 15
    // March 2024, while "20240230" gives no date and is not tried again in the regional format.
    if (t.size() == 8 && !t.contains(u'/') && !t.contains(u'-')) { // yyyyMMdd
        const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    const auto f = Regional::leerFecha(t);
    // The zero date counts as no date, so leerSentencia reports the line as unreadable instead of
    // checking it against a day that no entry has.
    if (!f || !f->date().isValid() || f->date() == Regional::fechaCero())
        return std::nullopt;
    return f->date();
}

Moneda importeDe(const std::optional<Valor> &v)
{
    // A missing amount is read as zero and not as an error, unlike the account and the date, which
    // the look-up of a reconciliation cannot do without.
    if (!v || v->esNull() || v->esEmpty())
        return Moneda();
    if (v->esTexto())
        return Moneda::desdeInvariante(v->texto().trimmed());
    return v->CCur();
}

// The entry lines inserted and removed by one element of a script.
void leerSentencia(const ADODB::Sentencia &s, Movimientos &m)
{
    std::vector<SqlDialecto::EscrituraLeida> escrituras;
    try {
        escrituras = SqlDialecto::leerEscrituras(s.texto);
    } catch (const std::invalid_argument &) {
        // The parser's own exception is turned into an ErrorVB that names the statement, the same
        // kind of error as the other unreadable parts raise.
        ilegible(QStringLiteral("la sentencia"), s.texto);
    }
    // One element of a script may hold several writes, and those on other tables are passed over.
    for (const SqlDialecto::EscrituraLeida &e : escrituras) {
        if (!esMvAsientos(e.tabla))
            continue;
        if (e.clase == SqlDialecto::EscrituraLeida::Clase::Borrado) {
            Baja b;
            b.condicion = e.condicion;
            // The values are copied in the order of the markers, so the condition can later run
            // alone in a SELECT with its own list.
            for (int marca : e.marcas) {
                if (marca >= s.valores.size())
                    ilegible(QStringLiteral("la condición"), s.texto);
                b.valores << s.valores[marca];
            }
            m.bajas.push_back(std::move(b));
            continue;
        }
        // Whatever is not a removal is read as an insertion and must therefore give an account and
        // a date.
        LineaConciliable l;
        const auto cuenta = valorDe(e, s, "CUENTA");
        if (!cuenta || cuenta->esNull() || cuenta->esEmpty())
            ilegible(QStringLiteral("la cuenta"), s.texto);
        l.Cuenta = cuenta->texto();
        const auto fecha = valorDe(e, s, "FECHA");
        const auto dia = fecha ? fechaDe(*fecha) : std::nullopt;
        if (!dia)
            ilegible(QStringLiteral("la fecha"), s.texto);
        l.Fecha = *dia;
        l.Importe = importeDe(valorDe(e, s, "IMPORTE"));
        const auto lado = valorDe(e, s, "Debe-Haber");
        l.DebeHaber = lado ? lado->textoNoNulo().trimmed() : QString();
        m.altas.push_back(std::move(l));
    }
}

// One call of the check: its trap, its answer and what it looked up.
class Verificacion {
public:
    // The silent form records the error and answers vbAbort, so the step is abandoned without a
    // question to the operator. The handler holds the address of this object, so a Verificacion
    // must stay where it was built and be passed by reference.
    explicit Verificacion(bool silenciosa)
        : m_trampa(silenciosa ? ModGlobal::Trampa(Rutina,
                                                  [this](const ErrorVB &e, const std::optional<QString> &) {
                                                      m_error = e;
                                                      return vbAbort;
                                                  })
                              : ModGlobal::Trampa(Rutina))
    {
    }

    // Runs a step in the trap; false when the check must end (refused or left at an error).
    bool paso(const std::function<void()> &accion)
    {
        // The trap's own result is not used: an error that was passed over still lets the check go
        // on, and only a refusal or an abandoned error stops it.
        m_trampa.paso(accion);
        return !terminada();
    }
    bool terminada() const { return m_rechazo.has_value() || m_trampa.abandonada(); }

    void leer(const ADODB::Guion &guion, Movimientos &m)
    {
        for (const ADODB::Sentencia &s : guion)
            if (!paso([&] { leerSentencia(s, m); }))
                return;
    }

    void insercion(const Movimientos &m)
    {
        for (const LineaConciliable &l : m.altas) {
            // An empty result can mean that nothing covers the line or that the look-up was
            // abandoned, so terminada() has to be asked before c is trusted.
            const auto c = cubre(l.Cuenta, l.Fecha);
            if (terminada())
                return;
            if (c)
                return rechazar(l.Cuenta, *c);
        }
    }

    // A covered line may be removed only if the script writes it back with the same date, amount
    // and side. Lines on accounts that the removals do not touch follow the insertion rule.
    void modificacion(const Movimientos &m)
    {
        const std::vector<LineaConciliable> quitadas = guardadas(m);
        if (terminada())
            return;
        std::set<QString> tocadas;
        for (const LineaConciliable &q : quitadas)
            tocadas.insert(claveCuenta(q.Cuenta));
        for (const LineaConciliable &q : quitadas) {
            const auto c = cubre(q.Cuenta, q.Fecha);
            if (terminada())
                return;
            // A removed line outside any reconciliation may change freely.
            if (!c)
                continue;
            bool repetida = false;
            for (const LineaConciliable &l : m.altas) {
                if (claveCuenta(l.Cuenta) != claveCuenta(q.Cuenta))
                    continue;
                // If the covered line was 500.00 on the debit side on 10/03, an added line of the
                // same account with those values counts as its return, while one of 600.00 or
                // dated 11/03 refuses the change.
                if (l.Fecha != q.Fecha || l.Importe != q.Importe ||
                    l.DebeHaber.trimmed().compare(q.DebeHaber.trimmed(), Qt::CaseInsensitive) != 0)
                    return rechazar(q.Cuenta, *c);
                repetida = true;
            }
            // Nothing was added on the account, so the covered line would disappear from its
            // reconciliation.
            if (!repetida)
                return rechazar(q.Cuenta, *c);
        }
        for (const LineaConciliable &l : m.altas) {
            if (tocadas.count(claveCuenta(l.Cuenta)))
                continue;
            const auto c = cubre(l.Cuenta, l.Fecha);
            if (terminada())
                return;
            if (c)
                return rechazar(l.Cuenta, *c);
        }
    }

    void borrado(const Movimientos &m)
    {
        // The stored lines are read once, before the first pass of the loop. If that read is
        // abandoned after some removals, the lines found so far come back, and the test inside the
        // loop stops before they are looked up.
        for (const LineaConciliable &q : guardadas(m)) {
            if (terminada())
                return;
            const auto c = cubre(q.Cuenta, q.Fecha);
            if (terminada())
                return;
            if (c)
                return rechazar(q.Cuenta, *c);
        }
    }

    const std::optional<Rechazo> &rechazo() const { return m_rechazo; }
    bool abandonada() const { return m_trampa.abandonada(); }
    const std::optional<ErrorVB> &error() const { return m_error; }

private:
    // The finalised reconciliation of lowest number that covers the account on the date, looked up
    // once per account and date. None when there is none, or its look-up failed and was passed over.
    std::optional<Conciliacion> cubre(const QString &cuenta, const QDate &fecha)
    {
        // The account enters the key in its compared form, so "A1 " and "a1" on the same day share
        // one query.
        const auto clave = std::make_pair(claveCuenta(cuenta), fecha);
        // An account and date known to be uncovered are remembered too, so they are not asked
        // again.
        if (const auto hallada = m_vistas.find(clave); hallada != m_vistas.end())
            return hallada->second;
        std::optional<Conciliacion> c;
        // Calls the trap directly and not through paso, because it needs to know whether this
        // look-up finished, not whether the whole check may go on.
        const bool hecho = m_trampa.paso([&] {
            // Cleared inside the step, so that if the trap runs it again nothing remains of the
            // first attempt.
            c.reset();
            auto rs = gDB_Dll().gCnn().Execute(
                QStringLiteral("SELECT TOP 1 IDCONCILIACION, FECHAD, FECHAH FROM VT_CUENTAS_CONC "
                               "WHERE CUENTA = ? AND FECHAD <= ? AND FECHAH >= ? ORDER BY IDCONCILIACION"),
                {Valor(cuenta), Valor(fecha), Valor(fecha)});
            if (rs && !rs->Eof())
                c = Conciliacion{rs->Fields(0).Value().textoNoNulo(), rs->Fields(1).Value().CDate().date(),
                                 rs->Fields(2).Value().CDate().date()};
        });
        // A failed look-up is not remembered; the next line with the same account and date asks
        // the database again.
        if (hecho)
            m_vistas.emplace(clave, c);
        return hecho ? c : std::nullopt;
    }

    // The stored lines that the removals of the script reach, each removal read by its own condition.
    std::vector<LineaConciliable> guardadas(const Movimientos &m)
    {
        std::vector<LineaConciliable> r;
        for (const Baja &b : m.bajas) {
            std::vector<LineaConciliable> filas;
            const bool hecho = paso([&] {
                filas.clear();
                // The condition comes from the script's own statement and its values are bound, so
                // the SELECT reaches the rows that the removal would. This works only while the
                // removal has not run yet.
                auto rs = gDB_Dll().gCnn().Execute(
                    QStringLiteral("SELECT Cuenta, fecha, Importe, [Debe-Haber] FROM MV_ASIENTOS ") +
                        b.condicion,
                    b.valores);
                for (; rs && !rs->Eof(); rs->MoveNext())
                    filas.push_back({rs->Fields(0).Value().textoNoNulo(),
                                     rs->Fields(1).Value().CDate().date(), rs->Fields(2).Value().CCur(),
                                     rs->Fields(3).Value().textoNoNulo()});
            });
            // Returns what the earlier removals gave; callers must ask terminada() before relying
            // on the list.
            if (!hecho)
                return r;
            r.insert(r.end(), filas.begin(), filas.end());
        }
        return r;
    }

    void rechazar(const QString &cuenta, const Conciliacion &c)
    {
        // Callers return right after this, so the message names the first covered account met, not
        // all of them.
        m_rechazo = Rechazo{MensajeRechazo(cuenta, c.numero, c.desde, c.hasta)};
    }

    ModGlobal::Trampa m_trampa;
    std::optional<ErrorVB> m_error;
    std::optional<Rechazo> m_rechazo;
    std::map<std::pair<QString, QDate>, std::optional<Conciliacion>> m_vistas;
};

// EsAlta wins when both flags are set, and neither flag means a deletion. An insertion looks only
// at the added lines and a deletion only at the removed ones. If reading the script already ended
// the check, no rule runs.
void verificar(Verificacion &v, const Movimientos &m, bool EsAlta, bool EsModificacion)
{
    if (v.terminada())
        return;
    if (EsAlta)
        v.insercion(m);
    else if (EsModificacion)
        v.modificacion(m);
    else
        v.borrado(m);
}

// The shown form's answer: the refusal told, an error left with its own dialog.
bool respuesta(const Verificacion &v)
{
    if (const auto &r = v.rechazo()) {
        Dialogos::MsgBox(r->mensaje, r->botones, r->titulo);
        return false;
    }
    // An error that was passed over does not block the change; only an abandoned one does.
    return !v.abandonada();
}

} // namespace

// Must be called before the script is executed, because modifications and deletions read the lines
// as they are still stored.
bool ValidaCuentasConc(const ADODB::Guion &Sentencias, bool EsAlta, bool EsModificacion)
{
    Verificacion v(false);
    Movimientos m;
    v.leer(Sentencias, m);
    verificar(v, m, EsAlta, EsModificacion);
    return respuesta(v);
}

bool ValidaCuentasConc(const std::vector<LineaConciliable> &Lineas,
                       const std::vector<AsientoQuitado> &Quitados, bool EsAlta, bool EsModificacion)
{
    Verificacion v(false);
    Movimientos m;
    m.altas = Lineas;
    // Each removed entry becomes a condition on its document key, the same shape that a parsed
    // removal has, so the rules do not tell the two sources apart.
    for (const AsientoQuitado &q : Quitados)
        m.bajas.push_back({QStringLiteral("WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
                           {Valor(q.TC), Valor(q.Sucursal), Valor(q.Numero), Valor(q.Letra)}});
    verificar(v, m, EsAlta, EsModificacion);
    return respuesta(v);
}

std::optional<Rechazo> ValidaCuentasConcSilencioso(const ADODB::Guion &Sentencias, bool EsAlta,
                                                   bool EsModificacion)
{
    Verificacion v(true);
    Movimientos m;
    v.leer(Sentencias, m);
    verificar(v, m, EsAlta, EsModificacion);
    // A refusal is returned ahead of any error.
    if (v.rechazo())
        return v.rechazo();
    if (v.abandonada()) {
        // Gives the caller a message even if the trap was abandoned without an error having been
        // recorded.
        const ErrorVB e = v.error().value_or(ErrorVB(5, QStringLiteral("Error desconocido"), Rutina));
        return Rechazo{ModGlobal::MensajeError(e), ModGlobal::TituloError(e, Rutina), vbCritical + vbOKOnly};
    }
    // No value means that the change may go ahead.
    return std::nullopt;
}

// Positions count from 1, and the pieces are trimmed and compared without regard to case: "b" in
// "A, B, C" with "," gives 2. An empty list gives 0.
std::int32_t ObtienePosicionCampo(QString CadenaCampos, const QString &NombreCampo,
                                  const QString &Delimitador)
{
    QString resto = CadenaCampos.trimmed();
    std::int32_t cuenta = 0;
    while (!resto.isEmpty()) {
        // An empty delimiter is handled as not found. A search for it would match at position 0
        // and cut nothing off, so the loop might never end.
        const qsizetype p = Delimitador.isEmpty() ? -1 : resto.indexOf(Delimitador, 0, Qt::CaseInsensitive);
        if (p < 0)
            return cuenta + 1;
        ++cuenta;
        const QString pieza = resto.left(p).trimmed();
        resto = resto.mid(p + Delimitador.size()).trimmed();
        if (pieza.compare(NombreCampo, Qt::CaseInsensitive) == 0)
            return cuenta;
    }
    return cuenta;
}

QString MensajeRechazo(const QString &Cuenta, const QString &IdConciliacion, const QDate &Desde,
                       const QDate &Hasta)
{
    return QStringLiteral("La cuenta ") + Cuenta.trimmed() +
           QStringLiteral(" se encuentra en la Conciliación Nro ") + IdConciliacion.trimmed() +
           QStringLiteral(" (") + Desde.toString(Regional::FormatoFechaCorta) + QStringLiteral(" - ") +
           Hasta.toString(Regional::FormatoFechaCorta) +
           QStringLiteral(") la misma se encuentra finalizada, por lo que su acción será cancelada.  Para "
                          "completarla deberá solicitar la apertura momentanea de dicha conciliación");
}

} // namespace ModConciliaciones
