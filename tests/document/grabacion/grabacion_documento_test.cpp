// The save pipeline on a tiny form that stores rows of one table, on this run's engine: the steps in
// their order, a stop, a failed statement or step rolled back before the form hears of it (no row
// stays), and the after-commit steps only after the commit.
#include "document/grabacion/grabacion_documento.h"
#include "document/numeracion_prueba.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The steps noted, written "a|b|c".
QStringList pasos(const char *texto)
{
    const QString t = QString::fromLatin1(texto);
    return t.isEmpty() ? QStringList() : t.split(u'|');
}

class TuboGrabacion : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        ConNumeracion::SetUp();
        db->gCnn().Execute(
            QStringLiteral("CREATE TABLE PRUEBA_KIT (ID INTEGER PRIMARY KEY, NOMBRE VARCHAR(20))"));
    }

    int filas()
    {
        return int(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT ID FROM PRUEBA_KIT")).size());
    }
    bool enTransaccion() { return db->gCnn().nivelTransaccion() > 0; }
    static ADODB::Sentencia fila(int id)
    {
        return {QStringLiteral("INSERT INTO PRUEBA_KIT (ID, NOMBRE) VALUES (?, ?)"),
                {Valor(id), Valor(QStringLiteral("fila %1").arg(id))}};
    }

    // The form: every step notes itself, whether a transaction is open and the rows it sees.
    struct Forma {
        TuboGrabacion &t;
        Documento::GrabacionDocumento p;
        QStringList visto;
        std::optional<Documento::FallaGrabacion> falla;
        explicit Forma(TuboGrabacion &prueba) : t(prueba), p(*prueba.db)
        {
            p.preparar = [this] { return nota("preparar"); };
            p.armar = [this] {
                p.guion << fila(1) << fila(2);
                return nota("armar");
            };
            p.antesDeConfirmar = [this] { return nota("antes"); };
            p.alFallar = [this](const Documento::FallaGrabacion &f) {
                falla = f;
                nota("falla");
            };
            p.trasConfirmar = [this] { nota("tras"); };
        }
        bool nota(const char *paso)
        {
            visto << QStringLiteral("%1 %2 %3")
                         .arg(QString::fromLatin1(paso),
                              t.enTransaccion() ? QStringLiteral("tx") : QStringLiteral("-"))
                         .arg(t.filas());
            return true;
        }
    };
};

TEST_F(TuboGrabacion, LosPasosEnSuOrdenYLoPosteriorTrasConfirmar)
{
    for (bool porSentencia : {true, false}) {
        db->gCnn().Execute(QStringLiteral("DELETE FROM PRUEBA_KIT"));
        Forma f(*this);
        f.p.porSentencia = porSentencia;
        QStringList corridas;
        f.p.trasSentencia = [&](const QString &s) { corridas << s; };
        EXPECT_TRUE(f.p.ejecutar()) << porSentencia;
        EXPECT_EQ(f.visto, pasos("preparar - 0|armar tx 0|antes tx 2|tras - 2")) << porSentencia;
        EXPECT_EQ(corridas.size(), porSentencia ? 2 : 0);
        EXPECT_FALSE(f.falla);
    }
}

TEST_F(TuboGrabacion, UnPasoQueSeDetieneNoDejaNada)
{
    // The preparation pass stops: no transaction is ever opened.
    Forma f(*this);
    f.p.preparar = [&] { return !f.nota("preparar"); };
    EXPECT_FALSE(f.p.ejecutar());
    EXPECT_EQ(f.visto, pasos("preparar - 0"));

    // A step inside the transaction stops after the script ran: rolled back, nothing said.
    Forma g(*this);
    g.p.antesDeConfirmar = [&] { return !g.nota("antes"); };
    EXPECT_FALSE(g.p.ejecutar());
    EXPECT_FALSE(enTransaccion());
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(g.visto, pasos("preparar - 0|armar tx 0|antes tx 2"));
}

TEST_F(TuboGrabacion, UnaSentenciaQueFallaSeDeshaceAntesDeAvisar)
{
    // The second statement takes the first one's key: the first row must not stay.
    for (bool porSentencia : {true, false}) {
        Forma f(*this);
        f.p.porSentencia = porSentencia;
        f.p.armar = [&] {
            f.p.guion << fila(1) << fila(1);
            return true;
        };
        bool terminada = false;
        f.p.alTerminarTransaccion = [&] { terminada = true; };
        EXPECT_FALSE(f.p.ejecutar()) << porSentencia;
        EXPECT_EQ(f.visto, pasos("preparar - 0|falla - 0")) << porSentencia;
        ASSERT_TRUE(f.falla) << porSentencia;
        EXPECT_EQ(f.falla->etapa, Documento::EtapaFalla::Guion);
        EXPECT_TRUE(f.falla->claveDuplicada) << porSentencia << ' ' << f.falla->nativo;
        EXPECT_TRUE(f.falla->enTransaccion);
        EXPECT_FALSE(f.falla->descripcion.isEmpty());
        EXPECT_TRUE(terminada);
        EXPECT_EQ(filas(), 0);
    }
}

TEST_F(TuboGrabacion, UnPasoQueLanzaSeDeshaceAntesDeAvisar)
{
    Forma f(*this);
    f.p.antesDeConfirmar = [&]() -> bool { throw ErrorVB(5, QStringLiteral("sin papel")); };
    EXPECT_FALSE(f.p.ejecutar());
    EXPECT_EQ(f.visto, pasos("preparar - 0|armar tx 0|falla - 0"));
    ASSERT_TRUE(f.falla);
    EXPECT_EQ(f.falla->etapa, Documento::EtapaFalla::Paso);
    EXPECT_EQ(f.falla->descripcion, QStringLiteral("sin papel"));
    EXPECT_TRUE(f.falla->excepcion);

    // Another kind of exception, with the form not taking those: passed on, after the rollback.
    Forma g(*this);
    g.p.otrasFallas = false;
    g.p.antesDeConfirmar = [&]() -> bool { throw std::runtime_error("otra"); };
    EXPECT_THROW(g.p.ejecutar(), std::runtime_error);
    EXPECT_FALSE(enTransaccion());
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(g.falla);
}

// A transaction the server undid for another one (a deadlock, a serialization failure) is stored
// again once, from the script the form began with; a second conflict is told in words of its own,
// and no other failure is tried twice.
TEST_F(TuboGrabacion, UnConflictoConOtraTransaccionSeReintentaUnaVez)
{
    struct Caso {
        const char *nombre;
        long nativo;    // of the failure the script's end raises
        int conflictos; // how many passes raise it
        bool grabado;
        const char *visto; // the steps seen
    };
    const Caso casos[] = {
        {"interbloqueo una vez", ADODB::Errores::NativoBloqueoMutuo, 1, true,
         "preparar - 0|armar tx 0|antes tx 2|armar tx 0|antes tx 2|tras - 2"},
        {"serialización una vez", ADODB::Errores::NativoSerializacion, 1, true,
         "preparar - 0|armar tx 0|antes tx 2|armar tx 0|antes tx 2|tras - 2"},
        {"interbloqueo dos veces", ADODB::Errores::NativoBloqueoMutuo, 2, false,
         "preparar - 0|armar tx 0|antes tx 2|armar tx 0|antes tx 2|falla - 0"},
        {"otra falla", 5, 1, false, "preparar - 0|armar tx 0|antes tx 2|falla - 0"},
    };
    for (const Caso &c : casos) {
        db->gCnn().Execute(QStringLiteral("DELETE FROM PRUEBA_KIT"));
        Forma f(*this);
        f.p.guion << fila(7); // left by the form before the pass: kept once per try
        int pasadas = 0;
        f.p.armar = [&] {
            f.p.guion << fila(1);
            return f.nota("armar");
        };
        f.p.antesDeConfirmar = [&]() -> bool {
            f.nota("antes");
            if (pasadas++ < c.conflictos) {
                ErrorVB e(ADODB::Errores::Inespecificado, QStringLiteral("ERROR: deadlock detected"));
                e.NativeError = c.nativo;
                throw e;
            }
            return true;
        };
        EXPECT_EQ(f.p.ejecutar(), c.grabado) << c.nombre;
        EXPECT_EQ(f.visto, pasos(c.visto)) << c.nombre;
        EXPECT_FALSE(enTransaccion()) << c.nombre;
        EXPECT_EQ(filas(), c.grabado ? 2 : 0) << c.nombre;
        EXPECT_EQ(f.p.reintentos(), c.nativo == 5 ? 0 : 1) << c.nombre;
        if (!c.grabado) {
            ASSERT_TRUE(f.falla) << c.nombre;
            EXPECT_EQ(f.falla->descripcion.contains(QStringLiteral("deadlock")), c.nativo == 5) << c.nombre;
        }
    }
}

} // namespace
