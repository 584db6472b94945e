// The number a save takes inside its transaction, on the engine of this run: refusals, the lock that
// makes a second workstation wait (in a process of its own), a race of two workstations and the
// rollback of a failed save.
#include "document/grabacion_prueba.h"
#include "document/numeracion_prueba.h"
#include "support/hijo_prueba.h"
#include "support/impresion_qt.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

using prueba::agotados;
using prueba::columna;
using prueba::letra;

class Asignacion : public prueba::ConNumeracion {
protected:
    ast::NumeroAsignado asignar(const char *tc, const char *numero = "", const char *letra_ = "A",
                                const char *suc = "")
    {
        return ast::AsignaNumeroComprobante(QString::fromLatin1(tc), QString::fromLatin1(suc),
                                            QString::fromLatin1(numero), QString::fromLatin1(letra_),
                                            QString(), QString());
    }
    long contador(const char *columna_ = "A_ULTIMO_NRO", const char *tc = "FC")
    {
        return cuenta(QStringLiteral("SELECT %1 AS N FROM V_TA_CPTE WHERE CODIGO = '%2'")
                          .arg(QLatin1String(columna_), QLatin1String(tc)));
    }
    int cabeceras() { return cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE")); }
};

TEST_F(Asignacion, Toma_ElNumeroDelLibroYBorraLaFilaDeControl)
{
    libro("FC", 2, QStringLiteral("B"), letra("B", 3, 57, 1000));
    libro("CMV", 1, QStringLiteral("X"), letra("X", 1, 8, 1000));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('CMV', '0001', "
                      "'00000008', 'X')"));
    ADODB::Transaccion tx(db->gCnn());
    // A typed number does not count where the book does not let the operator change it.
    ast::NumeroAsignado n = asignar("FC", "99", "a");
    ASSERT_TRUE(n.ok) << n.Mensaje.toStdString();
    EXPECT_EQ(n.Sucursal, QStringLiteral("0003"));
    EXPECT_EQ(n.Numero, QStringLiteral("00000057"));
    EXPECT_EQ(n.Letra, QStringLiteral("B")); // the book's letter
    EXPECT_FALSE(n.ModificaNumeracion);
    EXPECT_EQ(ast::gTalonarioActual, 2);

    n = asignar("CMV", "", "");
    ASSERT_TRUE(n.ok) << n.Mensaje.toStdString();
    EXPECT_EQ(n.Numero, QStringLiteral("00000008"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CTROL_CPTE")), 0);
    tx.rollback();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CTROL_CPTE")), 1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Asignacion, Rechazos)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 500, 500)); // used up
    libro("RM", 1, QStringLiteral("X"), letra("X", 1, 99, 100));  // one left
    libro("ND", 1, QStringLiteral("A"),
          letra("A", 1, 20, 100) + columna("ModificaNumeracion", "'SI'") + columna("A_NRO_DESDE", "10"));
    libro("VJ", 1, QStringLiteral("X"), letra("X", 1, 99, 100));
    documento("MV_VIAJES", "VJ", "000100000099X");
    documento("MV_VIAJES", "VJ", "000100000150X");
    ADODB::Transaccion tx(db->gCnn());

    // Books used up: nothing shown while the lock is held; the save shows the message afterwards.
    ast::NumeroAsignado n = asignar("FC");
    EXPECT_FALSE(n.ok);
    EXPECT_TRUE(n.agotado);
    EXPECT_EQ(n.Mensaje, agotados(QStringLiteral("FC")));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    dialogos->responder(vbOK);
    n.avisar(QStringLiteral("FC"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, agotados(QStringLiteral("FC")));
    dialogos->limpiar();

    // The last number of a book is still taken.
    n = asignar("RM", "", "X");
    EXPECT_TRUE(n.ok);
    EXPECT_EQ(n.Numero, QStringLiteral("00000099"));

    // A trip number moved past the stored ones lands beyond the book.
    n = asignar("VJ", "", "X");
    EXPECT_FALSE(n.ok);
    EXPECT_FALSE(n.agotado);
    EXPECT_EQ(n.Mensaje,
              QStringLiteral("\rEl Nomero de comprobante (151) no respeta el parametro NRO HASTA del "
                             "comprobante (100) , Nro de Control: 1\r\rVerifique los datos desde la TABLA "
                             "DE COMPROBANTES y vuelta a Intentarlo"));

    // A book the operator may number: the typed number stays when the books take it.
    n = asignar("ND", "42", "A", "0001");
    EXPECT_TRUE(n.ok);
    EXPECT_TRUE(n.ModificaNumeracion);
    EXPECT_EQ(n.Numero, QStringLiteral("00000042"));
    n = asignar("ND", "101", "A", "0001");
    EXPECT_FALSE(n.ok);
    EXPECT_EQ(n.Mensaje,
              QStringLiteral("\rEl Nomero de comprobante (101) no respeta el parametro NRO HASTA del "
                             "comprobante (100) , Nro de Control: 1\r\rVerifique los datos desde la TABLA "
                             "DE COMPROBANTES y vuelta a Intentarlo"));

    // Text that is not a number or a letter is refused before any statement.
    n = asignar("ND", "12a", "A", "0001");
    EXPECT_FALSE(n.ok);
    EXPECT_EQ(n.Mensaje, QStringLiteral("El número de comprobante (12a) debe tener solo dígitos, hasta 8."));
    n = asignar("ND", "", "A' OR '1'='1");
    EXPECT_FALSE(n.ok);
    EXPECT_EQ(n.Mensaje, QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M"));
    tx.rollback();
    EXPECT_EQ(contador("A_ULTIMO_NRO", "ND"), 20);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Asignacion, SinTransaccionNoAsigna)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 5));
    EXPECT_THROW(asignar("FC"), ErrorVB);
}

// A header under a key already stored fails the save, and everything the save did goes with it.
TEST_F(Asignacion, UnaGrabacionFallidaDeshaceElContador)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 5, 1000));
    documento("V_MV_CPTE", "FC", "000100000005A");
    const prueba::Grabado g =
        prueba::grabarComprobante(*db, QStringLiteral("FC"), QStringLiteral("A"), false, [&] {
            QString l = QStringLiteral("A"), sql;
            EXPECT_EQ(ast::ActualizaUltimoNumero(QStringLiteral("FC"), QStringLiteral("VADOZA"),
                                                 QStringLiteral("0001"), QStringLiteral("6"), l, false, sql,
                                                 false, false),
                      ast::Registro::Hecho);
            EXPECT_EQ(contador(), 6);
        });
    EXPECT_FALSE(g.ok);
    EXPECT_FALSE(g.error.isEmpty());
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(contador(), 5);
    EXPECT_EQ(cabeceras(), 1);

    // The recording now, inside a transaction that rolls back, leaves the counter as it was.
    {
        ADODB::Transaccion tx(db->gCnn());
        QString l = QStringLiteral("A"), sql;
        ast::ActualizaUltimoNumero(QStringLiteral("FC"), QStringLiteral("VADOZA"), QStringLiteral("0001"),
                                   QStringLiteral("9"), l, false, sql, false, false);
        EXPECT_EQ(contador(), 9);
    }
    EXPECT_EQ(contador(), 5);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// The recording's script in the allocation's transaction: the statement it gives from the books the
// allocation locked is the one it gives reading them; once something is written on the connection it
// reads them again and sees what changed (here the book's point of sale: nothing to record).
TEST_F(Asignacion, ElRegistroTrasLaAsignacionVeLoQueSeEscribio)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 30, 1000) + columna("SISTEMA", "'Contable'"));
    const auto registrar = [&](const ast::NumeroAsignado &n, ADODB::Guion &g) {
        QString l = n.Letra;
        return ast::ActualizaUltimoNumero(QStringLiteral("FC"), QStringLiteral("VADOZA"), n.Sucursal,
                                          QStringLiteral("31"), l, g, false, false);
    };
    const auto textos = [](const ADODB::Guion &g) {
        QStringList r;
        for (const ADODB::Sentencia &s : g) {
            QStringList v;
            for (const Valor &x : s.valores)
                v << x.textoNoNulo();
            r << s.texto + u'|' + v.join(u',');
        }
        return r;
    };
    ADODB::Guion leyendo;
    {
        // Without the allocation (the books read by the recording).
        ADODB::Transaccion tx(db->gCnn());
        ast::NumeroAsignado n;
        n.Sucursal = QStringLiteral("0001");
        n.Letra = QStringLiteral("A");
        EXPECT_EQ(registrar(n, leyendo), ast::Registro::Hecho);
    }
    ASSERT_EQ(leyendo.size(), 2); // the counter and the control row of an accounting book
    ADODB::Transaccion tx(db->gCnn());
    const ast::NumeroAsignado n = asignar("FC");
    ASSERT_TRUE(n.ok) << n.Mensaje.toStdString();
    EXPECT_EQ(n.Numero, QStringLiteral("00000030"));
    ADODB::Guion g;
    EXPECT_EQ(registrar(n, g), ast::Registro::Hecho);
    EXPECT_EQ(textos(g), textos(leyendo));
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 7 WHERE CODIGO = 'FC'"));
    g.clear();
    EXPECT_EQ(registrar(n, g), ast::Registro::NadaQueRegistrar);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// The allocation and the recording work on the database object they are given: its settings, its
// books and its transaction.
TEST_F(Asignacion, SobreOtroObjetoDeBase)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 30, 1000));
    ajuste("NUM_FCE", "FC");
    DB_Dll otra;
    otra.gLogErr = log.archivo();
    otra.OpenServerADODB(false, ADODB::adUseClient, base->cadena(), false, false);
    ASSERT_TRUE(otra.gOpenFlag);
    {
        ADODB::Transaccion tx(otra.gCnn());
        const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
            QStringLiteral("FCE"), QString(), QString(), QStringLiteral("A"), QString(), QString(), otra);
        ASSERT_TRUE(n.ok) << n.Mensaje.toStdString();
        EXPECT_EQ(n.Numero, QStringLiteral("00000030"));
        QString l = n.Letra, sql, aviso;
        EXPECT_EQ(ast::ActualizaUltimoNumero(QStringLiteral("FCE"), QStringLiteral("VADOZA"), n.Sucursal,
                                             QStringLiteral("31"), l, false, sql, false, false, &aviso, otra),
                  ast::Registro::Hecho);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        tx.commit();
    }
    EXPECT_EQ(contador(), 31);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// The numbers a second workstation saved, from its lines.
QStringList numerosGrabados(const QStringList &lineas)
{
    QStringList r;
    for (const QString &l : lineas)
        if (l.startsWith(u"grabado "))
            r << l.section(u' ', 2, 2);
    return r;
}

// Station A takes a number and holds its transaction; station B (another process) waits for the
// books; once A commits, B takes the next number.
TEST_F(Asignacion, LaSegundaEstacionEsperaYTomaElSiguiente)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 10, 1000));
    ADODB::Transaccion tx(db->gCnn());
    const ast::NumeroAsignado n = asignar("FC", "", "A");
    ASSERT_TRUE(n.ok) << n.Mensaje.toStdString();
    EXPECT_EQ(n.Numero, QStringLiteral("00000010"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000100000010A')"));
    QString l = n.Letra, sql;
    ASSERT_EQ(ast::ActualizaUltimoNumero(QStringLiteral("FC"), QStringLiteral("VADOZA"), n.Sucursal,
                                         QStringLiteral("11"), l, true, sql, false, false),
              ast::Registro::Hecho);
    ejecutar(*db, sql);

    prueba::HijoConcurrente b(
        base->cadena(),
        {QStringLiteral("grabar"), QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("1")},
        QStringLiteral("kd_hijo_numeracion"));
    ASSERT_TRUE(b.esperarBloqueado());
    tx.commit();
    const QStringList lineas = b.terminar();
    EXPECT_EQ(numerosGrabados(lineas), QStringList{QStringLiteral("00000011")})
        << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("listo 1 0")));
    EXPECT_EQ(contador(), 12);
    EXPECT_EQ(cabeceras(), 2);
}

// Two workstations saving 100 documents each at once: 200 distinct consecutive numbers, no failure.
TEST_F(Asignacion, CarreraDeDosEstaciones)
{
    constexpr int Cada = 100;
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 0, 99999999));
    prueba::HijoConcurrente b(
        base->cadena(),
        {QStringLiteral("grabar"), QStringLiteral("FC"), QStringLiteral("A"), QString::number(Cada)},
        QStringLiteral("kd_hijo_numeracion"));
    QStringList propios, fallos;
    for (int i = 0; i < Cada; ++i) {
        const prueba::Grabado g =
            prueba::grabarComprobante(*db, QStringLiteral("FC"), QStringLiteral("A"), i % 2 == 0);
        if (g.ok)
            propios << g.numero.Numero;
        else
            fallos << g.error;
    }
    const QStringList lineas = b.terminar();
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("listo %1 0").arg(Cada))) << lineas.join(u'\n').toStdString();

    const QStringList todos = propios + numerosGrabados(lineas);
    const QSet<QString> distintos(todos.begin(), todos.end());
    EXPECT_EQ(distintos.size(), 2 * Cada);
    for (int k = 1; k <= 2 * Cada; ++k)
        EXPECT_TRUE(distintos.contains(QStringLiteral("%1").arg(k, 8, 10, QLatin1Char('0')))) << k;
    EXPECT_EQ(cabeceras(), 2 * Cada);
    EXPECT_EQ(contador(), 2 * Cada + 1);
}

} // namespace
