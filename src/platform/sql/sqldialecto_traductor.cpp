// The statement translator: batches, statements with or without ";", IF/ELSE, BEGIN ... END,
// transactions and session options; the statements themselves are rewritten by the DML and DDL
// parts. reescribir() keeps the latest translations.

#include "platform/sql/sqldialecto_traductor.h"
#include "platform/sql/sqldialecto_interno.h"

#include <list>
#include <mutex>
#include <QHash>
#include <QSet>

namespace SqlDialecto {

using namespace traductor;
using namespace lexico;

namespace {

bool esInicio(const Token &t)
{
    return iniciaSentencia(t);
}

// Reads the statements of a batch and gives their instructions.
class Lector {
public:
    // `fuente`, when given, is the text the tokens were read from (their positions point into it):
    // each INSERT, UPDATE or DELETE of a text of several statements is then translated on its own
    // through the translations kept by form, so that a script of many statements of one form is
    // translated once.
    Lector(const Tokens &t, Motor motor, const QString *fuente = nullptr)
        : m_t(t), m_motor(motor), m_fuente(fuente)
    {
    }

    void todo(QList<Instruccion> &out)
    {
        for (;;) {
            saltarPuntoYComa();
            if (m_i >= m_t.size())
                return;
            if (m_t[m_i].es("END") || m_t[m_i].es("ELSE"))
                fallar(QStringLiteral("%1 sin su IF o BEGIN").arg(m_t[m_i].texto.toUpper()), m_t[m_i]);
            sentencia(out);
        }
    }

private:
    const Token &en(std::size_t k) const
    {
        static const Token vacio;
        return k < m_t.size() ? m_t[k] : vacio;
    }

    void saltarPuntoYComa()
    {
        while (m_i < m_t.size() && m_t[m_i].esSimbolo(";"))
            ++m_i;
    }

    void sentencia(QList<Instruccion> &out)
    {
        saltarPuntoYComa();
        if (m_i >= m_t.size())
            fallar(QStringLiteral("falta una sentencia"));
        const Token &k = m_t[m_i];
        if (k.es("IF"))
            return condicional(out);
        if (k.es("BEGIN")) {
            const Token &s = en(m_i + 1);
            if (s.es("TRAN") || s.es("TRANSACTION"))
                return transaccion(Instruccion::Tipo::IniciarTransaccion, out);
            if (s.es("TRY") || s.es("CATCH") || s.es("DISTRIBUTED"))
                fallar(QStringLiteral("BEGIN %1 no se admite").arg(s.texto.toUpper()), s);
            ++m_i;
            for (;;) {
                saltarPuntoYComa();
                if (m_i >= m_t.size())
                    fallar(QStringLiteral("BEGIN sin END"), k);
                if (m_t[m_i].es("END")) {
                    ++m_i;
                    return;
                }
                sentencia(out);
            }
        }
        if (k.es("COMMIT"))
            return transaccion(Instruccion::Tipo::ConfirmarTransaccion, out);
        if (k.es("ROLLBACK"))
            return transaccion(Instruccion::Tipo::DeshacerTransaccion, out);
        const std::size_t fin = finSimple(m_i);
        if (!porForma(m_i, fin, out))
            simple(Tramo(m_t).subspan(m_i, fin - m_i), out);
        m_i = fin;
        if (m_i < m_t.size() && m_t[m_i].esSimbolo(";"))
            ++m_i;
    }

    // BEGIN TRAN[SACTION] [name], COMMIT [TRAN[SACTION] | WORK] [name], ROLLBACK ...
    void transaccion(Instruccion::Tipo tipo, QList<Instruccion> &out)
    {
        const Token &k = m_t[m_i];
        m_i += tipo == Instruccion::Tipo::IniciarTransaccion ? 2 : 1;
        bool palabraTran = tipo == Instruccion::Tipo::IniciarTransaccion;
        if (tipo != Instruccion::Tipo::IniciarTransaccion &&
            (en(m_i).es("TRAN") || en(m_i).es("TRANSACTION"))) {
            palabraTran = true;
            ++m_i;
        } else if (tipo != Instruccion::Tipo::IniciarTransaccion && en(m_i).es("WORK")) {
            ++m_i;
        }
        const Token &nombre = en(m_i);
        if (palabraTran && m_i < m_t.size() &&
            ((nombre.esNombre() && !esInicio(nombre) && !nombre.es("ELSE") && !nombre.es("END")) ||
             nombre.clase == Clase::Variable)) {
            if (en(m_i + 1).es("WITH"))
                fallar(QStringLiteral("BEGIN TRANSACTION ... WITH MARK no se admite"), k);
            ++m_i;
        }
        Instruccion p;
        p.tipo = tipo;
        out << p;
        if (m_i < m_t.size() && m_t[m_i].esSimbolo(";"))
            ++m_i;
    }

    // IF cond statement [ELSE statement]: the condition becomes a guard "SELECT 1 WHERE cond".
    void condicional(QList<Instruccion> &out)
    {
        const Token &si = m_t[m_i];
        const std::size_t c0 = ++m_i;
        int nivel = 0;
        std::size_t c = c0;
        for (; c < m_t.size(); ++c) {
            if (m_t[c].esSimbolo("("))
                ++nivel;
            else if (m_t[c].esSimbolo(")"))
                --nivel;
            else if (nivel == 0 && esInicio(m_t[c]))
                break;
        }
        if (c == c0)
            fallar(QStringLiteral("IF sin condición"), si);
        if (c >= m_t.size())
            fallar(QStringLiteral("IF sin sentencia"), si);
        Tramo cond = Tramo(m_t).subspan(c0, c - c0);
        Tokens sinMarcas;
        if (quitarMarcas(cond, sinMarcas))
            cond = sinMarcas;
        if (conValores(c0 - 1, finSimple(c)))
            return insercionCondicionada(c0 - 1, cond, c, out);
        Instruccion p;
        p.tipo = Instruccion::Tipo::Condicional;
        if (cond.size() > 2 && cond[0].es("NOT") && cond[1].es("EXISTS") && cond[2].esSimbolo("(") &&
            cierre(cond, 2) == cond.size() - 1) {
            p.negada = true;
            cond = cond.subspan(1);
        }
        p.guarda = QStringLiteral("SELECT 1 WHERE ") + textoExpresion(conEspacio(cond, false), m_motor);
        m_i = c;
        sentencia(p.entonces);
        saltarPuntoYComa();
        if (m_i < m_t.size() && m_t[m_i].es("ELSE")) {
            ++m_i;
            sentencia(p.sino);
        }
        out << p;
    }

    // Whether the tokens from `desde` to `hasta` hold a "?" marker of a bound value.
    bool conValores(std::size_t desde, std::size_t hasta) const
    {
        for (std::size_t k = desde; k < hasta && k < m_t.size(); ++k)
            if (m_t[k].esSimbolo("?"))
                return true;
        return false;
    }

    // IF NOT EXISTS (SELECT ...) INSERT INTO t (...) VALUES (...) with bound values (the IF at `si`,
    // its condition `cond`, the INSERT at `c`): a guard runs apart from its statement, and the values
    // belong to the one statement of the text, so it becomes that one statement,
    //   INSERT INTO t (...) SELECT ... WHERE NOT EXISTS (SELECT ...)
    // which inserts the row only where the query finds none, the markers where the values went.
    void insercionCondicionada(std::size_t si, Tramo cond, std::size_t c, QList<Instruccion> &out)
    {
        const std::size_t fin = finSimple(c);
        const Tramo ins = Tramo(m_t).subspan(c, fin - c);
        const std::size_t valores = buscarPalabra(ins, "VALUES");
        const bool forma = cond.size() > 2 && cond[0].es("NOT") && cond[1].es("EXISTS") &&
                           cond[2].esSimbolo("(") && cierre(cond, 2) == cond.size() - 1 &&
                           ins[0].es("INSERT") && valores + 2 < ins.size() &&
                           ins[valores + 1].esSimbolo("(") && cierre(ins, valores + 1) == ins.size() - 1;
        m_i = fin;
        saltarPuntoYComa();
        if (!forma || (m_i < m_t.size() && m_t[m_i].es("ELSE")))
            fallar(QStringLiteral("un IF con valores enlazados admite solo IF NOT EXISTS (SELECT ...) "
                                  "INSERT ... VALUES (...)"),
                   m_t[si]);
        Tokens t;
        agregar(t, ins.first(valores));
        t.push_back(palabra(QStringLiteral("SELECT")));
        agregar(t, ins.subspan(valores + 2, ins.size() - valores - 3), true);
        t.push_back(palabra(QStringLiteral("WHERE")));
        agregar(t, cond, true);
        const qsizetype antes = out.size();
        simple(t, out);
        if (out.size() != antes + 1 || out.last().tipo != Instruccion::Tipo::Sentencia)
            fallar(QStringLiteral("IF NOT EXISTS ... INSERT no reconocido"), m_t[si]);
        out.last().marcas = ordenMarcas(t, Tramo(m_t).subspan(si, fin - si));
    }

    // The tokens without the marks of row-locking hints; whether there was one.
    static bool quitarMarcas(Tramo t, Tokens &sinMarcas)
    {
        bool hay = false;
        for (const Token &k : t)
            if (esMarcaBloqueo(k))
                hay = true;
        if (!hay)
            return false;
        for (const Token &k : t)
            if (!esMarcaBloqueo(k))
                sinMarcas.push_back(k);
        return true;
    }

    // Where the simple statement that starts at `i0` ends: at ";", at ELSE or END (of IF and
    // BEGIN), or where the next statement begins (T-SQL needs no ";").
    std::size_t finSimple(std::size_t i0)
    {
        QString clase = m_t[i0].texto.toUpper();
        int nivel = 0;
        int casos = 0;
        bool setVisto = false, selectVisto = false, valuesVisto = false, principalVisto = false;
        for (std::size_t j = i0 + 1; j < m_t.size(); ++j) {
            const Token &w = m_t[j];
            if (w.esSimbolo("(")) {
                ++nivel;
                continue;
            }
            if (w.esSimbolo(")")) {
                if (--nivel < 0)
                    fallar(QStringLiteral("«)» de más"), w);
                continue;
            }
            if (nivel > 0)
                continue;
            if (w.esSimbolo(";"))
                return j;
            if (w.clase != Clase::Palabra)
                continue;
            if (w.es("CASE")) {
                ++casos;
                continue;
            }
            if (w.es("END")) {
                if (casos == 0)
                    return j;
                --casos;
                continue;
            }
            if (casos > 0 || clase == u"MERGE")
                continue; // a MERGE ends at its ";", as T-SQL requires
            if (w.es("ELSE"))
                return j;
            if (w.es("VALUES"))
                valuesVisto = true;
            if (!esInicio(w))
                continue;
            const Token &p = m_t[j - 1];
            const QString W = w.texto.toUpper();
            if ((W == u"DELETE" || W == u"UPDATE") && p.es("ON"))
                continue; // ON DELETE CASCADE
            if (W == u"SET" && (p.es("DELETE") || p.es("UPDATE")) && j >= 2 && m_t[j - 2].es("ON"))
                continue; // ON DELETE SET NULL
            if (clase == u"UPDATE" && W == u"SET" && !setVisto) {
                setVisto = true;
                continue;
            }
            if (clase == u"WITH" && !principalVisto &&
                (W == u"SELECT" || W == u"INSERT" || W == u"UPDATE" || W == u"DELETE")) {
                principalVisto = true;
                clase = W;
                continue;
            }
            if (W == u"SELECT") {
                if (p.es("UNION") || p.es("EXCEPT") || p.es("INTERSECT") ||
                    (p.es("ALL") && m_t[j - 2].es("UNION")))
                    continue;
                if (clase == u"INSERT" && !selectVisto && !valuesVisto) {
                    selectVisto = true;
                    continue;
                }
                if ((clase == u"CREATE" || clase == u"ALTER") && p.es("AS"))
                    continue;
            }
            if (W == u"WITH") {
                const bool cte = en(j + 1).esNombre() && (en(j + 2).es("AS") || en(j + 2).esSimbolo("("));
                if (!cte || clase == u"CREATE" || clase == u"ALTER")
                    continue;
            }
            if (W == u"IF" && clase == u"DROP")
                continue;
            if (clase == u"ALTER") {
                static const QSet<QString> objetos{
                    QStringLiteral("TABLE"),     QStringLiteral("VIEW"),   QStringLiteral("INDEX"),
                    QStringLiteral("PROCEDURE"), QStringLiteral("PROC"),   QStringLiteral("FUNCTION"),
                    QStringLiteral("TRIGGER"),   QStringLiteral("SCHEMA"), QStringLiteral("DATABASE"),
                    QStringLiteral("TYPE"),      QStringLiteral("SYNONYM")};
                const QString siguiente = en(j + 1).texto.toUpper();
                if (W == u"DROP" && !objetos.contains(siguiente))
                    continue; // ALTER TABLE t DROP COLUMN c
                if (W == u"ALTER" && siguiente == u"COLUMN")
                    continue;
                if (W == u"SET" && en(j + 1).esSimbolo("("))
                    continue;
            }
            return j;
        }
        if (nivel > 0)
            fallar(QStringLiteral("falta «)»"), m_t[i0]);
        return m_t.size();
    }

    // The statement of tokens [i0, fin) translated by its form (see the constructor); false when it
    // is left to simple(). A statement translates alone as it does within its batch: the
    // translation of a simple statement depends on its own tokens and the engine only.
    bool porForma(std::size_t i0, std::size_t fin, QList<Instruccion> &out)
    {
        const Token &k = m_t[i0];
        // A statement that is the whole text is translated here.
        if (!m_fuente || (i0 == 0 && fin >= m_t.size()) ||
            !(k.es("INSERT") || k.es("UPDATE") || k.es("DELETE")))
            return false;
        const qsizetype desde = k.pos;
        const qsizetype hasta = fin < m_t.size() ? qsizetype(m_t[fin].pos) : m_fuente->size();
        if (desde < 0 || hasta > m_fuente->size() || hasta <= desde)
            return false;
        const QStringView vista = QStringView(*m_fuente).mid(desde, hasta - desde).trimmed();
        // A text of lines or comments is not learnt by form: translating it again would be waste.
        for (const QChar c : vista)
            if (c == u'\n' || c == u'\r')
                return false;
        if (vista.contains(u"--") || vista.contains(u"/*"))
            return false;
        out << interno::traducirPorForma(vista, Tramo(m_t).subspan(i0, fin - i0), m_motor);
        return true;
    }

    void simple(Tramo s, QList<Instruccion> &out)
    {
        Tokens sinMarcas;
        const bool bloqueo = quitarMarcas(s, sinMarcas);
        if (bloqueo)
            s = sinMarcas;
        const Token &k = s[0];
        const QString w = k.clase == Clase::Palabra ? k.texto.toUpper() : QString();
        if (w == u"SELECT" || w == u"WITH" || w == u"INSERT" || w == u"UPDATE" || w == u"DELETE" ||
            w == u"TRUNCATE" || w == u"MERGE" || k.esSimbolo("(")) {
            const qsizetype antes = out.size();
            manipulacion(s, m_motor, out);
            // The rows a SELECT reads stay locked for update until the transaction ends.
            if (bloqueo && m_motor == Motor::PostgreSQL && w == u"SELECT" && out.size() == antes + 1 &&
                out.last().lectura)
                out.last().sql += QStringLiteral(" FOR UPDATE");
            return;
        }
        if (w == u"CREATE" || w == u"ALTER" || w == u"DROP")
            return definicion(s, m_motor, out);
        if (w == u"SET")
            return opcion(s);
        if (w == u"PRINT")
            return; // a message for the console of SQL Server: nothing to run
        if ((w == u"EXEC" || w == u"EXECUTE") && s.size() > 1 && s[1].es("sp_set_session_context"))
            return contextoDeSesion(s, out);
        if (esInicio(k))
            fallar(QStringLiteral("%1 no se admite").arg(w), k);
        fallar(QStringLiteral("sentencia no reconocida"), k);
    }

    // EXEC sp_set_session_context key, value [, read_only]: the value the connection keeps under the
    // key until it closes, read back by SESSION_CONTEXT(key). Each engine keeps it in its own way
    // (kd_set_session_context); the key and value may be literals or bound values, named or not.
    void contextoDeSesion(Tramo s, QList<Instruccion> &out)
    {
        std::vector<Tramo> args = porComas(s.subspan(2));
        if (args.size() < 2 || args.size() > 3)
            fallar(QStringLiteral("sp_set_session_context espera una clave y un valor"), s[1]);
        Tokens llamada{palabra(QStringLiteral("SELECT"), false),
                       palabra(QStringLiteral("kd_set_session_context"), true), simbolo("(")};
        for (std::size_t i = 0; i < 2; ++i) {
            Tramo a = args[i];
            if (a.size() > 2 && a[0].clase == Clase::Variable && a[1].esSimbolo("="))
                a = a.subspan(2);
            if (a.size() != 1 || !(a[0].clase == Clase::Cadena || a[0].clase == Clase::Numero ||
                                   a[0].es("NULL") || a[0].esSimbolo("?")))
                fallar(QStringLiteral("sp_set_session_context espera valores constantes"),
                       a.empty() ? s[1] : a[0]);
            if (i > 0)
                llamada.push_back(simbolo(","));
            agregar(llamada, a, i > 0);
        }
        llamada.push_back(simbolo(")"));
        manipulacion(llamada, m_motor, out);
    }

    // Session options. Those that do not change what the statements mean on these engines give no
    // instruction; the rest cannot be honoured.
    void opcion(Tramo s)
    {
        if (s.size() < 2 || s[1].clase != Clase::Palabra)
            fallar(QStringLiteral("SET con variables no se admite"), s[0]);
        const QString o = s[1].texto.toUpper();
        const QString v = s.size() > 2 ? s[2].texto.toUpper() : QString();
        static const QSet<QString> cualquiera{QStringLiteral("NOCOUNT"),
                                              QStringLiteral("ANSI_PADDING"),
                                              QStringLiteral("ANSI_WARNINGS"),
                                              QStringLiteral("ARITHABORT"),
                                              QStringLiteral("NUMERIC_ROUNDABORT"),
                                              QStringLiteral("XACT_ABORT"),
                                              QStringLiteral("LOCK_TIMEOUT"),
                                              QStringLiteral("DATEFORMAT"),
                                              QStringLiteral("DEADLOCK_PRIORITY"),
                                              QStringLiteral("TEXTSIZE"),
                                              QStringLiteral("ANSI_NULL_DFLT_ON"),
                                              QStringLiteral("TRANSACTION")};
        if (cualquiera.contains(o))
            return;
        if ((o == u"ANSI_NULLS" || o == u"QUOTED_IDENTIFIER" || o == u"CONCAT_NULL_YIELDS_NULL") &&
            v == u"ON")
            return;
        if ((o == u"IMPLICIT_TRANSACTIONS" && v == u"OFF") || (o == u"ROWCOUNT" && v == u"0") ||
            (o == u"DATEFIRST" && v == u"7"))
            return;
        fallar(QStringLiteral("SET %1 no se admite").arg(s.size() > 2 ? o + u' ' + v : o), s[1]);
    }

    const Tokens &m_t;
    Motor m_motor;
    const QString *m_fuente;
    std::size_t m_i = 0;
};

// The latest translations, by text and engine.
class Memoria {
public:
    std::optional<QList<Instruccion>> buscar(const QString &texto, Motor motor)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_indice.constFind(Clave{texto, motor});
        if (it == m_indice.constEnd())
            return std::nullopt;
        m_orden.splice(m_orden.begin(), m_orden, *it);
        return (*it)->second;
    }

    void guardar(const QString &texto, Motor motor, const QList<Instruccion> &instrucciones)
    {
        if (texto.size() > kLargoMaximo)
            return;
        std::lock_guard lock(m_mutex);
        const Clave clave{texto, motor};
        if (m_indice.contains(clave))
            return;
        m_orden.emplace_front(clave, instrucciones);
        m_indice.insert(clave, m_orden.begin());
        if (m_orden.size() > kCapacidad) {
            m_indice.remove(m_orden.back().first);
            m_orden.pop_back();
        }
    }

private:
    struct Clave {
        QString texto;
        Motor motor;
        bool operator==(const Clave &o) const { return motor == o.motor && texto == o.texto; }
    };
    friend size_t qHash(const Clave &c, size_t semilla) { return qHash(c.texto, semilla) ^ size_t(c.motor); }

    static constexpr std::size_t kCapacidad = 512;
    static constexpr qsizetype kLargoMaximo = 32 * 1024;
    std::mutex m_mutex;
    std::list<std::pair<Clave, QList<Instruccion>>> m_orden;
    QHash<Clave, std::list<std::pair<Clave, QList<Instruccion>>>::iterator> m_indice;
};

} // namespace

namespace interno {

QList<Instruccion> traducir(const QString &tsql, Motor motor)
{
    QList<Instruccion> instrucciones;
    const QStringList lotes = dividirLotes(tsql);
    for (const QString &lote : lotes) {
        const Tokens t = normalizar(tokenizar(lote));
        Lector(t, motor, &lote).todo(instrucciones);
    }
    return instrucciones;
}

} // namespace interno

QList<Instruccion> reescribir(const QString &tsql, Motor motor)
{
    static Memoria memoria;
    if (auto r = memoria.buscar(tsql, motor))
        return *r;
    bool porAtajo = false;
    QList<Instruccion> instrucciones = interno::traducirPorForma(tsql, motor, &porAtajo);
    // A text whose quick key found its form finds it again: it is not kept by its whole text.
    if (!porAtajo)
        memoria.guardar(tsql, motor, instrucciones);
    return instrucciones;
}

bool esErrorDeLargo(const QString &mensajeMotor)
{
    return mensajeMotor.contains(QLatin1String(prefijoRestriccionLargo), Qt::CaseInsensitive) &&
           mensajeMotor.contains(QLatin1String("check constraint"), Qt::CaseInsensitive);
}

} // namespace SqlDialecto
