// Mutual-aid vouchers at save, on the engine of this run: a real save marks the vouchers of the
// "Mutual" lines with the document in its transaction, a failed save leaves them unbilled, one
// billed meanwhile by another document stops the save naming it; the marking statement's lines and
// keys; and the entry of the mutual-aid invoice, run as the save runs it: its two lines with their
// values, the mutual-aid document's number and book, the settings that leave it out, hostile texts.
#include "document/pendientes/mutuales.h"

#include "db/modglobal_sesion.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion_prueba.h"
#include "platform/ado/ado.h"
#include "sales/escritura/armado_script.h"
#include "sales/escritura/asiento_mutuales.h"
#include "sales/escritura/grabacion_cpte.h"
#include "startup/carga_configuracion.h"
#include "support/guion_prueba.h"
#include "support/hijo_prueba.h"
#include "support/sentencias_crudas.h"

#include "sales/formulario_grabacion_prueba.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

using namespace Ventas;

// Runs a real save of an invoice against the test database and compares V_MV_MUTUALES before and
// after it. SetUp leaves a complete FC invoice with one stock line, so a test only adds vouchers
// with vale(), ties lines to them with lineas() and calls grabar().
class MutualesGrabacion : public prueba::ConNumeracion, protected prueba::GrabacionDeDocumento {
protected:
    void SetUp() override
    {
        prueba::ConNumeracion::SetUp();
        ModGlobal::InstalaLectorAjustes();
        // These globals are shared by the whole process, so their values are kept here before
        // being replaced, and TearDown puts them back; otherwise later tests would run as
        // OPERADOR.
        usuario = ModGlobal::gUsuarioLogeado;
        unidad = ModGlobal::gUnidadNegocio;
        caja = ModGlobal::gCaja;
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        ModGlobal::gCaja = QStringLiteral("2");
        unirGrabacion();
        // The fiscal period is fixed at 2026 whatever the argument, so the save does not depend on
        // a period being set up in the database.
        chequeos.obtienePeriodoEjercicio = [](const QString &) { return 2026; };
        documentoVenta.encabezado.fecha = QDate(2026, 12, 10);
        // The apostrophe is deliberate: each save in this fixture also proves that the account
        // passes through the statements intact. vale() stores its vouchers under the same account.
        documentoVenta.cliente.cuenta = QStringLiteral("O'Brien");
        documentoVenta.cliente.condicionIva = QStringLiteral("1");
        documentoVenta.condiciones.condicionVenta = QStringLiteral("1");
        documentoVenta.numero.letra = QStringLiteral("A");
        lineaVenta(1, "A1", "Harina", "2");
        tipoDocumento(QStringLiteral("FC"), QStringLiteral("Factura"));
        libro("FC", 1, QStringLiteral("A"), prueba::letra("A", 1, 4));
        // Connects the save to the real marking routine. The flag and the refusal travel back
        // through the reference parameters. When there is nothing to mark, the script must be
        // empty rather than hold one blank statement, hence the test on the text before the
        // statement is moved into it.
        rutinasArmado.scriptMutualesFacturadas = [](const DocumentoVenta &d, const QString &id, bool &tiene,
                                                    QString &rechazo) {
            ADODB::Sentencia marca =
                Mutuales::ActualizaMutualesFacturadas(d.otrosConceptos, id.trimmed(), tiene, rechazo);
            return marca.texto.isEmpty() ? ADODB::Guion{} : ADODB::Guion{std::move(marca)};
        };
    }
    // The globals go back before the base fixture is taken down, the reverse of the order in
    // SetUp.
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado = usuario;
        ModGlobal::gUnidadNegocio = unidad;
        ModGlobal::gCaja = caja;
        prueba::ConNumeracion::TearDown();
    }
    // Stores one voucher. Without factura the column is a real NULL, which is the unbilled state;
    // with it, the voucher counts as already billed by that document.
    void vale(int id, const char *factura = nullptr)
    {
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_MUTUALES (ID, CUENTA, IdMutual, Importe, FACTURA) "
                                     "VALUES (%1, 'O''Brien', 'OSDE', 121, %2)")
                          .arg(id)
                          .arg(factura ? prueba::sql(QString::fromLatin1(factura)) : QStringLiteral("NULL")));
    }
    // Other-concepts lines of the document, their mark and key.
    void lineas(const std::vector<std::pair<const char *, const char *>> &marcas)
    {
        documentoVenta.otrosConceptos = conceptos(marcas);
    }
    // Builds lines that differ only in mark and key. The row number comes from the list size
    // before the append, so rows run from 1 in the order given; the refusal for a bad key names
    // this row.
    static QList<LineaOtroConcepto>
    conceptos(const std::vector<std::pair<const char *, const char *>> &marcas)
    {
        QList<LineaOtroConcepto> l;
        for (const auto &[marca, clave] : marcas)
            l.append({int(l.size()) + 1, QStringLiteral("(4.1) OSDE "), Moneda(100), Moneda(121),
                      QStringLiteral("4.1"), QString::fromLatin1(marca), QString::fromLatin1(clave)});
        return l;
    }
    // Gives each voucher as "id=document", in order of ID so that a test can compare the whole
    // list. A NULL reads as empty text: an unbilled voucher 12 gives "12=", a billed one
    // "12=000200000099B".
    QStringList facturas()
    {
        QStringList hallados;
        for (const auto &fila : filas(QStringLiteral("SELECT ID, FACTURA FROM V_MV_MUTUALES ORDER BY ID")))
            hallados << fila.value(QStringLiteral("ID")).textoNoNulo() + u'=' +
                            fila.value(QStringLiteral("FACTURA")).textoNoNulo().trimmed();
        return hallados;
    }
    // Joins branch, number and letter as the marking stores them, for example 000200000099B. It
    // reflects the document as it stands now, so call it after the save has settled the number and
    // before that is cleared.
    QString clave()
    {
        return documentoVenta.numero.sucursal + documentoVenta.numero.numero + documentoVenta.numero.letra;
    }

private:
    QString usuario, unidad, caja;
};

TEST_F(MutualesGrabacion, LaGrabacionMarcaLosValesDeSusLineas)
{
    vale(12);
    vale(15);
    vale(16);
    // Upper or lower case makes no difference to the mark, so 12 and 15 are billed; 16 and the
    // line with no mark cover the other side.
    lineas({{"Mutual", "12"}, {"MUTUAL", "15"}, {" Mutual", "16"}, {"", ""}});
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_TRUE(g.mTieneMutuales);
    const QString id = clave();
    EXPECT_EQ(facturas(), (QStringList{QStringLiteral("12=") + id, QStringLiteral("15=") + id,
                                       QStringLiteral("16=")})); // a leading blank is no mark
    // The mutual lines sold no chequebook.
    EXPECT_FALSE(g.Lote.contains(QStringLiteral("v_mv_bonos"), Qt::CaseInsensitive)) << g.Lote.toStdString();

    // A document without mutual-aid lines: no marking, the flag cleared by the save.
    lineas({{"", ""}});
    // The first save left its number in the document; it is cleared so that the second does not
    // carry a number already stored.
    documentoVenta.numero.numero.clear();
    grabar();
    ASSERT_FALSE(hayError);
    EXPECT_FALSE(g.mTieneMutuales);
}

TEST_F(MutualesGrabacion, GrabacionFallidaDejaLosValesSinFacturar)
{
    vale(12);
    lineas({{"Mutual", "12"}});
    // A deferred foreign key is checked only at commit. That lets the test fail the save at the
    // last possible moment, after the vouchers have been marked.
    prueba::crudo(*base,
                  {QStringLiteral("CREATE TABLE PRUEBA_PADRE_MU (ID INTEGER PRIMARY KEY)"),
                   QStringLiteral("CREATE TABLE PRUEBA_DIFERIDA_MU (ID INTEGER, PADRE INTEGER REFERENCES "
                                  "PRUEBA_PADRE_MU (ID) DEFERRABLE INITIALLY DEFERRED)")});
    QStringList alConfirmar;
    // Runs inside the save's transaction, just before its commit. It first reads the vouchers over
    // the same connection, so it sees the uncommitted mark, then inserts a row whose parent 99
    // does not exist. The insert itself passes; the commit fails.
    observador.antesDeConfirmar = [&] {
        alConfirmar = facturas();
        db->gCnn().Execute(QStringLiteral("INSERT INTO PRUEBA_DIFERIDA_MU (ID, PADRE) VALUES (1, 99)"));
    };
    // Answers are queued before the save, because its messages come up while grabar() is running.
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    // The list stays empty if the hook never ran, so this check also guards the index on the next
    // line.
    ASSERT_EQ(alConfirmar.size(), 1);
    EXPECT_NE(alConfirmar[0], QStringLiteral("12=")); // marked inside the transaction
    EXPECT_EQ(facturas(), QStringList{QStringLiteral("12=")});
    // Level 0 shows that the failed save left no transaction open on the connection.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// One billed voucher stops everything: 12, which was free, must stay unbilled too, and no FC
// document may be stored.
TEST_F(MutualesGrabacion, ValeFacturadoPorOtroDetieneLaGrabacion)
{
    vale(12);
    vale(15, "000200000099B");
    lineas({{"Mutual", "12"}, {"Mutual", "15"}});
    dialogos->responder(vbOK);
    grabar();
    EXPECT_TRUE(hayError);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("El vale de mutual 15 ya fue facturado en el comprobante 000200000099B. El "
                             "comprobante no se grabó."));
    EXPECT_EQ(facturas(), (QStringList{QStringLiteral("12="), QStringLiteral("15=000200000099B")}));
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'FC'")).isEmpty());
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
}

// Calls the marking routine directly, with no save and no vouchers stored, to pin the exact text
// it builds.
TEST_F(MutualesGrabacion, SentenciaDeMarcado)
{
    struct CasoMarca {
        std::vector<std::pair<const char *, const char *>> lineas;
        const char *sentencia; // nullptr: none, flag untouched
    };
    // The first case joins its keys in line order. In the second, " 12 " is trimmed and then
    // equals the other key, so 12 appears once. In the third no line has a valid mark, even though
    // the keys are numbers, so there is no statement and the flag stays false.
    const CasoMarca casos[] = {
        {{{"Mutual", "12"}, {"mutual", "15"}},
         "UPDATE V_MV_MUTUALES SET FACTURA='000100001234A'  where ID =12 or ID =15"},
        {{{"Mutual", " 12 "}, {"Mutual", "12"}},
         "UPDATE V_MV_MUTUALES SET FACTURA='000100001234A'  where ID =12"},
        {{{"RMS", "12"}, {" Mutual", "15"}, {"", ""}}, nullptr},
    };
    for (const CasoMarca &k : casos) {
        SCOPED_TRACE(k.sentencia ? k.sentencia : "none");
        bool tiene = false;
        QString rechazo;
        const ADODB::Sentencia s = Mutuales::ActualizaMutualesFacturadas(
            conceptos(k.lineas), QStringLiteral("000100001234A"), tiene, rechazo, *db);
        EXPECT_EQ(TextoSentencia(s), k.sentencia ? QString::fromLatin1(k.sentencia) : QString());
        EXPECT_EQ(tiene, k.sentencia != nullptr);
        EXPECT_TRUE(rechazo.isEmpty());
    }
    // A key that is no number marks nothing and stops the save, naming the line's row.
    bool tiene = false;
    QString rechazo;
    // The first line's key is valid, yet the statement comes back empty: one bad key cancels the
    // marking of the whole document instead of being skipped.
    EXPECT_TRUE(Mutuales::ActualizaMutualesFacturadas(conceptos({{"Mutual", "12"}, {"Mutual", "12 OR 1=1"}}),
                                                      QStringLiteral("000100001234A"), tiene, rechazo, *db)
                    .texto.isEmpty());
    EXPECT_TRUE(rechazo.startsWith(QStringLiteral("La línea 2 "))) << rechazo.toStdString();
}

// ---- The entry of the mutual-aid invoice ----------------------------------------------------------

class AsientoMutualesPrueba : public MutualesGrabacion {
protected:
    // Adds what the entry needs: the document type, the two accounts (one with an apostrophe) and
    // a book for MU, letter X, branch 2, whose next number is 7. No save runs in these tests, so
    // the invoice number 0001-00001234 is set by hand.
    void SetUp() override
    {
        MutualesGrabacion::SetUp();
        ajuste("TCMUTUALES", "MU");
        ajuste("CuentaMutualesAImputar", "1.1.05");
        ajuste("CuentaMutualesAFacturar", "2.1'07");
        libro("MU", 1, QStringLiteral("X"), prueba::letra("X", 2, 7));
        documentoVenta.numero.sucursal = QStringLiteral("0001");
        documentoVenta.numero.numero = QStringLiteral("00001234");
        documentoVenta.encabezado.motivo = QStringLiteral("3");
    }
    // The element the entry adds, run as the save runs its script, in one transaction.
    std::optional<ParadaAsiento> generar(ADODB::Guion &lista, const QString &fntc = QStringLiteral("FC"))
    {
        // The amount, period and rate are fixed here, and the tests look for them in the stored
        // lines: 1210, 2026 and 1. Only fntc varies; it ends up in the detail text.
        EntradaAsientoMutuales e{documentoVenta, Moneda(1210), 2026, QStringLiteral("   1"), Moneda(1), fntc};
        ADODB::Connection &cn = db->gCnn();
        cn.BeginTrans();
        const auto p = GeneraAsientoMutuales(e, mutual, lista, *db);
        // An empty result means the entry may go on, so tests assert that generar() is false. If a
        // stop is returned, none of the script is run.
        if (!p)
            for (const ADODB::Sentencia &s : lista)
                if (!s.texto.trimmed().isEmpty()) {
                    // Blank statements are skipped because the list keeps an empty place at its
                    // end for whatever is added next.
                    long n = 0;
                    db->EjecutaSentencia(s, n);
                }
        // The commit makes the book's new number visible to the next call and to the other
        // workstation.
        cn.CommitTrans();
        return p;
    }
    QList<QHash<QString, Valor>> lineasMU()
    {
        // Ordering by number and then sequence puts each document's two lines together: indexes 0
        // and 1 belong to the first, 2 and 3 to the second.
        return filas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'MU' ORDER BY NUMERO, SECUENCIA"));
    }
    static QString t(const QHash<QString, Valor> &fila, const char *columna)
    {
        // The rows are keyed by column name in upper case, so "Debe-Haber" is looked up as
        // "DEBE-HABER". Trimming removes the padding, so a unit stored as "   1" compares as "1".
        return fila.value(QString::fromLatin1(columna).toUpper()).textoNoNulo().trimmed();
    }

    // Filled by the latest generar() call with the type, branch, number and letter of the
    // mutual-aid document.
    DocumentoMutual mutual;
};

TEST_F(AsientoMutualesPrueba, DosLineasBajoElNumeroDelTipo)
{
    // Has to be read before the entry is made: it is the base for the entry number checked below,
    // which both lines must carry as this value plus 2.
    const std::int32_t libre = ast::ValidaTCRegistraciones(12, QStringLiteral("2026"),
                                                           ast::ObtieneTipoRegCont(QStringLiteral("MU")));
    // Starts with one blank place, as the entry expects. The first line must fill it, so index 0
    // is already an INSERT; with the second line, at least one book statement and a new blank
    // place, the list has four elements or more.
    ADODB::Guion lista{ADODB::Sentencia{}};
    ASSERT_FALSE(generar(lista, QStringLiteral("F'C")));
    // The two lines, then the book's statements, with their values; a free place after them.
    ASSERT_GE(lista.size(), 4);
    EXPECT_TRUE(lista.last().texto.isEmpty());
    for (int i : {0, 1}) {
        EXPECT_TRUE(lista[i].texto.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS ("))) << i;
        EXPECT_FALSE(lista[i].texto.contains(QStringLiteral("F'C"))) << i; // the detail is bound
    }
    EXPECT_FALSE(lista[2].texto.isEmpty());

    EXPECT_EQ(mutual.TcMutual, QStringLiteral("MU"));
    EXPECT_EQ(mutual.SucursalMutual, QStringLiteral("0002"));
    EXPECT_EQ(mutual.NumeroMutual, QStringLiteral("00000007"));
    EXPECT_EQ(mutual.LetraMutual, QStringLiteral("X"));
    const auto l = lineasMU();
    ASSERT_EQ(l.size(), 2);
    struct CasoLinea {
        const char *cuenta, *lado, *secuencia;
    };
    const CasoLinea esperadas[] = {{"1.1.05", "D", "1"}, {"2.1'07", "H", "2"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto &x = l[i];
        EXPECT_EQ(t(x, "Cuenta"), QLatin1String(esperadas[i].cuenta));
        EXPECT_EQ(t(x, "Debe-Haber"), QLatin1String(esperadas[i].lado));
        EXPECT_EQ(t(x, "Secuencia"), QLatin1String(esperadas[i].secuencia));
        EXPECT_EQ(x.value(QStringLiteral("IMPORTE")).CDbl(), 1210);
        EXPECT_EQ(x.value(QStringLiteral("CABIMPORTE")).CDbl(), 1210);
        EXPECT_EQ(x.value(QStringLiteral("COTIZACION")).CDbl(), 1);
        EXPECT_EQ(x.value(QStringLiteral("NUMERO ASIENTO")).CDbl(), libre + 2);
        EXPECT_EQ(t(x, "Mes_Operativo"), QStringLiteral("12"));
        EXPECT_EQ(t(x, "Periodo"), QStringLiteral("2026"));
        EXPECT_EQ(t(x, "Sucursal") + t(x, "Numero") + t(x, "Letra"), QStringLiteral("000200000007X"));
        EXPECT_EQ(t(x, "Detalle"), QStringLiteral("Por F'C  0001-00001234-A"));
        EXPECT_EQ(t(x, "IdMotivo"), QStringLiteral("3"));
        EXPECT_TRUE(x.value(QStringLiteral("IDVENDEDOR")).esNull());
        EXPECT_EQ(t(x, "IdCajas"), QStringLiteral("2"));
        EXPECT_EQ(t(x, "Unegocio"), QStringLiteral("1"));
        EXPECT_EQ(t(x, "USUARIO_LOGEADO"), QStringLiteral("OPERADOR"));
        EXPECT_EQ(t(x, "Tc_Origen"), QStringLiteral("MUTL"));
    }
    // The book recorded the number: the next entry takes the following one.
    ModGlobal::gCaja.clear();
    // An empty cash desk and the text "Null" as business unit must both be stored as NULL.
    // generar() still passes "   1", so the stored unit follows the global and not that argument.
    // The March date must give month 3 without restarting the book's numbering.
    ModGlobal::gUnidadNegocio = QStringLiteral("Null");
    documentoVenta.encabezado.fecha = QDate(2026, 3, 5);
    ADODB::Guion otra{ADODB::Sentencia{}};
    ASSERT_FALSE(generar(otra));
    EXPECT_EQ(mutual.NumeroMutual, QStringLiteral("00000008"));
    const auto l2 = lineasMU();
    ASSERT_EQ(l2.size(), 4);
    EXPECT_EQ(t(l2[2], "Mes_Operativo"), QStringLiteral("3"));
    EXPECT_TRUE(l2[2].value(QStringLiteral("IDCAJAS")).esNull());
    EXPECT_TRUE(l2[2].value(QStringLiteral("UNEGOCIO")).esNull());
}

TEST_F(AsientoMutualesPrueba, SinCuentaNoHayAsientoPeroQuedaElTipo)
{
    // Only one of the two accounts is removed, which is enough to leave out the entry. The list
    // keeps its single blank place and no number is taken from the book, but the type is still
    // reported.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CuentaMutualesAImputar'"));
    ADODB::Guion lista{ADODB::Sentencia{}};
    EXPECT_FALSE(generar(lista));
    EXPECT_EQ(prueba::textos(lista), QStringList{QString()});
    EXPECT_EQ(mutual.TcMutual, QStringLiteral("MU"));
    EXPECT_TRUE(mutual.NumeroMutual.isEmpty());
    EXPECT_TRUE(lineasMU().isEmpty());
}

// Two workstations booking mutual-aid entries at once: every mutual-aid document its own number
// and every entry its own entry number, none failing.
TEST_F(AsientoMutualesPrueba, DosEstacionesALaVez)
{
    constexpr int Cada = 8;
    // Started before the loop so that both processes take numbers from the same book while the
    // other is working.
    prueba::HijoConcurrente otra(base->cadena(), {QStringLiteral("asientos"), QString::number(Cada)},
                                 QStringLiteral("kd_hijo_mutuales"));
    for (int i = 0; i < Cada; ++i) {
        ADODB::Guion lista{ADODB::Sentencia{}};
        ASSERT_FALSE(generar(lista));
    }
    // Waits for the other process to end, so its rows are all stored before they are counted.
    const QStringList salida = otra.terminar();
    EXPECT_TRUE(salida.contains(QStringLiteral("listo %1 0").arg(Cada))) << salida.join(u'\n').toStdString();
    // Sets drop duplicates, so a number used by two documents would make the count fall short.
    // With 8 entries on each side, 32 lines must give 16 document numbers and 16 entry numbers.
    QSet<QString> numeros;
    QSet<int> asientos;
    const auto l = lineasMU();
    for (const auto &x : l) {
        numeros.insert(t(x, "Numero"));
        asientos.insert(int(x.value(QStringLiteral("NUMERO ASIENTO")).CDbl()));
    }
    EXPECT_EQ(l.size(), 4 * Cada);
    EXPECT_EQ(numeros.size(), 2 * Cada);
    EXPECT_EQ(asientos.size(), 2 * Cada);
}

} // namespace
