// The execution of rewritten texts, shared by the connection and its recordsets: statements run
// under savepoints, compiled statements kept by the connection or the server, the transaction
// statements, and the loss of the link.

#include "platform/ado/ado_interno.h"
#include "platform/estado_global.h"

#include <optional>
#include <QAtomicInteger>
#include <utility>

using SqlDialecto::Instruccion;

namespace ADODB::interno {

namespace {

QAtomicInteger<quint64> contadorTransacciones{0};
// Numbers the transactions for the whole run and never starts again: a kept transaction number
// never names a later one.
KD_REINICIO(contadorTransacciones, [] {});

// Whether a statement reads rows: it starts with SELECT or WITH.
bool leeFilas(const QString &sql)
{
    const QStringView t = QStringView(sql).trimmed();
    return t.startsWith(u"SELECT", Qt::CaseInsensitive) || t.startsWith(u"WITH", Qt::CaseInsensitive);
}

} // namespace

// The link is lost: whatever transaction was open is gone with it.
void marcarPerdida(ConexionInterna &cn)
{
    cn.olvidarPreparadas();
    cn.puntoPendiente = false;
    cn.inicioPendiente = false;
    cn.bloqueosPendientes.clear();
    cn.perdida = true;
    cn.perdidaTras = -1;
    if (cn.nivelTx > 0)
        cn.transaccionPerdida = cn.deshacerPendiente = true;
    cn.nivelTx = 0;
}

// The error of a failed operation of the engine, with the state of the link looked at: a link
// found lost is marked so, whatever the driver reported.
Error errorDeConexion(ConexionInterna &cn, const QSqlError &qe)
{
    const bool caido = cn.controlador->enlaceCaido();
    if (caido)
        marcarPerdida(cn);
    return cn.controlador->traducir(qe, caido);
}

// The commands that wait for the next text (the transaction's BEGIN, locks), followed by `extra`
// when given, sent now in one round trip, before a text that does not carry them. Failures are
// recorded and raised.
void enviarPendientes(ConexionInterna &cn, ErrorsCollection *errores, const QString &extra)
{
    QStringList comandos;
    if (cn.inicioPendiente)
        comandos << cn.controlador->inicioTransaccion();
    comandos << cn.bloqueosPendientes;
    if (!extra.isEmpty())
        comandos << extra;
    cn.inicioPendiente = false;
    cn.bloqueosPendientes.clear();
    if (comandos.isEmpty())
        return;
    QSqlQuery q(cn.db());
    bool ok = q.exec(comandos.join(QStringLiteral(";\n")));
    for (qsizetype i = 1; ok && i < comandos.size(); ++i)
        ok = q.nextResult();
    if (!ok)
        lanzarError(errores, errorDeConexion(cn, q.lastError()));
}

Ejecutor::Ejecutor(ConexionInterna &cn, ErrorsCollection *errores)
    : m_cn(cn), m_motor(*cn.controlador), m_errores(errores)
{
}

void Ejecutor::ejecutar(const QList<Instruccion> &instrucciones)
{
    for (const Instruccion &p : instrucciones)
        instruccion(p);
}

// How a statement travels. A statement with values on an engine that compiles on the server goes
// with them as parameters, never written into its text, by the name it is compiled under in the
// session for the types of its values; compiled now, in the same round trip, when it is not yet.
struct Ejecutor::Plan {
    bool puntoGuardado = false; // it runs under the statement savepoint
    bool enServidor = false;    // its values go to the server as parameters
    bool compilar = false;      // compiled in this round trip
    // Compiled for these values only, under no name: the server plans it for them and keeps nothing.
    bool sinNombre = false;
    QString nombre; // its name in the session (none: not compiled under a name)
    QString clave;  // its text with the types of its values: its key among the compiled ones
};

Ejecutor::Plan Ejecutor::planear(const QString &sql)
{
    Plan plan;
    plan.puntoGuardado = m_motor.sentenciaBajoPuntoGuardado() && m_cn.nivelTx > 0;
    const qsizetype cuantos = literales ? literales->size() : parametros.size();
    plan.enServidor = cuantos > 0 && m_motor.preparaEnServidor();
    plan.clave = sql;
    if (!plan.enServidor)
        return plan;
    const QString firma = m_motor.firmaEnlazada(parametros, literales);
    if (firma.isNull() && !literales)
        lanzar(m_errores, Errores::ErrorEnComando,
               QStringLiteral("Un valor de la sentencia no se puede enviar al servidor (un texto con el "
                              "carácter NUL, o un valor de un tipo que no recibe): %1")
                   .arg(sql),
               m_motor.fuente());
    plan.clave = sql + firma;
    if (m_cn.planPorValores > 0 && !firma.isNull() && m_motor.marcasCuadran(sql, cuantos)) {
        plan.sinNombre = true;
        plan.compilar = true;
    } else if (!firma.isNull()) {
        plan.nombre = m_cn.nombreEnServidor(plan.clave);
    }
    if (!plan.sinNombre && plan.nombre.isEmpty() && !firma.isNull() && m_motor.marcasCuadran(sql, cuantos)) {
        plan.nombre = m_cn.nombreNuevo();
        plan.compilar = true;
    }
    if (!plan.sinNombre && plan.nombre.isEmpty() && !literales)
        lanzar(m_errores, Errores::ErrorEnComando,
               QStringLiteral("La sentencia no tiene una marca \"?\" por cada uno de sus %1 valores: %2")
                   .arg(cuantos)
                   .arg(sql),
               m_motor.fuente(), Errores::NativoSintaxis);
    return plan;
}

// One run of a statement: the commands that go in front of it, the query it runs on, its run on
// the engine, and the reading of what it gave into the executor's rows or count.
class Ejecutor::Corrida {
public:
    Corrida(Ejecutor &ejecutor, const QString &textoSql, const Plan &como)
        : e(ejecutor), m_cn(ejecutor.m_cn), m_motor(ejecutor.m_motor), sql(textoSql), plan(como),
          db(m_cn.db()), descarte{ejecutor.filas, recibiendo}
    {
        armarDelante();
        elegirConsulta();
        prepararFilas();
    }
    Corrida(const Corrida &) = delete;
    Corrida &operator=(const Corrida &) = delete;

    // Each command gives its own result: the statement's is the last one. Bound values go with a
    // prepared statement, which holds one command: the savepoint commands go before it alone.
    bool correr()
    {
        if (plan.enServidor)
            return correrEnServidor();
        if (guardada)
            return correrGuardada();
        if (e.parametros.isEmpty() && !e.literales)
            return correrTexto();
        return correrConValores();
    }

    // What the server did of the freeing and the compiling: both stand whatever follows (a rollback
    // undoes neither); what did not run is still to do.
    void anotarEnServidor(bool ok)
    {
        const int corridos = ok ? previos + 1 : hechos;
        for (int i = 0; i < liberadas.size(); ++i)
            if (primeraLiberada + i >= corridos)
                m_cn.liberacionesPendientes << liberadas[i];
        if (plan.compilar && !plan.sinNombre && indicePreparacion < corridos) {
            m_cn.guardarEnServidor(plan.clave, plan.nombre);
            if (describir && camposConocidos)
                m_cn.camposEnServidor.insert(plan.nombre, *camposConocidos);
        }
    }

    // What follows a failed run, when it is not raised (the failure recorded).
    enum class TrasFalla {
        recompilar, // the statement's compiled form is forgotten: it runs again, to be compiled
        sinCompilar // *sinCompilar is set: the caller runs it as written
    };
    TrasFalla fallo(bool recompilada, bool *sinCompilar)
    {
        const QSqlError qe = falla;
        const bool caido = m_motor.enlaceCaido();
        if (plan.puntoGuardado && !caido) {
            // A failed release or savepoint leaves the transaction aborted too: back to the
            // savepoint that holds, the previous statement's when this one's was not made.
            QSqlQuery r(db);
            r.exec(QStringLiteral("ROLLBACK TO SAVEPOINT kd_sentencia"));
            r.exec(QStringLiteral("RELEASE SAVEPOINT kd_sentencia"));
        }
        if (caido)
            marcarPerdida(m_cn);
        // The statement's tables changed since the session compiled it (a column added, say):
        // it failed before doing anything, and compiled again it runs.
        if (!caido && plan.enServidor && !plan.compilar && !recompilada && hechos == previos &&
            m_motor.compilacionVencida(qe)) {
            m_cn.olvidarEnServidor(plan.clave);
            return TrasFalla::recompilar;
        }
        // The server refused to compile the marked statement (nothing of it ran): it runs as
        // written, now and from now on.
        if (!caido && e.literales && sinCompilar && plan.compilar && hechos == indicePreparacion) {
            if (m_cn.sinCompilar.size() >= 1024)
                m_cn.sinCompilar.clear();
            m_cn.sinCompilar.insert(sql);
            *sinCompilar = true;
            return TrasFalla::sinCompilar;
        }
        lanzarError(e.m_errores, m_motor.traducir(qe, caido));
    }

    // What the statement that ran gave: its rows (when none were read before) or the rows it
    // changed.
    void recoger()
    {
        if (enlazadas) {
            if (!e.filas.hay)
                recogerEnlazadas();
        } else if (afectadosCrudos) {
            if (*afectadosCrudos > 0)
                e.afectados += *afectadosCrudos;
        } else if (lecturaCruda) {
            if (!e.filas.hay)
                recogerCrudas();
        } else if (q->isSelect()) {
            if (!e.filas.hay)
                recogerConsulta();
        } else {
            const int n = q->numRowsAffected();
            if (n > 0)
                e.afectados += n;
        }
    }

private:
    // The savepoint travels with the statement, after the release of the previous one: one round
    // trip. The engine runs the commands in order and stops at the first that fails; the result is
    // the statement's. The BEGIN of the transaction and the locks waiting for this statement go
    // first, the same way; then the freeing of compiled statements dropped, and the compiling of
    // this one.
    void armarDelante()
    {
        if (m_cn.inicioPendiente) {
            delante << m_motor.inicioTransaccion();
            texto += m_motor.inicioTransaccion() + QStringLiteral(";\n");
            ++previos;
            m_cn.inicioPendiente = false;
        }
        if (plan.puntoGuardado && m_cn.puntoPendiente) {
            delante << QStringLiteral("RELEASE SAVEPOINT kd_sentencia");
            texto += QStringLiteral("RELEASE SAVEPOINT kd_sentencia;\n");
            ++previos;
        }
        for (const QString &b : std::as_const(m_cn.bloqueosPendientes)) {
            delante << b;
            texto += b + QStringLiteral(";\n");
            ++previos;
        }
        m_cn.bloqueosPendientes.clear();
        primeraLiberada = previos;
        if (plan.enServidor) {
            liberadas = std::exchange(m_cn.liberacionesPendientes, {});
            for (const QString &n : std::as_const(liberadas)) {
                delante << m_motor.textoLiberacion(n);
                texto += m_motor.textoLiberacion(n) + QStringLiteral(";\n");
                ++previos;
            }
        }
        if (plan.puntoGuardado) {
            delante << QStringLiteral("SAVEPOINT kd_sentencia");
            texto += QStringLiteral("SAVEPOINT kd_sentencia;\n");
            ++previos;
            m_cn.puntoPendiente = false;
        }
        indicePreparacion = previos;
        if (plan.compilar)
            ++previos;
        if (!plan.enServidor)
            texto += sql;
    }

    // A statement the engine keeps compiled runs again with its values bound by position; any
    // other on a query of its own.
    void elegirConsulta()
    {
        entrada = previos == 0 && !plan.enServidor ? m_cn.preparada(sql) : nullptr;
        guardada = entrada ? entrada->q.get() : nullptr;
        if (!guardada) {
            propia.emplace(db);
            propia->setForwardOnly(m_motor.lecturaSoloAvance());
            m_motor.prepararConsulta(*propia);
        }
        q = guardada ? guardada : &*propia;
        reinicio.q = guardada;
    }

    // The receivers of the rows that come with the server's answer.
    void prepararFilas()
    {
        // A statement the session ran before under its name, whose fields are known, takes its rows
        // while the server is still sending the rest; they become the recordset's once it succeeded.
        if (plan.enServidor && !plan.sinNombre && !plan.compilar && !plan.nombre.isEmpty() && !e.filas.hay)
            if (auto c = m_cn.camposEnServidor.constFind(plan.nombre); c != m_cn.camposEnServidor.constEnd())
                camposConocidos = *c;
        // A statement that reads, compiled now under its name: its fields from its description, known
        // before its rows come.
        if (plan.enServidor && plan.compilar && !plan.sinNombre && !plan.nombre.isEmpty() && !e.filas.hay &&
            leeFilas(sql))
            describir.emplace([this](const Controlador::FilasEnlazadas &columnas) {
                camposConocidos = camposDe(m_cn, columnas.registro(), columnas.tiposDeclarados(), nullptr,
                                           columnas.nombresMostrados());
                return true;
            });
        if (camposConocidos || describir)
            receptor.emplace([this](const Controlador::FilasEnlazadas &bloque) {
                empezar();
                agregarEnlazadas(bloque);
            });
    }

    void agregarEnlazadas(const Controlador::FilasEnlazadas &bloque)
    {
        FilasLeidas &filas = e.filas;
        const size_t n = filas.campos.size();
        const int cuantasFilas = bloque.filas();
        for (int f = 0; f < cuantasFilas; ++f) {
            Valor *fila = filas.filas.nuevaFila();
            for (size_t i = 0; i < n; ++i) {
                const Conv conv = filas.campos[i].conv;
                if (std::optional<Valor> v = bloque.valorDirecto(f, int(i), conv))
                    fila[i] = std::move(*v);
                else
                    fila[i] = convertir(bloque.valor(f, int(i)), conv);
            }
        }
    }

    void empezar()
    {
        if (recibiendo)
            return;
        recibiendo = true;
        e.filas.campos = *camposConocidos;
        e.filas.filas.columnas = e.filas.campos.size();
    }

    // A statement with values hands them to the server as parameters, with the commands in front of
    // it; the rows it gives come with the answer.
    bool correrEnServidor()
    {
        auto r = m_motor.ejecutarEnlazada(delante, plan.nombre, sql, plan.compilar, e.parametros, e.literales,
                                          receptor ? &*receptor : nullptr, describir ? &*describir : nullptr);
        if (!r) {
            // Nothing was sent: what waited for this text waits for the next one.
            m_cn.inicioPendiente = inicioAntes;
            m_cn.puntoPendiente = puntoAntes;
            m_cn.bloqueosPendientes = bloqueosAntes;
            falla = QSqlError(QStringLiteral("Unable to send the statement"),
                              QStringLiteral("La sentencia no se pudo enviar al servidor."),
                              QSqlError::ConnectionError);
            return false;
        }
        hechos = r->hechos;
        if (!r->ok) {
            falla = r->falla;
            return false;
        }
        if (r->recibidas) {
            empezar(); // no block: no rows
            e.filas.hay = true;
            descarte.completa = true;
        } else if (r->filas) {
            enlazadas = std::move(r->filas);
        } else {
            afectadosCrudos = r->afectados;
        }
        return true;
    }

    // A kept statement: one that writes runs straight on the engine where it can, and so do the
    // rows of one that reads; else through Qt. A failure forgets it.
    bool correrGuardada()
    {
        QSqlQuery &consulta = *q;
        if (auto cruda = m_motor.escrituraCruda(consulta, e.parametros)) {
            if (cruda->ok) {
                afectadosCrudos = cruda->afectados;
                return true;
            }
            falla = cruda->error;
            return olvidarGuardada();
        }
        if (auto lectura = entrada->soloQt ? std::nullopt : m_motor.lecturaCruda(consulta, e.parametros)) {
            if (!lectura->ok) {
                falla = lectura->error;
                return olvidarGuardada();
            }
            if (auto campos = camposDe(m_cn, *entrada, *lectura->lectura)) {
                camposCrudos = std::move(*campos);
                lecturaCruda = std::move(lectura->lectura);
                return true;
            }
            // A column's type is Qt's to tell: Qt runs it, now and from now on.
            entrada->soloQt = true;
        }
        if (!m_cn.vigenteParaQt(sql, *entrada)) {
            falla = consulta.lastError();
            return olvidarGuardada();
        }
        for (int i = 0; i < e.parametros.size(); ++i)
            consulta.bindValue(i, e.parametros[i]);
        if (consulta.exec())
            return true;
        falla = consulta.lastError();
        return olvidarGuardada();
    }
    // The kept statement failed: the connection forgets it (and it is not reset, being gone). False.
    bool olvidarGuardada()
    {
        reinicio.q = nullptr;
        m_cn.olvidarPreparada(sql);
        return false;
    }

    // A text without values: its commands in one go, each result looked at in turn.
    bool correrTexto()
    {
        if (!q->exec(texto)) {
            falla = q->lastError();
            return false;
        }
        for (hechos = 1; hechos <= previos; ++hechos)
            if (!q->nextResult()) {
                falla = q->lastError();
                return false;
            }
        return true;
    }

    // A statement with bound values: the commands in front of it first, then it, prepared.
    bool correrConValores()
    {
        if (previos > 0) {
            QSqlQuery p(db);
            if (!p.exec(texto.left(texto.size() - sql.size()))) {
                falla = p.lastError();
                return false;
            }
            for (int i = 1; i < previos; ++i)
                if (!p.nextResult()) {
                    falla = p.lastError();
                    return false;
                }
        }
        bool ok = q->prepare(sql);
        for (const QVariant &v : e.parametros)
            q->addBindValue(v);
        ok = ok && q->exec();
        if (!ok)
            falla = q->lastError();
        return ok;
    }

    // The rows the server gave with a statement run with its values as parameters, with the fields
    // the session keeps for its name (read from them the first time).
    void recogerEnlazadas()
    {
        FilasLeidas &filas = e.filas;
        filas.hay = true;
        auto c =
            plan.sinNombre ? m_cn.camposEnServidor.constEnd() : m_cn.camposEnServidor.constFind(plan.nombre);
        if (c == m_cn.camposEnServidor.constEnd()) {
            auto campos = camposDe(m_cn, enlazadas->registro(), enlazadas->tiposDeclarados(), nullptr,
                                   enlazadas->nombresMostrados());
            if (plan.sinNombre || !m_cn.indiceEnServidor.contains(plan.clave))
                filas.campos = std::move(campos);
            else
                c = m_cn.camposEnServidor.insert(plan.nombre, std::move(campos));
        }
        if (c != m_cn.camposEnServidor.constEnd())
            filas.campos = *c;
        filas.filas.columnas = filas.campos.size();
        agregarEnlazadas(*enlazadas);
    }

    // The rows of a kept statement read straight from the engine.
    void recogerCrudas()
    {
        FilasLeidas &filas = e.filas;
        filas.hay = true;
        filas.campos = std::move(camposCrudos);
        const size_t n = filas.campos.size();
        std::vector<Conv> conv(n);
        for (size_t i = 0; i < n; ++i)
            conv[i] = filas.campos[i].conv;
        filas.filas.columnas = n;
        Controlador::CeldaCruda c;
        while (lecturaCruda->siguiente()) {
            Valor *fila = filas.filas.nuevaFila();
            for (size_t i = 0; i < n; ++i) {
                lecturaCruda->celda(int(i), c);
                fila[i] = convertirCrudo(c, conv[i]);
            }
        }
    }

    // The rows of a statement that read through Qt: the first row through Qt; the rest straight
    // from the engine where it can.
    void recogerConsulta()
    {
        FilasLeidas &filas = e.filas;
        QSqlQuery &consulta = *q;
        filas.hay = true;
        if (entrada && reinicio.q) {
            filas.campos = camposDe(m_cn, *entrada);
        } else if (plan.enServidor && !plan.sinNombre && m_cn.indiceEnServidor.contains(plan.clave)) {
            auto c = m_cn.camposEnServidor.constFind(plan.nombre);
            if (c == m_cn.camposEnServidor.constEnd())
                c = m_cn.camposEnServidor.insert(plan.nombre, camposDe(m_cn, consulta));
            filas.campos = *c;
        } else {
            filas.campos = camposDe(m_cn, consulta);
        }
        const size_t n = filas.campos.size();
        std::vector<Conv> conv(n);
        for (size_t i = 0; i < n; ++i)
            conv[i] = filas.campos[i].conv;
        filas.filas.columnas = n;
        std::unique_ptr<Controlador::LectorCrudo> crudo;
        while (!crudo && consulta.next()) {
            Valor *fila = filas.filas.nuevaFila();
            for (size_t i = 0; i < n; ++i)
                fila[i] = convertir(consulta.value(int(i)), conv[i]);
            crudo = m_motor.lectorCrudo(consulta);
            if (!crudo)
                while (consulta.next()) {
                    fila = filas.filas.nuevaFila();
                    for (size_t i = 0; i < n; ++i)
                        fila[i] = convertir(consulta.value(int(i)), conv[i]);
                }
        }
        if (crudo) {
            Controlador::CeldaCruda c;
            while (crudo->siguiente()) {
                Valor *fila = filas.filas.nuevaFila();
                for (size_t i = 0; i < n; ++i) {
                    crudo->celda(int(i), c);
                    fila[i] = convertirCrudo(c, conv[i]);
                }
            }
        }
    }

    Ejecutor &e;
    ConexionInterna &m_cn;
    const Controlador &m_motor;
    const QString &sql;
    const Plan &plan;
    QSqlDatabase db;

    // The commands in front of the statement, in one text ending with it (when it goes as text),
    // and one by one.
    QString texto;
    QStringList delante;
    int previos = 0; // commands sent before the statement
    // What waits for the next text, given back when nothing could be sent.
    const bool inicioAntes = m_cn.inicioPendiente;
    const bool puntoAntes = m_cn.puntoPendiente;
    const QStringList bloqueosAntes = m_cn.bloqueosPendientes;
    QStringList liberadas; // compiled statements freed in front of it
    int primeraLiberada = 0;
    int indicePreparacion = 0; // the command that compiles it

    ConexionInterna::Preparada *entrada = nullptr;
    QSqlQuery *guardada = nullptr; // the kept statement's query
    std::optional<QSqlQuery> propia;
    QSqlQuery *q = nullptr; // the one it runs on
    // A kept statement is reset once read, whatever happens meanwhile, so that it holds nothing of
    // the database between runs.
    struct Reinicio {
        QSqlQuery *q = nullptr;
        ~Reinicio()
        {
            if (q)
                q->finish();
        }
    } reinicio;

    QSqlError falla;
    int hechos = 0; // commands of the text that ran, for a text run whole
    // A kept statement that writes runs straight on the engine where it can.
    std::optional<int> afectadosCrudos;
    // The rows of a statement run with its values as parameters.
    std::unique_ptr<Controlador::FilasEnlazadas> enlazadas;
    std::optional<std::vector<Recordset::Campo>> camposConocidos;
    bool recibiendo = false;
    std::optional<Controlador::DescriptorFilas> describir;
    std::optional<Controlador::ReceptorFilas> receptor;
    // Rows of a run that failed, or that an exception left, are none of the statement's.
    struct Descarte {
        FilasLeidas &filas;
        bool &recibiendo;
        bool completa = false;
        ~Descarte()
        {
            if (recibiendo && !completa) {
                filas.filas.clear();
                filas.campos.clear();
            }
        }
    } descarte;
    // The rows of a kept statement that reads, run straight on the engine, and their fields.
    std::unique_ptr<Controlador::LecturaCruda> lecturaCruda;
    std::vector<Recordset::Campo> camposCrudos;
};

void Ejecutor::sentencia(const QString &sql, bool recompilada, bool *sinCompilar)
{
    const Plan plan = planear(sql);
    if (literales && plan.nombre.isEmpty() && !plan.sinNombre) {
        // Not compiled: as written.
        if (sinCompilar)
            *sinCompilar = true;
        return;
    }
    Corrida corrida(*this, sql, plan);
    const bool ok = corrida.correr();
    if (plan.enServidor)
        corrida.anotarEnServidor(ok);
    if (!ok)
        switch (corrida.fallo(recompilada, sinCompilar)) {
        case Corrida::TrasFalla::recompilar:
            sentencia(sql, true, sinCompilar);
            return;
        case Corrida::TrasFalla::sinCompilar:
            return;
        }
    corrida.recoger();
    if (plan.puntoGuardado)
        m_cn.puntoPendiente = true;
}

void Ejecutor::crudo(const QString &sql)
{
    QSqlQuery q(m_cn.db());
    if (!q.exec(sql))
        lanzarError(m_errores, errorDeConexion(m_cn, q.lastError()));
}

void Ejecutor::perdidaSimulada()
{
    if (m_cn.perdidaTras > 0) {
        --m_cn.perdidaTras;
    } else if (m_cn.perdidaTras == 0) {
        marcarPerdida(m_cn);
        lanzar(m_errores, Errores::Inespecificado, QStringLiteral("Error general de red."), m_motor.fuente(),
               Errores::NativoRedPerdida, QStringLiteral("08S01"));
    }
}

void Ejecutor::instruccion(const Instruccion &p)
{
    switch (p.tipo) {
    case Instruccion::Tipo::Sentencia:
        if (!p.sql.trimmed().isEmpty()) {
            perdidaSimulada();
            if (m_cn.observador)
                m_cn.observador(p.sql, parametros);
            if (!p.lectura)
                m_cn.posibleEfecto();
            // The values in the places the rewrite gave their markers.
            if (!p.marcas.isEmpty() && !parametros.isEmpty()) {
                QList<QVariant> enOrden;
                enOrden.reserve(p.marcas.size());
                for (const int i : p.marcas) {
                    if (i >= parametros.size())
                        lanzar(
                            m_errores, Errores::ErrorEnComando,
                            QStringLiteral("La sentencia tiene más marcas \"?\" que valores: %1").arg(p.sql),
                            m_motor.fuente(), Errores::NativoSintaxis);
                    enOrden << parametros[i];
                }
                struct Restitucion {
                    QList<QVariant> &lista;
                    QList<QVariant> original;
                    ~Restitucion() { lista = std::move(original); }
                } restitucion{parametros, std::exchange(parametros, std::move(enOrden))};
                sentencia(p.sql);
                break;
            }
            // A statement of a repeated form runs its marked translation with its values bound,
            // where the engine takes them so (one compiled statement for the whole form).
            if (!p.sqlMarcado.isEmpty() && parametros.isEmpty()) {
                QList<QVariant> valores;
                if (m_motor.valoresDeLiterales(p.literales, valores)) {
                    parametros = std::move(valores);
                    struct Limpieza {
                        QList<QVariant> &lista;
                        ~Limpieza() { lista.clear(); }
                    } limpieza{parametros};
                    sentencia(p.sqlMarcado);
                    break;
                }
                // A server engine compiles the form once for the session and runs it with the
                // values as the statement writes them.
                if (m_motor.preparaEnServidor() && !m_cn.sinCompilar.contains(p.sqlMarcado)) {
                    literales = &p.literales;
                    struct Limpieza {
                        const QStringList *&l;
                        ~Limpieza() { l = nullptr; }
                    } limpieza{literales};
                    bool sinCompilar = false;
                    sentencia(p.sqlMarcado, false, &sinCompilar);
                    if (!sinCompilar)
                        break;
                    literales = nullptr;
                }
            }
            sentencia(p.sql);
        }
        break;
    case Instruccion::Tipo::Condicional: {
        enviarPendientes(m_cn, m_errores);
        QSqlQuery q(m_cn.db());
        q.setForwardOnly(true);
        if (!q.exec(p.guarda))
            lanzarError(m_errores, errorDeConexion(m_cn, q.lastError()));
        const bool hay = q.next();
        q.finish();
        ejecutar(hay != p.negada ? p.entonces : p.sino);
        break;
    }
    case Instruccion::Tipo::IniciarTransaccion:
        if (m_cn.nivelTx == 0) {
            m_cn.deshacerPendiente = false;
            m_cn.puntoPendiente = false;
            m_cn.bloqueosPendientes.clear();
            if (m_motor.inicioConLaSiguiente())
                m_cn.inicioPendiente = true;
            else
                crudo(m_motor.inicioTransaccion());
            m_cn.transaccion = ++contadorTransacciones;
        }
        ++m_cn.nivelTx;
        break;
    case Instruccion::Tipo::ConfirmarTransaccion:
        if (m_cn.nivelTx == 0)
            lanzar(m_errores, Errores::Inespecificado,
                   QStringLiteral(
                       "La solicitud COMMIT TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."),
                   m_motor.fuente(), 3902);
        if (m_cn.nivelTx == 1 && m_cn.inicioPendiente) {
            // Nothing was sent in the transaction: there is nothing to commit.
            m_cn.inicioPendiente = false;
            m_cn.bloqueosPendientes.clear();
        } else if (m_cn.nivelTx == 1) {
            m_cn.bloqueosPendientes.clear();
            m_cn.posibleEfecto();
            QSqlQuery q(m_cn.db());
            if (!q.exec(QStringLiteral("COMMIT"))) {
                // The transaction ends; a lost link takes it with it (whether it committed is
                // not known). A commit refused by a deferred constraint leaves SQLite's
                // transaction open: it is rolled back, so nothing of it stays behind.
                const Error e = errorDeConexion(m_cn, q.lastError());
                m_cn.nivelTx = 0;
                if (m_cn.datos.motor == SqlDialecto::Motor::SQLite && m_cn.db().isOpen()) {
                    QSqlQuery deshacer(m_cn.db());
                    deshacer.exec(QStringLiteral("ROLLBACK"));
                }
                lanzarError(m_errores, e);
            }
        }
        if (--m_cn.nivelTx == 0)
            m_cn.puntoPendiente = false;
        break;
    case Instruccion::Tipo::DeshacerTransaccion:
        if (m_cn.nivelTx == 0)
            lanzar(m_errores, Errores::Inespecificado,
                   QStringLiteral(
                       "La solicitud ROLLBACK TRANSACTION no tiene la correspondiente BEGIN TRANSACTION."),
                   m_motor.fuente(), 3903);
        m_cn.nivelTx = 0;
        m_cn.puntoPendiente = false;
        m_cn.bloqueosPendientes.clear();
        if (m_cn.inicioPendiente)
            m_cn.inicioPendiente = false; // nothing was sent: nothing to undo
        else
            crudo(QStringLiteral("ROLLBACK"));
        break;
    }
}

void lanzarTransaccionPerdida(ConexionInterna &cn, const ErrorVB &e)
{
    static const QString Aviso = QStringLiteral(
        " Se perdió la conexión con el servidor con la grabación sin terminar: no se grabó nada de ella y "
        "puede volver a grabarse.");
    if (e.Description.endsWith(Aviso))
        throw e;
    ErrorVB falla(e.Number, e.Description + Aviso, e.Source);
    falla.NativeError = e.NativeError;
    ErrorsCollection errores;
    for (int i = 0; i < cn.errores.Count(); ++i) {
        Error item = cn.errores.Item(i);
        if (i == 0)
            item.Description += Aviso;
        errores.agregar(std::move(item));
    }
    cn.errores = std::move(errores);
    throw falla;
}

// Before an operation reaches the engine: the connection must be open and its link alive (the
// server may have dropped it meanwhile). Nothing of the operation has been sent yet.
void exigirUsable(ConexionInterna *cn, ErrorsCollection *errores)
{
    if (!cn || !cn->abierta)
        lanzar(errores, Errores::ObjetoCerrado,
               QStringLiteral("No se permite esta operación si el objeto está cerrado."), FuenteConexion);
    cn->efectoPosible = false;
    if (!cn->perdida && cn->controlador->enlaceCaido())
        marcarPerdida(*cn);
    if (cn->perdida)
        lanzar(errores, Errores::Inespecificado, cn->controlador->textoEnlacePerdido(),
               cn->controlador->fuente(), Errores::NativoRedPerdida, QStringLiteral("08S01"));
}

QList<Instruccion> reescribirO(const QString &texto, const Controlador &motor, ErrorsCollection *errores)
{
    try {
        return SqlDialecto::reescribir(texto, motor.motor());
    } catch (const std::exception &e) {
        lanzar(errores, Errores::ErrorEnComando,
               QStringLiteral("Sintaxis incorrecta: %1").arg(QString::fromUtf8(e.what())), motor.fuente(),
               Errores::NativoSintaxis);
    }
}

} // namespace ADODB::interno
